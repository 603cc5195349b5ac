#pragma once
// What a program of the suite takes from its command line and environment
// before anything else runs.
//
// The arguments are the program's own: documents, logs and options of the
// suite. The toolkit is handed the program's name alone, so that a document
// named like one of its options ("-platform", "-style") is opened as a
// document instead of ending the program.
//
// A name the suite cannot hold as text (bytes that are not UTF-8) is not
// turned into another name: the program refuses to start and says which
// argument it was, and so it does for a suite folder ($LUMISCROLL_HOME)
// given in such bytes.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

namespace lumiscroll {

class ProgramArguments {
public:
    // argc and argv as main receives them.
    ProgramArguments(int argc, char** argv);
    ProgramArguments(const ProgramArguments&) = delete;
    ProgramArguments& operator=(const ProgramArguments&) = delete;

    // For the QApplication, which keeps referring to them: the program alone.
    int& toolkitArgc() { return m_toolkitArgc; }
    char** toolkitArgv() { return m_toolkitArgv.data(); }

    // Every argument with the program first, as QCoreApplication::arguments
    // would give them.
    const QStringList& arguments() const { return m_arguments; }

    // Why the program must not start (empty when it may): the text names
    // the argument or the variable.
    const QString& refusal() const { return m_refusal; }
    // Writes the refusal to the error output; true when there is one. A
    // window program shows it in a box as well.
    bool reportRefusal() const;

private:
    QStringList m_arguments;
    QString m_refusal;
    QByteArray m_programName;
    int m_toolkitArgc = 1;
    std::vector<char*> m_toolkitArgv;
};

// The bytes as text, each byte outside printable ASCII as \xNN, for
// messages that must name something that is not valid text.
QString printableBytes(const QByteArray& bytes);

// Whether the bytes of a name come back unchanged through the suite's text.
bool isTextName(const QByteArray& bytes);

} // namespace lumiscroll

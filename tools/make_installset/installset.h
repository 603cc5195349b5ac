#pragma once
// The install set: "disk 1" of the suite as Setup installs it. The files
// come from the build's own install rules, staged once as a whole and once
// per component of the wizard; what no component claims is the base
// install. The disk holds those files, the install scripts that name them
// ("Install/standart.dat" for the typical install with the wizard's head,
// "compact.dat", "IS_User.dat" for the custom one), the disk marker
// "Disk1.id" and Setup itself.

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QTextStream>

#include <array>

namespace make_installset {

inline constexpr int kComponentCount = 6;

struct ComponentInfo {
    const char* cmakeName;   // as in LUMISCROLL_INSTALL_COMPONENTS
    const char* summaryName; // the wizard's check box adds the programs
};
// The wizard's components 1 to 6.
const std::array<ComponentInfo, kComponentCount>& components();
// The components of the compact install type (of those that hold files).
QString compactMask();

// A window program with its menu entry.
struct StagedProgram {
    QString name;
    QString comment;
    QString program; // below the install folder, "/" separated
    QString icon;    // likewise; empty when there is none
    QString link;    // the registry value that names the program, or empty
};

// The files of one part of the suite, by their paths below the install
// folder ("/" separated), each with its size and the file it is copied from.
struct StagedPart {
    QMap<QString, qint64> sizes;
    QMap<QString, QString> sources;
    QList<StagedProgram> programs;

    qint64 bytes() const;
    // The folders that hold the part's files, each parent before its folders.
    QStringList folders() const;
    void add(const StagedPart& other);
};

// Reads a staged install tree; file names the install script cannot carry
// are named in problems.
StagedPart readStagedTree(const QString& folder, QStringList& problems);

struct StagedSuite {
    StagedPart base;
    std::array<StagedPart, kComponentCount> components;
};

struct InstallScripts {
    QStringList standard; // standart.dat: the head and the typical install
    QStringList compact;  // compact.dat
    QStringList custom;   // IS_User.dat
};
InstallScripts writeScripts(const StagedSuite& suite);

// Runs the build's install rules into a prefix: all that a plain install
// holds when component is empty, else that component alone.
class Stager {
public:
    virtual ~Stager() = default;
    virtual bool stage(const QString& buildFolder, const QString& prefix, const QString& component, QString& error) = 0;
};

// `cmake --install --strip`, started with an argument list.
class CMakeStager final : public Stager {
public:
    explicit CMakeStager(QString cmake) : m_cmake(std::move(cmake)) { }
    bool stage(const QString& buildFolder, const QString& prefix, const QString& component, QString& error) override;

private:
    QString m_cmake;
};

// make_installset BUILD_FOLDER OUT_FOLDER: exit code 0, or 1 with the
// reason on err (2 for a wrong command line). Setup is taken from the build
// folder's bin/. An OUT_FOLDER that exists must be empty or an install set
// made before, which is replaced.
class MakeInstallSet {
public:
    MakeInstallSet(Stager& stager, QTextStream& err) : m_stager(stager), m_err(err) { }
    int execute(const QStringList& arguments);

private:
    Stager& m_stager;
    QTextStream& m_err;
};

} // namespace make_installset

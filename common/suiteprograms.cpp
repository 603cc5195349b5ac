/*
 * Turns a suite program into a file name, that name into a path beside the running program, and a
 * path into a start that can be launched. The path is checked in programStart and nowhere later:
 * startDetached hands the fields to QProcess as they are, so a start built by hand skips the
 * check.
 */
#include "common/suiteprograms.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>

namespace lumiscroll {

QString programFileName(SuiteProgram program)
{
    switch (program) {
    case SuiteProgram::Tickerpad:
        return QStringLiteral("tickerpad");
    case SuiteProgram::Folionaut:
        return QStringLiteral("folionaut");
    case SuiteProgram::Glyphor:
        return QStringLiteral("glyphor");
    case SuiteProgram::Pixelsmith:
        return QStringLiteral("pixelsmith");
    case SuiteProgram::Schedra:
        return QStringLiteral("schedra");
    case SuiteProgram::Mirage:
        return QStringLiteral("mirage");
    }
    // Reached only by a value that is no enumerator. Without a default label, compilers can warn
    // when a new enumerator has no case.
    return {};
}

QString programBesideThis(SuiteProgram program)
{
    const QString folder = QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QDir::currentPath();
    return QDir(folder).filePath(programFileName(program));
}

std::optional<ProgramStart> programStart(const QString& program, QStringList arguments,
                                         const QString& workingFolder)
{
    const QFileInfo info(program);
    // isFile follows links, so a link to a program passes and a dangling one does not.
    if (program.isEmpty() || !info.isFile() || !info.isExecutable())
        return std::nullopt;
    // A relative program is resolved against this process's current folder, not against
    // workingFolder.
    return ProgramStart{info.absoluteFilePath(), std::move(arguments), workingFolder};
}

bool startDetached(const ProgramStart& start)
{
    return QProcess::startDetached(start.program, start.arguments, start.workingFolder);
}

QString programNotStartedText(const QString& program, Language language)
{
    const QChar quote = u'"';
    return pick(language,
                QStringLiteral("The program ") + quote + program + quote +
                    QStringLiteral(" cannot be started: it is not an executable file."),
                QStringLiteral("Program ") + quote + program + quote +
                    QStringLiteral(" nie je mozne spustit: nie je to spustitelny subor."));
}

} // namespace lumiscroll

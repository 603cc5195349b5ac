#include "message_editing/core/programstart.h"

#include "panel_link/documents/brickpath.h"

#include <QDir>
#include <QFileInfo>

namespace messageediting {

QString suiteProgram(const QString& programsFolder, lumiscroll::SuiteProgram program)
{
    return QDir(programsFolder).filePath(lumiscroll::programFileName(program));
}

QString readProgramLink(const lumiscroll::registry::Key& currentUser, const QString& valueName,
                        const QString& fallback)
{
    const auto key = currentUser.openSubkey(kSuiteSettingsKey);
    if (!key)
        return fallback;
    const std::optional<QString> stored = key->readString(valueName);
    return stored ? wirelink::documents::nativePath(*stored) : fallback;
}

std::optional<ProgramStart> programStart(const QString& program, QStringList arguments,
                                         const QString& workingFolder)
{
    const QFileInfo info(program);
    if (program.isEmpty() || !info.isFile() || !info.isExecutable())
        return std::nullopt;
    return ProgramStart{info.absoluteFilePath(), std::move(arguments), workingFolder};
}

QString programNotStartedText(const QString& program, lumiscroll::Language language)
{
    const QChar quote = u'"';
    return lumiscroll::pick(language,
                            QStringLiteral("The program ") + quote + program + quote +
                                QStringLiteral(" cannot be started: it is not an executable file."),
                            QStringLiteral("Program ") + quote + program + quote +
                                QStringLiteral(" nie je mozne spustit: nie je to spustitelny subor."));
}

} // namespace messageediting

/*
 * Works out where another program of the suite lies, by joining a folder and file name or by
 * reading a stored link.
 */
#include "message_editing/core/programstart.h"

#include "panel_link/documents/brickpath.h"

#include <QDir>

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
    // The fallback covers a failed read only; a value that is present wins even when empty.
    const std::optional<QString> stored = key->readString(valueName);
    return stored ? wirelink::documents::nativePath(*stored) : fallback;
}

} // namespace messageediting

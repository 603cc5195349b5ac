/*
 * Empties the send file when a check starts and appends the compiled body when a shot check ends,
 * so the start must run first or the new body lands behind an older one.
 */
#include "panel_link/stream/sendfile.h"

#include "common/scratchfile.h"
#include "common/suitefolder.h"
#include "panel_link/stream/panelmessages.h"

namespace wirelink {

QString suiteSendFilePath(const char* name)
{
    return lumiscroll::suiteFile(QString::fromLatin1(name));
}

bool startSendFile(SendFileCheck check, const QString& sendFileName, bool writeSendFile)
{
    // A shot check without writeSendFile leaves an empty file, because the finish then appends
    // nothing.
    const bool recreate = check == SendFileCheck::Shot || check == SendFileCheck::TimePlan || writeSendFile;
    if (!recreate)
        return true;
    return lumiscroll::writeScratchFile(sendFileName, QByteArray(), lumiscroll::ScratchMode::Truncate);
}

bool finishShotSendFile(const QString& sendFileName, bool writeSendFile, const QByteArray& body)
{
    if (!writeSendFile)
        return true;
    return lumiscroll::writeScratchFile(sendFileName, body + protocol::endBytes(1), lumiscroll::ScratchMode::Append);
}

} // namespace wirelink

/*
 * Checks single bricks and records the course of the check in the log and the progress record.
 * Pictures and fonts share one routine that tests the file when a send file is being written. A
 * shot is prepared, compiled against the stream limit and then, on request, followed by its own
 * pictures and fonts. A time plan has its head read and the bricks named there checked in turn.
 * The larger checks call the smaller ones with a copied SyntaxCheck whose slot is changed, and the
 * first nonzero code stops the walk.
 */
#include "panel_link/passes/syntaxchecks.h"

#include "common/exportframe.h"
#include "panel_link/documents/brickpath.h"
#include "panel_link/documents/documentresults.h"
#include "panel_link/documents/filechecks.h"
#include "panel_link/documents/heads.h"
#include "panel_link/progressstate.h"
#include "panel_link/senders/shotsenders.h"
#include "panel_link/stream/commandcompiler.h"
#include "panel_link/stream/sendfile.h"
#include "panel_link/stream/shotcompilereport.h"

#include <QFileInfo>

namespace wirelink {
namespace {

using namespace documents;

QString sendFileLine(const char* label, const SyntaxCheck& check, bool named)
{
    return QString::fromLatin1(label) + (named ? check.sendFileName : QStringLiteral("No"));
}

qint64 fileSize(const QString& fileName)
{
    return QFileInfo(nativePath(fileName)).size();
}

// Puts the log lines around the file test of a picture or font. Without a send file fileCheck is
// not called, the result is 0 and no progress units are added. The end line is logged for a
// failing code too, so the block in the log is closed either way.
template <class Check>
std::int32_t checkBitmapSyntax(const QString& fileName, const SyntaxCheck& check, FileKind kind,
                               SendFileCheck sendFileKind, const QString& what, const QString& endLine,
                               Check&& fileCheck)
{
    const DiagnosticLog& log = check.reporting.log;
    progressState().setCurrentFile(fileName, kind);
    log.write({DiagnosticLog::dashes(51), what, QStringLiteral("Checked file: ") + fileName,
               sendFileLine("Send file: ", check, check.writeSendFile)});
    std::int32_t code = 0;
    if (check.writeSendFile) {
        code = fileCheck();
        // The send file is started after the test has passed, so a rejected bitmap does not touch
        // it. The units added are the size of the bitmap file in bytes.
        if (code == 0) {
            startSendFile(sendFileKind, check.sendFileName, true);
            progressState().addUnits(fileSize(fileName));
        }
    }
    log.write(endLine);
    return code;
}

SyntaxCheck brickCheck(const SyntaxCheck& check, int slot)
{
    SyntaxCheck brick = check;
    brick.slot = slot;
    return brick;
}

} // namespace

std::int32_t checkPictureSyntax(const QString& fileName, const SyntaxCheck& check)
{
    return checkBitmapSyntax(fileName, check, FileKind::Picture, SendFileCheck::Picture,
                             QStringLiteral("Picture syntax check ..."), QStringLiteral("End of PictureFile syntax check."),
                             [&] { return checkPicture(fileName, check.panelCode, false); });
}

std::int32_t checkFontSyntax(const QString& fileName, const SyntaxCheck& check)
{
    return checkBitmapSyntax(fileName, check, FileKind::Font, SendFileCheck::Font,
                             QStringLiteral("Font syntax check ..."), QStringLiteral("End of FontFile syntax check."),
                             [&] { return checkFont(fileName, check.panelCode); });
}

std::int32_t checkShotSyntax(const QString& fileName, const SyntaxCheck& check)
{
    const DiagnosticLog& log = check.reporting.log;
    progressState().setCurrentFile(fileName, FileKind::Shot);
    log.write({DiagnosticLog::dashes(50), QStringLiteral("Shot Syntax Check...")});
    const QString shotFile = applyBaseDir(fileName, check.baseDir);
    ShotLines shot;
    // The result is kept but not tested yet: the checked file line and the start of the send file
    // come first, for a failed preparation as well.
    const std::int32_t prepared = prepareShotLines(fileName, check.baseDir, check.reportErrorMode,
                                                   check.errorShowTime, check.reporting.language, shot);
    log.write(QStringLiteral("Checked file: ") + shotFile);
    startSendFile(SendFileCheck::Shot, check.sendFileName, check.writeSendFile);
    log.write(sendFileLine("Sending file: ", check, check.writeSendFile));
    if (prepared != 0) {
        log.write(QStringLiteral("End of ShotFile syntax check."));
        return prepared;
    }

    ShotCompileOptions options;
    options.firstLineNumber = checkFirstLineNumber(shot.headLineBase, check.syntaxFlag, check.syntaxValue);
    options.streamLimit = check.streamLimit;
    // A shot of the older format has no bricks: its head reader leaves them
    // absent.
    options.bricks.pictures = shot.pictures;
    options.bricks.userFonts = shot.userFonts;
    const ShotCompilation compiled = compileShotLines(shot.lines, options);
    // Units and send file are dealt with before the result is looked at, so a shot that fails to
    // compile still adds its compiled characters and has its send file finished.
    progressState().addUnits(compiled.compiledCharacters());
    finishShotSendFile(check.sendFileName, check.writeSendFile, compiled.bytes);
    // The error block comes before the end line, as in the send.
    if (!compiled.ok())
        reportShotCompileFailure(compiled, shotFile, check.reporting.language, log, progressState());
    log.write(QStringLiteral("End of ShotFile syntax check."));
    if (!compiled.ok())
        return compiled.result;

    std::int32_t code = 0;
    if (check.sendSubfiles) {
        // brickPaths holds the pictures at 0 to 2 and the fonts at 3 to 5, so the font of slot 3
        // has i = 2 and path index 5. Testing the code in the loop condition keeps a failing
        // brick's code from being overwritten by the next one.
        for (int i = 0; i < 3 && code == 0; ++i) {
            if (shot.pictures[static_cast<std::size_t>(i)])
                code = checkPictureSyntax(shot.brickPaths[static_cast<std::size_t>(i)], brickCheck(check, i + 1));
        }
        for (int i = 2; i >= 0 && code == 0; --i) {
            if (shot.userFonts[static_cast<std::size_t>(i)])
                code = checkFontSyntax(shot.brickPaths[static_cast<std::size_t>(i + 3)], brickCheck(check, i + 1));
        }
    }
    // Reached after a failing brick as well, since the loops above end without returning; a shot
    // that did not prepare or compile has returned before this.
    removeCommandFile(shotFile);
    return code;
}

std::int32_t checkTimePlanSyntax(const QString& fileName, const SyntaxCheck& check)
{
    const DiagnosticLog& log = check.reporting.log;
    progressState().setCurrentFile(fileName, FileKind::TimePlan);
    log.write({DiagnosticLog::dashes(50), QStringLiteral("TimePlan Syntax Check...")});
    TimePlanHead head;
    const std::int32_t headResult = readTimePlanHead(fileName, check.baseDir, head);
    // A missing plan is thrown and not returned as a code, so the export's frame ends the call; in
    // a pass that also puts 4 in the progress record.
    if (headResult == TimePlanFileResult::kNotFound)
        throw lumiscroll::SuiteError(QStringLiteral("Time plan file not found: ") + fileName);
    log.write(QStringLiteral("Checked file: ") + fileName);
    startSendFile(SendFileCheck::TimePlan, check.sendFileName, check.writeSendFile);
    log.write(sendFileLine("Sending file: ", check, check.writeSendFile));
    progressState().addUnits(fileSize(fileName));
    log.write(QStringLiteral("End of TimePlanFile syntax check."));
    if (headResult != 0 || !check.sendSubfiles)
        return 0;

    std::int32_t code = 0;
    for (int i = 0; i < 3 && code == 0; ++i) {
        const BrickSlot& brick = head.bricks[static_cast<std::size_t>(PlanShot1 + i)];
        if (!brick.present)
            continue;
        SyntaxCheck shot = brickCheck(check, i + 1);
        // The plan's head names the pictures and fonts itself, and the loops below take care of
        // them. Left on, the flag would make each shot check its own bricks as well.
        shot.sendSubfiles = false;
        code = checkShotSyntax(brick.path, shot);
    }
    // Without a send file the bitmap checks would log their lines and test nothing, so the walk
    // ends after the shots.
    if (!check.writeSendFile)
        return code;
    for (int i = 0; i < 3 && code == 0; ++i) {
        const BrickSlot& brick = head.bricks[static_cast<std::size_t>(PlanPicture1 + i)];
        if (brick.present)
            code = checkPictureSyntax(brick.path, brickCheck(check, i + 1));
    }
    // Fonts go from slot 3 down to slot 1, the order the passes use too.
    for (int i = 2; i >= 0 && code == 0; --i) {
        const BrickSlot& brick = head.bricks[static_cast<std::size_t>(PlanUserFont1 + i)];
        if (brick.present)
            code = checkFontSyntax(brick.path, brickCheck(check, i + 1));
    }
    return code;
}

} // namespace wirelink

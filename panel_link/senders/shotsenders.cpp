/*
 * Sends a shot as one message on the serial line, and a time plan as the run of shots, pictures
 * and fonts it refers to. A shot's command lines are prepared and compiled in memory before its
 * session opens the port, so the first byte goes out only when the whole shot is known to compile.
 * One result code runs through the steps: the first that is not zero skips the remaining sends and
 * is returned. The caller's stream limit is both input and output, which is why the time plan
 * restores it between shots.
 */
#include "panel_link/senders/shotsenders.h"

#include "common/exportframe.h"
#include "common/textfile.h"
#include "effectra/effectra_core.h"
#include "panel_link/documents/brickpath.h"
#include "panel_link/documents/documentresults.h"
#include "panel_link/documents/heads.h"
#include "panel_link/progressstate.h"
#include "panel_link/senders/linesession.h"
#include "panel_link/stream/commandcompiler.h"
#include "panel_link/stream/panelmessages.h"
#include "panel_link/stream/shotcompilereport.h"

#include <QFile>

namespace wirelink {
namespace {

using lumiscroll::serial::Access;
using namespace documents;

// Milliseconds around the port session: 100 + 800 = 900 before the open, 800 from the open to the
// first byte, 10 after the close.
constexpr std::int64_t kBeforeOpenMs = 100 + 800;
constexpr std::int64_t kAfterOpenMs = 800;
constexpr std::int64_t kAfterCloseMs = 10;

// The subsidiary sends of a shot or time plan: no mark of their own.
DocumentSend brickSend(const DocumentSend& send, int slot)
{
    // The copy keeps the line, panel code and reporting of the parent. Clearing synchroAfter
    // leaves the mark to the parent, which sends it once after the last part.
    DocumentSend brick = send;
    brick.synchroAfter = false;
    brick.slot = slot;
    return brick;
}

// What the effect macro library answers after an exception it caught.
constexpr std::int32_t kMacroLibraryException = 1;

// A shot whose translation raised: no data part, or else damaged; the
// callers see a code of the shot family, not the library's 1.
std::int32_t untranslatableShotResult(const QString& shotFile)
{
    // A file that cannot be read also ends as damaged, since a missing mark can only be
    // established from lines that were read.
    const lumiscroll::TextReadResult lines = lumiscroll::readTextLines(nativePath(shotFile));
    if (lines.ok() && !lines.lines.contains(kDataArrayMark))
        return ShotFileResult::kNoDataPart;
    return ShotFileResult::kDamaged;
}

int shotTypeNibbleOf(const ShotLines& shot, lumiscroll::PanelCode panelCode)
{
    // A shot with a readable head takes its type from the panel code of the send; an older one
    // carries it in its first line.
    if (shot.headRead)
        return protocol::shotTypeNibble(panelCode);
    return protocol::olderShotTypeNibble(shot.firstLine);
}

} // namespace

QString commandFileOf(const QString& shotFileName)
{
    // Callers pass the path with the base directory already applied, otherwise the name would
    // point beside a different file.
    return nativePath(shotFileName) + QLatin1Char('~');
}

void removeCommandFile(const QString& shotFileName)
{
    // The result is ignored, so calling this when there is no command file is harmless.
    QFile::remove(commandFileOf(shotFileName));
}

std::int32_t prepareShotLines(const QString& fileName, const QString& baseDir, bool reportErrorMode,
                              std::int32_t errorShowTime, std::int32_t language, ShotLines& out)
{
    ShotHead head;
    const std::int32_t headResult = readShotHead(fileName, baseDir, head);
    // Every non-zero head result leads to the older-format branch, a missing file included; there
    // the failed read turns it into kNotFound.
    out.headRead = headResult == 0;
    out.headLineBase = head.tail.headLineBase;
    for (int i = 0; i < 6; ++i)
        out.brickPaths[static_cast<std::size_t>(i)] = head.bricks[static_cast<std::size_t>(i)].path;
    // Bricks 0 to 2 are the pictures and 3 to 5 the user fonts: i = 1 takes pictures[1] from brick
    // 1 and userFonts[1] from brick 4.
    for (std::size_t i = 0; i < 3; ++i) {
        out.pictures[i] = head.bricks[i].present;
        out.userFonts[i] = head.bricks[i + 3].present;
    }
    const QString shotFile = head.fileName.isEmpty() ? applyBaseDir(fileName, baseDir) : head.fileName;
    if (out.headRead) {
        // A command file left over from an earlier failure is never sent in
        // place of the one this shot gives now.
        removeCommandFile(shotFile);
        std::int32_t translated =
            effectra::ShotFilePreProcessing(nativePath(shotFile), commandFileOf(shotFile),
                                            reportErrorMode ? 1 : 0, errorShowTime, language, {});
        // Replaced before the failure is recorded, so that the progress state and the caller get
        // the same code.
        if (translated == kMacroLibraryException)
            translated = untranslatableShotResult(shotFile);
        if (translated != 0) {
            removeCommandFile(shotFile);
            progressState().recordFailure(translated, shotFile);
            return translated;
        }
        const lumiscroll::TextReadResult lines = lumiscroll::readTextLines(commandFileOf(shotFile));
        if (!lines.ok()) {
            progressState().recordFailure(ShotFileResult::kNotFound, shotFile);
            return ShotFileResult::kNotFound;
        }
        out.lines = lines.lines;
    } else {
        const lumiscroll::TextReadResult lines = lumiscroll::readTextLines(nativePath(shotFile));
        if (!lines.ok()) {
            progressState().recordFailure(ShotFileResult::kNotFound, shotFile);
            return ShotFileResult::kNotFound;
        }
        out.lines = lines.lines;
        // The guard matters because first() must not be called on an empty list; an empty file
        // gives an empty first line.
        out.firstLine = out.lines.isEmpty() ? QString() : out.lines.first();
    }
    return 0;
}

std::int32_t sendShotSteps(const QString& fileName, const ShotSend& send)
{
    const DocumentSend& doc = send.document;
    const DiagnosticLog& log = doc.reporting.log;
    progressState().setCurrentFile(fileName, FileKind::Shot);
    log.write({DiagnosticLog::dashes(50), QStringLiteral("Shot sending ...")});
    const QString shotFile = applyBaseDir(fileName, send.baseDir);

    ShotLines shot;
    const std::int32_t prepared = prepareShotLines(fileName, send.baseDir, send.reportErrorMode,
                                                   send.errorShowTime, doc.reporting.language, shot);
    log.write(QStringLiteral("Sended file: ") + shotFile);

    // Read now, because the same variable receives the stream counter further down. A null pointer
    // selects the default limit.
    const std::int32_t limit = send.streamLimit ? *send.streamLimit : kDefaultStreamLimit;
    ShotCompilation compiled;
    // After a failed preparation the compilation stays in its default state; the branches below
    // test the code first and do not look at it.
    if (prepared == 0) {
        ShotCompileOptions options;
        options.firstLineNumber = sendFirstLineNumber(shot.headLineBase);
        options.streamLimit = limit;
        // An unread head (the older format) leaves every brick absent.
        options.bricks.pictures = shot.pictures;
        options.bricks.userFonts = shot.userFonts;
        compiled = compileShotLines(shot.lines, options);
    }

    LineSession session;
    // This wait is also taken when preparation failed, although the port is then not opened.
    session.wait(kBeforeOpenMs);
    std::int32_t code = prepared;
    if (code == 0)
        code = session.open(doc.line.port, Access::Write);
    if (code == 0 && !compiled.ok()) {
        // Nothing of a shot that does not compile goes on the line.
        reportShotCompileFailure(compiled, shotFile, doc.reporting.language, log, progressState());
        code = compiled.result;
        if (send.streamLimit)
            *send.streamLimit = compiled.streamCounter;
    } else if (code == 0) {
        session.wait(kAfterOpenMs);
        session.slots(protocol::frameHead(doc.line.address,
                                          protocol::shotKindByte(doc.slot, shotTypeNibbleOf(shot, doc.panelCode))));
        qsizetype sent = 0;
        // bytesEnd is the offset just past a line's bytes. With ends 10 and 25 the slices are
        // bytes 0 to 9 and 10 to 24, the second 25 - 10 = 15 long. Sending line by line lets the
        // progress grow by each line's characters; a line that fails is not counted.
        for (const CompiledLine& line : compiled.compiledLines) {
            session.slots(QByteArrayView(compiled.bytes).sliced(sent, line.bytesEnd - sent));
            sent = line.bytesEnd;
            if (session.lineFailure() != 0)
                break;
            progressState().addUnits(line.characters);
        }
        session.endSequence(doc.line.endChars);
        // Taken after the end sequence, so a failure that shows only there is returned too.
        code = session.lineFailure();
        if (code != 0)
            progressState().recordFailure(code, doc.line.port, shotFile);
        if (send.streamLimit)
            *send.streamLimit = compiled.streamCounter;
    } else {
        // A port that did not open still takes the closing waits.
        session.wait(50 + doc.line.endChars);
    }
    // All three branches meet here, so the shot's session is closed before any subfile or mark is
    // sent.
    session.close();
    session.wait(kAfterCloseMs);
    log.write(QStringLiteral("End of ShotFile sending."));
    if (code != 0)
        return code;

    if (send.sendSubfiles) {
        // Slots count from 1, so picture index 0 goes to slot 1.
        for (int i = 0; i < 3 && code == 0; ++i) {
            if (shot.pictures[static_cast<std::size_t>(i)])
                code = sendPictureSteps(shot.brickPaths[static_cast<std::size_t>(i)], brickSend(doc, i + 1));
        }
        // Fonts go in falling order: brickPaths[5] to slot 3, then [4] to slot 2, then [3] to slot
        // 1.
        for (int i = 2; i >= 0 && code == 0; --i) {
            if (shot.userFonts[static_cast<std::size_t>(i)])
                code = sendFontSteps(shot.brickPaths[static_cast<std::size_t>(i + 3)], brickSend(doc, i + 1));
        }
        if (code != 0)
            return code;
    }
    if (doc.synchroAfter) {
        session.wait(doc.interDelay);
        code = sendSynchroSteps(doc.line, doc.reporting);
    }
    // The returns above leave the command file in place; the next preparation of the same shot
    // deletes it before translating.
    removeCommandFile(shotFile);
    return code;
}

std::int32_t sendTimePlanSteps(const QString& fileName, const ShotSend& send)
{
    const DocumentSend& doc = send.document;
    progressState().setCurrentFile(fileName, FileKind::TimePlan);
    doc.reporting.log.write({DiagnosticLog::dashes(50), QStringLiteral("TimePlan sending ..."),
                             QStringLiteral("Sended file: ") + fileName,
                             QStringLiteral("End of TimePlanFile sending.")});
    TimePlanHead head;
    const std::int32_t headResult = readTimePlanHead(fileName, send.baseDir, head);
    // A missing plan leaves by exception, not by a return code, so callers have to handle both.
    if (headResult == TimePlanFileResult::kNotFound)
        throw lumiscroll::SuiteError(QStringLiteral("Time plan file not found: ") + fileName);
    std::int32_t code = 0;
    // Kept aside because each shot overwrites the caller's variable with its counter. With a limit
    // of 4000 and a first shot that counts 1200, the second would otherwise be compiled against
    // 1200.
    const std::int32_t limit = send.streamLimit ? *send.streamLimit : kDefaultStreamLimit;
    if (headResult == 0 && send.sendSubfiles) {
        for (int i = 0; i < 3 && code == 0; ++i) {
            const BrickSlot& brick = head.bricks[static_cast<std::size_t>(PlanShot1 + i)];
            if (!brick.present)
                continue;
            // Each shot is compiled against the limit given, not against
            // the byte count of the shot before it.
            if (send.streamLimit)
                *send.streamLimit = limit;
            // The copy shares the streamLimit pointer, so after the loop the caller finds the
            // counter of the last shot that was compiled.
            ShotSend shot = send;
            shot.document = brickSend(doc, i + 1);
            // Only the plan's own pictures and fonts are sent; those named inside its shots are
            // left out.
            shot.sendSubfiles = false;
            code = sendShotSteps(brick.path, shot);
        }
        for (int i = 0; i < 3 && code == 0; ++i) {
            const BrickSlot& brick = head.bricks[static_cast<std::size_t>(PlanPicture1 + i)];
            if (brick.present)
                code = sendPictureSteps(brick.path, brickSend(doc, i + 1));
        }
        for (int i = 2; i >= 0 && code == 0; --i) {
            const BrickSlot& brick = head.bricks[static_cast<std::size_t>(PlanUserFont1 + i)];
            if (brick.present)
                code = sendFontSteps(brick.path, brickSend(doc, i + 1));
        }
    }
    // The mark follows only when every part went out.
    if (code != 0 || !doc.synchroAfter)
        return code;
    return sendSynchroSteps(doc.line, doc.reporting);
}

} // namespace wirelink

/*
 * Walks the documents of a send in a fixed order (time plan, shots, fonts, pictures) and stops at
 * the first nonzero code. checkOfFiles drives the walk and hands documents to checkTimePlanFiles
 * and checkShotFiles, which read a document's head to reach its bricks when subfiles are sent too.
 * The folder that stored paths are resolved against changes on the way: first the base folder,
 * then that of the time plan or, without one, that of the first shot.
 */
#include "panel_link/documents/setchecks.h"

#include "panel_link/documents/filechecks.h"
#include "panel_link/documents/heads.h"

#include <span>

namespace wirelink::documents {
namespace {

constexpr int kSectionDashes = 50;

void logSectionStart(const DiagnosticLog& log, const QString& title)
{
    log.write({DiagnosticLog::dashes(kSectionDashes), title});
}

void logFailure(const DiagnosticLog& log, const QString& errorLine, std::int32_t code)
{
    log.write({errorLine, QStringLiteral("Error number: ") + QString::number(code)});
}

// Checks the present pictures (without row reduction) and then the present
// fonts of a head's bricks; the first failure ends the walk.
std::int32_t checkPresentBricks(std::span<const BrickSlot> pictures, std::span<const BrickSlot> fonts,
                                lumiscroll::PanelCode panelCode)
{
    for (const BrickSlot& picture : pictures) {
        if (picture.present) {
            if (const std::int32_t code = checkPicture(picture.path, panelCode, false))
                return code;
        }
    }
    for (const BrickSlot& font : fonts) {
        if (font.present) {
            if (const std::int32_t code = checkFont(font.path, panelCode))
                return code;
        }
    }
    return 0;
}

std::int32_t checkShotAndBricks(const QString& shotPath, const QString& baseDir, lumiscroll::PanelCode panelCode,
                                bool sendSubfiles)
{
    if (const std::int32_t code = checkShot(shotPath, panelCode))
        return code;
    if (!sendSubfiles)
        return 0;
    ShotHead head;
    // Reading the head can fail even after checkShot has passed the file; the code then goes
    // through recordFileResult with the shot's path before it is returned.
    if (const std::int32_t code = readShotHead(shotPath, baseDir, head))
        return recordFileResult(code, shotPath);
    // Each subspan takes three neighbouring slots, so the pictures and the fonts must each stay
    // consecutive in the slot order.
    const std::span<const BrickSlot> bricks(head.bricks);
    return checkPresentBricks(bricks.subspan(ShotPicture1, 3), bricks.subspan(ShotUserFont1, 3), panelCode);
}

} // namespace

std::int32_t checkShotFiles(const QString& shotPath, const QString& baseDir, lumiscroll::PanelCode panelCode,
                            bool sendSubfiles, const DiagnosticLog& log)
{
    logSectionStart(log, QStringLiteral("Check of Shot files ..."));
    // The helper returns early from several places; logging its code here gives every outcome
    // exactly one closing line.
    const std::int32_t code = checkShotAndBricks(applyBaseDir(shotPath, baseDir), baseDir, panelCode, sendSubfiles);
    if (code != 0)
        logFailure(log, QStringLiteral("Error: Bad Shot or Font or Picture file in Check Shot files."), code);
    else
        log.write(QStringLiteral("End of check Shot files."));
    return code;
}

std::int32_t checkTimePlanFiles(const QString& timePlanPath, const QString& baseDir, lumiscroll::PanelCode panelCode,
                                bool sendSubfiles, const DiagnosticLog& log)
{
    logSectionStart(log, QStringLiteral("Check of TimePlan files ..."));
    if (const std::int32_t code = checkTimePlan(timePlanPath, panelCode))
        return code;
    if (sendSubfiles) {
        TimePlanHead head;
        if (const std::int32_t code = readTimePlanHead(timePlanPath, baseDir, head))
            return recordFileResult(code, timePlanPath);
        for (int shot = PlanShot1; shot <= PlanShot3; ++shot) {
            const BrickSlot& brick = head.bricks[static_cast<std::size_t>(shot)];
            if (!brick.present)
                continue;
            // Passing false keeps the walk one level deep: the shot itself is checked, but the
            // bricks it names are not. A failure was already logged by checkShotFiles, so it is
            // returned without a second error line.
            if (const std::int32_t code = checkShotFiles(brick.path, baseDir, panelCode, false, log))
                return code;
        }
        const std::span<const BrickSlot> bricks(head.bricks);
        if (const std::int32_t code =
                checkPresentBricks(bricks.subspan(PlanPicture1, 3), bricks.subspan(PlanUserFont1, 3), panelCode)) {
            logFailure(log, QStringLiteral("Error: Bad Font or Picture file in Check TimePlan files."), code);
            return code;
        }
        log.write(QStringLiteral("End of check TimePlan files."));
    }
    log.write(QStringLiteral("End of Check TimePlan files."));
    return 0;
}

std::int32_t checkOfFiles(const BrickSlots& slots, const QString& baseDir, lumiscroll::PanelCode panelCode,
                          bool sendSubfiles, const DiagnosticLog& log, bool rowMode)
{
    logSectionStart(log, QStringLiteral("Check of files ..."));
    PathBase reference = folderBase(baseDir);
    const bool hasTimePlan = slots.timePlanPath != kNoBrick;
    if (hasTimePlan) {
        if (const std::int32_t code = checkTimePlanFiles(slots.timePlanPath, baseDir, panelCode, sendSubfiles, log))
            return code;
        // From here on, stored paths that are relative to a document mean the time plan's folder.
        reference = documentBase(slots.timePlanPath);
    }
    std::optional<QString> firstShot;
    for (const QString& stored : slots.shotPaths) {
        if (stored == kNoBrick)
            continue;
        const QString shotPath = applyDocumentBase(stored, reference);
        if (const std::int32_t code = checkShotFiles(shotPath, baseDir, panelCode, sendSubfiles, log))
            return code;
        // checkShotFiles resolves the path for itself and does not hand it back, so the base
        // folder rule is applied again here.
        if (!firstShot)
            firstShot = applyBaseDir(shotPath, baseDir);
    }
    // Done only after the loop, so that without a time plan all the shots are resolved against the
    // base folder and not against each other.
    if (!hasTimePlan && firstShot)
        reference = documentBase(*firstShot);

    // Both loops run to their end, but once code is set nothing more is checked, so the first
    // failure is kept. Fonts come before pictures here, the reverse of checkPresentBricks.
    std::int32_t code = 0;
    for (const QString& stored : slots.fontPaths) {
        if (code == 0 && stored != kNoBrick)
            code = checkFont(resolveBrickPath(stored, reference, baseDir), panelCode);
    }
    for (const QString& stored : slots.picturePaths) {
        // rowMode reaches only the pictures in the send's own slots; those named in a head are
        // checked with false. "MultiRow" is a marker, not a path, and is skipped like "None".
        if (code == 0 && stored != kNoBrick && stored != kMultiRowBrick)
            code = checkPicture(resolveBrickPath(stored, reference, baseDir), panelCode, rowMode);
    }
    if (code != 0)
        logFailure(log, QStringLiteral("Error: Bad Font or Picture file in Check Files."), code);
    else
        log.write(QStringLiteral("End of check files."));
    return code;
}

} // namespace wirelink::documents

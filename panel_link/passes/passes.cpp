/*
 * Runs a whole set of bricks, meaning a time plan, shots, pictures and user fonts, through either
 * a check or a send. Both passes first check the files, then fill a SlotVisitor with their own
 * callbacks and hand it to visitSlots, which fixes the order, resolves the paths and stops at the
 * first nonzero code. They report through the shared progress record, which is reset before the
 * first step and gets its final status after the last. The send pass also tests the serial port
 * before sending and can add the time and date and a synchronisation mark at the end.
 */
#include "panel_link/passes/passes.h"

#include "panel_link/documents/brickpath.h"
#include "panel_link/passes/syntaxchecks.h"
#include "panel_link/progressstate.h"
#include "panel_link/senders/shotsenders.h"
#include "panel_link/serial/serialport.h"
#include "panel_link/stream/commandcompiler.h"

namespace wirelink {
namespace {

using namespace documents;

bool isEmptySlot(const QString& path)
{
    return path == kNoBrick;
}

bool isEmptyOrMultiRow(const QString& path)
{
    return isEmptySlot(path) || path == kMultiRowBrick;
}

// The steps both passes take over the slots, in the panel's order: the time
// plan, the shots, the pictures 1 to 3, the user fonts 3 to 1. Paths are
// resolved against the reference folder, which moves to the time plan's, or
// without one to the first shot's.
struct SlotVisitor {
    // The first four callbacks return 0 to go on or a code that ends the visit. They have no
    // default and must be set before visitSlots runs, since calling an empty std::function throws.
    // The int is the slot number, 1 to 3.
    std::function<std::int32_t(const QString&)> timePlan;
    std::function<std::int32_t(const QString&, int)> shot;
    std::function<std::int32_t(const QString&, int)> picture;
    std::function<std::int32_t(const QString&, int)> font;
    std::function<bool(const QString&)> skipPicture = isEmptySlot;
};

std::int32_t visitSlots(const PassSet& set, const SlotVisitor& visit)
{
    const BrickSlots& slots = set.slots;
    PathBase reference = folderBase(set.baseDir);
    const bool hasTimePlan = !isEmptySlot(slots.timePlanPath);
    if (hasTimePlan) {
        const QString plan = applyBaseDir(slots.timePlanPath, set.baseDir);
        if (const std::int32_t code = visit.timePlan(plan); code != 0)
            return code;
        reference = documentBase(plan);
    }
    // With a time plan the reference is settled by now and the shots leave it alone. Without one
    // the first filled slot settles it: if slot 1 is empty and slots 2 and 3 are filled, shot 2 is
    // resolved against the base folder and shot 3 against shot 2's folder.
    bool referenceTaken = hasTimePlan;
    for (int i = 0; i < 3; ++i) {
        const QString& path = slots.shotPaths[static_cast<std::size_t>(i)];
        if (isEmptySlot(path))
            continue;
        const QString shot = applyDocumentBase(path, reference);
        if (const std::int32_t code = visit.shot(shot, i + 1); code != 0)
            return code;
        if (!referenceTaken) {
            reference = documentBase(applyBaseDir(shot, set.baseDir));
            referenceTaken = true;
        }
    }
    for (int i = 0; i < 3; ++i) {
        const QString& path = slots.picturePaths[static_cast<std::size_t>(i)];
        if (visit.skipPicture(path))
            continue;
        if (const std::int32_t code = visit.picture(resolveBrickPath(path, reference, set.baseDir), i + 1); code != 0)
            return code;
    }
    // Counts down, so the font in slot 3 comes first; i + 1 turns the array index into the slot
    // number, index 2 giving slot 3.
    for (int i = 2; i >= 0; --i) {
        const QString& path = slots.fontPaths[static_cast<std::size_t>(i)];
        if (isEmptySlot(path))
            continue;
        if (const std::int32_t code = visit.font(resolveBrickPath(path, reference, set.baseDir), i + 1); code != 0)
            return code;
    }
    return 0;
}

// A null pointer selects the default limit. A pointer to 0 gives a limit of 0, not the default.
std::int32_t startLimit(const PassSet& set)
{
    return set.streamLimit ? *set.streamLimit : kDefaultStreamLimit;
}

} // namespace

std::int32_t runCheckPass(const PassSet& set, const CheckPassOptions& options)
{
    progressState().reset();
    set.reporting.log.clear();
    if (const std::int32_t code = checkOfFiles(set.slots, set.baseDir, set.panelCode, set.sendSubfiles,
                                               set.reporting.log, options.rowMode);
        code != 0)
        return code;

    // Every shot is compiled against the limit the pass was given; the limit
    // stays as given: the send pass that follows is handed the same variable
    // and must compile against the whole limit again.
    SyntaxCheck check;
    check.baseDir = set.baseDir;
    check.panelCode = set.panelCode;
    check.sendSubfiles = set.sendSubfiles;
    check.reporting = set.reporting;
    check.writeSendFile = options.writeSendFile;
    check.sendFileName = options.sendFileName;
    check.streamLimit = startLimit(set);
    check.reportErrorMode = set.reportErrorMode;
    check.errorShowTime = set.errorShowTime;
    // Works on a copy for each slot, so the flag and value chosen for the time plan can't carry
    // over into the shots or bitmaps.
    const auto withSlot = [&check](int slot, bool flag, std::int32_t value) {
        SyntaxCheck c = check;
        c.slot = slot;
        c.syntaxFlag = flag;
        c.syntaxValue = value;
        return c;
    };

    SlotVisitor visit;
    // The plan itself is not compiled: flag 1 and value 1 take effect in the shots the plan names,
    // flag 2 and value 2 in the shots of the set's own slots.
    visit.timePlan = [&](const QString& plan) {
        return checkTimePlanSyntax(plan, withSlot(1, options.syntaxFlag1, options.syntaxValue1));
    };
    visit.shot = [&](const QString& shot, int slot) {
        return checkShotSyntax(shot, withSlot(slot, options.syntaxFlag2, options.syntaxValue2));
    };
    visit.picture = [&](const QString& picture, int slot) {
        return checkPictureSyntax(picture, withSlot(slot, true, 0));
    };
    visit.font = [&](const QString& font, int slot) { return checkFontSyntax(font, withSlot(slot, true, 0)); };
    // A picture slot taken by a taller picture of an upper row has no file;
    // the picture check would look for one when it writes the send file.
    if (options.writeSendFile)
        visit.skipPicture = isEmptyOrMultiRow;
    const std::int32_t code = visitSlots(set, visit);
    if (code != 0)
        return code;
    progressState().setStatus(32);
    return 0;
}

std::int32_t runSendPass(const PassSet& set, const SendPassOptions& options)
{
    progressState().reset();
    set.reporting.log.touch();
    // The port is tested after the files pass, so a set with a bad file is turned down before the
    // port is touched.
    std::int32_t code = checkOfFiles(set.slots, set.baseDir, set.panelCode, set.sendSubfiles, set.reporting.log, false);
    if (code == 0)
        code = checkSerialPort(options.port, lumiscroll::serial::Sharing::Exclusive, true);
    if (code != 0)
        return code;

    const std::int32_t limit = startLimit(set);
    // The senders get the address of this counter and may change it, so a time plan or shot starts
    // by setting it back to the limit. With a limit of 1000 and a first shot that leaves 300 here,
    // the second shot still starts from 1000.
    std::int32_t lastCounter = limit;
    // The false keeps the synchronisation mark off for the single documents; the pass sends one
    // mark itself after everything else, if asked. The slot 1 is replaced in both lambdas below.
    DocumentSend document{set.panelCode, false, options.interDelay,
                          {options.port, options.address, options.endChars}, 1, set.reporting};
    const auto shotSend = [&](int slot, bool subfiles) {
        ShotSend send;
        send.document = document;
        send.document.slot = slot;
        send.baseDir = set.baseDir;
        send.sendSubfiles = subfiles;
        send.streamLimit = &lastCounter;
        send.reportErrorMode = set.reportErrorMode;
        send.errorShowTime = set.errorShowTime;
        return send;
    };
    const auto bitmapSend = [&](int slot) {
        DocumentSend send = document;
        send.slot = slot;
        return send;
    };

    SlotVisitor visit;
    visit.timePlan = [&](const QString& plan) {
        ShotSend send = shotSend(1, set.sendSubfiles);
        lastCounter = limit;
        return sendTimePlanSteps(plan, send);
    };
    visit.shot = [&](const QString& shot, int slot) {
        // Every shot is compiled against the limit the pass was given, not
        // against the byte count of the shot before it.
        lastCounter = limit;
        return sendShotSteps(shot, shotSend(slot, set.sendSubfiles));
    };
    visit.picture = [&](const QString& picture, int slot) { return sendPictureSteps(picture, bitmapSend(slot)); };
    visit.font = [&](const QString& font, int slot) { return sendFontSteps(font, bitmapSend(slot)); };
    visit.skipPicture = isEmptyOrMultiRow;
    code = visitSlots(set, visit);
    // Written back when a slot failed as well. A pass that ends at the file or port check returns
    // earlier and leaves the caller's value alone.
    if (set.streamLimit)
        *set.streamLimit = lastCounter;

    const LineAddress line{options.port, options.address, options.endChars};
    // Both extras depend on the code still being 0, and the mark comes last, so no mark is sent
    // after a failed document or a failed time and date.
    if (code == 0 && options.timeDateSending) {
        lumiscroll::Pacer pacer(portEnvironment().clock);
        pacer.wait(options.interDelay);
        code = sendTimeDateSteps(std::nullopt, line, set.reporting);
    }
    if (code == 0 && options.synchroAfter)
        code = sendSynchroSteps(line, set.reporting);
    if (code != 0)
        return code;
    progressState().setStatus(33);
    return 0;
}

} // namespace wirelink

// The exports of the shot and time plan senders, the single-file syntax
// checks and the two passes, each through the library's frame. An exception
// that ends a pass also sets the progress status to 4, so that a poller sees
// the end of the pass.

#include "panel_link/frame.h"
#include "panel_link/passes/passes.h"
#include "panel_link/passes/syntaxchecks.h"
#include "panel_link/progressstate.h"
#include "panel_link/senders/shotsenders.h"
#include "wirelink/wirelink.h"

namespace wirelink {
namespace {

// The second lambda runs when the frame gives up on the body: it puts 4 in the progress record and
// returns 4, so poller and caller see the same number. A pass that fails with an ordinary code
// does not reach that lambda; its own code is returned.
template <class Body>
int32_t framedPass(const char* name, const ErrorProc& onError, Body&& body)
{
    return lumiscroll::framedCall(detail::kLibraryFileName, name, onError, std::forward<Body>(body), [] {
        progressState().setStatus(4);
        return int32_t{4};
    });
}

// Fills the part of a check that the four single-file checks share. The stream limit, the syntax
// flag and value, reportErrorMode and errorShowTime stay at the struct's defaults until
// compilingCheck sets them. The report holds the addresses of errorCode and errorText, so the
// returned check must not outlive the caller's two variables.
SyntaxCheck syntaxCheck(const QString& baseDir, int32_t panelCode, bool sendSubfiles, const QString& logFileName,
                        bool writeSendFile, const QString& sendFileName, int32_t slot, int32_t& errorCode,
                        QString& errorText, int32_t language)
{
    SyntaxCheck check;
    check.baseDir = baseDir;
    check.panelCode = panelCode;
    check.sendSubfiles = sendSubfiles;
    check.reporting = {DiagnosticLog(logFileName), language, &errorCode, &errorText};
    check.writeSendFile = writeSendFile;
    check.sendFileName = sendFileName;
    check.slot = slot;
    return check;
}

// Gathers the arguments both passes share. The set stores the addresses of errorCode, errorText
// and streamLimit, so it is valid for as long as those variables live; the exports build it inside
// the framed body and drop it when the pass returns.
PassSet passSet(const documents::BrickSlots& slots, const QString& baseDir, int32_t panelCode, bool sendSubfiles,
                const QString& logFileName, int32_t language, int32_t& errorCode, QString& errorText,
                int32_t& streamLimit, bool reportErrorMode, int32_t errorShowTime)
{
    PassSet set;
    set.slots = slots;
    set.baseDir = baseDir;
    set.panelCode = panelCode;
    set.sendSubfiles = sendSubfiles;
    set.reporting = {DiagnosticLog(logFileName), language, &errorCode, &errorText};
    // A pointer, because the passes treat the limit differently: the check pass reads it, the send
    // pass also writes the last counter back. A const set doesn't stop that write, since const
    // covers the pointer and not the variable behind it. As the pointer is never null here, the
    // default limit doesn't come into play and a caller's 0 is taken as 0.
    set.streamLimit = &streamLimit;
    set.reportErrorMode = reportErrorMode;
    set.errorShowTime = errorShowTime;
    return set;
}

// Ten strings of the same type go in by position, so a swapped pair still compiles and puts a
// brick in the wrong slot. Within each group the array index is the slot number less one: shot2
// lands at index 1, and visitSlots hands it on as slot 2.
documents::BrickSlots brickSlots(const QString& timePlan, const QString& shot1, const QString& shot2,
                                 const QString& shot3, const QString& picture1, const QString& picture2,
                                 const QString& picture3, const QString& font1, const QString& font2,
                                 const QString& font3)
{
    return {timePlan, {shot1, shot2, shot3}, {picture1, picture2, picture3}, {font1, font2, font3}};
}

// The send of a shot or time plan as both exports describe it.
ShotSend shotSend(const QString& baseDir, int32_t panelCode, int32_t& streamLimit, bool sendSubfiles,
                  const QString& logFileName, bool synchroAfter, int32_t interDelay, const QString& port,
                  int32_t address, int32_t endChars, int32_t slot, int32_t& errorCode, QString& errorText,
                  bool reportErrorMode, int32_t errorShowTime, int32_t language)
{
    ShotSend send;
    // The braces fill the document by position: panel code, synchronisation flag, delay, line
    // address, slot, then the reporting with the log, the language and the two error addresses.
    // The delay and the slot are both plain integers, so a change in the order of the struct's
    // members can go unnoticed here.
    send.document = {panelCode, synchroAfter, interDelay, {port, address, endChars}, slot,
                     {DiagnosticLog(logFileName), language, &errorCode, &errorText}};
    send.baseDir = baseDir;
    send.sendSubfiles = sendSubfiles;
    // The address goes in, not a copy, so whatever the sender stores there reaches the export's
    // caller directly. The send pass points at a counter of its own instead and copies it back
    // once.
    send.streamLimit = &streamLimit;
    send.reportErrorMode = reportErrorMode;
    send.errorShowTime = errorShowTime;
    return send;
}

// What the shot and time plan checks add to a check: they compile shots,
// against the caller's limit, which they leave unchanged.
SyntaxCheck compilingCheck(SyntaxCheck check, bool syntaxFlag, int32_t syntaxValue, int32_t streamLimit,
                           bool reportErrorMode, int32_t errorShowTime)
{
    // The check arrived by value, so these settings go into a copy and the caller's object keeps
    // its defaults. The limit is a copy as well, which is why nothing done in the check can reach
    // the export's StreamLimit.
    check.syntaxFlag = syntaxFlag;
    check.syntaxValue = syntaxValue;
    check.streamLimit = streamLimit;
    check.reportErrorMode = reportErrorMode;
    check.errorShowTime = errorShowTime;
    return check;
}

} // namespace

// Goes straight to the shot steps; the file check, port check, progress reset and final status
// that runSendPass puts around its sends are not added here. SynchroAfter is handed to the
// document, where a pass keeps it off and sends one mark at the end. CommParam has no influence on
// the send.
int32_t SendShot(const QString& FileName, const QString& BaseDir, int32_t PanelCode, int32_t& StreamLimit,
                 bool SendSubfiles, const QString& LogFileName, bool SynchroAfter, int32_t InterDelay,
                 const QString& Port, const QString& CommParam, int32_t Address, int32_t EndChars, int32_t Slot,
                 int32_t& ErrorCode, QString& ErrorText, bool ReportErrorMode, int32_t ErrorShowTime, int32_t Language,
                 const ErrorProc& OnError)
{
    (void)CommParam;
    return detail::framedInt("SendShot", OnError, [&] {
        return sendShotSteps(FileName, shotSend(BaseDir, PanelCode, StreamLimit, SendSubfiles, LogFileName,
                                                SynchroAfter, InterDelay, Port, Address, EndChars, Slot, ErrorCode,
                                                ErrorText, ReportErrorMode, ErrorShowTime, Language));
    });
}

// Has no slot parameter: a time plan is sent as slot 1, the number the send pass uses for it too.
int32_t SendTimePlan(const QString& FileName, const QString& BaseDir, int32_t PanelCode, int32_t& StreamLimit,
                     bool SendSubfiles, const QString& LogFileName, bool SynchroAfter, int32_t InterDelay,
                     const QString& Port, const QString& CommParam, int32_t Address, int32_t EndChars,
                     int32_t& ErrorCode, QString& ErrorText, bool ReportErrorMode, int32_t ErrorShowTime,
                     int32_t Language, const ErrorProc& OnError)
{
    (void)CommParam;
    return detail::framedInt("SendTimePlan", OnError, [&] {
        return sendTimePlanSteps(FileName, shotSend(BaseDir, PanelCode, StreamLimit, SendSubfiles, LogFileName,
                                                    SynchroAfter, InterDelay, Port, Address, EndChars, 1, ErrorCode,
                                                    ErrorText, ReportErrorMode, ErrorShowTime, Language));
    });
}

// With WriteSendFile off the check logs its lines and returns 0 without calling checkPicture, so a
// 0 says something about the picture only when the flag is on. BaseDir is not applied to FileName
// on this path, so a relative name must be right as it stands. The false and the 0 are the subfile
// flag and the language, which a bitmap check doesn't read.
int32_t CheckPicSyntax(const QString& FileName, const QString& BaseDir, int32_t PanelCode, const QString& LogFileName,
                       bool WriteSendFile, const QString& SendFileName, int32_t Address, int32_t EndChars,
                       int32_t Slot, int32_t& ErrorCode, QString& ErrorText, const ErrorProc& OnError)
{
    (void)Address;
    (void)EndChars;
    return detail::framedInt("CheckPicSyntax", OnError, [&] {
        return checkPictureSyntax(FileName, syntaxCheck(BaseDir, PanelCode, false, LogFileName, WriteSendFile,
                                                        SendFileName, Slot, ErrorCode, ErrorText, 0));
    });
}

// Follows the picture check step for step, with checkFont as the file test. The outcome is the
// return value: the bitmap check takes just the log from the report and does not write ErrorCode
// or ErrorText.
int32_t CheckFntSyntax(const QString& FileName, const QString& BaseDir, int32_t PanelCode, const QString& LogFileName,
                       bool WriteSendFile, const QString& SendFileName, int32_t Address, int32_t EndChars,
                       int32_t Slot, int32_t& ErrorCode, QString& ErrorText, const ErrorProc& OnError)
{
    (void)Address;
    (void)EndChars;
    return detail::framedInt("CheckFntSyntax", OnError, [&] {
        return checkFontSyntax(FileName, syntaxCheck(BaseDir, PanelCode, false, LogFileName, WriteSendFile,
                                                     SendFileName, Slot, ErrorCode, ErrorText, 0));
    });
}

// Compiles the shot whether or not a send file is wanted, unlike the picture and font checks, so a
// 0 here means that its lines compiled. With SendSubfiles on, the shot's own bricks follow, and
// the first of them to fail supplies the result.
int32_t CheckShotSyntax(const QString& FileName, const QString& BaseDir, int32_t PanelCode, bool SendSubfiles,
                        const QString& LogFileName, bool WriteSendFile, const QString& SendFileName, int32_t Address,
                        int32_t EndChars, int32_t Slot, bool SyntaxFlag, int32_t SyntaxValue, int32_t& StreamLimit,
                        int32_t& ErrorCode, QString& ErrorText, bool ReportErrorMode, int32_t ErrorShowTime,
                        int32_t Language, const ErrorProc& OnError)
{
    (void)Address;
    (void)EndChars;
    return detail::framedInt("CheckShotSyntax", OnError, [&] {
        const SyntaxCheck check = syntaxCheck(BaseDir, PanelCode, SendSubfiles, LogFileName, WriteSendFile,
                                              SendFileName, Slot, ErrorCode, ErrorText, Language);
        return checkShotSyntax(FileName, compilingCheck(check, SyntaxFlag, SyntaxValue, StreamLimit, ReportErrorMode,
                                                        ErrorShowTime));
    });
}

// SyntaxFlag, SyntaxValue and StreamLimit act on the shots the plan names. With SendSubfiles off
// no shot is visited and the three have no effect. A plan that can't be found is raised as an
// exception inside the framed body.
int32_t CheckTimePlanSyntax(const QString& FileName, const QString& BaseDir, int32_t PanelCode, bool SendSubfiles,
                            const QString& LogFileName, bool WriteSendFile, const QString& SendFileName,
                            int32_t Address, int32_t EndChars, bool SyntaxFlag, int32_t SyntaxValue,
                            int32_t& StreamLimit, int32_t& ErrorCode, QString& ErrorText, bool ReportErrorMode,
                            int32_t ErrorShowTime, int32_t Language, const ErrorProc& OnError)
{
    (void)Address;
    (void)EndChars;
    return detail::framedInt("CheckTimePlanSyntax", OnError, [&] {
        const SyntaxCheck check = syntaxCheck(BaseDir, PanelCode, SendSubfiles, LogFileName, WriteSendFile,
                                              SendFileName, 1, ErrorCode, ErrorText, Language);
        return checkTimePlanSyntax(FileName, compilingCheck(check, SyntaxFlag, SyntaxValue, StreamLimit, ReportErrorMode,
                                                        ErrorShowTime));
    });
}

// SyntaxFlag1 and SyntaxValue1 are for the shots inside the time plan, SyntaxFlag2 and
// SyntaxValue2 for ShotPath1 to ShotPath3. RowMode affects the file check at the start of the
// pass, not the syntax checks after it.
int32_t CheckAllExe(const QString& TimePlanPath, const QString& ShotPath1, const QString& ShotPath2,
                    const QString& ShotPath3, const QString& PicturePath1, const QString& PicturePath2,
                    const QString& PicturePath3, const QString& FontPath1, const QString& FontPath2,
                    const QString& FontPath3, const QString& BaseDir, bool SyntaxFlag1, int32_t SyntaxValue1,
                    bool SyntaxFlag2, int32_t SyntaxValue2, int32_t& StreamLimit, int32_t PanelCode,
                    bool SendSubfiles, const QString& LogFileName, bool WriteSendFile, const QString& SendFileName,
                    int32_t Address, int32_t EndChars, int32_t& ErrorCode, QString& ErrorText, bool ReportErrorMode,
                    int32_t ErrorShowTime, int32_t Language, bool RowMode, const ErrorProc& OnError)
{
    (void)Address;
    (void)EndChars;
    return framedPass("CheckAllExe", OnError, [&] {
        const PassSet set = passSet(brickSlots(TimePlanPath, ShotPath1, ShotPath2, ShotPath3, PicturePath1,
                                               PicturePath2, PicturePath3, FontPath1, FontPath2, FontPath3),
                                    BaseDir, PanelCode, SendSubfiles, LogFileName, Language, ErrorCode, ErrorText,
                                    StreamLimit, ReportErrorMode, ErrorShowTime);
        // Filled by position in the order CheckPassOptions declares its members; a member added
        // anywhere but at the end shifts the later values.
        const CheckPassOptions options{SyntaxFlag1, SyntaxValue1, SyntaxFlag2,  SyntaxValue2,
                                       WriteSendFile, SendFileName, RowMode};
        return runCheckPass(set, options);
    });
}

// StreamLimit is input and output: it goes in as the limit and comes back as the counter of the
// last shot. To send the same set again under the same limit, the caller has to set it anew before
// the second call.
int32_t SendAllExe(const QString& TimePlanPath, const QString& ShotPath1, const QString& ShotPath2,
                   const QString& ShotPath3, const QString& PicturePath1, const QString& PicturePath2,
                   const QString& PicturePath3, const QString& FontPath1, const QString& FontPath2,
                   const QString& FontPath3, const QString& BaseDir, int32_t PanelCode, int32_t& StreamLimit,
                   bool SendSubfiles, const QString& LogFileName, bool SynchroAfter, bool TimeDateSending,
                   int32_t InterDelay, const QString& Port, const QString& CommParam, int32_t Address,
                   int32_t EndChars, int32_t& ErrorCode, QString& ErrorText, bool ReportErrorMode,
                   int32_t ErrorShowTime, int32_t Language, const ErrorProc& OnError)
{
    (void)CommParam;
    return framedPass("SendAllExe", OnError, [&] {
        const PassSet set = passSet(brickSlots(TimePlanPath, ShotPath1, ShotPath2, ShotPath3, PicturePath1,
                                               PicturePath2, PicturePath3, FontPath1, FontPath2, FontPath3),
                                    BaseDir, PanelCode, SendSubfiles, LogFileName, Language, ErrorCode, ErrorText,
                                    StreamLimit, ReportErrorMode, ErrorShowTime);
        // SynchroAfter and TimeDateSending are neighbours of the same type, so swapping them would
        // compile and exchange the two features silently.
        const SendPassOptions options{SynchroAfter, TimeDateSending, InterDelay, Port, Address, EndChars};
        return runSendPass(set, options);
    });
}

} // namespace wirelink

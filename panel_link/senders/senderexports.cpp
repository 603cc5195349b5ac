// The exports of the message senders, each through the library's frame.

#include "panel_link/frame.h"
#include "panel_link/senders/bitmapsenders.h"
#include "wirelink/wirelink.h"

namespace wirelink {

// PanelCode and CommParam are accepted but have no effect on what is sent. InterDelay is the pause
// between the message and the synchro mark, and counts only with SynchroAfter.
int32_t SendString(const QString& Text, int32_t Kind, int32_t PanelCode, bool SynchroAfter, int32_t InterDelay,
                   const QString& Port, const QString& CommParam, int32_t Address, int32_t EndChars,
                   int32_t& ErrorCode, QString& ErrorText, const ErrorProc& OnError)
{
    (void)PanelCode;
    (void)CommParam;
    // The lambda holds the arguments by reference, and the reporting holds the addresses of
    // ErrorCode and ErrorText, so neither may be kept beyond this call.
    return detail::framedInt("SendString", OnError, [&] {
        // The braces fill LineAddress by position. Address and EndChars have the same type, so
        // swapping those fields in the struct would still compile and send to the wrong address.
        return sendStringSteps(Text, Kind, SynchroAfter, InterDelay, {Port, Address, EndChars},
                               {DiagnosticLog(QString()), 0, &ErrorCode, &ErrorText});
    });
}

int32_t SendTimeDate(int32_t PanelCode, const QString& LogFileName, bool UseGivenTime, double DateTime,
                     const QString& Port, const QString& CommParam, int32_t Address, int32_t& ErrorCode,
                     QString& ErrorText, int32_t Language, const ErrorProc& OnError)
{
    (void)PanelCode;
    (void)CommParam;
    return detail::framedInt("SendTimeDate", OnError, [&] {
        // Without UseGivenTime the value of DateTime is ignored and the steps take the local time
        // once the port is open. A DateTime of 2.5 means 1 January 1900, 12:00.
        const std::optional<QDateTime> given =
            UseGivenTime ? std::optional<QDateTime>(dateTimeFromDays(DateTime)) : std::nullopt;
        // The 0 stands in the place of endChars, which sendTimeDateSteps does not read.
        return sendTimeDateSteps(given, {Port, Address, 0},
                                 {DiagnosticLog(LogFileName), Language, &ErrorCode, &ErrorText});
    });
}

int32_t SendSynchro(int32_t PanelCode, const QString& LogFileName, const QString& Port, const QString& CommParam,
                    int32_t Address, int32_t& ErrorCode, QString& ErrorText, int32_t Language,
                    const ErrorProc& OnError)
{
    (void)PanelCode;
    (void)CommParam;
    return detail::framedInt("SendSynchro", OnError, [&] {
        // The message is the one SendVarFlag sends for kSynchroFlagNumber with true; this way adds
        // the log lines and records a failure under its own name.
        return sendSynchroSteps({Port, Address, 0}, {DiagnosticLog(LogFileName), Language, &ErrorCode, &ErrorText});
    });
}

int32_t SendVarFlag(int32_t PanelCode, int32_t Spare1, int32_t Spare2, int32_t FlagNumber, bool FlagValue,
                    const QString& Port, const QString& CommParam, int32_t Address, int32_t& ErrorCode,
                    QString& ErrorText, const ErrorProc& OnError)
{
    (void)PanelCode;
    (void)Spare1;
    (void)Spare2;
    (void)CommParam;
    return detail::framedInt("SendVarFlag", OnError, [&] {
        // The export has no parameters for log file and language, so fixed values fill their
        // places. The flag message takes no end characters from the line, hence the 0.
        return sendVarFlagSteps(FlagNumber, FlagValue, {Port, Address, 0},
                                {DiagnosticLog(QString()), 0, &ErrorCode, &ErrorText});
    });
}

// There is no parameter for a value: the message is built from Address alone, and the spares are
// ignored.
int32_t SendVarByte(int32_t PanelCode, int32_t Spare1, int32_t Spare2, int32_t Spare3, const QString& Port,
                    const QString& CommParam, int32_t Address, int32_t& ErrorCode, QString& ErrorText,
                    const ErrorProc& OnError)
{
    (void)PanelCode;
    (void)Spare1;
    (void)Spare2;
    (void)Spare3;
    (void)CommParam;
    return detail::framedInt("SendVarByte", OnError, [&] {
        return sendVarByteSteps({Port, Address, 0}, {DiagnosticLog(QString()), 0, &ErrorCode, &ErrorText});
    });
}

int32_t CheckConnection(int32_t PanelCode, int32_t Timeout, const QString& Port, const QString& CommParam,
                        int32_t Address, int32_t EndChars, const QString& LogFileName, int32_t& ErrorCode,
                        QString& ErrorText, int32_t Language, const ErrorProc& OnError)
{
    (void)PanelCode;
    (void)CommParam;
    (void)ErrorCode;
    (void)ErrorText;
    // The outcome is the return value alone. ErrorCode and ErrorText keep what the caller put in
    // them, because the reporting is built without their addresses.
    return detail::framedInt("CheckConnection", OnError, [&] {
        return checkConnectionSteps(Timeout, {Port, Address, EndChars}, {DiagnosticLog(LogFileName), Language});
    });
}

namespace {

// The common body of the two bitmap exports. They differ only in the name given to the frame and
// in the steps function, which must take a file name and a DocumentSend.
template <class Steps>
int32_t sendBitmapExport(const char* name, Steps steps, const QString& FileName, int32_t PanelCode,
                         const QString& LogFileName, bool SynchroAfter, int32_t InterDelay, const QString& Port,
                         int32_t Address, int32_t EndChars, int32_t Slot, int32_t& ErrorCode, QString& ErrorText,
                         int32_t Language, const ErrorProc& OnError)
{
    return detail::framedInt(name, OnError, [&] {
        // The fields are filled in the order DocumentSend declares them, so a new field in the
        // middle of that struct shifts the values here.
        DocumentSend send{PanelCode, SynchroAfter, InterDelay, {Port, Address, EndChars}, Slot,
                          {DiagnosticLog(LogFileName), Language, &ErrorCode, &ErrorText}};
        return steps(FileName, send);
    });
}

} // namespace

// Address is that of the top band. A picture of n bands uses Address to Address + n - 1, with
// InterDelay between one band and the next; the delay is not used before the synchro mark.
int32_t SendPicture(const QString& FileName, int32_t PanelCode, const QString& LogFileName, bool SynchroAfter,
                    int32_t InterDelay, const QString& Port, const QString& CommParam, int32_t Address,
                    int32_t EndChars, int32_t Slot, int32_t& ErrorCode, QString& ErrorText, int32_t Language,
                    const ErrorProc& OnError)
{
    (void)CommParam;
    return sendBitmapExport("SendPicture", sendPictureSteps, FileName, PanelCode, LogFileName, SynchroAfter,
                            InterDelay, Port, Address, EndChars, Slot, ErrorCode, ErrorText, Language, OnError);
}

// InterDelay is passed on for the common signature, but sendFontSteps does not read it, as a font
// is a single frame.
int32_t SendFont(const QString& FileName, int32_t PanelCode, const QString& LogFileName, bool SynchroAfter,
                 int32_t InterDelay, const QString& Port, const QString& CommParam, int32_t Address, int32_t EndChars,
                 int32_t Slot, int32_t& ErrorCode, QString& ErrorText, int32_t Language, const ErrorProc& OnError)
{
    (void)CommParam;
    return sendBitmapExport("SendFont", sendFontSteps, FileName, PanelCode, LogFileName, SynchroAfter, InterDelay,
                            Port, Address, EndChars, Slot, ErrorCode, ErrorText, Language, OnError);
}

} // namespace wirelink

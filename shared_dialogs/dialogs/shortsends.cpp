// SendStringAll, SendSynchroAll and CheckConnect: short sends to a panel
// outside a document send, on the calling GUI thread.

#include "sendwise/sendwise.h"

#include "shared_dialogs/core/panelchoice.h"
#include "shared_dialogs/dialogs/errorprocs.h"
#include "shared_dialogs/dialogs/guidisplay.h"
#include "shared_dialogs/dialogs/sendstringform.h"
#include "wirelink/wirelink.h"

#include <QCoreApplication>

#include <optional>

namespace sendwise {
namespace {

// Without a widget application the windows are left out: an entry or a
// choice then counts as cancelled.
constexpr int32_t kConnectTimeoutMs = 5000;
const QString kNoText;

// Where the send goes: as given, or as chosen in the window.
struct Target {
    // Port and address are replaced together, and only after the window was accepted.
    QString port;
    int32_t address;
};

} // namespace

// Returns Wirelink's code, where 0 means the connection was made; any other code is shown here, so
// callers must not show it again. ErrorCode and ErrorText are handed straight to Wirelink.
int32_t CheckConnect(int32_t PanelCode, int32_t Timeout, bool ReportErrorMode, int32_t ErrorShowTime,
                     const QString& Port, const QString& CommParam, int32_t Address, int32_t EndChars,
                     const QString& LogFileName, int32_t& ErrorCode, QString& ErrorText, int32_t Language,
                     const ErrorProc& OnError)
{
    (void)OnError;
    // The notice paints once and is not repainted while the check blocks.
    std::optional<CheckConnectionForm> notice;
    // Without a widget application the notice is skipped, but the check itself still runs.
    if (haveWidgetApplication()) {
        notice.emplace(Language);
        notice->show();
        // The check below blocks this thread, so the notice has to be painted now or it would stay
        // blank.
        QCoreApplication::processEvents();
    }
    const int32_t code = wirelink::CheckConnection(PanelCode, Timeout, Port, CommParam, Address, EndChars,
                                                   LogFileName, ErrorCode, ErrorText, Language,
                                                   ErrorProc(&SendErrorProc));
    // The notice lives until the function returns, so it is still up while the message is shown.
    if (code != 0)
        ErrorMessage(code, 0, Port, kNoText, kNoText, kNoText, ReportErrorMode, ErrorShowTime, Language);
    return code;
}

// Works in a fixed order: text entry, syntax check, choice of the target, connection check, send.
// Each stage can end the call, and each but the last can be switched off. A cancelled window
// returns 0, the same value as a successful send, so 0 alone does not prove that anything was
// sent.
int32_t SendStringAll(const QString& Text, bool EntryDialog, int32_t Kind, const QString& EntryCaption,
                      const QString& SelectCaption, bool ReportErrorMode, int32_t ErrorShowTime, int32_t Language,
                      bool CheckSyntax, bool Send, bool SynchroAfter, int32_t InterDelay, const QString& Port,
                      const QString& CommParam, int32_t Address, int32_t PanelCode, int32_t EndChars,
                      bool PortRequest, bool DfltPortRequestMode, bool CheckConnectFirst,
                      lumiscroll::registry::Root RegRoot, const QString& PanelRegistryKey,
                      const QString& PanelKeyPrefix, const QString& PanelValuePrefix, int32_t& MaxPanels,
                      bool StopAtGap, const QString& DefaultPanelName, int32_t& ErrorCode, QString& ErrorText,
                      const ErrorProc& OnError)
{
    (void)MaxPanels;
    (void)StopAtGap;
    (void)OnError;
    const ErrorProc sendError(&SendErrorProc);
    // Declared before the form, which keeps a reference to it; locals are destroyed in reverse
    // order, so the directory outlives the form.
    const core::RegistryPanelDirectory panels(RegRoot, PanelRegistryKey, PanelKeyPrefix, PanelValuePrefix);
    // One window serves both the entry and the choice. It stays empty without a widget
    // application, which is why each use tests it first.
    std::optional<SendStringForm> form;
    if (haveWidgetApplication())
        form.emplace(Text, EntryCaption, SelectCaption, core::PanelChoice(Port, Address, DefaultPanelName),
                     DfltPortRequestMode, PanelCode, panels, core::currentPortLister());

    // The caller's variable keeps its text; the edit works on a copy.
    QString text = Text;
    if (EntryDialog) {
        if (!form || form->exec() != QDialog::Accepted)
            return 0;
        text = form->text();
    }
    // Done even when the entry was skipped, because the form is built in entry mode. The next exec
    // shows the window again, and that show fills the lists.
    if (form)
        form->setMode(SendStringForm::Mode::Choice);

    if (CheckSyntax) {
        const int32_t code = withWaitCursor(
            [&] { return wirelink::CheckStringSyntax(text, Kind, PanelCode, ErrorCode, ErrorText, sendError); });
        // A syntax error ends the call before the user is asked for a target.
        if (code != 0) {
            ErrorMessage(code, 0, kNoText, QStringLiteral("CheckString"), text, kNoText, ReportErrorMode,
                         ErrorShowTime, Language);
            return code;
        }
    }
    // With CheckSyntax set and Send clear the call is a pure syntax check: a faulty text returns
    // its code above, a good one returns 0 here.
    if (!Send)
        return 0;

    // The caller's port and address stand unless the user is asked and confirms another target.
    Target target{Port, Address};
    if (PortRequest) {
        if (!form || form->exec() != QDialog::Accepted)
            return 0;
        target = {form->choice().port(), form->choice().address()};
    }

    int32_t code = 0;
    {
        // The block ends the hourglass before the message for a failed send is shown.
        WaitCursor hourglass;
        if (CheckConnectFirst) {
            code = CheckConnect(PanelCode, kConnectTimeoutMs, ReportErrorMode, ErrorShowTime, target.port, CommParam,
                                target.address, EndChars, kNoText, ErrorCode, ErrorText, Language, sendError);
            if (code != 0)
                return code; // already shown
        }
        // Sends the text as edited, not the caller's original, to the target settled above.
        code = wirelink::SendString(text, Kind, PanelCode, SynchroAfter, InterDelay, target.port, CommParam,
                                    target.address, EndChars, ErrorCode, ErrorText, sendError);
    }
    if (code != 0)
        ErrorMessage(code, 0, kNoText, QStringLiteral("SendString"), text, kNoText, ReportErrorMode, ErrorShowTime,
                     Language);
    return code;
}

// Follows the target and connection steps of SendStringAll, with no text to enter or check. It
// returns 0 when the choice is cancelled, when a choice is asked for without a widget application,
// and when the connection check fails; a nonzero result therefore comes only from the send itself.
int32_t SendSynchroAll(const QString& Caption, bool ReportErrorMode, int32_t ErrorShowTime, const QString& Port,
                       const QString& CommParam, int32_t Address, int32_t PanelCode, bool PortRequest,
                       bool DfltPortRequestMode, bool CheckConnectFirst, lumiscroll::registry::Root RegRoot,
                       const QString& PanelRegistryKey, const QString& PanelKeyPrefix,
                       const QString& PanelValuePrefix, int32_t& MaxPanels, bool StopAtGap,
                       const QString& DefaultPanelName, int32_t& ErrorCode, QString& ErrorText, int32_t Language,
                       const ErrorProc& OnError)
{
    (void)MaxPanels;
    (void)StopAtGap;
    (void)OnError;
    const ErrorProc sendError(&SendErrorProc);
    const core::RegistryPanelDirectory panels(RegRoot, PanelRegistryKey, PanelKeyPrefix, PanelValuePrefix);

    Target target{Port, Address};
    if (PortRequest) {
        if (!haveWidgetApplication())
            return 0;
        SendStringForm form(kNoText, kNoText, Caption, core::PanelChoice(Port, Address, DefaultPanelName),
                            DfltPortRequestMode, PanelCode, panels, core::currentPortLister());
        // Must precede exec: the form starts in entry mode, which would show the edit and leave
        // the lists unfilled.
        form.setMode(SendStringForm::Mode::Choice);
        if (form.exec() != QDialog::Accepted)
            return 0;
        // Copied out here because the form ends with this block.
        target = {form.choice().port(), form.choice().address()};
    }

    int32_t code = 0;
    {
        WaitCursor hourglass;
        // The check runs only when asked for, as the condition stops at a false CheckConnectFirst.
        // SendStringAll returns the code of a failed check, while this function turns it into 0.
        if (CheckConnectFirst &&
            CheckConnect(PanelCode, kConnectTimeoutMs, ReportErrorMode, ErrorShowTime, target.port, CommParam,
                         target.address, 1, kNoText, ErrorCode, ErrorText, Language, sendError) != 0)
            return 0; // shown by the check; the mark is simply not sent
        code = wirelink::SendVarFlag(PanelCode, 0, 1, 6, true, target.port, CommParam, target.address, ErrorCode,
                                     ErrorText, sendError);
    }
    // The message names the port actually used, which may be the one chosen in the window and not
    // the caller's.
    if (code != 0)
        ErrorMessage(code, 0, target.port, kNoText, kNoText, kNoText, ReportErrorMode, ErrorShowTime, Language);
    return code;
}

} // namespace sendwise

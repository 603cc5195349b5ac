// SendAll and its wrappers, and MLSendAll: the send of documents under the
// progress window.

#include "sendwise/sendwise.h"

#include "shared_dialogs/core/choiceitems.h"
#include "shared_dialogs/core/sendgate.h"
#include "shared_dialogs/dialogs/errorprocs.h"
#include "shared_dialogs/dialogs/sendprogressform.h"
#include "shared_dialogs/dialogs/sendtargetchecks.h"

#include "effectra/modulestate.h"

#include <QApplication>

#include <memory>
#include <mutex>
#include <optional>

namespace sendwise {
namespace {

constexpr int32_t kSmallStreamLimit = 15000;

// Effectra's compiler runs inside the passes and reports through the
// display its host installs; the messages go to the suite's error display.
void bindEffectraMessages()
{
    static std::once_flag bound;
    std::call_once(bound, [] {
        effectra::ModuleState::instance().setErrorMessageHandler(
            [](int Code, int Detail, const QString& Text1, const QString& Text2, const QString& Text3,
               const QString& Text4, bool ReportErrorMode, int ErrorShowTime, int Language) {
                ErrorMessage(Code, Detail, Text1, Text2, Text3, Text4, ReportErrorMode, ErrorShowTime, Language);
            });
    });
}

void showErrorDisplay(const core::ErrorDisplay& e)
{
    ErrorMessage(e.code, 0, e.texts[0], e.texts[1], e.texts[2], e.texts[3], e.reportErrorMode, e.errorShowTime,
                 e.language);
}

core::TargetChoice makeTargetChoice(const core::SendState& state)
{
    const core::SendAllParams& p = state.params;
    const core::PanelRegistryRef& ref = p.PanelRegistry;
    QStringList ports = withWaitCursor([&] { return core::currentPortLister()(p.PanelCode); });
    return core::TargetChoice(std::move(ports),
                              std::make_shared<core::RegistryPanelDirectory>(ref.RegRoot, ref.PanelRegistryKey,
                                                                             ref.PanelKeyPrefix, ref.PanelValuePrefix),
                              p.Port, p.Address, p.DefaultPanelName);
}

// The windows of a send: the progress window, created once per call.
class GuiSendAllWindows final : public core::SendAllWindows {
public:
    GuiSendAllWindows(core::SendState& state, core::SendLink& link) : m_state(state), m_link(link) {}

    void showError(const core::ErrorDisplay& error) override { showErrorDisplay(error); }
    void createWindow(const core::ProgressGeometry& rest) override
    {
        m_form = std::make_unique<SendProgressForm>(m_state, m_link, rest);
        m_form->setErrorMode(m_state.params.ReportErrorMode, m_state.params.ErrorShowTime);
    }
    void runPass(const QString& caption, const core::ProgressGeometry& layout) override
    {
        m_form->runPass(caption, layout);
    }
    bool choose(core::TargetChoice& choice, const core::ProgressGeometry& rest) override
    {
        m_form->setWindowTitle(QStringLiteral("Sending"));
        return m_form->choose(choice, rest);
    }
    int32_t checkConnect(const core::SendState& state) override { return checkSendConnection(state); }
    void entryTimeDate(const core::SendState& state) override { enterSendTimeDate(state); }
    core::TargetChoice makeChoice(const core::SendState& state) override { return makeTargetChoice(state); }
    void destroyWindow() override { m_form.reset(); }

private:
    core::SendState& m_state;
    core::SendLink& m_link;
    std::unique_ptr<SendProgressForm> m_form;
};

// Without a widget application no window can exist: the passes run on the
// caller's thread, their errors go where ErrorMessage puts them (the log),
// and the target is the one the caller named.
class HeadlessSendAllWindows final : public core::SendAllWindows {
public:
    HeadlessSendAllWindows(core::SendState& state, core::SendLink& link) : m_state(state), m_link(link) {}

    void showError(const core::ErrorDisplay& error) override { showErrorDisplay(error); }
    void createWindow(const core::ProgressGeometry&) override {}
    void runPass(const QString&, const core::ProgressGeometry&) override
    {
        if (m_state.SyntaxPass)
            core::runSyntaxPass(m_state, SendErrorProc);
        else
            core::runSendPass(m_state, SendErrorProc);
        const core::ProgressReport report = m_link.progress();
        if (core::interpretPoll(report, m_state.PassTotal).step == core::PollOutcome::Step::Failed)
            showErrorDisplay(core::errorDisplay(report.status, report, m_state.params.ReportErrorMode,
                                                m_state.params.ErrorShowTime, 0));
        m_state.PassRunning = false;
    }
    bool choose(core::TargetChoice&, const core::ProgressGeometry&) override { return true; }
    int32_t checkConnect(const core::SendState& state) override { return checkSendConnection(state); }
    void entryTimeDate(const core::SendState&) override {}
    core::TargetChoice makeChoice(const core::SendState& state) override
    {
        const core::SendAllParams& p = state.params;
        return core::TargetChoice({p.Port}, nullptr, p.Port, p.Address, p.DefaultPanelName);
    }
    void destroyWindow() override {}

private:
    core::SendState& m_state;
    core::SendLink& m_link;
};

// One send on the calling thread: in the progress window, or without a
// widget application on the caller's thread with the errors in the log.
template <class Link, class Run, class Params>
int32_t sendOnThisThread(const Params& params)
{
    core::SendState& state = core::sendState();
    Link link(SendErrorProc);
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) {
        HeadlessSendAllWindows windows(state, link);
        return Run(state, link, windows).run(params);
    }
    GuiSendAllWindows windows(state, link);
    return Run(state, link, windows).run(params);
}

template <class Link, class Run, class Params>
int32_t sendHoldingTheGate(const Params& params)
{
    const core::SendGateHold hold(core::sendGate());
    return sendOnThisThread<Link, Run>(params);
}

int32_t refuseSend(const core::SendOptions& params, const QString& exportName)
{
    ErrorMessage(core::kSendStillRunning, 0, QString(), exportName, QString(), QString(), params.ReportErrorMode,
                 params.ErrorShowTime, params.Language);
    return core::kSendStillRunning;
}

// One send at a time, on the GUI thread: SendAll and MLSendAll share the
// send state and its gate.
template <class Link, class Run, class Params>
int32_t sendThroughTheGate(const Params& params, const QString& exportName)
{
    bindEffectraMessages();
    core::SendGate& gate = core::sendGate();
    const bool widgets = qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
    if (widgets && !isGuiThread()) {
        // A worker's send runs on the GUI thread once no other send runs
        // there; one that started meanwhile is waited for again.
        for (;;) {
            gate.waitUntilFree();
            const std::optional<int32_t> result = callOnGuiThread([&]() -> std::optional<int32_t> {
                if (!gate.tryEnter())
                    return std::nullopt;
                return sendHoldingTheGate<Link, Run>(params);
            });
            if (result)
                return *result;
        }
    }
    // A send running on this very thread (the GUI thread's nested loop)
    // cannot be waited for: the new one is refused.
    const bool entered = widgets ? gate.tryEnter() : gate.enter();
    if (!entered)
        return refuseSend(params, exportName);
    return sendHoldingTheGate<Link, Run>(params);
}

int32_t sendOneDocument(core::SlotKind kind, const QString& file, int32_t slot, const SendAllParams& rest)
{
    SendAllParams params = rest;
    params.Bricks = BrickSlots{};
    core::putInSlot(params.Bricks, kind, file, slot);
    if (kind != core::SlotKind::Shot) {
        params.StreamLimit = kSmallStreamLimit;
        params.SendSubfiles = false;
    }
    params.OnError = SendErrorProc;
    return SendAll(params);
}

} // namespace

int32_t SendAll(const SendAllParams& Params)
{
    return sendThroughTheGate<core::WirelinkSendLink, core::SendAllRun>(Params, QStringLiteral("SendAll"));
}

int32_t MLSendAll(const MLSendAllParams& Params)
{
    return sendThroughTheGate<core::WirelinkMultiRowLink, core::MultiRowSendRun>(Params, QStringLiteral("MLSendAll"));
}

int32_t SendShotAll(const QString& File, int32_t Slot, const SendAllParams& Rest)
{
    return sendOneDocument(core::SlotKind::Shot, File, Slot, Rest);
}

int32_t SendPictureAll(const QString& File, int32_t Slot, const SendAllParams& Rest)
{
    return sendOneDocument(core::SlotKind::Picture, File, Slot, Rest);
}

int32_t SendFontAll(const QString& File, int32_t Slot, const SendAllParams& Rest)
{
    return sendOneDocument(core::SlotKind::Font, File, Slot, Rest);
}

} // namespace sendwise

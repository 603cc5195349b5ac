#pragma once
// The send of a set of documents: the steps of SendAll (file check, port
// check, syntax pass, choice of the target, connection check, send pass,
// manual time entry), the send state the passes read, the transfer size the
// progress bar runs to, and what the progress window shows of each poll.
// The windows and the worker threads are behind SendAllWindows, so that the
// steps run and are tested without a display.

#include "common/errorproc.h"
#include "shared_dialogs/core/choiceitems.h"
#include "shared_dialogs/core/panelchoice.h"
#include "shared_dialogs/core/panelregistry.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

namespace sendwise::core {

inline constexpr std::int32_t kSyntaxPassDone = 32;
inline constexpr std::int32_t kSendPassDone = 33;

// The ten documents of a send; "None" marks an empty slot, "MultiRow" a
// picture slot taken by a taller picture of an upper row.
struct BrickSlots {
    QString TimePlanPath = QStringLiteral("None");
    QString ShotPath1 = QStringLiteral("None");
    QString ShotPath2 = QStringLiteral("None");
    QString ShotPath3 = QStringLiteral("None");
    QString PicturePath1 = QStringLiteral("None");
    QString PicturePath2 = QStringLiteral("None");
    QString PicturePath3 = QStringLiteral("None");
    QString FontPath1 = QStringLiteral("None");
    QString FontPath2 = QStringLiteral("None");
    QString FontPath3 = QStringLiteral("None");
};

bool isNoBrick(const QString& path);
bool isMultiRowBrick(const QString& path);

// What SendAll and MLSendAll share of their parameters: the options of the
// passes, the target and its choice, the panel registry and the error tail.
// StreamLimit and the registry's MaxPanels are taken as values: the send
// works on its own copies and never wrote the caller's variables. Of the
// error tail only Language is read.
struct SendOptions {
    QString BaseDir;
    std::int32_t StreamLimit = 0;
    QString LogFileName;
    bool WriteSendFile = false;
    QString SendFileName;
    bool ReportErrorMode = false;
    std::int32_t ErrorShowTime = 0;
    bool CheckSyntax = true;
    bool Send = true;
    bool SynchroAfter = false;
    bool TimeDateSending = false;
    bool SendTDMode = false;
    std::int32_t InterDelay = 0;
    QString Port;
    QString CommParam;
    std::int32_t Address = 0;
    std::int32_t PanelCode = 0;
    std::int32_t EndChars = 1;
    bool ShowIcons = true;
    bool PortRequest = false;
    bool DfltPortRequestMode = false;
    bool CheckConnect = false;
    PanelRegistryRef PanelRegistry;
    QString DefaultPanelName;
    std::int32_t ErrorCode = 0;
    QString ErrorText;
    std::int32_t Language = 0;
    lumiscroll::ErrorProc OnError;

    // The shared part of either parameter set, to copy it in one go.
    SendOptions& options() { return *this; }
    const SendOptions& options() const { return *this; }
};

// The parameters of SendAll: the documents and the options of the syntax
// pass beside the shared ones.
struct SendAllParams : SendOptions {
    BrickSlots Bricks;
    bool SyntaxFlag1 = false;
    std::int32_t SyntaxValue1 = 0;
    bool SyntaxFlag2 = false;
    std::int32_t SyntaxValue2 = 0;
    bool SendSubfiles = false;
};

// What the passes read: the copies of the parameters (Port and Address are
// the current ones, changed by the choice), and what the steps and the
// window share. One per process: one send at a time.
struct SendState {
    SendAllParams params;
    bool RowMode = false;
    bool SendTimeDate = false; // the TimeDateSending the send pass receives
    std::int32_t PassTotal = 0;
    std::int32_t SyntaxResult = 0;
    std::int32_t Position = 0;
    bool PassRunning = false;
    bool SyntaxPass = false;
};

SendState& sendState();

// The passes themselves, run on a worker: the status is cleared first. The
// syntax pass leaves its result in state.SyntaxResult.
void runSyntaxPass(SendState& state, const lumiscroll::ErrorProc& onError);
void runSendPass(SendState& state, const lumiscroll::ErrorProc& onError);

// The bytes of files a pass moves: the documents, and the bricks they name
// where they are sent (or compiled into the send file). A brick counts only
// where its head reader reports it present; a file that cannot be read
// counts 0.
std::int32_t transferSize(const SendAllParams& params, bool sendPass, const lumiscroll::ErrorProc& onError);

// --- what the progress window shows ---

// A current file name of more than 46 characters: its first 7, "..." and
// its last 36.
QString shortFileName(const QString& name);
// "Picture", "Font", "Shot", "Time plan"; empty for 0 and unknown kinds.
QString kindCaption(std::int32_t kind);
// Position * 100 / total, a total of 0 taken as 1, + "% Complete".
QString percentText(std::int32_t position, std::int32_t total);

struct ProgressReport {
    std::int32_t status = 0;
    std::int32_t position = 0;
    QString currentFile;
    std::int32_t kind = 0;
    std::array<QString, 4> details;
};

// One poll of the timer: either the pass goes on (what to show), or it is
// over (done), or it failed (the error to show, always in English).
struct PollOutcome {
    enum class Step { Show, Done, Failed } step = Step::Show;
    std::int32_t barPosition = 0;
    QString percent;
    QString fileName;
    QString caption;
    std::int32_t kind = 0;
};
PollOutcome interpretPoll(const ProgressReport& report, std::int32_t passTotal);

// --- the window's geometry ---

struct ProgressGeometry {
    int clientWidth = 565;
    int clientHeight = 213;
    int stripX = 0;
    int stripWidth = 562;
    int lowerWidth = 562;
};
inline constexpr int kStripHeight = 80;
inline constexpr int kBarLeft = 56;
inline constexpr int kButtonWidth = 75;
// The window at rest (with the buttons and the choice strip); without
// icons the icon column is cut away so that the bar starts 8 pixels in.
ProgressGeometry restGeometry(bool showIcons);
// Only the progress strip, without its buttons.
ProgressGeometry passGeometry(const ProgressGeometry& rest, bool showIcons);

// --- the choice of the target ---

// The progress window's choice: the shared panel choice together with the
// lists it is refilled from when the user switches between port and name.
class TargetChoice {
public:
    enum Mode { ByPort = 0, ByName = 1 };

    // ports: those that open now; none offers the factory port.
    TargetChoice(QStringList ports, std::shared_ptr<const PanelDirectory> panels, const QString& port,
                 std::int32_t address, const QString& defaultPanelName);

    void setMode(int mode);
    int mode() const { return static_cast<int>(m_choice.mode()); }
    QString firstLabel() const { return m_choice.firstLabel(); }
    QString secondLabel() const { return m_choice.secondLabel(); }
    QStringList firstItems() const { return m_choice.firstList(); }
    QStringList secondItems() const { return m_choice.secondList(); }
    int firstIndex() const { return m_choice.firstIndex(); }
    int secondIndex() const { return m_choice.secondIndex(); }
    bool secondEnabled() const { return m_choice.secondEnabled(); }

    void chooseFirst(int index) { m_choice.chooseFirst(index, *m_panels); }
    void chooseAddress(int index) { m_choice.chooseAddress(index); }
    void typePort(const QString& port)
    {
        if (mode() != ByPort || port.isEmpty())
            return;
        portItemAdding(m_ports, port);
        m_choice.typePort(port);
    }

    QString port() const { return m_choice.port(); }
    std::int32_t address() const { return m_choice.address(); }
    QStringList rowAddresses() const { return m_choice.rowAddresses(); }

private:
    QStringList m_ports;
    std::shared_ptr<const PanelDirectory> m_panels;
    PanelChoice m_choice;
};

// --- the steps ---

struct ErrorDisplay {
    std::int32_t code = 0;
    std::array<QString, 4> texts;
    bool reportErrorMode = false;
    std::int32_t errorShowTime = 0;
    std::int32_t language = 0;
};

// Wirelink as the steps see it.
class SendLink {
public:
    virtual ~SendLink() = default;
    virtual ProgressReport progress() = 0;
    virtual std::int32_t checkFiles(const SendState& state) = 0;
    virtual std::int32_t checkPort(const SendState& state) = 0;
    virtual std::int32_t transferSize(const SendState& state, bool sendPass) = 0;
};

// The windows and the connection checks as the steps see them.
class SendAllWindows {
public:
    virtual ~SendAllWindows() = default;
    virtual void showError(const ErrorDisplay& error) = 0;
    virtual void createWindow(const ProgressGeometry& rest) = 0;
    // Shows the window modally in pass mode; returns once the window has
    // closed and the pass's worker has ended.
    virtual void runPass(const QString& caption, const ProgressGeometry& layout) = 0;
    // Shows the window modally in choice mode over choice; true when it
    // ended with Send.
    virtual bool choose(TargetChoice& choice, const ProgressGeometry& rest) = 0;
    // Returns 0 when the panel answers; any failure is already shown.
    virtual std::int32_t checkConnect(const SendState& state) = 0;
    virtual void entryTimeDate(const SendState& state) = 0;
    // The choice's lists (the port probe takes time).
    virtual TargetChoice makeChoice(const SendState& state) = 0;
    virtual void destroyWindow() = 0;
};

// The real one: Wirelink's exports with onError as their error procedure.
class WirelinkSendLink final : public SendLink {
public:
    explicit WirelinkSendLink(lumiscroll::ErrorProc onError) : m_onError(std::move(onError)) {}
    ProgressReport progress() override;
    std::int32_t checkFiles(const SendState& state) override;
    std::int32_t checkPort(const SendState& state) override;
    std::int32_t transferSize(const SendState& state, bool sendPass) override;

private:
    lumiscroll::ErrorProc m_onError;
};

class SendAllRun {
public:
    SendAllRun(SendState& state, SendLink& link, SendAllWindows& windows);
    std::int32_t run(const SendAllParams& params);

private:
    void sendPass();

    SendState& m_state;
    SendLink& m_link;
    SendAllWindows& m_windows;
    ProgressGeometry m_rest;
};

// The steps SendAll and MLSendAll share.

// A failed file check: the status the check left in the progress record
// (its own code when it left none) is shown and answered.
std::int32_t showFailedFileCheck(SendLink& link, SendAllWindows& windows, const SendAllParams& params,
                                 std::int32_t code);
// The port check before sending; a failure is shown and answered, else 0.
std::int32_t checkPortShown(SendLink& link, SendAllWindows& windows, const SendState& state);

// The choice of the target in the progress window, preselected as the
// parameters say; the send state's port and address become the chosen ones
// (also when the window ends without Send).
struct ChosenTarget {
    bool ok = false;
    // By name: the row addresses of the chosen panel.
    QStringList rowAddresses;
};
ChosenTarget chooseTarget(SendState& state, SendAllWindows& windows, const ProgressGeometry& rest);

// How long the connection check before the send pass waits for the panel.
std::int32_t connectTimeoutMs();

// The error display of a status with the progress record's detail texts.
ErrorDisplay errorDisplay(std::int32_t code, const ProgressReport& report, bool reportErrorMode,
                          std::int32_t errorShowTime, std::int32_t language);

// The wrappers: one document in one slot (1 to 3; any other leaves all
// three slots of the kind empty).
enum class SlotKind { Shot, Picture, Font };
void putInSlot(BrickSlots& bricks, SlotKind kind, const QString& file, std::int32_t slot);

} // namespace sendwise::core

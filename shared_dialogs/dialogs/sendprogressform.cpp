/*
 * Runs the passes of a send behind a modal window and, between passes, lets the user choose the
 * target in the same window. runPass opens the dialog, showEvent then starts a worker and a timer,
 * and poll reads the link's progress until a final status closes the dialog. m_state.PassRunning
 * governs this: it must be set before runPass, and while it is set closeEvent and done refuse to
 * end the dialog. In choose, the controls act on the TargetChoice that m_choice points to for as
 * long as the dialog runs.
 */
#include "shared_dialogs/dialogs/sendprogressform.h"

#include "sendwise/sendwise.h"
#include "shared_dialogs/dialogs/portcombobox.h"
#include "shared_dialogs/dialogs/radiogroup.h"
#include "shared_dialogs/dialogs/sendworkers.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QTimer>

namespace sendwise {
namespace {

// Milliseconds between two looks at the link's progress, so a final status is noticed up to about
// a tenth of a second late.
constexpr int kPollMs = 100;
constexpr int kIconSize = 32;
const QString kFilesAtRest = QStringLiteral("Files ...");

QLabel* staticText(const QString& objectName, QWidget* parent, const QRect& geometry)
{
    auto* label = new QLabel(parent);
    label->setObjectName(objectName);
    label->setTextFormat(Qt::PlainText);
    label->setGeometry(geometry);
    return label;
}

} // namespace

SendProgressForm::SendProgressForm(core::SendState& state, core::SendLink& link, const core::ProgressGeometry& rest,
                                   QWidget* parent)
    : QDialog(parent), m_state(state), m_link(link)
{
    setObjectName(QStringLiteral("TSDMainForm"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint);
    setModal(true);
    // One picture for each kind from 0 to 4, the range to which showKind clamps.
    for (int kind = 0; kind < 5; ++kind)
        m_icons[static_cast<std::size_t>(kind)] = QPixmap(QStringLiteral(":/sendwise/kinds/OBJ%1").arg(kind));
    build();
    // The geometry and the reset both touch widgets that build creates, so build has to come
    // first.
    applyGeometry(rest);
    resetProgress();
}

SendProgressForm::~SendProgressForm()
{
    // A worker still running here would be a pass nobody waits for.
    if (m_worker)
        waitForWorker(*m_worker);
}

// Stored for poll, which passes both values on when it reports a failed pass.
void SendProgressForm::setErrorMode(bool reportErrorMode, std::int32_t errorShowTime)
{
    m_reportErrorMode = reportErrorMode;
    m_errorShowTime = errorShowTime;
}

void SendProgressForm::build()
{
    m_progressPanel = new QFrame(this);
    m_progressPanel->setObjectName(QStringLiteral("SDProgressPanel"));
    m_progressPanel->setFrameShape(QFrame::StyledPanel);

    m_icon = staticText(QStringLiteral("SDBrickIcoImage"), m_progressPanel, {8, 8, kIconSize, kIconSize});
    m_icon->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_kindCaption = staticText(QStringLiteral("SDBrickCaptionStaticText"), m_progressPanel, {2, 44, 52, 16});
    m_kindCaption->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_fileName = staticText(QStringLiteral("SDFileNameStaticText"), m_progressPanel, {core::kBarLeft, 6, 400, 18});

    m_bar = new QProgressBar(m_progressPanel);
    m_bar->setObjectName(QStringLiteral("SDProgressBar"));
    m_bar->setGeometry(core::kBarLeft, 28, 400, 18);
    m_bar->setTextVisible(false);
    m_bar->setMinimum(0);

    m_complete = staticText(QStringLiteral("SDCompleteStaticText"), m_progressPanel, {core::kBarLeft, 52, 400, 18});

    m_send = new QPushButton(QStringLiteral("&Send"), m_progressPanel);
    m_send->setObjectName(QStringLiteral("SDSendBitBtn"));
    m_send->setGeometry(478, 10, core::kButtonWidth, 26);
    m_send->setDefault(true);
    connect(m_send, &QPushButton::clicked, this, [this] {
        // Reached by its shortcut, the button takes no focus from the list.
        m_ports->takeTypedPort();
        accept();
    });
    m_cancel = new QPushButton(QStringLiteral("&Cancel"), m_progressPanel);
    m_cancel->setObjectName(QStringLiteral("SDCancelBitBtn"));
    m_cancel->setGeometry(478, 44, core::kButtonWidth, 26);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);

    m_commPanel = new QFrame(this);
    m_commPanel->setObjectName(QStringLiteral("SDCommSetingPanel"));
    m_commPanel->setFrameShape(QFrame::StyledPanel);
    auto* select = staticText(QStringLiteral("SDSelectStaticText"), m_commPanel, {8, 8, 120, 18});
    select->setText(QStringLiteral("Select panel by"));
    m_select = new RadioGroup(QStringLiteral("SDSelectRadioGroup"), 2, m_commPanel, 2);
    // A doubled ampersand is shown as one; a single one would mark a shortcut key.
    m_select->setItemText(0, QStringLiteral("Port && Address"));
    m_select->setItemText(1, QStringLiteral("Name"));
    m_select->setGeometry(8, 26, 300, 48);
    connect(m_select, &RadioGroup::itemClicked, this, [this](int index) {
        // The choice exists only while choose runs, so outside it the controls have nothing to act
        // on.
        if (m_choice == nullptr)
            return;
        m_choice->setMode(index);
        fillChoice();
    });
    m_portLabel = staticText(QStringLiteral("SDPortStaticText"), m_commPanel, {8, 80, 250, 18});
    m_addressLabel = staticText(QStringLiteral("SDAddressStaticText"), m_commPanel, {270, 80, 236, 18});
    m_ports = new PortComboBox(m_commPanel);
    m_ports->setObjectName(QStringLiteral("SDPortComboBox"));
    connect(m_ports, &PortComboBox::portTyped, this, [this](const QString& port) {
        if (m_choice == nullptr)
            return;
        m_choice->typePort(port);
        // A typed port may change the entries and the selection, so both boxes are filled again
        // from the choice.
        fillChoice();
    });
    m_ports->setGeometry(8, 100, 250, 24);
    // activated reports only the user's picks, so the index changes made by fillChoice do not come
    // back here.
    connect(m_ports, &QComboBox::activated, this, [this](int index) {
        if (m_choice == nullptr)
            return;
        m_choice->chooseFirst(index);
        // By name, picking an entry in the first box also decides the second, so the second box is
        // moved along.
        if (m_choice->mode() == core::TargetChoice::ByName) {
            const QSignalBlocker quiet(m_addresses);
            m_addresses->setCurrentIndex(m_choice->secondIndex());
        }
    });
    m_addresses = new QComboBox(m_commPanel);
    m_addresses->setObjectName(QStringLiteral("SDAddressComboBox"));
    m_addresses->setGeometry(270, 100, 236, 24);
    connect(m_addresses, &QComboBox::activated, this, [this](int index) {
        if (m_choice != nullptr)
            m_choice->chooseAddress(index);
    });

    m_timer = new QTimer(this);
    m_timer->setObjectName(QStringLiteral("SDProgressBarTimer"));
    m_timer->setInterval(kPollMs);
    connect(m_timer, &QTimer::timeout, this, &SendProgressForm::poll);
}

void SendProgressForm::applyGeometry(const core::ProgressGeometry& g)
{
    m_progressPanel->setGeometry(g.stripX, 0, g.stripWidth, core::kStripHeight);
    // The lower panel takes what the strip leaves, so its bottom edge stays at 213 whatever the
    // strip's height.
    m_commPanel->setGeometry(0, core::kStripHeight, g.lowerWidth, 213 - core::kStripHeight);
    setFixedSize(g.clientWidth, g.clientHeight);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect desktop = screen->availableGeometry();
        // Half the client size is taken off the centre: with the centre at (960, 540), a 600 by
        // 200 client area starts at (660, 440).
        move(desktop.center() - QPoint(g.clientWidth / 2, g.clientHeight / 2));
    }
}

void SendProgressForm::runPass(const QString& caption, const core::ProgressGeometry& layout)
{
    setWindowTitle(caption);
    applyGeometry(layout);
    // Blocks in its own event loop. Showing the window starts the worker, and without PassRunning
    // set no worker would start and no poll would close it.
    exec();
    // The window may close (final status) a moment before the pass returns:
    // only an ended worker has left the syntax result.
    if (m_worker) {
        waitForWorker(*m_worker);
        // Dropping the worker lets the next pass start its own, since showEvent does nothing while
        // one is held.
        m_worker.reset();
    }
}

// Returns true for Send and false for Cancel. It needs PassRunning to be clear, or done would keep
// the dialog open.
bool SendProgressForm::choose(core::TargetChoice& choice, const core::ProgressGeometry& rest)
{
    applyGeometry(rest);
    m_choice = &choice;
    m_select->setItemIndex(choice.mode());
    fillChoice();
    const bool ok = exec() == QDialog::Accepted;
    // Cleared at once, because the choice belongs to the caller and may not outlive this call.
    m_choice = nullptr;
    return ok;
}

void SendProgressForm::fillChoice()
{
    // Clearing and filling the boxes changes their current index; blocked, those changes are not
    // signalled while the boxes are half filled.
    const QSignalBlocker quietPorts(m_ports);
    const QSignalBlocker quietAddresses(m_addresses);
    m_portLabel->setText(m_choice->firstLabel());
    m_addressLabel->setText(m_choice->secondLabel());
    m_ports->setPortEntry(m_choice->mode() == core::TargetChoice::ByPort);
    m_ports->clear();
    m_ports->addItems(m_choice->firstItems());
    m_ports->setCurrentIndex(m_choice->firstIndex());
    m_addresses->clear();
    m_addresses->addItems(m_choice->secondItems());
    m_addresses->setCurrentIndex(m_choice->secondIndex());
    m_addresses->setEnabled(m_choice->secondEnabled());
}

void SendProgressForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Shown for a choice, the window starts nothing; shown again during a pass, it must not start
    // a second worker.
    if (!m_state.PassRunning || m_worker)
        return;
    m_icon->setFixedSize(kIconSize, kIconSize);
    m_bar->setValue(m_bar->minimum());
    m_state.Position = m_bar->minimum();
    // At least 1, because a progress bar with minimum and maximum both 0 shows a busy animation: a
    // PassTotal of 0 gives the range 0 to 1.
    m_bar->setMaximum(std::max(m_state.PassTotal, 1));
    m_timer->start();
    startWorker();
}

void SendProgressForm::startWorker()
{
    if (m_state.SyntaxPass)
        m_worker = std::make_unique<TSyntaxCheckThread>(m_state);
    else
        m_worker = std::make_unique<TSendThread>(m_state);
    m_worker->start();
}

// Runs on the window's thread at each timer tick. A Show step updates the display and keeps
// polling, while Done and Failed stop the timer and end the pass.
void SendProgressForm::poll()
{
    const core::ProgressReport report = m_link.progress();
    const core::PollOutcome outcome = core::interpretPoll(report, m_state.PassTotal);
    switch (outcome.step) {
    case core::PollOutcome::Step::Show:
        m_state.Position = report.position;
        m_bar->setValue(outcome.barPosition);
        // Draws the bar now instead of waiting for the next paint event.
        m_bar->repaint();
        m_complete->setText(outcome.percent);
        m_fileName->setText(outcome.fileName);
        m_kindCaption->setText(outcome.caption);
        showKind(outcome.kind);
        return;
    case core::PollOutcome::Step::Done:
        m_timer->stop();
        // Has to be cleared before close, which closeEvent would otherwise refuse.
        m_state.PassRunning = false;
        close();
        return;
    case core::PollOutcome::Step::Failed:
        // Off first: the error box runs its own event loop, and a poll from
        // it would clear the next status before anybody saw it.
        m_timer->stop();
        // PassRunning is still set while the error is reported, so the progress window cannot be
        // closed under it.
        ErrorMessage(report.status, 0, report.details[0], report.details[1], report.details[2], report.details[3],
                     m_reportErrorMode, m_errorShowTime, 0);
        m_state.PassRunning = false;
        close();
        return;
    }
}

void SendProgressForm::showKind(std::int32_t kind)
{
    // Clamped before the cast to an index: kind 7 shows picture 4, and -1 shows picture 0.
    m_icon->setPixmap(m_icons[static_cast<std::size_t>(std::clamp(kind, 0, 4))]);
}

// Returns the strip to its resting look, both for a new window and after each run of the dialog,
// as the same window serves the next pass or choice.
void SendProgressForm::resetProgress()
{
    m_timer->stop();
    m_bar->setValue(m_bar->minimum());
    m_complete->setText(core::percentText(0, 1));
    m_fileName->setText(kFilesAtRest);
    m_kindCaption->clear();
    showKind(0);
}

void SendProgressForm::closeEvent(QCloseEvent* event)
{
    // A pass cannot be cancelled: its window stays until the final status.
    if (m_state.PassRunning) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

// Accept, reject and Escape all end here, some without a close event, so the running pass has to
// be checked here as well as in closeEvent.
void SendProgressForm::done(int result)
{
    if (m_state.PassRunning)
        return;
    resetProgress();
    QDialog::done(result);
}

} // namespace sendwise

/*
 * Shows the splice slots as check boxes and turns clicks into calls on one SplicerSession, which
 * holds the slots and does the joining. The constructor builds the widgets first, then starts the
 * session and copies each slot into its box. Later edits go to the session, and a newly chosen
 * file is read back from it for display. A send assembles the shot, takes the panel code from the
 * result and only then builds the parameters. Closing stores the slots once.
 */
#include "scheduling/splicer/mainform.h"

#include "common/suitefolder.h"
#include "sendwise/sendwise.h"
#include "shared_dialogs/core/panelregistry.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace splicer {
namespace {

constexpr std::int32_t kHelpTopic = 5500;

QPushButton* button(const QString& name, const QString& caption, QWidget* parent)
{
    auto* made = new QPushButton(caption, parent);
    // The form's tests find buttons and boxes by object name, so renaming one here breaks them.
    made->setObjectName(name);
    made->setAutoDefault(false);
    return made;
}

QFrame* bevel(QWidget* parent)
{
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

} // namespace

// CustomizeWindowHint leaves just the listed title bar parts, so there is no maximise button; this
// fits the fixed size set by the layout.
TMainForm::TMainForm(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      m_session(lumiscroll::registry::currentUser(), lumiscroll::suiteFolder())
{
    setObjectName(QStringLiteral("TMainForm"));
    setWindowTitle(QStringLiteral("Splicer ver. 1.25"));
    buildWindow();
    // Has to stand between buildWindow() and the loop: showSlot() needs the boxes to exist and the
    // slots to be loaded.
    m_session.start();
    for (int number = 1; number <= kSlotCount; ++number)
        showSlot(number);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        // The size must be settled before centring. On a free area of 1920 by 1080 from 0,0, a 400
        // by 300 window moves to 959 - 199 = 760 and 539 - 149 = 390.
        adjustSize();
        move(screen->availableGeometry().center() - rect().center());
    }
}

void TMainForm::buildWindow()
{
    auto* layout = new QVBoxLayout(this);
    auto* slotGrid = new QGridLayout;
    // Grid rows run ahead of slot numbers because each bevel takes a row: slot 3 is in row 2, the
    // line in row 3, slot 4 in row 4, slot 7 in row 8 and slot 10 in row 11.
    int row = 0;
    for (int number = 1; number <= kSlotCount; ++number) {
        // Slots 1 to 3, 4 to 6 and 7 to 10 stand in groups.
        if (number == 4 || number == 7)
            slotGrid->addWidget(bevel(this), row++, 0, 1, 2);
        auto* box = new QCheckBox(this);
        box->setObjectName(QStringLiteral("Splicer%1FileCheckBox").arg(number));
        box->setMinimumWidth(320);
        // Slots count from 1, the array from 0.
        m_boxes[static_cast<std::size_t>(number - 1)] = box;
        QPushButton* change = button(QStringLiteral("SplicerChange%1BitBtn").arg(number), QStringLiteral("Zmenit"), this);
        slotGrid->addWidget(box, row, 0);
        slotGrid->addWidget(change, row, 1);
        ++row;
        // The number is captured by value, since the loop variable is gone when the signal comes.
        // toggled also fires on setChecked() from code, not just on a user's click.
        connect(box, &QCheckBox::toggled, this, [this, number](bool on) { m_session.setTicked(number, on); });
        connect(change, &QPushButton::clicked, this, [this, number] { onChange(number); });
    }
    layout->addLayout(slotGrid);
    layout->addWidget(bevel(this));

    auto* commands = new QHBoxLayout;
    QPushButton* send = button(QStringLiteral("SplicerSendBitBtn"), QStringLiteral("Odoslat"), this);
    QFont large = send->font();
    large.setBold(true);
    large.setPointSizeF(large.pointSizeF() * 1.5);
    send->setFont(large);
    QPushButton* communication =
        button(QStringLiteral("SplicerCommBitBtn"), QStringLiteral("Nast. komunikacie"), this);
    QPushButton* closeButton = button(QStringLiteral("SplicerCloseBitBtn"), QStringLiteral("Koniec"), this);
    commands->addWidget(send);
    commands->addStretch();
    commands->addWidget(communication, 0, Qt::AlignBottom);
    commands->addWidget(closeButton, 0, Qt::AlignBottom);
    layout->addLayout(commands);
    // The window keeps to the layout's size hint: the user cannot resize it, but it can grow when
    // a caption needs more room.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(send, &QPushButton::clicked, this, &TMainForm::onSend);
    connect(communication, &QPushButton::clicked, this, &TMainForm::onCommunication);
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
}

void TMainForm::showSlot(int number)
{
    QCheckBox* box = m_boxes[static_cast<std::size_t>(number - 1)];
    const SpliceSlot& s = m_session.slot(number);
    box->setText(slotCaption(s.path));
    // Without the blocker, setChecked() would emit toggled and write the value just read from the
    // session back into it.
    const QSignalBlocker quiet(box);
    box->setChecked(s.ticked);
}

void TMainForm::onChange(int number)
{
    const QString path = m_session.slot(number).path;
    QFileDialog dialog(this);
    dialog.setObjectName(QStringLiteral("OpenShotDialog"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setNameFilter(QStringLiteral("Shot file (*.sht)"));
    dialog.setDefaultSuffix(QStringLiteral("sht"));
    // An empty slot has no folder to start from, so the dialog keeps its own starting place.
    if (path != kNoFile) {
        dialog.setDirectory(QFileInfo(path).absolutePath());
        dialog.selectFile(path);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    // Only the path changes, the tick stays. showSlot() then reads the slot back, so the caption
    // shows what the session really holds.
    m_session.choose(number, dialog.selectedFiles().front());
    showSlot(number);
}

void TMainForm::onSend()
{
    const AssemblyOutcome assembled = m_session.assemble();
    // Any failure ends here, so an assembled shot left from an earlier send is not sent in place
    // of the one asked for.
    if (assembled.status != AssemblyOutcome::Status::Written) {
        sendwise::showErrorText(assemblyMessage(assembled));
        return;
    }
    // Reads the code from the file just written, and must precede sendParams(), which copies the
    // session's panel code into the parameters.
    m_session.takeAssembledPanelCode(sendwise::showErrorText);
    sendwise::SendAllParams params = m_session.sendParams();
    params.OnError = sendwise::showErrorText;
    // Errors of the check and the send are shown by the send itself.
    sendwise::SendAll(params);
}

void TMainForm::onCommunication()
{
    const sendwise::core::PanelRegistryRef panels = sendwise::core::standardPanelRegistryRef();
    std::int32_t errorCode = 0;
    QString errorText;
    sendwise::withWaitCursor([&] {
        sendwise::SetCommunicateOption(sendwise::Root::CurrentUser, m_session.communicateKey(),
                                       lumiscroll::withTrailingSlash(lumiscroll::suiteFolder()) +
                                           QStringLiteral("Commun"),
                                       m_session.panelCode(), 0, panels.RegRoot, panels.PanelRegistryKey,
                                       panels.PanelKeyPrefix, panels.PanelValuePrefix, m_session.proposedLogFile(),
                                       errorCode, errorText, nullptr, kSplicerLanguage, sendwise::showErrorText);
        // Runs after the dialog call has returned, so that the session can take up what was set
        // there.
        m_session.followCommunicationDialog();
    });
}

void TMainForm::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F1) {
        sendwise::showHelpTopic(kHelpTopic, kSplicerLanguage, this);
        return;
    }
    QWidget::keyPressEvent(event);
}

void TMainForm::closeEvent(QCloseEvent* event)
{
    // Qt can deliver more than one close event to the same window; the flag keeps the settings
    // from being stored, and a failure from being reported, twice. A failed save does not hold the
    // window open.
    if (!m_closed) {
        m_closed = true;
        if (!m_session.close())
            sendwise::showErrorText(QStringLiteral("Nastavenia sa nepodarilo ulozit."));
    }
    event->accept();
}

} // namespace splicer

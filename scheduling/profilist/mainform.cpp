/*
 * Builds Profilist's window and ties its controls to m_model, which holds the state and does the
 * storing. A user's action goes through a handler to the model, and refresh then writes the
 * model's state back into the controls. While it does so m_refreshing is set, so that the signals
 * it causes are not taken for edits. The controls have to exist before the first refresh, and the
 * model has to be started before its state is shown. The model reports a failed store as a plain
 * bool, which reportNotStored turns into a warning.
 */
#include "scheduling/profilist/mainform.h"

#include "scheduling/profilist/core/profilistcaptions.h"

#include "common/suitefolder.h"
#include "sendwise/sendwise.h"
#include "shared_dialogs/core/brickslots.h"
#include "shared_dialogs/core/panelregistry.h"
#include "shared_dialogs/dialogs/dialogparts.h"
#include "shared_dialogs/dialogs/radiogroup.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QShortcut>
#include <QSpinBox>
#include <QTabBar>
#include <QVBoxLayout>

namespace profilist {
namespace {

constexpr std::int32_t kHelpTopic = 4100;
constexpr std::int32_t kAboutIcon = 6;
const QString kCurrentPanelName = QStringLiteral("All panels");

using sendwise::namedButton;
using sendwise::namedLabel;

// The range is set before any handler is connected, because it can move the value and so emit
// valueChanged.
QSpinBox* spinEdit(const char* name, int minimum, int maximum, QWidget* parent)
{
    auto* spin = new QSpinBox(parent);
    spin->setObjectName(QString::fromLatin1(name));
    spin->setRange(minimum, maximum);
    return spin;
}

// Check boxes and push buttons both take the first branch. A control of any other kind is left as
// it is, without a message.
void setCaption(QObject* control, const QString& text)
{
    if (auto* buttonControl = qobject_cast<QAbstractButton*>(control))
        buttonControl->setText(text);
    else if (auto* labelControl = qobject_cast<QLabel*>(control))
        labelControl->setText(text);
    else if (auto* group = qobject_cast<QGroupBox*>(control))
        group->setTitle(text);
}

// The program's folder as the dialogs want it: where the suite keeps its
// files, ending in "/".
QString programFolder()
{
    // The slash at the end is needed because onCommunication appends file names directly, as in
    // folder + "Commun".
    return lumiscroll::withTrailingSlash(lumiscroll::suiteFolder());
}

} // namespace

// The window has no maximize button, as its layout fixes its size. The order of the steps counts:
// controls first, then the model's start, then the captions, which need the language just read,
// and last the state. Focus changes are followed only from then on.
TMainForm::TMainForm(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      m_model(lumiscroll::registry::currentUser())
{
    setObjectName(QStringLiteral("TMainForm"));
    buildWindow();
    m_model.start();
    // Setting the item may report a click on the group; with the flag set, onLanguage ignores it.
    m_refreshing = true;
    m_languageGroup->setItemIndex(m_model.language());
    m_refreshing = false;
    applyCaptions();
    refresh();
    connect(qApp, &QApplication::focusChanged, this, &TMainForm::onFocusChanged);
    // A plain QWidget does not close on Escape as a QDialog does. Going through close also takes
    // this path through closeEvent, where the model stores its settings.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
}

TMainForm::~TMainForm()
{
    // The children go before this object does, and their focus with them.
    disconnect(qApp, nullptr, this, nullptr);
}

void TMainForm::buildWindow()
{
    auto* layout = new QVBoxLayout(this);
    m_tabs = new QTabBar(this);
    m_tabs->setObjectName(QStringLiteral("MainTabControl"));
    m_tabs->setExpanding(false);
    // The tabs start without text; applyCaptions fills them in for the current language.
    for (int tab = 0; tab < kTabCount; ++tab)
        m_tabs->addTab(QString());
    layout->addWidget(m_tabs);
    layout->addWidget(buildTabPage());
    layout->addWidget(buildBottomRow());
    // The window always has the size its content asks for, so it follows longer or shorter
    // captions and cannot be resized by hand.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // Connected last: adding the first tab already makes it current, and the handler would reach
    // the model before its start.
    connect(m_tabs, &QTabBar::currentChanged, this, &TMainForm::onTabChanged);
}

// Creates the controls without captions and gives them the object names by which applyCaptions
// finds them. The handlers are connected at the end, once the controls they and refresh use all
// exist.
QWidget* TMainForm::buildTabPage()
{
    auto* page = new QFrame(this);
    page->setObjectName(QStringLiteral("TabPage"));
    page->setFrameShape(QFrame::StyledPanel);
    auto* grid = new QGridLayout(page);

    m_list = new QListWidget(page);
    m_list->setObjectName(QStringLiteral("BatchProfilListBox"));
    m_list->setMinimumSize(220, 200);
    grid->addWidget(namedLabel(u"BatchProfilListLabel", m_list, page), 0, 0, 1, 2);
    grid->addWidget(m_list, 1, 0, 1, 2);
    QPushButton* up = namedButton(u"ProfilMoveUpBitBtn", page);
    QPushButton* down = namedButton(u"ProfilMovDownBitBtn", page);
    grid->addWidget(up, 2, 0);
    grid->addWidget(down, 2, 1);

    auto* properties = new QGroupBox(page);
    properties->setObjectName(QStringLiteral("PropertiesGroupBox"));
    auto* form = new QGridLayout(properties);
    m_name = new QLineEdit(properties);
    m_name->setObjectName(QStringLiteral("ProfilNameEdit"));
    m_name->setMinimumWidth(200);
    form->addWidget(namedLabel(u"ProfilNameLabel", m_name, properties), 0, 0, 1, 2);
    form->addWidget(m_name, 1, 0, 1, 2);
    // The index of a box is cast to ProfilistModel::Switch below, and refresh fills the boxes by
    // the same index. These names, the enumeration and refresh must therefore keep one order.
    const char* switchNames[] = {"CheckFileCheckBox", "SendFileCheckBox", "SendSubfileCheckBox"};
    for (std::size_t i = 0; i < m_switches.size(); ++i) {
        m_switches[i] = new QCheckBox(properties);
        m_switches[i]->setObjectName(QString::fromLatin1(switchNames[i]));
        form->addWidget(m_switches[i], static_cast<int>(i) + 2, 0, 1, 2);
        // setChecked does not emit clicked, so refresh cannot trigger this and no test of
        // m_refreshing is needed, unlike for the three fields below.
        connect(m_switches[i], &QCheckBox::clicked, this, [this, i](bool on) {
            m_model.editSwitch(static_cast<ProfilistModel::Switch>(i), on, true);
            refresh();
        });
    }
    m_interDelay = spinEdit("InterDelaySpinEdit", kMinInterDelay, kMaxInterDelay, properties);
    m_endChars = spinEdit("EndCharsSpinEdit", kMinEndChars, kMaxEndChars, properties);
    form->addWidget(namedLabel(u"InterDelayLabel", m_interDelay, properties), 5, 0);
    form->addWidget(m_interDelay, 5, 1);
    form->addWidget(namedLabel(u"EndCharsLabel", m_endChars, properties), 6, 0);
    form->addWidget(m_endChars, 6, 1);
    form->setRowStretch(7, 1);
    grid->addWidget(properties, 0, 2, 3, 1);

    auto* commands = new QVBoxLayout;
    m_add = namedButton(u"AddProfilBitBtn", page);
    m_modify = namedButton(u"ModifyProfilBitBtn", page);
    m_erase = namedButton(u"EraseProfilBitBtn", page);
    QPushButton* test = namedButton(u"TestBitBtn", page);
    QPushButton* communication = namedButton(u"ComSetBitBtn", page);
    for (QPushButton* command : {m_add, m_modify, m_erase, test, communication})
        commands->addWidget(command);
    commands->addStretch();
    grid->addLayout(commands, 0, 3, 3, 1);

    // Also emitted when refresh clears the list or sets the row; onEntryChosen leaves those out by
    // m_refreshing.
    connect(m_list, &QListWidget::currentRowChanged, this, &TMainForm::onEntryChosen);
    // A click on the entry already chosen loads its profile again too.
    connect(m_list, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { onEntryChosen(m_list->row(item)); });
    // textChanged comes for setText as well as for typing. Without the test, showing a profile
    // would count as an edit and enable the commands.
    connect(m_name, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (!m_refreshing) {
            m_model.editName(text, true);
            refresh();
        }
    });
    connect(m_interDelay, &QSpinBox::valueChanged, this, [this](int value) {
        if (!m_refreshing) {
            m_model.editInterDelay(value, true);
            refresh();
        }
    });
    connect(m_endChars, &QSpinBox::valueChanged, this, [this](int value) {
        if (!m_refreshing) {
            m_model.editEndChars(value, true);
            refresh();
        }
    });
    connect(up, &QPushButton::clicked, this, &TMainForm::onMoveUp);
    connect(down, &QPushButton::clicked, this, &TMainForm::onMoveDown);
    connect(m_add, &QPushButton::clicked, this, &TMainForm::onAdd);
    connect(m_modify, &QPushButton::clicked, this, &TMainForm::onModify);
    connect(m_erase, &QPushButton::clicked, this, &TMainForm::onErase);
    connect(test, &QPushButton::clicked, this, &TMainForm::onSaveAndTest);
    connect(communication, &QPushButton::clicked, this, &TMainForm::onCommunication);
    return page;
}

QWidget* TMainForm::buildBottomRow()
{
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    m_languageGroup = new sendwise::RadioGroup(QStringLiteral("LangRadioGroup"), 2, row, 2);
    layout->addWidget(m_languageGroup);
    layout->addStretch();
    QPushButton* registryButton = namedButton(u"PanelRegistryBitBtn", row);
    QPushButton* help = namedButton(u"HelpBitBtn", row);
    QPushButton* about = namedButton(u"AboutBitBtn", row);
    QPushButton* closeButton = namedButton(u"CloseBitBtn", row);
    for (QPushButton* command : {registryButton, help, about, closeButton})
        layout->addWidget(command, 0, Qt::AlignBottom);
    connect(m_languageGroup, &sendwise::RadioGroup::itemClicked, this, &TMainForm::onLanguage);
    connect(registryButton, &QPushButton::clicked, this, &TMainForm::onPanelRegistry);
    // The language is asked for at the click, so the help follows a change made since the window
    // was built.
    connect(help, &QPushButton::clicked, this,
            [this] { sendwise::showHelpTopic(kHelpTopic, m_model.language(), this); });
    connect(about, &QPushButton::clicked, this, &TMainForm::onAbout);
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
    return row;
}

// Runs at the start and after each change of language.
void TMainForm::applyCaptions()
{
    const int language = m_model.language();
    for (const sendwise::core::Caption& caption : profilistCaptions()) {
        // Captions are matched by object name, and one without a control is passed over. A control
        // renamed only in the building code would thus stay without text and without a message.
        if (QObject* control = findChild<QObject*>(QString::fromUtf16(caption.objectName)))
            setCaption(control, caption.text(language));
    }
    for (int tab = 0; tab < kTabCount; ++tab)
        m_tabs->setTabText(tab, tabCaption(profilistTab(tab), language));
    m_languageGroup->setTitle(languageGroupTitle(language));
    for (int item = 0; item < 2; ++item)
        m_languageGroup->setItemText(item, languageItem(item, language));
    // The window takes the size of the new texts at once.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    // The requests handled just before let the inner layouts take in the new texts, so the outer
    // one now computes its size from current values.
    layout()->activate();
}

// Shows the whole state of the model and may be called after any action, since values that did not
// change cause no harm. Signals from the controls are ignored until the flag is cleared at the
// end, so no return may be added in between.
void TMainForm::refresh()
{
    m_refreshing = true;
    setWindowTitle(m_model.caption());
    m_tabs->setCurrentIndex(m_model.tab());
    // The list is rebuilt only when a name or the number of names differs. This code also runs
    // from the list's own signals, and a rebuild would then delete the very item that was clicked.
    // The counts are compared first, which keeps the row index within the model's names.
    if (m_list->count() != m_model.names().size() || [&] {
            for (int row = 0; row < m_list->count(); ++row) {
                if (m_list->item(row)->text() != m_model.names()[row])
                    return true;
            }
            return false;
        }()) {
        m_list->clear();
        m_list->addItems(m_model.names());
    }
    m_list->setCurrentRow(m_model.selected());
    const BatchProfile& controls = m_model.controls();
    // setText puts the cursor at the end. As refresh follows each typed letter, setting an equal
    // text would throw the cursor out of the middle of a name.
    if (m_name->text() != controls.NameOfProfile)
        m_name->setText(controls.NameOfProfile);
    m_switches[0]->setChecked(controls.CheckSyntax);
    m_switches[1]->setChecked(controls.Send);
    m_switches[2]->setChecked(controls.SendSubfiles);
    m_interDelay->setValue(controls.InterDelay);
    m_endChars->setValue(controls.EndChars);
    m_add->setEnabled(m_model.addEnabled());
    m_modify->setEnabled(m_model.modifyEnabled());
    m_erase->setEnabled(m_model.eraseEnabled());
    m_refreshing = false;
}

// Returns only when the user has closed the box; events are still handled meanwhile.
void TMainForm::showMessage(QMessageBox::Icon icon, const QString& text)
{
    QMessageBox box(icon, kProgramCaption, text, QMessageBox::Ok, this);
    box.setObjectName(QStringLiteral("ProfilistMessageBox"));
    box.exec();
}

// Takes the result of a storing call directly and does nothing when it succeeded.
void TMainForm::reportNotStored(bool stored)
{
    if (!stored)
        showMessage(QMessageBox::Warning, notStoredMessage(m_model.language()));
}

void TMainForm::onFocusChanged(QWidget* old, QWidget* now)
{
    // Only a move between the window's own controls: coming back from a
    // dialog keeps the test caption.
    if (old == nullptr || now == nullptr || !isAncestorOf(old) || !isAncestorOf(now))
        return;
    // Only the title depends on this, so a full refresh is not needed.
    m_model.focusEntered();
    setWindowTitle(m_model.caption());
}

void TMainForm::onTabChanged(int tab)
{
    // Leaves out the change that refresh makes itself and a tab the model is already on.
    if (m_refreshing || tab == m_model.tab())
        return;
    // Changing the tab stores the order of the one being left. If that fails the user is told, and
    // the refresh afterwards sets the tab bar to whichever tab the model is on.
    reportNotStored(m_model.changeTab(tab));
    refresh();
}

void TMainForm::onEntryChosen(int row)
{
    if (m_refreshing)
        return;
    m_model.selectEntry(row);
    refresh();
}

// Of the refusals only the full list gets a message; with a taken name the user just sees the Add
// button go off. Neither counts as a failed store, so the warning is kept for Failed.
void TMainForm::onAdd()
{
    const ProfileList::AddResult result = m_model.add();
    refresh();
    if (result == ProfileList::AddResult::ListFull)
        showMessage(QMessageBox::Information, listFullMessage(m_model.language()));
    reportNotStored(result != ProfileList::AddResult::Failed);
}

void TMainForm::onModify()
{
    // The result is kept until after the refresh, so the window already shows the new state behind
    // a warning.
    const bool stored = m_model.modify();
    refresh();
    reportNotStored(stored);
}

void TMainForm::onErase()
{
    const bool stored = m_model.erase();
    refresh();
    reportNotStored(stored);
}

// Moves change only the model's list. The new order reaches the registry later, for example on a
// change of tab or before a test, so there is no result to report here.
void TMainForm::onMoveUp()
{
    m_model.moveUp();
    refresh();
}

void TMainForm::onMoveDown()
{
    m_model.moveDown();
    refresh();
}

void TMainForm::onSaveAndTest()
{
    // Empty when the tab has no profile, and then there is nothing to test.
    const std::optional<ProfilistModel::TestChoice> choice = m_model.prepareTest();
    if (!choice)
        return;
    refresh();
    // A failed store is reported but does not stop the test.
    reportNotStored(choice->stored);

    QFileDialog dialog(this);
    dialog.setObjectName(QStringLiteral("OpenTestFileDialog"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // The tab's filter has the form description|pattern, which is not how Qt writes its filters.
    dialog.setNameFilter(sendwise::core::qtFileFilter(choice->filter));
    dialog.setDirectory(choice->initialFolder);
    // Cancelling starts nothing, but the order stored above stays stored.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    // Besides building the command line, this remembers the file's folder for the profile and sets
    // the test caption that the next line shows.
    const TestLaunch launch = m_model.startTest(dialog.selectedFiles().front(), QDir::currentPath());
    setWindowTitle(m_model.caption());
    // Not waited for and not examined: the program reports its own troubles.
    QProcess::startDetached(launch.program, launch.arguments, launch.workingFolder);
}

void TMainForm::onCommunication()
{
    // Refers to the profile by its stored key, so settings opened after an unsaved move still
    // belong to the profile shown.
    const std::optional<CommunicateRequest> request = m_model.communicateRequest();
    if (!request)
        return;
    const sendwise::core::PanelRegistryRef panels = sendwise::core::standardPanelRegistryRef();
    // Both are filled by the call and not looked at here; the call is given showErrorText for its
    // messages.
    std::int32_t errorCode = 0;
    QString errorText;
    sendwise::withWaitCursor([&] {
        return sendwise::SetCommunicateOption(
            sendwise::Root::CurrentUser, request->communicateKey, programFolder() + QStringLiteral("Commun"),
            request->panelCode, request->nameOnlyMode, panels.RegRoot, panels.PanelRegistryKey, panels.PanelKeyPrefix,
            panels.PanelValuePrefix, programFolder() + QStringLiteral("LogFile.log"), errorCode, errorText, nullptr,
            m_model.language(), sendwise::showErrorText);
    });
}

// Needs only the code of the current tab and no profile, so it works on an empty tab too. The
// panels come from the same place that onCommunication uses.
void TMainForm::onPanelRegistry()
{
    const sendwise::core::PanelRegistryRef panels = sendwise::core::standardPanelRegistryRef();
    std::int32_t maxPanels = 100;
    std::int32_t errorCode = 0;
    QString errorText;
    sendwise::withWaitCursor([&] {
        return sendwise::EditPanelRegistry(panels.RegRoot, panels.PanelRegistryKey, panels.PanelKeyPrefix,
                                           panels.PanelValuePrefix, maxPanels, true, tabPanelCode(m_model.tabInfo()),
                                           0, kCurrentPanelName, errorCode, errorText, nullptr, m_model.language(),
                                           sendwise::showErrorText);
    });
}

void TMainForm::onAbout()
{
    sendwise::LxAboutShow(QStringLiteral("About Profilist"), QStringLiteral("Blenstad"), kProgramCaption, QString(),
                          QStringLiteral("Version 3.25 [Build 3.25]"),
                          QStringLiteral("The batch profiles of Lumiscroll."), kAboutIcon, 0);
}

void TMainForm::onLanguage(int index)
{
    if (m_refreshing)
        return;
    // Only texts depend on the language, so the captions are set anew and the profile state is not
    // refreshed. The choice is written to the registry when the model closes.
    m_model.setLanguage(index);
    applyCaptions();
}

void TMainForm::closeEvent(QCloseEvent* event)
{
    if (!m_closed) {
        // Set before the model is closed, because a warning box handles events while it is open
        // and a second close could arrive then; the settings are stored once.
        m_closed = true;
        reportNotStored(m_model.close());
    }
    // The window closes even when storing failed; the user has been told by then.
    event->accept();
}

} // namespace profilist

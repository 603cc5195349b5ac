/*
 * Builds a modal settings window of three tab pages and keeps its controls in step with one
 * CommunicateSettings object. The build functions create the controls and hand each option's
 * control to bind, which fills m_controls (option to control) and m_optionOf (focus owner to
 * option). From then on a change signal copies the control's value into m_settings through
 * takeUserValue, and a focus loss goes through eventFilter and commitControl to commit, which asks
 * m_settings to store it. In the other direction showValues writes the settings into the controls,
 * with m_showing raised so that its own changes are not taken for the user's. Controls must be
 * built and bound before captions or values are applied.
 */
#include "shared_dialogs/dialogs/communicateform.h"

#include "shared_dialogs/core/dialogcaptions.h"
#include "shared_dialogs/dialogs/dialogparts.h"
#include "shared_dialogs/dialogs/portcombobox.h"
#include "shared_dialogs/dialogs/radiogroup.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace sendwise {
namespace {

using O = core::CommunicateOption;
using G = core::CommunicateGroup;
using core::ControlKind;

// Labels that are enabled with the control they name.
const std::pair<const char16_t*, O> kLabels[] = {
    {u"DefaultPortStaticText", O::DefaultPort},
    {u"DefaultAddressStaticText", O::DefaultAddress},
    {u"DefaultPanelNameStaticText", O::DefaultPanelName},
    {u"ErrorShowTimeStaticText", O::ErrorShowTime},
    {u"LogFileNameStaticText", O::LogFileName},
};

QString name(const char16_t* text)
{
    return QString::fromUtf16(text);
}

// The object name comes from the option table, and applyCaptions later finds controls by object
// name, so a control created without it keeps no caption.
QString controlName(O option)
{
    return name(core::optionSpec(option).controlName);
}

QComboBox* dropDownList(O option, QWidget* parent)
{
    auto* combo = new QComboBox(parent);
    combo->setObjectName(controlName(option));
    combo->setEditable(false);
    return combo;
}

QCheckBox* checkBox(O option, QWidget* parent)
{
    auto* box = new QCheckBox(parent);
    box->setObjectName(controlName(option));
    return box;
}

// Picks the setter by the control's real type. An object that is none of the three is left as it
// is, without notice.
void setCaption(QObject* control, const QString& text)
{
    if (auto* l = qobject_cast<QLabel*>(control))
        l->setText(text);
    else if (auto* b = qobject_cast<QAbstractButton*>(control))
        b->setText(text);
    else if (auto* g = qobject_cast<QGroupBox*>(control))
        g->setTitle(text);
}

} // namespace

// The order of calls matters: applyCaptions and showValues look controls up that build has
// created, and showValues displays what load has read. The object name is set first because
// applyCaptions uses it to find the window title.
CommunicateForm::CommunicateForm(core::CommunicateSettings settings, int language, QWidget* parent)
    : QDialog(parent), m_settings(std::move(settings)), m_language(language)
{
    setObjectName(QStringLiteral("TSetCommunicateForm"));
    setModal(true);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    build();
    applyCaptions();
    // A failed load does not stop the window. The message is only queued here and appears once an
    // event loop runs, while showValues goes on with the values m_settings holds.
    report(m_settings.load());
    showValues();
}

void CommunicateForm::build()
{
    m_pages = new QTabWidget(this);
    m_pages->setObjectName(QStringLiteral("MainPageControl"));
    // The order of the tabs is a contract: showTabs addresses pages by index, so General is 0,
    // Details 1 and Diagnostic 2. The titles stay empty until applyCaptions sets them. addTab also
    // makes the page a descendant of the form, which findChild relies on.
    m_pages->addTab(buildGeneralPage(), QString());
    m_pages->addTab(buildDetailsPage(), QString());
    m_pages->addTab(buildDiagnosticPage(), QString());

    QPushButton* close = namedButton(u"CloseBitBtn", this);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pages);
    layout->addLayout(buttons);
    // The window follows the size its contents ask for and cannot be resized by hand.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

QWidget* CommunicateForm::buildGeneralPage()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("GeneralTabSheet"));

    auto* port = new PortComboBox(page);
    port->setObjectName(controlName(O::DefaultPort));
    port->setLanguage(m_language);
    // A typed port may change the settings' list as well as the chosen entry, so the whole form is
    // refreshed from m_settings instead of only this combo box.
    connect(port, &PortComboBox::portTyped, this, [this](const QString& typed) {
        m_settings.takeTypedPort(O::DefaultPort, typed);
        showValues();
    });
    QComboBox* address = dropDownList(O::DefaultAddress, page);
    auto* lists = new QFormLayout;
    lists->addRow(namedLabel(u"DefaultPortStaticText", port, page), port);
    lists->addRow(namedLabel(u"DefaultAddressStaticText", address, page), address);

    auto* options = new QGroupBox(page);
    options->setObjectName(QStringLiteral("GeneralSendOptionsGroupBox"));
    auto* optionsLayout = new QVBoxLayout(options);
    // The box is bound inside the loop, since nothing else keeps a pointer to it. An option added
    // here needs an entry in the option table, which supplies its object name.
    for (const O option :
         {O::ShowIcons, O::PortRequest, O::TimeDateSending, O::AutoSynchro, O::ReportErrorMode, O::CheckConnect}) {
        QCheckBox* box = checkBox(option, options);
        optionsLayout->addWidget(box);
        bind(option, box);
    }

    auto* requestMode = new RadioGroup(controlName(O::DfltPortRequestMode), 2, page);
    QComboBox* panelName = dropDownList(O::DefaultPanelName, page);
    auto* showTime = new QSpinBox(page);
    showTime->setObjectName(controlName(O::ErrorShowTime));
    auto* lower = new QFormLayout;
    lower->addRow(namedLabel(u"DefaultPanelNameStaticText", panelName, page), panelName);
    lower->addRow(namedLabel(u"ErrorShowTimeStaticText", showTime, page), showTime);

    QPushButton* defaults = namedButton(u"GeneralDefaultButton", page);
    connect(defaults, &QPushButton::clicked, this, [this] { setDefault(G::General); });

    auto* layout = new QVBoxLayout(page);
    layout->addLayout(lists);
    layout->addWidget(options);
    layout->addWidget(requestMode);
    layout->addLayout(lower);
    layout->addWidget(defaults, 0, Qt::AlignRight);

    // Each control created outside the loop needs its own bind call, because showValues fetches
    // the control of each listed option with at(), which throws for a missing one.
    bind(O::DefaultPort, port);
    bind(O::DefaultAddress, address);
    bind(O::DfltPortRequestMode, requestMode);
    bind(O::DefaultPanelName, panelName);
    bind(O::ErrorShowTime, showTime);
    return page;
}

QWidget* CommunicateForm::buildDetailsPage()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("DetailsTabSheet"));

    auto* afterGroups = new QHBoxLayout;
    // The two group names are used again in showEnabledStates, which looks the boxes up by them.
    // Renaming one here alone would leave that lookup with a null pointer.
    const std::pair<const char16_t*, std::array<O, 4>> groups[] = {
        {u"TimeDateAfterGroupBox", {O::TDafterPicture, O::TDafterFont, O::TDafterShot, O::TDafterTimePlan}},
        {u"SynchroAfterGroupBox",
         {O::SynchroAfterPicture, O::SynchroAfterFont, O::SynchroAfterShot, O::SynchroAfterTimePlan}},
    };
    for (const auto& [groupName, members] : groups) {
        auto* group = new QGroupBox(page);
        group->setObjectName(name(groupName));
        auto* groupLayout = new QVBoxLayout(group);
        for (const O option : members) {
            QCheckBox* box = checkBox(option, group);
            groupLayout->addWidget(box);
            bind(option, box);
        }
        afterGroups->addWidget(group);
    }

    auto* timeMode = new RadioGroup(controlName(O::SendTDMode), 2, page);
    QPushButton* defaults = namedButton(u"DetailsDefaultButton", page);
    connect(defaults, &QPushButton::clicked, this, [this] { setDefault(G::Details); });

    auto* layout = new QVBoxLayout(page);
    layout->addLayout(afterGroups);
    layout->addWidget(timeMode);
    layout->addStretch();
    layout->addWidget(defaults, 0, Qt::AlignRight);
    bind(O::SendTDMode, timeMode);
    return page;
}

QWidget* CommunicateForm::buildDiagnosticPage()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("DiagnosticTabSheet"));

    QCheckBox* createLog = checkBox(O::CreateLogFile, page);
    auto* logName = new QLineEdit(page);
    logName->setObjectName(controlName(O::LogFileName));
    // Kept for its caption; choosing a file here has no action.
    QPushButton* browse = namedButton(u"LogFileBrowseButton", page);
    browse->setVisible(false);
    QPushButton* defaults = namedButton(u"DiagnosticDefaultButton", page);
    connect(defaults, &QPushButton::clicked, this, [this] { setDefault(G::Diagnostic); });

    auto* layout = new QVBoxLayout(page);
    layout->addWidget(createLog);
    layout->addWidget(namedLabel(u"LogFileNameStaticText", logName, page));
    layout->addWidget(logName);
    layout->addWidget(browse);
    layout->addStretch();
    layout->addWidget(defaults, 0, Qt::AlignRight);
    bind(O::CreateLogFile, createLog);
    bind(O::LogFileName, logName);
    return page;
}

// Registers the control for both directions: m_controls serves showValues and takeUserValue,
// m_optionOf leads from a widget that loses the focus back to its option. The control's type
// selects the signal that reports a change. Those signals only update m_settings; storing waits
// for the focus to leave.
void CommunicateForm::bind(core::CommunicateOption option, QWidget* control)
{
    m_controls[option] = control;
    QList<QWidget*> focusOwners{control};
    if (auto* box = qobject_cast<QCheckBox*>(control)) {
        connect(box, &QCheckBox::toggled, this, [this, option] { takeUserValue(option); });
    } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
        connect(combo, &QComboBox::currentIndexChanged, this, [this, option] { takeUserValue(option); });
    } else if (auto* group = qobject_cast<RadioGroup*>(control)) {
        connect(group, &RadioGroup::itemClicked, this, [this, option] { takeUserValue(option); });
        // The focus sits on the single radio buttons and not on the group around them, so the
        // buttons are watched instead. With two items, both map to the same option, and moving
        // from one to the other also commits it.
        focusOwners.clear();
        for (QRadioButton* item : group->buttons())
            focusOwners.append(item);
    } else if (auto* spin = qobject_cast<QSpinBox*>(control)) {
        connect(spin, &QSpinBox::valueChanged, this, [this, option] { takeUserValue(option); });
    } else if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        connect(edit, &QLineEdit::textChanged, this, [this, option] { takeUserValue(option); });
    }
    for (QWidget* owner : focusOwners) {
        m_optionOf[owner] = option;
        owner->installEventFilter(this);
    }
}

void CommunicateForm::applyCaptions()
{
    setWindowTitle(core::captionOf(core::communicateCaptions(), objectName(), m_language));
    // The caption table drives the loop, so an entry without a matching control is simply passed
    // over.
    for (const core::Caption& caption : core::communicateCaptions()) {
        const QString objectName = name(caption.objectName);
        const QString text = caption.text(m_language);
        // A page is a plain QWidget that has no text of its own; its caption belongs on the tab.
        // For a widget that is not a page indexOf gives -1, and the name is handled by setCaption
        // below.
        if (auto* page = findChild<QWidget*>(objectName); page != nullptr && m_pages->indexOf(page) >= 0)
            m_pages->setTabText(m_pages->indexOf(page), text);
        else if (QObject* control = findChild<QObject*>(objectName))
            setCaption(control, text);
    }
    // Radio items have no object names in the caption table's sense and are set by index, 0 and 1.
    // The cast relies on both options having been bound to a RadioGroup with two items.
    for (const O option : {O::DfltPortRequestMode, O::SendTDMode}) {
        auto* group = static_cast<RadioGroup*>(m_controls.at(option));
        for (int item = 0; item < 2; ++item) {
            group->setItemText(item, option == O::DfltPortRequestMode ? core::requestModeItem(item, m_language)
                                                                      : core::timeModeItem(item, m_language));
        }
    }
}

// Copies the control's present value into m_settings without asking for it to be stored. A check
// box becomes 1 or 0, lists and radio groups give their index, the spin box its number, and the
// log file name goes through its own text setter.
void CommunicateForm::takeUserValue(core::CommunicateOption option)
{
    // While showValues runs, the controls change one after the other. Taking those signals would
    // write half-updated values back into the settings being shown.
    if (m_showing)
        return;
    QWidget* control = m_controls.at(option);
    if (auto* box = qobject_cast<QCheckBox*>(control))
        m_settings.setValue(option, box->isChecked() ? 1 : 0);
    else if (auto* combo = qobject_cast<QComboBox*>(control))
        m_settings.setValue(option, combo->currentIndex());
    else if (auto* group = qobject_cast<RadioGroup*>(control))
        m_settings.setValue(option, group->itemIndex());
    else if (auto* spin = qobject_cast<QSpinBox*>(control))
        m_settings.setValue(option, spin->value());
    else if (auto* edit = qobject_cast<QLineEdit*>(control))
        m_settings.setLogFileName(edit->text());
    // Options can depend on one another, so the enabled states are renewed at once and not only
    // when the focus leaves.
    showEnabledStates();
}

// The value is read again before storing, so commit does not depend on a change signal having come
// first.
void CommunicateForm::commit(core::CommunicateOption option)
{
    takeUserValue(option);
    report(m_settings.commit(option));
    // The log file name may have fallen back to the default one.
    if (option == O::LogFileName)
        showValues();
}

// The button passes only its page's group, but the form is shown afresh as a whole. This happens
// after a refused store too, so the controls match m_settings in either case.
void CommunicateForm::setDefault(core::CommunicateGroup group)
{
    report(m_settings.setDefault(group));
    showValues();
}

// Shows at most one box at a time. The warning box itself takes the focus, which can trigger
// another commit and another failure; as m_reportPending stays set until the box is closed, such
// failures are dropped and boxes do not pile up.
void CommunicateForm::report(const lumiscroll::registry::Status& status)
{
    if (status.ok() || m_reportPending)
        return;
    // Shown once the focus change that caused it is over.
    m_reportPending = true;
    const QString message = core::notSavedMessage(status.detail(), m_language);
    // The message is copied into the lambda because the status is gone by then. With the form as
    // context the call is dropped if the form is destroyed first.
    QTimer::singleShot(0, this, [this, message] {
        QMessageBox::warning(this, windowTitle(), message);
        m_reportPending = false;
    });
}

// Writes m_settings into the controls, table entry by table entry. The casts are unchecked: the
// control kind in an option's table entry must agree with the type of widget passed to bind for
// it.
void CommunicateForm::showValues()
{
    m_showing = true;
    for (const core::OptionSpec& spec : core::optionSpecs()) {
        QWidget* control = m_controls.at(spec.option);
        const int value = m_settings.value(spec.option);
        switch (spec.control) {
        case ControlKind::PortList:
        case ControlKind::AddressList:
        case ControlKind::PanelNameList: {
            auto* combo = static_cast<QComboBox*>(control);
            const QStringList& items = m_settings.items(spec.option);
            QStringList shown;
            for (int i = 0; i < combo->count(); ++i)
                shown.append(combo->itemText(i));
            // The list is refilled only if it differs, since clear() also discards the selection
            // and the text of an editable box. The index is set afterwards in both cases, because
            // refilling moves it.
            if (shown != items) {
                combo->clear();
                combo->addItems(items);
            }
            combo->setCurrentIndex(value);
            break;
        }
        case ControlKind::CheckBox: static_cast<QCheckBox*>(control)->setChecked(value != 0); break;
        case ControlKind::RadioGroup: static_cast<RadioGroup*>(control)->setItemIndex(value); break;
        case ControlKind::SpinEdit: {
            auto* spin = static_cast<QSpinBox*>(control);
            // The range has to come before the value, as setValue cuts to the range in force. A
            // new spin box has 0 to 99, so a value of 120 would end up as 99 if it were set first.
            spin->setRange(m_settings.errorShowTimeMinimum(), m_settings.errorShowTimeMaximum());
            spin->setValue(value);
            break;
        }
        case ControlKind::LineEdit: {
            auto* edit = static_cast<QLineEdit*>(control);
            // Setting an equal text would still move the cursor to the end and clear the undo
            // history while the user is editing.
            if (edit->text() != m_settings.logFileName())
                edit->setText(m_settings.logFileName());
            break;
        }
        }
    }
    m_showing = false;
    showEnabledStates();
    showTabs();
}

void CommunicateForm::showEnabledStates()
{
    // A check box inside a group box is usable only if both its option and the group are enabled,
    // since a disabled parent keeps its children disabled whatever their own state.
    for (const auto& [option, control] : m_controls)
        control->setEnabled(m_settings.enabled(option));
    for (const auto& [labelName, option] : kLabels) {
        if (auto* l = findChild<QLabel*>(name(labelName)))
            l->setEnabled(m_settings.enabled(option));
    }
    for (const QString& group : {QStringLiteral("TimeDateAfterGroupBox"), QStringLiteral("SynchroAfterGroupBox")})
        findChild<QGroupBox*>(group)->setEnabled(m_settings.afterGroupsEnabled());
}

// The selected page is set last, because hiding the current tab makes the tab widget move to
// another one.
void CommunicateForm::showTabs()
{
    const core::CommunicateTabs& tabs = m_settings.tabs();
    for (int page = 0; page < core::kCommunicatePageCount; ++page) {
        m_pages->widget(page)->setEnabled(tabs.enabled[page]);
        m_pages->setTabVisible(page, tabs.tabVisible[page]);
    }
    m_pages->setCurrentIndex(static_cast<int>(tabs.activePage));
}

// Objects that bind did not register have no entry and are ignored. If the Close button has the
// focus when the window closes, for example, nothing is stored here.
void CommunicateForm::commitControl(QObject* control)
{
    const auto found = m_optionOf.find(control);
    if (found == m_optionOf.end())
        return;
    // A typed port becomes the list's choice before the choice is stored.
    if (auto* port = qobject_cast<PortComboBox*>(control))
        port->takeTypedPort();
    commit(found->second);
}

bool CommunicateForm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut)
        commitControl(watched);
    // The event is passed on and not swallowed, so the control still does its own focus handling.
    return QDialog::eventFilter(watched, event);
}

void CommunicateForm::done(int result)
{
    // Closing by Esc or the title bar moves no focus: the control that has
    // it stores its value here.
    if (QWidget* focused = QApplication::focusWidget(); focused != nullptr && isAncestorOf(focused))
        commitControl(focused);
    // The base call hides the window and ends exec(), so it comes after the commit; settings()
    // then already holds the last value when the caller continues.
    QDialog::done(result);
}

} // namespace sendwise

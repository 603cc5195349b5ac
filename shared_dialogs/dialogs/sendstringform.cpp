/*
 * Builds the string window and the borderless connection notice, and keeps the string window's
 * widgets in step with its copy of the panel choice. The constructor creates the widgets of both
 * modes at once, and setMode decides which of them show. In choice mode each show event runs
 * fillChoice, which probes the ports, refills m_choice and copies its labels and lists into the
 * widgets. User picks flow the other way, from the combo boxes into m_choice, which the caller
 * reads through choice() after the window closes.
 */
#include "shared_dialogs/dialogs/sendstringform.h"

#include "sendwise/sendwise.h"
#include "shared_dialogs/dialogs/portcombobox.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

namespace sendwise {
namespace {

// Design client size of the window.
constexpr int kClientWidth = 702;
constexpr int kClientHeight = 90;

QFont editFont()
{
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSize(11);
    return font;
}

// Refills a list with its signals blocked, so the rebuild is not taken for a change by the user.
// An index past the end clears the selection: with three items, current 2 selects the last one and
// current 3 becomes -1.
void setItems(QComboBox* list, const QStringList& items, int current)
{
    const QSignalBlocker quiet(list);
    list->clear();
    list->addItems(items);
    list->setCurrentIndex(current < items.size() ? current : -1);
}

} // namespace

// The panel directory is kept by reference and must outlive the window. The choice is copied, so
// the caller's object stays as it was and the outcome is read from choice().
SendStringForm::SendStringForm(const QString& text, const QString& entryCaption, const QString& choiceCaption,
                               const core::PanelChoice& choice, bool byName, std::int32_t panelCode,
                               const core::PanelDirectory& panels, core::PortLister ports, QWidget* parent)
    : QDialog(parent),
      m_entryCaption(entryCaption),
      m_choiceCaption(choiceCaption),
      m_choice(choice),
      m_panelCode(panelCode),
      m_panels(panels),
      m_ports(std::move(ports))
{
    setObjectName(QStringLiteral("TSendStringForm"));
    setFixedSize(kClientWidth, kClientHeight);

    m_edit = new QLineEdit(text, this);
    m_edit->setObjectName(QStringLiteral("SSSendedStringEdit"));
    m_edit->setFont(editFont());
    // The edit spans x 8 to 580, the same strip that the radio group and the two lists fill in
    // choice mode, so the two sets must not be visible together.
    m_edit->setGeometry(8, 28, 572, 28);

    m_selectLabel = new QLabel(QStringLiteral("Select panel by"), this);
    m_selectLabel->setObjectName(QStringLiteral("SSSelectStaticText"));
    m_selectLabel->setGeometry(8, 4, 180, 18);

    m_radioGroup = new QGroupBox(this);
    m_radioGroup->setObjectName(QStringLiteral("SSSelectRadioGroup"));
    m_radioGroup->setGeometry(8, 24, 236, 58);
    // The doubled ampersand shows as one; a single one would mark a shortcut key.
    auto* byPort = new QRadioButton(QStringLiteral("Port && Address"), m_radioGroup);
    byPort->setObjectName(QStringLiteral("SSSelectRadioGroupPort"));
    auto* byNameButton = new QRadioButton(QStringLiteral("Name"), m_radioGroup);
    byNameButton->setObjectName(QStringLiteral("SSSelectRadioGroupName"));
    auto* columns = new QHBoxLayout(m_radioGroup);
    columns->addWidget(byPort);
    columns->addWidget(byNameButton);
    m_radios = new QButtonGroup(this);
    // The ids matter: fillChoice takes id 1 as the choice by name and anything else as port and
    // address.
    m_radios->addButton(byPort, 0);
    m_radios->addButton(byNameButton, 1);
    (byName ? byNameButton : byPort)->setChecked(true);

    m_portLabel = new QLabel(this);
    m_portLabel->setObjectName(QStringLiteral("SSPortStaticText"));
    m_portLabel->setGeometry(254, 4, 160, 18);
    m_portList = new PortComboBox(this);
    m_portList->setObjectName(QStringLiteral("SSPortComboBox"));
    m_portList->setGeometry(254, 28, 160, 28);
    m_addressLabel = new QLabel(this);
    m_addressLabel->setObjectName(QStringLiteral("SSAddressStaticText"));
    m_addressLabel->setGeometry(424, 4, 156, 18);
    m_addressList = new QComboBox(this);
    m_addressList->setObjectName(QStringLiteral("SSAddressComboBox"));
    m_addressList->setGeometry(424, 28, 156, 28);

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("SSOKBitBtn"));
    ok->setGeometry(596, 10, 98, 30);
    ok->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("SSCancelBitBtn"));
    cancel->setGeometry(596, 50, 98, 30);
    // Without this, Cancel would become the default button while it has the focus, and Enter would
    // then press it instead of OK.
    cancel->setAutoDefault(false);
    connect(ok, &QPushButton::clicked, this, [this] {
        // Reached by its shortcut, the button takes no focus from the list.
        m_portList->takeTypedPort();
        // Closing comes last, because the caller reads choice() as soon as exec returns.
        accept();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    // A click on the button that is already checked also arrives here, so it probes the ports
    // again and rebuilds both lists.
    connect(m_radios, &QButtonGroup::idClicked, this, [this] { fillChoice(); });
    // activated comes only from the user, not from setItems. A new first entry can change which
    // second entry belongs to it, so the address list is set again from m_choice.
    connect(m_portList, &QComboBox::activated, this, [this](int index) {
        m_choice.chooseFirst(index, m_panels);
        const QSignalBlocker quiet(m_addressList);
        m_addressList->setCurrentIndex(m_choice.secondIndex());
    });
    connect(m_addressList, &QComboBox::activated, this, [this](int index) { m_choice.chooseAddress(index); });
    // Only the port list is rebuilt after typing; the address list keeps its entries and
    // selection.
    connect(m_portList, &PortComboBox::portTyped, this, [this](const QString& port) {
        m_choice.typePort(port);
        setItems(m_portList, m_choice.firstList(), m_choice.firstIndex());
    });

    setMode(Mode::Entry);
}

// Switches captions and visible widgets but fills no lists. That is left to showEvent, so the mode
// has to be set before the window is shown; OK and Cancel serve both modes.
void SendStringForm::setMode(Mode mode)
{
    m_mode = mode;
    const bool choice = mode == Mode::Choice;
    setWindowTitle(choice ? m_choiceCaption : m_entryCaption);
    m_edit->setVisible(!choice);
    for (QWidget* w : {static_cast<QWidget*>(m_selectLabel), static_cast<QWidget*>(m_radioGroup),
                       static_cast<QWidget*>(m_portLabel), static_cast<QWidget*>(m_addressLabel),
                       static_cast<QWidget*>(m_portList), static_cast<QWidget*>(m_addressList)})
        w->setVisible(choice);
}

QString SendStringForm::text() const
{
    return m_edit->text();
}

void SendStringForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (m_mode == Mode::Choice)
        fillChoice();
}

void SendStringForm::fillChoice()
{
    // A call that arrives while the lists are being filled, for example from a radio click handled
    // during the probing, is dropped rather than started inside the first.
    if (m_filling)
        return;
    m_filling = true;
    {
        // The hourglass while the ports are probed; the default cursor
        // comes back for the choosing.
        WaitCursor hourglass;
        const auto mode = m_radios->checkedId() == 1 ? core::PanelChoice::Mode::Name
                                                     : core::PanelChoice::Mode::PortAndAddress;
        // The fill comes first, since the labels, lists, indexes and enabled state below are all
        // read back from m_choice. The port lister runs in name mode too.
        m_choice.fill(mode, m_ports(m_panelCode), m_panels);
        m_portLabel->setText(m_choice.firstLabel());
        m_addressLabel->setText(m_choice.secondLabel());
        // A port can be typed only while the first list holds ports, not panel names.
        m_portList->setPortEntry(mode == core::PanelChoice::Mode::PortAndAddress);
        setItems(m_portList, m_choice.firstList(), m_choice.firstIndex());
        setItems(m_addressList, m_choice.secondList(), m_choice.secondIndex());
        m_addressList->setEnabled(m_choice.secondEnabled());
    }
    m_filling = false;
}

// Language 1 shows the Slovak text, any other value the English one. The label covers the whole
// 304 by 53 window, which has no buttons of its own.
CheckConnectionForm::CheckConnectionForm(std::int32_t language, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("TCheckConnectionForm"));
    setFixedSize(304, 53);
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(0, 255, 255)); // aqua
    setPalette(colours);

    auto* info = new QLabel(language == 1 ? QStringLiteral("Test pripojenia ...")
                                          : QStringLiteral("Connection checking ..."),
                            this);
    info->setObjectName(QStringLiteral("InfoMessageStaticText"));
    info->setTextFormat(Qt::PlainText);
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSize(20);
    info->setFont(font);
    info->setAlignment(Qt::AlignCenter);
    info->setGeometry(0, 0, 304, 53);
}

} // namespace sendwise

/*
 * Builds the draw window and runs a two-state cycle on one button: the first click sends the
 * rolling background to the panel, and the second click or the timer draws a number, archives it
 * and sends it as the result. The constructor creates and connects the controls, then loads the
 * stored settings and background list into them. From then on the controls hold the settings and
 * are read back when these are stored, while BackgroundList holds the items and their selection,
 * which the list widget mirrors. Language changes retitle controls by object name.
 */
#include "direct_messages/drawbox/ui/mainform.h"

#include "direct_messages/drawbox/ui/stringenterform.h"
#include "sendwise/sendwise.h"
#include "shared_dialogs/dialogs/radiogroup.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>

#include <optional>

namespace directmessages::drawbox {

namespace {

constexpr int kHelpTopic = 4000;

// Object name, English text and Slovak text of each control that applyCaptions retitles. A name
// here must match the one given in buildWindow. Start, Clear and the two unit labels are absent
// because their text is set in code and is the same in both languages.
const Caption kCaptions[] = {
    {"NumberGroupBox", "&Number", "Cisla"},
    {"LotsGroupBox", "&Lots", "Losovanie"},
    {"ResultGroupBox", "&Result", "Vysledok"},
    {"NmbFromStaticText", "From:", "Od:"},
    {"NmbToStaticText", "To:", "Do:"},
    {"NmbFontStaticText", "Font:", "Pismo:"},
    {"NmbColorStaticText", "Color:", "Farba:"},
    {"ResultFontStaticText", "Font:", "Pismo:"},
    {"ResultColorStaticText", "Color:", "Farba:"},
    {"BackGroundStaticText", "Background:", "Pozadie:"},
    {"LotsAfterStaticText", "Result after", "Vysledok po"},
    {"LotsSecondsStaticText", "seconds", "sekundach"},
    {"ResultFlashCheckBox", "Flashing:", "Blikanie:"},
    {"ResultOnStaticText", "On period:", "Zapnutie:"},
    {"ResultOffStaticText", "Off period:", "Vypnutie:"},
    {"ArchivStaticText", "Archiv:", "Archiv:"},
};

ToolProfile drawboxProfile()
{
    return {.program = QString::fromUtf16(kProgramName), .helpTopic = kHelpTopic, .aboutIcon = 5, .interDelay = 400,
            .maxPanels = 255, .aboutNotice = QStringLiteral("The number draw of Lumiscroll.")};
}

// The four extra fonts come after the panel fonts, so an index means the same font in both lists.
// The row index goes into the command as the F number, so with nine panel fonts User font 2 is row
// 11 and is sent as F11. Inserting or reordering names would change what is sent and what stored
// settings mean.
QStringList resultFontNames(Language language)
{
    return panelFontNames(language) + QStringList{QStringLiteral("Grafic"), QStringLiteral("User font 1"),
                                                  QStringLiteral("User font 2"), QStringLiteral("User font 3")};
}

// The object name matters beyond styling: setEnabledByName finds these spin boxes through it.
QSpinBox* namedSpin(const char* name, int minimum, int maximum, QWidget* parent)
{
    auto* spin = new QSpinBox(parent);
    spin->setObjectName(QString::fromLatin1(name));
    spin->setRange(minimum, maximum);
    return spin;
}

QAction* namedAction(const char* name, QWidget* parent)
{
    auto* action = new QAction(parent);
    action->setObjectName(QString::fromLatin1(name));
    return action;
}

} // namespace

// The controls must exist before FormShow writes to them. The background starts with the defaults
// so that it is usable while the list is being connected, until FormShow replaces it with the
// stored items.
TMainForm::TMainForm(QWidget* parent)
    : ToolForm(drawboxProfile(), parent), m_numbers(entropySeededSource()), m_background(defaultBackgroundItems())
{
    buildWindow();
    FormShow();
}

TMainForm::~TMainForm() = default;

// Creates the controls group by group, lays them out, connects them and fills them with default
// settings. Every widget gets a parent, so Qt deletes it with the window and the raw pointers in
// the class own nothing.
void TMainForm::buildWindow()
{
    auto* number = new QGroupBox(this);
    number->setObjectName(QStringLiteral("NumberGroupBox"));
    m_from = namedSpin("NmbFromSpinEdit", 0, kMaxNumber, number);
    m_to = namedSpin("NmbToSpinEdit", 0, kMaxNumber, number);
    m_numberFont = namedList("NmbFontComboBox", number);
    m_numberColor = namedList("NmbColorBox", number);
    m_backgroundList = new QListWidget(number);
    m_backgroundList->setObjectName(QStringLiteral("NmbBackGroundListBox"));
    // With this policy Qt builds the context menu from the actions added to the list, so no menu
    // object is kept.
    m_backgroundList->setContextMenuPolicy(Qt::ActionsContextMenu);
    // Leaves room for eleven lines of text, the number of items at which adding is disabled.
    m_backgroundList->setMinimumHeight(m_backgroundList->fontMetrics().height() * 11 + 8);
    m_modifyItem = namedAction("ModifyItemPopMenuItem", m_backgroundList);
    m_addItem = namedAction("AddItemPopMenuItem", m_backgroundList);
    m_removeItem = namedAction("RemoveItemPopMenuItem", m_backgroundList);
    m_backgroundList->addActions({m_modifyItem, m_addItem, m_removeItem});
    auto* numberLayout = new QGridLayout(number);
    numberLayout->addWidget(namedLabel("NmbFromStaticText", m_from, number), 0, 0);
    numberLayout->addWidget(m_from, 0, 1);
    numberLayout->addWidget(namedLabel("NmbToStaticText", m_to, number), 1, 0);
    numberLayout->addWidget(m_to, 1, 1);
    numberLayout->addWidget(namedLabel("NmbFontStaticText", m_numberFont, number), 2, 0);
    numberLayout->addWidget(m_numberFont, 2, 1);
    numberLayout->addWidget(namedLabel("NmbColorStaticText", m_numberColor, number), 3, 0);
    numberLayout->addWidget(m_numberColor, 3, 1);
    numberLayout->addWidget(namedLabel("BackGroundStaticText", m_backgroundList, number), 4, 0, 1, 2);
    numberLayout->addWidget(m_backgroundList, 5, 0, 1, 2);

    auto* lots = new QGroupBox(this);
    lots->setObjectName(QStringLiteral("LotsGroupBox"));
    m_lotsMode = new sendwise::RadioGroup(QStringLiteral("LotsRadioGroup"), 2, lots, 2);
    m_lotsSeconds = namedSpin("LotsSpinEdit", 1, kMaxLotsSeconds, lots);
    m_start = namedButton("LotsStartBitBtn", lots);
    // The height is doubled from the size hint in the normal font, before the larger bold font is
    // applied.
    m_start->setMinimumHeight(m_start->sizeHint().height() * 2);
    QFont large = m_start->font();
    large.setPointSizeF(large.pointSizeF() * 1.5);
    large.setBold(true);
    m_start->setFont(large);
    // The interval is set when a draw starts. QTimer repeats by default, and endDraw makes it fire
    // once per draw by stopping it.
    m_timer = new QTimer(this);
    m_timer->setObjectName(QStringLiteral("LotsTimer"));
    auto* lotsLayout = new QGridLayout(lots);
    lotsLayout->addWidget(m_lotsMode, 0, 0, 1, 3);
    lotsLayout->addWidget(namedLabel("LotsAfterStaticText", m_lotsSeconds, lots), 1, 0);
    lotsLayout->addWidget(m_lotsSeconds, 1, 1);
    lotsLayout->addWidget(namedLabel("LotsSecondsStaticText", nullptr, lots), 1, 2);
    lotsLayout->addWidget(m_start, 2, 0, 1, 3);

    auto* result = new QGroupBox(this);
    result->setObjectName(QStringLiteral("ResultGroupBox"));
    m_resultFont = namedList("ResultFontComboBox", result);
    m_resultColor = namedList("ResultColorBox", result);
    m_flash = new QCheckBox(result);
    m_flash->setObjectName(QStringLiteral("ResultFlashCheckBox"));
    m_onPeriod = namedSpin("ResultOnSpinEdit", 1, kMaxPeriod, result);
    m_offPeriod = namedSpin("ResultOffSpinEdit", 1, kMaxPeriod, result);
    m_clear = namedButton("ResultClearBitBtn", result);
    m_clear->setText(QStringLiteral("Clear"));
    m_archive = namedList("ArchivComboBox", result);
    m_archive->setMinimumContentsLength(10);
    auto* resultLayout = new QGridLayout(result);
    resultLayout->addWidget(namedLabel("ResultFontStaticText", m_resultFont, result), 0, 0);
    resultLayout->addWidget(m_resultFont, 0, 1, 1, 2);
    resultLayout->addWidget(namedLabel("ResultColorStaticText", m_resultColor, result), 1, 0);
    resultLayout->addWidget(m_resultColor, 1, 1, 1, 2);
    resultLayout->addWidget(m_flash, 2, 0, 1, 3);
    resultLayout->addWidget(namedLabel("ResultOnStaticText", m_onPeriod, result), 3, 0);
    resultLayout->addWidget(m_onPeriod, 3, 1);
    auto* onUnit = namedLabel("ResultOnUnitStaticText", nullptr, result);
    onUnit->setText(QStringLiteral("x 0.1 sec."));
    resultLayout->addWidget(onUnit, 3, 2);
    resultLayout->addWidget(namedLabel("ResultOffStaticText", m_offPeriod, result), 4, 0);
    resultLayout->addWidget(m_offPeriod, 4, 1);
    auto* offUnit = namedLabel("ResultOffUnitStaticText", nullptr, result);
    offUnit->setText(QStringLiteral("x 0.1 sec."));
    resultLayout->addWidget(offUnit, 4, 2);
    resultLayout->addWidget(m_clear, 5, 0);
    resultLayout->addWidget(namedLabel("ArchivStaticText", m_archive, result), 5, 1, Qt::AlignRight);
    resultLayout->addWidget(m_archive, 5, 2);

    auto* right = new QVBoxLayout;
    right->addWidget(lots);
    right->addWidget(result);
    auto* groups = new QHBoxLayout;
    groups->addWidget(number);
    groups->addLayout(right);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(groups);
    addSharedRows(layout);

    // One entry window serves both Modify and Add, so the text left in it carries over from one
    // use to the next.
    m_stringEnter = new TStringEnterForm(this);

    // NmbFromSpinEditChange and NmbToSpinEditChange keep From <= To.
    connect(m_from, &QSpinBox::valueChanged, this, [this](int from) {
        // The two handlers can trigger each other but stop after one step, because the values are
        // then equal. With To at 99999, setting From to 120000 raises To to 120000; the other
        // handler finds To not below From and does nothing.
        if (m_to->value() < from)
            m_to->setValue(from);
    });
    connect(m_to, &QSpinBox::valueChanged, this, [this](int to) {
        if (to < m_from->value())
            m_from->setValue(to);
    });
    // Keeps the model's selection in step with the list. Qt reports -1 when no row is current, and
    // that is passed on too.
    connect(m_backgroundList, &QListWidget::currentRowChanged, this, [this](int row) {
        m_background.select(row);
    });
    connect(m_backgroundList, &QListWidget::itemDoubleClicked, this, &TMainForm::ModifyItemPopMenuItemClick);
    connect(m_modifyItem, &QAction::triggered, this, &TMainForm::ModifyItemPopMenuItemClick);
    connect(m_addItem, &QAction::triggered, this, &TMainForm::AddItemPopMenuItemClick);
    connect(m_removeItem, &QAction::triggered, this, &TMainForm::RemoveItemPopMenuItemClick);
    connect(m_lotsMode, &sendwise::RadioGroup::itemClicked, this, &TMainForm::updateEnabledControls);
    // clicked comes from the user and not from setChecked, so code that loads settings has to call
    // updateEnabledControls itself, as FormShow does.
    connect(m_flash, &QCheckBox::clicked, this, &TMainForm::updateEnabledControls);
    connect(m_start, &QPushButton::clicked, this, &TMainForm::LotsStartBitBtnClick);
    connect(m_timer, &QTimer::timeout, this, &TMainForm::LotsTimerTimer);
    connect(m_clear, &QPushButton::clicked, this, &TMainForm::ResultClearBitBtnClick);

    // The font lists are filled before showSettings, because setting a current index on an empty
    // combo box would select nothing.
    m_numberFont->addItems(panelFontNames(Language::English));
    m_resultFont->addItems(resultFontNames(Language::English));
    m_start->setText(QStringLiteral("&Start"));
    showSettings(DrawboxSettings{});
}

// Runs once, from the constructor. Settings go into the controls first, then the language and the
// background list, and the enabled states are worked out once the values they depend on are in
// place. Sending starts last, on a window that is fully filled.
void TMainForm::FormShow()
{
    DrawboxSettings settings;
    readDrawboxSettings(tool(), settings);
    showSettings(settings);
    // showSettings leaves the colours out, because the colour boxes are filled separately. The
    // stored indexes are kept here before showStoredLanguage, so that the first fill can pick them
    // up in refillColorBoxes.
    m_startColors = std::pair{settings.colorOfNumber, settings.colorOfResult};
    showStoredLanguage();

    const QStringList stored = readBackgroundItems(tool().settingsKey());
    // An empty stored list is taken as a first run, and the defaults are written at once instead
    // of at close. The status is dropped, so the window still opens with the defaults when the
    // write fails.
    if (stored.isEmpty())
        (void)writeBackgroundItems(tool().settingsKey(), defaultBackgroundItems());
    m_background = BackgroundList(stored.isEmpty() ? defaultBackgroundItems() : stored);
    // Selects the first item before showBackground, which takes the current row from the model.
    m_background.select(0);
    showBackground();
    updateEnabledControls();
    startSending();
}

registry::Status TMainForm::storeSettings()
{
    // Stopped first, so that no automatic draw fires once the settings are being stored.
    m_timer->stop();
    WriteChain chain;
    // Each write runs before add sees its status, so a failure in the settings does not keep the
    // background items from being written.
    chain.add(writeDrawboxSettings(tool(), readControls()));
    chain.add(writeBackgroundItems(tool().settingsKey(), m_background.items()));
    return chain.status();
}

void TMainForm::showSettings(const DrawboxSettings& s)
{
    // From goes in before To with the coupling handlers already connected, so a stored pair in the
    // wrong order is evened out: with the default range showing, 500 and 200 end as 200 and 200,
    // because setting To pulls From down.
    m_from->setValue(s.minValue);
    m_to->setValue(s.maxValue);
    m_numberFont->setCurrentIndex(s.fontOfNumber);
    m_lotsSeconds->setValue(s.lotsTime);
    // The enum's value is used as the radio row, so LotsMode and the labels in applyOwnLanguage
    // must keep the same order, Manual first.
    m_lotsMode->setItemIndex(static_cast<int>(s.lotsMode));
    m_resultFont->setCurrentIndex(s.fontOfResult);
    m_onPeriod->setValue(s.resultOnPeriod);
    m_offPeriod->setValue(s.resultOffPeriod);
    m_flash->setChecked(s.resultFlash);
}

DrawboxSettings TMainForm::readControls() const
{
    DrawboxSettings s;
    s.minValue = m_from->value();
    s.maxValue = m_to->value();
    s.fontOfNumber = m_numberFont->currentIndex();
    s.colorOfNumber = m_numberColor->currentIndex();
    s.lotsTime = m_lotsSeconds->value();
    // Row 0 is Manual; any other index, including none selected, is read as Automatic.
    s.lotsMode = m_lotsMode->itemIndex() == 0 ? LotsMode::Manual : LotsMode::Automatic;
    s.fontOfResult = m_resultFont->currentIndex();
    s.colorOfResult = m_resultColor->currentIndex();
    s.resultOnPeriod = m_onPeriod->value();
    s.resultOffPeriod = m_offPeriod->value();
    s.resultFlash = m_flash->isChecked();
    return s;
}

// Refills both boxes with the colour names for the current panel and language while keeping the
// choice as an index. The first fill takes the indexes from the settings, since the boxes hold no
// choice yet; later fills take what the user has selected.
void TMainForm::refillColorBoxes()
{
    // Both indexes are taken before either box is refilled, since replacing the entries could lose
    // the current row.
    const int number = firstColorFill() ? m_startColors.first : m_numberColor->currentIndex();
    const int result = firstColorFill() ? m_startColors.second : m_resultColor->currentIndex();
    refillColorBox(*m_numberColor, colorCodeList(), tool().panel(), tool().language(), number);
    refillColorBox(*m_resultColor, colorCodeList(), tool().panel(), tool().language(), result);
}

// Any language other than Slovak gets the English texts. The menu actions are set here by hand,
// being actions and not widgets in the caption table, and the font lists change their names but
// keep the selected row.
void TMainForm::applyOwnLanguage(Language language)
{
    applyCaptions(this, kCaptions, language);
    const bool slovak = language == Language::Slovak;
    setRadioItems(m_lotsMode, slovak ? QStringList{QStringLiteral("Manualne"), QStringLiteral("Automaticky")}
                                     : QStringList{QStringLiteral("Manual"), QStringLiteral("Automatic")});
    m_modifyItem->setText(slovak ? QStringLiteral("Zmen polozku") : QStringLiteral("&Modify Item"));
    m_addItem->setText(slovak ? QStringLiteral("Pridaj polozku") : QStringLiteral("&Add Item"));
    m_removeItem->setText(slovak ? QStringLiteral("Zmaz polozku") : QStringLiteral("&Remove Item"));
    setListItems(m_numberFont, panelFontNames(language));
    setListItems(m_resultFont, resultFontNames(language));
}

void TMainForm::showBackground()
{
    // Without the blocker, clearing the list would report row -1 to the currentRowChanged handler,
    // which would change the model's selection before it is read a few lines below.
    const QSignalBlocker quiet(m_backgroundList);
    m_backgroundList->clear();
    m_backgroundList->addItems(m_background.items());
    // No selection in the model becomes row -1, which leaves the list without a current row.
    m_backgroundList->setCurrentRow(m_background.selected().value_or(-1));
    m_addItem->setEnabled(m_background.addEnabled());
    m_removeItem->setEnabled(m_background.removeEnabled());
}

// The labels are switched together with their spin boxes, which is why the controls are named and
// not reached through members.
void TMainForm::updateEnabledControls()
{
    const bool automatic = m_lotsMode->itemIndex() == static_cast<int>(LotsMode::Automatic);
    setEnabledByName(this, {"LotsSpinEdit", "LotsAfterStaticText", "LotsSecondsStaticText"}, automatic);
    setEnabledByName(this,
                     {"ResultOnSpinEdit", "ResultOffSpinEdit", "ResultOnStaticText", "ResultOffStaticText",
                      "ResultOnUnitStaticText", "ResultOffUnitStaticText"},
                     m_flash->isChecked());
}

void TMainForm::drawAndSend()
{
    // To is excluded unless it equals From: a range of 100 to 200 draws at most 199, while 5 to 5
    // draws 5.
    const std::int64_t n = drawNumber(m_from->value(), m_to->value(), *m_numbers);
    // The number is archived before it is sent, so it stays in the list even when the send fails.
    // Making the last row current shows the newest number in the closed box.
    m_archive->addItem(QString::number(n));
    m_archive->setCurrentIndex(m_archive->count() - 1);
    // Left empty when flashing is off, which makes buildResultString leave out the blank and both
    // periods.
    std::optional<Flashing> flashing;
    if (m_flash->isChecked())
        flashing = Flashing{m_onPeriod->value(), m_offPeriod->value()};
    // The results of the sends are not examined: each shows its own errors.
    (void)sendPanelString(buildResultString(m_resultFont->currentIndex(),
                                            colorCodeList().value(m_resultColor->currentIndex()), n, flashing),
                          Cursor::Normal);
}

// The window returns to its stopped state before anything is drawn or sent, so a failed send still
// leaves Start ready for the next draw.
void TMainForm::endDraw()
{
    m_running = false;
    m_start->setText(QStringLiteral("&Start"));
    // Needed after a timeout as well as after a click: the timer would otherwise fire again after
    // the same interval and draw another number.
    m_timer->stop();
    drawAndSend();
}

// m_running decides what the click means. The first sends the background and arms the timer in
// automatic mode; the next one ends the draw at once, whether or not a timer is running.
void TMainForm::LotsStartBitBtnClick()
{
    if (m_running) {
        endDraw();
        return;
    }
    m_running = true;
    m_start->setText(QStringLiteral("&Stop"));
    (void)sendPanelString(buildBackgroundString(m_numberFont->currentIndex(),
                                                colorCodeList().value(m_numberColor->currentIndex()),
                                                m_background.items()),
                          Cursor::Hourglass);
    // The mode is read once, after the background has been sent, so the seconds count from here.
    // Changing the mode during a draw neither starts nor stops the timer.
    if (m_lotsMode->itemIndex() == static_cast<int>(LotsMode::Automatic)) {
        // The spin box holds seconds and the timer takes milliseconds, so 15 becomes 15000.
        m_timer->setInterval(m_lotsSeconds->value() * 1000);
        m_timer->start();
    }
}

void TMainForm::LotsTimerTimer()
{
    endDraw();
}

// Clears the archive and the panel but leaves m_running and the timer alone, so a draw under way
// still ends with a number.
void TMainForm::ResultClearBitBtnClick()
{
    m_archive->clear();
    (void)sendPanelString(QString::fromUtf16(kClearString), Cursor::Hourglass);
}

void TMainForm::ModifyItemPopMenuItemClick()
{
    // Double click and the menu both arrive here. Without a selection there is no item to edit,
    // and reading the empty optional would be undefined.
    if (!m_background.selected())
        return;
    // Replaces whatever text the shared window kept from its last use with the selected item.
    m_stringEnter->setText(m_background.items().at(*m_background.selected()));
    if (m_stringEnter->exec() != QDialog::Accepted)
        return;
    m_background.modify(m_stringEnter->text());
    showBackground();
}

void TMainForm::AddItemPopMenuItemClick()
{
    // No text is put in first, so the window offers the last one entered, or its initial
    // 123456789. Cancel leaves the list as it was.
    if (m_stringEnter->exec() != QDialog::Accepted)
        return;
    m_background.add(m_stringEnter->text());
    showBackground();
}

void TMainForm::RemoveItemPopMenuItemClick()
{
    // The missing selection is left to BackgroundList, which then removes nothing; the refresh
    // afterwards is harmless and updates the enabled actions.
    m_background.remove();
    showBackground();
}

} // namespace directmessages::drawbox

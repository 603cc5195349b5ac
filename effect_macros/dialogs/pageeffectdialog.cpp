/*
 * Shows a page effect's dialog and keeps it in step with a PageEffectForm, which holds the values
 * and decides what is enabled and visible. The constructor builds the controls the type needs, and
 * load then copies the form's values into them. After that a change by the user arrives in
 * controlChanged, which writes it to the form and refreshes the states. The control names tie the
 * two together: a widget is registered under the name by which the form knows its value.
 */
#include "pageeffectdialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <array>

namespace effectra::dialogs {
namespace {

QString s(const char* text) { return QString::fromLatin1(text); }

// In the order of the type numbers, as pageCaptionPrefix indexes it by the distance from the first
// page type: type 13 gives index 2, the Jealousy Page.
constexpr std::array<const char*, 10> kCaptionPrefixes = {
    "Book Page (011) - ",       "Diapositiv Page (012) - ",  "Jealousy Page (013) - ", "Flash Page (014) - ",
    "Color Flash Page (015) - ", "Invert Flash Page (016) - ", "Rolling Page (017) - ",  "Date/Time Page (018) - ",
    "Picture Page (019) - ",    "Pause Page (020) - "};

// The minimum width of a row's text edit. Colour flash and date/time rows take half of it, 110,
// and the rolling memo twice, 440.
constexpr int kTextEditWidth = 220;


} // namespace

// The type is checked before the lookup, because at would throw for an index outside the table.
// Other types get an empty prefix.
QString pageCaptionPrefix(int type)
{
    return isPageEffectType(type) ? s(kCaptionPrefixes.at(static_cast<std::size_t>(type - kBookPage))) : QString();
}

PageEffectDialog::PageEffectDialog(PageEffectForm& form, QWidget* parent)
    : QDialog(parent), m_form(form),
      m_controls(this, [this](const QString& control) { controlChanged(control); })
{
    // Padded to three digits, so type 11 gives the object name TMacroForm011.
    const QString type = QString::number(form.type()).rightJustified(3, QLatin1Char('0'));
    setObjectName(QStringLiteral("TMacroForm") + type);
    setWindowTitle(pageCaptionPrefix(form.type()) + form.text(form.nameEdit()));

    auto* top = new QVBoxLayout(this);
    // The window follows its layout's size and cannot be resized by hand, so it shrinks when
    // refreshStates hides rows.
    top->setSizeConstraint(QLayout::SetFixedSize);
    auto* globals = new QGridLayout;
    buildGlobals(globals);
    globals->setColumnStretch(4, 1); // the lists and spin edits keep their own width
    top->addLayout(globals);
    if (form.type() == kColorFlashPage) {
        auto* steps = new QGridLayout;
        buildSteps(steps);
        top->addLayout(steps);
    }
    // A rolling page has one memo in place of rows, and a pause page has no text.
    if (form.type() != kRollingPage && form.type() != kPausePage) {
        auto* rows = new QGridLayout;
        buildRows(rows);
        top->addLayout(rows);
    }

    // This call also creates and registers the name edit, so it must come before load, which fills
    // it.
    m_cancel = addNameAndButtons(*this, *top, *m_controls.textEdit(form.nameEdit(), kMaxPageNameLength),
                                 t("Name of Macro:", "Pomenovanie"), form.controlName({}), form.language());

    // Must stay last: setting a name that is not yet registered is silently ignored, so a control
    // built after this would not get its value.
    load();
}

// A new page counts as changed from the start, so OK without touching a control still reports a
// change. Cancel is disabled here, and reject covers the other ways out.
void PageEffectDialog::setNewPage()
{
    m_newPage = true;
    m_changed = true;
    m_cancel->setEnabled(false);
}

void PageEffectDialog::reject()
{
    // Escape and the close button cannot take back a new page either.
    if (!m_newPage)
        QDialog::reject();
}

// Language 1 selects the Slovak text, any other number the English one.
QString PageEffectDialog::t(const char* english, const char* slovak) const
{
    return s(m_form.language() == 1 ? slovak : english);
}

QString PageEffectDialog::name(const char* suffix) const { return m_form.controlName(s(suffix)); }

// The control must be registered before its caption is made, or the label gets no buddy. The label
// takes the control's name plus "Label", so refreshStates finds the captions of row controls too.
QLabel* PageEffectDialog::caption(const QString& text, const QString& buddy)
{
    auto* label = new QLabel(text, this);
    label->setObjectName(buddy + QStringLiteral("Label"));
    label->setBuddy(m_controls.widget(buddy));
    return label;
}

// --- layouts ---

void PageEffectDialog::buildGlobals(QGridLayout* grid)
{
    const PageEffectForm& f = m_form;
    int line = 0;
    // A list or spin edit of the form with its caption, at the given column pair.
    const auto place = [&](const char* suffix, const QString& text, int column) {
        const QString control = name(suffix);
        QWidget* widget = nullptr;
        // The form describes a control by its items: with none it is a number with a range and
        // becomes a spin edit, else a list. Typing is allowed on the pause page alone.
        if (f.items(control).isEmpty())
            widget = m_controls.spinEdit(control, f.minimum(control), f.maximum(control), f.type() == kPausePage);
        else
            widget = m_controls.list(control, f.items(control));
        // Each control takes two columns, so places start at column 0 or 2. line is captured by
        // reference, so raising it moves the placements that follow.
        grid->addWidget(caption(text, control), line, column);
        grid->addWidget(widget, line, column + 1);
    };
    const QString pause = t("Pause [x 0,1s]", "Pauza [x 0,1s]");
    const auto clearLine = [&] {
        ++line;
        place("ClearEffectComboBox", t("Clear effect", "Sposob zmazania"), 0);
        place("ClearPauseSpinEdit", pause, 2);
    };
    switch (f.type()) {
    case kBookPage:
    case kDiapositivPage:
    case kJealousyPage:
    case kPicturePage:
        place("SpeedComboBox", t("Speed", "Rychlost"), 0);
        ++line;
        place("EntryEffectComboBox", t("Entry effect", "Sposob zobrazenia"), 0);
        place("EntryPauseSpinEdit", pause, 2);
        clearLine();
        break;
    case kFlashPage:
    case kInvertFlashPage:
        // Flash types use the entry pause as the time the text is on and the clear pause as the
        // time it is off; only the captions differ from the other types.
        place("EntryPauseSpinEdit", t("Text On [x 0,1s]", "Text zap.[x 0,1s]"), 0);
        place("ClearPauseSpinEdit", t("Text Off [x 0,1s]", "Text vyp.[x 0,1s]"), 2);
        ++line;
        place("TimesSpinEdit", t("Cycle [times]", "Blikat [x]"), 0);
        break;
    case kColorFlashPage:
        place("PauseSpinEdit", t("Step [x 0,1s]", "Krok [x 0,1s]"), 0);
        place("TimesSpinEdit", t("Cycle [times]", "Opakovat [x]"), 2);
        break;
    // The rolling page lays out its own grid and does not use line or place.
    case kRollingPage:
        buildRolling(grid);
        break;
    case kDateTimePage:
        place("SpeedComboBox", t("Speed", "Rychlost"), 0);
        place("EntryPauseSpinEdit", pause, 2);
        clearLine();
        break;
    case kPausePage:
        place("EntryPauseSpinEdit", t("Pause", "Pauza"), 0);
        // The unit has a label of its own behind the spin edit, in column 2, where other types
        // start their second pair.
        grid->addWidget(new QLabel(t("x 0.1 seconds", "x 0.1 sekund"), this), line, 2);
        break;
    default:
        break;
    }
}

// Three columns: caption, control, and the check boxes at the right. In each line the control is
// made before its caption, which looks it up as its buddy.
void PageEffectDialog::buildRolling(QGridLayout* grid)
{
    const PageEffectForm& f = m_form;
    const int language = f.language();
    const auto list = [&](int line, const char* suffix, const QString& text) {
        m_controls.list(name(suffix), f.items(name(suffix)));
        grid->addWidget(caption(text, name(suffix)), line, 0);
        grid->addWidget(m_controls.widget(name(suffix)), line, 1);
    };
    list(0, "SpeedComboBox", t("Speed", "Rychlost"));
    list(1, "EntryEffectComboBox", t("Direction", "Smer"));
    grid->addWidget(m_controls.checkBox(name("ShiftOutCheckBox"), t("Shift Out", "Odsun von")), 1, 2);
    grid->addWidget(m_controls.checkBox(name("InvertCheckBox"), t("Invert color", "Zamenit farby")), 2, 2);
    m_controls.colorBox(name("ColorBox"), f.colorMode(), f.colorSet(), language, false);
    grid->addWidget(caption(t("Color", "Farba"), name("ColorBox")), 2, 0);
    grid->addWidget(m_controls.widget(name("ColorBox")), 2, 1);
    // The extra black item is offered for the back colour only, and only when the form allows it;
    // the text colour above never has it.
    m_controls.colorBox(name("BackColorBox"), f.colorMode(), f.colorSet(), language, f.blackBackColor());
    grid->addWidget(caption(t("Back color", "Farba pozadia"), name("BackColorBox")), 3, 0);
    grid->addWidget(m_controls.widget(name("BackColorBox")), 3, 1);
    list(4, "FontComboBox", t("Font", "Pismo"));
    TextMemo* memo = m_controls.memo(f.memo());
    memo->setMinimumSize(2 * kTextEditWidth, 120);
    // The memo spans all three columns.
    grid->addWidget(memo, 5, 0, 1, 3);
}

void PageEffectDialog::buildSteps(QGridLayout* grid)
{
    const PageEffectForm& f = m_form;
    const QString headers[] = {t("Color", "Farba"), t("Back color", "Farba pozadia"), t("Enable", "Povolenie")};
    // Column 0 holds the step numbers, so the headers start at column 1; row 0 is theirs, and step
    // n sits in row n.
    for (int column = 0; column < 3; ++column)
        grid->addWidget(new QLabel(headers[column], this), 0, column + 1);
    for (int step = 1; step <= kColorFlashPageSteps; ++step) {
        grid->addWidget(new QLabel(QString::number(step), this), step, 0);
        const QString color = f.stepControl(s("ColorBox"), step);
        const QString back = f.stepControl(s("BackColorBox"), step);
        grid->addWidget(m_controls.colorBox(color, f.colorMode(), f.colorSet(), f.language(), false), step, 1);
        grid->addWidget(m_controls.colorBox(back, f.colorMode(), f.colorSet(), f.language(), f.blackBackColor()),
                        step, 2);
        // The name ends in the step number, which controlChanged reads back from it. The caption
        // is empty because the column has a header.
        grid->addWidget(m_controls.checkBox(f.stepControl(s("EnableCheckBox"), step), {}), step, 3);
    }
}

void PageEffectDialog::buildRows(QGridLayout* grid)
{
    const PageEffectForm& f = m_form;
    const int type = f.type();
    const int language = f.language();
    // Column captions over the rows; a column whose control carries its own
    // caption (invert, row mode, picture) has none.
    QStringList headers;
    // The headers must match the order of the place calls in the second switch. An empty string
    // holds the column of the row label or of a control with its own caption: a date/time row has
    // three of them before "Color", which is therefore column 3.
    switch (type) {
    case kColorFlashPage:
        headers = {QString(), t("Font", "Pismo"), s("Text")};
        break;
    case kInvertFlashPage:
        headers = {QString(), t("Color", "Farba"), t("Back color", "Farba pozadia"), t("Font", "Pismo"), s("Text")};
        break;
    case kDateTimePage:
        headers = {QString(), QString(), QString(), t("Color", "Farba"), t("Back color", "Farba pozadia"),
                   t("Font", "Pismo"), s("Text")};
        break;
    case kPicturePage:
        headers = {};
        break;
    default:
        headers = {QString(), QString(), t("Color", "Farba"), t("Back color", "Farba pozadia"), t("Font", "Pismo"),
                   s("Text")};
        break;
    }
    for (int column = 0; column < headers.size(); ++column)
        if (!headers.at(column).isEmpty())
            grid->addWidget(new QLabel(headers.at(column), this), 0, column);

    // Rows are built for the largest module, whatever the panel; refreshStates then hides those
    // the form does not show.
    for (int r = 1; r <= kMaxModuleRows; ++r) {
        const auto control = [&](const char* role) { return f.rowControl(r, s(role)); };
        int column = 0;
        // Every call takes the next column, so the order of the calls is the order on the screen.
        // A flash page row gets label 0, invert 1, colour 2, back colour 3, font 4 and text 5.
        const auto place = [&](QWidget* widget) { grid->addWidget(widget, r, column++); };
        auto* label = new QLabel(t("Row ", "Riadok ") + QString::number(r) + QLatin1Char(':'), this);
        // The label is not registered in m_controls; refreshStates finds it by this object name.
        label->setObjectName(control("Label"));
        place(label);
        const auto invert = [&] {
            place(m_controls.checkBox(control("InvertCheckBox"), t("Invert color", "Zamenit farby")));
        };
        const auto look = [&] {
            place(m_controls.colorBox(control("ColorBox"), f.colorMode(), f.colorSet(), language, false));
            place(m_controls.colorBox(control("BackColorBox"), f.colorMode(), f.colorSet(), language,
                                      f.blackBackColor()));
        };
        const auto font = [&] { place(m_controls.list(control("FontComboBox"), f.items(control("FontComboBox")))); };
        const auto text = [&](int width) {
            QLineEdit* edit = m_controls.textEdit(control("TextEdit"), kPageTextLength);
            edit->setMinimumWidth(width);
            place(edit);
        };
        switch (type) {
        // These rows have no colours, since the steps above them set the colours for the page.
        case kColorFlashPage:
            font();
            text(kTextEditWidth / 2);
            break;
        case kInvertFlashPage:
            look();
            font();
            text(kTextEditWidth);
            break;
        case kDateTimePage:
            // The mode group's name comes from modeGroup and not from rowControl, which is why
            // refreshStates tests a second prefix.
            place(m_controls.radioGroup(f.modeGroup(r), QString(), f.items(f.modeGroup(r)), 3));
            invert();
            look();
            font();
            text(kTextEditWidth / 2);
            break;
        case kPicturePage:
            place(m_controls.radioGroup(control("RadioGroup"), QString(), f.items(control("RadioGroup")), 3));
            invert();
            break;
        default:
            invert();
            look();
            font();
            text(kTextEditWidth);
            break;
        }
    }
}

// --- values ---

void PageEffectDialog::load()
{
    // The setters report nothing, so loading neither writes back to the form nor marks the dialog
    // as changed. That also lets controlChanged call load without running into itself.
    for (const QString& control : m_form.valueControls())
        m_controls.setValue(control, m_form.value(control));
    // The name edit is not part of a row, so it is added to the list here.
    for (const QString& edit : m_form.textEdits() + QStringList{m_form.nameEdit()})
        m_controls.setText(edit, m_form.text(edit));
    // The memo takes one text with line breaks; controlChanged splits it again with linesOfMemo.
    if (m_form.type() == kRollingPage)
        m_controls.setText(m_form.memo(), m_form.memoLines().join(QLatin1Char('\n')));
    refreshStates();
}

void PageEffectDialog::refreshStates()
{
    // Enabling goes over the registered controls, of every type and on every refresh, as one
    // change can affect others.
    for (const QString& control : m_controls.names()) {
        QWidget* widget = m_controls.widget(control);
        widget->setEnabled(m_form.isEnabled(control));
    }
    const QString rowPrefix = m_form.controlName(s("Row"));
    const QString modePrefix = m_form.controlName(s("ModRow"));
    // Visibility goes over all child widgets, because row labels, captions and single radio
    // buttons are not registered but carry row names. The prefix test leaves the rest alone, such
    // as the inner parts Qt gives its own widgets.
    for (QWidget* widget : findChildren<QWidget*>()) {
        const QString objectName = widget->objectName();
        if (objectName.startsWith(rowPrefix) || objectName.startsWith(modePrefix))
            widget->setVisible(m_form.isVisible(objectName));
    }
}

// The name decides how the change is stored. The memo, the texts and the step boxes are tested
// first, as the last branch takes whatever is left as an int value.
void PageEffectDialog::controlChanged(const QString& control)
{
    const QString enableBox = name("EnableCheckBox");
    if (control == m_form.memo()) {
        m_form.setMemoLines(PageEffectForm::linesOfMemo(m_controls.text(control)));
    } else if (m_form.textEdits().contains(control) || control == m_form.nameEdit()) {
        m_form.setText(control, m_controls.text(control));
    } else if (m_form.type() == kColorFlashPage && control.startsWith(enableBox)) {
        // What follows the common name is the step number: a tail of "3" means step 3. The form
        // handles the click itself, and the full load then shows whatever it altered in other
        // steps.
        m_form.clickStepEnable(control.mid(enableBox.size()).toInt(), m_controls.value(control) != 0);
        load();
    } else {
        m_form.setValue(control, m_controls.value(control));
    }
    // Set on any change, even one that brings back the first value.
    m_changed = true;
    refreshStates();
}

} // namespace effectra::dialogs

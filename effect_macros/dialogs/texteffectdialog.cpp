/*
 * Builds the window for any of nine text effect types and keeps its Qt widgets in step with a form
 * object that holds the values. The constructor lays out the controls for the form's type, adds
 * the name edit and the buttons, and then load() copies the form's values into the widgets. Value
 * controls are registered under their object names, and that name is the key for reading, writing
 * and enabling them. A user's change goes through controlChanged(), which stores it in the form,
 * marks the dialog as changed and refreshes what is enabled. While load() runs, m_loading closes
 * that path.
 */
#include "texteffectdialog.h"

#include "colorbox.h"
#include "macrocontrols.h"

#include "effectra/paramcodes.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <array>

namespace effectra::dialogs {
namespace {

// Reads the bytes as Latin-1, so captions passed here must not hold UTF-8 sequences.
QString s(const char* text) { return QString::fromLatin1(text); }

// Indexed by the form's type. The two empty entries fill the places of 0 and 1, so that type 2
// finds Moving Text without an offset. The titles are English in both languages.
constexpr std::array<const char*, 11> kCaptionPrefixes = {
    "", "", "Moving Text (002) - ", "Stay Text (003) - ", "Normal flashing Text (004) - ",
    "Invert flashing Text (005) - ", "Time (006) - ", "Date (007) - ", "Pause (008) - ",
    "Color flashing Text (009) - ", "Picture (010) - "};

} // namespace

// The filter sees the key first, and a refused key never reaches the line edit. Text set by the
// program does not pass through here.
void TextLineEdit::keyPressEvent(QKeyEvent* event)
{
    if (!refuseQuoteKey(event))
        QLineEdit::keyPressEvent(event);
}

// Only the inner line edit is made read-only. The arrows and the Up and Down keys still step the
// value, so a field without typing stays usable.
ArrowSpinBox::ArrowSpinBox(bool typing, QWidget* parent) : QSpinBox(parent)
{
    lineEdit()->setReadOnly(!typing);
}

// The order matters: the controls must exist and be registered before load() can fill them. The
// form is kept by reference and has to outlive the dialog.
TextEffectDialog::TextEffectDialog(TextEffectForm& form, QWidget* parent) : QDialog(parent), m_form(form)
{
    // Pads the type to three digits, so type 2 gives 002 and the object name TMacroForm002.
    const QString type = QString::number(form.type()).rightJustified(3, QLatin1Char('0'));
    setObjectName(QStringLiteral("TMacroForm") + type);
    // The title takes the name held at opening and does not follow later edits of it. at() throws
    // for a type beyond the table.
    setWindowTitle(s(kCaptionPrefixes.at(static_cast<std::size_t>(form.type()))) + form.text(form.nameEdit()));

    auto* top = new QVBoxLayout(this);
    buildControls(top);

    // An empty suffix yields the bare prefix of the object names, from which the buttons get
    // theirs, such as F002OKButton. The name edit is made by textEdit(), so its changes are
    // tracked like any other control's.
    addNameAndButtons(*this, *top, *textEdit(form.nameEdit()),
                      form.type() == 8 ? t("Name of Macro :", "Pomenovanie") : t("Name of Macro:", "Pomenovanie"),
                      form.controlName({}), form.language());

    load();
}

// Language 1 selects the Slovak text and any other value the English one.
QString TextEffectDialog::t(const char* english, const char* slovak) const
{
    return s(m_form.language() == 1 ? slovak : english);
}

// Turns a suffix into the full object name for this type, for example ColorBox into F002ColorBox.
QString TextEffectDialog::name(const char* suffix) const { return m_form.controlName(s(suffix)); }

// --- controls ---

QComboBox* TextEffectDialog::listBox(const char* suffix, const QStringList& items)
{
    auto* box = new QComboBox(this);
    const QString objectName = name(suffix);
    box->setObjectName(objectName);
    // The items go in before the signal is connected. Adding the first item moves the current
    // index from -1 to 0, which would otherwise count as a change by the user.
    box->addItems(items);
    m_controls.insert(objectName, box);
    connect(box, &QComboBox::currentIndexChanged, this, [this, objectName] { controlChanged(objectName); });
    return box;
}

// Takes the full object name and not a suffix, because the colour flash dialog has one box per
// step and numbers their names.
QComboBox* TextEffectDialog::colorBox(const QString& objectName, bool back)
{
    auto* box = new QComboBox(this);
    box->setObjectName(objectName);
    fillColorBox(*box, m_codeList, m_form.colorMode(), m_form.colorSet(), m_form.language());
    // Black is offered for back colours alone, and only when the form asks for it. It is appended
    // after the filled items, so their positions stay as they were.
    if (back && m_form.blackBackColor())
        addColorItem(*box, QStringLiteral("Black"), 0);
    m_controls.insert(objectName, box);
    connect(box, &QComboBox::currentIndexChanged, this, [this, objectName] { controlChanged(objectName); });
    return box;
}

QWidget* TextEffectDialog::spinEdit(const char* suffix)
{
    const QString objectName = name(suffix);
    auto* spin = new ArrowSpinBox(m_form.acceptsTyping(objectName), this);
    spin->setObjectName(objectName);
    // Set before connecting, since a minimum above 0 moves the spin box from its initial 0 and
    // would send a change signal.
    spin->setRange(m_form.minimum(objectName), m_form.maximum(objectName));
    m_controls.insert(objectName, spin);
    connect(spin, &QSpinBox::valueChanged, this, [this, objectName] { controlChanged(objectName); });
    return spin;
}

QWidget* TextEffectDialog::checkBox(const QString& objectName, const QString& caption)
{
    auto* box = new QCheckBox(caption, this);
    box->setObjectName(objectName);
    // Keeps the layout from stretching the box. In a wide widget the middle could lie beside the
    // caption, where a click does not toggle it.
    box->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_controls.insert(objectName, box);
    connect(box, &QCheckBox::toggled, this, [this, objectName] { controlChanged(objectName); });
    return box;
}

// The group is registered twice under one name: as a widget for enabling and as a button group for
// its value.
QGroupBox* TextEffectDialog::radioGroup(const char* suffix, const QString& title, const QStringList& items)
{
    const QString objectName = name(suffix);
    auto* group = new QGroupBox(title, this);
    group->setObjectName(objectName);
    auto* layout = new QVBoxLayout(group);
    auto* buttons = new QButtonGroup(group);
    for (int item = 0; item < items.size(); ++item) {
        auto* button = new QRadioButton(items.at(item), group);
        button->setObjectName(objectName + QStringLiteral("Item") + QString::number(item));
        // The id is the item's position from 0, so checkedId() can be stored in the form directly
        // and load() can find the button by the value.
        buttons->addButton(button, item);
        layout->addWidget(button, 0, Qt::AlignLeft); // clicks land on the button, not beside it
    }
    m_controls.insert(objectName, group);
    m_radios.insert(objectName, buttons);
    // A switch toggles two buttons, the old one off and the new one on. Only the second is passed
    // on, so one click is one change.
    connect(buttons, &QButtonGroup::idToggled, this, [this, objectName](int, bool checked) {
        if (checked)
            controlChanged(objectName);
    });
    return group;
}

QLineEdit* TextEffectDialog::textEdit(const QString& objectName)
{
    auto* edit = new TextLineEdit(this);
    edit->setObjectName(objectName);
    // A length of 0 or less means the form sets no limit, and the line edit keeps its own default.
    if (const int length = m_form.maxLength(objectName); length > 0)
        edit->setMaxLength(length);
    m_controls.insert(objectName, edit);
    // This signal also fires for text set by the program, which is why load() has to raise
    // m_loading.
    connect(edit, &QLineEdit::textChanged, this, [this, objectName] { controlChanged(objectName); });
    return edit;
}

// The control must have its object name already, because the label's name and the caption entry
// are both derived from it.
void TextEffectDialog::row(QFormLayout* layout, const QString& caption, QWidget* control)
{
    // Without a caption the control spans both columns and gets no label entry. Check boxes use
    // this, as they carry their own text.
    if (caption.isEmpty()) {
        layout->addRow(control);
        return;
    }
    auto* label = new QLabel(caption, this);
    label->setObjectName(control->objectName() + QStringLiteral("Label"));
    label->setBuddy(control);
    // Remembered so that refreshEnabled() can grey the caption along with its control.
    m_captions.insert(control->objectName(), label);
    layout->addRow(label, control);
}

// The spin box and its unit share a plain container as the row's field. The label is tied to the
// spin box, since the container cannot take input. This label is not entered in m_captions, so its
// state does not follow the spin box.
void TextEffectDialog::spinWithUnit(QFormLayout* layout, const QString& caption, const char* suffix, const char* unit)
{
    auto* field = new QWidget(this);
    auto* fieldRow = new QHBoxLayout(field);
    fieldRow->setContentsMargins(0, 0, 0, 0);
    QWidget* spin = spinEdit(suffix);
    fieldRow->addWidget(spin);
    fieldRow->addWidget(new QLabel(s(unit), this));
    auto* label = new QLabel(caption, this);
    label->setObjectName(spin->objectName() + QStringLiteral("Label"));
    label->setBuddy(spin);
    layout->addRow(label, field);
}

// --- layouts of the nine dialogs ---

QStringList TextEffectDialog::clearEffectItems() const
{
    QStringList items = clearEffectNames(m_form.language());
    // Only the wording of items 4 and 5 differs for the Slovak date dialog. The positions stay the
    // same, so the index stored in the form means the same effect in both languages.
    if (m_form.type() == 7 && m_form.language() == 1) {
        items[4] = QStringLiteral("Zmaz zprava");
        items[5] = QStringLiteral("Zmaz zlava");
    }
    return items;
}

// The flashing types 4 and 5 have no speed and pass false. The other callers pass true.
void TextEffectDialog::buildCommon(QFormLayout* layout, bool speed)
{
    const int language = m_form.language();
    if (speed)
        row(layout, t("Speed", "Rychlost"), listBox("SpeedComboBox", speedNames(language)));
    row(layout, t("Color", "Farba"), colorBox(name("ColorBox"), false));
    row(layout, t("Back color", "Farba pozadia"), colorBox(name("BackColorBox"), true));
    row(layout, t("Font", "Pismo"), listBox("FontComboBox", fontNames(language)));
}

// The Pre in the names keeps these controls apart from the main ones. Both sets live in the same
// map, where an equal name would replace the earlier entry.
QGroupBox* TextEffectDialog::buildPrestring(const QString& title, const QString& textCaption)
{
    const int language = m_form.language();
    auto* group = new QGroupBox(title, this);
    group->setObjectName(name("PrestringGroupBox"));
    auto* layout = new QFormLayout(group);
    row(layout, t("Speed", "Rychlost"), listBox("PreSpeedComboBox", speedNames(language)));
    row(layout, t("Color", "Farba"), colorBox(name("PreColorBox"), false));
    row(layout, t("Back color", "Farba pozadia"), colorBox(name("PreBackColorBox"), true));
    row(layout, t("Font", "Pismo"), listBox("PreFontComboBox", fontNames(language)));
    row(layout, {}, checkBox(name("PreInvertCheckBox"), t("Invert color", "Zamenit farby")));
    row(layout, {}, checkBox(name("PreShiftOutCheckBox"), t("Shift Out", "Odsun von")));
    row(layout, textCaption, textEdit(name("PreTextEdit")));
    return group;
}

// Shared by the date and picture dialogs, whose radio buttons choose between moving and stay. All
// controls are built for both modes, and the form decides through isEnabled() which are usable.
void TextEffectDialog::buildStayMoving(QFormLayout* layout)
{
    const int language = m_form.language();
    row(layout, t("Cycle [times]", "Opakovat [x]"), spinEdit("CycleSpinEdit"));
    row(layout, t("Entry effect", "Sposob zobrazenia"), listBox("EntryEffectComboBox", entryEffectNames(language)));
    row(layout, t("Clear effect", "Sposob zmazania"), listBox("ClearEffectComboBox", clearEffectItems()));
    row(layout, t("Entry Pause [x 0,1s]", "Pauza po zobrazeni [x 0,1s]"), spinEdit("PauseSpinEdit"));
    row(layout, t("Clear Pause [x 0,1s]", "Pauza po zmazani [x 0,1s]"), spinEdit("ClearPauseSpinEdit"));
    row(layout, {}, checkBox(name("ShiftOutCheckBox"), t("Shift Out", "Odsun von")));
}

void TextEffectDialog::buildControls(QVBoxLayout* top)
{
    const int language = m_form.language();
    const int type = m_form.type();
    // Has no owner until it is added to the window's layout at the end. Branches that arrange the
    // window differently must delete it before returning.
    auto* form = new QFormLayout;
    switch (type) {
    case 2:
        buildCommon(form, true);
        row(form, {}, checkBox(name("InvertCheckBox"), t("Invert color", "Zamenit farby")));
        row(form, t("Pause [x 0,1s]", "Pauza [x 0,1s]"), spinEdit("PauseSpinEdit"));
        row(form, t("Cycle [times]", "Opakovat [x]"), spinEdit("CycleSpinEdit"));
        // The moving text names this box ShOCheckBox, while the other dialogs use
        // ShiftOutCheckBox, so the suffix cannot be shared.
        row(form, {}, checkBox(name("ShOCheckBox"), t("Shift Out", "Odsun von")));
        row(form, {}, textEdit(name("TextEdit")));
        break;
    case 3: {
        buildCommon(form, true);
        row(form, {}, checkBox(name("InvertCheckBox"), t("Invert color", "Zamenit farby")));
        row(form, t("Cycle [times]", "Opakovat [x]"), spinEdit("CycleSpinEdit"));
        row(form, t("Entry effect", "Sposob zobrazenia"), listBox("EntryEffectComboBox", entryEffectNames(language)));
        row(form, t("Clear effect", "Sposob zmazania"), listBox("ClearEffectComboBox", clearEffectItems()));
        row(form, t("Entry Pause [x 0,1s]", "Pauza po zobrazeni [x 0,1s]"), spinEdit("PauseSpinEdit"));
        row(form, t("Clear Pause [x 0,1s]", "Pauza po zmazani [x 0,1s]"), spinEdit("ClearPauseSpinEdit"));
        // Built by hand because this label is named TextStaticText. row() would name it after the
        // edit with Label added.
        auto* caption = new QLabel(QStringLiteral("Text"), this);
        caption->setObjectName(name("TextStaticText"));
        form->addRow(caption, textEdit(name("TextEdit")));
        break;
    }
    // Normal and invert flashing have the same controls and differ only in the type the form
    // knows.
    case 4:
    case 5:
        buildCommon(form, false);
        row(form, t("Cycle [times]", "Blikat [x]"), spinEdit("TimesSpinEdit"));
        row(form, t("Text On [x 0,1s]", "Text zap.[x 0,1s]"), spinEdit("TextOnSpinEdit"));
        row(form, t("Text Off [x 0,1s]", "Text vyp.[x 0,1s]"), spinEdit("TextOffSpinEdit"));
        row(form, t("Flashing text", "Blikajuci text"), textEdit(name("TextEdit")));
        break;
    case 6:
    case 7:
    case 10: {
        // The first index is the dialog and the second the language, English before Slovak.
        const char* title[3][2] = {{"Prestring Options", "Volba textu pred casom"},
                                   {"Prestring Options", "Volba textu pred datumom"},
                                   {"Prestring Options", "Volba textu pred obrazkom"}};
        const char* text[3][2] = {{"Text before Time", "Text zobrazovany pred casom"},
                                  {"Text before Date", "Text zobrazovany pred datumom"},
                                  {"Text before Date", "Text zobrazovany pred obrazkom"}};
        // Maps types 6, 7 and 10 to the table rows 0, 1 and 2.
        const int at = type == 6 ? 0 : type == 7 ? 1 : 2;
        auto* columns = new QHBoxLayout;
        columns->addWidget(buildPrestring(t(title[at][0], title[at][1]), t(text[at][0], text[at][1])));
        auto* options = new QGroupBox(this);
        options->setObjectName(name("OptionsGroupBox"));
        auto* layout = new QFormLayout(options);
        if (type == 6) {
            options->setTitle(t("Time Options", "Volba zobrazenia casu"));
            buildCommon(layout, true);
            row(layout, {}, checkBox(name("InvertCheckBox"), t("Invert color", "Zamenit farby")));
            spinWithUnit(layout, t("Elapsed Time", "Trvanie casu"), "ElapsedTimeSpinEdit", "x 0,1 s");
            row(layout, {}, checkBox(name("ShiftOutCheckBox"), t("Shift Out", "Odsun von")));
        } else if (type == 7) {
            options->setTitle(t("Date Options", "Volba zobrazenia datumu"));
            buildCommon(layout, true);
            row(layout, {}, checkBox(name("InvertCheckBox"), t("Invert color", "Zamenit farby")));
            row(layout, {},
                radioGroup("DateRadioGroup", {},
                           {t("Moving date", "Beziaci datum"), t("Stay date", "Stojaci datum")}));
            buildStayMoving(layout);
        } else {
            options->setTitle(t("Picture Options", "Volba obrazku"));
            // A picture takes a speed but no colour or font, so the common rows are not used here.
            row(layout, t("Speed", "Rychlost"), listBox("SpeedComboBox", speedNames(language)));
            row(layout, {},
                radioGroup("PictureRadioGroup", {},
                           {t("Picture 1", "Obrazok 1"), t("Picture 2", "Obrazok 2"), t("Picture 3", "Obrazok 3")}));
            row(layout, {},
                radioGroup("PicModeRadioGroup", {},
                           {t("Moving picture", "Beziaci obrazok"), t("Stay picture", "Stojaci obrazok")}));
            buildStayMoving(layout);
        }
        columns->addWidget(options);
        top->addLayout(columns);
        // The two columns took its place, so nothing else would free it.
        delete form;
        return;
    }
    case 8:
        spinWithUnit(form, t("Value of Pause :", "Hodnota pauzy :"), "PauseSpinEdit", "x 0,1 sec.");
        break;
    case 9:
        delete form;
        buildColorFlash(top);
        return;
    default:
        break;
    }
    top->addLayout(form);
}

// Each step is one grid row with its number, colour, back colour and enable box. The rows for the
// whole effect stand above and below the grid.
void TextEffectDialog::buildColorFlash(QVBoxLayout* top)
{
    const int language = m_form.language();
    auto* form = new QFormLayout;
    row(form, t("Speed", "Rychlost"), listBox("SpeedComboBox", speedNames(language)));
    row(form, t("Font", "Pismo"), listBox("FontComboBox", fontNames(language)));
    row(form, t("Cycle [times]", "Opakovat [x]"), spinEdit("TimesSpinEdit"));
    row(form, t("Step [x 0,1s]", "Krok [x 0,1s]"), spinEdit("TextOnSpinEdit"));
    top->addLayout(form);

    auto* grid = new QGridLayout;
    const QString headers[] = {t("Color", "Farba"), t("Back color", "Farba pozadia"), t("Enable", "Povolenie")};
    // Column 0 holds the step numbers, so the headers start one column to the right.
    for (int column = 0; column < 3; ++column)
        grid->addWidget(new QLabel(headers[column], this), 0, column + 1);
    // Steps count from 1, which leaves grid row 0 to the headers and gives names such as
    // F009ColorBox1.
    for (int step = 1; step <= kColorFlashRows; ++step) {
        grid->addWidget(new QLabel(QString::number(step), this), step, 0);
        grid->addWidget(colorBox(TextEffectForm::rowName(name("ColorBox"), step), false), step, 1);
        grid->addWidget(colorBox(TextEffectForm::rowName(name("BackColorBox"), step), true), step, 2);
        const QString enable = TextEffectForm::rowName(name("EnableCheckBox"), step);
        auto* box = checkBox(enable, {});
        grid->addWidget(box, step, 3);
    }
    top->addLayout(grid);

    auto* lower = new QFormLayout;
    row(lower, {}, checkBox(name("ShiftOutCheckBox"), t("Shift Out", "Odsun von")));
    row(lower, t("Flashing text", "Zobrazovany text"), textEdit(name("TextEdit")));
    top->addLayout(lower);
}

// --- values ---

void TextEffectDialog::load()
{
    // Setting a widget sends the same signal as a user's edit. Without this flag, filling the
    // window would write back into the form and mark the dialog as changed.
    m_loading = true;
    for (const QString& control : m_form.valueControls()) {
        // The cast that succeeds decides how the value is applied. A group box matches none of the
        // three, so its button group is looked up by the same name, and a value without a button
        // leaves the choice alone.
        QWidget* widget = m_controls.value(control);
        const int value = m_form.value(control);
        if (auto* combo = qobject_cast<QComboBox*>(widget))
            combo->setCurrentIndex(value);
        else if (auto* spin = qobject_cast<QSpinBox*>(widget))
            spin->setValue(value);
        else if (auto* check = qobject_cast<QCheckBox*>(widget))
            check->setChecked(value != 0);
        else if (QButtonGroup* radios = m_radios.value(control); radios != nullptr && radios->button(value))
            radios->button(value)->setChecked(true);
    }
    // Texts come from their own accessor and not from value(). The name edit is not part of
    // textEdits(), so it is added here.
    for (const QString& edit : m_form.textEdits() + QStringList{m_form.nameEdit()})
        if (auto* line = qobject_cast<QLineEdit*>(m_controls.value(edit)))
            line->setText(m_form.text(edit));
    // Lowered before the refresh, so edits made from now on count as the user's.
    m_loading = false;
    refreshEnabled();
}

void TextEffectDialog::refreshEnabled()
{
    // Asks about every registered control, because one value can switch several others, as the
    // stay and moving modes do. Controls without a remembered caption give a null label and are
    // skipped.
    for (auto it = m_controls.constBegin(); it != m_controls.constEnd(); ++it) {
        const bool enabled = m_form.isEnabled(it.key());
        it.value()->setEnabled(enabled);
        if (QLabel* caption = m_captions.value(it.key()))
            caption->setEnabled(enabled);
    }
}

void TextEffectDialog::controlChanged(const QString& objectName)
{
    // Also stops recursion when load() is called from below and changes further check boxes.
    if (m_loading)
        return;
    QWidget* widget = m_controls.value(objectName);
    if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        m_form.setValue(objectName, combo->currentIndex());
    } else if (auto* spin = qobject_cast<QSpinBox*>(widget)) {
        m_form.setValue(objectName, spin->value());
    } else if (auto* check = qobject_cast<QCheckBox*>(widget)) {
        const QString enableBase = name("EnableCheckBox");
        // The step boxes share a base name followed by their number, so F009EnableCheckBox2 leaves
        // 2 after the base is cut off.
        if (m_form.type() == 9 && objectName.startsWith(enableBase)) {
            // The form settles which steps follow from the click, as when unticking step 2 also
            // clears step 3. load() then shows the outcome in all the rows.
            m_form.clickStepEnable(objectName.mid(enableBase.size()).toInt(), check->isChecked());
            load();
        } else {
            m_form.setValue(objectName, check->isChecked() ? 1 : 0);
        }
    } else if (QButtonGroup* radios = m_radios.value(objectName)) {
        m_form.setValue(objectName, radios->checkedId());
    } else if (auto* line = qobject_cast<QLineEdit*>(widget)) {
        m_form.setText(objectName, line->text());
    }
    // Set for each edit and not taken back if the user restores the old value.
    m_changed = true;
    refreshEnabled();
}

} // namespace effectra::dialogs

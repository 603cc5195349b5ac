/*
 * Shows a page read-only on a stack of sheets for the different kinds of page, and fills them by
 * object name. The constructor builds the sheets in a fixed order, and showView() takes the page
 * kind's enum value as the index into the stack, so both orders must agree. The keys of a view's
 * texts and colours are the names the build methods give their fields. Widgets belonging to a
 * numbered row are also noted by that number, which is how showRows() hides the surplus ones. The
 * picture files buttons alone act, through the callback.
 */
#include "message_editing/folionaut/pagesheets.h"

#include <QButtonGroup>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace messageediting::folionaut {
namespace {

// Settings fields share the width between these bounds.
constexpr int kSettingMinWidth = 100;
// Without an upper bound a sheet with few settings, such as the pause sheet with one, would
// stretch its field across the window.
constexpr int kSettingMaxWidth = 170;
constexpr int kFontWidth = 120;
constexpr int kModeWidth = 60;
constexpr int kColorPanelSize = 16;

// Labels of one kind share a name on every sheet, so that one caption
// table entry words them all.
QLabel* caption(QWidget* parent, const QString& name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    return label;
}

QLineEdit* readOnlyField(QWidget* parent, const QString& name, int width = 0)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setReadOnly(true);
    // A click gives the field the focus, so its text can be selected and copied, while the Tab key
    // passes it by.
    edit->setFocusPolicy(Qt::ClickFocus);
    if (width > 0)
        edit->setFixedWidth(width);
    return edit;
}

// A row's text as the panel shows it: lit letters on a dark face, so that
// every colour of the panels (yellow too) reads; a text without a colour of
// its own is pale.
QLineEdit* rowText(QWidget* parent, const QString& name)
{
    QLineEdit* edit = readOnlyField(parent, name);
    QPalette palette = edit->palette();
    // Base is the face of the field and Text its letters. setColor() later replaces Text alone, so
    // the dark face stays.
    palette.setColor(QPalette::Base, QColor(0, 0, 0));
    palette.setColor(QPalette::Text, QColor(210, 210, 210));
    edit->setPalette(palette);
    return edit;
}

QFrame* colorPanel(QWidget* parent, const QString& name)
{
    auto* panel = new QFrame(parent);
    panel->setObjectName(name);
    panel->setFrameShape(QFrame::Box);
    panel->setFixedSize(kColorPanelSize, kColorPanelSize);
    // A plain frame does not paint its Window colour by itself; without this the colours put there
    // by setColor() would not be seen.
    panel->setAutoFillBackground(true);
    return panel;
}

// The settings of a sheet: one column per field, its label above it.
struct Setting {
    const char* label;
    const char* role;
};

QHBoxLayout* settingsRow(QWidget* sheet, PageSheet kind, std::initializer_list<Setting> settings)
{
    auto* row = new QHBoxLayout;
    for (const Setting& s : settings) {
        auto* column = new QVBoxLayout;
        column->setSpacing(1);
        column->addWidget(caption(sheet, QString::fromLatin1(s.label)));
        // The label may repeat within a sheet, the role may not: it makes the name by which
        // showView() finds the field.
        QLineEdit* edit = readOnlyField(sheet, sheetField(kind, s.role));
        edit->setMinimumWidth(kSettingMinWidth);
        edit->setMaximumWidth(kSettingMaxWidth);
        column->addWidget(edit);
        row->addLayout(column, 1);
    }
    // Takes only what the fields leave at their widest.
    row->addStretch(0);
    return row;
}

QString rowLabelName(int row)
{
    return QStringLiteral("Row%1Label").arg(row);
}

QVBoxLayout* sheetColumn(QWidget* sheet)
{
    auto* column = new QVBoxLayout(sheet);
    column->setContentsMargins(6, 4, 6, 4);
    column->setSpacing(4);
    return column;
}

QGridLayout* rowsGrid(QVBoxLayout* column)
{
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(2);
    column->addLayout(grid);
    // The stretch keeps the rows together at the top when the sheet is taller than they are.
    // Anything added to the column afterwards would land below it.
    column->addStretch(1);
    return grid;
}

} // namespace

QColor viewColor(ViewColor color, const QPalette& palette)
{
    switch (color) {
    case ViewColor::ButtonFace:
        return palette.color(QPalette::Button);
    case ViewColor::Red:
        return QColor(255, 0, 0);
    case ViewColor::Maroon:
        return QColor(128, 0, 0);
    case ViewColor::Green:
        return QColor(0, 128, 0);
    case ViewColor::Yellow:
        return QColor(255, 255, 0);
    case ViewColor::Black:
        return QColor(0, 0, 0);
    }
    return {};
}

PageSheets::PageSheets(std::function<void(int row)> onPictureFiles, QWidget* parent)
    : QStackedWidget(parent), m_onPictureFiles(std::move(onPictureFiles))
{
    setObjectName(QStringLiteral("PageControl"));
    // The order of these calls gives the sheets their index in the stack, Book 0, Flash 1 and so
    // on to Pause 6. A new kind has to be added at the same place here and in PageSheet.
    buildBook(addSheet(PageSheet::Book), PageSheet::Book);
    buildFlash(addSheet(PageSheet::Flash));
    buildColorFlash(addSheet(PageSheet::ColorFlash));
    buildRolling(addSheet(PageSheet::Rolling));
    buildDateTime(addSheet(PageSheet::DateTime));
    buildPicture(addSheet(PageSheet::Picture));
    buildPause(addSheet(PageSheet::Pause));
}

QWidget* PageSheets::addSheet(PageSheet kind)
{
    auto* sheet = new QWidget(this);
    sheet->setObjectName(sheetPrefix(kind) + QStringLiteral("Sheet"));
    addWidget(sheet);
    return sheet;
}

void PageSheets::rowWidget(int row, QWidget* widget)
{
    // Rows count from 1 and the slots from 0, so row 7 is kept in slot 6.
    m_rowWidgets.at(static_cast<std::size_t>(row - 1)).push_back(widget);
}

void PageSheets::addFontAndTextRow(QWidget* sheet, QGridLayout* grid, PageSheet kind, int row)
{
    QLabel* label = caption(sheet, rowLabelName(row));
    QLineEdit* font = readOnlyField(sheet, rowFontField(kind, row), kFontWidth);
    QLineEdit* text = rowText(sheet, rowTextField(kind, row));
    // The row number serves as grid row as well, since grid row 0 is taken by the Font heading
    // that the callers add.
    grid->addWidget(label, row, 0);
    grid->addWidget(font, row, 1);
    grid->addWidget(text, row, 2);
    for (QWidget* w : {static_cast<QWidget*>(label), static_cast<QWidget*>(font), static_cast<QWidget*>(text)})
        rowWidget(row, w);
}

void PageSheets::buildBook(QWidget* sheet, PageSheet kind)
{
    QVBoxLayout* column = sheetColumn(sheet);
    // Both pauses share the label name and so the wording; the roles EntryPause and ClearPause
    // tell their fields apart.
    column->addLayout(settingsRow(sheet, kind,
                                  {{"EntryEffectLabel", "EntryEffect"},
                                   {"PauseLabel", "EntryPause"},
                                   {"ClearEffectLabel", "ClearEffect"},
                                   {"PauseLabel", "ClearPause"}}));
    QGridLayout* grid = rowsGrid(column);
    grid->addWidget(caption(sheet, QStringLiteral("FontLabel")), 0, 1);
    for (int row = 1; row <= kPageViewRows; ++row)
        addFontAndTextRow(sheet, grid, kind, row);
    grid->setColumnStretch(2, 1);
}

void PageSheets::buildFlash(QWidget* sheet)
{
    QVBoxLayout* column = sheetColumn(sheet);
    column->addLayout(settingsRow(sheet, PageSheet::Flash,
                                  {{"TextOnLabel", "TextOn"}, {"TextOffLabel", "TextOff"}, {"CycleLabel", "Cycle"}}));
    QGridLayout* grid = rowsGrid(column);
    grid->addWidget(caption(sheet, QStringLiteral("FontLabel")), 0, 1);
    for (int row = 1; row <= kPageViewRows; ++row)
        addFontAndTextRow(sheet, grid, PageSheet::Flash, row);
    grid->setColumnStretch(2, 1);
}

void PageSheets::buildColorFlash(QWidget* sheet)
{
    QVBoxLayout* column = sheetColumn(sheet);
    column->addLayout(
        settingsRow(sheet, PageSheet::ColorFlash, {{"StepLabel", "Step"}, {"CycleLabel", "Cycle"}}));
    auto* panels = new QGridLayout;
    panels->setHorizontalSpacing(3);
    panels->setVerticalSpacing(3);
    panels->addWidget(caption(sheet, QStringLiteral("ColorsLabel")), 0, 0);
    panels->addWidget(caption(sheet, QStringLiteral("BackColorsLabel")), 1, 0);
    // Step k stands in grid column k, with its text colour in row 0 and its background in row 1,
    // as column 0 holds the two labels.
    for (int k = 1; k <= kColorFlashSteps; ++k) {
        panels->addWidget(colorPanel(sheet, colorFlashPanel(k, false)), 0, k);
        panels->addWidget(colorPanel(sheet, colorFlashPanel(k, true)), 1, k);
    }
    // An empty column behind the last step takes the spare width, so the small squares stay side
    // by side.
    panels->setColumnStretch(kColorFlashSteps + 1, 1);
    column->addLayout(panels);
    QGridLayout* grid = rowsGrid(column);
    grid->addWidget(caption(sheet, QStringLiteral("FontLabel")), 0, 1);
    for (int row = 1; row <= kPageViewRows; ++row)
        addFontAndTextRow(sheet, grid, PageSheet::ColorFlash, row);
    grid->setColumnStretch(2, 1);
}

void PageSheets::buildRolling(QWidget* sheet)
{
    QVBoxLayout* column = sheetColumn(sheet);
    column->addLayout(settingsRow(sheet, PageSheet::Rolling,
                                  {{"SpeedLabel", "Speed"}, {"DirectionLabel", "Direction"}, {"FontLabel", "Font"}}));
    // The colours and the ending on a line of their own, so that the sheet
    // fits the narrowest window.
    QHBoxLayout* second = settingsRow(sheet, PageSheet::Rolling, {{"EndingLabel", "Ending"}});
    // The ending's row already holds its field and the closing stretch, so the colours are
    // inserted in front of them at 0 and 1. The line then reads colour, back colour, ending.
    int at = 0;
    for (const auto& [label, panel] : {std::pair{"ColorLabel", kRollingColorPanel},
                                        std::pair{"BackColorLabel", kRollingBackColorPanel}}) {
        auto* box = new QVBoxLayout;
        box->setSpacing(1);
        box->addWidget(caption(sheet, QString::fromLatin1(label)));
        box->addWidget(colorPanel(sheet, panel), 0, Qt::AlignHCenter);
        second->insertLayout(at++, box);
    }
    column->addLayout(second);
    auto* memo = new QPlainTextEdit(sheet);
    // showView() finds the text under this name, looking for a memo once no line field matches.
    // The sheet notes no numbered rows, so showRows() leaves it as it is.
    memo->setObjectName(kRollingMemo);
    memo->setReadOnly(true);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    column->addWidget(memo, 1);
}

void PageSheets::buildDateTime(QWidget* sheet)
{
    QVBoxLayout* column = sheetColumn(sheet);
    column->addLayout(settingsRow(sheet, PageSheet::DateTime,
                                  {{"PauseLabel", "Pause"},
                                   {"ClearEffectLabel", "ClearEffect"},
                                   {"PauseLabel", "ClearPause"}}));
    QGridLayout* grid = rowsGrid(column);
    grid->addWidget(caption(sheet, QStringLiteral("FontLabel")), 0, 1);
    for (int row = 1; row <= kPageViewRows; ++row) {
        addFontAndTextRow(sheet, grid, PageSheet::DateTime, row);
        QLabel* modeLabel = caption(sheet, QStringLiteral("Mode%1Label").arg(row));
        QLineEdit* mode = readOnlyField(sheet, rowModeField(row), kModeWidth);
        grid->addWidget(modeLabel, row, 3);
        grid->addWidget(mode, row, 4);
        // The mode belongs to its row and is noted too; otherwise it would stay visible beside a
        // row that showRows() has hidden.
        rowWidget(row, modeLabel);
        rowWidget(row, mode);
    }
    grid->setColumnStretch(2, 1);
}

void PageSheets::buildPicture(QWidget* sheet)
{
    QVBoxLayout* column = sheetColumn(sheet);
    column->addLayout(settingsRow(sheet, PageSheet::Picture,
                                  {{"EntryEffectLabel", "EntryEffect"},
                                   {"PauseLabel", "EntryPause"},
                                   {"ClearEffectLabel", "ClearEffect"},
                                   {"PauseLabel", "ClearPause"}}));
    QGridLayout* grid = rowsGrid(column);
    for (int row = 1; row <= kPageViewRows; ++row) {
        QLabel* label = caption(sheet, rowLabelName(row));
        auto* group = new QFrame(sheet);
        group->setObjectName(pictureChoiceGroup(row));
        group->setFrameShape(QFrame::StyledPanel);
        auto* items = new QHBoxLayout(group);
        items->setContentsMargins(6, 1, 6, 1);
        // The button group is a child of the frame because showView() looks it up there. The radio
        // names repeat in each row, so a search by name alone could not tell the rows apart.
        auto* buttons = new QButtonGroup(group);
        for (int item = 1; item <= 3; ++item) {
            auto* radio = new QRadioButton(group);
            radio->setObjectName(QStringLiteral("Picture%1RadioButton").arg(item));
            // The view shows the page's choice; only its dialog changes it.
            radio->setAttribute(Qt::WA_TransparentForMouseEvents);
            radio->setFocusPolicy(Qt::NoFocus);
            buttons->addButton(radio, item - 1);
            items->addWidget(radio);
        }
        items->addStretch(1);
        auto* files = new QPushButton(sheet);
        files->setObjectName(pictureFilesButton(row));
        // row is captured by value, as the loop has ended by the time of a click; with an empty
        // callback the button does nothing.
        connect(files, &QPushButton::clicked, this, [this, row] {
            if (m_onPictureFiles)
                m_onPictureFiles(row);
        });
        grid->addWidget(label, row, 0);
        grid->addWidget(group, row, 1);
        grid->addWidget(files, row, 2);
        for (QWidget* w : {static_cast<QWidget*>(label), static_cast<QWidget*>(group), static_cast<QWidget*>(files)})
            rowWidget(row, w);
    }
    grid->setColumnStretch(1, 1);
}

void PageSheets::buildPause(QWidget* sheet)
{
    QVBoxLayout* column = sheetColumn(sheet);
    column->addLayout(settingsRow(sheet, PageSheet::Pause, {{"PauseLabel", "Pause"}}));
    column->addStretch(1);
}

void PageSheets::showRows(int rows)
{
    // With rows at 3, rows 1 to 3 are shown and the rest hidden. Sheets not in front are set too,
    // so the limit still holds after a change of sheet.
    for (int row = 1; row <= kPageViewRows; ++row)
        for (QWidget* w : m_rowWidgets.at(static_cast<std::size_t>(row - 1)))
            w->setVisible(row <= rows);
}

void PageSheets::setColor(const QString& name, ViewColor color)
{
    // The search covers the whole stack, not only the current sheet, so a coloured widget needs a
    // name that no other sheet uses. An unknown name is skipped.
    QWidget* target = findChild<QWidget*>(name);
    if (target == nullptr)
        return;
    QPalette palette = target->palette();
    // Only Text or Window is changed below, never Button, so ButtonFace still yields the original
    // face when a panel loses its colour again.
    const QColor drawn = viewColor(color, palette);
    // A field shows its text in the colour, a panel is filled with it.
    if (qobject_cast<QLineEdit*>(target) != nullptr)
        palette.setColor(QPalette::Text, drawn);
    else
        palette.setColor(QPalette::Window, drawn);
    target->setPalette(palette);
}

void PageSheets::showView(const std::optional<PageView>& view)
{
    // With no page the stack is only hidden; nothing in it is cleared.
    if (!view) {
        setVisible(false);
        return;
    }
    const int index = static_cast<int>(view->sheet);
    // Only the sheet shown counts for the size, so that a wide sheet does
    // not give the others scroll bars.
    for (int i = 0; i < count(); ++i)
        widget(i)->setSizePolicy(i == index ? QSizePolicy::Preferred : QSizePolicy::Ignored,
                                 i == index ? QSizePolicy::Preferred : QSizePolicy::Ignored);
    setCurrentIndex(index);
    QWidget* sheet = widget(index);
    // A name found neither as a line field nor as a memo is passed over. A field the view does not
    // name keeps its former text, so a view has to name each field it wants emptied.
    for (auto it = view->texts.cbegin(); it != view->texts.cend(); ++it) {
        if (auto* edit = sheet->findChild<QLineEdit*>(it.key()))
            edit->setText(it.value());
        else if (auto* memo = sheet->findChild<QPlainTextEdit*>(it.key()))
            memo->setPlainText(it.value());
    }
    for (auto it = view->colors.cbegin(); it != view->colors.cend(); ++it)
        setColor(it.key(), it.value());
    if (view->sheet == PageSheet::Picture) {
        for (int row = 1; row <= kPageViewRows; ++row) {
            auto* group = sheet->findChild<QFrame*>(pictureChoiceGroup(row));
            auto* buttons = group != nullptr ? group->findChild<QButtonGroup*>() : nullptr;
            if (buttons == nullptr)
                continue;
            // The button ids run from 0 to 2, so 0 marks Picture 1, and any other number leaves
            // all three buttons unmarked.
            const int item = view->pictureItems.at(static_cast<std::size_t>(row - 1));
            // An exclusive group does not let its marked button be unmarked, so the rule is lifted
            // while the marks are set and put back afterwards.
            buttons->setExclusive(false);
            for (QAbstractButton* button : buttons->buttons())
                button->setChecked(buttons->id(button) == item);
            buttons->setExclusive(true);
        }
    }
    setVisible(true);
}

} // namespace messageediting::folionaut

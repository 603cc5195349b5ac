#pragma once
// The page editor's read-only view of one page, without any window: which
// sheet a page type is shown on, and what each field of that sheet shows
// (its text, its colour, the picture chosen in a row), worked out from the
// page describer's two lists (the settings in words and the row texts).
// The window draws exactly what this holds.

#include <QMap>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <optional>

namespace messageediting {

inline constexpr int kPageViewRows = 7;

// The sheets in their order on the page control.
enum class PageSheet { Book = 0, Flash, ColorFlash, Rolling, DateTime, Picture, Pause };
inline constexpr int kPageSheetCount = 7;

// The sheet of page types 11 to 20; nothing for any other type.
std::optional<PageSheet> sheetOfPageType(std::int32_t pageType);

// The object name prefix of a sheet: "Book", "Flash", "ColorFlash",
// "Rolling", "DateTime", "Picture", "Pause".
QString sheetPrefix(PageSheet sheet);

// The colours the view gives texts and colour panels.
enum class ViewColor { ButtonFace, Red, Maroon, Green, Yellow, Black };

// The colour a letter stands for on a panel of colorSet: one colour panels
// show "R" red, "G" maroon and "Y" red; red and green panels "R" red, "G"
// green and "Y" yellow. Nothing for any other letter or colour set.
std::optional<ViewColor> letterColor(const QString& letter, int colorSet);

// A settings field: the sheet's prefix, the role and "LabeledEdit"
// ("BookEntryEffectLabeledEdit"). The roles: Book and Picture "EntryEffect",
// "EntryPause", "ClearEffect", "ClearPause"; Flash "TextOn", "TextOff",
// "Cycle"; ColorFlash "Step", "Cycle"; Rolling "Speed", "Direction", "Font",
// "Ending"; DateTime "Pause", "ClearEffect", "ClearPause"; Pause "Pause".
QString sheetField(PageSheet sheet, const char* role);
// Row fields: the sheet's prefix, the row number (from 1) and the role.
QString rowFontField(PageSheet sheet, int row);  // "Book2FontLabeledEdit"
QString rowTextField(PageSheet sheet, int row);  // "Book2RowLabeledEdit"
QString rowModeField(int row);                   // "DateTime2ModeLabeledEdit"
QString pictureChoiceGroup(int row);             // "Picture2RadioGroup"
QString pictureFilesButton(int row);             // "Picture2FilesBitBtn"
// "ColorFlashColor5Panel" and "ColorFlashBackColor5Panel" (k from 1 to 16).
QString colorFlashPanel(int k, bool back);
inline const QString kRollingMemo = QStringLiteral("RollingMemo");
inline const QString kRollingColorPanel = QStringLiteral("RollingColorPanel");
inline const QString kRollingBackColorPanel = QStringLiteral("RollingBackColorPanel");
inline constexpr int kColorFlashSteps = 16;

struct PageView {
    PageSheet sheet = PageSheet::Book;
    // Field object name -> the text it shows.
    QMap<QString, QString> texts;
    // Field or panel object name -> its colour. A field without an entry
    // keeps the colour it had.
    QMap<QString, ViewColor> colors;
    // Picture sheet: the radio item (0 to 2) of each row; -1 none.
    std::array<int, kPageViewRows> pictureItems{-1, -1, -1, -1, -1, -1, -1};
    bool operator==(const PageView&) const = default;
};

// The view of a page of pageType on its sheet; nothing for a type without
// one. settings and texts are the describer's lists (entries past their end
// read as empty); rows is the number of panel rows shown.
std::optional<PageView> buildPageView(std::int32_t pageType, const QStringList& settings, const QStringList& texts,
                                      int rows, int colorSet);

} // namespace messageediting

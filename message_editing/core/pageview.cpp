/*
 * Maps the describer's flat settings and text lists onto the named fields of one sheet.
 * buildPageView picks the sheet from the page type, then reads each field at a fixed index or at
 * an index computed from the row number, and stores it under the field's object name. Those names
 * come from the small name builders here, so a window looking up a field has to use the same
 * builders. Missing entries read as empty text, so a short list blanks fields instead of stopping
 * the view.
 */
#include "message_editing/core/pageview.h"

#include <algorithm>

namespace messageediting {
namespace {

// Negative indexes count as missing too, so callers can compute an index without checking it.
QString entry(const QStringList& list, int index)
{
    return index >= 0 && index < list.size() ? list.at(index) : QString();
}

QString rowField(PageSheet sheet, int row, const char* role)
{
    return sheetPrefix(sheet) + QString::number(row) + QLatin1String(role) + QStringLiteral("LabeledEdit");
}

// The Book and Picture sheets share the entry and clear fields.
void entryAndClear(PageView& view, const QStringList& s)
{
    // Settings 0 and 4 have no field here.
    view.texts[sheetField(view.sheet, "EntryEffect")] = entry(s, 1);
    view.texts[sheetField(view.sheet, "EntryPause")] = entry(s, 2);
    view.texts[sheetField(view.sheet, "ClearEffect")] = entry(s, 3);
    view.texts[sheetField(view.sheet, "ClearPause")] = entry(s, 5);
}

// A row's font and its text in the colour of its letter, from the row's
// first display entry.
void fontAndColouredText(PageView& view, const QStringList& s, const QStringList& t, int row, int first,
                         int colorSet)
{
    // The font sits at first and the colour letter right after it, while the text comes from the
    // other list. Book row 2 has first = 11: font s[11], letter s[12], text t[1].
    view.texts[rowFontField(view.sheet, row)] = entry(s, first);
    view.texts[rowTextField(view.sheet, row)] = entry(t, row - 1);
    // An unknown or missing letter adds no map entry, rather than a default colour as panelColor
    // does.
    if (const std::optional<ViewColor> color = letterColor(entry(s, first + 1), colorSet))
        view.colors[rowTextField(view.sheet, row)] = *color;
}

// A colour panel starts as the button face and takes its letter's colour.
ViewColor panelColor(const QString& letter, int colorSet)
{
    return letterColor(letter, colorSet).value_or(ViewColor::ButtonFace);
}

// The choice arrives in words, in either language, so both spellings are tried. "Picture 2" gives
// item 1; a text that matches neither form exactly gives -1.
int pictureItem(const QString& choice)
{
    for (int item = 0; item < 3; ++item) {
        const QString number = QString::number(item + 1);
        if (choice == QStringLiteral("Picture ") + number || choice == QStringLiteral("Obrazok ") + number)
            return item;
    }
    return -1;
}

QString lastNonEmptyTexts(const QStringList& texts)
{
    // Only trailing blanks go; blank lines between texts are kept. "A", "", "B", "" becomes A, a
    // blank line and B, and a list of blanks becomes empty text.
    qsizetype end = texts.size();
    while (end > 0 && texts.at(end - 1).isEmpty())
        --end;
    return texts.mid(0, end).join(u'\n');
}

} // namespace

// Several types share a sheet (11 to 13 Book, 14 and 16 Flash), so a type cannot be worked back
// from its sheet.
std::optional<PageSheet> sheetOfPageType(std::int32_t pageType)
{
    switch (pageType) {
    case 11:
    case 12:
    case 13:
        return PageSheet::Book;
    case 14:
    case 16:
        return PageSheet::Flash;
    case 15:
        return PageSheet::ColorFlash;
    case 17:
        return PageSheet::Rolling;
    case 18:
        return PageSheet::DateTime;
    case 19:
        return PageSheet::Picture;
    case 20:
        return PageSheet::Pause;
    default:
        return std::nullopt;
    }
}

QString sheetPrefix(PageSheet sheet)
{
    switch (sheet) {
    case PageSheet::Book:
        return QStringLiteral("Book");
    case PageSheet::Flash:
        return QStringLiteral("Flash");
    case PageSheet::ColorFlash:
        return QStringLiteral("ColorFlash");
    case PageSheet::Rolling:
        return QStringLiteral("Rolling");
    case PageSheet::DateTime:
        return QStringLiteral("DateTime");
    case PageSheet::Picture:
        return QStringLiteral("Picture");
    case PageSheet::Pause:
        return QStringLiteral("Pause");
    }
    // Reached only by a value outside the enumerators. Without a default label, compilers can warn
    // when a new sheet is not handled above.
    return {};
}

std::optional<ViewColor> letterColor(const QString& letter, int colorSet)
{
    if (colorSet == 0) {
        if (letter == QLatin1String("R") || letter == QLatin1String("Y"))
            return ViewColor::Red;
        if (letter == QLatin1String("G"))
            return ViewColor::Maroon;
    } else if (colorSet == 1) {
        if (letter == QLatin1String("R"))
            return ViewColor::Red;
        if (letter == QLatin1String("G"))
            return ViewColor::Green;
        if (letter == QLatin1String("Y"))
            return ViewColor::Yellow;
    }
    // Callers treat this differently: a row text gets no colour entry, a colour panel falls back
    // to the button face.
    return std::nullopt;
}

QString sheetField(PageSheet sheet, const char* role)
{
    return sheetPrefix(sheet) + QLatin1String(role) + QStringLiteral("LabeledEdit");
}

QString rowFontField(PageSheet sheet, int row)
{
    return rowField(sheet, row, "Font");
}

QString rowTextField(PageSheet sheet, int row)
{
    return rowField(sheet, row, "Row");
}

QString rowModeField(int row)
{
    return rowField(PageSheet::DateTime, row, "Mode");
}

QString pictureChoiceGroup(int row)
{
    return QStringLiteral("Picture%1RadioGroup").arg(row);
}

QString pictureFilesButton(int row)
{
    return QStringLiteral("Picture%1FilesBitBtn").arg(row);
}

QString colorFlashPanel(int k, bool back)
{
    // The first arg replaces %1 and the second %2. For k = 5 and back false, %1 becomes empty and
    // the name is ColorFlashColor5Panel.
    return QStringLiteral("ColorFlash%1Color%2Panel").arg(back ? QStringLiteral("Back") : QString()).arg(k);
}

std::optional<PageView> buildPageView(std::int32_t pageType, const QStringList& s, const QStringList& t, int rows,
                                      int colorSet)
{
    const std::optional<PageSheet> sheet = sheetOfPageType(pageType);
    if (!sheet)
        return std::nullopt;
    // Starts from an empty view, so it holds fields of the chosen sheet only.
    PageView view;
    view.sheet = *sheet;
    // Besides limiting the fields, this keeps row - 1 inside the seven entries of pictureItems.
    rows = std::clamp(rows, 0, kPageViewRows);
    switch (*sheet) {
    case PageSheet::Book:
        entryAndClear(view, s);
        // Each row takes five settings, starting at 6 for row 1 and 11 for row 2.
        for (int row = 1; row <= rows; ++row)
            fontAndColouredText(view, s, t, row, 5 * row + 1, colorSet);
        break;
    case PageSheet::Flash:
        view.texts[sheetField(*sheet, "TextOn")] = entry(s, 0);
        view.texts[sheetField(*sheet, "TextOff")] = entry(s, 1);
        view.texts[sheetField(*sheet, "Cycle")] = entry(s, 2);
        // Five settings per row again, but after three general ones: row 1 starts at 3, row 2 at
        // 8.
        for (int row = 1; row <= rows; ++row)
            fontAndColouredText(view, s, t, row, 5 * row - 2, colorSet);
        break;
    case PageSheet::ColorFlash:
        view.texts[sheetField(*sheet, "Step")] = entry(s, 0);
        view.texts[sheetField(*sheet, "Cycle")] = entry(s, 1);
        // The letters stand at the even indexes 2 (k = 1) to 32 (k = 16). The back panels are
        // black whatever the settings say.
        for (int k = 1; k <= kColorFlashSteps; ++k) {
            view.colors[colorFlashPanel(k, false)] = panelColor(entry(s, 2 * k), colorSet);
            view.colors[colorFlashPanel(k, true)] = ViewColor::Black;
        }
        // Row fonts follow the colour steps at 34, 36 and so on. The row texts get no colour here,
        // since the colours belong to the step panels.
        for (int row = 1; row <= rows; ++row) {
            view.texts[rowFontField(*sheet, row)] = entry(s, 32 + 2 * row);
            view.texts[rowTextField(*sheet, row)] = entry(t, row - 1);
        }
        break;
    case PageSheet::Rolling:
        view.texts[sheetField(*sheet, "Speed")] = entry(s, 0);
        view.texts[sheetField(*sheet, "Direction")] = entry(s, 1);
        view.texts[sheetField(*sheet, "Font")] = entry(s, 2);
        // Setting 4 is not read: the back panel is fixed to black, and the ending comes from
        // setting 5.
        view.colors[kRollingColorPanel] = panelColor(entry(s, 3), colorSet);
        view.colors[kRollingBackColorPanel] = ViewColor::Black;
        view.texts[sheetField(*sheet, "Ending")] = entry(s, 5);
        // The padding the describer adds is no text of the page.
        view.texts[kRollingMemo] = lastNonEmptyTexts(t);
        break;
    case PageSheet::DateTime:
        view.texts[sheetField(*sheet, "Pause")] = entry(s, 1);
        view.texts[sheetField(*sheet, "ClearEffect")] = entry(s, 2);
        view.texts[sheetField(*sheet, "ClearPause")] = entry(s, 4);
        for (int row = 1; row <= rows; ++row) {
            // Seven settings per row: row 1 starts at 5 and row 2 at 12, with their modes three
            // further on at 8 and 15.
            const int b = 7 * row - 2;
            fontAndColouredText(view, s, t, row, b, colorSet);
            view.texts[rowModeField(row)] = entry(s, b + 3);
        }
        break;
    case PageSheet::Picture:
        entryAndClear(view, s);
        // Three settings per row: the choice is at 7 for row 1 and 10 for row 2. Rows beyond the
        // count keep -1.
        for (int row = 1; row <= rows; ++row)
            view.pictureItems[static_cast<std::size_t>(row - 1)] = pictureItem(entry(s, 3 * row + 4));
        break;
    case PageSheet::Pause:
        view.texts[sheetField(*sheet, "Pause")] = entry(s, 1);
        break;
    }
    return view;
}

} // namespace messageediting

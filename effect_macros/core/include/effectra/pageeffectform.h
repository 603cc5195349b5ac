#pragma once
// The logic behind the page effect dialogs (types 11 to 20): the controls of
// each dialog by object name with their values, ranges and list items, how a
// page block's parameter fields and texts are read into them, which
// controls show and are enabled, and what OK writes: the page block and the
// row pass blocks of the page compiler. The windows only mirror these
// values, so the whole behaviour runs and is tested without a display.
//
// Control values are ints (combo item, spin value, check box 0 or 1, radio
// item); texts are the name edit, the row text edits and the Rolling Page's
// memo (one text per line).

#include "effectra/macroblock.h"
#include "effectra/pagecompiler.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <utility>

namespace effectra {

inline constexpr int kColorFlashPageSteps = 16;
inline constexpr int kMaxPageNameLength = 31;
inline constexpr int kPageTextLength = 220;

constexpr bool isPageEffectType(int type) { return type >= 11 && type <= 20; }

// A macro name as a header can carry it: without ")," (which would end the
// name early and shift the block and page numbering), CR and LF, at most 31
// characters; an empty name becomes the type's name.
QString headerSafeMacroName(const QString& name, int type, int language);

// An item of an effect list: what it shows and the two parameter fields it
// writes (the second is ")" after a shift clear, else empty).
struct PageListItem {
    QString name;
    QString token;
    QString second;
};

class PageEffectForm {
public:
    // type 11 to 20 (anything else raises); moduleRows is brought into 1 to 7.
    PageEffectForm(int type, int moduleRows, int colorMode, int colorSet, int language);

    int type() const { return m_type; }
    int moduleRows() const { return m_moduleRows; }
    int colorMode() const { return m_colorMode; }
    int colorSet() const { return m_colorSet; }
    int language() const { return m_language; }

    // "F" + the three-digit type + suffix.
    QString controlName(const QString& suffix) const;
    // A row's control: prefix + "Row" + row + role ("F011Row1TextEdit"); the
    // Date/Time Page's mode group is "F018ModRow" + row + "RadioGroup".
    QString rowControl(int row, const QString& role) const;
    // A Color Flash Page step's control: "F015ColorBox" + step.
    QString stepControl(const QString& role, int step) const;
    QString modeGroup(int row) const;

    // The code list every colour box of the dialog shows. With fixed colours
    // the back colour boxes hold one more item "Black" (at blackItem()),
    // selected and disabled.
    const QStringList& codeList() const { return m_codeList; }
    bool blackBackColor() const { return m_colorMode == 0; }
    int blackItem() const { return static_cast<int>(m_codeList.size()); }
    bool isColorBox(const QString& control) const { return m_colorBoxes.contains(control); }
    bool isBackColorBox(const QString& control) const { return m_backColorBoxes.contains(control); }

    // Every control with an int value, in build order.
    QStringList valueControls() const { return m_order; }
    bool hasValue(const QString& control) const { return m_values.contains(control); }
    int value(const QString& control) const { return m_values.value(control); }
    // Kept within the control's range.
    void setValue(const QString& control, int value);
    int minimum(const QString& control) const { return m_ranges.value(control).first; }
    int maximum(const QString& control) const { return m_ranges.value(control).second; }
    // The items of a list or radio group (empty for colour boxes, spin edits
    // and check boxes).
    QStringList items(const QString& control) const;

    QString nameEdit() const { return controlName(QStringLiteral("MacroNameEdit")); }
    QString memo() const { return controlName(QStringLiteral("TextMemo")); }
    // The row text edits of rows 1 to 7 (none for the Picture, Pause and
    // Rolling Pages).
    QStringList textEdits() const;
    QString text(const QString& control) const { return m_texts.value(control); }
    void setText(const QString& control, const QString& text) { m_texts.insert(control, text); }
    QStringList memoLines() const { return m_memoLines; }
    void setMemoLines(const QStringList& lines) { m_memoLines = lines; }
    // The memo's text split into its lines (a final line break ends the last
    // line and starts none).
    static QStringList linesOfMemo(const QString& text);

    // Rows beyond the panel's module rows are hidden.
    bool isVisible(const QString& control) const;
    bool isEnabled(const QString& control) const;

    // Opening the dialog: the page's parameter fields and texts (steps 6 to
    // 8 of the opening). repeatCount is the number of rows the stored page
    // holds (at most 7 are read); a new page takes no texts. Raises on a
    // pause or cycle field that is not a number after its prefix and on a
    // global field that the parameter list lacks.
    void readPage(const QStringList& params, int repeatCount, const QStringList& texts, bool newPage);

    // Color Flash Page: the enable box of step (2 to 16) was clicked to
    // checked. The steps in use are always 1 to enabledSteps().
    void clickStepEnable(int step, bool checked);
    int enabledSteps() const { return m_steps; }

    // Date/Time Page: only the first row set to Time keeps it.
    void keepFirstTimeRow();

    // What OK writes, from the controls as they stand.
    QStringList parameterValues() const;
    QStringList pageTexts() const;
    PageBlock pageBlock() const;
    PageSettings settings() const;
    // OK: the rules that apply before writing (the Date/Time Page's one time
    // row), then the page block, its row pass blocks and the closing
    // "[Page]".
    QStringList acceptedPageLines();

private:
    enum class List { None, Speed, CopyEntry, CopyOrShift, Shift, BookClear, DiapositivClear, TenClear, Font,
                      RowMode, Picture };

    void addValue(const QString& name, int defaultValue, int minimum = 0, int maximum = 0, List list = List::None);
    void addList(const QString& suffix, List list) { addValue(controlName(suffix), 0, 0, 0, list); }
    void addSpin(const QString& suffix, int defaultValue, int minimum, int maximum);
    void addColorBox(const QString& name, bool back);
    void addRows();
    void addSteps();
    QList<PageListItem> listItems(List list) const;
    PageListItem itemOf(const QString& control) const;
    // The item whose token is the value; the first when there is none.
    int itemForToken(const QString& control, const QString& token) const;

    void readGlobals(const QStringList& p);
    void readRows(const QStringList& p, int rows, const QStringList& texts, bool newPage);
    void readSteps(const QStringList& p);
    void readRolling(const QStringList& p, const QStringList& texts);
    void readPause(const QStringList& p, int at, const QString& control);
    void readNumber(const QStringList& p, int at, const QString& control);
    void readColor(const QString& value, const QString& control);
    void readBackColor(const QString& value, const QString& control);

    QString colorOf(const QString& control) const;
    QString backColorOf(const QString& control) const;
    QString pauseOf(const QString& suffix) const;
    PageRow rowSettings(int row) const;
    void writeRow(int row, QStringList& out) const;

    int m_type;
    int m_moduleRows;
    int m_colorMode;
    int m_colorSet;
    int m_language;
    QStringList m_codeList;
    QHash<QString, int> m_values;
    QHash<QString, std::pair<int, int>> m_ranges;
    QHash<QString, List> m_lists;
    QStringList m_order;
    QStringList m_colorBoxes;
    QStringList m_backColorBoxes;
    QHash<QString, QString> m_texts;
    QStringList m_memoLines;
    int m_steps = 1;
};

} // namespace effectra

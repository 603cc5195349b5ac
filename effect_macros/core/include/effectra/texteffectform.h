#pragma once
// The logic behind the text effect dialogs (types 2 to 10): the values of
// every control by object name, how a block's parameter fields are read
// into them and how the block's lines are written from them, and which
// controls are enabled. The windows only mirror these values, so that the
// whole behaviour runs and is tested without a display.
//
// Control values are ints (combo item, spin value, check box 0 or 1, radio
// item); texts are the name edit and the text or pre-text edit.

#include <QHash>
#include <QString>
#include <QStringList>

namespace effectra {

inline constexpr int kFirstTextEffectType = 2;
inline constexpr int kLastTextEffectType = 10;
inline constexpr int kColorFlashRows = 16;

constexpr bool isTextEffectType(int type) { return type >= kFirstTextEffectType && type <= kLastTextEffectType; }

class TextEffectForm {
public:
    // type 2 to 10 (anything else raises); the design defaults of its controls.
    TextEffectForm(int type, int colorMode, int colorSet, int language);

    int type() const { return m_type; }
    int colorMode() const { return m_colorMode; }
    int colorSet() const { return m_colorSet; }
    int language() const { return m_language; }

    // "F" + the three-digit type + suffix: the control's object name.
    QString controlName(const QString& suffix) const;

    // The code list every colour box of the dialog shows.
    const QStringList& codeList() const { return m_codeList; }
    // With fixed colours the back colour boxes hold one more item "Black"
    // (at this index), selected and disabled.
    bool blackBackColor() const { return m_colorMode == 0; }
    int blackItem() const { return static_cast<int>(m_codeList.size()); }
    QStringList colorBoxes() const;
    QStringList backColorBoxes() const;

    bool hasValue(const QString& control) const { return m_values.contains(control); }
    int value(const QString& control) const { return m_values.value(control); }
    // Kept within the control's range (spin edits).
    void setValue(const QString& control, int value);
    int minimum(const QString& control) const;
    int maximum(const QString& control) const;
    QStringList valueControls() const { return m_order; }

    QString text(const QString& control) const { return m_texts.value(control); }
    void setText(const QString& control, const QString& text) { m_texts.insert(control, text); }
    // The name edit, and the text edit the block's first text goes to (the
    // pre-text edit for time, date and picture; empty for the pause).
    QString nameEdit() const { return controlName(QStringLiteral("MacroNameEdit")); }
    QString mainTextEdit() const;
    QStringList textEdits() const;
    // The characters a text edit holds (the name edit 31); 0 for no limit.
    int maxLength(const QString& textEdit) const;
    // Spin edits move by their arrows only, but for the pause's value.
    bool acceptsTyping(const QString& spinEdit) const;

    // Reads the block's parameter fields into the controls. Raises on a
    // pause, cycle, step or elapsed-time field that is not a number and on
    // empty fields for a dialog whose first field is always read.
    void readParams(const QStringList& params, int repeatCount);

    // The block's four lines: header, parameter line, text line and "()".
    QStringList blockLines() const;
    QStringList parameterValues() const;
    QString textLine() const;
    int headerRepeatCount() const;

    // Date and picture: the stay item of the mode radio group is chosen.
    bool stayMode() const;
    bool isEnabled(const QString& control) const;

    // Colour flash: the enable box of row (1 to 16) was clicked to checked.
    // The steps stay rows 1 to N; row 1 cannot be unchecked.
    void clickStepEnable(int row, bool checked);
    int colorFlashSteps() const;
    static QString rowName(const QString& base, int row) { return base + QString::number(row); }

private:
    void addValue(const QString& suffix, int defaultValue, int minimum = 0, int maximum = 0);
    void addPrestring();
    void readPrestring(const QStringList& p);
    void readStayMoving(const QStringList& p, int modeAt, int clearAt, const QString& radio);
    void readPrefixed(const QStringList& p, int at, const QString& control);
    QStringList prestringValues() const;
    void readColorFlash(const QStringList& p, int repeatCount);
    void setStep(int row, bool on);
    void pauseFields(QStringList& out) const;

    int m_type;
    int m_colorMode;
    int m_colorSet;
    int m_language;
    QStringList m_codeList;
    QHash<QString, int> m_values;
    QHash<QString, std::pair<int, int>> m_ranges;
    QStringList m_order;
    QHash<QString, QString> m_texts;
    // Colour flash: row 1's colour box is enabled by the first change of
    // another row's enable box.
    bool m_firstRowColorEnabled = false;
};

} // namespace effectra

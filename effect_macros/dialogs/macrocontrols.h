#pragma once
// The controls of a macro dialog, made and kept by object name: lists,
// colour boxes, spin edits, check boxes, radio groups, text edits and a
// memo. Each reports a change by the user through one callback with its
// name; values are set and read as ints (item, value, 0 or 1) or texts, so
// a dialog mirrors a form model without knowing the widget types.

#include <QHash>
#include <QObject>
#include <QPlainTextEdit>
#include <QString>
#include <QStringList>

#include <functional>

class QBoxLayout;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QDialog;
class QGroupBox;
class QKeyEvent;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QWidget;

namespace effectra::dialogs {

// Drops a key press that types a quote, with a beep: a quote would end the
// text of a macro text line. True when it was dropped.
bool refuseQuoteKey(QKeyEvent* event);

// The row every macro dialog ends with: the name caption and edit, then OK
// (accepts), Cancel (rejects) and a disabled Help, named prefix + "OKButton"
// and so on. Answers the Cancel button.
QPushButton* addNameAndButtons(QDialog& dialog, QBoxLayout& layout, QLineEdit& nameEdit, const QString& nameCaption,
                               const QString& prefix, int language);

// A memo that drops the quote key with a beep, as the text edits do.
class TextMemo : public QPlainTextEdit {
    Q_OBJECT
public:
    using QPlainTextEdit::QPlainTextEdit;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

class MacroControls {
public:
    using ChangeHandler = std::function<void(const QString& name)>;

    // Controls are children of owner; changed runs for every change the
    // user makes (not for those made by set*()).
    MacroControls(QWidget* owner, ChangeHandler changed);

    QComboBox* list(const QString& name, const QStringList& items);
    // The panel class's colours; with black, one more item "Black".
    QComboBox* colorBox(const QString& name, int colorMode, int colorSet, int language, bool black);
    // typing: the value may also be typed (as far as the range allows), else
    // it moves only by its arrows.
    QSpinBox* spinEdit(const QString& name, int minimum, int maximum, bool typing = false);
    QCheckBox* checkBox(const QString& name, const QString& caption);
    QGroupBox* radioGroup(const QString& name, const QString& title, const QStringList& items, int columns);
    QLineEdit* textEdit(const QString& name, int maxLength);
    TextMemo* memo(const QString& name);

    QWidget* widget(const QString& name) const { return m_widgets.value(name); }
    QStringList names() const { return m_widgets.keys(); }

    void setValue(const QString& name, int value);
    int value(const QString& name) const;
    void setText(const QString& name, const QString& text);
    QString text(const QString& name) const;

private:
    void add(const QString& name, QWidget* widget);
    void report(const QString& name);

    QWidget* m_owner;
    ChangeHandler m_changed;
    QHash<QString, QWidget*> m_widgets;
    QHash<QString, QButtonGroup*> m_radios;
    bool m_setting = false;
};

} // namespace effectra::dialogs

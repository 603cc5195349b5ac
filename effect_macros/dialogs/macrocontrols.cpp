/*
 * Makes the widgets of a macro dialog and keeps them in a hash by name, so that a dialog can read
 * and write them without their types. Each factory method fills its widget, registers it through
 * add and then connects its change signal to report. The setters raise m_setting while they work,
 * and report stays silent during that time, so the handler hears of the user's changes and not of
 * the dialog's own.
 */
#include "macrocontrols.h"

#include "colorbox.h"
#include "texteffectdialog.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

namespace effectra::dialogs {

// The typed text is tested and not the key code, so a quote is caught on any keyboard layout.
// Accepting the event keeps it from going on to the parent widget.
bool refuseQuoteKey(QKeyEvent* event)
{
    if (!event->text().contains(QLatin1Char('"')))
        return false;
    QApplication::beep();
    event->accept();
    return true;
}

QPushButton* addNameAndButtons(QDialog& dialog, QBoxLayout& layout, QLineEdit& nameEdit, const QString& nameCaption,
                               const QString& prefix, int language)
{
    // Language 1 is Slovak; any other number gives English.
    const bool slovak = language == 1;
    auto* nameRow = new QHBoxLayout;
    auto* nameLabel = new QLabel(nameCaption, &dialog);
    // The label's name is derived from the edit's, so the edit must have its object name before
    // this call.
    nameLabel->setObjectName(nameEdit.objectName() + QStringLiteral("Label"));
    nameLabel->setBuddy(&nameEdit);
    nameRow->addWidget(nameLabel);
    nameRow->addWidget(&nameEdit, 1);
    layout.addLayout(nameRow);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* ok = new QPushButton(QStringLiteral("OK"), &dialog);
    ok->setObjectName(prefix + QStringLiteral("OKButton"));
    // Enter presses OK.
    ok->setDefault(true);
    auto* cancel = new QPushButton(slovak ? QStringLiteral("Zrusit") : QStringLiteral("Cancel"), &dialog);
    cancel->setObjectName(prefix + QStringLiteral("CancelButton"));
    auto* help = new QPushButton(slovak ? QStringLiteral("Pomoc") : QStringLiteral("Help"), &dialog);
    help->setObjectName(prefix + QStringLiteral("HelpButton"));
    help->setEnabled(false);
    for (QPushButton* button : {ok, cancel, help})
        buttons->addWidget(button);
    layout.addLayout(buttons);
    QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
    return cancel;
}

void TextMemo::keyPressEvent(QKeyEvent* event)
{
    if (!refuseQuoteKey(event))
        QPlainTextEdit::keyPressEvent(event);
}

MacroControls::MacroControls(QWidget* owner, ChangeHandler changed) : m_owner(owner), m_changed(std::move(changed))
{
}

// The name must be unique within the dialog. A second widget under the same name replaces the
// first in the hash, and the first can then no longer be set or read.
void MacroControls::add(const QString& name, QWidget* widget)
{
    widget->setObjectName(name);
    m_widgets.insert(name, widget);
}

void MacroControls::report(const QString& name)
{
    if (!m_setting && m_changed)
        m_changed(name);
}

QComboBox* MacroControls::list(const QString& name, const QStringList& items)
{
    auto* box = new QComboBox(m_owner);
    box->addItems(items);
    add(name, box);
    // Adding the first item moves the index from -1 to 0, so the signal is connected after the
    // filling. The lambda holds this, so the MacroControls object must stay at its address and be
    // alive whenever the index changes.
    QObject::connect(box, &QComboBox::currentIndexChanged, box, [this, name] { report(name); });
    return box;
}

QComboBox* MacroControls::colorBox(const QString& name, int colorMode, int colorSet, int language, bool black)
{
    auto* box = new QComboBox(m_owner);
    QStringList codes;
    // The colour codes are not kept: a colour box is set and read by item number, like a plain
    // list.
    fillColorBox(*box, codes, colorMode, colorSet, language);
    // Black is added after the class's colours, so it does not shift their item numbers.
    if (black)
        addColorItem(*box, QStringLiteral("Black"), 0);
    add(name, box);
    QObject::connect(box, &QComboBox::currentIndexChanged, box, [this, name] { report(name); });
    return box;
}

QSpinBox* MacroControls::spinEdit(const QString& name, int minimum, int maximum, bool typing)
{
    auto* spin = new ArrowSpinBox(typing, m_owner);
    // The range is set before connecting because it can move the value: with a minimum of 1 the
    // initial 0 becomes 1, which is no change by the user.
    spin->setRange(minimum, maximum);
    add(name, spin);
    QObject::connect(spin, &QSpinBox::valueChanged, spin, [this, name] { report(name); });
    return spin;
}

QCheckBox* MacroControls::checkBox(const QString& name, const QString& caption)
{
    auto* box = new QCheckBox(caption, m_owner);
    // A box no wider than its caption, so that clicks beside it miss it.
    box->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    add(name, box);
    QObject::connect(box, &QCheckBox::toggled, box, [this, name] { report(name); });
    return box;
}

// The group box is registered as the widget, while the button group goes into m_radios, where
// value and setValue look for it. columns must be at least 1.
QGroupBox* MacroControls::radioGroup(const QString& name, const QString& title, const QStringList& items,
                                     int columns)
{
    auto* group = new QGroupBox(title, m_owner);
    auto* layout = new QGridLayout(group);
    auto* buttons = new QButtonGroup(group);
    for (int item = 0; item < items.size(); ++item) {
        auto* button = new QRadioButton(items.at(item), group);
        button->setObjectName(name + QStringLiteral("Item") + QString::number(item));
        // The button's id is its item number, which is the group's value. With 3 columns, item 4
        // lands in row 1, column 1, both counted from 0.
        buttons->addButton(button, item);
        layout->addWidget(button, item / columns, item % columns, Qt::AlignLeft);
    }
    add(name, group);
    m_radios.insert(name, buttons);
    // Switching the choice toggles two buttons, one off and one on. Reporting the checked one
    // alone gives one report for each switch.
    QObject::connect(buttons, &QButtonGroup::idToggled, group, [this, name](int, bool checked) {
        if (checked)
            report(name);
    });
    return group;
}

QLineEdit* MacroControls::textEdit(const QString& name, int maxLength)
{
    auto* edit = new TextLineEdit(m_owner);
    // A maxLength of 0 or less leaves Qt's own limit in place.
    if (maxLength > 0)
        edit->setMaxLength(maxLength);
    add(name, edit);
    // textEdited is sent for the user's edits but not for setText.
    QObject::connect(edit, &QLineEdit::textEdited, edit, [this, name] { report(name); });
    return edit;
}

TextMemo* MacroControls::memo(const QString& name)
{
    auto* memo = new TextMemo(m_owner);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    add(name, memo);
    // textChanged is also sent by setPlainText, so here it is m_setting that keeps setText quiet.
    QObject::connect(memo, &QPlainTextEdit::textChanged, memo, [this, name] { report(name); });
    return memo;
}

// The signals run inside the set call, so the flag covers them. A radio group matches none of the
// casts and falls through to m_radios. An unknown name does nothing, and neither does an item
// number that no radio button has. A spin edit pulls the value into its range without a report.
void MacroControls::setValue(const QString& name, int value)
{
    m_setting = true;
    QWidget* widget = m_widgets.value(name);
    if (auto* combo = qobject_cast<QComboBox*>(widget))
        combo->setCurrentIndex(value);
    else if (auto* spin = qobject_cast<QSpinBox*>(widget))
        spin->setValue(value);
    else if (auto* check = qobject_cast<QCheckBox*>(widget))
        check->setChecked(value != 0);
    else if (QButtonGroup* radios = m_radios.value(name); radios != nullptr && radios->button(value) != nullptr)
        radios->button(value)->setChecked(true);
    m_setting = false;
}

// A list without a current item and a radio group without a checked button both give -1; an
// unknown name gives 0.
int MacroControls::value(const QString& name) const
{
    QWidget* widget = m_widgets.value(name);
    if (auto* combo = qobject_cast<QComboBox*>(widget))
        return combo->currentIndex();
    if (auto* spin = qobject_cast<QSpinBox*>(widget))
        return spin->value();
    if (auto* check = qobject_cast<QCheckBox*>(widget))
        return check->isChecked() ? 1 : 0;
    if (QButtonGroup* radios = m_radios.value(name))
        return radios->checkedId();
    return 0;
}

void MacroControls::setText(const QString& name, const QString& text)
{
    m_setting = true;
    QWidget* widget = m_widgets.value(name);
    if (auto* line = qobject_cast<QLineEdit*>(widget))
        line->setText(text);
    else if (auto* memo = qobject_cast<QPlainTextEdit*>(widget))
        memo->setPlainText(text);
    m_setting = false;
}

QString MacroControls::text(const QString& name) const
{
    QWidget* widget = m_widgets.value(name);
    if (auto* line = qobject_cast<QLineEdit*>(widget))
        return line->text();
    if (auto* memo = qobject_cast<QPlainTextEdit*>(widget))
        return memo->toPlainText();
    return {};
}

} // namespace effectra::dialogs

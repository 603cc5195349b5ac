#pragma once
// The controls of the text effect dialogs by type and role, as the dialog
// tests set them: "F" + the three-digit type + the role.

#include "common/testsupport/guitesthelpers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QString>
#include <QWidget>

namespace effectra::test {

inline QString formName(int type)
{
    return QStringLiteral("TMacroForm") + QString::number(type).rightJustified(3, u'0');
}

inline QString control(int type, const char* suffix)
{
    return QLatin1Char('F') + QString::number(type).rightJustified(3, u'0') + QString::fromLatin1(suffix);
}

inline void setCombo(QWidget* w, int type, const char* suffix, int item)
{
    if (auto* box = lumiscroll::test::getChild<QComboBox>(w, control(type, suffix)))
        box->setCurrentIndex(item);
}

inline void setSpin(QWidget* w, int type, const char* suffix, int value)
{
    if (auto* spin = lumiscroll::test::getChild<QSpinBox>(w, control(type, suffix)))
        spin->setValue(value);
}

inline void setCheck(QWidget* w, int type, const char* suffix, bool on)
{
    if (auto* box = lumiscroll::test::getChild<QCheckBox>(w, control(type, suffix)))
        box->setChecked(on);
}

inline void setText(QWidget* w, const QString& name, const QString& text)
{
    if (auto* edit = lumiscroll::test::getChild<QLineEdit>(w, name))
        edit->setText(text);
}

} // namespace effectra::test

#pragma once
// The effect dialogs as their tests reach them: the export of each type
// called as a caller calls it, and the controls by type and role, "F" + the
// three-digit type + the role.

#include "effectra/effectra.h"

#include "common/testsupport/guitesthelpers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <ostream>

// Readable failures.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }
inline void PrintTo(const QStringList& list, std::ostream* os)
{
    *os << '{' << list.join(QStringLiteral(" | ")).toStdString() << '}';
}

namespace effectra::test {

inline QString formName(int type)
{
    return QStringLiteral("TMacroForm") + QString::number(type).rightJustified(3, u'0');
}

inline QString control(int type, const QString& suffix)
{
    return QLatin1Char('F') + QString::number(type).rightJustified(3, u'0') + suffix;
}

inline QString control(int type, const char* suffix)
{
    return control(type, QString::fromLatin1(suffix));
}

// The export of the effect dialog of type: the text effects 2 to 10, the
// page effects 11 to 20.
using DialogExport = int32_t (*)(int32_t, int32_t, const QString&, uint8_t, QStringList&, QStringList&, uint8_t,
                                 int32_t, int32_t, const ErrorProc&);
inline DialogExport dialogExport(int type)
{
    static const DialogExport exports[] = {
        FetchMacroForm002, FetchMacroForm003, FetchMacroForm004, FetchMacroForm005, FetchMacroForm006,
        FetchMacroForm007, FetchMacroForm008, FetchMacroForm009, FetchMacroForm010, FetchMacroForm011,
        FetchMacroForm012, FetchMacroForm013, FetchMacroForm014, FetchMacroForm015, FetchMacroForm016,
        FetchMacroForm017, FetchMacroForm018, FetchMacroForm019, FetchMacroForm020};
    return exports[type - 2];
}

// One call of a dialog's export: its arguments, and the texts its error
// procedure was given.
struct DialogCall {
    int type = 2;
    int32_t panelCode = 0;
    int32_t repeatCount = 0;
    QString name;
    bool newFlag = true;
    QStringList params;
    QStringList block;
    int32_t language = 0;
    QStringList reports;

    // act runs on the dialog's window once it shows.
    int32_t run(std::function<void(QWidget*)> act)
    {
        lumiscroll::test::whenWindowShown(formName(type), std::move(act));
        return runWithoutWindow();
    }
    int32_t runWithoutWindow()
    {
        return dialogExport(type)(panelCode, repeatCount, name, newFlag ? 1 : 0, params, block, 0, 0, language,
                                  [this](const QString& text) { reports.append(text); });
    }
};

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

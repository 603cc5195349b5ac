// What the text effect dialogs write must be what the panel link library
// accepts: every dialog's block, from its start values and after a few
// edits, goes through the macro compiler (as a shot's pre-processing takes
// it) and the command language check.
#include "effectra/effectra.h"

#include "effectra/macrocompiler.h"
#include "effectra/macrotable.h"

#include "common/testsupport/guitesthelpers.h"
#include "dialogcontrols.h"
#include "wirelink/wirelink.h"

#include <QRadioButton>

#include <functional>
#include <ostream>

#include <gtest/gtest.h>

namespace effectra {
namespace {

using lumiscroll::test::click;
using lumiscroll::test::getChild;
using lumiscroll::test::whenWindowShown;
using test::control;
using test::formName;
using test::setCheck;
using test::setSpin;

// Opens the dialogs of types 2 to 10 as new effects, presses OK and passes the written block first
// to compileShotLines and then to CheckStringSyntax. A case names the type, the panel and an
// optional edit, which runs in the window callback before the OK click so that its values reach
// the block. Each stage needs the one before it, so assertions between them end a case at the
// first stage that failed.
constexpr int32_t kOneColorPanel = 4399175;
constexpr int32_t kRedGreenPanel = 0x00432047;

// Checks one button of a radio group by its own object name: type 7, "DateRadioGroup" and item 1
// give F007DateRadioGroupItem1. If there is no such button, nothing is set and the case goes on
// with the start value.
void radio(QWidget* w, int type, const char* suffix, int item)
{
    if (auto* button = getChild<QRadioButton>(w, control(type, suffix) + QStringLiteral("Item") +
                                                     QString::number(item)))
        button->setChecked(true);
}

struct Case {
    const char* what;
    int type;
    int32_t panelCode;
    std::function<void(QWidget*)> edit; // none: the start values
};

// GoogleTest finds this by argument-dependent lookup and prints the case's words instead of the
// bytes of the struct.
void PrintTo(const Case& c, std::ostream* os) { *os << c.what; }

class DialogCommandCrossTest : public testing::TestWithParam<Case> {};

TEST_P(DialogCommandCrossTest, testTheDialogsBlockPassesTheCommandLanguageCheck)
{
    const Case& c = GetParam();
    bool shown = false;
    // Registered before the export is called, because that call comes back only after the window
    // has been closed.
    whenWindowShown(formName(c.type), [&](QWidget* w) {
        shown = true;
        if (c.edit)
            c.edit(w);
        click(w, control(c.type, "OKButton"));
    });
    const std::optional<MacroConst> row = lookupMacroType(c.type, 0);
    ASSERT_TRUE(row);
    QStringList params;
    QStringList block;
    FetchMacroForm(c.panelCode, c.type, row->repeatCount, row->name, 1, params, block, 0, 0, 0, {});
    // Proves that the callback ran; otherwise the edit and the OK click would have been skipped
    // unnoticed.
    ASSERT_TRUE(shown);
    // Head, parameters, text and the closing "()". The parameter line, index 1, is the one quoted
    // in the failure message below.
    ASSERT_EQ(block.size(), 4) << c.what;

    // The block carries no section heading of its own, so one is put in front to give the lines
    // the form of a data file.
    const QStringList commands = compileShotLines(QStringList{QStringLiteral("[Data Array]")} + block, {});
    ASSERT_EQ(commands.size(), 1) << c.what;
    int32_t errorCode = 0;
    QString errorText;
    // The dialog and the check get the same panel code, so a block made for one panel is not
    // judged as if it were meant for another.
    EXPECT_EQ(wirelink::CheckStringSyntax(commands.first(), 1, c.panelCode, errorCode, errorText, {}), 0)
        << c.what << ": " << block.value(1).toStdString() << " -> " << commands.first().toStdString();
}

const Case kCases[] = {
    {"moving text", 2, kOneColorPanel, {}},
    {"moving text, cycle 3", 2, kOneColorPanel, [](QWidget* w) { setSpin(w, 2, "CycleSpinEdit", 3); }},
    {"moving text, pause, invert", 2, kRedGreenPanel,
     [](QWidget* w) {
         setSpin(w, 2, "PauseSpinEdit", 20);
         setCheck(w, 2, "InvertCheckBox", true);
     }},
    {"stay text", 3, kOneColorPanel, {}},
    {"stay text, cycle 2", 3, kRedGreenPanel, [](QWidget* w) { setSpin(w, 3, "CycleSpinEdit", 2); }},
    {"normal flash", 4, kOneColorPanel, {}},
    {"normal flash, once", 4, kOneColorPanel, [](QWidget* w) { setSpin(w, 4, "TimesSpinEdit", 1); }},
    {"invert flash", 5, kRedGreenPanel, {}},
    {"invert flash, once", 5, kRedGreenPanel, [](QWidget* w) { setSpin(w, 5, "TimesSpinEdit", 1); }},
    {"time", 6, kOneColorPanel, {}},
    {"date", 7, kOneColorPanel, {}},
    {"stay date", 7, kRedGreenPanel, [](QWidget* w) { radio(w, 7, "DateRadioGroup", 1); }},
    {"stay date, cycle 4", 7, kOneColorPanel,
     [](QWidget* w) {
         radio(w, 7, "DateRadioGroup", 1);
         setSpin(w, 7, "CycleSpinEdit", 4);
     }},
    {"pause", 8, kOneColorPanel, {}},
    {"long pause", 8, kOneColorPanel, [](QWidget* w) { setSpin(w, 8, "PauseSpinEdit", 9800); }},
    {"colour flash", 9, kRedGreenPanel, {}},
    {"colour flash, once, three steps", 9, kRedGreenPanel,
     [](QWidget* w) {
         setSpin(w, 9, "TimesSpinEdit", 1);
         setCheck(w, 9, "EnableCheckBox3", true);
     }},
    {"picture", 10, kOneColorPanel, {}},
    {"stay picture 2", 10, kOneColorPanel,
     [](QWidget* w) {
         radio(w, 10, "PicModeRadioGroup", 1);
         // Items count from 0, so item 1 is the second picture.
         radio(w, 10, "PictureRadioGroup", 1);
     }},
    {"stay picture, cycle 5", 10, kRedGreenPanel,
     [](QWidget* w) {
         radio(w, 10, "PicModeRadioGroup", 1);
         setSpin(w, 10, "CycleSpinEdit", 5);
     }},
};

INSTANTIATE_TEST_SUITE_P(EveryDialog, DialogCommandCrossTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& param) {
                             // Test names may hold only letters, digits and underscores and must
                             // be unique, so "moving text, cycle 3" becomes moving_text__cycle_3.
                             // Two cases must therefore differ in more than punctuation.
                             QString name = QString::fromLatin1(param.param.what);
                             for (QChar& ch : name)
                                 if (!ch.isLetterOrNumber())
                                     ch = u'_';
                             return name.toStdString();
                         });

} // namespace
} // namespace effectra

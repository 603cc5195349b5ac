// What the pages send must be what the panel link library accepts: every row
// of every page type, as the compiler and the page dialogs write it, is cut
// out as a one-row shot, compiled as a shot is, and its command lines pass
// the command language check.

#include "effectra/macrocompiler.h"
#include "effectra/macrotable.h"
#include "effectra/pagecompiler.h"
#include "effectra/pageeffectform.h"
#include "effectra/paramcodes.h"
#include "wirelink/wirelink.h"

#include <gtest/gtest.h>

namespace effectra {
namespace {

constexpr std::int32_t kPanelCode = 4399175;

PageSettings page(int type, int rows)
{
    PageSettings p;
    p.type = type;
    p.moduleRows = rows;
    for (int i = 1; i <= rows; ++i) {
        PageRow row;
        row.color = i % 2 ? QStringLiteral("R") : QStringLiteral("G");
        row.backColor = QStringLiteral("00");
        row.font = i - 1;
        row.invert = i == 2;
        row.text = QStringLiteral("Row \"%1\", text").arg(i);
        row.picture = i % 3 + 1;
        p.rows.append(row);
    }
    return p;
}

// Pages that reach every branch of the row pass compilation.
QList<PageSettings> pages()
{
    QList<PageSettings> out;
    const QList<QString> entries{"CoS(", "CoU(", "CoD(", "CoC(", "ShU(", "ShD("};
    const QList<std::pair<QString, QString>> clears{
        {"ClrS", ""}, {"ClrU", ""}, {"ClrD", ""}, {"ShU(", ")"}, {"ShD(", ")"}, {"ShO", ""}, {"", ""}};
    for (const int type : {11, 12, 13, 19})
        for (const QString& entry : entries)
            for (const auto& clear : clears) {
                PageSettings p = page(type, 3);
                p.entryToken = entry;
                p.clear = clear;
                p.entryPause = 25;
                p.clearPause = 99;
                out.append(p);
            }
    for (const int cycles : {1, 2, 99}) {
        PageSettings flash = page(14, 2);
        flash.cycles = cycles;
        out.append(flash);
        PageSettings invert = page(16, 2);
        invert.cycles = cycles;
        out.append(invert);
        PageSettings color = page(15, 2);
        color.cycles = cycles;
        color.steps = {{"R", "00"}, {"G", "00"}, {"Y", "00"}};
        out.append(color);
    }
    for (const QString& direction : {QStringLiteral("ShU("), QStringLiteral("ShD(")})
        for (const bool shiftOut : {false, true}) {
            PageSettings rolling = page(17, 4);
            rolling.entryToken = direction;
            rolling.shiftOut = shiftOut;
            rolling.color = "Y";
            rolling.lines = {"one", "two", "three", "four", "five", "six"};
            out.append(rolling);
        }
    PageSettings dateTime = page(18, 3);
    dateTime.rows[0].mode = PageRow::Mode::Date;
    dateTime.rows[1].mode = PageRow::Mode::Time;
    dateTime.entryPause = 80;
    out.append(dateTime);
    for (const int tenths : {3, 150, 9800}) {
        PageSettings pause = page(20, 3);
        pause.entryPause = tenths;
        out.append(pause);
    }
    return out;
}

// The one-row shot of row k, as the multi-row send cuts it out.
QStringList rowShot(const QList<RowPassBlock>& blocks, int row)
{
    ShotDataPart shot;
    for (RowPassBlock block : blocks)
        if (block.row == row) {
            block.row = 0;
            shot.blocks.append(block);
        }
    return shot.lines();
}

int checkString(const QString& command, QString& errorText)
{
    std::int32_t errorCode = 0;
    return wirelink::CheckStringSyntax(command, 1, kPanelCode, errorCode, errorText, {});
}

// A row's lines are checked one by one, and together as the shot check
// compiles a shot: with one state, in which a repeat may span lines. The
// Color Flash and Invert Flash Pages open their repeat ("C") in a row's first
// block and close it ("J") in its last, so those lines pass only together.
// Answers the number of lines checked.
int expectRowsPass(const PageSettings& settings, const QList<RowPassBlock>& blocks)
{
    constexpr int kRepeatStillOpen = 273;
    constexpr int kNoRepeatOpen = 274;
    int checked = 0;
    EXPECT_FALSE(blocks.isEmpty()) << "type " << settings.type;
    const bool repeatSpansBlocks =
        (settings.type == 15 && settings.cycles != 1 && settings.steps.size() > 1) || settings.type == 16;
    for (int row = 1; row <= settings.moduleRows; ++row) {
        const QStringList shot = rowShot(blocks, row);
        const QStringList commands = compileShotLines(shot, ReaderContext{});
        EXPECT_EQ(commands.size(), shot.count(QStringLiteral("()"))) << "type " << settings.type;
        const std::string where = "type " + std::to_string(settings.type) + " entry " +
                                  settings.entryToken.toStdString() + " clear " +
                                  settings.clear.first.toStdString() + " row " + std::to_string(row);
        for (const QString& command : commands) {
            QString errorText;
            const int result = checkString(command, errorText);
            const bool repeatEnd = repeatSpansBlocks && (result == kRepeatStillOpen || result == kNoRepeatOpen);
            EXPECT_TRUE(result == 0 || repeatEnd)
                << where << ": " << command.toStdString() << " gives " << result << " (" << errorText.toStdString()
                << ")";
            ++checked;
        }
        QString errorText;
        EXPECT_EQ(checkString(commands.join(QString()), errorText), 0)
            << where << ": " << commands.join(QString()).toStdString();
    }
    return checked;
}

TEST(RowPassCrossTest, testEveryRowPassCommandPassesTheCommandLanguageCheck)
{
    int checked = 0;
    for (const PageSettings& settings : pages())
        checked += expectRowsPass(settings, compileRowPasses(settings));
    EXPECT_GT(checked, 1000);
}

// The pages the dialogs write, from their start values and with every item
// of every list, every check box and a few values changed, read back from
// the lines OK writes: each row passes the same check.
TEST(RowPassCrossTest, testEveryPageTheDialogsWritePassesTheCommandLanguageCheck)
{
    int checked = 0;
    for (int type = kFirstPageType; type <= kLastPageType; ++type) {
        PageEffectForm start(type, 3, 0, 1, 0);
        start.readPage(splitParameterLine(lookupMacroType(type, 0)->defaultParameterLine), 3,
                       {QStringLiteral("Top \"row\""), QStringLiteral("Middle"), QStringLiteral("Bottom")}, true);
        QList<PageEffectForm> variants{start};
        for (const QString& control : start.valueControls()) {
            int last = start.maximum(control);
            if (!start.items(control).isEmpty())
                last = static_cast<int>(start.items(control).size()) - 1;
            else if (start.isColorBox(control) || start.isBackColorBox(control))
                last = static_cast<int>(start.codeList().size()) - 1;
            for (int value = start.minimum(control); value <= last; value += std::max(1, last / 3)) {
                PageEffectForm variant = start;
                variant.setValue(control, value);
                variants.append(variant);
            }
        }
        for (int steps = 1; type == 15 && steps <= kColorFlashPageSteps; steps += 5) {
            PageEffectForm variant = start;
            variant.clickStepEnable(steps, true);
            variant.setValue(variant.controlName(QStringLiteral("TimesSpinEdit")), 1);
            variants.append(variant);
        }
        for (PageEffectForm& form : variants) {
            QStringList lines{QStringLiteral("[Data Array]"), QStringLiteral("[Page]")};
            lines += form.acceptedPageLines();
            const std::optional<PageDataPart> part = PageDataPart::fromLines(lines);
            ASSERT_TRUE(part && part->pages.size() == 1) << "type " << type;
            checked += expectRowsPass(form.settings(), part->pages.first().rowPassBlocks);
        }
    }
    EXPECT_GT(checked, 500);
}

} // namespace
} // namespace effectra

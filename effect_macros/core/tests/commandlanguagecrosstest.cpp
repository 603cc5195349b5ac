// What the macro compiler writes must be what the panel link library
// accepts: the default block of every shot type expands to a command string
// that passes the command language check. The page types 11 to 20 never reach
// this compiler: pages travel as their row pass blocks.

#include "effectra/macrocompiler.h"
#include "effectra/macrotable.h"
#include "effectra/paramcodes.h"
#include "wirelink/wirelink.h"

#include <gtest/gtest.h>

namespace effectra {
namespace {

TEST(CommandLanguageCrossTest, testEveryDefaultBlockPassesTheCommandLanguageCheck)
{
    for (int type : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 21, 22}) {
        const MacroConst row = *lookupMacroType(type, 0);
        const QString command = expandMacroTemplate(row.macroTemplate, splitParameterLine(row.defaultParameterLine),
                                                    textsOfTextLine(row.defaultTextLine), row.repeatCount);
        std::int32_t errorCode = 0;
        QString errorText;
        EXPECT_EQ(wirelink::CheckStringSyntax(command, 1, 4399175, errorCode, errorText, {}), 0)
            << "type " << type << ": " << command.toStdString();
    }
}

} // namespace
} // namespace effectra

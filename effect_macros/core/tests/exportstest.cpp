/*
 * Checks the frame around the exported functions: an exception inside does not reach the caller
 * but becomes the result 1 and, if a callback is given, a report naming the library and the
 * export. The last test shows that the readers work on the caller's open file and leave it ready
 * for the next call.
 */
#include "effectra/effectra_core.h"

#include "effect_macros/core/frame.h"

#include "testdata.h"

#include <gtest/gtest.h>

namespace effectra {
namespace {

TEST(ExportFrameTest, testReportNamesTheLibraryAndTheExport)
{
    QString seen;
    int32_t number = 0;
    EXPECT_EQ(GetMacroIndex({QStringLiteral("a")}, 3, number, [&](const QString& t) { seen = t; }), 1);
    EXPECT_EQ(seen, QStringLiteral(" Exception: List index out of bounds (3) occured in Effectra.dll (GetMacroIndex)"));
}

TEST(ExportFrameTest, testLongReportIsCutTo127Characters)
{
    QString seen;
    const QString message(200, QLatin1Char('m'));
    // The opening words take 12 characters, so 115 of the 200 letters fit into 127 and the closing
    // part with the export name is lost.
    EXPECT_EQ(detail::framedInt("ShotFilePreProcessing", [&](const QString& t) { seen = t; },
                                [&]() -> int32_t { throw lumiscroll::SuiteError(message); }),
              1);
    ASSERT_EQ(seen.size(), 127);
    EXPECT_TRUE(seen.startsWith(QStringLiteral(" Exception: mmm")));
}

TEST(ExportFrameTest, testWithoutOnErrorTheExportStillAnswersOne)
{
    // This file was given neither a path nor lines, so both readers fail inside the frame.
    TextFile notOpen;
    QString name;
    int32_t macroNo = 0, repeat = 0;
    EXPECT_EQ(SeekMacroName(notOpen, name, macroNo, repeat, 0, QString(), 0, 0, 0, 0, {}), 1);
    QStringList texts;
    EXPECT_EQ(GetMacroTextUserParam(notOpen, 1, texts, {}), 1);
    // The frame also catches exceptions that are not a SuiteError.
    EXPECT_EQ(detail::framedInt("GetMacroConst", {}, []() -> int32_t { throw std::bad_alloc(); }), 1);
}

TEST(ExportFrameTest, testReadersContinueFromTheCallersFile)
{
    const QString path = test::writeDataFile({QStringLiteral("[Data Array]"), QStringLiteral("(R00C00,002,00,A),"),
                                              QStringLiteral("(%H,R,"), QStringLiteral("(%\"t\","),
                                              QStringLiteral("()"), QStringLiteral("(R00C00,008,01,B),"),
                                              QStringLiteral("(%,20,,"), QStringLiteral("()")});
    TextFile file(path);
    file.reset();
    QString name;
    int32_t macroNo = 0, repeat = 0;
    QStringList params, texts;
    // Each call takes over where the one before stopped, so the third finds block B without a
    // rewind.
    ASSERT_EQ(SeekMacroName(file, name, macroNo, repeat, 0, path, 0, 0, 0, 0, {}), 300);
    ASSERT_EQ(GetMacroParam(file, 1, params, texts, 0, path, 0, 0, 0, {}), 0);
    EXPECT_EQ(texts, QStringList{QStringLiteral("t")});
    ASSERT_EQ(GetMacroUserParam(file, 1, macroNo, name, texts, 1, path, 0, 0, 1, 1, {}), 300);
    EXPECT_EQ(macroNo, 8);
    EXPECT_EQ(name, QStringLiteral("Pauza"));
    EXPECT_EQ(texts, QStringList{QString()});
    // Block B was the last one, so a further search ends with 302.
    EXPECT_EQ(SeekMacroName(file, name, macroNo, repeat, 2, path, 0, 0, 0, 0, {}), 302);
}

} // namespace
} // namespace effectra

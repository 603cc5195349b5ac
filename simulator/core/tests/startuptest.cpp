/*
 * Checks how the simulator reads its command line, turns document paths into native ones and
 * encodes the path handed over as bytes.
 */
#include "simulator/core/startup.h"

#include <gtest/gtest.h>

namespace mirage {
namespace {

TEST(ZoomOption, OnlyFourCharactersWithADigitCount)
{
    struct Case {
        const char* argument;
        int zoom;
        bool out, in;
    };
    // Digits 3 and 5 both give zoom 3, where zooming in is off; 1 gives zoom 1, where zooming out
    // is off. Digit 0 and malformed arguments fall back to zoom 2 with both directions on.
    const Case cases[] = {
        {"/z:5", 3, true, false}, {"/Z:3", 3, true, false}, {"/z:2", 2, true, true},
        {"/z:1", 1, false, true}, {"/z:0", 2, true, true},  {"/z:a", 2, true, true},
        {"/z:12", 2, true, true}, {"-z:1", 2, true, true},  {"/x:1", 2, true, true},
        {"", 2, true, true},
    };
    for (const Case& c : cases) {
        const ZoomOption option = parseZoomOption(QString::fromLatin1(c.argument));
        EXPECT_EQ(option.zoom, c.zoom) << c.argument;
        EXPECT_EQ(option.zoomOutEnabled, c.out) << c.argument;
        EXPECT_EQ(option.zoomInEnabled, c.in) << c.argument;
    }
}

TEST(CommandLine, DocumentAndOptionalZoom)
{
    EXPECT_TRUE(parseCommandLine({}).document.isEmpty());
    const CommandLine line = parseCommandLine({QStringLiteral("/tmp/a.sht"), QStringLiteral("/z:1")});
    EXPECT_EQ(line.document, QStringLiteral("/tmp/a.sht"));
    EXPECT_EQ(line.zoom.zoom, 1);
}

TEST(DocumentPath, BackslashFormsResolveAgainstTheProgramFolder)
{
    const QString program = QStringLiteral("/opt/Suite");
    // Escaped twice in C++: this path starts with two backslashes and resolves from the root, the
    // next with one and resolves from the program folder.
    EXPECT_EQ(resolveDocumentPath(QStringLiteral("\\\\Docs\\a.sht"), program), QStringLiteral("/Docs/a.sht"));
    EXPECT_EQ(resolveDocumentPath(QStringLiteral("\\a.sht"), program), QStringLiteral("/opt/Suite/a.sht"));
    EXPECT_EQ(resolveDocumentPath(QStringLiteral("/home/u/b.sht"), program), QStringLiteral("/home/u/b.sht"));
    // A lone backslash gives the root, not the program folder.
    EXPECT_EQ(resolveDocumentPath(QStringLiteral("\\"), program), QStringLiteral("/"));
}

TEST(HandOver, CarriesThePathAndCutsItAtTheBuffer)
{
    const QString path = QStringLiteral("/home/u/Dobrý deň.sht");
    EXPECT_EQ(parseHandOver(encodeHandOver(path)), path);
    EXPECT_FALSE(parseHandOver(QByteArray()).has_value());
    EXPECT_FALSE(parseHandOver("\n").has_value());
    // The length is given because the literal holds a zero byte: 6 + 1 + 4 = 11. Parsing ends at
    // that byte.
    EXPECT_EQ(parseHandOver(QByteArray("/a.sht\0junk", 11)), QStringLiteral("/a.sht"));
    const QString longPath(3000, u'x');
    EXPECT_EQ(parseHandOver(encodeHandOver(longPath))->size(), kMaxHandOverCharacters);
    // Bypasses the encoder, so the parser has to cut by itself.
    EXPECT_EQ(parseHandOver(longPath.toUtf8())->size(), kMaxHandOverCharacters);
}

} // namespace
} // namespace mirage

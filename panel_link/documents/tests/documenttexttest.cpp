/*
 * Pins down the text layer beneath the document readers: which strings count as numbers, how
 * fields are handed out across lines, and how bytes on disk become lines. The number and field
 * tests work in memory. The loading tests write raw bytes into a fresh folder, which keeps line
 * ends and code page under the test's control.
 */
#include "panel_link/documents/documenttext.h"

#include "common/testsupport/tempsuitehome.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace wirelink::documents {
namespace {

TEST(ParseDecimalTest, testOnlyStrictDecimalsWithin32Bits)
{
    // Both limits stand next to their first neighbour outside, such as 2147483647 and 2147483648.
    // A refused text gives nullopt, not a clamped or partly read number.
    const struct {
        const char* text;
        std::optional<std::int32_t> value;
    } cases[] = {
        {"4399175", 4399175},
        {"0", 0},
        {"007", 7},
        {"-12", -12},
        {"2147483647", 2147483647},
        {"-2147483648", std::numeric_limits<std::int32_t>::min()},
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {"", std::nullopt},
        {"-", std::nullopt},
        {"+5", std::nullopt},
        {" 5", std::nullopt},
        {"5 ", std::nullopt},
        {"$1F", std::nullopt},
        {"0x10", std::nullopt},
        {"1e3", std::nullopt},
        {"12\t", std::nullopt},
        {"١٢", std::nullopt}, // digits of another script
    };
    for (const auto& c : cases)
        EXPECT_EQ(parseDecimal(QString::fromUtf8(c.text)), c.value) << c.text;
}

TEST(FieldReaderTest, testRunsFromLineToLineAndEndsAtTheEnd)
{
    // Five fields come out of these three lines: a, b, an empty one for the empty line, c, and an
    // empty one after the trailing TAB. An empty field is thus a value, and the loop must test for
    // nullopt.
    const QStringList lines{QStringLiteral("a\tb"), QString(), QStringLiteral("c\t")};
    FieldReader reader(lines);
    QStringList fields;
    while (std::optional<QString> field = reader.next())
        fields.append(*field);
    EXPECT_EQ(fields, (QStringList{QStringLiteral("a"), QStringLiteral("b"), QString(), QStringLiteral("c"),
                                   QString()}));
    EXPECT_TRUE(reader.atEnd());
    EXPECT_FALSE(reader.next().has_value());
}

TEST(LoadDocumentTest, testEveryLineEndReadsTheSameAndCodePageIsWindows1250)
{
    const QString folder = lumiscroll::test::freshFolder();
    // "Č" is 0xC8 in Windows-1250.
    for (const QByteArray& ending : {QByteArray("\r\n"), QByteArray("\n"), QByteArray("\r")}) {
        const QString path = QDir(folder).filePath(QStringLiteral("doc.txt"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        const QByteArray bytes = QByteArray("head") + ending + QByteArray("\xC8x\ty") + ending;
        file.write(bytes);
        file.close();
        const LoadedDocument doc = loadDocument(path);
        ASSERT_EQ(doc.status, DocumentLoad::Ok);
        EXPECT_EQ(doc.text.lines, (QStringList{QStringLiteral("head"), QStringLiteral("Čx\ty")}));
        // These are raw bytes from before decoding. After CR LF the eight end with 0xC8 and x;
        // after a one-byte ending the TAB still fits.
        EXPECT_EQ(doc.text.leadingBytes, bytes.left(8));
    }
}

TEST(LoadDocumentTest, testStoredFormOpensNativelyAndFoldersAreNotFound)
{
    const QString folder = lumiscroll::test::freshFolder();
    QDir(folder).mkdir(QStringLiteral("sub"));
    QFile file(folder + QStringLiteral("/sub/a.txt"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("x\r\n");
    file.close();
    // Documents hold backslash paths, so the loader has to open this form even where the separator
    // is a slash.
    EXPECT_EQ(loadDocument(folder + QStringLiteral("\\sub\\a.txt")).status, DocumentLoad::Ok);
    EXPECT_EQ(loadDocument(folder + QStringLiteral("/sub")).status, DocumentLoad::NotFound);
    EXPECT_EQ(loadDocument(folder + QStringLiteral("/missing")).status, DocumentLoad::NotFound);
}

} // namespace
} // namespace wirelink::documents

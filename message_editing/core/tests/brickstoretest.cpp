/*
 * Checks how a brick's full path is shortened for storage in a document, and that reading restores
 * it. A table of cases feeds one parameterized test with brick, document and program folder, and
 * compares the stored text. A second test sends paths through the writer and then through the
 * readers' resolver, so the two sides cannot drift apart unnoticed. The last one covers the folder
 * helper.
 */
#include "message_editing/core/brickstore.h"

#include "panel_link/documents/brickpath.h"

#include <gtest/gtest.h>

namespace messageediting {
namespace {

// The texts are UTF-16 literals, so the table can be built at static initialization without any
// QString; the test converts them when it runs.
struct StoreCase {
    const char* name;
    const char16_t* brick;
    const char16_t* document;
    const char16_t* programFolder;
    const char16_t* stored;
};

// Googletest finds this overload by its name and prints the case name on failure instead of the
// raw bytes of the struct.
void PrintTo(const StoreCase& c, std::ostream* os)
{
    *os << c.name;
}

// A macro and not a constant, since the table needs the bare literal while the round trip test
// needs a QString of the same text.
#define LINUX_PROGRAM u"/home/u/.local/share/lumiscroll/"
const QString kLinuxProgram = QString::fromUtf16(LINUX_PROGRAM);

// A leading backslash means below the document's folder, a leading dot below the program folder,
// and other paths stay whole. The document's folder wins when both fit. Folders are compared with
// case and up to a separator, so docs2 is not taken as lying in docs.
const StoreCase kStoreCases[] = {
    {"SubfolderOfDocument", u"C:\\Data\\pics\\p.pct", u"C:\\Data\\a.sht", u"C:\\Prog\\", u"\\pics\\p.pct"},
    {"ProgramFolder", u"C:\\Prog\\Pictures\\p.pct", u"C:\\Data\\a.sht", u"C:\\Prog\\", u".Pictures\\p.pct"},
    {"OtherDrive", u"D:\\Fonts\\f.fbm", u"C:\\Data\\a.sht", u"C:\\Prog\\", u"D:\\Fonts\\f.fbm"},
    {"FolderDiffersInCase", u"C:\\data\\pics\\p.pct", u"C:\\Data\\a.sht", u"C:\\Prog\\", u"C:\\data\\pics\\p.pct"},
    {"ProgramFolderInCase", u"C:\\prog\\p.pct", u"C:\\Data\\a.sht", u"C:\\Prog\\", u"C:\\prog\\p.pct"},
    {"DocumentInProgramFolder", u"C:\\Prog\\Pictures\\p.pct", u"C:\\Prog\\a.sht", u"C:\\Prog\\", u"\\Pictures\\p.pct"},
    {"None", u"None", u"C:\\Data\\a.sht", u"C:\\Prog\\", u"None"},
    {"MultiRow", u"MultiRow", u"C:\\Data\\a.sht", u"C:\\Prog\\", u"MultiRow"},
    {"LinuxBesideDocument", u"/home/u/docs/p.pct", u"/home/u/docs/a.sht", LINUX_PROGRAM, u"\\p.pct"},
    {"LinuxSubfolder", u"/home/u/docs/pics/p.pct", u"/home/u/docs/a.sht", LINUX_PROGRAM, u"\\pics\\p.pct"},
    {"LinuxProgramFolder", u"/home/u/.local/share/lumiscroll/Pictures/p.pct", u"/home/u/docs/a.sht",
     LINUX_PROGRAM, u".Pictures\\p.pct"},
    {"LinuxProgramFolderUnslashed", u"/home/u/.local/share/lumiscroll/p.pct", u"/home/u/docs/a.sht",
     u"/home/u/.local/share/lumiscroll", u".p.pct"},
    {"LinuxElsewhereStaysAbsolute", u"/srv/fonts/f.fbm", u"/home/u/docs/a.sht", LINUX_PROGRAM,
     u"/srv/fonts/f.fbm"},
    {"LinuxFolderDiffersInCase", u"/home/u/Docs/p.pct", u"/home/u/docs/a.sht", LINUX_PROGRAM,
     u"/home/u/Docs/p.pct"},
    {"LinuxSiblingWithSamePrefix", u"/home/u/docs2/p.pct", u"/home/u/docs/a.sht", LINUX_PROGRAM,
     u"/home/u/docs2/p.pct"},
    {"MixedSeparatorsFromReader", u"/home/u/docs/pics\\p.pct", u"/home/u/docs/a.sht", LINUX_PROGRAM,
     u"\\pics\\p.pct"},
    {"BareDocumentName", u"/home/u/p.pct", u"a.sht", LINUX_PROGRAM, u"/home/u/p.pct"},
};

class StoredBrickPathTest : public ::testing::TestWithParam<StoreCase> { };

TEST_P(StoredBrickPathTest, storesTheDocumentedForm)
{
    const StoreCase& c = GetParam();
    EXPECT_EQ(storedBrickPath(QString::fromUtf16(c.brick), QString::fromUtf16(c.document),
                              QString::fromUtf16(c.programFolder)),
              QString::fromUtf16(c.stored));
}

// The case name becomes part of the test name, so each must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Cases, StoredBrickPathTest, ::testing::ValuesIn(kStoreCases),
                         [](const auto& param) { return std::string(param.param.name); });

// What a writer stores, the readers' rules must turn back into the same file.
TEST(StoredBrickPathTest, readersResolveTheStoredFormToTheSameFile)
{
    namespace docs = wirelink::documents;
    const QString document = QStringLiteral("/home/u/docs/a.sht");
    // One brick for each stored form: a subfolder, beside the document, in the program folder, and
    // elsewhere.
    for (const QString& brick : {QStringLiteral("/home/u/docs/pics/p.pct"), QStringLiteral("/home/u/docs/p.pct"),
                                kLinuxProgram + QStringLiteral("Pictures/p.pct"), QStringLiteral("/srv/f.fbm")}) {
        const QString stored = storedBrickPath(brick, document, kLinuxProgram);
        const QString resolved = docs::resolveBrickPath(stored, docs::documentBase(document), kLinuxProgram);
        // The resolved path may still hold the stored backslashes, so it is made native before the
        // comparison.
        EXPECT_EQ(docs::nativePath(resolved), brick) << stored.toStdString();
    }
}

TEST(StoredBrickPathTest, documentFolderKeepsItsSeparator)
{
    EXPECT_EQ(documentFolder(QStringLiteral("/a/b/c.sht")), QStringLiteral("/a/b/"));
    EXPECT_EQ(documentFolder(QStringLiteral("C:\\a\\c.sht")), QStringLiteral("C:\\a\\"));
    // A bare name has no folder, which gives an empty text and not a lone separator.
    EXPECT_EQ(documentFolder(QStringLiteral("c.sht")), QString());
}

} // namespace
} // namespace messageediting

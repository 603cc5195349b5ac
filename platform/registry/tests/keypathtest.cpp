/*
 * Pins down the text rules for key paths: how a given path is normalised, how it is split into
 * itself and its ancestors, and when it counts as lying in another's subtree. The cases are plain
 * strings with expected results, so nothing touches a database and no test depends on another.
 */
#include "platform/registry/keypath.h"

#include <gtest/gtest.h>

namespace lumiscroll::registry::keypath {
namespace {

TEST(KeyPathTest, testNormaliseDropsEmptyParts)
{
    struct Case {
        const char16_t* given;
        const char16_t* normalised;
    };
    // Only the backslash separates parts, so a/b stays one part and spaces are kept. Runs of
    // backslashes collapse wherever they stand, and a lone one gives the empty path, which is
    // still a result.
    const Case cases[] = {
        {u"SOFTWARE\\Blenstad", u"SOFTWARE\\Blenstad"},
        {u"\\SOFTWARE\\Blenstad\\Lumiscroll", u"SOFTWARE\\Blenstad\\Lumiscroll"},
        {u"SOFTWARE\\Blenstad\\Lumiscroll\\3.25\\", u"SOFTWARE\\Blenstad\\Lumiscroll\\3.25"},
        {u"\\\\A\\\\\\B\\\\", u"A\\B"},
        {u"\\", u""},
        {u"", u""},
        {u"Batch Profile\\ spaced ", u"Batch Profile\\ spaced "},
        {u"a/b", u"a/b"},
    };
    for (const Case& c : cases) {
        const std::optional<QString> result = normalise(QString::fromUtf16(c.given));
        ASSERT_TRUE(result.has_value()) << QString::fromUtf16(c.given).toStdString();
        EXPECT_EQ(*result, QString::fromUtf16(c.normalised)) << QString::fromUtf16(c.given).toStdString();
    }
    // An embedded NUL gives no result at all. It is joined in as a QChar because fromUtf16 on a
    // bare literal stops at the first NUL.
    EXPECT_FALSE(normalise(QStringLiteral("A") + QChar(u'\0') + QStringLiteral("B")).has_value());
}

TEST(KeyPathTest, testSelfAndAncestors)
{
    EXPECT_EQ(selfAndAncestors(QStringLiteral("A\\B\\C")),
        QStringList({QStringLiteral("A"), QStringLiteral("A\\B"), QStringLiteral("A\\B\\C")}));
    EXPECT_EQ(selfAndAncestors(QStringLiteral("A")), QStringList({QStringLiteral("A")}));
    EXPECT_TRUE(selfAndAncestors(QString()).isEmpty());
}

TEST(KeyPathTest, testSameOrBelowFoldsAsciiOnlyAndStopsAtPartBoundaries)
{
    struct Case {
        const char16_t* path;
        const char16_t* ancestor;
        bool below;
    };
    // Equal paths count as below. A\BC starts with the text A\B, but no backslash follows there,
    // so it is a neighbour.
    const Case cases[] = {
        {u"A\\B", u"A\\B", true}, {u"a\\b\\C", u"A\\B", true}, {u"A\\BC", u"A\\B", false}, {u"A", u"A\\B", false},
        {u"anything", u"", true}, {u"\u010C\\x", u"\u010C", true},
        {u"\u010D\\x", u"\u010C", false}, // no folding beyond ASCII, as COLLATE NOCASE
    };
    for (const Case& c : cases)
        EXPECT_EQ(isSameOrBelow(QString::fromUtf16(c.path), QString::fromUtf16(c.ancestor)), c.below)
            << QString::fromUtf16(c.path).toStdString() << " in " << QString::fromUtf16(c.ancestor).toStdString();
}

} // namespace
} // namespace lumiscroll::registry::keypath

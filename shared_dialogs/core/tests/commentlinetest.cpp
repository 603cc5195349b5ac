// The comment line form: three backslashes for each line break.

#include "shared_dialogs/core/commentline.h"

#include <gtest/gtest.h>

namespace sendwise::core {
namespace {

// Checks the conversion between the stored one-line comment and the text in the box, and the
// captions of the box. Each case goes both ways: the line gives the text, and that text gives the
// saved line.
struct CommentCase {
    const char* name;
    const char16_t* line;  // as stored
    const char16_t* text;  // as the box shows it
    const char16_t* saved; // the box's text stored again
};

// GoogleTest finds this by the argument's type, so it has to stay in the namespace of CommentCase.
void PrintTo(const CommentCase& c, std::ostream* os)
{
    *os << c.name;
}

class CommentLineTest : public testing::TestWithParam<CommentCase> {};

TEST_P(CommentLineTest, testShownAndSavedBack)
{
    const CommentCase& c = GetParam();
    EXPECT_EQ(commentLineToText(QString::fromUtf16(c.line)), QString::fromUtf16(c.text));
    // Starts from the expected text and not from the result above, so the two directions are
    // checked independently.
    EXPECT_EQ(textToCommentLine(QString::fromUtf16(c.text)), QString::fromUtf16(c.saved));
}

// C++ doubles each backslash, so six in the source are three in the line. Of four stored
// backslashes the first three become the break and the fourth stays as a character; two alone are
// no break.
INSTANTIATE_TEST_SUITE_P(
    Comments, CommentLineTest,
    testing::Values(CommentCase{"TwoLines", u"First\\\\\\Second", u"First\nSecond", u"First\\\\\\Second"},
                    CommentCase{"FourBackslashes", u"a\\\\\\\\b", u"a\n\\b", u"a\\\\\\\\b"},
                    CommentCase{"SixBackslashes", u"a\\\\\\\\\\\\b", u"a\n\nb", u"a\\\\\\\\\\\\b"},
                    CommentCase{"TwoBackslashesStay", u"a\\\\b", u"a\\\\b", u"a\\\\b"},
                    CommentCase{"BreakAtBothEnds", u"\\\\\\mid\\\\\\", u"\nmid\n", u"\\\\\\mid\\\\\\"},
                    CommentCase{"Empty", u"", u"", u""},
                    CommentCase{"Slovak", u"Ťažký\\\\\\kôň", u"Ťažký\nkôň", u"Ťažký\\\\\\kôň"}),
    [](const testing::TestParamInfo<CommentCase>& p) { return std::string(p.param.name); });

TEST(CommentLineBreaksTest, testEveryLineEndBecomesOneBreak)
{
    EXPECT_EQ(textToCommentLine(QStringLiteral("a\r\nb")), QStringLiteral("a\\\\\\b"));
    EXPECT_EQ(textToCommentLine(QStringLiteral("a\rb")), QStringLiteral("a\\\\\\b"));
    // A CR LF pair counts as one break and so does a lone CR: two breaks before "b" and one after
    // it.
    EXPECT_EQ(textToCommentLine(QStringLiteral("a\r\n\r\nb\r")), QStringLiteral("a\\\\\\\\\\\\b\\\\\\"));
}

TEST(CommentBoxTextsTest, testBothLanguages)
{
    const CommentBoxTexts en = commentBoxTexts(0);
    EXPECT_EQ(en.author, QStringLiteral("Author:"));
    EXPECT_EQ(en.comment, QStringLiteral("Comment:"));
    EXPECT_EQ(en.cancel, QStringLiteral("Cancel"));
    EXPECT_EQ(en.close, QStringLiteral("&Close"));
    const CommentBoxTexts sk = commentBoxTexts(1);
    EXPECT_EQ(sk.author, QStringLiteral("Autor:"));
    EXPECT_EQ(sk.comment, QStringLiteral("Komentár:"));
    EXPECT_EQ(sk.cancel, QStringLiteral("Zrusit"));
    EXPECT_EQ(sk.close, QStringLiteral("&Zavriet"));
    EXPECT_EQ(sk.ok, QStringLiteral("OK"));
}

} // namespace
} // namespace sendwise::core

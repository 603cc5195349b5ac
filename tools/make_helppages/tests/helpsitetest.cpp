// The help pages: one for every topic the error text service gives, codes
// of one topic on one page, the contents linking every page, every page
// linking back, no broken link, and faulty sources refused.

#include "tools/make_helppages/helpsite.h"

#include "platform/faultbook/faultbook.h"
#include "shared_dialogs/core/helppages.h"

#include "common/testsupport/qtprinters.h"
#include "common/testsupport/tempsuitehome.h"
#include "common/wholefile.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

namespace make_helppages {
namespace {

// The macro comes from the build and has to expand to a plain string literal, since QStringLiteral
// accepts nothing else.
const QString kSources = QStringLiteral(LUMISCROLL_HELP_SOURCES);

// Uses EXPECT because gtest's ASSERT macros work only in functions that return void. After a
// failed read the caller therefore goes on with whatever bytes came back, and its own checks fail
// as well.
QString readPage(const QString& path)
{
    const lumiscroll::FileReadResult read = lumiscroll::readRegularFile(path, 1 << 20);
    EXPECT_TRUE(read.ok()) << path.toStdString();
    return QString::fromUtf8(read.bytes);
}

struct Explained {
    int topic;
    QString explanation;
};

// Asks the error service directly, so the tests compare the generated pages with what the programs
// would get. Of the four texts only the second is kept, as the explanation; the detail number is
// dropped.
Explained explained(int code)
{
    std::int32_t topic = 0;
    std::int32_t detail = 0;
    QString l1, l2, l3, l4;
    faultbook::FillErrorMessage(code, topic, detail, l1, l2, l3, l4, 0);
    return {topic, l2};
}

// The links of a page: target file (empty for the page itself) and anchor.
struct Link {
    QString file;
    QString anchor;
};

// Gives the links in page order with duplicates kept. Only href values in double quotes are found.
std::vector<Link> linksOf(const QString& html)
{
    static const QRegularExpression href(QStringLiteral("href=\"([^\"]*)\""));
    std::vector<Link> links;
    for (const QRegularExpressionMatch& m : href.globalMatch(html)) {
        const QString target = m.captured(1);
        const qsizetype hash = target.indexOf(u'#');
        // "index.html#errors-readback" splits into "index.html" and "errors-readback", and "#top"
        // into an empty file and "top". Without a "#", hash is -1 and left(-1) returns the whole
        // string, so "10000.html" stays complete with an empty anchor.
        links.push_back({target.left(hash), hash < 0 ? QString() : target.mid(hash + 1)});
    }
    return links;
}

TEST(HelpSiteTest, testTheGeneratorWritesAPageForEveryTopicOfTheErrorService)
{
    QString error;
    const std::optional<HelpSite> site = buildHelpSite(kSources, &error);
    ASSERT_TRUE(site) << error.toStdString();
    // The "help" subfolder is not created here, so writeHelpSite has to manage with an out folder
    // that does not exist yet.
    const QString out = lumiscroll::test::freshFolder() + QStringLiteral("/help");
    ASSERT_TRUE(writeHelpSite(*site, out, &error)) << error.toStdString();

    // Code 0 yields the general topic. Codes that fall back to it share a page that cannot name
    // each of them, so for those the loop checks only that the page can be read.
    const int general = explained(0).topic;
    for (int code : {-5, 0, 1, 3, 40, 277, 362, 481, 482, 9999}) {
        const Explained e = explained(code);
        const QString page = readPage(QStringLiteral("%1/%2.html").arg(out).arg(e.topic));
        if (e.topic != general) {
            EXPECT_TRUE(page.contains(QStringLiteral("Error %1").arg(code))) << code;
            // The page is HTML, so the explanation has to be escaped before it is searched for.
            EXPECT_TRUE(page.contains(e.explanation.toHtmlEscaped())) << code;
        }
    }
    // Many codes share a topic; the set reduces codes 1 to 9999 to one file check per topic.
    QSet<int> topics;
    for (int code = 1; code < 10000; ++code)
        topics.insert(explained(code).topic);
    for (int topic : topics)
        EXPECT_TRUE(QFileInfo::exists(QStringLiteral("%1/%2.html").arg(out).arg(topic))) << topic;
}

TEST(HelpSiteTest, testCodesOfOneTopicShareItsPage)
{
    // The codes are given in falling order, 449 before 448, to show that errorTopics sorts them.
    // Code 3 carries the general topic 10000, passed as the second argument, and so must not
    // produce a topic of its own: three codes leave one topic with two codes.
    const std::vector<ErrorCodeText> codes = {
        {449, 10448, QStringLiteral("Error 449 on port \"…\""), QStringLiteral("Data bits did not hold.")},
        {448, 10448, QStringLiteral("Error 448 on port \"…\""), QStringLiteral("Baud rate did not hold.")},
        {3, 10000, QStringLiteral("Error 3"), QStringLiteral("Unknown error.")},
    };
    const std::vector<ErrorTopic> topics = errorTopics(codes, 10000);
    ASSERT_EQ(topics.size(), 1u);
    ASSERT_EQ(topics[0].codes.size(), 2u);
    EXPECT_EQ(topics[0].codes[0].code, 448);
    const QString page = errorPage(topics[0], 10000);
    EXPECT_TRUE(page.contains(QStringLiteral("<h1>Errors 448, 449</h1>")));
    // The quotes around the port are expected in escaped form. The last two texts are the links to
    // the general page and to an anchor within the contents.
    for (const char* text : {"Baud rate did not hold.", "Data bits did not hold.", "Error 448 on port &quot;…&quot;",
                             "href=\"10000.html\"", "href=\"index.html#errors-readback\""})
        EXPECT_TRUE(page.contains(QString::fromUtf8(text))) << text;
}

// The folder the programs open, as the build wrote it.
class BuiltHelpTest : public testing::Test {
protected:
    void SetUp() override
    {
        folder = sendwise::core::helpFolder();
        pages = QDir(folder).entryList({QStringLiteral("*.html")}, QDir::Files);
        // A fatal failure in SetUp keeps the test body from running. Without it a missing help
        // folder would leave pages empty, and the loops over pages would pass with nothing
        // checked.
        ASSERT_TRUE(pages.contains(QStringLiteral("index.html"))) << folder.toStdString();
    }
    QString folder;
    QStringList pages;
};

TEST_F(BuiltHelpTest, testTheContentsLinksEveryPageAndEveryPageLinksBack)
{
    // Only the file part counts here. A link within the contents adds an empty name, which matches
    // no page.
    QSet<QString> listed;
    for (const Link& link : linksOf(readPage(folder + QStringLiteral("/index.html"))))
        listed.insert(link.file);
    for (const QString& page : pages) {
        if (page == QLatin1String("index.html"))
            continue;
        EXPECT_TRUE(listed.contains(page)) << page.toStdString();
        const std::vector<Link> links = linksOf(readPage(folder + u'/' + page));
        EXPECT_TRUE(std::any_of(links.begin(), links.end(), [](const Link& l) { return l.file == "index.html"; }))
            << page.toStdString();
    }
}

TEST_F(BuiltHelpTest, testNoLinkIsBroken)
{
    for (const QString& page : pages) {
        for (const Link& link : linksOf(readPage(folder + u'/' + page))) {
            // An empty file part means the page itself, so "#top" is looked up in the page that
            // holds it.
            const QString target = link.file.isEmpty() ? page : link.file;
            // Fatal, because the target is read next. Anything that is not an HTML page of this
            // folder fails here, an external address included.
            ASSERT_TRUE(pages.contains(target)) << page.toStdString() << " -> " << target.toStdString();
            if (link.anchor.isEmpty())
                continue;
            EXPECT_TRUE(readPage(folder + u'/' + target).contains(QStringLiteral("id=\"%1\"").arg(link.anchor)))
                << page.toStdString() << " -> " << target.toStdString() << '#' << link.anchor.toStdString();
        }
    }
}

// Builds the site again in memory and compares it with the folder, so the test fails when the
// sources were changed but the help was not built again.
TEST_F(BuiltHelpTest, testTheFolderHoldsWhatTheSourcesGive)
{
    QString error;
    const std::optional<HelpSite> site = buildHelpSite(kSources, &error);
    ASSERT_TRUE(site) << error.toStdString();
    // The equal count catches a leftover page in the folder, which the loop over the site's own
    // pages would never look at.
    EXPECT_EQ(pages.size(), static_cast<qsizetype>(site->pages.size()));
    for (const auto& [name, html] : site->pages)
        EXPECT_EQ(readPage(folder + u'/' + name), html) << name.toStdString();
}

// One source text that must be refused; reason is a fragment the error has to contain, not the
// whole message.
struct FaultySource {
    const char* name;
    const char* text;
    const char* reason;
};

// gtest finds this by argument-dependent lookup and prints the name in place of the raw bytes of
// the struct.
void PrintTo(const FaultySource& source, std::ostream* os)
{
    *os << source.name;
}

class FaultySourceTest : public testing::TestWithParam<FaultySource> { };

TEST_P(FaultySourceTest, testIsRefusedWithItsReason)
{
    QString error;
    EXPECT_FALSE(parseTopicSource(QStringLiteral("x"), QString::fromUtf8(GetParam().text), &error));
    EXPECT_TRUE(error.contains(QString::fromUtf8(GetParam().reason))) << error.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Sources, FaultySourceTest,
    testing::Values(FaultySource{"NoHeading", "@1 Title\n<p>x</p>\n", "no heading"},
                    FaultySource{"TextBeforeTopics", "# H\n<p>stray</p>\n@1 Title\n<p>x</p>\n", "line 2: text before"},
                    FaultySource{"NoNumber", "# H\n@x Title\n<p>x</p>\n", "line 2: a topic line needs"},
                    FaultySource{"NoTitle", "# H\n@12\n<p>x</p>\n", "topic 12 has no title"},
                    FaultySource{"EmptyPage", "# H\n@12 Title\n\n@13 Next\n<p>x</p>\n", "topic 12 has no text"}),
    [](const testing::TestParamInfo<FaultySource>& p) { return std::string(p.param.name); });

TEST(HelpSiteTest, testAPageParsesWithTitleAndBody)
{
    QString error;
    // The source has CRLF line ends. The expected body shows that they become "\n" between the
    // lines and that none is left at the end.
    const auto section = parseTopicSource(QStringLiteral("tools"), QStringLiteral("# Tools\r\n@4100 Profilist\r\n"
                                                                                  "<p>One</p>\r\n<p>Two</p>\r\n"),
                                          &error);
    ASSERT_TRUE(section) << error.toStdString();
    EXPECT_EQ(section->heading, QStringLiteral("Tools"));
    ASSERT_EQ(section->pages.size(), 1u);
    EXPECT_EQ(section->pages[0].topic, 4100);
    EXPECT_EQ(section->pages[0].title, QStringLiteral("Profilist"));
    EXPECT_EQ(section->pages[0].body, QStringLiteral("<p>One</p>\n<p>Two</p>"));
}

// An empty result is how contentsBody reports failure. The cases are in turn: all placed, the
// section left out, an unknown section named, and the marker for the error codes left out.
TEST(HelpSiteTest, testTheContentsMustPlaceEverySectionAndNameNoOther)
{
    const std::vector<TopicSection> sections = {{QStringLiteral("tools"), QStringLiteral("Tools"),
                                                 {{4100, QStringLiteral("Profilist"), QStringLiteral("<p>x</p>")}}}};
    QString error;
    EXPECT_TRUE(contentsBody(QStringLiteral("<!-- topics tools -->\n<!-- error codes -->"), sections, {}, &error)
                    .contains(QStringLiteral("<a href=\"4100.html\">Profilist</a>")));
    EXPECT_TRUE(contentsBody(QStringLiteral("<!-- error codes -->"), sections, {}, &error).isEmpty());
    EXPECT_TRUE(error.contains(QStringLiteral("<!-- topics tools -->"))) << error.toStdString();
    EXPECT_TRUE(contentsBody(QStringLiteral("<!-- topics tools --><!-- topics gone --><!-- error codes -->"),
                             sections, {}, &error)
                    .isEmpty());
    EXPECT_TRUE(error.contains(QStringLiteral("gone"))) << error.toStdString();
    EXPECT_TRUE(contentsBody(QStringLiteral("<!-- topics tools -->"), sections, {}, &error).isEmpty());
}

TEST(HelpSiteTest, testATopicGivenTwiceIsRefusedAndOldPagesGo)
{
    // Works on a copy of the sources, because a faulty file is added to them below.
    const QString sources = lumiscroll::test::freshFolder();
    ASSERT_TRUE(QFile::copy(kSources + QStringLiteral("/contents.html"), sources + QStringLiteral("/contents.html")));
    for (const QString& name : QDir(kSources).entryList({QStringLiteral("*.topics")}, QDir::Files))
        ASSERT_TRUE(QFile::copy(kSources + u'/' + name, sources + u'/' + name));
    QString error;
    const std::optional<HelpSite> site = buildHelpSite(sources, &error);
    // The untouched copy has to build first, so that the later refusal can come only from the
    // added file.
    ASSERT_TRUE(site) << error.toStdString();

    const QString out = lumiscroll::test::freshFolder();
    // No page 77 belongs to the site, so writeHelpSite must delete this file as an old page, while
    // a file that is not a page has to survive.
    ASSERT_TRUE(lumiscroll::replaceFile(out + QStringLiteral("/77.html"), "old"));
    ASSERT_TRUE(lumiscroll::replaceFile(out + QStringLiteral("/notes.txt"), "kept"));
    ASSERT_TRUE(writeHelpSite(*site, out, &error)) << error.toStdString();
    EXPECT_FALSE(QFileInfo::exists(out + QStringLiteral("/77.html")));
    EXPECT_TRUE(QFileInfo::exists(out + QStringLiteral("/notes.txt")));

    // Relies on the author's sources already having a topic 1000; the added section is valid apart
    // from repeating that number.
    ASSERT_TRUE(lumiscroll::replaceFile(sources + QStringLiteral("/zz.topics"), "# Again\n@1000 Twice\n<p>x</p>\n"));
    EXPECT_FALSE(buildHelpSite(sources, &error));
    EXPECT_TRUE(error.contains(QStringLiteral("topic 1000 is given twice"))) << error.toStdString();
}

} // namespace
} // namespace make_helppages

/*
 * Builds the help folder in memory first and writes it in a second step, so a faulty source is
 * reported before a file is touched. buildHelpSite reads the contents source and the topic files,
 * frames the author's pages, generates pages for the error topics the author did not cover, and
 * makes the contents last, when the full set of topics is known. The helpers share one error
 * string: the step that fails fills it, the callers above just return, so it must not be null.
 * writeHelpSite then brings the output folder in line with the finished map.
 */
#include "tools/make_helppages/helpsite.h"

#include "common/settingskeys.h"
#include "common/wholefile.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QStringList>

namespace make_helppages {
namespace {

// 1 MiB, the size limit handed to readRegularFile for each source.
constexpr qint64 kLargestSource = 1 << 20;
const QString kContentsSource = QStringLiteral("contents.html");
const QString kContentsPage = QStringLiteral("index.html");
const QString kErrorMarker = QStringLiteral("<!-- error codes -->");

const char* const kStyle = "body { font-family: sans-serif; max-width: 48em; margin: 2em auto; padding: 0 1em; "
                           "line-height: 1.4; }\n"
                           "h1 { color: #103070; }\n"
                           "h2 { color: #103070; font-size: 1.2em; margin-top: 1.4em; }\n"
                           "h3 { font-size: 1em; margin-bottom: 0.2em; }\n"
                           "dt { font-weight: bold; margin-top: 0.6em; }\n"
                           "code, kbd { background: #eee; padding: 0 0.2em; }\n"
                           "blockquote { border-left: 4px solid #c03030; margin-left: 0; padding-left: 1em; }\n"
                           "ul.topics { columns: 2; }\n"
                           ".nav { font-size: 0.9em; color: #555; }\n";

QString escaped(const QString& text)
{
    return text.toHtmlEscaped();
}

QString pageName(int topic)
{
    return QStringLiteral("%1.html").arg(topic);
}

// Escapes the text itself, so callers pass it plain; escaping it beforehand would show entities
// such as "&amp;amp;" to the reader.
QString link(int topic, const QString& text)
{
    return QStringLiteral("<a href=\"%1\">%2</a>").arg(pageName(topic), escaped(text));
}

// One code gives "Error 34", several give "Errors 32, 33".
QString errorTitle(const ErrorTopic& topic)
{
    QStringList numbers;
    for (const ErrorCodeText& code : topic.codes)
        numbers.append(QString::number(code.code));
    return (topic.codes.size() == 1 ? QStringLiteral("Error ") : QStringLiteral("Errors ")) + numbers.join(u", ");
}

// Makes both the id in the contents and the target of the links on error pages; they match only as
// long as both come from here. "port" becomes "errors-port".
QString familyAnchor(const ErrorFamily& family)
{
    return QStringLiteral("errors-") + QLatin1String(family.anchor);
}

QString sectionList(const TopicSection& section)
{
    QString html = QStringLiteral("<h2>%1</h2>\n<ul class=\"topics\">\n").arg(escaped(section.heading));
    for (const TopicPage& page : section.pages)
        html += QStringLiteral("<li>%1</li>\n").arg(link(page.topic, page.title));
    return html + QStringLiteral("</ul>");
}

// A topic is listed once, under the family of its lowest code, even when its other codes belong
// elsewhere. Families are compared by address, which works because familyOf and errorFamilies
// refer to the same table. A family without topics gets no heading, so a link to its anchor would
// lead nowhere.
QString errorList(const std::vector<ErrorTopic>& errors)
{
    QString html;
    for (const ErrorFamily& family : errorFamilies()) {
        QString items;
        for (const ErrorTopic& topic : errors) {
            if (familyOf(topic.codes.front().code) != &family)
                continue;
            // Passing both texts to one arg call replaces them in a single pass, so a "%1" inside
            // an explanation stays as it is.
            items += QStringLiteral("<li>%1: %2</li>\n")
                         .arg(link(topic.topic, errorTitle(topic)), escaped(topic.codes.front().explanation));
        }
        if (!items.isEmpty())
            html += QStringLiteral("<h3 id=\"%1\">%2</h3>\n<ul>\n%3</ul>\n")
                        .arg(familyAnchor(family), escaped(QLatin1String(family.heading)), items);
    }
    return html.trimmed();
}

std::optional<QString> readSource(const QString& path, QString* error)
{
    const lumiscroll::FileReadResult read = lumiscroll::readRegularFile(path, kLargestSource);
    if (!read.ok()) {
        *error = QStringLiteral("%1: cannot be read").arg(path);
        return std::nullopt;
    }
    return QString::fromUtf8(read.bytes);
}

bool readSections(const QString& folder, std::vector<TopicSection>& sections, QString* error)
{
    // Sorting by name fixes the order in which sections are read, and with it which of two files
    // is named when a topic is given twice.
    const QStringList names = QDir(folder).entryList({QStringLiteral("*.topics")}, QDir::Files, QDir::Name);
    for (const QString& name : names) {
        const std::optional<QString> text = readSource(folder + u'/' + name, error);
        if (!text)
            return false;
        QString why;
        // The file name without ".topics" becomes the section's name, which the contents marker
        // has to repeat: "print.topics" fills "<!-- topics print -->". The parser knows only line
        // numbers, so the file name is put before its message.
        std::optional<TopicSection> section = parseTopicSource(QFileInfo(name).completeBaseName(), *text, &why);
        if (!section) {
            *error = QStringLiteral("%1: %2").arg(name, why);
            return false;
        }
        sections.push_back(std::move(*section));
    }
    return true;
}

// Without this check a topic whose lowest code has no family would get a page that the contents
// does not list, since errorList skips it silently.
bool everyCodeHasAFamily(const std::vector<ErrorTopic>& errors, QString* error)
{
    for (const ErrorTopic& topic : errors)
        for (const ErrorCodeText& code : topic.codes)
            if (familyOf(code.code) == nullptr) {
                *error = QStringLiteral("error %1 belongs to no family of the contents").arg(code.code);
                return false;
            }
    return true;
}

} // namespace

// The title is escaped, the body goes in as finished HTML. The link back is inserted twice, above
// the heading and below the body. All parts are filled by one arg call, so percent signs in the
// body or style are not taken for places to fill.
QString framedPage(const QString& title, const QString& body, bool withContentsLink)
{
    const QString back = withContentsLink
                             ? QStringLiteral("<p class=\"nav\"><a href=\"%1\">Contents</a></p>\n").arg(kContentsPage)
                             : QString();
    return QStringLiteral("<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
                          "<title>%1</title>\n<style>\n%2</style>\n</head>\n<body>\n%3<h1>%4</h1>\n%5\n%3</body>\n"
                          "</html>\n")
        .arg(escaped(withContentsLink ? title + QStringLiteral(" – Lumiscroll Help") : title),
             QLatin1String(kStyle), back, escaped(title), body);
}

QString errorPage(const ErrorTopic& topic, int generalTopic)
{
    const bool several = topic.codes.size() > 1;
    QString body = QStringLiteral("<p>The error box reads:</p>\n");
    // Collects each family once, in the order its first code appears, so codes that share a family
    // do not repeat the same advice.
    std::vector<const ErrorFamily*> families;
    for (const ErrorCodeText& code : topic.codes) {
        // With a single code the page title already names it, so the extra heading appears only
        // when there are several.
        if (several)
            body += QStringLiteral("<h2>Error %1</h2>\n").arg(code.code);
        body += QStringLiteral("<blockquote>%1<br>\n%2</blockquote>\n")
                    .arg(escaped(code.headline), escaped(code.explanation));
        const ErrorFamily* family = familyOf(code.code);
        if (family != nullptr && std::find(families.begin(), families.end(), family) == families.end())
            families.push_back(family);
    }
    body += QStringLiteral("<p>In place of \"…\" the box names the file, port, block or page concerned.</p>\n");
    for (const ErrorFamily* family : families) {
        body += QStringLiteral("<h2>What to do</h2>\n%1\n").arg(QLatin1String(family->advice));
        body += QStringLiteral("<p>See also: <a href=\"%1#%2\">%3</a> in the contents, and %4.</p>\n")
                    .arg(kContentsPage, familyAnchor(*family), escaped(QLatin1String(family->heading)),
                         link(generalTopic, QStringLiteral("About error messages")));
    }
    return framedPage(errorTitle(topic), body.trimmed());
}

QString contentsBody(const QString& source, const std::vector<TopicSection>& sections,
                     const std::vector<ErrorTopic>& errors, QString* error)
{
    QString body = source;
    for (const TopicSection& section : sections) {
        const QString marker = QStringLiteral("<!-- topics %1 -->").arg(section.name);
        if (!body.contains(marker)) {
            *error = QStringLiteral("%1 has no marker %2").arg(kContentsSource, marker);
            return {};
        }
        body.replace(marker, sectionList(section));
    }
    // The known markers are replaced by now, and the inserted headings and titles have "<"
    // escaped, so a marker still found here comes from the source and has no topic file. The
    // message quotes it up to its ">": in "<!-- topics print -->" that sits 20 characters on,
    // giving a length of 21.
    if (const qsizetype stray = body.indexOf(QLatin1String("<!-- topics ")); stray >= 0) {
        *error = QStringLiteral("%1 names a section that has no source: %2")
                     .arg(kContentsSource, body.mid(stray, body.indexOf(u'>', stray) + 1 - stray));
        return {};
    }
    if (!body.contains(kErrorMarker)) {
        *error = QStringLiteral("%1 has no marker %2").arg(kContentsSource, kErrorMarker);
        return {};
    }
    return body.replace(kErrorMarker, errorList(errors)).trimmed();
}

std::optional<HelpSite> buildHelpSite(const QString& sourceFolder, QString* error)
{
    const std::optional<QString> contents = readSource(sourceFolder + u'/' + kContentsSource, error);
    if (!contents)
        return std::nullopt;
    std::vector<TopicSection> sections;
    if (!readSections(sourceFolder, sections, error))
        return std::nullopt;

    HelpSite site;
    // Topic numbers must be unique over all sections because they name the files; a second page
    // would silently replace the first in the map.
    QSet<int> written;
    for (const TopicSection& section : sections) {
        for (const TopicPage& page : section.pages) {
            if (written.contains(page.topic)) {
                *error = QStringLiteral("%1.topics: topic %2 is given twice").arg(section.name).arg(page.topic);
                return std::nullopt;
            }
            written.insert(page.topic);
            site.pages[pageName(page.topic)] = framedPage(page.title, page.body);
        }
    }

    // Each generated error page links to this topic, so the build stops when the author has not
    // written it.
    const int generalTopic = unknownCodeTopic();
    if (!written.contains(generalTopic)) {
        *error = QStringLiteral("no source holds topic %1, the page on error messages").arg(generalTopic);
        return std::nullopt;
    }
    std::vector<ErrorTopic> errors;
    // The author's page wins: topics already written are dropped here. They therefore also miss
    // the family check and the error list below, and appear in the contents only through their
    // section.
    for (ErrorTopic& topic : errorTopics(faultbookCodes(), generalTopic))
        if (!written.contains(topic.topic))
            errors.push_back(std::move(topic));
    if (!everyCodeHasAFamily(errors, error))
        return std::nullopt;
    for (const ErrorTopic& topic : errors)
        site.pages[pageName(topic.topic)] = errorPage(topic, generalTopic);

    const QString body = contentsBody(*contents, sections, errors, error);
    // An empty body is how contentsBody reports a failure; error already holds the reason.
    if (body.isEmpty())
        return std::nullopt;
    // No link back here, as it would point to the page itself. The name cannot clash with a topic
    // page, whose name is a number.
    site.pages[kContentsPage] =
        framedPage(QStringLiteral("Lumiscroll %1 Help").arg(lumiscroll::kSuiteVersion), body, false);
    return site;
}

bool writeHelpSite(const HelpSite& site, const QString& outFolder, QString* error)
{
    QDir folder(outFolder);
    if (!folder.mkpath(QStringLiteral("."))) {
        *error = QStringLiteral("%1: the folder cannot be made").arg(outFolder);
        return false;
    }
    // New pages are written before old ones are removed, so a failed write leaves the earlier
    // pages in place. Pages written before the failure stay too.
    for (const auto& [name, html] : site.pages) {
        if (!lumiscroll::replaceFile(folder.filePath(name), html.toUtf8())) {
            *error = QStringLiteral("%1: cannot be written").arg(folder.filePath(name));
            return false;
        }
    }
    // The list is complete before the first removal, so deleting while looping does not disturb
    // it. An .html file that is not part of the site is removed whatever its origin, so the output
    // folder must not hold other pages.
    for (const QString& old : folder.entryList({QStringLiteral("*.html")}, QDir::Files)) {
        if (site.pages.count(old) == 0 && !folder.remove(old)) {
            *error = QStringLiteral("%1: an old page cannot be removed").arg(folder.filePath(old));
            return false;
        }
    }
    return true;
}

} // namespace make_helppages

/*
 * Parses one topic source in a single pass: a "# " heading, then pages that each start at an "@"
 * line and collect the lines after it. Bodies are trimmed and checked after the pass, when the
 * last page is complete too. The first fault ends the parse with its reason in error.
 */
#include "tools/make_helppages/helpsource.h"

#include <QStringList>

namespace make_helppages {
namespace {

// Returns false so that a check can report and leave in one statement.
bool fail(QString* error, int line, const QString& why)
{
    *error = QStringLiteral("line %1: %2").arg(line).arg(why);
    return false;
}

bool startPage(const QString& line, int lineNumber, TopicPage& page, QString* error)
{
    const QString rest = line.mid(1);
    // "@1000 Printing" gives topic 1000 and title "Printing". Without a blank, indexOf gives -1
    // and left(-1) the whole text, so "@1000" is reported as lacking a title, not a number.
    const qsizetype blank = rest.indexOf(u' ');
    bool isNumber = false;
    page.topic = rest.left(blank).toInt(&isNumber);
    page.title = blank < 0 ? QString() : rest.mid(blank + 1).trimmed();
    if (!isNumber || page.topic <= 0)
        return fail(error, lineNumber, QStringLiteral("a topic line needs a topic number above 0"));
    if (page.title.isEmpty())
        return fail(error, lineNumber, QStringLiteral("topic %1 has no title").arg(page.topic));
    return true;
}

} // namespace

std::optional<TopicSection> parseTopicSource(const QString& name, const QString& text, QString* error)
{
    TopicSection section;
    section.name = name;
    // Dropping "\r" makes sources with either line ending parse alike.
    const QStringList lines = QString(text).remove(u'\r').split(u'\n');
    for (int i = 0; i < lines.size(); ++i) {
        const QString& line = lines.at(i);
        const int lineNumber = i + 1;
        if (line.startsWith(u'@')) {
            TopicPage page;
            if (!startPage(line, lineNumber, page, error))
                return std::nullopt;
            section.pages.push_back(std::move(page));
        } else if (!section.pages.empty()) {
            // Once a page is open, a "# " line is body text as well.
            section.pages.back().body += line + u'\n';
        } else if (line.startsWith(QLatin1String("# ")) && section.heading.isEmpty()) {
            // Only the first heading counts; a second one before the first topic is reported as
            // stray text.
            section.heading = line.mid(2).trimmed();
        } else if (!line.trimmed().isEmpty()) {
            fail(error, lineNumber, QStringLiteral("text before the first topic line"));
            return std::nullopt;
        }
    }
    if (section.heading.isEmpty()) {
        *error = QStringLiteral("the section has no heading line \"# ...\"");
        return std::nullopt;
    }
    for (TopicPage& page : section.pages) {
        page.body = page.body.trimmed();
        if (page.body.isEmpty()) {
            *error = QStringLiteral("topic %1 has no text").arg(page.topic);
            return std::nullopt;
        }
    }
    return section;
}

} // namespace make_helppages

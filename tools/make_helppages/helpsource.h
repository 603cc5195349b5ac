#pragma once
// The help author's pages: each source file "<name>.topics" of the help
// folder is one section of the contents, written as
//
//   # Heading of the section
//   @1000 Title of the page
//   <p>The page's body, in HTML.</p>
//   @1042 The next page
//   ...
//
// A topic line starts with "@", the topic number and the title; the lines
// up to the next topic line are the page's body.

#include <QString>

#include <optional>
#include <vector>

namespace make_helppages {

struct TopicPage {
    int topic = 0;
    QString title; // plain text
    QString body;  // HTML
};

struct TopicSection {
    QString name;    // the source file's base name, which the contents refer to
    QString heading; // plain text
    std::vector<TopicPage> pages;
};

// The section in text, or nullopt with the reason in error (the line
// number included).
std::optional<TopicSection> parseTopicSource(const QString& name, const QString& text, QString* error);

} // namespace make_helppages

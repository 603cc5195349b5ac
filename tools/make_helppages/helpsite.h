#pragma once
// The help folder the suite installs: one page "<topic>.html" per help
// topic, written from the help author's sources and from the error text
// service, and the contents page "index.html" that links them all. Every
// page stands alone (its style inside it) and links back to the contents.

#include "tools/make_helppages/errortopics.h"
#include "tools/make_helppages/helpsource.h"

#include <QString>

#include <map>
#include <vector>

namespace make_helppages {

// A page with the suite's frame: title, style, body and, on every page but
// the contents, the way back to it.
QString framedPage(const QString& title, const QString& body, bool withContentsLink = true);

// The page of one error topic.
QString errorPage(const ErrorTopic& topic, int generalTopic);

// The contents page's body from its source: each marker "<!-- topics NAME -->"
// becomes the list of section NAME's pages, "<!-- error codes -->" the error
// topics by family. Empty, with the reason in error, when a section has no
// marker or a marker no section, so that no page goes unlisted.
QString contentsBody(const QString& source, const std::vector<TopicSection>& sections,
                     const std::vector<ErrorTopic>& errors, QString* error);

// The whole folder: file name ("1000.html") to page.
struct HelpSite {
    std::map<QString, QString> pages;
};

// Reads sourceFolder ("contents.html" and the "*.topics" files) and builds
// every page. An error topic that the sources hold a page for keeps the
// author's page. Nullopt, with the reason, for a faulty source or a topic
// given twice.
std::optional<HelpSite> buildHelpSite(const QString& sourceFolder, QString* error);

// Writes the site into outFolder (created when missing) and removes pages
// of an earlier run that the site no longer has.
bool writeHelpSite(const HelpSite& site, const QString& outFolder, QString* error);

} // namespace make_helppages

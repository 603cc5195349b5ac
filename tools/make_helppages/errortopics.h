#pragma once
// The help topics of the error messages, taken from the error text service
// itself so that the pages say what the error boxes say: every code it
// knows, grouped by the help topic it gives, with its English texts, and
// the family of codes each belongs to with what the operator can do.

#include <QString>

#include <optional>
#include <span>
#include <vector>

namespace make_helppages {

struct ErrorCodeText {
    int code = 0;
    int topic = 0;
    QString headline;    // as the error box words it, for a text "…"
    QString explanation; // what went wrong
};

struct ErrorTopic {
    int topic = 0;
    std::vector<ErrorCodeText> codes; // rising
};

// A family of codes with one heading and one piece of advice.
struct ErrorFamily {
    const char* anchor; // its place in the contents
    const char* heading;
    const char* advice; // HTML
    struct Range {
        int first;
        int last;
    };
    std::span<const Range> ranges;
};

// Every code from 1 to 9999 as the service explains it in English.
std::vector<ErrorCodeText> faultbookCodes();

// The topic of codes the service does not know (asked with code 0).
int unknownCodeTopic();

// The codes grouped by topic, topics rising. The topic of unknown codes is
// left out: it is the help author's general page on error messages.
std::vector<ErrorTopic> errorTopics(const std::vector<ErrorCodeText>& codes, int unknownTopic);

// The families in the order the contents shows them.
std::span<const ErrorFamily> errorFamilies();
// The family of code, or null.
const ErrorFamily* familyOf(int code);

} // namespace make_helppages

/*
 * Asks the error text service about each code from 1 to 9999 and groups the codes by the help
 * topic it returns. explain is the one place that calls the service: faultbookCodes uses it for
 * the full list and unknownCodeTopic for the topic to leave out, and errorTopics takes both
 * results. The families are a separate fixed table searched by code alone, so a code can have a
 * topic of its own and still lack a family; callers have to check for that.
 */
#include "tools/make_helppages/errortopics.h"

#include "platform/faultbook/faultbook.h"

#include <algorithm>
#include <map>

namespace make_helppages {
namespace {

constexpr int kHighestCode = 9999; // topics are 10000 + code
constexpr int kEnglish = 0;

ErrorCodeText explain(int code)
{
    std::int32_t topic = 0;
    std::int32_t detail = 0;
    QString line1 = QStringLiteral("…");
    QString line2;
    QString line3;
    QString line4;
    faultbook::FillErrorMessage(code, topic, detail, line1, line2, line3, line4, kEnglish);
    return {code, topic, line1, line2};
}

using R = ErrorFamily::Range;

// Both ends of a range belong to it. Together the ranges below cover 1 to 511 with no gap and no
// overlap; a new code above 511 needs a range here before familyOf can find it.
constexpr R kGeneral[] = {{1, 16}};
// Split in two because 32 to 34 in the middle belong to kPassEnd.
constexpr R kPort[] = {{17, 31}, {35, 39}};
constexpr R kPassEnd[] = {{32, 34}};
constexpr R kLine[] = {{40, 47}};
constexpr R kSettings[] = {{48, 63}};
constexpr R kTimePlan[] = {{64, 127}};
constexpr R kPicture[] = {{128, 191}};
constexpr R kFont[] = {{192, 255}};
// Leaves out 270 to 281, which kCommands holds.
constexpr R kShot[] = {{256, 269}, {282, 299}};
constexpr R kCommands[] = {{270, 281}};
constexpr R kMacro[] = {{300, 349}};
constexpr R kPage[] = {{350, 447}};
constexpr R kPortReadBack[] = {{448, 511}};

// The order here is the order of the headings in the contents. Each anchor has to be unique, since
// it becomes an id there. The advice goes into the page as HTML without escaping, so a literal "<"
// or "&" in it must be written as an entity, while the heading is plain text that is escaped
// later. The ranges are spans over the arrays above and own nothing, so those arrays must stay
// static.
constexpr ErrorFamily kFamilies[] = {
    {"general", "General errors",
     "<p>Note the texts of the error box and try the command again. When a file the program needs is missing "
     "from the program folder (error 2), install the suite again with Setup.</p>",
     kGeneral},
    {"port", "The serial port",
     "<p>Check the port in the program's communication settings (Setting, Communication): the device must exist "
     "(for example <code>ttyUSB0</code> for a USB serial adapter) and your user must be allowed to use it "
     "(usually as a member of the group <code>dialout</code>). Close any other program that has the port open, "
     "plug the adapter in again and repeat the send.</p>",
     kPort},
    {"passes", "The check and send passes",
     "<p>Errors 32 and 33 are not errors: they report that the check or the send finished. Error 34 means that "
     "another send to the panels was still running; wait until its progress window closes and send again.</p>",
     kPassEnd},
    {"line", "The line to the panel",
     "<p>Check the cable and the adapter, that the panel is switched on, and that the panel address in the "
     "communication settings or in the panel registry is the panel's own (0 reaches every panel on the line). "
     "Then send again; Synchro tells quickly whether the panel answers.</p>",
     kLine},
    {"settings", "Lists missing from the settings",
     "<p>A list the program keeps in the settings is missing: Quicknote's stored messages or a program's batch "
     "profiles. The console program <code>presetter</code> writes the default stored messages; batch profiles "
     "are made in Profilist.</p>",
     kSettings},
    {"timeplan", "Time plan files",
     "<p>Open the time plan in Schedra and save it again, or build it anew. A time plan must be made for the "
     "panel model it is sent to: choose the model with Setting, Model.</p>",
     kTimePlan},
    {"picture", "Picture files",
     "<p>Open the picture in Pixelsmith: a picture must be made for the panel model it is sent to (size, colours "
     "and module type). Save it again from Pixelsmith, or choose a picture that fits the panel.</p>",
     kPicture},
    {"font", "Font files",
     "<p>Open the font in Glyphor: a font must be made for the panel model it is sent to (module type and "
     "height). Save it again from Glyphor, or choose a font that fits the panel.</p>",
     kFont},
    {"shot", "Shot files",
     "<p>Open the shot in Tickerpad. A shot for a single-row panel cannot be sent to a multi-row panel (use "
     "Folionaut's page documents there), nor the other way round. Choose the right panel model with Setting, "
     "Model, and save the shot again.</p>",
     kShot},
    {"commands", "Panel commands in a text",
     "<p>The error box gives the line of the compiled shot. Open the shot in Tickerpad, edit the block whose "
     "text holds the faulty command and correct it; a shot that is too long must be split, for example into "
     "several shots of a time plan. A picture or user font that the text uses must be attached to the shot "
     "as a brick (Edit, Edit Bricks). A message of Quicknote or Drawbox is a command text too: correct its "
     "text there.</p>",
     kCommands},
    {"macro", "Macro blocks",
     "<p>The shot's data part is damaged. Open the shot in Tickerpad; delete the damaged block (Edit, Cut row) "
     "and insert it again from the Insert menu. Errors 300 and 301 are not errors.</p>",
     kMacro},
    {"pages", "Page files",
     "<p>Open the page document in Folionaut and check its pages: every row of a page needs its blocks, and "
     "every row of the panel its address in the panel registry (Setting, Panel Registry). Choose the panel "
     "model with Setting, Model, and save the document again.</p>",
     kPage},
    {"readback", "Serial port settings that did not hold",
     "<p>The port took a setting but read back a different value: the device or its driver does not support "
     "what the panel line needs (9600 baud, 8 data bits, no parity, 2 stop bits). Use another USB serial adapter "
     "or port, and check that no other program changes the port's settings at the same time.</p>",
     kPortReadBack},
};

} // namespace

std::vector<ErrorCodeText> faultbookCodes()
{
    std::vector<ErrorCodeText> codes;
    codes.reserve(kHighestCode);
    for (int code = 1; code <= kHighestCode; ++code)
        codes.push_back(explain(code));
    return codes;
}

// Relies on 0 being a code the service does not know. If 0 ever got a topic of its own,
// errorTopics would no longer drop the unknown codes, and thousands of them could end up on one
// page.
int unknownCodeTopic()
{
    return explain(0).topic;
}

std::vector<ErrorTopic> errorTopics(const std::vector<ErrorCodeText>& codes, int unknownTopic)
{
    // The map keeps its keys sorted, which gives the rising order of topics without a second sort.
    std::map<int, ErrorTopic> byTopic;
    for (const ErrorCodeText& code : codes) {
        if (code.topic == unknownTopic)
            continue;
        // Creates the topic at its first code and finds it again for later ones. If codes 5 and 3
        // both gave topic 10003, one entry would hold both. An entry thus has at least one code,
        // and callers rely on that when they take codes.front().
        ErrorTopic& topic = byTopic[code.topic];
        topic.topic = code.topic;
        topic.codes.push_back(code);
    }
    std::vector<ErrorTopic> topics;
    for (auto& [number, topic] : byTopic) {
        // The codes may be passed in any order; after this sort the front one is the lowest, and
        // it decides under which family the contents lists the topic.
        std::sort(topic.codes.begin(), topic.codes.end(),
                  [](const ErrorCodeText& a, const ErrorCodeText& b) { return a.code < b.code; });
        topics.push_back(std::move(topic));
    }
    return topics;
}

std::span<const ErrorFamily> errorFamilies()
{
    return kFamilies;
}

// Takes the first family with a matching range: 33 falls between the two port ranges and lands in
// "passes". The result points into the static table, so it stays valid and two results can be
// compared by address. Codes such as 0 or 512 give null.
const ErrorFamily* familyOf(int code)
{
    for (const ErrorFamily& family : kFamilies)
        for (const ErrorFamily::Range& range : family.ranges)
            if (code >= range.first && code <= range.last)
                return &family;
    return nullptr;
}

} // namespace make_helppages

#pragma once
// Drawbox's panel command strings and its number draw.
//
//   background  "F<font>,<colour>," then "CoS(,\"<item>\",)," per item
//   result      "F<font>,<colour>,CoS(,\"<n>\",),"
//               [ "P<on>,CoS(,\" \",),P<off>," when it flashes ]
//   clear       "CoS(,)"
//
// Every double quote of an item is doubled, wherever the item came from.

#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <optional>

namespace directmessages::drawbox {

inline constexpr char16_t kClearString[] = u"CoS(,)";

QString buildBackgroundString(int fontIndex, const QString& colorCode, const QStringList& items);

// The flashing of a result: on and off periods in tenths of a second.
struct Flashing {
    int onPeriod = 10;
    int offPeriod = 15;
};

QString buildResultString(int fontIndex, const QString& colorCode, std::int64_t number,
                          std::optional<Flashing> flashing);

// Where the draws take their randomness: a whole number uniform over 0 to
// bound - 1 (bound at least 1).
class NumberSource {
public:
    virtual ~NumberSource() = default;
    virtual std::uint32_t below(std::uint32_t bound) = 0;
};

// A generator seeded once from the system's entropy source, so that two
// draws in one clock tick differ.
std::unique_ptr<NumberSource> entropySeededSource();

// from + r, r uniform over 0 to to - from - 1; from itself when to is not
// above from. To is drawn only when it equals from.
std::int64_t drawNumber(std::int64_t from, std::int64_t to, NumberSource& source);

} // namespace directmessages::drawbox

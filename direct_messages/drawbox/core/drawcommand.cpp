/*
 * Builds the panel commands for the rolling background and the result, and draws the number. Both
 * commands start with the same font and colour head, followed by texts wrapped one by one with
 * their quotes doubled.
 */
#include "direct_messages/drawbox/core/drawcommand.h"

#include "direct_messages/core/storedmessage.h"

#include <random>

namespace directmessages::drawbox {

namespace {

QString head(int fontIndex, const QString& colorCode)
{
    return QStringLiteral("F%1,%2,").arg(fontIndex).arg(colorCode);
}

QString standing(const QString& text)
{
    return QStringLiteral("CoS(,\"") + doubleQuotes(text) + QStringLiteral("\",),");
}

class SeededSource final : public NumberSource {
public:
    SeededSource() : m_engine(std::random_device{}()) { }
    std::uint32_t below(std::uint32_t bound) override
    {
        // The distribution includes both ends, hence bound - 1; a bound of 0 would wrap to the
        // largest 32-bit value.
        return std::uniform_int_distribution<std::uint32_t>(0, bound - 1)(m_engine);
    }

private:
    std::mt19937 m_engine;
};

} // namespace

QString buildBackgroundString(int fontIndex, const QString& colorCode, const QStringList& items)
{
    QString command = head(fontIndex, colorCode);
    for (const QString& item : items)
        command += standing(item);
    return command;
}

QString buildResultString(int fontIndex, const QString& colorCode, std::int64_t number,
                          std::optional<Flashing> flashing)
{
    QString command = head(fontIndex, colorCode) + standing(QString::number(number));
    // For 42 with periods 10 and 15, CoS(,"42",), is followed by P10,CoS(," ",),P15,.
    if (flashing)
        command += QStringLiteral("P%1,").arg(flashing->onPeriod) + standing(QStringLiteral(" ")) +
                   QStringLiteral("P%1,").arg(flashing->offPeriod);
    return command;
}

std::unique_ptr<NumberSource> entropySeededSource()
{
    return std::make_unique<SeededSource>();
}

std::int64_t drawNumber(std::int64_t from, std::int64_t to, NumberSource& source)
{
    // Also keeps the bound below at 1 or more. From 1 to 4 the bound is 3, so the result is 1, 2
    // or 3.
    if (to <= from)
        return from;
    return from + source.below(static_cast<std::uint32_t>(to - from));
}

} // namespace directmessages::drawbox

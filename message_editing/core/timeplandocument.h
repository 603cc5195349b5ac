#pragma once
// The time plan document ("bld"): the head and nine bricks (shots 1-3,
// pictures 1-3, user fonts 1-3), then "[Data Array]" and nothing after it.

#include "message_editing/core/documentwriter.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>

namespace messageediting {

inline constexpr std::int32_t kNewTimePlanPanelCode = 4399175;
inline constexpr int kTimePlanBrickCount = 9;

struct TimePlanDocument {
    DocumentHead head{kNewTimePlanPanelCode};
    std::array<QString, kTimePlanBrickCount> bricks{};

    TimePlanDocument();
    bool operator==(const TimePlanDocument&) const = default;
};

QStringList timePlanDocumentLines(const TimePlanDocument& doc, const QString& panelName, const WriteTarget& target);

// The bricks are stored as they are, unchecked. False (old file intact) when
// the file could not be written.
bool saveBuildFile(const QString& fileString, const TimePlanDocument& doc, const QString& panelName,
                   const QString& programFolder);

enum class TimePlanForm { Present, Older, WrongHeader };

// What a time plan's first line says about its format, by the readers' rule.
TimePlanForm timePlanFormOf(const QString& firstLine);

} // namespace messageediting

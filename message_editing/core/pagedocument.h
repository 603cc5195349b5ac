#pragma once
// The page document ("mls"): the head, a bricks array of six slots (pictures
// 1-3, user fonts 1-3) for each module row, and the page data part kept in
// the working data file.

#include "message_editing/core/documentwriter.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>

namespace messageediting {

inline constexpr std::int32_t kNewPagePanelCode = 1075028167; // 0x4013A0C7
inline constexpr int kMaxPageRows = 7;
inline constexpr int kPageRowBricks = 6;
// Result of the open routine for a bricks array shorter than its count line.
inline constexpr std::int32_t kUncorrectBricksArray = 355;

using PageBrickTable = std::array<std::array<QString, kPageRowBricks>, kMaxPageRows>;

struct PageDocument {
    DocumentHead head{kNewPagePanelCode};
    // Module rows of the panel code, 1 to 7: only these rows are written.
    std::int32_t rows = 3;
    PageBrickTable bricks{};

    PageDocument();
    bool operator==(const PageDocument&) const = default;
};

PageBrickTable emptyPageBricks();

QStringList pageDocumentLines(const PageDocument& doc, const QString& panelName, const WriteTarget& target,
                              const QStringList& dataPart);

bool savePageFile(const QString& fileString, const PageDocument& doc, const QString& panelName,
                  const QString& programFolder, const QString& workingDataFile);

// Takes over the resolved brick list of a page head: brickSets sets of
// rows x 6 paths, each set stored from row 1 again, so the last set wins.
// False (table all "None") when the list is shorter than all sets.
bool takeOverPageBricks(const QStringList& list, std::int32_t rows, std::int32_t brickSets, PageBrickTable& table);

} // namespace messageediting

#pragma once
// The shot document ("sht"): the head, six bricks (pictures 1-3, user fonts
// 1-3) and the data part, which the editor keeps in its working data file
// and copies line for line into every document it saves.

#include "message_editing/core/documentwriter.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>

namespace messageediting {

inline constexpr std::int32_t kNewShotPanelCode = 4399175;
inline constexpr int kShotBrickCount = 6;

struct ShotDocument {
    DocumentHead head{kNewShotPanelCode};
    // Full paths, or "None".
    std::array<QString, kShotBrickCount> bricks{};

    ShotDocument();
    bool operator==(const ShotDocument&) const = default;
};

// Every line of the document written to target.documentPath: the head, the
// six brick lines, then dataPart ("[Data Array]" and the blocks).
QStringList shotDocumentLines(const ShotDocument& doc, const QString& panelName, const WriteTarget& target,
                              const QStringList& dataPart);

// Writes the document with the data part read from workingDataFile. False
// when the working file cannot be read or the document not written; the old
// document is then left as it was.
bool saveShotFile(const QString& fileString, const ShotDocument& doc, const QString& panelName,
                  const QString& programFolder, const QString& workingDataFile);

} // namespace messageediting

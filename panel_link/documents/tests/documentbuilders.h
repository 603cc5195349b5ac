#pragma once
// Builders of small valid documents of each kind, and the damaged forms the
// tests make of them. Documents are built as lines and written through the
// suite's text writer (Windows-1250, CR LF).

#include "common/panelcode.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace wirelink::documents::test {

// A picture for a panel, sized and coloured from its code; block lines hold
// a pattern that blockByte() predicts.
QStringList pictureDocument(lumiscroll::PanelCode code);
std::uint8_t blockByte(int band, int block, int row);

// A font for modules of the given type (2: 8 rows, 3: 10 rows); glyph
// records follow glyphByte().
QStringList fontDocument(lumiscroll::PanelCode code, int moduleType);
std::uint8_t glyphByte(int glyph, int byte);

QStringList shotDocument(lumiscroll::PanelCode code, const std::array<QString, 6>& bricks);
QStringList timePlanDocument(lumiscroll::PanelCode code, const std::array<QString, 9>& bricks);
QStringList pageDocument(lumiscroll::PanelCode code, int rows, const QStringList& bricks);

// Writes lines into folder/name and returns the path.
QString writeDocument(const QString& folder, const QString& name, const QStringList& lines);

struct DamagedForm {
    QString name;
    QStringList lines;
    int truncatedAt = -1;  // lines kept, or -1
    int removedLine = -1;  // 0-based line whose field was removed, or -1
    int removedField = -1; // field index in that line
};

// The document cut after each number of lines, 0 to all.
std::vector<DamagedForm> truncations(const QStringList& lines);
// One field removed at a time from lines [first, last] (0-based); a line
// left without fields is dropped.
std::vector<DamagedForm> fieldRemovals(const QStringList& lines, int first, int last);
// A copy of the document with one change made to it.
QStringList changed(QStringList lines, const std::function<void(QStringList&)>& change);
// The document without its first line equal to marker.
QStringList withoutLine(const QStringList& lines, const QString& marker);

} // namespace wirelink::documents::test

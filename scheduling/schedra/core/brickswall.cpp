/*
 * Checks the bricks of a plan and keeps a grid of marks that shows, for each shot row and brick
 * column, whether the shot contains such a brick and whether it is the plan's own. build() takes
 * the shot slots first, because their marks tell the later columns which shots to compare with or
 * take a replacement from. Bricks that are missing or fail their check are removed from the
 * caller's list, so the list is both input and result. Failed checks leave a position in
 * errorCode; nothing here resets it, and a later failure overwrites an earlier one.
 */
#include "scheduling/schedra/core/brickswall.h"

#include "common/resultcodes.h"
#include "panel_link/documents/brickpath.h"
#include "panel_link/documents/heads.h"

#include <QDir>
#include <QFileInfo>

namespace schedra {
namespace {

namespace docs = wirelink::documents;

bool isFile(const QString& path)
{
    return QFileInfo(docs::nativePath(path)).isFile();
}

// Folds only a to z; accented letters must still match exactly.
QString asciiUpper(const QString& text)
{
    QString upper = text;
    for (QChar& c : upper)
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - (u'a' - u'A'));
    return upper;
}

} // namespace

// Compares the cleaned paths as text, without regard to ASCII case. The files are not opened, so
// two copies of one brick count as different.
bool sameBrick(const QString& a, const QString& b)
{
    return asciiUpper(QDir::cleanPath(docs::nativePath(a))) == asciiUpper(QDir::cleanPath(docs::nativePath(b)));
}

BricksWall::BricksWall(messageediting::WindowLibrary& library, QString programFolder, lumiscroll::ErrorProc onError)
    : m_library(library), m_programFolder(std::move(programFolder)), m_onError(std::move(onError))
{
    clear();
}

void BricksWall::clear()
{
    for (auto& row : m_marks)
        row.fill(kNoMark);
}

// Rows and columns count from 1. A 0 wraps to a huge index, which at() answers with an exception.
const QString& BricksWall::mark(int row, int column) const
{
    return m_marks.at(static_cast<std::size_t>(row - 1)).at(static_cast<std::size_t>(column - 1));
}

QString& BricksWall::markAt(int row, int column)
{
    return m_marks.at(static_cast<std::size_t>(row - 1)).at(static_cast<std::size_t>(column - 1));
}

// Returns 0 when the head was read. After an exception shot keeps its old content, so callers use
// it only on 0.
std::int32_t BricksWall::readShot(const QString& path, ShotBricks& shot) const
{
    docs::ShotHead head;
    std::int32_t result = 0;
    try {
        result = docs::readShotHead(path, m_programFolder, head);
    } catch (const std::exception& e) {
        // As the library's export frame answers an exception.
        if (m_onError)
            m_onError(QString::fromUtf8(e.what()));
        return lumiscroll::result::kExceptionCaught;
    }
    shot.panelCode = head.panelCode;
    for (std::size_t i = 0; i < shot.paths.size(); ++i) {
        shot.paths[i] = head.bricks[i].path;
        shot.present[i] = head.bricks[i].present;
    }
    return result;
}

// Slots that are neither shot nor picture are checked as fonts.
std::int32_t BricksWall::checkBrick(int slot, const QString& path, std::int32_t panelCode)
{
    if (isShotSlot(slot))
        return m_library.checkShot(path, panelCode);
    if (isPictureSlot(slot))
        return m_library.checkPicture(path, panelCode, false);
    return m_library.checkFont(path, panelCode);
}

void BricksWall::build(PlanBricks& bricks, std::int32_t panelCode, std::int32_t& errorCode)
{
    for (int row = 1; row <= kShotRows; ++row)
        buildShotRow(row, bricks, panelCode, errorCode);
    for (int slot = 4; slot <= kPlanSlots; ++slot)
        buildBrickColumn(slot, bricks, panelCode, errorCode);
}

// Clears the row's marks first, so a shot that is dropped leaves none behind.
void BricksWall::buildShotRow(int row, PlanBricks& bricks, std::int32_t panelCode, std::int32_t& errorCode)
{
    m_marks.at(static_cast<std::size_t>(row - 1)).fill(kNoMark);
    QString& path = bricks.at(static_cast<std::size_t>(row - 1));
    if (path == docs::kNoBrick)
        return;
    // A missing file empties the slot without touching errorCode; only failed checks set it.
    if (!isFile(path)) {
        path = docs::kNoBrick;
        return;
    }
    ShotBricks shot;
    std::int32_t result = readShot(path, shot);
    if (result == 0)
        result = checkBrick(row, path, panelCode);
    if (result != 0) {
        errorCode = m_library.progressPosition();
        path = docs::kNoBrick;
        return;
    }
    // Marks start as unmatched; the column pass that follows raises them where the plan holds the
    // same brick.
    for (int column = 1; column <= kBrickColumns; ++column)
        if (shot.present.at(static_cast<std::size_t>(column - 1)))
            markAt(row, column) = kUnmatchedMark;
}

// A slot that was empty from the start stays empty. One that loses its brick here gets a
// replacement from the shots, if one fits.
void BricksWall::buildBrickColumn(int slot, PlanBricks& bricks, std::int32_t panelCode, std::int32_t& errorCode)
{
    QString& path = bricks.at(static_cast<std::size_t>(slot - 1));
    if (path == docs::kNoBrick) {
        autoChange(slot, bricks, false, panelCode, errorCode);
        return;
    }
    if (!isFile(path)) {
        path = docs::kNoBrick;
        autoChange(slot, bricks, true, panelCode, errorCode);
        return;
    }
    if (checkBrick(slot, path, panelCode) != 0) {
        errorCode = m_library.progressPosition();
        path = docs::kNoBrick;
        autoChange(slot, bricks, true, panelCode, errorCode);
        return;
    }
    autoChange(slot, bricks, false, panelCode, errorCode);
}

// Slot 5, for example, is column 2 and position 1 in a shot's paths, while its own brick is
// bricks[4].
void BricksWall::autoChange(int slot, PlanBricks& bricks, bool changeBrick, std::int32_t panelCode,
                            std::int32_t& errorCode)
{
    const int column = slot - 3;
    const auto position = static_cast<std::size_t>(column - 1);
    QString& brick = bricks.at(static_cast<std::size_t>(slot - 1));
    // Old matches fall back to unmatched, as they may belong to another brick. Cells without a
    // mark stay so: their shot has no such brick.
    for (int row = 1; row <= kShotRows; ++row)
        if (mark(row, column) == kMatchedMark)
            markAt(row, column) = kUnmatchedMark;

    const auto shotOf = [&](int row, ShotBricks& shot) {
        return readShot(bricks.at(static_cast<std::size_t>(row - 1)), shot) == 0;
    };
    if (changeBrick) {
        // Rows are tried from the top and the first brick that fits wins. If none does, the slot
        // stays empty.
        for (int row = 1; row <= kShotRows && brick == docs::kNoBrick; ++row) {
            ShotBricks shot;
            if (mark(row, column) != kUnmatchedMark || !shotOf(row, shot) || !isFile(shot.paths.at(position)))
                continue;
            const QString& candidate = shot.paths.at(position);
            // The brick must fit the plan's panel too, or the plan would hold
            // a brick that its next check drops again.
            std::int32_t result = checkBrick(slot, candidate, shot.panelCode);
            if (result == 0 && shot.panelCode != panelCode)
                result = checkBrick(slot, candidate, panelCode);
            if (result == 0)
                brick = candidate;
            else
                errorCode = m_library.progressPosition();
        }
    }
    if (brick == docs::kNoBrick)
        return;
    // Runs for a kept brick and a replacement alike, so several shots sharing the brick are all
    // matched. A shot that cannot be read stays unmatched.
    for (int row = 1; row <= kShotRows; ++row) {
        ShotBricks shot;
        if (mark(row, column) == kUnmatchedMark && shotOf(row, shot) && sameBrick(shot.paths.at(position), brick))
            markAt(row, column) = kMatchedMark;
    }
}

} // namespace schedra

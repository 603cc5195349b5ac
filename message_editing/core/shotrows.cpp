#include "message_editing/core/shotrows.h"

#include "message_editing/core/clipboardblock.h"

#include <algorithm>

namespace messageediting {

ShotRows::ShotRows(ShotBlockLibrary& library, ClipboardPort& clipboard, TargetSource target)
    : RowEditor(library, clipboard, kShotClipboardName, std::move(target)), m_shotLibrary(library)
{
}

void ShotRows::readLists()
{
    const EditTarget t = target();
    QStringList macros;
    QStringList texts;
    // A failure is shown by the library and leaves the lists as they were.
    if (m_shotLibrary.openShotUserData(t.workingFile, macros, texts, t.messages) != 0)
        return;
    m_view.macroRows = macros;
    m_view.textRows = texts;
}

void ShotRows::positionFromSelection()
{
    std::int32_t block = 0;
    if (m_view.selectedRow >= 0 &&
        m_shotLibrary.getMacroIndex(m_view.macroRows, m_view.selectedRow, block, target().messages) != 0)
        block = 0;
    setPosition(block);
}

void ShotRows::fillAfterOpen()
{
    m_view = {};
    readLists();
    m_view.selectedRow = m_view.macroRows.isEmpty() ? -1 : 0;
    positionFromSelection();
}

void ShotRows::clear()
{
    m_view = {};
    setPosition(0);
}

void ShotRows::selectRow(int row)
{
    if (row < 0 || row >= m_view.macroRows.size())
        return;
    m_view.selectedRow = row;
    positionFromSelection();
}

void ShotRows::refill()
{
    const int selected = m_view.selectedRow;
    const int top = m_view.topRow;
    readLists();
    // The remembered row, within the new lists: the last row when they got
    // shorter, the first when nothing was selected, none when empty. The
    // current block follows the row, so that a command never acts past the
    // last block.
    const int rows = static_cast<int>(m_view.macroRows.size());
    m_view.selectedRow = rows == 0 ? -1 : std::clamp(selected, 0, rows - 1);
    m_view.topRow = rows == 0 ? 0 : std::clamp(top, 0, rows - 1);
    positionFromSelection();
}

QString ShotRows::positionText() const
{
    if (m_view.selectedRow < 0)
        return {};
    return QString::number(position()) + QStringLiteral(" : ") + QString::number(m_view.selectedRow + 1);
}

} // namespace messageediting

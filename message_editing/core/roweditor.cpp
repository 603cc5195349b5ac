/*
 * Runs the block commands on the working data file: each takes a fresh target, lets the block
 * library change or read the file, then calls refill so that the derived lists and the position
 * match it again. Cut and Copy share takeBlock, and Paste reads back the clipboard format it
 * wrote.
 */
#include "message_editing/core/roweditor.h"

#include "message_editing/core/clipboardblock.h"

#include <algorithm>

namespace messageediting {

RowEditor::RowEditor(BlockLibrary& library, ClipboardPort& clipboard, QString clipboardName, TargetSource target)
    : m_library(library), m_clipboard(clipboard), m_mimeType(messageediting::clipboardMimeType(clipboardName)),
      m_target(std::move(target))
{
}

bool RowEditor::insert(std::int32_t type)
{
    const EditTarget t = target();
    QStringList lines;
    m_library.createDefault(type, lines, t.messages);
    // The new block takes the place of the current one (the first of an
    // empty document), which moves behind it.
    const std::int32_t insertedAt = std::max(m_position, 1);
    m_library.insert(lines, t.workingFile, false, m_position, t.messages);
    refill();
    // The new block is already in the file, so leaving its editor without a change still counts as
    // an insert.
    if (m_library.edit(t.panelCode, t.workingFile, insertedAt, true, t.messages) == 1)
        refill();
    return true;
}

bool RowEditor::edit()
{
    if (m_position < 1)
        return false;
    const EditTarget t = target();
    if (m_library.edit(t.panelCode, t.workingFile, m_position, false, t.messages) != 1)
        return false;
    refill();
    return true;
}

void RowEditor::takeBlock(bool cut)
{
    const EditTarget t = target();
    QStringList lines;
    // The same call that inserts filled lines fills empty ones with the block at the position.
    m_library.insert(lines, t.workingFile, cut, m_position, t.messages);
    if (!lines.isEmpty()) {
        m_clipboard.setData(m_mimeType, encodeClipboardBlock(lines));
        m_pasteEnabled = true;
    }
    refill();
}

bool RowEditor::cut()
{
    // Without a block there is nothing to cut; the library would only
    // rewrite the file.
    if (m_position < 1)
        return false;
    takeBlock(true);
    return true;
}

void RowEditor::copy()
{
    if (m_position >= 1)
        takeBlock(false);
}

bool RowEditor::paste()
{
    const std::optional<QByteArray> data = m_clipboard.data(m_mimeType);
    if (!data)
        return false;
    std::optional<QStringList> lines = decodeClipboardBlock(*data);
    // Refused before the file is touched; empty lines would make the insert call below read a
    // block instead.
    if (!lines || lines->isEmpty() || !acceptsPastedLines(*lines))
        return false;
    const EditTarget t = target();
    m_library.insert(*lines, t.workingFile, false, m_position, t.messages);
    refill();
    return true;
}

void RowEditor::updatePasteEnabled()
{
    m_pasteEnabled = m_clipboard.holds(m_mimeType);
}

} // namespace messageediting

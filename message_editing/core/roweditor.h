#pragma once
// The row (shot editor) and page (page editor) commands: Insert, Edit, Cut,
// Copy and Paste on the working data file through the effect macro
// library, the current position they act on, and the clipboard block that
// carries a cut or copied block between commands and instances of the same
// program. A program's lists derive from this class and refill themselves
// after each command.

#include "message_editing/core/blocklibrary.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <optional>

namespace messageediting {

// The system clipboard as the commands use it: data under a MIME type.
class ClipboardPort {
public:
    virtual ~ClipboardPort() = default;
    virtual bool holds(const QString& mimeType) const = 0;
    virtual std::optional<QByteArray> data(const QString& mimeType) const = 0;
    // Replaces the whole content with one format.
    virtual void setData(const QString& mimeType, const QByteArray& data) = 0;
};

// What the commands act on, taken afresh for every command.
struct EditTarget {
    QString workingFile;
    std::int32_t panelCode = 0;
    MessageContext messages;
};

class RowEditor {
public:
    using TargetSource = std::function<EditTarget()>;

    RowEditor(BlockLibrary& library, ClipboardPort& clipboard, QString clipboardName, TargetSource target);
    virtual ~RowEditor() = default;
    RowEditor(const RowEditor&) = delete;
    RowEditor& operator=(const RowEditor&) = delete;

    // The 1-based block or page the commands act on; 0 when there is none.
    std::int32_t position() const { return m_position; }

    // Each answers whether the document changed (the modified flag is set).
    bool insert(std::int32_t type);
    bool edit();
    bool cut();
    void copy();
    bool paste();

    // Paste is enabled exactly while the clipboard holds the program's
    // format: tested on activation and when the mouse enters the window, and
    // set directly after a Cut or Copy that put a block there.
    bool pasteEnabled() const { return m_pasteEnabled; }
    void updatePasteEnabled();

    const QString& clipboardMimeType() const { return m_mimeType; }

protected:
    // Refills the lists from the working data file, keeps the selection
    // where it was (within the new lists) and sets the position from it.
    virtual void refill() = 0;
    void setPosition(std::int32_t position) { m_position = position; }
    // Whether the lines of a clipboard block (whose format was checked) make
    // a block this editor may insert into its data part.
    virtual bool acceptsPastedLines(const QStringList&) const { return true; }
    EditTarget target() const { return m_target(); }
    BlockLibrary& library() { return m_library; }

private:
    // Cut and Copy: the block at the position into the clipboard.
    void takeBlock(bool cut);

    BlockLibrary& m_library;
    ClipboardPort& m_clipboard;
    QString m_mimeType;
    TargetSource m_target;
    std::int32_t m_position = 0;
    bool m_pasteEnabled = false;
};

} // namespace messageediting

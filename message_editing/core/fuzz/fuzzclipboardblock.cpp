// Feeds arbitrary clipboard data to the clipboard block reader. Besides not
// crashing: whatever it accepts holds no CR or LF and encodes back to the
// same bytes without the zeros that may follow the last line.
#include "message_editing/core/clipboardblock.h"

#include <QByteArray>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const std::optional<QStringList> lines = messageediting::decodeClipboardBlock(bytes);
    if (!lines)
        return 0;
    for (const QString& line : *lines)
        if (line.contains(u'\r') || line.contains(u'\n'))
            std::abort();
    const QByteArray again = messageediting::encodeClipboardBlock(*lines);
    if (again != bytes.left(again.size()))
        std::abort();
    return 0;
}

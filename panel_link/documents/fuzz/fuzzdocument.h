#pragma once
// Turns a fuzzer's input into document text as the readers get it from a
// file, with the file name every reader of brick documents resolves against.

#include "panel_link/documents/documenttext.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>

namespace wirelink::documents::fuzz {

inline DocumentText documentFromInput(const std::uint8_t* data, std::size_t size)
{
    return DocumentText::fromBytes(
        QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
}

inline const QString kFuzzDocumentPath = QStringLiteral("/fuzz/docs/document");
inline const QString kFuzzBaseDir = QStringLiteral("/fuzz/base");

} // namespace wirelink::documents::fuzz

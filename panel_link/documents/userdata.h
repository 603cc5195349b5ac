#pragma once
// The bitmap data of pictures and fonts, read into the fixed buffers the
// bitmap editors and the simulator work on.
//
// Picture buffer: 7 bands x 72 block slots x 22 bytes; block k of band b
// fills its slot at byte (b * 72 + k) * 22 from the slot's first byte.
// Font buffer: 192 glyph records of 22 bytes, glyph code 0 first; a font of
// 8-row modules fills bytes 0-9 and 12-19 of each record and leaves the
// caller's top-row bytes 10, 11, 20 and 21 as they were.
//
// The buffers are std::array types, so their size is part of the type and
// no reader can be handed a buffer shorter than the one it fills. Slots and
// bytes the file does not reach keep what the caller's buffer held.

#include "panel_link/documents/documenttext.h"
#include "wirelink/wirelink.h"

#include <QString>

#include <cstdint>

namespace wirelink::documents {

inline constexpr int kPictureBands = 7;
inline constexpr int kPictureBlockSlots = 72;
inline constexpr int kSlotBytes = 22;
inline constexpr int kFontGlyphs = 192;

// Both read the head first and record any failing code in the progress
// state with the file's path as the first detail.
std::int32_t readPictureUserData(const QString& fileName, PictureUserData& buffer);
std::int32_t readFontUserData(const QString& fileName, FontUserData& buffer);

// The data part alone, from text whose head was read: for tests and fuzzers.
std::int32_t parsePictureData(const DocumentText& text, PictureUserData& buffer);
std::int32_t parseFontData(const DocumentText& text, FontUserData& buffer);

} // namespace wirelink::documents

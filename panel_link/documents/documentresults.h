/*
 * Gives each kind of document its own range of numbers, so that a code alone still tells the kind
 * after it was recorded. The checks in filechecks.cpp take their codes from the family of the
 * document at hand, and the row cutter in rowshot.cpp answers two codes of the last family. The
 * ranges do not overlap, but the spacing inside them differs, so a code has to be used by name and
 * not computed from another family.
 */
#pragma once
// Result codes of the document readers and checks, one family per document
// kind. 0 is success and 4 an exception caught by the export frame
// (common/resultcodes.h).

#include <cstdint>

namespace wirelink::documents {

namespace PictureFileResult {
inline constexpr std::int32_t kNotFound = 128;
inline constexpr std::int32_t kDamaged = 129;
inline constexpr std::int32_t kWrongHeader = 130;
inline constexpr std::int32_t kBadModuleType = 131;
inline constexpr std::int32_t kOlderBinaryFile = 132;
inline constexpr std::int32_t kUnknownPanel = 133;
inline constexpr std::int32_t kDoesNotFitPanel = 134;
inline constexpr std::int32_t kNoDataArray = 135;
inline constexpr std::int32_t kDataIncomplete = 136;
} // namespace PictureFileResult

namespace FontFileResult {
// This family runs parallel to the picture codes, 64 higher throughout: kWrongHeader is 130 there
// and 194 here.
inline constexpr std::int32_t kNotFound = 192;
inline constexpr std::int32_t kDamaged = 193;
inline constexpr std::int32_t kWrongHeader = 194;
inline constexpr std::int32_t kBadModuleType = 195;
inline constexpr std::int32_t kOlderBinaryFile = 196;
inline constexpr std::int32_t kUnknownPanel = 197;
inline constexpr std::int32_t kDoesNotFitPanel = 198;
inline constexpr std::int32_t kNoDataArray = 199;
inline constexpr std::int32_t kDataIncomplete = 200;
} // namespace FontFileResult

namespace ShotFileResult {
inline constexpr std::int32_t kNotFound = 256;
inline constexpr std::int32_t kDamaged = 257;
inline constexpr std::int32_t kWrongHeader = 258;
inline constexpr std::int32_t kOlderFormat = 260;
inline constexpr std::int32_t kUnknownPanel = 261;
inline constexpr std::int32_t kMultiRowDiffers = 262;
inline constexpr std::int32_t kNoDataPart = 282;
} // namespace ShotFileResult

namespace TimePlanFileResult {
inline constexpr std::int32_t kNotFound = 64;
inline constexpr std::int32_t kDamaged = 65;
// Three above kNotFound, where the shot family has two (256 and 258), so the two families share no
// fixed offset.
inline constexpr std::int32_t kWrongHeader = 67;
inline constexpr std::int32_t kOlderFormat = 68;
inline constexpr std::int32_t kUnknownPanel = 69;
inline constexpr std::int32_t kMultiRowDiffers = 70;
} // namespace TimePlanFileResult

namespace MLShotFileResult {
inline constexpr std::int32_t kWrongHeader = 351;
inline constexpr std::int32_t kNotFound = 352;
inline constexpr std::int32_t kNoBricksArray = 353;
// The page head fuzzer compares row results with the plain numbers 354 and 361, so a change here
// must be made there too.
inline constexpr std::int32_t kNoDataArray = 354;
inline constexpr std::int32_t kPageDataMissing = 359;
inline constexpr std::int32_t kRowWithoutBlocks = 361;
inline constexpr std::int32_t kBadRowAddress = 362;
} // namespace MLShotFileResult

} // namespace wirelink::documents

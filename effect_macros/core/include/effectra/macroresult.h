#pragma once
// The int results of the effect macro library.

namespace effectra::macro_result {

constexpr int kDone = 0;
// An exception was caught and reported to OnError; for the dialogs and block
// editors also "OK changed the block".
constexpr int kExceptionOrChanged = 1;
constexpr int kShotFileMissing = 256;    // listing a shot
constexpr int kUnknownPanel = 261;       // dialogs
constexpr int kHeaderDecoded = 300;
constexpr int kDirectCommand = 301;
constexpr int kEndOfFile = 302;          // the file ended before the wanted line
constexpr int kDamagedHeader = 303;      // block editors: block or page not found
constexpr int kNotANumber = 304;         // type or repeat count of a header
constexpr int kUnknownType = 305;        // not a row of the macro table
constexpr int kNoBlockAtRow = 306;       // list row reaches no block
constexpr int kShotDataMissing = 308;    // block editor, shot pre-processing
constexpr int kNoParameterLine = 310;
constexpr int kPageFileMissing = 352;    // listing pages, reading a page block
constexpr int kPageMissing = 358;
constexpr int kPageDataMissing = 359;    // page editor

} // namespace effectra::macro_result

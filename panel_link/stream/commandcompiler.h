#pragma once
// The compiler of the panel command language: text in, the body bytes of a
// panel message and a result out (0 or a syntax result 270 to 281). It is a
// pure function: every piece of compilation state lives in one call, so a
// string check on the GUI thread never disturbs a pass on the send worker.
//
// Senders compile into memory first and put bytes on the line only when the
// compilation succeeded; on a failure the bytes compiled before it are still
// handed back (the check pass writes them into its send file) but they must
// never reach a panel, so no panel sees a frame with a cut body.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>
#include <vector>

namespace wirelink {

// Syntax results.
namespace syntax {
inline constexpr int kOk = 0;
inline constexpr int kStreamLimit = 270;        // stream counter above the limit, or too near it at the end
inline constexpr int kBlockOpen = 271;          // an opener inside a block; a line or string ends inside one
inline constexpr int kNoBlock = 272;            // ")" outside a block
inline constexpr int kRepeatOpen = 273;         // "C" inside a repeat; the file or string ends inside one
inline constexpr int kNoRepeat = 274;           // "J" outside a repeat
inline constexpr int kNumberMissing = 275;      // no digit (or more than 32 bits) where a number must follow
inline constexpr int kFontTooLarge = 276;       // font number above 12
inline constexpr int kUnknownKeyword = 277;     // nothing matches in command position
inline constexpr int kClearInBlock = 278;       // "ShO" or "ClrU" to "ClrS" inside a block
inline constexpr int kCommandInBlock = 279;     // "P", "J", "S", "T", "H", "L", "M" or "C" inside a block
inline constexpr int kUserFontMissing = 280;    // font 10 to 12 without user font 1 to 3 (shots)
inline constexpr int kPictureMissing = 281;     // "Pic1" to "Pic3" without that picture (shots)
} // namespace syntax

// The stream limit the suite's programs pass.
inline constexpr int kDefaultStreamLimit = 15000;
// Font numbers 10, 11 and 12 select user fonts 1, 2 and 3.
inline constexpr int kFirstUserFontNumber = 10;
inline constexpr int kLargestFontNumber = 12;

struct CompiledString {
    int result = syntax::kOk;
    QByteArray bytes;
    bool ok() const { return result == syntax::kOk; }
};

// A command string (stored message, clear-panel command): no stream limit and
// no picture or user-font checks. An empty string compiles to nothing.
CompiledString compileCommandString(QStringView text);

// The pictures and user fonts a shot's head names (present or not).
struct ShotBricks {
    std::array<bool, 3> pictures{true, true, true};
    std::array<bool, 3> userFonts{true, true, true};
};

struct ShotCompileOptions {
    qint64 firstLineNumber = 0; // the number of the first line read
    int streamLimit = kDefaultStreamLimit;
    ShotBricks bricks;
};

// A compiled line: where its bytes end in the body and how many characters
// it had (the progress units it is worth once it is done).
struct CompiledLine {
    qsizetype bytesEnd = 0;
    qsizetype characters = 0;
};

struct ShotCompilation {
    int result = syntax::kOk;
    QByteArray bytes;           // the body, or what was compiled before the failure
    int streamCounter = 1;      // 1 + every byte emitted, a refused one included
    qint64 lineNumber = 0;      // failure: the line (for a repeat open at the end, its opener)
    QString lineText;           // failure: that line's text
    std::vector<CompiledLine> compiledLines; // in order, the failing line excluded
    bool ok() const { return result == syntax::kOk; }
    qsizetype compiledCharacters() const;
};

// The command lines of a shot (its command file, or the shot file itself when
// its head could not be read). Empty lines and lines beginning with "@" are
// skipped but still numbered.
ShotCompilation compileShotLines(const QStringList& lines, const ShotCompileOptions& options);

// The number of the first line read: the check numbers from
// 2 - HeadLineBase (plus SyntaxValue when SyntaxFlag is false), a send from
// one more.
qint64 checkFirstLineNumber(int headLineBase, bool syntaxFlag, int syntaxValue);
qint64 sendFirstLineNumber(int headLineBase);

} // namespace wirelink

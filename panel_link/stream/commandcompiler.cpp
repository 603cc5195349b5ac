/*
 * Compiles the text of panel commands into the byte stream for the panel, either as a single
 * string or as the lines of a shot. A Compilation holds the state shared along the way:
 * compileLine finds one keyword at a time, applyRules checks it against the open block and repeat,
 * and emitToken writes its bytes through putByte. Handlers return a syntax code, and the first one
 * that is not kOk ends the compilation. This relies on kOk being zero, because the calls are
 * tested as plain conditions. Only a shot checks the stream limit and the presence of pictures and
 * user fonts.
 */
#include "panel_link/stream/commandcompiler.h"

#include "panel_link/stream/commandtokens.h"
#include "panel_link/stream/panelchartable.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace wirelink {
namespace {

constexpr char16_t kQuote = u'"';
// Written directly for a doubled quote, without a lookup through glyphCode.
constexpr std::uint8_t kQuoteGlyph = 34;

// The state of one compiled string or shot.
class Compilation {
public:
    // A shot compilation counts its bytes against streamLimit and checks its
    // bricks; a string compilation does neither.
    Compilation(bool shot, int streamLimit, ShotBricks bricks)
        : m_shot(shot), m_streamLimit(streamLimit), m_bricks(bricks)
    {
    }

    // Compiles one line (a string counts as one line) from command position.
    int compileLine(QStringView line, qint64 lineNumber);

    bool blockOpen() const { return m_blockOpen; }
    bool repeatOpen() const { return m_repeatOpen; }
    qint64 repeatLineNumber() const { return m_repeatLineNumber; }
    const QString& repeatLineText() const { return m_repeatLineText; }
    std::int64_t streamCounter() const { return m_streamCounter; }
    const QByteArray& bytes() const { return m_bytes; }
    // Moves the buffer out, so it is called once, after the last use of bytes().
    QByteArray takeBytes() { return std::move(m_bytes); }

private:
    int applyRules(const CommandToken& token, qint64 lineNumber, QStringView line);
    int emitToken(const CommandToken& token, int slot, QStringView line, qsizetype& pos);
    int emitText(QStringView line, qsizetype& pos);
    int emitNumberCommand(std::uint8_t command, QStringView line, qsizetype& pos);
    int emitFontCommand(QStringView line, qsizetype& pos);
    int putByte(std::uint8_t byte);

    bool m_shot;
    int m_streamLimit;
    ShotBricks m_bricks;
    bool m_blockOpen = false;
    bool m_repeatOpen = false;
    // Number and text of the line that opened the repeat, kept because a missing closer is noticed
    // only after the last line but is reported at the opener.
    qint64 m_repeatLineNumber = 0;
    QString m_repeatLineText;
    // Starts at 1, so it runs one ahead of the bytes accepted: after three bytes it is 4.
    std::int64_t m_streamCounter = 1;
    QByteArray m_bytes;
};

// Reads the decimal digits at pos (at least one). A value beyond 32 bits
// counts as no number at all.
bool readNumber(QStringView line, qsizetype& pos, std::uint8_t& value)
{
    std::int64_t number = 0;
    const qsizetype start = pos;
    // Compares with the ASCII digits only, so digits of other scripts do not count. Blanks and
    // signs are not skipped either: the number must follow its command directly.
    while (pos < line.size() && line[pos] >= u'0' && line[pos] <= u'9') {
        number = number * 10 + (line[pos].unicode() - u'0');
        // Tested after each digit, which also keeps the 64-bit sum from overflowing however long
        // the number is. 2147483647 is accepted, 2147483648 is not.
        if (number > std::numeric_limits<std::int32_t>::max())
            return false;
        ++pos;
    }
    if (pos == start)
        return false;
    // Larger numbers wrap into one byte: 300 becomes 44 and 256 becomes 0.
    value = static_cast<std::uint8_t>(number % 256);
    return true;
}

int Compilation::compileLine(QStringView line, qint64 lineNumber)
{
    qsizetype pos = 0;
    while (pos < line.size()) {
        // pos is shared with the handlers: the keyword moves it first, then emitToken moves it
        // past a number or text. The next search starts behind the argument, so the contents of a
        // text are not taken for commands.
        const KeywordMatch match = matchKeyword(line, pos);
        if (match.kind == KeywordMatch::Kind::Unknown)
            return syntax::kUnknownKeyword;
        pos += match.length;
        if (match.kind == KeywordMatch::Kind::Separator)
            continue;
        const CommandToken& token = commandTokenTable()[static_cast<std::size_t>(match.slot)];
        // The rules run before anything is written, so a token they reject adds no byte.
        if (const int code = applyRules(token, lineNumber, line))
            return code;
        if (const int code = emitToken(token, match.slot, line, pos))
            return code;
    }
    return syntax::kOk;
}

// Works in a fixed order: an opener sets its state before the tests for commands inside a block,
// and a closer clears it before them. A closer is therefore judged as standing outside the block,
// and an opener as standing inside.
int Compilation::applyRules(const CommandToken& token, qint64 lineNumber, QStringView line)
{
    if (token.role == TokenRole::BlockOpener) {
        if (m_blockOpen)
            return syntax::kBlockOpen;
        m_blockOpen = true;
    }
    if (token.role == TokenRole::BlockCloser) {
        if (!m_blockOpen)
            return syntax::kNoBlock;
        m_blockOpen = false;
    }
    if (m_blockOpen && token.insideBlock == InsideBlock::Forbidden278)
        return syntax::kClearInBlock;
    if (m_blockOpen && token.insideBlock == InsideBlock::Forbidden279)
        return syntax::kCommandInBlock;
    if (token.role == TokenRole::RepeatOpener) {
        if (m_repeatOpen)
            return syntax::kRepeatOpen;
        m_repeatOpen = true;
        m_repeatLineNumber = lineNumber;
        // A copy of its own, since the view depends on text owned by the caller.
        m_repeatLineText = line.toString();
    }
    if (token.role == TokenRole::RepeatCloser) {
        if (!m_repeatOpen)
            return syntax::kNoRepeat;
        m_repeatOpen = false;
    }
    return syntax::kOk;
}

int Compilation::emitToken(const CommandToken& token, int slot, QStringView line, qsizetype& pos)
{
    const std::uint8_t byte = commandByte(slot);
    switch (token.role) {
    // A repeat opener is written like any number command: its byte, then the number that follows
    // it.
    case TokenRole::Number:
    case TokenRole::RepeatOpener:
        return emitNumberCommand(byte, line, pos);
    case TokenRole::FontNumber:
        return emitFontCommand(line, pos);
    case TokenRole::Picture:
        // Pictures are numbered from 1 and the array from 0. A string has no bricks to compare
        // with, so the test is left out there.
        if (m_shot && !m_bricks.pictures[static_cast<std::size_t>(token.picture - 1)])
            return syntax::kPictureMissing;
        return putByte(byte);
    case TokenRole::TextOpener:
        // The opening quote writes no byte itself; only the glyphs of the text do.
        return emitText(line, pos);
    case TokenRole::Separator:
    case TokenRole::Empty:
        return syntax::kOk;
    case TokenRole::Plain:
    case TokenRole::BlockOpener:
    case TokenRole::BlockCloser:
    case TokenRole::RepeatCloser:
        break;
    }
    return putByte(byte);
}

int Compilation::emitNumberCommand(std::uint8_t command, QStringView line, qsizetype& pos)
{
    // The command byte goes out before the number is read, so after kNumberMissing it is already
    // in the bytes and in the counter.
    if (const int code = putByte(command))
        return code;
    std::uint8_t value = 0;
    if (!readNumber(line, pos, value))
        return syntax::kNumberMissing;
    return putByte(value);
}

int Compilation::emitFontCommand(QStringView line, qsizetype& pos)
{
    if (const int code = putByte(commandByte(kFontSlot)))
        return code;
    std::uint8_t font = 0;
    if (!readNumber(line, pos, font))
        return syntax::kNumberMissing;
    // Comes before the user font test, whose index is only meant for numbers from
    // kFirstUserFontNumber up to the largest one.
    if (font > kLargestFontNumber)
        return syntax::kFontTooLarge;
    if (m_shot && font >= kFirstUserFontNumber && !m_bricks.userFonts[font - kFirstUserFontNumber])
        return syntax::kUserFontMissing;
    return putByte(font);
}

// A text runs to the next single double quote, or to the end of the line.
int Compilation::emitText(QStringView line, qsizetype& pos)
{
    while (pos < line.size()) {
        const QChar c = line[pos];
        if (c == kQuote) {
            // Two quotes in a row stand for one quote inside the text: ab""c" gives the glyphs of
            // a and b, byte 34 and the glyph of c, and then ends. The length test makes a quote at
            // the very end of the line a closing one.
            if (pos + 1 < line.size() && line[pos + 1] == kQuote) {
                pos += 2;
                if (const int code = putByte(kQuoteGlyph))
                    return code;
                continue;
            }
            ++pos;
            return syntax::kOk;
        }
        ++pos;
        const int glyph = glyphCode(c);
        // A character without a glyph is dropped silently: it costs no byte and raises no error.
        if (glyph < 0)
            continue;
        if (const int code = putByte(static_cast<std::uint8_t>(glyph)))
            return code;
    }
    return syntax::kOk;
}

int Compilation::putByte(std::uint8_t byte)
{
    // Counted before the test, so a refused byte is in the counter but not in the bytes. With a
    // limit of 10, nine bytes bring the counter to 10, and the tenth makes it 11 and fails.
    ++m_streamCounter;
    if (m_shot && m_streamCounter > m_streamLimit)
        return syntax::kStreamLimit;
    m_bytes.append(static_cast<char>(byte));
    return syntax::kOk;
}

int clampToInt(std::int64_t value)
{
    return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

} // namespace

CompiledString compileCommandString(QStringView text)
{
    Compilation compilation(false, 0, ShotBricks{});
    int result = compilation.compileLine(text, 1);
    // An open block is reported before an open repeat. The bytes compiled so far are returned with
    // an error as well.
    if (result == syntax::kOk && compilation.blockOpen())
        result = syntax::kBlockOpen;
    else if (result == syntax::kOk && compilation.repeatOpen())
        result = syntax::kRepeatOpen;
    return {result, compilation.takeBytes()};
}

qsizetype ShotCompilation::compiledCharacters() const
{
    // Adds up source characters, not bytes. Lines that were skipped have no entry and do not
    // count.
    qsizetype sum = 0;
    for (const CompiledLine& line : compiledLines)
        sum += line.characters;
    return sum;
}

ShotCompilation compileShotLines(const QStringList& lines, const ShotCompileOptions& options)
{
    Compilation compilation(true, options.streamLimit, options.bricks);
    ShotCompilation out;
    // One below the first number, because the loop raises it at the top. Skipped lines raise it
    // too, so reported numbers match positions in the list.
    qint64 lineNumber = options.firstLineNumber - 1;
    QString lastLine;
    auto finish = [&](int result, qint64 number, const QString& text) {
        out.result = result;
        out.lineNumber = number;
        out.lineText = text;
        out.streamCounter = clampToInt(compilation.streamCounter());
        out.bytes = compilation.takeBytes();
        return out;
    };
    for (const QString& line : lines) {
        ++lineNumber;
        lastLine = line;
        if (line.isEmpty() || line.startsWith(QLatin1Char('@')))
            continue;
        int result = compilation.compileLine(line, lineNumber);
        // A block must close on the line that opened it.
        if (result == syntax::kOk && compilation.blockOpen())
            result = syntax::kBlockOpen;
        if (result != syntax::kOk)
            return finish(result, lineNumber, line);
        // Holds the total number of bytes after this line, not the line's own share: lines of 3
        // and 5 bytes are stored as 3 and 8.
        out.compiledLines.push_back({compilation.bytes().size(), line.size()});
    }
    // Tested only after the last line, so a repeat may span lines, unlike a block.
    if (compilation.repeatOpen())
        return finish(syntax::kRepeatOpen, compilation.repeatLineNumber(), compilation.repeatLineText());
    // The end must leave room below the limit (64-bit: any int limit is safe).
    if (compilation.streamCounter() >= static_cast<std::int64_t>(options.streamLimit) - 4)
        return finish(syntax::kStreamLimit, lineNumber, lastLine);
    return finish(syntax::kOk, 0, QString());
}

qint64 checkFirstLineNumber(int headLineBase, bool syntaxFlag, int syntaxValue)
{
    // Widened before subtracting, so an extreme int cannot overflow. For a base of 3 and a value
    // of 4 the result is 3 with the flag off and -1 with it on.
    return 2 - qint64{headLineBase} + (syntaxFlag ? 0 : qint64{syntaxValue});
}

qint64 sendFirstLineNumber(int headLineBase)
{
    return 3 - qint64{headLineBase};
}

} // namespace wirelink

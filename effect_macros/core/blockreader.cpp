/*
 * Reads macro blocks made of a header line, a parameter line and text lines, for shot files and
 * for page files. The position of the TextFile is the state the steps share: seekMacroName takes
 * the header, then readDisplayTexts or readMacroParam goes on from the line after it. Both walk
 * the text lines through forEachTextLine and cut them with TextLineLexer, one into a joined entry
 * per line, the other into single texts. The page functions first copy a page's lines into a
 * TextFile of their own and then take the same path. A file that ends inside a block yields
 * kEndOfFile, and the texts gathered for it are dropped.
 */
#include "effectra/blockreader.h"

#include "effectra/macroblock.h"
#include "effectra/macroresult.h"
#include "effectra/macrotable.h"
#include "effectra/paramcodes.h"

#include <optional>

namespace effectra {

namespace mr = macro_result;

namespace {

// Texts stop being collected once this many characters are held.
constexpr qsizetype kTextCap = 256;
const QString kContinuation = QStringLiteral("->");

// Cuts the texts of one text line into pieces. After a text's opening quote
// the next quote-comma either closes the text (an odd run of quotes ends
// there) or belongs to it (an even run: doubled quotes followed by a comma
// inside the text). A quote-comma right at the start is an empty text only
// when nothing of the current text has been collected yet; otherwise it is
// the closing quote of a text that ends in a quote followed by a comma.
class TextLineLexer {
public:
    // Closed carries the last or sole piece of a text. Continued means the same text goes on in
    // the next piece, so the caller must join them before undoubling quotes. None ends the line.
    enum class Kind { None, Empty, Closed, Continued };
    struct Piece {
        Kind kind = Kind::None;
        QStringView text;
    };

    // Starts just behind the first opening quote. A line with neither opening is placed at its
    // end, so the first next() already returns None.
    explicit TextLineLexer(const QString& line) : m_line(line)
    {
        if (line.startsWith(QLatin1String("(%\"")))
            m_pos = 3;
        else if (line.startsWith(QLatin1String("%\"")))
            m_pos = 2;
        else
            m_pos = line.size();
    }

    Piece next()
    {
        if (m_pos >= m_line.size())
            return {};
        // A text counts once its closing quote is followed by a comma; what stands after the last
        // quote-comma is not delivered.
        const qsizetype q = m_line.indexOf(QLatin1String("\","), m_pos);
        if (q < 0)
            return {};
        if (q == m_pos && !m_inText) {
            m_pos += 3; // closing quote, comma, the next text's opening quote
            return {Kind::Empty, {}};
        }
        qsizetype run = 0;
        // Counts the quotes backwards from the one before the comma, never past the start of the
        // current piece. In %"a"",b", the first quote-comma ends a run of two, so a"", is a
        // Continued piece; the next run is one, so b closes the text.
        for (qsizetype i = q; i >= m_pos && m_line.at(i) == QLatin1Char('"'); --i)
            ++run;
        const QStringView rest(m_line);
        if (run % 2 == 1) {
            const Piece piece{Kind::Closed, rest.mid(m_pos, q - m_pos)};
            // Steps over the closing quote, the comma and the next opening quote. This may land
            // beyond the end of the line, which the >= test at the top of next() covers.
            m_pos = q + 3;
            m_inText = false;
            return piece;
        }
        // The doubled quotes and the comma belong to the text, hence the length up to q + 2.
        const Piece piece{Kind::Continued, rest.mid(m_pos, q + 2 - m_pos)};
        m_pos = q + 2;
        m_inText = true;
        return piece;
    }

private:
    // Held by reference, and the pieces are views into it, so the line must outlive both the lexer
    // and its pieces.
    const QString& m_line;
    qsizetype m_pos = 0;
    bool m_inText = false;
};

// Callers treat EndOfFile as a block cut off; the other three are regular ends.
enum class TextsEnd { BlockEnd, EmptyLine, NextHeader, EndOfFile };

// Walks the text lines of the current block and hands each to onLine.
// firstLine, when given, is examined before anything is read.
template <class OnLine>
TextsEnd forEachTextLine(TextFile& file, bool keepEmpty, const QString* firstLine, OnLine&& onLine)
{
    std::optional<QString> pending;
    if (firstLine)
        pending = *firstLine;
    QString line;
    // Puts the next line into line, or returns the reason why there is none. The header test
    // peeks, so the next block's header stays unread for the following seekMacroName.
    auto take = [&]() -> std::optional<TextsEnd> {
        if (pending) {
            line = *pending;
            pending.reset();
            return std::nullopt;
        }
        if (file.atEnd())
            return TextsEnd::EndOfFile;
        if (isHeaderLine(file.peekLine()))
            return TextsEnd::NextHeader;
        line = file.readLine();
        return std::nullopt;
    };

    // Looks for the first text line. Other lines, empty ones included, are skipped here whatever
    // keepEmpty says.
    for (;;) {
        if (const auto end = take())
            return *end;
        if (line.size() > 3 && isTextLine(line))
            break;
        if (isBlockEndLine(line))
            return TextsEnd::BlockEnd;
    }
    // From the first text line on, an empty line ends the block unless keepEmpty is set; other
    // lines that are not text are passed over.
    for (;;) {
        onLine(line);
        for (;;) {
            if (const auto end = take())
                return *end;
            if (isBlockEndLine(line))
                return TextsEnd::BlockEnd;
            if (line.isEmpty() && !keepEmpty)
                return TextsEnd::EmptyLine;
            if (isTextLine(line))
                break;
        }
    }
}

// Without a sink nothing is reported, and the caller still gets its result code.
void report(const ReaderContext& context, int code, const QString& text1, const QString& text2,
            const QString& text3, const QString& text4)
{
    if (!context.sink)
        return;
    context.sink->errorMessage(
        {code, text1, text2, text3, text4, context.reportErrorMode, context.errorShowTime, context.language});
}

void noteDetail(const ReaderContext& context, int detail)
{
    if (context.sink)
        context.sink->setDetail(detail);
}

bool isHeaderResult(int result) { return result == mr::kHeaderDecoded || result == mr::kDirectCommand; }

} // namespace

// Joins the texts of a line into one entry with a blank after each: %"AB","","CD", gives "AB CD "
// because an empty text adds nothing. The cap is tested before each piece, so the last piece may
// carry the entry past it.
QString displayEntryOfTextLine(const QString& line)
{
    TextLineLexer lexer(line);
    QString entry;
    while (entry.size() < kTextCap) {
        const TextLineLexer::Piece piece = lexer.next();
        if (piece.kind == TextLineLexer::Kind::None)
            break;
        if (piece.kind == TextLineLexer::Kind::Closed) {
            entry += piece.text;
            entry += QLatin1Char(' ');
        } else if (piece.kind == TextLineLexer::Kind::Continued) {
            entry += piece.text;
        }
    }
    return undoubleQuotes(entry);
}

// Returns the texts one by one and keeps empty ones, so positions in the list match positions in
// the line: %"AB","","CD", gives three items.
QStringList textsOfTextLine(const QString& line)
{
    TextLineLexer lexer(line);
    QStringList texts;
    QString collected;
    while (collected.size() < kTextCap) {
        const TextLineLexer::Piece piece = lexer.next();
        if (piece.kind == TextLineLexer::Kind::None)
            break;
        if (piece.kind == TextLineLexer::Kind::Empty) {
            texts.append(QString());
        } else if (piece.kind == TextLineLexer::Kind::Closed) {
            collected += piece.text;
            texts.append(undoubleQuotes(collected));
            // Emptied after each text, so the cap measures a single text here and not the whole
            // line.
            collected.clear();
        } else {
            collected += piece.text;
        }
    }
    return texts;
}

int seekMacroName(TextFile& file, QString& name, int& macroNo, int& repeatCount, int index, bool replaceName,
                  const ReaderContext& context, QString* headerLine)
{
    QString line;
    for (;;) {
        if (file.atEnd()) {
            name.clear();
            return mr::kEndOfFile;
        }
        line = file.readLine();
        if (isHeaderLine(line))
            break;
    }
    if (headerLine)
        *headerLine = line;
    // Tested after the header is read, because a header on the last line has no block behind it.
    if (file.atEnd()) {
        // Nothing follows: the header begins no block.
        name.clear();
        return mr::kEndOfFile;
    }

    const DecodedHeader header = decodeMacroHeader(line);
    // The length separates full headers from short ones; a short line can pass as a direct command
    // only.
    if (line.size() > 17) {
        if (header.kind != DecodedHeader::Kind::Decoded) {
            name.clear();
            return mr::kDamagedHeader;
        }
        name = header.name;
        const QString position = QString::number(index + 1);
        if (!header.type || !header.repeatCount) {
            // A readable type is handed out even when the repeat count is not a number;
            // repeatCount then keeps the caller's value.
            if (header.type)
                macroNo = *header.type;
            report(context, mr::kNotANumber, name, position, line, context.fileName);
            return mr::kNotANumber;
        }
        macroNo = *header.type;
        repeatCount = *header.repeatCount;
        int result = mr::kHeaderDecoded;
        // An unknown type still fills name, macroNo and repeatCount, but its result fails
        // isHeaderResult, so callers do not take the block as readable.
        if (!isMacroType(macroNo)) {
            result = mr::kUnknownType;
            report(context, mr::kUnknownType, name, position, line, context.fileName);
        }
        if (replaceName)
            name = macroTypeName(macroNo, context.language);
        return result;
    }
    if (header.kind == DecodedHeader::Kind::DirectCommand) {
        macroNo = kDirectCommandType;
        name = macroTypeName(kDirectCommandType, context.language);
        repeatCount = 0;
        return mr::kDirectCommand;
    }
    return mr::kDamagedHeader;
}

// Adds one entry per text line to texts without clearing it first, except at the end of the file,
// where the whole list is emptied.
int readDisplayTexts(TextFile& file, bool keepEmpty, QStringList& texts)
{
    bool anyTextLine = false;
    const TextsEnd end = forEachTextLine(file, keepEmpty, nullptr, [&](const QString& line) {
        texts.append(displayEntryOfTextLine(line));
        anyTextLine = true;
    });
    if (end == TextsEnd::EndOfFile) {
        texts.clear();
        return mr::kEndOfFile;
    }
    // A block without text lines still gets one empty entry, so that it has a row of its own in
    // the lists.
    if (!anyTextLine)
        texts.append(QString());
    return mr::kDone;
}

// On success this passes on the header's result, kHeaderDecoded or kDirectCommand, and not kDone.
int readMacroUserParam(TextFile& file, bool keepEmpty, int& macroNo, QString& name, QStringList& texts, int index,
                       bool replaceName, const ReaderContext& context)
{
    texts.clear();
    int repeatCount = 0;
    const int result = seekMacroName(file, name, macroNo, repeatCount, index, replaceName, context);
    if (!isHeaderResult(result))
        return result;
    texts.clear();
    if (readDisplayTexts(file, keepEmpty, texts) == mr::kEndOfFile)
        return mr::kEndOfFile;
    return result;
}

// The file must stand directly behind the header line. A header in that place is left unread,
// whereas an unfit line has been consumed when kNoParameterLine is returned.
int readMacroParam(TextFile& file, bool keepEmpty, QStringList& params, QStringList& texts,
                   QList<QStringList>* textLines)
{
    params.clear();
    texts.clear();
    if (textLines)
        textLines->clear();
    if (!file.atEnd() && isHeaderLine(file.peekLine()))
        return mr::kNoParameterLine;
    const QString line = file.readLine();
    const bool macroLine = line.startsWith(QLatin1String("(%"));
    if (line.size() < 2 || (!macroLine && !line.startsWith(QLatin1Char('%'))))
        return mr::kNoParameterLine;
    if (macroLine)
        params = splitParameterLine(line);
    // A direct command's parameter line is not split; it may itself be text.
    const TextsEnd end = forEachTextLine(file, keepEmpty, macroLine ? nullptr : &line, [&](const QString& textLine) {
        const QStringList lineTexts = textsOfTextLine(textLine);
        texts += lineTexts;
        // Lines that yield no text are left out, so textLines holds no empty groups.
        if (textLines && !lineTexts.isEmpty())
            textLines->append(lineTexts);
    });
    // The texts are dropped, but params keeps what was split from the parameter line.
    if (end == TextsEnd::EndOfFile) {
        texts.clear();
        if (textLines)
            textLines->clear();
        return mr::kEndOfFile;
    }
    return mr::kDone;
}

// Compares whole lines and leaves the file on the line after the mark.
bool skipToDataArray(TextFile& file)
{
    const QString mark = QString::fromLatin1(kDataArrayLine);
    while (!file.atEnd())
        if (file.readLine() == mark)
            return true;
    return false;
}

void listShotBlocks(TextFile& file, bool keepEmpty, QStringList& macroList, QStringList& textList,
                    const ReaderContext& context)
{
    for (;;) {
        const int index = static_cast<int>(macroList.size());
        QString name;
        int macroNo = 0;
        int repeatCount = 0;
        const int result = seekMacroName(file, name, macroNo, repeatCount, index, false, context);
        if (result == mr::kEndOfFile)
            return;
        noteDetail(context, macroNo);
        QStringList entries;
        if (readDisplayTexts(file, keepEmpty, entries) == mr::kEndOfFile)
            return;
        // A block with an unreadable header keeps its place in the list under the name of the
        // unknown type.
        macroList.append(isHeaderResult(result) ? name : macroTypeName(kUnknownMacroType, context.language));
        textList += entries;
        // Keeps both lists equally long: a block with three text lines gives its name followed by
        // two continuation rows. The lists must be equally long on entry.
        while (macroList.size() < textList.size())
            macroList.append(kContinuation);
    }
}

void listPages(const QStringList& lines, qsizetype dataArray, QStringList& pageList, const ReaderContext& context)
{
    for (const PageSpan& page : locatePages(lines, dataArray + 1)) {
        // begin is included and end is not. The copy keeps the reading from running into the next
        // page.
        TextFile content = TextFile::fromLines(lines.mid(page.begin, page.end - page.begin), context.fileName);
        QString name;
        int macroNo = 0;
        int repeatCount = 0;
        const int result =
            seekMacroName(content, name, macroNo, repeatCount, static_cast<int>(pageList.size()), false, context);
        noteDetail(context, macroNo);
        const bool readable = isHeaderResult(result);
        QStringList entries;
        // The entries themselves are not used; the reading just shows whether the block has a
        // regular end.
        const bool cutOff = !readable || readDisplayTexts(content, false, entries) == mr::kEndOfFile;
        // A page the file cuts off is listed only when it is closed.
        if (!page.closed && cutOff)
            return;
        pageList.append(readable ? name : macroTypeName(kUnknownMacroType, context.language));
    }
}

int readPageBlock(const QStringList& lines, qsizetype dataArray, int pageNo, int& macroNo, QString& name,
                  QStringList& params, QStringList& texts, bool replaceName, const ReaderContext& context)
{
    const QList<PageSpan> pages = locatePages(lines, dataArray + 1);
    // Pages count from 1, so page 1 is pages.at(0).
    if (pageNo < 1 || pageNo > pages.size()) {
        report(context, mr::kPageMissing, name, QString::number(pageNo), QString(), context.fileName);
        return mr::kPageMissing;
    }
    const PageSpan& page = pages.at(pageNo - 1);
    TextFile content = TextFile::fromLines(lines.mid(page.begin, page.end - page.begin), context.fileName);
    params.clear();
    texts.clear();
    int repeatCount = 0;
    const int result = seekMacroName(content, name, macroNo, repeatCount, pageNo, replaceName, context);
    if (!isHeaderResult(result))
        return result;
    // The block is read twice: first to learn whether it is complete, then from this position for
    // its parameters and texts. Without the seek back, readMacroParam would start behind the
    // block's texts.
    const qsizetype afterHeader = content.position();
    QStringList entries;
    if (readDisplayTexts(content, false, entries) == mr::kEndOfFile)
        return mr::kEndOfFile;
    content.seek(afterHeader);
    return readMacroParam(content, false, params, texts);
}

// Counts the block starts up to and including row, so a continuation row belongs to the block
// above it: for A, ->, B, -> the rows 0 to 3 give 1, 1, 2, 2. A negative row gives 0, and a row
// past the end throws.
int macroIndexOfRow(const QStringList& items, int row)
{
    if (row >= items.size())
        throw lumiscroll::SuiteError(QStringLiteral("List index out of bounds (%1)").arg(row));
    int number = 0;
    for (int i = 0; i <= row; ++i)
        if (items.at(i) != kContinuation)
            ++number;
    return number;
}

} // namespace effectra

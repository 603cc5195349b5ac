/*
 * Turns the lines of a macro file into blocks and pages, and these back into lines. locateBlocks
 * and locatePages only find index ranges; readBlockAt then runs the block readers over one range
 * and gives either a decoded macro or the raw lines, so that a block it cannot decode is written
 * back as it stood. ShotDataPart and PageDataPart join these steps for a whole data part. They
 * start behind the data array line, and keep neither the lines in front of it nor those between
 * blocks.
 */
#include "effectra/macroblock.h"

#include "effectra/blockreader.h"
#include "effectra/macroresult.h"
#include "effectra/macrotable.h"
#include "effectra/paramcodes.h"

#include "common/textfile.h"

namespace effectra {
namespace {

// An empty text, a sign or a space gives nothing instead of 0, so a damaged header field can be
// told from a real zero. The header passes at most three characters, which keeps the value below
// 1000.
std::optional<int> decimalDigits(const QString& text)
{
    if (text.isEmpty())
        return std::nullopt;
    int value = 0;
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
        value = value * 10 + (c.unicode() - '0');
    }
    return value;
}

// The width is a minimum: 7 in width 2 gives "07", but 123 gives "123" and would move the later
// header fields off their fixed positions.
QString digits(int value, int width) { return QStringLiteral("%1").arg(value, width, 10, QLatin1Char('0')); }

MacroBlock rawBlock(MacroBlock::Kind kind, const QStringList& lines)
{
    MacroBlock block;
    block.kind = kind;
    block.rawLines = lines;
    return block;
}

} // namespace

bool isHeaderLine(const QString& line)
{
    return line.size() >= 8 && (line.startsWith(QLatin1String("(R")) || line.startsWith(QLatin1String("%R")));
}

bool isBlockEndLine(const QString& line)
{
    return line == QLatin1String(kBlockEnd) || line == QLatin1String(kDirectBlockEnd);
}

bool isTextLine(const QString& line)
{
    return line.startsWith(QLatin1String("(%\"")) || line.startsWith(QLatin1String("%\""));
}

// Row 1, column 2, type 3, repeat count 4 and the name Abc give "(R01C02,003,04,Abc),". The layout
// must match the fixed positions that decodeMacroHeader cuts out.
QString formatMacroHeader(int row, int column, int type, int repeatCount, const QString& name)
{
    return QStringLiteral("(R") + digits(row, 2) + QLatin1Char('C') + digits(column, 2) + QLatin1Char(',') +
           digits(type, 3) + QLatin1Char(',') + digits(repeatCount, 2) + QLatin1Char(',') + name +
           QLatin1String("),");
}

// A header with a closed name counts as Decoded even when a number field holds other characters;
// that field is then left without a value. A long line with no usable "),", even one that starts
// with "%", keeps the default kind.
DecodedHeader decodeMacroHeader(const QString& header)
{
    DecodedHeader decoded;
    if (header.size() > 17) {
        // The name runs from character 16 to the first "),", which must stand
        // at character 17 or later (so the name has a character at least).
        const qsizetype close = header.indexOf(QLatin1String("),"));
        if (close >= 16) {
            decoded.kind = DecodedHeader::Kind::Decoded;
            decoded.name = header.mid(15, close - 15);
            decoded.type = decimalDigits(header.mid(8, 3));
            decoded.repeatCount = decimalDigits(header.mid(12, 2));
            decoded.row = decimalDigits(header.mid(2, 2));
            decoded.column = decimalDigits(header.mid(5, 2));
        }
    } else if (header.startsWith(QLatin1Char('%'))) {
        decoded.kind = DecodedHeader::Kind::DirectCommand;
    }
    return decoded;
}

qsizetype findDataArray(const QStringList& lines) { return lines.indexOf(QString::fromLatin1(kDataArrayLine)); }

// Each later span starts where the one before ended, so lines between two blocks belong to the
// later one; lines after the last block are in no span. An empty line, a header, two lines and a
// closing line give start 0, header 1, end 5. A negative or too large "to" means the end of the
// list.
QList<BlockSpan> locateBlocks(const QStringList& lines, qsizetype from, qsizetype to)
{
    if (to < 0 || to > lines.size())
        to = lines.size();
    QList<BlockSpan> spans;
    qsizetype gapStart = from;
    for (qsizetype i = from; i < to;) {
        if (!isHeaderLine(lines.at(i))) {
            ++i;
            continue;
        }
        BlockSpan span;
        span.start = gapStart;
        span.header = i;
        qsizetype j = i + 1;
        while (j < to && !isHeaderLine(lines.at(j)) && !isBlockEndLine(lines.at(j)))
            ++j;
        // The closing line belongs to the block. The next header also ends a block, and only one
        // that runs into the limit counts as not closed.
        if (j < to && isBlockEndLine(lines.at(j))) {
            span.end = j + 1;
            span.closed = true;
        } else {
            span.end = j;
            span.closed = j < to;
        }
        spans.append(span);
        i = gapStart = span.end;
    }
    return spans;
}

// One page line closes a page and opens the next, so marks at 3, 9 and 15 give the pages [4, 9)
// and [10, 15).
QList<PageSpan> locatePages(const QStringList& lines, qsizetype from)
{
    const QString pageLine = QString::fromLatin1(kPageLine);
    QList<qsizetype> marks;
    for (qsizetype i = qMax<qsizetype>(from, 0); i < lines.size(); ++i)
        if (lines.at(i) == pageLine)
            marks.append(i);
    QList<PageSpan> pages;
    for (qsizetype k = 0; k + 1 < marks.size(); ++k)
        pages.append({marks.at(k) + 1, marks.at(k + 1), true});
    // Lines behind the last mark form an open page only if one of them is not empty, so trailing
    // empty lines add no page.
    if (!marks.isEmpty()) {
        const qsizetype begin = marks.last() + 1;
        for (qsizetype i = begin; i < lines.size(); ++i) {
            if (!lines.at(i).isEmpty()) {
                pages.append({begin, lines.size(), false});
                break;
            }
        }
    }
    return pages;
}

QStringList MacroBlock::texts() const
{
    QStringList all;
    for (const QStringList& line : textLines)
        all += line;
    return all;
}

// A decoded macro is written anew from its fields and so gains a closing line if it was read
// without one.
QStringList MacroBlock::lines() const
{
    if (kind != Kind::Macro)
        return rawLines;
    QStringList out;
    out.append(formatMacroHeader(row, column, type, repeatCount, name));
    out.append(joinParameterLine(params));
    for (const QStringList& line : textLines) {
        QString text = QStringLiteral("(%");
        for (const QString& t : line)
            text += quotedTextField(t);
        out.append(text);
    }
    out.append(QString::fromLatin1(kBlockEnd));
    return out;
}

namespace {

// Reads the block of span from a view of the lines it stands in, so that the
// block ends exactly where the readers end it.
MacroBlock readBlockAt(TextFile& view, const QStringList& viewLines, const BlockSpan& span)
{
    QStringList raw = viewLines.mid(span.header, span.end - span.header);
    // Empty lines in front of the next block are not part of a block that
    // lacks its closing line.
    if (!isBlockEndLine(raw.last()))
        while (raw.size() > 1 && raw.last().isEmpty())
            raw.removeLast();

    // A block the end of the file cuts off is kept as it stands.
    if (!span.closed)
        return rawBlock(MacroBlock::Kind::Unreadable, raw);
    view.seek(span.header);
    QString name;
    int type = 0;
    int repeatCount = 0;
    const int result = seekMacroName(view, name, type, repeatCount, 0, false, ReaderContext{});
    if (result == macro_result::kDirectCommand)
        return rawBlock(MacroBlock::Kind::DirectCommand, raw);
    if (result != macro_result::kHeaderDecoded)
        return rawBlock(MacroBlock::Kind::Unreadable, raw);
    MacroBlock block;
    QStringList texts;
    if (readMacroParam(view, true, block.params, texts, &block.textLines) != macro_result::kDone)
        return rawBlock(MacroBlock::Kind::Unreadable, raw);
    // seekMacroName hands back no row or column, so the header is decoded again for them; a field
    // that is not a number becomes 0.
    const DecodedHeader header = decodeMacroHeader(raw.first());
    block.row = header.row.value_or(0);
    block.column = header.column.value_or(0);
    block.type = type;
    block.repeatCount = repeatCount;
    block.name = name;
    return block;
}

} // namespace

// The block counts as closed only when the very last line given is a closing line; otherwise the
// result is Unreadable.
MacroBlock MacroBlock::fromLines(const QStringList& blockLines)
{
    if (blockLines.isEmpty() || !isHeaderLine(blockLines.first()))
        return rawBlock(Kind::Unreadable, blockLines);
    TextFile view = TextFile::fromLines(blockLines);
    return readBlockAt(view, blockLines, BlockSpan{0, 0, blockLines.size(), isBlockEndLine(blockLines.last())});
}

bool isPageBlock(const MacroBlock& block)
{
    return block.kind == MacroBlock::Kind::Macro && block.row == 0 && block.type >= kFirstPageType &&
           block.type <= kLastPageType;
}

bool isRowPassBlock(const MacroBlock& block)
{
    return block.kind == MacroBlock::Kind::Macro && block.row >= 1 && block.row <= 7 &&
           (block.type == kPageTextSubmacroType || block.type == kPageCommandSubmacroType ||
            block.type == kPauseType) &&
           block.textLines.size() == 1;
}

namespace {

// The blocks of lines [from, to), each read within those lines.
QList<MacroBlock> blocksOf(const QStringList& lines, qsizetype from, qsizetype to)
{
    // Cutting only the tail keeps "from" valid as an index, and stops the readers from running
    // past "to" into the next page.
    const QStringList viewLines = lines.mid(0, to);
    TextFile view = TextFile::fromLines(viewLines);
    QList<MacroBlock> blocks;
    for (const BlockSpan& span : locateBlocks(viewLines, from))
        blocks.append(readBlockAt(view, viewLines, span));
    return blocks;
}

} // namespace

QStringList ShotDataPart::lines() const
{
    QStringList out{QString::fromLatin1(kDataArrayLine)};
    for (qsizetype i = 0; i < blocks.size(); ++i) {
        if (i > 0)
            out.append(QString());
        out += blocks.at(i).lines();
    }
    return out;
}

std::optional<ShotDataPart> ShotDataPart::fromLines(const QStringList& lines)
{
    const qsizetype dataArray = findDataArray(lines);
    if (dataArray < 0)
        return std::nullopt;
    return ShotDataPart{blocksOf(lines, dataArray + 1, lines.size())};
}

// Writes the opening page line only; each page adds its own closing one, which also opens the
// next. Two pages give three page lines.
QStringList PageDataPart::lines() const
{
    const QString pageLine = QString::fromLatin1(kPageLine);
    QStringList out{QString::fromLatin1(kDataArrayLine), pageLine};
    for (const Page& page : pages)
        out += page.lines();
    return out;
}

QStringList Page::lines() const
{
    QStringList out = pageBlock.lines();
    out.append(QString());
    for (const RowPassBlock& block : rowPassBlocks) {
        out += block.lines();
        out.append(QString());
    }
    out.append(QString::fromLatin1(kPageLine));
    return out;
}

std::optional<PageDataPart> PageDataPart::fromLines(const QStringList& lines)
{
    const qsizetype dataArray = findDataArray(lines);
    if (dataArray < 0)
        return std::nullopt;
    PageDataPart part;
    for (const PageSpan& span : locatePages(lines, dataArray + 1)) {
        QList<MacroBlock> blocks = blocksOf(lines, span.begin, span.end);
        Page page;
        // A page without blocks is kept, with an Unreadable page block that has no lines, so that
        // the pages behind it keep their place.
        if (blocks.isEmpty()) {
            page.pageBlock.kind = MacroBlock::Kind::Unreadable;
        } else {
            // The first block becomes the page block whatever its kind or type; isPageBlock is not
            // asked here.
            page.pageBlock = blocks.takeFirst();
            page.rowPassBlocks = blocks;
        }
        part.pages.append(page);
    }
    return part;
}

// A file that cannot be read and one without the data array line both give nothing, so the caller
// cannot tell them apart.
std::optional<ShotDataPart> readShotDataPart(const QString& path)
{
    const lumiscroll::TextReadResult read = lumiscroll::readTextLines(path);
    return read.ok() ? ShotDataPart::fromLines(read.lines) : std::nullopt;
}

bool writeShotDataPart(const QString& path, const ShotDataPart& part)
{
    return lumiscroll::writeTextLines(path, part.lines());
}

std::optional<PageDataPart> readPageDataPart(const QString& path)
{
    const lumiscroll::TextReadResult read = lumiscroll::readTextLines(path);
    return read.ok() ? PageDataPart::fromLines(read.lines) : std::nullopt;
}

bool writePageDataPart(const QString& path, const PageDataPart& part)
{
    return lumiscroll::writeTextLines(path, part.lines());
}

} // namespace effectra

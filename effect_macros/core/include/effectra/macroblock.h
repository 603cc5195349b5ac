#pragma once
// The text format of macro blocks and of the two kinds of data part.
//
// A block is a header "(Rrr Ccc,ttt,kk,name),", a parameter line "(%v1,v2,...",
// text lines "(%"text",..." and the closing line "()". A direct-command
// block begins "%R", its other lines begin "%" and it closes with "%)".
//
// Block numbering. Listing, inserting, cutting, editing and compiling all
// number blocks the same way, through locateBlocks(): every header line
// after "[Data Array]" begins a block, which ends at its closing line, or in
// front of the next header when its closing line is missing, or at the end
// of the file. Lines between blocks belong to no block. Block n (from 1) is
// the n-th such block, whatever its header holds, so a damaged block before
// it never shifts the number of a later one. Pages are numbered by
// locatePages() in the same spirit.

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace effectra {

inline constexpr const char* kDataArrayLine = "[Data Array]";
inline constexpr const char* kPageLine = "[Page]";
inline constexpr const char* kBlockEnd = "()";
inline constexpr const char* kDirectBlockEnd = "%)";

// At least 8 characters, beginning "(R" or "%R".
bool isHeaderLine(const QString& line);
// "()" or "%)".
bool isBlockEndLine(const QString& line);
// Begins with "(%" and a quote, or "%" and a quote.
bool isTextLine(const QString& line);

// A header as writers put it: row, column and repeat count as two digits,
// the type as three.
QString formatMacroHeader(int row, int column, int type, int repeatCount, const QString& name);

// What a header line holds, read by the rules every reader shares.
struct DecodedHeader {
    enum class Kind {
        Decoded,       // more than 17 characters, name ends with ")," at character 17 or later
        DirectCommand, // at most 17 characters, begins "%"
        Damaged,       // anything else
    };
    Kind kind = Kind::Damaged;
    QString name;                    // Decoded: characters 16 up to the first "),"
    std::optional<int> type;         // Decoded: characters 9-11 when they are decimal digits
    std::optional<int> repeatCount;  // Decoded: characters 13-14 when they are decimal digits
    std::optional<int> row;          // Decoded: characters 3-4 when decimal digits
    std::optional<int> column;       // Decoded: characters 6-7 when decimal digits
};
DecodedHeader decodeMacroHeader(const QString& header);

// Index of the line "[Data Array]", or -1.
qsizetype findDataArray(const QStringList& lines);

// One block of a data part. Lines [start, header) are the empty (or stray)
// lines in front of it; [header, end) are the block itself. A block cut or
// replaced takes [start, end), lines inserted in front of block n go at its
// start. closed is false for a block that runs into the end of the file
// without its closing line (only the last block can).
struct BlockSpan {
    qsizetype start = 0;
    qsizetype header = 0;
    qsizetype end = 0;
    bool closed = false;
};
// The blocks of lines [from, to); to < 0 means the end.
QList<BlockSpan> locateBlocks(const QStringList& lines, qsizetype from, qsizetype to = -1);

// One page of a page data part: its content is [begin, end); when closed,
// line end is the "[Page]" that closes it (and opens the next page). The
// part after the last "[Page]" is a page only when it holds a non-empty line.
struct PageSpan {
    qsizetype begin = 0;
    qsizetype end = 0;
    bool closed = false;
};
// The pages after line from (the line after "[Data Array]", as a rule).
QList<PageSpan> locatePages(const QStringList& lines, qsizetype from);

// A macro block as a value. Blocks whose header does not decode to a table
// type, direct-command blocks and blocks without a parameter line are kept
// as they stand (rawLines) and written back unchanged.
struct MacroBlock {
    enum class Kind { Macro, DirectCommand, Unreadable };
    Kind kind = Kind::Macro;
    int row = 0;
    int column = 0;
    int type = 0;
    int repeatCount = 0;
    QString name;
    QStringList params;
    // The texts, grouped by the text line they stand on.
    QList<QStringList> textLines;
    QStringList rawLines;

    QStringList texts() const;
    // Header, parameter line, text lines and "()" (rawLines for the others).
    QStringList lines() const;
    // The lines of one block as locateBlocks() delimits it.
    static MacroBlock fromLines(const QStringList& blockLines);

    bool operator==(const MacroBlock&) const = default;
};

// A row-00 block of a page type 11 to 20 that carries a page's parameters;
// its repeat count is the number of module rows.
using PageBlock = MacroBlock;
// A block of row 1 to 7, type 21, 22 or 8, with exactly one text line.
using RowPassBlock = MacroBlock;
bool isPageBlock(const MacroBlock& block);
bool isRowPassBlock(const MacroBlock& block);

// "[Data Array]" and the blocks of a shot.
struct ShotDataPart {
    QList<MacroBlock> blocks;

    // "[Data Array]", the first block directly after it and every later one
    // after one empty line, as the insert function writes them.
    QStringList lines() const;
    // Nothing when the lines hold no "[Data Array]".
    static std::optional<ShotDataPart> fromLines(const QStringList& lines);
    bool operator==(const ShotDataPart&) const = default;
};

struct Page {
    PageBlock pageBlock;
    QList<RowPassBlock> rowPassBlocks;
    // As a page dialog writes it: the page block, an empty line, each row
    // pass block followed by an empty line, and the closing "[Page]".
    QStringList lines() const;
    bool operator==(const Page&) const = default;
};

// "[Data Array]", "[Page]", then every page: its page block, an empty line,
// each row pass block followed by an empty line, and "[Page]".
struct PageDataPart {
    QList<Page> pages;

    QStringList lines() const;
    static std::optional<PageDataPart> fromLines(const QStringList& lines);
    bool operator==(const PageDataPart&) const = default;
};

// Reading and writing data part files (Windows-1250, CR LF). The readers
// give nothing when the file cannot be read or holds no "[Data Array]"; the
// writers replace the file atomically and report failure.
std::optional<ShotDataPart> readShotDataPart(const QString& path);
bool writeShotDataPart(const QString& path, const ShotDataPart& part);
std::optional<PageDataPart> readPageDataPart(const QString& path);
bool writePageDataPart(const QString& path, const PageDataPart& part);

} // namespace effectra

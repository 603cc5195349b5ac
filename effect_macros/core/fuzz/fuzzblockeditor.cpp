// Feeds arbitrary data parts to the block and page editors, the page
// descriptions, the page dialogs' form and the row pass compilation. Besides not crashing: cutting a
// block or page leaves one fewer and pasting it back restores the count; the
// descriptions have the layout's size whatever the stored line holds; every
// row pass block has its type's fields and a row of the page.
#include "effectra/blockeditor.h"
#include "effectra/macroblock.h"
#include "effectra/pagecompiler.h"
#include "effectra/pagedescription.h"
#include "effectra/pageeffectform.h"
#include "effectra/paramcodes.h"

#include "common/cp1250.h"
#include "common/exportframe.h"
#include "common/textfile.h"

#include <QByteArray>

#include <cstdint>
#include <cstdlib>

using namespace effectra;

namespace {

// Aborts instead of using assert, so a broken rule still stops the run as a crash when NDEBUG is
// defined.
void check(bool condition)
{
    if (!condition)
        std::abort();
}

// Restates the expected entry count per page type apart from the code under test, so a layout
// change has to be made here too. Type 15 with 7 rows gives 34 + 2 * 7 = 48. The default serves
// type 20, the one type checkDescriptions passes that has no case.
qsizetype describedSize(int type, int rows)
{
    switch (type) {
    case 11:
    case 12:
    case 13:
        return 6 + 5 * rows;
    case 14:
    case 16:
        return 3 + 5 * rows;
    case 15:
        return 34 + 2 * rows;
    case 17:
        return 8;
    case 18:
        return 5 + 7 * rows;
    case 19:
        return 6 + 3 * rows;
    default:
        return 2;
    }
}

void checkBlocks(const QStringList& lines)
{
    const qsizetype count = locateBlocks(lines, 1).size();
    // The range test below drops numbers that do not exist: with no blocks nothing runs, and with
    // one block n = 2 is skipped and block 1 is tried twice.
    for (const qsizetype n : {qsizetype(1), qsizetype(2), count}) {
        if (n < 1 || n > count)
            continue;
        QStringList strings;
        // strings goes in empty, so this call only removes block n, and it comes back holding the
        // removed lines for the paste.
        const QStringList cut = insertBlockLines(lines, strings, true, static_cast<int>(n));
        check(locateBlocks(cut, 1).size() == count - 1);
        // For the last block, n is now one more than the blocks left, so this paste also exercises
        // appending at the end.
        const QStringList pasted = insertBlockLines(cut, strings, false, static_cast<int>(n));
        check(locateBlocks(pasted, 1).size() == count);
    }
}

void checkPages(const QStringList& lines)
{
    const qsizetype count = locatePages(lines, 1).size();
    for (const qsizetype n : {qsizetype(1), count}) {
        if (n < 1 || n > count)
            continue;
        QStringList strings;
        const QStringList cut = insertPageLines(lines, strings, true, static_cast<int>(n));
        check(locatePages(cut, 1).size() == count - 1);
    }
}

void checkDescriptions(const QStringList& lines)
{
    const QStringList fields = splitParameterLine(lines.value(1));
    for (int type = 11; type <= 20; ++type)
        for (const int rows : {0, 1, 7})
            check(describePageParams(type, fields, rows, type % 3).size() == describedSize(type, rows));
}

void checkRowPasses(const std::uint8_t* data, std::size_t size, const QStringList& lines)
{
    static const char* const kTokens[] = {"CoS(", "CoU(", "CoD(", "ShU(", "ShD(", "ClrS", "ClrU", "ClrD", "ShO", ""};
    // Reads past the end give 0, so even a one-byte input builds a complete page. The bytes from
    // offset 1 on also form the text lines, so settings and text vary together.
    auto byte = [&](std::size_t i) { return i < size ? data[i] : std::uint8_t{0}; };
    auto token = [&](std::size_t i) { return QString::fromLatin1(kTokens[byte(i) % std::size(kTokens)]); };
    PageSettings page;
    page.type = 11 + byte(1) % 10;
    page.moduleRows = byte(2) % 9;
    page.entryToken = token(3);
    page.clear = {token(4), byte(4) & 1 ? QStringLiteral(")") : QString()};
    // Ranges from -10 to 10190, which covers negative and zero pauses as well as long ones.
    page.entryPause = byte(5) * 40 - 10;
    page.clearPause = byte(6);
    page.cycles = byte(7) % 4;
    page.shiftOut = byte(8) & 1;
    page.lines = lines.mid(0, byte(9) % 12);
    // The row count, 0 to 8, is drawn separately from moduleRows, so the page may hold fewer or
    // more rows than the panel.
    for (int i = 0; i < byte(10) % 9; ++i) {
        PageRow row;
        row.mode = static_cast<PageRow::Mode>(byte(11 + static_cast<std::size_t>(i)) % 3);
        // Gives -1 to 3, so a negative picture number is tried too.
        row.picture = byte(20 + static_cast<std::size_t>(i)) % 5 - 1;
        page.rows.append(row);
    }
    for (int l = 0; l < byte(12) % 17; ++l)
        page.steps.append({QStringLiteral("R"), QStringLiteral("00")});
    for (const RowPassBlock& block : compileRowPasses(page)) {
        // With moduleRows 0 no row can satisfy this, so such a page must compile to no blocks at
        // all.
        check(block.row >= 1 && block.row <= page.moduleRows);
        check(block.textLines.size() == 1 && block.textLines.first().size() == 1);
        if (block.type == 21)
            check(block.params.size() == kPageTextFieldCount);
        else if (block.type == 22)
            check(block.params.size() == kPageCommandFieldCount);
        else
            check(block.type == 8 && block.repeatCount >= 1 && block.repeatCount <= 99);
    }
}

// The first page block of the data, opened in its dialog's form for a
// panel the input picks and accepted: one page, written for the panel's
// rows, under a header that decodes to one name.
void checkPageForm(const std::uint8_t* data, std::size_t size, const QStringList& lines)
{
    auto byte = [&](std::size_t i) { return i < size ? data[i] : std::uint8_t{0}; };
    for (const PageSpan& span : locatePages(lines, 1)) {
        // Cutting the lines at the page's end keeps the search inside this page, while the indices
        // found still fit the full list.
        const QList<BlockSpan> blocks = locateBlocks(lines.mid(0, span.end), span.begin);
        if (blocks.isEmpty())
            continue;
        const MacroBlock block = MacroBlock::fromLines(lines.mid(blocks.first().header,
                                                                 blocks.first().end - blocks.first().header));
        // Returns rather than continues: only the first page that has a block is tried, whatever
        // its type.
        if (block.kind != MacroBlock::Kind::Macro || !isPageEffectType(block.type))
            return;
        const int rows = 1 + byte(13) % 7;
        PageEffectForm form(block.type, rows, byte(14) % 2, byte(15) % 3, byte(16) % 2);
        try {
            form.readPage(block.params, block.repeatCount, block.texts(), byte(17) & 1);
        } catch (const lumiscroll::SuiteError&) {
            return; // a field that is no number: the export frame's case
        }
        // Appends raw input to the name, so the checks below also cover odd characters in the
        // header.
        form.setText(form.nameEdit(), block.name + lines.value(2));
        const QStringList written = form.acceptedPageLines();
        check(written.count(QStringLiteral("[Page]")) == 1 && written.last() == QStringLiteral("[Page]"));
        const DecodedHeader header = decodeMacroHeader(written.first());
        // The header's repeat count must carry the panel's row count, not the count read from the
        // input.
        check(header.kind == DecodedHeader::Kind::Decoded && header.repeatCount == rows && !header.name.isEmpty());
        for (const QString& line : written)
            check(!line.contains(QLatin1Char('\r')) && !line.contains(QLatin1Char('\n')));
        return;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // An empty input must leave here, since size - 1 below would wrap around.
    if (size == 0 || size > 16 * 1024)
        return 0;
    const QByteArray bytes(reinterpret_cast<const char*>(data) + 1, static_cast<qsizetype>(size - 1));
    QStringList lines = lumiscroll::splitLines(lumiscroll::decodeCp1250(bytes));
    // Puts the data part's first line at index 1, the start index the checks pass to locateBlocks
    // and locatePages.
    lines.prepend(QStringLiteral("[Data Array]"));
    checkBlocks(lines);
    checkPages(lines);
    checkDescriptions(lines);
    checkRowPasses(data, size, lines);
    checkPageForm(data, size, lines);
    return 0;
}

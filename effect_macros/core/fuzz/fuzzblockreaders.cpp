// Feeds arbitrary data parts to the block readers. Besides not crashing, the
// listing must give one row per block as the shared block layout counts
// them (only a last block the file cuts off may lack its row), and the
// value classes must read whatever they wrote.
#include "effectra/blockreader.h"
#include "effectra/macroblock.h"

#include "common/cp1250.h"
#include "common/textfile.h"

#include <QByteArray>

#include <cstdint>
#include <cstdlib>
#include <iterator>

using namespace effectra;

namespace {

void check(bool condition)
{
    if (!condition)
        std::abort();
}

// Pieces the data parts are made of; random bytes alone rarely form them.
const char* const kPieces[] = {
    "\n", "\n", "\n", "(R00C00,002,00,Name),", "(R00C00,009,02,Flash),", "(R01C00,021,00,Row1),",
    "(R00C00,023,00,Bad),", "(R00C00,0x2,00,Bad),", "(R00C00,002,00,),", "(R00C00,", "%R00C00,", "()", "%)",
    "(%", "%", "\"", "\"\"", ",", "\",", "H", "P20", "[Page]", "[Data Array]", "x", " ",
};

QString piecesText(const QByteArray& bytes)
{
    QString text;
    for (const char b : bytes)
        text += QString::fromLatin1(kPieces[static_cast<unsigned char>(b) % std::size(kPieces)]);
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size > 16 * 1024)
        return 0;
    if (size == 0)
        return 0;
    // The first byte chooses between raw text and a sequence of pieces.
    const QByteArray bytes(reinterpret_cast<const char*>(data) + 1, static_cast<qsizetype>(size - 1));
    const QString text = (data[0] & 1) ? piecesText(bytes) : lumiscroll::decodeCp1250(bytes);
    QStringList lines = lumiscroll::splitLines(text);
    lines.prepend(QStringLiteral("[Data Array]"));

    for (const bool keepEmpty : {false, true}) {
        TextFile file = TextFile::fromLines(lines);
        check(skipToDataArray(file));
        QStringList macros, texts;
        listShotBlocks(file, keepEmpty, macros, texts, ReaderContext{});
        check(macros.size() == texts.size());
        qsizetype rows = 0;
        for (const QString& m : macros)
            if (m != QLatin1String("->"))
                ++rows;
        const QList<BlockSpan> spans = locateBlocks(lines, 1);
        const bool lastCutOff = !spans.isEmpty() && !spans.last().closed;
        check(rows == spans.size() || (lastCutOff && rows == spans.size() - 1));
        for (int row = 0; row < macros.size(); ++row)
            check(macroIndexOfRow(macros, row) >= 1);
    }

    // Page readers on the same lines.
    QStringList pages;
    listPages(lines, 0, pages, ReaderContext{});
    check(pages.size() <= locatePages(lines, 1).size());
    for (const qsizetype pageNo : {qsizetype(0), qsizetype(1), qsizetype(2), pages.size(), pages.size() + 1}) {
        int macroNo = 0;
        QString name;
        QStringList params, texts;
        readPageBlock(lines, 0, static_cast<int>(pageNo), macroNo, name, params, texts, true, ReaderContext{});
    }

    // Header search and parameter reader over the raw lines.
    TextFile raw = TextFile::fromLines(lines);
    for (int guard = 0; guard < 10000; ++guard) {
        QString name;
        int macroNo = 0, repeat = 0;
        if (seekMacroName(raw, name, macroNo, repeat, guard, true, ReaderContext{}) == 302)
            break;
        QStringList params, texts;
        readMacroParam(raw, true, params, texts);
    }

    if (const std::optional<ShotDataPart> part = ShotDataPart::fromLines(lines))
        check(ShotDataPart::fromLines(part->lines()) == part);
    return 0;
}

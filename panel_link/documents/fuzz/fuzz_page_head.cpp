// The page head reader, then the row shots cut from the same page for
// every row a head can claim: each keeps its 11 head lines, answers one of
// its three results, and what follows the head is a block under row 0.
#include "panel_link/documents/fuzz/fuzzdocument.h"
#include "panel_link/documents/heads.h"
#include "panel_link/documents/rowshot.h"

#include "common/cp1250.h"
#include "common/exportframe.h"
#include "common/textfile.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace wirelink::documents;
    PageHead head;
    head.fileName = fuzz::kFuzzDocumentPath;
    try {
        parsePageHead(fuzz::documentFromInput(data, size), fuzz::kFuzzBaseDir, head);
    } catch (const lumiscroll::SuiteError&) {
        // A head number that is no number: the export frame's case.
    }
    const QStringList lines = lumiscroll::splitLines(
        lumiscroll::decodeCp1250(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size))));
    for (int row = 0; row <= 9; ++row) {
        const RowShot shot = cutRowShot(lines, head, row);
        if (shot.lines.size() < 11 || (shot.result != 0 && shot.result != 354 && shot.result != 361))
            std::abort();
        // A copied block comes first, under its row 0 header.
        if (shot.lines.size() > 11 && (shot.result != 0 || !shot.lines.at(11).startsWith(QStringLiteral("(R00C"))))
            std::abort();
    }
    return 0;
}

#include "panel_link/documents/fuzz/fuzzdocument.h"
#include "panel_link/documents/heads.h"

#include "common/exportframe.h"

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
    return 0;
}

/*
 * Runs the time plan head parser on fuzzer input, with fixed paths to resolve brick names against.
 */
#include "panel_link/documents/fuzz/fuzzdocument.h"
#include "panel_link/documents/heads.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace wirelink::documents;
    TimePlanHead head;
    parseTimePlanHead(fuzz::documentFromInput(data, size), fuzz::kFuzzDocumentPath, fuzz::kFuzzBaseDir, head);
    return 0;
}

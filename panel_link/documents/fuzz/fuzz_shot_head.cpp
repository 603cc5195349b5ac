/*
 * Runs the shot head parser on fuzzer input, then the older-format kind lookup on whatever first
 * line the head holds.
 */
#include "panel_link/documents/fuzz/fuzzdocument.h"
#include "panel_link/documents/heads.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace wirelink::documents;
    ShotHead head;
    head.fileName = fuzz::kFuzzDocumentPath;
    parseShotHead(fuzz::documentFromInput(data, size), fuzz::kFuzzBaseDir, head);
    olderShotKindCharacter(head.firstLine);
    return 0;
}

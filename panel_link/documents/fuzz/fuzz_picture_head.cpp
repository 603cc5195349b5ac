/*
 * Runs the picture head parser on fuzzer input with a fresh head and ignores its result.
 */
#include "panel_link/documents/fuzz/fuzzdocument.h"
#include "panel_link/documents/heads.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    wirelink::documents::PictureHead head;
    wirelink::documents::parsePictureHead(wirelink::documents::fuzz::documentFromInput(data, size), head);
    return 0;
}

/*
 * Runs the font data parser on fuzzer input with a zeroed buffer and ignores the parser's result.
 */
#include "panel_link/documents/fuzz/fuzzdocument.h"
#include "panel_link/documents/userdata.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    wirelink::FontUserData buffer{};
    wirelink::documents::parseFontData(wirelink::documents::fuzz::documentFromInput(data, size), buffer);
    return 0;
}

// Fuzzes the command-language compiler: any text, as a string and as the
// lines of a shot with any stream limit and bricks. No input may crash, hang
// or read out of bounds, every result is 0 or a syntax result, and a body
// that compiled reads back through the panel emulator's decoder into text
// that compiles to the very same bytes.

#include "common/cp1250.h"
#include "common/textfile.h"
#include "panel_link/stream/commandcompiler.h"
#include "panel_link/stream/panelmessages.h"
#include "tools/panel_emulator/bodytokens.h"
#include "tools/panel_emulator/streamdecoder.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

void require(bool condition)
{
    if (!condition)
        std::abort();
}

bool isSyntaxResult(int result)
{
    return result == 0 || (result >= 270 && result <= 281);
}

void checkBody(const QByteArray& body)
{
    // The frame bytes are empty slots; glyph fillers are never produced.
    const panel_emulator::TokenizedBody tokens = panel_emulator::tokenizeBody(body);
    require(!tokens.argumentMissing);
    for (const panel_emulator::BodyToken& t : tokens.tokens) {
        if (t.kind == panel_emulator::BodyToken::Kind::Command)
            require(t.byte != 0xED && t.byte != 0xEE);
        if (t.kind == panel_emulator::BodyToken::Kind::Glyph)
            require(t.byte < 146);
    }
    const QString text = panel_emulator::commandText(tokens.tokens);
    const wirelink::CompiledString again = wirelink::compileCommandString(text);
    require(again.ok() && again.bytes == body);
    const auto messages = panel_emulator::decodeStream(wirelink::protocol::stringMessage(20, 1, body, 3), 3);
    require(messages.size() == 1 && messages[0].wellFormed() && messages[0].body == body);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2)
        return 0;
    wirelink::ShotCompileOptions options;
    options.streamLimit = data[0] * 8 - 16;
    for (std::size_t i = 0; i < 3; ++i) {
        options.bricks.pictures[i] = (data[1] >> i) & 1;
        options.bricks.userFonts[i] = (data[1] >> (i + 3)) & 1;
    }
    const QString text = lumiscroll::decodeCp1250(
        QByteArray(reinterpret_cast<const char*>(data + 2), static_cast<qsizetype>(size - 2)));

    const wirelink::CompiledString string = wirelink::compileCommandString(text);
    require(isSyntaxResult(string.result) && string.result != 270 && string.result != 280 && string.result != 281);
    if (string.ok())
        checkBody(string.bytes);

    const wirelink::ShotCompilation shot = wirelink::compileShotLines(lumiscroll::splitLines(text), options);
    require(isSyntaxResult(shot.result));
    require(shot.streamCounter >= 1 + shot.bytes.size());
    if (shot.ok()) {
        require(shot.streamCounter < options.streamLimit - 4);
        checkBody(shot.bytes);
    }
    return 0;
}

#pragma once
// Reading a compiled body (shot or stored message) back into its members:
// glyph codes, command bytes and the argument byte that follows a command
// that takes one. Positions alone tell them apart, as on the panel.

#include <QByteArrayView>
#include <QString>

#include <cstdint>
#include <vector>

namespace panel_emulator {

struct BodyToken {
    enum class Kind : std::uint8_t { Glyph, Command, Argument };
    Kind kind = Kind::Glyph;
    std::uint8_t byte = 0;
    bool operator==(const BodyToken&) const = default;
};

struct TokenizedBody {
    std::vector<BodyToken> tokens;
    bool argumentMissing = false; // the body ends with a command that takes an argument
};

TokenizedBody tokenizeBody(QByteArrayView body);

// The body as panel command text that compiles back to the same bytes:
// keywords with their numbers, runs of glyphs as quoted texts (a quote
// doubled), items joined by commas. A command byte of an empty slot shows as
// "<0xNN>"; the filler glyphs 146 to 191 show as their character.
QString commandText(const std::vector<BodyToken>& tokens);

} // namespace panel_emulator

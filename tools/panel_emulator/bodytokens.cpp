/*
 * Splits a message body into glyph, command and argument tokens, and writes such tokens back as
 * command text. The token order carries the meaning: an argument belongs to whatever stands just
 * before it.
 */
#include "tools/panel_emulator/bodytokens.h"

#include "panel_link/stream/commandtokens.h"
#include "panel_link/stream/panelchartable.h"

#include <QStringList>

namespace panel_emulator {

TokenizedBody tokenizeBody(QByteArrayView body)
{
    TokenizedBody out;
    bool argumentNext = false;
    for (const char c : body) {
        const auto byte = static_cast<std::uint8_t>(c);
        // Tested first because an argument may have any value; one at or above kCommandBase would
        // otherwise be read as a command.
        if (argumentNext) {
            out.tokens.push_back({BodyToken::Kind::Argument, byte});
            argumentNext = false;
        } else if (byte >= wirelink::kCommandBase) {
            out.tokens.push_back({BodyToken::Kind::Command, byte});
            argumentNext = wirelink::takesArgument(byte);
        } else {
            out.tokens.push_back({BodyToken::Kind::Glyph, byte});
        }
    }
    out.argumentMissing = argumentNext;
    return out;
}

QString commandText(const std::vector<BodyToken>& tokens)
{
    QStringList items;
    QString text;
    bool inText = false;
    // Ends a pending run of glyphs as one quoted item. Without a run it adds nothing, so two
    // neighbouring commands get no empty text between them.
    auto closeText = [&] {
        if (inText)
            items << QLatin1Char('"') + text + QLatin1Char('"');
        inText = false;
        text.clear();
    };
    for (const BodyToken& token : tokens) {
        switch (token.kind) {
        case BodyToken::Kind::Glyph: {
            inText = true;
            const QChar c = wirelink::glyphCharacter(token.byte);
            text += c == QLatin1Char('"') ? QStringLiteral("\"\"") : QString(c);
            break;
        }
        case BodyToken::Kind::Command: {
            closeText();
            const std::u16string_view keyword = wirelink::keywordOfCommand(token.byte);
            if (keyword.empty())
                items << QStringLiteral("<0x%1>").arg(QString::number(token.byte, 16).toUpper());
            else
                items << QString::fromUtf16(keyword.data(), static_cast<qsizetype>(keyword.size()));
            break;
        }
        case BodyToken::Kind::Argument:
            closeText();
            // The number is appended to the last item without a comma. A list that starts with an
            // argument gets an empty item first, since last() needs one to exist.
            if (items.isEmpty())
                items << QString();
            items.last() += QString::number(token.byte);
            break;
        }
    }
    closeText();
    return items.join(QLatin1Char(','));
}

} // namespace panel_emulator

/*
 * Puts a message's text into its command and doubles or halves quotes, each on a copy of the
 * argument.
 */
#include "direct_messages/core/storedmessage.h"

namespace directmessages {

namespace {
const QString kQuote = QStringLiteral("\"");
const QString kQuotePair = QStringLiteral("\"\"");
} // namespace

QString sendStringOf(const QString& cmd, const QString& text)
{
    const qsizetype pair = cmd.indexOf(kQuotePair);
    if (pair < 0)
        return cmd;
    QString sent = cmd;
    // In F1,R,M,"", the pair starts at 7, so the text goes in at 8, between the quotes.
    return sent.insert(pair + 1, text);
}

QString doubleQuotes(const QString& text)
{
    return QString(text).replace(kQuote, kQuotePair);
}

QString undoubleQuotes(const QString& storedText)
{
    return QString(storedText).replace(kQuotePair, kQuote);
}

} // namespace directmessages

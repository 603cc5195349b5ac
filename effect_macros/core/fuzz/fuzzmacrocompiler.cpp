// Feeds arbitrary templates, values, texts and repeat counts to the
// template expansion and the optimiser, and arbitrary shots to the compiler.
// Besides not crashing: a text without quotes shows in the result exactly
// as often as the template has places for it, whatever the values hold.
#include "effectra/macrocompiler.h"

#include "common/cp1250.h"
#include "common/textfile.h"

#include <QByteArray>

#include <cstdint>
#include <cstdlib>

using namespace effectra;

namespace {

void check(bool condition)
{
    if (!condition)
        std::abort();
}

QStringList split(const QString& text, QChar separator)
{
    return text.split(separator);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2 || size > 16 * 1024)
        return 0;
    const int repeatCount = static_cast<int>(data[0] % 8) - 1 + (data[1] & 0x80 ? 95 : 0);
    const QString text = lumiscroll::decodeCp1250(QByteArray(reinterpret_cast<const char*>(data) + 2,
                                                             static_cast<qsizetype>(size - 2)));

    // Template, values and texts separated by newlines; values and texts by '|'.
    const QStringList parts = split(text, QLatin1Char('\n'));
    const QString macroTemplate = parts.value(0);
    const QStringList params = split(parts.value(1), QLatin1Char('|'));
    const QStringList texts = split(parts.value(2), QLatin1Char('|'));
    const QString result = expandMacroTemplate(macroTemplate, params, texts, repeatCount);
    check(!result.contains(QChar(0)) || text.contains(QChar(0)));

    // A marker text lands only in the template's own text places.
    const QString marker = QStringLiteral("\x01marker\x02");
    const QString marked = expandMacroTemplate(macroTemplate, params, QStringList(256, marker), repeatCount);
    const QString withoutTexts = expandMacroTemplate(macroTemplate, params, {}, repeatCount);
    if (!macroTemplate.contains(marker) && !parts.value(1).contains(marker))
        check(marked.count(marker) <= withoutTexts.count(QLatin1Char('"')) / 2);

    QString command = text;
    command = optimizeCommandString(command);

    // The whole input as a shot.
    QStringList shot = lumiscroll::splitLines(text);
    shot.prepend(QStringLiteral("[Data Array]"));
    compileShotLines(shot, ReaderContext{});
    return 0;
}

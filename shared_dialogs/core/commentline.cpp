/*
 * Converts a comment between its stored single line and the text with real line breaks that the
 * box edits, and supplies the box's labels.
 */
#include "shared_dialogs/core/commentline.h"

#include "common/language.h"

namespace sendwise::core {

QString commentLineToText(const QString& line)
{
    QString text = line;
    text.replace(QLatin1String(kCommentLineBreak), QStringLiteral("\n"));
    return text;
}

QString textToCommentLine(const QString& text)
{
    // Only the line break goes: a CR never takes a character other than
    // its LF with it.
    QString line = text;
    // CR LF must go first: if the lone CR were replaced before it, "a\r\nb" would gain two breaks,
    // six backslashes instead of three.
    line.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    line.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    line.replace(QLatin1Char('\n'), QLatin1String(kCommentLineBreak));
    return line;
}

CommentBoxTexts commentBoxTexts(std::int32_t language)
{
    using lumiscroll::pick;
    const lumiscroll::Language l = lumiscroll::languageFromIndex(language);
    // The values fill the struct by position, so their order must follow its member order.
    return {pick(l, QStringLiteral("Author:"), QStringLiteral("Autor:")),
            pick(l, QStringLiteral("Comment:"), QStringLiteral("Komentár:")),
            QStringLiteral("OK"),
            pick(l, QStringLiteral("Cancel"), QStringLiteral("Zrusit")),
            pick(l, QStringLiteral("&Close"), QStringLiteral("&Zavriet"))};
}

} // namespace sendwise::core

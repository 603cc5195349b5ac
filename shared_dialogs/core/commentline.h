#pragma once
// The comment of a document and the comment box's texts. Documents keep a
// comment of several lines in one line, each line break written as three
// backslashes; the box shows and edits it with real line breaks.

#include <QString>

#include <cstdint>

namespace sendwise::core {

inline constexpr auto kCommentLineBreak = "\\\\\\";

// Every run of three backslashes, from the left, becomes a line break
// ("\n"); a fourth backslash after three stays.
QString commentLineToText(const QString& line);

// Every line break (CR LF, a lone CR or LF) becomes three backslashes.
QString textToCommentLine(const QString& text);

struct CommentBoxTexts {
    QString author;
    QString comment;
    QString ok;
    QString cancel;
    QString close;
};

CommentBoxTexts commentBoxTexts(std::int32_t language);

} // namespace sendwise::core

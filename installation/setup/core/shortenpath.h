#pragma once
// A path or text cut to fit a line of the wizard's summary (35 characters)
// or of the progress window (70).
//
// A text of at most width characters stays as it is. Without path mode it
// keeps its first width - 3 characters followed by "...". In path mode the
// folders give way first, so that the start of the path and the file name
// stay readable: the longest part (a folder, or the file name when it is
// strictly longer) is cut at its end to "..." when that is enough; else it
// becomes "..." whole, and the folders next to it go one by one, first
// those before it, then those after it ("/home/.../lumiscroll/bin/glyphor").
// When even the first part, "..." and the file name are too long, the text
// is cut as without path mode.

#include <QString>

namespace lumiscroll::installation {

inline constexpr int kSummaryPathWidth = 35;
inline constexpr int kStatusPathWidth = 70;

QString shortenPath(const QString& text, int width, bool pathMode);

} // namespace lumiscroll::installation

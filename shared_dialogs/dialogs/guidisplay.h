#pragma once
// How Sendwise's windows are shown from whichever thread asks.

#include <QString>

#include <functional>

class QWidget;

namespace sendwise {

// Windows need a widget application; without one there is nothing to show.
bool haveWidgetApplication();

// Runs show on the GUI thread and waits until it is over. Without a widget
// application no window can exist; the text then goes to the log instead,
// so that the error is not lost.
void showOnGuiThread(const std::function<void()>& show, const QString& textForLog);

// Moves window to the centre of the primary screen's free area.
void centreOnScreen(QWidget* window);

// The widest a line of text in a window may be so that the window, with
// reserved pixels beside its text, fits the primary screen's free area;
// and the tallest its text may be likewise.
int widestLineOnScreen(int reserved);
int tallestTextOnScreen(int reserved);

// Text (lines end in LF) for a label of at most width pixels in the
// widget's font. A word wider than that (a very long path) has its middle
// cut out and marked "…", keeping its beginning and its file name; with
// wrapping the label breaks longer lines between words itself, without it
// a line still too wide is cut in its middle as well.
enum class LineBreaks { Wrapped, None };
QString fitLines(const QString& text, const QWidget& widget, int width, LineBreaks breaks);

// Whether a line of the text is wider than width in the widget's font.
bool hasLineWiderThan(const QString& text, const QWidget& widget, int width);

} // namespace sendwise

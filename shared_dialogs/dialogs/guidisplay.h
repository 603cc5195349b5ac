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
// reserved pixels beside its text, fits the primary screen's free area.
int widestLineOnScreen(int reserved);

// Each line of text (lines end in LF) that is wider than width in the
// widget's font, with its middle cut out and marked "…": a very long path
// keeps its beginning and its file name.
QString elideLines(const QString& text, const QWidget& widget, int width);

} // namespace sendwise

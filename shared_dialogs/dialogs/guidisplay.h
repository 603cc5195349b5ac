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

} // namespace sendwise

/*
 * Brings window code onto the GUI thread, or sends its text to the log when the process has no
 * widget application. The rest measures against the primary screen: a caller takes the width or
 * height left for its text, then has long lines cut to that width or asks whether one exceeds it.
 * Nothing is kept between calls.
 */
#include "shared_dialogs/dialogs/guidisplay.h"

#include "shared_dialogs/core/guithread.h"

#include <QApplication>
#include <QDebug>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace sendwise {

bool haveWidgetApplication()
{
    // A console application, a QGuiApplication without widgets and no application at all each make
    // the cast give null, hence false.
    return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
}

void showOnGuiThread(const std::function<void()>& show, const QString& textForLog)
{
    if (!haveWidgetApplication()) {
        // noquote() keeps the line breaks of a message of several rows; a quoted string would show
        // them as \n.
        qWarning().noquote() << textForLog;
        return;
    }
    runOnGuiThread(show);
}

void centreOnScreen(QWidget* window)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return;
    // move() places the frame's corner, title bar included, so the frame is what gets centred, not
    // the client area.
    QRect frame = window->frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window->move(frame.topLeft());
}

int widestLineOnScreen(int reserved)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const int available = screen ? screen->availableGeometry().width() : 1024;
    // Some room for the window frame, and never less than a readable line.
    return std::max(available - reserved - 40, 200);
}

int tallestTextOnScreen(int reserved)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const int available = screen ? screen->availableGeometry().height() : 768;
    return std::max(available - reserved - 40, 100);
}

QString fitLines(const QString& text, const QWidget& widget, int width, LineBreaks breaks)
{
    const QFontMetrics metrics(widget.font());
    QStringList lines = text.split(u'\n');
    for (QString& line : lines) {
        // Splitting keeps empty parts, so runs of spaces survive the join below.
        QStringList words = line.split(u' ');
        for (QString& word : words)
            word = metrics.elidedText(word, Qt::ElideMiddle, width);
        line = words.join(u' ');
        if (breaks == LineBreaks::None)
            line = metrics.elidedText(line, Qt::ElideMiddle, width);
    }
    return lines.join(u'\n');
}

bool hasLineWiderThan(const QString& text, const QWidget& widget, int width)
{
    const QFontMetrics metrics(widget.font());
    const QStringList lines = text.split(u'\n');
    return std::any_of(lines.begin(), lines.end(),
                       [&](const QString& line) { return metrics.horizontalAdvance(line) > width; });
}

} // namespace sendwise

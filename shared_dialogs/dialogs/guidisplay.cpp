#include "shared_dialogs/dialogs/guidisplay.h"

#include "shared_dialogs/core/guithread.h"

#include <QApplication>
#include <QDebug>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace sendwise {

bool haveWidgetApplication()
{
    return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
}

void showOnGuiThread(const std::function<void()>& show, const QString& textForLog)
{
    if (!haveWidgetApplication()) {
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
    QRect frame = window->frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window->move(frame.topLeft());
}

} // namespace sendwise

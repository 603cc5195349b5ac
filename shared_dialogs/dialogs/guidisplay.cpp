#include "shared_dialogs/dialogs/guidisplay.h"

#include "shared_dialogs/core/guithread.h"

#include <QApplication>
#include <QDebug>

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

} // namespace sendwise

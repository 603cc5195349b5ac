/*
 * Pushes the wait cursor on construction and pops it on destruction, with m_active keeping the two
 * calls paired.
 */
#include "sendwise/sendwise.h"

#include <QApplication>

namespace sendwise {

WaitCursor::WaitCursor()
    : m_active(qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr && isGuiThread())
{
    if (m_active)
        QApplication::setOverrideCursor(Qt::WaitCursor);
}

WaitCursor::~WaitCursor()
{
    if (m_active)
        QApplication::restoreOverrideCursor();
}

} // namespace sendwise

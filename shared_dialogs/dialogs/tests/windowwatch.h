#pragma once
// Watches the send-all window from the event loop (also the nested loops of
// the modal window): notes each caption it shows with and saves a picture of
// the window once per caption, and once more while a file is under way;
// counts the event loop's turns while the window is shown.

#include "common/testsupport/guitesthelpers.h"

#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <utility>

namespace sendwise::test {

inline const QString kForm = QStringLiteral("TSDMainForm");

class WindowWatch {
public:
    explicit WindowWatch(QString shotPrefix) : m_prefix(std::move(shotPrefix))
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] { look(); });
        m_timer.start(2);
    }

    QStringList captions;
    int ticksWhileShown = 0;

private:
    void look()
    {
        QWidget* window = lumiscroll::test::findWindow(kForm);
        if (window == nullptr) {
            m_last.clear();
            return;
        }
        ++ticksWhileShown;
        if (window->windowTitle() == m_last) {
            // Once per caption also while a file is under way.
            const QString file = lumiscroll::test::textOf(window, QStringLiteral("SDFileNameStaticText"));
            if (!m_progressSaved && file != QStringLiteral("Files ...") && !file.isEmpty()) {
                m_progressSaved = true;
                lumiscroll::test::saveScreenshot(window, m_prefix + QLatin1Char('_') +
                                                             QString(m_last).replace(u' ', u'_') +
                                                             QStringLiteral("_progress"));
            }
            return;
        }
        m_progressSaved = false;
        m_last = window->windowTitle();
        captions.append(m_last);
        lumiscroll::test::saveScreenshot(window, m_prefix + QLatin1Char('_') + QString(m_last).replace(u' ', u'_'));
    }

    QString m_prefix;
    QString m_last;
    bool m_progressSaved = false;
    QTimer m_timer;
};

} // namespace sendwise::test

/*
 * Drives widgets from tests by object name: paths are walked down the QObject tree, top-level
 * windows are looked up by name and visibility, and waits spin the event loop until a condition
 * holds. For a modal window, whose caller is blocked, whenWindowShown leaves a ShowWatcher behind
 * that acts from inside the nested event loop. click, typeText and saveScreenshot record a gtest
 * failure for a null widget and return without using it.
 */
#include "common/testsupport/guitesthelpers.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

namespace lumiscroll::test {
namespace {

QObject* findNamedBelow(const QObject* parent, const QString& name)
{
    return parent->findChild<QObject*>(name, Qt::FindChildrenRecursively);
}

// Watches the application's events for the show of one window and runs the
// test's action once, after the show has been handled.
class ShowWatcher : public QObject {
public:
    ShowWatcher(const QString& objectName, std::function<void(QWidget*)> act, int timeoutMs)
        : QObject(qApp), m_name(objectName), m_act(std::move(act))
    {
        // The filter goes in before the check for a window already up, so the action runs both for
        // a window shown later and for one that was visible beforehand.
        qApp->installEventFilter(this);
        m_deadline.setSingleShot(true);
        connect(&m_deadline, &QTimer::timeout, this, &ShowWatcher::giveUp);
        m_deadline.start(timeoutMs);
        if (QWidget* shown = findWindow(m_name))
            fire(shown);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && watched->objectName() == m_name && watched->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(watched);
            // A child widget that happens to share the name is passed over.
            if (widget->isWindow())
                fire(widget);
        }
        return false;
    }

private:
    void fire(QWidget* window)
    {
        if (m_fired)
            return;
        // Set first, so that a second show can't run the action twice and the deadline can't fail
        // the test afterwards.
        m_fired = true;
        m_deadline.stop();
        qApp->removeEventFilter(this);
        QPointer<QWidget> target(window);
        // The zero timer fires once control is back in an event loop, when the show event is done
        // with. The window may be destroyed in between, hence the QPointer.
        QTimer::singleShot(0, qApp, [this, target] {
            if (target)
                m_act(target);
            else
                ADD_FAILURE() << "window " << m_name.toStdString() << " was gone before the test could act";
            deleteLater();
        });
    }

    void giveUp()
    {
        if (m_fired)
            return;
        m_fired = true;
        qApp->removeEventFilter(this);
        ADD_FAILURE() << "window " << m_name.toStdString() << " did not show";
        // Closing the modal window is what lets its blocked caller return.
        if (QWidget* modal = QApplication::activeModalWidget())
            modal->close();
        deleteLater();
    }

    QString m_name;
    std::function<void(QWidget*)> m_act;
    QTimer m_deadline;
    bool m_fired = false;
};

} // namespace

// For "page/ok" the walk finds page anywhere below parent, then ok anywhere below page. Empty
// parts are dropped, so "page//ok" is the same path.
QObject* findChildByPath(const QObject* parent, const QString& path)
{
    const QObject* current = parent;
    for (const QString& name : path.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (current == nullptr)
            return nullptr;
        current = findNamedBelow(current, name);
    }
    // An empty path leaves current at parent, which gives null rather than the parent itself.
    return const_cast<QObject*>(current == parent ? nullptr : current);
}

QWidget* findWindow(const QString& objectName)
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == objectName && window->isVisible())
            return window;
    }
    return nullptr;
}

QWidget* waitForWindow(const QString& objectName, int timeoutMs)
{
    QWidget* window = nullptr;
    if (!QTest::qWaitFor([&] { return (window = findWindow(objectName)) != nullptr; }, timeoutMs))
        return nullptr;
    return window;
}

bool waitForWindowClosed(const QPointer<QWidget>& window, int timeoutMs)
{
    return QTest::qWaitFor([&] { return window.isNull() || !window->isVisible(); }, timeoutMs);
}

void whenWindowShown(const QString& objectName, std::function<void(QWidget*)> act, int timeoutMs)
{
    // The watcher owns itself: firing or giving up ends in deleteLater, and the application, as
    // its parent, deletes one that did neither.
    new ShowWatcher(objectName, std::move(act), timeoutMs);
}

void click(QAbstractButton* button)
{
    if (button == nullptr) {
        ADD_FAILURE() << "no button to click";
        return;
    }
    // A hidden or disabled button fails the expectation, yet the click is still sent.
    EXPECT_TRUE(button->isVisible() && button->isEnabled()) << button->objectName().toStdString();
    QTest::mouseClick(button, Qt::LeftButton);
}

void click(const QObject* window, const QString& buttonPath)
{
    click(getChild<QAbstractButton>(window, buttonPath));
}

void typeText(QWidget* widget, const QString& text)
{
    if (widget == nullptr) {
        ADD_FAILURE() << "no widget to type into";
        return;
    }
    QTest::keyClicks(widget, text);
}

QString textOf(const QObject* control)
{
    if (control == nullptr)
        return {};
    if (auto* label = qobject_cast<const QLabel*>(control))
        return label->text();
    if (auto* button = qobject_cast<const QAbstractButton*>(control))
        return button->text();
    if (auto* line = qobject_cast<const QLineEdit*>(control))
        return line->text();
    if (auto* edit = qobject_cast<const QTextEdit*>(control))
        return edit->toPlainText();
    if (auto* plain = qobject_cast<const QPlainTextEdit*>(control))
        return plain->toPlainText();
    if (auto* combo = qobject_cast<const QComboBox*>(control))
        return combo->currentText();
    if (auto* group = qobject_cast<const QGroupBox*>(control))
        return group->title();
    // Comes last because the control classes above are widgets too and would otherwise answer with
    // their window title.
    if (auto* widget = qobject_cast<const QWidget*>(control))
        return widget->windowTitle();
    return {};
}

QString textOf(const QObject* window, const QString& path)
{
    const QObject* control = findChildByPath(window, path);
    if (control == nullptr)
        ADD_FAILURE() << "no child " << path.toStdString();
    return textOf(control);
}

QString saveScreenshot(QWidget* widget, const QString& name)
{
    if (widget == nullptr) {
        ADD_FAILURE() << "no widget to save as " << name.toStdString();
        return {};
    }
    QString folder = qEnvironmentVariable("LUMISCROLL_SCREENSHOT_DIR");
    if (folder.isEmpty())
        folder = QStringLiteral(LUMISCROLL_SCREENSHOT_DEFAULT_DIR);
    QDir().mkpath(folder);
    const QString path = folder + QLatin1Char('/') + name + QStringLiteral(".png");
    EXPECT_TRUE(widget->grab().save(path, "PNG")) << path.toStdString();
    return path;
}

} // namespace lumiscroll::test

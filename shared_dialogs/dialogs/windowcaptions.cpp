/*
 * Writes a table of bilingual captions and hints into the objects below a window, matching them by
 * object name. It first indexes the named descendants, then looks up each table row and applies
 * its texts according to the type of each object found. The window itself is not among its
 * descendants, so its own title stays untouched.
 */
#include "sendwise/sendwise.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QMenu>
#include <QWidget>

namespace sendwise {

void applyCaptions(QWidget* form, std::span<const Caption> captions, lumiscroll::Language language)
{
    const auto text = [language](const char* english, const char* slovak) {
        return QString::fromUtf8(language == lumiscroll::Language::Slovak ? slovak : english);
    };
    // One walk over the form's objects instead of one per caption: an
    // editor's window holds hundreds of them and as many captions.
    QHash<QString, QList<QObject*>> named;
    // The search is recursive, and several objects may share a name, so each name maps to a list
    // and all of them get the caption.
    for (QObject* object : form->findChildren<QObject*>()) {
        if (!object->objectName().isEmpty())
            named[object->objectName()].append(object);
    }
    for (const Caption& c : captions) {
        const auto found = named.constFind(QString::fromLatin1(c.objectName));
        if (found == named.constEnd())
            continue;
        // A null English text means "leave as is", while a non-null one needs its Slovak partner:
        // a null there would turn into an empty string and blank the control.
        const QString caption = c.english != nullptr ? text(c.english, c.slovak) : QString();
        const QString hint = c.hintEnglish != nullptr ? text(c.hintEnglish, c.hintSlovak) : QString();
        for (QObject* object : *found) {
            if (auto* action = qobject_cast<QAction*>(object)) {
                if (c.english != nullptr)
                    action->setText(caption);
                if (c.hintEnglish != nullptr) {
                    action->setToolTip(hint);
                    action->setStatusTip(hint);
                }
                // QAction is not a QWidget, so the widget branches below cannot apply to it.
                continue;
            }
            auto* control = qobject_cast<QWidget*>(object);
            if (control == nullptr)
                continue;
            if (c.english != nullptr) {
                if (auto* menu = qobject_cast<QMenu*>(control))
                    menu->setTitle(caption);
                else if (auto* button = qobject_cast<QAbstractButton*>(control))
                    button->setText(caption);
                else if (auto* label = qobject_cast<QLabel*>(control))
                    label->setText(caption);
                else if (auto* group = qobject_cast<QGroupBox*>(control))
                    group->setTitle(caption);
            }
            if (c.hintEnglish != nullptr)
                control->setToolTip(hint);
        }
    }
}

} // namespace sendwise

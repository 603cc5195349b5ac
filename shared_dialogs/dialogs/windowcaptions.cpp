#include "sendwise/sendwise.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QWidget>

namespace sendwise {

void applyCaptions(QWidget* form, std::span<const Caption> captions, lumiscroll::Language language)
{
    const auto text = [language](const char* english, const char* slovak) {
        return QString::fromUtf8(language == lumiscroll::Language::Slovak ? slovak : english);
    };
    for (const Caption& c : captions) {
        const QString name = QString::fromLatin1(c.objectName);
        const QString caption = c.english != nullptr ? text(c.english, c.slovak) : QString();
        const QString hint = c.hintEnglish != nullptr ? text(c.hintEnglish, c.hintSlovak) : QString();
        for (QAction* action : form->findChildren<QAction*>(name)) {
            if (c.english != nullptr)
                action->setText(caption);
            if (c.hintEnglish != nullptr) {
                action->setToolTip(hint);
                action->setStatusTip(hint);
            }
        }
        for (QWidget* control : form->findChildren<QWidget*>(name)) {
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

#include "sendwise/sendwise.h"

#include <QAction>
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
        const QString caption = text(c.english, c.slovak);
        for (QAction* action : form->findChildren<QAction*>(name)) {
            action->setText(caption);
            if (c.hintEnglish != nullptr) {
                const QString hint = text(c.hintEnglish, c.hintSlovak);
                action->setToolTip(hint);
                action->setStatusTip(hint);
            }
        }
        for (QMenu* menu : form->findChildren<QMenu*>(name))
            menu->setTitle(caption);
    }
}

} // namespace sendwise

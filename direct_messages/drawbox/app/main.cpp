// Drawbox: a number draw shown on a panel.

#include "direct_messages/drawbox/ui/mainform.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Drawbox"));
    directmessages::drawbox::TMainForm form;
    form.show();
    return QApplication::exec();
}

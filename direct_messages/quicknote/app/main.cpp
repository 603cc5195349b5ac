// Quicknote: keeps the list of stored messages and sends one to a panel at once.

#include "direct_messages/quicknote/ui/mainform.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quicknote"));
    directmessages::quicknote::TMainForm form;
    form.show();
    return QApplication::exec();
}

// Profilist: keeps the batch profiles with which the editors send from the
// command line.

#include "scheduling/profilist/mainform.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Profilist"));
    profilist::TMainForm form;
    form.show();
    return QApplication::exec();
}

// Splicer: joins up to ten shots into one and sends it to the panel.

#include "scheduling/splicer/mainform.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Splicer"));
    splicer::TMainForm form;
    form.show();
    return QApplication::exec();
}

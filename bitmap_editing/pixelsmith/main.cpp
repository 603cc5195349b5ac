// Pixelsmith, the picture editor of the suite.

#include "bitmap_editing/pixelsmith/mainform.h"

#include "common/programarguments.h"

#include <QApplication>
#include <QMessageBox>

int main(int argc, char** argv)
{
    lumiscroll::ProgramArguments arguments(argc, argv);
    QApplication app(arguments.toolkitArgc(), arguments.toolkitArgv());
    QApplication::setApplicationName(QStringLiteral("Pixelsmith"));
    if (arguments.reportRefusal()) {
        QMessageBox::critical(nullptr, QStringLiteral("Pixelsmith"), arguments.refusal());
        return 1;
    }
    bitmapedit::pixelsmith::TMainForm form(arguments.arguments().mid(1));
    form.show();
    return QApplication::exec();
}

// Glyphor, the font editor of the suite.

#include "bitmap_editing/glyphor/mainform.h"

#include "common/programarguments.h"

#include <QApplication>
#include <QMessageBox>

int main(int argc, char** argv)
{
    lumiscroll::ProgramArguments arguments(argc, argv);
    QApplication app(arguments.toolkitArgc(), arguments.toolkitArgv());
    QApplication::setApplicationName(QStringLiteral("Glyphor"));
    if (arguments.reportRefusal()) {
        QMessageBox::critical(nullptr, QStringLiteral("Glyphor"), arguments.refusal());
        return 1;
    }
    bitmapedit::glyphor::TMainForm form(arguments.arguments().mid(1));
    if (!form.started())
        return 1;
    form.show();
    return QApplication::exec();
}

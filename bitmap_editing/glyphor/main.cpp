// Glyphor, the font editor of the suite.

#include "bitmap_editing/glyphor/mainform.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Glyphor"));
    bitmapedit::glyphor::TMainForm form(QApplication::arguments().mid(1));
    if (!form.started())
        return 1;
    form.show();
    return QApplication::exec();
}

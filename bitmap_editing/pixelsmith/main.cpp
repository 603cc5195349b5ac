// Pixelsmith, the picture editor of the suite.

#include "bitmap_editing/pixelsmith/mainform.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Pixelsmith"));
    bitmapedit::pixelsmith::TMainForm form(QApplication::arguments().mid(1));
    form.show();
    return QApplication::exec();
}

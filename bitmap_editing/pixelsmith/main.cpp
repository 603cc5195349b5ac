// Pixelsmith, the picture editor of the suite. "pixelsmith document /s" (or "/s:Profile",
// with the slot "1" to "3" as third argument) sends the document without
// opening the window.

#include "bitmap_editing/pixelsmith/mainform.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Pixelsmith"));
    return bitmapedit::runEditorProgram<bitmapedit::pixelsmith::TMainForm>(bitmapedit::pixelsmithIdentity(),
                                                                     QApplication::arguments().mid(1));
}

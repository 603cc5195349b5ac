// Glyphor, the font editor of the suite. "glyphor document /s" (or "/s:Profile",
// with the slot "1" to "3" as third argument) sends the document without
// opening the window.

#include "bitmap_editing/glyphor/mainform.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Glyphor"));
    return bitmapedit::runEditorProgram<bitmapedit::glyphor::TMainForm>(bitmapedit::glyphorIdentity(),
                                                                     QApplication::arguments().mid(1));
}

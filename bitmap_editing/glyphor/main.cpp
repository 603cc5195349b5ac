// Glyphor, the font editor of the suite. "glyphor document /s" (or "/s:Profile",
// with the slot "1" to "3" as third argument) sends the document without
// opening the window.

#include "bitmap_editing/glyphor/mainform.h"

#include "common/programarguments.h"
#include "platform/fontsetup/fontsetup.h"

#include <QApplication>
#include <QMessageBox>

int main(int argc, char** argv)
{
    lumiscroll::fontsetup::FontSetUp fontSetUp;
    lumiscroll::ProgramArguments arguments(argc, argv);
    QApplication app(arguments.toolkitArgc(), arguments.toolkitArgv());
    fontSetUp.waitUntilRead();
    QApplication::setApplicationName(QStringLiteral("Glyphor"));
    if (arguments.reportRefusal()) {
        QMessageBox::critical(nullptr, QStringLiteral("Glyphor"), arguments.refusal());
        return 1;
    }
    return bitmapedit::runEditorProgram<bitmapedit::glyphor::TMainForm>(bitmapedit::glyphorIdentity(),
                                                                     arguments.arguments().mid(1));
}

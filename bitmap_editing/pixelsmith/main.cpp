// Pixelsmith, the picture editor of the suite. "pixelsmith document /s" (or "/s:Profile",
// with the slot "1" to "3" as third argument) sends the document without
// opening the window.

#include "bitmap_editing/pixelsmith/mainform.h"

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
    QApplication::setApplicationName(QStringLiteral("Pixelsmith"));
    if (arguments.reportRefusal()) {
        QMessageBox::critical(nullptr, QStringLiteral("Pixelsmith"), arguments.refusal());
        return 1;
    }
    return bitmapedit::runEditorProgram<bitmapedit::pixelsmith::TMainForm>(bitmapedit::pixelsmithIdentity(),
                                                                     arguments.arguments().mid(1));
}

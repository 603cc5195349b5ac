// The help call of every window: a topic's page in the desktop's browser.

#include "sendwise/sendwise.h"

#include "common/language.h"
#include "shared_dialogs/core/helppages.h"

#include <QDesktopServices>
#include <QDir>
#include <QMessageBox>
#include <QUrl>

namespace sendwise {
namespace {

// Blocks until the user presses OK, so showHelpTopic() returns false only after the message has
// been read.
void tellNoHelp(const QString& text, int32_t language, QWidget* parent)
{
    using lumiscroll::pick;
    const lumiscroll::Language lang = lumiscroll::languageFromIndex(language);
    QMessageBox box(QMessageBox::Information, pick(lang, QStringLiteral("Help"), QStringLiteral("Pomocník")), text,
                    QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("NoHelpBox"));
    // The text contains a path; plain text keeps Qt from taking characters such as < and & in it
    // for markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

} // namespace

// True means that the desktop accepted the request, not that the page is already visible. Both
// failures are told to the user here, so a caller need not report them again.
bool showHelpTopic(int32_t topic, int32_t language, QWidget* parent)
{
    using lumiscroll::pick;
    const lumiscroll::Language lang = lumiscroll::languageFromIndex(language);
    const QString page = core::helpPageFor(topic);
    if (page.isEmpty()) {
        const QString folder = QDir::toNativeSeparators(core::helpFolder());
        tellNoHelp(pick(lang, QStringLiteral("No help is installed.\nThe help pages belong in the folder %1."),
                        QStringLiteral("Pomocník nie je nainštalovaný.\nStránky pomocníka patria do priečinka %1."))
                       .arg(folder),
                   language, parent);
        return false;
    }
    // fromLocalFile() escapes characters such as # that a URL parsed from the bare path would take
    // as the start of a fragment.
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(page))) {
        tellNoHelp(pick(lang, QStringLiteral("The help page %1 could not be opened."),
                        QStringLiteral("Stránku pomocníka %1 sa nepodarilo otvoriť."))
                       .arg(QDir::toNativeSeparators(page)),
                   language, parent);
        return false;
    }
    return true;
}

} // namespace sendwise

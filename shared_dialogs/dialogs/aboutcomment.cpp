// LxAboutShow and LxCommentShow: the about box and the comment box.

#include "sendwise/sendwise.h"

#include "shared_dialogs/dialogs/aboutform.h"
#include "shared_dialogs/dialogs/commentform.h"
#include "shared_dialogs/dialogs/guidisplay.h"

namespace sendwise {

int32_t LxAboutShow(const QString& Caption, const QString& Company, const QString& Product, const QString& Note,
                    const QString& Version, const QString& Notice, int32_t IconIndex, int32_t Reserved)
{
    (void)Reserved;
    // The form is built inside the callable, so the widget is created, run and destroyed on
    // whichever thread runs it; Qt widgets must stay on the GUI thread.
    showOnGuiThread(
        [&] {
            AboutForm form(Caption, Company, Product, Note, Version, Notice, IconIndex);
            form.exec();
        },
        QStringList{Product, Version, Notice}.join(QLatin1Char('\n')));
    return 0;
}

int32_t LxCommentShow(const QString& Caption, bool ReadOnly, QString& Author, QString& Comment, int32_t Language,
                      int32_t Reserved)
{
    (void)Reserved;
    // The callable captures by reference, so it writes straight into the caller's strings. The
    // text in the last argument is composed before the call and holds the comment as it was before
    // editing.
    showOnGuiThread(
        [&] {
            CommentForm form(Caption, ReadOnly, Author, Comment, Language);
            if (form.exec() == QDialog::Accepted) {
                // Cancel, Close and the window's close button skip this, leaving both strings
                // untouched.
                Author = form.author();
                Comment = form.commentLine();
            }
        },
        QStringLiteral("comment of %1: %2").arg(Caption, Comment));
    return 0;
}

} // namespace sendwise

/*
 * Shows a document's author and comment in two fields and gives them back as edited. The comment
 * is converted from its one-line form on the way in and back again in commentLine(), so callers
 * deal with the one-line form alone. The read-only flag locks the fields and decides which buttons
 * appear. The form writes nothing to its caller, who reads the two getters after exec() and before
 * the form is destroyed.
 */
#include "shared_dialogs/dialogs/commentform.h"

#include "shared_dialogs/core/commentline.h"
#include "shared_dialogs/dialogs/guidisplay.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace sendwise {
namespace {

// Works on a copy of the field's own font, so attributes other than family and size stay as the
// style set them.
QFont fieldFont(QFont font)
{
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Sans Serif")});
    font.setPointSize(11);
    return font;
}

// A read-only field takes the window's colour, so that it does not look
// editable.
void showReadOnly(QWidget* field)
{
    QPalette p = field->palette();
    // Base is the role text fields use for their background, Window the one the dialog uses.
    p.setColor(QPalette::Base, p.color(QPalette::Window));
    field->setPalette(p);
}

QPushButton* boxButton(const QString& text, const char* objectName, QWidget* parent)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QLatin1String(objectName));
    b->setMinimumWidth(88);
    return b;
}

} // namespace

CommentForm::CommentForm(const QString& caption, bool readOnly, const QString& author, const QString& comment,
                         std::int32_t language, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("TLxCommentForm"));
    setWindowTitle(caption);
    setModal(true);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    const core::CommentBoxTexts texts = core::commentBoxTexts(language);

    auto* authorLabel = new QLabel(texts.author, this);
    authorLabel->setObjectName(QStringLiteral("CommentAuthorStaticText"));
    authorLabel->setTextFormat(Qt::PlainText);
    m_author = new QLineEdit(author, this);
    m_author->setObjectName(QStringLiteral("CommentAuthorEdit"));
    m_author->setFont(fieldFont(m_author->font()));
    m_author->setReadOnly(readOnly);

    auto* commentLabel = new QLabel(texts.comment, this);
    commentLabel->setObjectName(QStringLiteral("CommentCommentStaticText"));
    commentLabel->setTextFormat(Qt::PlainText);
    // The conversion must mirror the one in commentLine(); otherwise opening the box and pressing
    // OK would alter a comment nobody edited.
    m_comment = new QPlainTextEdit(core::commentLineToText(comment), this);
    m_comment->setObjectName(QStringLiteral("CommentCommentMemo"));
    m_comment->setFont(fieldFont(m_comment->font()));
    m_comment->setReadOnly(readOnly);
    m_comment->setMinimumSize(380, 150);
    if (readOnly) {
        showReadOnly(m_author);
        showReadOnly(m_comment);
    }

    QPushButton* ok = boxButton(texts.ok, "OKBitBtn", this);
    QPushButton* cancel = boxButton(texts.cancel, "CancelBitBtn", this);
    QPushButton* close = boxButton(texts.close, "CloseBitBtn", this);
    // All three buttons are created and the unsuitable ones hidden. A hidden widget takes no room
    // in the layout, so a read-only box shows Close alone at the right edge.
    ok->setVisible(!readOnly);
    cancel->setVisible(!readOnly);
    close->setVisible(readOnly);
    (readOnly ? close : ok)->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // Close rejects, so a read-only box does not end as accepted and its caller has no reason to
    // copy the fields back.
    connect(close, &QPushButton::clicked, this, &QDialog::reject);

    auto* fields = new QGridLayout;
    fields->addWidget(authorLabel, 0, 0);
    fields->addWidget(m_author, 1, 0);
    fields->addWidget(commentLabel, 2, 0);
    fields->addWidget(m_comment, 3, 0);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(buttons);
    // Ties the window to the layout's size hint: it fits the texts of the chosen language and the
    // user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

QString CommentForm::author() const
{
    return m_author->text();
}

// Reads the field's current content at each call, whether or not the box was accepted; the caller
// has to look at the dialog's result first.
QString CommentForm::commentLine() const
{
    return core::textToCommentLine(m_comment->toPlainText());
}

void CommentForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Centred at show time, when the layout has given the window its final size; the constructor
    // would be too early.
    centreOnScreen(this);
}

} // namespace sendwise

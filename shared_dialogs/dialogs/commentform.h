#pragma once
// The comment box (TLxCommentForm): a document's author and comment, shown
// with real line breaks. Read-only it offers "&Close"; otherwise OK and
// Cancel.

#include <QDialog>

#include <cstdint>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace sendwise {

class CommentForm : public QDialog {
    Q_OBJECT
public:
    // comment in the comment line form (line breaks as three backslashes).
    CommentForm(const QString& caption, bool readOnly, const QString& author, const QString& comment,
                std::int32_t language, QWidget* parent = nullptr);

    // What the box holds, the comment back in the comment line form.
    QString author() const;
    QString commentLine() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLineEdit* m_author = nullptr;
    QPlainTextEdit* m_comment = nullptr;
};

} // namespace sendwise

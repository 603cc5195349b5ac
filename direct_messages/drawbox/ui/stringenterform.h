#pragma once
// The string entry window of Drawbox's background list: one edit of at most
// eleven characters that refuses the double-quote key, with OK and Cancel.
// It is made once and reused, so that its edit keeps the last text.

#include <QDialog>

class QLineEdit;

namespace directmessages::drawbox {

class TStringEnterForm : public QDialog {
    Q_OBJECT
public:
    explicit TStringEnterForm(QWidget* parent = nullptr);

    QString text() const;
    void setText(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* m_edit;
};

} // namespace directmessages::drawbox

#pragma once
// The simulator's information box: an information icon, the text in a
// read-only field that scrolls and an OK button, never larger than the
// screen it shows on. The graphics information lists every extension the
// graphics library reports, which would make a plain message box taller
// than any screen.

#include <QDialog>

class QPlainTextEdit;

namespace mirage {

class InformationBox : public QDialog {
    Q_OBJECT
public:
    InformationBox(const QString& title, const QString& text, QWidget* parent = nullptr);

    QPlainTextEdit* textField() const { return m_text; }

private:
    QPlainTextEdit* m_text = nullptr;
};

} // namespace mirage

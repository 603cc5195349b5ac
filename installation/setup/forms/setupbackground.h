#pragma once
// Setup's background window, `TMainForm` titled product name + " Setup":
// borderless over the whole screen, a picture drawn across it. Closing it
// is how Setup ends, so every close (the wizard's ExitSetup, the end of the
// run, Alt+F4) is handed to whoever owns the run; it closes for good only
// through closeForGood().

#include <QString>
#include <QWidget>

namespace lumiscroll::installation {

class SetupBackground final : public QWidget {
    Q_OBJECT
public:
    explicit SetupBackground(const QString& productName, QWidget* parent = nullptr);

    void closeForGood();

Q_SIGNALS:
    void closeAsked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QString m_productName;
    bool m_closing = false;
};

} // namespace lumiscroll::installation

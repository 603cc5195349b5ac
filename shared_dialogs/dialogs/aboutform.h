#pragma once
// The about box (TAboutForm): the program's icon, the caller's five texts
// painted on FrontPaintBox, and OK. Shift with the right mouse button shows
// the hidden credit panel for a moment.

#include "shared_dialogs/core/aboutbox.h"

#include <QDialog>
#include <QPixmap>

#include <array>
#include <cstdint>

class QFrame;
class QLabel;
class QPushButton;
class QTimer;

namespace sendwise {

class AboutPaintBox;

class AboutForm : public QDialog {
    Q_OBJECT
public:
    AboutForm(const QString& caption, const QString& company, const QString& product, const QString& note,
              const QString& version, const QString& notice, std::int32_t iconIndex, QWidget* parent = nullptr);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void showCredit();

    // The nine program icons, loaded when the box is created.
    std::array<QPixmap, core::kAboutIconCount> m_icons;
    QLabel* m_logo = nullptr;
    AboutPaintBox* m_paintBox = nullptr;
    QFrame* m_hiddenPanel = nullptr;
    QPushButton* m_ok = nullptr;
    QTimer* m_creditTimer = nullptr; // hides the credit when it has shown long enough
};

// Loads icon OBJ0 to OBJ8 from the library's resources; null for any other
// index.
QPixmap aboutIcon(std::int32_t iconIndex);

} // namespace sendwise

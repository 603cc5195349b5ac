#pragma once
// What the two bitmap editors' windows share: the LED dot view, the
// captions of both languages, the unsaved-changes question and the caption
// of the main form.

#include "common/language.h"

#include <QImage>
#include <QString>
#include <QWidget>

#include <span>

class QMainWindow;
class QMenu;

namespace bitmapedit {

// The black LED panel: shows an image the form draws and reports mouse
// presses and moves in its own coordinates.
class LedImage : public QWidget {
    Q_OBJECT
public:
    explicit LedImage(QWidget* parent = nullptr);
    void setImage(const QImage& image);
    const QImage& image() const { return m_image; }

Q_SIGNALS:
    void pressed(QPoint point, Qt::KeyboardModifiers modifiers);
    void moved(QPoint point);
    void entered();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;

private:
    QImage m_image;
};

// One text of the window in both languages, bound to a child by name:
// actions and menus get the text, and actions their hint.
struct Caption {
    const char* objectName;
    const char* english;
    const char* slovak;
    const char* hintEnglish = nullptr;
    const char* hintSlovak = nullptr;
};
void applyCaptions(QWidget* form, std::span<const Caption> captions, lumiscroll::Language language);

// The language menu is labelled in the other language.
void applyLanguageMenuCaptions(QWidget* form, lumiscroll::Language language);

// "File "<name>" is not saved. Save it?" with Yes and No; true for Yes.
bool askSaveChanges(QWidget* parent, const QString& documentName, lumiscroll::Language language, bool closing);

// "<program> - <file name> [<path>]".
QString formCaption(const QString& program, const QString& path);

// Draws the black panel with its one-pixel white frame.
QImage blankPanelImage(int width, int height);

} // namespace bitmapedit

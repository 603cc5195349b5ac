#pragma once
// Pixelsmith's main form: the open picture as a grid of LED dots as large
// as the panel, painted in the colours of the panel's colour model. A thin
// window over the picture document of the core, on the editors' shell.

#include "bitmap_editing/core/picturedocument.h"
#include "bitmap_editing/shell/editorform.h"

namespace bitmapedit::pixelsmith {

class TMainForm : public DocumentForm<PictureDocument> {
    Q_OBJECT
public:
    // arguments: the command line after the program name; a first argument
    // names the picture to open.
    explicit TMainForm(const QStringList& arguments = {}, QWidget* parent = nullptr);
    ~TMainForm() override;

    int pitch() const { return m_pitch; }
    std::uint32_t currentColor() const { return colourOf(m_choice, m_doc.colorVersionFlg); }

    void chooseColour(ColourChoice choice);

protected:
    void showDocument() override;
    void changePanelCode(lumiscroll::PanelCode code) override;
    void languageChanged() override { adjustColourControls(); }
    // The block is the whole picture.
    QByteArray copiedBlock() override;
    void clearBlock() override;
    bool pasteBlock(const QByteArray& block) override;
    void shiftDots(Shift direction) override;
    void onLedPressed(QPoint point, Qt::KeyboardModifiers modifiers) override;
    void onLedMoved(QPoint point) override;
    void redraw() override;

private:
    void buildWindow();
    void adjustColourControls();
    void onEraseAll();
    void onChangeBlock();

    bool m_changeBlokFlg = false;
    ColourChoice m_choice = ColourChoice::Colour1;
    int m_pitch = 7;

    LedImage* m_ledImage = nullptr;
    QAction* m_changeBlockItem = nullptr;
    QAction* m_colourItems[4] = {}; // Delete, Colour 1, 2, 3
};

} // namespace bitmapedit::pixelsmith

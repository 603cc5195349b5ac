#pragma once
// Glyphor's main form: one glyph of the open font as a grid of LED dots,
// the reference glyph beside it and the 192 glyph buttons. A thin window
// over the font document of the core, on the editors' shell.

#include "bitmap_editing/core/fontdocument.h"
#include "bitmap_editing/shell/editorform.h"

class QButtonGroup;
class QLabel;

namespace bitmapedit::glyphor {

class TMainForm : public DocumentForm<FontDocument> {
    Q_OBJECT
public:
    // arguments: the command line after the program name; a first argument
    // names the font to open.
    explicit TMainForm(const QStringList& arguments = {}, QWidget* parent = nullptr);
    ~TMainForm() override;

    int dotPitchX() const { return m_xdiference; }
    int dotPitchY() const { return m_ydiference; }

    void chooseGlyph(int code);

protected:
    void showDocument() override;
    // The grid's glyph into the document.
    void storeView() override;
    void changePanelCode(lumiscroll::PanelCode code) override;
    // Arrow keys in the glyph buttons move the choice.
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The block is the chosen glyph.
    QByteArray copiedBlock() override;
    void clearBlock() override;
    bool pasteBlock(const QByteArray& block) override;
    void shiftDots(Shift direction) override;
    void onLedPressed(QPoint point, Qt::KeyboardModifiers modifiers) override;
    void onLedMoved(QPoint point) override;
    void redraw() override;

private:
    void buildWindow();
    bool loadReference();
    void resizeImage();
    void drawReference();
    void loadGlyphIntoGrid();

    FontGrid m_grid{};
    ReferFontMap m_refer{};
    int m_xdiference = 20;
    int m_ydiference = 20;

    LedImage* m_ledImage = nullptr;
    QLabel* m_referenceImage = nullptr;
    QLabel* m_decPanel = nullptr;
    QLabel* m_hexPanel = nullptr;
    QButtonGroup* m_charButtons = nullptr;
};

} // namespace bitmapedit::glyphor

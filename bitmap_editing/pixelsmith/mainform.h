#pragma once
// Pixelsmith's main form: the open picture as a grid of LED dots as large
// as the panel, painted in the colours of the panel's colour model. A thin
// window over the picture document of the core, on the editors' shell.

#include "bitmap_editing/core/picturedocument.h"
#include "bitmap_editing/shell/editorform.h"

namespace bitmapedit::pixelsmith {

class TMainForm : public EditorForm {
    Q_OBJECT
public:
    // arguments: the command line after the program name; a first argument
    // names the picture to open.
    explicit TMainForm(const QStringList& arguments = {}, QWidget* parent = nullptr);
    ~TMainForm() override;

    const PictureDocument& document() const { return m_doc; }
    int pitch() const { return m_pitch; }
    std::uint32_t currentColor() const { return colourOf(m_choice, m_doc.colorVersionFlg); }

    void chooseColour(ColourChoice choice);

protected:
    void resetDocument() override;
    OpenOutcome readDocument(const QString& path) override;
    bool writeDocument(const QString& path) override;
    QString& authorName() override { return m_doc.authorName; }
    QString& projectMemo() override { return m_doc.projectMemo; }
    QString& documentPanelName() override { return m_doc.panelName; }
    lumiscroll::PanelCode panelCode() const override { return m_doc.panelCode; }
    void changePanelCode(lumiscroll::PanelCode code) override;
    void languageChanged() override { adjustColourControls(); }
    void onCut() override;
    void onCopy() override;
    void onPaste() override;
    void shift(Shift direction) override;
    void onLedPressed(QPoint point, Qt::KeyboardModifiers modifiers) override;
    void onLedMoved(QPoint point) override;

private:
    void buildWindow();
    void showDocument();
    void redraw();
    void changed();
    void adjustColourControls();
    void onEraseAll();
    void onChangeBlock();

    PictureDocument m_doc;
    bool m_changeBlokFlg = false;
    ColourChoice m_choice = ColourChoice::Colour1;
    int m_pitch = 7;

    LedImage* m_ledImage = nullptr;
    QAction* m_changeBlockItem = nullptr;
    QAction* m_colourItems[4] = {}; // Delete, Colour 1, 2, 3
};

} // namespace bitmapedit::pixelsmith

#pragma once
// Pixelsmith's main form: the open picture as a grid of LED dots as large
// as the panel, painted in the colours of the panel's colour model. A thin
// window over the picture document of the core.

#include "bitmap_editing/core/editorsettings.h"
#include "bitmap_editing/core/picturedocument.h"
#include "common/language.h"

#include <QMainWindow>
#include <QStringList>

class QAction;
class QLabel;

namespace bitmapedit {

class LedImage;

namespace pixelsmith {

class TMainForm : public QMainWindow {
    Q_OBJECT
public:
    // arguments: the command line after the program name; a first argument
    // names the picture to open.
    explicit TMainForm(const QStringList& arguments = {}, QWidget* parent = nullptr);
    ~TMainForm() override;

    const PictureDocument& document() const { return m_doc; }
    const QString& fileName() const { return m_fileName; }
    bool saveRequested() const { return m_saveRqstFlag; }
    int pitch() const { return m_pitch; }
    std::uint32_t currentColor() const { return colourOf(m_choice, m_doc.colorVersionFlg); }

    void newPicture();
    bool openPicture(const QString& path);
    void savePictureAs(const QString& path);
    void chooseColour(ColourChoice choice);
    void setLanguage(lumiscroll::Language language);

protected:
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;

private:
    void buildWindow();
    void start(const QStringList& arguments);
    void askAndSave(bool closing);
    void updateCaption();
    void resizeImage();
    void redraw();
    void edited();
    void adjustColourControls();
    void showModel();
    void onPressed(QPoint point, Qt::KeyboardModifiers modifiers);
    void onMoved(QPoint point);
    void updatePasteEnabled();
    void shift(PictureShift direction);
    void sendAs(int slot);

    void onNew();
    void onOpen();
    void onSave();
    void onSaveAs();
    void onComment();
    void onExit();
    void onCut();
    void onCopy();
    void onPaste();
    void onEraseAll();
    void onUp();
    void onDown();
    void onLeft();
    void onRight();
    void onDelete();
    void onColour1();
    void onColour2();
    void onColour3();
    void onChangeBlock();
    void onSend1();
    void onSend2();
    void onSend3();
    void onEnglish();
    void onSlovak();
    void onHelp();
    void onSuiteHelp();
    void onAbout();

    PictureDocument m_doc;
    QString m_fileName;
    QString m_lastFolder;
    QString m_programFolder;
    QString m_sendCopyFile;
    QString m_panelModel;
    int m_tempFileCounter = 0;
    bool m_newFileFlag = true;
    bool m_saveRqstFlag = false;
    bool m_changeBlokFlg = false;
    ColourChoice m_choice = ColourChoice::Colour1;
    lumiscroll::Language m_language = lumiscroll::Language::English;
    CommunicateOptions m_options;
    int m_pitch = 7;

    LedImage* m_ledImage = nullptr;
    QLabel* m_statusPanels[3] = {};
    QAction* m_pasteAction = nullptr;
    QAction* m_englishItem = nullptr;
    QAction* m_slovakItem = nullptr;
    QAction* m_changeBlockItem = nullptr;
    QAction* m_colourItems[4] = {}; // Delete, Colour 1, 2, 3
};

} // namespace pixelsmith
} // namespace bitmapedit

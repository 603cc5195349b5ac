#pragma once
// Glyphor's main form: one glyph of the open font as a grid of LED dots,
// the reference glyph beside it and the 192 glyph buttons. A thin window
// over the font document of the core.

#include "bitmap_editing/core/editorsettings.h"
#include "bitmap_editing/core/fontdocument.h"
#include "common/language.h"

#include <QMainWindow>
#include <QStringList>

class QAction;
class QButtonGroup;
class QLabel;

namespace bitmapedit {

class LedImage;

namespace glyphor {

class TMainForm : public QMainWindow {
    Q_OBJECT
public:
    // arguments: the command line after the program name; a first argument
    // names the font to open.
    explicit TMainForm(const QStringList& arguments = {}, QWidget* parent = nullptr);
    ~TMainForm() override;

    // Whether the start found "font.ref"; the window closes without it.
    bool started() const { return m_started; }

    const FontDocument& document() const { return m_doc; }
    const QString& fileName() const { return m_fileName; }
    bool saveRequested() const { return m_saveRqstFlag; }
    int dotPitchX() const { return m_xdiference; }
    int dotPitchY() const { return m_ydiference; }

    // The commands, also for tests.
    void newFont();
    bool openFont(const QString& path);
    void saveFontAs(const QString& path);
    void chooseGlyph(int code);
    void setLanguage(lumiscroll::Language language);

protected:
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;

private:
    void buildWindow();
    void start(const QStringList& arguments);
    bool askAndSave(bool closing);
    void updateCaption();
    void resizeImage();
    void redraw();
    void drawReference();
    void loadGlyphIntoGrid();
    void storeGrid();
    void edited();
    void onPressed(QPoint point, Qt::KeyboardModifiers modifiers);
    void onMoved(QPoint point);
    void updatePasteEnabled();
    void showModel();
    void reportOpenFailure(const OpenOutcome& outcome, const QString& path);

    void onNew();
    void onOpen();
    void onSave();
    void onSaveAs();
    void onComment();
    void onExit();
    void onCut();
    void onCopy();
    void onPaste();
    void onUp();
    void onDown();
    void onLeft();
    void onRight();
    void onFirst();
    void onNext();
    void onPrevious();
    void onSend1();
    void onSend2();
    void onSend3();
    void onEnglish();
    void onSlovak();
    void onHelp();
    void onSuiteHelp();
    void onAbout();
    void sendAs(int slot);
    void shift(Shift direction);

    FontDocument m_doc;
    FontGrid m_grid{};
    ReferFontMap m_refer{};
    QString m_fileName;
    QString m_lastFolder;
    QString m_programFolder;
    QString m_sendCopyFile;
    QString m_panelModel;
    int m_tempFileCounter = 0;
    bool m_newFileFlag = true;
    bool m_saveRqstFlag = false;
    bool m_started = false;
    lumiscroll::Language m_language = lumiscroll::Language::English;
    CommunicateOptions m_options;
    QStringList m_defaultAddresses;
    QStringList m_sendAddresses;
    int m_xdiference = 20;
    int m_ydiference = 20;

    LedImage* m_ledImage = nullptr;
    QLabel* m_referenceImage = nullptr;
    QLabel* m_decPanel = nullptr;
    QLabel* m_hexPanel = nullptr;
    QButtonGroup* m_charButtons = nullptr;
    QLabel* m_statusPanels[3] = {};
    QAction* m_pasteAction = nullptr;
    QAction* m_englishItem = nullptr;
    QAction* m_slovakItem = nullptr;
};

} // namespace glyphor
} // namespace bitmapedit

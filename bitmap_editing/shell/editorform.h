#pragma once
// The shell both bitmap editors' main forms are built on: the document's
// name and state, the file commands, the comment, the clipboard and shift
// commands, the send commands, the language, help and about, the tool bar,
// the start from the settings and the close. A form adds its document
// through the hooks (DocumentForm holds it) and its own menus between the
// shell's.

#include "bitmap_editing/core/dotgrid.h"
#include "bitmap_editing/core/editorsettings.h"
#include "bitmap_editing/core/openfailure.h"
#include "bitmap_editing/shell/editorshell.h"

#include <QApplication>
#include <QByteArray>
#include <QMainWindow>
#include <QStringList>

#include <initializer_list>
#include <optional>
#include <span>
#include <utility>

class QLabel;

namespace bitmapedit {

struct EditorProfile {
    QString program;          // "Glyphor"
    const EditorIdentity* identity;
    QString fileFilter;       // for the open and save dialogs
    QString defaultSuffix;    // "fbm"
    int helpTopic;
    std::span<const Caption> captions;
    QString aboutLine;        // the about box's last line
    int aboutIcon;            // the suite's program picture in the about box
    QString clipboardFormat;  // the MIME type of the copied block
};

class EditorForm : public QMainWindow {
    Q_OBJECT
public:
    // Whether the start got through (Glyphor's ends without "font.ref").
    bool started() const { return m_started; }
    const QString& fileName() const { return m_fileName; }
    bool saveRequested() const { return m_saveRqstFlag; }
    void setLanguage(lumiscroll::Language language);

    // The file commands without their dialogs, also for tests.
    void newDocument();
    bool openDocument(const QString& path);
    // False when the save failed (the failure was shown).
    bool saveDocumentAs(const QString& path);

protected:
    EditorForm(EditorProfile profile, QWidget* parent);

    // The document part of New, of an open (the view follows what was read)
    // and of a save; the head values the comment box edits.
    virtual void resetDocument() = 0;
    virtual OpenOutcome readDocument(const QString& path) = 0;
    virtual bool writeDocument(const QString& path) = 0;
    virtual QString& authorName() = 0;
    virtual QString& projectMemo() = 0;
    // The panel name line 2 of the document holds.
    virtual QString& documentPanelName() = 0;
    virtual lumiscroll::PanelCode panelCode() const = 0;
    virtual void languageChanged() { }
    // The model dialog chose another panel code: the document and the view
    // follow it (the shell marks the document modified).
    virtual void changePanelCode(lumiscroll::PanelCode code) = 0;
    // The block the Edit menu works on: what Copy puts on the clipboard,
    // emptied by Cut, replaced by Paste (false: the clipboard's block does
    // not fit, nothing changed).
    virtual QByteArray copiedBlock() = 0;
    virtual void clearBlock() = 0;
    virtual bool pasteBlock(const QByteArray& block) = 0;
    // The Pixels menu's move of the dots by one.
    virtual void shiftDots(Shift direction) = 0;
    // The mouse on the LED view.
    virtual void onLedPressed(QPoint point, Qt::KeyboardModifiers modifiers) = 0;
    virtual void onLedMoved(QPoint point) = 0;
    // Draws the LED view again.
    virtual void redraw() = 0;

    // Menus in bar order: the form adds its own between them.
    void addFileMenu();
    // The Edit menu with Cut, Copy and Paste; Paste follows the clipboard.
    QMenu* addEditMenu();
    // The Pixels menu with Up, Down, Left and Right.
    void addPixelsMenu();
    void addCommunicationMenu(const char* (&itemNames)[3]);
    void addSettingAndHelpMenus();
    // The tool bar: the file, edit and shift items, the form's group, Help.
    void addToolRow(std::initializer_list<QAction*> formGroup);
    // A menu of the bar, and an item of menu that runs act.
    QMenu* addMenu(const char* name) { return addNamedMenu(this, name); }
    template <class Act>
    QAction* addItem(QMenu* menu, const char* name, Act act)
    {
        return addCommand(menu, name, this, act);
    }

    // The start: settings and language, then open or New (the counter and
    // send copy follow the first paint). prepare runs after the language is
    // set; false ends the start.
    template <class Prepare>
    bool start(const QStringList& arguments, Prepare prepare)
    {
        startSettings();
        if (!prepare())
            return false;
        finishStart(arguments);
        return true;
    }

    void edited() { m_saveRqstFlag = true; }
    // An edit of the dots: drawn, the document modified.
    void changed()
    {
        redraw();
        edited();
    }
    // The LED view in its black panel, its mouse going to the form's
    // handlers; entering it updates Paste.
    QWidget* createLedView(QWidget* parent, LedImage*& image);
    // The model panel shows the model of code ("TMS 1120 C" for a code the
    // model table does not know).
    void showModel(lumiscroll::PanelCode code);
    // The suite's error display with code and its first text, in the
    // options' report mode and the window's language.
    void showError(int code, const QString& text);
    // " q : r" in the first status panel.
    void showPosition(int q, int r);
    void createStatusBar() { addStatusPanels(this, m_statusPanels); }

    // Paste is enabled exactly while the clipboard holds a block of the
    // profile's format, checked on activate and mouse enter.
    void updatePasteEnabled();
    bool event(QEvent* event) override;
    lumiscroll::Language language() const { return m_language; }
    const CommunicateOptions& options() const { return m_communication.options; }

public:
    // The options and where the next send goes.
    const CommunicationState& communication() const { return m_communication; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void startSettings();
    void finishStart(const QStringList& arguments);
    // Advances the scratch-file counter and names the send copy, once.
    void claimSendCopyFile();
    void loadCommunication();
    void updateCaption();
    // False when the user asked for a save and it failed: the command that
    // asked stops, so the changes are not lost.
    bool askAndSave(bool closing);
    void sendAs(int slot);
    void onCommunication();
    void onModel();
    void onPanelRegistry();
    void onNew();
    void onOpen();
    bool onSave();
    bool onSaveAs();
    void onCut();
    void onCopy();
    void onPaste();
    void putOnClipboard(const QByteArray& block);
    std::optional<QByteArray> clipboardBlock() const;

    EditorProfile m_profile;
    QString m_fileName;
    QString m_lastFolder;
    QString m_programFolder;
    QString m_sendCopyFile;
    bool m_counterClaimQueued = false;
    int m_tempFileCounter = 0;
    bool m_settingsKeyFound = false;
    bool m_started = false;
    bool m_newFileFlag = true;
    bool m_saveRqstFlag = false;
    lumiscroll::Language m_language = lumiscroll::Language::English;
    CommunicationState m_communication;
    QLabel* m_statusPanels[3] = {};
    LanguageItems m_languageItems;
    QAction* m_pasteAction = nullptr;
};

// How a form's document is made new, read and written.
template <class Document>
struct DocumentFiles {
    Document (*create)(lumiscroll::PanelCode panelCode);
    OpenOutcome (*open)(const QString& path, Document& document, lumiscroll::Language language);
    bool (*write)(const QString& path, const Document& document);
};

// A form over its document: the head values the shell edits, and New, the
// open and the save through the document's own functions.
template <class Document>
class DocumentForm : public EditorForm {
public:
    const Document& document() const { return m_doc; }

protected:
    DocumentForm(EditorProfile profile, DocumentFiles<Document> files, QWidget* parent)
        : EditorForm(std::move(profile), parent), m_files(files)
    {
    }

    // The view shows the document anew: after New, an open, a model change.
    virtual void showDocument() = 0;
    // Before a write: what the view holds goes into the document.
    virtual void storeView() { }

    void resetDocument() override
    {
        m_doc = m_files.create(m_doc.panelCode);
        showDocument();
    }
    OpenOutcome readDocument(const QString& path) override
    {
        const OpenOutcome outcome = m_files.open(path, m_doc, language());
        showDocument();
        return outcome;
    }
    bool writeDocument(const QString& path) override
    {
        storeView();
        return m_files.write(path, m_doc);
    }
    QString& authorName() override { return m_doc.authorName; }
    QString& projectMemo() override { return m_doc.projectMemo; }
    QString& documentPanelName() override { return m_doc.panelName; }
    lumiscroll::PanelCode panelCode() const override { return m_doc.panelCode; }

    Document m_doc;

private:
    DocumentFiles<Document> m_files;
};

// A program's block: the batch run when the command line asks for it,
// else the main form and the message loop; both end with "SendFile.sen"
// gone. Answers the exit code.
template <class Form>
int runEditorProgram(const EditorIdentity& id, const QStringList& arguments)
{
    if (const std::optional<int> batch = runBatchStart(id, arguments))
        return *batch;
    int code = 1;
    {
        Form form(arguments);
        if (form.started()) {
            form.show();
            code = QApplication::exec();
        }
    }
    removeBatchSendFile();
    return code;
}

} // namespace bitmapedit

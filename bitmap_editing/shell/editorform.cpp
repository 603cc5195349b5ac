/*
 * Holds the window logic shared by the bitmap editors: menus, file commands, settings, language,
 * clipboard and sending. The document itself is reached through calls such as readDocument,
 * writeDocument and changePanelCode. Menus must be built before startSettings, which sets captions
 * and check marks, and finishStart follows because it uses the file name and the key flag read
 * there. m_saveRqstFlag decides whether closing or replacing a document asks first, and
 * m_newFileFlag turns Save into Save As.
 */
#include "bitmap_editing/shell/editorform.h"

#include "common/panelcode.h"
#include "common/suitefolder.h"
#include "sendwise/sendwise.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QMimeData>
#include <QFileDialog>
#include <QFileInfo>
#include <QTimer>
#include <QLabel>

namespace bitmapedit {
namespace {

using lumiscroll::registry::Root;

// The captions of the shell's own menus and items.
const Caption kShellCaptions[] = {
    {"FileMenu", "&File", "&Súbor"},
    {"CommentItem", "&Comment...", "&Komentár...", "Comment of file", "Komentár k súboru"},
    {"EditMenu", "&Edit", "Ú&pravy"},
    {"PixelsMenu", "&Pixels", "&Body"},
    {"CommunicationMenu", "&Communication", "&Komunikácia"},
    {"SettingMenu", "&Setting", "&Nastavenia"},
    {"CommunicationItem", "&Communication...", "&Komunikácia...", "Communication options", "Komunikačné nastavenia"},
    {"ModelItem", "&Model...", "&Model...", "Panel model", "Model panelu"},
    {"PanelRegistryItem", "&Panel registry...", "&Register panelov...", "Panel registry", "Register panelov"},
    {"HelpMenu", "&Help", "&Pomoc"},
    {"SuiteHelpItem", "&Lumiscroll help", "Pomoc &Lumiscroll"},
    {"AboutItem", "&About...", "&O programe..."},
    {"StatusPanel1", "Ready", "Pripravený"},
};

// The model shown for a panel code the model table does not know.
const QString kModelFallback = QStringLiteral("TMS 1120 C");

} // namespace

EditorForm::EditorForm(EditorProfile profile, QWidget* parent) : QMainWindow(parent), m_profile(std::move(profile))
{
    setObjectName(QStringLiteral("TMainForm"));
}

void EditorForm::addFileMenu()
{
    QMenu* file = addMenu("FileMenu");
    addItem(file, "NewItem", [this] { onNew(); });
    addItem(file, "OpenItem", [this] { onOpen(); });
    addItem(file, "SaveItem", [this] { onSave(); });
    addItem(file, "SaveAsItem", [this] { onSaveAs(); });
    file->addSeparator();
    addItem(file, "CommentItem", [this] {
        // The document counts as changed only if editComment returns true; a cancelled box leaves
        // the flag alone.
        if (editComment(authorName(), projectMemo(), m_language))
            m_saveRqstFlag = true;
    });
    file->addSeparator();
    addItem(file, "ExitItem", [this] { close(); });
}

// Returns the menu so that a form can append its own items, and keeps the paste action so that its
// state can follow the clipboard.
QMenu* EditorForm::addEditMenu()
{
    QMenu* edit = addMenu("EditMenu");
    addItem(edit, "CutItem", [this] { onCut(); });
    addItem(edit, "CopyItem", [this] { onCopy(); });
    m_pasteAction = addItem(edit, "PasteItem", [this] { onPaste(); });
    return edit;
}

void EditorForm::addPixelsMenu()
{
    QMenu* pixels = addMenu("PixelsMenu");
    const auto addShift = [this, pixels](const char* name, Shift direction) {
        // The direction is captured by value because the command runs long after addShift has
        // returned. changed() is called here, so shiftDots only has to move the pixels.
        addItem(pixels, name, [this, direction] {
            shiftDots(direction);
            changed();
        });
    };
    addShift("UpItem", Shift::Up);
    addShift("DownItem", Shift::Down);
    addShift("LeftItem", Shift::Left);
    addShift("RightItem", Shift::Right);
}

// Taking a reference to an array of three makes a list of another length fail to compile. Slot 1
// uses itemNames[0].
void EditorForm::addCommunicationMenu(const char* (&itemNames)[3])
{
    QMenu* communication = addMenu("CommunicationMenu");
    for (int slot = 1; slot <= 3; ++slot)
        addItem(communication, itemNames[slot - 1], [this, slot] { sendAs(slot); });
}

void EditorForm::addSettingAndHelpMenus()
{
    m_languageItems = addSettingMenu(this);
    const auto connectItem = [this](const char* name, void (EditorForm::*handler)()) {
        // The items are found by the names addSettingMenu gave them, so that call has to come
        // first.
        connect(findChild<QAction*>(QString::fromLatin1(name)), &QAction::triggered, this, handler);
    };
    connectItem("CommunicationItem", &EditorForm::onCommunication);
    connectItem("ModelItem", &EditorForm::onModel);
    connectItem("PanelRegistryItem", &EditorForm::onPanelRegistry);
    connect(m_languageItems.english, &QAction::triggered, this, [this] { setLanguage(lumiscroll::Language::English); });
    connect(m_languageItems.slovak, &QAction::triggered, this, [this] { setLanguage(lumiscroll::Language::Slovak); });
    QMenu* help = addMenu("HelpMenu");
    addItem(help, "HelpItem",
            [this] { sendwise::showHelpTopic(m_profile.helpTopic, static_cast<int>(m_language), this); });
    addItem(help, "SuiteHelpItem", [this] { sendwise::showHelpTopic(1, static_cast<int>(m_language), this); });
    addItem(help, "AboutItem", [this] {
        sendwise::LxAboutShow(QStringLiteral("About ") + m_profile.program, QStringLiteral("Blenstad"), m_profile.program,
                              QString(), QStringLiteral("Version 3.25 [Build 3.25]"), m_profile.aboutLine,
                              m_profile.aboutIcon, 0);
    });
}

void EditorForm::addToolRow(std::initializer_list<QAction*> formGroup)
{
    // Looks up actions that already exist, so the File, Edit, Pixels and Help menus must be built
    // before this runs.
    const auto item = [this](const char* name) { return findChild<QAction*>(QString::fromLatin1(name)); };
    addToolButtons(this, {{item("NewItem"), item("OpenItem"), item("SaveItem")},
                          {item("CutItem"), item("CopyItem"), item("PasteItem")},
                          {item("UpItem"), item("DownItem"), item("LeftItem"), item("RightItem")},
                          formGroup,
                          {item("HelpItem")}});
}

QWidget* EditorForm::createLedView(QWidget* parent, LedImage*& image)
{
    QWidget* panel = createLedPanel(parent, image);
    connect(image, &LedImage::pressed, this, &EditorForm::onLedPressed);
    connect(image, &LedImage::moved, this, &EditorForm::onLedMoved);
    // Refreshes Paste when the pointer enters the image, since another program may have changed
    // the clipboard meanwhile.
    connect(image, &LedImage::entered, this, &EditorForm::updatePasteEnabled);
    return panel;
}

void EditorForm::showModel(lumiscroll::PanelCode code)
{
    m_statusPanels[2]->setText(lumiscroll::panelModelName(code).value_or(kModelFallback));
}

void EditorForm::showError(int code, const QString& text)
{
    sendwise::ErrorMessage(code, 0, text, QString(), QString(), QString(), options().ReportErrorMode,
                           options().ErrorShowTime, static_cast<int>(m_language));
}

void EditorForm::showPosition(int q, int r)
{
    m_statusPanels[0]->setText(QStringLiteral(" %1 : %2").arg(q).arg(r));
}

void EditorForm::startSettings()
{
    m_programFolder = lumiscroll::suiteFolder();
    m_fileName = m_programFolder + QStringLiteral("/Untitled");
    EditorSettings settings;
    // Untitled goes in as the starting value, and the form then takes whatever name the settings
    // hold after reading.
    settings.lastFile = m_fileName;
    readEditorSettings(lumiscroll::registry::Store::standard(), *m_profile.identity, settings);
    m_settingsKeyFound = settings.keyFound;
    m_fileName = settings.lastFile;
    m_lastFolder = startingDocumentFolder(settings.lastFolder);
    m_tempFileCounter = settings.tempFileCounter;
    // Comes after the menus are built, because it sets a check mark on a language item and writes
    // the captions.
    setLanguage(lumiscroll::languageFromIndex(settings.language));
}

void EditorForm::finishStart(const QStringList& arguments)
{
    // The window shows nothing of the counter: it is written once the
    // window has painted (see event), or at the first send or close before.
    m_started = true;
    // Without stored settings the form first gets a complete new document, before any file is
    // tried.
    if (!m_settingsKeyFound)
        newDocument();
    // The first argument takes precedence over the last file from the settings.
    if (!arguments.isEmpty())
        m_fileName = arguments.first();
    // A name without a file is not kept: newDocument sets it back to Untitled, so a missing
    // "missing.pct" does not become the target of a later Save.
    if (QFileInfo::exists(m_fileName))
        openDocument(m_fileName);
    else
        newDocument();
}

void EditorForm::claimSendCopyFile()
{
    // A filled path means the counter was already advanced. The timer after the first paint, a
    // send and the close all call this, and whichever comes first does the work once.
    if (!m_sendCopyFile.isEmpty())
        return;
    m_tempFileCounter =
        advanceTempFileCounter(lumiscroll::registry::Store::standard(), *m_profile.identity, m_tempFileCounter);
    m_sendCopyFile = sendCopyPath(m_programFolder, *m_profile.identity, m_tempFileCounter);
}

// The next save writes the state's panel name into the document.
void EditorForm::loadCommunication()
{
    m_communication = sendwise::core::loadCommunicationState(
        lumiscroll::registry::Store::standard().rootKey(Root::CurrentUser), communicateKey(*m_profile.identity),
        documentPanelName());
    documentPanelName() = m_communication.currentPanelName;
}

// Discards the current document without asking, so commands of the user go through askAndSave
// first. resetDocument comes before loadCommunication because the latter starts from the panel
// name in the document.
void EditorForm::newDocument()
{
    m_newFileFlag = true;
    m_saveRqstFlag = false;
    m_fileName = m_programFolder + QStringLiteral("/Untitled");
    resetDocument();
    loadCommunication();
    updateCaption();
}

bool EditorForm::openDocument(const QString& path)
{
    const OpenOutcome outcome = readDocument(path);
    // Runs after a failed read too, and before the address is cleared below, since loading the
    // state replaces m_communication as a whole.
    loadCommunication();
    if (outcome.failed()) {
        sendwise::ErrorMessage(outcome.shownCode, 0, outcome.withFileName ? path : QString(), outcome.text,
                               QString(), QString(), options().ReportErrorMode, options().ErrorShowTime,
                               static_cast<int>(m_language));
        // What was read may be partial: it is saved only under a name the
        // user chooses, never over the file that failed.
        m_fileName = m_programFolder + QStringLiteral("/Untitled");
        // Marks the document as new, so Save goes to the Save As dialog.
        m_newFileFlag = true;
        // A document that did not open sends to all panels until the state
        // is loaded again.
        m_communication.address = 0;
    } else {
        m_fileName = path;
        m_lastFolder = QFileInfo(path).absolutePath();
        // A read that succeeds without delivering data leaves the document new, and Save then asks
        // for a name.
        m_newFileFlag = !outcome.dataRead;
    }
    // Clears changes noted for the previous document, whether or not the new one opened.
    m_saveRqstFlag = false;
    updateCaption();
    return !outcome.failed();
}

bool EditorForm::saveDocumentAs(const QString& path)
{
    // On failure the name, the folder and both flags keep their values, so unsaved changes are
    // still asked about later.
    if (!writeDocument(path)) {
        reportSaveFailure(this, m_profile.program, path, m_language);
        return false;
    }
    m_fileName = path;
    m_lastFolder = QFileInfo(path).absolutePath();
    m_newFileFlag = false;
    m_saveRqstFlag = false;
    updateCaption();
    return true;
}

void EditorForm::updateCaption()
{
    setWindowTitle(formCaption(m_profile.program, m_fileName));
}

// True means the calling command may go on. That holds without a question when nothing changed,
// and also when askSaveChanges returns false. The result is false only if saving was tried and the
// write failed.
bool EditorForm::askAndSave(bool closing)
{
    if (m_saveRqstFlag && askSaveChanges(this, QFileInfo(m_fileName).fileName(), m_language, closing))
        return onSave();
    return true;
}

void EditorForm::onNew()
{
    if (!askAndSave(false))
        return;
    newDocument();
}

void EditorForm::onOpen()
{
    if (!askAndSave(false))
        return;
    const QString path = QFileDialog::getOpenFileName(this, QString(), m_lastFolder, m_profile.fileFilter);
    if (!path.isEmpty())
        openDocument(path);
}

bool EditorForm::onSave()
{
    // A new document has no file of its own yet; its name is only the Untitled placeholder.
    if (m_newFileFlag)
        return onSaveAs();
    return saveDocumentAs(m_fileName);
}

// A cancelled dialog is no failure: the command that asked goes on.
bool EditorForm::onSaveAs()
{
    const QString path = askSaveFileName(this, m_lastFolder, m_profile.fileFilter, m_profile.defaultSuffix);
    return path.isEmpty() || saveDocumentAs(path);
}

void EditorForm::sendAs(int slot)
{
    claimSendCopyFile();
    // The current state goes to a separate copy, so unsaved edits are sent while the user's file,
    // its name and the changed flag stay untouched. If the copy cannot be written, nothing is
    // sent.
    if (!writeDocument(m_sendCopyFile)) {
        showError(2, m_sendCopyFile);
        return;
    }
    const BitmapSendSetup setup{m_programFolder, m_profile.identity->sendFileName, panelCode(),
                                static_cast<int>(m_language)};
    sendBitmapFile(m_profile.identity->kind, m_sendCopyFile, slot, windowSendParams(m_communication, setup));
}

void EditorForm::onCommunication()
{
    const sendwise::core::PanelRegistryRef panels = sendwise::core::standardPanelRegistryRef();
    std::int32_t errorCode = 0;
    QString errorText;
    sendwise::withWaitCursor([&] {
        return sendwise::SetCommunicateOption(
            Root::CurrentUser, communicateKey(*m_profile.identity), m_programFolder + QStringLiteral("/Commun"),
            panelCode(), 0, panels.RegRoot, panels.PanelRegistryKey, panels.PanelKeyPrefix, panels.PanelValuePrefix,
            options().LogFileName, errorCode, errorText, nullptr, static_cast<int>(m_language),
            sendwise::showErrorText);
    });
    // Only a true result marks the document as changed, but the panel name is copied into it in
    // both cases, so the two stay in step.
    if (sendwise::core::followCommunicationDialog(m_communication,
                                                  lumiscroll::registry::Store::standard().rootKey(Root::CurrentUser),
                                                  communicateKey(*m_profile.identity)))
        m_saveRqstFlag = true;
    documentPanelName() = m_communication.currentPanelName;
}

void EditorForm::onModel()
{
    // The dialog works on a local copy. The document keeps its old code until changePanelCode, and
    // the comparison below can tell whether a different model was chosen.
    std::int32_t code = panelCode();
    std::int32_t errorCode = 0;
    QString errorText;
    sendwise::withWaitCursor([&] {
        return sendwise::SelectPanelModel(code, 0, false, Root::CurrentUser,
                                          m_profile.identity->settingsKey + QStringLiteral("\\PanelModels"),
                                          m_programFolder + u'/', static_cast<int>(m_language), errorCode,
                                          errorText, nullptr, sendwise::showErrorText);
    });
    if (code == panelCode())
        return;
    // A code the model table does not know sends to all panels.
    if (!lumiscroll::panelModelName(code))
        m_communication.address = 0;
    // Comes after the comparison with panelCode(), which would otherwise see the new code already
    // in the document.
    changePanelCode(code);
    m_saveRqstFlag = true;
}

void EditorForm::onPanelRegistry()
{
    const sendwise::core::PanelRegistryRef panels = sendwise::core::standardPanelRegistryRef();
    std::int32_t maxPanels = panels.MaxPanels;
    std::int32_t errorCode = 0;
    QString errorText;
    sendwise::withWaitCursor([&] {
        return sendwise::EditPanelRegistry(panels.RegRoot, panels.PanelRegistryKey, panels.PanelKeyPrefix,
                                           panels.PanelValuePrefix, maxPanels, panels.StopAtGap, panelCode(), 0,
                                           m_communication.currentPanelName, errorCode, errorText, nullptr,
                                           static_cast<int>(m_language), sendwise::showErrorText);
    });
}

void EditorForm::setLanguage(lumiscroll::Language language)
{
    m_language = language;
    (language == lumiscroll::Language::Slovak ? m_languageItems.slovak : m_languageItems.english)->setChecked(true);
    // The shell's captions come first and the form's own table second. languageChanged runs last,
    // when m_language is already new, for texts that depend on more than the language.
    applyCaptions(this, kShellCaptions, language);
    applyCaptions(this, m_profile.captions, language);
    applyLanguageMenuCaptions(this, language);
    languageChanged();
}

void EditorForm::onCut()
{
    // The copy has to be taken before the block is cleared, or the clipboard would receive the
    // emptied one.
    onCopy();
    clearBlock();
    changed();
}

void EditorForm::onCopy()
{
    putOnClipboard(copiedBlock());
}

void EditorForm::onPaste()
{
    const std::optional<QByteArray> block = clipboardBlock();
    // changed() is called only if the clipboard held this editor's format and the form accepted
    // the block.
    if (block && pasteBlock(*block))
        changed();
}

void EditorForm::updatePasteEnabled()
{
    // The action is null until addEditMenu has run, and window events can arrive before that.
    if (m_pasteAction != nullptr)
        m_pasteAction->setEnabled(clipboardBlock().has_value());
}

void EditorForm::putOnClipboard(const QByteArray& block)
{
    auto* mime = new QMimeData;
    mime->setData(m_profile.clipboardFormat, block);
    // The clipboard takes ownership of the object, so it must not be deleted here.
    QApplication::clipboard()->setMimeData(mime);
    if (m_pasteAction != nullptr)
        m_pasteAction->setEnabled(true);
}

std::optional<QByteArray> EditorForm::clipboardBlock() const
{
    const QMimeData* mime = QApplication::clipboard()->mimeData();
    // Only the profile's own format counts; plain text or an ordinary image leaves Paste disabled.
    // An empty optional means no such block, which is different from a block of zero bytes.
    if (mime == nullptr || !mime->hasFormat(m_profile.clipboardFormat))
        return std::nullopt;
    return mime->data(m_profile.clipboardFormat);
}

bool EditorForm::event(QEvent* e)
{
    if (e->type() == QEvent::WindowActivate)
        updatePasteEnabled();
    const bool handled = QMainWindow::event(e);
    // m_started holds the claim back until the settings with the counter have been read, and the
    // second flag queues it for one paint only.
    if (e->type() == QEvent::Paint && m_started && !m_counterClaimQueued) {
        // Queued behind the paint, so the write to the settings store
        // follows the window on screen instead of delaying it.
        m_counterClaimQueued = true;
        // With the form as context object, the call is dropped if the form is destroyed before the
        // timer fires.
        QTimer::singleShot(0, this, &EditorForm::claimSendCopyFile);
    }
    return handled;
}

void EditorForm::closeEvent(QCloseEvent* event)
{
    // A form that was never started closes without a question and writes no settings.
    if (m_started) {
        if (!askAndSave(true)) {
            // Saving failed, so the window stays open with its changes.
            event->ignore();
            return;
        }
        // The path must be claimed before the settings are stored, because it is passed on with
        // them; a window closed before its first paint may not have one yet.
        claimSendCopyFile();
        storeSettingsAtClose(*m_profile.identity, m_language, m_fileName, m_lastFolder, m_sendCopyFile);
    }
    event->accept();
}

} // namespace bitmapedit

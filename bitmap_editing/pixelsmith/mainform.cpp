#include "bitmap_editing/pixelsmith/mainform.h"

#include "bitmap_editing/core/dotgrid.h"
#include "bitmap_editing/shell/editorshell.h"
#include "common/suitefolder.h"
#include "sendwise/sendwise.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPainter>
#include <QStatusBar>
#include <QToolBar>
#include <QVBoxLayout>

namespace bitmapedit::pixelsmith {
namespace {

using lumiscroll::Language;
using lumiscroll::pick;

const QString kClipboardFormat = QStringLiteral("application/x-lx-pct-picture-data-v0");
const QString kModelFallback = QStringLiteral("TMS 1120 C");
const QString kFileFilter = QStringLiteral("Picture File type [*.pct] (*.pct);;All files [*.*] (*)");
constexpr int kHelpTopic = 2000;
constexpr int kSuiteHelpTopic = 1;

const Caption kCaptions[] = {
    {"FileMenu", "&File", "&Súbor"},
    {"NewItem", "&New", "&Nový", "New picture", "Nový obrázok"},
    {"OpenItem", "&Open...", "&Otvor...", "Open picture", "Otvor obrázok"},
    {"SaveItem", "&Save", "&Ulož", "Save picture", "Ulož obrázok"},
    {"SaveAsItem", "Save &As...", "Ulož &ako...", "Save picture as", "Ulož obrázok ako"},
    {"CommentItem", "&Comment...", "&Komentár...", "Comment of file", "Komentár k súboru"},
    {"ExitItem", "E&xit", "&Koniec", "Exit Pixelsmith", "Ukonči Pixelsmith"},
    {"EditMenu", "&Edit", "Ú&pravy"},
    {"CutItem", "Cu&t", "&Vystrihni", "Cut the picture", "Vystrihni obrázok"},
    {"CopyItem", "&Copy", "&Kopíruj", "Copy the picture", "Kopíruj obrázok"},
    {"PasteItem", "&Paste", "V&lož", "Paste the picture", "Vlož obrázok"},
    {"EraseAllItem", "&Erase All", "&Zmaž všetko", "Erase all pixels", "Zmaž všetky body"},
    {"ColorsMenu", "&Colors", "&Farby"},
    {"DeleteItem", "&Delete", "&Zmaž", "Delete pixels", "Mazanie bodov"},
    {"Colour1Item", "&Red", "Če&rvená", "Red", "Červená"},
    {"Colour3Item", "&Yellow", "Ž&ltá", "Yellow", "Žltá"},
    {"ChangeBlockItem", "Change &Block color", "Zmeň farbu &bloku", "Replace one colour by another",
     "Nahraď jednu farbu inou"},
    {"PixelsMenu", "&Pixels", "&Body"},
    {"UpItem", "&Up", "&Hore", "Move the picture up", "Posuň obrázok hore"},
    {"DownItem", "&Down", "&Dole", "Move the picture down", "Posuň obrázok dole"},
    {"LeftItem", "&Left", "V&ľavo", "Move the picture left", "Posuň obrázok vľavo"},
    {"RightItem", "&Right", "V&pravo", "Move the picture right", "Posuň obrázok vpravo"},
    {"CommunicationMenu", "&Communication", "&Komunikácia"},
    {"SendPicture1Item", "Send Picture As &1", "Odošli obrázok ako &1", "Send as picture 1", "Odošli ako obrázok 1"},
    {"SendPicture2Item", "Send Picture As &2", "Odošli obrázok ako &2", "Send as picture 2", "Odošli ako obrázok 2"},
    {"SendPicture3Item", "Send Picture As &3", "Odošli obrázok ako &3", "Send as picture 3", "Odošli ako obrázok 3"},
    {"SettingMenu", "&Setting", "&Nastavenia"},
    {"CommunicationItem", "&Communication...", "&Komunikácia...", "Communication options (not available yet)",
     "Komunikačné nastavenia (zatiaľ nedostupné)"},
    {"ModelItem", "&Model...", "&Model...", "Panel model (not available yet)", "Model panelu (zatiaľ nedostupný)"},
    {"PanelRegistryItem", "&Panel registry...", "&Register panelov...", "Panel registry (not available yet)",
     "Register panelov (zatiaľ nedostupný)"},
    {"HelpMenu", "&Help", "&Pomoc"},
    {"HelpItem", "&Pixelsmith help", "&Pomoc Pixelsmith", "Help", "Pomoc"},
    {"SuiteHelpItem", "&Lumiscroll help", "Pomoc &Lumiscroll"},
    {"AboutItem", "&About...", "&O programe..."},
};

QColor ledColour(std::uint32_t value)
{
    return QColor(static_cast<int>(value & 0xFF), static_cast<int>((value >> 8) & 0xFF),
                  static_cast<int>((value >> 16) & 0xFF));
}

QIcon colourIcon(std::uint32_t value)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::black);
    QPainter painter(&pixmap);
    painter.setPen(Qt::white);
    painter.setBrush(value == kDark ? QColor(Qt::black) : ledColour(value));
    painter.drawEllipse(2, 2, 11, 11);
    return QIcon(pixmap);
}

} // namespace

TMainForm::TMainForm(const QStringList& arguments, QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("TMainForm"));
    buildWindow();
    start(arguments);
}

TMainForm::~TMainForm() = default;

void TMainForm::buildWindow()
{
    auto menu = [this](const char* name) { return addNamedMenu(this, name); };
    auto addCommand = [this](QMenu* m, const char* name, void (TMainForm::*slot)()) {
        return bitmapedit::addCommand(m, name, this, slot);
    };
    QMenu* file = menu("FileMenu");
    QAction* newItem = addCommand(file, "NewItem", &TMainForm::onNew);
    QAction* openItem = addCommand(file, "OpenItem", &TMainForm::onOpen);
    QAction* saveItem = addCommand(file, "SaveItem", &TMainForm::onSave);
    addCommand(file, "SaveAsItem", &TMainForm::onSaveAs);
    file->addSeparator();
    addCommand(file, "CommentItem", &TMainForm::onComment);
    file->addSeparator();
    addCommand(file, "ExitItem", &TMainForm::onExit);
    QMenu* edit = menu("EditMenu");
    QAction* cut = addCommand(edit, "CutItem", &TMainForm::onCut);
    QAction* copy = addCommand(edit, "CopyItem", &TMainForm::onCopy);
    m_pasteAction = addCommand(edit, "PasteItem", &TMainForm::onPaste);
    edit->addSeparator();
    addCommand(edit, "EraseAllItem", &TMainForm::onEraseAll);
    QMenu* colours = menu("ColorsMenu");
    m_colourItems[0] = addCommand(colours, "DeleteItem", &TMainForm::onDelete);
    m_colourItems[1] = addCommand(colours, "Colour1Item", &TMainForm::onColour1);
    m_colourItems[2] = addCommand(colours, "Colour2Item", &TMainForm::onColour2);
    m_colourItems[3] = addCommand(colours, "Colour3Item", &TMainForm::onColour3);
    auto* colourGroup = new QActionGroup(this);
    for (QAction* a : m_colourItems) {
        a->setCheckable(true);
        colourGroup->addAction(a);
    }
    m_colourItems[0]->setIcon(colourIcon(kDark));
    m_colourItems[1]->setIcon(colourIcon(kRed));
    m_colourItems[3]->setIcon(colourIcon(kYellow));
    colours->addSeparator();
    m_changeBlockItem = addCommand(colours, "ChangeBlockItem", &TMainForm::onChangeBlock);
    m_changeBlockItem->setCheckable(true);
    QMenu* pixels = menu("PixelsMenu");
    QAction* up = addCommand(pixels, "UpItem", &TMainForm::onUp);
    QAction* down = addCommand(pixels, "DownItem", &TMainForm::onDown);
    QAction* left = addCommand(pixels, "LeftItem", &TMainForm::onLeft);
    QAction* right = addCommand(pixels, "RightItem", &TMainForm::onRight);
    QMenu* communication = menu("CommunicationMenu");
    addCommand(communication, "SendPicture1Item", &TMainForm::onSend1);
    addCommand(communication, "SendPicture2Item", &TMainForm::onSend2);
    addCommand(communication, "SendPicture3Item", &TMainForm::onSend3);
    const LanguageItems languages = addSettingMenu(this);
    m_englishItem = languages.english;
    m_slovakItem = languages.slovak;
    connect(m_englishItem, &QAction::triggered, this, &TMainForm::onEnglish);
    connect(m_slovakItem, &QAction::triggered, this, &TMainForm::onSlovak);
    QMenu* help = menu("HelpMenu");
    QAction* helpItem = addCommand(help, "HelpItem", &TMainForm::onHelp);
    addCommand(help, "SuiteHelpItem", &TMainForm::onSuiteHelp);
    addCommand(help, "AboutItem", &TMainForm::onAbout);

    QToolBar* tools = addToolBar(QStringLiteral("Tools"));
    tools->setObjectName(QStringLiteral("ToolBar"));
    tools->setMovable(false);
    tools->addActions({newItem, openItem, saveItem});
    tools->addSeparator();
    tools->addActions({cut, copy, m_pasteAction});
    tools->addSeparator();
    tools->addActions({up, down, left, right});
    tools->addSeparator();
    tools->addActions({m_colourItems[0], m_colourItems[1], m_colourItems[2], m_colourItems[3]});
    tools->addSeparator();
    tools->addAction(helpItem);

    QWidget* ledPanel = createLedPanel(this, m_ledImage);
    setCentralWidget(ledPanel);
    connect(m_ledImage, &LedImage::pressed, this, &TMainForm::onPressed);
    connect(m_ledImage, &LedImage::moved, this, &TMainForm::onMoved);
    connect(m_ledImage, &LedImage::entered, this, &TMainForm::updatePasteEnabled);

    addStatusPanels(this, m_statusPanels);
}

void TMainForm::start(const QStringList& arguments)
{
    m_programFolder = lumiscroll::suiteFolder();
    m_lastFolder = m_programFolder;
    m_fileName = m_programFolder + QStringLiteral("/Untitled");
    m_doc = newPictureDocument(lumiscroll::kDefaultSingleRowCode);

    lumiscroll::registry::Store& store = lumiscroll::registry::Store::standard();
    EditorSettings settings;
    settings.lastFile = m_fileName;
    settings.lastFolder = m_lastFolder;
    readEditorSettings(store, pixelsmithIdentity(), settings);
    m_fileName = settings.lastFile;
    m_lastFolder = settings.lastFolder;
    setLanguage(lumiscroll::languageFromIndex(settings.language));
    chooseColour(ColourChoice::Colour1);
    m_tempFileCounter = advanceTempFileCounter(store, pixelsmithIdentity(), settings.tempFileCounter);
    m_sendCopyFile = sendCopyPath(m_programFolder, pixelsmithIdentity(), m_tempFileCounter);

    if (!settings.keyFound)
        newPicture();
    if (!arguments.isEmpty())
        m_fileName = arguments.first();
    if (QFileInfo::exists(m_fileName))
        openPicture(m_fileName);
    else
        newPicture();
    updateCaption();
}

void TMainForm::newPicture()
{
    m_newFileFlag = true;
    m_saveRqstFlag = false;
    m_fileName = m_programFolder + QStringLiteral("/Untitled");
    m_doc = newPictureDocument(m_doc.panelCode);
    m_options = readCommunicateOptions(lumiscroll::registry::Store::standard(),
                                       pixelsmithIdentity().settingsKey + QStringLiteral("\\Communicate"));
    adjustColourControls();
    showModel();
    resizeImage();
}

bool TMainForm::openPicture(const QString& path)
{
    m_options = readCommunicateOptions(lumiscroll::registry::Store::standard(),
                                       pixelsmithIdentity().settingsKey + QStringLiteral("\\Communicate"));
    const OpenOutcome outcome = openPictureFile(path, m_doc, m_language);
    adjustColourControls();
    showModel();
    resizeImage();
    if (outcome.failed()) {
        sendwise::ErrorMessage(outcome.shownCode, 0, outcome.withFileName ? path : QString(), outcome.text,
                               QString(), QString(), m_options.reportErrorMode, m_options.errorShowTime,
                               static_cast<int>(m_language));
        // What was read may be partial: it is saved only under a name the
        // user chooses, never over the file that failed.
        m_fileName = m_programFolder + QStringLiteral("/Untitled");
        m_newFileFlag = true;
    } else {
        m_fileName = path;
        m_lastFolder = QFileInfo(path).absolutePath();
        m_newFileFlag = !outcome.dataRead;
    }
    m_saveRqstFlag = false;
    updateCaption();
    return !outcome.failed();
}

void TMainForm::savePictureAs(const QString& path)
{
    if (!writePictureFile(path, m_doc)) {
        reportSaveFailure(this, QStringLiteral("Pixelsmith"), path, m_language);
        return;
    }
    m_fileName = path;
    m_lastFolder = QFileInfo(path).absolutePath();
    m_newFileFlag = false;
    m_saveRqstFlag = false;
    updateCaption();
}

void TMainForm::updateCaption()
{
    setWindowTitle(formCaption(QStringLiteral("Pixelsmith"), m_fileName));
}

void TMainForm::showModel()
{
    m_panelModel = lumiscroll::panelModelName(m_doc.panelCode).value_or(kModelFallback);
    m_statusPanels[2]->setText(m_panelModel);
}

void TMainForm::adjustColourControls()
{
    const bool colour = m_doc.colorVersionFlg;
    QAction* colour2 = m_colourItems[2];
    colour2->setText(colour ? pick(m_language, QStringLiteral("&Green"), QStringLiteral("&Zelená"))
                            : pick(m_language, QStringLiteral("&Red dark"), QStringLiteral("&Červená tmavá")));
    colour2->setToolTip(colour2->text().remove(u'&'));
    colour2->setIcon(colourIcon(colour ? kGreen : kRedDark));
    m_colourItems[3]->setVisible(colour);
    chooseColour(choiceForModel(m_choice, colour));
}

void TMainForm::chooseColour(ColourChoice choice)
{
    m_choice = choice;
    m_colourItems[static_cast<int>(choice)]->setChecked(true);
}

void TMainForm::resizeImage()
{
    m_pitch = picturePitch(m_doc.pictureWidth);
    redraw();
    adjustSize();
}

void TMainForm::redraw()
{
    const int p = m_pitch;
    QImage image = blankPanelImage((m_doc.pictureWidth + 1) * p + 2, (m_doc.pictureHeight + 1) * p + 2);
    QPainter painter(&image);
    painter.setPen(Qt::NoPen);
    for (int x = 0; x < m_doc.pictureWidth; ++x)
        for (int y = 0; y < m_doc.pictureHeight; ++y) {
            const QPoint centre(x * p + p + 1, y * p + p + 1);
            painter.setBrush(Qt::white);
            painter.drawEllipse(centre, 1, 1);
            const std::uint32_t cell = m_doc.pixel(x, y);
            if (cell != kDark) {
                painter.setBrush(ledColour(cell));
                painter.drawEllipse(centre, p / 4 + 1, p / 4 + 1);
            }
        }
    painter.end();
    m_ledImage->setImage(image);
}

void TMainForm::edited()
{
    redraw();
    m_saveRqstFlag = true;
}

void TMainForm::onPressed(QPoint point, Qt::KeyboardModifiers)
{
    const std::optional<DotHit> dot = dotAt(point.x(), point.y(), m_pitch, m_pitch);
    if (!dot)
        return;
    const int x = dot->q - 1;
    const int y = dot->p - 1;
    if (x + kPictureMargin < 0 || x + kPictureMargin >= kPictureColumns || y + kPictureMargin < 0 ||
        y + kPictureMargin >= kPictureRows)
        return;
    const std::uint32_t colour = currentColor();
    if (m_changeBlokFlg) {
        const std::uint32_t from = m_doc.pixel(x, y);
        if (from == colour)
            return;
        replaceColour(m_doc, from, colour);
        m_changeBlokFlg = false;
        m_changeBlockItem->setChecked(false);
        m_ledImage->setCursor(Qt::ArrowCursor);
    } else {
        m_doc.setPixel(x, y, colour);
    }
    edited();
}

void TMainForm::onMoved(QPoint point)
{
    if (const std::optional<DotHit> dot = dotAt(point.x(), point.y(), m_pitch, m_pitch))
        m_statusPanels[0]->setText(QStringLiteral(" %1 : %2").arg(dot->q).arg(m_doc.pictureHeight - dot->p + 1));
}

void TMainForm::shift(PictureShift direction)
{
    shiftPicture(m_doc, direction);
    edited();
}

void TMainForm::updatePasteEnabled()
{
    const QMimeData* mime = QApplication::clipboard()->mimeData();
    m_pasteAction->setEnabled(mime != nullptr && mime->hasFormat(kClipboardFormat));
}

bool TMainForm::event(QEvent* e)
{
    if (e->type() == QEvent::WindowActivate)
        updatePasteEnabled();
    return QMainWindow::event(e);
}

void TMainForm::askAndSave(bool closing)
{
    if (m_saveRqstFlag && askSaveChanges(this, QFileInfo(m_fileName).fileName(), m_language, closing))
        onSave();
}

void TMainForm::onNew()
{
    askAndSave(false);
    newPicture();
    updateCaption();
}

void TMainForm::onOpen()
{
    askAndSave(false);
    const QString path = QFileDialog::getOpenFileName(this, QString(), m_lastFolder, kFileFilter);
    if (!path.isEmpty())
        openPicture(path);
}

void TMainForm::onSave()
{
    if (m_newFileFlag)
        onSaveAs();
    else
        savePictureAs(m_fileName);
}

void TMainForm::onSaveAs()
{
    const QString path = askSaveFileName(this, m_lastFolder, kFileFilter, QStringLiteral("pct"));
    if (!path.isEmpty())
        savePictureAs(path);
}

void TMainForm::onComment()
{
    if (editComment(this, m_doc.authorName, m_doc.projectMemo, m_language))
        m_saveRqstFlag = true;
}

void TMainForm::onExit()
{
    close();
}

void TMainForm::onCopy()
{
    auto* mime = new QMimeData;
    mime->setData(kClipboardFormat, pictureClipboardBlock(m_doc));
    QApplication::clipboard()->setMimeData(mime);
    m_pasteAction->setEnabled(true);
}

void TMainForm::onCut()
{
    onCopy();
    m_doc.cells = {};
    edited();
}

void TMainForm::onPaste()
{
    const QMimeData* mime = QApplication::clipboard()->mimeData();
    if (mime == nullptr || !mime->hasFormat(kClipboardFormat))
        return;
    if (pasteClipboardBlock(mime->data(kClipboardFormat), m_doc))
        edited();
}

void TMainForm::onEraseAll()
{
    const auto answer = QMessageBox::warning(
        this, QString(),
        pick(m_language, QStringLiteral("Want you do really erase all pixels ?"),
             QStringLiteral("Skutočne chcete zmazať všetky body ?")),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (answer != QMessageBox::Yes)
        return;
    m_doc.cells = {};
    edited();
}

void TMainForm::onUp() { shift(PictureShift::Up); }
void TMainForm::onDown() { shift(PictureShift::Down); }
void TMainForm::onLeft() { shift(PictureShift::Left); }
void TMainForm::onRight() { shift(PictureShift::Right); }
void TMainForm::onDelete() { chooseColour(ColourChoice::Delete); }
void TMainForm::onColour1() { chooseColour(ColourChoice::Colour1); }
void TMainForm::onColour2() { chooseColour(ColourChoice::Colour2); }
void TMainForm::onColour3() { chooseColour(choiceForModel(ColourChoice::Colour3, m_doc.colorVersionFlg)); }

void TMainForm::onChangeBlock()
{
    m_changeBlokFlg = !m_changeBlokFlg;
    m_changeBlockItem->setChecked(m_changeBlokFlg);
    m_ledImage->setCursor(m_changeBlokFlg ? Qt::CrossCursor : Qt::ArrowCursor);
}

void TMainForm::onSend1() { sendAs(1); }
void TMainForm::onSend2() { sendAs(2); }
void TMainForm::onSend3() { sendAs(3); }

void TMainForm::sendAs(int slot)
{
    if (!writePictureFile(m_sendCopyFile, m_doc)) {
        sendwise::ErrorMessage(2, 0, m_sendCopyFile, QString(), QString(), QString(), m_options.reportErrorMode,
                               m_options.errorShowTime, static_cast<int>(m_language));
        return;
    }
    SendRequest request;
    request.kind = BitmapKind::Picture;
    request.fileName = m_sendCopyFile;
    request.slot = slot;
    request.panelCode = m_doc.panelCode;
    request.options = m_options;
    request.language = static_cast<int>(m_language);
    sendAndReport(request, m_fileName);
}

void TMainForm::setLanguage(Language language)
{
    m_language = language;
    (language == Language::Slovak ? m_slovakItem : m_englishItem)->setChecked(true);
    applyCaptions(this, kCaptions, language);
    applyLanguageMenuCaptions(this, language);
    adjustColourControls();
}

void TMainForm::onEnglish() { setLanguage(Language::English); }
void TMainForm::onSlovak() { setLanguage(Language::Slovak); }
void TMainForm::onHelp() { sendwise::showHelpTopic(kHelpTopic, static_cast<int>(m_language), this); }
void TMainForm::onSuiteHelp() { sendwise::showHelpTopic(kSuiteHelpTopic, static_cast<int>(m_language), this); }

void TMainForm::onAbout()
{
    QMessageBox::about(this, QStringLiteral("About Pixelsmith"),
                       QStringLiteral("Pixelsmith\nBlenstad\nVersion 3.25 [Build 3.25]\nThe picture editor of Lumiscroll."));
}

void TMainForm::closeEvent(QCloseEvent* event)
{
    askAndSave(true);
    storeSettingsAtClose(pixelsmithIdentity(), m_language, m_fileName, m_lastFolder, m_sendCopyFile);
    event->accept();
}

} // namespace bitmapedit::pixelsmith

#include "bitmap_editing/glyphor/mainform.h"

#include "bitmap_editing/core/dotgrid.h"
#include "bitmap_editing/shell/editorshell.h"
#include "common/suitefolder.h"
#include "panel_link/stream/panelchartable.h"
#include "sendwise/sendwise.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QCloseEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPainter>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace bitmapedit::glyphor {
namespace {

using lumiscroll::Language;
using lumiscroll::pick;

const QString kClipboardFormat = QStringLiteral("application/x-lx-fbm-char-data-v0");
const QString kModelFallback = QStringLiteral("TMS 1120 C");
const QString kFileFilter = QStringLiteral("Font File type [*.fbm] (*.fbm);;All files [*.*] (*)");
constexpr int kImageWidth = 340;
constexpr int kImageHeight = 220;
constexpr int kReferPitch = 8;
constexpr int kButtonSize = 20;
constexpr int kButtonColumns = 12;
constexpr int kHelpTopic = 2500;
constexpr int kSuiteHelpTopic = 1;

const Caption kCaptions[] = {
    {"FileMenu", "&File", "&Súbor"},
    {"NewItem", "&New", "&Nový", "New font", "Nové písmo"},
    {"OpenItem", "&Open...", "&Otvor...", "Open font", "Otvor písmo"},
    {"SaveItem", "&Save", "&Ulož", "Save font", "Ulož písmo"},
    {"SaveAsItem", "Save &As...", "Ulož &ako...", "Save font as", "Ulož písmo ako"},
    {"CommentItem", "&Comment...", "&Komentár...", "Comment of file", "Komentár k súboru"},
    {"ExitItem", "E&xit", "&Koniec", "Exit Glyphor", "Ukonči Glyphor"},
    {"EditMenu", "&Edit", "Ú&pravy"},
    {"CutItem", "Cu&t", "&Vystrihni", "Cut the glyph", "Vystrihni znak"},
    {"CopyItem", "&Copy", "&Kopíruj", "Copy the glyph", "Kopíruj znak"},
    {"PasteItem", "&Paste", "V&lož", "Paste the glyph", "Vlož znak"},
    {"PixelsMenu", "&Pixels", "&Body"},
    {"UpItem", "&Up", "&Hore", "Move the glyph up", "Posuň znak hore"},
    {"DownItem", "&Down", "&Dole", "Move the glyph down", "Posuň znak dole"},
    {"LeftItem", "&Left", "V&ľavo", "Move the glyph left", "Posuň znak vľavo"},
    {"RightItem", "&Right", "V&pravo", "Move the glyph right", "Posuň znak vpravo"},
    {"CharMenu", "&Char", "&Znak"},
    {"FirstItem", "&First", "&Prvý", "First glyph", "Prvý znak"},
    {"NextItem", "&Next", "Ď&alší", "Next glyph", "Ďalší znak"},
    {"PreviousItem", "&Previous", "P&redchádzajúci", "Previous glyph", "Predchádzajúci znak"},
    {"CommunicationMenu", "&Communication", "&Komunikácia"},
    {"SendFont1Item", "Send Font As &1", "Odošli písmo ako &1", "Send as user font 1", "Odošli ako písmo 1"},
    {"SendFont2Item", "Send Font As &2", "Odošli písmo ako &2", "Send as user font 2", "Odošli ako písmo 2"},
    {"SendFont3Item", "Send Font As &3", "Odošli písmo ako &3", "Send as user font 3", "Odošli ako písmo 3"},
    {"SettingMenu", "&Setting", "&Nastavenia"},
    {"CommunicationItem", "&Communication...", "&Komunikácia...", "Communication options (not available yet)",
     "Komunikačné nastavenia (zatiaľ nedostupné)"},
    {"ModelItem", "&Model...", "&Model...", "Panel model (not available yet)", "Model panelu (zatiaľ nedostupný)"},
    {"PanelRegistryItem", "&Panel registry...", "&Register panelov...", "Panel registry (not available yet)",
     "Register panelov (zatiaľ nedostupný)"},
    {"HelpMenu", "&Help", "&Pomoc"},
    {"HelpItem", "&Glyphor help", "&Pomoc Glyphor", "Help", "Pomoc"},
    {"SuiteHelpItem", "&Lumiscroll help", "Pomoc &Lumiscroll"},
    {"AboutItem", "&About...", "&O programe..."},
};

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
    QMenu* pixels = menu("PixelsMenu");
    QAction* up = addCommand(pixels, "UpItem", &TMainForm::onUp);
    QAction* down = addCommand(pixels, "DownItem", &TMainForm::onDown);
    QAction* left = addCommand(pixels, "LeftItem", &TMainForm::onLeft);
    QAction* right = addCommand(pixels, "RightItem", &TMainForm::onRight);
    QMenu* chars = menu("CharMenu");
    QAction* first = addCommand(chars, "FirstItem", &TMainForm::onFirst);
    QAction* previous = addCommand(chars, "PreviousItem", &TMainForm::onPrevious);
    QAction* next = addCommand(chars, "NextItem", &TMainForm::onNext);
    QMenu* communication = menu("CommunicationMenu");
    addCommand(communication, "SendFont1Item", &TMainForm::onSend1);
    addCommand(communication, "SendFont2Item", &TMainForm::onSend2);
    addCommand(communication, "SendFont3Item", &TMainForm::onSend3);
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
    tools->addActions({first, previous, next});
    tools->addSeparator();
    tools->addAction(helpItem);

    auto* central = new QWidget(this);
    auto* row = new QHBoxLayout(central);
    auto* referencePanel = new QVBoxLayout;
    m_referenceImage = new QLabel(central);
    m_referenceImage->setObjectName(QStringLiteral("ReferenceImage"));
    m_decPanel = new QLabel(central);
    m_decPanel->setObjectName(QStringLiteral("CharNumberDecPanel"));
    m_hexPanel = new QLabel(central);
    m_hexPanel->setObjectName(QStringLiteral("CharNumberHexPanel"));
    for (QLabel* panel : {m_decPanel, m_hexPanel}) {
        panel->setFrameShape(QFrame::Panel);
        panel->setFrameShadow(QFrame::Sunken);
        panel->setAlignment(Qt::AlignCenter);
    }
    referencePanel->addWidget(m_referenceImage);
    referencePanel->addWidget(m_decPanel);
    referencePanel->addWidget(m_hexPanel);
    referencePanel->addStretch();
    row->addLayout(referencePanel);

    QWidget* ledPanel = createLedPanel(central, m_ledImage);
    row->addWidget(ledPanel);
    connect(m_ledImage, &LedImage::pressed, this, &TMainForm::onPressed);
    connect(m_ledImage, &LedImage::moved, this, &TMainForm::onMoved);
    connect(m_ledImage, &LedImage::entered, this, &TMainForm::updatePasteEnabled);

    auto* buttons = new QWidget(central);
    buttons->setObjectName(QStringLiteral("CharButtonGroup"));
    auto* grid = new QGridLayout(buttons);
    grid->setSpacing(0);
    m_charButtons = new QButtonGroup(this);
    m_charButtons->setExclusive(true);
    for (int code = 0; code < kGlyphCount; ++code) {
        auto* button = new QToolButton(buttons);
        button->setObjectName(QStringLiteral("CharButton%1").arg(code));
        button->setText(QString(wirelink::glyphCharacter(code)));
        button->setCheckable(true);
        button->setFixedSize(kButtonSize, kButtonSize);
        grid->addWidget(button, code / kButtonColumns, code % kButtonColumns);
        m_charButtons->addButton(button, code);
    }
    connect(m_charButtons, &QButtonGroup::idClicked, this, &TMainForm::chooseGlyph);
    row->addWidget(buttons);
    setCentralWidget(central);

    addStatusPanels(this, m_statusPanels);
}

void TMainForm::start(const QStringList& arguments)
{
    m_programFolder = lumiscroll::suiteFolder();
    m_lastFolder = m_programFolder;
    m_fileName = m_programFolder + QStringLiteral("/Untitled");
    m_doc = newFontDocument(lumiscroll::kDefaultSingleRowCode);
    m_doc.fontHeight = 10;
    m_xdiference = kImageWidth / 17;
    m_ydiference = 96 * kImageHeight / 1056;

    lumiscroll::registry::Store& store = lumiscroll::registry::Store::standard();
    EditorSettings settings;
    settings.lastFile = m_fileName;
    settings.lastFolder = m_lastFolder;
    readEditorSettings(store, glyphorIdentity(), settings);
    m_fileName = settings.lastFile;
    m_lastFolder = settings.lastFolder;
    m_tempFileCounter = settings.tempFileCounter;
    setLanguage(lumiscroll::languageFromIndex(settings.language));

    m_doc.charIndex = 0;
    const QString referPath = lumiscroll::installDataFolder() + QStringLiteral("/font.ref");
    if (!loadReferenceFont(referPath, m_refer)) {
        sendwise::ErrorMessage(2, 0, QStringLiteral("font.ref"), QString(), QString(), QString(),
                               m_options.reportErrorMode, m_options.errorShowTime, static_cast<int>(m_language));
        QTimer::singleShot(0, this, &QWidget::close);
        return;
    }
    m_tempFileCounter = advanceTempFileCounter(store, glyphorIdentity(), m_tempFileCounter);
    m_sendCopyFile = sendCopyPath(m_programFolder, glyphorIdentity(), m_tempFileCounter);
    for (int a = 16; a <= 22; ++a)
        m_defaultAddresses << QString::number(a);
    m_sendAddresses = m_defaultAddresses;

    if (!settings.keyFound)
        newFont();
    if (!arguments.isEmpty())
        m_fileName = arguments.first();
    if (QFileInfo::exists(m_fileName))
        openFont(m_fileName);
    else
        newFont();
    updateCaption();
    m_started = true;
}

void TMainForm::newFont()
{
    m_newFileFlag = true;
    m_saveRqstFlag = false;
    m_fileName = m_programFolder + QStringLiteral("/Untitled");
    m_doc = newFontDocument(m_doc.panelCode);
    m_options = readCommunicateOptions(lumiscroll::registry::Store::standard(),
                                       glyphorIdentity().settingsKey + QStringLiteral("\\Communicate"));
    showModel();
    resizeImage();
    chooseGlyph(0);
}

bool TMainForm::openFont(const QString& path)
{
    m_options = readCommunicateOptions(lumiscroll::registry::Store::standard(),
                                       glyphorIdentity().settingsKey + QStringLiteral("\\Communicate"));
    const OpenOutcome outcome = openFontFile(path, m_doc, m_language);
    showModel();
    resizeImage();
    if (outcome.failed()) {
        reportOpenFailure(outcome, path);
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
    const int code = m_doc.charIndex;
    m_doc.charIndex = code;
    drawReference();
    loadGlyphIntoGrid();
    redraw();
    if (QAbstractButton* b = m_charButtons->button(code))
        b->setChecked(true);
    updateCaption();
    return !outcome.failed();
}

void TMainForm::reportOpenFailure(const OpenOutcome& outcome, const QString& path)
{
    sendwise::ErrorMessage(outcome.shownCode, 0, outcome.withFileName ? path : QString(), outcome.text, QString(),
                           QString(), m_options.reportErrorMode, m_options.errorShowTime,
                           static_cast<int>(m_language));
}

void TMainForm::saveFontAs(const QString& path)
{
    storeGrid();
    if (!writeFontFile(path, m_doc)) {
        reportSaveFailure(this, QStringLiteral("Glyphor"), path, m_language);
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
    setWindowTitle(formCaption(QStringLiteral("Glyphor"), m_fileName));
}

void TMainForm::showModel()
{
    m_panelModel = lumiscroll::panelModelName(m_doc.panelCode).value_or(kModelFallback);
    m_statusPanels[2]->setText(m_panelModel);
}

void TMainForm::resizeImage()
{
    m_ledImage->setImage(blankPanelImage(kImageWidth, m_ydiference * (m_doc.fontHeight + 1)));
    redraw();
}

void TMainForm::redraw()
{
    const int dx = m_xdiference;
    const int dy = m_ydiference;
    QImage image = blankPanelImage(kImageWidth, dy * (m_doc.fontHeight + 1));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    const int firstRow = kGridMargin + 10 - m_doc.fontHeight; // the bottom rows are shown
    for (int c = 0; c < 16; ++c)
        for (int p = 1; p <= m_doc.fontHeight; ++p)
            painter.drawEllipse(QPoint((c + 1) * dx, p * dy), 1, 1);
    painter.setPen(Qt::yellow);
    const int markerX = widthMarkerX(m_doc.glyphs[m_doc.charIndex][0], dx);
    painter.drawLine(markerX, 0, markerX, image.height() - 1);
    painter.setPen(Qt::NoPen);
    for (int i = kGridMargin; i < kGridMargin + 16; ++i)
        for (int p = 1; p <= m_doc.fontHeight; ++p)
            if (m_grid[i][firstRow + p - 1] != 0)
                painter.drawEllipse(QPoint((i - 1) * dx, p * dy), dx / 4 + 1, dy / 4 + 1);
    painter.end();
    m_ledImage->setImage(image);
}

void TMainForm::drawReference()
{
    QImage image(8 * kReferPitch + 2, 10 * kReferPitch + 2, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::blue);
    const auto& record = m_refer[m_doc.charIndex];
    for (int b = 0; b < 8; ++b)
        for (int row = 0; row < 10; ++row)
            if (referenceDot(record, b, row))
                painter.drawEllipse(QPoint(b * kReferPitch + kReferPitch / 2 + 1, row * kReferPitch + kReferPitch / 2 + 1),
                                    kReferPitch / 2 - 1, kReferPitch / 2 - 1);
    painter.end();
    m_referenceImage->setPixmap(QPixmap::fromImage(image));
    m_decPanel->setText(QString::number(m_doc.charIndex));
    m_hexPanel->setText(QStringLiteral("0x%1").arg(m_doc.charIndex, 2, 16, QLatin1Char('0')).toUpper().replace(
        QStringLiteral("0X"), QStringLiteral("0x")));
}

void TMainForm::loadGlyphIntoGrid()
{
    m_grid = gridFromGlyph(m_doc.glyphs[m_doc.charIndex]);
}

void TMainForm::storeGrid()
{
    storeGridIntoGlyph(m_grid, m_doc.glyphs[m_doc.charIndex]);
}

void TMainForm::edited()
{
    redraw();
    m_saveRqstFlag = true;
}

void TMainForm::chooseGlyph(int code)
{
    storeGrid();
    m_doc.charIndex = (code % kGlyphCount + kGlyphCount) % kGlyphCount;
    if (QAbstractButton* b = m_charButtons->button(m_doc.charIndex))
        b->setChecked(true);
    drawReference();
    loadGlyphIntoGrid();
    redraw();
}

void TMainForm::onPressed(QPoint point, Qt::KeyboardModifiers modifiers)
{
    const GlyphHit hit = glyphViewHit(point.x(), point.y(), m_xdiference, m_ydiference);
    if (hit.kind == GlyphHit::Kind::Dot) {
        const int column = hit.dot.q + 1;
        const int row = hit.dot.p + 11 - m_doc.fontHeight;
        if (column < 0 || column >= kFontGridColumns || row < 0 || row >= kFontGridRows)
            return;
        m_grid[column][row] = m_grid[column][row] != 0 ? 0 : 1;
        storeGrid();
        edited();
    } else if (hit.kind == GlyphHit::Kind::BetweenColumns) {
        m_doc.glyphs[m_doc.charIndex][0] = static_cast<std::uint8_t>(widthForBoundaryClick(
            hit.boundary, modifiers.testFlag(Qt::ShiftModifier), modifiers.testFlag(Qt::ControlModifier)));
        edited();
    }
}

void TMainForm::onMoved(QPoint point)
{
    if (const std::optional<DotHit> dot = dotAt(point.x(), point.y(), m_xdiference, m_ydiference))
        m_statusPanels[0]->setText(QStringLiteral(" %1 : %2").arg(dot->q).arg(m_doc.fontHeight - dot->p + 1));
}

void TMainForm::shift(Shift direction)
{
    shiftGrid(m_grid, direction);
    storeGrid();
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

bool TMainForm::askAndSave(bool closing)
{
    if (!m_saveRqstFlag)
        return true;
    if (askSaveChanges(this, QFileInfo(m_fileName).fileName(), m_language, closing))
        onSave();
    return true;
}

void TMainForm::onNew()
{
    askAndSave(false);
    newFont();
    updateCaption();
}

void TMainForm::onOpen()
{
    askAndSave(false);
    const QString path = QFileDialog::getOpenFileName(
        this, QString(), m_lastFolder,
        kFileFilter);
    if (!path.isEmpty())
        openFont(path);
}

void TMainForm::onSave()
{
    if (m_newFileFlag)
        onSaveAs();
    else
        saveFontAs(m_fileName);
}

void TMainForm::onSaveAs()
{
    const QString path = askSaveFileName(this, m_lastFolder, kFileFilter, QStringLiteral("fbm"));
    if (!path.isEmpty())
        saveFontAs(path);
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

void TMainForm::onCut()
{
    onCopy();
    m_doc.glyphs[m_doc.charIndex] = blankGlyph();
    loadGlyphIntoGrid();
    edited();
}

void TMainForm::onCopy()
{
    storeGrid();
    auto* mime = new QMimeData;
    mime->setData(kClipboardFormat, glyphClipboardBlock(m_doc.glyphs[m_doc.charIndex]));
    QApplication::clipboard()->setMimeData(mime);
    m_pasteAction->setEnabled(true);
}

void TMainForm::onPaste()
{
    const QMimeData* mime = QApplication::clipboard()->mimeData();
    if (mime == nullptr || !mime->hasFormat(kClipboardFormat))
        return;
    const std::optional<GlyphRecord> glyph = glyphFromClipboardBlock(mime->data(kClipboardFormat));
    if (!glyph)
        return;
    m_doc.glyphs[m_doc.charIndex] = *glyph;
    loadGlyphIntoGrid();
    edited();
}

void TMainForm::onUp() { shift(Shift::Up); }
void TMainForm::onDown() { shift(Shift::Down); }
void TMainForm::onLeft() { shift(Shift::Left); }
void TMainForm::onRight() { shift(Shift::Right); }
void TMainForm::onFirst() { chooseGlyph(0); }
void TMainForm::onNext() { chooseGlyph(m_doc.charIndex + 1); }
void TMainForm::onPrevious() { chooseGlyph(m_doc.charIndex - 1); }
void TMainForm::onSend1() { sendAs(1); }
void TMainForm::onSend2() { sendAs(2); }
void TMainForm::onSend3() { sendAs(3); }

void TMainForm::sendAs(int slot)
{
    storeGrid();
    if (!writeFontFile(m_sendCopyFile, m_doc)) {
        sendwise::ErrorMessage(2, 0, m_sendCopyFile, QString(), QString(), QString(), m_options.reportErrorMode,
                               m_options.errorShowTime, static_cast<int>(m_language));
        return;
    }
    SendRequest request;
    request.kind = BitmapKind::Font;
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
}

void TMainForm::onEnglish() { setLanguage(Language::English); }
void TMainForm::onSlovak() { setLanguage(Language::Slovak); }
void TMainForm::onHelp() { sendwise::showHelpTopic(kHelpTopic, static_cast<int>(m_language), this); }
void TMainForm::onSuiteHelp() { sendwise::showHelpTopic(kSuiteHelpTopic, static_cast<int>(m_language), this); }

void TMainForm::onAbout()
{
    QMessageBox::about(this, QStringLiteral("About Glyphor"),
                       QStringLiteral("Glyphor\nBlenstad\nVersion 3.25 [Build 3.25]\nThe font editor of Lumiscroll."));
}

void TMainForm::closeEvent(QCloseEvent* event)
{
    if (m_started) {
        askAndSave(true);
        storeSettingsAtClose(glyphorIdentity(), m_language, m_fileName, m_lastFolder, m_sendCopyFile);
    }
    event->accept();
}

} // namespace bitmapedit::glyphor

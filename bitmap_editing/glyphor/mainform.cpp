/*
 * Builds the font editor's window and ties the glyph records of the document to what the user sees
 * and clicks. The current glyph exists twice, as a record in m_doc and as the editing grid m_grid
 * with its margin. Edits of dots go to the grid and are stored back by storeView, while the width
 * is changed in the record directly. Switching glyphs runs through chooseGlyph, which stores the
 * old grid, moves the index and loads and draws the new glyph. Code that replaces a record
 * therefore has to reload the grid before the next store, or the old dots would overwrite it.
 */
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
#include <QCloseEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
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
const QString kFileFilter = QStringLiteral("Font File type [*.fbm] (*.fbm);;All files [*.*] (*)");
// The width is 17 pitches of 20: sixteen columns with one pitch left over, so that dots start one
// pitch inside the edge.
constexpr int kImageWidth = 340;
constexpr int kImageHeight = 220;
constexpr int kReferPitch = 8;
constexpr int kButtonSize = 20;
// The number also serves as the step of the Up and Down keys, so the keys follow the layout of the
// buttons.
constexpr int kButtonColumns = 12;
constexpr int kHelpTopic = 2500;

// The first string is the name under which an item is added to a menu, so it must match the name
// used there. Then come the English and Slovak captions and, where given, the hints in the same
// order.
const Caption kCaptions[] = {
    {"NewItem", "&New", "&Nový", "New font", "Nové písmo"},
    {"OpenItem", "&Open...", "&Otvor...", "Open font", "Otvor písmo"},
    {"SaveItem", "&Save", "&Ulož", "Save font", "Ulož písmo"},
    {"SaveAsItem", "Save &As...", "Ulož &ako...", "Save font as", "Ulož písmo ako"},
    {"ExitItem", "E&xit", "&Koniec", "Exit Glyphor", "Ukonči Glyphor"},
    {"CutItem", "Cu&t", "&Vystrihni", "Cut the glyph", "Vystrihni znak"},
    {"CopyItem", "&Copy", "&Kopíruj", "Copy the glyph", "Kopíruj znak"},
    {"PasteItem", "&Paste", "V&lož", "Paste the glyph", "Vlož znak"},
    {"UpItem", "&Up", "&Hore", "Move the glyph up", "Posuň znak hore"},
    {"DownItem", "&Down", "&Dole", "Move the glyph down", "Posuň znak dole"},
    {"LeftItem", "&Left", "V&ľavo", "Move the glyph left", "Posuň znak vľavo"},
    {"RightItem", "&Right", "V&pravo", "Move the glyph right", "Posuň znak vpravo"},
    {"CharMenu", "&Char", "&Znak"},
    {"FirstItem", "&First", "&Prvý", "First glyph", "Prvý znak"},
    {"NextItem", "&Next", "Ď&alší", "Next glyph", "Ďalší znak"},
    {"PreviousItem", "&Previous", "P&redchádzajúci", "Previous glyph", "Predchádzajúci znak"},
    {"SendFont1Item", "Send Font As &1", "Odošli písmo ako &1", "Send as user font 1", "Odošli ako písmo 1"},
    {"SendFont2Item", "Send Font As &2", "Odošli písmo ako &2", "Send as user font 2", "Odošli ako písmo 2"},
    {"SendFont3Item", "Send Font As &3", "Odošli písmo ako &3", "Send as user font 3", "Odošli ako písmo 3"},
    {"HelpItem", "&Glyphor help", "&Pomoc Glyphor", "Help", "Pomoc"},
};

// Objects in one source are initialised in the order they are defined, so this has to stay below
// the file filter and the clipboard format it takes over.
const EditorProfile kProfile{QStringLiteral("Glyphor"), &glyphorIdentity(), kFileFilter, QStringLiteral("fbm"),
                             kHelpTopic, kCaptions, QStringLiteral("The font editor of Lumiscroll."), 2, kClipboardFormat};

} // namespace

TMainForm::TMainForm(const QStringList& arguments, QWidget* parent)
    : DocumentForm(kProfile, {newFontDocument, openFontFile, writeFontFile}, parent)
{
    // The widgets have to exist before start, because loading and showing a document draws into
    // them.
    buildWindow();
    m_xdiference = kImageWidth / 17;
    // Both pitches come to 20 in whole numbers: 340 / 17, and 96 * 220 / 1056.
    m_ydiference = 96 * kImageHeight / 1056;
    // Without "font.ref" the window closes.
    if (!start(arguments, [this] { return loadReference(); }))
        QTimer::singleShot(0, this, &QWidget::close);
}

TMainForm::~TMainForm() = default;

void TMainForm::buildWindow()
{
    addFileMenu();
    addEditMenu();
    addPixelsMenu();
    QMenu* chars = addMenu("CharMenu");
    QAction* first = addItem(chars, "FirstItem", [this] { chooseGlyph(0); });
    // The index may run out of range here, since chooseGlyph wraps it: before glyph 0 comes glyph
    // 191.
    QAction* previous = addItem(chars, "PreviousItem", [this] { chooseGlyph(m_doc.charIndex - 1); });
    QAction* next = addItem(chars, "NextItem", [this] { chooseGlyph(m_doc.charIndex + 1); });
    const char* sendItems[3] = {"SendFont1Item", "SendFont2Item", "SendFont3Item"};
    addCommunicationMenu(sendItems);
    addSettingAndHelpMenus();
    addToolRow({first, previous, next});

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
    row->addWidget(createLedView(central, m_ledImage));

    auto* buttons = new QWidget(central);
    buttons->setObjectName(QStringLiteral("CharButtonGroup"));
    auto* grid = new QGridLayout(buttons);
    grid->setSpacing(0);
    m_charButtons = new QButtonGroup(this);
    m_charButtons->setExclusive(true);
    // The button's id in the group is the glyph code, which the click handler and the key filter
    // rely on. Twelve to a row puts code 33 in row 2, column 9.
    for (int code = 0; code < kGlyphCount; ++code) {
        auto* button = new QToolButton(buttons);
        button->setObjectName(QStringLiteral("CharButton%1").arg(code));
        button->setText(QString(wirelink::glyphCharacter(code)));
        button->setCheckable(true);
        button->setFixedSize(kButtonSize, kButtonSize);
        grid->addWidget(button, code / kButtonColumns, code % kButtonColumns);
        m_charButtons->addButton(button, code);
        // The filter lets the arrow keys on a button choose another glyph.
        button->installEventFilter(this);
    }
    // The signal idClicked comes from clicks and not from setChecked, so chooseGlyph can check a
    // button without being called again.
    connect(m_charButtons, &QButtonGroup::idClicked, this, &TMainForm::chooseGlyph);
    row->addWidget(buttons);
    setCentralWidget(central);
    createStatusBar();
}

// Runs as the callback given to start. It goes back to glyph 0, and without the reference font it
// shows the error and returns false.
bool TMainForm::loadReference()
{
    m_doc.charIndex = 0;
    if (!loadReferenceFont(lumiscroll::installDataFolder() + QStringLiteral("/font.ref"), m_refer)) {
        showError(2, QStringLiteral("font.ref"));
        return false;
    }
    return true;
}

// The glyph records stay as they are; only the rows shown follow the model.
// An unknown code is kept but shown as the fallback model.
void TMainForm::changePanelCode(lumiscroll::PanelCode code)
{
    // Dots still in the grid are stored first, because showDocument reloads the grid from the
    // record.
    storeView();
    m_doc.panelCode = code;
    if (lumiscroll::panelModelName(code))
        m_doc.panelModul = lumiscroll::decodePanelCode(code).panelModul;
    else
        showError(197, QStringLiteral("in catalog file"));
    m_doc.fontHeight = fontHeightForModul(m_doc.panelModul);
    showDocument();
}

void TMainForm::showDocument()
{
    showModel(m_doc.panelCode);
    resizeImage();
    const int code = m_doc.charIndex;
    // The grid must be loaded before chooseGlyph, which begins by storing it. With the previous
    // document's grid still in place, its dots would be written into the new document's glyph.
    m_grid = gridFromGlyph(m_doc.glyphs[code]);
    chooseGlyph(code);
}

void TMainForm::resizeImage()
{
    // One pitch more than the rows leaves a border at the bottom: ten rows give 220 pixels, eight
    // give 180.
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
    // For ten rows this is grid row 2 and for eight rows it is 4, so in both cases the last row
    // drawn is 11.
    const int firstRow = kGridMargin + 10 - m_doc.fontHeight; // the bottom rows are shown
    for (int c = 0; c < 16; ++c)
        for (int p = 1; p <= m_doc.fontHeight; ++p)
            painter.drawEllipse(QPoint((c + 1) * dx, p * dy), 1, 1);
    painter.setPen(Qt::yellow);
    const int markerX = widthMarkerX(m_doc.glyphs[m_doc.charIndex][0], dx, image.width());
    painter.drawLine(markerX, 0, markerX, image.height() - 1);
    painter.setPen(Qt::NoPen);
    // The margin columns are skipped. Grid column 2 is drawn at (2 - 1) * 20 = 20, on top of the
    // first small dot.
    for (int i = kGridMargin; i < kGridMargin + 16; ++i)
        for (int p = 1; p <= m_doc.fontHeight; ++p)
            if (m_grid[i][firstRow + p - 1] != 0)
                painter.drawEllipse(QPoint((i - 1) * dx, p * dy), dx / 4 + 1, dy / 4 + 1);
    // Painting ends before the image is handed to the view, so no painter is still active on it.
    painter.end();
    m_ledImage->setImage(image);
}

void TMainForm::drawReference()
{
    // The size is 66 by 82 pixels: eight columns and ten rows at pitch 8, plus a pixel of border
    // on each side.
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
    // Upper case is wanted for the digits but not for the prefix, so the prefix is put back: 171
    // goes from 0xab through 0XAB to 0xAB. Two digits are enough for the highest code, 191.
    m_hexPanel->setText(QStringLiteral("0x%1").arg(m_doc.charIndex, 2, 16, QLatin1Char('0')).toUpper().replace(
        QStringLiteral("0X"), QStringLiteral("0x")));
}

void TMainForm::loadGlyphIntoGrid()
{
    m_grid = gridFromGlyph(m_doc.glyphs[m_doc.charIndex]);
}

// Only the dots go back into the record; its width and half count stay. Margin cells are not
// stored, so a dot there lives just as long as the grid does.
void TMainForm::storeView()
{
    storeGridIntoGlyph(m_grid, m_doc.glyphs[m_doc.charIndex]);
}

void TMainForm::chooseGlyph(int code)
{
    // This has to come before the index moves, otherwise the old glyph's dots would land in the
    // newly chosen one.
    storeView();
    // The remainder of a negative number is negative in C++, hence the added count: -1 gives (-1 +
    // 192) % 192 = 191, and 192 gives 0.
    m_doc.charIndex = (code % kGlyphCount + kGlyphCount) % kGlyphCount;
    if (QAbstractButton* b = m_charButtons->button(m_doc.charIndex))
        b->setChecked(true);
    drawReference();
    loadGlyphIntoGrid();
    redraw();
}

void TMainForm::onLedPressed(QPoint point, Qt::KeyboardModifiers modifiers)
{
    const GlyphHit hit = glyphViewHit(point.x(), point.y(), m_xdiference, m_ydiference);
    if (hit.kind == GlyphHit::Kind::Dot) {
        const int column = hit.dot.q + 1;
        // The view counts rows from 1 at the top. With eight rows p = 1 becomes 4, the same first
        // row that redraw uses; with ten it becomes 2.
        const int row = hit.dot.p + 11 - m_doc.fontHeight;
        // The test guards the array access and allows the whole grid, margin included.
        if (column < 0 || column >= kFontGridColumns || row < 0 || row >= kFontGridRows)
            return;
        m_grid[column][row] = m_grid[column][row] != 0 ? 0 : 1;
        // The record is brought up to date before the change is announced, so it agrees with the
        // grid.
        storeView();
        changed();
    } else if (hit.kind == GlyphHit::Kind::BetweenColumns) {
        // The width bypasses the grid, and later calls of storeView keep it. Shift gives the full
        // width, and Shift with Control gives 0.
        m_doc.glyphs[m_doc.charIndex][0] = static_cast<std::uint8_t>(widthForBoundaryClick(
            hit.boundary, modifiers.testFlag(Qt::ShiftModifier), modifiers.testFlag(Qt::ControlModifier)));
        changed();
    }
}

void TMainForm::onLedMoved(QPoint point)
{
    if (const std::optional<DotHit> dot = dotAt(point.x(), point.y(), m_xdiference, m_ydiference))
        showPosition(dot->q, m_doc.fontHeight - dot->p + 1);
}

void TMainForm::shiftDots(Shift direction)
{
    shiftGrid(m_grid, direction);
    // The grid is stored but not loaded again. Loading would empty the margin, and a dot moved
    // over the edge could no longer be moved back.
    storeView();
}

bool TMainForm::eventFilter(QObject* watched, QEvent* event)
{
    // For an object outside the group the id is -1, so key presses on other widgets go on to the
    // base class.
    if (event->type() == QEvent::KeyPress && m_charButtons->id(qobject_cast<QAbstractButton*>(watched)) >= 0) {
        const std::optional<int> step = glyphKeyStep(static_cast<QKeyEvent*>(event)->key(), kButtonColumns);
        if (step) {
            // The step counts from the current glyph rather than from the button that got the key.
            // Focus then follows the choice, and returning true keeps the key from being handled a
            // second time.
            chooseGlyph(m_doc.charIndex + *step);
            m_charButtons->button(m_doc.charIndex)->setFocus();
            return true;
        }
    }
    return EditorForm::eventFilter(watched, event);
}

QByteArray TMainForm::copiedBlock()
{
    // The block is made from the record, so the grid is stored first.
    storeView();
    return glyphClipboardBlock(m_doc.glyphs[m_doc.charIndex]);
}

void TMainForm::clearBlock()
{
    m_doc.glyphs[m_doc.charIndex] = blankGlyph();
    // Without reloading, the next storeView would write the cut dots back into the blank glyph.
    loadGlyphIntoGrid();
}

bool TMainForm::pasteBlock(const QByteArray& block)
{
    const std::optional<GlyphRecord> glyph = glyphFromClipboardBlock(block);
    // A block that cannot be read leaves both the glyph and the grid as they were.
    if (!glyph)
        return false;
    // The whole record is taken over, so the pasted glyph brings its width along with its dots.
    m_doc.glyphs[m_doc.charIndex] = *glyph;
    loadGlyphIntoGrid();
    return true;
}

} // namespace bitmapedit::glyphor

/*
 * Shows a picture document as a grid of dots and turns clicks and menu commands into changes of
 * its cells. The constructor builds the window before it calls start, because showing a document
 * or setting the language writes into the actions and the LED image made there. Edits go to m_doc
 * first and then call changed(), while redraw paints the whole image anew from m_doc. The pitch
 * set in showDocument serves both painting and hit testing, so a click finds the dot that was
 * drawn under it.
 */
#include "bitmap_editing/pixelsmith/mainform.h"

#include "bitmap_editing/core/dotgrid.h"
#include "bitmap_editing/shell/editorshell.h"
#include "common/suitefolder.h"
#include "sendwise/sendwise.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QStatusBar>
#include <QToolBar>
#include <QVBoxLayout>

namespace bitmapedit::pixelsmith {
namespace {

using lumiscroll::Language;
using lumiscroll::pick;

const QString kClipboardFormat = QStringLiteral("application/x-lx-pct-picture-data-v0");
const QString kFileFilter = QStringLiteral("Picture File type [*.pct] (*.pct);;All files [*.*] (*)");
constexpr int kHelpTopic = 2000;

// Each row holds the action's name, then the English and Slovak captions, then the optional hints
// in the same order. Colour2Item has no row, because its text depends on the colour model as well
// as the language; adjustColourControls sets it.
const Caption kCaptions[] = {
    {"NewItem", "&New", "&Nový", "New picture", "Nový obrázok"},
    {"OpenItem", "&Open...", "&Otvor...", "Open picture", "Otvor obrázok"},
    {"SaveItem", "&Save", "&Ulož", "Save picture", "Ulož obrázok"},
    {"SaveAsItem", "Save &As...", "Ulož &ako...", "Save picture as", "Ulož obrázok ako"},
    {"ExitItem", "E&xit", "&Koniec", "Exit Pixelsmith", "Ukonči Pixelsmith"},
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
    {"UpItem", "&Up", "&Hore", "Move the picture up", "Posuň obrázok hore"},
    {"DownItem", "&Down", "&Dole", "Move the picture down", "Posuň obrázok dole"},
    {"LeftItem", "&Left", "V&ľavo", "Move the picture left", "Posuň obrázok vľavo"},
    {"RightItem", "&Right", "V&pravo", "Move the picture right", "Posuň obrázok vpravo"},
    {"SendPicture1Item", "Send Picture As &1", "Odošli obrázok ako &1", "Send as picture 1", "Odošli ako obrázok 1"},
    {"SendPicture2Item", "Send Picture As &2", "Odošli obrázok ako &2", "Send as picture 2", "Odošli ako obrázok 2"},
    {"SendPicture3Item", "Send Picture As &3", "Odošli obrázok ako &3", "Send as picture 3", "Odošli ako obrázok 3"},
    {"HelpItem", "&Pixelsmith help", "&Pomoc Pixelsmith", "Help", "Pomoc"},
};

// Red sits in the lowest byte, unlike Qt's own 0xRRGGBB order: 0x0000FF gives QColor(255, 0, 0)
// and 0xFF0000 gives pure blue. Bits above the low 24 are ignored.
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
    // The white outline keeps the dark entry visible as an empty ring on the black square.
    painter.setBrush(value == kDark ? QColor(Qt::black) : ledColour(value));
    painter.drawEllipse(2, 2, 11, 11);
    return QIcon(pixmap);
}

// Must stay below the strings and captions it uses, since objects in one source file are
// initialised in the order of their definitions.
const EditorProfile kProfile{QStringLiteral("Pixelsmith"), &pixelsmithIdentity(), kFileFilter, QStringLiteral("pct"),
                             kHelpTopic, kCaptions,
                             QStringLiteral("The picture editor of Lumiscroll."), 1, kClipboardFormat};

} // namespace

TMainForm::TMainForm(const QStringList& arguments, QWidget* parent)
    : DocumentForm(kProfile, {newPictureDocument, openPictureFile, writePictureFile}, parent)
{
    buildWindow();
    start(arguments, [this] {
        chooseColour(ColourChoice::Colour1);
        return true;
    });
}

TMainForm::~TMainForm() = default;

void TMainForm::buildWindow()
{
    addFileMenu();
    QMenu* edit = addEditMenu();
    edit->addSeparator();
    addItem(edit, "EraseAllItem", [this] { onEraseAll(); });
    QMenu* colours = addMenu("ColorsMenu");
    // The order follows the numeric values of ColourChoice, because the index is cast to it and
    // chooseColour uses the choice as an index again. Index 0 is Delete.
    const char* colourNames[4] = {"DeleteItem", "Colour1Item", "Colour2Item", "Colour3Item"};
    auto* colourGroup = new QActionGroup(this);
    for (int i = 0; i < 4; ++i) {
        const auto choice = static_cast<ColourChoice>(i);
        // The choice is captured by value, but the colour model is read from m_doc when the item
        // is triggered, so a later change of panel is taken into account.
        m_colourItems[i] = addItem(colours, colourNames[i], [this, choice] {
            chooseColour(choiceForModel(choice, m_doc.colorVersionFlg));
        });
        m_colourItems[i]->setCheckable(true);
        colourGroup->addAction(m_colourItems[i]);
    }
    // Item 2 gets its icon in adjustColourControls, as it is green or dark red depending on the
    // model.
    m_colourItems[0]->setIcon(colourIcon(kDark));
    m_colourItems[1]->setIcon(colourIcon(kRed));
    m_colourItems[3]->setIcon(colourIcon(kYellow));
    colours->addSeparator();
    m_changeBlockItem = addItem(colours, "ChangeBlockItem", [this] { onChangeBlock(); });
    m_changeBlockItem->setCheckable(true);
    addPixelsMenu();
    const char* sendItems[3] = {"SendPicture1Item", "SendPicture2Item", "SendPicture3Item"};
    addCommunicationMenu(sendItems);
    addSettingAndHelpMenus();
    // The tool row looks up its other buttons by action name, so the menus above have to be filled
    // first.
    addToolRow({m_colourItems[0], m_colourItems[1], m_colourItems[2], m_colourItems[3]});

    setCentralWidget(createLedView(this, m_ledImage));
    createStatusBar();
}

// Pixels outside a smaller size stay in the buffer for a larger one. An
// unknown code is kept with the current size and colour model.
void TMainForm::changePanelCode(lumiscroll::PanelCode code)
{
    // Read before applyPanelCode, so that the comparison below can tell whether the colour model
    // changed. Cells are converted only on such a change; a change of size alone leaves their
    // values as they are.
    const bool wasColour = m_doc.colorVersionFlg;
    if (!applyPanelCode(m_doc, code)) {
        m_doc.panelCode = code;
        showError(133, QStringLiteral("in catalog file"));
    } else if (m_doc.colorVersionFlg != wasColour) {
        convertToModel(m_doc);
    }
    showDocument();
}

// The pitch has to be known before redraw, which sizes the image by it, and adjustSize comes last
// so that the window follows the new image.
void TMainForm::showDocument()
{
    adjustColourControls();
    showModel(m_doc.panelCode);
    m_pitch = picturePitch(m_doc.pictureWidth);
    redraw();
    adjustSize();
}

// Runs for a newly shown document and after each language change, since both decide the caption of
// the third colour item.
void TMainForm::adjustColourControls()
{
    const bool colour = m_doc.colorVersionFlg;
    QAction* colour2 = m_colourItems[2];
    colour2->setText(colour ? pick(language(), QStringLiteral("&Green"), QStringLiteral("&Zelená"))
                            : pick(language(), QStringLiteral("&Red dark"), QStringLiteral("&Červená tmavá")));
    // The tool tip is the caption without its shortcut mark: "&Green" becomes "Green".
    colour2->setToolTip(colour2->text().remove(u'&'));
    colour2->setIcon(colourIcon(colour ? kGreen : kRedDark));
    m_colourItems[3]->setVisible(colour);
    // The current choice is mapped again because the model may just have changed, and the fourth
    // item is hidden without colour.
    chooseColour(choiceForModel(m_choice, colour));
}

void TMainForm::chooseColour(ColourChoice choice)
{
    // QAction::setChecked emits toggled but not triggered, so marking the item here does not run
    // its command again. The exclusive group clears the previous mark.
    m_choice = choice;
    m_colourItems[static_cast<int>(choice)]->setChecked(true);
}

void TMainForm::redraw()
{
    const int p = m_pitch;
    // One extra pitch leaves a border around the dots. With 112 columns at pitch 7 the image is
    // 113 * 7 + 2 = 793 pixels wide.
    QImage image = blankPanelImage((m_doc.pictureWidth + 1) * p + 2, (m_doc.pictureHeight + 1) * p + 2);
    QPainter painter(&image);
    painter.setPen(Qt::NoPen);
    for (int x = 0; x < m_doc.pictureWidth; ++x)
        for (int y = 0; y < m_doc.pictureHeight; ++y) {
            // Pixel (0, 0) at pitch 7 is centred on (8, 8). A small white dot marks each position,
            // so dark pixels still show the grid; a lit one is painted over it with radius 7 / 4 +
            // 1 = 2.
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

void TMainForm::onLedPressed(QPoint point, Qt::KeyboardModifiers)
{
    const std::optional<DotHit> dot = dotAt(point.x(), point.y(), m_pitch, m_pitch);
    if (!dot)
        return;
    // Dot positions count from 1, cells from 0.
    const int x = dot->q - 1;
    const int y = dot->p - 1;
    // The limits are those of the cell buffer with its margin, not of the visible picture, so x =
    // -1 passes if the margin is at least 1.
    if (x + kPictureMargin < 0 || x + kPictureMargin >= kPictureColumns || y + kPictureMargin < 0 ||
        y + kPictureMargin >= kPictureRows)
        return;
    const std::uint32_t colour = currentColor();
    if (m_changeBlokFlg) {
        const std::uint32_t from = m_doc.pixel(x, y);
        // Returning before the mode is switched off keeps the replacement armed, and the document
        // is not marked as changed.
        if (from == colour)
            return;
        // One click replaces one colour throughout and then disarms the mode.
        replaceColour(m_doc, from, colour);
        m_changeBlokFlg = false;
        m_changeBlockItem->setChecked(false);
        m_ledImage->setCursor(Qt::ArrowCursor);
    } else {
        // Sets the colour without toggling; changed() follows even if the pixel already had it.
        m_doc.setPixel(x, y, colour);
    }
    changed();
}

void TMainForm::onLedMoved(QPoint point)
{
    // The shown row counts from the bottom: with a height of 16, the top row p = 1 shows 16 and p
    // = 16 shows 1.
    if (const std::optional<DotHit> dot = dotAt(point.x(), point.y(), m_pitch, m_pitch))
        showPosition(dot->q, m_doc.pictureHeight - dot->p + 1);
}

void TMainForm::shiftDots(Shift direction)
{
    // The menu command that calls this also calls changed(), so it is not repeated here.
    shiftPicture(m_doc, direction);
}

QByteArray TMainForm::copiedBlock()
{
    return pictureClipboardBlock(m_doc);
}

void TMainForm::clearBlock()
{
    // Empties the whole buffer, including cells outside the visible size. The cut command calls
    // changed() afterwards.
    m_doc.cells = {};
}

bool TMainForm::pasteBlock(const QByteArray& block)
{
    // A false result makes the paste command leave the document unmarked.
    return pasteClipboardBlock(block, m_doc);
}

void TMainForm::onEraseAll()
{
    const auto answer = QMessageBox::warning(
        this, QString(),
        pick(language(), QStringLiteral("Want you do really erase all pixels ?"),
             QStringLiteral("Skutočne chcete zmazať všetky body ?")),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    // No is the default button, and any answer other than Yes keeps the picture.
    if (answer != QMessageBox::Yes)
        return;
    m_doc.cells = {};
    changed();
}


void TMainForm::onChangeBlock()
{
    // Choosing the command a second time disarms it without replacing anything. The check mark and
    // the cursor are set from the flag, so the three agree.
    m_changeBlokFlg = !m_changeBlokFlg;
    m_changeBlockItem->setChecked(m_changeBlokFlg);
    m_ledImage->setCursor(m_changeBlokFlg ? Qt::CrossCursor : Qt::ArrowCursor);
}



} // namespace bitmapedit::pixelsmith

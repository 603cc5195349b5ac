/*
 * Lets the user fill, clear and select the file slots of a document in two dialogs, one for a
 * single row and one for a page with a tab per row. Each dialog edits its own copy of the slot
 * model; a click or button changes that copy, and refresh() then redraws the panels from it. A new
 * file passes through the hooks: it is chosen, checked and, if refused, reported before the open
 * dialog returns. The caller reads the result through bricks() once the dialog is accepted, since
 * cancelling does not undo the changes in the copy.
 */
#include "shared_dialogs/dialogs/brickforms.h"

#include "sendwise/sendwise.h"
#include "shared_dialogs/dialogs/errorprocs.h"
#include "wirelink/wirelink.h"
#include "common/settingskeys.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabBar>

#include <functional>
#include <span>

namespace sendwise {

// One slot as a clickable label. It holds no slot number or selection state of its own: the click
// goes to the callback, and the owning dialog calls display() to show the outcome.
class BrickSlotPanel : public QLabel {
public:
    BrickSlotPanel(const QString& name, QWidget* parent, std::function<void()> onClick)
        : QLabel(parent), m_onClick(std::move(onClick))
    {
        setObjectName(name);
        setFrameStyle(QFrame::Panel | QFrame::Sunken);
        // Paths are shown literally; with automatic detection a path that looks like markup would
        // be rendered as rich text.
        setTextFormat(Qt::PlainText);
        setAutoFillBackground(true);
        setIndent(4);
    }

    void display(const QString& brick, bool selected)
    {
        setText(brick);
        // A path wider than the panel is cut off, and the tooltip still gives it in full.
        setToolTip(brick);
        QPalette colours = palette();
        // Both colours are taken from the application's palette, not from the panel's own, which
        // an earlier call has already changed. That way a deselected panel gets its button colour
        // back.
        const QPalette standard = QApplication::palette(this);
        colours.setColor(QPalette::Window, selected ? standard.color(QPalette::Base) : standard.color(QPalette::Button));
        setPalette(colours);
    }

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton && m_onClick)
            m_onClick();
        QLabel::mousePressEvent(event);
    }

private:
    std::function<void()> m_onClick;
};

namespace {

using core::BrickKind;
namespace reg = lumiscroll::registry;

// The dialogs' fixed layout: slot groups on the left, a button column on
// the right, the window ending 13 pixels below the last visible group.
constexpr int kMargin = 8;
constexpr int kGroupWidth = 440;
constexpr int kPanelLeft = 10;
constexpr int kPanelTop = 24;
constexpr int kPanelPitch = 32;
constexpr int kPanelWidth = 420;
constexpr int kPanelHeight = 24;
// Three panels at a pitch of 32 below the title: 24 + 3 * 32 + 4 = 124 pixels.
constexpr int kGroupHeight = kPanelTop + 3 * kPanelPitch + 4;
constexpr int kGroupGap = 8;
constexpr int kButtonLeft = kMargin + kGroupWidth + 12;
constexpr int kButtonWidth = 100;
constexpr int kButtonHeight = 24;
// The columns add up from the left: the buttons start at 8 + 440 + 12 = 460, and the window is 460
// + 100 + 8 = 568 pixels wide.
constexpr int kWindowWidth = kButtonLeft + kButtonWidth + kMargin;
constexpr int kGapBelowLastGroup = 13;

// A group of three slot panels named from panelName ("Picture%1Panel"),
// the slots firstSlot to firstSlot + 2 of panels; a click on a panel
// selects its slot.
QGroupBox* slotGroup(QWidget* parent, const QString& name, const QString& title, int top, const QString& panelName,
                     int firstSlot, std::span<BrickSlotPanel*> panels, const std::function<void(int)>& select)
{
    auto* group = new QGroupBox(title, parent);
    group->setObjectName(name);
    group->setGeometry(kMargin, top, kGroupWidth, kGroupHeight);
    for (int i = 0; i < 3; ++i) {
        // Slots count from 1 across the whole dialog, the array from 0, and the object names from
        // 1 within each group. With firstSlot 4, the second panel is slot 5, stored at index 4 and
        // named with 2.
        const int slot = firstSlot + i;
        // The callback copies select and slot, because it is called long after this function and
        // its loop variable are gone.
        auto* panel = new BrickSlotPanel(panelName.arg(i + 1), group, [select, slot] { select(slot); });
        panel->setGeometry(kPanelLeft, kPanelTop + i * kPanelPitch, kPanelWidth, kPanelHeight);
        panels[static_cast<std::size_t>(slot - 1)] = panel;
    }
    return group;
}

QPushButton* button(QWidget* parent, const QString& name, const QString& text, int top)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    b->setGeometry(kButtonLeft, top, kButtonWidth, kButtonHeight);
    // Push buttons in a QDialog are auto-default unless told otherwise, and a focused one would
    // then take the Enter key away from OK.
    b->setAutoDefault(false);
    return b;
}

struct ButtonSet {
    QPushButton* ok;
    QPushButton* cancel;
    QPushButton* select;
    QPushButton* change;
    QPushButton* remove;
    QPushButton* edit;
};

// Creates the column in pairs and groups: buttons follow at 26 pixels, with 4 pixels more between
// Cancel and Select. OK and Cancel are wired here because they mean the same in both dialogs;
// Change and Edit are left to the constructors. With top 8 the last button ends at 8 + 134 + 24 =
// 166.
ButtonSet buttons(QDialog* dialog, const core::BrickDialogTexts& texts, int top)
{
    ButtonSet set{};
    set.ok = button(dialog, QStringLiteral("OKBitBtn"), texts.ok, top);
    set.cancel = button(dialog, QStringLiteral("CancelBitBtn"), texts.cancel, top + 26);
    set.select = button(dialog, QStringLiteral("SelectBitBtn"), texts.select, top + 56);
    set.change = button(dialog, QStringLiteral("ChangeBitBtn"), texts.change, top + 82);
    set.remove = button(dialog, QStringLiteral("RemoveBitBtn"), texts.remove, top + 108);
    set.edit = button(dialog, QStringLiteral("EditBitBtn"), texts.edit, top + 134);
    set.ok->setDefault(true);
    QObject::connect(set.ok, &QPushButton::clicked, dialog, &QDialog::accept);
    QObject::connect(set.cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    return set;
}

// "&Select" and "&Remove" work on the dialog's slots, then show them again.
template <class Bricks>
void connectSelectAndRemove(QDialog* dialog, const ButtonSet& set, Bricks& bricks, const std::function<void()>& refresh)
{
    // The model is captured by reference and must live as long as the dialog; both constructors
    // pass their own member. The refresh function is copied, since the caller's is a temporary.
    QObject::connect(set.select, &QPushButton::clicked, dialog, [&bricks, refresh] {
        bricks.selectNext();
        refresh();
    });
    QObject::connect(set.remove, &QPushButton::clicked, dialog, [&bricks, refresh] {
        bricks.removeSelected();
        refresh();
    });
}

// Runs the Wirelink check that belongs to the kind and returns its code, where 0 makes
// chooseCheckedFile accept the file. A kind outside the three cases also gives 0.
std::int32_t checkBrick(BrickKind kind, const QString& file, std::int32_t panelCode)
{
    const ErrorProc onError(&BrickErrorProc);
    // Kept as a named local so that it lasts until the function returns and so covers the whole
    // check.
    WaitCursor hourglass;
    switch (kind) {
    case BrickKind::Picture:
        return wirelink::CheckPicture(file, panelCode, false, onError);
    case BrickKind::Font:
        return wirelink::CheckFont(file, panelCode, onError);
    case BrickKind::Shot:
        return wirelink::CheckShot(file, panelCode, onError);
    }
    return 0;
}

void reportCheckFailure(std::int32_t code, const QString& file, std::int32_t language)
{
    std::int32_t position = 0;
    std::int32_t kind = 0;
    QString current, d1, d2, d3, d4;
    // The values fetched are dropped; the call is made for its effect on Wirelink's status, before
    // the report is shown.
    wirelink::GetProgressCnt(position, current, kind, d1, d2, d3, d4);
    ErrorMessage(code, 0, file, {}, {}, {}, true, 3000, language);
}

std::optional<QString> chooseBrickFile(QWidget* parent, const QString& suiteFilter)
{
    QFileDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("OpenDialog"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setNameFilter(core::qtFileFilter(suiteFilter));
    // An accepted dialog with an empty selection counts as cancelled, which also keeps front()
    // below from being called on an empty list.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    // The path is made absolute, so the slot does not depend on the current directory.
    return QFileInfo(dialog.selectedFiles().front()).absoluteFilePath();
}

// The Wirelink call fills a long list of outputs, of which the multi-line flag, the panel code and
// the two byte counts are used. The remaining variables exist to satisfy the signature.
core::PictureFit readPictureFit(const QString& file)
{
    // Everything starts at 0, so an output the call leaves alone yields a zero in the fit and not
    // a random number.
    std::int32_t panelCode = 0, headOk = 0, headError = 0, modul = 0, height = 0, width = 0, s1 = 0, s2 = 0,
                 line7 = 0, blocks = 0, colorMode = 0, color = 0, colorCount = 0, s3 = 0, s4 = 0, s5 = 0,
                 bytesPerBand = 0, totalBytes = 0, s6 = 0, s7 = 0, s8 = 0, s9 = 0, s10 = 0;
    QString panelName, unknown, author, memo, spare;
    bool multiLine = false, b1 = false, b2 = false, b3 = false;
    WaitCursor hourglass;
    wirelink::GetPictureHead(file, panelCode, panelName, headOk, headError, unknown, author, memo, spare, multiLine,
                             modul, height, width, s1, s2, line7, blocks, colorMode, color, colorCount, s3, s4, s5,
                             bytesPerBand, totalBytes, s6, s7, s8, s9, s10, b1, b2, b3, ErrorProc(&BrickErrorProc));
    core::PictureFit fit;
    fit.multiRow = multiLine;
    fit.panelCode = panelCode;
    // The number of bands is the total size divided by the size of one band: 12000 bytes at 400
    // per band give 30. A remainder is dropped, and a band size of 0 or less gives 0 bands in
    // place of a division by zero.
    fit.bands = bytesPerBand > 0 ? totalBytes / bytesPerBand : 0;
    return fit;
}

// Repeats the open dialog until a file passes its check or the user
// cancels; the file that passed, if any.
std::optional<QString> chooseCheckedFile(QWidget* parent, const BrickDialogHooks& hooks, BrickKind kind,
                                         std::int32_t panelCode, std::int32_t language)
{
    // Each round asks for a file anew, so after a refusal the user lands back in the open dialog.
    // The loop ends with a file whose check returned 0 or with nothing on cancel, and the callers
    // can take a returned file without checking it again.
    for (;;) {
        const std::optional<QString> file = hooks.chooseFile(parent, core::brickFilter(kind));
        if (!file)
            return std::nullopt;
        const std::int32_t code = hooks.check(kind, *file, panelCode);
        if (code == 0)
            return file;
        hooks.reportFailure(code, *file, language);
    }
}

} // namespace

BrickDialogHooks standardBrickHooks()
{
    // The entries are matched to the members of BrickDialogHooks by position: choose, check,
    // report, picture fit, launch.
    return {&chooseBrickFile, &checkBrick, &reportCheckFailure, &readPictureFit, &lumiscroll::startDetached};
}

std::optional<QString> readEditorLink(const QString& valueName)
{
    // A settings key that cannot be opened is treated like a link that is not registered: the
    // result is empty and no error is raised.
    const reg::Result<reg::Key> key = reg::currentUser().openSubkey(lumiscroll::kSuiteSettingsKey);
    if (!key)
        return std::nullopt;
    return key->readString(valueName);
}

// --- single row ---

LxBricksEditForm::LxBricksEditForm(const core::SingleRowBricks& bricks, std::int32_t panelCode,
                                   std::int32_t language, BrickDialogHooks hooks, QWidget* parent)
    : QDialog(parent), m_bricks(bricks), m_panelCode(panelCode), m_hooks(std::move(hooks))
{
    setObjectName(QStringLiteral("TLxBricksEditForm"));
    // Nine offered slots mean the shots are in play. This one flag picks the texts and decides
    // whether the third group is shown.
    const bool shots = m_bricks.offeredSlots() == 9;
    const core::BrickDialogTexts texts = core::singleRowBrickTexts(language, shots);
    setWindowTitle(texts.caption);

    const std::array<QString, 3> groupNames{QStringLiteral("PicturesGroupBox"), QStringLiteral("FontsGroupBox"),
                                            QStringLiteral("ShotsGroupBox")};
    const std::array<QString, 3> titles{texts.pictures, texts.fonts, texts.shots};
    const std::array<QString, 3> panelNames{QStringLiteral("Picture%1Panel"), QStringLiteral("Font%1Panel"),
                                            QStringLiteral("Shot%1Panel")};
    int bottom = 0;
    for (int g = 0; g < 3; ++g) {
        const auto k = static_cast<std::size_t>(g);
        // All three groups are created even when the shots stay hidden, because refresh() writes
        // to all nine panels and would otherwise meet null pointers.
        QGroupBox* group = slotGroup(this, groupNames[k], titles[k], kMargin + g * (kGroupHeight + kGroupGap),
                                     panelNames[k], g * 3 + 1, m_panels, [this](int slot) { selectSlot(slot); });
        group->setVisible(g < 2 || shots);
        // The dialog itself is not on screen yet, so isVisible() would be false for every group;
        // isVisibleTo() tells whether the group will show once the dialog does.
        if (group->isVisibleTo(this))
            bottom = group->geometry().bottom() + 1;
    }

    const ButtonSet set = buttons(this, texts, kMargin);
    // This dialog has no edit action, so the button stays grey and is not connected.
    set.edit->setEnabled(false);
    connectSelectAndRemove(this, set, m_bricks, [this] { refresh(); });
    connect(set.change, &QPushButton::clicked, this, &LxBricksEditForm::change);

    // The window ends below the lower of the last shown group and the button column. With shots
    // the third group ends at 272 + 124 = 396 and the height is 409; without them the second ends
    // at 264, giving 277.
    setFixedSize(kWindowWidth, std::max(bottom, set.edit->geometry().bottom() + 1) + kGapBelowLastGroup);
    refresh();
}

void LxBricksEditForm::selectSlot(int slot)
{
    m_bricks.select(slot);
    refresh();
}

void LxBricksEditForm::change()
{
    // The single-row dialog always explains a refused file in English.
    const BrickKind kind = core::brickKindOfSlot(m_bricks.selected());
    // On cancel the slot keeps its old file and nothing is redrawn.
    if (const std::optional<QString> file = chooseCheckedFile(this, m_hooks, kind, m_panelCode, 0)) {
        m_bricks.takeFile(*file);
        refresh();
    }
}

void LxBricksEditForm::refresh()
{
    for (int slot = 1; slot <= core::SingleRowBricks::kSlots; ++slot)
        m_panels[static_cast<std::size_t>(slot - 1)]->display(m_bricks.slot(slot), slot == m_bricks.selected());
}

// --- page ---

MLBricksEditForm::MLBricksEditForm(const core::PageBricks& bricks, bool fontsToo, std::int32_t panelCode,
                                   std::int32_t language, std::optional<QString> pixelsmithLink,
                                   std::optional<QString> glyphorLink, BrickDialogHooks hooks, QWidget* parent)
    : QDialog(parent),
      m_bricks(bricks),
      m_panelCode(panelCode),
      m_language(language),
      m_pixelsmithLink(std::move(pixelsmithLink)),
      m_glyphorLink(std::move(glyphorLink)),
      m_hooks(std::move(hooks))
{
    setObjectName(QStringLiteral("TMLBrisksEditForm"));
    const core::BrickDialogTexts texts = core::pageBrickTexts(language, fontsToo);
    setWindowTitle(texts.caption);

    m_tabs = new QTabBar(this);
    m_tabs->setObjectName(QStringLiteral("MLBricksRowTabControl"));
    m_tabs->setDrawBase(false);
    m_tabs->setExpanding(false);
    // Rows count from 1 and tabs from 0, hence the minus one here and the plus one in the
    // currentChanged handler.
    for (int row = 1; row <= m_bricks.rowCount(); ++row)
        m_tabs->addTab(core::rowTabText(language, row));
    m_tabs->setCurrentIndex(m_bricks.currentRow() - 1);
    // The height is taken after the tabs are added, since the size hint depends on them; the
    // groups are then placed below it.
    m_tabs->setGeometry(kMargin, kMargin, kGroupWidth, m_tabs->sizeHint().height());
    const int groupsTop = m_tabs->geometry().bottom() + 1 + kGroupGap;

    const std::array<QString, 2> groupNames{QStringLiteral("PicturesGroupBox"), QStringLiteral("FontsGroupBox")};
    const std::array<QString, 2> titles{texts.pictures, texts.fonts};
    const std::array<QString, 2> panelNames{QStringLiteral("Picture%1Panel"), QStringLiteral("Font%1Panel")};
    int bottom = 0;
    for (int g = 0; g < 2; ++g) {
        const auto k = static_cast<std::size_t>(g);
        QGroupBox* group = slotGroup(this, groupNames[k], titles[k], groupsTop + g * (kGroupHeight + kGroupGap),
                                     panelNames[k], g * 3 + 1, m_panels, [this](int slot) { selectSlot(slot); });
        group->setVisible(g == 0 || fontsToo);
        if (group->isVisibleTo(this))
            bottom = group->geometry().bottom() + 1;
    }

    const ButtonSet set = buttons(this, texts, kMargin);
    // Must be set before the first refresh(), which enables or disables this button.
    m_edit = set.edit;
    connectSelectAndRemove(this, set, m_bricks, [this] { refresh(); });
    connect(set.change, &QPushButton::clicked, this, &MLBricksEditForm::change);
    connect(set.edit, &QPushButton::clicked, this, &MLBricksEditForm::edit);
    // Connected after the tabs are filled and the current one is set. Adding the first tab already
    // emits currentChanged, and a handler connected earlier would overwrite the model's current
    // row and run refresh() before the panels exist.
    connect(m_tabs, &QTabBar::currentChanged, this, [this](int index) {
        m_bricks.setCurrentRow(index + 1);
        refresh();
    });

    // The button column can be the lower one here. With tabs 20 pixels high and no fonts, the
    // picture group starts at 36 and ends at 160, while the Edit button ends at 166, so the height
    // is 166 + 13 = 179.
    setFixedSize(kWindowWidth, std::max(bottom, m_edit->geometry().bottom() + 1) + kGapBelowLastGroup);
    refresh();
}

void MLBricksEditForm::selectSlot(int slot)
{
    m_bricks.select(slot);
    refresh();
}

void MLBricksEditForm::change()
{
    // The selected slot decides the kind, and through it the file filter, the check and the way
    // the file is stored below.
    const BrickKind kind = core::brickKindOfSlot(m_bricks.selected());
    const std::optional<QString> file = chooseCheckedFile(this, m_hooks, kind, m_panelCode, m_language);
    if (!file)
        return;
    // A font needs its path alone. A picture also needs the fit read from its head, so that file
    // is opened a second time after its check has passed.
    if (kind == BrickKind::Font)
        m_bricks.takeFont(*file);
    else
        m_bricks.takePicture(*file, m_hooks.pictureFit(*file));
    refresh();
}

void MLBricksEditForm::edit()
{
    const bool picture = core::brickKindOfSlot(m_bricks.selected()) == BrickKind::Picture;
    const auto launch = core::editorLaunch(picture ? m_pixelsmithLink : m_glyphorLink, m_bricks.selectedBrick());
    // Without a launch description there is nothing to start, and the click ends without a
    // message.
    if (!launch)
        return;
    // A link that names no program is refused and the operator told, as the
    // shot editor does with its bricks; the editor itself reports its own
    // troubles.
    const std::optional<lumiscroll::ProgramStart> start =
        lumiscroll::programStart(launch->program, launch->arguments, QCoreApplication::applicationDirPath());
    // An unresolved program and a failed start both fall through to the same warning. The test of
    // start comes first because the hook needs its value.
    if (start && m_hooks.launch(*start))
        return;
    QMessageBox box(QMessageBox::Warning, windowTitle(),
                    lumiscroll::programNotStartedText(launch->program, lumiscroll::languageFromIndex(m_language)),
                    QMessageBox::Ok, this);
    box.setObjectName(QStringLiteral("ProgramNotStartedBox"));
    box.exec();
}

void MLBricksEditForm::refresh()
{
    for (int slot = 1; slot <= core::PageBricks::kSlotsPerRow; ++slot)
        m_panels[static_cast<std::size_t>(slot - 1)]->display(m_bricks.slot(m_bricks.currentRow(), slot),
                                                          slot == m_bricks.selected());
    // Whether editing is possible is asked again on each redraw, as a change of row, slot or
    // content can alter the answer.
    m_edit->setEnabled(m_bricks.editEnabled());
}

} // namespace sendwise

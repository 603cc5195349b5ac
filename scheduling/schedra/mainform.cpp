/*
 * Builds the window around a PlanWindow, shows that controller's wall as labels and turns menu
 * choices and presses back into calls on it. The constructor makes the controller first, then
 * menus, tool bar, client area and wall, since each step uses what an earlier one made. After
 * that, refresh copies the wall's texts into the labels and ends in layOutViews, which places them
 * for the current width and flags. A press runs the other way: the label's position is turned into
 * a slot number and handed to the controller.
 */
#include "scheduling/schedra/mainform.h"

#include "scheduling/schedra/core/walllayout.h"

#include "message_editing/shell/windowparts.h"

#include "common/suitefolder.h"
#include "sendwise/sendwise.h"

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTimer>

namespace schedra {

using messageediting::Caption;
using messageediting::sunkenWallText;

// The little animation at the top left of the bricks panel: a wall laid
// brick by brick, 18 frames, once, then resting on the finished wall.
class BrickAnimation final : public QWidget {
public:
    // The timer stays idle until play() starts it; 18 ticks of 90 ms then lay the wall in about
    // 1.6 seconds.
    explicit BrickAnimation(QWidget* parent) : QWidget(parent)
    {
        setObjectName(QStringLiteral("Animate"));
        m_timer.setInterval(90);
        QObject::connect(&m_timer, &QTimer::timeout, this, [this] {
            // The tick that reaches the last frame stops the timer but still falls through to
            // update(), without which the eighteenth brick would not be painted.
            if (++m_frame >= kStopFrame)
                m_timer.stop();
            update();
        });
    }
    void play()
    {
        // Starting a running QTimer restarts its interval, so a second call in mid-run begins
        // again from an empty wall.
        m_frame = 0;
        m_timer.start();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), palette().window());
        constexpr int kColumns = 6;
        constexpr int kRows = 3;
        // The floor of 4 leaves a brick at least 2 pixels wide and high after the 2 pixel joint is
        // taken off, even when the widget is tiny.
        const int brickWidth = std::max(width() / kColumns, 4);
        const int brickHeight = std::max(height() / kRows, 4);
        const std::array<QColor, 3> clay{QColor(178, 34, 34), QColor(205, 92, 38), QColor(160, 60, 40)};
        // Laid from the bottom row up, left to right; the middle row half a
        // brick to the left.
        for (int i = 0; i < std::min(m_frame, kStopFrame); ++i) {
            // With bricks 15 wide, i = 7 gives row 1 and left 15 - 7 = 8. The first brick of that
            // row, i = 6, starts at -7 and is cut by the widget's edge.
            const int row = kRows - 1 - i / kColumns;
            const int left = (i % kColumns) * brickWidth - (row % 2) * brickWidth / 2;
            painter.fillRect(QRect(left, row * brickHeight, brickWidth - 2, brickHeight - 2),
                             clay.at(static_cast<std::size_t>(i % 3)));
        }
    }

private:
    static constexpr int kStopFrame = 18;
    QTimer m_timer;
    // Starts at the last frame, so a paint before play() shows the finished wall.
    int m_frame = kStopFrame;
};

namespace {

using lumiscroll::Language;

// A row begins with an object name, spelled as in the addItem and action calls, followed by an
// English and a Slovak text. Longer rows add a second such pair; the three row buttons have null
// for the first pair and carry texts in the second alone.
const Caption kCaptions[] = {
    {"EditBricksMenuItem", "Edit &Bricks...", "Edit &Tehly..."},
    {"EditBricksPopupMenuItem", "Edit &Bricks...", "Edit &Tehly..."},
    {"BricksBarMenuItem", "&Bricksbar", "S&tenu"},
    {"SendAllPopupMenuItem", "Send &All", "Odošli &Všetko"},
    {"SendTimePlanMenuItem", "Send Time plan", "Odošli Casový plán", "Send Time plan", "Odošli Casový plán"},
    {"SynchroMenuItem", "&Synchro", "Synchronizácia", "Synchro", "Synchronizácia"},
    {"SendBricksMenuItem", "Send &Bricks", "Odošli &Tehly"},
    {"SendBricksPopupMenuItem", "Send &Bricks", "Odošli &Tehly"},
    {"ClearPanelPopupMenuItem", "&Clear panel", "&Zmaž panel"},
    {"SetCommunicationMenuItem", "&Communication  ...", "&Komunikácia ..."},
    {"ProgramHelpMenuItem", "&Schedra", "&Schedra", "Help", "Pomoc"},
    {"AboutMenuItem", "&About...", "O &programe..."},
    {"ChangeShotPopupMenuItem", "&Change ...", "&Vymeň ..."},
    {"RemoveShotPopupMenuItem", "&Remove", "&Zruš"},
    {"EditShotPopupMenuItem", "&Edit", "&Edit"},
    {"SendShotPopupMenuItem", "&Send", "&Odošli"},
    {"HiddenBricksPopupMenuItem", "Hidden Bricks", "Schovaj stenu"},
    {"CutToolButton", nullptr, nullptr, "Cut row", "Odstrihni riadok"},
    {"CopyToolButton", nullptr, nullptr, "Copy row", "Kopíruj riadok"},
    {"PasteToolButton", nullptr, nullptr, "Paste row", "Vlož riadok"},
};

const messageediting::WindowProfile kProfile{
    QStringLiteral("Schedra File type [*.bld]|*.bld|All files [*.*]|*.*"),
    QStringLiteral("bld"),
    600,
    QStringLiteral("About Schedra"),
    QStringLiteral("Schedra"),
    4,
    QStringLiteral("The time plan builder of Lumiscroll."),
    QStringLiteral("Komentar k suboru"),
    kCaptions,
    {50, 410, 0},
    33,
    21,
    0,
    0,
    messageediting::shellCaptionsWithDiacritics(),
};

const QString kOlive = QStringLiteral("background-color: rgb(128, 128, 0); color: white;");

// Shot and column captions come from here, so they differ from the name and mark labels by the
// olive style sheet alone.
QLabel* captionText(QWidget* parent, const QString& name)
{
    QLabel* text = sunkenWallText(parent, name);
    text->setStyleSheet(kOlive);
    return text;
}

} // namespace

TMainForm::TMainForm(const QStringList& arguments, Libraries libraries, QWidget* parent)
    : MessageEditorForm(kProfile, parent),
      m_shell(messageediting::EditorProgram::Schedra, lumiscroll::withTrailingSlash(lumiscroll::suiteFolder()))
{
    // One missing library is enough to replace both, so a caller who wants its own must give the
    // two together.
    if (libraries.panels == nullptr || libraries.window == nullptr) {
        m_suite = std::make_unique<messageediting::SuiteLibraries>(this);
        libraries.panels = m_suite.get();
        libraries.window = m_suite.get();
    }
    // Must precede buildMenus(), which already passes controller() to the popups. In the class
    // m_suite and m_shell are declared before m_window, so the controller is destroyed before the
    // objects it was built from.
    m_window = std::make_unique<PlanWindow>(m_shell, *libraries.panels, *libraries.window,
                                            messageediting::suiteEditorEnvironment());
    buildMenus();
    buildToolBar();
    buildClient();
    buildBricksWall();
    addStatusPanels();
    setStatusText(0, QStringLiteral("2 : 6"));
    startEditor(arguments);
}

TMainForm::~TMainForm() = default;

// The handlers capture this and ask for controller() when they run. Items fetched with action()
// are shared with other places by name and must exist by then, whereas addItem makes a new one.
void TMainForm::buildMenus()
{
    addFileMenu(642);

    QMenu* edit = addMenu("EditMenu", 643);
    addItem(edit, "EditBricksMenuItem", 680, [this] { command([this] { controller().editBricks(); }); });

    QMenu* view = addMenu("ViewMenu", 644);
    view->addActions({action("ToolBarMenuItem"), action("StatusBarMenuItem")});
    addItem(view, "BricksBarMenuItem", 720, [] { });

    QMenu* communication = addMenu("CommunicationMenu", 645);
    addItem(communication, "SendAllMenuItem", 760, [this] { command([this] { controller().sendAll(); }); });
    addItem(communication, "SendTimePlanMenuItem", 761, [this] { sendTimePlan(); });
    communication->addSeparator();
    communication->addActions({action("SynchroMenuItem"), action("SendTimeDateMenuItem")});
    communication->addSeparator();
    addItem(communication, "SendBricksMenuItem", 762, [this] { command([this] { controller().sendAll(); }); });
    communication->addAction(action("ClearPanelMenuItem"));

    addSettingMenu(646, [this] { command([this] { controller().chooseModel(); }); });
    addHelpMenu(647, 121);

    // brickChosen is a callback and not a value, so its answer reflects the controller's state at
    // the moment it is asked.
    addBrickPopups(controller(), {.brickChosen = [this] { return controller().brickCommandsEnabled(); },
                                  .sendBricks = [this] { controller().sendAll(); },
                                  .sendAll = [this] { controller().sendAll(); },
                                  .separatorAfterHiddenBricks = true});
}

void TMainForm::buildToolBar()
{
    // The row buttons of the editors are here too, for a plan they do nothing.
    for (const char* name : {"CutToolButton", "CopyToolButton", "PasteToolButton"})
        addItem(nullptr, name, 0, [] { })->setEnabled(false);
    // Every button is named twice: here with its letters, and below in the group that sets its
    // place in the row. A new button needs both entries, and its action must have been made before
    // this call.
    const messageediting::ToolIcon lettered[] = {
        {"CutToolButton", "Cut"},   {"CopyToolButton", "Cpy"},     {"PasteToolButton", "Pst"},
        {"SendAllMenuItem", "All"}, {"SendTimePlanMenuItem", "TP"}, {"SynchroMenuItem", "Syn"},
        {"ClearPanelMenuItem", "Clr"},
    };
    addToolRow(lettered, {{"CutToolButton", "CopyToolButton", "PasteToolButton"},
                          {"SendAllMenuItem", "SendTimePlanMenuItem", "SynchroMenuItem", "ClearPanelMenuItem"}});
}

void TMainForm::buildClient()
{
    // The memo has stretch 1 and so takes the height left over by the bricks panel, whose own
    // height layOutViews() fixes.
    QBoxLayout* column = addClientPanel(Qt::Vertical);
    auto* memo = new QPlainTextEdit(column->parentWidget());
    memo->setObjectName(QStringLiteral("PlanMemo"));
    column->addWidget(memo, 1);
    m_bricksPanel = addBricksPanel(column);
}

// Creates the labels as children of the bricks panel, which therefore must exist. They get no
// geometry here; layOutViews() places them, and refresh() fills in all texts but the shot
// captions, which are set once below.
void TMainForm::buildBricksWall()
{
    m_animation = new BrickAnimation(m_bricksPanel);
    // The inner lambda keeps its own copy of the label pointer, since the parameter is gone by the
    // time of a press. Marks do not go through here; they are registered with watchWallMark
    // instead.
    const auto watch = [this](QLabel* text) { watchBrickText(text, [this, text] { pressBrickText(text); }); };
    for (std::size_t row = 0; row < kShotRows; ++row) {
        const QString shot = QStringLiteral("Shot%1").arg(row + 1);
        m_shotCaptions[row] = captionText(m_bricksPanel, shot + QStringLiteral("StaticText"));
        m_shotCaptions[row]->setText(QStringLiteral("Shot %1").arg(row + 1));
        m_shotNames[row] = sunkenWallText(m_bricksPanel, shot + QStringLiteral("NameStaticText"));
    }
    const QFont large = messageediting::wallMarkFont(font());
    for (std::size_t c = 0; c < kBrickColumns; ++c) {
        const QString& column = messageediting::wallColumnNames().at(c);
        m_captions[c] = captionText(m_bricksPanel, column + QStringLiteral("StaticText"));
        m_names[c] = sunkenWallText(m_bricksPanel, column + QStringLiteral("NameStaticText"));
        for (std::size_t row = 0; row < kShotRows; ++row) {
            // The name holds row and then column, both from 1: the fourth column of the first row
            // is Check14StaticText.
            QLabel* mark = sunkenWallText(m_bricksPanel, QStringLiteral("Check%1%2StaticText").arg(row + 1).arg(c + 1));
            mark->setFont(large);
            watchWallMark(mark);
            // The marks are stored row after row: zero-based row 1, column 2 lands at 1 * 6 + 2 =
            // 8. markText(), refresh() and layOutViews() depend on this order.
            m_marks[row * kBrickColumns + c] = mark;
        }
    }
    for (auto* texts : {&m_shotCaptions, &m_shotNames})
        for (QLabel* text : *texts)
            watch(text);
    for (auto* texts : {&m_captions, &m_names})
        for (QLabel* text : *texts)
            watch(text);
}

QLabel* TMainForm::markText(int row, int column) const
{
    // Row 2, column 3 gives 6 + 3 - 1 = 8. The column must stay within 1 to 6, because a 7 in row
    // 1 would reach the first mark of row 2 without at() throwing.
    return m_marks.at(static_cast<std::size_t>((row - 1) * kBrickColumns + column - 1));
}

void TMainForm::layOutViews()
{
    const DocumentShell& s = controller().shell();
    const WallLayout layout = wallLayout(width(), logicalDpiX(), s.multiRowFlag, s.threeShotFlag);
    // In a very narrow window the unit can fall to zero or below: a width of 40 at 96 dpi gives 0
    // / 7 - 1 = -1. The clamp affects sizes alone, so the lefts still match those pressBrickText()
    // computes.
    const int v = std::max(layout.unit, 1);
    const int w = std::max(layout.columnWidth, 1);
    // The height is touched only when it changes. Activating the layout then resizes memo and
    // panel at once instead of on a later pass of the event loop.
    if (m_bricksPanel->height() != controller().bricksPanelHeight()) {
        m_bricksPanel->setFixedHeight(controller().bricksPanelHeight());
        if (QLayout* column = centralWidget()->layout())
            column->activate();
    }
    // Spans the caption and name rows, from 6 down to 50, so 44 pixels high.
    m_animation->setGeometry(kShotLeft, kCaptionTop, v, kNameTop + kTextHeight - kCaptionTop);
    for (std::size_t row = 0; row < kShotRows; ++row) {
        const int top = kMarkTops.at(row);
        m_shotCaptions[row]->setGeometry(kShotLeft, top, v, kShotCaptionHeight);
        // Aligns the name's bottom with that of the marks beside it: in the first row the caption
        // covers 64 to 82 and the name 84 to 102.
        m_shotNames[row]->setGeometry(kShotLeft, top + kMarkHeight - kShotCaptionHeight, v, kShotCaptionHeight);
    }
    for (std::size_t c = 0; c < kBrickColumns; ++c) {
        const int left = layout.lefts.at(c);
        m_captions[c]->setGeometry(left, kCaptionTop, w, kTextHeight);
        m_names[c]->setGeometry(left, kNameTop, w, kTextHeight);
        // The wide shot columns of a multi-row panel fill the width; the
        // font columns lie beyond it.
        const bool shown = c < 3 || !s.multiRowFlag;
        m_captions[c]->setVisible(shown);
        m_names[c]->setVisible(shown);
        for (std::size_t row = 0; row < kShotRows; ++row)
            m_marks[row * kBrickColumns + c]->setGeometry(left, kMarkTops.at(row), w, kMarkHeight);
    }
}

void TMainForm::showEvent(QShowEvent* event)
{
    MessageEditorForm::showEvent(event);
    // Spontaneous show events come from the window system, for instance when a minimized window is
    // restored; they do not replay the animation.
    if (!event->spontaneous())
        m_animation->play();
}

// Copies the controller's wall into the labels without changing it. Layout comes last because the
// shell's flags, which decide column widths and panel height, may differ from those of the
// previous call.
void TMainForm::refresh()
{
    const PlanWindow& c = controller();
    const WallView& wall = c.wall();
    setStatusText(2, c.shell().panelModel);
    for (std::size_t row = 0; row < kShotRows; ++row) {
        m_shotNames[row]->setText(wall.shots[row].name);
        m_shotNames[row]->setToolTip(wall.shots[row].hint);
    }
    for (std::size_t col = 0; col < kBrickColumns; ++col) {
        m_captions[col]->setText(wall.captions[col]);
        m_names[col]->setText(wall.names[col].name);
        m_names[col]->setToolTip(wall.names[col].hint);
        for (std::size_t row = 0; row < kShotRows; ++row)
            m_marks[row * kBrickColumns + col]->setText(wall.marks[row][col]);
    }
    layOutViews();
}

// The slot is worked out from where the label lies, so the layout must be built from the same
// width, dpi and flags as in layOutViews(). On a single-row panel 710 wide at 96 dpi, the name at
// 206, 30 is in the second picture column and selects 2 + 3 = 5.
void TMainForm::pressBrickText(QLabel* text)
{
    const DocumentShell& s = controller().shell();
    const WallLayout layout = wallLayout(width(), logicalDpiX(), s.multiRowFlag, s.threeShotFlag);
    controller().selectBrick(brickAt(text->x(), text->y(), layout, s.multiRowFlag));
}

// Shows a modal message and returns once it is closed; the controller is not called.
void TMainForm::sendTimePlan()
{
    QMessageBox box(QMessageBox::Information, QStringLiteral("Schedra"), kTimePlanSendNotSupported, QMessageBox::Ok,
                    this);
    box.setObjectName(QStringLiteral("SendTimePlanBox"));
    box.exec();
}

} // namespace schedra

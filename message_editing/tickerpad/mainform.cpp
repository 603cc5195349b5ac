/*
 * Builds the shot editor's window and carries calls between its widgets and the ShotWindow
 * returned by controller(). A menu item, double click or wall click calls the controller; refresh
 * then copies the controller's rows, status texts and wall cells back into the widgets. The two
 * lists show the same rows side by side, so a selection or scroll in one is stored in the
 * controller and repeated in the other. While the code itself moves them, m_filling is true and
 * the list signals are ignored. The constructor's order matters, since later build steps use
 * actions and panels made by earlier ones.
 */
#include "message_editing/tickerpad/mainform.h"

#include "message_editing/shell/windowparts.h"

#include "common/suitefolder.h"
#include "sendwise/sendwise.h"

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QScrollBar>

namespace messageediting::tickerpad {
namespace {

using lumiscroll::Language;

constexpr int kListWidth = 184;
// The label rows must fit this height: the caption takes 4 to 22, the name 24 to 42 and the mark
// 44 to 84, which leaves 6 pixels below. A taller label needs a larger panel.
constexpr int kBricksHeight = 90;
constexpr int kWallLeft = 8;
constexpr int kCaptionTop = 4;
constexpr int kNameTop = 24;
constexpr int kMarkTop = 44;
constexpr int kTextHeight = 18;
constexpr int kMarkHeight = 40;

// An entry holds the object name, then the English and Slovak text, then optionally the English
// and Slovak hint. Text and hint may differ: Paste row reads "Pusti riadok" in the Slovak menu but
// has the hint "Vloz riadok". The names must match those given to addItem, addMenu and action().
const Caption kCaptions[] = {
    {"InsertMenu", "&Insert", "&Vloz"},
    {"EditRowMenuItem", "&Edit row ...", "&Edit riadok...", "Edit text", "Edit text"},
    {"CutRowMenuItem", "Cu&t row", "Odstrihni riadok", "Cut row", "Odstrihni riadok"},
    {"CopyRowMenuItem", "&Copy row", "Kopiruj riadok", "Copy row", "Kopiruj riadok"},
    {"PasteRowMenuItem", "&Paste row", "Pusti riadok", "Paste row", "Vloz riadok"},
    {"EditBricksMenuItem", "Edit &Bricks ...", "Edit &Tehly..."},
    {"BricksBarMenuItem", "&Bricksbar", "S&tenu"},
    {"SimulateMenuItem", "Simulate &panel", "Simulacia panelu"},
    {"SimulateZoomPlusMenuItem", "Zoom +", "Zoom +"},
    {"SimulateZoomMinusMenuItem", "Zoom -", "Zoom -"},
    {"MovingTextInsertMenuItem", "Moving Text ...", "Beziaci &Text ...", "Moving Text", "Beziaci text"},
    {"StayTextInsertMenuItem", "Stay Text ...", "&Stojaci Text ...", "Stay Text", "Stojaci text"},
    {"FlashingTextMenu", "&Flashing Text", "&Blikajuci Text"},
    {"NormalFlashInsertMenuItem", "Normal Flash ...", "&Normalne blikajuci ...", "Flash Text", "Blikajuci text"},
    {"InvertFlashInsertMenuItem", "Invert Flash ...", "&Inverzne blikajuci ..."},
    {"ColorFlashInsertMenuItem", "Color Flash ...", "&Farebne blikajuci ..."},
    {"DateTimeMenu", "&Date / Time", "&Datum / Cas"},
    {"TimeInsertMenuItem", "Time", "&Cas"},
    {"DateInsertMenuItem", "Date", "&Datum"},
    {"PauseInsertMenuItem", "Pause ...", "&Pauza ..."},
    {"PictureInsertMenuItem", "Picture ...", "&Obrazok ..."},
    {"SendShotMenuItem", "Send &Shot", "Odosli &Sot", "Send Shot", "Odosli Sot"},
    {"SynchroMenuItem", "&Synchro", "Synchronizacia", "Synchro", "Synchronizacia"},
    {"SendBricksMenuItem", "Send &Bricks", "Odosli &Tehly"},
    {"SetCommunicationMenuItem", "&Communication ...", "&Komunikacia ..."},
    {"ProgramHelpMenuItem", "&Tickerpad", "&Tickerpad", "Help", "Pomoc"},
    {"AboutMenuItem", "&About...", "O &programe..."},
    {"ChangeShotPopupMenuItem", "&Change ...", "&Vymen ..."},
    {"RemoveShotPopupMenuItem", "&Remove", "&Zrus"},
    {"EditShotPopupMenuItem", "&Edit", "&Edit"},
    {"SendShotPopupMenuItem", "&Send", "&Odosli"},
    {"SendBricksPopupMenuItem", "&Send Bricks", "Odosli &Tehly"},
    {"SendAllPopupMenuItem", "Send &All", "Odosli &Vsetko"},
    {"HiddenBricksPopupMenuItem", "&Hidden Bricks", "Schovaj stenu"},
    {"ClearPanelPopupMenuItem", "&Clear panel", "&Zmaz panel"},
    {"EditBricksPopupMenuItem", "&Edit Bricks ...", "Edit &Tehly..."},
};

// The values are matched to WindowProfile's fields by position, so inserting or reordering a field
// there shifts the meaning of what follows. kCaptions has to be defined above, as the profile
// takes it in.
const WindowProfile kProfile{
    QStringLiteral("Shot File type [*.sht]|*.sht|All files [*.*]|*.*"),
    QStringLiteral("sht"),
    1000,
    QStringLiteral("About Tickerpad"),
    QStringLiteral("Tickerpad"),
    3,
    QStringLiteral("The shot editor of Lumiscroll."),
    QStringLiteral("Komentar k suboru"),
    kCaptions,
    {50, 410, 0},
    33,
    21,
    0,
    0,
    shellCaptionsWithoutDiacritics(),
};

} // namespace

// The members are initialised in the order the class declares them: m_suite, then m_shell, with
// m_window still empty until the body runs. The body dereferences four library pointers, so these
// must be set once m_suite has been constructed, also when the caller passes the default empty
// Libraries.
TMainForm::TMainForm(const QStringList& arguments, Libraries libraries, QWidget* parent)
    : MessageEditorForm(kProfile, parent), m_suite(libraries, this),
      m_shell(EditorProgram::Tickerpad, lumiscroll::withTrailingSlash(lumiscroll::suiteFolder()))
{
    // The controller comes before the build steps because controller() dereferences m_window and
    // buildMenus already calls it. As m_window is declared after m_suite and m_shell, it is
    // destroyed before them.
    m_window = std::make_unique<ShotWindow>(m_shell, *libraries.blocks, *libraries.clipboard, *libraries.panels,
                                            *libraries.window, suiteEditorEnvironment());
    buildMenus();
    // The tool bar refers by name to actions of the menus, so it follows buildMenus.
    buildToolBar();
    buildLists();
    // The wall's labels are children of m_bricksPanel, which buildLists creates.
    buildBricksWall();
    addStatusPanels();
    // Comes last because showing a document ends in refresh, which writes to the lists, the wall
    // labels and the status panels.
    startEditor(arguments);
}

TMainForm::~TMainForm() = default;

void TMainForm::buildMenus()
{
    addFileMenu(1042);

    QMenu* edit = addMenu("EditMenu", 1043);
    // The four row actions are kept in local variables because the row popup below takes the same
    // QAction objects. Enabling or disabling one therefore shows in both places.
    QAction* editRow = addItem(edit, "EditRowMenuItem", 1060, [this] { command([this] { controller().edit(); }); });
    editRow->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    QAction* cut = addItem(edit, "CutRowMenuItem", 1061, [this] { command([this] { controller().cut(); }); });
    cut->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_X));
    QAction* copy = addItem(edit, "CopyRowMenuItem", 1062, [this] { command([this] { controller().copy(); }); });
    copy->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    QAction* paste = addItem(edit, "PasteRowMenuItem", 1063, [this] { command([this] { controller().paste(); }); });
    paste->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_V));
    edit->addSeparator();
    addItem(edit, "EditBricksMenuItem", 1080, [this] { command([this] { controller().editBricks(); }); });

    QMenu* view = addMenu("ViewMenu", 1044);
    // action() looks up an existing item by name instead of creating one, so these two must have
    // been added before this line.
    view->addActions({action("ToolBarMenuItem"), action("StatusBarMenuItem")});
    // The handler is empty because this class does nothing itself when the item is toggled; hiding
    // and showing the bricks panel is tied to the action elsewhere in the window shell.
    addItem(view, "BricksBarMenuItem", 1120, [] { });
    view->addSeparator();
    addItem(view, "SimulateMenuItem", 1121,
            [this] { command([this] { controller().send(DocumentSend::Simulate); }); });
    view->addActions({action("SimulateZoomPlusMenuItem"), action("SimulateZoomMinusMenuItem")});

    m_insertMenu = addMenu("InsertMenu", 1045);
    // The type is copied into the handler. The InsertCommand is a temporary that is gone when
    // addInsert returns, so capturing it by reference would leave the handler reading dead memory.
    const auto addInsert = [this](QMenu* menu, const InsertCommand& insert) {
        addItem(menu, insert.name, insert.helpTopic,
                [this, type = insert.type] { command([this, type] { controller().insert(type); }); });
    };
    // The last number is what controller().insert receives and the middle one is the help topic.
    // Neither follows the menu order: Color Flash has type 9 and topic 1137, although it stands
    // after Invert Flash with 5 and 1138. Take both from the row when moving an item.
    addInsert(m_insertMenu, {"MovingTextInsertMenuItem", 1130, 2});
    addInsert(m_insertMenu, {"StayTextInsertMenuItem", 1131, 3});
    QMenu* flashing = addSubmenu(m_insertMenu, "FlashingTextMenu", 1132);
    addInsert(flashing, {"NormalFlashInsertMenuItem", 1136, 4});
    addInsert(flashing, {"InvertFlashInsertMenuItem", 1138, 5});
    addInsert(flashing, {"ColorFlashInsertMenuItem", 1137, 9});
    QMenu* dateTime = addSubmenu(m_insertMenu, "DateTimeMenu", 1133);
    addInsert(dateTime, {"TimeInsertMenuItem", 1139, 6});
    addInsert(dateTime, {"DateInsertMenuItem", 1140, 7});
    addInsert(m_insertMenu, {"PauseInsertMenuItem", 1134, 8});
    addInsert(m_insertMenu, {"PictureInsertMenuItem", 1135, 10});

    QMenu* communication = addMenu("CommunicationMenu", 1046);
    addItem(communication, "SendAllMenuItem", 1160, [this] { command([this] { controller().send(DocumentSend::All); }); });
    addItem(communication, "SendShotMenuItem", 1161,
            [this] { command([this] { controller().send(DocumentSend::Shot); }); });
    communication->addSeparator();
    communication->addActions({action("SynchroMenuItem"), action("SendTimeDateMenuItem")});
    communication->addSeparator();
    addItem(communication, "SendBricksMenuItem", 1162,
            [this] { command([this] { controller().send(DocumentSend::Bricks); }); });
    communication->addAction(action("ClearPanelMenuItem"));

    addSettingMenu(1047, [this] { command([this] { controller().chooseModel(); }); });
    addHelpMenu(1048, 121);

    m_rowPopup = new QMenu(this);
    m_rowPopup->setObjectName(QStringLiteral("RowPopupMenu"));
    m_rowPopup->addActions({editRow, cut, copy, paste});
    m_rowPopup->addSeparator();
    // The Insert menu of the menu bar is reused as a submenu. QMenu::addMenu does not take
    // ownership of a menu passed to it, so both places can show the same object.
    m_rowPopup->addMenu(m_insertMenu);

    // These are callbacks, so the slot state is asked for when the popup needs it and not fixed at
    // construction.
    addBrickPopups(controller(), {.brickChosen = [this] { return controller().slotCommandsEnabled(); },
                                  .sendBricks = [this] { controller().send(DocumentSend::Bricks); },
                                  .sendAll = [this] { controller().send(DocumentSend::All); }});
}

void TMainForm::buildToolBar()
{
    const ToolIcon lettered[] = {
        {"CutRowMenuItem", "Cut"},        {"CopyRowMenuItem", "Cpy"},        {"PasteRowMenuItem", "Pst"},
        {"EditRowMenuItem", "Ed"},        {"MovingTextInsertMenuItem", "Mv"}, {"StayTextInsertMenuItem", "St"},
        {"NormalFlashInsertMenuItem", "Fl"}, {"SendAllMenuItem", "All"},     {"SendShotMenuItem", "Sht"},
        {"SynchroMenuItem", "Syn"},       {"ClearPanelMenuItem", "Clr"},
    };
    // The inner lists are the button groups, with 3, 1, 3 and 4 names, together the 11 actions
    // lettered above. A new button needs an entry in both lists.
    addToolRow(lettered, {{"CutRowMenuItem", "CopyRowMenuItem", "PasteRowMenuItem"},
                          {"EditRowMenuItem"},
                          {"MovingTextInsertMenuItem", "StayTextInsertMenuItem", "NormalFlashInsertMenuItem"},
                          {"SendAllMenuItem", "SendShotMenuItem", "SynchroMenuItem", "ClearPanelMenuItem"}});
}

void TMainForm::buildLists()
{
    QBoxLayout* column = addClientPanel(Qt::Vertical);
    QWidget* central = column->parentWidget();
    auto* lists = new QHBoxLayout;
    lists->setSpacing(0);
    m_macroList = new QListWidget(central);
    m_macroList->setObjectName(QStringLiteral("MacroListBox"));
    m_macroList->setFixedWidth(kListWidth);
    m_paramList = new QListWidget(central);
    m_paramList->setObjectName(QStringLiteral("ParamListBox"));
    // Both lists get the same settings and handlers, so either one can be used to select, edit,
    // scroll or open the popup.
    for (QListWidget* list : {m_macroList, m_paramList}) {
        list->setSelectionMode(QAbstractItemView::SingleSelection);
        list->setUniformItemSizes(true);
        list->setContextMenuPolicy(Qt::CustomContextMenu);
        // With scrolling per item the scroll bar's value is a row number, which is what setTopRow
        // and view.topRow work with. Scrolling per pixel would break that.
        list->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
        connect(list, &QListWidget::currentRowChanged, this, [this](int row) {
            if (!m_filling)
                showRow(row);
        });
        connect(list, &QListWidget::itemDoubleClicked, this,
                [this] { command([this] { controller().edit(); }); });
        // For a scroll area the position arrives in viewport coordinates, hence the mapping
        // through the viewport and not through the list.
        connect(list, &QWidget::customContextMenuRequested, this,
                [this, list](const QPoint& at) { m_rowPopup->popup(list->viewport()->mapToGlobal(at)); });
        connect(list->verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int top) {
            if (!m_filling)
                syncTopRow(top);
        });
        watchForPasteCheck(list);
    }
    // The bar is hidden but still holds a value, so syncTopRow can scroll this list along with the
    // visible bar of the parameter list.
    m_macroList->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lists->addWidget(m_macroList);
    lists->addWidget(m_paramList, 1);
    column->addLayout(lists, 1);

    m_bricksPanel = addBricksPanel(column);
    m_bricksPanel->setFixedHeight(kBricksHeight);
}

void TMainForm::buildBricksWall()
{
    const QFont large = wallMarkFont(font());
    for (std::size_t i = 0; i < m_captions.size(); ++i) {
        const QString& name = wallColumnNames()[i];
        m_captions[i] = wallText(m_bricksPanel, name + QStringLiteral("StaticText"));
        m_names[i] = sunkenWallText(m_bricksPanel, name + QStringLiteral("NameStaticText"));
        // The object names run from Check11StaticText for the first column to Check16StaticText
        // for the sixth: a fixed 1 followed by the slot number.
        m_marks[i] = wallText(m_bricksPanel, QStringLiteral("Check1%1StaticText").arg(i + 1));
        m_marks[i]->setFont(large);
        // A click on the caption or name selects the column, counted from 0 here, while
        // captionText and its siblings count slots from 1. The index is captured by value because
        // the loop variable changes.
        for (QLabel* text : {m_captions[i], m_names[i]})
            watchBrickText(text, [this, i] { controller().selectBrick(static_cast<int>(i)); });
        watchWallMark(m_marks[i]);
    }
}

// The wall labels are in no layout, so their positions are recomputed here from the window's
// current width. The columns share one width and differ in their left edge; the vertical positions
// are constants.
void TMainForm::layOutViews()
{
    const WallLayout layout = bricksWallLayout(width(), kWallLeft);
    for (std::size_t i = 0; i < m_captions.size(); ++i) {
        const int left = layout.lefts[i];
        m_captions[i]->setGeometry(left, kCaptionTop, layout.width, kTextHeight);
        m_names[i]->setGeometry(left, kNameTop, layout.width, kTextHeight);
        m_marks[i]->setGeometry(left, kMarkTop, layout.width, kMarkHeight);
    }
}

void TMainForm::fillLists()
{
    const ShotListView& view = controller().rows().view();
    m_filling = true;
    fillList(m_macroList, view.macroRows);
    fillList(m_paramList, view.textRows);
    for (QListWidget* list : {m_macroList, m_paramList}) {
        // The current row is set before the scroll position, because making a row current can
        // scroll it into view. The stored top row is then applied last and wins.
        list->setCurrentRow(view.selectedRow);
        list->verticalScrollBar()->setValue(view.topRow);
    }
    m_filling = false;
}

// Stores the row in the controller first and then sets both lists to the row the controller
// reports back, not to the argument. Selecting row 4 in one list thus moves the other to row 4,
// and the flag keeps that change from calling showRow again.
void TMainForm::showRow(int row)
{
    controller().rows().selectRow(row);
    m_filling = true;
    for (QListWidget* list : {m_macroList, m_paramList})
        list->setCurrentRow(controller().rows().view().selectedRow);
    m_filling = false;
    setStatusText(0, controller().rows().positionText());
}

// The list that was scrolled already stands at top, so setting it again changes nothing; the other
// one follows. Without the flag its valueChanged signal would come back in here.
void TMainForm::syncTopRow(int top)
{
    controller().rows().setTopRow(top);
    m_filling = true;
    for (QListWidget* list : {m_macroList, m_paramList})
        list->verticalScrollBar()->setValue(top);
    m_filling = false;
}

// Rewrites what the window shows from the controller's state and changes nothing in the document.
void TMainForm::refresh()
{
    ShotWindow& c = controller();
    fillLists();
    setStatusText(0, c.rows().positionText());
    setStatusText(2, c.shell().panelModel);
    for (std::size_t i = 0; i < m_captions.size(); ++i) {
        const WallCell& cell = c.wall()[i];
        m_captions[i]->setText(cell.caption);
        m_names[i]->setText(cell.name);
        m_names[i]->setToolTip(cell.hint);
        m_marks[i]->setText(cell.mark);
    }
    updatePasteItems();
}

// Shows the paste state the rows already hold and does not look at the clipboard; pasteCheck has
// that renewed first.
void TMainForm::updatePasteItems()
{
    action("PasteRowMenuItem")->setEnabled(controller().rows().pasteEnabled());
}

void TMainForm::pasteCheck()
{
    controller().rows().updatePasteEnabled();
    updatePasteItems();
}

} // namespace messageediting::tickerpad

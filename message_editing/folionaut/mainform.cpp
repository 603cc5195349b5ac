/*
 * Builds the main window of the page editor and keeps its widgets in step with the PageWindow
 * behind it. The constructor creates that controller, then the menus, whose actions the tool bar
 * looks up by name, then the list and the sheets. Choices made in the window go through command()
 * to the controller, and refresh() copies the controller's state back into the widgets. While the
 * page list is being refilled, m_filling keeps its signals from being taken for the user's own
 * choices.
 */
#include "message_editing/folionaut/mainform.h"

#include "message_editing/folionaut/pagesheets.h"

#include "message_editing/shell/windowparts.h"

#include "common/suitefolder.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace messageediting::folionaut {
namespace {

constexpr int kListWidth = 184;
// setMaxLength() also cuts text set by the program, so a name of 40 characters would be shown by
// its first 32.
constexpr int kPageNameLength = 32;

// Entries are keyed by object name, so the names must match those given to the actions, menus and
// widgets, here and in the sheets. After the key come the English and the Slovak wording, then,
// where present, a hint in both languages; the page list and the name field have only hints, hence
// their null captions.
const Caption kCaptions[] = {
    {"InsertMenu", "&Insert", "&Vlož"},
    {"EditPageEditMenuItem", "&Edit page...", "&Edituj stranu...", "Edit page", "Edituj stranu"},
    {"CutEditMenuItem", "Cut page", "Odstrihni stranu", "Cut page", "Odstrihni stranu"},
    {"CopyEditMenuItem", "Copy page", "Kopíruj stranu", "Copy page", "Kopíruj stranu"},
    {"PasteEditMenuItem", "Paste page", "Vlož stranu", "Paste page", "Vlož stranu"},
    {"SelectPicFontFilesMenuItem", "Select &Picture or Font files ...", "&Výber Obrázkovych alebo Font súborov..."},
    {"SimulateMenuItem", "Simulate &panel", "Simulácia panelu"},
    {"SimulateZoomPlusMenuItem", "Zoom +", "Zoom +"},
    {"SimulateZoomMinusMenuItem", "Zoom -", "Zoom -"},
    {"BookInsertMenuItem", "&Book page ...", "&Knižná stránka ...", "Insert Book page", "Vloží Knižnú stranu"},
    {"DiapositivInsertMenuItem", "&Diapositiv page ...", "&Diapositiv ...", "Insert Diapositiv page",
     "Vloží Diapositiv"},
    {"JealousyInsertMenuItem", "&Jealousy page ...", "&Zalúzie ...", "Insert Jealousy page", "Vloží Zalúzie"},
    {"FlashingPageMenu", "&Flashing page", "&Blikajúca stránka"},
    {"FlashingPagePopupMenu", "&Flashing page", "&Blikajúca stránka"},
    {"FlashInsertMenuItem", "&Normal flashing ...", "&Normálne blikajúca ...", "Insert Flash page",
     "Vloží Blikajúcu stranu"},
    {"ColorFlashInsertMenuItem", "&Color flashing ...", "&Farebne blikajúca ..."},
    {"InvertFlashInsertMenuItem", "&Invert flashing ...", "&Inverzne blikajúca ..."},
    {"RollingInsertMenuItem", "&Rolling page ...", "&Rolujúca stránka ...", "Insert Rolling page",
     "Vloží Rolujúcu stranu"},
    {"DateTimeInsertMenuItem", "Date/&Time page ...", "&Dátum/Cas stránka ..."},
    {"PictureInsertMenuItem", "&Picture page ...", "&Obrázok ..."},
    {"PauseInsertMenuItem", "P&ause ...", "&Pauza ..."},
    {"UniversalInsertMenuItem", "&Universal page ...", "&Univerzálna stránka ..."},
    {"SendShotMenuItem", "Send &Shot", "Odošli &Sot", "Send Shot", "Odošli Sot"},
    {"SendPicturesMenuItem", "Send &Pictures", "Odošli &Obrázky"},
    {"SendFontsMenuItem", "Send &Fonts", "Odošli &Fonty"},
    {"SynchroMenuItem", "S&ynchro", "Synchronizácia", "Synchro", "Synchronizácia"},
    {"SetCommunicationMenuItem", "&Communication ...", "&Komunikácia ..."},
    {"ProgramHelpMenuItem", "&Folionaut", "&Folionaut", "Help", "Pomoc"},
    {"AboutMenuItem", "&About Folionaut...", "O &programe..."},
    {"EditPagePopupMenuItem", "Page Edit ...", "&Edituj stranu..."},
    {"CutPagePopupMenuItem", "Cut page", "Odstrihni stranu"},
    {"CopyPagePopupMenuItem", "Copy page", "Kopíruj stranu"},
    {"PastePagePopupMenuItem", "Paste page", "Vlož stranu"},
    {"InsertPagePopupMenu", "Insert page", "&Vlož"},
    // The page list and the page head.
    {"PageListBox", nullptr, nullptr, "List of exists page", "Zoznam vytvorených stránok"},
    {"NameOfPageEdit", nullptr, nullptr, "Name of page defined by user", "Meno stránky definované užívatelom"},
    {"PageEditButton", "Page Edit", "Edituj stranu"},
    {"NameOfPageLabel", "Name of Page", "Názov strany"},
    // The labels of the sheets; labels of one kind share their name.
    {"EntryEffectLabel", "Entry effect", "Spôsob zobrazenia"},
    {"ClearEffectLabel", "Clear effect", "Spôsob zmazania"},
    {"PauseLabel", "Pause", "Pauza"},
    {"FontLabel", "Font", "Písmo"},
    {"Row1Label", "1. row", "1. riadok"},
    {"Row2Label", "2. row", "2. riadok"},
    {"Row3Label", "3. row", "3. riadok"},
    {"Row4Label", "4. row", "4. riadok"},
    {"Row5Label", "5. row", "5. riadok"},
    {"Row6Label", "6. row", "6. riadok"},
    {"Row7Label", "7. row", "7. riadok"},
    {"TextOnLabel", "Text On", "Text zapnutý"},
    {"TextOffLabel", "Text Off", "Text vypnutý"},
    {"CycleLabel", "Cycle", "Opakuj"},
    {"StepLabel", "Step", "Krok"},
    {"ColorsLabel", "Colors:", "Farby:"},
    {"BackColorsLabel", "Back Colors:", "Pozadie:"},
    {"DirectionLabel", "Direction", "Smer"},
    {"SpeedLabel", "Speed", "Rýchlosť"},
    {"ColorLabel", "Color:", "Farba:"},
    {"BackColorLabel", "Back Color:", "Pozadie:"},
    {"EndingLabel", "Ending", "Ukončenie"},
    {"Mode1Label", "1. Mode", "1. Mod"},
    {"Mode2Label", "2. Mode", "2. Mod"},
    {"Mode3Label", "3. Mode", "3. Mod"},
    {"Mode4Label", "4. Mode", "4. Mod"},
    {"Mode5Label", "5. Mode", "5. Mod"},
    {"Mode6Label", "6. Mode", "6. Mod"},
    {"Mode7Label", "7. Mode", "7. Mod"},
    {"Picture1RadioButton", "Picture 1", "Obrázok 1"},
    {"Picture2RadioButton", "Picture 2", "Obrázok 2"},
    {"Picture3RadioButton", "Picture 3", "Obrázok 3"},
    {"Picture1FilesBitBtn", "Picture files", "Obrázkove súbory"},
    {"Picture2FilesBitBtn", "Picture files", "Obrázkove súbory"},
    {"Picture3FilesBitBtn", "Picture files", "Obrázkove súbory"},
    {"Picture4FilesBitBtn", "Picture files", "Obrázkove súbory"},
    {"Picture5FilesBitBtn", "Picture files", "Obrázkove súbory"},
    {"Picture6FilesBitBtn", "Picture files", "Obrázkove súbory"},
    {"Picture7FilesBitBtn", "Picture files", "Obrázkove súbory"},
};

// The values are matched to the profile's fields by position, so a field inserted there shifts
// everything after it here.
const WindowProfile kProfile{
    QStringLiteral("Multiline File type [*.mls]|*.mls|All files [*.*]|*.*"),
    QStringLiteral("mls"),
    5000,
    QStringLiteral("About Folionaut"),
    QStringLiteral("Folionaut"),
    8,
    QStringLiteral("The page editor of Lumiscroll."),
    QString::fromUtf8("Komentár k súboru"),
    kCaptions,
    {200, 150, 0},
    30,
    19,
    5000,
    5040,
    shellCaptionsWithDiacritics(),
};

} // namespace

TMainForm::TMainForm(const QStringList& arguments, Libraries libraries, QWidget* parent)
    : MessageEditorForm(kProfile, parent), m_suite(libraries, this),
      m_shell(EditorProgram::Folionaut, lumiscroll::withTrailingSlash(lumiscroll::suiteFolder()))
{
    // The four library pointers are dereferenced here, so they must be set by now even when the
    // caller left the libraries argument at its empty default. m_window is declared after m_shell,
    // on which it is built, and so is destroyed before it; keep that order.
    m_window = std::make_unique<PageWindow>(m_shell, *libraries.blocks, *libraries.clipboard, *libraries.panels,
                                            *libraries.window, suiteEditorEnvironment());
    // refresh() uses the list, the name field, the sheets and the menu actions without null
    // checks, so startEditor() comes only after all of them exist.
    buildMenus();
    buildToolBar();
    buildClientArea();
    addStatusPanels();
    startEditor(arguments);
}

TMainForm::~TMainForm() = default;

void TMainForm::buildMenus()
{
    addFileMenu(5042);

    QMenu* edit = addMenu("EditMenu", 5043);
    // The outer lambda runs when the item is chosen and passes the real work to command(). The
    // name is what action() later finds the item by, and the number after it is its help topic.
    addItem(edit, "EditPageEditMenuItem", 5060, [this] { command([this] { controller().edit(); }); });
    QAction* cut = addItem(edit, "CutEditMenuItem", 5061, [this] { command([this] { controller().cut(); }); });
    cut->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_X));
    QAction* copy = addItem(edit, "CopyEditMenuItem", 5062, [this] { command([this] { controller().copy(); }); });
    copy->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    QAction* paste = addItem(edit, "PasteEditMenuItem", 5063, [this] { command([this] { controller().paste(); }); });
    paste->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_V));
    edit->addSeparator();
    addItem(edit, "SelectPicFontFilesMenuItem", 5080,
            [this] { command([this] { controller().selectPictureOrFontFiles(); }); });

    QMenu* view = addMenu("ViewMenu", 5044);
    // These two items are not made in this function but fetched by name, as are the zoom, synchro,
    // time and clear items further down, so they must already exist when the menus are built.
    view->addActions({action("ToolBarMenuItem"), action("StatusBarMenuItem")});
    view->addSeparator();
    addItem(view, "SimulateMenuItem", 0, [this] { command([this] { controller().simulate(); }); });
    view->addActions({action("SimulateZoomPlusMenuItem"), action("SimulateZoomMinusMenuItem")});

    QMenu* insert = addMenu("InsertMenu", 5055);
    // With no menu given, the action can afterwards be placed in both the Insert menu and the
    // popup. The lambda copies c.type because c refers to a temporary that is gone before the item
    // is chosen; it must not capture c itself.
    const auto addInsert = [this](const InsertCommand& c) {
        return addItem(nullptr, c.name, c.helpTopic,
                       [this, type = c.type] { command([this, type] { controller().insert(type); }); });
    };
    // The last number of each entry is the page type handed to insert(), so choosing the book page
    // calls insert(11).
    const QList<QAction*> pages{addInsert({"BookInsertMenuItem", 5130, 11}),
                                addInsert({"DiapositivInsertMenuItem", 5131, 12}),
                                addInsert({"JealousyInsertMenuItem", 5132, 13})};
    const QList<QAction*> flashing{addInsert({"FlashInsertMenuItem", 5138, 14}),
                                   addInsert({"ColorFlashInsertMenuItem", 5139, 15}),
                                   addInsert({"InvertFlashInsertMenuItem", 5140, 16})};
    const QList<QAction*> others{addInsert({"RollingInsertMenuItem", 5134, 17}),
                                 addInsert({"DateTimeInsertMenuItem", 5135, 18}),
                                 addInsert({"PictureInsertMenuItem", 5137, 19}),
                                 addInsert({"PauseInsertMenuItem", 5136, 20})};
    QAction* universal = addItem(nullptr, "UniversalInsertMenuItem", 0, [] { });
    universal->setEnabled(false);
    // Both menus take the same page actions, so a change to one shows in both. Only the flashing
    // submenu is made anew, under a name with its own caption entry. The lambda captures by
    // reference and so may be called only inside this function.
    const auto fillInsertMenu = [&](QMenu* menu, const char* flashingName) {
        menu->addActions(pages);
        addSubmenu(menu, flashingName, 5133)->addActions(flashing);
        menu->addActions(others);
        menu->addSeparator();
        menu->addAction(universal);
    };
    fillInsertMenu(insert, "FlashingPageMenu");

    QMenu* communication = addMenu("CommunicationMenu", 5056);
    addItem(communication, "SendAllMenuItem", 5160, [this] { command([this] { controller().send(PageSend::All); }); });
    addItem(communication, "SendShotMenuItem", 5161,
            [this] { command([this] { controller().send(PageSend::Shot); }); });
    // Shown, never enabled.
    addItem(communication, "SendPicturesMenuItem", 0, [] { })->setEnabled(false);
    addItem(communication, "SendFontsMenuItem", 0, [] { })->setEnabled(false);
    communication->addSeparator();
    communication->addActions({action("SynchroMenuItem"), action("SendTimeDateMenuItem")});
    communication->addSeparator();
    communication->addAction(action("ClearPanelMenuItem"));

    addSettingMenu(5057, [this] { command([this] { controller().chooseModel(); }); });
    addHelpMenu(5058, 1);

    m_pagePopup = new QMenu(this);
    m_pagePopup->setObjectName(QStringLiteral("PagePopupMenu"));
    m_pagePopup->installEventFilter(this); // F1 on its items
    // The popup's four page items are actions of their own beside those of the Edit menu.
    // updatePageCommands() and updatePasteItems() therefore have to set both of each pair, or the
    // popup would offer a command the menu refuses.
    addItem(m_pagePopup, "EditPagePopupMenuItem", 5060, [this] { command([this] { controller().edit(); }); });
    addItem(m_pagePopup, "CutPagePopupMenuItem", 5061, [this] { command([this] { controller().cut(); }); });
    addItem(m_pagePopup, "CopyPagePopupMenuItem", 5062, [this] { command([this] { controller().copy(); }); });
    addItem(m_pagePopup, "PastePagePopupMenuItem", 5063, [this] { command([this] { controller().paste(); }); });
    m_pagePopup->addSeparator();
    fillInsertMenu(addSubmenu(m_pagePopup, "InsertPagePopupMenu", 5055), "FlashingPagePopupMenu");
}

void TMainForm::buildToolBar()
{
    // Pairs the name of a menu action with its letters. The same thirteen names stand in the
    // groups below, so a button added to one table belongs in the other as well.
    const ToolIcon lettered[] = {
        {"CutEditMenuItem", "Cut"},     {"CopyEditMenuItem", "Cpy"},       {"PasteEditMenuItem", "Pst"},
        {"EditPageEditMenuItem", "Ed"}, {"BookInsertMenuItem", "Bk"},      {"DiapositivInsertMenuItem", "Dia"},
        {"JealousyInsertMenuItem", "Jl"}, {"FlashInsertMenuItem", "Fl"},   {"RollingInsertMenuItem", "Rol"},
        {"SendAllMenuItem", "All"},     {"SendShotMenuItem", "Sht"},       {"SynchroMenuItem", "Syn"},
        {"ClearPanelMenuItem", "Clr"},
    };
    addToolRow(lettered, {{"CutEditMenuItem", "CopyEditMenuItem", "PasteEditMenuItem"},
                          {"EditPageEditMenuItem"},
                          {"BookInsertMenuItem", "DiapositivInsertMenuItem", "JealousyInsertMenuItem",
                           "FlashInsertMenuItem", "RollingInsertMenuItem"},
                          {"SendAllMenuItem", "SendShotMenuItem", "SynchroMenuItem", "ClearPanelMenuItem"}});
}

void TMainForm::buildClientArea()
{
    QBoxLayout* columns = addClientPanel(Qt::Horizontal);
    QWidget* central = columns->parentWidget();

    m_pageList = new QListWidget(central);
    m_pageList->setObjectName(QStringLiteral("PageListBox"));
    m_pageList->setFixedWidth(kListWidth);
    m_pageList->setSelectionMode(QAbstractItemView::SingleSelection);
    // This signal also comes when the program itself changes the row, and may then carry -1 for no
    // row. Passing that on would alter the very selection that fillPageList() is about to show.
    connect(m_pageList, &QListWidget::currentRowChanged, this, [this](int index) {
        if (!m_filling)
            command([this, index] { controller().selectPage(index); });
    });
    connect(m_pageList, &QListWidget::itemDoubleClicked, this, [this] { command([this] { controller().edit(); }); });
    // With the list scrolling by whole items, the bar's value is the index of the top page, and it
    // is stored so that the next refill can restore the view. It goes to the controller directly,
    // not through command().
    connect(m_pageList->verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int top) {
        if (!m_filling)
            controller().pages().setTopIndex(top);
    });
    watchForPasteCheck(m_pageList);
    columns->addWidget(m_pageList);

    auto* page = new QWidget(central);
    page->setObjectName(QStringLiteral("PagePanel"));
    auto* rows = new QVBoxLayout(page);
    rows->setContentsMargins(4, 4, 0, 0);
    rows->setSpacing(2);
    auto* head = new QWidget(page);
    head->setObjectName(QStringLiteral("PageHeadPanel"));
    auto* headRow = new QHBoxLayout(head);
    headRow->setContentsMargins(2, 0, 2, 0);
    m_pageEditButton = new QPushButton(head);
    m_pageEditButton->setObjectName(QStringLiteral("PageEditButton"));
    connect(m_pageEditButton, &QPushButton::clicked, this, [this] { command([this] { controller().edit(); }); });
    auto* nameLabel = new QLabel(head);
    nameLabel->setObjectName(QStringLiteral("NameOfPageLabel"));
    m_pageName = new QLineEdit(head);
    m_pageName->setObjectName(QStringLiteral("NameOfPageEdit"));
    m_pageName->setReadOnly(true);
    m_pageName->setMaxLength(kPageNameLength);
    m_pageName->setFixedWidth(240);
    headRow->addWidget(m_pageEditButton);
    headRow->addSpacing(12);
    headRow->addWidget(nameLabel);
    headRow->addWidget(m_pageName);
    headRow->addStretch(1);
    rows->addWidget(head);

    // The sheets know nothing of the controller: the row number of a pressed picture files button
    // comes back through this callback and goes on to editRowBricks().
    m_sheets = new PageSheets([this](int row) { command([this, row] { controller().editRowBricks(row); }); }, page);
    auto* scroll = new QScrollArea(page);
    scroll->setObjectName(QStringLiteral("PageScrollBox"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(m_sheets);
    rows->addWidget(scroll, 1);
    columns->addWidget(page, 1);

    // The list, the head and the sheets open the same popup. Each lambda holds its own copy of w,
    // since the loop variable no longer exists when the menu is asked for.
    for (QWidget* w : {static_cast<QWidget*>(m_pageList), head, static_cast<QWidget*>(m_sheets)}) {
        w->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(w, &QWidget::customContextMenuRequested, this,
                [this, w](const QPoint& at) { m_pagePopup->popup(w->mapToGlobal(at)); });
    }
}

void TMainForm::fillPageList()
{
    const PageListView& view = controller().pages().view();
    // Refilling moves the current row and the scroll bar, and without the flag the handlers would
    // write those passing values back to the controller. A top index of 12 could be stored as 0
    // before it is restored.
    m_filling = true;
    fillList(m_pageList, view.pages);
    // The row comes before the scroll position because setCurrentRow() may itself scroll the list
    // to bring that row into sight.
    m_pageList->setCurrentRow(view.selectedIndex);
    m_pageList->verticalScrollBar()->setValue(view.topIndex);
    // Must be reached on every path, or the list would no longer report selections and scrolling.
    m_filling = false;
}

void TMainForm::updatePageCommands()
{
    const bool enabled = controller().pageCommandsEnabled();
    // action() is used without a null check, so these names have to exist. Paste is absent, as
    // updatePasteItems() sets it by a rule of its own.
    for (const char* name : {"EditPageEditMenuItem", "EditPagePopupMenuItem", "CutEditMenuItem",
                             "CutPagePopupMenuItem", "CopyEditMenuItem", "CopyPagePopupMenuItem"})
        action(name)->setEnabled(enabled);
    m_pageEditButton->setEnabled(enabled);
}

// Shows the whole state anew whatever has changed, so a command needs to alter only the controller
// and can leave the widgets alone.
void TMainForm::refresh()
{
    PageWindow& c = controller();
    fillPageList();
    setStatusText(0, c.pageStatus());
    setStatusText(2, c.shell().panelModel);
    // Limits the rows before showView() fills and shows a sheet, so surplus rows are already
    // hidden when a sheet appears.
    m_sheets->showRows(c.rowsShown());
    m_pageName->setText(c.pageName());
    m_sheets->showView(c.pageView());
    updatePageCommands();
    updatePasteItems();
}

void TMainForm::languageChanged()
{
    // The controller changes language first, because refresh() takes texts such as the page status
    // from it.
    controller().followLanguage();
    refresh();
}

void TMainForm::updatePasteItems()
{
    const bool enabled = controller().pages().pasteEnabled();
    action("PasteEditMenuItem")->setEnabled(enabled);
    action("PastePagePopupMenuItem")->setEnabled(enabled);
}

void TMainForm::pasteCheck()
{
    // The answer has to be renewed before the two items read it. The list and the sheets stay as
    // they are, so this does less work than refresh().
    controller().pages().updatePasteEnabled();
    updatePasteItems();
}

} // namespace messageediting::folionaut

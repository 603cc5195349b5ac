/*
 * Builds the window of a document editor and carries its commands to the controller and its shell.
 * The constructor makes the shared actions by name; a program then builds its menus, bars and
 * panels around them by looking up those names, and calls startEditor last. Most commands pass
 * through command(), which runs the act, calls refresh() and renews the title, while file commands
 * first ask about unsaved changes. One event filter serves F1 in menus, presses on the bricks wall
 * and the paste check. The flag m_started holds back paste checks until the controller has
 * started, and makes closing store the settings once.
 */
#include "message_editing/shell/editorwindow.h"

#include "message_editing/shell/librarycalls.h"
#include "message_editing/shell/windowparts.h"

#include "message_editing/core/brickstore.h"

#include "panel_link/documents/brickpath.h"
#include "sendwise/sendwise.h"
#include "sendwise/standardpicture.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>

#include <vector>

namespace messageediting {
namespace {

using lumiscroll::Language;

// The dynamic property that carries a help topic, so that widgets, menus and actions can be asked
// for it in the same way.
const char* const kHelpTopicProperty = "helpTopic";

void setHelpTopic(QObject* object, int topic)
{
    // A topic of 0 leaves the object as it is: a new object stays without a topic, and one set
    // earlier is kept, not cleared.
    if (topic > 0)
        object->setProperty(kHelpTopicProperty, topic);
}

int helpTopicOf(const QObject* object)
{
    // A property that was never set reads as an invalid QVariant, which converts to 0, so 0 means
    // that the object has no topic.
    return object == nullptr ? 0 : object->property(kHelpTopicProperty).toInt();
}

// Each row holds an object name, the English and Slovak captions and, for some, the two hints. The
// name must match the one given to addMenu or newAction, and "&" marks the letter that works as
// the keyboard mnemonic.
const Caption kShellCaptionsWithDiacritics[] = {
    {"FileMenu", "&File", "&Súbor"},
    {"EditMenu", "&Edit", "&Edit"},
    {"ViewMenu", "&View", "&Zobraz"},
    {"CommunicationMenu", "&Communication", "&Odoslať"},
    {"SettingMenu", "&Setting", "&Nastavenie"},
    {"HelpMenu", "&Help", "&Pomoc"},
    {"NewMenuItem", "&New", "&Nový", "New file", "Nový súbor"},
    {"OpenMenuItem", "&Open...", "&Otvoriť...", "Open file", "Otvor súbor"},
    {"SaveMenuItem", "&Save", "&Uložiť", "Save file", "Ulož súbor"},
    {"SaveAsMenuItem", "Save &As...", "Uložiť &ako..."},
    {"CloseMenuItem", "&Close", "&Zavrieť"},
    {"CommentMenuItem", "Co&mment...", "Ko&mentár..."},
    {"ExitMenuItem", "E&xit", "&Koniec"},
    {"ToolBarMenuItem", "&Toolbar", "Panel &nástrojov"},
    {"StatusBarMenuItem", "&Statusbar", "&Stavový riadok"},
    {"SendAllMenuItem", "Send &All", "Odošli &Všetko", "Send All", "Odošli všetko"},
    {"SendTimeDateMenuItem", "Send &Time/Date", "Nastav &Cas/Dátum"},
    {"ClearPanelMenuItem", "&Clear panel", "&Zmaž panel", "Clear panel", "Zmaž panel"},
    {"ModelMenuItem", "&Model ...", "&Model ..."},
    {"PanelRegistryMenuItem", "Panel &Registry ...", "Panel &Register ..."},
    {"LxHelpMenuItem", "&Lumiscroll", "&Lumiscroll"},
};

// The UTF-8 of text with its letters' diacritics taken off ("Uložiť" as
// "Ulozit"); nullptr stays.
const char* withoutDiacritics(const char* text, std::vector<QByteArray>& store)
{
    if (text == nullptr)
        return nullptr;
    // Form D splits an accented letter into its base letter and a combining mark, and the marks
    // are then dropped: "Zmaž" becomes "Zmaz" plus a caron, then "Zmaz". Without the split there
    // would be no separate mark to remove.
    QString plain = QString::fromUtf8(text).normalized(QString::NormalizationForm_D);
    plain.removeIf([](QChar c) { return c.category() == QChar::Mark_NonSpacing; });
    // The returned pointer leads into the stored array, so it is good only as long as store lives.
    return store.emplace_back(plain.toUtf8()).constData();
}

} // namespace

std::span<const Caption> shellCaptionsWithDiacritics()
{
    return kShellCaptionsWithDiacritics;
}

std::span<const Caption> shellCaptionsWithoutDiacritics()
{
    // The captions hold bare pointers into texts, so the two are kept together and live equally
    // long.
    struct Plain {
        std::vector<QByteArray> texts;
        std::vector<Caption> captions;
    };
    // Built on the first call and kept until the program ends, which lets callers hold the
    // returned span without owning anything.
    static const Plain plain = [] {
        Plain made;
        // A QByteArray keeps its bytes in place when the vector moves it.
        for (const Caption& c : kShellCaptionsWithDiacritics)
            made.captions.push_back({c.objectName, c.english, withoutDiacritics(c.slovak, made.texts), c.hintEnglish,
                                     withoutDiacritics(c.hintSlovak, made.texts)});
        return made;
    }();
    return plain.captions;
}

// The profile is kept by reference and must outlive the window. The controller() of the derived
// class cannot be called yet; the actions made here only capture this and ask for it when they are
// triggered.
MessageEditorForm::MessageEditorForm(const WindowProfile& profile, QWidget* parent)
    : QMainWindow(parent), m_profile(profile)
{
    setObjectName(QStringLiteral("TMainForm"));
    createShellActions();
}

QAction* MessageEditorForm::newAction(const char* name, int helpTopic)
{
    // The window itself is the parent, even for items later placed in a menu, because action()
    // searches only the window's direct children.
    auto* item = new QAction(this);
    item->setObjectName(QString::fromLatin1(name));
    setHelpTopic(item, helpTopic);
    return item;
}

QAction* MessageEditorForm::action(const char* name) const
{
    // Gives nullptr for a name not made yet. Most callers use the result unchecked, so an item has
    // to be created before the menu, tool bar or panel that names it; BricksBarMenuItem is tested
    // where a program may do without it.
    return findChild<QAction*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
}

QMenu* MessageEditorForm::addMenu(const char* name, int helpTopic)
{
    // The title stays empty until setLanguage() applies the captions by object name.
    QMenu* menu = menuBar()->addMenu(QString());
    menu->setObjectName(QString::fromLatin1(name));
    setHelpTopic(menu, helpTopic);
    // Lets eventFilter() see F1 while this menu is open.
    menu->installEventFilter(this);
    return menu;
}

QMenu* MessageEditorForm::addSubmenu(QMenu* parent, const char* name, int helpTopic)
{
    QMenu* menu = parent->addMenu(QString());
    menu->setObjectName(QString::fromLatin1(name));
    setHelpTopic(menu, helpTopic);
    // While the parent menu is open, its active action is this submenu's menuAction(), so the
    // topic must sit there too for F1 to find it before the submenu opens.
    setHelpTopic(menu->menuAction(), helpTopic);
    menu->installEventFilter(this);
    return menu;
}

// Makes the actions without placing them: the add functions, or the program, put them into menus
// and bars later. Those with their own handlers here are ready to trigger as soon as the
// controller exists.
void MessageEditorForm::createShellActions()
{
    newAction("NewMenuItem", 20);
    newAction("OpenMenuItem", 21);
    QAction* save = newAction("SaveMenuItem", 22);
    save->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    newAction("SaveAsMenuItem", 23);
    newAction("CloseMenuItem", 24);
    newAction("CommentMenuItem", 25);
    newAction("ExitMenuItem", 26);
    connect(action("NewMenuItem"), &QAction::triggered, this, [this] { newCommand(); });
    connect(action("OpenMenuItem"), &QAction::triggered, this, [this] { openCommand(); });
    connect(save, &QAction::triggered, this, [this] { saveCommand(); });
    connect(action("SaveAsMenuItem"), &QAction::triggered, this, [this] { saveAsCommand(); });
    // Close empties the editor just as New does, prompt included; it does not close the window,
    // which is left to Exit.
    connect(action("CloseMenuItem"), &QAction::triggered, this, [this] { newCommand(); });
    connect(action("CommentMenuItem"), &QAction::triggered, this, [this] { commentCommand(); });
    connect(action("ExitMenuItem"), &QAction::triggered, this, &QWidget::close);

    for (const char* name : {"ToolBarMenuItem", "StatusBarMenuItem"}) {
        // The first letter tells the two names apart: "ToolBarMenuItem" gets topic 50 and
        // "StatusBarMenuItem" 51.
        QAction* bar = newAction(name, name[0] == 'T' ? 50 : 51);
        bar->setCheckable(true);
        // Set before the handlers are connected, so the initial check does not touch bars that are
        // yet to be built.
        bar->setChecked(true);
    }
    connect(action("ToolBarMenuItem"), &QAction::toggled, this, [this](bool on) {
        // The bar is looked up at each toggle because addToolRow() creates it after this handler
        // is connected. In a window without one the toggle changes nothing.
        if (auto* tools = findChild<QToolBar*>(QStringLiteral("ToolBar")))
            tools->setVisible(on);
    });
    connect(action("StatusBarMenuItem"), &QAction::toggled, this, [this](bool on) { statusBar()->setVisible(on); });

    // With a null menu, addItem() only creates and connects the action. Zooming bypasses
    // command(), so it neither calls refresh() nor renews the title, but each step may reach or
    // leave a limit and both zoom items are enabled anew.
    addItem(nullptr, "SimulateZoomPlusMenuItem", 0, [this] {
        controller().shell().zoomIn();
        updateZoomItems();
    });
    addItem(nullptr, "SimulateZoomMinusMenuItem", 0, [this] {
        controller().shell().zoomOut();
        updateZoomItems();
    });

    // The outer lambda is the slot; the inner one is the act that command() runs before it
    // redraws.
    addItem(nullptr, "SynchroMenuItem", 80, [this] { command([this] { controller().synchro(); }); });
    addItem(nullptr, "SendTimeDateMenuItem", 81, [this] { command([this] { controller().sendTimeDate(); }); });
    addItem(nullptr, "ClearPanelMenuItem", 82, [this] { command([this] { controller().clearPanel(); }); });

    QAction* formHelp = addItem(nullptr, "FormHelpAction", 0, [this] { showFormHelp(); });
    formHelp->setShortcut(QKeySequence(Qt::Key_F1));
    formHelp->setShortcutContext(Qt::WindowShortcut);
    // A shortcut works only for an action that belongs to a widget. This one is in no menu, so it
    // is added to the window itself.
    addAction(formHelp);

    addItem(nullptr, "ProgramHelpMenuItem", m_profile.helpTopic, [this] { showHelp(m_profile.helpTopic); });
    // The topic 121 is what F1 shows on this item, while choosing the item opens topic 1.
    // addHelpMenu() may replace the former, not the latter.
    addItem(nullptr, "LxHelpMenuItem", 121, [this] { showHelp(1); });
    addItem(nullptr, "AboutMenuItem", 124, [this] { aboutCommand(); });
}

void MessageEditorForm::addFileMenu(int helpTopic)
{
    QMenu* file = addMenu("FileMenu", helpTopic);
    file->addActions({action("NewMenuItem"), action("OpenMenuItem"), action("SaveMenuItem"), action("SaveAsMenuItem"),
                      action("CloseMenuItem")});
    file->addSeparator();
    file->addAction(action("CommentMenuItem"));
    file->addSeparator();
    file->addAction(action("ExitMenuItem"));
}

// The Setting menu is built in two halves so that addSettingMenu() can put the program's Model
// item between them.
QMenu* MessageEditorForm::beginSettingMenu(int helpTopic)
{
    QMenu* setting = addMenu("SettingMenu", helpTopic);
    addItem(setting, "SetCommunicationMenuItem", 210,
            [this] { command([this] { controller().communicationSettings(); }); });
    return setting;
}

void MessageEditorForm::endSettingMenu(QMenu* setting)
{
    addItem(setting, "PanelRegistryMenuItem", 480, [this] { command([this] { controller().panelRegistry(); }); });
    setting->addSeparator();
    QMenu* language = addSubmenu(setting, "LanguageMenu", 100);
    // The group is exclusive by default: checking one language unchecks the other, and
    // setLanguage() relies on that.
    auto* group = new QActionGroup(this);
    QAction* english = addItem(language, "EngLangSettingMenuItem", 100, [this] { setLanguage(Language::English); });
    QAction* slovak = addItem(language, "SlovakLangSettingMenuItem", 100, [this] { setLanguage(Language::Slovak); });
    for (QAction* item : {english, slovak}) {
        item->setCheckable(true);
        group->addAction(item);
    }
}

void MessageEditorForm::addHelpMenu(int helpTopic, int suiteTopic)
{
    QMenu* help = addMenu("HelpMenu", helpTopic);
    // The action was made with a topic of its own; a suiteTopic above 0 replaces it.
    setHelpTopic(action("LxHelpMenuItem"), suiteTopic);
    help->addActions({action("ProgramHelpMenuItem"), action("LxHelpMenuItem")});
    help->addSeparator();
    help->addAction(action("AboutMenuItem"));
}

// Every action named in lettered or groups must exist already, since each is looked up and used at
// once. The profile's height and help topic apply to the whole row.
void MessageEditorForm::addToolRow(std::span<const ToolIcon> lettered,
                                   std::initializer_list<std::initializer_list<const char*>> groups)
{
    QToolBar* tools = addToolBar(QString());
    tools->setObjectName(QStringLiteral("ToolBar"));
    tools->setMovable(false);
    tools->setFloatable(false);
    tools->setFixedHeight(m_profile.toolBarHeight);
    // Qt lists this action in the main window's context menu. Disabled, it cannot hide the bar
    // behind the back of ToolBarMenuItem, whose check mark is what closeEvent() stores.
    tools->toggleViewAction()->setEnabled(false);
    setHelpTopic(tools, m_profile.toolBarHelpTopic);
    watchForPasteCheck(tools);

    QStyle* look = style();
    action("NewMenuItem")->setIcon(sendwise::standardPicture(QStyle::SP_FileIcon, look));
    action("OpenMenuItem")->setIcon(sendwise::standardPicture(QStyle::SP_DirOpenIcon, look));
    action("SaveMenuItem")->setIcon(sendwise::standardPicture(QStyle::SP_DialogSaveButton, look));
    action("ProgramHelpMenuItem")->setIcon(sendwise::standardPicture(QStyle::SP_DialogHelpButton, look));
    for (const ToolIcon& icon : lettered)
        action(icon.action)->setIcon(letterIcon(QString::fromLatin1(icon.letters)));

    tools->addActions({action("NewMenuItem"), action("OpenMenuItem"), action("SaveMenuItem")});
    for (const std::initializer_list<const char*>& group : groups) {
        tools->addSeparator();
        for (const char* name : group)
            tools->addAction(action(name));
    }
    tools->addSeparator();
    tools->addAction(action("ProgramHelpMenuItem"));
}

void MessageEditorForm::addStatusPanels()
{
    QStatusBar* bar = statusBar();
    bar->setSizeGripEnabled(false);
    bar->setFixedHeight(m_profile.statusBarHeight);
    for (std::size_t i = 0; i < m_statusPanels.size(); ++i) {
        auto* panel = new QLabel(bar);
        panel->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
        panel->setFrameShape(QFrame::Panel);
        panel->setFrameShadow(QFrame::Sunken);
        const int width = m_profile.statusWidths[i];
        if (width > 0)
            panel->setFixedWidth(width);
        if (i == 0)
            panel->setAlignment(Qt::AlignCenter);
        // A positive width is fixed and gets no stretch; 0 gets stretch 1 and fills what is left.
        // With widths 80, 0 and 120, the middle panel grows with the window.
        bar->addWidget(panel, width > 0 ? 0 : 1);
        m_statusPanels[i] = panel;
    }
    m_statusPanels[1]->setText(QStringLiteral("Ready"));
}

void MessageEditorForm::setStatusText(int panel, const QString& value)
{
    // Before addStatusPanels() the pointers are null and the text is dropped. A panel number
    // outside 0 to 2 makes at() throw; a negative one becomes a huge index and throws as well.
    if (QLabel* label = m_statusPanels.at(static_cast<std::size_t>(panel)))
        label->setText(value);
}

void MessageEditorForm::watchForPasteCheck(QWidget* widget)
{
    widget->installEventFilter(this);
}

QBoxLayout* MessageEditorForm::addClientPanel(Qt::Orientation orientation)
{
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("ClientPanel"));
    // The cast gives both branches of the conditional one common type, as the two layout classes
    // do not convert to each other.
    QBoxLayout* parts = orientation == Qt::Horizontal ? static_cast<QBoxLayout*>(new QHBoxLayout(client))
                                                      : new QVBoxLayout(client);
    parts->setContentsMargins(0, 0, 0, 0);
    parts->setSpacing(0);
    setCentralWidget(client);
    return parts;
}

void MessageEditorForm::buildBrickPopups(const BrickCommands& bricks, WallPopupEntries entries)
{
    // Wraps each act in command(), so that a popup choice also redraws and renews the title. The
    // items belong to the window, not to the popup, which is why the prepare functions can find
    // them by name.
    const auto addCommand = [this](QMenu* menu, const char* name, std::function<void()> act) {
        return addItem(menu, name, 0, [this, act = std::move(act)] { command(act); });
    };
    m_brickPopup = new QMenu(this);
    m_brickPopup->setObjectName(QStringLiteral("BricksItemPopupMenu"));
    addCommand(m_brickPopup, "ChangeShotPopupMenuItem", bricks.change);
    addCommand(m_brickPopup, "RemoveShotPopupMenuItem", bricks.remove);
    addCommand(m_brickPopup, "EditShotPopupMenuItem", bricks.edit);
    addCommand(m_brickPopup, "SendShotPopupMenuItem", bricks.send);

    m_wallPopup = new QMenu(this);
    m_wallPopup->setObjectName(QStringLiteral("BricksPopupMenu"));
    addCommand(m_wallPopup, "SendBricksPopupMenuItem", std::move(entries.sendBricks));
    addCommand(m_wallPopup, "SendAllPopupMenuItem", std::move(entries.sendAll));
    // The handler is empty because this item works through its toggled signal, which
    // addBricksPanel() connects.
    addItem(m_wallPopup, "HiddenBricksPopupMenuItem", 0, [] { });
    if (entries.separatorAfterHiddenBricks)
        m_wallPopup->addSeparator();
    addCommand(m_wallPopup, "ClearPanelPopupMenuItem", [this] { controller().clearPanel(); });
    addCommand(m_wallPopup, "EditBricksPopupMenuItem", bricks.editBricks);

    // Kept for prepareBrickPopup() and prepareWallPopup(), which call them unchecked; both popups
    // must therefore be built before either is prepared. The brick commands refer to the wall by
    // reference, so it must outlive their use.
    m_brickChosen = std::move(entries.brickChosen);
    m_bricksToSend = bricks.bricksToSend;
}

void MessageEditorForm::prepareBrickPopup()
{
    // Asked anew at each opening, as the choice may have changed. Change is left alone and stays
    // available without a chosen brick.
    const bool enabled = m_brickChosen();
    for (const char* name : {"RemoveShotPopupMenuItem", "EditShotPopupMenuItem", "SendShotPopupMenuItem"})
        action(name)->setEnabled(enabled);
}

void MessageEditorForm::prepareWallPopup()
{
    action("SendBricksPopupMenuItem")->setEnabled(m_bricksToSend());
}

// Needs BricksBarMenuItem from the program and the Hidden Bricks item from buildBrickPopups();
// neither is tested here.
QFrame* MessageEditorForm::addBricksPanel(QBoxLayout* column)
{
    auto* panel = new QFrame(column->parentWidget());
    panel->setObjectName(QStringLiteral("BricksPanel"));
    panel->setFrameShape(QFrame::StyledPanel);
    watchWallMark(panel);
    column->addWidget(panel);

    QAction* bricksBar = action("BricksBarMenuItem");
    QAction* hiddenBricks = action("HiddenBricksPopupMenuItem");
    bricksBar->setCheckable(true);
    bricksBar->setChecked(true);
    hiddenBricks->setCheckable(true);
    // The two items mirror each other without looping, because setChecked() emits toggled only on
    // a real change. Unchecking Bricksbar hides the panel and checks Hidden Bricks, whose handler
    // then finds Bricksbar already unchecked and the chain ends.
    connect(bricksBar, &QAction::toggled, this, [panel, hiddenBricks](bool on) {
        panel->setVisible(on);
        hiddenBricks->setChecked(!on);
    });
    connect(hiddenBricks, &QAction::toggled, bricksBar, [bricksBar](bool on) { bricksBar->setChecked(!on); });
    return panel;
}

void MessageEditorForm::watchBrickText(QWidget* text, std::function<void()> select)
{
    // A second call for the same widget replaces its select function.
    m_brickTexts.insert(text, std::move(select));
    text->installEventFilter(this);
}

void MessageEditorForm::watchWallMark(QWidget* mark)
{
    m_wallMarks.insert(mark);
    mark->installEventFilter(this);
}

// Brick texts are looked up before marks, so a widget registered as both acts as a brick. A left
// press on a mark gives false and reaches the widget as usual.
bool MessageEditorForm::wallPress(const QObject* watched, const QMouseEvent* press)
{
    // popup() expects screen coordinates, not those of the pressed widget.
    const QPoint at = press->globalPosition().toPoint();
    const bool right = press->button() == Qt::RightButton;
    if (const auto select = m_brickTexts.constFind(watched); select != m_brickTexts.cend()) {
        (*select)();
        // The selection has to come first, since preparing the popup asks whether a brick is
        // chosen.
        if (right) {
            prepareBrickPopup();
            m_brickPopup->popup(at);
        }
        return true;
    }
    if (right && m_wallMarks.contains(watched)) {
        prepareWallPopup();
        m_wallPopup->popup(at);
        return true;
    }
    return false;
}

// The order matters: the minimum size is set first because applySettingsToWindow() clamps to it,
// and the controller starts before its settings, language and document name are read. The menus,
// the zoom and language items and the tables of captions must be ready by now.
void MessageEditorForm::startEditor(const QStringList& arguments)
{
    const ProgramTraits& traits = controller().shell().traits();
    setMinimumSize(traits.minimumWidth, traits.minimumHeight);
    controller().start(arguments);
    applySettingsToWindow();
    setLanguage(controller().language());
    updateZoomItems();
    // From here on pasteCheck() may run and closeEvent() stores the settings.
    m_started = true;
    m_applicationTitle = controller().shell().documentName();
    refresh();
    updateCaption();
}

void MessageEditorForm::applySettingsToWindow()
{
    const ShellSettings& s = controller().shell().settings();
    // Setting the checks is enough: the toggled handlers show or hide the bars, and an unchanged
    // state leaves them alone.
    action("ToolBarMenuItem")->setChecked(s.toolBar);
    action("StatusBarMenuItem")->setChecked(s.statusBar);
    if (QAction* bricksBar = action("BricksBarMenuItem"))
        bricksBar->setChecked(s.bricksBar);
    restoreViewSettings(s);
    // A stored size below the minimum is raised to it: a width of 300 with a minimum of 640 gives
    // 640. The size is set before the state, so that a maximized window has one to return to.
    resize(std::max(s.mainFormWidth, minimumWidth()), std::max(s.mainFormHeight, minimumHeight()));
    // The same codes closeEvent() writes: 1 minimized, 2 maximized, and anything else leaves the
    // window normal.
    if (s.mainWindowState == 1)
        setWindowState(Qt::WindowMinimized);
    else if (s.mainWindowState == 2)
        setWindowState(Qt::WindowMaximized);
}

void MessageEditorForm::updateZoomItems()
{
    action("SimulateZoomPlusMenuItem")->setEnabled(controller().shell().zoomInEnabled());
    action("SimulateZoomMinusMenuItem")->setEnabled(controller().shell().zoomOutEnabled());
}

void MessageEditorForm::setLanguage(Language language)
{
    controller().shell().setLanguage(language);
    // This emits toggled but not triggered, so it does not call setLanguage() again.
    action(language == Language::Slovak ? "SlovakLangSettingMenuItem" : "EngLangSettingMenuItem")->setChecked(true);
    // The shared captions go first, so that a program's own wording wins where both tables name
    // the same object.
    sendwise::applyCaptions(this, m_profile.sharedCaptions, language);
    sendwise::applyCaptions(this, m_profile.captions, language);
    // The language items are labelled in the other language.
    static const Caption languageItems[] = {
        {"LanguageMenu", "&Language", "&Jazyk"},
        {"EngLangSettingMenuItem", "&English", "&Anglicky"},
        {"SlovakLangSettingMenuItem", "&Slovak", "&Slovensky"},
    };
    // Applied after the profile's tables, so these labels stand even if a table names the same
    // items. While English is set, the menu reads "&Jazyk", which a Slovak reader can find.
    sendwise::applyCaptions(this, languageItems, language == Language::Slovak ? Language::English : Language::Slovak);
    languageChanged();
}

void MessageEditorForm::updateCaption()
{
    setWindowTitle(controller().shell().caption());
}

// Without a question from the shell nothing is shown. There is no cancel button: Yes saves, No
// does not, and the calling command goes on after either.
void MessageEditorForm::askToSave(PromptCommand prompt)
{
    const std::optional<QString> question = controller().shell().unsavedPrompt(prompt);
    if (!question)
        return;
    QMessageBox box(QMessageBox::Question, m_profile.aboutProduct, boxText(*question),
                    QMessageBox::Yes | QMessageBox::No, this);
    box.setObjectName(QStringLiteral("SavePromptBox"));
    box.setDefaultButton(QMessageBox::Yes);
    if (box.exec() == QMessageBox::Yes)
        saveCommand();
}

void MessageEditorForm::newCommand()
{
    askToSave(PromptCommand::NewOrOpen);
    command([this] { controller().newDocument(); });
    // Taken after the command has run, when the shell already has the new document's name.
    m_applicationTitle = controller().shell().documentName();
}

void MessageEditorForm::openCommand()
{
    askToSave(PromptCommand::NewOrOpen);
    DocumentShell& shell = controller().shell();
    const QString folder = wirelink::documents::nativePath(shell.documentDialogFolder());
    const QString file = QFileDialog::getOpenFileName(this, QString(), folder, dialogFilter(m_profile.fileFilter));
    // An empty name means the dialog was cancelled: the open document stays, along with any save
    // made at the prompt.
    if (file.isEmpty())
        return;
    shell.rememberDialogFolder(documentFolder(file));
    openChosenFile(file);
}

void MessageEditorForm::openChosenFile(const QString& file)
{
    // Capturing by reference is enough here, because command() runs the act before it returns.
    command([&] { controller().openChosen(file); });
    m_applicationTitle = controller().shell().documentName();
}

void MessageEditorForm::saveCommand()
{
    // A document without a name is sent on to Save As, which may itself be cancelled. A failure is
    // reported with the path; the title is renewed after each outcome.
    switch (controller().shell().save()) {
    case SaveOutcome::NeedsName:
        saveAsCommand();
        break;
    case SaveOutcome::Failed:
        controller().warn(saveFailedText(controller().shell().documentPath(), controller().language()));
        break;
    case SaveOutcome::Saved:
        break;
    }
    updateCaption();
}

void MessageEditorForm::saveAsCommand()
{
    QFileDialog dialog(this);
    dialog.setObjectName(QStringLiteral("SaveAsDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(dialogFilter(m_profile.fileFilter));
    // Added when the typed name has no suffix: with "sht", "plan" is saved as "plan.sht".
    dialog.setDefaultSuffix(m_profile.defaultSuffix);
    DocumentShell& shell = controller().shell();
    dialog.setDirectory(wirelink::documents::nativePath(shell.documentDialogFolder()));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString file = dialog.selectedFiles().constFirst();
    // Remembered before the save, so the next dialog starts in this folder even if writing fails.
    shell.rememberDialogFolder(documentFolder(file));
    saveAsFile(file);
}

void MessageEditorForm::saveAsFile(const QString& file)
{
    if (controller().shell().saveAs(file) == SaveOutcome::Failed)
        controller().warn(saveFailedText(file, controller().language()));
    updateCaption();
}

void MessageEditorForm::commentCommand()
{
    DocumentShell& shell = controller().shell();
    // The dialog works on copies, and they are written back only if one differs. Opening the
    // comment and leaving it unchanged thus does not mark the document as modified.
    QString author = shell.head.authorName;
    QString memo = shell.head.projectMemo;
    const QString caption = controller().language() == Language::Slovak ? m_profile.commentCaptionSlovak
                                                                        : QStringLiteral("Comment of file");
    sendwise::LxCommentShow(caption, false, author, memo, controller().languageIndex(), 0);
    if (author != shell.head.authorName || memo != shell.head.projectMemo) {
        shell.head.authorName = author;
        shell.head.projectMemo = memo;
        shell.markModified();
    }
}

void MessageEditorForm::aboutCommand()
{
    sendwise::LxAboutShow(m_profile.aboutCaption, QStringLiteral("Blenstad"), m_profile.aboutProduct, QString(),
                          QStringLiteral("Version 3.25 [Build 3.25]"), m_profile.aboutNotice, m_profile.aboutIcon, 0);
}

void MessageEditorForm::showHelp(int topic)
{
    sendwise::showHelpTopic(topic, controller().languageIndex(), this);
}

int MessageEditorForm::focusedHelpTopic() const
{
    // Climbs from the focused widget through its parents and takes the first topic above 0. A
    // focused button without a topic inside the tool bar thus gets the bar's topic. The window
    // ends the climb, and the form's topic answers then, or when nothing has the focus.
    for (const QWidget* w = QApplication::focusWidget(); w != nullptr && w != this; w = w->parentWidget())
        if (const int topic = helpTopicOf(w); topic > 0)
            return topic;
    return m_profile.formHelpTopic;
}

void MessageEditorForm::showFormHelp()
{
    // A topic of 0 opens nothing.
    if (const int topic = focusedHelpTopic(); topic > 0)
        showHelp(topic);
}

bool MessageEditorForm::event(QEvent* e)
{
    // The clipboard may have changed while another window was active, so Paste is checked when
    // this one is activated or the pointer enters it.
    if (m_started && (e->type() == QEvent::WindowActivate || e->type() == QEvent::Enter))
        pasteCheck();
    return QMainWindow::event(e);
}

bool MessageEditorForm::eventFilter(QObject* watched, QEvent* e)
{
    // A press that the wall handles stops here and does not reach the widget; other presses go on
    // to the checks below and the base class.
    if (e->type() == QEvent::MouseButtonPress && wallPress(watched, static_cast<QMouseEvent*>(e)))
        return true;
    // Menus are filtered for F1 only, so entering one runs no paste check. The event is not
    // consumed and the widget still receives it.
    if (e->type() == QEvent::Enter && m_started && qobject_cast<QMenu*>(watched) == nullptr)
        pasteCheck();
    // An open menu takes the keys itself, so the window's F1 shortcut is answered here instead.
    // The highlighted item's topic is preferred; an item without one, or no highlighted item,
    // falls back to the menu's topic.
    if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_F1) {
        if (auto* menu = qobject_cast<QMenu*>(watched)) {
            const int topic = menu->activeAction() != nullptr ? helpTopicOf(menu->activeAction()) : 0;
            showHelp(topic > 0 ? topic : helpTopicOf(menu));
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, e);
}

void MessageEditorForm::resizeEvent(QResizeEvent* e)
{
    // The base class goes first, so that layOutViews() places its parts after the main window has
    // handled the new size.
    QMainWindow::resizeEvent(e);
    layOutViews();
}

void MessageEditorForm::showEvent(QShowEvent* e)
{
    QMainWindow::showEvent(e);
    layOutViews();
}

void MessageEditorForm::closeEvent(QCloseEvent* e)
{
    // False before startEditor(), when there are no settings to keep, and after the first close,
    // so a repeated close neither asks nor writes again.
    if (m_started) {
        askToSave(PromptCommand::Close);
        ShellSettings& s = controller().shell().settings();
        s.toolBar = action("ToolBarMenuItem")->isChecked();
        s.statusBar = action("StatusBarMenuItem")->isChecked();
        if (const QAction* bricksBar = action("BricksBarMenuItem"))
            s.bricksBar = bricksBar->isChecked();
        // Minimized is tested first, so a window that reports both states is stored as 1.
        s.mainWindowState = isMinimized() ? 1 : isMaximized() ? 2 : 0;
        s.mainFormWidth = width();
        s.mainFormHeight = height();
        storeViewSettings(s);
        // The bars, size and view settings must be in s before this call, which writes them. A
        // failed write is only logged and does not keep the window open.
        const lumiscroll::registry::Status written = controller().shell().close(controller().environment().currentUser);
        if (!written.ok())
            qWarning("the settings could not be written at close");
        m_started = false;
    }
    e->accept();
}

} // namespace messageediting

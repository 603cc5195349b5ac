#pragma once
// The main window shell of the suite's document editors: the File, Setting
// and Help menus, the view, zoom and panel command items the programs place
// in their own menus, the prompts before New, Open and Close, Save and Save
// As with their dialogs, Comment and About, the language switch, help (also
// the help key on a menu item), the tool bar, the client area, the status
// bar, the window's size and bars from the settings, and the close; for the
// programs with a bricks wall its panel, its popups and the presses on it. A
// program gives its table of values and texts and builds its own menus,
// lists and views around these parts.

#include "message_editing/core/editorcontroller.h"

#include "common/language.h"
#include "sendwise/sendwise.h"

#include <QAction>
#include <QBoxLayout>
#include <QHash>
#include <QMainWindow>
#include <QMenu>
#include <QSet>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <initializer_list>
#include <span>
#include <utility>

class QFrame;
class QLabel;
class QMouseEvent;

namespace messageediting {

using sendwise::Caption;

// What differs between the programs' windows.
struct WindowProfile {
    QString fileFilter;    // "Shot File type [*.sht]|*.sht|All files [*.*]|*.*"
    QString defaultSuffix; // "sht"
    int helpTopic = 0;     // the program's own
    QString aboutCaption;
    QString aboutProduct;
    int aboutIcon = 0;
    QString aboutNotice;
    QString commentCaptionSlovak;
    // Every caption and hint the language switch sets, the shell's items
    // included (the programs word them differently).
    std::span<const Caption> captions;
    std::array<int, 3> statusWidths{}; // 0: takes the rest
    int toolBarHeight = 33;
    int statusBarHeight = 21;
    // F1 outside the menus: the topic of the focused control or of the tool
    // bar it sits in, else the form's; 0 where none is given.
    int formHelpTopic = 0;
    int toolBarHelpTopic = 0;
    // Captions the program shares with others, set before its own.
    std::span<const Caption> sharedCaptions{};
};

// The shell's menus and items as the programs that write Slovak with
// diacritics word them, and the same without the diacritics.
std::span<const Caption> shellCaptionsWithDiacritics();
std::span<const Caption> shellCaptionsWithoutDiacritics();

// An insert command: its item, the item's help topic, and the type of the
// block or page it inserts.
struct InsertCommand {
    const char* name;
    int helpTopic;
    std::int32_t type;
};

// A tool button's action and the letters of its small picture.
struct ToolIcon {
    const char* action;
    const char* letters;
};

// What the bricks walls' popups do apart in the programs that have one.
struct WallPopupEntries {
    // Remove, Edit and Send of the brick popup are enabled.
    std::function<bool()> brickChosen;
    // Send Bricks and Send All of the wall popup.
    std::function<void()> sendBricks;
    std::function<void()> sendAll;
    bool separatorAfterHiddenBricks = false;
};

class MessageEditorForm : public QMainWindow {
    Q_OBJECT
public:
    // The program's window logic.
    virtual EditorController& controller() = 0;
    void setLanguage(lumiscroll::Language language);
    // The application title: the document's file name.
    const QString& applicationTitle() const { return m_applicationTitle; }

    // The file commands behind their dialogs, also for tests: New and Close
    // (prompt first), the open of a chosen file, Save As to a file.
    void newCommand();
    void openChosenFile(const QString& file);
    void saveAsFile(const QString& file);
    void saveCommand();
    // The topic F1 opens outside the menus (0: none).
    int focusedHelpTopic() const;

    // The bricks wall's popups and their enabling as they open.
    QMenu* brickPopup() const { return m_brickPopup; }
    QMenu* wallPopup() const { return m_wallPopup; }
    void prepareBrickPopup();
    void prepareWallPopup();

protected:
    MessageEditorForm(const WindowProfile& profile, QWidget* parent);

    // --- building the window ---
    QMenu* addMenu(const char* name, int helpTopic);
    QMenu* addSubmenu(QMenu* parent, const char* name, int helpTopic);
    template <class Act>
    QAction* addItem(QMenu* menu, const char* name, int helpTopic, Act act)
    {
        QAction* item = newAction(name, helpTopic);
        connect(item, &QAction::triggered, this, act);
        if (menu != nullptr)
            menu->addAction(item);
        return item;
    }
    // A named action of the shell's (or one the program made).
    QAction* action(const char* name) const;
    // File: New, Open, Save, Save As, Close, Comment, Exit.
    void addFileMenu(int helpTopic);
    // Setting: Communication, Model (the program's command), Panel Registry,
    // Language with English and Slovak.
    template <class Act>
    void addSettingMenu(int helpTopic, Act model)
    {
        QMenu* setting = beginSettingMenu(helpTopic);
        addItem(setting, "ModelMenuItem", 440, model);
        endSettingMenu(setting);
    }
    // Help: the program's item, the suite's item, About.
    void addHelpMenu(int helpTopic, int suiteTopic);
    // The tool bar: New, Open and Save, the program's groups of named
    // actions, the program's Help, between separators. The first four have
    // the style's pictures, the actions named in lettered their letters.
    void addToolRow(std::span<const ToolIcon> lettered, std::initializer_list<std::initializer_list<const char*>> groups);
    // The three status panels with the profile's widths.
    void addStatusPanels();
    void setStatusText(int panel, const QString& text);
    // Enter and activation of these widgets run pasteCheck().
    void watchForPasteCheck(QWidget* widget);
    // The client area ("ClientPanel"): its parts side by side (Horizontal)
    // or one over the other, without margins or spacing.
    QBoxLayout* addClientPanel(Qt::Orientation orientation);

    // --- a bricks wall ---
    // The wall's popups over wall, the program's controller: the brick's
    // ("BricksItemPopupMenu": Change, Remove, Edit, Send) and the wall's
    // ("BricksPopupMenu": Send Bricks, Send All, Hidden Bricks, Clear
    // panel, Edit Bricks). Each item runs as a command.
    template <class Wall>
    void addBrickPopups(Wall& wall, WallPopupEntries entries)
    {
        buildBrickPopups({[&wall] { wall.changeBrick(); }, [&wall] { wall.removeBrick(); },
                          [&wall] { wall.editBrick(); }, [&wall] { wall.sendBrick(); },
                          [&wall] { wall.editBricks(); }, [&wall] { return wall.sendBricksEnabled(); }},
                         std::move(entries));
    }
    // The bricks panel ("BricksPanel") at the end of column, once the menus
    // and popups are built: the Bricksbar item (checked: the panel shows)
    // and the wall popup's Hidden Bricks item (its opposite) show or hide
    // it, also when the settings set them, and the settings remember it.
    QFrame* addBricksPanel(QBoxLayout* column);
    // A press on a brick's caption or name text runs select, and a right
    // press opens the brick popup then; a right press on a mark (or the
    // panel) opens the wall popup.
    void watchBrickText(QWidget* text, std::function<void()> select);
    void watchWallMark(QWidget* mark);

    // The start once the window is built: the controller's start, then the
    // bars, size, language and caption from the settings.
    void startEditor(const QStringList& arguments);

    // --- the program's parts ---
    // Redraws the program's lists and views from the controller.
    virtual void refresh() = 0;
    virtual void languageChanged() { }
    // Paste is enabled while the clipboard holds the program's block.
    virtual void pasteCheck() { }
    // Bars the program remembers beside the tool and status bars.
    virtual void restoreViewSettings(const ShellSettings&) { }
    virtual void storeViewSettings(ShellSettings&) { }
    // Places what the layouts do not, on every resize and show.
    virtual void layOutViews() { }

    // Runs a command of the controller and redraws.
    template <class Act>
    void command(Act act)
    {
        act();
        refresh();
        updateCaption();
    }
    void updateCaption();

    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // The brick commands both walls' controllers name alike.
    struct BrickCommands {
        std::function<void()> change, remove, edit, send, editBricks;
        std::function<bool()> bricksToSend;
    };
    void buildBrickPopups(const BrickCommands& bricks, WallPopupEntries entries);
    // True when the press was the wall's.
    bool wallPress(const QObject* watched, const QMouseEvent* press);
    QAction* newAction(const char* name, int helpTopic);
    QMenu* beginSettingMenu(int helpTopic);
    void endSettingMenu(QMenu* setting);
    void createShellActions();
    // The prompt before New, Open and Close; Yes saves.
    void askToSave(PromptCommand command);
    void openCommand();
    void saveAsCommand();
    void commentCommand();
    void aboutCommand();
    void showHelp(int topic);
    void showFormHelp();
    void applySettingsToWindow();
    void updateZoomItems();

    const WindowProfile& m_profile;
    std::array<QLabel*, 3> m_statusPanels{};
    QMenu* m_brickPopup = nullptr;
    QMenu* m_wallPopup = nullptr;
    std::function<bool()> m_brickChosen;
    std::function<bool()> m_bricksToSend;
    QHash<const QObject*, std::function<void()>> m_brickTexts;
    QSet<const QObject*> m_wallMarks;
    QString m_applicationTitle;
    bool m_started = false;
};

} // namespace messageediting

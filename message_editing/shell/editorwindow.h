#pragma once
// The main window shell of the suite's document editors: the File, Setting
// and Help menus, the view, zoom and panel command items the programs place
// in their own menus, the prompts before New, Open and Close, Save and Save
// As with their dialogs, Comment and About, the language switch, help (also
// the help key on a menu item), the status bar, the window's size and bars
// from the settings, and the close. A program gives its table of values
// and texts and builds its own menus, lists and views around these parts.

#include "message_editing/core/editorcontroller.h"

#include "common/language.h"
#include "sendwise/sendwise.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QString>
#include <QStringList>

#include <array>
#include <span>

class QLabel;
class QToolBar;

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
// diacritics word them.
std::span<const Caption> shellCaptionsWithDiacritics();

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
    QToolBar* addToolRow();
    // The pictures of New, Open, Save and the program's Help from the style.
    void setStandardToolIcons();
    // Those, and the actions named in lettered their letters.
    void setToolIcons(std::span<const ToolIcon> lettered);
    // The three status panels with the profile's widths.
    void addStatusPanels();
    void setStatusText(int panel, const QString& text);
    // The Bricksbar item (checked: the bricks panel shows) and the bricks
    // popup's Hidden Bricks item (its opposite) show or hide the panel,
    // also when the settings set them. A program with a "BricksBarMenuItem"
    // has it remembered in the settings.
    void linkBricksBarItems(QAction* bricksBar, QAction* hiddenBricks, QWidget* bricksPanel);
    // Enter and activation of these widgets run pasteCheck().
    void watchForPasteCheck(QWidget* widget);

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
    void closeEvent(QCloseEvent* event) override;

private:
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
    QString m_applicationTitle;
    bool m_started = false;
};

} // namespace messageediting

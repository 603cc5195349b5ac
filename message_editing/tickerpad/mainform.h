#pragma once
// Tickerpad's main window: the macro and parameter lists of the open shot,
// the bricks wall with its six slots, the tool bar, menus and popups, on
// the editors' window shell. The logic is ShotWindow's.

#include "message_editing/core/shotwindow.h"
#include "message_editing/shell/editorwindow.h"
#include "message_editing/shell/librarycalls.h"

#include <QStringList>

#include <array>
#include <memory>

class QFrame;
class QLabel;
class QListWidget;
class QMenu;

namespace messageediting::tickerpad {

using Libraries = EditorLibraries<ShotBlockLibrary>;

class TMainForm final : public MessageEditorForm {
public:
    explicit TMainForm(const QStringList& arguments = {}, Libraries libraries = {}, QWidget* parent = nullptr);
    ~TMainForm() override;

    ShotWindow& controller() override { return *m_window; }

    // The wall's caption, name and mark texts of slot 1 to 6.
    QLabel* captionText(int slot) const { return m_captions.at(static_cast<std::size_t>(slot - 1)); }
    QLabel* nameText(int slot) const { return m_names.at(static_cast<std::size_t>(slot - 1)); }
    QLabel* markText(int slot) const { return m_marks.at(static_cast<std::size_t>(slot - 1)); }
    // The slot popup is the shell's brick popup, the bricks popup its wall
    // popup.
    void prepareSlotPopup() { prepareBrickPopup(); }
    void prepareBricksPopup() { prepareWallPopup(); }

protected:
    void refresh() override;
    void pasteCheck() override;
    void layOutViews() override;

private:
    void buildMenus();
    void buildToolBar();
    void buildLists();
    void buildBricksWall();
    void fillLists();
    void showRow(int row);
    void syncTopRow(int top);
    void updatePasteItems();

    SuiteLibrarySet<ShotBlockLibrary, EffectraShotEditing> m_suite;
    DocumentShell m_shell;
    std::unique_ptr<ShotWindow> m_window;

    QListWidget* m_macroList = nullptr;
    QListWidget* m_paramList = nullptr;
    QFrame* m_bricksPanel = nullptr;
    std::array<QLabel*, 6> m_captions{};
    std::array<QLabel*, 6> m_names{};
    std::array<QLabel*, 6> m_marks{};
    QMenu* m_rowPopup = nullptr;
    QMenu* m_insertMenu = nullptr;
    bool m_filling = false;
};

} // namespace messageediting::tickerpad

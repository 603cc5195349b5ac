#pragma once
// Schedra's main window: the memo, the bricks panel with the wall of the
// open time plan (three shot rows by three picture and three user font
// columns), the tool bar, menus and popups, on the editors' window shell.
// The logic is PlanWindow's.

#include "scheduling/schedra/core/planwindow.h"

#include "message_editing/shell/editorwindow.h"
#include "message_editing/shell/librarycalls.h"

#include <QStringList>

#include <array>
#include <memory>

class QFrame;
class QLabel;

namespace schedra {

class BrickAnimation;

// The libraries the window's logic calls: the suite's own unless a test
// gives others.
struct Libraries {
    PanelLibrary* panels = nullptr;
    WindowLibrary* window = nullptr;
};

// The information box of Send Time Plan, in both languages.
inline const QString kTimePlanSendNotSupported =
    QStringLiteral("Funkcia nie je v tejto verzii Schedraa podporovana.");

class TMainForm final : public messageediting::MessageEditorForm {
public:
    explicit TMainForm(const QStringList& arguments = {}, Libraries libraries = {}, QWidget* parent = nullptr);
    ~TMainForm() override;

    PlanWindow& controller() override { return *m_window; }

    // The wall's texts: row 1 to 3, column 1 to 6.
    QLabel* shotCaption(int row) const { return m_shotCaptions.at(static_cast<std::size_t>(row - 1)); }
    QLabel* shotName(int row) const { return m_shotNames.at(static_cast<std::size_t>(row - 1)); }
    QLabel* columnCaption(int column) const { return m_captions.at(static_cast<std::size_t>(column - 1)); }
    QLabel* columnName(int column) const { return m_names.at(static_cast<std::size_t>(column - 1)); }
    QLabel* markText(int row, int column) const;
    QFrame* bricksPanel() const { return m_bricksPanel; }
    // A press on a caption or name text: selects its brick.
    void pressBrickText(QLabel* text);

protected:
    void refresh() override;
    void layOutViews() override;
    void showEvent(QShowEvent* event) override;

private:
    void buildMenus();
    void buildToolBar();
    void buildClient();
    void buildBricksWall();
    void sendTimePlan();

    std::unique_ptr<messageediting::SuiteLibraries> m_suite;
    DocumentShell m_shell;
    std::unique_ptr<PlanWindow> m_window;

    QFrame* m_bricksPanel = nullptr;
    BrickAnimation* m_animation = nullptr;
    std::array<QLabel*, kShotRows> m_shotCaptions{};
    std::array<QLabel*, kShotRows> m_shotNames{};
    std::array<QLabel*, kBrickColumns> m_captions{};
    std::array<QLabel*, kBrickColumns> m_names{};
    std::array<QLabel*, kShotRows * kBrickColumns> m_marks{};
};

} // namespace schedra

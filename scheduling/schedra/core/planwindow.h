#pragma once
// The logic of the time plan builder's main window without the window: the
// plan's bricks on the bricks wall (fitted to the panel's properties), the
// brick chosen on the wall and its commands (Change, Remove, Edit, Send),
// the brick dialog, the model choice and the plan's sends. The shell's
// commands (start, New, Open, Save, the panel commands) come from the
// editors' window logic. The window draws what this class holds.

#include "scheduling/schedra/core/brickswall.h"

#include "message_editing/core/editorcontroller.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>

namespace schedra {

using messageediting::DocumentShell;
using messageediting::EditorEnvironment;
using messageediting::FileDialogRequest;
using messageediting::PanelLibrary;
using messageediting::WindowLibrary;

// A brick as a name text shows it: the file name ("None" for an empty slot)
// and, as its hint, the folder.
struct BrickText {
    QString name;
    QString hint;
    bool operator==(const BrickText&) const = default;
};

struct WallView {
    std::array<BrickText, kShotRows> shots;
    // The six columns: Picture 1-3 (on a multi-row panel Shot 1-3), User
    // Font 1-3.
    std::array<QString, kBrickColumns> captions;
    std::array<BrickText, kBrickColumns> names;
    WallMarks marks;
};

class PlanWindow final : public messageediting::EditorController {
public:
    PlanWindow(DocumentShell& shell, PanelLibrary& panels, WindowLibrary& window, EditorEnvironment environment);

    // Acknowledges a progress state left by an earlier run, reads the link
    // values, then the shell's start.
    void start(const QStringList& arguments) override;

    // Fits the plan to its panel: one shot only without three shots.
    void fitPanel();
    int bricksPanelHeight() const;
    // Checks the bricks and computes the marks and texts.
    void buildBricksWall();
    const WallView& wall() const { return m_view; }

    // --- the brick chosen on the wall ---
    int selectedBrick() const { return m_selectedBrick; }
    void selectBrick(int slot);
    const FileDialogRequest& brickDialog() const { return m_brickDialog; }
    // Remove, Edit and Send of the brick popup.
    bool brickCommandsEnabled() const;
    // Send Bricks of the wall popup.
    bool sendBricksEnabled() const;
    void changeBrick();
    void removeBrick();
    void editBrick();
    void sendBrick();

    void editBricks();
    void chooseModel();
    // Send All and Send Bricks: the plan's bricks as they stand in the
    // window (not the plan file); SendAll's result.
    std::int32_t sendAll();

    const QString& tickerpadLink() const { return m_tickerpadLink; }
    const QString& glyphorLink() const { return m_glyphorLink; }
    const QString& pixelsmithLink() const { return m_pixelsmithLink; }

protected:
    void documentLoaded(bool dataRead) override;

private:
    QString& slotPath(int slot);
    QString& folderValueOf(int slot);
    std::int32_t check(int slot, const QString& file);

    BricksWall m_bricksWall;
    WallView m_view;
    int m_selectedBrick = 0;
    FileDialogRequest m_brickDialog;
    QString m_tickerpadLink;
    QString m_glyphorLink;
    QString m_pixelsmithLink;
};

} // namespace schedra

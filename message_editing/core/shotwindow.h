#pragma once
// The logic of the shot editor's main window without the window: the two
// lists and their row commands, the bricks wall (its cells, layout and slot
// selection) with its slot commands, the document sends, the simulator
// start and the model choice that refuses multi-row panels. The window
// draws what this class holds and forwards the user's commands.

#include "message_editing/core/editorcontroller.h"
#include "message_editing/core/shotrows.h"

#include <QString>

#include <array>
#include <cstdint>

namespace messageediting {

// One column of the wall: the slot's caption, the file name shown under it
// (hint: its folder) and the mark ("-", "X" or "?").
struct WallCell {
    QString caption;
    QString name;
    QString hint;
    QString mark;
    bool operator==(const WallCell&) const = default;
};

// The wall's columns for a window width: each text w - 1 wide, the fourth
// column 6 pixels further from the third than the others.
struct WallLayout {
    int width = 0; // of every text
    std::array<int, 6> lefts{};
};
WallLayout bricksWallLayout(int windowWidth, int firstLeft);

enum class DocumentSend { All, Shot, Bricks, Simulate };

// The brick's slot kind: 1 to 3 pictures, 4 to 6 fonts.
constexpr bool isPictureSlot(int slot)
{
    return slot >= 1 && slot <= 3;
}

class ShotWindow : public EditorController {
public:
    ShotWindow(DocumentShell& shell, ShotBlockLibrary& blocks, ClipboardPort& clipboard, PanelLibrary& panels,
               WindowLibrary& window, EditorEnvironment environment);

    // Reads the editors' link values, then the shell's start.
    void start(const QStringList& arguments) override;

    ShotRows& rows() { return m_rows; }
    const ShotRows& rows() const { return m_rows; }

    // --- rows ---
    void insert(std::int32_t type);
    void edit();
    void cut();
    void copy();
    void paste();

    // --- bricks wall ---
    void buildBricksWall();
    const std::array<WallCell, 6>& wall() const { return m_wall; }
    int selectedBrick() const { return m_selectedBrick; }
    // A press on a caption or name text of column 0 to 5.
    void selectBrick(int column);
    const FileDialogRequest& brickDialog() const { return m_brickDialog; }
    // The slot popup's Remove, Edit and Send.
    bool slotCommandsEnabled() const;
    // The bricks popup's Send Bricks.
    bool sendBricksEnabled() const;
    void changeBrick();
    void removeBrick();
    void editBrick();
    void sendBrick();
    void editBricks();

    // --- sends and the model ---
    // SendAll's result; nothing sent (and the failure shown) when the send
    // copy could not be written.
    std::optional<std::int32_t> send(DocumentSend kind);
    void chooseModel();

    const QString& glyphorLink() const { return m_glyphorLink; }
    const QString& pixelsmithLink() const { return m_pixelsmithLink; }

protected:
    void documentLoaded(bool dataRead) override;

private:
    EditTarget editTarget() const;
    QString& selectedPath();
    void afterRowCommand(bool changed);

    ShotRows m_rows;
    std::array<WallCell, 6> m_wall;
    int m_selectedBrick = 1;
    FileDialogRequest m_brickDialog;
    QString m_glyphorLink;
    QString m_pixelsmithLink;
};

} // namespace messageediting

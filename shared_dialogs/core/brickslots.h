#pragma once
// The slots of the brick editors: the nine slots of a single-row document
// (pictures, user fonts, shots) and the six slots of each row of a page
// document, where a picture taller than one row also takes the same slot of
// the rows below it ("MultiRow"). The dialogs are thin windows over these.

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <optional>

namespace sendwise::core {

inline const QString kNoBrick = QStringLiteral("None");
inline const QString kMultiRowBrick = QStringLiteral("MultiRow");

// Slots 1-3 pictures, 4-6 user fonts, 7-9 shots.
enum class BrickKind { Picture, Font, Shot };
BrickKind brickKindOfSlot(int slot);
// The open dialog's filter of a kind, in the suite's form
// ("Picture File type [*.pct]|*.pct|All files [*.*]|*.*").
QString brickFilter(BrickKind kind);
// The same as the filter list of a Qt file dialog: "description (pattern)"
// per pair, pairs joined by ";;".
QString qtFileFilter(const QString& suiteFilter);

// The slot after selected, wrapping after the last offered one.
int nextBrickSlot(int selected, int offeredSlots);

// The captions of both dialogs in a language (0 English, 1 Slovak).
struct BrickDialogTexts {
    QString caption;
    QString pictures;
    QString fonts;
    QString shots;
    QString ok;
    QString cancel;
    QString select;
    QString change;
    QString remove;
    QString edit;
};
// allKinds: shots offered (single-row) or fonts offered (page).
BrickDialogTexts singleRowBrickTexts(std::int32_t language, bool allKinds);
BrickDialogTexts pageBrickTexts(std::int32_t language, bool allKinds);
// "Row n" / "Riadok n".
QString rowTabText(std::int32_t language, int row);

// The nine slots of the single-row dialog.
class SingleRowBricks {
public:
    static constexpr int kSlots = 9;

    SingleRowBricks(const std::array<QString, kSlots>& slots, bool shotsVisible);

    int selected() const { return m_selected; }
    void select(int slot);
    void selectNext();
    int offeredSlots() const { return m_shotsVisible ? 9 : 6; }
    const QString& slot(int slot) const;
    const std::array<QString, kSlots>& slots() const { return m_slots; }
    bool modified() const { return m_modified; }

    void removeSelected();
    void takeFile(const QString& path);

private:
    std::array<QString, kSlots> m_slots;
    bool m_shotsVisible;
    int m_selected = 1;
    bool m_modified = false;
};

// What the picture's head says about a picture chosen for a page.
struct PictureFit {
    bool multiRow = false;
    std::int32_t panelCode = 0;
    int bands = 0; // total bytes / bytes per band
};

// The rows of the page dialog.
class PageBricks {
public:
    static constexpr int kMaxRows = 7;
    static constexpr int kSlotsPerRow = 6;

    // rowCount is held to 1..7; the table starts "None" and takes the
    // entries of bricks from the front, six per row.
    PageBricks(const QStringList& bricks, int rowCount, int currentRow, bool fontsToo, std::int32_t panelCode);

    int rowCount() const { return m_rowCount; }
    int currentRow() const { return m_currentRow; }
    void setCurrentRow(int row);
    int selected() const { return m_selected; }
    void select(int slot);
    void selectNext();
    int offeredSlots() const { return m_fontsToo ? 6 : 3; }
    bool modified() const { return m_modified; }

    const QString& slot(int row, int slot) const;
    const QString& selectedBrick() const { return slot(m_currentRow, m_selected); }
    bool editEnabled() const { return selectedBrick() != kNoBrick; }

    void removeSelected();
    void takeFont(const QString& path);
    // False (nothing changes) for a multi-row picture that fits neither the
    // panel code nor the row count.
    bool takePicture(const QString& path, const PictureFit& fit);
    // rowCount x 6 entries, rows in order.
    QStringList toList() const;

private:
    QString& cell(int row, int slot);

    std::array<std::array<QString, kSlotsPerRow>, kMaxRows> m_table;
    int m_rowCount;
    int m_currentRow;
    bool m_fontsToo;
    std::int32_t m_panelCode;
    int m_selected = 1;
    bool m_modified = false;
};

// The command line parts to start an editor on a brick: nothing when the
// link is missing or empty.
struct EditorLaunch {
    QString program;
    QStringList arguments;
};
std::optional<EditorLaunch> editorLaunch(const std::optional<QString>& link, const QString& brick);

} // namespace sendwise::core

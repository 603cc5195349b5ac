#pragma once
// The brick slot editors: TLxBricksEditForm (the nine slots of a single-row
// document) and TMLBrisksEditForm (the six slots of each row of a page
// document). Both are thin windows over core::SingleRowBricks and
// core::PageBricks; what they call outside (the open dialog, the file
// checks, the error display, the picture head, starting an editor) goes
// through BrickDialogHooks so that tests can stand in for it.

#include "shared_dialogs/core/brickslots.h"

#include "common/suiteprograms.h"

#include <QDialog>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

class QGroupBox;
class QLabel;
class QPushButton;
class QTabBar;

namespace sendwise {

struct BrickDialogHooks {
    // The open dialog with the suite's filter; nothing when cancelled.
    std::function<std::optional<QString>(QWidget* parent, const QString& suiteFilter)> chooseFile;
    // Wirelink's check of a file of that kind against the panel code.
    std::function<std::int32_t(core::BrickKind kind, const QString& file, std::int32_t panelCode)> check;
    // A failed check: Wirelink's status cleared, the timed report shown.
    std::function<void(std::int32_t code, const QString& file, std::int32_t language)> reportFailure;
    // The head of a picture chosen for a page.
    std::function<core::PictureFit(const QString& file)> pictureFit;
    // Starts an editor without waiting for it; false when it did not start.
    std::function<bool(const lumiscroll::ProgramStart& start)> launch;
};

BrickDialogHooks standardBrickHooks();

// A slot: a sunken panel showing its path; a click selects it.
class BrickSlotPanel;

class LxBricksEditForm : public QDialog {
    Q_OBJECT
public:
    LxBricksEditForm(const core::SingleRowBricks& bricks, std::int32_t panelCode, std::int32_t language,
                     BrickDialogHooks hooks = standardBrickHooks(), QWidget* parent = nullptr);

    const core::SingleRowBricks& bricks() const { return m_bricks; }
    QString currentFilter() const { return core::brickFilter(core::brickKindOfSlot(m_bricks.selected())); }

private:
    void selectSlot(int slot);
    void change();
    void refresh();

    core::SingleRowBricks m_bricks;
    std::int32_t m_panelCode;
    BrickDialogHooks m_hooks;
    std::array<BrickSlotPanel*, core::SingleRowBricks::kSlots> m_panels{};
};

class MLBricksEditForm : public QDialog {
    Q_OBJECT
public:
    // pixelsmithLink, glyphorLink: the editors' programs, when registered.
    MLBricksEditForm(const core::PageBricks& bricks, bool fontsToo, std::int32_t panelCode, std::int32_t language,
                     std::optional<QString> pixelsmithLink, std::optional<QString> glyphorLink,
                     BrickDialogHooks hooks = standardBrickHooks(), QWidget* parent = nullptr);

    const core::PageBricks& bricks() const { return m_bricks; }
    QString currentFilter() const { return core::brickFilter(core::brickKindOfSlot(m_bricks.selected())); }

private:
    void selectSlot(int slot);
    void change();
    void edit();
    void refresh();

    core::PageBricks m_bricks;
    std::int32_t m_panelCode;
    std::int32_t m_language;
    std::optional<QString> m_pixelsmithLink;
    std::optional<QString> m_glyphorLink;
    BrickDialogHooks m_hooks;
    QTabBar* m_tabs = nullptr;
    QPushButton* m_edit = nullptr;
    std::array<BrickSlotPanel*, core::PageBricks::kSlotsPerRow> m_panels{};
};

// The editors' links, read when the page dialog opens: the values
// "PixelsmithLink" and "GlyphorLink" of the suite's settings key.
std::optional<QString> readEditorLink(const QString& valueName);

} // namespace sendwise

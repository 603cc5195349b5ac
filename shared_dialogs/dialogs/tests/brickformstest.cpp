// The brick slot editors by their controls, with stand-ins for the open
// dialog, the checks and the error display; and the two exports with real
// documents, Wirelink's checks and the real open dialog.

#include "sendwise/sendwise.h"

#include "shared_dialogs/dialogs/brickforms.h"
#include "panel_link/documents/tests/documentbuilders.h"

#include "common/testsupport/guitesthelpers.h"
#include "common/testsupport/tempsuitehome.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QMouseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTest>

#include <gtest/gtest.h>

#include <deque>

namespace sendwise {
namespace {

using namespace lumiscroll::test;
using core::kMultiRowBrick;
using core::kNoBrick;

// Tests the single-row and the page brick editor at two levels. The form tests build a dialog
// directly on a brick model, pass it hooks from FakeOutside, click controls by object name, and
// read the outcome from the panels, from the form's bricks() and from what the hooks recorded. The
// export tests call LxEditBricks or MLEditBricks instead, so each callback for whenWindowShown
// must be set before the call or click that opens its window, and must end that window. Slots
// count from 1 in the model, while the lists passed to the exports count from 0.
constexpr std::int32_t kMultiRowCode = lumiscroll::kDefaultMultiRowCode;

// Stands in for everything the dialogs call outside.
struct FakeOutside {
    // An entry without a value is the user cancelling the open dialog.
    std::deque<std::optional<QString>> chosen; // what the open dialog returns, in turn
    std::map<QString, std::int32_t> checkCodes; // file -> code (0 when absent)
    std::map<QString, core::PictureFit> fits;
    QStringList filters;
    QStringList checked;
    std::vector<std::pair<std::int32_t, QString>> reports;
    // Filled together with reports, so the same index in both belongs to one failure.
    std::vector<std::int32_t> reportLanguages;
    std::vector<lumiscroll::ProgramStart> launches;

    // The hooks keep a pointer to this object, so it must outlive the form; the tests declare it
    // before the form for that reason. It also means that answers changed later, while the form is
    // open, take effect.
    BrickDialogHooks hooks()
    {
        BrickDialogHooks h;
        h.chooseFile = [this](QWidget*, const QString& filter) -> std::optional<QString> {
            filters.append(filter);
            // An exhausted queue acts as a cancel, which ends a dialog that keeps asking until a
            // file passes.
            if (chosen.empty())
                return std::nullopt;
            auto next = chosen.front();
            chosen.pop_front();
            return next;
        };
        // Looks at the file name alone and ignores the brick kind and the multi-row code. A file
        // without an entry passes with 0.
        h.check = [this](core::BrickKind, const QString& file, std::int32_t) {
            checked.append(file);
            const auto it = checkCodes.find(file);
            return it == checkCodes.end() ? 0 : it->second;
        };
        h.reportFailure = [this](std::int32_t code, const QString& file, std::int32_t language) {
            reports.emplace_back(code, file);
            reportLanguages.push_back(language);
        };
        // A file without an entry gets a default PictureFit; the count test also keeps the lookup
        // from adding an entry to the map.
        h.pictureFit = [this](const QString& file) { return fits.count(file) ? fits[file] : core::PictureFit{}; };
        // Only records the start and reports success, so no program runs in the tests that use
        // this hook.
        h.launch = [this](const lumiscroll::ProgramStart& l) {
            launches.push_back(l);
            return true;
        };
        return h;
    }
};

// The order is three pictures, three fonts, three shots. The picture is in slot 1 and the font, at
// index 4, in slot 5, which is Font2Panel.
std::array<QString, 9> singleSlots()
{
    return {QStringLiteral("/d/p1.pct"), kNoBrick, kNoBrick, kNoBrick, QStringLiteral("/d/f2.fbm"), kNoBrick,
            kNoBrick, kNoBrick, kNoBrick};
}

const QString kPanelNames[9] = {QStringLiteral("Picture1Panel"), QStringLiteral("Picture2Panel"),
                                QStringLiteral("Picture3Panel"), QStringLiteral("Font1Panel"),
                                QStringLiteral("Font2Panel"),    QStringLiteral("Font3Panel"),
                                QStringLiteral("Shot1Panel"),    QStringLiteral("Shot2Panel"),
                                QStringLiteral("Shot3Panel")};

void clickPanel(QWidget* form, const QString& name)
{
    auto* panel = getChild<QLabel>(form, name);
    ASSERT_NE(panel, nullptr);
    // The press is sent straight to the label, without a release, and sendEvent returns only after
    // it was handled, so the new selection can be checked at once.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), panel->mapToGlobal(QPointF(5, 5)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(panel, &press);
}

// Selection shows only as a panel's background, so tests compare colours between panels rather
// than with a fixed value.
QColor panelColour(QWidget* form, const QString& name)
{
    return getChild<QLabel>(form, name)->palette().color(QPalette::Window);
}

// One row of the layout table. Without shots the form has six slots and its lowest group is the
// fonts.
struct SingleLayoutCase {
    bool shots;
    std::int32_t language;
    const char* caption;
    const char* screenshot;
};

class LxBricksLayoutTest : public testing::TestWithParam<SingleLayoutCase> {};

TEST_P(LxBricksLayoutTest, testGroupsCaptionsAndHeight)
{
    const SingleLayoutCase c = GetParam();
    FakeOutside outside;
    LxBricksEditForm form(core::SingleRowBricks(singleSlots(), c.shots), kMultiRowCode, c.language, outside.hooks());
    form.show();
    EXPECT_EQ(form.objectName(), QStringLiteral("TLxBricksEditForm"));
    EXPECT_EQ(form.windowTitle(), QString::fromUtf8(c.caption));
    const auto* shots = getChild<QGroupBox>(&form, QStringLiteral("ShotsGroupBox"));
    const auto* fonts = getChild<QGroupBox>(&form, QStringLiteral("FontsGroupBox"));
    ASSERT_NE(shots, nullptr);
    EXPECT_EQ(shots->isVisible(), c.shots);
    const QGroupBox* last = c.shots ? shots : fonts;
    // QRect::bottom() is the last row inside the group, hence the + 1, and 13 is the margin below.
    // A group at y 100 with height 50 has bottom 149 and needs a form 163 high.
    EXPECT_EQ(form.height(), last->geometry().bottom() + 1 + 13);
    EXPECT_EQ(textOf(&form, QStringLiteral("Picture1Panel")), QStringLiteral("/d/p1.pct"));
    EXPECT_EQ(textOf(&form, QStringLiteral("Font2Panel")), QStringLiteral("/d/f2.fbm"));
    EXPECT_EQ(textOf(&form, QStringLiteral("Shot3Panel")), kNoBrick);
    // Off even though the selected first slot holds a file.
    EXPECT_FALSE(getChild<QPushButton>(&form, QStringLiteral("EditBitBtn"))->isEnabled());
    const bool sk = c.language == 1;
    EXPECT_EQ(textOf(&form, QStringLiteral("PicturesGroupBox")), sk ? QStringLiteral("Obrazky") : QStringLiteral("Pictures"));
    EXPECT_EQ(textOf(&form, QStringLiteral("RemoveBitBtn")), sk ? QStringLiteral("Zmazat") : QStringLiteral("&Remove"));
    EXPECT_EQ(textOf(&form, QStringLiteral("CancelBitBtn")), sk ? QStringLiteral("Zrusit") : QStringLiteral("Cancel"));
    // Slot 1 is selected when the form opens, so its colour must differ from that of its
    // neighbour.
    EXPECT_NE(panelColour(&form, QStringLiteral("Picture1Panel")), panelColour(&form, QStringLiteral("Picture2Panel")));
    saveScreenshot(&form, QString::fromLatin1(c.screenshot));
}

// Titles are compared exactly, so the space at the end of the first caption counts. The screenshot
// names differ so that no case overwrites another's picture.
INSTANTIATE_TEST_SUITE_P(Cases, LxBricksLayoutTest,
                         testing::Values(SingleLayoutCase{true, 0, "Pictures, User Fonts and Shots select ",
                                                          "TLxBricksEditForm"},
                                         SingleLayoutCase{false, 0, "Pictures and User Fonts select",
                                                          "TLxBricksEditForm-NoShots"},
                                         SingleLayoutCase{true, 1, "Volba obrazkov, uzivatelskych pisiem a sotov",
                                                          "TLxBricksEditForm-sk"}),
                         [](const auto& p) { return "Case" + std::to_string(p.index); });

TEST(LxBricksEditFormTest, testSelectClickAndTheFilters)
{
    FakeOutside outside;
    LxBricksEditForm form(core::SingleRowBricks(singleSlots(), false), kMultiRowCode, 0, outside.hooks());
    form.show();
    // Selection goes 1, 2, 3, 4, 5, 6 and back to 1. With shots hidden it must not step into slots
    // 7 to 9.
    for (int i = 0; i < 6; ++i)
        click(&form, QStringLiteral("SelectBitBtn"));
    EXPECT_EQ(form.bricks().selected(), 1) << "six slots without shots";
    // Taken while slot 1 is selected, to have the selection colour for the comparison after the
    // click.
    const QColor selectedColour = panelColour(&form, QStringLiteral("Picture1Panel"));
    clickPanel(&form, QStringLiteral("Font3Panel"));
    EXPECT_EQ(form.bricks().selected(), 6);
    EXPECT_EQ(panelColour(&form, QStringLiteral("Font3Panel")), selectedColour);
    EXPECT_EQ(form.currentFilter(), QStringLiteral("Font File type [*.fbm]|*.fbm|All files [*.*]|*.*"));
    click(&form, QStringLiteral("ChangeBitBtn"));
    // The queue of answers is empty, so the dialog is asked once and takes that as a cancel. The
    // list therefore holds one filter, the font filter of slot 6.
    EXPECT_EQ(outside.filters, QStringList{form.currentFilter()});
}

TEST(LxBricksEditFormTest, testChangeRepeatsUntilAFilePassesOrTheUserCancels)
{
    FakeOutside outside;
    // The first file fails with 129 and the second passes, so one click on Change has to ask
    // twice.
    outside.chosen = {QStringLiteral("/d/bad.pct"), QStringLiteral("/d/good.pct")};
    outside.checkCodes[QStringLiteral("/d/bad.pct")] = 129;
    LxBricksEditForm form(core::SingleRowBricks(singleSlots(), true), kMultiRowCode, 1, outside.hooks());
    form.show();
    clickPanel(&form, QStringLiteral("Picture2Panel"));
    click(&form, QStringLiteral("ChangeBitBtn"));
    EXPECT_EQ(outside.checked, (QStringList{QStringLiteral("/d/bad.pct"), QStringLiteral("/d/good.pct")}));
    ASSERT_EQ(outside.reports.size(), 1u);
    EXPECT_EQ(outside.reports[0], (std::pair<std::int32_t, QString>{129, QStringLiteral("/d/bad.pct")}));
    EXPECT_EQ(outside.reportLanguages[0], 0) << "the single-row dialog explains in English";
    EXPECT_EQ(textOf(&form, QStringLiteral("Picture2Panel")), QStringLiteral("/d/good.pct"));
    EXPECT_TRUE(form.bricks().modified());

    // The bad file still has its failure code, so this round goes through a report and then a
    // cancel, and the slot must keep its old file.
    outside.chosen = {QStringLiteral("/d/bad.pct"), std::nullopt};
    clickPanel(&form, QStringLiteral("Picture1Panel"));
    click(&form, QStringLiteral("ChangeBitBtn"));
    EXPECT_EQ(textOf(&form, QStringLiteral("Picture1Panel")), QStringLiteral("/d/p1.pct")) << "cancel keeps the slot";
}

TEST(LxBricksEditFormTest, testRemove)
{
    FakeOutside outside;
    LxBricksEditForm form(core::SingleRowBricks(singleSlots(), true), kMultiRowCode, 0, outside.hooks());
    form.show();
    // Slot 3 is empty already; removing nothing must not mark the bricks as modified. Slot 5, used
    // next, does hold a file.
    clickPanel(&form, QStringLiteral("Picture3Panel"));
    click(&form, QStringLiteral("RemoveBitBtn"));
    EXPECT_FALSE(form.bricks().modified());
    clickPanel(&form, QStringLiteral("Font2Panel"));
    click(&form, QStringLiteral("RemoveBitBtn"));
    EXPECT_TRUE(form.bricks().modified());
    EXPECT_EQ(textOf(&form, QStringLiteral("Font2Panel")), kNoBrick);
}

// Five rows of six slots, pictures 1 to 3 before fonts 1 to 3, in one flat list. Row r, slot s is
// at 6 * (r - 1) + (s - 1), so index 6 + 3 = 9 is row 2, slot 4, the first font.
QStringList fivePage()
{
    QStringList list;
    for (int i = 0; i < 30; ++i)
        list.append(kNoBrick);
    list[0] = QStringLiteral("/d/r1p1.pct");
    list[6 + 3] = QStringLiteral("/d/r2f1.fbm");
    return list;
}

struct PageLayoutCase {
    bool fonts;
    std::int32_t language;
    const char* caption;
    const char* tab;
    const char* screenshot;
};

class MLBricksLayoutTest : public testing::TestWithParam<PageLayoutCase> {};

TEST_P(MLBricksLayoutTest, testTabsGroupsCaptionsAndHeight)
{
    const PageLayoutCase c = GetParam();
    FakeOutside outside;
    // The form opens on row 2 of 5. The two empty options are the links to the picture editor and
    // the font editor, in that order.
    MLBricksEditForm form(core::PageBricks(fivePage(), 5, 2, c.fonts, kMultiRowCode), c.fonts, kMultiRowCode,
                          c.language, std::nullopt, std::nullopt, outside.hooks());
    form.show();
    // The export tests wait for the window under this exact spelling.
    EXPECT_EQ(form.objectName(), QStringLiteral("TMLBrisksEditForm"));
    EXPECT_EQ(form.windowTitle(), QString::fromUtf8(c.caption));
    auto* tabs = getChild<QTabBar>(&form, QStringLiteral("MLBricksRowTabControl"));
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(tabs->count(), 5);
    EXPECT_EQ(tabs->tabText(4), QString::fromUtf8(c.tab));
    // Tabs count from 0 and rows from 1, so row 2 is tab 1.
    EXPECT_EQ(tabs->currentIndex(), 1);
    EXPECT_EQ(textOf(&form, QStringLiteral("Font1Panel")), QStringLiteral("/d/r2f1.fbm"));
    const auto* fonts = getChild<QGroupBox>(&form, QStringLiteral("FontsGroupBox"));
    const auto* pictures = getChild<QGroupBox>(&form, QStringLiteral("PicturesGroupBox"));
    EXPECT_EQ(fonts->isVisible(), c.fonts);
    // Without fonts the pictures are the lowest group, and the form shrinks to end 13 pixels below
    // them.
    EXPECT_EQ(form.height(), (c.fonts ? fonts : pictures)->geometry().bottom() + 1 + 13);
    saveScreenshot(&form, QString::fromLatin1(c.screenshot));
}

INSTANTIATE_TEST_SUITE_P(Cases, MLBricksLayoutTest,
                         testing::Values(PageLayoutCase{true, 0, "MultiLine - Pictures and User Fonts select", "Row 5",
                                                        "TMLBrisksEditForm"},
                                         PageLayoutCase{false, 0, "MultiLine - Pictures select", "Row 5",
                                                        "TMLBrisksEditForm-PicturesOnly"},
                                         PageLayoutCase{true, 1, "MultiLine - Volba obrazkov a uzivatelskych pisiem",
                                                        "Riadok 5", "TMLBrisksEditForm-sk"}),
                         [](const auto& p) { return "Case" + std::to_string(p.index); });

TEST(MLBricksEditFormTest, testATallPictureMarksTheRowsBelowAndTabsShowThem)
{
    FakeOutside outside;
    outside.chosen = {QStringLiteral("/d/tall.pct"), QStringLiteral("/d/one.pct")};
    // The picture takes 3 rows. Placed in row 2 it fills that row and marks rows 3 and 4, while
    // row 5 stays free.
    outside.fits[QStringLiteral("/d/tall.pct")] = {true, kMultiRowCode, 3};
    outside.fits[QStringLiteral("/d/one.pct")] = {false, kMultiRowCode, 1};
    MLBricksEditForm form(core::PageBricks(fivePage(), 5, 2, true, kMultiRowCode), true, kMultiRowCode, 1,
                          std::nullopt, std::nullopt, outside.hooks());
    form.show();
    clickPanel(&form, QStringLiteral("Picture2Panel"));
    click(&form, QStringLiteral("ChangeBitBtn"));
    auto* tabs = getChild<QTabBar>(&form, QStringLiteral("MLBricksRowTabControl"));
    const QStringList expected{kNoBrick, QStringLiteral("/d/tall.pct"), kMultiRowBrick, kMultiRowBrick, kNoBrick};
    // The same panel shows another slot on each tab, so walking the tabs reads slot 2 of all five
    // rows.
    for (int row = 1; row <= 5; ++row) {
        tabs->setCurrentIndex(row - 1);
        EXPECT_EQ(textOf(&form, QStringLiteral("Picture2Panel")), expected[row - 1]) << "row " << row;
    }
    tabs->setCurrentIndex(2);
    saveScreenshot(&form, QStringLiteral("TMLBrisksEditForm-MultiRow"));
    // Row 3 holds the multi-row mark and not a file name, and Edit is available there as well.
    EXPECT_TRUE(getChild<QPushButton>(&form, QStringLiteral("EditBitBtn"))->isEnabled());
    // Back to row 2, where the picture itself sits, so that Change replaces it and not one of the
    // marks below.
    tabs->setCurrentIndex(1);
    click(&form, QStringLiteral("ChangeBitBtn"));
    // Index 12 is slot 1 of row 3, beside the marked column, and stays empty. The marks themselves
    // are checked by row and slot next.
    EXPECT_EQ(form.bricks().toList().mid(12, 1), QStringList{kNoBrick});
    // The new picture takes one row only, so the marks that the tall one left in rows 3 and 4 must
    // go.
    EXPECT_EQ(form.bricks().slot(3, 2), kNoBrick);
    EXPECT_EQ(form.bricks().slot(4, 2), kNoBrick);
    EXPECT_EQ(form.bricks().slot(2, 2), QStringLiteral("/d/one.pct"));
}

TEST(MLBricksEditFormTest, testAFailedCheckIsReportedInTheDialogsLanguage)
{
    FakeOutside outside;
    outside.chosen = {QStringLiteral("/d/bad.fbm"), std::nullopt};
    outside.checkCodes[QStringLiteral("/d/bad.fbm")] = 193;
    MLBricksEditForm form(core::PageBricks(fivePage(), 5, 1, true, kMultiRowCode), true, kMultiRowCode, 1,
                          std::nullopt, std::nullopt, outside.hooks());
    form.show();
    clickPanel(&form, QStringLiteral("Font2Panel"));
    click(&form, QStringLiteral("ChangeBitBtn"));
    // The page dialog passes on its own language, here 1, where the single-row dialog reports with
    // 0.
    ASSERT_EQ(outside.reportLanguages, std::vector<std::int32_t>{1});
    EXPECT_FALSE(form.bricks().modified());
}

// A program for a link to name: a shell script that notes its argument in
// the file "started" beside it.
QString editorStandIn(const QString& folder)
{
    const QString path = folder + QStringLiteral("/Pixelsmith");
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    // printf adds no newline, so the note holds the bare argument and can be compared whole.
    file.write("#!/bin/sh\nprintf '%s' \"$1\" > \"$(dirname \"$0\")/started\"\n");
    file.close();
    // Without the execute right the link would count as naming no program and be refused.
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

TEST(MLBricksEditFormTest, testEditStartsTheEditorOfTheSlotKind)
{
    FakeOutside outside;
    const QString pixelsmith = editorStandIn(freshFolder());
    // Only the picture editor is linked; the font editor's link is left empty for the last step.
    MLBricksEditForm form(core::PageBricks(fivePage(), 5, 1, true, kMultiRowCode), true, kMultiRowCode, 0,
                          pixelsmith, std::nullopt, outside.hooks());
    form.show();
    auto* edit = getChild<QPushButton>(&form, QStringLiteral("EditBitBtn"));
    EXPECT_TRUE(edit->isEnabled());
    click(edit);
    ASSERT_EQ(outside.launches.size(), 1u);
    EXPECT_EQ(outside.launches[0],
              (lumiscroll::ProgramStart{pixelsmith, {QStringLiteral("/d/r1p1.pct")}, QApplication::applicationDirPath()}));
    clickPanel(&form, QStringLiteral("Picture2Panel"));
    // An empty slot gives Edit nothing to open.
    EXPECT_FALSE(edit->isEnabled());
    getChild<QTabBar>(&form, QStringLiteral("MLBricksRowTabControl"))->setCurrentIndex(1);
    clickPanel(&form, QStringLiteral("Font1Panel"));
    // Edit depends on the slot being filled and not on a link being there, so it is enabled here
    // and the click simply starts nothing.
    ASSERT_TRUE(edit->isEnabled());
    click(edit);
    EXPECT_EQ(outside.launches.size(), 1u) << "no Glyphor link: nothing starts";
}

// --- the exports, with Wirelink's checks on real documents ---

class BrickExportsTest : public testing::Test {
protected:
    // A new folder for each test keeps documents and the "started" note of one test out of the
    // next.
    void SetUp() override { folder = freshFolder(); }

    QString folder;
};

// Picks file in the open dialog once it shows.
void chooseInOpenDialog(const QString& file)
{
    // The file name is captured by value, because the callback runs after this function has
    // returned.
    whenWindowShown(QStringLiteral("OpenDialog"), [file](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        ASSERT_NE(dialog, nullptr);
        saveScreenshot(dialog, QStringLiteral("OpenDialog"));
        dialog->selectFile(file);
        // QFileDialog makes accept() protected while QDialog has it public. The call is virtual,
        // so the file dialog's own version still runs.
        static_cast<QDialog*>(dialog)->accept();
    });
}

TEST_F(BrickExportsTest, testLxEditBricksOkWritesBackAndCancelKeeps)
{
    namespace docs = wirelink::documents::test;
    // A real font document, since the export runs Wirelink's own check on it, built for the same
    // multi-row code that the export is given.
    const QString font = docs::writeDocument(folder, QStringLiteral("Big.fbm"), docs::fontDocument(kMultiRowCode, 3));

    // The export takes shots first, then pictures, then fonts, which is not the order of the slots
    // in the form.
    QString s1 = kNoBrick, s2 = kNoBrick, s3 = kNoBrick, p1 = QStringLiteral("/old/p1.pct"), p2 = kNoBrick,
            p3 = kNoBrick, f1 = kNoBrick, f2 = kNoBrick, f3 = kNoBrick;
    bool modified = false;
    int32_t errorCode = 0;
    QString errorText;
    whenWindowShown(QStringLiteral("TLxBricksEditForm"), [&](QWidget* w) {
        // Has to be set before the click on Change, as that click does not return until the open
        // dialog is done.
        chooseInOpenDialog(font);
        clickPanel(w, QStringLiteral("Font1Panel"));
        click(w, QStringLiteral("ChangeBitBtn"));
        // The dialog already shows the font here, which makes the unchanged f1 after Cancel
        // meaningful.
        EXPECT_EQ(textOf(w, QStringLiteral("Font1Panel")), font);
        click(w, QStringLiteral("CancelBitBtn"));
    });
    // Cancel returns 0 just as OK does; the caller learns of a change from modified.
    EXPECT_EQ(LxEditBricks(s1, s2, s3, p1, p2, p3, f1, f2, f3, kMultiRowCode, 0, true,
                           lumiscroll::registry::Root::CurrentUser, {}, modified, 0, errorCode, errorText, nullptr, {}),
              0);
    EXPECT_EQ(f1, kNoBrick);
    EXPECT_FALSE(modified);

    whenWindowShown(QStringLiteral("TLxBricksEditForm"), [&](QWidget* w) {
        chooseInOpenDialog(font);
        clickPanel(w, QStringLiteral("Font1Panel"));
        click(w, QStringLiteral("ChangeBitBtn"));
        click(w, QStringLiteral("RemoveBitBtn")); // and removed again
        // The font was set and removed again, so it ends as it began. Removing this picture is
        // what leaves a lasting difference.
        clickPanel(w, QStringLiteral("Picture1Panel"));
        click(w, QStringLiteral("RemoveBitBtn"));
        click(w, QStringLiteral("OKBitBtn"));
    });
    EXPECT_EQ(LxEditBricks(s1, s2, s3, p1, p2, p3, f1, f2, f3, kMultiRowCode, 0, true,
                           lumiscroll::registry::Root::CurrentUser, {}, modified, 0, errorCode, errorText, nullptr, {}),
              0);
    EXPECT_EQ(p1, kNoBrick);
    EXPECT_EQ(f1, kNoBrick);
    EXPECT_TRUE(modified);
}

TEST_F(BrickExportsTest, testAFileThatFailsWirelinksCheckIsReportedInTheTimedWindow)
{
    const QString bad = wirelink::documents::test::writeDocument(folder, QStringLiteral("Bad.pct"),
                                                                 {QStringLiteral("not a picture")});
    // One file that fails, then a cancel to end the repeated asking.
    std::deque<std::optional<QString>> chosen{bad, std::nullopt};
    // Keeps the standard check and report and replaces only the open dialog, so the failure
    // travels the real way to the report window.
    BrickDialogHooks hooks = standardBrickHooks();
    hooks.chooseFile = [&chosen](QWidget*, const QString&) {
        // Takes the front without asking whether there is one, so the queue must hold an entry for
        // each time the dialog is asked, two in this test.
        auto next = chosen.front();
        chosen.pop_front();
        return next;
    };
    LxBricksEditForm form(core::SingleRowBricks(singleSlots(), true), kMultiRowCode, 1, hooks);
    form.show();
    QStringList rows;
    // Starts as true so that the check below also fails if the report window never appears.
    bool okShown = true;
    whenWindowShown(QStringLiteral("TReportForm"), [&](QWidget* w) {
        // The rows are copied here because the report is gone by the time the click on Change
        // returns.
        for (int row = 1; row <= 5; ++row)
            rows.append(textOf(w, QStringLiteral("Row%1").arg(row)));
        okShown = getChild<QPushButton>(w, QStringLiteral("ReportOKBitBtn"))->isVisible();
    });
    // The callback does not close the report; it runs out by its own time, and only then does the
    // open dialog come back.
    click(&form, QStringLiteral("ChangeBitBtn"));
    EXPECT_TRUE(rows.join(QLatin1Char('|')).contains(bad)) << rows.join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(okShown) << "the timed report";
    EXPECT_TRUE(chosen.empty()) << "the open dialog came back after the report";
    EXPECT_EQ(form.bricks().slot(1), QStringLiteral("/d/p1.pct"));
    EXPECT_FALSE(form.bricks().modified());
}

TEST_F(BrickExportsTest, testMLEditBricksTakesATallPictureOnOk)
{
    namespace docs = wirelink::documents::test;
    const QString picture =
        docs::writeDocument(folder, QStringLiteral("Tall.pct"), docs::pictureDocument(kMultiRowCode));
    QStringList bricks;
    // 18 entries are 3 rows of 6 slots, matching the row count passed to the export.
    for (int i = 0; i < 18; ++i)
        bricks.append(kNoBrick);
    const QStringList before = bricks;
    bool modified = false;
    int32_t errorCode = 0;
    QString errorText;

    whenWindowShown(QStringLiteral("TMLBrisksEditForm"), [&](QWidget* w) {
        chooseInOpenDialog(picture);
        // No panel is clicked first: the dialog opens with row 1, slot 1 selected, which is index
        // 0 in the list.
        click(w, QStringLiteral("ChangeBitBtn"));
        click(w, QStringLiteral("CancelBitBtn"));
    });
    MLEditBricks(bricks, 3, 0, 1, 0, kMultiRowCode, 0, true, lumiscroll::registry::Root::CurrentUser, {}, modified,
                 0, errorCode, errorText, nullptr, {});
    // The whole list is compared, so a mark left behind in a lower row would show as well as the
    // picture itself.
    EXPECT_EQ(bricks, before);
    EXPECT_FALSE(modified);

    whenWindowShown(QStringLiteral("TMLBrisksEditForm"), [&](QWidget* w) {
        chooseInOpenDialog(picture);
        click(w, QStringLiteral("ChangeBitBtn"));
        click(w, QStringLiteral("OKBitBtn"));
    });
    MLEditBricks(bricks, 3, 0, 1, 0, kMultiRowCode, 0, true, lumiscroll::registry::Root::CurrentUser, {}, modified,
                 0, errorCode, errorText, nullptr, {});
    // An ASSERT, because the indexes below rely on the size. Indexes 0, 6 and 12 are slot 1 of
    // rows 1, 2 and 3.
    ASSERT_EQ(bricks.size(), 18);
    EXPECT_EQ(bricks[0], picture);
    EXPECT_TRUE(modified);
    // The default multi-row panel's picture covers its rows.
    EXPECT_EQ(bricks[6], kMultiRowBrick);
    EXPECT_EQ(bricks[12], kMultiRowBrick);
}

// The page dialog's Edit as the page editor reaches it: the linked editor
// starts on the selected brick; a link that names no executable file is
// refused and the operator told why, in the dialog's language.
TEST_F(BrickExportsTest, testEditStartsTheLinkedEditorAndRefusesALinkToNoProgram)
{
    const QString pixelsmith = editorStandIn(folder);
    const QString notAProgram = folder + QStringLiteral("/Glyphor.exe");
    {
        QFile file(notAProgram);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("not a program");
    }
    // The links must be stored before the export is called, under the same current-user root that
    // it is given.
    const auto links = lumiscroll::registry::currentUser().openSubkey(
        QStringLiteral("\\SOFTWARE\\Blenstad\\Lumiscroll\\3.25"), lumiscroll::registry::OpenMode::Create);
    ASSERT_TRUE(links);
    ASSERT_TRUE(links->writeString(QStringLiteral("PixelsmithLink"), pixelsmith).ok());
    ASSERT_TRUE(links->writeString(QStringLiteral("GlyphorLink"), notAProgram).ok());

    QStringList bricks = fivePage();
    // fivePage() has a font only in row 2. Row 1 needs one too, at index 3 for slot 4, so that
    // Edit is enabled on Font1Panel without changing tabs.
    bricks[3] = QStringLiteral("/d/r1f1.fbm");
    bool modified = false;
    int32_t errorCode = 0;
    QString errorText;
    QString told;
    whenWindowShown(QStringLiteral("TMLBrisksEditForm"), [&](QWidget* w) {
        // Starts Pixelsmith on the picture in slot 1, which is selected when the dialog opens.
        click(w, QStringLiteral("EditBitBtn"));
        whenWindowShown(QStringLiteral("ProgramNotStartedBox"), [&told](QWidget* box) {
            // Copied out because the box is gone after the click on OK, and the text is checked
            // only after the export returns.
            told = qobject_cast<QMessageBox*>(box)->text();
            click(qobject_cast<QMessageBox*>(box)->button(QMessageBox::Ok));
        });
        clickPanel(w, QStringLiteral("Font1Panel"));
        // Opens the refusal box, so the callback above has to be waiting for it and has to close
        // it before this click can return.
        click(w, QStringLiteral("EditBitBtn"));
        click(w, QStringLiteral("CancelBitBtn"));
    });
    MLEditBricks(bricks, 5, 0, 1, 0, kMultiRowCode, 0, true, lumiscroll::registry::Root::CurrentUser, {}, modified,
                 1, errorCode, errorText, nullptr, {});
    // The dialog runs with language 1, so the reason comes in Slovak, with the full path from the
    // link in quotes.
    EXPECT_EQ(told, QStringLiteral("Program \"") + notAProgram +
                        QStringLiteral("\" nie je mozne spustit: nie je to spustitelny subor."));
    const QString started = folder + QStringLiteral("/started");
    // The editor is a separate process that may still be starting when the export returns, so the
    // test waits up to five seconds.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(started); }, 5000)) << "Pixelsmith did not start";
    QFile note(started);
    // The shell creates the file before printf writes to it, so it can exist while still empty.
    // Waiting for content keeps the read from coming too early.
    ASSERT_TRUE(QTest::qWaitFor([&] { return note.size() > 0; }, 5000));
    ASSERT_TRUE(note.open(QIODevice::ReadOnly));
    // Exactly the brick's path, with nothing added, shows that the editor got it as its first
    // argument.
    EXPECT_EQ(note.readAll(), QByteArray("/d/r1p1.pct"));
}

} // namespace
} // namespace sendwise

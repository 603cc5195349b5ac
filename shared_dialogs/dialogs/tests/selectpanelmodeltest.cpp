// SelectPanelModel as the programs call it: when the dialog shows, what its
// two modes offer, the filters driven by clicks, what OK takes and what is
// kept in the caller's PanelModels key.

#include "sendwise/sendwise.h"

#include "shared_dialogs/core/modelcatalogueform.h"
#include "shared_dialogs/core/panelmodelsettings.h"
#include "shared_dialogs/core/paneltypes.h"
#include "tools/make_catalogue/cataloguemodels.h"

#include "common/testsupport/guitesthelpers.h"
#include "common/testsupport/tempdatafolder.h"
#include "common/testsupport/tempsuitehome.h"
#include "platform/registry/registry.h"

#include <QComboBox>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace sendwise {
namespace {

using namespace lumiscroll::test;
namespace layout = core::model_layout;

const QString kForm = QStringLiteral("TSelectPanelModelForm");
constexpr std::int32_t kTmk960R = 0x00034046;
constexpr std::int32_t kDmk1120C = 0x40434047; // the first of the sorted list

// Reads the model names in the order shown. If the list is missing the result is empty, so the
// comparison fails without a crash.
QStringList listed(QWidget* form)
{
    QStringList items;
    auto* list = getChild<QListWidget>(form, QStringLiteral("TypesListBox"));
    for (int i = 0; list != nullptr && i < list->count(); ++i)
        items.append(list->item(i)->text());
    return items;
}

// Clicks the way a user would, so the form's own selection handling runs. The click goes to the
// viewport because item views take their mouse events there and visualItemRect gives its
// coordinates. The row has to be in view, since a row scrolled away has no place to click.
void clickListItem(QWidget* form, int row)
{
    auto* list = getChild<QListWidget>(form, QStringLiteral("TypesListBox"));
    ASSERT_NE(list, nullptr);
    ASSERT_LT(row, list->count());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
}

// A button that is not found counts as unchecked, so a test that expects false depends on the
// exact object name.
bool isChecked(QWidget* form, const QString& radio)
{
    auto* button = getChild<QRadioButton>(form, radio);
    return button != nullptr && button->isChecked();
}

// Visible on screen, not merely present. A name that is not found gives false as well.
bool isShown(QWidget* form, const QString& name)
{
    auto* widget = getChild<QWidget>(form, name);
    return widget != nullptr && widget->isVisible();
}

// Each test gets a data folder with a full catalogue and a settings key of its own. select() runs
// the dialog against both, and stored() reads what the dialog left in the key. The handlers are
// set up before select(), which does not return while the dialog is open.
class SelectPanelModelTest : public testing::Test {
protected:
    void SetUp() override
    {
        m_catalogueFile = m_data.addFile(QStringLiteral("Types.ktl"),
                                         core::encodePanelTypes(make_catalogue::catalogueRecords()));
    }

    // The running test's name is part of the path, as in
    // "...\Test\testSlovakCaptions\PanelModels". Filter positions saved by one test thus cannot
    // turn up in the dialog of another.
    QString keyPath() const
    {
        return QStringLiteral("\\SOFTWARE\\Blenstad\\Lumiscroll\\Test\\%1\\PanelModels")
            .arg(QString::fromLatin1(testing::UnitTest::GetInstance()->current_test_info()->name()));
    }

    // panelCode goes both ways: in with the caller's code, out with the chosen one. The folder is
    // passed with a closing slash. The error values are not handed on to the tests.
    std::int32_t select(std::int32_t& panelCode, bool catalogOnly, std::int32_t language = 0)
    {
        std::int32_t errorCode = 0;
        QString errorText;
        return SelectPanelModel(panelCode, 0, catalogOnly, Root::CurrentUser, keyPath(),
                                m_data.path() + QLatin1Char('/'), language, errorCode, errorText, nullptr, {});
    }

    // A new object at each call, so a check after the dialog does not depend on one made before
    // it.
    core::PanelModelSettings stored() const { return core::PanelModelSettings(Root::CurrentUser, keyPath()); }

    TempDataFolder m_data;
    QString m_catalogueFile;
};

// Closes the dialog if it ever shows, and says so.
class NoDialogGuard {
public:
    NoDialogGuard()
    {
        // A dialog that wrongly opens would hold up select() for good. Its event loop still runs
        // this timer, which closes the form and remembers that it was there. The timer is a
        // member, so the connection ends together with the guard.
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            if (QWidget* form = findWindow(kForm)) {
                m_shown = true;
                form->close();
            }
        });
        m_timer.start(10);
    }
    bool shown() const { return m_shown; }

private:
    QTimer m_timer;
    bool m_shown = false;
};

TEST_F(SelectPanelModelTest, testCodeZeroShowsNothing)
{
    NoDialogGuard guard;
    std::int32_t code = 0;
    // Code 0 means there is nothing to choose for, in both modes. This is why the other tests pass
    // in a code other than 0.
    EXPECT_EQ(select(code, false), 0);
    EXPECT_EQ(select(code, true), 0);
    EXPECT_FALSE(guard.shown());
    EXPECT_EQ(code, 0);
    // Not even the key may be made when no dialog was shown.
    EXPECT_FALSE(stored().keyExists());
}

TEST_F(SelectPanelModelTest, testNoCatalogueShowsNothing)
{
    // Takes away the catalogue that SetUp wrote. A missing file keeps the dialog from opening,
    // while an empty one, tested at the end, does not.
    ASSERT_TRUE(QFile::remove(m_catalogueFile));
    NoDialogGuard guard;
    std::int32_t code = 4399175;
    EXPECT_EQ(select(code, false), 0);
    EXPECT_FALSE(guard.shown());
    EXPECT_EQ(code, 4399175);
    EXPECT_FALSE(stored().keyExists());
}

TEST_F(SelectPanelModelTest, testSelectModeStartsCompactAndDetailsShowTheData)
{
    whenWindowShown(kForm, [](QWidget* form) {
        EXPECT_EQ(form->windowTitle(), QStringLiteral("Select panel model"));
        EXPECT_TRUE(isShown(form, QStringLiteral("OKBitBtn")));
        EXPECT_TRUE(isShown(form, QStringLiteral("CancelBitBtn")));
        EXPECT_TRUE(isShown(form, QStringLiteral("DetailsBitBtn")));
        EXPECT_TRUE(isShown(form, QStringLiteral("AllBitBtn")));
        EXPECT_FALSE(isShown(form, QStringLiteral("CloseBitBtn")));
        EXPECT_EQ(form->size(), QSize(layout::kClientWidth, layout::kCompactHeight));
        const QStringList items = listed(form);
        // The whole catalogue, as no filter is set yet.
        ASSERT_EQ(items.size(), 48);
        EXPECT_EQ(items.front(), QStringLiteral("DMK 1120 C"));
        EXPECT_EQ(getChild<QListWidget>(form, QStringLiteral("TypesListBox"))->currentRow(), 0);
        // The title of the box is the current model's name with a space on each side, so the
        // spaces are part of the comparison.
        EXPECT_EQ(textOf(form, QStringLiteral("PropertiesGroupBox")), QStringLiteral(" DMK 1120 C "));
        EXPECT_EQ(textOf(form, QStringLiteral("DetailsBitBtn")), QStringLiteral("&Details"));
        saveScreenshot(form, QStringLiteral("select_panel_model"));

        click(form, QStringLiteral("DetailsBitBtn"));
        EXPECT_EQ(form->height(), layout::kDetailsHeight);
        // The button names the state it leads to. The shortcut mark is only in the first caption:
        // after going there and back it reads "Details" without the ampersand.
        EXPECT_EQ(textOf(form, QStringLiteral("DetailsBitBtn")), QStringLiteral("Normal"));
        saveScreenshot(form, QStringLiteral("select_panel_model_details"));
        click(form, QStringLiteral("DetailsBitBtn"));
        EXPECT_EQ(form->height(), layout::kCompactHeight);
        EXPECT_EQ(textOf(form, QStringLiteral("DetailsBitBtn")), QStringLiteral("Details"));
        click(form, QStringLiteral("OKBitBtn"));
    });
    std::int32_t code = 4399175;
    EXPECT_EQ(select(code, false), 0);
    // OK takes the current row even though the user never touched the list; row 0 is current from
    // the start.
    EXPECT_EQ(code, kDmk1120C);
    // The four positions are the Y points entry, the colour, the X points and the list row, with
    // -1 for a filter that is not set. Here only the list row has a value.
    EXPECT_EQ(stored().positions(), (core::PanelModelPositions{-1, -1, -1, 0}));
    // The file used is stored as well, although the key held none before.
    EXPECT_EQ(stored().catalogFileName(), m_catalogueFile);
}

TEST_F(SelectPanelModelTest, testX96ThenRedListsRedLowModelsAndOkTakesTheChosenOne)
{
    whenWindowShown(kForm, [](QWidget* form) {
        click(form, QStringLiteral("XPointsRadio1"));
        // Filters work together: the X choice cuts 48 models to 7, and the colour then cuts these
        // to 2.
        EXPECT_EQ(listed(form).size(), 7);
        click(form, QStringLiteral("ColorRadio0"));
        EXPECT_EQ(listed(form), (QStringList{QStringLiteral("DMK 960 R"), QStringLiteral("TMK 960 R")}));
        // Choosing a colour must not clear the X choice, since the two groups are separate.
        EXPECT_TRUE(isChecked(form, QStringLiteral("XPointsRadio1")));
        EXPECT_TRUE(isChecked(form, QStringLiteral("ColorRadio0")));
        // The row counts within the filtered list, so 1 is the second of the two models left.
        clickListItem(form, 1);
        EXPECT_EQ(textOf(form, QStringLiteral("PropertiesGroupBox")), QStringLiteral(" TMK 960 R "));
        EXPECT_EQ(textOf(form, QStringLiteral("XPointsValueLabel")), QStringLiteral("96"));
        EXPECT_EQ(textOf(form, QStringLiteral("YPointsValueLabel")), QStringLiteral("10"));
        EXPECT_EQ(textOf(form, QStringLiteral("BasicColorValueLabel")), QStringLiteral("Red"));
        EXPECT_EQ(textOf(form, QStringLiteral("EnvironmentValueLabel")), QStringLiteral("exterior"));
        EXPECT_EQ(textOf(form, QStringLiteral("PointsDistanceValueLabel")), QStringLiteral("10 mm"));
        click(form, QStringLiteral("OKBitBtn"));
    });
    std::int32_t code = 4399175;
    select(code, false);
    EXPECT_EQ(code, kTmk960R);
    // No Y entry, colour 0, X points 1 and list row 1, as clicked above.
    EXPECT_EQ(stored().positions(), (core::PanelModelPositions{-1, 0, 1, 1}));
}

TEST_F(SelectPanelModelTest, testReopenedDialogComesBackAsLeftAndCancelKeepsTheCode)
{
    // Written before the dialog opens, to stand for an earlier visit that ended with colour 0, X
    // points 1 and the second model.
    ASSERT_TRUE(stored().save({-1, 0, 1, 1}, QString()));
    whenWindowShown(kForm, [](QWidget* form) {
        EXPECT_TRUE(isChecked(form, QStringLiteral("ColorRadio0")));
        EXPECT_TRUE(isChecked(form, QStringLiteral("XPointsRadio1")));
        EXPECT_EQ(listed(form), (QStringList{QStringLiteral("DMK 960 R"), QStringLiteral("TMK 960 R")}));
        // The saved row is applied to the filtered list, so the filters have to be restored before
        // it.
        EXPECT_EQ(getChild<QListWidget>(form, QStringLiteral("TypesListBox"))->currentRow(), 1);
        EXPECT_EQ(textOf(form, QStringLiteral("PropertiesGroupBox")), QStringLiteral(" TMK 960 R "));
        auto* yPoints = getChild<QComboBox>(form, QStringLiteral("YPointsComboBox"));
        ASSERT_NE(yPoints, nullptr);
        EXPECT_EQ(yPoints->currentIndex(), -1);
        yPoints->setCurrentIndex(1); // 10 points high: both models stay
        EXPECT_EQ(listed(form).size(), 2);
        click(form, QStringLiteral("CancelBitBtn"));
    });
    std::int32_t code = 4399175;
    select(code, false);
    // Cancel gives up the choice of model only; the positions below are saved all the same.
    EXPECT_EQ(code, 4399175);
    // The Y entry is now 1. The list row went from 1 back to 0, because a filter change fills the
    // list anew and starts at its first row.
    EXPECT_EQ(stored().positions(), (core::PanelModelPositions{1, 0, 1, 0}));
    EXPECT_EQ(stored().catalogFileName(), m_catalogueFile);
}

TEST_F(SelectPanelModelTest, testNothingMatchingShowsNoneAndOkLeavesTheCode)
{
    whenWindowShown(kForm, [](QWidget* form) {
        click(form, QStringLiteral("DetailsBitBtn"));
        click(form, QStringLiteral("ColorRadio5")); // Full Color High: no such model
        // The list then holds one text line that is not a model, so a count of 1 does not by
        // itself mean a match.
        EXPECT_EQ(listed(form), QStringList{QStringLiteral("(none)")});
        EXPECT_EQ(textOf(form, QStringLiteral("PropertiesGroupBox")), QStringLiteral(" Information "));
        EXPECT_EQ(textOf(form, QStringLiteral("WidthValueLabel")), QStringLiteral("(none)"));
        EXPECT_EQ(textOf(form, QStringLiteral("WeightValueLabel")), QStringLiteral("(none)"));
        saveScreenshot(form, QStringLiteral("select_panel_model_none"));
        click(form, QStringLiteral("OKBitBtn"));
    });
    std::int32_t code = 4399175;
    select(code, false);
    // With no model behind the "(none)" line OK has nothing to hand over, and the caller's code
    // stays.
    EXPECT_EQ(code, 4399175);
    // Colour 5 is kept although it matched nothing, and the list row is -1 because no model was
    // current.
    EXPECT_EQ(stored().positions(), (core::PanelModelPositions{-1, 5, -1, -1}));
}

TEST_F(SelectPanelModelTest, testAllClearsEveryFilter)
{
    whenWindowShown(kForm, [](QWidget* form) {
        click(form, QStringLiteral("ColorRadio3"));
        click(form, QStringLiteral("XPointsRadio0"));
        getChild<QComboBox>(form, QStringLiteral("YPointsComboBox"))->setCurrentIndex(1);
        // All three filters are set and leave one model, so each of them has something to undo
        // when All is clicked.
        EXPECT_EQ(listed(form), QStringList{QStringLiteral("DMK 800 CH")});
        click(form, QStringLiteral("AllBitBtn"));
        EXPECT_EQ(listed(form).size(), 48);
        // Six colours here and four X ranges below; every button of both groups has to be off.
        for (int i = 0; i < 6; ++i)
            EXPECT_FALSE(isChecked(form, QStringLiteral("ColorRadio%1").arg(i)));
        for (int i = 0; i < 4; ++i)
            EXPECT_FALSE(isChecked(form, QStringLiteral("XPointsRadio%1").arg(i)));
        EXPECT_EQ(getChild<QComboBox>(form, QStringLiteral("YPointsComboBox"))->currentIndex(), -1);
        form->close(); // the window's border
    });
    std::int32_t code = 4399175;
    select(code, false);
    EXPECT_EQ(code, 4399175);
    // Closing by the border leaves the code alone as Cancel does, and likewise saves the cleared
    // filters with list row 0.
    EXPECT_EQ(stored().positions(), (core::PanelModelPositions{-1, -1, -1, 0}));
}

TEST_F(SelectPanelModelTest, testBrowseModeShowsEverythingAndWritesNothing)
{
    whenWindowShown(kForm, [](QWidget* form) {
        EXPECT_EQ(form->windowTitle(), QStringLiteral("Catalog of panels"));
        EXPECT_TRUE(isShown(form, QStringLiteral("CloseBitBtn")));
        EXPECT_FALSE(isShown(form, QStringLiteral("OKBitBtn")));
        EXPECT_FALSE(isShown(form, QStringLiteral("CancelBitBtn")));
        EXPECT_FALSE(isShown(form, QStringLiteral("DetailsBitBtn")));
        // Browsing has a fixed height of its own and no Details button to change it.
        EXPECT_EQ(form->size(), QSize(layout::kClientWidth, layout::kBrowseHeight));
        EXPECT_EQ(listed(form).size(), 48);
        EXPECT_EQ(textOf(form, QStringLiteral("PropertiesGroupBox")), QStringLiteral(" DMK 1120 C "));
        EXPECT_EQ(textOf(form, QStringLiteral("XPointsValueLabel")), QStringLiteral("112"));
        EXPECT_EQ(textOf(form, QStringLiteral("BasicColorValueLabel")), QStringLiteral("Red, Green"));
        EXPECT_EQ(textOf(form, QStringLiteral("ManufacturerStaticText")), QStringLiteral("Manufacturer:"));
        EXPECT_EQ(textOf(form, QStringLiteral("MakerContact1StaticText")), QStringLiteral("Blenstad"));
        // The filters work here too. Using one also gives the check for the missing key its
        // meaning, as there would now be a position to save.
        click(form, QStringLiteral("ColorRadio1"));
        EXPECT_EQ(listed(form).size(), 17);
        // Brings the full list back for the screenshot.
        click(form, QStringLiteral("AllBitBtn"));
        saveScreenshot(form, QStringLiteral("catalog_of_panels"));
        click(form, QStringLiteral("CloseBitBtn"));
    });
    // Any code other than 0 would do to open the window; browsing hands back the same one.
    std::int32_t code = 4;
    select(code, true);
    EXPECT_EQ(code, 4);
    EXPECT_FALSE(stored().keyExists());
}

TEST_F(SelectPanelModelTest, testSlovakCaptions)
{
    whenWindowShown(kForm, [](QWidget* form) {
        EXPECT_EQ(form->windowTitle(), QStringLiteral("Vyberte model panelu"));
        EXPECT_EQ(textOf(form, QStringLiteral("ColorRadioGroup")), QStringLiteral("&Farebná verzia"));
        EXPECT_EQ(textOf(form, QStringLiteral("ColorRadio1")), QStringLiteral("Cervená jasná"));
        EXPECT_EQ(textOf(form, QStringLiteral("XPointsRadioGroup")), QStringLiteral("&X bodov"));
        EXPECT_EQ(textOf(form, QStringLiteral("YPointsStaticText")), QStringLiteral("Y bodov"));
        EXPECT_EQ(textOf(form, QStringLiteral("TypesStaticText")), QStringLiteral("Typy:"));
        EXPECT_EQ(textOf(form, QStringLiteral("AllBitBtn")), QStringLiteral("&Všetky"));
        EXPECT_EQ(textOf(form, QStringLiteral("CancelBitBtn")), QStringLiteral("Zrušiť"));
        // This caption has no ampersand from the start, unlike the English "&Details".
        EXPECT_EQ(textOf(form, QStringLiteral("DetailsBitBtn")), QStringLiteral("Detaily"));
        EXPECT_EQ(textOf(form, QStringLiteral("WidthCaptionLabel")), QStringLiteral("Šírka:"));
        // Opens the lower part so that the screenshot shows its Slovak captions as well.
        click(form, QStringLiteral("DetailsBitBtn"));
        saveScreenshot(form, QStringLiteral("select_panel_model_sk"));
        click(form, QStringLiteral("CancelBitBtn"));
    });
    std::int32_t code = 4399175;
    select(code, false, 1);
    EXPECT_EQ(code, 4399175);
}

TEST_F(SelectPanelModelTest, testSlovakBrowseCaption)
{
    whenWindowShown(kForm, [](QWidget* form) {
        EXPECT_EQ(form->windowTitle(), QStringLiteral("Katalóg panelov"));
        EXPECT_EQ(textOf(form, QStringLiteral("CloseBitBtn")), QStringLiteral("Zavrieť"));
        EXPECT_EQ(textOf(form, QStringLiteral("ManufacturerStaticText")), QStringLiteral("Výrobca:"));
        click(form, QStringLiteral("CloseBitBtn"));
    });
    std::int32_t code = 4;
    select(code, true, 1);
}

TEST_F(SelectPanelModelTest, testStoredCatalogueIsTheOneShown)
{
    const QString other = freshFolder() + QStringLiteral("/Mine.ktl");
    // One record on its own, so the length of the list alone tells this file from the full
    // catalogue that still lies in the data folder.
    ASSERT_TRUE(core::writePanelTypes(other, {make_catalogue::catalogueRecords()[4]}));
    ASSERT_TRUE(stored().save({}, other));
    whenWindowShown(kForm, [](QWidget* form) {
        EXPECT_EQ(listed(form), QStringList{QStringLiteral("TMS 800 R")});
        click(form, QStringLiteral("OKBitBtn"));
    });
    std::int32_t code = 1;
    select(code, false);
    // The code belongs to the single record in the stored file, so the choice was made from that
    // file too.
    EXPECT_EQ(code, 0x00032045);
    // The stored path has to survive the visit and not be replaced by the one in the data folder.
    EXPECT_EQ(stored().catalogFileName(), other);
}

TEST_F(SelectPanelModelTest, testCutCatalogueListsItsWholeRecords)
{
    const QByteArray whole = core::encodePanelTypes(make_catalogue::catalogueRecords());
    // Replaces the full catalogue from SetUp with two whole records and the first 100 bytes of a
    // third. That last piece has to be dropped without spoiling the two before it.
    const QString cut = m_data.addFile(QStringLiteral("Types.ktl"), whole.left(2 * core::kPanelTypeRecordSize + 100));
    whenWindowShown(kForm, [](QWidget* form) {
        // Just two names, in sorted order and with no line for the cut record.
        EXPECT_EQ(listed(form), (QStringList{QStringLiteral("TM 512 RH"), QStringLiteral("TM 640 C")}));
        click(form, QStringLiteral("CancelBitBtn"));
    });
    std::int32_t code = 1;
    select(code, false);
    EXPECT_EQ(code, 1);
    EXPECT_EQ(stored().catalogFileName(), cut);
}

TEST_F(SelectPanelModelTest, testEmptyCatalogueShowsNone)
{
    // The file is there but holds no records, so the dialog opens and shows "(none)".
    m_data.addFile(QStringLiteral("Types.ktl"), {});
    whenWindowShown(kForm, [](QWidget* form) {
        EXPECT_EQ(listed(form), QStringList{QStringLiteral("(none)")});
        EXPECT_EQ(textOf(form, QStringLiteral("PropertiesGroupBox")), QStringLiteral(" Information "));
        click(form, QStringLiteral("OKBitBtn"));
    });
    std::int32_t code = 1;
    select(code, false);
    // As with filters that match nothing, OK has no model to take and leaves the code as it came
    // in.
    EXPECT_EQ(code, 1);
}

} // namespace
} // namespace sendwise

// Catalog: the catalogue in browse mode on its own, reading but never
// writing its key, and ending at once without a catalogue.

#include "scheduling/catalog/catalog.h"

#include "shared_dialogs/core/modelcatalogueform.h"
#include "shared_dialogs/core/panelmodelsettings.h"
#include "shared_dialogs/core/paneltypes.h"
#include "tools/make_catalogue/cataloguemodels.h"

#include "common/testsupport/guitesthelpers.h"
#include "common/testsupport/tempdatafolder.h"
#include "common/testsupport/tempsuitehome.h"
#include "platform/registry/registry.h"

#include <QListWidget>
#include <QProcess>

#include <gtest/gtest.h>

namespace catalog {
namespace {

using namespace lumiscroll::test;
namespace registry = lumiscroll::registry;

// Object name of the dialog that run() opens; the tests wait for a window under this name.
const QString kForm = QStringLiteral("TSelectPanelModelForm");

// Answers -1 when the form has no such list, so a missing control cannot pass for an empty
// catalogue, which gives 0.
int listedModels(QWidget* form)
{
    auto* list = getChild<QListWidget>(form, QStringLiteral("TypesListBox"));
    return list == nullptr ? -1 : list->count();
}

// Each test starts with a data folder that holds a full catalogue and with no Catalog key in the
// registry, so whatever is found there afterwards was put there by the test or by run().
class CatalogTest : public testing::Test {
protected:
    void SetUp() override
    {
        m_data.addFile(QStringLiteral("Types.ktl"), sendwise::core::encodePanelTypes(make_catalogue::catalogueRecords()));
        registry::currentUser().deleteSubkey(kCatalogKey).ok();
    }

    static bool catalogKeyExists() { return registry::currentUser().subkeyExists(kCatalogKey); }

    // Must outlive the dialog, which reads Types.ktl from it.
    TempDataFolder m_data;
};

TEST_F(CatalogTest, testShowsTheCatalogueInBrowseModeAndWritesNothing)
{
    // Started twice: each run is a dialog of its own.
    for (int run = 0; run < 2; ++run) {
        // Registered before run(), because run() comes back only once the dialog is closed; the
        // checks and clicks happen while it is open.
        whenWindowShown(kForm, [run](QWidget* form) {
            EXPECT_EQ(form->windowTitle(), QStringLiteral("Catalog of panels"));
            EXPECT_EQ(listedModels(form), 48);
            EXPECT_TRUE(getChild<QWidget>(form, QStringLiteral("CloseBitBtn"))->isVisible());
            EXPECT_FALSE(getChild<QWidget>(form, QStringLiteral("OKBitBtn"))->isVisible());
            EXPECT_EQ(form->height(), sendwise::core::model_layout::kBrowseHeight);
            // One picture is enough; the second run would only save the same name again.
            if (run == 0)
                saveScreenshot(form, QStringLiteral("catalog"));
            // Changes a choice in the dialog, so that a dialog which stored its choices would
            // leave a trace for the key check below.
            click(form, QStringLiteral("ColorRadio2"));
            // Without this click run() would not return.
            click(form, QStringLiteral("CloseBitBtn"));
        });
        EXPECT_EQ(catalog::run(), 0);
        EXPECT_FALSE(catalogKeyExists());
    }
}

TEST_F(CatalogTest, testReadsTheCatalogueNamedInItsKey)
{
    // Lies outside the data folder, which still holds the full catalogue: a count of 1 can only
    // come from the file named in the key.
    const QString mine = freshFolder() + QStringLiteral("/Mine.ktl");
    ASSERT_TRUE(sendwise::core::writePanelTypes(mine, {make_catalogue::catalogueRecords()[0]}));
    auto key = registry::currentUser().openSubkey(kCatalogKey, registry::OpenMode::Create);
    ASSERT_TRUE(key.ok());
    ASSERT_TRUE(key->writeString(QStringLiteral("CatalogFileName"), mine).ok());

    whenWindowShown(kForm, [](QWidget* form) {
        EXPECT_EQ(listedModels(form), 1);
        click(form, QStringLiteral("CloseBitBtn"));
    });
    EXPECT_EQ(catalog::run(), 0);
    // The value written above is still the sole one, so the run added nothing even where the key
    // already existed.
    EXPECT_EQ(key->valueNames(), QStringList{QStringLiteral("CatalogFileName")});
}

// Runs the real program in a process of its own, since main() and its handling of arguments cannot
// be reached through run().
TEST(CatalogProgramTest, testWithoutACatalogueEndsAtOnceWhateverItsArguments)
{
    TempDataFolder emptyData;
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LUMISCROLL_HOME"), freshFolder());
    // An empty data folder is what makes the catalogue missing for the child process.
    environment.insert(QStringLiteral("LUMISCROLL_DATA_DIR"), emptyData.path());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    program.setProcessEnvironment(environment);
    // Toolkit options among them: a program that read them would fail to
    // find the platform named here.
    program.start(QStringLiteral(CATALOG_PROGRAM),
                  {QStringLiteral("-platform"), QStringLiteral("nowhere"), QStringLiteral("--help"),
                   QStringLiteral("Types.ktl")});
    // A dialog opened by mistake would have nobody to close it, and the wait would end here after
    // 30 seconds.
    ASSERT_TRUE(program.waitForFinished(30000)) << program.errorString().toStdString();
    // The exit code below means something only when the process did not crash.
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
}

} // namespace
} // namespace catalog

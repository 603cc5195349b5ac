/*
 * Drives the simulator's window through opening, playing, refusing and closing documents, and
 * through the hand-over between two starts. The MainForm fixture gives a test its own program
 * folder and catches the form's boxes in lists, so the tests can check their texts and no box
 * waits for a click. Playing depends on timers and sockets, so results are awaited with waitFor,
 * which keeps the event loop running. SimulatorStartTest adds a private channel on which obstacles
 * are placed before startSimulator runs.
 */
#include "simulator/app/informationbox.h"
#include "simulator/app/mainform.h"
#include "simulator/app/panelview.h"
#include "simulator/app/singleinstance.h"
#include "simulator/core/models.h"

#include "common/testsupport/filefaults.h"
#include "common/testsupport/guitesthelpers.h"
#include "common/testsupport/plantedsocket.h"
#include "common/testsupport/tempsuitehome.h"
#include "common/textfile.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QPointer>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace mirage {
namespace {

using lumiscroll::test::textOf;

QString sample(const char* name)
{
    return QDir(QStringLiteral(LUMISCROLL_SAMPLES)).filePath(QString::fromLatin1(name));
}

class MainForm : public ::testing::Test {
protected:
    // The boxes' hooks are replaced before the form is shown. They refer to the fixture, so a form
    // must not outlive its test; each test keeps it in a local variable.
    std::unique_ptr<TMainForm> makeForm(const QStringList& arguments)
    {
        auto form = std::make_unique<TMainForm>(parseCommandLine(arguments), program);
        form->showError = [this](const QString& m) { errors << m; };
        form->showInformation = [this](const QString& m) { information << m; };
        return form;
    }
    // Runs the event loop until the condition holds or a few seconds pass.
    static bool waitFor(const std::function<bool()>& condition)
    {
        // The condition is tested before the first wait, so one that already holds costs no time.
        // It is tested once more at the end and must therefore bear being called repeatedly.
        QElapsedTimer timer;
        timer.start();
        while (!condition() && timer.elapsed() < 5000)
            QTest::qWait(10);
        return condition();
    }

    // googletest builds a new fixture for each test, so scratch files left by one test are not
    // seen by the next.
    QString program = lumiscroll::test::freshFolder();
    QStringList errors;
    QStringList information;
};

TEST_F(MainForm, OpensTheSampleShotAndRunsIt)
{
    auto form = makeForm({sample("welcome.sht"), QStringLiteral("/z:3")});
    form->show();
    ASSERT_TRUE(waitFor([&] { return form->running(); }));
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Simulator ver. 3.10"));
    EXPECT_EQ(form->objectName(), QStringLiteral("TMainForm"));
    EXPECT_EQ(textOf(form.get(), QStringLiteral("Start")), QStringLiteral("Stop"));
    // /z:3 starts at the largest zoom, so there is nothing left to zoom into.
    EXPECT_FALSE(lumiscroll::test::getChild<QToolButton>(form.get(), QStringLiteral("ZoomIn"))->isEnabled());
    EXPECT_FALSE(lumiscroll::test::getChild<QToolButton>(form.get(), QStringLiteral("Promo"))->isVisible());
    // 32 x zoom 3 x 7 module columns = 672 pixels wide; one module row of 10 LEDs gives 20 x 3 =
    // 60 pixels of height.
    EXPECT_EQ(form->panelView()->width(), 32 * 3 * 7);
    EXPECT_EQ(form->panelView()->height(), 20 * 3);
    EXPECT_TRUE(QFile::exists(QDir(program).filePath(QStringLiteral("Play1.tmp"))));

    // The text scrolls in from the right: the frame fills with lit LEDs.
    auto litLeds = [&] {
        const QImage image = form->panelView()->frameImage();
        int lit = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                lit += image.pixelColor(x, y) != QColor(Qt::black);
        }
        return lit;
    };
    // litLeds counts pixels, not LEDs. At zoom 3 one LED is a square of 3 x 3 = 9 pixels, so more
    // than 300 needs at least 34 lit LEDs.
    EXPECT_TRUE(waitFor([&] { return litLeds() > 300; })) << litLeds();
    const QImage frame = form->panelView()->frameImage();
    // The window grab misses an OpenGL surface's content; the frame it shows is saved beside it.
    QLabel shown;
    shown.setPixmap(QPixmap::fromImage(frame));
    lumiscroll::test::saveScreenshot(&shown, QStringLiteral("mirage-frame"));
    lumiscroll::test::saveScreenshot(form.get(), QStringLiteral("mirage-window"));

    // The same button starts and stops; its caption names what the next click does.
    lumiscroll::test::click(form.get(), QStringLiteral("Start"));
    EXPECT_FALSE(form->running());
    EXPECT_EQ(textOf(form.get(), QStringLiteral("Start")), QStringLiteral("Start"));
    QPointer<TMainForm> window(form.get());
    form->close();
    EXPECT_FALSE(QFile::exists(QDir(program).filePath(QStringLiteral("Play1.tmp"))));
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'|').toStdString();
}

// Missing, a folder or a FIFO (which would block the open): each is a file
// that cannot be found.
TEST_F(MainForm, AMissingDocumentIsReportedAndClosesTheWindow)
{
    // The FIFO has no writer, so a plain blocking open for reading would hang the test at this
    // path.
    const QString fifo = QDir(program).filePath(QStringLiteral("pipe.sht"));
    ASSERT_TRUE(lumiscroll::test::makeFifo(fifo));
    for (const QString& path : {QStringLiteral("/nowhere/a.sht"), program, fifo}) {
        SCOPED_TRACE(path.toStdString());
        // The list belongs to the fixture and is shared by the three rounds; without this the wait
        // below would end at once on the previous round's message.
        errors.clear();
        lumiscroll::test::FifoWatchdog watchdog(fifo);
        auto form = makeForm({path});
        form->show();
        ASSERT_TRUE(waitFor([&] { return !errors.isEmpty(); }));
        // finish() has to return false: true would mean that the open hung until the watchdog
        // stepped in.
        EXPECT_FALSE(watchdog.finish()) << "the open waited for a writer";
        EXPECT_EQ(errors.first(), QStringLiteral("Nemozem najst subor:\n") + path + u'.');
        EXPECT_TRUE(waitFor([&] { return !form->isVisible(); }));
    }
}

TEST_F(MainForm, ClosingRemovesTheRowFilesOfAPage)
{
    // The welcome shot's blocks on both rows of a two-row page.
    const QStringList shot = lumiscroll::readTextLines(sample("welcome.sht")).lines;
    const qsizetype data = shot.indexOf(QStringLiteral("[Data Array]"));
    ASSERT_GE(data, 0);
    QStringList page{QStringLiteral("Lumiscroll Folionaut V1.00"),
                     QStringLiteral("1075028167\tPanel\tAutonomy"), QStringLiteral("No author"),
                     QStringLiteral("Comment"), QStringLiteral("[Bricks Array]"), QStringLiteral("3"),
                     QStringLiteral("1")};
    // 3 rows x 1 set x 6 slots = 18 entries. openPage refuses a page whose array is shorter than
    // that.
    for (int i = 0; i < 18; ++i)
        page << QStringLiteral("None");
    page << QStringLiteral("[Data Array]");
    for (const int row : {1, 2, 3}) {
        // Repeats the shot's data once per row with only the row number changed: a line beginning
        // "(R00C" becomes "(R01C", "(R02C" and "(R03C", and mid(5) keeps the rest of it. Lines
        // without that prefix are copied as they are.
        for (qsizetype i = data + 1; i < shot.size(); ++i)
            page << (shot[i].startsWith(QStringLiteral("(R00C"))
                         ? QStringLiteral("(R%1C").arg(row, 2, 10, QLatin1Char('0')) + shot[i].mid(5)
                         : shot[i]);
    }
    // The page lies outside the program folder: QDir's name filters ignore case by default, so
    // "Row*" below would also match rows.mls itself.
    const QString document = lumiscroll::test::freshFolder() + QStringLiteral("/rows.mls");
    ASSERT_TRUE(lumiscroll::writeTextLines(document, page));

    auto form = makeForm({document});
    form->show();
    ASSERT_TRUE(waitFor([&] { return form->running(); })) << errors.join(u'|').toStdString();
    const QStringList rowFiles = QDir(program).entryList({QStringLiteral("Row*rows.mls")}, QDir::Files);
    EXPECT_EQ(rowFiles.size(), 4) << rowFiles.join(u' ').toStdString(); // rows 1 to 3 and the probe of row 4
    form->close();
    // The probe's file must vanish too, although row 4 does not exist on this panel; openPage
    // lists it in rowShotFiles with the others.
    EXPECT_TRUE(QDir(program).entryList({QStringLiteral("Row*")}, QDir::Files).isEmpty());
    EXPECT_TRUE(QDir(program).entryList({QStringLiteral("*.tmp")}, QDir::Files).isEmpty());
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'|').toStdString();
}

TEST_F(MainForm, AShotForAnUnknownPanelIsRefusedWith261)
{
    QStringList lines = lumiscroll::readTextLines(sample("welcome.sht")).lines;
    // The second line begins with the panel code. 999 is a readable number, so the head is well
    // formed and only the unknown model is left to object to.
    lines[1] = QStringLiteral("999\tPanel\tAutonomy");
    const QString document = lumiscroll::test::freshFolder() + QStringLiteral("/odd.sht");
    ASSERT_TRUE(lumiscroll::writeTextLines(document, lines));
    auto form = makeForm({document});
    form->show();
    ASSERT_TRUE(waitFor([&] { return !errors.isEmpty(); }));
    EXPECT_TRUE(waitFor([&] { return !form->isVisible(); }));
    // Compares the whole list, so a second box after the first would fail the test as well.
    EXPECT_EQ(errors, QStringList{QStringLiteral("Nekorektny kod panelu v Shot subore.")});
    EXPECT_FALSE(form->running());
}

TEST(InformationBoxTest, testALongTextScrollsInsideTheScreen)
{
    QStringList extensions;
    // Six hundred names make a text far higher than a screen, which forces the box to limit
    // itself.
    for (int i = 0; i < 600; ++i)
        extensions << QStringLiteral("GL_EXT_extension_number_%1").arg(i);
    const QString text = QStringLiteral("GLU_VERSION:    \nGL_VERSION:     4.5\nGL_VENDOR:      x\n"
                                        "GL_RENDERER:    y\nGL_EXTENSIONS:  ") +
                         extensions.join(u' ');
    InformationBox box(QStringLiteral("Simulator ver. 3.10"), text);
    box.show();
    QTest::qWait(10);
    const QRect available = box.screen()->availableGeometry();
    EXPECT_LE(box.frameGeometry().height(), available.height());
    EXPECT_LE(box.frameGeometry().width(), available.width());
    EXPECT_GT(box.textField()->verticalScrollBar()->maximum(), 0) << "the rest of the text scrolls";
    // The field must hold the text unshortened: the size limit may only lead to scrolling.
    EXPECT_EQ(box.textField()->toPlainText(), text);
    lumiscroll::test::saveScreenshot(&box, QStringLiteral("mirage-information"));
    lumiscroll::test::click(&box, QStringLiteral("OKButton"));
    EXPECT_EQ(box.result(), QDialog::Accepted);

    // A short text makes a small box.
    InformationBox small(QStringLiteral("Simulator ver. 3.10"), QStringLiteral("GL_VERSION:     4.5"));
    small.show();
    QTest::qWait(10);
    EXPECT_LT(small.height(), available.height() / 2);
}

TEST_F(MainForm, ADamagedShotShowsItsErrorAndCloses)
{
    QFile bad(QDir(program).filePath(QStringLiteral("bad.sht")));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("@CT 0\r\n");
    // Closed before the form opens the file, so that the bytes have left QFile's buffer.
    bad.close();
    auto form = makeForm({bad.fileName()});
    form->show();
    ASSERT_TRUE(waitFor([&] { return !errors.isEmpty(); }));
    // The text of head result 260. It is Slovak because the language is not switched in this test.
    EXPECT_EQ(errors.first(), QStringLiteral("Prilis stara verzia Shot suboru."));
    EXPECT_TRUE(waitFor([&] { return !form->isVisible(); }));
}

TEST_F(MainForm, ZoomLanguageAndGraphicsButtonsWhileIdle)
{
    auto form = makeForm({});
    form->show();
    QTest::qWait(10);
    auto button = [&](const char* name) {
        return lumiscroll::test::getChild<QToolButton>(form.get(), QString::fromLatin1(name));
    };
    EXPECT_FALSE(button("Start")->isEnabled()); // nothing opened yet
    // Without a /z argument the form starts at zoom 2 with 7 module columns: 32 x 2 x 7 = 448
    // pixels. One step out gives 224.
    EXPECT_EQ(form->panelView()->width(), 32 * 2 * 7);
    lumiscroll::test::click(button("ZoomOut"));
    EXPECT_EQ(form->zoom(), 1);
    EXPECT_FALSE(button("ZoomOut")->isEnabled());
    EXPECT_EQ(form->panelView()->width(), 32 * 7);
    // Two clicks lead from zoom 1 to 3, the upper end, where only ZoomOut remains usable.
    lumiscroll::test::click(button("ZoomIn"));
    lumiscroll::test::click(button("ZoomIn"));
    EXPECT_EQ(form->zoom(), 3);
    EXPECT_FALSE(button("ZoomIn")->isEnabled());
    EXPECT_TRUE(button("ZoomOut")->isEnabled());

    // The button shows the language in use, so its own caption changes with the click.
    EXPECT_EQ(button("Language")->text(), QStringLiteral("Sk"));
    lumiscroll::test::click(button("Language"));
    EXPECT_EQ(button("Language")->text(), QStringLiteral("En"));
    EXPECT_EQ(form->language(), kLanguageEnglish);

    lumiscroll::test::click(button("GL"));
    ASSERT_EQ(information.size(), 1);
    const QStringList lines = information.first().split(u'\n');
    ASSERT_EQ(lines.size(), 5);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("GLU_VERSION:    ")));
    EXPECT_TRUE(lines[4].startsWith(QStringLiteral("GL_EXTENSIONS:  ")));
}

TEST_F(MainForm, PromotionPlaysTheModelsStreamsOnItsRows)
{
    auto form = makeForm({});
    // Stands in for the dialog that would ask for a model, and answers at once.
    form->chooseModel = [] { return std::optional<lumiscroll::PanelCode>(1075028167); }; // DNS 0307 RH
    form->show();
    QTest::qWait(10);
    lumiscroll::test::click(form.get(), QStringLiteral("Promo"));
    ASSERT_TRUE(form->running());
    for (int row = 1; row <= 3; ++row) {
        QFile play(QDir(program).filePath(QStringLiteral("Play%1.tmp").arg(row)));
        ASSERT_TRUE(play.open(QIODevice::ReadOnly));
        // Rows 1 to 3 play demo streams 3 to 5 and show demo pictures 8 to 10.
        EXPECT_EQ(play.readAll(), demoStream(row + 2)) << row;
        const QByteArray picture = demoPicture(row + 7);
        // Checks the second block of the row's first picture. Blocks lie 12 bytes apart in the
        // demo picture, so block 1 is bytes 12 to 23.
        EXPECT_EQ(std::memcmp(form->document().rows[static_cast<std::size_t>(row - 1)].pictures[0][1].data(),
                              picture.constData() + 12, 12),
                  0)
            << row;
    }
    // 20 pixels x zoom 2 x 3 module rows = 120.
    EXPECT_EQ(form->panelView()->height(), 20 * 2 * 3);
    form->stopSimulation();
    // No document was opened: another model may still be chosen.
    EXPECT_TRUE(lumiscroll::test::getChild<QToolButton>(form.get(), QStringLiteral("Promo"))->isEnabled());
}

TEST_F(MainForm, ASecondStartHandsItsDocumentOverAndEnds)
{
    auto form = makeForm({});
    // The second process works out the same name by itself, from the same user and display. A
    // simulator already running on this display would hold the name and make listen() fail.
    InstanceServer server(instanceChannel());
    ASSERT_TRUE(server.listen()) << server.failure().toStdString();
    QObject::connect(&server, &InstanceServer::documentHandedOver, form.get(), &TMainForm::receiveHandOver);
    form->show();

    QProcess second;
    second.start(QStringLiteral(MIRAGE_PROGRAM), {sample("gallery.sht"), QStringLiteral("/z:1")});
    ASSERT_TRUE(second.waitForStarted());
    // The wait has to run this process's event loop: the server that answers the second process
    // lives here, and QProcess::waitForFinished would leave it unserved.
    ASSERT_TRUE(waitFor([&] { return second.state() == QProcess::NotRunning; }));
    EXPECT_EQ(second.exitCode(), 0);
    // That the form plays shows that the document came through the socket, as this form was
    // started without one.
    ASSERT_TRUE(waitFor([&] { return form->running(); }));
    EXPECT_EQ(form->documentPath(), sample("gallery.sht"));
    form->stopSimulation();
}

// The start as main makes it, on a channel of the test's own.
class SimulatorStartTest : public MainForm {
protected:
    SimulatorStart start(const lumiscroll::localchannel::Location& name)
    {
        // The form is built and listen() has been tried before showError is set here. The tests
        // for a blocked name therefore rely on the report being shown only after this function has
        // replaced the hook.
        SimulatorStart started = startSimulator({sample("welcome.sht")}, program, name);
        if (started.form) {
            started.form->showError = [this](const QString& m) { errors << m; };
            started.form->show();
        }
        return started;
    }
    // The fresh folder's path takes the place of the window title, which keeps the name apart from
    // a real simulator and from the other tests.
    lumiscroll::localchannel::Location channel = lumiscroll::localchannel::channelName(
        QStringLiteral("TMainForm"), lumiscroll::test::freshFolder(), lumiscroll::localchannel::Scope::Display);
};

TEST_F(SimulatorStartTest, AListenerOfAnotherUserIsNotHandedTheDocument)
{
    lumiscroll::test::PlantedSocket planted(channel.path);
    // Planting the socket may be impossible on the machine; the test is then skipped, not failed.
    if (!planted.listening())
        GTEST_SKIP() << planted.failure().toStdString();
    SimulatorStart started = start(channel);
    EXPECT_FALSE(started.handedOver);
    ASSERT_TRUE(started.form);
    ASSERT_TRUE(waitFor([&] { return !errors.isEmpty(); }));
    EXPECT_EQ(errors.first(), QStringLiteral("Dalsie spustenia simulatora mu nemozu odovzdat svoje dokumenty:\n")
                                  + channel.path + QStringLiteral(" is held by another user's program"));
    // It plays the document itself.
    EXPECT_TRUE(waitFor([&] { return started.form->running(); }));
    // Refusing the listener is not enough: not a single byte of the document's path may have
    // reached it.
    EXPECT_EQ(planted.bytesReceived(), 0);
    started.form->stopSimulation();
}

TEST_F(SimulatorStartTest, AFolderInTheWayOfTheNameIsReported)
{
    // A folder under the channel's name can neither be connected to nor be replaced by a socket,
    // so the hand-over fails first and listen() after it.
    ASSERT_TRUE(QDir().mkpath(channel.path));
    SimulatorStart started = start(channel);
    ASSERT_TRUE(started.form);
    ASSERT_TRUE(waitFor([&] { return !errors.isEmpty(); }));
    EXPECT_TRUE(errors.first().endsWith(channel.path + QStringLiteral(" is in the way: it is not a socket of this user")))
        << errors.first().toStdString();
    EXPECT_TRUE(waitFor([&] { return started.form->running(); }));
    started.form->stopSimulation();
}

TEST_F(SimulatorStartTest, ASimulatorOnAnotherDisplayIsNotHandedTheDocument)
{
    const QByteArray display = qgetenv("DISPLAY");
    // The channel's name is worked out from the environment at the moment of the call, so changing
    // DISPLAY between two calls imitates two displays for one user.
    qputenv("DISPLAY", ":91");
    InstanceServer first(instanceChannel());
    ASSERT_TRUE(first.listen()) << first.failure().toStdString();
    qputenv("DISPLAY", ":92");
    const lumiscroll::localchannel::Location other = instanceChannel();
    qputenv("DISPLAY", display);
    int handed = 0;
    QObject::connect(&first, &InstanceServer::documentHandedOver, [&handed] { ++handed; });
    // Nobody listens under the name for :92, so the attempt must fail although the same user's
    // server is up on :91.
    EXPECT_FALSE(handOverToRunning(other.path, sample("welcome.sht"), 500));
    // Gives the first server time to deliver a document that reached it by mistake; without the
    // wait the count would be 0 in either case.
    QTest::qWait(50);
    EXPECT_EQ(handed, 0);
}

} // namespace
} // namespace mirage

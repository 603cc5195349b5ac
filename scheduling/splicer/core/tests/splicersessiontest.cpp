// Splicer's slots, their settings and the assembled shot written from the
// sample shots, read back by the panel link library as the send reads it.

#include "scheduling/splicer/core/splicersession.h"

#include "scheduling/splicer/core/assembledshot.h"

#include "common/testsupport/tempsuitehome.h"
#include "common/textfile.h"
#include "panel_link/senders/tests/senderfixture.h"
#include "shared_dialogs/core/tests/registryfixture.h"
#include "wirelink/wirelink.h"

#include <QFile>

#include <gtest/gtest.h>

#include <string>
#include <sys/stat.h>

namespace splicer {
namespace {

// The caption keeps only the root and the file name. A bare name without a folder still gets the
// "/.../" prefix, while "None" is shown as it is.
TEST(SlotCaptionTest, testDriveEllipsisAndFileName)
{
    EXPECT_EQ(slotCaption(QStringLiteral("None")), QStringLiteral("None"));
    EXPECT_EQ(slotCaption(QStringLiteral("C:\\Shots\\Week\\a.sht")), QStringLiteral("C:\\...\\a.sht"));
    EXPECT_EQ(slotCaption(QStringLiteral("/home/u/shots/a.sht")), QStringLiteral("/.../a.sht"));
    EXPECT_EQ(slotCaption(QStringLiteral("a.sht")), QStringLiteral("/.../a.sht"));
}

// Gives each test a fresh program folder and a session on the fixture's registry root. The session
// is not started here: a test calls start() itself, after preparing any settings it wants read.
class SplicerSessionTest : public sendwise::test::RegistryFixture {
protected:
    QStringList linesOf(const QString& path) const { return lumiscroll::readTextLines(path).lines; }
    QString sample(const char* name) const { return samples + u'/' + QString::fromLatin1(name); }
    // Choosing a path and ticking are separate steps in the session, and choose() leaves the tick
    // as it was. Tests that need an unticked slot call choose() alone.
    void tick(int number, const QString& path)
    {
        session.choose(number, path);
        session.setTicked(number, true);
    }

    const QString samples = wirelink::test::copySampleDocuments();
    const QString programFolder = lumiscroll::test::freshFolder() + u'/';
    // Must stay below programFolder: members are initialised in the order of declaration, and the
    // session is built from that folder.
    SplicerSession session{root, programFolder};
};

TEST_F(SplicerSessionTest, testTickedSlotsAreJoinedInOrderAndEmptyOnesPassedOver)
{
    session.start();
    tick(1, sample("welcome.sht"));
    // A ticked slot holding "None" is skipped without an error or a separator, so slot 3 follows
    // slot 1 directly.
    tick(2, QStringLiteral("None"));
    tick(3, sample("typefaces.sht"));
    session.choose(4, sample("gallery.sht")); // not ticked
    ASSERT_EQ(session.assemble().status, AssemblyOutcome::Status::Written);

    const QStringList welcome = linesOf(sample("welcome.sht"));
    const QStringList typefaces = linesOf(sample("typefaces.sht"));
    EXPECT_EQ(linesOf(session.assembledShotFile()), headOf(welcome) + blocksOf(welcome) + QStringList{QString()} +
                                                        blocksOf(typefaces) + QStringList{QString()});
    EXPECT_EQ(session.assembledShotFile(), programFolder + QStringLiteral("Lx~Splicer.sht"));
    QFile assembled(session.assembledShotFile());
    ASSERT_TRUE(assembled.open(QIODevice::ReadOnly));
    // The bytes are checked because comparing lines hides the line ends: the first CRLF ends the
    // last block line, the second is the closing empty line.
    EXPECT_TRUE(assembled.readAll().endsWith("\r\n\r\n"));
    // The mask keeps the two read bits of group and others; an empty result means that only the
    // owner may read the file.
    EXPECT_EQ(assembled.permissions() & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());
}

TEST_F(SplicerSessionTest, testTheFirstShotsBricksAreFoundFromTheAssembledShot)
{
    session.start();
    session.choose(1, sample("gallery.sht")); // head only
    tick(2, sample("welcome.sht"));
    ASSERT_EQ(session.assemble().status, AssemblyOutcome::Status::Written);
    const QStringList lines = linesOf(session.assembledShotFile());
    ASSERT_GT(lines.size(), 10);
    // Index 4 is the first brick line. The assembled shot lies in another folder than gallery.sht,
    // so a path relative to the sample has to become absolute.
    EXPECT_EQ(lines[4], samples + QStringLiteral("/pictures/arrow.pct"));
    // The head takes indexes 0 to 10, so index 11 starts the joined blocks. Slot 1 is unticked,
    // which leaves only those of welcome.sht and one separator.
    EXPECT_EQ(lines.mid(11), blocksOf(linesOf(sample("welcome.sht"))) + QStringList{QString()});

    std::int32_t headOk = 0, panelCode = 0, base = 0, s1 = 0, s2 = 0, s3 = 0;
    QString name, autonomy, author, memo;
    std::array<QString, 6> bricks;
    std::array<bool, 6> present{};
    // Reading the head through the link library checks the rewritten bricks with the reader's own
    // path rules, beyond the plain text comparison above.
    ASSERT_EQ(wirelink::GetShotHead(session.assembledShotFile(), programFolder, headOk, panelCode, name, autonomy,
                                    author, memo, bricks[0], present[0], bricks[1], present[1], bricks[2],
                                    present[2], bricks[3], present[3], bricks[4], present[4], bricks[5], present[5],
                                    base, s1, s2, s3, [](const QString&) {}),
              0);
    EXPECT_TRUE(present[0] && present[1] && present[2]);
    // This has to come after assemble(), since the code is read from the written file; it must
    // agree with the one the library just returned.
    session.takeAssembledPanelCode([](const QString&) {});
    EXPECT_EQ(session.panelCode(), panelCode);
}

TEST_F(SplicerSessionTest, testASlotNamingTheAssembledShotReadsWhatItHeld)
{
    session.start();
    tick(1, sample("welcome.sht"));
    ASSERT_EQ(session.assemble().status, AssemblyOutcome::Status::Written);
    const QStringList first = linesOf(session.assembledShotFile());

    // The output of the first run is now also a source of the second, so its lines have to be read
    // before the file is overwritten.
    tick(2, session.assembledShotFile());
    ASSERT_EQ(session.assemble().status, AssemblyOutcome::Status::Written);
    // The blocks in `first` already end with a separator, and the second run adds one after each
    // part. The result therefore repeats them and ends with two empty lines.
    EXPECT_EQ(linesOf(session.assembledShotFile()), first + blocksOf(first) + QStringList{QString()});
}

TEST_F(SplicerSessionTest, testFailuresWriteNothing)
{
    session.start();
    // Nothing has been chosen yet, so slot 1 holds "None". The first slot is needed even when
    // unticked, because it supplies the head.
    EXPECT_EQ(session.assemble().status, AssemblyOutcome::Status::FirstMissing);
    EXPECT_EQ(assemblyMessage(session.assemble()), QStringLiteral("Prvy subor musi existovat a nesmie byt \"None\"."));
    // The path exists, but a folder is no file and counts as missing for slot 1.
    session.choose(1, samples); // a folder
    EXPECT_EQ(session.assemble().status, AssemblyOutcome::Status::FirstMissing);

    tick(1, sample("welcome.sht"));
    ASSERT_EQ(session.assemble().status, AssemblyOutcome::Status::Written);
    const QStringList before = linesOf(session.assembledShotFile());

    const QString pipe = lumiscroll::test::freshFolder() + QStringLiteral("/pipe.sht");
    // Opening a FIFO for reading normally blocks until a writer comes. The session has to report
    // it as unreadable instead of hanging, which a plain missing file would not show.
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    tick(5, pipe);
    const AssemblyOutcome unreadable = session.assemble();
    EXPECT_EQ(unreadable.status, AssemblyOutcome::Status::SourceUnreadable);
    EXPECT_EQ(unreadable.file, pipe);
    EXPECT_EQ(assemblyMessage(unreadable), QStringLiteral("Subor \"%1\" sa neda otvorit.").arg(pipe));
    // The result of the earlier successful run is still there in full, so a failing source leaves
    // the old assembled shot untouched.
    EXPECT_EQ(linesOf(session.assembledShotFile()), before);

    // Slot 5 is still ticked from before. A missing file there is reported as SourceUnreadable;
    // FirstMissing is kept for slot 1.
    session.choose(5, sample("gone.sht"));
    EXPECT_EQ(session.assemble().status, AssemblyOutcome::Status::SourceUnreadable);

    // The assembled shot is never written through a link someone laid.
    session.setTicked(5, false);
    ASSERT_TRUE(QFile::remove(session.assembledShotFile()));
    const QString elsewhere = lumiscroll::test::freshFolder() + QStringLiteral("/target.sht");
    // The link dangles on purpose: writing through it would create the target, so the target's
    // absence afterwards proves that it was not followed.
    ASSERT_TRUE(QFile::link(elsewhere, session.assembledShotFile()));
    EXPECT_EQ(session.assemble().status, AssemblyOutcome::Status::NotWritten);
    EXPECT_FALSE(QFile::exists(elsewhere));
}

TEST_F(SplicerSessionTest, testSlotsComeBackFromTheSettingsWithoutFilesThatAreGone)
{
    const QString doomed = lumiscroll::test::freshFolder() + QStringLiteral("/doomed.sht");
    ASSERT_TRUE(QFile::copy(sample("welcome.sht"), doomed));
    session.start();
    EXPECT_EQ(session.slots(), SpliceSlots{});
    tick(1, sample("welcome.sht"));
    tick(2, doomed);
    // Chosen but not ticked: the path and the tick are stored separately, so the name is kept with
    // an enable value of 0.
    session.choose(10, sample("gallery.sht"));
    ASSERT_TRUE(session.close());
    EXPECT_EQ(text(kSettingsKey, QStringLiteral("File10Name")), sample("gallery.sht"));
    EXPECT_EQ(number(kSettingsKey, QStringLiteral("File10Enable")), 0);
    // Untouched slots are written at close as well, with "None" as their name.
    EXPECT_EQ(text(kSettingsKey, QStringLiteral("File3Name")), QStringLiteral("None"));

    ASSERT_TRUE(QFile::remove(doomed));
    SplicerSession next(root, programFolder);
    next.start();
    EXPECT_EQ(next.slot(1), (SpliceSlot{sample("welcome.sht"), true}));
    // Only the path is dropped when the file has gone; the tick survives, and a ticked empty slot
    // does no harm since assembly passes over it.
    EXPECT_EQ(next.slot(2), (SpliceSlot{QStringLiteral("None"), true}));
    EXPECT_EQ(next.slot(10), (SpliceSlot{sample("gallery.sht"), false}));
    ASSERT_TRUE(next.close());
    // Closing stores the cleaned slot, so the lost path does not return even if the file does.
    EXPECT_EQ(text(kSettingsKey, QStringLiteral("File2Name")), QStringLiteral("None"));
}

TEST_F(SplicerSessionTest, testTheSendTakesTheAssembledShotWithItsBricksInSlovak)
{
    // Stored before start(), so that the session can pick the port up from its settings.
    put(kSettingsKey + QStringLiteral("\\Communicate\\General\\Current"), QStringLiteral("DefaultPort"), "ttyS2");
    session.start();
    // Nothing has been assembled yet: the parameters name the assembled shot's path whether or not
    // the file exists, and the panel code is the one the session holds before
    // takeAssembledPanelCode().
    const sendwise::core::SendAllParams params = session.sendParams();
    EXPECT_EQ(params.Bricks.TimePlanPath, QStringLiteral("None"));
    EXPECT_EQ(params.Bricks.ShotPath1, session.assembledShotFile());
    EXPECT_EQ(params.Bricks.ShotPath2, QStringLiteral("None"));
    EXPECT_EQ(params.Bricks.FontPath3, QStringLiteral("None"));
    EXPECT_EQ(params.BaseDir, programFolder);
    EXPECT_TRUE(params.SendSubfiles);
    EXPECT_EQ(params.StreamLimit, 15000);
    EXPECT_EQ(params.PanelRegistry.MaxPanels, 30);
    EXPECT_EQ(params.PanelCode, 4399175);
    EXPECT_EQ(params.Port, QStringLiteral("ttyS2"));
    EXPECT_EQ(params.Language, 1);
    EXPECT_EQ(params.CommParam, QStringLiteral("CommParam"));
    EXPECT_EQ(session.proposedLogFile(), programFolder + QStringLiteral("LogFile.log"));
}

} // namespace
} // namespace splicer

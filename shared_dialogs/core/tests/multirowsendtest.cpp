// The steps of the multi-row send with the panel link and the windows
// replaced by recorders: every call of a page send as one trace row, for the
// paths through the send, the faults it must not repeat and the slots each
// row's passes get.

#include "shared_dialogs/core/multirowsend.h"

#include <QStringList>

#include <map>
#include <ostream>

#include <gtest/gtest.h>

namespace sendwise::core {
namespace {

QString s(const char* text) { return QString::fromUtf8(text); }

// The defaults script a page where every step succeeds. Eighteen bricks over three rows give each
// row six, three pictures and three fonts, so a case names only the one answer it changes.
struct Script {
    std::int32_t splitCode = 0;
    std::int32_t headCode = 0;
    int rows = 3;
    int bricks = 18;
    // A row without an entry passes its check with 0. Key 0 would match a run without row files,
    // because rowOf gives 0 for "None".
    std::map<int, std::int32_t> fileCodes = {};   // by row
    std::int32_t portCode = 0;
    std::map<int, std::int32_t> syntaxCodes = {}; // by row
    bool choiceOk = true;
    int choiceMode = -1;            // -1: as preselected; else the mode the user switches to
    QStringList panelRows = {};     // the chosen panel's row addresses (by name)
    std::int32_t connectCode = 0;
    std::int32_t markCode = 0;
};

// One recorder for the link and the windows: the trace of calls in order.
class Recorder final : public MultiRowLink, public SendAllWindows {
public:
    // The state is the same object the run works on, so the window methods can read what the run
    // set up for the current pass and write their results back into it.
    Recorder(SendState& state, const Script& script) : m_state(state), m_script(script) {}

    QStringList trace;
    // Copied at each send pass, because the run reuses the one state and the next row overwrites
    // its slots. Syntax passes add nothing here.
    std::vector<BrickSlots> sentSlots;

    // --- link ---
    ProgressReport progress() override
    {
        ProgressReport r;
        // Hands out the code left by the last file check once and then reports 0, so a failure
        // cannot be read a second time for a later row.
        r.status = std::exchange(m_pending, 0);
        return r;
    }
    std::int32_t checkFiles(const SendState& state) override
    {
        EXPECT_TRUE(state.RowMode);
        EXPECT_EQ(state.params.PanelCode, 1253447); // the page's row code
        // The row number comes from the shot path and not from a counter, so the trace shows which
        // row's file was really in the slots.
        const int row = rowOf(state.params.Bricks.ShotPath1);
        trace.append(QStringLiteral("files %1").arg(row));
        const auto code = m_script.fileCodes.find(row);
        // The code goes out on two ways: as the return value and as the status of the next
        // progress() call.
        m_pending = code == m_script.fileCodes.end() ? 0 : code->second;
        return m_pending;
    }
    std::int32_t checkPort(const SendState& state) override
    {
        // The file checks before this one ran with the row code, so this fails if the run lets
        // that code reach the port check.
        EXPECT_EQ(state.params.PanelCode, 1075028167); // the caller's code
        trace.append(QStringLiteral("port"));
        return m_script.portCode;
    }
    std::int32_t transferSize(const SendState&, bool) override { return 100; }
    RowSplit splitRows(const QString& pagePath) override
    {
        trace.append(QStringLiteral("split"));
        RowSplit split;
        split.code = m_script.splitCode;
        // For "/p/Page.mls" the files are "/p/Row1Page.mls" to "/p/Row3Page.mls". The digit right
        // after "Row" is what rowOf reads back.
        for (int row = 1; row <= m_script.rows; ++row)
            split.rowFiles.append(QStringLiteral("/p/Row%1%2").arg(row).arg(pagePath.section(u'/', -1)));
        // The list of written files is one longer than the list of row files. "remove 4" for three
        // rows therefore shows that the clean-up goes by what was written, and it is filled even
        // when the split returns an error.
        split.written = split.rowFiles;
        split.written.append(QStringLiteral("/p/Row4probe"));
        return split;
    }
    PageHeadRead pageHead(const QString&, const QString& baseDir) override
    {
        EXPECT_EQ(baseDir, s("/base"));
        trace.append(QStringLiteral("head"));
        PageHeadRead head;
        head.code = m_script.headCode;
        head.panelCode = 1075028167;
        head.rows = m_script.rows;
        // Brick names count from 1 across the whole page, so a test can work out from a name which
        // row and slot it belongs to.
        for (int i = 1; i <= m_script.bricks; ++i)
            head.bricks.append(QStringLiteral("/p/brick%1").arg(i));
        return head;
    }
    std::int32_t sendSynchro(const SendState& state) override
    {
        trace.append(QStringLiteral("mark @%1").arg(state.params.Address));
        return m_script.markCode;
    }
    // Only the number of files is traced. A run that never split the page still makes the call,
    // with an empty list, and shows as "remove 0".
    void removeFiles(const QStringList& paths) override { trace.append(QStringLiteral("remove %1").arg(paths.size())); }
    // Returns at once, so the tests do not wait. The length is checked, but the pause leaves no
    // trace row.
    void pause(std::int32_t ms) override { EXPECT_EQ(ms, 1000); }

    // --- windows ---
    void showError(const ErrorDisplay& error) override { trace.append(QStringLiteral("error %1").arg(error.code)); }
    void createWindow(const ProgressGeometry&) override { trace.append(QStringLiteral("window")); }
    // Plays both kinds of pass; SyntaxPass tells which one the run has prepared. The run must have
    // set PassRunning before the call, and it is cleared here as the end of the pass.
    void runPass(const QString& caption, const ProgressGeometry&) override
    {
        EXPECT_TRUE(m_state.PassRunning);
        const int row = rowOf(m_state.params.Bricks.ShotPath1);
        if (m_state.SyntaxPass) {
            trace.append(caption);
            const auto code = m_script.syntaxCodes.find(row);
            // A syntax pass has no return value, so its outcome travels back to the run through
            // the shared state.
            m_state.SyntaxResult = code == m_script.syntaxCodes.end() ? 0 : code->second;
        } else {
            trace.append(caption + QStringLiteral(" @%1").arg(m_state.params.Address));
            EXPECT_FALSE(m_state.params.SynchroAfter); // one mark after the last row only
            sentSlots.push_back(m_state.params.Bricks);
        }
        m_state.PassRunning = false;
    }
    bool choose(TargetChoice& choice, const ProgressGeometry&) override
    {
        // The mode is switched before the trace row is written, so the row shows the mode the
        // choice ends with.
        if (m_script.choiceMode >= 0)
            choice.setMode(m_script.choiceMode);
        trace.append(QStringLiteral("choose %1").arg(choice.mode()));
        // By port the user picks address 9, which differs from the page's 5 and from every row
        // address, so its use shows in the trace. By name the address comes from the panel and
        // nothing is picked.
        if (choice.mode() == TargetChoice::ByPort)
            choice.chooseAddress(9);
        return m_script.choiceOk;
    }
    std::int32_t checkConnect(const SendState& state) override
    {
        trace.append(QStringLiteral("connect @%1").arg(state.params.Address));
        return m_script.connectCode;
    }
    void entryTimeDate(const SendState& state) override
    {
        trace.append(QStringLiteral("timedate @%1").arg(state.params.Address));
    }
    TargetChoice makeChoice(const SendState& state) override
    {
        // A directory with one panel that answers for every index, so dereferencing panel(0) in
        // panels() is valid. Its address 29 lies outside the row addresses, which lets a mark sent
        // to the panel be told from a row.
        class OnePanel final : public PanelDirectory {
        public:
            explicit OnePanel(QStringList rows) : m_rows(std::move(rows)) {}
            QList<RegisteredPanel> panels() const override { return {*panel(0)}; }
            std::optional<RegisteredPanel> panel(int) const override
            {
                return RegisteredPanel{s("Hall"), s("ttyUSB1"), 29, m_rows};
            }

        private:
            QStringList m_rows;
        };
        // The default name "Hall" matches the directory's only panel, so choosing by name finds it
        // without a further step.
        return TargetChoice({s("ttyS0"), s("ttyUSB1")}, std::make_shared<OnePanel>(m_script.panelRows),
                            state.params.Port, state.params.Address, s("Hall"));
    }
    void destroyWindow() override { trace.append(QStringLiteral("destroy")); }

private:
    // Skips the six characters of "/p/Row" and reads one digit: "/p/Row2Page.mls" gives 2. Rows
    // from 10 up would be cut to their first digit. "None", the empty slot, gives 0.
    static int rowOf(const QString& rowFile)
    {
        return rowFile == s("None") ? 0 : rowFile.mid(QStringLiteral("/p/Row").size(), 1).toInt();
    }

    // A reference, so the state has to be declared before the recorder and outlive it.
    SendState& m_state;
    // A copy, because a test may pass a temporary Script that is gone after the constructor call.
    Script m_script;
    std::int32_t m_pending = 0;
};

// A page that is checked and sent with the default switches; each case changes only what it is
// about. Address 5 is the page's own, used for the mark and the time, while rows 1 to 3 go to 16
// to 18. The four further row addresses stay unused on a three-row page.
MLSendAllParams pageParams()
{
    MLSendAllParams p;
    p.MLShotPath = s("/p/Page.mls");
    p.BaseDir = s("/base");
    p.StreamLimit = 15000;
    p.Port = s("ttyS0");
    p.Address = 5;
    p.RowAddresses = {s("16"), s("17"), s("18"), s("19"), s("20"), s("21"), s("22")};
    p.PanelCode = 1075028167;
    return p;
}

// One run of the table: adjust changes the parameters from pageParams(), script sets the answers,
// and result and trace are what must come out. A plain function pointer is enough because the
// lambdas capture nothing.
struct TraceCase {
    const char* name;
    void (*adjust)(MLSendAllParams&);
    Script script;
    std::int32_t result;
    const char* trace;
};

// Lets GoogleTest print the case name in its messages instead of the bytes of the struct.
std::ostream& operator<<(std::ostream& os, const TraceCase& c) { return os << c.name; }

class MultiRowSteps : public testing::TestWithParam<TraceCase> {};

TEST_P(MultiRowSteps, testRunsTheStepsOfAPageInOrder)
{
    const TraceCase& c = GetParam();
    SendState state;
    Recorder recorder(state, c.script);
    MLSendAllParams params = pageParams();
    c.adjust(params);
    // The one recorder is passed as link and as windows, so calls to both land in a single trace
    // and their order against each other is tested too.
    EXPECT_EQ(MultiRowSendRun(state, recorder, recorder).run(params), c.result);
    EXPECT_EQ(recorder.trace.join(s(", ")).toStdString(), c.trace);
}

// Macros and not constants, because the expected traces are joined from adjacent string literals.
// All three rows are checked even when row 2 has an error; only then is the sending dropped.
#define SYNTAX "Syntax check Row 1, Syntax check Row 2, Syntax check Row 3"
// The port check is left out on purpose: it follows only when the run sends and the port is not
// asked for later.
#define CHECKS "split, head, files 1, files 2, files 3"
#define ROWS "Sending Row 1 @16, Sending Row 2 @17, Sending Row 3 @18"

// Failures of the split or the head come back without an error window; failed checks, bad
// addresses and a failed mark show one. A syntax error, a cancelled choice and a failed connection
// return 0 yet send nothing. Row addresses are tested before the file checks, or after the choice
// when a panel is chosen by name, and not at all when only syntax is checked. Choosing by port
// replaces row 1's address alone and leaves the mark at 5; choosing by name replaces all of them.
// The removal comes last on every path.
const TraceCase kTraceCases[] = {
    {"ThreeRowsToTheirAddressesThenTheMark", [](MLSendAllParams& p) { p.SynchroAfter = true; }, {}, 0,
     CHECKS ", port, window, " SYNTAX ", " ROWS ", mark @5, destroy, remove 4"},
    {"ManualTimeAfterTheLastRow", [](MLSendAllParams& p) { p.SendTDMode = p.TimeDateSending = p.SynchroAfter = true; },
     {}, 0, CHECKS ", port, window, " SYNTAX ", " ROWS ", timedate @5, mark @5, destroy, remove 4"},
    {"SplitFailsUnshown", [](MLSendAllParams&) {}, {.splitCode = 361}, 361, "split, remove 4"},
    {"HeadFailsUnshown", [](MLSendAllParams&) {}, {.headCode = 354}, 354, "split, head, remove 4"},
    {"RowFileCheckFailsShown", [](MLSendAllParams&) {}, {.fileCodes = {{2, 130}}}, 130,
     "split, head, files 1, files 2, error 130, remove 4"},
    {"PortCheckFailsShown", [](MLSendAllParams&) {}, {.portCode = 18}, 18, CHECKS ", port, error 18, remove 4"},
    {"SyntaxErrorInOneRowStopsEveryRow", [](MLSendAllParams& p) { p.SynchroAfter = true; },
     {.syntaxCodes = {{2, 277}}}, 0, CHECKS ", port, window, " SYNTAX ", destroy, remove 4"},
    {"SyntaxOnly", [](MLSendAllParams& p) { p.Send = false; p.RowAddresses.clear(); }, {}, 0,
     CHECKS ", window, " SYNTAX ", destroy, remove 4"},
    {"SendOnly", [](MLSendAllParams& p) { p.CheckSyntax = false; }, {}, 0,
     CHECKS ", port, window, " ROWS ", destroy, remove 4"},
    {"ChoiceCancelledEndsThePage",
     [](MLSendAllParams& p) { p.PortRequest = p.SynchroAfter = p.SendTDMode = p.TimeDateSending = true; },
     {.choiceOk = false}, 0, CHECKS ", window, " SYNTAX ", choose 0, destroy, remove 4"},
    {"FailedConnectionEndsThePage", [](MLSendAllParams& p) { p.CheckConnect = p.SynchroAfter = true; },
     {.connectCode = 41}, 0, CHECKS ", port, window, " SYNTAX ", connect @16, destroy, remove 4"},
    {"ChoiceByPortTakesRowOne", [](MLSendAllParams& p) { p.PortRequest = p.SynchroAfter = true; }, {}, 0,
     CHECKS ", window, " SYNTAX
     ", choose 0, Sending Row 1 @9, Sending Row 2 @17, Sending Row 3 @18, mark @5, destroy, remove 4"},
    {"ChoiceByNameGivesEveryRowAndTheMark",
     [](MLSendAllParams& p) { p.PortRequest = p.DfltPortRequestMode = p.SynchroAfter = p.CheckConnect = true; },
     {.panelRows = {s("30"), s("31"), s("32"), s("33"), s("34"), s("35"), s("36")}}, 0,
     CHECKS ", window, " SYNTAX
     ", choose 1, connect @30, Sending Row 1 @30, Sending Row 2 @31, Sending Row 3 @32, mark @29, destroy, remove 4"},
    {"BadRowAddressOfTheChosenPanel", [](MLSendAllParams& p) { p.PortRequest = p.DfltPortRequestMode = true; },
     {.panelRows = {s("30"), s("70"), s("32")}}, 362, CHECKS ", window, " SYNTAX ", choose 1, error 362, destroy, remove 4"},
    {"NonNumericRowAddress", [](MLSendAllParams& p) { p.RowAddresses = {s("16"), s("x17"), s("18")}; }, {}, 362,
     "split, head, error 362, remove 4"},
    {"MissingRowAddress", [](MLSendAllParams& p) { p.RowAddresses = {s("16"), s("17")}; }, {}, 362,
     "split, head, error 362, remove 4"},
    {"RowAddressOutOfRange", [](MLSendAllParams& p) { p.RowAddresses = {s("16"), s("17"), s("64")}; }, {}, 362,
     "split, head, error 362, remove 4"},
    {"FailedMarkShownAndAnswered", [](MLSendAllParams& p) { p.SynchroAfter = true; }, {.markCode = 40}, 40,
     CHECKS ", port, window, " SYNTAX ", " ROWS ", mark @5, error 40, destroy, remove 4"},
    {"PicturesOnlyWithoutRowFiles", [](MLSendAllParams& p) { p.SendRows = false; p.SendPictures = true; }, {}, 0,
     "head, files 0, files 0, files 0, port, window, Syntax check Row 1, Syntax check Row 2, Syntax check Row 3, "
     "Sending Row 1 @16, Sending Row 2 @17, Sending Row 3 @18, destroy, remove 0"},
};

#undef SYNTAX
#undef CHECKS
#undef ROWS

// The case name becomes part of the test name, so it must be unique and hold only letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Cases, MultiRowSteps, testing::ValuesIn(kTraceCases),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST(MultiRowSendTest, testEachRowSendsItsOwnShotAndBricks)
{
    SendState state;
    // Twelve bricks at six a row cover rows 1 and 2; row 3 would need bricks 13 to 18.
    Recorder recorder(state, Script{.bricks = 12}); // no bricks listed for row 3
    MLSendAllParams params = pageParams();
    params.SendPictures = true;
    params.SendFonts = true;
    ASSERT_EQ(MultiRowSendRun(state, recorder, recorder).run(params), 0);
    ASSERT_EQ(recorder.sentSlots.size(), 3u);
    const BrickSlots& second = recorder.sentSlots[1];
    EXPECT_EQ(second.ShotPath1, s("/p/Row2Page.mls"));
    // Row 2 starts after the six bricks of row 1: 7 to 9 are its pictures and 10 to 12 its fonts.
    EXPECT_EQ(second.PicturePath1, s("/p/brick7"));
    EXPECT_EQ(second.PicturePath3, s("/p/brick9"));
    EXPECT_EQ(second.FontPath1, s("/p/brick10"));
    EXPECT_EQ(second.FontPath3, s("/p/brick12"));
    // Slots a row does not use hold "None", not an empty string.
    EXPECT_EQ(second.TimePlanPath, s("None"));
    EXPECT_EQ(second.ShotPath2, s("None"));
    // A brick list too short for row 3 gives it no bricks.
    const BrickSlots& third = recorder.sentSlots[2];
    EXPECT_EQ(third.PicturePath1, s("None"));
    EXPECT_EQ(third.FontPath3, s("None"));
    // The run leaves the row code and row mode in the state when it ends; the caller's panel code
    // is not put back.
    EXPECT_EQ(state.params.PanelCode, 1253447);
    EXPECT_TRUE(state.RowMode);
}

TEST(MultiRowSendTest, testRowAddressesAreDecimalPanelAddresses)
{
    // Rows count from 1. Entries 1 and 2 are the limits of the range, the second with blanks
    // around it. The rest are too high, negative, followed by a letter, empty or hexadecimal.
    const QStringList list{s("0"), s(" 63 "), s("64"), s("-1"), s("1a"), s(""), s("0x10")};
    EXPECT_EQ(rowAddress(list, 1), 0);
    EXPECT_EQ(rowAddress(list, 2), 63);
    // The list has seven entries, so row 8 also tests a row past its end.
    for (int row = 3; row <= 8; ++row)
        EXPECT_FALSE(rowAddress(list, row)) << row;
    EXPECT_FALSE(rowAddress(list, 0));
}

} // namespace
} // namespace sendwise::core

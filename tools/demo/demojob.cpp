/*
 * Prints the known panel models, copies the sample documents into the suite folder and runs a
 * check pass and then a send pass over them. Without a port the send pass goes to a panel
 * emulator, whose received messages are listed at the end. Each pass runs on a worker thread while
 * the calling thread polls the progress record and follows the diagnostic log, which is where the
 * printed file names come from. The order matters: the samples must be in place before a pass
 * runs, and a failed check keeps the send pass from starting.
 */
#include "tools/demo/demojob.h"

#include "common/panelcode.h"
#include "common/suitefolder.h"
#include "common/textfile.h"
#include "panel_link/documents/brickpath.h"
#include "platform/faultbook/faultbook.h"
#include "tools/panel_emulator/messageformat.h"
#include "tools/panel_emulator/panelemulator.h"
#include "wirelink/wirelink.h"

#include <QDir>
#include <QFileInfo>

#include <atomic>
#include <functional>
#include <chrono>
#include <thread>

namespace demo {
namespace {

constexpr std::int32_t kSamplePanel = lumiscroll::kDefaultSingleRowCode;
constexpr std::int32_t kAddress = 16;
constexpr std::int32_t kEndChars = 2;
const QString kNone = QStringLiteral("None");
// The exit code of a failed pass; the pass's own code is printed (an exit
// code keeps only its low byte, and 256 would read as success).
constexpr int kFailedPassExit = 1;

// The files a pass names in its diagnostic log, in order: each step's
// heading gives the kind, its file line the file. Read from the log, a file
// is listed even when its step ends before the progress record is polled.
class LogFollower {
public:
    // Lines already in the log count as seen, so what an earlier pass wrote is not listed again.
    LogFollower(QString logFile, QString folder) : m_logFile(std::move(logFile)), m_folder(std::move(folder))
    {
        m_seen = lumiscroll::readTextLines(m_logFile).lines.size();
    }

    // "<kind> <file>" for each file named since the last call.
    QStringList newFiles()
    {
        // Headings are compared as whole lines, so the blank before the dots, present in some and
        // not in others, has to match the log exactly.
        static const QList<std::pair<QString, const char*>> headings{
            {QStringLiteral("TimePlan Syntax Check..."), "time plan"},
            {QStringLiteral("Shot Syntax Check..."), "shot"},
            {QStringLiteral("Picture syntax check ..."), "picture"},
            {QStringLiteral("Font syntax check ..."), "font"},
            {QStringLiteral("TimePlan sending ..."), "time plan"},
            {QStringLiteral("Shot sending ..."), "shot"},
            {QStringLiteral("Picture sending ..."), "picture"},
            {QStringLiteral("Font sending ..."), "font"},
        };
        const QStringList lines = lumiscroll::readTextLines(m_logFile).lines;
        if (lines.size() < m_seen) // the check pass starts its log anew
            m_seen = 0;
        QStringList files;
        for (qsizetype i = m_seen; i < lines.size(); ++i) {
            const QString& line = lines.at(i);
            for (const auto& [heading, kind] : headings) {
                if (line == heading)
                    m_kind = QString::fromLatin1(kind);
            }
            // The labels are matched literally, spelling included. After the heading "Shot sending
            // ...", a line "Sended file: " with the path of gallery.sht in the samples folder
            // gives "shot gallery.sht".
            for (const QLatin1String label : {QLatin1String("Checked file: "), QLatin1String("Sended file: ")}) {
                if (line.startsWith(label))
                    files << m_kind + u' ' + shownPath(line.mid(label.size()));
            }
        }
        m_seen = lines.size();
        return files;
    }

private:
    // Documents store their bricks with backslashes: shown with one kind of
    // separator, relative to the samples.
    QString shownPath(const QString& path) const
    {
        return QDir(m_folder).relativeFilePath(wirelink::documents::nativePath(path));
    }

    QString m_logFile;
    QString m_folder;
    // Number of log lines already handled, which is also the index of the next one to read.
    qsizetype m_seen = 0;
    // Kept between calls, because a heading and its file line can fall into different polls. The
    // initial word serves until the first heading.
    QString m_kind = QStringLiteral("file");
};

// Copies a folder with its subfolders, creating the target and its parents where needed. It gives
// up at the first failure and leaves what was copied so far; a source that does not exist also
// returns false.
bool copyTree(const QString& from, const QString& to)
{
    QDir source(from);
    if (!source.exists() || !QDir().mkpath(to))
        return false;
    for (const QFileInfo& entry : source.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString target = to + QLatin1Char('/') + entry.fileName();
        if (entry.isDir()) {
            if (!copyTree(entry.filePath(), target))
                return false;
        } else {
            // QFile::copy does not overwrite, so a file of that name has to go first.
            QFile::remove(target);
            if (!QFile::copy(entry.filePath(), target))
                return false;
        }
    }
    return true;
}

// The installed samples count as present only if demo.bld is among them; otherwise the folder
// fixed at build time is used.
QString samplesSource()
{
    const QString installed = lumiscroll::installDataFolder() + QStringLiteral("/samples");
    if (QFileInfo::exists(installed + QStringLiteral("/demo.bld")))
        return installed;
    return QStringLiteral(LUMISCROLL_SOURCE_SAMPLES);
}

} // namespace

void DemoJob::printPanelModels()
{
    m_out << "Panel models known to the suite:\n";
    for (const lumiscroll::PanelModel& model : lumiscroll::panelModelTable()) {
        QString name;
        std::int32_t colorMode = 0, colorSet = 0, brightness = 0, modul = 0, series = 0, rows = 0, columns = 0,
                     spare = 0;
        bool family = false, threeShot = false, multiLine = false, s1 = false, s2 = false, s3 = false;
        // A model whose code is turned down here is left out of the list. The properties fill the
        // name, modules and features, while the size in LEDs comes from the decoded code itself.
        if (!wirelink::GetPanelProperties(model.code, name, colorMode, colorSet, brightness, modul, series, rows,
                                          columns, spare, family, threeShot, multiLine, s1, s2, s3, {}))
            continue;
        const lumiscroll::PanelFields f = lumiscroll::decodePanelCode(model.code);
        // A positive width aligns to the right and a negative one to the left, which keeps the
        // columns in line. Features that are absent become empty strings, so each of the ten
        // places is still filled.
        m_out << QStringLiteral("%1  %2  %3 x %4 LEDs  modules %5 x %6  %7%8%9%10\n")
                     .arg(model.code, 10)
                     .arg(name, -14)
                     .arg(f.widthLeds(), 3)
                     .arg(f.heightLeds(), 2)
                     .arg(columns)
                     .arg(rows)
                     .arg(colorSet == 1 ? QStringLiteral("colour") : QStringLiteral("red"))
                     .arg(brightness == 1 ? QStringLiteral(", high brightness") : QString())
                     .arg(multiLine ? QStringLiteral(", multi-row") : QString())
                     .arg(threeShot ? QStringLiteral(", three shots") : QString());
    }
    m_out << "\nSuite folder:    " << lumiscroll::suiteFolder() << '\n';
    m_out << "Registry folder: " << lumiscroll::registryFolder() << "\n\n";
    m_out.flush();
}

// The samples are copied into the suite folder: the passes write the shots'
// command files beside them.
QString DemoJob::prepareSamples()
{
    const QString target = lumiscroll::suiteFolder() + QStringLiteral("/demo");
    // Whatever an earlier run left here goes, its log included, so nothing of value may be kept in
    // this folder.
    QDir(target).removeRecursively();
    if (!copyTree(samplesSource(), target))
        return {};
    return target;
}

// Runs one pass on a worker thread while this thread polls the progress
// record, as the progress window does, and prints each file as the log
// names it. A failed pass prints its code with the error text.
int DemoJob::runPass(const QString& logFile, const QString& folder, const std::function<std::int32_t()>& pass)
{
    LogFollower follower(logFile, folder);
    std::atomic<bool> done{false};
    // A plain integer is enough: the worker writes it before it sets done, and this thread reads
    // it only after the join. It would need protection if it were read inside the loop.
    std::int32_t result = -1;
    std::thread worker([&] {
        result = pass();
        done = true;
    });
    std::int32_t failure = 0;
    bool finished = false;
    while (!finished) {
        // Read before the record and the log are polled. If the pass ends during a round, finished
        // is still false and one more round follows, which picks up the last lines of the log.
        finished = done.load();
        std::int32_t position = 0, kind = 0;
        QString file, d1, d2, d3, d4;
        const std::int32_t status = wirelink::GetProgressCnt(position, file, kind, d1, d2, d3, d4);
        for (const QString& named : follower.newFiles())
            m_out << "  " << named << '\n';
        m_out.flush();
        // Statuses 0, 32 and 33 are no failure. Any other is printed with the details in the
        // record, and failure remembers it so that the code is not reported again after the join.
        if (status != 0 && status != 32 && status != 33) {
            failure = status;
            printFailure(status, d1, d2, d3);
        }
        if (!finished)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    worker.join();
    // A pass can end with an error that no poll saw; its code is then printed without details.
    if (result != 0 && failure == 0)
        printFailure(result, {}, {}, {});
    // The worker's result alone decides: a pass that returns 277 ends in exit code 1.
    return result == 0 ? 0 : kFailedPassExit;
}

void DemoJob::printFailure(std::int32_t code, const QString& file, const QString& line, const QString& source)
{
    std::int32_t help = 0, detail = 0;
    // The file and the line go in through line1 and line3, and the same variables are printed
    // after the call as parts of the message.
    QString line1 = file, line2, line3 = line, line4;
    faultbook::FillErrorMessage(code, help, detail, line1, line2, line3, line4, 0);
    m_err << "Failed with code " << code << ":\n  " << line1 << "\n  " << line2 << '\n';
    if (!line3.isEmpty())
        m_err << "  " << line3 << '\n';
    if (!source.isEmpty())
        m_err << "  " << source << '\n';
    m_err.flush();
}

// Both passes share the plan, the folder, the log, the panel code, the address and the end
// characters, so what is checked is what gets sent. Returns the exit code of the first pass that
// fails, or 0.
int DemoJob::runPasses(const QString& folder, const QString& port)
{
    const QString plan = folder + QStringLiteral("/demo.bld");
    const QString log = folder + QStringLiteral("/demo.log");
    const QString sendFile = lumiscroll::suiteFile(QStringLiteral("SendFile.sen"));
    const lumiscroll::ErrorProc onError = [this](const QString& text) { m_err << text << '\n'; };
    std::int32_t errorCode = 0;
    QString errorText;

    m_out << "Check pass:\n";
    int result = runPass(log, folder, [&] {
        // Local to the lambda, so each pass starts from 15000 whatever the call does with its
        // argument.
        std::int32_t limit = 15000;
        return wirelink::CheckAllExe(plan, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone, folder,
                                     true, 0, true, 0, limit, kSamplePanel, true, log, false, sendFile, kAddress,
                                     kEndChars, errorCode, errorText, false, 0, 0, false, onError);
    });
    // A failed check ends the job before the port is handed to a send pass.
    if (result != 0)
        return result;
    m_out << "Send pass to " << port << " (about a minute at 9600 baud):\n";
    m_out.flush();
    result = runPass(log, folder, [&] {
        std::int32_t limit = 15000;
        return wirelink::SendAllExe(plan, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone, folder,
                                    kSamplePanel, limit, true, log, true, true, 100, port, {}, kAddress, kEndChars,
                                    errorCode, errorText, false, 0, 0, onError);
    });
    if (result == 0)
        m_out << "Both passes finished.\n";
    return result;
}

int DemoJob::execute(const QStringList& arguments)
{
    QString port;
    // Index 0 is the program name. The value after --port is consumed by the ++i below; a --port
    // in last place has no value and ends in the usage text.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        if (arguments.at(i) == QStringLiteral("--port") && i + 1 < arguments.size()) {
            port = arguments.at(++i);
        } else {
            m_err << "usage: lumiscroll_demo [--port DEVICE]\n"
                     "  Without --port the sample time plan goes to a panel emulator.\n";
            return 2;
        }
    }
    printPanelModels();

    const QString folder = prepareSamples();
    if (folder.isEmpty()) {
        m_err << "The sample documents were not found.\n";
        return 1;
    }
    // Constructed in either case but started only when no port was given, so running() later tells
    // whether there are messages to list. It gets the same number of end characters as the passes.
    panel_emulator::PanelEmulator emulator(panel_emulator::PanelEmulator::Options{kEndChars});
    if (port.isEmpty()) {
        QString error;
        if (!emulator.start(&error)) {
            m_err << "The panel emulator could not start: " << error << '\n';
            return 1;
        }
        port = emulator.portPath();
        m_out << "No panel given: a panel emulator listens on " << port << ".\n";
    }
    m_out << "Checking the sample time plan " << folder << "/demo.bld for panel \"TMS 1120 C\" ...\n";
    m_out.flush();
    const int result = runPasses(folder, port);
    if (emulator.running() && result == 0) {
        // Let the last bytes arrive before reading what the panel holds.
        emulator.waitForMessages(11, std::chrono::seconds(3));
        // The count comes from the emulator, not from the number waited for, so a shortfall would
        // show here.
        m_out << "\nThe panel received " << emulator.messageCount() << " messages:\n";
        for (const auto& message : emulator.messages())
            m_out << "  " << panel_emulator::describeMessage(message) << '\n';
        emulator.stop();
    }
    // Printed after a failed pass too, when the log is needed most.
    m_out << "\nDiagnostic log: " << folder << "/demo.log\n";
    m_out.flush();
    return result;
}

} // namespace demo

/*
 * Runs a panel emulator from the command line: the arguments become settings, the settings
 * configure and start a PanelEmulator, and a loop prints its messages until a stop is requested or
 * enough have been printed. The loop waits in short steps so that it notices the atomic stop flag,
 * which other threads or a signal handler may set. A started handler has to be set before execute,
 * which calls it once from inside.
 */
#include "tools/panel_emulator/emulatorcli.h"

#include "tools/panel_emulator/messageformat.h"
#include "tools/panel_emulator/panelemulator.h"

#include <optional>

namespace panel_emulator {
namespace {

constexpr int kExitOk = 0;
constexpr int kExitNoTerminal = 1;
constexpr int kExitUsage = 2;

const char* const kUsage =
    "usage: panel_emulator [--answer ready|silent|wrong] [--end-chars N] [--count N]\n"
    "Emulates a panel on a pseudo-terminal and prints every message it receives.\n";

struct Settings {
    PanelEmulator::Answer answer = PanelEmulator::Answer::Ready;
    int endChars = -1;
    // No value means no limit, unlike 0, which ends the loop before any message is printed.
    std::optional<int> count;
    bool help = false;
};

// Empty text, letters and numbers too large for int make toInt fail, so they give nothing, just as
// "-1" does.
std::optional<int> nonNegative(const QString& text)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok || value < 0)
        return std::nullopt;
    return value;
}

// The settings, or the reason the command line is wrong.
std::optional<Settings> parse(const QStringList& args, QString& error)
{
    Settings s;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& arg = args[i];
        // Help comes before the value check because it takes no value. Parsing goes on after it,
        // so a later wrong option still ends in the usage error.
        if (arg == QLatin1String("--help") || arg == QLatin1String("-h")) {
            s.help = true;
            continue;
        }
        if (i + 1 >= args.size()) {
            error = QStringLiteral("%1 needs a value").arg(arg);
            return std::nullopt;
        }
        // Steps over the value as well, so the loop's own increment lands on the next option.
        const QString value = args[++i];
        if (arg == QLatin1String("--answer")) {
            if (value == QLatin1String("ready"))
                s.answer = PanelEmulator::Answer::Ready;
            else if (value == QLatin1String("silent"))
                s.answer = PanelEmulator::Answer::Silent;
            else if (value == QLatin1String("wrong"))
                s.answer = PanelEmulator::Answer::Wrong;
            else {
                error = QStringLiteral("unknown answer \"%1\"").arg(value);
                return std::nullopt;
            }
        } else if (arg == QLatin1String("--end-chars") || arg == QLatin1String("--count")) {
            const auto number = nonNegative(value);
            if (!number) {
                error = QStringLiteral("%1 takes a number, not \"%2\"").arg(arg, value);
                return std::nullopt;
            }
            if (arg == QLatin1String("--count"))
                s.count = *number;
            else
                s.endChars = *number;
        } else {
            error = QStringLiteral("unknown option \"%1\"").arg(arg);
            return std::nullopt;
        }
    }
    return s;
}

} // namespace

int EmulatorCommandLine::execute(const QStringList& arguments)
{
    QString error;
    const std::optional<Settings> settings = parse(arguments, error);
    if (!settings) {
        m_err << "panel_emulator: " << error << '\n' << kUsage;
        m_err.flush();
        return kExitUsage;
    }
    if (settings->help) {
        m_out << kUsage;
        m_out.flush();
        return kExitOk;
    }
    PanelEmulator::Options options;
    options.expectedEndChars = settings->endChars;
    PanelEmulator emulator(options);
    emulator.setAnswer(settings->answer);
    if (!emulator.start(&error)) {
        m_err << "panel_emulator: " << error << '\n';
        m_err.flush();
        return kExitNoTerminal;
    }
    m_out << "Panel emulator on " << emulator.portPath() << '\n';
    // The port lists offer the system's serial devices only; a
    // pseudo-terminal is typed in.
    m_out << "Port to type in the port lists of the suite: " << emulator.portPath() << '\n';
    m_out.flush();
    if (m_started)
        m_started(emulator.portPath());
    std::size_t printed = 0;
    // The limit is checked between batches: with --count 2 and three messages decoded during one
    // wait, all three lines are printed.
    while (!m_stop.load() && (!settings->count || printed < static_cast<std::size_t>(*settings->count))) {
        // Asking for one more than was printed returns as soon as anything new is there. The
        // result can be ignored, because after a time-out the loop below simply finds nothing to
        // print.
        emulator.waitForMessages(printed + 1, std::chrono::milliseconds(200));
        const std::vector<DecodedMessage> all = emulator.messages();
        for (; printed < all.size(); ++printed)
            m_out << describeMessage(all[printed]) << '\n';
        m_out.flush();
    }
    return kExitOk;
}

} // namespace panel_emulator

#pragma once
// A panel on a pseudo-terminal, for tests and the demonstration without a
// panel. The port layer opens portPath() as it would a serial device; a
// reader thread takes every byte the suite writes, splits the stream into
// messages (StreamDecoder), keeps what each panel slot holds, records when
// each byte arrived and answers a connection request as told: "R" (ready),
// nothing, or a wrong answer.
//
// Thread-safety: every public function may be called from any thread while
// the reader runs; the message handler runs on the reader thread.

#include "tools/panel_emulator/streamdecoder.h"

#include <QByteArray>
#include <QString>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <span>
#include <thread>
#include <tuple>
#include <vector>

namespace panel_emulator {

class PanelEmulator {
public:
    enum class Answer { Ready, Silent, Wrong };

    struct Options {
        // The end bytes the sender writes, when known: a message then closes
        // with its last end byte instead of when the line goes quiet.
        int expectedEndChars = -1;
        // How long the line must be quiet before a message that may end there
        // is closed, and before one cut in the middle is given up.
        std::chrono::milliseconds quietTime{100};
        std::chrono::milliseconds stallTime{1000};
        // A pseudo-terminal has no baud rate: with a byte time the emulator
        // takes one byte at a time, each a byte time after the one before
        // (or after it came, on an idle line), as the bytes reach a panel on
        // a real line; what the suite writes faster waits in the terminal.
        std::chrono::nanoseconds byteTime{0};
    };

    // A byte on the suite's line: a start bit, 8 data bits, no parity and 2
    // stop bits at 9600 baud.
    static constexpr std::chrono::nanoseconds kPanelLineByteTime{11 * 1000000000LL / 9600};

    PanelEmulator();
    explicit PanelEmulator(Options options);
    ~PanelEmulator();
    PanelEmulator(const PanelEmulator&) = delete;
    PanelEmulator& operator=(const PanelEmulator&) = delete;

    // Opens the pair and starts the reader; false with a reason when the
    // system gives no pseudo-terminal.
    bool start(QString* error = nullptr);
    void stop();
    bool running() const;
    // The terminal device the suite opens (for instance "/dev/pts/3").
    QString portPath() const;

    void setAnswer(Answer answer);
    // What a wrong answer sends (default "N").
    void setWrongAnswer(const QByteArray& bytes);
    // Called on the reader thread for every message as it is closed.
    void setMessageHandler(std::function<void(const DecodedMessage&)> handler);

    // The clock the arrival times are stamped on, in nanoseconds.
    std::int64_t clockNs() const { return nowNs(); }

    std::vector<DecodedMessage> messages() const;
    std::size_t messageCount() const;
    // Waits until at least count messages have arrived; false on time-out.
    bool waitForMessages(std::size_t count, std::chrono::milliseconds timeout) const;
    void clearMessages();
    int connectionRequests() const;
    std::int64_t strayBytes() const;

    // What a panel holds after the messages so far: the last well-formed
    // message of that kind for that address and slot (shots, pictures by band
    // address, fonts: 1 to 3; stored messages: their Kind; variable flags
    // and bytes: their number; time and date: 0).
    std::optional<DecodedMessage> slotContent(MessageKind kind, int address, int slot) const;

private:
    void run();
    void readAvailable();
    // Bytes that reached the panel at one time, into the decoder.
    void take(std::span<const char> bytes, std::int64_t arrivalNs);
    // One byte as the line delivers it; false when the emulator is stopped
    // while it waits.
    bool takeAtLineRate();
    void answerRequest();
    void closeQuietMessage();
    void collect();
    std::int64_t nowNs() const;

    Options m_options;
    int m_master = -1;
    int m_slave = -1;
    int m_wakeRead = -1;
    int m_wakeWrite = -1;
    QString m_portPath;
    std::thread m_reader;
    std::chrono::steady_clock::time_point m_epoch;

    // Reader-thread state.
    StreamDecoder m_decoder;
    std::int64_t m_lastByteNs = 0;
    // At the line rate: whether a byte waited when the last one was done, so
    // that the next one follows it without a gap.
    bool m_lineBusy = false;

    mutable std::mutex m_mutex;
    mutable std::condition_variable m_arrived;
    Answer m_answer = Answer::Ready;
    QByteArray m_wrongAnswer = QByteArrayLiteral("N");
    std::function<void(const DecodedMessage&)> m_handler;
    std::vector<DecodedMessage> m_messages;
    std::map<std::tuple<MessageKind, int, int>, DecodedMessage> m_slots;
    int m_requests = 0;
    std::int64_t m_strayBytes = 0;
    bool m_running = false;
};

} // namespace panel_emulator

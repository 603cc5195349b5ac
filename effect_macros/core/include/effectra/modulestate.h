#pragma once
// The effect macro library's module state: the Detail integer that every
// ErrorMessage call of the library passes, the panel model name the dialogs
// receive, and the display that ErrorMessage stands for. One set per
// process, safe to use from the send worker (shot pre-processing) and the
// GUI thread at once.
//
// The display belongs to the shared dialogs library, which this core cannot
// link; whoever shows the library's messages (the dialogs library, a
// program) installs it with setErrorMessageHandler. Without one, messages
// are dropped. The handler runs on the thread that reports, outside any lock.

#include "effectra/blockreader.h"

#include <QMutex>
#include <QString>

#include <atomic>
#include <functional>

namespace effectra {

using ErrorMessageHandler =
    std::function<void(int Code, int Detail, const QString& Text1, const QString& Text2, const QString& Text3,
                       const QString& Text4, bool ReportErrorMode, int ErrorShowTime, int Language)>;

class ModuleState {
public:
    static ModuleState& instance();

    int detail() const { return m_detail.load(std::memory_order_relaxed); }
    void setDetail(int detail) { m_detail.store(detail, std::memory_order_relaxed); }

    QString panelModelName() const;
    void setPanelModelName(const QString& name);

    void setErrorMessageHandler(ErrorMessageHandler handler);
    // Calls the handler with the current Detail.
    void errorMessage(const MacroMessage& message) const;

    // A sink for the readers and the compiler that reports through this
    // state and writes its Detail.
    MessageSink& sink() { return m_sink; }
    // What an export hands the readers: its message values and this sink.
    ReaderContext context(const QString& fileName, bool reportErrorMode, int errorShowTime, int language);

private:
    class Sink final : public MessageSink {
    public:
        explicit Sink(ModuleState& state) : m_state(state) {}
        void errorMessage(const MacroMessage& message) override { m_state.errorMessage(message); }
        void setDetail(int detail) override { m_state.setDetail(detail); }

    private:
        ModuleState& m_state;
    };

    ModuleState() = default;

    std::atomic<int> m_detail{0};
    mutable QMutex m_mutex;
    QString m_panelModelName;
    ErrorMessageHandler m_handler;
    Sink m_sink{*this};
};

} // namespace effectra

/*
 * Keeps the module's shared settings in one process-wide object, whose mutex guards the panel
 * model name and the error handler, and passes error messages to that handler.
 */
#include "effectra/modulestate.h"

#include <QMutexLocker>

namespace effectra {

ModuleState& ModuleState::instance()
{
    static ModuleState state;
    return state;
}

QString ModuleState::panelModelName() const
{
    const QMutexLocker lock(&m_mutex);
    return m_panelModelName;
}

void ModuleState::setPanelModelName(const QString& name)
{
    const QMutexLocker lock(&m_mutex);
    m_panelModelName = name;
}

void ModuleState::setErrorMessageHandler(ErrorMessageHandler handler)
{
    const QMutexLocker lock(&m_mutex);
    m_handler = std::move(handler);
}

ReaderContext ModuleState::context(const QString& fileName, bool reportErrorMode, int errorShowTime, int language)
{
    // The context points to m_sink, so it must not outlive this object.
    return {fileName, reportErrorMode, errorShowTime, language, &m_sink};
}

void ModuleState::errorMessage(const MacroMessage& message) const
{
    // Copied under the lock and called after its release, so the mutex is not held while the
    // handler runs. Without a handler the message is dropped.
    ErrorMessageHandler handler;
    {
        const QMutexLocker lock(&m_mutex);
        handler = m_handler;
    }
    if (handler)
        handler(message.code, detail(), message.text1, message.text2, message.text3, message.text4,
                message.reportErrorMode, message.errorShowTime, message.language);
}

} // namespace effectra

/*
 * Keeps the state the direct message tools share and moves it between the registry and memory. A
 * tool first calls readCommonSettings, which takes the start panel name, language and panel type
 * from the settings key, and then startSending, which builds the communication state from that
 * name and the Communicate subkey. After the settings dialog optionsChanged brings that state up
 * to date, and at close writeCommonSettings stores the panel then in use. The registry is opened
 * anew for each of these steps; no key is held between them.
 */
#include "direct_messages/toolbase/core/directtool.h"

#include "common/settingskeys.h"
#include "common/suitefolder.h"
#include "wirelink/wirelink.h"

#include <QLoggingCategory>

namespace directmessages {

namespace {

// The threshold is warning, so the debug line in writeCommonSettings stays silent until a logging
// rule enables it.
Q_LOGGING_CATEGORY(lcDirectTool, "lumiscroll.directtools", QtWarningMsg)

const QString kPanelNameValue = QStringLiteral("PanelName");
const QString kLanguageValue = QStringLiteral("Language");
const QString kPanelCodeValue = QStringLiteral("PanelCode");

registry::Key currentUserRoot()
{
    return registry::Store::standard().rootKey(registry::Root::CurrentUser);
}

} // namespace

QString toolSettingsKey(const QString& program)
{
    return lumiscroll::programSettingsKey(program);
}

PanelKind panelKindOf(PanelCode code)
{
    PanelKind kind;
    QString model;
    std::int32_t colorMode = 0;
    std::int32_t colorSet = 0;
    std::int32_t brightness = 0, modul = 0, series = 0, rows = 0, columns = 0, spare = 0;
    bool family = false, threeShot = false, multiLine = false, spare1 = false, spare2 = false, spare3 = false;
    // The call fills every property at once, though only the model and the two colour values are
    // kept. They go through locals so that a failed call returns the default kind whole, never
    // half filled.
    if (!wirelink::GetPanelProperties(code, model, colorMode, colorSet, brightness, modul, series, rows, columns,
                                      spare, family, threeShot, multiLine, spare1, spare2, spare3, {}))
        return kind;
    kind.code = code;
    kind.model = model;
    kind.colorMode = colorMode;
    kind.colorSet = colorSet;
    return kind;
}

DirectTool::DirectTool(const QString& program) : m_program(program), m_settingsKey(toolSettingsKey(program)) { }

QString DirectTool::communicateKey() const
{
    return m_settingsKey + QStringLiteral("\\Communicate");
}

QString DirectTool::panelModelsKey() const
{
    return m_settingsKey + QStringLiteral("\\PanelModels");
}

QString DirectTool::programDir() const
{
    return lumiscroll::withTrailingSlash(lumiscroll::suiteFolder());
}

QString DirectTool::logFileName() const
{
    return lumiscroll::suiteFile(QStringLiteral("LogFile.log"));
}

void DirectTool::setPanelCode(PanelCode code)
{
    m_panel = panelKindOf(code);
}

void DirectTool::setLanguage(int index)
{
    m_language = lumiscroll::languageFromIndex(index);
}

std::optional<registry::Key> DirectTool::openSettings() const
{
    // A missing key and one that cannot be opened both give an empty result; createSettings passes
    // the error on instead.
    registry::Result<registry::Key> key = currentUserRoot().openSubkey(m_settingsKey);
    if (!key)
        return std::nullopt;
    return key.value();
}

registry::Result<registry::Key> DirectTool::createSettings() const
{
    return currentUserRoot().openSubkey(m_settingsKey, registry::OpenMode::Create);
}

void DirectTool::readCommonSettings()
{
    // The name is reset first, so a second read cannot keep an old one. The language and panel
    // type are not reset: without a stored value they stay as they are.
    m_startPanelName = QString::fromUtf16(kAllPanels);
    const std::optional<registry::Key> key = openSettings();
    if (!key)
        return;
    m_startPanelName = key->readString(kPanelNameValue).value_or(m_startPanelName);
    if (const std::optional<std::int32_t> language = key->readInt32(kLanguageValue))
        setLanguage(*language);
    if (const std::optional<std::int32_t> code = key->readInt32(kPanelCodeValue))
        setPanelCode(*code);
}

// Run this after readCommonSettings, otherwise the start panel name is still "All panels". The
// whole communication state is replaced.
void DirectTool::startSending()
{
    m_communication = messageediting::loadCommunicationState(currentUserRoot(), communicateKey(), m_startPanelName);
}

void DirectTool::optionsChanged()
{
    (void)messageediting::followCommunicationDialog(m_communication, currentUserRoot(), communicateKey());
}

// The panel name comes from the communication state, not from the start name, so startSending must
// have run before. All three writes are tried even when one fails.
registry::Status DirectTool::writeCommonSettings(const registry::Key& key) const
{
    qCDebug(lcDirectTool).noquote() << "writing the settings of" << m_program;
    WriteChain chain;
    chain.add(key.writeString(kPanelNameValue, m_communication.currentPanelName));
    chain.add(key.writeInt32(kLanguageValue, languageIndex()));
    chain.add(key.writeInt32(kPanelCodeValue, m_panel.code));
    return chain.status();
}

// Keeps the first failure: after success, failure A and failure B, status() is A.
void WriteChain::add(registry::Status status)
{
    if (!status.ok() && m_first.ok())
        m_first = std::move(status);
}

// The position is the font number, so both lists must keep the same order: 1 is "Normal bold" and
// "Tucne", and a chosen index stays valid when the language changes.
QStringList panelFontNames(Language language)
{
    if (language == Language::Slovak)
        return {QStringLiteral("Normalne"), QStringLiteral("Tucne"),       QStringLiteral("Azbuka"),
                QStringLiteral("Azbuka tucna"), QStringLiteral("Velke"), QStringLiteral("Velke tucne"),
                QStringLiteral("Male"),     QStringLiteral("Pekne"),       QStringLiteral("Dvojite")};
    return {QStringLiteral("Normal"), QStringLiteral("Normal bold"), QStringLiteral("Azbuka"),
            QStringLiteral("Azbuka bold"), QStringLiteral("Big"), QStringLiteral("Big bold"),
            QStringLiteral("Small"),  QStringLiteral("Nice"),        QStringLiteral("Double")};
}

} // namespace directmessages

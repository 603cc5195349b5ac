/*
 * Keeps the window's state in step with the list in the registry. Opening, choosing a name and
 * deleting load an entry by looking up its name; saving and adding write one and then read the
 * list back instead of patching the names in memory. The rule for Delete is applied after these
 * steps, because it judges by the names and the index they set. While a name is being typed
 * nothing is loaded, so the message under edit stays in the controls.
 */
#include "direct_messages/quicknote/core/quicknotesession.h"

#include "direct_messages/core/storedmessage.h"
#include "direct_messages/core/storedmessagelist.h"
#include "sendwise/sendwise.h"

#include <QLoggingCategory>

#include <algorithm>

namespace directmessages::quicknote {

namespace {

// The warning threshold keeps the debug line in writeCurrent silent until a logging rule turns it
// on.
Q_LOGGING_CATEGORY(lcQuicknote, "lumiscroll.quicknote", QtWarningMsg)

const QString kListKey = QString::fromUtf16(kMessagesListKey);
const QString kPrefix = QString::fromUtf16(kEntryPrefix);
const QString kNameValueName = kPrefix + QString::fromUtf16(kNameValue);
constexpr auto kRoot = registry::Root::CurrentUser;

registry::Key currentUserRoot()
{
    return registry::Store::standard().rootKey(kRoot);
}

bool isBuiltInName(const QString& name)
{
    return name.startsWith(QLatin1Char('<'));
}

} // namespace

QStringList sortedNames(const QStringList& names)
{
    // Sorting a copy leaves m_names in index order. The stable sort keeps names that differ just
    // in case in their list order.
    QStringList sorted = names;
    std::stable_sort(sorted.begin(), sorted.end(), [](const QString& a, const QString& b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
    return sorted;
}

QuicknoteSession::QuicknoteSession() = default;

bool QuicknoteSession::currentIsBuiltIn() const
{
    return isBuiltInName(m_currentName);
}

void QuicknoteSession::readNames()
{
    std::int32_t count = kMaxStoredMessages;
    QStringList names;
    // After a failure the list counts as empty, so a partly filled one is never shown.
    if (sendwise::FillStringsFromReg(kRoot, kListKey, kPrefix, kNameValueName, count, true, names, {}) != 0)
        names.clear();
    m_names = names;
}

std::optional<int> QuicknoteSession::lookUp(const QString& name) const
{
    std::int32_t index = 0;
    if (!sendwise::ExistsQuicknoteNameInRegistry(kRoot, kListKey, kPrefix, kNameValueName, name, index, true,
                                                 kMaxStoredMessages, {}))
        return std::nullopt;
    return index;
}

void QuicknoteSession::selectName(const QString& name)
{
    m_boxText = m_names.contains(name) ? name : QString();
}

void QuicknoteSession::loadByName()
{
    // Without a hit the index is cleared, but command, text and controls stay, so the message in
    // the window is not lost.
    m_currentIndex = lookUp(m_currentName);
    if (!m_currentIndex)
        return;
    selectName(m_currentName);
    // Reading into copies lets name, command and text change together or, when the read fails, not
    // at all.
    QString name = m_currentName;
    QString cmd = m_currentCmd;
    QString text = m_currentText;
    if (ReadStoredMessage(currentUserRoot(), kListKey, kPrefix, kPrefix, *m_currentIndex, name, cmd, text) !=
        kListDone)
        return;
    m_currentName = name;
    m_currentCmd = cmd;
    m_currentText = text;
    m_controls.text = undoubleQuotes(text);
    applyStoredCmd(cmd, m_colorSet, m_controls);
    // A built-in message leaves before the mode is taken over. Its send string comes from the
    // stored command, so the mode control has no part in it.
    if (currentIsBuiltIn()) {
        m_pickOnly = true;
        m_controlsEnabled = false;
        return;
    }
    m_pickOnly = false;
    m_controlsEnabled = true;
    m_controls.mode = storedCmdMode(cmd);
}

void QuicknoteSession::applyDeleteRule()
{
    if (m_currentName.isEmpty()) {
        m_deleteEnabled = m_newEnabled = m_saveEnabled = false;
        return;
    }
    if (!m_currentIndex) {
        m_deleteEnabled = false;
        return;
    }
    // Delete must leave at least one name in the list, and for an operator's message at least one
    // other of the operator's. With "<A>" and "Ahoj" listed, "<A>" can be deleted but "Ahoj"
    // cannot.
    if (currentIsBuiltIn()) {
        m_deleteEnabled = m_names.size() > 1;
        return;
    }
    const auto operatorMade = std::count_if(m_names.cbegin(), m_names.cend(),
                                            [](const QString& name) { return !isBuiltInName(name); });
    m_deleteEnabled = operatorMade > 1;
}

void QuicknoteSession::start(const QString& lastName)
{
    m_currentName = lastName;
    // The names have to be read before loadByName, since the box takes a name just when it is
    // among them.
    readNames();
    m_boxText.clear();
    loadByName();
    applyDeleteRule();
    m_saveEnabled = m_newEnabled = false;
    m_modified = false;
    // loadByName closes the controls after a successful read; this also covers a built-in name
    // that was not found or not read.
    if (currentIsBuiltIn()) {
        m_pickOnly = true;
        m_controlsEnabled = false;
    }
}

void QuicknoteSession::nameKeyTyped()
{
    m_saveEnabled = m_newEnabled = false;
    if (currentIsBuiltIn())
        return;
    m_saveEnabled = m_newEnabled = true;
    m_modified = true;
    // Marks the next nameChanged as typing, so this has to be called before it. With a built-in
    // message current the mark is not set, and the change counts as a choice.
    m_typing = true;
}

void QuicknoteSession::nameChanged(const QString& boxText)
{
    m_currentName = boxText;
    m_boxText = boxText;
    m_pickOnly = false;
    // A typed change takes over the name alone. The index still points to the entry loaded before,
    // which is what lets save rename it.
    if (!m_typing) {
        m_controlsEnabled = true;
        loadByName();
        m_modified = false;
        m_saveEnabled = m_newEnabled = false;
        if (currentIsBuiltIn()) {
            m_pickOnly = true;
            m_controlsEnabled = false;
        }
    }
    // The mark holds for one change; without this reset a later choice from the list would not be
    // loaded.
    m_typing = false;
    applyDeleteRule();
}

void QuicknoteSession::controlsEdited()
{
    m_modified = true;
    m_saveEnabled = !m_currentName.isEmpty();
}

ListOutcome QuicknoteSession::writeCurrent(int index, const QString& name, const QStringList& colorCodes)
{
    const QString cmd = buildStoredCmd(m_controls, colorCodes);
    const QString text = buildStoredText(m_controls.text);
    qCDebug(lcQuicknote).noquote() << "writing stored message" << index << name;
    if (WriteStoredMessage(currentUserRoot(), kListKey, kPrefix, kPrefix, index, name, cmd, text) != kListDone)
        return ListOutcome::NotWritten;
    // Command and text are taken over after the write succeeded, so on failure they still match
    // what was last loaded or written.
    m_currentCmd = cmd;
    m_currentText = text;
    return ListOutcome::Done;
}

void QuicknoteSession::relist(const QString& name)
{
    readNames();
    const QStringList shown = sortedNames(m_names);
    // When the name is not listed, the box falls back to the first name in its sorted order, or to
    // nothing for an empty list. The current name is not changed by this.
    m_boxText = m_names.contains(name) ? name : shown.value(0);
    m_currentIndex = lookUp(m_currentName);
}

ListOutcome QuicknoteSession::save(const QString& boxText, const QStringList& colorCodes)
{
    if (boxText.isEmpty())
        return ListOutcome::NoName;
    // An entry that already has the name in the box wins over the current one. With entry 3
    // current, the name of entry 5 overwrites entry 5, while an unlisted name renames entry 3.
    std::optional<int> index = m_currentIndex;
    if (const std::optional<int> listed = lookUp(boxText))
        index = listed;
    if (!index) {
        // No current entry to rename: the message becomes a new one.
        if (m_names.size() >= kMaxStoredMessages)
            return ListOutcome::ListFull;
        // Entries count from 0, so the number of names is the next index: after twelve names the
        // new entry is 12.
        index = static_cast<int>(m_names.size());
    }
    m_currentName = boxText;
    const ListOutcome written = writeCurrent(*index, boxText, colorCodes);
    relist(m_currentName);
    m_saveEnabled = m_newEnabled = false;
    // A failed write leaves the message marked as modified.
    m_modified = written != ListOutcome::Done;
    applyDeleteRule();
    return written;
}

ListOutcome QuicknoteSession::addNew(const QString& boxText, const QStringList& colorCodes)
{
    if (boxText.isEmpty())
        return ListOutcome::NoName;
    // A listed name is saved in place before the limit is checked, so it also works when the list
    // is full.
    if (m_names.contains(boxText)) {
        const ListOutcome saved = save(boxText, colorCodes);
        m_newEnabled = false;
        return saved;
    }
    if (m_names.size() >= kMaxStoredMessages)
        return ListOutcome::ListFull;
    m_currentName = boxText;
    const ListOutcome written = writeCurrent(static_cast<int>(m_names.size()), boxText, colorCodes);
    relist(m_currentName);
    m_modified = written != ListOutcome::Done;
    applyDeleteRule();
    m_saveEnabled = m_newEnabled = false;
    return written;
}

ListOutcome QuicknoteSession::remove()
{
    if (!m_currentIndex)
        return ListOutcome::NoName;
    // The count passed is the one before the deletion, so this call has to come before readNames.
    const std::int32_t deleted = DeleteStoredMessage(currentUserRoot(), kListKey, kPrefix, *m_currentIndex,
                                                     static_cast<std::int32_t>(m_names.size()));
    readNames();
    // The first name in the box's order becomes current. If the list is now empty the name is
    // empty too, and applyDeleteRule closes all three commands.
    m_currentName = sortedNames(m_names).value(0);
    m_boxText.clear();
    // Opened before loading, because loadByName closes the controls again when the next message is
    // a built-in one.
    m_controlsEnabled = true;
    m_pickOnly = false;
    loadByName();
    applyDeleteRule();
    m_saveEnabled = m_newEnabled = false;
    m_modified = false;
    // The outcome is reported after the reload, so the window shows the list as it is even when
    // the deletion failed.
    return deleted == kListDone ? ListOutcome::Done : ListOutcome::NotWritten;
}

QString QuicknoteSession::sendString(const QStringList& colorCodes) const
{
    // A built-in message is sent as stored; the controls and colour codes have no effect on it.
    if (currentIsBuiltIn())
        return builtInSendString(m_currentCmd, m_currentText);
    return buildSendString(m_controls, colorCodes);
}

} // namespace directmessages::quicknote

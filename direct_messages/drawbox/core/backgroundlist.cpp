/*
 * Holds the editable list of background texts in memory and copies it to and from numbered
 * registry values. The edit methods share one selection and two flags saying whether adding and
 * removing are offered; each edit updates the flags itself. Reading and writing work on plain
 * string lists, so edits reach the registry only when a caller passes the items on.
 */
#include "direct_messages/drawbox/core/backgroundlist.h"

#include "direct_messages/toolbase/core/directtool.h"
#include "sendwise/sendwise.h"

namespace directmessages::drawbox {

namespace {

const QString kItemValue = QStringLiteral("BackGndItem");

QString backgroundKey(const QString& settingsKey)
{
    return settingsKey + QStringLiteral("\\Background");
}

} // namespace

QStringList defaultBackgroundItems()
{
    QStringList items;
    for (int first = 0; first < 10; ++first) {
        QString item;
        // For first = 3 the digits run 3 to 9, then k = 7 gives (3 + 7) % 10 = 0, so the item is
        // "345678901".
        for (int k = 0; k < 9; ++k)
            item += QChar(u'0' + (first + k) % 10);
        items.append(item);
    }
    return items;
}

BackgroundList::BackgroundList(QStringList items) : m_items(std::move(items))
{
    m_addEnabled = m_items.size() < kMaxBackgroundItems;
    m_removeEnabled = m_items.size() > 1;
}

void BackgroundList::select(std::optional<int> index)
{
    // A negative index or one equal to the size clears the selection. The edit methods index the
    // list without checking again, so they rely on this.
    m_selected = index && *index >= 0 && *index < m_items.size() ? index : std::nullopt;
}

void BackgroundList::modify(const QString& text)
{
    if (m_selected)
        m_items[*m_selected] = text;
}

void BackgroundList::add(const QString& text)
{
    m_removeEnabled = true;
    if (m_items.size() >= kMaxBackgroundItems) {
        m_addEnabled = false;
        return;
    }
    if (m_selected) {
        m_items.insert(*m_selected, text);
        // The item that was selected stays selected, one place down.
        m_selected = *m_selected + 1;
    } else {
        m_items.append(text);
    }
    if (m_items.size() >= kMaxBackgroundItems)
        m_addEnabled = false;
}

void BackgroundList::remove()
{
    if (!m_selected)
        return;
    // Set before the size check, so it also holds when the last item is kept.
    m_addEnabled = true;
    if (m_items.size() <= 1) {
        m_removeEnabled = false;
        return;
    }
    m_items.removeAt(*m_selected);
    // At least one item is left here, so index 0 is valid whichever item was deleted.
    m_selected = 0;
    if (m_items.size() == 1)
        m_removeEnabled = false;
}

QStringList readBackgroundItems(const QString& settingsKey)
{
    std::int32_t count = kMaxBackgroundItems;
    QStringList items;
    // A nonzero result drops whatever was read, so callers see a failure as an empty list.
    if (sendwise::FillStringsFromReg(registry::Root::CurrentUser, backgroundKey(settingsKey), QString(), kItemValue,
                                     count, true, items, {}) != 0)
        return {};
    return items;
}

registry::Status writeBackgroundItems(const QString& settingsKey, const QStringList& items)
{
    const registry::Result<registry::Key> key = registry::Store::standard()
                                                    .rootKey(registry::Root::CurrentUser)
                                                    .openSubkey(backgroundKey(settingsKey), registry::OpenMode::Create);
    if (!key)
        return key.status();
    WriteChain chain;
    for (int i = 0; i < items.size(); ++i)
        chain.add(key->writeString(kItemValue + QString::number(i), items[i]));
    // One gap is enough to end the list. After 11 items, writing 4 deletes only BackGndItem4; 5 to
    // 10 stay stored but lie behind the gap. Writing 5 items later fills that gap and opens a new
    // one at 5.
    const QString behind = kItemValue + QString::number(items.size());
    if (key->valueExists(behind))
        chain.add(key->deleteValue(behind));
    return chain.status();
}

} // namespace directmessages::drawbox

#pragma once
// Drawbox's rolling background: 1 to 11 short texts shown one after the
// other while the draw runs, edited with Modify, Add and Remove, and kept in
// the values "BackGndItem0", "BackGndItem1", ... of the subkey "Background"
// of the settings key (read up to the first missing one).

#include "platform/registry/registry.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace directmessages::drawbox {

namespace registry = lumiscroll::registry;

inline constexpr int kMaxBackgroundItems = 11;
// The string entry window takes texts of at most this length.
inline constexpr int kBackgroundItemLength = 11;

// Ten items of nine digits, item k counting up from k and wrapping from 9 to 0.
QStringList defaultBackgroundItems();

class BackgroundList {
public:
    explicit BackgroundList(QStringList items = {});

    const QStringList& items() const { return m_items; }
    std::optional<int> selected() const { return m_selected; }
    // Nothing selected for an index outside the list.
    void select(std::optional<int> index);

    bool addEnabled() const { return m_addEnabled; }
    bool removeEnabled() const { return m_removeEnabled; }

    // The selected item replaced by text; nothing without a selection.
    void modify(const QString& text);
    // After OK in the entry window: text goes before the selected item (at
    // the end without one) unless the list is full.
    void add(const QString& text);
    // The selected item deleted while more than one is left; nothing
    // without a selection.
    void remove();

private:
    QStringList m_items;
    std::optional<int> m_selected;
    bool m_addEnabled = true;
    bool m_removeEnabled = true;
};

// The stored items of the Background subkey of the current user's
// settingsKey, at most 11; empty when there are none.
QStringList readBackgroundItems(const QString& settingsKey);
// Writes items as BackGndItem0 ... n-1, creating the subkey, and deletes
// BackGndItem<n>, so that the next read ends behind the last item.
registry::Status writeBackgroundItems(const QString& settingsKey, const QStringList& items);

} // namespace directmessages::drawbox

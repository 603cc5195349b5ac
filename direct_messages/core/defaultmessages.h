#pragma once
// The default stored messages that Presetter writes: eleven built-in
// messages that show the panel's clock or date, and one example the
// operator may edit.

#include "direct_messages/core/storedmessage.h"

#include <QList>

namespace directmessages {

// Twelve messages at indexes 0 to 11, in index order.
const QList<StoredMessage>& defaultStoredMessages();

} // namespace directmessages

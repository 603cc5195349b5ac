#pragma once
// The items of the suite's port and address choices, shared by every window
// that lets the user pick a port, an address or a registered panel.

#include "common/errorproc.h"
#include "common/panelcode.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

namespace sendwise::core {

// The factory port of the settings and of a panel registered without one;
// the first serial device the system usually has.
QString factoryPort();

inline constexpr int kAddressCount = 64;

// "All Panels [0]", "Group 1 [1]" ... "Group 15 [15]", "Address 16 [16]" ...
// "Address 63 [63]": the item index is the address.
QStringList addressItems();
// "Address n [n]", the item standing for an address that no list holds.
QString singleAddressItem(std::int32_t address);

// The number between the first "[" and the "]" after it; nothing when the
// text holds no such number.
std::optional<std::int32_t> bracketedNumber(const QString& item);

// The index of the first item whose bracketed number is address; else 0.
int addressItemIndex(const QStringList& items, std::int32_t address);

// --- ports the lists do not offer ---
//
// The port lists hold the serial devices the system reports; a port it
// does not report (a stored port whose adapter is unplugged now, a
// pseudo-terminal, a by-id link) is kept as it is, and the user may type
// one in.

// The listed ports, then kept at the end when it is not among them and not
// empty; a list left empty holds the factory port.
QStringList portItemsKeeping(const QStringList& listed, const QString& kept);
// The index of port in items, appended first when missing.
int portItemAdding(QStringList& items, const QString& port);

// A typed port as the lists name it: without the blanks around it, and a
// device directly under /dev without "/dev/".
QString typedPortName(const QString& text);
// Why the port layer would not take a typed port, in language (0 English,
// 1 Slovak); nothing when it would.
std::optional<QString> typedPortRefusal(const QString& port, int language);

// The serial devices the system has that open now (each probe holds its
// port for a second), in the suite's port order. onError receives what
// Wirelink reports of an exception it caught.
QStringList openablePorts(lumiscroll::PanelCode panelCode, const lumiscroll::ErrorProc& onError);

} // namespace sendwise::core

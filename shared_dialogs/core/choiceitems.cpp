/*
 * Builds the address and port choices and translates between their texts and the values behind
 * them. Address items carry their number in brackets, so an address can be read back from an
 * item's text wherever it stands in a list. Port helpers normalise what the user typed, ask the
 * port layer whether it is usable, and keep unlisted ports in the choice. Finding the ports that
 * open goes through Wirelink, from a candidate list to a split result.
 */
#include "shared_dialogs/core/choiceitems.h"

#include "panel_link/serial/portlist.h"
#include "platform/serial/discovery.h"
#include "wirelink/wirelink.h"

#include "common/language.h"

namespace sendwise::core {
namespace {

constexpr char kPortSeparator = ' ';

} // namespace

QString factoryPort()
{
    return QString::fromLatin1(lumiscroll::serial::kDefaultPortName);
}

QStringList addressItems()
{
    // The append order is what makes index equal address: one item for 0, fifteen groups for 1 to
    // 15, then single addresses up to 63. arg() replaces both %1 marks with the same number.
    QStringList items;
    items.reserve(kAddressCount);
    items.append(QStringLiteral("All Panels [0]"));
    for (int n = 1; n <= 15; ++n)
        items.append(QStringLiteral("Group %1 [%1]").arg(n));
    for (int n = 16; n < kAddressCount; ++n)
        items.append(singleAddressItem(n));
    return items;
}

QString singleAddressItem(std::int32_t address)
{
    return QStringLiteral("Address %1 [%1]").arg(address);
}

std::optional<std::int32_t> bracketedNumber(const QString& item)
{
    const qsizetype open = item.indexOf(u'[');
    if (open < 0)
        return std::nullopt;
    // Searching from open + 1 skips a "]" that stands before the bracket. In "Address 16 [16]"
    // open is 11 and close is 14, so mid(12, 2) gives "16". Empty brackets or other text fail in
    // toInt.
    const qsizetype close = item.indexOf(u']', open + 1);
    if (close < 0)
        return std::nullopt;
    bool ok = false;
    const std::int32_t number = item.mid(open + 1, close - open - 1).toInt(&ok);
    if (!ok)
        return std::nullopt;
    return number;
}

int addressItemIndex(const QStringList& items, std::int32_t address)
{
    for (int i = 0; i < items.size(); ++i) {
        // An item without a number compares unequal to any address. A result of 0 can mean either
        // a match on the first item or no match.
        if (bracketedNumber(items[i]) == address)
            return i;
    }
    return 0;
}

QStringList portItemsKeeping(const QStringList& listed, const QString& kept)
{
    QStringList items = listed;
    // The kept port is added before the emptiness test, so the factory port appears only when
    // there is neither a listed nor a kept port.
    if (!kept.isEmpty() && !items.contains(kept))
        items.append(kept);
    if (items.isEmpty())
        items.append(factoryPort());
    return items;
}

int portItemAdding(QStringList& items, const QString& port)
{
    // Changes the caller's list when the port is new, so a widget filled from items earlier needs
    // the added entry too.
    qsizetype index = items.indexOf(port);
    if (index < 0) {
        items.append(port);
        index = items.size() - 1;
    }
    return static_cast<int>(index);
}

QString typedPortName(const QString& text)
{
    const QString name = text.trimmed();
    const QString dev = QStringLiteral("/dev/");
    // "/dev/ttyUSB0" becomes "ttyUSB0", while "/dev/serial/by-id/x" keeps its full path because
    // the rest holds another slash. The size test leaves a bare "/dev/" as it is.
    if (name.startsWith(dev) && name.size() > dev.size() && !name.mid(dev.size()).contains(u'/'))
        return name.mid(dev.size());
    return name;
}

std::optional<QString> typedPortRefusal(const QString& port, int language)
{
    using lumiscroll::serial::Fault;
    const Fault fault = wirelink::checkPortName(port).fault;
    const auto text = [language](const char16_t* english, const char16_t* slovak) {
        return lumiscroll::pick(lumiscroll::languageFromIndex(language), QString::fromUtf16(english),
                                QString::fromUtf16(slovak));
    };
    QString message;
    // Each fault without a text of its own gets the general message from default. The port name is
    // filled in at the end, once the language is chosen.
    switch (fault) {
    case Fault::None: return std::nullopt;
    case Fault::NotFound: message = text(u"There is no serial port \"%1\".", u"Sériový port \"%1\" neexistuje."); break;
    case Fault::NotATty: message = text(u"\"%1\" is not a serial port.", u"\"%1\" nie je sériový port."); break;
    default: message = text(u"The serial port \"%1\" cannot be used.", u"Sériový port \"%1\" nemožno použiť."); break;
    }
    return message.arg(port);
}

QStringList openablePorts(lumiscroll::PanelCode panelCode, const lumiscroll::ErrorProc& onError)
{
    QString open;
    QString none2;
    QString none3;
    std::int32_t errorCode = 0;
    QString errorText;
    // The same separator must join the candidates, go into the call and split the result, or the
    // names would run together. errorCode and errorText are not read afterwards, so the caller
    // learns of problems only through onError.
    wirelink::GetCommDeviceList(wirelink::candidatePortList(QChar::fromLatin1(kPortSeparator)), QString(), QString(),
                                panelCode, kPortSeparator, open, none2, none3, 0, errorCode, errorText, onError);
    return wirelink::splitPortList(open, QChar::fromLatin1(kPortSeparator));
}

} // namespace sendwise::core

#include "panel_link/stream/panelcodepage.h"

#include "common/cp1250.h"

#include <array>

namespace wirelink {
namespace {

constexpr int kFirstKamenicky = 128;
constexpr int kFirstWindows = 172;

std::array<char16_t, kCodePageSize> buildCodePage()
{
    std::array<char16_t, kCodePageSize> page{};
    for (int i = 0; i < kFirstKamenicky; ++i)
        page[static_cast<std::size_t>(i)] = static_cast<char16_t>(i);
    // The Kamenický letters 0x80 to 0xAB in their order.
    constexpr std::u16string_view kamenicky = u"ČüéďäĎŤčěĚĹÍľĺÄÁÉžŽôöÓůÚýÖÜŠĽÝŘťáíóúňŇŮÔšřŕŔ";
    static_assert(kamenicky.size() == kFirstWindows - kFirstKamenicky);
    for (std::size_t i = 0; i < kamenicky.size(); ++i)
        page[kFirstKamenicky + i] = kamenicky[i];
    for (int i = kFirstWindows; i < kCodePageSize; ++i)
        page[static_cast<std::size_t>(i)] = lumiscroll::cp1250Char(static_cast<unsigned char>(i)).unicode();
    // The panel's own departures from both code pages.
    page[150] = u'\u2013'; // en dash
    page[166] = u'\u00A6'; // broken bar
    page[167] = u'\u00F4'; // small o with circumflex
    page[173] = u'\u00A7'; // section sign
    page[189] = u'\u015A'; // capital S with acute
    page[233] = u'\u2021'; // double dagger
    page[238] = u'\u20AC'; // euro sign
    return page;
}

const std::array<char16_t, kCodePageSize>& codePage()
{
    static const std::array<char16_t, kCodePageSize> page = buildCodePage();
    return page;
}

} // namespace

QStringView panelCodePage()
{
    return QStringView(codePage().data(), kCodePageSize);
}

int panelCodePosition(QChar c)
{
    const auto& page = codePage();
    for (int i = 0; i < kCodePageSize; ++i) {
        if (page[static_cast<std::size_t>(i)] == c.unicode())
            return i;
    }
    return -1;
}

QString toPanelCodeSet(QStringView text)
{
    QString result;
    result.reserve(text.size());
    for (const QChar c : text) {
        const int position = panelCodePosition(c);
        if (position >= 0)
            result.append(lumiscroll::cp1250Char(static_cast<unsigned char>(position)));
    }
    return result;
}

} // namespace wirelink

/*
 * Splits single script lines into their fields by searching for separators, and builds the values
 * that depend on the install folder. The parsers share the decimal reader, so blanks and overflow
 * are treated alike in sizes, byte counts and registry integers. Some lines are refused outright,
 * while caption, space and group lines always give a result, with defaults for what cannot be
 * read. Copy and registry entries keep their paths as written; the install folder is joined in
 * later, when a target or value is asked for.
 */
#include "installation/core/scriptlines.h"

#include <QStringList>

#include <limits>

namespace lumiscroll::installation {
namespace {

constexpr QChar kFieldEnd = u'>';
constexpr QChar kBackslash = u'\\';

// The install folder as it goes in front of a path that begins with "\".
QString withoutTrailingSeparator(QString folder)
{
    // "/" shrinks to an empty string, so "\bin" after it still gives "/bin".
    while (folder.endsWith(kBackslash) || folder.endsWith(u'/'))
        folder.chop(1);
    return folder;
}

// A DWORD in decimal: a signed 32-bit number or an unsigned one up to
// 4294967295, stored with the same bits.
std::optional<std::int32_t> parseDword(const QString& text)
{
    const std::optional<qint64> value = parseDecimal(text);
    if (!value || *value < std::numeric_limits<std::int32_t>::min() || *value > std::numeric_limits<std::uint32_t>::max())
        return std::nullopt;
    // Going through the unsigned type keeps the bits: "4294967295" and "-1" both store -1.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(*value));
}

} // namespace

std::optional<qint64> parseDecimal(const QString& text)
{
    bool ok = false;
    // Base 10 is fixed, so a "0x" prefix is no number; empty text and overflow also clear ok.
    const qint64 value = text.trimmed().toLongLong(&ok, 10);
    if (!ok)
        return std::nullopt;
    return value;
}

std::optional<qint64> sizeField(const QString& text)
{
    const qsizetype slash = text.indexOf(u'/');
    const qsizetype bar = text.indexOf(u'|');
    // Also covers a missing bar, whose index is -1. In "\bin\/1200|x" the slash is at 5 and the
    // bar at 10, which leaves the four characters "1200".
    if (slash < 0 || bar <= slash)
        return std::nullopt;
    const std::optional<qint64> size = parseDecimal(text.mid(slash + 1, bar - slash - 1));
    if (!size || *size < 0)
        return std::nullopt;
    return size;
}

ComponentMask ComponentMask::fromText(const QString& text)
{
    ComponentMask mask;
    // Short text leaves the remaining components out and longer text is cut: "101" selects 1 and
    // 3, and text() then gives "101000".
    for (int k = 1; k <= kComponentCount; ++k)
        mask.setSelected(k, k <= text.size() && text.at(k - 1) == u'1');
    return mask;
}

bool ComponentMask::selects(int component) const
{
    if (component < 1 || component > kComponentCount)
        return false;
    return m_selected[static_cast<std::size_t>(component - 1)];
}

void ComponentMask::setSelected(int component, bool selected)
{
    if (component >= 1 && component <= kComponentCount)
        m_selected[static_cast<std::size_t>(component - 1)] = selected;
}

bool ComponentMask::any() const
{
    for (bool selected : m_selected) {
        if (selected)
            return true;
    }
    return false;
}

QString ComponentMask::text() const
{
    QString text;
    for (bool selected : m_selected)
        text += selected ? u'1' : u'0';
    return text;
}

CaptionLine CaptionLine::parse(const QString& line)
{
    const qsizetype end = line.indexOf(kFieldEnd);
    if (end < 0)
        return CaptionLine{line, false};
    // "Help>E" is visible; for "Help>" the length test stops the read past the end.
    return CaptionLine{line.left(end), end + 1 < line.size() && line.at(end + 1) == u'E'};
}

SpaceRequirement SpaceRequirement::parse(const QString& line)
{
    SpaceRequirement requirement;
    requirement.entry = line;
    const qsizetype end = line.indexOf(kFieldEnd);
    // Characters 1 to 6 are the mask and character 7 is not read, so the
    // byte count starts at the eighth.
    const QString bytes = end < 0 ? line.mid(7) : (end > 7 ? line.mid(7, end - 7) : QString());
    // For "110000?2048>2 KB" the ">" is at 11, so four characters from index 7 give 2048. A failed
    // or negative count leaves bytes at 0 and bytesValid false, yet the entry stays usable for
    // matching by its beginning.
    if (const std::optional<qint64> value = parseDecimal(bytes); value && *value >= 0) {
        requirement.bytes = *value;
        requirement.bytesValid = true;
    }
    if (end >= 0)
        requirement.shownSize = line.mid(end + 1);
    return requirement;
}

std::optional<CopyEntry> CopyEntry::parse(const QString& line)
{
    const qsizetype end = line.indexOf(kFieldEnd);
    // Catches both a missing ">" and an empty source before it.
    if (end <= 0)
        return std::nullopt;
    CopyEntry entry;
    entry.sourceMask = line.left(end);
    const QString rest = line.mid(end + 1);
    // An unreadable size does not refuse the line; the entry just carries none.
    entry.size = sizeField(rest);
    const qsizetype slash = rest.indexOf(u'/');
    const qsizetype bar = rest.indexOf(u'|');
    // "bin\*.dll>\bin\/1200|0" gives the destination "\bin\". Without a "|" after the "/", the
    // slash belongs to the destination and the whole rest is taken.
    entry.destination = (slash >= 0 && bar > slash) ? rest.left(slash) : rest;
    if (entry.destination.isEmpty())
        return std::nullopt;
    return entry;
}

QString CopyEntry::sourceFolder() const
{
    // Without a backslash the index is -1, so the folder is empty and namePattern returns the
    // whole mask.
    return sourceMask.left(sourceMask.lastIndexOf(kBackslash) + 1);
}

QString CopyEntry::namePattern() const
{
    return sourceMask.mid(sourceMask.lastIndexOf(kBackslash) + 1);
}

QString CopyEntry::targetFor(const QString& installFolder, const QString& fileName) const
{
    // Joined without a separator, so one must come from the folder or the destination; backslashes
    // are left as they are.
    QString target = installFolder + destination;
    if (destination.endsWith(kBackslash))
        target += fileName;
    return target;
}

std::optional<RegistryLine> RegistryLine::parse(const QString& line)
{
    const qsizetype equals = line.indexOf(u'=');
    if (equals < 0)
        return std::nullopt;
    // The first "|" after the "=" ends the data, so data may hold further "=" but no "|".
    const qsizetype bar = line.indexOf(u'|', equals + 1);
    if (bar < 0 || line.size() - bar - 1 < 3)
        return std::nullopt;

    RegistryLine result;
    const QString keyAndName = line.left(equals);
    result.data = line.mid(equals + 1, bar - equals - 1);
    const QChar type = line.at(bar + 1);
    // "Software\App\Path=\bin|SR1" is a String that keeps an existing value and logs its key. A
    // type letter other than S, B or W gives None, which still names a key but writes no value.
    result.kind = type == u'S' ? ValueKind::String : (type == u'B' || type == u'W') ? ValueKind::Integer : ValueKind::None;
    result.keepExisting = line.at(bar + 2) == u'R';
    result.logKey = line.at(bar + 3) == u'1';

    if (result.data.isEmpty()) {
        result.namesValue = false;
        // The separator is added so that both branches leave a key ending in a backslash.
        result.key = keyAndName.endsWith(kBackslash) ? keyAndName : keyAndName + kBackslash;
    } else {
        const qsizetype lastSeparator = keyAndName.lastIndexOf(kBackslash);
        if (lastSeparator < 0)
            return std::nullopt;
        // The name may come out empty, as in "Software\App\=x|S01"; namesValue stays true then.
        result.key = keyAndName.left(lastSeparator + 1);
        result.name = keyAndName.mid(lastSeparator + 1);
    }
    // A key made of separators alone is the root, where no value is written
    // and which no uninstall may remove.
    if (QString(result.key).remove(kBackslash).isEmpty())
        return std::nullopt;

    // Needs namesValue and kind set above. Data of a None line is not checked as a number.
    if (result.writesValue() && result.kind == ValueKind::Integer) {
        const std::optional<std::int32_t> integer = parseDword(result.data);
        if (!integer)
            return std::nullopt;
        result.integer = *integer;
    }
    return result;
}

QString RegistryLine::resolvedData(const QString& installFolder) const
{
    // Empty data already means "key only", so an empty string value needs this mark of its own.
    if (data == QLatin1String(">"))
        return QString();
    // With the install folder "/opt/app/", the data "\bin\x" becomes "/opt/app/bin/x", and a
    // leading quote is kept in front. Every backslash after that point is turned, including any in
    // arguments behind the path.
    const qsizetype quote = data.startsWith(u'"') ? 1 : 0;
    // What follows the install folder is a path in it, given in the
    // script's form; the value is read by programs as a native path.
    if (data.size() > quote && data.at(quote) == kBackslash)
        return data.left(quote) + withoutTrailingSeparator(installFolder) + QString(data.mid(quote)).replace(kBackslash, u'/');
    return data;
}

GroupFolderLine GroupFolderLine::parse(const QString& line)
{
    // The separator is part of the prefix, so a bare "Programs" falls through to the Start menu.
    static const QString programs = QStringLiteral("Programs\\");
    static const QString desktop = QStringLiteral("Desktop\\");
    if (line.startsWith(programs))
        return GroupFolderLine{ShellFolder::Programs, line.mid(programs.size())};
    if (line.startsWith(desktop))
        return GroupFolderLine{ShellFolder::Desktop, line.mid(desktop.size())};
    return GroupFolderLine{ShellFolder::StartMenu, line};
}

std::optional<LinkLine> LinkLine::parse(const QString& line)
{
    constexpr int kFields = 7;
    QStringList fields = line.split(kFieldEnd);
    // Each field is ended by ">", so seven fields leave at least eight parts.
    if (fields.size() < kFields + 1)
        return std::nullopt;
    bool ok = false;
    // Blanks around the icon index are allowed, but the location is passed on untrimmed.
    const int iconIndex = fields.at(4).trimmed().toInt(&ok, 10);
    const std::optional<ShellFolder> location = shellFolderFromName(fields.at(5));
    if (!ok || !location)
        return std::nullopt;
    return LinkLine{fields.at(0), fields.at(1), fields.at(2), fields.at(3), iconIndex, *location, fields.at(6)};
}

} // namespace lumiscroll::installation

/*
 * Builds the text of a desktop entry and writes it through writeFileReplacing. Values pass through
 * escapedValue, and the program also through quotedExecArgument; a field that cannot be
 * represented stops the entry before anything reaches the disk.
 */
#include "installation/setup/core/desktopentry.h"

#include "installation/setup/core/filecopy.h"

namespace lumiscroll::installation {
namespace {

// A line break inside a value would start a new line of the entry, and with it possibly another
// key. Tabs are refused too, as they are in the same category.
bool hasControlCharacter(const QString& text)
{
    for (QChar c : text) {
        if (c.category() == QChar::Other_Control)
            return true;
    }
    return false;
}

// A desktop entry string: "\" as "\\".
QString escapedValue(const QString& text)
{
    return QString(text).replace(u'\\', QLatin1String("\\\\"));
}

} // namespace

// Quoting has to come before escapedValue, because a reader undoes the string escapes first and
// the quoting second. A "$" thus becomes "\$" and then "\\$", and a single backslash ends up as
// four.
QString quotedExecArgument(const QString& argument)
{
    QString quoted;
    for (QChar c : argument) {
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
            quoted += u'\\';
        quoted += c;
    }
    return escapedValue(u'"' + quoted + u'"').replace(u'%', QLatin1String("%%"));
}

std::optional<QByteArray> desktopEntryText(const DesktopEntry& entry)
{
    for (const QString* field : {&entry.name, &entry.comment, &entry.program, &entry.workFolder, &entry.icon}) {
        if (hasControlCharacter(*field))
            return std::nullopt;
    }
    // An empty program gives no entry, whereas an empty comment, working folder or icon merely
    // drops its line.
    if (entry.program.isEmpty())
        return std::nullopt;
    QString text = QStringLiteral("[Desktop Entry]\nType=Application\n");
    text += QStringLiteral("Name=") + escapedValue(entry.name) + u'\n';
    if (!entry.comment.isEmpty())
        text += QStringLiteral("Comment=") + escapedValue(entry.comment) + u'\n';
    text += QStringLiteral("Exec=") + quotedExecArgument(entry.program) + u'\n';
    if (!entry.workFolder.isEmpty())
        text += QStringLiteral("Path=") + escapedValue(entry.workFolder) + u'\n';
    if (!entry.icon.isEmpty())
        text += QStringLiteral("Icon=") + escapedValue(entry.icon) + u'\n';
    text += QStringLiteral("Terminal=false\n");
    return text.toUtf8();
}

bool writeDesktopEntry(const QString& path, const DesktopEntry& entry)
{
    const std::optional<QByteArray> text = desktopEntryText(entry);
    return text && writeFileReplacing(path, *text);
}

// Endings match in any case: "Viewer.LNK" loses its last 4 characters and becomes
// "Viewer.desktop", while "Viewer.DESKTOP" stays as it is.
QString desktopFileName(const QString& linkName)
{
    static const QString desktop = QStringLiteral(".desktop");
    if (linkName.endsWith(desktop, Qt::CaseInsensitive))
        return linkName;
    if (linkName.endsWith(QLatin1String(".lnk"), Qt::CaseInsensitive))
        return linkName.left(linkName.size() - 4) + desktop;
    return linkName + desktop;
}

} // namespace lumiscroll::installation

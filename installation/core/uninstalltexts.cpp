/*
 * Builds the messages as plain strings, with any path, section or reason put in unchanged. The
 * texts keep their "\r" until a caller passes them through shown().
 */
#include "installation/core/uninstalltexts.h"

namespace lumiscroll::installation::texts {

QString shown(QString text)
{
    // The text is a by-value copy, so replacing in place leaves the caller's string alone: "a\rb"
    // becomes "a\nb", while "\r\n" would become two breaks.
    return text.replace(u'\r', u'\n');
}

QString confirmUninstall()
{
    return QStringLiteral("Chcete skutočne odinštalovať aplikáciu\rLumiscroll V3.25 ?");
}

QString noInstallationInformation()
{
    return QStringLiteral("Nenašli sa informácie o inštalovanej aplikácii.\r"
                          "Aplikáciu Lumiscroll V3.25 nie je možné odinštalovať.");
}

QString logNotFound(const QString& logPath)
{
    return QStringLiteral("Súbor: ") + logPath + QStringLiteral("\rsa nenašiel. Aplikácia Lumiscroll V3.25 ")
        + QStringLiteral("nebude odinštalovaná!");
}

QString logDamaged(const QString& logPath)
{
    return QStringLiteral("Nekorektny súbor:\r") + logPath;
}

QString sectionNotFound(const QString& section)
{
    return QStringLiteral("Klúč ") + section + QStringLiteral(" sa nenašiel!");
}

QString windowNotFindable(const QString& reason)
{
    return QStringLiteral("Setup a Eraser nenájdu okno UnInstall:\r") + reason;
}

} // namespace lumiscroll::installation::texts

/*
 * Builds the wording of Setup's message boxes, buttons and status lines. Many functions return a
 * fixed text; the others join a path, device, disk number or count to sentence fragments, so the
 * spaces at the fragments' edges are part of the wording. Nothing is checked or shortened here: an
 * argument appears just as the caller passes it.
 */
#include "installation/setup/core/setuptexts.h"

namespace lumiscroll::installation::setuptexts {
namespace {

// Puts plain double quotes around a path or name; quotes already inside the text are not escaped.
QString quoted(const QString& text)
{
    return u'"' + text + u'"';
}

} // namespace

QString secondInstance()
{
    return QStringLiteral("Nie je možné spustit druhú kópiu už bežiaceho programu!\rBudete prepnutý do bežiacej kópie.");
}

QString scriptMissing()
{
    return QStringLiteral("Can`t find file \"Standart.dat\"\rSetup will closed.");
}

QString administratorOnly()
{
    return QStringLiteral("Program moze instalovat len uzivatel s pravami administratora.");
}

QString removeInstalledVersion(const QString& age)
{
    // age opens the sentence, so it needs its capital letter: "Táto" gives "Táto verzia Lumiscroll
    // Software je už", then the question on the second line.
    return age + QStringLiteral(" verzia Lumiscroll Software je už ") + u'\r' + QStringLiteral("nainštalovaná. Odinštalovat ju?");
}

QString noUninstallInformation()
{
    return QStringLiteral("Nemôžem nájst UnInstall informácie.\rInštalovat novú verziu?");
}

QString lowDiskSpace(const QString& device)
{
    return QStringLiteral("Málo miesta na disku ") + device + QStringLiteral(". ");
}

QString chooseComponent()
{
    return QStringLiteral("Vyberte nejakú cast software na inštalovanie.");
}

QString folderHasInvalidCharacters(const QString& path)
{
    return QStringLiteral("Adresár ") + quoted(path) + QStringLiteral(" obsahuje neprípustné znaky.");
}

QString folderExists(const QString& path)
{
    // Ends in a question, as folderMissing() does, so the box showing it needs a way to decline.
    return QStringLiteral("Adresár ") + quoted(path) + QStringLiteral(" už existuje. ") + QStringLiteral("Inštalovat do neho?");
}

QString folderMissing(const QString& path)
{
    return QStringLiteral("Adresár ") + quoted(path) + QStringLiteral(" neexistuje. ") + QStringLiteral("Vytvorit ho?");
}

QString folderNotCreated(const QString& path)
{
    return QStringLiteral("Chyba pri vytváraní adresára") + quoted(path) + u'.';
}

QString folderOfAnotherUser(const QString& path)
{
    // Says that an installation for all users cannot go into a folder that belongs to another
    // user.
    return QStringLiteral("Adresár ") + quoted(path) + QStringLiteral(" patrí inému používateľovi.\r")
        + QStringLiteral("Inštalácia pre všetkých používateľov doň nie je možná.");
}

QString badFolderOrDevice()
{
    return QStringLiteral("Nekorektne zadaný adresár alebo chýbajúca špecifikácia zariadenia.");
}

QString badDevice()
{
    return QStringLiteral("Nekorektná špecifikácia zariadenia.");
}

QString deviceNotSupported(const QString& device)
{
    return QStringLiteral("Zariadenie ") + quoted(device) + QStringLiteral(" nie je podporované") + u'.';
}

QString deviceMissing(const QString& device)
{
    return QStringLiteral("Zariadenie ") + quoted(device) + QStringLiteral(" neexistuje ") + QStringLiteral("alebo je nepristupné.");
}

QString nextButton()
{
    // In a Qt button "&" makes the next letter the Alt shortcut. The four button texts use N, I, B
    // and E, so they do not clash when shown together; keep them distinct when changing a text.
    return QStringLiteral("&Next >");
}

QString installButton()
{
    return QStringLiteral("&Install");
}

QString backButton()
{
    return QStringLiteral("< &Back");
}

QString exitSetupButton()
{
    return QStringLiteral("&ExitSetup");
}

QString confirmQuit()
{
    return QStringLiteral("Skutocne chcete ukoncit inštaláciu?");
}

QString insertDisk(const QString& media, int disk)
{
    // The number follows "Disk" without a space, so disk 2 is asked for as "Disk2", in line with
    // the "Disk2.id" file that the copy worker's test puts on the media.
    return QStringLiteral("Vložte do mechaniky ") + media + u'\r' + QStringLiteral("disketu s oznacením ")
        + QStringLiteral("Disk") + QString::number(disk) + u'.';
}

QString installSucceeded()
{
    return QStringLiteral("Inštalácia prebehla úspešne.");
}

// Gives the full number of failures but lists only the first ten, so that a run with many failures
// still fits in a message box.
QString installIncomplete(const QStringList& failedTargets)
{
    constexpr qsizetype kListed = 10;
    // Counts the whole list, not just the targets shown: 12 failures give "12", ten paths and a
    // closing "…" line.
    QString text = QStringLiteral("Inštalácia skončila, ale ") + QString::number(failedTargets.size())
        + QStringLiteral(" súborov sa nepodarilo nainštalovať:");
    // mid() returns what there is when the list is shorter than kListed, so no size check is
    // needed.
    for (const QString& target : failedTargets.mid(0, kListed))
        text += u'\r' + target;
    // Exactly ten failures are all listed, hence no "…" line for them.
    if (failedTargets.size() > kListed)
        text += QStringLiteral("\r…");
    return text;
}

QString logNotWritten(const QString& logPath)
{
    return QStringLiteral("Súbor ") + quoted(logPath) + QStringLiteral(" sa nedá zapísať.\r")
        + QStringLiteral("Inštalácia bola zastavená.");
}

QString badRegistryLine()
{
    return QStringLiteral("Nekorektny RegistryKey String!!!!");
}

QString badLinkLine()
{
    return QStringLiteral("Nekorektny ShellLinks String!!!!");
}

QString groupSectionMissing(const QString& section)
{
    // section is the section name looked for, put between quotes that are part of the literals.
    return QStringLiteral("Retazec \"") + section + QStringLiteral("\" sa nenasiel!!!!");
}

namespace status {

QString installProgress()
{
    return QStringLiteral("Install Progress");
}

QString computeSize()
{
    return QStringLiteral("Compute size ...");
}

QString endOfComputeSize()
{
    return QStringLiteral("End of compute size ...");
}

QString createDirectories()
{
    // CopyWorkerTest expects this exact text as the first status of a run.
    return QStringLiteral("Create directories ...");
}

QString createDirectory(const QString& shortenedPath)
{
    return QStringLiteral("Create directory: ") + shortenedPath;
}

QString endOfCreatingDirectories()
{
    return QStringLiteral("End of creating directory.");
}

QString copyFiles()
{
    return QStringLiteral("Copy files ...");
}

QString copy(const QString& shortenedTarget)
{
    // CopyWorkerTest looks for "Copy " followed by the target's full path, so the space belongs to
    // the text.
    return QStringLiteral("Copy ") + shortenedTarget;
}

QString endOfCopyingFiles()
{
    // CopyWorkerTest compares the last status of a run with this text letter for letter; change
    // both together.
    return QStringLiteral("End of copyring files.");
}

QString createGroup()
{
    return QStringLiteral("Create group ...");
}

QString endOfCreateGroup()
{
    return QStringLiteral("End of create group.");
}

QString percentComplete(int percent)
{
    // The number is not limited here; the caller keeps it between 0 and 100. CopyWorkerTest
    // matches "100% Complete" to recognise a full bar.
    return QString::number(percent) + QStringLiteral("% Complete");
}

} // namespace status

} // namespace lumiscroll::installation::setuptexts

/*
 * Stands in for the operator and for started programs, and builds and reads back the folders that
 * the tests work on. The prompt and the runner write down each call before they give the prepared
 * result, so a test sets the answers first and reads the records afterwards. Prompt messages share
 * one list in which a prefix tells their kind, and the readers filter by that prefix and cut it
 * off. The media builder puts a body after the head lines, so the script and the files written
 * beside it have to agree.
 */
#include "installation/setup/core/tests/setuptestsupport.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace lumiscroll::installation::test {

void RecordingPrompt::information(const QString& text)
{
    shown.append(QStringLiteral("information: ") + text);
}

void RecordingPrompt::warning(const QString& text)
{
    shown.append(QStringLiteral("warning: ") + text);
}

bool RecordingPrompt::confirmOkCancel(const QString& text)
{
    return answer(QStringLiteral("ok-cancel: "), text);
}

bool RecordingPrompt::confirmYesNo(const QString& text)
{
    return answer(QStringLiteral("yes-no: "), text);
}

// The order matters to hooks: the question is already in shown when onQuestion runs, and the
// answer is taken only afterwards, so a hook can still change answers for the question at hand.
// With no answers left the reply is yes.
bool RecordingPrompt::answer(const QString& kind, const QString& text)
{
    shown.append(kind + text);
    if (onQuestion)
        onQuestion(text);
    return answers.isEmpty() ? true : answers.takeFirst();
}

QStringList RecordingPrompt::warnings() const
{
    QStringList texts;
    for (const QString& line : shown) {
        // 9 is the length of "warning: ", so both must change together.
        if (line.startsWith(QLatin1String("warning: ")))
            texts.append(line.mid(9));
    }
    return texts;
}

QStringList RecordingPrompt::questions() const
{
    QStringList texts;
    for (const QString& line : shown) {
        // The two prefixes differ in length, so the text is cut after the first space: in "yes-no:
        // Go on?" that is at index 7, which leaves "Go on?". A kind must therefore not contain a
        // space of its own.
        if (line.startsWith(QLatin1String("yes-no: ")) || line.startsWith(QLatin1String("ok-cancel: ")))
            texts.append(line.mid(line.indexOf(u' ') + 1));
    }
    return texts;
}

// The start is recorded and onRun is called even when starts is false, so a test can also see a
// start that failed.
bool RecordingRunner::runAndWait(const ProgramStart& start)
{
    waitedFor.append(start);
    if (onRun)
        onRun(start);
    return starts;
}

bool RecordingRunner::startDetached(const ProgramStart& start)
{
    detached.append(start);
    if (onRun)
        onRun(start);
    return starts;
}

// A key line is followed by its values, and longer lists close with an "<End_" line. In the masks
// digit k stands for component k: "110010" picks Editors, Bitmaps and Simulator. A row such as
// "110010 3000>2,92 kB" gives a mask, its bytes and the text to show. Tests rely on these figures,
// so change both together.
QStringList setupHeadLines(int diskCount)
{
    return {
        "<SoftwareName<", "Lumiscroll",
        "<Disks_Parameters<", QString::number(diskCount), QStringLiteral("<Disk%1<").arg(diskCount),
        "<FileSizeDivider<", "1",
        "<Introduction<", QStringLiteral("Vitajte v inštalácii."),
        "<Directory_Caption<", QStringLiteral("Adresár:"),
        "<Ini_InstallDirectory<", "~/.local/opt/lumiscroll",
        "<Lang_Comment<", "Jazyk", "<Lang_Caption<", "Jazyk menu",
        "<Ini_Language<", "Slovak-Slovak", "English-Slovak", "English-English", "<End_Ini_Language<",
        "<Lang_DefaultIndex<", "0",
        "<DiskSpace_Caption<", QStringLiteral("Voľné miesto:"),
        "<InstallType_Caption<", "Typ",
        "<Ini_InstallType<", QStringLiteral("Typická inštalácia"), QStringLiteral("Kompaktná inštalácia"),
        QStringLiteral("Voliteľná inštalácia"), "<End_Ini_InstallType<",
        "<InstallType_DefaultIndex<", "0",
        "<Contents_InstallType<", "111111", "110010", "111111", "<End_Contents_InstallType<",
        "<UserInstall_Index<", "2",
        "<OKInstallType_List<", "Editors", "Bitmaps", "Scheduling", "Direct", "Simulator", "Samples",
        "<DiskSpaceRequire_Tab<", "111111 6000>5,85 kB", "110010 3000>2,92 kB", "100000 1000>1000 Bytes",
        "<End_DiskSpaceRequire_Tab<",
        "<DiskSpaceRequirest<", QStringLiteral("Potrebné:"),
        "<Component_Caption<", "Vyberte",
        "<Ini_Component<", "Editors>E", "Bitmaps>E", "Scheduling>E", "Direct>E", "Simulator>E", "Samples>E",
        "<End_Ini_Component<",
        "<ShortCut_Comment<", QStringLiteral("Zástupcovia"),
        "<Ini_ShortCut<", "Group>E", "Editors>E", "Bitmaps>E", "Scheduling>E", "Direct>E", "Simulator>E", "Samples>",
        "<End_Ini_ShortCut<",
        "<OKInstallDirectory_Caption<", QStringLiteral("Adresár"), "<OKLang_Caption<", "Jazyk",
        "<OKInstallType_Caption<", "Typ", "<OKShortCut_Caption<", QStringLiteral("Zástupcovia"),
        "<OKLang_List<", "SK-SK", "EN-SK", "EN-EN",
        "<OKShortCut_Group<", "Skupina",
        "<OKShortCut_List<", "E", "B", "S", "D", "M", "X",
    };
}

void writeMedia(const QString& folder, int diskCount, const QStringList& extraCopies)
{
    const QString media = folder.endsWith(u'/') ? folder : folder + u'/';
    writeFile(media + QStringLiteral("Disk1.id"));
    writeFile(media + QStringLiteral("bin/glyphor"), "glyphor");
    writeFile(media + QStringLiteral("bin/mirage"), "mirage");
    writeFile(media + QStringLiteral("Eraser"), "eraser");
    // The permissions are set outright, so the three files are executable for their owner whatever
    // the umask is.
    for (const char* file : {"bin/glyphor", "bin/mirage", "Eraser"})
        QFile::setPermissions(media + QString::fromUtf8(file), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QStringList lines = setupHeadLines(diskCount);
    // The numbers after the slash match the data written above: "glyphor" and "mirage" make 7 + 6
    // = 13 bytes for bin, and "eraser" makes 6. extraCopies come last so that they still fall
    // within disk 1's block.
    lines << "<CreateDirectory<" << "bin" << "share" << ""
          << "<CopyFiles<" << "<Disk1<" << "bin\\*>bin\\/13|x" << "Eraser>Eraser/6|x" << extraCopies;
    // This block has to come before the line that ends the copy list. It only names "disk2.txt";
    // the file itself is not written here.
    if (diskCount == 2)
        lines << "<Disk2<" << "disk2.txt>share\\disk2.txt/5|x";
    lines << "<End_CopyFiles<"
          << "<Registry_HKEY_CURRENT_USER_Key_Create<" << "SOFTWARE\\Blenstad\\Lumiscroll\\3.25\\GlyphorLink=\\bin\\glyphor|S01"
          << "<GroupName<" << "Programs\\Lumiscroll"
          << "<ShellLinks_Component2<" << "Fonts>bin\\glyphor>bin>>0>Programs>Lumiscroll\\Glyphor.desktop>";
    writeLines(media + QStringLiteral("Install/standart.dat"), lines);
}

// The map is sorted by path, so two trees can be compared directly, whatever order the file system
// lists them in.
QMap<QString, QByteArray> treeOf(const QString& folder)
{
    QMap<QString, QByteArray> tree;
    const QDir base(folder);
    // Hidden brings in names such as ".local", and System brings in links whose target is gone.
    // Links to folders are not followed, so a link that points back up cannot cause an endless
    // walk.
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info(path);
        const QString relative = base.relativeFilePath(path);
        // isDir() follows links, so without the second test a link to a folder would be recorded
        // as a folder.
        if (info.isDir() && !info.isSymLink()) {
            tree.insert(relative + u'/', QByteArray());
        } else if (info.isSymLink()) {
            tree.insert(relative, "-> " + info.symLinkTarget().toUtf8());
        } else {
            QFile file(path);
            // The marker keeps a file that cannot be opened apart from an empty one.
            tree.insert(relative, file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)"));
        }
    }
    return tree;
}

} // namespace lumiscroll::installation::test

#pragma once
// What Setup's tests share: a prompt that records every message and answers
// from a script, filesystems of a chosen size, rights of a chosen user, a
// process runner that records what it would start, and install media built
// in a fresh folder.

#include "installation/core/tests/installtestsupport.h"
#include "installation/setup/core/installdrive.h"
#include "installation/setup/core/installfolder.h"
#include "installation/setup/core/processrunner.h"
#include "installation/setup/core/setupprompt.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>
#include <ostream>

// Texts in failure messages as text.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace lumiscroll::installation::test {

class RecordingPrompt final : public SetupPrompt {
public:
    void information(const QString& text) override;
    void warning(const QString& text) override;
    bool confirmOkCancel(const QString& text) override;
    bool confirmYesNo(const QString& text) override;

    // Every message in order, each as its kind and text ("warning: …").
    QStringList shown;
    // Answers to the questions in order; once used up, answer yes.
    QList<bool> answers;
    // Called with every question before it is answered.
    std::function<void(const QString&)> onQuestion;

    QStringList warnings() const;
    QStringList questions() const;

private:
    bool answer(const QString& kind, const QString& text);
};

// Every folder lies on one filesystem of the given size and mount point.
class FixedVolumes final : public VolumeProbe {
public:
    explicit FixedVolumes(qint64 free = qint64(5) << 30, QString mount = QStringLiteral("/home"))
        : freeBytes(free), mountPoint(std::move(mount))
    {
    }
    std::optional<VolumeInfo> volumeOf(const QString&) const override
    {
        return VolumeInfo{mountPoint, freeBytes, supported};
    }
    qint64 freeBytes;
    QString mountPoint;
    bool supported = true;
};

// A user of the given id; folders are writable unless listed, and owned by
// the given owners (else by the user).
class ChosenRights final : public FolderRights {
public:
    explicit ChosenRights(unsigned user = 1000) : uid(user) { }
    unsigned effectiveUid() const override { return uid; }
    bool mayCreateIn(const QString& folder) const override { return !readOnly.contains(folder); }
    std::optional<unsigned> ownerOf(const QString& path) const override { return owners.value(path, uid); }

    unsigned uid;
    QStringList readOnly;
    QMap<QString, unsigned> owners;
};

class RecordingRunner final : public ProcessRunner {
public:
    bool runAndWait(const ProgramStart& start) override;
    bool startDetached(const ProgramStart& start) override;

    QList<ProgramStart> waitedFor;
    QList<ProgramStart> detached;
    bool starts = true;
    std::function<void(const ProgramStart&)> onRun;
};

// A head as the release's "standart.dat" holds it: one disk, components
// 1 to 6 ("Editors" … "Samples"), the default install type typical.
QStringList setupHeadLines(int diskCount = 1);

// Install media in folder: "Disk1.id", "bin/glyphor", "bin/mirage" and
// "Eraser", and "Install/standart.dat" with the head and a body that makes
// bin/ and share/, copies the files (disk 2's block copies "disk2.txt"),
// writes `GlyphorLink`, and has the program group and a shortcut of
// component 2. extraCopies go into disk 1's block.
void writeMedia(const QString& folder, int diskCount = 1, const QStringList& extraCopies = {});

// The folder's files and folders, each as its path below the folder ("a/",
// "a/b"), with the data of each file.
QMap<QString, QByteArray> treeOf(const QString& folder);

} // namespace lumiscroll::installation::test

/*
 * Names, writes, reads and deletes the scratch files of the message editors. nextTempFileCounter()
 * takes a number from the registry, withCounter() puts it into a file name, and the path functions
 * place that name in the suite folder. copyDataPart() carries a document's lines from its data
 * mark onward into the working file, and readWorkingDataFile() accepts that file back only if the
 * mark is still its first line. Both kinds of file are written through writeSendCopy(), so they
 * share one encoding and line ending.
 */
#include "message_editing/core/workingfiles.h"

#include "common/cp1250.h"
#include "common/scratchfile.h"
#include "common/suitefolder.h"
#include "common/textfile.h"
#include "panel_link/documents/brickpath.h"
#include "panel_link/documents/heads.h"

#include <QFile>
#include <QFileInfo>

namespace messageediting {
namespace {

const QString kTempFileCounterValue = QStringLiteral("TempFileCounter");
constexpr std::int32_t kLastCounter = 255;

void removeIfExists(const QString& path)
{
    // exists() follows a symbolic link and is false when its target is gone, so the link itself is
    // tested as well; remove() then deletes the link, not the file it points to.
    const QFileInfo info(path);
    if (info.exists() || info.isSymLink())
        QFile::remove(path);
}

} // namespace

QString editorProgramName(EditorProgram program)
{
    switch (program) {
    case EditorProgram::Tickerpad: return QStringLiteral("Tickerpad");
    case EditorProgram::Folionaut: return QStringLiteral("Folionaut");
    case EditorProgram::Schedra: return QStringLiteral("Schedra");
    }
    return {};
}

bool hasWorkingFiles(EditorProgram program)
{
    return program != EditorProgram::Schedra;
}

QString withCounter(const QString& name, std::int32_t counter)
{
    QString result = name;
    // In "TickerpadSend.tmp", 17 characters long, the counter goes in at 13, before the dot. A
    // name shorter than four characters gets it in front instead of at a negative position.
    result.insert(std::max<qsizetype>(0, name.size() - 4), QString::number(counter));
    return result;
}

QString workingDataFileName(EditorProgram program, std::int32_t counter)
{
    return withCounter(editorProgramName(program) + QStringLiteral(".tmp"), counter);
}

QString sendCopyFileName(EditorProgram program, std::int32_t counter)
{
    return withCounter(editorProgramName(program) + QStringLiteral("Send.tmp"), counter);
}

QString workingDataFilePath(EditorProgram program, std::int32_t counter)
{
    return lumiscroll::suiteFile(workingDataFileName(program, counter));
}

QString sendCopyFilePath(EditorProgram program, std::int32_t counter)
{
    return lumiscroll::suiteFile(sendCopyFileName(program, counter));
}

QStringList closingScratchFiles(EditorProgram program, std::int32_t counter)
{
    if (program == EditorProgram::Schedra) {
        QStringList paths{workingDataFilePath(program, counter)};
        for (const char* name : {"Pl_Shot.tmp", "Pl_Picture.tmp", "Pl_UFont.tmp"})
            paths.append(lumiscroll::suiteFile(withCounter(QString::fromLatin1(name), counter)));
        return paths;
    }
    QStringList paths{workingDataFilePath(program, counter), sendCopyFilePath(program, counter)};
    // The names built without withCounter() are the same on every run, while the Folionaut branch
    // yields Row1FolionautSend17.tmp to Row8FolionautSend17.tmp for counter 17.
    if (program == EditorProgram::Tickerpad) {
        // The two brick names are built but never written; they are removed
        // all the same, for files an older run may have left.
        for (const QString& name : {withCounter(QStringLiteral("Tk_Picture.tmp"), counter),
                                    withCounter(QStringLiteral("Tk_UFont.tmp"), counter),
                                    QStringLiteral("TxtFiles/Simul~.txt"), QStringLiteral("TxtFiles/Simul.txt"),
                                    QStringLiteral("Shots/Simul.sht"), QStringLiteral("Cycle.tmp"),
                                    QStringLiteral("Play.tmp")})
            paths.append(lumiscroll::suiteFile(name));
    } else {
        // The row files a page send leaves beside the send copy.
        for (int row = 1; row <= 8; ++row)
            paths.append(lumiscroll::suiteFile(QStringLiteral("Row%1").arg(row) + sendCopyFileName(program, counter)));
    }
    return paths;
}

void removeClosingScratchFiles(EditorProgram program, std::int32_t counter)
{
    for (const QString& path : closingScratchFiles(program, counter))
        removeIfExists(path);
}

std::int32_t followingCounter(std::optional<std::int32_t> stored)
{
    // A stored 41 gives 42 and 254 gives 255; a stored 255, a negative number or no value at all
    // starts again from 0 and gives 1. The result therefore stays within 1 to 255.
    const std::int32_t start = stored && *stored >= 0 && *stored < kLastCounter ? *stored : 0;
    return start + 1;
}

std::int32_t nextTempFileCounter(const lumiscroll::registry::Key& settingsParent, const QString& settingsKeyPath)
{
    std::optional<std::int32_t> stored;
    // Reading does not ask for the key to be created, so without a key the value stays empty and
    // the counter becomes 1.
    if (const auto key = settingsParent.openSubkey(settingsKeyPath))
        stored = key->readInt32(kTempFileCounterValue);
    const std::int32_t counter = followingCounter(stored);
    if (const auto key = settingsParent.openSubkey(settingsKeyPath, lumiscroll::registry::OpenMode::Create))
        (void)key->writeInt32(kTempFileCounterValue, counter);
    return counter;
}

QStringList newDataPart(EditorProgram program)
{
    QStringList lines{wirelink::documents::kDataArrayMark};
    if (program == EditorProgram::Folionaut)
        lines.append(QStringLiteral("[Page]"));
    return lines;
}

bool writeWorkingDataFile(const QString& path, const QStringList& lines)
{
    return writeSendCopy(path, lines);
}

std::optional<QStringList> readWorkingDataFile(const QString& path)
{
    lumiscroll::TextReadResult read = lumiscroll::readTextLines(path);
    // The emptiness test has to come before first(), which needs at least one line.
    if (!read.ok() || read.lines.isEmpty() || read.lines.first() != wirelink::documents::kDataArrayMark)
        return std::nullopt;
    return read.lines;
}

std::int32_t copyDataPart(EditorProgram program, const QString& documentPath, const QString& workingPath)
{
    const QString& mark = wirelink::documents::kDataArrayMark;
    const bool tickerpad = program == EditorProgram::Tickerpad;
    // The working file holds the mark alone whatever becomes of the document.
    if (!writeWorkingDataFile(workingPath, {mark}))
        return tickerpad ? kShotFileNotFound : kPageFileNotFound;
    const lumiscroll::TextReadResult read = lumiscroll::readTextLines(wirelink::documents::nativePath(documentPath));
    if (!read.ok())
        return tickerpad ? kShotFileNotFound : kPageFileNotFound;
    const qsizetype at = read.lines.indexOf(mark);
    if (at < 0)
        return tickerpad ? kShotStartIdNotFound : kPageStartIdNotFound;
    QStringList part = read.lines.mid(at);
    // A document ending at its mark leaves the mark and one empty line.
    if (part.size() == 1)
        part.append(QString());
    // This replaces the mark-only file from above; a failed write is reported with the same code
    // as a missing document.
    if (!writeWorkingDataFile(workingPath, part))
        return tickerpad ? kShotFileNotFound : kPageFileNotFound;
    return 0;
}

bool writeSendCopy(const QString& path, const QStringList& lines)
{
    return lumiscroll::writeScratchFile(path, lumiscroll::encodeCp1250(lumiscroll::joinLinesCrLf(lines)));
}

} // namespace messageediting

/*
 * Finds the executables in a folder that depend directly on a Qt widgets library, by running
 * readelf on each candidate and matching its text against one pattern.
 */
#include "tools/measure/windowprograms.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

namespace measure {

bool linksWidgets(const QByteArray& readelfDynamic)
{
    // The NEEDED tag is part of the pattern, so a library whose own SONAME is libQt6Widgets does
    // not match.
    static const QRegularExpression needed(QStringLiteral(R"(\(NEEDED\)\s+Shared library: \[libQt\d+Widgets\.so)"));
    return needed.match(QString::fromLatin1(readelfDynamic)).hasMatch();
}

QStringList windowPrograms(const QString& binFolder, const QStringList& skip)
{
    QStringList programs;
    const QFileInfoList files = QDir(binFolder).entryInfoList(QDir::Files | QDir::Executable, QDir::Name);
    for (const QFileInfo& file : files) {
        const QString name = file.fileName();
        if (skip.contains(name) || name.endsWith(QStringLiteral("_tests")) || name.endsWith(QStringLiteral("_bench")))
            continue;
        QProcess readelf;
        readelf.start(QStringLiteral("readelf"), {QStringLiteral("--dynamic"), QStringLiteral("--wide"), file.filePath()});
        if (!readelf.waitForFinished(10000))
            return {};
        // A readelf run that fails leaves out just this file, while one that cannot start or
        // overruns ten seconds empties the whole result.
        if (readelf.exitStatus() == QProcess::NormalExit && readelf.exitCode() == 0
            && linksWidgets(readelf.readAllStandardOutput()))
            programs << name;
    }
    return programs;
}

} // namespace measure

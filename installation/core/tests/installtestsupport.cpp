/*
 * Builds the files, folders and registry stores that the installation tests work on. writeLines()
 * uses the suite's text writer, while writeFile() stores bytes unchanged for tests that need exact
 * line ends. A failed assertion here is recorded but leaves only the helper, so the calling test
 * runs on.
 */
#include "installation/core/tests/installtestsupport.h"

#include "common/textfile.h"
#include "common/testsupport/tempsuitehome.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace lumiscroll::installation::test {

void writeLines(const QString& path, const QStringList& lines)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    ASSERT_TRUE(writeTextLines(path, lines)) << path.toStdString();
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
}

QByteArray readBytes(const QString& path)
{
    QFile file(path);
    // An unreadable file looks like an empty one; exists() tells them apart.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

bool exists(const QString& path)
{
    const QFileInfo info(path);
    // QFileInfo::exists() follows links, so a dangling one needs the second check.
    return info.exists() || info.isSymLink();
}

void makeFolder(const QString& path)
{
    ASSERT_TRUE(QDir().mkpath(path)) << path.toStdString();
}

QString freshFolder()
{
    // Unqualified, this call would find itself and never end.
    return lumiscroll::test::freshFolder();
}

std::unique_ptr<registry::Store> freshStore()
{
    return std::make_unique<registry::Store>(freshFolder() + QStringLiteral("/registry"));
}

} // namespace lumiscroll::installation::test

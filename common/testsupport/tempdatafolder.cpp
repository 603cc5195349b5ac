/*
 * Points the data folder variable at a fresh folder below the temporary suite home, which must be
 * installed first, and puts the old value back on destruction.
 */
#include "common/testsupport/tempdatafolder.h"

#include "common/testsupport/tempsuitehome.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace lumiscroll::test {

namespace {
constexpr const char* kVariable = "LUMISCROLL_DATA_DIR";
}

TempDataFolder::TempDataFolder()
    : m_path(freshFolder()), m_saved(qgetenv(kVariable)), m_wasSet(qEnvironmentVariableIsSet(kVariable))
{
    qputenv(kVariable, QFile::encodeName(m_path));
}

TempDataFolder::~TempDataFolder()
{
    // An unset variable and an empty one both read as empty, so the flag decides between restoring
    // and unsetting.
    if (m_wasSet)
        qputenv(kVariable, m_saved);
    else
        qunsetenv(kVariable);
}

QString TempDataFolder::addFile(const QString& relativePath, const QByteArray& content)
{
    const QString path = m_path + QLatin1Char('/') + relativePath;
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(content);
    return path;
}

} // namespace lumiscroll::test

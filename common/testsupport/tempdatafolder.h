#pragma once
// An install data folder of the test's own: LUMISCROLL_DATA_DIR points at a
// fresh empty folder while the object lives, and at what it was before
// afterwards. Files are added below it as a test needs them.

#include <QByteArray>
#include <QString>

namespace lumiscroll::test {

class TempDataFolder {
public:
    TempDataFolder();
    ~TempDataFolder();
    TempDataFolder(const TempDataFolder&) = delete;
    TempDataFolder& operator=(const TempDataFolder&) = delete;

    const QString& path() const { return m_path; }
    // Writes relativePath (folders created as needed); returns its full path.
    QString addFile(const QString& relativePath, const QByteArray& content = {});

private:
    QString m_path;
    QByteArray m_saved;
    bool m_wasSet = false;
};

} // namespace lumiscroll::test

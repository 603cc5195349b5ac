#pragma once
// A private home for one measured program: its suite folder, settings,
// temporary and runtime folders all live in one temporary folder, so a
// measurement never touches the user's files nor meets another program's
// single-instance socket.

#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>

namespace measure {

class IsolatedHome {
public:
    IsolatedHome();
    bool isValid() const { return m_folder.isValid(); }
    QString path() const { return m_folder.path(); }
    // The caller's environment with every per-user folder moved inside.
    QProcessEnvironment environment() const;

private:
    QTemporaryDir m_folder;
};

} // namespace measure

#pragma once
// What the installation tests share: files written as Setup's media and
// logs are (Windows-1250, CR LF), folder trees in a fresh temporary folder,
// and a registry store of their own.

#include "platform/registry/registry.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>

namespace lumiscroll::installation::test {

// Writes lines with CR LF in Windows-1250, creating the folders on the way.
void writeLines(const QString& path, const QStringList& lines);
// Writes a small file, creating the folders on the way.
void writeFile(const QString& path, const QByteArray& bytes = "data");
QByteArray readBytes(const QString& path);
bool exists(const QString& path); // also a dangling symbolic link
void makeFolder(const QString& path);

// A fresh folder below the test process's temporary home.
QString freshFolder();

// A registry store on a fresh folder, apart from the process-wide one.
std::unique_ptr<registry::Store> freshStore();

} // namespace lumiscroll::installation::test

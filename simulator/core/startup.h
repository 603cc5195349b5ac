#pragma once
// The simulator's command line, the resolution of a document path given in
// the stored backslash forms, and the single-instance hand-over message.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace mirage {

inline const QString kMainFormClass = QStringLiteral("TMainForm");
inline const QString kMainFormTitle = QStringLiteral("Simulator ver. 3.10");
inline const QString kApplicationTitle = QStringLiteral("Lx Simulator");

struct ZoomOption {
    int zoom = 2;
    bool zoomOutEnabled = true; // "Z-"
    bool zoomInEnabled = true;  // "Z+"
};

// The second argument: exactly "/z:" or "/Z:" and one digit 1-9.
ZoomOption parseZoomOption(const QString& argument);

struct CommandLine {
    QString document; // empty without a first argument
    ZoomOption zoom;
};
// arguments without the program itself
CommandLine parseCommandLine(const QStringList& arguments);

// "\\x" takes the program folder's root, "\x" the program folder; anything
// else stays as it is. Backslashes become slashes for the file system.
QString resolveDocumentPath(const QString& path, const QString& programFolder);

// The longest document path a hand-over carries (the buffer of 1025
// characters with its terminating zero).
inline constexpr int kMaxHandOverCharacters = 1024;

QByteArray encodeHandOver(const QString& document);
// The path of a hand-over message; nothing for a message without text.
std::optional<QString> parseHandOver(const QByteArray& message);

} // namespace mirage

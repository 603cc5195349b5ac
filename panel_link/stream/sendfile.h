#pragma once
// "SendFile.sen", the scratch file of the check pass: the body bytes of the
// checked shot followed by one 0xEE, with no frame head. It lives in the
// user's suite folder and is created with mode 0600, never through a
// symbolic link.

#include <QByteArray>
#include <QString>

namespace wirelink {

inline constexpr const char* kSendFileName = "SendFile.sen";          // the message editors, the tools
inline constexpr const char* kFontSendFileName = "FSendFile.sen";     // Glyphor
inline constexpr const char* kPictureSendFileName = "PSendFile.sen";  // Pixelsmith

// The path of one of those names in the user's suite folder.
QString suiteSendFilePath(const char* name = kSendFileName);

enum class SendFileCheck { Shot, TimePlan, Picture, Font };

// What a check does with the send file when it starts: shot and time plan
// checks always re-create it empty; picture and font checks only with
// WriteSendFile, and they write nothing into it. True when nothing was to be
// done or it was done.
bool startSendFile(SendFileCheck check, const QString& sendFileName, bool writeSendFile);

// The end of a shot check, successful or not: with WriteSendFile the bytes
// compiled (up to a failure) and one 0xEE are appended.
bool finishShotSendFile(const QString& sendFileName, bool writeSendFile, const QByteArray& body);

} // namespace wirelink

#pragma once
// Paths an install script names are relative to a base: the install media
// for what is copied, the install folder for what is made there, a shell
// folder for shortcuts and program groups. The script is data from the
// media, so a path is used only when it stays below its base: one that is
// absolute, names a drive ("C:"), holds a ".." part or a NUL, or reaches
// outside the base through a symbolic link is refused.

#include <QString>

#include <optional>

namespace lumiscroll::installation {

// base + the script path (its "\" separators made native, "." parts and
// doubled separators dropped); the base itself for an empty path. Nothing
// when refused, or when the base does not exist.
std::optional<QString> resolveScriptPath(const QString& base, const QString& scriptPath);

} // namespace lumiscroll::installation

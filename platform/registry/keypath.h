#pragma once
// Key paths of the registry store as text: normalising what callers pass,
// the ancestors a new key needs, and ASCII case-insensitive containment
// (the same matching as the databases' COLLATE NOCASE).

#include <QString>
#include <QStringList>

#include <optional>

namespace lumiscroll::registry::keypath {

inline constexpr QChar kSeparator = u'\\';

// Drops a leading or trailing separator and empty parts; nothing when the
// path holds a NUL character.
std::optional<QString> normalise(const QString& path);

// A normalised path below base; base and relative are both normalised.
QString join(const QString& base, const QString& relative);

// "A\B\C" gives "A", "A\B", "A\B\C"; the root gives nothing.
QStringList selfAndAncestors(const QString& path);

// path equals ancestor or lies below it, matched as COLLATE NOCASE does.
bool isSameOrBelow(const QString& path, const QString& ancestor);

// Every path strictly below a non-empty path p sorts, under COLLATE NOCASE,
// after p + "\" and before p + "]" (']' follows '\' in ASCII, and letter
// folding never produces either), so a subtree is one index range.
QString subtreeLowerBound(const QString& path);
QString subtreeUpperBound(const QString& path);

// Value names may be empty (the key's default value) but hold no NUL.
bool isValidValueName(const QString& name);

} // namespace lumiscroll::registry::keypath

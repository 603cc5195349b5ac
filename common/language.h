#pragma once
// The language index passed to everything that shows or names anything.

#include <QString>

namespace lumiscroll {

enum class Language : int { English = 0, Slovak = 1 };

// Any index other than 1 reads as English.
constexpr Language languageFromIndex(int index)
{
    return index == 1 ? Language::Slovak : Language::English;
}

inline QString pick(Language language, const QString& english, const QString& slovak)
{
    return language == Language::Slovak ? slovak : english;
}

} // namespace lumiscroll

#pragma once
// The texts of Profilist's window in both languages, by the object name of
// the control that shows them. "&" marks the mnemonic letter ("&&" shows
// one "&").

#include "shared_dialogs/core/dialogcaptions.h"

#include <QString>

#include <span>

namespace profilist {

std::span<const sendwise::core::Caption> profilistCaptions();

// The language group and its two items are labelled in the other language.
QString languageGroupTitle(int language);
QString languageItem(int item, int language);

// Shown when Add finds the list full, and when the settings refused a
// change.
QString listFullMessage(int language);
QString notStoredMessage(int language);

} // namespace profilist

#pragma once
// The captions of the communication settings and panel registry windows in
// both languages, by the object name of the control that shows them (the
// window's own name for its title). "&" marks the mnemonic letter.

#include <QString>

#include <span>

namespace sendwise::core {

struct Caption {
    const char16_t* objectName;
    const char16_t* english;
    const char16_t* slovak;

    // Any language index other than 1 reads as English.
    QString text(int language) const;
};

std::span<const Caption> communicateCaptions();
std::span<const Caption> panelRegistryCaptions();

// The caption of objectName in a table; empty when it has none.
QString captionOf(std::span<const Caption> table, const QString& objectName, int language);

// The items of the two radio groups of the communication settings.
QString requestModeItem(int item, int language);
QString timeModeItem(int item, int language);

// The panel registry's address label, which names the group address of a
// multi-row panel.
QString panelAddressLabel(bool multiRow, int language);
// The key of row r (1 to 7) of the row address grid.
QString rowAddressKey(int row, int language);

// The warning when the registry refused to store a setting; detail is the
// store's own account.
QString notSavedMessage(const QString& detail, int language);

// Hints of the panel registry's controls (English only), by object name.
struct Hint {
    const char16_t* objectName;
    const char16_t* text;
};
std::span<const Hint> panelRegistryHints();

} // namespace sendwise::core

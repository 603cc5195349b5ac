#pragma once
// Filling colour combo boxes from the colour model, shared by the export
// and the dialogs.

#include <QString>
#include <QStringList>

#include <cstdint>

class QComboBox;

namespace effectra::dialogs {

// FillColorBox without the export frame.
void fillColorBox(QComboBox& box, QStringList& codeList, int colorMode, int colorSet, int language);

// Appends an item that shows displayColor (0x00BBGGRR) beside its name.
void addColorItem(QComboBox& box, const QString& name, std::uint32_t displayColor);

} // namespace effectra::dialogs

#pragma once
// What the wizard settled, as the install run uses it; it does not change
// while the run goes on.

#include "installation/core/scriptlines.h"

#include <QString>
#include <QStringList>

#include <array>

namespace lumiscroll::installation {

struct InstallChoice {
    QString sourceFolder;  // the install media, ending in "/"
    QString installFolder; // ending in "/"
    int installType = 0;
    int language = 0;
    ComponentMask components;
    bool groupShortcut = false;
    std::array<bool, kComponentCount> componentShortcuts{};
    // The folders the wizard created for the install folder, the highest
    // first: missing parents, then the install folder itself.
    QStringList createdFolders;

    // The created folders above the install folder, which the log lists
    // after the install folder so that UnInstall removes them as well.
    QStringList createdParents() const;

    // The body file of the install type below the media's script folder.
    QString bodyScriptPath() const;
    // installFolder + "UnInstall.dat".
    QString logPath() const;
    // The components whose own sections the copy takes: all selected ones
    // for the custom install type (2), none for the others, whose body file
    // lists everything in its base sections.
    bool copiesComponentSections() const { return installType == 2; }
};

} // namespace lumiscroll::installation

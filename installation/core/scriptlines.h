#pragma once
// The line forms of the install script: component masks, caption lines,
// required space entries, copy entries, registry lines, group folder lines
// and link lines. Each parser answers nothing for a line Setup must refuse;
// none of them throws or reads past the line.

#include "installation/core/shellfolders.h"

#include <QString>

#include <array>
#include <cstdint>
#include <optional>

namespace lumiscroll::installation {

inline constexpr int kComponentCount = 6;

// A decimal number with optional sign and surrounding blanks; nothing when
// the text is anything else or does not fit 64 bits.
std::optional<qint64> parseDecimal(const QString& text);

// The number between the first "/" and the first "|" when "/" comes first;
// nothing when the line has no such field or it is not a byte count.
std::optional<qint64> sizeField(const QString& text);

// Six characters, one per component 1 to 6: "1" selects the component, any
// other character (or none) leaves it out.
class ComponentMask {
public:
    ComponentMask() = default;
    static ComponentMask fromText(const QString& text);

    // component is 1 to 6; anything else is never selected.
    bool selects(int component) const;
    void setSelected(int component, bool selected);
    bool any() const;
    // "1" or "0" for components 1 to 6, the form the space table is keyed by.
    QString text() const;

    friend bool operator==(const ComponentMask&, const ComponentMask&) = default;

private:
    std::array<bool, kComponentCount> m_selected{};
};

// "caption>E": the caption is the text before the first ">", and the check
// box is shown when "E" follows it. A line without ">" is all caption, hidden.
struct CaptionLine {
    QString caption;
    bool visible = false;

    static CaptionLine parse(const QString& line);
    friend bool operator==(const CaptionLine&, const CaptionLine&) = default;
};

// "MMMMMM?BYTES>shown": a component mask, one character not read, the
// required bytes up to the first ">", and the text shown for them.
struct SpaceRequirement {
    QString entry;        // the whole line; matched by its beginning
    qint64 bytes = 0;     // 0 when the byte count is not a number
    bool bytesValid = false;
    QString shownSize;

    static SpaceRequirement parse(const QString& line);
};

// SRCMASK>DEST or SRCMASK>DEST/SIZE|REST.
struct CopyEntry {
    QString sourceMask;  // relative to the install media, wildcards allowed
    QString destination; // relative to the install folder
    std::optional<qint64> size;

    // Refused: no ">", or an empty source or destination.
    static std::optional<CopyEntry> parse(const QString& line);

    // The source mask's folder part, up to and including its last "\".
    QString sourceFolder() const;
    // The source mask's file name part (the pattern files are matched with).
    QString namePattern() const;
    // installFolder + DEST, followed by fileName when DEST ends with "\".
    QString targetFor(const QString& installFolder, const QString& fileName) const;
};

enum class ValueKind { String, Integer, None };

// KEY\NAME=DATA|TML under the root of its section.
struct RegistryLine {
    QString key;         // keeps its trailing "\"
    QString name;        // the value's name
    bool namesValue = true; // false for KEY=|TML, which names the key alone
    QString data;        // as written, before the install folder is put in
    ValueKind kind = ValueKind::None;
    std::int32_t integer = 0; // the data of an Integer value
    bool keepExisting = false; // M is "R"
    bool logKey = false;       // L is "1"

    // A value is written only for the kinds String and Integer of a line
    // that names one; the key is created either way.
    bool writesValue() const { return namesValue && kind != ValueKind::None; }

    // Refused: no "=", no "|" after it, fewer than three flag characters,
    // no key (a key part without "\" names only the root), or integer data
    // that is not a 32-bit number. KEY=|TML, whose data is empty, takes the
    // whole text before "=" as the key and names no value.
    static std::optional<RegistryLine> parse(const QString& line);

    // DATA with ">" read as the empty string and a "\" at its start (after
    // a leading double quote) standing for the install folder without its
    // trailing separator; the path that follows it becomes a native one
    // ("\bin\glyphor" gives install folder + "/bin/glyphor").
    QString resolvedData(const QString& installFolder) const;
};

// A program group folder: "Programs\…" and "Desktop\…" lie below those shell
// folders, any other line below the Start menu folder.
struct GroupFolderLine {
    ShellFolder base = ShellFolder::StartMenu;
    QString path;

    static GroupFolderLine parse(const QString& line);
};

// DESC>TARGET>WORKDIR>ICONFILE>ICONINDEX>LOCATION>LINKNAME>
struct LinkLine {
    QString description;
    QString target;      // relative to the install folder
    QString workFolder;  // relative to the install folder
    QString iconFile;    // relative to the install folder
    int iconIndex = 0;
    ShellFolder location = ShellFolder::StartMenu;
    QString linkName;    // the shortcut's path below the location

    // Refused: fewer than seven fields, an icon index that is not a number,
    // or a location other than "Start Menu", "Programs" and "Desktop".
    static std::optional<LinkLine> parse(const QString& line);
};

} // namespace lumiscroll::installation

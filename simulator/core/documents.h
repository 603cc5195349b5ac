#pragma once
// What the simulator loads from a document: the brick slots and the per-row
// stores of pictures and glyphs that the row interpreters draw from, the
// compiler of a row's command lines into its Play file, and the two open
// flows (a shot, a multi-row page). Every failure comes back as the text the
// simulator shows in its error box.

#include "common/panelcode.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>

namespace mirage {

inline constexpr int kLanguageEnglish = 0;
inline constexpr int kLanguageSlovak = 1;

inline constexpr int kPictureBlockSlots = 36;
inline constexpr int kPictureBlockBytes = 12;
inline constexpr int kFonts = 13;          // 0-9 built in, 10-12 user fonts 1-3
inline constexpr int kGlyphs = 192;
inline constexpr int kGlyphBytes = 22;
inline constexpr int kStreamLimit = 15000;

using PictureBlock = std::array<std::uint8_t, kPictureBlockBytes>;
using Picture = std::array<PictureBlock, kPictureBlockSlots>;
using GlyphRecord = std::array<std::uint8_t, kGlyphBytes>;
using Font = std::array<GlyphRecord, kGlyphs>;

struct RowStore {
    std::array<Picture, 3> pictures{};
    std::array<Font, kFonts> fonts{};
};

// Brick slot order of a row: pictures 1-3, user fonts 1-3.
using RowSlots = std::array<QString, 6>;

struct RowBricks {
    std::array<bool, 3> pictures{};
    std::array<bool, 3> userFonts{};
};
RowBricks rowBricks(const RowSlots& slots);

// Built-in fonts 0-9 of the set for the module type (2: 8 rows, else 10).
void loadBuiltinFonts(RowStore& row, int moduleType);

// Messages by language; the simulator's boxes show them as they are.
QString text(int language, const char* english, const char* slovak);

// Where the simulator writes its scratch files and how it reports compiler
// and macro messages (shown at once, while the open goes on).
struct OpenContext {
    QString programFolder;
    int language = kLanguageSlovak;
    std::function<void(const QString&)> showError; // may be empty
};

struct RowCompileResult {
    int result = 0;
    QString message; // the box text of a failure
};

// Compiles the command lines of inputFile into playFile ("Play" n ".tmp"):
// the row's byte stream, always ending with the restart byte 192.
RowCompileResult compileRowFile(const QString& inputFile, const QString& playFile, const RowBricks& bricks,
                                int streamLimit, int language);

// The box of a macro block the pre-processing leaves out: 304 (its macro
// number is no number) or 305 (no macro of the table).
QString macroMessageText(int code, const QString& blockNumber, const QString& headerLine, const QString& file,
                         int language);

// Texts of the compiler's results 270 to 281; 271 has one text for a block
// left open at the end of its line and one for a block opened inside another.
QString syntaxMessage(int result, int language, bool blockOpenAtLineEnd = true);

// The loaded state of the simulator: the panel code, every row's slots and
// stores.
struct SimulatorDocument {
    lumiscroll::PanelCode panelCode = lumiscroll::kDefaultSingleRowCode;
    std::array<RowSlots, 7> slots;
    std::array<RowStore, 7> rows{};
    // The row shot files the page opens wrote (named after their pages), to
    // be removed with the other scratch files.
    QStringList rowShotFiles;
    SimulatorDocument();
};

struct OpenResult {
    bool ok = false;
    QString error; // the box text of the failure that stopped the open
};

// The flows of an open; each writes "Play" n ".tmp" for rows 1 .. module rows.
OpenResult openShot(const QString& documentPath, SimulatorDocument& document, const OpenContext& context);
OpenResult openPage(const QString& documentPath, SimulatorDocument& document, const OpenContext& context);
// Chooses by the first line ("Folionaut" anywhere selects the page flow).
bool isPageDocument(const QString& documentPath);

// The scratch file names of row n (0: the shot flow's "Simul.tmp").
QString scratchPath(const QString& programFolder, const QString& stem, int row);
// Every scratch file the simulator may have written.
QStringList scratchFiles(const QString& programFolder);

} // namespace mirage

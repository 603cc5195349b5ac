#pragma once
// Inserting, cutting, copying, pasting and editing blocks and pages of a
// working data file, numbered as locateBlocks() and locatePages() number
// them, so that the number a listing shows is the number these change.
//
// Block n takes the lines [start, end) of its span: the empty lines in front
// of it and the block itself. Lines for block n go in front of it; one more
// than the number of blocks appends at the end of the data part. Page n is
// its content up to and including its closing "[Page]".

#include "effectra/blockreader.h"
#include "effectra/textfile.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>

namespace effectra {

// The lines of a data part after strings were put in front of block
// macroIndex (an index below 1 counts as 1). strings receives the old
// block's lines; with cut they leave the file, else they stay after the
// inserted ones. An empty line goes in front of the inserted lines unless
// they become block 1. Lines without "[Data Array]" come back unchanged,
// and so does strings.
QStringList insertBlockLines(const QStringList& lines, QStringList& strings, bool cut, int macroIndex);

// The same for pages: strings go in front of page pageNo (below 1 counts
// as 1), the old page's lines up to its closing "[Page]" come back in
// strings. Nothing changes when no line follows "[Data Array]".
QStringList insertPageLines(const QStringList& lines, QStringList& strings, bool cut, int pageNo);

// Both applied to the caller's file, bound to fileName: read, then
// rewritten in place by temporary file and rename, and left open over the
// new lines. Throws SuiteError when the file cannot be read or written; the
// file is then unchanged.
void insertBlockStrings(TextFile& file, const QString& fileName, QStringList& strings, bool cut, int macroIndex);
void insertPageStrings(TextFile& file, const QString& fileName, QStringList& strings, bool cut, int pageNo);

// One call of a type's dialog: the block's parameter fields, its texts in
// Block on entry and, when the dialog answers 1, the block's new lines.
struct MacroFormRequest {
    std::int32_t panelCode = 0;
    int macroNo = 0;
    int repeatCount = 0;
    QString name;
    bool newFlag = false;
    QStringList params;
    QStringList block;
    bool reportErrorMode = false;
    int errorShowTime = 0;
    int language = 0;
};

// Where the windows live: the dialogs of types 2 to 20 (their result: 1 OK
// and changed, 0 cancelled, 261 unknown panel) and the information box.
// The dialogs library installs one; without it every dialog answers 0 and
// no box is shown. An exception thrown by a dialog passes to the caller.
struct MacroFormHost {
    std::function<int(MacroFormRequest& request)> showDialog;
    std::function<void(const QString& text)> showInformation;
};

inline constexpr const char* kDirectCommandNotice = "Direct command not editable in this version.";

// The dispatcher: type 1 shows the notice and gives 0; types 2 to 20 run the
// type's dialog and give its result; any other type shows 305 and gives 305.
int fetchMacroForm(const MacroFormHost& host, MacroFormRequest& request, const ReaderContext& context);

// Edits block macroIndex of the shot data file fileName in place through its
// dialog: 1 replaced; 0 cancelled, unchanged or refused; 303 (no such block,
// or its header is damaged), 302 and 310 (its body cannot be read) and 308
// (no file), each shown. Throws EFileIsDamaged without "[Data Array]".
int editBlock(const MacroFormHost& host, std::int32_t panelCode, const QString& fileName, int macroIndex,
              bool newFlag, const ReaderContext& context);
// The same for page pageNo of a page data file (359 for no file); the whole
// page is replaced by the dialog's lines.
int editPage(const MacroFormHost& host, std::int32_t panelCode, const QString& fileName, int pageNo, bool newFlag,
             const ReaderContext& context);

} // namespace effectra

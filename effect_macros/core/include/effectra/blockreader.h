#pragma once
// The readers of macro blocks: the header search, the display and parameter
// readers of a block's texts, the listing of a shot's blocks and of a page
// document's pages, and the lookup of a page's block. They hold no state of
// their own: messages go to the MessageSink the caller passes (the library's
// exports pass the one of the module state, the simulator its own).
//
// Every reader continues from the current line of the caller's TextFile and
// reads the last line of a file like any other. A reader never takes a
// header line while it reads a block's body: a block whose closing line is
// missing ends in front of the next header, as locateBlocks() counts it.

#include "effectra/textfile.h"

#include "common/exportframe.h"

#include <QString>
#include <QStringList>

namespace effectra {

// The data part of a file is damaged (no "[Data Array]").
class EFileIsDamaged : public lumiscroll::SuiteError {
public:
    using SuiteError::SuiteError;
};

// One ErrorMessage call of the library; Detail is added by the sink.
struct MacroMessage {
    int code = 0;
    QString text1;
    QString text2;
    QString text3;
    QString text4;
    bool reportErrorMode = false;
    int errorShowTime = 0;
    int language = 0;
    bool operator==(const MacroMessage&) const = default;
};

class MessageSink {
public:
    virtual ~MessageSink() = default;
    virtual void errorMessage(const MacroMessage& message) = 0;
    // The scratch integer that listings write (the type of each block).
    virtual void setDetail(int /*detail*/) {}
};

// What the messages of a read name and how they are shown.
struct ReaderContext {
    QString fileName;
    bool reportErrorMode = false;
    int errorShowTime = 0;
    int language = 0;
    MessageSink* sink = nullptr; // none: messages are dropped
};

// Texts of one text line as the display reader shows them: every finished
// text followed by one blank, quotes undoubled, cut once 256 characters are
// collected.
QString displayEntryOfTextLine(const QString& line);
// Texts of one text line as the parameter reader gives them: one entry per
// finished text; an unfinished one is dropped.
QStringList textsOfTextLine(const QString& line);

// The header search. Skips lines up to the next header and decodes it:
// 300 decoded, 301 direct command, 302 no header before the end of the file
// (a header on the file's last line begins no block: 302 too), 303 damaged,
// 304 type or repeat count not decimal, 305 type not in the table. 304 and
// 305 are reported to the sink. Outputs that a result does not set keep
// their values.
int seekMacroName(TextFile& file, QString& name, int& macroNo, int& repeatCount, int index, bool replaceName,
                  const ReaderContext& context, QString* headerLine = nullptr);

// Display reader: appends one entry per text line of the current block (one
// empty entry when it has none). 302 with texts cleared when the file ends
// before the block does, else 0.
int readDisplayTexts(TextFile& file, bool keepEmpty, QStringList& texts);

// Header search, then the display reader.
int readMacroUserParam(TextFile& file, bool keepEmpty, int& macroNo, QString& name, QStringList& texts, int index,
                       bool replaceName, const ReaderContext& context);

// Parameter reader for the block whose header was just read: the values of
// its parameter line and its texts, one entry per text. 310 when the next
// line is not a parameter line, 302 (texts cleared, values kept) when the
// file ends before the block does, else 0. textLines, when given, receives
// the texts grouped by line (lines without a finished text left out).
int readMacroParam(TextFile& file, bool keepEmpty, QStringList& params, QStringList& texts,
                   QList<QStringList>* textLines = nullptr);

// Moves past the line "[Data Array]"; false when the file holds none.
bool skipToDataArray(TextFile& file);

// Lists the blocks of a shot data part from the file's current line: one
// name in macroList per block, its display entries in textList, and "->" in
// macroList until both have the same count. Blocks whose header does not
// decode to a table type are listed under the name of type 0, so that a row
// always carries its block's number. Stops at the end of the data part; a
// last block that the file cuts off is not listed.
void listShotBlocks(TextFile& file, bool keepEmpty, QStringList& macroList, QStringList& textList,
                    const ReaderContext& context);

// Lists the pages of a page data part (lines of the whole file, dataArray
// the index of its "[Data Array]"): one name per page.
void listPages(const QStringList& lines, qsizetype dataArray, QStringList& pageList, const ReaderContext& context);

// Reads the block of page pageNo (from 1): name, type, parameter values and
// texts. 358 (reported) when there is no such page; else the results of the
// header search and of the parameter reader.
int readPageBlock(const QStringList& lines, qsizetype dataArray, int pageNo, int& macroNo, QString& name,
                  QStringList& params, QStringList& texts, bool replaceName, const ReaderContext& context);

// The number of the block shown at row of a macro list: the entries that are
// not "->" among rows 0 to row. Throws SuiteError for a row beyond the list.
int macroIndexOfRow(const QStringList& items, int row);

} // namespace effectra

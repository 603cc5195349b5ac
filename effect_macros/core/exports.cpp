// The exported functions: each runs its worker inside the library's frame.
#include "effectra/effectra_core.h"

#include "effectra/blockeditor.h"
#include "effectra/blockreader.h"
#include "effectra/macroblock.h"
#include "effectra/macrocompiler.h"
#include "effectra/macrotable.h"
#include "effectra/modulestate.h"
#include "effectra/pagedescription.h"

#include "frame.h"

#include <QFileInfo>

namespace effectra {

using detail::framedInt;
namespace mr = macro_result;

namespace {

// Turns the callers' byte flag into a bool, any non-zero value counting as set, and takes the
// context from the shared ModuleState.
ReaderContext moduleContext(const QString& fileName, uint8_t reportErrorMode, int32_t errorShowTime,
                            int32_t language)
{
    return ModuleState::instance().context(fileName, reportErrorMode != 0, errorShowTime, language);
}

// A directory does not count as a file, so such a path gets the same result as a missing one.
bool fileExists(const QString& path) { return QFileInfo(path).isFile(); }

// The list is emptied before the type is checked, so an unknown type leaves it empty and not as
// the caller passed it.
int32_t createDefaultLines(int32_t macroNo, QStringList& list, int32_t language, bool page)
{
    list.clear();
    if (!isMacroType(macroNo))
        return mr::kUnknownType;
    list = page ? defaultPageLines(macroNo, language) : defaultMacroBlockLines(macroNo, language);
    return mr::kDone;
}

// The lines of a page data file and the index of its "[Data Array]".
struct PageFile {
    QStringList lines;
    // Stays -1 just while the mark is being looked for; a PageFile that readPageFile returns has a
    // valid index.
    qsizetype dataArray = -1;
};

// A file without the mark throws instead of returning a code, so callers can use dataArray
// unchecked.
PageFile readPageFile(const QString& fileName)
{
    PageFile file{TextFile::readLines(fileName), -1};
    file.dataArray = findDataArray(file.lines);
    if (file.dataArray < 0)
        throw EFileIsDamaged(QStringLiteral("File is damaged (DataIDString)."));
    return file;
}

// The block of page pageNo of a page data file: 352 for no file, else the reading's result.
int32_t readPageBlockOfFile(const QString& fileName, int32_t pageNo, int32_t& macroNo, QString& name,
                            QStringList& params, QStringList& texts, bool replaceName, const ReaderContext& context)
{
    // Tested before reading, which keeps a missing file, answered by a result, apart from a
    // damaged one, which throws.
    if (!fileExists(fileName))
        return mr::kPageFileMissing;
    const PageFile file = readPageFile(fileName);
    return readPageBlock(file.lines, file.dataArray, pageNo, macroNo, name, params, texts, replaceName, context);
}

} // namespace

int32_t GetMacroConst(int32_t MacroNo, QString& Name, QString& Template, QString& DefaultParams,
                      QStringList& DefaultTexts, int32_t& RepeatCount, int32_t Language, const ErrorProc& OnError)
{
    return framedInt("GetMacroConst", OnError, [&]() -> int32_t {
        const std::optional<MacroConst> row = lookupMacroType(MacroNo, Language);
        // Returns before any output is written, so an unknown type leaves all of the caller's
        // variables as they were.
        if (!row)
            return mr::kUnknownType;
        Name = row->name;
        Template = row->macroTemplate;
        DefaultParams = row->defaultParameterLine;
        // DefaultTexts ends up with exactly one item, the type's default text line; earlier
        // contents are dropped.
        DefaultTexts.clear();
        DefaultTexts.append(row->defaultTextLine);
        RepeatCount = row->repeatCount;
        return mr::kDone;
    });
}

int32_t CreateDefaultMacroStrings(int32_t MacroNo, QStringList& List, int32_t Language, const ErrorProc& OnError)
{
    // The false selects the lines of a shot file block; CreateDefaultMLMacroStrings passes true
    // for those of a page.
    return framedInt("CreateDefaultMacroStrings", OnError,
                     [&] { return createDefaultLines(MacroNo, List, Language, false); });
}

int32_t CreateDefaultMLMacroStrings(int32_t MacroNo, QStringList& List, int32_t Language, const ErrorProc& OnError)
{
    return framedInt("CreateDefaultMLMacroStrings", OnError,
                     [&] { return createDefaultLines(MacroNo, List, Language, true); });
}

int32_t SeekMacroName(TextFile& File, QString& Name, int32_t& MacroNo, int32_t& RepeatCount, int32_t Index,
                      const QString& FileName, uint8_t ReportErrorMode, int32_t ErrorShowTime, uint8_t ReplaceName,
                      int32_t Language, const ErrorProc& OnError)
{
    return framedInt("SeekMacroName", OnError, [&]() -> int32_t {
        // File belongs to the caller and is left behind the header found, so repeated calls go
        // from header to header, and the block's contents can be read next.
        return seekMacroName(File, Name, MacroNo, RepeatCount, Index, ReplaceName != 0,
                             moduleContext(FileName, ReportErrorMode, ErrorShowTime, Language));
    });
}

int32_t GetMacroTextUserParam(TextFile& File, uint8_t KeepEmpty, QStringList& Texts, const ErrorProc& OnError)
{
    // Expects a file that stands behind a header, as SeekMacroName leaves it. New entries are
    // added to what Texts already holds, so a caller that wants one block alone must pass an empty
    // list.
    return framedInt("GetMacroTextUserParam", OnError,
                     [&]() -> int32_t { return readDisplayTexts(File, KeepEmpty != 0, Texts); });
}

int32_t GetMacroUserParam(TextFile& File, uint8_t KeepEmpty, int32_t& MacroNo, QString& Name, QStringList& Texts,
                          int32_t Index, const QString& FileName, uint8_t ReportErrorMode, int32_t ErrorShowTime,
                          uint8_t ReplaceName, int32_t Language, const ErrorProc& OnError)
{
    // Combines SeekMacroName and GetMacroTextUserParam in one call. Success is the header's
    // result, kHeaderDecoded or kDirectCommand, so a test for kDone would miss it.
    return framedInt("GetMacroUserParam", OnError, [&]() -> int32_t {
        return readMacroUserParam(File, KeepEmpty != 0, MacroNo, Name, Texts, Index, ReplaceName != 0,
                                  moduleContext(FileName, ReportErrorMode, ErrorShowTime, Language));
    });
}

// The unnamed parameters have no effect: readMacroParam reports nothing through a sink and answers
// with its result alone.
int32_t GetMacroParam(TextFile& File, uint8_t KeepEmpty, QStringList& Params, QStringList& Texts, int32_t /*Index*/,
                      const QString& /*FileName*/, uint8_t /*ReportErrorMode*/, int32_t /*ErrorShowTime*/,
                      int32_t /*Language*/, const ErrorProc& OnError)
{
    // The file must stand directly behind the header, since the parameter line comes first. After
    // GetMacroTextUserParam the position is already past it.
    return framedInt("GetMacroParam", OnError,
                     [&]() -> int32_t { return readMacroParam(File, KeepEmpty != 0, Params, Texts); });
}

int32_t OpenShotUserData(const QString& FileName, QStringList& MacroList, QStringList& TextList, uint8_t KeepEmpty,
                         uint8_t ReportErrorMode, int32_t ErrorShowTime, uint8_t /*Unused*/, int32_t Language,
                         const ErrorProc& OnError)
{
    return framedInt("OpenShotUserData", OnError, [&]() -> int32_t {
        if (!fileExists(FileName))
            return mr::kShotFileMissing;
        TextFile file(FileName);
        file.reset();
        // The blocks begin behind this mark; whatever comes before it is not searched for headers.
        if (!skipToDataArray(file))
            throw EFileIsDamaged(QStringLiteral("File is damaged."));
        // Cleared once the mark is found, so a missing or damaged file leaves the caller's lists
        // unchanged. Both must be emptied together, because listShotBlocks pads one to the length
        // of the other and leftover rows would shift the pairs.
        MacroList.clear();
        TextList.clear();
        listShotBlocks(file, KeepEmpty != 0, MacroList, TextList,
                       moduleContext(FileName, ReportErrorMode, ErrorShowTime, Language));
        return mr::kDone;
    });
}

int32_t GetMacroIndex(const QStringList& Items, int32_t Row, int32_t& MacroNo, const ErrorProc& OnError)
{
    return framedInt("GetMacroIndex", OnError, [&]() -> int32_t {
        // Items is a macro list as OpenShotUserData fills it, with its continuation rows. The
        // number counts from 1, which leaves 0 free to mean that no block starts at or above the
        // row, as with a negative Row.
        MacroNo = macroIndexOfRow(Items, Row);
        return MacroNo == 0 ? mr::kNoBlockAtRow : mr::kDone;
    });
}

int32_t OpenMLShotUserData(const QString& FileName, QStringList& PageList, uint8_t ReportErrorMode,
                           int32_t ErrorShowTime, uint8_t /*Unused*/, int32_t Language, const ErrorProc& OnError)
{
    return framedInt("OpenMLShotUserData", OnError, [&]() -> int32_t {
        if (!fileExists(FileName))
            return mr::kPageFileMissing;
        // Throws for a file without the mark, so PageList is cleared only after the file proved
        // readable.
        const PageFile file = readPageFile(FileName);
        PageList.clear();
        listPages(file.lines, file.dataArray, PageList,
                  moduleContext(FileName, ReportErrorMode, ErrorShowTime, Language));
        return mr::kDone;
    });
}

int32_t GetMLMacroParam(const QString& FileName, int32_t PageNo, int32_t& MacroNo, QString& Name,
                        QStringList& Params, QStringList& Texts, uint8_t ReportErrorMode, int32_t ErrorShowTime,
                        uint8_t ReplaceName, int32_t Language, const ErrorProc& OnError)
{
    return framedInt("GetMLMacroParam", OnError, [&]() -> int32_t {
        // Params and Texts come back as they stand in the block; GetMLMacroUserParam starts from
        // the same reading and then reshapes them for display.
        return readPageBlockOfFile(FileName, PageNo, MacroNo, Name, Params, Texts, ReplaceName != 0,
                                   moduleContext(FileName, ReportErrorMode, ErrorShowTime, Language));
    });
}

int32_t CreateInterString(const QString& Template, const QStringList& Params, const QStringList& Texts,
                          int32_t RepeatCount, QString& Result, const ErrorProc& OnError)
{
    return framedInt("CreateInterString", OnError, [&]() -> int32_t {
        // Assigned after the expansion is complete, so an exception in it leaves Result as it was.
        Result = expandMacroTemplate(Template, Params, Texts, RepeatCount);
        return mr::kDone;
    });
}

int32_t OptimizeCmdString(QString& Cmd, const ErrorProc& OnError)
{
    return framedInt("OptimizeCmdString", OnError, [&]() -> int32_t {
        // Cmd is input and output in one; it is replaced once the optimised string has been
        // returned.
        Cmd = optimizeCommandString(Cmd);
        return mr::kDone;
    });
}

int32_t ShotFilePreProcessing(const QString& SrcFile, const QString& DstFile, uint8_t ReportErrorMode,
                              int32_t ErrorShowTime, int32_t Language, const ErrorProc& OnError)
{
    return framedInt("ShotFilePreProcessing", OnError, [&]() -> int32_t {
        // The context carries the source file's name, not the destination's, for any error that is
        // reported with it.
        return preprocessShotFile(SrcFile, DstFile, moduleContext(SrcFile, ReportErrorMode, ErrorShowTime, Language));
    });
}

int32_t InsertMacroStringsToFile(QStringList& Strings, TextFile& TextFile, const QString& FileName, uint8_t CutFlag,
                                 int32_t MacroIndex, uint8_t /*ReportErrorMode*/, int32_t /*ErrorShowTime*/,
                                 int32_t /*Language*/, const ErrorProc& OnError)
{
    return framedInt("InsertMacroStringsToFile", OnError, [&]() -> int32_t {
        // Inside this function TextFile means the parameter, which hides the type of the same
        // name; a local variable of that type would need the qualified name. The same holds for
        // InsertMLMacroStringsToFile.
        insertBlockStrings(TextFile, FileName, Strings, CutFlag != 0, MacroIndex);
        return mr::kDone;
    });
}

int32_t InsertMLMacroStringsToFile(QStringList& Strings, TextFile& TextFile, const QString& FileName,
                                   uint8_t CutFlag, int32_t PageNo, uint8_t /*ReportErrorMode*/,
                                   int32_t /*ErrorShowTime*/, int32_t /*Language*/, const ErrorProc& OnError)
{
    return framedInt("InsertMLMacroStringsToFile", OnError, [&]() -> int32_t {
        // PageNo takes the place of the block index here; the three unnamed parameters are not
        // used.
        insertPageStrings(TextFile, FileName, Strings, CutFlag != 0, PageNo);
        return mr::kDone;
    });
}

int32_t GetMLMacroUserParam(const QString& FileName, int32_t PageNo, int32_t& MacroNo, QString& Name,
                            QStringList& Params, QStringList& Texts, int32_t Rows, uint8_t ReportErrorMode,
                            int32_t ErrorShowTime, uint8_t ReplaceName, int32_t Language, const ErrorProc& OnError)
{
    return framedInt("GetMLMacroUserParam", OnError, [&]() -> int32_t {
        const int32_t result = readPageBlockOfFile(FileName, PageNo, MacroNo, Name, Params, Texts, ReplaceName != 0,
                                                   moduleContext(FileName, ReportErrorMode, ErrorShowTime, Language));
        // Only a block read in full and of a page type, both limits included, is reshaped. In the
        // other cases the result goes out with Params and Texts as the reading left them. MacroNo
        // can be tested here because the reading has just filled it.
        if (result != mr::kDone || MacroNo < kFirstPageType || MacroNo > kLastPageType)
            return result;
        Texts = padPageTexts(MacroNo, Texts, Rows);
        // Replaces the raw parameters with their description, so Params no longer holds the values
        // as written in the file; use GetMLMacroParam for those.
        Params = describePageParams(MacroNo, Params, Rows, Language);
        return mr::kDone;
    });
}

} // namespace effectra

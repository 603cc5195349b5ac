/*
 * Inserts or replaces blocks and pages in the lines of a shot file, and runs the editing of one of
 * them through a dialog supplied by the host. editBlock() and editPage() read the file, find the
 * wanted span and hand an EditTarget to editTarget(), which decodes the header and parameters and
 * asks fetchMacroForm() for the dialog. Only when that reports a change is the file read again and
 * rewritten, with the old run cut out. The line functions work purely on lists, and the file
 * functions wrap them.
 */
#include "effectra/blockeditor.h"

#include "effectra/macroblock.h"
#include "effectra/macroresult.h"
#include "effectra/macrotable.h"

#include <QFileInfo>

#include <algorithm>
#include <optional>

namespace effectra {

namespace mr = macro_result;

namespace {

// The lines around a run [pos, oldEnd) that strings replace (cut) or go in
// front of; strings receives the run.
QStringList spliceLines(const QStringList& lines, QStringList& strings, bool cut, qsizetype pos, qsizetype oldEnd,
                        bool separator)
{
    // With lines a b c d, pos 1, oldEnd 3 and strings X, a cut gives a X d and an insert gives a X
    // b c d. In both cases strings ends up holding b c.
    QStringList out = lines.mid(0, pos);
    if (separator)
        out.append(QString());
    out += strings;
    const QStringList old = lines.mid(pos, oldEnd - pos);
    if (!cut)
        out += old;
    out += lines.mid(oldEnd);
    // This must follow the append above, since it overwrites the new lines with the old run.
    strings = old;
    return out;
}

void report(const ReaderContext& context, int code, const QString& text1, const QString& text2,
            const QString& text4)
{
    // Without a sink the message is dropped, but callers still return their result code.
    if (context.sink)
        context.sink->errorMessage(
            {code, text1, text2, QString(), text4, context.reportErrorMode, context.errorShowTime, context.language});
}

// The block or page to edit: a view of the file's lines positioned at the
// block's header (pages: at the page's first line, the view ending with the
// page), or nothing when there is no such block or page.
struct EditTarget {
    // When this stays false the view is left empty and must not be read.
    bool found = false;
    TextFile view;
    int number = 0;         // the block or page sought
    QString fallbackName;   // the name last read before it
};

// Number wanted among count blocks or pages; the messages name one more than
// the last when it lies beyond.
EditTarget targetAmong(int wanted, qsizetype count)
{
    EditTarget target;
    // Wanted numbers start at 1. With 3 blocks, 7 gives not found and number 4, while 0 gives not
    // found and number 1.
    target.found = wanted >= 1 && wanted <= count;
    target.number = std::clamp(wanted, 1, static_cast<int>(count) + 1);
    return target;
}

int editTarget(const MacroFormHost& host, std::int32_t panelCode, EditTarget& target, bool newFlag,
               const ReaderContext& context, const std::function<void(QStringList&)>& replace)
{
    QString name;
    int type = 0;
    int repeatCount = 0;
    // A target that was not found counts as end of file, which leads to the damaged header message
    // below without touching the empty view.
    const int found = target.found ? seekMacroName(target.view, name, type, repeatCount, target.number, newFlag,
                                                   context)
                                   : mr::kEndOfFile;
    // Direct commands pass as well; fetchMacroForm() answers them with a notice.
    if (found != mr::kHeaderDecoded && found != mr::kDirectCommand) {
        report(context, mr::kDamagedHeader, name.isEmpty() ? target.fallbackName : name,
               QString::number(target.number), context.fileName);
        return mr::kDamagedHeader;
    }
    MacroFormRequest request;
    const int read = readMacroParam(target.view, true, request.params, request.block);
    if (read != mr::kDone) {
        report(context, read, name, QString::number(target.number + 1), context.fileName);
        return read;
    }
    request.panelCode = panelCode;
    request.macroNo = type;
    request.repeatCount = repeatCount;
    request.name = name;
    request.newFlag = newFlag;
    request.reportErrorMode = context.reportErrorMode;
    request.errorShowTime = context.errorShowTime;
    request.language = context.language;
    // Every other result ends as done with the file untouched, including an unknown type, which
    // has already been reported.
    if (fetchMacroForm(host, request, context) != mr::kExceptionOrChanged)
        return mr::kDone;
    replace(request.block);
    return mr::kExceptionOrChanged;
}

// The lines of the file, or the missing-file result shown.
std::optional<QStringList> editedFileLines(const QString& fileName, int missingCode, const char* damagedMessage,
                                           const ReaderContext& context, qsizetype& dataArray)
{
    if (!QFileInfo(fileName).isFile()) {
        report(context, missingCode, QString(), QString(), fileName);
        return std::nullopt;
    }
    QStringList lines = TextFile::readLines(fileName);
    dataArray = findDataArray(lines);
    // A missing file gives a result code, but a file without its data array throws, so callers of
    // the edit functions must expect both.
    if (dataArray < 0)
        throw EFileIsDamaged(QString::fromLatin1(damagedMessage));
    return lines;
}

} // namespace

QStringList insertBlockLines(const QStringList& lines, QStringList& strings, bool cut, int macroIndex)
{
    const qsizetype dataArray = findDataArray(lines);
    // Without a data array the lines come back unchanged and strings keeps its content.
    if (dataArray < 0)
        return lines;
    const QList<BlockSpan> spans = locateBlocks(lines, dataArray + 1);
    // Numbers below 1 mean the first block. The separator is an empty line placed in front of
    // every block but the first.
    const int n = std::max(1, macroIndex);
    if (n <= spans.size()) {
        const BlockSpan& span = spans.at(n - 1);
        return spliceLines(lines, strings, cut, span.start, span.end, n != 1);
    }
    // Past the last block the run reaches to the end of the file, so a cut also takes any lines
    // that follow the last block.
    const qsizetype pos = spans.isEmpty() ? dataArray + 1 : spans.last().end;
    return spliceLines(lines, strings, cut, pos, lines.size(), n != 1);
}

QStringList insertPageLines(const QStringList& lines, QStringList& strings, bool cut, int pageNo)
{
    const qsizetype dataArray = findDataArray(lines);
    if (dataArray < 0 || dataArray + 1 >= lines.size())
        return lines;
    const QList<PageSpan> pages = locatePages(lines, dataArray + 1);
    const int n = std::max(1, pageNo);
    if (n <= pages.size()) {
        const PageSpan& page = pages.at(n - 1);
        return spliceLines(lines, strings, cut, page.begin, page.closed ? page.end + 1 : page.end, false);
    }
    // After the last "[Page]"; all lines when there is none.
    qsizetype pos = lines.size();
    if (!pages.isEmpty()) {
        // After an unclosed last page, pos stays at the end of the file and nothing is cut.
        if (pages.last().closed)
            pos = pages.last().end + 1;
    } else {
        const qsizetype mark = lines.indexOf(QString::fromLatin1(kPageLine), dataArray + 1);
        if (mark >= 0)
            pos = mark + 1;
    }
    return spliceLines(lines, strings, cut, pos, lines.size(), false);
}

namespace {

template <class Insert>
void insertIntoFile(TextFile& file, const QString& fileName, Insert insert)
{
    if (file.path() != fileName)
        file.assign(fileName);
    // All lines are read into memory before rewrite(), because insert needs the whole list. The
    // callers' lambdas hold strings by reference, so it carries the replaced run back to them.
    file.reset();
    QStringList lines;
    while (!file.atEnd())
        lines.append(file.readLine());
    file.rewrite(insert(lines));
}

} // namespace

void insertBlockStrings(TextFile& file, const QString& fileName, QStringList& strings, bool cut, int macroIndex)
{
    insertIntoFile(file, fileName,
                   [&](const QStringList& lines) { return insertBlockLines(lines, strings, cut, macroIndex); });
}

void insertPageStrings(TextFile& file, const QString& fileName, QStringList& strings, bool cut, int pageNo)
{
    insertIntoFile(file, fileName,
                   [&](const QStringList& lines) { return insertPageLines(lines, strings, cut, pageNo); });
}

int fetchMacroForm(const MacroFormHost& host, MacroFormRequest& request, const ReaderContext& context)
{
    // Direct commands have no dialog, so they are handled before the range check and count as
    // unchanged.
    if (request.macroNo == kDirectCommandType) {
        if (host.showInformation)
            host.showInformation(QString::fromLatin1(kDirectCommandNotice));
        return mr::kDone;
    }
    if (request.macroNo >= 2 && request.macroNo <= kLastPageType)
        return host.showDialog ? host.showDialog(request) : mr::kDone;
    report(context, mr::kUnknownType, request.name, QString(), QString());
    return mr::kUnknownType;
}

int editBlock(const MacroFormHost& host, std::int32_t panelCode, const QString& fileName, int macroIndex,
              bool newFlag, const ReaderContext& context)
{
    qsizetype dataArray = -1;
    const std::optional<QStringList> lines =
        editedFileLines(fileName, mr::kShotDataMissing, "TmpShotFile is damaged.", context, dataArray);
    if (!lines)
        return mr::kShotDataMissing;
    const QList<BlockSpan> spans = locateBlocks(*lines, dataArray + 1);
    EditTarget target = targetAmong(macroIndex, spans.size());
    // Looks backwards for a name to show if the header cannot be read. For number 4 it tries
    // indexes 2, 1 and 0 until one has a name; for number 1 it does not run.
    for (qsizetype k = target.number - 2; k >= 0 && target.fallbackName.isEmpty(); --k)
        target.fallbackName = decodeMacroHeader(lines->at(spans.at(k).header)).name;
    target.view = TextFile::fromLines(*lines, fileName);
    if (target.found)
        target.view.seek(spans.at(macroIndex - 1).header);
    // Runs only after a change. It opens the file anew and locates the block again by its number,
    // because the view above is just a copy of the lines.
    return editTarget(host, panelCode, target, newFlag, context, [&](QStringList& block) {
        TextFile file(fileName);
        insertBlockStrings(file, fileName, block, true, macroIndex);
    });
}

int editPage(const MacroFormHost& host, std::int32_t panelCode, const QString& fileName, int pageNo, bool newFlag,
             const ReaderContext& context)
{
    qsizetype dataArray = -1;
    const std::optional<QStringList> lines =
        editedFileLines(fileName, mr::kPageDataMissing, "Tmp MultiLine ShotFile is damaged.", context, dataArray);
    if (!lines)
        return mr::kPageDataMissing;
    const QList<PageSpan> pages = locatePages(*lines, dataArray + 1);
    EditTarget target = targetAmong(pageNo, pages.size());
    if (target.found) {
        // The search for the page's block stays inside the page.
        const PageSpan& page = pages.at(pageNo - 1);
        // The lines before the page are kept, so page.begin is still the right index in the
        // shortened view.
        target.view = TextFile::fromLines(lines->mid(0, page.end), fileName);
        target.view.seek(page.begin);
    }
    return editTarget(host, panelCode, target, newFlag, context, [&](QStringList& block) {
        TextFile file(fileName);
        insertPageStrings(file, fileName, block, true, pageNo);
    });
}

} // namespace effectra

/*
 * Opens a shot or a page and leaves behind what playing it needs: fonts and pictures in the
 * document's row stores and one compiled Play file per row. openShot and openPage follow the same
 * path: read the head, check that the named files exist, load built-in fonts and then the row's
 * own bricks, cut out the data part, pre-process it and compile it. An error that ends the open is
 * thrown by fail() and becomes the message of the OpenResult; a compile error is shown at once and
 * only marks its row as not playable. The intermediate files lie in the program folder.
 */
#include "simulator/core/documents.h"

#include "simulator/core/display.h"

#include "common/exportframe.h"
#include "common/textfile.h"
#include "common/wholefile.h"
#include "effectra/macrocompiler.h"
#include "panel_link/documents/documentresults.h"
#include "panel_link/documents/heads.h"
#include "panel_link/documents/rowshot.h"
#include "panel_link/documents/userdata.h"
#include "panel_link/stream/commandcompiler.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstring>
#include <exception>
#include <limits>
#include <memory>

namespace mirage {

namespace {

#include "simulator/core/builtinfonts.inc"

namespace docs = wirelink::documents;

// A failure of an open: the text of the box that ends it.
struct OpenFailure {
    QString message;
};

// Leaves the open from any depth. OpenFailure is caught only in openShot and openPage, so a helper
// that calls this must run beneath one of them.
[[noreturn]] void fail(const QString& message)
{
    throw OpenFailure{message};
}

QString native(const QString& storedPath)
{
    return docs::nativePath(storedPath);
}

// The multi-row mark names no file. The blocks of such a slot can only come from the picture of an
// earlier row, whose bands loadRowBricks also stores here; rowBricks still counts the slot as a
// picture.
bool isBrick(const QString& slot)
{
    return slot != docs::kNoBrick && slot != docs::kMultiRowBrick && !slot.isEmpty();
}

QString quoted(const QString& path)
{
    return QStringLiteral("\"") + path + QStringLiteral("\"");
}

// Every picture and user font the row names must exist, whether or not the
// shot selects it.
void checkRowBricks(const RowSlots& slots, int language)
{
    // Slots 0 to 2 hold the row's pictures, slots 3 to 5 its user fonts.
    for (int i = 0; i < 3; ++i) {
        if (isBrick(slots[i]) && !lumiscroll::isRegularFile(native(slots[i])))
            fail(text(language, "Picture file not found.", "Obrazkovy subor nebol najdeny.") + u'\n'
                 + quoted(native(slots[i])));
    }
    // The multi-row mark has no meaning for fonts: a font slot holding it would be looked up as a
    // path.
    for (int i = 3; i < 6; ++i) {
        if (slots[i] != docs::kNoBrick && !slots[i].isEmpty() && !lumiscroll::isRegularFile(native(slots[i])))
            fail(text(language, "Font file not found.", "Subor pisma nebol najdeny.") + u'\n'
                 + quoted(native(slots[i])));
    }
}

// Only these three results stop the loading. With another nonzero result the caller goes on and
// takes over whatever was read into its buffer.
bool endsRowLoading(std::int32_t result, std::int32_t wrongHeader, std::int32_t badModule, std::int32_t noData)
{
    return result == wrongHeader || result == badModule || result == noData;
}

// The pictures of row k reach down into the rows below it band by band;
// then the row's user fonts.
void loadRowBricks(SimulatorDocument& document, int k)
{
    const RowSlots& slots = document.slots[static_cast<std::size_t>(k)];
    for (int s = 0; s < 3; ++s) {
        if (!isBrick(slots[static_cast<std::size_t>(s)]))
            continue;
        const QString path = native(slots[static_cast<std::size_t>(s)]);
        docs::PictureHead head;
        const std::int32_t headResult = docs::readPictureHead(path, head);
        // A return here ends the whole row without a message: its later pictures are not read, and
        // its user fonts are neither reset nor loaded.
        if (endsRowLoading(headResult, docs::PictureFileResult::kWrongHeader,
                           docs::PictureFileResult::kBadModuleType, docs::PictureFileResult::kNoDataArray))
            return;
        if (head.panelModul != 2 && head.panelModul != 3)
            return;
        const int bandHeight = head.panelModul == 2 ? 8 : 10;
        // Whole bands only, and none past the last of the 7 rows: a picture 25 lines high for
        // modules of 10 gives 2 bands, and on row k = 6 a single one.
        const int bands = std::clamp(head.pictureHeight / bandHeight, 0, 7 - k);
        // Blocks the file does not reach keep what the store held.
        auto buffer = std::make_unique<wirelink::PictureUserData>();
        buffer->fill(0);
        // The store's blocks are copied in first and come back unchanged where the file has
        // nothing. Block i of band b sits in slot b * kPictureBlockSlots + i, the same place for
        // both copies.
        for (int b = 0; b < bands; ++b) {
            const Picture& picture = document.rows[static_cast<std::size_t>(k + b)].pictures[static_cast<std::size_t>(s)];
            for (int i = 0; i < kPictureBlockSlots; ++i)
                std::memcpy(buffer->data() + (b * docs::kPictureBlockSlots + i) * docs::kSlotBytes,
                            picture[static_cast<std::size_t>(i)].data(), kPictureBlockBytes);
        }
        const std::int32_t result = docs::readPictureUserData(path, *buffer);
        if (endsRowLoading(result, docs::PictureFileResult::kWrongHeader, docs::PictureFileResult::kBadModuleType,
                           docs::PictureFileResult::kNoDataArray))
            return;
        for (int b = 0; b < bands; ++b) {
            Picture& picture = document.rows[static_cast<std::size_t>(k + b)].pictures[static_cast<std::size_t>(s)];
            for (int i = 0; i < kPictureBlockSlots; ++i)
                std::memcpy(picture[static_cast<std::size_t>(i)].data(),
                            buffer->data() + (b * docs::kPictureBlockSlots + i) * docs::kSlotBytes, kPictureBlockBytes);
        }
    }

    RowStore& row = document.rows[static_cast<std::size_t>(k)];
    // Fonts from 10 up are the user fonts. They are reset even when no slot names one, so glyphs
    // of a document opened earlier do not remain; the built-in fonts 0 to 9 are left alone.
    for (int f = 10; f < kFonts; ++f) {
        for (GlyphRecord& record : row.fonts[static_cast<std::size_t>(f)])
            record.fill(1);
    }
    for (int s = 3; s < 6; ++s) {
        if (slots[static_cast<std::size_t>(s)] == docs::kNoBrick || slots[static_cast<std::size_t>(s)].isEmpty())
            continue;
        const QString path = native(slots[static_cast<std::size_t>(s)]);
        docs::FontHead head;
        const std::int32_t headResult = docs::readFontHead(path, head);
        // The module type is judged only when the head was read without error. With another
        // failure the read below is still tried.
        if (endsRowLoading(headResult, docs::FontFileResult::kWrongHeader, docs::FontFileResult::kBadModuleType,
                           docs::FontFileResult::kNoDataArray)
            || (headResult == 0 && head.panelModul != 2 && head.panelModul != 3))
            return;
        auto buffer = std::make_unique<wirelink::FontUserData>();
        // The same filler as in the reset above, so a glyph the file does not define ends up like
        // one of an unassigned font.
        buffer->fill(1);
        const std::int32_t result = docs::readFontUserData(path, *buffer);
        if (endsRowLoading(result, docs::FontFileResult::kWrongHeader, docs::FontFileResult::kBadModuleType,
                           docs::FontFileResult::kNoDataArray))
            return;
        // Slots 3, 4 and 5 become fonts 10, 11 and 12.
        Font& font = row.fonts[static_cast<std::size_t>(s + 7)];
        for (int g = 0; g < kGlyphs; ++g) {
            const std::uint8_t* in = buffer->data() + g * docs::kSlotBytes;
            GlyphRecord& record = font[static_cast<std::size_t>(g)];
            if (head.panelModul == 2) {
                // The file's 18 bytes in order: width, halves, left 8, right 8.
                std::copy_n(in, 10, record.begin());
                // Bytes 10 and 11 of the slot are passed over, so its bytes 12 to 19 close up to
                // bytes 10 to 17 of the record. Record bytes after those keep the filler 1.
                std::copy_n(in + 12, 8, record.begin() + 10);
            } else {
                std::copy_n(in, kGlyphBytes, record.begin());
            }
        }
    }
}

void writeLinesOrFail(const QString& path, const QStringList& lines)
{
    if (!lumiscroll::writeTextLines(path, lines))
        fail(QStringLiteral("Cannot write ") + path);
}

// The data part of a shot, from its "[Data Array]" line to the end.
void extractDataPart(const QString& shotFile, const QString& output, int language)
{
    // Written before the source is read: when one of the checks below fails, the output holds the
    // mark alone and not the data of an earlier open.
    writeLinesOrFail(output, {docs::kDataArrayMark});
    const lumiscroll::TextReadResult in = lumiscroll::readTextLines(shotFile);
    if (in.status == lumiscroll::TextReadStatus::NotFound)
        fail(text(language, "Shot file not found.", "Shot subor nebol najdeny."));
    const qsizetype start = in.lines.indexOf(docs::kDataArrayMark);
    if (start < 0)
        fail(text(language, "StartIDString not found.", "Startovaci retazec nebol najdeny."));
    // The mark's own line stays the first line of the output.
    writeLinesOrFail(output, in.lines.mid(start));
}

class BoxSink final : public effectra::MessageSink {
public:
    explicit BoxSink(const OpenContext& context) : m_context(context) {}
    void errorMessage(const effectra::MacroMessage& message) override
    {
        // The hook is optional; without it the message is dropped and the pre-processing carries
        // on.
        if (m_context.showError)
            m_context.showError(macroMessageText(message.code, message.text2, message.text3, message.text4,
                                                 m_context.language));
    }

private:
    // Held by reference, so the sink must not outlive the context. compileRow keeps it on its
    // stack for one call.
    const OpenContext& m_context;
};

// Pre-processing and compilation of one row; the compiler's failure is shown
// at once. Returns the compiler's result.
int compileRow(int row, const QString& simul, const QString& simulTxt, const RowBricks& bricks,
               const OpenContext& context)
{
    BoxSink sink(context);
    effectra::ReaderContext reader;
    reader.fileName = simul;
    reader.reportErrorMode = true;
    reader.language = context.language;
    reader.sink = &sink;
    // Errors thrown by the pre-processing end the open, unlike a compile error further down, which
    // is only returned.
    try {
        effectra::preprocessShotFile(simul, simulTxt, reader);
    } catch (const lumiscroll::SuiteError& e) {
        fail(e.message());
    } catch (const std::exception& e) {
        fail(QString::fromUtf8(e.what()));
    }
    // The stream goes to Play1.tmp for row 1, also for a shot, whose Simul files carry no number.
    const RowCompileResult compiled =
        compileRowFile(simulTxt, scratchPath(context.programFolder, QStringLiteral("Play"), row), bricks,
                       kStreamLimit, context.language);
    if (compiled.result != 0 && context.showError)
        context.showError(compiled.message);
    return compiled.result;
}

QString shotHeadMessage(std::int32_t code, int language)
{
    switch (code) {
    case 256: return text(language, "Shot file not found.", "Nenajdeny Shot subor.");
    case 257: return text(language, "Shot file is damaged.", "Shot subor je poskodeny.");
    case 258: return text(language, "Uncorrect version of Shot file.", "Nekorektna verzia Shot suboru.");
    case 260: return text(language, "Too old version of Shot file.", "Prilis stara verzia Shot suboru.");
    case 261: return text(language, "Uncorrect panel code in Shot file.", "Nekorektny kod panelu v Shot subore.");
    default: return text(language, "Unspecific error of Shot file.", "Nespecifikovana chyba Shot suboru.");
    }
}

QString pageHeadMessage(std::int32_t code, int language)
{
    switch (code) {
    // The page's own codes 350 and 351 reuse the texts of shot codes 257 and 258. Code 1 in the
    // default matches no case there and so yields the unspecific text.
    case 350: return shotHeadMessage(257, language);
    case 351: return shotHeadMessage(258, language);
    case 260: case 261: return shotHeadMessage(code, language);
    case 352: return text(language, "MultiLine Shot file not found.", "Nenajdeny MultiLine Shot subor.");
    case 353: return text(language, "Bricks array mark not found.", "Bricks znacka nebola najdena.");
    case 354: return text(language, "Data array mark not found.", "Data znacka nebola najdena.");
    default: return shotHeadMessage(1, language);
    }
}

std::int32_t readPage(const QString& path, const QString& programFolder, docs::PageHead& head)
{
    try {
        return docs::readPageHead(path, programFolder, head);
    } catch (const lumiscroll::SuiteError&) {
        return 350; // a number that is no number: the head is damaged
    }
}

// "Row" + r + the page file's name, in the output folder.
QString rowShotFilePath(const QString& outputFolder, int r, const QString& pageFile)
{
    // Row 2 of a page stored as rows.mls gives Row2rows.mls. The page's folder is dropped, so
    // pages of the same name from different folders share these files.
    return QDir(outputFolder).filePath(QStringLiteral("Row") + QString::number(r) +
                                       QFileInfo(native(pageFile)).fileName());
}

// Writes the row shot file of row r; 0 when the page holds a block of it,
// else 361.
int writeRowShotFile(const QString& pageFile, int r, const QString& outputFolder, int language)
{
    // The head and the text are read again for each row, which makes a call independent of the
    // ones before it.
    docs::PageHead head;
    const std::int32_t headResult = readPage(pageFile, outputFolder, head);
    if (headResult == 352)
        fail(text(language, "MultiLine Shot file not found.", "Nenajdeny MultiLine Shot subor."));
    if (headResult != 0)
        fail(text(language, "Error Nr. ", "Chyba c. ") + QString::number(headResult)
             + text(language, " in MultiLine file head.", " v hlavicke MultiLine suboru."));
    const lumiscroll::TextReadResult in = lumiscroll::readTextLines(native(pageFile));
    const qsizetype start = in.lines.indexOf(docs::kDataArrayMark);
    if (start < 0)
        fail(text(language, "Data array mark not found.", "Data znacka nebola najdena."));

    const docs::RowShot shot = docs::cutRowShot(in.lines, head, r);
    // The file is written before the result is looked at, so it also exists for a row the page has
    // no block for. That is why openPage records the path before it calls this.
    writeLinesOrFail(rowShotFilePath(outputFolder, r, pageFile), shot.lines);
    return shot.result == 0 ? 0 : 361;
}

// A 271 whose line compiles once its block is closed: the block was left
// open at the end of the line, not opened inside another.
constexpr std::int32_t kUnknownPanelCode = 261;

// A panel code the model table does not know has no panel to draw.
void failForUnknownPanel(lumiscroll::PanelCode code, const QString& message)
{
    // Called with the text of code 261 from both kinds of document, so an unknown model reads the
    // same as a code the head reader itself refuses.
    if (!lumiscroll::panelModelName(code))
        fail(message);
}

bool blockLeftOpen(const wirelink::ShotCompilation& compiled)
{
    if (compiled.result != wirelink::syntax::kBlockOpen)
        return false;
    wirelink::ShotCompileOptions options;
    // Lifts the length limit, so that the trial can fail only on the line's own syntax.
    options.streamLimit = std::numeric_limits<int>::max();
    // Compiles the reported line alone with one ")" added. A single missing bracket is cured by
    // that; a block opened inside another still lacks one, and the answer is false.
    return wirelink::compileShotLines({compiled.lineText + u')'}, options).ok();
}

} // namespace

QString text(int language, const char* english, const char* slovak)
{
    // Any value other than kLanguageEnglish selects Slovak. The texts are read as Latin-1, so a
    // UTF-8 letter with an accent would come out as two wrong characters.
    return QString::fromLatin1(language == kLanguageEnglish ? english : slovak);
}

RowBricks rowBricks(const RowSlots& slots)
{
    RowBricks bricks;
    for (std::size_t i = 0; i < 3; ++i) {
        // The multi-row mark counts as a picture here, unlike in isBrick: the row may select it
        // although it names no file of its own.
        bricks.pictures[i] = slots[i] != docs::kNoBrick && !slots[i].isEmpty();
        bricks.userFonts[i] = slots[i + 3] != docs::kNoBrick && !slots[i + 3].isEmpty();
    }
    return bricks;
}

void loadBuiltinFonts(RowStore& row, int moduleType)
{
    // Module type 2 has LEDs in 8 rows and its own set of glyphs; other types take the set for 10
    // rows. Fonts 0 to 9 are overwritten, the user fonts after them are not touched.
    const auto& set = moduleType == 2 ? kBuiltinFonts8 : kBuiltinFonts10;
    for (std::size_t f = 0; f < 10; ++f) {
        for (std::size_t g = 0; g < kGlyphs; ++g)
            std::copy_n(set[f][g], kGlyphBytes, row.fonts[f][g].begin());
    }
}

QString macroMessageText(int code, const QString& blockNumber, const QString& headerLine, const QString& file,
                         int language)
{
    QString head;
    if (code == 304)
        head = text(language, "Invalid Macro number", "Neplatne cislo Macra");
    else if (code == 305)
        head = text(language, "Unsupported Macro", "Nepodporovane Macro");
    else
        head = QString::number(code);
    // The header's second field is its macro number.
    const QString number = headerLine.section(u',', 1, 1);
    return head + QStringLiteral(" \"") + number + QStringLiteral("\"\n") + text(language, "Row:", "Riadok:")
           + blockNumber + u'\n' + headerLine + u'\n' + file;
}

QString syntaxMessage(int result, int language, bool blockOpenAtLineEnd)
{
    switch (result) {
    case 270: return text(language, "Too long Shot file.", "Prilis dlhy Shot subor.");
    // The two cases differ only in the Slovak wording; the English text is the same for both.
    case 271:
        return blockOpenAtLineEnd
                   ? text(language, "No closed Co.. or Sh.. command.", "Neuzavrety Co.. alebo Sh.. prikaz.")
                   : text(language, "No closed Co.. or Sh.. command.", "Neuzavrety prikaz Co.. alebo Sh..");
    case 272: return text(language, "Absent Co.. or Sh.. command.", "Chybajuci prikaz Co.. alebo Sh..");
    case 273: return text(language, "No closed C.. command.", "Neuzavrety prikaz C..");
    case 274: return text(language, "Absent C.. command.", "Chybajuci prikaz C..");
    case 275:
        return text(language, "Parameter of F,P,T,C,I or B command not found.",
                    "Chybajuce parametre prikazu F,P,T,C,I alebo B.");
    case 276: return text(language, "Font number out of range.", "Neplatne cislo fontu.");
    case 277: return text(language, "Missing command.", "Neznamy prikaz.");
    case 278:
        return text(language, "Bad position of Clr.. or ShO command.", "Nespravne umiestnenie Clr.. alebo ShO prikazu.");
    case 279:
        return text(language, "Bad position of P..,J,S,T..,H,M,L or C.. command.",
                    "Nespravne umiestnenie P..,J,S,T..,H,M,L alebo C.. prikazu.");
    case 280: return text(language, "User font file absent.", "Nepriradeny uzivatelsky font subor.");
    case 281: return text(language, "No selected Picture file.", "Nevybrany obrazkovy subor.");
    default: return QString::number(result);
    }
}

RowCompileResult compileRowFile(const QString& inputFile, const QString& playFile, const RowBricks& bricks,
                                int streamLimit, int language)
{
    // Compiles the pre-processed lines and writes the play file even after an error, so a file
    // from an earlier open does not stay in place. The bytes compiled are then followed directly
    // by the restart byte.
    const lumiscroll::TextReadResult in = lumiscroll::readTextLines(inputFile);
    wirelink::ShotCompileOptions options;
    options.firstLineNumber = 3;
    options.streamLimit = streamLimit;
    options.bricks.pictures = bricks.pictures;
    options.bricks.userFonts = bricks.userFonts;
    const wirelink::ShotCompilation compiled = wirelink::compileShotLines(in.lines, options);

    RowCompileResult result;
    result.result = compiled.result;
    // Whatever happened, the stream ends with the restart byte.
    QByteArray bytes = compiled.bytes;
    bytes.append(char(192));
    if (!lumiscroll::replaceFile(playFile, bytes)) {
        // An earlier compile error keeps its code, otherwise 270 stands for the failed write. The
        // message names the write in either case, as the row has no new stream to play.
        result.result = result.result ? result.result : 270;
        result.message = QStringLiteral("Cannot write ") + playFile;
        return result;
    }
    if (compiled.result != 0) {
        // Text, input file, an empty line, line number and the line itself. blockLeftOpen is asked
        // for every error and answers false at once unless the result is an open block.
        result.message = syntaxMessage(compiled.result, language, blockLeftOpen(compiled)) + u'\n' + inputFile + QStringLiteral("\n\n")
                         + QString::number(compiled.lineNumber) + u'\n' + compiled.lineText;
    }
    return result;
}

SimulatorDocument::SimulatorDocument()
{
    // An unset slot holds the mark, as one read from a page does. Code here treats an empty slot
    // as unassigned as well.
    for (RowSlots& row : slots)
        row.fill(docs::kNoBrick);
}

bool isPageDocument(const QString& documentPath)
{
    const lumiscroll::FileReadResult read = lumiscroll::readRegularFile(documentPath, lumiscroll::kMaxTextFileBytes);
    // Only the first line counts, and at most 4095 bytes of it, so the word further down in the
    // data does not turn a shot into a page. An empty file is no page.
    QByteArray firstLine = read.bytes.left(4095);
    if (const qsizetype end = firstLine.indexOf('\n'); end >= 0)
        firstLine.truncate(end);
    return firstLine.contains("Folionaut");
}

OpenResult openShot(const QString& documentPath, SimulatorDocument& document, const OpenContext& context)
{
    const int language = context.language;
    // Opens a shot into row 0. The document is filled step by step, so after a failure it can hold
    // the new panel code and slots with only part of the bricks loaded; the result says whether it
    // may be played.
    try {
        docs::ShotHead head;
        const std::int32_t headResult = docs::readShotHead(documentPath, context.programFolder, head);
        if (headResult != 0)
            fail(shotHeadMessage(headResult, language));
        failForUnknownPanel(head.panelCode, shotHeadMessage(kUnknownPanelCode, language));
        document.panelCode = head.panelCode;
        const PanelGeometry panel = panelGeometry(document.panelCode);
        // A head gives an empty path for an unassigned brick; it is turned into the mark that the
        // rest of the code compares with.
        for (std::size_t i = 0; i < 6; ++i)
            document.slots[0][i] = head.bricks[i].path.isEmpty() ? docs::kNoBrick : head.bricks[i].path;
        // All six files are checked before anything is loaded, since loadRowBricks itself gives up
        // without a message.
        checkRowBricks(document.slots[0], language);
        loadBuiltinFonts(document.rows[0], panel.moduleType);
        loadRowBricks(document, 0);

        const QString simul = QDir(context.programFolder).filePath(QStringLiteral("Simul.tmp"));
        const QString simulTxt = QDir(context.programFolder).filePath(QStringLiteral("SimulTxt.tmp"));
        extractDataPart(documentPath, simul, language);
        const int compiled = compileRow(1, simul, simulTxt, rowBricks(document.slots[0]), context);
        // False with an empty message means that the compile error has already been shown by
        // compileRow, so there is no further text for a box.
        return {compiled == 0, QString()};
    } catch (const OpenFailure& failure) {
        return {false, failure.message};
    }
}

OpenResult openPage(const QString& documentPath, SimulatorDocument& document, const OpenContext& context)
{
    const int language = context.language;
    try {
        // The page may describe fewer rows than the seven held here; those it leaves out must not
        // keep the slots of an earlier document.
        for (RowSlots& row : document.slots)
            row.fill(docs::kNoBrick);
        docs::PageHead head;
        const std::int32_t headResult = readPage(documentPath, context.programFolder, head);
        if (headResult == 0)
            failForUnknownPanel(head.panelCode, pageHeadMessage(kUnknownPanelCode, language));
        if (headResult == 0) {
            // Counted in 64 bits, because the three factors come from the file and their product
            // could overflow an int.
            const qint64 needed = qint64{head.rows} * head.brickSets * 6;
            // Also keeps the loop below within bounds: rows of at least 1 allow the remainder, at
            // most 7 fits the slots, and the array holds all entries that are read.
            if (head.rows < 1 || head.rows > 7 || head.brickSets < 0 || head.bricks.size() < needed)
                fail(text(language, "Uncorrect Bricks array.", "Nekorektna Bricks oblast."));
            for (qint64 j = 0; j < needed; ++j) {
                // The array lists six slots per row, set after set. With 3 rows entry 7 is slot 1
                // of row 1, while entry 18 begins a second set at row 0 again, so a later set
                // replaces an earlier one.
                const qint64 row = (j / 6) % head.rows;
                document.slots[static_cast<std::size_t>(row)][static_cast<std::size_t>(j % 6)] =
                    head.bricks.at(static_cast<qsizetype>(j));
            }
        } else {
            fail(pageHeadMessage(headResult, language));
        }
        document.panelCode = head.panelCode;
        const PanelGeometry panel = panelGeometry(document.panelCode);
        // The number of rows to play comes from the panel code, not from the page's own count.
        // Rows the page does not describe have empty slots.
        const int m = panel.moduleRows;
        for (int k = 0; k < m; ++k)
            checkRowBricks(document.slots[static_cast<std::size_t>(k)], language);
        // All rows are prepared, not just the first m, because a tall picture can reach below the
        // last row of the panel. The blocks are reset because loadRowBricks keeps what it finds
        // where a file has no data.
        for (RowStore& row : document.rows) {
            loadBuiltinFonts(row, panel.moduleType);
            for (Picture& picture : row.pictures) {
                for (PictureBlock& block : picture)
                    block.fill(1);
            }
        }
        // From the top down: where a picture from above reaches into a row that has its own in the
        // same slot, the row's own is loaded later and wins.
        for (int k = 0; k < m; ++k)
            loadRowBricks(document, k);

        const QString extractError = text(language, "Row file Extract error.", "Chyba pri extrahovani riadkoveho suboru.");
        const auto writeRow = [&](int r) {
            const QString rowFile = rowShotFilePath(context.programFolder, r, documentPath);
            // Noted before the write, so that the file can be removed even if the write fails
            // half-way. Opening the same page again adds no second entry.
            if (!document.rowShotFiles.contains(rowFile))
                document.rowShotFiles << rowFile;
            return writeRowShotFile(documentPath, r, context.programFolder, language);
        };
        // Every row's file is cut before the first one is compiled, so a page that lacks a row is
        // refused without a compile error being shown.
        for (int r = 1; r <= m; ++r) {
            if (writeRow(r) != 0)
                fail(extractError);
        }
        // Blocks for a row the panel does not have are refused.
        if (m < 7 && writeRow(m + 1) == 0)
            fail(extractError);

        // One playable row is enough for the page to open. The errors of the others have been
        // shown by compileRow, and the loop goes on past them.
        bool anyCompiled = false;
        for (int r = 1; r <= m; ++r) {
            const QString rowFile = rowShotFilePath(context.programFolder, r, documentPath);
            const QString simul = scratchPath(context.programFolder, QStringLiteral("Simul"), r);
            const QString simulTxt = scratchPath(context.programFolder, QStringLiteral("SimulTxt"), r);
            extractDataPart(rowFile, simul, language);
            if (compileRow(r, simul, simulTxt, rowBricks(document.slots[static_cast<std::size_t>(r - 1)]), context) == 0)
                anyCompiled = true;
        }
        return {anyCompiled, QString()};
    } catch (const OpenFailure& failure) {
        return {false, failure.message};
    }
}

QString scratchPath(const QString& programFolder, const QString& stem, int row)
{
    // Row 0 stands for no number: stem Simul gives Simul.tmp for row 0 and Simul3.tmp for row 3.
    return QDir(programFolder).filePath(stem + (row > 0 ? QString::number(row) : QString()) + QStringLiteral(".tmp"));
}

QStringList scratchFiles(const QString& programFolder)
{
    QStringList files;
    // Names the scratch files for all 7 rows, whether or not they exist: 7 x 4 numbered ones and
    // the two without a number that a shot uses, 30 in all. The row files cut from a page are not
    // among them; the document lists those in rowShotFiles.
    for (int n = 1; n <= 7; ++n) {
        for (const char* stem : {"Play", "Cycle", "Simul", "SimulTxt"})
            files << scratchPath(programFolder, QString::fromLatin1(stem), n);
    }
    files << scratchPath(programFolder, QStringLiteral("Simul"), 0)
          << scratchPath(programFolder, QStringLiteral("SimulTxt"), 0);
    return files;
}

} // namespace mirage

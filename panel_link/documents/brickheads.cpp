// Heads of the documents that name bricks: shots, time plans and pages.

#include "panel_link/documents/documentresults.h"
#include "panel_link/documents/headfields.h"
#include "panel_link/documents/heads.h"

#include "common/exportframe.h"

namespace wirelink::documents {
namespace {

// The longer form needs more than 10 characters: "@CT 0 0 123" has 11 and is older, "@CT 0 0 12"
// has 10 and is not.
bool isOlderShotLine(const QString& line)
{
    return line == QLatin1String("@CT 0") || (line.startsWith(QLatin1String("@CT 0 0")) && line.size() > 10);
}

bool isOlderTimePlanLine(const QString& line)
{
    // The size is tested first because at() needs a valid index; a null character in both the
    // first and the third place marks the binary form.
    const bool binary = line.size() >= 3 && line.at(0).isNull() && line.at(2).isNull();
    return binary || line.startsWith(QLatin1String("@OR Schedra Plan V2.50 "));
}

template <std::size_t N>
void resolveBricks(std::array<BrickSlot, N>& bricks, const QString& documentPath, const QString& baseDir)
{
    const PathBase base = documentBase(documentPath);
    // Runs over absent slots too. "None" begins with neither a backslash nor a dot, so it comes
    // through unchanged.
    for (BrickSlot& brick : bricks)
        brick.path = resolveBrickPath(brick.path, base, baseDir);
}

template <std::size_t N>
void clearPresence(std::array<BrickSlot, N>& bricks)
{
    // Only the flags are reset, the paths stay. The time plan reader sets a flag only to true, so
    // a reused head would otherwise keep bricks of the document before.
    for (BrickSlot& brick : bricks)
        brick.present = false;
}

std::int32_t readShotFields(const DocumentText& text, const QString& baseDir, ShotHead& h)
{
    using namespace ShotFileResult;
    if (text.lines.isEmpty())
        return kDamaged;
    // Stored before the tests, so the caller has the line even when the result is kOlderFormat;
    // olderShotKindCharacter takes such a line.
    h.firstLine = text.lines.first();
    if (isOlderShotLine(h.firstLine))
        return kOlderFormat;
    if (h.firstLine != kShotHeader)
        return kWrongHeader;
    HeadFields r(text.lines);
    // skip() passes the header line, which was compared above; the fields then follow in file
    // order, and the first that fails ends the read.
    if (!(r.skip() && r.number(h.panelCode) && r.text(h.panelName) && r.text(h.autonomy) && r.text(h.authorName) &&
          r.text(h.projectMemo)))
        return kDamaged;
    // A shot that ends before its last brick line is damaged; only a brick
    // line that is there but empty means no brick.
    for (BrickSlot& brick : h.bricks) {
        if (!r.text(brick.path))
            return kDamaged;
        if (brick.path.isEmpty())
            brick.path = kNoBrick;
        // Decided after the empty line has become "None", so an empty line and a written "None"
        // both give an absent brick.
        brick.present = brick.path != kNoBrick;
    }
    // Needs h.fileName to be set already. It runs only once all brick lines are read, so after
    // kDamaged the paths are still in their stored form.
    resolveBricks(h.bricks, h.fileName, baseDir);
    h.tail.headLineBase = kShotHeadLineBase;
    h.headOk = 1;
    return 0;
}

// Line 2: the code, then the name and the autonomy text after one TAB each;
// a missing TAB leaves the fields after it empty.
bool readPlanPanelLine(const QString& line, BrickHeadBase& h)
{
    // With "12", TAB, "Panel", TAB, "Text", firstTab is 2, the code is 12, the rest splits at 5,
    // and name and autonomy become "Panel" and "Text". A third TAB would stay inside the autonomy
    // text.
    const qsizetype firstTab = line.indexOf(QLatin1Char('\t'));
    const std::optional<std::int32_t> code = parseDecimal(QStringView(line).left(firstTab < 0 ? line.size() : firstTab));
    // Nothing has been stored yet, so a bad code leaves the panel fields as they were.
    if (!code)
        return false;
    h.panelCode = *code;
    const QString rest = firstTab < 0 ? QString() : line.mid(firstTab + 1);
    const qsizetype secondTab = rest.indexOf(QLatin1Char('\t'));
    h.panelName = secondTab < 0 ? rest : rest.left(secondTab);
    h.autonomy = secondTab < 0 ? QString() : rest.mid(secondTab + 1);
    return true;
}

std::int32_t readTimePlanLines(const DocumentText& text, const QString& fileName, const QString& baseDir,
                               TimePlanHead& h)
{
    using namespace TimePlanFileResult;
    const QStringList& lines = text.lines;
    // An empty first line counts as damaged here, whereas the shot reader would call it a wrong
    // header.
    if (lines.isEmpty() || lines.first().isEmpty())
        return kDamaged;
    if (isOlderTimePlanLine(lines.first()))
        return kOlderFormat;
    if (lines.first() != kTimePlanHeader)
        return kWrongHeader;
    // A plan cut short before its last brick line is damaged, not a plan
    // of empty bricks.
    constexpr qsizetype kFirstBrickLine = 4;
    // Fills the panel fields before the length is checked further, so a plan of two or three lines
    // returns kDamaged but still hands over its code and name.
    if (lines.size() < 2 || !readPlanPanelLine(lines.at(1), h))
        return kDamaged;
    if (lines.size() < kFirstBrickLine)
        return kDamaged;
    h.authorName = lines.at(2);
    h.projectMemo = lines.at(3);
    for (std::size_t i = 0; i < h.bricks.size(); ++i) {
        // The nine slots take the lines with index 4 to 12, so a whole plan has at least 13 lines.
        const qsizetype lineIndex = kFirstBrickLine + static_cast<qsizetype>(i);
        if (lineIndex >= lines.size())
            return kDamaged;
        const QString& line = lines.at(lineIndex);
        // Only the exact "None" leaves a slot absent. Such a slot keeps the path it came with, so
        // callers must look at present and not at the path.
        if (line != kNoBrick) {
            h.bricks[i].path = line;
            h.bricks[i].present = true;
        }
    }
    resolveBricks(h.bricks, fileName, baseDir);
    h.tail.headLineBase = kTimePlanHeadLineBase;
    h.headOk = 1;
    return 0;
}

std::int32_t pageNumber(const std::optional<QString>& field)
{
    const std::optional<std::int32_t> value = field ? parseDecimal(*field) : std::nullopt;
    // Raises instead of returning a code, so a bad number leaves the page reader at once. A
    // missing field gives the same message with nothing between the quotes.
    if (!value)
        throw lumiscroll::SuiteError(QStringLiteral("'%1' is not a valid integer value").arg(field.value_or(QString())));
    return *value;
}

std::int32_t readPageFields(const DocumentText& text, const QString& baseDir, PageHead& h)
{
    using namespace MLShotFileResult;
    if (text.lines.isEmpty() || text.lines.first() != kPageHeader)
        return kWrongHeader;
    {
        // This reader lives only in this block, since the search below has to start again from the
        // first line.
        FieldReader r(text.lines);
        r.next();
        h.panelCode = pageNumber(r.next());
        // The marker search below decides whether the head is whole; a
        // text field past the end reads as empty.
        h.panelName = r.next().value_or(QString());
        h.autonomy = r.next().value_or(QString());
        h.authorName = r.next().value_or(QString());
        h.projectMemo = r.next().value_or(QString());
    }
    // Starting over finds the mark even in a short head, where one of the text fields above has
    // already taken it as its value.
    FieldReader r(text.lines);
    for (;;) {
        const std::optional<QString> field = r.next();
        if (!field)
            return kNoBricksArray;
        if (*field == kBricksArrayMark)
            break;
    }
    h.rows = pageNumber(r.next());
    h.brickSets = pageNumber(r.next());
    // Cleared only after the mark and both numbers were read; on an earlier exit the list stays as
    // the caller had it.
    h.bricks.clear();
    const PathBase base = documentBase(h.fileName);
    // Stays the result if the lines run out before the data mark; the bricks collected until then
    // remain in the list.
    std::int32_t result = kNoDataArray;
    while (std::optional<QString> field = r.next()) {
        if (*field == kDataArrayMark) {
            result = 0;
            break;
        }
        h.bricks.append(resolveBrickPath(*field, base, baseDir));
    }
    h.tail.headLineBase = kShotHeadLineBase;
    return result;
}

} // namespace

// The caller must have set head.fileName, because "\" and "\\" brick paths resolve against it;
// only the file reader below sets it itself.
std::int32_t parseShotHead(const DocumentText& text, const QString& baseDir, ShotHead& head)
{
    head.headOk = 0;
    clearPresence(head.bricks);
    return readShotFields(text, baseDir, head);
}

std::int32_t readShotHead(const QString& fileName, const QString& baseDir, ShotHead& head)
{
    head.headOk = 0;
    clearPresence(head.bricks);
    // The resolved name is both the file that is loaded and the base for the brick paths, so it
    // has to be set before readShotFields runs.
    head.fileName = applyBaseDir(fileName, baseDir);
    const LoadedDocument doc = loadDocument(head.fileName);
    if (doc.status == DocumentLoad::NotFound)
        return ShotFileResult::kNotFound;
    if (doc.status != DocumentLoad::Ok)
        return ShotFileResult::kDamaged;
    return readShotFields(doc.text, baseDir, head);
}

// The plan's name comes as a parameter and serves only to resolve the brick paths. It is not
// itself put through applyBaseDir.
std::int32_t parseTimePlanHead(const DocumentText& text, const QString& fileName, const QString& baseDir,
                               TimePlanHead& head)
{
    head.headOk = 0;
    clearPresence(head.bricks);
    return readTimePlanLines(text, fileName, baseDir, head);
}

std::int32_t readTimePlanHead(const QString& fileName, const QString& baseDir, TimePlanHead& head)
{
    head.headOk = 0;
    clearPresence(head.bricks);
    const LoadedDocument doc = loadDocument(fileName);
    if (doc.status == DocumentLoad::NotFound)
        return TimePlanFileResult::kNotFound;
    if (doc.status != DocumentLoad::Ok)
        return TimePlanFileResult::kDamaged;
    return readTimePlanLines(doc.text, fileName, baseDir, head);
}

// As with shots, head.fileName must be set beforehand, since it is the base for the bricks.
std::int32_t parsePageHead(const DocumentText& text, const QString& baseDir, PageHead& head)
{
    head.headOk = 0;
    return readPageFields(text, baseDir, head);
}

std::int32_t readPageHead(const QString& fileName, const QString& baseDir, PageHead& head)
{
    head.headOk = 0;
    head.fileName = applyBaseDir(fileName, baseDir);
    const LoadedDocument doc = loadDocument(head.fileName);
    // The page family has no code for an unreadable file: it reads as one
    // without the page header.
    if (doc.status == DocumentLoad::NotFound)
        return MLShotFileResult::kNotFound;
    if (doc.status != DocumentLoad::Ok)
        return MLShotFileResult::kWrongHeader;
    return readPageFields(doc.text, baseDir, head);
}

std::optional<QChar> olderShotKindCharacter(const QString& firstLine)
{
    // Index 7 is the character right after "@CT 0 0". The short older line "@CT 0" has only 5
    // characters and gives no value.
    constexpr qsizetype kKindCharacter = 7;
    if (firstLine.size() <= kKindCharacter)
        return std::nullopt;
    return firstLine.at(kKindCharacter);
}

} // namespace wirelink::documents

/*
 * Maps the numeric results of the document readers to exceptions that carry a code and an English
 * and a Slovak text. raiseForResult picks the class by program first and code second, because each
 * of the three programs has its own code range. The class constructors then fix the code and
 * wording, asking the helpers at the top where these depend on the program. isHeadFailure answers
 * a narrower question without throwing, and its list of codes is kept separately, so a new code
 * may have to be added in both places.
 */
#include "message_editing/core/openerrors.h"

namespace messageediting {
namespace {

bool isTickerpad(EditorProgram program)
{
    return program == EditorProgram::Tickerpad;
}

// The text of the program's document kind: shots, pages, time plans.
QString ofProgram(EditorProgram program, const char* shot, const char* page, const char* plan)
{
    // The texts are passed in the order shot, page, plan, and swapping two would still compile. A
    // value outside the enumeration falls past the switch and gives an empty string.
    switch (program) {
    case EditorProgram::Tickerpad: return QString::fromUtf8(shot);
    case EditorProgram::Folionaut: return QString::fromUtf8(page);
    case EditorProgram::Schedra: return QString::fromUtf8(plan);
    }
    return {};
}

std::int32_t damagedCode(EditorProgram program)
{
    switch (program) {
    case EditorProgram::Tickerpad: return 257;
    case EditorProgram::Folionaut: return 350;
    case EditorProgram::Schedra: return 65;
    }
    // Falls back to 1, the code of the unspecific error, for a value outside the enumeration.
    return 1;
}

} // namespace

// The what() bytes are made from m_english, not from the parameter, which has been moved from by
// then; m_english must therefore stay declared before m_what. Keeping the bytes as a member lets
// what() return a pointer that is valid as long as the exception lives.
DocumentOpenError::DocumentOpenError(std::int32_t code, QString english, QString slovak)
    : m_code(code), m_english(std::move(english)), m_slovak(std::move(slovak)), m_what(m_english.toUtf8())
{
}

QString DocumentOpenError::text(lumiscroll::Language language) const
{
    return lumiscroll::pick(language, m_english, m_slovak);
}

EUnSpecificError::EUnSpecificError(EditorProgram p)
    : DocumentOpenError(1,
                        ofProgram(p, "Unspecific error of Shot file.", "Unspecific error of MultiLine Shot file.",
                                  "Unspecific error of TiemPlan file."),
                        ofProgram(p, "Nespecifikovana chyba Shot suboru.", "Nespecifikovana chyba MultiLine Shot suboru.",
                                  "Nespecifikovana chyba TimePlan suboru."))
{
}

EShotFileNotFound::EShotFileNotFound()
    : DocumentOpenError(kShotFileNotFound, QStringLiteral("Shot file not found."),
                        QStringLiteral("Nenajdeny Shot subor."))
{
}

// One class serves all three programs, with the code chosen to match: 257 for shots, 350 for
// pages, 65 for time plans. raiseForResult throws it for those same numbers, so damagedCode and
// its case labels must change together.
EFileIsDamaged::EFileIsDamaged(EditorProgram p)
    : DocumentOpenError(damagedCode(p),
                        ofProgram(p, "Shot file is damaged.", "MultiLine Shot file is damaged.",
                                  "TimePlan file is damaged."),
                        ofProgram(p, "Shot subor je poskodeny.", "MultiLine Shot subor je poskodeny.",
                                  "TimePlan subor je poskodeny."))
{
}

// Meant for shots (258) and pages (351). The plan texts are empty because raiseForResult reports a
// time plan's version through EUncorrectTimePlanFileVersion with code 67.
EUncorrectShotFileVersion::EUncorrectShotFileVersion(EditorProgram p)
    : DocumentOpenError(isTickerpad(p) ? 258 : 351,
                        ofProgram(p, "Uncorrect version of Shot file.", "Uncorrect version of MultiLine Shot file.", ""),
                        ofProgram(p, "Nekorektna verzia Shot suboru.", "Nekorektna verzia MultiLine Shot suboru.", ""))
{
}

ETooOldShotFileVersion::ETooOldShotFileVersion()
    : DocumentOpenError(260, QStringLiteral("Too old version of Shot file."),
                        QStringLiteral("Prilis stara verzia Shot suboru."))
{
}

// Both cases carry code 261, so a display that shows the code alone cannot tell them apart; the
// difference is in the text. raiseForResult uses the head variant.
EUncorrectPanelCodeInShotFile::EUncorrectPanelCodeInShotFile(bool fromHead)
    : DocumentOpenError(261,
                        fromHead ? QStringLiteral("Uncorrect panel code in Shot file.")
                                 : QStringLiteral("Uncorrect Panel code."),
                        fromHead ? QStringLiteral("Nekorektny kod panelu v Shot subore.")
                                 : QStringLiteral("Nekorektny kod panelu."))
{
}

EShotStartIDNotFound::EShotStartIDNotFound()
    : DocumentOpenError(kShotStartIdNotFound, QStringLiteral("StartIDString not found."),
                        QStringLiteral("Startovaci retazec nebol najdeny."))
{
}

EMLShotFileNotFound::EMLShotFileNotFound()
    : DocumentOpenError(kPageFileNotFound, QStringLiteral("MultiLine Shot file not found."),
                        QStringLiteral("Nenajdeny MultiLine Shot subor."))
{
}

EBrickArrayMarkNotFound::EBrickArrayMarkNotFound()
    : DocumentOpenError(353, QStringLiteral("Bricks array mark not found."),
                        QStringLiteral("Nenajdena Bricks array znacka."))
{
}

EDataArrayMarkNotFound::EDataArrayMarkNotFound()
    : DocumentOpenError(354, QStringLiteral("Data array mark not found."),
                        QStringLiteral("Nenajdena Data array znacka."))
{
}

EUncorrectBricksArray::EUncorrectBricksArray()
    : DocumentOpenError(355, QStringLiteral("Uncorrect Bricks array."), QStringLiteral("Nekorektna Bricks oblast."))
{
}

// Pages have their own code, 356, for a bad panel code, where shots use 261 and time plans 69.
EUncorrectPanelCodeInMLShotFile::EUncorrectPanelCodeInMLShotFile()
    : DocumentOpenError(356, QStringLiteral("Uncorrect Panel code."), QStringLiteral("Nekorektny kod panelu."))
{
}

EMLShotStartIDNotFound::EMLShotStartIDNotFound()
    : DocumentOpenError(kPageStartIdNotFound, QStringLiteral("StartIDString not found."),
                        QStringLiteral("StartIDString nebol najdeny."))
{
}

ETimePlanFileNotFound::ETimePlanFileNotFound()
    : DocumentOpenError(64, QStringLiteral("TimePlan file not found."), QStringLiteral("Nenajdeny TimePlan subor."))
{
}

EUncorrectTimePlanFileVersion::EUncorrectTimePlanFileVersion()
    : DocumentOpenError(67, QStringLiteral("Uncorrect version of TimePlan file."),
                        QStringLiteral("Nekorektna verzia TimePlan suboru."))
{
}

ETooOldTimePlanFileVersion::ETooOldTimePlanFileVersion()
    : DocumentOpenError(68, QStringLiteral("Too old version of TimePlan file."),
                        QStringLiteral("Prilis stara verzia TimePlan suboru."))
{
}

EUncorrectPanelCodeInTimePlanFile::EUncorrectPanelCodeInTimePlanFile()
    : DocumentOpenError(kUnknownTimePlanPanel, QStringLiteral("Uncorrect panel code in TimePlan file."),
                        QStringLiteral("Nekorektny kod panelu v TiemPlan subore."))
{
}

bool isHeadFailure(EditorProgram program, std::int32_t code)
{
    // For time plans these are the same codes that raiseForResult throws for. Code 66 is in
    // neither list, so it lets the open go on.
    if (program == EditorProgram::Schedra)
        return code == 1 || code == 64 || code == 65 || code == 67 || code == 68 || code == kUnknownTimePlanPanel;
    if (isTickerpad(program))
        return code == 1 || code == 256 || code == 257 || code == 258 || code == 260 || code == 261;
    // The range takes in the two missing marks, 353 and 354, but stops before 355 and 356. For a
    // page result of 355 this answers false although raiseForResult throws EUncorrectBricksArray,
    // so the two functions cannot stand in for each other.
    return code == 1 || (code >= 350 && code <= 354);
}

// A normal return does not prove that the code was 0, since codes foreign to the program return
// too: 350 throws for pages but passes silently for shots.
void raiseForResult(EditorProgram program, std::int32_t code)
{
    if (program == EditorProgram::Schedra) {
        // Each case throws or returns, so a time plan code never reaches the shot or page switches
        // below.
        switch (code) {
        case 1: throw EUnSpecificError(program);
        case 64: throw ETimePlanFileNotFound();
        case 65: throw EFileIsDamaged(program);
        case 67: throw EUncorrectTimePlanFileVersion();
        case 68: throw ETooOldTimePlanFileVersion();
        case kUnknownTimePlanPanel: throw EUncorrectPanelCodeInTimePlanFile();
        default: return;
        }
    }
    if (isTickerpad(program)) {
        switch (code) {
        case 1: throw EUnSpecificError(program);
        case kShotFileNotFound: throw EShotFileNotFound();
        case 257: throw EFileIsDamaged(program);
        case 258: throw EUncorrectShotFileVersion(program);
        case 260: throw ETooOldShotFileVersion();
        // The code comes from a reader's result here, hence the text that names the Shot file.
        case 261: throw EUncorrectPanelCodeInShotFile(true);
        case kShotStartIdNotFound: throw EShotStartIDNotFound();
        default: return;
        }
    }
    // What remains is the page editor, whose bricks array and panel code failures, 355 and 356,
    // are raised here too.
    switch (code) {
    case 1: throw EUnSpecificError(program);
    case 350: throw EFileIsDamaged(program);
    case 351: throw EUncorrectShotFileVersion(program);
    case kPageFileNotFound: throw EMLShotFileNotFound();
    case 353: throw EBrickArrayMarkNotFound();
    case 354: throw EDataArrayMarkNotFound();
    case 355: throw EUncorrectBricksArray();
    case 356: throw EUncorrectPanelCodeInMLShotFile();
    case kPageStartIdNotFound: throw EMLShotStartIDNotFound();
    default: return;
    }
}

} // namespace messageediting

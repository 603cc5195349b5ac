#include "platform/faultbook/faultbook.h"

#include "platform/faultbook/codetable.h"

#include <QStringView>

#include <cstddef>
#include <iterator>

namespace faultbook {
namespace {

struct Wording {
    const char16_t* english;
    const char16_t* slovak;
};

QString pick(const Wording& w, bool slovak)
{
    return QString::fromUtf16(slovak ? w.slovak : w.english);
}

// Headlines by subject, indexed by Subject; %1 is the code, %2 the text the
// caller passed in, quoted so that a name with blanks reads as one.
constexpr Wording kHeadlines[] = {
    {u"Error %1: \"%2\"", u"Chyba %1: „%2“"},
    {u"Error %1 in file \"%2\"", u"Chyba %1 v súbore „%2“"},
    {u"Error %1 on port \"%2\"", u"Chyba %1 na porte „%2“"},
    {u"Error %1 in macro block \"%2\"", u"Chyba %1 v bloku makra „%2“"},
    {u"Error %1 in page \"%2\"", u"Chyba %1 na stránke „%2“"},
};
constexpr Wording kBareHeadline = {u"Error %1", u"Chyba %1"};

// Labels of the third line by context, indexed by Context (Plain has none).
constexpr Wording kContextLabels[] = {
    {nullptr, nullptr},
    {u"Line: %1", u"Riadok: %1"},
    {u"Block: %1", u"Blok: %1"},
    {u"Page: %1", u"Stránka: %1"},
    {u"Expected value: %1", u"Očakávaná hodnota: %1"},
    {u"Setting: %1", u"Nastavenie: %1"},
};

static_assert(std::size(kHeadlines) == static_cast<std::size_t>(Subject::Page) + 1);
static_assert(std::size(kContextLabels) == static_cast<std::size_t>(Context::Setting) + 1);

bool isDecimal(QStringView text)
{
    if (text.startsWith(u'-'))
        text = text.mid(1);
    if (text.isEmpty())
        return false;
    for (QChar c : text)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

QString headline(std::int32_t code, Subject subject, const QString& given, bool slovak)
{
    if (given.isEmpty())
        return pick(kBareHeadline, slovak).arg(code);
    // One pass over both markers, so that a "%" in a path stays as it is.
    return pick(kHeadlines[static_cast<std::size_t>(subject)], slovak).arg(QString::number(code), given);
}

// Numbers (line, block, page) get their label only when they are numbers:
// the same code also arrives with a function name or a hint there.
QString contextLine(Context context, const QString& given, bool slovak)
{
    const bool labelled = context == Context::Expected || context == Context::Setting
                              ? !given.isEmpty()
                              : context != Context::Plain && isDecimal(given);
    if (!labelled)
        return given;
    return pick(kContextLabels[static_cast<std::size_t>(context)], slovak).arg(given);
}

} // namespace

void FillErrorMessage(std::int32_t Code, std::int32_t& HelpContext, std::int32_t& Detail, QString& Line1,
                      QString& Line2, QString& Line3, QString& Line4, std::int32_t Language)
{
    const bool slovak = Language == 1;
    const CodeText* row = findCode(Code);
    const Subject subject = row ? row->subject : Subject::Neutral;
    const Context context = row ? row->context : Context::Plain;

    // Everything is built from copies first: a caller may pass one string
    // for several lines.
    const QString first = headline(Code, subject, Line1, slovak);
    const QString explanation = QString::fromUtf16(row ? (slovak ? row->slovak : row->english) : fallbackText(slovak));
    const QString third = contextLine(context, Line3, slovak);

    HelpContext = row ? row->helpTopic : kFallbackHelpTopic;
    // The senders hand this back as their ErrorCode: the code itself is the
    // number a caller can act on.
    Detail = Code;
    Line1 = first;
    Line2 = explanation;
    Line3 = third;
    // Handed back as the senders' ErrorText: the message on one line.
    Line4 = first + QStringLiteral(": ") + explanation;
}

} // namespace faultbook

#include "platform/faultbook/faultbook.h"

namespace faultbook {

void FillErrorMessage(std::int32_t Code, std::int32_t& HelpContext, std::int32_t& Detail, QString& Line1,
                      QString& Line2, QString& Line3, QString& Line4, std::int32_t Language)
{
    (void)Line4;
    HelpContext = 1;
    Detail = Code;
    const QString where = Line1;
    Line1 = Language == 1 ? QStringLiteral("Chyba %1").arg(Code) : QStringLiteral("Error %1").arg(Code);
    Line2 = where;
    Line3 = Line3;
}

} // namespace faultbook

/*
 * Makes itself Qt's handler for file URLs while it lives, so that opening one appends to a list
 * instead.
 */
#include "common/testsupport/guibrowserprobe.h"

#include <QDesktopServices>

namespace lumiscroll::test {

BrowserProbe::BrowserProbe()
{
    QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "open");
}

BrowserProbe::~BrowserProbe()
{
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
}

void BrowserProbe::open(const QUrl& url)
{
    opened.append(url);
}

} // namespace lumiscroll::test

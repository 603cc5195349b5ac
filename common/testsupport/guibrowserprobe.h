#pragma once
// Stands in for the desktop's browser while it lives: the local files the
// suite asks the desktop to open (help pages) are recorded, not shown.

#include <QList>
#include <QObject>
#include <QUrl>

namespace lumiscroll::test {

class BrowserProbe : public QObject {
    Q_OBJECT
public:
    BrowserProbe();
    ~BrowserProbe() override;

    QList<QUrl> opened;

public Q_SLOTS:
    void open(const QUrl& url);
};

} // namespace lumiscroll::test

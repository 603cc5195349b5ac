#pragma once
// Helpers shared by the effect macro core tests: data files written into a
// fresh folder, a sink that records the readers' messages, and the module
// state's display redirected to a recorder for one test.

#include "effectra/blockreader.h"
#include "effectra/modulestate.h"

#include "common/testsupport/tempsuitehome.h"
#include "common/textfile.h"

#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>

#include <initializer_list>

#include <gtest/gtest.h>

#include <ostream>

// Test failures show strings as text.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace effectra::test {

inline QString s(const char* text) { return QString::fromUtf8(text); }

inline QStringList lines(std::initializer_list<const char*> items)
{
    QStringList out;
    for (const char* item : items)
        out.append(s(item));
    return out;
}

inline QString writeDataFile(const QStringList& lines, const QString& name = QStringLiteral("data.tmp"))
{
    const QString path = lumiscroll::test::freshFolder() + QLatin1Char('/') + name;
    EXPECT_TRUE(lumiscroll::writeTextLines(path, lines));
    return path;
}

inline QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

inline QString missingPath() { return lumiscroll::test::freshFolder() + QStringLiteral("/missing.tmp"); }

struct RecordingSink : MessageSink {
    QList<MacroMessage> messages;
    QList<int> details;
    void errorMessage(const MacroMessage& message) override { messages.append(message); }
    void setDetail(int detail) override { details.append(detail); }
};

// One ErrorMessage call as the module state hands it to its display.
struct ShownMessage {
    int code = 0;
    int detail = 0;
    QStringList texts;
    bool operator==(const ShownMessage&) const = default;
};

// Redirects the module state's display to a list for the fixture's life.
class ShownMessages {
public:
    ShownMessages()
    {
        ModuleState::instance().setErrorMessageHandler(
            [this](int code, int detail, const QString& t1, const QString& t2, const QString& t3, const QString& t4,
                   bool, int, int) { shown.append({code, detail, {t1, t2, t3, t4}}); });
    }
    ~ShownMessages() { ModuleState::instance().setErrorMessageHandler({}); }
    ShownMessages(const ShownMessages&) = delete;
    ShownMessages& operator=(const ShownMessages&) = delete;

    QList<ShownMessage> shown;
};

} // namespace effectra::test

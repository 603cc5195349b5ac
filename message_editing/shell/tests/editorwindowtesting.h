#pragma once
// What the document editors' window tests share: a private copy of the
// sample set, the program's communication options written for a test, menu
// items triggered by name, the rows of a list, damaged documents and the
// report of their open, whether Save asks for a name, and a panel emulator on
// a pseudo-terminal that the program's sends reach (the port layer's fixed
// waits on a manual clock).

#include "common/clock.h"
#include "common/testsupport/guitesthelpers.h"
#include "common/testsupport/tempsuitehome.h"
#include "panel_link/serial/portenvironment.h"
#include "platform/registry/registry.h"
#include "platform/serial/termiosport.h"
#include "shared_dialogs/core/communicateoptions.h"
#include "tools/panel_emulator/panelemulator.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QListWidget>
#include <QStringList>
#include <QTimer>
#include <QVariant>

#include <gtest/gtest.h>

namespace messageediting::test {

// A copy of the sample set in a fresh folder, so that the documents'
// relative bricks resolve and the tests may change it.
inline QString copyOfSamples(const QString& samplesFolder)
{
    const QString folder = lumiscroll::test::freshFolder();
    const QDir samples(samplesFolder);
    for (const QString& sub : {QString(), QStringLiteral("pictures"), QStringLiteral("fonts")}) {
        QDir().mkpath(folder + u'/' + sub);
        for (const QFileInfo& file : QDir(samples.filePath(sub)).entryInfoList(QDir::Files)) {
            const QString target = folder + u'/' + sub + u'/' + file.fileName();
            QFile::copy(file.absoluteFilePath(), target);
            QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
        }
    }
    return folder;
}

// Writes one communication option under communicateKey of the current user.
inline void setCommunicateOption(const QString& communicateKey, sendwise::core::CommunicateOption option,
                                 const QVariant& value)
{
    const auto& spec = sendwise::core::optionSpec(option);
    const sendwise::core::CommunicateRegistry options(lumiscroll::registry::currentUser(), communicateKey);
    ASSERT_TRUE(options.ensureCurrent(spec.group).ok());
    const QString name = QString::fromUtf16(spec.valueName);
    const bool written = value.typeId() == QMetaType::QString
                             ? options.writeText(spec.group, name, value.toString()).ok()
                             : options.writeNumber(spec.group, name, value.toInt()).ok();
    ASSERT_TRUE(written);
}

inline void trigger(const QObject* form, const char* name)
{
    if (auto* item = lumiscroll::test::getChild<QAction>(form, QString::fromLatin1(name)))
        item->trigger();
}

inline QStringList listRows(const QObject* form, const char* name)
{
    QStringList rows;
    if (auto* list = lumiscroll::test::getChild<QListWidget>(form, QString::fromLatin1(name)))
        for (int i = 0; i < list->count(); ++i)
            rows.append(list->item(i)->text());
    return rows;
}

// A document of the given bytes (a damaged one, for the open's checks).
inline void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// The rows of the report window that a failed open shows, gathered into
// reported when it appears.
inline void gatherReportRows(QStringList& reported)
{
    lumiscroll::test::whenWindowShown(QStringLiteral("TReportForm"), [&reported](QWidget* window) {
        for (const char* row : {"Row1", "Row2", "Row3", "Row4"})
            reported << lumiscroll::test::textOf(window, QString::fromLatin1(row));
    });
}

// The bytes of a file, to tell that nothing wrote over it.
inline QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Triggers the Save item of form; true when that opened the Save As dialog
// (which is then cancelled, so nothing is written). Nothing is left waiting
// for the dialog when the Save wrote without asking.
inline bool saveAsksForAName(const QObject* form)
{
    class SaveAsWatch final : public QObject {
    public:
        bool asked = false;

    protected:
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (event->type() == QEvent::Show && watched->isWidgetType() &&
                watched->objectName() == QStringLiteral("SaveAsDialog")) {
                auto* dialog = static_cast<QWidget*>(watched);
                if (dialog->isWindow()) {
                    asked = true;
                    QTimer::singleShot(0, dialog, [dialog] { dialog->close(); });
                }
            }
            return false;
        }
    } watch;
    qApp->installEventFilter(&watch);
    trigger(form, "SaveMenuItem");
    qApp->removeEventFilter(&watch);
    return watch.asked;
}

// Triggers a send item of form; true when the send-all window showed (it is
// saved as the screenshot of that name).
inline bool sendThroughTheSendAllWindow(const QObject* form, const char* item, const QString& screenshot)
{
    bool shown = false;
    lumiscroll::test::whenWindowShown(QStringLiteral("TSDMainForm"), [&shown, screenshot](QWidget* window) {
        shown = true;
        lumiscroll::test::saveScreenshot(window, screenshot);
    });
    trigger(form, item);
    return shown;
}

// A panel at address on a pseudo-terminal, made the program's default port
// and address (chosen by port and address, not by panel name).
class EmulatedPanel {
public:
    EmulatedPanel() = default;
    void connect(const QString& communicateKey, int address)
    {
        QString error;
        ASSERT_TRUE(emulator.start(&error)) << error.toStdString();
        using sendwise::core::CommunicateOption;
        setCommunicateOption(communicateKey, CommunicateOption::DefaultPort, emulator.portPath());
        setCommunicateOption(communicateKey, CommunicateOption::DefaultAddress, address);
        setCommunicateOption(communicateKey, CommunicateOption::DfltPortRequestMode, 0);
    }

    panel_emulator::PanelEmulator emulator{panel_emulator::PanelEmulator::Options{.expectedEndChars = 1}};
    lumiscroll::ManualClock clock;
    wirelink::ScopedPortEnvironment environment{lumiscroll::serial::termiosBackend(), clock};
};

} // namespace messageediting::test

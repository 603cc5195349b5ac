#pragma once
// What the document editors' window tests share: a copy of the sample set,
// communication options written as the communication dialog writes them,
// menu commands by name and the rows of a list.

#include "common/testsupport/guitesthelpers.h"
#include "common/testsupport/tempsuitehome.h"
#include "platform/registry/registry.h"
#include "shared_dialogs/core/communicateoptions.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <gtest/gtest.h>

namespace messageediting::test {

// A copy of the sample set, so that the documents' relative bricks resolve
// and what the programs write beside a document stays out of the sources.
inline QString copyOfSamples()
{
    const QString folder = lumiscroll::test::freshFolder();
    const QDir samples(QStringLiteral(LUMISCROLL_SAMPLES_DIR));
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

// One option under communicateKey of the current user.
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

} // namespace messageediting::test

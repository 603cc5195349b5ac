#pragma once
// For the editors' window tests: a copy of a sample document to edit, and
// the form's menu items triggered by name.

#include "common/testsupport/guitesthelpers.h"
#include "common/testsupport/tempsuitehome.h"

#include <QAction>
#include <QFile>

#include <gtest/gtest.h>

namespace bitmapedit::test {

// A writable copy of the sample samplesFolder/name ("fonts", "pictures") in
// a fresh folder.
inline QString copyOfSample(const QString& samplesFolder, const QString& name)
{
    const QString path = lumiscroll::test::freshFolder() + u'/' + name;
    EXPECT_TRUE(QFile::copy(QStringLiteral(LUMISCROLL_SAMPLES_DIR "/") + samplesFolder + u'/' + name, path));
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    return path;
}

// Triggers the form's menu item of that name (a missing one fails the test).
inline void trigger(const QObject* form, const QString& name)
{
    if (auto* action = lumiscroll::test::getChild<QAction>(form, name))
        action->trigger();
}

} // namespace bitmapedit::test

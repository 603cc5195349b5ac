/*
 * Writing creates keys and reading does not: the put overloads reach their key through key(),
 * which opens in Create mode, while number, text and exists leave a missing path missing. A test
 * can thus check that a key is gone without bringing it back. All helpers work through the one
 * root key of the store.
 */
#pragma once
// A registry store of its own for each test (a fresh folder), with short
// ways to lay out keys and values and to read back what the code wrote.

#include "platform/registry/registry.h"

#include "common/testsupport/tempsuitehome.h"

#include <QString>

#include <cstdint>
#include <optional>

#include <gtest/gtest.h>

namespace sendwise::test {

namespace registry = lumiscroll::registry;

class RegistryFixture : public ::testing::Test {
protected:
    RegistryFixture() : store(lumiscroll::test::freshFolder() + QStringLiteral("/registry")),
                        root(store.rootKey(registry::Root::CurrentUser)) { }

    // On failure the test is marked failed and root is returned, so the caller still has a key to
    // work with.
    registry::Key key(const QString& path)
    {
        const registry::Result<registry::Key> made = root.openSubkey(path, registry::OpenMode::Create);
        EXPECT_TRUE(made.ok()) << path.toStdString();
        return made ? *made : root;
    }
    void put(const QString& path, const QString& name, std::int32_t value)
    {
        EXPECT_TRUE(key(path).writeInt32(name, value).ok());
    }
    void put(const QString& path, const QString& name, const QString& value)
    {
        EXPECT_TRUE(key(path).writeString(name, value).ok());
    }
    void put(const QString& path, const QString& name, const char* value)
    {
        put(path, name, QString::fromUtf8(value));
    }
    std::optional<std::int32_t> number(const QString& path, const QString& name) const
    {
        const registry::Result<registry::Key> k = root.openSubkey(path);
        return k ? k->readInt32(name) : std::nullopt;
    }
    std::optional<QString> text(const QString& path, const QString& name) const
    {
        const registry::Result<registry::Key> k = root.openSubkey(path);
        return k ? k->readString(name) : std::nullopt;
    }
    bool exists(const QString& path) const { return root.subkeyExists(path); }

    // Has to stay declared before root: members are initialised in this order, and root is taken
    // from store.
    registry::Store store;
    const registry::Key root;
};

} // namespace sendwise::test

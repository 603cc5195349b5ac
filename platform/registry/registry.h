#pragma once
// The settings store that stands in for the Windows registry.
//
// Purpose
//   The registry's model: three roots, keys with subkeys, and named values of
//   type string, 32-bit integer or binary. Each root is one SQLite database in
//   a registry folder ("HKEY_CURRENT_USER.sqlite3" and so on), laid out so
//   that an administrator can read and change settings with the sqlite3 tool:
//     CREATE TABLE keys(path TEXT PRIMARY KEY COLLATE NOCASE)
//     CREATE TABLE vals(path TEXT NOT NULL COLLATE NOCASE,
//                       name TEXT NOT NULL COLLATE NOCASE,
//                       type INTEGER NOT NULL, data, PRIMARY KEY(path, name))
//   keys holds one row per key, every ancestor included; a path leaves out the
//   root and joins its parts with "\" ("SOFTWARE\Blenstad\Lumiscroll"). A
//   value's type is 1 string (data TEXT, UTF-8), 3 binary (BLOB) or 4 32-bit
//   integer (INTEGER), and its key is always in keys.
//
// Paths and names
//   Key paths are given with backslashes; a leading "\" (the suite writes
//   "\SOFTWARE\Blenstad\Lumiscroll"), a trailing "\" and empty parts are
//   dropped, so "\A\\B\" names the key "A\B". The empty path is the root
//   itself: it always exists and holds no values. Key and value names match
//   without regard to ASCII letter case (other letters match exactly); the
//   spelling of the first write is kept. A path or name holding a NUL
//   character is refused.
//
// Results
//   Opening a key answers Result<Key>; writes and deletions answer a Status.
//   A failure carries an Error classified by cause: InvalidArgument (caller
//   bug: bad path or name, the root where a key is needed, a copy into its own
//   subtree), KeyMissing / ValueMissing (what the call needs is not there),
//   Busy (another program held the database past the busy timeout) or
//   Database (the file cannot be created, opened, read or written), with a
//   text for logs. A failed write changes nothing.
//   Reads never fail: a missing key or value, a value of another type (or
//   whose stored data does not fit its type), a database that does not exist
//   yet and one that cannot be used all read as missing (std::nullopt, false,
//   an empty list). Failures of an existing database are logged under the
//   category "lumiscroll.registry". Reading never creates a database.
//
// Threading
//   Every call may be made from any thread. A Store keeps one SQLite
//   connection per root, each behind its own mutex: calls on one root are
//   serialised inside the process, calls on different roots run in parallel.
//   Other processes (and other Store objects on the same folder) use their
//   own connections, and SQLite's locking coordinates them.
//
// Timeouts and durability
//   The databases run in WAL mode with synchronous FULL, so readers never wait
//   for writers. Every write is one transaction (BEGIN IMMEDIATE): after a
//   crash it is wholly there or not at all. A write waits up to the store's
//   busy timeout (kDefaultBusyTimeoutMs unless the Store is given another)
//   for another writer, then reports Busy.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>

namespace lumiscroll::registry {

enum class Root { CurrentUser, LocalMachine, ClassesRoot };

// "HKEY_CURRENT_USER", "HKEY_LOCAL_MACHINE", "HKEY_CLASSES_ROOT".
QString rootName(Root root);
// The root of one of those names (exact spelling), else nothing.
std::optional<Root> rootFromName(const QString& name);

enum class Error { InvalidArgument, KeyMissing, ValueMissing, Busy, Database };

class [[nodiscard]] Status {
public:
    Status() = default; // success
    Status(Error error, QString detail) : m_error(error), m_detail(std::move(detail)) { }

    bool ok() const { return !m_error.has_value(); }
    explicit operator bool() const { return ok(); }
    // Only meaningful when !ok().
    Error error() const { return m_error.value_or(Error::Database); }
    const QString& detail() const { return m_detail; }

private:
    std::optional<Error> m_error;
    QString m_detail;
};

template <class T> class [[nodiscard]] Result {
public:
    Result(T value) : m_value(std::move(value)) { }
    // failure must not be ok().
    Result(Status failure) : m_status(std::move(failure)) { }

    bool ok() const { return m_value.has_value(); }
    explicit operator bool() const { return ok(); }
    const T& value() const { return *m_value; }
    T& value() { return *m_value; }
    const T& operator*() const { return *m_value; }
    const T* operator->() const { return &*m_value; }
    const Status& status() const { return m_status; }

private:
    std::optional<T> m_value;
    Status m_status;
};

enum class OpenMode { Existing, Create };

class Key;

// The three root databases of one registry folder.
class Store {
public:
    static constexpr int kDefaultBusyTimeoutMs = 5000;

    // The folder is created on the first write.
    explicit Store(QString folder, int busyTimeoutMs = kDefaultBusyTimeoutMs);
    ~Store();
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    // The process-wide store on lumiscroll::registryFolder(), taken at the
    // first call (tests have LUMISCROLL_HOME pointing at a temporary folder).
    static Store& standard();

    const QString& folder() const;
    QString databasePath(Root root) const;
    Key rootKey(Root root);

    struct Impl; // opaque: the connections, defined in registry.cpp

private:
    friend class Key;
    std::unique_ptr<Impl> m_impl;
};

// A handle on one key: a root and a normalised path. It holds no database
// resources and stays usable as long as its Store; when the key is deleted
// meanwhile, reads see nothing and writes answer KeyMissing. Paths given to
// its functions are relative to it.
class Key {
public:
    Root root() const { return m_root; }
    // Normalised path below the root; empty for the root itself.
    const QString& path() const { return m_path; }
    bool isRoot() const { return m_path.isEmpty(); }

    bool exists() const;

    // An empty path opens this key itself. Create makes the key and every
    // missing ancestor in one transaction.
    Result<Key> openSubkey(const QString& path, OpenMode mode = OpenMode::Existing) const;
    bool subkeyExists(const QString& path) const;
    // Deletes the key with every key and value below it.
    Status deleteSubkey(const QString& path) const;
    // Copies the key from, its values and everything below it, to the key to
    // (created with its ancestors when missing), in one transaction. Values of
    // the same name at the target are overwritten, others there stay. The
    // target may not lie inside the source.
    Status copySubkey(const QString& from, const QString& to) const;
    // Names of the direct subkeys, in ASCII case-insensitive order.
    QStringList subkeyNames() const;

    bool valueExists(const QString& name) const;
    std::optional<QString> readString(const QString& name) const;
    std::optional<std::int32_t> readInt32(const QString& name) const;
    std::optional<QByteArray> readBinary(const QString& name) const;
    // A write replaces a value of the same name whatever its type.
    Status writeString(const QString& name, const QString& data) const;
    Status writeInt32(const QString& name, std::int32_t data) const;
    Status writeBinary(const QString& name, const QByteArray& data) const;
    Status deleteValue(const QString& name) const;
    // Names of the values, in ASCII case-insensitive order.
    QStringList valueNames() const;

private:
    friend class Store;
    Key(Store& store, Root root, QString path) : m_store(&store), m_root(root), m_path(std::move(path)) { }
    Store::Impl& impl() const;

    Store* m_store;
    Root m_root;
    QString m_path;
};

// The current user's root in the standard store: what nearly every caller
// uses, e.g. currentUser().openSubkey("\\SOFTWARE\\Blenstad\\Lumiscroll").
Key currentUser();

} // namespace lumiscroll::registry

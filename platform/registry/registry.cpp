/*
 * Maps calls on keys and values to SQL on one database per root. A Key holds just a store, a root
 * and a path; its functions normalise and check their arguments, then go through readWith or
 * writeWith, which open a Session. The Session locks the root's slot, opens its connection if
 * needed and holds the lock until the call is done. Reads turn failures into empty answers and log
 * them, while writes run inside one transaction and hand back a Status. The slots in Store::Impl
 * are the state that threads share.
 */
#include "platform/registry/registry.h"

#include "common/suitefolder.h"
#include "platform/registry/keypath.h"
#include "platform/registry/sqlitedatabase.h"

#include <QFileInfo>
#include <QLoggingCategory>

#include <sqlite3.h>

#include <array>
#include <limits>
#include <mutex>

namespace lumiscroll::registry {

// Debug messages (each change before it is made) are off unless QT_LOGGING_RULES
// switches them on.
Q_LOGGING_CATEGORY(lcRegistry, "lumiscroll.registry", QtWarningMsg)

namespace {

// These numbers are stored in vals.type, so changing one would make values already written read as
// missing.
enum ValueType : qint64 { kString = 1, kBinary = 3, kInt32 = 4 };

// Its size is also the number of slots in Store::Impl, which are indexed by the enumerator's
// value. A new Root must be added here too, or its index runs past the array.
constexpr std::array<Root, 3> kRoots = {Root::CurrentUser, Root::LocalMachine, Root::ClassesRoot};

// One root's connection, opened on first need and kept for the store's life.
struct RootSlot {
    // Guards db and also the work done through it, since Session keeps it locked for a whole call.
    std::mutex mutex;
    std::unique_ptr<Database> db;
};

} // namespace

struct Store::Impl {
    Impl(QString folderPath, int timeoutMs) : folder(std::move(folderPath)), busyTimeoutMs(timeoutMs) { }
    QString databasePath(Root root) const
    {
        return folder + QLatin1Char('/') + rootName(root) + QStringLiteral(".sqlite3");
    }

    // Read without a lock, as databasePath() may run on several threads at once. This holds as
    // long as nothing assigns folder after construction.
    QString folder;
    int busyTimeoutMs;
    std::array<RootSlot, kRoots.size()> slots;
};

namespace {

// Decides whether a missing database file is left alone or created.
enum class Need { Read, Write };

// Exclusive use of a root's connection for the length of one call.
class Session {
public:
    // The lock is taken before the slot is looked at, so two threads cannot both open the
    // connection. The mutex is not recursive: code running under a Session must not start another
    // one on the same root, or it waits for itself.
    Session(Store::Impl& impl, Root root, Need need) : m_lock(impl.slots[static_cast<std::size_t>(root)].mutex)
    {
        std::unique_ptr<Database>& db = impl.slots[static_cast<std::size_t>(root)].db;
        // The slot is filled only after a successful open, so a failed one is tried again at the
        // next call.
        if (!db) {
            const QString path = impl.databasePath(root);
            // A reader must not create the file: a missing database is an
            // empty registry.
            if (need == Need::Read && !QFileInfo::exists(path))
                return;
            // The flag decides only about creating the file. Database::open asks for read-write
            // access either way, so a connection first opened by a read also serves later writes.
            auto opened = Database::open(path, need == Need::Write, impl.busyTimeoutMs);
            if (!opened) {
                m_status = opened.status();
                qCWarning(lcRegistry).noquote() << "cannot open" << m_status.detail();
                return;
            }
            db = std::move(opened.value());
        }
        m_db = db.get();
    }

    // Null when a read finds no database or opening failed (status()).
    Database* db() const { return m_db; }
    const Status& status() const { return m_status; }

private:
    std::unique_lock<std::mutex> m_lock;
    Database* m_db = nullptr;
    Status m_status;
};

void logReadFailure(const Status& status)
{
    if (!status)
        qCWarning(lcRegistry).noquote() << "read failed:" << status.detail();
}

Status invalid(const QString& what)
{
    return Status(Error::InvalidArgument, what);
}

Status keyMissing(const QString& path)
{
    return Status(Error::KeyMissing, QStringLiteral("no key \"%1\"").arg(path));
}

// Whether the key's row is there; the root always is.
Result<bool> keyRowExists(Database& db, const QString& path)
{
    if (path.isEmpty())
        return true;
    Statement lookup(db.handle(), "SELECT 1 FROM keys WHERE path = ?1");
    lookup.bind(1, path);
    // next() gives false both for no row and for an error, so the status has to be checked before
    // found means anything.
    const bool found = lookup.next();
    if (!lookup.status())
        return lookup.status();
    return found;
}

// Inserts the ancestors first and the key last, skipping rows already there. With "Software"
// present, creating "SOFTWARE\X" adds just "SOFTWARE\X" and leaves the old row's spelling alone.
// Call it inside a write transaction, or a failure part way leaves some of the ancestors behind.
Status createKeyRows(Database& db, const QString& path)
{
    for (const QString& key : keypath::selfAndAncestors(path)) {
        Statement insert(db.handle(), "INSERT INTO keys(path) VALUES(?1) ON CONFLICT DO NOTHING");
        if (Status inserted = insert.bind(1, key).run(); !inserted)
            return inserted;
    }
    return Status();
}

// Binds ?1 to path and ?2, ?3 to the bounds of the subtree below it.
void bindSubtree(Statement& statement, const QString& path)
{
    statement.bind(1, path).bind(2, keypath::subtreeLowerBound(path)).bind(3, keypath::subtreeUpperBound(path));
}

// No foreign key ties the two tables together, so both must be cleared in the same transaction or
// values would outlive their key. path must not be empty, because the subtree bounds only work
// below a named key.
Status deleteKeyRows(Database& db, const QString& path)
{
    for (const char* sql : {"DELETE FROM vals WHERE path = ?1 OR (path > ?2 AND path < ?3)",
             "DELETE FROM keys WHERE path = ?1 OR (path > ?2 AND path < ?3)"}) {
        Statement remove(db.handle(), sql);
        bindSubtree(remove, path);
        if (Status removed = remove.run(); !removed)
            return removed;
    }
    return Status();
}

// Copies the keys below from and the values of from and below it to the
// same places below to. SQLite reads the whole source before it inserts
// (the source and target are the same table), so a source that grows under
// the copy is no concern.
Status copyKeyRows(Database& db, const QString& from, const QString& to)
{
    // Swaps the prefix: copying "A\B" to "X", the row "A\B\C" gives substr from position 4, "\C",
    // and so "X\C". The values of "A\B" itself give an empty rest and land on "X". The keys
    // statement leaves out the source's own row, so the caller must have made the target's row
    // already.
    for (const char* sql : {"INSERT INTO keys(path) SELECT ?4 || substr(path, length(?1) + 1) FROM keys "
                            "WHERE path > ?2 AND path < ?3 ON CONFLICT DO NOTHING",
             "INSERT INTO vals(path, name, type, data) SELECT ?4 || substr(path, length(?1) + 1), name, type, data "
             "FROM vals WHERE path = ?1 OR (path > ?2 AND path < ?3) "
             "ON CONFLICT(path, name) DO UPDATE SET type = excluded.type, data = excluded.data"}) {
        Statement copy(db.handle(), sql);
        bindSubtree(copy, from);
        if (Status copied = copy.bind(4, to).run(); !copied)
            return copied;
    }
    return Status();
}

QStringList readColumn(Statement& query)
{
    QStringList names;
    while (query.next())
        names.append(query.columnText(0));
    logReadFailure(query.status());
    // A failure part way drops the names read so far, so callers get a full list or an empty one.
    return query.status() ? names : QStringList();
}

// The stored data of a value of the wanted type, also checked for the
// storage class an administrator's hand edit might have got wrong.
std::optional<QString> stringData(const Statement& row)
{
    // The row must come from a query that selects type, then data. The storage class is asked for
    // before the data is read, as reading it as another type could convert it.
    if (row.columnInt64(0) != kString || row.columnType(1) != SQLITE_TEXT)
        return std::nullopt;
    return row.columnText(1);
}

std::optional<std::int32_t> int32Data(const Statement& row)
{
    if (row.columnInt64(0) != kInt32 || row.columnType(1) != SQLITE_INTEGER)
        return std::nullopt;
    const qint64 number = row.columnInt64(1);
    // SQLite integers have 64 bits. A hand-edited 4294967296 would be cut down to 0 by the cast,
    // so it reads as missing instead.
    if (number < std::numeric_limits<std::int32_t>::min() || number > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(number);
}

std::optional<QByteArray> binaryData(const Statement& row)
{
    if (row.columnInt64(0) != kBinary || row.columnType(1) != SQLITE_BLOB)
        return std::nullopt;
    return row.columnBlob(1);
}

} // namespace

// The names are also the database file names, so changing one would make the store look for a
// different file.
QString rootName(Root root)
{
    switch (root) {
    case Root::CurrentUser:
        return QStringLiteral("HKEY_CURRENT_USER");
    case Root::LocalMachine:
        return QStringLiteral("HKEY_LOCAL_MACHINE");
    case Root::ClassesRoot:
        return QStringLiteral("HKEY_CLASSES_ROOT");
    }
    // Reached only for a number cast to Root that matches no enumerator.
    return QString();
}

std::optional<Root> rootFromName(const QString& name)
{
    for (Root root : kRoots) {
        if (rootName(root) == name)
            return root;
    }
    return std::nullopt;
}

// Touches no file: connections are opened by the first call that needs them.
Store::Store(QString folder, int busyTimeoutMs) : m_impl(std::make_unique<Impl>(std::move(folder), busyTimeoutMs))
{
}

// Defined here because unique_ptr needs the complete Impl to delete it, and the header only
// declares it.
Store::~Store() = default;

Store& Store::standard()
{
    // A function-local static is initialised once, even when several threads make the first call
    // together.
    static Store store(registryFolder());
    return store;
}

const QString& Store::folder() const
{
    return m_impl->folder;
}

QString Store::databasePath(Root root) const
{
    return m_impl->databasePath(root);
}

Key Store::rootKey(Root root)
{
    return Key(*this, root, QString());
}

Key currentUser()
{
    return Store::standard().rootKey(Root::CurrentUser);
}

// --- Key: reads -----------------------------------------------------------

namespace {

// Runs a read on the key's root; what a missing or unusable database gives
// is the read's empty answer.
template <class Answer, class Read> Answer readWith(Store::Impl& impl, Root root, Read&& read)
{
    Session session(impl, root, Need::Read);
    if (!session.db())
        return Answer{};
    // Runs with the root's lock held, so the answer must own its data and not point into a
    // statement or the connection.
    return read(*session.db());
}

// Runs a write transaction on the key's root, creating the database first
// when it is missing.
Status writeWith(Store::Impl& impl, Root root, const std::function<Status(Database&)>& write)
{
    Session session(impl, root, Need::Write);
    // Session has already logged the failed open, so it is not logged again here.
    if (!session.db())
        return session.status();
    Database& db = *session.db();
    // A failure returned by write rolls the transaction back, so the callbacks can simply return
    // at the first error.
    Status status = db.inWriteTransaction([&] { return write(db); });
    // The other errors, such as KeyMissing, are ordinary answers for the caller and stay out of
    // the log.
    if (!status && (status.error() == Error::Busy || status.error() == Error::Database))
        qCWarning(lcRegistry).noquote() << "write failed:" << status.detail();
    return status;
}

template <class T>
std::optional<T> readValue(
    Store::Impl& impl, const Key& key, const QString& name, std::optional<T> (*extract)(const Statement&))
{
    if (key.isRoot() || !keypath::isValidValueName(name))
        return std::nullopt;
    return readWith<std::optional<T>>(impl, key.root(), [&](Database& db) -> std::optional<T> {
        Statement query(db.handle(), "SELECT type, data FROM vals WHERE path = ?1 AND name = ?2");
        query.bind(1, key.path()).bind(2, name);
        // No row and a failed query both end here; logReadFailure stays silent for the first.
        if (!query.next()) {
            logReadFailure(query.status());
            return std::nullopt;
        }
        // extract has to run now, while the statement still stands on its row.
        return extract(query);
    });
}

} // namespace

Store::Impl& Key::impl() const
{
    return *m_store->m_impl;
}

bool Key::exists() const
{
    return subkeyExists(QString());
}

bool Key::subkeyExists(const QString& path) const
{
    const std::optional<QString> relative = keypath::normalise(path);
    if (!relative)
        return false;
    const QString full = keypath::join(m_path, *relative);
    // The root needs no row, so it exists even when its database does not.
    if (full.isEmpty())
        return true;
    return readWith<bool>(impl(), m_root, [&](Database& db) {
        const Result<bool> found = keyRowExists(db, full);
        logReadFailure(found.status());
        return found.ok() && found.value();
    });
}

Result<Key> Key::openSubkey(const QString& path, OpenMode mode) const
{
    const std::optional<QString> relative = keypath::normalise(path);
    if (!relative)
        return invalid(QStringLiteral("key path holds a NUL character"));
    const Key key(*m_store, m_root, keypath::join(m_path, *relative));
    if (key.isRoot())
        return key;
    if (mode == OpenMode::Create) {
        qCDebug(lcRegistry).noquote() << "creating key" << key.path();
        // Runs a write transaction even when the key is already there, so Create can answer Busy
        // in that case too.
        Status created = writeWith(impl(), m_root, [&](Database& db) { return createKeyRows(db, key.path()); });
        if (!created)
            return created;
        return key;
    }
    // Uses a Session directly because readWith gives the same empty answer for a missing database
    // and for one that failed to open, and here the two need different errors.
    Session session(impl(), m_root, Need::Read);
    // No connection with a good status means there is no file yet, so the key cannot exist.
    if (!session.db())
        return session.status() ? keyMissing(key.path()) : session.status();
    const Result<bool> found = keyRowExists(*session.db(), key.path());
    if (!found)
        return found.status();
    if (!found.value())
        return keyMissing(key.path());
    return key;
}

QStringList Key::subkeyNames() const
{
    return readWith<QStringList>(impl(), m_root, [&](Database& db) {
        if (isRoot()) {
            // The root has no prefix to build bounds from, so its direct subkeys are the paths
            // without a separator.
            Statement query(db.handle(), "SELECT path FROM keys WHERE instr(path, '\\') = 0 ORDER BY path");
            return readColumn(query);
        }
        // For "A", length + 2 is 3: "A\B" gives "B", while "A\B\C" gives "B\C" and is dropped
        // because a separator is left in it.
        Statement query(db.handle(),
            "SELECT substr(path, length(?1) + 2) FROM keys WHERE path > ?2 AND path < ?3 "
            "AND instr(substr(path, length(?1) + 2), '\\') = 0 ORDER BY path");
        bindSubtree(query, m_path);
        return readColumn(query);
    });
}

bool Key::valueExists(const QString& name) const
{
    if (isRoot() || !keypath::isValidValueName(name))
        return false;
    return readWith<bool>(impl(), m_root, [&](Database& db) {
        // Looks at neither type nor data, so a value can exist here while the read functions
        // return nothing for it.
        Statement query(db.handle(), "SELECT 1 FROM vals WHERE path = ?1 AND name = ?2");
        query.bind(1, m_path).bind(2, name);
        const bool found = query.next();
        logReadFailure(query.status());
        return found;
    });
}

std::optional<QString> Key::readString(const QString& name) const
{
    return readValue<QString>(impl(), *this, name, &stringData);
}

std::optional<std::int32_t> Key::readInt32(const QString& name) const
{
    return readValue<std::int32_t>(impl(), *this, name, &int32Data);
}

std::optional<QByteArray> Key::readBinary(const QString& name) const
{
    return readValue<QByteArray>(impl(), *this, name, &binaryData);
}

QStringList Key::valueNames() const
{
    if (isRoot())
        return QStringList();
    return readWith<QStringList>(impl(), m_root, [&](Database& db) {
        Statement query(db.handle(), "SELECT name FROM vals WHERE path = ?1 ORDER BY name");
        query.bind(1, m_path);
        return readColumn(query);
    });
}

// --- Key: writes ----------------------------------------------------------

namespace {

// Upserts one value into the key's row, keeping the spelling of the key and
// of a value name already there; no row is written when the key is gone.
Status writeValue(Store::Impl& impl, const Key& key, const QString& name,
    const std::function<void(Statement&)>& bindData, qint64 type)
{
    if (key.isRoot())
        return invalid(QStringLiteral("values live in keys below the root"));
    if (!keypath::isValidValueName(name))
        return invalid(QStringLiteral("value name holds a NUL character"));
    qCDebug(lcRegistry).noquote() << "writing" << key.path() << name;
    return writeWith(impl, key.root(), [&](Database& db) {
        // Selecting from keys yields one row when the key exists and none when it is gone, which
        // checks and writes in a single statement. The path comes from that row and not from the
        // caller, which keeps the key's stored spelling.
        Statement upsert(db.handle(),
            "INSERT INTO vals(path, name, type, data) SELECT path, ?2, ?3, ?4 FROM keys "
            "WHERE path = ?1 ON CONFLICT(path, name) DO UPDATE SET type = excluded.type, "
            "data = excluded.data");
        upsert.bind(1, key.path()).bind(2, name).bind(3, type);
        // Must bind ?4; a parameter left unbound would be stored as NULL.
        bindData(upsert);
        if (Status written = upsert.run(); !written)
            return written;
        // Overwriting a value counts as a change even when the data is the same, so 0 means that
        // no key row was found.
        return upsert.changes() == 0 ? keyMissing(key.path()) : Status();
    });
}

} // namespace

Status Key::writeString(const QString& name, const QString& data) const
{
    return writeValue(
        impl(), *this, name, [&](Statement& s) { s.bind(4, data); }, kString);
}

Status Key::writeInt32(const QString& name, std::int32_t data) const
{
    return writeValue(
        impl(), *this, name, [&](Statement& s) { s.bind(4, qint64(data)); }, kInt32);
}

Status Key::writeBinary(const QString& name, const QByteArray& data) const
{
    return writeValue(
        impl(), *this, name, [&](Statement& s) { s.bindBlob(4, data); }, kBinary);
}

Status Key::deleteValue(const QString& name) const
{
    if (isRoot() || !keypath::isValidValueName(name))
        return Status(Error::ValueMissing, QStringLiteral("no value \"%1\"").arg(name));
    qCDebug(lcRegistry).noquote() << "deleting value" << m_path << name;
    return writeWith(impl(), m_root, [&](Database& db) {
        Statement remove(db.handle(), "DELETE FROM vals WHERE path = ?1 AND name = ?2");
        if (Status removed = remove.bind(1, m_path).bind(2, name).run(); !removed)
            return removed;
        return remove.changes() == 0
            ? Status(Error::ValueMissing, QStringLiteral("no value \"%1\" in \"%2\"").arg(name, m_path))
            : Status();
    });
}

Status Key::deleteSubkey(const QString& path) const
{
    const std::optional<QString> relative = keypath::normalise(path);
    // An empty path would name this key itself, so a key is deleted through one above it and the
    // root cannot be deleted at all.
    if (!relative || relative->isEmpty())
        return invalid(QStringLiteral("no subkey named to delete"));
    const QString full = keypath::join(m_path, *relative);
    qCDebug(lcRegistry).noquote() << "deleting key" << full;
    return writeWith(impl(), m_root, [&](Database& db) {
        // Checked inside the transaction so that no other writer can change the answer before the
        // deletion. deleteKeyRows does not report that it matched nothing.
        const Result<bool> found = keyRowExists(db, full);
        if (!found)
            return found.status();
        return found.value() ? deleteKeyRows(db, full) : keyMissing(full);
    });
}

Status Key::copySubkey(const QString& from, const QString& to) const
{
    const std::optional<QString> fromRelative = keypath::normalise(from);
    const std::optional<QString> toRelative = keypath::normalise(to);
    if (!fromRelative || !toRelative)
        return invalid(QStringLiteral("key path holds a NUL character"));
    const QString source = keypath::join(m_path, *fromRelative);
    const QString target = keypath::join(m_path, *toRelative);
    if (source.isEmpty() || target.isEmpty())
        return invalid(QStringLiteral("the root can be neither copied nor a copy's target"));
    // Also refuses a copy onto itself, in any ASCII case: "A" to "a\B" fails. The other way round,
    // "A\B" to "A", is allowed.
    if (keypath::isSameOrBelow(target, source))
        return invalid(QStringLiteral("\"%1\" lies inside \"%2\"").arg(target, source));
    qCDebug(lcRegistry).noquote() << "copying key" << source << "to" << target;
    return writeWith(impl(), m_root, [&](Database& db) {
        const Result<bool> found = keyRowExists(db, source);
        if (!found)
            return found.status();
        // Without this check, copying a missing key would succeed and leave an empty target.
        if (!found.value())
            return keyMissing(source);
        // Makes the target's own row and its ancestors, which copyKeyRows relies on. If the copy
        // then fails, the rollback removes these rows too.
        Status created = createKeyRows(db, target);
        return created ? copyKeyRows(db, source, target) : created;
    });
}

} // namespace lumiscroll::registry

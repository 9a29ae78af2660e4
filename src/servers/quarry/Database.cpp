/*
 * Keeps one SQLite connection together with the statements prepared on it, and turns SQLite's
 * results into status codes. `Run`, `RunWhile` and `Ask` go through `Step`, which finds or
 * prepares the statement for a text, binds the values, passes rows to the handler and resets the
 * statement for its next use. The transaction methods run their SQL the same way, and whether a
 * transaction is open is asked of SQLite, not remembered here. An `Open` must succeed before
 * statements, copies or interrupts.
 */
#include "servers/quarry/Database.h"

#include "codes/Codes.h"
#include "platform/support/StatusText.h"

#include <map>
#include <sqlite3.h>

namespace {

constexpr int kBusyTimeoutMs = 3000;
constexpr int kPagesPerCopyStep = 256;

int Bind(sqlite3_stmt* statement, int index, const Database::Value& value) {
    // SQLite keeps only the pointer here, so the bytes must outlive the stepping of the statement;
    // `Step` finishes that before its caller's values go.
    if (const auto* bytes = std::get_if<std::string_view>(&value))
        return sqlite3_bind_blob64(statement, index, bytes->data(), bytes->size(), SQLITE_STATIC);
    return sqlite3_bind_int64(statement, index, std::get<int64>(value));
}

} // namespace

struct Database::Connection {
    ~Connection() {
        // SQLite refuses to close a handle that still has prepared statements, so they go first.
        for (const auto& [sql, statement] : statements)
            sqlite3_finalize(statement);
        sqlite3_close(handle);
    }

    sqlite3* handle = nullptr;
    std::map<std::string, sqlite3_stmt*, std::less<>> statements;
};

int64 Database::Row::Number(int column) const {
    return sqlite3_column_int64(m_statement, column);
}

std::string_view Database::Row::Bytes(int column) const {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(m_statement, column));
    return {bytes, static_cast<size_t>(sqlite3_column_bytes(m_statement, column))};
}

Database::Database() = default;
Database::~Database() = default;

status_t Database::Open(const std::string& path) {
    auto connection = std::make_unique<Connection>();
    if (sqlite3_open_v2(path.c_str(), &connection->handle,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK) {
        const int error = sqlite3_system_errno(connection->handle);
        return error != 0 ? StatusFromErrno(error) : B_ERROR;
    }
    // Without these, `Status` could not tell a moved file from one that is merely read-only.
    sqlite3_extended_result_codes(connection->handle, 1);
    sqlite3_busy_timeout(connection->handle, kBusyTimeoutMs);

    // A data file may come from anywhere, so what its schema asks for is not run.
    for (const int option : {SQLITE_DBCONFIG_ENABLE_TRIGGER, SQLITE_DBCONFIG_ENABLE_VIEW,
                             SQLITE_DBCONFIG_TRUSTED_SCHEMA})
        sqlite3_db_config(connection->handle, option, 0, nullptr);

    // EXTRA also synchronises the folder, without which a power cut can bring a journal back.
    m_connection.swap(connection);
    // `Run` works on `m_connection`, so the new connection is already in place; on failure the
    // swap back restores the former one.
    const status_t status = Run("PRAGMA synchronous = EXTRA");
    if (status != B_OK)
        m_connection.swap(connection);
    return status;
}

status_t Database::Open(const std::string& path, const FileIdentity& expected) {
    if (!expected.IsAt(path))
        return DB_FILE_GONE;
    // Opened apart, so that the present connection stays until the second look at the name has
    // passed.
    Database opened;
    // Whether it opened or not, that may have been another file or none.
    status_t status = opened.Open(path);
    if (!expected.IsAt(path))
        status = DB_FILE_GONE;
    if (status == B_OK)
        m_connection.swap(opened.m_connection);
    return status;
}

template <typename Handler>
status_t Database::Step(std::string_view sql, std::initializer_list<Value> values,
                        const Handler& onRow) {
    // Keyed by the text alone, so what varies belongs in `values`; `onRow` must not run the same
    // text, as it would get this very statement.
    auto known = m_connection->statements.find(sql);
    if (known == m_connection->statements.end()) {
        sqlite3_stmt* prepared = nullptr;
        const int result = sqlite3_prepare_v2(m_connection->handle, sql.data(),
                                              static_cast<int>(sql.size()), &prepared, nullptr);
        if (result != SQLITE_OK)
            return Status(result);
        known = m_connection->statements.emplace(sql, prepared).first;
    }

    sqlite3_stmt* statement = known->second;
    int result = SQLITE_OK;
    int index = 0;
    for (const Value& value : values) {
        if (result == SQLITE_OK)
            result = Bind(statement, ++index, value);
    }
    // A failed bind skips the loop and is reported below; a handler that stops early counts as
    // done, hence `B_OK`.
    while (result == SQLITE_OK || result == SQLITE_ROW) {
        result = sqlite3_step(statement);
        if (result == SQLITE_ROW && !onRow(Row(statement)))
            result = SQLITE_DONE;
    }
    const status_t status = Status(result);
    // Until the reset, a read that was stopped early would keep its lock on the file.
    sqlite3_reset(statement);
    return status;
}

status_t Database::Run(std::string_view sql, std::initializer_list<Value> values,
                       const RowHandler& onRow) {
    return Step(sql, values, [&](const Row& row) {
        if (onRow)
            onRow(row);
        return true;
    });
}

status_t Database::RunWhile(std::string_view sql, std::initializer_list<Value> values,
                            const RowTest& onRow) {
    return Step(sql, values, [&](const Row& row) { return onRow(row); });
}

// Without a row, `answer` keeps its value and the status is still `B_OK`.
status_t Database::Ask(std::string_view sql, int64& answer) {
    return Run(sql, {}, [&](const Row& row) { answer = row.Number(0); });
}

status_t Database::Transact(const std::function<status_t()>& work) {
    status_t status = BeginTransaction();
    if (status == B_OK)
        status = work();
    if (status == B_OK)
        return EndTransaction();
    Discard();
    return status;
}

// Takes the write lock at once, so another writer shows as `B_BUSY` here rather than at the first
// write.
status_t Database::BeginTransaction() {
    return Run("BEGIN IMMEDIATE");
}

status_t Database::EndTransaction() {
    const status_t status = Run("COMMIT");
    // A commit that fails as busy leaves the transaction open; after a successful one this does
    // nothing.
    Discard();
    return status;
}

void Database::Discard() {
    if (InTransaction())
        static_cast<void>(Run("ROLLBACK")); // Should this fail too, the journal does it later.
}

bool Database::InTransaction() const {
    return m_connection && !sqlite3_get_autocommit(m_connection->handle);
}

size_t Database::CacheBytes() const {
    int current = 0;
    int highest = 0;
    if (!m_connection || sqlite3_db_status(m_connection->handle, SQLITE_DBSTATUS_CACHE_USED,
                                           &current, &highest, 0) != SQLITE_OK)
        return 0;
    return static_cast<size_t>(current);
}

// The interrupted statement ends with a code that `Status` has no case for, so its caller sees
// `B_IO_ERROR`.
void Database::Interrupt() {
    sqlite3_interrupt(m_connection->handle);
}

status_t Database::CopyInto(Database& target) {
    sqlite3* destination = target.m_connection->handle;
    sqlite3_backup* copy = sqlite3_backup_init(destination, "main", m_connection->handle, "main");
    if (!copy)
        return target.Status(sqlite3_extended_errcode(destination));

    int result = SQLITE_OK;
    // A step that leaves pages to copy gives `SQLITE_OK`, the last one `SQLITE_DONE`; anything
    // else, busy included, ends the copy, and finishing it then undoes what the target got.
    while (result == SQLITE_OK)
        result = sqlite3_backup_step(copy, kPagesPerCopyStep);
    sqlite3_backup_finish(copy);
    return target.Status(result);
}

status_t Database::Status(int result) const {
    // Compared before the mask: 1032 & 0xff is 8, plain `SQLITE_READONLY`, which would come out as
    // `B_PERMISSION_DENIED`.
    if (result == SQLITE_READONLY_DBMOVED)
        return DB_FILE_GONE;

    constexpr int kPrimaryCode = 0xff;
    switch (result & kPrimaryCode) {
    case SQLITE_OK:
    case SQLITE_DONE:
        return B_OK;
    case SQLITE_ERROR: // Our statements are sound, so it is the tables that are not.
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        return DB_DAMAGED;
    case SQLITE_FULL:
        return B_DEVICE_FULL;
    case SQLITE_READONLY:
    case SQLITE_PERM:
        return B_PERMISSION_DENIED;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return B_BUSY;
    case SQLITE_NOMEM:
        return B_NO_MEMORY;
    default:
        return B_IO_ERROR;
    }
}

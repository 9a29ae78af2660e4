#pragma once

#include "platform/support/Types.h"
#include "servers/quarry/FileIdentity.h"

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

/// One SQLite connection, with failures as the protocol's status codes.
class Database {
public:
    /// Text is bound as a blob.
    using Value = std::variant<int64, std::string_view>;

    /// Valid only during the call that it is handed to.
    class Row {
    public:
        explicit Row(sqlite3_stmt* statement) : m_statement(statement) {}
        int64 Number(int column) const;
        std::string_view Bytes(int column) const;

    private:
        sqlite3_stmt* m_statement;
    };
    using RowHandler = std::function<void(const Row&)>;
    /// Gives false to stop at that row.
    using RowTest = std::function<bool(const Row&)>;

    Database();
    ~Database();

    /// The file must exist. On failure the connection stays as it was.
    [[nodiscard]] status_t Open(const std::string& path);
    /// The same, for the file that the name must lead to: a connection is opened by name, and only
    /// when the name leads to that file before and after is it on that file. Else `DB_FILE_GONE`.
    [[nodiscard]] status_t Open(const std::string& path, const FileIdentity& expected);

    /// Runs one statement, which stays prepared for the next call with the same text.
    [[nodiscard]] status_t Run(std::string_view sql, std::initializer_list<Value> values = {},
                               const RowHandler& onRow = {});
    /// As `Run`, but stops after the row for which `onRow` gives false, as if it had been the last.
    [[nodiscard]] status_t RunWhile(std::string_view sql, std::initializer_list<Value> values,
                                    const RowTest& onRow);
    /// Runs a statement that gives one number.
    [[nodiscard]] status_t Ask(std::string_view sql, int64& answer);

    /// Commits when `work` succeeds; otherwise, or when the commit fails, nothing has changed.
    [[nodiscard]] status_t Transact(const std::function<status_t()>& work);

    /// A transaction that stays open across calls, until `EndTransaction` or `Discard`.
    [[nodiscard]] status_t BeginTransaction();
    /// Commits; when that fails, nothing of the transaction has changed.
    [[nodiscard]] status_t EndTransaction();
    /// Undoes an open transaction, if there is one.
    void Discard();
    bool InTransaction() const;
    /// What the pages that the connection holds in memory take, those that it changed too.
    size_t CacheBytes() const;

    /// Makes the statement that the connection runs on another thread fail soon. Does nothing
    /// while it runs none. The connection must stay open meanwhile.
    void Interrupt();

    /// Replaces the content of `target` with a committed state of this database. Other connections
    /// can write meanwhile.
    [[nodiscard]] status_t CopyInto(Database& target);

private:
    struct Connection;

    status_t Status(int result) const;
    template <typename Handler>
    status_t Step(std::string_view sql, std::initializer_list<Value> values, const Handler& onRow);

    std::unique_ptr<Connection> m_connection;
};

#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;

namespace Service {

// One SQLite value as the service reads and binds it.
using SqlValue = std::variant<std::nullptr_t, std::int64_t, std::string>;
using SqlRow = std::vector<SqlValue>;

// The service's store: one SQLite connection, every statement parameterised. Safe to use from the
// server's worker threads; a transaction holds the connection for its whole body.
class Database final {
public:
    // Opens (creating when missing) the file; ":memory:" for a store that dies with the object.
    // Throws std::runtime_error when the file cannot be opened.
    explicit Database(const std::filesystem::path& file);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // Runs `sql` with `params` bound to its "?" in order and returns every row.
    std::vector<SqlRow> Query(const std::string& sql, const std::vector<SqlValue>& params = {});
    void Execute(const std::string& sql, const std::vector<SqlValue>& params = {});
    std::int64_t LastInsertId() const;

    // Runs `body` in one transaction: committed when it returns, rolled back when it throws
    // (the exception goes on to the caller).
    void Transaction(const std::function<void()>& body);

    static std::int64_t Int(const SqlValue& value);
    static std::string Text(const SqlValue& value);

private:
    sqlite3* db_ = nullptr;
    std::recursive_mutex mutex_;
};

} // namespace Service

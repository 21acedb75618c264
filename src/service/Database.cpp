#include "service/Database.hpp"

#include <sqlite3.h>

#include <stdexcept>

namespace Service {
namespace {

struct Statement {
    sqlite3_stmt* stmt = nullptr;
    ~Statement() { sqlite3_finalize(stmt); }
};

[[noreturn]] void Fail(sqlite3* db, const std::string& what)
{
    throw std::runtime_error(what + ": " + sqlite3_errmsg(db));
}

} // namespace

Database::Database(const std::filesystem::path& file)
{
    if (sqlite3_open_v2(file.string().c_str(), &db_,
            SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX, nullptr)
        != SQLITE_OK) {
        const std::string error = db_ ? sqlite3_errmsg(db_) : "out of memory";
        sqlite3_close(db_);
        db_ = nullptr;
        throw std::runtime_error("cannot open the store " + file.string() + ": " + error);
    }
    sqlite3_busy_timeout(db_, 2000);
    Execute("PRAGMA journal_mode=WAL");
    Execute("PRAGMA foreign_keys=ON");
}

Database::~Database()
{
    sqlite3_close(db_);
}

std::vector<SqlRow> Database::Query(const std::string& sql, const std::vector<SqlValue>& params)
{
    std::lock_guard lock(mutex_);
    Statement statement;
    if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &statement.stmt, nullptr) != SQLITE_OK)
        Fail(db_, "prepare");
    for (std::size_t i = 0; i < params.size(); ++i) {
        const int index = static_cast<int>(i) + 1;
        int rc = SQLITE_OK;
        if (const auto* number = std::get_if<std::int64_t>(&params[i]))
            rc = sqlite3_bind_int64(statement.stmt, index, *number);
        else if (const auto* text = std::get_if<std::string>(&params[i]))
            rc = sqlite3_bind_text(
                statement.stmt, index, text->data(), static_cast<int>(text->size()), SQLITE_TRANSIENT);
        else
            rc = sqlite3_bind_null(statement.stmt, index);
        if (rc != SQLITE_OK)
            Fail(db_, "bind");
    }
    std::vector<SqlRow> rows;
    for (;;) {
        const int rc = sqlite3_step(statement.stmt);
        if (rc == SQLITE_DONE)
            break;
        if (rc != SQLITE_ROW)
            Fail(db_, "step");
        SqlRow row;
        const int columns = sqlite3_column_count(statement.stmt);
        for (int c = 0; c < columns; ++c) {
            switch (sqlite3_column_type(statement.stmt, c)) {
            case SQLITE_NULL:
                row.emplace_back(nullptr);
                break;
            case SQLITE_INTEGER:
                row.emplace_back(static_cast<std::int64_t>(sqlite3_column_int64(statement.stmt, c)));
                break;
            default: {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement.stmt, c));
                row.emplace_back(std::string(text ? text : ""));
            }
            }
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

void Database::Execute(const std::string& sql, const std::vector<SqlValue>& params)
{
    Query(sql, params);
}

std::int64_t Database::LastInsertId() const
{
    return sqlite3_last_insert_rowid(db_);
}

void Database::Transaction(const std::function<void()>& body)
{
    std::lock_guard lock(mutex_);
    Execute("BEGIN IMMEDIATE");
    try {
        body();
    } catch (...) {
        Execute("ROLLBACK");
        throw;
    }
    Execute("COMMIT");
}

std::int64_t Database::Int(const SqlValue& value)
{
    if (const auto* number = std::get_if<std::int64_t>(&value))
        return *number;
    if (const auto* text = std::get_if<std::string>(&value))
        return std::strtoll(text->c_str(), nullptr, 10);
    return 0;
}

std::string Database::Text(const SqlValue& value)
{
    if (const auto* text = std::get_if<std::string>(&value))
        return *text;
    if (const auto* number = std::get_if<std::int64_t>(&value))
        return std::to_string(*number);
    return {};
}

} // namespace Service

/*
 * Runs SQL through SQLite and hands each result back as rows of text. All compiles or reuses a
 * statement, binds its values, steps through it and resets it; Run, Insert, One and Number are
 * built on All. They share one error string: the first failure stays in it and turns later
 * statements into no-ops until Open or Begin clears it. A caller can therefore issue a series of
 * statements after Begin and learn from End whether the whole series held.
 */
#include "localserver/Database.h"

#include <sqlite3.h>

#include <cstdlib>

namespace localserver {
namespace {

constexpr int kBusyTimeoutMs = 5000;  // Two games may embed a server on the same file.

int Bind(sqlite3_stmt* statement, int index, const Value& value) {
    if (const Int* number = std::get_if<Int>(&value)) return sqlite3_bind_int64(statement, index, *number);
    if (const auto* text = std::get_if<std::string_view>(&value)) {
        // An empty view may carry a null pointer, which SQLite would bind as NULL instead of as an
        // empty text.
        const char* bytes = text->empty() ? "" : text->data();
        // SQLITE_STATIC means that SQLite keeps the pointer and makes no copy, so the caller's
        // text must stay alive until All clears the bindings.
        return sqlite3_bind_text(statement, index, bytes, static_cast<int>(text->size()), SQLITE_STATIC);
    }
    return sqlite3_bind_null(statement, index);
}

Row ReadRow(sqlite3_stmt* statement) {
    Row row;
    const int columns = sqlite3_column_count(statement);
    row.fields.reserve(columns);
    for (int column = 0; column < columns; ++column) {
        // SQLite gives a null pointer for NULL, so a NULL column is stored as an empty text and
        // reads as 0.
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        row.Add(sqlite3_column_name(statement, column), text ? text : "");
    }
    return row;
}

Int ToInt(const std::string& text) { return std::strtoll(text.c_str(), nullptr, 10); }

}  // namespace

Row& Row::Add(std::string_view name, std::string_view text) {
    fields.push_back({std::string(name), std::string(text)});
    return *this;
}

std::string Row::Text(std::string_view name) const {
    for (const Field& field : fields) {
        if (field.name == name) return field.text;
    }
    return {};
}

Int Row::operator[](std::string_view name) const { return ToInt(Text(name)); }

bool Database::Open(const std::string& path) {
    error.clear();
    return Check(sqlite3_open(path.c_str(), &handle)) && Check(sqlite3_busy_timeout(handle, kBusyTimeoutMs));
}

void Database::Close() {
    // Statements go first, because sqlite3_close refuses to close a handle that still has some.
    for (const auto& [sql, statement] : statements) sqlite3_finalize(statement);
    statements.clear();
    sqlite3_close(handle);
    handle = nullptr;
}

void Database::Begin() {
    error.clear();
    // IMMEDIATE takes the write lock at once, so waiting for another process happens here and not
    // halfway through a command.
    Run("BEGIN IMMEDIATE");
}

bool Database::End(bool commit) {
    if (commit) Run("COMMIT");
    if (commit && error.empty()) return true;
    // Reached after a failed COMMIT too. It bypasses Run, which does nothing once an error is set.
    sqlite3_exec(handle, "ROLLBACK", nullptr, nullptr, nullptr);
    return false;
}

void Database::RunScript(const char* sql) {
    if (error.empty()) Check(sqlite3_exec(handle, sql, nullptr, nullptr, nullptr));
}

int Database::Run(std::string_view sql, Values values) {
    All(sql, values);
    // SQLite counts the latest INSERT, UPDATE or DELETE, so the number means something only after
    // one of these.
    return error.empty() ? sqlite3_changes(handle) : 0;
}

Int Database::Insert(std::string_view sql, Values values) {
    return Run(sql, values) > 0 ? sqlite3_last_insert_rowid(handle) : 0;
}

Rows Database::All(std::string_view sql, Values values) {
    Rows rows;
    sqlite3_stmt* statement = error.empty() ? Prepare(sql) : nullptr;
    if (!statement) return rows;

    int index = 0;
    for (const Value& value : values) Check(Bind(statement, ++index, value));
    int status = SQLITE_OK;
    while (error.empty() && (status = sqlite3_step(statement)) == SQLITE_ROW) rows.push_back(ReadRow(statement));
    Check(status);
    // Done after a failure as well: the statement stays in the cache, and SQLite refuses to bind
    // to one that was not reset.
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return rows;
}

Row Database::One(std::string_view sql, Values values) {
    Rows rows = All(sql, values);
    return rows.empty() ? Row{} : std::move(rows.front());
}

Int Database::Number(std::string_view sql, Values values) {
    const Row row = One(sql, values);
    return row ? ToInt(row.fields.front().text) : 0;
}

sqlite3_stmt* Database::Prepare(std::string_view sql) {
    // The whole SQL text is the key, so values belong in parameters; spliced into the text, each
    // new value would add a statement that stays until Close.
    if (const auto found = statements.find(sql); found != statements.end()) return found->second;
    sqlite3_stmt* statement = nullptr;
    if (!Check(sqlite3_prepare_v2(handle, sql.data(), static_cast<int>(sql.size()), &statement, nullptr))) {
        return nullptr;
    }
    statements.emplace(sql, statement);
    return statement;
}

bool Database::Check(int status) {
    if (status == SQLITE_OK || status == SQLITE_DONE) return true;
    if (error.empty()) error = sqlite3_errmsg(handle);
    return false;
}

}  // namespace localserver

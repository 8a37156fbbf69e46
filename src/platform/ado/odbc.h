// The ODBC side of the ADO classes: a session over one connection handle and
// a cursor over one statement handle. Internal to this folder; the only
// header of the program that includes the ODBC headers.
#pragma once

#include <sql.h>
#include <sqlext.h>
#include <sqlucode.h>

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/value.h"

namespace ado {
struct CellText;
}

namespace ado::detail {

class Cursor;

// A runtime error of this layer: subsystem "ADO", the operation, a
// description; with a handle, the driver's diagnostics (message in the
// description, SQLSTATE as the subcode text, native code as the subcode).
[[noreturn]] void raise(int gencode, const char* operation, std::string description);
[[noreturn]] void raise_odbc(int gencode, const char* operation, SQLSMALLINT handle_type, SQLHANDLE handle);

class Session : public std::enable_shared_from_this<Session> {
public:
    // Connects with an ODBC connection string (no dialog); login_timeout in
    // seconds, 0 for none.
    static std::shared_ptr<Session> connect(const std::string& odbc_text, int login_timeout);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    bool open() const noexcept { return dbc_ != SQL_NULL_HDBC; }
    // Closes the cursors still open on the session, then the connection.
    void close() noexcept;

    // Runs a statement with its parameters; the cursor stands on the first
    // row of the first result that has columns (or at its end).
    std::shared_ptr<Cursor> execute(const std::string& text, const std::vector<rt::Value>& params, int timeout);

    // Whether the driver reads a cell of a row in a fetched block
    // (SQLSetPos, then SQLGetData on a bound column).
    bool reads_cells_of_blocks();

private:
    Session() = default;
    SQLHDBC dbc_ = SQL_NULL_HDBC;
    int cells_of_blocks_ = -1;  // not asked yet
    std::vector<std::weak_ptr<Cursor>> cursors_;
};

// The most characters of a text cell that are read: the longest text a
// table's field holds (a character field of 65535 bytes). The rest of a
// longer cell is never read, so a cell of any size costs no more memory.
constexpr size_t kLongestCellText = 65535;

class Cursor {
public:
    struct Column {
        std::string name;  // as the result names it, in the program's code page
        SQLSMALLINT type = 0;
        SQLSMALLINT scale = 0;
        SQLULEN size = 0;  // as the driver describes it
        // Bound reading: the C type, the bytes a row takes in data, and the
        // block's values and lengths (or SQL_NULL_DATA).
        SQLSMALLINT c_type = 0;
        size_t width = 0;
        bool long_text = false;  // its longer values read whole when asked for
        std::vector<unsigned char> data;
        std::vector<SQLLEN> length;
    };

    Cursor(std::shared_ptr<Session> s, SQLHSTMT stmt) : session_(std::move(s)), stmt_(stmt) {}
    ~Cursor() { release(); }
    Cursor(const Cursor&) = delete;
    Cursor& operator=(const Cursor&) = delete;

    // Reads the result's columns and the first row.
    void start();
    bool open() const noexcept { return open_; }
    bool eof() const noexcept { return eof_; }
    long rows_read() const noexcept { return rows_read_; }
    // Reads the next row; at the end the statement is finished, so that the
    // connection is free for the next one.
    void next();
    // The column of a name (without regard to case) or 0-based position; -1
    // when there is none.
    int column_of(std::string_view name) const;
    size_t column_count() const noexcept { return columns_.size(); }
    // The current row's value of a column (0-based).
    rt::Value value(size_t column) const;
    // The current row's cell of a column (0-based) as text, no value made:
    // false for NULL (out empty). Texts in the program's code page, decimals
    // as the driver wrote them, whole numbers in digits, other numbers in
    // their shortest exact form, logicals 1 or 0, dates yyyy-mm-dd and
    // date-times as value() shows them. The view holds until the cursor
    // moves or the same column is asked for again.
    bool text(size_t column, std::string_view& out) const;
    // The current row's cells of the columns numbered from 1 (each within
    // the row: the caller checks) as text() gives them, in one call a row:
    // cells[k] the cell of numbers[k]. A text that is not the bound buffer
    // itself is made in the cell's own room, so that a column may be given
    // twice; the views hold until the cursor moves or a room changes.
    void texts(std::span<const int> numbers, ado::CellText* cells) const;
    // Frees the statement; the cursor counts as closed from then on.
    void release() noexcept;

    // Rows are fetched in blocks into bound buffers when every column has a
    // bounded size; off, each cell is asked for alone. For the tests that
    // compare the two.
    static void set_block_reads(bool on) noexcept;
    bool reads_blocks() const noexcept { return bound_; }

private:
    struct Cell {
        rt::Value value;     // NIL for NULL
        bool stamp = false;  // a date-time: value holds the date, the rest below
        int seconds = 0;     // time of day
        int fraction = 0;    // nanoseconds
    };
    void read_row();
    void bind_columns();
    void fetch_block();
    Cell bound_cell(size_t column) const;
    Cell read_text(size_t column) const;
    rt::Value shown(const Cell& c) const;
    // A cell's text made in `room` where it is not the bound buffer itself.
    bool cell_text(const Cell& c, std::string& room, std::string_view& out) const;
    bool bound_text(size_t column, std::string& room, std::string_view& out) const;
    void finish() noexcept;

    std::shared_ptr<Session> session_;
    SQLHSTMT stmt_;
    std::vector<Column> columns_;
    std::vector<Cell> row_;
    bool open_ = true;
    bool eof_ = true;
    long rows_read_ = 0;
    // Block reading: rows fetched into the buffers, the one standing, and
    // each row's status.
    bool bound_ = false;
    SQLULEN fetched_ = 0;
    SQLULEN at_ = 0;
    std::vector<SQLUSMALLINT> status_;
    // Long texts of the current row read whole, by column.
    mutable std::vector<std::pair<size_t, rt::Value>> whole_;
    // The texts text() gives where the bound buffer is not the text itself.
    mutable std::vector<std::string> texts_;
};

}  // namespace ado::detail

/*
 * Runs SQL statements through ODBC and hands their rows on as runtime values or as text.
 * Session::connect opens the connection, and Session::execute binds the parameters, runs the
 * statement and returns a Cursor that start() has already moved to the first row or to the end. A
 * cursor reads either blocks of rows into bound column buffers or one row at a time into row_;
 * value(), text() and texts() hide which of the two is in use. The session keeps weak pointers to
 * its cursors, so that close() can free their statements before it disconnects. Failures reported
 * by the driver leave as rt::Error with the subsystem "ADO".
 */
#include "platform/ado/odbc.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <stdexcept>

#include "platform/ado/ado.h"
#include "platform/ado/classes.h"
#include "platform/os/codepage.h"
#include "platform/runtime/date.h"
#include "platform/runtime/error.h"

namespace ado::detail {

namespace {

// The casts between char16_t and SQLWCHAR buffers here, and the byte counts taken from
// sizeof(char16_t), hold only while both have the same size.
static_assert(sizeof(SQLWCHAR) == sizeof(char16_t), "the driver manager's wide characters are UTF-16");

// One environment serves the whole process: the static is set up on first use, which the language
// guarantees happens once even with several threads. A failed allocation yields the null handle,
// which connect() turns into an error.
SQLHENV environment() {
    static SQLHENV env = []() -> SQLHENV {
        SQLHENV h = SQL_NULL_HENV;
        if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &h))) return SQL_NULL_HENV;
        // The ODBC version must be declared before a connection handle is allocated from the
        // environment; the driver manager refuses the allocation otherwise.
        SQLSetEnvAttr(h, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
        return h;
    }();
    return env;
}

// The result points into s, so it holds only while s is neither changed nor destroyed.
SQLWCHAR* wide(std::u16string& s) { return reinterpret_cast<SQLWCHAR*>(s.data()); }

// What the driver says about a failure, copied out so that it outlives the handle it was read
// from.
struct Diag {
    std::string state;
    int native = 0;
    std::string message;
};

// Joins the messages of up to eight diagnostic records with blanks, but takes the state and the
// native code from the first record, which ODBC ranks as the most important. It must run before
// another call on the same handle, since that call clears the records.
Diag read_diag(SQLSMALLINT type, SQLHANDLE h) {
    Diag d;
    for (SQLSMALLINT rec = 1; rec <= 8; ++rec) {
        char16_t state[6] = {};
        char16_t text[1024] = {};
        SQLINTEGER native = 0;
        SQLSMALLINT len = 0;
        SQLRETURN rc = SQLGetDiagRecW(type, h, rec, reinterpret_cast<SQLWCHAR*>(state), &native,
                                      reinterpret_cast<SQLWCHAR*>(text), 1023, &len);
        if (!SQL_SUCCEEDED(rc)) break;
        // The driver reports the message's full length even when it was cut to fit, so len is held
        // to the 1023 characters that the buffer can carry.
        std::string msg = os::utf16_to_cp437(std::u16string_view(text, std::min<size_t>(len < 0 ? 0 : len, 1023)));
        while (!msg.empty() && (msg.back() == '\n' || msg.back() == '\r' || msg.back() == ' ')) msg.pop_back();
        if (rec == 1) {
            // An SQLSTATE is five characters; the sixth element of the buffer is the terminator.
            d.state = os::utf16_to_cp437(std::u16string_view(state, 5));
            d.native = static_cast<int>(native);
        }
        if (!msg.empty()) {
            if (!d.message.empty()) d.message += " ";
            d.message += msg;
        }
    }
    // Keeps the raised error from having an empty description when the driver leaves no record.
    if (d.message.empty()) d.message = "The database driver reported an error without a message";
    return d;
}

// Takes a Diag already read rather than a handle, so that connect() can free the failed connection
// first and raise afterwards.
[[noreturn]] void raise_diag(int gencode, const char* operation, const Diag& d) {
    rt::Error e = rt::Error::make(gencode, operation, d.message);
    e.subsystem = "ADO";
    e.subcode = d.native;
    e.subcodetext = d.state;
    throw e;
}

// Buffers of the bound parameters, alive until the statement has run.
struct Param {
    // One Param serves one marker, and bind() fills the member that fits the value's type. ODBC
    // keeps the addresses of these members and reads them when the statement runs.
    std::u16string text;
    int32_t whole = 0;
    double real = 0;
    unsigned char bit = 0;
    SQL_DATE_STRUCT day{};
    SQLLEN ind = 0;
};

// Binds marker n, counted from 1, by the runtime type of the value. The driver gets addresses
// inside p, not copies, so p must stay in place until SQLExecDirectW returns.
void bind(SQLHSTMT st, SQLUSMALLINT n, const rt::Value& v, Param& p) {
    SQLRETURN rc;
    if (v.is_string()) {
        p.text = os::cp437_to_utf16(v.string_value());
        p.ind = static_cast<SQLLEN>(p.text.size() * sizeof(char16_t));
        // A column size of 0 is not valid for a character parameter, so an empty text is declared
        // one character wide. p.ind stays 0, which still sends an empty text and not NULL.
        SQLULEN chars = p.text.empty() ? 1 : p.text.size();
        // SQL Server's nvarchar(n) ends at 4000 characters, so a text of 4001 goes as a long type.
        SQLSMALLINT type = chars > 4000 ? SQL_WLONGVARCHAR : SQL_WVARCHAR;
        rc = SQLBindParameter(st, n, SQL_PARAM_INPUT, SQL_C_WCHAR, type, chars, 0, wide(p.text), p.ind, &p.ind);
    } else if (v.is_long()) {
        p.whole = v.long_value();
        // A null indicator pointer tells the driver that the value is not NULL; the fixed-size
        // types need no length.
        rc = SQLBindParameter(st, n, SQL_PARAM_INPUT, SQL_C_SLONG, SQL_INTEGER, 0, 0, &p.whole, 0, nullptr);
    } else if (v.is_float()) {
        p.real = v.float_value();
        rc = SQLBindParameter(st, n, SQL_PARAM_INPUT, SQL_C_DOUBLE, SQL_DOUBLE, 0, 0, &p.real, 0, nullptr);
    } else if (v.is_logical()) {
        p.bit = v.logical_value() ? 1 : 0;
        rc = SQLBindParameter(st, n, SQL_PARAM_INPUT, SQL_C_BIT, SQL_BIT, 1, 0, &p.bit, 0, nullptr);
    } else if (v.is_date()) {
        rt::Ymd d = rt::day_to_ymd(v.date_value());
        p.day.year = static_cast<SQLSMALLINT>(d.year);
        p.day.month = static_cast<SQLUSMALLINT>(d.month);
        p.day.day = static_cast<SQLUSMALLINT>(d.day);
        // Day number 0 is the empty date and goes to the database as NULL; the year, month and day
        // filled in above are then ignored.
        p.ind = v.date_value() == 0 ? SQL_NULL_DATA : static_cast<SQLLEN>(sizeof p.day);
        rc = SQLBindParameter(st, n, SQL_PARAM_INPUT, SQL_C_TYPE_DATE, SQL_TYPE_DATE, 10, 0, &p.day, 0, &p.ind);
    } else if (v.is_nil()) {
        p.ind = SQL_NULL_DATA;
        // NULL needs some type to be declared, and a one-character text is used. p.bit merely
        // supplies an address, as the indicator keeps the driver from reading it.
        rc = SQLBindParameter(st, n, SQL_PARAM_INPUT, SQL_C_CHAR, SQL_VARCHAR, 1, 0, &p.bit, 0, &p.ind);
    } else {
        raise(rt::EG_ARG, "ADOCOMMAND:EXECUTE",
              "Parameter " + std::to_string(n) + " is a value that cannot be sent to the database");
    }
    if (!SQL_SUCCEEDED(rc)) raise_odbc(rt::EG_ARG, "ADOCOMMAND:EXECUTE", SQL_HANDLE_STMT, st);
}

// Read when a cursor binds its columns, so switching it changes statements run afterwards and
// leaves open cursors as they are. Relaxed order is enough because no other data is published
// through it.
std::atomic<bool> g_block_reads{true};

// Rows a block fetch brings at most, and the bytes its buffers take at most
// (wide rows come in smaller blocks); the longest text (in characters) a
// bound cell is made for, beyond which a column is read a cell at a time.
constexpr SQLULEN kBlockRows = 256;
// 4 MiB. bind_columns() divides it by the size of a row to get the number of rows in a block.
constexpr size_t kBlockBytes = size_t{4} << 20;
// Compared with the column size the driver reports, and counted in characters; the buffer made for
// such a text is about twice as many UTF-16 units.
constexpr SQLULEN kLongestBound = 4000;
// The characters a long text's bound cell holds; a longer value is read
// whole from the driver when asked for.
constexpr SQLULEN kLongTextBound = 256;

// How a column is read bound: its C type and the bytes of one row's value;
// a width of 0 when it is not (binary and long columns, types read as the
// driver writes them).
size_t bound_width(SQLSMALLINT type, SQLULEN size, bool long_texts, SQLSMALLINT& c_type, bool& long_text) {
    // When 0 is returned c_type is left as it was, so the caller must look at the width first. The
    // cases here and those in read_row() have to agree on how a type is read, or the same column
    // would give different values in the two modes.
    long_text = false;
    switch (type) {
        case SQL_BIT:
            c_type = SQL_C_BIT;
            return sizeof(unsigned char);
        case SQL_TINYINT:
        case SQL_SMALLINT:
        case SQL_INTEGER:
        case SQL_BIGINT:
            // The integer types share a 64-bit buffer, so reading them back needs one case
            // whatever the column's size.
            c_type = SQL_C_SBIGINT;
            return sizeof(SQLBIGINT);
        case SQL_REAL:
        case SQL_FLOAT:
        case SQL_DOUBLE:
            c_type = SQL_C_DOUBLE;
            return sizeof(double);
        case SQL_DECIMAL:
        case SQL_NUMERIC:
            // Decimals come as text, as in read_row(), so that the driver writes out the digits
            // and no numeric struct has to be unpacked.
            c_type = SQL_C_CHAR;
            return 128;
        case SQL_TYPE_DATE:
            c_type = SQL_C_TYPE_DATE;
            return sizeof(SQL_DATE_STRUCT);
        case SQL_TYPE_TIMESTAMP:
            c_type = SQL_C_TYPE_TIMESTAMP;
            return sizeof(SQL_TIMESTAMP_STRUCT);
        case SQL_CHAR:
        case SQL_VARCHAR:
        case SQL_WCHAR:
        case SQL_WVARCHAR:
            // Leaves the switch for the long-text path below; a size of 0 means the driver did not
            // say how long the text may be.
            if (size == 0 || size > kLongestBound) break;
            // A character outside the basic plane takes two UTF-16 units;
            // the last unit is the terminator.
            c_type = SQL_C_WCHAR;
            // For a column of 100 characters: 2 * 100 + 1 = 201 units, 402 bytes.
            return (2 * size + 1) * sizeof(char16_t);
        case SQL_LONGVARCHAR:
        case SQL_WLONGVARCHAR:
            break;
        default:
            return 0;
    }
    // A long text, or one of no known size.
    if (!long_texts) return 0;
    c_type = SQL_C_WCHAR;
    long_text = true;
    return (kLongTextBound + 1) * sizeof(char16_t);
}

// Compares names without regard to case for the letters a to z; other bytes must match exactly, so
// accented letters in different case are different names.
bool same_name(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'a' && x <= 'z') x = static_cast<char>(x - 32);
        if (y >= 'a' && y <= 'z') y = static_cast<char>(y - 32);
        if (x != y) return false;
    }
    return true;
}

}  // namespace

// For errors found here rather than by the driver: no native code or SQLSTATE is set.
void raise(int gencode, const char* operation, std::string description) {
    rt::Error e = rt::Error::make(gencode, operation, std::move(description));
    e.subsystem = "ADO";
    throw e;
}

// The type must be the handle's own kind, since the diagnostics are looked up by both. When a
// handle could not be allocated, its parent is passed instead: the environment for a connection,
// the connection for a statement.
void raise_odbc(int gencode, const char* operation, SQLSMALLINT type, SQLHANDLE h) {
    raise_diag(gencode, operation, read_diag(type, h));
}

// ---- Session ----------------------------------------------------------------

std::shared_ptr<Session> Session::connect(const std::string& odbc_text, int login_timeout) {
    const char* op = "ADOCONNECTION:OPEN";
    SQLHENV env = environment();
    if (env == SQL_NULL_HENV) raise(rt::EG_OPEN, op, "The ODBC driver manager cannot be started");
    std::shared_ptr<Session> s(new Session());
    if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_DBC, env, &s->dbc_))) {
        // The Session's destructor calls close(), which disconnects whatever handle is not null; a
        // failed allocation must not leave it one.
        s->dbc_ = SQL_NULL_HDBC;
        raise_odbc(rt::EG_OPEN, op, SQL_HANDLE_ENV, env);
    }
    // Has to be set before connecting to have an effect. A negative timeout becomes 0, which in
    // ODBC means waiting without a limit.
    SQLSetConnectAttr(s->dbc_, SQL_ATTR_LOGIN_TIMEOUT,
                      reinterpret_cast<SQLPOINTER>(static_cast<uintptr_t>(login_timeout < 0 ? 0 : login_timeout)), 0);
    std::u16string text = os::cp437_to_utf16(odbc_text);
    SQLSMALLINT out_len = 0;
    SQLRETURN rc = SQLDriverConnectW(s->dbc_, nullptr, wide(text), static_cast<SQLSMALLINT>(text.size()), nullptr, 0,
                                     &out_len, SQL_DRIVER_NOPROMPT);
    // The text held the password: wipe the copy.
    for (char16_t& c : text) c = 0;
    if (!SQL_SUCCEEDED(rc)) {
        // The diagnostics belong to the connection handle and vanish with it, so they are read
        // before it is freed.
        Diag d = read_diag(SQL_HANDLE_DBC, s->dbc_);
        SQLFreeHandle(SQL_HANDLE_DBC, s->dbc_);
        // raise_diag() unwinds s, and its destructor would otherwise disconnect and free the same
        // handle a second time.
        s->dbc_ = SQL_NULL_HDBC;
        raise_diag(rt::EG_OPEN, op, d);
    }
    return s;
}

Session::~Session() { close(); }

// Can be called again, as the destructor does after an explicit close: the list is then empty and
// the handle null. Cursors still held by callers stay usable as objects but stand closed at their
// end.
void Session::close() noexcept {
    // Statements go before the connection: SQLDisconnect frees the ones still on it, and a cursor
    // left with its handle would then use one that is gone.
    for (auto& w : cursors_)
        if (auto c = w.lock()) c->release();
    cursors_.clear();
    if (dbc_ != SQL_NULL_HDBC) {
        SQLDisconnect(dbc_);
        SQLFreeHandle(SQL_HANDLE_DBC, dbc_);
        dbc_ = SQL_NULL_HDBC;
    }
}

std::shared_ptr<Cursor> Session::execute(const std::string& text, const std::vector<rt::Value>& params, int timeout) {
    const char* op = "ADOCOMMAND:EXECUTE";
    // Checked first because the statement is allocated on dbc_, which is null after close().
    if (!open()) raise(rt::EG_UNSUPPORTED, op, "Operation is not allowed when the connection is closed");
    SQLHSTMT st = SQL_NULL_HSTMT;
    if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_STMT, dbc_, &st))) raise_odbc(rt::EG_READ, op, SQL_HANDLE_DBC, dbc_);
    // The cursor gets the handle at once and is listed before anything below can throw, so close()
    // can reach the statement while the cursor lives.
    auto cur = std::make_shared<Cursor>(shared_from_this(), st);
    // Drops the entries of cursors that are gone; without this the list would grow with each
    // statement run on a long-lived connection.
    std::erase_if(cursors_, [](const std::weak_ptr<Cursor>& w) { return w.expired(); });
    cursors_.push_back(cur);

    // A timeout of 0 or less leaves the driver's own setting in place.
    if (timeout > 0)
        SQLSetStmtAttr(st, SQL_ATTR_QUERY_TIMEOUT, reinterpret_cast<SQLPOINTER>(static_cast<uintptr_t>(timeout)), 0);
    // Sized once, before the first bind: growing the vector later would move the buffers whose
    // addresses the driver already holds.
    std::vector<Param> buffers(params.size());
    for (size_t i = 0; i < params.size(); ++i) bind(st, static_cast<SQLUSMALLINT>(i + 1), params[i], buffers[i]);

    std::u16string sql = os::cp437_to_utf16(text);
    SQLRETURN rc = SQLExecDirectW(st, wide(sql), static_cast<SQLINTEGER>(sql.size()));
    // SQL_NO_DATA is no failure: ODBC 3 returns it for an UPDATE or DELETE that met no row.
    if (rc != SQL_NO_DATA && !SQL_SUCCEEDED(rc)) raise_odbc(rt::EG_READ, op, SQL_HANDLE_STMT, st);
    cur->start();
    return cur;
}

// Asks the driver once per session and keeps the answer; a negative cells_of_blocks_ means not
// asked yet. The four abilities are needed together: SQLGetData inside a block, on bound columns,
// on a column before the last bound one, and in any order. A driver that lacks one of them counts
// as unable.
bool Session::reads_cells_of_blocks() {
    if (cells_of_blocks_ < 0) {
        SQLUINTEGER ext = 0;
        SQLRETURN rc = SQLGetInfo(dbc_, SQL_GETDATA_EXTENSIONS, &ext, sizeof ext, nullptr);
        const SQLUINTEGER need = SQL_GD_BLOCK | SQL_GD_BOUND | SQL_GD_ANY_COLUMN | SQL_GD_ANY_ORDER;
        cells_of_blocks_ = SQL_SUCCEEDED(rc) && (ext & need) == need ? 1 : 0;
    }
    return cells_of_blocks_ == 1;
}

// ---- Cursor -----------------------------------------------------------------

void Cursor::start() {
    const char* op = "ADOCOMMAND:EXECUTE";
    SQLSMALLINT n = 0;
    for (;;) {
        if (!SQL_SUCCEEDED(SQLNumResultCols(stmt_, &n))) raise_odbc(rt::EG_READ, op, SQL_HANDLE_STMT, stmt_);
        if (n > 0) break;
        // A count of changed rows (or nothing): look for a result with columns.
        SQLRETURN rc = SQLMoreResults(stmt_);
        if (rc == SQL_NO_DATA) {
            finish();
            return;
        }
        if (!SQL_SUCCEEDED(rc)) raise_odbc(rt::EG_READ, op, SQL_HANDLE_STMT, stmt_);
    }
    columns_.resize(static_cast<size_t>(n));
    // One text buffer per column, used by text(), so that the views of different columns don't
    // overwrite one another.
    texts_.resize(static_cast<size_t>(n));
    for (SQLSMALLINT i = 0; i < n; ++i) {
        char16_t name[256] = {};
        SQLSMALLINT len = 0, type = 0, scale = 0, nullable = 0;
        SQLULEN size = 0;
        SQLRETURN rc = SQLDescribeColW(stmt_, static_cast<SQLUSMALLINT>(i + 1), reinterpret_cast<SQLWCHAR*>(name), 255,
                                       &len, &type, &size, &scale, &nullable);
        if (!SQL_SUCCEEDED(rc)) raise_odbc(rt::EG_READ, op, SQL_HANDLE_STMT, stmt_);
        Column& c = columns_[static_cast<size_t>(i)];
        // The reported length is that of the whole name, even if the buffer cut it, hence the
        // limit of 255.
        c.name = os::utf16_to_cp437(std::u16string_view(name, std::min<size_t>(len < 0 ? 0 : len, 255)));
        c.type = type;
        c.scale = scale;
        c.size = size;
    }
    // Binding comes before the first fetch, because the block size and the buffers must be in
    // place when next() calls SQLFetch.
    bind_columns();
    // Set before next(), which sets it again through finish() when the result has no rows.
    eof_ = false;
    next();
}

void Cursor::set_block_reads(bool on) noexcept { g_block_reads.store(on, std::memory_order_relaxed); }

// Tries to set up block reads and leaves bound_ true if that worked. It is all or nothing: one
// column that can't be bound keeps the cursor on read_row(). Once bound, the column buffers,
// status_ and fetched_ must not move, since the driver writes to their addresses at each SQLFetch.
void Cursor::bind_columns() {
    if (!g_block_reads.load(std::memory_order_relaxed)) return;
    size_t row_bytes = 0;
    bool long_texts = false;
    for (Column& c : columns_) {
        SQLSMALLINT c_type = 0;
        bool long_text = false;
        // A first pass with long texts ruled out, to see whether some column needs them; the
        // driver is asked about its abilities only in that case.
        if (bound_width(c.type, c.size, false, c_type, long_text) == 0) long_texts = true;
    }
    // A long text is bound short only where its longer values can be read
    // whole from the block.
    if (long_texts) long_texts = session_->reads_cells_of_blocks();
    for (Column& c : columns_) {
        c.width = bound_width(c.type, c.size, long_texts, c.c_type, c.long_text);
        // Nothing has been set on the statement yet, so there is nothing to undo here.
        if (c.width == 0) return;
        row_bytes += c.width + sizeof(SQLLEN);
    }
    // Ten text columns of 4000 characters take 10 * (16002 + 8) = 160100 bytes a row with an
    // 8-byte SQLLEN, and 4194304 / 160100 gives 26 rows. Narrow rows stop at 256, and a row larger
    // than the whole budget still gets a block of one.
    const SQLULEN rows = std::clamp<SQLULEN>(kBlockBytes / row_bytes, 1, kBlockRows);
    auto attr = [&](SQLINTEGER a, SQLPOINTER v) { return SQL_SUCCEEDED(SQLSetStmtAttr(stmt_, a, v, 0)); };
    status_.assign(rows, SQL_ROW_SUCCESS);
    bool ok = attr(SQL_ATTR_ROW_BIND_TYPE, reinterpret_cast<SQLPOINTER>(static_cast<uintptr_t>(SQL_BIND_BY_COLUMN))) &&
              attr(SQL_ATTR_ROW_ARRAY_SIZE, reinterpret_cast<SQLPOINTER>(static_cast<uintptr_t>(rows))) &&
              attr(SQL_ATTR_ROWS_FETCHED_PTR, &fetched_) && attr(SQL_ATTR_ROW_STATUS_PTR, status_.data());
    for (size_t i = 0; ok && i < columns_.size(); ++i) {
        Column& c = columns_[i];
        c.data.assign(c.width * rows, 0);
        // The driver stores a length or the NULL mark for each row here; starting at NULL means
        // that a slot it has not written reads as NULL.
        c.length.assign(rows, SQL_NULL_DATA);
        ok = SQL_SUCCEEDED(SQLBindCol(stmt_, static_cast<SQLUSMALLINT>(i + 1), c.c_type, c.data.data(),
                                      static_cast<SQLLEN>(c.width), c.length.data()));
    }
    if (ok) {
        bound_ = true;
        return;
    }
    // A driver without block cursors: back to one row, each cell asked for.
    SQLFreeStmt(stmt_, SQL_UNBIND);
    attr(SQL_ATTR_ROW_ARRAY_SIZE, reinterpret_cast<SQLPOINTER>(static_cast<uintptr_t>(1)));
    attr(SQL_ATTR_ROWS_FETCHED_PTR, nullptr);
    attr(SQL_ATTR_ROW_STATUS_PTR, nullptr);
    for (Column& c : columns_) {
        c.width = 0;
        c.data.clear();
        c.length.clear();
    }
    status_.clear();
}

// Brings the next block and stands on its first row. The driver writes the number of rows into
// fetched_, which is less than the block size for the last block.
void Cursor::fetch_block() {
    fetched_ = 0;
    at_ = 0;
    SQLRETURN rc = SQLFetch(stmt_);
    // A successful fetch of zero rows also counts as the end, so next() doesn't look at a status
    // that belongs to no row.
    if (rc == SQL_NO_DATA || (SQL_SUCCEEDED(rc) && fetched_ == 0)) {
        finish();
        return;
    }
    if (!SQL_SUCCEEDED(rc)) raise_odbc(rt::EG_READ, "ADORECORDSET:MOVENEXT", SQL_HANDLE_STMT, stmt_);
}

// Steps to the next row, or to the end through finish(). In a block this mostly just raises at_;
// with 256 rows fetched, at_ runs from 0 to 255 and the call after that fetches again.
void Cursor::next() {
    if (bound_) {
        // The long texts kept here belong to the row being left; kept longer, they would be handed
        // out for the next one.
        whole_.clear();
        if (at_ + 1 < fetched_) {
            ++at_;
        } else {
            fetch_block();
            if (eof_) return;
        }
        // A block fetch can succeed although single rows in it failed, so the status is checked
        // row by row as the cursor reaches them. The number in the message counts from 1.
        if (status_[at_] == SQL_ROW_ERROR)
            raise(rt::EG_READ, "ADORECORDSET:MOVENEXT",
                  "The database driver could not read row " + std::to_string(rows_read_ + 1) + " of the result");
        ++rows_read_;
        return;
    }
    SQLRETURN rc = SQLFetch(stmt_);
    if (rc == SQL_NO_DATA) {
        finish();
        return;
    }
    if (!SQL_SUCCEEDED(rc)) raise_odbc(rt::EG_READ, "ADORECORDSET:MOVENEXT", SQL_HANDLE_STMT, stmt_);
    read_row();
    ++rows_read_;
}

// Ends the reading but keeps the statement handle and open_, in contrast to release(). Clearing
// row_ makes value() and text() throw from at() when they are called past the end of an unbound
// cursor.
void Cursor::finish() noexcept {
    eof_ = true;
    row_.clear();
    whole_.clear();
    fetched_ = 0;
    at_ = 0;
    if (stmt_ == SQL_NULL_HSTMT) return;
    // Drain what follows (counts, further results) so that the connection
    // can run the next statement; the record set stays open at its end.
    while (SQL_SUCCEEDED(SQLMoreResults(stmt_))) {
    }
    // Closes the result on the statement without freeing the handle, which is left to release().
    SQLFreeStmt(stmt_, SQL_CLOSE);
}

// Frees the statement and marks the cursor closed and at its end. Setting the handle to null makes
// a second call harmless, and finish() checks for it too.
void Cursor::release() noexcept {
    if (stmt_ != SQL_NULL_HSTMT) {
        SQLFreeHandle(SQL_HANDLE_STMT, stmt_);
        stmt_ = SQL_NULL_HSTMT;
    }
    open_ = false;
    eof_ = true;
    row_.clear();
}

// Reads the current row cell by cell when the columns are not bound. Columns are asked for from
// left to right because many drivers allow SQLGetData in that order only.
void Cursor::read_row() {
    const char* op = "ADORECORDSET:MOVENEXT";
    // Fresh cells, so a NULL keeps the default value and nothing of the row before shows through.
    row_.assign(columns_.size(), Cell{});
    for (size_t i = 0; i < columns_.size(); ++i) {
        const Column& c = columns_[i];
        Cell& cell = row_[i];
        SQLUSMALLINT col = static_cast<SQLUSMALLINT>(i + 1);
        SQLLEN ind = 0;
        SQLRETURN rc;
        switch (c.type) {
            case SQL_BIT: {
                unsigned char b = 0;
                rc = SQLGetData(stmt_, col, SQL_C_BIT, &b, sizeof b, &ind);
                if (SQL_SUCCEEDED(rc) && ind != SQL_NULL_DATA) cell.value = rt::Value(b != 0);
                break;
            }
            case SQL_TINYINT:
            case SQL_SMALLINT:
            case SQL_INTEGER:
            case SQL_BIGINT: {
                SQLBIGINT n = 0;
                rc = SQLGetData(stmt_, col, SQL_C_SBIGINT, &n, sizeof n, &ind);
                if (SQL_SUCCEEDED(rc) && ind != SQL_NULL_DATA) cell.value = rt::Value(static_cast<int64_t>(n));
                break;
            }
            case SQL_REAL:
            case SQL_FLOAT:
            case SQL_DOUBLE: {
                double d = 0;
                rc = SQLGetData(stmt_, col, SQL_C_DOUBLE, &d, sizeof d, &ind);
                if (SQL_SUCCEEDED(rc) && ind != SQL_NULL_DATA) cell.value = rt::Value(d);
                break;
            }
            case SQL_DECIMAL:
            case SQL_NUMERIC: {
                char text[128] = {};
                rc = SQLGetData(stmt_, col, SQL_C_CHAR, text, sizeof text, &ind);
                if (SQL_SUCCEEDED(rc) && ind != SQL_NULL_DATA) {
                    double d = 0;
                    const char* end = text + std::strlen(text);
                    // from_chars takes "." as the decimal point whatever the locale.
                    std::from_chars(text, end, d);
                    // The column's scale goes along as the number of decimals: "12.50" with scale
                    // 2 becomes 12.5 with 2 decimals. A negative scale counts as none.
                    cell.value = rt::Value::number(d, c.scale < 0 ? 0 : c.scale);
                }
                break;
            }
            case SQL_TYPE_DATE: {
                SQL_DATE_STRUCT d{};
                rc = SQLGetData(stmt_, col, SQL_C_TYPE_DATE, &d, sizeof d, &ind);
                if (SQL_SUCCEEDED(rc) && ind != SQL_NULL_DATA)
                    cell.value = rt::Value::date(rt::ymd_to_day(d.year, d.month, d.day));
                break;
            }
            case SQL_TYPE_TIMESTAMP: {
                SQL_TIMESTAMP_STRUCT t{};
                rc = SQLGetData(stmt_, col, SQL_C_TYPE_TIMESTAMP, &t, sizeof t, &ind);
                if (SQL_SUCCEEDED(rc) && ind != SQL_NULL_DATA) {
                    cell.value = rt::Value::date(rt::ymd_to_day(t.year, t.month, t.day));
                    // The value holds the day alone; the mark tells shown() and cell_text() that a
                    // time of day goes with it.
                    cell.stamp = true;
                    // Seconds since midnight: 13:05:09 gives 46800 + 300 + 9 = 47109. The fraction
                    // is in billionths of a second, so it fits an int.
                    cell.seconds = t.hour * 3600 + t.minute * 60 + t.second;
                    cell.fraction = static_cast<int>(t.fraction);
                }
                break;
            }
            case SQL_BINARY:
            case SQL_VARBINARY:
            case SQL_LONGVARBINARY: {
                std::string bytes;
                char buf[4096];
                for (;;) {
                    rc = SQLGetData(stmt_, col, SQL_C_BINARY, buf, sizeof buf, &ind);
                    if (rc == SQL_NO_DATA || !SQL_SUCCEEDED(rc) || ind == SQL_NULL_DATA) break;
                    // The indicator tells what was left before this call. For 10000 bytes it reads
                    // 10000, 5904 and 1808, so 4096, 4096 and then 1808 bytes are appended.
                    size_t got = (ind == SQL_NO_TOTAL || ind > static_cast<SQLLEN>(sizeof buf))
                                     ? sizeof buf
                                     : static_cast<size_t>(ind);
                    bytes.append(buf, got);
                    if (rc == SQL_SUCCESS) break;
                }
                // Running out of data ends the loop normally and must not reach the error check
                // below.
                if (rc == SQL_NO_DATA) rc = SQL_SUCCESS;
                if (SQL_SUCCEEDED(rc) && ind != SQL_NULL_DATA) cell.value = rt::Value(bytes);
                break;
            }
            default:
                // Texts, and anything else as the driver writes it.
                cell = read_text(i);
                // read_text() has raised its own errors already, so the check after the switch
                // must pass.
                rc = SQL_SUCCESS;
                break;
        }
        if (!SQL_SUCCEEDED(rc)) raise_odbc(rt::EG_READ, op, SQL_HANDLE_STMT, stmt_);
    }
}

// Reads a cell in pieces with SQLGetData, which goes on where the last call stopped. Both modes
// use it: read_row() for texts and types without a case of their own, bound_cell() for texts that
// don't fit their buffer. The latter must first place the statement on the row.
Cursor::Cell Cursor::read_text(size_t column) const {
    Cell cell;
    std::u16string text;
    char16_t buf[2048];
    // The driver ends each piece with a terminator, so a buffer of 2048 units brings 2047. A text
    // of 5000 units arrives as 2047, 2047 and 906.
    const SQLLEN room = static_cast<SQLLEN>(sizeof buf - sizeof(char16_t));
    SQLLEN ind = 0;
    SQLRETURN rc;
    for (;;) {
        rc = SQLGetData(stmt_, static_cast<SQLUSMALLINT>(column + 1), SQL_C_WCHAR, buf, sizeof buf, &ind);
        if (rc == SQL_NO_DATA || !SQL_SUCCEEDED(rc) || ind == SQL_NULL_DATA) break;
        // SQL_SUCCESS_WITH_INFO can also stand for some other warning, so the length decides
        // whether the piece was cut.
        bool more = rc == SQL_SUCCESS_WITH_INFO && (ind == SQL_NO_TOTAL || ind > room);
        size_t bytes = more ? static_cast<size_t>(room) : static_cast<size_t>(ind);
        text.append(buf, bytes / sizeof(char16_t));
        // The rest of a cell longer than any field is left to the driver,
        // which drops it when the next column or row is read.
        if (more && text.size() >= kLongestCellText) {
            text.resize(kLongestCellText);
            if (!text.empty() && text.back() >= 0xD800 && text.back() <= 0xDBFF) text.pop_back();  // half a pair
            break;
        }
        if (!more) break;
    }
    if (text.size() > kLongestCellText) text.resize(kLongestCellText);
    if (rc == SQL_NO_DATA) rc = SQL_SUCCESS;
    if (!SQL_SUCCEEDED(rc)) raise_odbc(rt::EG_READ, "ADORECORDSET:MOVENEXT", SQL_HANDLE_STMT, stmt_);
    // The pieces are converted together, so a surrogate pair split between two of them is whole
    // again.
    if (ind != SQL_NULL_DATA) cell.value = rt::Value(os::utf16_to_cp437(text));
    return cell;
}

// Gives the index from 0, or -1 when no column has the name. Of columns with the same name the
// first is found.
int Cursor::column_of(std::string_view name) const {
    for (size_t i = 0; i < columns_.size(); ++i)
        if (same_name(columns_[i].name, name)) return static_cast<int>(i);
    return -1;
}

// The row check differs by mode: row_ is empty past the end and at() throws by itself, while the
// block's buffers keep their old bytes and need the explicit test.
rt::Value Cursor::value(size_t column) const {
    if (!bound_) return shown(row_.at(column));
    if (eof_ || column >= columns_.size()) throw std::out_of_range("the record set stands on no row");
    return shown(bound_cell(column));
}

// Makes a cell from the standing row's slot in the column's buffer, with the same results as
// read_row(). The caller has checked that the cursor stands on a row and that the column exists.
Cursor::Cell Cursor::bound_cell(size_t column) const {
    const Column& c = columns_[column];
    const SQLLEN ind = c.length[at_];
    Cell cell;
    if (ind == SQL_NULL_DATA) return cell;
    // The slots follow one another at the column's width: with a width of 8 and at_ 3, the value
    // starts at byte 24.
    const unsigned char* p = c.data.data() + at_ * c.width;
    switch (c.c_type) {
        case SQL_C_BIT:
            cell.value = rt::Value(*p != 0);
            break;
        case SQL_C_SBIGINT: {
            SQLBIGINT n = 0;
            // Copied out with memcpy, since the buffer is plain bytes and not an array of the type
            // read.
            std::memcpy(&n, p, sizeof n);
            cell.value = rt::Value(static_cast<int64_t>(n));
            break;
        }
        case SQL_C_DOUBLE: {
            double d = 0;
            std::memcpy(&d, p, sizeof d);
            cell.value = rt::Value(d);
            break;
        }
        case SQL_C_CHAR: {
            const char* text = reinterpret_cast<const char*>(p);
            const char* end = text + strnlen(text, c.width);
            double d = 0;
            std::from_chars(text, end, d);
            cell.value = rt::Value::number(d, c.scale < 0 ? 0 : c.scale);
            break;
        }
        case SQL_C_TYPE_DATE: {
            SQL_DATE_STRUCT d{};
            std::memcpy(&d, p, sizeof d);
            cell.value = rt::Value::date(rt::ymd_to_day(d.year, d.month, d.day));
            break;
        }
        case SQL_C_TYPE_TIMESTAMP: {
            SQL_TIMESTAMP_STRUCT t{};
            std::memcpy(&t, p, sizeof t);
            cell.value = rt::Value::date(rt::ymd_to_day(t.year, t.month, t.day));
            cell.stamp = true;
            cell.seconds = t.hour * 3600 + t.minute * 60 + t.second;
            cell.fraction = static_cast<int>(t.fraction);
            break;
        }
        default: {
            // The slot without its terminator. A long text's slot is 514 bytes, which leaves 512:
            // a text of 256 units is taken from the block, one of 300 units (600 bytes) is read
            // from the driver.
            const SQLLEN room = static_cast<SQLLEN>(c.width - sizeof(char16_t));
            if (ind == SQL_NO_TOTAL || ind > room) {
                // A long text, or longer than the driver said the column
                // could be: the row is stood on and the cell read whole,
                // once a row.
                for (const auto& [col, value] : whole_)
                    if (col == column) {
                        cell.value = value;
                        return cell;
                    }
                // SQLGetData reads from the row that SQLSetPos has chosen in the block, and rows
                // are counted from 1 there, hence at_ + 1.
                SQLRETURN rc = SQLSetPos(stmt_, static_cast<SQLSETPOSIROW>(at_ + 1), SQL_POSITION, SQL_LOCK_NO_CHANGE);
                if (!SQL_SUCCEEDED(rc)) raise_odbc(rt::EG_READ, "ADORECORDSET:FIELDGET", SQL_HANDLE_STMT, stmt_);
                cell = read_text(column);
                // Kept until next() or finish() clears it, so that asking for the value and then
                // for its text costs one trip to the driver.
                whole_.emplace_back(column, cell.value);
                return cell;
            }
            std::u16string_view text(reinterpret_cast<const char16_t*>(p), static_cast<size_t>(ind) / sizeof(char16_t));
            cell.value = rt::Value(os::utf16_to_cp437(text));
            break;
        }
    }
    return cell;
}

namespace {

// Digits of n, width of them with leading zeros, into the text.
void put_digits(std::string& s, int n, int width) {
    // Fills the buffer from its end. The width is a minimum: 5 with width 2 gives "05", and 12345
    // with width 4 keeps its five digits. A negative number is written as zero.
    char buf[12];
    int i = 12;
    unsigned v = n < 0 ? 0u : static_cast<unsigned>(n);
    do {
        buf[--i] = static_cast<char>('0' + v % 10);
        v /= 10;
    } while ((v != 0 || 12 - i < width) && i > 0);
    s.append(buf + i, static_cast<size_t>(12 - i));
}

// A day as yyyy-mm-dd into the text.
void put_day(std::string& s, int year, int month, int day) {
    // The usual case is written in one go; parts outside these ranges take the slower way below,
    // which can widen a field.
    if (year >= 0 && year <= 9999 && month >= 0 && month <= 99 && day >= 0 && day <= 99) {
        const char text[10] = {static_cast<char>('0' + year / 1000),
                               static_cast<char>('0' + year / 100 % 10),
                               static_cast<char>('0' + year / 10 % 10),
                               static_cast<char>('0' + year % 10),
                               '-',
                               static_cast<char>('0' + month / 10),
                               static_cast<char>('0' + month % 10),
                               '-',
                               static_cast<char>('0' + day / 10),
                               static_cast<char>('0' + day % 10)};
        s.append(text, sizeof text);
        return;
    }
    put_digits(s, year, 4);
    s += '-';
    put_digits(s, month, 2);
    s += '-';
    put_digits(s, day, 2);
}

// A date-time as value() shows it (the date alone when date-times are read
// as dates).
void put_stamp(std::string& s, int year, int month, int day, int seconds, int fraction) {
    // Must write the same text as shown(), because value() and text() give the same cell through
    // different code. For 47109 seconds: 47109 / 3600 = 13, 47109 / 60 % 60 = 5, 47109 % 60 = 9,
    // so "13:05:09".
    put_day(s, year, month, day);
    if (ado::datetime_as_date()) return;
    s += ' ';
    put_digits(s, seconds / 3600, 2);
    s += ':';
    put_digits(s, seconds / 60 % 60, 2);
    s += ':';
    put_digits(s, seconds % 60, 2);
    // One million billionths is a millisecond. Smaller fractions are left out, and larger ones are
    // cut, not rounded: 120000000 gives ".120".
    if (fraction >= 1000000) {
        s += '.';
        put_digits(s, fraction / 1000000, 3);
    }
}

// to_chars ignores the locale and writes a floating-point number in the shortest form that reads
// back as the same value.
template <class T>
void put_number(std::string& s, T n) {
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, n);
    s.append(buf, r.ptr);
}

// UTF-16 in the program's code page, as utf16_to_cp437 makes it: plain
// ASCII copied as it is, anything else through the code page.
void put_utf16(std::string& s, std::u16string_view text) {
    // Narrows each unit while gathering their bits in `any`; one unit of 0x80 or more sets a bit
    // that shows in the final test, and the narrowed text is then replaced by the converted one.
    // Plain ASCII thus needs a single pass.
    s.resize(text.size());
    char* to = s.data();
    char16_t any = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        any |= text[i];
        to[i] = static_cast<char>(text[i]);
    }
    if (any >= 0x80) s = os::utf16_to_cp437(text);
}

}  // namespace

// Writes a cell's value as text into s and points out at it, so the view lasts until s is changed
// or destroyed. It returns false for NULL, and for a value of a type not listed, without setting
// out; text() and texts() empty the view beforehand.
bool Cursor::cell_text(const Cell& c, std::string& s, std::string_view& out) const {
    const rt::Value& v = c.value;
    if (v.is_nil()) return false;
    s.clear();
    if (v.is_string()) {
        // Copied, so that the view does not rest on the cell's value.
        s.assign(v.string_value());
    } else if (c.stamp) {
        rt::Ymd d = rt::day_to_ymd(v.date_value());
        put_stamp(s, d.year, d.month, d.day, c.seconds, c.fraction);
    } else if (v.is_date()) {
        rt::Ymd d = rt::day_to_ymd(v.date_value());
        put_day(s, d.year, d.month, d.day);
    } else if (v.is_logical()) {
        s = v.logical_value() ? "1" : "0";
    } else if (v.is_long()) {
        put_number(s, static_cast<long long>(v.long_value()));
    } else if (v.is_number()) {
        put_number(s, v.number_value());
    } else {
        return false;
    }
    out = s;
    return true;
}

// The standing row of the block: the column is the row's and the cursor
// stands on a row.
bool Cursor::bound_text(size_t column, std::string& s, std::string_view& out) const {
    // Writes the common types straight from the buffer without making a Value in between; the
    // returned bool is false for NULL.
    const Column& c = columns_[column];
    const SQLLEN ind = c.length[at_];
    if (ind == SQL_NULL_DATA) return false;
    const unsigned char* p = c.data.data() + at_ * c.width;
    switch (c.c_type) {
        case SQL_C_CHAR: {
            const char* text = reinterpret_cast<const char*>(p);
            // The view points into the block's buffer and not into s, so it is good only until the
            // next block is fetched or the cursor is gone.
            out = std::string_view(text, strnlen(text, c.width));
            return true;
        }
        case SQL_C_WCHAR: {
            const SQLLEN room = static_cast<SQLLEN>(c.width - sizeof(char16_t));
            // Goes through bound_cell(), which reads the whole text from the driver or finds it in
            // whole_.
            if (ind == SQL_NO_TOTAL || ind > room) return cell_text(bound_cell(column), s, out);
            put_utf16(s, std::u16string_view(reinterpret_cast<const char16_t*>(p),
                                             static_cast<size_t>(ind) / sizeof(char16_t)));
            out = s;
            return true;
        }
        case SQL_C_SBIGINT: {
            SQLBIGINT n = 0;
            std::memcpy(&n, p, sizeof n);
            s.clear();
            put_number(s, static_cast<long long>(n));
            out = s;
            return true;
        }
        case SQL_C_TYPE_DATE: {
            SQL_DATE_STRUCT d{};
            std::memcpy(&d, p, sizeof d);
            s.clear();
            put_day(s, d.year, d.month, d.day);
            out = s;
            return true;
        }
        case SQL_C_TYPE_TIMESTAMP: {
            SQL_TIMESTAMP_STRUCT t{};
            std::memcpy(&t, p, sizeof t);
            s.clear();
            put_stamp(s, t.year, t.month, t.day, t.hour * 3600 + t.minute * 60 + t.second,
                      static_cast<int>(t.fraction));
            out = s;
            return true;
        }
        default:
            // Bits and floating-point numbers take the way through a Value.
            return cell_text(bound_cell(column), s, out);
    }
}

// Returns false for NULL. The view may rest on the column's own buffer in texts_, so a second call
// for the same column can overwrite what the first one returned; a caller that keeps the text must
// copy it.
bool Cursor::text(size_t column, std::string_view& out) const {
    out = {};
    if (!bound_) return cell_text(row_.at(column), texts_.at(column), out);
    if (eof_ || column >= columns_.size()) throw std::out_of_range("the record set stands on no row");
    return bound_text(column, texts_[column], out);
}

// Reads several cells of the standing row at once. The column numbers count from 1 and must be
// valid, as the block path doesn't check them, and `cells` must have a place for each number.
// Texts that need a buffer go into the cell's own room, so the same column can be asked for twice.
void Cursor::texts(std::span<const int> numbers, ado::CellText* cells) const {
    if (eof_) throw std::out_of_range("the record set stands on no row");
    if (!bound_) {
        for (size_t k = 0; k < numbers.size(); ++k) {
            ado::CellText& cell = cells[k];
            cell.text = {};
            cell.null = !cell_text(row_.at(static_cast<size_t>(numbers[k] - 1)), cell.room, cell.text);
        }
        return;
    }
    for (size_t k = 0; k < numbers.size(); ++k) {
        ado::CellText& cell = cells[k];
        cell.text = {};
        cell.null = !bound_text(static_cast<size_t>(numbers[k] - 1), cell.room, cell.text);
    }
}

// The value as callers see it: a date-time becomes a text such as "2024-03-05 13:05:09.120", or
// stays a plain date when date-times are read as dates. That setting is looked up at each call, so
// it also applies to rows already read.
rt::Value Cursor::shown(const Cell& c) const {
    if (!c.stamp || ado::datetime_as_date()) return c.value;
    rt::Ymd d = rt::day_to_ymd(c.value.date_value());
    char text[40];
    int n = std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", d.year, d.month, d.day, c.seconds / 3600,
                          c.seconds / 60 % 60, c.seconds % 60);
    if (c.fraction >= 1000000 && n > 0)
        n += std::snprintf(text + n, sizeof text - static_cast<size_t>(n), ".%03d", c.fraction / 1000000);
    return rt::Value(std::string_view(text, static_cast<size_t>(n > 0 ? n : 0)));
}

}  // namespace ado::detail

/*
 * Implements the ADO classes over the ODBC session and cursor, together with the process-wide
 * driver settings they read. A connection turns its connection string into a login, checks it, has
 * it rewritten for the driver and holds the resulting session. A command borrows that session to
 * run its text with the parameters, and wraps the cursor it gets back in a record set. The record
 * set passes its calls to the cursor after checking that it is open and, for reads, that the
 * column and the current row exist. Column numbers count from 1 on the outside.
 */
#include "platform/ado/classes.h"

#include <atomic>
#include <mutex>

#include "declared_classes/platform_ado.h"
#include "platform/ado/ado.h"
#include "platform/ado/connstr.h"
#include "platform/ado/odbc.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/text.h"

using ado::detail::raise;
using rt::Args;
using rt::Value;

namespace {

// ---- Process-wide settings ---------------------------------------------------

std::mutex g_driver_mutex;
// The driver's name, extra attributes and brace reading belong together: read or write them under
// g_driver_mutex, so that a connection never combines two drivers' settings.
std::string g_driver = "FreeTDS";
std::string g_driver_extra;
ado::Braces g_driver_braces = ado::Braces::Unescaped;
// Kept outside the mutex: the flag stands alone and guards no other data, so relaxed loads and
// stores are enough.
std::atomic<bool> g_datetime_as_date{false};

// Only NIL selects the default. A stored 0 passes through, which matters for the timeouts, where 0
// means no limit.
int whole_or(const Value& v, int dflt, const char* what) {
    if (v.is_nil()) return dflt;
    return static_cast<int>(v.as_long(what));
}

}  // namespace

namespace ado {

void set_sql_server_driver(std::string_view driver, std::string_view extra, Braces braces, Dialect dialect) {
    std::lock_guard lock(g_driver_mutex);
    // The dialect is set while the lock is held, so two threads calling this at once cannot leave
    // one's dialect beside the other's driver.
    set_sql_dialect(dialect);
    g_driver = std::string(driver);
    g_driver_extra = std::string(extra);
    g_driver_braces = braces;
}

std::string sql_server_driver() {
    // The returned copy is made before the lock is released, hence a string by value and not a
    // reference to g_driver.
    std::lock_guard lock(g_driver_mutex);
    return g_driver;
}

bool datetime_as_date() noexcept { return g_datetime_as_date.load(std::memory_order_relaxed); }
void set_datetime_as_date(bool on) noexcept { g_datetime_as_date.store(on, std::memory_order_relaxed); }

}  // namespace ado

// ---- ADOPROPERTY -------------------------------------------------------------------

const rt::Class& ADOPROPERTY::static_class() {
    static const rt::Class& c = rt::ClassDef<ADOPROPERTY>("ADOPROPERTY")
                                    .declared()
                                    .build();
    return c;
}

// ---- ADOCONNECTION -----------------------------------------------------------------

ADOCONNECTION::ADOCONNECTION() : CONNECTIONTIMEOUT(15), PROVIDER("MSDASQL"), CONNECTIONSTRING(""), CURSORLOCATION(2) {}

// A record set still open keeps the session; the last holder closes it.
ADOCONNECTION::~ADOCONNECTION() = default;

// Finds or creates: the first request for a name adds a property to properties_, and later
// requests give the same object, so a VALUE stored in it stays. The search compares the current
// NAME of each property, which the program can change. OPEN and CLOSE leave the list alone.
Value ADOCONNECTION::PROPERTIES(Args a) {
    std::string name = rt::string_or_name(a[0]);
    if (name.empty()) throw rt::Error::arg("ADOCONNECTION:PROPERTIES", a, "Argument error: a property name is needed");
    for (const auto& p : properties_)
        if (rt::Symbol(rt::string_or_name(p->NAME)) == rt::Symbol(name)) return Value(p);
    rt::Ref<ADOPROPERTY> p(new ADOPROPERTY());
    p->NAME = Value(name);
    properties_.push_back(p);
    return Value(p);
}

Value ADOCONNECTION::OPEN(Args) {
    const char* op = "ADOCONNECTION:OPEN";
    // The old session goes before the new string is looked at, so an OPEN that fails for any
    // reason leaves the connection closed, not on its former session.
    if (session_) {
        session_->close();
        session_.reset();
    }
    if (!CONNECTIONSTRING.is_string() && !CONNECTIONSTRING.is_nil())
        raise(rt::EG_ARG, op, "The connection string is not a text");
    ado::ParsedLogin parsed = ado::parse_connection_string(rt::string_or_empty(CONNECTIONSTRING));
    if (!parsed.error.empty()) raise(rt::EG_OPEN, op, "The connection cannot be opened: " + parsed.error);
    ado::Login& login = parsed.login;
    // A provider in the connection string wins over the PROVIDER field. The field's default,
    // "MSDASQL", does not pass the test below, so a program has to name a SQL Server provider in
    // one of the two places.
    std::string provider = login.provider.empty() ? rt::string_or_name(PROVIDER) : login.provider;
    if (!ado::is_sql_server_provider(provider))
        raise(rt::EG_OPEN, op, "The provider \"" + provider + "\" is not available: only SQL Server providers are");
    std::string missing = ado::missing_login_part(login);
    if (!missing.empty()) raise(rt::EG_OPEN, op, "The connection cannot be opened: it lacks " + missing);
    // A negative login.timeout stands for "not given"; the parser refuses negative numbers, so the
    // two cannot be confused. "Connect Timeout=0" counts as given and overrides CONNECTIONTIMEOUT.
    int timeout = login.timeout >= 0 ? login.timeout : whole_or(CONNECTIONTIMEOUT, 15, op);

    ado::OdbcText odbc;
    {
        // The lock covers only the building of the string. Connecting may wait for the whole
        // timeout and must not hold up other threads that need the driver settings.
        std::lock_guard lock(g_driver_mutex);
        odbc = ado::odbc_connection_string(login, g_driver, g_driver_extra, g_driver_braces);
    }
    // Done before the error check, so that the parsed password is overwritten on the refusing path
    // too.
    std::fill(login.password.begin(), login.password.end(), '\0');
    if (!odbc.error.empty()) raise(rt::EG_OPEN, op, "The connection cannot be opened: " + odbc.error);
    try {
        // session_ is assigned only when connect returns; if it throws, the connection stays
        // closed. The ODBC text holds the password as well, so it is overwritten on both ways out.
        session_ = ado::detail::Session::connect(odbc.text, timeout);
    } catch (...) {
        std::fill(odbc.text.begin(), odbc.text.end(), '\0');
        throw;
    }
    std::fill(odbc.text.begin(), odbc.text.end(), '\0');
    return Value();
}

Value ADOCONNECTION::CLOSE(Args) {
    // Unlike OPEN, which accepts either state, closing a connection that has no session is an
    // error, so a second CLOSE in a row raises.
    if (!session_)
        raise(rt::EG_UNSUPPORTED, "ADOCONNECTION:CLOSE", "Operation is not allowed when the object is closed");
    // The explicit close is needed because record sets may share the session: dropping this
    // reference alone would leave it open for them.
    session_->close();
    session_.reset();
    return Value();
}

// The error names ADOCOMMAND:EXECUTE because that is the method that asks for the session. The
// caller gets a shared reference, which keeps the session object alive while the command runs.
std::shared_ptr<ado::detail::Session> ADOCONNECTION::session() const {
    if (!session_ || !session_->open())
        raise(rt::EG_UNSUPPORTED, "ADOCOMMAND:EXECUTE", "Operation is not allowed when the connection is closed");
    return session_;
}

const rt::Class& ADOCONNECTION::static_class() {
    static const rt::Class& c = rt::ClassDef<ADOCONNECTION>("ADOCONNECTION")
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}

// ---- ADOCOMMAND --------------------------------------------------------------------

ADOCOMMAND::ADOCOMMAND() : COMMANDTEXT(""), COMMANDTYPE(8), COMMANDTIMEOUT(30) {}

// NIL is accepted and detaches the command. This is the one place that changes connection_, and
// its type check is what allows EXECUTE to use a static_cast.
Value ADOCOMMAND::set_active_connection(const Value& v) {
    if (!v.is_nil() && !(v.is_object() && dynamic_cast<ADOCONNECTION*>(v.object_value())))
        throw rt::Error::arg("ADOCOMMAND:ACTIVECONNECTION", {v}, "Argument error: an ADOCONNECTION is needed");
    connection_ = v;
    return v;
}

namespace {

// A stored procedure's name goes into the call as it is: letters, digits and
// the characters of qualified and bracketed names only.
bool procedure_name(std::string_view s) {
    // Without this test an empty name would pass, as the loop would find nothing to refuse.
    if (s.empty()) return false;
    for (char c : s) {
        // Blanks, quotes, parentheses, braces and semicolons are refused, so a name cannot end the
        // "{call ...}" it is placed in. "dbo.GetItem" passes; "[my item]" does not, because of its
        // blank, brackets or not.
        bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '.' ||
                  c == '#' || c == '@' || c == '$' || c == '[' || c == ']';
        if (!ok) return false;
    }
    return true;
}

}  // namespace

Value ADOCOMMAND::EXECUTE(Args a) {
    const char* op = "ADOCOMMAND:EXECUTE";
    if (connection_.is_nil()) raise(rt::EG_UNSUPPORTED, op, "The command has no active connection");
    // The session is fetched before the arguments are examined, so a closed connection is reported
    // ahead of a bad parameter list or command type.
    auto session = static_cast<ADOCONNECTION*>(connection_.object_value())->session();

    std::vector<Value> params;
    const Value& list = a[1];
    if (list.is_array()) {
        const rt::Array given = list.array_value();
        params.assign(given.begin(), given.end());
    } else if (!list.is_nil()) {
        throw rt::Error::arg(op, a, "Argument error: the parameters are given as an array");
    }
    int type = whole_or(COMMANDTYPE, 8, op);
    int timeout = whole_or(COMMANDTIMEOUT, 30, op);
    std::string text = rt::string_or_empty(COMMANDTEXT);
    if (type == 4) {
        std::string name(rt::trim_view(text));
        if (!procedure_name(name)) raise(rt::EG_ARG, op, "\"" + name + "\" is not the name of a stored procedure");
        // Builds the ODBC call escape with one marker for each parameter: "dbo.GetItem" with two
        // parameters becomes "{call dbo.GetItem(?,?)}", and with none "{call dbo.GetItem}",
        // without parentheses.
        text = "{call " + name;
        for (size_t i = 0; i < params.size(); ++i) text += i == 0 ? "(?" : ",?";
        text += params.empty() ? "}" : ")}";
    } else if (type != 1 && type != 8) {
        raise(rt::EG_UNSUPPORTED, op, "Command type " + std::to_string(type) + " is not supported");
    }
    // Matters for types 1 and 8, whose text is sent as written; a procedure call built above is
    // never blank.
    if (rt::trim_view(text).empty()) raise(rt::EG_ARG, op, "The command has no text");
    return Value(rt::Ref<ADORECORDSET>(new ADORECORDSET(session->execute(text, params, timeout))));
}

const rt::Class& ADOCOMMAND::static_class() {
    static const rt::Class& c = rt::ClassDef<ADOCOMMAND>("ADOCOMMAND")
                                    .creatable()
                                    .declared()
                                    .access("ACTIVECONNECTION", &ADOCOMMAND::active_connection)
                                    .assign("ACTIVECONNECTION", &ADOCOMMAND::set_active_connection)
                                    .build();
    return c;
}

// ---- ADORECORDSET ------------------------------------------------------------------

ADORECORDSET::ADORECORDSET(std::shared_ptr<ado::detail::Cursor> c) : cursor_(std::move(c)) {}

ADORECORDSET::~ADORECORDSET() {
    // A default-constructed record set has no cursor. After CLOSE the pointer is still set, so
    // release is called a second time here and has to tolerate that.
    if (cursor_) cursor_->release();
}

// The gate for the public operations: a record set without a cursor and one whose cursor has been
// closed raise the same error. A const method can hand out a modifiable cursor because constness
// covers the pointer, not the object it points to.
ado::detail::Cursor& ADORECORDSET::open_cursor() const {
    if (!cursor_ || !cursor_->open())
        raise(rt::EG_UNSUPPORTED, "ADORECORDSET", "Operation is not allowed when the object is closed");
    return *cursor_;
}

bool ADORECORDSET::eof() const { return open_cursor().eof(); }

Value ADORECORDSET::MOVEFIRST(Args) {
    // At the end, zero rows read means the result was empty; before the end, one row read means
    // the first row is current. With a one-row result, MOVENEXT followed by MOVEFIRST therefore
    // raises, since the end is reached with one row read.
    ado::detail::Cursor& c = open_cursor();
    // Standing on the first row, or a result without rows: nothing to do.
    if (c.eof() ? c.rows_read() == 0 : c.rows_read() == 1) return Value();
    raise(rt::EG_UNSUPPORTED, "ADORECORDSET:MOVEFIRST",
          "The record set is read forwards and cannot go back to its first row");
}

Value ADORECORDSET::MOVENEXT(Args) {
    ado::detail::Cursor& c = open_cursor();
    // Stepping off the last row is allowed and makes eof true; only a further MOVENEXT from there
    // raises.
    if (c.eof())
        raise(rt::EG_BOUND, "ADORECORDSET:MOVENEXT",
              "Either BOF or EOF is True, or the current record has been deleted. Requested operation requires a "
              "current record.");
    c.next();
    return Value();
}

Value ADORECORDSET::FIELDGET(Args a) {
    const char* op = "ADORECORDSET:FIELDGET";
    ado::detail::Cursor& c = open_cursor();
    // Stays 0 when the name or number matches no column, so both cases end in the one error below.
    int number = 0;
    if (a[0].is_string() || a[0].is_symbol()) {
        number = c.column_of(rt::trim_view(rt::string_or_name(a[0]))) + 1;
    } else if (a[0].is_number()) {
        double n = a[0].number_value();
        // The range is tested as a double because converting a value outside int's range is
        // undefined; a NaN fails the comparisons too. Fractions are cut off: 2.7 reads column 2,
        // while 3.5 in a three-column set is refused.
        if (n >= 1 && n <= static_cast<double>(c.column_count())) number = static_cast<int>(n);
    } else {
        throw rt::Error::arg(op, a, "Argument error: a column name or number is needed");
    }
    if (number < 1) {
        // Built here rather than through no_such_column so that the error carries the caller's
        // arguments.
        rt::Error e = rt::Error::arg(op, a,
                                     "Item cannot be found in the collection corresponding to the requested name or "
                                     "ordinal.");
        e.subsystem = "ADO";
        throw e;
    }
    return field(number);
}

// The cursor counts columns from 0 and gives -1 for an unknown name, so adding 1 yields both the
// public number and 0 for "none".
int ADORECORDSET::column_number(std::string_view name) const { return open_cursor().column_of(rt::trim_view(name)) + 1; }

namespace {

[[noreturn]] void no_such_column() {
    rt::Error e = rt::Error::make(rt::EG_ARG, "ADORECORDSET:FIELDGET",
                                  "Item cannot be found in the collection corresponding to the requested name or "
                                  "ordinal.");
    e.subsystem = "ADO";
    throw e;
}

[[noreturn]] void no_current_row() {
    raise(rt::EG_BOUND, "ADORECORDSET:FIELDGET",
          "Either BOF or EOF is True, or the current record has been deleted. Requested operation requires a "
          "current record.");
}

}  // namespace

// The checks run in a fixed order: open, column, row. A wrong column is thus reported even at the
// end of the set. Testing number < 1 first keeps a negative number out of the unsigned comparison.
const ado::detail::Cursor& ADORECORDSET::current_row(int number) const {
    ado::detail::Cursor& c = open_cursor();
    if (number < 1 || static_cast<size_t>(number) > c.column_count()) no_such_column();
    if (c.eof()) no_current_row();
    return c;
}

Value ADORECORDSET::field(int number) const { return current_row(number).value(static_cast<size_t>(number - 1)); }

bool ADORECORDSET::text(int number, std::string_view& out) const {
    const ado::detail::Cursor& c = current_row(number);
    return c.text(static_cast<size_t>(number - 1), out);
}

void ADORECORDSET::texts(std::span<const int> numbers, std::span<ado::CellText> cells) const {
    const ado::detail::Cursor& c = open_cursor();
    // The cursor receives a bare pointer to the cells, without their count, so this check is what
    // keeps it within the span. Extra cells are allowed.
    if (cells.size() < numbers.size())
        raise(rt::EG_ARG, "ADORECORDSET:FIELDGET", "Fewer cells than columns were given to read a row into");
    const size_t count = c.column_count();
    for (const int number : numbers)
        if (number < 1 || static_cast<size_t>(number) > count) no_such_column();
    if (c.eof()) no_current_row();
    // Every number has been checked by now, so a bad one raises before a cell is touched. The
    // numbers go down still counted from 1, unlike the index given to value() and text().
    c.texts(numbers, cells.data());
}

Value ADORECORDSET::CLOSE(Args) {
    // Closing twice raises, through open_cursor. The cursor is released but cursor_ is not reset.
    open_cursor().release();
    return Value();
}

const rt::Class& ADORECORDSET::static_class() {
    static const rt::Class& c = rt::ClassDef<ADORECORDSET>("ADORECORDSET")
                                    .declared()
                                    .build();
    return c;
}

// ---- Registration ------------------------------------------------------------------

namespace {

// ADODATETIMEASDATE([on]): the setting before the call; with a logical,
// date-time columns are read as dates (TRUE) or as text (FALSE) from now on.
Value f_adodatetimeasdate(Args a) {
    // Read before the store, so a caller can keep the result and put the setting back later. An
    // argument that is not a logical changes nothing.
    bool before = ado::datetime_as_date();
    if (a[0].is_logical()) ado::set_datetime_as_date(a[0].logical_value());
    return Value(before);
}

}  // namespace

namespace ado {

void register_library() {
    static std::once_flag once;
    // Threads that arrive during the first call wait until it has finished. If registration
    // throws, the flag stays unset and the next call tries again.
    std::call_once(once, [] {
        declared_classes::register_platform_ado();
        rt::register_function("ADODATETIMEASDATE", f_adodatetimeasdate, 0, 1);
    });
}

}  // namespace ado

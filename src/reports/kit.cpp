/*
 * Turns a report's declaration into engine columns, runs its routine and brings the rows out
 * through the engine or as a comma-separated file. define_columns sends one add message for each
 * declared column; start prints the heading, hands the routine a Rows and closes with totals and
 * PRINTOFF. Rows puts the values into the columns of COLUMNLIST first and then sends the message
 * that prints them. start and Rows::totals share a thread-local run state, from which the closing
 * totals level is taken. run_to and write_csv set output fields on the report, call DIRECTRUN and
 * read PRINTOPT afterwards, where 0 means failure.
 */
#include "reports/kit.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <typeinfo>

#include "core/fieldtypes.h"
#include "core/paramrows.h"
#include "platform/gui/arrayserver.names.h"
#include "platform/gui/messages.h"
#include "platform/os/paths.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/error.h"
#include "platform/runtime/object.h"
#include "platform/runtime/strfuncs.h"
#include "reports/reportcol.h"
#include "reports/reportcol.names.h"
#include "reports/tbarray.h"
#include "reports/tbarray.names.h"
#include "reports/tbwinreport.h"
#include "reports/tbwinreport.names.h"
#include "util/files.h"

using rt::Value;

// A report that overrides none of these three adds no window rows, reads nothing from the request
// and prints no rows of its own.
std::vector<core::ParamRow> TBWINREPORT::request_rows() { return {}; }
void TBWINREPORT::take_request(const reports::Request&) {}
void TBWINREPORT::produce(reports::Rows&) {}

namespace kit_cpp {

// Empty parts are kept, so the result has at least one element: "A;;B" gives "A", "" and "B", and
// an empty text gives one empty part. The caption line counts of declaration_fault rest on this.
std::vector<std::string> split(std::string_view s, char sep) {
    std::vector<std::string> out;
    size_t start = 0;
    for (;;) {
        const size_t at = s.find(sep, start);
        out.emplace_back(s.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) return out;
        start = at + 1;
    }
}

// NIL for no caption, a plain string for one line, an array for several: "Net;Amount" becomes an
// array of two strings.
Value caption_of(const char* caption) {
    if (!caption) return Value();
    const auto lines = split(caption, ';');
    if (lines.size() == 1) return Value(lines[0]);
    rt::Array a;
    for (const std::string& l : lines) a.add(Value(l));
    return Value(a);
}

// The columns of the list after the special row, in order.
std::vector<Value> data_columns(TBWINREPORT& r) {
    std::vector<Value> out;
    // A plain list is read by direct calls; any other list object is asked by message, so a
    // replaced COUNT or GET still takes effect.
    if (const TBARRAY* list = TBARRAY::plain(r.COLUMNLIST)) {
        const int32_t n = list->COUNT();
        if (n > 1) out.reserve(static_cast<size_t>(n - 1));
        for (int32_t i = 2; i <= n; ++i) out.push_back(list->GET(Value(i)));
        return out;
    }
    const Value count = rt::access(r.COLUMNLIST, names::TBARRAY::Msg::COUNT());
    // A count that is not a number is taken as 0, which leaves the result empty.
    const int64_t n = count.is_number() ? static_cast<int64_t>(count.number_value()) : 0;
    for (int64_t i = 2; i <= n; ++i) out.push_back(rt::send(r.COLUMNLIST, names::TBARRAY::Msg::GET(), {Value(i)}));
    return out;
}

// The highest totals level a routine printed, so that the closing line is
// the one above it.
struct RunState {
    // 0 means that no totals were printed yet.
    int level = 0;
};
// Points at the state on the stack of the innermost start on this thread; null outside a run,
// which Rows::totals must check.
thread_local RunState* current = nullptr;

// A quote inside the text is doubled and the whole is put in quotes: 5" pipe becomes "5"" pipe".
// Text without a comma, quote or line break passes unchanged.
std::string cell(const std::string& s) {
    if (s.find_first_of(",\"\r\n") == std::string::npos) return s;
    std::string out = "\"";
    for (char c : s) {
        if (c == '"') out += '"';
        out += c;
    }
    return out + "\"";
}

}  // namespace kit_cpp

using namespace kit_cpp;

namespace reports {

Value Request::value(const rt::Symbol& field) const {
    return rt::send(r_, names::TBWINREPORT::Msg::GETPARAMVALUE(), {Value(field)});
}
// A value that is not a string gives "", it is not converted; number likewise gives 0.0 for a
// value held as text.
std::string Request::text(const rt::Symbol& field) const {
    const Value v = value(field);
    return v.is_string() ? rt::alltrim(std::string(v.string_value())) : std::string();
}
bool Request::flag(const rt::Symbol& field) const { return rt::is_true(value(field)); }
double Request::number(const rt::Symbol& field) const {
    const Value v = value(field);
    return v.is_number() ? v.number_value() : 0.0;
}

namespace {

// The column when its class sets VALUE through the column's own assign
// (TBREPORTCOL::SET_VALUE, the member the assign by name reaches), null
// otherwise. Answered once for each class (again when a class gains a
// method), the cast once for each kind of object.
TBREPORTCOL* own_value_column(const Value& c) {
    if (!c.is_object()) return nullptr;
    rt::Object& o = *c.object_value();
    // One remembered answer. The key needs both classes: the runtime class decides which VALUE
    // assign applies, the C++ type decides where the column part lies in the object. The version
    // makes an entry stale once the class tables change.
    struct Known {
        const rt::Class* cls = nullptr;
        const std::type_info* type = nullptr;
        uint64_t version = 0;
        bool same = false;
        std::ptrdiff_t offset = 0;  // from the object to its column part
    };
    // Slots are refilled in turn, so a fifth kind of column replaces the entry made first.
    constexpr size_t kKnown = 4;
    thread_local Known known[kKnown];
    thread_local size_t next = 0;
    const rt::Class& cls = o.rt_class();
    const std::type_info& type = typeid(o);
    const uint64_t version = rt::class_tables_version();
    const Known* hit = nullptr;
    for (const Known& k : known)
        if (k.cls == &cls && k.type == &type && k.version == version) {
            hit = &k;
            break;
        }
    if (!hit) {
        const rt::Class& base = TBREPORTCOL::static_class();
        const auto* own = base.find_setter(gui::msg::VALUE());
        TBREPORTCOL* col = dynamic_cast<TBREPORTCOL*>(&o);
        Known& k = known[next];
        next = (next + 1) % kKnown;
        // The assign counts as the column's own only when the class finds the very setter that
        // TBREPORTCOL has; a subclass with its own VALUE assign must still be reached by name. The
        // offset stays 0 without a column part, and is then not used because same is false.
        k = Known{&cls, &type, version, col && cls.is(base) && own && cls.find_setter(gui::msg::VALUE()) == own,
                  col ? reinterpret_cast<char*>(col) - reinterpret_cast<char*>(&o) : 0};
        hit = &k;
    }
    // The offset found on one object holds for others of the same C++ type, which spares the
    // dynamic_cast on later rows.
    return hit->same ? reinterpret_cast<TBREPORTCOL*>(reinterpret_cast<char*>(&o) + hit->offset) : nullptr;
}

}  // namespace

void Rows::add(std::span<const Value> values) {
    const Value none, held = r_.COLUMNLIST;
    if (const TBARRAY* list = TBARRAY::plain(held)) {
        // The engine's own list: its columns set where they stand, without
        // a copy of the list a row; a column of the column's own assign
        // by a direct call.
        const int32_t n = list->COUNT();
        // Item 1 is the special row, so item i takes values[i - 2]. Every column is assigned, with
        // NIL past the end of the values; otherwise a short row would repeat what the row before
        // left there. Surplus values are ignored.
        for (int32_t i = 2; i <= n; ++i) {
            const size_t at = static_cast<size_t>(i - 2);
            const Value col = list->GET(Value(i));
            const Value& v = at < values.size() ? values[at] : none;
            if (TBREPORTCOL* own = own_value_column(col))
                own->SET_VALUE(v);
            else
                rt::assign(col, gui::msg::VALUE(), v);
        }
    } else {
        const std::vector<Value> cols = data_columns(r_);
        for (size_t i = 0; i < cols.size(); ++i)
            rt::assign(cols[i], gui::msg::VALUE(), i < values.size() ? values[i] : none);
    }
    rt::send(r_, names::TBWINREPORT::Msg::QOUTCOLS(), {Value(names::gui::BARRAYSERVER::Msg::DATA())});
}

void Rows::heading(std::string_view text) {
    // The heading and the first row under it stay on one page: when the
    // two do not fit, the page breaks before the heading.
    r_.kit_keep_together(2);
    rt::send(r_, names::TBWINREPORT::Msg::QOUTROW(), {Value(std::string(text))});
}

void Rows::text(std::string_view text) { rt::send(r_, names::TBWINREPORT::Msg::QOUTROW(), {Value(std::string(text))}); }

void Rows::totals(int level) {
    rt::send(r_, names::TBWINREPORT::Msg::PRINTTOTALS(), {Value(level), Value(true), Value(), Value()});
    // Keeps the maximum, not the last level: totals at 1, 2 and 1 leave 2, and the closing line is
    // then printed at 3.
    if (current) current->level = std::max(current->level, level);
}

bool Rows::going() const { return r_.CONTINUED; }

void Rows::progress(std::string_view text) { rt::send(r_, gui::msg::STATUSMESSAGE(), {Value(std::string(text))}); }

void add_request_rows(TBWINREPORT& r) {
    const std::vector<core::ParamRow> rows = r.request_rows();
    // Without rows the parameter window is not even asked for.
    if (rows.empty()) return;
    core::add_param_rows(rt::access(r, names::TBWINREPORT::Msg::PARAMWINDOW()), std::span<const core::ParamRow>(rows));
}

rt::Symbol column_name(const ColumnDecl& c) { return c.name ? c.name() : c.made_name; }

// Each column is compared with the first, and only the first difference is told. A missing caption
// counts as one line, so "Net;Amount" beside a column without caption is a fault: 2 lines against
// 1.
std::string declaration_fault(const ReportDecl& d) {
    if (d.columns.empty()) return {};
    auto lines = [](const ColumnDecl& c) { return c.caption ? split(c.caption, ';').size() : size_t(1); };
    const ColumnDecl& first = d.columns.front();
    for (const ColumnDecl& c : d.columns) {
        if (lines(c) == lines(first)) continue;
        auto told = [&](const ColumnDecl& x) {
            const size_t n = lines(x);
            return column_name(x).name() + " has " + std::to_string(n) + (n == 1 ? " caption line" : " caption lines");
        };
        return std::string("Columns of ") + (d.title ? d.title : "the report") +
               " differ in caption lines: " + told(first) + ", " + told(c);
    }
    return {};
}

void define_columns(TBWINREPORT& r, const ReportDecl& d) {
    if (const std::string fault = declaration_fault(d); !fault.empty())
        throw rt::Error::make(rt::EG_ARG, "DEFINECOLUMNS", fault);
    if (d.compressed) rt::assign(r, names::TBWINREPORT::Msg::COLCOMPRESS(), Value(true));
    for (const ColumnDecl& c : d.columns) {
        // A column class of its own goes before the kind, so the kind has no effect on such a
        // column.
        const rt::Symbol add = c.column_class                     ? names::TBWINREPORT::Msg::ADDCOLUMN()
                               : c.kind == ColumnKind::Amount     ? names::TBWINREPORT::Msg::ADDAMTCOLUMN()
                               : c.kind == ColumnKind::DrCrAmount ? names::TBWINREPORT::Msg::ADDACAMTCOLUMN()
                                                                  : names::TBWINREPORT::Msg::ADDCOLUMN();
        // The arguments are positional, so the unused ones must stay as NIL. A width, alignment or
        // space of 0 and a null font or picture also go as NIL, which leaves the choice to the
        // engine.
        const Value column =
            rt::send(r, add,
                     {Value(column_name(c)), caption_of(c.caption), core::make_field_spec(c.spec),
                      c.width > 0 ? Value(c.width) : Value(), c.alignment > 0 ? Value(c.alignment) : Value(),
                      c.font ? Value(c.font()) : Value(), c.picture ? Value(c.picture) : Value(), Value(c.printable),
                      Value(c.total), Value(), Value(), c.space > 0 ? Value(c.space) : Value(),
                      c.bar ? Value(true) : Value(), c.column_class ? Value(c.column_class()) : Value()});
        if (c.footer) rt::assign(column, names::TBREPORTCOL::Msg::FOOTER(), Value(c.footer));
    }
}

void start(TBWINREPORT& r, const ReportDecl& d) {
    // A name already set on the report wins over the declared title.
    if (r.REPONAME.empty()) r.REPONAME = d.title;
    RunState state;
    // The outer state is put back on leaving, also by an exception, so a report run from within
    // another report's routine does not disturb the outer one's level, and current never points at
    // a dead state.
    RunState* outer = current;
    current = &state;
    struct Restore {
        RunState* outer;
        ~Restore() { current = outer; }
    } restore{outer};
    r.PRINTHEADING({});
    Rows rows(r);
    r.produce(rows);
    const bool totalled =
        std::any_of(d.columns.begin(), d.columns.end(), [](const ColumnDecl& c) { return c.total; });
    // With no totals printed by the routine this is level 1; after levels up to 2 it is 3. A
    // stopped run gets no closing line, but PRINTOFF still follows.
    if (d.total_line && totalled && r.CONTINUED) rows.totals(state.level + 1);
    r.PRINTOFF({});
}

bool run_to(TBWINREPORT& r, int target, const std::string& file) {
    // The paper as a run without its window takes it: the printer's widest.
    r.SETPRINTINGDEVICE({});
    r.PRINTOPT = target;
    r.kit_output_file = file;
    // Clears the file name even when the run throws, so that a later run of the same report does
    // not take it over.
    struct Clear {
        TBWINREPORT& r;
        ~Clear() { r.kit_output_file.clear(); }
    } clear{r};
    r.DIRECTRUN({});
    return r.PRINTOPT != 0;
}

bool write_csv(TBWINREPORT& r, const std::string& file) {
    if (rt::alltrim(file).empty()) return false;
    // Set for this run only; the guard below resets it on every way out.
    r.kit_collect_only = true;
    struct Clear {
        TBWINREPORT& r;
        ~Clear() { r.kit_collect_only = false; }
    } clear{r};
    // Target 4 is the grid: the rows are read back from GRIDDATALIST after the run.
    r.PRINTOPT = 4;
    r.DIRECTRUN({});
    if (r.PRINTOPT == 0) return false;

    const std::string target = os::resolve(DEFAULTDIR(Value(rt::alltrim(file))));
    // The working file lies beside the target, so the rename stays within one folder. Until then a
    // file already under the target name is untouched.
    const std::string work = target + ".tmp";
    {
        // Binary mode keeps the CR LF written below as it is on every platform. The block around
        // the stream closes it before the rename.
        std::ofstream out(work, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        const Value count = rt::access(r.GRIDDATALIST, names::TBARRAY::Msg::COUNT());
        const int64_t n = count.is_number() ? static_cast<int64_t>(count.number_value()) : 0;
        for (int64_t i = 1; i <= n; ++i) {
            const Value row = rt::send(r.GRIDDATALIST, names::TBARRAY::Msg::GET(), {Value(i)});
            if (!row.is_array()) continue;
            const rt::Array& cells = row.array_value();
            if (cells.size() == 0) continue;
            // Item 1 of a row holds its kind, of which the first letter decides; the cells proper
            // start at item 2.
            const std::string kind = rt::string_or_empty(cells.at(1));
            // Caption, data and totals rows; rules and free text rows are
            // the printed page's, not the file's.
            if (kind.empty() || (kind[0] != 'C' && kind[0] != 'D' && kind[0] != 'F')) continue;
            // A row of "D", " Bolts, M8 ", NIL and "x" is written as "Bolts, M8",,x with the NIL
            // as an empty cell, so later cells keep their places.
            for (size_t c = 2; c <= cells.size(); ++c) {
                const Value& v = cells.at(c);
                const std::string text = v.is_nil() ? std::string() : rt::alltrim(rt::string_or_text(v));
                out << (c > 2 ? "," : "") << cell(text);
            }
            out << "\r\n";
        }
        // Flushed before the check, since a full disk may show only when the buffered text is
        // written out.
        out.flush();
        if (!out) {
            // Closed first, because Windows does not remove a file that is still open.
            out.close();
            std::error_code ec;
            std::filesystem::remove(work, ec);
            return false;
        }
    }
    std::error_code ec;
    // Replaces an existing target. When it fails, the working file is removed and the result is
    // false.
    std::filesystem::rename(work, target, ec);
    if (ec) std::filesystem::remove(work, ec);
    return !ec;
}

}  // namespace reports

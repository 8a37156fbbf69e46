/*
 * Shared helpers for table classes: settings with defaults, batch keys, quantity texts, look-ups
 * in an old structure, upgrade passes and the opening of other tables. An upgrade goes through
 * upgrade_step, which opens the server, runs the caller's body and closes it again; each_record
 * and replace_all do the row work inside such a body. The functions that open other tables answer
 * an empty reference on failure, which callers must test.
 */
#include "tables/common/tablekit.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/context.h"
#include "core/tabletools.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/transform.h"
#include "util/context.h"
#include "util/words.h"

using rt::Value;

namespace tables {

namespace tablekit_cpp {

// Text holding digits isn't converted; it gives the default.
int int_of(const Value& v, int dflt) { return v.is_number() ? static_cast<int>(v.as_int()) : dflt; }
std::string text_or(const Value& v, const std::string& dflt) {
    // An empty string is still a string and is returned as it is, without falling back to the
    // default.
    return v.is_string() ? std::string(v.string_value()) : dflt;
}

// The row of the old structure with that name; an empty array when none.
rt::Array old_row(const Value& old_structure, std::string_view name) {
    // Without an old structure each field counts as missing.
    if (!old_structure.is_array()) return rt::Array();
    std::string wanted = rt::upper(rt::alltrim(name));
    for (const Value& r : old_structure.array_value()) {
        if (!r.is_array()) continue;
        rt::Array row = r.array_value();
        if (rt::upper(rt::alltrim(rt::string_or_name(row.get(1)))) == wanted) return row;
    }
    return rt::Array();
}

// A picture of n nines, with decimals after a point when asked for.
std::string nines(int n, int decimals) {
    if (decimals <= 0) return std::string(static_cast<size_t>(std::max(n, 1)), '9');
    // The point takes one of the n columns: 7 with 2 decimals gives "9999.99". At least one nine
    // stays before the point, so a very small n gives a picture wider than asked.
    return std::string(static_cast<size_t>(std::max(n - decimals - 1, 1)), '9') + "." +
           std::string(static_cast<size_t>(decimals), '9');
}

}  // namespace tablekit_cpp

std::string sys_text(rt::Symbol name, const std::string& dflt) {
    return tablekit_cpp::text_or(core::setting(GOSYSCONST, name), dflt);
}
int sys_int(rt::Symbol name, int dflt) { return tablekit_cpp::int_of(core::setting(GOSYSCONST, name), dflt); }
bool sys_flag(rt::Symbol name) { return core::flag(GOSYSCONST, name); }
std::string global_text(rt::Symbol name, const std::string& dflt) {
    return tablekit_cpp::text_or(core::setting(GOGLOBALCONST, name), dflt);
}
int global_int(rt::Symbol name, int dflt) { return tablekit_cpp::int_of(core::setting(GOGLOBALCONST, name), dflt); }
bool kn_flag(rt::Symbol name) { return core::flag(GOKNCONST, name); }
std::string kn_text(rt::Symbol name, const std::string& dflt) {
    return tablekit_cpp::text_or(core::setting(GOKNCONST, name), dflt);
}

// batch_key and batch_key_part both take their width from here; if they differed, searches would
// miss.
int bhno_width() { return global_int("BHNOWIDTH"_sym, 10); }

std::string batch_key(const std::string& code, const Value& batch_no) {
    // The number is right-aligned: "B1" in width 10 gets eight blanks in front. The code is used
    // as passed, so the caller must pad it to its field width.
    return code + rt::padl(rt::alltrim(rt::string_or_empty(batch_no)), bhno_width());
}

std::string batch_key_part(const char* field) {
    // The width is written into the expression as digits, for example PADL(ALLTRIM(BHNO),10), so a
    // later change of the setting doesn't reach an expression already made.
    return std::string("PADL(ALLTRIM(") + field + ")," + std::to_string(bhno_width()) + ")";
}

std::string after_code(const std::string& code) {
    std::string k = rt::padr(code, 12);
    // Raises the last of the 12 characters by one: for "P1" the final blank becomes "!". In byte
    // order the result lies just behind the keys that begin with the padded code.
    k[11] = static_cast<char>(static_cast<unsigned char>(k[11]) + 1);
    return k;
}

rt::Array fields_with_caption(std::span<const core::FieldDecl> rows, std::string_view field, const Value& caption) {
    rt::Array out = core::build_fields(rows);
    // Arrays count from 1 and the declarations from 0, hence i + 1. Position 4 of a row is the
    // caption; an unknown field name changes nothing.
    for (size_t i = 0; i < rows.size(); ++i)
        if (field == rows[i].symbol) out.at(i + 1).array_value().at(4) = caption;
    return out;
}

Value remark_prompt() { return Value(sys_text("INVREMPROMPT"_sym, rt::padr("Batch to Print", 15))); }

std::string box_loose_qty(const Value& qty, const Value& box, int decimals, int width) {
    // An odd width leaves two equal halves around the plus sign: 14 becomes 15, with 7 columns on
    // each side.
    if (width % 2 == 0) ++width;
    const int half = (width - 1) / 2;
    const std::string box_pic = tablekit_cpp::nines(half, 0);
    const std::string loose_pic = tablekit_cpp::nines(half, decimals);
    const double q = num(qty);
    const double b = num(box);
    auto tran = [](double n, const std::string& pic) { return TRAN(Value::number(n, 4), Value(pic)); };
    // With both box settings off the whole quantity fills the columns of both halves, without a
    // plus sign.
    if (!sys_flag("SALESINBOX"_sym) && !sys_flag("PURCHINBOX"_sym)) return tran(q, box_pic + loose_pic);
    if (b > 1) return tran(std::floor(q / b), box_pic) + "+" + tran(num(ADVMOD(Value(q), Value(b))), loose_pic);
    // A box size of 1, 0 or nothing means no boxes: all is loose, and nothing is divided by zero.
    return tran(0, box_pic) + "+" + tran(q, loose_pic);
}

std::string month_year2(const Value& date) { return rt::right(DTOC2(date), 5); }

std::string number_text(const Value& n) {
    if (!n.is_number()) return "0";
    double d = n.number_value();
    // Whole numbers print without decimals, 25.0 as "25". The limit keeps the conversion to an
    // integer within range.
    if (d == std::floor(d) && std::fabs(d) < 1e15) return std::to_string(static_cast<int64_t>(d));
    return rt::alltrim(rt::str(n));
}

double num(const Value& v) { return v.is_number() ? v.number_value() : 0.0; }

bool had_field(const Value& old_structure, std::string_view name) {
    return !tablekit_cpp::old_row(old_structure, name).empty();
}

int old_length(const Value& old_structure, std::string_view name) {
    rt::Array row = tablekit_cpp::old_row(old_structure, name);
    // 0 means that the field wasn't there or its length isn't a number.
    return row.empty() ? 0 : tablekit_cpp::int_of(row.get(3), 0);
}

void status(const std::string& text, int kind) {
    rt::try_send(GOMAINWINDOW, "STATUSMESSAGE"_sym, {Value(text), Value(kind)});
}

bool open_self(DBFSERVER& s) {
    rt::send(s, "OPEN"_sym, {Value(), Value(false), Value(false)});
    if (!s.used()) return false;
    // Order 0 walks the records as they lie in the file. Under an index, changing a key field
    // would move the row and the walk could skip or repeat rows.
    s.lib_setorder(Value(0));
    s.go_top();
    return true;
}

void close_self(DBFSERVER& s) {
    if (!s.used()) return;
    s.commit();
    s.CLOSE();
}

void upgrade_step(DBFSERVER& s, const char* text, int kind, const std::function<void()>& body, bool clear) {
    // If the table can't be opened, the step is left out without a message and body doesn't run.
    if (!open_self(s)) return;
    if (text) status(text, kind);
    body();
    close_self(s);
    if (text && clear) status("", kind);
}

void each_record(DBFSERVER& s, const std::function<void()>& body) {
    // body must leave the server on the same record, since the skip goes on from wherever it
    // stands.
    for (s.go_top(); !s.eof(); s.skip(1)) body();
}

void replace_all(DBFSERVER& s, rt::Symbol field, const std::function<Value()>& value,
                 const std::function<bool()>& condition) {
    each_record(s, [&] {
        // value is called anew while each chosen record is current, so it can read that row's
        // other fields. An empty condition means every record.
        if (!condition || condition()) s.put(field, value());
    });
}

rt::Ref<DBFSERVER> open_table(rt::Symbol cls, rt::Args args) {
    if (!rt::is_class(cls)) return {};
    auto s = rt::ref_cast<DBFSERVER>(rt::create(cls, args));
    if (!s || !s->used()) return {};
    return s;
}

Value translated_order(const Value& order, std::initializer_list<std::pair<const char*, const char*>> names) {
    if (!order.is_string()) return order;
    const std::string name = rt::upper(rt::alltrim(order.string_value()));
    // Names are compared after trimming and upper-casing, so the from names must be given in upper
    // case. An unmatched name comes back in that form; an order that isn't text passes unchanged.
    for (const auto& [from, to] : names)
        if (name == from) return Value(to);
    return Value(name);
}

rt::Ref<DBFSERVER> open_foreign(rt::Symbol cls, bool principal_bound, rt::Args args) {
    if (rt::is_class(cls)) return open_table(cls, args);
    // Until the class is there: a plain server over its file, when the file exists.
    std::vector<Value> plain(args.begin(), args.end());
    // Makes sure that positions 0 and 7, set next, exist even when the caller passed fewer
    // arguments.
    plain.resize(std::max<size_t>(plain.size(), 9));
    plain[0] = Value(cls.name());
    plain[7] = Value(false);
    auto s = rt::ref_cast<DBFSERVER>(rt::create(principal_bound ? "PDBFSERVER"_sym : "DBFSERVER"_sym, rt::Args(plain)));
    // The file is looked for before OPEN is sent, so a missing one gives an empty reference.
    if (!s || !core::file_exists(s->pcomp_file(s->DBFPATH() + rt::string_or_name(s->CNAME)))) return {};
    rt::send(*s, "OPEN"_sym, {args[4], args[1], args[2]});
    if (!s->used()) return {};
    return s;
}

rt::Ref<DBFSERVER> open_checked(rt::Symbol cls, const Value& order, bool readonly) {
    // The order goes in position 4 and the read-only flag in position 2, the places open_foreign
    // also reads for a plain server.
    return open_table(cls, {Value(), Value(), Value(readonly), Value(), order, Value(), Value(), Value(2)});
}

std::string text_of(DBFSERVER& s, rt::Symbol field) { return rt::string_or_empty(s.get(field)); }
// For comparing or showing; keys need text_of, which keeps the padding.
std::string trimmed(DBFSERVER& s, rt::Symbol field) { return rt::alltrim(text_of(s, field)); }

}  // namespace tables

#include "admin/dbutil/structure.h"

#include <cctype>
#include <filesystem>
#include <memory>

#include "admin/dbutil/entry.h"
#include "admin/dbutil/names.fn.h"
#include "core/filesystem.h"
#include "platform/dbf/files.h"
#include "platform/dbf/table.h"
#include "platform/dbf/workarea.h"
#include "platform/os/paths.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/strfuncs.h"
#include "util/fieldfit.h"
#include "util/ui.h"

using rt::Value;

namespace dbutil {

namespace {

constexpr TypeSpec kSpecs[] = {
    {'C', 10, 0, true, false}, {'D', 8, 0, false, false}, {'L', 1, 0, false, false},
    {'N', 10, 0, true, true},  {'M', 10, 0, false, false},
};
constexpr const char* kTypeNames[] = {"Character", "Date", "Logical", "Numeric", "Memo"};

}  // namespace

bool type_spec(const std::string& type, TypeSpec& out) {
    const std::string t = rt::upper(rt::alltrim(type));
    if (t.size() != 1) return false;
    for (const TypeSpec& s : kSpecs)
        if (s.type == t[0]) {
            out = s;
            return true;
        }
    return false;
}

rt::Array type_list() {
    rt::Array out;
    const char order[] = {'C', 'D', 'L', 'N', 'M'};
    for (size_t i = 0; i < 5; ++i) out.add(Value(rt::Array{Value(kTypeNames[i]), Value(std::string(1, order[i]))}));
    return out;
}

rt::Array type_specs() {
    rt::Array out;
    for (const TypeSpec& s : kSpecs)
        out.add(Value(rt::Array{Value(std::string(1, s.type)), Value(int64_t{s.width}), Value(int64_t{s.decimals}),
                                Value(s.width_editable), Value(s.decimals_editable)}));
    return out;
}

std::string new_field_name(const std::vector<std::string>& names) {
    for (long n = 0;; ++n) {
        std::string candidate = n ? "NEW" + std::to_string(n) : std::string("NEW");
        bool taken = false;
        for (const std::string& s : names)
            if (s == candidate) {
                taken = true;
                break;
            }
        if (!taken) return candidate;
    }
}

std::string field_name_of(const std::string& typed) { return rt::upper(rt::alltrim(typed)); }

bool duplicate_name(const std::vector<std::string>& names, const std::string& candidate, size_t row) {
    const std::string c = field_name_of(candidate);
    for (size_t i = 0; i < names.size(); ++i)
        if (i != row && field_name_of(names[i]) == c) return true;
    return false;
}

bool plain_field_name(const std::string& name) {
    const std::string n = field_name_of(name);
    if (n.empty() || n.size() > 10 || !std::isalpha(static_cast<unsigned char>(n[0]))) return false;
    for (char c : n)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_') || static_cast<unsigned char>(c) > 127) return false;
    return true;
}

std::vector<FieldPlan> plan_of(const rt::Array& entry) {
    std::vector<FieldPlan> out;
    const rt::Array rows = entry_rows(entry, kFields);
    for (size_t i = 1; i <= rows.size(); ++i) {
        if (!rows.get(i).is_array()) continue;
        const rt::Array r = rows.get(i).array_value();
        FieldPlan p;
        p.name = rt::string_or_empty(r.get(1));
        p.type = rt::string_or_empty(r.get(3));
        p.width = r.get(4).is_number() ? static_cast<long>(r.get(4).as_int()) : 0;
        p.decimals = r.get(5).is_number() ? static_cast<long>(r.get(5).as_int()) : 0;
        out.push_back(std::move(p));
    }
    return out;
}

namespace {

// What a record's old field gives the new field of its name.
struct Carried {
    enum { Blank, Carry, Lost } how = Blank;
    Value value;
    std::string why;  // for Lost: what would have been stored wrongly
};

Carried lost(std::string why) { return {Carried::Lost, Value(), std::move(why)}; }
Carried carry(Value v) { return {Carried::Carry, std::move(v), {}}; }

std::string in_quotes(const std::string& text) { return "\"" + text + "\""; }

std::string number_field(const dbf::Field& f) {
    return "N " + std::to_string(f.len) + "," + std::to_string(f.dec) + " (at most " +
           util::widest_number(static_cast<int>(f.len), f.dec) + ")";
}

// The same type keeps its value when the new width holds it; a character
// or memo field takes the other's text, a number, date or logical field
// what such a text reads as. A value the new field cannot hold whole (a
// number too wide, a text too long, a text that is no number or date, a
// type that cannot become the other) is lost and said why; a blank old
// value leaves the new field blank.
Carried carried_value(const dbf::Table& from, const char* rec, size_t old_field, const dbf::Field& to) {
    const dbf::Field& f = from.fields()[old_field];
    const char was = f.type == 'F' ? 'N' : f.type;
    const char into = to.type == 'F' ? 'N' : to.type;
    const bool text_source = was == 'C' || was == 'M';
    const Value v = from.get(rec, old_field);
    std::string text = text_source ? rt::string_or_text(v) : std::string(from.raw(rec, old_field));
    text = rt::alltrim(text);
    if (text.empty()) return {};
    if (was == 'N' && text.find('*') != std::string::npos)
        return lost("the old value " + text + " is no number (it did not fit its field)");
    switch (into) {
        case 'M':
            return carry(Value(text_source ? rt::rtrim(rt::string_or_text(v)) : text));
        case 'C': {
            // Leading blanks of a text are kept; only a text longer than
            // the field once its trailing blanks go is cut.
            const std::string kept = text_source ? rt::rtrim(rt::string_or_text(v)) : text;
            if (kept.size() > to.len)
                return lost(in_quotes(kept) + " is longer than the new " + std::to_string(to.len) + " characters");
            return carry(Value(kept));
        }
        case 'N': {
            double x = 0.0;
            if (was == 'N') x = v.is_number() ? v.number_value() : 0.0;
            else if (!text_source || !util::plain_number(text, x)) return lost(in_quotes(text) + " is not a number");
            if (!util::number_fits(x, static_cast<int>(to.len), to.dec))
                return lost(text + " does not fit " + number_field(to));
            return carry(Value(x));
        }
        case 'D': {
            if (was == 'D') return carry(v);
            int32_t day = 0;
            if (!text_source || !util::date_text_day(text, day))
                return lost(in_quotes(text) + " is not a date written yyyymmdd");
            return carry(Value::date(day));
        }
        case 'L': {
            if (was == 'L') return carry(v);
            const std::string t = rt::upper(text);
            if (text_source && (t == "T" || t == "Y")) return carry(Value(true));
            if (text_source && (t == "F" || t == "N")) return carry(Value(false));
            return lost(in_quotes(text) + " is not T or F");
        }
        default:
            if (into == was) return carry(v);
            return lost(in_quotes(text) + " cannot become a field of type " + std::string(1, to.type));
    }
}

void remove_file(const std::string& path) {
    std::error_code ec;
    std::filesystem::remove(path, ec);
}

// The box that says why the table kept its structure.
constexpr size_t kListed = 20;

std::string refusal_text(const std::string& file, const std::vector<std::string>& problems) {
    std::string t = file + " keeps its structure and its records: " + std::to_string(problems.size()) +
                    (problems.size() == 1 ? " value does" : " values do") + " not fit the new fields.";
    for (size_t i = 0; i < problems.size() && i < kListed; ++i) t += "\r\n" + problems[i];
    if (problems.size() > kListed) t += "\r\n... and " + std::to_string(problems.size() - kListed) + " more";
    return t;
}

}  // namespace

bool create_table(const std::string& file, const std::vector<FieldPlan>& fields) {
    rt::Array structure;
    for (const FieldPlan& f : fields)
        structure.add(Value(rt::Array{Value(rt::alltrim(f.name)), Value(rt::alltrim(f.type)), Value(int64_t{f.width}),
                                      Value(int64_t{f.decimals})}));
    const std::string path = dbf::table_path(file, ".DBF");
    // A change of structure a stop cut short is made whole first.
    core::finish_swap_of(path);
    if (!dbf::file_exists(path)) {
        rt::call_function(::names::admin_dbutil::fn::DBCREATE(), {Value(file), Value(structure)});
        return true;
    }
    // Held exclusively while the copy is made: nobody changes it meanwhile.
    std::unique_ptr<dbf::Table> old = dbf::Table::open(path, false, false);
    const std::filesystem::path at(path);
    const std::string copy = (at.parent_path() / ("~" + at.stem().string() + ".DBF")).string();
    const std::string copy_memo = dbf::companion_path(copy, ".FPT");
    std::vector<std::string> problems;
    try {
        dbf::Table::create(copy, dbf::field_defs(structure));
        std::unique_ptr<dbf::Table> out = dbf::Table::open(copy, false, false);
        std::vector<size_t> from(out->field_count(), 0);
        for (size_t i = 0; i < out->field_count(); ++i) from[i] = old->field_pos(out->fields()[i].name);
        std::string in_buf(old->record_length(), ' '), out_buf(out->record_length(), ' ');
        out->begin_update();
        for (uint32_t r = 1; r <= old->count(); ++r) {
            old->read_record(r, in_buf.data());
            out->blank_record(out_buf.data());
            const bool deleted = in_buf[0] == dbf::Table::kDeleted;
            out_buf[0] = deleted ? dbf::Table::kDeleted : dbf::Table::kLive;
            for (size_t i = 0; i < from.size(); ++i) {
                if (!from[i]) continue;
                const dbf::Field& to = out->fields()[i];
                Carried c = carried_value(*old, in_buf.data(), from[i] - 1, to);
                if (c.how == Carried::Carry && problems.empty()) out->put(out_buf.data(), i, c.value);
                if (c.how == Carried::Lost)
                    problems.push_back("Record " + std::to_string(r) + (deleted ? " (deleted)" : "") + ", " + to.name +
                                       ": " + c.why);
            }
            if (problems.empty()) out->append_record(out_buf.data());
        }
        out->end_update();
        out->commit();
        out->close();
    } catch (...) {
        remove_file(copy);
        remove_file(copy_memo);
        throw;
    }
    old->close();
    old.reset();
    if (!problems.empty()) {
        remove_file(copy);
        remove_file(copy_memo);
        util::ui().error_box(Value(), refusal_text(rt::alltrim(file), problems));
        return false;
    }
    std::string why;
    if (!core::swap_in_rebuilt_table(path, copy, why)) {
        remove_file(copy);
        remove_file(copy_memo);
        throw rt::Error::file(rt::EG_CREATE, os::to_windows(path),
                              "The table could not take its new structure: " + why);
    }
    return true;
}

}  // namespace dbutil

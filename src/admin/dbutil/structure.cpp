#include "admin/dbutil/structure.h"

#include <cctype>
#include <filesystem>
#include <memory>

#include "admin/dbutil/entry.h"
#include "names/admin_dbutil/fn.h"
#include "platform/dbf/files.h"
#include "platform/dbf/table.h"
#include "platform/dbf/workarea.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/strfuncs.h"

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

// The value an old field gives the new field of its name: the same type
// keeps its value (cut or widened by the new width), a character or memo
// field takes the other's text, a numeric field the number a text reads
// as; anything else stays blank.
bool carried_value(const dbf::Table& from, const char* rec, size_t old_field, char type, Value& out) {
    const dbf::Field& f = from.fields()[old_field];
    const Value v = from.get(rec, old_field);
    const char to = type == 'F' ? 'N' : type;
    const char was = f.type == 'F' ? 'N' : f.type;
    if (to == was) {
        out = v;
        return true;
    }
    std::string text = f.type == 'M' || f.type == 'C' ? rt::string_or_text(v)
                                                      : std::string(rec + f.offset, f.len);
    text = rt::alltrim(text);
    if (to == 'C' || to == 'M') {
        out = Value(text);
        return true;
    }
    if (to == 'N' && !text.empty() && (was == 'C' || was == 'M')) {
        out = Value(dbf::Table::number_of(text));
        return true;
    }
    return false;
}

void remove_file(const std::string& path) {
    std::error_code ec;
    std::filesystem::remove(path, ec);
}

}  // namespace

void create_table(const std::string& file, const std::vector<FieldPlan>& fields) {
    rt::Array structure;
    for (const FieldPlan& f : fields)
        structure.add(Value(rt::Array{Value(rt::alltrim(f.name)), Value(rt::alltrim(f.type)), Value(int64_t{f.width}),
                                      Value(int64_t{f.decimals})}));
    const std::string path = dbf::table_path(file, ".DBF");
    if (!dbf::file_exists(path)) {
        rt::call_function(::names::admin_dbutil::fn::DBCREATE(), {Value(file), Value(structure)});
        return;
    }
    // Held exclusively while the copy is made: nobody changes it meanwhile.
    std::unique_ptr<dbf::Table> old = dbf::Table::open(path, false, false);
    const std::filesystem::path at(path);
    const std::string copy = (at.parent_path() / ("~" + at.stem().string() + ".DBF")).string();
    const std::string copy_memo = dbf::companion_path(copy, ".FPT");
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
            out_buf[0] = in_buf[0] == dbf::Table::kDeleted ? dbf::Table::kDeleted : dbf::Table::kLive;
            for (size_t i = 0; i < from.size(); ++i) {
                Value v;
                if (from[i] && carried_value(*old, in_buf.data(), from[i] - 1, out->fields()[i].type, v))
                    out->put(out_buf.data(), i, v);
            }
            out->append_record(out_buf.data());
        }
        out->end_update();
        out->commit();
        out->close();
    } catch (...) {
        remove_file(copy);
        remove_file(copy_memo);
        throw;
    }
    const std::string memo = dbf::companion_path(path, ".FPT");
    const bool new_memo = dbf::file_exists(copy_memo);
    old->close();
    old.reset();
    std::error_code ec;
    std::filesystem::rename(copy, path, ec);
    if (!ec) {
        if (new_memo)
            std::filesystem::rename(copy_memo, memo, ec);
        else
            remove_file(memo);
    }
    if (ec) throw rt::Error::file(rt::EG_CREATE, path, "The table could not take its new structure: " + ec.message());
    // A production index of the old structure no longer fits.
    dbf::erase_file(dbf::companion_path(path, ".CDX"));
}

}  // namespace dbutil

#include "admin/dbutil/structure.h"

#include "admin/dbutil/entry.h"
#include "platform/runtime/convert.h"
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

void create_table(const std::string& file, const std::vector<FieldPlan>& fields) {
    rt::Array structure;
    for (const FieldPlan& f : fields)
        structure.add(Value(rt::Array{Value(rt::alltrim(f.name)), Value(rt::alltrim(f.type)), Value(int64_t{f.width}),
                                      Value(int64_t{f.decimals})}));
    rt::call_function("DBCREATE"_sym, {Value(file), Value(structure)});
}

}  // namespace dbutil

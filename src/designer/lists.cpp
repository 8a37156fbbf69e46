#include "designer/lists.h"

#include <algorithm>

#include "core/dbfserver.h"
#include "core/names.cls.h"
#include "core/opentable.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/object.h"
#include "platform/runtime/strfuncs.h"

using rt::Value;

namespace designer {

namespace {

bool blank(std::string_view s) { return s.find_first_not_of(' ') == std::string_view::npos; }

}  // namespace

std::vector<std::string> var_list(std::string_view text_in) {
    std::vector<std::string> out;
    std::string text(text_in);
    if (!text.empty()) {
        text = rt::strtran(text, ";\r\n", ",");
        text = rt::strtran(text, ";", ",");
        text = rt::strtran(text, "\r\n", ",");
    }
    auto add = [&out](const std::string& name) {
        if (!name.empty() && std::find(out.begin(), out.end(), name) == out.end()) out.push_back(name);
    };
    while (!blank(text)) {
        const size_t comma = text.find(',');
        if (comma == std::string::npos) {
            add(rt::upper(rt::alltrim(text)));
            text.clear();
        } else {
            add(rt::upper(rt::alltrim(text.substr(0, comma))));
            text = text.substr(comma + 1);
        }
    }
    return out;
}

std::vector<FieldInfo> field_list(std::string_view table_class) {
    std::vector<FieldInfo> out;
    const std::string name = rt::alltrim(table_class);
    if (name.empty()) return out;
    const rt::Class* c = rt::find_class(rt::Symbol(name));
    if (c == nullptr || !c->is(names::core::cls::DBFSERVER())) return out;
    // An instance that opens no file: only its declared structure is read.
    rt::Ref<DBFSERVER> o = core::make_table(rt::Symbol(name), {.open = core::Opening::Closed});
    DBFSERVER* t = o.get();
    if (t == nullptr) return out;
    for (const Value& r : t->FIELDDESCSTRUCT()) {
        const rt::Array row = r.array_value();
        FieldInfo f;
        f.name = rt::rtrim(rt::string_or_empty(row.get(1)));
        f.type = rt::string_or_empty(row.get(2));
        f.width = static_cast<int>(row.get(3).as_int());
        f.decimals = static_cast<int>(row.get(4).as_int());
        f.qualified = name + "->" + f.name;
        out.push_back(std::move(f));
    }
    return out;
}

rt::Array str_extract(std::string_view text) {
    rt::Array out;
    std::string rest(text);
    while (!blank(rest)) {
        const size_t comma = rest.find(',');
        std::string item = comma == std::string::npos ? rest : rest.substr(0, comma);
        if (item == "NIL")
            out.add(Value());
        else if (rt::alltrim(item) == "NULL_STRING")
            out.add(Value(""));
        else
            out.add(Value(item));
        rest = comma == std::string::npos ? std::string() : rest.substr(comma + 1);
    }
    return out;
}

rt::Array list_of_class(std::string_view class_name) {
    rt::Array out;
    const std::string name = rt::alltrim(class_name);
    if (name.empty() || !rt::is_class(rt::Symbol(name))) return out;
    const rt::Symbol base(name);
    for (const rt::Class* c : rt::list_classes())
        if (c->is(base)) out.add(Value(rt::Array{Value(c->name().name())}));
    return out;
}

bool is_class_of(std::string_view class_name, rt::Symbol base) {
    const std::string name = rt::alltrim(class_name);
    const rt::Class* c = name.empty() ? nullptr : rt::find_class(rt::Symbol(name));
    return c && c->is(base);
}

std::string table_part(std::string_view q) {
    const size_t at = q.find("->");
    return std::string(at == std::string_view::npos ? q : q.substr(0, at));
}

std::string field_part(std::string_view q) {
    const size_t at = q.find("->");
    return at == std::string_view::npos ? std::string() : std::string(q.substr(at + 2));
}

bool is_qualified(std::string_view name) { return name.find("->") != std::string_view::npos; }

void register_query_functions() {
    rt::register_function(
        "VARLIST",
        [](rt::Args a) {
            rt::Array out;
            for (const std::string& n : var_list(rt::string_or_empty(a[0]))) out.add(Value(n));
            return Value(out);
        },
        1, 1);
    rt::register_function(
        "FIELDLIST",
        [](rt::Args a) {
            rt::Array out;
            for (const FieldInfo& f : field_list(rt::string_or_empty(a[0])))
                out.add(Value(rt::Array{Value(f.qualified), Value(rt::Array{Value(f.name), Value(f.type),
                                                                            Value(static_cast<double>(f.width)),
                                                                            Value(static_cast<double>(f.decimals))})}));
            return Value(out);
        },
        1, 1);
    rt::register_function(
        "STREXTRACT", [](rt::Args a) { return Value(str_extract(rt::string_or_empty(a[0]))); }, 1, 1);
    rt::register_function(
        "LISTOFCLASS", [](rt::Args a) { return Value(list_of_class(rt::string_or_empty(a[0]))); }, 1, 1);
}

}  // namespace designer

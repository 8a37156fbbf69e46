#include "designer/lists.h"

#include <algorithm>
#include <deque>
#include <unordered_set>

#include "core/dbfserver.h"
#include "core/names.cls.h"
#include "core/opentable.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/object.h"
#include "platform/runtime/stored.h"
#include "platform/runtime/strfuncs.h"

using rt::Value;

namespace designer {

namespace {

// The names of a variable note in one walk, each once in the order first
// met: the pieces between commas, semicolons and line breaks, trimmed and
// upper case, the empty ones left out. `add` takes each name and answers
// where its text stays while the walk goes on.
template <class Add>
void each_var(std::string_view text, Add add) {
    // Before the names are held apart for a stored text's run: what their
    // set would take at most must fit in the run's room (nothing is charged).
    size_t pieces = 1;
    for (char c : text) pieces += c == ',' || c == ';' || c == '\n';
    rt::stored_reserve(pieces * (sizeof(std::string_view) + 4 * sizeof(void*)));
    std::unordered_set<std::string_view> seen;
    rt::StoredLoop loop;
    for (size_t at = 0; at <= text.size(); loop.step()) {
        size_t end = text.find_first_of(",;\r", at);
        while (end != std::string_view::npos && text[end] == '\r' && (end + 1 >= text.size() || text[end + 1] != '\n'))
            end = text.find_first_of(",;\r", end + 1);
        const std::string_view piece = text.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at);
        if (std::string name = rt::upper(rt::alltrim(piece)); !name.empty() && !seen.count(name))
            seen.insert(add(std::move(name)));
        if (end == std::string_view::npos) break;
        at = end + (text[end] == '\r' ? 2 : 1);
    }
}

}  // namespace

std::vector<std::string> var_list(std::string_view text) {
    std::vector<std::string> out;
    // Each name's text stays where it was first put (a deque's elements do
    // not move), for the set to find it.
    std::deque<std::string> names;
    each_var(text, [&](std::string name) {
        out.push_back(name);
        return std::string_view(names.emplace_back(std::move(name)));
    });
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
    // The rest from `at` on is blank once `at` is past the last other byte:
    // each item is looked at once.
    const size_t last = text.find_last_not_of(' ');
    rt::StoredLoop loop;
    for (size_t at = 0; last != std::string_view::npos && at <= last; loop.step()) {
        const size_t comma = text.find(',', at);
        const std::string_view item = comma == std::string_view::npos ? text.substr(at) : text.substr(at, comma - at);
        if (item == "NIL")
            out.add(Value());
        else if (rt::alltrim(item) == "NULL_STRING")
            out.add(Value(""));
        else
            out.add(Value(item));
        if (comma == std::string_view::npos) break;
        at = comma + 1;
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
            const Value text = a[0];
            // Each name's text is found again in the value made of it.
            each_var(text.is_string() ? text.string_value() : std::string_view(), [&](std::string name) {
                out.add(Value(name));
                return out.items().back().string_value();
            });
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
        "STREXTRACT",
        [](rt::Args a) {
            const Value text = a[0];
            return Value(str_extract(text.is_string() ? text.string_value() : std::string_view()));
        },
        1, 1);
    rt::register_function(
        "LISTOFCLASS", [](rt::Args a) { return Value(list_of_class(rt::string_or_empty(a[0]))); }, 1, 1);
}

}  // namespace designer

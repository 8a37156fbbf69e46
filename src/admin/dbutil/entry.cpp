#include "admin/dbutil/entry.h"

#include <algorithm>

#include "core/dbfserver.h"
#include "core/filesystem.h"
#include "platform/dbf/classes.h"
#include "platform/dbf/classes.names.h"
#include "platform/dbf/messages.h"
#include "platform/dbf/table.h"
#include "platform/dbf/workarea.h"
#include "platform/runtime/block.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/object.h"
#include "platform/runtime/stored.h"
#include "platform/runtime/strfuncs.h"

using rt::Value;

namespace dbutil {

namespace {

size_t last_slash(std::string_view file) { return file.find_last_of("\\/"); }

}  // namespace

DBSERVER* table_server(const Value& table) {
    return table.is_object() ? dynamic_cast<DBSERVER*>(table.object_value()) : nullptr;
}

std::string alias_of(std::string_view file) {
    size_t slash = last_slash(file);
    std::string_view name = slash == std::string_view::npos ? file : file.substr(slash + 1);
    size_t dot = name.find_last_of('.');
    if (dot != std::string_view::npos) name = name.substr(0, dot);
    return std::string(name);
}

std::string folder_of(std::string_view file) {
    size_t slash = last_slash(file);
    return slash == std::string_view::npos ? std::string() : std::string(file.substr(0, slash + 1));
}

Value open_table(const std::string& file, const std::string& alias) {
    Value table;
    // A change of structure that a stop cut short between its renames is
    // finished before the table is read.
    core::finish_swap_of(dbf::table_path(file, ".DBF"));
    const std::string name = rt::alltrim(alias);
    // Only a class built on the data-server base counts: a file named like
    // a window or any other class is a plain table.
    const rt::Class* cls = rt::is_plain_name(name) ? rt::find_class(rt::Symbol(name)) : nullptr;
    if (cls && cls->creatable() && cls->is(DBFSERVER::static_class())) {
        Value args[9] = {Value(), Value(false), Value(), Value(), Value(), Value(), Value(), Value(), Value(folder_of(file))};
        table = Value(cls->create(rt::Args(args, 9)));
    } else {
        rt::Ref<DBSERVER> s(new DBSERVER());
        s->INIT({Value(file), Value(false), Value(false)});
        table = Value(s);
    }
    DBSERVER* s = table_server(table);
    if (!s || !s->used()) return Value();
    // Natural order.
    rt::send(table, dbf::msg::SETORDER(), {Value(int64_t{0})});
    return table;
}

rt::Array orders_of(const Value& table) {
    rt::Array out;
    DBSERVER* s = table_server(table);
    dbf::WorkArea* a = s ? s->area() : nullptr;
    if (!a) return out;
    for (size_t n = 1; n <= a->order_count(); ++n) out.add(Value(rt::Array{Value(a->order_name(n)), Value(a->order_key(n))}));
    return out;
}

rt::Array fields_of(const Value& table) {
    rt::Array out;
    DBSERVER* s = table_server(table);
    dbf::WorkArea* a = s ? s->area() : nullptr;
    if (!a) return out;
    for (const dbf::Field& f : a->table().fields())
        out.add(Value(rt::Array{Value(f.name), Value(true), Value(std::string(1, f.type)), Value(int64_t{f.len}),
                                Value(int64_t{f.dec})}));
    return out;
}

rt::Array make_entry(const std::string& file, const std::string& alias, const Value& table, const rt::Array& orders,
                     const rt::Array& fields, const std::string& filter, const rt::Array& relations) {
    return rt::Array{Value(file), Value(alias), table, Value(orders), Value(fields), Value(filter), Value(relations)};
}

rt::Array open_entry(const std::string& file) {
    const std::string alias = alias_of(file);
    Value table = open_table(file, alias);
    if (table.is_nil()) return {};
    return make_entry(file, alias, table, orders_of(table), fields_of(table), std::string(), rt::Array());
}

std::string entry_file(const rt::Array& entry) { return rt::string_or_empty(entry.get(kFile)); }
std::string entry_alias(const rt::Array& entry) { return rt::string_or_empty(entry.get(kAlias)); }
Value entry_table(const rt::Array& entry) { return entry.get(kTable); }
rt::Array entry_rows(const rt::Array& entry, EntryItem which) {
    const Value& v = entry.get(which);
    return v.is_array() ? v.array_value() : rt::Array();
}
std::string entry_filter(const rt::Array& entry) { return rt::string_or_empty(entry.get(kFilter)); }

void close_entry(const rt::Array& entry) {
    if (DBSERVER* s = table_server(entry_table(entry)); s && s->used()) s->CLOSE();
}

std::vector<BrowseColumn> browse_columns(const rt::Array& entry, const std::vector<rt::Array>& others, bool view_mode) {
    std::vector<BrowseColumn> out;
    auto shown = [](const rt::Array& entry, auto each) {
        const rt::Array rows = entry_rows(entry, kFields);
        for (size_t i = 1; i <= rows.size(); ++i) {
            if (!rows.get(i).is_array()) continue;
            const rt::Array row = rows.get(i).array_value();
            if (!rt::is_true(row.get(2))) continue;
            const std::string name = rt::alltrim(rt::string_or_empty(row.get(1)));
            if (name.empty()) continue;
            const int len = row.get(4).is_number() ? static_cast<int>(row.get(4).as_int()) : 0;
            each(name, len);
        }
    };
    shown(entry, [&](const std::string& name, int len) {
        out.push_back({name, std::max(len, 10), Value(rt::Symbol(name)), Value()});
    });
    if (!view_mode) return out;
    for (const rt::Array& other : others) {
        const std::string alias = entry_alias(other);
        const Value table = entry_table(other);
        shown(other, [&](const std::string& name, int len) {
            const rt::Symbol field(name);
            // {|s, x| x:FIELDGET(field)}, made as a block: the name is a
            // symbol here and never becomes program text.
            // The table rides along for a grid that hands the block only
            // its own server.
            Value block(rt::make_block(
                [field, table](rt::Args a) {
                    const Value& from = a[1].is_object() ? a[1] : table;
                    return from.is_object() ? rt::send(from, dbf::msg::FIELDGET(), {Value(field)}) : Value();
                },
                std::string(), 2));
            out.push_back({alias + "->" + name, std::max(len, 20), block, table});
        });
    }
    return out;
}

}  // namespace dbutil

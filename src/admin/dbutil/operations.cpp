#include "admin/dbutil/operations.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "admin/dbutil/entry.h"
#include "core/names.msg.h"
#include "platform/dbf/classes.h"
#include "platform/dbf/classes.names.h"
#include "platform/dbf/files.h"
#include "platform/dbf/messages.h"
#include "platform/dbf/table.h"
#include "platform/dbf/workarea.h"
#include "platform/runtime/compiler.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/error.h"
#include "platform/runtime/object.h"
#include "platform/runtime/strfuncs.h"
#include "util/fieldfit.h"
#include "util/ui.h"

using rt::Value;

namespace dbutil {

namespace {

const rt::Ref<rt::StoredOrigin>& typed_origin() {
    static const rt::Ref<rt::StoredOrigin> origin = rt::stored_origin("a condition typed into the DBF utility");
    return origin;
}

Value scope_of(const Pass& p) { return p.all ? Value(false) : Value(p.next); }

bool same_file(const std::string& a, const std::string& b) {
    std::error_code ec;
    const std::string pa = dbf::table_path(a, ".DBF"), pb = dbf::table_path(b, ".DBF");
    return std::filesystem::exists(pa, ec) && std::filesystem::equivalent(pa, pb, ec);
}

}  // namespace

Value typed_condition(const std::string& text, const Value& table, bool bind_fields) {
    if (rt::alltrim(text).empty()) return Value();
    rt::CompileOptions options;
    options.stored = typed_origin();
    if (bind_fields)
        if (DBSERVER* s = table_server(table)) options.fields = s->area();
    return Value(rt::compile(text, options));
}

bool copy_records(const Value& table, const std::string& target, const Pass& pass) {
    DBSERVER* s = table_server(table);
    if (!s || !s->used()) return false;
    if (!pass.all && pass.next <= 0) return false;
    if (same_file(s->area()->table().path(), target)) {
        util::ui().error_box(Value(), "A table cannot be copied onto itself: " + rt::alltrim(target));
        return false;
    }
    // The table compiles the texts before it makes the copy.
    return rt::is_true(
        rt::send(table, names::DBSERVER::Msg::COPYDB(),
                 {Value(target), Value(), Value(pass.for_text), Value(pass.while_text), scope_of(pass)}));
}

bool append_records(const Value& table, const std::string& source, const Pass& pass) {
    DBSERVER* s = table_server(table);
    if (!s || !s->used()) return false;
    if (!pass.all && pass.next <= 0) return false;
    // The conditions read the source's records.
    return rt::is_true(
        rt::send(table, names::DBSERVER::Msg::APPENDDB(),
                 {Value(source), Value(), Value(pass.for_text), Value(pass.while_text), scope_of(pass)}));
}

namespace {

// The refusal of a replace value the field cannot hold whole, or "".
std::string misfit(const dbf::Field& f, char field_type, const std::string& text, double& number) {
    const std::string name = f.name;
    if (field_type == 'N' || f.type == 'N' || f.type == 'F') {
        const std::string t = rt::alltrim(text);
        number = 0.0;
        if (!t.empty() && !util::plain_number(t, number)) return "\"" + t + "\" is not a number";
        if (!util::number_fits(number, static_cast<int>(f.len), f.dec))
            return t + " does not fit " + name + ", a number of " + std::to_string(f.len) + " places with " +
                   std::to_string(f.dec) + " decimals (at most " + util::widest_number(static_cast<int>(f.len), f.dec) +
                   ")";
        return {};
    }
    if (f.type == 'C' && rt::rtrim(text).size() > f.len)
        return "\"" + rt::rtrim(text) + "\" is longer than " + name + "'s " + std::to_string(f.len) + " characters";
    return {};
}

}  // namespace

bool replace_records(const Value& table, const std::string& field, char field_type, const std::string& text,
                     const Pass& pass) {
    DBSERVER* s = table_server(table);
    if (!s || !s->used()) return false;
    if (!pass.all && pass.next <= 0) return false;
    // A value the field cannot hold is refused before any record is
    // written: the table would store it cut or as asterisks.
    double number = std::strtod(rt::alltrim(text).c_str(), nullptr);
    bool numeric = field_type == 'N';
    const std::string name = rt::upper(rt::alltrim(field));
    const dbf::Table& t = s->area()->table();
    if (const size_t pos = t.field_pos(name)) {
        numeric = numeric || t.fields()[pos - 1].type == 'N' || t.fields()[pos - 1].type == 'F';
        const std::string why = misfit(t.fields()[pos - 1], field_type, text, number);
        if (!why.empty()) {
            util::ui().error_box(Value(), why + ": no record of " + rt::alltrim(s->area()->alias()) + " was changed.");
            return false;
        }
    }
    const Value value = numeric ? Value(number) : Value(text);
    rt::send(table, dbf::msg::GOTOP());
    const Value order = rt::send(table, dbf::msg::INDEXORD());
    rt::send(table, dbf::msg::SETORDER(), {Value(int64_t{0})});
    const Value done = rt::send(
        table, names::DBSERVER::Msg::REPLACE(),
        {value, Value(rt::Symbol(rt::alltrim(field))), Value(pass.for_text), Value(pass.while_text), scope_of(pass)});
    rt::send(table, dbf::msg::SETORDER(), {order});
    return rt::is_true(done);
}

std::string exclusive_needed_text(const std::string& what, const std::string& alias) {
    return alias + " is open at another station or in another window: " + what +
           " needs the table to itself. Close it everywhere else and try again.";
}

namespace {

bool exclusive_run(const Value& owner, const Value& table, const std::string& alias, const char* what,
                   rt::Symbol method) {
    DBSERVER* s = table_server(table);
    if (!s || !s->used()) return false;
    if (s->area()->shared()) {
        util::ui().error_box(owner, exclusive_needed_text(what, alias));
        return false;
    }
    return rt::is_true(rt::send(table, method));
}

}  // namespace

bool pack_table(const Value& owner, const Value& table, const std::string& alias) {
    return exclusive_run(owner, table, alias, "Pack", names::DBSERVER::Msg::PACK());
}

bool zap_table(const Value& owner, const Value& table, const std::string& alias) {
    return exclusive_run(owner, table, alias, "Zap", names::DBSERVER::Msg::ZAP());
}

void create_tag(rt::Array& entry, const std::string& tag, const std::string& key) {
    rt::Array orders = entry_rows(entry, kOrders);
    orders.add(Value(rt::Array{Value(tag), Value(key)}));
    entry.at(kOrders) = Value(orders);
    const Value table = entry_table(entry);
    rt::send(table, dbf::msg::SUSPENDNOTIFICATION());
    rt::send(table, dbf::msg::CREATEORDER(), {Value(rt::alltrim(tag)), Value(std::string()), Value(rt::alltrim(key))});
    rt::send(table, dbf::msg::RESETNOTIFICATION());
}

void set_filter(rt::Array& entry, const std::string& text) {
    // A blank text is no filter (an edit gives its blanks back).
    const bool none = rt::alltrim(text).empty();
    entry.at(kFilter) = Value(none ? std::string() : text);
    const Value table = entry_table(entry);
    if (none) rt::send(table, dbf::msg::CLEARFILTER());
    else rt::send(table, dbf::msg::SETFILTER(), {Value(text)});
}

RelationCheck check_relation(const rt::Array& entry, const rt::Array& child, const std::string& expression) {
    if (child.empty() || expression.empty()) return RelationCheck::Empty;
    const Value mine = entry_table(entry);
    const rt::Array rels = entry_rows(child, kRelations);
    for (size_t i = 1; i <= rels.size(); ++i) {
        if (!rels.get(i).is_array()) continue;
        const Value c = rels.get(i).array_value().get(1);
        if (c.is_object() && c.object_value() == mine.object_value()) return RelationCheck::Circular;
    }
    return RelationCheck::Ok;
}

void add_relation(rt::Array& entry, const rt::Array& child, const std::string& expression) {
    rt::Array rels = entry_rows(entry, kRelations);
    rels.add(Value(rt::Array{entry_table(child), Value(entry_file(child)), Value(rt::alltrim(expression))}));
    entry.at(kRelations) = Value(rels);
    rt::send(entry_table(entry), names::DBSERVER::Msg::SETRELATION(), {entry_table(child), Value(expression)});
}

}  // namespace dbutil

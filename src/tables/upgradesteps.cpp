/*
 * Looks fields up in the structure a table had before an upgrade and fills the table's records
 * after it. The tests rest on old_field, the bulk fills on for_each_record, which needs an open
 * table and leaves it open. fill_new_field joins the two: it tests, opens, walks and closes the
 * table itself.
 */
#include "tables/upgradesteps.h"

#include "core/ui.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/transform.h"
#include "util/context.h"

using rt::Value;

namespace tables {

// The first matching row wins. Only the row's name is trimmed, so `name` has to come without
// blanks around it. Anything but an array gives NIL, which is_new_field reads as a new field.
Value old_field(const Value& old_structure, std::string_view name) {
    if (!old_structure.is_array()) return Value();
    const std::string wanted = rt::upper(name);
    for (const Value& r : old_structure.array_value()) {
        if (!r.is_array()) continue;
        if (rt::upper(rt::alltrim(rt::string_or_name(r.array_value().get(1)))) == wanted) return r;
    }
    return Value();
}

bool is_new_field(const Value& old_structure, std::string_view name) { return old_field(old_structure, name).is_nil(); }

std::string old_type(const Value& old_structure, std::string_view name) {
    Value r = old_field(old_structure, name);
    return r.is_nil() ? std::string() : rt::upper(rt::alltrim(rt::string_or_name(r.array_value().get(2))));
}

void status_message(const std::string& text, int kind) {
    // Kind 1 is the core's own status text; others go to the main window as given.
    if (kind == 1) {
        core::ui().status_text(text);
        return;
    }
    Value shown = text.empty() ? Value() : Value(text);
    if (kind == 0)
        rt::try_send(GOMAINWINDOW, "STATUSMESSAGE"_sym, {shown});
    else
        rt::try_send(GOMAINWINDOW, "STATUSMESSAGE"_sym, {shown, Value(kind)});
}

std::string time_hhmmss() { return rt::time_of_day().substr(0, 8); }
std::string time_hhmm() { return rt::time_of_day().substr(0, 5); }

// 42 gives "000042". NIL gives "000000", so entry_number turns NIL into 0.
std::string six_digits(const Value& number) {
    std::string t = number.is_nil() ? std::string() : rt::pad_text(number);
    return rt::padl(t, 6, '0');
}

Value entry_number(const Value& number) { return rt::val(six_digits(number)); }

bool open_self(DBFSERVER& table, bool exclusive) {
    if (exclusive)
        rt::send(table, "OPEN"_sym, {Value(), Value(false), Value(false)});
    else
        rt::send(table, "OPEN"_sym, {});
    // Success is read from used(), not from what OPEN answers.
    if (!table.used()) return false;
    table.go_top();
    return true;
}

// `fn` must leave the table on the record it was called for, since skip(1) goes on from there. The
// former record is not returned to afterwards.
void for_each_record(DBFSERVER& table, const std::function<void()>& fn) {
    if (!table.used()) return;
    // Natural order: a change of a key field does not move the walk.
    Value order = rt::send(table, "INDEXORD"_sym);
    table.lib_setorder(Value(0));
    bool locked = table.flock();
    table.go_top();
    while (!table.eof()) {
        fn();
        table.skip(1);
    }
    // The commit comes before the unlock, so that other users get the file lock only once the
    // changes are written.
    table.commit();
    if (locked) table.unlock();
    table.lib_setorder(order);
}

void fill_empty(DBFSERVER& table, rt::Symbol field, const Value& value, const std::function<bool()>& also) {
    for_each_record(table, [&] {
        if (table.get(field).is_empty() && (!also || also())) table.put(field, value);
    });
}

void fill_new_field(DBFSERVER& table, const Value& old_structure, const char* field, const char* text,
                    const std::function<void()>& fill) {
    // The structure test comes first, so a field that already existed costs no opening of the
    // table.
    if (!is_new_field(old_structure, field) || !open_self(table, false)) return;
    status_message(text, 4);
    for_each_record(table, fill);
    table.CLOSE();
    status_message("", 4);
}

rt::Ref<DBFSERVER> table_by_name(rt::Symbol cls, rt::Args args) {
    if (!rt::is_class(cls)) return {};
    return rt::ref_cast<DBFSERVER>(rt::try_create(cls, args));
}

rt::Ref<DBFSERVER> checked_table(rt::Symbol cls, bool exclusive) {
    // The second argument is the shared flag, hence the inversion.
    return table_by_name(cls, {Value(), Value(!exclusive), Value(), Value(), Value(), Value(), Value(), Value(2)});
}

void close_table(const rt::Ref<DBFSERVER>& table) {
    if (table) table->CLOSE();
}

}  // namespace tables

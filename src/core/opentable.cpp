/*
 * Turns named table options into INIT's positional arguments and makes the table object from its
 * class symbol. The three makers share that list and differ in how they answer an unknown class or
 * a table that stayed closed.
 */
#include "core/opentable.h"

#include "core/dbfserver.h"

namespace core {

using rt::Value;

std::vector<Value> init_args(const TableOptions& how) {
    // INIT's open argument has three states: TRUE for Open, the number 2 for Checked, FALSE for
    // Closed.
    const Value open = how.open == Opening::Open ? Value(true) : how.open == Opening::Checked ? Value(2) : Value(false);
    // An unset shared goes as NIL but shared = false as FALSE, while readonly = false goes as NIL.
    return {how.file.empty() ? Value() : Value(how.file),
            how.shared ? Value(*how.shared) : Value(),
            how.readonly ? Value(true) : Value(),
            how.driver,
            how.order.value(),
            how.principal,
            Value(),
            open,
            how.folder.empty() ? Value() : Value(how.folder)};
}

rt::Ref<DBFSERVER> make_table(rt::Symbol cls, const TableOptions& how) {
    if (!rt::is_class(cls)) return {};
    const std::vector<Value> args = init_args(how);
    return rt::ref_cast<DBFSERVER>(rt::try_create(cls, rt::Args(args)));
}

rt::Ref<DBFSERVER> create_table(rt::Symbol cls, const TableOptions& how) {
    const std::vector<Value> args = init_args(how);
    return rt::ref_cast<DBFSERVER>(rt::create(cls, rt::Args(args)));
}

rt::Ref<DBFSERVER> open_table(rt::Symbol cls, const TableOptions& how) {
    rt::Ref<DBFSERVER> t = make_table(cls, how);
    return t && t->used() ? t : rt::Ref<DBFSERVER>();
}

}  // namespace core

/*
 * Guards a table's state while an operation walks it. Quiet, KeepOrder and BorrowedTable each take
 * hold in the constructor and give back in the destructor, so an early return or an exception
 * restores the table too. Beside them stand the rounding of money, the comparing and padding of
 * codes and a field look-up in a held account table.
 */
#include "tables/accounts/walks.h"

#include <cmath>

#include "core/opentable.h"
#include "core/order.h"
#include "platform/dbf/messages.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/object.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/text.h"
#include "tables/accounts/chart.names.h"
#include "tables/kit/byname.h"
#include "tables/kit/numbertext.h"
#include "util/context.h"

using rt::Value;

namespace tables::accounts {

bool same(std::string_view a, std::string_view b) { return rt::rtrim(a) == rt::rtrim(b); }

std::string zero_padded(const Value& number, int width) {
    std::string digits = number.is_string() ? rt::alltrim(number.string_value()) : tables::number_text(number);
    return rt::padl(digits, width, '0');
}

double epsilon() { return util::epsilon(); }

double round0(double amount) { return rt::round_half_away(amount, 0); }
// Rounds to two decimals before scaling: 1.005 becomes 1.01 and then 101, where 1.005 * 100 in
// doubles falls just below 100.5 and would give 100.
long long paise(double amount) { return std::llround(round2(amount) * 100); }
double rupees(long long paise) { return static_cast<double>(paise) / 100; }

rt::Value held_account_field(const Value& held, const Value* code, rt::Symbol field) {
    auto* accounts = held.is_object() ? dynamic_cast<DBFSERVER*>(held.object_value()) : nullptr;
    if (!accounts || !accounts->used())
        return field == names::ACCOUNT::Fld::ACNAME() ? Value(std::string(40, ' ')) : Value(0.0);
    if (code) accounts->seek(*code, false);
    return accounts->get(field);
}

Quiet::Quiet(DBFSERVER& s) : s_(s) { s_.SUSPENDNOTIFICATION({}); }
Quiet::~Quiet() { s_.RESETNOTIFICATION({}); }

KeepOrder::KeepOrder(DBFSERVER& s, bool record)
    : s_(s), order_(Value(s.indexord())), recno_(record ? s.recno() : 0), record_(record) {}

KeepOrder::~KeepOrder() {
    // A table closed within the scope has no order or record left to restore.
    if (!s_.used()) return;
    s_.lib_setorder(order_);
    if (record_) s_.go_to(recno_);
}

BorrowedTable::BorrowedTable(const Value& given, const rt::Symbol& cls, const core::Order& order) {
    // NIL and FALSE both mean that no table was given.
    if (given.is_nil() || (given.is_logical() && !given.logical_value())) {
        table_ = core::open_table(cls, {.order = order});
        own_ = true;
        return;
    }
    rt::Ref<rt::Object> o = given.as_object();
    // Checked before the table is touched: a constructor that throws runs no destructor, so an
    // order already changed would stay changed.
    if (!o || !rt::is_instance_of(*o, cls))
        throw rt::Error::arg("class check", {given}, "Argument error: object of class " + cls.name() + " expected");
    table_ = rt::Ref<DBFSERVER>(static_cast<DBFSERVER*>(o.get()));
    order_ = Value(table_->indexord());
    table_->lib_setorder(order);
}

BorrowedTable::~BorrowedTable() {
    if (!table_) return;
    if (own_)
        table_->CLOSE();
    else if (table_->used())
        table_->lib_setorder(order_);
}

bool BorrowedTable::usable() const { return table_ && table_->used(); }

}  // namespace tables::accounts

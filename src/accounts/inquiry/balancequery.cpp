/*
 * Turns a BalanceQuery into the filter text for the chart of accounts, and works out the totals,
 * footers and print heading that go with it. The caller sets the text from balance_filter on the
 * table first; balance_totals sets no filter itself and counts what the table then shows. Given an
 * account in the query, it walks only that code's rows under a scope, otherwise the whole table.
 */
#include "accounts/inquiry/balancequery.h"

#include "core/dbfserver.h"
#include "core/tableof.h"
#include "platform/dbf/messages.h"
#include "platform/runtime/object.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/transform.h"
#include "tables/accounts/chart.names.h"
#include "tables/accounts/walks.h"
#include "tables/kit/values.h"

using rt::Value;

namespace accounts::inquiry {

std::string filter_literal(const std::string& text) {
    if (text.find('\'') == std::string::npos) return "'" + text + "'";
    if (text.find('"') == std::string::npos) return "\"" + text + "\"";
    if (text.find(']') == std::string::npos) return "[" + text + "]";
    // Reached only when the text holds ', " and ] together. Dropping the apostrophes frees ' as
    // the delimiter: a'b"c]d becomes 'ab"c]d'.
    std::string kept;
    for (char c : text)
        if (c != '\'') kept += c;
    return "'" + kept + "'";
}

namespace {
std::string amount15(double v) { return rt::str(Value(v), 15, 2); }

// The controlling order scoped to one key while it lives.
class OneKey {
public:
    OneKey(DBFSERVER& t, const std::string& key) : t_(t) { bound(Value(key)); }
    // An empty Value takes both scopes off again, so the order shows its other keys once the
    // object is gone.
    ~OneKey() { bound(Value()); }
    OneKey(const OneKey&) = delete;
    OneKey& operator=(const OneKey&) = delete;

private:
    void bound(const Value& v) {
        t_.set_top_scope(v);
        t_.set_bottom_scope(v);
    }
    DBFSERVER& t_;
};
}  // namespace

std::string balance_filter(const BalanceQuery& q) {
    std::string f;
    // The comparison is exact, so the code is filled to the seven places of the field: S7 is
    // written as 'S7' with five blanks inside the quotes.
    if (!rt::alltrim(q.account).empty()) f += "ACISNO==" + filter_literal(rt::padr(q.account, 7));
    auto bound = [&](double v, const char* text) {
        if (v != 0) f += text + amount15(v);
    };
    // Debits are stored below zero while the user gives them as positive amounts, hence the sign
    // test and abs. A debit and a credit bound on the same balance exclude each other and list
    // nothing.
    bound(q.dr_cur_from, " .and. ACCURBAL<0 .and. abs(ACCURBAL)>=");
    bound(q.dr_cur_to, " .and. ACCURBAL<0 .and. abs(ACCURBAL)<=");
    bound(q.cr_cur_from, " .and. ACCURBAL>=0 .and. ACCURBAL>=");
    bound(q.cr_cur_to, " .and. ACCURBAL>=0 .and. ACCURBAL<=");
    bound(q.dr_op_from, " .and. ACOPBAL<0 .and. abs(ACOPBAL)>=");
    bound(q.dr_op_to, " .and. ACOPBAL<0 .and. abs(ACOPBAL)<=");
    bound(q.cr_op_from, " .and. ACOPBAL>=0 .and. ACOPBAL>=");
    bound(q.cr_op_to, " .and. ACOPBAL>=0 .and. ACOPBAL<=");
    if (q.schedule != 0) f += " .and. ACSCISNO=" + rt::str(Value(q.schedule));
    if (!rt::alltrim(q.station).empty())
        f += " .and. Upper(Alltrim(ACSTATION))==" + filter_literal(rt::upper(rt::alltrim(q.station)));
    // Each condition but the account brings its own " .and.", so the first one's six characters
    // are cut. The blank after it stays: " .and. ACSCISNO=" begins as " ACSCISNO=".
    if (f.rfind(" .and.", 0) == 0) f.erase(0, 6);
    return f;
}

BalanceTotals balance_totals(core::TableOf<ACCOUNT>& a, const BalanceQuery& q) {
    BalanceTotals t;
    auto add = [&] {
        const double cur = tables::num(a.get(names::ACCOUNT::Fld::ACCURBAL())),
                     op = tables::num(a.get(names::ACCOUNT::Fld::ACOPBAL()));
        ++t.count;
        (cur < 0 ? t.dr_cur : t.cr_cur) += cur < 0 ? -cur : cur;
        (op < 0 ? t.dr_op : t.cr_op) += op < 0 ? -op : op;
    };
    if (rt::alltrim(q.account).empty()) {
        for (a.go_top(); !a.eof(); a.skip(1)) add();
        a.go_bottom();
        return t;
    }
    const std::string code = rt::padr(q.account, 7);
    long last = 0;
    {
        // Declared before the scope, so destroyed after it: the scopes are cleared while AC_SR is
        // still the controlling order, and only then does the table get its own order back.
        tables::accounts::KeepOrder kept(a);
        a.lib_setorder(names::ACCOUNT::Tag::AC_SR());
        // The order's scope ends the walk by key: a move past the account
        // does not read every later row only to be refused by the filter.
        OneKey scoped(a, code);
        for (a.go_top(); !a.eof(); a.skip(1)) {
            add();
            last = a.recno();
        }
    }
    // On the last account listed, else at the end of the table.
    a.go_to(last);
    return t;
}

std::array<std::string, 5> balance_footers(const BalanceTotals& t) {
    auto pic = [](double v) { return rt::transform(Value(v), "999999999999.99"); };
    return {"Total : " + rt::padl(std::to_string(t.count), 5), pic(t.dr_cur), pic(t.cr_cur), pic(t.dr_op),
            pic(t.cr_op)};
}

std::string balance_print_heading(const BalanceQuery& q) {
    std::string h;
    // A range with one end prints just that end: 0 to 500 gives "<=" and 500.00 in 13 places.
    // Parts follow one another without a separator.
    auto range = [&](const char* label, double from, double to) {
        if (from == 0 && to == 0) return;
        h += label;
        if (from != 0) h += ">=" + rt::str(Value(from), 13, 2);
        if (to != 0) h += "<=" + rt::str(Value(to), 13, 2);
    };
    if (!rt::alltrim(q.account).empty()) h += "Account :" + q.account_name;
    range("Dr. Balance :", q.dr_cur_from, q.dr_cur_to);
    range("Cr. Balance :", q.cr_cur_from, q.cr_cur_to);
    if (!rt::alltrim(q.station).empty()) h += "Station :" + q.station;
    if (q.schedule != 0) h += "Schedule :" + q.schedule_name;
    range("Dr. Op.Balance :", q.dr_op_from, q.dr_op_to);
    range("Cr. Op.Balance :", q.cr_op_from, q.cr_op_to);
    return h.empty() ? h : "For " + h;
}

}  // namespace accounts::inquiry

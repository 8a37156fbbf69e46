#include "accounts/inquiry/balancequery.h"

#include "core/dbfserver.h"
#include "platform/dbf/messages.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/transform.h"
#include "tables/tablekit.h"

using rt::Value;

namespace accounts::inquiry {

std::string filter_literal(const std::string& text) {
    if (text.find('\'') == std::string::npos) return "'" + text + "'";
    if (text.find('"') == std::string::npos) return "\"" + text + "\"";
    if (text.find(']') == std::string::npos) return "[" + text + "]";
    std::string kept;
    for (char c : text)
        if (c != '\'') kept += c;
    return "'" + kept + "'";
}

namespace {
std::string amount15(double v) { return rt::str(Value(v), 15, 2); }
}  // namespace

std::string balance_filter(const BalanceQuery& q) {
    std::string f;
    if (!rt::alltrim(q.account).empty()) f += "ACISNO==" + filter_literal(rt::padr(q.account, 7));
    auto bound = [&](double v, const char* text) {
        if (v != 0) f += text + amount15(v);
    };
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
    if (f.rfind(" .and.", 0) == 0) f.erase(0, 6);
    return f;
}

BalanceTotals balance_totals(DBFSERVER& a) {
    BalanceTotals t;
    for (a.go_top(); !a.eof(); a.skip(1)) {
        const double cur = tables::num(a.get("ACCURBAL"_sym)), op = tables::num(a.get("ACOPBAL"_sym));
        ++t.count;
        (cur < 0 ? t.dr_cur : t.cr_cur) += cur < 0 ? -cur : cur;
        (op < 0 ? t.dr_op : t.cr_op) += op < 0 ? -op : op;
    }
    rt::send(a, dbf::msg::GOBOTTOM());
    return t;
}

std::array<std::string, 5> balance_footers(const BalanceTotals& t) {
    auto pic = [](double v) { return rt::transform(Value(v), "999999999999.99"); };
    return {"Total : " + rt::padl(std::to_string(t.count), 5), pic(t.dr_cur), pic(t.cr_cur), pic(t.dr_op),
            pic(t.cr_op)};
}

std::string balance_print_heading(const BalanceQuery& q) {
    std::string h;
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

/*
 * Gathers the accounts of a server into two lists and prints such an account list as the "Account
 * Balances" report. print_lists fills both lists in one pass, so row n of one belongs to row n of
 * the other. ACBAL takes its list and heading text in EXPOSE, which has to run before START, as
 * START builds the heading from that text and lets produce print the rows. FIRSTTIME carries the
 * result from produce back to START: still true, it means that nothing was printed.
 */
#include "accounts/inquiry/balanceprint.h"

#include "accounts/names.value.h"
#include "core/names.cls.h"
#include "platform/dbf/messages.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "reports/tbwinreport.names.h"
#include "tables/accounts/chart.names.h"

namespace fsc = names::core::cls;

using rt::Value;

namespace balanceprint_cpp {

// The columns stand in the order in which ACBAL::produce adds its values: name, current balance,
// opening balance. Change both together.
const reports::ReportDecl kBalances{
    "Account Balances",
    {{&names::accounts::value::ACNAMECOL, "Account Name", {&fsc::CHARACTERFS, "41"}},
     {&names::accounts::value::ACCRBALCOL,
      "Cur. Balance",
      {&fsc::NUMERICFS, "18,2"},
      0,
      "##########.##",
      true,
      reports::ColumnKind::DrCrAmount},
     {&names::accounts::value::ACOPBALCOL,
      "Op.Balance",
      {&fsc::NUMERICFS, "18,2"},
      0,
      "##########.##",
      true,
      reports::ColumnKind::DrCrAmount}},
};

}  // namespace balanceprint_cpp

namespace accounts::inquiry {

PrintLists print_lists(const Value& accounts) {
    PrintLists out;
    if (!accounts.is_object()) return out;
    auto field = [&](const rt::Symbol& name) { return rt::send(accounts, dbf::msg::FIELDGET(), {Value(name)}); };
    // Paired with RESETNOTIFICATION after the loop; a return put between the two would leave the
    // server's notifications suspended.
    rt::send(accounts, dbf::msg::SUSPENDNOTIFICATION());
    rt::send(accounts, dbf::msg::GOTOP());
    while (!rt::is_true(rt::send(accounts, dbf::msg::EOF_()))) {
        const std::string station = rt::string_or_empty(field(names::ACCOUNT::Fld::ACSTATION()));
        std::string name = rt::alltrim(rt::left(rt::string_or_empty(field(names::ACCOUNT::Fld::ACPNAME())), 30));
        // The trimmed station only decides whether there is one; the text added is the field as
        // stored, with its blanks.
        if (!rt::alltrim(station).empty()) name += "," + station;
        out.names.add(Value(rt::Array{Value(name)}));
        out.accounts.add(
            Value(rt::Array{field(names::ACCOUNT::Fld::ACISNO()), Value(true), field(names::ACCOUNT::Fld::ACOPBAL()),
                            field(names::ACCOUNT::Fld::ACCURBAL()), field(names::ACCOUNT::Fld::ACNAME())}));
        rt::send(accounts, dbf::msg::SKIP(), {Value(1)});
    }
    rt::send(accounts, dbf::msg::RESETNOTIFICATION());
    return out;
}

}  // namespace accounts::inquiry

const reports::ReportDecl* ACBAL::declared_report() const { return &balanceprint_cpp::kBalances; }

Value ACBAL::EXPOSE(rt::Args a) {
    // Anything but an array becomes an empty list, which then prints no heading and no totals.
    ACARRAY = a[0].is_array() ? a[0].array_value() : rt::Array();
    HEADERLINE = rt::string_or_empty(a[1]);
    return TBWINREPORT::EXPOSE({Value("Account Balances")});
}

Value ACBAL::START(rt::Args) {
    REPONAME = "Account Balances";
    LPRINTLINE = false;
    HEADLINE = rt::Array{Value(HEADERLINE)};
    reports::Rows rows(*this);
    produce(rows);
    if (!FIRSTTIME) rows.totals(1);
    PRINTOFF({});
    return Value(true);
}

void ACBAL::produce(reports::Rows& rows) {
    FIRSTTIME = true;
    for (const Value& r : ACARRAY) {
        if (!rows.going()) break;
        if (FIRSTTIME) {
            PRINTHEADING({});
            FIRSTTIME = false;
        }
        // The places count from 1: 5 is ACNAME, 4 ACCURBAL and 3 ACOPBAL in the rows print_lists
        // makes.
        const rt::Array row = r.is_array() ? r.array_value() : rt::Array();
        rows.add({row.get(5), row.get(4), row.get(3)});
    }
}

const rt::Class& ACBAL::static_class() {
    static const rt::Class& c = rt::ClassDef<ACBAL>("ACBAL", TBWINREPORT::static_class())
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}

// The lookup edits the accounts' reports offer in their parameter rows:
// each row names a kind, and the accounts windows give it the framework's
// class, the same class the rows named before; the reports' windows in the
// accounts windows name that class themselves.
#include "accounts/lookups.h"

#include "accounts/masters/aclistprint.h"
#include "accounts/testkit.h"
#include "accounts/windows/bank/chequeprint.h"
#include "accounts/windows/bank/pendingprint.h"
#include "accounts/windows/bank/reconcileprint.h"
#include "accounts/windows/daybooks/acjbookprint.h"
#include "accounts/windows/tds/form16aprint.h"
#include "accounts/windows/vouchers/voucherprintface.h"
#include "core/paramrows.h"
#include "platform/gui/control.h"
#include "platform/gui/robot.h"

using namespace accountstest;

namespace {

class AccountReportLookups : public PostingFixture {
protected:
    gui::test::Robot robot;
};

// The class a report's row for `field` makes; "" when the row names none
// or there is no such row.
std::string actual_of(const std::vector<core::ParamRow>& rows, rt::Symbol field) {
    for (const core::ParamRow& r : rows)
        if (r.field.value.is_symbol() && r.field.value.symbol_value() == field && r.actual.value.is_symbol())
            return r.actual.value.symbol_value().name();
    return "";
}

}  // namespace

TEST_F(AccountReportLookups, EachReportRowMakesTheFrameworksLookupEditOfItsKind) {
    struct Case {
        const char* report;
        std::vector<Value> made;
        std::function<void(rt::Object&)> asks;  // the switch that gives the report its row
        const char* field;
        const char* edit;
    };
    const std::vector<Value> owned{GOMAINWINDOW, Value(false), Value(false)};
    const Case cases[] = {
        {"BANKRECONCILEPRINT",
         {GOMAINWINDOW},
         [](rt::Object& r) { static_cast<BANKRECONCILEPRINT&>(r).LASKACCOUNT = true; },
         "MACISNO",
         "EACCOUNTCODESLE"},
        {"BANKRECONCILEPRINT",
         {GOMAINWINDOW},
         [](rt::Object& r) { static_cast<BANKRECONCILEPRINT&>(r).LASKACCOUNT = true; },
         "MACNAME",
         "EACCOUNTNAMESLE"},
        {"BK_PRINTACJ", owned, [](rt::Object& r) { static_cast<BK_PRINTACJ&>(r).MBKTYPE = "A"; }, "MACNAME",
         "EACCOUNTNAMESLE"},
        {"VOUCHERPRINT", {}, [](rt::Object&) {}, "MACNAME", "EACCOUNTNAMESLE"},
        {"PDCLPRINT", owned, [](rt::Object& r) { static_cast<PDCLPRINT&>(r).LWIN = true; }, "MSCNAME",
         "ESCHEDULENAMESLE"},
        {"PDCPRINT", owned, [](rt::Object& r) { static_cast<PDCPRINT&>(r).LSHOWPARAM = true; }, "MSCNAME",
         "ESCHEDULENAMESLE"},
        {"ACLISTPRINT", {Value(), Value(false), Value(false)}, [](rt::Object&) {}, "MSCNAME", "ESCHEDULENAMESLE"},
        {"FORMTDS16A", owned, [](rt::Object& r) { static_cast<FORMTDS16A&>(r).LDIRECT = false; }, "MSCNAME",
         "ESCHEDULENAMESLE"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.report) + " " + c.field);
        rt::Ref<rt::Object> made = rt::create(rt::Symbol(c.report), rt::Args(c.made.data(), c.made.size()));
        auto* report = dynamic_cast<TBWINREPORT*>(made.get());
        ASSERT_NE(report, nullptr);
        c.asks(*made);
        EXPECT_EQ(actual_of(report->request_rows(), rt::Symbol(c.field)), c.edit);
        EXPECT_TRUE(rt::is_class(rt::Symbol(c.edit)));
    }
}

TEST_F(AccountReportLookups, TheBankReconciliationWindowAsksTheAccountInTheAccountLookups) {
    // Without an account given, the window asks it: its code and its name.
    for (const char* t : {"BLEDGER", "CUSTOMER"}) check(t);
    std::vector<std::pair<std::string, std::string>> seen;
    robot.on_modal(gui::test::Match::cls("PARAMETERWINDOW").caption("Bank Reconciliation Statement"),
                   [&](gui::test::Dialog& d) {
                       for (const char* field : {"MACISNO", "MACNAME"})
                           seen.emplace_back(field, d.control(field).class_name().name());
                       d.close();
                   });
    auto r = rt::ref_cast<BANKRECONCILEPRINT>(rt::create("BANKRECONCILEPRINT"_sym, {GOMAINWINDOW}));
    r->EXPOSE({Value::date(rt::ymd_to_day(2012, 5, 1)), Value::date(rt::ymd_to_day(2012, 5, 31)), Value()});
    EXPECT_TRUE(robot.all_expectations_met());
    const std::vector<std::pair<std::string, std::string>> expected{{"MACISNO", "EACCOUNTCODESLE"},
                                                                    {"MACNAME", "EACCOUNTNAMESLE"}};
    EXPECT_EQ(seen, expected);
}

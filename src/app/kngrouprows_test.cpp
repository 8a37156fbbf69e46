// A first-edition report's customer group row with the program's lookup
// edits: a station, an area through the station table, or a blank value
// that lists every customer, each listed customer ticked.
#include <gtest/gtest.h>

#include <tuple>

#include "app/start.h"
#include "core/context.h"
#include "core/dbfserver.h"
#include "platform/gui/robot.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/strfuncs.h"
#include "reports/tbwinreport.h"
#include "util/context.h"
#include "util/testkit.h"

using rt::Value;

namespace kngrouprows_test {

using Texts = std::vector<std::string>;

// Names no folder of its own, so default_dir must be set before the first call. The server comes
// back open and the caller closes it.
rt::Ref<DBFSERVER> table(const char* cls) {
    return rt::ref_cast<DBFSERVER>(
        rt::create(rt::Symbol(cls), {Value(), Value(), Value(), Value(), Value(), Value(), Value(), Value(2)}));
}
// A failed append ends only this helper, as ASSERT_TRUE returns from the function it stands in:
// the test is marked failed but runs on without the row.
void row(DBFSERVER& t, std::initializer_list<std::pair<const char*, Value>> fields) {
    ASSERT_TRUE(t.APPEND(Value()));
    for (const auto& [f, v] : fields) t.put(rt::Symbol(f), v);
    t.COMMITANDUNLOCK();
}
// The first element of each listed row, blanks trimmed, in list order, so a comparison checks the
// sorting as well as the selection. An empty list gives no codes.
Texts codes(const Value& rows) {
    Texts out;
    for (const Value& r : rows.as_array()) out.push_back(rt::alltrim(rt::string_or_empty(r.as_array().get(1))));
    return out;
}

// Holds the customer table open for the whole test, because each report made by report() is lent
// this one server instead of opening its own.
class GroupRows : public ::testing::Test {
protected:
    rt::SettingsScope settings_scope;
    testkit::TempDir company;
    std::unique_ptr<gui::test::Robot> robot;
    rt::Ref<DBFSERVER> customers;

    void SetUp() override {
        // Both registrations come before any rt::create, which finds its classes by name.
        rt::register_library();
        app::register_start();
        robot = std::make_unique<gui::test::Robot>();
        rt::settings().default_dir = company.win();
        GOSYSCONST = Value(rt::create("SYSCONSTCLASS"_sym, {Value("KN")}));
        GOKNCONST = Value(rt::create("KNCONSTCLASS"_sym));
        GOGLOBALCONST = Value(rt::create("GLOBALCONSTCLASS"_sym));
        GOMAINWINDOW = Value(rt::create("MAINWINDOW"_sym, {Value(rt::create("APP"_sym))}));
        auto st = table("STATION");
        row(*st, {{"SNNAME", Value("PUNE")}, {"SNARNAME", Value("WEST")}});
        row(*st, {{"SNNAME", Value("NASHIK")}, {"SNARNAME", Value("NORTH")}});
        st->CLOSE();
        customers = table("CUSTOMER");
        // The expected lists below rest on this name order: APOLLO (C22), HILL (C4), NEW INDIA
        // (C3), RAJ (C1).
        customers->lib_setorder(Value("CU_NM"));
        // SATARA has no row in STATION, so C4 is expected only in the blank listing.
        for (auto [code, name, station] :
             {std::tuple{"C1", "RAJ MEDICALS", "PUNE"}, std::tuple{"C22", "APOLLO  PHARMACY", "NASHIK"},
              std::tuple{"C3", "NEW INDIA STORES", "PUNE"}, std::tuple{"C4", "HILL TRADER", "SATARA"}})
            row(*customers, {{"CUCODE", Value(code)}, {"CUNAME", Value(name)}, {"CUSTATION", Value(station)}});
        // The masters the lookup edits open.
        for (const char* t : {"REGION", "LOCALITY", "SCHEDULE"}) table(t)->CLOSE();
        // No station above lies in EAST, which makes it the area with an empty list; NORTH leads
        // through NASHIK to C22.
        auto areas = table("AREA");
        for (const char* a : {"NORTH", "WEST", "EAST"}) row(*areas, {{"ARNAME", Value(a)}});
        areas->CLOSE();
    }
    void TearDown() override {
        customers->CLOSE();
        customers.reset();
        robot.reset();
        // These globals outlive the fixture; cleared, they do not carry this test's objects into
        // the next one.
        for (Value* g : {&GOSYSCONST, &GOKNCONST, &GOGLOBALCONST, &GOMAINWINDOW}) *g = Value();
    }
    // A report's parameter window with the group row of the kind, drawn.
    rt::Ref<TBWINREPORTKN> report(const char* kind, int caption_width) {
        auto r = rt::ref_cast<TBWINREPORTKN>(rt::create("TBWINREPORTKN"_sym, {Value(), Value(false), Value(false)}));
        // The table and the kind are set before the row is added, and the row is added before
        // DRAWPARAM; edit() can be used once this function has returned.
        r->CUSTTBL = Value(customers);
        r->CUSTLISTOPT = kind;
        rt::send(*r, "CUSTLISTGROUPADDPARAM"_sym,
                 {Value(1), Value(2), Value(caption_width), Value(15), Value(2), Value(2), Value(16)});
        rt::send(rt::access(Value(r), "PARAMWINDOW"_sym), "DRAWPARAM"_sym,
                 {Value("Sales By Party"), Value(), Value(r)});
        rt::send(*r, "CUSTLISTGROUPPOSTINIT"_sym);
        return r;
    }
    static Value edit(TBWINREPORTKN& r) {
        return rt::send(rt::access(r, "PARAMWINDOW"_sym), "GETCONTROL"_sym, {Value("CUSTLISTGROUP"_sym)});
    }
};

TEST_F(GroupRows, StationAreaAndBlankRows) {
    // Codes are in name order, not code order: PUNE has C1 and C3, and NEW INDIA STORES sorts
    // before RAJ MEDICALS, hence C3, C1.
    struct Case {
        const char* kind;
        const char* value;
        Texts codes;
    } cases[] = {{"SN", "", {"C22", "C4", "C3", "C1"}},
                 {"SN", "PUNE", {"C3", "C1"}},
                 {"AR", "NORTH", {"C22"}},
                 {"AR", "EAST", {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " " + c.value);
        // A new report for each case, so no list or group value is left from the one before.
        auto r = report(c.kind, 15);
        const Value e = edit(*r);
        ASSERT_TRUE(e.is_object());
        // Padded to 15 characters as a fixed-width value: PUNE gets 11 blanks, and the blank case
        // is 15 spaces rather than an empty string.
        rt::assign(e, "VALUE"_sym, Value(rt::padr(c.value, 15)));
        // A stale row put in first: the button has to replace the list, not add to it, and the
        // empty result for EAST cannot pass merely because nothing was written.
        r->CURNGARRAY = Value(rt::Array{Value(rt::Array{Value("OLD"), Value(true)})});
        rt::send(*r, "PBCUSTLISTBYGROUP"_sym, {Value(), Value(false)});
        EXPECT_EQ(codes(r->CURNGARRAY), c.codes);
        // The second element is the tick. For EAST the loop has no rows, and the comparison above
        // is the whole check.
        for (const Value& row : r->CURNGARRAY.as_array()) EXPECT_TRUE(rt::is_true(row.as_array().get(2)));
        // Brings the edit's value into the report's own CUSTLISTGROUP, compared trimmed because
        // the edit was given a padded value.
        rt::send(*r, "CUSTLISTGROUPUPDATEPARAM"_sym);
        EXPECT_EQ(rt::alltrim(r->CUSTLISTGROUP), c.value);
    }
    auto r = report("SN", 15);
    EXPECT_EQ(rt::access(Value(r), "CUSTLISTGROUPNAMEWIDTH"_sym).number_value(), 15);
    EXPECT_EQ(rt::string_or_empty(rt::access(Value(r), "CUSTLISTGROUPPROMPT"_sym)), "Station");
    rt::assign(edit(*r), "VALUE"_sym, Value(rt::padr("PUNE", 15)));
    rt::send(*r, "PBCUSTLISTBYGROUP"_sym, {Value(), Value(false)});
    // The fields as stored: name, "( ", code, ")", station.
    const std::string shown = rt::string_or_empty(r->CUARRAY.as_array().get(1).as_array().get(1));
    // The name is exactly 16 characters long, and C3 is the first row as its name sorts before
    // C1's.
    EXPECT_EQ(shown.substr(0, 16), "NEW INDIA STORES");
    // The blank after C3 is part of the match: the code keeps its field's padding ahead of the
    // closing bracket.
    EXPECT_NE(shown.find(" ( C3 "), std::string::npos) << shown;
    // The station is padded too, so the end is trimmed before its last five characters are
    // compared.
    EXPECT_EQ(rt::rtrim(shown).substr(rt::rtrim(shown).size() - 5), ")PUNE") << shown;
}

// The supplier twin: the suppliers of a station, ticked.
TEST_F(GroupRows, SuppliersOfAStation) {
    // Opened by this test alone, so TearDown does not know of it and the test closes it at its
    // end.
    auto su = table("SUPPLIER");
    su->lib_setorder(Value("SU_NM"));
    row(*su, {{"SUCODE", Value("S1")}, {"SUNAME", Value("ZEN AGENCIES")}, {"SUSTATION", Value("PUNE")}});
    row(*su, {{"SUCODE", Value("S2")}, {"SUNAME", Value("ALPHA DISTRIBUTORS")}, {"SUSTATION", Value("NASHIK")}});
    auto r = rt::ref_cast<TBWINREPORTKN>(rt::create("TBWINREPORTKN"_sym, {Value(), Value(false), Value(false)}));
    r->SUPTBL = Value(su);
    r->SUPLISTOPT = "SN";
    rt::send(*r, "SUPLISTGROUPADDPARAM"_sym, {Value(1), Value(2), Value(15), Value(15), Value(2), Value(2), Value(16)});
    const Value window = rt::access(Value(r), "PARAMWINDOW"_sym);
    rt::send(window, "DRAWPARAM"_sym, {Value("Purchase By Party"), Value(), Value(r)});
    rt::send(*r, "SUPLISTGROUPPOSTINIT"_sym);
    // The row must bring its button as well as its edit; the edit is looked up next.
    EXPECT_TRUE(rt::send(window, "GETCONTROL"_sym, {Value("PBSUPLISTBYGROUP"_sym)}).is_object());
    rt::assign(rt::send(window, "GETCONTROL"_sym, {Value("SUPLISTGROUP"_sym)}), "VALUE"_sym,
               Value(rt::padr("NASHIK", 15)));
    rt::send(*r, "PBSUPLISTBYGROUP"_sym, {Value(), Value(false)});
    // S1 is in PUNE and must be left out, so a list that ignored the station would fail here.
    EXPECT_EQ(codes(r->SURNGARRAY), Texts{"S2"});
    EXPECT_TRUE(rt::is_true(r->SURNGARRAY.as_array().get(1).as_array().get(2)));
    su->CLOSE();
}

}  // namespace kngrouprows_test

// The place, station, voucher type and narration masters driven through
// their lists and forms over a company's tables: unique names in any case,
// names held in the number table against a second station, names carried
// into the stations, the deletions refused while other records name a key,
// and each form's defaults, switches and record checks.
#include <gtest/gtest.h>
#include <unistd.h>

#include "accounts/windows/masters/narrations.h"
#include "accounts/windows/masters/places.h"
#include "accounts/windows/masters/stations.h"
#include "accounts/windows/masters/vouchertypes.h"
#include "accounts/windows/register.h"
#include "core/globaltable.h"
#include "core/order.h"
#include "platform/gui/element.h"
#include "platform/gui/model.h"
#include "platform/gui/robot.h"
#include "platform/gui/values.h"
#include "platform/gui/winconst.h"
#include "tables/accounts/places.names.h"
#include "tables/accounts/vouchers.names.h"
#include "tables/testkit.h"
#include "ui/classdef.h"
#include "ui/controls/controls.h"
#include "ui/controls/names.cls.h"
#include "ui/windecl.h"

namespace uic = names::ui_controls::cls;

using namespace tablestest;
using gui::test::Dialog;
using gui::test::kAlt;
using rt::Value;

namespace {

// Drives one master list at a time, kept in list, and reaches its entry form through the list's
// TBWINDOW. Tests press keys as a user would, then compare the message boxes, the focus and the
// stored table contents.
class Masters : public TablesFixture {
protected:
    gui::test::Robot robot;
    rt::Ref<ui::TBTABLE> list;

    void SetUp() override {
        TablesFixture::SetUp();
        accounts_windows::register_classes();
        // The number table tells stations apart by this id, padded to 15 characters. The tests
        // with a second station give that process PC2 in the same width.
        set_global("MACHINEID"_sym, Value(rt::padr("PC1", 15)));
        set_global("LOCKDATE"_sym, Value::empty_date());
        set_global("CUSERCODE"_sym, Value("U01  "));
        // The tables must exist before the number table is opened and before a list is created,
        // including those that only a deletion check or a lookup reads.
        for (const char* t : {"AREA", "REGION", "LOCALITY", "STATION", "VNTYPE", "STDPART", "VHEADER", "GRLEDGER",
                              "ACCOUNT", "ACADDRES"})
            check(t);
        ASSERT_TRUE(GLOBALOPEN());
    }
    void TearDown() override {
        if (list && list->alive()) {
            // An entry form left open by a test that stopped early is hidden before the list is
            // told to exit. The number table is closed only after that, because a form gives its
            // held keys back to it on unloading.
            if (auto* f = ui::as<gui::Element>(list->TBWINDOW)) rt::send(Value(f), "HIDE"_sym);
            list->TBEXIT({});
        }
        list = {};
        GLOBALCLOSE();
        // A runtime error collected during the test fails it here, even when the expectations in
        // its body passed.
        for (const rt::Error& e : errors) ADD_FAILURE() << e.text();
        TablesFixture::TearDown();
    }

    void rows(const char* cls, std::initializer_list<Row> rs) {
        auto t = open(cls);
        for (const Row& r : rs) add(*t, r);
        t->CLOSE();
    }
    // One field of every row, as stored (trailing blanks kept), joined by "|".
    std::string stored(const char* cls, const char* field) {
        auto t = open(cls);
        std::string out;
        // Trailing blanks stay so that tests can check the field's width: two area names read
        // "PUNE           |Nashik         ", each 15 characters. A table without rows gives an
        // empty string.
        for (const Value& v : values(*t, field)) out += (out.empty() ? "" : "|") + shown_as_stored(v);
        t->CLOSE();
        return out;
    }
    // Opens the list of the class on its own.
    Dialog open_list(const char* cls) {
        // Replaces the list held before, so a test that opens a second list exits the first one
        // beforehand. The focus is put on BROWSER so that the Alt keys sent next reach the list
        // and not a form.
        list = rt::ref_cast<ui::TBTABLE>(rt::create(rt::Symbol(cls)));
        rt::send(*list, "SHOW"_sym);
        Dialog d = robot.driver(*list);
        d.focus("BROWSER");
        return d;
    }
    // The list's server on the row whose key in the order is `key`. The name masters' orders
    // AR_NM, RG_NM and SN_NM go as the windows write them (AREA, REGION and STATION declare
    // AR_nm, Rg_nm and Sn_nm).
    void go_to(const core::Order& order, const std::string& key) {
        // Moves the list's own server and not a second one, because Modify and Remove load the row
        // that server stands on. A failed ASSERT leaves only this helper; the calling test runs
        // on.
        auto* s = dynamic_cast<DBFSERVER*>(list->server().object_value());
        ASSERT_NE(s, nullptr);
        s->lib_setorder(order.value());
        ASSERT_TRUE(s->seek(Value(key), false)) << key;
    }
    ui::TBFORM& form() {
        auto* f = ui::as<ui::TBFORM>(list->TBWINDOW);
        // Throws because a GoogleTest ASSERT can be used only in a function returning void, and
        // this one returns a reference.
        if (!f) throw std::runtime_error("the list has no entry form");
        return *f;
    }
    Dialog form_driver() { return robot.driver(form()); }
    // Takes the full member name, such as ODCMARNAME, while the dialog driver and focused() use
    // the control's own name, MARNAME.
    Value ctl(const char* member) { return ui::control(form(), rt::Symbol(member)); }
    Value value(const char* member) { return rt::access(ctl(member), "VALUE"_sym); }
    bool enabled(const char* member) { return ui::as<gui::Element>(ctl(member))->enabled(); }
    static std::string focused() {
        gui::Element* f = gui::model().focus();
        return f ? f->name_symbol().name() : std::string();
    }
    // The texts of the boxes shown since the last call.
    std::vector<std::string> boxes() {
        std::vector<std::string> out;
        for (const testkit::Shown& s : ui.shown) out.push_back(s.text);
        // Clearing the record makes each call report only the newer boxes. Tests also call this
        // just to throw away boxes they do not check, so that the next comparison starts from
        // nothing.
        ui.shown.clear();
        return out;
    }
};

// ---- area, region and locality -----------------------------------------------------------

TEST_F(Masters, AnAreaNameIsUniqueInAnyCaseAndIsStoredAsTyped) {
    rows("AREA", {{{"ARNAME", Value("PUNE")}}});
    Dialog d = open_list("AREABROWSER");
    EXPECT_EQ(rt::string_or_empty(rt::access(Value(list.get()), "CAPTION"_sym)), "Area List");
    d.key('A', kAlt);
    Dialog f = form_driver();
    EXPECT_EQ(rt::string_or_empty(rt::access(Value(&form()), "CAPTION"_sym)), "Area Information");
    // OK on an empty name is refused.
    f.key('O', kAlt);
    // The empty name raises two boxes in this order, and the table check that follows proves that
    // nothing was appended.
    EXPECT_EQ(boxes(), (Texts{"Empty Area Name\r\n Not Allowed", "Blank Area Name"}));
    EXPECT_EQ(stored("AREA", "ARNAME"), "PUNE           ");
    // Differs from the stored PUNE only in case, so it must count as a duplicate and keep the
    // focus in the field.
    f.set("MARNAME", "pune");
    f.key(gui::VK_TAB);
    EXPECT_EQ(boxes(), (Texts{"Duplicate Area Name\r\nNot Allowed"}));
    EXPECT_EQ(focused(), "MARNAME");
    f.set("MARNAME", "Nashik");
    f.key(gui::VK_TAB);
    f.key('O', kAlt);
    // The upper case serves only the comparison: Nashik is stored in the case typed, padded to the
    // field's 15 characters.
    EXPECT_EQ(stored("AREA", "ARNAME"), "PUNE           |Nashik         ");
    EXPECT_TRUE(boxes().empty());
}

TEST_F(Masters, ARenamedAreaIsCarriedIntoItsStationsAndANamedAreaIsNotDeleted) {
    rows("AREA", {{{"ARNAME", Value("NORTH")}}, {{"ARNAME", Value("SOUTH")}}});
    // The three stations separate the cases: an exact NORTH, a North that differs in case, and a
    // NORTH that also has NORTH as its region.
    rows("STATION", {{{"SNNAME", Value("NAGPUR")}, {"SNARNAME", Value("NORTH")}},
                     {{"SNNAME", Value("AKOLA")}, {"SNARNAME", Value("North")}},
                     {{"SNNAME", Value("WARDHA")}, {"SNARNAME", Value("NORTH")}, {"SNRGNAME", Value("NORTH")}}});
    Dialog d = open_list("AREABROWSER");
    // A new area changes no station.
    d.key('A', kAlt);
    Dialog f = form_driver();
    f.set("MARNAME", "EAST");
    f.key(gui::VK_TAB);
    f.key('O', kAlt);
    // The answer is queued before the key is sent, because the question is asked and answered
    // while the key is being handled.
    ui.yes_no_answers.push_back(true);  // "Quit"
    f.key(gui::VK_ESCAPE);
    EXPECT_EQ(stored("STATION", "SNARNAME"), "NORTH          |North          |NORTH          ");
    boxes();

    // The list is moved to NORTH first, since Alt+M opens the row on which the list stands.
    go_to(rt::Value("AR_NM"), "NORTH");
    d.key('M', kAlt);

    EXPECT_EQ(rt::rtrim(rt::string_or_empty(value("ODCMARNAME"))), "NORTH");
    f.set("MARNAME", "NORTH ZONE");
    f.key(gui::VK_TAB);
    f.key('O', kAlt);
    // Only the exact old name moves; the region of the same text stays.
    EXPECT_EQ(stored("STATION", "SNARNAME"), "NORTH ZONE     |North          |NORTH ZONE     ");
    EXPECT_EQ(stored("STATION", "SNRGNAME"), "               |               |NORTH          ");
    EXPECT_EQ(stored("AREA", "ARNAME"), "NORTH ZONE     |SOUTH          |EAST           ");

    // Named by two stations: not deleted, the form stays in delete mode.
    go_to(rt::Value("AR_NM"), "NORTH ZONE");
    d.key('R', kAlt);

    // No answer is queued, because the refusal is expected to come before any question about
    // deleting.
    f.key('D', kAlt);
    EXPECT_EQ(boxes(), (Texts{"Entry  Exist in Station Master, Can't Delete"}));
    EXPECT_TRUE(form().visible());
    EXPECT_TRUE(form().LDELETEMODE);
    EXPECT_EQ(focused(), "MARNAME");
    // Once no station names it, it goes.
    auto st = open("STATION");
    // Each station is moved to SOUTH, so nothing names NORTH ZONE any longer. The form is still in
    // delete mode, so Alt+D alone tries the deletion again.
    for (st->go_top(); !st->eof(); st->skip(1)) edit(*st, {{"SNARNAME", Value("SOUTH")}});
    st->CLOSE();
    ui.yes_no_answers.push_back(true);
    f.key('D', kAlt);
    boxes();
    EXPECT_EQ(stored("AREA", "ARNAME").find("NORTH ZONE"), std::string::npos);
    // A region a station names is refused the same way.
    rows("REGION", {{{"RGNAME", Value("VIDARBHA")}}});
    rows("STATION", {{{"SNNAME", Value("AMRAVATI")}, {"SNRGNAME", Value("VIDARBHA")}}});
    // The form and then the list are closed, because open_list replaces the list reference with
    // the region list.
    form().TBCANCEL({});
    list->TBEXIT({});
    Dialog rd = open_list("REGIONBROWSER");
    go_to(rt::Value("RG_NM"), "VIDARBHA");
    rd.key('R', kAlt);
    form_driver().key('D', kAlt);
    EXPECT_EQ(boxes(), (Texts{"Entry  Exist in Station Master, Can't Delete"}));
    EXPECT_EQ(stored("REGION", "RGNAME"), "VIDARBHA       ");
}

TEST_F(Masters, TwoStationsCannotEnterTheSameNameAndANameGivenUpIsFree) {
    // The other station holds EAST while it enters it; later it tries WEST.
    int held[2], go[2], done[2];
    // The pipes keep the two processes in step: held tells the test that EAST is taken, go tells
    // the other station that the form has closed, and done brings back the answer about WEST.
    ASSERT_EQ(::pipe(held), 0);
    ASSERT_EQ(::pipe(go), 0);
    ASSERT_EQ(::pipe(done), 0);
    pid_t other = testkit::spawn([&] {
        // The child closes the number table it got from the fixture and opens it again under its
        // own id, so that it counts as another station. Its exit codes 1 to 4 tell which step
        // failed.
        GLOBALCLOSE();
        const Value pc2(rt::padr("PC2", 15));
        set_global("MACHINEID"_sym, pc2);
        if (!GLOBALOPEN()) return 1;
        const Value t = GOGLOBALTABLE;
        char c =
            rt::is_true(rt::send(t, "ADDREC"_sym, {pc2, Value(true), Value("ARNM"), Value(rt::padr("EAST", 15)), t}))
                ? 'y'
                : 'n';
        if (::write(held[1], &c, 1) != 1) return 2;
        if (::read(go[0], &c, 1) != 1) return 3;
        c = rt::is_true(rt::send(t, "ADDREC"_sym, {pc2, Value(true), Value("ARNM"), Value(rt::padr("WEST", 15)), t}))
                ? 'y'
                : 'n';
        if (::write(done[1], &c, 1) != 1) return 4;
        GLOBALCLOSE();
        return 0;
    });
    char c = 0;
    // Blocks until the other station has claimed EAST; without this wait the form could take the
    // name first and the clash would not appear.
    ASSERT_EQ(::read(held[0], &c, 1), 1);
    ASSERT_EQ(c, 'y');

    Dialog d = open_list("AREABROWSER");
    d.key('A', kAlt);
    Dialog f = form_driver();
    // The other station holds EAST, so the clash shows that the form claims the name in upper
    // case. The AREA table is still empty, so the refusal cannot come from a stored row.
    f.set("MARNAME", "East");
    f.key(gui::VK_TAB);
    const Texts told = boxes();
    ASSERT_EQ(told.size(), 1u);
    EXPECT_NE(told[0].find("Same Value is being used at other node ; PC2"), std::string::npos) << told[0];
    EXPECT_EQ(focused(), "MARNAME");
    // WEST typed and then replaced by WESTERN: only WESTERN is saved, and
    // WEST is given back with the form.
    f.set("MARNAME", "WEST");
    f.key(gui::VK_TAB);
    f.set("MARNAME", "WESTERN");
    f.key(gui::VK_TAB);
    f.key('O', kAlt);
    ui.yes_no_answers.push_back(true);
    f.key(gui::VK_ESCAPE);
    EXPECT_EQ(stored("AREA", "ARNAME"), "WESTERN        ");
    // The go byte is sent only after Escape has closed the form, because the form keeps its claim
    // on WEST until it unloads.
    ASSERT_EQ(::write(go[1], "g", 1), 1);
    ASSERT_EQ(::read(done[0], &c, 1), 1);
    // A y means the second station could claim WEST, so the value that was typed and replaced did
    // not stay held.
    EXPECT_EQ(c, 'y');
    EXPECT_EQ(testkit::wait_for(other), 0);
    boxes();
}

TEST_F(Masters, ALocalityRemarkIsTrimmedAndALocalityIsDeletedEvenWhenAnAddressNamesIt) {
    rows("ACADDRES", {{{"ACISNO", Value("C01")}, {"ACLOCNAME", Value("SHIVAJI NAGAR")}}});
    Dialog d = open_list("LOCALITYBROWSER");
    d.key('A', kAlt);
    Dialog f = form_driver();
    // In a new record the name opens as 20 blanks, the field's width, while the remark opens as an
    // empty string.
    EXPECT_EQ(rt::string_or_empty(value("ODCMLOCNAME")), std::string(20, ' '));
    EXPECT_EQ(rt::string_or_empty(value("ODCMLOCREMARK")), "");
    f.set("MLOCNAME", "SHIVAJI NAGAR");
    f.key(gui::VK_TAB);
    // Blanks on both sides show that the remark is trimmed at the front as well as at the end.
    f.set("MLOCREMARK", "   near the bus stand  ");
    f.key('O', kAlt);
    EXPECT_EQ(rt::rtrim(stored("LOCALITY", "LOCREMARK")), "near the bus stand");
    ui.yes_no_answers.push_back(true);
    f.key(gui::VK_ESCAPE);
    go_to(names::LOCALITY::Tag::LOC_NM(), "SHIVAJI NAGAR");
    d.key('M', kAlt);
    EXPECT_EQ(rt::string_or_empty(value("ODCMLOCREMARK")), "near the bus stand");
    ui.yes_no_answers.push_back(true);
    form_driver().key(gui::VK_ESCAPE);
    d.key('R', kAlt);
    // This yes confirms the deletion; the one before it answered the question asked by Escape. The
    // address row naming SHIVAJI NAGAR is still there, and the empty result shows that it did not
    // block the deletion.
    ui.yes_no_answers.push_back(true);
    form_driver().key('D', kAlt);
    EXPECT_EQ(stored("LOCALITY", "LOCNAME"), "");
    boxes();
}

// ---- stations ------------------------------------------------------------------------------

TEST_F(Masters, AStationNeedsNameAreaAndRegionAndItsOctroiKindFollowsTheRate) {
    rows("AREA", {{{"ARNAME", Value("NORTH")}}});
    rows("REGION", {{{"RGNAME", Value("VIDARBHA")}}});
    Dialog d = open_list("STATIONBROWSER");
    d.key('A', kAlt);
    Dialog f = form_driver();
    EXPECT_EQ(focused(), "MSNNAME");
    // The kind starts as P although both of its buttons are disabled, since a new station has no
    // rate yet.
    EXPECT_EQ(rt::string_or_empty(value("ODCMSNOCTTYPE")), "P");
    EXPECT_FALSE(enabled("OCCMPERCENT"));
    EXPECT_FALSE(enabled("OCCMRSQTL"));
    f.set("MSNNAME", "Nagpur");
    f.key(gui::VK_TAB);
    // Only the area is filled in, so the region is the first thing still missing when OK checks
    // the record.
    rt::assign(ctl("ODCMSNARNAME"), "VALUE"_sym, Value("NORTH"));
    f.key('O', kAlt);
    Texts told = boxes();
    ASSERT_FALSE(told.empty());
    // Only the last box is compared, so other messages may come before it.
    EXPECT_EQ(told.back(), "Blank Region Name");
    EXPECT_EQ(focused(), "MSNRGNAME");
    // A rate typed opens the kind; cleared to 0 it closes it, the choice kept.
    rt::assign(ctl("ODCMSNRGNAME"), "VALUE"_sym, Value("VIDARBHA"));
    f.key(gui::VK_TAB);
    f.set("MSNOCTRT", "2.5");
    // The buttons are checked straight after the text is set, without leaving the field: they
    // follow the rate as it is typed.
    EXPECT_TRUE(enabled("OCCMPERCENT"));
    EXPECT_TRUE(enabled("OCCMRSQTL"));
    f.set("MSNOCTRT", "0");
    EXPECT_FALSE(enabled("OCCMPERCENT"));
    EXPECT_EQ(rt::string_or_empty(value("ODCMSNOCTTYPE")), "P");
    f.key('O', kAlt);
    EXPECT_EQ(stored("STATION", "SNNAME"), "Nagpur         ");
    // The kind is written as P even though the rate ended at 0, so a closed choice is stored and
    // not blanked.
    EXPECT_EQ(stored("STATION", "SNOCTTYPE"), "P");
    EXPECT_EQ(stored("STATION", "SNRGNAME"), "VIDARBHA       ");
    boxes();
}

TEST_F(Masters, AStoredOctroiKindReadsAsPercentOrRupeesAndIsWrittenAsPOrR) {
    rows("AREA", {{{"ARNAME", Value("NORTH")}}});
    rows("REGION", {{{"RGNAME", Value("VIDARBHA")}}});
    // One row has a percent sign with a rate of 1.5, the other a blank kind with a rate of 0. They
    // cover the stored forms that have to be translated when the form loads.
    rows("STATION", {{{"SNNAME", Value("AKOLA")},
                      {"SNARNAME", Value("NORTH")},
                      {"SNRGNAME", Value("VIDARBHA")},
                      {"SNOCTRT", Value(1.5)},
                      {"SNOCTTYPE", Value("%")}},
                     {{"SNNAME", Value("WARDHA")},
                      {"SNARNAME", Value("NORTH")},
                      {"SNRGNAME", Value("VIDARBHA")},
                      {"SNOCTRT", Value(0)},
                      {"SNOCTTYPE", Value(" ")}}});
    Dialog d = open_list("STATIONBROWSER");
    go_to(rt::Value("SN_NM"), "AKOLA");
    d.key('M', kAlt);
    Dialog f = form_driver();
    // On a stored station the focus starts at the area, where a new station starts at its name.
    EXPECT_EQ(focused(), "MSNARNAME");
    EXPECT_EQ(rt::string_or_empty(value("ODCMSNOCTTYPE")), "P");
    EXPECT_TRUE(enabled("OCCMRSQTL"));
    f.key('O', kAlt);
    go_to(rt::Value("SN_NM"), "WARDHA");
    d.key('M', kAlt);
    // A blank stored kind reads as R, unlike the P that a new station starts with.
    EXPECT_EQ(rt::string_or_empty(value("ODCMSNOCTTYPE")), "R");
    EXPECT_FALSE(enabled("OCCMRSQTL"));
    form_driver().key('O', kAlt);
    // Neither kind was touched in the form, so OK alone turned the percent sign into P and the
    // blank into R.
    EXPECT_EQ(stored("STATION", "SNOCTTYPE"), "P|R");
    // A station is deleted even though an account names it.
    rows("ACCOUNT", {{{"ACISNO", Value("C01")}, {"ACNAME", Value("MEHTA MEDICALS")}, {"ACSTATION", Value("AKOLA")}}});
    go_to(rt::Value("SN_NM"), "AKOLA");
    d.key('R', kAlt);
    ui.yes_no_answers.push_back(true);
    form_driver().key('D', kAlt);
    // The account's ACSTATION still names AKOLA, yet only WARDHA is left.
    EXPECT_EQ(stored("STATION", "SNNAME"), "WARDHA         ");
    boxes();
}

// ---- voucher types --------------------------------------------------------------------------

TEST_F(Masters, ANewVoucherTypeTakesItsDefaultsItsNameInUpperCaseAndItsCodeAsTyped) {
    rows("VNTYPE", {{{"VTSERIES", Value("RC ")}, {"VTNAME", Value("CASH RECEIPT")}}});
    Dialog d = open_list("VNTYPEBROWSER");
    EXPECT_EQ(rt::string_or_empty(rt::access(Value(list.get()), "CAPTION"_sym)), "Voucher Types Browser");
    d.key('A', kAlt);
    Dialog f = form_driver();
    EXPECT_EQ(focused(), "MVTNAME");
    EXPECT_TRUE(enabled("ODCMVTACDRCRFL"));
    EXPECT_FALSE(enabled("ODCMVTACEDITFL"));
    EXPECT_FALSE(enabled("ODCMVTRVDEC"));
    // The name is compared in upper case; the code as typed.
    f.set("MVTNAME", "cash receipt");
    f.key(gui::VK_TAB);
    EXPECT_EQ(boxes(), (Texts{"Duplicate Voucher Name:\r\nNot Allowed"}));
    f.set("MVTNAME", "bank receipt");
    f.key(gui::VK_TAB);
    EXPECT_EQ(focused(), "MVTSERIES");
    // RC matches the stored "RC " because the code field is three characters wide. The lower-case
    // rc tried next is a different code and passes.
    f.set("MVTSERIES", "RC");
    f.key(gui::VK_TAB);
    EXPECT_EQ(boxes(), (Texts{"Duplicate Voucher Code:\r\nNot Allowed"}));
    f.set("MVTSERIES", "rc");
    f.key(gui::VK_TAB);
    EXPECT_TRUE(boxes().empty());
    // Numeric opens the decimals; Character closes them, the figure kept.
    f.click("MVTRVTYPEN");
    EXPECT_TRUE(enabled("ODCMVTRVDEC"));
    // The 2 is typed while the decimals are open, then Character closes them; the stored row must
    // still hold 2.
    f.set("MVTRVDEC", "2");
    f.click("MVTRVTYPEC");
    EXPECT_FALSE(enabled("ODCMVTRVDEC"));
    f.key('O', kAlt);
    EXPECT_TRUE(boxes().empty());
    auto t = open("VNTYPE", Value(true), Value("VT_SR"));
    // The new row is looked up by its code in lower case and padded, which also shows that the
    // code was not converted.
    ASSERT_TRUE(t->seek(Value("rc "), false));
    EXPECT_EQ(text(*t, "VTNAME"), rt::padr("BANK RECEIPT", 20));
    EXPECT_EQ(text(*t, "VTACISNO"), std::string(7, ' '));
    EXPECT_EQ(text(*t, "VTRVPROMPT"), "Ref.V.No  ");
    EXPECT_EQ(text(*t, "VTRVTYPE"), "C");
    EXPECT_EQ(number(*t, "VTRVDEC"), 2);
    EXPECT_EQ(number(*t, "VTCREDITDY"), 0);
    const std::string flags = shown(t->get("VTACDRCRFL"_sym)) + shown(t->get("VTACEDITFL"_sym)) +
                              shown(t->get("VTPARTCONT"_sym)) + shown(t->get("VTPRNPART"_sym)) +
                              shown(t->get("VTPRNEPART"_sym));
    // Read in the order they are joined: VTACDRCRFL is true, VTACEDITFL and VTPARTCONT are false,
    // VTPRNPART is true and VTPRNEPART is false.
    EXPECT_EQ(flags, "TFFTF");
    t->CLOSE();
    ui.yes_no_answers.push_back(true);
    f.key(gui::VK_ESCAPE);
    boxes();
}

TEST_F(Masters, ACodeBlockThatDoesNotCompileIsRefusedWhereItIsTypedAndAtOk) {
    Dialog d = open_list("VNTYPEBROWSER");
    d.key('A', kAlt);
    Dialog f = form_driver();
    f.set("MVTNAME", "bank payment");
    f.key(gui::VK_TAB);
    f.set("MVTSERIES", "BP");
    f.key(gui::VK_TAB);
    EXPECT_TRUE(boxes().empty());
    // Only this beginning is compared, because the words after it describe the particular syntax
    // error and are not fixed by the test.
    const std::string refused =
        "Invalid Value in Code Block Field\r\nA code block must compile: Syntax error: ";
    // The call's closing parenthesis and the block's closing brace are missing, so it cannot
    // compile.
    f.set("MVTWBLOCK", "{|p1,p2| OpenBrowser('VOUCHERBROWSER',p1,p2,,");
    f.key(gui::VK_TAB);
    Texts said = boxes();
    ASSERT_EQ(said.size(), 1u);
    EXPECT_EQ(said[0].rfind(refused, 0), 0u) << said[0];
    EXPECT_EQ(focused(), "MVTWBLOCK");
    // OK refuses it too, back in the field, and writes nothing.
    f.key('O', kAlt);
    said = boxes();
    ASSERT_EQ(said.size(), 1u);
    EXPECT_EQ(said[0].rfind(refused, 0), 0u) << said[0];
    EXPECT_EQ(focused(), "MVTWBLOCK");
    auto t = open("VNTYPE", Value(true), Value("VT_SR"));
    // The seek must fail: the refused OK may not leave a partly filled BP row behind.
    EXPECT_FALSE(t->seek(Value("BP "), false));
    t->CLOSE();
    // A block that compiles is taken.
    f.set("MVTWBLOCK", "{|p1,p2,p3,p4,GL,oWindow| OpenBrowser('VOUCHERBROWSER',p1,p2,p3,p4,,oWindow)}");
    f.key('O', kAlt);
    EXPECT_TRUE(boxes().empty());
    // The table is opened afresh, so the text compared is the one that was stored. It must match
    // what was typed, apart from blanks at the ends.
    t = open("VNTYPE", Value(true), Value("VT_SR"));
    ASSERT_TRUE(t->seek(Value("BP "), false));
    EXPECT_EQ(rt::alltrim(text(*t, "VTWBLOCK")),
              "{|p1,p2,p3,p4,GL,oWindow| OpenBrowser('VOUCHERBROWSER',p1,p2,p3,p4,,oWindow)}");
    t->CLOSE();
    ui.yes_no_answers.push_back(true);
    f.key(gui::VK_ESCAPE);
    boxes();
}

TEST_F(Masters, VouchersLockTheDebitSideAndLedgerLinesOfTheExactSeriesRefuseDeletion) {
    // JV carries values the test never edits, such as VTSTDEPART, to show that saving keeps them.
    // Its account C99 has no ACCOUNT row, so OK has something to refuse.
    rows("VNTYPE", {{{"VTSERIES", Value("PY ")}, {"VTNAME", Value("CASH PAYMENT")}},
                    {{"VTSERIES", Value("JV ")},
                     {"VTNAME", Value("JOURNAL")},
                     {"VTSTDEPART", Value("kept")},
                     {"VTPARTCONT", Value(true)},
                     {"VTACISNO", Value("C99")}}});
    rows("VHEADER", {{{"VHVTSERIES", Value("PY ")}, {"VHNO", Value("000001")}},
                     {{"VHVTSERIES", Value("JV ")}, {"VHNO", Value("000004")}}});
    // A line of a series that sorts right after PY.
    rows("GRLEDGER", {{{"GLVTSERIES", Value("JV ")}, {"GLVHNO", Value("000004")}, {"GLACISNO", Value("C01")}},
                      {{"GLVTSERIES", Value("PYA")}, {"GLVHNO", Value("000001")}, {"GLACISNO", Value("C01")}}});
    Dialog d = open_list("VNTYPEBROWSER");
    go_to(names::VNTYPE::Tag::VT_SR(), "JV ");
    d.key('M', kAlt);
    Dialog f = form_driver();
    // Vouchers exist: the side is fixed, the rest stays editable; the
    // account C99 is not in the chart.
    EXPECT_FALSE(enabled("ODCMVTACDRCRFL"));
    EXPECT_TRUE(enabled("ODCMVTACEDITFL"));
    EXPECT_FALSE(enabled("ODCMVTSERIES"));
    f.set("MVTSTDPART", "Being journal entry");
    f.key('O', kAlt);
    EXPECT_EQ(boxes(), (Texts{"Invalid Master Account"}));
    EXPECT_EQ(focused(), "MVTACISNO");
    // Emptied, the account takes both master-account switches with it.
    rt::assign(ctl("ODCMVTACISNO"), "VALUE"_sym, Value(std::string(7, ' ')));
    // Assigning the value does not pass through the field as typing does, so its validation
    // message is sent by hand. That is what turns off the edit switch, which was still enabled
    // above.
    rt::send(Value(&form()), "TbSLEValid_MVTACISNO"_sym);
    EXPECT_FALSE(enabled("ODCMVTACDRCRFL"));
    EXPECT_FALSE(enabled("ODCMVTACEDITFL"));
    f.key('O', kAlt);
    EXPECT_TRUE(boxes().empty());
    auto t = open("VNTYPE", Value(true), Value("VT_SR"));
    ASSERT_TRUE(t->seek(Value("JV "), false));
    EXPECT_EQ(rt::rtrim(text(*t, "VTSTDPART")), "Being journal entry");
    // VTSTDEPART differs by one letter from the VTSTDPART just edited; its old text proves that
    // the two fields are not mixed up.
    EXPECT_EQ(rt::rtrim(text(*t, "VTSTDEPART")), "kept");
    EXPECT_TRUE(t->get("VTPARTCONT"_sym).logical_value());
    t->CLOSE();
    // Deletion: JV has a ledger line, PY only a voucher header.
    go_to(names::VNTYPE::Tag::VT_SR(), "JV ");
    d.key('R', kAlt);
    form_driver().key('D', kAlt);
    EXPECT_EQ(boxes(), (Texts{"Transaction Exist for this Voucher, Can't Delete"}));
    // The refused deletion leaves its form open, so it is cancelled before the list moves to PY.
    form().TBCANCEL({});
    go_to(names::VNTYPE::Tag::VT_SR(), "PY ");
    d.key('R', kAlt);
    EXPECT_FALSE(enabled("ODCMVTACDRCRFL"));
    ui.yes_no_answers.push_back(true);
    form_driver().key('D', kAlt);
    boxes();
    // PY is gone although a voucher header still names it: the ledger lines decide, not the
    // headers.
    EXPECT_EQ(stored("VNTYPE", "VTSERIES"), "JV ");
}

TEST_F(Masters, AVoucherTypeAnotherStationEditsOrEntersIsNotOpenedNorTakenAgain) {
    rows("VNTYPE", {{{"VTSERIES", Value("PY ")}, {"VTNAME", Value("CASH PAYMENT")}}});
    // The other station edits PY and is entering a type named BANK PAYMENT.
    int held[2], go[2];
    ASSERT_EQ(::pipe(held), 0);
    ASSERT_EQ(::pipe(go), 0);
    pid_t other = testkit::spawn([&] {
        GLOBALCLOSE();
        const Value pc2(rt::padr("PC2", 15));
        set_global("MACHINEID"_sym, pc2);
        if (!GLOBALOPEN()) return 1;
        const Value t = GOGLOBALTABLE;
        // Two claims are made: PY under VTCD with the adding flag false, as for an edit, and BANK
        // PAYMENT under VTNM with it true, as for a new type. The values are padded to 3 and 20
        // characters, the widths of their fields.
        const bool code = rt::is_true(rt::send(t, "ADDREC"_sym, {pc2, Value(false), Value("VTCD"), Value("PY "), t}));
        const bool name = rt::is_true(
            rt::send(t, "ADDREC"_sym, {pc2, Value(true), Value("VTNM"), Value(rt::padr("BANK PAYMENT", 20)), t}));
        char c = code && name ? 'y' : 'n';
        if (::write(held[1], &c, 1) != 1) return 2;
        if (::read(go[0], &c, 1) != 1) return 3;
        GLOBALCLOSE();
        return 0;
    });
    char c = 0;
    ASSERT_EQ(::read(held[0], &c, 1), 1);
    ASSERT_EQ(c, 'y');

    Dialog d = open_list("VNTYPEBROWSER");
    go_to(names::VNTYPE::Tag::VT_SR(), "PY ");
    d.key('M', kAlt);
    Texts told = boxes();
    ASSERT_EQ(told.size(), 1u);
    EXPECT_NE(told[0].find("Same Value is being used at other node ; PC2"), std::string::npos) << told[0];
    // TBWINDOW may hold no form after the refusal. The left side is tested first, so form(), which
    // throws in that case, is not called.
    EXPECT_FALSE(ui::as<gui::Element>(list->TBWINDOW) && form().visible());
    // A new type of that name is refused too; another name passes.
    d.key('A', kAlt);
    Dialog f = form_driver();
    // Mixed case against the BANK PAYMENT held by the other station; the form has to claim the
    // name in upper case for the two to meet.
    f.set("MVTNAME", "Bank Payment");
    f.key(gui::VK_TAB);
    told = boxes();
    ASSERT_EQ(told.size(), 1u);
    EXPECT_NE(told[0].find("Same Value is being used at other node ; PC2"), std::string::npos) << told[0];
    EXPECT_EQ(focused(), "MVTNAME");
    f.set("MVTNAME", "Bank Receipt");
    f.key(gui::VK_TAB);
    EXPECT_EQ(focused(), "MVTSERIES");
    EXPECT_TRUE(boxes().empty());
    // The other station keeps both claims until this byte arrives, so it is sent only after the
    // checks that depend on them.
    ASSERT_EQ(::write(go[1], "g", 1), 1);
    EXPECT_EQ(testkit::wait_for(other), 0);
    form().TBCANCEL({});
}

// ---- standard narrations ---------------------------------------------------------------------

TEST_F(Masters, ANarrationNeedsItsTextAndAKnownSeriesAndMayRepeat) {
    rows("VNTYPE", {{{"VTSERIES", Value("RC ")}, {"VTNAME", Value("CASH RECEIPT")}}});
    rows("STDPART", {{{"SPPART", Value("Received with thanks")}}});
    Dialog d = open_list("NARRATIONBROWSER");
    EXPECT_EQ(rt::string_or_empty(rt::access(Value(list.get()), "CAPTION"_sym)), "Master Narrations");
    d.key('A', kAlt);
    Dialog f = form_driver();
    EXPECT_EQ(focused(), "MSPPART");
    f.key('O', kAlt);
    Texts told = boxes();
    ASSERT_FALSE(told.empty());
    EXPECT_EQ(told.back(), "Empty Narration Not allowed");
    f.set("MSPPART", "Received with thanks");
    // VNTYPE holds only RC, so ZZ names no voucher type.
    rt::assign(ctl("ODCMSPVTSERIES"), "VALUE"_sym, Value("ZZ"));
    f.key('O', kAlt);
    told = boxes();
    ASSERT_FALSE(told.empty());
    EXPECT_EQ(told.back(), "Invalid Series");
    EXPECT_EQ(focused(), "MSPVTSERIES");
    // An empty series is accepted: the next OK stores the narration although its text is already
    // in the table.
    rt::assign(ctl("ODCMSPVTSERIES"), "VALUE"_sym, Value(""));
    f.key('O', kAlt);
    // The first copy keeps its 80 characters, 20 of text and 60 blanks. The second loses its
    // trailing blanks to the trim around the whole string.
    EXPECT_EQ(rt::rtrim(stored("STDPART", "SPPART")),
              "Received with thanks" + std::string(60, ' ') + "|Received with thanks");
    ui.yes_no_answers.push_back(true);
    f.key(gui::VK_ESCAPE);
    // A stored narration shows its voucher type's name.
    auto t = open("STDPART");
    t->go_top();
    edit(*t, {{"SPVTSERIES", Value("RC ")}});
    t->CLOSE();
    // The first list is exited and a new one opened after the row was changed behind it, so the
    // series is read from the stored row.
    list->TBEXIT({});
    Dialog nd = open_list("NARRATIONBROWSER");
    go_to(names::STDPART::Tag::SP_SR(), "RC ");
    nd.key('M', kAlt);
    // The stored row holds only the series RC, so the name shown must have been looked up in
    // VNTYPE.
    EXPECT_EQ(rt::rtrim(rt::string_or_empty(value("ODCMSPVTNAME"))), "CASH RECEIPT");
    boxes();
}

// A window with the multi-line narration edit of voucher entry.
class NARRATIONHOSTWIN : public ui::TBDATAWINDOW {
    // Gives the narration list a real edit to serve, since its pop-up mode needs a control that
    // can take text and focus.
    RT_CLASS(NARRATIONHOSTWIN)
public:
    rt::Value INIT(rt::Args a) override;
};

namespace NARRATIONHOSTWIN_decl {
constexpr ui::ControlDecl kControls[] = {
    {100,
     "ODCMNARR",
     &uic::TBMULTILINEEDIT,
     gui::ControlKind::MultiLineEdit,
     "",
     {10, 10, 220, 30},
     gui::ES_MULTILINE | gui::WS_BORDER,
     "Narration"},
};
constexpr ui::WindowDecl kWindow{"NarrationHostWin", {0, 0, 260, 60}, "Voucher", {"MS Shell Dlg", 8}, kControls};
}  // namespace NARRATIONHOSTWIN_decl

// The window needs nothing beyond its declaration, so begin and finish follow each other directly.
rt::Value NARRATIONHOSTWIN::INIT(rt::Args a) {
    begin(NARRATIONHOSTWIN_decl::kWindow, a);
    finish(NARRATIONHOSTWIN_decl::kWindow, a);
    return Value();
}

const rt::Class& NARRATIONHOSTWIN::static_class() {
    static const rt::Class& c = ui::window_class<NARRATIONHOSTWIN>("NARRATIONHOSTWIN", ui::TBDATAWINDOW::static_class(),
                                                                   NARRATIONHOSTWIN_decl::kWindow)
                                    .build();
    return c;
}

TEST_F(Masters, AsThePopUpOfTheNarrationEditTheListReplacesItsTextOnlyWhenOneIsChosen) {
    // Called for its effect: the class has to exist before rt::create asks for it by name.
    NARRATIONHOSTWIN::static_class();
    rows("STDPART", {{{"SPPART", Value("Cheque deposited")}}, {{"SPPART", Value("Being cash paid")}}});
    auto host = rt::ref_cast<ui::TBDATAWINDOW>(rt::create("NARRATIONHOSTWIN"_sym));
    rt::send(*host, "SHOW"_sym);
    const Value edit = ui::control(*host, "ODCMNARR"_sym);
    rt::assign(edit, "VALUE"_sym, Value("typed"));
    auto popup = [&] {
        // The fourth argument decides how the list behaves. Its array holds the edit to fill in
        // third place and the order SP_VAP in fourth; the cases below pass no array, or an array
        // with an empty third place.
        auto l = rt::ref_cast<NARRATIONBROWSER>(rt::create(
            "NARRATIONBROWSER"_sym,
            {Value(host.get()), Value(), Value(), Value(rt::Array{Value(true), Value(true), edit, Value("SP_VAP")})}));
        rt::send(*l, "SHOW"_sym);
        return l;
    };
    auto l = popup();
    // The edit must arrive as OMLE and not as FOREIGNSLE, the reference left empty in this mode.
    EXPECT_EQ(l->OMLE.object_value(), edit.object_value());
    EXPECT_FALSE(l->FOREIGNSLE.is_object());
    const gui::Size size = gui::to_size(l->ODEFAULTSIZE);
    EXPECT_EQ(size.height, 300);
    // The pop-up must be at least as wide as the edit it serves.
    EXPECT_GE(size.width, ui::as<gui::Element>(edit)->size().width);
    // On its own the list is 450 high, as a lookup edit's pick list 200.
    for (auto [extra, height] :
         {std::pair{Value(), 450},
          std::pair{Value(rt::Array{Value(true), Value(true), Value(), Value("SP_VAP")}), 200}}) {
        auto other = rt::ref_cast<NARRATIONBROWSER>(
            rt::create("NARRATIONBROWSER"_sym, {Value(host.get()), Value(), Value(), extra}));
        EXPECT_EQ(gui::to_size(other->ODEFAULTSIZE).height, height);
        EXPECT_FALSE(other->OMLE.is_object());
        other->TBEXIT({});
    }
    // Closed without a choice: the text stays and the edit has the focus.
    rt::send(*l, "DESTROY"_sym);
    EXPECT_EQ(rt::string_or_empty(rt::access(edit, "VALUE"_sym)), "typed");
    EXPECT_EQ(gui::model().focus(), ui::as<gui::Element>(edit));
    // Chosen: the whole stored text, in narration order (Being ... first).
    l = popup();
    // This narration was stored second, so finding it on the first row shows that the list follows
    // the SP_VAP order and not the record order.
    EXPECT_EQ(rt::rtrim(rt::string_or_empty(rt::send(l->server(), "FIELDGET"_sym, {Value("SPPART"_sym)}))),
              "Being cash paid");
    l->CELLDOUBLECLICK({});
    // The text is the full 80-character field with its blanks, and it replaces "typed" instead of
    // being added to it.
    EXPECT_EQ(rt::string_or_empty(rt::access(edit, "VALUE"_sym)), rt::padr("Being cash paid", 80));
    rt::send(*host, "DESTROY"_sym);
    boxes();
}

}  // namespace

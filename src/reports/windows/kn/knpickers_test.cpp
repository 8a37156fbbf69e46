// The first edition's report pickers over a small distributor's company
// (codes shorter than their fields, a blank code, names with inner blanks),
// answered in the real selection window by the robot: what each list
// offers, which rows start ticked, and what a confirmed or cancelled pick
// leaves in the report.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/names.cls.h"
#include "core/paramrows.h"
#include "platform/gui/messages.h"
#include "platform/gui/robot.h"
#include "platform/gui/winconst.h"
#include "platform/os/test_cpu.h"
#include "platform/runtime/compiler.h"
#include "platform/runtime/dynvars.h"
#include "platform/runtime/ops.h"
#include "platform/runtime/stored.h"
#include "platform/runtime/strfuncs.h"
#include "reports/kit.h"
#include "reports/kn/pickers.h"
#include "reports/tbwinreport.h"
#include "reports/windows/register.h"
#include "tables/testkit.h"
#include "ui/dialogs/selection.h"
#include "ui/picklists/register.h"

namespace fsc = names::core::cls;

using gui::test::Match;
using rt::Value;
using tablestest::add;
using tablestest::date;
using Texts = std::vector<std::string>;

// A first-edition report that lists the customers ticked with its picker
// button, as the reports narrowed to customers read them.
class KNPICKTESTREP : public TBWINREPORTKN {
    RT_CLASS(KNPICKTESTREP)
public:
    // The columns' names.
    struct Col {
        static const rt::Symbol& CODE() { return "CODE"_sym; }
        static const rt::Symbol& NAME() { return "NAME"_sym; }
    };
    const reports::ReportDecl* declared_report() const override {
        static const reports::ReportDecl decl{
            "Chosen Customers", {{&Col::CODE, "Code", &fsc::CHARACTER6}, {&Col::NAME, "Name", &fsc::CHARACTER20}}};
        return &decl;
    }
    std::vector<core::ParamRow> request_rows() override {
        return {{.row = 1,
                 .col = 2,
                 .caption = Value("&Customer List..."),
                 .caption_width = 16,
                 .field = "PBCUSTLIST"_sym,
                 .kind = core::ParamKind::PushButton}};
    }
    void produce(reports::Rows& rows) override {
        for (const Value& r : CURNGARRAY.as_array())
            if (rt::is_true(r.as_array().get(2))) rows.add({r.as_array().get(1), r.as_array().get(3)});
    }
};

const rt::Class& KNPICKTESTREP::static_class() {
    static const rt::Class& c =
        rt::ClassDef<KNPICKTESTREP>("KNPICKTESTREP", TBWINREPORTKN::static_class()).creatable().build();
    return c;
}

namespace knpickers_test {

// Element `e` of every row, trimmed, inner runs of blanks kept as one.
Texts col(const Value& rows, int e) {
    Texts out;
    if (!rows.is_array()) return out;
    for (const Value& r : rows.as_array()) {
        const Value v = r.as_array().get(e);
        std::string t;
        for (char c : rt::alltrim(v.is_logical() ? (v.logical_value() ? "T" : "F") : rt::string_or_empty(v)))
            if (c != ' ' || t.empty() || t.back() != ' ') t += c;
        out.push_back(t);
    }
    return out;
}
Texts ticks(const Value& rows) { return col(rows, 2); }

class KnPickerTest : public tablestest::TablesFixture {
protected:
    std::unique_ptr<gui::test::Robot> robot;
    rt::Ref<TBWINREPORTKN> report;
    std::vector<std::string> captions;

    void SetUp() override {
        TablesFixture::SetUp();
        reports_windows::register_classes();
        ui::register_picklist_classes();  // the group picker the report calls by name
        KNPICKTESTREP::static_class();
        robot = std::make_unique<gui::test::Robot>();
        set_global("IDATE"_sym, date(2024, 6, 10));
        report = rt::ref_cast<TBWINREPORTKN>(rt::create("TBWINREPORTKN"_sym, {Value()}));
    }
    void TearDown() override {
        report.reset();
        robot.reset();
        TablesFixture::TearDown();
    }
    // The next selection window: the rows given (1-based, ascending) have
    // their tick turned over, then OK or Cancel.
    void answer(std::vector<int> toggled = {}, bool ok = true) {
        robot->on_modal(Match::cls("SELECTIONWINDOW"), [this, toggled, ok](gui::test::Dialog& d) {
            captions.push_back(d.window().caption());
            // The row the list stands on, by its code (unique in these lists).
            auto& list = dynamic_cast<ui::MULTISELECTIONBROWSER&>(d.control("SELECTIONLIST"));
            auto position = [&list] {
                const Value cur = rt::access(Value(&list), "CURRENTRETURN"_sym);
                const rt::Array rows = rt::access(Value(&list), "ARETURN"_sym).as_array();
                for (size_t i = 1; i <= rows.size(); ++i)
                    if (rt::exact_equal(rows.get(i).as_array().get(1), cur.as_array().get(1)))
                        return static_cast<int>(i);
                return 0;
            };
            for (int r : toggled) {
                d.focus("SELECTIONLIST");
                for (int guard = 0; position() != r && guard < 50; ++guard)
                    d.key(position() < r ? gui::VK_DOWN : gui::VK_UP);
                ASSERT_EQ(position(), r);
                d.click("PBSELECT");
            }
            d.click(ok ? "PBOK" : "PBEXIT");
        });
    }
    Value send(const char* method, std::initializer_list<Value> args = {Value()}) {
        return rt::send(*report, rt::Symbol(method), rt::Args(args));
    }

    // The products: codes of two to four characters in a field of more,
    // one blank category, one discontinued on the report date.
    rt::Ref<DBFSERVER> products() {
        auto p = open("PRODUCT", Value(2));
        struct P {
            const char* code;
            const char* name;
            const char* pack;
            const char* group;
            const char* cat;
            const char* gen;
            Value dropped;
            const char* shelf;
        } rows[] = {
            {"P1", "CROCIN 500", "15 TAB", "G1", "T", "G01", Value(), "A1"},
            {"A 7", "BENADRYL DR", "100ML", "G2", "S", "G02", Value(), "A1   "},
            {"P22", "ZINCOVIT", "10 CAP", "G1", "", "", Value(), ""},
            {"P3", "ATORVA 10", "10 TAB", "G2", "T", "G01", date(2024, 6, 10), "B 2"},
            {"P4", "AZEE 250", "6 TAB", "G1", "X", "G02", date(2024, 6, 11), "B 2"},
        };
        for (const P& r : rows)
            add(*p, {{"PDCODE", Value(r.code)},
                     {"PDNAME", Value(r.name)},
                     {"PDPACKING", Value(r.pack)},
                     {"PDGPCODE", Value(r.group)},
                     {"PDCATCD", Value(r.cat)},
                     {"PDGENCODE", Value(r.gen)},
                     {"PDDISDT", r.dropped.is_nil() ? Value::empty_date() : r.dropped},
                     {"PDSHELFID", Value(r.shelf)}});
        auto c = open("CATMST", Value(2));
        add(*c, {{"PDCATCD", Value("T")}, {"PDCATNAME", Value("TABLETS")}});
        add(*c, {{"PDCATCD", Value("S")}, {"PDCATNAME", Value("SYRUPS")}});
        c->CLOSE();
        return p;
    }
    // Schedules 10 > {20 > {40}, 30}; customers and suppliers under them.
    void schedules() {
        auto s = open("SCHEDULE", Value(2));
        for (auto [no, parent, name] : {std::tuple{10, 0, "SUNDRY DEBTORS"}, std::tuple{20, 10, "CITY, PARTIES"},
                                        std::tuple{30, 10, "UPCOUNTRY"}, std::tuple{40, 20, "HOSPITALS"}})
            add(*s, {{"SCISNO", Value(no)}, {"SCMISNO", Value(parent)}, {"SCNAME", Value(name)}});
        s->CLOSE();
    }
};

TEST_F(KnPickerTest, SchedulesBelowOneAreCollectedChildrenFirstAndACycleEnds) {
    schedules();
    rt::Array list;
    reports::kn::POPSCHEDULE(10, list);
    std::vector<int> got;
    for (const Value& v : list) got.push_back(static_cast<int>(v.number_value()));
    EXPECT_EQ(got, (std::vector<int>{20, 40, 30, 10}));
    reports::kn::POPSCHEDULE(40, list, true);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list.get(1).as_array().get(1).number_value(), 40);

    // A damaged tree: 50 under 60 and 60 under 50 still ends.
    auto s = open("SCHEDULE", Value(2));
    add(*s, {{"SCISNO", Value(50)}, {"SCMISNO", Value(60)}, {"SCNAME", Value("LOOP A")}});
    add(*s, {{"SCISNO", Value(60)}, {"SCMISNO", Value(50)}, {"SCNAME", Value("LOOP B")}});
    s->CLOSE();
    reports::kn::POPSCHEDULE(50, list);
    got.clear();
    for (const Value& v : list) got.push_back(static_cast<int>(v.number_value()));
    EXPECT_EQ(got, (std::vector<int>{60, 50}));
    EXPECT_EQ(reports::kn::SCHEDULENAME(20), "CITY PARTIES");
    EXPECT_EQ(reports::kn::SCHEDULENAME(99), "");
}

TEST_F(KnPickerTest, CustomerListsBySchedulekeepTheirTicksInTheCache) {
    schedules();
    auto cu = open("CUSTOMER", Value(2), Value("CU_NM"));
    struct C {
        const char* code;
        const char* name;
        int schedule;
        const char* sp;
    } rows[] = {{"C1", "RAJ MEDICALS", 20, "S1"},
                {"C22", "APOLLO  PHARMACY", 40, ""},
                {"C3", "NEW INDIA STORES", 30, "S1"},
                {"C4", "OTHER TRADER", 99, ""}};
    for (const C& c : rows)
        add(*cu, {{"CUCODE", Value(c.code)},
                  {"CUNAME", Value(c.name)},
                  {"CUSTATION", Value("PUNE")},
                  {"CUSCISNO", Value(c.schedule)},
                  {"CUSPCODE", Value(c.sp)}});
    report->CUSTTBL = Value(cu);

    rt::Array d, s;
    reports::kn::Shown quiet;
    // Schedule 20 and the one below it, in the table's order (by name).
    ASSERT_TRUE(reports::kn::GETSCACCU(20, "CITY PARTIES", "", Value(cu), d, s, quiet));
    EXPECT_EQ(col(Value(s), 1), (Texts{"C22", "C1"}));
    EXPECT_EQ(ticks(Value(s)), (Texts{"F", "F"}));
    EXPECT_EQ(col(Value(d), 1), (Texts{"APOLLO PHARMACY C22 PUNE", "RAJ MEDICALS C1 PUNE"}));
    // Ticked in the window and cancelled: the cache keeps the tick.
    reports::kn::Shown shown;
    shown.show = true;
    answer({2}, false);
    EXPECT_FALSE(reports::kn::GETSCACCU(20, "CITY PARTIES", "", Value(cu), d, s, shown));
    rt::Array d2, s2;
    ASSERT_TRUE(reports::kn::GETSCACCU(20, "CITY PARTIES", "", Value(cu), d2, s2, quiet));
    EXPECT_EQ(ticks(Value(s2)), (Texts{"F", "T"}));
    // An empty name rebuilds, losing the ticks.
    ASSERT_TRUE(reports::kn::GETSCACCU(20, "", "", Value(cu), d2, s2, quiet));
    EXPECT_EQ(ticks(Value(s2)), (Texts{"F", "F"}));
    // A sales person's customers, ticked; the cache stays.
    ASSERT_TRUE(reports::kn::GETSCACCU(20, "CITY PARTIES", "S1", Value(cu), d, s, quiet));
    EXPECT_EQ(col(Value(s), 1), (Texts{"C3", "C1"}));
    EXPECT_EQ(ticks(Value(s)), (Texts{"T", "T"}));
    EXPECT_EQ(rt::access(GOKNCONST, "REPSCISNO"_sym).number_value(), 20);
    EXPECT_EQ(col(rt::access(GOKNCONST, "CURNGARRAY"_sym), 1), (Texts{"C22", "C1"}));

    // The report's customer button lists every customer, none ticked.
    answer({1, 3});
    send("PBCUSTLIST");
    EXPECT_EQ(captions.back(), "Customer List");
    EXPECT_EQ(col(report->CURNGARRAY, 1), (Texts{"C22", "C3", "C4", "C1"}));
    EXPECT_EQ(ticks(report->CURNGARRAY), (Texts{"T", "F", "T", "F"}));
    EXPECT_TRUE(robot->all_expectations_met());
}

TEST_F(KnPickerTest, ProductPickerFiltersAndTheChoiceReachesTheReport) {
    auto p = products();
    report->PRODTBL = Value(p);
    reports::kn::Shown quiet;
    struct Case {
        const char* what;
        reports::kn::ProductPick pick;
        Texts codes;
    };
    reports::kn::ProductPick by_code;
    by_code.order = 1;
    by_code.categories = false;
    reports::kn::ProductPick by_name = by_code;
    by_name.order = 2;
    reports::kn::ProductPick with_dropped = by_name;
    with_dropped.discontinued = true;
    reports::kn::ProductPick group = by_name;
    group.groups =
        Value(rt::Array{Value(rt::Array{Value("G2  "), Value(true)}), Value(rt::Array{Value("G1"), Value(false)})});
    reports::kn::ProductPick generic = by_name;
    generic.generics = Value(rt::Array{Value(rt::Array{Value("G02"), Value(true)})});
    const Case cases[] = {
        {"code order, the one dropped on the report date left out", by_code, {"A 7", "P1", "P22", "P4"}},
        {"name order", by_name, {"P4", "A 7", "P1", "P22"}},
        {"discontinued included", with_dropped, {"P3", "P4", "A 7", "P1", "P22"}},
        {"ticked groups only, codes trimmed", group, {"A 7"}},
        {"generic selection", generic, {"P4", "A 7"}},
    };
    for (const Case& c : cases) {
        rt::Array d, s;
        ASSERT_TRUE(reports::kn::GETPDLIST(Value(p), d, s, c.pick)) << c.what;
        EXPECT_EQ(col(Value(s), 1), c.codes) << c.what;
    }
    // Display texts: the code first by code, last by name; five elements.
    rt::Array d, s;
    p->lib_setorder(Value("PD_GP"));
    const Value before = rt::send(*p, "INDEXORD"_sym);
    reports::kn::GETPDLIST(Value(p), d, s, by_code);
    EXPECT_TRUE(rt::equal(rt::send(*p, "INDEXORD"_sym), before));  // the order it had
    EXPECT_EQ(rt::string_or_empty(d.get(2).as_array().get(1)), "P1    " + rt::padr("CROCIN 500", 29) + " 15 TAB    ");
    EXPECT_EQ(s.get(2).as_array().size(), 5u);
    d = s = rt::Array();
    reports::kn::GETPDLIST(Value(p), d, s, by_name);
    EXPECT_EQ(rt::alltrim(rt::string_or_empty(d.get(1).as_array().get(1))).substr(0, 8), "AZEE 250");

    // Through the report's button: the category window first (the blank
    // row and SYRUPS unticked drop ZINCOVIT, BENADRYL and AZEE, whose
    // category is not in the master), then the products, one unticked.
    answer({1, 2});
    answer();
    send("PBPRODUCTLIST");
    EXPECT_EQ(captions, (Texts{"Select Category", "PRODUCT LIST"}));
    EXPECT_EQ(col(report->PDRNGARRAY, 1), Texts{"P1"});
    EXPECT_EQ(ticks(report->PDRNGARRAY), Texts{"T"});
    // Every product unticked in the category window is no product: the
    // window says so and the report keeps its lists.
    answer({1, 2, 3});
    robot->answer_box(Match::cls("TBINFOBOX").caption("Selection").text("No Item Exist"), "&Ok");
    send("PBPRODUCTLIST");
    EXPECT_EQ(col(report->PDRNGARRAY, 1), Texts{"P1"});
    EXPECT_TRUE(robot->all_expectations_met());
}

TEST_F(KnPickerTest, AttributePickEmptiesTheProductsOnlyWhenATickChanges) {
    set_sys("REPPRODLISTOPT"_sym, Value("ATT"));
    auto p = products();
    auto at = open("ATTRIBS", Value(2));
    add(*at, {{"ATCODE", Value("A1")}, {"ATNAME", Value("PAIN RELIEF")}});
    add(*at, {{"ATCODE", Value("B")}, {"ATNAME", Value("COUGH")}});
    at->CLOSE();
    auto al = open("ATLIST", Value(2));
    add(*al, {{"ALPDCODE", Value("P1")}, {"ALATCODE", Value("A1")}});
    add(*al, {{"ALPDCODE", Value("A 7")}, {"ALATCODE", Value("B")}});
    al->CLOSE();
    report->PRODTBL = Value(p);

    answer();
    send("PBATTRIBLIST");
    EXPECT_EQ(captions.back(), "Attributes List");
    EXPECT_EQ(col(report->ATRNGARRAY, 1), (Texts{"A1", "B", "Others"}));
    EXPECT_EQ(ticks(report->ATRNGARRAY), (Texts{"T", "T", "T"}));

    report->PDRNGARRAY = Value(rt::Array{Value(rt::Array{Value("P1"), Value(true)})});
    answer();  // the same ticks: the products stay
    send("PBATTRIBLIST");
    EXPECT_EQ(col(report->PDRNGARRAY, 1), Texts{"P1"});
    answer({2}, false);  // cancelled: nothing changes
    send("PBATTRIBLIST");
    EXPECT_EQ(ticks(report->ATRNGARRAY), (Texts{"T", "T", "T"}));
    EXPECT_EQ(col(report->PDRNGARRAY, 1), Texts{"P1"});
    answer({2});  // COUGH unticked and confirmed
    send("PBATTRIBLIST");
    EXPECT_EQ(ticks(report->ATRNGARRAY), (Texts{"T", "F", "T"}));
    EXPECT_TRUE(report->PDRNGARRAY.as_array().empty());

    // The attribute choice reaches the product list: PAIN RELIEF and the
    // products without an attribute row (Others).
    reports::kn::ProductPick pick;
    pick.categories = false;
    pick.attributes = report->ATRNGARRAY;
    rt::Array d, s;
    ASSERT_TRUE(reports::kn::GETPDLIST(Value(p), d, s, pick));
    EXPECT_EQ(col(Value(s), 1), (Texts{"P1", "P22", "P4"}));

    EXPECT_TRUE(rt::is_true(send("FILLATARRAY", {})));
    EXPECT_EQ(ticks(report->ATRNGARRAY), (Texts{"T", "T", "T"}));
    EXPECT_TRUE(robot->all_expectations_met());
}

TEST_F(KnPickerTest, MonthsOfTheYearCarryTheirFirstAndLastDay) {
    set_global("STARTFY"_sym, date(2014, 4, 1));
    answer({11}, false);  // February ticked, then Cancel: the tick stays
    send("PBMONTHLIST");
    EXPECT_EQ(captions.back(), " Month ");
    const rt::Array& m = report->MNTHRNGARRAY.as_array();
    ASSERT_EQ(m.size(), 12u);
    EXPECT_EQ(col(report->MNTHARRAY, 1).front(), "APR 2014");
    EXPECT_EQ(col(report->MNTHARRAY, 1)[8], "DEC 2014");
    EXPECT_EQ(col(report->MNTHARRAY, 1).back(), "MAR 2015");
    EXPECT_EQ(rt::date_or_zero(m.get(1).as_array().get(3)), rt::date_or_zero(date(2014, 4, 1)));
    EXPECT_EQ(rt::date_or_zero(m.get(1).as_array().get(4)), rt::date_or_zero(date(2014, 4, 30)));
    EXPECT_EQ(rt::date_or_zero(m.get(11).as_array().get(4)), rt::date_or_zero(date(2015, 2, 28)));
    EXPECT_TRUE(rt::is_true(m.get(11).as_array().get(2)));

    set_global("STARTFY"_sym, date(2015, 4, 1));
    report->MNTHARRAY = Value(rt::Array());
    answer();
    send("PBMONTHLIST");
    EXPECT_EQ(rt::date_or_zero(report->MNTHRNGARRAY.as_array().get(11).as_array().get(4)),
              rt::date_or_zero(date(2016, 2, 29)));
    EXPECT_TRUE(robot->all_expectations_met());
}

TEST_F(KnPickerTest, ManagersAndRepresentatives) {
    auto dm = open("DM", Value(2));
    add(*dm, {{"DMCODE", Value("D1")}, {"DMNAME", Value("SURESH")}, {"DMRM", Value("Patil")}});
    add(*dm, {{"DMCODE", Value("D2")}, {"DMNAME", Value("ANAND")}, {"DMRM", Value("PATIL")}});
    add(*dm, {{"DMCODE", Value("D3")}, {"DMNAME", Value("MEERA")}, {"DMRM", Value("JOSHI")}});
    auto msr = open("MSR", Value(2));
    add(*msr, {{"MRCODE", Value("M1")}, {"MRNAME", Value("VIJAY")}});
    add(*msr, {{"MRCODE", Value("M2")}, {"MRNAME", Value("ASHA")}});
    reports::kn::Shown quiet;
    rt::Array d, s;
    reports::kn::GETRMDMMRLIST(Value(dm), Value(msr), "R", d, s, quiet);
    EXPECT_EQ(col(Value(s), 1), (Texts{"JOSHI", "PATIL"}));
    d = s = rt::Array();
    reports::kn::GETRMDMMRLIST(Value(dm), Value(msr), "D", d, s, quiet);
    EXPECT_EQ(col(Value(d), 1), (Texts{"ANAND", "MEERA", "SURESH"}));
    // Format text calls it by name, the lists passed by reference.
    {
        rt::dyn::PrivateFrame frame;
        frame.declare("ODM"_sym, Value(dm));
        frame.declare("OMSR"_sym, Value(msr));
        frame.declare("ASHOWN"_sym, Value());
        frame.declare("AROWS"_sym, Value());
        EXPECT_TRUE(rt::is_true(rt::compile("GETRMDMMRLIST(ODM, OMSR, 'R', @ASHOWN, @AROWS)")->eval({})));
        EXPECT_EQ(col(rt::dyn::get("AROWS"_sym), 1), (Texts{"JOSHI", "PATIL"}));
    }

    report->MSRTBL = Value(msr);
    report->DMTBL = Value(dm);
    answer({1});
    send("PBMSRLIST");
    EXPECT_EQ(col(report->MRRNGARRAY, 1), (Texts{"M2", "M1"}));
    EXPECT_EQ(ticks(report->MRRNGARRAY), (Texts{"F", "T"}));  // all ticked at first
    answer({3});
    send("PBASMLIST");
    EXPECT_EQ(captions.back(), "A.S.M. LIST");
    EXPECT_EQ(ticks(report->DMRNGARRAY), (Texts{"F", "F", "T"}));  // none ticked at first
    EXPECT_TRUE(robot->all_expectations_met());
}

// A long list of managers, each named once, listed by a format line within
// the run's time bound: each was sought among all those listed before it,
// which took 30,000 managers far past the bound.
TEST_F(KnPickerTest, ManyManagersAreListedWithinTheRunsTimeBound) {
    constexpr int kManagers = 30000;
    auto dm = open("DM", Value(2));
    for (int i = 0; i < kManagers; ++i) {
        char code[16], rm[16];
        std::snprintf(code, sizeof code, "D%05d", i);
        std::snprintf(rm, sizeof rm, "Rm%05d", kManagers - i);
        add(*dm, {{"DMCODE", Value(code)}, {"DMNAME", Value(code)}, {"DMRM", Value(rm)}});
    }
    add(*dm, {{"DMCODE", Value("DX")}, {"DMNAME", Value("DX")}, {"DMRM", Value("RM00001")}});  // listed already
    rt::dyn::PrivateFrame frame;
    frame.declare("ODM"_sym, Value(dm));
    frame.declare("ASHOWN"_sym, Value());
    frame.declare("AROWS"_sym, Value());
    constexpr std::chrono::milliseconds kBound{6000};  // of the processor, not the clock: load slows no verdict
    rt::StoredBoundsScope bounds({.memory = size_t(256) << 20, .time = std::chrono::minutes(2)});
    rt::CompileOptions o;
    o.stored = rt::stored_origin("print format 15, block Lines");
    const auto started = os::test::thread_cpu_time();
    rt::StoredRunScope run;
    EXPECT_TRUE(rt::is_true(rt::compile("GETRMDMMRLIST(ODM, NIL, 'R', @ASHOWN, @AROWS)", o)->eval({})));
    EXPECT_LT(os::test::thread_cpu_time() - started, kBound);
    const Texts rows = col(rt::dyn::get("AROWS"_sym), 1);
    ASSERT_EQ(rows.size(), size_t(kManagers));
    EXPECT_EQ(rows.front(), "Rm00001");
}

// Long picks over a long product table, by format lines within the run's
// time bound: each ticked master group walked the whole group table and, in
// name order, the whole product table, and each product was sought among all
// the ticked groups, which took 10,000 products, groups and masters (40,000
// groups picked) far past the bound.
TEST_F(KnPickerTest, LongPicksOverALongProductTableAreListedWithinTheRunsTimeBound) {
    constexpr int kGroups = 10000;
    auto p = open("PRODUCT", Value(2));
    auto g = open("GROUP", Value(2), Value("GP_CD"));
    rt::Array masters, groups;
    // The product picker's groups: first many that no product is of.
    for (int i = 0; i < 3 * kGroups; ++i) {
        char gp[16];
        std::snprintf(gp, sizeof gp, "H%05d", i);
        groups.add(Value(rt::Array{Value(gp), Value(true)}));
    }
    for (int i = 0; i < kGroups; ++i) {
        char gp[16], mg[16], pd[16], name[16];
        std::snprintf(gp, sizeof gp, "G%05d", i);
        std::snprintf(mg, sizeof mg, "M%05d", i);
        std::snprintf(pd, sizeof pd, "P%05d", i);
        std::snprintf(name, sizeof name, "N%05d", kGroups - i);  // name order is the codes' turned round
        add(*g, {{"GPCODE", Value(gp)}, {"GPNAME", Value(gp)}, {"GPMGPCODE", Value(mg)}});
        add(*p, {{"PDCODE", Value(pd)}, {"PDNAME", Value(name)}, {"PDGPCODE", Value(gp)}});
        // The last of each list unticked; the groups' codes padded as a picker's rows hold them.
        masters.add(Value(rt::Array{Value(mg), Value(i + 1 < kGroups)}));
        groups.add(Value(rt::Array{Value(std::string(gp) + "  "), Value(i + 1 < kGroups)}));
    }
    // A second group of the first master, its product listed after the first's.
    add(*g, {{"GPCODE", Value("GX")}, {"GPNAME", Value("GX")}, {"GPMGPCODE", Value("M00000")}});
    add(*p, {{"PDCODE", Value("PX")}, {"PDNAME", Value("A FIRST BY NAME")}, {"PDGPCODE", Value("GX")}});
    rt::dyn::PrivateFrame frame;
    frame.declare("OPD"_sym, Value(p));
    frame.declare("OGP"_sym, Value(g));
    frame.declare("AMG"_sym, Value(masters));
    frame.declare("AGP"_sym, Value(groups));
    frame.declare("ASHOWN"_sym, Value());
    frame.declare("AROWS"_sym, Value());
    frame.declare("AGROUPS"_sym, Value());
    constexpr std::chrono::milliseconds kBound{6000};  // of the processor, not the clock: load slows no verdict
    rt::StoredBoundsScope bounds({.memory = size_t(256) << 20, .time = std::chrono::minutes(2)});
    rt::CompileOptions o;
    o.stored = rt::stored_origin("print format 15, block Lines");
    struct Case {
        const char* text;
        size_t listed;
        Texts first, last;  // of the products listed
    };
    const Case cases[] = {
        // By name: the first master's products in name order, then each master's.
        {"GETADVPDLIST(OPD, OGP, AMG, , @ASHOWN, @AROWS, .T., @AGROUPS, , 2, .F.)",
         kGroups,
         {"PX", "P00000", "P00001"},
         {"P09997", "P09998"}},
        // By group: the first master's groups in the group table's order.
        {"GETADVPDLIST(OPD, OGP, AMG, , @ASHOWN, @AROWS, .T., @AGROUPS, , 3, .F.)",
         kGroups,
         {"P00000", "PX", "P00001"},
         {"P09997", "P09998"}},
        {"GETPDLIST(OPD, @ASHOWN, @AROWS, 1, AGP, , , .F., , , , , , , , .F.)",
         kGroups - 1,
         {"P00000", "P00001", "P00002"},
         {"P09997", "P09998"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto started = os::test::thread_cpu_time();
        rt::StoredRunScope run;  // what the run leaves in the variables goes back when it ends
        EXPECT_TRUE(rt::is_true(rt::compile(c.text, o)->eval({})));
        EXPECT_LT(os::test::thread_cpu_time() - started, kBound);
        const Texts rows = col(rt::dyn::get("AROWS"_sym), 1);
        ASSERT_EQ(rows.size(), c.listed);
        EXPECT_EQ(Texts(rows.begin(), rows.begin() + 3), c.first);
        EXPECT_EQ(Texts(rows.end() - 2, rows.end()), c.last);
    }
}

// A long attribute pick over a long product table, by a format line within
// the run's time bound: each ticked attribute was sought in the attribute
// rows for every product, which took 10,000 products and attributes far past
// the bound. A ticked code is met by an attribute row's code that begins
// with it, a longer one by the row's code it begins with.
TEST_F(KnPickerTest, ALongAttributePickIsListedWithinTheRunsTimeBound) {
    constexpr int kProducts = 10000;
    set_sys("REPPRODLISTOPT"_sym, Value("ATT"));
    auto p = open("PRODUCT", Value(2));
    auto al = open("ATLIST", Value(2));
    rt::Array ticked;
    auto attribute = [](int i) {
        const char digits[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
        return std::string{digits[i / 1296 % 36], digits[i / 36 % 36], digits[i % 36]};
    };
    for (int i = 0; i < kProducts; ++i) {
        char pd[16];
        std::snprintf(pd, sizeof pd, "P%05d", i);
        add(*p, {{"PDCODE", Value(pd)}, {"PDNAME", Value(pd)}});
        add(*al, {{"ALPDCODE", Value(pd)}, {"ALATCODE", Value(attribute(i))}});
        if (i > 0) ticked.add(Value(rt::Array{Value(attribute(i)), Value(true)}));  // the first product's not
    }
    for (auto [pd, at] : {std::pair{"PZ", "ZZ1"}, std::pair{"PY", "YYY"}, std::pair{"PW", "W00"}}) {
        add(*p, {{"PDCODE", Value(pd)}, {"PDNAME", Value(pd)}});
        add(*al, {{"ALPDCODE", Value(pd)}, {"ALATCODE", Value(at)}});
    }
    add(*p, {{"PDCODE", Value("PN")}, {"PDNAME", Value("PN")}});  // no attribute row; Others unticked
    al->CLOSE();
    for (auto [code, tick] : {std::pair{"Z", true}, std::pair{"YYYY", true}, std::pair{"W01", true},
                              std::pair{"Others", false}})
        ticked.add(Value(rt::Array{Value(code), Value(tick)}));
    rt::dyn::PrivateFrame frame;
    frame.declare("OPD"_sym, Value(p));
    frame.declare("AAT"_sym, Value(ticked));
    frame.declare("ASHOWN"_sym, Value());
    frame.declare("AROWS"_sym, Value());
    constexpr std::chrono::milliseconds kBound{6000};  // of the processor, not the clock: load slows no verdict
    rt::StoredBoundsScope bounds({.memory = size_t(256) << 20, .time = std::chrono::minutes(2)});
    rt::CompileOptions o;
    o.stored = rt::stored_origin("print format 15, block Lines");
    const auto started = os::test::thread_cpu_time();
    rt::StoredRunScope run;  // what the run leaves in the variables goes back when it ends
    EXPECT_TRUE(rt::is_true(
        rt::compile("GETPDLIST(OPD, @ASHOWN, @AROWS, 1, , AAT, , .F., , , , , , , , .F.)", o)->eval({})));
    EXPECT_LT(os::test::thread_cpu_time() - started, kBound);
    const Texts rows = col(rt::dyn::get("AROWS"_sym), 1);
    ASSERT_EQ(rows.size(), size_t(kProducts - 1 + 2));
    EXPECT_EQ(Texts(rows.begin(), rows.begin() + 2), (Texts{"P00001", "P00002"}));
    EXPECT_EQ(Texts(rows.end() - 3, rows.end()), (Texts{"P09999", "PY", "PZ"}));
}

TEST_F(KnPickerTest, CategoriesGroupsAndPostingAccounts) {
    auto p = products();
    auto g = open("GROUP", Value(2));
    add(*g, {{"GPCODE", Value("G1")}, {"GPNAME", Value("MANKIND")}});
    add(*g, {{"GPCODE", Value("G2")}, {"GPNAME", Value("ALKEM")}});
    report->GROUPTBL = Value(g);
    report->PRODTBL = Value(p);

    answer();
    send("PBCATEGORYLIST");
    EXPECT_EQ(col(report->CATRNGARRAY, 3), (Texts{"Others", "SYRUPS", "TABLETS"}));
    EXPECT_EQ(ticks(report->CATRNGARRAY), (Texts{"T", "T", "T"}));
    EXPECT_TRUE(report->PDRNGARRAY.as_array().empty());  // a first pick is a change
    report->PDRNGARRAY = Value(rt::Array{Value(rt::Array{Value("P1"), Value(true)})});
    answer();
    send("PBCATEGORYLIST");
    EXPECT_EQ(col(report->PDRNGARRAY, 1), Texts{"P1"});  // no tick changed

    answer({2});
    send("PBGROUPLIST");
    EXPECT_EQ(captions.back(), "Group List");
    EXPECT_EQ(col(report->GPRNGARRAY, 1), (Texts{"G2", "G1"}));  // by name, unticked at first
    EXPECT_EQ(ticks(report->GPRNGARRAY), (Texts{"F", "T"}));
    EXPECT_TRUE(report->PDRNGARRAY.as_array().empty());

    // The ticked groups narrow the plain product picker.
    report->PRODLISTBYGROUP = true;
    answer();
    answer();
    send("PBPRODUCTLIST");
    EXPECT_EQ(col(report->PDRNGARRAY, 1), (Texts{"P4", "P1", "P22"}));

    // Posting accounts of schedule 20: one row per account customers post to.
    schedules();
    auto cu = open("CUSTOMER", Value(2));  // before the accounts, as above
    auto ac = open("ACCOUNT", Value(2));
    add(*ac, {{"ACISNO", Value("A01")}, {"ACNAME", Value("CITY DEBTORS")}, {"ACSCISNO", Value(20)}});
    add(*ac, {{"ACISNO", Value("A02")}, {"ACNAME", Value("IDLE A/C")}, {"ACSCISNO", Value(20)}});
    add(*ac, {{"ACISNO", Value("A03")}, {"ACNAME", Value("HOSPITAL DEBTORS")}, {"ACSCISNO", Value(40)}});
    ac->CLOSE();
    add(*cu, {{"CUCODE", Value("C1")}, {"CUNAME", Value("RAJ MEDICALS")}, {"CUACISNO", Value("A01")}});
    add(*cu, {{"CUCODE", Value("C2")}, {"CUNAME", Value("SAI CHEMIST")}, {"CUACISNO", Value("A01")}});
    add(*cu, {{"CUCODE", Value("C3")}, {"CUNAME", Value("RUBY HALL")}, {"CUACISNO", Value("A03")}});
    cu->CLOSE();
    report->MSCISNO = 20;
    // Schedule 40 (below 20) comes first: the hospital account is row 1.
    answer({1});
    send("PBPOSTINGACLIST");
    EXPECT_EQ(captions.back(), "Account List");
    EXPECT_EQ(col(report->CURNGARRAY, 1), (Texts{"C1", "C2"}));
    EXPECT_EQ(ticks(report->CURNGARRAY), (Texts{"T", "T"}));
    EXPECT_TRUE(robot->all_expectations_met());
}

TEST_F(KnPickerTest, SuppliersAndTheirPostingAccounts) {
    schedules();
    // The supplier master first: a new one takes in the accounts of the
    // suppliers' schedule.
    auto su = open("SUPPLIER", Value(2), Value("SU_NM"));
    auto ac = open("ACCOUNT", Value(2));
    for (auto [no, name] : {std::pair{"A1", "CREDITORS PUNE"}, std::pair{"A2", "CREDITORS MUMBAI"}})
        add(*ac, {{"ACISNO", Value(no)}, {"ACNAME", Value(name)}, {"ACSCISNO", Value(30)}});
    ac->CLOSE();
    struct S {
        const char* code;
        const char* name;
        int schedule;
        const char* account;
    } rows[] = {{"S1", "ZEN AGENCIES", 30, "A2"},
                {"S2", "ALPHA DISTRIBUTORS", 30, "A1"},
                {"S3", "MEHTA & SONS", 30, "A2"},
                {"S4", "OUTSIDE", 40, "A1"}};
    for (const S& s : rows)
        add(*su, {{"SUCODE", Value(s.code)},
                  {"SUNAME", Value(s.name)},
                  {"SUSCISNO", Value(s.schedule)},
                  {"SUACISNO", Value(s.account)}});
    report->SUPTBL = Value(su);
    set_sys("SUPSCISNO"_sym, Value(30));

    answer({1});
    send("PBSCSUPLIST");
    EXPECT_EQ(captions.back(), "SUPPLIER LIST");
    EXPECT_EQ(col(report->SURNGARRAY, 1), (Texts{"S2", "S3", "S1"}));
    EXPECT_EQ(ticks(report->SURNGARRAY), (Texts{"T", "F", "F"}));
    EXPECT_EQ(col(report->SURNGARRAY, 5), (Texts{"A1", "A2", "A2"}));

    report->SUPLISTOFMASTERAC = true;
    answer();
    send("PBSCSUPLIST");
    EXPECT_EQ(col(report->SURNGARRAY, 1), (Texts{"A1", "A2"}));  // each account once, first supplier's place
    EXPECT_EQ(col(report->SUARRAY, 1), (Texts{"CREDITORS PUNE A1", "CREDITORS MUMBAI A2"}));

    rt::Array d, s;
    reports::kn::Shown quiet;
    ASSERT_TRUE(reports::kn::GETSCACSU(30, "UPCOUNTRY", "", Value(su), d, s, quiet));
    EXPECT_EQ(col(Value(s), 1), (Texts{"S2", "S3", "S1"}));
    EXPECT_EQ(rt::access(GOKNCONST, "REPSSCISNO"_sym).number_value(), 30);
    EXPECT_TRUE(robot->all_expectations_met());
}

TEST_F(KnPickerTest, NoteTypesValueBasesShelvesAndGenericNames) {
    report->SALERTNTYPES = "CN";
    answer();
    send("PBCDTYPELIST", {Value(), Value(true), Value(true)});
    EXPECT_EQ(captions.back(), "Select Types");
    EXPECT_EQ(report->SALERTNTYPES, "NC");  // a substring test pre-ticks N and C

    report->SALERTNTYPES = "";
    set_sys("USEEXPIRY"_sym, Value(false));
    answer({1, 2});
    send("PBCDTYPELIST");
    EXPECT_EQ(report->SALERTNTYPES, "RB");
    answer({3}, false);
    send("PBCDTYPELISTWITHCRDR");
    EXPECT_EQ(report->SALERTNTYPES, "RB");

    set_sys("SALEPRMPT"_sym, Value(" Sale "));
    const Value values = send("FILLVALUEARRAY", {Value(""), Value("X")});
    EXPECT_EQ(col(values, 2), (Texts{"X", "S", "T", "M", "P", "N", "K", "I"}));
    EXPECT_EQ(col(values, 1)[1], "Sale");

    products();
    answer({}, false);
    send("PBSHELFLIST");
    EXPECT_TRUE(report->SHELFRNGARRAY.as_array().empty());
    answer({2});
    send("PBSHELFLIST");
    EXPECT_EQ(col(report->SHELFRNGARRAY, 1), (Texts{"A1", "", "B 2"}));
    EXPECT_EQ(ticks(report->SHELFRNGARRAY), (Texts{"F", "T", "F"}));

    auto gen = open("GENMAST", Value(2));
    add(*gen, {{"GENCODE", Value("G02")}, {"GENNAME", Value("AZITHROMYCIN")}});
    add(*gen, {{"GENCODE", Value("G01")}, {"GENNAME", Value("PARACETAMOL")}});
    gen->CLOSE();
    answer({1});
    send("PBGENRICLIST");
    EXPECT_EQ(captions.back(), "Genric List");
    EXPECT_EQ(col(report->GENRNGARRAY, 1), (Texts{"G01", "G02"}));
    EXPECT_EQ(ticks(report->GENRNGARRAY), (Texts{"F", "T"}));
    EXPECT_TRUE(robot->all_expectations_met());
}

// The button of the report's parameter window runs the picker on the
// report; the customers ticked in the selection window are the report's rows.
TEST_F(KnPickerTest, TheCustomersTickedThroughTheButtonAreTheReportsRows) {
    auto cu = open("CUSTOMER", Value(2), Value("CU_NM"));
    for (auto [code, name] : {std::pair{"C1", "RAJ MEDICALS"}, std::pair{"C22", "APOLLO  PHARMACY"},
                              std::pair{"", "COUNTER SALE"}, std::pair{"C3", "NEW INDIA STORES"}})
        add(*cu, {{"CUCODE", Value(code)}, {"CUNAME", Value(name)}, {"CUSTATION", Value("PUNE")}});
    auto r = rt::ref_cast<KNPICKTESTREP>(rt::create("KNPICKTESTREP"_sym, {Value(), Value(false), Value(false)}));
    r->CUSTTBL = Value(cu);
    rt::send(*r, gui::msg::EXPOSE(), {Value("Chosen Customers")});
    gui::test::Dialog d = robot->driver(*dynamic_cast<gui::WINDOW*>(r->PARAMWINDOW().object_value()));
    ASSERT_TRUE(d.is_open());
    // By name: APOLLO, COUNTER SALE, NEW INDIA, RAJ; the second and last ticked.
    answer({2, 4});
    d.click("PBCUSTLIST");
    EXPECT_EQ(captions, Texts{"Customer List"});
    EXPECT_EQ(ticks(r->CURNGARRAY), (Texts{"F", "T", "F", "T"}));

    for (const auto& b : ui.shown) ADD_FAILURE() << b.caption << ": " << b.text;
    ASSERT_TRUE(reports::run_to(*r, 3, "CHOSEN.TXT"));
    std::ostringstream text;
    text << std::ifstream(dir.file("CHOSEN.TXT"), std::ios::binary).rdbuf();
    const std::string out = text.str();
    EXPECT_NE(out.find("COUNTER SALE"), std::string::npos) << out;
    EXPECT_NE(out.find("C1     RAJ MEDICALS"), std::string::npos) << out;
    EXPECT_EQ(out.find("APOLLO"), std::string::npos) << out;
    EXPECT_EQ(out.find("NEW INDIA"), std::string::npos) << out;
    if (d.is_open()) d.click("PUSHREPEXITBUTTON");
    EXPECT_TRUE(robot->all_expectations_met());
}

// The advanced pickers list by group, each group's products in print
// order, discontinued ones always left out.
TEST_F(KnPickerTest, AdvancedPickersListByGroupInPrintOrder) {
    auto p = products();
    for (auto [code, order] : {std::pair{"P22", 1}, std::pair{"P1", 2}, std::pair{"P4", 2}, std::pair{"A 7", 1}}) {
        p->lib_setorder(Value("PD_CD"));
        ASSERT_TRUE(p->seek(Value(code), false)) << code;
        tablestest::edit(*p, {{"PDPRINTORD", Value(order)}});
    }
    auto g = open("GROUP", Value(2), Value("GP_CD"));
    add(*g, {{"GPCODE", Value("G1")}, {"GPNAME", Value("MANKIND")}, {"GPMGPCODE", Value("M1")}});
    add(*g, {{"GPCODE", Value("G2")}, {"GPNAME", Value("ALKEM")}, {"GPMGPCODE", Value("M2")}});
    add(*g, {{"GPCODE", Value("G3")}, {"GPNAME", Value("EMPTY CO")}, {"GPMGPCODE", Value("M1")}});
    report->PRODTBL = Value(p);
    report->GROUPTBL = Value(g);
    report->MGRNGARRAY =
        Value(rt::Array{Value(rt::Array{Value("M1"), Value(true)}), Value(rt::Array{Value("M2"), Value(false)})});
    report->PRODSELECTEDFLAG = false;
    answer();  // the category window, all ticked
    answer({1});
    send("PBADVPRODLIST");
    EXPECT_EQ(captions, (Texts{"Select Category", "PRODUCT LIST"}));
    // G1: print order 1, then 2 by name; AZEE, dropped only from the day
    // after the report date, is listed.
    EXPECT_EQ(col(report->PDRNGARRAY, 1), (Texts{"P22", "P4", "P1"}));
    EXPECT_EQ(ticks(report->PDRNGARRAY), (Texts{"T", "F", "F"}));
    EXPECT_EQ(col(report->PDRNGARRAY, 3), (Texts{"M1", "M1", "M1"}));

    // Group rows instead of products, and no window; by name, products.
    reports::kn::AdvancedPick pick;
    pick.selection = report->MGRNGARRAY;
    pick.products = false;
    rt::Array d, s, groups;
    ASSERT_TRUE(reports::kn::GETADVPDLIST(Value(p), Value(g), pick, d, s, groups));
    EXPECT_EQ(col(Value(groups), 1), (Texts{"G1", "G3"}));
    EXPECT_EQ(groups.get(1).as_array().size(), 8u);
    pick.products = true;
    pick.order = 2;
    pick.selection = Value(rt::Array{Value(rt::Array{Value("M2"), Value(true)})});
    ASSERT_TRUE(reports::kn::GETADVPDLIST(Value(p), Value(g), pick, d, s, groups));
    EXPECT_EQ(col(Value(s), 1), Texts{"A 7"});  // ATORVA of M2 is discontinued
    // By name from format text, in name order, without windows.
    {
        rt::dyn::PrivateFrame frame;
        frame.declare("OPD"_sym, Value(p));
        frame.declare("OGP"_sym, Value(g));
        frame.declare("AMG"_sym, pick.selection);
        frame.declare("ASHOWN"_sym, Value());
        frame.declare("AROWS"_sym, Value());
        frame.declare("AGROUPS"_sym, Value());
        EXPECT_TRUE(rt::is_true(
            rt::compile("GETADVPDLIST(OPD, OGP, AMG, , @ASHOWN, @AROWS, .T., @AGROUPS, , 2, .F.)")->eval({})));
        EXPECT_EQ(col(rt::dyn::get("AROWS"_sym), 1), Texts{"A 7"});
    }

    // The group pickers list the ticked groups' products; with the report's
    // categories the "Others" row (blank code) keeps the blank category.
    report->GPRNGARRAY = Value(rt::Array{Value(rt::Array{Value("G1"), Value(true), Value("MANKIND")})});
    report->CATRNGARRAY = Value(rt::Array{Value(rt::Array{Value(""), Value(true), Value("Others")}),
                                          Value(rt::Array{Value("T"), Value(false), Value("TABLETS")})});
    report->PRODSELECTEDFLAG = true;
    answer();
    send("PBADVGROUPCATPRODLIST");
    EXPECT_EQ(captions.back(), "PRODUCT LIST");  // no category window
    EXPECT_EQ(col(report->PDRNGARRAY, 1), Texts{"P22"});
    EXPECT_EQ(report->PDRNGARRAY.as_array().get(1).as_array().size(), 6u);
    EXPECT_TRUE(robot->all_expectations_met());
}

}  // namespace knpickers_test

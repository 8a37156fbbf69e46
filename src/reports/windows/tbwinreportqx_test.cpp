// The second edition's pick lists over a company's master tables, answered
// in the real selection window: companies, then the products of the chosen
// companies (sorted together, discontinued ones left out), a product pick
// before any company, the patient list with counter sales and an account,
// suppliers without the inactive ones, and what Cancel leaves behind.
#include "reports/tbwinreportqx.h"

#include <gtest/gtest.h>

#include <memory>
#include <tuple>

#include "platform/gui/robot.h"
#include "reports/windows/register.h"
#include "tables/testkit.h"

using rt::Value;
using tablestest::add;
using tablestest::date;
using gui::test::Match;

namespace {

class PickListTest : public tablestest::TablesFixture {
protected:
    std::unique_ptr<gui::test::Robot> robot;
    rt::Ref<TBWINREPORTQX> report;

    const char* edition() const override { return "QX"; }

    void SetUp() override {
        TablesFixture::SetUp();
        reports_windows::register_classes();
        robot = std::make_unique<gui::test::Robot>();
        set_global("IDATE"_sym, date(2024, 4, 1));
        report = rt::ref_cast<TBWINREPORTQX>(rt::create("TBWINREPORTQX"_sym, {Value()}));
    }
    void TearDown() override {
        report.reset();
        robot.reset();
        TablesFixture::TearDown();
    }
    // The next selection window: every row chosen (or none) and OK, or Cancel.
    void answer_selection(bool all, bool ok = true) {
        robot->on_modal(Match::cls("SELECTIONWINDOW"), [all, ok](gui::test::Dialog& d) {
            if (all) d.click("PBSELECTALL");
            d.click(ok ? "PBOK" : "PBEXIT");
        });
    }
    static std::vector<std::string> column(const Value& rows, int element) {
        std::vector<std::string> out;
        if (rows.is_array())
            for (const Value& r : rows.as_array()) {
                // Fields keep their width: runs of blanks read as one.
                std::string t;
                for (char c : rt::alltrim(rt::string_or_empty(r.as_array().get(element))))
                    if (c != ' ' || t.empty() || t.back() != ' ') t += c;
                out.push_back(t);
            }
        return out;
    }
    std::vector<std::string> boxes() const {
        std::vector<std::string> out;
        for (const auto& s : ui.shown) out.push_back(s.caption + "/" + s.text);
        return out;
    }
};

using Texts = std::vector<std::string>;

TEST_F(PickListTest, CompaniesThenTheirProducts) {
    auto groups = open("C_GROUP", Value(2));
    for (auto [code, name] : {std::pair{"01", "ZYDUS CADILA"}, std::pair{"1 2", "ALKEM LABS"}, std::pair{"A", "CIPLA"}})
        add(*groups, {{"GPCODE", Value(code)}, {"GPNAME", Value(name)}});
    auto products = open("C_PD1MST", Value(2));
    struct P {
        const char* code;
        const char* company;
        const char* name;
        const char* packing;
        Value dropped;
    } rows[] = {
        {"P001", "01", "PANTOP 40", "10 TAB", Value()},
        {"P002", "1 2", "CLAVAM 625", "6 TAB", Value()},
        {"P003", "01", "ATORVA 10", "15 TAB", date(2024, 4, 1)},  // discontinued on the period start
        {"P004", "1 2", "AZITHRAL", "5 TAB", date(2024, 4, 2)},   // the day after: still offered
        {"P005", "A", "CIPLOX 500", "10 TAB", Value()},
    };
    for (const P& p : rows)
        add(*products, {{"PDCODE", Value(p.code)}, {"PDGPCODE", Value(p.company)}, {"PDNAME", Value(p.name)},
                        {"PDPACKING", Value(p.packing)}, {"PDDISDT", p.dropped.is_nil() ? Value::empty_date() : p.dropped}});
    report->GROUPTBL = Value(groups);
    report->PD1MSTTBL = Value(products);

    // Before any company: the product list refuses.
    rt::send(*report, "PBPRODLIST"_sym, {Value()});
    EXPECT_EQ(boxes(), Texts{"Product Selection/First Select Company(s)\r\n To Select Products"});
    EXPECT_TRUE(report->MPDCDARR.as_array().empty());
    ui.shown.clear();

    // Companies by name; two of three chosen.
    robot->on_modal(Match::cls("SELECTIONWINDOW"), [](gui::test::Dialog& d) {
        d.click("PBSELECTALL");
        d.click("PBOK");
    });
    EXPECT_TRUE(rt::is_true(rt::send(*report, "PBCOMPLIST"_sym, {Value()})));
    EXPECT_EQ(column(report->MGPNMARR, 1), (Texts{"ALKEM LABS", "CIPLA", "ZYDUS CADILA"}));
    EXPECT_EQ(column(report->MGPCDARR, 1), (Texts{"1 2", "A", "01"}));
    report->MGPCDARR.as_array().at(2).as_array().at(2) = Value(false);  // CIPLA unticked

    answer_selection(true);
    rt::send(*report, "PBPRODLIST"_sym, {Value()});
    EXPECT_TRUE(robot->all_expectations_met());
    // Both companies' products together by name and packing; ATORVA left out.
    EXPECT_EQ(column(report->MPDCDARR, 1), (Texts{"AZITHRAL 5 TAB", "CLAVAM 625 6 TAB", "PANTOP 40 10 TAB"}));
    EXPECT_EQ(column(report->MPDCDARR, 3), (Texts{"P004", "P002", "P001"}));
    EXPECT_EQ(column(report->MPDCDARR, 4), (Texts{"1 2", "1 2", "01"}));
    EXPECT_TRUE(ui.shown.empty());
    EXPECT_TRUE(rt::is_true(report->MPDCDARR.as_array().get(1).as_array().get(2)));

    // Cancelled with nothing marked: the company choice is empty, and says so.
    answer_selection(false, false);
    rt::send(*report, "PBCOMPLIST"_sym, {Value()});
    EXPECT_TRUE(report->MGPCDARR.as_array().empty());
    EXPECT_EQ(boxes(), Texts{"Message/No Item Selected."});
}

TEST_F(PickListTest, PatientsSuppliersAndDoctors) {
    auto patients = open("C_PATMST", Value(2));
    add(*patients, {{"PTCD", Value("PT01")}, {"PTNAME", Value("RAMESH SHAH")}, {"REGNO", Value("R-17 ")},
                    {"ACISNO", Value("C0001")}});
    add(*patients, {{"PTCD", Value("PT02")}, {"PTNAME", Value("ANITA DESAI")}, {"REGNO", Value("")},
                    {"ACISNO", Value("C0002")}});
    report->PATTBL = Value(patients);
    // The account as its field holds it: the comparison is exact, blanks too.
    report->MACISNO = Value("C0001  ");
    answer_selection(false);
    rt::send(*report, "PBPATIENTLIST"_sym, {Value(), Value(true), Value(false), Value(true)});
    // Counter sales first, already chosen.
    EXPECT_EQ(column(report->MPTCDARR, 1), Texts{"ZZZZZ"});
    // All chosen: only the account's patient was offered, its code 40 wide.
    answer_selection(true);
    rt::send(*report, "PBPATIENTLIST"_sym, {Value(), Value(true), Value(false), Value(true)});
    EXPECT_EQ(column(report->MPTCDARR, 1), (Texts{"ZZZZZ", "PT01"}));
    EXPECT_EQ(rt::string_or_empty(report->MPTCDARR.as_array().get(2).as_array().get(1)).size(), 40u);
    EXPECT_TRUE(ui.shown.empty());
    // A blank account, as an empty field reads: every patient, by name.
    report->MACISNO = Value("       ");
    answer_selection(true);
    rt::send(*report, "PBPATIENTLIST"_sym, {Value()});
    EXPECT_EQ(column(report->MPTCDARR, 1), (Texts{"PT02", "PT01"}));

    auto suppliers = open("C_SUPMST", Value(2));
    add(*suppliers, {{"SUCODE", Value("S01")}, {"SUNAME", Value("MAHAVIR DISTRIBUTORS")}});
    add(*suppliers, {{"SUCODE", Value("S02")}, {"SUNAME", Value("BHARAT PHARMA")}});
    ASSERT_TRUE(suppliers->APPEND(Value()));
    suppliers->put("SUCODE"_sym, Value("S03"));
    suppliers->put("SUNAME"_sym, Value("AMAR AGENCIES"));
    rt::assign(*suppliers, "AISTATUS"_sym, Value("I"));
    suppliers->COMMITANDUNLOCK();
    report->SUPMSTTBL = Value(suppliers);
    answer_selection(true);
    rt::send(*report, "PBSUPLIST"_sym, {Value()});
    EXPECT_EQ(column(report->MSUPNMARR, 1), (Texts{"BHARAT PHARMA", "MAHAVIR DISTRIBUTORS"}));
    EXPECT_EQ(column(report->MSUPCDARR, 1), (Texts{"S02", "S01"}));

    // Cancelling the doctor list empties the choice without a box.
    auto doctors = open("C_DOCTOR", Value(2));
    add(*doctors, {{"DTCD", Value("D1")}, {"DTNAME", Value("DR. KULKARNI")}});
    report->DOCTORTBL = Value(doctors);
    report->MDTCDARR = Value(rt::Array{Value(rt::Array{Value("D9"), Value(true)})});
    answer_selection(false, false);
    rt::send(*report, "PBDOCTORLIST"_sym, {Value()});
    EXPECT_TRUE(report->MDTCDARR.as_array().empty());
    EXPECT_TRUE(ui.shown.empty());
    EXPECT_TRUE(robot->all_expectations_met());
}

// The report's own block: with "Selected Product" ticked and nothing
// chosen, the update step opens the company list and then the product list;
// once both are chosen it opens nothing.
TEST_F(PickListTest, SelectedProductOpensTheCompanyThenTheProductList) {
    auto groups = open("C_GROUP", Value(2));
    add(*groups, {{"GPCODE", Value("01")}, {"GPNAME", Value("ZYDUS CADILA")}});
    auto products = open("C_PD1MST", Value(2));
    add(*products, {{"PDCODE", Value("P001")}, {"PDGPCODE", Value("01")}, {"PDNAME", Value("PANTOP 40")}});
    add(*products, {{"PDCODE", Value("P002")}, {"PDGPCODE", Value("01")}, {"PDNAME", Value("DERIPHYLLIN")}});
    report->GROUPTBL = Value(groups);
    report->PD1MSTTBL = Value(products);
    rt::send(*report, "COMPANYPRODUCTADDPARAM"_sym, {Value(1), Value(2)});
    const Value window = rt::access(*report, "PARAMWINDOW"_sym);
    ASSERT_TRUE(window.is_object());
    rt::send(window, "DRAWPARAM"_sym, {Value("Stock Statement"), Value(), Value(report)});
    const Value tick = rt::send(window, "GETCONTROL"_sym, {Value("SELECTEDPD"_sym)});
    ASSERT_TRUE(tick.is_object());
    rt::assign(tick, "VALUE"_sym, Value(true));

    robot->on_modal(Match::cls("SELECTIONWINDOW").caption("COMPANY LIST"), [](gui::test::Dialog& d) {
        d.click("PBSELECTALL");
        d.click("PBOK");
    });
    robot->on_modal(Match::cls("SELECTIONWINDOW").caption("PRODUCT LIST"), [](gui::test::Dialog& d) {
        d.click("PBSELECTALL");
        d.click("PBOK");
    });
    rt::send(*report, "COMPANYPRODUCTUPDATEPARAM"_sym);
    EXPECT_TRUE(robot->all_expectations_met());
    EXPECT_TRUE(rt::is_true(report->SELECTEDPD));
    EXPECT_EQ(column(report->MGPCDARR, 1), Texts{"01"});
    EXPECT_EQ(column(report->MPDCDARR, 3), (Texts{"P002", "P001"}));
    // Both chosen: no window opens (the robot fails a window it did not expect).
    rt::send(*report, "COMPANYPRODUCTUPDATEPARAM"_sym);
    EXPECT_TRUE(ui.shown.empty());
}

// Products of the chosen generic names, those of the first chosen name
// first; the product types, whose Cancel keeps the earlier choice.
TEST_F(PickListTest, GenericProductsAndProductTypes) {
    auto generics = open("GENMAST", Value(2));
    add(*generics, {{"GENCODE", Value("G0007")}, {"GENNAME", Value("PARACETAMOL")}});
    add(*generics, {{"GENCODE", Value("G0008")}, {"GENNAME", Value("IBUPROFEN")}});
    auto products = open("C_PD1MST", Value(2));
    for (auto [code, name, generic] : {std::tuple{"P1", "CROCIN", "G0007"}, std::tuple{"P2", "BRUFEN", "G0008"},
                                       std::tuple{"P3", "DOLO 650", "G0007"}, std::tuple{"P4", "ZINCOVIT", ""}})
        add(*products, {{"PDCODE", Value(code)}, {"PDNAME", Value(name)}, {"PDGENCODE", Value(generic)}});
    report->GENMSTTBL = Value(generics);
    report->PD1MSTTBL = Value(products);
    answer_selection(true);
    rt::send(*report, "PBGENLIST"_sym, {Value()});
    EXPECT_EQ(column(report->MGENNMARR, 1), (Texts{"IBUPROFEN", "PARACETAMOL"}));
    answer_selection(true);
    rt::send(*report, "PBGENPRODLIST"_sym, {Value()});
    EXPECT_EQ(column(report->MPDCDARR, 3), (Texts{"P2", "P1", "P3"}));

    auto types = open("CATMST", Value(2));
    add(*types, {{"PDCATCD", Value("T")}, {"PDCATNAME", Value("TABLET")}});
    add(*types, {{"PDCATCD", Value("SY")}, {"PDCATNAME", Value("SYRUP")}});
    report->PDTYPETBL = Value(types);
    answer_selection(true);
    rt::send(*report, "PBPDTYPELIST"_sym, {Value()});
    EXPECT_EQ(column(report->MPDTCDARR, 3), (Texts{"SYRUP", "TABLET"}));  // the table's own order: by code
    answer_selection(false, false);
    rt::send(*report, "PBPDTYPELIST"_sym, {Value()});
    EXPECT_EQ(column(report->MPDTCDARR, 1), (Texts{"SY", "T"}));
    EXPECT_TRUE(robot->all_expectations_met());
    EXPECT_TRUE(ui.shown.empty());
}

}  // namespace

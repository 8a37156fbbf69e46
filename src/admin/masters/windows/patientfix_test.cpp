// The invoice patient correction window: an invoice shown as billed when
// its number is left, the registration number and patient bringing in each
// other, and Update writing the correction and closing the window.
#include "admin/masters/windows/patientfix.h"

#include <gtest/gtest.h>

#include "accounts/register.h"
#include "admin/masters/windows/register.h"
#include "admin/register.h"
#include "core/curcompany.h"
#include "platform/gui/messages.h"
#include "platform/runtime/date.h"
#include "tables/testkit.h"
#include "ui/controls/combo.h"
#include "ui/formdecl.h"
#include "ui/picklists/register.h"

namespace {

using namespace tablestest;

// TBSLEVALID_MPATIENTNEW does not accept these two bytes alone as a patient's code; with 001 or
// 002 after them the code passes.
const std::string kPfCodePrefix = "\xff\xff";

// Sets up the same small data before each test: accounts in two schedules, two patients, a doctor
// and invoice A 17. The window is created by its class name, so the classes have to be registered
// before window() is called.
class UpdatePatient : public TablesFixture {
protected:
    const char* edition() const override { return "QX"; }
    void SetUp() override {
        TablesFixture::SetUp();
        admin::register_classes();
        accounts::register_classes();
        masters_windows::register_classes();
        ui::register_picklist_classes();
        auto cur = rt::ref_cast<CURCOMPANYCLASS>(rt::create("CURCOMPANYCLASS"_sym));
        cur->ISNO = Value("12");
        GOCURCOMPANY = Value(cur);
        // Makes 7 the schedule of the card accounts, so POSTINIT seeks "007".
        set_sys("POSTAC_SCH"_sym, Value(7));
        auto ac = open("ACCOUNT", Value(2));
        // VISA CARD goes in ahead of AMEX CARD, so a list in name order cannot come from the order
        // of the rows. CASH, in schedule 3, must stay out of the list.
        add(*ac, {{"ACISNO", Value("C2")}, {"ACNAME", Value("VISA CARD")}, {"ACSCISNO", Value(7)}});
        add(*ac, {{"ACISNO", Value("C1")}, {"ACNAME", Value("AMEX CARD")}, {"ACSCISNO", Value(7)}});
        add(*ac, {{"ACISNO", Value("X1")}, {"ACNAME", Value("CASH")}, {"ACSCISNO", Value(3)}});
        ac->CLOSE();
        auto p = open("C_PATMST", Value(2));
        add(*p, {{"PTCD", Value(kPfCodePrefix + "001")}, {"PTNAME", Value("ASHA MEHTA")}, {"REGNO", Value("R-11")}});
        add(*p, {{"PTCD", Value(kPfCodePrefix + "002")}, {"PTNAME", Value("RAVI SHAH")}, {"REGNO", Value("R 7")}});
        p->CLOSE();
        auto d = open("C_DOCTOR", Value(2));
        add(*d, {{"DTCD", Value("D1")}, {"DTNAME", Value("DR. RAO")}});
        d->CLOSE();
        auto h = open("C_SIHDR", Value(2));
        // The invoice holds the patient's code and not the name, so the name shown in the window
        // has to come from C_PATMST.
        add(*h, {{"SHSSR", Value("A")},
                 {"SHINVNO", Value(17)},
                 {"SHDATE", Value::date(rt::ymd_to_day(2026, 9, 14))},
                 {"PATIENT", Value(kPfCodePrefix + "001")},
                 {"REGNO", Value("R-11")},
                 {"DTCD", Value("D1")},
                 {"DTNAME", Value("DR. RAO")},
                 {"POSTAC", Value("C1")}});
        h->CLOSE();
        check("P1");
    }
    rt::Ref<UPDATEPATIENT> window() {
        auto w = rt::ref_cast<UPDATEPATIENT>(rt::create("UPDATEPATIENT"_sym, {Value()}));
        EXPECT_TRUE(w);
        return w;
    }
    // Adds the prefix, so "MSHSSR" finds ODCMSHSSR. The buttons begin with OCC and need
    // ui::control with their full name.
    static Value control(UPDATEPATIENT& w, const char* name) {
        return ui::control(w, rt::Symbol(std::string("ODC") + name));
    }
    // Trimmed, so an edit still holding its 40 starting blanks compares equal to "".
    static std::string text(UPDATEPATIENT& w, const char* name) {
        return rt::alltrim(rt::string_or_text(rt::access(control(w, name), gui::msg::VALUE())));
    }
    static void set(UPDATEPATIENT& w, const char* name, const Value& v) {
        rt::assign(control(w, name), gui::msg::VALUE(), v);
    }
    static void load(UPDATEPATIENT& w, const char* series, int number) {
        set(w, "MSHSSR", Value(series));
        set(w, "MSHINVNO", Value(number));
        // Calls the check directly, without a focus event. The boxes are set before it because it
        // reads series and number from them, and the last argument must be false for the invoice
        // to load.
        w.TBVALID_MSHINVNO({Value(number), control(w, "MSHINVNO"), Value(false)});
    }
};

// The order of the loads matters: 0 is tried while the boxes are still blank, and 99 after 17,
// when there is something on show to be kept.
TEST_F(UpdatePatient, LeavingTheNumberShowsTheInvoiceAsBilled) {
    auto w = window();
    // The help each edit and button offers.
    for (auto [m, context] : {std::pair{"ODCMSHSSR", "Sales Invoice-Invoice No"},
                              {"ODCMSHINVNO", "Sales Invoice-Invoice No"},
                              {"ODCMPATIENTNEW", "Sales Invoice-Patient Name"},
                              {"ODCMREGNOOLD", "Registration No"},
                              {"ODCMDOCTOROLD", "Sales Invoice-Doctor Name"},
                              {"OCCPBCHANGE", "Change"},
                              {"OCCDESTROY", "Cancel"}}) {
        const Value label = rt::access(ui::control(*w, rt::Symbol(m)), "HYPERLABEL"_sym);
        ASSERT_TRUE(label.is_object()) << m;
        EXPECT_EQ(rt::string_or_empty(rt::access(label, "HELPCONTEXT"_sym)), context) << m;
    }
    // The card accounts of the setting's schedule in name order, after a
    // blank entry.
    for (const char* list : {"MPOSTACNAMEOLD", "MPOSTACNAMENEW"}) {
        auto* combo = dynamic_cast<ui::TBCOMBOBOX*>(control(*w, list).object_value());
        ASSERT_NE(combo, nullptr);
        std::string texts;
        for (const auto& it : combo->items()) texts += "[" + rt::alltrim(it.text) + "]";
        EXPECT_EQ(texts, "[][AMEX CARD][VISA CARD]") << list;
    }
    load(*w, "A", 0);
    EXPECT_EQ(text(*w, "MPATIENTOLD"), "") << "number 0 loads nothing";
    load(*w, "A", 17);
    for (const char* col : {"OLD", "NEW"}) {
        SCOPED_TRACE(col);
        const std::string c(col);
        EXPECT_EQ(text(*w, ("MPATIENT" + c).c_str()), "ASHA MEHTA");
        EXPECT_EQ(text(*w, ("MREGNO" + c).c_str()), "R-11");
        EXPECT_EQ(text(*w, ("MDOCTOR" + c).c_str()), "DR. RAO");
        // The box's value is the account number; AMEX CARD is just the text in its list.
        EXPECT_EQ(text(*w, ("MPOSTACNAME" + c).c_str()), "C1");
    }
    load(*w, "A", 99);
    EXPECT_EQ(text(*w, "MPATIENTOLD"), "ASHA MEHTA") << "an invoice not there keeps what is shown";
    // Closes the tables POSTINIT opened before the fixture is taken down.
    rt::send(*w, "DESTROY"_sym);
}

TEST_F(UpdatePatient, APatientAndItsNumberBringInEachOther) {
    auto w = window();
    load(*w, "A", 17);
    set(*w, "MPATIENTNEW", Value("RAVI SHAH"));
    // RAVI SHAH differs from the patient loaded, so the number comes from the master.
    w->TBSLEVALID_MPATIENTNEW({Value("RAVI SHAH"), control(*w, "MPATIENTNEW"), Value(false)});
    EXPECT_EQ(text(*w, "MREGNONEW"), "R 7");
    set(*w, "MPATIENTNEW", Value("ASHA MEHTA"));
    set(*w, "MREGNONEW", Value(""));
    // The number was emptied first because only an empty box is refilled from the invoice; R 7
    // left there would stay.
    w->TBSLEVALID_MPATIENTNEW({Value("ASHA MEHTA"), control(*w, "MPATIENTNEW"), Value(false)});
    EXPECT_EQ(text(*w, "MREGNONEW"), "R-11") << "back to the invoice's own patient";
    rt::send(*w, "DESTROY"_sym);
}

TEST_F(UpdatePatient, UpdateWritesTheCorrectionAndCloses) {
    auto w = window();
    load(*w, "A", 17);
    set(*w, "MPATIENTNEW", Value("RAVI SHAH"));
    set(*w, "MREGNONEW", Value("R 7"));
    set(*w, "MPOSTACNAMENEW", Value("C2"));
    // The new values were put straight into the boxes, so no look-up check has run before the
    // update.
    w->PBCHANGE();
    // w still holds a reference, so the object can be asked after DESTROY has ended the window.
    EXPECT_FALSE(w->alive());
    // Read back from the file on disk. Number and account have changed, while D1 stays, as the
    // doctor was not touched. A file that cannot be read gives an empty list and so fails the
    // comparison.
    EXPECT_EQ(testkit::rows_by_dbfread(dir.file("C_SIHDR.DBF"), "SHSSR,SHINVNO,REGNO,DTCD,POSTAC")
                  .value_or(std::vector<std::string>{}),
              std::vector<std::string>{"A|17|R 7|D1|C2"});
    // The expected values trace back to the test: 12 is the ISNO from SetUp, R-11 the number
    // loaded, R 7 and RAVI SHAH the new ones, and D1 the doctor's code, the same before and after.
    EXPECT_EQ(testkit::rows_by_dbfread(dir.file("P1.DBF"), "Z,R,S,Q,OC,NC,U").value_or(std::vector<std::string>{}),
              std::vector<std::string>{"12|R-11|R 7|RAVI SHAH|D1|D1|False"});
}

}  // namespace

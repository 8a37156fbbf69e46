// The purchase import's windows as a clerk meets them: the document
// export's parameter window (its refusals, a date out of the year), the
// mapping list refusing to close while a code is unmapped, a product
// chosen by code and by name, the bills chosen and written, what the run
// says; the head office's window with its folder; the product link list.
// Rows read back by dbfread.
#include "exchange/windows/purchimport.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "admin/masters/windows/register.h"
#include "core/globaltable.h"
#include "admin/register.h"
#include "exchange/purchimport/purchimport_testkit.h"
#include "exchange/windows/register.h"
#include "exchange/windows/windows_testkit.h"
#include "platform/gui/messages.h"
#include "platform/gui/robot.h"
#include "tables/testkit.h"
#include "ui/formdecl.h"
#include "ui/grid/browser.h"
#include "util/register.h"

namespace purchimport_windows_test {

using namespace tablestest;
using gui::test::Match;
using purchimport_testkit::Col;
using purchimport_testkit::python_dbf;

// Layout of the document export, as name, type, width and decimals. A record holds one named
// value: COLUMNID says which, VALUE holds it as text, and DOCISEQNO is 0 for the document's
// heading and counts from 1 for its lines.
const std::vector<Col> kDocExpo{{"DOCSR", 'C', 1, 0},    {"DOCSEQNO", 'C', 10, 0}, {"DOCISEQNO", 'N', 5, 0},
                                {"TRNTYPE", 'C', 20, 0}, {"COLUMNID", 'C', 20, 0}, {"VALUE", 'C', 50, 0},
                                {"FIELDID", 'C', 10, 0}, {"DOCSERIES", 'C', 1, 0}};

// An import window's part the online copy of the mapping list needs: its
// rows and its writer.
class TESTONLINEOPENER : public rt::Object {
    // Declares static_class(), which is defined after the namespace closes at the end of the file.
    RT_CLASS(TESTONLINEOPENER)
public:
    // The mapping rows, counted from 1: element 1 is the sender's code, 2 its name, 4 the own code
    // chosen in the form and 7 the sender's service code. The list writes the choices back here,
    // so the test reads them from the opener.
    rt::Array MPDARRAY;
    int writes = 0;
    // Stands in for the importer's writer and writes nothing. It counts its calls, so a test can
    // tell that leaving the list ran it once, and it answers true so that the list may close.
    Value UPDATEPURINV(rt::Args) {
        ++writes;
        return Value(true);
    }
};

// Seeds the tables the windows read and drives the windows with a robot. The seeded codes are
// starts of one another (P1 and P10, OWN1 and OWN10), so a lookup that matched only the beginning
// of a code would show up as a wrong link or product.
class PurchaseImportWindows : public TablesFixture {
protected:
    std::unique_ptr<gui::test::Robot> robot;
    const char* edition() const override { return "QX"; }
    void SetUp() override {
        TablesFixture::SetUp();
        admin::register_classes();
        exchange_windows::register_classes();
        util::register_functions();
        robot = std::make_unique<gui::test::Robot>();
        // The financial year runs from 1 April 2026 to 31 March 2027 and today lies inside it. The
        // date test relies on this: 29/12/2025 falls before the start and is refused, 29/12/2026
        // is accepted.
        set_global("CURRENTDATE"_sym, date(2026, 12, 29));
        set_global("STARTFY"_sym, date(2026, 4, 1));
        set_global("ENDFY"_sym, date(2027, 3, 31));
        set_global("MACHINEID"_sym, Value("ST1"));
        // Fills one table and closes it again, so that the rows are committed before a window
        // opens the same table.
        auto w = [](const char* cls, const char* order, std::initializer_list<Row> rows) {
            auto t = open(cls, Value(2), Value(order));
            for (const Row& r : rows) add(*t, r);
            t->commit();
            t->CLOSE();
        };
        w("TAXTYPE", "TX_NO", {{{"TXSEQNO", Value("P5")}, {"TXFLAG", Value("P")}, {"TXRSTRATE", Value(5)}}});
        // The code "S 2" has a blank inside it. Results that show it whole prove that the code was
        // not cut at the blank on the way.
        w("SUPPLIER", "SU_CD",
          {{{"SUCODE", Value("S1")}, {"SUNAME", Value("MEDI DISTRIBUTORS")}},
           {{"SUCODE", Value("S 2")}, {"SUNAME", Value("CITY PHARMA")}}});
        w("PRODUCT", "PD_CD",
          {{{"PDCODE", Value("OWN1")}, {"PDNAME", Value("PARACIP 500")}, {"PDLOWUNIT", Value(10)},
            {"PDPTXSEQNO", Value("P5")}},
           {{"PDCODE", Value("OWN10")}, {"PDNAME", Value("DOLO 650")}, {"PDLOWUNIT", Value(10)},
            {"PDPTXSEQNO", Value("P5")}}});
        // The one link known beforehand. It lets P1 from S1 arrive already mapped to OWN1, while
        // P10 has no link and has to be asked for.
        w("PDLINK", "PDL_SP",
          {{{"PDLSUPCODE", Value("S1")}, {"PDLSPDCODE", Value("P1")}, {"PDLMPDCODE", Value("OWN1")}}});
        for (const char* c : {"C_PIHDR", "C_STOCK", "C_CNHDR", "C_CNDTL", "BATCH", "C_FDDTL"}) check(c);
        // Two documents of series A: number 1 is bill INV-7 with P1 (quantity 10) and P10
        // (quantity 2), number 2 is bill INV-8 with P1 (quantity 3). Three lines but two different
        // codes, so the mapping list gets two rows. The blank at the end of "Charged Qty. " is
        // part of the column's name here.
        python_dbf(dir.file("DOCEXPO.DBF"), kDocExpo,
                   {{"A", "1", "0", "", "Invoice No.", "INV-7", "", "A"},
                    {"A", "1", "1", "", "Product Code", "P1", "", "A"},
                    {"A", "1", "1", "", "Batch No.", "B1", "", "A"},
                    {"A", "1", "1", "", "Charged Qty. ", "10", "", "A"},
                    {"A", "1", "1", "", "Conversion Factor", "10", "", "A"},
                    {"A", "1", "2", "", "Product Code", "P10", "", "A"},
                    {"A", "1", "2", "", "Product Name", "DOLO", "", "A"},
                    {"A", "1", "2", "", "Batch No.", "X9", "", "A"},
                    {"A", "1", "2", "", "Charged Qty. ", "2", "", "A"},
                    {"A", "2", "0", "", "Invoice No.", "INV-8", "", "A"},
                    {"A", "2", "1", "", "Product Code", "P1", "", "A"},
                    {"A", "2", "1", "", "Batch No.", "B1", "", "A"},
                    {"A", "2", "1", "", "Charged Qty. ", "3", "", "A"}});
    }
    void TearDown() override { robot.reset(); }
    // Returns one string a record, its fields joined by "|" in the order asked for, for example
    // "C|1|S1|INV-7". The expected values below depend on that order.
    std::vector<std::string> dbfread(const char* file, const char* fields) {
        return exwintest::dbf_rows(dir.file(file), fields);
    }
    // Reads a form's field by the name the robot uses: the control itself is registered with "ODC"
    // in front, so "MPDCD" is read from ODCMPDCD. Blanks around the value are dropped, so an empty
    // field compares equal to "".
    static std::string text(rt::Object& w, const char* name) {
        return rt::alltrim(rt::string_or_text(rt::access(ui::control(w, rt::Symbol(std::string("ODC") + name)), "VALUE"_sym)));
    }
    // Opens the form on one record of the list. The server has to stand on that record first,
    // because TBMODIFY takes the current one. The result is whatever TBWINDOW then holds, so
    // callers check that it is an object before using it.
    Value modify(ui::TBTABLE& l, int recno) {
        rt::send(l.server(), "GOTO"_sym, {Value(recno)});
        rt::send(l, "TBMODIFY"_sym);
        return l.TBWINDOW;
    }
};

// Runs the whole chain: parameter window, mapping list, choice of bills, import. Each window's
// button or exit starts the next step within the same call, so answers must be in place before the
// call that needs them.
TEST_F(PurchaseImportWindows, TheDocumentExportIsImportedThroughItsWindows) {
    auto imp = rt::ref_cast<CIMPORTPURCHASE>(rt::create("CIMPORTPURCHASE"_sym));
    ASSERT_TRUE(rt::is_true(rt::send(*imp, "SHOW"_sym, {GOMAINWINDOW})));
    auto* w = dynamic_cast<gui::WINDOW*>(imp->OPARAMWINDOW.object_value());
    ASSERT_TRUE(w);
    EXPECT_EQ(rt::string_or_text(rt::access(imp->OPARAMWINDOW, "CAPTION"_sym)), "Import Purchase Inv.");
    gui::test::Dialog d = robot->driver(*w);
    EXPECT_FALSE(d.control("MINVSEQNO").enabled());

    // The refusals come one at a time and in a fixed order: party, then series, then date. Each
    // click therefore follows the filling of just the field that was complained about before.
    d.click("PUSHOKBUTTON");
    EXPECT_TRUE(ui.showed("error", "Select Party Name"));
    d.select("MPARTYCD", "MEDI DISTRIBUTORS");
    d.click("PUSHOKBUTTON");
    EXPECT_TRUE(ui.showed("error", "Enter Series"));
    d.set("MSR", "C");
    d.set("MDATE", "29/12/2025");
    d.click("PUSHOKBUTTON");
    EXPECT_TRUE(ui.showed("error", "Invalid Date. Date out of financial year."));
    // The refused date must not have let the mapping list open behind the message.
    EXPECT_FALSE(robot->find(Match::any()).window().rt_class().is("CHANGEPDCODEBROWSER"_sym));
    d.set("MDATE", "29/12/2026");
    d.click("PUSHOKBUTTON");

    // The mapping list on the sender's codes: P1 linked, P10 to be mapped.
    gui::test::Dialog list = robot->find(Match::cls("CHANGEPDCODEBROWSER"));
    auto* l = dynamic_cast<CHANGEPDCODEBROWSER*>(&list.window());
    ASSERT_TRUE(l);
    EXPECT_EQ(imp->MPDARRAY.size(), 2u);
    EXPECT_EQ(l->toolbar_slot("TBADD"_sym), 0);
    EXPECT_EQ(l->toolbar_slot("TBREMOVE"_sym), 0);
    // TBEXIT answers false and the list stays open while P10 has no own code. The check on C_PIHDR
    // that follows shows that the refused exit wrote no bill.
    EXPECT_FALSE(rt::is_true(rt::send(*l, "TBEXIT"_sym)));
    EXPECT_TRUE(ui.showed("error", "Specify Branch Product Code for All Products"));
    EXPECT_TRUE(dbfread("C_PIHDR.DBF", "PHSSR").empty());

    // Record 2 is P10, the code without a link.
    Value f = modify(*l, 2);
    ASSERT_TRUE(f.is_object());
    auto& form = *dynamic_cast<ui::TBFORM*>(f.object_value());
    EXPECT_EQ(rt::string_or_text(rt::access(f, "CAPTION"_sym)), "Change Product Code");
    EXPECT_EQ(text(form, "MPDCD"), "P10");
    EXPECT_EQ(text(form, "MPDNAME"), "DOLO");
    EXPECT_EQ(text(form, "MNEWPDCD"), "");
    // The validation hands its message back as the result, so an empty own code can be tested
    // without pressing OK.
    EXPECT_EQ(rt::string_or_text(rt::send(form, "TBVALIDATERECORD"_sym)), "Empty Product Code");
    gui::test::Dialog fd = robot->driver(form);
    // The tab leaves the field, and leaving it is what looks the product up. The same holds below,
    // where the focus moves to the name after the code is set.
    fd.type("MNEWPDNAME", "DOLO 650\t");
    EXPECT_EQ(text(form, "MNEWPDCD"), "OWN10") << "the code follows the name";
    fd.set("MNEWPDCD", "OWN1");
    fd.focus("MNEWPDNAME");
    EXPECT_EQ(text(form, "MNEWPDNAME"), "PARACIP 500") << "the name follows the code";
    // The step before left OWN1 in the form, so the code is put back to OWN10 before OK; otherwise
    // P10 would be mapped to the wrong product.
    fd.set("MNEWPDCD", "OWN10");
    fd.focus("MNEWPDNAME");
    rt::send(form, "TBOK"_sym);
    // OK stores the own code in element 4 of the importer's own row, padded on the right, hence
    // the trim.
    EXPECT_EQ(rt::rtrim(rt::string_or_text(imp->MPDARRAY.get(2).array_value().get(4))), "OWN10");

    // Leaving writes the bills the user keeps ticked: here only the first.
    ui.on_select = [](const rt::Array& choices, const rt::Array& rows) {
        // There is one choice for each bill. Element 1 of a choice is its text, and element 2 of
        // the matching row is its tick.
        EXPECT_EQ(choices.size(), 2u);
        EXPECT_EQ(rt::string_or_text(choices.get(1).array_value().get(1)), "Bill No. INV-7  (A/1, 2 line(s))");
        EXPECT_TRUE(rt::is_true(rows.get(2).array_value().get(2))) << "every bill ticked to begin with";
        // Unticks INV-8. The row is shared with the importer, so the change is seen there although
        // the outer array is passed as const. Returning true accepts the choice.
        rows.get(2).array_value().at(2) = Value(false);
        return true;
    };
    // With both codes mapped the same exit now succeeds, and it runs the choice and the import
    // before it returns.
    EXPECT_TRUE(rt::is_true(rt::send(*l, "TBEXIT"_sym)));
    EXPECT_EQ(ui.progress_caption, "Import Purchase Inv.");
    EXPECT_TRUE(ui.progress_quit_allowed);
    EXPECT_TRUE(ui.showed("info", "1 Purchase Invoice(s) imported in series C, numbers 1 to 1."));
    // The bill gets the chosen series C and its first number, while BILLNO keeps the sender's own
    // number.
    EXPECT_EQ(dbfread("C_PIHDR.DBF", "PHSSR,PHSEQNO,SUPCD,BILLNO"), (Texts{"C|1|S1|INV-7"}));
    // The lines of INV-7 carry the own codes: P1 became OWN1 with 10 and P10 became OWN10 with 2.
    // The quantity 3 of the unticked INV-8 must not appear.
    EXPECT_EQ(dbfread("C_STOCK.DBF", "STSR,STSEQNO,PDCD,TOTQTY1"), (Texts{"P|1|OWN1|10", "P|1|OWN10|2"}));
    // The mapping made in the list is kept as a link beside the seeded one, so P10 from S1 has an
    // own product from now on.
    EXPECT_EQ(dbfread("PDLINK.DBF", "PDLSUPCODE,PDLSPDCODE,PDLMPDCODE"), (Texts{"S1|P1|OWN1", "S1|P10|OWN10"}));
    EXPECT_FALSE(w->alive()) << "the parameter window closes after the run";
}

// The head office import reads a folder of tables instead of the document export. The test first
// meets the two refusals for the path, then builds the folder and imports from it.
TEST_F(PurchaseImportWindows, TheHeadOfficeWindowAsksForItsFolder) {
    auto imp = rt::ref_cast<PIIMPORT>(rt::create("PIIMPORT"_sym));
    rt::send(*imp, "SHOW"_sym, {GOMAINWINDOW});
    auto* w = dynamic_cast<gui::WINDOW*>(imp->OPARAMWINDOW.object_value());
    ASSERT_TRUE(w);
    gui::test::Dialog d = robot->driver(*w);
    EXPECT_FALSE(d.control("MINVSEQNO").visible());
    d.select("MPARTYCD", "CITY PHARMA");
    d.set("MSR", "H");
    d.click("PUSHOKBUTTON");
    EXPECT_TRUE(ui.showed("error", "Please Specify Path"));
    d.set("MPATH", drive_form("NOWHERE"));
    d.click("PUSHOKBUTTON");
    EXPECT_TRUE(ui.showed("error", "Exported Files not found at Specified Path"));

    // The folder is made under the fixture's directory and given to the window through drive_form,
    // so both names mean the same place.
    const std::string ho = dir.file("HO");
    std::filesystem::create_directories(ho);
    python_dbf(ho + "/EXPIHDR.DBF", {{"PHSSR", 'C', 1, 0}, {"PHSEQNO", 'N', 6, 0}, {"BILLNO", 'C', 10, 0}},
               {{"A", "41", "HO/41"}});
    // The line belongs to the heading above by series A and number 41. The batch number is
    // right-aligned to ten characters and must be spelled the same way in EXBATCH.
    python_dbf(ho + "/EXSTOCK.DBF",
               {{"STSR", 'C', 1, 0}, {"STSEQSR", 'C', 1, 0}, {"STSEQNO", 'N', 6, 0}, {"PDCD", 'C', 12, 0},
                {"BHNO", 'C', 10, 0}, {"TOTQTY1", 'N', 7, 0}},
               {{"P", "A", "41", "OWN1", "        B1", "4"}});
    python_dbf(ho + "/EXPDMST.DBF", {{"PDCODE", 'C', 12, 0}, {"PDNAME", 'C', 40, 0}}, {{"OWN1", "PARACIP"}});
    python_dbf(ho + "/EXBATCH.DBF", {{"BHNO", 'C', 10, 0}, {"BHPDCODE", 'C', 12, 0}}, {{"        B1", "OWN1"}});
    d.set("MPATH", drive_form("HO"));
    // OWN1 exists in the branch: offered under its own code; No relates it.
    ui.yes_no_answers.push_back(false);
    // The No was queued before this click because the question is asked while the click is still
    // running. With No, the import goes through to the end without the mapping list.
    d.click("PUSHOKBUTTON");
    EXPECT_TRUE(ui.showed("yesno", "Do You want to Specify New Product Codes Manually."));
    EXPECT_TRUE(ui.showed("info", "1 Purchase Invoice(s) imported in series H, numbers 1 to 1."));
    EXPECT_EQ(dbfread("C_PIHDR.DBF", "PHSSR,PHSEQNO,SUPCD,BILLNO"), (Texts{"H|1|S 2|HO/41"}));
    // The relation is recorded even though both codes are the same, and the next check shows that
    // OWN1 was reused and not added a second time.
    EXPECT_EQ(dbfread("PRODREL.DBF", "HOPDCD,BRPDCD"), (Texts{"OWN1|OWN1"}));
    EXPECT_EQ(dbfread("PRODUCT.DBF", "PDCODE").size(), 2u) << "no product made";
    EXPECT_FALSE(w->alive());
}

// Corrects a link directly, with no import running: the form's OK changes the record in PDLINK
// itself.
TEST_F(PurchaseImportWindows, TheLinkListCorrectsAnOwnProduct) {
    auto l = rt::ref_cast<PDLINKBROWSER>(rt::create("PDLINKBROWSER"_sym, {Value()}));
    ASSERT_TRUE(l);
    rt::send(*l, "SHOW"_sym);
    EXPECT_EQ(rt::string_or_text(rt::access(Value(l), "CAPTION"_sym)), "Product Link List");
    EXPECT_EQ(l->toolbar_slot("TBADD"_sym), 0);
    Value f = modify(*l, 1);
    ASSERT_TRUE(f.is_object());
    auto& form = *dynamic_cast<ui::TBFORM*>(f.object_value());
    EXPECT_EQ(text(form, "MPDCD"), "P1");
    EXPECT_EQ(text(form, "MNEWPDNAME"), "PARACIP 500");
    gui::test::Dialog fd = robot->driver(form);
    // Setting the code and then leaving the field makes the form take the new product in before OK
    // is sent.
    fd.set("MNEWPDCD", "OWN10");
    fd.focus("MNEWPDNAME");
    rt::send(form, "TBOK"_sym);
    // One row comes back, so the link was changed in place: the sender's code P1 stays and its own
    // product goes from OWN1 to OWN10.
    EXPECT_EQ(dbfread("PDLINK.DBF", "PDLSPDCODE,PDLMPDCODE"), (Texts{"P1|OWN10"}));
    rt::send(*l, "DESTROY"_sym);
}

// In this copy of the list each OK also records a link, for the supplier whose ESUP equals the
// row's service code. The three rows cover a link to be rewritten, a new link and a service code
// no supplier has.
TEST_F(PurchaseImportWindows, TheOnlineCopyRecordsEachMappingAsALink) {
    {
        auto t = open("SUPPLIER", Value(2), Value("SU_CD"));
        // OMB-1 is the beginning of OMB-10, so a search that stopped at a partial match could give
        // the link to the wrong supplier.
        for (const auto& [code, service] : {std::pair{"S1", "OMB-1"}, {"S 2", "OMB-10"}}) {
            ASSERT_TRUE(t->seek(Value(code), false));
            // The record is locked before the change, and COMMITANDUNLOCK writes it and frees it
            // again for the windows opened later.
            t->RECLOCK(Value());
            t->put("ESUP"_sym, Value(service));
            t->COMMITANDUNLOCK();
        }
        t->CLOSE();
    }
    // The class is built on the first call of static_class(), so this comes before create() asks
    // for it by name.
    TESTONLINEOPENER::static_class();
    auto opener = rt::ref_cast<TESTONLINEOPENER>(rt::create("TESTONLINEOPENER"_sym));
    auto row = [](const char* code, const char* name, const char* service) {
        return Value(rt::Array{Value(code), Value(name), Value("10'S"), Value(""), Value(""), Value(""), Value(service)});
    };
    // P1 of OMB-1 is linked already; "OMB" is the start of a service code
    // but no supplier's whole code.
    opener->MPDARRAY = rt::Array{row("P1", "PARA", "OMB-1"), row("P10", "DOLO", "OMB-10"), row("P7", "CIPLOX", "OMB")};
    auto l = rt::ref_cast<MAPPDCODEBROWSER>(
        rt::create("MAPPDCODEBROWSER"_sym, {GOMAINWINDOW, Value(), Value(), Value(opener)}));
    ASSERT_TRUE(l);
    rt::send(*l, "SHOW"_sym);
    EXPECT_EQ(l->toolbar_slot("TBADD"_sym), 0);
    // Element 4 is blank in each row, so the list refuses to close, even for P1: the link in
    // PDLINK does not fill a row the opener left empty.
    EXPECT_FALSE(rt::is_true(rt::send(*l, "TBEXIT"_sym)));
    EXPECT_TRUE(ui.showed("error", "Specify Branch Product Code for All Products"));

    // Maps one row and returns the sender's code the form showed. Failures come back as other
    // texts, which the caller's comparison then reports, because gtest's ASSERT macros cannot be
    // used in a function that returns a value.
    auto map = [&](int recno, const char* own) {
        Value f = modify(*l, recno);
        auto* form = dynamic_cast<ui::TBFORM*>(f.object_value());
        if (!form) return std::string("no form");
        EXPECT_EQ(rt::string_or_text(rt::access(f, "CAPTION"_sym)), "Map Product Code");
        if (rt::string_or_text(rt::send(*form, "TBVALIDATERECORD"_sym)) != "Empty Product Code") return std::string("ok unchecked");
        gui::test::Dialog fd = robot->driver(*form);
        fd.set("MNEWPDCD", own);
        fd.focus("MNEWPDNAME");
        // Read before OK, while the form is still open.
        const std::string sender = text(*form, "MPDCD");
        rt::send(*form, "TBOK"_sym);
        return sender;
    };
    EXPECT_EQ(map(1, "OWN10"), "P1");
    EXPECT_EQ(dbfread("PDLINK.DBF", "PDLSUPCODE,PDLSPDCODE,PDLMPDCODE"), (Texts{"S1|P1|OWN10"}))
        << "the link there is rewritten, none appended";
    // OMB-10 leads to "S 2" and not to S1. The sender's product name is stored with the link, and
    // the rewritten P1 has received its name too.
    EXPECT_EQ(map(2, "OWN1"), "P10");
    EXPECT_EQ(dbfread("PDLINK.DBF", "PDLSUPCODE,PDLSPDCODE,SUPPDNAME,PDLMPDCODE"),
              (Texts{"S1|P1|PARA|OWN10", "S 2|P10|DOLO|OWN1"}));
    // The own code is accepted but the link fails, since OMB equals no supplier's code. The user
    // is told, and PDLINK stays at two records.
    EXPECT_EQ(map(3, "OWN1"), "P7");
    EXPECT_TRUE(ui.showed("error", "The product link of P7 was not saved: no supplier carries the service code OMB"));
    EXPECT_EQ(dbfread("PDLINK.DBF", "PDLSPDCODE").size(), 2u);

    // A failed link does not hold the list open: what counts is that each row has an own code, and
    // row 3 has one.
    EXPECT_TRUE(rt::is_true(rt::send(*l, "TBEXIT"_sym)));
    EXPECT_EQ(opener->writes, 1);
    ASSERT_EQ(opener->MPDARRAY.size(), 3u);
    for (size_t i = 1; i <= 3; ++i)  // every row keeps its mapping, the failed link's too
        EXPECT_FALSE(rt::alltrim(rt::string_or_text(opener->MPDARRAY.get(i).array_value().get(4))).empty()) << i;
    EXPECT_EQ(rt::rtrim(rt::string_or_text(opener->MPDARRAY.get(3).array_value().get(7))), "OMB")
        << "the rows come back whole";
}


// The online service's purchase documents: two suppliers, one known by its
// service code and one the user maps, products linked, mapped in the online
// copy of the list (each mapping a link at once), every document one
// invoice of its own date, its lines verified and gone from the list.
TEST_F(PurchaseImportWindows, TheOnlineServicesDocumentsBecomeInvoices) {
    masters_windows::register_classes();
    {
        auto s = open("SUPPLIER", Value(2), Value("SU_CD"));
        ASSERT_TRUE(s->seek(Value("S1"), false));
        s->RECLOCK(Value());
        s->put("ESUP"_sym, Value("OMB-1"));
        s->COMMITANDUNLOCK();
        s->CLOSE();
        // What the service program wrote: two documents not verified, one
        // order-book line verified.
        auto l = open("INV_DTL", Value(2), Value(1));
        // Adds one line of a service document. Lines with the same series and number form one
        // document.
        auto line = [&](const char* sr, const char* no, const char* sup, const char* code, const char* batch,
                        double qty, double free, bool verified) {
            add(*l, {{"TRANSR", Value(sr)}, {"TRANNO", Value(no)}, {"TRANDT", date(2026, 12, 20)},
                     {"SUPCODE", Value(sup)}, {"SUPNAME", Value(std::string("SUPPLIER ") + sup)},
                     {"SUPPDCODE", Value(code)}, {"SUPPDNAME", Value("ITEM")}, {"BATCH", Value(batch)},
                     {"QTY", Value(qty)}, {"FREEQTY", Value(free)}, {"RATE", Value(18)}, {"MRP", Value(30)},
                     {"PACKCONV", Value(10)}, {"NETAMT", Value(250)}, {"VERIFY", Value(verified)}});
        };
        // Document SI 101 has its two lines in records 1 and 3, with an order line between them,
        // so the lines have to be collected by series and number and not by their neighbours. The
        // free quantity 2 goes with the 10 charged.
        line("SI", "101", "OMB-1", "P1", "B1", 10, 2, false);
        line("PORD", "4", "S1", "OWN1", "", 3, 0, true);
        line("SI", "101", "OMB-1", "P10", "X9", 5, 0, false);
        line("SI", "7", "OMB-2", "P1", "B1", 1, 0, false);
        l->commit();
        l->CLOSE();
    }
    auto w = rt::ref_cast<OMBRELIMPORTPURCHASEWIN>(
        rt::create("OMBRELIMPORTPURCHASEWIN"_sym, {GOMAINWINDOW, Value(), Value(), Value("P")}));
    ASSERT_TRUE(w);
    rt::send(*w, "SHOW"_sym);
    EXPECT_EQ(rt::string_or_text(rt::access(Value(w), "CAPTION"_sym)), "Ombrel Purchase Import");
    const rt::Array rows = w->AOMBRELARRAY.array_value();
    ASSERT_EQ(rows.size(), 2u) << "one row a document, the verified line left out";
    EXPECT_EQ(rt::string_or_text(rows.get(1).array_value().get(3)), "101");
    EXPECT_EQ(rows.get(1).array_value().get(7).number_value(), 2);
    // Nothing is ticked yet, and that is reported before the missing series is.
    rt::send(*w, "PBOK"_sym);
    EXPECT_TRUE(ui.showed("info", "No document is ticked: nothing was imported"));
    rt::send(*w, "PBSELECTALL"_sym);
    rt::send(*w, "PBOK"_sym);
    EXPECT_TRUE(ui.showed("error", "Enter Series"));
    robot->driver(*w).set("MSERIES", "O");
    rt::send(*w, "PBOK"_sym);

    // OMB-2 is no supplier's service code yet: the supplier list asks.
    gui::test::Dialog sl = robot->find(Match::cls("CCHANGESUCODEBROWSER"));
    auto* slist = dynamic_cast<ui::TBTABLE*>(&sl.window());
    ASSERT_TRUE(slist);
    // Only OMB-2 is asked for, since S1 was given OMB-1 above.
    EXPECT_EQ(w->MSUARRAY.size(), 1u);
    Value sf = modify(*slist, 1);
    ASSERT_TRUE(sf.is_object());
    robot->driver(*dynamic_cast<gui::WINDOW*>(sf.object_value())).type("MNEWSUCD", "S 2\t");
    rt::send(sf, "TBOK"_sym);
    // Leaving the supplier list carries the import on to the products, whose list is looked for
    // next.
    EXPECT_TRUE(rt::is_true(rt::send(*slist, "TBEXIT"_sym)));

    // P1 of S1 is linked; P10 of S1 and P1 of S 2 are mapped here.
    gui::test::Dialog pl = robot->find(Match::cls("MAPPDCODEBROWSER"));
    auto* plist = dynamic_cast<MAPPDCODEBROWSER*>(&pl.window());
    ASSERT_TRUE(plist);
    // A row stands for a supplier and a code together: P1 appears twice, once for S1 and once for
    // S 2, beside P10 of S1.
    ASSERT_EQ(w->MPDARRAY.size(), 3u);
    for (int recno : {1, 2, 3}) {
        rt::send(plist->server(), "GOTO"_sym, {Value(recno)});
        // A row whose own code came from a link is passed over, here P1 of S1, so that its mapping
        // to OWN1 is kept.
        if (!rt::alltrim(rt::string_or_text(rt::send(plist->server(), "FIELDGET"_sym, {Value("NEWPDCD")}))).empty())
            continue;
        Value f = modify(*plist, recno);
        ASSERT_TRUE(f.is_object());
        auto& form = *dynamic_cast<ui::TBFORM*>(f.object_value());
        gui::test::Dialog fd = robot->driver(form);
        // S 2 sends P1 too, for another product than S1's P1.
        fd.set("MNEWPDCD", "OWN10");
        fd.focus("MNEWPDNAME");
        rt::send(form, "TBOK"_sym);
    }
    // Read before the list is left: the links are already there when OK returns.
    EXPECT_EQ(dbfread("PDLINK.DBF", "PDLSUPCODE,PDLSPDCODE,PDLMPDCODE"),
              (Texts{"S1|P1|OWN1", "S1|P10|OWN10", "S 2|P1|OWN10"}))
        << "each mapping is the link of its own row's supplier";
    EXPECT_TRUE(rt::is_true(rt::send(*plist, "TBEXIT"_sym)));

    EXPECT_TRUE(ui.showed("info", "2 Purchase Invoice(s) imported in series O, numbers 1 to 2."));
    // The supplier chosen for OMB-2 now carries that service code, so the choice is remembered in
    // SUPPLIER.
    EXPECT_EQ(dbfread("SUPPLIER.DBF", "SUCODE,ESUP"), (Texts{"S1|OMB-1", "S 2|OMB-2"}));
    // The bill date is the document's 20 December 2026 and not the current date of 29 December.
    EXPECT_EQ(dbfread("C_PIHDR.DBF", "PHSSR,PHSEQNO,SUPCD,BILLNO,PHDATE"),
              (Texts{"O|1|S1|SI/101|2026-12-20", "O|2|S 2|SI/7|2026-12-20"}))
        << "each bill number led by its document's series";
    // For P1 the total is 12, the 10 charged plus 2 free, and the 2 also stands in SCHFREEQTY.
    EXPECT_EQ(dbfread("C_STOCK.DBF", "STSEQNO,PDCD,TOTQTY1,SCHFREEQTY"),
              (Texts{"1|OWN1|12|2.0", "1|OWN10|5|0.0", "2|OWN10|1|0.0"}))
        << "free goods come in with the quantity, as the line's scheme";
    EXPECT_EQ(dbfread("INV_DTL.DBF", "TRANSR,TRANNO,VERIFY"),
              (Texts{"SI|101|True", "PORD|4|True", "SI|101|True", "SI|7|True"}));
    EXPECT_TRUE(w->AOMBRELARRAY.array_value().empty()) << "nothing is left to import";
    rt::send(*w, "PBEXIT"_sym);
}

// One document of the online service imported on two stations at once
// through the window. While the first writes it, the second is told that
// purchase bills are being imported there and imports nothing; a second
// station whose list was read before the first had written it is told the
// bill is there already when it presses OK after. It is booked once, its
// lines verified.
TEST_F(PurchaseImportWindows, OneServiceDocumentImportedOnTwoStationsIsBookedOnce) {
    masters_windows::register_classes();
    {
        auto s = open("SUPPLIER", Value(2), Value("SU_CD"));
        ASSERT_TRUE(s->seek(Value("S1"), false));
        s->RECLOCK(Value());
        s->put("ESUP"_sym, Value("OMB-1"));
        s->COMMITANDUNLOCK();
        s->CLOSE();
        auto l = open("INV_DTL", Value(2), Value(1));
        // P1 is linked and OMB-1 belongs to S1, so no list has to be answered and each station's
        // PBOK can run through unattended.
        add(*l, {{"TRANSR", Value("SI")}, {"TRANNO", Value("101")}, {"TRANDT", date(2026, 12, 20)},
                 {"SUPCODE", Value("OMB-1")}, {"SUPPDCODE", Value("P1")}, {"BATCH", Value("B1")}, {"QTY", Value(10)},
                 {"RATE", Value(18)}, {"PACKCONV", Value(10)}, {"NETAMT", Value(180)}});
        l->commit();
        l->CLOSE();
    }
    // The stations' reports go to a directory of their own, apart from the tables they work on.
    testkit::TempDir elsewhere;
    // A station: its window opened on the documents waiting (its list read
    // then, which it says on `ready`), all ticked and imported in series O
    // once `go` is readable; what it was told written to `said`, one box a
    // line.
    auto station = [&](const char* machine, const std::string& said, int go, int ready = -1) {
        // The copied values let this run in a process of its own, where the globals set below do
        // not reach the test. The numbers returned become the exit status: 0 for a finished run, 2
        // to 5 for the step that failed.
        return [=, this] {
            set_global("MACHINEID"_sym, Value(machine));
            // One try for a lock, so a station that finds it taken gives its message quickly and
            // does not keep trying.
            rt::settings().lock_tries = 1;
            auto w = rt::ref_cast<OMBRELIMPORTPURCHASEWIN>(
                rt::create("OMBRELIMPORTPURCHASEWIN"_sym, {GOMAINWINDOW, Value(), Value(), Value("P")}));
            if (!w) return 2;
            rt::send(*w, "SHOW"_sym);
            if (w->AOMBRELARRAY.array_value().size() != 1) return 3;
            rt::send(*w, "PBSELECTALL"_sym);
            robot->driver(*w).set("MSERIES", "O");
            char c = 'r';
            // Sent after the list was read and before the wait for `go`, which is what fixes the
            // list as it was at this moment.
            if (ready >= 0 && ::write(ready, &c, 1) != 1) return 5;
            if (go >= 0 && ::read(go, &c, 1) != 1) return 4;
            // Drops the boxes from opening the window, so the report holds just what PBOK said.
            ui.shown.clear();
            rt::send(*w, "PBOK"_sym);
            std::ofstream out(said);
            for (const auto& b : ui.shown) {
                std::string text = b.text;
                // A box with several lines is brought onto one. Each line-end character becomes a
                // blank, which is why the expected texts contain double blanks and blanks at the
                // end.
                for (char& ch : text)
                    if (ch == '\r' || ch == '\n') ch = ' ';
                out << b.kind << ": " << text << "\n";
            }
            return 0;
        };
    };
    auto told = [](const std::string& file) {
        std::ifstream in(file);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    };
    const std::string first_said = elsewhere.file("first.txt"), second_said = elsewhere.file("second.txt"),
                      late_said = elsewhere.file("late.txt");
    // Through `go` the test releases the late station, and through `ready` that station tells the
    // test that its list is read. Index 0 is the reading end and 1 the writing end.
    int go[2], ready[2];
    ASSERT_EQ(::pipe(go), 0);
    ASSERT_EQ(::pipe(ready), 0);
    {
        // Holds the first station in the middle of its writing, at the named point, until go_on()
        // is called. The block ends after the late station is done.
        testkit::StoppedWriter first("imported purchase bill#1", station("ST1", first_said, -1));
        ASSERT_TRUE(first.stopped());
        ASSERT_EQ(testkit::wait_for(testkit::spawn(station("ST2", second_said, -1))), 0);
        // The message names the computer the other import runs on, not its MACHINEID. The stations
        // run on this same computer, so network_name() gives the expected name here.
        EXPECT_EQ(told(second_said), "error: The import stopped: Purchase bills are being imported on " +
                                         rt::alltrim(core::network_name()) +
                                         ".  Import these again when that import has finished.  \n"
                                         "info: No Purchase Invoice was imported.\n");
        // The held station's bill is not yet visible to a reader of the file.
        EXPECT_TRUE(dbfread("C_PIHDR.DBF", "BILLNO").empty());
        // A third station reads the list while the first still writes.
        const pid_t late = testkit::spawn(station("ST3", late_said, go[0], ready[1]));
        char c;
        // Waits until the late station has read its list. Only then may the first go on, or the
        // late one could find the document already verified and gone.
        ASSERT_EQ(::read(ready[0], &c, 1), 1);
        EXPECT_EQ(first.go_on(), 0);
        EXPECT_EQ(told(first_said), "info: 1 Purchase Invoice(s) imported in series O, numbers 1 to 1.\n");
        ASSERT_EQ(::write(go[1], "g", 1), 1);
        EXPECT_EQ(testkit::wait_for(late), 0);
    }
    for (int fd : {go[0], go[1], ready[0], ready[1]}) ::close(fd);
    // The late list still offered the document, so the bill is found at the time of importing, by
    // its number and supplier. This is told as information, and nothing is written.
    EXPECT_EQ(told(late_said), "info: Bill No. SI/101 already transferred for S1\n"
                               "info: No Purchase Invoice was imported.\n");
    EXPECT_EQ(dbfread("C_PIHDR.DBF", "PHSSR,PHSEQNO,SUPCD,BILLNO"), (Texts{"O|1|S1|SI/101"}));
    // The quantity is 10, not 20: neither of the other stations added stock.
    EXPECT_EQ(dbfread("C_STOCK.DBF", "STSEQNO,PDCD,TOTQTY1"), (Texts{"1|OWN1|10"}));
    EXPECT_EQ(dbfread("INV_DTL.DBF", "TRANSR,TRANNO,VERIFY"), (Texts{"SI|101|True"}));
}

}  // namespace purchimport_windows_test

// Makes the class known under its name, with the array and the writer reachable by name as they
// are on a real importer. It is defined outside the namespace, so the names are qualified.
const rt::Class& purchimport_windows_test::TESTONLINEOPENER::static_class() {
    using O = purchimport_windows_test::TESTONLINEOPENER;
    // Being a function-local static, the class is built once, on the first call, and later calls
    // return the same one.
    static const rt::Class& c = rt::ClassDef<O>("TESTONLINEOPENER")
                                    .creatable()
                                    .ivar("MPDARRAY", &O::MPDARRAY)
                                    .method("UPDATEPURINV", &O::UPDATEPURINV)
                                    .build();
    return c;
}

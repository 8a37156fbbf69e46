// The TDS entry and certificate forms on the Qt backend over a company's
// tables, drawn whole at 1024 x 768 and at 1280 x 1024, and on a real X
// server: every text in its room, no control over another, the window on
// the screen; and the Form 16A certificate printed to PDF and read back
// with poppler's pdftotext.
#include <gtest/gtest.h>

#include <map>

#include "accounts/tds/form16a.h"
#include "accounts/windows/tds/tdswindows.h"
#include "core/context.h"
#include "core/dbfserver.h"
#include "platform/gui/model.h"
#include "platform/gui/qt/cups_test_server.h"
#include "platform/gui/qt/layoutprobe.h"
#include "platform/gui/qt/qtbackend.h"
#include "platform/gui/qt/screens_testkit.h"
#include "platform/gui/qt/x11_testkit.h"
#include "platform/gui/shell.h"
#include "platform/runtime/date.h"
#include "platform/runtime/settings.h"
#include "reports/kit.h"
#include "ui/qtcompany_testkit.h"
#include "util/context.h"
#include "util/testkit.h"
#include "util/ui.h"

namespace tds_qt_test {

using rt::Value;

// Tells the two kinds of run apart: DrawnWhole is skipped unless this variable is set, and the PDF
// test is skipped when it is.
const char* const kScreenEnv = "VRQ_TDS_SCREEN";

using screenkit::expect_drawn_whole;

// The company's accounts, an entry of RAM KUMAR AGENCIES in certificate 1
// and that certificate's header.
void fill(qtcompany::Company& company) {
    using namespace qtcompany;
    // The entry of 10 May 2008 lies in this financial year and before the current date.
    company.set("STARTFY"_sym, day(2008, 4, 1));
    company.set("ENDFY"_sym, day(2009, 3, 31));
    company.set("CURRENTDATE"_sym, day(2008, 9, 30));
    company.set("PRINTERCOL"_sym, Value(80));
    company.set("HEDUCESSAC"_sym, Value("HECESS"));
    company.set("EDUCESSAC"_sym, Value("ECESS"));
    {
        auto a = table("ACCOUNT"_sym);
        for (const auto& [code, name] :
             std::initializer_list<std::pair<const char*, const char*>>{{"RK01", "RAM KUMAR AGENCIES"},
                                                                        {"TDSPAY", "TDS PAYABLE"},
                                                                        {"HECESS", "HIGHER EDUCATION CESS"},
                                                                        {"ECESS", "EDUCATION CESS"},
                                                                        {"SBI", "STATE BANK OF INDIA"}})
            row(*a,
                {{"ACISNO", Value(code)}, {"ACNAME", Value(name)}, {"ACPNAME", Value(name)}, {"ACSCISNO", Value(1)}});
        a->CLOSE();
        auto d = table("ACADDRES"_sym);
        // The certificate prints this PAN, so the PDF test looks for the same text.
        row(*d, {{"ACISNO", Value("RK01")}, {"ACSTATION", Value("PUNE")}, {"ACPAN", Value("AAAPK1234C")}});
        d->CLOSE();
        // These tables get no rows here, so the windows are drawn over a company without vouchers.
        for (const char* t : {"GRLEDGER", "GLPART", "SCHEDULE", "VHEADER", "VNTYPE"}) table(rt::Symbol(t))->CLOSE();
        auto e = table("TDSDTL"_sym);
        // The tax and its two cesses are whole rupees, 1235, 12 and 25, which the printed
        // certificate must add up to 1272. TFRMSEQNO 1 ties the entry to the header row written
        // below.
        row(*e, {{"TDSSEQNO", Value(1)},
                 {"TDSDATE", day(2008, 5, 10)},
                 {"ACISNO", Value("RK01")},
                 {"TAXACISNO", Value("TDSPAY")},
                 {"WDAMOUNT", Value(12345.67)},
                 {"TDSAMT", Value(1235.0)},
                 {"TDSSCAMT", Value(12.0)},
                 {"TDSEDUCESS", Value(25.0)},
                 {"WDACISNO", Value("SBI")},
                 {"BSRCODE", Value("0510308")},
                 {"TRNCHLNNO", Value("CH-12")},
                 {"DEPOSITDT", day(2008, 6, 7)},
                 {"TFRMSEQNO", Value(1)}});
        e->CLOSE();
        auto h = table("TFRMHDR"_sym);
        // The number matches TFRMSEQNO of the entry, and the acknowledgement number and the name
        // are looked for in the printed text.
        row(*h, {{"TFRMSEQNO", Value(1)},
                 {"TFRMACISNO", Value("RK01")},
                 {"NATURE", Value("Commission")},
                 {"FRTACKOW", Value("ACK-Q1-001")},
                 {"TFRISDATE", day(2008, 10, 15)},
                 {"TFRPLACE", Value("PUNE")},
                 {"TFRNAME", Value("A B DESHPANDE")},
                 {"TFRDESIG", Value("MANAGER ACCOUNTS")}});
        h->CLOSE();
    }
}

// The list's form on a new record, drawn whole with the given controls shown.
template <class List, class Form>
void form_drawn_whole(qtcompany::Company& company, const char* list_class, const char* title,
                      std::initializer_list<const char*> keys) {
    // This template runs once for each list, so a failure has to say which of them it belongs to.
    SCOPED_TRACE(list_class);
    auto list =
        rt::ref_cast<List>(rt::create(rt::Symbol(list_class), {Value(company.shell), Value(), Value(), Value()}));
    rt::send(*list, "SHOW"_sym);
    // Lets the pending window events run, so that the window is measured after it has been laid
    // out.
    qtcompany::pump();
    expect_drawn_whole(qtgui::drawn_window(*list));
    rt::send(*list, "TBADD"_sym);
    auto* form = dynamic_cast<Form*>(list->TBWINDOW.object_value());
    // A missing form ends the check here, before anything is read from it.
    ASSERT_NE(form, nullptr);
    qtcompany::pump();
    const qtgui::DrawnWindow d = qtgui::drawn_window(*form);
    expect_drawn_whole(d, {"TBCANCEL"});
    EXPECT_EQ(d.title, title);
    // Indexed by key, so the controls asked for can be found whatever order they are drawn in.
    std::map<std::string, qtgui::DrawnControl> by_key;
    for (const qtgui::DrawnControl& c : d.controls) by_key[c.key] = c;
    // The count is tested first, since operator[] alone would add an empty control for a key that
    // is missing. Each missing or hidden key is reported by name.
    for (const char* key : keys) EXPECT_TRUE(by_key.count(key) && by_key[key].visible) << key;
    // Cancel gives up the new record, and the form closes before the list that opened it. The next
    // call then starts without these windows.
    rt::send(*form, "TBCANCEL"_sym);
    qtcompany::pump();
    rt::send(*list, "TBEXIT"_sym);
}

using namespace qtcompany;

// The string has to match the suite and name of the test below, which runs once for each screen
// with the variable set.
VRQ_AT_TWO_SCREEN_SIZES_AND_AN_X_SERVER(TdsOnQt, kScreenEnv, "TdsOnQt.DrawnWhole")

TEST(TdsOnQt, DrawnWhole) {
    if (!std::getenv(kScreenEnv)) GTEST_SKIP() << "run by AtTwoScreenSizes on each screen size";
    Company company;
    fill(company);
    // The keys are the names of the form's members without their ODC or OCC prefix: ODCMENTRYNO is
    // drawn as MENTRYNO.
    form_drawn_whole<TDSENTRYBROWSER, TDSENTRYWINDOW>(
        company, "TDSENTRYBROWSER", "TDS Entry",
        {"MENTRYNO", "MDATE", "MPARTYAC", "MPARTYACNAME", "MAMOUNT", "MTDSPER", "MTDSAMOUNT", "MEDUCESSACNAME",
         "MSURCHARGEACNAME", "MSCHAMOUNT", "MBANKACNAME", "MTRNCHLNNO", "PBCREATEVOUCHER", "MVTNO", "MREMARK"});
    form_drawn_whole<TDSHDRBROWSER, TDSHDRWINDOW>(
        company, "TDSHDRBROWSER", "TDS FORM",
        {"MENTRYNO", "MPARTYACNAME", "MPANNO", "MPLACE", "MDESIGNATION", "MFOURTH", "MTODATE", "PBCREATETDSFORM"});
    // No message box may have come up on the way. front() is evaluated only when the check fails,
    // and then the list has at least one box.
    EXPECT_TRUE(company.quiet.boxes.empty()) << company.quiet.boxes.front();
}

TEST(TdsOnQt, Form16AOnAPdf) {
    // Printing does not depend on the screen size, so this test runs once, in the parent.
    if (std::getenv(kScreenEnv)) GTEST_SKIP() << "the child's own run";
    Company company;
    fill(company);
    auto r =
        rt::ref_cast<FORMTDS16AREPORT>(rt::create("FORMTDS16AREPORT"_sym, {GOMAINWINDOW, Value(false), Value(false)}));
    r->PAGEWIDTH = 79;
    // The quarter from April to June takes in the entry of 10 May, and the account picks its
    // party.
    r->take({.from = day(2008, 4, 1), .upto = day(2008, 6, 30), .accounts = {"RK01"}});
    // Without the file there is nothing for pdftotext to read, so the test stops here on a
    // failure.
    ASSERT_TRUE(reports::run_to(*r, 6, "F16A.PDF"));
    // The -layout option keeps words of one printed line together, and the closing dash sends the
    // text to standard output.
    const std::string text = cupstest::output_of("pdftotext -layout '" + company.folder.file("F16A.PDF") + "' -");
    // 1235 tax and 12 + 25 cess: 1272 deposited, in words.
    for (const char* part :
         {"FORM NO. 16A", "Certificate of deduction of tax at source under section 203", "RAM KUMAR AGENCIES",
          "ACK-Q1-001", "AAAPK1234C", "01/04/2008 To 30/06/2008", "12345.67", "1235.00", "37.00", "1272.00", "0510308",
          "CH-12", "ONE THOUSAND TWO HUNDRED SEVENTY TWO ONLY", "Full Name :A B DESHPANDE"})
        EXPECT_NE(text.find(part), std::string::npos) << part << "\n" << text;
    EXPECT_TRUE(company.quiet.boxes.empty()) << company.quiet.boxes.front();
}

}  // namespace tds_qt_test

// The bar-code windows on the toolkit: the "Change Bar Code" window and the
// purchase label window's parameter window drawn whole at 1024x768 and
// 1280x1024 offscreen and on an X server; a change made through the drawn
// window reaches the batch and stock tables; and the purchase labels of a
// purchase's stock lines reach a raw queue of a print server started for
// the test, byte for byte as the spool holds them.
#include <gtest/gtest.h>

#include <string>

#include "platform/gui/model.h"
#include "platform/gui/qt/cups_test_server.h"
#include "platform/gui/qt/layoutprobe.h"
#include "platform/gui/qt/qtbackend.h"
#include "platform/gui/qt/screens_testkit.h"
#include "platform/gui/qt/x11_testkit.h"
#include "platform/gui/shell.h"
#include "platform/os/paths.h"
#include "platform/runtime/settings.h"
#include "tables/kit/values.h"
#include "tables/testkit.h"
#include "trade/labels/labeldevice.h"
#include "trade/windows/labels/changelotno.h"
#include "trade/windows/labels/purchaselabels.h"
#include "ui/qtcompany_testkit.h"
#include "util/context.h"

namespace lotnumbers_qt_test {

using rt::Value;

const char* const kScreenEnv = "VRQ_LOTNUMBERS_SCREEN";

screenkit::ChildRun run_child(const char* test, int width, int height, const std::string& x_display = {}) {
    return screenkit::run_at_screen(kScreenEnv, test, width, height, x_display);
}

const char* const kChildren[] = {"LotNumbersOnQt.ChangeWindowDrawnAndUsed", "LotNumbersOnQt.PurchaseLabelWindowDrawn",
                                 "LotNumbersOnQt.FirstEditionPurchaseLabelWindowDrawn"};

size_t count_of(const std::string& text, const std::string& part) {
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++n;
    return n;
}

// A second-edition company with a product of a bar code of its own and one
// without, their batches and a purchase's stock lines.
void second_edition_company() {
    GOQXCONST = Value(rt::create("QXCONSTCLASS"_sym));
    GOSYSCONST = Value(rt::create("SYSCONSTCLASS"_sym, {Value("QX")}));
    rt::assign(GOGLOBALCONST, "BHNOWIDTH"_sym, Value(10));
    rt::assign(GOGLOBALCONST, "CUSERCODE"_sym, Value("RAVI"));
    rt::assign(GOSYSCONST, "BHPRMPT"_sym, Value("Batch No."));
    auto products = qtcompany::table("PRODUCT"_sym);
    qtcompany::row(*products, {{"PDCODE", Value("P1")}, {"PDNAME", Value("PARACIP 500")}, {"LOTNO", Value(0)}});
    qtcompany::row(*products, {{"PDCODE", Value("AB 2")}, {"PDNAME", Value("CROCIN  ADV")}, {"LOTNO", Value(500)}});
    products->CLOSE();
    auto batches = qtcompany::table("BATCH"_sym);
    auto stock = qtcompany::table("C_STOCK"_sym);
    for (auto [code, no, lot, mrp] : {std::tuple{"P1", "B1", 1000001.0, 45.0}, std::tuple{"P1", "B 2", 1000002.0, 40.0},
                                      std::tuple{"AB 2", "", 500.0, 30.0}}) {
        qtcompany::row(*batches,
                       {{"BHPDCODE", Value(code)}, {"BHNO", Value(no)}, {"LOTNO", Value(lot)}, {"BHMRP", Value(mrp)}});
        qtcompany::row(*stock, {{"PDCD", Value(code)},
                                {"BHNO", Value(no)},
                                {"STSR", Value("P")},
                                {"LOTNO", Value(lot)},
                                {"TOTQTY1", Value(2)}});
    }
    batches->CLOSE();
    stock->CLOSE();
    qtcompany::table("C_SCHMST"_sym)->CLOSE();
    auto short_list = qtcompany::table("C_PDMST"_sym);
    qtcompany::row(*short_list, {{"PDCD", Value("P1")}, {"PDNAME", Value("PARACIP 500")}});
    qtcompany::row(*short_list, {{"PDCD", Value("AB 2")}, {"PDNAME", Value("CROCIN  ADV")}});
    short_list->CLOSE();
    auto suppliers = qtcompany::table("SUPPLIER"_sym);
    qtcompany::row(*suppliers, {{"SUCODE", Value("S1")}, {"SUNAME", Value("ANAND  AGENCIES")}});
    suppliers->CLOSE();
}

std::multiset<double> lots(const char* cls, const char* code_field, const char* code, const char* batch) {
    auto t = qtcompany::table(rt::Symbol(cls));
    std::multiset<double> out;
    for (t->go_top(); !t->eof(); t->skip(1))
        if (tables::trimmed(*t, rt::Symbol(code_field)) == code && tables::trimmed(*t, "BHNO"_sym) == batch)
            out.insert(tables::num(t->get("LOTNO"_sym)));
    t->CLOSE();
    return out;
}

// The main window as the per-user parameter sets reach it.
class QTLOTMAIN : public gui::SHELLWINDOW {
    RT_CLASS(QTLOTMAIN)
public:
    Value GETURFILETABLE(rt::Args) { return Value(rt::create("URFILESERVER"_sym)); }
};

// The company's main window replaced by one that holds the per-user sets,
// for as long as the object lives.
class UserMain {
public:
    explicit UserMain(qtcompany::Company& c) {
        QTLOTMAIN::static_class();
        qtcompany::table("URFILE"_sym)->CLOSE();
        shell_ = rt::ref_cast<gui::SHELLWINDOW>(rt::create("QTLOTMAIN"_sym));
        rt::assign(Value(shell_), "SIZE"_sym, gui::make_dimension({c.screen.width, c.screen.height - 40}));
        rt::send(*shell_, "SHOW"_sym);
        GOMAINWINDOW = Value(shell_);
    }
    ~UserMain() {
        if (shell_->alive()) rt::send(*shell_, "DESTROY"_sym);
    }

private:
    rt::Ref<gui::SHELLWINDOW> shell_;
};

// The label set-up of the company: the TSC type on DOS text.
void tsc_setup() {
    auto device = rt::ref_cast<CBARLABELDEVICE>(rt::create("CBARLABELDEVICE"_sym));
    device->INIT({Value()});
    device->MCOMPNAME = "SHREE GANESH MEDICALS";
    device->MPRINTERNAME = "TSC";
    device->LBLFILENAME = "TSC";
    device->DOSBASED = true;
    device->SAVEPARAM();
}

// A first-edition company: two products with short codes, a batch each
// (one blank), the supplier and a purchase's STOCK lines.
void first_edition_company() {
    GOSYSCONST = Value(rt::create("SYSCONSTCLASS"_sym, {Value("KN")}));
    rt::assign(GOGLOBALCONST, "BHNOWIDTH"_sym, Value(10));
    rt::assign(GOGLOBALCONST, "CUSERCODE"_sym, Value("RAVI"));
    auto products = qtcompany::table("PRODUCT"_sym);
    qtcompany::row(*products, {{"PDCODE", Value("P1")}, {"PDNAME", Value("PARACIP 500")}});
    qtcompany::row(*products, {{"PDCODE", Value("AB 2")}, {"PDNAME", Value("CROCIN  ADV")}});
    products->CLOSE();
    auto batches = qtcompany::table("BATCH"_sym);
    auto stock = qtcompany::table("STOCK"_sym);
    for (auto [code, no, lot, mrp, qty] :
         {std::tuple{"P1", "B1", 1000001.0, 45.0, 2}, std::tuple{"AB 2", "", 500.0, 30.0, 1}}) {
        qtcompany::row(*batches,
                       {{"BHPDCODE", Value(code)}, {"BHNO", Value(no)}, {"LOTNO", Value(lot)}, {"BHMRP", Value(mrp)}});
        qtcompany::row(*stock, {{"STPDCODE", Value(code)}, {"STBHNO", Value(no)}, {"STQTYIN", Value(qty)}});
    }
    batches->CLOSE();
    stock->CLOSE();
    auto suppliers = qtcompany::table("SUPPLIER"_sym);
    qtcompany::row(*suppliers, {{"SUCODE", Value("S1")}, {"SUNAME", Value("ANAND  AGENCIES")}});
    suppliers->CLOSE();
}

// The first edition's label set-up: the TVSE type on DOS text.
void tvs_setup() {
    auto device = rt::ref_cast<CBARLABELDEVICE>(rt::create("BARLABELDEVICE"_sym));
    device->INIT({Value()});
    device->MCOMPNAME = "SHREE GANESH MEDICALS";
    device->MPRINTERNAME = "TVS";
    device->LBLFILENAME = "TVS";
    device->DOSBASED = true;
    device->SAVEPARAM();
}

// One TVSE label job of the default first-edition format, one label a
// line, each row on a new line (CR LF before it).
std::string tvs_job(const std::string& name, const std::string& mrp, const std::string& lot) {
    std::string s;
    for (const char* r :
         {"SIZE 90.2 mm, 19.1 mm", "GAP 3 mm, 0 mm", "SPEED 4", "DENSITY 7", "DIRECTION 0,0", "REFERENCE 0,0",
          "OFFSET 0 mm", "SHIFT 0", "SET PEEL OFF", "SET CUTTER OFF", "SET TEAR ON", "CLS", "CODEPAGE 850"})
        s += "\r\n" + std::string(r);
    s += "\r\nTEXT  707, 138,\"0\",180,7,5,\"SHREE GANESH MEDICALS\"";
    s += "\r\nTEXT  707, 125,\"0\",180,8,4,\"" + name + "\"";
    s += "\r\nTEXT  707, 113,\"ROMAN.TTF\",180,1,5,\"MRP: \"";
    s += "\r\nTEXT  669, 113,\"ROMAN.TTF\",180,1,5,\"" + mrp + "\"";
    s += "\r\nTEXT  606, 113,\"0\",180,5,5,\"EXP: \"";
    s += "\r\nTEXT  568, 113,\"ROMAN.TTF\",180,1,5,\"  /  \"";  // no expiry
    s += "\r\nBARCODE  669,  88,\"128M\",38,0,180,1,2,\"" + lot + "\"";
    s += "\r\nTEXT  715,  42,\"3\",180,1,1,\"" + lot + "\"";
    s += "\r\nPRINT 1,1";
    return s;
}

// Opens the purchase label window of `report_class` over the stock table,
// checks that it is drawn whole with its title and the controls named, and
// leaves it.
void expect_label_window_drawn(rt::Symbol report_class, rt::Symbol stock_table,
                               std::initializer_list<const char*> controls) {
    auto stock = qtcompany::table(stock_table);
    const Value report(rt::create(report_class, {GOMAINWINDOW}));
    bool looked = false;
    qtgui::after(0, [&] {
        looked = true;
        const Value w = rt::access(report, "PARAMWINDOW"_sym);
        ASSERT_TRUE(w.is_object());
        qtcompany::pump();
        auto* win = dynamic_cast<gui::WINDOW*>(w.object_value());
        ASSERT_NE(win, nullptr);
        const qtgui::DrawnWindow d = qtgui::drawn_window(*win);
        screenkit::expect_drawn_whole(d);
        EXPECT_EQ(d.title, "Bar Code Labels");
        for (const char* c : controls)
            EXPECT_TRUE(rt::send(w, "GETCONTROL"_sym, {Value(rt::Symbol(c))}).is_object()) << c;
        rt::send(w, "PUSHEXITBUTTON"_sym);
    });
    rt::send(
        report, "EXPOSE"_sym,
        {Value("P1"), Value("B1"), Value(1), Value("S1"), qtcompany::day(2026, 12, 1), Value(), Value(), Value(stock)});
    EXPECT_TRUE(looked);
    stock->CLOSE();
}

const rt::Class& QTLOTMAIN::static_class() {
    static const rt::Class& c = rt::ClassDef<QTLOTMAIN>("QTLOTMAIN", gui::SHELLWINDOW::static_class())
                                    .creatable()
                                    .method("GETURFILETABLE", &QTLOTMAIN::GETURFILETABLE)
                                    .build();
    return c;
}

VRQ_AT_TWO_SCREEN_SIZES_AND_AN_X_SERVER(LotNumbersOnQt, kScreenEnv, kChildren)

TEST(LotNumbersOnQt, ChangeWindowDrawnAndUsed) {
    if (!std::getenv(kScreenEnv)) GTEST_SKIP() << "run by AtTwoScreenSizes on each screen size";
    qtcompany::Company company;
    second_edition_company();
    auto w = rt::ref_cast<CHANGELOTNOWINDOW>(rt::create("CHANGELOTNOWINDOW"_sym, {GOMAINWINDOW}));
    rt::send(*w, "SHOW"_sym);
    qtcompany::pump();
    const qtgui::DrawnWindow d = qtgui::drawn_window(*w);
    screenkit::expect_drawn_whole(d);
    EXPECT_EQ(d.title, "Change Bar Code");
    // A batch of P1 given a new number through the window's controls.
    auto set = [&](const char* name, const Value& v) {
        rt::assign(ui::control(*w, rt::Symbol(std::string("ODC") + name)), "VALUE"_sym, v);
    };
    set("MPDNAME", Value("PARACIP 500"));
    set("MPDCD", Value("P1"));
    set("MBHNO", Value("B 2"));
    set("MNEWLOTNO", Value("88001"));
    EXPECT_TRUE(rt::is_true(rt::send(*w, "PBCHANGE"_sym)));
    EXPECT_TRUE(company.quiet.boxes.empty()) << company.quiet.boxes.front();
    EXPECT_EQ(lots("BATCH", "BHPDCODE", "P1", "B 2"), std::multiset<double>{88001});
    EXPECT_EQ(lots("C_STOCK", "PDCD", "P1", "B 2"), (std::multiset<double>{88001}));
    EXPECT_EQ(lots("BATCH", "BHPDCODE", "P1", "B1"), std::multiset<double>{1000001});
    rt::send(*w, "DESTROY"_sym);
}

TEST(LotNumbersOnQt, PurchaseLabelWindowDrawn) {
    if (!std::getenv(kScreenEnv)) GTEST_SKIP() << "run by AtTwoScreenSizes on each screen size";
    qtcompany::Company company;
    second_edition_company();
    tsc_setup();
    UserMain main(company);
    expect_label_window_drawn("CPHEPRINT"_sym, "C_STOCK"_sym, {"ALLPD", "PBBARCODESETUP"});
}

// In a process of its own: the toolkit's list of printers is read once per
// process, and an earlier test's print server is gone by now.
TEST(LotNumbersOnQt, PurchaseLabelsPrinted) {
    if (std::getenv(kScreenEnv)) GTEST_SKIP() << "the child's own run";
    const screenkit::ChildRun r = run_child("LotNumbersOnQt.PurchaseLabelsReachARawQueueByteForByte", 1024, 768);
    if (r.output.find("no print server for the test") != std::string::npos) GTEST_SKIP() << r.output;
    EXPECT_TRUE(r.passed) << r.output;
}

TEST(LotNumbersOnQt, PurchaseLabelsReachARawQueueByteForByte) {
    if (!std::getenv(kScreenEnv)) GTEST_SKIP() << "run by PurchaseLabelsPrinted in a process of its own";
    cupstest::CupsServer cups;
    if (!cups.start()) GTEST_SKIP() << "no print server for the test: " << cups.error();
    ASSERT_TRUE(cups.add_queue("LABELS")) << cups.error();
    qtcompany::Company company;
    second_edition_company();
    tsc_setup();
    company.set("PRINTERPORT"_sym, Value("LABELS"));
    company.set("PRNSETUPSTR"_sym, Value(""));
    company.set("F2PRINTERPORT"_sym, Value(""));
    UserMain main(company);
    auto stock = qtcompany::table("C_STOCK"_sym);
    stock->go_to(2);
    auto report = rt::ref_cast<CPHEPRINT>(rt::create("CPHEPRINT"_sym, {GOMAINWINDOW}));
    qtgui::after(0, [&] {
        const Value w = rt::access(*report, "PARAMWINDOW"_sym);
        ASSERT_TRUE(w.is_object());
        qtcompany::pump();
        rt::assign(rt::send(w, "GETCONTROL"_sym, {Value("ALLPD"_sym)}), "VALUE"_sym, Value(true));
        // Output to the printer, as the window proposes.
        EXPECT_EQ(rt::alltrim(rt::string_or_text(rt::send(w, "GETPARAMVALUE"_sym, {Value("ZZPRINTOPT"_sym)}))), "P");
        rt::send(w, "PUSHOKBUTTON"_sym);
    });
    rt::send(
        *report, "EXPOSE"_sym,
        {Value("P1"), Value("B1"), Value(1), Value("S1"), qtcompany::day(2026, 12, 1), Value(), Value(), Value(stock)});
    EXPECT_EQ(stock->recno(), 2);
    stock->CLOSE();
    EXPECT_TRUE(company.quiet.boxes.empty()) << company.quiet.boxes.front();
    const std::string spool = cupstest::read_file(os::resolve(report->OUTPUTFILE));
    // Three lines of two labels each: a job per label, each with the
    // batch's bar code twice (bars and text) and its M.R.P.
    EXPECT_EQ(count_of(spool, "CLS\r\n"), 6u) << spool;
    EXPECT_EQ(count_of(spool, "\"000001000001\""), 4u) << spool;
    EXPECT_EQ(count_of(spool, "\"000001000002\""), 4u) << spool;
    EXPECT_EQ(count_of(spool, "\"000000000500\""), 4u) << spool;
    EXPECT_EQ(count_of(spool, "TEXT 0250,0028,\"0\",180,4,5,\"ANAND  AGENCIES\"\r\n"), 6u) << spool;
    EXPECT_EQ(count_of(spool, "\"45.00\""), 2u) << spool;
    EXPECT_EQ(cups.wait_output("LABELS"), spool) << cups.log();
    GOQXCONST = Value();
}

TEST(LotNumbersOnQt, FirstEditionPurchaseLabelWindowDrawn) {
    if (!std::getenv(kScreenEnv)) GTEST_SKIP() << "run by AtTwoScreenSizes on each screen size";
    qtcompany::Company company;
    first_edition_company();
    tvs_setup();
    UserMain main(company);
    expect_label_window_drawn("PHEPRINT"_sym, "STOCK"_sym, {"ALLPD", "MQTY", "PBBARCODESETUP"});
}

TEST(LotNumbersOnQt, FirstEditionPurchaseLabelsPrinted) {
    if (std::getenv(kScreenEnv)) GTEST_SKIP() << "the child's own run";
    const screenkit::ChildRun r =
        run_child("LotNumbersOnQt.FirstEditionPurchaseLabelsReachARawQueueByteForByte", 1024, 768);
    if (r.output.find("no print server for the test") != std::string::npos) GTEST_SKIP() << r.output;
    EXPECT_TRUE(r.passed) << r.output;
}

TEST(LotNumbersOnQt, FirstEditionPurchaseLabelsReachARawQueueByteForByte) {
    if (!std::getenv(kScreenEnv)) GTEST_SKIP() << "run by FirstEditionPurchaseLabelsPrinted in a process of its own";
    cupstest::CupsServer cups;
    if (!cups.start()) GTEST_SKIP() << "no print server for the test: " << cups.error();
    ASSERT_TRUE(cups.add_queue("LABELS")) << cups.error();
    qtcompany::Company company;
    first_edition_company();
    tvs_setup();
    company.set("PRINTERPORT"_sym, Value("LABELS"));
    company.set("PRNSETUPSTR"_sym, Value(""));
    UserMain main(company);
    auto stock = qtcompany::table("STOCK"_sym);
    stock->go_to(2);
    auto report = rt::ref_cast<PHEPRINT>(rt::create("PHEPRINT"_sym, {GOMAINWINDOW}));
    qtgui::after(0, [&] {
        const Value w = rt::access(*report, "PARAMWINDOW"_sym);
        ASSERT_TRUE(w.is_object());
        qtcompany::pump();
        rt::assign(rt::send(w, "GETCONTROL"_sym, {Value("ALLPD"_sym)}), "VALUE"_sym, Value(true));
        rt::send(w, "PUSHOKBUTTON"_sym);
    });
    rt::send(
        *report, "EXPOSE"_sym,
        {Value("P1"), Value("B1"), Value(7), Value("S1"), qtcompany::day(2026, 12, 1), Value(), Value(), Value(stock)});
    EXPECT_EQ(stock->recno(), 2);
    stock->CLOSE();
    EXPECT_TRUE(company.quiet.boxes.empty()) << company.quiet.boxes.front();
    const std::string spool = cupstest::read_file(os::resolve(report->OUTPUTFILE));
    // Every line with its quantity: two labels of P1, one of the blank batch.
    const std::string para = tvs_job("PARACIP 500", "45.00", "000001000001");
    EXPECT_EQ(spool, para + para + tvs_job("CROCIN  ADV", "30.00", "000000000500"));
    EXPECT_EQ(cups.wait_output("LABELS"), spool) << cups.log();
}

}  // namespace lotnumbers_qt_test

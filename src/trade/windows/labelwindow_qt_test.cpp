// The bar-code label windows of both editions on the toolkit: each opened as
// the main window's command opens it over a distributor's masters of its edition
// (short codes, names with inner blanks; batch numbers 9 and 10 and a batch
// out of stock, or a blank batch number), its
// parameter window drawn whole at 1024 x 768 and 1280 x 1024 and on an X
// server; then every company and product picked and OK pressed, and the
// TSC labels, one job for every unit of stock of each batch, reach the raw
// queue of a print server started for the test byte for byte as worked out
// from the default label file.
#include <gtest/gtest.h>

#include <initializer_list>
#include <map>
#include <string>

#include "platform/gui/model.h"
#include "platform/gui/qt/cups_test_server.h"
#include "platform/gui/qt/layoutprobe.h"
#include "platform/gui/qt/screens_testkit.h"
#include "platform/gui/window.h"
#include "platform/runtime/strfuncs.h"
#include "trade/labels/labeldevice.h"
#include "trade/labels/labelstreams_testkit.h"
#include "trade/windows/labels/barcodeprint.h"
#include "ui/qtcompany_testkit.h"

namespace labelwindow_qt_test {

using rt::Value;

const char* const kScreenEnv = "VRQ_LABELWINDOW_SCREEN";

// The parameter window drawn whole, its own rows visible, the list buttons
// side by side on the row below the mode.
void expect_label_window_drawn(gui::WINDOW& win) {
    const qtgui::DrawnWindow d = qtgui::drawn_window(win);
    screenkit::expect_drawn_whole(d);
    EXPECT_EQ(d.title, "Bar Code Labels");
    std::map<std::string, qtgui::DrawnControl> by_key;
    for (const qtgui::DrawnControl& c : d.controls) by_key[c.key] = c;
    for (const char* key : {"PRINTBY", "PBCOMPLIST", "PBPRODLIST", "PBBARCODESETUP"})
        EXPECT_TRUE(by_key.count(key) && by_key[key].visible) << key;
    EXPECT_GE(by_key["PBCOMPLIST"].rect.y, by_key["PRINTBY"].rect.y + by_key["PRINTBY"].rect.height);
    EXPECT_LE(by_key["PBCOMPLIST"].rect.x + by_key["PBCOMPLIST"].rect.width, by_key["PBPRODLIST"].rect.x);
}

// A window of that caption among the top windows and the windows they own.
gui::WINDOW* find_window(const std::vector<gui::WINDOW*>& windows, const std::string& caption) {
    for (gui::WINDOW* w : windows) {
        if (w->alive() && w->caption() == caption) return w;
        if (gui::WINDOW* inner = find_window(w->owned_windows(), caption)) return inner;
    }
    return nullptr;
}

// The label run of that class over the company's main window, exposed as
// the main window's command of the same name does (kept by the caller).
rt::Ref<rt::Object> open_labels(rt::Symbol cls, qtcompany::Company& company) {
    rt::Ref<rt::Object> w = rt::create(cls, {Value(company.shell), Value(false), Value(false)});
    rt::send(*w, "EXPOSE"_sym);
    return w;
}

// A table of the class over the company's file of that name, made when missing.
rt::Ref<DBFSERVER> on_file(const char* cls, const char* file) {
    return rt::ref_cast<DBFSERVER>(
        rt::create(rt::Symbol(cls), {Value(file), Value(), Value(), Value(), Value(), Value(), Value(), Value(2)}));
}

// The label settings of the machine: labels to the raw queue LABELS.
void label_settings(qtcompany::Company& company) {
    company.set("IDATE"_sym, qtcompany::day(2026, 4, 1));
    company.set("BHNOWIDTH"_sym, Value(10));
    company.set("MACHINEID"_sym, Value("LABEL1"));
    company.set("PRINTERPORT"_sym, Value("LABELS"));
    company.set("PRNSETUPSTR"_sym, Value(""));
}

// The two companies (groups), out of code order.
void add_groups() {
    auto groups = qtcompany::table("GROUP"_sym);
    qtcompany::row(*groups, {{"GPCODE", Value("G2")}, {"GPNAME", Value("CIPLA  LTD")}});
    qtcompany::row(*groups, {{"GPCODE", Value("G1")}, {"GPNAME", Value("ALKEM LABS")}});
    groups->CLOSE();
}

struct Lot {
    const char* product;
    const char* number;
    double stock;
    int lot;
    Value expiry;
};

// The batches, each at an M.R.P. of 30.50.
void add_lots(DBFSERVER& batches, std::initializer_list<Lot> lots) {
    for (const Lot& b : lots)
        qtcompany::row(batches, {{"BHPDCODE", Value(b.product)},
                                 {"BHNO", Value(b.number)},
                                 {"BHCURQTY", Value(b.stock)},
                                 {"LOTNO", Value(b.lot)},
                                 {"BHMRP", Value(30.5)},
                                 {"BHEXPIRY", b.expiry}});
}

// The label device of the class saved with the company's name and the TSC
// printer and its default label file.
void save_tsc_device(rt::Symbol cls) {
    auto device = rt::ref_cast<CBARLABELDEVICE>(rt::create(cls, {Value()}));
    device->MCOMPNAME = "SHREE  GANESH MEDICALS";
    device->MPRINTERNAME = "TSC";
    device->LBLFILENAME = "TSC";
    ASSERT_TRUE(device->SAVEPARAM());
}

// One TSC job of the default label file, the supplier left empty.
std::string tsc_job(const std::string& lot, const std::string& batch, const std::string& expiry,
                    const std::string& mrp) {
    return labelstreams::tsc_job("SHREE  GANESH MEDICALS", lot, batch, expiry, mrp);
}

using namespace qtcompany;

VRQ_AT_TWO_SCREEN_SIZES(LabelWindowOnQt, kScreenEnv, "LabelWindowOnQt.DrawnAndPrinted")
VRQ_AT_TWO_SCREEN_SIZES(FirstEditionLabelWindowOnQt, kScreenEnv, "FirstEditionLabelWindowOnQt.DrawnAndPrinted")

TEST(LabelWindowOnQt, DrawnAndPrinted) {
    if (!std::getenv(kScreenEnv)) GTEST_SKIP() << "run by AtTwoScreenSizes on each screen size";
    cupstest::CupsServer cups;
    if (!cups.start()) GTEST_SKIP() << "no print server for the test: " << cups.error();
    ASSERT_TRUE(cups.add_queue("LABELS")) << cups.error();
    qtcompany::Company company;
    GOQXCONST = Value(rt::create("QXCONSTCLASS"_sym));
    GOSYSCONST = Value(rt::create("SYSCONSTCLASS"_sym, {Value("QX")}));
    label_settings(company);
    {
        auto products = on_file("C_PD1MST", "PRODUCT");
        row(*products, {{"PDCODE", Value("P7")}, {"PDNAME", Value("PARA  500 TAB")}, {"PDGPCODE", Value("G1")}});
        row(*products, {{"PDCODE", Value("P3")}, {"PDNAME", Value("CROCIN  DROPS")}, {"PDGPCODE", Value("G2")}});
        products->CLOSE();
        add_groups();
        auto batches = on_file("C_BATCH", "BATCH");
        add_lots(*batches, {{"P7", "B1", 2, 1234, day(2027, 3, 31)},
                            {"P3", "10", 1, 77, day(2026, 12, 31)},
                            {"P3", "9", 1, 76, day(2026, 11, 30)},
                            {"P3", "B0", 0, 78, day(2026, 11, 30)}});
        batches->CLOSE();
        for (const char* t : {"SUPPLIER", "C_PDMST", "GENMAST", "CATMST"}) table(rt::Symbol(t))->CLOSE();
        ASSERT_NO_FATAL_FAILURE(save_tsc_device("CBARLABELDEVICE"_sym));
    }

    // Opened over the main window as its command opens it.
    const rt::Ref<rt::Object> opened = open_labels("CBARCODEPRINT"_sym, company);
    pump();
    gui::WINDOW* win = find_window(gui::model().top_windows(), "Bar Code Labels");
    ASSERT_NE(win, nullptr);
    expect_label_window_drawn(*win);

    // Every company and every product ticked without their dialogs, then OK.
    const Value window(win);
    const Value target = rt::access(window, "EVENTTARGET"_sym);
    ASSERT_TRUE(target.is_object());
    auto* labels = dynamic_cast<CBARCODEPRINT*>(target.object_value());
    ASSERT_NE(labels, nullptr);
    rt::send(*labels, "PBCOMPLIST"_sym, {window, Value(false), Value(true)});
    rt::send(*labels, "PBPRODLIST"_sym, {window, Value(false), Value(true)});
    ASSERT_EQ(labels->MPDCDARR.size(), 2u);
    rt::send(window, "PUSHOKBUTTON"_sym);
    pump();
    const std::string expected = tsc_job("000000000076", "9         ", "11/2026", "30.50") +
                                 tsc_job("000000000077", "10        ", "12/2026", "30.50") +
                                 tsc_job("000000001234", "B1        ", "03/2027", "30.50") +
                                 tsc_job("000000001234", "B1        ", "03/2027", "30.50");
    EXPECT_EQ(cups.wait_output("LABELS"), expected) << cups.log();
    EXPECT_TRUE(company.quiet.boxes.empty()) << company.quiet.boxes.front();
    GOQXCONST = Value();
}

TEST(FirstEditionLabelWindowOnQt, DrawnAndPrinted) {
    if (!std::getenv(kScreenEnv)) GTEST_SKIP() << "run by AtTwoScreenSizes on each screen size";
    cupstest::CupsServer cups;
    if (!cups.start()) GTEST_SKIP() << "no print server for the test: " << cups.error();
    ASSERT_TRUE(cups.add_queue("LABELS")) << cups.error();
    qtcompany::Company company;
    label_settings(company);
    {
        auto products = table("PRODUCT"_sym);
        row(*products, {{"PDCODE", Value("P1")}, {"PDNAME", Value("PARA  500 TAB")}, {"PDGPCODE", Value("G1")}});
        row(*products, {{"PDCODE", Value("P12")}, {"PDNAME", Value("DOLO  650")}, {"PDGPCODE", Value("G2")}});
        products->CLOSE();
        add_groups();
        auto batches = table("BATCH"_sym);
        add_lots(*batches, {{"P1", "7", 1, 502, day(2027, 5, 31)},
                            {"P1", "", 2, 501, day(2027, 2, 28)},
                            {"P12", "K 2", 1, 640, day(2026, 10, 31)}});
        batches->CLOSE();
        for (const char* t : {"SUPPLIER", "C_PDMST"}) table(rt::Symbol(t))->CLOSE();
        ASSERT_NO_FATAL_FAILURE(save_tsc_device("BARLABELDEVICE"_sym));
    }

    const rt::Ref<rt::Object> opened = open_labels("BARCODEPRINT"_sym, company);
    pump();
    gui::WINDOW* win = find_window(gui::model().top_windows(), "Bar Code Labels");
    ASSERT_NE(win, nullptr);
    expect_label_window_drawn(*win);

    // The groups listed without their dialog (none ticked: the first
    // edition's group list ignores the tick flag), ALKEM ticked by hand,
    // then its product listed ticked.
    const Value window(win);
    auto* labels = dynamic_cast<BARCODEPRINT*>(rt::access(window, "EVENTTARGET"_sym).object_value());
    ASSERT_NE(labels, nullptr);
    rt::send(*labels, "PBCOMPLIST"_sym, {window, Value(false), Value(true)});
    ASSERT_EQ(labels->MGPCDARR.size(), 2u);
    for (const Value& r : labels->MGPCDARR) {
        EXPECT_FALSE(rt::is_true(r.as_array().get(2)));
        r.as_array().at(2) = Value(rt::rtrim(rt::string_or_empty(r.as_array().get(1))) == "G1");
    }
    rt::send(*labels, "PBPRODLIST"_sym, {window, Value(false), Value(true)});
    ASSERT_EQ(labels->MPDCDARR.size(), 1u);
    rt::send(window, "PUSHOKBUTTON"_sym);
    pump();
    const std::string expected = tsc_job("000000000501", "          ", "02/2027", "30.50") +
                                 tsc_job("000000000501", "          ", "02/2027", "30.50") +
                                 tsc_job("000000000502", "7         ", "05/2027", "30.50");
    EXPECT_EQ(cups.wait_output("LABELS"), expected) << cups.log();
    EXPECT_TRUE(company.quiet.boxes.empty()) << company.quiet.boxes.front();
}

}  // namespace labelwindow_qt_test

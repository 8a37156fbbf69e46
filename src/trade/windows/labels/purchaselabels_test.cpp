// The purchase bar-code label window on the robot: one purchased item with
// the count typed in the window, or every line of a purchase's stock lines
// with each line's charged quantity, printed through the label device's
// "TSC TTP-244 Plus" type as raw command rows; the caller's stock table is
// back on its record afterwards, the count edit follows "All Products", and
// the printer port is kept per user.
#include "trade/windows/labels/purchaselabels.h"

#include <filesystem>
#include <string>

#include "admin/register.h"
#include "platform/gui/control.h"
#include "platform/gui/headless.h"
#include "platform/gui/rawport.h"
#include "reports/register.h"
#include "tables/kit/values.h"
#include "trade/labels/labeldevice.h"
#include "trade/windows/testkit.h"
#include "util/params.h"
#include "util/register.h"

using namespace tradewintest;

namespace purchaselabels_test {

size_t count_of(const std::string& text, const std::string& part) {
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++n;
    return n;
}

// The program's main window as the per-user parameter sets reach it.
class LABELMAIN : public rt::Object {
    RT_CLASS(LABELMAIN)
public:
    Value GETURFILETABLE(rt::Args) { return Value(rt::create("URFILESERVER"_sym)); }
    Value STATUSMESSAGE(rt::Args) { return Value(); }
};

// The set-up both editions' label tests share: the main window, the user
// and the label printer on a raw port, the label device saved, and what
// reached the port.
class LabelFixture : public TradeWindowFixture {
protected:
    rt::Ref<DBFSERVER> stock;

    void start_labels(const char* port_type) {
        reports::register_classes();
        admin::register_classes();
        LABELMAIN::static_class();
        GOMAINWINDOW = Value(rt::create("LABELMAIN"_sym));
        set_global("PRINTMODE"_sym, Value("D"));
        set_global("MACHINEID"_sym, Value(""));
        set_global("PRINTERPORT"_sym, Value("LPT2"));
        gui::set_raw_port("LPT2", port_type);
        set_global("CUSERCODE"_sym, Value("RAVI"));
        taxes->CLOSE();
    }
    static void save_device(rt::Symbol device_class, const char* printer, const char* label_file) {
        auto device = rt::ref_cast<CBARLABELDEVICE>(rt::create(device_class));
        device->INIT({Value()});
        device->MCOMPNAME = "SHREE GANESH MEDICALS";
        device->MPRINTERNAME = printer;
        device->LBLFILENAME = label_file;
        device->DOSBASED = true;
        device->SAVEPARAM();
    }
    void TearDown() override {
        if (stock && stock->used()) stock->CLOSE();
        gui::clear_raw_ports();
        TradeWindowFixture::TearDown();
    }
    std::string printed() {
        std::string out;
        for (const auto& job : robot->backend().raw_printed) out += job.bytes;
        return out;
    }
};

class PurchaseLabels : public LabelFixture {
protected:
    const char* edition() const override { return "QX"; }

    void SetUp() override {
        TradeWindowFixture::SetUp();
        start_labels("TSC TTP-244 Plus");
        batches->CLOSE();
        auto products = make_server("C_PD1MST", Value(2), Value("PD_CD"), Value("PRODUCT"));
        add(*products, {{"PDCODE", Value("P7")}, {"PDNAME", Value("PARA  500 TAB")}});
        add(*products, {{"PDCODE", Value("AB 2")}, {"PDNAME", Value("CROCIN  ADV")}});
        products->CLOSE();
        auto short_list = make_server("C_PDMST", Value(2), Value("PD_CD"));
        add(*short_list, {{"PDCD", Value("P7")}, {"PDNAME", Value("PARA  500 TAB")}});
        add(*short_list, {{"PDCD", Value("AB 2")}, {"PDNAME", Value("CROCIN  ADV")}});
        short_list->CLOSE();
        auto suppliers = make_server("SUPPLIER", Value(2), Value("SU_CD"));
        add(*suppliers, {{"SUCODE", Value("S1")}, {"SUNAME", Value("ANAND  AGENCIES")}});
        suppliers->CLOSE();
        auto b = make_server("C_BATCH", Value(2), Value("BH_PB"), Value("BATCH"));
        add(*b, {{"PDCD", Value("P7")}, {"BHNO", Value("B1")}, {"MRP", Value(45)}, {"LOTNO", Value(1234)}});
        add(*b, {{"PDCD", Value("AB 2")}, {"BHNO", Value("")}, {"MRP", Value(30)}, {"LOTNO", Value(500)}});
        b->CLOSE();
        // The purchase's stock lines, not in code order.
        stock = make_server("C_STOCK", Value(2), Value("ST_PB"));
        for (auto [code, no, qty] : {std::tuple{"P7", "B1", 3}, std::tuple{"AB 2", "", 2}, std::tuple{"P7", "B1", 1}})
            add(*stock, {{"PDCD", Value(code)}, {"BHNO", Value(no)}, {"STSR", Value("P")}, {"TOTQTY1", Value(qty)}});
        stock->lib_setorder(Value(0));  // the caller's order: as entered
        // The label set-up: the TSC type in plain-text mode.
        save_device("CBARLABELDEVICE"_sym, "TSC", "TSC");
    }
};

}  // namespace purchaselabels_test

using namespace purchaselabels_test;

const rt::Class& LABELMAIN::static_class() {
    static const rt::Class& c = rt::ClassDef<LABELMAIN>("LABELMAIN")
                                    .creatable()
                                    .method("GETURFILETABLE", &LABELMAIN::GETURFILETABLE)
                                    .method("STATUSMESSAGE", &LABELMAIN::STATUSMESSAGE)
                                    .build();
    return c;
}

TEST_F(PurchaseLabels, OneItemWithTheCountTypedInTheWindow) {
    auto w = make<CPHEPRINT>("CPHEPRINT", {GOMAINWINDOW});
    robot->on_modal(Match::cls("PARAMETERWINDOW"), [&](Dialog& d) {
        EXPECT_FALSE(d.has("ALLPD"));  // no stock lines given
        EXPECT_EQ(rt::alltrim(rt::string_or_text(d.peek("MQTY"))), "5");
        d.set("MQTY", "2");
        d.click("PUSHREPOKBUTTON");
    });
    rt::send(*w, "EXPOSE"_sym,
             {Value("P7"), Value("B1"), Value(5), Value("S1"), date(2026, 12, 1), Value(), Value(), Value()});
    EXPECT_TRUE(robot->all_expectations_met());
    EXPECT_EQ(w->MQTY, 2);
    const std::string out = printed();
    // One label each time, with its bar code twice (bars and text).
    EXPECT_EQ(count_of(out, "CLS\r\n"), 2u) << out;
    EXPECT_EQ(count_of(out, "\"000000001234\""), 4u) << out;
    EXPECT_NE(out.find("ANAND  AGENCIES"), std::string::npos) << out;
    EXPECT_NE(out.find("\"45.00\""), std::string::npos) << out;  // the batch's M.R.P.
}

// No labels asked for: the window says so, and no job reaches the port.
TEST_F(PurchaseLabels, ACountOfNoLabelsSaysSoAndSendsNoJob) {
    auto w = make<CPHEPRINT>("CPHEPRINT", {GOMAINWINDOW});
    robot->on_modal(Match::cls("PARAMETERWINDOW"), [&](Dialog& d) {
        d.set("MQTY", "0");
        d.click("PUSHREPOKBUTTON");
        if (d.is_open()) d.click("PUSHREPEXITBUTTON");
    });
    robot->answer_box(Match::cls("TBINFOBOX").text("There are no labels to print."), "&Ok");
    rt::send(*w, "EXPOSE"_sym,
             {Value("P7"), Value("B1"), Value(5), Value("S1"), date(2026, 12, 1), Value(), Value(), Value()});
    EXPECT_TRUE(robot->all_expectations_met());
    EXPECT_TRUE(robot->backend().raw_printed.empty()) << printed();
}

TEST_F(PurchaseLabels, EveryLineOfThePurchaseWithItsQuantity) {
    stock->go_to(2);
    auto w = make<CPHEPRINT>("CPHEPRINT", {GOMAINWINDOW});
    robot->on_modal(Match::cls("PARAMETERWINDOW"), [&](Dialog& d) {
        ASSERT_TRUE(d.has("ALLPD"));
        EXPECT_TRUE(d.control("MQTY").enabled());
        d.click("ALLPD");
        EXPECT_FALSE(d.control("MQTY").enabled());
        d.click("ALLPD");
        EXPECT_TRUE(d.control("MQTY").enabled());
        d.click("ALLPD");
        d.click("PUSHREPOKBUTTON");
    });
    rt::send(*w, "EXPOSE"_sym,
             {Value("P7"), Value("B1"), Value(9), Value("S1"), date(2026, 12, 1), Value(), Value(), Value(stock)});
    EXPECT_TRUE(w->ALLPD);
    const rt::Array records = w->label_records();
    ASSERT_EQ(records.size(), 3u);
    const double counts[] = {3, 2, 1};
    for (size_t i = 0; i < 3; ++i) {
        const rt::Array r = records.get(i + 1).array_value();
        EXPECT_EQ(tables::num(r.get(5)), counts[i]) << i;
        EXPECT_EQ(rt::string_or_empty(r.get(3)), "S1");
    }
    const std::string out = printed();
    EXPECT_EQ(count_of(out, "CLS\r\n"), 6u) << out;
    EXPECT_EQ(count_of(out, "\"000000000500\""), 4u) << out;
    EXPECT_EQ(count_of(out, "\"000000001234\""), 8u) << out;
    // The caller's table is where it was.
    EXPECT_EQ(stock->recno(), 2);
}

TEST_F(PurchaseLabels, ThePrinterPortIsKeptPerUser) {
    set_global("F2PRINTERPORT"_sym, Value("LPT9"));
    gui::set_raw_port("COM1", "TSC TTP-244 Plus");  // the port the second user prints on
    auto show = [&](const char* user, const char* port_at_ok) {
        set_global("CUSERCODE"_sym, Value(user));
        auto w = make<CPHEPRINT>("CPHEPRINT", {GOMAINWINDOW});
        std::string seen;
        robot->on_modal(Match::cls("PARAMETERWINDOW"), [&](Dialog& d) {
            seen = rt::string_or_empty(rt::access(GOGLOBALCONST, "F2PRINTERPORT"_sym));
            set_global("F2PRINTERPORT"_sym, Value(port_at_ok));
            d.click("PUSHREPOKBUTTON");
        });
        rt::send(*w, "EXPOSE"_sym,
                 {Value("P7"), Value("B1"), Value(1), Value("S1"), date(2026, 12, 1), Value(), Value(), Value()});
        return seen;
    };
    // A user without a saved port starts with an empty one.
    EXPECT_EQ(show("RAVI", "LPT2"), "");
    EXPECT_EQ(show("ASHA", "COM1"), "");
    EXPECT_EQ(show("RAVI", "LPT2"), "LPT2");
    EXPECT_EQ(show("ASHA", "COM1"), "COM1");
}

// The set-up dialog drives its own controls: the bar font only through
// "..." (a confirmed font fills the edits, a cancelled one leaves them), a
// refusal shown with the dialog kept open, and OK saving what a new device
// restores.
TEST_F(PurchaseLabels, TheSetUpTakesTheChosenBarFontRefusesAndSaves) {
    set_sys("ITEMBYLOTNO"_sym, Value(true));
    auto device = rt::ref_cast<CBARLABELDEVICE>(rt::create("CBARLABELDEVICE"_sym));
    device->INIT({Value()});
    device->BARFONTNAME = "BC C39 3 to 1 Medium";
    device->BARFONTSIZE = 18;
    bool looked = false;
    robot->on_modal(Match::cls("PARAMETERWINDOW").caption("Bar Code Label SetUp"), [&](Dialog& d) {
        looked = true;
        for (const char* name : {"BARFONTNAME", "BARFONTSIZE"}) EXPECT_FALSE(d.control(name).enabled()) << name;
        EXPECT_EQ(device->TFONTNAME, "BC C39 3 to 1 Medium");
        EXPECT_EQ(device->TFONTSIZE, 18);
        d.click("PBFONT");
        EXPECT_EQ(rt::alltrim(rt::string_or_text(d.peek("BARFONTNAME"))), "EAN-13");
        EXPECT_EQ(d.peek("BARFONTSIZE").number_value(), 24);
        d.click("PBFONT");  // cancelled
        EXPECT_EQ(rt::alltrim(rt::string_or_text(d.peek("BARFONTNAME"))), "EAN-13");
        d.set("MNOOFLABELS", "3");
        d.set("NSTARTPOS", "4");
        d.click("PUSHOKBUTTON");
        EXPECT_TRUE(d.is_open());
        EXPECT_EQ(device->NSTARTPOS, 1);
        d.set("NSTARTPOS", "2");
        d.set("LBLFILENAME", "TSC2");
        d.click("PUSHOKBUTTON");
    });
    robot->answer_font(gui::FontSpec{.face = "EAN-13", .point_size = 24});
    robot->answer_font(std::nullopt);
    robot->answer_box(Match::cls("TBERRORBOX").text("InValid Start Position"), "&Ok");
    EXPECT_TRUE(rt::is_true(device->SETUP()));
    EXPECT_TRUE(looked);
    EXPECT_TRUE(robot->all_expectations_met());
    EXPECT_FALSE(device->OPARAMWIN.is_object());
    EXPECT_EQ(device->BARFONTNAME, "EAN-13");
    EXPECT_EQ(device->BARFONTSIZE, 24);
    EXPECT_EQ(device->MNOOFLABELS, 3);
    EXPECT_EQ(device->NSTARTPOS, 2);
    EXPECT_TRUE(std::filesystem::exists(dir.file("TSC2.PRN")));
    auto again = rt::ref_cast<CBARLABELDEVICE>(rt::create("CBARLABELDEVICE"_sym));
    again->INIT({Value()});
    EXPECT_EQ(again->BARFONTNAME, "EAN-13");
    EXPECT_EQ(again->BARFONTSIZE, 24);
    EXPECT_EQ(again->MNOOFLABELS, 3);
    EXPECT_EQ(rt::alltrim(again->LBLFILENAME), "TSC2");
    EXPECT_EQ(again->FMTARR.size(), 21u);
}

TEST_F(PurchaseLabels, TheFirstEditionsDeviceSharesTheSetUpAndOffersEveryPrinter) {
    set_sys("ITEMBYLOTNO"_sym, Value(false));
    auto device = rt::ref_cast<CBARLABELDEVICE>(rt::create("BARLABELDEVICE"_sym));
    device->INIT({Value()});
    // The set-up saved by the second edition's device.
    EXPECT_EQ(device->MPRINTERNAME, "TSC");
    EXPECT_EQ(device->MCOMPNAME, "SHREE GANESH MEDICALS");
    EXPECT_EQ(device->FMTARR.size(), 21u);
    robot->on_modal(Match::cls("PARAMETERWINDOW").caption("Bar Code Label SetUp"), [&](Dialog& d) {
        // A type the second edition offers only by lot number.
        d.select("MPRINTERNAME", "Zebra Z4000");
        EXPECT_EQ(rt::alltrim(rt::string_or_text(d.peek("MPRINTERNAME"))), "ZEB");
        d.set("LBLFILENAME", "ZEB1");
        d.click("PUSHOKBUTTON");
    });
    EXPECT_TRUE(rt::is_true(device->SETUP()));
    EXPECT_EQ(device->MPRINTERNAME, "ZEB");
    EXPECT_TRUE(std::filesystem::exists(dir.file("ZEB1.PRN")));
}

namespace purchaselabels_test {

// A first-edition company: PRODUCT, BATCH and the purchase's STOCK lines
// under the first edition's own field names, two items with short codes,
// one with a blank batch, labels on the "TVSE TT024-60PLUS" type, whose
// default format reads the product name, the M.R.P. and the expiry.
class FirstEditionPurchaseLabels : public LabelFixture {
protected:
    void SetUp() override {
        TradeWindowFixture::SetUp();
        util::register_functions();  // the format lines' date texts
        start_labels("TVSE TT024-60PLUS");
        auto products = make_server("PRODUCT", Value(2), Value("PD_CD"));
        add(*products, {{"PDCODE", Value("P7")}, {"PDNAME", Value("PARA  500 TAB")}});
        add(*products, {{"PDCODE", Value("AB 2")}, {"PDNAME", Value("CROCIN  ADV")}});
        products->CLOSE();
        auto suppliers = make_server("SUPPLIER", Value(2), Value("SU_CD"));
        add(*suppliers, {{"SUCODE", Value("S1")}, {"SUNAME", Value("ANAND  AGENCIES")}});
        suppliers->CLOSE();
        add(*batches, {{"BHPDCODE", Value("P7")},
                       {"BHNO", Value("B1")},
                       {"BHMRP", Value(45)},
                       {"BHEXPIRY", date(2027, 3, 31)},
                       {"LOTNO", Value(1234)}});
        add(*batches, {{"BHPDCODE", Value("AB 2")}, {"BHNO", Value("")}, {"BHMRP", Value(30)}, {"LOTNO", Value(500)}});
        batches->CLOSE();
        stock = make_server("STOCK", Value(2));
        for (auto [code, no, qty] : {std::tuple{"P7", "B1", 2}, std::tuple{"AB 2", "", 1}})
            add(*stock, {{"STPDCODE", Value(code)}, {"STBHNO", Value(no)}, {"STQTYIN", Value(qty)}});
        save_device("BARLABELDEVICE"_sym, "TVS", "TVS1");
    }
    // One TVSE label job as the default first-edition format makes it, one
    // label a line: the thirteen set-up rows, the company, product name,
    // "MRP: " and the M.R.P., "EXP: " and the expiry's month and year, the
    // bar code with its text line, then "PRINT 1,1".
    static std::string job(const std::string& name, const std::string& mrp, const std::string& expiry,
                           const std::string& lot) {
        std::string s;
        for (const char* r : {"SIZE 90.2 mm, 19.1 mm", "GAP 3 mm, 0 mm", "SPEED 4", "DENSITY 7", "DIRECTION 0,0",
                              "REFERENCE 0,0", "OFFSET 0 mm", "SHIFT 0", "SET PEEL OFF", "SET CUTTER OFF",
                              "SET TEAR ON", "CLS", "CODEPAGE 850"})
            s += std::string(r) + "\r\n";
        s += "TEXT  707, 138,\"0\",180,7,5,\"SHREE GANESH MEDICALS\"\r\n";
        s += "TEXT  707, 125,\"0\",180,8,4,\"" + name + "\"\r\n";
        s += "TEXT  707, 113,\"ROMAN.TTF\",180,1,5,\"MRP: \"\r\n";
        s += "TEXT  669, 113,\"ROMAN.TTF\",180,1,5,\"" + mrp + "\"\r\n";
        s += "TEXT  606, 113,\"0\",180,5,5,\"EXP: \"\r\n";
        s += "TEXT  568, 113,\"ROMAN.TTF\",180,1,5,\"" + expiry + "\"\r\n";
        s += "BARCODE  669,  88,\"128M\",38,0,180,1,2,\"" + lot + "\"\r\n";
        s += "TEXT  715,  42,\"3\",180,1,1,\"" + lot + "\"\r\n";
        s += "PRINT 1,1\r\n";
        return s;
    }
    // The plain-text output starts every row on a new line: CR LF before
    // each row, none after the last.
    static std::string stream(std::string jobs) { return "\r\n" + jobs.substr(0, jobs.size() - 2); }
};

}  // namespace purchaselabels_test

TEST_F(FirstEditionPurchaseLabels, OneItemWithTheCountTypedInTheWindow) {
    auto w = make<PHEPRINT>("PHEPRINT", {GOMAINWINDOW});
    robot->on_modal(Match::cls("PARAMETERWINDOW"), [&](Dialog& d) {
        EXPECT_FALSE(d.has("ALLPD"));
        d.set("MQTY", "2");
        d.click("PUSHREPOKBUTTON");
    });
    rt::send(*w, "EXPOSE"_sym,
             {Value("P7"), Value("B1"), Value(5), Value("S1"), date(2026, 12, 1), Value(), Value(), Value()});
    EXPECT_TRUE(robot->all_expectations_met());
    const std::string one = job("PARA  500 TAB", "45.00", "03/27", "000000001234");
    EXPECT_EQ(printed(), stream(one + one));
}

TEST_F(FirstEditionPurchaseLabels, EveryLineOfThePurchaseWithItsQuantity) {
    stock->go_to(2);
    auto w = make<PHEPRINT>("PHEPRINT", {GOMAINWINDOW});
    robot->on_modal(Match::cls("PARAMETERWINDOW"), [&](Dialog& d) {
        ASSERT_TRUE(d.has("ALLPD"));
        d.click("ALLPD");
        EXPECT_FALSE(d.control("MQTY").enabled());
        d.click("PUSHREPOKBUTTON");
    });
    rt::send(*w, "EXPOSE"_sym,
             {Value("P7"), Value("B1"), Value(9), Value("S1"), date(2026, 12, 1), Value(), Value(), Value(stock)});
    const std::string para = job("PARA  500 TAB", "45.00", "03/27", "000000001234");
    // The blank batch has no expiry: its date text from the fourth character.
    const std::string crocin = job("CROCIN  ADV", "30.00", "  /  ", "000000000500");
    EXPECT_EQ(printed(), stream(para + para + crocin));
    EXPECT_EQ(stock->recno(), 2);
}

// The product field of document entry over product rows in memory, driven
// through the robot: loads of at most NARRAYROWS products from the typed
// name on, names picked from the list, lot numbers scanned as bar codes
// resolving to a batch with stock, control codes, product codes, and a
// text that is no product keeping the focus.
#include "ui/picklists/productlookup.h"

#include <functional>
#include <string>
#include <vector>

#include "platform/gui/arrayserver.h"
#include "platform/gui/event.h"
#include "platform/gui/winconst.h"
#include "ui/classdef.h"
#include "ui/controls/names.cls.h"
#include "ui/framework/datawin.h"
#include "ui/lookups/arraytable.h"
#include "ui/picklists/names.cls.h"
#include "ui/picklists/testkit.h"
#include "ui/windecl.h"

namespace plc = names::ui_picklists::cls;
namespace uic = names::ui_controls::cls;

using namespace picktest;

namespace {

// A sale line: the product, its batch and a quantity; the tables the
// product field reads are the form's.
class SALELINEWIN : public ui::TBDATAWINDOW {
    RT_CLASS(SALELINEWIN)
public:
    rt::Value products, batches, groups, generics, rows;
    // The commands the reserved bar codes send the line.
    std::vector<std::string> heard;
    bool CONTINUE = true;
    rt::Value command(const char* name) {
        heard.push_back(std::string(name) + (CONTINUE ? "" : " once"));
        return rt::Value(true);
    }
    rt::Value INIT(rt::Args a) override {
        begin(kWindow, a);
        products = Value(make_server("PRODUCT", Value(true), Value(2)));
        batches = Value(make_server("BATCH", Value(true)));
        groups = Value(make_server("GROUP", Value(true)));
        generics = Value(make_server("GENMAST", Value(true)));
        rows = Value(rt::create("PD_GPGENBARRAY"_sym));
        Value edit = ui::control(*this, "ODCPRODUCT"_sym);
        rt::assign(edit, "PRODTBL1"_sym, products);
        rt::assign(edit, "BATCHTBL"_sym, a[3].is_logical() && !a[3].logical_value() ? Value() : batches);
        rt::assign(edit, "GROUPTBL"_sym, groups);
        rt::assign(edit, "GENMSTTBL"_sym, generics);
        rt::assign(edit, "OPDARRSERVER"_sym, rows);
        rt::send(edit, "CREATETABLE"_sym, {Value(), rows});
        finish(kWindow, {a[0], a[1]});
        return rt::Value();
    }
    // Lookup edits are checked as the focus leaves them, as an entry form does.
    rt::Value EDITFOCUSCHANGE(gui::EVENT* e) override {
        auto* f = dynamic_cast<gui::EDITFOCUSCHANGEEVENT*>(e);
        if (f && f->gotfocus) return rt::Value();
        ui::TBDATAWINDOW::EDITFOCUSCHANGE(e);
        return LASTCONTROLVALIDATION({f ? f->control : rt::Value(), rt::Value(false), rt::Value(this)});
    }
    rt::Value DESTROY(rt::Args a) override {
        for (const Value& t : {products, batches, groups, generics})
            if (t.is_object()) rt::send(t, "CLOSE"_sym);
        return ui::TBDATAWINDOW::DESTROY(a);
    }
    static constexpr ui::ControlDecl kControls[] = {
        {100, "ODCPRODUCT", &plc::EPRODUCTNAMEBARRAYSLE, gui::ControlKind::Edit, "", {40, 4, 140, 12}, 0, "Product"},
        {101, "ODCMBHNO", &uic::TBSINGLELINEEDIT, gui::ControlKind::Edit, "", {40, 20, 60, 12}, 0, "Batch"},
        {102, "ODCQTY", &uic::TBSINGLELINEEDIT, gui::ControlKind::Edit, "", {40, 36, 40, 12}, 0, "Qty"},
    };
    static constexpr ui::WindowDecl kWindow{"SaleLineWin", {0, 0, 220, 70}, "Sale", {"MS Shell Dlg", 8}, kControls};
};

class ProductLookup : public PickFixture {
protected:
    rt::Ref<SALELINEWIN> win;
    ui::EPRODUCTNAMEBARRAYSLE* edit = nullptr;

    void SetUp() override {
        PickFixture::SetUp();
        SALELINEWIN::static_class();
        auto p = table("PRODUCT");
        ASSERT_TRUE(p->used());
        for (int i = 1; i <= 20; ++i) {
            char name[16], code[16];
            std::snprintf(name, sizeof name, "ITEM%02d", i);
            std::snprintf(code, sizeof code, "I%03d", i);
            add(*p, {{"PDCODE", Value(code)}, {"PDNAME", Value(name)}, {"PDGPCODE", Value("G1")}});
        }
        add(*p, {{"PDCODE", Value("P001")},
                 {"PDNAME", Value("CROCIN")},
                 {"PDCURQTY", Value(12)},
                 {"PDCURQTY2", Value(3)},
                 {"PDGPCODE", Value("G1")},
                 {"PDGENCODE", Value("GN1")}});
        add(*p, {{"PDCODE", Value("P002")}, {"PDNAME", Value("CROCIN FORTE")}, {"PDGPCODE", Value("G1")}});
        add(*p, {{"PDCODE", Value("4711")}, {"PDNAME", Value("DOLO")}, {"PDGPCODE", Value("G1")}});
        p->CLOSE();
        fill("CATMST", {});
        fill("C_PDDTL", {});
        fill("GROUP", {{{"GPCODE", Value("G1")}, {"GPNAME", Value("Acme Pharma")}}});
        fill("GENMAST", {{{"GENCODE", Value("GN1")}, {"GENNAME", Value("Paracetamol")}}});
        // Lot 123456789012: B1 of CROCIN without stock, B2 with; lot 5 on DOLO.
        fill("BATCH", {{{"BHPDCODE", Value("P001")}, {"BHNO", Value("        B1")}, {"LOTNO", Value(123456789012.0)}},
                       {{"BHPDCODE", Value("P001")},
                        {"BHNO", Value("        B2")},
                        {"LOTNO", Value(123456789012.0)},
                        {"BHCURQTY", Value(4)}},
                       {{"BHPDCODE", Value("P001")},
                        {"BHNO", Value("        B3")},
                        {"LOTNO", Value(123456789012.0)},
                        {"BHCURQTY2", Value(2)}},
                       {{"BHPDCODE", Value("4711")},
                        {"BHNO", Value("        D1")},
                        {"LOTNO", Value(5)},
                        {"BHCURQTY", Value(1)}}});
    }
    void TearDown() override {
        if (win && win->alive()) rt::send(*win, "DESTROY"_sym);
        PickFixture::TearDown();
    }
    void open(bool with_batches = true) {
        win = make<SALELINEWIN>("SALELINEWIN", {Value(), Value(), Value(), Value(with_batches)});
        rt::send(*win, "SHOW"_sym);
        edit = ui::as<ui::EPRODUCTNAMEBARRAYSLE>(ui::control(*win, "ODCPRODUCT"_sym));
        ASSERT_NE(edit, nullptr);
    }
    std::vector<std::string> loaded() { return column_texts(win->rows, "PDNAME"); }
    std::string shown(Dialog& d) { return rt::rtrim(d.text("PRODUCT")); }
};

}  // namespace

const rt::Class& SALELINEWIN::static_class() {
    using W = SALELINEWIN;
    using M = std::function<rt::Value(W&, rt::Args)>;
    static const rt::Class& c = ui::window_class<W>("SALELINEWIN", ui::TBDATAWINDOW::static_class(), kWindow)
                                    .ivar("CONTINUE", &W::CONTINUE)
                                    .method("DESTROY", &W::DESTROY)
                                    .method("TBOK", M([](W& w, rt::Args) { return w.command("TBOK"); }))
                                    .method("TBCANCEL", M([](W& w, rt::Args) { return w.command("TBCANCEL"); }))
                                    .method("TBPRINT", M([](W& w, rt::Args) { return w.command("TBPRINT"); }))
                                    .build();
    return c;
}

TEST_F(ProductLookup, LoadsAreBoundedAndBeginAtTheTypedName) {
    open();
    edit->NARRAYROWS = 40;
    rt::send(Value(edit), "GETDATA"_sym, {Value("")});
    EXPECT_EQ(edit->NARRAYROWS, 15);
    EXPECT_EQ(loaded().size(), 15u);
    EXPECT_EQ(loaded().front(), "CROCIN");
    EXPECT_LE(edit->rows_read(), 16);
    // A prefix load stops at the first other name.
    rt::send(Value(edit), "GETDATA"_sym, {Value("cro"), Value(true)});
    EXPECT_EQ(loaded(), (std::vector<std::string>{"CROCIN", "CROCIN FORTE"}));
    EXPECT_LE(edit->rows_read(), 3);
    // A trailing "_" is dropped; without the prefix flag the window runs on.
    rt::send(Value(edit), "GETDATA"_sym, {Value("DOLO_"), Value(false)});
    ASSERT_GE(loaded().size(), 2u);
    EXPECT_EQ(loaded()[0], "DOLO");
    EXPECT_EQ(loaded()[1], "ITEM01");
    // The row carries the group and generic names and the stock as text.
    rt::send(Value(edit), "GETDATA"_sym, {Value("CROCIN"), Value(true)});
    rt::send(win->rows, "GOTOP"_sym);
    EXPECT_EQ(rt::rtrim(rt::string_or_empty(rt::access(win->rows, "PDGPNAME"_sym))), "Acme Pharma");
    EXPECT_EQ(rt::rtrim(rt::string_or_empty(rt::access(win->rows, "PDGENNAME"_sym))), "Paracetamol");
    EXPECT_EQ(rt::string_or_empty(rt::access(win->rows, "CURQTY"_sym)), "      12 - 3   ");
}

TEST_F(ProductLookup, ANameIsPickedFromTheListAndEscLeavesTheOldValue) {
    open();
    Dialog d = drive(*win);
    d.set("PRODUCT", "C");
    auto* list = ui::as<ui::TBTABLEBARRAY>(edit->OTABLE);
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(list->visible());
    drive(*list).type("ROCIN F");
    drive(*list).type("\r");
    robot.run_until_idle();
    EXPECT_EQ(shown(d), "CROCIN FORTE");
    EXPECT_FALSE(edit->LPDNAMEBYLOTNO);
    d.focus("PRODUCT");
    d.key(gui::VK_F4);
    robot.run_until_idle();
    ASSERT_TRUE(list->visible());
    drive(*list).key(gui::VK_DOWN);
    drive(*list).type("\x1b");
    robot.run_until_idle();
    EXPECT_EQ(shown(d), "CROCIN FORTE");
}

TEST_F(ProductLookup, AScannedLotNumberShowsItsProductAndNotesTheBatchWithStock) {
    open();
    Dialog d = drive(*win);
    d.set("PRODUCT", "123456789012");
    d.type("\t");
    robot.run_until_idle();
    EXPECT_EQ(shown(d), "CROCIN");
    EXPECT_EQ(d.focus_name(), "MBHNO");
    EXPECT_TRUE(edit->LPDNAMEBYLOTNO);
    EXPECT_EQ(edit->CLOTNO, "123456789012   ");
    EXPECT_EQ(rt::alltrim(edit->MBHNOOFLOT), "B2");  // B1 has no stock
    // The same code again is recognised once.
    EXPECT_TRUE(edit->ISSAMEBARCODE(Value("123456789012")));
    EXPECT_FALSE(edit->LPDNAMEBYLOTNO);

    // The form names a batch of the lot: that one, when it has stock.
    rt::assign(ui::control(*win, "ODCMBHNO"_sym), "VALUE"_sym, Value("B3"));
    EXPECT_TRUE(edit->VALIDLOTNO(Value("123456789012   ")));
    EXPECT_EQ(rt::alltrim(edit->MBHNOOFLOT), "B3");
    rt::assign(ui::control(*win, "ODCMBHNO"_sym), "VALUE"_sym, Value("B1"));
    EXPECT_TRUE(edit->VALIDLOTNO(Value("123456789012   ")));
    EXPECT_EQ(rt::alltrim(edit->MBHNOOFLOT), "B2");  // B1 has none: the next with stock
    // A 13-digit scan is cut to the lot width of twelve digits.
    rt::assign(ui::control(*win, "ODCMBHNO"_sym), "VALUE"_sym, Value(""));
    rt::send(Value(edit), "SERVERSEEK"_sym, {Value("1234567890129"), Value(false)});
    EXPECT_EQ(edit->CLOTNO, "123456789012   ");
}

// The edit keeps a scanned code fifteen wide; the reserved codes among them
// still work the line.
TEST_F(ProductLookup, TheReservedBarCodesAsTheEditKeepsThemWorkTheLine) {
    open();
    struct Case {
        const char* code;
        bool focus_on_ok;
        const char* heard;
    } cases[] = {
        {"999999999999", false, "TBOK once"},
        {"999999999997", false, "TBOK once,TBPRINT"},
        {"999999999997", true, "TBCANCEL,TBPRINT"},
        {"999999999998", false, "TBCANCEL"},
    };
    for (const Case& c : cases) {
        rt::assign(GOSYSCONST, "FOCUSONOK"_sym, Value(c.focus_on_ok));
        win->heard.clear();
        edit->LPDNAMEBYLOTNO = true;
        edit->CLOTNO = rt::padr(c.code, 15);
        EXPECT_TRUE(edit->ISBARCODEOK()) << c.code;
        std::string heard;
        for (const std::string& h : win->heard) heard += (heard.empty() ? "" : ",") + h;
        EXPECT_EQ(heard, c.heard) << c.code;
        EXPECT_FALSE(edit->LPDNAMEBYLOTNO);
        EXPECT_TRUE(edit->CLOTNO.empty());
        EXPECT_TRUE(win->CONTINUE);
    }
    rt::assign(GOSYSCONST, "FOCUSONOK"_sym, Value(false));
}

TEST_F(ProductLookup, ControlCodesAreTakenAsTheyStandAndCodesAndNamesStillWork) {
    open();
    Dialog d = drive(*win);
    d.set("PRODUCT", std::string(15, '9'));
    d.type("\t");
    robot.run_until_idle();
    EXPECT_EQ(d.focus_name(), "MBHNO");
    EXPECT_TRUE(edit->LPDNAMEBYLOTNO);
    EXPECT_EQ(edit->CLOTNO, std::string(15, '9'));
    EXPECT_EQ(rt::rtrim(d.text("PRODUCT")), std::string(15, '9'));
    // Not a control code of the form: nothing acted, the lot kept.
    EXPECT_FALSE(edit->ISBARCODEOK());
    EXPECT_TRUE(edit->LPDNAMEBYLOTNO);
    // Fourteen nines are cut to twelve and sought as a lot number.
    rt::send(Value(edit), "SERVERSEEK"_sym, {Value(std::string(14, '9')), Value(false)});
    EXPECT_FALSE(edit->LPDNAMEBYLOTNO);

    // A number that is no lot number is tried as a product code among the
    // loaded rows.
    rt::send(Value(edit), "GETDATA"_sym, {Value("")});
    d.set("PRODUCT", "4711");
    d.type("\t");
    robot.run_until_idle();
    EXPECT_EQ(shown(d), "DOLO");
    EXPECT_EQ(d.focus_name(), "MBHNO");
    EXPECT_FALSE(edit->LPDNAMEBYLOTNO);
}

TEST_F(ProductLookup, AnUnknownTextKeepsTheFocusAndWithoutBatchesDigitsAreNames) {
    open(false);
    Dialog d = drive(*win);
    d.set("PRODUCT", "5");
    d.type("\t");
    robot.run_until_idle();
    // No product is called "5": the entry stays, the list opens on the text.
    EXPECT_NE(d.focus_name(), "MBHNO");
    EXPECT_FALSE(edit->LPDNAMEBYLOTNO);
    auto* list = ui::as<ui::TBTABLEBARRAY>(edit->OTABLE);
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(list->visible());
    drive(*list).type("\x1b");
    robot.run_until_idle();
    EXPECT_EQ(d.focus_name(), "PRODUCT");
}

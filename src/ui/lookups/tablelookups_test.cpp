// The lookup edits over real tables of a company folder, typed into as a
// user would: an exact code fills the edit and the fields the window takes
// from the found row, a partial name or F4 opens the list on the nearest
// row, a scanned lot number or EAN-13 code finds its batch and product, an
// unknown code keeps the focus and shows the list, Esc leaves the value as
// it was. Then the catalogue's settings, the customer and batch lookups,
// and the group-list picker.
#include <gtest/gtest.h>

#include <string>

#include "platform/gui/model.h"
#include "platform/gui/values.h"
#include "platform/gui/winconst.h"
#include "tables/testkit.h"
#include "ui/classdef.h"
#include "ui/framework/datawin.h"
#include "ui/grid/browser.h"
#include "ui/lookups/grouplist.h"
#include "ui/lookups/lookupclasses.h"
#include "ui/testkit.h"
#include "ui/windecl.h"
#include "ui/window/table.h"

using namespace uitest;
using tablestest::Row;

namespace {

// A pick list over the server it is given: its first three fields.
class TLPICKLIST : public ui::TBTABLE {
    RT_CLASS(TLPICKLIST)
public:
    rt::Value POSTINIT(rt::Args a) override {
        rt::Value s = a[2];
        rt::Array cols;
        int n = std::min<int>(3, static_cast<int>(rt::access(s, "FCOUNT"_sym).as_long()));
        for (int i = 1; i <= n; ++i) {
            std::string f = rt::string_or_empty(rt::send(s, "FIELDNAME"_sym, {rt::Value(i)}));
            cols.add(rt::Value(rt::Array{rt::Value(f), rt::Value(rt::Symbol(f)), rt::Value(12)}));
        }
        grid()->USEWITHFS({s, rt::Value(), rt::Value(), rt::Value(), rt::Value(cols)});
        TBWINDOWSYM = rt::Value("NOSUCHFORM"_sym);
        return ui::TBTABLE::POSTINIT({a[0], a[1], a[2], a[3]});
    }
};
const rt::Class& TLPICKLIST::static_class() {
    static const rt::Class& c = rt::ClassDef<TLPICKLIST>("TLPICKLIST", ui::TBTABLE::static_class()).creatable().build();
    return c;
}

// A sale line: product by code or by name (both over the product table),
// the packing the window takes from the product found, and a quantity. It
// notes the commands that the reserved bar codes send it.
class TLSALEWIN : public ui::TBDATAWINDOW {
    RT_CLASS(TLSALEWIN)
public:
    std::vector<std::string> heard;
    bool CONTINUE = true;
    rt::Value INIT(rt::Args a) override {
        begin(kWindow, a);
        for (rt::Symbol m : {"ODCCODE"_sym, "ODCNAME"_sym}) {
            rt::Value edit = ui::control(*this, m);
            rt::assign(edit, "TBTABLESYM"_sym, rt::Value("TLPICKLIST"_sym));
            rt::Value products(tablestest::make_server("PRODUCT", rt::Value(true)));
            rt::send(edit, "CREATETABLE"_sym, {rt::Value(), products});
        }
        finish(kWindow, {a[0], a[1]});
        return rt::Value();
    }
    rt::Value EDITFOCUSCHANGE(gui::EVENT* e) override {
        auto* f = dynamic_cast<gui::EDITFOCUSCHANGEEVENT*>(e);
        if (f && f->gotfocus) return rt::Value();
        ui::TBDATAWINDOW::EDITFOCUSCHANGE(e);
        return LASTCONTROLVALIDATION({f ? f->control : rt::Value(), rt::Value(false), rt::Value(this)});
    }
    // A product found: its packing comes into the line.
    rt::Value product_found(rt::Args a) {
        heard.push_back("valid " + rt::string_or_text(a[0]));
        rt::Value s = rt::access(a[1], "TBSERVER"_sym);
        rt::assign(ui::control(*this, "ODCPACK"_sym), "VALUE"_sym,
                   rt::send(s, "FIELDGET"_sym, {rt::Value("PDPACKING"_sym)}));
        return rt::Value(true);
    }
    rt::Value command(const char* name) {
        heard.push_back(std::string(name) + (CONTINUE ? "" : " once"));
        return rt::Value(true);
    }
    static constexpr ui::ControlDecl kControls[] = {
        {100, "ODCCODE", "EPRODUCTCODESLE", gui::ControlKind::Edit, "", {40, 4, 60, 12}, 0, "Code"},
        {101, "ODCNAME", "EPRODUCTNAMESLE", gui::ControlKind::Edit, "", {40, 20, 120, 12}, 0, "Product"},
        {102, "ODCPACK", "TBSINGLELINEEDIT", gui::ControlKind::Edit, "", {40, 36, 40, 12}, 0, "Packing"},
        {103, "ODCQTY", "TBSINGLELINEEDIT", gui::ControlKind::Edit, "", {40, 52, 40, 12}, 0, "Qty"},
    };
    static constexpr ui::WindowDecl kWindow{"TlSaleWin", {0, 0, 220, 80}, "Sale Line", {"MS Shell Dlg", 8}, kControls};
};
const rt::Class& TLSALEWIN::static_class() {
    using W = TLSALEWIN;
    using M = std::function<rt::Value(W&, rt::Args)>;
    static const rt::Class& c = ui::window_class<W>("TLSALEWIN", ui::TBDATAWINDOW::static_class(), kWindow)
                                    .ivar("CONTINUE", &W::CONTINUE)
                                    .method("TbSLEValid_CODE", &W::product_found)
                                    .method("TbSLEValid_NAME", &W::product_found)
                                    .method("TBOK", M([](W& w, rt::Args) { return w.command("TBOK"); }))
                                    .method("TBCANCEL", M([](W& w, rt::Args) { return w.command("TBCANCEL"); }))
                                    .method("TBPRINT", M([](W& w, rt::Args) { return w.command("TBPRINT"); }))
                                    .build();
    return c;
}

// A customer picked by name, the cash customer allowed.
class TLCUSTWIN : public ui::TBDATAWINDOW {
    RT_CLASS(TLCUSTWIN)
public:
    rt::Value INIT(rt::Args a) override {
        begin(kWindow, a);
        rt::Value edit = ui::control(*this, "ODCCUST"_sym);
        rt::assign(edit, "ALLOWCASH"_sym, rt::Value(true));
        rt::assign(edit, "TBTABLESYM"_sym, rt::Value("TLPICKLIST"_sym));
        rt::send(edit, "CREATETABLE"_sym,
                 {rt::Value(), rt::Value(tablestest::make_server("CUSTOMER", rt::Value(true)))});
        finish(kWindow, {a[0], a[1]});
        return rt::Value();
    }
    rt::Value EDITFOCUSCHANGE(gui::EVENT* e) override {
        auto* f = dynamic_cast<gui::EDITFOCUSCHANGEEVENT*>(e);
        if (f && f->gotfocus) return rt::Value();
        ui::TBDATAWINDOW::EDITFOCUSCHANGE(e);
        return LASTCONTROLVALIDATION({f ? f->control : rt::Value(), rt::Value(false), rt::Value(this)});
    }
    static constexpr ui::ControlDecl kControls[] = {
        {100, "ODCCUST", "ECUSTOMERNAMESLE", gui::ControlKind::Edit, "", {40, 4, 120, 12}, 0, "Customer"},
        {101, "ODCQTY", "TBSINGLELINEEDIT", gui::ControlKind::Edit, "", {40, 20, 40, 12}, 0, "Amount"},
    };
    static constexpr ui::WindowDecl kWindow{"TlCustWin", {0, 0, 200, 50}, "Receipt", {"MS Shell Dlg", 8}, kControls};
};
const rt::Class& TLCUSTWIN::static_class() {
    static const rt::Class& c =
        ui::window_class<TLCUSTWIN>("TLCUSTWIN", ui::TBDATAWINDOW::static_class(), TLCUSTWIN::kWindow).build();
    return c;
}

class TableLookups : public UiFixture {
protected:
    testkit::TempDir dir;
    rt::Ref<TLSALEWIN> win;
    ui::TBTABLESLE* code = nullptr;
    ui::EPRODUCTNAMESLE* name = nullptr;

    TableLookups() {
        tables::register_classes();
        tablestest::TESTMAINWINDOW::static_class();
        TLPICKLIST::static_class();
        TLSALEWIN::static_class();
        TLCUSTWIN::static_class();
    }
    virtual const char* edition() const { return "KN"; }
    void SetUp() override {
        rt::settings().default_dir = dir.win();
        GOINIFILE = rt::Value(rt::create("INIFILESPEC"_sym, {rt::Value(dir.win() + "MRWLAPP.INI")}));
        GOQXCONST = rt::Value(rt::create("QXCONSTCLASS"_sym));
        GOSYSCONST = rt::Value(rt::create("SYSCONSTCLASS"_sym, {rt::Value(edition())}));
        rt::assign(GOSYSCONST, "PACKAGE"_sym, rt::Value(edition()));
        GOKNCONST = rt::Value(rt::create("KNCONSTCLASS"_sym));
        GOGLOBALCONST = rt::Value(rt::create("GLOBALCONSTCLASS"_sym));
        rt::assign(GOGLOBALCONST, "LSETRESOLUTION"_sym, rt::Value(false));
        rt::assign(GOGLOBALCONST, "BHNOWIDTH"_sym, rt::Value(10));
        GOMAINWINDOW = rt::Value(rt::create("TESTMAINWINDOW"_sym));
        auto products = tablestest::make_server("PRODUCT", rt::Value(2));
        const char* rows[][3] = {{"P0001", "ASPIRIN 75", "14 TAB"},
                                 {"P0002", "ASTHALIN", "200 MD"},
                                 {"P0003", "BRUFEN 400", "15 TAB"},
                                 {"P0004", "CROCIN", "10 TAB"},
                                 {"77001", "DOLO 650", "15 TAB"}};
        for (auto& r : rows)
            tablestest::add(
                *products,
                Row{{"PDCODE", rt::Value(r[0])}, {"PDNAME", rt::Value(r[1])}, {"PDPACKING", rt::Value(r[2])}});
        products->CLOSE();
    }
    void TearDown() override {
        for (gui::WINDOW* w : gui::model().top_windows())
            if (w->alive()) rt::send(*w, "DESTROY"_sym);
        UiFixture::TearDown();
    }
    void open_sale() {
        win = make<TLSALEWIN>("TLSALEWIN");
        rt::send(*win, "SHOW"_sym);
        code = ui::as<ui::TBTABLESLE>(ui::control(*win, "ODCCODE"_sym));
        name = ui::as<ui::EPRODUCTNAMESLE>(ui::control(*win, "ODCNAME"_sym));
        robot.run_until_idle();
        ASSERT_TRUE(code && code->table() && name && name->table());
    }
    // The batch table with lots: rows {product, batch, lot, stock}.
    rt::Value batches(std::initializer_list<std::tuple<const char*, const char*, double, double>> rows) {
        auto b = tablestest::make_server("BATCH", rt::Value(2));
        for (auto& [pd, bh, lot, qty] : rows)
            tablestest::add(*b, Row{{"BHPDCODE", rt::Value(pd)},
                                    {"BHNO", rt::Value(bh)},
                                    {"LOTNO", rt::Value(lot)},
                                    {"BHCURQTY", rt::Value(qty)}});
        return rt::Value(b);
    }
    static std::string value_of(ui::TBTABLESLE* e) { return ui::lookup_rtrim(e->text()); }
    std::string packing() { return ui::lookup_rtrim(rt::string_or_text(drive(*win).peek("PACK"))); }
};

// ---- typing into the lookups ----------------------------------------------------------------

TEST_F(TableLookups, AnExactCodeFillsTheEditAndTheFieldsTakenFromItsRow) {
    open_sale();
    Dialog d = drive(*win);
    EXPECT_EQ(rt::string_or_text(rt::access(rt::Value(code), "TOOLTIPTEXT"_sym)), "Use F4 To View List");
    d.set("CODE", "P0003");
    d.type("\t");
    robot.run_until_idle();
    EXPECT_EQ(d.focus_name(), "NAME");
    EXPECT_FALSE(code->table()->visible());
    EXPECT_EQ(value_of(code), "P0003");
    EXPECT_EQ(packing(), "15 TAB");
    // The code edit stores the product's name key, the name edit its code.
    EXPECT_EQ(ui::lookup_rtrim(rt::string_or_text(rt::access(rt::Value(code), "RETURNVALUE"_sym))), "BRUFEN 400");
    rt::assign(rt::Value(name), "RETURNVALUE"_sym, rt::Value("P0004"));
    EXPECT_EQ(value_of(name), "CROCIN");
    EXPECT_EQ(ui::lookup_rtrim(rt::string_or_text(rt::access(rt::Value(name), "RETURNVALUE"_sym))), "P0004");
    // A name typed in lower case is found, and shown as the table holds it.
    d.set("NAME", "crocin");
    robot.run_until_idle();
    if (name->table()->visible()) drive(*name->table()).type("\x1b");
    rt::assign(rt::Value(name), "VALUE"_sym, rt::Value("dolo 650"));
    EXPECT_EQ(ui::lookup_rtrim(rt::string_or_text(rt::access(rt::Value(name), "DISPLAYVALUE"_sym))), "DOLO 650");
}

TEST_F(TableLookups, APartialNameOpensTheListOnTheNearestProductAndEnterTakesIt) {
    open_sale();
    Dialog d = drive(*win);
    d.set("NAME", "AS");
    robot.run_until_idle();
    ui::TBTABLE* list = name->table();
    ASSERT_TRUE(list->visible());
    EXPECT_EQ(list->search_value(), "AS");
    EXPECT_EQ(ui::lookup_rtrim(rt::string_or_text(rt::send(name->OSERVER, "FIELDGET"_sym, {rt::Value("PDNAME"_sym)}))),
              "ASPIRIN 75");
    // The next letter narrows to one product, whose name completes; Alt+S
    // takes it.
    Dialog l = drive(*list);
    l.type("T");
    EXPECT_EQ(list->search_value(), "ASTHALIN");
    l.key('S', gui::test::kAlt);
    robot.run_until_idle();
    EXPECT_FALSE(list->visible());
    EXPECT_EQ(value_of(name), "ASTHALIN");
    EXPECT_EQ(packing(), "200 MD");
    EXPECT_EQ(d.focus_name(), "PACK");
    // The picked row stays the edit's, wherever the server goes.
    rt::send(name->OSERVER, "GOTOP"_sym);
    EXPECT_EQ(
        ui::lookup_rtrim(rt::string_or_text(rt::send(rt::Value(name), "FIELDGET"_sym, {rt::Value("PDCODE"_sym)}))),
        "P0002");
}

TEST_F(TableLookups, AnUnknownCodeKeepsTheFocusAndEscLeavesTheOldValue) {
    open_sale();
    Dialog d = drive(*win);
    d.set("CODE", "P0002");
    d.type("\t");
    robot.run_until_idle();
    ASSERT_EQ(d.focus_name(), "NAME");
    // A code that is no product: the list opens on the nearest code, no
    // message, and the edit keeps its text.
    d.set("CODE", "P0009");
    d.type("\r");
    robot.run_until_idle();
    ui::TBTABLE* list = code->table();
    EXPECT_TRUE(list->visible());
    EXPECT_TRUE(robot.all_expectations_met());
    drive(*list).type("\x1b");
    robot.run_until_idle();
    EXPECT_FALSE(list->visible());
    EXPECT_EQ(value_of(code), "P0009");
    EXPECT_EQ(d.focus_name(), "CODE");
    // F4 opens the list on the value; Esc there leaves the value alone.
    d.set("CODE", "P0004");
    d.key(gui::VK_F4);
    robot.run_until_idle();
    ASSERT_TRUE(list->visible());
    EXPECT_EQ(ui::lookup_rtrim(rt::string_or_text(rt::send(code->OSERVER, "FIELDGET"_sym, {rt::Value("PDCODE"_sym)}))),
              "P0004");
    Dialog l = drive(*list);
    l.key(gui::VK_DOWN);
    l.type("\x1b");
    robot.run_until_idle();
    EXPECT_EQ(value_of(code), "P0004");
    d.type("\t");
    robot.run_until_idle();
    EXPECT_FALSE(list->visible());
    EXPECT_EQ(d.focus_name(), "NAME");
    EXPECT_EQ(packing(), "10 TAB");
}

TEST_F(TableLookups, DigitsTypedIntoTheProductNameAreALotNumberOrACode) {
    rt::assign(GOSYSCONST, "FIRSTLOTNO"_sym, rt::Value(1000001));
    rt::Value b = batches({{"P0004", "C1", 1000002, 0}, {"P0004", "C2", 1000002, 6}, {"77001", "D1", 1000003, 0}});
    open_sale();
    name->BATCHTBL = b;
    Dialog d = drive(*win);
    // Digits open no list; the lot's first batch with stock is taken.
    d.set("NAME", "1000002");
    EXPECT_FALSE(name->table()->visible());
    d.type("\t");
    robot.run_until_idle();
    EXPECT_EQ(value_of(name), "CROCIN");
    EXPECT_EQ(ui::lookup_rtrim(name->MBHNOOFLOT), "C2");
    EXPECT_TRUE(name->LPDNAMEBYLOTNO);
    EXPECT_EQ(name->CLOTNO, "1000002        ");
    EXPECT_EQ(packing(), "10 TAB");
    // A label of twelve digits carries the lot in its first seven.
    d.set("NAME", "100000200099");
    d.type("\t");
    robot.run_until_idle();
    EXPECT_EQ(value_of(name), "CROCIN");
    // A lot without stock is no lot: the digits are then tried as a code.
    d.set("NAME", "1000003");
    d.type("\t");
    robot.run_until_idle();
    EXPECT_TRUE(name->table()->visible());
    EXPECT_FALSE(name->LPDNAMEBYLOTNO);
    drive(*name->table()).type("\x1b");
    robot.run_until_idle();
    // With stock control 3 a lot is found even without stock.
    rt::assign(GOSYSCONST, "STOCKCTRL"_sym, rt::Value("3"));
    d.set("NAME", "1000003");
    d.type("\t");
    robot.run_until_idle();
    EXPECT_EQ(value_of(name), "DOLO 650");
    EXPECT_EQ(ui::lookup_rtrim(name->MBHNOOFLOT), "D1");
}

TEST_F(TableLookups, AScannedEan13CodeFindsItsBatchAndProduct) {
    rt::assign(GOSYSCONST, "FIRSTLOTNO"_sym, rt::Value(8901234000001.0));
    rt::Value b = batches({{"P0001", "A1", 8901234000018.0, 4}, {"P0003", "B7", 8901234000025.0, 9}});
    open_sale();
    name->BATCHTBL = b;
    Dialog d = drive(*win);
    d.set("NAME", "8901234000025");
    d.type("\t");
    robot.run_until_idle();
    EXPECT_EQ(value_of(name), "BRUFEN 400");
    EXPECT_EQ(ui::lookup_rtrim(name->MBHNOOFLOT), "B7");
    EXPECT_EQ(name->CLOTNO, "8901234000025  ");
    // The same label read again is noticed once.
    EXPECT_TRUE(name->ISSAMEBARCODE(rt::Value("8901234000025")));
    EXPECT_FALSE(name->ISSAMEBARCODE(rt::Value("8901234000025")));
    // A product code scanned into the name edit shows that product's name.
    d.set("NAME", "77001");
    d.type("\t");
    robot.run_until_idle();
    EXPECT_EQ(value_of(name), "DOLO 650");
    EXPECT_FALSE(name->LPDNAMEBYLOTNO);
}

TEST_F(TableLookups, TheReservedBarCodesDriveTheForm) {
    rt::assign(GOSYSCONST, "FIRSTLOTNO"_sym, rt::Value(8901234000001.0));
    rt::Value b = batches({{"P0001", "A1", 8901234000018.0, 4}});
    open_sale();
    name->BATCHTBL = b;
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
        rt::assign(GOSYSCONST, "FOCUSONOK"_sym, rt::Value(c.focus_on_ok));
        win->heard.clear();
        name->LPDNAMEBYLOTNO = true;
        name->CLOTNO = std::string(c.code) + "   ";
        EXPECT_TRUE(name->ISBARCODEOK()) << c.code;
        std::string heard;
        for (const std::string& h : win->heard) heard += (heard.empty() ? "" : ",") + h;
        EXPECT_EQ(heard, c.heard) << c.code;
        EXPECT_FALSE(name->LPDNAMEBYLOTNO);
        EXPECT_TRUE(win->CONTINUE);
    }
    // The form has dealt with the line (its cancel shows it afresh).
    rt::assign(rt::Value(win.get()), "LASTCONTROLOK"_sym, rt::Value(true));
    // Fourteen nines are taken as typed, without a search.
    Dialog d = drive(*win);
    d.set("NAME", "99999999999999");
    d.type("\t");
    robot.run_until_idle();
    EXPECT_EQ(value_of(name), "99999999999999");
    EXPECT_TRUE(name->LPDNAMEBYLOTNO);
    EXPECT_TRUE(name->ALLOWNEW);
    // Another label completes the line the previous one started.
    win->heard.clear();
    EXPECT_TRUE(name->CHECKNEXTBARCODE(rt::Value(true), rt::Value("8901234000018")));
    ASSERT_EQ(win->heard.size(), 1u);
    EXPECT_EQ(win->heard[0], "TBOK");
}

TEST_F(TableLookups, F4SwitchesBetweenMasterAndAllProductNames) {
    open_sale();
    Dialog d = drive(*win);
    d.focus("NAME");
    d.key(gui::VK_F4);
    robot.run_until_idle();
    EXPECT_EQ(rt::string_or_text(name->TBINDEXORD), "PD1_NM1");
    ASSERT_TRUE(name->table()->visible());
    drive(*name->table()).type("\x1b");
    robot.run_until_idle();
    d.focus("NAME");
    d.key(gui::VK_F4, gui::test::kShift);
    robot.run_until_idle();
    EXPECT_EQ(rt::string_or_text(name->TBINDEXORD), "PD_NM");
    drive(*name->table()).type("\x1b");
    robot.run_until_idle();
    // Ctrl+F4 opens nothing.
    d.focus("NAME");
    d.key(gui::VK_F4, gui::test::kCtrl);
    robot.run_until_idle();
    EXPECT_FALSE(name->table()->visible());
}

// ---- the customer lookup ---------------------------------------------------------------------

TEST_F(TableLookups, TheCashCustomerIsAcceptedWithoutARowAndListsFollowThePrincipal) {
    rt::assign(GOGLOBALCONST, "CASH"_sym, rt::Value("CA0001"));
    auto cu = tablestest::make_server("CUSTOMER", rt::Value(2));
    tablestest::add(
        *cu, Row{{"CUCODE", rt::Value("C01")}, {"CUNAME", rt::Value("ANAND MEDICALS")}, {"CUPCODE", rt::Value("")}});
    tablestest::add(
        *cu, Row{{"CUCODE", rt::Value("C02")}, {"CUNAME", rt::Value("BHARAT STORES")}, {"CUPCODE", rt::Value("K")}});
    tablestest::add(
        *cu, Row{{"CUCODE", rt::Value("C03")}, {"CUNAME", rt::Value("CITY CHEMISTS")}, {"CUPCODE", rt::Value("M")}});
    cu->CLOSE();
    rt::assign(GOSYSCONST, "MULTIPCOMP"_sym, rt::Value(true));
    rt::assign(GOSYSCONST, "ENABLEPCUST"_sym, rt::Value(true));
    rt::assign(GOKNCONST, "PCOMP"_sym, rt::Value("K"));
    auto w = make<TLCUSTWIN>("TLCUSTWIN");
    rt::send(*w, "SHOW"_sym);
    robot.run_until_idle();
    auto* e = ui::as<ui::ECUSTOMERNAMESLE>(ui::control(*w, "ODCCUST"_sym));
    ASSERT_TRUE(e && e->table());
    // The list holds the customers of no principal and of this one.
    std::vector<std::string> listed;
    for (rt::send(e->OSERVER, "GOTOP"_sym); !e->at_end(); rt::send(e->OSERVER, "SKIP"_sym, {rt::Value(1)}))
        listed.push_back(
            ui::lookup_rtrim(rt::string_or_text(rt::send(e->OSERVER, "FIELDGET"_sym, {rt::Value("CUCODE"_sym)}))));
    EXPECT_EQ(listed, (std::vector<std::string>{"C01", "C02"}));
    Dialog d = drive(*w);
    rt::assign(rt::Value(e), "VALUE"_sym, rt::Value("CASH SALES AT COUNTER"));
    d.focus("CUST");
    d.type("\t");
    robot.run_until_idle();
    EXPECT_EQ(d.focus_name(), "QTY");
    EXPECT_TRUE(e->ISCASH());
    EXPECT_EQ(e->CUCODE(), "CA0001");
    EXPECT_EQ(e->CUNAME(), "CASH SALES AT COUNTER" + std::string(19, ' '));
    // Without ALLOWCASH the cash name is looked up like any other.
    e->ALLOWCASH = false;
    d.focus("CUST");
    d.type("\t");
    robot.run_until_idle();
    EXPECT_TRUE(e->table()->visible());
}

// ---- the catalogue ---------------------------------------------------------------------------

TEST_F(TableLookups, EveryCatalogueEditIsMadeWithItsListSpecAndOrders) {
    open_sale();
    rt::Value owner(win.get());
    auto make_edit = [&](const char* cls) {
        return rt::Value(rt::create(rt::Symbol(cls),
                                    {owner, rt::Value(900), gui::make_point({1, 1}), gui::make_dimension({60, 12})}));
    };
    size_t n = 0;
    for (const ui::LookupRow& r : ui::lookup_rows()) {
        ++n;
        rt::Value ev = make_edit(r.name);
        rt::Object* e = ev.object_value();
        auto* t = dynamic_cast<ui::TBTABLESLE*>(e);
        ASSERT_TRUE(t) << r.name;
        EXPECT_EQ(e->class_name().name(), r.name);
        EXPECT_EQ(rt::string_or_text(t->TBTABLESYM), r.list) << r.name;
        EXPECT_TRUE(is_a_class(rt::access(rt::Value(t), "FIELDSPEC"_sym), r.spec)) << r.name;
        EXPECT_FALSE(t->table()) << r.name;
    }
    EXPECT_EQ(n, 62u);
    rt::Value acc = make_edit("EACCOUNTNAMESLE");
    EXPECT_EQ(text_of(acc, "TBINDEXORD"_sym), "AC_NM");
    EXPECT_EQ(text_of(acc, "TBINDEXORDFORRETURNVAL"_sym), "AC_SR");
    rt::Value acc_code = make_edit("EACCOUNTCODESLE");
    EXPECT_EQ(text_of(acc_code, "TBINDEXORDFORRETURNVAL"_sym), "AC_NM");
    EXPECT_TRUE(rt::is_true(rt::access(acc_code, "TABONENTER"_sym)));
    EXPECT_FALSE(rt::is_true(rt::access(acc_code, "CALLWINDOW"_sym)));
    EXPECT_EQ(text_of(make_edit("ECODESLE"), "TBINDEXORDFORRETURNVAL"_sym), "NM_CD");
    rt::Value unit = make_edit("EUNITNAMESLE");
    EXPECT_TRUE(rt::is_true(rt::access(unit, "OPENBYENTER"_sym)));
    EXPECT_TRUE(rt::is_true(rt::access(unit, "ALLOWNEW"_sym)));
    // Two edits of one class hold field specs of their own.
    EXPECT_NE(rt::access(acc, "FIELDSPEC"_sym).object_value(),
              rt::access(make_edit("EACCOUNTNAMESLE"), "FIELDSPEC"_sym).object_value());
    // A free-text edit takes a name that is in no list.
    rt::Value bank = make_edit("EBANKNAMESLE");
    rt::assign(bank, "VALUE"_sym, rt::Value("NEW CO-OP BANK"));
    EXPECT_TRUE(rt::is_true(rt::send(bank, "TBSEEK"_sym)));
}

class SecondEditionLookups : public TableLookups {
protected:
    const char* edition() const override { return "QX"; }
};

TEST_F(SecondEditionLookups, TheSecondEditionNamesItsOwnLists) {
    open_sale();
    auto list_of = [&](const char* cls) {
        return text_of(rt::Value(rt::create(rt::Symbol(cls), {rt::Value(win.get()), rt::Value(900),
                                                              gui::make_point({1, 1}), gui::make_dimension({60, 12})})),
                       "TBTABLESYM"_sym);
    };
    EXPECT_EQ(list_of("EPRODUCTNAMESLE"), "CPRODUCTBROWSER");
    EXPECT_EQ(list_of("ECUSTOMERCODESLE"), "CCUSTOMERBROWSER");
    EXPECT_EQ(list_of("ETAXTYPESLE"), "CTAXTYPEBROWSER");
    // These two name the first edition's list in both.
    EXPECT_EQ(list_of("ECUSTOMERDLSLE"), "CUSTOMERBROWSER");
    EXPECT_EQ(list_of("ESUPPLIERNAMESLE"), "SUPPLIERBROWSER");
}

// ---- the group-list picker ----------------------------------------------------------------

TEST_F(TableLookups, TheGroupListIsReadOnceSortedByNameWithTheChosenGroupsMarked) {
    auto g = tablestest::make_server("GROUP", rt::Value(2));
    for (auto [code, gname] : {std::pair{"01", "C"}, std::pair{"02", "A"}, std::pair{"03", "B"}})
        tablestest::add(*g, Row{{"GPCODE", rt::Value(code)}, {"GPNAME", rt::Value(gname)}});
    rt::Array display, data;
    rt::Value table(g);
    EXPECT_TRUE(
        ui::GETMGLIST({table, rt::Value(display), rt::Value(data), rt::Value(), rt::Value(1), rt::Value(false),
                       rt::Value(), rt::Value(), rt::Value(), rt::Value(), rt::Value(), rt::Value("/02     /")}));
    auto row = [&](size_t i) {
        rt::Array r = data.get(i).array_value();
        return ui::lookup_rtrim(rt::string_or_empty(r.get(1))) + (rt::is_true(r.get(2)) ? "+" : "-") +
               ui::lookup_rtrim(rt::string_or_empty(r.get(3)));
    };
    ASSERT_EQ(data.size(), 3u);
    EXPECT_EQ(row(1) + " " + row(2) + " " + row(3), "02+A 03-B 01-C");
    EXPECT_EQ(ui::lookup_rtrim(rt::string_or_empty(display.get(3).array_value().get(1))), "C");
    // The arrays filled, the table is not read again; the window shows the
    // rows and the user's ticks stay in the data rows.
    tablestest::add(*g, Row{{"GPCODE", rt::Value("04")}, {"GPNAME", rt::Value("D")}});
    robot.on_modal(Match::cls("SELECTIONWINDOW").caption("Group List"), [](Dialog& s) {
        s.click("PBSELECTALL");
        s.click("PBOK");
    });
    bool ok = ui::GETMGLIST({table, rt::Value(display), rt::Value(data), rt::Value("Group List"), rt::Value(1),
                             rt::Value(true), rt::Value(), rt::Value(), rt::Value(), rt::Value()});
    EXPECT_EQ(data.size(), 3u);
    EXPECT_TRUE(ok);
    EXPECT_TRUE(rt::is_true(data.get(3).array_value().get(2)));
    // A master-group kind over a product-group table is refused.
    rt::Array d2, r2;
    EXPECT_THROW(ui::GETMGLIST({table, rt::Value(d2), rt::Value(r2), rt::Value(), rt::Value(2)}), rt::Error);
}

}  // namespace

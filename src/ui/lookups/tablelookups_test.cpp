// The lookup edits over real tables of a company folder, typed into as a
// user would: an exact code fills the edit and the fields the window takes
// from the found row, a partial name or F4 opens the list on the nearest
// row, a scanned lot number or EAN-13 code finds its batch and product, an
// unknown code keeps the focus and shows the list, Esc leaves the value as
// it was. Then the catalogue's settings and the customer and batch lookups.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "platform/gui/arrayserver.h"
#include "platform/gui/model.h"
#include "platform/gui/values.h"
#include "platform/gui/winconst.h"
#include "platform/runtime/compiler.h"
#include "platform/runtime/dynvars.h"
#include "tables/accounts/chart.names.h"
#include "tables/accounts/ledger.names.h"
#include "tables/common/batch.names.h"
#include "tables/common/category.names.h"
#include "tables/common/product.names.h"
#include "tables/testkit.h"
#include "ui/classdef.h"
#include "ui/controls/names.cls.h"
#include "ui/framework/datawin.h"
#include "ui/grid/browser.h"
#include "ui/lookups/codeamount.h"
#include "ui/lookups/lookupclasses.h"
#include "ui/lookups/names.cls.h"
#include "ui/testkit.h"
#include "ui/windecl.h"
#include "ui/window/table.h"

namespace lkc = names::ui_lookups::cls;
namespace uic = names::ui_controls::cls;

using namespace uitest;
using tablestest::Row;

namespace {

// A pick list over the server it is given: its first three fields.
class TLPICKLIST : public ui::TBTABLE {
    RT_CLASS(TLPICKLIST)
public:
    // Builds the columns from the server handed in as the third argument and gives the grid its
    // data before the base POSTINIT runs, so the base call finds a grid that already has its rows
    // and columns.
    rt::Value POSTINIT(rt::Args a) override {
        rt::Value s = a[2];
        rt::Array cols;
        // A server with fewer than three fields gets one column per field. The count starts at 1
        // because the FIELDNAME calls below number the fields from 1.
        int n = std::min<int>(3, static_cast<int>(rt::access(s, "FCOUNT"_sym).as_long()));
        for (int i = 1; i <= n; ++i) {
            std::string f = rt::string_or_empty(rt::send(s, "FIELDNAME"_sym, {rt::Value(i)}));
            // A column is three values: the caption, the field as a symbol, and a width of 12. The
            // field's own name serves as its caption.
            cols.add(rt::Value(rt::Array{rt::Value(f), rt::Value(rt::Symbol(f)), rt::Value(12)}));
        }
        // The columns go in as the fifth argument. The three empty values before them hold the
        // places of arguments this list does not use.
        grid()->USEWITHFS({s, rt::Value(), rt::Value(), rt::Value(), rt::Value(cols)});
        TBWINDOWSYM = rt::Value("NOSUCHFORM"_sym);
        return ui::TBTABLE::POSTINIT({a[0], a[1], a[2], a[3]});
    }
};
const rt::Class& TLPICKLIST::static_class() {
    // The function-local static builds the class entry on the first call, and later calls return
    // the same entry. The fixture's constructor calls this once so that the list can be named by
    // symbol in TBTABLESYM.
    static const rt::Class& c = rt::ClassDef<TLPICKLIST>("TLPICKLIST", ui::TBTABLE::static_class()).creatable().build();
    return c;
}

// A sale line: product by code or by name (both over the product table),
// the packing the window takes from the product found, and a quantity. It
// notes the commands that the reserved bar codes send it.
class TLSALEWIN : public ui::TBDATAWINDOW {
    RT_CLASS(TLSALEWIN)
public:
    // The log the tests read back: "valid" plus the text for a validated edit, or a command's
    // name. It grows until a test clears it, so clear it before checking what a single step sent.
    std::vector<std::string> heard;
    // Registered below under its name, so an edit can switch it at run time. While it is false,
    // command() adds " once" to what it notes, which lets a test see the value it had at the
    // moment of the call.
    bool CONTINUE = true;
    // The controls exist once begin has run, so the lists are attached between begin and finish.
    rt::Value INIT(rt::Args a) override {
        begin(kWindow, a);
        // The list class has to be named before CREATETABLE is sent. A catalogue edit starts out
        // naming its own list class, and that one would be used if this assignment came later or
        // were dropped.
        for (rt::Symbol m : {"ODCCODE"_sym, "ODCNAME"_sym}) {
            rt::Value edit = ui::control(*this, m);
            rt::assign(edit, "TBTABLESYM"_sym, rt::Value("TLPICKLIST"_sym));
            // A new server is opened on every pass, so the code list and the name list have
            // separate servers and positions.
            rt::Value products(tablestest::make_server("PRODUCT", rt::Value(true)));
            rt::send(edit, "CREATETABLE"_sym, {rt::Value(), products});
        }
        finish(kWindow, {a[0], a[1]});
        return rt::Value();
    }
    // Validates an edit as soon as it loses the focus. Gaining the focus returns early; otherwise
    // the base handler runs first and LASTCONTROLVALIDATION then checks the control just left. An
    // event that is not an EDITFOCUSCHANGEEVENT is handled as a loss of focus with an empty
    // control.
    rt::Value EDITFOCUSCHANGE(gui::EVENT* e) override {
        auto* f = dynamic_cast<gui::EDITFOCUSCHANGEEVENT*>(e);
        if (f && f->gotfocus) return rt::Value();
        ui::TBDATAWINDOW::EDITFOCUSCHANGE(e);
        return LASTCONTROLVALIDATION({f ? f->control : rt::Value(), rt::Value(false), rt::Value(this)});
    }
    // A product found: its packing comes into the line.
    rt::Value product_found(rt::Args a) {
        // Noted before the test for an empty value, so leaving an empty edit is heard too, as
        // "valid " with nothing after it.
        heard.push_back("valid " + rt::string_or_text(a[0]));
        // An empty edit is accepted, and the packing keeps whatever it showed before.
        if (ui::lookup_trim(rt::string_or_text(a[0])).empty()) return rt::Value(true);
        // The packing is read from the row the server stands on at this moment, so this handler
        // depends on the search having stopped on the product found. For P0003 that row gives "15
        // TAB".
        rt::Value s = rt::access(a[1], "TBSERVER"_sym);
        rt::assign(ui::control(*this, "ODCPACK"_sym), "VALUE"_sym,
                   rt::send(s, "FIELDGET"_sym, {rt::Value("PDPACKING"_sym)}));
        return rt::Value(true);
    }
    // Records the command together with the state of CONTINUE, then reports success. With CONTINUE
    // false, TBOK is noted as "TBOK once".
    rt::Value command(const char* name) {
        heard.push_back(std::string(name) + (CONTINUE ? "" : " once"));
        return rt::Value(true);
    }
    // The tests count on the focus moving through these rows in order, code to name to packing,
    // and they address a control without its ODC prefix: ODCPACK is PACK to the driver.
    static constexpr ui::ControlDecl kControls[] = {
        {100, "ODCCODE", &lkc::EPRODUCTCODESLE, gui::ControlKind::Edit, "", {40, 4, 60, 12}, 0, "Code"},
        {101, "ODCNAME", &lkc::EPRODUCTNAMESLE, gui::ControlKind::Edit, "", {40, 20, 120, 12}, 0, "Product"},
        {102, "ODCPACK", &uic::TBSINGLELINEEDIT, gui::ControlKind::Edit, "", {40, 36, 40, 12}, 0, "Packing"},
        {103, "ODCQTY", &uic::TBSINGLELINEEDIT, gui::ControlKind::Edit, "", {40, 52, 40, 12}, 0, "Qty"},
    };
    static constexpr ui::WindowDecl kWindow{"TlSaleWin", {0, 0, 220, 80}, "Sale Line", {"MS Shell Dlg", 8}, kControls};
};
const rt::Class& TLSALEWIN::static_class() {
    using W = TLSALEWIN;
    using M = std::function<rt::Value(W&, rt::Args)>;
    // Both validation names lead to product_found, so a product found by code and one found by
    // name fill the packing in the same way. The ending of each name, CODE or NAME, matches its
    // edit's name after ODC. The commands are registered by name because that is how the bar codes
    // reach the window.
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
    // Prepares the customer edit in the same order as the sale window: the settings and the list
    // class first, then CREATETABLE, then finish.
    rt::Value INIT(rt::Args a) override {
        begin(kWindow, a);
        rt::Value edit = ui::control(*this, "ODCCUST"_sym);
        // Lets the edit accept the cash customer's name although no customer row carries it. A
        // test later turns this off to show the same name being refused.
        rt::assign(edit, "ALLOWCASH"_sym, rt::Value(true));
        rt::assign(edit, "TBTABLESYM"_sym, rt::Value("TLPICKLIST"_sym));
        rt::send(edit, "CREATETABLE"_sym,
                 {rt::Value(), rt::Value(tablestest::make_server("CUSTOMER", rt::Value(true)))});
        finish(kWindow, {a[0], a[1]});
        return rt::Value();
    }
    // Works as in the sale window: leaving an edit validates it at once, gaining the focus does
    // nothing.
    rt::Value EDITFOCUSCHANGE(gui::EVENT* e) override {
        auto* f = dynamic_cast<gui::EDITFOCUSCHANGEEVENT*>(e);
        if (f && f->gotfocus) return rt::Value();
        ui::TBDATAWINDOW::EDITFOCUSCHANGE(e);
        return LASTCONTROLVALIDATION({f ? f->control : rt::Value(), rt::Value(false), rt::Value(this)});
    }
    // The amount edit gives the focus somewhere to go, so a test can tell an accepted customer
    // (focus on QTY) from a refused one.
    static constexpr ui::ControlDecl kControls[] = {
        {100, "ODCCUST", &lkc::ECUSTOMERNAMESLE, gui::ControlKind::Edit, "", {40, 4, 120, 12}, 0, "Customer"},
        {101, "ODCQTY", &uic::TBSINGLELINEEDIT, gui::ControlKind::Edit, "", {40, 20, 40, 12}, 0, "Amount"},
    };
    static constexpr ui::WindowDecl kWindow{"TlCustWin", {0, 0, 200, 50}, "Receipt", {"MS Shell Dlg", 8}, kControls};
};
const rt::Class& TLCUSTWIN::static_class() {
    static const rt::Class& c =
        ui::window_class<TLCUSTWIN>("TLCUSTWIN", ui::TBDATAWINDOW::static_class(), TLCUSTWIN::kWindow).build();
    return c;
}

// A window with one lookup edit of the class its creator names, over the
// table object it is given; the edit's list is TLPICKLIST unless the
// class names its own.
class TLONEWIN : public ui::TBDATAWINDOW {
    RT_CLASS(TLONEWIN)
public:
    // Makes just the NEXT edit. The lookup edit is added afterwards by the fixture's one(), when
    // the class to test is known.
    rt::Value INIT(rt::Args a) override {
        begin(kWindow, a);
        finish(kWindow, {a[0], a[1]});
        return rt::Value();
    }
    // The same handling of lost focus as in the two windows above, so the added lookup edit is
    // checked the moment it is left.
    rt::Value EDITFOCUSCHANGE(gui::EVENT* e) override {
        auto* f = dynamic_cast<gui::EDITFOCUSCHANGEEVENT*>(e);
        if (f && f->gotfocus) return rt::Value();
        ui::TBDATAWINDOW::EDITFOCUSCHANGE(e);
        return LASTCONTROLVALIDATION({f ? f->control : rt::Value(), rt::Value(false), rt::Value(this)});
    }
    // The focus arriving on NEXT is the tests' sign that the lookup edit accepted its value.
    // Number 100 is left free for the lookup edit that one() creates.
    static constexpr ui::ControlDecl kControls[] = {
        {101, "ODCNEXT", &uic::TBSINGLELINEEDIT, gui::ControlKind::Edit, "", {40, 40, 40, 12}, 0, "Next"},
    };
    static constexpr ui::WindowDecl kWindow{"TlOneWin", {0, 0, 200, 60}, "Lookup", {"MS Shell Dlg", 8}, kControls};
};
const rt::Class& TLONEWIN::static_class() {
    static const rt::Class& c =
        ui::window_class<TLONEWIN>("TLONEWIN", ui::TBDATAWINDOW::static_class(), TLONEWIN::kWindow).build();
    return c;
}

// The batches of one product in memory: FILLALLBATCHES(code) copies them
// from the batch table.
class TLBATCHROWS : public gui::BARRAYSERVER {
    RT_CLASS(TLBATCHROWS)
public:
    // Replaces the rows held in memory with the product and batch number of the batches found
    // under the code in a[0]. It answers true even when there are none, which leaves an empty
    // list.
    rt::Value FILLALLBATCHES(rt::Args a) {
        rt::Array rows;
        // The walk below stops at the first row of another product, so it needs an order that
        // keeps one product's batches together.
        auto b = tablestest::make_server("BATCH", rt::Value(true), rt::Value("BH_PB"));
        // The answer of the seek is not examined. If it stops on another product's row or at the
        // end, the loop's condition fails at once and no row is copied.
        rt::send(*b, "SEEK"_sym, {a[0], rt::Value(true)});
        // Whole strings are compared, blanks included, so the code has to come padded to the width
        // of the field. The batch test passes P0004 followed by seven blanks, twelve characters in
        // all.
        for (; !b->eof() && rt::string_or_empty(b->get("BHPDCODE"_sym)) == rt::string_or_empty(a[0]); b->skip(1))
            rows.add(rt::Value(rt::Array{b->get("BHPDCODE"_sym), b->get("BHNO"_sym)}));
        // The wanted values are already in the array, so the table can be closed before the rows
        // are put to use.
        b->CLOSE();
        use(rows);
        go_top();
        return rt::Value(true);
    }
};
const rt::Class& TLBATCHROWS::static_class() {
    static const rt::Class& c = rt::ClassDef<TLBATCHROWS>("TLBATCHROWS", gui::BARRAYSERVER::static_class())
                                    .creatable()
                                    .method("FILLALLBATCHES", &TLBATCHROWS::FILLALLBATCHES)
                                    .build();
    return c;
}

// The unit list: a copy of the unit table's rows in memory.
class TLUNITLIST : public ui::FILTERARRAYBROWSER {
    RT_CLASS(TLUNITLIST)
public:
    // Fills in the server and the columns before the base POSTINIT, which gets the arguments
    // unchanged.
    rt::Value POSTINIT(rt::Args a) override {
        // It names the unit table's fields to the edit it is made for, as the program's unit list does.
        static constexpr ui::EUNITCODENEWSLE::UnitFields kUnits{&names::C_UNIT::Fld::UNITCD, &names::C_UNIT::Fld::UNIT1,
                                                                &names::C_UNIT::Fld::UNIT2};
        // The edit comes as the third entry of the array in the fourth argument. If it is of
        // another class the cast gives null and the step is passed over. The edit keeps a pointer
        // to the names, which is why they are static.
        if (auto* edit = ui::as<ui::EUNITCODENEWSLE>(a[3].array_value().get(3))) edit->units = &kUnits;
        // The list opens the unit table itself, so a test that uses it gives one() an empty
        // server.
        ODBFSERVER = rt::Value(tablestest::make_server("C_UNIT", rt::Value(true), rt::Value("UN_CD")));
        auto col = [](const char* f) {
            return rt::Value(rt::Array{rt::Value(f), rt::Value(rt::Symbol(f)), rt::Value(10)});
        };
        // The names are those of the unit table's fields, so the columns show the code beside both
        // unit names.
        ABROWSERCOL = rt::Value(rt::Array{col("UNITCD"), col("UNIT1"), col("UNIT2")});
        return ui::FILTERARRAYBROWSER::POSTINIT(a);
    }
};
const rt::Class& TLUNITLIST::static_class() {
    static const rt::Class& c =
        rt::ClassDef<TLUNITLIST>("TLUNITLIST", ui::FILTERARRAYBROWSER::static_class()).creatable().build();
    return c;
}

// Gives each test a company folder of its own with new settings objects and a product table of
// five rows. Tests open the sale window with open_sale() or place a single lookup edit in a window
// with one().
class TableLookups : public UiFixture {
protected:
    testkit::TempDir dir;
    // Empty until open_sale() has run. The two plain pointers below refer to controls of this
    // window and are good only as long as it lives.
    rt::Ref<TLSALEWIN> win;
    ui::TBTABLESLE* code = nullptr;
    ui::EPRODUCTNAMESLE* name = nullptr;

    // Touches every class the tests create by name, so that it is registered before rt::create or
    // a list symbol asks for it.
    TableLookups() {
        tables::register_classes();
        tablestest::TESTMAINWINDOW::static_class();
        TLPICKLIST::static_class();
        TLSALEWIN::static_class();
        TLCUSTWIN::static_class();
        TLONEWIN::static_class();
        TLBATCHROWS::static_class();
        TLUNITLIST::static_class();
    }
    // SetUp calls this, not the constructor, so a derived fixture's answer is already in force
    // when the settings are made.
    virtual const char* edition() const { return "KN"; }
    // The folder is set first because the tables made below go into it. The settings objects come
    // next, and the product table last.
    void SetUp() override {
        rt::settings().default_dir = dir.win();
        GOINIFILE = rt::Value(rt::create("INIFILESPEC"_sym, {rt::Value(dir.win() + "MRWLAPP.INI")}));
        GOQXCONST = rt::Value(rt::create("QXCONSTCLASS"_sym));
        GOSYSCONST = rt::Value(rt::create("SYSCONSTCLASS"_sym, {rt::Value(edition())}));
        // The edition is given twice, to the constructor and as PACKAGE, so both carry what
        // edition() answers.
        rt::assign(GOSYSCONST, "PACKAGE"_sym, rt::Value(edition()));
        GOKNCONST = rt::Value(rt::create("KNCONSTCLASS"_sym));
        GOGLOBALCONST = rt::Value(rt::create("GLOBALCONSTCLASS"_sym));
        rt::assign(GOGLOBALCONST, "LSETRESOLUTION"_sym, rt::Value(false));
        // Ten characters, the same width the batch lookup test gives its BHNO field.
        rt::assign(GOGLOBALCONST, "BHNOWIDTH"_sym, rt::Value(10));
        GOMAINWINDOW = rt::Value(rt::create("TESTMAINWINDOW"_sym));
        // The rows are chosen for the searches. Two names begin with AS, four codes share P000 and
        // then differ, and one code is all digits so that it can also be typed like a lot number.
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
        // Closed so that the lookups work on servers they are given later and not on this one.
        products->CLOSE();
    }
    // Destroys what windows a test left open before the base fixture is torn down. The alive()
    // check passes over a window that has already ended, for instance along with another one
    // destroyed earlier in the loop.
    void TearDown() override {
        for (gui::WINDOW* w : gui::model().top_windows())
            if (w->alive()) rt::send(*w, "DESTROY"_sym);
        UiFixture::TearDown();
    }
    // Makes and shows the sale window, then fetches its two lookup edits. A test calls it before
    // using win, code, name or packing(). Settings such as FIRSTLOTNO are put in place by the
    // tests before this call.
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
        // The server is left open and handed to the caller, who either gives it to the name edit
        // or closes it so that the table can be opened anew.
        auto b = tablestest::make_server("BATCH", rt::Value(2));
        for (auto& [pd, bh, lot, qty] : rows)
            tablestest::add(*b, Row{{"BHPDCODE", rt::Value(pd)},
                                    {"BHNO", rt::Value(bh)},
                                    {"LOTNO", rt::Value(lot)},
                                    {"BHCURQTY", rt::Value(qty)}});
        return rt::Value(b);
    }
    // The batch table given to the name edit, with the fields it reads the lots by, as the
    // entry form gives them.
    void give_batches(const rt::Value& b) {
        // The edit stores a pointer to this set of names, so it has to outlive the call; static
        // storage sees to that.
        static constexpr ui::EPRODUCTNAMESLE::LotFields kLots{
            &names::PRODUCT::Fld::PDNAME, &names::BATCH::Fld::BHPDCODE, &names::BATCH::Fld::BHNO,
            &names::BATCH::Fld::LOTNO,    &names::BATCH::Fld::BHCURQTY, &names::BATCH::Fld::BHCURQTY2};
        // A lot search needs both members. With the table set and the names missing, VALIDLOTNO
        // raises an error.
        name->BATCHTBL = b;
        name->lots = &kLots;
    }
    // Field values come back padded to the field's width, so the trailing blanks are cut before a
    // comparison.
    static std::string value_of(ui::TBTABLESLE* e) { return ui::lookup_rtrim(e->text()); }
    // A window with a lookup edit of the class, its list made (over the
    // server given, by the list class given) when `list` is set.
    struct One {
        // Keeps the window referenced while a test works with the plain edit pointer beside it.
        // Once the window is destroyed the pointer must not be used.
        rt::Ref<TLONEWIN> win;
        ui::TBTABLESLE* edit = nullptr;
    };
    // A null list name leaves the edit without a list. An empty server suits a list class that
    // opens its own table, and the last argument is passed on to CREATETABLE.
    One one(const char* cls, const rt::Value& server = {}, const char* list = "TLPICKLIST",
            bool open_by_enter = false) {
        One o;
        o.win = make<TLONEWIN>("TLONEWIN");
        rt::Value e(rt::create(rt::Symbol(cls), {rt::Value(o.win.get()), rt::Value(100), gui::make_point({40, 10}),
                                                 gui::make_dimension({120, 12})}));
        o.edit = ui::as<ui::TBTABLESLE>(e);
        // This label is what the driver finds the edit by, so the tests write EDIT whatever class
        // is being tried.
        rt::assign(e, "HYPERLABEL"_sym, gui::make_hyperlabel("EDIT"_sym, "Edit"));
        if (list) {
            // Named ahead of CREATETABLE, since otherwise the edit would go by the list class it
            // was created with.
            rt::assign(e, "TBTABLESYM"_sym, rt::Value(rt::Symbol(list)));
            rt::send(e, "CREATETABLE"_sym, {rt::Value(), server, rt::Value(open_by_enter)});
        }
        // Shown after the edit and its list are in place, and the pending events are worked off so
        // that the caller starts from a settled window.
        rt::send(*o.win, "SHOW"_sym);
        robot.run_until_idle();
        return o;
    }
    // The values of a field over the rows a server shows, in its order.
    static std::vector<std::string> rows_of(const rt::Value& s, rt::Symbol field) {
        // Walks the server from its first row to the end, so a filter in force decides what is
        // returned. The server is left at the end: a caller that needs a current row has to move
        // it again.
        std::vector<std::string> out;
        for (rt::send(s, "GOTOP"_sym); !rt::is_true(rt::access(s, "EOF"_sym)); rt::send(s, "SKIP"_sym, {rt::Value(1)}))
            out.push_back(ui::lookup_rtrim(rt::string_or_text(rt::send(s, "FIELDGET"_sym, {rt::Value(field)}))));
        return out;
    }
    // Reads the packing edit of the sale window, so open_sale() must have run.
    std::string packing() { return ui::lookup_rtrim(rt::string_or_text(drive(*win).peek("PACK"))); }
};

// ---- typing into the lookups ----------------------------------------------------------------

TEST_F(TableLookups, AnExactCodeFillsTheEditAndTheFieldsTakenFromItsRow) {
    open_sale();
    Dialog d = drive(*win);
    // The tooltip is checked before anything is typed, as the edit has it from the start.
    EXPECT_EQ(rt::string_or_text(rt::access(rt::Value(code), "TOOLTIPTEXT"_sym)), "Use F4 To View List");
    d.set("CODE", "P0003");
    // Tab takes the focus away, which starts the validation: P0003 is found, product_found reads
    // that row, and the packing becomes "15 TAB".
    d.type("\t");
    robot.run_until_idle();
    EXPECT_EQ(d.focus_name(), "NAME");
    EXPECT_FALSE(code->table()->visible());
    EXPECT_EQ(value_of(code), "P0003");
    EXPECT_EQ(packing(), "15 TAB");
    // The code edit stores the product's name key, the name edit its code.
    EXPECT_EQ(ui::lookup_rtrim(rt::string_or_text(rt::access(rt::Value(code), "RETURNVALUE"_sym))), "BRUFEN 400");
    // Assigning the return value searches by code and shows the name that belongs to it: P0004
    // gives CROCIN.
    rt::assign(rt::Value(name), "RETURNVALUE"_sym, rt::Value("P0004"));
    EXPECT_EQ(value_of(name), "CROCIN");
    EXPECT_EQ(ui::lookup_rtrim(rt::string_or_text(rt::access(rt::Value(name), "RETURNVALUE"_sym))), "P0004");
    // A name typed in lower case is found, and shown as the table holds it.
    d.set("NAME", "crocin");
    robot.run_until_idle();
    // The typing may have opened the list, which would hold the focus, so it is closed with Esc
    // before the next value is written.
    if (name->table()->visible()) drive(*name->table()).type("\x1b");
    // A value assigned by the program is looked up as well: "dolo 650" is found without regard to
    // case, and DISPLAYVALUE answers "DOLO 650".
    rt::assign(rt::Value(name), "VALUE"_sym, rt::Value("dolo 650"));
    EXPECT_EQ(ui::lookup_rtrim(rt::string_or_text(rt::access(rt::Value(name), "DISPLAYVALUE"_sym))), "DOLO 650");
}

// Tab after a code goes to NAME, as the test before shows; Enter goes one field further, to PACK,
// because the name is already known from the code.
TEST_F(TableLookups, EnterAfterACodePassesOverTheNameLookup) {
    open_sale();
    Dialog d = drive(*win);
    // The code edit arms an extra Tab on Enter: the name lookup that
    // follows is passed over once the code is found.
    d.set("CODE", "P0001");
    d.type("\r");
    robot.run_until_idle();
    EXPECT_EQ(d.focus_name(), "PACK");
    EXPECT_EQ(packing(), "14 TAB");
    // A code not found disarms it: the list opens and nothing is skipped.
    d.set("CODE", "P0000");
    // P0000 is no product, so this Enter opens the list in place of moving on.
    d.type("\r");
    robot.run_until_idle();
    EXPECT_TRUE(code->table()->visible());
    // Were the extra Tab still armed, the next field reached after picking from the list would be
    // passed over.
    EXPECT_FALSE(code->PRESSEXTRATAB);
}

// Covers an edit whose search settles for the nearest name and whose list may be opened from an
// empty field.
TEST_F(TableLookups, TheUnitNameLookupOpensOnEnterAndTakesNewNames) {
    // A single row is enough: it gives the list something to show and the soft search something to
    // stop on.
    auto units = tablestest::make_server("C_UNIT", rt::Value(2));
    tablestest::add(*units,
                    Row{{"UNITCD", rt::Value("STRIP")}, {"UNIT1", rt::Value("BOX")}, {"UNIT2", rt::Value("STRIP")}});
    // The window's CREATETABLE decides whether Enter opens the list.
    One o = one("EUNITNAMESLE", rt::Value(units), "TLPICKLIST", true);
    Dialog d = drive(*o.win);
    // With nothing typed there is nothing to find, so the list that appears is due to Enter and
    // the open_by_enter argument.
    d.set("EDIT", "");
    d.type("\r");
    robot.run_until_idle();
    EXPECT_TRUE(o.edit->table()->visible());
    // The list has to be closed first, or the keys that follow would go to it and not to the edit.
    drive(*o.edit->table()).type("\x1b");
    robot.run_until_idle();
    // Any name passes (new units are allowed); the search is soft.
    rt::assign(rt::Value(o.edit), "VALUE"_sym, rt::Value("CAPSULE"));
    // The value was written by the program, so the edit is entered and left again to have it
    // validated.
    d.focus("EDIT");
    d.type("\t");
    robot.run_until_idle();
    EXPECT_EQ(d.focus_name(), "NEXT");
    // Asked for an exact seek it still seeks soft: it stops on the next name.
    EXPECT_FALSE(rt::is_true(o.edit->SERVERSEEK({rt::Value("CAP"), rt::Value(false)})));
    // This tells a soft search from an exact one. An exact search that fails ends at the end of
    // the file, while here the server rests on the row that sorts after CAP.
    EXPECT_FALSE(o.edit->at_end());
}

// Follows a pick by name from the first letters to the filled line: the list opens while typing,
// narrows, and its row goes to both the edit and the packing.
TEST_F(TableLookups, APartialNameOpensTheListOnTheNearestProductAndEnterTakesIt) {
    open_sale();
    Dialog d = drive(*win);
    // No Tab is sent here: typing letters into the name edit opens the list by itself.
    d.set("NAME", "AS");
    robot.run_until_idle();
    ui::TBTABLE* list = name->table();
    ASSERT_TRUE(list->visible());
    EXPECT_EQ(list->search_value(), "AS");
    // Both ASPIRIN 75 and ASTHALIN begin with AS, and the list stands on the first of them by
    // name.
    EXPECT_EQ(ui::lookup_rtrim(rt::string_or_text(rt::send(name->OSERVER, "FIELDGET"_sym, {rt::Value("PDNAME"_sym)}))),
              "ASPIRIN 75");
    // The next letter narrows to one product, whose name completes; Alt+S
    // takes it.
    Dialog l = drive(*list);
    // The search becomes AST, which ASTHALIN alone satisfies, so the rest of the name is filled in
    // without being typed.
    l.type("T");
    EXPECT_EQ(list->search_value(), "ASTHALIN");
    l.key('S', gui::test::kAlt);
    robot.run_until_idle();
    EXPECT_FALSE(list->visible());
    EXPECT_EQ(value_of(name), "ASTHALIN");
    EXPECT_EQ(packing(), "200 MD");
    // Picking a row counts as finishing the name edit, so the focus goes on to the packing and not
    // back to NAME.
    EXPECT_EQ(d.focus_name(), "PACK");
    // The picked row stays the edit's, wherever the server goes.
    rt::send(name->OSERVER, "GOTOP"_sym);
    // The server was sent to its first row just before, yet the edit answers P0002, the code of
    // ASTHALIN. The edit's FIELDGET therefore speaks for the picked row and not for the server's
    // position.
    EXPECT_EQ(
        ui::lookup_rtrim(rt::string_or_text(rt::send(rt::Value(name), "FIELDGET"_sym, {rt::Value("PDCODE"_sym)}))),
        "P0002");
}

// Runs through both ways the code list can open, by a failed search and by F4, and closes it with
// Esc each time.
TEST_F(TableLookups, AnUnknownCodeKeepsTheFocusAndEscLeavesTheOldValue) {
    open_sale();
    Dialog d = drive(*win);
    d.set("CODE", "P0002");
    d.type("\t");
    robot.run_until_idle();
    // The first part has to leave the code edit with an accepted value, or the later checks on the
    // kept text would prove nothing.
    ASSERT_EQ(d.focus_name(), "NAME");
    // A code that is no product: the list opens on the nearest code, no
    // message, and the edit keeps its text.
    d.set("CODE", "P0009");
    // Enter would normally move on, but P0009 is not found, so the focus cannot leave the code.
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
    // P0004 exists, so nothing is wrong with the value here; the list opens because F4 asks for
    // it.
    d.key(gui::VK_F4);
    robot.run_until_idle();
    ASSERT_TRUE(list->visible());
    EXPECT_EQ(ui::lookup_rtrim(rt::string_or_text(rt::send(code->OSERVER, "FIELDGET"_sym, {rt::Value("PDCODE"_sym)}))),
              "P0004");
    Dialog l = drive(*list);
    // Moving off P0004 first makes the check worth something: if Esc took the current row, the
    // edit would no longer hold P0004.
    l.key(gui::VK_DOWN);
    l.type("\x1b");
    robot.run_until_idle();
    EXPECT_EQ(value_of(code), "P0004");
    // The value left by Esc is still a valid code, so Tab passes and the packing of P0004, "10
    // TAB", comes in.
    d.type("\t");
    robot.run_until_idle();
    EXPECT_FALSE(list->visible());
    EXPECT_EQ(d.focus_name(), "NAME");
    EXPECT_EQ(packing(), "10 TAB");
}

// Picks the row from the keyboard alone and expects the same outcome as the Alt+S pick of ASTHALIN
// above.
TEST_F(TableLookups, EnterInThePopUpListsGridPicksTheRow) {
    open_sale();
    Dialog d = drive(*win);
    d.set("NAME", "AS");
    robot.run_until_idle();
    ui::TBTABLE* list = name->table();
    ASSERT_TRUE(list->visible());
    // The grid has the focus; Down moves to the next product and Enter
    // takes it as the Select button would.
    Dialog l = drive(*list);
    // The list opens on ASPIRIN 75; one step down in name order is ASTHALIN, whose packing is "200
    // MD".
    l.key(gui::VK_DOWN);
    l.key(gui::VK_RETURN);
    robot.run_until_idle();
    EXPECT_FALSE(list->visible());
    EXPECT_EQ(value_of(name), "ASTHALIN");
    EXPECT_EQ(packing(), "200 MD");
    EXPECT_EQ(d.focus_name(), "PACK");
}

// The same key means two things: in the edit Tab leaves the field, in the list it completes the
// search text.
TEST_F(TableLookups, TheTabThatOpensTheListForAnUnknownCodeLeavesItsSearchAlone) {
    open_sale();
    Dialog d = drive(*win);
    // P00 begins four codes but equals none, so leaving the edit opens the list on the first of
    // them, P0001.
    d.set("CODE", "P00");
    d.type("\t");
    robot.run_until_idle();
    ui::TBTABLE* list = code->table();
    ASSERT_TRUE(list->visible());
    // The list opened on the typed text; the Tab that left the edit is no
    // completion typed into the list (which would make it P000).
    EXPECT_EQ(ui::lookup_rtrim(list->search_value()), "P00");
    EXPECT_EQ(ui::lookup_rtrim(rt::string_or_text(rt::send(code->OSERVER, "FIELDGET"_sym, {rt::Value("PDCODE"_sym)}))),
              "P0001");
    // A Tab pressed in the list completes as far as the rows agree.
    Dialog l = drive(*list);
    // The codes P0001 to P0004 agree up to P000 and differ after it, so the completion ends there.
    // 77001 plays no part, as it does not begin with P00.
    l.type("\t");
    EXPECT_EQ(ui::lookup_rtrim(list->search_value()), "P000");
}

// Digits in the name edit are tried as a lot number first and as a product code second. MBHNOOFLOT
// and LPDNAMEBYLOTNO tell which of the two was found.
TEST_F(TableLookups, DigitsTypedIntoTheProductNameAreALotNumberOrACode) {
    // The lots below are seven-digit numbers above this first one.
    rt::assign(GOSYSCONST, "FIRSTLOTNO"_sym, rt::Value(1000001));
    // The rows cover the cases tried below: a lot whose first batch is empty, a lot with no stock
    // at all, and a lot with two stocked batches.
    rt::Value b = batches({{"P0004", "C1", 1000002, 0},
                           {"P0004", "C2", 1000002, 6},
                           {"77001", "D1", 1000003, 0},
                           {"P0003", "E1", 1000005, 2},
                           {"P0003", "E2", 1000005, 3}});
    open_sale();
    // Has to come before any digits are typed, since the lot search reads the batch table through
    // the edit.
    give_batches(b);
    Dialog d = drive(*win);
    // Digits open no list; the lot's first batch with stock is taken.
    d.set("NAME", "1000002");
    EXPECT_FALSE(name->table()->visible());
    d.type("\t");
    robot.run_until_idle();
    // C1 holds lot 1000002 but its stock is 0, so the search goes on to C2 with 6. Its product is
    // P0004, which is shown as CROCIN.
    EXPECT_EQ(value_of(name), "CROCIN");
    EXPECT_EQ(ui::lookup_rtrim(name->MBHNOOFLOT), "C2");
    EXPECT_TRUE(name->LPDNAMEBYLOTNO);
    // The lot is kept as text padded to 15 characters, here seven digits and eight blanks. Code
    // that compares CLOTNO has to allow for the blanks.
    EXPECT_EQ(name->CLOTNO, "1000002        ");
    EXPECT_EQ(packing(), "10 TAB");
    // A label of twelve digits carries the lot in its first seven.
    d.set("NAME", "100000200099");
    // From 100000200099 the first seven digits give 1000002, the lot just used, so CROCIN is found
    // again.
    d.type("\t");
    robot.run_until_idle();
    EXPECT_EQ(value_of(name), "CROCIN");
    // A batch number already on the line narrows a lot of several batches.
    rt::Value batch_edit = ui::control(*win, "ODCQTY"_sym);
    // The quantity edit plays the part of the batch edit here, because the sale window has none.
    // The lot search reads whatever control STBHNAME holds.
    name->STBHNAME = batch_edit;
    // E1 and E2 both carry lot 1000005 with stock. With E2 on the line E2 is chosen; once the edit
    // is emptied the first one, E1, is.
    rt::assign(batch_edit, "VALUE"_sym, rt::Value("E2"));
    EXPECT_TRUE(name->VALIDLOTNO(rt::Value("1000005")));
    EXPECT_EQ(ui::lookup_rtrim(name->MBHNOOFLOT), "E2");
    rt::assign(batch_edit, "VALUE"_sym, rt::Value(""));
    EXPECT_TRUE(name->VALIDLOTNO(rt::Value("1000005")));
    EXPECT_EQ(ui::lookup_rtrim(name->MBHNOOFLOT), "E1");
    // Detached again so that the lots tried below are not narrowed by what the quantity edit
    // contains.
    name->STBHNAME = rt::Value();
    // A lot without stock is no lot: the digits are then tried as a code.
    d.set("NAME", "1000003");
    // D1 is the one batch of lot 1000003 and has no stock. As no product has the code 1000003
    // either, the list opens.
    d.type("\t");
    robot.run_until_idle();
    EXPECT_TRUE(name->table()->visible());
    EXPECT_FALSE(name->LPDNAMEBYLOTNO);
    // Closes the list so that the next digits go into the name edit.
    drive(*name->table()).type("\x1b");
    robot.run_until_idle();
    // With stock control 3 a lot is found even without stock.
    rt::assign(GOSYSCONST, "STOCKCTRL"_sym, rt::Value("3"));
    // The same digits as before now succeed, so the difference comes from STOCKCTRL alone: D1 is
    // taken with a stock of 0, and its product 77001 is DOLO 650.
    d.set("NAME", "1000003");
    d.type("\t");
    robot.run_until_idle();
    EXPECT_EQ(value_of(name), "DOLO 650");
    EXPECT_EQ(ui::lookup_rtrim(name->MBHNOOFLOT), "D1");
}

TEST_F(TableLookups, AScannedEan13CodeFindsItsBatchAndProduct) {
    // Written as a double because thirteen digits do not fit a 32-bit integer, while a double
    // holds whole numbers of this size exactly.
    rt::assign(GOSYSCONST, "FIRSTLOTNO"_sym, rt::Value(8901234000001.0));
    // The two lots differ in their last two digits alone, so finding the right one takes the full
    // thirteen.
    rt::Value b = batches({{"P0001", "A1", 8901234000018.0, 4}, {"P0003", "B7", 8901234000025.0, 9}});
    open_sale();
    give_batches(b);
    Dialog d = drive(*win);
    d.set("NAME", "8901234000025");
    d.type("\t");
    robot.run_until_idle();
    EXPECT_EQ(value_of(name), "BRUFEN 400");
    EXPECT_EQ(ui::lookup_rtrim(name->MBHNOOFLOT), "B7");
    // Thirteen digits and two blanks make up the same 15 characters as a short lot.
    EXPECT_EQ(name->CLOTNO, "8901234000025  ");
    // The same label read again is noticed once.
    EXPECT_TRUE(name->ISSAMEBARCODE(rt::Value("8901234000025")));
    // The first call uses up the match, so asking again with the same label answers false.
    EXPECT_FALSE(name->ISSAMEBARCODE(rt::Value("8901234000025")));
    // A product code scanned into the name edit shows that product's name.
    d.set("NAME", "77001");
    // 77001 is below the first lot number and is found as a product code.
    d.type("\t");
    robot.run_until_idle();
    EXPECT_EQ(value_of(name), "DOLO 650");
    // The flag was set by the scan before it; a name found by product code has to clear it.
    EXPECT_FALSE(name->LPDNAMEBYLOTNO);
}

// The missing field names have to show up as an error. An answer of false would look like a lot
// that was not found.
TEST_F(TableLookups, ABatchTableGivenWithoutItsFieldsStopsTheLotSearchWithAnError) {
    rt::assign(GOSYSCONST, "FIRSTLOTNO"_sym, rt::Value(1000001));
    rt::Value b = batches({{"P0004", "C2", 1000002, 6}});
    open_sale();
    // Sets the table alone, leaving out the second half of what give_batches() does.
    name->BATCHTBL = b;
    EXPECT_THROW(name->VALIDLOTNO(rt::Value("1000002")), rt::Error);
}

// Calls ISBARCODEOK directly for the reserved codes and reads from the window's log which commands
// were sent and whether CONTINUE was off at the time.
TEST_F(TableLookups, TheReservedBarCodesDriveTheForm) {
    rt::assign(GOSYSCONST, "FIRSTLOTNO"_sym, rt::Value(8901234000001.0));
    rt::Value b = batches({{"P0001", "A1", 8901234000018.0, 4}});
    open_sale();
    give_batches(b);
    // The same code can lead to different commands. 999999999997 sends TBOK and then TBPRINT with
    // FOCUSONOK false, but TBCANCEL and then TBPRINT with it true. TBPRINT carries no "once", so
    // CONTINUE is back to true by then.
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
        // These two members are set to what a scan leaves behind, because the codes do not pass
        // through the edit here. Twelve digits and three blanks give the 15 characters of CLOTNO.
        name->LPDNAMEBYLOTNO = true;
        name->CLOTNO = std::string(c.code) + "   ";
        EXPECT_TRUE(name->ISBARCODEOK()) << c.code;
        // Joins the notes with commas, so one comparison checks the commands, their number and
        // their order.
        std::string heard;
        for (const std::string& h : win->heard) heard += (heard.empty() ? "" : ",") + h;
        EXPECT_EQ(heard, c.heard) << c.code;
        // The code has been dealt with, so the flag must not make the form treat it as a lot
        // found. CONTINUE has to be true again as well, or the next command would be taken for a
        // single one.
        EXPECT_FALSE(name->LPDNAMEBYLOTNO);
        EXPECT_TRUE(win->CONTINUE);
    }
    // The form has dealt with the line (its cancel shows it afresh).
    rt::assign(rt::Value(win.get()), "LASTCONTROLOK"_sym, rt::Value(true));
    // Fourteen nines are taken as typed, without a search.
    Dialog d = drive(*win);
    // One more kind of reserved entry, two digits longer than the command codes in the table
    // above.
    d.set("NAME", "99999999999999");
    d.type("\t");
    robot.run_until_idle();
    EXPECT_EQ(value_of(name), "99999999999999");
    // The entry is marked as found by lot and new names are allowed, which is how a text that is
    // no product gets through the validation.
    EXPECT_TRUE(name->LPDNAMEBYLOTNO);
    EXPECT_TRUE(name->ALLOWNEW);
    // Another label completes the line the previous one started.
    win->heard.clear();
    // Called with the next label, it sends the window TBOK for the line in progress. The note has
    // no "once", so CONTINUE was true during the command.
    EXPECT_TRUE(name->CHECKNEXTBARCODE(rt::Value(true), rt::Value("8901234000018")));
    // Stops the test if the count is wrong, as the next line reads the first entry.
    ASSERT_EQ(win->heard.size(), 1u);
    EXPECT_EQ(win->heard[0], "TBOK");
}

// The index order of the name edit shows which set of names is searched: PD1_NM1 after F4 and
// PD_NM after Shift+F4.
TEST_F(TableLookups, F4SwitchesBetweenMasterAndAllProductNames) {
    open_sale();
    Dialog d = drive(*win);
    d.focus("NAME");
    d.key(gui::VK_F4);
    robot.run_until_idle();
    EXPECT_EQ(rt::string_or_text(name->TBINDEXORD), "PD1_NM1");
    ASSERT_TRUE(name->table()->visible());
    // The open list holds the focus, so it is closed before the next key is meant for the window.
    drive(*name->table()).type("\x1b");
    robot.run_until_idle();
    d.focus("NAME");
    // Shift changes the order away from the one the plain F4 just set, so the two keys can be used
    // in turn on one edit.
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
    // The account code of the cash customer. It is what CUCODE() answers for a cash name, although
    // no customer row holds it.
    rt::assign(GOGLOBALCONST, "CASH"_sym, rt::Value("CA0001"));
    // The three rows differ in CUPCODE: blank, K and M. With K as the current principal the third
    // must drop out of the list.
    auto cu = tablestest::make_server("CUSTOMER", rt::Value(2));
    tablestest::add(
        *cu, Row{{"CUCODE", rt::Value("C01")}, {"CUNAME", rt::Value("ANAND MEDICALS")}, {"CUPCODE", rt::Value("")}});
    tablestest::add(
        *cu, Row{{"CUCODE", rt::Value("C02")}, {"CUNAME", rt::Value("BHARAT STORES")}, {"CUPCODE", rt::Value("K")}});
    tablestest::add(
        *cu, Row{{"CUCODE", rt::Value("C03")}, {"CUNAME", rt::Value("CITY CHEMISTS")}, {"CUPCODE", rt::Value("M")}});
    cu->CLOSE();
    // Set before the window is made, so the lookup's list is built with the principal in force.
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
    // Reads through the edit's own server, so the result is what the user would see in the list.
    for (rt::send(e->OSERVER, "GOTOP"_sym); !e->at_end(); rt::send(e->OSERVER, "SKIP"_sym, {rt::Value(1)}))
        listed.push_back(
            ui::lookup_rtrim(rt::string_or_text(rt::send(e->OSERVER, "FIELDGET"_sym, {rt::Value("CUCODE"_sym)}))));
    // C01 has a blank principal and C02 has K, so both stay; C03 has M and is left out.
    EXPECT_EQ(listed, (std::vector<std::string>{"C01", "C02"}));
    Dialog d = drive(*w);
    // A name that is in no row. It passes because ALLOWCASH is on for this window's edit.
    rt::assign(rt::Value(e), "VALUE"_sym, rt::Value("CASH SALES AT COUNTER"));
    d.focus("CUST");
    d.type("\t");
    robot.run_until_idle();
    EXPECT_EQ(d.focus_name(), "QTY");
    EXPECT_TRUE(e->ISCASH());
    EXPECT_EQ(e->CUCODE(), "CA0001");
    // The name edit answers the name as a padded field: 21 characters of text and 19 blanks, 40 in
    // all.
    EXPECT_EQ(e->CUNAME(), "CASH SALES AT COUNTER" + std::string(19, ' '));
    // The code edit holds the cash account's code and answers the name unpadded.
    One o = one("ECUSTOMERCODESLE", rt::Value(tablestest::make_server("CUSTOMER", rt::Value(true))));
    auto* code = ui::as<ui::ECUSTOMERCODESLE>(rt::Value(o.edit));
    ASSERT_TRUE(code);
    // one() does not set this, unlike the receipt window, so it is switched on before the cash
    // code is written.
    code->ALLOWCASH = true;
    rt::assign(rt::Value(code), "VALUE"_sym, rt::Value("CA0001"));
    EXPECT_TRUE(code->ISCASH());
    EXPECT_EQ(code->CUNAME(), "CASH SALES AT COUNTER");
    // The second window is removed so that the keys sent next reach the receipt window again.
    rt::send(*o.win, "DESTROY"_sym);
    // Without ALLOWCASH the cash name is looked up like any other.
    e->ALLOWCASH = false;
    // The edit still holds the cash name. Entered and left once more, it is now searched for, is
    // not found, and the list opens.
    d.focus("CUST");
    d.type("\t");
    robot.run_until_idle();
    EXPECT_TRUE(e->table()->visible());
}

// ---- bills, cheques and schedules ---------------------------------------------------------

TEST_F(TableLookups, ThePendingBillListShowsOneAccountsOpenLinesUpToADate) {
    // The lines are picked so that, with the scope set below, one bill alone is open. Each of the
    // others is ruled out by its series, its date, its account or by being settled.
    auto gl = tablestest::make_server("GRLEDGER", rt::Value(2));
    // The amount and the link together give what is still open: 100 and 0 leave 100 to pay, 50 and
    // -50 leave nothing.
    struct Line {
        const char *series, *no, *ac;
        int month;
        double amount, link;
    } lines[] = {{"S  ", "000001", "A001", 4, 100, 0}, {"S  ", "000002", "A001", 5, 50, -50},
                 {"CB ", "000003", "A001", 5, 70, 0},  {"J  ", "000005", "A001", 5, 20, 0},
                 {"S  ", "000004", "A001", 8, 30, 0},  {"S  ", "000006", "A002", 4, 90, 0}};
    for (const Line& l : lines)
        tablestest::add(*gl, Row{{"GLVTSERIES", rt::Value(l.series)},
                                 {"GLVHNO", rt::Value(l.no)},
                                 {"GLISNO", rt::Value("01")},
                                 {"GLACISNO", rt::Value(l.ac)},
                                 {"GLDATE", tablestest::date(2024, l.month, 10)},
                                 {"GLAMOUNT", rt::Value(l.amount)},
                                 {"GLLINK", rt::Value(l.link)}});
    One o = one("DUELISTSLE", rt::Value(gl));
    auto* due = ui::as<ui::DUELISTSLE>(rt::Value(o.edit));
    ASSERT_TRUE(due && due->table());
    // The list given names no fields, so they are given here as the due list gives them.
    static constexpr ui::DUELISTSLE::LineFields kDueLines{&names::GRLEDGER::Fld::GLVTSERIES,
                                                          &names::GRLEDGER::Fld::GLVHNO, &names::GRLEDGER::Fld::GLISNO,
                                                          &names::GRLEDGER::Fld::GLACISNO};
    // The edit keeps the pointer, so the names are static. They are needed before the filter is
    // set, since the lines are read by them.
    due->lines = &kDueLines;
    due->SETSCOPE({rt::Value("A001   "), rt::Value("J  "), tablestest::date(2024, 6, 30)});
    // Three empty values mean that no bill is linked yet. That leaves 000001 alone.
    due->SETFILTER({rt::Value(""), rt::Value(""), rt::Value("")});
    EXPECT_EQ(rows_of(due->OSERVER, "GLVHNO"_sym), (std::vector<std::string>{"000001"}));
    // The bill being linked stays in the list though it is settled.
    due->SETFILTER({rt::Value("S  "), rt::Value("000002"), rt::Value("01")});
    // 000002 is settled, with 50 and -50, and is here because it is the bill named in the filter.
    EXPECT_EQ(rows_of(due->OSERVER, "GLVHNO"_sym), (std::vector<std::string>{"000001", "000002"}));
    // Setting the same bill again must change neither the edit's filter text nor the one in force
    // on the server.
    std::string put = due->PFILTER;
    due->SETFILTER({rt::Value("S  "), rt::Value("000002"), rt::Value("01")});
    EXPECT_EQ(due->PFILTER, put);
    EXPECT_EQ(rt::string_or_text(rt::access(due->OSERVER, "FILTER"_sym)), put);
    // A bill as the list shows it is found; another is not. (Typing opens
    // the list, which picks; the window may also write the value.)
    Dialog d = drive(*o.win);
    // A bill is written as the series, a dash, the number padded to nine characters, and the item:
    // "S  ", "-", "000001   ", "01".
    rt::assign(rt::Value(due), "VALUE"_sym, rt::Value("S  -000001   01"));
    d.focus("EDIT");
    d.type("\t");
    robot.run_until_idle();
    EXPECT_EQ(d.focus_name(), "NEXT");
    EXPECT_EQ(rt::string_or_text(rt::access(rt::Value(due), "ORDERKEYVAL"_sym)), "S  -000001   01");
    // This key has the account in front of the bill. The filter hides 000004, so the search fails,
    // and the next check shows that the server is still on 000001.
    EXPECT_FALSE(rt::is_true(due->SERVERSEEK({rt::Value("A001   S  -000004   01")})));
    EXPECT_EQ(rt::string_or_text(rt::send(due->OSERVER, "FIELDGET"_sym, {rt::Value("GLVHNO"_sym)})), "000001");
    // The same hidden bill written into the edit is refused when the edit is left, and the list
    // opens.
    rt::assign(rt::Value(due), "VALUE"_sym, rt::Value("S  -000004   01"));
    d.focus("EDIT");
    d.type("\t");
    robot.run_until_idle();
    EXPECT_TRUE(due->table()->visible());
}

// A leaf is taken either by a voucher number or by the CHQFORPDC mark. One leaf of each kind and
// one free leaf show that both are left out.
TEST_F(TableLookups, TheChequeLookupOffersOnlyUnusedLeaves) {
    auto chq = tablestest::make_server("CHQISSUE", rt::Value(2));
    tablestest::add(
        *chq, Row{{"CHQNO", rt::Value("100001")}, {"CHQVHSR", rt::Value("B  ")}, {"CHQVHNO", rt::Value("000010")}});
    tablestest::add(*chq, Row{{"CHQNO", rt::Value("100002")}, {"CHQFORPDC", rt::Value(true)}});
    tablestest::add(*chq, Row{{"CHQNO", rt::Value("100003")}});
    One o = one("CHEQUEISSUESLE", rt::Value(chq));
    // Sent without arguments. The list is read after this, so the filter is what leaves 100003
    // alone in it.
    rt::send(rt::Value(o.edit), "SETFILTER"_sym);
    EXPECT_EQ(rows_of(o.edit->OSERVER, "CHQNO"_sym), (std::vector<std::string>{"100003"}));
    // Typing opens the list, whose search completes the one free leaf.
    Dialog d = drive(*o.win);
    d.set("EDIT", "1000");
    robot.run_until_idle();
    ui::TBTABLE* list = o.edit->table();
    ASSERT_TRUE(list->visible());
    // Read without trimming, so the value has the field's ten characters: six digits and four
    // blanks.
    EXPECT_EQ(rt::string_or_text(rt::send(o.edit->OSERVER, "FIELDGET"_sym, {rt::Value("CHQNO"_sym)})), "100003    ");
    drive(*list).key('S', gui::test::kAlt);
    robot.run_until_idle();
    EXPECT_EQ(value_of(o.edit), "100003");
    EXPECT_EQ(d.focus_name(), "NEXT");
    // A used leaf written into the edit is refused when it is left.
    rt::assign(rt::Value(o.edit), "VALUE"_sym, rt::Value("100001"));
    // 100001 is in the table but hidden by the filter, and that is enough for the edit to treat it
    // as unknown.
    d.focus("EDIT");
    d.type("\t");
    robot.run_until_idle();
    EXPECT_TRUE(list->visible());
}

// Checks that a schedule number in the settings limits the list to that schedule and those under
// it, and that zero sets no limit.
TEST_F(TableLookups, TheReportScheduleListsFollowTheScheduleOfTheSettings) {
    // SCMISNO holds the number of the schedule above: schedule 6 lies under 5, while 5 and 7 have
    // 0.
    auto sc = tablestest::make_server("SCHEDULE", rt::Value(2));
    for (auto [no, m, nm] :
         {std::tuple{5, 0, "SUNDRY DEBTORS"}, std::tuple{6, 5, "DEBTORS - CITY"}, std::tuple{7, 0, "SUNDRY CREDITORS"}})
        tablestest::add(*sc, Row{{"SCISNO", rt::Value(no)}, {"SCMISNO", rt::Value(m)}, {"SCNAME", rt::Value(nm)}});
    sc->CLOSE();
    // Makes a new window and edit for each class, after the setting was changed, and destroys the
    // window before returning the names it read.
    auto names = [&](const char* cls) {
        One o = one(cls, rt::Value(tablestest::make_server("SCHEDULE", rt::Value(true))));
        std::vector<std::string> r = rows_of(o.edit->OSERVER, "SCNAME"_sym);
        rt::send(*o.win, "DESTROY"_sym);
        return r;
    };
    // With 5 in the settings, schedule 5 and schedule 6 below it are listed, and 7 is not. They
    // come in name order, so DEBTORS - CITY is first.
    rt::assign(GOSYSCONST, "SCH_CUST"_sym, rt::Value(5));
    EXPECT_EQ(names("EREPCUSTSCHEDULENAMESLE"), (std::vector<std::string>{"DEBTORS - CITY", "SUNDRY DEBTORS"}));
    // With 0 there is nothing to follow, so all three schedules appear.
    rt::assign(GOSYSCONST, "SUPSCISNO"_sym, rt::Value(0));
    EXPECT_EQ(names("EREPSUPSCHEDULENAMESLE").size(), 3u);
}

TEST_F(TableLookups, TheRegionDivisionLookupsReadTheirKeyFromDmfieldAndKeepTheOrder) {
    // A field of a server in memory is described by its name, type, width and decimals.
    rt::Array structure{rt::Value(rt::Array{rt::Value("DMFIELD"), rt::Value("C"), rt::Value(20), rt::Value(0)}),
                        rt::Value(rt::Array{rt::Value("DMNAME"), rt::Value("C"), rt::Value(20), rt::Value(0)})};
    rt::Array rows{rt::Value(rt::Array{rt::Value("NORTH"), rt::Value("N")}),
                   rt::Value(rt::Array{rt::Value("SOUTH"), rt::Value("S")})};
    // One server is shared by both edits of this test, so a move on it is seen by both.
    rt::Value regions(rt::create("MRWLBARRAYSERVER"_sym, {rt::Value(structure), rt::Value(rows)}));
    One o = one("EDMREGDIVSLE", regions);
    // No table declares the key field, so the owner of the rows names it.
    ui::as<ui::CatalogueLookup>(rt::Value(o.edit))->key_field = []() -> const rt::Symbol& { return "DMFIELD"_sym; };
    // The answer is 1 although no order called ANY was ever defined, since these rows simply stay
    // as they were given.
    EXPECT_EQ(rt::send(rt::Value(o.edit), "SETORDER"_sym, {rt::Value("ANY")}).as_long(), 1);
    // The edit has no position of its own here: moving the server to its second row makes the key
    // SOUTH.
    rt::send(regions, "GOTO"_sym, {rt::Value(2)});
    EXPECT_EQ(ui::lookup_rtrim(rt::string_or_text(rt::access(rt::Value(o.edit), "ORDERKEYVAL"_sym))), "SOUTH");
    // The remark-style free text of EDMRMSLE passes whatever is typed.
    One rm = one("EDMRMSLE", regions);
    rt::assign(rt::Value(rm.edit), "VALUE"_sym, rt::Value("EAST"));
    // EAST is in neither row, so the search can answer true just because this edit lets free text
    // through.
    EXPECT_TRUE(rt::is_true(rt::send(rt::Value(rm.edit), "TBSEEK"_sym)));
    // Named no key field, it cannot answer its key.
    EXPECT_THROW(rt::access(rt::Value(rm.edit), "ORDERKEYVAL"_sym), rt::Error);
}

// ---- batches, units and remarks --------------------------------------------------------------

TEST_F(TableLookups, TheBatchLookupTakesABatchOfItsProductOrANewOneWhenAllowed) {
    // C1 and C2 belong to the product being entered and X1 to another one, which lets the test try
    // a real batch number under the wrong product.
    rt::Value b = batches({{"P0004", "C1", 0, 0}, {"P0004", "C2", 0, 6}, {"P0003", "X1", 0, 1}});
    // The rows are on disk now. TLBATCHROWS opens the table itself when it is asked to fill.
    rt::send(b, "CLOSE"_sym);
    rt::assign(GOSYSCONST, "STOCKBYBATCH"_sym, rt::Value(true));
    // The widths match the padded values that FILLALLBATCHES copies in: twelve characters for the
    // product and ten for the batch.
    rt::Array structure{rt::Value(rt::Array{rt::Value("BHPDCODE"), rt::Value("C"), rt::Value(12), rt::Value(0)}),
                        rt::Value(rt::Array{rt::Value("BHNO"), rt::Value("C"), rt::Value(10), rt::Value(0)})};
    // Starts with no rows; they come when the edit is told its product.
    rt::Value rows(rt::create("TLBATCHROWS"_sym, {rt::Value(structure), rt::Value(rt::Array())}));
    One o = one("EBATCHARRSLE", rows);
    auto* e = ui::as<ui::EBATCHARRSLE>(rt::Value(o.edit));
    ASSERT_TRUE(e);
    // The rows hold the batch table's fields, which their owner names to the edit.
    static constexpr ui::EBATCHARRSLE::BatchFields kBatches{&names::BATCH::Fld::BHPDCODE, &names::BATCH::Fld::BHNO};
    // Needed before the first search, because the edit finds the product and batch fields through
    // these names.
    e->batches = &kBatches;
    // Padded to twelve characters because the copy loop compares the code with the whole field.
    const std::string crocin = "P0004       ";
    // Filling passes the product on to the server in memory, and the edit notes it in CTAG, so it
    // is known which product the rows belong to.
    rt::send(rt::Value(e), "FILLALLBATCHES"_sym, {rt::Value(crocin), rt::Value(), rt::Value()});
    EXPECT_EQ(e->CTAG, crocin);
    // X1 is missing because the copying ends with the last row of P0004.
    EXPECT_EQ(rows_of(e->OSERVER, "BHNO"_sym), (std::vector<std::string>{"C1", "C2"}));
    Dialog d = drive(*o.win);
    d.set("EDIT", "C2");
    d.type("\t");
    robot.run_until_idle();
    EXPECT_EQ(d.focus_name(), "NEXT");
    // Another product's batch is no batch of this one.
    d.set("EDIT", "X1");
    // X1 exists in the batch table but not among the rows in memory, so it counts as unknown.
    d.type("\t");
    robot.run_until_idle();
    EXPECT_TRUE(e->table()->visible());
    drive(*e->table()).type("\x1b");
    robot.run_until_idle();
    // New batches allowed: any number passes.
    rt::assign(rt::Value(e), "ALLOWNEWBATCH"_sym, rt::Value(true));
    // NEW9 would have opened the list a moment ago, as X1 did; with new batches allowed the focus
    // moves on.
    d.set("EDIT", "NEW9");
    d.type("\t");
    robot.run_until_idle();
    EXPECT_EQ(d.focus_name(), "NEXT");
    // Without stock by batch: the default batch, and the edit is closed.
    rt::assign(GOSYSCONST, "STOCKBYBATCH"_sym, rt::Value(false));
    rt::assign(GOSYSCONST, "DEFAULTBATCH"_sym, rt::Value("DEFAULT"));
    // Asking for new batches has no effect while stock is not kept by batch: the property still
    // reads false on the next line.
    rt::assign(rt::Value(e), "ALLOWNEWBATCH"_sym, rt::Value(true));
    EXPECT_FALSE(rt::is_true(rt::access(rt::Value(e), "ALLOWNEWBATCH"_sym)));
    // C2 is a real batch of the product, yet the edit shows DEFAULT, so the value written is
    // replaced and not merely checked.
    rt::assign(rt::Value(e), "VALUE"_sym, rt::Value("C2"));
    EXPECT_EQ(value_of(e), "DEFAULT");
    EXPECT_FALSE(e->enabled());
}

TEST_F(TableLookups, TheUnitLookupCopiesEachUnitNameOnceAndFindsItsCode) {
    // BOX appears in both rows, so copying the names naively would list it twice.
    auto units = tablestest::make_server("C_UNIT", rt::Value(2));
    tablestest::add(*units,
                    Row{{"UNITCD", rt::Value("STRIP")}, {"UNIT1", rt::Value("BOX")}, {"UNIT2", rt::Value("STRIP")}});
    tablestest::add(*units,
                    Row{{"UNITCD", rt::Value("TAB")}, {"UNIT1", rt::Value("BOX")}, {"UNIT2", rt::Value("TABLET")}});
    units->CLOSE();
    // No server is passed: TLUNITLIST opens the unit table and also names the fields to the edit.
    One o = one("EUNITCODENEWSLE", rt::Value(), "TLUNITLIST");
    auto* e = ui::as<ui::EUNITCODENEWSLE>(rt::Value(o.edit));
    ASSERT_TRUE(e && e->table());
    EXPECT_TRUE(is_a_class(e->UNITTBL, "C_UNIT"));
    rt::send(rt::Value(e), "FILLUNITS"_sym);
    // Four names give three rows. BOX is kept once, under STRIP; STRIP itself follows, and TABLET
    // comes under TAB. The codes are therefore STRIP, STRIP, TAB.
    EXPECT_EQ(rows_of(e->OSERVER, "UNITCD"_sym), (std::vector<std::string>{"STRIP", "STRIP", "TAB"}));
    Dialog d = drive(*o.win);
    // Found through the copied rows, where TAB is present because of TABLET.
    rt::assign(rt::Value(e), "VALUE"_sym, rt::Value("TAB"));
    d.focus("EDIT");
    d.type("\t");
    robot.run_until_idle();
    EXPECT_EQ(d.focus_name(), "NEXT");
    EXPECT_EQ(value_of(e), "TAB");
    // A code that is not there: the list opens on its first row.
    rt::assign(rt::Value(e), "VALUE"_sym, rt::Value("CAP"));
    // Entering and leaving the edit starts the search for CAP, which no row has.
    d.focus("EDIT");
    d.type("\t");
    robot.run_until_idle();
    EXPECT_TRUE(e->table()->visible());
    // The failed search leaves the rows in memory on their first one, so the key that the edit
    // answers is STRIP and not the text typed.
    EXPECT_EQ(rt::string_or_text(rt::access(rt::Value(e), "ORDERKEYVAL"_sym)), "STRIP");
}

TEST_F(TableLookups, TheRemarkEditIsAPlainEditUnlessRemarksArePickedFromAList) {
    // The width is set in both settings objects before any edit of this class is made.
    rt::assign(GOSYSCONST, "INVREMWIDTH"_sym, rt::Value(30));
    rt::assign(GOGLOBALCONST, "INVREMWIDTH"_sym, rt::Value(30));
    rt::assign(GOSYSCONST, "INVREMSELECT"_sym, rt::Value(true));
    // Any table will do for the list, since the test asks whether a list is made and not what it
    // holds.
    One open = one("ESTPARTSLE", rt::Value(tablestest::make_server("PRODUCT", rt::Value(true))));
    EXPECT_TRUE(open.edit->table());
    rt::send(*open.win, "DESTROY"_sym);
    // Not picked from a list: no list, and any remark passes.
    rt::assign(GOSYSCONST, "INVREMSELECT"_sym, rt::Value(false));
    One o = one("ESTPARTSLE", rt::Value(tablestest::make_server("PRODUCT", rt::Value(true))));
    // one() sent CREATETABLE here just as before, so it is the setting that keeps the edit from
    // having a list.
    EXPECT_FALSE(o.edit->table());
    Dialog d = drive(*o.win);
    d.set("EDIT", "DELIVER BEFORE NOON");
    // F4 must do nothing harmful on an edit without a list; the Tab after it still moves on to
    // NEXT.
    d.key(gui::VK_F4);
    d.type("\t");
    robot.run_until_idle();
    EXPECT_EQ(d.focus_name(), "NEXT");
    EXPECT_EQ(value_of(o.edit), "DELIVER BEFORE NOON");
}

// ---- the voucher review ---------------------------------------------------------------------

class VoucherReview : public TableLookups {
protected:
    // Two arrays that run side by side, the amount at an index belonging to the code at the same
    // index. The window changes them in place, and returned() reads the outcome from here.
    rt::Array codes, amounts;
    // The voucher's lines in the general ledger and the accounts' names in the chart.
    static constexpr ui::EDITCODEAMTARRAY::LedgerFields kLedger{
        &names::GRLEDGER::Fld::GLVTSERIES, &names::GRLEDGER::Fld::GLVHNO,   &names::GRLEDGER::Fld::GLISNO,
        &names::GRLEDGER::Fld::GLAMOUNT,   &names::GRLEDGER::Fld::GLACISNO, &names::ACCOUNT::Fld::ACNAME};
    // The base goes first, because the tables made here need the folder and the settings.
    void SetUp() override {
        TableLookups::SetUp();
        auto ac = tablestest::make_server("ACCOUNT", rt::Value(2));
        for (auto [code, acname] : {std::pair{"A001", "PURCHASE ACCOUNT"}, std::pair{"A002", "MEDICO DISTRIBUTORS"},
                                    std::pair{"A003", "VAT INPUT"}, std::pair{"A009", "FREIGHT INWARD"}})
            tablestest::add(*ac, Row{{"ACISNO", rt::Value(code)}, {"ACNAME", rt::Value(acname)}});
        ac->CLOSE();
        // Makes an empty ledger, so nothing is posted unless a test adds lines. The table must
        // exist: a missing one is an error, as the last review test shows.
        tablestest::make_server("GRLEDGER", rt::Value(2))->CLOSE();
        // The codes are padded to seven characters. The amounts below add up to zero, 1000 - 900 -
        // 100, so the voucher balances until something is changed.
        codes = rt::Array{rt::Value("A001   "), rt::Value("A002   "), rt::Value("A003   ")};
        amounts = rt::Array{rt::Value(1000.0), rt::Value(-900.0), rt::Value(-100.0)};
    }
    // Runs the review window with a script as its user, and answers what SHOW returned: true after
    // OK, false after a cancel.
    bool review(bool posted, std::function<void(Dialog&, ui::EDITCODEAMTARRAY&)> script) {
        // The script has to be registered before SHOW, which does not return until the window is
        // closed.
        robot.on_modal(Match::cls("EDITCODEAMTARRAY").caption("Edit Purchase Voucher"),
                       [&](Dialog& d) { script(d, dynamic_cast<ui::EDITCODEAMTARRAY&>(d.window())); });
        rt::Ref<rt::Object> w = rt::create("EDITCODEAMTARRAY"_sym, {rt::Value()});
        bool ok = rt::is_true(
            dynamic_cast<ui::EDITCODEAMTARRAY&>(*w).SHOW({rt::Value(), rt::Value("P  "), rt::Value(7), rt::Value(),
                                                          rt::Value(codes), rt::Value(amounts), rt::Value(posted)},
                                                         kLedger));
        // Fails the test if the window never came up, in which case the script and its checks
        // would not have run.
        EXPECT_TRUE(robot.all_expectations_met());
        return ok;
    }
    // The rows as "code name posted side calculated side".
    static std::vector<std::string> rows(ui::EDITCODEAMTARRAY& w) {
        // Walks the window's rows to the end and leaves the server there, so a test has to place
        // it again before typing into the grid.
        std::vector<std::string> out;
        rt::Value s = w.CODEAMTSERVER;
        auto f = [&](const char* n) {
            rt::Value v = rt::send(s, "FIELDGET"_sym, {rt::Value(rt::Symbol(n))});
            // Amounts are written with two decimals and no padding, so 900 reads as "900.00".
            return v.is_number() ? rt::alltrim(rt::str(v, 10, 2)) : ui::lookup_rtrim(rt::string_or_text(v));
        };
        for (rt::send(s, "GOTOP"_sym); !rt::is_true(rt::access(s, "EOF"_sym)); rt::send(s, "SKIP"_sym, {rt::Value(1)}))
            out.push_back(f("ACISNO") + " " + f("ACNAME") + " " + f("PAMOUNT") + " " + f("PCDPRMPT") + " " +
                          f("CAMOUNT") + " " + f("CCDPRMPT"));
        return out;
    }
    // Joins the two arrays into one line of text. The loop starts at 1, as these arrays are
    // numbered from 1.
    std::string returned() {
        std::string r;
        for (size_t i = 1; i <= codes.size(); ++i)
            r += (i > 1 ? " " : "") + ui::lookup_rtrim(rt::string_or_text(codes.get(i))) + "=" +
                 rt::alltrim(rt::str(amounts.get(i), 10, 2));
        return r;
    }
};

// With an empty ledger there are no posted amounts to show, so the posted side has to repeat the
// calculated one.
TEST_F(VoucherReview, ABalancedVoucherWithNothingPostedPassesAsCalculated) {
    std::vector<std::string> shown;
    EXPECT_TRUE(review(true, [&](Dialog& d, ui::EDITCODEAMTARRAY& w) {
        shown = rows(w);
        d.click("PBOK");
    }));
    // The sign is shown as a side: 1000 becomes "1000.00 Cr" and -900 becomes "900.00 Dr".
    EXPECT_EQ(shown, (std::vector<std::string>{"A001 PURCHASE ACCOUNT 1000.00 Cr 1000.00 Cr",
                                               "A002 MEDICO DISTRIBUTORS 900.00 Dr 900.00 Dr",
                                               "A003 VAT INPUT 100.00 Dr 100.00 Dr"}));
    // The arrays get their signs back, so passing the window unchanged alters nothing.
    EXPECT_EQ(returned(), "A001=1000.00 A002=-900.00 A003=-100.00");
}

// Covers the rules for typing amounts: the first row is closed, the voucher must balance, and F10
// brings back the calculated amounts.
TEST_F(VoucherReview, AnUnbalancedCorrectionIsRefusedUntilF10RestoresTheCalculation) {
    // Filled in by the script while the window is open and checked after it has closed.
    bool refused_first_row = false;
    EXPECT_TRUE(review(false, [&](Dialog& d, ui::EDITCODEAMTARRAY& w) {
        ui::TBBROWSER* g = w.grid();
        d.focus("MPOSTINGBROWSER");
        // The first row's posting amount cannot be typed over.
        rt::send(w.CODEAMTSERVER, "GOTOP"_sym);
        // The third column is the posting amount, which is also the column the next typing test
        // uses.
        rt::send(*g, "SETCURRENTCOLUMN"_sym, {rt::Value(3)});
        d.type("5");
        // Two things have to hold: the grid did not begin to edit, and the amount is still 1000.
        refused_first_row =
            !g->editing() &&
            rt::send(w.CODEAMTSERVER, "FIELDGET"_sym, {rt::Value("PAMOUNT"_sym)}).number_value() == 1000;
        // The second one can: 950 against 900 calculated.
        rt::send(w.CODEAMTSERVER, "GOTO"_sym, {rt::Value(2)});
        rt::send(*g, "SETCURRENTCOLUMN"_sym, {rt::Value(3)});
        // The amount is typed without a sign, and the row keeps its Dr side. The calculated amount
        // beside it stays at 900.
        d.type("950\r");
        EXPECT_EQ(rows(w)[1], "A002 MEDICO DISTRIBUTORS 950.00 Dr 900.00 Dr");
        // Announced before the click that brings up the message. The sum is 1000 - 950 - 100 =
        // -50, which the text reports as 50.00 DB.
        robot.answer_box(Match::any().text("Voucher Is unbalanced By 50.00 DB"), Box::Ok);
        d.click("PBOK");
        EXPECT_TRUE(robot.all_expectations_met());
        // OK was refused, so the window is still there for the correction.
        EXPECT_TRUE(w.alive());
        // F10 with Shift does nothing; plain F10 restores the amounts.
        d.key(gui::VK_F10, gui::test::kShift);
        EXPECT_EQ(rows(w)[1], "A002 MEDICO DISTRIBUTORS 950.00 Dr 900.00 Dr");
        d.key(gui::VK_F10);
        EXPECT_EQ(rows(w)[1], "A002 MEDICO DISTRIBUTORS 900.00 Dr 900.00 Dr");
        // After F10 the sum is zero again and the same button now closes the window with success.
        d.click("PBOK");
    }));
    EXPECT_TRUE(refused_first_row);
    EXPECT_EQ(returned(), "A001=1000.00 A002=-900.00 A003=-100.00");
}

// Posted lines replace the calculated amounts on the posted side. A cancel then hands those posted
// figures back to the caller.
TEST_F(VoucherReview, LinesPostedEarlierAreShownAndCancelReturnsThem) {
    auto gl = tablestest::make_server("GRLEDGER", rt::Value(true));
    // Written as character values because they lie outside plain text. The outcome below shows
    // that lines with either of these two items count towards the first row, whatever account they
    // carry.
    const std::string first_code = {static_cast<char>(128), static_cast<char>(129)};
    const std::string first_row = {static_cast<char>(254), '1'};
    struct Line {
        std::string item;
        const char* ac;
        double amount;
    } lines[] = {{first_code, "ZZZ", 1000}, {"02", "A002", -880}, {"03", "A009", -100}, {first_row, "A077", 5}};
    // The number is stored with leading zeros, 000007, and belongs to the voucher that review()
    // asks for with the number 7.
    for (const Line& l : lines)
        tablestest::add(*gl, Row{{"GLVTSERIES", rt::Value("P  ")},
                                 {"GLVHNO", rt::Value("000007")},
                                 {"GLISNO", rt::Value(l.item)},
                                 {"GLACISNO", rt::Value(l.ac)},
                                 {"GLAMOUNT", rt::Value(l.amount)}});
    gl->CLOSE();
    std::vector<std::string> shown;
    // The window is closed without OK, so the answer is false, and yet the arrays come back
    // changed.
    EXPECT_FALSE(review(true, [&](Dialog& d, ui::EDITCODEAMTARRAY& w) {
        shown = rows(w);
        d.click("DESTROY");
    }));
    // The first row shows 1005, from 1000 under ZZZ and 5 under A077. A003 has no posted line and
    // shows 0.00. A009 was posted but never calculated, so it gets a row of its own with 0.00 on
    // the calculated side.
    EXPECT_EQ(shown, (std::vector<std::string>{
                         "A001 PURCHASE ACCOUNT 1005.00 Cr 1000.00 Cr", "A002 MEDICO DISTRIBUTORS 880.00 Dr 900.00 Dr",
                         "A003 VAT INPUT 0.00 Cr 100.00 Dr", "A009 FREIGHT INWARD 100.00 Dr 0.00 Cr"}));
    // The arrays now hold the posted side with its signs, and they have grown from three entries
    // to four because of A009.
    EXPECT_EQ(returned(), "A001=1005.00 A002=-880.00 A003=0.00 A009=-100.00");
}

// The error must come before the caller's arrays are touched, so a failed review cannot alter a
// voucher.
TEST_F(VoucherReview, AMissingLedgerIsAnErrorAndTheAmountsStayAsGiven) {
    // Takes away the empty ledger that SetUp made.
    std::filesystem::remove(dir.file("GRLEDGER.DBF"));
    rt::Ref<rt::Object> w = rt::create("EDITCODEAMTARRAY"_sym, {rt::Value()});
    // No script is registered for the window here, since SHOW is expected to fail before it waits
    // for a user.
    EXPECT_THROW(dynamic_cast<ui::EDITCODEAMTARRAY&>(*w).SHOW({rt::Value(), rt::Value("P  "), rt::Value(7), rt::Value(),
                                                               rt::Value(codes), rt::Value(amounts), rt::Value(true)},
                                                              kLedger),
                 rt::Error);
    EXPECT_EQ(returned(), "A001=1000.00 A002=-900.00 A003=-100.00");
}

// ---- the catalogue ---------------------------------------------------------------------------

TEST_F(TableLookups, EveryCatalogueEditIsMadeWithItsListSpecAndOrders) {
    // The edits made below need an owner, and the sale window serves as one.
    open_sale();
    rt::Value owner(win.get());
    // Creates an edit by class name, without a list. The number 900 is clear of the sale window's
    // own controls, 100 to 103.
    auto make_edit = [&](const char* cls) {
        return rt::Value(rt::create(rt::Symbol(cls),
                                    {owner, rt::Value(900), gui::make_point({1, 1}), gui::make_dimension({60, 12})}));
    };
    size_t n = 0;
    // Goes through the catalogue itself, so a new row is checked for its class, list and field
    // spec without any change here.
    for (const ui::LookupRow& r : ui::lookup_rows()) {
        ++n;
        rt::Value ev = make_edit(r.name);
        rt::Object* e = ev.object_value();
        auto* t = dynamic_cast<ui::TBTABLESLE*>(e);
        ASSERT_TRUE(t) << r.name;
        EXPECT_EQ(e->class_name().name(), r.name);
        EXPECT_EQ(rt::string_or_text(t->TBTABLESYM), r.list().name()) << r.name;
        EXPECT_TRUE(is_a_class(rt::access(rt::Value(t), "FIELDSPEC"_sym), r.spec().name().c_str())) << r.name;
        // The list is just named at this point; it is made when CREATETABLE is sent.
        EXPECT_FALSE(t->table()) << r.name;
    }
    // The number of rows in the catalogue. It has to be changed along with it when a lookup is
    // added or removed.
    EXPECT_EQ(n, 64u);
    rt::Value acc = make_edit("EACCOUNTNAMESLE");
    EXPECT_EQ(rt::string_or_text(rt::access(acc, "TBINDEXORD"_sym)), "AC_NM");
    // An edit searches by one order and turns what it found into its stored value by another. The
    // name edit searches by AC_NM and returns by AC_SR, while the code edit returns by AC_NM.
    EXPECT_EQ(rt::string_or_text(rt::access(acc, "TBINDEXORDFORRETURNVAL"_sym)), "AC_SR");
    rt::Value acc_code = make_edit("EACCOUNTCODESLE");
    EXPECT_EQ(rt::string_or_text(rt::access(acc_code, "TBINDEXORDFORRETURNVAL"_sym)), "AC_NM");
    // This setting belongs to the extra Tab on Enter that the sale window test shows, where a
    // found code passes over the name.
    EXPECT_TRUE(rt::is_true(rt::access(acc_code, "TABONENTER"_sym)));
    EXPECT_FALSE(rt::is_true(rt::access(acc_code, "CALLWINDOW"_sym)));
    EXPECT_EQ(rt::string_or_text(rt::access(make_edit("ECODESLE"), "TBINDEXORDFORRETURNVAL"_sym)), "NM_CD");
    rt::Value unit = make_edit("EUNITNAMESLE");
    EXPECT_TRUE(rt::is_true(rt::access(unit, "OPENBYENTER"_sym)));
    EXPECT_TRUE(rt::is_true(rt::access(unit, "ALLOWNEW"_sym)));
    // Two edits of one class hold field specs of their own.
    EXPECT_NE(rt::access(acc, "FIELDSPEC"_sym).object_value(),
              rt::access(make_edit("EACCOUNTNAMESLE"), "FIELDSPEC"_sym).object_value());
    // A free-text edit takes a name that is in no list.
    rt::Value bank = make_edit("EBANKNAMESLE");
    // The bank name is in no row, and this edit has not even been given a list, so the search
    // below can succeed just because free text is allowed.
    rt::assign(bank, "VALUE"_sym, rt::Value("NEW CO-OP BANK"));
    EXPECT_TRUE(rt::is_true(rt::send(bank, "TBSEEK"_sym)));
}

// Repeats the fixture with the other edition. SetUp asks edition() for the code, so the settings
// are already those of QX when a test starts.
class SecondEditionLookups : public TableLookups {
protected:
    const char* edition() const override { return "QX"; }
};

TEST_F(SecondEditionLookups, TheSecondEditionNamesItsOwnLists) {
    open_sale();
    // Makes an edit of the class and reads the list it names. Each call creates a new edit, so the
    // answer reflects the edition in force at that time.
    auto list_of = [&](const char* cls) {
        return rt::string_or_text(
            rt::access(rt::Value(rt::create(rt::Symbol(cls), {rt::Value(win.get()), rt::Value(900),
                                                              gui::make_point({1, 1}), gui::make_dimension({60, 12})})),
                       "TBTABLESYM"_sym));
    };
    // The same class names a different list than it would under the first edition, so the choice
    // is made from the settings and not fixed in the class.
    EXPECT_EQ(list_of("EPRODUCTNAMESLE"), "CPRODUCTBROWSER");
    EXPECT_EQ(list_of("ECUSTOMERCODESLE"), "CCUSTOMERBROWSER");
    EXPECT_EQ(list_of("ETAXTYPESLE"), "CTAXTYPEBROWSER");
    // These two name the first edition's list in both.
    EXPECT_EQ(list_of("ECUSTOMERDLSLE"), "CUSTOMERBROWSER");
    EXPECT_EQ(list_of("ESUPPLIERNAMESLE"), "SUPPLIERBROWSER");
}

}  // namespace

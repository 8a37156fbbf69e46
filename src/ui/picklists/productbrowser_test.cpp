// The product list over product rows held in memory, as a plain list and as
// the pick list of an array lookup edit: its columns and captions by order
// and settings, its toolbar, the category colours of its rows, picking by
// typed name, and copying the product's local tax into its batches.
#include "ui/picklists/productbrowser.h"

#include <filesystem>

#include "platform/gui/arrayserver.h"
#include "platform/gui/element.h"
#include "platform/gui/values.h"
#include "platform/gui/winconst.h"
#include "ui/classdef.h"
#include "ui/controls/names.cls.h"
#include "ui/framework/datawin.h"
#include "ui/grid/browser.h"
#include "ui/lookups/arraysle.h"
#include "ui/lookups/names.cls.h"
#include "ui/picklists/testkit.h"
#include "ui/windecl.h"

namespace lkc = names::ui_lookups::cls;
namespace uic = names::ui_controls::cls;

using namespace picktest;
using gui::test::Box;
using gui::test::kCtrl;
using gui::test::Match;

namespace {

// An entry window with a product name picked from the product rows.
class PRODENTRYWIN : public ui::TBDATAWINDOW {
    RT_CLASS(PRODENTRYWIN)
public:
    // The row server comes in as the third argument and goes to the edit's CREATETABLE. The field
    // description, the list's class and the order number are assigned first, so the edit already
    // holds them when its table is made. Order 2 is the name order, because rows() creates the
    // code order first.
    rt::Value INIT(rt::Args a) override {
        begin(kWindow, a);
        rt::Value edit = ui::control(*this, "ODCPRODUCT"_sym);
        rt::assign(
            edit, "FIELDSPEC"_sym,
            Value(rt::create("FIELDSPEC"_sym, {gui::make_hyperlabel("PDNAME"_sym), Value("C"), Value(40), Value(0)})));
        rt::assign(edit, "TBTABLESYM"_sym, Value("PRODUCTBARRAYBROWSER"_sym));
        rt::assign(edit, "TBINDEXORD"_sym, Value(2));
        rt::send(edit, "CREATETABLE"_sym, {Value(), a[2]});
        finish(kWindow, {a[0], a[1]});
        return rt::Value();
    }
    static constexpr ui::ControlDecl kControls[] = {
        {100, "ODCPRODUCT", &lkc::EMPTYTBTABLEBARRAYSLE, gui::ControlKind::Edit, "", {40, 4, 120, 12}, 0, "Product"},
        {101, "ODCQTY", &uic::TBSINGLELINEEDIT, gui::ControlKind::Edit, "", {40, 20, 40, 12}, 0, "Qty"},
    };
    static constexpr ui::WindowDecl kWindow{"ProdEntryWin", {0, 0, 220, 60}, "Sale", {"MS Shell Dlg", 8}, kControls};
};

class ProductList : public PickFixture {
protected:
    rt::Ref<ui::PRODUCTBARRAYBROWSER> list;
    rt::Ref<PRODENTRYWIN> entry;

    // The window class is built the first time static_class runs, so it is called here before a
    // test makes the window by name. The product detail table starts empty. Of the two categories
    // one has a colour and the other has none, which gives the row colour test both cases.
    void SetUp() override {
        PickFixture::SetUp();
        PRODENTRYWIN::static_class();
        fill("C_PDDTL", {});
        fill("CATMST",
             {{{"PDCATCD", Value("TAB")}, {"PDCATNAME", Value("Tablets")}, {"PDCATCOLOR", Value("255000000")}},
              {{"PDCATCD", Value("SYR")}, {"PDCATNAME", Value("Syrups")}}});
    }
    // A test may already have destroyed its windows, so each is asked whether it is still alive.
    // The list goes before the entry window, and both go before the fixture is torn down.
    void TearDown() override {
        if (list && list->alive()) rt::send(*list, "DESTROY"_sym);
        if (entry && entry->alive()) rt::send(*entry, "DESTROY"_sym);
        PickFixture::TearDown();
    }
    // UPDATEDATA takes a row by position, 26 values in all, so a value added or left out shifts
    // those behind it. The name is the second, the code the third, the category the fifth, and the
    // local tax and its rate are the 19th and 20th.
    static void product(const Value& s, const char* name, const char* code, const char* cat, const char* lt = "",
                        double ltrt = 0) {
        std::vector<Value> a{Value(true),  Value(name),  Value(code),  Value("10 TAB"), Value(cat), Value("5"),
                             Value("GP1"), Value("Grp"), Value("R1"),  Value(""),       Value(""),  Value("STRIP"),
                             Value(false), Value(1),     Value(""),    Value(""),       Value(""),  Value(""),
                             Value(lt),    Value(ltrt),  Value(false), Value(""),       Value(0),   Value(0),
                             Value(0),     Value("")};
        rt::send(s, "UPDATEDATA"_sym, rt::Args(a));
    }
    // The product rows in name order, with a code order (1) and a name order (2).
    Value rows() {
        // Orders are numbered as they are created, so swapping the two CREATEORDER calls would
        // swap 1 and 2 for the whole suite. Record numbers follow the sequence of adding instead:
        // CROCIN is 1, DOLO 2 and DOXY 3.
        Value s(rt::create("PD_GPGENBARRAY"_sym));
        product(s, "CROCIN", "P001", "TAB", "A", 4);
        product(s, "DOLO", "P002", "SYR", "B", 12.5);
        product(s, "DOXY", "P003", "TAB");
        rt::send(s, "CREATEORDER"_sym, {Value("PDCODE")});
        rt::send(s, "CREATEORDER"_sym, {Value("PDNAME")});
        rt::send(s, "SETORDER"_sym, {Value(2)});
        rt::send(s, "GOTOP"_sym);
        return s;
    }
    // Each call makes a fresh row server and puts the new window in list, in place of the one
    // before. Tests that open several lists therefore destroy each one themselves, since TearDown
    // sees the last one alone.
    ui::PRODUCTBARRAYBROWSER& open(const Value& options) {
        list = make<ui::PRODUCTBARRAYBROWSER>("PRODUCTBARRAYBROWSER", {Value(), Value(), rows(), options});
        rt::send(*list, "SHOW"_sym);
        return *list;
    }
    // Only the fourth option varies between the tests: the order, given as a number or as a name.
    static Value options(const Value& order) { return Value(rt::Array{Value(true), Value(false), Value(), order}); }
    std::vector<std::string> captions() {
        std::vector<std::string> out;
        for (gui::BDATACOLUMN* c : list->grid()->open_columns()) out.push_back(ui::CAPTIONASTEXT(*c));
        return out;
    }
    // The status texts of kind 1 (the column hints are of kind 4).
    static std::vector<std::string> jobs() {
        std::vector<std::string> out;
        // Searching backwards from position 0 can match at the very start alone, so this is a
        // prefix test: "1:Completed" is kept and "4:1:x" is not.
        for (const std::string& s : tablestest::status_log())
            if (s.rfind("1:", 0) == 0) out.push_back(s);
        return out;
    }
    // Gives the toolbar as one line in its own sequence. An entry that is not an element has no
    // name and shows as a bar, so an expected text ending in a bar means that the last entry is
    // such a one.
    std::string buttons() {
        std::string s;
        for (const rt::Value& b : list->ATBBUTTONS) {
            gui::Element* e = ui::as<gui::Element>(b);
            s += (s.empty() ? "" : " ") + (e ? e->name_symbol().name() : std::string("|"));
        }
        return s;
    }
};

}  // namespace

const rt::Class& PRODENTRYWIN::static_class() {
    static const rt::Class& c =
        ui::window_class<PRODENTRYWIN>("PRODENTRYWIN", ui::TBDATAWINDOW::static_class(), kWindow).build();
    return c;
}

TEST_F(ProductList, TheOrderChoosesTheFirstColumnAndThePlainListsCaption) {
    // The text names are matched by case: "PD_NM" gives the name-wise list while "pd_nm" falls to
    // the code-wise one, as do "PD_CD" and the number 1.
    struct Case {
        Value order;
        const char* caption;
        const char* first;
    } cases[] = {
        {Value(2), "Product List(Name Wise)", "Name"},         {Value("PD_NM"), "Product List(Name Wise)", "Name"},
        {Value("PD1_NM1"), "Product List(Name Wise)", "Name"}, {Value("PD_CD"), "Product List(Code Wise)", "Code"},
        {Value("pd_nm"), "Product List(Code Wise)", "Code"},   {Value(1), "Product List(Code Wise)", "Code"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        open(options(c.order));
        EXPECT_EQ(list->caption(), c.caption);
        std::vector<std::string> cols = captions();
        ASSERT_GE(cols.size(), 3u);
        EXPECT_EQ(cols[0], c.first);
        // Name and code trade places, so whichever is not first has to come second.
        EXPECT_EQ(cols[1], std::string(c.first) == "Name" ? "Code" : "Name");
        EXPECT_EQ(cols[2], "Packing");
        rt::send(*list, "DESTROY"_sym);
    }
    // No options: the name-wise plain list.
    list = make<ui::PRODUCTBARRAYBROWSER>("PRODUCTBARRAYBROWSER", {Value(), Value(), rows()});
    EXPECT_EQ(list->caption(), "Product List(Name Wise)");
}

TEST_F(ProductList, ColumnsCarryThePromptsAndTheLotNumberOnlyWhenPickedByLot) {
    // The prompts are set before the list is opened, since its captions are made from them. The
    // blanks around two of them check the trimming: " Rack " has to show as "Rack". The local tax
    // prompt serves two columns, "VAT" and "VATRt.".
    set_sys("GENERICPRMPT"_sym, Value("Generic   "));
    set_sys("LTABRV"_sym, Value("VAT"));
    set_sys("UDF1PRMPT"_sym, Value(" Rack "));
    for (bool lots : {false, true}) {
        SCOPED_TRACE(lots);
        set_sys("ITEMBYLOTNO"_sym, Value(lots));
        open(options(Value(2)));
        std::vector<std::string> cols = captions();
        EXPECT_EQ(cols.size(), lots ? 25u : 24u);
        EXPECT_EQ(cols[8], "Generic");
        EXPECT_EQ(cols[9], "Generic Name");
        EXPECT_EQ(cols[15], "Rack");
        EXPECT_EQ(cols[17], "VAT");
        EXPECT_EQ(cols[18], "VATRt.");
        // The lot number sits between the highest stock level and the UPC. With lots there are 25
        // columns and index 23 is "Lot.No"; without them there are 24 and index 22 is "Max.Level".
        EXPECT_EQ(cols[cols.size() - 2], lots ? "Lot.No" : "Max.Level");
        EXPECT_EQ(cols.back(), "UPC");
        rt::send(*list, "DESTROY"_sym);
    }
}

TEST_F(ProductList, RowsTakeTheColourOfTheirCategory) {
    ui::PRODUCTBARRAYBROWSER& l = open(options(Value(2)));
    EXPECT_EQ(buttons(), "TBADD TBVIEW TBPRINT TBEXIT | TBORDER TBSEARCH |");
    EXPECT_EQ(l.TBTBWIDTH, 38);
    ui::TBBROWSER* g = l.grid();
    gui::BDATACOLUMN* first = g->open_columns().front();
    auto* rows = ui::as<gui::BARRAYSERVER>(l.OPD_GPGENBARRAY);
    ASSERT_NE(rows, nullptr);
    std::vector<uint32_t> backgrounds;
    // The grid works out a cell's colours from the row its server stands on, so the server is
    // moved before each question. One column is enough here, as the test compares rows and not
    // cells.
    for (int rec = 1; rec <= 3; ++rec) {
        rows->go_to(rec);
        backgrounds.push_back(g->cell_colors(*first).background);
    }
    EXPECT_NE(backgrounds[0], 0xFFFFFFu);  // CROCIN: tablets, coloured
    EXPECT_EQ(backgrounds[1], 0xFFFFFFu);  // DOLO: syrups, no colour of its own
    EXPECT_EQ(backgrounds[2], backgrounds[0]);
}

TEST_F(ProductList, AsPickListItFindsTheTypedNameAndReturnsTheChosenRow) {
    entry = make<PRODENTRYWIN>("PRODENTRYWIN", {Value(), Value(), rows()});
    rt::send(*entry, "SHOW"_sym);
    Value edit = ui::control(*entry, "ODCPRODUCT"_sym);
    auto* table = ui::as<ui::PRODUCTBARRAYBROWSER>(rt::access(edit, "TBTABLE"_sym));
    ASSERT_NE(table, nullptr);
    // The lookup edit made this window. Holding it in list as well lets buttons() read its toolbar
    // and lets TearDown destroy it.
    list = rt::Ref<ui::PRODUCTBARRAYBROWSER>(table);
    EXPECT_EQ(table->caption(), "Product List");
    Dialog d = drive(*entry);
    // The first letter opens the list, which takes the rest of the typing.
    d.set("PRODUCT", "D");
    ASSERT_TRUE(table->visible());
    // "D" alone fits both DOLO and DOXY. The letters typed into the list complete it to "DOX",
    // which fits DOXY alone, hence P003 below.
    drive(*table).type("OX");
    EXPECT_EQ(buttons(), "TBADD TBVIEW TBPRINT TBEXIT | TBSEARCH TBSELECT |");
    // The current row is read from the grid's server by its code, so the check does not depend on
    // what the edit shows. In name order DOLO stands just above DOXY, which is why one step up
    // reaches it.
    EXPECT_EQ(rt::string_or_empty(rt::send(table->grid()->server_object(), "FIELDGET"_sym, {Value("PDCODE")})), "P003");
    Dialog l = drive(*table);
    l.key(gui::VK_UP);  // one row up: DOLO
    l.type("\r");
    robot.run_until_idle();
    EXPECT_EQ(rt::rtrim(d.text("PRODUCT")), "DOLO");
    EXPECT_FALSE(table->visible());
    // F4 opens the list on the value; a move and Esc leave the value alone.
    d.focus("PRODUCT");
    d.key(gui::VK_F4);
    robot.run_until_idle();
    ASSERT_TRUE(table->visible());
    // The list is moved off DOLO before Esc, so an Esc that picked the current row would change
    // the edit and fail the last check.
    drive(*table).key(gui::VK_DOWN);
    drive(*table).type("\x1b");
    robot.run_until_idle();
    EXPECT_FALSE(table->visible());
    EXPECT_EQ(rt::rtrim(d.text("PRODUCT")), "DOLO");
}

TEST_F(ProductList, CtrlF9CopiesTheProductsLocalTaxIntoItsBatchesWhenConfirmed) {
    // Two batches belong to the product to be changed and one to another product, so the test also
    // shows that the copy stops at its own product. They start with a tax of "Z" and no rate.
    fill("BATCH", {{{"BHPDCODE", Value("P002")}, {"BHNO", Value("B1")}, {"LT", Value("Z")}},
                   {{"BHPDCODE", Value("P002")}, {"BHNO", Value("B2")}, {"LT", Value("Z")}},
                   {{"BHPDCODE", Value("P003")}, {"BHNO", Value("B3")}, {"LT", Value("Z")}}});
    // The table is opened anew for each reading and closed again, so the texts come from what has
    // been written to it. The rate is multiplied by ten before it is cut to a whole number, which
    // keeps its half: "B" at 12.5 reads "B/125".
    auto batch_lt = [] {
        auto t = table("BATCH");
        std::vector<std::string> out = tablestest::texts(*t, "LT");
        std::vector<double> rt = tablestest::numbers(*t, "LTRT");
        t->CLOSE();
        for (size_t i = 0; i < out.size(); ++i) out[i] += "/" + std::to_string(static_cast<int>(rt[i] * 10));
        return out;
    };
    ui::PRODUCTBARRAYBROWSER& l = open(options(Value(2)));
    auto* rows = ui::as<gui::BARRAYSERVER>(l.OPD_GPGENBARRAY);
    rows->go_to(2);  // DOLO, P002: LT "B" at 12.5
    Dialog d = drive(l);

    // Answering No has to leave the three batches as they were and the status line without a
    // message.
    robot.answer_box(Match::any().caption("Change LT of Batch").text("It will Change LT of all Batches"), Box::No);
    d.key(gui::VK_F9, kCtrl);
    EXPECT_TRUE(robot.all_expectations_met());
    EXPECT_EQ(batch_lt(), (std::vector<std::string>{"Z/0", "Z/0", "Z/0"}));
    EXPECT_TRUE(jobs().empty());

    robot.answer_box(Match::any().caption("Change LT of Batch"), Box::Yes);
    d.key(gui::VK_F9, kCtrl);
    EXPECT_TRUE(robot.all_expectations_met());
    EXPECT_EQ(batch_lt(), (std::vector<std::string>{"B/125", "B/125", "Z/0"}));
    EXPECT_EQ(jobs(), (std::vector<std::string>{"1:Changing LT of Batch", "1:Completed"}));

    // A product without batches: only the two messages.
    tablestest::status_log().clear();
    rows->go_to(1);
    // The code is changed in the rows held in memory, to one that no batch carries. The product is
    // still confirmed and worked through, but there is nothing to write.
    rt::send(l.OPD_GPGENBARRAY, "FIELDPUT"_sym, {Value("PDCODE"), Value("P999")});
    robot.answer_box(Match::any().caption("Change LT of Batch"), Box::Yes);
    d.key(gui::VK_F9, kCtrl);
    EXPECT_EQ(batch_lt(), (std::vector<std::string>{"B/125", "B/125", "Z/0"}));
    EXPECT_EQ(jobs().size(), 2u);
}

TEST_F(ProductList, ARowWithoutCodeShowsNoInformationAndAWrongServerIsRefused) {
    ui::PRODUCTBARRAYBROWSER& l = open(options(Value(2)));
    auto* rows = ui::as<gui::BARRAYSERVER>(l.OPD_GPGENBARRAY);
    rt::send(l.OPD_GPGENBARRAY, "FIELDPUT"_sym, {Value("PDCODE"), Value("")});
    (void)rows;
    // With a blank code the key hands back the list window itself.
    EXPECT_TRUE(ui::is_a(rt::send(l, "KEYF11"_sym), "PRODUCTBARRAYBROWSER"_sym));
    // A server of another class is turned down while the window is being made, as an error the
    // caller can catch.
    Value plain(rt::create("PDSERVER"_sym));
    EXPECT_THROW(make<ui::PRODUCTBARRAYBROWSER>("PRODUCTBARRAYBROWSER", {Value(), Value(), plain}), rt::Error);
}

TEST_F(ProductList, AMissingCategoryTableIsNamedInTheError) {
    // SetUp has written the category table, so its file is removed here before the list is made.
    // The new window is not put in list, which leaves TearDown nothing to destroy.
    std::filesystem::remove(dir.file("CATMST.DBF"));
    try {
        make<ui::PRODUCTBARRAYBROWSER>("PRODUCTBARRAYBROWSER", {Value(), Value(), rows(), options(Value(2))});
        ADD_FAILURE() << "a list without its category table was built";
    } catch (const rt::Error& e) {
        EXPECT_NE(e.text().find("CATMST"), std::string::npos) << e.text();
    }
}

TEST_F(ProductList, OverANameLookupInAnotherOrderItSeeksTheTypedNameInTheNameOrder) {
    entry = make<PRODENTRYWIN>("PRODENTRYWIN", {Value(), Value(), rows()});
    fill("PRODUCT", {{{"PDCODE", Value("P001")}, {"PDNAME", Value("CROCIN")}},
                     {{"PDCODE", Value("P002")}, {"PDNAME", Value("DOLO")}}});
    rt::Ref<DBFSERVER> products = table("PRODUCT");
    // The lookup edit needs a window to stand in, hence the entry window made first. Its number
    // 102 keeps clear of 100 and 101, which that window's own controls use.
    Value name(rt::create("EPRODUCTNAMESLE"_sym,
                          {Value(entry.get()), Value(102), gui::make_point({40, 36}), gui::make_dimension({120, 12})}));
    rt::send(name, "CREATETABLE"_sym, {Value(), Value(products), Value(false)});
    // The lookup starts in order 1 with its text in small letters. Showing the list has to switch
    // it to order 2 and find "DOLO" from "dolo" in the lookup's own table, which is why products
    // is kept for the last check.
    rt::assign(name, "TBINDEXORD"_sym, Value(1));
    rt::assign(name, "VALUE"_sym, Value("dolo"));
    list = make<ui::PRODUCTBARRAYBROWSER>("PRODUCTBARRAYBROWSER", {Value(), Value(), rows(), options(Value(2))});
    // The edit has to be tied to the list before SHOW, because the seek being tested happens
    // there.
    list->FOREIGNSLE = name;
    rt::send(*list, "SHOW"_sym);
    EXPECT_EQ(rt::access(name, "TBINDEXORD"_sym).as_long(), 2);
    EXPECT_EQ(rt::rtrim(rt::string_or_empty(products->get("PDNAME"_sym))), "DOLO");
}

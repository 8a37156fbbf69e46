// The supplier-product mapping list: rows found by link, code or name and
// packing, their colours, OK saving the links and handing over to the
// invoice list, Exit leaving without saving, and the lot numbers written
// into batches and stock lines.
#include "ui/picklists/productlist.h"

#include "platform/gui/arrayserver.h"
#include "platform/runtime/functions.h"
#include "ui/classdef.h"
#include "ui/grid/browser.h"
#include "ui/picklists/testkit.h"

using namespace picktest;
using gui::test::Box;
using gui::test::Match;

namespace {

// The invoice list that opens the mapping list (not part of this program):
// it notes what the list asks of it.
class TESTINVLIST : public rt::Object {
    // The runtime makes this class by name, so static_class(), defined after this namespace, has
    // to run before rt::create can find it; SetUp calls it for that reason.
    RT_CLASS(TESTINVLIST)
public:
    // Receives the rows when the mapping list's OK runs, even when OK is then refused. Each row is
    // an array read by position, as in mapping().
    rt::Array MPDARRAY;
    bool IMPORTFLAG = false;
    // The calls received, in order, so a test can check both what was asked and what was not.
    std::vector<std::string> heard;
    rt::Value ENABLE(rt::Args) {
        heard.push_back("ENABLE");
        return rt::Value();
    }
    // Notes IMPORTFLAG as it stands during the call. The flag is down again by the time the test
    // looks at it, so reading it afterwards could not show that it was up for the import.
    rt::Value TBADD(rt::Args) {
        heard.push_back(std::string("TBADD import=") + (IMPORTFLAG ? "T" : "F"));
        return rt::Value();
    }
    // Noted only so that a wrong close would show up: after OK the tests expect no "TBEXIT" among
    // the calls.
    rt::Value TBEXIT(rt::Args) {
        heard.push_back("TBEXIT");
        return rt::Value();
    }
};

class ProductMapping : public PickFixture {
protected:
    // A counted reference, so alive() can still be asked after OK or Exit has closed the list.
    rt::Ref<ui::PRODUCTLISTBROWSER> list;
    Value inv;

    void SetUp() override {
        PickFixture::SetUp();
        TESTINVLIST::static_class();
        // Each product serves one way of being found by the lines of fill_documents: B001 only
        // through the link, SP2 by a code equal to the supplier's, B003 by name and packing in
        // other letter case, while B004 shares its name but not its packing.
        fill("PRODUCT", {{{"PDCODE", Value("B001")}, {"PDNAME", Value("CROCIN 500")}, {"PDPACKING", Value("10 TAB")}},
                         {{"PDCODE", Value("SP2")}, {"PDNAME", Value("DOLO 650")}, {"PDPACKING", Value("15 TAB")}},
                         {{"PDCODE", Value("B003")}, {"PDNAME", Value("Calpol Syrup")}, {"PDPACKING", Value("60ML")}},
                         {{"PDCODE", Value("B004")}, {"PDNAME", Value("ZINCOVIT")}, {"PDPACKING", Value("15 TAB")}}});
        // The link belongs to supplier S1 alone, so the same code SP1 from S2 must not find it.
        fill("PDLINK", {{{"PDLSUPCODE", Value("S1")}, {"PDLSPDCODE", Value("SP1")}, {"PDLMPDCODE", Value("B001")}}});
        inv = Value(rt::create("TESTINVLIST"_sym));
    }
    // Tests that end with the list still open close it here, before the base fixture is taken
    // down; a list already closed by OK or Exit is not destroyed twice.
    void TearDown() override {
        if (list && list->alive()) rt::send(*list, "DESTROY"_sym);
        PickFixture::TearDown();
    }
    TESTINVLIST& invoices() { return *dynamic_cast<TESTINVLIST*>(inv.object_value()); }

    // The values stand in the order of the columns that headers() declares: selected, import code,
    // series, number, party.
    static Value header_row(bool selected, const char* imp, const char* sr, const char* no, const char* party) {
        return Value(rt::Array{Value(selected), Value(imp), Value(sr), Value(no), Value(party)});
    }
    // Chosen documents: headers in an array server and their lines, with
    // the column map of the lines.
    static Value headers(std::initializer_list<Value> rows) {
        rt::Array s;
        // Each column is described as {name, type, length, decimals}, SELECTED being logical and
        // the rest text. Comparing with a std::string compares the letters, where two char
        // pointers would compare addresses.
        for (const char* n : {"SELECTED", "IMPCODE", "RECSR", "RECSEQNO", "PARTYCD"})
            s.add(Value(rt::Array{Value(n), Value(n == std::string("SELECTED") ? "L" : "C"), Value(10), Value(0)}));
        return Value(rt::create("BARRAYSERVER"_sym, {Value(s), Value(rt::Array(rows))}));
    }
    // The values follow the order of column_map(), with "x" in the ID place. Series and number tie
    // the line to its header.
    static Value line(const char* sr, const char* no, const char* code, const char* name, const char* packing,
                      double mrp, const char* batch, double lot) {
        return Value(rt::Array{Value("x"), Value(sr), Value(no), Value(code), Value(name), Value(packing), Value(mrp),
                               Value(batch), Value(lot)});
    }
    // An entry's place in the map is the place of its value in a line: "PDCD" is fourth here, and
    // the code is the fourth value of line().
    static Value column_map(bool with_batch) {
        rt::Array m{Value(rt::Array{Value("ID")}),     Value(rt::Array{Value("SR")}),
                    Value(rt::Array{Value("NO")}),     Value(rt::Array{Value("PDCD")}),
                    Value(rt::Array{Value("PDNAME")}), Value(rt::Array{Value("PACKING")}),
                    Value(rt::Array{Value("MRP")})};
        // Without these two the lines still carry a batch and a lot, but the map does not name
        // them, so the list has to do without.
        if (with_batch) {
            m.add(Value(rt::Array{Value("BHNO")}));
            m.add(Value(rt::Array{Value("LOTNO")}));
        }
        return Value(m);
    }
    // Creates the list but neither binds rows nor shows it. The invoice list is set at once, since
    // OK hands the rows over to it.
    ui::PRODUCTLISTBROWSER& open() {
        list = make<ui::PRODUCTLISTBROWSER>("PRODUCTLISTBROWSER");
        list->OINVHDRBROWSER = inv;
        return *list;
    }
    // Of the five headers, A/1, B/1 and A/4 count for import IMP1: A/2 is not selected and A/3
    // belongs to IMP2.
    void fill_documents(bool with_batch = true) {
        Value h = headers({header_row(true, "IMP1", "A", "1", "S1"), header_row(false, "IMP1", "A", "2", "S1"),
                           header_row(true, "IMP2", "A", "3", "S1"), header_row(true, "IMP1", "B", "1", "S2"),
                           header_row(true, "IMP1", "A", "4", "S1")});
        // Nine lines become five rows. A/1 gives four and B/1 one, for S2. A/4 gives none, because
        // its SP1 repeats a code already listed for S1 and its other line has no code. The lines
        // of A/2 and A/3 go with their headers.
        rt::Array lines{line("A", "1", "SP1", "Crocin", "10s", 30, "BT1", 111),
                        line("A", "1", "SP2", "Dolo", "15s", 31, "BT2", 222),
                        line("A", "1", "SP3", "CALPOL SYRUP ", "60ml", 40, "BT3", 333),
                        line("A", "1", "SP4", "Zincovit", "10 TAB", 50, "BT4", 444),
                        line("A", "2", "SP9", "Unchosen", "1", 1, "", 0),
                        line("A", "3", "SP8", "Other import", "1", 1, "", 0),
                        line("B", "1", "SP1", "Crocin", "10s", 30, "BT1", 111),
                        line("A", "4", "SP1", "Crocin again", "10s", 30, "BT1", 111),
                        line("A", "4", "", "No code", "1", 1, "", 0)};
        rt::send(*list, "CHANGEPDCODE"_sym, {h, Value(lines), column_map(with_batch), Value("IMP1")});
    }
    // Each row as "supplier:code=branch(flag)".
    std::vector<std::string> mapping() {
        // Positions in a row count from 1: 1 is the supplier's product code, 4 the branch code, 7
        // the supplier, 9 the batch, 10 the lot and 11 how the product was found.
        std::vector<std::string> out;
        for (const Value& r : list->MPDARRAY) {
            const rt::Array& a = r.array_value();
            out.push_back(rt::rtrim(rt::string_or_empty(a.get(7))) + ":" + rt::string_or_empty(a.get(1)) + "=" +
                          rt::rtrim(rt::string_or_empty(a.get(4))) + "(" + rt::string_or_empty(a.get(11)) + ")");
        }
        return out;
    }
    // Reads PDLINK through a table object of its own and closes it again. The supplier code is
    // left untrimmed, so expected texts show it padded to ten characters.
    std::vector<std::string> links() {
        auto t = table("PDLINK");
        std::vector<std::string> out;
        for (t->go_top(); !t->eof(); t->skip(1))
            out.push_back(tablestest::text(*t, "PDLSUPCODE") + "|" + rt::rtrim(tablestest::text(*t, "PDLSPDCODE")) +
                          "|" + rt::rtrim(tablestest::text(*t, "PDLMPDCODE")) + "|" +
                          rt::rtrim(tablestest::text(*t, "SUPPDNAME")));
        t->CLOSE();
        return out;
    }
};

}  // namespace

const rt::Class& TESTINVLIST::static_class() {
    using T = TESTINVLIST;
    // The list reaches these members by name through the runtime, so each one it uses must be
    // registered here as well as declared in the class.
    static const rt::Class& c = rt::ClassDef<T>("TESTINVLIST")
                                    .creatable()
                                    .ivar("MPDARRAY", &T::MPDARRAY)
                                    .ivar("IMPORTFLAG", &T::IMPORTFLAG)
                                    .method("ENABLE", &T::ENABLE)
                                    .method("TBADD", &T::TBADD)
                                    .method("TBEXIT", &T::TBEXIT)
                                    .build();
    return c;
}

TEST_F(ProductMapping, SupplierProductsAreFoundByLinkCodeOrNameAndPacking) {
    open();
    fill_documents();
    // SP3 matches B003 although case and a trailing blank differ. SP4 has the name of B004, but 10
    // TAB is not 15 TAB, so it stays open. SP1 from S2 finds neither a link of its own nor a
    // product named just "Crocin".
    EXPECT_EQ(mapping(), (std::vector<std::string>{"S1:SP1=B001(L)", "S1:SP2=SP2(C)", "S1:SP3=B003(N)", "S1:SP4=()",
                                                   "S2:SP1=()"}));
    const rt::Array& first = list->MPDARRAY.get(1).array_value();
    EXPECT_EQ(rt::rtrim(rt::string_or_empty(first.get(5))), "CROCIN 500");
    EXPECT_EQ(rt::rtrim(rt::string_or_empty(first.get(9))), "BT1");
    EXPECT_EQ(first.get(10).number_value(), 111);

    // Without batch and lot columns in the map: empty batch, lot 0.
    fill_documents(false);
    // Row 1 now has no batch, which also shows that the second fill built the rows anew instead of
    // keeping those of the first.
    const rt::Array& again = list->MPDARRAY.get(1).array_value();
    EXPECT_EQ(rt::string_or_empty(again.get(9)), "");
    EXPECT_EQ(again.get(10).number_value(), 0);
}

TEST_F(ProductMapping, RowsFoundByCodeOrNameAreColoured) {
    open();
    fill_documents();
    rt::send(*list, "USEARRAY"_sym);
    rt::send(*list, "SHOW"_sym);
    ui::TBBROWSER* g = list->grid();
    ASSERT_NE(g, nullptr);
    auto* rows = ui::as<gui::BARRAYSERVER>(g->server_object());
    ASSERT_NE(rows, nullptr);
    std::vector<std::string> captions;
    for (gui::BDATACOLUMN* c : g->open_columns()) captions.push_back(ui::CAPTIONASTEXT(*c));
    // Batch, lot and the found flag are in the rows but have no column on the screen.
    EXPECT_EQ(captions, (std::vector<std::string>{"Supplier", "Prod Code", "Prod Name", "Packing", "Branch Prod Code",
                                                  "Branch Prod Name", "Branch Prod Packing", "MRP"}));
    std::vector<bool> coloured;
    std::vector<uint32_t> bg;
    for (int rec = 1; rec <= 5; ++rec) {
        // The colours depend on the current row, so the server is moved to each row before the
        // grid is asked.
        rows->go_to(rec);
        auto c = g->cell_colors(*g->open_columns().front());
        coloured.push_back(c.from_condition);
        bg.push_back(c.background);
    }
    // Only rows 2 (code) and 3 (name) are coloured. Row 1, found by a link, and rows 4 and 5,
    // found by nothing, keep the plain colours.
    EXPECT_EQ(coloured, (std::vector<bool>{false, true, true, false, false}));
    EXPECT_NE(bg[1], bg[2]);  // red for a code, green for a name
    // The toolbar: Modify, the exit button as OK, and an Exit of its own.
    EXPECT_EQ(rt::string_or_empty(rt::send(*list, "TBTOOLBARCAPTION"_sym, {Value("TBEXIT"_sym)})), "&Ok");
    // A slot above 0 means the button is on the toolbar; 0 means it is not there.
    EXPECT_GT(list->toolbar_slot("CLOSEWIN"_sym), 0);
    EXPECT_EQ(list->toolbar_slot("TBADD"_sym), 0);
    EXPECT_GT(list->toolbar_slot("TBMODIFY"_sym), 0);
}

TEST_F(ProductMapping, OkNeedsEveryBranchCodeThenSavesTheLinksAndImports) {
    open();
    fill_documents();
    rt::send(*list, "USEARRAY"_sym);
    rt::send(*list, "SHOW"_sym);
    const std::vector<std::string> before = links();

    // The answer is prepared before the call, because the message box opens inside TBEXIT and has
    // to be answered there.
    robot.answer_box(Match::any().text("Specify Branch Product Code for All Products"), Box::Ok);
    EXPECT_FALSE(rt::is_true(rt::send(*list, "TBEXIT"_sym)));
    EXPECT_TRUE(robot.all_expectations_met());
    EXPECT_TRUE(list->alive());
    EXPECT_EQ(links(), before);
    EXPECT_EQ(invoices().MPDARRAY.size(), 5u);  // the edited rows went over all the same
    EXPECT_TRUE(invoices().heard.empty());

    // The user gives the missing branch products (as the change form writes them).
    Value s = list->grid()->server_object();
    // Rows 4 and 5 are the two left without a branch product, S1's SP4 and S2's SP1.
    for (int rec : {4, 5}) {
        rt::send(s, "GOTO"_sym, {Value(rec)});
        rt::send(s, "FIELDPUT"_sym, {Value("NEWPDCD"), Value("B004")});
    }
    EXPECT_TRUE(rt::is_true(rt::send(*list, "TBEXIT"_sym)));
    EXPECT_FALSE(list->alive());
    // The link of S1 and SP1 is updated, not doubled, and now carries the supplier's name. That
    // name is "Crocin" from the first line, not "Crocin again" from the repeated one.
    EXPECT_EQ(links(), (std::vector<std::string>{"S1        |SP1|B001|Crocin", "S1        |SP2|SP2|Dolo",
                                                 "S1        |SP3|B003|CALPOL SYRUP", "S1        |SP4|B004|Zincovit",
                                                 "S2        |SP1|B004|Crocin"}));
    // The invoice list imports and stays open on what it brought in.
    EXPECT_EQ(invoices().heard, (std::vector<std::string>{"ENABLE", "TBADD import=T"}));
    EXPECT_FALSE(invoices().IMPORTFLAG);
    // The branch code typed into the grid's server has reached the rows handed to the invoice
    // list.
    EXPECT_EQ(rt::rtrim(rt::string_or_empty(invoices().MPDARRAY.get(5).array_value().get(4))), "B004");
}

// Codes shorter than their field find only their own link or product,
// never the row of a longer code that begins with them, and OK saves such
// a code's link as a row of its own.
TEST_F(ProductMapping, ACodeFindsTheLinkAndProductOfItsWholeKeyOnly) {
    open();
    const std::string too_long(21, 'S');  // longer than the link's code field
    struct Case {
        const char* supplier;
        const char* code;
        // The expected branch code and how it was found, joined by "|"; a lone "|" means that
        // nothing was found.
        const char* want;
    } cases[] = {
        {"S1", "SP1", "B001|L"}, {"S1", "SP", "|"},     {"S", "SP1", "|"},      {"S1", "B001", "B001|C"},
        {"S1", "B00", "|"},      {"S1", "SP2", "SP2|C"}, {"S1", "SP1X", "|"}, {"S1", too_long.c_str(), "|"},
    };
    for (const Case& c : cases) {
        // With name and packing empty, these cases turn on the link and the code alone.
        const rt::Array b = list->branch_product(c.supplier, c.code, "", "");
        EXPECT_EQ(rt::rtrim(rt::string_or_empty(b.get(1))) + "|" + rt::string_or_empty(b.get(4)), c.want)
            << c.supplier << "/" << c.code;
    }
    // Here the test plays the opener and sets the rows itself. The found flag is empty, yet OK
    // accepts the row because its branch code is filled.
    list->MPDARRAY = rt::Array{Value(rt::Array{Value("SP"), Value("Short"), Value("1"), Value("B004"), Value(""),
                                               Value(""), Value("S1"), Value(1), Value(""), Value(0), Value("")})};
    rt::send(*list, "USEARRAY"_sym);
    rt::send(*list, "SHOW"_sym);
    EXPECT_TRUE(rt::is_true(rt::send(*list, "TBEXIT"_sym)));
    // SP gets a row of its own, and the link of the longer SP1 keeps its B001 and its empty name.
    EXPECT_EQ(links(), (std::vector<std::string>{"S1        |SP|B004|Short", "S1        |SP1|B001|"}));
}

TEST_F(ProductMapping, ExitAsksAndLeavesWithoutSaving) {
    open();
    fill_documents();
    rt::send(*list, "USEARRAY"_sym);
    rt::send(*list, "SHOW"_sym);
    const std::vector<std::string> before = links();
    // Answering No must leave the list open, so that the second CLOSEWIN, answered Yes, has
    // something to close.
    robot.answer_box(Match::any().caption("Information").text("Are You Sure To Quit ?"), Box::No);
    EXPECT_FALSE(rt::is_true(rt::send(*list, "CLOSEWIN"_sym)));
    EXPECT_TRUE(list->alive());
    robot.answer_box(Match::any().caption("Information"), Box::Yes);
    EXPECT_TRUE(rt::is_true(rt::send(*list, "CLOSEWIN"_sym)));
    EXPECT_TRUE(robot.all_expectations_met());
    EXPECT_FALSE(list->alive());
    EXPECT_EQ(links(), before);
    EXPECT_TRUE(invoices().heard.empty());
}

TEST_F(ProductMapping, LotNumbersGoIntoTheBatchAndItsStockLinesUnlessTaken) {
    // BATCH holds the batch number right-aligned in ten characters, while C_STOCK below and the
    // rows hold it as plain "BT1"; the update has to match both forms. Lot 333 already belongs to
    // B009.
    fill("BATCH", {{{"BHPDCODE", Value("B001")}, {"BHNO", Value("       BT1")}, {"LOTNO", Value(5)}},
                   {{"BHPDCODE", Value("B003")}, {"BHNO", Value("       BT3")}, {"LOTNO", Value(0)}},
                   {{"BHPDCODE", Value("B009")}, {"BHNO", Value("       BT9")}, {"LOTNO", Value(333)}}});
    // Two stock lines share product B001 and batch BT1; the third differs only in its batch and
    // must not change.
    fill("C_STOCK", {{{"PDCD", Value("B001")}, {"BHNO", Value("BT1")}, {"STSR", Value("A")}, {"LOTNO", Value(5)}},
                     {{"PDCD", Value("B001")}, {"BHNO", Value("BT1")}, {"STSR", Value("B")}, {"LOTNO", Value(5)}},
                     {{"PDCD", Value("B001")}, {"BHNO", Value("BT2")}, {"STSR", Value("A")}, {"LOTNO", Value(5)}}});
    // Only the branch code, the batch and the lot vary between rows; the other places are filled
    // so that these stand at 4, 9 and 10.
    auto row = [](const char* branch, const char* batch, double lot) {
        return Value(rt::Array{Value("SP"), Value(""), Value(""), Value(branch), Value(""), Value(""), Value("S1"),
                               Value(0), Value(batch), Value(lot), Value("L")});
    };
    robot.answer_box(Match::any().text("Bar Code Already Exist"), Box::Ok);
    rt::Value done =
        rt::call_function("UPDATELOT"_sym, {Value(rt::Array{row("B001", "BT1", 111), row("B003", "BT3", 333)})});
    // The result is TRUE although one of the two lots was refused.
    EXPECT_TRUE(rt::is_true(done));
    EXPECT_TRUE(robot.all_expectations_met());
    auto b = table("BATCH");
    // BT1 goes from 5 to 111. BT3 keeps 0, because lot 333 is on another product's batch, and that
    // batch is unchanged too.
    EXPECT_EQ(tablestest::numbers(*b, "LOTNO"), (std::vector<double>{111, 0, 333}));
    b->CLOSE();
    auto st = table("C_STOCK");
    EXPECT_EQ(tablestest::numbers(*st, "LOTNO"), (std::vector<double>{111, 111, 5}));
    st->CLOSE();
}

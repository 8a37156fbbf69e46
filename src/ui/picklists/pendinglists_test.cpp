// The pending-document pick lists: the computed columns of the return-line
// and challan-line copies, the lists' captions and columns, and their
// clear-all keys sent to the window that owns the lookup edit.
#include "ui/picklists/pendinglists.h"

#include "platform/gui/winconst.h"
#include "ui/classdef.h"
#include "ui/controls/controls.h"
#include "ui/framework/datawin.h"
#include "ui/grid/browser.h"
#include "ui/picklists/names.cls.h"
#include "ui/picklists/testkit.h"
#include "ui/windecl.h"

using namespace picktest;
using gui::test::kShift;

namespace {

// A lookup edit of a return-adjusting entry (its return option and the
// window that serves its clear-all keys).
class TESTRETSLE : public ui::TBSINGLELINEEDIT {
    RT_CLASS(TESTRETSLE)
public:
    // The return option the lists read from the edit that opened them. It must be set before the
    // list is opened, as the caption test does with 1 and 2.
    rt::Value MRETOPT{1};
    // The object that receives the clear-all calls. SetUp points it at the PENDINGWIN, so that
    // each call ends up in heard.
    rt::Value METHODOWNER;
};

// The edit's class as the rows name it: by a constant of its name.
const rt::Symbol& testretsle_class() { return "TESTRETSLE"_sym; }

// The entry window that owns the edit and hears the clear-all keys.
class PENDINGWIN : public ui::TBDATAWINDOW {
    RT_CLASS(PENDINGWIN)
public:
    // One entry for each call received, in order of arrival: the method's name, then its logged
    // arguments separated by blanks.
    std::vector<std::string> heard;
    // The entry's return series. The tint test relies on it being M for its red row.
    rt::Value MRETSR{"M"};
    rt::Value INIT(rt::Args a) override {
        begin(kWindow, a);
        finish(kWindow, a);
        return rt::Value();
    }
    // Logs the first n arguments, so n must not exceed what the caller passes. Blanks around each
    // are trimmed, so padded table fields compare cleanly: the arguments A, 1 and 45 give
    // "KEYF6CLEARALLCRDRDTL A 1 45".
    rt::Value note(const char* what, rt::Args a, size_t n) {
        std::string s = what;
        for (size_t i = 0; i < n; ++i) s += " " + rt::alltrim(rt::string_or_text(a[i]));
        heard.push_back(s);
        return rt::Value(true);
    }
    rt::Value CLEARALLCHLN(rt::Args a) { return note("CLEARALLCHLN", a, 2); }
    rt::Value KEYF6CLEARALLCRDRDTL(rt::Args a) { return note("KEYF6CLEARALLCRDRDTL", a, 3); }
    rt::Value PUSHEXITBUTTON(rt::Args a) { return note("PUSHEXITBUTTON", a, 0); }
    // ODCDOC is the stand-alone test edit with a settable return option, while ODCNOTE is of the
    // real note lookup class, which the row tints depend on. The table is constexpr, so it names
    // each class by the address of a function, not by a symbol.
    static constexpr ui::ControlDecl kControls[] = {
        {100, "ODCDOC", &testretsle_class, gui::ControlKind::Edit, "", {40, 4, 80, 12}, 0, "Doc"},
        {101, "ODCNOTE", &names::ui_picklists::cls::CEPENDCRDRDTLSLE, gui::ControlKind::Edit, "", {40, 20, 80, 12}, 0,
         "Note"},
    };
    // Refers to kControls, so it has to be declared after it.
    static constexpr ui::WindowDecl kWindow{"PendingWin", {0, 0, 200, 40}, "Entry", {"MS Shell Dlg", 8}, kControls};
};

class PendingLists : public PickFixture {
protected:
    rt::Ref<PENDINGWIN> win;
    // Holds only the list opened last. A test that opens another destroys the previous one first,
    // because TearDown can reach no list but this.
    rt::Ref<ui::FILTERARRAYBROWSER> list;

    void SetUp() override {
        PickFixture::SetUp();
        // The results are dropped: the calls are made to build both classes on first use, before
        // the window and its edit are created by class name.
        TESTRETSLE::static_class();
        PENDINGWIN::static_class();
        // The only product in the tables. A row with another code, such as NOPE, tests the case
        // where the product is not found.
        fill("PRODUCT", {{{"PDCODE", Value("P1")}, {"PDNAME", Value("CROCIN")}, {"PDPACKING", Value("10 TAB")}}});
        for (const char* t :
             {"C_CNHDR", "C_RETHDR", "C_CNDTL", "C_STOCK", "C_PKDTL", "C_SPKDTL", "C_FDDTL", "C_SRHDR", "SUPPLIER"})
            fill(t, {});
        // The window comes after the tables, and its edit can be given an owner only once the
        // window exists. Only ODCDOC gets one here; the tint test sets ODCNOTE's itself.
        win = make<PENDINGWIN>("PENDINGWIN");
        rt::send(*win, "SHOW"_sym);
        rt::assign(edit(), "METHODOWNER"_sym, Value(win));
    }
    void TearDown() override {
        // The list goes before the window it was opened from. The alive checks matter because some
        // tests have already destroyed their list.
        if (list && list->alive()) rt::send(*list, "DESTROY"_sym);
        if (win && win->alive()) rt::send(*win, "DESTROY"_sym);
        PickFixture::TearDown();
    }
    Value edit() { return ui::control(*win, "ODCDOC"_sym); }
    // A list opened from the edit, its copy filled with every row of its table.
    ui::FILTERARRAYBROWSER& open(const char* cls, const char* from = "ODCDOC") {
        // The edit goes in as the third element of the inner array; the list takes its return
        // option and method owner from it.
        list = make<ui::FILTERARRAYBROWSER>(cls, {Value(win), Value(), Value(),
                                                  Value(rt::Array{Value(true), Value(true),
                                                                  ui::control(*win, rt::Symbol(from)), Value()})});
        // rows is the array copy the list shows, and db is the table behind it.
        Value rows = list->OARRAYSERVER, db = list->ODBFSERVER;
        rt::send(rows, "CLEAR"_sym);
        // Order 0 is the table's natural record order, so the copy has its rows in the order the
        // test filled them and the first GOTOP lands on the first filled row.
        rt::send(db, "SETORDER"_sym, {Value(0)});
        // ADDREC takes no arguments: it copies the record db stands on, so the table has to be
        // moved between calls.
        for (rt::send(db, "GOTOP"_sym); !rt::is_true(rt::access(db, "EOF"_sym)); rt::send(db, "SKIP"_sym))
            rt::send(rows, "ADDREC"_sym);
        // USEREC follows the last ADDREC, and GOTOP then leaves the first row current, which is
        // the row the tests read through text().
        rt::send(rows, "USEREC"_sym);
        rt::send(rows, "GOTOP"_sym);
        return *list;
    }
    std::vector<std::string> captions() {
        std::vector<std::string> out;
        for (gui::BDATACOLUMN* c : list->grid()->open_columns()) out.push_back(ui::CAPTIONASTEXT(*c));
        return out;
    }
    static std::string text(const Value& s, const char* name) {
        return rt::string_or_text(rt::access(s, rt::Symbol(name)));
    }
};

}  // namespace

const rt::Class& TESTRETSLE::static_class() {
    // A function-local static builds the class once, however often static_class is called. The
    // class has to be creatable because the window makes its edit from the declared name.
    static const rt::Class& c = rt::ClassDef<TESTRETSLE>("TESTRETSLE", ui::TBSINGLELINEEDIT::static_class())
                                    .creatable()
                                    .ivar("MRETOPT", &TESTRETSLE::MRETOPT)
                                    .ivar("METHODOWNER", &TESTRETSLE::METHODOWNER)
                                    .build();
    return c;
}

const rt::Class& PENDINGWIN::static_class() {
    using W = PENDINGWIN;
    // The methods are registered under the exact names the lists send. heard is left out, since
    // only the test's own C++ code reads it.
    static const rt::Class& c = ui::window_class<W>("PENDINGWIN", ui::TBDATAWINDOW::static_class(), kWindow)
                                    .ivar("MRETSR", &W::MRETSR)
                                    .method("CLEARALLCHLN", &W::CLEARALLCHLN)
                                    .method("KEYF6CLEARALLCRDRDTL", &W::KEYF6CLEARALLCRDRDTL)
                                    .method("PUSHEXITBUTTON", &W::PUSHEXITBUTTON)
                                    .build();
    return c;
}

TEST_F(PendingLists, ReturnLinesShowTheirNoteAndComputedColumns) {
    // Two stock lines: 45 has a note line, a note header and a known product, while 46 has none of
    // them and shows what the computed columns fall back to.
    fill("C_STOCK", {{{"STSR", Value("A")},
                      {"STSEQSR", Value("1")},
                      {"STSEQNO", Value(45)},
                      {"STISEQNO", Value("01")},
                      {"STISEQSR", Value("R")},
                      {"PDCD", Value("P1")},
                      {"TOTQTY1", Value(12)},
                      {"TOTQTY2", Value(5)},
                      {"SCHBASEQTY", Value(10)},
                      {"SCHFREEQTY", Value(1)},
                      {"STDATE", tablestest::date(2025, 4, 9)}},
                     {{"STSR", Value("A")},
                      {"STSEQSR", Value("1")},
                      {"STSEQNO", Value(46)},
                      {"STISEQNO", Value("01")},
                      {"STISEQSR", Value("X")},
                      {"PDCD", Value("NOPE")}}});
    fill("C_CNDTL", {{{"CNSERIES", Value("A")},
                      {"CDSSR", Value("1")},
                      {"CDSEQNO", Value(45)},
                      {"CDISEQNO", Value("01")},
                      {"CDRTTYPE", Value("M")},
                      {"AMOUNT", Value(-250.5)}}});
    // The header is found without the line number, as its amounts belong to the whole note.
    fill("C_CNHDR", {{{"CNSERIES", Value("A")},
                      {"CNSSR", Value("1")},
                      {"CNSEQNO", Value(45)},
                      {"NETAMT", Value(1234.5)},
                      {"REPLBALAMT", Value(20)}}});
    auto& l = open("CPRETPENDCRDRDTLARRAYBROWSER");
    EXPECT_EQ(captions(), (std::vector<std::string>{"Type", "Seq No.", "Date", "Product Name", "Packing", "Batch No",
                                                    "Qty", "Amount", "Scheme"}));
    Value rows = l.OARRAYSERVER;
    EXPECT_EQ(text(rows, "CDPRMPT"), "ToRepl");
    // Series A, sub-series 1 and the number padded to six digits: A + 1 + 000045.
    EXPECT_EQ(text(rows, "CDPRNSEQNO"), "A1000045");
    EXPECT_EQ(text(rows, "CDDATEYY"), "09/04/25");
    // The prefix is the line's STISEQSR, here R, followed by a colon. Trailing blanks of the name
    // are trimmed before the comparison.
    EXPECT_EQ(rt::rtrim(text(rows, "PDNAME")), "R: CROCIN");
    // The first quantity is right-aligned in six places and the second in four, so 12 and 5 line
    // up from row to row.
    EXPECT_EQ(text(rows, "STRIPTABQTY"), "    12+   5");
    EXPECT_EQ(text(rows, "CDSCHEME"), "  10.00-1.00");
    EXPECT_DOUBLE_EQ(rt::access(rows, "CDABSAMOUNT"_sym).number_value(), 250.5);
    // The note's amounts show when the list is shown.
    auto& notes = dynamic_cast<ui::CPENDCRDRDTLARRAYBROWSER&>(l);
    // Opening the list does not compute the amounts: the caption stays at zero until TBSHOW reads
    // the note of the current row.
    EXPECT_EQ(text(notes.ODCTXTCRDRAMT, "CAPTION"), "Cr/Dr Amt =       0.00");
    rt::send(l, "TBSHOW"_sym);
    EXPECT_EQ(text(notes.ODCTXTCRDRAMT, "CAPTION"), "Cr/Dr Amt =   1234.50");
    EXPECT_EQ(text(notes.ODCTXTREPLAMT, "CAPTION"), "Repl.Bal. =     20.00");
    rt::send(rows, "SKIP"_sym);
    EXPECT_EQ(text(rows, "CDPRMPT"), "ToAdj ");
    EXPECT_DOUBLE_EQ(rt::access(rows, "CDABSAMOUNT"_sym).number_value(), 0);
    EXPECT_EQ(text(rows, "PDNAME"), "X: ");
}

// Opened from the note lookup, the rows are tinted by the note line each stock line
// belongs to: red for a replacement line already tied to an invoice (the entry's return
// series is M), blue for another tied line, the quantity green for a line to replace.
TEST_F(PendingLists, ReturnLinesAreTintedByTheirOwnNoteLines) {
    // SetUp gave an owner to the other edit only, so this one needs its own before the list is
    // opened from it.
    rt::assign(ui::control(*win, "ODCNOTE"_sym), "METHODOWNER"_sym, Value(win));
    struct Line {
        int no;
        const char* type;
        int invoice;  // 0: tied to none
        const char* rate_type;
    } lines[] = {{45, "M", 123, "M"}, {46, "C", 124, "C"}, {47, "M", 0, "C"}};
    for (const Line& l : lines) {
        // fill adds to the rows already there. Three rounds here and the line without a note below
        // make the four rows checked at the end.
        fill("C_STOCK", {{{"STSR", Value("A")}, {"STSEQSR", Value("1")}, {"STSEQNO", Value(l.no)},
                          {"STISEQNO", Value("01")}, {"PDCD", Value("P1")}}});
        fill("C_CNDTL", {{{"CNSERIES", Value("A")}, {"CDSSR", Value("1")}, {"CDSEQNO", Value(l.no)},
                          {"CDISEQNO", Value("01")}, {"TYPE", Value(l.type)}, {"CDINVSSR", Value(l.invoice ? "S" : "")},
                          {"CDINVNO", Value(l.invoice)}, {"CDRTTYPE", Value(l.rate_type)}}});
    }
    // A stock line without a note line.
    fill("C_STOCK", {{{"STSR", Value("A")}, {"STSEQSR", Value("1")}, {"STSEQNO", Value(48)},
                      {"STISEQNO", Value("01")}, {"PDCD", Value("P1")}}});
    auto& l = open("CPRETPENDCRDRDTLARRAYBROWSER", "ODCNOTE");
    ui::TBBROWSER& g = *l.grid();
    Value rows = l.OARRAYSERVER;
    // Columns are counted from 1, so 7 is Qty. The caption check below stops the test if the
    // columns are reordered, before the wrong cell's colour is judged.
    gui::BDATACOLUMN* type = g.open_column(Value(1));
    gui::BDATACOLUMN* qty = g.open_column(Value(7));
    ASSERT_TRUE(type && qty);
    ASSERT_EQ(ui::CAPTIONASTEXT(*qty), "Qty");
    const gui::ColorRef red = gui::rgb(255, 185, 170), blue = gui::rgb(201, 220, 250), green = gui::rgb(215, 255, 174);
    struct Seen {
        bool tinted;
        gui::ColorRef row;
        bool green_qty;
    };
    std::vector<Seen> seen;
    // Cell colours are worked out for the row the server stands on, so the loop moves the server
    // and then asks the grid.
    for (rt::send(rows, "GOTOP"_sym); !rt::is_true(rt::access(rows, "EOF"_sym)); rt::send(rows, "SKIP"_sym)) {
        auto c = g.cell_colors(*type);
        // The row's tint is read from the Type column, because the quantity cell can carry a
        // colour of its own: row one is red with a green quantity.
        seen.push_back({c.from_condition, c.background, g.cell_colors(*qty).background == green});
    }
    // An assertion that ends the test, since the checks below index four elements.
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_TRUE(seen[0].tinted && seen[0].row == red);
    EXPECT_TRUE(seen[0].green_qty);
    EXPECT_TRUE(seen[1].tinted && seen[1].row == blue);
    EXPECT_FALSE(seen[1].green_qty);
    EXPECT_FALSE(seen[2].tinted);  // a replacement line tied to nothing
    EXPECT_FALSE(seen[3].tinted);  // no note line
    EXPECT_FALSE(seen[3].green_qty);
}

TEST_F(PendingLists, TheClearAllKeysReachTheEntryWindow) {
    fill("C_SPKDTL", {{{"PKSSR", Value("S")},
                       {"PKSEQNO", Value(12)},
                       {"PKISEQNO", Value("01")},
                       {"PDCD", Value("P1")},
                       {"CUCD", Value("C1")}}});
    auto& l = open("WPENDCHLNARRAYBROWSER");
    std::vector<std::string> cols = captions();
    ASSERT_EQ(cols.size(), 12u);
    EXPECT_EQ(cols[0], "Chln No.");
    EXPECT_EQ(cols[11], "S.No.");
    EXPECT_EQ(rt::rtrim(text(l.OARRAYSERVER, "PDNAME")), "CROCIN");
    EXPECT_EQ(rt::rtrim(text(l.OARRAYSERVER, "PACKING")), "10 TAB");
    rt::send(l, "SHOW"_sym);
    Dialog d = drive(l);
    // The keys that must do nothing come first, while heard is still empty, so any entry proves a
    // wrong reaction.
    d.key(gui::VK_F5, kShift);  // Shift held: nothing
    d.key(gui::VK_F12);         // not this list's key
    EXPECT_TRUE(win->heard.empty());
    d.key(gui::VK_F5);
    // The number 12 arrives as 000012: the list pads it to six digits before sending, as note only
    // trims.
    EXPECT_EQ(win->heard, (std::vector<std::string>{"CLEARALLCHLN S 000012"}));
    EXPECT_GT(l.toolbar_slot("CLEARALLCHLN"_sym), 0);

    // The return lines: F5 clears the note and closes the window of the edit.
    rt::send(l, "DESTROY"_sym);
    win->heard.clear();
    fill("C_STOCK", {{{"STSR", Value("A")}, {"STSEQSR", Value("1")}, {"STSEQNO", Value(45)}, {"PDCD", Value("P1")}}});
    auto& r = open("CSRETPENDCRDRDTLARRAYBROWSER");
    // The sale return heir turns off the flag that the base class starts as true.
    EXPECT_FALSE(dynamic_cast<ui::CPENDCRDRDTLARRAYBROWSER&>(r).PURCHASEFLAG);
    rt::send(r, "SHOW"_sym);
    drive(r).key(gui::VK_F5);
    // The order counts: the note is cleared first and the window is asked to close afterwards.
    // Unlike the challan number, 45 is sent without leading zeros.
    EXPECT_EQ(win->heard, (std::vector<std::string>{"KEYF6CLEARALLCRDRDTL A 1 45", "PUSHEXITBUTTON"}));
}

TEST_F(PendingLists, CaptionsFollowTheReturnOption) {
    struct Case {
        const char* cls;
        int option;
        const char* caption;
    } cases[] = {{"PURRETURNARRAYBROWSER", 1, "Purchase Return Entry No. to Adjust"},
                 {"PURRETURNARRAYBROWSER", 2, "Replacement Note to Adjust"},
                 {"WINVRETURNARRAYBROWSER", 1, "Sales Return Entry No. to Adjust"},
                 {"WINVRETURNARRAYBROWSER", 2, "Replacement Note to Adjust"},
                 {"SRETARRAYBROWSER", 1, "Sale Return Entry No. to Adjust"},
                 {"SUPPLIERARRAYBROWSER", 1, "Supplier List"},
                 {"PURCHORDERARRAYBROWSER", 1, "Purchase Order"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.cls) + " " + std::to_string(c.option));
        // Set before opening, because the list settles its caption while it is being built.
        rt::assign(edit(), "MRETOPT"_sym, Value(c.option));
        auto& l = open(c.cls);
        // Compares only the beginning, so the caption may go on after the expected text. A caption
        // shorter than expected is simply taken whole and fails the comparison.
        EXPECT_EQ(l.caption().substr(0, std::string(c.caption).size()), c.caption);
        EXPECT_FALSE(l.grid()->open_columns().empty());
        // Each round destroys its list, as the next open replaces the only reference to it.
        rt::send(l, "DESTROY"_sym);
    }
}

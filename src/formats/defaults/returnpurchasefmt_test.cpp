// Default formats of the second edition's sales return, NAC issue, purchase
// order and purchase invoice: the blocks and texts each writer writes, the
// layout line against the blocks it counts, the layout question, and the
// rows each layout prints for a small document, evaluated entry by entry
// through a recording stand-in of the format report's output functions.
#include "formats/defaults/returnpurchasefmt.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "formats/defaults/createfmt.h"
#include "formats/register.h"
#include "platform/gui/listbox.h"
#include "platform/gui/robot.h"
#include "platform/gui/window.h"
#include "platform/runtime/compiler.h"
#include "platform/runtime/dynvars.h"
#include "platform/runtime/error.h"
#include "platform/runtime/object.h"
#include "platform/runtime/strfuncs.h"
#include "settings/format.h"
#include "tables/testkit.h"
#include "ui/register.h"
#include "util/register.h"

using rt::Value;
using namespace tablestest;

namespace returnpurchasefmt_test {

// ---- The format array as plain strings

struct Entry {
    // The number stored with the text in the format array. Comments and blank entries take a
    // number too, so it is not the count of printed lines.
    int number;
    // The stored text with its CR LF. An entry of several pieces holds a CR LF after each of them.
    std::string text;
    // Lets whole Blocks values be compared with one EXPECT_EQ, numbers as well as texts.
    bool operator==(const Entry&) const = default;
};
// A named block of the format array, with its entries in the order in which they were written.
struct Block {
    std::string name;
    std::vector<Entry> entries;
    bool operator==(const Block&) const = default;
};
using Blocks = std::vector<Block>;

// Found by the test framework when a comparison fails. PrintToString escapes the text, so a
// differing CR LF or trailing blank can be seen in the message.
void PrintTo(const Entry& e, std::ostream* os) { *os << e.number << ": " << testing::PrintToString(e.text); }

// Turns the nested array, {name, {{number, text}, ...}} for each block, into plain structs. Array
// positions count from 1. The result holds its own strings, so it can outlive the array.
Blocks shape(const Value& arr) {
    Blocks out;
    for (const Value& b : arr.array_value()) {
        const rt::Array e = b.array_value();
        // The reference stays valid through the inner loop because that loop grows the block's
        // entries and not "out".
        Block& block = out.emplace_back(Block{rt::string_or_empty(e.get(1)), {}});
        for (const Value& l : e.get(2).array_value())
            block.entries.push_back(
                {static_cast<int>(l.array_value().get(1).number_value()), rt::string_or_empty(l.array_value().get(2))});
    }
    return out;
}

std::vector<std::string> names(const Blocks& blocks) {
    std::vector<std::string> out;
    for (const Block& b : blocks) out.push_back(b.name);
    return out;
}

// Case is ignored because the writers differ in it: the order writes "Headlines", and the
// invoice's layout line counts "RetDlines" for the block "RetDLines". The answer refers into
// "blocks", so a caller that passes a temporary must use or copy it within the same expression.
const Block& block(const Blocks& blocks, const std::string& name) {
    for (const Block& b : blocks)
        if (rt::upper(b.name) == rt::upper(name)) return b;
    // Throwing ends the test at once with the name asked for, since there is no block to refer to.
    throw std::runtime_error("no block " + name);
}

// The texts written into a block, each without its CR LF: an entry's lines.
std::vector<std::string> lines_of(const Block& b) {
    std::vector<std::string> out;
    // Splits at each CR LF: "A,;" CR LF "B" CR LF gives "A,;" and "B". Text after the last CR LF
    // would not be listed.
    for (const Entry& e : b.entries)
        for (size_t from = 0, p; (p = e.text.find("\r\n", from)) != std::string::npos; from = p + 2)
            out.push_back(e.text.substr(from, p - from));
    return out;
}

// Counts text lines over all blocks, comments and single blanks included, unlike counted_entries,
// which counts whole entries and leaves those two out.
size_t lines_written(const Blocks& blocks) {
    size_t n = 0;
    for (const Block& b : blocks) n += lines_of(b).size();
    return n;
}

bool is_comment(const Entry& e) {
    const std::string t = rt::alltrim(e.text);
    // The emptiness test comes first because t[0] is read after it. The first character decides
    // for the whole entry, continuations included.
    return !t.empty() && t[0] == '*';
}
// Matches exactly one blank and CR LF. An entry such as Rout("") is no blank in this sense: it
// prints an empty row and is counted.
bool is_blank(const Entry& e) { return e.text == " \r\n"; }

// Works out from the entries the number that the layout line states for the block.
size_t counted_entries(const Block& b) {
    size_t n = 0;
    for (const Entry& e : b.entries) n += (is_comment(e) || is_blank(e)) ? 0 : 1;
    return n;
}

// An entry as the loader makes it one expression: its pieces joined.
std::string joined(std::string text) {
    // Takes out the semicolon together with its line end, so "A,;" CR LF "B" becomes "A,B". Had
    // the semicolon stayed, the pieces would not form one expression.
    for (size_t p; (p = text.find(";\r\n")) != std::string::npos;) text.erase(p, 3);
    // The closing CR LF goes last; the size test keeps the subtraction from wrapping on a very
    // short text.
    if (text.size() >= 2 && text.compare(text.size() - 2, 2, "\r\n") == 0) text.resize(text.size() - 2);
    return text;
}

// ---- A recording format report

// The running report and the settings object as the lines send to them.
class FMTROWSTUB : public rt::Object {
    // One class serves for two objects: document() makes one instance as OTBR, read for the page
    // count, and another as SCONST, read for the expiry setting.
    RT_CLASS(FMTROWSTUB)
public:
    // Read by the recorder's PAGECOUNT function, and changed by set_page.
    Value PAGECOUNT = Value(1);
    // The setting as an object's member. The variable of the same name in the recorder is
    // separate, and some layouts read one, some the other.
    Value USEEXPIRY = Value(true);
};

const rt::Class& FMTROWSTUB::static_class() {
    // The static makes the class definition run once, on the first call. That call has to come
    // before an object is created by the class's name, which is why document() makes it early.
    static const rt::Class& c = rt::ClassDef<FMTROWSTUB>("FMTROWSTUB")
                                    .creatable()
                                    .ivar("PAGECOUNT", &FMTROWSTUB::PAGECOUNT)
                                    .ivar("USEEXPIRY", &FMTROWSTUB::USEEXPIRY)
                                    .build();
    return c;
}

using Row = std::vector<std::string>;
using Rows = std::vector<Row>;

// One printed item as "text|width|alignment|attribute" (an omitted width,
// alignment or attribute is empty; alignments L, R, C); a bar as
// "#character x count|attribute"; a rule row as "----".
std::string width_text(const Value& w) {
    // An omitted width stays distinct from a width of 0, so a test can tell whether a line gave
    // one.
    if (w.is_nil()) return "";
    std::string s = rt::alltrim(rt::str(w, 10, 2));
    // Zeros are stripped behind a decimal point and not elsewhere: "105.40" becomes "105.4" and
    // "80.00" becomes "80", while a text without a point, such as "80", keeps its zero.
    if (s.find('.') != std::string::npos) {
        while (s.back() == '0') s.pop_back();
        if (s.back() == '.') s.pop_back();
    }
    return s;
}
std::string align_text(const Value& a) {
    if (a.is_nil()) return "";
    // The numbers 1, 2 and 3 are the values document() gives _LEFT, _RIGHT and _CENTER. The two
    // places have to change together.
    switch (a.as_int()) {
        case 1:
            return "L";
        case 2:
            return "R";
        case 3:
            return "C";
    }
    // A number outside the three shows up as "?" in the row and so fails the comparison, instead
    // of passing for an omitted alignment.
    return "?";
}
std::string item_text(rt::Args a) {
    // A number or NIL sent as the text is reported here, yet the item is still recorded, so the
    // remaining items of the row can be compared.
    if (!a[0].is_string()) ADD_FAILURE() << "not a text: " << shown(a[0]);
    // Omitted arguments read as nil and come out empty, so Rout("") is recorded as "|||".
    return rt::string_or_empty(a[0]) + "|" + width_text(a[1]) + "|" + align_text(a[2]) + "|" +
           rt::string_or_empty(a[3]);
}

// The names the lines read, the output functions they call: claimed at
// compile time, so a name no document printing gives fails the print.
class Recorder : public rt::Resolver {
public:
    // The keys are upper case because the lines spell a name in several ways. A name has to be in
    // this map before an entry using it is compiled, even if the entry assigns it.
    std::map<std::string, Value> vars;    // upper-case names
    // What FV answers from. The alias part of the key is the text held by the table's variable.
    std::map<std::string, Value> fields;  // "ALIAS.FIELD", upper case
    // The rows of the block printed last; print clears them at its start.
    Rows rows;
    // The answer to PageWidth(), from which many widths are worked out, such as the order's
    // product name: 80 - 53 = 27.
    int page_width = 80;

    // A variable of the compiled line that holds just the name and goes to the map each time it is
    // read or set. So a value changed by a test is seen, and an assignment in a line, such as
    // HeadLines:=8, can be read back from the map.
    class Var : public rt::Variable {
    public:
        // Keeps a plain reference to the recorder, which therefore has to outlive the compiled
        // line.
        Var(Recorder& r, std::string n) : r_(r), n_(std::move(n)) {}
        // at() finds the name because a Var is made just for names already in the map; no code
        // here removes one.
        Value get() override { return r_.vars.at(n_); }
        void set(const Value& v) override { r_.vars[n_] = v; }

    private:
        Recorder& r_;
        std::string n_;
    };

    rt::Ref<rt::Variable> variable(rt::Symbol name) override {
        // An empty answer means the name is not the recorder's, so a misspelt variable in a format
        // does not quietly read as nil.
        if (!vars.count(name.name())) return {};
        return rt::make<Var>(*this, name.name());
    }

    rt::Ref<rt::Block> function(rt::Symbol name) override {
        // One upper-case comparison serves "ROut" and "Rout", both of which the formats write.
        const std::string n = name.name();
        if (n == "ROUT")
            return rt::make_block([this](rt::Args a) {
                // Starts a new row; the calls to RROut and BarOut that follow add to it until the
                // next ROut or rule.
                rows.push_back({item_text(a)});
                return Value();
            });
        if (n == "RROUT")
            return rt::make_block([this](rt::Args a) {
                // back() on an empty vector is undefined, so a line that begins with RROut is
                // reported instead.
                if (rows.empty())
                    ADD_FAILURE() << "RROut before any row";
                else
                    rows.back().push_back(item_text(a));
                return Value();
            });
        if (n == "BAROUT")
            return rt::make_block([this](rt::Args a) {
                // Records the character, the width and, if given, the attribute. The third
                // argument does not appear in the text, so expected rows say nothing about it.
                std::string bar = "#" + rt::string_or_empty(a[0]) + "x" + width_text(a[1]);
                if (!a[3].is_nil()) bar += "|" + rt::string_or_empty(a[3]);
                if (rows.empty())
                    ADD_FAILURE() << "BarOut before any row";
                else
                    rows.back().push_back(bar);
                return Value();
            });
        if (n == "ROUTUNDERLINE")
            return rt::make_block([this](rt::Args) {
                // The rule is a row of its own and becomes the last one, so an item sent after it
                // without a new ROut would land in the rule's row.
                rows.push_back({"----"});
                return Value();
            });
        // Reads the member when called, not when the block is made, so a changed width takes
        // effect in the next print.
        if (n == "PAGEWIDTH") return rt::make_block([this](rt::Args) { return Value(page_width); });
        // Goes through the OTBR object, so this function and a line reading that object's member
        // give the same page.
        if (n == "PAGECOUNT")
            return rt::make_block([this](rt::Args) { return rt::access(vars.at("OTBR"), "PAGECOUNT"_sym); });
        if (n == "FV")
            return rt::make_block([this](rt::Args a) {
                // The table variables hold their own names, so FV(STOCKTBL,"BHNO") looks for
                // "STOCKTBL.BHNO". Raising both parts to upper case lets a line write "DiscRt" as
                // well.
                const std::string key = rt::upper(rt::string_or_empty(a[0]) + "." + rt::string_or_empty(a[1]));
                auto it = fields.find(key);
                if (it == fields.end()) {
                    // Reported and answered with nil, not thrown, so the rest of the entry still
                    // runs and its other differences show in the same test run.
                    ADD_FAILURE() << "no field " << key;
                    return Value();
                }
                return it->second;
            });
        // Functions not listed above, such as Tran and Dtoc2, are left to the ones registered by
        // name in SetUp.
        return {};
    }

    // Evaluates the block's entries in order (comments and single blanks
    // skipped) and answers the rows they printed.
    Rows print(const Block& b) {
        // Only the rows start afresh. Variables keep what earlier entries or prints gave them: the
        // compressed item row relies on this, since one entry sets Cargo1 and the next prints it.
        rows.clear();
        rt::CompileOptions options;
        options.resolver = rt::Ref<rt::Resolver>(this);
        for (const Entry& e : b.entries) {
            // Comments and single blanks are no expressions, so they must be passed over before
            // the compiler sees them.
            if (is_comment(e) || is_blank(e)) continue;
            try {
                // Each entry is joined and compiled on its own, in written order, and its block is
                // evaluated at once.
                rt::compile(joined(e.text), options)->eval({});
            } catch (const rt::Error& err) {
                // An entry that does not compile or run is reported with its number and text, and
                // the loop goes on, so a bad entry does not hide those after it.
                ADD_FAILURE() << b.name << " " << e.number << ": " << err.what() << "\n" << e.text;
            }
        }
        return rows;
    }
};

// The document the rows are worked out for: a company, one line, the
// totals; first page and last page at once unless a test says otherwise.
rt::Ref<Recorder> document() {
    rt::Ref<Recorder> r = rt::make<Recorder>();
    // Called for its effect: it defines the stub class, which the two create calls below look up
    // by name.
    FMTROWSTUB::static_class();
    // Raises the name to upper case, so the names below can be spelled as the formats spell them
    // and still match the resolver's keys.
    auto set = [&](const char* name, Value v) { r->vars[rt::upper(name)] = std::move(v); };
    // Each attribute is its own name as text, so a recorded row shows which attribute the line
    // asked for.
    for (const char* a : {"_NORMAL", "_NORMAL_UL", "_COMPRESS", "_COMP_UL", "_EXP", "_EXP_COMP", "_DS"})
        set(a, Value(a));
    // The bar characters are named in the same way: a rule 64 wide is recorded as "#_HZBARx64".
    for (const char* b : {"_TLCBAR", "_TRCBAR", "_BLCBAR", "_BRCBAR", "_HZBAR", "_BAR", "_TBAR", "_INVTBAR",
                          "_LMCONNECT", "_RMCONNECT"})
        set(b, Value(b));
    set("_LEFT", Value(1));
    set("_RIGHT", Value(2));
    set("_CENTER", Value(3));
    set("OTBR", Value(rt::create("FMTROWSTUB"_sym)));
    set("SCONST", Value(rt::create("FMTROWSTUB"_sym)));
    // The company and the settings.
    set("mName", Value("ASHA MEDICAL AGENCIES"));
    set("mAddress", Value("12 STATION ROAD, NAGPUR"));
    set("mPhone1", Value("2345678"));
    set("mResPhone", Value("2456789"));
    set("mRstNo", Value("RST/1234"));
    set("mLicNo", Value("20B/77"));
    set("mCstNo", Value("CST/998"));
    set("mStation", Value("NAGPUR"));
    set("RSTPRMPT", Value("LST"));
    set("BHPRMPT", Value("Batch"));
    set("PTPRMPT", Value("Patient"));
    set("DTPRMPT", Value("Doctor"));
    set("USEEXPIRY", Value(true));
    set("STRATEWIDTH", Value(10));
    set("Cargo1", Value(""));
    set("Cargo2", Value(""));
    // The layout line's variables.
    for (const char* v : {"HeadLines", "ItemLines", "FootLines", "SortedItems", "Printed", "RetHLines", "RetDlines",
                          "RetFootLines", "PrintBlank", "FixedLength"})
        set(v, Value());
    // The tables the lines read through their aliases.
    for (const char* a : {"SRTBL", "SHTBL", "PD1MSTTBL", "STOCKTBL", "NOTETBL", "FHTBL", "ACCOUNTTBL", "GROUPTBL",
                          "FDTBL", "INVHDRTBL"})
        set(a, Value(a));
    // The pages.
    set("lStart", Value(true));
    set("SRStart", Value(true));
    set("Finished", Value(true));
    set("SrPg", Value(1));
    set("InvPg", Value(1));
    // The line.
    r->fields["PD1MSTTBL.PDNAME"] = Value("PARACIP 500");
    r->fields["PD1MSTTBL.PACKING"] = Value("10X10");
    r->fields["STOCKTBL.BHNO"] = Value("B2231");
    // One date for both forms of the column: the single copies print it as "03/2026", the
    // compressed ones as "03/26".
    r->fields["STOCKTBL.EXPIRY"] = date(2026, 3, 31);
    set("mItems", Value(2));
    set("mTabQty", Value(10));
    set("mAmt", Value(123.45));
    set("mPdName", Value("PARACIP 500"));
    set("mPacking", Value("10X10"));
    // The totals.
    set("mTotAmt", Value(250.5));
    set("mNetAmt", Value(245.0));
    set("mDiscAmt", Value(5.5));
    set("mTaxAmt", Value(0));
    set("mScAmt", Value(0));
    set("mOthAdj", Value(0));
    // The return.
    r->fields["SRTBL.SRSSR"] = Value("C");
    r->fields["SRTBL.REFNO"] = Value("R-17");
    // The reference date differs from the document's own date, the 5th, so a line that took the
    // wrong one would show.
    r->fields["SRTBL.REFDATE"] = date(2024, 6, 1);
    set("mSrNo", Value(42));
    set("mSRDate", date(2024, 6, 5));
    set("mSrType", Value("Expiry Return"));
    set("mPatient", Value("RAVI KUMAR"));
    // The NAC.
    r->fields["SHTBL.SHSSR"] = Value("N");
    // A number, not a text: the format pads it to six digits after the series, giving "N000007".
    r->fields["SHTBL.SHINVNO"] = Value(7);
    r->fields["NOTETBL.NOTE"] = Value("Handle with care");
    set("mInvType", Value("NAC"));
    set("mBillPrompt", Value("NAC No"));
    set("mInvDate", date(2024, 6, 5));
    set("mInvTime", Value("10:30"));
    set("mDtName", Value("DR MEHTA"));
    set("mEmpName", Value("S. PATIL"));
    set("mEmpDept", Value("STORES"));
    return r;
}

// Sets the page in all the forms the formats read: the two first-page flags, the two page numbers
// and the report object's count. Setting one of them alone would leave the others on the page
// before.
void set_page(Recorder& r, int page, bool last) {
    r.vars["LSTART"] = Value(page == 1);
    r.vars["SRSTART"] = Value(page == 1);
    // Independent of the page number, so page 1 can also be the last, as document() has it.
    r.vars["FINISHED"] = Value(last);
    r.vars["SRPG"] = Value(page);
    r.vars["INVPG"] = Value(page);
    // Changes the member of the object already held by OTBR; the variable itself stays as it is.
    rt::assign(r.vars.at("OTBR"), "PAGECOUNT"_sym, Value(page));
}

// ---- The fixture

class ReturnAndPurchaseFormats : public TablesFixture {
protected:
    // Answers the modal layout box. An answer has to be entered before the writer is sent, because
    // the box holds the call until it is closed.
    gui::test::Robot robot;
    // The open format table. The writers are its methods and run for the row it stands on.
    rt::Ref<FORMAT> table;

    const char* edition() const override { return "QX"; }

    void SetUp() override {
        // The base fixture comes first, then the classes, then the table, since the table is made
        // by its class name.
        TablesFixture::SetUp();
        formats::register_classes();
        ui::register_classes();
        // Tran, Trans, Dtoc2: the general utilities callable by name.
        util::register_functions();
        // Clears the main window, so the layout box is opened without one behind it.
        GOMAINWINDOW = Value();
        table = rt::ref_cast<FORMAT>(make_server("FORMAT", Value(2)));
        // Stops the set-up if the table did not open, which is why TearDown tests the reference
        // before closing.
        ASSERT_TRUE(table && table->used());
        // Gives a row to stand on to those tests that send a writer without choosing a row of
        // their own.
        stand_on("SR", 0);
    }
    void TearDown() override {
        // The table is closed before the base fixture clears up beneath it.
        if (table) table->CLOSE();
        TablesFixture::TearDown();
    }

    // A format row of the document type on the stationery, the table left on it.
    void stand_on(const char* code, int stationery) {
        // Adds a row at each call, with the stationery last. Earlier rows stay in the table; what
        // counts is that the new one becomes the current row.
        table->APPENDRECORD(Value(code), Value("SINGLE COPY"), Value(""), Value(stationery));
        table->COMMITANDUNLOCK();
    }

    Blocks written_by(const char* method) {
        // The writers fill the dynamic variable FMTARRAY. The frame declares it with an empty
        // array, so each call starts from nothing, and it ends with this function.
        rt::dyn::PrivateFrame frame;
        frame.declare("FMTARRAY"_sym, Value(rt::Array()));
        // A writer has to answer true; the method's name is added to the message because one test
        // sends several of them.
        EXPECT_TRUE(rt::is_true(rt::send(*table, rt::Symbol(method)))) << method;
        // Read while the frame still stands. shape copies the texts, so the answer does not depend
        // on the variable afterwards.
        return shape(rt::dyn::get("FMTARRAY"_sym));
    }

    // The layout question answered with the item (empty: the box closed).
    Blocks written_in(const char* method, const char* item) {
        // Copied into a string that the handler then captures by value, so the handler does not
        // depend on the caller's pointer.
        std::string chosen = item;
        // Entered before the writer is sent. For a writer that asks nothing this expectation would
        // stay open and fail the check below, so those go through written_by directly.
        robot.on_modal(gui::test::Match::cls("INPUTBOXCOMBO"), [chosen](gui::test::Dialog& d) {
            // Closing leaves the box without a choice confirmed; otherwise the item is selected
            // first and then confirmed, in that order.
            if (chosen.empty()) {
                d.close();
                return;
            }
            d.select("CONTROL", chosen);
            d.click("PBOK");
        });
        Blocks b = written_by(method);
        // Proves that the box did appear, and not just that the right blocks came out.
        EXPECT_TRUE(robot.all_expectations_met());
        return b;
    }
};

// The layouts of the return and the NAC, by their box items.
constexpr const char* kSingle = "Single Copy";
// This text and the one below have to match the box's items exactly, since the robot selects by
// them.
constexpr const char* kOne = "Single 40 Col.";
constexpr const char* kTwo = "Double Copy";

// The rows of a compressed layout's second copy, as the one-copy rows give
// them: a gap 7 wide, then the first copy's items again (a bar row's bar
// without its empty start).
const std::string kGap = " |7|L|_COMPRESS";
// Builds the expected two-copy row from the one-copy row, so the two cannot drift apart. A row 64
// wide takes the default gap of 7; the closing remarks, 14 + 52 = 66 wide, are given a gap of 4.
Row two_copies(const Row& first, const std::string& gap = kGap) {
    Row out = first;
    out.push_back(gap);
    for (const std::string& item : first)
        if (item != "|||") out.push_back(item);
    return out;
}

// ---- The layout question

TEST_F(ReturnAndPurchaseFormats, TheReturnAndTheNacAskForTheirLayout) {
    for (const char* method : {"CREATESRFMT", "CREATENAFMT"}) {
        SCOPED_TRACE(method);
        // The handler checks the box while it is open, then has to confirm it, or the writer would
        // not return.
        robot.on_modal(gui::test::Match::cls("INPUTBOXCOMBO"), [](gui::test::Dialog& d) {
            EXPECT_EQ(d.window().caption(), "Sales Invoice Format");
            EXPECT_EQ(d.control("CTEXT").caption(), "Invoice Type");
            EXPECT_EQ(d.control("CTEXT").size(), (gui::Size{80, 18}));
            EXPECT_EQ(d.control("CONTROL").size(), (gui::Size{150, 22}));
            EXPECT_FALSE(d.control("PBEXIT").visible());
            std::vector<std::string> items;
            // The cast to a reference throws if the control is of another class, so a changed
            // control type fails the test and does not read wrongly.
            for (const auto& item : dynamic_cast<gui::LISTBOX&>(d.control("CONTROL")).items())
                items.push_back(item.text);
            // The order of the items matters as well as their texts; the first is also the one
            // selected on opening.
            EXPECT_EQ(items, (std::vector<std::string>{"Single Copy", "Double Copy", "Single 40 Col."}));
            EXPECT_EQ(d.text("CONTROL"), "Single Copy");
            d.click("PBOK");
        });
        const Blocks got = written_by(method);
        EXPECT_TRUE(robot.all_expectations_met());
        // The item count tells the layouts apart: the single copy has 1, the compressed ones have
        // 2.
        EXPECT_NE(block(got, "FirstLine").entries.at(0).text.find("ItemLines:=1,"), std::string::npos) << "single copy";
    }
    // Closed without "&Ok", even after choosing: the single copy.
    robot.on_modal(gui::test::Match::cls("INPUTBOXCOMBO"), [](gui::test::Dialog& d) {
        // Selecting without confirming must have no effect, so a choice that leads to another
        // layout is made on purpose.
        d.select("CONTROL", "Double Copy");
        d.close();
    });
    const Blocks left = written_by("CREATESRFMT");
    EXPECT_TRUE(robot.all_expectations_met());
    // Compared with the blocks of a confirmed single copy, which covers each text and not just the
    // layout line.
    EXPECT_EQ(left, written_in("CREATESRFMT", kSingle));
    const Blocks closed = written_in("CREATENAFMT", "");
    EXPECT_EQ(closed, written_in("CREATENAFMT", kSingle));
}

// ---- What each writer writes

TEST_F(ReturnAndPurchaseFormats, EachLayoutWritesItsBlocksAndLayoutLine) {
    struct Case {
        const char* method;
        // Null for a writer that asks no question; the loop then sends it without preparing an
        // answer.
        const char* layout;
        int stationery;
        // The names in order and in the writer's own spelling, "Headlines" of the order included.
        std::vector<std::string> blocks;
        // Given without its CR LF, which the comparison adds.
        const char* first_line;
        // Layout variable and expected number. The name is used twice: in upper case for the
        // variable, and without regard to case for the block.
        std::vector<std::pair<std::string, int>> counts;
        // Begins with the second block, because FirstLine has no opening comment; entry i belongs
        // to block i + 1.
        std::vector<std::string> comments;  // each block's opening comment
    };
    const std::vector<std::string> four = {"FirstLine", "HeadLines", "ItemLines", "FootLines"};
    const std::vector<std::string> sr_comments = {"*Header Part", "* Detail Line", "* Footer Part"};
    const std::vector<std::string> na_comments = {"*Header Part (Define PrintDuplicate=.t. to Print duplicate message)",
                                                  "* Detail Line", "* Footer Part"};
    const std::vector<Case> cases = {
        {"CREATESRFMT",
         kSingle,
         0,
         four,
         "{|| HeadLines:=8, ItemLines:=1, FootLines:=6}",
         {{"HeadLines", 8}, {"ItemLines", 1}, {"FootLines", 6}},
         sr_comments},
        {"CREATESRFMT",
         kOne,
         0,
         four,
         "{|| HeadLines:=8, ItemLines:=2,FootLines:=5}",
         {{"HeadLines", 8}, {"ItemLines", 2}, {"FootLines", 5}},
         sr_comments},
        {"CREATESRFMT",
         kTwo,
         1,
         four,
         "{|| HeadLines:=8, ItemLines:=2,FootLines:=5}",
         {{"HeadLines", 8}, {"ItemLines", 2}, {"FootLines", 5}},
         sr_comments},
        {"CREATENAFMT",
         kSingle,
         0,
         four,
         "{|| HeadLines:=9, ItemLines:=1, FootLines:=6,SortedItems:=.f.}",
         {{"HeadLines", 9}, {"ItemLines", 1}, {"FootLines", 6}},
         na_comments},
        {"CREATENAFMT",
         kSingle,
         1,
         four,
         "{|| HeadLines:=9, ItemLines:=1, FootLines:=6,SortedItems:=.f.}",
         {{"HeadLines", 9}, {"ItemLines", 1}, {"FootLines", 6}},
         na_comments},
        {"CREATENAFMT",
         kOne,
         0,
         four,
         "{|| HeadLines:=11, ItemLines:=2, FootLines:=5,SortedItems:=.f.}",
         {{"HeadLines", 11}, {"ItemLines", 2}, {"FootLines", 5}},
         na_comments},
        {"CREATENAFMT",
         kTwo,
         1,
         four,
         "{|| HeadLines:=11, ItemLines:=2, FootLines:=5,SortedItems:=.f.}",
         {{"HeadLines", 11}, {"ItemLines", 2}, {"FootLines", 5}},
         na_comments},
        {"CREATEPOFMT",
         nullptr,
         0,
         {"FirstLine", "Headlines", "ItemLines", "FootLines"},
         "{|| HeadLines:=13, ItemLines:=1, FootLines:=09, PrintBlank:=.T., FixedLength:=.T.,SortedItems:=.F.}",
         {{"HeadLines", 13}, {"ItemLines", 1}, {"FootLines", 9}},
         {"* Header", "* Detail ", "* Footer "}},
        {"CREATEPIFMT",
         nullptr,
         1,
         {"FirstLine", "HeadLines", "ItemLines", "RetHLines", "RetDLines", "RetFootLines", "FootLines"},
         "{|| HeadLines:=11, ItemLines:=1, RetHLines:=2, RetDlines:=1,RetFootLines:=1,FootLines:=6}",
         {{"HeadLines", 11},
          {"ItemLines", 1},
          {"RetHLines", 2},
          {"RetDlines", 1},
          {"RetFootLines", 1},
          {"FootLines", 6}},
         {"**Header", "**Item Lines :  mQty1,mQty2", "** Return Header : RetHeadLines ",
          "**Return Detail :  mQty1,mQty2", "**Return Footer Lines :  ", "**Footer Lines :  "}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.method) + " " + (c.layout ? c.layout : "") + " " + std::to_string(c.stationery));
        // The row's type is "SR" for all the writers here; it is the stationery that varies from
        // case to case.
        stand_on("SR", c.stationery);
        const Blocks got = c.layout ? written_in(c.method, c.layout) : written_by(c.method);
        EXPECT_EQ(names(got), c.blocks);
        // Every text ends with CR LF; an entry goes on only after ";".
        for (const Block& b : got)
            for (const Entry& e : b.entries) {
                // Ends the test before the subtraction below could wrap on a text shorter than its
                // line end.
                ASSERT_GE(e.text.size(), 2u);
                EXPECT_EQ(e.text.substr(e.text.size() - 2), "\r\n") << b.name << " " << e.number;
                // Looks at the last three characters. A text ending in ";" and CR LF would ask for
                // a continuation that does not follow within its entry.
                EXPECT_NE(e.text.substr(e.text.size() > 3 ? e.text.size() - 3 : 0), ";\r\n") << b.name;
            }
        EXPECT_EQ(block(got, "FirstLine").entries, (std::vector<Entry>{{1, std::string(c.first_line) + "\r\n"}}));
        // Each block opens with its comment.
        for (size_t i = 0; i < c.comments.size(); ++i)
            EXPECT_EQ(got.at(i + 1).entries.at(0).text, c.comments[i] + "\r\n") << got.at(i + 1).name;
        // The layout line, evaluated, counts the entries that are neither
        // comments nor blank of the blocks it names.
        rt::Ref<Recorder> r = document();
        // Running the line makes its assignments, which land in the recorder's variables. The
        // recorder is new for each case, so a count cannot be left over from the one before.
        r->print(block(got, "FirstLine"));
        for (const auto& [name, count] : c.counts) {
            // Evaluated, not read as text, so the order's "09" counts as 9.
            EXPECT_EQ(r->vars.at(rt::upper(name)).as_int(), count) << name;
            EXPECT_EQ(counted_entries(block(got, name)), static_cast<size_t>(count)) << name;
        }
    }
}

TEST_F(ReturnAndPurchaseFormats, TheStoredBlocksAreWrittenAsTheyStand) {
    // The stored lines with their blanks and zeros, such as "08", which the rows printed by the
    // recorder would not show.
    const std::vector<std::string> two_copy_items = {
        "* Detail Line",
        R"~({||Cargo1:=iif(SCONST:USEEXPIRY,Right(Dtoc2(FV(STOCKTBL,"EXPIRY")),5),"     ")})~",
        R"~(ROut(" "+Tran(mTabQty,"99999")+" ",7  ,_RIGHT ,_COMPRESS),;)~",
        R"~(RROut(FV(PD1MSTTBL,"PDNAME")       ,20 ,_LEFT  ,_COMPRESS),;)~",
        R"~(RROut(FV(PD1MSTTBL,"PACKING")      ,08 ,_LEFT  ,_COMPRESS),;)~",
        R"~(RROut(FV(STOCKTBL,"BHNO")         ,11 ,_LEFT  ,_COMPRESS),;)~",
        R"~(RROut(Cargo1                      ,6  ,_LEFT  ,_COMPRESS),;)~",
        R"~(RROut(Tran(mAmt,"  9999999.99")   ,12 ,_RIGHT ,_COMPRESS),;)~",
        R"~(RROut(" "                         ,7  ,_LEFT  ,_COMPRESS),;)~",
        R"~(RROut(" "+Tran(mTabQty,"99999")+" ",7 ,_RIGHT ,_COMPRESS),;)~",
        R"~(RROut(FV(PD1MSTTBL,"PDNAME")       ,20 ,_LEFT  ,_COMPRESS),;)~",
        R"~(RROut(FV(PD1MSTTBL,"PACKING")      ,08 ,_LEFT  ,_COMPRESS),;)~",
        R"~(RROut(FV(STOCKTBL,"BHNO")         ,11 ,_LEFT  ,_COMPRESS),;)~",
        R"~(RROut(Cargo1                      ,6  ,_LEFT  ,_COMPRESS),;)~",
        R"~(RROut(Tran(mAmt,"  9999999.99")   ,12 ,_RIGHT ,_COMPRESS))~",
    };
    EXPECT_EQ(lines_of(block(written_in("CREATESRFMT", kTwo), "ItemLines")), two_copy_items);
    // One copy: the first eight lines, the eighth closing the entry.
    std::vector<std::string> one_copy(two_copy_items.begin(), two_copy_items.begin() + 8);
    // Takes the ",;" off the eighth line, which in the two-copy layout leads on to the gap and the
    // second copy.
    one_copy.back().resize(one_copy.back().size() - 2);
    const Block sr_one = block(written_in("CREATESRFMT", kOne), "ItemLines");
    EXPECT_EQ(lines_of(sr_one), one_copy);
    // The comment, the assignment of Cargo1 and the item row. The last two are counted by
    // "ItemLines:=2", though the assignment prints nothing.
    EXPECT_EQ(sr_one.entries.size(), 3u);

    const Blocks po = written_by("CREATEPOFMT");
    EXPECT_EQ(lines_of(block(po, "ItemLines")),
              (std::vector<std::string>{
                  "* Detail ",
                  R"~(ROut(Tran(SNo,"999")+"  "     ,5      ,_RIGHT  ,_NORMAL),;)~",
                  R"~(RROut(FV(PD1MSTTBL,"PDNAME")  ,PageWidth()-53     ,_LEFT  ,_NORMAL),;)~",
                  R"~(RROut(FV(PD1MSTTBL,"PACKING") ,8      ,_LEFT  ,_NORMAL),;)~",
                  R"~(RROut(FV(GROUPTBL,"GPNAME")   ,17     ,_LEFT  ,_COMPRESS),;)~",
                  R"~(RROut(mQty                    ,11     ,_LEFT  ,_NORMAL),;)~",
                  R"~(RROut(Tran(FV(FDTBL,"RATE"),"99999.99") ,8 ,_RIGHT ,_NORMAL),;)~",
                  R"~(RROut(Tran(mAmt,"9999999.99") ,10     ,_RIGHT ,_NORMAL))~",
              }));
    // The order's footer ends with these comments.
    const std::vector<std::string> foot = lines_of(block(po, "FootLines"));
    // Guards the step back of three from the end in the comparison below.
    ASSERT_GE(foot.size(), 3u);
    EXPECT_EQ(
        std::vector<std::string>(foot.end() - 3, foot.end()),
        (std::vector<std::string>{
            "* End of File",
            R"~(* mLine1:=iif(FV(FHTBL,"AL1Type")=="A","Add ","Less ")+Alltrim(FV(FHTBL,"AL1Desc"))+iif(FV(FHTBL,"AL1RsPer")=="%"," @ "+AllTrim(Tran(FV(FHTBL,"AL1Amt"),"99999.99%")),""))~",
            R"~(* mLine2:=iif(FV(FHTBL,"AL2Type")=="A","Add ","Less ")+Alltrim(FV(FHTBL,"AL2Desc"))+iif(FV(FHTBL,"AL2RsPer")=="%"," @ "+AllTrim(Tran(FV(FHTBL,"AL2Amt"),"99999.99%")),""))~",
        }));
    // The header holds one entry of a single blank, between the supplier's
    // address lines.
    size_t blanks = 0;
    for (const Entry& e : block(po, "Headlines").entries) blanks += e.text == " \r\n";
    EXPECT_EQ(blanks, 1u);

    const Blocks pi = written_by("CREATEPIFMT");
    EXPECT_EQ(lines_of(block(pi, "ItemLines")),
              (std::vector<std::string>{
                  "**Item Lines :  mQty1,mQty2",
                  R"~(ROut(FV(STOCKTBL,"PDCD")  ,PageWidth()-79 ,_LEFT  ,_NORMAL),;)~",
                  R"~(RROut(FV(PD1MSTTBL,"PDNAME"),PartWidth     ,_LEFT  ,_NORMAL),;)~",
                  R"~(RROut(FV(PD1MSTTBL,"PACKING"),7            ,_LEFT  ,_NORMAL),;)~",
                  R"~(RROut(FV(STOCKTBL,"BHNO") ,10             ,_LEFT  ,_NORMAL),;)~",
                  R"~(RROut(mQty                ,8              ,_CENTER,_NORMAL),;)~",
                  R"~(iif(USEEXPIRY,RROut(mExpDt,6              ,_LEFT  ,_NORMAL),.t.),;)~",
                  R"~(RROut(mMrp                ,STRATEWIDTH    ,_RIGHT ,_NORMAL),;)~",
                  R"~(RROut(Trans(FV(STOCKTBL,"NETDISCRT"),"99.99"),5,_RIGHT,_NORMAL),;)~",
                  R"~(RROut(mRate               ,STRATEWIDTH    ,_RIGHT ,_NORMAL),;)~",
                  R"~(RROut(mAmt                ,STRATEWIDTH    ,_RIGHT ,_NORMAL))~",
              }));
    EXPECT_EQ(lines_of(block(pi, "RetDLines")),
              (std::vector<std::string>{
                  "**Return Detail :  mQty1,mQty2",
                  R"~(ROut(FV(STOCKTBL,"STISEQSR")+":"+FV(PD1MSTTBL,"PDNAME"),PartWidth,_LEFT,_COMPRESS),;)~",
                  R"~(RROut(FV(PD1MSTTBL,"PACKING") ,7 ,_LEFT  ,_COMPRESS),;)~",
                  R"~(RROut(AllTrim(mQty)           ,8 ,_CENTER,_COMPRESS),;)~",
                  R"~(RROut(FV(STOCKTBL,"BHNO")     ,10,_LEFT  ,_COMPRESS),;)~",
                  R"~(iif(USEEXPIRY,RROut(mExpDt    ,6 ,_LEFT  ,_COMPRESS),.t.),;)~",
                  R"~(RROut(mScheme                 ,11,_RIGHT ,_COMPRESS),;)~",
                  R"~(RROut(Trans(FV(STOCKTBL,"DiscRt"),"99.99"),5,_RIGHT,_COMPRESS),;)~",
                  R"~(RROut(mRate                   ,STRATEWIDTH,_RIGHT,_COMPRESS),;)~",
                  R"~(RROut(mAmt                    ,STRATEWIDTH,_RIGHT,_COMPRESS))~",
              }));
    // One FWRITEFMTARR call a line: 130 for the order, 129 for the invoice.
    EXPECT_EQ(lines_written(po), 130u);
    EXPECT_EQ(lines_written(pi), 129u);
    // The invoice's footer has single blanks around the item count.
    std::vector<int> blank_entries;
    // Collects the entry numbers, not the lines: 1 is the comment, 2 the note, 3 a blank, 4 the
    // item count and 5 a blank.
    for (const Entry& e : block(pi, "FootLines").entries)
        if (e.text == " \r\n") blank_entries.push_back(e.number);
    EXPECT_EQ(blank_entries, (std::vector<int>{3, 5}));
}

TEST_F(ReturnAndPurchaseFormats, TwoCopiesGoOnInTheEntriesOfTheFirst) {
    // Entry by entry, the two-copy layout is the one-copy layout with the
    // line that closes the first copy ending in ",;" and the second copy
    // after it; entries without a second copy are the same in both.
    for (const char* method : {"CREATESRFMT", "CREATENAFMT"}) {
        // The NAC differs by stationery, so the relation between one and two copies is checked on
        // both.
        for (int stationery : {0, 1}) {
            SCOPED_TRACE(std::string(method) + " " + std::to_string(stationery));
            stand_on("NA", stationery);
            const Blocks one = written_in(method, kOne);
            const Blocks two = written_in(method, kTwo);
            // Both comparisons of shape are assertions, since the loops below pair blocks and
            // entries by index.
            ASSERT_EQ(names(one), names(two));
            size_t continued = 0;
            for (size_t b = 0; b < one.size(); ++b) {
                ASSERT_EQ(one[b].entries.size(), two[b].entries.size()) << one[b].name;
                for (size_t i = 0; i < one[b].entries.size(); ++i) {
                    // A copy, because the one-copy text is cut back before it is compared.
                    std::string first = one[b].entries[i].text;
                    const std::string& both = two[b].entries[i].text;
                    // Equal entries have no second copy: comments, empty rows and the assignment
                    // of Cargo1, which serves both copies.
                    if (first == both) continue;
                    // The summary's code block closes after the second copy.
                    first.resize(first.size() - 2);
                    // For an entry wrapped in a code block the brace closes after the second copy,
                    // so it cannot stand at the end of the first.
                    if (first.back() == '}') first.pop_back();
                    // The 4 added are the comma, the semicolon and CR LF that join the second copy
                    // on.
                    EXPECT_EQ(both.substr(0, first.size() + 4), first + ",;\r\n") << one[b].name << " " << i + 1;
                    EXPECT_GT(both.size(), first.size() + 4);
                    ++continued;
                }
            }
            // Every row with items: header rows, the item row and the
            // footer rows but the empty ones.
            const size_t rows_with_items = std::string(method) == "CREATESRFMT" ? 8 + 1 + 4
                                           : stationery                         ? 6 + 1 + 3
                                                                                : 11 + 1 + 5;
            // For the return 8 + 1 + 4 = 13, its fifth footer row being empty. For the NAC 11 + 1
            // + 5 = 17 on plain paper, and 6 + 1 + 3 = 10 on pre-printed, where five header rows
            // and two footer rows are empty.
            EXPECT_EQ(continued, rows_with_items);
        }
    }
}

// ---- The rows each layout prints

TEST_F(ReturnAndPurchaseFormats, TheSingleCopyReturnPrintsItsRows) {
    const Blocks got = written_in("CREATESRFMT", kSingle);
    rt::Ref<Recorder> r = document();
    // Seven rows from eight header entries: the eighth is the continuation line, which prints
    // nothing on the first page.
    EXPECT_EQ(r->print(block(got, "HeadLines")),
              (Rows{
                  {"ASHA MEDICAL AGENCIES|25|L|_EXP", "|6|L|_NORMAL", " LST |10|L|_DS", "RST/1234|11|L|_NORMAL"},
                  {"12 STATION ROAD, NAGPUR|51|L|_NORMAL", "|6|L|_NORMAL", "D.L.No. |10|L|_DS", "20B/77|15|L|_NORMAL"},
                  {"Ph.(O)2345678(R)2456789|37|L|_NORMAL", "Sale Rtn No: |13|L|_NORMAL_UL", "C000042|10|L|_NORMAL_UL",
                   "  Date : |||", "05/06/2024|||"},
                  {"Patient:RAVI KUMAR|37|L|_NORMAL", "Ref No     : |13|L|_NORMAL", "R-17|10|L|_NORMAL", "  Date : |||",
                   "01/06/2024|||"},
                  {"----"},
                  {"S.No.|5|R|_NORMAL", " Qty.   |8|R|_NORMAL", "Product Name|21|L|_NORMAL", "Packing|10|L|_NORMAL",
                   "Batch|12|L|_NORMAL", "    Expiry|10|R|_NORMAL", "Amount|13|R|_NORMAL"},
                  {"----"},
              }));
    // The quantity is centred here and right-aligned in the caption above it, and the expiry
    // prints with a four-digit year.
    EXPECT_EQ(r->print(block(got, "ItemLines")),
              (Rows{{"2  |5|R|_NORMAL", "   10|8|C|_NORMAL", "PARACIP 500|21|L|_NORMAL", "10X10|10|L|_NORMAL",
                     "B2231|12|L|_NORMAL", "03/2026|10|R|_NORMAL", "       123.45|13|R|_NORMAL"}}));
    // The total of 250.50 is listed because it differs from the net amount of 245.00; tax and
    // adjustment are zero and leave no trace.
    EXPECT_EQ(r->print(block(got, "FootLines")),
              (Rows{
                  {"Items:  2 |10|L|_NORMAL", "Expiry Return|58|L|_NORMAL", "-----------|12|R|_NORMAL"},
                  {"Total   250.50 Disc.   5.50|59|L|_NORMAL", " Net Amount    245.00|21|R|_NORMAL"},
                  {"----"},
                  {"E. & O. E.|10|L|_NORMAL", "Goods once sold will not be taken back.|39|C|_NORMAL",
                   "Subject to NAGPUR Jurisdiction.|31|R|_NORMAL"},
                  {"|||"},
                  {"|||"},
              }));
    // The last page lists only the parts that are not zero; "Total " only
    // when the total is not the net amount.
    r->vars["MTOTAMT"] = Value(245.0);
    // Now equal to the net amount, so the word "Total" and its figure go.
    r->vars["MDISCAMT"] = Value(0);
    r->vars["MTAXAMT"] = Value(10);
    // Printed together with the tax: 10 + 2.5 gives the single figure 12.50. The adjustment of -1
    // has its own caption and shows although it is negative, as the test is for zero.
    r->vars["MSCAMT"] = Value(2.5);
    r->vars["MOTHADJ"] = Value(-1);
    EXPECT_EQ(r->print(block(got, "FootLines")).at(1),
              (Row{" Tax    12.50 Othadj    -1.00 |59|L|_NORMAL", " Net Amount    245.00|21|R|_NORMAL"}));
    // A page that is neither the first nor the last.
    set_page(*r, 2, false);
    // The header names the page before, 2 - 1 = 1, and the footer its own page, 2. Both carry the
    // total of 245.00 set just above.
    EXPECT_EQ(r->print(block(got, "HeadLines")).back(), (Row{"Continued From... 1|19|L|_NORMAL", "|38|L|_NORMAL",
                                                             "Total b/f|12|L|_NORMAL", "    245.00|10|R|_NORMAL"}));
    EXPECT_EQ(r->print(block(got, "FootLines")).at(1),
              (Row{"Continued On...2|59|L|_NORMAL", "Total c/f      245.00|21|R|_NORMAL"}));
    // Without expiry dates the column is blank, caption and cells.
    r->vars["USEEXPIRY"] = Value(false);
    // The single copy reads the variable USEEXPIRY. The cell turns to blanks but keeps its width
    // of 10, so the amount column does not move.
    EXPECT_EQ(r->print(block(got, "HeadLines")).at(5).at(5), "          |10|R|_NORMAL");
    EXPECT_EQ(r->print(block(got, "ItemLines")).at(0).at(5), "       |10|R|_NORMAL");
}

TEST_F(ReturnAndPurchaseFormats, TheCompressedReturnPrintsOneOrTwoCopies) {
    // The expected rows of one copy; those of two copies are derived from them further down, so a
    // changed text is corrected in one place.
    const Rows head = {
        {"ASHA MEDICAL AGENCIES|21|L|_EXP_COMP", "LST :|8|L|_COMPRESS", "RST/1234|11|L|_COMPRESS"},
        {"12 STATION ROAD, NAGPUR,Ph.2345678|49|L|_COMPRESS", " Reg:|5|L|_COMPRESS", "20B/77|10|L|_COMPRESS"},
        {"Patient   :|11|L|_COMPRESS", "RAVI KUMAR|18|L|_COMPRESS", "Sale Rtn No:|12|L|_COMP_UL",
         "C000042|8|L|_COMP_UL", " Dt:|4|L|_COMPRESS", "05/06/2024|11|L|_COMPRESS"},
        {" |29|L|_COMPRESS", "Ref. No : |10|L|_COMPRESS", "R-17|10|L|_COMPRESS", " Dt:|4|L|_COMPRESS",
         "01/06/2024|11|L|_COMPRESS"},
        {"|||", "#_HZBARx64|_COMPRESS"},
        {" Qty.  |7|R|_COMPRESS", "Product Name|20|L|_COMPRESS", "Packing|8|L|_COMPRESS", "Batch|11|L|_COMPRESS",
         "Expiry|6|L|_COMPRESS", "      Amount|12|R|_COMPRESS"},
        {"|||", "#_HZBARx64|_COMPRESS"},
    };
    const Row item = {"    10 |7|R|_COMPRESS", "PARACIP 500|20|L|_COMPRESS", "10X10|8|L|_COMPRESS",
                      "B2231|11|L|_COMPRESS",  "03/26|6|L|_COMPRESS",        "      123.45|12|R|_COMPRESS"};
    const Rows foot = {
        {"Items:  2 |10|L|_COMPRESS", "Expiry Return|42|C|_COMPRESS", "-----------|12|R|_COMPRESS"},
        {"Total   250.50 Disc.  5.50 |46|L|_COMPRESS", " NetAmt.    245.00|18|R|_COMPRESS"},
        {"|||", "#_HZBARx64|_COMPRESS"},
        {" E.& O. E.|14|L|_COMPRESS", "Subject to NAGPUR Jurisdiction.|52|R|_COMPRESS"},
        {"|||"},
    };
    // The widths add up to the copy's own: 19 + 23 + 12 + 10 = 64.
    const Row carried = {"Continued From... 1|19|L|_COMPRESS", "|23|L|_COMPRESS", "Total b/f|12|L|_COMPRESS",
                         "    250.50|10|R|_COMPRESS"};
    const Row carried_on = {"Continued On...2|46|L|_COMPRESS", "Total c/f  250.50|18|R|_COMPRESS"};

    const Blocks one = written_in("CREATESRFMT", kOne);
    rt::Ref<Recorder> r = document();
    EXPECT_EQ(r->print(block(one, "HeadLines")), head);
    EXPECT_EQ(r->print(block(one, "ItemLines")), Rows{item});
    EXPECT_EQ(r->print(block(one, "FootLines")), foot);
    // The expiry comes from the settings object, not the variable.
    r->vars["USEEXPIRY"] = Value(false);
    // With the variable off and the settings object still on, the date must stay.
    EXPECT_EQ(r->print(block(one, "ItemLines")).at(0).at(4), "03/26|6|L|_COMPRESS");
    rt::assign(r->vars.at("SCONST"), "USEEXPIRY"_sym, Value(false));
    EXPECT_EQ(r->print(block(one, "ItemLines")).at(0).at(4), "     |6|L|_COMPRESS");
    EXPECT_EQ(r->print(block(one, "HeadLines")).at(5).at(4), "      |6|L|_COMPRESS");
    // The same recorder goes on to print the two-copy layout, so both switches are put back first.
    rt::assign(r->vars.at("SCONST"), "USEEXPIRY"_sym, Value(true));
    r->vars["USEEXPIRY"] = Value(true);
    set_page(*r, 2, false);
    EXPECT_EQ(r->print(block(one, "HeadLines")).back(), carried);
    EXPECT_EQ(r->print(block(one, "FootLines")).at(1), carried_on);
    // The summary's other parts, compressed.
    set_page(*r, 1, true);
    r->vars["MTAXAMT"] = Value(10);
    r->vars["MOTHADJ"] = Value(3);
    // With more parts the text outgrows the cell, which keeps its width of 46; the recorder notes
    // the text in full.
    EXPECT_EQ(r->print(block(one, "FootLines")).at(1).at(0),
              "Total   250.50 Disc.  5.50 Tax  10.00 OAdj.   3.00 |46|L|_COMPRESS");
    // Zeroed again because the expected footer of two copies is built from rows without tax and
    // adjustment.
    r->vars["MTAXAMT"] = Value(0);
    r->vars["MOTHADJ"] = Value(0);

    const Blocks two = written_in("CREATESRFMT", kTwo);
    Rows head2;
    for (const Row& row : head) head2.push_back(two_copies(row));
    EXPECT_EQ(r->print(block(two, "HeadLines")), head2);
    EXPECT_EQ(r->print(block(two, "ItemLines")), Rows{two_copies(item)});
    // The summary row is spelled out because its gap is sent without an alignment, "|7||", which
    // two_copies would not give. The last row is empty and is not doubled.
    EXPECT_EQ(r->print(block(two, "FootLines")), (Rows{
                                                     two_copies(foot[0]),
                                                     {foot[1][0], foot[1][1], "|7||_COMPRESS", foot[1][0], foot[1][1]},
                                                     two_copies(foot[2]),
                                                     two_copies(foot[3], " |4|L|_COMPRESS"),
                                                     foot[4],
                                                 }));
    set_page(*r, 2, false);
    Row carried2 = carried;
    carried2.push_back("|7|L|_COMPRESS");
    carried2.insert(carried2.end(), carried.begin(), carried.end());
    // Index 6 is the second copy's empty cell: four items of the first copy, the gap, then the
    // continuation text. It is 24 wide where the first copy has 23.
    carried2[6] = "|24|L|_COMPRESS";
    EXPECT_EQ(r->print(block(two, "HeadLines")).back(), carried2);
    EXPECT_EQ(r->print(block(two, "FootLines")).at(1),
              (Row{carried_on[0], carried_on[1], "|7||_COMPRESS", carried_on[0], carried_on[1]}));
}

TEST_F(ReturnAndPurchaseFormats, TheSingleCopyNacFollowsTheStationery) {
    // Eight rows of the nine header entries, since the continuation line prints nothing on the
    // first page.
    const Rows plain_head = {
        {"ASHA MEDICAL AGENCIES|25|L|_EXP", "|6|L|_NORMAL", " LST |10|L|_DS", "RST/1234|11|L|_NORMAL"},
        {"12 STATION ROAD, NAGPUR, Ph.(O)2345678(R)2456789|51|L|_NORMAL", "|6|L|_NORMAL", "DL No. |10|L|_DS",
         "20B/77|15|L|_NORMAL"},
        {"N.A.C.|6|L|_NORMAL", " NAC No.: N000007|18|L|_NORMAL", " Date:|6|L|_NORMAL", "05/06/2024|10|L|_NORMAL",
         " Time |6|L|_NORMAL", "10:30|5|L|_NORMAL", "Doctor: |10|L|_COMPRESS", "DR MEHTA|13|L|_COMPRESS",
         " Patient: |11|L|_COMPRESS", "RAVI KUMAR|14|L|_COMPRESS"},
        {"Emp.Name: S. PATIL|40|L|_NORMAL"},
        {"Emp.Dept: STORES|40|L|_NORMAL"},
        {"----"},
        {"S.No.|5|R|_NORMAL", " Qty.   |8|R|_NORMAL", "Product Name|22|L|_NORMAL", "Packing|11|L|_NORMAL",
         "Batch|12|L|_NORMAL", "  Expiry|8|L|_NORMAL"},
        {"----"},
    };
    // As many rows as on plain paper: the heading, rules and column captions become empty rows,
    // and the captions beside values become blank cells, so the values still come out in the third
    // to fifth rows.
    const Rows preprinted_head = {
        {"|||"},
        {"|||"},
        {"N.A.C.|7|L|_NORMAL", " |11|L|_NORMAL", "N000007|7|L|_NORMAL", " |6|L|_NORMAL", "05/06/2024|10|L|_NORMAL",
         " |6|L|_NORMAL", "10:30||L|_NORMAL", " |10|L|_COMPRESS", "DR MEHTA|13|L|_COMPRESS", " |11|L|_COMPRESS",
         "RAVI KUMAR|14|L|_COMPRESS"},
        {"S. PATIL|40|L|_NORMAL"},
        {"STORES|40|L|_NORMAL"},
        {"|||"},
        {"|||"},
        {"|||"},
    };
    const Row items_and_total = {"Items:  2 |10|L|_NORMAL", "-----------|70|R|_NORMAL"};
    const Row total = {"Total   250.50 |59|L|_NORMAL", " Net Amount    245.00|21|R|_NORMAL"};
    const Row remarks = {"E. & O. E.|10|L|_NORMAL", "Goods once sold will not be taken back.|39|C|_NORMAL",
                         "Subject to NAGPUR Jurisdiction.|31|R|_NORMAL"};
    const Row note = {"Handle with care|80|L|_NORMAL"};
    // A stationery of 2 is not pre-printed for the NAC.
    for (int stationery : {0, 1, 2}) {
        SCOPED_TRACE(stationery);
        stand_on("NA", stationery);
        const Blocks got = written_in("CREATENAFMT", kSingle);
        // Tested for exactly 1, so 2 must give the same rows as 0.
        const bool preprinted = stationery == 1;
        rt::Ref<Recorder> r = document();
        EXPECT_EQ(r->print(block(got, "HeadLines")), preprinted ? preprinted_head : plain_head);
        EXPECT_EQ(r->print(block(got, "ItemLines")),
                  (Rows{{"2  |5|R|_NORMAL", "   10|8|C|_NORMAL", "PARACIP 500|22|L|_NORMAL", "10X10|11|L|_NORMAL",
                         "B2231|12|L|_NORMAL", "03/2026|8|L|_NORMAL"}}));
        // On pre-printed paper the rule and the remarks give way to two empty rows, which leaves
        // the note as fifth row in both forms.
        EXPECT_EQ(r->print(block(got, "FootLines")),
                  preprinted ? (Rows{items_and_total, total, {"|||"}, {"|||"}, note, {"|||"}})
                             : (Rows{items_and_total, total, {"----"}, remarks, note, {"|||"}}));
        // The note only on the last page; the continuation row on later pages.
        set_page(*r, 3, false);
        const Rows later = r->print(block(got, "FootLines"));
        EXPECT_EQ(later.at(1), (Row{"Continued On...3|59|L|_NORMAL", "Total c/f      250.50|21|R|_NORMAL"}));
        EXPECT_EQ(later.at(4), Row{"|||"});
        // Page 3 names page 2 as the one before. On pre-printed paper too this row prints its
        // captions.
        EXPECT_EQ(r->print(block(got, "HeadLines")).back(), (Row{"Continued From... 2|19|L|_NORMAL", "|38|L|_NORMAL",
                                                                 "Total b/f|12|L|_NORMAL", "    250.50|10|R|_NORMAL"}));
    }
}

TEST_F(ReturnAndPurchaseFormats, TheCompressedNacPrintsOneOrTwoCopies) {
    const Row bar = {"|||", "#_HZBARx64|_COMPRESS"};
    // Kept apart from two_copies because the NAC's second rule is 65 wide, while the return's is
    // 64 like its first.
    const Row bar2 = {"|||", "#_HZBARx64|_COMPRESS", kGap, "#_HZBARx65|_COMPRESS"};
    const Rows plain_head = {
        {"ASHA MEDICAL AGENCIES|21|L|_EXP_COMP", "LST :|8|L|_COMPRESS", "RST/1234|11|L|_COMPRESS"},
        {"12 STATION ROAD, NAGPUR,Ph.2345678|49|L|_COMPRESS", " Reg:|5|L|_COMPRESS", "20B/77|10|L|_COMPRESS"},
        {"NAC|7|L|_COMPRESS", "NAC No: |10|L|_COMPRESS", "N000007|10|L|_COMPRESS", " Date : |8|L|_COMPRESS",
         "05/06/2024|12|L|_COMPRESS", " Time : |10|L|_COMPRESS", "10:30|7|L|_COMPRESS"},
        {"Patient   :|11|L|_COMPRESS", "RAVI KUMAR|53|L|_COMPRESS"},
        {"Doctor    :|11|L|_COMPRESS", "DR MEHTA|53|L|_COMPRESS"},
        {"Emp. Name:|11|L|_COMPRESS", "S. PATIL|53|L|_COMPRESS"},
        {"Emp.Dept.:|11|L|_COMPRESS", "STORES|53|L|_COMPRESS"},
        bar,
        {" Qty.  |7|R|_COMPRESS", "Product Name|20|L|_COMPRESS", "Packing|8|L|_COMPRESS", "Batch|12|L|_COMPRESS",
         "Expiry|6|L|_COMPRESS", "           |11|R|_COMPRESS"},
        bar,
    };
    // The caption's cell shrinks from 11 to 9 and the value's grows from 53 to 55, so each of
    // these rows still comes to 64.
    const Rows preprinted_head = {
        {"|||"},
        {"|||"},
        {"NAC|7|L|_COMPRESS", " |10|L|_COMPRESS", "N000007|10|L|_COMPRESS", " |9|L|_COMPRESS",
         "05/06/2024|10|L|_COMPRESS", " |13|L|_COMPRESS", "10:30|5|L|_COMPRESS"},
        {" |9|L|_COMPRESS", "RAVI KUMAR|55|L|_COMPRESS"},
        {" |9|L|_COMPRESS", "DR MEHTA|55|L|_COMPRESS"},
        {" |9|L|_COMPRESS", "S. PATIL|55|L|_COMPRESS"},
        {" |9|L|_COMPRESS", "STORES|55|L|_COMPRESS"},
        {"|||"},
        {"|||"},
        {"|||"},
    };
    // The batch is 12 wide here and 11 in the return, and the amount's place is 11 blanks, so the
    // row fills 7 + 20 + 8 + 12 + 6 + 11 = 64.
    const Row item = {"    10 |7|R|_COMPRESS", "PARACIP 500|20|L|_COMPRESS", "10X10|8|L|_COMPRESS",
                      "B2231|12|L|_COMPRESS",  "03/26|6|L|_COMPRESS",        "           |11|R|_COMPRESS"};
    const Row items_and_total = {"Items:  2 |10|L|_COMPRESS", "-----------|54|R|_COMPRESS"};
    const Row total = {"Total   250.50 |46|L|_COMPRESS", " NetAmt.    245.00|18|R|_COMPRESS"};
    const Row remarks = {" E.& O. E.|14|L|_COMPRESS", "Subject to NAGPUR Jurisdiction.|52|R|_COMPRESS"};
    const Row note = {"Handle with care|64|L|_COMPRESS"};
    const Row carried = {"Continued From... 1|19|L|_COMPRESS", "|23|L|_COMPRESS", "Total b/f|12|L|_COMPRESS",
                         "    250.50|10|R|_COMPRESS"};

    for (int stationery : {0, 1}) {
        SCOPED_TRACE(stationery);
        stand_on("NA", stationery);
        const bool preprinted = stationery == 1;
        // A new recorder for each stationery, so changed pages and switches do not pass from one
        // to the other.
        rt::Ref<Recorder> r = document();

        const Blocks one = written_in("CREATENAFMT", kOne);
        const Rows head = preprinted ? preprinted_head : plain_head;
        const Rows foot = preprinted ? Rows{items_and_total, total, {"|||"}, {"|||"}, note}
                                     : Rows{items_and_total, total, bar, remarks, note};
        EXPECT_EQ(r->print(block(one, "HeadLines")), head);
        EXPECT_EQ(r->print(block(one, "ItemLines")), Rows{item});
        EXPECT_EQ(r->print(block(one, "FootLines")), foot);
        // The note row prints on every page.
        set_page(*r, 2, false);
        EXPECT_EQ(r->print(block(one, "HeadLines")).back(), carried);
        const Rows later = r->print(block(one, "FootLines"));
        EXPECT_EQ(later.at(1), (Row{"Continued On...2|46|L|_COMPRESS", "Total c/f  250.50|18|R|_COMPRESS"}));
        // Unlike the single copy, where this row is empty until the last page.
        EXPECT_EQ(later.at(4), note);
        set_page(*r, 1, true);
        // Here the variable does switch the date off, while the settings object stays on; the
        // return's compressed row reads the object instead.
        r->vars["USEEXPIRY"] = Value(false);
        EXPECT_EQ(r->print(block(one, "ItemLines")).at(0).at(4), "     |6|L|_COMPRESS");
        r->vars["USEEXPIRY"] = Value(true);

        const Blocks two = written_in("CREATENAFMT", kTwo);
        Rows head2;
        // Empty rows are not doubled and rules take their own wider form; the remaining rows
        // follow the general rule.
        for (const Row& row : head) head2.push_back(row == Row{"|||"} ? row : row == bar ? bar2 : two_copies(row));
        EXPECT_EQ(r->print(block(two, "HeadLines")), head2);
        EXPECT_EQ(r->print(block(two, "ItemLines")), Rows{two_copies(item)});
        EXPECT_EQ(r->print(block(two, "FootLines")),
                  preprinted ? (Rows{two_copies(items_and_total),
                                     {total[0], total[1], "|7||_COMPRESS", total[0], total[1]},
                                     {"|||"},
                                     {"|||"},
                                     two_copies(note)})
                             : (Rows{two_copies(items_and_total),
                                     {total[0], total[1], "|7||_COMPRESS", total[0], total[1]},
                                     bar2,
                                     two_copies(remarks, " |4|L|_COMPRESS"),
                                     two_copies(note)}));
        set_page(*r, 2, false);
        Row carried2 = carried;
        carried2.push_back("|7|L|_COMPRESS");
        // The second half repeats the first unchanged, with its empty cell 23 wide; the return's
        // is 24.
        carried2.insert(carried2.end(), carried.begin(), carried.end());
        EXPECT_EQ(r->print(block(two, "HeadLines")).back(), carried2);
    }
}

// The order and the invoice of the purchase documents' tests.
void purchase(Recorder& r) {
    // Adds to a recorder that document() has already filled and overwrites some of its values,
    // mAmt among them, so it has to run after it.
    auto set = [&](const char* name, Value v) { r.vars[rt::upper(name)] = std::move(v); };
    // Ends in blanks on purpose: the centred title must come out without them.
    r.fields["FHTBL.DOCNAME"] = Value("PURCHASE ORDER  ");
    r.fields["FHTBL.FHSSR"] = Value("O");
    // Padded to six digits behind the series "O", which gives "O000015".
    r.fields["FHTBL.FHSEQNO"] = Value(15);
    r.fields["FHTBL.FHDATE"] = date(2024, 6, 5);
    r.fields["FHTBL.ADDR1"] = Value("PLOT 4, MIDC");
    r.fields["FHTBL.ADDR2"] = Value("HINGNA ROAD");
    r.fields["FHTBL.REFNO"] = Value("Q-88");
    r.fields["FHTBL.REFDATE"] = date(2024, 6, 1);
    r.fields["ACCOUNTTBL.ACNAME"] = Value("SUN PHARMA DISTRIBUTORS");
    r.fields["GROUPTBL.GPNAME"] = Value("SUN PHARMA");
    r.fields["FDTBL.RATE"] = Value(12.5);
    set("SNo", Value(1));
    set("mQty", Value("100+10"));
    set("mAmt", Value(1250));
    set("tAmt", Value(1325));
    set("mwAmt", Value("Rupees One Thousand Three Hundred Twenty Five Only"));
    set("mAmt1", Value(75));
    set("mLine1", Value("Add Freight"));
    set("mAmt2", Value(0));
    set("mLine2", Value(""));

    r.fields["STOCKTBL.PDCD"] = Value("P001");
    // Read by the item line, whereas the return line reads DISCRT below. The two values, 2.5 and
    // 1.5, differ so that a mix-up shows.
    r.fields["STOCKTBL.NETDISCRT"] = Value(2.5);
    r.fields["STOCKTBL.STISEQSR"] = Value("R");
    r.fields["STOCKTBL.DISCRT"] = Value(1.5);
    r.fields["INVHDRTBL.DUEDT"] = date(2024, 7, 3);
    r.fields["INVHDRTBL.CHEQUENO"] = Value("004512");
    r.fields["INVHDRTBL.CHEQUEDT"] = date(2024, 6, 5);
    r.fields["INVHDRTBL.BANKNM"] = Value("STATE BANK");
    set("PartWidth", Value(20));
    set("mInvSeqNo", Value("P-123"));
    set("mBillNo", Value("INV/5521"));
    set("mBillDt", date(2024, 6, 3));
    set("mBillAmt", Value(4567.8));
    set("mPartyName", Value("SUN PHARMA DISTRIBUTORS"));
    set("mPartyStation", Value("NAGPUR"));
    set("mPymtMode", Value("H"));
    set("mExpDt", Value("03/26"));
    set("mMrp", Value("25.00"));
    set("mRate", Value("18.50"));
    set("mScheme", Value("10+1"));
    set("mRetHdrStr", Value("Goods returned"));
    set("mRetDtlStr", Value("Return adjusted"));
    set("mNote", Value("Received in good condition"));
    set("TotItems", Value(3));
    set("mCalcStr", Value("Gross 1850.00 - Disc 46.25"));
    set("TotAmt", Value(1850));
}

TEST_F(ReturnAndPurchaseFormats, ThePurchaseOrderPrintsInsideItsBox) {
    const Blocks got = written_by("CREATEPOFMT");
    rt::Ref<Recorder> r = document();
    purchase(*r);
    // The corners and the rule add up to the page: 1 + 78 + 1 = 80. The row has to be started by
    // an empty ROut, since BarOut only adds to one.
    const Row top = {"|||", "#_TLCBARx1", "#_HZBARx78", "#_TRCBARx1"};
    const Row bottom = {"|||", "#_BLCBARx1", "#_HZBARx78", "#_BRCBARx1"};
    const Rows head = {
        {"PURCHASE ORDER|80|C|_NORMAL_UL"},
        top,
        {"|||", "#_BARx1", "ASHA MEDICAL AGENCIES|38|L|_EXP", " |||", "#_BARx1"},
        {"|||", "#_BARx1", "12 STATION ROAD, NAGPUR|58|L|_NORMAL", "LST :|10|L|_COMPRESS", "RST/1234|11|L|_COMPRESS",
         "|13|L|_COMPRESS", "#_BARx1"},
        {"|||", "#_BARx1", "PHONE : (O) 2345678 (R) 2456789|58|L|_NORMAL", " D.L.No. :|10|L|_COMPRESS",
         "20B/77|24|L|_COMPRESS", "#_BARx1"},
        {"|||", "#_LMCONNECTx1", "#_HZBARx35", "#_TBARx1", "#_HZBARx42", "#_RMCONNECTx1"},
        {"|||", "#_BARx1", "M/s |4||", "SUN PHARMA DISTRIBUTORS|31|L|_NORMAL", "#_BARx1", "NO.    : |9|L|_NORMAL",
         "O000015|7|L|_EXP", " |3|L|_NORMAL", "DATE:|5|L|_NORMAL", "05/06/2024|10|L|_NORMAL", " |3|L|_NORMAL",
         "#_BARx1"},
        {"|||", "#_BARx1", "PLOT 4, MIDC|35|L|_NORMAL", "#_BARx1", " |42|L|_NORMAL", "#_BARx1"},
        {"|||", "#_BARx1", "HINGNA ROAD|35|L|_NORMAL", "#_BARx1", "REF.NO.: |9|L|_NORMAL", "Q-88|15|L|_NORMAL",
         "DATE:|5|L|_NORMAL", "01/06/2024|10|L|_NORMAL", " |3|L|_NORMAL", "#_BARx1"},
        {"|||", "#_LMCONNECTx1", "#_HZBARx35", "#_INVTBARx1", "#_HZBARx42", "#_RMCONNECTx1"},
        {"|||", "#_BARx1", "SNO|4|R|_NORMAL", "PARTICULARS|22|L|_NORMAL", "PACKING|8|L|_NORMAL", "COMPANY|10|L|_NORMAL",
         "       QTY+FREE|16|L|_NORMAL", "RATE|8|R|_NORMAL", "AMOUNT|10|R|_NORMAL", "#_BARx1"},
        bottom,
    };
    // Asked for as "HeadLines" though the order writes "Headlines". Twelve rows come from 13
    // entries, the continuation line being silent on page 1.
    EXPECT_EQ(r->print(block(got, "HeadLines")), head);
    // The product name takes what the other columns leave, PageWidth() - 53 = 27 on a page of 80.
    EXPECT_EQ(r->print(block(got, "ItemLines")),
              (Rows{{"  1  |5|R|_NORMAL", "PARACIP 500|27|L|_NORMAL", "10X10|8|L|_NORMAL", "SUN PHARMA|17|L|_COMPRESS",
                     "100+10|11|L|_NORMAL", "   12.50|8|R|_NORMAL", "   1250.00|10|R|_NORMAL"}}));
    // Inside the box the words get 62 and the total 16, which with the two bars makes 80.
    const Row words = {"|||", "#_BARx1", "Rupees One Thousand Three Hundred Twenty Five Only|62|L|_NORMAL",
                       "TOTAL    1250.00|16|R|", "#_BARx1"};
    const Row first_adjustment = {
        "|||", "#_BARx1", "|42|L|_NORMAL", "Add Freight|25|L|_NORMAL", "      75.00|11|R|_NORMAL", "#_BARx1"};
    const Row net = {"|||",    "#_BARx1", " |42|L|_NORMAL", "NET AMOUNT|25|L|_NORMAL", "    1325.00|11|R|_NORMAL",
                     "#_BARx1"};
    const Row closing = {"For ASHA MEDICAL AGENCIES|80|R|_NORMAL"};
    // The last page: the amounts' box, the second adjustment left out.
    EXPECT_EQ(r->print(block(got, "FootLines")),
              (Rows{top, words, first_adjustment, net, bottom, closing, {"|||"}, {"|||"}}));
    // A second adjustment that is not zero, here a negative one, gets its row after the first and
    // ahead of the net amount.
    r->vars["MAMT2"] = Value(-20.0);
    r->vars["MLINE2"] = Value("Less Discount @ 2.00%");
    EXPECT_EQ(r->print(block(got, "FootLines")).at(3),
              (Row{"|||", "#_BARx1", "|42|L|_NORMAL", "Less Discount @ 2.00%|25|L|_NORMAL", "     -20.00|11|R|_NORMAL",
                   "#_BARx1"}));
    // With both adjustments at zero their rows vanish altogether, and the rows below move up; no
    // empty row is left in their place.
    r->vars["MAMT1"] = Value(0);
    r->vars["MAMT2"] = Value(0);
    EXPECT_EQ(r->print(block(got, "FootLines")), (Rows{top, words, net, bottom, closing, {"|||"}, {"|||"}}));
    // An amount in words wider than its room prints compressed, 1.7 times as wide.
    r->vars["MWAMT"] = Value(std::string(63, 'W'));
    // 63 characters do not fit the 62 of the cell, so its width becomes 62 * 1.7 = 105.4.
    EXPECT_EQ(r->print(block(got, "FootLines")).at(1).at(2), std::string(63, 'W') + "|105.4|L|_COMPRESS");
    // Any other page: rules around "Continued on..." with this page's number.
    set_page(*r, 2, false);
    // The box gives way to three rows, while the closing row and the two empty ones print on this
    // page too.
    EXPECT_EQ(r->print(block(got, "FootLines")),
              (Rows{{"----"}, {"Continued on...  2|80||"}, {"----"}, closing, {"|||"}, {"|||"}}));
    EXPECT_EQ(r->print(block(got, "HeadLines")).back(), (Row{"Continued From...   1|80|R|_COMPRESS"}));
    // The last page of an order without an amount closes with a rule.
    set_page(*r, 2, true);
    // tAmt decides about the amounts' box on the last page; at zero a single rule stands in its
    // place.
    r->vars["TAMT"] = Value(0);
    EXPECT_EQ(r->print(block(got, "FootLines")), (Rows{{"----"}, closing, {"|||"}, {"|||"}}));
}

TEST_F(ReturnAndPurchaseFormats, ThePurchaseInvoicePrintsAsEntered) {
    const Blocks got = written_by("CREATEPIFMT");
    rt::Ref<Recorder> r = document();
    purchase(*r);
    // A text here, because the invoice's lines print mAmt without a picture, whereas the order
    // passes it through Tran as a number. The recorder reports an item that is no text.
    r->vars["MAMT"] = Value("1850.00");
    r->vars["MNETAMT"] = Value(1803.75);
    // The blanks around it tell two lines apart: the item line prints the text as it is, the
    // return line trims it.
    r->vars["MQTY"] = Value(" 100+10 ");
    // A row of its own, as it is part of the expected header with payment mode "H" and must be
    // absent with "C". Its pieces fill the 80 columns between the bars.
    const Row cheque = {"|||",
                        "#_BARx1",
                        "Cheque No.: |12|L|_NORMAL",
                        "004512|6|L|_NORMAL",
                        "Date : |7|L|_NORMAL",
                        "05/06/24|8|L|_NORMAL",
                        "|1||",
                        "#_BARx1",
                        " Bank : |8|L|_NORMAL",
                        "STATE BANK|30|L|_NORMAL",
                        "|5||",
                        "#_BARx1"};
    const Rows head = {
        {"ASHA MEDICAL AGENCIES|40|C|_EXP"},
        {"LST No:|8|L|_NORMAL", "RST/1234|11|L|_NORMAL", "|1||", "12 STATION ROAD, NAGPUR|41|C|_NORMAL", "|1||",
         "Phone:(O)|9|L|_COMPRESS", "2345678|10|R|_COMPRESS", ",(R)|4|L|_COMPRESS", "2456789|6|R|_COMPRESS"},
        {"CST No: |8|L|_NORMAL", "CST/998|10|L|_NORMAL", "|1||", "PURCHASE INVOICE|43|C|_NORMAL", "|1||",
         "DL No.: |8|L|_COMPRESS", "20B/77|19|R|_COMPRESS"},
        {"|||", "#_TLCBARx1", "#_HZBARx34", "#_TBARx1", "#_HZBARx43", "#_TRCBARx1"},
        {"|||", "#_BARx1", "Entry No : |11|L|_NORMAL", "P-123|7|L|_NORMAL", " Date : |8|L|_NORMAL",
         "05/06/24|8|L|_NORMAL", "|1||", "#_BARx1", " Bill No. : |12|L|_NORMAL", "INV/5521|10|L|_NORMAL",
         "     Date : |12|L|_NORMAL", "03/06/24|9|L|_NORMAL", "#_BARx1"},
        {"|||", "#_BARx1", "Party :    |11|L|_NORMAL", "SUN PHARMA DISTRIBUTORS|23|L|_NORMAL", "#_BARx1",
         " Bill Amt.: |12|L|_NORMAL", "   4567.80|10|L|_NORMAL", " Due Date : |12|L|_NORMAL", "03/07/24|9|L|_NORMAL",
         "#_BARx1"},
        {"|||", "#_BARx1", "|11|L|_NORMAL", "NAGPUR|23|L|_NORMAL", "#_BARx1", "Payment Mode : H|43|L|_NORMAL",
         "#_BARx1"},
        cheque,
        {"|||", "#_BLCBARx1", "#_HZBARx34", "#_INVTBARx1", "#_HZBARx43", "#_BRCBARx1"},
        {"Code|1|L|_NORMAL", "Product Name|20|L|_NORMAL", "Packing|7|L|_NORMAL", "Batch|10|L|_NORMAL",
         "Qty|8|C|_NORMAL", "Expiry|6|L|_NORMAL", "MRP|10|R|_NORMAL", "Disc|5|R|_NORMAL", "P.Rate|10|R|_NORMAL",
         "Amount|10|R|_NORMAL"},
        {"----"},
    };
    EXPECT_EQ(r->print(block(got, "HeadLines")), head);
    // The code's column is PageWidth() - 79 = 1 wide. The recorder notes the text in full,
    // whatever the width.
    EXPECT_EQ(r->print(block(got, "ItemLines")),
              (Rows{{"P001|1|L|_NORMAL", "PARACIP 500|20|L|_NORMAL", "10X10|7|L|_NORMAL", "B2231|10|L|_NORMAL",
                     " 100+10 |8|C|_NORMAL", "03/26|6|L|_NORMAL", "25.00|10|R|_NORMAL", " 2.50|5|R|_NORMAL",
                     "18.50|10|R|_NORMAL", "1850.00|10|R|_NORMAL"}}));
    EXPECT_EQ(r->print(block(got, "RetHLines")),
              (Rows{{"|||", "Goods returned|80|L|_NORMAL_UL"},
                    {"Particulars|20|L|_COMP_UL", "Packing|7|L|_COMP_UL", "Qty|8|C|_COMP_UL", "Batch|10|L|_COMP_UL",
                     "Expiry|6|L|_COMP_UL", "Scheme|11|R|_COMP_UL", "Disc|5|R|_COMP_UL", "Rate|10|R|_COMP_UL",
                     "Amount|10|R|_COMP_UL"}}));
    EXPECT_EQ(r->print(block(got, "RetDLines")),
              (Rows{{"R:PARACIP 500|20|L|_COMPRESS", "10X10|7|L|_COMPRESS", "100+10|8|C|_COMPRESS",
                     "B2231|10|L|_COMPRESS", "03/26|6|L|_COMPRESS", "10+1|11|R|_COMPRESS", " 1.50|5|R|_COMPRESS",
                     "18.50|10|R|_COMPRESS", "1850.00|10|R|_COMPRESS"}}));
    EXPECT_EQ(r->print(block(got, "RetFootLines")), (Rows{{"Return adjusted|80|L|_COMPRESS"}}));
    // Six rows from nine entries: the comment and the two single blanks around the item count
    // print nothing.
    EXPECT_EQ(r->print(block(got, "FootLines")),
              (Rows{{"Received in good condition||L|_NORMAL"},
                    {"Total Items    3||L|_NORMAL"},
                    {"----"},
                    {"Gross 1850.00 - Disc 46.25|58|L|_COMPRESS", " Net Amt.     1803.75|22|R|_NORMAL"},
                    {"----"},
                    {"|||"}}));

    // A later page, paid otherwise, without expiry dates: no cheque row,
    // the expiry columns left out so that the later ones move left.
    set_page(*r, 2, false);
    // Any effect of the mode is seen through the cheque row, which this value drops; the rows
    // after it move up by one.
    r->vars["MPYMTMODE"] = Value("C");
    r->vars["USEEXPIRY"] = Value(false);
    const Rows later = r->print(block(got, "HeadLines"));
    // One row fewer, checked first because the rows below are looked up by index.
    ASSERT_EQ(later.size(), head.size() - 1);
    // The continuation takes the place of the payment mode in the same 43 wide cell, so a later
    // page needs no extra header row.
    EXPECT_EQ(later.at(6).at(5), "Continued From   1|43|L|_NORMAL");
    // Index 7 now holds what was row 8 on the first page, since the cheque row between is gone.
    EXPECT_EQ(later.at(7), head.at(8));
    EXPECT_EQ(later.at(8), (Row{"Code|1|L|_NORMAL", "Product Name|20|L|_NORMAL", "Packing|7|L|_NORMAL",
                                "Batch|10|L|_NORMAL", "Qty|8|C|_NORMAL", "MRP|10|R|_NORMAL", "Disc|5|R|_NORMAL",
                                "P.Rate|10|R|_NORMAL", "Amount|10|R|_NORMAL"}));
    // One item fewer than before, ten less the expiry. The iif answers .t. without printing,
    // whereas the return and the NAC print a blank cell.
    EXPECT_EQ(r->print(block(got, "ItemLines")).at(0).size(), 9u);
    EXPECT_EQ(r->print(block(got, "RetHLines")).at(1).size(), 8u);
    EXPECT_EQ(r->print(block(got, "RetDLines")).at(0).size(), 8u);
    const Rows foot = r->print(block(got, "FootLines"));
    // The invoice names the page to come, 2 + 1 = 3; the order's footer names its own page.
    EXPECT_EQ(foot.at(1), (Row{"Continued On   3||R|_NORMAL"}));
    // A page that is not the last carries forward TotAmt, 1850.00, in the place where the last one
    // shows the net amount of 1803.75.
    EXPECT_EQ(foot.at(3).at(1), "Total C/f     1850.00|22|R|_NORMAL");
}

TEST_F(ReturnAndPurchaseFormats, TheseWritersAreSentAndNeitherArgumentNorStationeryChangesTheirLines) {
    // The dispatcher's second-edition writers of these types are methods of
    // the format table, and its first edition sends none of them.
    for (const char* code : {"SR", "NA", "PO", "PI"}) {
        // Asked for the second edition with no further value. The method it names has to exist on
        // the table, or the send would have nothing to run.
        const formats::DefaultChoice c = formats::choose_default_writer(code, true, Value());
        EXPECT_TRUE(rt::is_method(*table, rt::Symbol(c.method))) << code << " " << c.method;
        EXPECT_TRUE(c.argument.is_nil()) << code;
    }
    // An empty name is the answer for a type the first edition has no default writer for.
    EXPECT_EQ(formats::choose_default_writer("NA", false, Value()).method, "");
    EXPECT_EQ(formats::choose_default_writer("PO", false, Value()).method, "");
    // The return writes the same lines on either stationery, in each layout.
    for (const char* layout : {kSingle, kOne, kTwo}) {
        stand_on("SR", 0);
        const Blocks plain = written_in("CREATESRFMT", layout);
        stand_on("SR", 1);
        // The robot answers with the same layout on both rows, so the stationery is the one thing
        // that differs.
        EXPECT_EQ(written_in("CREATESRFMT", layout), plain) << layout;
    }
    // The single copy's summary is one entry of five lines, the NAC's
    // total one of three.
    const std::vector<std::string> summary =
        lines_of(Block{"", {block(written_in("CREATESRFMT", kSingle), "FootLines").entries.at(2)}});
    ASSERT_EQ(summary.size(), 5u);
    // The last line is left out of the loop because it closes the entry; the others have to end in
    // an operator or comma and the semicolon that continues them.
    for (size_t i = 0; i < 4; ++i) EXPECT_TRUE(summary[i].ends_with("+;") || summary[i].ends_with(",;")) << summary[i];
    EXPECT_EQ(lines_of(Block{"", {block(written_in("CREATENAFMT", kSingle), "FootLines").entries.at(2)}}).size(), 3u);
    // An argument changes nothing, nor does the stationery for the purchase documents.
    stand_on("PO", 1);
    const Blocks po = written_by("CREATEPOFMT");
    // Declared by hand because written_by sends no argument. The frame lasts to the end of the
    // test, and the later calls of written_by declare their own array over it, so nothing is added
    // to this one.
    rt::dyn::PrivateFrame frame;
    frame.declare("FMTARRAY"_sym, Value(rt::Array()));
    rt::send(*table, "CREATEPOFMT"_sym, {Value("x")});
    EXPECT_EQ(shape(rt::dyn::get("FMTARRAY"_sym)), po);
    stand_on("PO", 0);
    EXPECT_EQ(written_by("CREATEPOFMT"), po);
    stand_on("PI", 0);
    const Blocks pi = written_by("CREATEPIFMT");
    // The invoice is written once more after the row has changed, and its blocks must be equal
    // down to the entry numbers.
    stand_on("PI", 1);
    EXPECT_EQ(written_by("CREATEPIFMT"), pi);
}

}  // namespace returnpurchasefmt_test

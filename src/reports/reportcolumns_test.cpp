// The report's columns as a whole: the list with its hidden first column,
// finding columns, widths and the page width at normal, compressed and
// elite pitch, amount columns by the report's unit, captions that span
// several columns and the bar points under them, the box characters of
// each output, and totals printed and rolled up by level.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/runtime/block.h"
#include "reports/register.h"
#include "reports/reportcol.h"
#include "reports/tbwinreport.h"
#include "util/context.h"
#include "util/ui.h"

using rt::Value;

namespace reportcolumns_test {

class ReportColumns : public ::testing::Test {
protected:
    rt::Ref<TBWINREPORT> report;

    void SetUp() override {
        // The classes are created by name below, so they have to be registered first.
        reports::register_classes();
        report = fresh("TBWINREPORT");
    }
    // A report as the run starts it: unit two decimals, the screen, its
    // lists, and the special-row column alone.
    static rt::Ref<TBWINREPORT> fresh(const char* cls) {
        auto r = rt::ref_cast<TBWINREPORT>(rt::create(rt::Symbol(cls)));
        r->VALROUNDEDBY = 2;
        r->PRINTOPT = 1;
        r->PAGEWIDTH = 79;
        r->BAR = "|";
        // The three lists must be in place before CLEARCOLUMNLIST, which empties them and adds the
        // special row to the first.
        r->COLUMNLIST = list();
        r->GRIDDATALIST = list();
        r->GRIDPROPERTYLIST = list();
        r->CLEARCOLUMNLIST();
        return r;
    }
    // The report's list class where the program has it, else an array.
    static Value list() {
        // Both forms are accepted by the code under test, so the tests hold with either one.
        rt::Ref<rt::Object> l = rt::try_create("TBARRAY"_sym);
        return l ? Value(l) : Value(rt::Array());
    }
    // Reads the list's own total directly instead of going through the count that the report code
    // uses.
    static size_t size_of(const Value& l) {
        if (l.is_array()) return l.array_value().size();
        return static_cast<size_t>(rt::access(l, "TOTALITEMS"_sym).as_long());
    }
    // Positions start at 1, so the size is also the position of the last entry.
    static Value last_of(const Value& l) {
        if (l.is_array()) return l.array_value().get(l.array_value().size());
        return rt::send(l, "GET"_sym, {Value(static_cast<int32_t>(size_of(l)))});
    }
    static Value spec(const char* cls, std::initializer_list<Value> args = {}) {
        return Value(rt::create(rt::Symbol(cls), rt::Args(args)));
    }
    TBREPORTCOL& add(const char* name, const Value& caption, const Value& fs, const Value& width = {},
                     bool totals = false, bool bar = false, const Value& extra = {}, bool printable = true) {
        // The arguments stand in the fixed order ADDCOLUMN expects. Alignment is 2 throughout, and
        // the class is left off, so each column is a plain TBREPORTCOL.
        const Value c = report->ADDCOLUMN({rt::Symbol(name), caption, fs, width, Value(2), Value(), Value(),
                                           Value(printable), Value(totals), Value(), Value(), extra, Value(bar)});
        return dynamic_cast<TBREPORTCOL&>(*c.object_value());
    }
    // Position 1 is the special row, so the first column a test adds is col(2). A position without
    // a column fails the test, so use it for positions known to exist.
    TBREPORTCOL& col(int i) { return dynamic_cast<TBREPORTCOL&>(*report->GETCOLUMN(Value(i)).object_value()); }
    static std::string text(TBREPORTCOL& c) { return rt::string_or_empty(rt::access(c, "TEXTVALUE"_sym)); }
    static Value total(TBREPORTCOL& c, int level) { return rt::send(c, "TOTAL"_sym, {Value(level)}); }
    size_t count() { return size_of(report->COLUMNLIST); }
};

TEST_F(ReportColumns, AReportWithoutColumnsHasTheSpecialRowAlone) {
    ASSERT_EQ(count(), 1u);
    TBREPORTCOL& special = col(1);
    EXPECT_EQ(special.SYMNAME, "SPECIALROW"_sym);
    EXPECT_EQ(rt::string_or_empty(rt::access(special, "VALUE"_sym)), "D");
    EXPECT_FALSE(special.LPRINTABLE);
    // The list was empty when the special row was created, hence order 0.
    EXPECT_EQ(special.NPRINTORDER, 0);
    EXPECT_EQ(special.SHOWINGRAPH, "NO"_sym);
    EXPECT_EQ(report->SPECIALROW.object_value(), &special);
    EXPECT_EQ(report->GETCOLUMN(Value("SPECIALROW"_sym)).object_value(), &special);

    EXPECT_TRUE(report->RESETCAPTIONS());
    // There is no ordinary column to take the number of caption lines from, so both caption
    // methods return early.
    EXPECT_TRUE(report->COLBARPOINTS(Value()).empty());
    EXPECT_EQ(report->COLSPRNWIDTH(), 0);
    // A width below 79 shows that the reset leaves the page alone when the special row is the only
    // column; otherwise it would become 79.
    report->PAGEWIDTH = 60;
    report->COLSPRNWIDTHRESET();
    EXPECT_EQ(report->PAGEWIDTH, 60);
    EXPECT_TRUE(report->LASTPRINTABLECOL().is_nil());

    // The next run starts afresh.
    add("PCODE", Value("Code"), spec("CHARACTERFS", {Value(6)}));
    // Sent by name, as a running report does, so the registration of the method is tested as well.
    rt::send(*report, "CLEARCOLUMNLIST"_sym);
    EXPECT_EQ(count(), 1u);
}

TEST_F(ReportColumns, ColumnsAreFoundByNameOrPosition) {
    TBREPORTCOL& code = add("PCODE", Value("Code"), spec("CHARACTERFS", {Value(6)}));
    TBREPORTCOL& name = add("PNAME", Value("Product"), spec("CHARACTERFS", {Value(30)}));
    // The special row holds order 0, so added columns count from 1 while their list positions
    // count from 2.
    EXPECT_EQ(code.NPRINTORDER, 1);
    EXPECT_EQ(name.NPRINTORDER, 2);
    EXPECT_EQ(report->GETCOLUMN(Value("PNAME"_sym)).object_value(), &name);
    EXPECT_EQ(report->GETCOLUMN(Value(2)).object_value(), &code);
    // The list has three entries, so 0, 4 and -1 lie outside it. "PCOD" is the start of an
    // existing name and must not match.
    for (const Value& missing : {Value(0), Value(4), Value(-1), Value("PRATE"_sym), Value("PCOD"_sym)})
        EXPECT_TRUE(report->GETCOLUMN(missing).is_nil()) << missing.to_text();
    // A hidden column at the right end must be passed over in the search for the last printable
    // one.
    add("HIDDEN", Value("Hidden"), spec("CHARACTERFS", {Value(3)}), Value(), false, false, Value(), false);
    EXPECT_EQ(report->LASTPRINTABLECOL().object_value(), &name);
    // A class that is not a column is refused.
    EXPECT_THROW(report->ADDCOLUMN({"X"_sym, Value(), spec("CHARACTERFS", {Value(3)}), Value(), Value(), Value(),
                                    Value(), Value(), Value(), Value(), Value(), Value(), Value(), "TBCAPTION"_sym}),
                 rt::Error);
    // The special row and three columns: the refused class left nothing behind in the list.
    EXPECT_EQ(count(), 4u);
}

TEST_F(ReportColumns, ThePageWidensToTheColumnsButNeverBelow79) {
    // 60.4 characters of print width: the page stays at 79.
    add("A", Value("A"), spec("CHARACTERFS", {Value(30)}), Value(29.4));
    add("B", Value("B"), spec("CHARACTERFS", {Value(29)}));
    EXPECT_EQ(report->COLSPRNWIDTH(), 60);  // 29.4 + 1 and 29 + 1
    // Starts from 0 to prove that the reset itself raises the page to the minimum.
    report->PAGEWIDTH = 0;
    EXPECT_EQ(report->COLSPRNWIDTHRESET(), 61);  // the given width gives way to 30 + 1
    EXPECT_EQ(report->PAGEWIDTH, 79);
    // The data widths are (30 + 1) + (29 + 1) = 61; the width given for the first column plays no
    // part in them.
    EXPECT_EQ(report->COLSDATAWIDTH(), 61);

    report->CLEARCOLUMNLIST();
    for (const char* n : {"A", "B", "C", "D"}) add(n, Value(n), spec("CHARACTERFS", {Value(34)}));
    // Four columns of 34 characters with 1 extra each: 4 x 35 = 140.
    EXPECT_EQ(report->COLSPRNWIDTHRESET(), 140);
    EXPECT_EQ(report->PAGEWIDTH, 140);
    EXPECT_EQ(report->COLSPRNWIDTH(), 140);

    // Compressed, the same columns fit 140 / 1.7 = 82.35; elite as well 68.6, so 79.
    rt::assign(*report, "COLCOMPRESS"_sym, Value(true));
    EXPECT_EQ(report->COLSPRNWIDTHRESET(), 82);
    EXPECT_EQ(report->PAGEWIDTH, 82);
    // Compressed stays on, so both factors apply: 140 / 1.7 / 1.2 = 68.63, which rounds to 69 and
    // falls below the minimum page.
    rt::assign(*report, "COLELITE"_sym, Value(true));
    EXPECT_EQ(report->COLSPRNWIDTHRESET(), 69);
    EXPECT_EQ(report->PAGEWIDTH, 79);
    // Switching one pitch off must leave the other in force, and the widths start again from the
    // normal ones.
    rt::assign(*report, "COLCOMPRESS"_sym, Value(false));
    EXPECT_EQ(report->COLSPRNWIDTHRESET(), 117);  // 140 / 1.2 = 116.67
    EXPECT_TRUE(report->COLELITE());
    EXPECT_FALSE(report->COLCOMPRESS());

    // The bare calculation, without any column: a width of 12 in each of the four combinations.
    EXPECT_DOUBLE_EQ(report->GETPRNWIDTH(Value(12), Value(true), Value(false)), 12 / 1.7);
    EXPECT_DOUBLE_EQ(report->GETPRNWIDTH(Value(12), Value(false), Value(true)), 10);
    EXPECT_DOUBLE_EQ(report->GETPRNWIDTH(Value(12), Value(false), Value(false)), 12);
    EXPECT_DOUBLE_EQ(report->GETPRNWIDTH(Value(12), Value(true), Value(true)), 12 / 1.7 / 1.2);
}

TEST_F(ReportColumns, AmountColumnsFollowTheReportsUnit) {
    // Each case gives the report's unit, the decimals the column should end up with, and the same
    // amount both as column text and as a scaled number.
    struct Case {
        int rounded_by;
        int decimals;
        const char* text;  // 1,500,000 in the column
        double unit;       // AMTROUNDEDBY of 1,500,000
    } cases[] = {
        {2, 3, "  1500000.000", 1500000},  // the given spec is kept
        {0, 0, "      1500000", 1500000},
        {-3, 2, "      1500.00", 1500},
        {-5, 2, "        15.00", 15},
        {-7, 2, "         0.15", 0.15},
    };
    // Every case starts with a new report, so the amount column is the only one besides the
    // special row.
    for (const Case& k : cases) {
        report = fresh("TBWINREPORT");
        report->VALROUNDEDBY = k.rounded_by;
        // The spec asks for 3 decimals, a number the report does not choose by itself. A kept spec
        // can therefore be told from a replaced one.
        const Value c = report->ADDAMTCOLUMN({"NETAMT"_sym, Value("Net Amount"),
                                              spec("NUMERICFS", {Value(13), Value(3)}), Value(), Value(2)});
        auto& amount = dynamic_cast<TBREPORTAMTCOL&>(*c.object_value());
        EXPECT_EQ(amount.VALROUNDEDBY, k.rounded_by);
        // The length survives the change of decimals, so the column width does not depend on the
        // unit.
        EXPECT_EQ(rt::access(amount.OFIELDSPEC, "LENGTH"_sym).as_long(), 13);
        EXPECT_EQ(rt::access(amount.OFIELDSPEC, "DECIMALS"_sym).as_long(), k.decimals) << k.rounded_by;
        rt::assign(amount, "VALUE"_sym, Value(1500000));
        // The text fills all 13 characters, aligned to the right, and the scaling happens in the
        // column, since the full amount was assigned.
        EXPECT_EQ(text(amount), k.text) << k.rounded_by;
        EXPECT_DOUBLE_EQ(report->AMTROUNDEDBY(Value(1500000)).as_number(), k.unit) << k.rounded_by;
    }
    EXPECT_TRUE(report->AMTROUNDEDBY(Value()).is_nil());
    const Value ac = report->ADDACAMTCOLUMN({"BAL"_sym, Value("Balance"), spec("NUMERICFS", {Value(12), Value(2)})});
    EXPECT_TRUE(rt::is_instance_of(*ac.object_value(), "TBREPORTACAMTCOL"_sym));
    // A plain number in the place of the field spec is refused before any column is created.
    EXPECT_THROW(report->ADDAMTCOLUMN({"X"_sym, Value(), Value(12)}), rt::Error);

    const Value box = report->ADDBOXSIZECOL(Value("Box"));
    auto& b = dynamic_cast<TBREPORTCOL&>(*box.object_value());
    EXPECT_EQ(report->BOXSIZECOL.object_value(), &b);
    EXPECT_FALSE(b.LPRINTABLE);
    EXPECT_EQ(b.ALIGNMENT, 2);
    // With no extra space the print width is exactly the 4 given.
    EXPECT_EQ(b.NEXTRASPACE, 0);
    EXPECT_DOUBLE_EQ(b.NWIDTH, 4);
    const Value cargo = report->ADDCARGOCOL(Value("Cargo"), spec("CHARACTERFS", {Value(7)}), Value(7), Value(1));
    EXPECT_EQ(report->CARGOCOL.object_value(), cargo.object_value());
    // The amount columns are 13 + 1 and 12 + 1 wide, which makes 27.
    EXPECT_EQ(report->COLSPRNWIDTH(), 27);  // the two amount columns; box size and cargo do not print
}

TEST_F(ReportColumns, ACaptionCoversTheNilCaptionsToItsLeft) {
    // Line 1 "Sales" spans the three columns; line 2 gives each its own.
    const Value fs = spec("CHARACTERFS", {Value(10)});
    add("QTY", Value(rt::Array{Value(), Value("Qty")}), fs);
    add("FREE", Value(rt::Array{Value(), Value("Free")}), fs);
    add("VALUE", Value(rt::Array{Value("Sales"), Value("Value")}), fs);
    add("REMARK", Value(rt::Array{Value(), Value()}), fs);  // nil on both, right of every caption
    report->RESETCAPTIONS();

    // The first number is the list position, so 2 is QTY and 5 is REMARK; the second is the
    // caption line.
    auto line = [&](int col_no, int line_no) -> TBCAPTION& {
        return dynamic_cast<TBCAPTION&>(*col(col_no).caption_line(Value(line_no)).object_value());
    };
    // Each column has 10 characters and 1 extra. The three together make 33, less the extra one of
    // the covering column itself, while the print width keeps all 33.
    EXPECT_EQ(line(4, 1).DATAWIDTH, 32);
    EXPECT_DOUBLE_EQ(line(4, 1).PRNWIDTH, 33);
    EXPECT_EQ(line(4, 1).ALIGNMENT, 6);
    EXPECT_TRUE(line(4, 1).UL);
    // Columns 2 and 3 gave their width to the caption on their right. Column 5 has nothing to its
    // right, yet it ends up at 0 as well.
    for (int c : {2, 3, 5}) {
        EXPECT_EQ(line(c, 1).DATAWIDTH, 0);
        EXPECT_DOUBLE_EQ(line(c, 1).PRNWIDTH, 0);
    }
    for (int c : {2, 3, 4}) {
        EXPECT_EQ(line(c, 2).DATAWIDTH, 10);
        EXPECT_DOUBLE_EQ(line(c, 2).PRNWIDTH, 11);
        EXPECT_EQ(line(c, 2).ALIGNMENT, 2);
        EXPECT_FALSE(line(c, 2).UL);
    }
    // The spanning text is repeated in the remark of a covered column, each line with a blank in
    // front.
    EXPECT_EQ(col(2).COLREMARK, " Sales Qty");
    EXPECT_EQ(col(4).COLREMARK, " Sales Value");
    // Two empty lines leave just their two leading blanks.
    EXPECT_EQ(col(5).COLREMARK, "  ");
    // A second run refits the lines from the columns' own widths.
    report->RESETCAPTIONS();
    // Had the merged widths been kept, the second run would add the extra characters of columns 2
    // and 3 once more and reach 34.
    EXPECT_EQ(line(4, 1).DATAWIDTH, 32);
    EXPECT_EQ(line(2, 2).DATAWIDTH, 10);
}

TEST_F(ReportColumns, BarPointsStandAtTheBarsOfTheirOwnCaptions) {
    const Value fs = spec("CHARACTERFS", {Value(10)});
    // With the extra space set to 0, the one additional character of each column comes from the
    // bar.
    for (const char* n : {"A", "B", "C"}) add(n, Value(n), fs, Value(), false, true, Value(0));
    report->RESETCAPTIONS();
    const rt::Array points = report->COLBARPOINTS(Value());
    ASSERT_EQ(points.size(), 3u);
    for (const Value& p : points) {
        // Each point is measured from the bar before it, so three equal columns give three equal
        // pairs and not 11, 22, 33.
        EXPECT_EQ(p.array_value().get(1).as_long(), 10);
        EXPECT_DOUBLE_EQ(p.array_value().get(2).as_number(), 11);
    }

    // Under a spanning caption only the last bar stands on line 1.
    report->CLEARCOLUMNLIST();
    add("A", Value(rt::Array{Value(), Value("A")}), fs, Value(), false, true, Value(0));
    add("B", Value(rt::Array{Value("AB"), Value("B")}), fs, Value(), false, true, Value(0));
    add("C", Value(rt::Array{Value("C"), Value("C")}), fs);  // no bar: no point at the right edge
    report->RESETCAPTIONS();
    const rt::Array top = report->COLBARPOINTS(Value(1));
    ASSERT_EQ(top.size(), 1u);
    // Two columns of 10 + 1 make 22, and the data width leaves out the last bar: 22 - 1 = 21.
    EXPECT_EQ(top.get(1).array_value().get(1).as_long(), 21);
    EXPECT_DOUBLE_EQ(top.get(1).array_value().get(2).as_number(), 22);
    // Without a line number the lowest line counts, where A and B have their own captions and
    // bars; C has no bar.
    EXPECT_EQ(report->COLBARPOINTS(Value()).size(), 2u);
}

TEST_F(ReportColumns, BoxCharactersFollowTheOutput) {
    GOGLOBALCONST = Value();
    // One row sets the output, mail mode, rule character and attachment type, then names the
    // expected characters. A null corner stands for the full box set, since its nine characters
    // differ from one another.
    struct Case {
        bool dos;
        int target;
        bool mail;
        const char* underchar;
        const char* attachment;
        Value rule;
        const char* hz;
        const char* bar;
        const char* corner;  // every junction and corner
    } cases[] = {
        {true, 1, false, "-", "", Value(), "-", "|", "-"},
        {true, 2, false, "\xC4", "", Value(), "\xC4", "\xB3", nullptr},
        {true, 1, false, "=", "", Value("-"), "-", "|", "-"},  // the screen's "-" wins over the setting
        {true, 2, false, "", "", Value("="), "-", "|", "-"},   // no rule character set: "-"
        {true, 2, true, "-", "C", Value(), "", ",", "-"},
        {true, 2, true, "-", "P", Value(), "-", ",", "-"},
        {true, 2, true, "\xC4", "C", Value(), "", ",", nullptr},
        {false, 4, false, "\xC4", "", Value("="), "-", "|", "-"},  // grid
        {false, 5, true, "\xC4", "C", Value(), "", ",", "-"},      // export in mail mode
        {false, 1, false, "-", "", Value(), " ", " ", " "},        // Windows pages
    };
    for (const Case& k : cases) {
        report->DOSBASED = k.dos;
        report->PRINTOPT = k.target;
        report->MAILFLAG = k.mail;
        report->UNDERCHAR = k.underchar;
        std::string scope = std::string(k.dos ? "dos " : "win ") + std::to_string(k.target) + (k.mail ? " mail " : " ") +
                            k.attachment;
        // A new settings object for each case keeps the attachment type of the previous row from
        // carrying over.
        GOGLOBALCONST = Value(rt::create("GLOBALCONSTCLASS"_sym));
        rt::assign(GOGLOBALCONST, "MAILATTACHMENT"_sym, Value(k.attachment));
        // Comes last, because it reads all the fields set above.
        report->SETBARS(k.rule);
        EXPECT_EQ(report->HZBAR, k.hz) << scope;
        EXPECT_EQ(report->BAR, k.bar) << scope;
        // The corners keep the rule character even in the mail rows where the horizontal bar
        // itself is empty.
        if (k.corner) {
            for (const std::string* f : {&report->TBAR, &report->PLUSBAR, &report->INVTBAR, &report->TLCBAR,
                                         &report->TRCBAR, &report->LMCONNECT, &report->RMCONNECT, &report->BLCBAR,
                                         &report->BRCBAR})
                EXPECT_EQ(*f, k.corner) << scope;
        } else {
            EXPECT_EQ(report->TBAR, "\xC2");
            EXPECT_EQ(report->PLUSBAR, "\xC5");
            EXPECT_EQ(report->INVTBAR, "\xC1");
            EXPECT_EQ(report->TLCBAR, "\xDA");
            EXPECT_EQ(report->TRCBAR, "\xBF");
            EXPECT_EQ(report->LMCONNECT, "\xC3");
            EXPECT_EQ(report->RMCONNECT, "\xB4");
            EXPECT_EQ(report->BLCBAR, "\xC0");
            EXPECT_EQ(report->BRCBAR, "\xD9");
        }
        // SETBARS builds the underline strings for DOS, grid and export output; for the remaining
        // row they would still hold the previous case's values.
        if (k.dos || k.target >= 4) {
            // An empty rule character repeated 79 times is still empty, so the expected length is
            // then 0.
            EXPECT_EQ(report->UNDERLINESTR, std::string(*k.hz ? 79 : 0, *k.hz ? k.hz[0] : ' ')) << scope;
            EXPECT_EQ(report->LARGEUNDERSTR.size(), *k.hz ? 132u : 0u) << scope;
        }
    }
    // The settings object is global and would otherwise reach the tests that follow.
    GOGLOBALCONST = Value();
    // A column takes the report's bar character of the moment.
    report->DOSBASED = true;
    report->PRINTOPT = 2;
    report->MAILFLAG = true;
    report->UNDERCHAR = "-";
    // Mail mode makes the vertical bar a comma, and the column added afterwards has to report that
    // character as its own.
    report->SETBARS(Value());
    add("A", Value("A"), spec("CHARACTERFS", {Value(3)}), Value(), false, true);
    EXPECT_EQ(col(2).BARCHR(Value(true)), ",");
}

TEST_F(ReportColumns, TotalsRollUpFromGroupToGrandTotal) {
    TBREPORTCOL& label = add("PARTY", Value("Party"), spec("CHARACTERFS", {Value(12)}));
    label.ALIGNMENT = 1;
    TBREPORTCOL& amount = add("AMOUNT", Value("Amount"), spec("NUMERICFS", {Value(10), Value(2)}), Value(), true);
    TBREPORTCOL& qty = add("QTY", Value("Qty"), spec("NUMERICFS", {Value(6)}));

    // No value has been assigned yet, so there is nothing in any level.
    EXPECT_TRUE(report->COLTOTALAREZERO(Value(1)));
    // Group 1: 12; printed without output, its total rolls into level 2.
    for (double v : {5.0, 7.0}) rt::assign(amount, "VALUE"_sym, Value(v));
    rt::assign(label, "VALUE"_sym, Value("A1 TRADERS"));
    rt::assign(qty, "VALUE"_sym, Value(3));
    EXPECT_TRUE(report->COLTOTALCHANGED(Value(1)));  // the value 7 against 12
    EXPECT_FALSE(report->COLTOTALAREZERO(Value(1)));
    // With printing off no page or line output is called; the totals are still placed in the
    // columns and rolled up.
    report->PRINTTOTALS({Value(1), Value(false)});
    EXPECT_EQ(text(amount), "     12.00");
    EXPECT_EQ(text(label), "A1 TRADERS  ");  // the other columns keep their values
    // Level 1 is cleared and its 12 moves to level 2, ready for the next group.
    EXPECT_EQ(total(amount, 1).as_number(), 0);
    EXPECT_EQ(total(amount, 2).as_number(), 12);
    // The column now shows 12 and level 2 holds 12, so they agree.
    EXPECT_FALSE(report->COLTOTALCHANGED(Value(2)));

    // Group 2: 5; shown with its footer label, rolled up too.
    rt::assign(amount, "VALUE"_sym, Value(5));
    label.FOOTER = Value("TOTAL");
    // Called directly to reach the printing branch, which fills in the footers, without needing
    // any page output.
    report->PRINTTOTALS_UPDATE(Value(1), Value(true), Value(true));
    EXPECT_EQ(text(label), "TOTAL       ");
    // The footer lives in the text alone; the value behind it is nil.
    EXPECT_TRUE(rt::access(label, "VALUE"_sym).is_nil());
    // A column with neither total nor footer becomes blank across its width of 6.
    EXPECT_EQ(text(qty), "      ");
    // The earlier 12 plus this group's 5.
    EXPECT_EQ(total(amount, 2).as_number(), 17);

    // The grand total shows 17 and carries it into level 3.
    report->PRINTTOTALS({Value(2), Value(false)});
    EXPECT_EQ(text(amount), "     17.00");
    // Rolling up works the same way at every level used here: 17 moves up by one and level 2
    // returns to 0.
    EXPECT_EQ(total(amount, 3).as_number(), 17);
    EXPECT_EQ(total(amount, 2).as_number(), 0);

    // Without roll-up a group stays in level 1; the next roll-up of level 2
    // clears it without carrying it.
    rt::assign(amount, "VALUE"_sym, Value(4));
    // The fifth argument turns the roll-up off, so the total is shown and stays where it is.
    report->PRINTTOTALS({Value(1), Value(false), Value(), Value(), Value(false)});
    EXPECT_EQ(text(amount), "      4.00");
    EXPECT_EQ(total(amount, 1).as_number(), 4);
    // Assigning a value normally adds it, which would make 8 here; the totals switch is held off
    // while the total is shown.
    report->COLVALUEBYTOTAL(Value(1));
    EXPECT_EQ(total(amount, 1).as_number(), 4);  // shown, not added again
    report->PRINTTOTALS({Value(2), Value(false)});
    // Level 2 was 0 at this point, so level 3 gains nothing and stays at 17, while the 4 in level
    // 1 is lost.
    EXPECT_EQ(total(amount, 1).as_number(), 0);
    EXPECT_EQ(total(amount, 3).as_number(), 17);
    // After all these calls the column's totals switch is back to what it was at creation.
    EXPECT_TRUE(amount.LPRINTTOTAL);
}

// Runs the printing path of PRINTTOTALS, which needs the output methods listed here; without any
// of them the test is skipped, not failed.
TEST_F(ReportColumns, APrintedTotalsRowReachesTheGrid) {
    for (const char* m : {"CHECKINGPAGESTOP", "CHECKINGPAGESTART", "QOUTCOLS", "QOUTCOLHZLINE"})
        if (!rt::is_method(*report, rt::Symbol(m))) GTEST_SKIP() << "needs the page and line output's " << m;
    // Target 4 is the grid, where the rules above and below are left out and the row goes to
    // GRIDDATALIST.
    report->PRINTOPT = 4;
    report->LSETPRINTON = true;
    report->PAGELENGTH = 66;
    TBREPORTCOL& label = add("PARTY", Value("Party"), spec("CHARACTERFS", {Value(12)}));
    label.ALIGNMENT = 1;
    TBREPORTCOL& amount = add("AMOUNT", Value("Amount"), spec("NUMERICFS", {Value(10), Value(2)}), Value(), true);
    for (double v : {5.0, 7.0}) rt::assign(amount, "VALUE"_sym, Value(v));
    label.FOOTER = Value("TOTAL");
    const int32_t skip = report->NCHECKPAGESKIP;
    report->PRINTTOTALS({Value(1)});
    // The pause in page checking was ended again, so the counter is back at its starting value.
    EXPECT_EQ(report->NCHECKPAGESKIP, skip);
    const Value row = last_of(report->GRIDDATALIST);
    ASSERT_TRUE(row.is_array());
    const rt::Array cells = row.array_value();
    // One cell for the special row and one for each of the two columns.
    ASSERT_EQ(cells.size(), 3u);
    EXPECT_EQ(rt::string_or_empty(cells.get(1)), "D");
    EXPECT_EQ(rt::string_or_empty(cells.get(2)), "TOTAL       ");
    EXPECT_EQ(rt::string_or_empty(cells.get(3)), "     12.00");
    // The roll-up was not mentioned in the call, so it took its default and carried the 12 to
    // level 2.
    EXPECT_EQ(total(amount, 2).as_number(), 12);
}

TEST_F(ReportColumns, ValuesOfAllColumnsAtOnce) {
    TBREPORTCOL& code = add("PCODE", Value("Code"), spec("CHARACTERFS", {Value(6)}));
    TBREPORTCOL& amount = add("AMOUNT", Value("Amount"), spec("NUMERICFS", {Value(10), Value(2)}), Value(), true);
    TBREPORTCOL& rate = add("RATE", Value("Rate"), spec("NUMERICFS", {Value(8), Value(2)}));
    // Both numeric columns are still nil, and nil values are passed over.
    EXPECT_TRUE(report->COLVALUEAREZERO());

    // The block is called for the special row as well and has to give it its "D" back. RATE falls
    // through to 0.
    auto by_name = Value(rt::make_block([](rt::Args a) {
        const rt::Symbol n = rt::access(a[0], "SYMNAME"_sym).symbol_value();
        if (n == "PCODE"_sym) return Value("P01");
        if (n == "SPECIALROW"_sym) return Value("D");
        return Value(n == "AMOUNT"_sym ? 100 : 0);
    }));
    report->COLVALUEBYEVAL(by_name, Value(false));  // shown, not totalled
    EXPECT_EQ(text(code), "P01   ");
    EXPECT_EQ(total(amount, 1).as_number(), 0);
    // The switch was off just for the assignment and is on again afterwards.
    EXPECT_TRUE(amount.LPRINTTOTAL);
    EXPECT_FALSE(report->COLVALUEAREZERO());
    // A nil second argument means adding, so the same values now reach level 1, which still held
    // 0.
    report->COLVALUEBYEVAL(by_name, Value());
    EXPECT_EQ(total(amount, 1).as_number(), 100);

    // Zero in one numeric column and nil in the other: both pass the zero test.
    rt::assign(amount, "VALUE"_sym, Value(0));
    rt::assign(rate, "VALUE"_sym, Value());
    EXPECT_TRUE(report->COLVALUEAREZERO());  // the code's text plays no part

    code.FOOTER = Value("TOTAL");
    report->EMPTYALLCOLS();
    report->EMPTYALLFOOTER();
    EXPECT_TRUE(rt::access(code, "VALUE"_sym).is_nil());
    // Emptying the value leaves a text of six blanks, so the column still takes up its width.
    EXPECT_EQ(text(code), "      ");
    EXPECT_TRUE(code.FOOTER.is_nil());
    // The special row is left out of the emptying and keeps its mark.
    EXPECT_EQ(rt::string_or_empty(rt::access(col(1), "VALUE"_sym)), "D");
}

}  // namespace reportcolumns_test

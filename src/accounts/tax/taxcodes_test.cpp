/*
 * Checks listing, numbering, clean-up and change of tax codes on tables the trade fixture
 * supplies, judging a change by the codes read back from those tables. The tests share a
 * process-wide list of principals, which a registered runtime function hands to the routines, so a
 * test alters the list to work with more than one principal. Helpers write tax types, build rows
 * like those of the listing and read a column back through a newly opened table. The last test
 * also kills a forked child in the middle of a change and undoes what it left.
 */
#include "accounts/tax/taxcodes.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>

#include "accounts/register.h"
#include "accounts/rewrite.h"
#include "platform/os/test_cpu.h"
#include "platform/runtime/compiler.h"
#include "platform/runtime/stored.h"
#include "tables/kit/settings.h"
#include "trade/testkit.h"

using namespace tradetest;

namespace taxcodestest {

// The principals the tax-code routines walk: one unless a test names more.
std::vector<std::pair<std::string, std::string>>& principal_list() {
    // Static, so it outlives each test. Callers get a reference and may replace the contents,
    // which the next call of the registered function then returns.
    static std::vector<std::pair<std::string, std::string>> list{{"1", ""}};
    return list;
}

// Registers at most once per process, through the initialiser of a local static. A function
// already registered under the name is left in place, and the list above then has no effect on it.
void use_principal_list() {
    static const bool once = [] {
        if (!rt::is_function("GETPCOMPANYARRAY"_sym))
            rt::register_function("GETPCOMPANYARRAY", [](rt::Args) {
                rt::Array out;
                // The list is read at call time, not at registration, so a test may change it
                // after SetUp.
                for (const auto& [code, alias] : principal_list()) out.add(Value(rt::Array{Value(code), Value(alias)}));
                return Value(out);
            });
        return true;
    }();
    (void)once;
}

class TaxCodes : public TradeFixture {
protected:
    void SetUp() override {
        TradeFixture::SetUp();
        accounts::register_classes();
        use_principal_list();
    }
    // Puts the single principal back, since a list of two would otherwise carry over to the next
    // test in the same process.
    void TearDown() override {
        principal_list() = {{"1", ""}};
        TradeFixture::TearDown();
    }
    // A table of the principal's files, opened while that principal is current.
    static rt::Ref<DBFSERVER> of_principal(const char* cls, const char* principal) {
        // The table is opened with PCOMP set to the wanted principal, and PCOMP is then set to
        // "1", not to its earlier value. Use it only where principal 1 is the current one.
        set_kn("PCOMP"_sym, Value(principal));
        auto t = open(cls);
        set_kn("PCOMP"_sym, Value("1"));
        return t;
    }
    // A tax type: category, between states, tax rate, I.C. rate, on MRP.
    void type(const char* code, const char* category, bool between, double rate, double ic = 0, bool mrp = false) {
        // The rate comes before the I.C. rate in the arguments: type("S0", "S", false, 0, 4)
        // stores 0 in TXRSTRATE and 4 in TXABTRATE.
        tax(code, {{"TXFLAG", Value(category)},
                   {"TXCSTFLAG", Value(between)},
                   {"TXRSTRATE", Value(rate)},
                   {"TXABTRATE", Value(ic)},
                   {"TXMRPFLAG", Value(mrp)}});
    }
    // "stored code -> suggestion" of every row, in order.
    static std::vector<std::string> suggestions() {
        std::vector<std::string> out;
        for (const Value& row : accounts::GETTAXARRAY()) {
            const rt::Array& r = row.array_value();
            // Only the stored code is trimmed. Padding in a suggestion would show up in the
            // comparison.
            out.push_back(rt::alltrim(rt::string_or_empty(r.get(2))) + "->" + rt::string_or_empty(r.get(10)));
        }
        return out;
    }
    // Opens the table afresh on each call, so it reads what is stored at that moment, and returns
    // one trimmed code per row in the order the table is walked.
    static std::vector<std::string> codes(const char* cls, const char* field) {
        auto t = open(cls);
        std::vector<std::string> out;
        for (t->go_top(); !t->eof(); t->skip(1))
            out.push_back(rt::alltrim(rt::string_or_empty(t->get(rt::Symbol(field)))));
        t->CLOSE();
        return out;
    }
    // A marked (or unmarked) row of the update window's list.
    static Value row(const char* from, const char* to, bool marked = true) {
        // Array positions count from 1. Only the three fields the change reads are filled, and the
        // old code is padded to 7 characters, the form in which the listing gives it ("X" as "X"
        // and six spaces).
        rt::Array r(13);
        r.at(1) = Value(marked);
        r.at(2) = Value(rt::padr(from, 7));
        r.at(10) = Value(to);
        return Value(r);
    }
};

TEST_F(TaxCodes, ProperCodesGiveNoRowAndImproperOnesTheirSuggestion) {
    type("SV1", "S", false, 4);
    type("IW4", "S", true, 4);
    type("C21", "P", true, 2);
    type("PC3", "S", false, 1);
    type("SC2", "P", false, 12.5);
    type("V4", "S", false, 4);  // shorter than three, found inside the list
    // PC3 has category S and SC2 category P, yet neither is listed: a code that fits the scheme
    // passes even when its first letter and its category disagree.
    EXPECT_TRUE(accounts::GETTAXARRAY().size() == 0) << ::testing::PrintToString(suggestions());

    type("X", "S", false, 4);                // SV1 exists already: numbered
    type("X12", "P", false, 12.5, 0, true);  // on MRP: reimbursement
    type("CST2", "S", true, 2);              // no form letter: C form with its central digit
    type("XW4", "P", true, 4);
    type("S0", "S", false, 0, 4);         // 0 % with an I.C. rate of 4 %
    type("ZZZ", "S", false, 7, 0, true);  // no recognised letter, on MRP; unlisted rate
    // In code order: S0 takes the first number after the bare SV1, X the next.
    EXPECT_EQ(suggestions(),
              (std::vector<std::string>{"CST2->I22", "S0->SV1_1", "X->SV1_2", "X12->PR2", "XW4->CW4", "ZZZ->SR4"}));
    // Row 3 is X, after CST2 and S0 in code order. The row starts unmarked, so a change does
    // nothing for it until its field 1 is set.
    const rt::Array first = accounts::GETTAXARRAY().get(3).array_value();
    EXPECT_FALSE(rt::is_true(first.get(1)));
    EXPECT_EQ(rt::string_or_empty(first.get(2)), "X      ");  // as stored
    EXPECT_EQ(rt::string_or_empty(first.get(3)), "V");
    EXPECT_EQ(rt::string_or_empty(first.get(4)), "1");
    EXPECT_EQ(rt::string_or_empty(first.get(11)), "S");
    EXPECT_EQ(rt::string_or_empty(first.get(13)), "");
}

TEST_F(TaxCodes, SuffixesCountTheRowsOfTheSameRun) {
    type("A", "S", false, 12.5);    // found inside the list text: proper
    type("C 1", "S", false, 12.5);  // no type letter: sales tax
    type("XV2", "S", false, 12.5);
    type("YV2", "S", false, 12.5);
    type("ZV2", "S", false, 12.5);
    // No SV2 is stored, so XV2 gets the bare code. YV2 and ZV2 must then count that row of the
    // same run and get _1 and _2. A has no row.
    EXPECT_EQ(suggestions(), (std::vector<std::string>{"C 1->SS2", "XV2->SV2", "YV2->SV2_1", "ZV2->SV2_2"}));
    type("SV2", "S", false, 12.5);
    type("SV2_3", "S", false, 12.5);
    // The last code beginning with SV2 is SV2_3, so the base is 3 + 1 = 4, and the unused numbers
    // 1 and 2 are not filled. PV2 is not stored, which gives 0.
    EXPECT_EQ(accounts::GETI("SV2", "1"), 4);
    EXPECT_EQ(accounts::GETI("PV2", "1"), 0);
}

// A table of many improper codes that all take the same suggestion, listed
// by a stored text within the run's time bound: each was sought among all
// the rows listed before it, twice, and the tax types opened and walked
// again for each, which took 30,000 codes far past the bound. Each still
// takes the next number of its run.
TEST_F(TaxCodes, ManyImproperCodesAreListedWithinTheRunsTimeBound) {
    constexpr int kCodes = 30000;
    type("SS1", "S", false, 4);  // the suggestion's own code, numbered after
    for (int i = 0; i < kCodes; ++i) {
        char code[16];
        // Zero padding makes code order equal number order, Q00000 to Q29999, so the row at
        // position i + 1 belongs to code i.
        std::snprintf(code, sizeof code, "Q%05d", i);
        type(code, "S", false, 4);
    }
    constexpr std::chrono::milliseconds kBound{6000};  // of the processor, not the clock: load slows no verdict
    // The run itself may take two minutes, far more than kBound, so a run of 20 seconds still
    // finishes and fails on the processor time measured below.
    rt::StoredBoundsScope bounds({.memory = size_t(256) << 20, .time = std::chrono::minutes(2)});
    rt::CompileOptions o;
    o.stored = rt::stored_origin("print format 30, block Lines");
    const auto started = os::test::thread_cpu_time();
    const Value v = rt::compile("GETTAXARRAY()", o)->eval({});
    EXPECT_LT(os::test::thread_cpu_time() - started, kBound);
    ASSERT_TRUE(v.is_array());
    const rt::Array rows = v.array_value();
    ASSERT_EQ(rows.size(), size_t(kCodes));
    // The first, second and last rows: i = 29999 is row 30000 and expects SS1_30000, so the
    // numbering must go well past one digit.
    for (int i : {0, 1, kCodes - 1}) {
        const rt::Array r = rows.get(i + 1).array_value();
        EXPECT_EQ(rt::string_or_empty(r.get(10)), "SS1_" + std::to_string(i + 1)) << i;
    }
}

TEST_F(TaxCodes, CleanUpKeepsEveryTaxTypeSomethingUses) {
    type("SV1", "S", false, 4);     // only in stock
    type("SV2", "S", false, 12.5);  // only named by another tax type
    type("PV1", "P", false, 4);     // in a credit note line
    type("OLD", "S", false, 4);     // nothing: deleted
    tax("IW1", {{"TXCSTSEQNO", Value("SV2")}, {"TXFLAG", Value("S")}});
    // This row is what uses IW1, and IW1 in turn names SV2, which no other row mentions.
    add(*open("TOHDR"), {{"SITXSEQNO", Value("IW1")}});
    tax("SELF", {{"TXNTSEQNO", Value("SELF")}});  // names itself: kept
    set_sys("STD_TXTYPE"_sym, Value("NOUSE"));
    tax("NOUSE", {});  // named only in the settings: deleted
    add(*open("STOCK"), {{"STTXSEQNO", Value("SV1")}});
    add(*open("CR2DTL"), {{"CDTXSEQNO", Value("PV1")}});
    EXPECT_TRUE(accounts::TAXCLEANUP());
    std::vector<std::string> left = codes("TAXTYPE", "TXSEQNO");
    // Sorted so that the check rests on which codes are left, not on the order the table gives
    // them. OLD and NOUSE are the two of the seven that go.
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"IW1", "PV1", "SELF", "SV1", "SV2"}));
}

TEST_F(TaxCodes, ChangeRewritesEveryTableAndTheSettings) {
    set_sys("STD_TXTYPE"_sym, Value("VAT"));
    // The first code is in lower case on purpose: the list must match VAT without regard to case
    // and come out as /SV1/PV4/, with PV4 untouched because no row names it.
    set_sys("VATINVTXSEQNO"_sym, Value("/vat/PV4/"));
    type("VAT", "S", false, 4);
    type("X", "S", false, 12.5);
    type("Y", "S", false, 12.5);
    // IV1 keeps its own code. Only its two references to VAT have to follow the change.
    tax("IV1", {{"TXCSTSEQNO", Value("VAT")}, {"TXNTSEQNO", Value("VAT")}});
    add(*open("PRODUCT"), {{"PDSTXSEQNO", Value("VAT")}, {"PDPTXSEQNO", Value("VAT")}});
    add(*open("PRODUCT"), {{"PDSTXSEQNO", Value("X")}, {"PDPTXSEQNO", Value("PV1")}});
    batch("P1", "B 1", {{"BHSTXSEQNO", Value("VAT")}, {"BHPTXSEQNO", Value("Y")}});
    add(*open("EXBATCH"), {{"BHPTXSEQNO", Value("VAT")}});
    for (const char* cls : {"CMHDR", "SIHDR", "SI2HDR", "TOHDR"}) add(*open(cls), {{"SITXSEQNO", Value("VAT")}});
    add(*open("PACKING"), {{"PKTXSEQNO", Value("VAT")}});
    add(*open("STOCK"), {{"STTXSEQNO", Value("X")}});
    add(*open("CRDRDTL"), {{"CDTXSEQNO", Value("VAT")}});
    add(*open("CR2DTL"), {{"CDTXSEQNO", Value("Y")}});
    add(*open("SVDTL2"), {{"SV2TXSEQNO", Value("VAT")}});
    auto formats = open("FORMAT");
    // Only a code in quotes counts in a format line. Both cases match, and the blanks inside the
    // second pair of quotes stay, while the unquoted vat of the next line is plain text.
    add(*formats, {{"FMTLINE", Value("IF TAX=\"vat\" .OR. TAX=\"VAT  \"")}});
    add(*formats, {{"FMTLINE", Value("print vat total")}});
    formats->CLOSE();
    // VAT -> SV1; X -> SV2, and a later row takes SV2 on to SV2_1; Y unmarked.
    rt::Array rows{row("VAT", "SV1"), row("X", "SV2"), row("Y", "SV2_9", false), row("SV2", "SV2_1")};
    ASSERT_TRUE(accounts::change_tax_codes(rows, nullptr));
    // The second product held X and ends at SV2_1, not SV2, so marked rows build on one another: X
    // to SV2 by the second row, then SV2 to SV2_1 by the fourth.
    EXPECT_EQ(codes("PRODUCT", "PDSTXSEQNO"), (std::vector<std::string>{"SV1", "SV2_1"}));
    EXPECT_EQ(codes("PRODUCT", "PDPTXSEQNO"), (std::vector<std::string>{"SV1", "PV1"}));
    EXPECT_EQ(codes("BATCH", "BHSTXSEQNO"), std::vector<std::string>{"SV1"});
    EXPECT_EQ(codes("BATCH", "BHPTXSEQNO"), std::vector<std::string>{"Y"});
    EXPECT_EQ(codes("EXBATCH", "BHPTXSEQNO"), std::vector<std::string>{"SV1"});
    for (const char* cls : {"CMHDR", "SIHDR", "SI2HDR", "TOHDR"})
        EXPECT_EQ(codes(cls, "SITXSEQNO"), std::vector<std::string>{"SV1"}) << cls;
    EXPECT_EQ(codes("PACKING", "PKTXSEQNO"), std::vector<std::string>{"SV1"});
    EXPECT_EQ(codes("STOCK", "STTXSEQNO"), std::vector<std::string>{"SV2_1"});
    EXPECT_EQ(codes("CRDRDTL", "CDTXSEQNO"), std::vector<std::string>{"SV1"});
    EXPECT_EQ(codes("CR2DTL", "CDTXSEQNO"), std::vector<std::string>{"Y"});
    EXPECT_EQ(codes("SVDTL2", "SV2TXSEQNO"), std::vector<std::string>{"SV1"});
    EXPECT_EQ(codes("TAXTYPE", "TXSEQNO"), (std::vector<std::string>{"IV1", "SV1", "SV2_1", "Y"}));  // code order
    // Index 0 is IV1, the first in code order, the one tax type here that refers to another.
    EXPECT_EQ(codes("TAXTYPE", "TXCSTSEQNO")[0], "SV1");
    EXPECT_EQ(codes("TAXTYPE", "TXNTSEQNO")[0], "SV1");
    EXPECT_EQ(codes("FORMAT", "FMTLINE"),
              (std::vector<std::string>{"IF TAX=\"SV1\" .OR. TAX=\"SV1  \"", "print vat total"}));
    EXPECT_EQ(rt::alltrim(tables::sys_text("STD_TXTYPE"_sym)), "SV1");
    EXPECT_EQ(tables::sys_text("VATINVTXSEQNO"_sym), "/SV1/PV4/");
}

TEST_F(TaxCodes, EveryPrincipalIsListedOnceAndChangedInItsOwnTables) {
    set_sys("MULTIPCOMP"_sym, Value(true));
    principal_list() = {{"1", ""}, {"2", "Bansal"}};
    type("X", "S", false, 4);
    add(*open("PRODUCT"), {{"PDSTXSEQNO", Value("X")}});
    auto taxes2 = of_principal("TAXTYPE", "2");
    ASSERT_TRUE(taxes2);
    // Added straight to the second principal's table, as type() takes no principal. X exists under
    // both, at 4 % in the first and 12.5 % in the second.
    add(*taxes2, {{"TXSEQNO", Value("X")}, {"TXFLAG", Value("S")}, {"TXRSTRATE", Value(12.5)}});
    add(*taxes2, {{"TXSEQNO", Value("Q")}, {"TXFLAG", Value("S")}, {"TXRSTRATE", Value(12.5)}});
    taxes2->CLOSE();
    auto products2 = of_principal("PRODUCT", "2");
    add(*products2, {{"PDSTXSEQNO", Value("X")}, {"PDPTXSEQNO", Value("Q")}});
    products2->CLOSE();
    // X once, with the first principal's rate; Q of the second.
    EXPECT_EQ(suggestions(), (std::vector<std::string>{"X->SV1", "Q->SV2"}));  // principal order first
    // The X row came from the first principal's rate, but it renames X in the second principal's
    // tables too, where the rate is 12.5 %.
    ASSERT_TRUE(accounts::change_tax_codes(rt::Array{row("X", "SV1"), row("Q", "SV2")}, nullptr));
    EXPECT_EQ(codes("PRODUCT", "PDSTXSEQNO"), std::vector<std::string>{"SV1"});
    // Does the work of codes() for principal 2, since codes() opens the tables of the current
    // principal, here 1.
    auto column = [](const char* cls, const char* field) {
        auto t = of_principal(cls, "2");
        std::vector<std::string> out;
        for (t->go_top(); !t->eof(); t->skip(1))
            out.push_back(rt::alltrim(rt::string_or_empty(t->get(rt::Symbol(field)))));
        t->CLOSE();
        return out;
    };
    EXPECT_EQ(column("PRODUCT", "PDSTXSEQNO"), std::vector<std::string>{"SV1"});
    EXPECT_EQ(column("PRODUCT", "PDPTXSEQNO"), std::vector<std::string>{"SV2"});
    EXPECT_EQ(column("TAXTYPE", "TXSEQNO"), (std::vector<std::string>{"SV1", "SV2"}));
    EXPECT_EQ(codes("TAXTYPE", "TXSEQNO"), std::vector<std::string>{"SV1"});
}

TEST_F(TaxCodes, NoMarkedRowChangesNothing) {
    type("VAT", "S", false, 4);
    add(*open("PRODUCT"), {{"PDSTXSEQNO", Value("VAT")}});
    // A list with nothing marked still counts as success: TRUE, with the tables as they were.
    ASSERT_TRUE(accounts::change_tax_codes(rt::Array{row("VAT", "SV1", false)}, nullptr));
    EXPECT_EQ(codes("PRODUCT", "PDSTXSEQNO"), std::vector<std::string>{"VAT"});
    EXPECT_EQ(codes("TAXTYPE", "TXSEQNO"), std::vector<std::string>{"VAT"});
}

TEST_F(TaxCodes, AChangeKilledHalfWayLeavesEveryTableAsItWas) {
    type("VAT", "S", false, 4);
    type("MRP", "S", false, 12.5, 0, true);
    for (int k = 0; k < 3; ++k) add(*open("PRODUCT"), {{"PDSTXSEQNO", Value("VAT")}, {"PDPTXSEQNO", Value("MRP")}});
    add(*open("STOCK"), {{"STTXSEQNO", Value("MRP")}});
    add(*open("SIHDR"), {{"SITXSEQNO", Value("VAT")}});
    // Joins five columns in a fixed order, with a bar after each code, so that one string
    // comparison covers all the tables the test filled.
    auto dump = [&] {
        std::string out;
        for (const auto& [cls, field] : std::vector<std::pair<const char*, const char*>>{{"PRODUCT", "PDSTXSEQNO"},
                                                                                         {"PRODUCT", "PDPTXSEQNO"},
                                                                                         {"STOCK", "STTXSEQNO"},
                                                                                         {"SIHDR", "SITXSEQNO"},
                                                                                         {"TAXTYPE", "TXSEQNO"}})
            for (const std::string& c : codes(cls, field)) out += c + "|";
        return out;
    };
    const std::string before = dump();
    const rt::Array rows{row("VAT", "SV1"), row("MRP", "SR2")};
    // Three points of death: at the first write, the fifth and the ninth. Each round starts from
    // the undone state of the one before.
    for (const long writes : {1L, 5L, 9L}) {
        const pid_t child = ::fork();
        if (child == 0) {
            // The hook is set in the child only, so the parent's own change at the end runs
            // through. SIGKILL cannot be caught, so no destructor or handler of the child can tidy
            // up.
            accounts::set_rewrite_write_hook([writes](long n) {
                if (n >= writes) ::raise(SIGKILL);
            });
            accounts::change_tax_codes(rows, nullptr);
            ::_exit(0);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        // A child that finished the change would leave through _exit(0) and fail here, so passing
        // proves that the kill took place.
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << writes;
        // Something must already differ on disk, otherwise the undo below would have nothing to
        // prove. The undo then reports the one rewrite it took back.
        EXPECT_NE(dump(), before) << writes;
        EXPECT_EQ(accounts::undo_cut_short_rewrites(), 1);
        EXPECT_EQ(dump(), before) << writes;
    }
    ASSERT_TRUE(accounts::change_tax_codes(rows, nullptr));
    // Three sales codes and three purchase codes of the products, one of stock, one of the
    // invoice, then the two tax types, where SR2 sorts before SV1.
    EXPECT_EQ(dump(), "SV1|SV1|SV1|SR2|SR2|SR2|SR2|SV1|SR2|SV1|");
}

}  // namespace taxcodestest

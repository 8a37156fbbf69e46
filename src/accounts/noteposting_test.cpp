// The vouchers of first-edition notes and their re-posting: each kind of
// note (credit/debit note, replacement note, return to a supplier) posts a
// balanced voucher with its accounts and narrations; a re-posting leaves the
// ledger as one posting would; a note marked as not posted loses its
// voucher; a note naming no account posts nothing and says so; returns to
// suppliers go through the hand review while vouchers may be edited.
#include "accounts/noteposting.h"

#include "accounts/notevoucher.h"
#include "accounts/purchaseposting.h"
#include "accounts/repostcommands.h"
#include "accounts/trialkit.h"
#include "platform/gui/robot.h"
#include "platform/gui/winconst.h"
#include "trade/purchase.h"
#include "ui/grid/browser.h"
#include "ui/lookups/codeamount.h"

using namespace accountstest;

namespace {

// Gives the tests a small set of books: tax types, one customer, one supplier and one purchase
// type, each tied to ledger accounts. A test enters notes with note(), goods() and line(), runs
// repost(), then compares the ledger text and the stored nets.
class FirstEditionNotes : public TrialFixture {
protected:
    void SetUp() override {
        TrialFixture::SetUp();
        for (const char* cls :
             {"CRDRHDR", "CRDRDTL", "CR2HDR", "CR2DTL", "TAXTYPE", "BATCH", "CUSTOMER", "SUPPLIER", "PURMAS"})
            check(cls);
        for (const char* c :
             {"CUST", "SUP", "SALES", "SRET", "EXPIRY", "PURRET", "VAT", "DISC", "ROUND", "ADJ", "DIFF"})
            account(c);
        set_kn("PCOMP"_sym, Value(""));
        set_sys("DEFAULTSSR"_sym, Value("A"));
        // The tests start with one series, no hand review and no rounding. Those that need one of
        // these switch it on themselves before they re-post.
        set_sys("MULTISERIES"_sym, Value(false));
        set_sys("EDTPIVOUCHER"_sym, Value(false));
        set_sys("ROUNDIT"_sym, Value(false));
        auto taxes = open("TAXTYPE");
        // The accounts differ so that the ledger shows which one was chosen. Goods of type "R"
        // with the tax inside the line go to TXRPOSTAC (SRET), the same goods under method "T" go
        // to TXPOSTAC (SALES) with the tax on TXTAXAC, and type "E" goes to TXEPOSTAC.
        add(*taxes, {{"TXSEQNO", Value("S5")},
                     {"TXFLAG", Value("S")},
                     {"TXRSTRATE", Value(5)},
                     {"TXPOSTAC", Value("SALES")},
                     {"TXRPOSTAC", Value("SRET")},
                     {"TXEPOSTAC", Value("EXPIRY")},
                     {"TXTAXAC", Value("VAT")}});
        // Returns to suppliers take their goods account from TXPOSTAC, here PURRET, with the tax
        // either inside that line or on VAT.
        add(*taxes, {{"TXSEQNO", Value("P5")},
                     {"TXFLAG", Value("P")},
                     {"TXRSTRATE", Value(5)},
                     {"TXPOSTAC", Value("PURRET")},
                     {"TXTAXAC", Value("VAT")}});
        // It has no rate, so a goods line of 100 stays 100 in the voucher.
        add(*taxes, {{"TXSEQNO", Value("P0")}, {"TXFLAG", Value("P")}, {"TXPOSTAC", Value("ADJ")}});
        // A tax type nobody gave an account.
        add(*taxes, {{"TXSEQNO", Value("N0")}, {"TXFLAG", Value("S")}});
        taxes->CLOSE();
        auto c = open("CUSTOMER");
        // Vouchers name the account in CUACISNO, not the customer's code: notes are entered for C1
        // and the ledger lines read CUST.
        add(*c, {{"CUCODE", Value("C1")}, {"CUACISNO", Value("CUST")}});
        c->CLOSE();
        auto s = open("SUPPLIER");
        add(*s, {{"SUCODE", Value("S1")}, {"SUACISNO", Value("SUP")}});
        s->CLOSE();
        auto pm = open("PURMAS");
        // Only notes that carry this purchase type's name in CHPMNAME get a difference line on
        // DIFF. The other returns spread the difference over their goods lines.
        add(*pm, {{"PMNAME", Value("WITH DIFF")}, {"PMDIFFAC", Value("DIFF")}});
        pm->CLOSE();
    }

    // A note header of the letter in series A.
    void note(const char* letter, int number, double net, Row more = {}) {
        // Returns to suppliers live in their own pair of tables. line() makes the same choice for
        // the detail table, so the two must stay in step or a header is left without its lines.
        auto h = open(std::string(letter) == "t" ? "CR2HDR" : "CRDRHDR");
        Row row{{"CHSERIES", Value(letter)},
                {"CHSSR", Value("A")},
                {"CHSEQNO", Value(number)},
                {"CHDATE", date(2024, 6, 3)},
                {"CHSTOCKIST", Value(std::string(letter) == "t" ? "S1" : "C1")},
                {"CHNETAMT", Value(net)},
                {"CHPOSTING", Value(true)}};
        // Extra fields are added after the defaults, so a field named again stands twice in the
        // row and the later value has to win. The tests count on this when they give another
        // CHDATE or CHSSR.
        row.insert(row.end(), more.begin(), more.end());
        add(*h, row);
        h->CLOSE();
    }
    // A goods line of ten at 100 (1000 before tax), or a line as given.
    void goods(const char* letter, int number, const char* tax, const char* method, Row more = {}) {
        // With a 5% type the line is worth 1000 + 50 = 1050. An empty method keeps the 50 inside
        // the goods line, while "T" puts it on the tax account.
        Row row{{"CDTYPE", Value("R")},        {"CDPDCODE", Value("P1")},   {"CDQTY", Value(10)},
                {"CDPRICE", Value(100)},       {"CDBOXSIZE", Value(1)},     {"CDTXSEQNO", Value(tax)},
                {"CDTXMETHOD", Value(method)}, {"CDDATE", date(2024, 6, 3)}};
        row.insert(row.end(), more.begin(), more.end());
        line(letter, number, row);
    }
    // Writes just the key of the note in series A and the fields given, with no defaults. A line
    // on an account therefore has to bring its own CDTYPE, CDPOSTAC and CDAMOUNT.
    void line(const char* letter, int number, const Row& fields) {
        auto l = open(std::string(letter) == "t" ? "CR2DTL" : "CRDRDTL");
        Row row{{"CDSERIES", Value(letter)}, {"CDSSR", Value("A")}, {"CDSEQNO", Value(number)}};
        row.insert(row.end(), fields.begin(), fields.end());
        add(*l, row);
        l->CLOSE();
    }
    // Runs the direct command for series A over June 2024. A note dated in July or entered in
    // another series lies outside it.
    static void repost(const char* letter) {
        CRDRREPOST({Value(letter), Value(true), date(2024, 6, 1), date(2024, 6, 30), Value("A")});
    }
    // Two credit notes of goods, as a trial runs their re-posting (the run
    // says nothing of itself).
    void two_notes() {
        note("o", 1, 1050), goods("o", 1, "S5", "T");
        // The entered net of 1000 is less than the voucher's 1050, so re-posting this note also
        // has to write its header. An interrupted run can thus stop between the ledger and the
        // header as well.
        note("o", 2, 1000), goods("o", 2, "S5", "");
    }
    // A member rather than a method, so that it can be handed as it is to the trial helpers. The
    // result is true whatever was posted, so it tells nothing about the ledger.
    std::function<bool()> repost_credit_notes = [] {
        repost("o");
        return true;
    };
    // The ledger without the serials: "series|number|account|amount|narration".
    std::string vouchers() {
        // Serials are cut out so that the expected text need not know them. Where the serials
        // matter as well, a test compares ledger_text() itself.
        std::string out, all = ledger_text();
        for (size_t at = 0; at < all.size();) {
            const size_t end = all.find('\n', at);
            // The cut runs from the second bar up to the third, which takes out the serial and one
            // bar: "oA |000001|1|CUST|..." becomes "oA |000001|CUST|...".
            std::string l = all.substr(at, end - at);
            const size_t a = l.find('|', l.find('|') + 1), b = l.find('|', a + 1);
            l.erase(a, b - a);
            // Searched for after the first cut, since that cut moved the last bar. The bar goes
            // too, so a line ends with its narration.
            l.erase(l.rfind('|'));  // no due dates here
            out += l + "\n";
            // Continues behind the newline just found, so the ledger text must end its last line
            // with a newline too.
            at = end + 1;
        }
        return out;
    }
    // Reads through the whole table and compares the number alone, not the letter or series. Notes
    // that share a header table must therefore have different numbers in a test that asks for
    // their net. The result is -1 when no header has the number.
    double stored_net(const char* cls, int no) {
        auto h = open(cls);
        double n = -1;
        for (h->go_top(); !h->eof(); h->skip(1))
            if (number(*h, "CHSEQNO") == no) n = number(*h, "CHNETAMT");
        h->CLOSE();
        return n;
    }
};

}  // namespace

TEST_F(FirstEditionNotes, EachKindOfNoteGivesItsVoucher) {
    // One row makes its note, names the letter to re-post and gives the voucher text to be found
    // afterwards. The notes stay in the tables, so later cases run with the earlier ones still
    // there.
    struct Case {
        const char* name;
        std::function<void()> make;
        const char* letter;
        std::string ledger;
    } cases[] = {
        {"credit note, tax inside the line", [&] { note("o", 1, 1000), goods("o", 1, "S5", ""); }, "o",
         "oA |000001|CUST|1050.00|Cr. Note No. A000001\n"
         "oA |000001|SRET|-1050.00|Cr. Note No. A000001\n"},
        {"credit note, tax on its own account",
         [&] {
             // A reference given in the header is added to the narration of each ledger line, with
             // the number padded by blanks and the date written day first.
             note("o", 2, 1050, {{"CHREFNO", Value("R9")}, {"CHREFDATE", date(2024, 5, 30)}}), goods("o", 2, "S5", "T");
         },
         "o",
         "oA |000002|CUST|1050.00|Cr. Note No. A000002 REF.No.R9                   dt.30/05/2024\n"
         "oA |000002|SALES|-1000.00|Cr. Note No. A000002 REF.No.R9                   dt.30/05/2024\n"
         "oA |000002|VAT|-50.00|Cr. Note No. A000002 REF.No.R9                   dt.30/05/2024\n"},
        {"replacement note of expired goods and an account line with remarks",
         [&] {
             note("m", 3, 1050);
             // The type "E" given here replaces the default "R" and sends the 1050 to EXPIRY
             // instead of SRET.
             goods("m", 3, "S5", "", {{"CDTYPE", Value("E")}});
             line("m", 3,
                  {{"CDTYPE", Value("C")},
                   {"CDPOSTAC", Value("ADJ")},
                   {"CDAMOUNT", Value(20)},
                   {"CDREMARKS", Value("HANDLING")}});
             // A second line on the same account is added to the first: 20 + 5 = 25 in one ledger
             // line, which keeps the narration HANDLING of the line that had remarks. The customer
             // gets 1050 + 25 = 1075.
             line("m", 3, {{"CDTYPE", Value("C")}, {"CDPOSTAC", Value("ADJ")}, {"CDAMOUNT", Value(5)}});
         },
         "m",
         "mA |000003|CUST|1075.00|Cr. Note No. A000003\n"
         "mA |000003|EXPIRY|-1050.00|Cr. Note No. A000003\n"
         "mA |000003|ADJ|-25.00|HANDLING\n"},
        {"debit note on an account of its own",
         [&] {
             // A negative amount turns both sides round: the customer's account gets -30 and ADJ
             // gets 30. The narration then reads "Dr. Note".
             note("o", 6, -30);
             line("o", 6, {{"CDTYPE", Value("D")}, {"CDPOSTAC", Value("ADJ")}, {"CDAMOUNT", Value(-30)}});
         },
         "o",
         "oA |000006|CUST|-30.00|Dr. Note No. A000006\n"
         "oA |000006|ADJ|30.00|Dr. Note No. A000006\n"},
        {"return to a supplier, short of its stored net, spread over the lines",
         [&] { note("t", 4, 1000), goods("t", 4, "P5", ""); }, "t",
         "tA |000004|SUP|-1000.00|Ret.to Sup. Note No. A000004\n"
         "tA |000004|PURRET|1000.00|Ret.to Sup. Note No. A000004\n"},
        {"return to a supplier whose first line cannot take the whole difference",
         [&] {
             // The lines come to 1050 + 100 = 1150 against a stored net of 95, so 1055 has to come
             // off. The first line gives up its whole 1050 and drops out of the voucher, and the
             // second gives the last 5 and stays at 95.
             note("t", 7, 95);
             goods("t", 7, "P5", "");
             goods("t", 7, "P0", "", {{"CDQTY", Value(1)}});
         },
         "t",
         "tA |000007|SUP|-95.00|Ret.to Sup. Note No. A000007\n"
         "tA |000007|ADJ|95.00|Ret.to Sup. Note No. A000007\n"},
        {"return to a supplier whose purchase type has a difference account",
         [&] {
             // The goods and tax lines keep their full 1000 and 50. The 50 by which they exceed
             // the stored net goes to DIFF as -50, so that the voucher still balances.
             note("t", 5, 1000, {{"CHPMNAME", Value("WITH DIFF")}}), goods("t", 5, "P5", "T");
         },
         "t",
         "tA |000005|SUP|-1000.00|Ret.to Sup. Note No. A000005\n"
         "tA |000005|PURRET|1000.00|Ret.to Sup. Note No. A000005\n"
         "tA |000005|VAT|50.00|Ret.to Sup. Note No. A000005\n"
         "tA |000005|DIFF|-50.00|Ret.to Sup. Note No. A000005\n"},
    };
    // The cases share one ledger. Each run re-posts the earlier notes of its letter too, so the
    // first credit note is posted three times by the end.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.make();
        repost(c.letter);
        EXPECT_EQ(ledger_faults(), "");
        const std::string all = vouchers();
        // Looks for the voucher inside the whole text, because the vouchers of earlier cases stand
        // there as well.
        EXPECT_NE(all.find(c.ledger), std::string::npos) << all;
    }
    // Credit/debit and replacement notes take the voucher's net; a return
    // keeps the net it was entered with.
    EXPECT_EQ(stored_net("CRDRHDR", 1), 1050);
    // Entered as 1050 and raised to 1075 by the two account lines.
    EXPECT_EQ(stored_net("CRDRHDR", 3), 1075);
    EXPECT_EQ(stored_net("CR2HDR", 4), 1000);
    // The four customer notes add up to 3145. A voucher left standing twice by the repeated runs
    // would make the balance differ, which the search for text above would not notice.
    EXPECT_EQ(balance("CUST"), 1050 + 1050 + 1075 - 30);
    // Notes 4, 7 and 5 give 1000 + 95 + 1000, the stored nets and not the sums of their lines.
    EXPECT_EQ(balance("SUP"), -2095);
}

TEST_F(FirstEditionNotes, DiscountsAndRoundOffGetTheirOwnLines) {
    set_sys("DISC_AC"_sym, Value("DISC"));
    // Opened in the order TX_NO so that the seek below can find the tax type by its number.
    auto taxes = make_server("TAXTYPE", Value(true), Value("TX_NO"));
    ASSERT_TRUE(taxes->seek(Value("S5"), false));
    // The tax is now taken on the value before the discount: 5% of 1000 is 50, where 5% of the
    // discounted 900 would be 45.
    edit(*taxes, {{"TXBEFOREDS", Value(true)}});
    taxes->CLOSE();
    // 10% off 1000 before a 5% tax on the full value: 1000 + 50 less 100.
    note("o", 1, 950);
    goods("o", 1, "S5", "", {{"CDDISCOUNT", Value(10)}, {"CDDISCTYPE", Value("%")}});
    // Without a discount account a discount stays inside the line; 1050.40
    // rounds to 1050 with the 0.40 on the round-off account.
    note("o", 2, 1050.4, {{"CHDATE", date(2024, 6, 4)}});
    // Ten at 100.04 are 1000.40, and 5% tax adds 50.02, so the goods line is 1050.42. Rounded to
    // 1050, it leaves 0.42 for the ROUND line.
    goods("o", 2, "S5", "", {{"CDPRICE", Value(100.04)}});
    repost("o");
    EXPECT_NE(vouchers().find("oA |000001|CUST|950.00|Cr. Note No. A000001\n"
                              "oA |000001|SRET|-1050.00|Cr. Note No. A000001\n"
                              "oA |000001|DISC|100.00|Cr. Note No. A000001\n"),
              std::string::npos)
        << vouchers();
    set_sys("DISC_AC"_sym, Value(""));
    set_sys("ROUNDIT"_sym, Value(true));
    // Note 2 bears this very date and is expected rounded, so the first day of rounding counts as
    // part of it.
    set_sys("ROUNDDT"_sym, date(2024, 6, 4));
    set_sys("ROUND_AC"_sym, Value("ROUND"));
    // The notes are unchanged and only the settings differ, so this run has to rebuild both
    // vouchers from their lines. The discount line of note 1 folds back into SRET: 1050 - 100 =
    // 950.
    repost("o");
    const std::string all = vouchers();
    EXPECT_NE(all.find("oA |000001|CUST|950.00|Cr. Note No. A000001\n"
                       "oA |000001|SRET|-950.00|Cr. Note No. A000001\n"),
              std::string::npos)
        << all;
    EXPECT_NE(all.find("oA |000002|CUST|1050.00|Cr. Note No. A000002\n"
                       "oA |000002|SRET|-1050.42|Cr. Note No. A000002\n"
                       "oA |000002|ROUND|0.42|R/o Diff. for Cr. Note No. A000002\n"),
              std::string::npos)
        << all;
    EXPECT_EQ(ledger_faults(), "");
    // Without a round-off account the difference goes into the first line.
    set_sys("ROUND_AC"_sym, Value(""));
    // The 0.42 now comes off the goods line, which goes from 1050.42 to 1050.00.
    repost("o");
    EXPECT_NE(vouchers().find("oA |000002|CUST|1050.00|Cr. Note No. A000002\n"
                              "oA |000002|SRET|-1050.00|Cr. Note No. A000002\n"),
              std::string::npos);
    // The round-off line of the run before must have gone with the old voucher, and its amount
    // must be out of the account's balance too.
    EXPECT_EQ(balance("ROUND"), 0);
    EXPECT_EQ(ledger_faults(), "");
}

TEST_F(FirstEditionNotes, RepostingTwiceLeavesOnePostingAndUnpostedNotesLoseTheirVouchers) {
    note("o", 1, 1050), goods("o", 1, "S5", "T");
    note("o", 2, 1050), goods("o", 2, "S5", "");
    repost("o");
    // Taken with the serials, so the second run has to give the same ones again and not just the
    // same accounts and amounts.
    const std::string once = ledger_text();
    repost("o");
    EXPECT_EQ(ledger_text(), once);
    EXPECT_EQ(ledger_faults(), "");
    EXPECT_EQ(balance("CUST"), 2100);

    auto h = make_server("CRDRHDR", Value(true), Value("CH_NO"));
    // The key is the letter, the series and the number filled with zeros to six places.
    ASSERT_TRUE(h->seek(Value("oA000001"), false));
    edit(*h, {{"CHPOSTING", Value(false)}});
    h->CLOSE();
    repost("o");
    EXPECT_EQ(vouchers(),
              "oA |000002|CUST|1050.00|Cr. Note No. A000002\n"
              "oA |000002|SRET|-1050.00|Cr. Note No. A000002\n");
    EXPECT_EQ(balance("CUST"), 1050);
    // Of the two notes, the first alone had its tax on VAT, so a zero here shows that removing a
    // voucher also takes back its balances.
    EXPECT_EQ(balance("VAT"), 0);
    EXPECT_EQ(ledger_faults(), "");
    // Notes of other letters, series and dates are left alone.
    note("m", 1, 1050), goods("m", 1, "S5", "");
    // Dated one day after the range that repost() uses.
    note("o", 3, 1050, {{"CHDATE", date(2024, 7, 1)}}), goods("o", 3, "S5", "");
    repost("o");
    // Still the one voucher of note 2: neither the replacement note nor the July note has reached
    // the customer's account.
    EXPECT_EQ(balance("CUST"), 1050);
}

TEST_F(FirstEditionNotes, ANoteNamingNoAccountPostsNothingAndSaysSo) {
    note("o", 1, 0), goods("o", 1, "N0", "");
    // Stands behind the note that cannot be posted, to show that the run goes on after the error.
    note("o", 2, 1050), goods("o", 2, "S5", "");
    repost("o");
    // Exactly one message: the good note says nothing, and a direct run does not announce its end.
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].kind, "error");
    ui.shown.clear();
    // The note's net stays as entered; the next note is posted.
    EXPECT_EQ(stored_net("CRDRHDR", 1), 0);
    EXPECT_EQ(vouchers(),
              "oA |000002|CUST|1050.00|Cr. Note No. A000002\n"
              "oA |000002|SRET|-1050.00|Cr. Note No. A000002\n");
    EXPECT_EQ(ledger_faults(), "");
}

TEST_F(FirstEditionNotes, ReturnsToSuppliersAreNotRepostedWhileVouchersAreEditable) {
    note("t", 4, 1050), goods("t", 4, "P5", "");
    set_sys("EDTPIVOUCHER"_sym, Value(true));
    repost("t");
    EXPECT_EQ(ledger_text(), "");
    // The command answers TRUE although it refuses the run. The refusal shows in the message and
    // in the empty ledger.
    EXPECT_TRUE(repost_command("t"));
    // The direct run before was refused without a word, so the one message comes from the command.
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].caption, "Repost Purchase Invoice");
    EXPECT_EQ(ui.shown[0].text, "RePosting Not Available, Purchase Voucher Is Editable");
    ui.shown.clear();
    // Compare mode tells a stored voucher that differs, and writes nothing.
    auto lines = make_server("CR2DTL", Value(true), Value("CD2_NO"));
    auto headers = make_server("CR2HDR", Value(true), Value("CH2_NO"));
    auto taxes = make_server("TAXTYPE", Value(true), Value("TX_NO"));
    // The routine fills these arrays for its caller, who reads them after the call.
    rt::Array codes, amounts, narrations;
    // The arguments go by position. The nineteenth, true here, asks for the comparison;
    // HandEditedNotes::post passes false there to have the voucher written.
    std::vector<Value> args{
        Value(lines), Value(headers), Value(taxes),     Value(),           Value(),       Value(4),     Value("t"),
        Value("C"),   Value(4),       date(2024, 6, 3), Value("SUP"),      Value(1050.0), Value(""),    Value(""),
        Value(),      Value(codes),   Value(amounts),   Value(narrations), Value(true),   Value(false), Value("A")};
    // The ledger is empty while the note gives a voucher, so the two differ and the answer is
    // TRUE. Without the comparison the same routine returns the net amount.
    EXPECT_TRUE(rt::is_true(rt::call_function("CRDRDPUT"_sym, rt::Args(args))));
    // The supplier and PURRET, as the tax stays inside the goods line.
    EXPECT_EQ(codes.size(), 2u);
    EXPECT_EQ(ledger_text(), "");
    for (auto& t : {lines, headers, taxes}) t->CLOSE();
}

TEST_F(FirstEditionNotes, ADirectRunWithoutDatesRunsFromTheWorkingDate) {
    set_global("CURRENTDATE"_sym, date(2024, 6, 2));
    // Both notes are dated after the working date of 2 June, so it is the lock date that keeps out
    // the note of 3 June.
    set_global("LOCKDATE"_sym, date(2024, 6, 3));
    note("o", 1, 1050, {{"CHDATE", date(2024, 6, 3)}}), goods("o", 1, "S5", "");
    note("o", 2, 1050, {{"CHDATE", date(2024, 6, 4)}}), goods("o", 2, "S5", "");
    CRDRREPOST({Value("o"), Value(true), Value(), Value(), Value("A")});
    // The lock date's note stays unposted.
    EXPECT_EQ(vouchers(),
              "oA |000002|CUST|1050.00|Cr. Note No. A000002\n"
              "oA |000002|SRET|-1050.00|Cr. Note No. A000002\n");
}

// ---- the main window's commands -------------------------------------------------------------

namespace {

// A main window and a command object as the program's: the main window
// keeps the command object it used.
class NPMAINWINDOW : public rt::Object {
    RT_CLASS(NPMAINWINDOW)
public:
    // Registered below under its name, so that the commands can store their command object here
    // without knowing this C++ class.
    Value CALLCLASS;
};
const rt::Class& NPMAINWINDOW::static_class() {
    // A local static, so the class is built once, at the first call, and later calls return the
    // same object. Being creatable lets rt::create make it by name.
    static const rt::Class& c =
        rt::ClassDef<NPMAINWINDOW>("NPMAINWINDOW").creatable().ivar("CALLCLASS", &NPMAINWINDOW::CALLCLASS).build();
    return c;
}
class NPCOMMANDS : public rt::Object {
    RT_CLASS(NPCOMMANDS)
};
const rt::Class& NPCOMMANDS::static_class() {
    static const rt::Class& c = rt::ClassDef<NPCOMMANDS>("NPCOMMANDS").creatable().build();
    return c;
}

}  // namespace

TEST_F(FirstEditionNotes, ThePurchaseKindsRepostingCommandsAreRefusedWhileVouchersAreEditable) {
    // Has to come before the commands are sent, as the class above declares none of them. Another
    // test adds them to the same two classes, so within one process adding them twice has to work.
    accounts::add_repost_commands(NPMAINWINDOW::static_class(), NPCOMMANDS::static_class());
    auto main = rt::ref_cast<NPMAINWINDOW>(rt::create("NPMAINWINDOW"_sym));
    set_sys("EDTPIVOUCHER"_sym, Value(true));
    for (const char* command : {"OLDPURCHASERETURNPOSTING", "OLDPURCHINVPOSTING", "OLDTRANSFERINPOSTING"}) {
        SCOPED_TRACE(command);
        // A refused command still answers TRUE, as repost_command does.
        EXPECT_TRUE(rt::is_true(rt::send(*main, rt::Symbol(command))));
        ASSERT_EQ(ui.shown.size(), 1u);
        EXPECT_EQ(ui.shown[0].text, "RePosting Not Available, Purchase Voucher Is Editable");
        ui.shown.clear();
    }
    // The command object is made and kept even though all three commands were refused.
    EXPECT_TRUE(rt::is_instance_of(*main->CALLCLASS.object_value(), "NPCOMMANDS"_sym));
}

// ---- the hand review ------------------------------------------------------------------------

namespace {

// Starts with vouchers open to editing and one return to a supplier of 1000 plus 50 tax on its own
// account. The review therefore has three rows: the supplier, PURRET and VAT.
class HandEditedNotes : public FirstEditionNotes {
protected:
    gui::test::Robot robot;
    void SetUp() override {
        FirstEditionNotes::SetUp();
        GOMAINWINDOW = Value();
        set_sys("EDTPIVOUCHER"_sym, Value(true));
        note("t", 4, 1050), goods("t", 4, "P5", "T");
    }
    // Posts the return through the voucher routine, the review scripted.
    double post(std::function<void(gui::test::Dialog&, ui::EDITCODEAMTARRAY&)> script, bool show_stored = false) {
        // Must be set before the routine is called: the review is modal and opens inside that
        // call, which comes back only once the script has closed it. The cast throws if the window
        // is of another class.
        robot.on_modal(gui::test::Match::cls("EDITCODEAMTARRAY").caption("Edit Purchase Voucher"),
                       [&](gui::test::Dialog& d) { script(d, dynamic_cast<ui::EDITCODEAMTARRAY&>(d.window())); });
        auto lines = make_server("CR2DTL", Value(true), Value("CD2_NO"));
        auto headers = make_server("CR2HDR", Value(true), Value("CH2_NO"));
        auto taxes = make_server("TAXTYPE", Value(true), Value("TX_NO"));
        std::vector<Value> args{
            Value(lines),       Value(headers),     Value(taxes),       Value(),      Value(),
            Value(4),           Value("t"),         Value("C"),         Value(4),     date(2024, 6, 3),
            Value("SUP"),       Value(1050.0),      Value(""),          Value(""),    Value(),
            Value(rt::Array()), Value(rt::Array()), Value(rt::Array()), Value(false), Value(show_stored),
            Value("A")};
        // A number in this mode: the net as posted to the supplier, -1050 for the return of 1050.
        const double net = rt::call_function("CRDRDPUT"_sym, rt::Args(args)).number_value();
        for (auto& t : {lines, headers, taxes}) t->CLOSE();
        // Fails when the review did not open. Without this check a voucher posted with no review
        // at all could pass.
        EXPECT_TRUE(robot.all_expectations_met());
        return net;
    }
    // Rows count from 1 with the supplier first, so 2 is the goods and 3 the tax; column 3 holds
    // the amount. The grid needs the focus first for the keys to reach it, and the return at the
    // end closes the entry.
    static void type_amount(gui::test::Dialog& d, ui::EDITCODEAMTARRAY& w, int row, const char* amount) {
        d.focus("MPOSTINGBROWSER");
        rt::send(w.CODEAMTSERVER, "GOTO"_sym, {Value(row)});
        rt::send(*w.grid(), "SETCURRENTCOLUMN"_sym, {Value(3)});
        d.type(std::string(amount) + "\r");
    }
};

}  // namespace

TEST_F(HandEditedNotes, TheAmountsTheUserLeavesArePosted) {
    EXPECT_EQ(post([&](gui::test::Dialog& d, ui::EDITCODEAMTARRAY& w) {
                  // The two amounts still add up to the supplier's 1050, so the edited voucher
                  // balances: 990 + 60.
                  type_amount(d, w, 2, "990");
                  type_amount(d, w, 3, "60");
                  d.click("PBOK");
              }),
              -1050);
    EXPECT_EQ(vouchers(),
              "tA |000004|SUP|-1050.00|Ret.to Sup. Note No. A000004\n"
              "tA |000004|PURRET|990.00|Ret.to Sup. Note No. A000004\n"
              "tA |000004|VAT|60.00|Ret.to Sup. Note No. A000004\n");
    EXPECT_EQ(ledger_faults(), "");
}

TEST_F(HandEditedNotes, ALeftReviewPostsTheComputedVoucher) {
    post([&](gui::test::Dialog& d, ui::EDITCODEAMTARRAY& w) {
        type_amount(d, w, 2, "990");
        // Leaving drops the 990 already typed, and the voucher is written from the note's lines,
        // 1000 and 50.
        d.key(gui::VK_ESCAPE);
    });
    EXPECT_EQ(vouchers(),
              "tA |000004|SUP|-1050.00|Ret.to Sup. Note No. A000004\n"
              "tA |000004|PURRET|1000.00|Ret.to Sup. Note No. A000004\n"
              "tA |000004|VAT|50.00|Ret.to Sup. Note No. A000004\n");
    // Edited by hand once; reviewed again from the posted amounts and left.
    post([&](gui::test::Dialog& d, ui::EDITCODEAMTARRAY& w) {
        type_amount(d, w, 2, "990");
        type_amount(d, w, 3, "60");
        d.click("PBOK");
    });
    // Makes sure the edited voucher stands in the ledger before the third review; otherwise the
    // amounts shown there would prove nothing.
    EXPECT_NE(vouchers().find("PURRET|990.00"), std::string::npos) << vouchers();
    std::string shown;
    // With the stored amounts asked for, the review opens with 990 from the ledger. Leaving it
    // does not keep them: the voucher goes back to the computed 1000 and 50.
    post(
        [&](gui::test::Dialog& d, ui::EDITCODEAMTARRAY& w) {
            rt::send(w.CODEAMTSERVER, "GOTO"_sym, {Value(2)});
            shown = rt::str(rt::send(w.CODEAMTSERVER, "FIELDGET"_sym, {Value("PAMOUNT"_sym)}));
            d.key(gui::VK_ESCAPE);
        },
        true);
    EXPECT_EQ(rt::alltrim(shown), "990.00");
    EXPECT_EQ(vouchers(),
              "tA |000004|SUP|-1050.00|Ret.to Sup. Note No. A000004\n"
              "tA |000004|PURRET|1000.00|Ret.to Sup. Note No. A000004\n"
              "tA |000004|VAT|50.00|Ret.to Sup. Note No. A000004\n");
    EXPECT_EQ(ledger_faults(), "");
}

TEST_F(HandEditedNotes, APurchaseVoucherIsReviewedBeforeItIsWritten) {
    auto taxes = make_server("TAXTYPE", Value(true), Value("TX_NO"));
    auto system = rt::ref_cast<PITAXSYSTEM>(rt::create("PITAXSYSTEM"_sym, {Value(taxes)}));
    PITAXSYSITEM* item = nullptr;
    // Items count from 1 and a place may hold none, so each is tested before use. The code is
    // trimmed on the right because it may be padded with blanks.
    for (size_t k = 1; k <= system->ATAXTYPE.size(); ++k)
        if (system->purchase_item(k) && rt::rtrim(rt::string_or_text(system->purchase_item(k)->TAXCD)) == "P5")
            item = system->purchase_item(k);
    ASSERT_NE(item, nullptr);
    // Goods of 1000, all of it taxable; with the 50 of tax passed below they make the supplier's
    // 1050.
    item->PIGAMT = 1000, item->PITAXABLE = 1000;
    robot.on_modal(gui::test::Match::cls("EDITCODEAMTARRAY").caption("Edit Purchase Voucher"),
                   [&](gui::test::Dialog& d) {
                       auto& w = dynamic_cast<ui::EDITCODEAMTARRAY&>(d.window());
                       // Amounts are typed without the sign of the ledger. For a purchase the 990
                       // is posted as -990, while for a return the same entry is posted as 990.
                       type_amount(d, w, 2, "990");
                       type_amount(d, w, 3, "60");
                       d.click("PBOK");
                   });
    // Places not filled in below stay NIL. The order is fixed by the routine, so a value moved by
    // one place changes its meaning without a compile error.
    std::vector<Value> args(22);
    args[0] = Value(taxes), args[1] = Value(system), args[2] = Value("P"), args[3] = Value(8);
    args[4] = date(2024, 6, 1), args[5] = Value("SUP"), args[7] = Value(true), args[8] = Value("B1");
    args[10] = Value(1050.0), args[11] = Value(50.0), args[16] = Value(rt::create("PMINFO"_sym));
    args[21] = Value("A");
    EXPECT_TRUE(rt::is_true(rt::call_function("PIACPOST"_sym, rt::Args(args))));
    EXPECT_TRUE(robot.all_expectations_met());
    taxes->CLOSE();
    EXPECT_EQ(vouchers(),
              "PA |000008|SUP|1050.00|\n"
              "PA |000008|PURRET|-990.00|\n"
              "PA |000008|VAT|-60.00|\n");
    EXPECT_EQ(ledger_faults(), "");
}

TEST_F(HandEditedNotes, TheNoteCommandsOpenTheirWindowAndRunOnOk) {
    accounts::add_repost_commands(NPMAINWINDOW::static_class(), NPCOMMANDS::static_class());
    // The script just presses OK, so the range is the one the window opens with. These two dates
    // enclose the note of 3 June.
    set_global("CURRENTDATE"_sym, date(2024, 6, 1));
    set_global("ENDFY"_sym, date(2024, 6, 30));
    note("o", 1, 1050), goods("o", 1, "S5", "");
    Value progress_line;
    robot.on_modal(gui::test::Match::cls("PARAMETERWINDOW").caption("Repost Cr/Dr Note"), [&](gui::test::Dialog& d) {
        // Fetched while the window is open and read after it has closed, so the Value has to keep
        // the control alive.
        progress_line = rt::send(d.window(), "GETCONTROL"_sym, {Value("REPOST"_sym)});
        d.click("PUSHOKBUTTON");
    });
    // Hand-edited vouchers do not stop the notes to customers.
    EXPECT_TRUE(rt::is_true(rt::send(*rt::create("NPMAINWINDOW"_sym), "OLDCRDRNOTEPOSTING"_sym)));
    EXPECT_TRUE(robot.all_expectations_met());
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].caption + ": " + ui.shown[0].text, "Information: Completed");
    ui.shown.clear();
    // The text of the last note at work is left standing. Here the number is filled with blanks to
    // six places, not with zeros as in the narration.
    EXPECT_EQ(rt::string_or_text(rt::access(progress_line, "VALUE"_sym)), "Posting  No. A     1");
    EXPECT_EQ(vouchers(),
              "oA |000001|CUST|1050.00|Cr. Note No. A000001\n"
              "oA |000001|SRET|-1050.00|Cr. Note No. A000001\n");
}

TEST_F(HandEditedNotes, WithSeveralSeriesOnlyThosePickedAreReposted) {
    set_sys("MULTISERIES"_sym, Value(true));
    set_global("CURRENTDATE"_sym, date(2024, 6, 1));
    set_global("ENDFY"_sym, date(2024, 6, 30));
    check("SERIES");
    auto master = open("SERIES");
    for (const char* letter : {"A", "B"}) add(*master, {{"SRSERIES", Value(letter)}, {"SRLOCCODE", Value("01")}});
    master->CLOSE();
    note("o", 1, 1050), goods("o", 1, "S5", "");
    note("o", 2, 1050, {{"CHSSR", Value("B")}});
    // Written by hand because line() and goods() put their lines in series A, and this note
    // belongs to B.
    auto l = open("CRDRDTL");
    add(*l, {{"CDSERIES", Value("o")},
             {"CDSSR", Value("B")},
             {"CDSEQNO", Value(2)},
             {"CDTYPE", Value("C")},
             {"CDPOSTAC", Value("ADJ")},
             {"CDAMOUNT", Value(1050)}});
    l->CLOSE();
    // The picker leaves series A out.
    ui.on_select = [](const rt::Array&, const rt::Array& rows) {
        for (const Value& r : rows)
            if (rt::string_or_empty(r.array_value().get(1)) == "A") r.array_value().at(2) = Value(false);
        return true;
    };
    // Starts as false and is set inside the dialog, so the check below also fails if the window
    // did not open.
    bool has_series_button = false;
    robot.on_modal(gui::test::Match::cls("PARAMETERWINDOW").caption("Repost Cr/Dr Note"), [&](gui::test::Dialog& d) {
        has_series_button = d.has("&Series...");
        d.click("PUSHOKBUTTON");
    });
    EXPECT_TRUE(repost_command("o"));
    EXPECT_TRUE(robot.all_expectations_met());
    EXPECT_TRUE(has_series_button);
    // The series list first, then the closing message, which a run from the window gives and a
    // direct run does not.
    ASSERT_EQ(ui.shown.size(), 2u);
    EXPECT_EQ(ui.shown[0].kind + " " + ui.shown[0].caption, "select Series List");
    EXPECT_EQ(ui.shown[1].text, "Completed");
    ui.shown.clear();
    // Compared as a whole, so a voucher for note 1 of series A would show up here.
    EXPECT_EQ(vouchers(),
              "oB |000002|CUST|1050.00|Cr. Note No. B000002\n"
              "oB |000002|ADJ|-1050.00|Cr. Note No. B000002\n");
}

TEST_F(FirstEditionNotes, ARunKilledAtEachStepAndDoneAgainLeavesTheLedgerOfOneRun) {
    // The notes are entered before the trials begin, so the interruptions fall on the re-posting
    // alone.
    two_notes();
    const TrialCount n = kill_at_each_step(repost_credit_notes);
    // Guards against a test that passes because hardly a step was tried.
    EXPECT_GT(n.trials, testkit::least_steps_tried(10));
}

// On a disk full from each of its writes on (each error passed over, or
// the first breaking the run off), the company opened and the run done
// again leave the ledger of one run; and a second station re-posting
// beside a run stopped at each of its steps leaves it too.
TEST_F(FirstEditionNotes, OnAFullDiskOrBesideASecondStationTheRunLeavesTheLedgerOfOneRun) {
    two_notes();
    expect_one_runs_books_on_a_full_disk_and_beside_a_second_station(repost_credit_notes, 10);
}

// Re-posted from its window on a disk full from each of its writes on,
// every error answered so that the run goes on: it never ends saying
// "Completed", it says that the re-posting was not completed and what
// stands.
TEST_F(FirstEditionNotes, OnAFullDiskTheRepostingNeverSaysItIsComplete) {
    note("o", 1, 1050), goods("o", 1, "S5", "T");
    note("o", 2, 1000), goods("o", 2, "S5", "");
    set_sys("DEFAULTSSR"_sym, Value("A"));
    // Filled by hand instead of calling repost(), since a direct run says nothing at its end and
    // the closing message is what this test is about. The record is made afresh for each run
    // because repost_notes takes it by reference and adds the default series to its list.
    auto run = [&] {
        accounts::NoteReposting r;
        r.letter = "o";
        r.from = date(2024, 6, 1), r.to = date(2024, 6, 30);
        r.direct = false;
        accounts::repost_notes(r);
    };
    expect_done_only_when_whole(run, "Completed", 5);
}

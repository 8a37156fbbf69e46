// The account balance validation over a distributor's books that drifted:
// opening balances apart from their bills, an opening difference, an
// unbalanced voucher, broken cash-book pairs, wrong current balances,
// missing and misused account codes, stale links and a lost adjustment
// line; the tables read back by dbfread. A second station entering
// documents keeps the run from starting, and a run killed half-way is
// undone.
#include "accounts/bank/balvalid.h"

#include "accounts/bank/bankkit.h"
#include "accounts/windows/bank/balvalid.h"
#include "core/testkit.h"
#include "core/undolog.h"
#include "platform/os/paths.h"
#include "util/words.h"

using namespace banktest;

namespace {

// A main window to receive the balance commands.
class PDCTESTMAIN2 : public rt::Object {
    RT_CLASS(PDCTESTMAIN2)
};
const rt::Class& PDCTESTMAIN2::static_class() {
    static const rt::Class& c = rt::ClassDef<PDCTESTMAIN2>("PDCTESTMAIN2").creatable().build();
    return c;
}

class BalValid : public PostingFixture {
protected:
    void SetUp() override {
        PostingFixture::SetUp();
        for (const char* cls : {"VHEADER"}) check(cls);
        set_global("SDATE"_sym, date(2026, 4, 1));
        set_global("STARTFY"_sym, date(2026, 4, 1));
        set_global("ENDFY"_sym, date(2027, 3, 31));
    }
    void acc(const char* code, double opening, double current, int credit_days = 0, int schedule = 1,
             const char* name = nullptr) {
        auto a = open("ACCOUNT");
        add(*a, {{"ACISNO", Value(code)},
                 {"ACNAME", Value(name ? std::string(name) : std::string("Account ") + code)},
                 {"ACOPBAL", Value(opening)},
                 {"ACCURBAL", Value(current)},
                 {"ACCREDITDY", Value(credit_days)},
                 {"ACREPBAL", Value(0.0)},
                 {"ACSCISNO", Value(schedule)}});
        a->CLOSE();
    }
    void gl(const char* series, const char* number, int s1, int s2, const char* account, double amount, Value day) {
        auto l = open("GRLEDGER");
        add(*l, {{"GLVTSERIES", Value(series)},
                 {"GLVHNO", Value(number)},
                 {"GLISNO", Value(serial(s1, s2))},
                 {"GLACISNO", Value(account)},
                 {"GLAMOUNT", Value(amount)},
                 {"GLLINK", Value(0.0)},
                 {"GLLINKED", Value(0.0)},
                 {"GLDATE", day}});
        l->CLOSE();
    }
    void header(const char* series, const char* number, double amount) {
        auto h = open("VHEADER");
        add(*h, {{"VHVTSERIES", Value(series)}, {"VHNO", Value(number)}, {"VHAMOUNT", Value(amount)}});
        h->CLOSE();
    }
    void narration(const char* series, const char* number, int s1, int s2, const char* textline) {
        auto p = open("GLPART");
        add(*p, {{"GPVTSERIES", Value(series)},
                 {"GPVHNO", Value(number)},
                 {"GPISNO", Value(s1 ? serial(s1, s2) : std::string("  "))},
                 {"GPSEQNO", Value(std::string(1, '\x80'))},
                 {"GPPART", Value(textline)}});
        p->CLOSE();
    }
    void link(const char* sr, const char* vn, int i1, int i2, const char* lsr, const char* lvn, std::string lis,
              double amount) {
        auto k = open("LINK");
        add(*k, {{"LINKGLSR", Value(sr)},
                 {"LINKGLVN", Value(vn)},
                 {"LINKGLIS", Value(serial(i1, i2))},
                 {"LINKEDGLSR", Value(lsr)},
                 {"LINKEDGLVN", Value(lvn)},
                 {"LINKEDGLIS", Value(lis)},
                 {"LINKAMOUNT", Value(amount)}});
        k->CLOSE();
    }
    std::vector<std::string> read(const char* file, const char* fields) {
        auto rows = testkit::rows_by_dbfread(os::find_case_insensitive(dir.str(), file), fields);
        if (!rows) {
            ADD_FAILURE() << "dbfread is not installed";
            return {};
        }
        return *rows;
    }
    std::vector<std::string> accounts_read() { return read("ACCOUNT.DBF", "ACISNO,ACOPBAL,ACCURBAL,ACREPBAL"); }
    std::vector<std::string> ledger_read() {
        return read("GRLEDGER.DBF", "GLVTSERIES,GLVHNO,GLACISNO,GLAMOUNT,GLLINK,GLLINKED");
    }
    std::string all_tables() {
        std::string out;
        for (const std::string& r : accounts_read()) out += r + "\n";
        for (const std::string& r : ledger_read()) out += r + "\n";
        for (const char* f : {"VHEADER.DBF|VHVTSERIES,VHNO,VHAMOUNT", "GLPART.DBF|GPVHNO,GPPART",
                              "LINK.DBF|LINKGLSR,LINKGLVN,LINKEDGLSR,LINKEDGLVN,LINKAMOUNT"}) {
            const std::string s = f;
            for (const std::string& r : read(s.substr(0, s.find('|')).c_str(), s.substr(s.find('|') + 1).c_str()))
                out += r + "\n";
        }
        return out;
    }
    const accounts::bank::FindingsList* list(const std::string& title) {
        for (const auto& f : findings)
            if (f.title == title) return &f;
        return nullptr;
    }
    bool progress_shows(const std::string& text) {
        for (const std::string& t : ui.progress_texts)
            if (rt::rtrim(t) == text) return true;
        return false;
    }
    bool run(bool balances, bool links) {
        std::string error;
        bool done = false;
        ui.run_progress(Value(), "", false, [&](util::Progress& p) {
            done = accounts::bank::balance_validation(balances, links, &error, &p);
        });
        EXPECT_TRUE(done) << error;
        return done;
    }

    // A distributor's books: a customer and a supplier kept bill by bill
    // (short codes, one with an inner blank), a cash account, a closing
    // stock account, and vouchers of several lines on each side; a party
    // whose code was keyed with a leading blank beside one of the same
    // letters without it, and a line whose account code was lost.
    void drifted_books() {
        acc("C1", -500, 0, 30);    // its bills say -999.50
        acc("A B", 300, 0);        // not bill-wise
        acc("P 7", 700, 700, 15);  // its bill agrees
        acc("STK", 5000, 4000, 0, 15, "Closing stock");
        acc("CASH", 0, 0);
        acc("SALES", 0, 1440);  // already right
        acc("BANK", 0, 0);
        gl("SB ", " 00012", 127, 127, "C1", -1200, date(2026, 2, 1));  // opening bills
        gl("SB ", " 00019", 127, 128, "C1", 200.5, date(2026, 3, 10));
        gl("PB ", " 00003", 127, 127, "P 7", 700, date(2026, 1, 5));
        gl("SI ", "000001", 128, 129, "C1", -1000, date(2026, 5, 10));
        gl("SI ", "000001", 128, 130, "SALES", 1000, date(2026, 5, 10));
        gl("JV ", "000002", 128, 129, "C1", -250, date(2026, 5, 12));  // off by 10
        gl("JV ", "000002", 128, 130, "SALES", 240, date(2026, 5, 12));
        gl("RC ", "000003", 128, 129, "C1", 600, date(2026, 5, 14));
        gl("RC ", "000003", 128, 130, "A B", 400, date(2026, 5, 14));
        gl("RC ", "000003", 128, 131, "BANK", -1000, date(2026, 5, 14));
        header("SI ", "000001", 900);
        header("JV ", "000002", 77);
        header("RC ", "000003", 0);
        // The cash book: a sound pair, a cash line of the wrong amount, a
        // cash line without its party line, two party lines in a row.
        gl("CB ", "260515", 128, 128, "A B", 50, date(2026, 5, 15));
        gl("CB ", "260515", 128, 129, "CASH", -50, date(2026, 5, 15));
        gl("CB ", "260515", 128, 130, "SALES", 120, date(2026, 5, 15));
        gl("CB ", "260515", 128, 131, "CASH", -100, date(2026, 5, 15));
        gl("CB ", "260516", 128, 128, "CASH", -30, date(2026, 5, 16));
        narration("CB ", "260516", 128, 128, "Cash without party");
        narration("CB ", "260516", 0, 0, "Day text");
        gl("CB ", "260517", 128, 128, "A B", 70, date(2026, 5, 17));
        narration("CB ", "260517", 128, 128, "Party left alone");
        gl("CB ", "260517", 128, 129, "SALES", 80, date(2026, 5, 17));
        narration("CB ", "260517", 128, 129, "Paid for sales");
        gl("CB ", "260517", 128, 130, "CASH", -80, date(2026, 5, 17));
        acc(" C2", -250, -400, 30);  // its bill says -300
        acc("C2", 300, 390);         // right
        acc("SL 5", 0, 190);         // right
        gl("SB ", " 00021", 127, 127, " C2", -300, date(2026, 3, 15));
        gl("SI ", "000005", 128, 129, " C2", -150, date(2026, 6, 2));
        gl("SI ", "000005", 128, 130, "SL 5", 150, date(2026, 6, 2));
        gl("RC ", "000006", 128, 129, "C2", 90, date(2026, 6, 3));
        gl("RC ", "000006", 128, 130, "BANK", -90, date(2026, 6, 3));
        gl("JV ", "000008", 128, 129, "", -40, date(2026, 6, 4));
        gl("JV ", "000008", 128, 130, "SL 5", 40, date(2026, 6, 4));
        header("SI ", "000005", 150);
        header("RC ", "000006", 0);
        header("JV ", "000008", 40);
    }
};

}  // namespace

TEST_F(BalValid, TheBalancePartSetsTheBooksRightAndListsWhatNeedsAHand) {
    drifted_books();
    ASSERT_TRUE(run(true, false));
    // C1: opening -999.50 from its bills, lines -1000 - 250 + 600; " C2":
    // -300 from its bill, less 150. The opening total -999.50 + 300 + 700
    // - 300 + 300 = 0.50 goes to the difference account as -0.50. A B:
    // 300 + 400 + 50; CASH: -50 - 120 - 80; SALES: 1000 + 240 + 120 + 80;
    // BANK: -1000 - 90; C2: 300 + 90; SL 5: 150 + 40; the closing stock
    // account untouched; the line without a code counts for no account.
    EXPECT_EQ(accounts_read(), (std::vector<std::string>{
                                   "C1|-999.5|-1649.5|-1649.5",
                                   "A B|300.0|750.0|750.0",
                                   "P 7|700.0|700.0|700.0",
                                   "STK|5000.0|4000.0|0.0",
                                   "CASH|0.0|-250.0|-250.0",
                                   "SALES|0.0|1440.0|1440.0",
                                   "BANK|0.0|-1090.0|-1090.0",
                                   " C2|-300.0|-450.0|-450.0",
                                   "C2|300.0|390.0|390.0",
                                   "SL 5|0.0|190.0|190.0",
                                   "ZZZZZZZ|-0.5|-0.5|-0.5",
                               }));
    EXPECT_EQ(read("ACCOUNT.DBF", "ACISNO,ACNAME,ACPNAME,ACSCISNO").back(),
              "ZZZZZZZ|Opening Balance Difference A/c|Opening Balance Difference A/c|1");
    // The cash line without a party and the first of two party lines gone
    // with their texts; the day's own text went with its last line text.
    EXPECT_EQ(read("GRLEDGER.DBF", "GLVTSERIES,GLVHNO,GLACISNO,GLAMOUNT"),
              (std::vector<std::string>{
                  "SB| 00012|C1|-1200.0",   "SB| 00019|C1|200.5",     "PB| 00003|P 7|700.0",   "SI|000001|C1|-1000.0",
                  "SI|000001|SALES|1000.0", "JV|000002|C1|-250.0",    "JV|000002|SALES|240.0", "RC|000003|C1|600.0",
                  "RC|000003|A B|400.0",    "RC|000003|BANK|-1000.0", "CB|260515|A B|50.0",    "CB|260515|CASH|-50.0",
                  "CB|260515|SALES|120.0",  "CB|260515|CASH|-120.0",  "CB|260517|SALES|80.0",  "CB|260517|CASH|-80.0",
                  "SB| 00021| C2|-300.0",   "SI|000005| C2|-150.0",   "SI|000005|SL 5|150.0",  "RC|000006|C2|90.0",
                  "RC|000006|BANK|-90.0",   "JV|000008||-40.0",       "JV|000008|SL 5|40.0"}));
    EXPECT_EQ(read("GLPART.DBF", "GPVHNO,GPPART"), (std::vector<std::string>{"260517|Paid for sales"}));
    // Balanced vouchers' headers carry their debit total; the unbalanced
    // one keeps its amount.
    EXPECT_EQ(read("VHEADER.DBF", "VHVTSERIES,VHNO,VHAMOUNT"),
              (std::vector<std::string>{"SI|000001|1000.0", "JV|000002|77.0", "RC|000003|1000.0", "SI|000005|150.0",
                                        "RC|000006|90.0", "JV|000008|40.0"}));

    const auto* unbalanced = list("List of Vouchers having Wrong (Unbalanced) Posting");
    ASSERT_NE(unbalanced, nullptr);
    EXPECT_EQ(unbalanced->text, "Please Repost these Entries and/or Consult Manual. Contact MRWL for Help");
    EXPECT_EQ(unbalanced->lines, (std::vector<std::string>{"Difference In JV 000002 Dtd " +
                                                           rt::dtoc(date(2026, 5, 12).date_value()) + " Rs.10.00 Dr"}));
    const auto* corrected = list("List of Accounts having Wrong Current Balances");
    ASSERT_NE(corrected, nullptr);
    ASSERT_EQ(corrected->lines.size(), 5u);  // C1, A B, CASH, BANK and " C2"
    // In code order: " C2", A B, BANK, C1, CASH.
    EXPECT_EQ(corrected->lines[0], rt::padr(" C2    -Account  C2", 7 + 1 + 40) +
                                       ACTTRANS(Value(-400.0), Value("#########.##")) +
                                       ACTTRANS(Value(-450.0), Value("#########.##")));
    EXPECT_EQ(rt::rtrim(corrected->lines[1].substr(0, 20)), "A B    -Account A B");
    EXPECT_EQ(corrected->lines[3], rt::padr("C1     -Account C1", 7 + 1 + 40) +
                                       ACTTRANS(Value(0.0), Value("#########.##")) +
                                       ACTTRANS(Value(-1649.5), Value("#########.##")));
    // With an unbalanced voucher no code is looked for.
    EXPECT_EQ(list("Missing Account Codes List"), nullptr);
    EXPECT_TRUE(progress_shows("Inconsistency removed in Op. Bal. of Account C1"));
    EXPECT_TRUE(progress_shows("Inconsistency removed in Op. Bal. of Account  C2"));
    // " C2" and C2 are two accounts.
    EXPECT_EQ(list("List of Accounts having Same Account Code"), nullptr);
    EXPECT_TRUE(progress_shows("Op.Bal. in Closing Stock A/c :STK     Closing stock"));
    EXPECT_TRUE(progress_shows("Difference in Opening Balance Rs." + ACTTRANS(Value(-0.5), Value("#########.##"))));
    EXPECT_TRUE(
        progress_shows("Difference in Trial Balances Totals Rs." + ACTTRANS(Value(30.0), Value("99999999.99"))));
    EXPECT_FALSE(progress_shows("Checking Missing Account Codes"));

    // Once the voucher and the opening balance are put right, a second run
    // takes the difference account out, since nothing is left on it; the
    // line whose code was lost keeps the trial balance out by its 40, and
    // with no voucher unbalanced any more its blank code is listed.
    {
        auto a = open("ACCOUNT");
        a->lib_setorder(Value("AC_SR"));
        ASSERT_TRUE(a->seek(Value("A B    "), false));
        edit(*a, {{"ACOPBAL", Value(299.5)}});
        a->CLOSE();
        auto l = open("GRLEDGER");
        l->lib_setorder(Value("GL_SR"));
        ASSERT_TRUE(l->seek(Value("JV 000002" + serial(128, 130)), false));
        edit(*l, {{"GLAMOUNT", Value(250.0)}});
        l->CLOSE();
    }
    findings.clear();
    ui.progress_texts.clear();
    ASSERT_TRUE(run(true, false));
    EXPECT_TRUE(progress_shows("No Difference in Opening Balance"));
    EXPECT_TRUE(
        progress_shows("Difference in Trial Balances Totals Rs." + ACTTRANS(Value(40.0), Value("99999999.99"))));
    const auto* missing = list("Missing Account Codes List");
    ASSERT_NE(missing, nullptr);
    EXPECT_EQ(missing->lines, (std::vector<std::string>{"        in Voucher No.:JV -000008"}));
    EXPECT_TRUE(progress_shows("        not found in A/c file. Voucher No.:JV -000008"));
    EXPECT_EQ(list("Closing Stock Accounts List"), nullptr);
    EXPECT_EQ(accounts_read().size(), 10u);
    EXPECT_EQ(read("VHEADER.DBF", "VHAMOUNT")[1], "250.0");
}

TEST_F(BalValid, MissingAndClosingStockCodesAreListedWhenOnlyTheTrialBalanceIsOut) {
    acc("C1", 0, 0);
    acc("SALES", 0, 0);
    acc("STK", 0, 0, 0, 15, "Closing stock");
    acc("DUP", 0, 0, 0, 1, "First of two");
    acc("DUP", 0, 0, 0, 1, "Second of two");
    gl("JV ", "000005", 128, 129, "GONE", -20, date(2026, 6, 1));
    gl("JV ", "000005", 128, 130, "SALES", 20, date(2026, 6, 1));
    gl("JV ", "000006", 128, 129, "STK", 15, date(2026, 6, 2));
    gl("JV ", "000006", 128, 130, "SALES", -15, date(2026, 6, 2));
    gl("JV ", "000007", 128, 129, "GONE", -5, date(2026, 6, 3));
    gl("JV ", "000007", 128, 130, "C1", 5, date(2026, 6, 3));
    ASSERT_TRUE(run(true, false));
    const auto* missing = list("Missing Account Codes List");
    ASSERT_NE(missing, nullptr);
    EXPECT_EQ(missing->text, "Please add these codes");
    // Once per code, from the first of its lines.
    EXPECT_EQ(missing->lines, (std::vector<std::string>{"GONE    in Voucher No.:JV -000005"}));
    const auto* closing = list("Closing Stock Accounts List");
    ASSERT_NE(closing, nullptr);
    EXPECT_EQ(closing->lines, (std::vector<std::string>{"STK    -" + rt::padr("Closing stock", 40)}));
    EXPECT_TRUE(progress_shows("GONE    not found in A/c file. Voucher No.:JV -000007"));
    const auto* same = list("List of Accounts having Same Account Code");
    ASSERT_NE(same, nullptr);
    ASSERT_EQ(same->lines.size(), 2u);
    EXPECT_EQ(rt::rtrim(same->lines[0]), "DUP     Second of two");
    EXPECT_EQ(rt::rtrim(same->lines[1]), "DUP     First of two");
    // C1 5, SALES 20 - 15; the closing stock account keeps its balance.
    EXPECT_EQ(read("ACCOUNT.DBF", "ACISNO,ACCURBAL"),
              (std::vector<std::string>{"C1|5.0", "SALES|5.0", "STK|0.0", "DUP|0.0", "DUP|0.0"}));
}

TEST_F(BalValid, TheLinkPartAloneRebuildsLinkTotalsAndLeavesBalancesAlone) {
    drifted_books();
    gl("RC ", "000004", 128, 129, "P 7", -300, date(2026, 5, 20));
    gl("RC ", "000004", 128, 130, "BANK", 300, date(2026, 5, 20));
    link("RC ", "000003", 128, 129, "SI ", "000001", serial(128, 129), -600);  // the receipt settles the bill
    link("Rp ", "000001", 128, 128, "SI ", "000001", serial(128, 129), -100);  // a cheque against it
    link("Rp ", "000002", 128, 128, "SI ", "000044", serial(128, 129), -100);  // a cheque's bill gone: kept
    link("JV ", "000099", 128, 129, "SI ", "000001", serial(128, 129), -50);   // its line is gone
    link("RC ", "000004", 128, 129, "SI ", "000001", serial(128, 129), -70);   // another account's bill
    link("RC ", "000003", 128, 129, "   ", "DISC  ", serial(254, 128), 25);    // adjustment line lost
    link("RC ", "000003", 128, 130, "   ", "DISC  ", serial(128, 131), 9);     // its line is there
    const auto before = accounts_read();
    // The main window's command run at once for the links only.
    accounts_windows::add_balance_commands(PDCTESTMAIN2::static_class());
    auto main = rt::create("PDCTESTMAIN2"_sym);
    EXPECT_TRUE(rt::is_true(rt::send(*main, "BAL_VALID"_sym, {Value(true), Value(), Value(true)})));
    EXPECT_EQ(ui.status,
              (std::vector<std::string>{"Updating Payments Please Wait...",
                                        "Reposting Payments Against Bills, Links and  Adjustments .Please Wait...", "",
                                        "Completed", ""}));
    EXPECT_EQ(accounts_read(), before);
    EXPECT_EQ(read("LINK.DBF", "LINKGLSR,LINKGLVN,LINKEDGLSR,LINKEDGLVN,LINKAMOUNT"),
              (std::vector<std::string>{"RC|000003|SI|000001|-600.0", "Rp|000001|SI|000001|-100.0",
                                        "Rp|000002|SI|000044|-100.0", "RC|000003||DISC|25.0", "RC|000003||DISC|9.0"}));
    // The bill: 600 + 100 settled; the receipt line 600 settling; the
    // lost adjustment line written again in the receipt, dated as it.
    const auto lines = read("GRLEDGER.DBF", "GLVTSERIES,GLVHNO,GLACISNO,GLAMOUNT,GLLINK,GLLINKED,GLDATE,GLREFVNO");
    EXPECT_EQ(lines[3], "SI|000001|C1|-1000.0|0.0|700.0|2026-05-10|");
    EXPECT_EQ(lines[7], "RC|000003|C1|600.0|-600.0|0.0|2026-05-14|");
    EXPECT_EQ(lines.back(), "RC|000003|DISC|25.0|0.0|0.0|2026-05-14|000003");
    EXPECT_EQ(findings.size(), 0u);
}

TEST_F(BalValid, DocumentsOpenOnAnotherStationKeepTheRunFromStarting) {
    drifted_books();
    const std::string before = all_tables();
    testkit::StationEnteringDocuments other;
    ASSERT_TRUE(other.took());
    std::string error;
    EXPECT_FALSE(accounts::bank::balance_validation(true, true, &error));
    EXPECT_EQ(error.rfind("Documents are open for entry on another station", 0), 0u) << error;
    EXPECT_EQ(all_tables(), before);
    EXPECT_EQ(other.end(), 0);

    // While it runs, another station cannot open a document.
    testkit::StoppedWriter w("account validation#3",
                             [] { return accounts::bank::balance_validation(true, true) ? 0 : 1; });
    ASSERT_TRUE(w.stopped());
    testkit::StationEnteringDocuments entering;
    EXPECT_FALSE(entering.took());
    entering.end();
    EXPECT_EQ(w.go_on(), 0);
    EXPECT_NE(all_tables(), before);
}

TEST_F(BalValid, ARunKilledHalfWayIsUndoneByTheNextRun) {
    drifted_books();
    link("RC ", "000003", 128, 129, "SI ", "000001", serial(128, 129), -600);
    link("JV ", "000099", 128, 129, "SI ", "000001", serial(128, 129), -50);
    link("RC ", "000003", 128, 129, "   ", "DISC  ", serial(254, 128), 25);
    const std::string before = all_tables();
    for (const char* at : {"account validation#1", "account validation#4", "account validation#9",
                           "account validation#14", "account validation#18"}) {
        SCOPED_TRACE(at);
        testkit::StoppedWriter w(at, [] { return accounts::bank::balance_validation(true, true) ? 0 : 1; });
        ASSERT_TRUE(w.stopped());
        w.kill();
        EXPECT_NE(all_tables(), before);  // half written
        EXPECT_EQ(core::UndoLog::recover_cut_short(), 1);
        EXPECT_EQ(all_tables(), before);
    }
    ASSERT_TRUE(run(true, true));
    const std::string after = all_tables();
    EXPECT_NE(after, before);
    // Run again: nothing more to do.
    findings.clear();
    ASSERT_TRUE(run(true, true));
    EXPECT_EQ(all_tables(), after);
}

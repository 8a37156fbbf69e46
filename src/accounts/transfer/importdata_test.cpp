/*
 * Builds a current company and a source company out of a few rows per test, runs one import
 * operation on the request req, and compares the rows, boxes and return value that come out.
 * current_rows fills the tables of the company written to, source_rows those of the company read.
 * rows_of gives a table back as one text, fields parted by "|" and rows by ";", so an expectation
 * also fixes which rows are absent. Reading boxes() empties its list as well, so tests call it
 * between operations to keep the messages of one run out of the next check. The tests of
 * broken-off and simultaneous runs start child processes and stop them at a chosen row through
 * import_row_hook.
 */
#include "accounts/transfer/importdata.h"

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>

#include "accounts/bank/undolog.h"
#include "accounts/transfer/importdata_testkit.h"
#include "accounts/trialkit.h"
#include "core/context.h"
#include "core/curcompany.h"
#include "core/globaltable.h"
#include "core/maintlock.h"

namespace importtest {

// A voucher number loses what stands before its last five characters and gains one blank: "012345"
// gives " 12345". A number shorter than five is taken whole and not padded, so "77" gives " 77"
// and not a text of six characters.
TEST(ImportNumbers, VoucherAndItemNumbersOfImportedLines) {
    EXPECT_EQ(NEWVHNOTOIMPORT(Value("012345")), " 12345");
    EXPECT_EQ(NEWVHNOTOIMPORT(Value("000123")), " 00123");
    EXPECT_EQ(NEWVHNOTOIMPORT(Value("77")), " 77");
    // The date is part of each case because the same item gets another first character in another
    // financial year: chr(205) becomes 101, "e", for the year begun in 2014 and 100, "d", for the
    // one begun in 2015. Only the first character moves; the chr(130) in second place stays
    // although it too lies above 127.
    struct Case {
        Value date;
        std::string item, expected;
    } cases[] = {
        {date(2014, 5, 10), "01", "01"},                          // below 128: unchanged
        {date(2014, 5, 10), chr(205) + "1", "e1"},                // 205 - 100 - 4
        {date(2015, 2, 10), chr(205) + "1", "e1"},                // February belongs to the year begun in 2014
        {date(2015, 4, 1), chr(205) + chr(130), "d" + chr(130)},  // the next year
        {Value::empty_date(), chr(205) + "7", "i7"},              // no date: digit 0
    };
    // The date is printed when a case fails, since two cases share their item and expected value
    // and differ in nothing else.
    for (const Case& c : cases) EXPECT_EQ(GETGLISNO(c.date, Value(c.item)), c.expected) << shown(c.date);
}

// Works through the dependency between the two masters: an account can come only once its schedule
// is here, so the same source gives more accounts each time further schedules have been imported.
// It also fixes what the schedule filter means to each of the two operations.
TEST_F(CompanyImport, MastersComeOverOnlyWithTheirSchedulesAndClashesAreListed) {
    current_rows("SCHEDULE", {schedule(1, "SUNDRY DEBTORS", "B", 0)});
    // CL stands in both companies under different names, which makes it the clash: its row must
    // keep the name City Chemists through all the runs below.
    current_rows("ACCOUNT", {account_row("CL", "City Chemists", 1)});
    source_rows("SCHEDULE", {schedule(1, "SUNDRY DEBTORS", "B", 0), schedule(2, "DEBTORS BHOPAL", "B", 1),
                             schedule(3, "DEBTORS INDORE", "B", 1), schedule(5, "EXPENSES", "P", 0)});
    // Of these only A1 and CL belong to schedule 1, the one schedule the current company has at
    // first. A1 carries a balance of -1500 and 30 credit days, to show that the first is left
    // behind and the second comes along.
    source_rows("ACCOUNT", {account_row("A1", "Anand Medicals", 1, -1500, 30), account_row("A2", "Apollo Drug", 2),
                            account_row("B 1", "Bharat Stores", 5), account_row("CL", "Care Life Pharma", 1),
                            account_row("I3", "Indore Agencies", 3)});

    EXPECT_TRUE(accounts::transfer::import_accounts(req));
    // Only the account of a schedule present here; balances stay empty.
    EXPECT_EQ(rows_of("ACCOUNT", {"ACISNO", "ACNAME", "ACSCISNO", "ACCURBAL", "ACCREDITDY", "ACSTATION"}),
              "CL|City Chemists|1|0.00|0|BHOPAL;A1|Anand Medicals|1|0.00|30|BHOPAL");
    // Only CL is listed. A2, B 1 and I3 were passed over for want of their schedules, and the box
    // does not mention them.
    EXPECT_EQ(boxes(), (std::vector<std::string>{"Information: These codes are present in both companies with other "
                                                 "contents and were not imported:\r\nCL Care Life Pharma"}));

    // The sub-schedules of one master only, then the accounts of one schedule.
    req.schedule = Value(1);
    // For schedules the filter names the master: 2 and 3 have SCMISNO 1 and come, while 5, which
    // has no master, stays out until the filter is 0.
    EXPECT_TRUE(accounts::transfer::import_schedules(req));
    EXPECT_EQ(rows_of("SCHEDULE", {"SCISNO", "SCMISNO"}), "1|0;2|1;3|1");
    req.schedule = Value(2);
    // For accounts the filter names the account's own schedule. I3 stays out although its schedule
    // 3 has just arrived, because 2 is asked for.
    EXPECT_TRUE(accounts::transfer::import_accounts(req));
    EXPECT_EQ(rows_of("ACCOUNT", {"ACISNO"}), "CL;A1;A2");
    boxes();

    // Everything: the remaining schedule brings its account; a second run adds nothing.
    req.schedule = Value(0);
    // Schedules have to go first here too: B 1 belongs to schedule 5, which arrives with this
    // call, and would be passed over if the accounts were imported before it.
    EXPECT_TRUE(accounts::transfer::import_schedules(req));
    EXPECT_TRUE(accounts::transfer::import_accounts(req));
    const std::string once = rows_of("ACCOUNT", {"ACISNO", "ACSCISNO"});
    EXPECT_EQ(once, "CL|1;A1|1;A2|2;B 1|5;I3|3");
    boxes();
    // The rows imported by the earlier runs are now equal to the source and so cause no clash. CL
    // still differs and is told again, which is why one box is expected and not none.
    EXPECT_TRUE(accounts::transfer::import_accounts(req));
    EXPECT_EQ(rows_of("ACCOUNT", {"ACISNO", "ACSCISNO"}), once);
    EXPECT_EQ(boxes().size(), 1u);  // the clash is told again, the row kept
}

// The source company's accounts cut short by 60 bytes (a copy broken off):
// its index still names the last account, which the file no longer holds.
// The import ends at the move it cannot make, naming the table and
// Indexing, and is undone; it never stays on one account.
TEST_F(CompanyImport, ASourceTableCutShortUndoesTheImportNamingIt) {
    current_rows("SCHEDULE", {schedule(1, "SUNDRY DEBTORS", "B", 0)});
    current_rows("ACCOUNT", {account_row("CL", "City Chemists", 1)});
    source_rows("ACCOUNT", {account_row("A1", "Anand Medicals", 1), account_row("A2", "Apollo Drug", 1),
                            account_row("CL", "Care Life Pharma", 1), account_row("I3", "Indore Agencies", 1)});
    const std::string file = last_year.file("ACCOUNT.DBF");
    // Only the data file is shortened; the index keeps its entry for I3, the last row. A1 and A2
    // lie before the damage and are new to the current company, so the unchanged list checked
    // below would show it if they were left behind.
    std::filesystem::resize_file(file, std::filesystem::file_size(file) - 60);
    const std::string before = rows_of("ACCOUNT", {"ACISNO", "ACNAME"});
    errors.clear();
    ::alarm(30);  // a walk that stays on one row never ends: the alarm ends the test
    // The return value is not checked; the test judges the outcome by the rows, the box and the
    // status line.
    accounts::transfer::import_accounts(req);
    ::alarm(0);
    EXPECT_EQ(rows_of("ACCOUNT", {"ACISNO", "ACNAME"}), before);
    const std::vector<std::string> told = boxes();
    const std::string said =
        "ACCOUNT.DBF: the index does not fit the table; run Indexing: the import was undone, nothing was changed.";
    // The text is searched for inside the boxes, since a box may say more around it, but exactly
    // one box may carry it: the failure is told once.
    EXPECT_EQ(std::count_if(told.begin(), told.end(),
                            [&](const std::string& t) { return t.find(said) != std::string::npos; }),
              1)
        << testing::PrintToString(told);
    // Undone, it is not told as completed.
    EXPECT_EQ(std::count(ui.status.begin(), ui.status.end(), "Completed..."), 0) << testing::PrintToString(ui.status);
    // Whatever reaches the error log must be of the "Corrupt" kind, and the count is limited so
    // that a walk which fails again and again at the same row would be noticed even if it ended in
    // time.
    for (const rt::Error& e : errors) EXPECT_NE(e.text().find("Corrupt"), std::string::npos) << e.text();
    EXPECT_LE(errors.size(), 3u) << "the table's count at the open and the one failed move";
    errors.clear();
}

// Covers the lists whose rows are matched by their text, and the question that run_import puts
// before an operation.
TEST_F(CompanyImport, NamedListsAndNarrationsSkipWhatIsHereInAnyCase) {
    // "DELHI" and "Delhi" are one key: the spelling already here stays, no second row is added,
    // and only Agra is new.
    current_rows("AREA", {{{"ARNAME", Value("DELHI")}}});
    source_rows("AREA", {{{"ARNAME", Value("Delhi")}}, {{"ARNAME", Value("Agra")}}});
    EXPECT_TRUE(accounts::transfer::import_named_rows(req, Value("AREA"_sym), Value("AR_NM"), Value("ARNAME"_sym)));
    EXPECT_EQ(rows_of("AREA", {"ARNAME"}), "DELHI;Agra");

    current_rows("VNTYPE", {{{"VTSERIES", Value("SI ")}, {"VTNAME", Value("Sales")}}});
    // One row out of four is fit to come. The first belongs to series SI, which is here; the
    // second names the series PB and the third the account ZZ, neither of which is here; the
    // fourth has no series and repeats the text of the first.
    source_rows("STDPART", {{{"SPVTSERIES", Value("SI ")}, {"SPPART", Value("Being goods sold")}},
                            {{"SPVTSERIES", Value("PB ")}, {"SPPART", Value("Being goods bought")}},
                            {{"SPACISNO", Value("ZZ")}, {"SPPART", Value("Cash paid")}},
                            {{"SPPART", Value("Being goods sold")}}});
    // Answers are queued before the question is asked. This one serves the narrations; by the time
    // the areas are asked about, the queue is empty and the question counts as answered with No.
    ui.yes_no_answers.push_back(true);
    req.kind = "N";
    EXPECT_TRUE(accounts::transfer::run_import(req));
    EXPECT_EQ(boxes(), (std::vector<std::string>{"Import Narrations: Narration will be added from source Co. except "
                                                 "duplicate ones.\r\nThis is irreversible operation.Do you want to "
                                                 "Continue?"}));
    EXPECT_EQ(rows_of("STDPART", {"SPVTSERIES", "SPPART"}), "SI|Being goods sold");

    // No at the question: nothing happens.
    req.kind = "E";
    source_rows("AREA", {{{"ARNAME", Value("Bhopal")}}});
    // FALSE tells the caller that nothing was run. Bhopal in the source is new, so it would appear
    // in the list below if the operation had gone ahead in spite of the answer.
    EXPECT_FALSE(accounts::transfer::run_import(req));
    boxes();
    EXPECT_EQ(rows_of("AREA", {"ARNAME"}), "DELHI;Agra");
}

// The table may be given as a symbol or as a text. A text has to be a plain name before a table is
// opened under it, and the case of its letters does not matter.
TEST_F(CompanyImport, ANamedListGivenAsTextIsImportedOnlyUnderAPlainName) {
    current_rows("AREA", {{{"ARNAME", Value("DELHI")}}});
    source_rows("AREA", {{{"ARNAME", Value("Agra")}}});
    // A table named by text is taken as the symbol would be ...
    EXPECT_TRUE(accounts::transfer::import_named_rows(req, Value("area"), Value("AR_NM"), Value("ARNAME")));
    EXPECT_EQ(rows_of("AREA", {"ARNAME"}), "DELHI;Agra");
    EXPECT_TRUE(boxes().empty());

    // ... but a text that is no plain name opens nothing and says so.
    source_rows("AREA", {{{"ARNAME", Value("Bhopal")}}});
    // The real table name is contained in the first three of these, joined to a second word, to
    // brackets or to a leading blank. None of them may be trimmed or cut down to AREA and then
    // opened.
    for (const char* hostile : {"AREA;QUIT", "AREA()", " AREA", ""}) {
        SCOPED_TRACE(hostile);
        // The operation still returns TRUE, so the return value does not tell whether rows were
        // imported; here the box is the only sign. FALSE is what a refusal by the maintenance lock
        // gives.
        EXPECT_TRUE(accounts::transfer::import_named_rows(req, Value(hostile), Value("AR_NM"), Value("ARNAME")));
        EXPECT_EQ(boxes(), (std::vector<std::string>{"Error: The tables of the source or the current company could "
                                                     "not be opened: nothing was imported."}));
    }
    // Bhopal was waiting in the source during all four attempts, so its absence shows that none of
    // the names reached the table.
    EXPECT_EQ(rows_of("AREA", {"ARNAME"}), "DELHI;Agra");
}

// The current balance is overwritten together with the opening one. Accounts that last year's
// company has and this one lacks are not created: GONE and its 700 leave no trace.
TEST_F(CompanyImport, OpeningBalancesAreLastYearsClosingOfBalanceSheetAccounts) {
    current_rows("SCHEDULE", {schedule(1, "SUNDRY DEBTORS", "B", 0), schedule(5, "EXPENSES", "P", 0)});
    // Each account starts with a balance of its own so that a reset can be told from a row left
    // alone. RENT is in a schedule of type P and goes to 0 instead of taking -9000; NEW is unknown
    // to the source and loses its 50.
    current_rows("ACCOUNT", {account_row("A1", "Anand Medicals", 1, -200), account_row("RENT", "Rent", 5, -300),
                             account_row("NEW", "Only Here", 1, 50)});
    source_rows("ACCOUNT", {account_row("A1", "Anand Medicals", 1, -1500.5), account_row("RENT", "Rent", 5, -9000),
                            account_row("GONE", "Only There", 1, 700)});
    // The balances then add up to -1500.50 + 0 + 0, so the account ZZZZZZZ is given 1500.50 and
    // the books come to zero.
    EXPECT_TRUE(accounts::transfer::import_opening_balances(req));
    // The balance validation that follows books the opening difference to
    // the difference account.
    EXPECT_EQ(rows_of("ACCOUNT", {"ACISNO", "ACOPBAL", "ACCURBAL"}),
              "A1|-1500.50|-1500.50;RENT|0.00|0.00;NEW|0.00|0.00;ZZZZZZZ|1500.50|1500.50");
    EXPECT_EQ(ledger_faults(), "");
    // Twice gives the same.
    EXPECT_TRUE(accounts::transfer::import_opening_balances(req));
    // The second run starts with ZZZZZZZ already in the table and must arrive at 1500.50 again,
    // neither doubling it nor adding a second difference account.
    EXPECT_EQ(rows_of("ACCOUNT", {"ACISNO", "ACOPBAL", "ACCURBAL"}),
              "A1|-1500.50|-1500.50;RENT|0.00|0.00;NEW|0.00|0.00;ZZZZZZZ|1500.50|1500.50");
    boxes();
}

// A merge of A2 into A1 killed after its writes and before its end (its
// journal left, its writer dead), then last year's balances imported at
// another station before the company is opened again: the import has the
// merge undone first, and the books are the import over the company
// without the merge. It wrote over the merged survivor and passed over the
// removed account, which the undo then brought back with the balances it
// had, not last year's.
TEST_F(CompanyImport, OpeningBalancesImportedBesideAKilledMergeHaveTheMergeUndoneFirst) {
    current_rows("SCHEDULE", {schedule(1, "SUNDRY DEBTORS", "B", 0)});
    current_rows("ACCOUNT", {account_row("A1", "Anand Medicals", 1, -200), account_row("A2", "Arora Pharma", 1, 300)});
    source_rows("ACCOUNT",
                {account_row("A1", "Anand Medicals", 1, -1500.5), account_row("A2", "Arora Pharma", 1, 700)});
    GLOBALCLOSE();
    // The snapshot lets both halves of the test begin from the same files: the first finds the
    // expected books with no merge at all, the second repeats the import after the killed merge.
    // The tables are closed before the folder is copied and again before it is put back.
    const FolderSnapshot start(dir.str());
    EXPECT_TRUE(accounts::transfer::import_opening_balances(req));
    const std::string expected = rows_of("ACCOUNT", {"ACISNO", "ACOPBAL", "ACCURBAL"});
    // -1500.50 and 700.00 leave -800.50, which ZZZZZZZ balances with 800.50. A2 must be there with
    // last year's 700, and that is the row the merge takes away.
    EXPECT_EQ(expected, "A1|-1500.50|-1500.50;A2|700.00|700.00;ZZZZZZZ|800.50|800.50");
    boxes();
    GLOBALCLOSE();
    start.restore();
    ASSERT_TRUE(merge_killed("A2", "A1"));
    // Makes sure that the merge had really written: A1 holds -200 + 300 = 100 and A2 is gone.
    // Without this the import below might have nothing to undo and the test would pass for no
    // reason.
    ASSERT_EQ(rows_of("ACCOUNT", {"ACISNO", "ACOPBAL", "ACCURBAL"}), "A1|100.00|100.00");
    EXPECT_TRUE(accounts::transfer::import_opening_balances(req));
    // The count of rewrites still to be undone must be 0, which shows that the import did the
    // undoing itself. It is taken before the balances are compared, so that they are also seen to
    // outlast a later recovery.
    EXPECT_EQ(accounts::undo_cut_short_rewrites(), 0) << "the merge was left for the opening";
    EXPECT_EQ(rows_of("ACCOUNT", {"ACISNO", "ACOPBAL", "ACCURBAL"}), expected);
    EXPECT_EQ(ledger_faults(), "");
    boxes();
}

// With no balance other than zero in the source, accounts unknown to it are left alone: NEW keeps
// its 50, where the same kind of account is set to 0 when the source does hold balances. A1 is in
// the source and takes its zero in place of -200. No difference account appears.
TEST_F(CompanyImport, ASourceWithoutBalancesZeroesNothing) {
    current_rows("SCHEDULE", {schedule(1, "SUNDRY DEBTORS", "B", 0)});
    current_rows("ACCOUNT", {account_row("A1", "Anand Medicals", 1, -200), account_row("NEW", "Only Here", 1, 50)});
    source_rows("ACCOUNT", {account_row("A1", "Anand Medicals", 1, 0)});
    EXPECT_TRUE(accounts::transfer::import_opening_balances(req));
    EXPECT_EQ(rows_of("ACCOUNT", {"ACISNO", "ACOPBAL", "ACCURBAL"}), "A1|0.00|0.00;NEW|50.00|50.00");
}

namespace importtest_pv {

// Builds one ledger row. What is still due is amount plus linked, the two having opposite signs:
// 1000 and -400 leave 600. The voucher number serves as reference number as well and the day as
// due date. The series is three characters wide, its blank included.
Row line(const char* no, const std::string& item, const Value& day, const char* account, double amount,
         double linked = 0, const char* series = "SI ") {
    return {{"GLVTSERIES", Value(series)},
            {"GLVHNO", Value(no)},
            {"GLISNO", Value(item)},
            {"GLDATE", day},
            {"GLACISNO", Value(account)},
            {"GLAMOUNT", Value(amount)},
            {"GLLINKED", Value(linked)},
            {"GLREFVNO", Value(no)},
            {"GLDUEDATE", day}};
}

}  // namespace importtest_pv

// Each source line differs from a plain open bill in one respect, and the expected text shows
// which of those respects keep a bill out.
TEST_F(CompanyImport, PendingBillsComeOverRenumberedWithWhatIsStillDue) {
    using importtest_pv::line;
    current_rows("ACCOUNT", {account_row("A1", "Anand Medicals", 1, 0, 30), account_row("CASH", "Cash", 1, 0, 0)});
    // Three of the eight lines come. 012346 has 0.01 left and counts as settled; 012349 is on
    // CASH, which is here but without credit days; 012350 is on an account not here; 012351 is of
    // another series. 012348, of 1 April 2014, stays out although the requested dates include it,
    // so the range alone does not admit a bill.
    source_rows(
        "GRLEDGER",
        {line("012345", "01", date(2014, 1, 5), "A1", 1000, -400),
         line("012346", "01", date(2014, 1, 6), "A1", 500, -499.99),
         line("012347", chr(205) + "1", date(2013, 5, 7), "A1", -250),
         line("012348", "01", date(2014, 4, 1), "A1", 800), line("012349", "01", date(2014, 2, 1), "CASH", 900),
         line("012350", "01", date(2014, 2, 1), "ZZ", 900), line("012351", "01", date(2014, 2, 2), "A1", 100, 0, "PB "),
         line("012352", "  ", date(2014, 3, 3), "A1", 300)});
    source_rows("GLPART", {{{"GPVTSERIES", Value("SI ")},
                            {"GPVHNO", Value("012345")},
                            {"GPISNO", Value("01")},
                            {"GPSEQNO", Value("001")},
                            {"GPPART", Value("Bill 12345 of January")}}});
    // A post-dated cheque received against the last bill for a part of it.
    source_rows("LINK", {{{"LINKGLSR", Value("Rp ")},
                          {"LINKGLVN", Value("000012")},
                          {"LINKGLIS", Value(serial(128, 128))},
                          {"LINKEDGLSR", Value("SI ")},
                          {"LINKEDGLVN", Value("012352")},
                          {"LINKEDGLIS", Value("  ")},
                          {"LINKAMOUNT", Value(-100.0)}}});
    // Given without the blank that fills up the stored "SI "; both must be taken as the same
    // series.
    req.series = Value("SI");
    req.from = date(2013, 4, 1);
    req.upto = date(2015, 3, 31);
    EXPECT_TRUE(accounts::transfer::import_pending_bills(req));
    EXPECT_EQ(boxes(), (std::vector<std::string>{"Information: Please First Run Update Outstanding and Payments "
                                                 "Option and Secondly Accounts Balance Validation Option."}));
    // The figures after the voucher number are the codes of the two item characters. "01" stays
    // 48,49. chr(205) of May 2013 becomes 205 - 100 - 3 = 102. A blank item number becomes
    // 127,127, so that the line has an item number of its own. The narration follows its bill
    // under the new voucher number.
    const std::string expected =
        "SI | 12345|48,49|A1|600.00|Bill 12345 of January|20140105\n"
        "SI | 12347|102,49|A1|-250.00||20130507\n"
        "SI | 12352|127,127|A1|200.00||20140303\n";
    EXPECT_EQ(ledger_text(), expected);
    // The reference keeps the number as last year's company wrote it, with its leading zero. The
    // link fields are 0 because the amount is already reduced to what is due; carrying -400 over
    // as well would take it off twice.
    EXPECT_EQ(rows_of("GRLEDGER", {"GLREFVNO", "GLLINK", "GLLINKED"}),
              "012345|0.00|0.00;012347|0.00|0.00;012352|0.00|0.00");
    // A second run adds nothing.
    EXPECT_TRUE(accounts::transfer::import_pending_bills(req));
    boxes();
    EXPECT_EQ(ledger_text(), expected);
}

// A day book needs its account or its voucher series to be here, and each column is judged apart
// from its book: Sales Register comes although two of its four columns do not.
TEST_F(CompanyImport, DayBooksComeWithTheColumnsWhoseAccountOrScheduleIsHere) {
    current_rows("SCHEDULE", {schedule(1, "SUNDRY DEBTORS", "B", 0)});
    current_rows("ACCOUNT", {account_row("CASH", "Cash", 1)});
    current_rows("VNTYPE", {{{"VTSERIES", Value("SI ")}, {"VTNAME", Value("Sales")}}});
    source_rows(
        "BKTYPE",
        {{{"BKISNO", Value("01")}, {"BKNAME", Value("Cash Book")}, {"BKTYPE", Value("A")}, {"BKACISNO", Value("CASH")}},
         {{"BKISNO", Value("02")}, {"BKNAME", Value("Bank Book")}, {"BKTYPE", Value("A")}, {"BKACISNO", Value("SBI")}},
         {{"BKISNO", Value("03")},
          {"BKNAME", Value("Sales Register")},
          {"BKTYPE", Value("M")},
          {"BKVTSERIES", Value("SI")}},
         {{"BKISNO", Value("04")},
          {"BKNAME", Value("Purchase Book")},
          {"BKTYPE", Value("J")},
          {"BKVTSERIES", Value("PB")}}});
    source_rows("BKDETAIL", {{{"BDBKISNO", Value("03")},
                              {"BDISNO", Value("01")},
                              {"BDTYPE", Value("A")},
                              {"BDACISNO", Value("CASH")},
                              {"BDCOLDESC", Value("Cash")}},
                             {{"BDBKISNO", Value("03")},
                              {"BDISNO", Value("02")},
                              {"BDTYPE", Value("A")},
                              {"BDACISNO", Value("SBI")},
                              {"BDCOLDESC", Value("Bank")}},
                             {{"BDBKISNO", Value("03")},
                              {"BDISNO", Value("03")},
                              {"BDTYPE", Value("S")},
                              {"BDSCISNO", Value(1)},
                              {"BDCOLDESC", Value("Debtors")}},
                             {{"BDBKISNO", Value("03")},
                              {"BDISNO", Value("04")},
                              {"BDTYPE", Value("S")},
                              {"BDSCISNO", Value(9)},
                              {"BDCOLDESC", Value("Others")}}});
    EXPECT_TRUE(accounts::transfer::import_day_books(req));
    EXPECT_EQ(rows_of("BKTYPE", {"BKISNO", "BKNAME"}), "01|Cash Book;03|Sales Register");
    // The columns that come keep their numbers, so 01 is followed by 03. Column 02 names the
    // account SBI and 04 the schedule 9, neither of them here.
    EXPECT_EQ(rows_of("BKDETAIL", {"BDISNO", "BDCOLDESC"}), "01|Cash;03|Debtors");
}

// Both operations replace what the current company holds up to the closing date with the source's
// entries that are still open after it, and leave later entries of the current company in place.
TEST_F(CompanyImport, VatCreditAndBankLinesStillOpenAtTheClosingDateComeOver) {
    check("VATSUM");
    check("BLEDGER");
    source("VATSUM")->CLOSE();
    source("BLEDGER")->CLOSE();
    // The closing date itself counts as old: the entry of 31 March 2014 is removed, that of 2
    // April stays.
    current_rows("VATSUM", {{{"VSDATE", date(2014, 3, 31)}, {"VSDESC", Value("Old entry")}},
                            {{"VSDATE", date(2014, 4, 2)}, {"VSDESC", Value("This year")}}});
    // What decides is the date up to which an entry runs, not the one it starts on. Capital goods
    // runs to 30 September 2014 and comes; Adjusted ends on the closing date itself and does not.
    source_rows("VATSUM",
                {{{"VSDATE", date(2013, 10, 1)}, {"VSDATEUPTO", date(2014, 9, 30)}, {"VSDESC", Value("Capital goods")}},
                 {{"VSDATE", date(2013, 6, 1)}, {"VSDATEUPTO", date(2014, 3, 31)}, {"VSDESC", Value("Adjusted")}}});
    req.upto = date(2014, 3, 31);
    EXPECT_TRUE(accounts::transfer::import_vat_credit(req));
    EXPECT_EQ(rows_of("VATSUM", {"VSDESC"}), "This year;Capital goods");

    const std::string generated = serial(128, 128);
    auto bank = [](const std::string& series, const char* no, const Value& day, const Value& cleared) {
        return Row{{"GLVTSERIES", Value(series)}, {"GLVHNO", Value(no)},     {"GLISNO", Value("01")}, {"GLDATE", day},
                   {"GLBDATE", cleared},          {"GLACISNO", Value("SBI")}};
    };
    // 000050 is dated on the closing date and is removed. The last row is older still but stays,
    // because its series is a generated one: the clearing up by date must pass over such rows.
    current_rows("BLEDGER", {bank("BP ", "000050", date(2014, 3, 31), Value::empty_date()),
                             bank("BP ", "000051", date(2014, 4, 3), Value::empty_date()),
                             bank(generated + " ", "000001", date(2014, 3, 1), Value::empty_date())});
    // A line cleared on the closing date is finished and stays behind; one cleared a day later, or
    // with no clearing date at all, was still open at the closing and comes.
    source_rows("BLEDGER", {bank("BR ", "000121", date(2014, 3, 20), date(2014, 3, 31)),
                            bank("BR ", "000123", date(2014, 3, 25), date(2014, 4, 1)),
                            bank("BP ", "000124", date(2014, 3, 28), Value::empty_date())});
    EXPECT_TRUE(accounts::transfer::import_bank_lines(req));
    auto b = open("BLEDGER");
    std::string seen;
    // Order 0 walks the rows as they lie in the file, so the rows that were kept come first and
    // the imported ones follow, under their new voucher numbers.
    b->lib_setorder(Value(0));
    for (b->go_top(); !b->eof(); b->skip(1)) seen += text(*b, "GLVHNO") + ";";
    b->CLOSE();
    EXPECT_EQ(seen, "000051;000001; 00123; 00124;");
}

// A cheque keeps its series while its number changes sign, 12 becoming -12, which keeps it apart
// from cheques numbered in the current company. Its bills and links have to change along with it
// or they would no longer point to it.
TEST_F(CompanyImport, PendingChequesComeWithTheirBillsAndLinksUnderNegativeNumbers) {
    using importtest_pv::line;
    for (const char* cls : {"PDCHDR", "PDCDTL"}) {
        check(cls);
        source(cls)->CLOSE();
    }
    auto cheque = [](long no, const char* account, bool presented) {
        return Row{{"PDCSR", Value("Rp ")},       {"PDCSEQNO", Value(static_cast<double>(no))},
                   {"PDCACISNO", Value(account)}, {"PDCPRESENT", Value(presented)},
                   {"PDCCHQNO", Value("445566")}, {"PDCAMTRECD", Value(100.0)}};
    };
    // Only 12 comes over: 13 has been presented, and 14 stands on the account CANCL, which keeps
    // it out although it is not presented.
    source_rows("PDCHDR", {cheque(12, "A1", false), cheque(13, "A1", true), cheque(14, "CANCL", false)});
    auto bill = [](long no, const char* item, const char* voucher) {
        return Row{{"PD2SR", Value("Rp ")},
                   {"PD2SEQNO", Value(static_cast<double>(no))},
                   {"PD2ISNO", Value(item)},
                   {"PD2BILLSR", Value("SI ")},
                   {"PD2GLVHNO", Value(voucher)},
                   {"PD2GLISNO", Value("01")},
                   {"PD2BILLNO", Value(std::atof(voucher))}};
    };
    // 012399 has no ledger line in the source. Its row still comes with the cheque, but no bill is
    // created for it. The row of cheque 13 stays behind with its cheque.
    source_rows("PDCDTL", {bill(12, "01", "012345"), bill(12, "02", "012399"), bill(13, "01", "012345")});
    source_rows("GRLEDGER", {line("012345", "01", date(2014, 1, 5), "A1", 1000, -300)});
    auto link = [](const char* by, const char* no, double amount) {
        return Row{{"LINKGLSR", Value(by)},      {"LINKGLVN", Value(no)},         {"LINKGLIS", Value(serial(128, 128))},
                   {"LINKEDGLSR", Value("SI ")}, {"LINKEDGLVN", Value("012345")}, {"LINKEDGLIS", Value("01")},
                   {"LINKAMOUNT", Value(amount)}};
    };
    // Two vouchers settled the same bill. Only the link of the pending cheque is copied; the
    // receipt Rc does not come over, so its 200 has to be worked into the bill instead.
    source_rows("LINK", {link("Rp ", "000012", 100), link("Rc ", "000007", 200)});

    // The second pass must find the cheque, its bills, the ledger line and the link already there.
    // In particular the receipt's 200 may not be worked into the bill again.
    for (int run = 1; run <= 2; ++run) {
        EXPECT_TRUE(accounts::transfer::import_cheques(req));
        EXPECT_EQ(rows_of("PDCHDR", {"PDCSR", "PDCSEQNO", "PDCCHQNO"}), "Rp|-12|445566") << run;
        auto d = open("PDCDTL");
        std::string bills;
        d->lib_setorder(Value(0));
        for (d->go_top(); !d->eof(); d->skip(1)) {
            // Item numbers are shown by their codes, since they are no printable text; the cast to
            // unsigned keeps codes from 128 upwards from coming out negative.
            const std::string no = text(*d, "PD2ISNO");
            bills += shown(d->get("PD2SEQNO"_sym)) + "," + std::to_string(static_cast<unsigned char>(no[0])) + "," +
                     std::to_string(static_cast<unsigned char>(no[1])) + "," + text(*d, "PD2GLVHNO") + "," +
                     text(*d, "PD2GLISNO") + ";";
        }
        d->CLOSE();
        // The items are numbered anew from 128,128 in the order of the bills, "01" and "02"
        // becoming 128,128 and 128,129.
        EXPECT_EQ(bills, "-12,128,128, 12345,01;-12,128,129, 12399,01;") << run;
        // What the receipt settled is folded into the amount: still 700 due.
        EXPECT_EQ(rows_of("GRLEDGER", {"GLVHNO", "GLAMOUNT", "GLLINKED"}), "12345|1200.00|-500.00") << run;
        // The link's voucher number stays six characters wide with the sign in front, 000012
        // becoming -00012, to agree with the cheque's number -12.
        EXPECT_EQ(rows_of("LINK", {"LINKGLSR", "LINKGLVN", "LINKEDGLVN", "LINKAMOUNT"}), "Rp|-00012|12345|100.00")
            << run;
    }
}

TEST_F(CompanyImport, ABillBroughtByThePendingBillsAndByAChequeOnItIsOneLine) {
    // Last year's bill without an item number, 100 of it settled by a
    // post-dated cheque not yet presented: the pending bills bring it, and
    // the cheques bring it with the cheque; in either order it is one line
    // of the party's, and the cheque's bill and link point at it.
    using importtest_pv::line;
    for (const char* cls : {"PDCHDR", "PDCDTL"}) {
        check(cls);
        source(cls)->CLOSE();
    }
    source_rows("PDCHDR", {{{"PDCSR", Value("Rp ")},
                            {"PDCSEQNO", Value(12.0)},
                            {"PDCACISNO", Value("A1")},
                            {"PDCPRESENT", Value(false)},
                            {"PDCAMTRECD", Value(100.0)}}});
    source_rows("PDCDTL", {{{"PD2SR", Value("Rp ")},
                            {"PD2SEQNO", Value(12.0)},
                            {"PD2ISNO", Value("01")},
                            {"PD2BILLSR", Value("SI ")},
                            {"PD2GLVHNO", Value("012352")},
                            {"PD2GLISNO", Value("  ")},
                            {"PD2BILLNO", Value(12352.0)}}});
    source_rows("GRLEDGER", {line("012352", "  ", date(2014, 3, 3), "A1", 300)});
    source_rows("LINK", {{{"LINKGLSR", Value("Rp ")},
                          {"LINKGLVN", Value("000012")},
                          {"LINKGLIS", Value(serial(128, 128))},
                          {"LINKEDGLSR", Value("SI ")},
                          {"LINKEDGLVN", Value("012352")},
                          {"LINKEDGLIS", Value("  ")},
                          {"LINKAMOUNT", Value(-100.0)}}});
    req.series = Value("SI");
    req.from = date(2013, 4, 1);
    req.upto = date(2015, 3, 31);
    // The item number that a blank one is turned into. Both operations must use the same one, or
    // the bill would stand in the ledger twice.
    const std::string blank = chr(127) + chr(127);
    const std::string company = rt::settings().default_dir;
    for (bool bills_first : {true, false}) {
        // Each order in a company of its own.
        testkit::TempDir fresh;
        if (!bills_first) {
            // The first pass uses the company of the fixture, the second an empty folder in which
            // the tables have to be made first. The source is the same for both.
            rt::settings().default_dir = fresh.win();
            for (const char* cls : {"ACCOUNT", "GRLEDGER", "GLPART", "LINK", "PDCHDR", "PDCDTL"}) check(cls);
        }
        current_rows("ACCOUNT", {account_row("A1", "Anand Medicals", 1, 0, 30)});
        if (bills_first) {
            EXPECT_TRUE(accounts::transfer::import_pending_bills(req));
        }
        EXPECT_TRUE(accounts::transfer::import_cheques(req));
        if (!bills_first) {
            EXPECT_TRUE(accounts::transfer::import_pending_bills(req));
        }
        boxes();
        // The bill stands at its full 300 here. The cheque that settled 100 of it is still pending
        // and brings its own link of -100, so the sum must not be taken off the amount as well,
        // whichever operation comes first.
        EXPECT_EQ(ledger_text(), "SI | 12352|127,127|A1|300.00||20140303\n") << "pending bills first: " << bills_first;
        EXPECT_EQ(rows_of("PDCDTL", {"PD2GLVHNO", "PD2GLISNO"}), "12352|" + blank) << bills_first;
        EXPECT_EQ(rows_of("LINK", {"LINKGLVN", "LINKEDGLVN", "LINKEDGLIS", "LINKAMOUNT"}),
                  "-00012|12352|" + blank + "|-100.00")
            << bills_first;
        // Put back while the pass is still running, since its folder goes out of scope at the end
        // of the pass.
        rt::settings().default_dir = company;
    }
}

// An account's closing balance is used up from its latest bill backwards; bills older than the
// point where it runs out are dropped, and what no bill can take becomes one balancing line.
TEST_F(CompanyImport, OutstandingBillsCarriedForwardSpreadTheClosingBalanceOverTheLatestBills) {
    using importtest_pv::line;
    current_rows("SCHEDULE", {schedule(1, "SUNDRY DEBTORS", "B", 0)});
    current_rows("VNTYPE", {{{"VTSERIES", Value("SI ")}, {"VTNAME", Value("Sales")}},
                            {{"VTSERIES", Value("Rc ")}, {"VTNAME", Value("Receipts")}}});
    current_rows("ACCOUNT",
                 {account_row("A1", "Anand Medicals", 1, -100, 30), account_row("A2", "Apollo Drug", 1, 0, 15)});
    // An opening bill of an earlier run.
    current_rows("GRLEDGER", {line(" 00001", "01", date(2014, 3, 1), "A1", -100)});
    source_rows("ACCOUNT",
                {account_row("A1", "Anand Medicals", 1, -1500, 30), account_row("A2", "Apollo Drug", 1, -700, 15)});
    // For A1, -1500 goes first to 000102, of which -800 + 300 = -500 is due, and then to 000101
    // with -1000. Nothing is left for 000100. For A2, 000201 takes -400 of the -700 and leaves
    // -300.
    source_rows("GRLEDGER", {line("000100", "01", date(2013, 12, 1), "A1", -300),
                             line("000101", "01", date(2014, 1, 10), "A1", -1000),
                             line("000102", "01", date(2014, 2, 10), "A1", -800, 300),
                             line("000103", "01", date(2014, 2, 20), "A1", 500, 0, "Rc "),
                             line("000201", "01", date(2014, 3, 5), "A2", -400)});
    ui.yes_no_answers = {true, true};
    // Plays the user at the series picker: a row holds its series at index 1 and its mark at index
    // 2, and only "SI " is marked. With Rc marked too, the receipt of 500 would enter into the
    // spreading.
    ui.on_select = [](const rt::Array&, const rt::Array& rows) {
        for (const Value& r : rows) r.array_value().at(2) = Value(rt::string_or_empty(r.array_value().get(1)) == "SI ");
        return true;
    };
    // The start of the year is set both as a global and in the current company's object. The
    // balancing line is dated one day before it, on 31 March 2014.
    set_global("STARTFY"_sym, date(2014, 4, 1));
    auto cur = rt::ref_cast<CURCOMPANYCLASS>(rt::create("CURCOMPANYCLASS"_sym));
    cur->STARTDT = date(2014, 4, 1);
    GOCURCOMPANY = Value(cur);
    EXPECT_TRUE(accounts::transfer::carry_outstanding(req));
    std::vector<std::string> asked;
    for (const auto& b : ui.shown) asked.push_back(b.kind + " " + b.caption);
    ui.shown.clear();
    // The order matters as much as the number: one question before the picker and a second one
    // after it, which is why two answers are queued.
    EXPECT_EQ(asked, (std::vector<std::string>{"yesno Import Outstanding", "select SELECT SERIES",
                                               "yesno Import Outstanding"}));
    // The receipt of series Rc is not carried; A1's balance is spent on its
    // two latest bills, A2's last 300 stand as a balancing line.
    EXPECT_EQ(ledger_text(),
              "OD | 00001|128,128|A2|-300.00|On A/c Opening Balance|20140331\n"
              "SI | 00101|48,49|A1|-1000.00||20140110\n"
              "SI | 00102|48,49|A1|-500.00||20140210\n"
              "SI | 00201|48,49|A2|-400.00||20140305\n");
    // The opening and current balances are taken from last year along with the bills, so the bills
    // of an account add up to its balance: -1000 - 500 = -1500 and -300 - 400 = -700.
    EXPECT_EQ(rows_of("ACCOUNT", {"ACISNO", "ACOPBAL", "ACCURBAL"}), "A1|-1500.00|-1500.00;A2|-700.00|-700.00");
}

TEST_F(CompanyImport, AnImportKilledHalfWayLeavesTheCompanyAsItWas) {
    current_rows("SCHEDULE", {schedule(1, "SUNDRY DEBTORS", "B", 0)});
    current_rows("ACCOUNT", {account_row("CL", "City Chemists", 1)});
    source_rows("ACCOUNT", {account_row("A1", "Anand Medicals", 1), account_row("A2", "Apollo Drug", 1),
                            account_row("A3", "Arihant Pharma", 1), account_row("A4", "Asha Medicos", 1)});
    const std::string before = rows_of("ACCOUNT", {"ACISNO", "ACNAME"});
    // The import has to run in a process of its own, as SIGKILL leaves no chance to tidy up. The
    // hook is set in the child, so the complete run made by the parent later is not stopped by it.
    const pid_t child = testkit::spawn([&] {
        accounts::transfer::import_row_hook() = [](long rows) {
            if (rows == 2) ::raise(SIGKILL);
        };
        accounts::transfer::import_accounts(req);
        return 0;
    });
    // A child ended by a signal is reported as 128 plus the signal's number. This shows that it
    // died at the hook and did not finish or fail in some other way.
    EXPECT_EQ(testkit::wait_for(child), 128 + SIGKILL);
    // What the killed station wrote is there until the next operation or the
    // company's opening takes it back.
    EXPECT_EQ(rows_of("ACCOUNT", {"ACISNO"}), "CL;A1;A2");
    // One log was left behind and one is rolled back. Taking back A1 and A2 restores the state
    // before the import, with CL untouched.
    EXPECT_EQ(accounts::bank::UndoLog::recover_cut_short(), 1);
    EXPECT_EQ(rows_of("ACCOUNT", {"ACISNO", "ACNAME"}), before);
    // Run again whole, it completes.
    EXPECT_TRUE(accounts::transfer::import_accounts(req));
    EXPECT_EQ(rows_of("ACCOUNT", {"ACISNO"}), "CL;A1;A2;A3;A4");
}

// The rollback has to cover both tables written by the operation. A narration left without its
// bill would be as wrong as half the bills.
TEST_F(CompanyImport, PendingBillsKilledHalfWayLeaveNoLineNorNarration) {
    using importtest_pv::line;
    current_rows("ACCOUNT", {account_row("A1", "Anand Medicals", 1, 0, 30)});
    source_rows("GRLEDGER", {line("012345", "01", date(2014, 1, 5), "A1", 1000),
                             line("012346", "01", date(2014, 1, 6), "A1", 500)});
    source_rows("GLPART", {{{"GPVTSERIES", Value("SI ")},
                            {"GPVHNO", Value("012345")},
                            {"GPISNO", Value("01")},
                            {"GPSEQNO", Value("001")},
                            {"GPPART", Value("Bill 12345 of January")}}});
    req.series = Value("SI");
    req.from = date(2013, 4, 1);
    req.upto = date(2014, 3, 31);
    const pid_t child = testkit::spawn([&] {
        accounts::transfer::import_row_hook() = [](long rows) {
            if (rows == 3) ::raise(SIGKILL);  // the first bill and its narration written, then the second bill
        };
        accounts::transfer::import_pending_bills(req);
        return 0;
    });
    // The hook counts rows over both tables, which is why two bills and one narration can reach 3.
    // Had the count covered bills alone, the child would have ended normally and this line would
    // fail.
    EXPECT_EQ(testkit::wait_for(child), 128 + SIGKILL);
    EXPECT_EQ(accounts::bank::UndoLog::recover_cut_short(), 1);
    EXPECT_EQ(ledger_text(), "");
    EXPECT_EQ(rows_of("GLPART", {"GPVHNO"}), "");
}

TEST_F(CompanyImport, ASourceOpenAtAnotherStationIsReadUnderSharedLocks) {
    current_rows("SCHEDULE", {schedule(1, "SUNDRY DEBTORS", "B", 0)});
    source_rows("ACCOUNT", {account_row("A1", "Anand Medicals", 1, -1200), account_row("A2", "Apollo Drug", 1, 300)});
    current_rows("ACCOUNT", {account_row("A1", "Anand Medicals", 1), account_row("A2", "Apollo Drug", 1)});
    // Another station works in last year's company: it has the table open
    // and one of its rows locked.
    HeldRow other(last_year.file("ACCOUNT.DBF"), 2);
    // If the other station did not really hold its lock, the import would succeed without proving
    // anything, so the test stops here in that case.
    ASSERT_TRUE(other.ready());
    EXPECT_TRUE(accounts::transfer::import_opening_balances(req));
    // Row 2, the locked one, is A2, and its 300 is read nevertheless. The difference account gets
    // 1200 - 300 = 900.
    EXPECT_EQ(rows_of("ACCOUNT", {"ACISNO", "ACOPBAL"}), "A1|-1200.00;A2|300.00;ZZZZZZZ|900.00");
    EXPECT_EQ(other.release(), 0);
}

// While another station's maintenance tool runs in the company, every
// import is refused before it reads a row, with a box naming that tool,
// and nothing is imported.
TEST_F(CompanyImport, EveryImportIsRefusedWhileAnotherStationsToolRuns) {
    current_rows("SCHEDULE", {schedule(1, "SUNDRY DEBTORS", "B", 0)});
    source_rows("SCHEDULE", {schedule(1, "SUNDRY DEBTORS", "B", 0), schedule(2, "DEBTORS BHOPAL", "B", 1)});
    source_rows("ACCOUNT", {account_row("A1", "Anand Medicals", 1, -1500, 30)});
    source_rows("AREA", {{{"ARNAME", Value("ARERA COLONY")}}});
    const std::string accounts = rows_of("ACCOUNT", {"ACISNO", "ACOPBAL"});
    const std::string schedules = rows_of("SCHEDULE", {"SCISNO"});
    // The lock is made with new so that it outlives the lambda; as a local object it would be
    // released on return, before the first operation is tried. It stays held until the other
    // station is ended.
    testkit::StationHolding other([] { return (new core::MaintenanceLock("Balance Validation"))->held(); });
    ASSERT_TRUE(other.took());
    namespace tr = accounts::transfer;
    using Op = std::function<bool()>;
    // Kept as a table so that a failure names the operation. An import added to the module needs a
    // row here to have its refusal tested.
    const std::pair<const char*, Op> ops[] = {
        {"accounts", [&] { return tr::import_accounts(req); }},
        {"schedules", [&] { return tr::import_schedules(req); }},
        {"voucher types", [&] { return tr::import_voucher_types(req); }},
        {"narrations", [&] { return tr::import_narrations(req); }},
        {"day books", [&] { return tr::import_day_books(req); }},
        {"vat credit", [&] { return tr::import_vat_credit(req); }},
        {"bank lines", [&] { return tr::import_bank_lines(req); }},
        {"areas", [&] { return tr::import_named_rows(req, Value("AREA"), Value("AR_NM"), Value("ARNAME")); }},
        {"opening balances", [&] { return tr::import_opening_balances(req); }},
        {"pending bills", [&] { return tr::import_pending_bills(req); }},
        {"cheques", [&] { return tr::import_cheques(req); }},
    };
    for (const auto& [name, op] : ops) {
        // A refusal gives FALSE and one box. The box carries the name the lock was taken under, so
        // the user learns what to wait for.
        EXPECT_FALSE(op()) << name;
        const auto shown = boxes();
        // This check ends the test when it fails, because the next line reads the first box.
        ASSERT_EQ(shown.size(), 1u) << name;
        EXPECT_NE(shown[0].find("Data maintenance (Balance Validation) is already running"), std::string::npos)
            << name << ": " << shown[0];
    }
    EXPECT_EQ(rows_of("ACCOUNT", {"ACISNO", "ACOPBAL"}), accounts);
    EXPECT_EQ(rows_of("SCHEDULE", {"SCISNO"}), schedules);
    // ARERA COLONY is in the source and the current list is empty, so a single row written in
    // spite of the refusal would show.
    EXPECT_EQ(rows_of("AREA", {"ARNAME"}), "");
    EXPECT_EQ(other.end(), 0);
}

// Two stations import the accounts at once: while the first is half-way,
// the second is refused with a box naming the import, as is another
// maintenance tool; the first then ends, and every account stands once.
TEST_F(CompanyImport, TwoStationsImportingAtOnceImportEachAccountOnce) {
    current_rows("SCHEDULE", {schedule(1, "SUNDRY DEBTORS", "B", 0)});
    source_rows("ACCOUNT", {account_row("A1", "Anand Medicals", 1), account_row("A2", "Apollo Drug", 1),
                            account_row("A3", "Arihant Pharma", 1)});
    int halfway[2], go_on[2];
    // Both pipes are made before the children are started, so that each side has them: the first
    // station reports over halfway and then waits on go_on.
    ASSERT_EQ(::pipe(halfway), 0);
    ASSERT_EQ(::pipe(go_on), 0);
    const pid_t first = testkit::spawn([&] {
        // Called for each row, but only the first one stops: for the others the test of rows ends
        // the condition before a pipe is touched. At row 1 it writes one byte and then blocks in
        // read, with the lock held and the import unfinished.
        accounts::transfer::import_row_hook() = [&](long rows) {
            char c = 'h';
            if (rows != 1 || ::write(halfway[1], &c, 1) != 1 || ::read(go_on[0], &c, 1) != 1) return;
        };
        return accounts::transfer::import_accounts(req) ? 0 : 1;
    });
    char c = 0;
    // Waits until the first station is certainly inside its import. Started earlier, the second
    // might take the lock itself.
    ASSERT_EQ(::read(halfway[0], &c, 1), 1) << "the first station reached its first row";
    const pid_t second = testkit::spawn([&] {
        const bool ran = accounts::transfer::import_accounts(req);
        const auto shown = boxes();
        if (ran || shown.size() != 1) return 1;
        if (shown[0].find("(Import Accounts) is already running") == std::string::npos) return 2;
        // The lock shuts out tools as well as imports, so taking it under another name must fail
        // too while the first station is waiting.
        core::MaintenanceLock tool("Balance Validation");
        return tool.held() ? 3 : 0;
    });
    EXPECT_EQ(testkit::wait_for(second), 0) << "1: it ran or said nothing, 2: the box did not name the import, "
                                               "3: a tool took the lock";
    // Sent only after the second station has ended, so the first held the lock during the whole of
    // that attempt. The byte lets its hook return and the import go on with the remaining rows.
    ASSERT_EQ(::write(go_on[1], &c, 1), 1);
    EXPECT_EQ(testkit::wait_for(first), 0);
    for (int fd : {halfway[0], halfway[1], go_on[0], go_on[1]}) ::close(fd);
    EXPECT_EQ(rows_of("ACCOUNT", {"ACISNO"}), "A1;A2;A3");
}

}  // namespace importtest

// The periodic accounts work on small fixtures: the balance as per bank and
// the carrying of unreconciled lines into a new year, VAT adjustments
// carried forward, day-book settings, the voucher copies beside the VAT
// register, and the account names the masters' views read.
#include <gtest/gtest.h>

#include "platform/runtime/compiler.h"
#include "platform/runtime/dynvars.h"
#include "tables/accounts/books.h"
#include "tables/accounts/chart.h"
#include "tables/accounts/ledger.h"
#include "tables/accounts/returns.h"
#include "tables/accounts/vat.h"
#include "tables/accountsfixture.h"
#include "tables/testkit.h"

using namespace tablestest;

namespace {

// Runs year-end transfers, balances, lookups and printed texts on a handful of rows each, chosen
// so that a wrongly included or omitted row changes the result. The fixture adds nothing to its
// base; it only groups these tests under their own name. A test typically opens its tables, fills
// them through add(), selects the order the method under test relies on, and compares sums, rows
// or texts. Several classes read names from a second table that the test opens and hands over, and
// closing such a view leaves the handed-over table open.
class PeriodicTables : public AccountsFixture {};

}  // namespace

TEST_F(PeriodicTables, BankBalanceCountsReconciledLinesAndTheYearEndCarriesTheRest) {
    auto bank = rt::ref_cast<BLEDGER>(open("BLEDGER"));
    // Every row goes to the account BANK, so only series, number, dates and amount decide what is
    // counted.
    auto row = [&](DBFSERVER& t, const char* series, const char* no, const Value& day, double amt, const Value& bdate) {
        add(t, {{"GLVTSERIES", Value(series)},
                {"GLVHNO", Value(no)},
                {"GLDATE", day},
                {"GLACISNO", Value("BANK")},
                {"GLAMOUNT", Value(amt)},
                {"GLBDATE", bdate}});
    };
    row(*bank, "BR ", "000001", date(2024, 3, 1), -100, date(2024, 3, 5));
    row(*bank, "BR ", "000002", date(2024, 3, 20), -40, date(2024, 4, 2));    // cleared after the year end
    row(*bank, "BP ", "000003", date(2024, 3, 25), 70, Value::empty_date());  // not cleared
    row(*bank, "OB ", " 00004", date(2024, 3, 1), -5, date(2024, 3, 2));      // opening line of another series
    row(*bank, "CB ", " 00005", date(2024, 3, 1), -7, date(2024, 3, 2));      // opening line of the cash book
    // The order has to suit the date asked for: BGL_ACB for the bank date, BGL_AC below for the
    // entry date.
    bank->lib_setorder(Value("BGL_ACB"));
    // With no field named, the bank date decides: -100 - 7 = -107. The -40 cleared in April and
    // the uncleared 70 stay out. Of the two opening lines, whose numbers begin with a blank, only
    // that of the cash book series counts.
    EXPECT_DOUBLE_EQ(bank->GETREPBAL(Value("BANK   "), date(2024, 3, 31), Value()), -107);
    // Moving the limit to the end of April brings in the line cleared on 2 April: -107 - 40 =
    // -147.
    EXPECT_DOUBLE_EQ(bank->GETREPBAL(Value("BANK   "), date(2024, 4, 30), Value("GLBDATE"_sym)), -147);
    bank->lib_setorder(Value("BGL_AC"));
    // By entry date clearing no longer matters: -100 - 40 + 70 - 7 = -77. The opening line of
    // series OB is left out here as well.
    EXPECT_DOUBLE_EQ(bank->GETREPBAL(Value("BANK   "), date(2024, 3, 31), Value("GLDATE"_sym)), -77);

    auto next = rt::ref_cast<BLEDGER>(open("BLEDGER", Value(2), Value("BLNEXT.DBF")));
    ASSERT_TRUE(next->used());
    row(*next, "BR ", "000009", date(2024, 3, 31), -1, Value::empty_date());        // old: deleted
    row(*next, "\x80\x80 ", "000010", date(2024, 3, 31), -2, Value::empty_date());  // the sentinel stays
    row(*next, "BR ", "000011", date(2024, 4, 1), -3, Value::empty_date());         // new year: stays
    // The date is the last day of the old year. Rows of the target dated up to it are removed
    // first, apart from the sentinel, and the lines not cleared by then are carried over.
    ASSERT_TRUE(bank->TRANSFERDATATONEWTBL(Value(next), date(2024, 3, 31)));
    next->commit();
    // Without an index the rows come in the order they were written, so the carried ones follow
    // those that stayed.
    next->lib_setorder(Value(0));
    std::vector<std::string> kept;
    for (next->go_top(); !next->eof(); next->skip(1))
        kept.push_back(rt::rtrim(text(*next, "GLVTSERIES")) + text(*next, "GLVHNO") + ":" +
                       shown(next->get("GLAMOUNT"_sym)));
    // The literal is split after \x80\x80 because a hex escape takes in all the hex digits that
    // follow, here the zeros of the number. Carried lines have the first digit of their number
    // replaced by a blank, 000002 becoming " 00002", which marks them as opening lines; their
    // amounts are unchanged.
    EXPECT_EQ(kept, (std::vector<std::string>{"\x80\x80"
                                              "000010:-2.00",
                                              "BR000011:-3.00", "BR 00002:-40.00", "BP 00003:70.00"}));
    next->CLOSE();
    bank->CLOSE();
}

TEST_F(PeriodicTables, RunningVatAdjustmentsAreCarriedIntoTheNewYear) {
    auto old = rt::ref_cast<VATSUM>(open("VATSUM"));
    auto fresh = rt::ref_cast<VATSUM>(open("VATSUM", Value(2), Value("VATSUMNX.DBF")));
    auto adj = [](DBFSERVER& t, const char* desc, const Value& entered, const Value& from, const Value& upto) {
        add(t, {{"VSDESC", Value(desc)}, {"VSDATE", entered}, {"VSDATEFROM", from}, {"VSDATEUPTO", upto}});
    };
    adj(*old, "runs on", date(2013, 4, 1), date(2013, 4, 1), date(2014, 9, 30));
    adj(*old, "ended", date(2013, 6, 15), date(2013, 6, 15), date(2014, 3, 31));
    adj(*old, "entered later", date(2014, 4, 2), date(2014, 4, 2), date(2014, 4, 2));
    adj(*fresh, "on the date", date(2014, 3, 31), Value::empty_date(), Value::empty_date());
    adj(*fresh, "the day after", date(2014, 4, 1), Value::empty_date(), Value::empty_date());
    // What is carried runs past 31 March 2014; the adjustment ending on that very day is not. In
    // the target the row entered on the day is removed and the one entered the day after stays, so
    // both limits turn between 31 March and 1 April.
    ASSERT_TRUE(old->TRANSFERDATATONEWTBL(Value(fresh), date(2014, 3, 31)));
    // The surviving target row comes first and the carried ones follow in their old order.
    EXPECT_EQ(texts(*fresh, "VSDESC"), (Texts{"the day after", "runs on", "entered later"}));
    fresh->CLOSE();
    old->CLOSE();
}

TEST_F(PeriodicTables, DayBooksAreReadByTheirFullCode) {
    auto books = rt::ref_cast<BKTYPE>(open("BKTYPE"));
    add(*books, {{"BKISNO", Value("C1")},
                 {"BKNAME", Value("Cash Book")},
                 {"BKTYPE", Value("C")},
                 {"BKACISNO", Value("CASH")},
                 {"BKVTSERIES", Value("CB \\")},
                 {"BKPAGESKIP", Value(false)}});
    add(*books, {{"BKISNO", Value("J1")},
                 {"BKNAME", Value("Journal")},
                 {"BKTYPE", Value("J")},
                 {"BKACISNO", Value("X")},
                 {"BKVTSERIES", Value("JV \\")},
                 {"BKPAGESKIP", Value(false)},
                 {"BKPRNACLEN", Value(40)}});
    // Set to no order on purpose: the lookups need one of their own, and the check of INDEXORD
    // below shows that they put this one back.
    books->lib_setorder(Value(0));
    rt::Array out;
    ASSERT_TRUE(books->BKTYPEINFO(Value("C1"), &out));
    EXPECT_EQ(rt::rtrim(rt::string_or_empty(out.get(3))), "CASH");
    EXPECT_TRUE(rt::is_true(out.get(6)));  // a cash book always skips pages
    ASSERT_TRUE(books->BKTYPEINFO(Value("J1"), &out));
    // The third value depends on the kind of book: the account for the cash book, but the voucher
    // series for the journal, whose account X does not appear.
    EXPECT_EQ(rt::rtrim(rt::string_or_empty(out.get(3))), "JV \\");
    EXPECT_FALSE(rt::is_true(out.get(6)));
    // The start of a code is not enough: J must not find J1.
    EXPECT_FALSE(books->BKTYPEINFO(Value("J"), &out));
    EXPECT_EQ(rt::send(*books, "INDEXORD"_sym).as_int(), 0);
    ASSERT_TRUE(books->BKTYPECOLINFO(Value("J1"), &out));
    // The values are read by position, so a change in their number or order breaks callers; the
    // last one is the print width.
    ASSERT_EQ(out.size(), 26u);
    EXPECT_EQ(out.get(26).number_value(), 40);
    // Called by name for an unknown book and without an array, the method still answers with a
    // logical, not an empty value.
    EXPECT_EQ(rt::send(*books, "BKTYPEINFO"_sym, {Value("ZZ")}).is_logical(), true);
    // By name the values go to the variables passed by reference, only when
    // the book exists.
    {
        // Compiled code finds these variables by name. They belong to the frame, which has to stay
        // open until the last of them has been read.
        rt::dyn::PrivateFrame frame;
        frame.declare("BOOKS"_sym, Value(books));
        for (const char* name : {"BNAME", "BKIND", "BAC", "BSKIP", "BWIDTH"}) frame.declare(rt::Symbol(name), Value("-"));
        // Arguments after the code match the array's positions: two are skipped after the account,
        // so BSKIP receives the sixth value.
        EXPECT_TRUE(rt::is_true(rt::compile("BOOKS:BKTYPEINFO('C1', @BNAME, @BKIND, @BAC, , , @BSKIP)")->eval({})));
        EXPECT_EQ(rt::rtrim(rt::string_or_empty(rt::dyn::get("BNAME"_sym))), "Cash Book");
        EXPECT_EQ(rt::rtrim(rt::string_or_empty(rt::dyn::get("BAC"_sym))), "CASH");
        EXPECT_TRUE(rt::is_true(rt::dyn::get("BSKIP"_sym)));
        // An unknown book answers false and writes nothing, so BNAME still holds the name from the
        // call before.
        EXPECT_FALSE(rt::is_true(rt::compile("BOOKS:BKTYPEINFO('ZZ', @BNAME, @BKIND)")->eval({})));
        EXPECT_EQ(rt::rtrim(rt::string_or_empty(rt::dyn::get("BNAME"_sym))), "Cash Book");
        // The empty arguments bring BWIDTH to position 26, where the array form keeps the width.
        // Adding or dropping a comma would fetch another value.
        rt::compile("BOOKS:BKTYPECOLINFO('J1', , , , , , , , , , , , , , , , , , , , , , , , , , @BWIDTH)")->eval({});
        EXPECT_EQ(rt::dyn::get("BWIDTH"_sym).number_value(), 40);
    }
    books->CLOSE();
}

TEST_F(PeriodicTables, VoucherCopiesKeepTheirLinesAndTotalAnAccount) {
    auto hdr = rt::ref_cast<GLHDR>(open("GLHDR"));
    auto dtl = open("GLDTL");
    // The header class writes and totals its lines through this table, so it must be set before
    // the first voucher is stored.
    hdr->GLDTL_ = Value(dtl);
    dtl->lib_setorder(Value("GLDNO"));
    auto voucher = [&](const char* series, const char* no, const Value& day, rt::Array codes, rt::Array amounts) {
        // Codes and amounts are parallel arrays in places 11 and 12, and GETGLDATA gives them back
        // in the same places. A failed assertion leaves only the lambda, not the test.
        ASSERT_TRUE(hdr->UPDATEGLDATA({Value(series), Value(no), day, Value("P1"), Value(100.0), Value("R"),
                                       Value("R1"), day, Value("T1"), Value("x"), Value(codes), Value(amounts)}));
    };
    // The line of 0.005 is not stored while the one of -0.01 is: amounts too small to show in two
    // decimals leave no row, whatever their sign.
    voucher("1SS", "000001", date(2024, 4, 2), {Value("SALES"), Value("VAT"), Value("ROUND")},
            {Value(100.0), Value(0.005), Value(-0.01)});
    voucher("1SS", "000002", date(2024, 5, 2), {Value("SALES")}, {Value(50.0)});
    voucher("1PP", "000001", date(2024, 4, 3), {Value("SALES")}, {Value(7.0)});
    // A voucher without lines still gets its header and reads back with empty arrays.
    voucher("1SS", "000003", date(2024, 4, 9), {}, {});
    EXPECT_EQ(texts(*dtl, "GLACISNO"), (Texts{"SALES", "ROUND", "SALES", "SALES"}));
    hdr->lib_setorder(Value("GLHNO"));
    ASSERT_TRUE(hdr->seek(Value("1SS000001"), false));
    rt::Array back = hdr->GETGLDATA();
    EXPECT_EQ(back.get(11).array_value().size(), 2u);
    EXPECT_DOUBLE_EQ(back.get(12).array_value().get(2).number_value(), -0.01);
    ASSERT_TRUE(hdr->seek(Value("1SS000003"), false));
    EXPECT_EQ(hdr->GETGLDATA().get(11).array_value().size(), 0u);
    const long at = hdr->recno();
    // An empty series takes in all of them: 100 from 1SS and 7 from 1PP make 107, the 50 being
    // dated in May. Limited to 1SS but running to the end of May, the next sum is 100 + 50 = 150.
    EXPECT_DOUBLE_EQ(hdr->GETGLDTLAMOUNT({Value("SALES"), Value(""), date(2024, 4, 1), date(2024, 4, 30)}), 107);
    EXPECT_DOUBLE_EQ(hdr->GETGLDTLAMOUNT({Value("SALES"), Value("1SS"), date(2024, 4, 1), date(2024, 5, 31)}), 150);
    // Totalling walks the lines, yet the header stays on its record and the lines keep their
    // order.
    EXPECT_EQ(hdr->recno(), at);
    EXPECT_EQ(rt::send(*dtl, "INDEXORD"_sym).as_int(), 1);
    hdr->CLOSE();
    // Closing the header closes the line table it was given, so the test must not close that one
    // itself.
    EXPECT_FALSE(dtl->used());
}

TEST_F(PeriodicTables, ViewsReadTheNamesOfTheirAccounts) {
    auto accounts = open("ACCOUNT");
    add(*accounts, {{"ACISNO", Value("A1")}, {"ACNAME", Value("Rent")}, {"ACCURBAL", Value(-12.5)}});
    // The views look accounts up by their code, which needs this order selected in the shared
    // table.
    accounts->lib_setorder(Value("AC_SR"));
    auto heads = rt::ref_cast<FBTAC>(open("FBTAC"));
    heads->OACCOUNT = Value(accounts);
    add(*heads, {{"FBTACISNO", Value("A1")}});
    EXPECT_EQ(rt::rtrim(rt::string_or_empty(heads->FBTACNAME())), "Rent");
    EXPECT_DOUBLE_EQ(heads->FBTACCURBAL().number_value(), -12.5);
    // An unknown account must give a blank name, not the one left from the row before.
    add(*heads, {{"FBTACISNO", Value("NONE")}});
    EXPECT_EQ(rt::rtrim(rt::string_or_empty(heads->FBTACNAME())), "");
    heads->CLOSE();
    auto charts = rt::ref_cast<DEPDTLSERVER>(open("DEPDTLSERVER"));
    charts->OACCOUNT = Value(accounts);
    // One row names two accounts, both looked up in the same table; the missing B9 must not show
    // the name just found for A1.
    add(*charts, {{"DPDACISNO", Value("A1")}, {"DEPACISNO", Value("B9")}});
    EXPECT_EQ(rt::rtrim(rt::string_or_empty(charts->DPACNAME())), "Rent");
    EXPECT_EQ(rt::rtrim(rt::string_or_empty(charts->DEPACNAME())), "");
    charts->CLOSE();
    // The cheque view reads the name where its owner's relation left the table.
    auto cheques = rt::ref_cast<PDCHDRDETAIL>(open("PDCHDRDETAIL"));
    cheques->ACCOUNT_ = Value(accounts);
    // The test moves the accounts table itself, standing in for that relation. No cheque row is
    // added, so the name can only come from the account's current record.
    ASSERT_TRUE(accounts->seek(Value("A1"), false));
    EXPECT_EQ(rt::rtrim(rt::string_or_empty(cheques->PDCACNAME())), "Rent");
    cheques->CLOSE();
    accounts->CLOSE();
}

TEST_F(PeriodicTables, AnAccountListsTheDocumentsThatStillNameIt) {
    set_sys("DISTPRMPT"_sym, Value("Distributor Invoice"));
    set_sys("TOINVNAME"_sym, Value(""));
    auto accounts = rt::ref_cast<ACCOUNT>(open("ACCOUNT"));
    add(*accounts, {{"ACISNO", Value("C0001")}, {"ACNAME", Value("Chemist")}, {"ACSCISNO", Value(21)}});
    // Titles come back centred in 50 characters, so the expected ones are built the same way.
    auto centred = [](const std::string& t) { return rt::padc(t, 50); };
    EXPECT_EQ(accounts->CHECKEXTRATABLES(Value("C0001")).size(), 0u);  // no table names it (most are not there)
    auto invoices = open("SIHDR");
    ASSERT_TRUE(invoices->used());
    add(*invoices, {{"SISTOCKIST", Value("C0001")}, {"SIDATE", date(2024, 4, 1)}});
    invoices->CLOSE();
    auto transfers = open("TOHDR");
    add(*transfers, {{"SISTOCKIST", Value("C0001")}, {"SIDATE", date(2024, 4, 1)}});
    transfers->CLOSE();
    auto ledger = open("GRLEDGER");
    add(*ledger, {{"GLACISNO", Value("C0001")}, {"GLAMOUNT", Value(-5.0)}});
    add(*ledger, {{"GLACISNO", Value("C0002")}, {"GLAMOUNT", Value(5.0)}});
    ledger->CLOSE();
    // The invoice title is the text set for DISTPRMPT above. A document type is listed once, and
    // the ledger row of C0002 has no bearing on this account.
    rt::Array list = accounts->CHECKEXTRATABLES(Value("C0001"));
    std::vector<std::string> got;
    for (const Value& v : list) got.push_back(rt::string_or_empty(v));
    EXPECT_EQ(got,
              (std::vector<std::string>{centred("Distributor Invoice"), centred("Transfer Out"), centred("Accounts")}));
    EXPECT_EQ(accounts->CHECKEXTRATABLES(Value("C0003")).size(), 0u);

    auto schedules = open("SCHEDULE");
    add(*schedules, {{"SCISNO", Value(21)}, {"SCNAME", Value("SUNDRY DEBTORS")}});
    schedules->CLOSE();
    check("ACADDRES");
    accounts->lib_setorder(Value("AC_SR"));
    ASSERT_TRUE(accounts->seek(Value("C0001"), false));
    // Gathers the current account and its schedule into one object. Schedule 21 appears as a code
    // filled with zeros to five places, 00021, together with its name; no address row exists, so
    // the address line is empty.
    Value party = accounts->PAIMPORT();
    EXPECT_EQ(rt::string_or_empty(rt::access(party, "CSPFCD"_sym)), "00021");
    EXPECT_EQ(rt::rtrim(rt::string_or_empty(rt::access(party, "CSPFNAME"_sym))), "SUNDRY DEBTORS");
    EXPECT_EQ(rt::rtrim(rt::string_or_empty(rt::access(party, "CSNAME"_sym))), "Chemist");
    EXPECT_EQ(rt::string_or_empty(rt::access(party, "CSADDR1"_sym)), "");
    accounts->CLOSE();
}

TEST_F(PeriodicTables, LedgerLinesPrintTheirVoucherNumberAndShowTheirAccount) {
    check("GLPART");
    auto ledger = rt::ref_cast<GRLEDGER>(open("GRLEDGER"));
    // Without a reference only the series is printed, not the number 000001. A reference is
    // normally printed whole, in 11 characters. For series 1C with the narration Cash Sales the
    // series and a dash come first, then six characters: CC000123 gives 000123, and INV12 is
    // filled with a blank. The last case differs from the third only in its narration.
    struct Case {
        const char* series;
        const char* ref;
        const char* narration;
        const char* printed;
    } cases[] = {
        {"JV ", "", "", "JV        "},
        {"JV ", "1234567", "", "1234567    "},
        {"1C ", "CC000123", "Cash Sales", "1C -000123"},
        {"1C ", "INV12", "Cash Sales", "1C -INV12 "},
        {"1C ", "CC000123", "Cheque", "CC000123   "},
    };
    const std::string item("\x80\x80");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.printed);
        add(*ledger, {{"GLVTSERIES", Value(c.series)},
                      {"GLVHNO", Value("000001")},
                      {"GLISNO", Value(item)},
                      {"GLREFVNO", Value(c.ref)},
                      {"GLDATE", date(2014, 1, 5)}});
        ledger->SET_GLNARRATION(Value(c.narration));
        EXPECT_EQ(ledger->VOUCHERNUMBERTOPRINT(), c.printed);
        // All cases use the same number and item, so the row must go together with its narration
        // before the next case is added.
        ledger->DELETEWITHPART(Value(true));
    }
    ledger->CLOSE();

    auto accounts = rt::ref_cast<ACCOUNT>(open("ACCOUNT"));
    add(*accounts, {{"ACISNO", Value("A1")},
                    {"ACNAME", Value("Rent")},
                    {"ACPNAME", Value("Rent A/c")},
                    {"ACSTATION", Value("PUNE")},
                    {"ACCURBAL", Value(-1500.5)}});
    accounts->lib_setorder(Value("AC_SR"));
    auto view = rt::ref_cast<ACGRLEDGER>(open("ACGRLEDGER"));
    view->ACCOUNT_ = Value(accounts);
    add(*view, {{"GLACISNO", Value("A1")}});
    EXPECT_EQ(rt::rtrim(rt::string_or_empty(view->GLACNAME())), "Rent");
    // A negative balance is shown without its sign and marked Dr, right-aligned in front of the
    // mark.
    EXPECT_EQ(rt::string_or_empty(view->GLACCURBAL()), "      1500.50 Dr");
    add(*view, {{"GLACISNO", Value("ZZ")}});
    EXPECT_EQ(rt::rtrim(rt::string_or_empty(view->GLACNAME())), "");
    view->CLOSE();

    check("ACADDRES");
    auto addresses = open("ACADDRES", Value(true));
    add(*addresses, {{"ACISNO", Value("A1")},
                     {"ACADDRESS1", Value("")},
                     {"ACADDRESS2", Value(" Lane 2 ")},
                     {"ACADDRESS3", Value("Camp")},
                     {"ACLOCNAME", Value("East")}});
    addresses->lib_setorder(Value("ACADD_SR"));
    // The view's lookups have moved the accounts table, last for the unknown ZZ, so the account
    // has to be found again.
    ASSERT_TRUE(accounts->seek(Value("A1"), false));
    accounts->ACADDRES_ = Value(addresses);
    // The parts are trimmed and joined by commas, and an empty first part keeps its comma.
    EXPECT_EQ(accounts->ADDRESS(), ",Lane 2,Camp");
    addresses->CLOSE();
    check("CUSTOMER");  // the first edition's customer heading is asked first
    rt::Array heading = accounts->ACCOUNTHEADING(Value(), Value(true));
    ASSERT_EQ(heading.size(), 2u);
    // The heading takes the print name Rent A/c, not Rent, and leaves the station filled to its
    // column width.
    EXPECT_EQ(rt::string_or_empty(heading.get(1)), "Rent A/c(A1),PUNE                ");
    // The locality comes from the address row, although the test's own handle on that table is
    // closed by now.
    EXPECT_EQ(rt::string_or_empty(heading.get(2)), "(East)");
    EXPECT_TRUE(rt::is_true(accounts->LSENDACCOUNTHEADINGOTHER));
    accounts->CLOSE();
}

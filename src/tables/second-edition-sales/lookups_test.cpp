/*
 * Checks the look-ups on small tables that each test fills itself, from a document through the
 * attached master to the name, amount or column set that is shown. The classes are opened by name
 * and given their masters through their slots, as a program would do it, and the masters get the
 * order by code on which the seeks rely. Most tests change one line to a code that does not exist
 * and read again, so what a miss shows is fixed along with what a hit shows. Where a look-up
 * promises to give back a record or an order, that is checked too.
 */
#include "tables/second-edition-sales/orders.h"
#include "tables/second-edition-sales/proforma.h"
#include "tables/second-edition-sales/receipt.h"
#include "tables/second-edition-sales/returns.h"
#include "tables/second-edition-sales/sihdr.h"
#include "tables/testkit.h"

using namespace tablestest;

namespace {

// The literal is split because a hex escape takes in as many hex digits as follow it: written in
// one piece, "001" would become part of the second escape.
const std::string kCode =
    "\xFF\xFF"
    "001";

class SalesLookups : public CheckedTablesFixture {
protected:
    const char* edition() const override { return "QX"; }

    // A patient master with one patient, standing on a second one.
    rt::Ref<DBFSERVER> patients() {
        auto p = open("C_PATMST");
        // OPBAL is there for the receipts' test, where this patient's opening bill must come out
        // as -500.
        add(*p,
            {{"PTCD", Value(kCode)}, {"PTNAME", Value("Asha Rao")}, {"REGNO", Value("R-17")}, {"OPBAL", Value(500)}});
        // Added last, so the master stands on this record. A look-up that finds the first patient
        // must therefore really have moved.
        add(*p, {{"PTCD", Value("\xFF\xFF"
                                "002")},
                 {"PTNAME", Value("Ravi")}});
        // The patient look-ups seek by code and do not choose an order, so the master gets it
        // here.
        p->SETORDER(Value("PT_CD"), Value());
        return p;
    }
    // Character fields come back padded to their full width; the blanks are cut so that the cases
    // can give bare names.
    static std::string name(const Value& v) { return rt::rtrim(rt::string_or_empty(v)); }
    // Arrays count from 1 here, and a column is itself an array of caption, symbol and width, so
    // element 1 is the caption.
    static std::vector<std::string> captions(const rt::Array& cols) {
        std::vector<std::string> out;
        for (size_t i = 1; i <= cols.size(); ++i) out.push_back(rt::string_or_empty(cols.get(i).array_value().get(1)));
        return out;
    }
};

}  // namespace

TEST_F(SalesLookups, RetailDocumentsNameTheirPatient) {
    auto master = patients();
    for (const char* cls : {"C_SIHDR", "C_SRHDR"}) {
        SCOPED_TRACE(cls);
        auto docs = open(cls);
        auto& doc = *docs;
        // The two classes declare PATIENTNAME separately, hence a cast to the class under test for
        // each call.
        auto patient_name = [&](Value& regno) {
            return std::string(cls) == "C_SIHDR" ? static_cast<C_SIHDR&>(doc).PATIENTNAME(Value(master), regno)
                                                 : static_cast<C_SRHDR&>(doc).PATIENTNAME(Value(master), regno);
        };
        // The master is placed on record 2 while the patient looked for is on record 1, so the
        // later checks of recno show that the position was restored.
        master->go_to(2);
        add(doc, {{"PATIENT", Value("Walk In")}});
        // A marker value: typed text must leave it alone, a code that is found must replace it,
        // and a code that is not found must blank it.
        Value regno("kept");
        EXPECT_EQ(patient_name(regno), rt::padr("Walk In", 40));  // trailing blanks kept
        EXPECT_EQ(shown(regno), "kept");
        edit(doc, {{"PATIENT", Value(kCode)}});
        EXPECT_EQ(name(Value(patient_name(regno))), "Asha Rao");
        EXPECT_EQ(shown(regno), "R-17");
        EXPECT_EQ(master->recno(), 2);  // back where it stood
        edit(doc, {{"PATIENT", Value("\xFF\xFF"
                                     "009")}});
        EXPECT_EQ(name(Value(patient_name(regno))), "");
        EXPECT_EQ(shown(regno), "");
        EXPECT_EQ(master->recno(), 2);
    }
}

TEST_F(SalesLookups, ViewsNameTheParty) {
    auto customers = open("C_CUMST");
    add(*customers, {{"CUCD", Value("C1")}, {"CUNAME", Value("City Chemists")}});
    customers->SETORDER(Value("CU_CD"), Value());
    auto suppliers = open("C_SUPMST");
    add(*suppliers, {{"SUPCD", Value("S1")}, {"SUNAME", Value("Star Pharma")}});
    suppliers->SETORDER(Value("SU_CD"), Value());

    // The three views differ in the slot for the master and in the field that holds the party's
    // code; the rest of the check is the same for all.
    struct Case {
        const char *view, *slot, *party_field;
        rt::Ref<DBFSERVER>* master;
        const char *known, *name;
    };
    const Case cases[] = {{"INVHDR_CUMST", "CUMSTTBL", "CUCD", &customers, "C1", "City Chemists"},
                          {"PIHDR_SUPMST", "SUPMSTTBL", "SUPCD", &suppliers, "S1", "Star Pharma"},
                          {"RETHDR_CUMST", "CUMSTTBL", "CUCD", &customers, "C1", "City Chemists"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.view);
        auto v = open(c.view);
        ASSERT_TRUE(v->used());
        rt::assign(Value(v), rt::Symbol(c.slot), Value(*c.master));
        add(*v, {{c.party_field, Value(c.known)}});
        EXPECT_EQ(name(access(*v, "PARTYNAME")), c.name);
        // No party has the code "X9". The name must turn blank and not keep that of the party
        // found before.
        edit(*v, {{c.party_field, Value("X9")}});
        EXPECT_EQ(name(access(*v, "PARTYNAME")), "");
    }

    auto spmas = open("C_SPMAS");
    add(*spmas, {{"SPCD", Value("SP1")}, {"SPNAME", Value("Mohan")}});
    spmas->SETORDER(Value("SP_CD"), Value());
    auto returns = open("C_SRHDR");
    // SPNAME belongs to the returns table itself and needs no view, so the master goes straight
    // into its member.
    static_cast<C_SRHDR&>(*returns).SPMSTTBL = Value(spmas);
    add(*returns, {{"SPCD", Value("SP1")}});
    EXPECT_EQ(name(access(*returns, "SPNAME")), "Mohan");
    edit(*returns, {{"SPCD", Value("SP2")}});
    EXPECT_EQ(name(access(*returns, "SPNAME")), "");
}

TEST_F(SalesLookups, ListColumnsOfReturns) {
    auto notes = open("C_CNHDR");
    auto& base = static_cast<RETURNHDRSERVER&>(*notes);
    // The two arguments left out count as true, which asks for the supplier's fields and for the
    // name column.
    auto cols = base.GETBROWSERCOLS(Value(1), Value(), Value());
    EXPECT_EQ(captions(cols), (std::vector<std::string>{"Sr.", "Cr/Dr No.", "Date", "Code", "Name", "Posting", "Adjust",
                                                        "Ref.No.", "Date", "Oth.Adj,", "Net Amt.", "Dif.Amt.",
                                                        "Repl.Dt.", "User Id", "Time", "Modi.Date", "Modi.Time"}));
    EXPECT_EQ(cols.get(4).array_value().get(2).symbol_value().name(), "STOCKIST");
    // The opposite choice: type 3 is no note, false takes the fields of the returns header, and
    // the second false leaves out the name. 17 columns less the name and the two for posting make
    // 14.
    cols = base.GETBROWSERCOLS(Value(3), Value(false), Value(false));
    EXPECT_EQ(captions(cols)[1], "Repl.No.");
    EXPECT_EQ(cols.size(), 14u);  // neither the name nor the posting columns
    EXPECT_EQ(cols.get(2).array_value().get(2).symbol_value().name(), "SRETSEQNO");

    auto retail = open("C_SRHDR");
    auto list = static_cast<C_SRHDR&>(*retail).SRETBROWSERCOLS();
    ASSERT_EQ(list.size(), 23u);
    EXPECT_EQ(captions(list)[18], "Sales Person");
    // Element 3 of a column is its width.
    EXPECT_EQ(list.get(19).array_value().get(3).as_int(), 12);
}

TEST_F(SalesLookups, NotesAndTheInvoicesTheyName) {
    auto lines = open("C_CNDTL");
    auto& notes = static_cast<C_CNDTL&>(*lines);
    // One note line. An empty series with invoice number 0 makes a line that names no invoice,
    // since a CDINVNO of 0 counts as empty.
    auto line = [&](const char* sr, int no, const char* seq, const char* inv_sr, int inv) {
        add(*lines, {{"CNSERIES", Value(sr)},
                     {"CDSSR", Value("A")},
                     {"CDSEQNO", Value(no)},
                     {"CDISEQNO", Value(seq)},
                     {"CDINVSTSR", Value("I")},
                     {"CDINVSSR", Value(inv_sr)},
                     {"CDINVNO", Value(inv)}});
    };
    // Note 1 names one invoice twice, note 2 none, and note 3 has two invoices with a direct line
    // between them. Note 4, under series "N", names the invoice of note 1 again.
    line("o", 1, "01", "B", 7);
    line("o", 1, "02", "B", 7);
    line("o", 2, "01", "", 0);
    line("o", 2, "02", "", 0);
    line("o", 3, "01", "B", 7);
    line("o", 3, "02", "", 0);
    line("o", 3, "03", "B", 8);
    line("N", 4, "01", "B", 7);
    line("N", 4, "02", "B", 7);
    // CDINVNODIRECT scans in the order in force, so the lines must be in note order before it is
    // called.
    lines->SETORDER(Value("CD_NO"), Value());

    struct Case {
        int no;
        const char* direct_list;
        bool direct_mixed, pending, pending_mixed;
        const char* pending_list;
    };
    // The two lists differ on purpose: CDINVNODIRECT drops repeats and the last comma, ISPENDING
    // keeps both. Note 5 has no lines, so a seek that lands on a neighbouring note must not count
    // it.
    const Case cases[] = {
        {1, "B000007", false, false, false, "B000007,B000007,"},
        {2, "", false, true, false, ""},
        {3, "B000007,B000008", true, true, true, "B000007,B000008,"},
        {5, "", false, false, false, ""},  // no lines
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.no);
        // The flag starts as true, so a method that forgot to set it would fail in the cases that
        // expect false.
        Value mixed(true), list;
        EXPECT_EQ(notes.CDINVNODIRECT(Value("o"), Value("A"), Value(c.no), mixed), c.direct_list);
        EXPECT_EQ(rt::is_true(mixed), c.direct_mixed);
        // The number goes in as text here and as a number above; both must lead to the same six
        // digits.
        EXPECT_EQ(notes.ISPENDING(Value("o"), Value("A"), Value(std::to_string(c.no)), &mixed, list), c.pending);
        EXPECT_EQ(rt::is_true(mixed), c.pending_mixed);
        EXPECT_EQ(shown_as_stored(list), c.pending_list);
    }
    // Without the flag the scan stops at the first direct line.
    Value list;
    // The lines of note 3 are B/7, direct, B/8. The scan ends at the second, so B/8 does not reach
    // the list.
    EXPECT_TRUE(notes.ISPENDING(Value("o"), Value("A"), Value(3), nullptr, list));
    EXPECT_EQ(shown_as_stored(list), "B000007,");

    // Notes 1 and 4 name invoice B/7 on two lines each and must still appear once. Note 2 names no
    // invoice and stays out.
    rt::Array keys = notes.ALLCRDRNOARRAYOFINVOICE(Value("I"), Value("B"), Value("7"));
    std::vector<std::string> got;
    for (size_t i = 1; i <= keys.size(); ++i) got.push_back(rt::string_or_empty(keys.get(i)));
    EXPECT_EQ(got, (std::vector<std::string>{"oA000001", "oA000003", "NA000004"}));
    EXPECT_EQ(shown(rt::send(Value(lines), "INDEXORD"_sym)), "1");  // the order is given back
}

TEST_F(SalesLookups, ReceiptsKnowTheBillsTheySettle) {
    auto master = patients();
    auto advances = open("C_RCHDR");
    add(*advances, {{"RCNO", Value(15)}, {"ADVAMT", Value(250)}});
    advances->SETORDER(Value("RCH_NO"), Value());
    auto invoices = open("C_SIHDR");
    add(*invoices,
        {{"SHSSR", Value("B")}, {"SHINVNO", Value(42)}, {"NETAMT", Value(120.5)}, {"PATIENT", Value(kCode)}});
    invoices->SETORDER(Value("SH_NO"), Value());
    auto lines = open("C_RCDTL");
    auto& rc = static_cast<C_RCDTL&>(*lines);
    // The slots for the other bills stay empty; the cases below use just the invoices, the
    // patients and the advances.
    rc.SHTBL = Value(invoices);
    rc.PATMSTTBL = Value(master);
    rc.ADVRCHTBL = Value(advances);

    struct Case {
        const char *sr, *ssr;
        int no;
        const char *ptcd, *label;
        double amount;
        const char* name;
    };
    // The invoice lines have no PTCD, so "Asha Rao" can come only from the invoice's patient.
    // Invoice 43 does not exist and gives 0 and a blank. Series "Z" under "O" still names the
    // patient but has no amount, and the unknown letter "X" falls through to "Advance" and 0.
    const Case cases[] = {
        {"A", " ", 15, "", "Rcpt.No.000015", 250, "Advance"},
        {"S", "B", 42, "", "InvNo. B-000042", 120.5, "Asha Rao"},
        {"S", "B", 43, "", "InvNo. B-000043", 0, ""},
        {"O", "O", 0, kCode.c_str(), "Op.Bal O-000000", -500, "Asha Rao"},
        {"O", "Z", 0, kCode.c_str(), "Op.Bal Z-000000", 0, "Asha Rao"},
        {"X", "A", 5, "", "Op.Bal A-000005", 0, "Advance"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // The added line becomes the current one, and the accesses that follow read it.
        add(*lines, {{"SR", Value(c.sr)}, {"SRSSR", Value(c.ssr)}, {"SRNO", Value(c.no)}, {"PTCD", Value(c.ptcd)}});
        EXPECT_EQ(shown(access(*lines, "RCDREFNO")), c.label);
        EXPECT_DOUBLE_EQ(access(*lines, "RCDBILLAMT").number_value(), c.amount);
        EXPECT_EQ(name(access(*lines, "PTCUNAME")), c.name);
    }
}

TEST_F(SalesLookups, ACustomersOpeningBillIsItsAccountsOpeningBalance) {
    auto accounts = open("ACCOUNT");
    add(*accounts, {{"ACISNO", Value("AC1")}, {"ACOPBAL", Value(800)}});
    // The table is closed so that the class has to open the accounts by itself during the look-up.
    accounts->CLOSE();
    auto customers = open("C_CUMST");
    add(*customers, {{"CUCD", Value("C001")}, {"CUNAME", Value("Shah Stores")}, {"ACISNO", Value("AC1")}});
    // AC9 is not among the accounts, so this customer exists but has no opening balance to read.
    add(*customers, {{"CUCD", Value("C002")}, {"CUNAME", Value("No Account")}, {"ACISNO", Value("AC9")}});
    customers->SETORDER(Value("CU_CD"), Value());
    auto lines = open("C_RCDTL");
    static_cast<C_RCDTL&>(*lines).CUMSTTBL = Value(customers);
    // The third customer code, C404, is missing from the master altogether; that must give 0 just
    // as the missing account does.
    const std::pair<const char*, double> cases[] = {{"C001", -800}, {"C002", 0}, {"C404", 0}};
    for (auto [code, amount] : cases) {
        SCOPED_TRACE(code);
        add(*lines, {{"SR", Value("O")}, {"SRSSR", Value("C")}, {"PTCD", Value(code)}});
        // No account table attached to the master: the class reads the company's.
        EXPECT_DOUBLE_EQ(access(*lines, "RCDBILLAMT").number_value(), amount);
        // The table that was lent for the reading must be gone from the slot, or the next case
        // would not open the accounts anew.
        EXPECT_TRUE(rt::access(Value(customers), "ACCOUNT"_sym).is_nil());
    }
    // One the user attached is used as it stands.
    auto attached = open("ACCOUNT");
    attached->SETORDER(Value("AC_SR"), Value());
    // The balance is changed to -250, so the 250 expected below has its sign turned and comes from
    // the table attached here.
    edit(*attached, {{"ACOPBAL", Value(-250)}});
    rt::assign(Value(customers), "ACCOUNT"_sym, Value(attached));
    edit(*lines, {{"PTCD", Value("C001")}});
    EXPECT_DOUBLE_EQ(access(*lines, "RCDBILLAMT").number_value(), 250);
    // The look-up closes what it opened itself; a table that the user attached must still be in
    // use afterwards.
    EXPECT_TRUE(attached->used());
}

TEST_F(SalesLookups, ReceivedAgainstABillAsOnADate) {
    auto lines = open("C_RCDTL");
    const std::pair<int, double> receipts[] = {{1, 100.0}, {10, 50.0}, {20, 25.0}};
    for (auto [day, amount] : receipts)
        add(*lines, {{"SR", Value("I")},
                     {"SRSSR", Value("A")},
                     {"SRNO", Value(9)},
                     {"RCDATE", date(2024, 6, day)},
                     {"AMOUNT", Value(amount)}});
    // A receipt for bill 10, dated within the period. Its 7 would show in the totals if the scan
    // ran past the lines of bill 9.
    add(*lines, {{"SR", Value("I")},
                 {"SRSSR", Value("A")},
                 {"SRNO", Value(10)},
                 {"RCDATE", date(2024, 6, 1)},
                 {"AMOUNT", Value(7.0)}});
    // GETRCPTASON sets no order; it relies on this one, which keeps the lines of a bill together.
    lines->SETORDER(Value("RCD_SR"), Value());
    auto& rc = static_cast<C_RCDTL&>(*lines);
    // The receipt dated on the 10th itself is included: 100 + 50. Asked for the 9th, the total is
    // 100.
    EXPECT_DOUBLE_EQ(rc.GETRCPTASON(Value("I"), Value("A"), Value(9), date(2024, 6, 10)), 150);
    EXPECT_DOUBLE_EQ(rc.GETRCPTASON(Value("I"), Value("A"), Value("9"), date(2024, 6, 9)), 100);
    // Bill 11 has no receipts, so the total is 0 even though the date lies after all of them.
    EXPECT_DOUBLE_EQ(rc.GETRCPTASON(Value("I"), Value("A"), Value(11), date(2024, 6, 30)), 0);
}

TEST_F(SalesLookups, CashListsShowInvoicesAndTokens) {
    auto invoices = open("C_SIHDR");
    add(*invoices, {{"SHSSR", Value("A")},
                    {"SHINVNO", Value(123)},
                    {"NETAMT", Value(99.5)},
                    {"CASHRECD", Value(100)},
                    {"SHDATE", date(2024, 5, 1)},
                    {"SRSR", Value("R")}});
    invoices->SETORDER(Value("SH_NO"), Value());
    auto list = open("CASHDTLC");
    static_cast<CASHDTLC&>(*list).OINVHDR = Value(invoices);
    // The fourth character is the series and the six after it the number, which leads to the key
    // "A000123".
    add(*list, {{"INVNO", Value("000A000123")}});
    EXPECT_EQ(shown(access(*list, "SHSSR")), "A");
    EXPECT_EQ(shown(access(*list, "SHINVNO")), "000123");
    EXPECT_DOUBLE_EQ(access(*list, "NETAMT").number_value(), 99.5);
    EXPECT_DOUBLE_EQ(access(*list, "CASHRECD").number_value(), 100);
    EXPECT_EQ(shown(access(*list, "SHDATE")), "20240501");
    EXPECT_EQ(shown(access(*list, "SRSR")), "R");
    edit(*list, {{"INVNO", Value("000A000124")}});  // no such invoice: blank values
    // A missing invoice counts as number 0 and is still written with six digits, so this column is
    // not blank like the others.
    EXPECT_EQ(shown(access(*list, "SHINVNO")), "000000");
    EXPECT_EQ(access(*list, "NETAMT").number_value(), 0);
    EXPECT_EQ(shown(access(*list, "SHSSR")), "");

    // Tokens are sought by their first five characters and the two-character
    // code of their number (the caller gives the counter table a matching order).
    old_table("TOKENS.DBF", {"TOKEN C 7 0", "DUEAMT N 12 2", "PTNAME C 40 0", "SDATE D 8 0"},
              {{{"TOKEN", Value(std::string("ABCDE") + "\x80\x8C")},
                {"DUEAMT", Value(45)},
                {"PTNAME", Value("Asha")},
                {"SDATE", date(2024, 5, 2)}}});
    // The tag is on TOKEN itself, so its key has the form that token_key builds: five characters
    // followed by the two-byte number.
    make_tag("TOKENS.DBF", "TOKEN", "TOKEN");
    auto tokens = make_server("DBFSERVER", Value(true), Value("TOKEN"), Value(dir.win() + "TOKENS.DBF"));
    auto cash = open("CCASHDTL");
    static_cast<CCASHDTL&>(*cash).OCOUNTHDR = Value(tokens);
    // The number 12 becomes the bytes 128 and 140, which are the \x80 and \x8C stored in TOKEN
    // above. The blanks before it are skipped.
    add(*cash, {{"INVNO", Value("ABCDE  12")}});
    EXPECT_DOUBLE_EQ(access(*cash, "CASHRECD").number_value(), 45);
    EXPECT_EQ(name(access(*cash, "PATIENT")), "Asha");
    EXPECT_EQ(shown(access(*cash, "SHDATE")), "20240502");
    // The number column shows the four characters of INVNO as they are, blanks included; it is not
    // brought to six digits.
    EXPECT_EQ(rt::string_or_empty(access(*cash, "SHINVNO")), "  12");
    EXPECT_EQ(shown(access(*cash, "SHSSR")), "Z");
    // Number 13 changes the last byte of the key by one, and no such token exists.
    edit(*cash, {{"INVNO", Value("ABCDE  13")}});
    EXPECT_EQ(name(access(*cash, "PATIENT")), "");
}

TEST_F(SalesLookups, OrderViewsNameTheirCustomerAndProduct) {
    auto customers = open("C_CUMST");
    add(*customers, {{"CUCD", Value("C1")}, {"CUNAME", Value("City Chemists")}});
    customers->SETORDER(Value("CU_CD"), Value());
    auto orders = open("ORDHDR_CUMST");
    static_cast<ORDHDR_CUMST&>(*orders).CUMSTTBL = Value(customers);
    add(*orders, {{"CUCD", Value("C1")}});
    EXPECT_EQ(name(access(*orders, "CUNAME")), "City Chemists");
    edit(*orders, {{"CUCD", Value("C7")}});
    EXPECT_EQ(name(access(*orders, "CUNAME")), "");
    // The list is defined on the base class, but its fifth column is filled by CUNAME of the view.
    rt::Array cols = static_cast<C_ORDHDR&>(*orders).SALESORDERBROWSERCOLS();
    ASSERT_EQ(cols.size(), 20u);
    EXPECT_EQ(shown(cols.get(1).array_value().get(2)), "ORDSSR");
    EXPECT_EQ(shown(cols.get(5).array_value().get(2)), "CUNAME");

    old_table("PD1.DBF",
              {"PDCODE C 12 0", "PDNAME C 40 0", "PDPACKING C 10 0", "PDCURQTY N 8 0", "PDMINSTOCK N 7 0",
               "PDMAXSTOCK N 7 0"},
              {{{"PDCODE", Value("P1")},
                {"PDNAME", Value("Paracip")},
                {"PDPACKING", Value("10x10")},
                {"PDCURQTY", Value(40)},
                {"PDMINSTOCK", Value(10)},
                {"PDMAXSTOCK", Value(90)}},
               {{"PDCODE", Value("P2")}, {"PDNAME", Value("Other")}}});
    make_tag("PD1.DBF", "PD_CD", "PDCODE");
    auto products = make_server("DBFSERVER", Value(true), Value("PD_CD"), Value(dir.win() + "PD1.DBF"));
    auto lines = open("SALESORDERDETAIL_ORDDTL");
    static_cast<C_ORDDTL&>(*lines).PD1MSTTBL = Value(products);
    // The line names P2 while the master will stand on P1. The expected values are those of P1,
    // which shows that the order line does no seek of its own.
    add(*lines, {{"PDCD", Value("P2")}});
    products->go_top();  // the view reads where the master stands
    EXPECT_EQ(name(access(*lines, "PDNAME")), "Paracip");
    EXPECT_EQ(access(*lines, "CURQTY1").as_int(), 40);
    EXPECT_EQ(access(*lines, "MINLEVEL").as_int(), 10);
    EXPECT_EQ(access(*lines, "MAXLEVEL").as_int(), 90);

    auto proforma = open("PERDETAILBROWSER_STOCK");
    static_cast<PERDETAILBROWSER_STOCK&>(*proforma).PD1MSTTBL = Value(products);
    add(*proforma, {{"PDCD", Value("P2")}});
    EXPECT_EQ(name(access(*proforma, "PDNAME")), "Other");  // sought by the line's product
    edit(*proforma, {{"PDCD", Value("P9")}});
    EXPECT_EQ(name(access(*proforma, "PDNAME")), "");
}

TEST_F(SalesLookups, PatientViewsNameThePatientDoctorAndSalesPerson) {
    auto master = patients();
    auto doctors = open("C_DOCTOR");
    add(*doctors, {{"DTCD", Value("D1")}, {"DTNAME", Value("Dr Mehta")}});
    // A record with the code reserved for typed doctors is put in on purpose: the look-up must
    // pass it over and show the name typed on the document.
    add(*doctors, {{"DTCD", Value("ZZZZZZZ")}, {"DTNAME", Value("In the master")}});
    doctors->SETORDER(Value("DT_CD"), Value());
    auto spmas = open("C_SPMAS");
    add(*spmas, {{"SPCD", Value("SP1")}, {"SPNAME", Value("Mohan")}});
    spmas->SETORDER(Value("SP_CD"), Value());

    // Both views take their patients and doctors from slots of the same names, so one set of
    // checks covers the invoices and the proformas.
    for (const char* view : {"SIHDR_PATIENT", "PERFORMAHDR_PATIENT"}) {
        SCOPED_TRACE(view);
        auto v = open(view);
        ASSERT_TRUE(v->used());
        rt::assign(Value(v), "PATMSTTBL"_sym, Value(master));
        rt::assign(Value(v), "ODOCTOR"_sym, Value(doctors));
        add(*v, {{"PATIENT", Value(kCode)}, {"DTCD", Value("D1")}, {"DTNAME", Value("Typed")}});
        EXPECT_EQ(name(access(*v, "PATIENTNAME")), "Asha Rao");
        EXPECT_EQ(name(access(*v, "SDOCTORNAME")), "Dr Mehta");
        // A code the master lacks shows as stored; "ZZZZZZZ" is the typed doctor.
        edit(*v, {{"PATIENT", Value("\xFF\xFF"
                                    "009")},
                  {"DTCD", Value("ZZZZZZZ")}});
        EXPECT_EQ(name(access(*v, "PATIENTNAME")),
                  "\xFF\xFF"
                  "009");
        EXPECT_EQ(name(access(*v, "SDOCTORNAME")), "Typed");
        // D9 is an ordinary code that the master lacks. The result is the typed name again, this
        // time because the seek fails.
        edit(*v, {{"PATIENT", Value("Walk In")}, {"DTCD", Value("D9")}});
        EXPECT_EQ(name(access(*v, "PATIENTNAME")), "Walk In");
        EXPECT_EQ(name(access(*v, "SDOCTORNAME")), "Typed");
    }
    auto retail = open("SIHDR_PATIENT");
    rt::assign(Value(retail), "SPMSTTBL"_sym, Value(spmas));
    add(*retail, {{"SPCD", Value("SP1")}});
    EXPECT_EQ(name(access(*retail, "SPNAME")), "Mohan");
    // The table's own PATIENTNAME, called by name, still answers on the view's table.
    edit(*retail, {{"PATIENT", Value(kCode)}});
    // Here the patient master is handed over as an argument, and PATMSTTBL of this view was not
    // set. The regno argument is left out, which a call by name allows.
    EXPECT_EQ(name(rt::send(Value(retail), "PATIENTNAME"_sym, {Value(master)})), "Asha Rao");

    auto issues = open("NCHDR_PATIENT");
    rt::assign(Value(issues), "PATMSTTBL"_sym, Value(master));
    rt::assign(Value(issues), "SPMSTTBL"_sym, Value(spmas));
    // The patient is known and the sales person is not, so one row shows both outcomes: a name and
    // a blank.
    add(*issues, {{"PATIENT", Value(kCode)}, {"SPCD", Value("SP2")}});
    EXPECT_EQ(name(access(*issues, "PATIENTNAME")), "Asha Rao");
    EXPECT_EQ(name(access(*issues, "SPNAME")), "");

    auto returns = open("SRHDR_PAT");
    // In this view the slot for the patient master is called PTMSTTBL, not PATMSTTBL.
    rt::assign(Value(returns), "PTMSTTBL"_sym, Value(master));
    add(*returns, {{"PATIENT", Value(kCode)}});
    EXPECT_EQ(name(access(*returns, "PTNAME")), "Asha Rao");

    auto receipts = open("C_RCDTL");
    static_cast<C_RCDTL&>(*receipts).PATMSTTBL = Value(master);
    add(*receipts, {{"PTCD", Value(kCode)}});
    EXPECT_EQ(name(access(*receipts, "PTNAME")), "Asha Rao");
    // A receipt for a patient whom the master lacks shows the stored code, as the views above do.
    edit(*receipts, {{"PTCD", Value("\xFF\xFF"
                                    "009")}});
    EXPECT_EQ(name(access(*receipts, "PTNAME")),
              "\xFF\xFF"
              "009");
}

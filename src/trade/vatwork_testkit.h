// What the tests of the VAT work data share: a second-edition company with
// tax types of both kinds, parties and accounts, the writers of document
// headers, stock lines, note lines and ledger lines, and readings of the
// work file as text.
#pragma once

#include <cstdio>
#include <string>

#include "tables/accounts/vat.h"
#include "tables/accountsfixture.h"
#include "tables/kit/attached.h"
#include "tables/kit/byname.h"
#include "tables/testkit.h"
#include "trade/register.h"
#include "trade/vatwork.h"

namespace vatworktest {

using namespace tablestest;

// Two decimals keep tiny binary differences out of the compared texts; a value that is not a
// number, such as NIL, reads as 0.00.
inline std::string money(const Value& v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", v.is_number() ? v.number_value() : 0.0);
    return buf;
}

// A registered patient's code as the documents keep it.
inline std::string patient_code(const char* three) { return std::string("\xff\xff") + three; }

// SetUp lays down the masters the documents refer to, the writers add documents to the source
// tables one row at a time, and work_file() turns what a builder wrote into text. The codes tie
// these together: a document finds its tax type, party, account and note lines only when the same
// code, series, number and line bytes stand in both tables. A changed rate, account or date here
// therefore changes the expected texts of the tests.
class VatFixture : public AccountsFixture {
protected:
    const char* edition() const override { return "QX"; }

    // The base fixture, the edition and the class registration come first, then the tables, and
    // only then the rows written into them.
    void SetUp() override {
        AccountsFixture::SetUp();
        second_edition();
        trade::register_classes();
        for (const char* cls :
             {"C_SIHDR", "C_SRHDR", "C_PIHDR", "C_CNHDR", "C_CNDTL", "C_STOCK", "TAXTYPE", "BATCH", "C_PATMST",
              "SUPPLIER", "GRLEDGER", "ACCOUNT", "ACADDRES", "VNTYPE", "VATHDR", "VATDTL"})
            check(cls);
        // This value is the account that the records of cash documents show as "CASH".
        set_global("CASH"_sym, Value("CASH"));
        // X for sales and Z for purchases are the series whose documents the builders leave out
        // even when asked for them; both document sets below contain one.
        set_sys("SECRETESR"_sym, Value("X"));
        set_sys("SECRETEPURSR"_sym, Value("Z"));
        set_sys("POSTDTLDISC"_sym, Value(false));
        set_sys("COMPOSITION"_sym, Value(false));
        // No stock line of the kit uses this 0% type, so a builder that wrote a line for an unused
        // tax type would show up in the expected texts.
        tax("SE0S", "S", 0, false, "SALES0", "");
        tax("SV1S", "S", 5, false, "SALES5", "OUTVAT");
        // The one type whose rate already contains the tax: 112.50 is 100.00 plus 12.50. For the
        // others the tax is added on top.
        tax("SV2S", "S", 12.5, true, "SALES12", "OUTVAT");
        // Both purchase types post their tax to INVAT but their purchases to accounts of their
        // own. A voucher therefore shows one tax total for the two types together, which the
        // purchase builder has to divide between them.
        tax("SV1P", "P", 5, false, "PUR5", "INVAT");
        tax("SV2P", "P", 12.5, false, "PUR12", "INVAT");
        // PAT1 is reached through the patient master, DRS only through the POSTAC of an invoice;
        // the differing stations show which of the two a record was filled from.
        auto ac = open("ACCOUNT");
        add(*ac, {{"ACISNO", Value("PAT1")}, {"ACNAME", Value("Meena Account")}, {"ACSTATION", Value("Pune")}});
        add(*ac, {{"ACISNO", Value("DRS")}, {"ACNAME", Value("Doctors Clinic")}, {"ACSTATION", Value("Satara")}});
        ac->CLOSE();
        auto pt = open("C_PATMST");
        // ACISNO links this patient to the account PAT1 above; without it the station and account
        // text of the patient's records would have no source.
        add(*pt, {{"PTCD", Value(patient_code("001"))},
                  {"PTNAME", Value("Meena Shah")},
                  {"ACISNO", Value("PAT1")},
                  {"REGNO", Value("REG-9")}});
        pt->CLOSE();
        auto su = open("SUPPLIER");
        // SUP1 has a ledger account of its own, and a tax number dated 5 April, after its
        // documents of the period, so their records must leave the number blank.
        add(*su, {{"SUCODE", Value("SUP1")},
                  {"SUNAME", Value("Medico Traders")},
                  {"SUSTATION", Value("Nashik")},
                  {"SUACISNO", Value("SUP1AC")},
                  {"SUSTNO", Value("27AAA")},
                  {"SUSTDT", date(2024, 4, 5)}});
        // The opposite case: no SUACISNO, so the supplier's code serves as the account, and a tax
        // number dated before the period, which is shown.
        add(*su, {{"SUCODE", Value("SUP2")},
                  {"SUNAME", Value("Pharma House")},
                  {"SUSTATION", Value("Thane")},
                  {"SUSTNO", Value("27BBB")},
                  {"SUSTDT", date(2024, 1, 1)}});
        su->CLOSE();
    }

    void tax(const char* code, const char* kind, double rate, bool inclusive, const char* post, const char* taxac) {
        // Like the other writers, this opens the table, adds one row and closes it again, so that
        // no writer still holds a table when a builder opens it.
        auto t = open("TAXTYPE");
        add(*t, {{"TXSEQNO", Value(code)},
                 {"TXFLAG", Value(kind)},
                 {"TXRSTRATE", Value(rate)},
                 {"TXVATINCL", Value(inclusive)},
                 {"TXPOSTAC", Value(post)},
                 {"TXTAXAC", Value(taxac)}});
        t->CLOSE();
    }
    // A stock line: sale lines are priced by NETRT, purchase and return
    // lines by RATE; `line` numbers the document's lines from 1.
    void stock(const char* kind, const char* series, long no, int line, const char* code, double qty, double rate,
               double disc = 0) {
        auto s = open("C_STOCK");
        add(*s, {{"STSR", Value(kind)},
                 {"STSEQSR", Value(series)},
                 {"STSEQNO", Value(no)},
                 {"STISEQNO", Value(std::string{static_cast<char>(128), static_cast<char>(128 + line)})},
                 {"TXCD", Value(code)},
                 {"TOTQTY1", Value(qty)},
                 {"CONVFACTOR", Value(1)},
                 {"NETRT", Value(rate)},
                 {"RATE", Value(rate)},
                 {"NETDISCRT", Value(disc)}});
        s->CLOSE();
    }
    // Adds a row to whatever table is named, so the note lines and ledger lines below go through
    // it too. Columns not given are left as a new row has them, which tests use for "no bill date"
    // or "no payment mode".
    void header(const char* cls, Row row) {
        auto h = open(cls);
        add(*h, row);
        h->CLOSE();
    }
    // The note line of a return's stock line.
    void note_line(const char* kind, const char* series, long no, int line, const char* taxac, const char* postac,
                   Row extra = {}) {
        // The first four columns must match those of the stock line, down to the same two line
        // bytes. An empty TAXAC marks a line without a tax account, which the purchase return
        // builder leaves out.
        Row row{{"CNSERIES", Value(kind)},
                {"CDSSR", Value(series)},
                {"CDSEQNO", Value(no)},
                {"CDISEQNO", Value(std::string{static_cast<char>(128), static_cast<char>(128 + line)})},
                {"LOWUNIT", Value(1)},
                {"TAXAC", Value(taxac)},
                {"POSTAC", Value(postac)}};
        // Further columns such as CDINVSTSR, CDINVSSR and CDINVNO, which name the purchase invoice
        // the return is adjusted in.
        row.insert(row.end(), extra.begin(), extra.end());
        header("C_CNDTL", row);
    }
    void ledger(const char* series, const char* no, int line, const char* account, double amount) {
        // The supplier's line is positive and the purchase and tax lines negative, so a voucher
        // should add up to zero: 330 - 100 - 202 - 28. GLDATE is 2 April whatever the document's
        // date, so a document is tied to its voucher by series and number.
        header("GRLEDGER", {{"GLVTSERIES", Value(series)},
                            {"GLVHNO", Value(no)},
                            {"GLISNO", Value(std::string{static_cast<char>(128), static_cast<char>(128 + line)})},
                            {"GLDATE", date(2024, 4, 2)},
                            {"GLACISNO", Value(account)},
                            {"GLAMOUNT", Value(amount)}});
    }

    // The sale documents of 1 to 4 April: a cash walk-in invoice with two
    // tax types, a credit invoice of a registered patient adjusting a
    // return, that return, a cash return with lines at two rates, a return
    // not posted ("I"), an invoice of a secret series and one after the
    // period.
    void sale_documents() {
        // NETAMT is the sum of the lines with tax, 90 + 4.50 + 100 + 12.50; the same sum in
        // CASHRECD makes it a cash sale.
        header("C_SIHDR", {{"SHSSR", Value("A")},
                           {"SHINVNO", Value(1)},
                           {"SHDATE", date(2024, 4, 1)},
                           {"PATIENT", Value("Ravi")},
                           {"NETAMT", Value(207.0)},
                           {"CASHRECD", Value(207.0)}});
        stock("S", "A", 1, 1, "SV1S", 2, 50, 10);
        stock("S", "A", 1, 2, "SV2S", 1, 112.5);
        // SRSR, SRSSR and SRNO name the return R, A, 1 written just below. Its 50 plus 2.50 tax
        // comes off the 200 plus 10 of this invoice, which gives the NETAMT of 157.50.
        header("C_SIHDR", {{"SHSSR", Value("A")},
                           {"SHINVNO", Value(2)},
                           {"SHDATE", date(2024, 4, 2)},
                           {"PATIENT", Value(patient_code("001"))},
                           {"REGNO", Value("REG-9")},
                           {"NETAMT", Value(157.5)},
                           {"CASHRECD", Value(0.0)},
                           {"SRSR", Value("R")},
                           {"SRSSR", Value("A")},
                           {"SRNO", Value(1)}});
        stock("S", "A", 2, 1, "SV1S", 4, 50);
        // Serves two builders: the sale invoice builder subtracts it from invoice 2, and the sale
        // return builder lists it as a record of its own.
        sale_return(1, date(2024, 4, 2), "A", patient_code("001"), 52.5, 0);
        stock("R", "A", 1, 1, "SV1S", 1, 50);
        sale_return(2, date(2024, 4, 3), "C", "Asha", 165, 165);
        // Two lines of one tax type, so that the summing per type shows: 20 and 30 become one line
        // of 50.00. With the 112.50 of the third line the return comes to 165.
        stock("R", "A", 2, 1, "SV1S", 1, 20);
        stock("R", "A", 2, 2, "SV1S", 1, 30);
        stock("R", "A", 2, 3, "SV2S", 1, 112.5);
        // Flag "I" alone keeps this return out; its date and series would otherwise bring it in.
        sale_return(3, date(2024, 4, 3), "I", "Kiran", 50, 50);
        stock("R", "A", 3, 1, "SV1S", 1, 50);
        // In date and otherwise complete, so only its series X can be the reason it is missing
        // from the result.
        header("C_SIHDR", {{"SHSSR", Value("X")},
                           {"SHINVNO", Value(1)},
                           {"SHDATE", date(2024, 4, 2)},
                           {"PATIENT", Value("Hidden")},
                           {"NETAMT", Value(52.5)},
                           {"CASHRECD", Value(52.5)}});
        stock("S", "X", 1, 1, "SV1S", 1, 50);
        // One day past the period the tests ask for, in a series they do ask for, so only the date
        // keeps it out.
        header("C_SIHDR", {{"SHSSR", Value("A")},
                           {"SHINVNO", Value(3)},
                           {"SHDATE", date(2024, 4, 5)},
                           {"PATIENT", Value("Later")},
                           {"NETAMT", Value(52.5)},
                           {"CASHRECD", Value(52.5)}});
        stock("S", "A", 3, 1, "SV1S", 1, 50);
    }
    // The reference number is the return's number plus 6, so return 1 refers to CM-7. The
    // reference date lies before the period on purpose of the check: a return is chosen by SRDATE,
    // and 30 March must not exclude it.
    void sale_return(long no, const Value& day, const char* flag, const std::string& patient, double net, double cash) {
        header("C_SRHDR", {{"SRSERIES", Value("R")},
                           {"SRSSR", Value("A")},
                           {"SRNO", Value(no)},
                           {"SRDATE", day},
                           {"PATIENT", Value(patient)},
                           {"NETAMT", Value(net)},
                           {"CASHRECD", Value(cash)},
                           {"POSTFLAG", Value(flag)},
                           {"REFNO", Value("CM-" + std::to_string(no + 6))},
                           {"REFDATE", date(2024, 3, 30)}});
    }

    // The purchase documents of 1 to 4 April: an invoice whose posted
    // voucher holds less tax and more purchase than its lines, an invoice
    // not posted with a return adjusted in it, a secret-series invoice, one
    // of no amount, a purchase return with three lines at one rate and a
    // line left out, and a return not posted in accounts.
    void purchase_documents() {
        header("C_PIHDR", {{"PHSSR", Value("A")},
                           {"PHSEQNO", Value(1)},
                           {"PHDATE", date(2024, 4, 2)},
                           {"SUPCD", Value("SUP1")},
                           {"BILLNO", Value("B77")},
                           {"BILLDT", date(2024, 4, 1)},
                           {"PYMTMODE", Value("R")},
                           {"NETAMT", Value(330.0)}});
        // The lines give 100 with 5 tax and 200 with 25 tax, also 330 in all, but split
        // differently from the voucher below: 28 of tax instead of 30, and 302 of purchases
        // instead of 300.
        stock("P", "A", 1, 1, "SV1P", 10, 10);
        stock("P", "A", 1, 2, "SV2P", 8, 25);
        ledger("rPA", "000001", 1, "SUP1AC", 330);
        ledger("rPA", "000001", 2, "PUR5", -100);
        ledger("rPA", "000001", 3, "PUR12", -202);
        ledger("rPA", "000001", 4, "INVAT", -28);
        // No ledger lines are written for this invoice; that is what makes it "not posted" to the
        // builder, and its tax line comes out as 0.00.
        header("C_PIHDR", {{"PHSSR", Value("A")},
                           {"PHSEQNO", Value(2)},
                           {"PHDATE", date(2024, 4, 3)},
                           {"SUPCD", Value("SUP2")},
                           {"BILLNO", Value("B78")},
                           {"PYMTMODE", Value("C")},
                           {"NETAMT", Value(31.5)}});
        stock("P", "A", 2, 1, "SV1P", 4, 10);
        // POSTAC FALSE keeps this return from having a record of its own, yet its value is still
        // taken off the invoice it is adjusted in: 40 less 10 leaves 30.
        header("C_CNHDR", {{"CNSERIES", Value("T")},
                           {"CNSSR", Value("A")},
                           {"CNSEQNO", Value(5)},
                           {"CNDATE", date(2024, 4, 3)},
                           {"STOCKIST", Value("SUP2")},
                           {"POSTAC", Value(false)},
                           {"NETAMT", Value(10.5)}});
        stock("T", "A", 5, 1, "SV1P", 1, 10);
        // The added columns point at purchase invoice P, A, 2; the link stands in the note line,
        // not in the header of the return.
        note_line("T", "A", 5, 1, "INVAT", "PUR5",
                  {{"CDINVSTSR", Value("P")}, {"CDINVSSR", Value("A")}, {"CDINVNO", Value(2)}});
        // Its series Z is the one set in SECRETEPURSR.
        header("C_PIHDR", {{"PHSSR", Value("Z")},
                           {"PHSEQNO", Value(1)},
                           {"PHDATE", date(2024, 4, 2)},
                           {"SUPCD", Value("SUP1")},
                           {"NETAMT", Value(10.5)}});
        stock("P", "Z", 1, 1, "SV1P", 1, 10);
        // It has a stock line worth 10, so only the zero NETAMT can be the reason it is left out.
        header("C_PIHDR", {{"PHSSR", Value("A")},
                           {"PHSEQNO", Value(3)},
                           {"PHDATE", date(2024, 4, 4)},
                           {"SUPCD", Value("SUP1")},
                           {"NETAMT", Value(0.0)}});
        stock("P", "A", 3, 1, "SV1P", 1, 10);
        // The 63.00 covers the three 5% lines only: 20 + 30 + 10 is 60, plus 3 of tax. The fourth
        // line is not part of it.
        header("C_CNHDR", {{"CNSERIES", Value("T")},
                           {"CNSSR", Value("A")},
                           {"CNSEQNO", Value(1)},
                           {"CNDATE", date(2024, 4, 3)},
                           {"STOCKIST", Value("SUP1")},
                           {"POSTAC", Value(true)},
                           {"REFNO", Value("DN-4")},
                           {"REFDATE", date(2024, 4, 3)},
                           {"NETAMT", Value(63.0)}});
        const double qty[] = {2, 3, 1};
        for (int k = 1; k <= 3; ++k) {
            stock("T", "A", 1, k, "SV1P", qty[k - 1], 10);
            note_line("T", "A", 1, k, "INVAT", "PUR5");
        }
        // This line has a tax type and a value of 40 but an empty tax account in its note line, so
        // nothing of it may appear in the result.
        stock("T", "A", 1, 4, "SV2P", 1, 40);
        note_line("T", "A", 1, 4, "", "PUR12");
    }

    // Every work-file record in date, series and number order:
    // "type series number date account|name|station amount cash refno
    // refdate invno invdate tin|part|", texts without trailing blanks; the
    // tax lines follow, indented.
    std::string work_file() {
        // The order fixes the sequence of the text. The value must stay in scope for the whole
        // reading, as hdr is only a plain pointer to the object it holds.
        const Value held = OPENVATHDRFILE(Value("VATHDV"));
        auto* hdr = dynamic_cast<VATHDR*>(held.object_value());
        // Answers with a text of its own, so that a work file that could not be opened is not
        // mistaken for an empty one by tests that expect "".
        if (!hdr || !hdr->used()) return "not open";
        auto* dtl = tables::table_of(hdr->VATDTL_);
        std::string out;
        for (hdr->go_top(); !hdr->eof(); hdr->skip(1)) {
            auto f = [&](const char* n) { return rt::rtrim(text(*hdr, n)); };
            auto d = [&](const char* n) { return shown(hdr->get(rt::Symbol(n))); };
            out += f("GLTRNTYPE") + " " + f("GLVTSERIES") + " " + f("GLVHNO") + " " + d("GLDATE") + " " +
                   f("GLACISNO") + "|" + f("GLACNAME") + "|" + f("GLSTATION") + " " + money(hdr->get("GLAMOUNT"_sym)) +
                   " " + f("GLCASHCR") + " " + f("GLREFNO") + " " + d("GLREFDT") + " " + f("GLINVNO") + " " +
                   d("GLINVDT") + " " + f("GLTINNO") + "|" + f("GLPART") + "|\n";
            // Taken untrimmed, unlike the fields printed above, because it is compared with the
            // full-width columns of the tax lines.
            const std::string key = text(*hdr, "GLVTSERIES") + text(*hdr, "GLVHNO");
            // These rows share series and number with their "SR" or "PR" record, so without this
            // the same tax lines would be printed again under each of them.
            if (f("GLTRNTYPE") == "SC" || f("GLTRNTYPE") == "PC") continue;
            // Stops at the first line of another voucher or at the end of the table; a record
            // without tax lines prints none.
            for (dtl->seek(Value(key), false); !dtl->eof() && text(*dtl, "GLVTSERIES") + text(*dtl, "GLVHNO") == key;
                 dtl->skip(1))
                out += "  " + rt::rtrim(text(*dtl, "GLTXSEQNO")) + " " + money(dtl->get("GLPOSTAMT"_sym)) + " " +
                       money(dtl->get("GLTAXAMT"_sym)) + " " + money(dtl->get("GLTAXABLE"_sym)) + " " +
                       money(dtl->get("GLTAXRATE"_sym)) + "\n";
        }
        hdr->CLOSE();
        return out;
    }
    // A record of an earlier build, with one tax line.
    void earlier_record(const char* series, const char* no, const Value& day) {
        const Value held = OPENVATHDRFILE(Value("VATHDV"));
        auto* hdr = dynamic_cast<VATHDR*>(held.object_value());
        // A failed assertion leaves only this helper, which has to return void for it; the calling
        // test goes on.
        ASSERT_TRUE(hdr && hdr->used());
        // One line of 10.00 at 5% with 0.50 tax, which together make the 10.50 passed as the
        // record's amount.
        rt::Array lines{Value(rt::Array{Value("SV1S"), Value(10.0), Value(0.5), Value(10.0), Value(5.0)})};
        // The one day given fills the three date arguments; clearing a period goes by the record's
        // own date.
        hdr->UPDATEVATHDATA({Value("SI"), Value(series), Value(no), day, Value("OLD"), Value("Earlier"), Value(""),
                             Value(10.5), Value("C"), Value(""), day, Value(""), day, Value(""), Value(""), Value(""),
                             Value(lines)});
        // Closed before returning, because CREATEVATHDRFILE packs the tables only when it can hold
        // them exclusively.
        hdr->CLOSE();
    }
};

}  // namespace vatworktest

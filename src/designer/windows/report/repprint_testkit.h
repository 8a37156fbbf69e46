// What the report print's and the browse run's tests share: a small chart
// of accounts and a report definition over it ("BAL1", the opening
// balances at or above an amount), whose parameter rows are a date, an
// amount, a combo box and a check box (and a push button where asked).
#pragma once

#include <utility>
#include <vector>

#include "designer/report/tables.h"
#include "platform/runtime/convert.h"
#include "ui/qtcompany_testkit.h"

namespace repprinttest {

using rt::Value;

// How a test's definition differs from the print's own ("BAL1"): its code
// and name, whether its columns are aligned with the balance totalled, and
// whether a push button picks the parties (aParties) below the rows.
struct Definition {
    // Written as REPCODE into the rows of all five definition tables and into the notes; these
    // rows and notes belong together only through this code and the client code KN.
    const char* code = "BAL1";
    const char* name = "Opening Balances";
    // Sets ALIGNMENT to L for the party column and R for the balance column, and PRINTTOTAL on the
    // balance alone. When false, the three fields are not written at all.
    bool aligned_total = true;
    // Adds parameter row 5 and also the name aParties to the V note; the two have to change
    // together.
    bool parties = false;
};

// A record of the table with the fields given.
inline void record(DBFSERVER& t, const std::vector<std::pair<const char*, Value>>& fields) {
    // ASSERT_TRUE leaves only this helper when the append fails, so the caller goes on to its next
    // record with the failure already noted.
    ASSERT_TRUE(t.APPEND(Value()));
    for (const auto& [f, v] : fields) t.put(rt::Symbol(f), v);
    t.COMMITANDUNLOCK();
}

// Fills the tables one after another and closes each before the next is opened, so a test can open
// them afresh. The rows are appended to whatever the tables hold; nothing is cleared first.
inline void definition(const Definition& d = {}) {
    using qtcompany::row;
    using qtcompany::table;
    auto a = table("ACCOUNT"_sym);
    // The balances are chosen to fall on both sides of a minimum: with nMinAmt at 100, C1 (1250.5)
    // and C10 (310.75) pass the R note below and C2 (40.0) does not.
    row(*a, {{"ACISNO", Value("C1")}, {"ACNAME", Value("SHREE BALAJI MEDICOS")}, {"ACOPBAL", Value(1250.5)}});
    row(*a, {{"ACISNO", Value("C2")}, {"ACNAME", Value("OM  DISTRIBUTORS")}, {"ACOPBAL", Value(40.0)}});
    row(*a, {{"ACISNO", Value("C10")}, {"ACNAME", Value("A B AGENCIES")}, {"ACOPBAL", Value(310.75)}});
    a->CLOSE();
    auto m = table("REPMAST"_sym);
    row(*m,
        {{"REPCODE", Value(d.code)}, {"REPCLCODE", Value("KN")}, {"REPNAME", Value(d.name)}, {"FONTNAME", Value("N")}});
    m->CLOSE();
    auto f = table("REPFILES"_sym);
    row(*f, {{"REPCODE", Value(d.code)},
             {"REPCLCODE", Value("KN")},
             {"FILENAME", Value("ACCOUNT")},
             {"INDEXORDER", Value("AC_SR")},
             {"ISLOOP", Value(true)},
             {"LOOPLEVEL", Value(1)}});
    f->CLOSE();
    auto c = table("REPDTL"_sym);
    // The columns are built as vectors, not passed straight to row, because the alignment and
    // total fields are added only on request.
    std::vector<std::pair<const char*, Value>> party{{"REPCODE", Value(d.code)},
                                                     {"REPCLCODE", Value("KN")},
                                                     {"COLUMNNO", Value(1)},
                                                     {"TYPE", Value("F")},
                                                     {"FIELDNAME", Value("ACCOUNT->ACNAME")},
                                                     {"CAPTION", Value("Party")},
                                                     {"FIELDTYPE", Value("C")},
                                                     {"WIDTH", Value(30)}};
    std::vector<std::pair<const char*, Value>> balance{{"REPCODE", Value(d.code)},
                                                       {"REPCLCODE", Value("KN")},
                                                       {"COLUMNNO", Value(2)},
                                                       {"TYPE", Value("F")},
                                                       {"FIELDNAME", Value("ACCOUNT->ACOPBAL")},
                                                       {"CAPTION", Value("Balance")},
                                                       {"FIELDTYPE", Value("N")},
                                                       {"WIDTH", Value(12)},
                                                       {"DECIMALS", Value(2)}};
    if (d.aligned_total) {
        party.emplace_back("ALIGNMENT", Value("L"));
        balance.emplace_back("ALIGNMENT", Value("R"));
    }
    // The block reads the field through oTBR:ACCOUNT, so its table name has to match the FILENAME
    // stored in REPFILES above.
    party.emplace_back("CDBLOCK", Value("{||oTBR:ACCOUNT:Fieldget('ACNAME')}"));
    party.emplace_back("PRINT", Value("{||.t.}"));
    balance.emplace_back("CDBLOCK", Value("{||oTBR:ACCOUNT:Fieldget('ACOPBAL')}"));
    balance.emplace_back("PRINT", Value("{||.t.}"));
    if (d.aligned_total) balance.emplace_back("PRINTTOTAL", Value(true));
    record(*c, party);
    record(*c, balance);
    c->CLOSE();
    auto p = table("REPPARAM"_sym);
    // Takes what differs between the rows; each row gets COLUMN 2, CAPWIDTH 18 and WIDTH 12. The
    // lambda holds p by reference, so it must not be called after the table is closed.
    auto param = [&](double r, const char* caption, const char* var, const char* type, const char* spec,
                     const char* extra) {
        row(*p, {{"REPCODE", Value(d.code)},
                 {"REPCLCODE", Value("KN")},
                 {"ROW", Value(r)},
                 {"COLUMN", Value(2.0)},
                 {"CAPTION", Value(caption)},
                 {"CAPWIDTH", Value(18)},
                 {"VARNAME", Value(var)},
                 {"VARTYPE", Value(type)},
                 {"WIDTH", Value(12)},
                 {"FIELDSPC", Value(spec)},
                 {"UEXTRA", Value(extra)}});
    };
    param(1, "As on", "dAsOn", "TBSingleLineEdit", "DATEFS", "");
    param(2, "Minimum Balance", "nMinAmt", "TBSingleLineEdit", "NUMERIC12_2", "");
    // UEXTRA holds an array expression here, each pair giving the text shown and a code; REP_PRINT
    // evaluates it for a combo box.
    param(3, "Kind of Party", "cKind", "TBComboBox", "", "{{'Customers','C'},{'Suppliers','S'}}");
    param(4, "With Details", "lDetail", "TBCheckBox", "LOGICALFS", "");
    // For a push button UEXTRA is a comma list instead: table, order, variable, field shown, field
    // returned. VARNAME stays empty because REP_PRINT names the button itself, here PB1.
    if (d.parties) param(5, "Parties", "", "TBPushButton", "", "ACCOUNT,AC_SR,aParties,ACNAME,ACISNO");
    p->CLOSE();
    // The cast is needed because store is called on the note table's own type.
    auto n = rt::ref_cast<REPNOTE>(table("REPNOTE"_sym));
    n->lib_setorder(Value("Rep_No"));
    n->store(
        d.code, "KN", "V", 0,
        d.parties ? "ACCOUNT, dAsOn, nMinAmt, cKind, lDetail, aParties" : "ACCOUNT, dAsOn, nMinAmt, cKind, lDetail");
    n->store(d.code, "KN", "P", 0, "oTBR:ACCOUNT:GoTop()");
    // The L, R and S notes carry level 1, the LOOPLEVEL of ACCOUNT in REPFILES. Together they
    // describe a walk that starts at the top, goes on until Eof, tests each balance and skips one
    // record.
    n->store(d.code, "KN", "L", 1, "!oTBR:ACCOUNT:Eof");
    n->store(d.code, "KN", "R", 1, "oTBR:ACCOUNT:Fieldget('ACOPBAL') >= oTBR:nMinAmt");
    n->store(d.code, "KN", "S", 1, "oTBR:ACCOUNT:Skip(1)");
    n->CLOSE();
}

}  // namespace repprinttest

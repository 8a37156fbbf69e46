// What the report print's tests share: a small chart of accounts and a
// report definition over it ("BAL1", the opening balances at or above an
// amount), whose parameter rows are a date, an amount, a combo box and a
// check box.
#pragma once

#include "designer/report/tables.h"
#include "platform/runtime/convert.h"
#include "ui/qtcompany_testkit.h"

namespace repprinttest {

using rt::Value;

inline void definition() {
    using qtcompany::row;
    using qtcompany::table;
    auto a = table("ACCOUNT"_sym);
    row(*a, {{"ACISNO", Value("C1")}, {"ACNAME", Value("SHREE BALAJI MEDICOS")}, {"ACOPBAL", Value(1250.5)}});
    row(*a, {{"ACISNO", Value("C2")}, {"ACNAME", Value("OM  DISTRIBUTORS")}, {"ACOPBAL", Value(40.0)}});
    row(*a, {{"ACISNO", Value("C10")}, {"ACNAME", Value("A B AGENCIES")}, {"ACOPBAL", Value(310.75)}});
    a->CLOSE();
    auto m = table("REPMAST"_sym);
    row(*m, {{"REPCODE", Value("BAL1")},
             {"REPCLCODE", Value("KN")},
             {"REPNAME", Value("Opening Balances")},
             {"FONTNAME", Value("N")}});
    m->CLOSE();
    auto f = table("REPFILES"_sym);
    row(*f, {{"REPCODE", Value("BAL1")},
             {"REPCLCODE", Value("KN")},
             {"FILENAME", Value("ACCOUNT")},
             {"INDEXORDER", Value("AC_SR")},
             {"ISLOOP", Value(true)},
             {"LOOPLEVEL", Value(1)}});
    f->CLOSE();
    auto c = table("REPDTL"_sym);
    row(*c, {{"REPCODE", Value("BAL1")},
             {"REPCLCODE", Value("KN")},
             {"COLUMNNO", Value(1)},
             {"TYPE", Value("F")},
             {"FIELDNAME", Value("ACCOUNT->ACNAME")},
             {"CAPTION", Value("Party")},
             {"FIELDTYPE", Value("C")},
             {"WIDTH", Value(30)},
             {"ALIGNMENT", Value("L")},
             {"CDBLOCK", Value("{||oTBR:ACCOUNT:Fieldget('ACNAME')}")},
             {"PRINT", Value("{||.t.}")}});
    row(*c, {{"REPCODE", Value("BAL1")},
             {"REPCLCODE", Value("KN")},
             {"COLUMNNO", Value(2)},
             {"TYPE", Value("F")},
             {"FIELDNAME", Value("ACCOUNT->ACOPBAL")},
             {"CAPTION", Value("Balance")},
             {"FIELDTYPE", Value("N")},
             {"WIDTH", Value(12)},
             {"DECIMALS", Value(2)},
             {"ALIGNMENT", Value("R")},
             {"CDBLOCK", Value("{||oTBR:ACCOUNT:Fieldget('ACOPBAL')}")},
             {"PRINT", Value("{||.t.}")},
             {"PRINTTOTAL", Value(true)}});
    c->CLOSE();
    auto p = table("REPPARAM"_sym);
    auto param = [&](double r, const char* caption, const char* var, const char* type, const char* spec,
                     const char* extra) {
        row(*p, {{"REPCODE", Value("BAL1")},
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
    param(3, "Kind of Party", "cKind", "TBComboBox", "", "{{'Customers','C'},{'Suppliers','S'}}");
    param(4, "With Details", "lDetail", "TBCheckBox", "LOGICALFS", "");
    p->CLOSE();
    auto n = rt::ref_cast<REPNOTE>(table("REPNOTE"_sym));
    n->lib_setorder(Value("Rep_No"));
    n->store("BAL1", "KN", "V", 0, "ACCOUNT, dAsOn, nMinAmt, cKind, lDetail");
    n->store("BAL1", "KN", "P", 0, "oTBR:ACCOUNT:GoTop()");
    n->store("BAL1", "KN", "L", 1, "!oTBR:ACCOUNT:Eof");
    n->store("BAL1", "KN", "R", 1, "oTBR:ACCOUNT:Fieldget('ACOPBAL') >= oTBR:nMinAmt");
    n->store("BAL1", "KN", "S", 1, "oTBR:ACCOUNT:Skip(1)");
    n->CLOSE();
}

}  // namespace repprinttest

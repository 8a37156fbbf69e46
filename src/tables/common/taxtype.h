// The tax types TAXTYPE (kept per principal): one row per tax code with its
// rate, central-sales-tax flag, surcharges, I.C. charge, calculation flags
// and posting accounts.
#pragma once

#include <string>

#include "core/pdbfserver.h"
#include "tables/common/taxtype.names.h"

class TAXTYPE : public PDBFSERVER {
    RT_CLASS(TAXTYPE)
    RT_ACCESS(CSTRATE, RSTRATE, ISCST, ISLST, TAXDESC)
    RT_METHOD(GETTAXAMT, GETSCAMT, GETADSCAMT, GETTAXSCAMOUNT, GETTAXSCAMOUNTNEW, FILLFROMTAX, APPENDRECORD, ADDONEREC)
    RT_METHOD(CDPOSTAC, POSTCHANGE)
public:
    // The tax rate as central (CSTRATE) or local (RSTRATE) sales tax; the
    // other one is 0.
    rt::Value CSTRATE();
    rt::Value RSTRATE();
    bool ISCST();
    bool ISLST();
    // The I.C. description, or its flag and rate ("B 4.00").
    std::string TAXDESC();

    // ---- Tax amounts of the current row (kept to 5 decimals).
    double GETTAXAMT(const rt::Value& amount);
    // The surcharges on the base their letter names: "S" the amount, "N"
    // the amount and the tax, anything else the tax.
    double GETSCAMT(const rt::Value& tax, const rt::Value& amount);
    double GETADSCAMT(const rt::Value& tax, const rt::Value& amount);
    // (amount, tax code): tax and both surcharges of the code's row (the
    // current one when the code is empty), the total to 2 decimals.
    double GETTAXSCAMOUNT(const rt::Value& amount, const rt::Value& code);
    // The three amounts of the rates and letters given (read nothing from
    // the row); tax and surcharge decimals 5 when not given.
    struct Amounts {
        double tax = 0, surcharge = 0, additional = 0, total = 0;
    };
    static Amounts tax_amounts(double amount, double tax_rate, double sc_rate, double adsc_rate,
                               const std::string& sc_on, const std::string& adsc_on, int tax_decimals, int sc_decimals);
    // (amount, tax, surcharge, additional surcharge, tax rate, surcharge
    // rate, additional rate, surcharge letter, additional letter, tax
    // decimals, surcharge decimals): the total; the three amounts go to the
    // arguments passed by reference.
    double GETTAXSCAMOUNTNEW(rt::Args a);
    // (code, description, L.S.T. rate, I.C. rate, C.S.T. rate, posting
    // account, tax account, S/P letter, I.C. before/after letter, I.C., tax,
    // surcharge and additional surcharge descriptions, VAT flag, C.S.T.
    // flag, MRP flag, free-goods flag, abatement rate, LTE flag,
    // VAT-inclusive flag): appends the tax type unless its code (padded to
    // 7) is found under the active order; not committed. The table itself.
    rt::Value ADDONEREC(rt::Args a);
    // (code, description, rate, C.S.T. flag, posting account, tax account,
    // sale/purchase letter, surcharge rate, surcharge account): one more tax
    // type, its code not looked for first; TRUE.
    bool APPENDRECORD(rt::Args a);
    // (letter): {code, code} of every tax type of that letter ("S" or "P"),
    // in the table's order; the table is left at its end.
    rt::Array FILLFROMTAX(const rt::Value& letter);
    // (note kind, type): the ledger account of a note line.
    std::string CDPOSTAC(const rt::Value& kind, const rt::Value& type);
    rt::Value POSTCHANGE(rt::Args a);
};

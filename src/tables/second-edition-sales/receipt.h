// Receipts of the second edition: C_RCHDR, one row per receipt from a
// patient or a wholesale party, and C_RCDTL, one row per bill a receipt
// settles (type letter, series and number of the settled document).
#pragma once

#include <string>

#include "core/dbfserver.h"
#include "tables/second-edition-sales/receipt.names.h"

class C_RCHDR : public DBFSERVER {
    RT_CLASS(C_RCHDR)
    RT_METHOD(PRECHANGE, POSTCHANGE)
public:
    rt::Value PRECHANGE(rt::Args a);
    // Upgrade: user defaults, rebate or interest of receipts without an
    // advance, entry numbers, time and modify stamps.
    rt::Value POSTCHANGE(rt::Args a);
};

class C_RCDTL : public DBFSERVER {
    RT_CLASS(C_RCDTL)
    RT_IVAR(SHTBL, SRTBL, PATMSTTBL, INVHDRTBL, RETHDRTBL, ADVRCHTBL, CUMSTTBL)
    RT_ACCESS(SRINVNO, RCDREFNO, PTNAME, PTCUNAME, RCDBILLAMT)
    RT_METHOD(GETRCPTASON, PRECHANGE, POSTCHANGE)
public:
    // Related tables of the lookups, each in its code order, assigned by the user.
    rt::Value SHTBL, SRTBL, PATMSTTBL, INVHDRTBL, RETHDRTBL, ADVRCHTBL, CUMSTTBL;

    // The settled document's series and number: "B000042".
    std::string SRINVNO();
    // The label of the settled document by its type letter ("InvNo. B-000042").
    std::string RCDREFNO();
    // The patient's name of PTCD's first five characters (patient master).
    rt::Value PTNAME();
    // The patient's or party's name of the settled document.
    rt::Value PTCUNAME();
    // The amount of the settled document; 0 when it is not found.
    double RCDBILLAMT();
    // (type, series, number, date): what was received against the bill up
    // to the date. Seeks on the current order, which must be RCD_SR.
    double GETRCPTASON(const rt::Value& type, const rt::Value& series, const rt::Value& number, const rt::Value& date);
    rt::Value PRECHANGE(rt::Args a);
    rt::Value POSTCHANGE(rt::Args a);
};

// The bill-by-bill links between ledger lines (LINK): which line settled how
// much of which bill, post-dated cheques among them; and their packed copies
// (GLLINK).
#pragma once

#include <string>

#include "core/dbfserver.h"

class LINK : public DBFSERVER {
    RT_CLASS(LINK)
    RT_ACCESS(LINKCRAMOUNT, LINKDRAMOUNT, LINKEDREFNO, LINKNO)
    RT_METHOD(FILLADJUSTAMT, GETPDCAMT, SEEKWITHLINKED, UPDATERECORD, POSTCHANGE)
public:
    // FILLADJUSTAMT(series, number, item): the net amount one adjusting line
    // settled (links without a linked series count as they stand, others
    // negated).
    double FILLADJUSTAMT(const rt::Value& series, const rt::Value& no, const rt::Value& item);
    // GETPDCAMT(series, number, item, rows): the post-dated cheque links
    // ("Rp ", "Ip ") against a linked line; rows {series, number, item,
    // amount, remark} go into the array given.
    double GETPDCAMT(const rt::Value& series, const rt::Value& no, const rt::Value& item, const rt::Value& rows);
    double pdc_amount(const std::string& series, const std::string& no, const std::string& item, rt::Array* rows);
    bool SEEKWITHLINKED(rt::Args a);
    // UPDATERECORD(append, six key fields, amount). TRUE.
    bool UPDATERECORD(rt::Args a);
    double LINKCRAMOUNT();
    double LINKDRAMOUNT();
    std::string LINKEDREFNO();
    std::string LINKNO();
    rt::Value POSTCHANGE(rt::Args a);
};

class GLLINK : public DBFSERVER {
    RT_CLASS(GLLINK)
    RT_METHOD(POSTCHANGE)
public:
    rt::Value POSTCHANGE(rt::Args a);
};

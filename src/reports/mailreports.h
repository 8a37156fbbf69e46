// The first edition's reports that the scheduled report mailing writes to a
// CSV file in the company folder: a representative's outstanding bills
// (RMDMOS), a customer's bill-wise ageing (CUAGREP), the sales and stock
// statement of a representative's product groups (SALESTKST) and the
// product or group sales of those groups (PRODSALE). EXPOSE takes the
// mailing's arguments, writes the whole file under a working name and
// renames it to the file asked for only once it is complete; it answers
// whether the file was written.
#pragma once

#include "reports/tbwinreport.h"

class RMDMOS : public TBWINREPORTKN {
    RT_CLASS(RMDMOS)
public:
    // EXPOSE(to file, file, first date, last date, representative code)
    rt::Value EXPOSE(rt::Args a);
};

class CUAGREP : public TBWINREPORTKN {
    RT_CLASS(CUAGREP)
public:
    // EXPOSE(kind, customer code, text, as-on date, to file, file, first date)
    rt::Value EXPOSE(rt::Args a);
};

class SALESTKST : public TBWINREPORTKN {
    RT_CLASS(SALESTKST)
public:
    rt::Value MMRCODE;
    // EXPOSE(to file, file, first date, last date, group codes)
    rt::Value EXPOSE(rt::Args a);
};

class PRODSALE : public TBWINREPORTKN {
    RT_CLASS(PRODSALE)
public:
    rt::Value MMRCODE;
    // EXPOSE(#PD or #GP, to file, #NONE or #CUST, caption, bill-wise, -,
    // -, file, first date, last date, group codes)
    rt::Value EXPOSE(rt::Args a);
};

// The first edition's monthly quantity summary per customer and product
// over one financial year, SSALEDTL.DBF: the year's opening and, for each
// month April to March, receipts, sales, free issues, sale returns, closing
// quantity and box size (columns named prefix + month, SSLRCQTY07). The
// object keeps a current month (NMONTH); the monthly properties read and
// write that month's columns.
#pragma once

#include <string>

#include "core/dbfserver.h"
#include "tables/kn-stock/ssaledtl.names.h"

class SSALEDTL : public DBFSERVER {
    RT_CLASS(SSALEDTL)
    RT_ACCESS(NMONTH, SSLOPQTY, SSLRCQTY, SSLISQTY, SSLIFQTY, SSLSRQTY, SSLCLQTY, SSLBOXSIZE, SSLRCBOXLOOSEQTY)
    RT_ACCESS(SSLISBOXLOOSEQTY, SSLCLBOXLOOSEQTY)
    RT_METHOD(POSTCHANGE)
public:
    // The current month as a number (0 when none was set); set as two digits.
    rt::Value NMONTH();
    rt::Value SET_NMONTH(const rt::Value& month);
    // The opening of the current month: the year's opening plus the net
    // movements of the months before it. Written, it sets the year's opening.
    rt::Value SSLOPQTY();
    rt::Value SET_SSLOPQTY(const rt::Value& v);
    rt::Value SSLRCQTY();
    rt::Value SET_SSLRCQTY(const rt::Value& v);
    rt::Value SSLISQTY();
    rt::Value SET_SSLISQTY(const rt::Value& v);
    rt::Value SSLIFQTY();
    rt::Value SET_SSLIFQTY(const rt::Value& v);
    rt::Value SSLSRQTY();
    rt::Value SET_SSLSRQTY(const rt::Value& v);
    rt::Value SSLCLQTY();
    rt::Value SET_SSLCLQTY(const rt::Value& v);
    rt::Value SSLBOXSIZE();
    rt::Value SET_SSLBOXSIZE(const rt::Value& v);
    // The month's receipt, sale and closing quantities as box and loose
    // text, by the month's box size.
    std::string SSLRCBOXLOOSEQTY();
    std::string SSLISBOXLOOSEQTY();
    std::string SSLCLBOXLOOSEQTY();
    // Upgrade of a file made before the box-size columns: box size 1 in every month.
    rt::Value POSTCHANGE(rt::Args a);

private:
    rt::Symbol month_field(const char* prefix) const;
    std::string month_;  // two digits, empty until set
};

// The online ordering service's purchase-order grids read three in-memory
// tables: ORDERSERVER, the store's pending order lines (made with its rows,
// which it works on, not on a copy), UPCSERVER, the service's codes of one
// product, and PRICESERVER, the service's suppliers' offers for one UPC.
// Each column reads and writes as a property of the current row.
#pragma once

#include <string>

#include "exchange/windows/onlineservers.names.h"
#include "platform/gui/arrayserver.h"

namespace exchange_windows {

// UPCSERVER(): ItemCode, UPC, SKU, SELECTED; UPDATEDATA(append, item code,
// UPC, SKU, selected) appends a row when the flag is true, then writes the
// four values into the current row and commits it.
class UPCSERVER : public gui::BARRAYSERVER {
    RT_CLASS(UPCSERVER)
    RT_METHOD(INIT, UPDATEDATA)
public:
    rt::Value INIT(rt::Args a) override;
    rt::Value UPDATEDATA(rt::Args a);
};

// PRICESERVER(): the sixteen offer columns; UPDATEDATA(append, 23 values)
// as for UPCSERVER. Seven of the values (the supplier's product code, name
// and pack, the scheme remarks, the minimum quantity, the stock quantity and
// the supplier's store code) have no column: they are not kept, and their
// property names read nothing and write nothing.
class PRICESERVER : public gui::BARRAYSERVER {
    RT_CLASS(PRICESERVER)
    RT_METHOD(INIT, UPDATEDATA)
public:
    rt::Value INIT(rt::Args a) override;
    rt::Value UPDATEDATA(rt::Args a);
    rt::Value NOIVARGET(rt::Symbol name) override;
    rt::Value NOIVARPUT(rt::Symbol name, const rt::Value& v) override;
};

// PRICESERVER1(): the twenty columns of the supplier comparison grid;
// UPDATEDATA(append, 21 values, the last optional) writes one offer, its
// availability code turned into "Available", "Not Applicable" or "Not
// Available". ISNEXTFETCH has no column: the server keeps the last value
// written to it.
class PRICESERVER1 : public gui::BARRAYSERVER {
    RT_CLASS(PRICESERVER1)
    RT_METHOD(INIT, UPDATEDATA)
public:
    rt::Value INIT(rt::Args a) override;
    rt::Value UPDATEDATA(rt::Args a);
    rt::Value NOIVARGET(rt::Symbol name) override;
    rt::Value NOIVARPUT(rt::Symbol name, const rt::Value& v) override;

private:
    rt::Value next_fetch_;
};

// The availability text of an offer's stock code, trimmed of blanks:
// "1" "Available", "-1" "Not Applicable", anything else "Not Available".
std::string availability_text(const rt::Value& code);

// ORDERSERVER(rows): the sixteen order-line columns over the given array
// of rows itself.
class ORDERSERVER : public gui::BARRAYSERVER {
    RT_CLASS(ORDERSERVER)
    RT_METHOD(INIT)
public:
    rt::Value INIT(rt::Args a) override;
};

}  // namespace exchange_windows

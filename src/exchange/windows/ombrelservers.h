// The online ordering service's purchase-order grids read three in-memory
// tables: ORDERSERVER, the store's pending order lines (made with its rows,
// which it works on, not on a copy), UPCSERVER, the service's codes of one
// product, and PRICESERVER, the service's suppliers' offers for one UPC.
// Each column reads and writes as a property of the current row.
#pragma once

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

// ORDERSERVER(rows): the sixteen order-line columns over the given array
// of rows itself.
class ORDERSERVER : public gui::BARRAYSERVER {
    RT_CLASS(ORDERSERVER)
    RT_METHOD(INIT)
public:
    rt::Value INIT(rt::Args a) override;
};

}  // namespace exchange_windows

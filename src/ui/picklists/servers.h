// Array servers with fixed columns that document entry fills in memory.
//
// PDSERVER: product rows for the product pick list (name, code, packing,
// category, stock text, shelf, group, generic, unit, tax codes, user
// fields, local tax, schedule, opening stock, stock levels, the lot number
// when items are picked by lot number, UPC). UPDATEDATA(append, 25 values)
// writes a row; a property per column reads and writes the current row.
// PD_GPGENBARRAY adds the category table (PDTYPETBL) that colours the pick
// list's rows, and the relation from the rows to it (SETRELATION).
//
// STOCKQRYDETAIL: one row per stock movement of a product; its quantity
// columns are texts (boxes and loose units) or numbers by the global
// setting SALESINBOX when the store is made.
#pragma once

#include "platform/gui/arrayserver.h"
#include "ui/picklists/servers.names.h"

namespace ui {

class PDSERVER : public gui::BARRAYSERVER {
    RT_CLASS(PDSERVER)
    RT_METHOD(INIT, UPDATEDATA)
public:
    rt::Value INIT(rt::Args a) override;
    // UPDATEDATA(append, name, code, packing, category, stock, group code,
    // group name, shelf, generic code, generic name, unit, packed, units per
    // pack, sale tax, purchase tax, UDF1, UDF2, LT, LT rate, schedule,
    // opening stock, minimum, maximum, lot number, UPC).
    rt::Value UPDATEDATA(rt::Args a);
    // A column by name: its value on the current row (NIL when the server
    // has no such column), and the value stored (a column the server lacks
    // takes nothing).
    rt::Value column(rt::Symbol name);
    rt::Value set_column(rt::Symbol name, const rt::Value& v);
};

class PD_GPGENBARRAY : public PDSERVER {
    RT_CLASS(PD_GPGENBARRAY)
    RT_IVAR(PDTYPETBL)
    RT_METHOD(PREINIT, SETRELATION)
public:
    rt::Value PDTYPETBL;
    rt::Value PREINIT(rt::Args a);
    // SETRELATION(table, field): the table follows the rows by the field's
    // value (sought in the table's order).
    rt::Value SETRELATION(rt::Args a);
    // Positions the related table on the current row's value.
    void follow_relation();

private:
    rt::Value related_;
    rt::Symbol related_field_;
};

class STOCKQRYDETAIL : public gui::BARRAYSERVER {
    RT_CLASS(STOCKQRYDETAIL)
    RT_METHOD(INIT, UPDATEDATA)
public:
    rt::Value INIT(rt::Args a) override;
    // UPDATEDATA(pack type, append, series, transaction type, entry number,
    // date, party, batch, quantity, free, replacement, total, rate,
    // discount, amount, product code, entry series, scheme quantity).
    rt::Value UPDATEDATA(rt::Args a);
};

}  // namespace ui

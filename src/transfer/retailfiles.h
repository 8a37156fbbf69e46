// The exports from the retail database: the VRQ sales files of a month,
// the VRQ purchase files and the MRP/PTR price file of a period, and the
// OBRIX sales and rural files of a period. Each run is given its entries
// (a plain struct the retail window fills from its fields before the run)
// and the window's connection to the database, which it opens at its start
// and closes at its end. A VRQ or MRP/PTR run tells the rows it wrote into
// each file; one that found none asks before it replaces files of the
// period that hold rows (vrq::PeriodFiles). The windows are
// transfer/windows/retail*.h and transfer/windows/obrixretail.h.
//
// Typed values never become part of SQL text: the statements take their
// dates as parameters.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/runtime/value.h"

namespace transfer {

// The statements as the server reads them: the retail database speaks
// T-SQL; tests against another SQL server put their spelling here.
void set_retail_dialect(std::function<std::string(const std::string&)> rewrite);

// Runs a statement (type 1, in the dialect set) or a stored procedure
// (type 4) with the parameters on an open ADOCONNECTION; answers the
// record set.
rt::Value retail_execute(const rt::Value& connection, const std::string& statement, const rt::Array& parameters,
                         int type = 1, int timeout = 1200);

// A run's way to the database: the window's connection opened, closed, and
// a statement run on it (retail_execute's arguments).
struct RetailConnection {
    std::function<void()> open;
    std::function<void()> close;
    std::function<rt::Value(const std::string& statement, const rt::Array& parameters, int type, int timeout)> execute;
};

// The statement of the sales extraction, its two dates as parameters (the
// month's last day, then its first).
std::string retail_sales_statement();
// The purchase-invoice (or return-to-supplier) statement, its two dates as
// parameters (Date Upto, then Date From).
std::string retail_purchase_statement(bool returns);
// The statement of the MRP/PTR export, its two dates as parameters (Date
// Upto, then Date From).
std::string retail_mrp_ptr_statement();

// The VRQ sales files of the month of MONTH (transactions "S", products
// "P", customers "C", each closed by its count row) in the export folder.
// Answers whether the three were written; a run that stops says why and
// leaves none.
struct RetailSalesExport {
    std::string stockist;
    rt::Value month;  // a day of the month; empty asks for it
    std::string folder;
    bool free_qty = false;  // "Transfer Free Scheme Detail"
    bool discount = false;  // "Transfer Discount Detail"
    bool address = false;   // "Transfer Customer Address" (and phone)
    RetailConnection connection;
    rt::Value run();
};

// The VRQ purchase files of a period (transactions "T" of the purchase
// invoices and returns to suppliers, products bought "D", each closed by
// its count row), named by the month of Date Upto.
struct RetailPurchaseExport {
    std::string stockist;
    rt::Value from, upto;
    std::string folder;
    RetailConnection connection;
    rt::Value run();
};

// The MRP/PTR price file "M" of a period: the purchase lines, one row
// each, named by the month of Date Upto.
struct RetailMrpPtrExport {
    std::string stockist;
    rt::Value from, upto;
    std::string folder;
    RetailConnection connection;
    rt::Value run();
};

// The OBRIX files of a period from the retail database: the sales file
// (the stored procedure's one row per product) or the rural files (the
// customer and product masters and the period's sales and purchase lines).
// FALSE after saying why.
struct RetailObrixExport {
    std::string stockist;
    rt::Value from, upto;
    std::string folder;
    RetailConnection connection;
    bool sales();
    bool rural();
};

// The rural files' statements in the order the run makes them: the
// customers, the products, the period's sales lines and its purchase lines
// (those two given the period's first and last day), each with a column
// every row of it has.
struct RetailRuralStatement {
    std::string text;
    bool period = false;
    const char* column = "";
};
std::vector<RetailRuralStatement> retail_rural_statements();

// The OBRIX sales file's call of the stored procedure as the run makes it:
// the procedure's name, its two parameters (the period's first and last
// day as yyyy.mm.dd texts), the command type and time-out given
// retail_execute.
struct RetailProcedureCall {
    std::string name;
    rt::Array parameters;
    int type = 4;
    int timeout = 30;
};
RetailProcedureCall retail_obrix_sales_call(int32_t from, int32_t upto);

}  // namespace transfer

// A day's stock documents for the head office: one M3 header per sale
// invoice, sale return, purchase invoice, purchase return, stock adjustment
// and product conversion (both sides) of the day, each followed by its
// lines in T1, and for an invoice the return taken inside it (series "r"
// of a sale, "t" of a purchase) with its own lines and header.
//
// Every header and line carries the document's transaction id
// (tables::transfer_id): seven characters, whole, and the same on a
// header and its lines, a conversion's header included. A document whose
// number no id holds stops the day rather than go under another's id.
#pragma once

#include <string>

#include "core/dbfserverfwd.h"
#include "exchange/consolidation/transactions/adjustments.h"
#include "platform/runtime/value.h"

namespace consolidation {

// GETPATIENTNAME: the patient of a sale document: the master's name for a
// patient code (two characters 255 and three more; blank when the master
// lacks it), else the name typed on the document as it stands. `patients`
// is the patient master in order "PT_CD"; `patient_field` is the header's
// own patient field (the sale invoice's or the sale return's).
std::string GETPATIENTNAME(DBFSERVER& header, DBFSERVER& patients, const rt::Symbol& patient_field);
// GETACCOUNTPOS: the chart of accounts (order "AC_SR") on an account and
// its group on the account's schedule; a missing or blank account leaves
// both at their end, their fields blank.
DBFSERVER& GETACCOUNTPOS(DBFSERVER& accounts, DBFSERVER& schedules, const rt::Value& account);

// GETCHARGEQTY: the charged quantity of an ordinary line: the whole
// quantity, less the free share of its scheme on the purchase side ("P").
double GETCHARGEQTY(double qty1, double qty2, double base, double free, double conversion, const std::string& side);

// Quantity in and out of a document line (ADDDATAINT1's rule) and of a
// return line (ADDDATAFORRETURNT1's).
Direction document_direction(char series, char sequence, double quantity);
Direction return_direction(char series, char sequence, double quantity);

// The tables a document's rows are written from and into.
struct StockTables {
    DBFSERVER& accounts;   // order "AC_SR"
    DBFSERVER& schedules;  // order "SC_SR"
    LineCompanions& lines;
    DBFSERVER& stock;  // C_STOCK, order "ST_NO"
    DBFSERVER& t1;
    DBFSERVER& m3;
    DBFSERVER& links;  // PDLINK, order "PDL_SP"
};

// One document handed to the line builder: its series letter, entry
// series and number (the lines' key), the branch id, the document date,
// the builder kind ("S" sales side, "P" purchases, "R" purchase returns)
// and the supplier code (empty for the sales side).
struct StockDocument {
    std::string letter;
    std::string series;
    long long number = 0;
    std::string branch;
    rt::Value date;
    std::string kind;
    std::string supplier;
};

// ADDDATAINT1: the T1 row of the stock table's current ordinary line
// (nothing for a line of series "r" or "t").
std::string ADDDATAINT1(StockTables& t, const StockDocument& d, const std::string& side);
// ADDDATAFORRETURNT1: the T1 row of the current return line; `amount` gets
// its net amount. The document letter, entry series and number text go to
// E3 to E5 unless all three are empty.
std::string ADDDATAFORRETURNT1(StockTables& t, const StockDocument& d, double& amount, const std::string& side,
                               const std::string& letter, const std::string& series, const std::string& number);
// APPENDDATAFORT1: the document's lines and, for a sale ("S") or purchase
// ("P") invoice, the return inside it: its lines and its M3 header.
// `header` and `party` stand on the document and its party; `returns` is
// the sale-return headers in order "SR_NO" for a sale invoice. "" or why a
// row could not be written.
std::string APPENDDATAFORT1(StockTables& t, const StockDocument& d, DBFSERVER& header, DBFSERVER& party,
                            DBFSERVER* returns);

// EXPORT_STOCK: M3 and T1 emptied and filled with the stock documents of
// the day. "" or what stopped it (then the day is not to be sent).
std::string EXPORT_STOCK(const rt::Value& day);

}  // namespace consolidation

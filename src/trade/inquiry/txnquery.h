// The transaction query's rows: one party's sales or purchases of a product
// (optionally one batch) in one year's company folder, from the stock
// ledger and, on request, the credit/debit-note lines (returns, expiry,
// breakage, replacements), handed line by line to the row builder. And the
// company year lookup that gives a year's folder and dates.
#pragma once

#include <string>

#include "platform/runtime/value.h"

namespace trade {

struct TransactionQuery {
    std::string party;         // customer or supplier code
    std::string series;        // the series set (query_series)
    rt::Value first, last;     // the period; NIL: 1 April 1990 and the session end date
    std::string product;       // empty: every product
    std::string batch;         // empty: every batch; ignored without a product
    rt::Value rows;            // the row array (STSERVER) the rows are added to
    std::string query_kind;    // "SALES" or "PURCHASE"
    std::string party_kind;    // "CUST" or "SUP"
    std::string folder;        // the year's company folder
    bool all_parties = false;  // the party no longer restricts the rows
    bool include_returns = false;
    bool include_exp_break = false;  // expiry and breakage, and with them replacements
};

// What a run read: the lines visited in the orders walked, and whether
// every table of the query opened in the folder.
struct TransactionQueryRun {
    long lines_read = 0;
    bool opened = true;
};

// The series set of a query kind: "CSAOKL" with the sales-return and
// replacement-issue letters for SALES, else "PpIB" with the purchase-return
// and replacement-received letters.
std::string query_series(const std::string& query_kind);

// Adds the query's rows to q.rows, pass by pass (sales or purchase stock
// lines, then their notes), each pass walking one index order scoped to
// the party's or the product's keys. Rows gathered stay when a table is
// missing from the folder.
TransactionQueryRun GETCUPDDTLS(const TransactionQuery& q);

// SETCOMPANY(number, @folder, @start, @end): the data folder (as stored)
// and the financial year's first and last day of a company of the company
// list; empty for a number the list does not hold. TRUE.
bool SETCOMPANY(const rt::Value& number, rt::Value& folder, rt::Value& start, rt::Value& end);

}  // namespace trade

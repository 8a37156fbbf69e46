// Interest on late payment of bills: the interest of an amount over days at
// an annual rate, and the collection that finds the customer receipts which
// settled bills after their due date and records one INTCRDR row for each
// receipt and bill (the working list the interest debit notes are made
// from, debitnotes.h).
//
// Ledger amounts are signed (below zero a debit); the collection works with
// absolute amounts throughout. A receipt's customer line carries the item
// serial of codes 128 and 129 and is the linking side of one LINK row per
// bill it settles.
#pragma once

#include <cstdint>
#include <string>

class DBFSERVER;

namespace accounts::interest {

// Amount times days rounded to whole rupees, over a year of 365 days, at
// the annual rate in per cent, rounded to paise.
double interest_amount(double amount, double days, double rate);

// The cheque of a receipt line: for the series "Rc" read from a narration
// "Cheque No. <number> Dt.<date> of <bank> ..." (empty when the narration
// has no "Cheque No." or its parts cannot be found); for other series the
// line's reference number and due date.
struct Cheque {
    std::string number;
    int32_t date = 0;
};
Cheque cheque_of(const std::string& series, const std::string& narration, const std::string& ref, int32_t due);

// What was adjusted against a bill (its ledger key series + number + item)
// by lines dated before `before`: links made by other lines against it and
// links the bill itself made.
double adjusted_before(DBFSERVER& links, DBFSERVER& ledger, const std::string& bill_key, int32_t before);

struct Collection {
    int32_t from = 0, upto = 0;  // receipt dates, both inclusive
    std::string series;          // the receipt series chosen, one text ("Rc /Bc /")
    double threshold = 100;      // only bills of a greater amount
    double rate = 0;             // annual, per cent
};

// Appends an INTCRDR row for every receipt of the chosen series in the
// range that settled a bill late and has no row yet; rows already there are
// never changed. The tables are opened for the run and closed after it.
// The number of rows appended.
int collect(const Collection& c);

}  // namespace accounts::interest

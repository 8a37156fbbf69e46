// Numbering and the stock side of imported purchase lines: the next
// document number of a purchase or sale invoice series, the next line
// sequence of a document in the stock ledger, the stock and free quantity
// a line adds to its batch and product, and the last batch of a product.
//
// Numbers and sequences found here are proposals only: two stations can be
// given the same one. The purchase import reserves invoice numbers in the
// number table before it uses them; a document's line sequences are its
// own because one station writes one document.
//
// The stock routines take an undo log when the caller has one: the batch
// and product rows then change through it, so a run stopped half-way gives
// the quantities back.
#pragma once

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/runtime/value.h"

class DBFSERVER;
class GLOBALTABLE;
namespace core {
class UndoLog;
}

namespace purchimport {

// Where a table stands: its order and record, put back at the end.
class Standing {
public:
    explicit Standing(DBFSERVER& t);
    ~Standing();
    Standing(const Standing&) = delete;
    Standing& operator=(const Standing&) = delete;

private:
    DBFSERVER& t_;
    rt::Value order_;
    long recno_;
};

// GEN_INVOICESRSEQNO: the last number of the series + 1 (1 for a series
// without documents, 0 past 999999), purchase invoices (C_PIHDR) or
// wholesale sale invoices (C_INVHDR). Opens and closes its own table.
long GEN_INVOICESRSEQNO(const std::string& series, bool purchase);
// The same on an open header table of the kind; its order and record
// are given back.
long next_invoice_number(DBFSERVER& headers, const std::string& series, bool purchase);

// The number of each purchase invoice of a series, kept off other stations
// while the invoice is written: through the number table when the company
// has it open, else under the header table's file lock. Several numbers
// can be held at once (invoices written together): each next one is
// above those held, and each is held in the number table under its own
// holder's name (the station's, then the station's with a count).
class PurchaseNumbers {
public:
    PurchaseNumbers(DBFSERVER& headers, const std::string& series);
    ~PurchaseNumbers();
    PurchaseNumbers(const PurchaseNumbers&) = delete;
    PurchaseNumbers& operator=(const PurchaseNumbers&) = delete;
    // The number for the next invoice; 0 when none can be had.
    long take();
    // Gives the number back to the number table (0: none); the header
    // table's lock goes when no number is held any more.
    void release(long n);

private:
    bool stored(long n);
    std::string holder(size_t slot) const;
    DBFSERVER& headers_;
    std::string series_, user_;
    GLOBALTABLE* table_ = nullptr;
    bool locked_ = false;
    std::vector<std::pair<long, std::string>> held_;  // number, holder
};

// A supplier's bill number as bills are told apart: trimmed, upper case,
// its leading zeros left off.
std::string bill_key(const std::string& bill);

// NEXTISEQNO: the line sequence for the next line of document series +
// sequence series + number in the stock ledger C_STOCK (PERDTL for
// proforma lines): Chr(128)+Chr(128) for a document without lines.
std::string NEXTISEQNO(const std::string& series, const std::string& sequence_series = " ", long number = 0,
                       bool proforma = false);
// The same on an open stock (or proforma line) table; order and record
// given back.
std::string next_line_sequence(DBFSERVER& lines, const std::string& series, const std::string& sequence_series,
                               long number);

// UPDSTOCK: adds both quantities of a line to the current stock of its
// batch (order BH_PB) and product (PD_CD), normalised by the conversion
// factor (NIL: the product's strip size); the product's modify date and
// time are set. Both tables keep their order and record. TRUE.
bool UPDSTOCK(DBFSERVER& products, DBFSERVER& batches, const std::string& code, const rt::Value& batch_no,
              double qty1, double qty2, const rt::Value& factor, core::UndoLog* log = nullptr);
// UPDFREE: adds the free share of a line (quantity x free / (base + free),
// in packs) times the sign to the batch's current free quantity. TRUE.
bool UPDFREE(DBFSERVER& products, DBFSERVER& batches, const std::string& code, const rt::Value& batch_no,
             double qty1, double qty2, double scheme_base, double scheme_free, const rt::Value& factor,
             double sign = 1, core::UndoLog* log = nullptr);

// The stock and free quantities the lines of one document add, gathered
// line by line and staged in the undo log when the document is whole, each
// batch and product row once: the log then takes the document's quantity
// changes with its other rows in one flush. The rows read as they were
// until the staged rows are written. What each row comes to is worked out
// from its values when it is staged, line after line as UPDSTOCK and
// UPDFREE would have moved it (the same normalising by the conversion
// factor at every line). Both tables keep their order and record.
class StockChanges {
public:
    StockChanges(DBFSERVER& products, DBFSERVER& batches) : products_(products), batches_(batches) {}
    // What UPDSTOCK adds.
    void add_stock(const std::string& code, const rt::Value& batch_no, double qty1, double qty2,
                   const rt::Value& factor);
    // What UPDFREE adds.
    void add_free(const std::string& code, const rt::Value& batch_no, double qty1, double qty2, double scheme_base,
                  double scheme_free, const rt::Value& factor, double sign = 1);
    // The batch and product rows that documents staged in one log, as
    // far as they may not be written yet.
    using StagedRows = std::set<std::pair<const DBFSERVER*, long>>;
    // Stages every row changed, then forgets them. With `staged` (the rows
    // the log's other documents staged): when one of this document's rows
    // is among them, the log's staged rows are written first; this
    // document's rows are added to them.
    void stage(core::UndoLog& log, StagedRows* staged = nullptr);
    // Whether one of the rows changed here is among `rows`.
    bool meets(const StagedRows& rows) const;
    // The rows changed here, added to `rows`.
    void add_rows_to(StagedRows& rows) const;
    // Takes over what `later` adds (a later document's), after what is
    // gathered here; `later` is left empty.
    void take(StockChanges& later);
    bool empty() const { return batch_rows_.empty() && product_rows_.empty(); }

private:
    struct Step {
        double qty1, qty2;
        rt::Value factor;
    };
    struct Row {
        std::vector<Step> steps;
        std::vector<double> free;  // shares added to the free quantity, in turn
    };
    void stage_rows(core::UndoLog& log, DBFSERVER& t, std::map<long, Row>& rows, bool product);

    DBFSERVER& products_;
    DBFSERVER& batches_;
    std::map<long, Row> batch_rows_, product_rows_;
};

// What LASTBATCHINFO gives of the last batch of a product.
struct LastBatch {
    rt::Value expiry = rt::Value::empty_date();
    double mrp = 0, purchase_price = 0, net_price = 0, current_qty = 0, current_free = 0, sale_price = 0, tpr = 0,
           trade_price = 0;
    std::string batch_no;
};
// LASTBATCHINFO: the batch of the product that comes last in the batch
// table's order (an order led by the product code); FALSE with empty
// values when the product has none. Order, record and notifications are
// given back.
bool LASTBATCHINFO(DBFSERVER& batches, const std::string& code, LastBatch& out);

// The time of day as the tables keep it: hh:mm:ss.
std::string time_of_day();

}  // namespace purchimport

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
// the quantities back. They add to what the row holds once it is locked.
#pragma once

#include <map>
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
// its leading zeros left off ("0" and "000" are the number 0, "012" is
// "12"); empty for a blank number, which tells no bill apart.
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
// line by line and staged in the undo log as changes of their batch and
// product rows (core::UndoLog::stage_change), each row once: the log works
// them out when it writes the rows, under their locks, from what the rows
// hold then, so that what other stations sold or bought meanwhile stays
// counted. Line after line each row moves as UPDSTOCK and UPDFREE would
// move it (the loose units carried into packs by each line's conversion
// factor). The rows read as they were until the log writes them. Both
// tables keep their order and record.
class StockChanges {
public:
    StockChanges(DBFSERVER& products, DBFSERVER& batches) : products_(products), batches_(batches) {}
    // What UPDSTOCK adds.
    void add_stock(const std::string& code, const rt::Value& batch_no, double qty1, double qty2,
                   const rt::Value& factor);
    // What UPDFREE adds.
    void add_free(const std::string& code, const rt::Value& batch_no, double qty1, double qty2, double scheme_base,
                  double scheme_free, const rt::Value& factor, double sign = 1);
    // Stages the change of every row, then forgets them.
    void stage(core::UndoLog& log);
    bool empty() const { return batch_rows_.empty() && product_rows_.empty(); }

private:
    struct Step {
        double qty1, qty2, factor;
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

// Loose units carried into packs as NCONV_STRIP_TAB carries them (nothing
// to carry when there are no loose units), without its box: a factor of 0
// or below leaves both as they are.
void carry_loose(double& packs, double& loose, double factor);

// One purchase import at a time in a company: the lock of PURCHIMP.LCK in
// the company folder, held from the moment an import looks up the bills
// that are there already until its last bill is written, so that a second
// station never decides on its own that a bill is new while the first is
// writing it (nor makes the same batch twice). A station that finds it
// held waits for it as for a record (the lock tries, a second apart); then
// held() is FALSE and refusal() names the station that holds it. The lock
// goes with the process that holds it (a station killed half-way keeps no
// one out).
class ImportLock {
public:
    ImportLock();
    ~ImportLock();
    ImportLock(const ImportLock&) = delete;
    ImportLock& operator=(const ImportLock&) = delete;
    bool held() const { return fd_ >= 0; }
    const std::string& refusal() const { return refusal_; }

private:
    int fd_ = -1;
    std::string refusal_;
};

// A unit of an import committed only when none of its writes failed: a
// write that failed with the error handler answering its default (a full
// disk) would otherwise leave a row half-written in a unit taken for whole.
// check() raises an error naming what was not written when one failed
// since the watch began; the caller's unit then rolls back.
class FailedWrites {
public:
    FailedWrites();
    void check(const std::string& what) const;

private:
    unsigned long at_;
};

// Moves on one row; FALSE when the move failed (a table that cannot be
// read or written further, the failure gone to the error handler): a walk
// over rows ends there and says so, and never spins on the same row.
bool step_on(DBFSERVER& t);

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

// Purchase invoices a supplier exported as a document export table
// (DOCEXPO.DBF in the company folder: one row per value, named by the
// column caption the supplier exported it under) turned into the second
// edition's purchase invoices.
//
// Reading: every row's caption is looked up in the caption map and the
// program field written into its FIELDID ("USELESS" when none); the rows
// become one bill header row per document (item number 0) and one bill
// line row per line, each {Selected, RecSR, RecNo, RecISeqno, RecID, the
// values of the fields met, as text}. The sender's product codes of the
// lines give one mapping row each: {code, name, packing, own code, own
// name}, the own product filled from the supplier's saved link (PDLINK).
//
// Writing (once every mapping row has its own code): the links are saved,
// the batches the lines name and the company lacks are made from the
// product's last batch, and each ticked bill becomes one purchase invoice
// of the series: its number reserved in the number table, one stock line
// per bill line (returned items in series "t" with their return-note
// lines), stock and free quantities added (taken away for returned
// items, as the stock ledger counts their lines), the tax engine's totals on the
// header, a return-note header when goods went back, the supplier's order
// book lines marked supplied. Each bill is written whole through the undo
// log or not at all, so a stop half-way (a crash, kill -9) leaves the
// bills before it and nothing of the one it was writing. The quantities
// are added to what the batch and product hold when the log writes them,
// under their locks, so that what another station sold meanwhile stays
// counted; one import at a time decides what is there already (a second
// station waits, then is refused). Every value is checked before anything
// is written: one that is no number, no date, a quantity below 0 or too
// wide for its field refuses its line (its bill when in the header), named.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/runtime/value.h"

class DBFSERVER;
namespace core {
class UndoLog;
}

namespace purchimport {

// {program field, caption} rows, in the order a caption is looked up; the
// discount-type, scheme-discount and lot-discount captions only when the
// settings EDITDISCTYPE, EDITSCHDISC and EDITLOTDISC are on.
rt::Array caption_map();
// The program field of a caption (trimmed, upper-cased on both sides;
// the first match), "USELESS" when none.
std::string field_of_caption(const rt::Array& map, const std::string& caption);

// The five columns every bill's and line's row begins with: {Selected,
// RecSR, RecNo, RecISeqno, RecID}.
rt::Array fixed_columns();

struct Bills {
    rt::Array head_fields, line_fields;  // column names, the five fixed first
    rt::Array heads, lines;              // rows over them
    long rows = 0;                       // export rows read
    // Why the export could not be read to its end (nothing is to be
    // imported from it then); empty when it was.
    std::string problem;
    // Whether the sender's series and number name a bill in what the user
    // is told ("document A/1"); the online service's bills are named by
    // their bill number alone.
    bool documents_named = true;
};

// The company folder's DOCEXPO.DBF opened exclusively with its orders
// built afresh, in order DOC_NO; null with the reason when the file is
// missing, damaged or in use on another station.
rt::Ref<DBFSERVER> open_document_export(std::string& problem);

// Fills FIELDID of every row of the open export table (held exclusively
// by the caller) and reads its documents in order DOC_NO; a row that could
// not be written or read ends the reading with the reason in `problem`.
Bills read_bills(DBFSERVER& export_table, const rt::Array& map);

// The position of a column name in a name list (exact, upper case); 0
// when absent.
size_t column(const rt::Array& names, const std::string& name);

// Adds a mapping row for each sender product code of the lines not met
// before (in order of first appearance; a line without a code gives none),
// its own product from the link of `supplier` when there is one. `links`
// PDLINK in order PDL_SP, `products` PRODUCT in PD_CD (either may be null).
void collect_products(const Bills& bills, const std::string& supplier, DBFSERVER* links, DBFSERVER* products,
                      rt::Array& mapping);

struct WriteRequest {
    rt::Value date;        // the date of every invoice, stock line and note
    std::string supplier;  // SUCODE
    std::string series;    // the invoice series, one character
    // Between bills: bills done and bills to write; FALSE stops before the
    // next bill (the bills written stay).
    std::function<bool(long done, long total)> progress;
    // The number the registry gave, before the bill is written.
    std::function<void(long number)> numbered;
    // Asked under the import's lock of a bill not found by its number:
    // whether it was imported already all the same (the online service's
    // lines verified); it is then passed over as one found by its number.
    std::function<bool(const rt::Array& head)> imported_already;
    // Rows to change with the bill, in its own unit of the undo log (the
    // online service's lines marked verified), staged after its rows.
    std::function<void(core::UndoLog& log, const rt::Array& head)> with_bill;
};

struct WrittenBill {
    std::string bill_no;  // as exported
    long number = 0;      // the invoice number given
    int lines = 0, returns = 0;
};

struct WriteOutcome {
    std::vector<WrittenBill> written;
    // "Bill No. 12 already transferred for S1" per bill passed over.
    std::vector<std::string> already;
    long links = 0, batches = 0;
    // Lines and bills not written, and why: a value that is no number, no
    // date or does not fit its field (named by the bill, the line and the
    // field), a product that has no own code or whose own product the
    // product master no longer holds at the write, lines without a bill header,
    // a bill without a number or without a line that could be written.
    std::vector<std::string> problems;
    bool stopped = false;  // the progress callback asked to stop
    // Why nothing more was written (the tables, the log, the number
    // table); empty when the run went through.
    std::string refused;
};

// UPDATEPURINV without the window: `mapping` rows with element 4 filled.
WriteOutcome write_bills(const WriteRequest& r, const Bills& bills, const rt::Array& mapping);

// The text value of a bill column converted for a table column of type
// N, D, L or C (unchecked: the writer refuses a value that is no number,
// no date or does not fit before it converts it).
rt::Value converted(const rt::Value& text, char type);

// A mapping saved in the online service's purchase import: the link from
// the sender's `code` to the own product `own`, for the supplier whose
// service code (ESUP) is `service_supplier`, rewritten when that supplier
// has the code linked already, else appended. Empty when written; else why
// nothing was written (no supplier of that service code, the link held on
// another station, the table missing).
std::string record_service_link(const std::string& service_supplier, const std::string& code,
                                const std::string& name, const std::string& own);

// Bills read with every header ticked (the reading leaves them unticked).
void tick_all(Bills& bills, bool on = true);

}  // namespace purchimport

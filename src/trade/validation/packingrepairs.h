// The repair routines of the packing slips: the five plain functions that
// settle the link between one packing line (PACKING) and the stock lines
// (STOCK) standing for it, and the packing line rebuilt from a stock line.
// Each works on the current records of the tables handed to it and finds
// its partner lines through the order the caller has selected:
//
//   UPDCHLNNO(stock, packing)       stock in ST_PK4 (a line's whole identity);
//                                   an empty slip reference of the invoice
//                                   line of the same identity is filled
//   UPDSTK(stock, packing)          stock in ST_PK1 (by slip), filtered to the
//                                   invoice letters; the packing line takes
//                                   the invoice its line went into, else
//                                   ADDUPDSTKPACK(stock, packing, TRUE)
//   ADDUPDSTKPACK(stock, packing, linked)
//                                   FALSE: stock in ST_PK2 (by document); the
//                                   slip's "K" line made when missing and the
//                                   packing line's invoice mark cleared;
//                                   TRUE: a second look-up by slip
//   APPENDINPACKING(header, packing, stock)
//                                   packing in PK_NO, header in PH_NO, stock on
//                                   an invoice line made from a slip; a lost
//                                   packing line made again
//   RECHKPACKING(stock, packing, @errors)
//                                   packing in PK_NO, stock on a converted
//                                   invoice line or a "K" line; a line that
//                                   disagrees gives its entry once
//
// All answer TRUE. A look-up that finds nothing writes nothing; a record
// that cannot be locked or appended is skipped. The packing-slip reposting
// runs the same routines over its own look-ups and writes (PackingLinks).
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/runtime/symbol.h"
#include "platform/runtime/value.h"

class DBFSERVER;

namespace trade {

using FieldChanges = std::vector<std::pair<rt::Symbol, rt::Value>>;

// What the routines need of the tables: the stock line, packing line and
// slip header of a key made current, and the writes. The plain form seeks
// in the order each table stands in and writes under the record's lock;
// the reposting finds lines in memory and writes through its undo log.
class PackingLinks {
public:
    PackingLinks(DBFSERVER& stock_table, DBFSERVER& packing_table, DBFSERVER* header_table)
        : stock(stock_table), packing(packing_table), headers(header_table) {}
    virtual ~PackingLinks() = default;
    PackingLinks(const PackingLinks&) = delete;
    PackingLinks& operator=(const PackingLinks&) = delete;

    DBFSERVER& stock;
    DBFSERVER& packing;
    DBFSERVER* headers;

    // The stock orders lines are looked up in: by slip (ST_PK1), by
    // document (ST_PK2), by the whole identity of a line (ST_PK4).
    enum class Order { Slip, Document, Identity };
    virtual bool find_stock(Order order, const std::string& key);
    virtual bool find_packing(const std::string& key);
    virtual bool find_header(const std::string& key);
    // The current record of `t` changed; FALSE when it could not be locked.
    virtual bool change(DBFSERVER& t, const FieldChanges& changes);
    // A new record of `t`, current and held for filling; FALSE when refused.
    virtual bool append(DBFSERVER& t);
    // The record append() gave, filled: committed and let go.
    virtual void appended(DBFSERVER& t);
};

// The keys, as the orders write them. Str(n, 6) is the number right-aligned
// in six blanks, PadL(n, 6, "0") in six zeros.
namespace packing_keys {
// ST_PK1 of a stock line: STCHSERIES + Str(STCHSEQNO, 6) + Str(STOSEQNO, 6).
std::string stock_by_slip(DBFSERVER& st);
// ST_PK2 of a stock line: STSR + STSERIES + Str(STSEQNO, 6) + Str(STOSEQNO, 6).
std::string stock_by_document(DBFSERVER& st);
// ST_PK3 of a stock line: STSR + Str(STOSEQNO, 6) + STCHSERIES + Str(STCHSEQNO, 6).
std::string stock_by_detail(DBFSERVER& st);
// ST_PK4 of a stock line: ST_PK2, the date, product, batch right-aligned in
// ten, MRP and quantities.
std::string stock_by_identity(DBFSERVER& st);
// The same keys as a packing line asks for its invoice line (ST_PK3 and
// ST_PK4), for the line made from it (ST_PK1: PKSERIES + Str(PKSEQNO, 6) +
// Str(PKISEQNO, 6); `whole` takes the integer part of PKSEQNO) and for its
// "K" line (ST_PK2).
std::string packing_by_detail(DBFSERVER& pk);
std::string packing_by_identity(DBFSERVER& pk);
std::string packing_by_slip(DBFSERVER& pk, bool whole = false);
std::string packing_k_line(DBFSERVER& pk);
}  // namespace packing_keys

// A stock series letter of a sale invoice: "C", "S", "A" or "O".
bool sale_letter(const std::string& sr);
// A packing line that names the invoice it went into (letter, number and
// series all given).
bool packing_converted(DBFSERVER& pk);

bool UPDCHLNNO(PackingLinks& l);
bool UPDSTK(PackingLinks& l);
bool ADDUPDSTKPACK(PackingLinks& l, bool linked);
bool APPENDINPACKING(PackingLinks& l);
bool RECHKPACKING(PackingLinks& l, std::vector<std::string>& errors);
// A packing line appended and filled from the current stock line: a "K"
// line's (of_invoice FALSE) or an invoice line's made from a slip, the
// customer from the current slip header. FALSE when the append was refused.
bool rebuild_packing_line(PackingLinks& l, bool of_invoice);

// The five routines by name, on table objects.
void register_packing_repairs();

}  // namespace trade

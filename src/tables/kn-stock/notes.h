// The first edition's credit and debit notes (kept per principal): the
// headers CRDRHDR (notes to customers) and CR2HDR (returns to suppliers)
// on CRDRHDRSERVER, and their lines CRDRDTL and CR2DTL on CRDRDTLSERVER.
// The supplier tables' tags carry other names; their SETORDER takes the
// customer tables' names, so code written for one runs on the other.
#pragma once

#include <string>

#include "core/dbfserver.h"

class CRDRHDRSERVER : public PDBFSERVER {
    RT_CLASS(CRDRHDRSERVER)
public:
    rt::Value SUPTBL, CUSTTBL, LOCTBL;  // SUPPLIER, CUSTOMER and LOCATION tables a user attaches
    bool LCR2HDR = false;               // TRUE in the supplier-note table

    rt::Value POSTCHANGE(rt::Args a);
};

class CRDRHDR : public CRDRHDRSERVER {
    RT_CLASS(CRDRHDR)
public:
    rt::Value PREINIT(rt::Args a);
};

class CR2HDR : public CRDRHDRSERVER {
    RT_CLASS(CR2HDR)
public:
    rt::Value PREINIT(rt::Args a);
    rt::Value INIT(rt::Args a);
    rt::Value OPEN(rt::Args a);
    bool SETORDER(const rt::Value& order, const rt::Value& index_file);
};

class CRDRDTLSERVER : public PDBFSERVER {
    RT_CLASS(CRDRDTLSERVER)
public:
    rt::Value PRODTBL, ACCOUNT;  // PRODUCT and ACCOUNT tables a user attaches
    bool LCR2DTL = false;        // TRUE in the supplier-note line table

    std::string CDBOXLOOSEFLAG();
    std::string CDBOXLOOSEQTY();
    // Base and free quantity of the scheme: "  10+1".
    std::string CDSCHEME();
    // The posting account of a money line ("C", "D"), else the product code.
    rt::Value PRODUCTCODE();
    rt::Array CDPRICEDETAIL();
    double CDABSAMOUNT();

    // ---- Pending tests, note lists and stock moves (noteops.cpp).
    // (series, entry number, sub-series): whether a line of the note is
    // pending; `partly` (NIL: stop at the first pending line) becomes
    // pending-and-adjusted, `invoices` the keys of the invoices that took
    // its lines, each followed by ",". ISPENDINGRET: the supplier-note
    // table's form, whose invoice keys carry no entry series.
    bool is_pending(const rt::Value& series, const rt::Value& number, const rt::Value& sub_series, rt::Value* partly,
                    std::string& invoices, bool return_keys);
    bool ISPENDING(rt::Args a);
    bool ISPENDINGRET(rt::Args a);
    // FALSE when the note has a replacement-issue ("M") line.
    bool ISPENDINGREPL(const rt::Value& series, const rt::Value& number, const rt::Value& sub_series);
    // (invoice series, number, entry series): the keys of the notes whose
    // lines the invoice took.
    rt::Array ALLCRDRNOARRAYOFINVOICE(const rt::Value& series, const rt::Value& number, const rt::Value& entry_series);
    // The posting rows {account, amount, kind} of the money lines the
    // invoice took.
    rt::Array GETCDACARRAYINVOICE(const rt::Value& series, const rt::Value& number, const rt::Value&,
                                  const rt::Value& entry_series);
    rt::Array UPDCDACARRAY(const rt::Value&, const rt::Value& rows);
    // The lines the invoice took handed to the line-amount routine and the
    // tax engine; the note keys (no sub-series); `rows` receives the
    // posting rows.
    rt::Array tax_feed(rt::Args a, rt::Array& rows);
    rt::Array CDTOTAXSYSINVOICE(rt::Args a);
    rt::Value CALCRECAMT(rt::Args a);
    // (batch table, code, name, from, to, rows, rate code, less excise, unit
    // size, types, include returned): the product's note lines of the
    // period added to the CRDRARRAY rows; TRUE.
    bool GETPDCRDRARRAY(rt::Args a);
    // (reverse, mode, product table, batch table, expired-batch table,
    // location): the current line's stock moved; TRUE.
    bool UPDATESTOCKFORONEREC(rt::Args a);
    // (series, entry number, product table, batch table, location,
    // sub-series): removing the note's goods leaves no negative stock.
    bool CHECKNEWSTOCK(rt::Args a);

protected:
    // The upgrade of a member; the customer-note table shows its location
    // step and numbers the batches' lots.
    void upgrade(const rt::Value& old_structure, bool customer_notes);
};

// The note series of an invoice series letter: "O" gives "u", any other
// letter itself in lower case.
std::string GETCDSR(const rt::Value& invoice_series);

namespace tables {
// Registers GETCDSR by name.
void register_note_functions();
}  // namespace tables

class CRDRDTL : public CRDRDTLSERVER {
    RT_CLASS(CRDRDTL)
public:
    rt::Value PREINIT(rt::Args a);
    rt::Array FIELDDESC();
    rt::Value POSTCHANGE(rt::Args a);
};

class CR2DTL : public CRDRDTLSERVER {
    RT_CLASS(CR2DTL)
public:
    rt::Value PREINIT(rt::Args a);
    rt::Array FIELDDESC();
    rt::Value POSTCHANGE(rt::Args a);
    rt::Value INIT(rt::Args a);
    rt::Value OPEN(rt::Args a);
    bool SETORDER(const rt::Value& order, const rt::Value& index_file);
};

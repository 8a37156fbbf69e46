// The first edition's credit and debit notes (kept per principal): the
// headers CRDRHDR (notes to customers) and CR2HDR (returns to suppliers)
// on CRDRHDRSERVER, and their lines CRDRDTL and CR2DTL on CRDRDTLSERVER.
// The supplier tables' tags carry other names; their SETORDER takes the
// customer tables' names, so code written for one runs on the other.
#pragma once

#include <string>

#include "core/pdbfserver.h"
#include "tables/kn-stock/notes.names.h"

class CRDRHDRSERVER : public PDBFSERVER {
    RT_CLASS(CRDRHDRSERVER)
    RT_IVAR(SUPTBL, CUSTTBL, LOCTBL, LCR2HDR)
    RT_ACCESS(CHCUSTNAME, CHSTATION, CHLOCATION)
public:
    rt::Value SUPTBL, CUSTTBL, LOCTBL;  // SUPPLIER, CUSTOMER and LOCATION tables a user attaches
    bool LCR2HDR = false;               // TRUE in the supplier-note table

    // The party's name and station (the supplier in the supplier-note
    // table, else the customer) and the location's name, from the attached
    // masters in their code order; empty when the master is not attached.
    std::string CHCUSTNAME();
    std::string CHSTATION();
    std::string CHLOCATION();
    rt::Value POSTCHANGE(rt::Args a);

private:
    rt::Value party_field(rt::Symbol supplier_field, rt::Symbol customer_field);
};

class CRDRHDR : public CRDRHDRSERVER {
    RT_CLASS(CRDRHDR)
    RT_METHOD(PREINIT, POSTCHANGE)
public:
    rt::Value PREINIT(rt::Args a);
};

class CR2HDR : public CRDRHDRSERVER {
    RT_CLASS(CR2HDR)
    RT_METHOD(PREINIT, POSTCHANGE, INIT, OPEN, SETORDER)
public:
    rt::Value PREINIT(rt::Args a);
    rt::Value INIT(rt::Args a);
    rt::Value OPEN(rt::Args a);
    bool SETORDER(const rt::Value& order, const rt::Value& index_file) override;
};

class CRDRDTLSERVER : public PDBFSERVER {
    RT_CLASS(CRDRDTLSERVER)
    RT_IVAR(PRODTBL, ACCOUNT, LCR2DTL)
    RT_ACCESS(CDBOXLOOSEFLAG, CDBOXLOOSEQTY, CDSCHEME, PRODUCTCODE, CDPRICEDETAIL, CDABSAMOUNT, CDPDACNAME)
    RT_ACCESS(CDPDPACKSTATION, CDDISCTPRDISP)
    RT_METHOD(ISPENDING, ISPENDINGRET, ISPENDINGREPL, ALLCRDRNOARRAYOFINVOICE, GETCDACARRAYINVOICE, UPDCDACARRAY)
    RT_METHOD(CDTOTAXSYSINVOICE, CALCRECAMT, GETPDCRDRARRAY, UPDATESTOCKFORONEREC, CHECKNEWSTOCK)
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
    // Account name and station of a money line, product name and packing of
    // a goods line, from the attached masters.
    std::string CDPDACNAME();
    std::string CDPDPACKSTATION();
    // The net discount as "999.99" and its type letter; per weight unit
    // for a "W" discount.
    std::string CDDISCTPRDISP();

    // The notes adjusted against an invoice (the caller selected CD_SINO):
    // the total of the lines, replacements (rate "M") apart in repl. The
    // table is left past the invoice's lines.
    double cd_amount_of_invoice(const rt::Value& series, const rt::Value& number, const rt::Value& sub_series,
                                double& repl);
    double GETCDAMTINVOICE(const rt::Value& series, const rt::Value& number, const rt::Value& repl,
                           const rt::Value& sub_series);
    // The same over one note's lines, sought by series + number in the
    // current order.
    double cd_amount_of_note(const rt::Value& series, const rt::Value& number, double& repl);
    double GETCDAMTDIRECT(const rt::Value& series, const rt::Value& number, const rt::Value& repl);
    // The invoices a note (the caller selected CD_NO) is adjusted against,
    // "SA000123,SA000130" (only the first unless all); no_invoice tells
    // whether lines without an invoice were met among those listed. The
    // record is set back.
    std::string invoices_of_note(const rt::Value& series, const rt::Value& number, const rt::Value& sub_series,
                                 bool all, bool& no_invoice);
    std::string SICMNODIRECT(const rt::Value& series, const rt::Value& number, const rt::Value& no_invoice,
                             const rt::Value& sub_series, const rt::Value& all);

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
    RT_ACCESS(FIELDDESC)
    RT_METHOD(PREINIT, POSTCHANGE, EXSTOCKARRAYASON)
public:
    rt::Value PREINIT(rt::Args a);
    // EXSTOCKARRAYASON(product, as-on date, supplier-note lines, batches,
    // further batches, stock lines): {batch, quantity} of the product's
    // expired and broken goods per batch as on the date (the working date
    // when empty). Reads only; every table gets its order back.
    rt::Array EXSTOCKARRAYASON(const rt::Value& product, const rt::Value& date, const rt::Value& supplier_lines,
                               const rt::Value& batches, const rt::Value& more_batches, const rt::Value& stock);
    rt::Array FIELDDESC();
    rt::Array fielddesc() override { return FIELDDESC(); }
    rt::Value POSTCHANGE(rt::Args a);
};

class CR2DTL : public CRDRDTLSERVER {
    RT_CLASS(CR2DTL)
    RT_ACCESS(FIELDDESC)
    RT_METHOD(PREINIT, POSTCHANGE, INIT, OPEN, SETORDER)
public:
    rt::Value PREINIT(rt::Args a);
    rt::Array FIELDDESC();
    rt::Array fielddesc() override { return FIELDDESC(); }
    rt::Value POSTCHANGE(rt::Args a);
    rt::Value INIT(rt::Args a);
    rt::Value OPEN(rt::Args a);
    bool SETORDER(const rt::Value& order, const rt::Value& index_file) override;
};

namespace tables {

// CALCCDRECAMT(note line table, note header table, tax-type table, batch
// table, cash-discount option, tax engine, purchase-type settings, value):
// the CDAMTINFO of the note line the table stands on (goods lines through
// the trade calculation CALCCDAMT, money lines with their amount alone),
// also handed to the tax engine when one is given.
rt::Value CALCCDRECAMT(rt::Args a);

}  // namespace tables

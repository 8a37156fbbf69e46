// Packing-slip lines of the first edition, PACKING.DBF (principal-bound):
// one row per line of a slip (PKSERIES + PKSEQNO, the line told apart by
// PKISEQNO). Quantities follow the stock ledger's box and loose-unit
// convention; PKSTSR, PKSTSERIES and PKSTSEQNO name the invoice a line was
// converted into. PKHDRDETAIL_PACKING is the view of the slip's detail grid.
#pragma once

#include "core/pdbfserver.h"
#include "tables/kn-stock/packing.names.h"

class PACKING : public PDBFSERVER {
    RT_CLASS(PACKING)
    RT_ACCESS(FIELDDESC, PKAMOUNT, PKCHARGEDQTY, PKRATEDETAIL)
    RT_METHOD(CALCITVALUE)
    RT_ACCESS(PKBOXLOOSECQTY, PKBOXLOOSEFQTY, PKDISCOUNTEDAMT)
    RT_METHOD(PKCALCARRAY, CHECKDUPLICATEPKISEQNO, SEEKSTREC, PKINVLIST, POSTCHANGE)
public:
    // The field list; the remark's caption is the remark prompt of the settings.
    rt::Value FIELDDESC();
    rt::Array fielddesc() override { return rows_of(FIELDDESC()); }
    // (PKQTY - fraction of PKFREEQTY) x PKRATE / box, not rounded.
    double PKAMOUNT();
    // PKQTY less the fraction of PKFREEQTY when PKQTY is above 0, else 0.
    rt::Value PKCHARGEDQTY();
    rt::Array PKRATEDETAIL();
    // (tax engine, tax-type table, batch table, calculator value): the
    // engine's answer for the current line (stockfeed.cpp).
    rt::Value CALCITVALUE(const rt::Value& engine, const rt::Value& taxes, const rt::Value& batches,
                          const rt::Value& value);
    std::string PKBOXLOOSECQTY();
    std::string PKBOXLOOSEFQTY();
    // The line's value after its scheme and item discounts.
    rt::Value PKDISCOUNTEDAMT();
    // The 14-element item calculation array of the line.
    rt::Array PKCALCARRAY(const rt::Value& sign);
    // Renumbers (+2000) the later of two lines of a slip with one detail
    // number, and its ledger row; the table goes back to its record.
    bool CHECKDUPLICATEPKISEQNO(const rt::Value& number, const rt::Value& ledger, const rt::Value& series);
    // Makes the line's ledger row (letter "K") agree with the line.
    bool SEEKSTREC(const rt::Value& ledger);
    // The invoices the slip's lines went into: rows {letter, number, series}.
    rt::Array PKINVLIST(const rt::Value& number, const rt::Value& series);
    // Upgrade of an older file: series, converted series and location
    // defaults, the one-time conversion of the slips' credit and debit
    // notes, and the MRP from the batch master.
    rt::Value POSTCHANGE(rt::Args a);
};

class PKHDRDETAIL_PACKING : public PACKING {
    RT_CLASS(PKHDRDETAIL_PACKING)
    RT_IVAR(BATCHTBL, PRODTBL)
    RT_METHOD(PREINIT)
    RT_ACCESS(PKPDNAME, PKPDPACKING, PKDISCTPRDISP, PKMRP)
public:
    rt::Value BATCHTBL;  // an open batch table in order "BH_PB", assigned by the user
    rt::Value PRODTBL;   // an open product table in order "PD_CD", assigned by the user
    rt::Value PREINIT(rt::Args a);
    std::string PKPDNAME();
    rt::Value PKPDPACKING();
    rt::Value PKDISCTPRDISP();
    // The batch's MRP for the line's box (the stored field keeps its own).
    double PKMRP();
};

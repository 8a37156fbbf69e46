// Challans of the second edition: goods delivered ahead of their invoice.
// CHALLANHDRSERVER groups the purchase-challan headers C_PKHDR and the
// sale-challan headers C_SPKHDR; CHALLANDTLSERVER the lines C_PKDTL and
// C_SPKDTL (PURCAHSEFLAG tells the two apart: fields whose names differ are
// chosen by it). Both families answer the names CHLNSSR, CHLNSEQNO,
// CHLNDATE and PARTYCD; the lines also CHLNISEQNO, CHALLANNO, INVSSR and
// INVSEQNO (the list of invoices billed against the line).
#pragma once

#include "core/dbfserver.h"
#include "tables/second-edition-stock/challan.names.h"

class CHALLANHDRSERVER : public DBFSERVER {
    RT_CLASS(CHALLANHDRSERVER)
};

class C_PKHDR : public CHALLANHDRSERVER {
    RT_CLASS(C_PKHDR)
    RT_METHOD(PRECHANGE, POSTCHANGE)
public:
    rt::Value PRECHANGE(rt::Args a);
    // Upgrade: series and user defaults, entry numbers, entry and modify stamps.
    rt::Value POSTCHANGE(rt::Args a);
};

class C_SPKHDR : public CHALLANHDRSERVER {
    RT_CLASS(C_SPKHDR)
    RT_METHOD(PRECHANGE, POSTCHANGE)
public:
    rt::Value PRECHANGE(rt::Args a);
    rt::Value POSTCHANGE(rt::Args a);
};

class SPKHDR_CUMST : public C_SPKHDR {
    RT_CLASS(SPKHDR_CUMST)
    RT_IVAR(CUMSTTBL)
    RT_METHOD(PREINIT)
    RT_ACCESS(PARTYNAME)
public:
    rt::Value CUMSTTBL;  // an open customer master in code order, assigned by the user
    rt::Value PREINIT(rt::Args a);
    // The customer's name: PARTYCD sought in the master, not tested.
    rt::Value PARTYNAME();
};

class CHALLANDTLSERVER : public DBFSERVER {
    RT_CLASS(CHALLANDTLSERVER)
    RT_IVAR(PD1MSTTBL, BATCHTBL, PURCAHSEFLAG)
    RT_ACCESS(DECIMALTOTQTY, CHARGEQTYFACTOR, CHARGEQTY, FREEQTY, FREEQTYFACTOR, LDAMOUNT, PDNAME, PACKING, RATELOOSE)
    RT_METHOD(ISPANDING, CHLNTOSTOCK, UPDATEINVSEQNO, UPDATEPENDQTY)
public:
    rt::Value PD1MSTTBL;                        // a product master, assigned by the user
    rt::Value BATCHTBL;                         // a batch master, assigned by the user
    rt::Value PURCAHSEFLAG = rt::Value(false);  // TRUE for purchase-challan lines

    // TOTQTY1 + TOTQTY2 / CONVFACTOR, in packs.
    double DECIMALTOTQTY();
    rt::Value CHARGEQTYFACTOR();
    double CHARGEQTY();
    double FREEQTY();
    rt::Value FREEQTYFACTOR();
    // CHARGEQTY x RATE, rounded to 2 decimals.
    double LDAMOUNT();

    // The product's name where PD1MSTTBL stands; its packing and the rate of
    // one loose unit (RATE / PDLOWUNIT, at least 1) after a seek of the
    // line's product there.
    rt::Value PDNAME();
    rt::Value PACKING();
    double RATELOOSE();

    // (series, entry number as number or digits): whether a line of the
    // challan is pending (no invoice yet, or a pending quantity). Seeks on
    // the current order (LD_NO / PK_NO) and stays where the walk ended.
    bool ISPANDING(const rt::Value& series, const rt::Value& number);

    // Writes the stock-ledger line of the current challan line into the
    // open C_STOCK `a[0]` (a new line when a[1] is TRUE, else its current
    // one): quantities a[2], a[3] (both non-zero) or the pending share of
    // the line's own; series a[4], entry series a[5], entry number a[6]
    // (none: the challan's own series, number and line number), line
    // number a[7] (none: the document's next one), reference a[8]. All
    // values are worked out before the line is appended or locked, so a
    // failure leaves no half-written line. TRUE.
    bool CHLNTOSTOCK(rt::Args a);
    // (reference, add, save = TRUE): the invoice list with the seven-
    // character reference added or removed, stored into the line when asked.
    std::string UPDATEINVSEQNO(const rt::Value& reference, const rt::Value& add, const rt::Value& save);
    // (packs, loose units): changes the pending quantity and brings it to
    // normal form with the line's conversion factor. TRUE.
    bool UPDATEPENDQTY(const rt::Value& packs, const rt::Value& loose);

    // The field of the line that a family name reads: the purchase name or the sale name.
    rt::Symbol field(rt::Symbol purchase, rt::Symbol sale) const;
};

class C_PKDTL : public CHALLANDTLSERVER {
    RT_CLASS(C_PKDTL)
    RT_ACCESS(FIELDDESC)
    RT_METHOD(PREINIT, PRECHANGE, POSTCHANGE)
public:
    // The field list; the extra field PART only while its width setting is
    // above 0, captioned by its prompt.
    rt::Value FIELDDESC();
    rt::Array fielddesc() override { return rows_of(FIELDDESC()); }
    rt::Value PREINIT(rt::Args a);
    // Packs the old file of the older quantity layouts, then saves entry numbers.
    rt::Value PRECHANGE(rt::Args a);
    // Upgrade: quantities and pending quantity of the older layouts, series,
    // pending and invoice-list defaults, challan numbers from the headers,
    // the challans' stock lines, entry numbers.
    rt::Value POSTCHANGE(rt::Args a);
};

class C_SPKDTL : public CHALLANDTLSERVER {
    RT_CLASS(C_SPKDTL)
    RT_ACCESS(FIELDDESC)
    RT_METHOD(PREINIT, PRECHANGE, POSTCHANGE)
public:
    rt::Value FIELDDESC();
    rt::Array fielddesc() override { return rows_of(FIELDDESC()); }
    rt::Value PREINIT(rt::Args a);
    rt::Value PRECHANGE(rt::Args a);
    rt::Value POSTCHANGE(rt::Args a);
};

// Two-unit quantities in normal form: the loose part smaller than one pack
// and of the sign of the whole. (product code or NIL, packs, loose units,
// conversion factor or NIL: the product's PDLOWUNIT): TRUE when the pair
// was converted; a factor of 0 or less shows an error box and leaves it.
bool NCONV_STRIP_TAB(const rt::Value& product, rt::Value& packs, rt::Value& loose, const rt::Value& factor);
// The same of two fields of the server's current record, written back
// under its lock (also when nothing was converted).
bool FCONV_STRIP_TAB(const rt::Value& product, const rt::Value& packs_field, const rt::Value& loose_field,
                     const rt::Value& factor, const rt::Value& server);

namespace second_edition {
// The line number after the last line of a document in the stock ledger
// (two characters counting up from code 128; two of code 128 for the
// first line). Opens and closes the ledger itself.
std::string next_stock_line_number(const std::string& series, const std::string& entry_series, const rt::Value& number);
}  // namespace second_edition

namespace tables {
// Registers FCONV_STRIP_TAB by name.
void register_strip_tab_function();
}  // namespace tables

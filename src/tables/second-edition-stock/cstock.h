// The second edition's stock ledger C_STOCK.DBF: one line for each product
// and batch line of a second-edition document, found by series letter STSR,
// entry series STSEQSR, entry number STSEQNO and line number STISEQNO (tag
// St_no). Quantities come in two units: TOTQTY1 whole units and TOTQTY2
// sub-units, CONVFACTOR sub-units to the unit; a scheme splits a line into a
// charged and a free part in the ratio SCHBASEQTY to SCHFREEQTY. The series
// letter (with the sequence series STISEQSR) says whether a line brings
// stock in, takes it out, or neither.
#pragma once

#include <string>

#include "core/dbfserver.h"
#include "tables/second-edition-stock/cstock.names.h"
#include "tables/second-edition-stock/cstockrows.h"

class C_STOCK : public DBFSERVER {
    RT_CLASS(C_STOCK)
    RT_ACCESS(FIELDDESC)
    RT_IVAR(CUSTTBL, SUPTBL, SIHDRTBL, SRHDRTBL, PATTBL, CNHDRTBL)
    RT_ACCESS(DECIMALTOTQTY, CHARGEQTYFACTOR, CHARGEQTY, FREEQTY, FREEQTYFACTOR, INTQTY1, INTQTY2, STAMOUNT, EXPDT)
    RT_ACCESS(TRANTYPE)
    RT_METHOD(ISISSUESR, ISRECEIPTSR, SEEKOSEQNO, PCALCARR, PRCALCARR, SICALCARRAY, CHECKDISC)
    RT_ACCESS(STSTOCKISTNAME)
    RT_METHOD(PRECHANGE, POSTCHANGE)
public:
    // Related tables of the party-name lookup, assigned by the user.
    rt::Value CUSTTBL, SUPTBL, SIHDRTBL, SRHDRTBL, PATTBL, CNHDRTBL;

    // The field list; the extra field PART is left out while its width
    // setting is 0 (a column cannot be 0 wide).
    rt::Value FIELDDESC();
    rt::Array fielddesc() override { return rows_of(FIELDDESC()); }

    // TOTQTY1 + TOTQTY2 / CONVFACTOR (0 for a factor of 0).
    double DECIMALTOTQTY();
    // The charged and free shares of the scheme, and the two parts.
    double CHARGEQTYFACTOR();
    double CHARGEQTY();
    double FREEQTY();
    double FREEQTYFACTOR();
    int64_t INTQTY1();
    int64_t INTQTY2();
    // The decimal quantity at the net rate, rounded to 2 decimals.
    double STAMOUNT();
    // The expiry as "MM/YY".
    std::string EXPDT();
    // The ten-character caption of the line's kind.
    std::string TRANTYPE();
    // (series letter, sequence series): a line of that kind is an issue /
    // a receipt; with an empty letter the current line's own.
    bool ISISSUESR(const rt::Value& series, const rt::Value& sequence_series);
    bool ISRECEIPTSR(const rt::Value& series, const rt::Value& sequence_series);

    // (product code as stored, batch or empty, date or empty, whole units,
    // sub-units): adds the receipts and subtracts the issues of the product
    // (or of its one batch) in the financial year before the date to the two
    // quantities, each unit apart. The caller sets the order St_dt; the
    // table is left past the product's last line walked. TRUE.
    bool CALCQTY(const rt::Value& product, const rt::Value& batch, const rt::Value& date, rt::Value& qty1,
                 rt::Value& qty2);
    // The same; with `exact_batch` an empty batch number counts only the
    // lines of the blank batch, not every batch of the product.
    bool calc_qty(const rt::Value& product, const rt::Value& batch, const rt::Value& date, rt::Value& qty1,
                  rt::Value& qty2, bool exact_batch);
    // (series, entry number, reference): whether the document of that series
    // with a blank entry series has a line made from the order or challan
    // line `reference` (STOSEQNO); the table stands on it. Order St_no.
    bool SEEKOSEQNO(const rt::Value& series, const rt::Value& number, const rt::Value& reference);
    // The positional arrays the tax engine reads from the current line: of
    // purchase-side and wholesale lines (17 elements, the quantities times
    // the factor), of purchase-return lines with the return line `note_line`
    // (an open C_CNDTL on the matching line; 22 elements) and of sale lines
    // (13 elements, `arg` as the twelfth).
    rt::Array PCALCARR(const rt::Value& factor);
    rt::Array PRCALCARR(const rt::Value& note_line);
    rt::Array SICALCARRAY(const rt::Value& arg);
    // (series, entry series, entry number): whether a line of the document
    // has a net discount. Order St_no.
    bool CHECKDISC(const rt::Value& series, const rt::Value& entry_series, const rt::Value& number);
    // The party of the line: the patient of a retail sale or sale return,
    // the supplier of a purchase return or of a receipt, the customer of
    // any other issue; read through the related tables the user assigned.
    std::string STSTOCKISTNAME();

    // Upgrade of an older ledger (of C_STOCK itself; subclasses with files of
    // their own get none): PRECHANGE packs the file of the older quantity
    // layout and saves entry numbers kept as text; POSTCHANGE fills the
    // discount basis, converts the older quantities, entry numbers, challan
    // references, cash lines' numbers and the challan lines' invoice lists.
    rt::Value PRECHANGE(rt::Args a);
    rt::Value POSTCHANGE(rt::Args a);
};

// Smaller stock tables of the second edition: short-stock items (C_SRTSTK),
// the second stock table linking stock lines to retail invoices
// (C_STOCK1), purchase-order forms (C_FHHDR, with the supplier view
// FHHDR_SUPMST), opening stock (C_OPSTK, with the view OPSTK_PDSUP), and
// the stock valuation tables (C_SVHDR, C_SVDTL1, C_SVDTL2 and their views).
#pragma once

#include <string>

#include "core/dbfserver.h"
#include "tables/second-edition-stock/smallstock.names.h"

class C_SRTSTK : public DBFSERVER {
    RT_CLASS(C_SRTSTK)
    RT_METHOD(SHORTITEM, PRECHANGE, POSTCHANGE)
public:
    // (series, invoice series, invoice number, date, product, invoiced
    // quantity, stock quantity): records an item invoiced beyond the stock.
    // TRUE, also when the row could not be appended (nothing is written).
    bool SHORTITEM(rt::Args a);
    rt::Value PRECHANGE(rt::Args a);
    rt::Value POSTCHANGE(rt::Args a);
};

class C_STOCK1 : public DBFSERVER {
    RT_CLASS(C_STOCK1)
    RT_METHOD(PRECHANGE, POSTCHANGE)
public:
    rt::Value PRECHANGE(rt::Args a);
    rt::Value POSTCHANGE(rt::Args a);
};

class C_FHHDR : public DBFSERVER {
    RT_CLASS(C_FHHDR)
    RT_ACCESS(PARTYCD)
    RT_METHOD(PURCHORDERBROWSERCOLS, PRECHANGE, POSTCHANGE)
public:
    rt::Value PARTYCD();
    rt::Value SET_PARTYCD(const rt::Value& v);
    // The columns of a list of order forms, rows {caption, field, width}.
    rt::Array PURCHORDERBROWSERCOLS();
    rt::Value PRECHANGE(rt::Args a);
    // Upgrade: series, entry series and user defaults, entry numbers, time
    // and modify stamps.
    rt::Value POSTCHANGE(rt::Args a);
};

class FHHDR_SUPMST : public C_FHHDR {
    RT_CLASS(FHHDR_SUPMST)
    RT_IVAR(SUPMSTTBL)
    RT_METHOD(PREINIT)
    RT_ACCESS(SUPNAME)
public:
    rt::Value SUPMSTTBL;  // an open supplier master in code order, assigned by the user
    rt::Value PREINIT(rt::Args a);
    // The supplier's name: SUPCD sought in the master, not tested.
    rt::Value SUPNAME();
};

class C_OPSTK : public DBFSERVER {
    RT_CLASS(C_OPSTK)
};

class OPSTK_PDSUP : public C_OPSTK {
    RT_CLASS(OPSTK_PDSUP)
    RT_IVAR(PD1MSTTBL, SUPMSTTBL)
    RT_METHOD(PREINIT)
    RT_ACCESS(OPQTYVAL, STAXAMT, PHDATE99)
    RT_METHOD(GETSTAXPERQTY, CLOSE)
    RT_ACCESS(PDNAME, PACKING, SUPNAME, STATION, STREGNO)
public:
    rt::Value PD1MSTTBL;  // an open product master, assigned by the user; closed with the view
    rt::Value SUPMSTTBL;  // an open supplier master, assigned by the user; closed with the view
    rt::Value PREINIT(rt::Args a);
    // OPQTY x PURRT and OPQTY x STPERQTY, not rounded.
    double OPQTYVAL();
    double STAXAMT();
    // The bill date as dd/mm/yy.
    std::string PHDATE99();
    // (rate, tax percentage): the tax per unit, not rounded.
    double GETSTAXPERQTY(const rt::Value& rate, const rt::Value& percent);
    // Closes the two masters, then the view.
    rt::Value CLOSE() override;
    // The product's and the supplier's figures, each after a seek of the
    // line's code in its master (not tested).
    rt::Value PDNAME();
    rt::Value PACKING();
    rt::Value SUPNAME();
    rt::Value STATION();
    rt::Value STREGNO();
};

class C_SVHDR : public DBFSERVER {
    RT_CLASS(C_SVHDR)
};

class C_SVDTL1 : public DBFSERVER {
    RT_CLASS(C_SVDTL1)
    RT_ACCESS(SV1SCHEME, SV1STATUS)
public:
    // "base+free", each right-aligned in seven.
    std::string SV1SCHEME();
    // The check flag as text, 19 characters.
    std::string SV1STATUS();
};

class C_SVDTL2 : public DBFSERVER {
    RT_CLASS(C_SVDTL2)
    RT_ACCESS(INVSSR, INVSEQNO, SV2SCHEME)
public:
    rt::Value INVSSR();
    rt::Value SET_INVSSR(const rt::Value& v);
    rt::Value INVSEQNO();
    rt::Value SET_INVSEQNO(const rt::Value& v);
    // "base + free", each right-aligned in seven.
    std::string SV2SCHEME();
};

class CSVHDRDETAIL_SVDTL1 : public C_SVDTL1 {
    RT_CLASS(CSVHDRDETAIL_SVDTL1)
    RT_IVAR(PD1MSTTBL)
    RT_METHOD(PREINIT)
    RT_ACCESS(SV1PDNAME, SV1PACKING, SV1PRNQTY)
public:
    rt::Value PD1MSTTBL;  // a product master kept on the line's product by the user
    rt::Value PREINIT(rt::Args a);
    // The product's name and packing where PD1MSTTBL stands; the quantity
    // printed with the line's conversion factor.
    rt::Value SV1PDNAME();
    rt::Value SV1PACKING();
    std::string SV1PRNQTY();
};

class CSVDTL1DETAIL_SVDTL2 : public C_SVDTL2 {
    RT_CLASS(CSVDTL1DETAIL_SVDTL2)
    RT_IVAR(VALRATE, PD1MSTTBL)
    RT_METHOD(PREINIT)
    RT_ACCESS(SV2ENTRYNO, SV2PRNQTY)
public:
    rt::Value VALRATE;    // the valuation basis, set by the user
    rt::Value PD1MSTTBL;  // a product master kept on the line's product by the user
    rt::Value PREINIT(rt::Args a);
    // The purchase entry of the line in six characters: series and number,
    // or "OpStk" / "CurSt" for a line without a purchase.
    std::string SV2ENTRYNO();
    // The quantity printed with the PDLOWUNIT where PD1MSTTBL stands.
    std::string SV2PRNQTY();
};

// (quantity in packs with the share of a pack as its fraction, conversion
// factor): the packs right-aligned in seven, ".", and the loose units in
// three digits: eleven characters (12.5 packs of 10 print as "     12.005").
std::string PRNQTY(const rt::Value& qty, const rt::Value& factor);

namespace tables {
// Registers PRNQTY by name.
void register_prnqty_function();
}  // namespace tables

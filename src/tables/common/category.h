// Three small masters around the products: the product categories CATMST,
// the units of measure C_UNIT and PDLINK, the suppliers' own codes of the
// stockist's products (kept per principal).
#pragma once

#include "core/dbfserver.h"
#include "core/pdbfserver.h"
#include "tables/common/category.names.h"

class CATMST : public DBFSERVER {
    RT_CLASS(CATMST)
    RT_ACCESS(PDCATCOLORBACKGROUND)
    RT_METHOD(PDCATCOLORCONDITION, POSTCHANGE)
public:
    // The grid background of the category: a brush of its stored colour, or
    // NIL without one; the condition half of the colour rule is always TRUE.
    rt::Value PDCATCOLORBACKGROUND();
    bool PDCATCOLORCONDITION(const rt::Value&, const rt::Value&);
    rt::Value POSTCHANGE(rt::Args a);
};

class C_UNIT : public DBFSERVER {
    RT_CLASS(C_UNIT)
    RT_METHOD(POSTCHANGE, POSTCHANGENEWDBF, QZPOSTCHANGENEWDBF, NEWUNITCD, UPDATEDATA)
public:
    rt::Value POSTCHANGE(rt::Args a);
    rt::Value POSTCHANGENEWDBF(rt::Args a) override;
    // The new-file seed of the second edition's VAT variant: one strip of tablets.
    bool QZPOSTCHANGENEWDBF();
    // The code after the highest in code order, five digits; the caller's
    // row and order stay.
    std::string NEWUNITCD();
    // (code, upper name, lower name, factor, sell loose): the current row's fields.
    bool UPDATEDATA(const rt::Value& code, const rt::Value& upper, const rt::Value& lower, const rt::Value& factor,
                    const rt::Value& sell_loose);
};

class PDLINK : public PDBFSERVER {
    RT_CLASS(PDLINK)
    RT_IVAR(PD1MSTTBL)
    RT_ACCESS(MSTPDNAME, MSTPDPACKING)
    RT_METHOD(POSTCHANGE)
public:
    rt::Value PD1MSTTBL;  // a PRODUCT table in code order that its user attaches
    // Name and packing of the stockist's product from PD1MSTTBL.
    rt::Value MSTPDNAME();
    rt::Value MSTPDPACKING();
    rt::Value POSTCHANGE(rt::Args a);
};

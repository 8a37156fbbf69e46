// The first edition's discount masters (kept per principal): DISCMAS for
// customers and DISCSUP for suppliers, one row per party, category, group,
// product and minimum invoice amount (blank codes standing for every
// value), and the views that open their files with related tables.
#pragma once

#include "core/pdbfserver.h"
#include "tables/kn-masters/discmas.names.h"

// What GETMDRATE reads and hands back: the discount and the no-discount
// flag go in and come out, the less-by factor and the scheme discount come
// out.
struct DiscountRate {
    rt::Value discount;
    double factor = 1;
    rt::Value no_discount;
    rt::Value scheme;
};

class DISCMAS : public PDBFSERVER {
    RT_CLASS(DISCMAS)
    RT_METHOD(SEEKDISC, GETMDRATE, GETMDSPCOMRATE, SEEKDISCOLD, POSTCHANGE)
public:
    // (category, group, product, customer, amount): on the row that applies,
    // from the customer's most specific row to the rows for every customer.
    bool SEEKDISC(const rt::Value& category, const rt::Value& group, const rt::Value& product,
                  const rt::Value& customer, const rt::Value& amount);
    // The line's discount, less-by factor and scheme discount.
    void mdrate(DBFSERVER* taxes, const rt::Value& group, const rt::Value& product, const rt::Value& customer,
                bool cash, const rt::Value& tax_code, const rt::Value& amount, const rt::Value& category,
                double adjustment, DiscountRate& r);
    // 13 arguments (tax-type table, group, product, customer, cash flag,
    // discount, factor, tax code, amount, no-discount flag, scheme discount,
    // category, adjustment): TRUE; the discount, factor, flag and scheme
    // discount go back through the arguments passed by reference.
    bool GETMDRATE(rt::Args a);
    rt::Value GETMDSPCOMRATE(const rt::Value& category, const rt::Value& group, const rt::Value& product,
                             const rt::Value& customer);
    // The look-up with keys without the category part.
    bool SEEKDISCOLD(const rt::Value& group, const rt::Value& product, const rt::Value& customer,
                     const rt::Value& amount);
    rt::Value POSTCHANGE(rt::Args a);
};

class DISCSUP : public PDBFSERVER {
    RT_CLASS(DISCSUP)
    RT_METHOD(SEEKDISC, GETMDRATE)
public:
    bool SEEKDISC(const rt::Value& category, const rt::Value& group, const rt::Value& product,
                  const rt::Value& supplier, const rt::Value& amount);
    // The supplier's credit discount and less-by factor (no adjustment, no
    // flag, no tax step); `found` is set to 0 when a row applies.
    void mdrate(const rt::Value& group, const rt::Value& product, const rt::Value& supplier, const rt::Value& amount,
                const rt::Value& category, DiscountRate& r, rt::Value& found);
    bool GETMDRATE(rt::Args a);
};

class CUDISCMAS : public DISCMAS {
    RT_CLASS(CUDISCMAS)
    RT_IVAR(CUSTTBL, PRODTBL)
    RT_METHOD(PREINIT)
    RT_ACCESS(MDCUNAME, MDPDNAME)
public:
    rt::Value CUSTTBL, PRODTBL;
    rt::Value PREINIT(rt::Args a);
    rt::Value MDCUNAME();
    rt::Value MDPDNAME();
};

class SUDISCMAS : public DISCSUP {
    RT_CLASS(SUDISCMAS)
    RT_IVAR(SUPTBL)
    RT_METHOD(PREINIT)
    RT_ACCESS(MDCUNAME)
public:
    rt::Value SUPTBL;
    rt::Value PREINIT(rt::Args a);
    rt::Value MDCUNAME();
};

// Quantity schemes of the second edition: C_SCHMST (per product and
// validity period a base and a free quantity) and C_CSCHMS, an older set of
// schemes in the same layout; CPDSCHMAS and PDCSCHMAS are views over their
// files with the product's name and packing.
#pragma once

#include <string>

#include "core/dbfserver.h"
#include "tables/qx-masters/scheme.names.h"

class C_SCHMST : public DBFSERVER {
    RT_CLASS(C_SCHMST)
    RT_METHOD(PRNSCHEME, GETTOTSCHEMES)
public:
    // (base width, default 5; free width, default 3): the scheme as
    // "base+free", the base right-aligned and the free left-aligned in their widths.
    std::string PRNSCHEME(const rt::Value& base_width, const rt::Value& free_width);
    // (product code in its stored width, date or nothing): the texts of the
    // product's schemes valid on the date, latest first; without a date
    // every scheme with its start and end dates. Needs the order "SC_PD".
    rt::Array GETTOTSCHEMES(rt::Args a);
};

class C_CSCHMS : public DBFSERVER {
    RT_CLASS(C_CSCHMS)
};

class CPDSCHMAS : public C_SCHMST {
    RT_CLASS(CPDSCHMAS)
    RT_IVAR(PD1MSTTBL)
    RT_METHOD(PREINIT)
    RT_ACCESS(SMPDNAME, SMPDPACKING)
public:
    rt::Value PD1MSTTBL;  // an open product master in product-code order, assigned by the user
    rt::Value PREINIT(rt::Args a);
    // The name and packing of the row's product.
    rt::Value SMPDNAME();
    rt::Value SMPDPACKING();
};

class PDCSCHMAS : public C_CSCHMS {
    RT_CLASS(PDCSCHMAS)
    RT_IVAR(PD1MSTTBL)
    RT_METHOD(PREINIT)
    RT_ACCESS(SMPDNAME, SMPDPACKING)
public:
    rt::Value PD1MSTTBL;
    rt::Value PREINIT(rt::Args a);
    rt::Value SMPDNAME();
    rt::Value SMPDPACKING();
};

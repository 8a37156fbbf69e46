// The second edition's product master and its side tables. C_PD1MST gives
// the shared product file (PRODUCT.DBF, which its users open as "PRODUCT")
// the second edition's field names: PDCD, PACKING, GPCD, CONVFACTOR ... over
// the stored PDCODE, PDPACKING, PDGPCODE, PDLOWUNIT ... C_PDDTL holds a
// product's description in numbered lines of 40 characters, PRODREL the
// branch's product code of each head-office code, PRODCONV conversion
// entries and REODATA reorder data.
#pragma once

#include <string>

#include "core/dbfserver.h"
#include "tables/qx-masters/product.names.h"

class C_PD1MST : public DBFSERVER {
    RT_CLASS(C_PD1MST)
    RT_IVAR(GROUPTBL)
    RT_METHOD(CHKDISCONTINUED)
    RT_ACCESS(CURQTY, OPQTY)
public:
    rt::Value GROUPTBL;  // a group table; nothing of the class uses it

    // "CURQTY1 - CURQTY2" and "OPQTY1 - OPQTY2": eight characters right-aligned, four left-aligned.
    std::string CURQTY();
    std::string OPQTY();
    // (date, default the working date): warns when the product is
    // discontinued on that date; TRUE in every case.
    bool CHKDISCONTINUED(const rt::Value& date);
};

class C_PDDTL : public DBFSERVER {
    RT_CLASS(C_PDDTL)
    RT_METHOD(GETITEMDESC, UPDATEITEMDESC)
public:
    // The product's description: its lines' 40 characters each, in order.
    std::string GETITEMDESC(const rt::Value& code);
    // Replaces the product's description lines by the text; TRUE.
    bool UPDATEITEMDESC(const rt::Value& code, const rt::Value& text);
};

class PRODREL : public DBFSERVER {
    RT_CLASS(PRODREL)
};

class PRODCONV : public DBFSERVER {
    RT_CLASS(PRODCONV)
};

class REODATA : public DBFSERVER {
    RT_CLASS(REODATA)
};

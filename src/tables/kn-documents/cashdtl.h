// The cash counter's invoice list CASHDTL: invoices by series and number,
// each with one flag.
#pragma once

#include <string>

#include "core/dbfserver.h"
#include "tables/kn-documents/cashdtl.names.h"

class CASHDTL : public DBFSERVER {
    RT_CLASS(CASHDTL)
    RT_IVAR(OINVHDR, MSR)
    RT_ACCESS(SICASHAMT, SICASHCR, SICDISCON, SICDISCRT, SICUSTNAME, SIDATE, SINETBILLAMT, SINO, SIOTHADJ, SISPCODE)
    RT_ACCESS(SITXSEQNO, SISR)
public:
    rt::Value OINVHDR;  // the invoice-header table its user attaches
    rt::Value MSR;

    // The listed invoice's values: each seeks OINVHDR (keyed on series +
    // six-digit number) with INVNO from its fourth character on. Stored
    // fields are read as stored; SICASHAMT, SICUSTNAME and SINETBILLAMT are
    // the header's own computed values.
    rt::Value SICASHAMT();
    rt::Value SICASHCR();
    rt::Value SICDISCON();
    rt::Value SICDISCRT();
    rt::Value SICUSTNAME();
    rt::Value SIDATE();
    rt::Value SINETBILLAMT();
    std::string SINO();
    rt::Value SIOTHADJ();
    rt::Value SISPCODE();
    rt::Value SITXSEQNO();
    rt::Value SISR();

private:
    // The invoice table, on the listed invoice; null when none is attached.
    rt::Ref<DBFSERVER> invoice();
    rt::Value stored(rt::Symbol field);
    rt::Value computed(rt::Symbol access);
};

// Proforma invoices of the second edition: headers C_PERHDR (the retail
// invoice header's layout without the card fields) and lines PERDTL (the
// stock ledger's layout in a file of its own, so that stock never sees
// them); PERFORMAHDR_PATIENT and PERDETAILBROWSER_STOCK are their views.
#pragma once

#include "core/dbfserver.h"
#include "tables/second-edition-sales/proforma.names.h"
#include "tables/second-edition-sales/sihdr.h"
#include "tables/second-edition-stock/cstock.h"

class C_PERHDR : public C_SIHDR {
    RT_CLASS(C_PERHDR)
    RT_METHOD(PRECHANGE, POSTCHANGE)
public:
    // Replace the retail invoice's upgrade: entry numbers, modify date and time.
    rt::Value PRECHANGE(rt::Args a);
    rt::Value POSTCHANGE(rt::Args a);
};

class PERFORMAHDR_PATIENT : public C_PERHDR {
    RT_CLASS(PERFORMAHDR_PATIENT)
    RT_IVAR(PATMSTTBL, ODOCTOR)
    RT_METHOD(PREINIT)
    RT_ACCESS(SDOCTORNAME)
public:
    rt::Value PATMSTTBL;  // an open C_PATMST in order "PT_CD", assigned by the user
    rt::Value ODOCTOR;    // an open C_DOCTOR in order "DT_CD"
    rt::Value PREINIT(rt::Args a);
    rt::Value VIEW_PATIENTNAME();
    rt::Value SDOCTORNAME();
};

class PERDTL : public C_STOCK {
    RT_CLASS(PERDTL)
public:
    // Its own declared fields, not the stock table's.
    rt::Array fielddesc() override { return DBFSERVER::fielddesc(); }
};

class PERDETAILBROWSER_STOCK : public PERDTL {
    RT_CLASS(PERDETAILBROWSER_STOCK)
    RT_IVAR(PD1MSTTBL, BATCHTBL)
    RT_METHOD(PREINIT)
    RT_ACCESS(PDNAME)
public:
    rt::Value PD1MSTTBL;  // an open C_PD1MST in order "PD_CD", assigned by the user
    rt::Value BATCHTBL;   // a batch table; nothing of the view reads it
    rt::Value PREINIT(rt::Args a);
    // The product's name: PDCD sought in PD1MSTTBL, not tested.
    rt::Value PDNAME();
};

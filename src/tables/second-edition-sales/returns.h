// Return documents of the second edition. RETURNHDRSERVER groups the
// supplier-side headers C_CNHDR (purchase returns, replacement and credit/
// debit notes) and the customer-side headers C_RETHDR (wholesale sale
// returns and their replacement notes), which answer the family names
// RETSERIES, RETSSR, RETSEQNO, RETDATE, PARTYCD, INVSSR and INVSEQNO; their
// lines are C_CNDTL. C_SRHDR holds the retail (patient) sale returns.
// RETHDR_CUMST and SRHDR_PAT are views with the customer's and the
// patient's names.
#pragma once

#include <string>

#include "core/dbfserver.h"
#include "tables/second-edition-sales/returns.names.h"

class RETURNHDRSERVER : public DBFSERVER {
    RT_CLASS(RETURNHDRSERVER)
    RT_METHOD(GETBROWSERCOLS)
public:
    // (type, purchase side = TRUE, with name = TRUE): the grid columns of a
    // list of return headers, rows {caption, field, width}.
    rt::Array GETBROWSERCOLS(const rt::Value& type, const rt::Value& purchase, const rt::Value& with_name);
};

class C_CNHDR : public RETURNHDRSERVER {
    RT_CLASS(C_CNHDR)
    RT_METHOD(PRECHANGE, POSTCHANGE)
public:
    rt::Value PRECHANGE(rt::Args a);
    // Upgrade: series, invoice series and user defaults, the discount basis
    // of the notes' stock lines, the local tax of products, entry numbers,
    // and the entry and modify stamps.
    rt::Value POSTCHANGE(rt::Args a);
};

class C_RETHDR : public RETURNHDRSERVER {
    RT_CLASS(C_RETHDR)
    RT_METHOD(PRECHANGE, POSTCHANGE)
public:
    rt::Value PRECHANGE(rt::Args a);
    rt::Value POSTCHANGE(rt::Args a);
};

class RETHDR_CUMST : public C_RETHDR {
    RT_CLASS(RETHDR_CUMST)
    RT_IVAR(CUMSTTBL)
    RT_METHOD(PREINIT)
    RT_ACCESS(PARTYNAME)
public:
    rt::Value CUMSTTBL;  // an open C_CUMST in customer-code order, assigned by the user
    rt::Value PREINIT(rt::Args a);
    rt::Value PARTYNAME();
};

class C_CNDTL : public DBFSERVER {
    RT_CLASS(C_CNDTL)
    RT_METHOD(ALLCRDRNOARRAYOFINVOICE, PRECHANGE, POSTCHANGE)
public:
    // (series, entry series, entry number, mixed): the distinct invoice
    // references of the document's lines joined by ","; `mixed` tells
    // whether it has direct lines too. Order CD_NO; position kept.
    std::string CDINVNODIRECT(const rt::Value& series, const rt::Value& entry_series, const rt::Value& number,
                              rt::Value& mixed);
    // (transaction type, invoice series, invoice number): the keys of the
    // notes whose lines name that wholesale invoice, each once.
    rt::Array ALLCRDRNOARRAYOFINVOICE(const rt::Value& type, const rt::Value& series, const rt::Value& number);
    // (series, entry series, entry number, mixed or nullptr, invoice list):
    // whether the document has a direct line (one without an invoice);
    // without `mixed` the scan stops at the first direct line. The list
    // gets each invoice line's reference and ",".
    bool ISPENDING(const rt::Value& series, const rt::Value& entry_series, const rt::Value& number, rt::Value* mixed,
                   rt::Value& list);
    rt::Value cdinvnodirect_call(rt::Args a);  // the same called by name
    rt::Value ispending_call(rt::Args a);
    rt::Value PRECHANGE(rt::Args a);
    // Upgrade: the link fields filled from the purchase-side headers and
    // their stock lines, series "m" notes renumbered into series "t", and
    // entry numbers kept as text.
    rt::Value POSTCHANGE(rt::Args a);
};

class C_SRHDR : public DBFSERVER {
    RT_CLASS(C_SRHDR)
    RT_IVAR(SPMSTTBL)
    RT_ACCESS(SRINVNO, SPNAME)
    RT_METHOD(SRETBROWSERCOLS, PRECHANGE, POSTCHANGE)
public:
    rt::Value SPMSTTBL;  // an open C_SPMAS in sales-person order, assigned by the user
    // The return's series and number: "A000042".
    std::string SRINVNO();
    // As C_SIHDR:PATIENTNAME.
    std::string PATIENTNAME(const rt::Value& patients, rt::Value& regno);
    rt::Value patient_name_call(rt::Args a);
    // The sales person's name: SPCD sought in SPMSTTBL, not tested.
    rt::Value SPNAME();
    // The columns of the list of returns picked for adjustment.
    rt::Array SRETBROWSERCOLS();
    rt::Value PRECHANGE(rt::Args a);
    rt::Value POSTCHANGE(rt::Args a);
};

class SRHDR_PAT : public C_SRHDR {
    RT_CLASS(SRHDR_PAT)
    RT_IVAR(PTMSTTBL)
    RT_METHOD(PREINIT)
    RT_ACCESS(PTNAME)
public:
    rt::Value PTMSTTBL;  // an open C_PATMST in patient-code order, assigned by the user
    rt::Value PREINIT(rt::Args a);
    rt::Value PTNAME();
};

// The party masters both editions share: customers (CUSTOMER, with the
// export copy CUEXPORT on its own file and the drug-licence periods
// CUDLTBL) and suppliers (SUPPLIER, which fills itself from the chart of
// accounts and the purchase documents when it is created), and PAIMPORT,
// the name-and-address record a party gives the mailing-list import.
#pragma once

#include "core/dbfserver.h"
#include "tables/common/party.names.h"

class CUSTOMER : public DBFSERVER {
    RT_CLASS(CUSTOMER)
    RT_IVAR(ACCOUNT, OSTATION)
    RT_ACCESS(RATEHIKE, CUSTDCODE)
    RT_METHOD(PAIMPORT, CHKSTATUS, POSTCHANGE)
public:
    rt::Value ACCOUNT;   // not read by the table itself
    rt::Value OSTATION;  // the station table the telephone code comes from

    // The rate multiplier: 1 without a rate hike, else (100 + hike) / 100.
    rt::Value RATEHIKE();
    // The telephone (STD) code of the customer's station, from the station
    // table in OSTATION (by upper-cased name), else from the company's.
    std::string CUSTDCODE();
    // The mailing-list import record of the current row.
    rt::Value PAIMPORT();
    // (status or NIL for the row's): a warning for a discontinued party; TRUE.
    bool CHKSTATUS(const rt::Value& status);
    rt::Value POSTCHANGE(rt::Args a);
};

class CUEXPORT : public CUSTOMER {
    RT_CLASS(CUEXPORT)
};

class CUDLTBL : public DBFSERVER {
    RT_CLASS(CUDLTBL)
};

class SUPPLIER : public DBFSERVER {
    RT_CLASS(SUPPLIER)
    RT_ACCESS(PARTYNAME, PARTYCD, AISTATUS, POSTAC, WEEKDAY)
    RT_METHOD(PAIMPORT, CHKSTATUS, PARTYBROWSERCOLS, POSTCHANGE, POSTCHANGENEWDBF, APPENDFROMPURCHASE, UPDATEFROMAC)
public:
    // The names other party tables answer to.
    rt::Value PARTYNAME();
    rt::Value SET_PARTYNAME(const rt::Value& v);
    rt::Value PARTYCD();
    rt::Value SET_PARTYCD(const rt::Value& v);
    rt::Value AISTATUS();
    rt::Value SET_AISTATUS(const rt::Value& v);
    // The posting account: SUACISNO, or the supplier's code when it is empty.
    rt::Value POSTAC();
    rt::Value SET_POSTAC(const rt::Value& v);
    rt::Value WEEKDAY();
    rt::Value SET_WEEKDAY(const rt::Value& v);
    rt::Value PAIMPORT();
    bool CHKSTATUS(const rt::Value& status);
    // (name first): the 20 columns of the supplier pick list, each
    // {caption, field, width, alignment}.
    rt::Array PARTYBROWSERCOLS(const rt::Value& name_first);

    rt::Value POSTCHANGE(rt::Args a);
    rt::Value POSTCHANGENEWDBF(rt::Args a) override;
    // (document table, its supplier-code field, ACCOUNT, ACADDRES): appends
    // each supplier the documents name that the table does not hold yet.
    bool APPENDFROMPURCHASE(const rt::Value& source, const rt::Value& code_field, const rt::Value& account,
                            const rt::Value& address);
    // (ACCOUNT, ACADDRES): appends a supplier copied from their current rows.
    bool UPDATEFROMAC(const rt::Value& account, const rt::Value& address);
};

class PAIMPORT;

// The import record of a party row: the fields named {record field, row
// field}, the group code from `group_field` and the group's name from the
// schedules.
rt::Value party_import_record(DBFSERVER& row, const char* const (*fields)[2], size_t count, rt::Symbol group_field);

// One party pick-list column {caption, field, width, alignment}; the
// alignment 1 left, 2 right, 3 centred.
struct PartyColumn {
    const char* caption;
    rt::Symbol field;
    int width;
    int align;
};
// The 20 columns of a party pick list from the 18 after name and code:
// "Name" and "Code" first in the order asked.
rt::Array party_browser_cols(bool name_first, const rt::Symbol& name_field, const rt::Symbol& code_field,
                             const PartyColumn (&rest)[18]);

class PAIMPORT : public rt::Object {
    RT_CLASS(PAIMPORT)
    RT_IVAR(CSCD, CSPFCD, CSNAME, CSPNAME, CSADDR1, CSADDR2, CSADDR3, CSADDR4, CSSTATION, CSPINCODE, CSPHONE1, CSPHONE2)
    RT_IVAR(CSFAX, CSPAGER, CSMOBILE, CSEMAIL, CSWEB, CSPFNAME)
public:
    rt::Value CSCD{""}, CSPFCD{""}, CSNAME{""}, CSPNAME{""}, CSADDR1{""}, CSADDR2{""}, CSADDR3{""}, CSADDR4{""},
        CSSTATION{""}, CSPINCODE{""}, CSPHONE1{""}, CSPHONE2{""}, CSFAX{""}, CSPAGER{""}, CSMOBILE{""}, CSEMAIL{""},
        CSWEB{""}, CSPFNAME{""};
};

// The first edition's invoice headers (kept per principal). Sale documents
// share INVHDRSERVER: SIHDR ("S"), SI2HDR ("A"), TOHDR ("O", transfers out)
// and CMHDR ("C", cash memos, whose stored field names begin with CM while
// every member is read through the SI symbols). Purchase documents share
// PINVHDRSERVER: PIHDR ("P") and TIHDR ("I", transfers in).
#pragma once

#include <string>

#include "core/pdbfserver.h"
#include "tables/kn-documents/invoice.names.h"

class INVHDRSERVER : public PDBFSERVER {
    RT_CLASS(INVHDRSERVER)
    RT_IVAR(INVSR, OLINK, CUSTTBL, LOCTBL)
    RT_ACCESS(FIELDDESC, CASHMEMO, SICASHAMT, SICASHCR, SICASHDISCAMT, SIHDRDISC, SINETBILLAMT, SINETPAYAMT, SICUSTNAME)
    RT_ACCESS(SICUSTSTAT, SILOCATION)
    RT_METHOD(GLISNOFORPOSTING, UPDATESPCODEBYCUSTOMER)
public:
    std::string INVSR;                 // the family letter, set by the member's PREINIT
    rt::Value OLINK, CUSTTBL, LOCTBL;  // LINK, CUSTOMER and LOCATION tables a user attaches

    // The fields of the family letter: stored names with "CM" for cash
    // memos, "SI" otherwise; the posting flag only for transfers out.
    rt::Array FIELDDESC();
    rt::Array fielddesc() override { return FIELDDESC(); }
    bool CASHMEMO();
    // The cash amount and cash/credit letter as the posting sees them.
    rt::Value SICASHAMT();
    std::string SICASHCR();
    double SICASHDISCAMT();
    // The three header discounts applied in turn, as one percentage.
    double SIHDRDISC();
    double SINETBILLAMT();
    // What is still to be paid on the bill: net amount + the adjusted amount
    // of its ledger line in the attached link table + other adjustment.
    double SINETPAYAMT();
    // The customer's name and station (attached customer table, code order)
    // and the location's name (attached location table).
    std::string SICUSTNAME();
    std::string SICUSTSTAT();
    std::string SILOCATION();
    // The two-character item code of the header's ledger line: chr(128) +
    // chr(129) but for cash memos, which are coded by their number within
    // the day's first memo so that memos posted by day keep apart.
    std::string GLISNOFORPOSTING(const rt::Value& show_message);
    // The upgrade step that gives the headers their sales person from the customer.
    bool UPDATESPCODEBYCUSTOMER(const rt::Value& old_structure);

protected:
    // The member's PREINIT: its letter, then the inherited PREINIT.
    rt::Value set_family(const char* letter);
    // Fills a modify date or time that the old structure lacked.
    void fill_modify_date(const rt::Value& old_structure, const char* text);
    void fill_modify_time(const rt::Value& old_structure, const char* text, bool clock_per_record);
    // The upgrade's end for the sale headers: the sales persons from the
    // customers, then the modify date and time the old structure lacked.
    rt::Value sales_persons_and_modify_stamps(const rt::Value& old_structure, bool clock_per_record);
};

class SIHDR : public INVHDRSERVER {
    RT_CLASS(SIHDR)
    RT_METHOD(PREINIT, POSTCHANGE)
public:
    rt::Value PREINIT(rt::Args a);
    rt::Value POSTCHANGE(rt::Args a);
};

class SI2HDR : public INVHDRSERVER {
    RT_CLASS(SI2HDR)
    RT_METHOD(PREINIT, POSTCHANGE)
public:
    rt::Value PREINIT(rt::Args a);
    rt::Value POSTCHANGE(rt::Args a);
};

class TOHDR : public INVHDRSERVER {
    RT_CLASS(TOHDR)
    RT_METHOD(PREINIT, POSTCHANGE)
public:
    rt::Value PREINIT(rt::Args a);
    rt::Value POSTCHANGE(rt::Args a);
};

class CMHDR : public INVHDRSERVER {
    RT_CLASS(CMHDR)
    RT_METHOD(PREINIT, POSTCHANGE)
public:
    rt::Value PREINIT(rt::Args a);
    rt::Value POSTCHANGE(rt::Args a);
};

class PINVHDRSERVER : public PDBFSERVER {
    RT_CLASS(PINVHDRSERVER)
    RT_IVAR(INVSR)
public:
    std::string INVSR;  // the family letter, set by the member's PREINIT
    // The member's fields: the posting flag only for transfers in.
    rt::Array FIELDDESC();
    rt::Array fielddesc() override { return FIELDDESC(); }
    rt::Value POSTCHANGE(rt::Args a);
};

class PIHDR : public PINVHDRSERVER {
    RT_CLASS(PIHDR)
    RT_METHOD(PREINIT, POSTCHANGE)
public:
    rt::Value PREINIT(rt::Args a);
};

class TIHDR : public PINVHDRSERVER {
    RT_CLASS(TIHDR)
    RT_METHOD(PREINIT, POSTCHANGE)
public:
    rt::Value PREINIT(rt::Args a);
};

// The tables of the periodic accounts work: interest statements with their
// lines and the late-payment interest lines (IHEADER, IDETAIL, INTCRDR); TDS
// entries and certificates and the fringe-benefit heads with their accounts
// (TDSDTL, TFRMHDR, FBTMAST, FBTAC); VAT payments, adjustments spread over
// months and input-tax-credit lines (VATPAY, VATSUM, ITCDTL); depreciation
// charts (DEPHDR, DEPDTL and the view DEPDTLSERVER) and daily-expense
// templates (DLYEXHDR, DLYEXDTL and the view DLYHDRDETAIL).
//
// Numbers that enter a key are written with leading zeros (six digits for
// entries, bills and templates, five for interest statements, three for
// fringe-benefit heads), so that text order is number order.
#pragma once

#include <string>

#include "core/dbfserver.h"
#include "tables/accounts/returns.names.h"

class IHEADER : public DBFSERVER {
    RT_CLASS(IHEADER)
};

class IDETAIL : public DBFSERVER {
    RT_CLASS(IDETAIL)
    RT_ACCESS(PRODUCT)
    RT_METHOD(INTEREST, GLPREFIX)
    RT_ACCESS(VOUCHERNOTOPRINT)
    RT_METHOD(POSTCHANGE)
public:
    // The balance times the days it stood.
    double PRODUCT();
    // INTEREST(basis): the line's interest, a year of 365 days for the basis
    // "A" and a month of 30 days otherwise.
    double INTEREST(const rt::Value& basis);
    std::string GLPREFIX(const rt::Value& amount);
    std::string VOUCHERNOTOPRINT();
    rt::Value POSTCHANGE(rt::Args a);
};

class INTCRDR : public DBFSERVER {
    RT_CLASS(INTCRDR)
};

class TDSDTL : public DBFSERVER {
    RT_CLASS(TDSDTL)
};

class TFRMHDR : public DBFSERVER {
    RT_CLASS(TFRMHDR)
};

class FBTMAST : public DBFSERVER {
    RT_CLASS(FBTMAST)
};

// FBTAC: the accounts of a fringe-benefit head, with the ACCOUNT table
// (order AC_SR) that the owner puts in OACCOUNT for their names.
class FBTAC : public DBFSERVER {
    RT_CLASS(FBTAC)
    RT_IVAR(OACCOUNT)
    RT_ACCESS(FBTACNAME, FBTACCURBAL)
public:
    rt::Value OACCOUNT;

    rt::Value FBTACNAME();
    rt::Value FBTACCURBAL();
};

class VATPAY : public DBFSERVER {
    RT_CLASS(VATPAY)
};

class VATSUM : public DBFSERVER {
    RT_CLASS(VATSUM)
    RT_ACCESS(VSDATERNG)
    RT_METHOD(TRANSFERDATATONEWTBL)
public:
    // The dates between which the entry is adjusted, joined by "-".
    std::string VSDATERNG();
    // TRANSFERDATATONEWTBL(target VATSUM, date): the adjustments still
    // running after the date carried into the target, whose rows up to the
    // date are deleted first. TRUE.
    bool TRANSFERDATATONEWTBL(const rt::Value& target, const rt::Value& date);
};

class ITCDTL : public DBFSERVER {
    RT_CLASS(ITCDTL)
    RT_METHOD(POSTCHANGE)
public:
    rt::Value POSTCHANGE(rt::Args a);
};

class DEPHDR : public DBFSERVER {
    RT_CLASS(DEPHDR)
};

class DEPDTL : public DBFSERVER {
    RT_CLASS(DEPDTL)
};

// DEPDTLSERVER: the chart lines with the names of their accounts, read from
// the ACCOUNT table (order AC_SR) that the owner puts in OACCOUNT.
class DEPDTLSERVER : public DEPDTL {
    RT_CLASS(DEPDTLSERVER)
    RT_IVAR(OACCOUNT)
    RT_METHOD(PREINIT)
    RT_ACCESS(DPACNAME, DEPACNAME)
public:
    rt::Value OACCOUNT;

    rt::Value PREINIT(rt::Args a);
    rt::Value DPACNAME();
    rt::Value DEPACNAME();
};

class DLYEXHDR : public DBFSERVER {
    RT_CLASS(DLYEXHDR)
};

// DLYEXDTL: the expense lines of a template; ACCOUNT holds the account table
// that stands on the line's account.
class DLYEXDTL : public DBFSERVER {
    RT_CLASS(DLYEXDTL)
    RT_IVAR(ACCOUNT_)
    RT_ACCESS(EXACNAME)
public:
    rt::Value ACCOUNT_;

    rt::Value EXACNAME();
};

// DLYHDRDETAIL: the templates with their account's name, from the ACCOUNT
// table the owner relates to the view on DLYACISNO.
class DLYHDRDETAIL : public DLYEXHDR {
    RT_CLASS(DLYHDRDETAIL)
    RT_IVAR(ACCOUNT_)
    RT_METHOD(PREINIT)
    RT_ACCESS(DLYACNAME)
public:
    rt::Value ACCOUNT_;

    rt::Value PREINIT(rt::Args a);
    rt::Value DLYACNAME();
};

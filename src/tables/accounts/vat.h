// The VAT register and the voucher copies kept beside it. The register is a
// work table rebuilt for a period: one header row per tax-relevant document
// (VATHDR) and one row per tax type of the document (VATDTL), joined by
// series + voucher number. GLHDR and GLDTL keep vouchers in the same compact
// two-level form. A header object holds its line table in an instance
// variable and closes it with itself.
#pragma once

#include <string>

#include "core/dbfserver.h"
#include "tables/accounts/vat.names.h"
#include "tables/accounts/vatfields.h"

class VATHDR : public DBFSERVER {
    RT_CLASS(VATHDR)
    RT_IVAR(VATDTL_)
    RT_METHOD(CLOSE, UPDATEVATHDATA, CHKUPDVATHDATA, GETVATHDRDTL, GETBILLDETAIL, TXWISESUMMARY, SUPWISESUMMARY)
    RT_METHOD(TXSUPWISESUMMARY, POSTCHANGE)
public:
    rt::Value VATDTL_;  // VATDTL: the tax lines of this register

    rt::Value CLOSE() override;
    rt::Value POSTCHANGE(rt::Args a);

    // UPDATEVATHDATA(type, series, number, date, account, name, station,
    // amount, cash/credit, ref no, ref date, invoice no, invoice date, TIN,
    // permit, particulars, tax lines {code, posting, tax, taxable, rate},
    // progress window): appends one document with its tax lines. TRUE.
    bool UPDATEVATHDATA(rt::Args a);
    // The same after removing the document's rows (header order VATHNO,
    // line order VATDNO selected by the caller). TRUE.
    bool CHKUPDVATHDATA(rt::Args a);
    // The current document as {the 16 header values, tax lines} with the
    // class filter a[17]; by name those go to the arguments 1 to 17 passed
    // by reference, and the answer is TRUE.
    rt::Array GETVATHDATA(rt::Args a);
    // The documents of a type and period: {name, TIN, ref no, number, date,
    // amount} per document.
    rt::Array GETVATHDRDTL(const rt::Value& type, const rt::Value& from, const rt::Value& to);
    // GETBILLDETAIL(type, class filter, from, to, taxable flag): per
    // document its tax lines merged by VAT class and rate.
    rt::Array GETBILLDETAIL(rt::Args a);
    // TXWISESUMMARY(from, to, type, TIN filter, series list): per tax type
    // and rate the totals {code, posting, tax, taxable, rate}.
    rt::Array TXWISESUMMARY(rt::Args a);
    // SUPWISESUMMARY(from, to, type, class list, MRP taxable, report, TIN
    // filter, station in name, taxable, per rate): per party (and rate)
    // the 16-element rows, sorted by name.
    rt::Array SUPWISESUMMARY(rt::Args a);
    // TXSUPWISESUMMARY(from, to, type, class list): per party the posting
    // amounts at 2, 4, 5 and 12.5 per cent, sorted by name.
    rt::Array TXSUPWISESUMMARY(rt::Args a);

private:
    DBFSERVER& lines();
    void write_document(rt::Args a);
    template <class F>
    void each_voucher(const rt::Value& type, const rt::Value& from, const rt::Value& to, F f);
};

class VATDTL : public DBFSERVER {
    RT_CLASS(VATDTL)
    RT_METHOD(POSTCHANGE)
public:
    rt::Value POSTCHANGE(rt::Args a);
};

class GLHDR : public DBFSERVER {
    RT_CLASS(GLHDR)
    RT_IVAR(GLDTL_)
    RT_METHOD(CLOSE, UPDATEGLDATA, GETGLDTLAMOUNT)
public:
    rt::Value GLDTL_;  // GLDTL: the voucher lines

    rt::Value CLOSE() override;
    // UPDATEGLDATA(series, number, date, account, amount, cash/credit, ref
    // no, ref date, TIN, particulars, accounts, amounts): one voucher. TRUE.
    bool UPDATEGLDATA(rt::Args a);
    // The current voucher as {the 10 header values, accounts, amounts}; by
    // name those go to the 12 arguments passed by reference (answer TRUE).
    rt::Array GETGLDATA();
    // GETGLDTLAMOUNT(account, series list, first date, last date).
    double GETGLDTLAMOUNT(rt::Args a);

private:
    DBFSERVER* lines();
};

class GLDTL : public DBFSERVER {
    RT_CLASS(GLDTL)
};

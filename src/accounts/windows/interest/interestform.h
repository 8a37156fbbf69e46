// The interest statement form INTERESTCALCWINDOW ("Interest Calculation
// Statement"): the statement's header values above, its lines (IDETAIL) in
// a grid below, the current line's product and interest and the
// statement's totals at the bottom. Its own commands build and calculate
// the lines ("Refresh"), clear them ("Recreate") and move the effective
// dates of one series ("Date ±", through INTERESTDATEWINDOW). A line is
// added or changed by hand in INTERESTCALCDETAILWINDOW ("EDIT DETAIL
// INFORMATION"). The reckoning is accounts/interest/statement.h; the
// statement number is held in the number table under "INTR".
#pragma once

#include "accounts/interest/statement.h"
#include "accounts/windows/interest/interestform.names.h"
#include "ui/framework/dialogwin.h"
#include "ui/framework/form.h"

class INTERESTCALCWINDOW : public ui::TBFORM {
    RT_CLASS(INTERESTCALCWINDOW)
    RT_IVAR(ACCOUNT, SCHEDULE, GRLEDGER, IDETAIL, LBANKRECON)
    RT_METHOD(GETCUSTDTLS, TBSLEVALID_MIHACNAME, TBVALID_MIHSCISNO, TBSLEVALID_MIHACISNO, TBSLEVALID_MIHSCNAME)
    RT_METHOD(FILTERACCOUNT, ADDTOOLBAR, INTEREST_DETAIL, INTR_CALC, INTEREST_CHANGEDATE, INTEREST_REFRESH)
    RT_METHOD(INTEREST_RECREATE, TBVALID_MIHNO)
public:
    rt::Value ACCOUNT, SCHEDULE, GRLEDGER, IDETAIL;
    bool LBANKRECON = false;

    rt::Value INIT(rt::Args a) override;
    rt::Value GETCUSTDTLS(rt::Args a);
    rt::Value TBSLEVALID_MIHACNAME(rt::Args a);
    rt::Value TBINIT(rt::Args a) override;
    rt::Value TBREAD(rt::Args a) override;
    rt::Value TBUPDATE(rt::Args a) override;
    rt::Value POSTINIT(rt::Args a) override;
    rt::Value TBVALIDATERECORD(rt::Args a) override;
    rt::Value TBVALID_MIHSCISNO(rt::Args a);
    rt::Value TBSLEVALID_MIHACISNO(rt::Args a);
    rt::Value TBSLEVALID_MIHSCNAME(rt::Args a);
    rt::Value FILTERACCOUNT(rt::Args a);
    rt::Value DESTROY(rt::Args a) override;
    rt::Value ADDTOOLBAR(rt::Args a) override;
    rt::Value TBSHOW(rt::Args a) override;
    // Builds the lines of a statement that has none; the header row is
    // stored first when the statement is new. TRUE when lines were built.
    rt::Value INTEREST_DETAIL(rt::Args a);
    // Calculates the lines into the totals shown. TRUE when there were lines.
    rt::Value INTR_CALC(rt::Args a);
    rt::Value INTEREST_CHANGEDATE(rt::Args a);
    rt::Value INTEREST_REFRESH(rt::Args a);
    rt::Value INTEREST_RECREATE(rt::Args a);
    rt::Value TBFORMAT(rt::Args a) override;
    rt::Value TBSETFOCUS(rt::Args a) override;
    rt::Value TBFORMUNLOAD(rt::Args a) override;
    rt::Value TBFORMLOAD(rt::Args a) override;
    rt::Value TBVALID_MIHNO(rt::Args a);
    rt::Value SETSCOPE(rt::Args a) override;

    // The header values as the edits hold them now.
    accounts::interest::Statement statement();
    int64_t number();
    void show_totals(double product, double interest);
};

class INTERESTCALCDETAILWINDOW : public ui::TBFORM {
    RT_CLASS(INTERESTCALCDETAILWINDOW)
public:
    rt::Value INIT(rt::Args a) override;
    rt::Value TBINIT(rt::Args a) override;
    rt::Value TBREAD(rt::Args a) override;
    rt::Value TBUPDATE(rt::Args a) override;
    rt::Value POSTINIT(rt::Args a) override;
    rt::Value TBVALIDATERECORD(rt::Args a) override;
};

class INTERESTDATEWINDOW : public ui::TBDIALOGWINDOW {
    RT_CLASS(INTERESTDATEWINDOW)
    RT_IVAR(OKPRESSED)
    RT_METHOD(SHOW, PBOK, PBEXIT)
public:
    bool OKPRESSED = false;

    rt::Value INIT(rt::Args a) override;
    rt::Value PBEXIT(rt::Args a);
    rt::Value PBOK(rt::Args a);
    rt::Value SHOW(rt::Args a) override;
};

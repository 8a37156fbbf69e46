// The daily-expense templates' windows: the list (DLYBROWSER) with its
// button that opens the voucher generator for the template under the
// cursor, the template form (DLYHDRWINDOW) with its lines, the line form
// (DLYDTLWINDOW), and the generator dialog (CREATEVOUCHERWIN), which runs
// accounts/expenses/generator.h.
#pragma once

#include "accounts/windows/expenses/expensewindows.names.h"
#include "ui/framework/dialogwin.h"
#include "ui/framework/form.h"
#include "ui/window/table.h"

class DLYBROWSER : public ui::TBTABLE {
    RT_CLASS(DLYBROWSER)
    RT_METHOD(POSTINIT, CREATEVOUCHER)
public:
    rt::Value OACCOUNT;

    rt::Value POSTINIT(rt::Args a) override;
    rt::Value ADDTOOLBAR(rt::Args a) override;
    rt::Value CREATEVOUCHER(rt::Args a);
    rt::Value KEYDOWN(gui::KEYEVENT* e) override;
    rt::Value DESTROY(rt::Args a) override;
};

class DLYHDRWINDOW : public ui::TBFORM {
    RT_CLASS(DLYHDRWINDOW)
    RT_IVAR(ODLYEXDTL, PHDRAMT)
    RT_METHOD(INIT)
    RT_ACCESS(GLOBALSR)
    RT_METHOD(TBSLEVALID_DLYACISNO, TBSLEVALID_DLYACNAME)
public:
    rt::Value ODLYEXDTL;
    double PHDRAMT = 0;

    rt::Value INIT(rt::Args a) override;
    rt::Value POSTINIT(rt::Args a) override;
    std::string GLOBALSR() const { return "DLY"; }
    rt::Value TBFORMLOAD(rt::Args a) override;
    rt::Value TBFORMUNLOAD(rt::Args a) override;
    rt::Value TBINIT(rt::Args a) override;
    rt::Value TBREAD(rt::Args a) override;
    rt::Value TBUPDATE(rt::Args a) override;
    rt::Value TBVALIDATERECORD(rt::Args a) override;
    rt::Value TBSETFOCUS(rt::Args a) override;
    rt::Value TBFORMAT(rt::Args a) override;
    rt::Value SETSCOPE(rt::Args a) override;
    rt::Value TBSLEVALID_DLYACISNO(rt::Args a);
    rt::Value TBSLEVALID_DLYACNAME(rt::Args a);
    rt::Value DESTROY(rt::Args a) override;

    // The number in the number edit; the total of the template's stored
    // lines shown in the total edit.
    long number();
    void show_total();
};

class DLYDTLWINDOW : public ui::TBFORM {
    RT_CLASS(DLYDTLWINDOW)
    RT_METHOD(INIT, TBCANCEL, TBSLEVALID_EXACISNO, TBSLEVALID_EXACNAME)
public:
    rt::Value INIT(rt::Args a) override;
    rt::Value POSTINIT(rt::Args a) override;
    rt::Value TBINIT(rt::Args a) override;
    rt::Value TBREAD(rt::Args a) override;
    rt::Value TBVALIDATERECORD(rt::Args a) override;
    rt::Value TBUPDATE(rt::Args a) override;
    rt::Value TBDELETE(rt::Args a) override;
    rt::Value TBCANCEL(rt::Args a) override;
    rt::Value TBSLEVALID_EXACISNO(rt::Args a);
    rt::Value TBSLEVALID_EXACNAME(rt::Args a);

    DLYHDRWINDOW* master();
};

class CREATEVOUCHERWIN : public ui::TBDIALOGWINDOW {
    RT_CLASS(CREATEVOUCHERWIN)
    RT_IVAR(MENTRYNO, MNTHARRAY, MNTHRNGARRAY)
    RT_METHOD(INIT, TBSLEVALID_MVHVTNAME, PBMONTHLIST, PBCREATEVOUCHER, PBEXIT)
public:
    double MENTRYNO = 0;
    rt::Array MNTHARRAY, MNTHRNGARRAY;

    rt::Value INIT(rt::Args a) override;
    rt::Value POSTINIT(rt::Args a) override;
    rt::Value SHOW(rt::Args a) override;
    rt::Value LISTBOXSELECT(gui::EVENT* e) override;
    rt::Value TBSLEVALID_MVHVTNAME(rt::Args a);
    rt::Value PBMONTHLIST(rt::Args a);
    rt::Value PBCREATEVOUCHER(rt::Args a);
    rt::Value PBEXIT(rt::Args a);

    // Enables the controls of the basis chosen ("M" monthly, else daily).
    void enable_for_basis();
};

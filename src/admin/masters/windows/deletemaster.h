// The master deletion windows "Delete Masters": DELETEMASTERWIN of the first
// edition (accounts, products, master groups, groups, suppliers, customers
// and, with several principals, principals) and CDELETEMASTERWIN of the
// second (accounts, products, groups, suppliers, customers, patients and
// doctors). "Master List" lists the masters of the kind chosen in the
// picker, where the user ticks those to remove; "Delete", after a warning
// that asks for a backup, runs the kind's deletion (admin/masters/deletion.h)
// over the ticked ones. Both editions share this body; the second edition's
// class differs only in its kinds and lists.
#pragma once

#include <functional>
#include <string>

#include "admin/masters/windows/deletemaster.names.h"
#include "ui/framework/datawin.h"

class DELETEMASTERWIN : public ui::TBDATAWINDOW {
    RT_CLASS(DELETEMASTERWIN)
    RT_IVAR(MACARR, MACRNGARR)
    RT_METHOD(INIT, POSTINIT, SHOW, PBMASTERLIST, PBDELETE, PBEXIT, ACCOUNTLIST, PRODUCTLIST, MASTERGROUPLIST)
    RT_METHOD(GROUPLIST, SUPPLIERLIST, CUSTOMERLIST, PRINCIPLELIST, ACCOUNTDEL, PRODUCTDEL, MASTERGROUPDEL, GROUPDEL)
    RT_METHOD(SUPPLIERDEL, CUSTOMERDEL, PRINCIPLEDEL, CHECKSUPPLIERTABLES, CHECKACCOUNTTABLES, CHECKMASTERGROUPTABLES)
public:
    rt::Value MACARR{rt::Array()};
    rt::Value MACRNGARR{rt::Array()};
    // The kind the current list was built for: Delete runs that kind's
    // routine, whatever the drop-down shows by then.
    std::string MACKIND;

    rt::Value INIT(rt::Args a) override;
    rt::Value POSTINIT(rt::Args a) override;
    rt::Value SHOW(rt::Args a) override;
    rt::Value KEYUP(gui::KEYEVENT* e) override;
    bool PBMASTERLIST();
    bool PBDELETE();
    bool PBEXIT();

    // The list methods: an optional logical, whether to show the picker.
    bool ACCOUNTLIST(rt::Args a);
    bool PRODUCTLIST(rt::Args a);
    bool MASTERGROUPLIST(rt::Args a);
    bool GROUPLIST(rt::Args a);
    bool SUPPLIERLIST(rt::Args a);
    bool CUSTOMERLIST(rt::Args a);
    bool PRINCIPLELIST(rt::Args a);

    // The deletion routines, each over the ticked rows of MACRNGARR.
    bool ACCOUNTDEL();
    bool PRODUCTDEL();
    bool MASTERGROUPDEL();
    bool GROUPDEL();
    bool SUPPLIERDEL();
    bool CUSTOMERDEL();
    bool PRINCIPLEDEL();

    // The usage checks of the kinds that have them, by code as stored.
    rt::Value CHECKSUPPLIERTABLES(rt::Args a);
    rt::Value CHECKACCOUNTTABLES(rt::Args a);
    rt::Value CHECKMASTERGROUPTABLES(rt::Args a);

protected:
    virtual bool second_edition() const { return false; }
    bool run_deletion(char kind);
    // Builds the list of the kind: `build` fills the two arrays and answers
    // the picker's answer.
    bool keep_list(char kind, const std::function<bool(rt::Array&, rt::Array&)>& build);
};

class CDELETEMASTERWIN : public DELETEMASTERWIN {
    RT_CLASS(CDELETEMASTERWIN)
    RT_METHOD(PATIENTLIST, DOCTORLIST, PATIENTDEL, DOCTORDEL, CHECKPATIENTTABLES, CHECKDOCTORTABLES)
public:
    bool PATIENTLIST(rt::Args a);
    bool DOCTORLIST(rt::Args a);
    bool PATIENTDEL();
    bool DOCTORDEL();
    rt::Value CHECKPATIENTTABLES(rt::Args a);
    rt::Value CHECKDOCTORTABLES(rt::Args a);

protected:
    bool second_edition() const override { return true; }
};

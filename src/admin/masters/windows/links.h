// The links of the company's customers and suppliers to the online ordering
// service's codes. The customers' windows and the suppliers' share one body
// (the bases in masters_windows); each class names only its party.
//
// CHANGECUCODEBROWSER / CHANGESUCODEBROWSER: the mapping list an import job
// opens with itself as the fourth creation argument. It shows the job's rows
// (MCUARRAY / MSUARRAY: {service code, branch code, branch name}) through an
// EXCUSTLIST / EXSUPLIST, lets Modify assign a branch master to a row, and
// on leaving (Exit or the close box) hands the rows back, writes each
// assigned row's service code into its master (admin/masters/links.h) and
// sends the job RUN / IMPORTSTART. The supplier list is not left while a row
// lacks its branch supplier ("Specify Branch Supplier Code for All
// Suppliers"): nothing is written and the job waits. A write refused
// (another station entering documents) keeps either list open and the job
// waiting.
//
// CULINKBROWSER, "Customer Link List", and SULINKBROWSER, "Supplier Link
// List": every master in code order with its service code. Modify shows a
// master's link; Remove clears the master's service code (never the master
// itself) after asking.
//
// CHANGECUCODEWINDOW, "Change Customert Code", and CHANGESUCODEWINDOW,
// "Change Supplier Code": the entry form of the party's two lists; the code
// and the name lookups stay on the same master, and a row is not saved
// without a branch master ("Empty Customer Code", "Empty Supplier Code").
#pragma once

#include "admin/masters/windows/links.names.h"
#include "platform/gui/arrayserver.h"
#include "ui/framework/form.h"
#include "ui/window/table.h"

namespace links_win {
struct lw_Party;
}

namespace masters_windows {

// The mapping list of a party.
class LinkMappingList : public ui::TBTABLE {
public:
    rt::Value OPIIMPORT;

    rt::Value POSTINIT(rt::Args a) override;
    rt::Value TBEXIT(rt::Args a) override;

protected:
    virtual const links_win::lw_Party& party() const = 0;

private:
    bool written_ = false;
};

// The link list of a party.
class LinkList : public ui::TBTABLE {
public:
    rt::Value POSTINIT(rt::Args a) override;
    rt::Value TBREMOVE_(rt::Args a);

protected:
    virtual const links_win::lw_Party& party() const = 0;
};

// The entry form of a party's two lists.
class LinkForm : public ui::TBFORM {
public:
    rt::Value INIT(rt::Args a) override;
    rt::Value POSTINIT(rt::Args a) override;
    rt::Value DESTROY(rt::Args a) override;
    rt::Value EDITFOCUSCHANGE(gui::EVENT* e) override;
    rt::Value TBREAD(rt::Args a) override;
    rt::Value TBUPDATE(rt::Args a) override;
    rt::Value TBVALIDATERECORD(rt::Args a) override;

protected:
    virtual const links_win::lw_Party& party() const = 0;
    // The name lookup shows the master of the code typed; the code lookup
    // takes the code of the master whose name was chosen.
    rt::Value code_to_name();
    rt::Value name_to_code();

private:
    rt::Value masters_;  // the party's masters, for the lookups' partner
    // Opened from the party's link list (else from a mapping list).
    bool link_mode();
};

}  // namespace masters_windows

class EXCUSTLIST : public gui::BARRAYSERVER {
    RT_CLASS(EXCUSTLIST)
    RT_METHOD(INIT)
public:
    rt::Value INIT(rt::Args a) override;
};

class EXSUPLIST : public gui::BARRAYSERVER {
    RT_CLASS(EXSUPLIST)
    RT_METHOD(INIT)
public:
    rt::Value INIT(rt::Args a) override;
};

class CHANGECUCODEBROWSER : public masters_windows::LinkMappingList {
    RT_CLASS(CHANGECUCODEBROWSER)
    RT_METHOD(POSTINIT, TBEXIT)
protected:
    const links_win::lw_Party& party() const override;
};

class CHANGESUCODEBROWSER : public masters_windows::LinkMappingList {
    RT_CLASS(CHANGESUCODEBROWSER)
    RT_METHOD(POSTINIT, TBEXIT)
protected:
    const links_win::lw_Party& party() const override;
};

class CULINKBROWSER : public masters_windows::LinkList {
    RT_CLASS(CULINKBROWSER)
    RT_METHOD(POSTINIT, TBREMOVE_)
protected:
    const links_win::lw_Party& party() const override;
};

class SULINKBROWSER : public masters_windows::LinkList {
    RT_CLASS(SULINKBROWSER)
    RT_METHOD(POSTINIT, TBREMOVE_)
protected:
    const links_win::lw_Party& party() const override;
};

class CHANGECUCODEWINDOW : public masters_windows::LinkForm {
    RT_CLASS(CHANGECUCODEWINDOW)
    RT_METHOD(TBSLEVALID_MNEWCUCD, TBSLEVALID_MNEWCUNAME)
public:
    rt::Value TBSLEVALID_MNEWCUCD(rt::Args) { return code_to_name(); }
    rt::Value TBSLEVALID_MNEWCUNAME(rt::Args) { return name_to_code(); }

protected:
    const links_win::lw_Party& party() const override;
};

class CHANGESUCODEWINDOW : public masters_windows::LinkForm {
    RT_CLASS(CHANGESUCODEWINDOW)
    RT_METHOD(TBSLEVALID_MNEWSUCD, TBSLEVALID_MNEWSUNAME)
public:
    rt::Value TBSLEVALID_MNEWSUCD(rt::Args) { return code_to_name(); }
    rt::Value TBSLEVALID_MNEWSUNAME(rt::Args) { return name_to_code(); }

protected:
    const links_win::lw_Party& party() const override;
};

// The second edition's copies of the suppliers' classes: the same lists and
// form under the second edition's names ("CChangeSuCodeWindow").
class CEXSUPLIST : public gui::BARRAYSERVER {
    RT_CLASS(CEXSUPLIST)
    RT_METHOD(INIT)
public:
    rt::Value INIT(rt::Args a) override;
};

class CCHANGESUCODEBROWSER : public masters_windows::LinkMappingList {
    RT_CLASS(CCHANGESUCODEBROWSER)
    RT_METHOD(POSTINIT, TBEXIT)
protected:
    const links_win::lw_Party& party() const override;
};

class CSULINKBROWSER : public masters_windows::LinkList {
    RT_CLASS(CSULINKBROWSER)
    RT_METHOD(POSTINIT, TBREMOVE_)
protected:
    const links_win::lw_Party& party() const override;
};

class CCHANGESUCODEWINDOW : public masters_windows::LinkForm {
    RT_CLASS(CCHANGESUCODEWINDOW)
    RT_METHOD(TBSLEVALID_MNEWSUCD, TBSLEVALID_MNEWSUNAME)
public:
    rt::Value TBSLEVALID_MNEWSUCD(rt::Args) { return code_to_name(); }
    rt::Value TBSLEVALID_MNEWSUNAME(rt::Args) { return name_to_code(); }

protected:
    const links_win::lw_Party& party() const override;
};

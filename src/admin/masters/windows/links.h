// The links of the company's customers to the online ordering service's
// customer codes.
//
// CHANGECUCODEBROWSER: the mapping list an import job opens with itself as
// the fourth creation argument. It shows the job's rows (MCUARRAY: {service
// code, branch code, branch name}) through an EXCUSTLIST, lets Modify assign
// a branch customer to a row, and on leaving (Exit or the close box) hands
// the rows back, writes each assigned row's service code into its customer
// (admin/masters/links.h) and sends the job RUN. A write refused (another
// station entering documents) keeps the list open and the job waiting.
//
// CULINKBROWSER, "Customer Link List": every customer in code order with its
// service code. Modify shows a customer's link; Remove clears the
// customer's service code (never the customer itself) after asking.
//
// CHANGECUCODEWINDOW, "Change Customert Code": the entry form of both; the
// code and the name lookups stay on the same customer, and a row is not
// saved without a branch customer ("Empty Customer Code").
#pragma once

#include "platform/gui/arrayserver.h"
#include "ui/framework/form.h"
#include "ui/window/table.h"

class EXCUSTLIST : public gui::BARRAYSERVER {
    RT_CLASS(EXCUSTLIST)
public:
    rt::Value INIT(rt::Args a) override;
};

class CHANGECUCODEBROWSER : public ui::TBTABLE {
    RT_CLASS(CHANGECUCODEBROWSER)
public:
    rt::Value OPIIMPORT;

    rt::Value POSTINIT(rt::Args a) override;
    rt::Value TBEXIT_(rt::Args a);

private:
    bool written_ = false;
};

class CULINKBROWSER : public ui::TBTABLE {
    RT_CLASS(CULINKBROWSER)
public:
    rt::Value POSTINIT(rt::Args a) override;
    rt::Value TBREMOVE_(rt::Args a);
};

class CHANGECUCODEWINDOW : public ui::TBFORM {
    RT_CLASS(CHANGECUCODEWINDOW)
public:
    rt::Value CUSTTBL;  // the customers, for the lookups' partner

    rt::Value INIT(rt::Args a) override;
    rt::Value POSTINIT(rt::Args a) override;
    rt::Value DESTROY(rt::Args a) override;
    rt::Value EDITFOCUSCHANGE(gui::EVENT* e) override;
    rt::Value TBREAD(rt::Args a) override;
    rt::Value TBUPDATE(rt::Args a) override;
    rt::Value TBVALIDATERECORD(rt::Args a) override;
    rt::Value TBSLEVALID_MNEWCUCD(rt::Args a);
    rt::Value TBSLEVALID_MNEWCUNAME(rt::Args a);

private:
    // Opened from the link list (else from a mapping list).
    bool link_mode();
};

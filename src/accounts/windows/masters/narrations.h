// The standard narrations: ready-made texts of up to 80 characters, each
// optionally naming a voucher type and an account (kept with it, shown in
// the list, never used to filter). NARRATIONBROWSER is a list of its own,
// the pick list of ESTDPARTSLE and ENARRATIONSLE, and the pop-up of the
// narration edit of voucher entry, into which it writes the chosen text.
#pragma once

#include "accounts/windows/masters/narrations.names.h"
#include "ui/framework/form.h"
#include "ui/window/table.h"

class NARRATIONWINDOW : public ui::TBFORM {
    RT_CLASS(NARRATIONWINDOW)
    RT_IVAR(ACCOUNT, VNTYPE)
    RT_METHOD(TBSLEVALID_MSPVTSERIES, TBSLEVALID_MSPVTNAME, TBSLEVALID_MSPACISNO, TBSLEVALID_MSPACNAME)
public:
    rt::Value ACCOUNT;  // ACCOUNT in order AC_SR: the account's name
    rt::Value VNTYPE;   // VNTYPE in order VT_SR: the voucher type's name

    rt::Value INIT(rt::Args a) override;
    rt::Value POSTINIT(rt::Args a) override;
    rt::Value TBINIT(rt::Args a) override;
    rt::Value TBREAD(rt::Args a) override;
    rt::Value TBSETFOCUS(rt::Args a) override;
    rt::Value TBVALIDATERECORD(rt::Args a) override;
    rt::Value TBUPDATE(rt::Args a) override;
    rt::Value DESTROY(rt::Args a) override;
    rt::Value TBSLEVALID_MSPVTSERIES(rt::Args a);
    rt::Value TBSLEVALID_MSPVTNAME(rt::Args a);
    rt::Value TBSLEVALID_MSPACISNO(rt::Args a);
    rt::Value TBSLEVALID_MSPACNAME(rt::Args a);

private:
    rt::Value ctl(const rt::Symbol& member);
    std::string text(const rt::Symbol& member);
    void put(const rt::Symbol& member, const rt::Value& v);
    // The field of the row the lookup edit's list stands on ("" at its end).
    rt::Value picked(const rt::Symbol& edit, rt::Symbol field);
};

class NARRATIONBROWSER : public ui::TBTABLE {
    RT_CLASS(NARRATIONBROWSER)
    RT_IVAR(OMLE)
    RT_METHOD(CELLDOUBLECLICK)
public:
    rt::Value OMLE;  // the multi-line narration edit the list pops up for; NIL otherwise

    rt::Value POSTINIT(rt::Args a) override;
    rt::Value SHOW(rt::Args a) override;
    rt::Value CELLDOUBLECLICK(rt::Args a);
    rt::Value DESTROY(rt::Args a) override;
};

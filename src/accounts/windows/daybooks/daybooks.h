// The day-book definitions: the list "Day Books" (DAYBOOKBROWSER), from
// which a book is printed by choosing it and added, changed, removed and
// viewed through the form DAYBOOKWINDOW (one BKTYPE row: its name, code,
// type, account or voucher series, amount headings and, for a multi-column
// book, its print layout, code blocks and column rows), whose column grid
// opens DAYBOOKDETAILWINDOW (one BKDETAIL row). A book's code and its name
// (in any letter case) are unique and held in the number table while a
// form has them in hand.
#pragma once

#include <string>

#include "accounts/windows/daybooks/daybooks.names.h"
#include "accounts/windows/masters/masterkeys.h"
#include "ui/framework/form.h"
#include "ui/window/table.h"

class DAYBOOKWINDOW : public ui::TBFORM {
    RT_CLASS(DAYBOOKWINDOW)
    RT_IVAR(ACCOUNT, SCHEDULE)
    RT_METHOD(TBVALID_MBKISNO, TBVALID_MBKNAME, TBSLEVALID_MBKACISNO, TBSLEVALID_MBKACNAME, TBSELECTMBKVTSERIES)
    RT_METHOD(EDITCODEBLOCK, EDITCODEBLOCKUPDATEPARAM, CHANGECONTROL)
public:
    rt::Value ACCOUNT;   // the chart of accounts, order AC_SR, lent to the columns
    rt::Value SCHEDULE;  // the account schedules, order SC_SR, lent to the columns

    rt::Value INIT(rt::Args a) override;
    rt::Value POSTINIT(rt::Args a) override;
    rt::Value TBINIT(rt::Args a) override;
    rt::Value TBREAD(rt::Args a) override;
    rt::Value TBFORMAT(rt::Args a) override;
    rt::Value TBSETFOCUS(rt::Args a) override;
    rt::Value SETSCOPE(rt::Args a) override;
    rt::Value TBFORMLOAD(rt::Args a) override;
    rt::Value TBFORMUNLOAD(rt::Args a) override;
    rt::Value TBVALIDATERECORD(rt::Args a) override;
    rt::Value TBUPDATE(rt::Args a) override;
    rt::Value DESTROY(rt::Args a) override;
    rt::Value BUTTONCLICK(gui::EVENT* e) override;
    rt::Value LISTBOXSELECT(gui::EVENT* e) override;
    rt::Value TBVALID_MBKISNO(rt::Args a);
    rt::Value TBVALID_MBKNAME(rt::Args a);
    rt::Value TBSLEVALID_MBKACISNO(rt::Args a);
    rt::Value TBSLEVALID_MBKACNAME(rt::Args a);
    rt::Value TBSELECTMBKVTSERIES(rt::Args a);
    rt::Value EDITCODEBLOCK(rt::Args a);
    rt::Value EDITCODEBLOCKUPDATEPARAM(rt::Args a);
    // The type rules: account or series edits, print layout and the column
    // grid's buttons by the book type.
    rt::Value CHANGECONTROL(rt::Args a = {});
    std::string GLOBALSRSR() const { return "BKCD"; }
    std::string GLOBALSRNM() const { return "BKNM"; }
    bool TBDETAILWINDOWATTOP() const { return true; }

    rt::Value ctl(const rt::Symbol& member);
    std::string text(const rt::Symbol& member);
    void put(const rt::Symbol& member, const rt::Value& v);

private:
    void enable(const rt::Symbol& member, bool on);
    rt::Value columns_;  // the column server (DAYBOOKDETAILSERVER)
    accounts_windows::HeldKeys keys_;
};

class DAYBOOKDETAILWINDOW : public ui::TBFORM {
    RT_CLASS(DAYBOOKDETAILWINDOW)
    RT_METHOD(TBSLEVALID_MBDACNAME, TBSLEVALID_MBDSCNAME, TBVALID_MBDWCOND, CHANGECONTROL)
public:
    rt::Value INIT(rt::Args a) override;
    rt::Value POSTINIT(rt::Args a) override;
    rt::Value TBINIT(rt::Args a) override;
    rt::Value TBREAD(rt::Args a) override;
    rt::Value TBSETFOCUS(rt::Args a) override;
    rt::Value TBVALIDATERECORD(rt::Args a) override;
    rt::Value TBUPDATE(rt::Args a) override;
    rt::Value LISTBOXSELECT(gui::EVENT* e) override;
    rt::Value TBSLEVALID_MBDACNAME(rt::Args a);
    rt::Value TBSLEVALID_MBDSCNAME(rt::Args a);
    rt::Value TBVALID_MBDWCOND(rt::Args a);
    // The type rule: the account, schedule or code-block edit shown.
    rt::Value CHANGECONTROL(rt::Args a = {});

private:
    rt::Value ctl(const rt::Symbol& member);
    std::string text(const rt::Symbol& member);
    void put(const rt::Symbol& member, const rt::Value& v);
    DAYBOOKWINDOW* master();
};

class DAYBOOKBROWSER : public ui::TBTABLE {
    RT_CLASS(DAYBOOKBROWSER)
    RT_IVAR(SYMADDWINDOW)
    RT_METHOD(TBSELECT_, TBPRINT_, TBADD)
public:
    rt::Value SYMADDWINDOW;  // the class Add opens instead of the form, when set

    rt::Value POSTINIT(rt::Args a) override;
    rt::Value TBSELECT_(rt::Args a);
    rt::Value TBPRINT_(rt::Args a);
    rt::Value TBADD(rt::Args a) override;
};

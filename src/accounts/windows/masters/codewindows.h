// The change of an account code (picked by name, with the merge offered
// when the new code is taken; one change, then the window closes) and of
// a schedule's number (picked in the list or typed), on the code-change
// dialog. Both give the number table GLOBAL.DBF back shared when they
// close.
#pragma once

#include "accounts/windows/codechange.h"
#include "accounts/windows/masters/codewindows.names.h"

class CHANGEACCOUNTCODE : public CHANGECODEWINDOW {
    RT_CLASS(CHANGEACCOUNTCODE)
    RT_IVAR(LMERGE)
    RT_METHOD(TBSLEVALID_MSLENAME)
public:
    bool LMERGE = false;

    rt::Value POSTINIT(rt::Args a) override;
    rt::Value DESTROY(rt::Args a) override;
    // The account lookup accepted a name: its code goes to the old code.
    bool TBSLEVALID_MSLENAME(const rt::Value& value, const rt::Value& control, const rt::Value& flag);

    bool fill_combo(const rt::Value& combo) override;
    bool check_new_code(const std::string& new_code, bool& merge) override;
    bool change_code(const std::string& old_code, const std::string& new_code, util::Progress* progress) override;
};

class CHANGESCHEDULENO : public CHANGECODEWINDOW {
    RT_CLASS(CHANGESCHEDULENO)
public:
    rt::Value POSTINIT(rt::Args a) override;
    rt::Value EDITFOCUSCHANGE(gui::EVENT* e) override;
    rt::Value DESTROY(rt::Args a) override;

    bool fill_combo(const rt::Value& combo) override;
    bool check_new_code(const std::string& new_code, bool& merge) override;
    bool change_code(const std::string& old_code, const std::string& new_code, util::Progress* progress) override;
};

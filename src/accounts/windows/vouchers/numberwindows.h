// The change and the copy of one voucher's number, on the code-change
// dialog: the voucher type picked, the old number typed (checked as the
// focus leaves it), the new one checked free in the series. Both give the
// number table GLOBAL.DBF back shared when they close (the main window's
// command took it for this station alone).
#pragma once

#include "accounts/windows/codechange.h"

class CHANGEVOUCHERNO : public CHANGECODEWINDOW {
    RT_CLASS(CHANGEVOUCHERNO)
public:
    rt::Value POSTINIT(rt::Args a) override;
    rt::Value EDITFOCUSCHANGE(gui::EVENT* e) override;
    rt::Value DESTROY(rt::Args a) override;

    bool fill_combo(const rt::Value& combo) override;
    bool check_new_code(const std::string& new_code, bool& merge) override;
    bool change_code(const std::string& old_code, const std::string& new_code, util::Progress* progress) override;
    // A voucher type picked is not copied into the old number.
    void init_from_list() override {}

    std::string series();
};

class COPYVOUCHERNO : public CHANGEVOUCHERNO {
    RT_CLASS(COPYVOUCHERNO)
public:
    bool change_code(const std::string& old_code, const std::string& new_code, util::Progress* progress) override;
};

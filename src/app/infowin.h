// The maker's information windows (dealer network, data backup advice,
// support policy) and the support text, opened from the main window.
#pragma once

#include <string>
#include <vector>

#include "app/infowin.names.h"
#include "ui/framework/dialogwin.h"

namespace app {

// The lines of each window's text file, as written.
std::vector<std::string> dealer_lines();
std::vector<std::string> backup_advice_lines();
std::vector<std::string> support_policy_lines();

// "Support.txt" of the program folder in the preview window; TRUE.
bool SUPPORT(const rt::Value& owner);

// The window classes and the main window's commands that open them.
void register_info_windows();

}  // namespace app

// INIT(owner, folder): the dialog; POSTINIT writes its text file (into the
// program folder when a copy is there, else into the folder given) and
// shows it; PBOK ("E&xit") closes it.
class DEALERNETWORK : public ui::TBDIALOGWINDOW {
    RT_CLASS(DEALERNETWORK)
    RT_METHOD(INIT, POSTINIT, SHOW, PBOK)
public:
    rt::Value INIT(rt::Args a) override;
    rt::Value POSTINIT(rt::Args a) override;
    rt::Value SHOW(rt::Args a) override;
    rt::Value PBOK(rt::Args a);
};

class DATABACKUPINFO : public ui::TBDIALOGWINDOW {
    RT_CLASS(DATABACKUPINFO)
    RT_METHOD(INIT, POSTINIT, SHOW, PBOK)
public:
    rt::Value INIT(rt::Args a) override;
    rt::Value POSTINIT(rt::Args a) override;
    rt::Value SHOW(rt::Args a) override;
    rt::Value PBOK(rt::Args a);
};

class SUPPORTPOLICY : public ui::TBDIALOGWINDOW {
    RT_CLASS(SUPPORTPOLICY)
    RT_METHOD(INIT, POSTINIT, SHOW, PBOK)
public:
    rt::Value INIT(rt::Args a) override;
    rt::Value POSTINIT(rt::Args a) override;
    rt::Value SHOW(rt::Args a) override;
    rt::Value PBOK(rt::Args a);
};

// The maker's information windows (dealer network, data backup advice,
// support policy) and the support text, opened from the main window.
#pragma once

#include <string>
#include <vector>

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

#define APP_INFO_WINDOW_CLASS(CLS)               \
    class CLS : public ui::TBDIALOGWINDOW {      \
        RT_CLASS(CLS)                            \
    public:                                      \
        rt::Value INIT(rt::Args a) override;     \
        rt::Value POSTINIT(rt::Args a) override; \
        rt::Value SHOW(rt::Args a) override;     \
        rt::Value PBOK(rt::Args a);              \
    };

// INIT(owner, folder): the dialog; POSTINIT writes its text file (into the
// program folder when a copy is there, else into the folder given) and
// shows it; PBOK ("E&xit") closes it.
APP_INFO_WINDOW_CLASS(DEALERNETWORK)
APP_INFO_WINDOW_CLASS(DATABACKUPINFO)
APP_INFO_WINDOW_CLASS(SUPPORTPOLICY)

#undef APP_INFO_WINDOW_CLASS

// MISSINGCODES: the window the main window's SHOWMISSINGCODE command shows
// over it: an empty data window with its caption, bound to no table, that
// reads and writes nothing and stays until the user closes it.
#pragma once

#include "ui/framework/datawin.h"

class MISSINGCODES : public ui::TBDATAWINDOW {
    RT_CLASS(MISSINGCODES)
public:
    rt::Value INIT(rt::Args a) override;
    rt::Value POSTINIT(rt::Args a) override;
    rt::Value SHOW(rt::Args a) override;
};

namespace accounts_windows {

// SHOWMISSINGCODE on both classes: the main window keeps a new command
// object as its called object and sends it the command, which shows a new
// MISSINGCODES owned by the main window. A method either class already has
// is left as it is.
void add_missing_codes_command(const rt::Class& main_window, const rt::Class& command_class);

}  // namespace accounts_windows

// VARWINDOW: the format designer's list of the names that the format lines
// of one first-edition document type may use (its table, header and detail
// variables), or, under the code "FONT", a short help on the print
// attributes. Opened with the list's code as the fourth creation argument;
// SHOW fills the grid from the built-in list and shows it. O&K or Esc
// closes it. It evaluates, checks and writes nothing.
#pragma once

#include <string>

#include "formats/windows/varwindow.names.h"
#include "ui/framework/datawin.h"

class VARWINDOW : public ui::TBDATAWINDOW {
    RT_CLASS(VARWINDOW)
    RT_IVAR(OVARSERVER, MSR)
    RT_METHOD(CREATESTRU, PBOK)
public:
    rt::Value OVARSERVER{};
    std::string MSR{};

    rt::Value INIT(rt::Args a) override;
    rt::Value POSTINIT(rt::Args a) override;
    bool CREATESTRU();
    rt::Value SHOW(rt::Args a) override;
    rt::Value KEYUP(gui::KEYEVENT* e) override;
    rt::Value PBOK();
    rt::Value DESTROY(rt::Args a) override;
};

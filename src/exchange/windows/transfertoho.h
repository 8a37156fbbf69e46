// TRANSFERTOHO, "Copy Files ": a branch copies its account and tax summary
// files (ACSUM_<c>.dbf and TXSUM_<c>.dbf of the company's folder, written
// by the consolidation in branch mode, appconsole.h) to a folder of the
// user's choice, from where they travel to the head office. c is the last
// two characters of the company's code. The ticks and the folder are kept
// per user ("WCONST.REP"); the folder offered first is "C:\QXEXPORT".
//
// OK makes the folder (one level), copies each ticked file over a copy of
// the same name, and says "Completed" only when every ticked file was
// copied; a file not there, a folder that cannot be made or a copy that
// failed is named in an error box. The window stays open.
#pragma once

#include <string>
#include <vector>

#include "exchange/windows/transfertoho.names.h"
#include "ui/dialogs/paramwin.h"

namespace exchange_windows {

class TRANSFERTOHO : public ui::PARAMETERDATAWINDOW {
    RT_CLASS(TRANSFERTOHO)
    RT_IVAR(COPYACCOUNT, COPYTAX, PATH)
    RT_METHOD(SHOW, PUSHOKBUTTON)
public:
    bool COPYACCOUNT = false;
    bool COPYTAX = false;
    std::string PATH;

    rt::Value SHOW(rt::Args a) override;
    rt::Value PUSHOKBUTTON(rt::Args a) override;

    // The files the last OK copied and those it could not, each with why.
    const std::vector<std::string>& copied() const { return copied_; }
    const std::vector<std::string>& not_copied() const { return not_copied_; }

private:
    rt::Value param(const rt::Symbol& field);
    std::vector<std::string> copied_, not_copied_;
};

}  // namespace exchange_windows

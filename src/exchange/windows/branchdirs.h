// The branches' data folders for the account and tax consolidation: the
// list "Set Branch Data Directories" of LOCDIR, in location order, and its
// form, in which a company of this installation is picked by name (its
// code, station and folder come with it and cannot be typed over) and the
// branch is named. GETCOMPANYNAME gives the name of a stored company code.
#pragma once

#include <string>

#include "exchange/windows/branchdirs.names.h"
#include "ui/framework/form.h"
#include "ui/window/table.h"

class CNFWINDOW : public ui::TBFORM {
    RT_CLASS(CNFWINDOW)
    RT_METHOD(TBSLEVALID_MCOMPANYNAME)
public:
    rt::Value INIT(rt::Args a) override;
    rt::Value POSTINIT(rt::Args a) override;
    rt::Value TBINIT(rt::Args a) override;
    rt::Value TBREAD(rt::Args a) override;
    rt::Value TBUPDATE(rt::Args a) override;
    // The company edit found its name: its code, station and folder are
    // taken from the company row the lookup stands on. TRUE.
    rt::Value TBSLEVALID_MCOMPANYNAME(rt::Args a);

private:
    rt::Value ctl(const rt::Symbol& member);
    void keep_taken_disabled();
};

class CNFBROWSER : public ui::TBTABLE {
    RT_CLASS(CNFBROWSER)
public:
    rt::Value POSTINIT(rt::Args a) override;
};

namespace exchange_windows {

// The name of the company of that code in the program folder's company
// table (50 characters, blanks when there is none); 40 blanks for an empty
// code.
std::string GETCOMPANYNAME(const rt::Value& code);

}  // namespace exchange_windows

// The principals of a company: the list through which they are kept and
// the current one is chosen (PCOMPANYBROWSER), its lookup list
// (PCOMPANYSELECTIONBROWSER), and the list of principals whose data are at
// the program's version, over which other routines loop.
#pragma once

#include <string>

#include "app/principals.names.h"
#include "ui/window/table.h"

namespace app {

// {{code, alias}, ...} of the principals whose data are at the program's
// version, in code order; {{"1", ""}} without the multi-principal setting.
rt::Array GETPCOMPANYARRAY();
// The version table has a row of the program's version for the principal.
bool CHKVERUPD(const rt::Value& code);

void register_principals();

}  // namespace app

class PCOMPANYBROWSER : public ui::TBTABLE {
    RT_CLASS(PCOMPANYBROWSER)
    RT_IVAR(PREVPCOMP)
    RT_METHOD(POSTINIT, ADDTOOLBAR, TBSELECT_, TBEXIT, SVERIFY)
public:
    rt::Value PREVPCOMP{std::string()};

    rt::Value POSTINIT(rt::Args a) override;
    rt::Value ADDTOOLBAR(rt::Args a) override;
    rt::Value TBSELECT_(rt::Args a);
    rt::Value TBEXIT(rt::Args a) override;
    rt::Value SVERIFY(rt::Args a);
};

class PCOMPANYSELECTIONBROWSER : public ui::TBTABLE {
    RT_CLASS(PCOMPANYSELECTIONBROWSER)
    RT_IVAR(PREVPCOMP)
    RT_METHOD(POSTINIT)
public:
    rt::Value PREVPCOMP{std::string()};

    rt::Value POSTINIT(rt::Args a) override;
};

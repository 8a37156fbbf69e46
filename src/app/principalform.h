// PCOMPANYWINDOW, "Edit Principal Information": name, code (never changed
// once stored; "D", "R" and "1" refused for a new one), addresses, printing
// code, remarks and trade kind of one principal. Removal is refused for the
// current principal and for one with stock or products in its own tables.
#pragma once

#include "app/principalform.names.h"
#include "ui/framework/form.h"

class PCOMPANYWINDOW : public ui::TBFORM {
    RT_CLASS(PCOMPANYWINDOW)
    RT_METHOD(INIT, TBVALID_MPCCODE, TBVALID_MPCNAME, TBDEL)
public:
    rt::Value INIT(rt::Args a) override;
    rt::Value TBINIT(rt::Args a) override;
    rt::Value TBREAD(rt::Args a) override;
    rt::Value TBUPDATE(rt::Args a) override;
    rt::Value TBVALIDATERECORD(rt::Args a) override;
    rt::Value TBVALID_MPCCODE(rt::Args a);
    rt::Value TBVALID_MPCNAME(rt::Args a);
    rt::Value TBDEL(rt::Args a) override;

private:
    rt::Value ctl(const rt::Symbol& member);
};

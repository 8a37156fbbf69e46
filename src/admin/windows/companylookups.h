// The company lookups: a company named by its name (ECOMPANYNAMESLE) or
// its code (ECOMPANYCODESLE) in an edit over the program folder's company
// table, with the pop-up company list COMPANYSLEBROWSER under it. The
// window that places an edit builds its list with CREATETABLE; the list
// keeps hidden companies out while the hidden-company filter is on and
// offers no Add, Modify or Remove.
#pragma once

#include "admin/windows/companylookups.names.h"
#include "ui/lookups/tablesle.h"
#include "ui/window/table.h"

class COMPANYSLEBROWSER : public ui::TBTABLE {
    RT_CLASS(COMPANYSLEBROWSER)
    RT_METHOD(POSTINIT)
public:
    rt::Value POSTINIT(rt::Args a) override;
};

class ECOMPANYNAMESLE : public ui::EMPTYTBTABLESLE {
    RT_CLASS(ECOMPANYNAMESLE)
    RT_METHOD(PREINIT)
public:
    rt::Value PREINIT(rt::Args a) override;
};

class ECOMPANYCODESLE : public ui::EMPTYTBTABLESLE {
    RT_CLASS(ECOMPANYCODESLE)
    RT_METHOD(PREINIT)
public:
    rt::Value PREINIT(rt::Args a) override;
};

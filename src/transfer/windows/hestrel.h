// The Hestrel manufacturer export: its menu (HESTRELMAINMENU,
// HESTRELSALEMAINMENU), the transaction window HESTRELEXPORTTXTSALES (the
// period's "Sales.TXT", "Inventory.TXT" and "Disteffe.TXT", or the scheme
// file "OrdSche.TXT") and the master window HESTRELEXPORTTXTMASTER
// ("SalesTeam.TXT", "Routmast.TXT", "Custmast.TXT"). The files and their
// runs are transfer/hestrelfiles.h.
#pragma once

#include <cstdint>
#include <string>

#include "platform/gui/menu.h"
#include "transfer/hestrelfiles.h"
#include "transfer/windows/hestrel.names.h"
#include "ui/dialogs/paramwin.h"

namespace transfer {

class HESTRELEXPORTTXTSALES : public ui::PARAMETERDATAWINDOW {
    RT_CLASS(HESTRELEXPORTTXTSALES)
    RT_IVAR(DATEFROM, DATEUPTO, MGARRAY, MGRNGARRAY, MGLIST, PATH, STKCODE, MPACKAGE, MSCHEME)
    RT_METHOD(INIT, SHOW, PUSHOKBUTTON, PBGROUPLIST, EXPORTTRANSACTION, EXPORTSCHEME)
public:
    rt::Value DATEFROM;
    rt::Value DATEUPTO;
    rt::Value MGARRAY;
    rt::Value MGRNGARRAY;
    std::string MGLIST;
    std::string PATH;
    std::string STKCODE;
    std::string MPACKAGE;
    bool MSCHEME = false;

    rt::Value INIT(rt::Args a) override;
    // SHOW(package, scheme flag).
    rt::Value SHOW(rt::Args a) override;
    rt::Value PUSHOKBUTTON(rt::Args a) override;
    rt::Value PBGROUPLIST(rt::Args a);
    // The period's sales, inventory and distributor-effectiveness files.
    bool EXPORTTRANSACTION();
    // The period's scheme file.
    bool EXPORTSCHEME();
};

class HESTRELEXPORTTXTMASTER : public ui::PARAMETERDATAWINDOW {
    RT_CLASS(HESTRELEXPORTTXTMASTER)
    RT_IVAR(DATEFROM, DATEUPTO, MGARRAY, MGRNGARRAY, MGLIST, PATH, STKCODE, LRURAL, MPACKAGE)
    RT_METHOD(INIT, SHOW, PUSHOKBUTTON, EXPORTMASTERDATA)
public:
    rt::Value DATEFROM;
    rt::Value DATEUPTO;
    rt::Value MGARRAY;
    rt::Value MGRNGARRAY;
    std::string MGLIST;
    std::string PATH;
    std::string STKCODE;
    bool LRURAL = false;
    std::string MPACKAGE;

    rt::Value INIT(rt::Args a) override;
    // SHOW(rural flag, package).
    rt::Value SHOW(rt::Args a) override;
    rt::Value PUSHOKBUTTON(rt::Args a) override;
    // The sales-team, route and customer files.
    bool EXPORTMASTERDATA();
};

class HESTRELMAINMENU : public gui::MENU {
    RT_CLASS(HESTRELMAINMENU)
    RT_METHOD(SYSTEMCONTROL)
public:
    rt::Value INIT(rt::Args a) override;
    // "Change &Principal" shown by the multi-principal setting.
    rt::Value SYSTEMCONTROL(rt::Args a);
};

class HESTRELSALEMAINMENU : public HESTRELMAINMENU {
    RT_CLASS(HESTRELSALEMAINMENU)
    RT_IVAR(MPACKAGE)
public:
    std::string MPACKAGE;
    // INIT(owner, package).
    rt::Value INIT(rt::Args a) override;
};

}  // namespace transfer

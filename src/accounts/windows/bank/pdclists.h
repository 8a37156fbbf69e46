// The lists of post-dated cheques: PDCBROWSER over the cheques of one side
// (received "Rp ", issued "Ip ") with the party's name, the entry form
// PDCHDRWINDOW behind Add, Modify and Remove, a refusal to remove a cheque
// presented into a voucher, and a Cancel button; PDCRECEIPTBROWSER and
// PDCISSUEBROWSER for each side. PDCLISTBROWSER lists the cheques of a side
// still pending, PDCISSUELISTBROWSER and PDCRECEIPTLISTBROWSER for each.
#pragma once

#include <string>

#include "accounts/windows/bank/pdclists.names.h"
#include "ui/window/table.h"

class PDCBROWSER : public ui::TBTABLE {
    RT_CLASS(PDCBROWSER)
    RT_IVAR(MPDCSR, LALLOWMODIFY)
    RT_METHOD(POSTINIT, ADDTOOLBAR, CANCELPDC, TBREMOVE, TBPRINT)
public:
    std::string MPDCSR;
    bool LALLOWMODIFY = false;

    // POSTINIT(owner, id, server, options, series, caption).
    rt::Value POSTINIT(rt::Args a) override;
    rt::Value ADDTOOLBAR(rt::Args a);
    rt::Value CANCELPDC(rt::Args a);
    rt::Value TBREMOVE(rt::Args a);
    rt::Value TBPRINT(rt::Args a);
};

class PDCRECEIPTBROWSER : public PDCBROWSER {
    RT_CLASS(PDCRECEIPTBROWSER)
    RT_METHOD(POSTINIT)
public:
    rt::Value POSTINIT(rt::Args a) override;
};

class PDCISSUEBROWSER : public PDCBROWSER {
    RT_CLASS(PDCISSUEBROWSER)
    RT_METHOD(POSTINIT, TBMODIFY)
public:
    rt::Value POSTINIT(rt::Args a) override;
    // TBMODIFY(bills may be added := FALSE).
    rt::Value TBMODIFY(rt::Args a);
};

class PDCLISTBROWSER : public ui::TBTABLE {
    RT_CLASS(PDCLISTBROWSER)
    RT_IVAR(MPDCMSR)
    RT_METHOD(POSTINIT, TBPRINT)
public:
    std::string MPDCMSR;

    // POSTINIT(owner, id, server, options, series, caption).
    rt::Value POSTINIT(rt::Args a) override;
    rt::Value TBPRINT(rt::Args a);
};

class PDCISSUELISTBROWSER : public PDCLISTBROWSER {
    RT_CLASS(PDCISSUELISTBROWSER)
    RT_METHOD(POSTINIT)
public:
    rt::Value POSTINIT(rt::Args a) override;
};

class PDCRECEIPTLISTBROWSER : public PDCLISTBROWSER {
    RT_CLASS(PDCRECEIPTLISTBROWSER)
    RT_METHOD(POSTINIT)
public:
    rt::Value POSTINIT(rt::Args a) override;
};

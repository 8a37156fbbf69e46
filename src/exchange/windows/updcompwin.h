// UPDCOMPWIN, "Compare Supplier": what the store's suppliers on the online
// ordering service offer for chosen products. "Group List" picks product
// groups and "Select Products" the products of those groups that carry a
// UPC. "GetData" compares them at once (or, when the user declines a fresh
// download, shows the offers kept from earlier answers); "Send Request"
// lodges a comparison with the service, which answers a reference id,
// kept in OMREF and offered in the list; with a reference id received,
// "GetData" fetches the suppliers' answers to the one chosen in the list.
// Every offer downloaded is kept in the cache EREQUEST. A call that fails
// is said with its reason, and an answer line that is not whole is named,
// never shown shifted.
#pragma once

#include "exchange/windows/updcompwin.names.h"
#include "ui/framework/datawin.h"

namespace exchange_windows {

class UPDCOMPWIN : public ui::TBDATAWINDOW {
    RT_CLASS(UPDCOMPWIN)
    RT_METHOD(INIT, POSTINIT, SHOW, DESTROY, PBEXIT, PBGROUPLIST, PBSELECT, PBSEND, PBGETDATA, FILLREFID)
    RT_METHOD(GETPRICEBROWSERCOL, BYPRODUCT, BYREFID)
    RT_IVAR(GROUPTBL, PRODTBL, CATTBL, UPCTBL, MACARR, MACRNGARR, GPDRNGARRAY, OPRICEARRSERVER)
public:
    rt::Value GROUPTBL, PRODTBL, CATTBL, UPCTBL;
    rt::Value MACARR, MACRNGARR, GPDRNGARRAY;
    rt::Value OPRICEARRSERVER;

    rt::Value INIT(rt::Args a);
    rt::Value POSTINIT(rt::Args a) override;
    rt::Value SHOW(rt::Args a) override;
    rt::Value DESTROY(rt::Args a) override;
    rt::Value PBEXIT();
    rt::Value PBGROUPLIST(rt::Args a);
    rt::Value PBSELECT();
    rt::Value PBSEND();
    rt::Value PBGETDATA();
    rt::Value FILLREFID(rt::Args a);
    rt::Value GETPRICEBROWSERCOL();
    rt::Value EDITFOCUSCHANGE(gui::EVENT* e) override;
    rt::Value BYPRODUCT();
    rt::Value BYREFID();
};

}  // namespace exchange_windows

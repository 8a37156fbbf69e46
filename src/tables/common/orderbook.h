// The order book C_FDDTL: items to be ordered from suppliers and the orders
// received for them (one row per product line of an order entry), with the
// two views over its file.
#pragma once

#include "core/dbfserver.h"
#include "tables/common/orderbook.names.h"

class C_FDDTL : public DBFSERVER {
    RT_CLASS(C_FDDTL)
    RT_IVAR(PD1MSTTBL)
    RT_ACCESS(FDAMOUNT, PARTYCD, PDNAME)
    RT_METHOD(PURCHORDERBROWSERCOLS, PRECHANGE, POSTCHANGE)
public:
    rt::Value PD1MSTTBL;  // a PRODUCT table in code order that its user attaches

    // RATE x QTY1.
    double FDAMOUNT();
    // The supplier code SUPCD under the name other tables give their party code.
    rt::Value PARTYCD();
    rt::Value SET_PARTYCD(const rt::Value& v);
    // The product's name from PD1MSTTBL (blank when missing).
    rt::Value PDNAME();
    // The purchase-order pick list's columns {caption, field, width}.
    rt::Array PURCHORDERBROWSERCOLS();
    rt::Value PRECHANGE(rt::Args a);
    rt::Value POSTCHANGE(rt::Args a);
};

class ORDERBOOKDETAILBROWSER_FDDTL : public C_FDDTL {
    RT_CLASS(ORDERBOOKDETAILBROWSER_FDDTL)
    RT_IVAR(SUPMSTTBL)
    RT_METHOD(PREINIT)
public:
    rt::Value SUPMSTTBL;
    rt::Value PREINIT(rt::Args a);
};

class PURCHASEORDERDETAIL_FDDTL : public C_FDDTL {
    RT_CLASS(PURCHASEORDERDETAIL_FDDTL)
    RT_METHOD(PREINIT)
public:
    rt::Value PREINIT(rt::Args a);
};

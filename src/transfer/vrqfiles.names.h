// Written by cmake/declared_classes.py from src/transfer/vrqfiles.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "platform/runtime/symbol.h"
#include "platform/runtime/value.h"
#include "transfer/vrqfiles.h"

// VRQSST: its fields.
struct VRQSST::Fld {
    static const ::rt::Symbol& STK_CODE() { return "STK_CODE"_sym; }
    static const ::rt::Symbol& CUST_CODE() { return "CUST_CODE"_sym; }
    static const ::rt::Symbol& PROD_CODE() { return "PROD_CODE"_sym; }
    static const ::rt::Symbol& TRAN_DATE() { return "TRAN_DATE"_sym; }
    static const ::rt::Symbol& INV_NUM() { return "INV_NUM"_sym; }
    static const ::rt::Symbol& BATCH_NUM() { return "BATCH_NUM"_sym; }
    static const ::rt::Symbol& EXP_DATE() { return "EXP_DATE"_sym; }
    static const ::rt::Symbol& QTY() { return "QTY"_sym; }
    static const ::rt::Symbol& FREE_UNITS() { return "FREE_UNITS"_sym; }
    static const ::rt::Symbol& DISCOUNTS() { return "DISCOUNTS"_sym; }
    static const ::rt::Symbol& SALE_PRICE() { return "SALE_PRICE"_sym; }
    static const ::rt::Symbol& SALE_TAX() { return "SALE_TAX"_sym; }
    static const ::rt::Symbol& TRAN_TYPE() { return "TRAN_TYPE"_sym; }
};

// VRQSPD: its fields, its orders (Tag).
struct VRQSPD::Fld {
    static const ::rt::Symbol& STK_CODE() { return "STK_CODE"_sym; }
    static const ::rt::Symbol& COMP_CODE() { return "COMP_CODE"_sym; }
    static const ::rt::Symbol& COMP_NAME() { return "COMP_NAME"_sym; }
    static const ::rt::Symbol& PROD_CODE() { return "PROD_CODE"_sym; }
    static const ::rt::Symbol& PROD_NAME() { return "PROD_NAME"_sym; }
    static const ::rt::Symbol& PACK_NAME() { return "PACK_NAME"_sym; }
    static const ::rt::Symbol& PRICE() { return "PRICE"_sym; }
};

struct VRQSPD::Tag {
    static ::rt::Value PROD_CD() { return ::rt::Value("PROD_CD"); }
};

// VRQSCU: its fields, its orders (Tag).
struct VRQSCU::Fld {
    static const ::rt::Symbol& STK_CODE() { return "STK_CODE"_sym; }
    static const ::rt::Symbol& CUST_CODE() { return "CUST_CODE"_sym; }
    static const ::rt::Symbol& CUST_NAME() { return "CUST_NAME"_sym; }
    static const ::rt::Symbol& CUST_ADD() { return "CUST_ADD"_sym; }
    static const ::rt::Symbol& CUST_ADD1() { return "CUST_ADD1"_sym; }
    static const ::rt::Symbol& CUST_ADD2() { return "CUST_ADD2"_sym; }
    static const ::rt::Symbol& CITY() { return "CITY"_sym; }
    static const ::rt::Symbol& STATE() { return "STATE"_sym; }
    static const ::rt::Symbol& ZIP() { return "ZIP"_sym; }
    static const ::rt::Symbol& TEL() { return "TEL"_sym; }
};

struct VRQSCU::Tag {
    static ::rt::Value CUST_CD() { return ::rt::Value("CUST_CD"); }
};

// VRQPST: its fields.
struct VRQPST::Fld {
    static const ::rt::Symbol& STKCODE() { return "STKCODE"_sym; }
    static const ::rt::Symbol& SOURCE() { return "SOURCE"_sym; }
    static const ::rt::Symbol& PRODCD() { return "PRODCD"_sym; }
    static const ::rt::Symbol& TRANDATE() { return "TRANDATE"_sym; }
    static const ::rt::Symbol& BILLNO() { return "BILLNO"_sym; }
    static const ::rt::Symbol& BATCHNO() { return "BATCHNO"_sym; }
    static const ::rt::Symbol& TRANTYPE() { return "TRANTYPE"_sym; }
    static const ::rt::Symbol& UNITS() { return "UNITS"_sym; }
    static const ::rt::Symbol& PRICE() { return "PRICE"_sym; }
    static const ::rt::Symbol& REMARKS() { return "REMARKS"_sym; }
};

// VRQPPD: its members, its fields, its orders (Tag).
struct VRQPPD::Msg {
    static const ::rt::Symbol& PRODDESC() { return "PRODDESC"_sym; }
};

struct VRQPPD::Fld {
    static const ::rt::Symbol& STKCODE() { return "STKCODE"_sym; }
    static const ::rt::Symbol& SOURCECD() { return "SOURCECD"_sym; }
    static const ::rt::Symbol& PRODCD() { return "PRODCD"_sym; }
    static const ::rt::Symbol& PRODDESC() { return "PRODDESC"_sym; }
    static const ::rt::Symbol& REMARKS() { return "REMARKS"_sym; }
};

struct VRQPPD::Tag {
    static ::rt::Value PD_CD() { return ::rt::Value("PD_CD"); }
};

// VRQPRICE: its fields, its orders (Tag).
struct VRQPRICE::Fld {
    static const ::rt::Symbol& STK_CODE() { return "STK_CODE"_sym; }
    static const ::rt::Symbol& INV_NO() { return "INV_NO"_sym; }
    static const ::rt::Symbol& INV_DATE() { return "INV_DATE"_sym; }
    static const ::rt::Symbol& PROD_CODE() { return "PROD_CODE"_sym; }
    static const ::rt::Symbol& PROD_NAME() { return "PROD_NAME"_sym; }
    static const ::rt::Symbol& PACK_SIZE() { return "PACK_SIZE"_sym; }
    static const ::rt::Symbol& COMP_NAME() { return "COMP_NAME"_sym; }
    static const ::rt::Symbol& COMP_CODE() { return "COMP_CODE"_sym; }
    static const ::rt::Symbol& BATCHNUM() { return "BATCHNUM"_sym; }
    static const ::rt::Symbol& EXPDATE() { return "EXPDATE"_sym; }
    static const ::rt::Symbol& PTS() { return "PTS"_sym; }
    static const ::rt::Symbol& PTRS() { return "PTRS"_sym; }
    static const ::rt::Symbol& MRP() { return "MRP"_sym; }
    static const ::rt::Symbol& MRP_INCVAT() { return "MRP_INCVAT"_sym; }
    static const ::rt::Symbol& PTR_INCVAT() { return "PTR_INCVAT"_sym; }
    static const ::rt::Symbol& VAT_VALUE() { return "VAT_VALUE"_sym; }
};

struct VRQPRICE::Tag {
    static ::rt::Value PD_CD() { return ::rt::Value("PD_CD"); }
};

// VRQRMRP: its fields, its orders (Tag).
struct VRQRMRP::Fld {
    static const ::rt::Symbol& RET_CODE() { return "RET_CODE"_sym; }
    static const ::rt::Symbol& PROD_CODE() { return "PROD_CODE"_sym; }
    static const ::rt::Symbol& PROD_NAME() { return "PROD_NAME"_sym; }
    static const ::rt::Symbol& PACK_NAME() { return "PACK_NAME"_sym; }
    static const ::rt::Symbol& COMP_CODE() { return "COMP_CODE"_sym; }
    static const ::rt::Symbol& COMP_NAME() { return "COMP_NAME"_sym; }
    static const ::rt::Symbol& BATCH_NUM() { return "BATCH_NUM"_sym; }
    static const ::rt::Symbol& EXP_DATE() { return "EXP_DATE"_sym; }
    static const ::rt::Symbol& PUR_QTY() { return "PUR_QTY"_sym; }
    static const ::rt::Symbol& FREE_QTY() { return "FREE_QTY"_sym; }
    static const ::rt::Symbol& PTR() { return "PTR"_sym; }
    static const ::rt::Symbol& PTR_INCVAT() { return "PTR_INCVAT"_sym; }
    static const ::rt::Symbol& VAT_VALUE() { return "VAT_VALUE"_sym; }
    static const ::rt::Symbol& MRP() { return "MRP"_sym; }
    static const ::rt::Symbol& MRP_INCVAT() { return "MRP_INCVAT"_sym; }
    static const ::rt::Symbol& MRP_VALUE() { return "MRP_VALUE"_sym; }
};

struct VRQRMRP::Tag {
    static ::rt::Value PD_CD() { return ::rt::Value("PD_CD"); }
};

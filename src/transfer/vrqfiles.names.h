// Written by cmake/declared_classes.py from src/transfer/vrqfiles.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"
#include "platform/runtime/value.h"

// Declared at global scope so that the rt::ClassNames specializations at the end can name the
// classes while they are still incomplete; vrqfiles.h defines them after including this header.
class VRQSST;
class VRQSPD;
class VRQSCU;
class VRQPST;
class VRQPPD;
class VRQPRICE;
class VRQRMRP;

namespace names {

// VRQSST: its fields.
struct VRQSST {
    // Code that names a field through these accessors has its spelling checked by the compiler,
    // where a mistyped string would surface only at run time. Each name must match an entry of
    // VRQSST_decl::kFields.
    struct Fld {
        static const ::rt::Symbol& STK_CODE() { return "STK_CODE"_sym; }
        static const ::rt::Symbol& CUST_CODE() { return "CUST_CODE"_sym; }
        static const ::rt::Symbol& PROD_CODE() { return "PROD_CODE"_sym; }
        static const ::rt::Symbol& TRAN_DATE() { return "TRAN_DATE"_sym; }
        static const ::rt::Symbol& INV_NUM() { return "INV_NUM"_sym; }
        static const ::rt::Symbol& BATCH_NUM() { return "BATCH_NUM"_sym; }
        // Six characters of text in this table, whereas EXP_DATE of VRQRMRP and EXPDATE of
        // VRQPRICE are date fields; a value cannot be carried across without conversion.
        static const ::rt::Symbol& EXP_DATE() { return "EXP_DATE"_sym; }
        static const ::rt::Symbol& QTY() { return "QTY"_sym; }
        static const ::rt::Symbol& FREE_UNITS() { return "FREE_UNITS"_sym; }
        // Holds two digits only. Rows whose discount does not fit are counted and reported through
        // vrq::report_unfit_discounts.
        static const ::rt::Symbol& DISCOUNTS() { return "DISCOUNTS"_sym; }
        static const ::rt::Symbol& SALE_PRICE() { return "SALE_PRICE"_sym; }
        static const ::rt::Symbol& SALE_TAX() { return "SALE_TAX"_sym; }
        static const ::rt::Symbol& TRAN_TYPE() { return "TRAN_TYPE"_sym; }
    };

    // Declared but never defined here, because the table has no names of these kinds. The scopes
    // still exist as types, so rt::ClassNames<::VRQSST> offers all of them, but a use such as
    // Tag::PROD_CD() does not compile.
    struct Msg;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// VRQSPD: its fields, its orders (Tag).
struct VRQSPD {
    // The stockist, company and product fields share their spelling with VRQPRICE, but the pack is
    // PACK_NAME here and PACK_SIZE there.
    struct Fld {
        static const ::rt::Symbol& STK_CODE() { return "STK_CODE"_sym; }
        static const ::rt::Symbol& COMP_CODE() { return "COMP_CODE"_sym; }
        static const ::rt::Symbol& COMP_NAME() { return "COMP_NAME"_sym; }
        static const ::rt::Symbol& PROD_CODE() { return "PROD_CODE"_sym; }
        static const ::rt::Symbol& PROD_NAME() { return "PROD_NAME"_sym; }
        static const ::rt::Symbol& PACK_NAME() { return "PACK_NAME"_sym; }
        static const ::rt::Symbol& PRICE() { return "PRICE"_sym; }
    };

    // Orders are handed out as rt::Value, made anew on each call, not as symbols like the fields.
    // The string is the tag's name, PROD_CD, and not its key field, PROD_CODE.
    struct Tag {
        static ::rt::Value PROD_CD() { return ::rt::Value("PROD_CD"); }
    };

    struct Msg;
    struct Ctl;
    struct Ids;
    struct Var;
};

// VRQSCU: its fields, its orders (Tag).
struct VRQSCU {
    // The address takes three fields of unequal width: CUST_ADD and CUST_ADD1 hold 50 characters,
    // CUST_ADD2 only 40.
    struct Fld {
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

    // The order CUST_CD is keyed on the field CUST_CODE; the two names are easily confused and are
    // not interchangeable.
    struct Tag {
        static ::rt::Value CUST_CD() { return ::rt::Value("CUST_CD"); }
    };

    struct Msg;
    struct Ctl;
    struct Ids;
    struct Var;
};

// VRQPST: its fields.
struct VRQPST {
    // The purchase tables spell several names in their own way: STKCODE, PRODCD, TRANDATE and
    // BATCHNO stand where the sales table has STK_CODE, PROD_CODE, TRAN_DATE and BATCH_NUM. Code
    // shared between the two cannot use one set of names for both.
    struct Fld {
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

    // Tag stays undefined here as in VRQSST: both transaction tables are declared without an
    // index.
    struct Msg;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// VRQPPD: its members, its fields, its orders (Tag).
struct VRQPPD {
    // The only defined Msg scope among these classes. Its PRODDESC is the method that composes a
    // description of at most 36 characters.
    struct Msg {
        static const ::rt::Symbol& PRODDESC() { return "PRODDESC"_sym; }
    };

    struct Fld {
        static const ::rt::Symbol& STKCODE() { return "STKCODE"_sym; }
        static const ::rt::Symbol& SOURCECD() { return "SOURCECD"_sym; }
        static const ::rt::Symbol& PRODCD() { return "PRODCD"_sym; }
        // Same spelling as Msg::PRODDESC, but this names the stored field of 41 characters.
        // VRQPPD::PRODDESC() asks for the field by this symbol and cuts its pieces from what it
        // gets.
        static const ::rt::Symbol& PRODDESC() { return "PRODDESC"_sym; }
        static const ::rt::Symbol& REMARKS() { return "REMARKS"_sym; }
    };

    // PD_CD is keyed on PRODCD here, but on PROD_CODE in VRQPRICE and VRQRMRP, so the same tag
    // name does not imply the same field name.
    struct Tag {
        static ::rt::Value PD_CD() { return ::rt::Value("PD_CD"); }
    };

    struct Ctl;
    struct Ids;
    struct Var;
};

// VRQPRICE: its fields, its orders (Tag).
struct VRQPRICE {
    // Invoice, batch and expiry are INV_NO, BATCHNUM and EXPDATE here, against INV_NUM, BATCH_NUM
    // and EXP_DATE in the sales table.
    struct Fld {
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
        // The declaration gives this field the second name PTR, but the accessor exists only as
        // PTRS.
        static const ::rt::Symbol& PTRS() { return "PTRS"_sym; }
        static const ::rt::Symbol& MRP() { return "MRP"_sym; }
        static const ::rt::Symbol& MRP_INCVAT() { return "MRP_INCVAT"_sym; }
        static const ::rt::Symbol& PTR_INCVAT() { return "PTR_INCVAT"_sym; }
        static const ::rt::Symbol& VAT_VALUE() { return "VAT_VALUE"_sym; }
    };

    struct Tag {
        static ::rt::Value PD_CD() { return ::rt::Value("PD_CD"); }
    };

    struct Msg;
    struct Ctl;
    struct Ids;
    struct Var;
};

// VRQRMRP: its fields, its orders (Tag).
struct VRQRMRP {
    // The first field is RET_CODE, not STK_CODE, though it has the same four characters. This
    // table has both MRP and MRP_VALUE; VRQPRICE has only the first.
    struct Fld {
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

    // Must stay equal to the tag in VRQRMRP_decl::kTags, since the string is passed on at run time
    // and the compiler cannot compare the two.
    struct Tag {
        static ::rt::Value PD_CD() { return ::rt::Value("PD_CD"); }
    };

    struct Msg;
    struct Ctl;
    struct Ids;
    struct Var;
};

}  // namespace names

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::VRQSST> : ::names::VRQSST {};
// By inheritance rt::ClassNames<::VRQSPD>::Fld is names::VRQSPD::Fld. The leading colons keep the
// table class ::VRQSPD apart from the scope struct of the same name. A specialization must be
// declared before anything instantiates the template for that class, so these stand ahead of the
// class definitions.
template <>
struct rt::ClassNames<::VRQSPD> : ::names::VRQSPD {};
template <>
struct rt::ClassNames<::VRQSCU> : ::names::VRQSCU {};
template <>
struct rt::ClassNames<::VRQPST> : ::names::VRQPST {};
template <>
struct rt::ClassNames<::VRQPPD> : ::names::VRQPPD {};
template <>
struct rt::ClassNames<::VRQPRICE> : ::names::VRQPRICE {};
template <>
struct rt::ClassNames<::VRQRMRP> : ::names::VRQRMRP {};

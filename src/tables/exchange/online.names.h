// Written by cmake/declared_classes.py from src/tables/exchange/online.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"
#include "platform/runtime/value.h"

class INV_DTL;
class PAYINFO;
class OMUPDDT;
class EREQUEST;
class OMREF;
class EORDER;
class EPOHDR;
class EPODTL;
class MACADDR;
class EUPC;

namespace names {

// INV_DTL: its fields, its orders (Tag).
struct INV_DTL {
    struct Fld {
        static const ::rt::Symbol& TRANSR() { return "TRANSR"_sym; }
        static const ::rt::Symbol& TRANNO() { return "TRANNO"_sym; }
        static const ::rt::Symbol& TRANDT() { return "TRANDT"_sym; }
        static const ::rt::Symbol& CHNO() { return "CHNO"_sym; }
        static const ::rt::Symbol& CHDT() { return "CHDT"_sym; }
        static const ::rt::Symbol& SUPCODE() { return "SUPCODE"_sym; }
        static const ::rt::Symbol& SUPPDCODE() { return "SUPPDCODE"_sym; }
        static const ::rt::Symbol& SUPPDNAME() { return "SUPPDNAME"_sym; }
        static const ::rt::Symbol& SUPPDPACK() { return "SUPPDPACK"_sym; }
        static const ::rt::Symbol& BUYCODE() { return "BUYCODE"_sym; }
        static const ::rt::Symbol& BUYPDCODE() { return "BUYPDCODE"_sym; }
        static const ::rt::Symbol& UPC() { return "UPC"_sym; }
        static const ::rt::Symbol& REASON() { return "REASON"_sym; }
        static const ::rt::Symbol& BATCH() { return "BATCH"_sym; }
        static const ::rt::Symbol& QTY() { return "QTY"_sym; }
        static const ::rt::Symbol& FREEQTY() { return "FREEQTY"_sym; }
        static const ::rt::Symbol& MRP() { return "MRP"_sym; }
        static const ::rt::Symbol& RATE() { return "RATE"_sym; }
        static const ::rt::Symbol& EXPDT() { return "EXPDT"_sym; }
        static const ::rt::Symbol& PACKCONV() { return "PACKCONV"_sym; }
        static const ::rt::Symbol& AMOUNT() { return "AMOUNT"_sym; }
        static const ::rt::Symbol& TDISCOUNT() { return "TDISCOUNT"_sym; }
        static const ::rt::Symbol& TDISCAMT() { return "TDISCAMT"_sym; }
        static const ::rt::Symbol& ADDSCH() { return "ADDSCH"_sym; }
        static const ::rt::Symbol& ADDSCHAMT() { return "ADDSCHAMT"_sym; }
        static const ::rt::Symbol& ADDDISC() { return "ADDDISC"_sym; }
        static const ::rt::Symbol& ADDDISCAMT() { return "ADDDISCAMT"_sym; }
        static const ::rt::Symbol& VATAPP() { return "VATAPP"_sym; }
        static const ::rt::Symbol& VAT() { return "VAT"_sym; }
        static const ::rt::Symbol& ADDTAX() { return "ADDTAX"_sym; }
        static const ::rt::Symbol& DBDISC() { return "DBDISC"_sym; }
        static const ::rt::Symbol& MRPINCL() { return "MRPINCL"_sym; }
        static const ::rt::Symbol& CST() { return "CST"_sym; }
        static const ::rt::Symbol& SGST() { return "SGST"_sym; }
        static const ::rt::Symbol& CGST() { return "CGST"_sym; }
        static const ::rt::Symbol& IGST() { return "IGST"_sym; }
        static const ::rt::Symbol& BASEQTY() { return "BASEQTY"_sym; }
        static const ::rt::Symbol& BASEFRQTY() { return "BASEFRQTY"_sym; }
        static const ::rt::Symbol& DUEDT() { return "DUEDT"_sym; }
        static const ::rt::Symbol& REMARKS() { return "REMARKS"_sym; }
        static const ::rt::Symbol& VERIFY() { return "VERIFY"_sym; }
        static const ::rt::Symbol& BATCHID() { return "BATCHID"_sym; }
        static const ::rt::Symbol& SUPNAME() { return "SUPNAME"_sym; }
        static const ::rt::Symbol& BUYERID() { return "BUYERID"_sym; }
        static const ::rt::Symbol& SKU() { return "SKU"_sym; }
        static const ::rt::Symbol& CHECKED() { return "CHECKED"_sym; }
        static const ::rt::Symbol& COMPNAME() { return "COMPNAME"_sym; }
        static const ::rt::Symbol& NETAMT() { return "NETAMT"_sym; }
    };

    struct Tag {
        static ::rt::Value IN_NO() { return ::rt::Value("IN_NO"); }
        static ::rt::Value IN_DT() { return ::rt::Value("IN_DT"); }
        static ::rt::Value IN_SP() { return ::rt::Value("IN_SP"); }
        static ::rt::Value IN_BH() { return ::rt::Value("IN_BH"); }
    };

    struct Msg;
    struct Ctl;
    struct Ids;
    struct Var;
};

// PAYINFO: its fields, its orders (Tag).
struct PAYINFO {
    struct Fld {
        static const ::rt::Symbol& BATCHID() { return "BATCHID"_sym; }
        static const ::rt::Symbol& BUYERID() { return "BUYERID"_sym; }
        static const ::rt::Symbol& BUYERNAME() { return "BUYERNAME"_sym; }
        static const ::rt::Symbol& BILLNO() { return "BILLNO"_sym; }
        static const ::rt::Symbol& BILLDATE() { return "BILLDATE"_sym; }
        static const ::rt::Symbol& BILLAMT() { return "BILLAMT"_sym; }
        static const ::rt::Symbol& RECDAMT() { return "RECDAMT"_sym; }
        static const ::rt::Symbol& RECDDT() { return "RECDDT"_sym; }
        static const ::rt::Symbol& CONFORMNO() { return "CONFORMNO"_sym; }
        static const ::rt::Symbol& PAYMENTID() { return "PAYMENTID"_sym; }
        static const ::rt::Symbol& SUPCODE() { return "SUPCODE"_sym; }
    };

    struct Tag {
        static ::rt::Value PY_SU() { return ::rt::Value("PY_SU"); }
    };

    struct Msg;
    struct Ctl;
    struct Ids;
    struct Var;
};

// OMUPDDT: its fields, its orders (Tag).
struct OMUPDDT {
    struct Fld {
        static const ::rt::Symbol& TRANSR() { return "TRANSR"_sym; }
        static const ::rt::Symbol& LASTDT() { return "LASTDT"_sym; }
        static const ::rt::Symbol& LASTTM() { return "LASTTM"_sym; }
    };

    struct Tag {
        static ::rt::Value OM_SR() { return ::rt::Value("OM_SR"); }
    };

    struct Msg;
    struct Ctl;
    struct Ids;
    struct Var;
};

// EREQUEST: its fields, its orders (Tag).
struct EREQUEST {
    struct Fld {
        static const ::rt::Symbol& UPC() { return "UPC"_sym; }
        static const ::rt::Symbol& SUPCODE() { return "SUPCODE"_sym; }
        static const ::rt::Symbol& SUPPDCODE() { return "SUPPDCODE"_sym; }
        static const ::rt::Symbol& SUPPDNAME() { return "SUPPDNAME"_sym; }
        static const ::rt::Symbol& SUPPDPACK() { return "SUPPDPACK"_sym; }
        static const ::rt::Symbol& RATE() { return "RATE"_sym; }
        static const ::rt::Symbol& SCHBASEQTY() { return "SCHBASEQTY"_sym; }
        static const ::rt::Symbol& SCHFREEQTY() { return "SCHFREEQTY"_sym; }
        static const ::rt::Symbol& SCHMINQTY() { return "SCHMINQTY"_sym; }
        static const ::rt::Symbol& SCHPERCENT() { return "SCHPERCENT"_sym; }
        static const ::rt::Symbol& SCHSTARTDT() { return "SCHSTARTDT"_sym; }
        static const ::rt::Symbol& SCHENDDT() { return "SCHENDDT"_sym; }
        static const ::rt::Symbol& SCHREMARK() { return "SCHREMARK"_sym; }
        static const ::rt::Symbol& STOCKIN() { return "STOCKIN"_sym; }
        static const ::rt::Symbol& STOCKUPDDT() { return "STOCKUPDDT"_sym; }
        static const ::rt::Symbol& MRP() { return "MRP"_sym; }
        static const ::rt::Symbol& STOCKQTY() { return "STOCKQTY"_sym; }
        static const ::rt::Symbol& REFID() { return "REFID"_sym; }
        static const ::rt::Symbol& ISNEXTF() { return "ISNEXTF"_sym; }
        static const ::rt::Symbol& GETRESPONS() { return "GETRESPONS"_sym; }
        static const ::rt::Symbol& ESUP() { return "ESUP"_sym; }
    };

    struct Tag {
        static ::rt::Value OM_RF() { return ::rt::Value("OM_RF"); }
        static ::rt::Value OM_UPC() { return ::rt::Value("OM_UPC"); }
    };

    struct Msg;
    struct Ctl;
    struct Ids;
    struct Var;
};

// OMREF: its fields, its orders (Tag).
struct OMREF {
    struct Fld {
        static const ::rt::Symbol& REFDATE() { return "REFDATE"_sym; }
        static const ::rt::Symbol& REFID() { return "REFID"_sym; }
        static const ::rt::Symbol& UPC() { return "UPC"_sym; }
    };

    struct Tag {
        static ::rt::Value OM_DT() { return ::rt::Value("OM_DT"); }
        static ::rt::Value OM_RF() { return ::rt::Value("OM_RF"); }
    };

    struct Msg;
    struct Ctl;
    struct Ids;
    struct Var;
};

// EORDER: its fields, its orders (Tag).
struct EORDER {
    struct Fld {
        static const ::rt::Symbol& UPC() { return "UPC"_sym; }
        static const ::rt::Symbol& ESUP() { return "ESUP"_sym; }
        static const ::rt::Symbol& SUPCODE() { return "SUPCODE"_sym; }
        static const ::rt::Symbol& SUPPDCODE() { return "SUPPDCODE"_sym; }
        static const ::rt::Symbol& SUPPDNAME() { return "SUPPDNAME"_sym; }
        static const ::rt::Symbol& SUPPDPACK() { return "SUPPDPACK"_sym; }
        static const ::rt::Symbol& RATE() { return "RATE"_sym; }
        static const ::rt::Symbol& SCHBASEQTY() { return "SCHBASEQTY"_sym; }
        static const ::rt::Symbol& SCHFREEQTY() { return "SCHFREEQTY"_sym; }
        static const ::rt::Symbol& SCHMINQTY() { return "SCHMINQTY"_sym; }
        static const ::rt::Symbol& SCHPERCENT() { return "SCHPERCENT"_sym; }
        static const ::rt::Symbol& SCHSTARTDT() { return "SCHSTARTDT"_sym; }
        static const ::rt::Symbol& SCHENDDT() { return "SCHENDDT"_sym; }
        static const ::rt::Symbol& SCHREMARK() { return "SCHREMARK"_sym; }
        static const ::rt::Symbol& STOCKIN() { return "STOCKIN"_sym; }
        static const ::rt::Symbol& STOCKUPDDT() { return "STOCKUPDDT"_sym; }
        static const ::rt::Symbol& MRP() { return "MRP"_sym; }
        static const ::rt::Symbol& STOCKQTY() { return "STOCKQTY"_sym; }
        static const ::rt::Symbol& UPDDTTM() { return "UPDDTTM"_sym; }
        static const ::rt::Symbol& SUPNAME() { return "SUPNAME"_sym; }
        static const ::rt::Symbol& COSTRATE() { return "COSTRATE"_sym; }
        static const ::rt::Symbol& STOCKSTAT() { return "STOCKSTAT"_sym; }
        static const ::rt::Symbol& CRDAYS() { return "CRDAYS"_sym; }
        static const ::rt::Symbol& ORDQTY() { return "ORDQTY"_sym; }
    };

    struct Tag {
        static ::rt::Value OD_UPC() { return ::rt::Value("OD_UPC"); }
        static ::rt::Value OD_SUP() { return ::rt::Value("OD_SUP"); }
    };

    struct Msg;
    struct Ctl;
    struct Ids;
    struct Var;
};

// EPOHDR: its fields, its orders (Tag).
struct EPOHDR {
    struct Fld {
        static const ::rt::Symbol& ORDSSR() { return "ORDSSR"_sym; }
        static const ::rt::Symbol& ORDSEQNO() { return "ORDSEQNO"_sym; }
        static const ::rt::Symbol& ORDDATE() { return "ORDDATE"_sym; }
        static const ::rt::Symbol& ORDSPCODE() { return "ORDSPCODE"_sym; }
        static const ::rt::Symbol& ORDCUCODE() { return "ORDCUCODE"_sym; }
        static const ::rt::Symbol& ORDSTATUS() { return "ORDSTATUS"_sym; }
        static const ::rt::Symbol& ORDURCODE() { return "ORDURCODE"_sym; }
        static const ::rt::Symbol& ORDTIME() { return "ORDTIME"_sym; }
    };

    struct Tag {
        static ::rt::Value EH_NO() { return ::rt::Value("EH_NO"); }
    };

    struct Msg;
    struct Ctl;
    struct Ids;
    struct Var;
};

// EPODTL: its fields, its orders (Tag).
struct EPODTL {
    struct Fld {
        static const ::rt::Symbol& POORDSSR() { return "POORDSSR"_sym; }
        static const ::rt::Symbol& POSEQNO() { return "POSEQNO"_sym; }
        static const ::rt::Symbol& POISEQNO() { return "POISEQNO"_sym; }
        static const ::rt::Symbol& POPDCODE() { return "POPDCODE"_sym; }
        static const ::rt::Symbol& POORDQTY() { return "POORDQTY"_sym; }
        static const ::rt::Symbol& PORATE() { return "PORATE"_sym; }
        static const ::rt::Symbol& POREMARK() { return "POREMARK"_sym; }
    };

    struct Tag {
        static ::rt::Value ED_NO() { return ::rt::Value("ED_NO"); }
    };

    struct Msg;
    struct Ctl;
    struct Ids;
    struct Var;
};

// MACADDR: its fields, its orders (Tag).
struct MACADDR {
    struct Fld {
        static const ::rt::Symbol& URCODE() { return "URCODE"_sym; }
        static const ::rt::Symbol& MACADDRESS() { return "MACADDRESS"_sym; }
        static const ::rt::Symbol& MACSTATUS() { return "MACSTATUS"_sym; }
        static const ::rt::Symbol& APPID() { return "APPID"_sym; }
        static const ::rt::Symbol& STATUS() { return "STATUS"_sym; }
    };

    struct Tag {
        static ::rt::Value MAC_AD() { return ::rt::Value("MAC_AD"); }
    };

    struct Msg;
    struct Ctl;
    struct Ids;
    struct Var;
};

// EUPC: its fields, its orders (Tag).
struct EUPC {
    struct Fld {
        static const ::rt::Symbol& ITEMCODE() { return "ITEMCODE"_sym; }
        static const ::rt::Symbol& UPC() { return "UPC"_sym; }
        static const ::rt::Symbol& SKU() { return "SKU"_sym; }
        static const ::rt::Symbol& PDNAME() { return "PDNAME"_sym; }
    };

    struct Tag {
        static ::rt::Value EU_CD() { return ::rt::Value("EU_CD"); }
        static ::rt::Value EU_NM() { return ::rt::Value("EU_NM"); }
    };

    struct Msg;
    struct Ctl;
    struct Ids;
    struct Var;
};

}  // namespace names

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::INV_DTL> : ::names::INV_DTL {};
template <>
struct rt::ClassNames<::PAYINFO> : ::names::PAYINFO {};
template <>
struct rt::ClassNames<::OMUPDDT> : ::names::OMUPDDT {};
template <>
struct rt::ClassNames<::EREQUEST> : ::names::EREQUEST {};
template <>
struct rt::ClassNames<::OMREF> : ::names::OMREF {};
template <>
struct rt::ClassNames<::EORDER> : ::names::EORDER {};
template <>
struct rt::ClassNames<::EPOHDR> : ::names::EPOHDR {};
template <>
struct rt::ClassNames<::EPODTL> : ::names::EPODTL {};
template <>
struct rt::ClassNames<::MACADDR> : ::names::MACADDR {};
template <>
struct rt::ClassNames<::EUPC> : ::names::EUPC {};

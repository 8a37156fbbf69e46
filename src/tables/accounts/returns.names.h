// Written by cmake/declared_classes.py from src/tables/accounts/returns.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"
#include "platform/runtime/value.h"

// Forward declarations are enough, because the specialisations at the end use the classes only as
// template arguments, which may be incomplete. They are global classes, distinct from the structs
// of the same names inside names.
class IHEADER;
class IDETAIL;
class INTCRDR;
class TDSDTL;
class TFRMHDR;
class FBTMAST;
class FBTAC;
class VATPAY;
class VATSUM;
class ITCDTL;
class DEPHDR;
class DEPDTL;
class DEPDTLSERVER;
class DLYEXHDR;
class DLYEXDTL;
class DLYHDRDETAIL;

namespace names {

// IHEADER: its fields, its orders (Tag).
struct IHEADER {
    // Going through a function makes a misspelt field a compile error, where a misspelt string
    // would fail only at run time. The text must equal the access name in IHEADER_decl::kFields.
    struct Fld {
        static const ::rt::Symbol& IHNO() { return "IHNO"_sym; }
        static const ::rt::Symbol& IHDATE() { return "IHDATE"_sym; }
        static const ::rt::Symbol& IHBASIS() { return "IHBASIS"_sym; }
        static const ::rt::Symbol& IHSCISNO() { return "IHSCISNO"_sym; }
        static const ::rt::Symbol& IHACISNO() { return "IHACISNO"_sym; }
        static const ::rt::Symbol& IHDATEFROM() { return "IHDATEFROM"_sym; }
        static const ::rt::Symbol& IHDATEUPTO() { return "IHDATEUPTO"_sym; }
        static const ::rt::Symbol& IHRATE() { return "IHRATE"_sym; }
        static const ::rt::Symbol& IHPRODUCT() { return "IHPRODUCT"_sym; }
        static const ::rt::Symbol& IHINTEREST() { return "IHINTEREST"_sym; }
        static const ::rt::Symbol& IHETYPE() { return "IHETYPE"_sym; }
    };

    // An order name is returned as a new rt::Value holding text, while fields are returned as
    // symbols, the form in which get and put receive them.
    struct Tag {
        static ::rt::Value IH_SR() { return ::rt::Value("IH_SR"); }
    };

    // Declared but left incomplete, since there is nothing to list. Using a member of such a scope
    // stops the compile, and the declaration hides a scope of the same name from a base class.
    struct Msg;
    struct Ctl;
    struct Ids;
    struct Var;
};

// IDETAIL: its members, its fields, its orders (Tag).
struct IDETAIL {
    // PRODUCT and VOUCHERNOTOPRINT are accesses and take no arguments; the other three are
    // declared as methods. A member renamed in the class needs its text here to change with it.
    struct Msg {
        static const ::rt::Symbol& PRODUCT() { return "PRODUCT"_sym; }
        static const ::rt::Symbol& INTEREST() { return "INTEREST"_sym; }
        static const ::rt::Symbol& GLPREFIX() { return "GLPREFIX"_sym; }
        static const ::rt::Symbol& VOUCHERNOTOPRINT() { return "VOUCHERNOTOPRINT"_sym; }
        static const ::rt::Symbol& POSTCHANGE() { return "POSTCHANGE"_sym; }
    };

    // Some names differ only by GL: IDGLDATE and IDDATE, IDGLAMOUNT and IDAMOUNT. GLPREFIX takes
    // its sign from IDGLAMOUNT, and the interest computation uses IDBALANCE, not either amount.
    struct Fld {
        static const ::rt::Symbol& IDIHNO() { return "IDIHNO"_sym; }
        static const ::rt::Symbol& IDGLSERIES() { return "IDGLSERIES"_sym; }
        static const ::rt::Symbol& IDGLVHNO() { return "IDGLVHNO"_sym; }
        static const ::rt::Symbol& IDGLISNO() { return "IDGLISNO"_sym; }
        static const ::rt::Symbol& IDGLDATE() { return "IDGLDATE"_sym; }
        static const ::rt::Symbol& IDGLAMOUNT() { return "IDGLAMOUNT"_sym; }
        static const ::rt::Symbol& IDDATE() { return "IDDATE"_sym; }
        static const ::rt::Symbol& IDPART() { return "IDPART"_sym; }
        static const ::rt::Symbol& IDAMOUNT() { return "IDAMOUNT"_sym; }
        static const ::rt::Symbol& IDBALANCE() { return "IDBALANCE"_sym; }
        static const ::rt::Symbol& IDDAYS() { return "IDDAYS"_sym; }
        static const ::rt::Symbol& IDRATE() { return "IDRATE"_sym; }
        static const ::rt::Symbol& IDREFVNO() { return "IDREFVNO"_sym; }
    };

    // Either order keeps the lines of a statement together; ID_DT sorts them by IDGLDATE and ID_SR
    // by IDDATE.
    struct Tag {
        static ::rt::Value ID_DT() { return ::rt::Value("ID_DT"); }
        static ::rt::Value ID_SR() { return ::rt::Value("ID_SR"); }
    };

    struct Ctl;
    struct Ids;
    struct Var;
};

// INTCRDR: its fields, its orders (Tag).
struct INTCRDR {
    // ACISNO here and in TDSDTL are the same text but columns of different tables, so the
    // enclosing struct shows which table is meant.
    struct Fld {
        static const ::rt::Symbol& ENTRYNO() { return "ENTRYNO"_sym; }
        static const ::rt::Symbol& RCPTNO() { return "RCPTNO"_sym; }
        static const ::rt::Symbol& RCPTDT() { return "RCPTDT"_sym; }
        static const ::rt::Symbol& ACISNO() { return "ACISNO"_sym; }
        static const ::rt::Symbol& INVNO() { return "INVNO"_sym; }
        static const ::rt::Symbol& INVDT() { return "INVDT"_sym; }
        static const ::rt::Symbol& DUEDT() { return "DUEDT"_sym; }
        static const ::rt::Symbol& NETAMT() { return "NETAMT"_sym; }
        static const ::rt::Symbol& RECDAMT() { return "RECDAMT"_sym; }
        static const ::rt::Symbol& CHQNO() { return "CHQNO"_sym; }
        static const ::rt::Symbol& CHQDT() { return "CHQDT"_sym; }
        static const ::rt::Symbol& LTPDAYS() { return "LTPDAYS"_sym; }
        static const ::rt::Symbol& INTRATE() { return "INTRATE"_sym; }
        static const ::rt::Symbol& INTAMT() { return "INTAMT"_sym; }
        static const ::rt::Symbol& CREATE() { return "CREATE"_sym; }
        static const ::rt::Symbol& CRDRNO() { return "CRDRNO"_sym; }
        static const ::rt::Symbol& DUEAMT() { return "DUEAMT"_sym; }
    };

    // ENTRYNO, RCPTNO and INVNO are names of fields as well as orders. Fld::INVNO() names the
    // invoice number, while Tag::INVNO() names an order whose key begins with the account, so one
    // cannot replace the other.
    struct Tag {
        static ::rt::Value ENTRYNO() { return ::rt::Value("ENTRYNO"); }
        static ::rt::Value RCPTNO() { return ::rt::Value("RCPTNO"); }
        static ::rt::Value INVNO() { return ::rt::Value("INVNO"); }
        static ::rt::Value INVRCPT() { return ::rt::Value("INVRCPT"); }
    };

    struct Msg;
    struct Ctl;
    struct Ids;
    struct Var;
};

// TDSDTL: its fields, its orders (Tag).
struct TDSDTL {
    // The account codes are easily confused: ACISNO is the account itself, TAXACISNO the tax
    // account and WDACISNO the payment account. Only ACISNO enters a key.
    struct Fld {
        static const ::rt::Symbol& TDSSEQNO() { return "TDSSEQNO"_sym; }
        static const ::rt::Symbol& TDSDATE() { return "TDSDATE"_sym; }
        static const ::rt::Symbol& ACISNO() { return "ACISNO"_sym; }
        static const ::rt::Symbol& TAXACISNO() { return "TAXACISNO"_sym; }
        static const ::rt::Symbol& TDSAMT() { return "TDSAMT"_sym; }
        static const ::rt::Symbol& TDSSCCODE() { return "TDSSCCODE"_sym; }
        static const ::rt::Symbol& TDSSCAMT() { return "TDSSCAMT"_sym; }
        static const ::rt::Symbol& TDSEDUCODE() { return "TDSEDUCODE"_sym; }
        static const ::rt::Symbol& TDSEDUCESS() { return "TDSEDUCESS"_sym; }
        static const ::rt::Symbol& WDACISNO() { return "WDACISNO"_sym; }
        static const ::rt::Symbol& WDAMOUNT() { return "WDAMOUNT"_sym; }
        static const ::rt::Symbol& CHEQUENO() { return "CHEQUENO"_sym; }
        static const ::rt::Symbol& BSRCODE() { return "BSRCODE"_sym; }
        static const ::rt::Symbol& DEPOSITDT() { return "DEPOSITDT"_sym; }
        static const ::rt::Symbol& TRNCHLNNO() { return "TRNCHLNNO"_sym; }
        static const ::rt::Symbol& REMARK() { return "REMARK"_sym; }
        static const ::rt::Symbol& TDSVHVTSR() { return "TDSVHVTSR"_sym; }
        static const ::rt::Symbol& TDSVHNO() { return "TDSVHNO"_sym; }
        static const ::rt::Symbol& TFRMSEQNO() { return "TFRMSEQNO"_sym; }
    };

    // Choose TDS_NO for one entry by its own number, TDS_FR for the entries under one TFRMHDR row,
    // TDS_AC for an account's entries by date and TDS_SR for the entry of a voucher.
    struct Tag {
        static ::rt::Value TDS_NO() { return ::rt::Value("TDS_NO"); }
        static ::rt::Value TDS_AC() { return ::rt::Value("TDS_AC"); }
        static ::rt::Value TDS_FR() { return ::rt::Value("TDS_FR"); }
        static ::rt::Value TDS_SR() { return ::rt::Value("TDS_SR"); }
    };

    struct Msg;
    struct Ctl;
    struct Ids;
    struct Var;
};

// TFRMHDR: its fields, its orders (Tag).
struct TFRMHDR {
    // FRTACKOW, SECACKOW, TRDACKOW and FTHACKOW are the first to fourth acknowledgements in that
    // order, as their captions show. FRT is the first and FTH the fourth.
    struct Fld {
        static const ::rt::Symbol& TFRMSEQNO() { return "TFRMSEQNO"_sym; }
        static const ::rt::Symbol& TFRMACISNO() { return "TFRMACISNO"_sym; }
        static const ::rt::Symbol& FRTACKOW() { return "FRTACKOW"_sym; }
        static const ::rt::Symbol& SECACKOW() { return "SECACKOW"_sym; }
        static const ::rt::Symbol& TRDACKOW() { return "TRDACKOW"_sym; }
        static const ::rt::Symbol& FTHACKOW() { return "FTHACKOW"_sym; }
        static const ::rt::Symbol& NATURE() { return "NATURE"_sym; }
        static const ::rt::Symbol& TFRISDATE() { return "TFRISDATE"_sym; }
        static const ::rt::Symbol& TFRPLACE() { return "TFRPLACE"_sym; }
        static const ::rt::Symbol& TFRNAME() { return "TFRNAME"_sym; }
        static const ::rt::Symbol& TFRDESIG() { return "TFRDESIG"_sym; }
    };

    // TFR_AC holds the account alone, so rows of one account share a key and are not sorted by
    // number within it.
    struct Tag {
        static ::rt::Value TFR_NO() { return ::rt::Value("TFR_NO"); }
        static ::rt::Value TFR_AC() { return ::rt::Value("TFR_AC"); }
    };

    struct Msg;
    struct Ctl;
    struct Ids;
    struct Var;
};

// FBTMAST: its fields, its orders (Tag).
struct FBTMAST {
    // Code uses FBTRATE with get and put. The stored name FBTATE appears only in FBTMAST_decl, so
    // it has no function here.
    struct Fld {
        static const ::rt::Symbol& FBTCODE() { return "FBTCODE"_sym; }
        static const ::rt::Symbol& FBTDESC() { return "FBTDESC"_sym; }
        static const ::rt::Symbol& FBTRATE() { return "FBTRATE"_sym; }
    };

    // The code is the whole key here, so a search for "007" is a full-key search.
    struct Tag {
        static ::rt::Value FBT_CD() { return ::rt::Value("FBT_CD"); }
    };

    struct Msg;
    struct Ctl;
    struct Ids;
    struct Var;
};

// FBTAC: its members, its fields, its orders (Tag).
struct FBTAC {
    // OACCOUNT is the instance variable and the other two are accesses that depend on it, so it
    // has to be filled before either is read.
    struct Msg {
        static const ::rt::Symbol& OACCOUNT() { return "OACCOUNT"_sym; }
        static const ::rt::Symbol& FBTACNAME() { return "FBTACNAME"_sym; }
        static const ::rt::Symbol& FBTACCURBAL() { return "FBTACCURBAL"_sym; }
    };

    // FBTCODE joins a row to its head in FBTMAST; FBTACISNO is the code both accesses look up.
    struct Fld {
        static const ::rt::Symbol& FBTCODE() { return "FBTCODE"_sym; }
        static const ::rt::Symbol& FBTACISNO() { return "FBTACISNO"_sym; }
    };

    // Finding all the accounts of a head means searching with only the leading three digits, so
    // the search must accept a partial key. A search for one exact row adds the account.
    struct Tag {
        static ::rt::Value FBT_CD() { return ::rt::Value("FBT_CD"); }
    };

    struct Ctl;
    struct Ids;
    struct Var;
};

// VATPAY: its fields, its orders (Tag).
struct VATPAY {
    // VPFRDATE and VPTODATE bound the tax period and form the VP_DT key. The due date, the deposit
    // date and the interest date are in no key, so finding a row by one of them takes a walk
    // through the table.
    struct Fld {
        static const ::rt::Symbol& VPSEQNO() { return "VPSEQNO"_sym; }
        static const ::rt::Symbol& VPFRDATE() { return "VPFRDATE"_sym; }
        static const ::rt::Symbol& VPTODATE() { return "VPTODATE"_sym; }
        static const ::rt::Symbol& VPDUEDATE() { return "VPDUEDATE"_sym; }
        static const ::rt::Symbol& VPTAXDUE() { return "VPTAXDUE"_sym; }
        static const ::rt::Symbol& VPDPAMT() { return "VPDPAMT"_sym; }
        static const ::rt::Symbol& VPDPDATE() { return "VPDPDATE"_sym; }
        static const ::rt::Symbol& VPDELAY() { return "VPDELAY"_sym; }
        static const ::rt::Symbol& VPINTPAY() { return "VPINTPAY"_sym; }
        static const ::rt::Symbol& VPINTDATE() { return "VPINTDATE"_sym; }
        static const ::rt::Symbol& VPREMARK() { return "VPREMARK"_sym; }
        static const ::rt::Symbol& VPCHLNNO() { return "VPCHLNNO"_sym; }
        static const ::rt::Symbol& VPBACISNO() { return "VPBACISNO"_sym; }
        static const ::rt::Symbol& VPBRANCH() { return "VPBRANCH"_sym; }
        static const ::rt::Symbol& VPTNAME() { return "VPTNAME"_sym; }
        static const ::rt::Symbol& VPLTFEE() { return "VPLTFEE"_sym; }
        static const ::rt::Symbol& VPVHVTSR() { return "VPVHVTSR"_sym; }
        static const ::rt::Symbol& VPVHNO() { return "VPVHNO"_sym; }
    };

    // VP_SR is searched with a number and VP_DT with sixteen characters of date text, so a value
    // made for one order does not fit the other.
    struct Tag {
        static ::rt::Value VP_SR() { return ::rt::Value("VP_SR"); }
        static ::rt::Value VP_DT() { return ::rt::Value("VP_DT"); }
    };

    struct Msg;
    struct Ctl;
    struct Ids;
    struct Var;
};

// VATSUM: its members, its fields, its orders (Tag).
struct VATSUM {
    // VSDATERNG is an access for the current row, while TRANSFERDATATONEWTBL takes arguments and
    // walks the whole table, so the row that was current is no longer so afterwards.
    struct Msg {
        static const ::rt::Symbol& VSDATERNG() { return "VSDATERNG"_sym; }
        static const ::rt::Symbol& TRANSFERDATATONEWTBL() { return "TRANSFERDATATONEWTBL"_sym; }
    };

    // VSDATE is the day of the entry, and VSDATEFROM to VSDATEUPTO is the span over which it is
    // adjusted. The transfer decides by VSDATE and VSDATEUPTO and does not look at VSDATEFROM.
    struct Fld {
        static const ::rt::Symbol& VSTYPE() { return "VSTYPE"_sym; }
        static const ::rt::Symbol& VSDATE() { return "VSDATE"_sym; }
        static const ::rt::Symbol& VSDESC() { return "VSDESC"_sym; }
        static const ::rt::Symbol& VSTOTALAMT() { return "VSTOTALAMT"_sym; }
        static const ::rt::Symbol& VSMONTHS() { return "VSMONTHS"_sym; }
        static const ::rt::Symbol& VSMONTHAMT() { return "VSMONTHAMT"_sym; }
        static const ::rt::Symbol& VSDATEFROM() { return "VSDATEFROM"_sym; }
        static const ::rt::Symbol& VSDATEUPTO() { return "VSDATEUPTO"_sym; }
    };

    // VS_DT sorts by the entry date and VS_FRDT by type and start of the span. Neither has
    // VSDATEUPTO in its key, so they cannot find entries by their end.
    struct Tag {
        static ::rt::Value VS_DT() { return ::rt::Value("VS_DT"); }
        static ::rt::Value VS_FRDT() { return ::rt::Value("VS_FRDT"); }
    };

    struct Ctl;
    struct Ids;
    struct Var;
};

// ITCDTL: its members, its fields, its orders (Tag).
struct ITCDTL {
    // IDETAIL has a POSTCHANGE too, but that one hands the widening to a shared helper, while this
    // one opens, walks and closes the table itself.
    struct Msg {
        static const ::rt::Symbol& POSTCHANGE() { return "POSTCHANGE"_sym; }
    };

    // The series is text and the bill number numeric, so the number has to be padded to six digits
    // before the two can be joined into a search value.
    struct Fld {
        static const ::rt::Symbol& ITCBILLSR() { return "ITCBILLSR"_sym; }
        static const ::rt::Symbol& ITCBILLNO() { return "ITCBILLNO"_sym; }
        static const ::rt::Symbol& ITCBILLDT() { return "ITCBILLDT"_sym; }
        static const ::rt::Symbol& ITCACISNO() { return "ITCACISNO"_sym; }
        static const ::rt::Symbol& ITCNETAMT() { return "ITCNETAMT"_sym; }
        static const ::rt::Symbol& ITCTAXABLE() { return "ITCTAXABLE"_sym; }
        static const ::rt::Symbol& ITCVATAMT() { return "ITCVATAMT"_sym; }
        static const ::rt::Symbol& ITCAMT() { return "ITCAMT"_sym; }
        static const ::rt::Symbol& ITCTAXPAY() { return "ITCTAXPAY"_sym; }
        static const ::rt::Symbol& ITCFORMNO() { return "ITCFORMNO"_sym; }
    };

    // ITC_SR finds a bill by its number; ITC_DT sorts by bill date and, within a day, by account.
    struct Tag {
        static ::rt::Value ITC_SR() { return ::rt::Value("ITC_SR"); }
        static ::rt::Value ITC_DT() { return ::rt::Value("ITC_DT"); }
    };

    struct Ctl;
    struct Ids;
    struct Var;
};

// DEPHDR: its fields, its orders (Tag).
struct DEPHDR {
    // DPHDATE is the chart's own date and enters no key; DPH_DT uses the period from DPHFRDATE to
    // DPHTODATE.
    struct Fld {
        static const ::rt::Symbol& DPHSR() { return "DPHSR"_sym; }
        static const ::rt::Symbol& DPHNO() { return "DPHNO"_sym; }
        static const ::rt::Symbol& DPHDATE() { return "DPHDATE"_sym; }
        static const ::rt::Symbol& DPHFRDATE() { return "DPHFRDATE"_sym; }
        static const ::rt::Symbol& DPHTODATE() { return "DPHTODATE"_sym; }
    };

    // The series leads both keys, so a search by number or by period needs the series as well.
    struct Tag {
        static ::rt::Value DPH_NO() { return ::rt::Value("DPH_NO"); }
        static ::rt::Value DPH_DT() { return ::rt::Value("DPH_DT"); }
    };

    struct Msg;
    struct Ctl;
    struct Ids;
    struct Var;
};

// DEPDTL: its fields, its orders (Tag).
struct DEPDTL {
    // Several names differ by one or two letters: DPDOPBAL and DPDDPOPBAL are different opening
    // balances, DPDCURBAL and DPDLCURBAL different current balances. A slip between them still
    // compiles, so check the captions in DEPDTL_decl.
    struct Fld {
        static const ::rt::Symbol& DPDSR() { return "DPDSR"_sym; }
        static const ::rt::Symbol& DPDNO() { return "DPDNO"_sym; }
        static const ::rt::Symbol& DPDACISNO() { return "DPDACISNO"_sym; }
        static const ::rt::Symbol& DEPACISNO() { return "DEPACISNO"_sym; }
        static const ::rt::Symbol& DPDOPBAL() { return "DPDOPBAL"_sym; }
        static const ::rt::Symbol& DPDDR() { return "DPDDR"_sym; }
        static const ::rt::Symbol& DPDCR() { return "DPDCR"_sym; }
        static const ::rt::Symbol& DPDBALAMT() { return "DPDBALAMT"_sym; }
        static const ::rt::Symbol& DPDDPOPBAL() { return "DPDDPOPBAL"_sym; }
        static const ::rt::Symbol& DPDDPPROV() { return "DPDDPPROV"_sym; }
        static const ::rt::Symbol& DPDDEDADJ() { return "DPDDEDADJ"_sym; }
        static const ::rt::Symbol& DPDTDPAMT() { return "DPDTDPAMT"_sym; }
        static const ::rt::Symbol& DPDCURBAL() { return "DPDCURBAL"_sym; }
        static const ::rt::Symbol& DPDLCURBAL() { return "DPDLCURBAL"_sym; }
        static const ::rt::Symbol& DPDDPRATE() { return "DPDDPRATE"_sym; }
        static const ::rt::Symbol& DPDVHSR() { return "DPDVHSR"_sym; }
        static const ::rt::Symbol& DPDVHNO() { return "DPDVHNO"_sym; }
    };

    // The order takes the text of DPH_NO from the chart's header. Several lines can share it, so a
    // search lands on the first and the rest follow.
    struct Tag {
        static ::rt::Value DPD_NO() { return ::rt::Value("DPD_NO"); }
    };

    struct Msg;
    struct Ctl;
    struct Ids;
    struct Var;
};

// DEPDTLSERVER: its members.
struct DEPDTLSERVER {
    // DPACNAME and DEPACNAME differ by one letter but name different accounts, from DPDACISNO and
    // DEPACISNO.
    struct Msg {
        static const ::rt::Symbol& OACCOUNT() { return "OACCOUNT"_sym; }
        static const ::rt::Symbol& PREINIT() { return "PREINIT"_sym; }
        static const ::rt::Symbol& DPACNAME() { return "DPACNAME"_sym; }
        static const ::rt::Symbol& DEPACNAME() { return "DEPACNAME"_sym; }
    };

    // The view adds no fields, and this incomplete Fld hides the one of its parent. That is why
    // its methods in returns.cpp write names::DEPDTL::Fld in full.
    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    // The orders likewise belong to the parent: the view's rows are searched with
    // names::DEPDTL::Tag::DPD_NO().
    struct Tag;
};

// DLYEXHDR: its fields, its orders (Tag).
struct DLYEXHDR {
    // DLYENTRYNO is the number that the lines in DLYEXDTL repeat as EXENTRYNO. DLYACISNO is the
    // account on which the view DLYHDRDETAIL expects its account table to stand.
    struct Fld {
        static const ::rt::Symbol& DLYENTRYNO() { return "DLYENTRYNO"_sym; }
        static const ::rt::Symbol& DLYENTRYDT() { return "DLYENTRYDT"_sym; }
        static const ::rt::Symbol& DLYACISNO() { return "DLYACISNO"_sym; }
        static const ::rt::Symbol& DLYTOTAMT() { return "DLYTOTAMT"_sym; }
        static const ::rt::Symbol& DLYREMARK() { return "DLYREMARK"_sym; }
        static const ::rt::Symbol& DLYCRDR() { return "DLYCRDR"_sym; }
    };

    // DLY_DT starts with the entry date, so it lists templates by day and then by account; an
    // account alone cannot be searched in it.
    struct Tag {
        static ::rt::Value DLY_NO() { return ::rt::Value("DLY_NO"); }
        static ::rt::Value DLY_DT() { return ::rt::Value("DLY_DT"); }
    };

    struct Msg;
    struct Ctl;
    struct Ids;
    struct Var;
};

// DLYEXDTL: its members, its fields, its orders (Tag).
struct DLYEXDTL {
    // The runtime name is ACCOUNT, without the underscore that the C++ member ACCOUNT_ carries.
    // Code that sets the table by name has to use this form.
    struct Msg {
        static const ::rt::Symbol& ACCOUNT() { return "ACCOUNT"_sym; }
        static const ::rt::Symbol& EXACNAME() { return "EXACNAME"_sym; }
    };

    // EXACISNO is the line's own account and may differ from the template's DLYACISNO.
    struct Fld {
        static const ::rt::Symbol& EXENTRYNO() { return "EXENTRYNO"_sym; }
        static const ::rt::Symbol& EXACISNO() { return "EXACISNO"_sym; }
        static const ::rt::Symbol& EXAMOUNT() { return "EXAMOUNT"_sym; }
        static const ::rt::Symbol& EXREMARK() { return "EXREMARK"_sym; }
    };

    // The lines of a template share one key, so DEX_NO groups them but does not sort them within
    // the group.
    struct Tag {
        static ::rt::Value DEX_NO() { return ::rt::Value("DEX_NO"); }
    };

    struct Ctl;
    struct Ids;
    struct Var;
};

// DLYHDRDETAIL: its members.
struct DLYHDRDETAIL {
    // ACCOUNT must hold the related account table before DLYACNAME is read. PREINIT is listed
    // because the view overrides it to choose its file.
    struct Msg {
        static const ::rt::Symbol& ACCOUNT() { return "ACCOUNT"_sym; }
        static const ::rt::Symbol& PREINIT() { return "PREINIT"_sym; }
        static const ::rt::Symbol& DLYACNAME() { return "DLYACNAME"_sym; }
    };

    // Fields and orders are to be taken from names::DLYEXHDR, the parent's struct, because these
    // declarations have no members.
    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

}  // namespace names

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::IHEADER> : ::names::IHEADER {};
template <>
struct rt::ClassNames<::IDETAIL> : ::names::IDETAIL {};
template <>
struct rt::ClassNames<::INTCRDR> : ::names::INTCRDR {};
template <>
struct rt::ClassNames<::TDSDTL> : ::names::TDSDTL {};
template <>
struct rt::ClassNames<::TFRMHDR> : ::names::TFRMHDR {};
template <>
struct rt::ClassNames<::FBTMAST> : ::names::FBTMAST {};
template <>
struct rt::ClassNames<::FBTAC> : ::names::FBTAC {};
template <>
struct rt::ClassNames<::VATPAY> : ::names::VATPAY {};
template <>
struct rt::ClassNames<::VATSUM> : ::names::VATSUM {};
template <>
struct rt::ClassNames<::ITCDTL> : ::names::ITCDTL {};
template <>
struct rt::ClassNames<::DEPHDR> : ::names::DEPHDR {};
template <>
struct rt::ClassNames<::DEPDTL> : ::names::DEPDTL {};
// The view has its own specialisation and does not take over that of DEPDTL, so its names are
// limited to the members it adds.
template <>
struct rt::ClassNames<::DEPDTLSERVER> : ::names::DEPDTLSERVER {};
template <>
struct rt::ClassNames<::DLYEXHDR> : ::names::DLYEXHDR {};
template <>
struct rt::ClassNames<::DLYEXDTL> : ::names::DLYEXDTL {};
// As with DEPDTLSERVER, only the view's own members come through here, not the fields of DLYEXHDR.
template <>
struct rt::ClassNames<::DLYHDRDETAIL> : ::names::DLYHDRDETAIL {};

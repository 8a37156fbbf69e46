// The first edition's setting groups: which settings the first edition
// stores in the parameter table, under which row names and type letters.
// Every row carries the current principal code (ENABLEPCUST, a setting kept
// once per company, carries "1") and the first edition's constants file.
#include "settings/edconst.h"
#include "settings/edgroups.h"
#include "settings/edrows.h"

namespace settings::ed {

namespace {

// SINVPDFOCUS: "C" while products are chosen by code (ITEMBYCODE), else "N".
Setting item_focus() {
    return Setting{Kind::Text, [] { return rt::Value(sys().ITEMBYCODE ? "C" : "N"); },
                   [](const rt::Value& v) { sys().ITEMBYCODE = v.is_string() && v.string_value() == "C"; }};
}

const RowDef kKnSystem[] = {
    {"MULTIPCOMP", ED_SYS(MULTIPCOMP)},
    {"ENABLEPCUST", ED_SYS(ENABLEPCUST), true},
    {"MEDICAL", ED_SYS(MEDICAL)},
    {"STOCKBYBATCH", ED_SYS(STOCKBYBATCH)},
    {"USEEXPIRY", ED_SYS(USEEXPIRY)},
    {"SALESINBOX", ED_SYS(SALESINBOX)},
    {"PURCHINBOX", ED_SYS(PURCHINBOX)},
    {"PDBOXWIDTH", ED_SYS(PDBOXWIDTH)},
    {"USENEGATIVEACTQTY", ED_SYS(USENEGATIVEACTQTY)},
    {"BOTHSTKCTRL", ED_SYS(BOTHSTKCTRL)},
    {"INVREMPROMPT", ED_SYS(INVREMPROMPT)},
    {"INVREMWIDTH", ED_SYS(INVREMWIDTH)},
    {"INVREMSELECT", ED_SYS(INVREMSELECT)},
    {"CARGOWIDTH", ED_SYS(CARGOWIDTH)},
    {"CMNOWIDTH", ED_SYS(CMNOWIDTH)},
    {"STRATEWIDTH", ED_SYS(STRATEWIDTH)},
    {"STQTYWIDTH", ED_SYS(STQTYWIDTH)},
    {"DISCWIDTH", ED_SYS(DISCWIDTH)},
    {"EXPLIMIT", ED_SYS(EXPLIMIT)},
    {"MENUITEMS", ED_SYS(MENUITEMS)},
    {"REPORTSTYLE", ED_SYS(REPORTSTYLE)},
    {"STOCKBASIS", ED_SYS(STOCKBASIS)},
    {"DISCBASIS", ED_SYS(DISCBASIS)},
    {"DISCLESSEX", ED_SYS(DISCLESSEX)},
    {"DISCTYPE", ED_SYS(DISCTYPE)},
    {"OVERDUEWARN", ED_SYS(OVERDUEWARN)},
    {"ONLYTPDISC", ED_SYS(ONLYTPDISC)},
    {"BRKGRT", ED_SYS(BRKGRT)},
    {"EXPIRYRT", ED_SYS(EXPIRYRT)},
    {"STOCKCTRL", ED_SYS(STOCKCTRL)},
    {"OVERDUEAMT", ED_SYS(OVERDUEAMT)},
    {"OVERDUEDAYS", ED_SYS(OVERDUEDAYS)},
    {"AUTOBATCHSEL", ED_SYS(AUTOBATCHSEL)},
    {"VATINVTXSEQNO", ED_SYS(VATINVTXSEQNO)},
    {"PRODUCTNAMEWIDTH", ED_SYS(PRODUCTNAMEWIDTH)},
    {"MULTIGODOWN", ED_SYS(MULTIGODOWN)},
    {"MULTISERIES", ED_SYS(MULTISERIES)},
    {"DEFLOCATION", ED_SYS(DEFLOCATION)},
    {"DEFAULTSSR", ED_SYS(DEFAULTSSR)},
};

const RowDef kKnDefault[] = {
    {"DEFAULTBATCH", ED_SYS(DEFAULTBATCH)},
    {"STD_TXTYPE", ED_SYS(STD_TXTYPE)},
    {"STD_SP", ED_SYS(STD_SP)},
    {"SUPSCISNO", ED_SYS(SUPSCISNO)},
    {"SCH_CUST", ED_SYS(SCH_CUST)},
    {"PDCODEWIDTH", ED_SYS(PDCODEWIDTH)},
    {"STD_MSG", ED_SYS(STD_MSG)},
    {"TAXPERIOD", ED_SYS(TAXPERIOD)},
    {"CDTAXOPT", ED_SYS(CDTAXOPT)},
    {"BOXLOOSEFLAG", ED_SYS(BOXLOOSEFLAG)},
    {"INVEDIT", ED_SYS(INVEDIT)},
    {"AUTORCPOST", ED_SYS(AUTORCPOST)},
    {"EDTPIVOUCHER", ED_SYS(EDTPIVOUCHER)},
    {"RECALLRATES", ED_SYS(RECALLRATES)},
    {"EDTCDBYDD", ED_SYS(EDTCDBYDD)},
    {"PKTOINV", ED_SYS(PKTOINV)},
    {"PKDUELOCKED", ED_SYS(PKCRLIMIT)},
    {"CHECKPKTOSALE", ED_SYS(CHECKPKTOSALE)},
    {"HISTORYDT", ED_SYS(HISTORYDT)},
    {"HISTNODAYS", ED_SYS(HISTNODAYS)},
    {"HISTPURCH", ED_SYS(HISTPURCH)},
    {"LYHISTORY", ED_SYS(LYHISTORY)},
    {"HISTLOCKSALE", ED_SYS(HISTLOCKSALE)},
    {"UPDTXINBATCH", ED_SYS(UPDTXINBATCH)},
    {"SHOWDISCRCPT", ED_SYS(SHOWDISCRCPT)},
    {"CASHCOUNTER", ED_SYS(CASHCOUNTER)},
    {"RCPTCUSPWISE", ED_SYS(RCPTCUSPWISE)},
    {"CUDLBILLLOCK", ED_SYS(CUDLBILLLOCK)},
    {"PKPYTOPT", ED_SYS(PKPYTOPT)},
    {"ASKUPDSCHEME", ED_SYS(ASKUPDSCHEME)},
    {"MSGBLNKSCH", ED_SYS(MSGBLNKSCH)},
    {"TRNLAST3PDTL", ED_SYS(TRNLAST3PDTL)},
    {"TRNLAST3SDTL", ED_SYS(TRNLAST3SDTL)},
    {"SCHNOTISSUE", ED_SYS(SCHNOTISSUE)},
    {"LOCKSPRINT", ED_SYS(LOCKPRINTEDINVOICE)},
    {"SHOWNPRICE", ED_SYS(DISPNETSALERATE)},
    {"SHORTKEYONVIEW", ED_SYS(SHORTKEYONVIEW)},
    {"LOCKINVDATE", ED_SYS(LOCKINVDATE)},
    {"CUDLLOCKDT", ED_SYS(CUDLLOCKDT)},
    {"EDTBHINSALE", ED_SYS(EDTBHINSALE)},
    {"MSGSCHDIFF", ED_SYS(MSGSCHDIFF)},
    {"ANYSUP", ED_SYS(ANYSUP)},
    {"ANYCUST", ED_SYS(ANYCUST)},
};

const RowDef kKnEdit[] = {
    {"ROUNDDT", ED_SYS(ROUNDDT)},
    {"ROUNDIT", ED_SYS(ROUNDIT)},
    {"ROUNDDTCR", ED_SYS(ROUNDDTCR)},
    {"ROUNDITCR", ED_SYS(ROUNDITCR)},
    {"EDTDISCTYPE", ED_SYS(EDTDISCTYPE)},
    {"EDTREPLQTY", ED_SYS(EDTREPLQTY)},
    {"EDTFREEQTY", ED_SYS(EDTFREEQTY)},
    {"EDTBATCH", ED_SYS(EDTBATCH)},
    {"EDTDISCOUNT", ED_SYS(EDTDISCOUNT)},
    {"EDTCASHRECD", ED_SYS(EDTCASHRECD)},
    {"EDTTAXTYPE", ED_SYS(EDTTAXTYPE)},
    {"EDTPRICE", ED_SYS(EDTPRICE)},
    {"EDTBILLINGRATE", ED_SYS(EDTBILLINGRATE)},
    {"EDTLOTDISC", ED_SYS(EDTLOTDISC)},
    {"EDTSCHDISC", ED_SYS(EDTSCHDISC)},
    {"EDTEXDUTY", ED_SYS(EDTEXDUTY)},
    {"EDTCDISC", ED_SYS(EDTCDISC)},
    {"EDTCDISCON", ED_SYS(EDTCDISCON)},
    {"EDTDDINFO", ED_SYS(EDTDDINFO)},
    {"EDTCDPRICE", ED_SYS(EDTCDPRICE)},
    {"EDTHDRDISC", ED_SYS(EDTHDRDISC)},
    {"EDTPDOPSTK", ED_SYS(EDTPDOPSTK)},
    {"SHOWHOLDMSG", ED_SYS(SHOWHOLDMSG)},
    {"FIRSTLOTNO", ED_SYS(FIRSTLOTNO)},
    {"SHOWDISCPD", ED_SYS(SHOWDISCPD)},
    {"SHOWDISCCU", ED_SYS(SHOWDISCCU)},
    {"SHOWDISCSU", ED_SYS(SHOWDISCSU)},
    {"PR3DECIMAL", ED_GLOB(PR3DECIMAL, Whole)},
    {"PEDTLOTDISC", ED_SYS(EDTLOTDISCP)},
    {"PEDTSCHDISCP", ED_SYS(EDTSCHDISCP)},
    {"EDTOTHADJ", ED_SYS(EDTOTHADJ)},
};

const RowDef kKnPosting[] = {
    {"DISC_AC", ED_SYS(DISC_AC)},   {"CDISC_AC", ED_SYS(CDISC_AC)}, {"ROUND_AC", ED_SYS(ROUND_AC)},
    {"OTH_AC", ED_SYS(OTH_AC)},     {"FREIGHT_AC", ED_SYS(FREIGHT_AC)}, {"OCT_AC", ED_SYS(OCT_AC)},
    {"TXDIFAC", ED_SYS(TXDIFAC)},
};

const RowDef kKnPrompt[] = {
    {"BTNAME", ED_SYS(BTNAME)},         {"MSRRT", ED_SYS(MSRRT)},           {"RSTPRMPT", ED_SYS(RSTPRMPT)},
    {"TAXPRMPT", ED_SYS(TAXPRMPT)},     {"OTHPRICE", ED_SYS(OTHPRICE)},     {"DRUGLICNO", ED_SYS(DRUGLICNO)},
    {"PKINVNAME", ED_SYS(PKINVNAME)},   {"TOINVNAME", ED_SYS(TOINVNAME)},   {"WSALEPRMPT", ED_SYS(WSALEPRMPT)},
    {"DISTPRMPT", ED_SYS(DISTPRMPT)},   {"MSRPRMPT", ED_SYS(MSRPRMPT)},     {"DMPRMPT", ED_SYS(DMPRMPT)},
    {"RMPRMPT", ED_SYS(RMPRMPT)},       {"ZMPRMPT", ED_SYS(ZMPRMPT)},       {"PURPRMPT", ED_SYS(PURPRMPT)},
    {"TRNINPRMPT", ED_SYS(TRNINPRMPT)}, {"SALEPRMPT", ED_SYS(SALEPRMPT)},   {"TRADEPRMPT", ED_SYS(TRADEPRMPT)},
    {"SALESINVSR", ED_SYS(SALESINVSR)}, {"PURCHINVSR", ED_SYS(PURCHINVSR)}, {"WILDBHNO", ED_SYS(WILDBHNO)},
};

const RowDef kKnOthers[] = {
    {"REPLADJSR", ED_SYS(REPLADJSR)},
    {"MDRTINCRNOTE", ED_SYS(MDRTINCRNOTE)},
    {"STFALLOW", ED_SYS(STFALLOW)},
    {"POSTINSPAC", ED_SYS(POSTINSPAC)},
    {"REPLADJPR", ED_SYS(REPLADJPR)},
    {"TRNLOGSERIES", ED_SYS(TRNLOGSERIES)},
    {"DUESERIES", ED_SYS(DUESERIES)},
    {"EXPDATEFORMAT", ED_SYS(EXPDATEFORMAT)},
    {"HIDEREPARAM", ED_SYS(HIDEREPARAM)},
    {"HIDEMENUWINDOW", ED_SYS(HIDEMENUWINDOW)},
    {"SPCUFLAG", ED_SYS(SPCUFLAG)},
    {"SINVPDFOCUS", item_focus()},
    {"SINVTYPE", ED_SYS(SINVTYPE)},
    {"PKINVTYPE", ED_SYS(PKINVTYPE)},
    {"TOINVTYPE", ED_SYS(TOINVTYPE)},
    {"WPOSTMETHOD", ED_SYS(WPOSTMETHOD)},
    {"WSCASH", ED_SYS(CMASCASH)},
    {"LINKPO", ED_SYS(LINKPO)},
    {"LOCKEXMONTH", ED_SYS(LOCKEXMONTH)},
    {"POSTTFROUT", ED_SYS(POSTTRANSFEROUT)},
    {"SPOUTSTANDING", ED_SYS(SPOUTSTANDING)},
    {"DIFFTAXMSG", ED_SYS(DIFFTAXMSG)},
};

const RowDef kKnFast[] = {
    {"REBATEAC", ED_GLOB(REBATEAC, Text)},      {"INTRAC", ED_GLOB(INTRAC, Text)},
    {"TXRATE1", ED_GLOB(TAXRATE1, Decimal)},    {"TXRATE4", ED_GLOB(TAXRATE4, Decimal)},
    {"TXRATE12", ED_GLOB(TAXRATE12, Decimal)},
};

// Read, collected and saved beside the groups.
const RowDef kKnOwn[] = {
    {"SCRATE", ED_SYS_SINGLE(SCRATE)},
    {"CLEANTAX", ED_SYS(CLEANTAX)},
    {"GENCOMSRNO", ED_SYS(GENCOMSRNO)},
    {"GENRETCOMSRNO", ED_SYS(GENRETCOMSRNO)},
    {"YOMPRINTINVOICE", ED_SYS(YOMPRINTINVOICE)},
    {"UPDATETAXTYPE", ED_SYS(UPDATETAX)},
    {"HIDEMODRCPT", ED_SYS(HIDEMODRCPT)},
    {"LRNOTMODIFICATION", ED_SYS(LRNOTMODIFICATION)},
    {"SHOWDISCMAST", ED_SYS(SHOWDISCMAST)},
    {"INVDATELOCK", ED_SYS(INVDATELOCK)},
};

}  // namespace

KnGroups kn_groups() {
    return KnGroups{{kKnSystem, std::size(kKnSystem)},   {kKnDefault, std::size(kKnDefault)},
                    {kKnEdit, std::size(kKnEdit)},       {kKnPosting, std::size(kKnPosting)},
                    {kKnPrompt, std::size(kKnPrompt)},   {kKnOthers, std::size(kKnOthers)},
                    {kKnFast, std::size(kKnFast)}};
}

GroupDef kn_own_rows() { return {kKnOwn, std::size(kKnOwn)}; }

rt::Array build_kn_group(const GroupDef& g) { return build_group(g.rows, g.count, kn().PCOMP, kn().CONSTDBF); }

}  // namespace settings::ed

using settings::ed::build_kn_group;
using settings::ed::kn_groups;

rt::Array SYSTEMKNTABARRAY() { return build_kn_group(kn_groups().system); }
rt::Array DEFAULTKNTABARRAY() { return build_kn_group(kn_groups().standard); }
rt::Array EDITKNTABARRAY() { return build_kn_group(kn_groups().edit); }
rt::Array POSTINGKNTABARRAY() { return build_kn_group(kn_groups().posting); }
rt::Array PROMPTKNTABARRAY() { return build_kn_group(kn_groups().prompt); }
rt::Array OTHERSKNTABARRAY() { return build_kn_group(kn_groups().others); }
rt::Array FASTKNTABARRAY() { return build_kn_group(kn_groups().fast); }

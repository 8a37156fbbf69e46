#include "settings/sysconst.h"

#include "core/context.h"
#include "platform/runtime/ops.h"
#include "platform/runtime/strfuncs.h"
#include "settings/fields.h"
#include "util/context.h"

using rt::padr;
using rt::space;

const rt::Class& SYSCONSTCLASS::static_class() {
    static const rt::Class& c = [] () -> const rt::Class& {
        settings::SettingsDef<SYSCONSTCLASS> d("SYSCONSTCLASS");
        d.creatable();
#define SYSCONST_REGISTER(K, N) d.field(#N, &SYSCONSTCLASS::N);
        SYSCONST_FIELDS(SYSCONST_REGISTER)
#undef SYSCONST_REGISTER
        d.method("INIT", &SYSCONSTCLASS::INIT);
        d.method("INITREPCONST", &SYSCONSTCLASS::INITREPCONST);
        d.method("INITFORBRASK", &SYSCONSTCLASS::INITFORBRASK);
        d.method("INITFORQZ", &SYSCONSTCLASS::INITFORQZ);
        d.access("PBATTRIBLISTPROMPT", &SYSCONSTCLASS::PBATTRIBLISTPROMPT);
        d.method("GETINVSRARRAY", &SYSCONSTCLASS::GETINVSRARRAY);
        d.method("GETVATTXAMT", &SYSCONSTCLASS::GETVATTXAMT);
        return d.build();
    }();
    return c;
}

SYSCONSTCLASS::SYSCONSTCLASS() {
#define SYSCONST_CLEAR(K, N) settings::clear_setting(N);
    SYSCONST_FIELDS(SYSCONST_CLEAR)
#undef SYSCONST_CLEAR
}

void SYSCONSTCLASS::INIT(const rt::Value& package) {
    std::string code = package.is_nil() ? std::string("KN") : std::string(package.as_string("SYSCONSTCLASS:INIT"));
    // The first edition's defaults: every setting starts empty, then those
    // with a value of their own take it.
#define SYSCONST_CLEAR(K, N) settings::clear_setting(N);
    SYSCONST_FIELDS(SYSCONST_CLEAR)
#undef SYSCONST_CLEAR
    FIRSTLOTNO = 999000000001;
    STOCKBYBATCH = true;
    USEEXPIRY = true;
    DISCBASIS = "B";
    PBTNAME = "~Batch";
    BTNAME = padr("Batch No.", 10);
    MSRRT = padr("MSR", 6);
    RSTPRMPT = padr("TIN", 8);
    TAXPRMPT = padr("VAT", 8);
    MSRPRMPT = "MSR";
    DMPRMPT = "DM";
    RMPRMPT = "RM";
    ZMPRMPT = "ZM";
    DRUGLICNO = padr("DL No.", 13);
    EDTCASHRECD = true;
    EDTDISCOUNT = true;
    DISCTYPE = "%";
    EDTBATCH = true;
    EDTFREEQTY = true;
    EDTOTHADJ = true;
    ROUNDIT = true;
    REPORTSTYLE = 1;
    OTH_AC = "FRGHT-O";
    FREIGHT_AC = "FREIGHT";
    OCT_AC = padr("OCTROI", 7);
    SCH_CUST = 9;
    PDCODEWIDTH = 5;
    FREEBASIS1 = "Q";
    ONLYTPDISC = 2;
    STOCKBASIS = 2;
    SUPSCISNO = 10;
    REBATEAC = padr("REBATE", 7);
    INTRAC = "INTREST";
    MENUITEMS = "B";
    BOXLOOSEFLAG = "L";
    PDBOXWIDTH = 3;
    INVREMPROMPT = padr("Batch to Print", 15);
    BRKGRT = "S";
    EXPIRYRT = "M";
    ADDINPKINV = true;
    DEFAULTBATCH = space(10);
    DISC_AC = "DISCOUN";
    CDISC_AC = padr("REBATE", 7);
    EXDUTYAC = space(7);
    EXPLIMIT = 93;
    LASTYEARCOIS = space(5);
    SECLASTYEARCOIS = space(5);
    THILASTYEARCOIS = space(5);
    FOULASTYEARCOIS = space(5);
    FIVLASTYEARCOIS = space(5);
    SLASTYEARCO = space(10);
    SSECLASTYEARCO = space(10);
    STHILASTYEARCO = space(10);
    SFOULASTYEARCO = space(10);
    SFIVLASTYEARCO = space(10);
    PKINVNAME = space(15);
    ROUND_AC = padr("ROA", 7);
    STD_MSG = space(80);
    STD_SP = space(5);
    STD_TXTYPE = space(5);
    CMNOWIDTH = 6;
    STRATEWIDTH = 8;
    STOCKCTRL = "1";
    MDRTINCRNOTE = true;
    OVERDUEAMT = 100;
    OVERDUEDAYS = 60;
    REPLADJSR = "CSAO";
    REPLADJPR = 90;
    DUESERIES = "C";
    TRNLOGSERIES = padr("/S/C/A/O/K/P/I/p/o/m/t/H/U/B/L/D/TX/PD/CU/Rc/FO/FH/", 60);
    WSALEPRMPT = "Wholesale";
    DISTPRMPT = "Distribution";
    EXPDATEFORMAT = "MM/YYYY";
    HIDEMENUWINDOW = true;
    AUTORCPOST = true;
    SINVTYPE = "D";
    PKINVTYPE = "D";
    TOINVTYPE = "D";
    EDTPIVOUCHER = true;
    TAXPERIOD = 6;
    CDTAXOPT = "TTTT";
    TXDIFAC = "TXDIFAC";
    TOINVNAME = "Transfer";
    WPOSTMETHOD = "B";
    BHNOWIDTH = 10;
    PURPRMPT = "Purchase Invoice";
    TRNINPRMPT = "Transfer In";
    SALEPRMPT = "Sale Rate";
    TRADEPRMPT = "Trade Rate";
    STQTYWIDTH = 5;
    LINKPO = true;
    TCS_TCSAC = "TCS_TCS";
    TCS_SCAC = "TCS_SC";
    TCS_EDUAC = "TCS_EDU";
    HISTNODAYS = 3;
    EDTCDPRICE = true;
    LYHISTORY = true;
    LOCKEXMONTH = 180;
    HISTLOCKSALE = true;
    CLEANTAX = true;
    PKPYTOPT = "R";
    INVDATELOCK = true;
    YOMPRINTINVOICE = true;
    ROUNDITCR = true;
    PRODUCTNAMEWIDTH = 20;
    HIDEMODRCPT = true;
    LRNOTMODIFICATION = true;
    SALESINVSR = "A";
    PURCHINVSR = "A";
    DEFAULTSSR = "A";
    TRNLAST3PDTL = true;
    TRNLAST3SDTL = true;
    DEFLOCATION = "01";
    EDTHDRDISC = true;
    SHORTKEYONVIEW = true;
    WILDBHNO = "***";
    MRWLSERVERQTYTYPE = "C";
    PACKAGE = code;
    PRVPACKAGE = code;
    INITREPCONST();
    OTHPRICE = code == "KN" ? padr("INST.", 8) : padr("W.Sale", 8);

    if (rt::alltrim(PACKAGE) != "QX") return;

    // The second edition, both variants.
    PDCODEWIDTH = 10;
    BTNAME = "Batch";
    SINVTYPE = "W";
    PKINVTYPE = "W";
    TOINVTYPE = "W";
    MENUITEMS = "W";
    USESLEBARRAY = true;
    ALLOWSRATE = false;
    POSTSERIES = "A";
    USEQTYSCHEME = false;
    STOCKBASIS = 1;
    UPDFIRSTTIME = true;
    MULTISERIES = true;

    if (!GOQXCONST.is_object())
        throw rt::Error::make(rt::EG_NOVAR, "SYSCONSTCLASS:INIT",
                              "The second edition's constants (GOQXCONST) must be created before the system constants");
    rt::Value vat = rt::access(GOQXCONST, "BRASKVAT"_sym);
    if (vat.is_logical() && vat.logical_value())
        INITFORQZ();
    else
        INITFORBRASK();
}

void SYSCONSTCLASS::INITREPCONST() {
    REPCUSTLISTOPT = "SC";
    REPSUPLISTOPT = "SC";
    REPPRODLISTOPT = "ATT";
    REPAGEINGBYDATE = "GLDATE";
    REPUSERRATEPROMPT.clear();
    REPUSERRATECB.clear();
}

namespace {

// The values both second-edition variants share.
void second_edition_common(SYSCONSTCLASS& s) {
    s.RSTPRMPT = padr("TIN", 10);
    s.EXPLIMIT = 90;
    s.TRNLOGSERIES.clear();
    s.UPDATETAX = true;
    s.FIXEDLENGTH = true;
    s.INVLENGTH = 24;
    s.SUP_SCH = 10;
    s.PAT_SCH = 9;
    s.CUST_SCH = 23;
    s.CONTROLSTOCK = "3";
    s.STARTINVSR = "A";
    s.SSTARTINVSR = "A";
    s.WSTARTINVSR = "A";
    s.PSTARTINVSR = "A";
    s.ALLOWCANCEL = true;
    s.SHOWMINLVL = true;
    s.STAYSP = true;
    s.PIMODIFY = true;
    s.PICANCEL = true;
    s.PRINTINADD = true;
    s.REGNOPROMPT = padr("REG. No.", 12);
    s.EXTRAFPROMPT = space(15);
    s.EXTRAFWIDTH = 50;
    s.LTPRMPT = padr("Local Tax", 10);
    s.LTABRV = "LT";
    s.DTPRMPT = padr("Doctor", 10);
    s.PTPRMPT = padr("Patient", 10);
    s.BHPRMPT = padr("Batch No", 10);
    s.STRIPPRMPT = padr("Strip", 10);
    s.TABPRMPT = padr("Tab", 10);
    s.TRADERTPRMPT = padr("Trade Rate", 12);
    s.UDF1PRMPT = padr("Mfr. Name", 20);
    s.UDF2PRMPT = padr("Extra Field", 20);
    s.GENERICPRMPT = padr("Generic", 15);
    s.SCHEDULEDPRMPT = padr("Scheduled", 10);
    s.SPPRMPT = padr("Sales Person", 20);
    s.DISCAC = padr("DISCAC", 7);
    s.OTHADJAC = "OTHADAC";
    s.PDISCAC = space(7);
    s.PTAXDIFFAC = space(7);
    s.PAMTDIFFAC = space(7);
    s.POTHADJAC = space(7);
    s.WOTHADJAC = "OTHADAC";
    s.WROUNDOFFAC = padr("RNDOFF", 7);
    s.EDITDISC = true;
    s.EDITADJ = true;
    s.EDITCASHRCPT = true;
    s.EDITINVSR = true;
    s.STDDTCD = space(7);
    s.SECONDLASTYEARCOIS = space(5);
    s.THIRDLASTYEARCOIS = space(5);
    s.FOURTHLASTYEARCOIS = space(5);
    s.FIFTHLASTYEARCOIS = space(5);
    s.POSTBILLBYBILL = true;
    s.SALRTBASIS = "MLT";
    s.PURRTBASIS = "MRT";
    s.ROUNDOFFAC = padr("RNDOFF", 7);
    s.ADJQTYOPT = "O";
    s.ADJQTYPROMPT = "Op.Stock Adj.";
    s.DATEFOREXP = "L";
    s.BUSINESSTYPE = "C";
    s.TRIPRMPT = "Transfer From HO";
    s.TRIPRMPTEXP = "Transfer From HO(Expiry)";
    s.TROPRMPT = "Transfer to Branch";
    s.TROPRMPTEXP = "Transfer to Branch(Expiry)";
    s.EDITRATE = true;
    s.SSTARTINVSRR = "A";
    s.PSTARTINVSRR = "A";
}

}  // namespace

void SYSCONSTCLASS::INITFORBRASK() {
    second_edition_common(*this);
    ITEMBYLOTNO = false;
    ROUNDOFF = false;
    BILLRT = "S";
    MARGINRT = "B";
    ALLOWMODIFY = false;
    INCLUDETPR = false;
    SRTNAC = padr("STP", 7);
    WDISCAC = padr("DISCAC", 7);
    EDITCASHADDR = false;
    STDMSG = space(80);
    POSTWHSALE = false;
    POSTPURCH = false;
    PDCDGENBLK = "{|mPdName,mPdType| PDCODELEN:=6,PREFIX:=Left(mPdType,1)+Left(OnlyAlpha(mPdName),2)}";
    BRASKASQZ = true;
    PIDISCBASIS = "%";
    ASKCOUNTER = false;
}

void SYSCONSTCLASS::INITFORQZ() {
    second_edition_common(*this);
    ITEMBYLOTNO = true;
    ROUNDOFF = true;
    BILLRT = "E";
    MARGINRT = "E";
    ALLOWMODIFY = true;
    INCLUDETPR = true;
    SRTNAC = "OTHADAC";
    WDISCAC = space(7);
    EDITCASHADDR = true;
    STDMSG = "Get Well Soon.";
    POSTWHSALE = true;
    POSTPURCH = true;
    PDCDGENBLK = "{|mPdName,mPdType| PDCODELEN:=6,PREFIX:=''}";
    BRASKASQZ = false;
    PIDISCBASIS.clear();
    ASKCOUNTER = true;
}

std::string SYSCONSTCLASS::PBATTRIBLISTPROMPT() const {
    return REPPRODLISTOPT == "GEN" ? "Generic List" : "Attributes List";
}

rt::Array SYSCONSTCLASS::GETINVSRARRAY(bool transfer) const {
    auto within = [](const std::string& s, const char* in) { return rt::contains(rt::Value(s), rt::Value(in)); };
    rt::Array kinds;
    if (within(MENUITEMS, "W/B")) kinds.add(rt::Array{rt::Value(WSALEPRMPT), rt::Value("C")});
    if (within(MENUITEMS, "D/B")) kinds.add(rt::Array{rt::Value(DISTPRMPT), rt::Value("S")});
    if (!rt::alltrim(PKINVNAME).empty()) kinds.add(rt::Array{rt::Value(rt::alltrim(PKINVNAME)), rt::Value("A")});
    if (transfer) kinds.add(rt::Array{rt::Value(rt::alltrim(TOINVNAME)), rt::Value("O")});
    return kinds;
}

double SYSCONSTCLASS::GETVATTXAMT(const rt::Value& tax_types, const rt::Value& tax_type, double amount, double mrp,
                                  bool inclusive) const {
    rt::send(tax_types, "SEEK"_sym, {tax_type});
    rt::Value rate_v = rt::send(tax_types, "FIELDGET"_sym, {rt::Value("TXRSTRATE"_sym)});
    rt::Value on_mrp = rt::send(tax_types, "FIELDGET"_sym, {rt::Value("TXMRPFLAG"_sym)});
    double rate = rate_v.is_number() ? rate_v.number_value() : 0;
    if (on_mrp.is_logical() && on_mrp.logical_value()) return mrp * rate / 100;
    if (inclusive) return amount * (rate / (100 + rate));
    return amount * rate / 100;
}

namespace settings {

SYSCONSTCLASS* sys_const() {
    return GOSYSCONST.is_object() ? dynamic_cast<SYSCONSTCLASS*>(GOSYSCONST.object_value()) : nullptr;
}

}  // namespace settings

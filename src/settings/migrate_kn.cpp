// The first edition's constants file into the settings objects: records 1
// to 70 always, records 71 to 174 and the closing step on a full migration,
// defaults for what the file lacks, the standard message from its file, and
// on request the rezu settings carried on and saved.
#include "platform/os/files.h"
#include "platform/runtime/strfuncs.h"
#include "settings/constfiles.h"
#include "settings/edconst.h"
#include "settings/edrows.h"
#include "settings/migrate.h"
#include "settings/rezu.h"
#include "util/files.h"

namespace settings::ed {

namespace {

constexpr size_t kKnRecords = 174;

std::string pad(const std::string& s, int n) { return rt::padr(s, n); }

// The string of a record for the "missing or exactly empty" rule.
std::string year_folder(const Records& r, size_t n, int blanks) {
    if (r.missing(n) || (r.is_string(n) && r.at(n).string_value().empty())) return rt::space(blanks);
    return r.text(n);
}

// "blank: X; else trimmed".
std::string trimmed_unless_blank(const Records& r, size_t n, const std::string& blank_value) {
    return r.blank(n) ? blank_value : rt::alltrim(r.text(n));
}

// Records 1 to 70.
void apply_first_records(const Records& r, SYSCONSTCLASS& s) {
    s.MULTIPCOMP = r.logic(1);
    s.MEDICAL = r.logic(2);
    s.STOCKBYBATCH = r.logic(3);
    // A batch of ten characters of code 255 is the old form of "no batch".
    if (r.blank(4) || (r.is_string(4) && r.at(4).string_value() == rt::replicate("\xFF", 10)))
        s.DEFAULTBATCH = "." + rt::space(9);
    else
        s.DEFAULTBATCH = r.text(4);
    s.USEEXPIRY = r.logic(5);
    // Old files kept a six-character caption here.
    bool old_caption = r.missing(6) || (r.is_string(6) && r.at(6).string_value().size() == 6);
    s.INVREMPROMPT = pad(old_caption ? std::string("Batch to Print ") : r.text(6), 15);
    s.BTNAME = r.text(7);
    s.RSTPRMPT = pad(r.text(8), 8);
    s.OTHPRICE = r.text(9);
    s.DRUGLICNO = r.text(10);
    s.EDTPRICE = r.logic(11);
    s.EDTTAXTYPE = r.logic(12);
    s.EDTCASHRECD = r.logic(13);
    s.ROUNDIT = r.logic(14);
    s.DISC_AC = pad(r.text(15), 7);
    s.ROUND_AC = pad(r.text(16), 7);
    s.OTH_AC = pad(r.text(17), 7);
    s.FREIGHT_AC = pad(r.text(18), 7);
    s.SALESINBOX = r.missing(19) || r.is_string(19) ? false : r.logic(19);
    s.SCRATE = r.is_string(20) ? 0.0 : static_cast<double>(static_cast<float>(r.decimal(20)));
    s.STD_TXTYPE = r.text(21);
    s.SCH_CUST = r.whole(22);
    s.STOCKBASIS = std::max(r.whole(23), 1);
    s.ONLYTPDISC = std::max(r.whole(24), 1);
    s.INVREMWIDTH = r.missing(25) || r.is_string(25) ? 0 : r.whole(25);
    s.EDTDISCOUNT = r.logic(26);
    s.REPORTSTYLE = r.whole(27);
    s.DISCBASIS = r.text_or(28, "B");
    s.EDTBATCH = r.logic_or(29, false);
    s.EDTFREEQTY = r.logic_or(30, true);
    s.EDTREPLQTY = r.logic_or(31, false);
    s.MSRRT = r.text_or(32, "NET  ");
    s.OCT_AC = r.missing(33) ? std::string("OCTROI ") : pad(r.text(33), 7);
    s.PDCODEWIDTH = r.whole_or(34, 12);
    s.STD_SP = r.text_or(35, rt::space(5));
    s.SUPSCISNO = r.whole_or(36, 0);
    s.DISCWIDTH = r.missing(37) || r.is_string(37) ? 0 : r.whole(37);
    s.INVEDIT = r.missing(38) || r.is_string(38) ? false : r.logic(38);
    s.REBATEAC = r.missing(39) ? std::string("REBATE ") : pad(r.text(39), 7);
    s.INTRAC = r.missing(40) ? std::string("INTREST") : pad(r.text(40), 7);
    s.MENUITEMS = r.text_or(41, "B");
    s.ROUNDDT = r.date(42);
    s.PKINVNAME = r.blank(43) ? rt::space(15) : rt::alltrim(r.text(43)) + " Invoice";
    s.STOCKCTRL = r.text_or(44, "1");
    s.BRKGRT = r.text_or(45, "S");
    s.EXPLIMIT = r.whole_or(46, 93);
    s.DISCTYPE = r.text_or(47, "%");
    s.EDTDISCTYPE = r.logic_or(48, false);
    s.CARGOWIDTH = r.whole_or(49, 0);
    // Record 50 holds nothing.
    s.USENEGATIVEACTQTY = r.logic_or(51, false);
    s.OVERDUEWARN = r.is_logical(52) ? (r.logic(52) ? 1 : 0) : r.whole_or(52, 0);
    s.CMNOWIDTH = 6;  // record 53 is not read
    s.LASTYEARCOIS = year_folder(r, 54, 5);
    s.EXPIRYRT = r.text_or(55, "M");
    s.BOTHSTKCTRL = r.whole_or(56, 0);
    s.STFALLOW = r.logic_or(57, false);
    s.MDRTINCRNOTE = r.logic_or(58, true);
    s.OVERDUEAMT = r.decimal_or(59, 100.00);
    s.REPLADJSR = r.text_or(60, "CSAO");
    s.INVREMSELECT = r.logic_or(61, false);
    s.DUESERIES = r.text_or(62, "C");
    s.EDTLOTDISC = r.logic_or(63, false);
    s.POSTINSPAC = r.logic_or(64, false);
    s.STRATEWIDTH = r.is_number(65) && r.decimal(65) == 10 ? 10 : 8;
    s.PDBOXWIDTH = r.is_number(66) && r.decimal(66) == 4 ? 4 : 3;
    s.REPLADJPR = r.decimal_or(67, 90.00);
    s.EDTSCHDISC = r.logic_or(68, false);
    s.AUTOBATCHSEL = r.logic_or(69, false);
    if (!r.missing(70)) s.TRNLOGSERIES = r.text(70);
}

// Records 71 to 174 and the two follow-up rules.
void apply_later_records(const Records& r, SYSCONSTCLASS& s, const KNCONSTCLASS& k) {
    s.EDTBILLINGRATE = r.logic_or(71, false);
    s.WSALEPRMPT = trimmed_unless_blank(r, 72, "Wholesale");
    s.DISTPRMPT = trimmed_unless_blank(r, 73, "Distribution");
    s.EXPDATEFORMAT = r.text_or(74, "MM/YYYY");
    s.HIDEREPARAM = r.logic_or(75, false);
    s.ITEMBYCODE = r.logic_or(76, false);
    s.OVERDUEDAYS = r.whole_or(77, 60);
    s.BOXLOOSEFLAG = r.missing(78) || !s.SALESINBOX ? std::string("L") : r.text(78);
    s.AUTORCPOST = r.logic_or(79, true);
    s.TAXPRMPT = r.text_unless_blank(80, s.RSTPRMPT);
    {
        // One letter per invoice kind: "W" (upper case only) or "D".
        std::string kinds = r.text_unless_blank(81, "DDD");
        auto kind = [&](size_t i) { return std::string(i < kinds.size() && kinds[i] == 'W' ? "W" : "D"); };
        s.SINVTYPE = kind(0);
        s.PKINVTYPE = kind(1);
        s.TOINVTYPE = kind(2);
    }
    s.EDTEXDUTY = r.blank(82) ? false : r.logic(82);
    s.DISCLESSEX = r.blank(83) ? false : r.logic(83);
    // Record 84 is not taken.
    s.CDISC_AC = r.blank(85) ? s.REBATEAC : pad(r.text(85), 7);
    s.EDTPIVOUCHER = r.logic_or(86, false);
    s.RECALLRATES = r.logic_or(87, false);
    s.SECLASTYEARCOIS = year_folder(r, 88, 5);
    s.THILASTYEARCOIS = year_folder(r, 89, 5);
    s.FOULASTYEARCOIS = year_folder(r, 90, 5);
    s.FIVLASTYEARCOIS = year_folder(r, 91, 5);
    s.SLASTYEARCO = year_folder(r, 92, 10);
    s.SSECLASTYEARCO = year_folder(r, 93, 10);
    s.STHILASTYEARCO = year_folder(r, 94, 10);
    s.SFOULASTYEARCO = year_folder(r, 95, 10);
    s.SFIVLASTYEARCO = year_folder(r, 96, 10);
    s.TAXPERIOD = r.blank(97) ? 6 : r.whole(97);
    s.CDTAXOPT = r.text_unless_blank(98, "TTTT");
    s.TXDIFAC = r.text_unless_blank(99, "TXDIFAC");
    s.SPCUFLAG = r.logic_or(100, false);
    if (!r.missing(101)) s.VATINVTXSEQNO = r.text(101);
    if (rt::alltrim(s.VATINVTXSEQNO).empty()) s.VATINVTXSEQNO = "/SV0/SV1/SV2/SV3/";
    s.EDTCDISC = r.logic_or(102, false);
    s.EDTCDISCON = r.logic_or(103, false);
    s.EDTDDINFO = r.logic_or(104, false);
    s.EDTCDBYDD = r.logic_or(105, false);
    s.TOINVNAME = trimmed_unless_blank(r, 106, "Transfer");
    s.HIDEMENUWINDOW = r.logic_or(107, true);
    s.PKTOINV = r.logic_or(108, false);
    s.PKCRLIMIT = r.logic_or(109, false);
    s.CHECKPKTOSALE = r.logic_or(110, false);
    s.WPOSTMETHOD = r.text_or(111, "B");
    s.PURPRMPT = trimmed_unless_blank(r, 112, k.CNFFLAG ? "Stock Transfer From HO" : "Purchase Invoice");
    s.TRNINPRMPT = trimmed_unless_blank(r, 113, "Transfer In");
    s.SALEPRMPT = trimmed_unless_blank(r, 114, "Sale");
    s.TRADEPRMPT = trimmed_unless_blank(r, 115, "Trade");
    s.MSRPRMPT = trimmed_unless_blank(r, 116, "MSR");
    s.DMPRMPT = trimmed_unless_blank(r, 117, "DM");
    s.RMPRMPT = trimmed_unless_blank(r, 118, "RM");
    s.ZMPRMPT = trimmed_unless_blank(r, 119, "ZM");
    s.CMASCASH = r.logic_or(120, false);
    s.STQTYWIDTH = r.blank(121) ? 5 : r.whole(121);
    s.LINKPO = r.logic_or(122, true);
    s.GENCOMSRNO = r.logic_or(123, false);
    s.HISTNODAYS = r.whole_or(124, 3);
    s.HISTORYDT = r.date(125);
    s.HISTPURCH = r.logic_or(126, false);
    s.EDTCDPRICE = r.logic_or(127, true);
    s.LYHISTORY = r.logic_or(128, true);
    s.LOCKEXMONTH = r.whole_or(129, 180);
    s.SHOWDISCMAST = r.logic_or(130, false);
    s.HISTLOCKSALE = r.logic_or(131, true);
    s.PURCHINBOX = r.logic_or(132, s.SALESINBOX);
    s.UPDTXINBATCH = r.logic_or(133, false);
    s.SHOWDISCRCPT = r.logic_or(134, false);
    s.CLEANTAX = r.logic_or(135, true);
    s.PKPYTOPT = r.text_or(136, "R");
    s.GENRETCOMSRNO = r.logic_or(137, false);
    s.CASHCOUNTER = r.logic_or(138, false);
    s.YOMPRINTINVOICE = r.logic_or(139, false);
    s.ROUNDITCR = r.logic_or(140, true);
    s.ROUNDDTCR = r.date(141);
    s.POSTTRANSFEROUT = r.logic_or(142, false);
    s.PRODUCTNAMEWIDTH = r.whole_or(143, 20);
    s.BHNOWIDTH = r.whole_or(144, 10);
    s.RCPTCUSPWISE = r.logic_or(145, false);
    s.CUDLBILLLOCK = r.logic_or(146, false);
    s.UPDATETAX = r.logic_or(147, false);
    s.SPOUTSTANDING = r.logic_or(148, false);
    s.DIFFTAXMSG = r.logic_or(149, false);
    s.ASKUPDSCHEME = r.logic_or(150, false);
    s.HIDEMODRCPT = r.logic_or(151, true);
    s.LRNOTMODIFICATION = r.logic_or(152, true);
    s.MSGBLNKSCH = r.logic_or(153, false);
    s.MULTIGODOWN = r.logic_or(154, false);
    s.SALESINVSR = r.text_or(155, "A");
    s.PURCHINVSR = r.text_or(156, "A");
    s.TRNLAST3PDTL = r.logic_or(157, false);
    s.TRNLAST3SDTL = r.logic_or(158, false);
    s.DEFLOCATION = r.text_or(159, "01");
    s.EDTHDRDISC = r.logic_or(160, true);
    s.SCHNOTISSUE = r.logic_or(161, false);
    // Records 162 to 164 are not taken.
    auto logic_if_logical = [&](size_t n, bool otherwise) { return r.is_logical(n) ? r.logic(n) : otherwise; };
    s.EDTPDOPSTK = logic_if_logical(165, false);
    s.LOCKPRINTEDINVOICE = logic_if_logical(166, false);
    s.DISPNETSALERATE = logic_if_logical(167, false);
    s.SHORTKEYONVIEW = logic_if_logical(168, true);
    s.LOCKINVDATE = logic_if_logical(169, false);
    s.EDTBHINSALE = logic_if_logical(170, false);
    s.SHOWHOLDMSG = logic_if_logical(171, false);
    s.MSGSCHDIFF = logic_if_logical(172, false);
    s.DEFAULTSSR = r.is_string(173) ? r.text(173) : std::string("A");
    s.FIRSTLOTNO = r.is_number(174) ? r.decimal(174) : 999000000001.0;

    // Cash discount by cheque or draft needs the cash discount; it shows
    // the cheque details.
    if (!s.EDTCDISC) s.EDTCDBYDD = false;
    if (s.EDTCDBYDD) s.EDTDDINFO = true;
}

// The rezu settings take the migrated values and are saved.
void carry_into_rezu(const Records& r, const SYSCONSTCLASS& s) {
    RESFASTCONST();
    GLOBALCONSTCLASS& g = glob();
    using rt::Value;
    g.INVREMWIDTH = Value(s.INVREMWIDTH);
    g.CARGOWIDTH = Value(s.CARGOWIDTH);
    g.EDTDISCTYPE = Value(s.EDTDISCTYPE);
    g.DISCTYPE = Value(s.DISCTYPE);
    g.DISCWIDTH = Value(r.missing(37) || r.is_string(37) ? 0 : r.whole(37));
    g.REBATEAC = Value(s.REBATEAC);
    g.INTRAC = Value(s.INTRAC);
    g.LASTYEARCOIS = Value(s.LASTYEARCOIS);
    g.PDBOXWIDTH = Value(s.PDBOXWIDTH);
    g.SECLASTYEARCOIS = Value(s.SECLASTYEARCOIS);
    g.THILASTYEARCOIS = Value(s.THILASTYEARCOIS);
    g.FOULASTYEARCOIS = Value(s.FOULASTYEARCOIS);
    g.FIVLASTYEARCOIS = Value(s.FIVLASTYEARCOIS);
    g.SLASTYEARCO = Value(s.SLASTYEARCO);
    g.SSECLASTYEARCO = Value(s.SSECLASTYEARCO);
    g.STHILASTYEARCO = Value(s.STHILASTYEARCO);
    g.SFOULASTYEARCO = Value(s.SFOULASTYEARCO);
    g.SFIVLASTYEARCO = Value(s.SFIVLASTYEARCO);
    g.SALESINBOX = Value(r.missing(19) || r.is_string(19) ? false : r.logic(19));
    g.BHNOWIDTH = Value(s.BHNOWIDTH);
    g.STOCKBASIS = Value(std::max(r.whole(23), 1));
    g.PURCHINBOX = Value(s.PURCHINBOX);
    g.STQTYWIDTH = Value(s.STQTYWIDTH);
    g.STRATEWIDTH = Value(s.STRATEWIDTH);
    SAVEFASTCONST();
}

}  // namespace

}  // namespace settings::ed

bool COPYCONSTANTFROMKNCONSTFILE(bool full, bool rezu) {
    using namespace settings::ed;
    KNCONSTCLASS& k = kn();
    SYSCONSTCLASS& s = sys();
    const std::string file = k.CONSTDBF;
    if (!os::is_file(DEFAULTDIR(rt::Value(file)))) return false;
    Records r(read_const_file(file, kKnRecords), DEFAULTDIR(rt::Value(file)), "COPYCONSTANTFROMKNCONSTFILE");

    apply_first_records(r, s);
    if (full) apply_later_records(r, s, k);
    // The message file of the principal, as the multi-principal switch now stands.
    s.STD_MSG = read_standard_message(k.WITHSTOCK);
    if (rezu) carry_into_rezu(r, s);
    if (full) {
        // A principal's own file belongs to a company with several principals.
        if (k.CONSTDBF != "WUCONST.DBF") s.MULTIPCOMP = true;
        // A schedule number below zero is none.
        k.REPSCISNO = s.SCH_CUST > 0 ? static_cast<uint32_t>(s.SCH_CUST) : 0;
        k.REPSSCISNO = s.SUPSCISNO > 0 ? static_cast<uint32_t>(s.SUPSCISNO) : 0;
        k.CUARRAY = rt::Array();
        k.CURNGARRAY = rt::Array();
        k.SUARRAY = rt::Array();
        k.SURNGARRAY = rt::Array();
    }
    return true;
}

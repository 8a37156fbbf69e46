// The second edition's constants file into the settings objects: records 1
// to 178 with defaults for what the file lacks, and on request the rezu
// settings carried on and saved.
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

constexpr size_t kQxRecords = 178;

// The web site the upload of data goes to when the company names none: a
// reserved name, so that nothing is sent anywhere until one is set.
constexpr const char* kDefaultWebSite = "www.example.com";

void apply_records(const Records& r, SYSCONSTCLASS& s) {
    auto if_present_text = [&](size_t n, std::string& m) {
        if (!r.missing(n)) m = r.text(n);
    };
    auto if_present_logic = [&](size_t n, bool& m) {
        if (!r.missing(n)) m = r.logic(n);
    };
    auto if_present_whole = [&](size_t n, int32_t& m) {
        if (!r.missing(n)) m = r.whole(n);
    };
    auto blank_empty = [&](size_t n) { return r.text_unless_blank(n, ""); };
    // A series left blank follows record 16's series, or "A".
    auto start_series = [&](size_t n) {
        if (!r.blank(n)) return r.text(n);
        return r.blank(16) ? std::string("A") : r.text(16);
    };

    s.INVLENGTH = r.whole(1);
    s.FIXEDLENGTH = r.logic(2);
    s.SUP_SCH = r.whole(3);
    s.BHSELECTION = r.logic(4);
    // Old files held a logical: stock controlled or not.
    if (r.is_logical(5))
        s.CONTROLSTOCK = r.logic(5) ? "1" : "3";
    else
        s.CONTROLSTOCK = r.text(5);
    s.DISCAC = r.text(6);
    s.OTHADJAC = r.text(7);
    s.STDMSG = r.text(8);
    s.ITEMBYBHNO = r.logic(9);
    s.STDDTCD = r.text(10);
    s.ROUNDOFF = r.logic(11);
    s.RNDEFFDATE = r.date(12);
    s.BILLRT = r.text(13);
    s.ALLOWCANCEL = r.logic(14);
    s.REBATEAC = r.missing(15) ? std::string("REBATE ") : rt::padr(r.text(15), 7);
    s.STARTINVSR = r.text(16);
    // Record 17 is not taken.
    s.MARGINRT = r.text(18);
    s.DIRECTPTLIST = r.logic(19);
    s.REGNOPROMPT = r.text(20);
    s.USECASHREGNO = r.logic(21);
    s.EXTRAFPROMPT = r.text(22);
    s.EXTRAFWIDTH = r.whole(23);
    s.SRTNAC = r.text(24);
    s.ALLOWMODIFY = r.logic(25);
    s.SECRETESR = r.text(26);
    s.PIMODIFY = r.logic(27);
    s.PICANCEL = r.logic(28);
    s.EDITDISC = r.logic(29);
    s.EDITADJ = r.logic(30);
    s.EDITCASHRCPT = r.logic(31);
    s.PAT_SCH = r.whole(32);
    s.HIDDENSR = r.text(33);
    if_present_text(34, s.RSTPRMPT);
    if_present_text(35, s.LTPRMPT);
    if_present_text(36, s.LTABRV);
    if_present_text(37, s.DTPRMPT);
    if_present_text(38, s.PTPRMPT);
    if_present_logic(39, s.ITEMBYLOTNO);
    if (!r.missing(40)) s.FIRSTLOTNO = r.decimal(40);
    if_present_logic(41, s.INCLUDETPR);
    if (r.missing(42) || (r.is_string(42) && r.at(42).string_value().empty()))
        s.LASTYEARCOIS = rt::space(5);
    else
        s.LASTYEARCOIS = r.text(42);
    if_present_logic(43, s.EDITINVSR);
    if_present_logic(44, s.POSTBILLBYBILL);
    if_present_logic(45, s.USEEXPIRY);
    if_present_text(46, s.BHPRMPT);
    if_present_text(47, s.STRIPPRMPT);
    if_present_text(48, s.TABPRMPT);
    if_present_logic(49, s.EDITLOTDISC);
    if_present_logic(50, s.EDITCASHADDR);
    if_present_logic(51, s.PITRADERATE);
    if_present_logic(52, s.FOCUSONOK);
    s.STRATEWIDTH = r.is_number(53) && r.decimal(53) == 10 ? 10 : 8;
    if_present_logic(54, s.EDITDISCTYPE);
    if_present_logic(55, s.EDITSCHDISC);
    if_present_text(56, s.TRNLOGSERIES);
    if_present_text(57, s.SALRTBASIS);
    if_present_text(58, s.HIDDENPURSR);
    s.CUST_SCH = r.whole_or(59, 0);
    // Record 60 is not taken.
    if_present_text(61, s.ROUNDOFFAC);
    if_present_text(62, s.SECRETEPURSR);
    if_present_logic(63, s.POSTPURCH);
    if_present_text(64, s.SECRETEWHSR);
    if_present_logic(65, s.POSTWHSALE);
    if_present_logic(66, s.ALLOWEXPIMP);
    if_present_text(67, s.PDCDGENBLK);
    if_present_whole(68, s.PURCHLNDAYS);
    if_present_whole(69, s.SALECHLNDAYS);
    s.COMPOSITION = r.logic_or(70, false);
    s.INCLUDEVAT = r.logic_or(71, false);
    // Records 72 to 76 are not taken.
    s.BRASKASQZ = r.logic_or(77, false);
    s.PDISCAC = r.text_or(78, rt::space(7));
    s.POTHADJAC = r.text_or(79, rt::space(7));
    s.PAMTDIFFAC = r.text_or(80, rt::space(7));
    s.PTAXDIFFAC = r.text_or(81, rt::space(7));
    if (!r.blank(82)) s.UDF1PRMPT = r.text(82);
    if (!r.blank(83)) s.UDF2PRMPT = r.text(83);
    s.ADJQTYOPT = r.text_unless_blank(84, "O");
    s.ADJQTYPROMPT = r.text_unless_blank(85, "Op.Stock Adj.");
    s.WDISCAC = r.text_unless_blank(86, rt::padr("DISCAC", 7));
    s.TRADERTPRMPT = r.text_unless_blank(87, "Trade Rate");
    s.PURRTBASIS = r.text_unless_blank(88, "MRT");
    s.DISCAC_SCH = r.blank(89) ? 0 : r.whole(89);
    s.POSTAC_SCH = r.blank(90) ? 0 : r.whole(90);
    // Records 91 and 92 are not taken.
    s.WOTHADJAC = r.text_unless_blank(93, "OTHADAC");
    s.WROUNDOFFAC = r.text_unless_blank(94, rt::padr("RNDOFF", 7));
    s.NEGQTYBATCH = r.logic_or(95, false);
    s.DATEFOREXP = r.text_unless_blank(96, "L");
    s.EXPLIMIT = r.blank(97) ? 90 : r.whole(97);
    s.GENERICPRMPT = r.text_unless_blank(98, rt::padr("Generic", 15));
    s.SCHEDULEDPRMPT = r.text_unless_blank(99, rt::padr("Scheduled", 10));
    s.BUSINESSTYPE = r.text_unless_blank(100, "C");
    s.CASHMEMOSR = blank_empty(101);
    s.CREDITMEMOSR = blank_empty(102);
    s.PANSIONERMEMOSR = blank_empty(103);
    s.GENERALISTMEMOSR = blank_empty(104);
    s.SECONDLASTYEARCOIS = blank_empty(105);
    s.THIRDLASTYEARCOIS = blank_empty(106);
    s.FOURTHLASTYEARCOIS = blank_empty(107);
    s.FIFTHLASTYEARCOIS = blank_empty(108);
    s.LASTYEARFY = blank_empty(109);
    s.SECONDLASTYEARFY = blank_empty(110);
    s.THIRDLASTYEARFY = blank_empty(111);
    s.FOURTHLASTYEARFY = blank_empty(112);
    s.FIFTHLASTYEARFY = blank_empty(113);
    s.HIDEMENUWINDOW = r.logic_or(114, true);
    s.EDITDTLDISC = r.logic_or(115, false);
    s.SSTARTINVSR = start_series(116);
    s.WSTARTINVSR = start_series(117);
    s.PSTARTINVSR = start_series(118);
    s.UPDATETAX = r.logic_or(119, true);
    s.DOCTORBYCD = r.logic_or(120, false);
    s.TRISR = blank_empty(121);
    s.TRITAX = blank_empty(122);
    s.SECRETETRISR = blank_empty(123);
    s.TRIBILLRT = blank_empty(124);
    s.TROSR = blank_empty(125);
    s.TROTAX = blank_empty(126);
    s.SECRETETROSR = blank_empty(127);
    s.TROBILLRT = blank_empty(128);
    s.BPLCARDMEMOSR = blank_empty(129);
    s.SPPRMPT = r.text_unless_blank(130, rt::padr("Sales Person", 20));
    s.TRIPRMPT = r.text_unless_blank(131, "Transfer In");
    s.TROPRMPT = r.text_unless_blank(132, "Transfer Out");
    s.POSTDTLDISC = r.logic_or(133, false);
    s.SHOWPROFIT = r.logic_or(134, false);
    s.SHOWMINLVL = r.logic_or(135, true);
    s.STAYSP = r.logic_or(136, true);
    s.PRINTINCTAX = r.logic_or(137, false);
    s.EXTRAINPURCHASE = r.logic_or(138, false);
    s.ODBCDATASOURCE = blank_empty(139);
    s.ODBCUSERNAME = blank_empty(140);
    s.ODBCPASSWORD = blank_empty(141);
    s.UPLOADDATE = r.blank(142) ? rt::Value::empty_date() : r.date(142);
    s.TROSREXP = blank_empty(143);
    s.TROTAXEXP = blank_empty(144);
    s.SECRETETROSREXP = blank_empty(145);
    s.TROBILLRTEXP = blank_empty(146);
    s.TROPRMPTEXP = r.text_unless_blank(147, "Transfer Out(Expiry)");
    s.TRISREXP = blank_empty(148);
    s.TRITAXEXP = blank_empty(149);
    s.SECRETETRISREXP = blank_empty(150);
    s.TRIBILLRTEXP = blank_empty(151);
    s.TRIPRMPTEXP = r.text_unless_blank(152, "Transfer In(Expiry)");
    s.PIDISCBASIS = r.text_unless_blank(153, "%");
    s.PILAST3HIST = r.logic_or(154, false);
    s.ODBCTABLE = r.text_unless_blank(155, "SQLBILLMST");
    s.CASHCOUNTER = r.logic_or(156, false);
    s.REMOVEPATIENTPRINT = r.logic_or(157, false);
    s.PRINTREGDATES = r.logic_or(158, false);
    s.WEBSITENAME = r.text_unless_blank(159, kDefaultWebSite);
    s.WBILLRT = r.text_unless_blank(160, "W");
    s.ODBCDATANAME = blank_empty(161);
    s.DEFAULTCURSOR = r.logic_or(162, false);
    s.SHOWMARGINMSG = r.logic_or(163, false);
    s.ALLOWADDPRODUCT = r.logic_or(164, false);
    s.INTRAC = r.missing(165) ? std::string("INTREST") : rt::padr(r.text(165), 7);
    s.BHNOWIDTH = r.whole_or(166, 10);
    s.CASHSALESDISC = r.decimal_or(167, 0);
    s.CASHSALESSR = blank_empty(168);
    s.CASHSALESRTNDISC = r.decimal_or(169, 0);
    s.CASHSALESRTNSR = blank_empty(170);
    s.APPEXDUTY = r.logic_or(171, false);
    s.EDITRATE = r.logic_or(172, true);
    s.LOCKF7 = r.logic_or(173, false);
    s.PRINTINADD = r.logic_or(174, true);
    s.USEQTYSCHEME = r.logic_or(175, false);
    s.SSTARTINVSRR = r.text_or(176, "A");
    s.PSTARTINVSRR = r.text_or(177, "A");
    s.ASKCOUNTER = r.logic_or(178, s.BRASKASQZ);
}

void carry_into_rezu(const SYSCONSTCLASS& s) {
    RESFASTCONST();
    GLOBALCONSTCLASS& g = glob();
    using rt::Value;
    g.INTRAC = Value(s.INTRAC);
    g.SECLASTYEARCOIS = Value(s.SECONDLASTYEARCOIS);
    g.THILASTYEARCOIS = Value(s.THIRDLASTYEARCOIS);
    g.FOULASTYEARCOIS = Value(s.FOURTHLASTYEARCOIS);
    g.FIVLASTYEARCOIS = Value(s.FIFTHLASTYEARCOIS);
    g.SLASTYEARCO = Value(s.LASTYEARFY);
    g.SSECLASTYEARCO = Value(s.SECONDLASTYEARFY);
    g.STHILASTYEARCO = Value(s.THIRDLASTYEARFY);
    g.SFOULASTYEARCO = Value(s.FOURTHLASTYEARFY);
    g.SFIVLASTYEARCO = Value(s.FIFTHLASTYEARFY);
    g.REBATEAC = Value(s.REBATEAC);
    g.LASTYEARCOIS = Value(s.LASTYEARCOIS);
    g.BHNOWIDTH = Value(s.BHNOWIDTH);
    g.STRATEWIDTH = Value(s.STRATEWIDTH);
    SAVEFASTCONST();
}

}  // namespace

}  // namespace settings::ed

bool COPYCONSTANTFROMQXCONSTFILE(bool /*full: no effect in this edition*/, bool rezu) {
    using namespace settings::ed;
    const std::string file = qx().CONSTDBF;
    if (!os::is_file(DEFAULTDIR(rt::Value(file)))) return false;
    Records r(read_const_file(file, kQxRecords), DEFAULTDIR(rt::Value(file)), "COPYCONSTANTFROMQXCONSTFILE");
    apply_records(r, sys());
    if (rezu) carry_into_rezu(sys());
    return true;
}

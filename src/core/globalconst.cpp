#include "core/globalconst.h"

#include <unistd.h>

#include "core/appid.h"
#include "core/ui.h"
#include "platform/gui/values.h"
#include "platform/runtime/date.h"
#include "platform/runtime/strfuncs.h"
#include "util/context.h"

namespace {

using rt::Value;

Value blanks(size_t n) { return Value(std::string(n, ' ')); }
Value padded(const char* text, size_t n) { return Value(rt::padr(text, static_cast<int64_t>(n))); }

std::string host_name() {
    char buf[256] = {0};
    if (::gethostname(buf, sizeof buf - 1) != 0) return std::string();
    return buf;
}

}  // namespace

namespace core {

rt::Value make_colour(int red, int green, int blue) { return gui::make_color(gui::rgb(red, green, blue)); }

GLOBALCONSTCLASS* global_const() {
    if (!GOGLOBALCONST.is_object()) return nullptr;
    return dynamic_cast<GLOBALCONSTCLASS*>(GOGLOBALCONST.object_value());
}

}  // namespace core

Value GLOBALCONSTCLASS::INIT(rt::Args a) {
    const Value& app = a[0];
    if (app.is_nil()) {
        rt::Ref<APPLICATIONID> id(new APPLICATIONID);
        id->INIT({});
        APPID = Value(id);
    } else {
        rt::Ref<APPLICATIONID> id = rt::from_value<rt::Ref<APPLICATIONID>>(app);  // a type error otherwise
        APPID = Value(id);
    }
    const Value today = Value::date(rt::today());

    // Access and printing.
    ALLOWALL = Value(true);
    USEZEROTEAR = Value(false);
    HWFEATURE = Value(false);
    SIXINCHLEN = TWELVEINCHLEN = Value("");
    REVLFNOS = FWDLFNOS = Value(0);
    REVLF = PARTREVLF = Value("");
    SINGLREVLF = Value(false);
    PRINTERTYPEN = Value(9);
    PRINTPAGE = PRINTCOMP = Value(true);
    HEADERFILE = FOOTERFILE = blanks(15);
    PGMARGIN = Value(10);
    PRINTMODE = Value("D");
    PRINTDATE = Value(true);
    PRINTERTYPE = Value("D");
    UNDERCHAR = Value(std::string(1, '\xC4'));
    MSP_IBM = DESKJET = Value(false);
    ISMASTER = Value(true);
    BUBBLEJET = Value(false);
    PRINTERCOL = Value(132);
    CHECKPRINTER = Value(true);
    PRNSETUPSTR = PRNRESETSTR = PRINTERPORT = F2PRINTERPORT = Value("");

    // General accounting.
    SOUND = Value("ON ");
    MSG_TIME = Value(5);
    HELPFILE = padded("REZU\\READ.ME", 20);
    GETCOLOR = Value("R/W");
    AGETCOLOR = Value("W/N");
    CASH = padded("CASH", 7);
    SUSOB = Value("ZZZZZZZ");
    CLSTKSNO = Value(15);
    OPSTKSNO = Value(14);
    PRINTVNO = Value(false);
    INTRATE = Value(24);
    LOCKDATE = Value::empty_date();
    LOCKDAYS = Value(0);
    CHECKSD = Value(false);
    WITHCODES = Value(false);

    // Session dates.
    IDATE = SDATE = STARTFY = ENDFY = STMTDATE = TDATE = LDATE = FDATE = CURRENTDATE = today;

    // Session and user.
    EPSILON = Value::number(0.01, 2);
    INDEXDRIVE = DATADRIVE = Value("C");
    MACHINEID = Value(rt::padr(host_name(), 15));
    FLAGG = CFLAGG = Value(true);
    SUPERPWD = Value(true);
    REPORTSONLY = Value(false);
    USERSUPER = Value(true);
    USERSHOWEXP = Value(false);
    CUSERCODE = blanks(5);
    URMENUHIDE = Value(false);
    USERCODEASMACHINEID = Value(false);

    // Colours: each current colour and its default twin share one object.
    auto pair = [](Value& current, Value& twin, int r, int g, int b) { current = twin = core::make_colour(r, g, b); };
    pair(APPBKGND, DEFAPPBKGND, 222, 181, 139);
    pair(WINBKGND, DEFWINBKGND, 238, 220, 202);
    DTLWINBKGND = DEFDTLWINBKGND = APPBKGND;
    pair(WINTEXT, DEFWINTEXT, 54, 0, 108);
    pair(ACTIVEBKGND, DEFACTIVEBKGND, 128, 0, 0);
    pair(ACTIVETEXT, DEFACTIVETEXT, 240, 232, 216);
    pair(INACTIVEBKGND, DEFINACTIVEBKGND, 141, 137, 97);
    pair(INACTIVETEXT, DEFINACTIVETEXT, 225, 224, 210);
    pair(MENUBKGND, DEFMENUBKGND, 238, 220, 202);
    pair(MENUTEXT, DEFMENUTEXT, 83, 0, 0);
    pair(BUTTONTEXT, DEFBUTTONTEXT, 54, 0, 108);
    pair(DISABLETEXT, DEFDISABLETEXT, 54, 0, 108);
    pair(HLGHTBKGND, DEFHLGHTBKGND, 222, 181, 139);
    pair(HLGHTTEXT, DEFHLGHTTEXT, 0, 50, 50);
    CURCTRLBKGND = core::make_colour(214, 214, 214);
    OTHCTRLBKGND = core::make_colour(230, 200, 160);

    // Accounts, years and taxes.
    LUSEDOTMATRIX = Value(true);
    DIRECTADDMODE = Value(true);
    COMMODITY = Value("Drugs and Medicines");
    REBATEAC = Value("REBATE ");
    INTRAC = Value("INTREST");
    LASTYEARCOIS = SECLASTYEARCOIS = THILASTYEARCOIS = FOULASTYEARCOIS = FIVLASTYEARCOIS = blanks(5);
    SLASTYEARCO = SSECLASTYEARCO = STHILASTYEARCO = SFOULASTYEARCO = SFIVLASTYEARCO = blanks(10);
    SHOWCASHBOOK = Value(false);
    VATSCHNAME = VATSCHSRNO = blanks(10);
    SHOWDISCRCPT = VOSSAFLAG = Value(false);
    EDUCESSAC = Value("EDUCAC");
    HEDUCESSAC = Value("HECAC");
    LOCKDATEFORTRAN = Value::empty_date();
    TAXRATE1 = Value(1);
    TAXRATE4 = Value(5);
    TAXRATE12 = Value(14);
    ENABLEMAIL = SHOWMAILWIN = Value(false);
    SHOWREMIND = Value(true);
    EDITACOPBAL = Value(false);

    // Widths and entry options: the second product's versions ("QX", "QZ")
    // use wider group and tax codes and party names.
    std::string version = rt::alltrim(rt::from_value<std::string>(rt::access(APPID, "CVERSION"_sym)));
    bool second = !version.empty() && version[0] == 'Q';
    GPCDWIDTH = TXCDWIDTH = Value(second ? 7 : 5);
    PDCDWIDTH = Value(7);
    PARTYNAMEWIDTH = Value(second ? 35 : 30);
    BHNOWIDTH = Value(10);
    STRATEWIDTH = Value(8);
    STOCKBASIS = Value(1);
    COMDATAKNQX = ISQXRUNNING = ISKNRUNNING = Value(false);
    SALESINBOX = PURCHINBOX = Value(false);
    STQTYWIDTH = Value(5);
    PDBOXWIDTH = Value(3);
    DISCWIDTH = Value(0);
    DISCTYPE = Value("%");
    EDTDISCTYPE = Value(false);
    INVREMWIDTH = CARGOWIDTH = Value(0);
    INVREMPROMPT = padded("Batch to Print", 15);
    PURCHSNO = Value(12);
    SALESNO = Value(13);
    EXPSNO = Value(16);

    // Run-time lists and report options.
    MAINARRAY = Value(rt::Array());
    MAINCOUNTER = Value(1);
    WAITINSECONDS = Value(5);
    SYSCONSTARRAY = Value(rt::Array());
    CURPRINCIPLE = Value("1");
    DELLPTPORT = ADDLPTPORT = blanks(80);
    ACTRNLOGSR = blanks(20);
    INCLCHLNQTY = INCLFREEQTY = INCLRPLQTY = Value(true);
    ADDTAX = ADDABT = LESSRTN = LESSEXPBRK = Value(false);
    LESSDISC = Value(true);
    PRINTZEROQTY = PRINTFREEQTY = PRINTREPLQTY = NILTRANPROD = Value(false);
    ETIMER = Value(0);
    LSETRESOLUTION = Value(true);
    OMBRELFLAG = SHOWOPBALDIFF = Value(false);
    SCREENWIDTH = Value(core::ui().screen_width());
    SCREENHEIGHT = Value(core::ui().screen_height());
    TRANSERIES = Value("");
    PR3DECIMAL = Value(2);
    TRANRETSR = Value("");
    SHOWXML = Value(true);

    // Mail, SMS and online service.
    MAILURADD = MAILURPASS = MAILSERVER = SMSSENDMSG = Value("");
    SMSMETHOD = Value("POST");
    SMSBALANCE = SMSSENDORIDKEY = SMSMESSAGEKEY = SMSRECEIPTIDKEY = SMSUSERIDKEY = SMSPASSWORD = Value("");
    SMSSENDERIDINFO = SMSUSERIDINFO = SMSPWD = OBRIXCODE = Value("");
    OBRIXDEVID = Value("KES03");
    OBRIXUSERNAME = OBRIXPASSWORD = Value("");
    OBRIXISSUEDT = Value::empty_date();
    OAPPEMAIL = OAPPSMS = OAPPEDEMTDUPLOADS = OAPPEDE2DPCO = OAPPEDE2INOICES = OAPPEDE2ORDERS = Value();
    OAPPEDE2UPCMAPPING = OAPPEDE2VERSION = OANALYSIS = ODIRIVOZI = Value();
    OMBRELTEST = Value(true);
    STOCKTIMER = ORDERDOWNLOADTIMER = INVOICEUPLOADTIMER = Value(900);
    PRICELISTTIMER = SCHEMETIMER = PARTNERCATTIMER = Value(14400);
    EMAILSMSTIMER = DOWNLOADPURCHCSVTIMER = Value(900);
    DOWNLOADMEDICSVTIMER = Value(18000);
    AUTOPRODUPC = Value(0);
    QTYFMT = STOREID = STORENAME = Value("");
    MEDONLYMAST = Value(true);
    LOCSTOCKTIMER = LOCORDERTIMER = LOCINVOICETIMER = LOCPRICETIMER = LOCSCHEMETIMER = LOCCATTIMER = Value(0);
    LOCDOWNLOADPURCHCSVTIMER = LOCDOWNLOADMEDICSVTIMER = LOCAUTOPRODUPC = USERTIMER = EMAILTIMER = Value(0);
    STARTTIMER = Value(false);

    // Session state.
    USERNETCONNECT = Value(false);
    EMAILENTRYNO = SMSENTRYNO = Value(0);
    EMAILARRAY = SMSARRAY = Value();
    SESSIONID = Value("");
    USERLOGID = Value(0);
    LRUNSTRUCVERIFY = Value(false);
    USERSOFTCODE = Value("  ");
    LACTIVECONNECTION = Value(false);
    MAILATTACHMENT = Value("P");
    return Value(this);
}

bool GLOBALCONSTCLASS::SUPERUSER() const {
    auto on = [](const Value& v) { return v.is_logical() && v.logical_value(); };
    return on(SUPERPWD) && on(USERSUPER);
}

const rt::Class& GLOBALCONSTCLASS::static_class() {
    using G = GLOBALCONSTCLASS;
    static const rt::Class& c = [] () -> const rt::Class& {
        rt::ClassDef<G> def("GLOBALCONSTCLASS");
        def.creatable();
#define GLOBALCONST_IVAR(N) def.ivar(#N, &G::N);
        GLOBALCONST_FIELDS(GLOBALCONST_IVAR)
#undef GLOBALCONST_IVAR
        def.method("INIT", &G::INIT);
        def.access("SUPERUSER", &G::SUPERUSER);
        return def.build();
    }();
    return c;
}

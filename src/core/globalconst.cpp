#include "core/globalconst.h"

#include <unistd.h>

#include <iterator>
#include <optional>

#include "core/appid.h"
#include "core/appid.names.h"
#include "core/defaults.h"
#include "core/ui.h"
#include "platform/gui/values.h"
#include "platform/runtime/date.h"
#include "platform/runtime/strfuncs.h"
#include "util/context.h"

namespace {

using rt::Value;
using G = GLOBALCONSTCLASS;
using core::_;
using core::blanks;
using core::colour;
using core::empty_date;
using core::new_array;
using core::nil;
using core::number;
using core::pad;
using core::today;

// A row whose setting holds the very object of another setting names that
// setting (same_as(&G::APPBKGND)) in place of a default.
struct SameAs {
    Value G::*setting;
};
constexpr SameAs same_as(Value G::*setting) { return {setting}; }

// One setting's default: for the first product and, where the row gives
// one, for the second product (application versions beginning with "Q"); or
// the setting whose object it shares.
struct Row {
    constexpr Row(Value G::*s, core::Default f, core::Default sec = _) : setting(s), first(f), second(sec) {}
    constexpr Row(Value G::*s, SameAs with) : setting(s), shares(with.setting) {}

    Value G::*setting;
    core::Default first;
    core::Default second = _;
    // The setting whose object this one holds too; null for a row of defaults.
    Value G::*shares = nullptr;
};

// Every setting in declaration order, but for the four values of the run
// that INIT itself sets (named in their places). A colour's default twin
// shares its object, as does the detail windows' background.
constexpr Row kDefaults[] = {
    // setting                    first product           second product
    // Access and printing.
    {&G::ALLOWALL,                true},
    {&G::USEZEROTEAR,             false},
    {&G::HWFEATURE,               false},
    {&G::SIXINCHLEN,              ""},
    {&G::TWELVEINCHLEN,           ""},
    {&G::REVLFNOS,                0},
    {&G::FWDLFNOS,                0},
    {&G::REVLF,                   ""},
    {&G::PARTREVLF,               ""},
    {&G::SINGLREVLF,              false},
    {&G::PRINTERTYPEN,            9},
    {&G::PRINTPAGE,               true},
    {&G::PRINTCOMP,               true},
    {&G::HEADERFILE,              blanks(15)},
    {&G::FOOTERFILE,              blanks(15)},
    {&G::PGMARGIN,                10},
    {&G::PRINTMODE,               "D"},
    {&G::PRINTDATE,               true},
    {&G::PRINTERTYPE,             "D"},
    {&G::UNDERCHAR,               "\xC4"},
    {&G::MSP_IBM,                 false},
    {&G::DESKJET,                 false},
    {&G::ISMASTER,                true},
    {&G::BUBBLEJET,               false},
    {&G::PRINTERCOL,              132},
    {&G::CHECKPRINTER,            true},
    {&G::PRNSETUPSTR,             ""},
    {&G::PRNRESETSTR,             ""},
    {&G::PRINTERPORT,             ""},
    {&G::F2PRINTERPORT,           ""},
    // General accounting.
    {&G::SOUND,                   "ON "},
    {&G::MSG_TIME,                5},
    {&G::HELPFILE,                pad("REZU\\READ.ME", 20)},
    {&G::GETCOLOR,                "R/W"},
    {&G::AGETCOLOR,               "W/N"},
    {&G::CASH,                    pad("CASH", 7)},
    {&G::SUSOB,                   "ZZZZZZZ"},
    {&G::CLSTKSNO,                15},
    {&G::OPSTKSNO,                14},
    {&G::PRINTVNO,                false},
    {&G::INTRATE,                 24},
    {&G::LOCKDATE,                empty_date},
    {&G::LOCKDAYS,                0},
    {&G::CHECKSD,                 false},
    {&G::WITHCODES,               false},
    // Session dates.
    {&G::IDATE,                   today},
    {&G::SDATE,                   today},
    {&G::STARTFY,                 today},
    {&G::ENDFY,                   today},
    {&G::STMTDATE,                today},
    {&G::TDATE,                   today},
    {&G::LDATE,                   today},
    {&G::FDATE,                   today},
    {&G::CURRENTDATE,             today},
    // Session and user.
    {&G::EPSILON,                 number(0.01, 2)},
    // APPID: the application object INIT is given, or a new one.
    {&G::INDEXDRIVE,              "C"},
    {&G::DATADRIVE,               "C"},
    // MACHINEID: the computer's name padded to 15 characters.
    {&G::FLAGG,                   true},
    {&G::CFLAGG,                  true},
    {&G::SUPERPWD,                true},
    {&G::REPORTSONLY,             false},
    {&G::USERSUPER,               true},
    {&G::USERSHOWEXP,             false},
    {&G::CUSERCODE,               blanks(5)},
    {&G::URMENUHIDE,              false},
    {&G::USERCODEASMACHINEID,     false},
    // Colours: current, default twins, control backgrounds.
    {&G::APPBKGND,                colour(222, 181, 139)},
    {&G::WINBKGND,                colour(238, 220, 202)},
    {&G::DTLWINBKGND,             same_as(&G::APPBKGND)},
    {&G::WINTEXT,                 colour(54, 0, 108)},
    {&G::ACTIVEBKGND,             colour(128, 0, 0)},
    {&G::ACTIVETEXT,              colour(240, 232, 216)},
    {&G::INACTIVEBKGND,           colour(141, 137, 97)},
    {&G::INACTIVETEXT,            colour(225, 224, 210)},
    {&G::MENUBKGND,               colour(238, 220, 202)},
    {&G::MENUTEXT,                colour(83, 0, 0)},
    {&G::BUTTONTEXT,              colour(54, 0, 108)},
    {&G::DISABLETEXT,             colour(54, 0, 108)},
    {&G::HLGHTBKGND,              colour(222, 181, 139)},
    {&G::HLGHTTEXT,               colour(0, 50, 50)},
    {&G::DEFAPPBKGND,             same_as(&G::APPBKGND)},
    {&G::DEFWINBKGND,             same_as(&G::WINBKGND)},
    {&G::DEFDTLWINBKGND,          same_as(&G::APPBKGND)},
    {&G::DEFWINTEXT,              same_as(&G::WINTEXT)},
    {&G::DEFACTIVEBKGND,          same_as(&G::ACTIVEBKGND)},
    {&G::DEFACTIVETEXT,           same_as(&G::ACTIVETEXT)},
    {&G::DEFINACTIVEBKGND,        same_as(&G::INACTIVEBKGND)},
    {&G::DEFINACTIVETEXT,         same_as(&G::INACTIVETEXT)},
    {&G::DEFMENUBKGND,            same_as(&G::MENUBKGND)},
    {&G::DEFMENUTEXT,             same_as(&G::MENUTEXT)},
    {&G::DEFBUTTONTEXT,           same_as(&G::BUTTONTEXT)},
    {&G::DEFDISABLETEXT,          same_as(&G::DISABLETEXT)},
    {&G::DEFHLGHTBKGND,           same_as(&G::HLGHTBKGND)},
    {&G::DEFHLGHTTEXT,            same_as(&G::HLGHTTEXT)},
    {&G::CURCTRLBKGND,            colour(214, 214, 214)},
    {&G::OTHCTRLBKGND,            colour(230, 200, 160)},
    // Accounts, years and taxes.
    {&G::LUSEDOTMATRIX,           true},
    {&G::DIRECTADDMODE,           true},
    {&G::COMMODITY,               "Drugs and Medicines"},
    {&G::REBATEAC,                "REBATE "},
    {&G::INTRAC,                  "INTREST"},
    {&G::LASTYEARCOIS,            blanks(5)},
    {&G::SECLASTYEARCOIS,         blanks(5)},
    {&G::THILASTYEARCOIS,         blanks(5)},
    {&G::FOULASTYEARCOIS,         blanks(5)},
    {&G::FIVLASTYEARCOIS,         blanks(5)},
    {&G::SLASTYEARCO,             blanks(10)},
    {&G::SSECLASTYEARCO,          blanks(10)},
    {&G::STHILASTYEARCO,          blanks(10)},
    {&G::SFOULASTYEARCO,          blanks(10)},
    {&G::SFIVLASTYEARCO,          blanks(10)},
    {&G::SHOWCASHBOOK,            false},
    {&G::VATSCHNAME,              blanks(10)},
    {&G::VATSCHSRNO,              blanks(10)},
    {&G::SHOWDISCRCPT,            false},
    {&G::VOSSAFLAG,               false},
    {&G::EDUCESSAC,               "EDUCAC"},
    {&G::HEDUCESSAC,              "HECAC"},
    {&G::LOCKDATEFORTRAN,         empty_date},
    {&G::TAXRATE1,                1},
    {&G::TAXRATE4,                5},
    {&G::TAXRATE12,               14},
    {&G::ENABLEMAIL,              false},
    {&G::SHOWMAILWIN,             false},
    {&G::SHOWREMIND,              true},
    {&G::EDITACOPBAL,             false},
    // Widths and entry options: the second product uses wider group and tax codes and party names.
    {&G::GPCDWIDTH,               5,                      7},
    {&G::TXCDWIDTH,               5,                      7},
    {&G::PDCDWIDTH,               7},
    {&G::PARTYNAMEWIDTH,          30,                     35},
    {&G::BHNOWIDTH,               10},
    {&G::STRATEWIDTH,             8},
    {&G::STOCKBASIS,              1},
    {&G::COMDATAKNQX,             false},
    {&G::ISQXRUNNING,             false},
    {&G::ISKNRUNNING,             false},
    {&G::SALESINBOX,              false},
    {&G::PURCHINBOX,              false},
    {&G::STQTYWIDTH,              5},
    {&G::PDBOXWIDTH,              3},
    {&G::DISCWIDTH,               0},
    {&G::DISCTYPE,                "%"},
    {&G::EDTDISCTYPE,             false},
    {&G::INVREMWIDTH,             0},
    {&G::CARGOWIDTH,              0},
    {&G::INVREMPROMPT,            pad("Batch to Print", 15)},
    {&G::PURCHSNO,                12},
    {&G::SALESNO,                 13},
    {&G::EXPSNO,                  16},
    // Run-time lists and report options.
    {&G::MAINARRAY,               new_array},
    {&G::MAINCOUNTER,             1},
    {&G::WAITINSECONDS,           5},
    {&G::SYSCONSTARRAY,           new_array},
    {&G::CURPRINCIPLE,            "1"},
    {&G::DELLPTPORT,              blanks(80)},
    {&G::ADDLPTPORT,              blanks(80)},
    {&G::ACTRNLOGSR,              blanks(20)},
    {&G::INCLCHLNQTY,             true},
    {&G::INCLFREEQTY,             true},
    {&G::INCLRPLQTY,              true},
    {&G::ADDTAX,                  false},
    {&G::ADDABT,                  false},
    {&G::LESSRTN,                 false},
    {&G::LESSEXPBRK,              false},
    {&G::LESSDISC,                true},
    {&G::PRINTZEROQTY,            false},
    {&G::PRINTFREEQTY,            false},
    {&G::PRINTREPLQTY,            false},
    {&G::NILTRANPROD,             false},
    {&G::ETIMER,                  0},
    {&G::LSETRESOLUTION,          true},
    {&G::OMBRELFLAG,              false},
    {&G::SHOWOPBALDIFF,           false},
    // SCREENWIDTH, SCREENHEIGHT: the screen's size.
    {&G::TRANSERIES,              ""},
    {&G::PR3DECIMAL,              2},
    {&G::TRANRETSR,               ""},
    {&G::SHOWXML,                 true},
    // Mail, SMS and online service.
    {&G::MAILURADD,               ""},
    {&G::MAILURPASS,              ""},
    {&G::MAILSERVER,              ""},
    {&G::SMSSENDMSG,              ""},
    {&G::SMSMETHOD,               "POST"},
    {&G::SMSBALANCE,              ""},
    {&G::SMSSENDORIDKEY,          ""},
    {&G::SMSMESSAGEKEY,           ""},
    {&G::SMSRECEIPTIDKEY,         ""},
    {&G::SMSUSERIDKEY,            ""},
    {&G::SMSPASSWORD,             ""},
    {&G::SMSSENDERIDINFO,         ""},
    {&G::SMSUSERIDINFO,           ""},
    {&G::SMSPWD,                  ""},
    {&G::OBRIXCODE,               ""},
    {&G::OBRIXDEVID,              "KES03"},
    {&G::OBRIXUSERNAME,           ""},
    {&G::OBRIXPASSWORD,           ""},
    {&G::OBRIXISSUEDT,            empty_date},
    {&G::OAPPEMAIL,               nil},
    {&G::OAPPSMS,                 nil},
    {&G::OAPPEDEMTDUPLOADS,       nil},
    {&G::OAPPEDE2DPCO,            nil},
    {&G::OAPPEDE2INOICES,         nil},
    {&G::OAPPEDE2ORDERS,          nil},
    {&G::OAPPEDE2UPCMAPPING,      nil},
    {&G::OAPPEDE2VERSION,         nil},
    {&G::OANALYSIS,               nil},
    {&G::ODIRIVOZI,               nil},
    {&G::OMBRELTEST,              true},
    {&G::STOCKTIMER,              900},
    {&G::ORDERDOWNLOADTIMER,      900},
    {&G::INVOICEUPLOADTIMER,      900},
    {&G::PRICELISTTIMER,          14400},
    {&G::SCHEMETIMER,             14400},
    {&G::PARTNERCATTIMER,         14400},
    {&G::EMAILSMSTIMER,           900},
    {&G::DOWNLOADPURCHCSVTIMER,   900},
    {&G::DOWNLOADMEDICSVTIMER,    18000},
    {&G::AUTOPRODUPC,             0},
    {&G::QTYFMT,                  ""},
    {&G::STOREID,                 ""},
    {&G::STORENAME,               ""},
    {&G::MEDONLYMAST,             true},
    {&G::LOCSTOCKTIMER,           0},
    {&G::LOCORDERTIMER,           0},
    {&G::LOCINVOICETIMER,         0},
    {&G::LOCPRICETIMER,           0},
    {&G::LOCSCHEMETIMER,          0},
    {&G::LOCCATTIMER,             0},
    {&G::LOCDOWNLOADPURCHCSVTIMER, 0},
    {&G::LOCDOWNLOADMEDICSVTIMER, 0},
    {&G::LOCAUTOPRODUPC,          0},
    {&G::USERTIMER,               0},
    {&G::EMAILTIMER,              0},
    {&G::STARTTIMER,              false},
    // Session state.
    {&G::USERNETCONNECT,          false},
    {&G::EMAILENTRYNO,            0},
    {&G::SMSENTRYNO,              0},
    {&G::EMAILARRAY,              nil},
    {&G::SMSARRAY,                nil},
    {&G::SESSIONID,               ""},
    {&G::USERLOGID,               0},
    {&G::LRUNSTRUCVERIFY,         false},
    {&G::USERSOFTCODE,            "  "},
    {&G::LACTIVECONNECTION,       false},
    {&G::MAILATTACHMENT,          "P"},
};

// The settings INIT sets from the run instead of the table.
constexpr Value G::*kOfTheRun[] = {&G::APPID, &G::MACHINEID, &G::SCREENWIDTH, &G::SCREENHEIGHT};

// Every row that shares another setting's object names a setting whose row
// comes before it (so its object is made first).
constexpr bool shares_earlier() {
    for (size_t i = 0; i < std::size(kDefaults); ++i) {
        if (!kDefaults[i].shares) continue;
        bool found = false;
        for (size_t j = 0; j < i && !found; ++j) found = kDefaults[j].setting == kDefaults[i].shares;
        if (!found) return false;
    }
    return true;
}
static_assert(shares_earlier(), "a row shares the object of a setting that no earlier row gives");

// Every setting has exactly one row or is one of the run's, and every row has
// a value. The class holds nothing but its settings (rt::Value members after
// its base), so their number is the room they take.
constexpr bool well_formed() {
    constexpr size_t settings = (sizeof(GLOBALCONSTCLASS) - sizeof(rt::Object)) / sizeof(Value);
    static_assert(sizeof(GLOBALCONSTCLASS) == sizeof(rt::Object) + settings * sizeof(Value),
                  "GLOBALCONSTCLASS holds a member that is no setting");
    if (std::size(kDefaults) + std::size(kOfTheRun) != settings) return false;
    for (const Row& r : kDefaults) {
        if (!r.first.given() && !r.shares) return false;
        int count = 0;
        for (const Row& o : kDefaults) count += o.setting == r.setting;
        for (Value G::*m : kOfTheRun) count += m == r.setting;
        if (count != 1) return false;
    }
    return true;
}
static_assert(well_formed(), "a row of the global settings' defaults is missing, repeated or empty");

Value value_of(const core::Default& d, const Value& day) {
    using Is = core::Default::Is;
    switch (d.is) {
        case Is::None:
        case Is::Nil: return Value();
        case Is::Logic: return Value(d.logic);
        case Is::Whole: return Value(d.whole);
        case Is::Decimal: return d.whole < 0 ? Value(d.decimal) : Value::number(d.decimal, d.whole);
        case Is::Text: return Value(d.whole < 0 ? std::string(d.text) : rt::padr(d.text, d.whole));
        case Is::EmptyDate: return Value::empty_date();
        case Is::Today: return day;
        case Is::NewArray: return Value(rt::Array());
        case Is::Colour: return core::make_colour(d.whole & 0xFF, d.whole >> 8 & 0xFF, d.whole >> 16 & 0xFF);
    }
    return Value();
}

// The second product's application versions begin with "Q" ("QX", "QZ").
bool second_product(const Value& app) {
    std::string version =
        rt::alltrim(rt::from_value<std::string>(rt::access(app, names::APPLICATIONID::Msg::CVERSION())));
    return !version.empty() && version[0] == 'Q';
}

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
    const Value day = Value::date(rt::today());
    // The product is asked for when the first row that depends on it is reached.
    std::optional<bool> second;
    for (const Row& r : kDefaults) {
        const core::Default* d = &r.first;
        if (r.second.given()) {
            if (!second) second = second_product(APPID);
            if (*second) d = &r.second;
        }
        this->*r.setting = r.shares ? this->*r.shares : value_of(*d, day);
    }
    MACHINEID = Value(rt::padr(host_name(), 15));
    SCREENWIDTH = Value(core::ui().screen_width());
    SCREENHEIGHT = Value(core::ui().screen_height());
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
        def.declared();
        return def.build();
    }();
    return c;
}

// The text-mode report's object: construction and reset, the settings it
// copies from the global_setting settings, escape strings and rule characters, the
// two output primitives, the class's registration and TBFMTREPORT.
#include "reports/tbreport.h"

#include <functional>

#include "core/context.h"
#include "core/curcompany.names.h"
#include "core/globalconst.names.h"
#include "core/names.cls.h"
#include "core/paramrows.h"
#include "core/printcodes.names.h"
#include "platform/gui/app.h"
#include "platform/gui/messages.h"
#include "platform/gui/model.h"
#include "platform/gui/names.cls.h"
#include "platform/gui/values.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/files.h"
#include "platform/runtime/stored.h"
#include "platform/runtime/strfuncs.h"
#include "reports/tbreport.names.h"
#include "reports/tbwinreport.names.h"
#include "util/context.h"
#include "util/ui.h"
#include "util/windowhooks.h"

using rt::Value;

namespace tbreport_cpp {

constexpr char kBoxRule = '\xC4';  // code page 437 horizontal line

Value global_setting(rt::Symbol name, const Value& fallback) { return core::setting(GOGLOBALCONST, name, fallback); }
// This reader and the three below also check the type: a setting that holds another kind of value
// counts as missing and gives the fallback.
std::string global_text(rt::Symbol name, const std::string& fallback) {
    Value v = global_setting(name, Value(fallback));
    return v.is_string() ? std::string(v.string_value()) : fallback;
}
bool global_flag(rt::Symbol name, bool fallback) {
    Value v = global_setting(name, Value(fallback));
    return v.is_logical() ? v.logical_value() : fallback;
}
// The cast drops the fraction, so 2.9 is read as 2.
int32_t global_number(rt::Symbol name, int32_t fallback) {
    Value v = global_setting(name, Value(fallback));
    return v.is_number() ? static_cast<int32_t>(v.number_value()) : fallback;
}
// A date has no fallback argument; when the setting holds none, today's date is taken at the
// moment of the call.
Value global_date(rt::Symbol name) {
    Value v = global_setting(name, Value());
    return v.is_date() ? v : Value::date(rt::today());
}

}  // namespace tbreport_cpp

using namespace tbreport_cpp;

TBREPORT::TBREPORT() : VALROUNDEDBY(2) {}

// Lets windows react during a long report. On any other thread it does nothing, as window events
// belong to the window thread.
void TBREPORT::pump() {
    if (gui::model().on_window_thread()) gui::pump_events();
}

// Does nothing without a file handle or without bytes. A short write does not stop the report;
// only the first failure's text is kept, so later ones do not hide the cause.
void TBREPORT::write_out(const std::string& bytes) {
    if (!PTRHANDLE.is_number() || bytes.empty()) return;
    const int64_t n = rt::file_write(static_cast<int>(PTRHANDLE.number_value()), bytes);
    if (n != static_cast<int64_t>(bytes.size()) && write_error_.empty()) {
        write_error_ = rt::file_error_text(rt::file_error());
        // A write can come up short without an error text, and write_error_ must not stay empty
        // then, because empty means that nothing has failed.
        if (write_error_.empty()) write_error_ = "Not everything could be written.";
    }
}

// Without a FONT object the code is an empty string, so callers can join it to their text without
// a test.
std::string TBREPORT::code(const rt::Symbol& name) const {
    if (!FONT.is_object()) return std::string();
    return rt::string_or_empty(rt::access(FONT, name));
}

// Sets up a report in steps that build on each other: the owner, the parameter window, the
// settings, the rule characters drawn from them, then the wait window and the counters. Returns
// the report itself.
Value TBREPORT::INIT(rt::Args a) {
    Value self(this);
    const bool owned = rt::is_true(a[1]);
    // The dialog form is the default: only a logical false in the third argument selects the data
    // window form.
    const bool dialog = a[2].is_logical() ? a[2].logical_value() : true;
    OOWNER = a[0];
    OORIGIN = gui::make_point({0, 0});
    PTRHANDLE = Value();
    OPRINTINGDEVICE = Value(rt::try_create(::names::platform_gui::cls::PRINTINGDEVICE()));
    FONT = Value(rt::try_create(::names::core::cls::FONTCONSTCLASS()));
    if (dialog) {
        LPARAMONDATAWINDOW = false;
        OPARAMDIALOG = core::make_param_window(owned ? OOWNER : Value());
    } else {
        LPARAMONDATAWINDOW = true;
        if (OOWNER.is_object() &&
            rt::is_instance_of(*OOWNER.object_value(), ::names::platform_gui::cls::DATAWINDOW())) {
            // The origin is read first, because the next line replaces the data window in OOWNER
            // with that window's own owner.
            OORIGIN = rt::access(OOWNER, gui::msg::ORIGIN());
            OOWNER = rt::access(OOWNER, gui::msg::OWNER());
        }
        OPARAMDATAWINDOW = core::make_param_window(OOWNER, true);
    }
    COMPANY = rt::alltrim(rt::string_or_text(core::setting(GOCURCOMPANY, names::CURCOMPANYCLASS::Msg::NAME())));
    COADDRESS = rt::alltrim(rt::string_or_text(core::setting(GOCURCOMPANY, names::CURCOMPANYCLASS::Msg::ADDRESS())));
    // Has to run before the lines below: OUTPUTFILE is made from MACHINEID, and SETBARS takes its
    // character from UNDERCHAR.
    INITFROMGLOBALCONST();
    DOSBASED = true;
    set_dosbasedonly(Value(true));
    LGETDATERANGE = false;
    LSHOWPRINTMENU = true;
    OPTREPONAME = std::string(132, ' ');
    STARTPGNO = 1;
    STARTPAGE = 1;
    ENDPAGE = 99999;
    NCOPIES = 1;
    PRINTOPT = 1;
    const std::string id = rt::alltrim(MACHINEID);
    // Takes at most five characters of the machine id, so "AB12345" gives "RAB123" and a blank id
    // gives "REPTMP"; neither is longer than six characters.
    OUTPUTFILE = id.empty() ? "REPTMP" : "R" + id.substr(0, 5);
    LPRINTCOMP = true;
    LPRINTLINE = true;
    PAGEPGMARGIN = 0;
    // Called without an argument, so the rule character comes from UNDERCHAR.
    SETBARS({});
    PAGEWIDTH = 79;
    PAGELENGTH = 72;
    REPONAME.clear();
    OWAITWINDOW = util::wait_window(OOWNER, self);
    // There may be no wait window, and then there is no caption to set.
    if (OWAITWINDOW.is_object()) rt::assign(OWAITWINDOW, gui::msg::CAPTION(), Value("Generating Report"));
    STATUSMESSAGE({Value("Please wait . . .")});
    REINIT();
    return self;
}

// Copies the settings into the report's members, so a setting changed later has no effect on this
// report until the method is called again. Each line gives the value used when the setting is
// missing or of the wrong type.
bool TBREPORT::INITFROMGLOBALCONST() {
    CURRENTDATE = global_date(names::GLOBALCONSTCLASS::Msg::CURRENTDATE());
    PRINTMODE = global_text(names::GLOBALCONSTCLASS::Msg::PRINTMODE(), "D");
    PRINTCOMP = global_flag(names::GLOBALCONSTCLASS::Msg::PRINTCOMP(), true);
    PRINTDATE = global_flag(names::GLOBALCONSTCLASS::Msg::PRINTDATE(), true);
    PRINTPAGE = global_flag(names::GLOBALCONSTCLASS::Msg::PRINTPAGE(), true);
    PGMARGIN = global_number(names::GLOBALCONSTCLASS::Msg::PGMARGIN(), 10);
    HEADERFILE = global_text(names::GLOBALCONSTCLASS::Msg::HEADERFILE(), std::string(15, ' '));
    FOOTERFILE = global_text(names::GLOBALCONSTCLASS::Msg::FOOTERFILE(), std::string(15, ' '));
    PRINTERTYPE = global_text(names::GLOBALCONSTCLASS::Msg::PRINTERTYPE(), "D");
    // Some members take a setting of another name: DATEFROM comes from IDATE, DATEUPTO from LDATE
    // and PAGESKIP from DESKJET.
    DATEFROM = global_date(names::GLOBALCONSTCLASS::Msg::IDATE());
    DATEUPTO = global_date(names::GLOBALCONSTCLASS::Msg::LDATE());
    PAGESKIP = global_flag(names::GLOBALCONSTCLASS::Msg::DESKJET(), false);
    MACHINEID = global_text(names::GLOBALCONSTCLASS::Msg::MACHINEID(), std::string());
    PRNSETUPSTR = global_text(names::GLOBALCONSTCLASS::Msg::PRNSETUPSTR(), std::string());
    PRNRESETSTR = global_text(names::GLOBALCONSTCLASS::Msg::PRNRESETSTR(), std::string());
    PRINTERPORT = global_text(names::GLOBALCONSTCLASS::Msg::PRINTERPORT(), std::string());
    USEZEROTEAR = global_flag(names::GLOBALCONSTCLASS::Msg::USEZEROTEAR(), false);
    FWDLFNOS = global_number(names::GLOBALCONSTCLASS::Msg::FWDLFNOS(), 0);
    SIXINCHLEN = global_text(names::GLOBALCONSTCLASS::Msg::SIXINCHLEN(), std::string());
    REVLF = global_text(names::GLOBALCONSTCLASS::Msg::REVLF(), std::string());
    REVLFNOS = global_number(names::GLOBALCONSTCLASS::Msg::REVLFNOS(), 0);
    SINGLREVLF = global_flag(names::GLOBALCONSTCLASS::Msg::SINGLREVLF(), false);
    PARTREVLF = global_text(names::GLOBALCONSTCLASS::Msg::PARTREVLF(), std::string());
    HWFEATURE = global_flag(names::GLOBALCONSTCLASS::Msg::HWFEATURE(), false);
    MSP_IBM = global_flag(names::GLOBALCONSTCLASS::Msg::MSP_IBM(), false);
    ISMASTER = global_flag(names::GLOBALCONSTCLASS::Msg::ISMASTER(), true);
    // The fallback is the box-drawing line, which makes SETBARS choose the matching corners and
    // crossings.
    UNDERCHAR = global_text(names::GLOBALCONSTCLASS::Msg::UNDERCHAR(), std::string(1, kBoxRule));
    return true;
}

// Puts the counters, the header and footer lines and the print switches back to their starting
// state. Page size, margins and the copied settings are left alone. Printing is off afterwards, so
// QOUT counts lines but writes none until SETPRINTON.
bool TBREPORT::REINIT() {
    CTEXT.clear();
    LINECOUNT = 0;
    PAGECOUNT = 0;
    HEADLINE = Value(rt::Array());
    FOOTLINE = Value(rt::Array());
    CONTINUED = true;
    FIRSTTIME = true;
    LSETPRINTON = false;
    CHECKPAGESKIP = true;
    LPRINTCOMP = true;
    LPRINTLINE = true;
    FIRSTPAGE = true;
    return true;
}

// Lets go of the objects the report holds. Once FONT is NIL, code gives empty strings and
// SETPRINTCODES returns without sending anything.
Value TBREPORT::DESTRUCT() {
    OORIGIN = Value();
    HEADLINE = Value();
    FOOTLINE = Value();
    FONT = Value();
    OPARAMDIALOG = Value();
    OPARAMDATAWINDOW = Value();
    OPRINTINGDEVICE = Value();
    TBGRAPH = Value();
    OWAITWINDOW = Value();
    return Value();
}

Value TBREPORT::AXIT() { return DESTRUCT(); }

// DOSBASED becomes true whatever the flag is; only dos_based_only_ follows it. The flag is
// returned unchanged as the value of the assignment.
Value TBREPORT::set_dosbasedonly(const Value& flag) {
    DOSBASED = true;
    dos_based_only_ = rt::is_true(flag);
    return flag;
}

// The members a stored text's call sets are kept for its run, by the
// window report's names of the same members.
bool TBREPORT::SETPRINTON() {
    rt::stored_keep_members(*this, {::names::TBWINREPORT::Msg::LSETPRINTON()});
    LSETPRINTON = true;
    return true;
}

// Returns the new state, as SETPRINTON does, so false here does not mean failure.
bool TBREPORT::SETPRINTOFF() {
    rt::stored_keep_members(*this, {::names::TBWINREPORT::Msg::LSETPRINTON()});
    LSETPRINTON = false;
    return false;
}

// Switches the printer codes on with the current mode and printer type, or resets them. PAGESKIP
// is worked out again only when switching on, and this replaces the value read from the settings.
// Without a FONT object it changes nothing and still returns true.
bool TBREPORT::SETPRINTCODES(const Value& on) {
    if (!FONT.is_object()) return true;
    if (rt::is_true(on)) {
        rt::send(FONT, names::core::FONTCONSTCLASS::Msg::SETFONTS(),
                 {Value(PRINTMODE), Value(PRINTERTYPE), Value(MSP_IBM), Value(ISMASTER)});
        PAGESKIP = PRINTERTYPE == "H";
    } else {
        rt::send(FONT, names::core::FONTCONSTCLASS::Msg::RESETFONTS());
    }
    return true;
}

// Sets all the characters for drawing boxes from one rule character, then builds the two
// ready-made rules from it.
bool TBREPORT::SETBARS(rt::Args a) {
    rt::stored_keep_members(*this, {::names::TBWINREPORT::Msg::HZBAR(), ::names::TBWINREPORT::Msg::BAR(), ::names::TBWINREPORT::Msg::TBAR(), ::names::TBWINREPORT::Msg::PLUSBAR(), ::names::TBWINREPORT::Msg::INVTBAR(), ::names::TBWINREPORT::Msg::TLCBAR(), ::names::TBWINREPORT::Msg::TRCBAR(), ::names::TBWINREPORT::Msg::LMCONNECT(), ::names::TBWINREPORT::Msg::RMCONNECT(), ::names::TBWINREPORT::Msg::BLCBAR(), ::names::TBWINREPORT::Msg::BRCBAR(), ::names::TBWINREPORT::Msg::UNDERLINESTR(), ::names::TBWINREPORT::Msg::LARGEUNDERSTR()});
    const std::string c = a[0].is_string() ? std::string(a[0].string_value()) : UNDERCHAR;
    HZBAR = c;
    // The line-drawing character has matching corners, tees and a cross in the same code page. Any
    // other character stands in for those itself, with "|" as the upright: "-" gives corners and
    // crossings of "-".
    if (c == std::string(1, kBoxRule)) {
        BAR = "\xB3";
        TBAR = "\xC2";
        PLUSBAR = "\xC5";
        INVTBAR = "\xC1";
        TLCBAR = "\xDA";
        TRCBAR = "\xBF";
        LMCONNECT = "\xC3";
        RMCONNECT = "\xB4";
        BLCBAR = "\xC0";
        BRCBAR = "\xD9";
    } else {
        BAR = "|";
        TBAR = PLUSBAR = INVTBAR = TLCBAR = TRCBAR = LMCONNECT = RMCONNECT = BLCBAR = BRCBAR = c;
    }
    // Built last, since both rules repeat the HZBAR set above. The lengths are 79 and 132 columns.
    UNDERLINESTR = rt::replicate(HZBAR, 79);
    LARGEUNDERSTR = rt::replicate(HZBAR, 132);
    return true;
}

bool TBREPORT::QOUT(rt::Args a) {
    // The page check comes before the line is written and counted, so it sees the count without
    // this line.
    if (CHECKPAGESKIP) CHECKPAGE({});
    // The line break goes before the text, which leaves the line open for QQOUT: QOUT "A", QQOUT
    // "B", QOUT "C" writes a break, "AB", a break and "C".
    if (LSETPRINTON) write_out("\r\n" + rt::string_or_text(a[0]));
    // Counted even while printing is off.
    ++LINECOUNT;
    pump();
    return true;
}

// Continues the current line, so it neither counts a line nor checks the page. NIL writes nothing.
bool TBREPORT::QQOUT(rt::Args a) {
    if (LSETPRINTON && !a[0].is_nil()) write_out(rt::string_or_text(a[0]));
    return true;
}

// Builds a rule from optional arguments: width, character, start code and end code. Width 5 with
// "-" gives "-----" on screen; otherwise the same rule stands between the two codes, so the result
// can be longer than the width in bytes.
std::string TBREPORT::UNDERLINE(rt::Args a) {
    const int64_t width = a[0].is_number() ? static_cast<int64_t>(a[0].number_value()) : PAGEWIDTH;
    const std::string c = a[1].is_string() ? std::string(a[1].string_value()) : HZBAR;
    const std::string rule = rt::replicate(c, width);
    if (ONSCREEN()) return rule;
    const std::string start =
        a[2].is_string() ? std::string(a[2].string_value()) : code(names::core::FONTCONSTCLASS::Msg::DS());
    const std::string end =
        a[3].is_string() ? std::string(a[3].string_value()) : code(names::core::FONTCONSTCLASS::Msg::DS_OFF());
    return start + rule + end;
}

// ---- Registration ------------------------------------------------------------

const rt::Class& TBREPORT::static_class() {
    using T = TBREPORT;
    // Built once, on the first call. The lambda is there because the field lists expand to
    // separate statements, which do not fit into one chain of calls.
    static const rt::Class& c = [] () -> const rt::Class& {
        rt::ClassDef<T> d("TBREPORT");
        d.creatable();
// Registers a field under its own name. The lists passed to it name the fields, so a field added
// to one of them becomes reachable by name without a change here.
#define TBREPORT_IVAR(N) d.ivar(#N, &T::N);
        TBREPORT_VALUE_FIELDS(TBREPORT_IVAR)
        TBREPORT_TEXT_FIELDS(TBREPORT_IVAR)
        TBREPORT_LOGICAL_FIELDS(TBREPORT_IVAR)
        TBREPORT_NUMBER_FIELDS(TBREPORT_IVAR)
#undef TBREPORT_IVAR
        d.declared()
            .assign("DOSBASEDONLY", &T::set_dosbasedonly);
        return d.build();
    }();
    return c;
}

// ---- TBFMTREPORT ---------------------------------------------------------------

Value TBFMTREPORT::NOIVARGET(rt::Symbol name) {
    for (const Value& e : IVARARRAY)
        if (e.is_array() && e.as_array().get(1).is_symbol() && e.as_array().get(1).symbol_value() == name)
            return e.as_array().get(2);
    util::ui().error_box(GOMAINWINDOW, "No Exported Variable : " + name.name());
    return Value();
}

// Replaces the value of a name already present and adds a pair otherwise, so setting a name twice
// leaves one pair holding the second value. Unlike reading, setting an unknown name raises no
// message.
Value TBFMTREPORT::NOIVARPUT(rt::Symbol name, const Value& v) {
    for (const Value& e : IVARARRAY)
        if (e.is_array() && e.as_array().get(1).is_symbol() && e.as_array().get(1).symbol_value() == name) {
            // The write goes through to the pair held in IVARARRAY, although the loop variable is
            // const.
            e.as_array().at(2) = v;
            return v;
        }
    IVARARRAY.add(Value(rt::Array{Value(name), v}));
    return v;
}

const rt::Class& TBFMTREPORT::static_class() {
    using T = TBFMTREPORT;
    using Op = std::function<Value(T&, rt::Args)>;
    // Reachable by name too, so that a window setting options on the report
    // sees that it takes names it does not declare.
    static const rt::Class& c =
        rt::ClassDef<T>("TBFMTREPORT", TBREPORT::static_class())
            .creatable()
            .declared()
            .method("NOIVARGET", Op([](T& r, rt::Args a) {
                        // A name that arrives as text is turned into a symbol first, because the
                        // pairs are compared by symbol.
                        return a[0].is_symbol() ? r.NOIVARGET(a[0].symbol_value())
                                                : r.NOIVARGET(rt::Symbol(rt::string_or_empty(a[0])));
                    }))
            .method("NOIVARPUT", Op([](T& r, rt::Args a) {
                        return a[0].is_symbol() ? r.NOIVARPUT(a[0].symbol_value(), a[1])
                                                : r.NOIVARPUT(rt::Symbol(rt::string_or_empty(a[0])), a[1]);
                    }))
            .build();
    return c;
}

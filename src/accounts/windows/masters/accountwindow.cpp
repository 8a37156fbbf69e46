/*
 * Runs the account master form: it lays out the window, moves an ACCOUNT row between the server
 * and the controls, and guards saving and deleting. Reading splits the signed opening balance into
 * an unsigned edit and a Cr./Dr. button pair; updating joins the two again and shifts the current
 * balance by the change. The account's code and name are registered in a shared global table,
 * claimed on loading or validating and given back on unloading. The schedule's code, kept in
 * MSCCODE, decides whether station and credit days can be entered. Saving and deleting take a
 * balance turn first and go on to the base form only once they hold it.
 */
#include "accounts/windows/masters/accountwindow.h"

#include <cmath>

#include "accounts/ledgerpost.h"
#include "accounts/masters/accountrules.h"
#include "accounts/names.var.h"
#include "accounts/windows/masters/accountlist.names.h"
#include "accounts/windows/masters/accountwindow.names.h"
#include "accounts/windows/masters/addresses.names.h"
#include "accounts/windows/masters/names.cls.h"
#include "core/context.h"
#include "core/dbfserver.h"
#include "core/globalconst.names.h"
#include "core/globaltable.h"
#include "core/globaltable.names.h"
#include "core/locktable.h"
#include "core/names.cls.h"
#include "core/opentable.h"
#include "platform/dbf/messages.h"
#include "platform/gui/control.h"
#include "platform/gui/event.h"
#include "platform/gui/messages.h"
#include "platform/gui/model.h"
#include "platform/gui/names.cls.h"
#include "platform/gui/winconst.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/transform.h"
#include "reports/names.msg.h"
#include "tables/accounts/chart.names.h"
#include "tables/accounts/names.cls.h"
#include "tables/kit/byname.h"
#include "ui/controls/names.cls.h"
#include "ui/fonts.h"
#include "ui/formdecl.h"
#include "ui/framework/form.names.h"
#include "ui/framework/names.cls.h"
#include "ui/framework/pictures.h"
#include "ui/grid/browser.names.h"
#include "ui/lookups/names.cls.h"
#include "ui/windecl.h"
#include "util/context.h"
#include "util/seqno.h"
#include "util/ui.h"
#include "util/words.h"

namespace fsc = names::core::cls;
namespace guic = names::platform_gui::cls;
namespace lkc = names::ui_lookups::cls;
namespace uic = names::ui_controls::cls;

using rt::Value;

namespace ACCOUNTWINDOW_decl {

using gui::ControlKind;
constexpr uint32_t kEdit = gui::ES_AUTOHSCROLL | gui::WS_BORDER;

// The schedule takes two controls: the number (103), which is stored, and the name lookup (104),
// which shows or picks it, so code that changes one has to keep the other in step. The radio
// buttons lie inside their group box: it spans x 144 to 214, the buttons 148 to 176 and 180 to
// 208.
constexpr ui::ControlDecl kControls[] = {
    {100, "ODCTXTLINE", &guic::FIXEDTEXT, ControlKind::Text, "_", {0, 0, 300, 10}, 0, "_"},
    {101,
     "ODCMACNAME",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {70, 16, 170, 12},
     kEdit,
     "Account Name",
     "Account Name (Account Master)"},
    {102,
     "ODCMACISNO",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {70, 32, 40, 12},
     kEdit | gui::ES_UPPERCASE,
     "Account Code",
     "Account Code (Account Master)"},
    {103,
     "ODCMACSCISNO",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {70, 48, 24, 12},
     kEdit,
     "",
     "Schedule (Account Master)"},
    {104,
     "ODCMACSCISNAME",
     &lkc::ESCHEDULENAMESLE,
     ControlKind::Edit,
     "",
     {98, 48, 142, 12},
     kEdit,
     "",
     "Schedule (Account Master)"},
    {105,
     "ODCMACSTATION",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {70, 64, 90, 12},
     kEdit,
     "Acstation:",
     "Station (Account Master)"},
    {106,
     "ODCMACCREDITDY",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {70, 80, 24, 12},
     kEdit,
     "Accreditdy:",
     "Credit Days (Account Master)"},
    {107,
     "ODCMACOPBAL",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {70, 96, 70, 12},
     kEdit,
     "Acopbal:",
     "Opening Balance (Account Master)"},
    {108,
     "ODCMCRDRFLAG",
     &uic::TBRADIOBUTTONGROUP,
     ControlKind::GroupBox,
     "",
     {144, 91, 70, 19},
     gui::WS_GROUP,
     "",
     "Opening Balance (Account Master)"},
    {109,
     "OCCMCRDRFLAGCR",
     &uic::TBRADIOBUTTON,
     ControlKind::RadioButton,
     "Cr.",
     {148, 97, 28, 10},
     0,
     "Cr.",
     "Opening Balance (Account Master)"},
    {110,
     "OCCMCRDRFLAGDR",
     &uic::TBRADIOBUTTON,
     ControlKind::RadioButton,
     "Dr.",
     {180, 97, 28, 10},
     0,
     "Dr.",
     "Opening Balance (Account Master)"},
    {111,
     "ODCMACPNAME",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {70, 112, 222, 12},
     kEdit,
     "Acpname:",
     "Name to Print"},
    {112, "ODCSC_ACISNO", &guic::FIXEDTEXT, ControlKind::Text, "A/c Code :", {6, 34, 62, 10}, 0, "A/c Code :"},
    {113, "ODCSC_ACNAME", &guic::FIXEDTEXT, ControlKind::Text, "A/c Name:", {6, 18, 62, 10}, 0, "A/c Name:"},
    {114, "ODCSC_ACSTATION", &guic::FIXEDTEXT, ControlKind::Text, "Station:", {6, 66, 62, 10}, 0, "Station:"},
    {115, "ODCSC_ACOPBAL", &guic::FIXEDTEXT, ControlKind::Text, "Op. Balance:", {6, 98, 62, 10}, 0, "Op. Balance:"},
    {116, "ODCSC_ACSCISNO", &guic::FIXEDTEXT, ControlKind::Text, "Schedule:", {6, 50, 62, 10}, 0, "Schedule:"},
    {117, "ODCSC_ACCREDITDY", &guic::FIXEDTEXT, ControlKind::Text, "Credit Days:", {6, 82, 62, 10}, 0, "Credit Days:"},
    {118,
     "ODCSC_ACPNAME",
     &guic::FIXEDTEXT,
     ControlKind::Text,
     "Name to Print:",
     {6, 114, 62, 10},
     0,
     "Name to Print:"},
};
// INIT passes this one declaration to both begin() and finish(), and static_class() registers the
// window with it, so all three work from the same set of controls.
constexpr ui::WindowDecl kWindow{"AccountWindow",     {0, 0, 300, 130}, "Account Information ",
                                 {"MS Shell Dlg", 8}, kControls,        &names::tables_accounts::cls::ACCOUNT};

// The edits written straight into their fields. The name takes the width
// of party names the company is set up with; the opening balance is shown
// without its sign, which the Cr./Dr. buttons carry.
constexpr ui::FieldBinding kBindings[] = {
    {&names::ACCOUNTWINDOW::Ctl::ODCMACNAME, &names::ACCOUNT::Fld::ACNAME, ui::kBound, &fsc::PARTYNAMEWIDTHFS},
    {&names::ACCOUNTWINDOW::Ctl::ODCMACISNO, &names::ACCOUNT::Fld::ACISNO},
    {&names::ACCOUNTWINDOW::Ctl::ODCMACSCISNO, &names::ACCOUNT::Fld::ACSCISNO},
    {&names::ACCOUNTWINDOW::Ctl::ODCMACSTATION, &names::ACCOUNT::Fld::ACSTATION},
    {&names::ACCOUNTWINDOW::Ctl::ODCMACCREDITDY, &names::ACCOUNT::Fld::ACCREDITDY},
    {&names::ACCOUNTWINDOW::Ctl::ODCMACOPBAL, &names::ACCOUNT::Fld::ACOPBAL,
     ui::kOwnValue},  // unsigned: the side is MCRDRFLAG's
    {&names::ACCOUNTWINDOW::Ctl::ODCMACPNAME, &names::ACCOUNT::Fld::ACPNAME},
};
// Gives the bound edits their field specs in INIT and their values in TBREAD. TBUPDATE doesn't use
// it but writes its fields one by one, so a field added here also needs a write there to be saved.
constexpr ui::FieldsDecl kFields{&names::tables_accounts::cls::ACCOUNT, kBindings};

bool truthy(const Value& v) { return rt::is_true(v); }
// Whatever is not a number, nil included, counts as 0. Callers can therefore compare the result
// without testing the type, and a missing schedule number reads the same as none chosen.
double number(const Value& v) { return v.is_number() ? v.number_value() : 0.0; }

}  // namespace ACCOUNTWINDOW_decl

Value ACCOUNTWINDOW::ctl(const rt::Symbol& member) { return ui::control(*this, member); }
Value ACCOUNTWINDOW::get(const rt::Symbol& member) { return rt::access(ctl(member), gui::msg::VALUE()); }
std::string ACCOUNTWINDOW::text(const rt::Symbol& member) {
    return rt::string_or_empty(rt::access(ctl(member), gui::msg::TEXTVALUE()));
}
void ACCOUNTWINDOW::put(const rt::Symbol& member, const Value& v) { rt::assign(ctl(member), gui::msg::VALUE(), v); }
void ACCOUNTWINDOW::enable(const rt::Symbol& member, bool on) {
    rt::send(ctl(member), on ? gui::msg::ENABLE() : gui::msg::DISABLE());
}
// The name is claimed and released in upper case, so "Ram Stores" and "RAM STORES" make one key.
// Both sides have to go through here, or a release would ask for a key that was never registered.
std::string ACCOUNTWINDOW::upper_name() {
    return rt::upper(rt::string_or_empty(get(names::ACCOUNTWINDOW::Ctl::ODCMACNAME())));
}

// Registers a value under this machine, the form's mode and a series, and returns false when the
// table refuses it. held_ changes only after an accepted claim, so a refused value leaves the
// earlier one on record for release_key. Without a global table every claim succeeds and nothing
// is recorded.
bool ACCOUNTWINDOW::claim_key(const char* series, const std::string& value, const rt::Symbol& member) {
    if (!GOGLOBALTABLE.is_object()) return true;
    if (!rt::is_true(rt::send(GOGLOBALTABLE, names::GLOBALTABLE::Msg::ADDREC(),
                              {Value(MACHINEID), Value(LAPPENDMODE), Value(series), Value(value), ctl(member)})))
        return false;
    // The table keeps one value of a series for the form: the one last
    // registered, released at the end even when the field holds another.
    held_[series] = Value(value);
    return true;
}

// Gives back the value now in the field and, if it differs, the one last claimed. Say "RS01" was
// claimed and the clerk then typed "RS02", which was refused: held_ still has "RS01", so it is
// deleted first and "RS02" after it.
bool ACCOUNTWINDOW::release_key(const char* series, const std::string& value, const Value& saved) {
    if (!GOGLOBALTABLE.is_object()) return true;
    // What the form registered last, when the field has since taken a
    // value that was refused.
    Value held = held_[series];
    // The entry goes before anything is sent, so a second release finds nothing held and sends
    // only the field's value. It also removes the nil entry that the lookup above creates when the
    // series was never claimed.
    held_.erase(series);
    if (!held.is_nil() && core::number_key(held) != core::number_key(Value(value)))
        rt::send(GOGLOBALTABLE, names::GLOBALTABLE::Msg::DELREC(),
                 {Value(MACHINEID), Value(LAPPENDMODE), Value(series), held, saved, Value("T")});
    // Only this answer, for the value in the field, decides the result; the answer for the older
    // key is not looked at.
    return rt::is_true(
        rt::send(GOGLOBALTABLE, names::GLOBALTABLE::Msg::DELREC(),
                 {Value(MACHINEID), Value(LAPPENDMODE), Value(series), Value(value), saved, Value("T")}));
}

Value ACCOUNTWINDOW::INIT(rt::Args a) {
    begin(ACCOUNTWINDOW_decl::kWindow, a);
    rt::assign(ctl(names::ACCOUNTWINDOW::Ctl::ODCTXTLINE()), gui::msg::FONT(), ui::bold_font(8, "MS Sans Serif"));
    const Value bold = ui::bold_font(8, "Microsoft Sans Serif");
    for (const rt::Symbol& m :
         {names::ACCOUNTWINDOW::Ctl::ODCSC_ACISNO(), names::ACCOUNTWINDOW::Ctl::ODCSC_ACNAME(),
          names::ACCOUNTWINDOW::Ctl::ODCSC_ACSTATION(), names::ACCOUNTWINDOW::Ctl::ODCSC_ACOPBAL(),
          names::ACCOUNTWINDOW::Ctl::ODCSC_ACSCISNO(), names::ACCOUNTWINDOW::Ctl::ODCSC_ACCREDITDY(),
          names::ACCOUNTWINDOW::Ctl::ODCSC_ACPNAME(), names::ACCOUNTWINDOW::Ctl::OCCMCRDRFLAGCR(),
          names::ACCOUNTWINDOW::Ctl::OCCMCRDRFLAGDR()})
        rt::assign(ctl(m), gui::msg::FONT(), bold);
    // The group's value is "C" or "D" according to the button chosen. TBINIT and TBREAD set it
    // with these letters and TBUPDATE reads them back, so they have to stay the same in all of
    // these places.
    rt::send(ctl(names::ACCOUNTWINDOW::Ctl::ODCMCRDRFLAG()), gui::msg::FILLUSING(),
             {Value(rt::Array{Value(rt::Array{ctl(names::ACCOUNTWINDOW::Ctl::OCCMCRDRFLAGCR()), Value("C")}),
                              Value(rt::Array{ctl(names::ACCOUNTWINDOW::Ctl::OCCMCRDRFLAGDR()), Value("D")})})});
    ui::give_field_specs(*this, ACCOUNTWINDOW_decl::kFields);
    // Assigned after give_field_specs, so this numeric spec is the one left standing on the
    // balance edit.
    rt::assign(ctl(names::ACCOUNTWINDOW::Ctl::ODCMACOPBAL()), dbf::msg::FIELDSPEC(),
               Value(rt::create(::names::core::cls::NUMERIC15_2())));
    // The Cr./Dr. group has no entry in kBindings, so its one-character spec has to be set by
    // hand.
    rt::assign(ctl(names::ACCOUNTWINDOW::Ctl::ODCMCRDRFLAG()), dbf::msg::FIELDSPEC(),
               Value(rt::create(::names::core::cls::CHARACTER1())));
    finish(ACCOUNTWINDOW_decl::kWindow, a);
    return Value();
}

// Opens the schedule table before the base class's POSTINIT, so that whatever the base sets going
// from there finds it ready. It is opened in SC_SR order, the order the lookups by schedule number
// need, and stays open until DESTROY.
Value ACCOUNTWINDOW::POSTINIT(rt::Args a) {
    SCHEDULE = Value(tables::open_table(::names::tables_accounts::cls::SCHEDULE(),
                                        {Value(), Value(), Value(), Value(), ::names::SCHEDULE::Tag::SC_SR()}));
    Value r = ui::TBFORM::POSTINIT(a);
    // Keeps the override as the base start-up left it. TBFORMAT overwrites LLOCKOVERRIDE on every
    // call and needs this value to fall back on.
    PALLOWALL = LLOCKOVERRIDE;
    Value lookup = ctl(names::ACCOUNTWINDOW::Ctl::ODCMACSCISNAME());
    rt::send(lookup, ::names::reports::msg::CREATETABLE());
    // The schedule named by this setting may take no accounts, so the lookup leaves it out: with a
    // setting of 12 the filter drops the row whose SCISNO is 12. TBVALID_MACSCISNO refuses the
    // same number when it is typed.
    const Value closing = core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::CLSTKSNO(), Value(0));
    rt::assign(lookup, names::ui::TBBROWSER::Msg::TBFILTER(),
               Value("SCISNO!=" + rt::str(Value(ACCOUNTWINDOW_decl::number(closing)))));
    return r;
}

// Puts the form into its blank state. Text controls get runs of spaces of a set length, not empty
// strings. The code edit is enabled again because TBREAD disables it for a stored account.
Value ACCOUNTWINDOW::TBINIT(rt::Args a) {
    enable(names::ACCOUNTWINDOW::Ctl::ODCMACISNO(), true);
    // The width falls back to 30 in two places: here when the setting is missing, and below when
    // it is zero, negative or not a number. A setting of 45 gives 45 spaces, a setting of 0 gives
    // 30.
    const int width = static_cast<int>(ACCOUNTWINDOW_decl::number(
        core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::PARTYNAMEWIDTH(), Value(30))));
    put(names::ACCOUNTWINDOW::Ctl::ODCMACISNO(), Value(std::string(7, ' ')));
    put(names::ACCOUNTWINDOW::Ctl::ODCMACNAME(), Value(std::string(width > 0 ? width : 30, ' ')));
    put(names::ACCOUNTWINDOW::Ctl::ODCMACSTATION(), Value(std::string(20, ' ')));
    put(names::ACCOUNTWINDOW::Ctl::ODCMACOPBAL(), Value(0));
    put(names::ACCOUNTWINDOW::Ctl::ODCMACSCISNO(), Value(0));
    put(names::ACCOUNTWINDOW::Ctl::ODCMACSCISNAME(), Value(std::string(30, ' ')));
    put(names::ACCOUNTWINDOW::Ctl::ODCMACCREDITDY(), Value(0));
    put(names::ACCOUNTWINDOW::Ctl::ODCMACPNAME(), Value(std::string(80, ' ')));
    put(names::ACCOUNTWINDOW::Ctl::ODCMCRDRFLAG(), Value("C"));
    enable(names::ACCOUNTWINDOW::Ctl::ODCMACSTATION(), false);
    enable(names::ACCOUNTWINDOW::Ctl::ODCMACCREDITDY(), false);
    // Any code other than "B" would do here: it makes a later VALIDSCHEDULE keep station and
    // credit days disabled until a schedule has been chosen.
    MSCCODE = "T";
    return ui::TBFORM::TBINIT(a);
}

// Shows the server's current row. The code edit is disabled, so the code of a stored account can't
// be retyped; the schedule's name and code are not in the row and are looked up in SCHEDULE.
Value ACCOUNTWINDOW::TBREAD(rt::Args a) {
    enable(names::ACCOUNTWINDOW::Ctl::ODCMACISNO(), false);
    Value s = server_value();
    ui::read_fields(*this, ACCOUNTWINDOW_decl::kFields, s);
    const double opening =
        ACCOUNTWINDOW_decl::number(rt::send(s, dbf::msg::FIELDGET(), {Value(::names::ACCOUNT::Fld::ACOPBAL())}));
    // An opening of -1250.50 shows as 1250.50, and the sign survives only in the button set on the
    // next line, by the first letter of the prompt.
    put(names::ACCOUNTWINDOW::Ctl::ODCMACOPBAL(), Value(std::fabs(opening)));
    put(names::ACCOUNTWINDOW::Ctl::ODCMCRDRFLAG(), Value(ACCRDRPROMPT(Value(opening)).substr(0, 1)));
    // Remembers the signed opening as the clerk first saw it. TBUPDATE compares against it to tell
    // a typed balance from an untouched one.
    read_opening_ = opening;
    const Value sc = rt::send(s, dbf::msg::FIELDGET(), {Value(::names::ACCOUNT::Fld::ACSCISNO())});
    // Code and name are cleared before the lookup, so that if the table is closed or the number
    // isn't found, the schedule of the account shown before doesn't stay on the form.
    MSCCODE = " ";
    put(names::ACCOUNTWINDOW::Ctl::ODCMACSCISNAME(), Value(std::string(40, ' ')));
    if (auto* t = dynamic_cast<DBFSERVER*>(SCHEDULE.object_value()); t && t->used()) {
        if (t->seek(sc, false)) {
            put(names::ACCOUNTWINDOW::Ctl::ODCMACSCISNAME(), t->get(::names::SCHEDULE::Fld::SCNAME()));
            MSCCODE = rt::string_or_empty(t->get(::names::SCHEDULE::Fld::SCCODE()));
        }
    }
    return ui::TBFORM::TBREAD(a);
}

// Sets locks, buttons and controls to suit the form's mode and the user's rights, then lets the
// base class do its own part.
Value ACCOUNTWINDOW::TBFORMAT(rt::Args a) {
    Value browser = TBMASTERBROWSER;
    auto flag = [&](rt::Symbol f) { return browser.is_object() && rt::is_true(rt::access(browser, f)); };
    // The first flag lifts the lock in every mode, the second only while adding. With neither set,
    // the value saved in POSTINIT is put back, so an override given while adding doesn't last into
    // a later edit.
    if (flag(names::ACCOUNTBROWSER::Msg::UNLOCKSECURITY()))
        LLOCKOVERRIDE = true;
    else if (flag(names::ACCOUNTBROWSER::Msg::UNLOCKSECURITYFORADD()) && LAPPENDMODE)
        LLOCKOVERRIDE = true;
    else
        LLOCKOVERRIDE = PALLOWALL;
    VALIDSCHEDULE();
    // Address and opening-balance details belong to an account already stored, so their buttons
    // are on only while modifying. For a new account TBVALID_MACISNO turns the address button on
    // once there is a name.
    const bool modify = !LAPPENDMODE && !LDELETEMODE && !LVIEWMODE;
    for (rt::Symbol b : {::names::ACCOUNTWINDOW::Msg::PBADDRESSDTL(), ::names::ACCOUNTWINDOW::Msg::PBOPENINGBAL()})
        modify ? TBTOOLBARENABLE({Value(b)}) : TBTOOLBARDISABLE({Value(b)});
    // Either setting is enough to open the balance edit. Both default to false, so where neither
    // is configured it stays disabled.
    const bool may_edit = ACCOUNTWINDOW_decl::truthy(
                              core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::SUPERUSER(), Value(false))) ||
                          ACCOUNTWINDOW_decl::truthy(
                              core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::EDITACOPBAL(), Value(false)));
    enable(names::ACCOUNTWINDOW::Ctl::ODCMACOPBAL(), may_edit);
    return ui::TBFORM::TBFORMAT(a);
}

// Focus starts on the name, not the code: the code edit is disabled for a stored account, and for
// a new one GENACISNO can make the code from the name.
Value ACCOUNTWINDOW::TBSETFOCUS(rt::Args) {
    rt::send(ctl(names::ACCOUNTWINDOW::Ctl::ODCMACNAME()), gui::msg::SETFOCUS());
    return Value(true);
}

// Claims the code and then the name of a stored account, and returns false as soon as one is
// refused. A new account has nothing to claim yet; its keys are claimed as the clerk's entries
// pass validation.
Value ACCOUNTWINDOW::TBFORMLOAD(rt::Args) {
    TBTOOLBARENABLE({Value(names::ui::TBFORM::Msg::TBCANCEL())});
    if (LAPPENDMODE) return Value(true);
    if (!claim_key("ACSR", rt::string_or_empty(get(names::ACCOUNTWINDOW::Ctl::ODCMACISNO())),
                   names::ACCOUNTWINDOW::Ctl::ODCMACISNO()))
        return Value(false);
    return Value(claim_key("ACNM", upper_name(), names::ACCOUNTWINDOW::Ctl::ODCMACNAME()));
}

// Goes through the same two series as the claims, in the same order, and passes a[0] on to the
// table as the saved mark. The name's key is released only after the code's release has succeeded.
Value ACCOUNTWINDOW::TBFORMUNLOAD(rt::Args a) {
    if (!release_key("ACSR", rt::string_or_empty(get(names::ACCOUNTWINDOW::Ctl::ODCMACISNO())), a[0]))
        return Value(false);
    return Value(release_key("ACNM", upper_name(), a[0]));
}

// The uniqueness check comes before the claim, so a code it refuses never reaches the global table
// and the earlier claim stands.
bool ACCOUNTWINDOW::TBVALID_MACISNO(rt::Args a) {
    if (!UNIQUECHECKNEW(a[0], a[1], server_value(), ::names::ACCOUNT::Tag::AC_SR(), Value(true))) return false;
    if (!claim_key("ACSR", rt::string_or_empty(get(names::ACCOUNTWINDOW::Ctl::ODCMACISNO())),
                   names::ACCOUNTWINDOW::Ctl::ODCMACISNO()))
        return false;
    // The address list needs an account with a name, so its button follows whether the name edit
    // holds more than spaces.
    if (rt::alltrim(text(names::ACCOUNTWINDOW::Ctl::ODCMACNAME())).empty())
        TBTOOLBARDISABLE({Value(::names::ACCOUNTWINDOW::Msg::PBADDRESSDTL())});
    else
        TBTOOLBARENABLE({Value(::names::ACCOUNTWINDOW::Msg::PBADDRESSDTL())});
    return true;
}

// Once the name is found unique and claimed, it supplies two other fields if they are still blank:
// the code, through GENACISNO, and the name to print. A refused name returns before either is
// touched.
bool ACCOUNTWINDOW::TBVALID_MACNAME(rt::Args a) {
    if (!UNIQUECHECKNEW(Value(rt::upper(rt::string_or_empty(a[0]))), a[1], server_value(),
                        ::names::ACCOUNT::Tag::AC_NM(), Value(true)))
        return false;
    if (!claim_key("ACNM", upper_name(), names::ACCOUNTWINDOW::Ctl::ODCMACNAME())) return false;
    GENACISNO();
    // Only a blank print name is filled, so one the clerk typed stands. "RAM STORES" becomes "Ram
    // Stores", padded with spaces to 80, the length TBINIT gives the blank field.
    if (rt::alltrim(rt::string_or_empty(get(names::ACCOUNTWINDOW::Ctl::ODCMACPNAME()))).empty())
        put(names::ACCOUNTWINDOW::Ctl::ODCMACPNAME(),
            Value(rt::padr(rt::proper(rt::string_or_empty(get(names::ACCOUNTWINDOW::Ctl::ODCMACNAME()))), 80)));
    return true;
}

// Makes a code from the name, but only for a new account whose code is still blank; a typed or
// stored code is never replaced. The generated code is checked and claimed when TBVALIDATERECORD
// passes it to TBVALID_MACISNO.
bool ACCOUNTWINDOW::GENACISNO() {
    if (!LAPPENDMODE || !rt::alltrim(rt::string_or_empty(get(names::ACCOUNTWINDOW::Ctl::ODCMACISNO()))).empty())
        return true;
    put(names::ACCOUNTWINDOW::Ctl::ODCMACISNO(),
        Value(accounts::masters::initials_code(rt::string_or_empty(get(names::ACCOUNTWINDOW::Ctl::ODCMACNAME())))));
    return true;
}

// Sorts the number into cases. With a CLSTKSNO of 12, entering 12 is refused, 0 blanks the name
// and is accepted for now, and 5 is looked up: if found it sets name and code, if not it is
// refused.
bool ACCOUNTWINDOW::TBVALID_MACSCISNO(rt::Args) {
    const double closing =
        ACCOUNTWINDOW_decl::number(core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::CLSTKSNO(), Value(0)));
    const Value sc = get(names::ACCOUNTWINDOW::Ctl::ODCMACSCISNO());
    const double n = ACCOUNTWINDOW_decl::number(sc);
    std::string refusal;
    if (n == closing) {
        refusal = "Can't Create Account Under This Schedule ";
    } else if (n == 0) {
        put(names::ACCOUNTWINDOW::Ctl::ODCMACSCISNAME(), Value(std::string(40, ' ')));
        return true;
    } else if (CHECKCODE(SCHEDULE, ::names::SCHEDULE::Tag::SC_SR(), Value(n), Value(true))) {
        // The field reads here and below rely on CHECKCODE having left SCHEDULE on the row it
        // found.
        put(names::ACCOUNTWINDOW::Ctl::ODCMACSCISNAME(),
            rt::send(SCHEDULE, dbf::msg::FIELDGET(), {Value(::names::SCHEDULE::Fld::SCNAME())}));
        MSCCODE =
            rt::string_or_empty(rt::send(SCHEDULE, dbf::msg::FIELDGET(), {Value(::names::SCHEDULE::Fld::SCCODE())}));
        VALIDSCHEDULE();
        return true;
    } else {
        refusal = "Schedule Code Doesn't Exist";
    }
    util::ui().error_box(Value(this), refusal);
    // A refused number is set back to 0 and its name blanked, so the form never keeps a number
    // that failed. TBVALIDATERECORD then stops a save until another is chosen.
    put(names::ACCOUNTWINDOW::Ctl::ODCMACSCISNO(), Value(0));
    put(names::ACCOUNTWINDOW::Ctl::ODCMACSCISNAME(), Value(std::string(40, ' ')));
    return false;
}

// Copies the number and code of the row picked in the lookup, since the number is what gets
// stored. When the lookup has no server, both stay as they were and only the enabling is applied
// again.
bool ACCOUNTWINDOW::TBSLEVALID_MACSCISNAME(rt::Args) {
    Value picked = rt::access(ctl(names::ACCOUNTWINDOW::Ctl::ODCMACSCISNAME()), ::names::accounts::var::TBSERVER());
    if (picked.is_object()) {
        put(names::ACCOUNTWINDOW::Ctl::ODCMACSCISNO(),
            rt::send(picked, dbf::msg::FIELDGET(), {Value(::names::SCHEDULE::Fld::SCISNO())}));
        MSCCODE =
            rt::string_or_empty(rt::send(picked, dbf::msg::FIELDGET(), {Value(::names::SCHEDULE::Fld::SCCODE())}));
    }
    VALIDSCHEDULE();
    return true;
}

// Only the exact code "B" enables station and credit days; "T", a space and an empty code disable
// them. The values are left alone, and TBUPDATE writes both whatever the schedule is.
bool ACCOUNTWINDOW::VALIDSCHEDULE() {
    const bool sheet = MSCCODE == "B";
    enable(names::ACCOUNTWINDOW::Ctl::ODCMACSTATION(), sheet);
    enable(names::ACCOUNTWINDOW::Ctl::ODCMACCREDITDY(), sheet);
    return true;
}

// Returns the reason a record can't be saved, or an empty string when it can. The first failing
// test decides, so code problems are reported before a missing name or schedule.
Value ACCOUNTWINDOW::TBVALIDATERECORD(rt::Args) {
    if (rt::alltrim(rt::string_or_empty(get(names::ACCOUNTWINDOW::Ctl::ODCMACISNO()))).empty())
        return Value("Empty Account CODE");
    // The full code check runs again on the value as it stands at saving, which is where a code
    // filled in by GENACISNO gets tested.
    if (!TBVALID_MACISNO(
            {get(names::ACCOUNTWINDOW::Ctl::ODCMACISNO()), ctl(names::ACCOUNTWINDOW::Ctl::ODCMACISNO()), Value(false)}))
        return Value("INVALID_NOMESSAGE");
    if (rt::alltrim(rt::string_or_empty(get(names::ACCOUNTWINDOW::Ctl::ODCMACNAME()))).empty())
        return Value("Empty Account Name");
    // A schedule of 0 passes when the field is left, so the clerk can go on to other fields, but
    // it is stopped here.
    if (ACCOUNTWINDOW_decl::number(get(names::ACCOUNTWINDOW::Ctl::ODCMACSCISNO())) == 0)
        return Value("Empty Account Group/Schedule");
    return Value("");
}

Value ACCOUNTWINDOW::TBUPDATE(rt::Args a) {
    Value s = server_value();
    auto field = [&](rt::Symbol f) { return rt::send(s, dbf::msg::FIELDGET(), {Value(f)}); };
    auto write = [&](rt::Symbol f, const Value& v) { rt::send(s, dbf::msg::FIELDPUT(), {Value(f), v}); };
    // Joins the unsigned amount and the "C" or "D" of the buttons into one signed figure, the
    // reverse of the split in TBREAD.
    const double opening =
        accounts::masters::signed_opening(ACCOUNTWINDOW_decl::number(get(names::ACCOUNTWINDOW::Ctl::ODCMACOPBAL())),
                                          rt::string_or_empty(get(names::ACCOUNTWINDOW::Ctl::ODCMCRDRFLAG())));
    // The row is locked and read again for the save: an opening balance
    // set at another station since the form read it (the account's bills
    // entered there, say) stands unless the clerk typed one; a typed one
    // moves the current balance from the opening the row holds now.
    const double stored = ACCOUNTWINDOW_decl::number(field(::names::ACCOUNT::Fld::ACOPBAL()));
    // Differences under half a hundredth are taken as rounding noise: 100.00 read and 100.00 on
    // the form is untouched, 100.01 is typed. A new account always counts as typed, so both of its
    // balances are written even when the opening is 0.
    const bool typed = LAPPENDMODE || std::fabs(opening - read_opening_) >= 0.005;
    write(::names::ACCOUNT::Fld::ACISNO(), get(names::ACCOUNTWINDOW::Ctl::ODCMACISNO()));
    write(::names::ACCOUNT::Fld::ACNAME(), get(names::ACCOUNTWINDOW::Ctl::ODCMACNAME()));
    write(::names::ACCOUNT::Fld::ACSTATION(), get(names::ACCOUNTWINDOW::Ctl::ODCMACSTATION()));
    write(::names::ACCOUNT::Fld::ACSCISNO(), get(names::ACCOUNTWINDOW::Ctl::ODCMACSCISNO()));
    if (typed) {
        // The shift starts from the opening fetched before any write, not from read_opening_. If
        // the form read 80, another station has since stored 100 and the clerk types 150, the
        // change is 50, not 70.
        write(::names::ACCOUNT::Fld::ACCURBAL(),
              Value(accounts::masters::moved_current(
                  ACCOUNTWINDOW_decl::number(field(::names::ACCOUNT::Fld::ACCURBAL())), stored, opening)));
        write(::names::ACCOUNT::Fld::ACOPBAL(), Value(opening));
        // The figure just written becomes the new basis for comparison, so saving again without
        // touching the balance doesn't count as typing one.
        read_opening_ = opening;
    } else {
        read_opening_ = stored;
    }
    write(::names::ACCOUNT::Fld::ACCREDITDY(), get(names::ACCOUNTWINDOW::Ctl::ODCMACCREDITDY()));
    write(::names::ACCOUNT::Fld::ACPNAME(), get(names::ACCOUNTWINDOW::Ctl::ODCMACPNAME()));
    rt::send(s, dbf::msg::COMMIT());
    Value r = ui::TBFORM::TBUPDATE(a);
    // The nil test matters because a missing argument would also fail truthy(). Only an argument
    // that is given and false disables the code edit.
    if (!a[0].is_nil() && !ACCOUNTWINDOW_decl::truthy(a[0])) enable(names::ACCOUNTWINDOW::Ctl::ODCMACISNO(), false);
    return r;
}

// The save writes the current balance, moved by the opening's change: it
// holds the balances' turn as every writer of them does, so that it never
// writes beside a recount of them and a rewrite whose writer died is
// undone before the row is read for it.
Value ACCOUNTWINDOW::TBOK(rt::Args a) {
    // Holds a reference to the form until the method returns, so it isn't freed under the running
    // code if the base's save closes the window.
    rt::Ref<ACCOUNTWINDOW> keep(this);
    // The turn lasts until this method returns, so the base's whole save, TBUPDATE's writes
    // included, falls inside it. If it can't be had, nothing has been written yet.
    const accounts::BalanceTurn turn(accounts::BalanceTurn::Kind::Writer);
    if (!turn.held()) {
        util::ui().error_box(Value(this), accounts::balances_recounted("the account was not saved"));
        return Value(false);
    }
    return ui::TBFORM::TBOK(a);
}

// A first test, made without a turn, so that an account in use is refused before the clerk is even
// asked. TBDELETE makes the test that counts.
Value ACCOUNTWINDOW::TBDEL(rt::Args a) {
    rt::Ref<ACCOUNTWINDOW> keep(this);
    Value s = server_value();
    const std::string code =
        rt::string_or_empty(rt::send(s, dbf::msg::FIELDGET(), {Value(::names::ACCOUNT::Fld::ACISNO())}));
    const double opening =
        ACCOUNTWINDOW_decl::number(rt::send(s, dbf::msg::FIELDGET(), {Value(::names::ACCOUNT::Fld::ACOPBAL())}));
    const std::vector<std::string> uses = accounts::masters::account_uses(s, code, opening);
    if (uses.empty()) return ui::TBFORM::TBDEL(a);
    util::ui().error_box(Value(this), accounts::masters::uses_message(uses));
    return Value(false);
}

// The removal itself, after the clerk's question: the account's use is
// tested again as the other stations left it, inside the balances' turn
// held alone, so that no posting or voucher names it between the test and
// the removal (one half way through its voucher is waited for a few
// seconds, then the deletion is refused with the reason).
//
// The form has locked the account's row already (TBFORM's Delete), and a
// recount holding the turn alone may lock account rows (a voucher's number
// copied posts the copy, a dead writer's voucher finished rebuilds its
// accounts' balances): the turn alone is only tried for a few seconds,
// then refused and the row let go, so the two never wait on each other for
// longer (core/locktable.h).
Value ACCOUNTWINDOW::TBDELETE(rt::Args a) {
    rt::Ref<ACCOUNTWINDOW> keep(this);
    Value s = server_value();
    const std::string code =
        rt::string_or_empty(rt::send(s, dbf::msg::FIELDGET(), {Value(::names::ACCOUNT::Fld::ACISNO())}));
    std::unique_ptr<accounts::BalanceTurn> turn;
    {
        // The inner block limits the rows-first mark to the taking of the turn; the turn itself is
        // declared outside and lives on.
        const core::locks::RowsFirst rows_first("an account's deletion");
        turn = accounts::recount_turn();
    }
    if (!turn) {
        util::ui().error_box(Value(this), accounts::recount_refused("the deletion of account " + rt::alltrim(code)));
        return Value();
    }
    // The opening balance as it stands now (another station may have set it).
    double opening = 0;
    // A separate read-only table does this seek, so the form's own server stays on the row that is
    // about to be deleted.
    rt::Ref<DBFSERVER> chart = core::open_table(::names::tables_accounts::cls::ACCOUNT(),
                                                {.readonly = true, .order = ::names::ACCOUNT::Tag::AC_SR()});
    if (chart && chart->used()) {
        if (chart->seek(Value(code), false))
            opening = ACCOUNTWINDOW_decl::number(chart->get(::names::ACCOUNT::Fld::ACOPBAL()));
        chart->CLOSE();
    }
    const std::vector<std::string> uses = accounts::masters::account_uses(s, code, opening);
    if (!uses.empty()) {
        util::ui().error_box(Value(this), accounts::masters::uses_message(uses));
        return Value();
    }
    // The turn is still held while the base removes the row. Letting it go before this call would
    // open a gap for a posting between the test and the removal.
    return ui::TBFORM::TBDELETE(a);
}

// The base's buttons are added before these two. Each is known by its message symbol, the same one
// TBFORMAT and TBVALID_MACISNO use to enable or disable it, and the F2 and F3 in the tips have to
// match KEYDOWN.
Value ACCOUNTWINDOW::ADDTOOLBAR(rt::Args a) {
    ui::TBFORM::ADDTOOLBAR(a);
    TBTOOLBARADD({Value("Detail"), Value(::names::ACCOUNTWINDOW::Msg::PBADDRESSDTL()), Value("F2 => Address Detail"),
                  ui::make_picture(::names::ui_framework::cls::NF2()), Value(true), Value(false)});
    TBTOOLBARADD({Value("Op.Bal"), Value(::names::ACCOUNTWINDOW::Msg::PBOPENINGBAL()),
                  Value("F3 => Opening Balance(Pending Bills)"), ui::make_picture(::names::ui_framework::cls::NF3()),
                  Value(true), Value(false)});
    TBTOOLBARSHOW({});
    return Value(true);
}

Value ACCOUNTWINDOW::KEYDOWN(gui::KEYEVENT* e) {
    rt::Ref<ACCOUNTWINDOW> keep(this);
    Value r = ui::TBFORM::KEYDOWN(e);
    // The base handler may have closed the form on this key, so nothing more of it is used unless
    // it is still alive; the reference taken above keeps the object valid for the test.
    if (!e || !alive()) return r;
    gui::Model& m = gui::model();
    // With Alt, Ctrl or Shift down the key is left to the base alone, so a combination such as
    // Alt+F3 doesn't open a list.
    if (m.key_down(gui::VK_MENU) || m.key_down(gui::VK_CONTROL) || m.key_down(gui::VK_SHIFT)) return r;
    if (e->KEYCODE() == gui::VK_F2)
        PBADDRESSDTL();
    else if (e->KEYCODE() == gui::VK_F3)
        PBOPENINGBAL();
    return r;
}

// Does nothing, and still reports success, when the address browser's class is not registered. The
// list is created under this form's owner, and is handed the form itself and the account's code.
bool ACCOUNTWINDOW::PBADDRESSDTL() {
    if (!rt::is_class(::names::accounts_windows_masters::cls::ACADDRESSBROWSER())) return true;
    Value list(rt::create(::names::accounts_windows_masters::cls::ACADDRESSBROWSER(), {owner()}));
    rt::send(list, names::ACADDRESSBROWSER::Msg::POSTPOSTINIT(),
             {Value(this), get(names::ACCOUNTWINDOW::Ctl::ODCMACISNO()), Value(false)});
    return true;
}

bool ACCOUNTWINDOW::PBOPENINGBAL() {
    const std::string code = rt::string_or_empty(get(names::ACCOUNTWINDOW::Ctl::ODCMACISNO()));
    // F3 calls this directly, past the toolbar button, so the modes are tested here as well. The
    // bills need a stored account that is open for modifying.
    if (rt::alltrim(code).empty() || LAPPENDMODE || LDELETEMODE || LVIEWMODE) return true;
    if (!rt::is_class(::names::accounts_windows_masters::cls::BILLBYBILLOPBALBROWSER())) return true;
    Value list(rt::create(::names::accounts_windows_masters::cls::BILLBYBILLOPBALBROWSER(),
                          {owner(), Value(), Value(), Value(code)}));
    rt::send(list, gui::msg::SHOW());
    return true;
}

// SCHEDULE is cleared after closing, so a second call skips the close. The table belongs to the
// form, which opened it in POSTINIT.
Value ACCOUNTWINDOW::DESTROY(rt::Args a) {
    if (SCHEDULE.is_object()) rt::send(SCHEDULE, dbf::msg::CLOSE());
    SCHEDULE = Value();
    return ui::TBFORM::DESTROY(a);
}

const rt::Class& ACCOUNTWINDOW::static_class() {
    using W = ACCOUNTWINDOW;
    // Built once, on the first call, after the base form's class; later calls return the same
    // object.
    static const rt::Class& c =
        ui::window_class<W>("ACCOUNTWINDOW", ui::TBFORM::static_class(), ACCOUNTWINDOW_decl::kWindow)
            .declared()
            .build();
    return c;
}

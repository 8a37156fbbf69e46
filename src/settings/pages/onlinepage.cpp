/*
 * Builds the settings page for the online service from one constant table of controls and one
 * table that ties controls to stored rows. INIT creates the window and sets fonts, limits and
 * visibility; POSTINIT then fills the job lists and afterwards loads the stored values into the
 * controls. SCSAVETAB goes the other way, from the controls to the stored values, through the same
 * binding table. The two buttons stand apart from this and call a routine by name, if it is
 * registered.
 */
#include "settings/pages/onlinepage.h"

#include "platform/gui/messages.h"
#include "platform/gui/names.cls.h"
#include "platform/gui/values.h"
#include "platform/gui/winconst.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/transform.h"
#include "settings/pages/names.cls.h"
#include "settings/pages/names.fn.h"
#include "settings/pages/onlinepage.names.h"
#include "settings/rezu.h"
#include "ui/controls/names.cls.h"
#include "util/context.h"
#include "util/files.h"

namespace guic = names::platform_gui::cls;
namespace uic = names::ui_controls::cls;

namespace settings_pages {

namespace SYSCONSTTHIRDTAB_decl {
using gui::ControlKind;
// The member string in a row is the name under which INIT finds the control again, so it must
// match the Ctl constant used elsewhere. The rectangles are x, y, width and height. The height of
// a drop-down list includes its opened part, as Windows counts it, which is why the rows seem to
// overlap: the first list covers 14 + 33 = 47, while the next starts at 33.
constexpr ui::ControlDecl kControls[] = {
    {100, "ODCGROUPBOX1", &uic::TBGROUPBOX, ControlKind::GroupBox, "Registration", {0, 0, 168, 81}, 0, "Registration"},
    {101, "ODCMOBRIXDEVID", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {64, 14, 94, 13}, 0, ""},
    {102, "ODCMOBRIXCODE", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {64, 29, 94, 12}, 0, ""},
    {103, "ODCMOBRIXPASSWORD", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {64, 44, 94, 12}, gui::ES_PASSWORD, ""},
    {104, "ODCMOBRIXISSUEDT", &uic::TBDATESLE, ControlKind::Edit, "", {64, 59, 53, 12}, 0, ""},
    {105, "ODCMSTOCKTIMER", &guic::COMBOBOX, ControlKind::ComboBox, "", {248, 14, 94, 33}, gui::CBS_DROPDOWNLIST, ""},
    {106, "ODCMPRICETIMER", &guic::COMBOBOX, ControlKind::ComboBox, "", {248, 33, 94, 32}, gui::CBS_DROPDOWNLIST, ""},
    {107, "ODCMSCHEMETIMER", &guic::COMBOBOX, ControlKind::ComboBox, "", {248, 51, 94, 33}, gui::CBS_DROPDOWNLIST, ""},
    {108,
     "ODCMPARTNERCATTIMER",
     &guic::COMBOBOX,
     ControlKind::ComboBox,
     "",
     {248, 70, 94, 32},
     gui::CBS_DROPDOWNLIST,
     ""},
    {109,
     "ODCMORDERDOWNLOAD",
     &guic::COMBOBOX,
     ControlKind::ComboBox,
     "",
     {248, 88, 94, 33},
     gui::CBS_DROPDOWNLIST,
     ""},
    {110,
     "ODCMINVOICEUPLOADTIMER",
     &guic::COMBOBOX,
     ControlKind::ComboBox,
     "",
     {248, 107, 94, 32},
     gui::CBS_DROPDOWNLIST,
     ""},
    {111, "ODCMOBRIXUSERNAME", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {72, 114, 94, 12}, 0, ""},
    {112, "ODCTXTCOMMODITY", &uic::TBFIXEDTEXT, ControlKind::Text, "OBRIX Code", {4, 29, 60, 11}, 0, "OBRIX Code"},
    {113, "ODCTXTCOMMODITY1", &uic::TBFIXEDTEXT, ControlKind::Text, "User Name", {12, 114, 56, 11}, 0, "User Name"},
    {114, "ODCTXTCOMMODITY2", &uic::TBFIXEDTEXT, ControlKind::Text, "Password", {4, 44, 56, 11}, 0, "Password"},
    {115, "ODCTXTIDATE", &guic::FIXEDTEXT, ControlKind::Text, "Issue Date", {4, 60, 52, 10}, 0, "Issue Date"},
    {116, "ODCTXTCOMMODITY7", &uic::TBFIXEDTEXT, ControlKind::Text, "DevID", {4, 14, 60, 11}, 0, "DevID"},
    {117,
     "ODCMOMBRELTEST",
     &guic::CHECKBOX,
     ControlKind::CheckBox,
     "Use Production Server",
     {12, 96, 100, 9},
     0,
     "Use Production Server"},
    {118,
     "ODCTXTCOMMODITY8",
     &uic::TBFIXEDTEXT,
     ControlKind::Text,
     "Upload Stock",
     {176, 14, 52, 11},
     0,
     "Upload Stock"},
    {119,
     "ODCTXTCOMMODITY9",
     &uic::TBFIXEDTEXT,
     ControlKind::Text,
     "Upload Price",
     {176, 33, 72, 11},
     0,
     "Upload Price"},
    {120,
     "ODCTXTCOMMODITY10",
     &uic::TBFIXEDTEXT,
     ControlKind::Text,
     "Upload Scheme",
     {176, 51, 72, 11},
     0,
     "Upload Scheme"},
    {121,
     "ODCTXTCOMMODITY11",
     &uic::TBFIXEDTEXT,
     ControlKind::Text,
     "Download/Upload Orders",
     {176, 84, 72, 19},
     0,
     "Download/Upload Orders"},
    {122,
     "ODCTXTCOMMODITY12",
     &uic::TBFIXEDTEXT,
     ControlKind::Text,
     "Download/Upload Invoices",
     {176, 107, 72, 18},
     0,
     "Download/Upload Invoices"},
    {123,
     "ODCTXTCOMMODITY13",
     &uic::TBFIXEDTEXT,
     ControlKind::Text,
     "Upload Category",
     {176, 70, 72, 11},
     0,
     "Upload Category"},
    {124, "ODCGROUPBOX2", &uic::TBGROUPBOX, ControlKind::GroupBox, "Schedule", {172, 3, 172, 155}, 0, "Schedule"},
    {125, "ODCMEMAILSMS", &guic::COMBOBOX, ControlKind::ComboBox, "", {248, 125, 94, 33}, gui::CBS_DROPDOWNLIST, ""},
    {126, "ODCTXTCOMMODITY14", &uic::TBFIXEDTEXT, ControlKind::Text, "EMail/SMS", {176, 129, 48, 11}, 0, "EMail/SMS"},
    {127,
     "OCCPBREGISTER",
     &guic::PUSHBUTTON,
     ControlKind::PushButton,
     "Register Dll",
     {172, 162, 58, 15},
     0,
     "Register Dll"},
    {128,
     "OCCPBUNREGISTER",
     &guic::PUSHBUTTON,
     ControlKind::PushButton,
     "Un Register Dll",
     {232, 162, 58, 15},
     0,
     "Un Register Dll"},
};
// WS_CHILD makes the page a window inside its parent and not a free-standing dialog.
constexpr ui::WindowDecl kWindow{"SysConstThirdTab", {0, 0, 357, 249}, "Dialog Caption", {"MS Shell Dlg", 8},
                                 kControls,          nullptr,          gui::WS_CHILD};

// The seven job lists in the order they are filled.
const rt::Symbol kLists[] = {names::settings_pages::SYSCONSTTHIRDTAB::Ctl::ODCMSTOCKTIMER(),
                             names::settings_pages::SYSCONSTTHIRDTAB::Ctl::ODCMORDERDOWNLOAD(),
                             names::settings_pages::SYSCONSTTHIRDTAB::Ctl::ODCMINVOICEUPLOADTIMER(),
                             names::settings_pages::SYSCONSTTHIRDTAB::Ctl::ODCMPRICETIMER(),
                             names::settings_pages::SYSCONSTTHIRDTAB::Ctl::ODCMSCHEMETIMER(),
                             names::settings_pages::SYSCONSTTHIRDTAB::Ctl::ODCMPARTNERCATTIMER(),
                             names::settings_pages::SYSCONSTTHIRDTAB::Ctl::ODCMEMAILSMS()};

// The settings rows the controls show (the job lists hold seconds).
constexpr RezuBinding kBindings[] = {
    {&names::settings_pages::SYSCONSTTHIRDTAB::Ctl::ODCMOBRIXCODE, "OBRIXCODE"},
    {&names::settings_pages::SYSCONSTTHIRDTAB::Ctl::ODCMOBRIXDEVID, "OBRIXDEVID"},
    {&names::settings_pages::SYSCONSTTHIRDTAB::Ctl::ODCMOBRIXUSERNAME, "OBRIXUSERNAME"},
    {&names::settings_pages::SYSCONSTTHIRDTAB::Ctl::ODCMOBRIXPASSWORD, "OBRIXPASSWORD"},
    {&names::settings_pages::SYSCONSTTHIRDTAB::Ctl::ODCMOBRIXISSUEDT, "OBRIXISSUEDT"},
    {&names::settings_pages::SYSCONSTTHIRDTAB::Ctl::ODCMOMBRELTEST, "OMBRELTEST"},
    {&names::settings_pages::SYSCONSTTHIRDTAB::Ctl::ODCMSTOCKTIMER, "STOCKTIMER"},
    {&names::settings_pages::SYSCONSTTHIRDTAB::Ctl::ODCMORDERDOWNLOAD, "ORDERDOWNLOADTIMER"},
    {&names::settings_pages::SYSCONSTTHIRDTAB::Ctl::ODCMINVOICEUPLOADTIMER, "INVOICEUPLOADTIMER"},
    {&names::settings_pages::SYSCONSTTHIRDTAB::Ctl::ODCMPRICETIMER, "PRICELISTTIMER"},
    {&names::settings_pages::SYSCONSTTHIRDTAB::Ctl::ODCMSCHEMETIMER, "SCHEMETIMER"},
    {&names::settings_pages::SYSCONSTTHIRDTAB::Ctl::ODCMPARTNERCATTIMER, "PARTNERCATTIMER"},
    {&names::settings_pages::SYSCONSTTHIRDTAB::Ctl::ODCMEMAILSMS, "EMAILSMSTIMER"},
};
}  // namespace SYSCONSTTHIRDTAB_decl

namespace {
namespace T = SYSCONSTTHIRDTAB_decl;

// Registers or unregisters the online service's helper components where
// the program has that routine.
void run_dlls(bool unregister) {
    // The lookup comes first, so in a program without the routine both buttons do nothing and
    // still return true. The one argument is the direction: true unregisters, false registers.
    if (rt::find_function(names::settings_pages::fn::RUNDLLS()))
        rt::call_function(names::settings_pages::fn::RUNDLLS(), {rt::Value(unregister)});
}
}  // namespace

// Builds a new nested array on each call, one {caption, seconds} pair per choice, in table order.
// For example, "30 Min" carries 30 * 60 = 1800 and "2 Hours" carries 2 * 3600 = 7200.
rt::Array schedule_choices() {
    struct Choice {
        const char* caption;
        int64_t seconds;
    };
    // Zero seconds stands for no schedule. The caption and the number are not derived from each
    // other, so a change to one needs the matching change to the other.
    static constexpr Choice kChoices[] = {{"Undefined", 0}, {"5 Min", 300},    {"15 Min", 900},   {"30 Min", 1800},
                                          {"45 Min", 2700}, {"1 Hours", 3600}, {"2 Hours", 7200}, {"4 Hours", 14400}};
    rt::Array out;
    for (const Choice& c : kChoices) out.add(rt::Value(rt::Array{rt::Value(c.caption), rt::Value(c.seconds)}));
    return out;
}

// Works between begin and finish: begin takes the window table first, the controls are then
// adjusted through ctl, and finish closes the setup under the page's class name. The page returns
// itself, as the runtime's constructor result.
rt::Value SYSCONSTTHIRDTAB::INIT(rt::Args a) {
    begin(T::kWindow, a);
    // One font value is shared by the texts, group boxes and check boxes; edits, lists and buttons
    // keep their own font.
    rt::Value bold = bold_font();
    for (const ui::ControlDecl& c : T::kControls)
        if (c.kind == gui::ControlKind::Text || c.kind == gui::ControlKind::GroupBox ||
            c.kind == gui::ControlKind::CheckBox)
            set_font(ui::control(*this, rt::Symbol(c.member)), bold);
    // The device id is shown but cannot be typed in. It is still in kBindings, so it is loaded and
    // saved with the rest.
    enable(ctl(names::settings_pages::SYSCONSTTHIRDTAB::Ctl::ODCMOBRIXDEVID()), false);
    // Ten characters are enough for a date with a four-digit year and two separators: 2 + 1 + 2 +
    // 1 + 4 = 10.
    set_limit(ctl(names::settings_pages::SYSCONSTTHIRDTAB::Ctl::ODCMOBRIXISSUEDT()), 10);
    // The user name, its caption and the server check box are hidden, not removed. The edit and
    // the check box stay in kBindings, so their values still take part in loading and saving.
    for (const rt::Symbol& hidden : {names::settings_pages::SYSCONSTTHIRDTAB::Ctl::ODCMOBRIXUSERNAME(),
                                     names::settings_pages::SYSCONSTTHIRDTAB::Ctl::ODCTXTCOMMODITY1(),
                                     names::settings_pages::SYSCONSTTHIRDTAB::Ctl::ODCMOMBRELTEST()})
        hide(ctl(hidden));
    finish(T::kWindow, names::settings_pages::cls::SYSCONSTTHIRDTAB(), "Dialog Caption", a);
    return rt::Value(this);
}

// The lists must be filled before the values are loaded, because a drop-down list can show a
// stored number of seconds only if it already has an entry for it.
rt::Value SYSCONSTTHIRDTAB::POSTINIT(rt::Args a) {
    gui::DIALOGWINDOW::POSTINIT({a[0], a[1]});
    // One array is built and handed to all seven lists, so they offer the same choices.
    rt::Array choices = schedule_choices();
    for (const rt::Symbol& list : T::kLists) {
        rt::Value l = ctl(list);
        if (l.is_object()) rt::send(l, gui::msg::FILLUSING(), {rt::Value(choices)});
    }
    // The false flag marks the loading direction; SCSAVETAB makes the same call with true. The
    // result of the call is the source from which the bindings fill the controls.
    load_rezu_bindings(*this, UPDATEFASTPARAMETERS(FASTTABARRAY(), false), T::kBindings);
    return rt::Value();
}

// Returns true regardless of what the two calls report.
rt::Value SYSCONSTTHIRDTAB::SCSAVETAB() {
    // The controls are read back before the call with true, so that this call runs when the page's
    // new values have been handed over.
    save_rezu_bindings(*this, T::kBindings);
    UPDATEFASTPARAMETERS(FASTTABARRAY(), true);
    return rt::Value(true);
}

rt::Value SYSCONSTTHIRDTAB::PBREGISTER() {
    run_dlls(false);
    return rt::Value(true);
}

rt::Value SYSCONSTTHIRDTAB::PBUNREGISTER() {
    run_dlls(true);
    return rt::Value(true);
}

// The class is built on the first call and the same object is returned afterwards. The runtime
// parent named here is DIALOGWINDOW, although the C++ base is SETTINGSPAGE, so runtime inheritance
// and C++ inheritance differ by that step.
const rt::Class& SYSCONSTTHIRDTAB::static_class() {
    using W = SYSCONSTTHIRDTAB;
    static const rt::Class& c = ui::window_class<W>("SYSCONSTTHIRDTAB", gui::DIALOGWINDOW::static_class(), T::kWindow)
                                    .declared()
                                    .build();
    return c;
}

}  // namespace settings_pages

/*
 * Drives one dialog that does three jobs on a table, chosen by the code letter SHOW keeps in
 * LFLAG. INIT builds the controls from the declarations and fills the scope list, and SHOW then
 * finds the table, keeps it in OSERVER and shows either the file box or the field controls. PBOK
 * reads LFLAG and OSERVER back to pick the operation, so SHOW must have run before OK is pressed.
 * Both buttons end by destroying the window.
 */
#include "admin/dbutil/windows/utilitywin.h"

#include <cstdlib>

#include "admin/dbutil/entry.h"
#include "admin/dbutil/operations.h"
#include "admin/dbutil/windows/names.control.h"
#include "admin/dbutil/windows/names.msg.h"
#include "admin/dbutil/windows/utilitywin.names.h"
#include "platform/dbf/messages.h"
#include "platform/gui/event.h"
#include "platform/gui/messages.h"
#include "platform/gui/names.cls.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "ui/controls/buttonedit.names.h"
#include "ui/controls/combo.h"
#include "ui/controls/names.cls.h"
#include "ui/core/corecontrols.names.h"
#include "ui/windecl.h"

namespace guic = names::platform_gui::cls;
namespace uic = names::ui_controls::cls;

using rt::Value;

namespace UTILITYWINDOW_decl {

using gui::ControlKind;
// Windows style bits: the first three belong to combo boxes, kNumber to edit boxes. kDropDownList
// already contains the kDropDown bit (0x0003 against 0x0002), so combining the two gives the list
// kind, which accepts no typed text.
constexpr uint32_t kDropDown = 0x0002, kDropDownList = 0x0003, kSort = 0x0100, kNumber = 0x2000;

// Each row carries two names. The second column is what ctl() looks up (ODCSCOPECONDITION), the
// last is what an event's NAMESYM is compared with (SCOPECONDITION). ODCFILENAME and ODCFIELDLIST
// both start at 60, 22, so only one of them may be visible at a time; SHOW sees to that and
// retitles their common label.
constexpr ui::ControlDecl kControls[] = {
    {100, "ODCFILENAME", &uic::TBFILEOPENDIALOGSLE, ControlKind::Edit, "", {60, 22, 180, 12}, 0, "FILENAME"},
    {101,
     "ODCFIELDLIST",
     &uic::TBCOMBOBOX,
     ControlKind::ComboBox,
     "",
     {60, 22, 100, 80},
     kDropDown | kSort,
     "FIELDLIST"},
    {102, "ODCREPLACEWITH", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {60, 38, 180, 12}, 0, "REPLACEWITH"},
    {103, "ODCFORCONDITION", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {60, 54, 180, 12}, 0, "FORCONDITION"},
    {104, "ODCWHILECONDITION", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {60, 70, 180, 12}, 0, "WHILECONDITION"},
    {105,
     "ODCSCOPECONDITION",
     &uic::TBCOMBOBOX,
     ControlKind::ComboBox,
     "",
     {60, 86, 60, 40},
     kDropDownList | kSort,
     "SCOPECONDITION"},
    {106, "ODCNEXTREC", &guic::SINGLELINEEDIT, ControlKind::Edit, "", {126, 86, 40, 12}, kNumber, "NEXTREC"},
    {107, "OCCPBOK", &uic::TBPUSHBUTTON, ControlKind::PushButton, "OK", {134, 106, 50, 14}, 0, "PBOK"},
    {108, "OCCPBCANCEL", &uic::TBPUSHBUTTON, ControlKind::PushButton, "Cancel", {190, 106, 50, 14}, 0, "PBCANCEL"},
    {109, "ODCTXTFILENAME", &guic::FIXEDTEXT, ControlKind::Text, "File Name", {6, 24, 52, 10}, 0, "TXTFILENAME"},
    {110, "ODCTXTCOPYFILE", &uic::TBFIXEDTEXT, ControlKind::Text, "Copy File :", {6, 6, 234, 10}, 0, "TXTCOPYFILE"},
    {111, "ODCTXTFORCONDITION", &guic::FIXEDTEXT, ControlKind::Text, "For", {6, 56, 52, 10}, 0, "TXTFORCONDITION"},
    {112,
     "ODCTXTWHILECONDITION",
     &guic::FIXEDTEXT,
     ControlKind::Text,
     "While",
     {6, 72, 52, 10},
     0,
     "TXTWHILECONDITION"},
    {113, "ODCTXTSCOPE", &guic::FIXEDTEXT, ControlKind::Text, "Scope", {6, 88, 52, 10}, 0, "TXTSCOPE"},
    {114, "ODCTXTWITH", &guic::FIXEDTEXT, ControlKind::Text, "With", {6, 40, 52, 10}, 0, "TXTWITH"},
};
// The blank caption is only a placeholder until SHOW sets the real one.
constexpr ui::WindowDecl kWindow{"UtilityWindow", {0, 0, 248, 126}, " ", {"MS Sans Serif", 8}, kControls};

}  // namespace UTILITYWINDOW_decl

namespace utilitywin_cpp {

Value ctl(rt::Object& w, const rt::Symbol& member) { return ui::control(w, member); }

// A control that cannot be found is passed over, so callers need no test of their own.
void show_if(rt::Object& w, const rt::Symbol& member, bool on) {
    Value c = ctl(w, member);
    if (c.is_object()) rt::send(c, on ? gui::msg::SHOW() : gui::msg::HIDE());
}

void set_text(rt::Object& w, const rt::Symbol& member, const std::string& text) {
    Value c = ctl(w, member);
    if (c.is_object()) rt::assign(c, gui::msg::TEXTVALUE(), Value(text));
}

// Gives the letter stored with the chosen scope, not its caption: "N" for Next. A missing control
// counts as "A", and a box without a value gives an empty text, which PBOK also takes as all
// records.
std::string scope_of(rt::Object& w) {
    Value c = ctl(w, names::UTILITYWINDOW::Ctl::ODCSCOPECONDITION());
    return c.is_object() ? rt::string_or_empty(rt::access(c, gui::msg::VALUE())) : std::string("A");
}

}  // namespace utilitywin_cpp

using utilitywin_cpp::ctl;
using utilitywin_cpp::scope_of;

Value UTILITYWINDOW::INIT(rt::Args a) {
    begin(UTILITYWINDOW_decl::kWindow, a);
    Value scope = ctl(*this, names::UTILITYWINDOW::Ctl::ODCSCOPECONDITION());
    // The third argument is the value scope_of reads back later. It must stay in step with the "N"
    // tested in LISTBOXSELECT and PBOK.
    rt::send(scope, names::ui::SELECTIONLISTBOX::Msg::ADDITEM(), {Value("All"), Value(), Value("A")});
    rt::send(scope, names::ui::SELECTIONLISTBOX::Msg::ADDITEM(), {Value("Next"), Value(), Value("N")});
    // The record count means something only with the Next scope, so it starts disabled until
    // LISTBOXSELECT enables it.
    rt::send(ctl(*this, names::UTILITYWINDOW::Ctl::ODCNEXTREC()), gui::msg::DISABLE());
    utilitywin_cpp::show_if(*this, names::UTILITYWINDOW::Ctl::ODCREPLACEWITH(), false);
    utilitywin_cpp::show_if(*this, names::UTILITYWINDOW::Ctl::ODCTXTWITH(), false);
    finish(UTILITYWINDOW_decl::kWindow, a);
    return Value();
}

Value UTILITYWINDOW::POSTINIT(rt::Args a) {
    Value file = ctl(*this, names::UTILITYWINDOW::Ctl::ODCFILENAME());
    if (file.is_object()) {
        rt::assign(file, dbf::msg::FILTER(), Value("*.DBF"));
        rt::assign(file, names::ui::TBFILEOPENDIALOGSLE::Msg::FILTERDESC(), Value("Database Files"));
    }
    return ui::TBDIALOGWINDOW::POSTINIT(a);
}

Value UTILITYWINDOW::SHOW(rt::Args a) {
    LFLAG = a[3];
    // An entry that is not an array becomes an empty one, so the calls below are handed an array
    // whatever the caller passed.
    const rt::Array entry = a[2].is_array() ? a[2].array_value() : rt::Array();
    OSERVER = dbutil::entry_table(entry);
    const std::string code = rt::string_or_empty(LFLAG);
    set_caption(code == "C" ? "Copy Database" : code == "A" ? "Append Data" : "Replace Data");
    if (code == "R") {
        utilitywin_cpp::set_text(*this, names::UTILITYWINDOW::Ctl::ODCTXTFILENAME(), "Field");
        Value list = ctl(*this, names::UTILITYWINDOW::Ctl::ODCFIELDLIST());
        // The first element of a row is the field's name, shown in the list; the third is stored
        // behind it and comes back in PBOK as the field's type. Array elements count from 1 here,
        // while the arguments in a[] count from 0.
        const rt::Array rows = dbutil::entry_rows(entry, dbutil::kFields);
        for (const Value& r : rows.items())
            if (r.is_array())
                rt::send(list, names::ui::SELECTIONLISTBOX::Msg::ADDITEM(),
                         {r.array_value().get(1), Value(), r.array_value().get(3)});
        for (const rt::Symbol& m : {names::UTILITYWINDOW::Ctl::ODCFIELDLIST(), names::UTILITYWINDOW::Ctl::ODCTXTWITH(),
                                    names::UTILITYWINDOW::Ctl::ODCREPLACEWITH()})
            utilitywin_cpp::show_if(*this, m, true);
        // Hidden because it lies in the same place as the field list just shown.
        utilitywin_cpp::show_if(*this, names::UTILITYWINDOW::Ctl::ODCFILENAME(), false);
    } else {
        utilitywin_cpp::set_text(*this, names::UTILITYWINDOW::Ctl::ODCTXTFILENAME(), "File");
        utilitywin_cpp::show_if(*this, names::UTILITYWINDOW::Ctl::ODCFILENAME(), true);
        // Put away explicitly, so the result does not depend on what was visible before.
        for (const rt::Symbol& m : {names::UTILITYWINDOW::Ctl::ODCFIELDLIST(), names::UTILITYWINDOW::Ctl::ODCTXTWITH(),
                                    names::UTILITYWINDOW::Ctl::ODCREPLACEWITH()})
            utilitywin_cpp::show_if(*this, m, false);
    }
    // The position refers to the sorted list, so a new scope entry may change which scope the
    // dialog starts with.
    rt::send(ctl(*this, names::UTILITYWINDOW::Ctl::ODCSCOPECONDITION()), names::ui::SELECTIONLISTBOX::Msg::SELECTITEM(),
             {Value(int64_t{1})});
    return ui::TBDIALOGWINDOW::SHOW({a[0]});
}

Value UTILITYWINDOW::LISTBOXSELECT(gui::EVENT* e) {
    ui::TBDIALOGWINDOW::LISTBOXSELECT(e);
    // The cast gives null for an event of another type, and from_scope is then false without the
    // name being read.
    auto* ce = dynamic_cast<gui::CONTROLEVENT*>(e);
    const bool from_scope = ce && ce->NAMESYM() == names::admin_dbutil_windows::control::SCOPECONDITION();
    Value next = ctl(*this, names::UTILITYWINDOW::Ctl::ODCNEXTREC());
    rt::send(next, from_scope && scope_of(*this) == "N" ? gui::msg::ENABLE() : gui::msg::DISABLE());
    return Value();
}

bool UTILITYWINDOW::PBOK() {
    dbutil::Pass pass;
    // Anything but "N" means all records, an empty choice included.
    pass.all = scope_of(*this) != "N";
    // Blank or non-numeric text gives 0, and " 25 " gives 25. Base 10 keeps leading zeros
    // harmless: "010" is ten, not octal eight.
    pass.next =
        std::strtol(rt::alltrim(ui::control_text(*this, names::UTILITYWINDOW::Ctl::ODCNEXTREC())).c_str(), nullptr, 10);
    // The conditions go on exactly as typed, while file and field names are trimmed below.
    pass.for_text = ui::control_text(*this, names::UTILITYWINDOW::Ctl::ODCFORCONDITION());
    pass.while_text = ui::control_text(*this, names::UTILITYWINDOW::Ctl::ODCWHILECONDITION());
    const std::string code = rt::string_or_empty(LFLAG);
    // Paired with RESETNOTIFICATION below. A return added between the two would leave the table's
    // notifications suspended.
    rt::send(OSERVER, dbf::msg::SUSPENDNOTIFICATION());
    if (code == "C") {
        dbutil::copy_records(OSERVER, rt::alltrim(ui::control_text(*this, names::UTILITYWINDOW::Ctl::ODCFILENAME())),
                             pass);
    } else if (code == "A") {
        dbutil::append_records(OSERVER, rt::alltrim(ui::control_text(*this, names::UTILITYWINDOW::Ctl::ODCFILENAME())),
                               pass);
    } else if (code == "R") {
        Value list = ctl(*this, names::UTILITYWINDOW::Ctl::ODCFIELDLIST());
        // The box's value is the type stored by SHOW, its text the field's name. Only the first
        // letter of the type counts, and an empty one falls back to 'C'.
        const std::string type = rt::string_or_empty(rt::access(list, gui::msg::VALUE()));
        dbutil::replace_records(
            OSERVER, rt::alltrim(ui::control_text(*this, names::UTILITYWINDOW::Ctl::ODCFIELDLIST())),
            type.empty() ? 'C' : type[0], ui::control_text(*this, names::UTILITYWINDOW::Ctl::ODCREPLACEWITH()), pass);
    }
    rt::send(OSERVER, dbf::msg::RESETNOTIFICATION());
    return PBCANCEL();
}

// PBOK also returns through here, so anything added runs after a finished operation as well as on
// Cancel.
bool UTILITYWINDOW::PBCANCEL() {
    DESTROY({});
    return true;
}

const rt::Class& UTILITYWINDOW::static_class() {
    using W = UTILITYWINDOW;
    // Built on the first call and kept for the life of the program; the parent's class is obtained
    // first, as an argument.
    static const rt::Class& c =
        ui::window_class<W>("UTILITYWINDOW", ui::TBDIALOGWINDOW::static_class(), UTILITYWINDOW_decl::kWindow)
            .declared()
            .build();
    return c;
}

// The category and station forms and lists of the address book.
#include "exchange/windows/mailing/masters.h"

#include <algorithm>
#include <functional>

#include "core/context.h"
#include "core/globaltable.names.h"
#include "core/opentable.h"
#include "core/serverhelp.h"
#include "exchange/mailing/addressbook.h"
#include "exchange/windows/mailing/masters.names.h"
#include "exchange/windows/mailing/names.cls.h"
#include "platform/dbf/messages.h"
#include "platform/gui/messages.h"
#include "platform/gui/winconst.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "tables/kn-masters/names.cls.h"
#include "tables/kn-masters/padbfserver.names.h"
#include "ui/controls/names.cls.h"
#include "ui/fonts.h"
#include "ui/formdecl.h"
#include "ui/grid/browser.h"
#include "ui/windecl.h"
#include "util/seqno.h"
#include "util/ui.h"

namespace uic = names::ui_controls::cls;

using rt::Value;

namespace PROFWINDOW_decl {
using gui::ControlKind;
// ES_UPPERCASE turns typed letters into capitals inside the edit control. The category code and
// the station name depend on it, because their validation passes the text on without capitalising
// it again.
constexpr uint32_t kEdit = gui::ES_AUTOHSCROLL | gui::WS_BORDER | gui::ES_UPPERCASE;
// Each rectangle is left, top, width, height within the 206 by 42 window: the name label ends at 6
// + 64 = 70, its edit starts at 74 and ends at 74 + 124 = 198.
constexpr ui::ControlDecl kControls[] = {
    {101, "ODCSC_PFNAME", &uic::TBFIXEDTEXT, ControlKind::Text, "Category Name :", {6, 8, 64, 10}},
    {102, "ODCMPFNAME", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {74, 6, 124, 12}, kEdit, "Category Name"},
    {100, "ODCSC_PFCD", &uic::TBFIXEDTEXT, ControlKind::Text, "Category Code :", {6, 24, 64, 10}},
    {103, "ODCMPFCD", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {74, 22, 32, 12}, kEdit, "Category Code"},
};
constexpr ui::WindowDecl kWindow{"ProfWindow",        {0, 0, 206, 42}, "Category Master Data Entry",
                                 {"MS Shell Dlg", 8}, kControls,       &names::tables_kn_masters::cls::PROF};
// Blanking, reading and writing the form all go through this one list, so an edit added to
// kControls but not bound here would never reach the table.
constexpr ui::FieldBinding kBindings[] = {{&names::PROFWINDOW::Ctl::ODCMPFNAME, &names::PROF::Fld::PFNAME},
                                          {&names::PROFWINDOW::Ctl::ODCMPFCD, &names::PROF::Fld::PFCD}};
constexpr ui::FieldsDecl kFields{&names::tables_kn_masters::cls::PROF, kBindings};
constexpr ui::ColumnDecl kColumns[] = {{"Category Name", &names::PROF::Fld::PFNAME, 32},
                                       {"Category Code", &names::PROF::Fld::PFCD, 12}};
}  // namespace PROFWINDOW_decl

namespace PLACEWINDOW_decl {
using gui::ControlKind;
constexpr uint32_t kEdit = gui::ES_AUTOHSCROLL | gui::WS_BORDER | gui::ES_UPPERCASE;
constexpr ui::ControlDecl kControls[] = {
    {103, "ODCSC_PLNAME", &uic::TBFIXEDTEXT, ControlKind::Text, "Station Name:", {6, 8, 56, 10}},
    {100, "ODCMPLNAME", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {66, 6, 88, 12}, kEdit, "Station Name"},
    {102, "ODCSC_PLSTDCD", &uic::TBFIXEDTEXT, ControlKind::Text, "STD Code :", {6, 24, 56, 10}},
    {101, "ODCMPLSTDCD", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {66, 22, 48, 12}, kEdit, "STD Code"},
};
constexpr ui::WindowDecl kWindow{"PlaceWindow",       {0, 0, 162, 42}, "Station Master Information",
                                 {"MS Shell Dlg", 8}, kControls,       &names::tables_kn_masters::cls::PLACE};
constexpr ui::FieldBinding kBindings[] = {{&names::PLACEWINDOW::Ctl::ODCMPLNAME, &names::PLACE::Fld::PLNAME},
                                          {&names::PLACEWINDOW::Ctl::ODCMPLSTDCD, &names::PLACE::Fld::PLSTDCD}};
constexpr ui::FieldsDecl kFields{&names::tables_kn_masters::cls::PLACE, kBindings};
constexpr ui::ColumnDecl kColumns[] = {{"Station Name", &names::PLACE::Fld::PLNAME, 25},
                                       {"STD Code", &names::PLACE::Fld::PLSTDCD, 12}};
}  // namespace PLACEWINDOW_decl

namespace pf = PROFWINDOW_decl;
namespace pl = PLACEWINDOW_decl;

namespace mailing_windows {

// Without a number table there is nobody to share values with, so each claim succeeds and nothing
// is recorded. With one, ADDREC decides. A refused value is not added to held_, so release never
// gives back what this form did not get.
bool HeldValues::claim(ui::TBFORM& form, const std::string& series, const std::string& value, const Value& control) {
    if (!GOGLOBALTABLE.is_object()) return true;
    const bool adding = form.LAPPENDMODE;
    if (!rt::is_true(rt::send(GOGLOBALTABLE, names::GLOBALTABLE::Msg::ADDREC(),
                              {Value(form.MACHINEID), Value(adding), Value(series), Value(value), control})))
        return false;
    // Leaving the same field twice claims its value twice, but held_ keeps one entry and release
    // sends one DELREC for it. The adding flag is part of the comparison because DELREC must name
    // the same flag that ADDREC was given.
    const bool known = std::any_of(held_.begin(), held_.end(), [&](const Held& h) {
        return h.series == series && h.value == value && h.adding == adding;
    });
    if (!known) held_.push_back({series, value, adding});
    return true;
}

// Gives back each value claimed since the last release, including those the user typed and then
// replaced. If "CHEMIST SHOPS" and "CHEMISTS" are held, the form shows "CHEMISTS" and was saved,
// only "CHEMISTS" is reported as saved.
void HeldValues::release(ui::TBFORM& form, const std::vector<std::pair<std::string, std::string>>& shown, bool saved) {
    if (GOGLOBALTABLE.is_object())
        for (const Held& h : held_) {
            // The match is exact on series and text, so callers must spell the shown values just
            // as they were claimed, capitals included.
            const bool current =
                std::find(shown.begin(), shown.end(), std::make_pair(h.series, h.value)) != shown.end();
            rt::send(GOGLOBALTABLE, names::GLOBALTABLE::Msg::DELREC(),
                     {Value(form.MACHINEID), Value(h.adding), Value(h.series), Value(h.value), Value(saved && current),
                      Value("T")});
        }
    // Runs with or without a number table. Entries left here would be given back a second time at
    // the next unload.
    held_.clear();
}

namespace {

void bold_labels(rt::Object& w, std::initializer_list<const rt::Symbol*> members) {
    const Value bold = ui::bold_font();
    for (const rt::Symbol* m : members) rt::assign(ui::control(w, *m), gui::msg::FONT(), bold);
}

// Asked before a master that parties name is deleted; TRUE when nobody names
// it or the user agrees.
bool agreed_to_delete(const Value& owner, long parties, const char* what) {
    // The question is asked only when at least one party names the master; an unused one goes
    // without a box.
    if (parties == 0) return true;
    // Number and verb follow the count: 1 gives "1 party of the Mailing List has this station.", 2
    // gives "2 parties of the Mailing List have this station."
    const std::string text = std::to_string(parties) + (parties == 1 ? " party" : " parties") +
                             " of the Mailing List " + (parties == 1 ? "has" : "have") + " this " + what +
                             ".\r\nDelete it all the same?";
    return util::ui().yes_no_box(owner, "Delete", text, false);
}

}  // namespace
}  // namespace mailing_windows

namespace mw = mailing_windows;

// ---- categories ------------------------------------------------------------------------

Value PROFWINDOW::ctl(const rt::Symbol& member) { return ui::control(*this, member); }
// Reads what the control shows now, not what the table stores, and neither trims nor capitalises
// it; callers do that where they need it.
std::string PROFWINDOW::text(const rt::Symbol& member) {
    return rt::string_or_empty(rt::access(ctl(member), gui::msg::VALUE()));
}

// The labels and field specs are set between begin and finish, and both calls must be given the
// same window declaration.
Value PROFWINDOW::INIT(rt::Args a) {
    begin(pf::kWindow, a);
    mw::bold_labels(*this, {&Ctl::ODCSC_PFNAME(), &Ctl::ODCSC_PFCD()});
    ui::give_field_specs(*this, pf::kFields);
    finish(pf::kWindow, a);
    return Value();
}

Value PROFWINDOW::POSTINIT(rt::Args a) {
    Value menu = GETMAINMENU();
    if (menu.is_object()) set_menu(menu);
    return ui::TBFORM::POSTINIT(a);
}

// A new category needs a code, so the edit is enabled here; a TBREAD on the same form would have
// left it disabled.
Value PROFWINDOW::TBINIT(rt::Args a) {
    ui::blank_fields(*this, pf::kFields);
    rt::send(ctl(Ctl::ODCMPFCD()), gui::msg::ENABLE());
    return ui::TBFORM::TBINIT(a);
}

// Parties refer to a category by its code, so a saved code is locked: changing it would leave
// those parties naming a category that is gone. The name stays free.
Value PROFWINDOW::TBREAD(rt::Args a) {
    ui::read_fields(*this, pf::kFields, server_value());
    rt::send(ctl(Ctl::ODCMPFCD()), gui::msg::DISABLE());
    return ui::TBFORM::TBREAD(a);
}

// The fields must be in the server's record before the base class carries on with the update.
Value PROFWINDOW::TBUPDATE(rt::Args a) {
    ui::write_fields(*this, pf::kFields, server_value());
    return ui::TBFORM::TBUPDATE(a);
}

// Answers the message to show, or an empty string when the record may be saved. Blanks alone count
// as empty. The first rule that fails ends the check, so with both fields blank the user is told
// of the name only, and the focus goes there.
Value PROFWINDOW::TBVALIDATERECORD(rt::Args) {
    static const std::pair<const rt::Symbol*, const char*> rules[] = {{&Ctl::ODCMPFNAME(), "Blank Category Name"},
                                                                      {&Ctl::ODCMPFCD(), "Blank Category Code"}};
    for (const auto& [member, message] : rules) {
        if (!rt::alltrim(text(*member)).empty()) continue;
        rt::send(ctl(*member), gui::msg::SETFOCUS());
        return Value(message);
    }
    return Value("");
}

// A form that is adding has nothing to claim yet; its values are claimed one by one as the fields
// are validated. For an existing record the code is claimed first, and if that is refused the name
// is not tried and the load fails.
Value PROFWINDOW::TBFORMLOAD(rt::Args) {
    if (LAPPENDMODE) return Value(true);
    if (!held_.claim(*this, GLOBALPFCD(), text(Ctl::ODCMPFCD()), ctl(Ctl::ODCMPFCD()))) return Value(false);
    // Capitalised here, in TBVALID_MPFNAME and in TBFORMUNLOAD alike, so that one name is one
    // claim and release can match it.
    return Value(held_.claim(*this, GLOBALPFNM(), rt::upper(text(Ctl::ODCMPFNAME())), ctl(Ctl::ODCMPFNAME())));
}

// The first argument tells whether the record was saved. After renaming "CHEMIST SHOPS" to
// "CHEMISTS" and saving, the code and the new name are given back as saved and the old name as not
// saved.
Value PROFWINDOW::TBFORMUNLOAD(rt::Args a) {
    held_.release(*this, {{GLOBALPFCD(), text(Ctl::ODCMPFCD())}, {GLOBALPFNM(), rt::upper(text(Ctl::ODCMPFNAME()))}},
                  rt::is_true(a[0]));
    return Value(true);
}

// Takes the entered value and its control. The table is checked before the claim, so a code that
// is already stored is refused without being claimed in the number table.
bool PROFWINDOW::TBVALID_MPFCD(rt::Args a) {
    const std::string code = rt::string_or_empty(a[0]);
    if (!UNIQUECHECKNEW(Value(code), a[1], server_value(), ::names::PROF::Tag::PF_CD(), Value(true))) return false;
    return held_.claim(*this, GLOBALPFCD(), code, a[1]);
}

// Same order as for the code, but the name is capitalised first, so both the duplicate check and
// the claim work on capitals.
bool PROFWINDOW::TBVALID_MPFNAME(rt::Args a) {
    const std::string name = rt::upper(rt::string_or_empty(a[0]));
    if (!UNIQUECHECKNEW(Value(name), a[1], server_value(), ::names::PROF::Tag::PF_NM(), Value(true))) return false;
    return held_.claim(*this, GLOBALPFNM(), name, a[1]);
}

// The code comes from the stored record, not from the edit, so the parties counted are those of
// the row about to go. On refusal the base TBDEL is not reached and the record stays.
Value PROFWINDOW::TBDEL(rt::Args a) {
    const std::string code =
        rt::string_or_empty(rt::send(server_value(), dbf::msg::FIELDGET(), {Value(names::PROF::Fld::PFCD())}));
    if (!mw::agreed_to_delete(Value(this), mailing::parties_in_category(code), "category")) {
        // TBREAD has disabled the code edit, so the name is the field that can take the focus.
        rt::send(ctl(Ctl::ODCMPFNAME()), gui::msg::SETFOCUS());
        return Value(false);
    }
    return ui::TBFORM::TBDEL(a);
}

// The class is built on the first call and kept in a static; later calls return the same object.
const rt::Class& PROFWINDOW::static_class() {
    static const rt::Class& c =
        ui::window_class<PROFWINDOW>("PROFWINDOW", ui::TBFORM::static_class(), pf::kWindow).declared().build();
    return c;
}

// The form symbol, caption, table order and columns are all set before the base POSTINIT runs.
Value PROFBROWSER::POSTINIT(rt::Args a) {
    Value menu = GETMAINMENU();
    if (menu.is_object()) set_menu(menu);
    TBWINDOWSYM = Value(::names::exchange_windows_mailing::cls::PROFWINDOW());
    set_list_caption("Category List");
    Value s(core::create_table(::names::tables_kn_masters::cls::PROF(), {.readonly = READONLY}));
    // Order 1 is chosen before the grid gets the table, so the rows come in that index order from
    // the start.
    rt::send(s, dbf::msg::SETORDER(), {Value(1)});
    // A list without a grid skips the columns and still goes on to the base class.
    if (ui::TBBROWSER* g = grid()) ui::use_columns(Value(g), s, pf::kColumns);
    return ui::TBTABLE::POSTINIT(a);
}

const rt::Class& PROFBROWSER::static_class() {
    static const rt::Class& c =
        rt::ClassDef<PROFBROWSER>("PROFBROWSER", ui::TBTABLE::static_class()).creatable().build();
    return c;
}

// ---- stations --------------------------------------------------------------------------

Value PLACEWINDOW::ctl(const rt::Symbol& member) { return ui::control(*this, member); }
std::string PLACEWINDOW::text(const rt::Symbol& member) {
    return rt::string_or_empty(rt::access(ctl(member), gui::msg::VALUE()));
}

Value PLACEWINDOW::INIT(rt::Args a) {
    begin(pl::kWindow, a);
    mw::bold_labels(*this, {&Ctl::ODCSC_PLNAME(), &Ctl::ODCSC_PLSTDCD()});
    ui::give_field_specs(*this, pl::kFields);
    finish(pl::kWindow, a);
    return Value();
}

// The focus is set after the base TBINIT, so that whatever the base does with it, the cursor ends
// in the station name.
Value PLACEWINDOW::TBINIT(rt::Args a) {
    ui::blank_fields(*this, pl::kFields);
    rt::send(ctl(Ctl::ODCMPLNAME()), gui::msg::ENABLE());
    Value r = ui::TBFORM::TBINIT(a);
    rt::send(ctl(Ctl::ODCMPLNAME()), gui::msg::SETFOCUS());
    return r;
}

// Parties carry the station name itself, so it plays the part the code plays for categories and is
// locked once saved. That leaves the STD code as the only edit to focus, again after the base
// call.
Value PLACEWINDOW::TBREAD(rt::Args a) {
    ui::read_fields(*this, pl::kFields, server_value());
    rt::send(ctl(Ctl::ODCMPLNAME()), gui::msg::DISABLE());
    Value r = ui::TBFORM::TBREAD(a);
    rt::send(ctl(Ctl::ODCMPLSTDCD()), gui::msg::SETFOCUS());
    return r;
}

Value PLACEWINDOW::TBUPDATE(rt::Args a) {
    ui::write_fields(*this, pl::kFields, server_value());
    return ui::TBFORM::TBUPDATE(a);
}

// Only the name is required; a station may be saved with an empty STD code.
Value PLACEWINDOW::TBVALIDATERECORD(rt::Args) {
    if (!rt::alltrim(text(Ctl::ODCMPLNAME())).empty()) return Value("");
    rt::send(ctl(Ctl::ODCMPLNAME()), gui::msg::SETFOCUS());
    return Value("Blank Station Name");
}

// The name is claimed as the control shows it, without the extra capitalising used for category
// names; TBFORMUNLOAD passes it in the same form, so the two match.
Value PLACEWINDOW::TBFORMLOAD(rt::Args) {
    if (LAPPENDMODE) return Value(true);
    return Value(held_.claim(*this, GLOBALPLNM(), text(Ctl::ODCMPLNAME()), ctl(Ctl::ODCMPLNAME())));
}

Value PLACEWINDOW::TBFORMUNLOAD(rt::Args a) {
    held_.release(*this, {{GLOBALPLNM(), text(Ctl::ODCMPLNAME())}}, rt::is_true(a[0]));
    return Value(true);
}

// Duplicate in the table first, then the claim against other machines, as for the category code.
// Either refusal makes the field invalid.
bool PLACEWINDOW::TBVALID_MPLNAME(rt::Args a) {
    const std::string name = rt::string_or_empty(a[0]);
    if (!UNIQUECHECKNEW(Value(name), a[1], server_value(), ::names::PLACE::Tag::PL_NM(), Value(true))) return false;
    return held_.claim(*this, GLOBALPLNM(), name, a[1]);
}

// Counts parties by the stored station name and asks before the base class deletes. A refusal
// returns false and leaves the record in place.
Value PLACEWINDOW::TBDEL(rt::Args a) {
    const std::string name =
        rt::string_or_empty(rt::send(server_value(), dbf::msg::FIELDGET(), {Value(names::PLACE::Fld::PLNAME())}));
    if (!mw::agreed_to_delete(Value(this), mailing::parties_at_station(name), "station")) {
        rt::send(ctl(Ctl::ODCMPLSTDCD()), gui::msg::SETFOCUS());
        return Value(false);
    }
    return ui::TBFORM::TBDEL(a);
}

const rt::Class& PLACEWINDOW::static_class() {
    static const rt::Class& c =
        ui::window_class<PLACEWINDOW>("PLACEWINDOW", ui::TBFORM::static_class(), pl::kWindow).declared().build();
    return c;
}

// Built like the category list, but it sets no menu of its own.
Value PLACEBROWSER::POSTINIT(rt::Args a) {
    TBWINDOWSYM = Value(::names::exchange_windows_mailing::cls::PLACEWINDOW());
    set_list_caption("Station List");
    Value s(core::create_table(::names::tables_kn_masters::cls::PLACE(), {.readonly = READONLY}));
    rt::send(s, dbf::msg::SETORDER(), {Value(1)});
    if (ui::TBBROWSER* g = grid()) ui::use_columns(Value(g), s, pl::kColumns);
    return ui::TBTABLE::POSTINIT(a);
}

const rt::Class& PLACEBROWSER::static_class() {
    static const rt::Class& c =
        rt::ClassDef<PLACEBROWSER>("PLACEBROWSER", ui::TBTABLE::static_class()).creatable().build();
    return c;
}

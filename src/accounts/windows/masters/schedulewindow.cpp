/*
 * Lists the account schedules and edits one of them in a form, both over the SCHEDULE table. The
 * form is built from constant declarations of controls and field bindings, takes its values from
 * defaults or from a record, and writes them back field by field when saved. In between, checks on
 * single controls and then on the record as a whole decide whether the save may go on. The
 * schedule number and the upper-cased name are also registered in the shared GOGLOBALTABLE under
 * the series SCCD and SCNM, and held_ remembers what was registered so that it can be released at
 * unload. Deletion is refused in the list and again in the form while accounts stand under the
 * schedule.
 */
#include "accounts/windows/masters/schedulewindow.h"

#include "accounts/masters/accountrules.h"
#include "accounts/windows/masters/names.cls.h"
#include "accounts/windows/masters/schedulewindow.names.h"
#include "core/context.h"
#include "core/dbfserver.h"
#include "core/globaltable.h"
#include "core/globaltable.names.h"
#include "platform/dbf/messages.h"
#include "platform/gui/edit.names.h"
#include "platform/gui/event.h"
#include "platform/gui/messages.h"
#include "platform/gui/names.cls.h"
#include "platform/gui/winconst.h"
#include "platform/runtime/block.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "tables/accounts/chart.names.h"
#include "tables/accounts/names.cls.h"
#include "tables/kit/byname.h"
#include "ui/controls/names.cls.h"
#include "ui/formdecl.h"
#include "ui/grid/browser.h"
#include "ui/windecl.h"
#include "util/context.h"
#include "util/seqno.h"
#include "util/ui.h"

namespace guic = names::platform_gui::cls;
namespace uic = names::ui_controls::cls;

using rt::Value;

namespace SCHEDULEWINDOW_decl {

using gui::ControlKind;
constexpr uint32_t kEdit = gui::ES_AUTOHSCROLL | gui::WS_BORDER;
// A drop-down list takes no typed text, so its value comes from the pairs it was filled with.
constexpr uint32_t kList = gui::CBS_DROPDOWNLIST | gui::WS_VSCROLL;

// The three radio buttons lie inside the frame of ODCMSCCODE, the group that holds their common
// value. The doubled ampersand in "P && L" shows as a single one, since a lone ampersand would
// mark a shortcut key. The master schedule has two controls, a number edit and a combo of names,
// which the form's methods keep in step.
constexpr ui::ControlDecl kControls[] = {
    {100, "ODCTXTLINE", &guic::FIXEDTEXT, ControlKind::Text, "_", {0, 0, 290, 10}, 0, "_"},
    {101,
     "ODCMSCNAME",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {76, 14, 170, 12},
     kEdit | gui::ES_UPPERCASE,
     "Schedule Name"},
    {102, "ODCMSCISNO", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {76, 30, 30, 12}, kEdit, "Schedule Code"},
    {103, "ODCMSCBSFLAG", &uic::TBCOMBOBOX, ControlKind::ComboBox, "", {76, 46, 100, 80}, kList, "Nature"},
    {104,
     "OCCMSCCODEB",
     &uic::TBRADIOBUTTON,
     ControlKind::RadioButton,
     "Balance Sheet",
     {12, 72, 70, 10},
     0,
     "Balance Sheet"},
    {105, "OCCMSCCODEP", &uic::TBRADIOBUTTON, ControlKind::RadioButton, "P && L", {96, 72, 50, 10}, 0, "P && L"},
    {106, "OCCMSCCODET", &uic::TBRADIOBUTTON, ControlKind::RadioButton, "Trading", {160, 72, 50, 10}, 0, "Trading"},
    {107, "ODCGROUPBOX1", &uic::TBGROUPBOX, ControlKind::GroupBox, "", {6, 88, 276, 26}},
    {108,
     "ODCMSCGLFLAG",
     &uic::TBCHECKBOX,
     ControlKind::CheckBox,
     "General Ledger Posting",
     {12, 98, 120, 10},
     0,
     "General Ledger Posting"},
    {109,
     "ODCMSCSDFLAG",
     &uic::TBCHECKBOX,
     ControlKind::CheckBox,
     "Show Details in Reports",
     {146, 98, 120, 10},
     0,
     "Show Details in Reports"},
    {110, "ODCMSCMISNO", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {76, 122, 30, 12}, kEdit, "Master Schedule:"},
    {111, "ODCMSCMISNAME", &uic::TBCOMBOBOX, ControlKind::ComboBox, "", {110, 122, 172, 80}, kList, "Master Schedule:"},
    {112, "ODCSC_SCNAME", &guic::FIXEDTEXT, ControlKind::Text, "Schedule Name:", {6, 16, 68, 10}, 0, "Schedule Name:"},
    {113, "ODCSC_SCISNO", &guic::FIXEDTEXT, ControlKind::Text, "Schedule No:", {6, 32, 68, 10}, 0, "Schedule No:"},
    {114, "ODCSC_SCBSFLAG", &guic::FIXEDTEXT, ControlKind::Text, "Nature", {6, 48, 68, 10}, 0, "Nature"},
    {115,
     "ODCSC_SCMISNO",
     &guic::FIXEDTEXT,
     ControlKind::Text,
     "Master Schedule:",
     {6, 124, 68, 10},
     0,
     "Master Schedule:"},
    {116,
     "ODCMSCCODE",
     &uic::TBRADIOBUTTONGROUP,
     ControlKind::GroupBox,
     "Schedule Type",
     {6, 62, 276, 24},
     gui::WS_GROUP,
     "Schedule Type"},
};
constexpr ui::WindowDecl kWindow{"ScheduleWindow",    {0, 0, 290, 140}, "Master Schedule",
                                 {"MS Shell Dlg", 8}, kControls,        &names::tables_accounts::cls::SCHEDULE};

// TBREAD fills the form through these bindings, but TBUPDATE writes from a list of its own, so a
// new field has to be added in both places. ODCMSCMISNAME is not bound: it shows the same SCMISNO
// as the number edit and is set by hand.
constexpr ui::FieldBinding kBindings[] = {
    {&names::SCHEDULEWINDOW::Ctl::ODCMSCNAME, &names::SCHEDULE::Fld::SCNAME},
    {&names::SCHEDULEWINDOW::Ctl::ODCMSCISNO, &names::SCHEDULE::Fld::SCISNO},
    {&names::SCHEDULEWINDOW::Ctl::ODCMSCCODE, &names::SCHEDULE::Fld::SCCODE},
    {&names::SCHEDULEWINDOW::Ctl::ODCMSCGLFLAG, &names::SCHEDULE::Fld::SCGLFLAG},
    {&names::SCHEDULEWINDOW::Ctl::ODCMSCSDFLAG, &names::SCHEDULE::Fld::SCSDFLAG},
    {&names::SCHEDULEWINDOW::Ctl::ODCMSCMISNO, &names::SCHEDULE::Fld::SCMISNO},
    {&names::SCHEDULEWINDOW::Ctl::ODCMSCBSFLAG, &names::SCHEDULE::Fld::SCBSFLAG,
     ui::kNoSpec},  // a combo box of the nature codes
};
constexpr ui::FieldsDecl kFields{&names::tables_accounts::cls::SCHEDULE, kBindings};

// The natures a schedule may have, as the combo box offers them.
constexpr const char* kNatures[][2] = {{"Fixed Assets", "A"},   {"Fixed Liabilities", "L"},
                                       {"Current Assets", "S"}, {"Current Liabilities", "B"},
                                       {"Income", "I"},         {"Expenses", "E"}};

// Anything that is not a number counts as 0, which this form takes as "none": a schedule number of
// 0 is refused as empty, and a master number of 0 means no master schedule.
double number(const Value& v) { return v.is_number() ? v.number_value() : 0.0; }

}  // namespace SCHEDULEWINDOW_decl

namespace SCHEDULEBROWSER_decl {

// The last column and the B/P/T column hold separate codes that share a letter: B is Balance Sheet
// in SCCODE but Current Liabilities in SCBSFLAG.
constexpr ui::ColumnDecl kColumns[] = {
    {"Schedule Name", &names::SCHEDULE::Fld::SCNAME, 30, 0},
    {"Schedule No.", &names::SCHEDULE::Fld::SCISNO, 15, 0},
    {"Master S.No.", &names::SCHEDULE::Fld::SCMISNO, 15, 0},
    {"BS/P&L/Trading[B/P/T]", &names::SCHEDULE::Fld::SCCODE, 20, 0},
    {"General Ledger Posting", &names::SCHEDULE::Fld::SCGLFLAG, 18, 0},
    {"Show Detail In Reports", &names::SCHEDULE::Fld::SCSDFLAG, 24, 0},
    {"Nature of Sch.", &names::SCHEDULE::Fld::SCBSFLAG, 20, 0},
};

}  // namespace SCHEDULEBROWSER_decl

// ---- SCHEDULEBROWSER ----------------------------------------------------------------------

Value SCHEDULEBROWSER::POSTINIT(rt::Args a) {
    TBWINDOWSYM = Value(names::accounts_windows_masters::cls::SCHEDULEWINDOW());
    set_list_caption("Schedule List");
    // Set before the base runs. SCHEDULEBROWSERWS turns it on after this method has returned, so a
    // later reset here would undo that.
    UNLOCKSECURITY = false;
    Value server(tables::open_table(names::tables_accounts::cls::SCHEDULE(), {Value(), Value(), Value(READONLY)}));
    if (ui::TBBROWSER* g = grid()) ui::use_columns(Value(g), server, SCHEDULEBROWSER_decl::kColumns);
    // The arguments are copied and padded to at least four, so that the third can be looked at
    // however few were passed. A third argument from the caller is kept; if it is nil, the table
    // opened above takes its place. A call with one argument x thus goes on as x, nil, server,
    // nil.
    std::vector<Value> args(a.begin(), a.begin() + a.size());
    args.resize(std::max<size_t>(args.size(), 4));
    if (args[2].is_nil()) args[2] = server;
    return ui::TBTABLE::POSTINIT(rt::Args(args));
}

Value SCHEDULEBROWSER::TBREMOVE_(rt::Args a) {
    Value s = server();
    // Without a server, or at the end of the file, there is no schedule number to check, so the
    // base decides alone.
    if (!s.is_object() || rt::is_true(rt::access(s, dbf::msg::EOF_()))) return ui::TBTABLE::TBREMOVE(a);
    const int32_t number = static_cast<int32_t>(
        SCHEDULEWINDOW_decl::number(rt::send(s, dbf::msg::FIELDGET(), {Value(::names::SCHEDULE::Fld::SCISNO())})));
    // A refusal returns before the base is called, so the record stays. SCHEDULEWINDOW::TBDEL
    // repeats the test at the moment of deletion.
    if (accounts::masters::schedule_has_accounts(number)) {
        util::ui().error_box(Value(this), "Some A/c Exist with this Schedule\r\nCan not delete");
        return Value(false);
    }
    return ui::TBTABLE::TBREMOVE(a);
}

Value SCHEDULEBROWSERWS::POSTINIT(rt::Args a) {
    Value r = SCHEDULEBROWSER::POSTINIT(a);
    // Must follow the base call, which sets the flag to false. The entry form reads it from its
    // list in POSTINIT and then sets LLOCKOVERRIDE.
    UNLOCKSECURITY = true;
    return r;
}

// ---- SCHEDULEWINDOW -----------------------------------------------------------------------

Value SCHEDULEWINDOW::ctl(const rt::Symbol& member) { return ui::control(*this, member); }
// Entered values live in the controls themselves; the methods below read and change them through
// get and put, naming the control by its symbol.
Value SCHEDULEWINDOW::get(const rt::Symbol& member) { return rt::access(ctl(member), gui::msg::VALUE()); }
void SCHEDULEWINDOW::put(const rt::Symbol& member, const Value& v) { rt::assign(ctl(member), gui::msg::VALUE(), v); }
// Registering, releasing and storing the name go through this one function, so the three agree on
// the text. It changes the case but does not trim, and a value that is not a string gives an empty
// one.
std::string SCHEDULEWINDOW::upper_name() {
    return rt::upper(rt::string_or_empty(get(names::SCHEDULEWINDOW::Ctl::ODCMSCNAME())));
}

// Registers a value for this station and mode. Without a global table nothing is registered and
// the answer is true. If ADDREC refuses, held_ is left alone and still names the earlier value,
// which remains to be released.
bool SCHEDULEWINDOW::claim_key(const char* series, const Value& value, const rt::Symbol& member) {
    if (!GOGLOBALTABLE.is_object()) return true;
    if (!rt::is_true(rt::send(GOGLOBALTABLE, names::GLOBALTABLE::Msg::ADDREC(),
                              {Value(MACHINEID), Value(LAPPENDMODE), Value(series), value, ctl(member)})))
        return false;
    // The table keeps one value of a series for the form: the one last
    // registered, released at the end even when the field holds another.
    held_[series] = value;
    return true;
}

// Releases up to two values. If 7 was registered and the field then took 9, which was refused,
// held is 7 and value is 9: 7 is released first, then 9. The station, mode and series must be
// those claim_key passed.
bool SCHEDULEWINDOW::release_key(const char* series, const Value& value, const Value& saved) {
    if (!GOGLOBALTABLE.is_object()) return true;
    // What the form registered last, when the field has since taken a
    // value that was refused.
    Value held = held_[series];
    // Looking the series up adds a nil entry when nothing was registered; the erase removes that
    // as well as a real one, so a second release does not send the old value again.
    held_.erase(series);
    // Compared as number keys, so that two values with the same key are released once, by the call
    // below.
    if (!held.is_nil() && core::number_key(held) != core::number_key(value))
        rt::send(GOGLOBALTABLE, names::GLOBALTABLE::Msg::DELREC(),
                 {Value(MACHINEID), Value(LAPPENDMODE), Value(series), held, saved, Value("T")});
    // This answer alone decides the result; that of the extra release above is not looked at.
    return rt::is_true(rt::send(GOGLOBALTABLE, names::GLOBALTABLE::Msg::DELREC(),
                                {Value(MACHINEID), Value(LAPPENDMODE), Value(series), value, saved, Value("T")}));
}

// The controls have to be made by begin before any of them can be filled. The radio group gets
// pairs of button and letter, so its value reads and writes as B, P or T rather than as a button.
Value SCHEDULEWINDOW::INIT(rt::Args a) {
    begin(SCHEDULEWINDOW_decl::kWindow, a);
    rt::send(ctl(names::SCHEDULEWINDOW::Ctl::ODCMSCCODE()), gui::msg::FILLUSING(),
             {Value(rt::Array{Value(rt::Array{ctl(names::SCHEDULEWINDOW::Ctl::OCCMSCCODEB()), Value("B")}),
                              Value(rt::Array{ctl(names::SCHEDULEWINDOW::Ctl::OCCMSCCODEP()), Value("P")}),
                              Value(rt::Array{ctl(names::SCHEDULEWINDOW::Ctl::OCCMSCCODET()), Value("T")})})});
    // Every schedule as it stands when the form is made.
    rt::Array masters;
    if (rt::Ref<DBFSERVER> all =
            tables::open_table(names::tables_accounts::cls::SCHEDULE(), {Value(), Value(), Value(true)});
        all && all->used()) {
        // Each entry pairs the trimmed name with its number, so the combo shows the name while its
        // value is the number, ready to be copied to the master number edit. The schedule being
        // edited is listed too; choosing it is refused in TBVALIDATERECORD.
        for (all->go_top(); !all->eof(); all->skip(1))
            masters.add(Value(rt::Array{Value(rt::rtrim(rt::string_or_empty(all->get(names::SCHEDULE::Fld::SCNAME())))),
                                        all->get(names::SCHEDULE::Fld::SCISNO())}));
        all->CLOSE();
    }
    rt::send(ctl(names::SCHEDULEWINDOW::Ctl::ODCMSCMISNAME()), gui::msg::FILLUSING(), {Value(masters)});
    ui::give_field_specs(*this, SCHEDULEWINDOW_decl::kFields);
    // Limits the master number to three digits, the size of the schedule numbers it refers to.
    rt::assign(ctl(names::SCHEDULEWINDOW::Ctl::ODCMSCMISNO()), names::gui::EDIT::Msg::PICTURE(), Value("999"));
    finish(SCHEDULEWINDOW_decl::kWindow, a);
    return Value();
}

Value SCHEDULEWINDOW::POSTINIT(rt::Args a) {
    Value r = ui::TBFORM::POSTINIT(a);
    // A form opened without a list has no object here and keeps its LLOCKOVERRIDE as it was.
    if (TBMASTERBROWSER.is_object() &&
        rt::is_true(rt::access(TBMASTERBROWSER, ::names::SCHEDULEBROWSER::Msg::UNLOCKSECURITY())))
        LLOCKOVERRIDE = true;
    rt::Array natures;
    for (const auto& n : SCHEDULEWINDOW_decl::kNatures) natures.add(Value(rt::Array{Value(n[0]), Value(n[1])}));
    rt::send(ctl(names::SCHEDULEWINDOW::Ctl::ODCMSCBSFLAG()), gui::msg::FILLUSING(), {Value(natures)});
    return r;
}

Value SCHEDULEWINDOW::TBINIT(rt::Args a) {
    // 0 is a placeholder that cannot be saved. An accepted name replaces it with a proposed
    // number, or the user types one, which is why the edit is enabled here.
    put(names::SCHEDULEWINDOW::Ctl::ODCMSCISNO(), Value(0));
    rt::send(ctl(names::SCHEDULEWINDOW::Ctl::ODCMSCISNO()), gui::msg::ENABLE());
    // Blanks count as no name, since TBVALIDATERECORD trims before testing.
    put(names::SCHEDULEWINDOW::Ctl::ODCMSCNAME(), Value(std::string(40, ' ')));
    put(names::SCHEDULEWINDOW::Ctl::ODCMSCCODE(), Value("B"));
    put(names::SCHEDULEWINDOW::Ctl::ODCMSCGLFLAG(), Value(true));
    put(names::SCHEDULEWINDOW::Ctl::ODCMSCSDFLAG(), Value(false));
    put(names::SCHEDULEWINDOW::Ctl::ODCMSCMISNO(), Value(0));
    put(names::SCHEDULEWINDOW::Ctl::ODCMSCMISNAME(), Value(0));
    put(names::SCHEDULEWINDOW::Ctl::ODCMSCBSFLAG(), Value("B"));
    return ui::TBFORM::TBINIT(a);
}

Value SCHEDULEWINDOW::TBREAD(rt::Args a) {
    // The number of an existing schedule is fixed: other schedules point to it through SCMISNO and
    // accounts are looked up by it, so a change would cut them off.
    rt::send(ctl(names::SCHEDULEWINDOW::Ctl::ODCMSCISNO()), gui::msg::DISABLE());
    Value s = server_value();
    ui::read_fields(*this, SCHEDULEWINDOW_decl::kFields, s);
    // The combo's values are schedule numbers, so setting it to SCMISNO selects the master's name.
    put(names::SCHEDULEWINDOW::Ctl::ODCMSCMISNAME(),
        rt::send(s, dbf::msg::FIELDGET(), {Value(::names::SCHEDULE::Fld::SCMISNO())}));
    return ui::TBFORM::TBREAD(a);
}

Value SCHEDULEWINDOW::TBFORMAT(rt::Args a) {
    rt::send(ctl(names::SCHEDULEWINDOW::Ctl::ODCMSCNAME()), gui::msg::SETFOCUS());
    return ui::TBFORM::TBFORMAT(a);
}

// The cursor starts in the name, whose check also proposes the number of a new schedule.
Value SCHEDULEWINDOW::TBSETFOCUS(rt::Args) {
    rt::send(ctl(names::SCHEDULEWINDOW::Ctl::ODCMSCNAME()), gui::msg::SETFOCUS());
    return Value(true);
}

// A new record has nothing to register yet; its number and name are registered as their checks
// accept them. For an existing one both must be obtained, the number first, and a refusal of
// either returns false.
Value SCHEDULEWINDOW::TBFORMLOAD(rt::Args) {
    if (LAPPENDMODE) return Value(true);
    if (!claim_key("SCCD", get(names::SCHEDULEWINDOW::Ctl::ODCMSCISNO()), names::SCHEDULEWINDOW::Ctl::ODCMSCISNO()))
        return Value(false);
    return Value(claim_key("SCNM", Value(upper_name()), names::SCHEDULEWINDOW::Ctl::ODCMSCNAME()));
}

Value SCHEDULEWINDOW::TBFORMUNLOAD(rt::Args a) {
    // The caller's first argument goes on to DELREC for both keys. If the number is not released,
    // the result is false and the name is not tried.
    if (!release_key("SCCD", get(names::SCHEDULEWINDOW::Ctl::ODCMSCISNO()), a[0])) return Value(false);
    return Value(release_key("SCNM", Value(upper_name()), a[0]));
}

bool SCHEDULEWINDOW::TBVALID_MSCNAME(rt::Args a) {
    // The table is searched in upper case because TBUPDATE stores names that way. The search comes
    // before the registration, so a name found to be a duplicate is not registered and held_ keeps
    // the previous one.
    if (!UNIQUECHECKNEW(Value(rt::upper(rt::string_or_empty(a[0]))), a[1], server_value(),
                        ::names::SCHEDULE::Tag::SC_NM(), Value(true)))
        return false;
    if (!claim_key("SCNM", Value(upper_name()), names::SCHEDULEWINDOW::Ctl::ODCMSCNAME())) return false;
    if (LAPPENDMODE) {
        // Stays 0, meaning no proposal, if the table cannot be opened. The number is worked out
        // anew whenever the name of a new schedule passes its check.
        Value next(0);
        if (rt::Ref<DBFSERVER> all =
                tables::open_table(names::tables_accounts::cls::SCHEDULE(), {Value(), Value(), Value(true)});
            all && all->used()) {
            Value last(rt::make_block(
                [](rt::Args b) {
                    // One more than the number in the record handed to the block: 41 gives 42, and
                    // a record without a number gives 1.
                    return Value(SCHEDULEWINDOW_decl::number(
                                     rt::send(b[0], dbf::msg::FIELDGET(), {Value(::names::SCHEDULE::Fld::SCISNO())})) +
                                 1);
                },
                "{|s| s:SCISNO + 1}", 1));
            next = GENSEQNO(Value(all), last, names::SCHEDULE::Tag::SC_SR());
            all->CLOSE();
        }
        // SCISNO holds three digits: past 999 no number is offered, and the
        // user types a free one.
        const double proposed = SCHEDULEWINDOW_decl::number(next);
        // 42 is offered as it is, while 1000 becomes 0, which TBVALIDATERECORD refuses until a
        // number is typed. This is a proposal; the registration is made in TBVALID_MSCISNO.
        put(names::SCHEDULEWINDOW::Ctl::ODCMSCISNO(), Value(static_cast<int32_t>(proposed > 999 ? 0 : proposed)));
    }
    return true;
}

// Same order as for the name: unique in the table first, then registered. The value registered is
// read from the control, as it is at load and unload, so that the keys match.
bool SCHEDULEWINDOW::TBVALID_MSCISNO(rt::Args a) {
    if (!UNIQUECHECKNEW(a[0], a[1], server_value(), ::names::SCHEDULE::Tag::SC_SR(), Value(true))) return false;
    return claim_key("SCCD", get(names::SCHEDULEWINDOW::Ctl::ODCMSCISNO()), names::SCHEDULEWINDOW::Ctl::ODCMSCISNO());
}

// Always lets the user go on. With 0 the combo is blanked; with 12 on file the combo shows the
// name of schedule 12; with 12 not on file a message appears, the number goes back to 0 and the
// combo is blanked.
bool SCHEDULEWINDOW::TBVALID_MSCMISNO(rt::Args) {
    const double master = SCHEDULEWINDOW_decl::number(get(names::SCHEDULEWINDOW::Ctl::ODCMSCMISNO()));
    if (master != 0) {
        // A table that cannot be opened leaves this false, so the number is treated as not
        // existing.
        bool found = false;
        if (rt::Ref<DBFSERVER> all =
                tables::open_table(names::tables_accounts::cls::SCHEDULE(), {Value(), Value(), Value(true)});
            all && all->used()) {
            found = CHECKCODE(Value(all), names::SCHEDULE::Tag::SC_SR(), Value(master));
            // Closed before the message box, so the table is not kept open while the user reads
            // it.
            all->CLOSE();
        }
        if (found) {
            put(names::SCHEDULEWINDOW::Ctl::ODCMSCMISNAME(), Value(master));
            return true;
        }
        util::ui().error_box(Value(this), "Master Schedule Code Doesn't Exist");
        put(names::SCHEDULEWINDOW::Ctl::ODCMSCMISNO(), Value(0));
    }
    put(names::SCHEDULEWINDOW::Ctl::ODCMSCMISNAME(), Value(""));
    return true;
}

Value SCHEDULEWINDOW::LISTBOXSELECT(gui::EVENT* e) {
    Value r = ui::TBFORM::LISTBOXSELECT(e);
    // Other events, and choices in the nature combo, leave the master number alone. A choice in
    // the master combo copies its number to the edit, the reverse of what TBVALID_MSCMISNO does
    // after typing.
    auto* ce = dynamic_cast<gui::CONTROLEVENT*>(e);
    if (ce && ce->control.is_object() &&
        ce->control.object_value() == ctl(names::SCHEDULEWINDOW::Ctl::ODCMSCMISNAME()).object_value())
        put(names::SCHEDULEWINDOW::Ctl::ODCMSCMISNO(), get(names::SCHEDULEWINDOW::Ctl::ODCMSCMISNAME()));
    return r;
}

// Answers with the text of the first objection; an empty string means the record may be saved.
Value SCHEDULEWINDOW::TBVALIDATERECORD(rt::Args) {
    if (rt::alltrim(rt::string_or_empty(get(names::SCHEDULEWINDOW::Ctl::ODCMSCNAME()))).empty())
        return Value("Empty Name");
    const double own = SCHEDULEWINDOW_decl::number(get(names::SCHEDULEWINDOW::Ctl::ODCMSCISNO()));
    if (own == 0) return Value("Empty Schedule No");
    // The number is known not to be 0 here, so a schedule without a master (0) is not mistaken for
    // its own. With 12 in both places the master is cleared before the refusal, and the next
    // attempt passes this test.
    if (own == SCHEDULEWINDOW_decl::number(get(names::SCHEDULEWINDOW::Ctl::ODCMSCMISNO()))) {
        put(names::SCHEDULEWINDOW::Ctl::ODCMSCMISNO(), Value(0));
        put(names::SCHEDULEWINDOW::Ctl::ODCMSCMISNAME(), Value(""));
        return Value("Master Schedule and Schedule Could not be same ");
    }
    if (rt::alltrim(rt::string_or_empty(get(names::SCHEDULEWINDOW::Ctl::ODCMSCBSFLAG()))).empty()) {
        rt::send(ctl(names::SCHEDULEWINDOW::Ctl::ODCMSCBSFLAG()), gui::msg::SETFOCUS());
        return Value("Specify Nature OF Schedule");
    }
    return Value("");
}

// The fields must be put before the base's TBUPDATE, which stores the record. The master's name is
// not written, because SCMISNO already identifies it.
Value SCHEDULEWINDOW::TBUPDATE(rt::Args a) {
    Value s = server_value();
    auto write = [&](rt::Symbol f, const Value& v) { rt::send(s, dbf::msg::FIELDPUT(), {Value(f), v}); };
    write(::names::SCHEDULE::Fld::SCISNO(), get(names::SCHEDULEWINDOW::Ctl::ODCMSCISNO()));
    write(::names::SCHEDULE::Fld::SCNAME(), Value(upper_name()));
    write(::names::SCHEDULE::Fld::SCCODE(), get(names::SCHEDULEWINDOW::Ctl::ODCMSCCODE()));
    write(::names::SCHEDULE::Fld::SCGLFLAG(), get(names::SCHEDULEWINDOW::Ctl::ODCMSCGLFLAG()));
    write(::names::SCHEDULE::Fld::SCSDFLAG(), get(names::SCHEDULEWINDOW::Ctl::ODCMSCSDFLAG()));
    write(::names::SCHEDULE::Fld::SCMISNO(), get(names::SCHEDULEWINDOW::Ctl::ODCMSCMISNO()));
    write(::names::SCHEDULE::Fld::SCBSFLAG(), get(names::SCHEDULEWINDOW::Ctl::ODCMSCBSFLAG()));
    // Stored and unlocked here, so that the schedule is in the table when
    // the form closes.
    return ui::TBFORM::TBUPDATE(a);
}

Value SCHEDULEWINDOW::TBDEL(rt::Args a) {
    // The list refused a schedule with accounts; one may have been added
    // under it since by another station.
    Value s = server_value();
    // Taken from the record rather than from the edit, so the test concerns the schedule that
    // would be deleted.
    const int32_t number_ = static_cast<int32_t>(
        SCHEDULEWINDOW_decl::number(rt::send(s, dbf::msg::FIELDGET(), {Value(::names::SCHEDULE::Fld::SCISNO())})));
    if (accounts::masters::schedule_has_accounts(number_)) {
        util::ui().error_box(Value(this), "Some A/c Exist with this Schedule\r\nCan not delete");
        return Value(false);
    }
    return ui::TBFORM::TBDEL(a);
}

const rt::Class& SCHEDULEBROWSER::static_class() {
    using B = SCHEDULEBROWSER;
    // Built on the first call and kept for the life of the program; later calls return the same
    // class.
    static const rt::Class& c = rt::ClassDef<B>("SCHEDULEBROWSER", ui::TBTABLE::static_class())
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}

const rt::Class& SCHEDULEBROWSERWS::static_class() {
    // Names SCHEDULEBROWSER as its parent, whose own class is thereby built first.
    static const rt::Class& c = rt::ClassDef<SCHEDULEBROWSERWS>("SCHEDULEBROWSERWS", SCHEDULEBROWSER::static_class())
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}

const rt::Class& SCHEDULEWINDOW::static_class() {
    using W = SCHEDULEWINDOW;
    // Uses the same window declaration as INIT, so the class and the controls it creates describe
    // one window.
    static const rt::Class& c =
        ui::window_class<W>("SCHEDULEWINDOW", ui::TBFORM::static_class(), SCHEDULEWINDOW_decl::kWindow)
            .declared()
            .build();
    return c;
}

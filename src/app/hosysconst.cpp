/*
 * Builds the "System Parameters" window from a static control table and moves settings between its
 * controls and the global settings objects. Two tables, kPairs and kBoxes, tie controls to
 * settings, and opening, checking and storing all loop over them. POSTINIT copies the settings
 * into the controls. While the window is open, EDITFOCUSCHANGE carries an account from an edit to
 * its list and LISTBOXSELECT carries it back. Settings change only in SYSTEMPARAMOK, which reads
 * the edits and boxes, saves and then closes.
 */
#include "app/hosysconst.h"

#include "accounts/names.var.h"
#include "admin/windows/names.cls.h"
#include "app/hosysconst.names.h"
#include "core/companypath.h"
#include "core/context.h"
#include "core/curcompany.names.h"
#include "core/globalconst.names.h"
#include "core/opentable.h"
#include "platform/dbf/messages.h"
#include "platform/gui/control.names.h"
#include "platform/gui/event.h"
#include "platform/gui/messages.h"
#include "platform/gui/model.h"
#include "platform/gui/values.h"
#include "platform/gui/winconst.h"
#include "platform/os/files.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/ops.h"
#include "platform/runtime/strfuncs.h"
#include "reports/names.msg.h"
#include "reports/names.var.h"
#include "settings/edconst.h"
#include "settings/knconst.names.h"
#include "settings/sysconst.names.h"
#include "tables/accounts/chart.names.h"
#include "tables/accounts/names.cls.h"
#include "ui/controls/combo.names.h"
#include "ui/controls/names.cls.h"
#include "ui/fonts.h"
#include "ui/windecl.h"
#include "util/context.h"
#include "util/files.h"
#include "util/ui.h"

namespace uic = names::ui_controls::cls;

using rt::Value;

namespace HOSYSCONSTWINDOW_decl {

using gui::ControlKind;
// ES_UPPERCASE turns typed letters into capitals, so account codes reach the lookup and the
// settings in upper case.
constexpr uint32_t kEdit = gui::ES_UPPERCASE | gui::ES_AUTOHSCROLL | gui::WS_BORDER;
constexpr uint32_t kList = 0x0003;  // a drop-down list

// The second column is the name by which the code finds a control, so it must stay equal to the
// matching symbol in the Ctl scope. Rows are 16 units apart, with labels 2 units below the top of
// their edit (24 beside 22, 40 beside 38). In an account row the edit covers 58 to 98 and the list
// 102 to 272, inside the window's 279. A combo box's height of 80 includes its dropped-down part.
constexpr ui::ControlDecl kControls[] = {
    // The first label is the longest: its edit starts after it.
    {100, "OCCTXT1", &uic::TBFIXEDTEXT, ControlKind::Text, "Last Year Company", {4, 8, 69, 10}},
    {101,
     "ODCMLASTYEARCOIS",
     &names::admin_windows::cls::ECOMPANYNAMESLE,
     ControlKind::Edit,
     "",
     {75, 6, 197, 12},
     kEdit,
     "Last Year Company"},
    {102, "OCCTXT2", &uic::TBFIXEDTEXT, ControlKind::Text, "Round Off:", {4, 24, 52, 10}},
    {103, "ODCMROUND_AC", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {58, 22, 40, 12}, kEdit, "Round Off"},
    {104, "ODCMROUND_ACNAME", &uic::TBCOMBOBOX, ControlKind::ComboBox, "", {102, 22, 170, 80}, kList, "Round Off"},
    {105, "OCCTXT3", &uic::TBFIXEDTEXT, ControlKind::Text, "Other Adj.:", {4, 40, 52, 10}},
    {106, "ODCMOTH_AC", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {58, 38, 40, 12}, kEdit, "Other Adj."},
    {107, "ODCMOTHAC_NAME", &uic::TBCOMBOBOX, ControlKind::ComboBox, "", {102, 38, 170, 80}, kList, "Other Adj."},
    {108, "OCCTXT4", &uic::TBFIXEDTEXT, ControlKind::Text, "Freight:", {4, 56, 52, 10}},
    {109, "ODCMFREIGHT_AC", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {58, 54, 40, 12}, kEdit, "Freight"},
    {110, "ODCMFREIGHT_ACNAME", &uic::TBCOMBOBOX, ControlKind::ComboBox, "", {102, 54, 170, 80}, kList, "Freight"},
    {111, "OCCTXT5", &uic::TBFIXEDTEXT, ControlKind::Text, "Octroi:", {4, 72, 52, 10}},
    {112, "ODCMOCT_AC", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {58, 70, 40, 12}, kEdit, "Octroi"},
    {113, "ODCMOCT_ACNAME", &uic::TBCOMBOBOX, ControlKind::ComboBox, "", {102, 70, 170, 80}, kList, "Octroi"},
    {114, "OCCTXT6", &uic::TBFIXEDTEXT, ControlKind::Text, "Rebate:", {4, 88, 52, 10}},
    {115, "ODCMREBATEAC", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {58, 86, 40, 12}, kEdit, "Rebate"},
    {116, "ODCMREBATEACNAME", &uic::TBCOMBOBOX, ControlKind::ComboBox, "", {102, 86, 170, 80}, kList, "Rebate"},
    {117, "OCCTXT7", &uic::TBFIXEDTEXT, ControlKind::Text, "Interest:", {4, 104, 52, 10}},
    {118, "ODCMINTRAC", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {58, 102, 40, 12}, kEdit, "Interest"},
    {119, "ODCMINTRACNAME", &uic::TBCOMBOBOX, ControlKind::ComboBox, "", {102, 102, 170, 80}, kList, "Interest"},
    {120,
     "ODCGENCOMSRNO",
     &uic::TBCHECKBOX,
     ControlKind::CheckBox,
     "Generate Common Inv. No For Sale",
     {8, 124, 260, 11},
     0,
     "Generate Common Inv. No For Sale"},
    {121,
     "ODCGENRETCOMSRNO",
     &uic::TBCHECKBOX,
     ControlKind::CheckBox,
     "Generate Common Inv. No For Sale and Purch. Return",
     {8, 138, 260, 11},
     0,
     "Generate Common Inv. No For Sale and Purch. Return"},
    {122,
     "ODCSHOWDISCMAST",
     &uic::TBCHECKBOX,
     ControlKind::CheckBox,
     "Show Discount Master ",
     {8, 152, 260, 11},
     0,
     "Show Discount Master "},
    {123,
     "ODCEDTCDISC",
     &uic::TBCHECKBOX,
     ControlKind::CheckBox,
     "Edit Cash Discount",
     {8, 166, 260, 11},
     0,
     "Edit Cash Discount"},
    {124,
     "ODCYOMPRINTINVOICE",
     &uic::TBCHECKBOX,
     ControlKind::CheckBox,
     "Do Not Allow Print After Once In Sales Invoice",
     {8, 180, 260, 11},
     0,
     "Do Not Allow Print After Once In Sales Invoice"},
    {125,
     "ODCHIDEMODRCPT",
     &uic::TBCHECKBOX,
     ControlKind::CheckBox,
     "Hide the Modify and Remove option in Receipt",
     {8, 194, 260, 11},
     0,
     "Hide the Modify and Remove option in Receipt"},
    {126,
     "ODCLRNOTMODIFICATION",
     &uic::TBCHECKBOX,
     ControlKind::CheckBox,
     "LR Info Modification Not Allowed After Month Closing",
     {8, 208, 260, 11},
     0,
     "LR Info Modification Not Allowed After Month Closing"},
    {127,
     "ODCINVDATELOCK",
     &uic::TBCHECKBOX,
     ControlKind::CheckBox,
     "Invoice Date wise locking",
     {8, 222, 260, 11},
     0,
     "Invoice Date wise locking"},
    {128, "OCCSYSTEMPARAMOK", &uic::TBPUSHBUTTON, ControlKind::PushButton, "&OK", {86, 250, 50, 14}, 0, "&OK"},
    {129,
     "OCCDESTROY",
     &uic::TBPUSHBUTTONNOVALIDATION,
     ControlKind::PushButton,
     "&Cancel",
     {142, 250, 50, 14},
     0,
     "&Cancel"},
};
constexpr ui::WindowDecl kWindow{
    "HOSysConstWindow", {0, 0, 279, 275}, "System Parameters", {"MS Shell Dlg", 8}, kControls};

// The six account pairs: edit, list, setting, owner, blank first entry.
struct Pair {
    rt::Symbol edit;
    rt::Symbol list;
    rt::Symbol setting;
    // TRUE when the setting belongs to GOGLOBALCONST, FALSE when it belongs to GOSYSCONST;
    // owner_of makes the choice.
    bool global;
    // Passed to FILLUSINGBLANK as its last argument when POSTINIT fills the list.
    bool blank;
};
// The first four settings live in GOSYSCONST, rebate and interest in GLOBALCONSTCLASS's object.
// The setting symbol and the global flag must agree, since every read and write combines the two.
// A new row here is loaded, checked and stored without further code, provided both of its controls
// are in kControls.
const Pair kPairs[] = {
    {names::HOSYSCONSTWINDOW::Ctl::ODCMROUND_AC(), names::HOSYSCONSTWINDOW::Ctl::ODCMROUND_ACNAME(),
     names::SYSCONSTCLASS::Msg::ROUND_AC(), false, true},
    {names::HOSYSCONSTWINDOW::Ctl::ODCMOTH_AC(), names::HOSYSCONSTWINDOW::Ctl::ODCMOTHAC_NAME(),
     names::SYSCONSTCLASS::Msg::OTH_AC(), false, true},
    {names::HOSYSCONSTWINDOW::Ctl::ODCMFREIGHT_AC(), names::HOSYSCONSTWINDOW::Ctl::ODCMFREIGHT_ACNAME(),
     names::SYSCONSTCLASS::Msg::FREIGHT_AC(), false, true},
    {names::HOSYSCONSTWINDOW::Ctl::ODCMOCT_AC(), names::HOSYSCONSTWINDOW::Ctl::ODCMOCT_ACNAME(),
     names::SYSCONSTCLASS::Msg::OCT_AC(), false, true},
    {names::HOSYSCONSTWINDOW::Ctl::ODCMREBATEAC(), names::HOSYSCONSTWINDOW::Ctl::ODCMREBATEACNAME(),
     names::GLOBALCONSTCLASS::Msg::REBATEAC(), true, false},
    {names::HOSYSCONSTWINDOW::Ctl::ODCMINTRAC(), names::HOSYSCONSTWINDOW::Ctl::ODCMINTRACNAME(),
     names::GLOBALCONSTCLASS::Msg::INTRAC(), true, false},
};

// The check boxes of the system settings' switches: the box and its setting.
struct Box {
    rt::Symbol control;
    rt::Symbol setting;
};
// Every setting here is read from and written to GOSYSCONST; a switch kept in another object would
// need an owner choice like the one Pair has.
const Box kBoxes[] = {
    {names::HOSYSCONSTWINDOW::Ctl::ODCGENCOMSRNO(), names::SYSCONSTCLASS::Msg::GENCOMSRNO()},
    {names::HOSYSCONSTWINDOW::Ctl::ODCGENRETCOMSRNO(), names::SYSCONSTCLASS::Msg::GENRETCOMSRNO()},
    {names::HOSYSCONSTWINDOW::Ctl::ODCSHOWDISCMAST(), names::SYSCONSTCLASS::Msg::SHOWDISCMAST()},
    {names::HOSYSCONSTWINDOW::Ctl::ODCEDTCDISC(), names::SYSCONSTCLASS::Msg::EDTCDISC()},
    {names::HOSYSCONSTWINDOW::Ctl::ODCYOMPRINTINVOICE(), names::SYSCONSTCLASS::Msg::YOMPRINTINVOICE()},
    {names::HOSYSCONSTWINDOW::Ctl::ODCHIDEMODRCPT(), names::SYSCONSTCLASS::Msg::HIDEMODRCPT()},
    {names::HOSYSCONSTWINDOW::Ctl::ODCLRNOTMODIFICATION(), names::SYSCONSTCLASS::Msg::LRNOTMODIFICATION()},
    {names::HOSYSCONSTWINDOW::Ctl::ODCINVDATELOCK(), names::SYSCONSTCLASS::Msg::INVDATELOCK()},
};

// The owner is looked up at each call rather than held in kPairs, because the table is built at
// program start and must not depend on the settings objects existing by then.
const Value& owner_of(const Pair& p) { return p.global ? GOGLOBALCONST : GOSYSCONST; }

// Tests only that the account table's file is on disk and opens nothing. TRUE is therefore no
// promise that the table can be used, which is why the code that opens it also asks USED.
bool accounts_there() {
    return os::exists(DEFAULTDIR(core::CompanyFile::dbf(::names::tables_accounts::cls::ACCOUNT()), Value(), Value("")));
}

}  // namespace HOSYSCONSTWINDOW_decl

using namespace HOSYSCONSTWINDOW_decl;

Value HOSYSCONSTWINDOW::INIT(rt::Args a) {
    begin(kWindow, a);
    const Value bold = ui::bold_font();
    for (const ui::ControlDecl& c : kControls) {
        const std::string m = c.member;
        // Edits and combo boxes are left out and keep the font they have.
        if (c.kind == ControlKind::CheckBox || c.kind == ControlKind::Text || c.kind == ControlKind::PushButton)
            rt::assign(ui::control(*this, rt::Symbol(m)), gui::msg::FONT(), bold);
    }
    finish(kWindow, a);
    return Value();
}

// Loads the controls in a needed order: the company filter before the saved company, and each
// list's entries before its selected value.
Value HOSYSCONSTWINDOW::POSTINIT(rt::Args a) {
    ui::TBDATAWINDOW::POSTINIT(a);
    SHOWINCENTER({});
    auto c = [this](const rt::Symbol& m) { return ui::control(*this, m); };
    // The companies whose year ends the day before this one begins.
    Value company = c(Ctl::ODCMLASTYEARCOIS());
    // With a year starting on 1 April the filter keeps companies whose COENDDT is 31 March. If the
    // start is not a date, no filter is set.
    Value start = core::setting(GOCURCOMPANY, names::CURCOMPANYCLASS::Msg::STARTDT());
    // The company control may or may not offer a table of companies. With one, the saved company
    // goes in through RETURNVALUE; without one it is shown as plain text.
    if (rt::is_method(*company.object_value(), names::reports::msg::CREATETABLE())) {
        rt::send(company, names::reports::msg::CREATETABLE());
        Value server = rt::access(company, names::accounts::var::TBSERVER());
        if (server.is_object() && start.is_date())
            rt::send(server, dbf::msg::SETFILTER(),
                     {Value(), Value("COENDDT == CToD('" + rt::dtoc(start.date_value() - 1) + "')")});
        rt::assign(company, names::reports::var::DISPLAYVALUE(), Value(""));
        rt::assign(company, names::reports::var::RETURNVALUE(),
                   core::setting(GOSYSCONST, names::SYSCONSTCLASS::Msg::LASTYEARCOIS()));
    } else {
        rt::assign(company, gui::msg::TEXTVALUE(),
                   core::setting(GOSYSCONST, names::SYSCONSTCLASS::Msg::LASTYEARCOIS()));
    }
    for (const Pair& p : kPairs) rt::assign(c(p.edit), gui::msg::TEXTVALUE(), core::setting(owner_of(p), p.setting));
    for (const Box& box : kBoxes)
        rt::assign(c(box.control), ::names::gui::CHECKBOX::Msg::CHECKED(), Value(core::flag(GOSYSCONST, box.setting)));
    // The box is visible only while YOMFLAG is set. Hidden, it still carries its setting, so OK
    // writes the same value back.
    rt::send(c(Ctl::ODCGENCOMSRNO()),
             core::flag(GOKNCONST, names::KNCONSTCLASS::Msg::YOMFLAG()) ? gui::msg::SHOW() : gui::msg::HIDE());
    if (accounts_there()) {
        for (const Pair& p : kPairs) {
            // Each list is filled from its own table object, opened and closed within one turn of
            // the loop.
            Value accounts(rt::create(names::tables_accounts::cls::ACCOUNT()));
            // A table that did not open leaves this one list unfilled; its edit already shows the
            // setting.
            if (!rt::is_true(rt::send(accounts, dbf::msg::USED()))) continue;
            // The list shows ACNAME and gives ACISNO as its value, so the setting assigned below
            // is matched against account numbers, not names.
            rt::send(
                c(p.list), names::ui::TBCOMBOBOX::Msg::FILLUSINGBLANK(),
                {accounts, Value(names::ACCOUNT::Fld::ACNAME()), Value(names::ACCOUNT::Fld::ACISNO()), Value(p.blank)});
            rt::send(accounts, dbf::msg::CLOSE());
            rt::assign(c(p.list), gui::msg::VALUE(), core::setting(owner_of(p), p.setting));
        }
    } else {
        // Without an account file there is nothing to choose from. The edits stay usable, and
        // EDITFOCUSCHANGE then skips the account check.
        for (const Pair& p : kPairs) rt::send(c(p.list), gui::msg::DISABLE());
    }
    return Value();
}

Value HOSYSCONSTWINDOW::KEYUP(gui::KEYEVENT* e) {
    ui::TBDATAWINDOW::KEYDOWN(e);
    const gui::Model& m = gui::model();
    // Only a plain Escape closes the window; with Shift, Control or Alt held it does not, so
    // Alt+Escape and Ctrl+Escape, which Windows uses itself, are left alone.
    if (e && e->KEYCODE() == gui::VK_ESCAPE && !m.key_down(gui::VK_SHIFT) && !m.key_down(gui::VK_CONTROL) &&
        !m.key_down(gui::VK_MENU))
        ENDWINDOW({});
    return Value();
}

Value HOSYSCONSTWINDOW::EDITFOCUSCHANGE(gui::EVENT* e) {
    ui::TBDATAWINDOW::EDITFOCUSCHANGE(e);
    auto* f = dynamic_cast<gui::EDITFOCUSCHANGEEVENT*>(e);
    // Acts only when an edit loses the focus, so a code is looked up once it has been entered and
    // not at each keystroke.
    if (!f || f->gotfocus || !accounts_there()) return Value();
    for (const Pair& p : kPairs) {
        Value edit = ui::control(*this, p.edit);
        if (!rt::equal(edit, f->control)) continue;
        // The answer can be ignored, because check_account has already emptied both controls when
        // it refuses a code.
        check_account(edit, ui::control(*this, p.list));
    }
    return Value();
}

bool HOSYSCONSTWINDOW::check_account(const Value& edit, const Value& list) {
    const std::string code = rt::alltrim(rt::string_or_empty(rt::access(edit, gui::msg::TEXTVALUE())));
    // An empty or all-blank code is valid and means no account; the list is emptied to match.
    if (code.empty()) {
        rt::assign(list, gui::msg::VALUE(), Value(""));
        return true;
    }
    // Opened read-only, in the AC_SR order, which is the index the SEEK below searches.
    Value accounts(core::create_table(names::tables_accounts::cls::ACCOUNT(),
                                      {.readonly = true, .order = names::ACCOUNT::Tag::AC_SR()}));
    // SEEK is sent only to a table that opened. One that did not open counts as not found and ends
    // in the same error box.
    const bool found = rt::is_true(rt::send(accounts, dbf::msg::USED())) &&
                       rt::is_true(rt::send(accounts, dbf::msg::SEEK(), {Value(code)}));
    // The number must be read before CLOSE, while the table still stands on the found record.
    Value number = found ? rt::send(accounts, dbf::msg::FIELDGET(), {Value(::names::ACCOUNT::Fld::ACISNO())}) : Value();
    rt::send(accounts, dbf::msg::CLOSE());
    if (found) {
        rt::assign(list, gui::msg::VALUE(), number);
        return true;
    }
    util::ui().error_box(Value(this), "Account Code Doesn't Exist");
    rt::assign(edit, gui::msg::TEXTVALUE(), Value(""));
    rt::assign(list, gui::msg::VALUE(), Value(""));
    return false;
}

// The reverse of check_account: the chosen entry's value, an ACISNO, is written into the edit
// beside the list. No lookup is needed, since the entries came from the account table. This step
// matters because OK reads the edits and never the lists.
Value HOSYSCONSTWINDOW::LISTBOXSELECT(gui::EVENT* e) {
    ui::TBDATAWINDOW::LISTBOXSELECT(e);
    auto* ce = dynamic_cast<gui::CONTROLEVENT*>(e);
    if (!ce) return Value();
    for (const Pair& p : kPairs) {
        Value list = ui::control(*this, p.list);
        if (rt::equal(list, ce->control))
            rt::assign(ui::control(*this, p.edit), gui::msg::TEXTVALUE(), rt::access(list, gui::msg::VALUE()));
    }
    return Value();
}

Value HOSYSCONSTWINDOW::SYSTEMPARAMOK(rt::Args) {
    // Holds a reference to the window until the method returns, so that ENDWINDOW cannot release
    // the object while its own code is still running.
    rt::Ref<HOSYSCONSTWINDOW> keep(this);
    auto c = [this](const rt::Symbol& m) { return ui::control(*this, m); };
    Value company = c(Ctl::ODCMLASTYEARCOIS());
    // Takes the company from RETURNVALUE if the control has that access, otherwise from its text,
    // in line with the two ways POSTINIT fills it.
    Value chosen = rt::access(company, rt::is_access(*company.object_value(), names::reports::var::RETURNVALUE())
                                           ? names::reports::var::RETURNVALUE()
                                           : gui::msg::TEXTVALUE());
    rt::assign(GOSYSCONST, names::SYSCONSTCLASS::Msg::LASTYEARCOIS(), chosen);
    // An edit without a string value is stored as an empty string, so these settings always
    // receive a string.
    for (const Pair& p : kPairs)
        rt::assign(owner_of(p), p.setting, Value(rt::string_or_empty(rt::access(c(p.edit), gui::msg::TEXTVALUE()))));
    for (const Box& box : kBoxes)
        rt::assign(GOSYSCONST, box.setting,
                   Value(rt::is_true(rt::access(c(box.control), ::names::gui::CHECKBOX::Msg::CHECKED()))));
    // Comes after all the assignments, so that the save sees the new values, and before the window
    // ends.
    SAVEKNCONST();
    ENDWINDOW({});
    return Value(true);
}

// The class is built at the first call and the same object is returned from then on; asking for
// the base class here makes sure TBDATAWINDOW's is built first.
const rt::Class& HOSYSCONSTWINDOW::static_class() {
    using H = HOSYSCONSTWINDOW;
    static const rt::Class& c = ui::window_class<H>("HOSYSCONSTWINDOW", ui::TBDATAWINDOW::static_class(), kWindow)
                                    .declared()

                                    .build();
    return c;
}

// The second edition's "System Constant" dialog, the page base its own
// pages share, and the account-code check of its posting accounts.
#include "core/companypath.h"
#include "core/context.h"
#include "core/globalconst.names.h"
#include "platform/dbf/messages.h"
#include "platform/gui/control.names.h"
#include "platform/gui/event.h"
#include "platform/gui/messages.h"
#include "platform/gui/values.h"
#include "platform/gui/winconst.h"
#include "platform/gui/window.names.h"
#include "platform/os/files.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/transform.h"
#include "settings/edconst.h"
#include "settings/pages/endprogram.h"
#include "settings/pages/knpages.h"
#include "settings/pages/names.cls.h"
#include "settings/pages/names.fn.h"
#include "settings/pages/names.msg.h"
#include "settings/pages/qxpages.h"
#include "settings/pages/qxpages.names.h"
#include "settings/qxconst.names.h"
#include "settings/sysconst.names.h"
#include "tables/accounts/names.cls.h"
#include "tables/second-edition-sales/names.cls.h"
#include "tables/second-edition-stock/names.cls.h"
#include "ui/controls/combo.names.h"
#include "ui/controls/names.cls.h"
#include "ui/dialogs/names.upper.h"
#include "util/context.h"
#include "util/files.h"
#include "util/panelslot.h"
#include "util/ui.h"

namespace uic = names::ui_controls::cls;

namespace settings_pages {

namespace DEFQXCONST_decl {
using gui::ControlKind;
// Builds the tabbed settings dialog and holds helpers its pages share for reading constants,
// filling lists and checking account codes. INIT creates the window's controls, then a page for
// each tab whose class is registered, and ends in POSTINIT, which records a few settings as they
// stand at opening. OK lets two pages refuse first; then the pages store their values, the
// constants are written, and the recorded settings are compared with the new ones to decide
// whether the main window must check tables or rebuild indexes. RTNVAL carries the outcome back to
// SHOW, which reads it after the window has closed.
constexpr ui::ControlDecl kControls[] = {
    {100, "OCCUPDATEQXCONST", &uic::TBPUSHBUTTON, ControlKind::PushButton, "&Apply", {330, 282, 56, 13}, 0, "&Apply"},
    {101, "OCCCANCELQXCONST", &uic::TBPUSHBUTTON, ControlKind::PushButton, "&Cancel", {268, 282, 56, 13}, 0, "&Cancel"},
    {102, "OCCSYSTEMPARAMOK", &uic::TBPUSHBUTTON, ControlKind::PushButton, "&OK", {206, 282, 56, 13}, 0, "&OK"},
    {103, "ODCSYSCONSTTAB", &uic::TBTABCONTROL, ControlKind::TabControl, "", {4, 0, 448, 278}, 0, ""},
};
// Used by both INIT and static_class, so an instance and its registered class are built from one
// layout and one control table.
constexpr ui::WindowDecl kWindow{"DefQxConst", {0, 0, 456, 298}, "System Constant", {"MS Shell Dlg", 8}, kControls};

// Page is a pointer to member, so one constant table can fill the matching field of whichever
// dialog INIT runs on. The class name is held as a function and called when needed, which lets the
// table be constexpr.
struct Tab {
    rt::Value DEFQXCONST::*page;
    rt::NameConstant cls;
    const char* caption;
};
// Row order is tab order. It differs from kSaveOrder, so a new page needs a row in both tables:
// without the second it is shown but UPDATEQXCONST never asks it to save.
constexpr Tab kTabs[] = {
    {&DEFQXCONST::OTPCSYSCONSTSYSTEMTAB, &names::settings_pages::cls::CSYSCONSTSYSTEMTAB, "System"},
    {&DEFQXCONST::OTPCSYSCONSTDEFAULTTAB, &names::settings_pages::cls::CSYSCONSTDEFAULTTAB, "Defaults"},
    {&DEFQXCONST::OTPSYSCONSTSALESTAB, &names::settings_pages::cls::SYSCONSTSALESTAB, "Sales"},
    {&DEFQXCONST::OTPSYSCONSTPURCHASETAB, &names::settings_pages::cls::SYSCONSTPURCHASETAB, "Purchase"},
    {&DEFQXCONST::OTPCSYSCONSTPOSTINGTAB, &names::settings_pages::cls::CSYSCONSTPOSTINGTAB, "Posting"},
    {&DEFQXCONST::OTPVIZOROZAVIZORUZ, &names::settings_pages::cls::VIZOROZAVIZORUZ, "Account"},
    {&DEFQXCONST::OTPSYSCONSTCOLORTAB, &names::settings_pages::cls::SYSCONSTCOLORTAB, "Color"},
    {&DEFQXCONST::OTPSYSCONSTPRINTERTAB, &names::settings_pages::cls::SYSCONSTPRINTERTAB, "Printer"},
};
// The order in which the pages save.
constexpr rt::Value DEFQXCONST::*kSaveOrder[] = {
    &DEFQXCONST::OTPCSYSCONSTSYSTEMTAB,  &DEFQXCONST::OTPSYSCONSTSALESTAB,   &DEFQXCONST::OTPSYSCONSTPURCHASETAB,
    &DEFQXCONST::OTPCSYSCONSTDEFAULTTAB, &DEFQXCONST::OTPVIZOROZAVIZORUZ,    &DEFQXCONST::OTPCSYSCONSTPOSTINGTAB,
    &DEFQXCONST::OTPSYSCONSTCOLORTAB,    &DEFQXCONST::OTPSYSCONSTPRINTERTAB,
};
}  // namespace DEFQXCONST_decl

namespace {
namespace QXD = DEFQXCONST_decl;

// Answers nil while GOSYSCONST holds no object, so callers can convert the result without testing
// the global themselves.
rt::Value qx_sys(const rt::Symbol& name) { return GOSYSCONST.is_object() ? rt::access(GOSYSCONST, name) : rt::Value(); }
// Settings may be held as numbers or as text: 12 is taken as it is, while the text "12" goes
// through val and also gives 12.
double qx_number(const rt::Value& v) {
    return v.is_number() ? v.number_value() : rt::val(rt::string_or_empty(v)).number_value();
}
// The object test must come first because the method test dereferences the value. A page that INIT
// skipped is nil and answers false here, which is how the save steps pass over it.
bool qx_has_method(const rt::Value& o, rt::Symbol m) { return o.is_object() && rt::is_method(*o.object_value(), m); }
// Compares identity, not content. Two nil values do not count as the same object.
bool qx_same_object(const rt::Value& a, const rt::Value& b) {
    return a.is_object() && b.is_object() && a.object_value() == b.object_value();
}
}  // namespace

// ---- the page base ----

bool QXSETTINGSPAGE::is(const rt::Value& control, rt::Symbol member) const {
    // Looks the member up as a control and compares object pointers, so a member without a control
    // matches nothing, even a nil event control.
    return qx_same_object(control, ctl(member));
}

// The const_cast is there because owner() is called on a non-const object; nothing is changed
// here. Callers must test the result, since a page under another kind of owner gets nil.
rt::Value QXSETTINGSPAGE::qx_dialog() const {
    rt::Value o = const_cast<QXSETTINGSPAGE*>(this)->owner();
    return o.is_object() && rt::is_instance_of(*o.object_value(), names::settings_pages::cls::DEFQXCONST())
               ? o
               : rt::Value();
}

// The array that UPDATEQXSYSPARAMETERS worked on is the one answered, so the routine runs once and
// the caller sees the rows after that step.
rt::Array qx_group_rows(rt::Array (*routine)(), bool write) {
    rt::Array rows = routine();
    UPDATEQXSYSPARAMETERS(rows, write);
    return rows;
}

// The text is copied into a string of its own, so the view passed in need not outlive the call.
rt::Value choice(std::string_view text, const rt::Value& value) {
    return rt::Value(rt::Array{rt::Value(std::string(text)), value});
}

// A list that is no object is skipped without a message, so a page can pass the result of a failed
// control lookup.
void fill_list(const rt::Value& list, rt::Array choices) {
    if (list.is_object()) rt::send(list, gui::msg::FILLUSING(), {rt::Value(std::move(choices))});
}

bool company_file(const core::CompanyFile& file) { return os::exists(DEFAULTDIR(file)); }

// When the table class cannot be created the list is left untouched. When the object exists but
// its table is not in use, the list is also left alone, yet CLOSE is still sent.
void fill_from_table(const rt::Value& list, const rt::Symbol& cls, const rt::Symbol& shown, const rt::Symbol& value,
                     const char* tax_kind) {
    rt::Ref<rt::Object> t = rt::try_create(cls);
    if (!t) return;
    rt::Value tv(t.get());
    if (rt::is_true(rt::access(tv, dbf::msg::USED()))) {
        if (tax_kind) {
            // With tax_kind "S" the filter text becomes TXFLAG = 'S'. Setting a filter does not
            // move the record pointer, so GOTOP follows to start on the first matching record.
            rt::send(tv, dbf::msg::SETFILTER(), {rt::Value(), rt::Value("TXFLAG = '" + std::string(tax_kind) + "'")});
            rt::send(tv, dbf::msg::GOTOP());
        }
        // Must run while the table is still open, since the list is filled from its records.
        rt::send(list, names::ui::TBCOMBOBOX::Msg::FILLUSINGBLANK(), {tv, rt::Value(shown), rt::Value(value)});
    }
    rt::send(tv, dbf::msg::CLOSE());
}

// Fixes GOMAINWINDOW as the third argument, so callers pass just the pair of controls.
bool CHECKPOSTACCODE(const rt::Value& code_control, const rt::Value& name_control) {
    return CHECKACCODE(code_control, name_control, GOMAINWINDOW);
}

// Builds a fresh array on each call, so a caller may change its rows without affecting the next
// caller.
rt::Array QXLOGFILEDESCARR() {
    struct Kind {
        const char* caption;
        rt::NameConstant table;
        const char* code;
    };
    // Row order is the order of the answer. A code with a slash, such as "U/D", is passed on as
    // one string in one row; nothing here splits it.
    static constexpr Kind kKinds[] = {
        {"Sales Invoice", &names::tables_second_edition_sales::cls::C_SIHDR, "S"},
        {"Sales Return", &names::tables_second_edition_sales::cls::C_SRHDR, "R"},
        {"Receipt Entry", &names::tables_second_edition_sales::cls::C_RCHDR, "Rc"},
        {"Wholesale Invoice", &names::tables_second_edition_sales::cls::C_INVHDR, "I"},
        {"Sales Challan", &names::tables_second_edition_stock::cls::C_SPKHDR, "H"},
        {"S.Ret.From Retailer/Sales Repl Note", &names::tables_second_edition_sales::cls::C_RETHDR, "o/N"},
        {"Purchase Invoice", &names::tables_second_edition_sales::cls::C_PIHDR, "P"},
        {"Purchase Challan", &names::tables_second_edition_stock::cls::C_PKHDR, "K"},
        {"P.Ret./Repl Note", &names::tables_second_edition_sales::cls::C_CNHDR, "T/M"},
        {"Adjustment", &names::tables_second_edition_stock::cls::C_ADJHDR, "U/D"},
        {"Order Form", &names::tables_second_edition_stock::cls::C_FHHDR, "O"},
        {"Voucher Entry", &names::tables_accounts::cls::VHEADER, "V"},
    };
    rt::Array out;
    // The third and fifth places are filled with empty text to keep five elements per row:
    // {"Receipt Entry", C_RCHDR, "", "Rc", ""}.
    for (const Kind& k : kKinds)
        out.add(rt::Value(
            rt::Array{rt::Value(k.caption), rt::Value(k.table()), rt::Value(""), rt::Value(k.code), rt::Value("")}));
    return out;
}

// ---- the dialog ----

rt::Value DEFQXCONST::INIT(rt::Args a) {
    // The order matters: the base window comes first, then the controls, then the proportions that
    // refer to them, then the pages that go into the tab control, and POSTINIT last.
    PREINIT({a[0], a[1]});
    gui::DIALOGWINDOW::INIT({a[0], rt::Value(QXD::kWindow.layout), rt::Value(true)});
    ui::create_controls(*this, QXD::kWindow);
    // Scaled to the screen (SHOW), the tab control and the buttons keep
    // their places in proportion, and the pages with the tab control.
    keep_in_proportion(*this);
    rt::Value self(this);
    set_caption("System Constant");
    set_hyperlabel(gui::make_hyperlabel(names::settings_pages::cls::DEFQXCONST(), "System Constant"));
    rt::Value tabs = ui::control(*this, names::settings_pages::DEFQXCONST::Ctl::ODCSYSCONSTTAB());
    for (const QXD::Tab& t : QXD::kTabs) {
        const rt::Symbol& cls = t.cls();
        if (!rt::is_class(cls)) continue;  // a page this build does not carry
        // The dialog passes itself as owner, which is what qx_dialog() later finds. The field
        // stays nil for a skipped class, and the save steps accept that.
        this->*t.page = rt::Value(rt::create(cls, {self}));
        // The tab is registered under its class symbol, the same key SELECTTAB uses below to bring
        // the System page to the front.
        rt::send(tabs, ::names::gui::TABCONTROL::Msg::APPENDTAB(),
                 {rt::Value(cls), rt::Value(t.caption), this->*t.page, rt::Value(0)});
    }
    rt::send(tabs, gui::msg::SELECTTAB(), {rt::Value(names::settings_pages::cls::CSYSCONSTSYSTEMTAB())});
    POSTINIT({a[0], a[1]});
    return self;
}

// Runs at the end of INIT, before the user can edit, so the values recorded here are the ones
// UPDATEQXCONST must compare with.
rt::Value DEFQXCONST::POSTINIT(rt::Args a) {
    gui::DIALOGWINDOW::POSTINIT({a[0], a[1]});
    rt::Value tabs = ui::control(*this, names::settings_pages::DEFQXCONST::Ctl::ODCSYSCONSTTAB());
    if (tabs.is_object()) rt::send(tabs, gui::msg::SETFOCUS());
    // Without a constants file the system menu, and with it the close box, is taken away. That
    // leaves the buttons as the way out, and CANCELQXCONST ends the program in that state.
    if (!constants_file_exists()) set_style(gui::WS_SYSMENU, false);
    PEDITDISCTYPE = rt::is_true(qx_sys(names::SYSCONSTCLASS::Msg::EDITDISCTYPE()));
    PEDITSCHDISC = rt::is_true(qx_sys(names::SYSCONSTCLASS::Msg::EDITSCHDISC()));
    PEDITLOTDISC = rt::is_true(qx_sys(names::SYSCONSTCLASS::Msg::EDITLOTDISC()));
    PEXTRAFWIDTH = qx_number(qx_sys(names::SYSCONSTCLASS::Msg::EXTRAFWIDTH()));
    PSTRATEWIDTH = qx_number(qx_sys(names::SYSCONSTCLASS::Msg::STRATEWIDTH()));
    // This width comes from setting() rather than GOSYSCONST, and is cut to a whole number. The
    // comparison after saving cuts it the same way, so a fraction alone never counts as a change.
    PBATCHNOWIDTH = static_cast<int64_t>(qx_number(setting(names::GLOBALCONSTCLASS::Msg::BHNOWIDTH())));
    return rt::Value(true);
}

rt::Value DEFQXCONST::SHOW(rt::Args a) {
    LFIRSTTIME = rt::is_true(a[1]);
    // OK and Cancel destroy the window while the base SHOW is running; this reference keeps the
    // object valid so RTNVAL can still be read afterwards.
    rt::Ref<DEFQXCONST> keep(this);
    rt::Value ok = ui::control(*this, names::settings_pages::DEFQXCONST::Ctl::OCCSYSTEMPARAMOK());
    if (ok.is_object()) rt::send(ok, gui::msg::SETFOCUS());
    // The sizing function is optional: the window is shown at its own size when it is not
    // registered.
    if (rt::is_function(names::settings_pages::fn::MYWINDOWSIZE()))
        rt::call_function(names::settings_pages::fn::MYWINDOWSIZE(), {rt::Value(this)});
    gui::DIALOGWINDOW::SHOW({rt::Value(3)});
    return rt::Value(RTNVAL);
}

rt::Value DEFQXCONST::TABSELECT(gui::EVENT* e) { return gui::DIALOGWINDOW::TABSELECT(e); }

bool DEFQXCONST::constants_file_exists() const {
    rt::Value name = GOQXCONST.is_object() ? rt::access(GOQXCONST, names::QXCONSTCLASS::Msg::CONSTDBF()) : rt::Value();
    // The stored name may carry padding, so it is trimmed before the path is built. An empty name
    // answers false without asking the disk.
    std::string file = rt::alltrim(rt::string_or_empty(name));
    return !file.empty() && os::exists(DEFAULTDIR(rt::Value(file)));
}

// Each page check that answers false stops here: the dialog stays open, UPDATEQXCONST does not run
// and RTNVAL keeps its value. A page that is absent or lacks the method counts as passed.
rt::Value DEFQXCONST::SYSTEMPARAMOK() {
    rt::Ref<DEFQXCONST> keep(this);
    if (qx_has_method(OTPCSYSCONSTSYSTEMTAB, names::settings_pages::CSYSCONSTSYSTEMTAB::Msg::SAVESYSTEMTAB()) &&
        !rt::is_true(rt::send(OTPCSYSCONSTSYSTEMTAB, names::settings_pages::CSYSCONSTSYSTEMTAB::Msg::SAVESYSTEMTAB())))
        return rt::Value(false);
    if (qx_has_method(OTPCSYSCONSTPOSTINGTAB, names::settings_pages::CSYSCONSTPOSTINGTAB::Msg::SAVEPOSTINGTAB()) &&
        !rt::is_true(
            rt::send(OTPCSYSCONSTPOSTINGTAB, names::settings_pages::CSYSCONSTPOSTINGTAB::Msg::SAVEPOSTINGTAB())))
        return rt::Value(false);
    // Set before closing, because SHOW answers this field once the window is gone.
    RTNVAL = true;
    UPDATEQXCONST();
    close_dialog();
    return rt::Value(true);
}

rt::Value DEFQXCONST::UPDATEQXCONST() {
    rt::Ref<DEFQXCONST> keep(this);
    // One SCSAVETAB symbol serves every page, whatever its class, because the message is found by
    // its text. The answers are ignored; refusing is possible only in the checks SYSTEMPARAMOK
    // makes earlier.
    for (rt::Value DEFQXCONST::*p : QXD::kSaveOrder)
        if (qx_has_method(this->*p, names::settings_pages::CSYSCONSTDEFAULTTAB::Msg::SCSAVETAB()))
            rt::send(this->*p, names::settings_pages::CSYSCONSTDEFAULTTAB::Msg::SCSAVETAB());
    // Asked before SAVEQXCONST, so the write itself cannot turn the answer to true. On a first
    // setup the comparisons below are skipped.
    const bool existed = constants_file_exists();
    SAVEQXCONST();
    if (existed) {
        // Read again after the pages have saved. For example, EXTRAFWIDTH recorded as 10 and now
        // 12 makes this true, and the main window is asked to check its tables.
        const bool structure = rt::is_true(qx_sys(names::SYSCONSTCLASS::Msg::EDITDISCTYPE())) != PEDITDISCTYPE ||
                               rt::is_true(qx_sys(names::SYSCONSTCLASS::Msg::EDITSCHDISC())) != PEDITSCHDISC ||
                               rt::is_true(qx_sys(names::SYSCONSTCLASS::Msg::EDITLOTDISC())) != PEDITLOTDISC ||
                               qx_number(qx_sys(names::SYSCONSTCLASS::Msg::EXTRAFWIDTH())) != PEXTRAFWIDTH ||
                               qx_number(qx_sys(names::SYSCONSTCLASS::Msg::STRATEWIDTH())) != PSTRATEWIDTH;
        if (structure && qx_has_method(GOMAINWINDOW, names::settings_pages::msg::CHECKDBFFORVARIFY()))
            rt::send(GOMAINWINDOW, names::settings_pages::msg::CHECKDBFFORVARIFY());
        // Handled apart from the group above because it also needs CREATENTX, sent before the
        // table check. If both kinds of setting changed, CHECKDBFFORVARIFY is sent twice.
        if (static_cast<int64_t>(qx_number(setting(names::GLOBALCONSTCLASS::Msg::BHNOWIDTH()))) != PBATCHNOWIDTH) {
            if (qx_has_method(GOMAINWINDOW, names::settings_pages::msg::CREATENTX()))
                rt::send(GOMAINWINDOW, names::settings_pages::msg::CREATENTX(), {rt::Value(true), rt::Value(false)});
            if (qx_has_method(GOMAINWINDOW, names::settings_pages::msg::CHECKDBFFORVARIFY()))
                rt::send(GOMAINWINDOW, names::settings_pages::msg::CHECKDBFFORVARIFY());
        }
    }
    rt::Value owner = this->owner();
    // The menu is fetched anew after saving and assigned only when the owner is the main window;
    // under another owner this step is skipped.
    if (owner.is_object() && rt::is_instance_of(*owner.object_value(), names::ui_dialogs::upper::MAINWINDOW()) &&
        rt::is_function(names::settings_pages::fn::GETMAINMENU())) {
        rt::Value menu = rt::call_function(names::settings_pages::fn::GETMAINMENU(), {});
        rt::assign(owner, gui::msg::MENU(), menu);
        // The open quick-launch panel carries the same menu.
        if (rt::Value panel = util::second_panel(); panel.is_object()) rt::assign(panel, gui::msg::MENU(), menu);
    }
    return rt::Value(true);
}

void DEFQXCONST::close_dialog() {
    // The alive test keeps DESTROY from being sent to a window that is already gone.
    if (alive()) DESTROY({});
}

// The dialog closes before the file test, and the local reference keeps the object usable for it.
// With no constants file the program ends instead of going on without settings.
rt::Value DEFQXCONST::CANCELQXCONST() {
    rt::Ref<DEFQXCONST> keep(this);
    RTNVAL = false;
    close_dialog();
    if (constants_file_exists()) return rt::Value(true);
    end_program();
    return rt::Value(false);
}

const rt::Class& DEFQXCONST::static_class() {
    using W = DEFQXCONST;
    // Built on the first call and kept for the life of the program; later calls answer the same
    // class.
    static const rt::Class& c = ui::window_class<W>("DEFQXCONST", gui::DIALOGWINDOW::static_class(), QXD::kWindow)
                                    .declared()
                                    .build();
    return c;
}

}  // namespace settings_pages

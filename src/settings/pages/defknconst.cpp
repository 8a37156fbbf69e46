
/*
 * Runs the tabbed system parameters dialog: it builds the pages, checks what was entered on them,
 * has them save, and starts the follow-up work that changed settings call for. INIT creates the
 * pages from one table, and POSTINIT then copies the settings in force into fields. OK goes
 * through UPDATEKNCONST, which refuses or saves, and SYSTEMPARAMOK afterwards compares those
 * copies with the saved settings. The copies must therefore be taken before any page saves. A page
 * whose class is absent stays nil, and the methods test for that before they use it.
 */
#include "core/companypath.h"
#include "core/context.h"
#include "core/globalconst.names.h"
#include "core/names.cls.h"
#include "core/names.setting.h"
#include "platform/gui/control.names.h"
#include "platform/gui/element.h"
#include "platform/gui/event.h"
#include "platform/gui/messages.h"
#include "platform/gui/model.h"
#include "platform/gui/values.h"
#include "platform/gui/winconst.h"
#include "platform/gui/window.names.h"
#include "platform/os/files.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/transform.h"
#include "settings/edconst.h"
#include "settings/knconst.names.h"
#include "settings/pages/accountpage.names.h"
#include "settings/pages/endprogram.h"
#include "settings/pages/knpages.h"
#include "settings/pages/knpages.names.h"
#include "settings/pages/knpages2.names.h"
#include "settings/pages/names.cls.h"
#include "settings/pages/names.fn.h"
#include "settings/pages/names.msg.h"
#include "settings/pages/qxpages.names.h"
#include "settings/sysconst.names.h"
#include "tables/accounts/names.cls.h"
#include "ui/controls/names.cls.h"
#include "ui/dialogs/names.upper.h"
#include "util/context.h"
#include "util/files.h"
#include "util/ui.h"

namespace uic = names::ui_controls::cls;

namespace settings_pages {

namespace DEFKNCONST_decl {
using gui::ControlKind;
// The tab control is 292 units high (the dialog and the row of buttons 11
// lower with it): the system page's lowest group, the tax types of the
// invoices down to 276, lies inside the part of it that shows a page, under
// its row of tabs; at 281 that group was cut off at 267.
constexpr ui::ControlDecl kControls[] = {
    {100, "ODCSYSCONSTTAB", &uic::TBTABCONTROL, ControlKind::TabControl, "", {4, 0, 385, 292}, 0, ""},
    {101, "OCCSYSTEMPARAMOK", &uic::TBPUSHBUTTON, ControlKind::PushButton, "&OK", {177, 293, 59, 13}, 0, "&OK"},
    {102, "OCCCANCELKNCONST", &uic::TBPUSHBUTTON, ControlKind::PushButton, "&Cancel", {244, 294, 57, 12}, 0, "&Cancel"},
    {103, "OCCUPDATEKNCONST", &uic::TBPUSHBUTTON, ControlKind::PushButton, "&Apply", {306, 294, 56, 12}, 0, "&Apply"},
};
// The window must stay large enough for its controls: the buttons end at 294 + 12 = 306 of 309
// units, and the tab control at 4 + 385 = 389 of 398.
constexpr ui::WindowDecl kWindow{"DefKnConst", {0, 0, 398, 309}, "System Parameters ", {"MS Shell Dlg", 8}, kControls};

// Ties a page's field in the dialog to the class that fills it. The class is held as a function
// giving its name, not as a symbol, which lets the table be constexpr; it is called only when INIT
// runs.
struct Tab {
    rt::Value DEFKNCONST::*page;
    rt::NameConstant cls;
    const char* caption;
};
// The order here is the order of the tabs on screen. kSaveOrder below lists the same nine pages in
// another order, so a page added here also needs an entry there, or it would be shown but never
// told to save.
constexpr Tab kTabs[] = {
    {&DEFKNCONST::OTPSYSCONSTSYSTEMTAB, &names::settings_pages::cls::SYSCONSTSYSTEMTAB, "System"},
    {&DEFKNCONST::OTPSYSCONSTDEFAULTTAB, &names::settings_pages::cls::SYSCONSTDEFAULTTAB, "Standard"},
    {&DEFKNCONST::OTPSYSCONSTPOSTINGTAB, &names::settings_pages::cls::SYSCONSTPOSTINGTAB, "Posting A/c"},
    {&DEFKNCONST::OTPSYSCONSTEDITCONTROLTAB, &names::settings_pages::cls::SYSCONSTEDITCONTROLTAB, "Edit"},
    {&DEFKNCONST::OTPSYSCONSTPROMPTTAB, &names::settings_pages::cls::SYSCONSTPROMPTTAB, "Prompt"},
    {&DEFKNCONST::OTPVIZOROZAVIZORUZ, &names::settings_pages::cls::VIZOROZAVIZORUZ, "Account"},
    {&DEFKNCONST::OTPSYSCONSTCOLORTAB, &names::settings_pages::cls::SYSCONSTCOLORTAB, "Color"},
    {&DEFKNCONST::OTPSYSCONSTPRINTERTAB, &names::settings_pages::cls::SYSCONSTPRINTERTAB, "Printer"},
    {&DEFKNCONST::OTPSYSCONSTOTHERSTAB, &names::settings_pages::cls::SYSCONSTOTHERSTAB, "Others"},
};
// The order in which the pages save.
constexpr rt::Value DEFKNCONST::*kSaveOrder[] = {
    &DEFKNCONST::OTPSYSCONSTSYSTEMTAB, &DEFKNCONST::OTPSYSCONSTDEFAULTTAB, &DEFKNCONST::OTPSYSCONSTEDITCONTROLTAB,
    &DEFKNCONST::OTPSYSCONSTOTHERSTAB, &DEFKNCONST::OTPVIZOROZAVIZORUZ,    &DEFKNCONST::OTPSYSCONSTPOSTINGTAB,
    &DEFKNCONST::OTPSYSCONSTCOLORTAB,  &DEFKNCONST::OTPSYSCONSTPRINTERTAB, &DEFKNCONST::OTPSYSCONSTPROMPTTAB,
};
}  // namespace DEFKNCONST_decl

namespace {
namespace K = DEFKNCONST_decl;

// Gives nil while the global object does not exist yet, so the dialog can read settings before it
// has been set up. The two readers below keep the same rule for their own globals.
rt::Value sys(const rt::Symbol& name) { return GOSYSCONST.is_object() ? rt::access(GOSYSCONST, name) : rt::Value(); }
rt::Value glob(const rt::Symbol& name) {
    return GOGLOBALCONST.is_object() ? rt::access(GOGLOBALCONST, name) : rt::Value();
}
rt::Value kn(const rt::Symbol& name) { return GOKNCONST.is_object() ? rt::access(GOKNCONST, name) : rt::Value(); }

// Lets a number and its text form be compared: a value that is not a number is taken as text, with
// nil as empty text, and parsed, so "12" gives 12.
double number(const rt::Value& v) {
    return v.is_number() ? v.number_value() : rt::val(rt::string_or_empty(v)).number_value();
}
// Compares loosely, since a setting may come back in another type than it had. A number on either
// side decides first, so 12 and "12" are the same; then a logical on either side; otherwise the
// trimmed texts are compared, so "AB " equals "AB" and nil equals blank text.
bool same(const rt::Value& a, const rt::Value& b) {
    if (a.is_number() || b.is_number()) return number(a) == number(b);
    if (a.is_logical() || b.is_logical()) return rt::is_true(a) == rt::is_true(b);
    return rt::alltrim(rt::string_or_empty(a)) == rt::alltrim(rt::string_or_empty(b));
}
// The text put before the name of a company's own table. It is empty when GETPCODE is not a known
// function, and UPDATEKNCONST then looks for plain "Batch.DBF"; a prefix of "01" would make it
// "01Batch.DBF".
std::string principal_prefix() {
    return rt::is_function(names::settings_pages::fn::GETPCODE())
               ? rt::string_or_empty(
                     rt::call_function(names::settings_pages::fn::GETPCODE(), {kn(names::KNCONSTCLASS::Msg::PCOMP())}))
               : std::string();
}
bool has_method(const rt::Value& o, rt::Symbol m) { return o.is_object() && rt::is_method(*o.object_value(), m); }
}  // namespace

// The order matters: the controls must exist before they get the font and before the tab control
// can take pages, and the pages must exist before one is selected. POSTINIT comes last, with the
// dialog complete.
rt::Value DEFKNCONST::INIT(rt::Args a) {
    PREINIT({a[0], a[1]});
    gui::DIALOGWINDOW::INIT({a[0], rt::Value(K::kWindow.layout), rt::Value(true)});
    ui::create_controls(*this, K::kWindow);
    rt::Value bold = bold_font();
    for (const ui::ControlDecl& c : K::kControls) set_font(ui::control(*this, rt::Symbol(c.member)), bold);
    // Scaled to the screen (SHOW), the tab control and the buttons keep
    // their places in proportion, and the pages with the tab control.
    keep_in_proportion(*this);
    rt::Value self(this);
    set_caption("System Parameters ");
    set_hyperlabel(gui::make_hyperlabel(names::settings_pages::cls::DEFKNCONST(), "System Parameters "));
    rt::Value tabs = ui::control(*this, names::settings_pages::DEFKNCONST::Ctl::ODCSYSCONSTTAB());
    for (const K::Tab& t : K::kTabs) {
        const rt::Symbol& cls = t.cls();
        if (!rt::is_class(cls)) continue;  // a page this build does not carry yet
        // The field keeps the page for the whole life of the dialog. When the class is absent the
        // field stays nil, which is what the is_object tests in the other methods rely on.
        this->*t.page = rt::Value(rt::create(cls, {self}));
        // The page's class name also serves as the name of its tab. SELECTTAB, the CURRENTTAB test
        // in TABSELECT and the tab argument of refuse all depend on that.
        rt::send(tabs, ::names::gui::TABCONTROL::Msg::APPENDTAB(),
                 {rt::Value(cls), rt::Value(t.caption), this->*t.page, rt::Value(0)});
    }
    rt::send(tabs, gui::msg::SELECTTAB(), {rt::Value(names::settings_pages::cls::SYSCONSTSYSTEMTAB())});
    POSTINIT({a[0], a[1]});
    return self;
}

// Copies the settings as they stand when the dialog opens. SYSTEMPARAMOK needs these old values,
// because by the time it compares them the pages have already saved the new ones.
rt::Value DEFKNCONST::POSTINIT(rt::Args a) {
    gui::DIALOGWINDOW::POSTINIT({a[0], a[1]});
    rt::Value tabs = ui::control(*this, names::settings_pages::DEFKNCONST::Ctl::ODCSYSCONSTTAB());
    if (tabs.is_object()) rt::send(tabs, gui::msg::SETFOCUS());
    PVATINVTXSEQNO = sys(names::SYSCONSTCLASS::Msg::VATINVTXSEQNO());
    // Without a constants file the window loses its system menu, and with it the close box, so the
    // user leaves through the dialog's own OK or Cancel handling.
    if (!constants_file_exists()) set_style(gui::WS_SYSMENU, false);
    INVRWIDTH = sys(names::SYSCONSTCLASS::Msg::INVREMWIDTH());
    INVRPRMPT = sys(names::SYSCONSTCLASS::Msg::INVREMPROMPT());
    INVRSELECT = sys(names::SYSCONSTCLASS::Msg::INVREMSELECT());
    EDTDISCTYPE = sys(names::SYSCONSTCLASS::Msg::EDTDISCTYPE());
    CARWIDTH = sys(names::SYSCONSTCLASS::Msg::CARGOWIDTH());
    CMWIDTH = sys(names::SYSCONSTCLASS::Msg::CMNOWIDTH());
    PBOXWIDTH = sys(names::SYSCONSTCLASS::Msg::PDBOXWIDTH());
    SRATEWIDTH = sys(names::SYSCONSTCLASS::Msg::STRATEWIDTH());
    SQTYWIDTH = sys(names::SYSCONSTCLASS::Msg::STQTYWIDTH());
    DISCOUNTWIDTH = sys(names::SYSCONSTCLASS::Msg::DISCWIDTH());
    STBYBATCH = sys(names::SYSCONSTCLASS::Msg::STOCKBYBATCH());
    MLINKPO = sys(names::SYSCONSTCLASS::Msg::LINKPO());
    PBATCHNOWIDTH = glob(names::GLOBALCONSTCLASS::Msg::BHNOWIDTH());
    PGPCDWIDTH = glob(names::GLOBALCONSTCLASS::Msg::GPCDWIDTH());
    PTXCDWIDTH = glob(names::GLOBALCONSTCLASS::Msg::TXCDWIDTH());
    PMULTIGODOWN = sys(names::SYSCONSTCLASS::Msg::MULTIGODOWN());
    PPR3DECIMAL = glob(names::GLOBALCONSTCLASS::Msg::PR3DECIMAL());
    return rt::Value();
}

rt::Value DEFKNCONST::SHOW(rt::Args a) {
    // The second argument marks a first-time set-up. SYSTEMPARAMOK then leaves out the table check
    // and the index work even when widths have changed.
    LFIRSTTIME = rt::is_true(a[1]);
    // Holds a reference while the window is shown, because OK and Cancel destroy it and RTNVAL is
    // still read from this object afterwards.
    rt::Ref<DEFKNCONST> keep(this);
    rt::Value ok = ui::control(*this, names::settings_pages::DEFKNCONST::Ctl::OCCSYSTEMPARAMOK());
    if (ok.is_object()) rt::send(ok, gui::msg::SETFOCUS());
    if (rt::is_function(names::settings_pages::fn::MYWINDOWSIZE()))
        rt::call_function(names::settings_pages::fn::MYWINDOWSIZE(), {rt::Value(this)});
    gui::DIALOGWINDOW::SHOW({rt::Value(3)});
    // Read only after the base SHOW has returned, so it carries what was set in the meantime: true
    // by OK, false by Cancel or Escape.
    return rt::Value(RTNVAL);
}

// Finds a control on a page by its name. An absent page, or one without such a member, gives nil
// instead of an error, so callers can chain it with value_of or test the result.
rt::Value DEFKNCONST::page_control(const rt::Value& page, rt::Symbol member) const {
    return page.is_object() && rt::is_access(*page.object_value(), member) ? rt::access(page, member) : rt::Value();
}

// Brings the Others page up to date each time its tab is chosen, since two of its controls depend
// on entries on the Prompt and System pages. It reads the controls and not the saved settings, so
// changes not yet saved count too.
rt::Value DEFKNCONST::TABSELECT(gui::EVENT* e) {
    rt::Value r = gui::DIALOGWINDOW::TABSELECT(e);
    rt::Value tabs = ui::control(*this, names::settings_pages::DEFKNCONST::Ctl::ODCSYSCONSTTAB());
    if (!tabs.is_object() || !OTPSYSCONSTOTHERSTAB.is_object()) return r;
    rt::Value current = rt::access(tabs, ::names::gui::TABCONTROL::Msg::CURRENTTAB());
    if (!current.is_symbol() || current.symbol_value() != names::settings_pages::cls::SYSCONSTOTHERSTAB()) return r;
    rt::Value sinv = page_control(OTPSYSCONSTOTHERSTAB, names::settings_pages::SYSCONSTOTHERSTAB::Ctl::ODCMSINVTYPE());
    rt::Value pkinv =
        page_control(OTPSYSCONSTOTHERSTAB, names::settings_pages::SYSCONSTOTHERSTAB::Ctl::ODCMPKINVTYPE());
    rt::Value dist =
        value_of(page_control(OTPSYSCONSTPROMPTTAB, names::settings_pages::SYSCONSTPROMPTTAB::Ctl::ODCMDISTPRMPT()));
    if (sinv.is_object()) {
        rt::assign(sinv, gui::msg::CAPTION(), rt::Value(rt::string_or_empty(dist)));
        std::string menu = rt::string_or_empty(value_of(
            page_control(OTPSYSCONSTSYSTEMTAB, names::settings_pages::SYSCONSTSYSTEMTAB::Ctl::ODCMMENUITEMS())));
        // The empty text is ruled out first because find reports an empty string as found at
        // position 0. A menu value of "D" or "B" enables the control, and "K" would disable it.
        enable(sinv, !menu.empty() && std::string("D/B").find(menu) != std::string::npos);
    }
    std::string pk = rt::alltrim(rt::string_or_empty(
        value_of(page_control(OTPSYSCONSTPROMPTTAB, names::settings_pages::SYSCONSTPROMPTTAB::Ctl::ODCMPKINVNAME()))));
    if (pkinv.is_object()) {
        // With no name entered the control is only disabled and keeps its former caption. A name
        // such as "Pack" gives the caption "Pack Invoice" and enables it.
        if (pk.empty()) {
            enable(pkinv, false);
        } else {
            rt::assign(pkinv, gui::msg::CAPTION(), rt::Value(pk + " Invoice"));
            enable(pkinv, true);
        }
    }
    return r;
}

rt::Value DEFKNCONST::KEYUP(gui::KEYEVENT* e) {
    rt::Value r = gui::DIALOGWINDOW::KEYDOWN(e);
    gui::Model& m = gui::model();
    // Escape cancels only when Shift, Ctrl and Alt (VK_MENU) are all up, so key combinations with
    // Escape do not close the dialog. The window may be gone after the call, and only the local
    // result is used from there on.
    if (e && e->KEYCODE() == gui::VK_ESCAPE && !m.key_down(gui::VK_SHIFT) && !m.key_down(gui::VK_CONTROL) &&
        !m.key_down(gui::VK_MENU))
        CANCELKNCONST();
    return r;
}

// An empty file name counts as no file. Without this test the path would be made from an empty
// name and could match the folder itself.
bool DEFKNCONST::constants_file_exists() const {
    std::string name = rt::alltrim(rt::string_or_empty(kn(names::KNCONSTCLASS::Msg::CONSTDBF())));
    return !name.empty() && os::exists(DEFAULTDIR(rt::Value(name)));
}

// Closes without saving. If there is still no constants file and the package is "KN", the program
// ends, as it has no settings to run on; this is tested after the window is destroyed, which is
// why the reference is held.
rt::Value DEFKNCONST::CANCELKNCONST() {
    rt::Ref<DEFKNCONST> keep(this);
    RTNVAL = false;
    if (alive()) DESTROY({});
    if (!constants_file_exists() && rt::string_or_empty(sys(names::SYSCONSTCLASS::Msg::PACKAGE())) == "KN") {
        end_program();
        return rt::Value(false);
    }
    return rt::Value(true);
}

// Shows the message, brings up the page if a tab is named, then puts the focus on the control at
// fault. The tab is selected before the focus is set, since a control on a hidden page cannot
// usefully take it. A null tab leaves the current page showing. The result is always false, so a
// check can return it directly.
bool DEFKNCONST::refuse(const char* text, const rt::Value& page, rt::Symbol member, rt::Symbol tab) {
    util::ui().error_box(rt::Value(this), text);
    if (!tab.is_null())
        rt::send(ui::control(*this, names::settings_pages::DEFKNCONST::Ctl::ODCSYSCONSTTAB()), gui::msg::SELECTTAB(),
                 {rt::Value(tab)});
    rt::Value c = page_control(page, member);
    if (c.is_object()) rt::send(c, gui::msg::SETFOCUS());
    return false;
}

// Returns false at the first check that fails, before anything has been saved. Only when all
// checks pass do the pages save, followed by SAVEKNCONST, the new main menu and the batch step.
rt::Value DEFKNCONST::UPDATEKNCONST() {
    rt::Ref<DEFKNCONST> keep(this);
    // The checks of pages this build carries.
    auto page_text = [&](const rt::Value& page, rt::Symbol m) {
        return rt::alltrim(rt::string_or_empty(value_of(page_control(page, m))));
    };
    if (OTPSYSCONSTPOSTINGTAB.is_object()) {
        // The round-off account is required only while rounding is ticked on the Edit page; the
        // cash discount account below is required whenever the posting page exists.
        if (ticked(page_control(OTPSYSCONSTEDITCONTROLTAB,
                                names::settings_pages::SYSCONSTEDITCONTROLTAB::Ctl::ODCMROUNDIT())) &&
            page_text(OTPSYSCONSTPOSTINGTAB, names::settings_pages::SYSCONSTPOSTINGTAB::Ctl::ODCMROUND_AC()).empty())
            return rt::Value(refuse("Please Enter The Posting A/c Of Round Off Amt.", OTPSYSCONSTPOSTINGTAB,
                                    names::settings_pages::SYSCONSTPOSTINGTAB::Ctl::ODCMROUND_AC(),
                                    names::settings_pages::cls::SYSCONSTPOSTINGTAB()));
        if (page_text(OTPSYSCONSTPOSTINGTAB, names::settings_pages::SYSCONSTPOSTINGTAB::Ctl::ODCMCASHDISCAC()).empty())
            return rt::Value(refuse("Please Enter The Posting A/c Of Cash Discount Amt.", OTPSYSCONSTPOSTINGTAB,
                                    names::settings_pages::SYSCONSTPOSTINGTAB::Ctl::ODCMCASHDISCAC(),
                                    names::settings_pages::cls::SYSCONSTPOSTINGTAB()));
    }
    // A company without a schedule table yet (a new one) has the list
    // disabled, and the closing-stock schedule is saved as its default: only
    // a list the user can choose from must hold a choice.
    const rt::Value closing =
        page_control(OTPVIZOROZAVIZORUZ, names::settings_pages::VIZOROZAVIZORUZ::Ctl::ODCCLSTKSNO());
    // Only an Element can say whether it is enabled. The cast gives null for any other object, and
    // the check is then passed over.
    auto* closing_list = closing.is_object() ? dynamic_cast<gui::Element*>(closing.object_value()) : nullptr;
    if (closing_list && closing_list->enabled() && value_of(closing).is_nil())
        return rt::Value(refuse("Please Enter Schedule No. of Closing Stock ", OTPVIZOROZAVIZORUZ,
                                names::settings_pages::VIZOROZAVIZORUZ::Ctl::ODCCLSTKSNO(), {}));
    // A default batch name is needed just when stock is not kept by batch. If the Standard page is
    // absent its text reads as empty, and the check refuses.
    if (OTPSYSCONSTSYSTEMTAB.is_object() &&
        !ticked(
            page_control(OTPSYSCONSTSYSTEMTAB, names::settings_pages::SYSCONSTSYSTEMTAB::Ctl::ODCMSTOCKBYBATCH())) &&
        page_text(OTPSYSCONSTDEFAULTTAB, names::settings_pages::SYSCONSTDEFAULTTAB::Ctl::ODCMDEFAULTBATCH()).empty())
        return rt::Value(refuse("Please Enter Default Batch Name", OTPSYSCONSTDEFAULTTAB,
                                names::settings_pages::SYSCONSTDEFAULTTAB::Ctl::ODCMDEFAULTBATCH(), {}));
    const std::string prefix = principal_prefix();
    // Worked out before the pages save, because it compares the basis chosen on the System page
    // with the one still in force. After saving the two would agree and the change would go
    // unnoticed. It is looked at only when the batch table exists: with 1 in force and "2" chosen,
    // it becomes true.
    bool batch_step = false;
    if (OTPSYSCONSTSYSTEMTAB.is_object() && os::exists(DEFAULTDIR(rt::Value(prefix + "Batch.DBF"))))
        batch_step = number(value_of(page_control(OTPSYSCONSTSYSTEMTAB,
                                                  names::settings_pages::SYSCONSTSYSTEMTAB::Ctl::ODCMSTOCKBASIS()))) !=
                     number(sys(names::SYSCONSTCLASS::Msg::STOCKBASIS()));
    // Absent pages are skipped. One symbol serves for every page, as each receives the same
    // message whatever its class.
    for (rt::Value DEFKNCONST::*p : K::kSaveOrder)
        if ((this->*p).is_object()) rt::send(this->*p, names::settings_pages::CSYSCONSTDEFAULTTAB::Msg::SCSAVETAB());
    SAVEKNCONST();
    rt::Value owner = this->owner();
    // The menu is built anew after saving, so it can follow the new settings, and is given only to
    // an owner that is a main window.
    if (owner.is_object() && rt::is_instance_of(*owner.object_value(), names::ui_dialogs::upper::MAINWINDOW()) &&
        rt::is_function(names::settings_pages::fn::GETMAINMENU()))
        rt::assign(owner, gui::msg::MENU(), rt::call_function(names::settings_pages::fn::GETMAINMENU(), {}));
    // Runs only for a changed stock basis, with the batch table's name and the company's prefix as
    // the single entry of the list.
    if (batch_step && rt::is_class(names::core::cls::TBFILESYSTEM())) {
        rt::Array list{rt::Value(rt::Array{rt::Value("BATCH"), rt::Value(prefix)})};
        rt::Ref<rt::Object> runner = rt::create(names::core::cls::TBFILESYSTEM(), {rt::Value(list)});
        rt::send(*runner, gui::msg::SHOW(), {rt::Value("D"), rt::Value(true), rt::Value(false)});
    }
    return rt::Value(true);
}

rt::Value DEFKNCONST::SYSTEMPARAMOK() {
    rt::Ref<DEFKNCONST> keep(this);
    RTNVAL = true;
    // A refused update leaves the dialog open on the page at fault. After a successful one the
    // window is destroyed, and the code below works on the fields that the held reference keeps
    // alive.
    if (rt::is_true(UPDATEKNCONST())) {
        if (alive()) DESTROY({});
        if (!constants_file_exists() && rt::string_or_empty(sys(names::SYSCONSTCLASS::Msg::PACKAGE())) == "KN")
            end_program();
    }
    // Asks only when the sequence number was blank at opening and is filled in now, with the
    // double invoice option on. The && order puts the question last, so it appears only if the
    // other conditions hold.
    if (rt::is_true(kn(names::KNCONSTCLASS::Msg::DBLINVOPT())) &&
        rt::alltrim(rt::string_or_empty(PVATINVTXSEQNO)).empty() &&
        !rt::alltrim(rt::string_or_empty(sys(names::SYSCONSTCLASS::Msg::VATINVTXSEQNO()))).empty() &&
        util::ui().yes_no_box(GOMAINWINDOW, "Update Information",
                              "Update VAT Invoice No & MRP Invoice No in All Invoices ?"))
        rt::call_function(names::settings_pages::fn::UPDALLVIHTBL(), {});
    // With several companies in use and company "1" current, the method ends here, so neither the
    // table check nor the stock location step below is run.
    if (rt::is_true(sys(names::SYSCONSTCLASS::Msg::MULTIPCOMP())) &&
        rt::alltrim(rt::string_or_empty(kn(names::KNCONSTCLASS::Msg::PCOMP()))) == "1")
        return rt::Value(true);
    // Thirteen settings are compared with their copies from POSTINIT. One difference is enough: a
    // SQTYWIDTH of 10 at opening against 12 now makes this false and leads to the table check.
    const bool all_same = same(INVRWIDTH, sys(names::SYSCONSTCLASS::Msg::INVREMWIDTH())) &&
                          same(INVRPRMPT, sys(names::SYSCONSTCLASS::Msg::INVREMPROMPT())) &&
                          same(INVRSELECT, sys(names::SYSCONSTCLASS::Msg::INVREMSELECT())) &&
                          same(EDTDISCTYPE, sys(names::SYSCONSTCLASS::Msg::EDTDISCTYPE())) &&
                          same(CARWIDTH, sys(names::SYSCONSTCLASS::Msg::CARGOWIDTH())) &&
                          same(CMWIDTH, sys(names::SYSCONSTCLASS::Msg::CMNOWIDTH())) &&
                          same(PBOXWIDTH, sys(names::SYSCONSTCLASS::Msg::PDBOXWIDTH())) &&
                          same(SRATEWIDTH, sys(names::SYSCONSTCLASS::Msg::STRATEWIDTH())) &&
                          same(DISCOUNTWIDTH, sys(names::SYSCONSTCLASS::Msg::DISCWIDTH())) &&
                          same(STBYBATCH, sys(names::SYSCONSTCLASS::Msg::STOCKBYBATCH())) &&
                          same(SQTYWIDTH, sys(names::SYSCONSTCLASS::Msg::STQTYWIDTH())) &&
                          same(PBATCHNOWIDTH, glob(names::GLOBALCONSTCLASS::Msg::BHNOWIDTH())) &&
                          same(PPR3DECIMAL, glob(names::GLOBALCONSTCLASS::Msg::PR3DECIMAL()));
    if (!all_same && !LFIRSTTIME) {
        if (has_method(GOMAINWINDOW, names::settings_pages::msg::CHECKDBFFORVARIFY()))
            rt::send(GOMAINWINDOW, names::settings_pages::msg::CHECKDBFFORVARIFY());
        // A change in the batch number width also calls for CREATENTX, and it comes after the
        // table check. Both messages are sent only if the main window has such a method.
        if (!same(PBATCHNOWIDTH, glob(names::GLOBALCONSTCLASS::Msg::BHNOWIDTH())) &&
            has_method(GOMAINWINDOW, names::settings_pages::msg::CREATENTX()))
            rt::send(GOMAINWINDOW, names::settings_pages::msg::CREATENTX(), {rt::Value(true), rt::Value(false)});
    }
    // Applies only when MULTIGODOWN has just been turned on: it must be true now and differ from
    // the copy taken at opening. The accounts table must also exist.
    if (rt::is_true(sys(names::SYSCONSTCLASS::Msg::MULTIGODOWN())) &&
        !same(PMULTIGODOWN, sys(names::SYSCONSTCLASS::Msg::MULTIGODOWN())) &&
        os::exists(DEFAULTDIR(core::CompanyFile::dbf(::names::tables_accounts::cls::ACCOUNT()))))
        rt::call_function(names::settings_pages::fn::STKLOCBALVALID(), {});
    return rt::Value(true);
}

// The class description is built at the first call and kept in a local static, so later calls
// return the same object. It draws on kWindow, the same declaration from which INIT creates the
// controls.
const rt::Class& DEFKNCONST::static_class() {
    using W = DEFKNCONST;
    static const rt::Class& c = ui::window_class<W>("DEFKNCONST", gui::DIALOGWINDOW::static_class(), K::kWindow)
                                    .declared()
                                    .build();
    return c;
}

}  // namespace settings_pages

// The second edition's "Company Information" window: composition
// retailer, VAT in rates, the purchase posting accounts and the billing
// rate, changed on the settings object and saved with the constants.
#include "platform/dbf/classes.h"
#include "platform/gui/event.h"
#include "platform/gui/messages.h"
#include "platform/gui/names.cls.h"
#include "platform/gui/winconst.h"
#include "platform/gui/window.names.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "settings/edconst.h"
#include "settings/pages/names.cls.h"
#include "settings/pages/qxpages.h"
#include "settings/pages/qxpages.names.h"
#include "settings/sysconst.names.h"
#include "tables/accounts/chart.names.h"
#include "tables/accounts/names.cls.h"
#include "ui/controls/names.cls.h"
#include "util/context.h"

namespace guic = names::platform_gui::cls;
namespace uic = names::ui_controls::cls;

namespace settings_pages {

namespace COMPANYOPTIONWINDOW_decl {
using gui::ControlKind;
// Typed account codes turn to upper case in the edit itself.
constexpr uint32_t kCode = gui::ES_UPPERCASE;
// The user can pick from the list but not type into it.
constexpr uint32_t kList = gui::CBS_DROPDOWNLIST;
// The four account rows sit 14 units apart at 50, 64, 78 and 92, each with a code edit and a name
// list side by side; their labels are one unit lower. The group box spans 38 to 108 and so
// encloses the last row, which ends at 104. A combo box height of 80 includes its dropped-down
// part. The names must match the Ctl symbols by which the methods fetch the controls.
constexpr ui::ControlDecl kControls[] = {
    {100,
     "ODCCOMPOSITION",
     &guic::CHECKBOX,
     ControlKind::CheckBox,
     "Sales as Composition Retailer",
     {10, 8, 150, 10},
     0,
     "Sales as Composition Retailer"},
    {101,
     "ODCINCLUDEVAT",
     &guic::CHECKBOX,
     ControlKind::CheckBox,
     "Include VAT Suffered in Rates",
     {10, 22, 150, 10},
     0,
     "Include VAT Suffered in Rates"},
    {102, "ODCMPDISCAC", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {66, 50, 40, 12}, kCode, "Discount    :"},
    {103, "ODCMPDISCACNAME", &uic::TBCOMBOBOX, ControlKind::ComboBox, "", {110, 50, 130, 80}, kList, "Discount    :"},
    {104, "ODCMPOTHADJAC", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {66, 64, 40, 12}, kCode, "Oth. Adj     :"},
    {105,
     "ODCMPOTHADJACNAME",
     &uic::TBCOMBOBOX,
     ControlKind::ComboBox,
     "",
     {110, 64, 130, 80},
     kList,
     "Oth. Adj     :"},
    {106, "ODCMPAMTDIFFAC", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {66, 78, 40, 12}, kCode, "Amount Diff. :"},
    {107,
     "ODCMPAMTDIFFACNAME",
     &uic::TBCOMBOBOX,
     ControlKind::ComboBox,
     "",
     {110, 78, 130, 80},
     kList,
     "Amount Diff. :"},
    {108, "ODCMPTAXDIFFAC", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {66, 92, 40, 12}, kCode, "Tax Diff.  :"},
    {109, "ODCMPTAXDIFFACNAME", &uic::TBCOMBOBOX, ControlKind::ComboBox, "", {110, 92, 130, 80}, kList, "Tax Diff.  :"},
    {110, "OCCPBOK", &guic::PUSHBUTTON, ControlKind::DefPushButton, "&Ok", {120, 136, 50, 14}, 0, "&Ok"},
    {111, "OCCDESTROY", &guic::PUSHBUTTON, ControlKind::PushButton, "&Cancel", {176, 136, 50, 14}, 0, "&Cancel"},
    {112,
     "ODCMBILLRT",
     &uic::TBCOMBOBOX,
     ControlKind::ComboBox,
     "",
     {110, 114, 100, 80},
     kList,
     "Billing Rate in Invoice  :"},
    {113,
     "ODCGBPPOSTAC",
     &uic::TBGROUPBOX,
     ControlKind::GroupBox,
     "Define Posting A/c for Purchase",
     {4, 38, 242, 70},
     0,
     "Define Posting A/c for Purchase"},
    {114, "ODCSC_PDISCAC", &uic::TBFIXEDTEXT, ControlKind::Text, "Discount    :", {10, 51, 54, 10}, 0, "Discount    :"},
    {115,
     "ODCSC_POTHADJAC",
     &uic::TBFIXEDTEXT,
     ControlKind::Text,
     "Oth. Adj     :",
     {10, 65, 54, 10},
     0,
     "Oth. Adj     :"},
    {116,
     "ODCSC_PAMTDIFFAC",
     &uic::TBFIXEDTEXT,
     ControlKind::Text,
     "Amount Diff. :",
     {10, 79, 54, 10},
     0,
     "Amount Diff. :"},
    {117,
     "ODCSC_PTAXDIFFAC",
     &uic::TBFIXEDTEXT,
     ControlKind::Text,
     "Tax Diff.  :",
     {10, 93, 54, 10},
     0,
     "Tax Diff.  :"},
    {118,
     "ODCSC_BILLRT",
     &uic::TBFIXEDTEXT,
     ControlKind::Text,
     "Billing Rate in Invoice  :",
     {10, 115, 96, 10},
     0,
     "Billing Rate in Invoice  :"},
};
// Used both by INIT, for the layout and controls, and by static_class, so the window and its class
// come from one declaration.
constexpr ui::WindowDecl kWindow{
    "CompanyOptionWindow", {0, 0, 250, 156}, "Company Information", {"MS Shell Dlg", 8}, kControls};

// The purchase posting accounts: the setting, its code edit and its list of
// account names.
struct Account {
    // The three members hold symbol functions, not symbols, which lets the table be constant; call
    // them, as in s.code(), to get the symbol.
    rt::NameConstant setting;
    rt::NameConstant code;
    rt::NameConstant names;
};
using Ctl = names::settings_pages::COMPANYOPTIONWINDOW::Ctl;
// The loops in INIT, POSTINIT, the two event handlers and PBOK run over this table. A further
// account needs a row here and its controls in kControls, with no change to the loops.
constexpr Account kAccounts[] = {
    {&names::SYSCONSTCLASS::Msg::PDISCAC, &Ctl::ODCMPDISCAC, &Ctl::ODCMPDISCACNAME},
    {&names::SYSCONSTCLASS::Msg::POTHADJAC, &Ctl::ODCMPOTHADJAC, &Ctl::ODCMPOTHADJACNAME},
    {&names::SYSCONSTCLASS::Msg::PAMTDIFFAC, &Ctl::ODCMPAMTDIFFAC, &Ctl::ODCMPAMTDIFFACNAME},
    {&names::SYSCONSTCLASS::Msg::PTAXDIFFAC, &Ctl::ODCMPTAXDIFFAC, &Ctl::ODCMPTAXDIFFACNAME}};
}  // namespace COMPANYOPTIONWINDOW_decl

namespace {
namespace CO = COMPANYOPTIONWINDOW_decl;

// Without a settings object this gives an empty value, which the callers turn into false or an
// empty string.
rt::Value co_sys(const rt::Symbol& name) { return GOSYSCONST.is_object() ? rt::access(GOSYSCONST, name) : rt::Value(); }
// Compares identity, not content: true when both values refer to the same object. Two values that
// are not objects never match, so a missing control is not taken for another one.
bool co_same(const rt::Value& a, const rt::Value& b) {
    return a.is_object() && b.is_object() && a.object_value() == b.object_value();
}
}  // namespace

// The cast is needed because ui::control takes a window that is not const, while this method can
// be called on a const one.
rt::Value COMPANYOPTIONWINDOW::ctl(rt::Symbol member) const {
    return ui::control(const_cast<COMPANYOPTIONWINDOW&>(*this), member);
}

// The order is fixed by what each step needs: the base INIT sets up the dialog, create_controls
// adds the controls, and POSTINIT fills them, so it comes last.
rt::Value COMPANYOPTIONWINDOW::INIT(rt::Args a) {
    PREINIT({a[0], a[1]});
    gui::DIALOGWINDOW::INIT({a[0], rt::Value(CO::kWindow.layout), rt::Value(true)});
    ui::create_controls(*this, CO::kWindow);
    for (const CO::Account& s : CO::kAccounts) {
        // The length limit and the picture both stand for seven characters; change them together.
        set_limit(ctl(s.code()), 7);
        set_picture(ctl(s.code()), "XXXXXXX");
    }
    rt::Value self(this);
    set_caption("Company Information");
    set_hyperlabel(gui::make_hyperlabel(names::settings_pages::cls::COMPANYOPTIONWINDOW(), "Company Information"));
    POSTINIT({a[0], a[1]});
    return self;
}

// Loads the settings into the controls. The code edits are filled before the name lists, because
// each list takes its selection from the code beside it.
rt::Value COMPANYOPTIONWINDOW::POSTINIT(rt::Args a) {
    const bool composition = rt::is_true(co_sys(names::SYSCONSTCLASS::Msg::COMPOSITION()));
    set_value(ctl(names::settings_pages::COMPANYOPTIONWINDOW::Ctl::ODCCOMPOSITION()), rt::Value(composition));
    set_value(ctl(names::settings_pages::COMPANYOPTIONWINDOW::Ctl::ODCINCLUDEVAT()),
              rt::Value(rt::is_true(co_sys(names::SYSCONSTCLASS::Msg::INCLUDEVAT()))));
    // The VAT box can be used only by a composition retailer. Its stored tick is shown even while
    // it is disabled, and PBOK writes it back.
    enable(ctl(names::settings_pages::COMPANYOPTIONWINDOW::Ctl::ODCINCLUDEVAT()), composition);
    for (const CO::Account& s : CO::kAccounts)
        set_value(ctl(s.code()), rt::Value(rt::string_or_empty(co_sys(s.setting()))));
    // The list must be filled before its value is set, so that there is an entry to select. The
    // setting holds the letter, not the text: "N" shows NET RATE.
    fill_list(
        ctl(names::settings_pages::COMPANYOPTIONWINDOW::Ctl::ODCMBILLRT()),
        {choice("M.R.P. + Tax", rt::Value("S")), choice("M.R.P.", rt::Value("M")), choice("PUR. RATE", rt::Value("P")),
         choice("NET RATE", rt::Value("N")), choice("SALE RATE", rt::Value("E"))});
    set_value(ctl(names::settings_pages::COMPANYOPTIONWINDOW::Ctl::ODCMBILLRT()),
              rt::Value(rt::string_or_empty(co_sys(names::SYSCONSTCLASS::Msg::BILLRT()))));
    // Without an account table the name lists are disabled, but the code edits stay usable and
    // their contents are still saved.
    const bool accounts = company_file(core::CompanyFile::dbf(names::tables_accounts::cls::ACCOUNT()));
    for (const CO::Account& s : CO::kAccounts) {
        if (!accounts) {
            enable(ctl(s.names()), false);
            continue;
        }
        // The list shows the account name and carries the account code as its value, so the code
        // from the edit can be set directly to select the matching name.
        fill_from_table(ctl(s.names()), names::tables_accounts::cls::ACCOUNT(), names::ACCOUNT::Fld::ACNAME(),
                        names::ACCOUNT::Fld::ACISNO());
        set_value(ctl(s.names()), value_of(ctl(s.code())));
    }
    gui::DIALOGWINDOW::POSTINIT({a[0], a[1]});
    return rt::Value(true);
}

rt::Value COMPANYOPTIONWINDOW::SHOW(rt::Args a) {
    // Keeps the object alive while the base call runs, since PBOK destroys the window and RTNVAL
    // is read afterwards.
    rt::Ref<COMPANYOPTIONWINDOW> keep(this);
    gui::DIALOGWINDOW::SHOW(a);
    return rt::Value(RTNVAL);
}

rt::Value COMPANYOPTIONWINDOW::BUTTONCLICK(gui::EVENT* e) {
    rt::Value r = gui::DIALOGWINDOW::BUTTONCLICK(e);
    auto* ce = dynamic_cast<gui::CONTROLEVENT*>(e);
    // Follows the composition box at once, by the rule POSTINIT applies at the start. Just the
    // enabled state changes; a tick in the VAT box stays as it was.
    if (ce && co_same(ce->control, ctl(names::settings_pages::COMPANYOPTIONWINDOW::Ctl::ODCCOMPOSITION())))
        enable(ctl(names::settings_pages::COMPANYOPTIONWINDOW::Ctl::ODCINCLUDEVAT()), ticked(ce->control));
    return r;
}

rt::Value COMPANYOPTIONWINDOW::EDITFOCUSCHANGE(gui::EVENT* e) {
    rt::Value r = gui::DIALOGWINDOW::EDITFOCUSCHANGE(e);
    auto* f = dynamic_cast<gui::EDITFOCUSCHANGEEVENT*>(e);
    // Other events and an edit gaining the focus are ignored; a code is checked when the user
    // leaves its edit.
    if (!f || f->gotfocus) return r;
    for (const CO::Account& s : CO::kAccounts)
        if (co_same(f->control, ctl(s.code()))) {
            // Gets the edit and the list of the same row, so that the typed code is checked
            // together with the name shown beside it.
            CHECKPOSTACCODE(ctl(s.code()), ctl(s.names()));
            break;
        }
    return r;
}

rt::Value COMPANYOPTIONWINDOW::LISTBOXSELECT(gui::EVENT* e) {
    rt::Value r = gui::DIALOGWINDOW::LISTBOXSELECT(e);
    auto* ce = dynamic_cast<gui::CONTROLEVENT*>(e);
    if (!ce) return r;
    for (const CO::Account& s : CO::kAccounts)
        if (co_same(ce->control, ctl(s.names()))) {
            // Copies the picked account's code into the edit, the control PBOK reads. A list
            // without a value empties the edit.
            set_value(ctl(s.code()), rt::Value(rt::string_or_empty(value_of(ce->control))));
            break;
        }
    return r;
}

// Moves the controls' values to the settings object, saves, then closes. The controls have to be
// read before DESTROY, and the reference held here keeps the object valid until the return.
rt::Value COMPANYOPTIONWINDOW::PBOK() {
    rt::Ref<COMPANYOPTIONWINDOW> keep(this);
    // Set before the window is destroyed, so that SHOW can return it as the sign that the user
    // confirmed.
    RTNVAL = true;
    if (GOSYSCONST.is_object()) {
        rt::assign(GOSYSCONST, names::SYSCONSTCLASS::Msg::COMPOSITION(),
                   rt::Value(ticked(ctl(names::settings_pages::COMPANYOPTIONWINDOW::Ctl::ODCCOMPOSITION()))));
        rt::assign(GOSYSCONST, names::SYSCONSTCLASS::Msg::INCLUDEVAT(),
                   rt::Value(ticked(ctl(names::settings_pages::COMPANYOPTIONWINDOW::Ctl::ODCINCLUDEVAT()))));
        // Saves the codes from the edits, not from the lists, so a typed code is stored even where
        // the list is disabled.
        for (const CO::Account& s : CO::kAccounts)
            rt::assign(GOSYSCONST, s.setting(), rt::Value(rt::string_or_empty(value_of(ctl(s.code())))));
        rt::assign(GOSYSCONST, names::SYSCONSTCLASS::Msg::BILLRT(),
                   rt::Value(rt::string_or_empty(
                       value_of(ctl(names::settings_pages::COMPANYOPTIONWINDOW::Ctl::ODCMBILLRT())))));
    }
    SAVEQXCONST();
    // The window is asked whether it still exists, so that it is not destroyed a second time if it
    // went away during the save.
    if (alive()) DESTROY({});
    return rt::Value(true);
}

const rt::Class& COMPANYOPTIONWINDOW::static_class() {
    using W = COMPANYOPTIONWINDOW;
    // Built on the first call and kept; later calls return the same class object.
    static const rt::Class& c =
        ui::window_class<W>("COMPANYOPTIONWINDOW", gui::DIALOGWINDOW::static_class(), CO::kWindow)
            .declared()
            .build();
    return c;
}

}  // namespace settings_pages

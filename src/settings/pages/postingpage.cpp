// The first edition's "Posting A/c" page: the seven accounts the edition
// posts side amounts to, each typed as a code or picked by name, and the
// account-code check other settings windows use too.
#include "core/companypath.h"
#include "core/context.h"
#include "core/globalconst.names.h"
#include "platform/dbf/messages.h"
#include "platform/gui/event.h"
#include "platform/gui/listbox.names.h"
#include "platform/gui/winconst.h"
#include "platform/os/files.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/strfuncs.h"
#include "settings/pages/knpages.h"
#include "settings/pages/knpages.names.h"
#include "settings/pages/knpages2.names.h"
#include "settings/pages/names.cls.h"
#include "settings/pages/names.fn.h"
#include "settings/sysconst.names.h"
#include "tables/accounts/chart.names.h"
#include "tables/accounts/names.cls.h"
#include "ui/controls/combo.names.h"
#include "ui/controls/names.cls.h"
#include "util/context.h"
#include "util/files.h"
#include "util/ui.h"

namespace uic = names::ui_controls::cls;

namespace settings_pages {

namespace SYSCONSTPOSTINGTAB_decl {
using gui::ControlKind;
// ES_UPPERCASE makes the edit box turn typed letters into capitals, so a code typed as ab12
// arrives as AB12.
constexpr uint32_t kCode = gui::ES_UPPERCASE;
// A drop-down list takes no free typing, so a name can only be picked from the entries that
// POSTINIT fills in.
constexpr uint32_t kList = gui::CBS_DROPDOWNLIST;
// Each account takes a row of label, code edit and name list, 16 units below the one before: the
// edits stand at 20, 36 and so on to 116, with each label 2 units lower to line up with the text.
// The height of 80 on a list is that of its dropped-down part, which is why it may exceed the row
// spacing. The member names here must match those used in kAccounts, since controls are looked up
// by name.
constexpr ui::ControlDecl kControls[] = {
    {100, "ODCMDISC_AC", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {70, 20, 40, 12}, kCode, ""},
    {101, "ODCMDISC_ACNAME", &uic::TBCOMBOBOX, ControlKind::ComboBox, "", {114, 20, 150, 80}, kList, ""},
    {102, "ODCMCASHDISCAC", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {70, 36, 40, 12}, kCode, ""},
    {103, "ODCMCASHDISCACNAME", &uic::TBCOMBOBOX, ControlKind::ComboBox, "", {114, 36, 150, 80}, kList, ""},
    {104, "ODCMROUND_AC", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {70, 52, 40, 12}, kCode, ""},
    {105, "ODCMROUND_ACNAME", &uic::TBCOMBOBOX, ControlKind::ComboBox, "", {114, 52, 150, 80}, kList, ""},
    {106, "ODCMOTH_AC", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {70, 68, 40, 12}, kCode, ""},
    {107, "ODCMOTHAC_NAME", &uic::TBCOMBOBOX, ControlKind::ComboBox, "", {114, 68, 150, 80}, kList, ""},
    {108, "ODCMFREIGHT_AC", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {70, 84, 40, 12}, kCode, ""},
    {109, "ODCMFREIGHT_ACNAME", &uic::TBCOMBOBOX, ControlKind::ComboBox, "", {114, 84, 150, 80}, kList, ""},
    {110, "ODCMOCT_AC", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {70, 100, 40, 12}, kCode, ""},
    {111, "ODCMOCT_ACNAME", &uic::TBCOMBOBOX, ControlKind::ComboBox, "", {114, 100, 150, 80}, kList, ""},
    {112, "ODCTXTDISC_AC", &uic::TBFIXEDTEXT, ControlKind::Text, "Discount:", {12, 22, 56, 10}, 0, "Discount:"},
    {113, "ODCTXTCASHDISCAC", &uic::TBFIXEDTEXT, ControlKind::Text, "Cash Disc.:", {12, 38, 56, 10}, 0, "Cash Disc.:"},
    {114, "ODCTXTROUND_AC", &uic::TBFIXEDTEXT, ControlKind::Text, "Round Off:", {12, 54, 56, 10}, 0, "Round Off:"},
    {115, "ODCTXTOTH_AC", &uic::TBFIXEDTEXT, ControlKind::Text, "Other Adj.:", {12, 70, 56, 10}, 0, "Other Adj.:"},
    {116, "ODCTXTFREIGHT_AC", &uic::TBFIXEDTEXT, ControlKind::Text, "Freight:", {12, 86, 56, 10}, 0, "Freight:"},
    {117, "ODCTXTOCT_AC", &uic::TBFIXEDTEXT, ControlKind::Text, "Octroi:", {12, 102, 56, 10}, 0, "Octroi:"},
    {118,
     "ODCGROUPBOX1",
     &uic::TBGROUPBOX,
     ControlKind::GroupBox,
     "Define Posting A/c ",
     {4, 6, 270, 130},
     0,
     "Define Posting A/c "},
    {119, "ODCTXTINTRAC1", &uic::TBFIXEDTEXT, ControlKind::Text, "Tax Diff.", {12, 118, 56, 10}, 0, "Tax Diff."},
    {120, "ODCMTXDIFAC", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {70, 116, 40, 12}, kCode, ""},
    {121, "ODCMTXDIFACNAME", &uic::TBCOMBOBOX, ControlKind::ComboBox, "", {114, 116, 150, 80}, kList, ""},
};
// WS_CHILD makes this a page that lives inside a parent window instead of a window of its own.
constexpr ui::WindowDecl kWindow{"SYSCONSTPOSTINGTAB", {0, 0, 373, 268}, "", {"MS Shell Dlg", 8}, kControls, nullptr,
                                 gui::WS_CHILD};

// The setting is also the key of its stored row.
struct Account {
    // A pointer to a function that yields the symbol, so it is called as acc.setting() wherever
    // the name is needed.
    rt::NameConstant setting;
    rt::Symbol code;  // the code edit's member
    rt::Symbol list;  // the name list's member
};
// Ties each setting to its pair of controls. Loading, checking, picking and saving all loop over
// this table, so a new account needs an entry here as well as its controls in kControls. The
// discount entry is the one that LISTBOXSELECT treats apart.
const Account kAccounts[] = {
    {&names::SYSCONSTCLASS::Msg::DISC_AC, names::settings_pages::SYSCONSTPOSTINGTAB::Ctl::ODCMDISC_AC(),
     names::settings_pages::SYSCONSTPOSTINGTAB::Ctl::ODCMDISC_ACNAME()},
    {&names::SYSCONSTCLASS::Msg::CDISC_AC, names::settings_pages::SYSCONSTPOSTINGTAB::Ctl::ODCMCASHDISCAC(),
     names::settings_pages::SYSCONSTPOSTINGTAB::Ctl::ODCMCASHDISCACNAME()},
    {&names::SYSCONSTCLASS::Msg::ROUND_AC, names::settings_pages::SYSCONSTPOSTINGTAB::Ctl::ODCMROUND_AC(),
     names::settings_pages::SYSCONSTPOSTINGTAB::Ctl::ODCMROUND_ACNAME()},
    {&names::SYSCONSTCLASS::Msg::OTH_AC, names::settings_pages::SYSCONSTPOSTINGTAB::Ctl::ODCMOTH_AC(),
     names::settings_pages::SYSCONSTPOSTINGTAB::Ctl::ODCMOTHAC_NAME()},
    {&names::SYSCONSTCLASS::Msg::FREIGHT_AC, names::settings_pages::SYSCONSTPOSTINGTAB::Ctl::ODCMFREIGHT_AC(),
     names::settings_pages::SYSCONSTPOSTINGTAB::Ctl::ODCMFREIGHT_ACNAME()},
    {&names::SYSCONSTCLASS::Msg::OCT_AC, names::settings_pages::SYSCONSTPOSTINGTAB::Ctl::ODCMOCT_AC(),
     names::settings_pages::SYSCONSTPOSTINGTAB::Ctl::ODCMOCT_ACNAME()},
    {&names::SYSCONSTCLASS::Msg::TXDIFAC, names::settings_pages::SYSCONSTPOSTINGTAB::Ctl::ODCMTXDIFAC(),
     names::settings_pages::SYSCONSTPOSTINGTAB::Ctl::ODCMTXDIFACNAME()},
};
// Settings the Account page edits in the global settings object, kept in
// the system constants too.
constexpr rt::NameConstant kCopied[] = {
    &names::GLOBALCONSTCLASS::Msg::REBATEAC,        &names::GLOBALCONSTCLASS::Msg::INTRAC,
    &names::GLOBALCONSTCLASS::Msg::LASTYEARCOIS,    &names::GLOBALCONSTCLASS::Msg::SECLASTYEARCOIS,
    &names::GLOBALCONSTCLASS::Msg::THILASTYEARCOIS, &names::GLOBALCONSTCLASS::Msg::FOULASTYEARCOIS,
    &names::GLOBALCONSTCLASS::Msg::FIVLASTYEARCOIS, &names::GLOBALCONSTCLASS::Msg::SLASTYEARCO,
    &names::GLOBALCONSTCLASS::Msg::SSECLASTYEARCO,  &names::GLOBALCONSTCLASS::Msg::STHILASTYEARCO,
    &names::GLOBALCONSTCLASS::Msg::SFOULASTYEARCO,  &names::GLOBALCONSTCLASS::Msg::SFIVLASTYEARCO};
}  // namespace SYSCONSTPOSTINGTAB_decl

namespace {
namespace PO = SYSCONSTPOSTINGTAB_decl;

// Looks for the account table's file in the company's data directory without opening it. When it
// is absent, CHECKACCODE accepts whatever was typed and POSTINIT turns the name lists off.
bool accounts_exist() {
    return os::exists(DEFAULTDIR(core::CompanyFile::dbf(::names::tables_accounts::cls::ACCOUNT())));
}
// Compares identity, not content. Both values must hold an object, so two nil values do not count
// as the same control.
bool same_object(const rt::Value& a, const rt::Value& b) {
    return a.is_object() && b.is_object() && a.object_value() == b.object_value();
}
}  // namespace

// Looks the typed code up in the account table and brings the name list into line with it. The
// result is true on every path, so a caller learns of a refused code from the emptied controls and
// not from the return value.
bool CHECKACCODE(const rt::Value& code_control, const rt::Value& name_control, const rt::Value& owner) {
    if (!accounts_exist()) return true;
    // The code is kept as typed for the seek; trimming serves only the test for blank. A code of
    // three spaces thus counts as blank and clears the name without a message.
    std::string code = rt::string_or_empty(value_of(code_control));
    if (rt::alltrim(code).empty()) {
        set_value(name_control, rt::Value(""));
        return true;
    }
    // Stays false unless the table is in use and the seek succeeds; everything else ends in the
    // error branch below.
    bool found = false;
    if (rt::Ref<rt::Object> t = rt::try_create(names::tables_accounts::cls::ACCOUNT())) {
        rt::Value tv(t.get());
        if (rt::is_true(rt::access(tv, dbf::msg::USED()))) {
            // SEEK searches the order that is current, so the code order has to be chosen first.
            rt::send(tv, dbf::msg::SETORDER(), {names::ACCOUNT::Tag::AC_SR()});
            found = rt::is_true(rt::send(tv, dbf::msg::SEEK(), {rt::Value(code)}));
        }
        // Sent whether or not the table reported itself in use, so both outcomes leave through the
        // same close.
        rt::send(tv, dbf::msg::CLOSE());
    }
    if (found) {
        // The list is given the code, not the name: its entries show ACNAME but carry ACISNO as
        // their value, as filled in POSTINIT.
        set_value(name_control, rt::Value(code));
    } else {
        // The message comes first and both controls are emptied after it, so a refused code does
        // not stay behind for SCSAVETAB to store.
        util::ui().error_box(owner, "Account Code Doesn't Exist");
        set_value(code_control, rt::Value(""));
        set_value(name_control, rt::Value(""));
    }
    return true;
}

// Builds the controls from kWindow, then sets fonts and input pictures. The stored values are not
// loaded here but in POSTINIT.
rt::Value SYSCONSTPOSTINGTAB::INIT(rt::Args a) {
    begin(PO::kWindow, a);
    rt::Value bold = bold_font();
    // Labels and the group box turn bold; edits and lists keep the font they were made with.
    for (const ui::ControlDecl& c : PO::kControls)
        if (c.kind == gui::ControlKind::Text || c.kind == gui::ControlKind::GroupBox)
            set_font(ui::control(*this, rt::Symbol(c.member)), bold);
    // Seven X positions let a code hold up to seven characters of any kind.
    for (const PO::Account& acc : PO::kAccounts) set_picture(ctl(acc.code), "XXXXXXX");
    finish(PO::kWindow, names::settings_pages::cls::SYSCONSTPOSTINGTAB(), "", a);
    return rt::Value(this);
}

// Loads the page in two passes: first the codes, which need no account table, then the name lists,
// which do.
rt::Value SYSCONSTPOSTINGTAB::POSTINIT(rt::Args a) {
    gui::DIALOGWINDOW::POSTINIT({a[0], a[1]});
    rt::Array rows = kn_group_rows(names::settings_pages::fn::POSTINGKNTABARRAY(), true);
    for (const PO::Account& acc : PO::kAccounts) {
        // Rows are matched by the setting's name. An account without a row leaves its controls as
        // they are.
        rt::Value row = find_row(rows, acc.setting().name());
        if (!row.is_nil()) set_value(ctl(acc.code), rt::Value(row_text(row)));
    }
    // The table is opened once and shared by all the lists, then closed after the last one.
    if (accounts_exist()) {
        rt::Ref<rt::Object> t = rt::try_create(names::tables_accounts::cls::ACCOUNT());
        rt::Value tv(t.get());
        for (const PO::Account& acc : PO::kAccounts) {
            rt::Value list = ctl(acc.list);
            if (t) {
                // Each fill starts from the first record, so it does not depend on where the fill
                // for the previous list left the table.
                rt::send(tv, dbf::msg::GOTOP());
                rt::send(list, names::ui::TBCOMBOBOX::Msg::FILLUSINGBLANK(),
                         {tv, rt::Value(names::ACCOUNT::Fld::ACNAME()), rt::Value(names::ACCOUNT::Fld::ACISNO())});
            }
            // The value is set after the fill because an entry has to be in the list before it can
            // be selected. The row holds a code, which is also what the list uses as its value.
            rt::Value row = find_row(rows, acc.setting().name());
            if (!row.is_nil()) set_value(list, rt::Value(row_text(row)));
        }
        if (t) rt::send(tv, dbf::msg::CLOSE());
    } else {
        // Without the table there are no names to offer. The code edits stay usable, and
        // CHECKACCODE lets their contents pass.
        for (const PO::Account& acc : PO::kAccounts) enable(ctl(acc.list), false);
    }
    return rt::Value();
}

// Checks a code when the user leaves its edit box.
rt::Value SYSCONSTPOSTINGTAB::EDITFOCUSCHANGE(gui::EVENT* e) {
    rt::Value r = gui::DIALOGWINDOW::EDITFOCUSCHANGE(e);
    auto* f = dynamic_cast<gui::EDITFOCUSCHANGEEVENT*>(e);
    // The event comes both on gaining and on losing focus; a code is complete only at the loss, so
    // the gain is ignored.
    if (!f || f->gotfocus) return r;
    for (const PO::Account& acc : PO::kAccounts)
        if (same_object(f->control, ctl(acc.code))) {
            // The page passes itself as owner so that the error box belongs to this window.
            CHECKACCODE(ctl(acc.code), ctl(acc.list), rt::Value(this));
            break;
        }
    return r;
}

// Carries a picked name back to the code edit, the reverse of what CHECKACCODE does. The discount
// list has its own path because its choice also governs a control on another page.
rt::Value SYSCONSTPOSTINGTAB::LISTBOXSELECT(gui::EVENT* e) {
    rt::Value r = gui::DIALOGWINDOW::LISTBOXSELECT(e);
    auto* ce = dynamic_cast<gui::CONTROLEVENT*>(e);
    if (!ce) return r;
    rt::Value disc = ctl(names::settings_pages::SYSCONSTPOSTINGTAB::Ctl::ODCMDISC_ACNAME());
    if (same_object(ce->control, disc)) {
        // The discount account is found by its name.
        std::string name = rt::string_or_empty(rt::access(disc, ::names::gui::LISTBOX::Msg::CURRENTITEM()));
        // Remains nil if the table object cannot be made, in which case the code edit is set to an
        // empty string below.
        rt::Value code;
        if (rt::Ref<rt::Object> t = rt::try_create(names::tables_accounts::cls::ACCOUNT())) {
            rt::Value tv(t.get());
            // The search is by name here, so the name order replaces the code order that
            // CHECKACCODE uses, and the key is put in capitals.
            rt::send(tv, dbf::msg::SETORDER(), {names::ACCOUNT::Tag::AC_NM()});
            rt::send(tv, dbf::msg::SEEK(), {rt::Value(rt::upper(name))});
            code = rt::send(tv, dbf::msg::FIELDGET(), {rt::Value(names::ACCOUNT::Fld::ACISNO())});
            rt::send(tv, dbf::msg::CLOSE());
        }
        set_value(ctl(names::settings_pages::SYSCONSTPOSTINGTAB::Ctl::ODCMDISC_AC()),
                  rt::Value(rt::string_or_empty(code)));
        // The page can sit in different owners, so the owner is asked whether it has a system tab
        // before that tab is read. Otherwise the result is nil.
        rt::Value system =
            owner().is_object() && rt::is_access(*owner().object_value(),
                                                 names::settings_pages::DEFKNCONST::Msg::OTPSYSCONSTSYSTEMTAB())
                ? rt::access(owner(), names::settings_pages::DEFKNCONST::Msg::OTPSYSCONSTSYSTEMTAB())
                : rt::Value();
        // The same question is put to the system tab, since it may be nil or lack this control.
        rt::Value only_tp =
            system.is_object() && rt::is_access(*system.object_value(),
                                                names::settings_pages::SYSCONSTSYSTEMTAB::Ctl::ODCMONLYTPDISC())
                ? rt::access(system, names::settings_pages::SYSCONSTSYSTEMTAB::Ctl::ODCMONLYTPDISC())
                : rt::Value();
        // The option depends on a discount account being chosen: picking the blank entry disables
        // it, picking a name enables it.
        enable(only_tp, !rt::alltrim(name).empty());
        // Returns before the general loop, which would overwrite the code just found with the
        // list's own value.
        return r;
    }
    // For the other six accounts the list's value is already the code, so no table is needed.
    for (const PO::Account& acc : PO::kAccounts)
        if (same_object(ce->control, ctl(acc.list)))
            set_value(ctl(acc.code), rt::Value(rt::string_or_empty(value_of(ce->control))));
    return r;
}

// Moves the codes from the edits into GOSYSCONST. The edits are the source, not the lists, so a
// code typed while the lists are disabled is kept too.
rt::Value SYSCONSTPOSTINGTAB::SCSAVETAB() {
    for (const PO::Account& acc : PO::kAccounts)
        if (GOSYSCONST.is_object())
            rt::assign(GOSYSCONST, acc.setting(), rt::Value(rt::string_or_empty(value_of(ctl(acc.code)))));
    // Follows the assignments, so the new codes are already in GOSYSCONST when it runs. The rows
    // it returns are not needed here.
    kn_group_rows(names::settings_pages::fn::POSTINGKNTABARRAY(), true);
    // Both objects must exist for the copy. Each symbol serves as the name to read in one and to
    // write in the other, so the two need members of the same name.
    if (GOSYSCONST.is_object() && GOGLOBALCONST.is_object())
        for (auto s : PO::kCopied) rt::assign(GOSYSCONST, s(), rt::access(GOGLOBALCONST, s()));
    return rt::Value(true);
}

const rt::Class& SYSCONSTPOSTINGTAB::static_class() {
    using W = SYSCONSTPOSTINGTAB;
    // Built on the first call and shared afterwards. The parent class is fetched in the same
    // expression, so it exists before this one is built on it.
    static const rt::Class& c =
        ui::window_class<W>("SYSCONSTPOSTINGTAB", gui::DIALOGWINDOW::static_class(), PO::kWindow)
            .declared()
            .build();
    return c;
}

}  // namespace settings_pages

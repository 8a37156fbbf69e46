/*
 * Runs a modal-style form over two binding tables, kTexts and kSwitches, which drive both the
 * loading and the storing of values. INIT sets up the controls with their fonts, field specs and
 * length limits. SHOW calls RESKNREPCONST, fills the three lists, copies the rows from
 * UPDATEREPPARAMETERS into the controls and only then displays the window. PBOK goes the other
 * way: controls to settings, then SAVEKNREPCONST, then UPDATEREPPARAMETERS with true, then
 * DESTROY. PBCANCEL only destroys the window. A new constant needs a control in kControls and an
 * entry in one of the binding tables.
 */
#include "settings/pages/repconstdlg.h"

#include "core/globalconst.names.h"
#include "core/names.cls.h"
#include "platform/dbf/messages.h"
#include "platform/gui/messages.h"
#include "platform/gui/names.cls.h"
#include "platform/gui/values.h"
#include "platform/gui/winconst.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/functions.h"
#include "settings/pages/names.fn.h"
#include "settings/pages/pagekit.h"
#include "settings/pages/repconstdlg.names.h"
#include "settings/repconst.h"
#include "settings/sysconst.names.h"
#include "ui/controls/names.cls.h"
#include "util/context.h"

namespace guic = names::platform_gui::cls;
namespace uic = names::ui_controls::cls;

namespace settings_pages {

namespace DEFREPCONST_decl {
using gui::ControlKind;
// A drop-down list lets the user pick an entry but not type one, so the value of these boxes comes
// from the Choice tables below.
constexpr uint32_t kList = gui::CBS_DROPDOWNLIST;
// Each member name here must match a name in the class's Ctl scope, because INIT finds the
// controls by this text and the binding tables by that symbol. Rectangles are left, top, width and
// height; for a combo box the height covers the opened list too, so 80 for the customer list
// leaves room for more entries than 40 does.
constexpr ui::ControlDecl kControls[] = {
    {100,
     "ODCCUSTLISTOPT",
     &guic::COMBOBOX,
     ControlKind::ComboBox,
     "",
     {100, 6, 90, 80},
     kList,
     "Customer Selection By:"},
    {101,
     "ODCAGEINGBYDATE",
     &guic::COMBOBOX,
     ControlKind::ComboBox,
     "",
     {306, 6, 90, 40},
     kList,
     "Outstanding/Ageing From:"},
    {102,
     "ODCPRODLISTOPT",
     &guic::COMBOBOX,
     ControlKind::ComboBox,
     "",
     {100, 22, 90, 40},
     kList,
     "Product Selection By:"},
    {103, "ODCUSERRATEPROMPT", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {46, 52, 60, 12}, 0, "Prompt:"},
    {104, "ODCUSERRATECB", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {162, 52, 234, 12}, 0, "Code Block:"},
    {105,
     "ODCMINCLCHLNQTY",
     &guic::CHECKBOX,
     ControlKind::CheckBox,
     "Include Challan Qty",
     {8, 76, 120, 10},
     0,
     "Include Challan Qty"},
    {106,
     "ODCMINCLFREEQTY",
     &guic::CHECKBOX,
     ControlKind::CheckBox,
     "Include Free Qty",
     {140, 76, 120, 10},
     0,
     "Include Free Qty"},
    {107,
     "ODCMINCLRPLQTY",
     &guic::CHECKBOX,
     ControlKind::CheckBox,
     "Include Repl Qty",
     {272, 76, 120, 10},
     0,
     "Include Repl Qty"},
    {108,
     "ODCMADDTAX",
     &guic::CHECKBOX,
     ControlKind::CheckBox,
     "Add Tax And Sc",
     {8, 92, 120, 10},
     0,
     "Add Tax And Sc"},
    {109,
     "ODCMADDABT",
     &guic::CHECKBOX,
     ControlKind::CheckBox,
     "Add l.Charges",
     {140, 92, 120, 10},
     0,
     "Add l.Charges"},
    {110,
     "ODCMLESSDISC",
     &guic::CHECKBOX,
     ControlKind::CheckBox,
     "Less Discount",
     {8, 108, 120, 10},
     0,
     "Less Discount"},
    {111,
     "ODCMLESSRTN",
     &guic::CHECKBOX,
     ControlKind::CheckBox,
     "Less Returns",
     {140, 108, 120, 10},
     0,
     "Less Returns"},
    {112,
     "ODCMLESSEXPBRK",
     &guic::CHECKBOX,
     ControlKind::CheckBox,
     "Less Expiry/Breakage",
     {272, 108, 120, 10},
     0,
     "Less Expiry/Breakage"},
    {113,
     "ODCMPRINTZEROQTY",
     &guic::CHECKBOX,
     ControlKind::CheckBox,
     "Print Zero Qty Product",
     {8, 124, 120, 10},
     0,
     "Print Zero Qty Product"},
    {114,
     "ODCMPRINTFREEQTY",
     &guic::CHECKBOX,
     ControlKind::CheckBox,
     "Print Free Qty",
     {140, 124, 120, 10},
     0,
     "Print Free Qty"},
    {115,
     "ODCMPRINTREPLQTY",
     &guic::CHECKBOX,
     ControlKind::CheckBox,
     "Print Repl Qty",
     {272, 124, 120, 10},
     0,
     "Print Repl Qty"},
    {116,
     "ODCMNILTRANPROD",
     &guic::CHECKBOX,
     ControlKind::CheckBox,
     "Nil Transaction Products",
     {8, 140, 120, 10},
     0,
     "Nil Transaction Products"},
    {117, "OCCPBOK", &uic::TBPUSHBUTTON, ControlKind::PushButton, "&Ok", {286, 160, 52, 14}, 0, "&Ok"},
    {118, "OCCPBCANCEL", &uic::TBPUSHBUTTON, ControlKind::PushButton, "&Cancel", {344, 160, 52, 14}, 0, "&Cancel"},
    {119,
     "ODCFIXEDTEXT1",
     &guic::FIXEDTEXT,
     ControlKind::Text,
     "Customer Selection By:",
     {8, 8, 90, 10},
     0,
     "Customer Selection By:"},
    {120,
     "ODCFIXEDTEXT2",
     &guic::FIXEDTEXT,
     ControlKind::Text,
     "Outstanding/Ageing From:",
     {206, 8, 98, 10},
     0,
     "Outstanding/Ageing From:"},
    {121, "ODCFIXEDTEXT3", &guic::FIXEDTEXT, ControlKind::Text, "Prompt:", {12, 54, 32, 10}, 0, "Prompt:"},
    {122, "ODCFIXEDTEXT4", &guic::FIXEDTEXT, ControlKind::Text, "Code Block:", {114, 54, 46, 10}, 0, "Code Block:"},
    {123,
     "ODCGROUPBOX1",
     &guic::GROUPBOX,
     ControlKind::GroupBox,
     "User Defined Rate",
     {4, 40, 398, 30},
     0,
     "User Defined Rate"},
    {124,
     "ODCFIXEDTEXT5",
     &guic::FIXEDTEXT,
     ControlKind::Text,
     "Product Selection By:",
     {8, 24, 90, 10},
     0,
     "Product Selection By:"},
};
// The height of 182 leaves 8 units below the buttons, which end at 160 + 14 = 174.
constexpr ui::WindowDecl kWindow{"DefRepConst", {0, 0, 406, 182}, "Report Constants", {"MS Shell Dlg", 8}, kControls};

// One list entry: the caption is what the user sees, the code is the value carried behind it.
struct Choice {
    const char* caption;
    const char* code;
};
// The order here does not reach the screen, since fill sorts by caption: Area comes first and User
// Defined last. The codes are what gets stored, so a caption may be reworded freely but a changed
// code would no longer match values already saved.
constexpr Choice kCustomers[] = {{"Schedule", "SC"},     {"Station", "SN"},  {"Area", "AR"}, {"Region", "RG"},
                                 {"Sales Person", "SP"}, {"Locality", "LC"}, {"MSR", "MR"},  {"User Defined", "UD"}};
constexpr Choice kAgeing[] = {{"Bill Date", "GLDATE"}, {"Due Date", "GLDUEDATE"}};
constexpr Choice kProducts[] = {{"Attributes", "ATT"}, {"Generic Names", "GEN"}};

// Ties a control to its row and its setting. The row's name is kept separately because it can
// differ from the setting's: REPCULSTOPT is the row for REPCUSTLISTOPT. The member is a Symbol
// obtained by a call, so kTexts is const and not constexpr.
struct Bound {
    rt::Symbol member;
    const char* row;
    rt::NameConstant setting;
};
// The lists and edits, then the switches.
const Bound kTexts[] = {{names::settings_pages::DEFREPCONST::Ctl::ODCCUSTLISTOPT(), "REPCULSTOPT",
                         &names::SYSCONSTCLASS::Msg::REPCUSTLISTOPT},
                        {names::settings_pages::DEFREPCONST::Ctl::ODCAGEINGBYDATE(), "REPAGEBYDT",
                         &names::SYSCONSTCLASS::Msg::REPAGEINGBYDATE},
                        {names::settings_pages::DEFREPCONST::Ctl::ODCUSERRATEPROMPT(), "REPUSERRT",
                         &names::SYSCONSTCLASS::Msg::REPUSERRATEPROMPT},
                        {names::settings_pages::DEFREPCONST::Ctl::ODCUSERRATECB(), "REPUSERRTCB",
                         &names::SYSCONSTCLASS::Msg::REPUSERRATECB},
                        {names::settings_pages::DEFREPCONST::Ctl::ODCPRODLISTOPT(), "REPPRODLISTOPT",
                         &names::SYSCONSTCLASS::Msg::REPPRODLISTOPT}};
// The switches: the setting, whose name is also its row's, and its box.
struct Switch {
    // A NameConstant is called to yield its symbol, which lets kSwitches be constexpr.
    rt::NameConstant setting;
    rt::NameConstant box;
};
using Ctl = names::settings_pages::DEFREPCONST::Ctl;
// SHOW looks up the row by the setting's own name, so INCLCHLNQTY reads the row "INCLCHLNQTY" and
// ticks ODCMINCLCHLNQTY. A switch whose row has another name does not fit this table.
constexpr Switch kSwitches[] = {{&names::GLOBALCONSTCLASS::Msg::INCLCHLNQTY, &Ctl::ODCMINCLCHLNQTY},
                                {&names::GLOBALCONSTCLASS::Msg::INCLFREEQTY, &Ctl::ODCMINCLFREEQTY},
                                {&names::GLOBALCONSTCLASS::Msg::INCLRPLQTY, &Ctl::ODCMINCLRPLQTY},
                                {&names::GLOBALCONSTCLASS::Msg::ADDTAX, &Ctl::ODCMADDTAX},
                                {&names::GLOBALCONSTCLASS::Msg::ADDABT, &Ctl::ODCMADDABT},
                                {&names::GLOBALCONSTCLASS::Msg::LESSDISC, &Ctl::ODCMLESSDISC},
                                {&names::GLOBALCONSTCLASS::Msg::LESSRTN, &Ctl::ODCMLESSRTN},
                                {&names::GLOBALCONSTCLASS::Msg::LESSEXPBRK, &Ctl::ODCMLESSEXPBRK},
                                {&names::GLOBALCONSTCLASS::Msg::PRINTZEROQTY, &Ctl::ODCMPRINTZEROQTY},
                                {&names::GLOBALCONSTCLASS::Msg::PRINTFREEQTY, &Ctl::ODCMPRINTFREEQTY},
                                {&names::GLOBALCONSTCLASS::Msg::PRINTREPLQTY, &Ctl::ODCMPRINTREPLQTY},
                                {&names::GLOBALCONSTCLASS::Msg::NILTRANPROD, &Ctl::ODCMNILTRANPROD}};
}  // namespace DEFREPCONST_decl

namespace {
namespace R = DEFREPCONST_decl;

// Sends a list its entries as {caption, code} pairs in caption order. N is deduced from the array,
// so a Choice table can grow without a count to update.
template <size_t N>
void fill(const rt::Value& list, const R::Choice (&choices)[N]) {
    // The tables are constant, so the sort works on a copy.
    std::vector<R::Choice> sorted(std::begin(choices), std::end(choices));
    // The comparison is by character code, which puts capitals before small letters: a caption
    // "MSR" would sort ahead of "Main".
    std::sort(sorted.begin(), sorted.end(),
              [](const R::Choice& x, const R::Choice& y) { return std::string_view(x.caption) < y.caption; });
    rt::Array entries;
    for (const R::Choice& c : sorted) entries.add(rt::Value(rt::Array{rt::Value(c.caption), rt::Value(c.code)}));
    // A control that was not found is passed over, and its entries are dropped.
    if (list.is_object()) rt::send(list, gui::msg::FILLUSING(), {rt::Value(entries)});
}
}  // namespace

// The window declaration goes to begin first and to finish last; the fonts, specs and limits are
// applied to the controls in between.
rt::Value DEFREPCONST::INIT(rt::Args a) {
    begin(R::kWindow, a, true);
    rt::Value bold = bold_font();
    // Labels, check boxes, buttons and the group box become bold, while edits and lists keep their
    // ordinary font so that entered values stand out.
    for (const ui::ControlDecl& c : R::kControls)
        if (c.kind != gui::ControlKind::Edit && c.kind != gui::ControlKind::ComboBox)
            set_font(ui::control(*this, rt::Symbol(c.member)), bold);
    // Field specs are created by class name at run time. If one cannot be created, that edit
    // simply gets no spec and the dialog still opens.
    for (auto [member, spec] :
         {std::pair{names::settings_pages::DEFREPCONST::Ctl::ODCUSERRATEPROMPT(), names::core::cls::CHARACTER10()},
          std::pair{names::settings_pages::DEFREPCONST::Ctl::ODCUSERRATECB(), names::core::cls::CHARACTER250()}})
        if (rt::Ref<rt::Object> fs = rt::try_create(spec))
            rt::assign(ui::control(*this, member), dbf::msg::FIELDSPEC(), rt::Value(fs.get()));
    // The limits of 10 and 250 repeat the widths in the names of the specs above; change each pair
    // together.
    set_limit(ui::control(*this, names::settings_pages::DEFREPCONST::Ctl::ODCUSERRATEPROMPT()), 10);
    set_limit(ui::control(*this, names::settings_pages::DEFREPCONST::Ctl::ODCUSERRATECB()), 250);
    finish(R::kWindow, a);
    return rt::Value(this);
}

rt::Value DEFREPCONST::POSTINIT(rt::Args a) {
    ui::TBDIALOGWINDOW::POSTINIT(a);
    // Scaled to the screen, the dialog keeps its controls where its layout
    // puts them, its buttons at its foot.
    keep_in_proportion(*this);
    // MYWINDOWSIZE is looked up by name and called only if it is registered, so the dialog does
    // not depend on it.
    if (rt::is_function(names::settings_pages::fn::MYWINDOWSIZE()))
        rt::call_function(names::settings_pages::fn::MYWINDOWSIZE(), {rt::Value(this)});
    return rt::Value();
}

rt::Value DEFREPCONST::SHOW(rt::Args a) {
    // This reference keeps the object alive until the method returns, even if the window is
    // destroyed during the calls below.
    rt::Ref<DEFREPCONST> keep(this);
    RESKNREPCONST();
    // The lists are filled before any value is set, because a drop-down list can select only an
    // entry it already holds.
    fill(ui::control(*this, names::settings_pages::DEFREPCONST::Ctl::ODCCUSTLISTOPT()), R::kCustomers);
    fill(ui::control(*this, names::settings_pages::DEFREPCONST::Ctl::ODCAGEINGBYDATE()), R::kAgeing);
    fill(ui::control(*this, names::settings_pages::DEFREPCONST::Ctl::ODCPRODLISTOPT()), R::kProducts);
    // False is passed when reading and true in PBOK after the settings have changed.
    rt::Array rows = UPDATEREPPARAMETERS(REPORTTABARRAY(), false);
    for (const R::Bound& b : R::kTexts) {
        // A missing row leaves its control untouched.
        rt::Value row = find_row(rows, b.row);
        if (!row.is_nil()) set_value(ui::control(*this, b.member), rt::Value(row_text(row)));
    }
    for (const R::Switch& s : R::kSwitches) {
        rt::Value row = find_row(rows, s.setting().name());
        if (!row.is_nil()) set_value(ui::control(*this, s.box()), rt::Value(row_is_t(row)));
    }
    // Centring comes before the base class's SHOW, so the window is already in place when
    // displayed.
    SHOWINCENTER({});
    return ui::TBDIALOGWINDOW::SHOW(a);
}

rt::Value DEFREPCONST::PBOK() {
    rt::Ref<DEFREPCONST> keep(this);
    // An absent value is stored as an empty string, not nil. Without a settings object the texts
    // are skipped, but the switches below still go through set_setting.
    for (const R::Bound& b : R::kTexts)
        if (GOSYSCONST.is_object())
            rt::assign(GOSYSCONST, b.setting(), rt::Value(rt::string_or_empty(value_of(ui::control(*this, b.member)))));
    for (const R::Switch& s : R::kSwitches) set_setting(s.setting(), rt::Value(ticked(ui::control(*this, s.box()))));
    // Saving must follow both loops, which put the new values into the settings. The window is
    // destroyed last because its controls are read until then.
    SAVEKNREPCONST();
    UPDATEREPPARAMETERS(REPORTTABARRAY(), true);
    DESTROY({});
    return rt::Value(true);
}

// Control values reach the settings only in PBOK, so discarding the edits takes no more than
// closing the window.
rt::Value DEFREPCONST::PBCANCEL() {
    DESTROY({});
    return rt::Value(true);
}

const rt::Class& DEFREPCONST::static_class() {
    using W = DEFREPCONST;
    // The class object is built on the first call and shared afterwards. Asking for the base's
    // static_class as an argument makes sure the base exists first.
    static const rt::Class& c = ui::window_class<W>("DEFREPCONST", ui::TBDIALOGWINDOW::static_class(), R::kWindow)
                                    .declared()
                                    .build();
    return c;
}

}  // namespace settings_pages

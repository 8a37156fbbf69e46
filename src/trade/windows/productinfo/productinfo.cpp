/*
 * Two dialogs that show one product with its batches and its group's suppliers and, when opened
 * for editing, write the changed fields back. INIT builds the controls from the declaration
 * tables, POSTINIT opens the tax and batch tables and binds the grids, and SHOW stores its
 * arguments and has DISPINFO open the other tables and fill the controls. That order matters, as
 * DISPINFO fills tax lists and grids that POSTINIT prepared. PBOK saves the product, closes the
 * dialog and hands it to the detail window that asked for it. QZPRODUCTINFO also edits the packing
 * by units and lists the supplier schemes. The helpers serve both dialogs by using the same
 * control names.
 */
#include "trade/windows/productinfo/productinfo.h"

#include <cmath>
#include <string>

#include "core/context.h"
#include "core/fieldtypes.h"
#include "core/names.cls.h"
#include "core/order.h"
#include "core/tableof.h"
#include "core/ui.h"
#include "platform/dbf/classes.names.h"
#include "platform/dbf/messages.h"
#include "platform/dbf/names.cls.h"
#include "platform/gui/event.h"
#include "platform/gui/messages.h"
#include "platform/gui/model.h"
#include "platform/gui/names.cls.h"
#include "platform/gui/values.h"
#include "platform/gui/winconst.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/object.h"
#include "platform/runtime/strfuncs.h"
#include "settings/sysconst.names.h"
#include "tables/common/batch.names.h"
#include "tables/common/category.names.h"
#include "tables/common/group.names.h"
#include "tables/common/medicine.names.h"
#include "tables/common/names.cls.h"
#include "tables/common/party.names.h"
#include "tables/common/product.names.h"
#include "tables/common/taxtype.names.h"
#include "tables/kit/attached.h"
#include "tables/kit/batchkey.h"
#include "tables/kit/byname.h"
#include "tables/kit/held.h"
#include "tables/kit/settings.h"
#include "tables/kit/values.h"
#include "tables/qx-masters/discount.names.h"
#include "tables/qx-masters/names.cls.h"
#include "tables/qx-masters/party.names.h"
#include "tables/qx-masters/scheme.names.h"
#include "trade/productinfo/names.cls.h"
#include "trade/productinfo/packing.h"
#include "trade/productinfo/revalidate.h"
#include "trade/windows/names.control.h"
#include "trade/windows/names.msg.h"
#include "trade/windows/productinfo/productinfo.names.h"
#include "ui/controls/names.cls.h"
#include "ui/fonts.h"
#include "ui/formdecl.h"
#include "ui/framework/form.names.h"
#include "ui/grid/names.cls.h"
#include "ui/windecl.h"
#include "util/context.h"

namespace grc = names::ui_grid::cls;
namespace guic = names::platform_gui::cls;
namespace uic = names::ui_controls::cls;

using rt::Value;

namespace QZPRODUCTINFO_decl {

using gui::ControlKind;
// For numeric edits: right-aligned, and scrolling sideways so that the box width doesn't limit
// what is typed.
constexpr uint32_t kRight = gui::ES_RIGHT | gui::ES_AUTOHSCROLL;
// For edits that start out disabled. Some stay so for the life of the dialog, while plain F2 opens
// the packing ones.
constexpr uint32_t kOff = gui::WS_DISABLED;
// A drop-down with an edit part, which accepts typed text. The next style only lets the user pick
// from the list.
constexpr uint32_t kDropDown = 0x0002;      // CBS_DROPDOWN
constexpr uint32_t kDropDownList = 0x0003;  // CBS_DROPDOWNLIST
constexpr uint32_t kSort = 0x0100;          // CBS_SORT

// Each row holds the control's number, member name, class, kind, caption, place (x, y, width,
// height), style, label and, for some, a tooltip. The member name does more than identify: INIT
// chooses the bold controls by the prefixes ODCSC_, OCC and ODCGROUP, and the shared helpers find
// their controls by name, so a renamed member can lose its font or its data. The numbers run on
// without a gap and must stay unique within the window.
constexpr ui::ControlDecl kControls[] = {
    {100, "ODCSC_GPNAME", &uic::TBFIXEDTEXT, ControlKind::Text, "Group Name :", {4, 6, 52, 10}, 0, "Group Name :"},
    {101, "ODCMGPNAME", &guic::SINGLELINEEDIT, ControlKind::Edit, "", {58, 4, 150, 12}, kOff, "Group Name"},
    {102, "ODCSC_PDCATNAME", &uic::TBFIXEDTEXT, ControlKind::Text, "Category :", {216, 6, 40, 10}, 0, "Category :"},
    {103, "ODCMPDCATNAME", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {258, 4, 80, 12}, kOff, "Category"},
    {104,
     "ODCSC_PDNAME",
     &uic::TBFIXEDTEXT,
     ControlKind::Text,
     "Product Name:   ",
     {4, 22, 52, 10},
     0,
     "Product Name:"},
    {105, "ODCMPDNAME", &guic::SINGLELINEEDIT, ControlKind::Edit, "", {58, 20, 200, 12}, kOff, "Product Name"},
    {106, "ODCSC_PDCD", &uic::TBFIXEDTEXT, ControlKind::Text, "Code :", {264, 22, 26, 10}, 0, "Code :"},
    {107, "ODCMPDCD", &guic::SINGLELINEEDIT, ControlKind::Edit, "", {292, 20, 46, 12}, kOff, "Code"},
    {108, "ODCSC_UNIT1", &uic::TBFIXEDTEXT, ControlKind::Text, "Packing:", {4, 38, 52, 10}, 0, "Packing:"},
    {109,
     "ODCMUNIT1",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {58, 36, 46, 12},
     kOff,
     "Packing",
     "Upper Unit (Strip,Bottle) (Use F2 to Change in Edit Mode)"},
    {110, "ODCSC_CONTAINS", &uic::TBFIXEDTEXT, ControlKind::Text, "Contains", {108, 38, 32, 10}, 0, "Contains"},
    {111,
     "ODCMCONTAINS",
     &guic::SINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {142, 36, 40, 12},
     kOff | kRight,
     "Contains",
     "Conversion Factor from upper to lower unit like 10 tbs in one strip,100 ml in one bottle,50 gm in bottle"},
    {112,
     "ODCMUNIT2",
     &guic::SINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {186, 36, 46, 12},
     kOff,
     "Lower Unit",
     "Lower Unit (Tabs,Caps,Gm,ml,vial,pcs etc)"},
    {113,
     "ODCMSELL_LOOSE",
     &uic::TBCHECKBOX,
     ControlKind::CheckBox,
     "Sell Loose",
     {236, 37, 52, 10},
     kOff,
     "Sell Loose"},
    {114, "ODCSC_SHELFID", &uic::TBFIXEDTEXT, ControlKind::Text, "Shelf ID:", {292, 38, 36, 10}, 0, "Shelf ID:"},
    {115,
     "ODCMSHELFID",
     &guic::SINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {330, 36, 72, 12},
     0,
     "Shelf ID",
     "Use F2 to Change Packing"},
    {116, "ODCSC_TXSCD", &uic::TBFIXEDTEXT, ControlKind::Text, "Sales Tax:", {4, 58, 52, 10}, 0, "Sales Tax:"},
    {117,
     "ODCMTXSCD",
     &uic::TBCOMBOBOX,
     ControlKind::ComboBox,
     "",
     {58, 56, 80, 80},
     kDropDown | kSort | gui::WS_VSCROLL,
     "Sales Tax"},
    {118,
     "ODCMLT",
     &uic::TBRADIOBUTTONGROUP,
     ControlKind::GroupBox,
     "Local Tax",
     {146, 50, 100, 22},
     gui::WS_GROUP,
     "Local Tax"},
    {119, "OCCRDINC", &uic::TBRADIOBUTTON, ControlKind::RadioButton, "Inclusive", {150, 59, 46, 10}, 0, "Inclusive"},
    {120, "OCCRDEXC", &uic::TBRADIOBUTTON, ControlKind::RadioButton, "Extra", {200, 59, 40, 10}, 0, "Extra"},
    {121, "ODCMLTRT", &guic::SINGLELINEEDIT, ControlKind::Edit, "", {250, 57, 30, 12}, kRight, "Local Tax Rate"},
    {122, "ODCSC_LTRT", &uic::TBFIXEDTEXT, ControlKind::Text, "%", {282, 59, 8, 10}, 0, "%"},
    {123, "ODCSC_CURQTY", &uic::TBFIXEDTEXT, ControlKind::Text, "Cur. Qty:", {292, 59, 36, 10}, 0, "Cur. Qty:"},
    {124, "ODCMCURQTY1", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {330, 57, 32, 12}, kOff | kRight, "Cur. Qty"},
    {125, "ODCSC_QTYSEP", &uic::TBFIXEDTEXT, ControlKind::Text, "_", {364, 59, 6, 10}, 0, "_"},
    {126, "ODCMCURQTY2", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {370, 57, 32, 12}, kOff | kRight, "Cur. Qty 2"},
    {127, "ODCSC_TXPCD", &uic::TBFIXEDTEXT, ControlKind::Text, "Purc.Tax:", {4, 76, 52, 10}, 0, "Purc.Tax:"},
    {128,
     "ODCMTXPCD",
     &uic::TBCOMBOBOX,
     ControlKind::ComboBox,
     "",
     {58, 74, 80, 80},
     kDropDownList | kSort | gui::WS_VSCROLL,
     "Purc.Tax"},
    {129, "ODCSC_DISDATE", &uic::TBFIXEDTEXT, ControlKind::Text, "Disc. Date:", {292, 76, 36, 10}, 0, "Disc. Date:"},
    {130, "ODCMDISDATE", &guic::SINGLELINEEDIT, ControlKind::Edit, "", {330, 74, 72, 12}, kOff, "Disc. Date"},
    {131, "ODCSC_GENNAME", &uic::TBFIXEDTEXT, ControlKind::Text, "Generic Name:", {4, 94, 52, 10}, 0, "Generic Name:"},
    {132, "ODCMGENNAME", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {58, 92, 230, 12}, kOff, "Generic Name"},
    {133, "OCCPBOK", &uic::TBPUSHBUTTON, ControlKind::DefPushButton, "&Ok", {300, 91, 48, 14}, 0, "&Ok"},
    {134, "OCCDESTROY", &uic::TBPUSHBUTTON, ControlKind::PushButton, "&Cancel", {354, 91, 48, 14}, 0, "&Cancel"},
    {135, "ODCMPACKING", &guic::SINGLELINEEDIT, ControlKind::Edit, "", {410, 4, 40, 12}, 0, "Packing"},
    {136, "ODCMCONVFACTOR", &guic::SINGLELINEEDIT, ControlKind::Edit, "", {410, 20, 40, 12}, 0, "Conversion Factor"},
    {137, "ODCMUNITCD", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {410, 36, 40, 12}, 0, "Unit Code"},
    {138, "ODCBATCHDISPBROWSER", &grc::TBBROWSER, ControlKind::Custom, "", {4, 110, 500, 84}, 0, ""},
    {139, "ODCPDSUPDISPBROWSER", &grc::TBBROWSER, ControlKind::Custom, "", {4, 198, 500, 62}, 0, ""},
    {140,
     "ODCGROUPSUPSCHEME",
     &uic::TBGROUPBOX,
     ControlKind::GroupBox,
     "Supplier Scheme",
     {4, 262, 248, 70},
     0,
     "Supplier Scheme"},
    {141, "ODCSUPSCHEMEBROWSER", &grc::TBBROWSER, ControlKind::Custom, "", {8, 272, 240, 56}, 0, ""},
    {142,
     "ODCGROUPCUSTSCHEME",
     &uic::TBGROUPBOX,
     ControlKind::GroupBox,
     "Customer Scheme",
     {256, 262, 248, 70},
     0,
     "Customer Scheme"},
    {143, "ODCCUSTSCHEMEBROWSER", &grc::TBBROWSER, ControlKind::Custom, "", {260, 272, 240, 56}, 0, ""},
};
// The height leaves a small margin below the lowest controls: the scheme groups start at 262 and
// are 70 high, so they end at 332 of 336. A control added further down needs a taller window.
constexpr ui::WindowDecl kWindow{
    "QZProductInfo", {0, 0, 508, 336}, "Product Information", {"MS Shell Dlg", 8}, kControls};

}  // namespace QZPRODUCTINFO_decl

namespace ZPRODUCTINFO_decl {

using gui::ControlKind;
// The constants are repeated because each dialog's declarations stand in a namespace of their own;
// its INIT brings in just that one, so the names kControls and kWindow are not ambiguous there.
constexpr uint32_t kRight = gui::ES_RIGHT | gui::ES_AUTOHSCROLL;
constexpr uint32_t kOff = gui::WS_DISABLED;
constexpr uint32_t kDropDownList = 0x0003;  // CBS_DROPDOWNLIST
constexpr uint32_t kSort = 0x0100;          // CBS_SORT

// Here the packing is one disabled text and the conversion factor an open edit, with no unit
// fields, loose-sale box or hidden columns. Members that also exist in the other dialog must keep
// the same names, because load_common, scope_batches, bind_grids and local_tax_buttons look them
// up for both windows.
constexpr ui::ControlDecl kControls[] = {
    {100, "ODCSC_PDCATNAME", &uic::TBFIXEDTEXT, ControlKind::Text, "Type :", {4, 6, 30, 10}, 0, "Type :"},
    {101, "ODCMPDCATNAME", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {36, 4, 70, 12}, kOff, "Type"},
    {102, "ODCSC_PDNAME", &uic::TBFIXEDTEXT, ControlKind::Text, "Name  :   ", {112, 6, 30, 10}, 0, "Name  :"},
    {103, "ODCMPDNAME", &guic::SINGLELINEEDIT, ControlKind::Edit, "", {144, 4, 200, 12}, kOff, "Name"},
    {104, "ODCSC_PDCD", &uic::TBFIXEDTEXT, ControlKind::Text, "Code  :", {350, 6, 28, 10}, 0, "Code  :"},
    {105, "ODCMPDCD", &guic::SINGLELINEEDIT, ControlKind::Edit, "", {380, 4, 50, 12}, kOff, "Code"},
    {106, "ODCSC_PACKING", &uic::TBFIXEDTEXT, ControlKind::Text, "Packing:", {4, 22, 30, 10}, 0, "Packing:"},
    {107, "ODCMPACKING", &guic::SINGLELINEEDIT, ControlKind::Edit, "", {36, 20, 70, 12}, kOff, "Packing"},
    {108, "ODCSC_GPNAME", &uic::TBFIXEDTEXT, ControlKind::Text, "Group:", {112, 22, 30, 10}, 0, "Group:"},
    {109, "ODCMGPNAME", &guic::SINGLELINEEDIT, ControlKind::Edit, "", {144, 20, 150, 12}, kOff, "Group"},
    {110, "ODCSC_SHELFID", &uic::TBFIXEDTEXT, ControlKind::Text, "Shelf ID:", {300, 22, 34, 10}, 0, "Shelf ID:"},
    {111, "ODCMSHELFID", &guic::SINGLELINEEDIT, ControlKind::Edit, "", {336, 20, 94, 12}, 0, "Shelf ID"},
    {112, "ODCMLT", &uic::TBRADIOBUTTONGROUP, ControlKind::GroupBox, "L.T.", {4, 34, 100, 22}, gui::WS_GROUP, "L.T."},
    {113, "OCCRDINC", &uic::TBRADIOBUTTON, ControlKind::RadioButton, "Incl.", {8, 43, 40, 10}, 0, "Incl."},
    {114, "OCCRDEXC", &uic::TBRADIOBUTTON, ControlKind::RadioButton, "Extra", {52, 43, 40, 10}, 0, "Extra"},
    {115, "ODCMLTRT", &guic::SINGLELINEEDIT, ControlKind::Edit, "", {108, 41, 30, 12}, kRight, "Local Tax Rate"},
    {116, "ODCSC_LTRT", &uic::TBFIXEDTEXT, ControlKind::Text, "%", {140, 43, 8, 10}, 0, "%"},
    {117, "ODCSC_TXSCD", &uic::TBFIXEDTEXT, ControlKind::Text, "Sales Tax :", {154, 43, 40, 10}, 0, "Sales Tax :"},
    {118,
     "ODCMTXSCD",
     &uic::TBCOMBOBOX,
     ControlKind::ComboBox,
     "",
     {196, 41, 80, 80},
     kDropDownList | kSort | gui::WS_VSCROLL,
     "Sales Tax"},
    {119, "ODCSC_TXPCD", &uic::TBFIXEDTEXT, ControlKind::Text, "Purch. Tax  :", {284, 43, 48, 10}, 0, "Purch. Tax  :"},
    {120,
     "ODCMTXPCD",
     &uic::TBCOMBOBOX,
     ControlKind::ComboBox,
     "",
     {336, 41, 94, 80},
     kDropDownList | kSort | gui::WS_VSCROLL,
     "Purch. Tax"},
    {121,
     "ODCSC_CONVFACTOR",
     &uic::TBFIXEDTEXT,
     ControlKind::Text,
     "Conv.Factor( Upper-->Lower) : ",
     {4, 62, 104, 10},
     0,
     "Conv.Factor( Upper-->Lower) :"},
    {122, "ODCMCONVFACTOR", &guic::SINGLELINEEDIT, ControlKind::Edit, "", {110, 60, 30, 12}, kRight, "Conv.Factor"},
    {123, "ODCSC_CURQTY", &uic::TBFIXEDTEXT, ControlKind::Text, "Current Qty:", {154, 62, 44, 10}, 0, "Current Qty:"},
    {124,
     "ODCMCURQTY1",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {200, 60, 32, 12},
     kOff | kRight,
     "Current Qty"},
    {125, "ODCSC_QTYSEP", &uic::TBFIXEDTEXT, ControlKind::Text, "_", {234, 62, 6, 10}, 0, "_"},
    {126,
     "ODCMCURQTY2",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {240, 60, 32, 12},
     kOff | kRight,
     "Current Qty 2"},
    {127,
     "ODCSC_DISDATE",
     &uic::TBFIXEDTEXT,
     ControlKind::Text,
     "Disc. Date   :",
     {284, 62, 48, 10},
     0,
     "Disc. Date   :"},
    {128, "ODCMDISDATE", &guic::SINGLELINEEDIT, ControlKind::Edit, "", {336, 60, 94, 12}, kOff, "Disc. Date"},
    {129,
     "ODCSC_GENNAME",
     &uic::TBFIXEDTEXT,
     ControlKind::Text,
     "Generic Name  :",
     {4, 82, 56, 10},
     0,
     "Generic Name  :"},
    {130, "ODCMGENNAME", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {62, 80, 232, 12}, kOff, "Generic Name"},
    {131, "ODCGROUPBOX", &uic::TBGROUPBOX, ControlKind::GroupBox, "", {300, 74, 130, 24}, 0, ""},
    {132, "OCCPBOK", &uic::TBPUSHBUTTON, ControlKind::DefPushButton, "&OK", {310, 81, 52, 14}, 0, "&OK"},
    {133, "OCCDESTROY", &uic::TBPUSHBUTTON, ControlKind::PushButton, "&CANCEL", {368, 81, 52, 14}, 0, "&CANCEL"},
    {134, "ODCBATCHDISPBROWSER", &grc::TBBROWSER, ControlKind::Custom, "", {4, 104, 500, 84}, 0, ""},
    {135, "ODCPDSUPDISPBROWSER", &grc::TBBROWSER, ControlKind::Custom, "", {4, 192, 500, 62}, 0, ""},
    {136,
     "ODCGROUPSUPSCHEME",
     &uic::TBGROUPBOX,
     ControlKind::GroupBox,
     "Supplier Scheme",
     {4, 256, 248, 70},
     0,
     "Supplier Scheme"},
    {137, "ODCSUPSCHEMEBROWSER", &grc::TBBROWSER, ControlKind::Custom, "", {8, 266, 240, 56}, 0, ""},
    {138,
     "ODCGROUPCUSTSCHEME",
     &uic::TBGROUPBOX,
     ControlKind::GroupBox,
     "Customer Scheme",
     {256, 256, 248, 70},
     0,
     "Customer Scheme"},
    {139, "ODCCUSTSCHEMEBROWSER", &grc::TBBROWSER, ControlKind::Custom, "", {260, 266, 240, 56}, 0, ""},
};
// The scheme groups end at 256 + 70 = 326, inside the height of 330.
constexpr ui::WindowDecl kWindow{
    "ZProductInfo", {0, 0, 508, 330}, "Product Information", {"MS Shell Dlg", 8}, kControls};

}  // namespace ZPRODUCTINFO_decl

namespace productinfo_cpp {

// Controls are looked up by name on each call and no pointer to them is kept, so the helpers below
// work on either dialog as long as it has a member of that name.
Value ctl(rt::Object& w, const rt::Symbol& name) { return ui::control(w, name); }
// The same lookup as ctl; the separate name only marks the places where a button is meant.
Value btn(rt::Object& w, const rt::Symbol& name) { return ui::control(w, name); }
// Reads through the control's VALUE, so the result has the type of the control's field spec or
// list entry and not just the text on the screen.
Value get(rt::Object& w, const rt::Symbol& name) { return rt::access(ctl(w, name), gui::msg::VALUE()); }
std::string text(rt::Object& w, const rt::Symbol& name) { return rt::string_or_empty(get(w, name)); }
double number(rt::Object& w, const rt::Symbol& name) { return tables::num(get(w, name)); }
// The counterpart of get. It changes only the control; nothing reaches a table before PBOK.
void put(rt::Object& w, const rt::Symbol& name, const Value& v) { rt::assign(ctl(w, name), gui::msg::VALUE(), v); }
// Takes the control itself; the overload below takes its name and finds it first.
void enable(const Value& c, bool on) { rt::send(c, on ? gui::msg::ENABLE() : gui::msg::DISABLE()); }
void enable(rt::Object& w, const rt::Symbol& name, bool on) { enable(ctl(w, name), on); }
void show(const Value& c, bool on) { rt::send(c, on ? gui::msg::SHOW() : gui::msg::HIDE()); }
// Makes a new field spec for each control, so two controls with the same spec class don't share
// one object.
void spec(rt::Object& w, const rt::Symbol& name, const rt::Symbol& s) {
    rt::assign(ctl(w, name), dbf::msg::FIELDSPEC(), core::make_field_spec(s));
}
void help(const Value& c, const char* key) {
    // Skips a control that has no hyperlabel object, as there is then nothing to carry the help
    // key.
    const Value label = rt::access(c, gui::msg::HYPERLABEL());
    if (label.is_object()) rt::assign(label, names::HYPERLABEL::Msg::HELPCONTEXT(), Value(key));
}
void tooltip(rt::Object& w, const rt::Symbol& name, const char* tip) {
    rt::assign(ctl(w, name), gui::msg::TOOLTIPTEXT(), Value(tip));
}

// True when the event is the key vk without Ctrl or Alt. With shift_counts a held Shift rules it
// out as well: Shift+F2 is not a plain F2, while Shift+Esc still counts as Esc, since
// closed_by_escape passes false. The modifiers are read from the current state of the keyboard and
// not from the event. A null event gives false.
bool plain(gui::KEYEVENT* e, int vk, bool shift_counts) {
    const gui::Model& m = gui::model();
    return e && e->KEYCODE() == vk && !(shift_counts && m.key_down(gui::VK_SHIFT)) && !m.key_down(gui::VK_CONTROL) &&
           !m.key_down(gui::VK_MENU);
}

// A table of the dialog's own in the order given (NIL when it does not open).
Value open_own(const rt::Symbol& cls, const core::Order& order) {
    // A table that does not open becomes NIL instead of an error. The helpers below accept that:
    // field then gives NIL and seek gives false, so the dialog can still come up with those
    // controls left without data.
    rt::Ref<DBFSERVER> t = tables::open_checked(cls, order);
    return t ? Value(t) : Value();
}
DBFSERVER* table(const Value& v) { return tables::table_of(v); }
// Reads from whatever record the table stands on, so the caller has to seek first.
Value field(const Value& t, const rt::Symbol& name) {
    DBFSERVER* s = table(t);
    return s ? s->get(name) : Value();
}
std::string field_text(const Value& t, const rt::Symbol& name) { return rt::string_or_empty(field(t, name)); }
// An exact seek in the table's current order. It moves the record pointer, and the field calls
// that follow read from the new place.
bool seek(const Value& t, const std::string& key) {
    DBFSERVER* s = table(t);
    return s && s->seek(Value(key), false);
}

// The tax types of one kind ("P" purchase, "S" sales), in code order.
void fill_taxes(rt::Object& w, const Value& taxes, const rt::Symbol& combo, const char* flag) {
    // The list is collected first and handed over in one go. Without a tax table the combo is
    // filled with an empty list.
    rt::Array entries;
    if (core::TableOf<TAXTYPE>* t = table(taxes))
        for (t->go_top(); !t->eof(); t->skip(1))
            if (rt::string_or_empty(t->get(names::TAXTYPE::Fld::TXFLAG())) == flag) {
                // The code stands twice in the entry, as the text shown and as the value returned,
                // so the combo's VALUE is the very code that PBOK stores in the product.
                const Value code = t->get(names::TAXTYPE::Fld::TXSEQNO());
                entries.add(Value(rt::Array{code, code}));
            }
    rt::send(ctl(w, combo), gui::msg::FILLUSING(), {Value(entries)});
}

// Gives the grid its server and its columns in one step; the server may be a table or an array
// server.
void bind_grid(rt::Object& w, const rt::Symbol& grid, const Value& server, std::span<const ui::ColumnDecl> cols) {
    ui::use_columns(ctl(w, grid), server, cols);
}

// Heading, field and width of each column. The rows come from load_common as plain arrays, so the
// order of the columns and the order of the values there (code, name, station, phone, mobile) have
// to be changed together.
constexpr ui::ColumnDecl kSupplierColumns[] = {{"Code", &names::C_SUPMST::Fld::SUPCD, 10},
                                               {"Supplier Name", &names::C_SUPMST::Fld::SUNAME, 35},
                                               {"Station", &names::C_SUPMST::Fld::STATION, 15},
                                               {"Phone", &names::C_SUPMST::Fld::PHONE, 15},
                                               {"Mobile No", &names::C_SUPMST::Fld::MOBILENO, 15}};
// Used for the supplier and the customer scheme grid alike. The rows built in
// QZPRODUCTINFO::DISPINFO follow the same order: start, end, base quantity, free quantity.
constexpr ui::ColumnDecl kSchemeColumns[] = {{"Start Dt.", &names::C_SCHMST::Fld::IDATE, 11},
                                             {"End Dt.", &names::C_SCHMST::Fld::FDATE, 11},
                                             {"Base Qty.", &names::C_SCHMST::Fld::BASEQTY, 10},
                                             {"Free Qty", &names::C_SCHMST::Fld::FREEQTY, 10}};

// Grids, group name and suppliers, generic name and tax types: what both
// dialogs load alike (steps 2 to 7).
void load_common(rt::Object& w, const std::string& shown_code, const Value& products, const Value& categories,
                 const Value& groups, const Value& discounts, const Value& suppliers, const Value& generics) {
    // The key is padded to the full width of 12, so "AM1" is sought as "AM1" and nine blanks and
    // can't stop at a longer code such as "AM10".
    const std::string code = rt::padr(rt::alltrim(shown_code), 12);
    // Places the product table on the record that the rest of this function, and DISPINFO after
    // it, read from. Nothing in between may move that table.
    seek(products, code);
    // The code is shown as the record holds it and not as the caller passed it; PBOK later reads
    // it back from this control as the key for its seek.
    put(w, ::names::QZPRODUCTINFO::Ctl::ODCMPDCD(), field(products, names::PRODUCT::Fld::PDCODE()));
    put(w, ::names::QZPRODUCTINFO::Ctl::ODCMPDNAME(), field(products, names::PRODUCT::Fld::PDNAME()));
    put(w, ::names::QZPRODUCTINFO::Ctl::ODCMPACKING(), field(products, names::PRODUCT::Fld::PDPACKING()));
    // The product holds only the category's code; the name comes from the category table once that
    // stands on the matching record.
    seek(categories, field_text(products, names::PRODUCT::Fld::PDCATCD()));
    put(w, ::names::QZPRODUCTINFO::Ctl::ODCMPDCATNAME(), field(categories, names::CATMST::Fld::PDCATNAME()));
    // Stays empty when the product has no group, and is handed to the grid all the same.
    rt::Array rows;
    const std::string group = field_text(products, names::PRODUCT::Fld::PDGPCODE());
    // A blank group code is not sought at all, so a product without a group can't pick up some
    // record with a blank key.
    if (!rt::alltrim(group).empty() && seek(groups, group)) {
        put(w, ::names::QZPRODUCTINFO::Ctl::ODCMGPNAME(), field(groups, names::GROUP::Fld::GPNAME()));
        if (core::TableOf<C_DISMST>* d = table(discounts)) {
            // A soft seek: it stops at the group's first discount record, or at the next higher
            // key when the group has none. In that case the loop below ends before its first
            // round.
            d->seek(Value(group), true);
            // The loop relies on the order keeping a group's records together, and it compares the
            // untrimmed codes, so both fields have to have the same width.
            while (!d->eof() && rt::string_or_empty(d->get(names::C_DISMST::Fld::GPCD())) == group) {
                const std::string sup = rt::string_or_empty(d->get(names::C_DISMST::Fld::SUPCD()));
                // Discount records without a supplier are passed over, as they would give an empty
                // row in the supplier grid.
                if (!rt::alltrim(sup).empty()) {
                    seek(suppliers, sup);
                    // One value for each entry of kSupplierColumns, in that order. The code comes
                    // from the discount record, so the row keeps it whatever the supplier table
                    // holds.
                    rows.add(Value(rt::Array{d->get(names::C_DISMST::Fld::SUPCD()),
                                             field(suppliers, names::SUPPLIER::Fld::SUNAME()),
                                             field(suppliers, names::SUPPLIER::Fld::SUSTATION()),
                                             field(suppliers, names::SUPPLIER::Fld::SUPHONE()),
                                             field(suppliers, names::SUPPLIER::Fld::SUMOBILE())}));
                }
                // Stands outside the test for a blank supplier, so the loop moves on from such
                // records too.
                d->skip(1);
            }
        }
    } else {
        // Blanks instead of nothing, so that a name left in the control from an earlier product is
        // overwritten. It covers a product with no group and a group code that the group table
        // lacks.
        put(w, ::names::QZPRODUCTINFO::Ctl::ODCMGPNAME(), Value(std::string(30, ' ')));
    }
    // The grid's array server was created in bind_grids. Here it is only asked for and given new
    // rows.
    const Value sup_server = rt::access(ctl(w, ::names::QZPRODUCTINFO::Ctl::ODCPDSUPDISPBROWSER()), gui::msg::SERVER());
    if (sup_server.is_object()) {
        // Done for an empty list as well, so that the suppliers of a product shown before
        // disappear.
        rt::send(sup_server, gui::msg::USE(), {Value(rows)});
        rt::send(sup_server, dbf::msg::GOBOTTOM());
    }
    // Here a single seek decides: a product whose generic code is blank or unknown gets a blanked
    // name.
    if (seek(generics, field_text(products, names::PRODUCT::Fld::PDGENCODE())))
        put(w, ::names::QZPRODUCTINFO::Ctl::ODCMGENNAME(), field(generics, names::GENMAST::Fld::GENNAME()));
    else
        put(w, ::names::QZPRODUCTINFO::Ctl::ODCMGENNAME(), Value(std::string(50, ' ')));
    // The tax lists were filled in POSTINIT with these same codes, so by now each combo has the
    // entries from which the product's code can be selected.
    put(w, ::names::QZPRODUCTINFO::Ctl::ODCMTXPCD(), field(products, names::PRODUCT::Fld::PDPTXSEQNO()));
    put(w, ::names::QZPRODUCTINFO::Ctl::ODCMTXSCD(), field(products, names::PRODUCT::Fld::PDSTXSEQNO()));
}

// The batch grid limited to the product's batches, on its last one.
void scope_batches(rt::Object& w, const Value& batches, const std::string& shown_code) {
    // Without a batch table the grid was never bound, so there is nothing to limit.
    DBFSERVER* b = table(batches);
    if (!b) return;
    // The whole code field, so that AM10's batches stay out of AM1's.
    const std::string code = rt::padr(rt::alltrim(shown_code), 12);
    // The scopes below apply to the keys of the current order, so the order by product has to be
    // set first.
    b->lib_setorder(names::BATCH::Tag::BH_PB());
    // Top and bottom carry the same product code, which leaves just that product's batches
    // visible. For "AM1" both limits are "AM1" followed by nine blanks.
    rt::assign(batches, dbf::msg::ORDERTOPSCOPE(), Value(code));
    rt::assign(batches, dbf::msg::ORDERBOTTOMSCOPE(), Value(code));
    // Only now, with the scope in place, does the last record mean the product's last batch;
    // before that it would be the last batch of the whole table.
    rt::send(batches, dbf::msg::GOBOTTOM());
    // The scope was set on the table behind the grid's back, so the grid is told to draw its rows
    // anew.
    rt::send(ctl(w, ::names::QZPRODUCTINFO::Ctl::ODCBATCHDISPBROWSER()), gui::msg::REFRESH());
}

// Writes the fields into the product's locked record; FALSE when the lock
// was refused (nothing written).
bool write_product(const Value& products, const std::string& code,
                   const std::vector<std::pair<rt::Symbol, Value>>& fields) {
    // The steps depend on each other: set the order by code, find the record, lock it, write all
    // fields, then commit and unlock. A product that is not found also gives FALSE before anything
    // is locked.
    DBFSERVER* p = table(products);
    if (!p) return false;
    // The seek looks in the current order, so the code order is chosen again here instead of being
    // taken for granted from the time the table was opened.
    p->lib_setorder(names::PRODUCT::Tag::PD_CD());
    if (!p->seek(Value(code), false)) return false;
    if (!p->RECLOCK(Value())) return false;  // the lock's own question and message told the user
    for (const auto& [f, v] : fields) p->put(f, v);
    // All fields go in under a single lock, and the commit and the unlock follow the last of them,
    // so other users don't see the product half changed by a lock given up in between.
    p->COMMITANDUNLOCK();
    return true;
}

// Does nothing unless SHOW was told that a detail line called and was given an owner. The owner is
// asked for its detail window, which then receives this dialog as the argument. Both PBOKs call it
// after DESTROY, which is why they keep a reference to themselves and pass the flag and the owner
// as copies taken earlier.
void hand_to_detail(rt::Object& w, bool from_detail, const Value& owin) {
    if (!from_detail || !owin.is_object()) return;
    const Value detail = rt::send(owin, names::ui::TBFORM::Msg::TBDETAILWINDOW());
    if (detail.is_object()) rt::send(detail, names::trade_windows::msg::INITFROMPDINFOWINDOW(), {Value(&w)});
}

// The local tax's two buttons as the values of its radio group, and the
// help of the buttons.
void local_tax_buttons(rt::Object& w) {
    // Buttons have help keys of their own, apart from the one that INIT gives the group frame
    // around them.
    help(btn(w, ::names::QZPRODUCTINFO::Ctl::OCCRDINC()), "Local Tax-Product Master");
    help(btn(w, ::names::QZPRODUCTINFO::Ctl::OCCRDEXC()), "Local Tax-Product Master");
    help(btn(w, ::names::QZPRODUCTINFO::Ctl::OCCPBOK()), "ok");
    help(btn(w, ::names::QZPRODUCTINFO::Ctl::OCCDESTROY()), "cancel");
    // Ties each button to a value: the group's VALUE reads "I" while the inclusive button is
    // chosen and "E" for the extra one. These are the letters of the product's LT field, so both
    // DISPINFO and PBOK can pass them through unchanged.
    rt::send(ctl(w, ::names::QZPRODUCTINFO::Ctl::ODCMLT()), gui::msg::FILLUSING(),
             {Value(rt::Array{Value(rt::Array{btn(w, ::names::QZPRODUCTINFO::Ctl::OCCRDINC()), Value("I")}),
                              Value(rt::Array{btn(w, ::names::QZPRODUCTINFO::Ctl::OCCRDEXC()), Value("E")})})});
}

// What both editions' dialogs open first: the tax types (the tax lists
// filled from them) and the batches; not called from a detail line yet, the
// customers' schemes hidden.
template <class D>
void open_taxes_and_batches(D& w) {
    // A template because it sets members that each dialog declares under the same names. The tax
    // table has to be open before the two lists are filled, and its order decides the order in
    // which fill_taxes meets the codes.
    w.TAXMSTTBL = open_own(names::tables_common::cls::TAXTYPE(), names::TAXTYPE::Tag::TX_NO());
    w.BATCHTBL = open_own(names::tables_common::cls::BATCH(), names::BATCH::Tag::BH_PB());
    fill_taxes(w, w.TAXMSTTBL, ::names::QZPRODUCTINFO::Ctl::ODCMTXPCD(), "P");
    fill_taxes(w, w.TAXMSTTBL, ::names::QZPRODUCTINFO::Ctl::ODCMTXSCD(), "S");
    // Start values only; SHOW replaces the owner and the flag with its own arguments.
    w.OWIN = Value();
    w.LCALLFROMDETAIL = false;
    // The customer scheme grid is hidden together with its frame. bind_grids still gives it a
    // server and columns, so it would only have to be shown and given rows.
    show(ctl(w, ::names::QZPRODUCTINFO::Ctl::ODCGROUPCUSTSCHEME()), false);
    show(ctl(w, ::names::QZPRODUCTINFO::Ctl::ODCCUSTSCHEMEBROWSER()), false);
}

// The batch grid in the columns given, at the product's last batch, and the
// supplier and scheme grids over array servers of their own.
void bind_grids(rt::Object& w, const Value& batches, std::span<const ui::ColumnDecl> batch_cols) {
    // When the batch table did not open, its grid stays without a server and the other three are
    // still set up.
    if (batches.is_object()) {
        bind_grid(w, ::names::QZPRODUCTINFO::Ctl::ODCBATCHDISPBROWSER(), batches, batch_cols);
        if (DBFSERVER* b = table(batches)) {
            // No scope is set yet at this point; scope_batches narrows the grid to one product
            // once DISPINFO knows the code.
            b->lib_setorder(names::BATCH::Tag::BH_PB());
            rt::send(batches, dbf::msg::GOBOTTOM());
        }
    }
    // An empty array server that load_common fills later. It is reached again through the grid's
    // SERVER, so no member has to hold it.
    bind_grid(w, ::names::QZPRODUCTINFO::Ctl::ODCPDSUPDISPBROWSER(),
              Value(rt::create(names::trade_productinfo::cls::PDSUPARRSERVER())), kSupplierColumns);
    bind_grid(w, ::names::QZPRODUCTINFO::Ctl::ODCSUPSCHEMEBROWSER(),
              Value(rt::create(names::trade_productinfo::cls::SCHEMEARRSERVER())), kSchemeColumns);
    // A second server of the same class, so that rows given to the supplier schemes don't turn up
    // in this grid.
    bind_grid(w, ::names::QZPRODUCTINFO::Ctl::ODCCUSTSCHEMEBROWSER(),
              Value(rt::create(names::trade_productinfo::cls::SCHEMEARRSERVER())), kSchemeColumns);
}

// Esc alone closes the dialog.
bool closed_by_escape(rt::Object& w, gui::KEYEVENT* e) {
    // Shift is ignored here, Ctrl and Alt are not. The result tells KEYUP whether the window has
    // just been destroyed, in which case it must not pass the event on to its base class.
    if (!plain(e, gui::VK_ESCAPE, false)) return false;
    rt::send(w, gui::msg::DESTROY());
    return true;
}

}  // namespace productinfo_cpp

using namespace productinfo_cpp;

// ---- QZPRODUCTINFO --------------------------------------------------------------------------

Value QZPRODUCTINFO::INIT(rt::Args a) {
    using namespace QZPRODUCTINFO_decl;
    // Comes before everything else here, as the lines below look the controls up by name to set
    // their fonts, specs and help keys.
    begin(kWindow, a);
    const Value bold = ui::bold_font();
    for (const ui::ControlDecl& c : kControls) {
        // Labels, buttons, group frames and the loose-sale box get the bold font; the edits,
        // combos and grids keep the window's own.
        const std::string m = c.member;
        if (m.starts_with("ODCSC_") || m.starts_with("OCC") || m == "ODCMSELL_LOOSE" || m == "ODCMLT" ||
            m.starts_with("ODCGROUP"))
            rt::assign(ui::control(*this, rt::Symbol(m)), gui::msg::FONT(), bold);
    }
    // Has to follow the loop: ODCSC_QTYSEP begins with ODCSC_, so the loop gives it the general
    // bold font and this line then replaces it for the separator between the two quantities.
    rt::assign(productinfo_cpp::ctl(*this, ::names::QZPRODUCTINFO::Ctl::ODCSC_QTYSEP()), gui::msg::FONT(),
               ui::bold_font(8, "MS Sans Serif"));
    // The list is static and built once, but spec makes the field spec objects anew for each
    // window. Every edit appears here, the three hidden ones included, while the tax combos get
    // their values from their lists.
    static const std::pair<rt::Symbol, rt::Symbol> kSpecs[] = {
        {::names::QZPRODUCTINFO::Ctl::ODCMGPNAME(), names::core::cls::CHARACTER25()},
        {::names::QZPRODUCTINFO::Ctl::ODCMPDCATNAME(), names::core::cls::CHARACTER10()},
        {::names::QZPRODUCTINFO::Ctl::ODCMPDNAME(), names::core::cls::CHARACTER40()},
        {::names::QZPRODUCTINFO::Ctl::ODCMPDCD(), names::core::cls::CHARACTER7()},
        {::names::QZPRODUCTINFO::Ctl::ODCMUNIT1(), names::core::cls::CHARACTER10()},
        {::names::QZPRODUCTINFO::Ctl::ODCMCONTAINS(), names::core::cls::NUMERIC9_4()},
        {::names::QZPRODUCTINFO::Ctl::ODCMUNIT2(), names::core::cls::CHARACTER10()},
        {::names::QZPRODUCTINFO::Ctl::ODCMSELL_LOOSE(), names::core::cls::LOGICALFS()},
        {::names::QZPRODUCTINFO::Ctl::ODCMSHELFID(), names::core::cls::CHARACTER15()},
        {::names::QZPRODUCTINFO::Ctl::ODCMLT(), names::core::cls::CHARACTER1()},
        {::names::QZPRODUCTINFO::Ctl::ODCMLTRT(), names::core::cls::NUMERIC5_2()},
        {::names::QZPRODUCTINFO::Ctl::ODCMCURQTY1(), names::core::cls::NUMERIC6()},
        {::names::QZPRODUCTINFO::Ctl::ODCMCURQTY2(), names::core::cls::NUMERIC6()},
        {::names::QZPRODUCTINFO::Ctl::ODCMDISDATE(), names::platform_dbf::cls::DATEFS()},
        {::names::QZPRODUCTINFO::Ctl::ODCMGENNAME(), names::core::cls::CHARACTER50()},
        {::names::QZPRODUCTINFO::Ctl::ODCMPACKING(), names::core::cls::CHARACTER7()},
        {::names::QZPRODUCTINFO::Ctl::ODCMCONVFACTOR(), names::core::cls::NUMERIC4()},
        {::names::QZPRODUCTINFO::Ctl::ODCMUNITCD(), names::core::cls::CHARACTER7()},
    };
    for (const auto& [n, s] : kSpecs) spec(*this, n, s);
    // The keys go into the label's HELPCONTEXT exactly as written, so a leading "; " is part of
    // the key. Several controls share a topic, such as the two packing units.
    static const std::pair<rt::Symbol, const char*> kHelps[] = {
        {::names::QZPRODUCTINFO::Ctl::ODCMGPNAME(), "; Product Code-Product Master"},
        {::names::QZPRODUCTINFO::Ctl::ODCMPDCATNAME(), "; Product Type-Product Master"},
        {::names::QZPRODUCTINFO::Ctl::ODCMPDNAME(), "Product Name-Product Master"},
        {::names::QZPRODUCTINFO::Ctl::ODCMPDCD(), "Product Code-Product Master"},
        {::names::QZPRODUCTINFO::Ctl::ODCMUNIT1(), "Packing-Product Master"},
        {::names::QZPRODUCTINFO::Ctl::ODCMUNIT2(), "Packing-Product Master"},
        {::names::QZPRODUCTINFO::Ctl::ODCMCONTAINS(), "Conversion Factor-Product Master"},
        {::names::QZPRODUCTINFO::Ctl::ODCMSHELFID(), "Shelf ID-Product Master"},
        {::names::QZPRODUCTINFO::Ctl::ODCMTXSCD(), "Sales Tax-Product Master"},
        {::names::QZPRODUCTINFO::Ctl::ODCMTXPCD(), "Purchase Tax-Product Master"},
        {::names::QZPRODUCTINFO::Ctl::ODCMCURQTY1(), "Current Quantity"},
        {::names::QZPRODUCTINFO::Ctl::ODCMCURQTY2(), "Current Quantity"},
        {::names::QZPRODUCTINFO::Ctl::ODCMDISDATE(), "Discontinue Date -Product Master"},
        {::names::QZPRODUCTINFO::Ctl::ODCMGENNAME(), "Generic Name-Product Master"},
        {::names::QZPRODUCTINFO::Ctl::ODCMLT(), "Local Tax-Product Master"},
        {::names::QZPRODUCTINFO::Ctl::ODCMLTRT(), "Local Tax-Product Master"},
        {::names::QZPRODUCTINFO::Ctl::ODCMPACKING(), "Packing-Product Master"},
        {::names::QZPRODUCTINFO::Ctl::ODCMCONVFACTOR(), "Conversion Factor-Product Master"},
        {::names::QZPRODUCTINFO::Ctl::ODCMUNITCD(), "Unit Code-Unit Master"},
    };
    for (const auto& [n, h] : kHelps) help(productinfo_cpp::ctl(*this, n), h);
    local_tax_buttons(*this);
    // The same wording stands in kControls, so a changed tip has to be changed in both places.
    tooltip(*this, ::names::QZPRODUCTINFO::Ctl::ODCMUNIT1(),
            "Upper Unit (Strip,Bottle) (Use F2 to Change in Edit Mode)");
    tooltip(*this, ::names::QZPRODUCTINFO::Ctl::ODCMUNIT2(), "Lower Unit (Tabs,Caps,Gm,ml,vial,pcs etc)");
    tooltip(*this, ::names::QZPRODUCTINFO::Ctl::ODCMSHELFID(), "Use F2 to Change Packing");
    // These three are never seen but hold what is stored: DISPINFO loads them from the product,
    // UPDATEPACKING recomputes factor and packing text from the visible fields, PBOK sets the unit
    // code, and write_product takes its values from them. Removing one as unused would break
    // saving.
    for (const rt::Symbol& n :
         {::names::QZPRODUCTINFO::Ctl::ODCMPACKING(), ::names::QZPRODUCTINFO::Ctl::ODCMCONVFACTOR(),
          ::names::QZPRODUCTINFO::Ctl::ODCMUNITCD()})
        show(productinfo_cpp::ctl(*this, n), false);
    // Shown for reading. Plain F2 later opens the two units, the contents and the loose-sale box;
    // the others stay closed, and PBOK doesn't take a product name, group or quantity from them.
    for (const rt::Symbol& n : {::names::QZPRODUCTINFO::Ctl::ODCMGPNAME(), ::names::QZPRODUCTINFO::Ctl::ODCMPDCATNAME(),
                                ::names::QZPRODUCTINFO::Ctl::ODCMPDNAME(), ::names::QZPRODUCTINFO::Ctl::ODCMPDCD(),
                                ::names::QZPRODUCTINFO::Ctl::ODCMUNIT1(), ::names::QZPRODUCTINFO::Ctl::ODCMCONTAINS(),
                                ::names::QZPRODUCTINFO::Ctl::ODCMUNIT2(), ::names::QZPRODUCTINFO::Ctl::ODCMSELL_LOOSE(),
                                ::names::QZPRODUCTINFO::Ctl::ODCMCURQTY1(), ::names::QZPRODUCTINFO::Ctl::ODCMCURQTY2(),
                                ::names::QZPRODUCTINFO::Ctl::ODCMDISDATE(), ::names::QZPRODUCTINFO::Ctl::ODCMGENNAME()})
        enable(*this, n, false);
    // Closes what begin opened with the same declaration and arguments, once the controls have
    // their fonts, specs and states.
    finish(kWindow, a);
    return Value();
}

Value QZPRODUCTINFO::POSTINIT(rt::Args a) {
    // Has to come first, as bind_grids below needs the batch table that it opens.
    open_taxes_and_batches(*this);
    // The shop's own word for a batch heads the first column, trimmed, so a setting of "Lot  "
    // gives "Lot". The string is a variable of its own because the column entry holds only a
    // pointer to its characters, which must stay valid through bind_grids.
    const std::string bh = rt::alltrim(tables::sys_text(names::SYSCONSTCLASS::Msg::BHPRMPT(), "Batch"));
    // Most columns name a field of the batch table, but Total and Stock name messages that the
    // table answers with a quantity. The heading of the first column comes from the settings, the
    // others are fixed.
    const ui::ColumnDecl batch_cols[] = {
        {bh.c_str(), &names::BATCH::Fld::BHNO, 13},        {"Total", &names::BATCH::Msg::OPQTY, 10},
        {"Op.Free", &names::BATCH::Fld::BHOPFRQTY, 10},    {"Stock", &names::BATCH::Msg::CURQTY, 10},
        {"Expiry", &names::BATCH::Fld::BHEXPIRY, 10},      {"MRP", &names::BATCH::Fld::BHMRP, 8},
        {"CSTSuff", &names::BATCH::Fld::BHTPR, 10},        {"Purchase", &names::BATCH::Fld::BHPPRICE, 10},
        {"VATPerUnit", &names::BATCH::Fld::VATPERUNIT, 8}, {"Net Rate", &names::BATCH::Fld::BHNPRICE, 10},
        {"Sale Rate", &names::BATCH::Fld::BHSPRICE, 10},
    };
    bind_grids(*this, BATCHTBL, batch_cols);
    return ui::TBDATADIALOG::POSTINIT(a);
}

Value QZPRODUCTINFO::SHOW(rt::Args a) {
    // Holds the dialog while it is on the screen: Ok, Cancel or Esc destroys the window before the
    // base class's SHOW has returned, and the object must outlive that.
    rt::Ref<QZPRODUCTINFO> keep(this);
    // Arguments by position: product code, edit flag, owner window, called from a detail line.
    // Missing ones count as no editing, no owner and no detail line, so a bare SHOW with a code
    // only displays the product.
    EDITFLAG = a.size() > 1 && rt::is_true(a[1]);
    LCALLFROMDETAIL = a.size() > 3 && rt::is_true(a[3]);
    OWIN = a.size() > 2 ? a[2] : Value();
    // Viewing only: the fields that PBOK would save are closed, and PBOK itself also returns at
    // once without the flag.
    if (!EDITFLAG)
        for (const rt::Symbol& n :
             {::names::QZPRODUCTINFO::Ctl::ODCMTXSCD(), ::names::QZPRODUCTINFO::Ctl::ODCMTXPCD(),
              ::names::QZPRODUCTINFO::Ctl::ODCMCONVFACTOR(), ::names::QZPRODUCTINFO::Ctl::ODCMSHELFID(),
              ::names::QZPRODUCTINFO::Ctl::ODCMUNIT1(), ::names::QZPRODUCTINFO::Ctl::ODCMUNIT2(),
              ::names::QZPRODUCTINFO::Ctl::ODCMCONTAINS(), ::names::QZPRODUCTINFO::Ctl::ODCMSELL_LOOSE()})
            enable(*this, n, false);
    // Runs before the base class shows the window, so the dialog appears already filled.
    DISPINFO(a.size() ? a[0] : Value());
    // Called without arguments, because they have all been used above and mean nothing to the base
    // class.
    return ui::TBDATADIALOG::SHOW({});
}

Value QZPRODUCTINFO::DISPINFO(const Value& code_value) {
    const std::string code = rt::string_or_empty(code_value);
    // Tables of the dialog's own, apart from those that other windows have open, so moving their
    // records disturbs nobody. The members hold them until DESTROY closes them; the tax and batch
    // tables are already open from POSTINIT.
    PDTYPETBL = open_own(names::tables_common::cls::CATMST(), names::CATMST::Tag::CT_CD());
    GENMSTTBL = open_own(names::tables_common::cls::GENMAST(), names::GENMAST::Tag::GEN_CD());
    PD1MSTTBL = open_own(names::tables_common::cls::PRODUCT(), names::PRODUCT::Tag::PD_CD());
    GROUPTBL = open_own(names::tables_common::cls::GROUP(), names::GROUP::Tag::GP_CD());
    DISCMSTTBL = open_own(names::tables_qx_masters::cls::C_DISMST(), names::C_DISMST::Tag::DS_GS());
    SUPMSTBL = open_own(names::tables_common::cls::SUPPLIER(), names::SUPPLIER::Tag::SU_CD());
    UNITTBL = open_own(names::tables_common::cls::C_UNIT(), names::C_UNIT::Tag::UN_CD());
    SCHMSTTBL = open_own(names::tables_qx_masters::cls::C_SCHMST(), names::C_SCHMST::Tag::SC_PD());
    load_common(*this, code, PD1MSTTBL, PDTYPETBL, GROUPTBL, DISCMSTTBL, SUPMSTBL, GENMSTTBL);

    // Only an exact "I" counts as inclusive. Anything else in the field, a blank too, is shown as
    // extra.
    const bool inclusive = field_text(PD1MSTTBL, names::PRODUCT::Fld::LT()) == "I";
    productinfo_cpp::put(*this, ::names::QZPRODUCTINFO::Ctl::ODCMLT(), Value(inclusive ? "I" : "E"));
    productinfo_cpp::put(*this, ::names::QZPRODUCTINFO::Ctl::ODCMLTRT(), field(PD1MSTTBL, names::PRODUCT::Fld::LTRT()));
    // An inclusive tax has no rate of its own: a stored rate of 4 is shown as 0 in a closed edit,
    // and Ok would then store the 0. BUTTONCLICK keeps the same rule when the user changes the
    // choice.
    if (inclusive) {
        productinfo_cpp::put(*this, ::names::QZPRODUCTINFO::Ctl::ODCMLTRT(), Value(0));
        enable(*this, ::names::QZPRODUCTINFO::Ctl::ODCMLTRT(), false);
    }
    // How many lower units one upper unit holds, for example 10 tablets to a strip. It is used
    // three times below: for the hidden factor, for the packing shown and for the value that PBOK
    // compares with.
    const double factor = tables::num(field(PD1MSTTBL, names::PRODUCT::Fld::PDLOWUNIT()));
    productinfo_cpp::put(*this, ::names::QZPRODUCTINFO::Ctl::ODCMCONVFACTOR(), Value(factor));
    productinfo_cpp::put(*this, ::names::QZPRODUCTINFO::Ctl::ODCMSHELFID(),
                         field(PD1MSTTBL, names::PRODUCT::Fld::PDSHELFID()));
    productinfo_cpp::put(*this, ::names::QZPRODUCTINFO::Ctl::ODCMCURQTY1(),
                         field(PD1MSTTBL, names::PRODUCT::Fld::PDCURQTY()));
    productinfo_cpp::put(*this, ::names::QZPRODUCTINFO::Ctl::ODCMCURQTY2(),
                         field(PD1MSTTBL, names::PRODUCT::Fld::PDCURQTY2()));
    productinfo_cpp::put(*this, ::names::QZPRODUCTINFO::Ctl::ODCMDISDATE(),
                         field(PD1MSTTBL, names::PRODUCT::Fld::PDDISDT()));
    productinfo_cpp::put(*this, ::names::QZPRODUCTINFO::Ctl::ODCMUNITCD(),
                         field(PD1MSTTBL, names::PRODUCT::Fld::UNITCD()));
    std::string unit1, unit2;
    // Reads the unit code back from the hidden control filled just above. When no unit row has
    // that code both names stay empty, and shown_packing has to work from the packing text and the
    // two default unit words.
    if (seek(UNITTBL, productinfo_cpp::text(*this, ::names::QZPRODUCTINFO::Ctl::ODCMUNITCD()))) {
        unit1 = field_text(UNITTBL, names::C_UNIT::Fld::UNIT1());
        unit2 = field_text(UNITTBL, names::C_UNIT::Fld::UNIT2());
    }
    // Turns the stored form (factor, packing text, unit names) into the four fields the user sees.
    // UPDATEPACKING goes the other way on Ok, so a change to one direction has to be matched in
    // the other.
    const trade::productinfo::ShownPacking shown = trade::productinfo::shown_packing(
        factor, productinfo_cpp::text(*this, ::names::QZPRODUCTINFO::Ctl::ODCMPACKING()), unit1, unit2,
        tables::sys_text(names::SYSCONSTCLASS::Msg::STRIPPRMPT(), "Strip"),
        tables::sys_text(names::SYSCONSTCLASS::Msg::TABPRMPT(), "Tab"));
    productinfo_cpp::put(*this, ::names::QZPRODUCTINFO::Ctl::ODCMCONTAINS(), Value(shown.contents));
    productinfo_cpp::put(*this, ::names::QZPRODUCTINFO::Ctl::ODCMSELL_LOOSE(), Value(shown.sell_loose));
    productinfo_cpp::put(*this, ::names::QZPRODUCTINFO::Ctl::ODCMUNIT1(), Value(shown.upper));
    productinfo_cpp::put(*this, ::names::QZPRODUCTINFO::Ctl::ODCMUNIT2(), Value(shown.lower));

    // The batch table was opened in POSTINIT over all products; from here on it shows only this
    // one's.
    scope_batches(*this, BATCHTBL, code);
    rt::send(productinfo_cpp::ctl(*this, ::names::QZPRODUCTINFO::Ctl::ODCMTXSCD()), gui::msg::SETFOCUS());

    // Supplier schemes, newest start first.
    rt::Array rows;
    // When the scheme table did not open, the list stays empty and the grid is cleared further
    // down.
    if (core::TableOf<C_SCHMST>* s = table(SCHMSTTBL)) {
        const std::string want = rt::rtrim(code);
        // Looks for the place just behind the product's last scheme, in order to read backwards
        // from there. With schemes of 2013 and 2014 for AM1 followed by one for AM10, the soft
        // seek stops at AM10, one step back gives 2014, then 2013, and the next other code ends
        // the loop.
        s->seek(Value(tables::after_code(rt::padr(code, 12))), true);
        // No key lies behind the product's, so its last scheme, if it has one, is the last record
        // of the table.
        if (s->eof())
            rt::send(SCHMSTTBL, dbf::msg::GOBOTTOM());
        else
            s->skip(-1);
        // The test for the beginning is needed because a step back from the first record stays on
        // that record; without it a product that comes first in the table would be read over and
        // over. Both codes are compared without their trailing blanks, so the field's width
        // doesn't matter.
        while (!s->bof() && !s->eof() && rt::rtrim(rt::string_or_empty(s->get(names::C_SCHMST::Fld::PDCD()))) == want) {
            rows.add(
                Value(rt::Array{s->get(names::C_SCHMST::Fld::IDATE()), s->get(names::C_SCHMST::Fld::FDATE()),
                                s->get(names::C_SCHMST::Fld::BASEQTY()), s->get(names::C_SCHMST::Fld::FREEQTY())}));
            s->skip(-1);
        }
    }
    const Value schemes =
        rt::access(productinfo_cpp::ctl(*this, ::names::QZPRODUCTINFO::Ctl::ODCSUPSCHEMEBROWSER()), gui::msg::SERVER());
    // The new list replaces the old one even when it is empty, so no scheme of another product is
    // left standing.
    if (schemes.is_object()) rt::send(schemes, gui::msg::USE(), {Value(rows)});
    // The whole part of the factor as loaded, kept for PBOK to tell whether the packing was
    // changed. It has to be set on each display, or a later product would be compared with an
    // earlier one's factor.
    PCONVFACTOR = static_cast<int64_t>(std::trunc(factor));
    return Value(true);
}

Value QZPRODUCTINFO::KEYDOWN(gui::KEYEVENT* e) {
    // Opens the packing for a change. It takes a deliberate key because a new factor affects how
    // the stock is counted, and PBOK asks again before it saves one. Shift, Ctrl or Alt with F2
    // goes to the base class.
    if (productinfo_cpp::plain(e, gui::VK_F2, true)) {
        for (const rt::Symbol& n :
             {::names::QZPRODUCTINFO::Ctl::ODCMUNIT1(), ::names::QZPRODUCTINFO::Ctl::ODCMCONTAINS(),
              ::names::QZPRODUCTINFO::Ctl::ODCMUNIT2(), ::names::QZPRODUCTINFO::Ctl::ODCMSELL_LOOSE()})
            enable(*this, n, true);
        return Value(0);
    }
    return ui::TBDATADIALOG::KEYDOWN(e);
}

Value QZPRODUCTINFO::KEYUP(gui::KEYEVENT* e) {
    // Handled on release of the key. Once the window is destroyed the base class is not called any
    // more.
    if (closed_by_escape(*this, e)) return Value(0);
    return ui::TBDATADIALOG::KEYUP(e);
}

Value QZPRODUCTINFO::BUTTONCLICK(gui::EVENT* e) {
    // The base class may run the action of Ok or Cancel inside this call and so destroy the
    // window; the reference keeps the object valid for the lines after it.
    rt::Ref<QZPRODUCTINFO> keep(this);
    Value r = ui::TBDATADIALOG::BUTTONCLICK(e);
    auto* c = dynamic_cast<gui::CONTROLEVENT*>(e);
    // Leaves when the event names no control, or when the click has closed the dialog and its
    // controls must not be touched.
    if (!c || !alive()) return r;
    // Inclusive clears and closes the rate. Extra only opens it again, so the user starts from 0
    // and not from the rate that was there before.
    if (c->NAMESYM() == names::trade_windows::control::RDINC()) {
        productinfo_cpp::put(*this, ::names::QZPRODUCTINFO::Ctl::ODCMLTRT(), Value(0));
        enable(*this, ::names::QZPRODUCTINFO::Ctl::ODCMLTRT(), false);
    } else if (c->NAMESYM() == names::trade_windows::control::RDEXC()) {
        enable(*this, ::names::QZPRODUCTINFO::Ctl::ODCMLTRT(), true);
    }
    return r;
}

// Works out the stored form from the visible contents, loose-sale box and lower unit, and leaves
// it in the hidden controls without touching a table. It can be run again after a refused Ok,
// since it reads only the visible fields.
Value QZPRODUCTINFO::UPDATEPACKING() {
    const trade::productinfo::StoredPacking p =
        trade::productinfo::packing_of(number(*this, ::names::QZPRODUCTINFO::Ctl::ODCMCONTAINS()),
                                       rt::is_true(get(*this, ::names::QZPRODUCTINFO::Ctl::ODCMSELL_LOOSE())),
                                       productinfo_cpp::text(*this, ::names::QZPRODUCTINFO::Ctl::ODCMUNIT2()));
    productinfo_cpp::put(*this, ::names::QZPRODUCTINFO::Ctl::ODCMCONVFACTOR(), Value(p.factor));
    productinfo_cpp::put(*this, ::names::QZPRODUCTINFO::Ctl::ODCMPACKING(), Value(p.text));
    return Value(true);
}

Value QZPRODUCTINFO::PBOK() {
    rt::Ref<QZPRODUCTINFO> keep(this);
    // In a dialog opened for viewing, Ok saves nothing and does not close it.
    if (!EDITFLAG) return Value(false);
    // Must run before the factor is read in the next line, which would otherwise still be the one
    // loaded by DISPINFO.
    UPDATEPACKING();
    const double factor = number(*this, ::names::QZPRODUCTINFO::Ctl::ODCMCONVFACTOR());
    // Both sides are compared as whole numbers: with 10 loaded, 15 is a change, while 10.5 is cut
    // to 10 and is not.
    const bool changed = static_cast<int64_t>(std::trunc(factor)) != PCONVFACTOR;
    // Asked before the unit table or the product is touched, so a No leaves both as they were and
    // the dialog open for another try.
    if (changed &&
        !core::ui().yes_no_box(GOMAINWINDOW, "Product Info",
                               trade::productinfo::packing_question(static_cast<double>(PCONVFACTOR), factor)))
        return Value(false);
    // Finds the code of the unit row that fits the fields, and may write a new row. This has to
    // precede write_product, which stores the code through the hidden control. Without a unit
    // table the product keeps its code.
    if (DBFSERVER* units = table(UNITTBL)) {
        const trade::productinfo::UnitCode u = trade::productinfo::unit_code_for(
            *units, productinfo_cpp::text(*this, ::names::QZPRODUCTINFO::Ctl::ODCMUNIT1()),
            productinfo_cpp::text(*this, ::names::QZPRODUCTINFO::Ctl::ODCMUNIT2()),
            number(*this, ::names::QZPRODUCTINFO::Ctl::ODCMCONTAINS()),
            rt::is_true(get(*this, ::names::QZPRODUCTINFO::Ctl::ODCMSELL_LOOSE())));
        // When no unit row could be written the product keeps its unit code
        // rather than one that no unit row holds.
        if (!u.failed) productinfo_cpp::put(*this, ::names::QZPRODUCTINFO::Ctl::ODCMUNITCD(), Value(u.code));
    }
    // Taken into a string of its own, as it is needed once more for the balance check after the
    // controls are gone.
    const std::string code = rt::string_or_empty(get(*this, ::names::QZPRODUCTINFO::Ctl::ODCMPDCD()));
    // All values are read from the controls here, while the window still exists. The factor is
    // written as it stands, not cut to a whole number as for the comparison above.
    write_product(PD1MSTTBL, code,
                  {{names::PRODUCT::Fld::PDSTXSEQNO(), get(*this, ::names::QZPRODUCTINFO::Ctl::ODCMTXSCD())},
                   {names::PRODUCT::Fld::PDPTXSEQNO(), get(*this, ::names::QZPRODUCTINFO::Ctl::ODCMTXPCD())},
                   {names::PRODUCT::Fld::LT(), get(*this, ::names::QZPRODUCTINFO::Ctl::ODCMLT())},
                   {names::PRODUCT::Fld::LTRT(), get(*this, ::names::QZPRODUCTINFO::Ctl::ODCMLTRT())},
                   {names::PRODUCT::Fld::PDLOWUNIT(), Value(factor)},
                   {names::PRODUCT::Fld::PDSHELFID(), get(*this, ::names::QZPRODUCTINFO::Ctl::ODCMSHELFID())},
                   {names::PRODUCT::Fld::PDPACKING(), get(*this, ::names::QZPRODUCTINFO::Ctl::ODCMPACKING())},
                   {names::PRODUCT::Fld::UNITCD(), get(*this, ::names::QZPRODUCTINFO::Ctl::ODCMUNITCD())}});
    // Copied before DESTROY, so that the handover doesn't depend on what closing leaves in the
    // members.
    const bool from_detail = LCALLFROMDETAIL;
    const Value owin = OWIN;
    // Closes the dialog's tables as well, so the detail window and the balance check below run
    // after this dialog has let go of the product and its batches.
    DESTROY({});
    hand_to_detail(*this, from_detail, owin);
    // Only a changed factor calls for it, and it comes last, when the new factor has been written
    // and the detail window has been told.
    if (changed) trade::productinfo::BALANCEVALIDATION_ONEPD(Value(code));
    return Value(true);
}

Value QZPRODUCTINFO::DESTROY(rt::Args a) {
    // All ten tables opened by POSTINIT and DISPINFO. A table member added to the class has to be
    // added here too, or it stays open after the dialog is gone. They are closed before the base
    // class takes the window down.
    for (Value* t : {&PDTYPETBL, &GENMSTTBL, &PD1MSTTBL, &BATCHTBL, &GROUPTBL, &DISCMSTTBL, &SUPMSTBL, &TAXMSTTBL,
                     &UNITTBL, &SCHMSTTBL})
        tables::close_held(*t);
    return ui::TBDATADIALOG::DESTROY(a);
}

// ---- ZPRODUCTINFO ---------------------------------------------------------------------------

Value ZPRODUCTINFO::INIT(rt::Args a) {
    using namespace ZPRODUCTINFO_decl;
    begin(kWindow, a);
    const Value bold = ui::bold_font();
    for (const ui::ControlDecl& c : kControls) {
        const std::string m = c.member;
        // The same choice of bold controls as in the other dialog, except that there is no
        // loose-sale box here.
        if (m.starts_with("ODCSC_") || m.starts_with("OCC") || m == "ODCMLT" || m.starts_with("ODCGROUP"))
            rt::assign(ui::control(*this, rt::Symbol(m)), gui::msg::FONT(), bold);
    }
    // Again after the loop, whose prefix test also catches the separator.
    rt::assign(productinfo_cpp::ctl(*this, ::names::ZPRODUCTINFO::Ctl::ODCSC_QTYSEP()), gui::msg::FONT(),
               ui::bold_font(8, "MS Sans Serif"));
    // One entry for each edit of this dialog. There are fewer than in the other one, as the unit
    // fields are missing.
    static const std::pair<rt::Symbol, rt::Symbol> kSpecs[] = {
        {::names::ZPRODUCTINFO::Ctl::ODCMPDCATNAME(), names::core::cls::CHARACTER10()},
        {::names::ZPRODUCTINFO::Ctl::ODCMPDNAME(), names::core::cls::CHARACTER40()},
        {::names::ZPRODUCTINFO::Ctl::ODCMPDCD(), names::core::cls::CHARACTER7()},
        {::names::ZPRODUCTINFO::Ctl::ODCMPACKING(), names::core::cls::CHARACTER7()},
        {::names::ZPRODUCTINFO::Ctl::ODCMGPNAME(), names::core::cls::CHARACTER25()},
        {::names::ZPRODUCTINFO::Ctl::ODCMSHELFID(), names::core::cls::CHARACTER15()},
        {::names::ZPRODUCTINFO::Ctl::ODCMLT(), names::core::cls::CHARACTER1()},
        {::names::ZPRODUCTINFO::Ctl::ODCMLTRT(), names::core::cls::NUMERIC5_2()},
        {::names::ZPRODUCTINFO::Ctl::ODCMCONVFACTOR(), names::core::cls::NUMERIC4()},
        {::names::ZPRODUCTINFO::Ctl::ODCMCURQTY1(), names::core::cls::NUMERIC6()},
        {::names::ZPRODUCTINFO::Ctl::ODCMCURQTY2(), names::core::cls::NUMERIC6()},
        {::names::ZPRODUCTINFO::Ctl::ODCMDISDATE(), names::platform_dbf::cls::DATEFS()},
        {::names::ZPRODUCTINFO::Ctl::ODCMGENNAME(), names::core::cls::CHARACTER50()},
    };
    for (const auto& [n, s] : kSpecs) spec(*this, n, s);
    // The same keys as in the other dialog for the fields that both have, so a field leads to the
    // same topic in either edition.
    static const std::pair<rt::Symbol, const char*> kHelps[] = {
        {::names::ZPRODUCTINFO::Ctl::ODCMGPNAME(), "; Product Code-Product Master"},
        {::names::ZPRODUCTINFO::Ctl::ODCMPDCATNAME(), "; Product Type-Product Master"},
        {::names::ZPRODUCTINFO::Ctl::ODCMPDNAME(), "Product Name-Product Master"},
        {::names::ZPRODUCTINFO::Ctl::ODCMPDCD(), "Product Code-Product Master"},
        {::names::ZPRODUCTINFO::Ctl::ODCMPACKING(), "Packing-Product Master"},
        {::names::ZPRODUCTINFO::Ctl::ODCMCONVFACTOR(), "Conversion Factor-Product Master"},
        {::names::ZPRODUCTINFO::Ctl::ODCMSHELFID(), "Shelf ID-Product Master"},
        {::names::ZPRODUCTINFO::Ctl::ODCMTXSCD(), "Sales Tax-Product Master"},
        {::names::ZPRODUCTINFO::Ctl::ODCMTXPCD(), "Purchase Tax-Product Master"},
        {::names::ZPRODUCTINFO::Ctl::ODCMCURQTY1(), "Current Quantity"},
        {::names::ZPRODUCTINFO::Ctl::ODCMCURQTY2(), "Current Quantity"},
        {::names::ZPRODUCTINFO::Ctl::ODCMDISDATE(), "Discontinue Date -Product Master"},
        {::names::ZPRODUCTINFO::Ctl::ODCMGENNAME(), "Generic Name-Product Master"},
        {::names::ZPRODUCTINFO::Ctl::ODCMLT(), "Local Tax-Product Master"},
        {::names::ZPRODUCTINFO::Ctl::ODCMLTRT(), "Local Tax-Product Master"},
    };
    for (const auto& [n, h] : kHelps) help(productinfo_cpp::ctl(*this, n), h);
    local_tax_buttons(*this);
    // These only inform. The conversion factor is not among them: in this dialog it is edited
    // directly, without F2.
    for (const rt::Symbol& n : {::names::ZPRODUCTINFO::Ctl::ODCMPDCATNAME(), ::names::ZPRODUCTINFO::Ctl::ODCMPDNAME(),
                                ::names::QZPRODUCTINFO::Ctl::ODCMPDCD(), ::names::QZPRODUCTINFO::Ctl::ODCMPACKING(),
                                ::names::QZPRODUCTINFO::Ctl::ODCMGPNAME(), ::names::QZPRODUCTINFO::Ctl::ODCMCURQTY1(),
                                ::names::QZPRODUCTINFO::Ctl::ODCMCURQTY2(), ::names::QZPRODUCTINFO::Ctl::ODCMDISDATE(),
                                ::names::QZPRODUCTINFO::Ctl::ODCMGENNAME()})
        enable(*this, n, false);
    finish(kWindow, a);
    return Value();
}

Value ZPRODUCTINFO::POSTINIT(rt::Args a) {
    open_taxes_and_batches(*this);
    // The abbreviation set for the local tax serves three places: the caption of the radio group,
    // the heading of the tax column and, with a percent sign, that of its rate.
    const std::string lt = tables::sys_text(names::SYSCONSTCLASS::Msg::LTABRV(), "L.T.");
    rt::assign(productinfo_cpp::ctl(*this, ::names::ZPRODUCTINFO::Ctl::ODCMLT()), gui::msg::CAPTION(), Value(lt));
    const std::string bh = rt::alltrim(tables::sys_text(names::SYSCONSTCLASS::Msg::BHPRMPT(), "Batch"));
    // A named string and not an expression inside the column entry, because the entry keeps only
    // the pointer; the characters of a temporary would be gone before bind_grids reads them. For
    // "L.T." the heading is "L.T.%".
    const std::string lt_rate = lt + "%";
    // A vector, as the number of columns depends on a setting: twelve with the expiry, eleven
    // without it.
    std::vector<ui::ColumnDecl> cols = {{bh.c_str(), &names::BATCH::Fld::BHNO, 13},
                                        {"Total", &names::BATCH::Msg::OPQTY, 12},
                                        {"Op.Free", &names::BATCH::Fld::BHOPFRQTY, 12},
                                        {"Stock", &names::BATCH::Msg::CURQTY, 12}};
    // Added at this point so that the expiry stands between the stock and the local tax; behind
    // the loop it would become the last column.
    if (tables::sys_flag(names::SYSCONSTCLASS::Msg::USEEXPIRY()))
        cols.push_back({"Expiry", &names::BATCH::Fld::BHEXPIRY, 12});
    for (const ui::ColumnDecl& c :
         std::initializer_list<ui::ColumnDecl>{{lt.c_str(), &names::BATCH::Fld::LT, 4},
                                               {lt_rate.c_str(), &names::BATCH::Fld::LTRT, 9},
                                               {"MRP", &names::BATCH::Fld::BHMRP, 8},
                                               {"Purchase", &names::BATCH::Fld::BHPPRICE, 12},
                                               {"Net Rate", &names::BATCH::Fld::BHNPRICE, 10},
                                               {"CSTSuff", &names::BATCH::Fld::BHTPR, 9},
                                               {"Sale Rate", &names::BATCH::Fld::BHSPRICE, 9}})
        cols.push_back(c);
    // The heading strings above are still alive here, as they have to be.
    bind_grids(*this, BATCHTBL, cols);
    return ui::TBDATADIALOG::POSTINIT(a);
}

Value ZPRODUCTINFO::SHOW(rt::Args a) {
    // As in the other dialog, the window can be destroyed while the base class's SHOW is still
    // running.
    rt::Ref<ZPRODUCTINFO> keep(this);
    EDITFLAG = a.size() > 1 && rt::is_true(a[1]);
    LCALLFROMDETAIL = a.size() > 3 && rt::is_true(a[3]);
    OWIN = a.size() > 2 ? a[2] : Value();
    // The fields that PBOK saves are closed for viewing. The two radio buttons are closed one by
    // one as well, since they are controls of their own beside their group.
    if (!EDITFLAG) {
        for (const rt::Symbol& n :
             {::names::ZPRODUCTINFO::Ctl::ODCMTXSCD(), ::names::ZPRODUCTINFO::Ctl::ODCMTXPCD(),
              ::names::QZPRODUCTINFO::Ctl::ODCMLT(), ::names::QZPRODUCTINFO::Ctl::ODCMLTRT(),
              ::names::QZPRODUCTINFO::Ctl::ODCMCONVFACTOR(), ::names::QZPRODUCTINFO::Ctl::ODCMSHELFID()})
            enable(*this, n, false);
        enable(btn(*this, ::names::ZPRODUCTINFO::Ctl::OCCRDINC()), false);
        enable(btn(*this, ::names::ZPRODUCTINFO::Ctl::OCCRDEXC()), false);
    }
    // Fills the dialog before it becomes visible; the code is NIL when none was given.
    DISPINFO(a.size() ? a[0] : Value());
    return ui::TBDATADIALOG::SHOW({});
}

Value ZPRODUCTINFO::DISPINFO(const Value& code_value) {
    const std::string code = rt::string_or_empty(code_value);
    // Six tables here, without those for units and schemes, which this dialog doesn't use.
    // Together with the two from POSTINIT they are the eight that DESTROY closes.
    PDTYPETBL = open_own(names::tables_common::cls::CATMST(), names::CATMST::Tag::CT_CD());
    GENMSTTBL = open_own(names::tables_common::cls::GENMAST(), names::GENMAST::Tag::GEN_CD());
    PD1MSTTBL = open_own(names::tables_common::cls::PRODUCT(), names::PRODUCT::Tag::PD_CD());
    GROUPTBL = open_own(names::tables_common::cls::GROUP(), names::GROUP::Tag::GP_CD());
    DISCMSTTBL = open_own(names::tables_qx_masters::cls::C_DISMST(), names::C_DISMST::Tag::DS_GS());
    SUPMSTBL = open_own(names::tables_common::cls::SUPPLIER(), names::SUPPLIER::Tag::SU_CD());
    // Also leaves the product table on the product's record, from which the lines below take the
    // remaining fields.
    load_common(*this, code, PD1MSTTBL, PDTYPETBL, GROUPTBL, DISCMSTTBL, SUPMSTBL, GENMSTTBL);
    // The radio group knows only "I" and "E", so any other content of the field is turned into "E"
    // and one of the buttons is always chosen.
    productinfo_cpp::put(*this, ::names::ZPRODUCTINFO::Ctl::ODCMLT(),
                         Value(field_text(PD1MSTTBL, names::PRODUCT::Fld::LT()) == "I" ? "I" : "E"));
    productinfo_cpp::put(*this, ::names::ZPRODUCTINFO::Ctl::ODCMLTRT(), field(PD1MSTTBL, names::PRODUCT::Fld::LTRT()));
    // Goes straight from the table into a visible edit, and PBOK takes it back from there; no
    // packing is worked out in between.
    productinfo_cpp::put(*this, ::names::ZPRODUCTINFO::Ctl::ODCMCONVFACTOR(),
                         field(PD1MSTTBL, names::PRODUCT::Fld::PDLOWUNIT()));
    productinfo_cpp::put(*this, ::names::ZPRODUCTINFO::Ctl::ODCMSHELFID(),
                         field(PD1MSTTBL, names::PRODUCT::Fld::PDSHELFID()));
    productinfo_cpp::put(*this, ::names::ZPRODUCTINFO::Ctl::ODCMCURQTY1(),
                         field(PD1MSTTBL, names::PRODUCT::Fld::PDCURQTY()));
    productinfo_cpp::put(*this, ::names::ZPRODUCTINFO::Ctl::ODCMCURQTY2(),
                         field(PD1MSTTBL, names::PRODUCT::Fld::PDCURQTY2()));
    productinfo_cpp::put(*this, ::names::ZPRODUCTINFO::Ctl::ODCMDISDATE(),
                         field(PD1MSTTBL, names::PRODUCT::Fld::PDDISDT()));
    // Limits the batch table opened in POSTINIT to the product, now that its code is known.
    scope_batches(*this, BATCHTBL, code);
    rt::send(productinfo_cpp::ctl(*this, ::names::ZPRODUCTINFO::Ctl::ODCMTXSCD()), gui::msg::SETFOCUS());
    return Value(true);
}

Value ZPRODUCTINFO::KEYUP(gui::KEYEVENT* e) {
    if (closed_by_escape(*this, e)) return Value(0);
    return ui::TBDATADIALOG::KEYUP(e);
}

Value ZPRODUCTINFO::PBOK() {
    // DESTROY is called further down, and the object is still needed after it for the handover.
    rt::Ref<ZPRODUCTINFO> keep(this);
    if (!EDITFLAG) return Value(false);
    // Six fields only: packing text and unit code are left alone, as this dialog offers no way to
    // change them. The control values are collected before DESTROY takes the window down.
    write_product(PD1MSTTBL, rt::string_or_empty(get(*this, ::names::ZPRODUCTINFO::Ctl::ODCMPDCD())),
                  {{names::PRODUCT::Fld::PDSTXSEQNO(), get(*this, ::names::ZPRODUCTINFO::Ctl::ODCMTXSCD())},
                   {names::PRODUCT::Fld::PDPTXSEQNO(), get(*this, ::names::ZPRODUCTINFO::Ctl::ODCMTXPCD())},
                   {names::PRODUCT::Fld::LT(), get(*this, ::names::ZPRODUCTINFO::Ctl::ODCMLT())},
                   {names::PRODUCT::Fld::LTRT(), get(*this, ::names::ZPRODUCTINFO::Ctl::ODCMLTRT())},
                   {names::PRODUCT::Fld::PDLOWUNIT(), get(*this, ::names::ZPRODUCTINFO::Ctl::ODCMCONVFACTOR())},
                   {names::PRODUCT::Fld::PDSHELFID(), get(*this, ::names::ZPRODUCTINFO::Ctl::ODCMSHELFID())}});
    // Kept aside for the handover, which follows the closing of the window and its tables.
    const bool from_detail = LCALLFROMDETAIL;
    const Value owin = OWIN;
    DESTROY({});
    hand_to_detail(*this, from_detail, owin);
    return Value(true);
}

Value ZPRODUCTINFO::DESTROY(rt::Args a) {
    // The list has to match the tables that POSTINIT and DISPINFO open for this dialog.
    for (Value* t : {&PDTYPETBL, &GENMSTTBL, &PD1MSTTBL, &BATCHTBL, &GROUPTBL, &DISCMSTTBL, &SUPMSTBL, &TAXMSTTBL})
        tables::close_held(*t);
    return ui::TBDATADIALOG::DESTROY(a);
}

// ---- registration ---------------------------------------------------------------------------

const rt::Class& QZPRODUCTINFO::static_class() {
    using W = QZPRODUCTINFO;
    // Built on the first call and kept for good, so each later call returns the same class object.
    // The parent's static_class is called while this one is being built, which makes sure that the
    // parent class exists first. The window declaration goes in here as well and has to be the one
    // that INIT passes to begin and finish.
    static const rt::Class& c =
        ui::window_class<W>("QZPRODUCTINFO", ui::TBDATADIALOG::static_class(), QZPRODUCTINFO_decl::kWindow)
            .declared()
            .build();
    return c;
}

const rt::Class& ZPRODUCTINFO::static_class() {
    using W = ZPRODUCTINFO;
    // Registered in the same way, with the declaration from its own namespace; both dialogs
    // descend directly from TBDATADIALOG and not from one another.
    static const rt::Class& c =
        ui::window_class<W>("ZPRODUCTINFO", ui::TBDATADIALOG::static_class(), ZPRODUCTINFO_decl::kWindow)
            .declared()
            .build();
    return c;
}

/*
 * Edits the print conditions of a report's columns, one column at a time. POSTINIT keeps the
 * caller's array and fills the combo box with row numbers as values; picking an entry makes
 * LISTBOXSELECT load that row through show_row, and PBSAVE writes the controls back into it. A row
 * is read by position: 1 caption, 3 type, 4 width, 5 decimals, 6 lower limit, 7 upper limit, 8
 * print total. A nil limit means that the limit is not applied. Changes to a column are dropped
 * unless Save is pressed before another one is picked.
 */
#include "reports/windows/setcondition.h"

#include "core/names.cls.h"
#include "platform/dbf/messages.h"
#include "platform/dbf/names.cls.h"
#include "platform/gui/edit.names.h"
#include "platform/gui/event.h"
#include "platform/gui/listbox.names.h"
#include "platform/gui/messages.h"
#include "platform/gui/values.h"
#include "platform/gui/winconst.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "reports/windows/setcondition.names.h"
#include "ui/controls/names.cls.h"
#include "ui/windecl.h"

namespace uic = names::ui_controls::cls;

using rt::Value;

namespace SETCONDITIONWINDOW_decl {

using gui::ControlKind;

// The two "Apply" boxes are a dialog unit wider than the resource made
// them: their bold caption needs it in the faces that stand in for MS Sans
// Serif, and the edits beside them still start clear of them.
constexpr ui::ControlDecl kControls[] = {
    {100,
     "ODCCOLUMNLIST",
     &uic::TBCOMBOBOX,
     ControlKind::ComboBox,
     "",
     {74, 5, 190, 59},
     gui::CBS_DROPDOWNLIST | gui::WS_VSCROLL,
     "ColumnList"},
    {101, "ODCAPPLY1", &uic::TBCHECKBOX, ControlKind::CheckBox, "Apply", {72, 23, 35, 11}, 0, "Apply"},
    {102, "ODCVAL1", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {108, 22, 156, 12}, 0, "Val1"},
    {103, "ODCAPPLY2", &uic::TBCHECKBOX, ControlKind::CheckBox, "Apply", {72, 36, 35, 11}, 0, "Apply"},
    {104, "ODCVAL2", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {108, 35, 156, 13}, 0, "Val2"},
    {105, "OCCPBSAVE", &uic::TBPUSHBUTTON, ControlKind::PushButton, "&Save", {173, 51, 41, 12}, 0, "&Save"},
    {106, "OCCPBEXIT", &uic::TBPUSHBUTTON, ControlKind::PushButton, "E&xit", {217, 51, 45, 12}, 0, "E&xit"},
    {107, "ODCTXT1", &uic::TBFIXEDTEXT, ControlKind::Text, "Column Value >=", {6, 24, 65, 12}, 0, "Column Value >="},
    {108, "ODCTXT2", &uic::TBFIXEDTEXT, ControlKind::Text, "Column Value <=", {6, 35, 65, 13}, 0, "Column Value <="},
    {109, "ODCTXTCOLUMN", &uic::TBFIXEDTEXT, ControlKind::Text, "Column Name", {5, 6, 53, 13}, 0, "Column Name"},
    {110,
     "ODCPRINTTOTAL",
     &uic::TBCHECKBOX,
     ControlKind::CheckBox,
     "Print Total ",
     {108, 49, 54, 11},
     0,
     "Print Total "},
    {111, "ODCTXT3", &uic::TBFIXEDTEXT, ControlKind::Text, "Col.Type", {5, 49, 35, 10}, 0, "Col.Type"},
    {112, "ODCMWIDTH", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {84, 48, 21, 12}, 0, "MWidth"},
    {113, "ODCMTYPE", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {42, 48, 14, 12}, 0, "MType"},
    {114, "ODCTXT4", &uic::TBFIXEDTEXT, ControlKind::Text, "Width", {59, 49, 23, 10}, 0, "Width"},
};
constexpr ui::WindowDecl kWindow{"SetConditionWindow", {0, 0, 278, 67}, "Set Condition for the columns to Print",
                                 {"MS Shell Dlg", 8}, kControls};

// The check boxes, buttons and labels that INIT makes bold; the combo box and the four edits keep
// their font.
constexpr rt::NameConstant kBold[] = {
    &::names::SETCONDITIONWINDOW::Ctl::ODCAPPLY1,     &::names::SETCONDITIONWINDOW::Ctl::ODCAPPLY2,
    &::names::SETCONDITIONWINDOW::Ctl::ODCPRINTTOTAL, &::names::SETCONDITIONWINDOW::Ctl::OCCPBSAVE,
    &::names::SETCONDITIONWINDOW::Ctl::OCCPBEXIT,     &::names::SETCONDITIONWINDOW::Ctl::ODCTXT1,
    &::names::SETCONDITIONWINDOW::Ctl::ODCTXT2,       &::names::SETCONDITIONWINDOW::Ctl::ODCTXTCOLUMN,
    &::names::SETCONDITIONWINDOW::Ctl::ODCTXT3,       &::names::SETCONDITIONWINDOW::Ctl::ODCTXT4};

}  // namespace SETCONDITIONWINDOW_decl

namespace {

Value ctl(rt::Object& w, const rt::Symbol& member) { return ui::control(w, member); }

// Sends ENABLE or DISABLE, and passes over a control that does not exist.
void enable(rt::Object& w, const rt::Symbol& member, bool on) {
    Value c = ctl(w, member);
    if (c.is_object()) rt::send(c, on ? gui::msg::ENABLE() : gui::msg::DISABLE());
}

bool checked(rt::Object& w, const rt::Symbol& member) {
    return rt::is_true(rt::access(ctl(w, member), gui::msg::VALUE()));
}

void check(rt::Object& w, const rt::Symbol& member, bool on) {
    rt::assign(ctl(w, member), gui::msg::VALUE(), Value(on));
}

// Rows count from 1. A number outside the array, or an entry that is no array, gives an empty row,
// which the callers test for. The test for n below 1 comes before the cast, since a negative
// number would turn into a huge size_t.
rt::Array row_at(const Value& rows, int n) {
    if (!rows.is_array() || n < 1 || static_cast<size_t>(n) > rows.array_value().size()) return rt::Array();
    Value r = rows.array_value().get(static_cast<size_t>(n));
    return r.is_array() ? r.array_value() : rt::Array();
}

// Zero stands both for the blank entry and for a value that is no number, so callers treat either
// as no column chosen.
int list_value(rt::Object& w) {
    Value v = rt::access(ctl(w, ::names::SETCONDITIONWINDOW::Ctl::ODCCOLUMNLIST()), gui::msg::VALUE());
    return v.is_number() ? static_cast<int>(v.number_value()) : 0;
}

}  // namespace

Value SETCONDITIONWINDOW::INIT(rt::Args a) {
    begin(SETCONDITIONWINDOW_decl::kWindow, a, true);
    gui::FontSpec f;
    f.face = "MS Sans Serif";
    f.point_size = 8;
    f.bold = true;
    Value bold = gui::make_font(f);
    for (auto m : SETCONDITIONWINDOW_decl::kBold) rt::assign(ctl(*this, m()), gui::msg::FONT(), bold);
    Value width = ctl(*this, ::names::SETCONDITIONWINDOW::Ctl::ODCMWIDTH());
    // NUMERIC3 is tried first; if it cannot be created, a plain numeric spec of three digits and
    // no decimals takes its place.
    rt::Ref<rt::Object> n3 = rt::try_create(names::core::cls::NUMERIC3());
    rt::assign(width, dbf::msg::FIELDSPEC(),
               n3 ? Value(n3) : Value(rt::create(names::core::cls::NUMERICFS(), {Value(3), Value(0)})));
    rt::assign(width, names::gui::EDIT::Msg::PICTURE(), Value("999"));
    // The type is there to be read: show_row fills it in and PBSAVE does not store it.
    enable(*this, ::names::SETCONDITIONWINDOW::Ctl::ODCMTYPE(), false);
    finish(SETCONDITIONWINDOW_decl::kWindow, a);
    return Value();
}

// Fills the list before handing over to the base class, whose POSTINIT runs last.
Value SETCONDITIONWINDOW::POSTINIT(rt::Args a) {
    APRINTABLECOLS = a[1];
    Value list = ctl(*this, ::names::SETCONDITIONWINDOW::Ctl::ODCCOLUMNLIST());
    const size_t n = APRINTABLECOLS.is_array() ? APRINTABLECOLS.array_value().size() : 0;
    for (size_t i = 1; i <= n; ++i) {
        // Each entry carries its row number as its value, so choosing the third column makes
        // list_value return 3, which leads straight to row 3.
        const std::string caption = rt::alltrim(rt::string_or_text(row_at(APRINTABLECOLS, static_cast<int>(i)).get(1)));
        rt::send(list, names::gui::LISTBOX::Msg::ADDITEM(),
                 {Value(rt::padr(caption, 30)), Value(), Value(static_cast<int32_t>(i))});
    }
    // A blank entry with value 0 is added last and selected at once, so the window opens with no
    // column chosen and the user has to pick one before Save has any effect.
    rt::send(list, names::gui::LISTBOX::Msg::ADDITEM(), {Value(std::string(30, ' ')), Value(), Value(0)});
    rt::assign(list, gui::msg::VALUE(), Value(0));
    rt::assign(ctl(*this, ::names::SETCONDITIONWINDOW::Ctl::ODCVAL1()), gui::msg::VALUE(), Value());
    rt::assign(ctl(*this, ::names::SETCONDITIONWINDOW::Ctl::ODCVAL2()), gui::msg::VALUE(), Value());
    return ui::TBDIALOGWINDOW::POSTINIT(a);
}

// Loads row n into the controls. The order matters: the field spec goes in before the values, and
// the check boxes are set before the edits are enabled from them. An unusable row leaves the
// controls as they were.
void SETCONDITIONWINDOW::show_row(int n) {
    rt::Array row = row_at(APRINTABLECOLS, n);
    if (row.empty()) return;
    const std::string type = rt::string_or_empty(row.get(3));
    // Both limits are typed like the column: text takes its width, numbers take width and
    // decimals. For any other type the spec stays nil, which clears the one left by the previous
    // column.
    Value spec;
    if (type == "C")
        spec = Value(rt::create(names::core::cls::CHARACTERFS(), {row.get(4)}));
    else if (type == "D")
        spec = Value(rt::create(names::platform_dbf::cls::DATEFS()));
    else if (type == "L")
        spec = Value(rt::create(names::core::cls::LOGICALFS()));
    else if (type == "N")
        spec = Value(rt::create(names::core::cls::NUMERICFS(), {row.get(4), row.get(5)}));
    for (const rt::Symbol& e :
         {::names::SETCONDITIONWINDOW::Ctl::ODCVAL1(), ::names::SETCONDITIONWINDOW::Ctl::ODCVAL2()}) {
        Value edit = ctl(*this, e);
        // The picture is emptied first, so that one from the column shown before does not linger
        // beside the new spec.
        rt::assign(edit, names::gui::EDIT::Msg::PICTURE(), Value(std::string()));
        rt::assign(edit, dbf::msg::FIELDSPEC(), spec);
    }
    rt::assign(ctl(*this, ::names::SETCONDITIONWINDOW::Ctl::ODCVAL1()), gui::msg::VALUE(), row.get(6));
    rt::assign(ctl(*this, ::names::SETCONDITIONWINDOW::Ctl::ODCVAL2()), gui::msg::VALUE(), row.get(7));
    // A box is ticked when its limit exists. With a lower limit of 100 and a nil upper limit, the
    // first box is ticked and its edit enabled, while the second box is clear and its edit
    // disabled.
    check(*this, ::names::SETCONDITIONWINDOW::Ctl::ODCAPPLY1(), !row.get(6).is_nil());
    check(*this, ::names::SETCONDITIONWINDOW::Ctl::ODCAPPLY2(), !row.get(7).is_nil());
    rt::assign(ctl(*this, ::names::SETCONDITIONWINDOW::Ctl::ODCMTYPE()), gui::msg::VALUE(), Value(type));
    // A logical column has no use for a range, so the second box is disabled for it.
    enable(*this, ::names::SETCONDITIONWINDOW::Ctl::ODCAPPLY2(), type != "L");
    // Reads back the box that was just set, so this must stay below the check calls.
    enable(*this, ::names::SETCONDITIONWINDOW::Ctl::ODCVAL1(),
           checked(*this, ::names::SETCONDITIONWINDOW::Ctl::ODCAPPLY1()));
    enable(*this, ::names::SETCONDITIONWINDOW::Ctl::ODCVAL2(),
           checked(*this, ::names::SETCONDITIONWINDOW::Ctl::ODCAPPLY2()));
    enable(*this, ::names::SETCONDITIONWINDOW::Ctl::ODCPRINTTOTAL(), type == "N");
    // The total belongs to numeric columns. For other types the box is cleared even if the row
    // says true, and saving then stores false.
    check(*this, ::names::SETCONDITIONWINDOW::Ctl::ODCPRINTTOTAL(), type == "N" && rt::is_true(row.get(8)));
    rt::assign(ctl(*this, ::names::SETCONDITIONWINDOW::Ctl::ODCMWIDTH()), gui::msg::VALUE(), row.get(4));
}

// The control is compared by identity, so a selection in another list is ignored. The blank entry
// loads nothing: the previous column's values stay on view, but PBSAVE will not store them.
Value SETCONDITIONWINDOW::LISTBOXSELECT(gui::EVENT* e) {
    ui::TBDIALOGWINDOW::LISTBOXSELECT(e);
    auto* ce = dynamic_cast<gui::CONTROLEVENT*>(e);
    if (ce && ce->control.is_object() &&
        ce->control.object_value() == ctl(*this, ::names::SETCONDITIONWINDOW::Ctl::ODCCOLUMNLIST()).object_value()) {
        const int n = list_value(*this);
        if (n != 0) show_row(n);
    }
    return Value();
}

// Keeps each limit's edit enabled exactly while its box is ticked. Other buttons match neither
// pair. Clearing a box does not empty the edit, so ticking it again brings the typed limit back.
Value SETCONDITIONWINDOW::BUTTONCLICK(gui::EVENT* e) {
    ui::TBDIALOGWINDOW::BUTTONCLICK(e);
    auto* ce = dynamic_cast<gui::CONTROLEVENT*>(e);
    if (!ce || !ce->control.is_object()) return Value();
    for (auto [box, edit] :
         {std::pair{::names::SETCONDITIONWINDOW::Ctl::ODCAPPLY1(), ::names::SETCONDITIONWINDOW::Ctl::ODCVAL1()},
          std::pair{::names::SETCONDITIONWINDOW::Ctl::ODCAPPLY2(), ::names::SETCONDITIONWINDOW::Ctl::ODCVAL2()}})
        if (ce->control.object_value() == ctl(*this, box).object_value()) enable(*this, edit, checked(*this, box));
    return Value();
}

// Writes the controls into the chosen row and returns true whether or not there was one. The row
// is not put back into APRINTABLECOLS, so saving depends on Array copies sharing their elements.
Value SETCONDITIONWINDOW::PBSAVE(rt::Args) {
    const int n = list_value(*this);
    rt::Array row = row_at(APRINTABLECOLS, n);
    if (n == 0 || row.empty()) return Value(true);
    // Elements 6 to 8 are written by index, so a short row is lengthened first: 5 elements become
    // 9, while a row of 12 keeps its length.
    row.resize(std::max<size_t>(row.size(), 9));
    // An unticked box stores nil even if its edit still holds text, and show_row reads that nil as
    // no limit.
    row.at(6) = checked(*this, ::names::SETCONDITIONWINDOW::Ctl::ODCAPPLY1())
                    ? rt::access(ctl(*this, ::names::SETCONDITIONWINDOW::Ctl::ODCVAL1()), gui::msg::VALUE())
                    : Value();
    row.at(7) = checked(*this, ::names::SETCONDITIONWINDOW::Ctl::ODCAPPLY2())
                    ? rt::access(ctl(*this, ::names::SETCONDITIONWINDOW::Ctl::ODCVAL2()), gui::msg::VALUE())
                    : Value();
    row.at(8) = Value(checked(*this, ::names::SETCONDITIONWINDOW::Ctl::ODCPRINTTOTAL()));
    // The width is also the length that show_row gives the field spec of text and numeric columns,
    // so a new width changes how much the limit edits take the next time this column is picked.
    row.at(4) = rt::access(ctl(*this, ::names::SETCONDITIONWINDOW::Ctl::ODCMWIDTH()), gui::msg::VALUE());
    return Value(true);
}

// Ends the dialog with result 0 and saves nothing more; rows stored earlier by Save are not
// undone.
Value SETCONDITIONWINDOW::PBEXIT(rt::Args) {
    ENDDIALOG({Value(0)});
    return Value(true);
}

// Built once, on the first call, with the base dialog's class obtained first; later calls return
// the same reference.
const rt::Class& SETCONDITIONWINDOW::static_class() {
    using W = SETCONDITIONWINDOW;
    static const rt::Class& c =
        ui::window_class<W>("SETCONDITIONWINDOW", ui::TBDIALOGWINDOW::static_class(), SETCONDITIONWINDOW_decl::kWindow)
            .declared()
            .build();
    return c;
}

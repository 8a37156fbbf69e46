/*
 * Builds and runs two dialogs from constant control tables: one in which the rates and dates of a
 * new batch are entered, and one that shows margin figures. For the batch dialog, INIT creates and
 * dresses the controls, POSTINIT fits them to the settings, INITRATES loads the values and SHOW
 * locks the edits the caller does not release. INITRATES also records the starting rates, so it
 * has to run before the user changes the MRP, from which the other rates are then worked out
 * again. The entered values are not saved here: the owner window is told to fetch them before the
 * dialog is destroyed.
 */
#include "trade/windows/entrydialogs/batchwins.h"

#include <string>

#include "core/context.h"
#include "core/fieldtypes.h"
#include "core/globalconst.names.h"
#include "core/names.cls.h"
#include "core/ui.h"
#include "platform/dbf/classes.h"
#include "platform/dbf/classes.names.h"
#include "platform/dbf/messages.h"
#include "platform/dbf/names.cls.h"
#include "platform/gui/event.h"
#include "platform/gui/messages.h"
#include "platform/gui/model.h"
#include "platform/gui/values.h"
#include "platform/gui/winconst.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/object.h"
#include "platform/runtime/strfuncs.h"
#include "settings/sysconst.names.h"
#include "tables/common/names.cls.h"
#include "tables/kit/values.h"
#include "tables/windows/names.cls.h"
#include "trade/entrydialogs/entryrates.h"
#include "trade/windows/entrydialogs/batchwins.names.h"
#include "trade/windows/names.control.h"
#include "trade/windows/names.msg.h"
#include "ui/controls/names.cls.h"
#include "ui/fonts.h"
#include "ui/framework/dialogwin.names.h"
#include "ui/windecl.h"
#include "util/boxloose.h"
#include "util/context.h"
#include "util/names.setting.h"

namespace uic = names::ui_controls::cls;

using rt::Value;

namespace NEWBATCHWINDOW_decl {

using gui::ControlKind;
// Figures are set to the right and may scroll when they are longer than the edit.
constexpr uint32_t kRate = gui::ES_RIGHT | gui::ES_AUTOHSCROLL;
// The step is two units more than the width, which leaves a gap of two between neighbouring edits.
constexpr int kX0 = 5, kStep = 48, kW = 46;
// Left edge of column i: col(0) is 5 and col(9) is 5 + 9 x 48 = 437. The last edit thus ends at
// 483, inside the group box, which ends at 486.
constexpr int col(int i) { return kX0 + i * kStep; }

// Each rate has its edit at height 46 and its heading at height 35, tied only by the same col(i).
// A column that is moved has to be changed in both rows. The names are what the methods below find
// the controls by, so they must agree with the Ctl names.
constexpr ui::ControlDecl kControls[] = {
    {100,
     "ODCMBHNO",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {46, 4, 60, 12},
     gui::WS_DISABLED | gui::ES_UPPERCASE,
     "Batch No.:"},
    {101, "ODCMBHBOXLOOSE", &uic::TBRADIOBUTTONGROUP, ControlKind::GroupBox, "", {110, 0, 76, 20}, gui::WS_GROUP, ""},
    {102, "OCCMBHBOX", &uic::TBRADIOBUTTON, ControlKind::RadioButton, "Box", {113, 8, 30, 10}, 0, "Box"},
    {103, "OCCMBHLOOSE", &uic::TBRADIOBUTTON, ControlKind::RadioButton, "Loose", {145, 8, 40, 10}, 0, "Loose"},
    {104,
     "ODCMBHLTI",
     &uic::TBRADIOBUTTONGROUP,
     ControlKind::GroupBox,
     "Local Tax",
     {206, 0, 100, 20},
     gui::WS_GROUP,
     "Local Tax"},
    {105, "OCCMLTI", &uic::TBRADIOBUTTON, ControlKind::RadioButton, "Inclusive", {209, 8, 48, 10}, 0, "Inclusive"},
    {106, "OCCMLTE", &uic::TBRADIOBUTTON, ControlKind::RadioButton, "Exclusive", {258, 8, 47, 10}, 0, "Exclusive"},
    {107, "ODCMBHSTOCKDT", &uic::TBDATESLE, ControlKind::Edit, "", {394, 4, 50, 12}, gui::WS_DISABLED, "Stock Date:"},
    {108, "ODCMBHMRP", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {col(0), 46, kW, 12}, kRate, "MRP:"},
    {109, "ODCMBHPPRICE", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {col(1), 46, kW, 12}, kRate, "Purchase Rate:"},
    {110, "ODCMBHTPRICE", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {col(2), 46, kW, 12}, kRate, "Trade Rate:"},
    {111, "ODCMBHSPRICE", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {col(3), 46, kW, 12}, kRate, "Sales Rate:"},
    {112, "ODCMBHIPRICE", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {col(4), 46, kW, 12}, kRate, "INST. Rate:"},
    {113, "ODCMBHNPRICE", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {col(5), 46, kW, 12}, kRate, "Net Rate:"},
    {114,
     "ODCMBHMFG",
     &names::tables_windows::cls::TBEXPIRYSLE,
     ControlKind::Edit,
     "",
     {col(6), 46, kW, 12},
     0,
     "MFG Date"},
    {115,
     "ODCMBHMFGCD",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {310, 4, 36, 12},
     gui::WS_DISABLED | gui::ES_UPPERCASE,
     ""},
    {116,
     "ODCMBHEXPIRY",
     &names::tables_windows::cls::TBEXPIRYSLE,
     ControlKind::Edit,
     "",
     {col(7), 46, kW, 12},
     0,
     "Expiry:"},
    {117, "ODCMBHEXDUTY", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {col(8), 46, kW, 12}, kRate, "Excise Duty:"},
    {118, "ODCMBHTPR", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {col(9), 46, kW, 12}, kRate, ""},
    {119, "OCCRETURNTOOWNER", &uic::TBPUSHBUTTON, ControlKind::DefPushButton, "&OK", {217, 70, 50, 14}, 0, "&OK"},
    {120, "ODCMBHBOXSIZE", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {188, 4, 16, 12}, kRate, "Box Size"},
    {121,
     "ODCMGPBATCHDETAIL",
     &uic::TBGROUPBOX,
     ControlKind::GroupBox,
     "Batch Detail",
     {2, 24, 484, 42},
     0,
     "Batch Detail"},
    {122, "ODCSC_BHSTOCKDT", &uic::TBFIXEDTEXT, ControlKind::Text, "Stock Date:", {348, 6, 44, 10}, 0, "Stock Date:"},
    {123, "ODCSC_BHNPRICE", &uic::TBFIXEDTEXT, ControlKind::Text, "Net Rate", {col(5), 35, kW, 10}, 0, "Net Rate"},
    {124, "ODCSC_BHNO", &uic::TBFIXEDTEXT, ControlKind::Text, "Batch No.:", {4, 6, 40, 10}, 0, "Batch No.:"},
    {125, "ODCSC_BHEXPIRY", &uic::TBFIXEDTEXT, ControlKind::Text, "Expiry", {col(7), 35, kW, 10}, 0, "Expiry"},
    {126, "ODCSC_BHMRP", &uic::TBFIXEDTEXT, ControlKind::Text, "M.R.P.", {col(0), 35, kW, 10}, 0, "M.R.P."},
    {127,
     "ODCSC_BHPPRICE",
     &uic::TBFIXEDTEXT,
     ControlKind::Text,
     "Purch. Rate",
     {col(1), 35, kW, 10},
     0,
     "Purch. Rate"},
    {128, "ODCSC_BHSPRICE", &uic::TBFIXEDTEXT, ControlKind::Text, "Sales Rate", {col(3), 35, kW, 10}, 0, "Sales Rate"},
    {129, "ODCSC_BHIPRICE", &uic::TBFIXEDTEXT, ControlKind::Text, "INST. Rate", {col(4), 35, kW, 10}, 0, "INST. Rate"},
    {130, "ODCSC_BHTPRICE", &uic::TBFIXEDTEXT, ControlKind::Text, "Trade Rate", {col(2), 35, kW, 10}, 0, "Trade Rate"},
    {131,
     "ODCSC_BHEXDUTY",
     &uic::TBFIXEDTEXT,
     ControlKind::Text,
     "Excise Duty",
     {col(8), 35, kW, 10},
     0,
     "Excise Duty"},
    {132, "ODCSC_BHTPR", &uic::TBFIXEDTEXT, ControlKind::Text, "TPR", {col(9), 35, kW, 10}, 0, "TPR"},
    {133, "ODCSC_BHMFG", &uic::TBFIXEDTEXT, ControlKind::Text, "MFG.Date", {col(6), 35, kW, 10}, 0, "MFG.Date"},
};
// The height of 90 leaves room for the OK button, which ends at 70 + 14 = 84.
constexpr ui::WindowDecl kWindow{"NewBatchWindow", {0, 0, 488, 90}, "New Batch Entry", {"MS Shell Dlg", 8}, kControls};

}  // namespace NEWBATCHWINDOW_decl

namespace DISPBHMARGINWINDOW_decl {

using gui::ControlKind;
// As kRate, but the edits start disabled, since they show figures and are not for entry.
constexpr uint32_t kFigure = gui::ES_RIGHT | gui::ES_AUTOHSCROLL | gui::WS_DISABLED;

// The numbers in the names do not follow the screen from top to bottom. Pair 6 is in the first
// row, pairs 5 and 7 share the second, and pairs 1 to 4 fill the rows below. Text and figure with
// the same number belong together.
constexpr ui::ControlDecl kControls[] = {
    {100, "ODCTEXT1", &uic::TBFIXEDTEXT, ControlKind::Text, "Fixed Text", {4, 38, 150, 12}, 0, "Fixed Text"},
    {101, "ODCTEXT2", &uic::TBFIXEDTEXT, ControlKind::Text, "Fixed Text", {4, 54, 150, 12}, 0, "Fixed Text"},
    {102, "ODCTEXT3", &uic::TBFIXEDTEXT, ControlKind::Text, "Fixed Text", {4, 70, 150, 12}, 0, "Fixed Text"},
    {103, "ODCTEXT4", &uic::TBFIXEDTEXT, ControlKind::Text, "Fixed Text", {4, 86, 150, 12}, 0, "Fixed Text"},
    {104, "OCCPBOK", &uic::TBPUSHBUTTON, ControlKind::DefPushButton, "&Ok", {58, 104, 48, 14}, 0, "&Ok"},
    {105, "OCCPBHELP", &uic::TBPUSHBUTTON, ControlKind::PushButton, "&Help", {112, 104, 48, 14}, 0, "&Help"},
    {106, "ODCTEXT5", &uic::TBFIXEDTEXT, ControlKind::Text, "Fixed Text", {4, 22, 60, 12}, 0, "Fixed Text"},
    {107, "ODCTEXT6", &uic::TBFIXEDTEXT, ControlKind::Text, "Fixed Text", {4, 6, 150, 12}, 0, "Fixed Text"},
    {108, "ODCMARGIN6", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {158, 4, 56, 13}, kFigure, "Fixed Text"},
    {109, "ODCMARGIN5", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {66, 20, 44, 13}, kFigure, "Fixed Text"},
    {110, "ODCMARGIN1", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {158, 36, 56, 13}, kFigure, "Fixed Text"},
    {111, "ODCMARGIN2", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {158, 52, 56, 13}, kFigure, "Fixed Text"},
    {112, "ODCMARGIN3", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {158, 68, 56, 13}, kFigure, "Fixed Text"},
    {113, "ODCMARGIN4", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {158, 84, 56, 13}, kFigure, "Fixed Text"},
    {114, "ODCTEXT7", &uic::TBFIXEDTEXT, ControlKind::Text, "Fixed Text", {112, 22, 44, 12}, 0, "Fixed Text"},
    {115, "ODCMARGIN7", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {158, 20, 56, 13}, kFigure, "Fixed Text"},
};
constexpr ui::WindowDecl kWindow{
    "DispBhMarginWindow", {0, 0, 218, 124}, "DataWindow Caption", {"MS Shell Dlg", 8}, kControls};

}  // namespace DISPBHMARGINWINDOW_decl

namespace batchwins_cpp {

Value bw_control(rt::Object& w, const rt::Symbol& name) { return ui::control(w, name); }
// Does the same lookup as bw_control; the two differ in name only.
Value bw_button(rt::Object& w, const rt::Symbol& name) { return ui::control(w, name); }
Value bw_value(rt::Object& w, const rt::Symbol& name) { return rt::access(bw_control(w, name), gui::msg::VALUE()); }
double bw_number(rt::Object& w, const rt::Symbol& name) { return tables::num(bw_value(w, name)); }
void bw_put(rt::Object& w, const rt::Symbol& name, const Value& v) {
    rt::assign(bw_control(w, name), gui::msg::VALUE(), v);
}
// Picks one of two opposite messages, so that enabling and showing can be driven by a condition
// without a branch at each call.
void bw_send(const Value& c, bool on, rt::Symbol yes, rt::Symbol no) { rt::send(c, on ? yes : no); }
void bw_enable(rt::Object& w, const rt::Symbol& name, bool on) {
    bw_send(bw_control(w, name), on, gui::msg::ENABLE(), gui::msg::DISABLE());
}
void bw_show(const Value& c, bool on) { bw_send(c, on, gui::msg::SHOW(), gui::msg::HIDE()); }
void bw_spec(rt::Object& w, const rt::Symbol& name, const rt::Symbol& spec) {
    rt::assign(bw_control(w, name), dbf::msg::FIELDSPEC(), core::make_field_spec(spec));
}
// A control without a hyperlabel is passed over, as there is no object that could carry the help
// context.
void bw_help(const Value& c, const char* help) {
    const Value label = rt::access(c, gui::msg::HYPERLABEL());
    if (label.is_object()) rt::assign(label, names::HYPERLABEL::Msg::HELPCONTEXT(), Value(help));
}
// A switch that has no setting counts as off.
bool bw_setting(const rt::Symbol& name) { return rt::is_true(util::setting_of(GOSYSCONST, name, Value(false))); }
// The fallback serves when the setting is absent or is not text. A text that holds only blanks is
// trimmed and returned as an empty one, not replaced by the fallback.
std::string bw_text_setting(const rt::Symbol& name, const char* fallback) {
    const Value v = util::setting_of(GOSYSCONST, name, Value(fallback));
    return v.is_string() ? rt::alltrim(std::string(v.string_value())) : std::string(fallback);
}
// An argument that was left out counts as 0 and is not passed on for conversion.
double bw_arg(const Value& v) { return v.is_nil() ? 0.0 : tables::num(v); }
bool bw_flag(const Value& v) { return rt::is_true(v); }

// The eight values that follow the MRP, in the order of BatchRates.
constexpr rt::NameConstant kRateEdits[] = {
    &names::NEWBATCHWINDOW::Ctl::ODCMBHMRP,    &names::NEWBATCHWINDOW::Ctl::ODCMBHTPRICE,
    &names::NEWBATCHWINDOW::Ctl::ODCMBHSPRICE, &names::NEWBATCHWINDOW::Ctl::ODCMBHIPRICE,
    &names::NEWBATCHWINDOW::Ctl::ODCMBHPPRICE, &names::NEWBATCHWINDOW::Ctl::ODCMBHEXDUTY,
    &names::NEWBATCHWINDOW::Ctl::ODCMBHNPRICE, &names::NEWBATCHWINDOW::Ctl::ODCMBHTPR};

// The values are matched to the fields by position: MRP, trade, sales, institution, purchase,
// excise duty, net, TPR. This is not the order on the screen, where the purchase rate comes
// second. All are plain numbers, so two swapped lines would compile and mix up the rates.
trade::entry::BatchRates bw_screen(rt::Object& w) {
    return {bw_number(w, ::names::NEWBATCHWINDOW::Ctl::ODCMBHMRP()),
            bw_number(w, ::names::NEWBATCHWINDOW::Ctl::ODCMBHTPRICE()),
            bw_number(w, ::names::NEWBATCHWINDOW::Ctl::ODCMBHSPRICE()),
            bw_number(w, ::names::NEWBATCHWINDOW::Ctl::ODCMBHIPRICE()),
            bw_number(w, ::names::NEWBATCHWINDOW::Ctl::ODCMBHPPRICE()),
            bw_number(w, ::names::NEWBATCHWINDOW::Ctl::ODCMBHEXDUTY()),
            bw_number(w, ::names::NEWBATCHWINDOW::Ctl::ODCMBHNPRICE()),
            bw_number(w, ::names::NEWBATCHWINDOW::Ctl::ODCMBHTPR())};
}
// The counterpart of bw_screen. The array has to keep the order of kRateEdits, because value i
// goes into edit i.
void bw_show_rates(rt::Object& w, const trade::entry::BatchRates& r) {
    const double v[] = {r.mrp, r.trade, r.sales, r.inst, r.purchase, r.exduty, r.net, r.tpr};
    for (size_t i = 0; i < 8; ++i) bw_put(w, kRateEdits[i](), Value(v[i]));
}

// True only for the key pressed without Shift, Ctrl or Alt. Without an event the test ends at once
// with false, before the key code is read.
bool bw_plain(gui::KEYEVENT* e, int vk) {
    const gui::Model& m = gui::model();
    return e && e->KEYCODE() == vk && !m.key_down(gui::VK_SHIFT) && !m.key_down(gui::VK_CONTROL) &&
           !m.key_down(gui::VK_MENU);
}

}  // namespace batchwins_cpp

using namespace batchwins_cpp;

// ---- NEWBATCHWINDOW -----------------------------------------------------------------------

Value NEWBATCHWINDOW::INIT(rt::Args a) {
    using namespace NEWBATCHWINDOW_decl;
    // The controls have to exist before fonts, field specs and values can be given to them, so
    // this comes before everything else.
    begin(kWindow, a);
    const Value bold = ui::bold_font();
    // The batch number edit stands in this list but the test in the loop leaves it out, so it does
    // not get the bold font that the group boxes and headings take.
    for (const rt::Symbol& n :
         {::names::NEWBATCHWINDOW::Ctl::ODCMBHNO(), ::names::NEWBATCHWINDOW::Ctl::ODCMBHBOXLOOSE(),
          ::names::NEWBATCHWINDOW::Ctl::ODCMBHLTI(), ::names::NEWBATCHWINDOW::Ctl::ODCMGPBATCHDETAIL(),
          ::names::NEWBATCHWINDOW::Ctl::ODCSC_BHSTOCKDT(), ::names::NEWBATCHWINDOW::Ctl::ODCSC_BHNPRICE(),
          ::names::NEWBATCHWINDOW::Ctl::ODCSC_BHNO(), ::names::NEWBATCHWINDOW::Ctl::ODCSC_BHEXPIRY(),
          ::names::NEWBATCHWINDOW::Ctl::ODCSC_BHMRP(), ::names::NEWBATCHWINDOW::Ctl::ODCSC_BHPPRICE(),
          ::names::NEWBATCHWINDOW::Ctl::ODCSC_BHSPRICE(), ::names::NEWBATCHWINDOW::Ctl::ODCSC_BHIPRICE(),
          ::names::NEWBATCHWINDOW::Ctl::ODCSC_BHTPRICE(), ::names::NEWBATCHWINDOW::Ctl::ODCSC_BHEXDUTY(),
          ::names::NEWBATCHWINDOW::Ctl::ODCSC_BHTPR(), ::names::NEWBATCHWINDOW::Ctl::ODCSC_BHMFG()})
        if (n != ::names::NEWBATCHWINDOW::Ctl::ODCMBHNO()) rt::assign(bw_control(*this, n), gui::msg::FONT(), bold);
    for (const rt::Symbol& n : {::names::NEWBATCHWINDOW::Ctl::OCCMBHBOX(), ::names::NEWBATCHWINDOW::Ctl::OCCMBHLOOSE(),
                                ::names::NEWBATCHWINDOW::Ctl::OCCMLTI(), ::names::NEWBATCHWINDOW::Ctl::OCCMLTE(),
                                ::names::NEWBATCHWINDOW::Ctl::OCCRETURNTOOWNER()})
        rt::assign(bw_button(*this, n), gui::msg::FONT(), bold);
    bw_spec(*this, ::names::NEWBATCHWINDOW::Ctl::ODCMBHNO(), names::core::cls::BNOWIDTHFS());
    // Dates and rates get their own field specs, so that each edit handles its value in the right
    // type and width.
    bw_spec(*this, ::names::NEWBATCHWINDOW::Ctl::ODCMBHSTOCKDT(), names::platform_dbf::cls::DATEFS());
    for (const rt::Symbol& n :
         {::names::NEWBATCHWINDOW::Ctl::ODCMBHMRP(), ::names::NEWBATCHWINDOW::Ctl::ODCMBHTPRICE(),
          ::names::NEWBATCHWINDOW::Ctl::ODCMBHSPRICE(), ::names::NEWBATCHWINDOW::Ctl::ODCMBHIPRICE(),
          ::names::NEWBATCHWINDOW::Ctl::ODCMBHNPRICE()})
        bw_spec(*this, n, names::core::cls::RATEFS());
    // The purchase rate has a spec of its own, unlike the five rates above. The excise duty is
    // given none here; POSTINIT sets it.
    bw_spec(*this, ::names::NEWBATCHWINDOW::Ctl::ODCMBHPPRICE(), names::core::cls::RATEFS3DEC());
    bw_spec(*this, ::names::NEWBATCHWINDOW::Ctl::ODCMBHMFGCD(), names::core::cls::CHARACTER7());
    bw_spec(*this, ::names::NEWBATCHWINDOW::Ctl::ODCMBHTPR(), names::core::cls::NUMERIC7_2());
    bw_spec(*this, ::names::NEWBATCHWINDOW::Ctl::ODCMBHBOXSIZE(), names::core::cls::BOXSIZEFS());
    struct Help {
        rt::Symbol name;
        const char* help;
    };
    // The texts are keys of help topics and are handed on exactly as written, including the blank
    // at the end of "Net Rate ". The table is static and so is built once for all windows of the
    // class.
    static const Help helps[] = {
        {::names::NEWBATCHWINDOW::Ctl::ODCMBHNO(), "batch_BHNO"},
        {::names::NEWBATCHWINDOW::Ctl::ODCMBHLTI(), "Local Tax-Product Master"},
        {::names::NEWBATCHWINDOW::Ctl::ODCMBHSTOCKDT(), "batch_BHSTOCKDT"},
        {::names::NEWBATCHWINDOW::Ctl::ODCMBHMRP(), "MRP"},
        {::names::NEWBATCHWINDOW::Ctl::ODCMBHPPRICE(), "Purchase Rate"},
        {::names::NEWBATCHWINDOW::Ctl::ODCMBHTPRICE(), "Trade Rate"},
        {::names::NEWBATCHWINDOW::Ctl::ODCMBHSPRICE(), "Sales Rate"},
        {::names::NEWBATCHWINDOW::Ctl::ODCMBHIPRICE(), "Institution Rate"},
        {::names::NEWBATCHWINDOW::Ctl::ODCMBHNPRICE(), "Net Rate "},
        {::names::NEWBATCHWINDOW::Ctl::ODCMBHMFG(), "Mfg. Date"},
        {::names::NEWBATCHWINDOW::Ctl::ODCMBHMFGCD(), "Group-Batch Master"},
        {::names::NEWBATCHWINDOW::Ctl::ODCMBHEXPIRY(), "Expiry Date-Product Master"},
        {::names::NEWBATCHWINDOW::Ctl::ODCMBHEXDUTY(), "Excise Duty"},
        {::names::NEWBATCHWINDOW::Ctl::ODCMBHTPR(), "Tax Paid Recovery"},
        {::names::NEWBATCHWINDOW::Ctl::ODCMBHBOXSIZE(), "Box Size-Product Master"},
    };
    for (const Help& h : helps) bw_help(bw_control(*this, h.name), h.help);
    for (const rt::Symbol& n : {::names::NEWBATCHWINDOW::Ctl::OCCMBHBOX(), ::names::NEWBATCHWINDOW::Ctl::OCCMBHLOOSE()})
        bw_help(bw_button(*this, n), "Box/Loose");
    for (const rt::Symbol& n : {::names::NEWBATCHWINDOW::Ctl::OCCMLTI(), ::names::NEWBATCHWINDOW::Ctl::OCCMLTE()})
        bw_help(bw_button(*this, n), "Local Tax-Product Master");
    bw_help(bw_button(*this, ::names::NEWBATCHWINDOW::Ctl::OCCRETURNTOOWNER()), "ok");
    // Ties each radio button to a letter, so the group as a whole has the value "B" or "L".
    // Reading or setting the group's value works with these letters from here on.
    rt::send(bw_control(*this, ::names::NEWBATCHWINDOW::Ctl::ODCMBHBOXLOOSE()), gui::msg::FILLUSING(),
             {Value(rt::Array{
                 Value(rt::Array{bw_button(*this, ::names::NEWBATCHWINDOW::Ctl::OCCMBHBOX()), Value("B")}),
                 Value(rt::Array{bw_button(*this, ::names::NEWBATCHWINDOW::Ctl::OCCMBHLOOSE()), Value("L")})})});
    // The same for the tax: "I" for Inclusive and "E" for Exclusive.
    rt::send(
        bw_control(*this, ::names::NEWBATCHWINDOW::Ctl::ODCMBHLTI()), gui::msg::FILLUSING(),
        {Value(rt::Array{Value(rt::Array{bw_button(*this, ::names::NEWBATCHWINDOW::Ctl::OCCMLTI()), Value("I")}),
                         Value(rt::Array{bw_button(*this, ::names::NEWBATCHWINDOW::Ctl::OCCMLTE()), Value("E")})})});
    for (const rt::Symbol& n : {::names::NEWBATCHWINDOW::Ctl::ODCMBHNO(), ::names::NEWBATCHWINDOW::Ctl::ODCMBHSTOCKDT(),
                                ::names::NEWBATCHWINDOW::Ctl::ODCMBHMFGCD()})
        bw_enable(*this, n, false);
    // Hiding does not stop an edit from holding a value: INITRATES still puts one into this edit.
    bw_show(bw_control(*this, ::names::NEWBATCHWINDOW::Ctl::ODCMBHMFGCD()), false);
    bw_show(bw_control(*this, ::names::NEWBATCHWINDOW::Ctl::ODCMBHBOXSIZE()), false);
    // The starting choices are Loose and Inclusive. They can be set only after FILLUSING has told
    // the groups which letter belongs to which button.
    bw_put(*this, ::names::NEWBATCHWINDOW::Ctl::ODCMBHBOXLOOSE(), Value("L"));
    bw_put(*this, ::names::NEWBATCHWINDOW::Ctl::ODCMBHLTI(), Value("I"));
    // The dialog never writes the batch table it works over: a table object
    // is opened only when the opener gave none, to be its data server.
    const Value table = a[2].is_object() ? a[2] : Value(rt::create(names::tables_common::cls::BATCH()));
    // The arguments go on unchanged except for the third, which is now sure to be an object.
    finish(kWindow, {a[0], a[1], table, a[3]});
    return Value();
}

Value NEWBATCHWINDOW::POSTINIT(rt::Args a) {
    // The owner is kept because BUTTONCLICK and RETURNTOOWNER send their messages to it. Both
    // check that it is an object first, so the dialog also runs without one.
    OWNERWINDOW = a[3];
    // The word used for a batch can be set. With "Lot" the caption reads "New Lot Entry" and the
    // label of the number reads "Lot"; without a setting the word is "Batch".
    const std::string term = bw_text_setting(names::SYSCONSTCLASS::Msg::BTNAME(), "Batch");
    set_caption("New " + term + " Entry");
    // Edit and heading are separate controls and have to be hidden together.
    if (!bw_setting(names::SYSCONSTCLASS::Msg::USEEXPIRY())) {
        bw_show(bw_control(*this, ::names::NEWBATCHWINDOW::Ctl::ODCMBHEXPIRY()), false);
        bw_show(bw_control(*this, ::names::NEWBATCHWINDOW::Ctl::ODCSC_BHEXPIRY()), false);
    }
    // The choice between box and loose goes only when neither sales nor purchases are kept in
    // boxes; one of the two settings is enough to keep it.
    if (!bw_setting(names::SYSCONSTCLASS::Msg::SALESINBOX()) && !bw_setting(names::SYSCONSTCLASS::Msg::PURCHINBOX())) {
        for (const rt::Symbol& n :
             {::names::NEWBATCHWINDOW::Ctl::OCCMBHBOX(), ::names::NEWBATCHWINDOW::Ctl::OCCMBHLOOSE()})
            bw_show(bw_button(*this, n), false);
        bw_show(bw_control(*this, ::names::NEWBATCHWINDOW::Ctl::ODCMBHBOXLOOSE()), false);
        // The hidden group still has a value, so it is given the one from GETBOXLOOSEFLAG in place
        // of a choice by the user. A later INITRATES writes over it.
        bw_put(*this, ::names::NEWBATCHWINDOW::Ctl::ODCMBHBOXLOOSE(), Value(GETBOXLOOSEFLAG()));
    }
    rt::assign(bw_control(*this, ::names::NEWBATCHWINDOW::Ctl::ODCSC_BHNO()), gui::msg::CAPTION(), Value(term));
    // The setting replaces only the first word of the heading: "Hospital" would give "Hospital
    // Rate", and no setting gives "INST. Rate".
    rt::assign(bw_control(*this, ::names::NEWBATCHWINDOW::Ctl::ODCSC_BHIPRICE()), gui::msg::CAPTION(),
               Value(bw_text_setting(names::SYSCONSTCLASS::Msg::OTHPRICE(), "INST.") + " Rate"));
    bw_spec(*this, ::names::NEWBATCHWINDOW::Ctl::ODCMBHEXDUTY(), names::core::cls::NUMERIC9_4());
    return ui::TBDATADIALOG::POSTINIT(a);
}

// Takes, in this order: batch number, stock date, box or loose, MRP, trade, sales, institution,
// purchase and net rate, expiry, manufacturing date, excise duty, TPR and the group code. Places
// up to 13 are read, and an empty one gets a default: 0 for a figure, an empty date for a date,
// "L" for box or loose.
Value NEWBATCHWINDOW::INITRATES(rt::Args a) {
    bw_put(*this, ::names::NEWBATCHWINDOW::Ctl::ODCMBHNO(), a[0].is_nil() ? Value("") : a[0]);
    bw_put(*this, ::names::NEWBATCHWINDOW::Ctl::ODCMBHSTOCKDT(), a[1].is_nil() ? Value::empty_date() : a[1]);
    bw_put(*this, ::names::NEWBATCHWINDOW::Ctl::ODCMBHBOXLOOSE(), a[2].is_nil() ? Value("L") : a[2]);
    // There is no argument for the tax, so each call sets it back to Inclusive.
    bw_put(*this, ::names::NEWBATCHWINDOW::Ctl::ODCMBHLTI(), Value("I"));
    // The arguments are not in the order of BatchRates. The excise duty comes from place 11 and
    // stands before the net rate from place 8, and TPR from place 12 comes last.
    const trade::entry::BatchRates r{bw_arg(a[3]), bw_arg(a[4]),  bw_arg(a[5]), bw_arg(a[6]),
                                     bw_arg(a[7]), bw_arg(a[11]), bw_arg(a[8]), bw_arg(a[12])};
    bw_show_rates(*this, r);
    bw_put(*this, ::names::NEWBATCHWINDOW::Ctl::ODCMBHEXPIRY(), a[9].is_nil() ? Value::empty_date() : a[9]);
    bw_put(*this, ::names::NEWBATCHWINDOW::Ctl::ODCMBHMFG(), a[10].is_nil() ? Value::empty_date() : a[10]);
    bw_put(*this, ::names::NEWBATCHWINDOW::Ctl::ODCMBHMFGCD(), a[13].is_nil() ? Value("") : a[13]);
    // The rates are read back from the edits instead of being taken from r. The recorded figures
    // thus come the same way as the later readings they are used with.
    const trade::entry::BatchRates shown = bw_screen(*this);
    // From here the TMP fields hold the starting rates. EDITFOCUSCHANGE passes them on as the
    // initial rates and does not change them, so several changes of the MRP all start from the
    // same figures.
    TMPBHMRP = shown.mrp;
    TMPBHTPRICE = shown.trade;
    TMPBHSPRICE = shown.sales;
    TMPBHIPRICE = shown.inst;
    TMPBHPPRICE = shown.purchase;
    TMPBHEXDUTY = shown.exduty;
    TMPBHNPRICE = shown.net;
    TMPBHTPR = shown.tpr;
    return Value(true);
}

// The arguments are switches: 0 for keeping the ratio to the MRP, 1 for the box or loose choice, 2
// to 12 for single edits, 13 for changing the net rate.
Value NEWBATCHWINDOW::SHOW(rt::Args a) {
    // Holds a reference until the method ends, so the object stays valid even if the window is
    // destroyed while it runs.
    rt::Ref<NEWBATCHWINDOW> keep(this);
    // Without the system menu the user cannot close the window from there and so pass by
    // RETURNTOOWNER, which reports to the owner.
    ENABLESYSTEMMENU({Value(false)});
    // Left out means yes here and for argument 0, while an edit whose switch is left out is
    // disabled.
    LCHANGENPRICE = a[13].is_nil() || bw_flag(a[13]);
    struct Flag {
        rt::Symbol name;
        size_t arg;
    };
    // The places are those of the argument list, not of BatchRates: the excise duty is 10, after
    // the net rate (7) and the two dates (8 and 9).
    static const Flag flags[] = {
        {::names::NEWBATCHWINDOW::Ctl::ODCMBHMRP(), 2},     {::names::NEWBATCHWINDOW::Ctl::ODCMBHTPRICE(), 3},
        {::names::NEWBATCHWINDOW::Ctl::ODCMBHSPRICE(), 4},  {::names::NEWBATCHWINDOW::Ctl::ODCMBHIPRICE(), 5},
        {::names::NEWBATCHWINDOW::Ctl::ODCMBHPPRICE(), 6},  {::names::NEWBATCHWINDOW::Ctl::ODCMBHEXDUTY(), 10},
        {::names::NEWBATCHWINDOW::Ctl::ODCMBHNPRICE(), 7},  {::names::NEWBATCHWINDOW::Ctl::ODCMBHEXPIRY(), 8},
        {::names::NEWBATCHWINDOW::Ctl::ODCMBHMFG(), 9},     {::names::NEWBATCHWINDOW::Ctl::ODCMBHTPR(), 11},
        {::names::NEWBATCHWINDOW::Ctl::ODCMBHSTOCKDT(), 12}};
    // The loop only disables. A switch that is true leaves the edit as it was.
    for (const Flag& f : flags)
        if (!bw_flag(a[f.arg])) bw_enable(*this, f.name, false);
    // The setting overrules argument 10, so it has to come after the loop, which would otherwise
    // disable the edit again.
    if (bw_setting(names::SYSCONSTCLASS::Msg::EDTEXDUTY()))
        bw_enable(*this, ::names::NEWBATCHWINDOW::Ctl::ODCMBHEXDUTY(), true);
    LUPDATEMRPRATIO = a[0].is_nil() || bw_flag(a[0]);
    // Only hides as well: a choice that POSTINIT has hidden is not brought back when this switch
    // is true.
    if (!bw_flag(a[1])) {
        bw_show(bw_control(*this, ::names::NEWBATCHWINDOW::Ctl::ODCMBHBOXLOOSE()), false);
        for (const rt::Symbol& n :
             {::names::NEWBATCHWINDOW::Ctl::OCCMBHBOX(), ::names::NEWBATCHWINDOW::Ctl::OCCMBHLOOSE()})
            bw_show(bw_button(*this, n), false);
    }
    // Comes last, so the window appears with its edits already locked. The switches are not passed
    // on, as they are meant for this class only.
    ui::TBDATADIALOG::SHOW({});
    return Value(true);
}

// The owner is handed this window and so can read the entered values from its controls. That is
// why the message goes out before the window is destroyed.
Value NEWBATCHWINDOW::RETURNTOOWNER() {
    rt::Ref<NEWBATCHWINDOW> keep(this);
    if (OWNERWINDOW.is_object()) rt::send(OWNERWINDOW, names::trade_windows::msg::INITFROMBHWINDOW(), {Value(this)});
    // The owner may already have destroyed the window while handling the message, and then it is
    // not done again.
    if (alive()) DESTROY({});
    return Value(true);
}

Value NEWBATCHWINDOW::BUTTONCLICK(gui::EVENT* e) {
    rt::Ref<NEWBATCHWINDOW> keep(this);
    Value r = ui::TBDATADIALOG::BUTTONCLICK(e);
    auto* c = dynamic_cast<gui::CONTROLEVENT*>(e);
    // The handler of the base class may have led to the window being destroyed, for instance
    // through the OK button. Its controls must not be read after that.
    if (!c || !alive()) return r;
    const rt::Symbol name = c->NAMESYM();
    // A change between box and loose asks the owner for the rates that fit. It gets the group's
    // letter, read after the base class has handled the click, and this window to put the rates
    // into.
    if ((name == names::trade_windows::control::MBHBOX() || name == names::trade_windows::control::MBHLOOSE()) &&
        OWNERWINDOW.is_object())
        rt::send(OWNERWINDOW, names::trade_windows::msg::ASSIGNRATES(),
                 {Value(true), bw_value(*this, ::names::NEWBATCHWINDOW::Ctl::ODCMBHBOXLOOSE()), Value(this)});
    return r;
}

// Works in two halves: on entering a rate its value is noted, and on leaving the MRP the other
// rates are worked out again.
Value NEWBATCHWINDOW::EDITFOCUSCHANGE(gui::EVENT* e) {
    rt::Ref<NEWBATCHWINDOW> keep(this);
    Value r = ui::TBDATADIALOG::EDITFOCUSCHANGE(e);
    auto* f = dynamic_cast<gui::EDITFOCUSCHANGEEVENT*>(e);
    if (!f || !alive()) return r;
    const rt::Symbol name = f->NAMESYM();
    // Has to keep the order of kRateEdits, as the loop below uses one index for both.
    double* entry[] = {&PBHMRP, &PBHTPRICE, &PBHSPRICE, &PBHIPRICE, &PBHPPRICE, &PBHEXDUTY, &PBHNPRICE, &PBHTPR};
    // Each of the eight rates is noted on entry, but this method uses only the noted MRP again.
    // Controls outside the list match nothing and change nothing.
    if (f->gotfocus) {
        for (size_t i = 0; i < 8; ++i)
            if (name == kRateEdits[i]()) *entry[i] = bw_number(*this, kRateEdits[i]());
        return r;
    }
    // Leaving any other control has no effect, so a rate typed by hand stays until the MRP is next
    // left.
    if (name != names::trade_windows::control::MBHMRP()) return r;
    const trade::entry::BatchRates initial{TMPBHMRP,    TMPBHTPRICE, TMPBHSPRICE, TMPBHIPRICE,
                                           TMPBHPPRICE, TMPBHEXDUTY, TMPBHNPRICE, TMPBHTPR};
    const trade::entry::BatchRates shown = bw_screen(*this);
    // With the MRP entered at 100 and left at 110, the call gets 110 as the new figure and 100 as
    // the former one, along with the starting rates and those now on the screen. The result
    // overwrites all eight edits, the MRP included.
    bw_show_rates(*this,
                  trade::entry::rates_after_mrp(initial, shown, shown.mrp, PBHMRP, LUPDATEMRPRATIO, LCHANGENPRICE));
    return r;
}

const rt::Class& NEWBATCHWINDOW::static_class() {
    using W = NEWBATCHWINDOW;
    // Registered once, on the first call. The class is tied to the same control table that INIT
    // uses.
    static const rt::Class& c =
        ui::window_class<W>("NEWBATCHWINDOW", ui::TBDATADIALOG::static_class(), NEWBATCHWINDOW_decl::kWindow)
            .declared()
            .build();
    return c;
}

// ---- DISPBHMARGINWINDOW -------------------------------------------------------------------

Value DISPBHMARGINWINDOW::INIT(rt::Args a) {
    using namespace DISPBHMARGINWINDOW_decl;
    begin(kWindow, a);
    // Labels are bold in 10 point and buttons bold in 8. The figures use a plain font of 9 point,
    // made by a function that is called on the spot.
    const Value label = ui::bold_font(10), button = ui::bold_font(8), figure = [] {
        gui::FontSpec f;
        f.face = "Microsoft Sans Serif";
        f.point_size = 9;
        return gui::make_font(f);
    }();
    using C = names::DISPBHMARGINWINDOW::Ctl;
    // Entry i of this array belongs to entry i of kMargins; the loop below handles both with one
    // index.
    static constexpr rt::NameConstant kTexts[] = {&C::ODCTEXT1, &C::ODCTEXT2, &C::ODCTEXT3, &C::ODCTEXT4,
                                                  &C::ODCTEXT5, &C::ODCTEXT6, &C::ODCTEXT7};
    static constexpr rt::NameConstant kMargins[] = {&C::ODCMARGIN1, &C::ODCMARGIN2, &C::ODCMARGIN3, &C::ODCMARGIN4,
                                                    &C::ODCMARGIN5, &C::ODCMARGIN6, &C::ODCMARGIN7};
    // The bound has to match the length of both arrays, so a new pair means a change in three
    // places.
    for (size_t i = 0; i < 7; ++i) {
        const rt::Symbol& text = kTexts[i]();
        const rt::Symbol& margin = kMargins[i]();
        rt::assign(bw_control(*this, text), gui::msg::FONT(), label);
        rt::assign(bw_control(*this, margin), gui::msg::FONT(), figure);
        bw_spec(*this, margin, names::core::cls::RATEFS());
        bw_help(bw_control(*this, margin), "MRP");
        // All seven figures are closed to entry. Only the seventh can be opened later, in KEYUP.
        bw_enable(*this, margin, false);
    }
    for (const rt::Symbol& n :
         {::names::DISPBHMARGINWINDOW::Ctl::OCCPBOK(), ::names::DISPBHMARGINWINDOW::Ctl::OCCPBHELP()})
        rt::assign(bw_button(*this, n), gui::msg::FONT(), button);
    finish(kWindow, a);
    return Value();
}

// Only closes the window: no figure is handed back from here, not even one changed after F2.
Value DISPBHMARGINWINDOW::PBOK() {
    DESTROY({});
    return Value(true);
}

// HELPTEXT is the text of the box. While it is empty the button shows nothing, and the result is
// TRUE all the same.
Value DISPBHMARGINWINDOW::PBHELP() {
    if (!HELPTEXT.empty()) core::ui().info_box(GOMAINWINDOW, "Margin Calculation", HELPTEXT);
    return Value(true);
}

Value DISPBHMARGINWINDOW::KEYUP(gui::KEYEVENT* e) {
    // Escape destroys the window within this method, so a reference is held until it returns.
    rt::Ref<DISPBHMARGINWINDOW> keep(this);
    Value r = ui::TBDATADIALOG::KEYUP(e);
    // The base class sees the key first and may have closed the window; nothing more is done then.
    if (!alive()) return r;
    // Escape with Shift, Ctrl or Alt held does not close the window.
    if (bw_plain(e, gui::VK_ESCAPE)) {
        DESTROY({});
    } else if (bw_plain(e, gui::VK_F2) && core::flag(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::SUPERUSER())) {
        // Reached by plain F2, and only for a super user; for others the key does nothing here.
        // LEDIT notes that editing was opened, and this code does not set it back.
        LEDIT = true;
        bw_enable(*this, ::names::DISPBHMARGINWINDOW::Ctl::ODCMARGIN7(), true);
        // The edit has to be enabled first, because Windows gives a disabled control no keyboard
        // focus.
        rt::send(bw_control(*this, ::names::DISPBHMARGINWINDOW::Ctl::ODCMARGIN7()), gui::msg::SETFOCUS());
    }
    return r;
}

const rt::Class& DISPBHMARGINWINDOW::static_class() {
    using W = DISPBHMARGINWINDOW;
    // As for the other dialog: one registration, made on first use and tied to the table that INIT
    // reads.
    static const rt::Class& c =
        ui::window_class<W>("DISPBHMARGINWINDOW", ui::TBDATADIALOG::static_class(), DISPBHMARGINWINDOW_decl::kWindow)
            .declared()
            .build();
    return c;
}

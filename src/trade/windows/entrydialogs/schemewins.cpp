/*
 * Runs two dialogs for schemes that add free goods to a quantity. One recalculates a lot rate from
 * a rate, a quantity and a free quantity; the other takes a total and divides it into charged and
 * free quantities in the opener's edits. Both keep their result in RTNVAL, which PBOK sets to true
 * and SHOW returns once the base class's SHOW has ended. The scheme dialog must be given the box
 * size and the opener's six edits through ASSIGNCONTROL before SHOW, and it writes to those edits
 * only on Ok. The arithmetic for rates and splits comes from trade::entry, while the functions
 * here move values between it and the controls.
 */
#include "trade/windows/entrydialogs/schemewins.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/fieldtypes.h"
#include "core/names.cls.h"
#include "core/ui.h"
#include "platform/dbf/messages.h"
#include "platform/gui/control.h"
#include "platform/gui/edit.h"
#include "platform/gui/event.h"
#include "platform/gui/messages.h"
#include "platform/gui/values.h"
#include "platform/gui/winconst.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/error.h"
#include "platform/runtime/object.h"
#include "settings/sysconst.names.h"
#include "tables/kit/values.h"
#include "trade/entrydialogs/entryrates.h"
#include "trade/windows/entrydialogs/schemewins.names.h"
#include "trade/windows/names.control.h"
#include "ui/controls/names.cls.h"
#include "ui/fonts.h"
#include "ui/windecl.h"
#include "util/boxloose.h"
#include "util/context.h"
#include "util/names.setting.h"

namespace uic = names::ui_controls::cls;

using rt::Value;

namespace LOTRATEWINDOW_decl {

using gui::ControlKind;
// These bits only align the text and let it scroll. What each edit accepts as a number comes from
// the field specs set in INIT.
constexpr uint32_t kNumber = gui::ES_RIGHT | gui::ES_AUTOHSCROLL;

constexpr ui::ControlDecl kControls[] = {
    {100, "ODCFIXEDTEXT1", &uic::TBFIXEDTEXT, ControlKind::Text, "Rate:", {4, 8, 34, 10}, 0, "Rate:"},
    {101, "ODCMRATE", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {40, 6, 46, 12}, kNumber, "Rate"},
    {102, "ODCMLOTQTY", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {130, 6, 30, 12}, kNumber, "Scheme Qty"},
    {103, "ODCMLOTFRQTY", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {172, 6, 26, 12}, kNumber, "Scheme Free Qty"},
    {104, "ODCFIXEDTEXT2", &uic::TBFIXEDTEXT, ControlKind::Text, "Scheme:", {92, 8, 36, 10}, 0, "Scheme:"},
    {105, "ODCFIXEDTEXT3", &uic::TBFIXEDTEXT, ControlKind::Text, "+", {162, 8, 8, 10}, 0, "+"},
    {106, "OCCPBOK", &uic::TBPUSHBUTTON, ControlKind::DefPushButton, "Ok", {110, 25, 42, 14}, 0, "Ok"},
    {107, "OCCDESTROY", &uic::TBPUSHBUTTON, ControlKind::PushButton, "Cancel", {156, 25, 42, 14}, 0, "Cancel"},
    {108, "ODCFIXEDTEXT4", &uic::TBFIXEDTEXT, ControlKind::Text, "Lot Rate:", {4, 28, 40, 10}, 0, "Lot Rate:"},
    {109,
     "ODCMLOTRATE",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {46, 26, 46, 12},
     kNumber | gui::WS_DISABLED,
     "Lot Rate"},
};
constexpr ui::WindowDecl kWindow{"LotRateWindow", {0, 0, 204, 45}, "Lot Rate", {"MS Shell Dlg", 8}, kControls};

}  // namespace LOTRATEWINDOW_decl

namespace FREESCHEMEWINDOW_decl {

using gui::ControlKind;
constexpr uint32_t kNumber = gui::ES_RIGHT | gui::ES_AUTOHSCROLL;
constexpr uint32_t kCentre = 0x0001;  // SS_CENTER

// The box edit spans x 4 to 44 and the loose edit 46 to 90, under one heading that spans 4 to 90.
// SHOW relies on this placing when it joins the two into one edit.
constexpr ui::ControlDecl kControls[] = {
    {100,
     "ODCMSCHBASEQTY",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {96, 16, 30, 12},
     kNumber,
     "Scheme Base Qty"},
    {101,
     "ODCMSCHFREEQTY",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {128, 16, 26, 12},
     kNumber,
     "Scheme Free Qty"},
    {102, "OCCPBOK", &uic::TBPUSHBUTTON, ControlKind::DefPushButton, "&Ok", {160, 15, 42, 14}, 0, "&Ok"},
    {103, "OCCPBCANCEL", &uic::TBPUSHBUTTON, ControlKind::PushButton, "&Cancel", {206, 15, 42, 14}, 0, "&Cancel"},
    {104, "ODCMBOXQTY", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {4, 16, 40, 12}, kNumber, "Box Qty"},
    {105, "ODCMLOOSEQTY", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {46, 16, 44, 12}, kNumber, "Loose Qty"},
    {106, "ODCTXTQTY", &uic::TBFIXEDTEXT, ControlKind::Text, "BoxQty  LooseQty", {4, 4, 86, 10}, kCentre, ""},
    {107, "ODCTXTSCHEME", &uic::TBFIXEDTEXT, ControlKind::Text, "Scheme", {96, 4, 58, 10}, kCentre, ""},
};
// The style does not include WS_SYSMENU, the bit that gives a title bar its close button.
constexpr ui::WindowDecl kWindow{"FreeSchemeWindow",
                                 {0, 0, 254, 36},
                                 "Scheme Window",
                                 {"MS Shell Dlg", 8},
                                 kControls,
                                 nullptr,
                                 gui::WS_POPUP | gui::WS_CAPTION};

}  // namespace FREESCHEMEWINDOW_decl

namespace schemewins_cpp {

Value sw_control(rt::Object& w, const rt::Symbol& member) { return ui::control(w, member); }
// Reads the control's VALUE, not its text, and turns it into a double.
double sw_number(const Value& control) { return tables::num(rt::access(control, gui::msg::VALUE())); }
double sw_number(rt::Object& w, const rt::Symbol& member) { return sw_number(sw_control(w, member)); }
void sw_put(const Value& control, double v) { rt::assign(control, gui::msg::VALUE(), Value(v)); }
void sw_put(rt::Object& w, const rt::Symbol& member, double v) { sw_put(sw_control(w, member), v); }
void sw_spec(rt::Object& w, const rt::Symbol& member, const rt::Symbol& spec) {
    rt::assign(sw_control(w, member), dbf::msg::FIELDSPEC(), core::make_field_spec(spec));
}
// The whole-number spec of the width the settings give (NUMERIC<width>).
void sw_numeric_spec(rt::Object& w, const rt::Symbol& member, int width) {
    // The spec is chosen by its class name, built from the width: 5 gives NUMERIC5.
    rt::assign(sw_control(w, member), dbf::msg::FIELDSPEC(), core::make_field_spec("NUMERIC" + std::to_string(width)));
}
void sw_bold(rt::Object& w, std::initializer_list<rt::Symbol> members, const Value& font) {
    for (const rt::Symbol& m : members) rt::assign(sw_control(w, m), gui::msg::FONT(), font);
}
// A setting that cannot be found counts as off.
bool sw_setting(const rt::Symbol& name) { return rt::is_true(util::setting_of(GOSYSCONST, name, Value(false))); }
// The width is never below 2, because INIT gives the box edit one digit less and that must leave
// at least one. A setting of 1 gives 2, and one that is no number gives 5.
int sw_qty_width() {
    const Value v = util::setting_of(GOSYSCONST, names::SYSCONSTCLASS::Msg::STQTYWIDTH(), Value(5));
    const int w = v.is_number() ? static_cast<int>(v.number_value()) : 5;
    return w < 2 ? 2 : w;
}
// This and sw_loose give the two parts of one quantity. They must be called with the same quantity
// and box size, and both pass the same "S", or the parts would not belong together.
double sw_box(double qty, double box) { return tables::num(GETBOXQTY(Value(qty), Value(box), Value("S"))); }
double sw_loose(double qty, double box) { return tables::num(GETLOOSEQTY(Value(qty), Value(box), Value("S"))); }

}  // namespace schemewins_cpp

using namespace schemewins_cpp;

// ---- LOTRATEWINDOW ----------------------------------------------------------------------

Value LOTRATEWINDOW::INIT(rt::Args a) {
    using namespace LOTRATEWINDOW_decl;
    // Fonts and field specs are set between begin and finish, when the controls can already be
    // looked up.
    begin(kWindow, a, true);
    sw_bold(*this,
            {::names::LOTRATEWINDOW::Ctl::ODCFIXEDTEXT1(), ::names::LOTRATEWINDOW::Ctl::ODCFIXEDTEXT2(),
             ::names::LOTRATEWINDOW::Ctl::ODCFIXEDTEXT3(), ::names::LOTRATEWINDOW::Ctl::ODCFIXEDTEXT4()},
            ui::bold_font());
    sw_spec(*this, ::names::LOTRATEWINDOW::Ctl::ODCMRATE(), names::core::cls::RATEFS());
    sw_spec(*this, ::names::LOTRATEWINDOW::Ctl::ODCMLOTQTY(), names::core::cls::NUMERIC4());
    sw_spec(*this, ::names::LOTRATEWINDOW::Ctl::ODCMLOTFRQTY(), names::core::cls::NUMERIC3());
    sw_spec(*this, ::names::LOTRATEWINDOW::Ctl::ODCMLOTRATE(), names::core::cls::RATEFS());
    // The lot rate is a result that CALCLOTRATE writes, so the user cannot type into it.
    rt::send(sw_control(*this, ::names::LOTRATEWINDOW::Ctl::ODCMLOTRATE()), gui::msg::DISABLE());
    finish(kWindow, a);
    return Value();
}

// The arguments are ignored and the base class is always shown with 3. RTNVAL starts as false, so
// closing by any way other than PBOK returns false, even when the same object was accepted before.
Value LOTRATEWINDOW::SHOW(rt::Args) {
    rt::Ref<LOTRATEWINDOW> keep(this);
    RTNVAL = false;
    // Makes the lot rate agree with what the edits hold as the window opens. This and the focus
    // call come before the base SHOW, which returns only after the dialog has closed.
    CALCLOTRATE();
    rt::send(sw_control(*this, ::names::LOTRATEWINDOW::Ctl::ODCMLOTQTY()), gui::msg::SETFOCUS());
    ui::TBDIALOGWINDOW::SHOW({Value(3)});
    // The window may be destroyed by now; the reference taken at the top keeps RTNVAL readable.
    return Value(RTNVAL);
}

// Enter can press the default button while the focus is still in an edit, so no focus change need
// have updated the lot rate. It is therefore calculated once more, before DESTROY takes the
// controls away.
Value LOTRATEWINDOW::PBOK() {
    rt::Ref<LOTRATEWINDOW> keep(this);
    RTNVAL = true;
    CALCLOTRATE();
    DESTROY({});
    return Value(true);
}

// Reads the three input edits and writes only the disabled one, so it can be repeated at any time
// without changing the input.
Value LOTRATEWINDOW::CALCLOTRATE() {
    sw_put(*this, ::names::LOTRATEWINDOW::Ctl::ODCMLOTRATE(),
           trade::entry::lot_rate(sw_number(*this, ::names::LOTRATEWINDOW::Ctl::ODCMRATE()),
                                  sw_number(*this, ::names::LOTRATEWINDOW::Ctl::ODCMLOTQTY()),
                                  sw_number(*this, ::names::LOTRATEWINDOW::Ctl::ODCMLOTFRQTY())));
    return Value(true);
}

// Recalculates when one of the three input edits gains or loses the focus, since the direction is
// not tested. Typing alone does not update the lot rate.
Value LOTRATEWINDOW::EDITFOCUSCHANGE(gui::EVENT* e) {
    rt::Ref<LOTRATEWINDOW> keep(this);
    Value r = ui::TBDIALOGWINDOW::EDITFOCUSCHANGE(e);
    auto* f = dynamic_cast<gui::EDITFOCUSCHANGEEVENT*>(e);
    // The base handler may have closed the window, and CALCLOTRATE needs its controls.
    if (!f || !alive()) return r;
    const rt::Symbol name = f->NAMESYM();
    // The event's name is compared with names such as MLOTQTY, without the ODC that the member
    // names in the control table carry.
    if (name == names::trade_windows::control::MLOTQTY() || name == names::trade_windows::control::MLOTFRQTY() ||
        name == names::trade_windows::control::MRATE())
        CALCLOTRATE();
    return r;
}

const rt::Class& LOTRATEWINDOW::static_class() {
    using W = LOTRATEWINDOW;
    static const rt::Class& c =
        ui::window_class<W>("LOTRATEWINDOW", ui::TBDIALOGWINDOW::static_class(), LOTRATEWINDOW_decl::kWindow)
            .declared()
            .build();
    return c;
}

// ---- FREESCHEMEWINDOW -------------------------------------------------------------------

Value FREESCHEMEWINDOW::INIT(rt::Args a) {
    using namespace FREESCHEMEWINDOW_decl;
    begin(kWindow, a, true);
    sw_bold(*this, {::names::FREESCHEMEWINDOW::Ctl::OCCPBOK(), ::names::FREESCHEMEWINDOW::Ctl::OCCPBCANCEL()},
            ui::bold_font());
    gui::FontSpec heading;
    heading.face = "Microsoft Sans Serif";
    heading.point_size = 9;
    heading.bold = heading.underline = true;
    sw_bold(*this, {::names::FREESCHEMEWINDOW::Ctl::ODCTXTQTY(), ::names::FREESCHEMEWINDOW::Ctl::ODCTXTSCHEME()},
            gui::make_font(heading));
    sw_spec(*this, ::names::FREESCHEMEWINDOW::Ctl::ODCMSCHBASEQTY(), names::core::cls::NUMERIC4());
    sw_spec(*this, ::names::FREESCHEMEWINDOW::Ctl::ODCMSCHFREEQTY(), names::core::cls::NUMERIC3());
    // With a width of 5 the box edit takes 4 digits and the loose edit 5. The loose edit needs the
    // full width because SHOW may turn it into the edit for the total.
    const int width = sw_qty_width();
    sw_numeric_spec(*this, ::names::FREESCHEMEWINDOW::Ctl::ODCMBOXQTY(), width - 1);
    sw_numeric_spec(*this, ::names::FREESCHEMEWINDOW::Ctl::ODCMLOOSEQTY(), width);
    finish(kWindow, a);
    return Value();
}

// The first argument is the box size. Six edits follow in a fixed order: charged boxes, charged
// loose, free boxes, free loose, scheme base and scheme free quantity.
Value FREESCHEMEWINDOW::ASSIGNCONTROL(rt::Args a) {
    Value edits[6];
    // All six are checked before a member is changed, so a call that throws leaves an earlier
    // assignment as it was.
    for (int i = 0; i < 6; ++i) {
        const Value& v = a[i + 1];
        if (!v.is_object() || !dynamic_cast<gui::SINGLELINEEDIT*>(v.object_value()))
            throw rt::Error::arg("ASSIGNCONTROL", a, "a single-line edit expected");
        edits[i] = v;
    }
    // Lets SHOW open the window and tells PBOK that there are edits to write back to.
    NFLAG = 1;
    // A size below 1 becomes 1, so 0 or a negative number never reaches the box arithmetic.
    BOXSIZE = std::max(tables::num(a[0]), 1.0);
    BCQTYCTRL = edits[0];
    LCQTYCTRL = edits[1];
    BFQTYCTRL = edits[2];
    LFQTYCTRL = edits[3];
    SCHBASEQTYCTRL = edits[4];
    SCHFREEQTYCTRL = edits[5];
    // Charged and free quantities go into one total, because the user edits the whole quantity
    // here and Ok divides it afresh.
    const double total = trade::entry::scheme_total(BOXSIZE, sw_number(BCQTYCTRL), sw_number(LCQTYCTRL),
                                                    sw_number(BFQTYCTRL), sw_number(LFQTYCTRL));
    sw_put(*this, ::names::FREESCHEMEWINDOW::Ctl::ODCMBOXQTY(), sw_box(total, BOXSIZE));
    sw_put(*this, ::names::FREESCHEMEWINDOW::Ctl::ODCMLOOSEQTY(), sw_loose(total, BOXSIZE));
    sw_put(*this, ::names::FREESCHEMEWINDOW::Ctl::ODCMSCHBASEQTY(), sw_number(SCHBASEQTYCTRL));
    sw_put(*this, ::names::FREESCHEMEWINDOW::Ctl::ODCMSCHFREEQTY(), sw_number(SCHFREEQTYCTRL));
    return Value(true);
}

Value FREESCHEMEWINDOW::SHOW(rt::Args) {
    rt::Ref<FREESCHEMEWINDOW> keep(this);
    // Without assigned edits there is nothing to show or to write back, so the window stays closed
    // and the caller gets false.
    if (NFLAG == 0) {
        core::ui().error_box(Value(this), "Use AssignControl() or AssignField() Before Show()");
        return Value(false);
    }
    // The edits are joined only when both settings are off; either one alone keeps box and loose
    // quantity apart.
    if (!sw_setting(names::SYSCONSTCLASS::Msg::SALESINBOX()) && !sw_setting(names::SYSCONSTCLASS::Msg::PURCHINBOX())) {
        auto* box =
            dynamic_cast<gui::CONTROL*>(sw_control(*this, ::names::FREESCHEMEWINDOW::Ctl::ODCMBOXQTY()).object_value());
        auto* loose = dynamic_cast<gui::CONTROL*>(
            sw_control(*this, ::names::FREESCHEMEWINDOW::Ctl::ODCMLOOSEQTY()).object_value());
        if (box && loose) {
            // The right edge is taken before the loose edit moves, as its origin is part of the
            // sum. In the units of the control table, 46 + 44 gives 90, and starting from the box
            // edit's 4 the new width is 86.
            const int right = loose->origin().x + loose->size().width;
            rt::send(Value(box), gui::msg::HIDE());
            rt::assign(Value(loose), gui::msg::ORIGIN(), gui::make_point(box->origin()));
            rt::assign(Value(loose), gui::msg::SIZE(),
                       gui::make_dimension({right - box->origin().x, loose->size().height}));
        }
        rt::assign(sw_control(*this, ::names::FREESCHEMEWINDOW::Ctl::ODCTXTQTY()), gui::msg::CAPTION(),
                   Value("Total Qty"));
    }
    ui::TBDIALOGWINDOW::SHOW({Value(3)});
    return Value(RTNVAL);
}

// UPDATECONTROL reads this window's own edits, so it must run before DESTROY.
Value FREESCHEMEWINDOW::PBOK() {
    rt::Ref<FREESCHEMEWINDOW> keep(this);
    if (NFLAG == 1) UPDATECONTROL();
    RTNVAL = true;
    DESTROY({});
    return Value(true);
}

// Leaves RTNVAL and the opener's edits untouched.
Value FREESCHEMEWINDOW::PBCANCEL() {
    DESTROY({});
    return Value(true);
}

// Carries the user's entries back into the opener's edits. A box size of 10 with 2 boxes and 4
// loose gives a total of 24. The box edit is counted even when SHOW has hidden it.
Value FREESCHEMEWINDOW::UPDATECONTROL() {
    const double total = sw_number(*this, ::names::FREESCHEMEWINDOW::Ctl::ODCMBOXQTY()) * BOXSIZE +
                         sw_number(*this, ::names::FREESCHEMEWINDOW::Ctl::ODCMLOOSEQTY());
    const double base = sw_number(*this, ::names::FREESCHEMEWINDOW::Ctl::ODCMSCHBASEQTY()),
                 free = sw_number(*this, ::names::FREESCHEMEWINDOW::Ctl::ODCMSCHFREEQTY());
    const trade::entry::SchemeSplit s = trade::entry::split_by_scheme(total, base, free);
    // The charged and the free part are each turned into boxes and loose pieces on their own, with
    // the box size fixed by ASSIGNCONTROL.
    sw_put(BCQTYCTRL, sw_box(s.charged, BOXSIZE));
    sw_put(LCQTYCTRL, sw_loose(s.charged, BOXSIZE));
    sw_put(BFQTYCTRL, sw_box(s.free, BOXSIZE));
    sw_put(LFQTYCTRL, sw_loose(s.free, BOXSIZE));
    // The scheme goes back as it was entered, so the opener's edits show the figures that the
    // split was made with.
    sw_put(SCHBASEQTYCTRL, base);
    sw_put(SCHFREEQTYCTRL, free);
    return Value(true);
}

const rt::Class& FREESCHEMEWINDOW::static_class() {
    using W = FREESCHEMEWINDOW;
    // The class description is created once, on first use, and later calls return the same one.
    static const rt::Class& c =
        ui::window_class<W>("FREESCHEMEWINDOW", ui::TBDIALOGWINDOW::static_class(), FREESCHEMEWINDOW_decl::kWindow)
            .declared()
            .build();
    return c;
}

/*
 * Lays out a small dialog as constant tables and drives it from opening to closing. INIT works
 * from kWindow, POSTINIT then fills the drop-down and presets it, and the two button methods end
 * the window. The same kWindow goes to begin, finish and the class registration, so they cannot
 * disagree about the layout. Upload reads the choice before the window ends, passes it to the main
 * window, and leaves through the same method as Exit.
 */
#include "app/topupload.h"

#include "app/names.control.h"
#include "app/names.msg.h"
#include "app/topupload.names.h"
#include "platform/gui/messages.h"
#include "platform/gui/winconst.h"
#include "platform/runtime/convert.h"
#include "settings/pages/pagekit.h"
#include "ui/controls/names.cls.h"
#include "ui/fonts.h"
#include "ui/windecl.h"
#include "util/context.h"

namespace uic = names::ui_controls::cls;

using rt::Value;

namespace TOPUPLOAD_decl {

using gui::ControlKind;
constexpr uint32_t kList = 0x0003;  // a drop-down list

constexpr ui::ControlDecl kControls[] = {
    {100, "ODCMTOPLIST", &uic::TBCOMBOBOX, ControlKind::ComboBox, "", {86, 10, 60, 80}, kList, "Select Top"},
    {101, "ODCFIXEDTEXT2", &uic::TBFIXEDTEXT, ControlKind::Text, "Select Top", {8, 12, 76, 12}},
    {102, "ODCFIXEDTEXT3", &uic::TBFIXEDTEXT, ControlKind::Text, "Products For Upload", {150, 12, 110, 12}},
    {103,
     "OCCPBUPLOAD",
     &uic::TBPUSHBUTTON,
     ControlKind::PushButton,
     "Upload Products",
     {86, 40, 80, 16},
     0,
     "Upload Products"},
    {104, "OCCPBEXIT", &uic::TBPUSHBUTTON, ControlKind::PushButton, "E&xit", {172, 40, 50, 16}, 0, "E&xit"},
};
constexpr ui::WindowDecl kWindow{"TopUpload", {0, 0, 268, 66}, "DataWindow Caption", {"MS Shell Dlg", 8}, kControls};

}  // namespace TOPUPLOAD_decl

using namespace TOPUPLOAD_decl;

Value TOPUPLOAD::INIT(rt::Args a) {
    begin(kWindow, a);
    for (const rt::Symbol* label : {&Ctl::ODCFIXEDTEXT2(), &Ctl::ODCFIXEDTEXT3()})
        settings_pages::set_font(ui::control(*this, *label), ui::bold_font(11));
    for (const rt::Symbol* button : {&Ctl::OCCPBUPLOAD(), &Ctl::OCCPBEXIT()})
        settings_pages::set_font(ui::control(*this, *button), ui::bold_font(8));
    finish(kWindow, a);
    return Value();
}

Value TOPUPLOAD::POSTINIT(rt::Args a) {
    ui::TBDATAWINDOW::POSTINIT(a);
    rt::Array counts;
    // Ten {caption, value} pairs, from {"1000", 1000} to {"10000", 10000}. The value is a number,
    // and the preset below has to equal one of them, as 5000 does.
    for (int n = 1000; n <= 10000; n += 1000) counts.add(Value(rt::Array{Value(std::to_string(n)), Value(n)}));
    const Value list = ui::control(*this, Ctl::ODCMTOPLIST());
    rt::send(list, gui::msg::FILLUSING(), {Value(counts)});
    settings_pages::set_value(list, Value(5000));
    return Value();
}

Value TOPUPLOAD::SHOW(rt::Args a) {
    SHOWINCENTER({});
    return ui::TBDATAWINDOW::SHOW(a);
}

Value TOPUPLOAD::PBUPLOAD() {
    const Value chosen = settings_pages::value_of(ui::control(*this, Ctl::ODCMTOPLIST()));
    // A numeric choice is cut to an int; text goes through atoi, so "3000" gives 3000 and empty
    // text gives 0.
    const int n =
        chosen.is_number() ? static_cast<int>(chosen.number_value()) : std::atoi(rt::string_or_empty(chosen).c_str());
    // With no main window object nothing is sent, but the dialog still closes.
    if (GOMAINWINDOW.is_object()) rt::try_send(GOMAINWINDOW, names::app::msg::TOPUPCMAPPING(), {Value(n)});
    return PBEXIT();
}

Value TOPUPLOAD::PBEXIT() {
    ENDWINDOW({});
    return Value(true);
}

const rt::Class& TOPUPLOAD::static_class() {
    static const rt::Class& c =
        ui::window_class<TOPUPLOAD>("TOPUPLOAD", ui::TBDATAWINDOW::static_class(), kWindow).declared().build();
    return c;
}

#include "app/vrqfirstwin.h"

#include <mutex>

#include "platform/gui/resource.h"
#include "platform/gui/types.h"
#include "platform/gui/values.h"
#include "platform/gui/winconst.h"

namespace app {

namespace {

rt::Value make(rt::Symbol cls, rt::Args a) { return rt::Value(rt::create(cls, a)); }

void label(const rt::Value& control, const char* name, const char* caption, const char* description = nullptr) {
    rt::Value hl = description ? gui::make_hyperlabel(rt::Symbol(name), caption, description)
                               : gui::make_hyperlabel(rt::Symbol(name), caption);
    rt::assign(control, "HYPERLABEL"_sym, hl);
}

bool checked(const rt::Value& button) {
    if (!button.is_object()) return false;
    rt::Value v = rt::access(button, "VALUE"_sym);
    return v.is_logical() && v.logical_value();
}

}  // namespace

rt::Value VRQFIRSTWIN::INIT(rt::Args a) {
    rt::send(*this, "PREINIT"_sym, {a[0], a[1], a[2], a[3]});
    ui::TBDATADIALOG::INIT({a[0], rt::Value("VRQFirstWin"), a[1]});

    gui::FontSpec bold_spec;
    bold_spec.face = "Microsoft Sans Serif";
    bold_spec.point_size = 8;
    bold_spec.bold = true;
    rt::Value bold = gui::make_font(bold_spec);

    // Controls in the order of the layout, which is the tab order.
    rt::Value self(this);
    ODCMOPTION = make("TBRADIOBUTTONGROUP"_sym, {self, 100});
    OCCMKESTRUNE = make("TBRADIOBUTTON"_sym, {self, 101});
    label(OCCMKESTRUNE, "MKESTRUNE", "KESTRUNE", "Kestrune");
    OCCMBRASK = make("TBRADIOBUTTON"_sym, {self, 102});
    label(OCCMBRASK, "MBRASK", "BRASK", "Brask");
    OCCMLARKSPINDLE = make("TBRADIOBUTTON"_sym, {self, 103});
    label(OCCMLARKSPINDLE, "MLARKSPINDLE", "LARKSPINDLE", "Larkspindle");
    for (const rt::Value* b : {&OCCMKESTRUNE, &OCCMBRASK, &OCCMLARKSPINDLE}) rt::assign(*b, "FONT"_sym, bold);
    OCCPBSELECT = make("TBPUSHBUTTON"_sym, {self, 104});
    label(OCCPBSELECT, "PBSELECT", "Select");
    OCCPBEXIT = make("TBPUSHBUTTON"_sym, {self, 105});
    label(OCCPBEXIT, "PBEXIT", "Exit");

    rt::send(ODCMOPTION, "FILLUSING"_sym,
             {rt::Value(rt::Array{rt::Value(rt::Array{OCCMKESTRUNE, rt::Value("U")}),
                                  rt::Value(rt::Array{OCCMBRASK, rt::Value("C")}),
                                  rt::Value(rt::Array{OCCMLARKSPINDLE, rt::Value("R")})})});
    label(ODCMOPTION, "MOPTION", "Select Package", "Option");

    rt::assign(self, "CAPTION"_sym, rt::Value("Select Package"));
    rt::assign(self, "HYPERLABEL"_sym, gui::make_hyperlabel("VRQFIRSTWIN"_sym, "Select Package"));
    if (a[2].is_object()) rt::send(self, "USE"_sym, {a[2]});
    rt::send(self, "POSTINIT"_sym, {a[0], a[1], a[2], a[3]});
    return rt::Value();
}

rt::Value VRQFIRSTWIN::POSTINIT(rt::Args a) {
    rt::assign(OCCMKESTRUNE, "VALUE"_sym, rt::Value(true));
    return ui::TBDATADIALOG::POSTINIT(a);
}

std::string VRQFIRSTWIN::letter() const {
    bool exit = LEXIT.is_logical() && LEXIT.logical_value();
    if (exit) return "E";
    if (checked(OCCMBRASK)) return "C";
    if (checked(OCCMKESTRUNE)) return "U";
    if (checked(OCCMLARKSPINDLE)) return "R";
    return "E";
}

rt::Value VRQFIRSTWIN::DESTROY(rt::Args a) {
    NOPTION = rt::Value(letter());
    return ui::TBDATADIALOG::DESTROY(a);
}

rt::Value VRQFIRSTWIN::SHOW(rt::Args a) {
    ui::TBDATADIALOG::SHOW(a);
    NOPTION = rt::Value(letter());
    return NOPTION;
}

rt::Value VRQFIRSTWIN::PBSELECT(rt::Args) {
    rt::send(*this, "DESTROY"_sym);
    return rt::Value();
}

rt::Value VRQFIRSTWIN::PBEXIT(rt::Args) {
    LEXIT = rt::Value(true);
    rt::send(*this, "DESTROY"_sym);
    return rt::Value();
}

const rt::Class& VRQFIRSTWIN::static_class() {
    using W = VRQFIRSTWIN;
    static const rt::Class& c = rt::ClassDef<W>("VRQFIRSTWIN", ui::TBDATADIALOG::static_class())
                                    .creatable()
                                    .ivar("ODCMOPTION", &W::ODCMOPTION)
                                    .ivar("OCCMKESTRUNE", &W::OCCMKESTRUNE)
                                    .ivar("OCCMBRASK", &W::OCCMBRASK)
                                    .ivar("OCCMLARKSPINDLE", &W::OCCMLARKSPINDLE)
                                    .ivar("OCCPBSELECT", &W::OCCPBSELECT)
                                    .ivar("OCCPBEXIT", &W::OCCPBEXIT)
                                    .ivar("NOPTION", &W::NOPTION)
                                    .ivar("LEXIT", &W::LEXIT)
                                    .method("INIT", &W::INIT)
                                    .method("POSTINIT", &W::POSTINIT)
                                    .method("SHOW", &W::SHOW)
                                    .method("DESTROY", &W::DESTROY)
                                    .method("PBSELECT", &W::PBSELECT)
                                    .method("PBEXIT", &W::PBEXIT)
                                    .build();
    return c;
}

void register_classes() {
    static std::once_flag once;
    std::call_once(once, [] {
        ui::register_classes();
        using gui::ControlKind;
        gui::resources().add(gui::DialogTemplate("VRQFirstWin", 10, 9, 114, 109)
                                 .with_caption("Select Package")
                                 .with_font("MS Shell Dlg", 8)
                                 .control(100, ControlKind::GroupBox, "Select Package", 11, 3, 89, 78, gui::WS_GROUP)
                                 .control(101, ControlKind::RadioButton, "KESTRUNE", 14, 14, 59, 9)
                                 .control(102, ControlKind::RadioButton, "BRASK", 14, 33, 45, 9)
                                 .control(103, ControlKind::RadioButton, "LARKSPINDLE", 14, 51, 78, 9)
                                 .control(104, ControlKind::PushButton, "Select", 13, 85, 40, 12)
                                 .control(105, ControlKind::PushButton, "Exit", 60, 85, 40, 12));
        VRQFIRSTWIN::static_class();
    });
}

std::string choose_package() {
    register_classes();
    rt::Ref<rt::Object> dlg = rt::create("VRQFIRSTWIN"_sym, {});
    rt::Value letter = rt::send(*dlg, "SHOW"_sym, {rt::Value(static_cast<int>(gui::kShowCentered))});
    return letter.is_string() ? std::string(letter.string_value()) : std::string("E");
}

}  // namespace app

#include "designer/windows/report/infowindow.h"

#include "platform/gui/messages.h"
#include "platform/gui/values.h"
#include "platform/gui/winconst.h"
#include "platform/runtime/convert.h"
#include "ui/classdef.h"
#include "ui/windecl.h"

using rt::Value;

namespace INFOWINDOW_decl {
using gui::ControlKind;
constexpr uint32_t kTextStyle = gui::ES_MULTILINE | gui::ES_WANTRETURN | gui::WS_VSCROLL | gui::WS_BORDER;
constexpr ui::ControlDecl kControls[] = {
    {100, "ODCMINFO", "MULTILINEEDIT", ControlKind::MultiLineEdit, "", {4, 4, 312, 150}, kTextStyle, "Text"},
    {101, "ODCREQUIRELIST", "CHECKBOX", ControlKind::CheckBox, "Require List", {4, 160, 70, 12}, 0, "Require List"},
    {102, "OCCPBOK", "TBPUSHBUTTON", ControlKind::PushButton, "&OK", {210, 159, 50, 14}, 0, "&OK"},
    {103,
     "OCCPBCANCEL",
     "TBPUSHBUTTONNOVALIDATION",
     ControlKind::PushButton,
     "&Cancel",
     {264, 159, 50, 14},
     0,
     "&Cancel"},
};
constexpr ui::WindowDecl kWindow{"InfoWindow", {0, 0, 320, 178}, "", {"MS Shell Dlg", 8}, kControls};
}  // namespace INFOWINDOW_decl

Value INFOWINDOW::INIT(rt::Args a) {
    begin(INFOWINDOW_decl::kWindow, a);
    finish(INFOWINDOW_decl::kWindow, a);
    return Value();
}

Value INFOWINDOW::SHOW(rt::Args a) {
    OOWNER = rt::access(*this, gui::msg::OWNER());
    MCAPTION = rt::string_or_empty(a[2]);
    rt::assign(ui::control(*this, "ODCMINFO"_sym), gui::msg::TEXTVALUE(), Value(rt::string_or_empty(a[1])));
    rt::assign(*this, gui::msg::CAPTION(), Value(MCAPTION));
    rt::assign(ui::control(*this, "ODCREQUIRELIST"_sym), gui::msg::VALUE(), Value(true));
    return ui::TBDIALOGWINDOW::SHOW({a[0]});
}

Value INFOWINDOW::NEWSIZE(const Value& size) {
    // Only the width follows the owner: the edit widens with the window.
    if (size.is_nil()) return Value();
    const gui::Size now = this->size();
    const gui::Size want = gui::to_size(size, "NEWSIZE");
    if (want.width <= 0) return Value();
    const int grow = want.width - now.width;
    rt::assign(*this, gui::msg::SIZE(), gui::make_dimension({want.width, now.height}));
    auto* edit = dynamic_cast<gui::Element*>(ui::control(*this, "ODCMINFO"_sym).object_value());
    if (edit != nullptr) edit->set_size({edit->size().width + grow, edit->size().height});
    return Value();
}

Value INFOWINDOW::PBOK() {
    rt::Ref<INFOWINDOW> keep(this);
    const Value text = rt::access(ui::control(*this, "ODCMINFO"_sym), gui::msg::TEXTVALUE());
    const Value owner = OOWNER;
    rt::send(*this, gui::msg::DESTROY());
    if (owner.is_object()) rt::try_send(owner, "INFOSAVE"_sym, {text, Value(MCAPTION)});
    return Value(true);
}

Value INFOWINDOW::PBCANCEL() {
    rt::send(*this, gui::msg::DESTROY());
    return Value(false);
}

const rt::Class& INFOWINDOW::static_class() {
    using W = INFOWINDOW;
    static const rt::Class& c =
        ui::window_class<W>("INFOWINDOW", ui::TBDIALOGWINDOW::static_class(), INFOWINDOW_decl::kWindow)
            .method("INIT", &W::INIT)
            .method("SHOW", &W::SHOW)
            .method("NEWSIZE", &W::NEWSIZE)
            .method("PBOK", &W::PBOK)
            .method("PBCANCEL", &W::PBCANCEL)
            .build();
    return c;
}

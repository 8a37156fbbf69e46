#include "ui/framework/formcodes.h"

#include "core/context.h"
#include "names/ui_framework/TBDATAWINDOW.h"
#include "names/ui_framework/TBFORM.h"
#include "names/ui_framework/setting.h"
#include "platform/runtime/object.h"
#include "ui/classdef.h"
#include "util/context.h"

namespace ui {

bool work_form_by_bar_code(const rt::Value& form, const std::string& code_text) {
    std::string code = code_text;
    while (!code.empty() && code.back() == ' ') code.pop_back();
    if (code == "999999999999" || code == "999999999997" || code == "999999999996") {
        rt::assign(form, names::ui_framework::TBDATAWINDOW::LASTCONTROLOK(), rt::Value(true));
        bool done;
        if (core::flag(GOSYSCONST, names::ui_framework::setting::FOCUSONOK())) {
            rt::send(form, names::ui_framework::TBFORM::TBCANCEL());
            done = true;
        } else {
            rt::Value cont = get_if(form, names::ui_framework::TBFORM::CONTINUE());
            set_if(form, names::ui_framework::TBFORM::CONTINUE(), rt::Value(false));
            done = truthy(rt::send(form, names::ui_framework::TBFORM::TBOK()));
            set_if(form, names::ui_framework::TBFORM::CONTINUE(), cont);
        }
        if (done && code == "999999999997") rt::send(form, names::ui_framework::TBDATAWINDOW::TBPRINT());
        if (done && code == "999999999996")
            rt::send(get_if(form, names::ui_framework::TBFORM::TBMASTERWINDOW()), names::ui_framework::TBFORM::TBOK());
        return true;
    }
    if (code == "999999999998") {
        rt::assign(form, names::ui_framework::TBDATAWINDOW::LASTCONTROLOK(), rt::Value(false));
        rt::send(form, names::ui_framework::TBFORM::TBCANCEL());
        return true;
    }
    return false;
}

}  // namespace ui

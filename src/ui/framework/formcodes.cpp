#include "ui/framework/formcodes.h"

#include "core/context.h"
#include "platform/runtime/object.h"
#include "ui/classdef.h"
#include "util/context.h"

namespace ui {

bool work_form_by_bar_code(const rt::Value& form, const std::string& code_text) {
    std::string code = code_text;
    while (!code.empty() && code.back() == ' ') code.pop_back();
    if (code == "999999999999" || code == "999999999997" || code == "999999999996") {
        rt::assign(form, "LASTCONTROLOK"_sym, rt::Value(true));
        bool done;
        if (core::flag(GOSYSCONST, "FOCUSONOK"_sym)) {
            rt::send(form, "TBCANCEL"_sym);
            done = true;
        } else {
            rt::Value cont = get_if(form, "CONTINUE"_sym);
            set_if(form, "CONTINUE"_sym, rt::Value(false));
            done = truthy(rt::send(form, "TBOK"_sym));
            set_if(form, "CONTINUE"_sym, cont);
        }
        if (done && code == "999999999997") rt::send(form, "TBPRINT"_sym);
        if (done && code == "999999999996") rt::send(get_if(form, "TBMASTERWINDOW"_sym), "TBOK"_sym);
        return true;
    }
    if (code == "999999999998") {
        rt::assign(form, "LASTCONTROLOK"_sym, rt::Value(false));
        rt::send(form, "TBCANCEL"_sym);
        return true;
    }
    return false;
}

}  // namespace ui

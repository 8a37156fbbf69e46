/*
 * Trims the scanned text, compares it with the reserved codes and drives the form purely by
 * messages, setting LASTCONTROLOK before TBOK or TBCANCEL so that it is already in place when they
 * run.
 */
#include "ui/framework/formcodes.h"

#include "core/context.h"
#include "platform/runtime/object.h"
#include "settings/sysconst.names.h"
#include "ui/classdef.h"
#include "ui/framework/datawin.names.h"
#include "ui/framework/form.names.h"
#include "util/context.h"

namespace ui {

bool work_form_by_bar_code(const rt::Value& form, const std::string& code_text) {
    std::string code = code_text;
    while (!code.empty() && code.back() == ' ') code.pop_back();
    if (code == "999999999999" || code == "999999999997" || code == "999999999996") {
        rt::assign(form, names::ui::TBDATAWINDOW::Msg::LASTCONTROLOK(), rt::Value(true));
        bool done;
        if (core::flag(GOSYSCONST, names::SYSCONSTCLASS::Msg::FOCUSONOK())) {
            rt::send(form, names::ui::TBFORM::Msg::TBCANCEL());
            done = true;
        } else {
            // The form's own CONTINUE is kept aside and put back after this one TBOK, so later
            // saves by hand go on as before.
            rt::Value cont = get_if(form, names::ui::TBFORM::Msg::CONTINUE());
            set_if(form, names::ui::TBFORM::Msg::CONTINUE(), rt::Value(false));
            done = truthy(rt::send(form, names::ui::TBFORM::Msg::TBOK()));
            set_if(form, names::ui::TBFORM::Msg::CONTINUE(), cont);
        }
        // A TBOK that answers false stops the print and the master's TBOK, yet the code still
        // counts as handled. The TBCANCEL path sets done itself, so both follow-ups run there too.
        if (done && code == "999999999997") rt::send(form, names::ui::TBDATAWINDOW::Msg::TBPRINT());
        if (done && code == "999999999996")
            rt::send(get_if(form, names::ui::TBFORM::Msg::TBMASTERWINDOW()), names::ui::TBFORM::Msg::TBOK());
        return true;
    }
    if (code == "999999999998") {
        rt::assign(form, names::ui::TBDATAWINDOW::Msg::LASTCONTROLOK(), rt::Value(false));
        rt::send(form, names::ui::TBFORM::Msg::TBCANCEL());
        return true;
    }
    return false;
}

}  // namespace ui

/*
 * Lets the report code work with objects it may not have, or knows only by message name. The
 * helpers test that a value is an object and, before sending or reading by name, that it answers;
 * otherwise they fall back to NIL, false, 0 or the caller's default. The paper size pair shares
 * one set name and one test for a main window, so a run without one neither loads nor saves it.
 */
#include "reports/reportrunkit.h"

#include "core/context.h"
#include "core/ui.h"
#include "platform/gui/element.h"
#include "platform/gui/messages.h"
#include "platform/gui/model.h"
#include "platform/gui/names.cls.h"
#include "platform/gui/printer.h"
#include "platform/gui/printer.names.h"
#include "platform/gui/window.h"
#include "platform/gui/window.names.h"
#include "platform/runtime/convert.h"
#include "reports/tbarray.names.h"
#include "reports/tbwinreport.h"
#include "reports/tbwinreport.names.h"
#include "util/context.h"
#include "util/names.msg.h"
#include "util/params.h"

using rt::Value;

namespace runkit {

// Saving and restoring must use the same name, or a saved size is not found again.
constexpr const char* kPaperSet = "PrintDetail.Rep";

Value make_object(rt::Symbol cls, rt::Args args) {
    rt::Ref<rt::Object> o = rt::try_create(cls, args);
    return o ? Value(o) : Value();
}

// NIL can mean "no such method" or be the method's own answer. OUTPUTFILEOPEN therefore takes only
// a logical false from START as a refusal.
Value call_if(rt::Object& o, rt::Symbol name, rt::Args args) {
    if (!rt::is_method(o, name)) return Value();
    return rt::send(o, name, args);
}

Value call_if(const Value& o, rt::Symbol name, rt::Args args) {
    if (!o.is_object()) return Value();
    return call_if(*o.object_value(), name, args);
}

// The cast drops the fraction, so 2.9 gives 2; the number must fit an int32_t.
int32_t number_or(const Value& v, int32_t fallback) {
    return v.is_number() ? static_cast<int32_t>(v.number_value()) : fallback;
}

int32_t list_count(const Value& list) {
    if (list.is_array()) return static_cast<int32_t>(list.array_value().size());
    if (!list.is_object()) return 0;
    rt::Object& o = *list.object_value();
    // COUNT may be a method or an access, so both are tried. page_items cuts a list object's items
    // to this count, so a 0 here empties the page's list.
    if (rt::is_method(o, names::TBARRAY::Msg::COUNT())) return number_or(rt::send(o, names::TBARRAY::Msg::COUNT()), 0);
    if (rt::is_access(o, names::TBARRAY::Msg::COUNT()))
        return number_or(rt::access(o, names::TBARRAY::Msg::COUNT()), 0);
    return 0;
}

bool is_visible(const Value& window) {
    if (!window.is_object() || !rt::is_method(*window.object_value(), gui::msg::ISVISIBLE())) return false;
    return rt::is_true(rt::send(window, gui::msg::ISVISIBLE()));
}

void owner_status(const Value& owner, const std::string& text) {
    if (owner.is_object() && rt::is_method(*owner.object_value(), gui::msg::STATUSMESSAGE()))
        rt::send(owner, gui::msg::STATUSMESSAGE(), {Value(text)});
    else
        core::ui().status_text(text);
}

Value non_data_window_owner(const Value& window) {
    Value w = window;
    // A data window without an OWNER access ends the walk and is itself returned; an owner that is
    // NIL comes back as NIL.
    while (w.is_object() && rt::is_instance_of(*w.object_value(), names::platform_gui::cls::DATAWINDOW()) &&
           rt::is_access(*w.object_value(), gui::msg::OWNER()))
        w = rt::access(w, gui::msg::OWNER());
    return w;
}

bool printing_device_valid(const Value& device) {
    if (!device.is_object()) return false;
    // A PRINTINGDEVICE is read through its field; other objects must offer ISVALID as an access,
    // or they count as not valid.
    if (auto* d = dynamic_cast<gui::PRINTINGDEVICE*>(device.object_value())) return d->valid;
    return rt::is_access(*device.object_value(), names::gui::PRINTER::Msg::ISVALID()) &&
           rt::is_true(rt::access(device, names::gui::PRINTER::Msg::ISVALID()));
}

// The per-user sets live in the main window's user table; a run without
// a main window (the scheduled mailing) has none.
bool user_sets_reachable() {
    return GOMAINWINDOW.is_object() && rt::is_method(*GOMAINWINDOW.object_value(), names::util::msg::GETURFILETABLE());
}

void restore_paper_size(TBWINREPORT& report) {
    if (!user_sets_reachable()) return;
    // The set's value goes in only over a value of its kind.
    report.TPAPERSIZE = Value(0);
    RESTPARAMSOFCLASSUSER(Value(&report), Value(kPaperSet), {Value(names::TBWINREPORT::Msg::TPAPERSIZE())});
    const Value& v = report.TPAPERSIZE;
    // A 0 still here means nothing was restored, so it becomes NIL; a restored 9 stays 9, while a
    // saved 0 also reads as none.
    if (v.is_number() && v.number_value() == 0) report.TPAPERSIZE = Value();
}

void save_paper_size(const Value& size) {
    if (user_sets_reachable()) SAVEPARAMSUSER(Value(kPaperSet), {size});
}

void bring_focus_window_to_top() {
    gui::Element* focus = gui::Model::get().focus();
    if (!focus) return;
    gui::WINDOW* w = focus->owner_window();
    if (w && rt::is_method(*w, names::gui::WINDOW::Msg::TOTOP())) rt::send(*w, names::gui::WINDOW::Msg::TOTOP());
}

}  // namespace runkit

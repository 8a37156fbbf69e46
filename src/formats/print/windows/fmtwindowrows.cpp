#include "formats/print/windows/fmtwindowrows.h"

#include "platform/gui/messages.h"
#include "platform/gui/printer.names.h"
#include "reports/names.msg.h"
#include "reports/tbwinreport.names.h"

using rt::Value;

namespace formats_print_windows {

int32_t whole(const Value& v, int32_t fallback) { return v.is_number() ? static_cast<int32_t>(v.as_long()) : fallback; }

Value field_spec(const rt::Symbol& cls) { return Value(rt::create(cls)); }

void focus_ok(rt::Object& window, const Value& device, int32_t orientation) {
    const Value ok =
        rt::send(window, names::TBWINREPORT::Msg::GETCONTROL(), {Value(names::TBWINREPORT::Msg::PUSHREPOKBUTTON())});
    if (!ok.is_object()) return;
    rt::send(ok, gui::msg::SETFOCUS());
    if (device.is_object()) rt::assign(device, names::gui::PRINTINGDEVICE::Msg::ORIENTATION(), Value(orientation));
}

void make_format_list(rt::Object& window, bool ask, const rt::Symbol& row, formats::FormatBook book) {
    // The format row picks a format by its description from the list.
    const Value format = ask ? rt::send(window, names::TBWINREPORT::Msg::GETCONTROL(), {Value(row)}) : Value();
    if (!format.is_object() || !rt::is_method(*format.object_value(), ::names::reports::msg::CREATETABLE())) return;
    const auto list = formats::format_lookup(book).list;
    if (list && rt::is_class(list())) rt::send(format, ::names::reports::msg::CREATETABLE());
}

}  // namespace formats_print_windows

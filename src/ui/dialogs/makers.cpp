// The makers of the framework's dialogs that the layers below ask for
// through util/windowhooks.h, installed when the framework registers (the
// parameter windows' are the core's requests, paramrequest.cpp).
#include "platform/runtime/object.h"
#include "ui/core/names.cls.h"
#include "ui/dialogs/dialogs.h"
#include "ui/dialogs/names.cls.h"
#include "ui/grid/names.cls.h"
#include "util/windowhooks.h"

using rt::Value;

namespace ui {

namespace {

Value made(rt::Symbol cls, rt::Args args) {
    rt::Ref<rt::Object> o = rt::try_create(cls, args);
    return o ? Value(o) : Value();
}

Value wait(const Value& owner, const Value& client) {
    if (client.is_nil()) return made(names::ui_dialogs::cls::WAITWINDOW(), {owner});
    return made(names::ui_dialogs::cls::WAITWINDOW(), {owner, Value(), Value(), client});
}
Value selection(const Value& owner) { return made(names::ui_dialogs::cls::SELECTIONWINDOW(), {owner}); }
Value file_save(const Value& owner, const Value& filter) {
    if (filter.is_nil()) return made(names::ui_core::cls::FILESAVEDIALOG(), {owner});
    return made(names::ui_core::cls::FILESAVEDIALOG(), {owner, filter});
}

Value array_server(const rt::Array& structure, const rt::Array& rows) {
    return made(names::ui_grid::cls::MRWLBARRAYSERVER(), {Value(structure), Value(rows)});
}

}  // namespace

void install_dialog_makers() {
    util::set_dialog_makers({.wait = &wait, .selection = &selection, .file_save = &file_save});
    util::set_array_server_maker(&array_server);
}

}  // namespace ui

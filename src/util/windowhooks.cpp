/*
 * Keeps function pointers in file-local slots and forwards window requests through them. Each
 * setter overwrites its slot, so the last call wins and a null pointer uninstalls. Each request
 * tests its slot before the call; with an empty slot it returns a default Value, or does nothing
 * when there is no result.
 */
#include "util/windowhooks.h"

namespace util {

namespace {
ComboBox combo_box = nullptr;
}

void set_combo_box(ComboBox box) { combo_box = box; }
bool has_combo_box() { return combo_box != nullptr; }
rt::Value ask_combo(const rt::Value& owner, const ComboQuestion& q) {
    return combo_box ? combo_box(owner, q) : rt::Value();
}

namespace {
TextWindow text_window = nullptr;
}

void set_text_window(TextWindow window) { text_window = window; }
bool has_text_window() { return text_window != nullptr; }
void show_text_window(const rt::Value& owner, const rt::Value& show_mode, const std::string& text,
                      const std::string& caption) {
    if (text_window) text_window(owner, show_mode, text, caption);
}

namespace {
// The three makers are replaced together, as a copy of the struct: one left null in the new set is
// gone even if it was installed before.
DialogMakers dialog_makers;
}

void set_dialog_makers(const DialogMakers& makers) { dialog_makers = makers; }
rt::Value wait_window(const rt::Value& owner, const rt::Value& client) {
    return dialog_makers.wait ? dialog_makers.wait(owner, client) : rt::Value();
}
rt::Value selection_window(const rt::Value& owner) {
    return dialog_makers.selection ? dialog_makers.selection(owner) : rt::Value();
}
rt::Value file_save_dialog(const rt::Value& owner, const rt::Value& filter) {
    return dialog_makers.file_save ? dialog_makers.file_save(owner, filter) : rt::Value();
}

namespace {
ArrayServerMaker array_server_maker = nullptr;
}

void set_array_server_maker(ArrayServerMaker maker) { array_server_maker = maker; }
rt::Value array_server(const rt::Array& structure, const rt::Array& rows) {
    return array_server_maker ? array_server_maker(structure, rows) : rt::Value();
}

}  // namespace util

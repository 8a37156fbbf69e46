#include "util/windowhooks.h"

namespace util {

namespace {
ComboBox combo_box = nullptr;
}

void set_combo_box(ComboBox box) { combo_box = box; }
bool has_combo_box() { return combo_box != nullptr; }
rt::Value ask_combo(const rt::Value& owner, const ComboQuestion& q) { return combo_box ? combo_box(owner, q) : rt::Value(); }

namespace {
TextWindow text_window = nullptr;
}

void set_text_window(TextWindow window) { text_window = window; }
bool has_text_window() { return text_window != nullptr; }
void show_text_window(const rt::Value& owner, const rt::Value& show_mode, const std::string& text,
                      const std::string& caption) {
    if (text_window) text_window(owner, show_mode, text, caption);
}

}  // namespace util

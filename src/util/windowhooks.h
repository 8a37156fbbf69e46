// What the layers below the windows ask of a window they cannot name: the
// window framework installs each at start-up (ui::register_classes,
// ui::register_picklist_classes); until then a question is not asked and a
// text is not shown, so nothing waits for a window that is not there.
#pragma once

#include <string>

#include "platform/runtime/value.h"
#include "util/names.field.h"

namespace util {

// A one-choice combo box over the owner: the caption, a one-character
// field (its field spec named by the constant `field`) over the {text, code} rows of
// choices with the preset shown, "&Ok" (and "E&xit" with exit_button), the
// combo and its label sized as given. The window framework installs the
// box (ui::register_classes); a program without it asks nothing.
struct ComboQuestion {
    std::string caption{};
    rt::NameConstant field = names::util::field::VALUE;
    rt::Value preset{};
    rt::Array choices{};
    bool exit_button = false;
    int width = 200, height = 22;
    std::string label{};
    int label_width = 80, label_height = 18;
};
using ComboBox = rt::Value (*)(const rt::Value& owner, const ComboQuestion& q);
void set_combo_box(ComboBox box);
// TRUE once a box is installed.
bool has_combo_box();
// The box's answer: the code chosen with "&Ok", else the preset; NIL
// without a box.
rt::Value ask_combo(const rt::Value& owner, const ComboQuestion& q);

// A long text shown for reading over the owner, with its show state and
// caption. The pick lists install the window (INFORMATIONWINDOW,
// ui::register_picklist_classes); a program without it shows nothing.
using TextWindow = void (*)(const rt::Value& owner, const rt::Value& show_mode, const std::string& text,
                            const std::string& caption);
void set_text_window(TextWindow window);
bool has_text_window();
void show_text_window(const rt::Value& owner, const rt::Value& show_mode, const std::string& text,
                      const std::string& caption);

// The framework's dialogs that the layers below open and then drive by their
// messages (ADDPARAM, DRAWPARAM, SHOW, ...): each request names what the
// dialog is made over. The window framework installs their makers at
// start-up (ui::register_classes); without them each answers NIL and the
// caller runs without the dialog (a scheduled run, the tests of a data
// library).
// (The parameter windows are asked for through the application core's
// requests, core/paramrows.h.)
struct DialogMakers {
    // The wait window of a long run over the owner; its Quit goes to the
    // client (NIL: none).
    rt::Value (*wait)(const rt::Value& owner, const rt::Value& client) = nullptr;
    // The multi-selection window over the owner, shown with
    // SHOW(NIL, display rows, selection rows, caption, origin, rows, width).
    rt::Value (*selection)(const rt::Value& owner) = nullptr;
    // The file save dialog over the owner; filter NIL: the dialog's own.
    rt::Value (*file_save)(const rt::Value& owner, const rt::Value& filter) = nullptr;
};
void set_dialog_makers(const DialogMakers& makers);
rt::Value wait_window(const rt::Value& owner, const rt::Value& client = {});
rt::Value selection_window(const rt::Value& owner);
rt::Value file_save_dialog(const rt::Value& owner, const rt::Value& filter = {});

// The framework's data server over rows in memory, which its grids browse:
// the structure's {name, type, length, decimals} rows over the data rows
// (kept, not copied). The window framework installs the maker
// (ui::register_classes); without it NIL.
using ArrayServerMaker = rt::Value (*)(const rt::Array& structure, const rt::Array& rows);
void set_array_server_maker(ArrayServerMaker maker);
rt::Value array_server(const rt::Array& structure, const rt::Array& rows);

}  // namespace util

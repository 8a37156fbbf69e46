// A parameter window's rows with named fields. Each ParamRow stands for one
// ADDPARAM of the window (ui/dialogs/paramwin.h); a field left out is NIL
// for ADDPARAM, with the meaning the row gives it (ui/dialogs/paramrow.h).
// The rows live in the application core, below the windows: they describe
// a window, they make none. The window framework installs the control
// classes the kinds and editors stand for and the makers of the windows
// themselves (set_param_controls); a library below the windows asks for a
// whole parameter window with a ParamDialog, or for one it keeps and shows
// later with make_param_window: the one way to a parameter window from
// below. Rows are written alike wherever they are:
//
//   core::add_param_rows(window, {
//       {.row = 1, .col = 2, .caption = "Date From ", .caption_width = 10, .field = "IDATE"_sym,
//        .field_width = 10, .value = IDATE},
//       {.row = 2, .col = 2, .caption = "&Series...", .caption_width = 11, .field = "PBSERIES"_sym,
//        .kind = core::ParamKind::PushButton},
//   });
//
// Field names and classes are name symbols ("IDATE" is the symbol IDATE);
// captions and help contexts are texts. A row's values are those of its
// window (dates, settings, field specs), so rows are made where the window
// is, not kept as constants.
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <optional>
#include <span>
#include <vector>

#include "platform/runtime/value.h"

namespace core {

// The control a row makes.
enum class ParamKind {
    Default,  // an edit for a row with a field, else a fixed text
    Edit,
    ComboBox,
    CheckBox,
    RadioButton,
    RadioGroup,
    PushButton,
    GroupBox,
    Text,
    Browser,
};

// The edit of the framework a row makes instead of its kind's own (the
// row's actual class).
enum class ParamEditor {
    Own,       // the kind's, or the class the row names in `actual`
    Date,      // a date edit
    Folder,    // an edit with a folder chooser
    FileOpen,  // an edit with a file chooser
    Font,      // an edit with a font chooser
};

// A row's name or its control's class: the symbol (the owner's constant),
// nothing for NIL, or a value made at run time, passed on as it is. A name
// written as text is no ParamName, so a misspelt row does not compile.
struct ParamName {
    ParamName() = default;
    ParamName(const char*) = delete;
    ParamName(std::nullptr_t) {}
    ParamName(rt::Symbol name) : value(name) {}
    ParamName(rt::Value v) : value(std::move(v)) {}
    rt::Value value;
};

struct ParamRow {
    std::optional<double> row{};         // none: the row after the last one added
    int col = 2;                         // in text columns
    rt::Value caption{};                 // NIL: none
    std::optional<int> caption_width{};  // none: the caption's length
    ParamName field{};                   // none: the kind and the count of earlier rows
    int field_width = 0;
    rt::Value value{};  // the default value
    rt::Value spec{};   // a FIELDSPEC object
    ParamKind kind = ParamKind::Default;
    rt::Value extra{};       // of the kind: upper case, combo entries, radio values ...
    double extra_lines = 0;  // 0: the kind's own
    int position = 0;        // place in the window's list (1-based); 0: appended
    ParamName actual{};      // the class made for the control; none: the kind's
    rt::Value help{};        // help context; NIL: the caption
    ParamEditor editor = ParamEditor::Own;  // other than Own: that edit, not `actual`
};

// The control classes of the kinds (Default is always NIL) and of the
// editors (Own is always NIL), and the makers of the parameter windows, as
// the window framework installs them (ui::register_classes); until then
// every class is NIL and no window is made.
struct ParamControls {
    rt::Value (*kind)(ParamKind) = nullptr;
    rt::Value (*editor)(ParamEditor) = nullptr;
    // The parameter dialog over the owner; owner NIL: a dialog of its own.
    rt::Value (*dialog)(const rt::Value& owner) = nullptr;
    // The parameter window laid out inside the owner (a data window).
    rt::Value (*data_window)(const rt::Value& owner) = nullptr;
};
void set_param_controls(ParamControls c);

// The ADDPARAM arguments of a row, in their order.
std::array<rt::Value, 14> param_args(const ParamRow& r);

// Adds the rows to a parameter window (or a class built on one), in order.
void add_param_rows(const rt::Value& window, std::span<const ParamRow> rows);
inline void add_param_rows(const rt::Value& window, std::initializer_list<ParamRow> rows) {
    add_param_rows(window, std::span<const ParamRow>(rows.begin(), rows.size()));
}

// Adds a date range on the first line: "From :" (MDATEFROM) and "UpTo :"
// (MDATEUPTO), date edits checked as report dates.
void add_date_range_rows(const rt::Value& window, const rt::Value& from, const rt::Value& upto);

// A parameter window its caller keeps, adding its rows, drawing and
// showing it when its run needs (a report's parameters): the dialog over
// the owner (NIL: a dialog of its own), or with `modeless` the data window
// laid out inside the owner. NIL in a program without windows.
rt::Value make_param_window(const rt::Value& owner, bool modeless = false);

// A parameter window asked for from below the windows: made over the owner
// as make_param_window makes it, its rows
// added, drawn with DRAWPARAM and the arguments of `draw` as given
// (caption, origin, event target, buttons, handler prefix, help context,
// font: ui/dialogs/paramwin.h), then shown.
struct ParamDialog {
    rt::Value owner{};
    // The data window that shows and returns at once, not the modal one.
    bool modeless = false;
    std::vector<ParamRow> rows{};
    std::vector<rt::Value> draw{};
    // Called with the window once it is made, before its rows are added
    // (the event target keeps it).
    std::function<void(const rt::Value&)> made{};
    // Called with the window once it is drawn, before it is shown.
    std::function<void(const rt::Value&)> drawn{};
};
// SHOW's answer; NIL, nothing shown, in a program without windows.
rt::Value show_param_dialog(const ParamDialog& d);

}  // namespace core

// A parameter window's rows with named fields. Each ParamRow stands for one
// ADDPARAM of the window (ui/dialogs/paramwin.h); a field left out is NIL
// for ADDPARAM, with the meaning the row gives it (ui/dialogs/paramrow.h).
// The rows live in the application core, below the windows, so that the
// data libraries which open a parameter window by its class name declare
// its rows the same way:
//
//   core::add_param_rows(window, {
//       {.row = 1, .col = 2, .caption = "Date From ", .caption_width = 10, .field = "IDATE",
//        .field_width = 10, .value = IDATE},
//       {.row = 2, .col = 2, .caption = "&Series...", .caption_width = 11, .field = "PBSERIES",
//        .kind = core::ParamKind::PushButton},
//   });
//
// Field names and classes are name symbols ("IDATE" is the symbol IDATE);
// captions and help contexts are texts. A row's values are those of its
// window (dates, settings, field specs), so rows are made where the window
// is, not kept as constants.
#pragma once

#include <array>
#include <initializer_list>
#include <optional>
#include <span>

#include "platform/runtime/value.h"

namespace core {

// The control a row makes.
enum class ParamKind {
    Default,      // an edit for a row with a field, else a fixed text
    Edit,         // TBSINGLELINEEDIT
    ComboBox,     // TBCOMBOBOX
    CheckBox,     // TBCHECKBOX
    RadioButton,  // TBRADIOBUTTON
    RadioGroup,   // TBRADIOBUTTONGROUP
    PushButton,   // TBPUSHBUTTON
    GroupBox,     // TBGROUPBOX
    Text,         // TBFIXEDTEXT
    Browser,      // TBBROWSER
};

// A name symbol given as its text; nullptr (or nothing) is NIL. Any other
// value (a name given as text, say) is passed on as it is.
struct ParamName {
    ParamName() = default;
    ParamName(const char* name) : value(name ? rt::Value(rt::Symbol(name)) : rt::Value()) {}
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
};

// The ADDPARAM arguments of a row, in their order.
std::array<rt::Value, 14> param_args(const ParamRow& r);

// Adds the rows to a parameter window (or a class built on one), in order.
void add_param_rows(const rt::Value& window, std::span<const ParamRow> rows);
inline void add_param_rows(const rt::Value& window, std::initializer_list<ParamRow> rows) {
    add_param_rows(window, std::span<const ParamRow>(rows.begin(), rows.size()));
}

// Adds a date range on the first line: "From :" (MDATEFROM) and "UpTo :"
// (MDATEUPTO), date edits (TBDATESLE) checked as report dates.
void add_date_range_rows(const rt::Value& window, const rt::Value& from, const rt::Value& upto);

}  // namespace core

/*
 * Asks, in one modal parameter window, for the stationery, format file, number range and copies of
 * a print run, and keeps the answers in the object's own fields. INIT creates the window and
 * stores the starting values, so it has to run before SHOW, which adds the rows, draws the window
 * with this object as its handler and waits for the answer. Rows and fields are tied together by
 * symbol: a row is added under the name of the field it edits, and the same symbol finds its
 * control again later. While the window is open a stationery choice changes only the file row and
 * the remembered stationery; the other answers reach the fields through UPDATEPARAM.
 */
#include "formats/windows/stationery.h"

#include "core/names.cls.h"
#include "core/names.msg.h"
#include "core/paramrows.h"
#include "formats/windows/stationery.names.h"
#include "platform/gui/messages.h"
#include "platform/gui/values.h"
#include "platform/runtime/convert.h"
#include "ui/dialogs/names.cls.h"
#include "ui/dialogs/paramwin.names.h"
#include "ui/windecl.h"

using rt::Value;

namespace stationery_cpp {

// Anything that is not a number, NIL included, counts as 0, so a missing argument or an empty
// answer cannot leave an old number in the field.
int32_t whole(const Value& v) { return v.is_number() ? static_cast<int32_t>(v.as_long()) : 0; }

// Makes a new object of the named class on every call, so no two rows share one.
Value spec(const rt::Symbol& cls) { return Value(rt::create(cls)); }

}  // namespace stationery_cpp

// Gives an empty Value while there is no window. Callers that may ask for a row that was not added
// test the result with is_object before using it.
Value STATIONARYCLASS::control(const rt::Symbol& field) const {
    if (!OPARAMWINDOW.is_object()) return Value();
    return rt::send(OPARAMWINDOW, names::ui::PARAMETERWINDOW::Msg::GETCONTROL(), {Value(field)});
}

// Arguments are taken by position, so their order is fixed for every caller. The first goes only
// to the window as its owner and is not kept here.
Value STATIONARYCLASS::INIT(rt::Args a) {
    OPARAMWINDOW = Value(rt::create(names::ui_dialogs::cls::PARAMETERWINDOW(), {a[0]}));
    MPROMPT = rt::string_or_empty(a[1]);
    LPRINTFILE = rt::is_true(a[2]);
    STANDPLAIN = rt::string_or_empty(a[3]);
    STANDPRINTED = rt::string_or_empty(a[4]);
    MSTATIONARY = rt::string_or_empty(a[5]);
    PSTATIONARY = rt::string_or_empty(a[6]);
    MFMTFILE = rt::string_or_empty(a[7]);
    PFMTFILE = rt::string_or_empty(a[8]);
    FIRST = stationery_cpp::whole(a[9]);
    LAST = stationery_cpp::whole(a[10]);
    COPIES = stationery_cpp::whole(a[11]);
    return Value(this);
}

// The fields must hold their starting values by now, because each row copies its value when it is
// added.
bool STATIONARYCLASS::SHOW() {
    using core::ParamKind;
    using stationery_cpp::spec;
    const Value range_help("Report Parameters, Range");
    // Next free row. With the stationery and file on row 1, the range goes to row 2 and the copies
    // to row 3; without them, to rows 1 and 2.
    int row = 1;
    if (LPRINTFILE) {
        // Each pair is the text shown and the value behind it: picking "Pre-Printed" makes the
        // control's VALUE "R". LISTBOXSELECT compares against these letters, so they must change
        // together.
        const rt::Array kinds{Value(rt::Array{Value("Plain"), Value("P")}),
                              Value(rt::Array{Value("Pre-Printed"), Value("R")})};
        core::add_param_rows(OPARAMWINDOW, {{.row = 1,
                                             .col = 2,
                                             .caption = Value("Stationary"),
                                             .caption_width = 12,
                                             .field = ::names::STATIONARYCLASS::Msg::MSTATIONARY(),
                                             .field_width = 10,
                                             .value = Value(MSTATIONARY),
                                             .spec = spec(names::core::cls::CHARACTER1()),
                                             .kind = ParamKind::ComboBox,
                                             .extra = Value(kinds),
                                             .extra_lines = 2,
                                             .help = Value("Report Parameters, Printing Format")},
                                            {.row = 1,
                                             .col = 27,
                                             .caption = Value("FileName"),
                                             .caption_width = 8,
                                             .field = ::names::STATIONARYCLASS::Msg::MFMTFILE(),
                                             .field_width = 13,
                                             .value = Value(MFMTFILE),
                                             .spec = spec(names::core::cls::CHARACTER12()),
                                             .kind = ParamKind::Edit,
                                             .help = Value("Report Parameters, Format File Name")}});
        row = 2;
    }
    // Both ends of the range share one row, at columns 2 and 27, the same columns as the
    // stationery and file above them.
    core::add_param_rows(OPARAMWINDOW, {{.row = row,
                                         .col = 2,
                                         .caption = Value(MPROMPT + " From:"),
                                         .caption_width = 12,
                                         .field = ::names::STATIONARYCLASS::Msg::FIRST(),
                                         .field_width = 6,
                                         .value = Value(FIRST),
                                         .spec = spec(names::core::cls::NUMERIC6()),
                                         .kind = ParamKind::Edit,
                                         .help = range_help},
                                        {.row = row,
                                         .col = 27,
                                         .caption = Value("Upto:"),
                                         .caption_width = 8,
                                         .field = ::names::STATIONARYCLASS::Msg::LAST(),
                                         .field_width = 6,
                                         .value = Value(LAST),
                                         .spec = spec(names::core::cls::NUMERIC6()),
                                         .kind = ParamKind::Edit,
                                         .help = range_help},
                                        {.row = row + 1,
                                         .col = 2,
                                         .caption = Value("No.of Copies"),
                                         .caption_width = 12,
                                         .field = ::names::STATIONARYCLASS::Msg::COPIES(),
                                         .field_width = 6,
                                         .value = Value(COPIES),
                                         .spec = spec(names::core::cls::NUMERIC6()),
                                         .kind = ParamKind::Edit,
                                         .help = Value("Report Parameters, No of Copies")}});
    // Comes after all rows are added. Passing this object is what lets the window call back into
    // it; a prompt of "Challan" gives the title "Select Challan Range".
    rt::send(OPARAMWINDOW, names::core::msg::DRAWPARAM(),
             {Value("Select " + MPROMPT + " Range"), gui::make_point({0, 0}), Value(this)});
    return rt::is_true(rt::send(OPARAMWINDOW, gui::msg::SHOW()));
}

// Puts the cursor on the first number even when the stationery and file rows stand above it.
Value STATIONARYCLASS::POSTINIT(const Value&) {
    const Value first = control(::names::STATIONARYCLASS::Msg::FIRST());
    if (first.is_object()) rt::send(first, gui::msg::SETFOCUS());
    return Value(true);
}

// PSTATIONARY is the stationery whose file is in force, and only a choice that differs from it
// replaces the file. Starting from "P" with MYCH.PRN, picking Plain leaves that name; picking
// Pre-Printed puts in STANDPRINTED and remembers "R"; picking Plain again then puts in STANDPLAIN,
// not MYCH.PRN.
Value STATIONARYCLASS::LISTBOXSELECT(rt::Args) {
    const Value box = control(::names::STATIONARYCLASS::Msg::MSTATIONARY());
    // Without LPRINTFILE the stationery row was never added, so there is nothing to follow.
    if (!box.is_object()) return Value(true);
    const std::string chosen = rt::string_or_empty(rt::access(box, gui::msg::VALUE()));
    if (chosen != PSTATIONARY) {
        // Writes to the control, not to MFMTFILE, so leaving by Exit keeps the file name given to
        // INIT. PSTATIONARY does change at once and stays changed after Exit.
        rt::assign(control(::names::STATIONARYCLASS::Msg::MFMTFILE()), gui::msg::VALUE(),
                   Value(chosen == "P" ? STANDPLAIN : STANDPRINTED));
        PSTATIONARY = chosen;
    }
    return Value(true);
}

// Copies the controls into the fields. The file name is stored as the control gives it, untrimmed,
// so callers comparing it should trim it first.
bool STATIONARYCLASS::UPDATEPARAM(const Value&) {
    auto value = [this](const rt::Symbol& field) { return rt::access(control(field), gui::msg::VALUE()); };
    // Same condition as in SHOW: these two controls exist only when it added them. Otherwise both
    // fields keep what INIT was given.
    if (LPRINTFILE) {
        MSTATIONARY = rt::string_or_empty(value(::names::STATIONARYCLASS::Msg::MSTATIONARY()));
        MFMTFILE = rt::string_or_empty(value(::names::STATIONARYCLASS::Msg::MFMTFILE()));
    }
    FIRST = stationery_cpp::whole(value(::names::STATIONARYCLASS::Msg::FIRST()));
    LAST = stationery_cpp::whole(value(::names::STATIONARYCLASS::Msg::LAST()));
    COPIES = stationery_cpp::whole(value(::names::STATIONARYCLASS::Msg::COPIES()));
    return true;
}

// The class is built on the first call and the same one is returned afterwards. The string is the
// name by which rt::create finds it.
const rt::Class& STATIONARYCLASS::static_class() {
    using T = STATIONARYCLASS;
    static const rt::Class& c = rt::ClassDef<T>("STATIONARYCLASS", rt::Object::static_class())
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}

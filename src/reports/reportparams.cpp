// The rows every report's parameter window shares: the date range, the
// inclusion check boxes with their "Set Default" button and the print menu
// (output choice and the Options, Setup, OK and Exit buttons); reading them
// back on OK, and the window's event hooks.
#include <cmath>

#include "core/context.h"
#include "core/globalconst.names.h"
#include "core/names.cls.h"
#include "core/names.msg.h"
#include "core/ui.h"
#include "platform/dbf/names.cls.h"
#include "platform/gui/control.names.h"
#include "platform/gui/element.names.h"
#include "platform/gui/messages.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/replaceable.h"
#include "platform/runtime/strfuncs.h"
#include "reports/kit.h"
#include "reports/names.control.h"
#include "reports/names.msg.h"
#include "reports/names.var.h"
#include "reports/paramkind.h"
#include "reports/reportrunkit.h"
#include "reports/runwindows.h"
#include "reports/tbwinreport.h"
#include "reports/tbwinreport.names.h"
#include "util/context.h"

using rt::Value;

// Rows are written with designated initialisers naming only what a row
// has; the rest keeps its default.
#if defined(__GNUC__)
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#endif

namespace reportparams_cpp {

// The inclusion options in the order the window shows them.
struct Inclusion {
    // The report's own answer flag, written by UPDATEPARAM; DRAWWINDOW does not read it for the
    // box's starting state, which comes from the global setting.
    bool TBWINREPORT::*value;
    // Whether this report offers the option at all. Drawing, reading back and resetting all test
    // it, so a control that was never added is not looked up.
    bool TBWINREPORT::*shown;
    // Serves twice: as the control's name when the row is added, and as the key by which
    // UPDATEPARAM and PBSETDEFAULT find that control again.
    rt::NameConstant field;
    const char* caption;
    const char* help;
    // The flag on GOGLOBALCONST that supplies the box's starting state and the state that Set
    // Default puts back.
    rt::NameConstant global;
};

// DRAWWINDOW, UPDATEPARAM and PBSETDEFAULT all loop over this table, so a new option needs one
// entry here and no code in those methods. The order of entries is the order on screen, filled
// left to right, two to a row.
const Inclusion kInclusions[] = {
    {&TBWINREPORT::LINCLCHLNQTY, &TBWINREPORT::LPINCLCHLNQTY, names::TBWINREPORT::Msg::LINCLCHLNQTY,
     "Include Challan Qty", "Report Parameters, Include Challan", names::GLOBALCONSTCLASS::Msg::INCLCHLNQTY},
    {&TBWINREPORT::LINCLFREEQTY, &TBWINREPORT::LPINCLFREEQTY, names::TBWINREPORT::Msg::LINCLFREEQTY, "Include Free Qty",
     "Report Parameters, Include Free", names::GLOBALCONSTCLASS::Msg::INCLFREEQTY},
    {&TBWINREPORT::LINCLRPLQTY, &TBWINREPORT::LPINCLRPLQTY, names::TBWINREPORT::Msg::LINCLRPLQTY, "Include Repl Qty",
     "Report Parameters, Include repl", names::GLOBALCONSTCLASS::Msg::INCLRPLQTY},
    {&TBWINREPORT::LADDTAX, &TBWINREPORT::LPADDTAX, names::TBWINREPORT::Msg::LADDTAX, "Add Tax and Schrg.",
     "Report Parameters, Add Tax", names::GLOBALCONSTCLASS::Msg::ADDTAX},
    {&TBWINREPORT::LADDABT, &TBWINREPORT::LPADDABT, names::TBWINREPORT::Msg::LADDABT, "Add Abt.",
     "Report Parameters, Add Abatement", names::GLOBALCONSTCLASS::Msg::ADDABT},
    {&TBWINREPORT::LLESSRETURN, &TBWINREPORT::LPLESSRETURN, names::TBWINREPORT::Msg::LLESSRETURN, "Less Return",
     "Report Parameters, Less Return", names::GLOBALCONSTCLASS::Msg::LESSRTN},
    {&TBWINREPORT::LLESSEXPBRK, &TBWINREPORT::LPLESSEXPBRK, names::TBWINREPORT::Msg::LLESSEXPBRK, "Less Exp.Brk",
     "Report Parameters, Less Exp.Brk", names::GLOBALCONSTCLASS::Msg::LESSEXPBRK},
    {&TBWINREPORT::LLESSDISC, &TBWINREPORT::LPLESSDISC, names::TBWINREPORT::Msg::LLESSDISC, "Less Discount",
     "Report Parameters, Less Discount", names::GLOBALCONSTCLASS::Msg::LESSDISC},
    {&TBWINREPORT::LPRINTZEROQTY, &TBWINREPORT::LPPRINTZEROQTY, names::TBWINREPORT::Msg::LPRINTZEROQTY,
     "Print Zero Qty Product", "Report Parameters, Print Zero Qty Product", names::GLOBALCONSTCLASS::Msg::PRINTZEROQTY},
    {&TBWINREPORT::LPRINTFREEQTY, &TBWINREPORT::LPPRINTFREEQTY, names::TBWINREPORT::Msg::LPRINTFREEQTY,
     "Print Free Qty", "Report Parameters, Print Free Qty", names::GLOBALCONSTCLASS::Msg::PRINTFREEQTY},
    {&TBWINREPORT::LPRINTREPLQTY, &TBWINREPORT::LPPRINTREPLQTY, names::TBWINREPORT::Msg::LPRINTREPLQTY,
     "Print Repl. Qty", "Report Parameters, Print rpl Qty", names::GLOBALCONSTCLASS::Msg::PRINTREPLQTY},
    {&TBWINREPORT::LNILTRANPROD, &TBWINREPORT::LPNILTRANPROD, names::TBWINREPORT::Msg::LNILTRANPROD,
     "Nil Tran. Product.", "Report Parameters, Nil Transaction Product", names::GLOBALCONSTCLASS::Msg::NILTRANPROD},
};

Value param_sym(const rt::Symbol& name) { return Value(name); }

Value param_global_flag(const rt::Symbol& name) { return Value(core::flag(GOGLOBALCONST, name)); }

// One row through the window's ADDPARAM: row, column, caption, caption
// width, name, width, value, field spec, kind, items, extra lines, position,
// edit class, help text.
struct ParamRowSpec {
    // Designated initialisers must follow declaration order, so moving a field here breaks the
    // callers that name it. Rows and columns are fractional, which lets a frame start slightly
    // above the controls it surrounds.
    double row = 0;
    double col = 0;
    Value caption;
    double caption_width = 0;
    rt::Symbol name;
    double width = 0;
    Value value;
    Value spec;
    core::ParamKind kind = core::ParamKind::Default;
    Value items;
    // Zero means not given here and in position; add_param_row then passes an empty Value instead
    // of the number. The two widths have no such rule, and a width of 0 is passed on as 0.
    double extra_lines = 0;
    int position = 0;
    core::ParamEditor editor = core::ParamEditor::Own;
    const char* help = nullptr;
};

// Turns the named fields into the positional argument list that the window's ADDPARAM takes, so
// the order below is the contract. A null help text becomes an empty Value, while an empty string
// is still passed as a string. The result is empty when the report has no window.
Value add_param_row(TBWINREPORT& r, const ParamRowSpec& w) {
    return r.ADDPARAM({Value(w.row), Value(w.col), w.caption, Value(w.caption_width), param_sym(w.name), Value(w.width),
                       w.value, w.spec, reports::param_kind(w.kind), w.items,
                       w.extra_lines != 0 ? Value(w.extra_lines) : Value(),
                       w.position > 0 ? Value(w.position) : Value(), reports::param_editor(w.editor),
                       w.help ? Value(w.help) : Value()});
}

Value param_field_spec(const rt::Symbol& cls) { return runkit::make_object(cls); }

// The three date-range rows, first in the window's list.
void add_date_range_rows_of(TBWINREPORT& r, double row, double col) {
    // Both edits sit 0.8 of a row below the top of the group box: called with row 1, the box
    // starts at 0.9 and the edits at 1.7. The explicit positions 1 to 3 put these rows at the head
    // of the window's list even when others were added earlier.
    add_param_row(r, {.row = row + 0.7,
                      .col = col + 1,
                      .caption = Value("From:"),
                      .caption_width = 5,
                      .name = names::reports::control::ZZDATEFROM(),
                      .width = 9,
                      .value = r.DATEFROM,
                      .spec = param_field_spec(names::core::cls::VALIDREPORTDATE()),
                      .kind = core::ParamKind::Edit,
                      .position = 1,
                      .editor = core::ParamEditor::Date,
                      .help = "Date Range"});
    add_param_row(r, {.row = row + 0.7,
                      .col = col + 17,
                      .caption = Value("UpTo:"),
                      .caption_width = 5,
                      .name = names::reports::control::ZZDATEUPTO(),
                      .width = 9,
                      .value = r.DATEUPTO,
                      .spec = param_field_spec(names::core::cls::VALIDREPORTDATE()),
                      .kind = core::ParamKind::Edit,
                      .position = 2,
                      .editor = core::ParamEditor::Date,
                      .help = "Date Range"});
    // The frame carries no value and no field spec; the dates are read from the two edits by their
    // own names.
    add_param_row(r, {.row = row - 0.1,
                      .col = col,
                      .caption = Value("Enter Date Range"),
                      .caption_width = 16,
                      .name = names::reports::control::ZZDATERANGE(),
                      .width = 17,
                      .kind = core::ParamKind::GroupBox,
                      .extra_lines = 1.1,
                      .position = 3});
}

// Makes room for rows about to be added, so callers shift first and add afterwards; in the other
// order the new rows would be moved as well. Without a window it does nothing.
void shift_param_rows(TBWINREPORT& r, double by) {
    const Value window = r.PARAMWINDOW();
    if (window.is_object()) rt::send(window, names::reports::msg::SHIFTALLROWS(), {Value(by)});
}

// Compares the control's name trimmed and in upper case. Only that side is converted, so the
// symbol passed in must already be upper case to match. The is_access test comes first so that
// NAME is not read from an object that lacks it.
bool control_is_named(const Value& control, const rt::Symbol& name) {
    if (!control.is_object() || !rt::is_access(*control.object_value(), names::gui::Element::Msg::NAME())) return false;
    return rt::upper(rt::alltrim(rt::string_or_text(rt::access(control, names::gui::Element::Msg::NAME())))) ==
           name.name();
}

}  // namespace reportparams_cpp

using namespace reportparams_cpp;

// Hands the arguments on unchanged to the method of the same name on the parameter window. With no
// window the row is dropped and an empty Value returned, so the drawing methods can run without
// one.
rt::Value TBWINREPORT::ADDPARAM(rt::Args a) {
    const Value window = PARAMWINDOW();
    if (!window.is_object()) return Value();
    return rt::send(window, names::core::msg::ADDPARAM(), a);
}

// Adds the date rows on request, without looking at LGETDATERANGE. A row or column that is not a
// number falls back to 1 and 2. DRAWWINDOW calls the helper directly instead, because it has
// already counted these two rows in its own shift.
rt::Value TBWINREPORT::ADDDATERANGE(rt::Args a) {
    const double row = a[0].is_number() ? a[0].number_value() : 1;
    const double col = a[1].is_number() ? a[1].number_value() : 2;
    shift_param_rows(*this, 2);
    add_date_range_rows_of(*this, row, col);
    return Value(true);
}

rt::Value TBWINREPORT::ADDREPORTBLOCK(rt::Args a) {
    double row = a[0].is_number() ? a[0].number_value() : 2;
    const double col = a[1].is_number() ? a[1].number_value() : 2;
    // With a date range, the block goes at the given row and nothing is moved. Without one, the
    // row argument is overridden: the block goes to the top, its boxes at 0.1 + 0.7 = 0.8, and the
    // existing rows move down by 2.
    if (!LGETDATERANGE) {
        row = 0.1;
        shift_param_rows(*this, 2);
    }
    // These two boxes start from the report's own flags, unlike the boxes of DRAWWINDOW, which
    // start from the global settings.
    add_param_row(*this, {.row = row + 0.7,
                          .col = col + 1,
                          .caption = Value("Include Challan Qty"),
                          .caption_width = 15,
                          .name = names::TBWINREPORT::Msg::LINCLCHLNQTY(),
                          .width = 1,
                          .value = Value(LINCLCHLNQTY),
                          .spec = param_field_spec(names::platform_dbf::cls::LOGICFS()),
                          .kind = core::ParamKind::CheckBox,
                          .help = "Report Parameters, Include Challan"});
    add_param_row(*this, {.row = row + 0.7,
                          .col = col + 17,
                          .caption = Value("Less Return"),
                          .caption_width = 15,
                          .name = names::TBWINREPORT::Msg::LLESSRETURN(),
                          .width = 1,
                          .value = Value(LLESSRETURN),
                          .spec = param_field_spec(names::platform_dbf::cls::LOGICFS()),
                          .kind = core::ParamKind::CheckBox,
                          .help = "Report Parameters, Less Return"});
    return Value(true);
}

// Builds the window in a fixed order: request rows, a count of what is to come, one shift, then
// dates, options, the Set Default button and the print menu. The counting loop and the drawing
// loop must test the same flags, or the room made will not fit the rows added.
rt::Value TBWINREPORT::DRAWWINDOW(rt::Args a) {
    if (const reports::ReportDecl* d = declared_report()) {
        // A declaration can switch the date range on but not off. The result is kept in the member
        // because UPDATEPARAM tests it later to decide whether to read the dates back.
        LGETDATERANGE = LGETDATERANGE || d->date_range;
        // Runs before the shift below, so what it puts in the window moves down together with the
        // rows already there.
        reports::add_request_rows(*this);
    }
    double row = 1;
    double col = 2;
    // The date range counts as one slot here, and the shift adds one more row for it. With dates
    // alone that gives ceil(2 / 2) + 1 = 2 rows, the same as ADDDATERANGE.
    int slots = LGETDATERANGE ? 1 : 0;
    bool button = false;
    for (const Inclusion& i : kInclusions)
        if (this->*i.shown) {
            ++slots;
            // The Print Repl. Qty option takes a slot but does not bring up the Set Default button
            // by itself; some other option must be shown too.
            if (i.shown != &TBWINREPORT::LPPRINTREPLQTY) button = true;
        }
    if (button) ++slots;
    // Half of (slots + 1), a half rounded up: room for the date range, the
    // options two to a row and the button.
    if (slots > 0) shift_param_rows(*this, std::ceil((slots + 1) / 2.0) + (LGETDATERANGE ? 1 : 0));
    if (LGETDATERANGE) {
        add_date_range_rows_of(*this, row, col);
        row += 2;
        col = 2;
    }
    // Moves to the next slot, from the left column to the right one, then to the left of the next
    // row. Example with dates and three options: slots are 1 + 3 + 1 = 5, so the shift is ceil(6 /
    // 2) + 1 = 4. The dates take rows 1 and 2, the options go to (3, 2), (3, 20) and (4, 2), and
    // the button to (4, 20). The exact comparison works because col only ever holds 2 or 20.
    auto advance = [&] {
        if (col == 20) {
            col = 2;
            row += 1;
        } else {
            col = 20;
        }
    };
    for (const Inclusion& i : kInclusions) {
        if (!(this->*i.shown)) continue;
        add_param_row(*this, {.row = row,
                              .col = col,
                              .caption = Value(i.caption),
                              .caption_width = 15,
                              .name = i.field(),
                              .width = 1,
                              .value = param_global_flag(i.global()),
                              .spec = param_field_spec(names::platform_dbf::cls::LOGICFS()),
                              .kind = core::ParamKind::CheckBox,
                              .help = i.help});
        advance();
    }
    // Takes the slot the last advance left free: beside the final option when their number is odd,
    // on a row of its own when it is even.
    if (button)
        add_param_row(*this, {.row = row,
                              .col = col,
                              .caption = Value("Set Default"),
                              .caption_width = 10,
                              .name = names::TBWINREPORT::Msg::PBSETDEFAULT(),
                              .width = 10,
                              .kind = core::ParamKind::PushButton,
                              .extra_lines = 0.2});
    // Comes last because, without a numeric row in a[0], the menu works out its place from the
    // window's MAXROW.
    if (LSHOWPRINTMENU) ADDPRINTMENU({a[0], a[1]});
    return Value(true);
}

rt::Value TBWINREPORT::ADDPRINTMENU(rt::Args a) {
    // The letter is the value of the radio group, and UPDATEPARAM maps it back to the number. Any
    // PRINTOPT outside 1 to 4 gives "E", matching the fallback to 5 there.
    const char* letter = PRINTOPT == 1 ? "D" : PRINTOPT == 2 ? "P" : PRINTOPT == 3 ? "F" : PRINTOPT == 4 ? "G" : "E";
    // The caption depends only on the page width: 80 still reads 80 Cols, 81 already reads 132
    // Cols.
    const std::string printer = PAGEWIDTH < 81 ? "Printer (80 Cols)" : "Printer (132 Cols)";
    double r = 0;
    if (a[0].is_number()) {
        r = a[0].number_value();
    } else {
        const Value window = PARAMWINDOW();
        double max_row = 0, line_height = 20;
        if (window.is_object()) {
            max_row = runkit::number_or(rt::access(window, names::reports::var::MAXROW()), 0);
            line_height = runkit::number_or(rt::access(window, names::TBWINREPORT::Msg::LINEHEIGHT()), 20);
        }
        // Converts MAXROW to row units and leaves a gap of 1.4 rows. With MAXROW 220 and line
        // height 20 this is 220 / 22 + 1.4 = 11.4; with no window it is 1.4.
        r = max_row / (line_height + 2) + 1.4;
    }
    const double c = a[1].is_number() ? a[1].number_value() : 2;
    // Adds one output choice on the line below the group's top. The button whose letter equals the
    // current one starts selected; the std::string makes this a comparison of text, not of
    // pointers.
    auto radio = [&](double col, const char* caption, double width, const rt::Symbol& name, const char* mine) {
        add_param_row(*this, {.row = r + 1,
                              .col = col,
                              .caption = Value(caption),
                              .caption_width = width,
                              .name = name,
                              .width = 0,
                              .value = Value(std::string(mine) == letter),
                              .spec = param_field_spec(names::platform_dbf::cls::LOGICFS()),
                              .kind = core::ParamKind::RadioButton,
                              .help = "Output To"});
    };
    radio(c, "Screen", 7.9, names::reports::control::ZZONSCREEN(), "D");
    radio(c + 9, printer.c_str(), 15.5, names::reports::control::ZZONPRINTER(), "P");
    radio(c + 26, "File", 6.4, names::reports::control::ZZONFILE(), "F");
    if (LADDGRID) {
        radio(c + 32.4, "Grid", 6, names::reports::control::ZZONGRID(), "G");
        radio(c + 38.4, "Export", 7, names::reports::control::ZZONGRID(), "E");
    }
    // Lists the letters in the left-to-right order of the radio buttons above. G and E appear only
    // with LADDGRID, the same condition that adds their buttons, so the two lists must change
    // together.
    const Value items = LADDGRID ? Value(rt::Array{Value("D"), Value("P"), Value("F"), Value("G"), Value("E")})
                                 : Value(rt::Array{Value("D"), Value("P"), Value("F")});
    // UPDATEPARAM reads the user's choice from this group under ZZPRINTOPT, not from the single
    // radio buttons.
    add_param_row(*this, {.row = r,
                          .col = c,
                          .caption = Value("Output to"),
                          .caption_width = 10,
                          .name = names::reports::control::ZZPRINTOPT(),
                          .width = LADDGRID ? 37.0 : 24.0,
                          .value = Value(letter),
                          .spec = param_field_spec(names::platform_dbf::cls::STRINGFS()),
                          .kind = core::ParamKind::RadioGroup,
                          .items = items,
                          .extra_lines = 1.0,
                          .help = ""});
    // The name given here is how a button is found later: PUSHREPOKBUTTON asks the window for the
    // control of that name in order to disable it.
    auto button = [&](double col, const char* caption, double width, const rt::Symbol& name, const char* help) {
        add_param_row(*this, {.row = r + 2.1, .col = col, .caption = Value(caption), .caption_width = width, .name = name,
                        .width = 0, .kind = core::ParamKind::PushButton, .help = help});
    };
    button(c + 17, "OK (Alt-O)", 10, names::TBWINREPORT::Msg::PUSHREPOKBUTTON(), "OK");
    button(c + 28.5, "Exit (Alt-x)", 11, names::TBWINREPORT::Msg::PUSHREPEXITBUTTON(), "Cancel");
    button(c, "O&ptions", 8, names::TBWINREPORT::Msg::F2OPTIONS(), "Options");
    button(c + 8.5, "&Setup", 8, names::TBWINREPORT::Msg::PRINTINGDEVICESETUP(), "Setup");
    return Value(true);
}

// Copies the window's answers into the report and then runs it, returning what DIRECTRUN returns.
// Everything the run depends on has to be stored before that last call. A refused date range
// returns false without running.
rt::Value TBWINREPORT::UPDATEPARAM(rt::Args) {
    // Happens before the date check, so a declared report has already taken its request when the
    // dates are then refused.
    if (declared_report()) take_request(reports::Request(*this));
    if (LGETDATERANGE) {
        DATEFROM = GETPARAMVALUE({param_sym(names::reports::control::ZZDATEFROM())});
        DATEUPTO = GETPARAMVALUE({param_sym(names::reports::control::ZZDATEUPTO())});
        // Refuses only two real dates in the wrong order. The same day in both fields passes, and
        // so does a range where either value is not a date. On refusal the report's two date
        // members already hold the rejected values, but the global dates below are not written.
        if (DATEFROM.is_date() && DATEUPTO.is_date() && DATEUPTO.date_value() < DATEFROM.date_value()) {
            core::ui().info_box(GOMAINWINDOW, "Date Range", "Invalid Date Range");
            // Puts the user back in the UpTo field, ready to correct it.
            const Value upto = GETCONTROL({param_sym(names::reports::control::ZZDATEUPTO())});
            runkit::call_if(upto, gui::msg::SETFOCUS());
            return Value(false);
        }
        if (GOGLOBALCONST.is_object()) {
            rt::assign(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::IDATE(), DATEFROM);
            rt::assign(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::LDATE(), DATEUPTO);
        }
    }
    // An option that is not shown comes out false whatever it held before, and the && keeps the
    // window from being asked for a control it does not have.
    for (const Inclusion& i : kInclusions)
        this->*i.value = (this->*i.shown) && rt::is_true(GETPARAMVALUE({param_sym(i.field())}));
    // Without the print menu PRINTOPT keeps the value it had. With it, any text other than D, P, F
    // or G, an empty one included, becomes 5.
    if (LSHOWPRINTMENU) {
        const std::string letter =
            rt::alltrim(rt::string_or_text(GETPARAMVALUE({param_sym(names::reports::control::ZZPRINTOPT())})));
        PRINTOPT = letter == "D" ? 1 : letter == "P" ? 2 : letter == "F" ? 3 : letter == "G" ? 4 : 5;
    }
    // The user's own run: its end says where a file went.
    tell_output_place = true;
    return DIRECTRUN({});
}

// The parameter window answers the same GETPARAMVALUE and GETCONTROL as the
// report passes on; its class is a window, which this data library may not
// name, so the report's own constants name them.
rt::Value TBWINREPORT::GETPARAMVALUE(rt::Args a) {
    // Without a window the answer is an empty Value, so a caller's is_date test simply fails. Only
    // the first argument, the control's name, is passed on.
    const Value window = PARAMWINDOW();
    if (!window.is_object()) return Value();
    return rt::send(window, names::TBWINREPORT::Msg::GETPARAMVALUE(), {a[0]});
}

rt::Value TBWINREPORT::GETCONTROL(rt::Args a) {
    const Value window = PARAMWINDOW();
    if (!window.is_object()) return Value();
    return rt::send(window, names::TBWINREPORT::Msg::GETCONTROL(), {a[0]});
}

// Changes nothing; the defaults are applied by DRAWWINDOW when it adds the boxes and by
// PBSETDEFAULT on request.
rt::Value TBWINREPORT::SETDEFAULTVALUES(rt::Args) { return Value(true); }

// Sets each option box on screen back to its global setting, the same source DRAWWINDOW used. The
// report's own flags stay as they are until UPDATEPARAM reads the boxes. Dates and output choice
// are not touched.
rt::Value TBWINREPORT::PBSETDEFAULT(rt::Args) {
    for (const Inclusion& i : kInclusions) {
        if (!(this->*i.shown)) continue;
        const Value box = GETCONTROL({param_sym(i.field())});
        if (box.is_object()) rt::assign(box, gui::msg::VALUE(), param_global_flag(i.global()));
    }
    return Value(true);
}

// Works on the window passed in, or on the report's own if a[0] is no object. The button is looked
// up on that same window, since this class's GETCONTROL would ask PARAMWINDOW instead. With no
// window at all it just answers true.
rt::Value TBWINREPORT::PUSHREPOKBUTTON(rt::Args a) {
    const Value window = a[0].is_object() ? a[0] : PARAMWINDOW();
    if (!window.is_object()) return Value(true);
    const Value ok = rt::send(window, names::TBWINREPORT::Msg::GETCONTROL(),
                              {param_sym(names::TBWINREPORT::Msg::PUSHREPOKBUTTON())});
    // No second run while one is going; a window that stays open (the run
    // refused, failed or kept it) takes the next one.
    runkit::call_if(ok, gui::msg::DISABLE());
    try {
        rt::send(window, names::reports::msg::PUSHOKBUTTON());
    } catch (...) {
        // An exception must not leave the button disabled in a window that is still open, so it is
        // enabled again before the error goes on to the caller.
        runkit::call_if(ok, gui::msg::ENABLE());
        throw;
    }
    // A true RETURNVAL means the OK was accepted, and the button then stays disabled.
    if (!rt::is_true(rt::access(window, names::reports::var::RETURNVAL()))) runkit::call_if(ok, gui::msg::ENABLE());
    return Value(true);
}

rt::Value TBWINREPORT::PUSHREPEXITBUTTON(rt::Args) {
    const Value window = PARAMWINDOW();
    if (!window.is_object()) return Value();
    return rt::send(window, names::reports::msg::PUSHEXITBUTTON());
}

// Passes the report itself as the second argument of SHOW, and returns the report whether or not
// there was an options object to show.
rt::Value TBWINREPORT::F2OPTIONS(rt::Args) {
    const Value options = reports::print_options(PARAMWINDOW());
    if (options.is_object()) rt::send(options, gui::msg::SHOW(), {Value(), Value(this)});
    return Value(this);
}

// Acts only when a[2] is not true and a[1] is a control; in the other cases it just answers true.
rt::Value TBWINREPORT::EDITFOCUSCHANGE(rt::Args a) {
    const Value control = a[1];
    if (!rt::is_true(a[2]) && control.is_object()) {
        // Validation comes before VALUE is read below, so the global date receives the field's
        // content as validation left it. LPARAMDATAWINDOW turns this step off.
        if (!LPARAMDATAWINDOW) runkit::call_if(control, names::gui::CONTROL::Msg::PERFORMVALIDATIONS());
        // An edited date reaches the global settings as soon as its field is left, before OK and
        // without a check of the range. UPDATEPARAM writes both dates again once it has accepted
        // them.
        const bool from = control_is_named(control, names::reports::control::ZZDATEFROM());
        const bool upto = control_is_named(control, names::reports::control::ZZDATEUPTO());
        if ((from || upto) && GOGLOBALCONST.is_object())
            rt::assign(GOGLOBALCONST,
                       from ? names::GLOBALCONSTCLASS::Msg::IDATE() : names::GLOBALCONSTCLASS::Msg::LDATE(),
                       rt::access(control, gui::msg::VALUE()));
    }
    return Value(true);
}

// This hook and the two after it take no action and answer true, as EDITFOCUSCHANGE does.
rt::Value TBWINREPORT::BUTTONCLICK(rt::Args) { return Value(true); }

rt::Value TBWINREPORT::LISTBOXSELECT(rt::Args) { return Value(true); }

rt::Value TBWINREPORT::GRIDCELLDOUBLECLICK(rt::Args) { return Value(true); }

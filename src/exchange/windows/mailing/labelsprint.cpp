/*
 * Puts up the parameter windows of the mailing prints and turns the user's entries into the
 * request that the report base classes print from. request_rows describes the controls, POSTINIT
 * prepares them and the tables, and take_request carries the values over. In the label window
 * UPDATEPARAM takes the request first and lets TBWINREPORT go on only if the settings hold no
 * fault. The address book print has no entry fields: the ticked categories in CATRNGARRAY decide
 * which parties its second picker offers, and the rows accepted there, in CSRNGARRAY, are what is
 * printed.
 */
#include "exchange/windows/mailing/labelsprint.h"

#include <utility>

#include "core/dbfserver.h"
#include "core/names.cls.h"
#include "core/names.msg.h"
#include "core/paramrows.h"
#include "core/tableof.h"
#include "exchange/mailing/labels.names.h"
#include "exchange/windows/mailing/labelsprint.names.h"
#include "exchange/windows/names.control.h"
#include "platform/dbf/names.cls.h"
#include "platform/gui/element.names.h"
#include "platform/gui/messages.h"
#include "platform/gui/values.h"
#include "platform/runtime/strfuncs.h"
#include "reports/tbwinreport.names.h"
#include "tables/kn-masters/padbfserver.names.h"
#include "util/context.h"
#include "util/ui.h"
#include "util/windowhooks.h"

using rt::Value;

namespace labelsprint_cpp {

// Gives null for a value that holds no object or an object of another class; the list builders
// take null as no table and leave their arrays empty.
DBFSERVER* labelsprint_table(const Value& v) {
    return v.is_object() ? dynamic_cast<DBFSERVER*>(v.object_value()) : nullptr;
}

// The cast keeps the whole part, so 2.9 gives 2. Anything that is not a number gives dflt, which
// lets callers fall back on the report's own member.
int64_t labelsprint_whole(const Value& v, int64_t dflt) {
    return v.is_number() ? static_cast<int64_t>(v.number_value()) : dflt;
}

Value labelsprint_param(TBWINREPORT& r, const rt::Symbol& name) { return r.GETPARAMVALUE({Value(name)}); }

// The selection window beside the parameter window; the lists are kept only
// on OK.
// The selection window beside the parameter window; the lists are kept only
// on OK.
bool labelsprint_pick(TBWINREPORT& r, rt::Array& display, rt::Array& choice, const char* caption) {
    const Value owner = r.PARAMWINDOW();
    const Value win = util::selection_window(owner);
    // No window counts as not accepted, so the callers keep the lists they already had.
    if (!win.is_object()) return false;
    int width = 0;
    // Asks for SIZE only if the owner has it; otherwise width stays 0. The width becomes the
    // picker's x position: an owner 400 wide puts the picker at 400,0, beside it and not over it.
    if (owner.is_object() && rt::is_access(*owner.object_value(), gui::msg::SIZE())) {
        const Value size = rt::access(owner, gui::msg::SIZE());
        if (size.is_object() || size.is_array()) width = gui::to_size(size).width;
    }
    return rt::is_true(rt::send(win, gui::msg::SHOW(),
                                {Value(), Value(display), Value(choice), Value(caption), gui::make_point({width, 0})}));
}

}  // namespace labelsprint_cpp

using namespace labelsprint_cpp;

// ---- labels and the list of the selection window ----------------------------------------

Value CSQRYPRINT::EXPOSE(rt::Args a) {
    // An argument that is not an array becomes an empty candidate list, so SELECTARRAY holds an
    // array after this call whatever was passed.
    SELECTARRAY = a[0].is_array() ? a[0] : Value(rt::Array());
    // Has to come before the window is built, because request_rows takes the starting values of
    // the edits from these members.
    restore_envelope();
    return TBWINREPORT::EXPOSE({Value("Mailing List : Labels"), gui::make_point({0, 0})});
}

std::vector<core::ParamRow> CSQRYPRINT::request_rows() {
    using core::ParamKind;
    // Builds one number edit. The edits share column, caption width and field width, so only row,
    // caption, field, starting value and format are passed.
    auto edit = [](double row, const char* caption, const rt::Symbol& field, int64_t value, const rt::Symbol& spec) {
        return core::ParamRow{.row = row,
                              .col = 2,
                              .caption = Value(caption),
                              .caption_width = 18,
                              .field = field,
                              .field_width = 5,
                              .value = Value(value),
                              .spec = DBFSERVER::spec(spec),
                              .kind = ParamKind::Edit};
    };
    std::vector<core::ParamRow> rows;
    // The two buttons first: the group that follows takes them.
    rows.push_back({.row = 1.7,
                    .col = 3,
                    .caption = Value("Label"),
                    .caption_width = 10,
                    .field = names::exchange_windows::control::LLABEL(),
                    .field_width = 1,
                    .value = Value(OPT != "M"),
                    .spec = DBFSERVER::spec(::names::platform_dbf::cls::LOGICFS()),
                    .kind = ParamKind::RadioButton});
    // The two buttons test OPT against "M" in opposite ways, so exactly one starts switched on;
    // any value other than "M" selects Label.
    rows.push_back({.row = 1.7,
                    .col = 19,
                    .caption = Value("Mailing List"),
                    .caption_width = 10,
                    .field = names::exchange_windows::control::LMAILLIST(),
                    .field_width = 1,
                    .value = Value(OPT == "M"),
                    .spec = DBFSERVER::spec(::names::platform_dbf::cls::LOGICFS()),
                    .kind = ParamKind::RadioButton});
    // The values L and M stand in the same order as the two buttons above, Label first. Changing
    // one order without the other would swap the choices.
    rows.push_back({.row = 0.7,
                    .col = 2,
                    .caption = Value("Print       "),
                    .caption_width = 6,
                    .field = names::MAILLABELREPORT::Msg::OPT(),
                    .field_width = 25,
                    .value = Value(OPT),
                    .spec = DBFSERVER::spec(::names::core::cls::CHARACTER1()),
                    .kind = ParamKind::RadioGroup,
                    .extra = Value(rt::Array{Value("L"), Value("M")}),
                    .extra_lines = 1.1});
    rows.push_back(edit(3, "No. of labels to print", names::MAILLABELREPORT::Msg::NOOFLBLS(), NOOFLBLS,
                        names::core::cls::NUMERIC3()));
    // The combo box works with pairs from FILLLABELLIST: the layout's name to show and its number
    // as the value, so the parameter read back is a layout number.
    rows.push_back({.row = 4,
                    .col = 2,
                    .caption = Value("Select Label Layout   "),
                    .caption_width = 18,
                    .field = names::MAILLABELREPORT::Msg::LABTYPE(),
                    .field_width = 20,
                    .value = Value(LABTYPE),
                    .spec = DBFSERVER::spec(::names::core::cls::NUMERIC2()),
                    .kind = ParamKind::ComboBox,
                    .extra = FILLLABELLIST({})});
    rows.push_back(edit(5, "Margin from Left      ", names::MAILLABELREPORT::Msg::LMARGIN(), LMARGIN,
                        names::core::cls::NUMERIC3()));
    rows.push_back(edit(6, "Margin from Top       ", names::MAILLABELREPORT::Msg::TMARGIN(), TMARGIN,
                        names::core::cls::NUMERIC3()));
    // BMARGIN is not a margin in this window: it holds the forward movement, and take_request
    // passes it on under that name.
    rows.push_back(edit(7, "Forward Movement      ", names::MAILLABELREPORT::Msg::BMARGIN(), BMARGIN,
                        names::core::cls::NUMERIC3()));
    rows.push_back({.row = 8,
                    .col = 2,
                    .caption = Value("Print Book Post       "),
                    .caption_width = 18,
                    .field = names::MAILLABELREPORT::Msg::PRINTBKPOST(),
                    .field_width = 1,
                    .value = Value(PRINTBKPOST),
                    .spec = DBFSERVER::spec(::names::platform_dbf::cls::LOGICFS()),
                    .kind = ParamKind::CheckBox});
    rows.push_back(edit(9, "Total No.Of Lines     ", names::MAILLABELREPORT::Msg::TOTALLINES(), TOTALLINES,
                        names::core::cls::NUMERIC3()));
    // This edit and the three after it describe a layout set by the user; ENABLEDISABLECTRLS opens
    // them only for layout 12.
    rows.push_back(edit(10, "No of Label Across    ", names::MAILLABELREPORT::Msg::NUMACROSS(), NUMACROSS,
                        names::core::cls::NUMERIC2()));
    rows.push_back(
        edit(11, "No of Char. Per Label ", names::MAILLABELREPORT::Msg::WIDTH(), WIDTH, names::core::cls::NUMERIC2()));
    rows.push_back(edit(12, "No of Lines Per Label ", names::MAILLABELREPORT::Msg::HEIGHT(), HEIGHT,
                        names::core::cls::NUMERIC2()));
    rows.push_back(edit(13, "Space between Two Label ", names::MAILLABELREPORT::Msg::VERTSPACE(), VERTSPACE,
                        names::core::cls::NUMERIC2()));
    // Units shown to the right of the edits in rows 5, 6 and 7: the left margin counts characters,
    // the top margin and the forward movement count lines. They are plain texts without a value,
    // so one field name serves the three.
    for (auto [row, caption] : {std::pair{5.0, "Characters            "}, std::pair{6.0, "Lines                 "},
                                std::pair{7.0, "Lines                 "}})
        rows.push_back({.row = row,
                        .col = 28,
                        .caption = Value(caption),
                        .caption_width = 10,
                        .field = names::exchange_windows::control::FCHAR(),
                        .kind = ParamKind::Text});
    return rows;
}

Value CSQRYPRINT::DRAWWINDOW(rt::Args a) { return TBWINREPORT::DRAWWINDOW(a); }

Value CSQRYPRINT::POSTINIT(rt::Args a) {
    // The box may be absent; then nothing is filled and LABTYPE keeps the value it was given.
    const Value box = GETCONTROL({Value(names::MAILLABELREPORT::Msg::LABTYPE())});
    if (box.is_object()) {
        // The list is filled before the value is set, so that 7 has an entry to select. This sets
        // the box to layout 7 whatever LABTYPE held when the row was built.
        rt::send(box, gui::msg::FILLUSING(), {FILLLABELLIST({})});
        rt::assign(box, gui::msg::VALUE(), Value(7));
    }
    // Runs after the box has its value, since the layout decides what is enabled. With labels
    // chosen and layout 7, only the number of copies and the layout box are open.
    ENABLEDISABLECTRLS({});
    open_tables();
    return TBWINREPORT::POSTINIT(a);
}

// Numbers the layouts from 1 in the order of mailing::label_layouts(). ENABLEDISABLECTRLS compares
// against these numbers, so a layout put in before 9, 10 or 12 would shift them.
Value CSQRYPRINT::FILLLABELLIST(rt::Args) {
    rt::Array list;
    for (int i = 1; i <= static_cast<int>(mailing::label_layouts().size()); ++i)
        list.add(Value(rt::Array{Value(mailing::label_layout_name(i)), Value(i)}));
    return Value(list);
}

Value CSQRYPRINT::BUTTONCLICK(rt::Args a) {
    // Tests whether either choice is on, not which button was clicked, so other clicks refresh the
    // controls too. That changes nothing, because the state is worked out afresh from the current
    // values.
    if (rt::is_true(labelsprint_param(*this, names::exchange_windows::control::LLABEL())) ||
        rt::is_true(labelsprint_param(*this, names::exchange_windows::control::LMAILLIST())))
        ENABLEDISABLECTRLS({});
    return TBWINREPORT::BUTTONCLICK(a);
}

Value CSQRYPRINT::EDITFOCUSCHANGE(rt::Args a) {
    // The base class handles the change first, and its result is returned whether or not the
    // controls are refreshed.
    const Value result = TBWINREPORT::EDITFOCUSCHANGE(a);
    const Value control = a[1];
    // Goes on only when the third argument is not true and the second is a control. The name is
    // trimmed and put in upper case before the comparison, so "labtype " also matches; other edits
    // do not affect what is enabled.
    if (!rt::is_true(a[2]) && control.is_object()) {
        const bool named =
            rt::is_access(*control.object_value(), names::gui::Element::Msg::NAME()) &&
            rt::upper(rt::alltrim(rt::string_or_text(rt::access(control, names::gui::Element::Msg::NAME())))) ==
                "LABTYPE";
        if (named) ENABLEDISABLECTRLS({});
    }
    return result;
}

// Works out the state of each dependent control from the present parameter values. It keeps no
// state of its own, so it can be called at any time and any number of times.
Value CSQRYPRINT::ENABLEDISABLECTRLS(rt::Args) {
    const Value opt = labelsprint_param(*this, names::MAILLABELREPORT::Msg::OPT());
    // Either sign of the list is enough to switch the label settings off: the group's value "M" or
    // the list button being on. With OPT "L" but LMAILLIST true, the result is therefore the list.
    const bool labels = !(opt.is_string() && rt::alltrim(rt::string_or_empty(opt)) == "M") &&
                        !rt::is_true(labelsprint_param(*this, names::exchange_windows::control::LMAILLIST()));
    const int64_t layout = labelsprint_whole(labelsprint_param(*this, names::MAILLABELREPORT::Msg::LABTYPE()), LABTYPE);
    // Layouts 9 and 10 open the margins, forward movement, book post and total lines; 12 opens the
    // label's own measures. Layout 9 thus leaves NUMACROSS shut, and layout 3 leaves both groups
    // shut.
    const bool envelope = layout == 9 || layout == 10, own = layout == 12;
    struct Row {
        rt::Symbol field;
        bool on;
    } rows[] = {{names::MAILLABELREPORT::Msg::NOOFLBLS(), labels},
                {names::MAILLABELREPORT::Msg::LABTYPE(), labels},
                {names::MAILLABELREPORT::Msg::LMARGIN(), labels && envelope},
                {names::MAILLABELREPORT::Msg::TMARGIN(), labels && envelope},
                {names::MAILLABELREPORT::Msg::BMARGIN(), labels && envelope},
                {names::MAILLABELREPORT::Msg::PRINTBKPOST(), labels && envelope},
                {names::MAILLABELREPORT::Msg::TOTALLINES(), labels && envelope},
                {names::MAILLABELREPORT::Msg::NUMACROSS(), labels && own},
                {names::MAILLABELREPORT::Msg::WIDTH(), labels && own},
                {names::MAILLABELREPORT::Msg::HEIGHT(), labels && own},
                {names::MAILLABELREPORT::Msg::VERTSPACE(), labels && own}};
    for (const Row& r : rows) {
        const Value c = GETCONTROL({Value(r.field)});
        // A field without a control is passed over, so this also works when the window is not
        // there. Controls are told to enable as well as to disable, so going from layout 12 to 9
        // and back opens the right ones again.
        if (c.is_object()) rt::send(c, r.on ? gui::msg::ENABLE() : gui::msg::DISABLE());
    }
    return Value(true);
}

// Collects the whole request in a local and hands it over in one step with take(). Both the
// window's OK and a run without these controls can come through here.
void CSQRYPRINT::take_request(const reports::Request& q) {
    mailing::LabelPrintRequest r;
    // Only "M" prints the list; any other text, or none, prints labels.
    r.what = q.text(names::MAILLABELREPORT::Msg::OPT()) == "M" ? "M" : "L";
    // A field the window does not hold keeps what the report has.
    auto number = [&](const rt::Symbol& field, int64_t dflt) {
        // For example, a layout box that gives 9 yields 9, while a field with no number yields the
        // member passed as dflt, here LABTYPE.
        const Value v = q.value(field);
        return v.is_number() ? static_cast<int64_t>(v.number_value()) : dflt;
    };
    r.copies = number(names::MAILLABELREPORT::Msg::NOOFLBLS(), NOOFLBLS);
    r.layout = number(names::MAILLABELREPORT::Msg::LABTYPE(), LABTYPE);
    r.left_margin = number(names::MAILLABELREPORT::Msg::LMARGIN(), LMARGIN);
    r.top_margin = number(names::MAILLABELREPORT::Msg::TMARGIN(), TMARGIN);
    r.forward = number(names::MAILLABELREPORT::Msg::BMARGIN(), BMARGIN);
    const Value book_post = q.value(names::MAILLABELREPORT::Msg::PRINTBKPOST());
    // Tests the type and not the truth of the value, so an unticked box counts as a real answer
    // and does not fall back to PRINTBKPOST.
    r.book_post = book_post.is_logical() ? book_post.logical_value() : PRINTBKPOST;
    r.total_lines = number(names::MAILLABELREPORT::Msg::TOTALLINES(), TOTALLINES);
    r.across = number(names::MAILLABELREPORT::Msg::NUMACROSS(), NUMACROSS);
    r.width = number(names::MAILLABELREPORT::Msg::WIDTH(), WIDTH);
    r.height = number(names::MAILLABELREPORT::Msg::HEIGHT(), HEIGHT);
    r.vertical = number(names::MAILLABELREPORT::Msg::VERTSPACE(), VERTSPACE);
    // The parties do not come from a control: they are the rows given to EXPOSE or set on the
    // report directly.
    r.candidates = SELECTARRAY;
    take(r);
}

Value CSQRYPRINT::UPDATEPARAM(rt::Args a) {
    // The request is taken before the check, so that settings_fault judges what the user has just
    // entered and not the previous values.
    take_request(reports::Request(*this));
    if (const std::string fault = settings_fault(); !fault.empty()) {
        util::ui().info_box(GOMAINWINDOW, "Mailing List : Labels", fault);
        // Returning here keeps TBWINREPORT::UPDATEPARAM from being reached, so settings with a
        // fault go no further than the message.
        return Value(false);
    }
    return TBWINREPORT::UPDATEPARAM(a);
}

// ---- the address book list's print ------------------------------------------------------

Value CSPRINT::EXPOSE(rt::Args) { return TBWINREPORT::EXPOSE({Value("Mailing List Print"), gui::make_point({0, 0})}); }

std::vector<core::ParamRow> CSPRINT::request_rows() {
    // The window holds just two push buttons. Their field names are those of the two methods below
    // that open the pickers, so a rename has to be made in both places.
    return {{.row = 1,
             .col = 2,
             .caption = Value("Category List..."),
             .caption_width = 15,
             .field = names::CSPRINT::Msg::PBCATEGORYLIST(),
             .kind = core::ParamKind::PushButton},
            {.row = 1,
             .col = 20,
             .caption = Value("Name List..."),
             .caption_width = 15,
             .field = names::CSPRINT::Msg::PBCSLIST(),
             .kind = core::ParamKind::PushButton}};
}

Value CSPRINT::DRAWWINDOW(rt::Args a) { return TBWINREPORT::DRAWWINDOW(a); }

Value CSPRINT::POSTINIT(rt::Args a) {
    open_tables();
    return TBWINREPORT::POSTINIT(a);
}

// Fills two parallel arrays: entry i of display is the name shown, entry i of choice its code and
// tick. Each row must be added to both or names and codes no longer match. Rows are appended, so
// the caller passes empty arrays.
void CSPRINT::build_categories(rt::Array& display, rt::Array& choice) {
    // Called here as well as in POSTINIT, so the list can be built without the window having been
    // set up first.
    open_tables();
    core::TableOf<PROF>* c = labelsprint_table(OPROF);
    if (!c) return;
    for (c->go_top(); !c->eof(); c->skip(1)) {
        display.add(Value(rt::Array{c->get(names::PROF::Fld::PFNAME())}));
        choice.add(Value(rt::Array{c->get(names::PROF::Fld::PFCD()), Value(true)}));
    }
}

// Offers only parties whose category is ticked in CATRNGARRAY. With {DR, true} and {CH, false}, a
// party of category DR is listed and one of CH is not. Until a category list has been accepted
// CATRNGARRAY is empty, and so is this list.
void CSPRINT::build_parties(rt::Array& display, rt::Array& choice) {
    open_tables();
    core::TableOf<NAME>* b = labelsprint_table(ONAME);
    if (!b) return;
    for (b->go_top(); !b->eof(); b->skip(1)) {
        const Value category = b->get(names::NAME::Fld::CSPFCD());
        bool chosen = false;
        // rt::Array counts from 1, so the loop includes size(). It stops at the first ticked row
        // that matches.
        for (size_t i = 1; i <= CATRNGARRAY.size() && !chosen; ++i) {
            const Value row = CATRNGARRAY.get(i);
            // The shape and length of the row are tested before its elements are read. The codes
            // are compared as they stand, without trimming or change of case.
            chosen = row.is_array() && row.array_value().size() >= 2 && rt::is_true(row.array_value().get(2)) &&
                     rt::string_or_empty(row.array_value().get(1)) == rt::string_or_empty(category);
        }
        if (!chosen) continue;
        display.add(Value(rt::Array{b->get(names::NAME::Fld::CSNAME())}));
        choice.add(Value(rt::Array{b->get(names::NAME::Fld::CSCD()), Value(true)}));
    }
}

// Each click builds the list afresh from the table with each row ticked; earlier ticks are not
// carried into it. Without OK the locals are dropped and the last accepted choice stays.
Value CSPRINT::PBCATEGORYLIST(rt::Args) {
    rt::Array display, choice;
    build_categories(display, choice);
    if (labelsprint_pick(*this, display, choice, "Category List")) {
        CATARRAY = display;
        CATRNGARRAY = choice;
    }
    return Value(true);
}

Value CSPRINT::PBCSLIST(rt::Args) {
    rt::Array display, choice;
    build_parties(display, choice);
    if (labelsprint_pick(*this, display, choice, "Mailing List")) {
        // CSARRAY keeps the names as shown, while CSRNGARRAY keeps the codes with their ticks;
        // only the latter goes into the print request.
        CSARRAY = display;
        CSRNGARRAY = choice;
    }
    return Value(true);
}

Value CSPRINT::UPDATEPARAM(rt::Args a) { return TBWINREPORT::UPDATEPARAM(a); }

// The window has no values to read, so the Request goes unused. The parties are those last
// accepted in PBCSLIST.
void CSPRINT::take_request(const reports::Request&) { take({.parties = CSRNGARRAY}); }

const rt::Class& CSQRYPRINT::static_class() {
    // Built once, on the first call, and kept for the life of the program. Calling the parent's
    // static_class() in the arguments makes sure the parent class exists first; creatable() goes
    // with making the report by name through rt::create.
    static const rt::Class& c =
        rt::ClassDef<CSQRYPRINT>("CSQRYPRINT", MAILLABELREPORT::static_class()).creatable().declared().build();
    return c;
}

const rt::Class& CSPRINT::static_class() {
    static const rt::Class& c =
        rt::ClassDef<CSPRINT>("CSPRINT", MAILLISTREPORT::static_class()).creatable().declared().build();
    return c;
}

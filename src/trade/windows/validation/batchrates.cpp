/*
 * Lets the user start four kinds of batch update, each from a parameter window, and leaves the
 * writing itself to the functions of trade/validation/batchupdates.h. The institution rate and net
 * rate commands share the templates above them: the window is shown, a group list is picked, then
 * the update asks and runs over the ticked groups, reporting on the window's progress line. The
 * tax type and scheme commands have no groups and run as soon as their window is accepted. Every
 * run ends in the same closing box, which stays away when the update was not done.
 */
#include "trade/windows/validation/batchrates.h"

#include "admin/curpcompany.names.h"
#include "core/context.h"
#include "core/curcompany.names.h"
#include "core/dbfserver.h"
#include "core/names.cls.h"
#include "core/names.msg.h"
#include "core/paramrows.h"
#include "core/ui.h"
#include "platform/gui/control.names.h"
#include "platform/gui/messages.h"
#include "platform/gui/values.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "reports/names.msg.h"
#include "settings/sysconst.names.h"
#include "tables/common/group.names.h"
#include "tables/common/names.cls.h"
#include "tables/kit/attached.h"
#include "tables/kit/byname.h"
#include "tables/kit/settings.h"
#include "trade/validation/batchupdates.h"
#include "trade/windows/validation/batchrates.names.h"
#include "ui/dialogs/names.cls.h"
#include "ui/dialogs/paramwin.names.h"
#include "ui/picklists/grouplist.h"
#include "util/context.h"

using rt::Value;

namespace batchrates_cpp {

// Trimmed because the setting may be stored with a trailing blank, and the prompt is put in the
// middle of captions and messages.
std::string batch_prompt() { return rt::alltrim(tables::sys_text(names::SYSCONSTCLASS::Msg::BTNAME(), "Batch No.")); }
std::string other_price() { return tables::sys_text(names::SYSCONSTCLASS::Msg::OTHPRICE(), "Inst."); }

// The window of either command: the group button and the progress line at
// their rows and column.
template <class C>
Value show(C& c, const Value& owner, const std::string& caption, double first_row, int col) {
    // The group table is opened before the window and kept on the command, since the group
    // button's handler reads it while the window is up. Both rate commands close it in their
    // update.
    c.GROUPTBL = Value(tables::open_checked(names::tables_common::cls::GROUP(), names::GROUP::Tag::GP_CD()));
    c.OPARAMWIN = Value(rt::create(names::ui_dialogs::cls::PARAMETERWINDOW(), {owner}));
    // The button row carries the name of the PBGPLIST method and the text row below it is the
    // progress line, found again later by its name UPDATE. With a first row of 2 the button stands
    // on row 2 and the progress line on row 3. The symbols are taken from other classes' scopes,
    // but it is their spelling that counts, so both commands can use the same rows.
    core::add_param_rows(c.OPARAMWIN, {{.row = first_row,
                                        .col = col,
                                        .caption = Value("Select Group"),
                                        .caption_width = 10,
                                        .field = names::trade_windows::UPDATEINSTRATE::Msg::PBGPLIST(),
                                        .field_width = 10,
                                        .kind = core::ParamKind::PushButton},
                                       {.row = first_row + 1,
                                        .col = col,
                                        .caption = Value(""),
                                        .caption_width = 30,
                                        .field = names::CURCOMPANYCLASS::Msg::UPDATE(),
                                        .field_width = 30,
                                        .value = Value(" "),
                                        .spec = DBFSERVER::spec(names::core::cls::CHARACTER50()),
                                        .kind = core::ParamKind::Text}});
    // The command object goes along with the caption, so the window has to be drawn with it before
    // SHOW is sent.
    rt::send(c.OPARAMWIN, names::core::msg::DRAWPARAM(), {Value(caption), gui::make_point({0, 0}), Value(&c)});
    return rt::send(c.OPARAMWIN, gui::msg::SHOW());
}

// Called from POSTINIT, when the window's controls can be looked up by name. A window without the
// progress line is left as it is.
void bold_progress_line(const Value& window) {
    const Value line = rt::send(window, names::ui::PARAMETERWINDOW::Msg::GETCONTROL(),
                                {Value(names::CURPCOMPANYCLASS::Msg::UPDATE())});
    if (!line.is_object()) return;
    gui::FontSpec bold;
    bold.face = "MS Sans Serif";
    bold.point_size = 8;
    bold.bold = true;
    rt::assign(line, gui::msg::FONT(), gui::make_font(bold));
}

template <class C>
bool pick_groups(C& c, const Value& window) {
    // The two lists must be arrays before the picker gets them, because it fills them in place.
    // Lists already there are not replaced, so a second press of the button still has the earlier
    // ticks.
    if (!c.GPARRAY.is_array()) c.GPARRAY = Value(rt::Array());
    if (!c.GPRNGARRAY.is_array()) c.GPRNGARRAY = Value(rt::Array());
    // After an update has closed the table and emptied GROUPTBL, there is nothing to pick from,
    // and the answer is FALSE.
    if (!tables::table_of(c.GROUPTBL)) return false;
    // The width becomes the x position of the picker: a window 400 wide puts the list at (400, 0).
    // Without a window or a readable size it stays 0.
    int width = 0;
    if (window.is_object()) {
        const Value size = rt::access(window, gui::msg::SIZE());
        if (size.is_object() || size.is_array()) width = gui::to_size(size).width;
    }
    // The picker fills the two lists in place, or keeps them as they are
    // (with the earlier ticks) when both hold rows.
    ui::GETMGLIST({c.GROUPTBL, c.GPARRAY, c.GPRNGARRAY, Value("Group List"), Value(1), Value(true),
                   gui::make_point({width, 0}), Value(), Value(), window});
    return true;
}

// Each row holds the group's text in element 1 and its tick in element 2. Rows {"G1", true} and
// {"G2", false} give just "G1"; a value that is no array, as before the first pick, gives an empty
// list.
std::vector<std::string> chosen_groups(const Value& rows) {
    std::vector<std::string> out;
    if (!rows.is_array()) return out;
    for (const Value& r : rows.array_value().items())
        if (r.is_array() && rt::is_true(r.array_value().get(2))) out.push_back(rt::string_or_empty(r.array_value().get(1)));
    return out;
}

// The closing box of a run; a run refused or undone has said why and
// changed nothing.
void completed(const trade::BatchUpdate& r, const std::string& caption, const std::string& text) {
    // Without this test a refused run would be followed by a box saying it was completed.
    if (!r.done) return;
    std::string said = text;
    // Records held elsewhere don't make the run fail, so they are counted in the same box. With 3
    // held and the prompt "Batch No.", the second line reads "3 Batch No. record(s) in use on
    // another computer were left as they were."
    if (r.held > 0)
        said += "\r\n" + std::to_string(r.held) + " " + batch_prompt() +
                " record(s) in use on another computer were left as they were.";
    core::ui().info_box(GOMAINWINDOW, caption, said);
}

// An empty value stands for "no window", so callers test the result with is_object() before
// sending it anything.
Value window_control(const Value& window, const rt::Symbol& name) {
    return window.is_object() ? rt::send(window, names::ui::PARAMETERWINDOW::Msg::GETCONTROL(), {Value(name)})
                              : Value();
}

// OK of either command: refused without a group, asked, then run with the
// progress on the window's line. FALSE keeps the window open.
template <class C, class Run>
bool update(C& c, const Value& window, const std::string& question_caption, const std::string& first_line,
            const std::string& last_line, const std::string& done_caption, Run run) {
    const std::vector<std::string> groups = chosen_groups(c.GPRNGARRAY);
    // Tested before the question and before anything is closed: the group table stays open, so the
    // user can go back to the group button and try again.
    if (groups.empty()) {
        core::ui().error_box(window, "Select Group From Group List");
        return false;
    }
    // The middle line is common to both commands. For the net rate the question reads "This
    // Process Will Take", "Quiet Some Time", "Do You Want To Continue ?" on three lines.
    const std::string text = first_line + "\r\n   Quiet Some Time\r\n" + last_line;
    if (!core::ui().yes_no_box(window, question_caption, text)) {
        // A "no" ends the command, not just the question: the table is closed, GROUPTBL emptied so
        // that no later call uses a closed table, and the window is sent its own exit button.
        // FALSE is then returned because no update ran.
        tables::close_table(rt::Ref<DBFSERVER>(tables::table_of(c.GROUPTBL)));
        c.GROUPTBL = Value();
        rt::send(window, names::reports::msg::PUSHEXITBUTTON());
        return false;
    }
    // Looked up once, before the run, as the callback may be called many times. If the window has
    // no such control, the progress texts are dropped and the run goes on.
    const Value line = rt::send(window, names::ui::PARAMETERWINDOW::Msg::GETCONTROL(),
                                {Value(names::CURPCOMPANYCLASS::Msg::UPDATE())});
    const trade::BatchUpdate r = run(groups, [&](const std::string& t) {
        if (line.is_object()) rt::assign(line, gui::msg::VALUE(), Value(t));
    });
    // Closed before the closing box, so the table is not kept open while the box waits for the
    // user. This happens whether or not the run was done, and TRUE is returned in both cases.
    tables::close_table(rt::Ref<DBFSERVER>(tables::table_of(c.GROUPTBL)));
    c.GROUPTBL = Value();
    completed(r, done_caption, "Updation Completed");
    return true;
}

}  // namespace batchrates_cpp

namespace trade_windows {

using namespace batchrates_cpp;

Value UPDATEINSTRATE::SHOW(rt::Args a) {
    // With the fallback texts the caption reads "Update Inst. Price In Batch No.".
    return show(*this, a[0], "Update " + other_price() + " Price In " + batch_prompt(), 1, 1);
}

bool UPDATEINSTRATE::POSTINIT(const Value& window) {
    bold_progress_line(window);
    return true;
}

bool UPDATEINSTRATE::PBGPLIST(const Value& window) { return pick_groups(*this, window); }

bool UPDATEINSTRATE::UPDATEPARAM(const Value& window) {
    // The last argument is the update function itself; it is called with the ticked groups and the
    // progress callback. UPDATENETRATE differs in its texts and in this function.
    return update(*this, window, "UPDATING " + other_price() + " RATE IN " + rt::upper(batch_prompt()),
                  "THIS Process Will Take", "DO You Want TO Continue ?", "Update " + other_price() + " Rate",
                  trade::update_institution_rates);
}

Value UPDATENETRATE::SHOW(rt::Args a) {
    return show(*this, a[0], "Update Net Rate In Batch On Basis Of Last Purchase", 2, 2);
}

bool UPDATENETRATE::POSTINIT(const Value& window) {
    bold_progress_line(window);
    return true;
}

bool UPDATENETRATE::PBGPLIST(const Value& window) { return pick_groups(*this, window); }

bool UPDATENETRATE::UPDATEPARAM(const Value& window) {
    return update(*this, window, "UPDATING NET RATE IN " + rt::upper(batch_prompt()), "This Process Will Take",
                  "Do You Want To Continue ?", "Update Net Rate", trade::update_batch_net_rates);
}

Value UPDATEBATCH::SHOW(rt::Args a) {
    // No table is opened here and no groups are asked for: the two check boxes are the whole
    // choice.
    OPARAMWIN = Value(rt::create(names::ui_dialogs::cls::PARAMETERWINDOW(), {a[0]}));
    const Value logical = DBFSERVER::spec(names::core::cls::LOGICALFS());
    core::add_param_rows(OPARAMWIN,
                         {{.row = 1,
                           .col = 1,
                           .caption = Value("Replace All " + batch_prompt() + " Tax Type With Product Tax Type"),
                           .caption_width = 40,
                           .field = names::trade_windows::UPDATEBATCH::Msg::MALL(),
                           .field_width = 1,
                           .value = Value(false),
                           .spec = logical,
                           .kind = core::ParamKind::CheckBox},
                          {.row = 2,
                           .col = 1,
                           .caption = Value("Replace Only Blank Tax Type in " + batch_prompt()),
                           .caption_width = 40,
                           .field = names::trade_windows::UPDATEBATCH::Msg::MBLANK(),
                           .field_width = 1,
                           .value = Value(false),
                           .spec = logical,
                           .kind = core::ParamKind::CheckBox}});
    rt::send(OPARAMWIN, names::core::msg::DRAWPARAM(),
             {Value("Update Batch Tax Type"), gui::make_point({0, 0}), Value(this)});
    return rt::send(OPARAMWIN, gui::msg::SHOW());
}

bool UPDATEBATCH::POSTINIT(const Value& window) {
    // Runs the click handler once by hand, so the second box is enabled or disabled to match the
    // first from the start. The window goes in as the third argument, the one BUTTONCLICK reads.
    BUTTONCLICK({Value(), Value(), window});
    return true;
}

Value UPDATEBATCH::BUTTONCLICK(rt::Args a) {
    const Value all = window_control(a[2], names::trade_windows::UPDATEBATCH::Msg::MALL()),
                blank = window_control(a[2], names::trade_windows::UPDATEBATCH::Msg::MBLANK());
    // Both controls are needed for the rule below; if either is missing, nothing is changed and
    // the click still counts as handled.
    if (!all.is_object() || !blank.is_object()) return Value(true);
    // "Replace all" already covers the blank tax types, so ticking it clears the second box as
    // well as disabling it; disabling alone would leave an old tick to be read by UPDATEPARAM.
    // Unticking it enables the second box again but doesn't bring the tick back.
    if (rt::is_true(rt::access(all, names::gui::CHECKBOX::Msg::CHECKED()))) {
        rt::assign(blank, names::gui::CHECKBOX::Msg::CHECKED(), Value(false));
        rt::send(blank, gui::msg::DISABLE());
    } else {
        rt::send(blank, gui::msg::ENABLE());
    }
    return Value(true);
}

bool UPDATEBATCH::UPDATEPARAM(const Value& window) {
    auto get = [&](const rt::Symbol& name) {
        return rt::send(window, names::ui::PARAMETERWINDOW::Msg::GETPARAMVALUE(), {Value(name)});
    };
    // The choice is read from the window on acceptance and kept in the fields. No question is
    // asked before the update starts.
    MALL = rt::is_true(get(names::trade_windows::UPDATEBATCH::Msg::MALL()));
    MBLANK = rt::is_true(get(names::trade_windows::UPDATEBATCH::Msg::MBLANK()));
    completed(trade::update_batch_tax_types(MALL, MBLANK), "Update " + batch_prompt(), "Updation Completed");
    return true;
}

Value UPDATEBATCHPART::SHOW(rt::Args a) {
    OPARAMWIN = Value(rt::create(names::ui_dialogs::cls::PARAMETERWINDOW(), {a[0]}));
    // Each entry pairs the text shown with the code stored: choosing "Last Years" gives VALUEBY
    // the value "L".
    const rt::Array entries{Value(rt::Array{Value("Current Year"), Value("C")}),
                            Value(rt::Array{Value("Last Years"), Value("L")})};
    // The row starts from the command's present VALUEBY, so a choice accepted earlier on the same
    // object is offered again.
    core::add_param_rows(OPARAMWIN, {{.row = 1,
                                      .col = 2,
                                      .caption = Value("Update Purchase Scheme in Batch From "),
                                      .caption_width = 32,
                                      .field = names::trade_windows::UPDATEBATCHPART::Msg::VALUEBY(),
                                      .field_width = 20,
                                      .value = Value(VALUEBY),
                                      .spec = DBFSERVER::spec(names::core::cls::CHARACTER1()),
                                      .kind = core::ParamKind::ComboBox,
                                      .extra = Value(entries),
                                      .help = Value("Report PARAMETERS, Valuation OF Stock")}});
    rt::send(OPARAMWIN, names::core::msg::DRAWPARAM(), {Value("Update Scheme"), gui::make_point({0, 0}), Value(this)});
    return rt::send(OPARAMWIN, gui::msg::SHOW());
}

bool UPDATEBATCHPART::UPDATEPARAM(const Value& window) {
    // Trimmed because the comparison below is with exactly "C"; a padded value would otherwise
    // count as last years.
    VALUEBY =
        rt::alltrim(rt::string_or_empty(rt::send(window, names::ui::PARAMETERWINDOW::Msg::GETPARAMVALUE(),
                                                 {Value(names::trade_windows::UPDATEBATCHPART::Msg::VALUEBY())})));
    // The flag means "not the current year": "C" passes FALSE, "L" passes TRUE, and so does any
    // other value, an empty one included.
    completed(trade::update_batch_schemes(VALUEBY != "C"), "Information", "Completed");
    return true;
}

const rt::Class& UPDATEBATCH::static_class() {
    using U = UPDATEBATCH;
    static const rt::Class& c = rt::ClassDef<U>("UPDATEBATCH")
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}

const rt::Class& UPDATEBATCHPART::static_class() {
    using U = UPDATEBATCHPART;
    static const rt::Class& c = rt::ClassDef<U>("UPDATEBATCHPART")
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}

template <class C>
const rt::Class& rate_class(const char* name) {
    // Builds a class definition on each call and keeps nothing itself. The static in each
    // static_class() below makes sure it is called once per class.
    return rt::ClassDef<C>(name)
        .creatable()
        .declared()
        .build();
}

const rt::Class& UPDATEINSTRATE::static_class() {
    static const rt::Class& c = rate_class<UPDATEINSTRATE>("UPDATEINSTRATE");
    return c;
}

const rt::Class& UPDATENETRATE::static_class() {
    static const rt::Class& c = rate_class<UPDATENETRATE>("UPDATENETRATE");
    return c;
}

}  // namespace trade_windows

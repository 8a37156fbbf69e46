/*
 * Runs the re-posting of notes, either from a parameter window or at once from arguments. SHOW
 * draws the window and hands itself over as the owner, so that the window's handlers PBSERIES and
 * UPDATEPARAM work on this object; PBOK fills the same fields itself. Both ways meet in
 * UPDATEPARAM, which packs the fields into a NoteReposting and calls accounts::repost_notes.
 * LDIRECTFLAG tells that run which way it came.
 */
#include "accounts/windows/postings/noteposting.h"

#include "accounts/noteposting.h"
#include "accounts/repostperiod.h"
#include "accounts/serieslist.h"
#include "accounts/windows/names.control.h"
#include "accounts/windows/postings/periodrows.h"
#include "core/globalconst.names.h"
#include "core/names.msg.h"
#include "core/paramrows.h"
#include "core/ui.h"
#include "platform/gui/messages.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/strfuncs.h"
#include "settings/sysconst.names.h"
#include "tables/kit/settings.h"
#include "trade/names.control.h"
#include "ui/core/names.control.h"
#include "ui/dialogs/names.cls.h"
#include "ui/dialogs/paramwin.names.h"
#include "util/context.h"

using rt::Value;

Value CRDRREPOSTING::INIT(rt::Args a) {
    // A missing fourth argument counts as direct, so only an explicit false turns the flag off, as
    // show_reposting in purchaseposting.cpp passes it.
    LDIRECTFLAG = a[3].is_nil() || rt::is_true(a[3]);
    return Value();
}

Value CRDRREPOSTING::SHOW(const Value& letter) {
    LDIRECTFLAG = false;
    // Anything but a non-empty string, nil included, falls back to "o".
    MSR = letter.is_string() && !rt::string_or_empty(letter).empty() ? rt::string_or_empty(letter) : "o";
    IDATE = accounts::first_open_day();
    LDATE = util::setting_of(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::ENDFY(), IDATE);
    OPARAMWIN = Value(rt::create(names::ui_dialogs::cls::PARAMETERWINDOW(), {GOMAINWINDOW}));
    accounts_windows::add_period_rows(OPARAMWIN, IDATE, LDATE);
    core::add_param_rows(OPARAMWIN, {{.row = 3,
                                      .col = 2,
                                      .caption = " ",
                                      .caption_width = 30,
                                      .field = names::accounts_windows::control::REPOST(),
                                      .kind = core::ParamKind::Text}});
    // Letters other than "o" and "m" all read as returns: "m" gives the title "Repost Replacement
    // Note", "x" gives "Repost Return".
    const std::string name = MSR == "o" ? "Cr/Dr Note" : MSR == "m" ? "Replacement Note" : "Return";
    rt::send(OPARAMWIN, names::core::msg::DRAWPARAM(), {Value("Repost " + name), Value(), Value(this)});
    return rt::send(OPARAMWIN, gui::msg::SHOW());
}

bool CRDRREPOSTING::PBOK(rt::Args a) {
    // The arguments are the letter, the first day, the last day and the series, in that order.
    MSR = rt::string_or_empty(a[0]);
    IDATE = a[1], LDATE = a[2];
    MSRARRAY.add(Value(rt::Array{a[3]}));
    MSRRNGARRAY.add(
        Value(rt::Array{a[3], Value(true), Value(tables::sys_text(names::SYSCONSTCLASS::Msg::DEFLOCATION()))}));
    // The nil window passed next makes UPDATEPARAM keep the dates set above instead of asking a
    // window for them.
    LDIRECTFLAG = true;
    return UPDATEPARAM(Value());
}

bool CRDRREPOSTING::PBSERIES(const Value& window) {
    accounts::pick_series(MSRARRAY, MSRRNGARRAY, window);
    return true;
}

void CRDRREPOSTING::progress(const Value& window, const std::string& text) {
    Value line = window.is_object() ? rt::send(window, names::ui::PARAMETERWINDOW::Msg::GETCONTROL(),
                                               {Value(names::accounts_windows::control::REPOST())})
                                    : Value();
    // Without a window, or when it has no REPOST control, the text goes to the status line, so a
    // direct run reports too.
    if (line.is_object())
        rt::assign(line, gui::msg::VALUE(), Value(text));
    else
        core::ui().status_text(text);
}

bool CRDRREPOSTING::UPDATEPARAM(const Value& window) {
    if (window.is_object()) {
        IDATE = rt::send(window, names::ui::PARAMETERWINDOW::Msg::GETPARAMVALUE(),
                         {Value(names::ui_core::control::IDATE())});
        LDATE =
            rt::send(window, names::ui::PARAMETERWINDOW::Msg::GETPARAMVALUE(), {Value(names::trade::control::LDATE())});
    }
    accounts::NoteReposting r{.letter = MSR,
                              .from = IDATE,
                              .to = LDATE,
                              .series = MSRARRAY,
                              .series_ranges = MSRRNGARRAY,
                              .direct = LDIRECTFLAG,
                              .owner = window};
    // The lambda holds this object and the window by reference, so it may be called only while
    // UPDATEPARAM is still running.
    if (window.is_object()) r.progress = [&](const std::string& text) { progress(window, text); };
    const bool done = accounts::repost_notes(r);
    // The run works on the fields of r, so its letter and series are brought back here for a later
    // call on this object.
    MSR = r.letter, MSRARRAY = r.series, MSRRNGARRAY = r.series_ranges;
    return done;
}

const rt::Class& CRDRREPOSTING::static_class() {
    using C = CRDRREPOSTING;
    static const rt::Class& c = rt::ClassDef<C>("CRDRREPOSTING")
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}

/*
 * Asks the user for a span of posting dates and turns the answer into the rows of ranges to post.
 * In both windows show_ranges empties ADATERANGE and runs the dialog, UPDATEPARAM takes the dates
 * and fills ADATERANGE through accounts::ranges_with_pending, and show_ranges hands that list
 * back. The second window also keeps a choice of series in MSRARRAY and MSRRNGARRAY, which goes
 * into the same call.
 */
#include "accounts/windows/rangewindow.h"

#include "accounts/postingrange.h"
#include "accounts/serieslist.h"
#include "accounts/windows/rangewindow.names.h"
#include "core/globalconst.names.h"
#include "core/names.msg.h"
#include "core/paramrows.h"
#include "core/ui.h"
#include "platform/gui/messages.h"
#include "platform/gui/values.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/strfuncs.h"
#include "settings/sysconst.names.h"
#include "tables/accounts/walks.h"
#include "tables/kit/settings.h"
#include "ui/core/names.control.h"
#include "ui/dialogs/names.cls.h"
#include "ui/dialogs/paramwin.names.h"
#include "util/context.h"

using rt::Value;

rt::Array CPOSTINGRANGEWINDOW::show_ranges(Value& from, Value& upto, const Value& position, const Value& caption) {
    // UPDATEPARAM is the one place that fills this list, so it is emptied first; otherwise a
    // second show on the same object could return the rows of the first.
    ADATERANGE = rt::Array();
    if (!show(from, upto, position, caption, Value(true))) return rt::Array();
    return ADATERANGE;
}

// The dates written back land in the local copies here, so a caller by message gets the rows but
// not the chosen dates.
Value CPOSTINGRANGEWINDOW::SHOW(rt::Args a) {
    Value from = a[0], upto = a[1];
    return Value(show_ranges(from, upto, a[2], a[3]));
}

Value CPOSTINGRANGEWINDOW::UPDATEPARAM(const Value& window) {
    const Value base = ui::DATERANGEWINDOW::UPDATEPARAM(window);
    // Only a logical false from the base stops the update; NIL or a value of another type counts
    // as consent.
    if (base.is_logical() && !base.logical_value()) return base;
    ADATERANGE = accounts::ranges_with_pending(DATEFROM, DATEUPTO, window);
    return Value(true);
}

const rt::Class& CPOSTINGRANGEWINDOW::static_class() {
    using W = CPOSTINGRANGEWINDOW;
    static const rt::Class& c = rt::ClassDef<W>("CPOSTINGRANGEWINDOW", ui::DATERANGEWINDOW::static_class())
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}

// ---- The first edition's window ----------------------------------------------------------------

rt::Array POSTINGRANGEWINDOW::show_ranges(Value& from, Value& upto, const Value& position, const Value& caption,
                                          const Value& no_owner) {
    // A start that is NIL, not a date or the empty date (day number 0) is replaced by the IDATE
    // setting; the end falls back to LDATE in the same way.
    DATEFROM = from.is_date() && from.date_value() != 0
                   ? from
                   : util::setting_of(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::IDATE(), Value());
    DATEUPTO = upto.is_date() && upto.date_value() != 0
                   ? upto
                   : util::setting_of(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::LDATE(), Value());
    ADATERANGE = rt::Array();
    const Value owner = rt::is_true(no_owner) ? Value() : GOMAINWINDOW;
    const Value w(rt::create(names::ui_dialogs::cls::PARAMETERWINDOW(), {owner}));
    core::add_date_range_rows(w, DATEFROM, DATEUPTO);
    // Without MULTISERIES there is no button, and UPDATEPARAM builds the series list itself.
    if (tables::sys_flag(names::SYSCONSTCLASS::Msg::MULTISERIES()))
        core::add_param_rows(w, {{.row = 2,
                                  .col = 2,
                                  .caption = "&Series...",
                                  .caption_width = 11,
                                  .field = ::names::POSTINGRANGEWINDOW::Msg::PBSERIES(),
                                  .kind = core::ParamKind::PushButton,
                                  .help = ", Series"}});
    const Value at = position.is_nil() ? gui::make_point({0, 428}) : position;
    const Value title = caption.is_string() ? caption : Value("Enter Date Range");
    rt::send(w, names::core::msg::DRAWPARAM(), {title, at, Value(this), Value(), Value(""), Value(), Value(true)});
    // Leaving the dialog returns before the write-back below, so the caller's from and upto stay
    // as they were passed.
    if (!rt::is_true(rt::send(w, gui::msg::SHOW()))) return rt::Array();
    from = DATEFROM;
    upto = DATEUPTO;
    return ADATERANGE;
}

Value POSTINGRANGEWINDOW::SHOW(rt::Args a) {
    Value from = a[0], upto = a[1];
    const rt::Array rows = show_ranges(from, upto, a[2], a[3], a[4]);
    // After a cancelled dialog from and upto still hold the arguments, so this also replaces the
    // defaults that show_ranges had put into the fields.
    DATEFROM = from, DATEUPTO = upto;
    return Value(rows);
}

Value POSTINGRANGEWINDOW::UPDATEPARAM(const Value& window) {
    // With no window object the dates already in the fields are used.
    if (window.is_object()) {
        DATEFROM = rt::send(window, names::ui::PARAMETERWINDOW::Msg::GETPARAMVALUE(),
                            {Value(names::ui_core::control::MDATEFROM())});
        DATEUPTO = rt::send(window, names::ui::PARAMETERWINDOW::Msg::GETPARAMVALUE(),
                            {Value(names::ui_core::control::MDATEUPTO())});
    }
    IDATE = DATEFROM, LDATE = DATEUPTO;
    // With a single series nobody can press PBSERIES, so both arrays are rebuilt on each update
    // without showing the picker. With several series they hold what the last PBSERIES left.
    if (!tables::sys_flag(names::SYSCONSTCLASS::Msg::MULTISERIES())) {
        MSRARRAY = rt::Array();
        MSRRNGARRAY = rt::Array();
        accounts::SeriesListOptions o;
        o.show_picker = false;
        o.kind = "C";
        accounts::series_list(MSRARRAY, MSRRNGARRAY, o);
    }
    ADATERANGE = accounts::ranges_with_pending(IDATE, LDATE, window, &MSRRNGARRAY, window,
                                               "Posting of other dates are pending..");
    return Value(true);
}

bool POSTINGRANGEWINDOW::PBSERIES(const Value& window) {
    accounts::pick_series(MSRARRAY, MSRRNGARRAY, window, "C");
    return true;
}

const rt::Class& POSTINGRANGEWINDOW::static_class() {
    using W = POSTINGRANGEWINDOW;
    static const rt::Class& c = rt::ClassDef<W>("POSTINGRANGEWINDOW")
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}

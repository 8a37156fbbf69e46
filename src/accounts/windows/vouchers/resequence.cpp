/*
 * Asks for a voucher series in a parameter window and renumbers that series under a progress
 * display. SHOW builds the window with one row bound to MSERIES and hands it this object, whose
 * POSTINIT, UPDATEPARAM and DESTROY take the window as argument. UPDATEPARAM copies the entered
 * series into MSERIES before it calls RUN, and RUN's result decides whether the window may close.
 * DESTROY then gives the number table back and looks at the window's RETURNVAL to see whether the
 * indexes need rebuilding.
 */
#include "accounts/windows/vouchers/resequence.h"

#include "accounts/vouchers/numbertools.h"
#include "accounts/windows/masters/names.cls.h"
#include "accounts/windows/vouchers/resequence.names.h"
#include "core/context.h"
#include "core/filesystem.h"
#include "core/globaltable.h"
#include "core/names.cls.h"
#include "core/names.msg.h"
#include "core/paramrows.h"
#include "platform/gui/messages.h"
#include "platform/runtime/strfuncs.h"
#include "reports/names.msg.h"
#include "reports/names.var.h"
#include "ui/dialogs/names.cls.h"
#include "ui/dialogs/paramwin.names.h"
#include "ui/lookups/names.cls.h"
#include "util/ui.h"

using rt::Value;

Value RESEQUENCEVOUCHERNO::SHOW(const Value& owner) {
    // Three blanks, the width of a series, so the row starts empty but as wide as its CHARACTER3
    // spec.
    MSERIES = Value(std::string(3, ' '));
    OPARAMWIN = Value(rt::create(names::ui_dialogs::cls::PARAMETERWINDOW(), {owner}));
    // The series picked from the voucher types where their list is part of
    // the program; typed otherwise.
    const bool lookup = rt::is_class(names::accounts_windows_masters::cls::VNTYPEBROWSER());
    core::add_param_rows(OPARAMWIN, {{.row = 1,
                                      .col = 2,
                                      .caption = Value("Enter Voucher Series to Sequence Vouchers according date "),
                                      .caption_width = 40,
                                      .field = ::names::RESEQUENCEVOUCHERNO::Msg::MSERIES(),
                                      .field_width = 7,
                                      .value = MSERIES,
                                      .spec = Value(rt::create(names::core::cls::CHARACTER3())),
                                      .kind = core::ParamKind::Edit,
                                      .actual = lookup ? core::ParamName(names::ui_lookups::cls::EVNTYPECODESLE())
                                                       : core::ParamName()}});
    rt::send(OPARAMWIN, names::core::msg::DRAWPARAM(), {Value("ReSequence Voucher No."), Value(), Value(this)});
    return rt::send(OPARAMWIN, gui::msg::SHOW());
}

Value RESEQUENCEVOUCHERNO::POSTINIT(const Value& window) {
    // The lookup's list is built once, here.
    Value edit = rt::send(window, names::ui::PARAMETERWINDOW::Msg::GETCONTROL(),
                          {Value(::names::RESEQUENCEVOUCHERNO::Msg::MSERIES())});
    // The same class test as in SHOW: just the lookup edit chosen there has a list to build, a
    // plain edit has none.
    if (edit.is_object() && rt::is_class(names::accounts_windows_masters::cls::VNTYPEBROWSER()))
        rt::try_send(edit, names::reports::msg::CREATETABLE());
    return Value(true);
}

bool RESEQUENCEVOUCHERNO::UPDATEPARAM(const Value& window) {
    Value edit = rt::send(window, names::ui::PARAMETERWINDOW::Msg::GETCONTROL(),
                          {Value(::names::RESEQUENCEVOUCHERNO::Msg::MSERIES())});
    Value shown;
    // The edit's DISPLAYVALUE is preferred where it has one; when that is missing or is not a
    // string, the window's own parameter value is taken. Anything but a string ends as an empty
    // series.
    if (edit.is_object() && rt::is_access(*edit.object_value(), names::reports::var::DISPLAYVALUE()))
        shown = rt::access(edit, names::reports::var::DISPLAYVALUE());
    if (!shown.is_string())
        shown = rt::send(window, names::ui::PARAMETERWINDOW::Msg::GETPARAMVALUE(),
                         {Value(::names::RESEQUENCEVOUCHERNO::Msg::MSERIES())});
    MSERIES = Value(rt::string_or_empty(shown));
    return RUN();
}

bool RESEQUENCEVOUCHERNO::RUN() {
    // The callback sets this by reference. It stays false unless resequence_series reports
    // success, and false keeps the window open.
    bool ok = false;
    util::ui().run_progress(OPARAMWIN, "ReSequence Voucher No.", false, [&](util::Progress& p) {
        ok = accounts::vouchers::resequence_series(rt::string_or_empty(MSERIES), &p);
    });
    return ok;
}

Value RESEQUENCEVOUCHERNO::DESTROY(const Value& window) {
    // The shared reopening comes first and happens however the window was closed, because the
    // index rebuild after it works on the tables again.
    GLOBALOPEN();
    const bool closed_by_ok = window.is_object() && rt::is_true(rt::access(window, names::reports::var::RETURNVAL()));
    if (closed_by_ok) {
        rt::Ref<rt::Object> files = rt::create(names::core::cls::TBFILESYSTEM());
        rt::send(*files, gui::msg::SHOW(), {Value("I"), Value(true), Value(false)});
    }
    return Value(true);
}

const rt::Class& RESEQUENCEVOUCHERNO::static_class() {
    using R = RESEQUENCEVOUCHERNO;
    static const rt::Class& c = rt::ClassDef<R>("RESEQUENCEVOUCHERNO")
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}

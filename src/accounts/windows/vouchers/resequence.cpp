#include "accounts/windows/vouchers/resequence.h"

#include "accounts/vouchers/numbertools.h"
#include "core/context.h"
#include "core/filesystem.h"
#include "core/globaltable.h"
#include "core/paramrows.h"
#include "platform/gui/messages.h"
#include "platform/runtime/strfuncs.h"
#include "util/ui.h"

using rt::Value;

Value RESEQUENCEVOUCHERNO::SHOW(const Value& owner) {
    MSERIES = Value(std::string(3, ' '));
    OPARAMWIN = Value(rt::create("PARAMETERWINDOW"_sym, {owner}));
    // The series picked from the voucher types where their list is part of
    // the program; typed otherwise.
    const bool lookup = rt::is_class("VNTYPEBROWSER"_sym);
    core::add_param_rows(OPARAMWIN, {{.row = 1,
                                      .col = 2,
                                      .caption = Value("Enter Voucher Series to Sequence Vouchers according date "),
                                      .caption_width = 40,
                                      .field = "MSERIES",
                                      .field_width = 7,
                                      .value = MSERIES,
                                      .spec = Value(rt::create("CHARACTER3"_sym)),
                                      .kind = core::ParamKind::Edit,
                                      .actual = lookup ? core::ParamName("EVNTYPECODESLE") : core::ParamName()}});
    rt::send(OPARAMWIN, "DRAWPARAM"_sym, {Value("ReSequence Voucher No."), Value(), Value(this)});
    return rt::send(OPARAMWIN, gui::msg::SHOW());
}

Value RESEQUENCEVOUCHERNO::POSTINIT(const Value& window) {
    // The lookup's list is built once, here.
    Value edit = rt::send(window, "GETCONTROL"_sym, {Value("MSERIES"_sym)});
    if (edit.is_object() && rt::is_class("VNTYPEBROWSER"_sym)) rt::try_send(edit, "CREATETABLE"_sym);
    return Value(true);
}

bool RESEQUENCEVOUCHERNO::UPDATEPARAM(const Value& window) {
    Value edit = rt::send(window, "GETCONTROL"_sym, {Value("MSERIES"_sym)});
    Value shown;
    if (edit.is_object() && rt::is_access(*edit.object_value(), "DISPLAYVALUE"_sym))
        shown = rt::access(edit, "DISPLAYVALUE"_sym);
    if (!shown.is_string()) shown = rt::send(window, "GETPARAMVALUE"_sym, {Value("MSERIES"_sym)});
    MSERIES = Value(rt::string_or_empty(shown));
    return RUN();
}

bool RESEQUENCEVOUCHERNO::RUN() {
    bool ok = false;
    util::ui().run_progress(OPARAMWIN, "ReSequence Voucher No.", false, [&](util::Progress& p) {
        ok = accounts::vouchers::resequence_series(rt::string_or_empty(MSERIES), &p);
    });
    return ok;
}

Value RESEQUENCEVOUCHERNO::DESTROY(const Value& window) {
    GLOBALOPEN();
    const bool closed_by_ok = window.is_object() && rt::is_true(rt::access(window, "RETURNVAL"_sym));
    if (closed_by_ok) {
        rt::Ref<rt::Object> files = rt::create("TBFILESYSTEM"_sym);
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

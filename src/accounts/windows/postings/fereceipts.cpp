#include "accounts/windows/postings/fereceipts.h"

#include "accounts/fereceipts.h"
#include "core/paramrows.h"
#include "platform/gui/messages.h"
#include "util/context.h"

using rt::Value;

Value RHREPOST::SHOW(const Value& owner) {
    IDATE = util::setting_of(GOGLOBALCONST, "STARTFY"_sym, Value::empty_date());
    LDATE = util::setting_of(GOGLOBALCONST, "ENDFY"_sym, Value::empty_date());
    OPARAMWIN = Value(rt::create("PARAMETERWINDOW"_sym, {owner}));
    core::add_param_rows(OPARAMWIN, {{.row = 1,
                                      .col = 1,
                                      .caption = "Date From ",
                                      .caption_width = 10,
                                      .field = "IDATE",
                                      .field_width = 10,
                                      .value = IDATE},
                                     {.row = 1,
                                      .col = 23,
                                      .caption = "UpTo      ",
                                      .caption_width = 5,
                                      .field = "LDATE",
                                      .field_width = 10,
                                      .value = LDATE}});
    rt::send(OPARAMWIN, "DRAWPARAM"_sym, {Value("Repost Receipt Posting"), Value(), Value(this)});
    return rt::send(OPARAMWIN, gui::msg::SHOW());
}

bool RHREPOST::UPDATEPARAM(const Value& window) {
    IDATE = rt::send(window, "GETPARAMVALUE"_sym, {Value("IDATE"_sym)});
    LDATE = rt::send(window, "GETPARAMVALUE"_sym, {Value("LDATE"_sym)});
    return run();
}

bool RHREPOST::run() { return accounts::repost_dated_receipts(IDATE, LDATE, OPARAMWIN); }

const rt::Class& RHREPOST::static_class() {
    using R = RHREPOST;
    static const rt::Class& c = rt::ClassDef<R>("RHREPOST")
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}

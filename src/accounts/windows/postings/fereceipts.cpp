/*
 * Asks for a date range and re-posts the receipts within it, using shared year-range helpers to
 * build and read the window and accounts::repost_dated_receipts for the work.
 */
#include "accounts/windows/postings/fereceipts.h"

#include "accounts/fereceipts.h"
#include "accounts/windows/yearrange.h"
#include "platform/gui/messages.h"
#include "util/context.h"

using rt::Value;

Value RHREPOST::SHOW(const Value& owner) {
    return accounts_windows::show_year_range({OPARAMWIN, IDATE, LDATE}, *this, owner, "Repost Receipt Posting",
                                             Value());
}

bool RHREPOST::UPDATEPARAM(const Value& window) {
    // The dates must be in the members before run(), which takes no arguments; its result becomes
    // the answer to OK.
    accounts_windows::read_year_range({OPARAMWIN, IDATE, LDATE}, window);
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

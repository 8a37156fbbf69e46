/*
 * Writes and removes voucher header rows and tells whether a number is already used, with every
 * lookup going through the joined key series + number. put and drop follow one path: lock the
 * whole table, refresh, seek, change, commit, then unlock, also when an exception passes through.
 * taken locks nothing itself, so its answer holds only as long as its caller keeps the table lock
 * until the number is claimed.
 */
#include "accounts/voucherheader.h"

#include <vector>

#include "accounts/journal.h"
#include "accounts/ledgerpost.h"
#include "core/dbfserver.h"
#include "core/tableof.h"
#include "platform/runtime/object.h"
#include "platform/runtime/strfuncs.h"
#include "tables/accounts/ledger.names.h"
#include "tables/accounts/vouchers.names.h"
#include "tables/accounts/walks.h"
#include "util/context.h"
#include "util/ui.h"

using rt::Value;
using tables::accounts::field_text;

namespace accounts::headers {

// Up to 200 tries with a 25 ms pause after each refusal, so about 5 seconds pass before FALSE.
bool lock(DBFSERVER& h) {
    for (int tries = 0; tries < 200; ++tries) {
        if (h.flock()) return true;
        util::ui().sleep_ms(25);
    }
    return false;
}

void unlock(DBFSERVER& h) { h.unlock(); }

bool taken(DBFSERVER& h, core::TableOf<GRLEDGER>& l, const std::string& series, const std::string& number) {
    {
        tables::accounts::KeepOrder keep(h, true);
        h.refresh();
        h.lib_setorder(names::VHEADER::Tag::VH_SR());
        if (h.seek(Value(series + number), false)) return true;
    }
    {
        tables::accounts::KeepOrder keep(l, true);
        l.lib_setorder(names::GRLEDGER::Tag::GL_SR());
        l.seek(Value(series + number), true);
        // The seek may stop on a line of another voucher, so the row's own series and number
        // decide.
        if (!l.eof() && field_text(l, names::GRLEDGER::Fld::GLVTSERIES()) == series &&
            field_text(l, names::GRLEDGER::Fld::GLVHNO()) == number)
            return true;
    }
    return voucher_in_journal(series, number);
}

bool put(core::TableOf<VHEADER>& h, const PostVoucher& v, bool locked) {
    if (!locked && !lock(h)) return false;
    bool written = false;
    try {
        h.refresh();
        h.lib_setorder(names::VHEADER::Tag::VH_SR());
        const bool found = h.seek(Value(v.series + v.number), false);
        // A header already there is rewritten in place, so writing a voucher twice leaves one row.
        if (found || h.APPEND(Value())) {
            h.put(names::VHEADER::Fld::VHVTSERIES(), Value(v.series));
            h.put(names::VHEADER::Fld::VHNO(), Value(v.number));
            h.put(names::VHEADER::Fld::VHDATE(), v.date.is_date() ? v.date : Value::empty_date());
            h.put(names::VHEADER::Fld::VHREFVNO(), Value(v.header.ref_no));
            h.put(names::VHEADER::Fld::VHREFDATE(),
                  v.header.ref_date.is_date() ? v.header.ref_date : Value::empty_date());
            h.put(names::VHEADER::Fld::VHAMOUNT(), Value(tables::accounts::round2(v.header.amount)));
            h.put(names::VHEADER::Fld::VHACISNO(), Value(rt::padr(v.header.master, 7).substr(0, 7)));
            written = h.commit();
        }
    } catch (...) {
        if (!locked) unlock(h);
        throw;
    }
    if (!locked) unlock(h);
    return written;
}

// A header that is not there still gives TRUE; only a refused lock gives FALSE.
bool drop(DBFSERVER& h, const std::string& series, const std::string& number) {
    if (!lock(h)) return false;
    try {
        h.refresh();
        h.lib_setorder(names::VHEADER::Tag::VH_SR());
        if (h.seek(Value(series + number), false)) {
            // Sent while the table still stands on the header row, hence before the delete.
            rt::send(Value(&h), names::GLPART::Msg::DELETEPART());
            h.delete_record();
            h.commit();
        }
    } catch (...) {
        unlock(h);
        throw;
    }
    unlock(h);
    return true;
}

int drop_blank(core::TableOf<VHEADER>& h) {
    h.refresh();
    // Nine spaces are the blank key: three for the series, six for the number.
    return drop_unkeyed_rows(h, names::VHEADER::Tag::VH_SR(), std::string(9, ' '),
                             {names::VHEADER::Fld::VHVTSERIES(), names::VHEADER::Fld::VHNO()});
}

}  // namespace accounts::headers

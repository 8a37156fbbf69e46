/*
 * Answers lookups on other tables for the masters and carries a changed name into the stations.
 * Both station functions walk the STATION table row by row, while the two series checks share one
 * indexed seek that differs only in table, tag and field. Each call opens its own table and closes
 * it before returning, so no state passes between calls. A table that cannot be opened gives false
 * or 0, the same answer as finding nothing.
 */
#include "accounts/masters/masternames.h"

#include "core/dbfserver.h"
#include "core/order.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "tables/accounts/ledger.names.h"
#include "tables/accounts/names.cls.h"
#include "tables/accounts/vouchers.names.h"
#include "tables/kit/byname.h"
#include "tables/kit/values.h"

using rt::Value;

namespace accounts::masters {

namespace {

rt::Ref<DBFSERVER> open(rt::Symbol cls, const core::Order& order = {}) {
    rt::Ref<DBFSERVER> t = tables::table_by_name(cls);
    if (!t || !t->used()) return {};
    if (!order.natural()) t->lib_setorder(order.value());
    return t;
}

// The key of the series as its tags hold it: three characters.
std::string series_key(const std::string& series) {
    std::string s = series.substr(0, 3);
    // Pads as well as cuts: "jv" becomes "jv " and an empty series three blanks, so the key can be
    // compared with the field text whole.
    s.resize(3, ' ');
    return s;
}

// Whether the first row at or after the series' key (soft seek) carries
// exactly that series in `field`.
bool first_row_of_series(rt::Symbol cls, const core::Order& order, rt::Symbol field, const std::string& series) {
    rt::Ref<DBFSERVER> t = open(cls, order);
    if (!t) return false;
    const std::string key = series_key(series);
    t->seek(Value(key), true);
    // The soft seek stops at the next higher key when the series is missing: "PY " may land on a
    // "PYA" row, and this comparison rejects it.
    const bool found = !t->eof() && tables::field_text(*t, field) == key;
    t->CLOSE();
    return found;
}

}  // namespace

bool station_names(rt::Symbol field, const std::string& name) {
    rt::Ref<DBFSERVER> t = open(names::tables_accounts::cls::STATION());
    if (!t) return false;
    bool found = false;
    for (t->go_top(); !t->eof() && !found; t->skip(1)) found = tables::field_text(*t, field) == name;
    t->CLOSE();
    return found;
}

int rename_in_stations(rt::Symbol field, const std::string& from, const std::string& to) {
    // A name of blanks alone would match every station whose field was left empty and fill them
    // all with the new name.
    if (rt::alltrim(from).empty()) return 0;
    rt::Ref<DBFSERVER> t = open(names::tables_accounts::cls::STATION());
    if (!t) return 0;
    int changed = 0;
    for (t->go_top(); !t->eof(); t->skip(1)) {
        if (tables::field_text(*t, field) != from) continue;
        if (!t->RECLOCK(Value())) continue;
        t->put(field, Value(to));
        t->COMMITANDUNLOCK();
        ++changed;
    }
    t->CLOSE();
    return changed;
}

bool series_has_vouchers(const std::string& series) {
    return first_row_of_series(names::tables_accounts::cls::VHEADER(), names::VHEADER::Tag::VH_SR(),
                               names::VHEADER::Fld::VHVTSERIES(), series);
}

bool series_has_ledger_lines(const std::string& series) {
    return first_row_of_series(names::tables_accounts::cls::GRLEDGER(), names::GRLEDGER::Tag::GL_SR(),
                               names::GRLEDGER::Fld::GLVTSERIES(), series);
}

}  // namespace accounts::masters

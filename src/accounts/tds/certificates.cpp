/*
 * Moves TDS entries in and out of certificates by changing the certificate number held in each
 * entry's row, where 0 means free. free_entries gathers a list without locking anything, the
 * caller settles the picks, and link_entries writes the number; release_entries writes 0 back.
 * Other stations may change the rows in between, so both writers go through relink, which judges a
 * row again once its lock is held. The table is opened anew for a call, in the order whose keys
 * that call seeks by, and a table that does not open gives an empty list or 0.
 */
#include "accounts/tds/certificates.h"

#include "accounts/tds/fieldvalues.h"
#include "core/dbfserver.h"
#include "core/opentable.h"
#include "core/order.h"
#include "platform/runtime/date.h"
#include "platform/runtime/strfuncs.h"
#include "tables/accounts/names.cls.h"
#include "tables/accounts/returns.names.h"
#include "tables/kit/byname.h"
#include "util/words.h"

using rt::Value;
using namespace accounts::tds::fields;

namespace certificates_cpp {

rt::Ref<DBFSERVER> entries(const core::Order& order) {
    return core::open_table(names::tables_accounts::cls::TDSDTL(), {.shared = true, .order = order});
}

// Sets the entry's certificate number under its record lock, when the
// row, read again under it, is still in certificate `was` (0: free) and,
// with `offered`, still the entry the pick list offered: never one another
// station took into another certificate, removed, or gave its number to
// an entry of another voucher meanwhile.
bool relink(DBFSERVER& t, int64_t certificate, int64_t was, const accounts::tds::FreeEntry* offered = nullptr) {
    if (!t.RECLOCK(Value())) return false;
    // The padding repeats the widths free_entries used, so an entry with a blank series and number
    // still equals its own offer.
    const bool as_read =
        !t.deleted() && static_cast<int64_t>(number_of(t.get(names::TDSDTL::Fld::TFRMSEQNO()))) == was &&
        (!offered ||
         (rt::padr(rt::string_or_empty(t.get(names::TDSDTL::Fld::ACISNO())), 7) == offered->party &&
          rt::padr(rt::string_or_empty(t.get(names::TDSDTL::Fld::TDSVHVTSR())), 3) == offered->series &&
          rt::padr(rt::string_or_empty(t.get(names::TDSDTL::Fld::TDSVHNO())), 6) == offered->number));
    // The lock is already held here, so a refusal has to give it back.
    if (!as_read) {
        t.unlock();
        return false;
    }
    t.put(names::TDSDTL::Fld::TFRMSEQNO(), Value(static_cast<double>(certificate)));
    t.COMMITANDUNLOCK();
    return true;
}

}  // namespace certificates_cpp

using namespace certificates_cpp;

namespace accounts::tds {

std::vector<FreeEntry> free_entries(const std::string& party_in, int32_t from, int32_t to) {
    std::vector<FreeEntry> out;
    rt::Ref<DBFSERVER> t = entries(names::TDSDTL::Tag::TDS_AC());
    if (!t) return out;
    const std::string party = rt::padr(party_in, 7);
    // The key is the padded code and the date as text, "PTY1   20080401"; the soft seek lands on
    // the first entry at or after it when none has that very date.
    for (t->seek(Value(party + rt::dtos(from)), true); !t->eof(); t->skip(1)) {
        // Comparing all 7 characters ends the walk before PTY10 when PTY1 is asked for. Dates rise
        // within a code, so the first one past `to` ends it too.
        if (rt::string_or_empty(t->get(names::TDSDTL::Fld::ACISNO())) != party ||
            date_of(t->get(names::TDSDTL::Fld::TDSDATE())) > to)
            break;
        if (number_of(t->get(names::TDSDTL::Fld::TFRMSEQNO())) != 0) continue;
        FreeEntry e;
        e.party = party;
        e.series = rt::padr(rt::string_or_empty(t->get(names::TDSDTL::Fld::TDSVHVTSR())), 3);
        e.number = rt::padr(rt::string_or_empty(t->get(names::TDSDTL::Fld::TDSVHNO())), 6);
        bool listed = false;
        // Entries without a voucher all share the blank series and number, so only the first of
        // them is offered.
        for (const FreeEntry& o : out) listed = listed || (o.series == e.series && o.number == e.number);
        if (listed) continue;
        e.amount = number_of(t->get(names::TDSDTL::Fld::WDAMOUNT()));
        e.entry_no = static_cast<int64_t>(number_of(t->get(names::TDSDTL::Fld::TDSSEQNO())));
        e.text = party + " " + e.series + "-" + e.number + TRAN(Value(e.amount), Value("99999999.99"));
        out.push_back(e);
    }
    t->CLOSE();
    return out;
}

int link_entries(const std::vector<FreeEntry>& list, int64_t certificate) {
    rt::Ref<DBFSERVER> t = entries(names::TDSDTL::Tag::TDS_NO());
    if (!t) return 0;
    int linked = 0;
    for (const FreeEntry& e : list)
        if (e.picked && t->seek(Value(rt::padl(std::to_string(e.entry_no), 6, '0')), false) &&
            relink(*t, certificate, 0, &e))
            ++linked;
    t->CLOSE();
    return linked;
}

int release_entries(int64_t certificate) {
    // Free entries hold 0 themselves, so they would all match a certificate numbered 0.
    if (certificate == 0) return 0;
    rt::Ref<DBFSERVER> t = entries(names::TDSDTL::Tag::TDS_FR());
    if (!t) return 0;
    int freed = 0;
    const std::string key = rt::padl(std::to_string(certificate), 6, '0');
    // Each freed entry leaves the certificate's keys: seek the next anew.
    // One that cannot be locked is passed over.
    std::vector<uint32_t> refused;
    for (t->seek(Value(key), false);
         !t->eof() && static_cast<int64_t>(number_of(t->get(names::TDSDTL::Fld::TFRMSEQNO()))) == certificate;) {
        // The record number marks a refused row: each new seek starts at the certificate's first
        // entry and meets it again, and without the mark its lock would be asked for again. With
        // rows A, B, C and A held, A is refused, B freed, A stepped over, C freed.
        const uint32_t rec = static_cast<uint32_t>(t->recno());
        bool skip = false;
        for (uint32_t r : refused) skip = skip || r == rec;
        if (!skip && relink(*t, 0, certificate)) {
            ++freed;
            t->seek(Value(key), false);
            continue;
        }
        if (!skip) refused.push_back(rec);
        t->skip(1);
    }
    t->CLOSE();
    return freed;
}

}  // namespace accounts::tds

/*
 * Repairs and checks the references between packing-slip lines and stock lines, one current record
 * at a time. The caller stands on a packing or stock record; a routine builds a key from it, a
 * find_ method moves the other table to the match, and fields are then read and written at both
 * current positions. Moving either table between the search and the write would therefore change
 * the wrong record. Searches and writes go through PackingLinks, whose plain versions here seek in
 * the table's present order and lock for each change. The routines are also registered as runtime
 * functions that take the tables as arguments.
 */
#include "trade/validation/packingrepairs.h"

#include <algorithm>
#include <cmath>

#include "core/dbfserver.h"
#include "platform/runtime/byref.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/object.h"
#include "platform/runtime/strfuncs.h"
#include "tables/exchange/exchange.names.h"
#include "tables/kit/docnumbers.h"
#include "tables/kit/values.h"
#include "tables/kn-stock/packing.names.h"
#include "tables/kn-stock/pkhdr.names.h"
#include "tables/kn-stock/stock.names.h"
#include "tables/kn-stock/stockrows.h"
#include "trade/validation/repostkit.h"

using rt::Value;

namespace packingrepairs_cpp {

using namespace trade::repostkit;
using pk_f = names::PACKING::Fld;
using st_f = names::STOCK::Fld;
using ex_f = names::EXSTOCK::Fld;

std::string slip_text(DBFSERVER& t, rt::Symbol f) { return tables::field_text(t, f); }
double slip_number(DBFSERVER& t, rt::Symbol f) { return tables::num(t.get(f)); }

// The plain form: each table in the order it stands in, writes under the
// record's lock.
class TablesAsTheyStand : public trade::PackingLinks {
public:
    using trade::PackingLinks::PackingLinks;
};

// Null for a value that is no object as well as for an object of another class, so callers need to
// test only the pointer.
DBFSERVER* server_of(const Value& v) {
    return v.is_object() ? dynamic_cast<DBFSERVER*>(v.object_value()) : nullptr;
}

// A routine of (stock, packing) run on the tables handed over; anything
// else handed over leaves it with nothing done.
template <typename Routine>
Value on_two(rt::Args a, Routine&& routine) {
    // Stock is the first argument and packing the second. No header table is passed on, so a
    // routine run through here has no slip header to read.
    DBFSERVER* st = server_of(a[0]);
    DBFSERVER* pk = server_of(a[1]);
    if (st && pk) {
        TablesAsTheyStand l(*st, *pk, nullptr);
        routine(l);
    }
    return Value(true);
}

}  // namespace packingrepairs_cpp

namespace trade {

using namespace packingrepairs_cpp;

// ---- the plain look-ups and writes -----------------------------------------------------------

bool PackingLinks::find_stock(Order, const std::string& key) { return stock.seek(Value(key), false); }
bool PackingLinks::find_packing(const std::string& key) { return packing.seek(Value(key), false); }
// Without a header table every search misses, and APPENDINPACKING then rebuilds nothing.
bool PackingLinks::find_header(const std::string& key) { return headers && headers->seek(Value(key), false); }

bool PackingLinks::change(DBFSERVER& t, const FieldChanges& changes) {
    // Nothing to write, or a table standing past its last record, counts as success and takes no
    // lock. FALSE means the lock was refused, and that is decided before the first field is put,
    // so a record is not left half changed by a refusal.
    if (changes.empty() || t.eof()) return true;
    if (!t.RECLOCK(Value())) return false;
    for (const auto& [field, value] : changes) t.put(field, value);
    t.COMMITANDUNLOCK();
    return true;
}

// Used as a pair with appended(): the caller puts the new record's fields between the two calls,
// and only the second commits and unlocks them.
bool PackingLinks::append(DBFSERVER& t) { return t.APPEND(Value()); }
void PackingLinks::appended(DBFSERVER& t) { t.COMMITANDUNLOCK(); }

// ---- keys -----------------------------------------------------------------------------------

namespace packing_keys {

std::string stock_by_slip(DBFSERVER& st) {
    return slip_text(st, st_f::STCHSERIES()) + str_n(st.get(st_f::STCHSEQNO()), 6) + str_n(st.get(st_f::STOSEQNO()), 6);
}
// The document's own letter, series and number, not the slip it came from. packing_k_line builds
// the matching search key with a fixed "K" as the letter.
std::string stock_by_document(DBFSERVER& st) {
    return slip_text(st, ex_f::STSR()) + slip_text(st, st_f::STSERIES()) + str_n(st.get(ex_f::STSEQNO()), 6) +
           str_n(st.get(st_f::STOSEQNO()), 6);
}
// Counterpart of packing_by_detail: letter and detail number come first here, the slip's series
// and number last.
std::string stock_by_detail(DBFSERVER& st) {
    return slip_text(st, ex_f::STSR()) + str_n(st.get(st_f::STOSEQNO()), 6) + slip_text(st, st_f::STCHSERIES()) +
           str_n(st.get(st_f::STCHSEQNO()), 6);
}
// Finds an invoice line without using its slip reference, for lines that have lost it. Each part
// must line up with packing_by_identity: document, date, item, batch, MRP, quantity and free
// quantity. The batch is trimmed and padded on the left to ten places, so "B2" matches whatever
// blanks surround it in either table.
std::string stock_by_identity(DBFSERVER& st) {
    return stock_by_document(st) + dtos_of(st.get(ex_f::STDATE())) + slip_text(st, st_f::STPDCODE()) +
           padl(rt::alltrim(slip_text(st, st_f::STBHNO())), 10) + str_n(st.get(ex_f::STMRP()), 12) +
           str_n(st.get(st_f::STQTYIN()), 6) + str_n(st.get(ex_f::STFREEQTY()), 6);
}

std::string packing_by_detail(DBFSERVER& pk) {
    return slip_text(pk, pk_f::PKSTSR()) + str_n(pk.get(pk_f::PKISEQNO()), 6) + slip_text(pk, pk_f::PKSERIES()) +
           str_n(pk.get(pk_f::PKSEQNO()), 6);
}
std::string packing_by_identity(DBFSERVER& pk) {
    return slip_text(pk, pk_f::PKSTSR()) + slip_text(pk, pk_f::PKSTSERIES()) + str_n(pk.get(pk_f::PKSTSEQNO()), 6) +
           str_n(pk.get(pk_f::PKISEQNO()), 6) + dtos_of(pk.get(pk_f::PKDATE())) + slip_text(pk, pk_f::PKPDCODE()) +
           padl(rt::alltrim(slip_text(pk, pk_f::PKBHNO())), 10) + str_n(pk.get(pk_f::PKMRP()), 12) +
           str_n(pk.get(pk_f::PKQTY()), 6) + str_n(pk.get(pk_f::PKFREEQTY()), 6);
}
std::string packing_by_slip(DBFSERVER& pk, bool whole) {
    const Value no = whole ? Value(std::trunc(slip_number(pk, pk_f::PKSEQNO()))) : pk.get(pk_f::PKSEQNO());
    return slip_text(pk, pk_f::PKSERIES()) + str_n(no, 6) + str_n(pk.get(pk_f::PKISEQNO()), 6);
}
std::string packing_k_line(DBFSERVER& pk) {
    return "K" + slip_text(pk, pk_f::PKSERIES()) + str_n(pk.get(pk_f::PKSEQNO()), 6) + str_n(pk.get(pk_f::PKISEQNO()), 6);
}

}  // namespace packing_keys

// The length test is needed because find() also reports a hit for an empty string and for a run
// such as "CS".
bool sale_letter(const std::string& sr) { return sr.size() == 1 && std::string("CSAO").find(sr) != std::string::npos; }

// All three parts of the reference must be filled. A line with letter "S" but no series and number
// 0 counts as not converted.
bool packing_converted(DBFSERVER& pk) {
    return !blank(pk, pk_f::PKSTSR()) && !blank(pk, pk_f::PKSTSEQNO()) && !blank(pk, pk_f::PKSTSERIES());
}

// ---- the routines ----------------------------------------------------------------------------

bool UPDCHLNNO(PackingLinks& l) {
    DBFSERVER& pk = l.packing;
    DBFSERVER& st = l.stock;
    // Without a positive invoice number there is no invoice line to look for.
    if (!(slip_number(pk, pk_f::PKSTSEQNO()) > 0)) return true;
    if (!l.find_stock(PackingLinks::Order::Identity, packing_keys::packing_by_identity(pk))) return true;
    // A reference the line has, to this slip or another, stays.
    if (!blank(st, st_f::STCHSERIES()) || !blank(st, st_f::STCHSEQNO())) return true;
    l.change(st, {{st_f::STCHSERIES(), pk.get(pk_f::PKSERIES())},
                  {st_f::STCHSEQNO(), Value(slip_number(pk, pk_f::PKSEQNO()))}});
    return true;
}

bool UPDSTK(PackingLinks& l) {
    // The opposite direction to UPDCHLNNO: the stock line's slip reference decides which invoice
    // the packing line names.
    DBFSERVER& pk = l.packing;
    DBFSERVER& st = l.stock;
    // The hit is compared again field by field, because the seek uses whatever order the table
    // stands in, and because a "K" line or other non-sale line must not be taken for an invoice.
    if (l.find_stock(PackingLinks::Order::Slip, packing_keys::packing_by_slip(pk)) &&
        sale_letter(slip_text(st, ex_f::STSR())) && same_text(st, st_f::STCHSERIES(), pk, pk_f::PKSERIES()) &&
        same_number(st, st_f::STCHSEQNO(), pk, pk_f::PKSEQNO()) &&
        same_number(st, st_f::STOSEQNO(), pk, pk_f::PKISEQNO())) {
        l.change(pk, {{pk_f::PKSTSR(), st.get(ex_f::STSR())},
                      {pk_f::PKSTSEQNO(), Value(slip_number(st, ex_f::STSEQNO()))},
                      {pk_f::PKSTSERIES(), st.get(st_f::STSERIES())}});
        return true;
    }
    // No usable hit: the search is tried once more with the fraction of the slip number cut off.
    return ADDUPDSTKPACK(l, true);
}

bool ADDUPDSTKPACK(PackingLinks& l, bool linked) {
    DBFSERVER& pk = l.packing;
    DBFSERVER& st = l.stock;
    // The caller decides `linked`; the packing line's own reference is not consulted here.
    if (!linked) {
        // The slip is not converted: it has its "K" line, and no invoice.
        if (!l.find_stock(PackingLinks::Order::Document, packing_keys::packing_k_line(pk)) && l.append(st)) {
            // The new stock line is filled from the current packing line, so the packing table
            // must still stand on it.
            rt::send(st, names::STOCK::Msg::UPDATEFROMPK(), {Value(&pk), Value("K")});
            l.appended(st);
        }
        // The reference is cleared even when the "K" line was already there, which removes
        // remnants such as a letter without a number.
        l.change(pk, {{pk_f::PKSTSR(), Value("")}, {pk_f::PKSTSEQNO(), Value(0)}, {pk_f::PKSTSERIES(), Value("")}});
        return true;
    }
    // A second look for the invoice line, by the whole slip number; a
    // packing line whose invoice line is not there keeps what it says.
    if (l.find_stock(PackingLinks::Order::Slip, packing_keys::packing_by_slip(pk, true)))
        l.change(pk, {{pk_f::PKSTSR(), st.get(ex_f::STSR())},
                      {pk_f::PKSTSEQNO(), Value(slip_number(st, ex_f::STSEQNO()))},
                      {pk_f::PKSTSERIES(), st.get(st_f::STSERIES())}});
    return true;
}

bool APPENDINPACKING(PackingLinks& l) {
    DBFSERVER& st = l.stock;
    const std::string slip = slip_text(st, st_f::STCHSERIES()) + tables::six_digits(st.get(st_f::STCHSEQNO()));
    if (l.find_packing(slip + tables::six_digits(st.get(st_f::STOSEQNO())))) return true;
    // A slip without its header is not made again.
    if (!l.find_header(slip)) return true;
    // The header search above must come first: it leaves the header table on the slip whose
    // customer the rebuilt line takes.
    rebuild_packing_line(l, true);
    return true;
}

bool RECHKPACKING(PackingLinks& l, std::vector<std::string>& errors) {
    DBFSERVER& pk = l.packing;
    DBFSERVER& st = l.stock;
    // Several lines of one slip give one entry: two invoice lines from the missing slip A/6 list
    // SA000006 once.
    auto listed = [&](const std::string& entry) {
        if (std::find(errors.begin(), errors.end(), entry) == errors.end()) errors.push_back(entry);
    };
    const std::string sr = slip_text(st, ex_f::STSR());
    // A sale line with only one half of its slip reference is not checked and gives no entry.
    if (sale_letter(sr) && !blank(st, st_f::STCHSEQNO()) && !blank(st, st_f::STCHSERIES())) {
        const std::string slip = slip_text(st, st_f::STCHSERIES());
        const Value slip_no = st.get(st_f::STCHSEQNO());
        // The whole free quantity counts, and the replacement.
        auto moved = [](DBFSERVER& t, rt::Symbol qty, rt::Symbol free, rt::Symbol repl) {
            return tables::num(t.get(qty)) + std::trunc(tables::num(t.get(free))) + tables::num(t.get(repl));
        };
        // The search has to stay first in the chain, since the comparisons after it read the
        // packing record it found. Quantities are compared as sums: 5 with 1.5 free and no
        // replacement counts 6 on either side. Slip A/7 with 10 against an invoice line of 8
        // differs by 2 and is listed.
        const bool agrees =
            l.find_packing(slip + tables::six_digits(slip_no) + tables::six_digits(st.get(st_f::STOSEQNO()))) &&
            slip_number(pk, pk_f::PKSEQNO()) == std::trunc(tables::num(slip_no)) &&
            same_text(pk, pk_f::PKSERIES(), st, st_f::STCHSERIES()) &&
            same_number(pk, pk_f::PKISEQNO(), st, st_f::STOSEQNO()) && same_text(pk, pk_f::PKSTSR(), st, ex_f::STSR()) &&
            same_number(pk, pk_f::PKSTSEQNO(), st, ex_f::STSEQNO()) &&
            same_text(pk, pk_f::PKPDCODE(), st, st_f::STPDCODE()) && same_text(pk, pk_f::PKBHNO(), st, st_f::STBHNO()) &&
            std::fabs(moved(pk, pk_f::PKQTY(), pk_f::PKFREEQTY(), pk_f::PKREPLQTY()) -
                      moved(st, st_f::STQTYIN(), ex_f::STFREEQTY(), ex_f::STREPLQTY())) < 0.005;
        // The entry joins the invoice's letter to the slip's series and number; the invoice number
        // does not appear. Invoice S-A 40 made from slip A/7 is listed as SA000007.
        if (!agrees) listed(sr + slip + tables::six_digits(slip_no));
        return true;
    }
    if (sr == "K") {
        const std::string series = slip_text(st, st_f::STSERIES());
        const Value no = st.get(ex_f::STSEQNO());
        if (l.find_packing(series + tables::six_digits(no) + tables::six_digits(st.get(st_f::STOSEQNO()))) &&
            same_number(pk, pk_f::PKSEQNO(), st, ex_f::STSEQNO()) &&
            same_text(pk, pk_f::PKSERIES(), st, st_f::STSERIES()) &&
            same_number(pk, pk_f::PKISEQNO(), st, st_f::STOSEQNO())) {
            // A slip that still has its "K" line is not converted.
            if (!blank(pk, pk_f::PKSTSR()) || !blank(pk, pk_f::PKSTSEQNO()) || !blank(pk, pk_f::PKSTSERIES()))
                l.change(pk,
                         {{pk_f::PKSTSR(), Value("")}, {pk_f::PKSTSERIES(), Value("")}, {pk_f::PKSTSEQNO(), Value(0)}});
            return true;
        }
        // Reached when no packing line matches the "K" line, which is then listed under its own
        // number, for example KA000004.
        listed(sr + series + tables::six_digits(no));
    }
    return true;
}

bool rebuild_packing_line(PackingLinks& l, bool of_invoice) {
    // Expects the stock table on the source line, and the header table, if there is one, on the
    // slip's header. FALSE means that no record was appended.
    DBFSERVER& pk = l.packing;
    DBFSERVER& st = l.stock;
    // The customer of the slip: its header, made current by the caller.
    const Value customer = l.headers ? l.headers->get(names::PKHDR::Fld::PHSTOCKIST()) : Value("");
    if (!l.append(pk)) return false;
    auto put = [&](rt::Symbol to, rt::Symbol from) { pk.put(to, st.get(from)); };
    pk.put(pk_f::PKSTOCKIST(), customer);
    // An invoice line holds the slip's number in its slip reference, whereas a "K" line carries it
    // as its own document number. So C-A 20 made from A/5 rebuilds a line of slip A/5, and K-A 3 a
    // line of slip A/3.
    put(pk_f::PKSEQNO(), of_invoice ? st_f::STCHSEQNO() : ex_f::STSEQNO());
    put(pk_f::PKISEQNO(), st_f::STOSEQNO());
    put(pk_f::PKSERIES(), of_invoice ? st_f::STCHSERIES() : st_f::STSERIES());
    // Only a line rebuilt from an invoice names one; from a "K" line these three fields are not
    // written, and the slip counts as open.
    if (of_invoice) {
        put(pk_f::PKSTSEQNO(), ex_f::STSEQNO());
        put(pk_f::PKSTSERIES(), st_f::STSERIES());
        put(pk_f::PKSTSR(), ex_f::STSR());
    }
    const std::pair<rt::Symbol, rt::Symbol> same[] = {
        {pk_f::PKDATE(), ex_f::STDATE()},         {pk_f::PKPDCODE(), st_f::STPDCODE()},
        {pk_f::PKBHNO(), st_f::STBHNO()},         {pk_f::PKRATE(), st_f::STRATE()},
        {pk_f::PKDISCOUNT(), st_f::STDISCOUNT()}, {pk_f::PKDISCTPR(), st_f::STDISCTPR()},
        {pk_f::PKQTY(), st_f::STQTYIN()},         {pk_f::PKFREEQTY(), ex_f::STFREEQTY()},
        {pk_f::PKSCHBASE(), st_f::STSCHBASE()},   {pk_f::PKSCHFREE(), st_f::STSCHFREE()},
        {pk_f::PKREPLQTY(), ex_f::STREPLQTY()},   {pk_f::PKBOXSIZE(), st_f::STBOXSIZE()},
        {pk_f::PKTXSEQNO(), st_f::STTXSEQNO()},   {pk_f::PKSDISCTYP(), st_f::STSDISCTYP()},
        {pk_f::PKSDISCOUN(), st_f::STSDISCOUN()}, {pk_f::PKLOTDISC(), st_f::STLOTDISC()},
        {pk_f::PKMRP(), ex_f::STMRP()},           {pk_f::PKLOCCODE(), st_f::STLOCCODE()}};
    for (const auto& [to, from] : same) put(to, from);
    // These three fields are copied only when their own setting reports them in use.
    if (kn_stock::own_disc_type_used()) put(pk_f::PKDISCTYPE(), st_f::STDISCTYPE());
    if (kn_stock::remark_used()) put(pk_f::PKPART(), st_f::STPART());
    if (kn_stock::cargo_used()) put(pk_f::PKCARGO(), st_f::STCARGO());
    l.appended(pk);
    return true;
}

void register_packing_repairs() {
    rt::register_function("UPDCHLNNO", [](rt::Args a) { return on_two(a, [](PackingLinks& l) { UPDCHLNNO(l); }); });
    rt::register_function("UPDSTK", [](rt::Args a) { return on_two(a, [](PackingLinks& l) { UPDSTK(l); }); });
    rt::register_function("ADDUPDSTKPACK", [](rt::Args a) {
        const bool linked = rt::is_true(a[2]);
        return on_two(a, [linked](PackingLinks& l) { ADDUPDSTKPACK(l, linked); });
    });
    rt::register_function("APPENDINPACKING", [](rt::Args a) {
        // The argument order differs from the other functions: header, packing, stock.
        DBFSERVER* header = server_of(a[0]);
        DBFSERVER* pk = server_of(a[1]);
        DBFSERVER* st = server_of(a[2]);
        if (header && pk && st) {
            TablesAsTheyStand l(*st, *pk, header);
            APPENDINPACKING(l);
        }
        return Value(true);
    });
    // The error list by reference: the caller's array gets the new entries;
    // a caller that passed none by reference gets a new array back.
    rt::register_function("RECHKPACKING", [](rt::Args a) {
        std::vector<std::string> errors;
        rt::Array list = a[2].is_array() ? a[2].array_value() : rt::Array();
        // The caller's entries are loaded first so that the duplicate test covers earlier calls
        // too. With SA000006 already in the list, `before` is 1, and finding it again adds
        // nothing.
        for (const Value& e : list) errors.push_back(rt::string_or_empty(e));
        const size_t before = errors.size();
        on_two(a, [&errors](PackingLinks& l) { RECHKPACKING(l, errors); });
        for (size_t i = before; i < errors.size(); ++i) list.add(Value(errors[i]));
        if (!a[2].is_array()) rt::store(a, 2, Value(list));
        return Value(true);
    });
}

}  // namespace trade

/*
 * Adds to two lists the series of the master that suit a document kind, then may let the user
 * choose among them. pick_series and GETSERIESLIST only prepare options and lists; series_list
 * does the work, asking wanted about a record's letter and a set of keys whether the series is
 * listed already. The rows passed in fill that set first, so what they hold decides what is added.
 */
#include "accounts/serieslist.h"

#include <string>
#include <unordered_set>

#include "core/dbfserver.h"
#include "core/opentable.h"
#include "core/ui.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/stored.h"
#include "platform/runtime/strfuncs.h"
#include "settings/sysconst.names.h"
#include "tables/accounts/walks.h"
#include "tables/kit/settings.h"
#include "tables/kn-masters/names.cls.h"
#include "tables/kn-masters/series.names.h"

using rt::Value;

namespace accounts {

namespace serieslist_cpp {

bool wanted(const std::string& letter, const std::string& kind) {
    const std::string l = rt::alltrim(letter);
    // With no kind, S fails here and is refused by the size test below unless PACKAGE is QX; A and
    // X pass at once.
    if (kind.empty() && (l.empty() || std::string("SCOPI").find(l) == std::string::npos)) return true;
    if (tables::sys_text(names::SYSCONSTCLASS::Msg::PACKAGE()) == "QX" || l == "C") return true;
    const std::string fixed = "CSAOPI";
    if (kind.size() != 1 || fixed.find(kind) == std::string::npos) return false;
    if (!tables::sys_flag(names::SYSCONSTCLASS::Msg::MULTISERIES())) return l == kind;
    std::string others = "CSAOPI";
    // The check on fixed ensures that find succeeds here; erase at npos would throw. For kind S,
    // others becomes CAOPI: X passes as a letter of no other kind, P is refused, and A passes only
    // if DEFAULTSSR is A.
    others.erase(others.find(kind), 1);
    return l == rt::alltrim(tables::sys_text(names::SYSCONSTCLASS::Msg::DEFAULTSSR(), "A")) || l == kind || l.empty() ||
           others.find(l) == std::string::npos;
}

}  // namespace serieslist_cpp

bool series_list(rt::Array& shown, rt::Array& rows, const SeriesListOptions& o) {
    auto master = core::make_table(names::tables_kn_masters::cls::SERIES(), {.order = names::SERIES::Tag::SR_SR()});
    if (master->used()) {
        // The series the rows hold already, each found at once (each series
        // of the master was sought among all the rows, so long rows or a
        // long master took minutes in one call); what the set holds is
        // weighed against a stored text's run before it is added, and the
        // walks look at the run's time.
        std::unordered_set<std::string> held_keys;
        size_t held = 0;
        rt::StoredLoop loop;
        // Without locations the place is left out of the key, so S at 01 and S at 02 become one
        // row, holding the place met first in the master's order.
        auto key = [&o](const std::string& letter, const std::string& place) {
            return rt::alltrim(letter) + '\0' + (o.show_locations ? place : std::string());
        };
        auto hold = [&](std::string k) {
            held += k.size() + 64;
            rt::stored_reserve(held);
            held_keys.insert(std::move(k));
        };
        for (const Value& r : rt::Array(rows)) {
            loop.step();
            if (!r.is_array()) continue;
            const rt::Array& row = r.array_value();
            hold(key(rt::string_or_empty(row.get(1)), rt::string_or_empty(row.get(3))));
        }
        for (master->go_top(); !master->eof(); master->skip(1)) {
            loop.step();
            const std::string letter = tables::accounts::field_text(*master, names::SERIES::Fld::SRSERIES());
            const std::string place = tables::accounts::field_text(*master, names::SERIES::Fld::SRLOCCODE());
            if (!serieslist_cpp::wanted(letter, o.kind)) continue;
            std::string k = key(letter, place);
            if (held_keys.count(k)) continue;
            // Adding the key here also stops a later master record from repeating the series.
            hold(std::move(k));
            shown.add(Value(rt::Array{Value(o.show_locations ? letter + " " + place : letter)}));
            rows.add(Value(rt::Array{Value(letter), Value(true), Value(place)}));
        }
        master->CLOSE();
    }
    // Without the picker, the rows added above stay selected.
    if (o.show_picker && tables::sys_flag(names::SYSCONSTCLASS::Msg::MULTISERIES()))
        return core::ui().select_rows(o.owner, shown, rows, o.caption, o.rows, o.width);
    return true;
}

void pick_series(rt::Array& shown, rt::Array& rows, const rt::Value& owner, const std::string& kind) {
    // Old rows left here would count as held and keep their earlier ticks.
    shown = rt::Array();
    rows = rt::Array();
    SeriesListOptions o;
    o.caption = "Series List";
    o.width = 50;
    o.owner = owner;
    o.kind = kind;
    series_list(shown, rows, o);
}

}  // namespace accounts

bool GETSERIESLIST(rt::Args a) {
    accounts::SeriesListOptions o;
    o.show_locations = rt::is_true(a[2]);
    // An omitted argument means the picker is on.
    o.show_picker = a[3].is_nil() || rt::is_true(a[3]);
    if (a[4].is_string()) o.caption = rt::string_or_empty(a[4]);
    if (a[6].is_number()) o.rows = static_cast<int>(a[6].number_value());
    if (a[7].is_number()) o.width = static_cast<int>(a[7].number_value());
    o.owner = a[8];
    // Trimmed because wanted accepts only a kind of exactly one character, or an empty one.
    if (a[9].is_string()) o.kind = rt::alltrim(rt::string_or_empty(a[9]));
    rt::Array shown = a[0].is_array() ? a[0].array_value() : rt::Array();
    rt::Array rows = a[1].is_array() ? a[1].array_value() : rt::Array();
    return accounts::series_list(shown, rows, o);
}

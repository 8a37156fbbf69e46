// The carry-forward steps of the year closing: the pending documents of the
// old year copied into the new one, the opening balances of the new year's
// masters, and the tables of the new company trimmed to what goes on. They
// work on the new year's tables in the build folder and only read the old
// year; what the old year must lose or change (a held document moved out,
// a carried packing-slip line marked, a balance given back) is noted with
// its final value and written by the commit.
#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <unordered_map>

#include "admin/closing/rows.h"
#include "admin/closing/yearclosing.h"
#include "core/companyfile.h"
#include "core/context.h"
#include "core/curcompany.names.h"
#include "core/dbfserver.h"
#include "core/globalconst.names.h"
#include "core/opentable.h"
#include "platform/dbf/table.h"
#include "platform/os/files.h"
#include "platform/os/pathjoin.h"
#include "platform/os/paths.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/error.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/text.h"
#include "settings/paramtable.h"
#include "settings/paramtext.h"
#include "settings/sysconst.names.h"
#include "tables/accounts/books.names.h"
#include "tables/accounts/chart.names.h"
#include "tables/accounts/names.cls.h"
#include "tables/accounts/returns.names.h"
#include "tables/common/batch.names.h"
#include "tables/common/names.cls.h"
#include "tables/common/orderbook.names.h"
#include "tables/common/party.names.h"
#include "tables/common/product.names.h"
#include "tables/kit/numbertext.h"
#include "tables/kit/settings.h"
#include "tables/kit/values.h"
#include "tables/kn-documents/adjhdr.names.h"
#include "tables/kn-documents/formreg.names.h"
#include "tables/kn-documents/invoice.names.h"
#include "tables/kn-documents/names.cls.h"
#include "tables/kn-documents/orderform.names.h"
#include "tables/kn-documents/receipt.names.h"
#include "tables/kn-documents/salesorder.names.h"
#include "tables/kn-documents/salesperson.names.h"
#include "tables/kn-masters/names.cls.h"
#include "tables/kn-masters/series.names.h"
#include "tables/kn-stock/location.names.h"
#include "tables/kn-stock/names.cls.h"
#include "tables/kn-stock/notes.names.h"
#include "tables/kn-stock/packing.names.h"
#include "tables/kn-stock/pkhdr.names.h"
#include "tables/kn-stock/stock.names.h"
#include "trade/validation/itemchecks.h"
#include "util/context.h"
#include "util/ui.h"

using closing::rows::file_in;
using closing::rows::open_new;
using closing::rows::prune;
using closing::rows::rewrite;
using closing::rows::Rows;
using closing::rows::table_in;
using rt::Value;

// The tables the closing carries, by their classes' names (their files are
// named after them).
namespace stock_cls = names::tables_kn_stock::cls;
namespace common_cls = names::tables_common::cls;
namespace document_cls = names::tables_kn_documents::cls;
namespace account_cls = names::tables_accounts::cls;

namespace {

double number(const Value& v) { return tables::num(v); }
// Gives the day number of a date, or 0 for a value that is no date. The carries read 0 as "not
// set", for example for a bill without a cash date or a batch without an expiry.
int32_t day(const Value& v) { return v.is_date() ? v.date_value() : 0; }

// A number as the six digits of a document key.
std::string six(const Value& v) {
    // The zero fill makes the keys sort as numbers: 57 gives "000057", and 12.6 is rounded to
    // "000013". A sign takes one of the six places, so -57 gives "-00057". A number above 999999
    // comes out longer than six characters.
    char b[32];
    std::snprintf(b, sizeof b, "%06lld", static_cast<long long>(std::llround(number(v))));
    return b;
}

// Looks the mode up as a piece of "1/2/4", so modes 1, 2 and 4 keep stock and mode 3 does not. The
// empty text is ruled out first, because find reports it at position 0 and it would count as kept.
bool stock_kept() {
    const std::string mode = rt::alltrim(tables::sys_text(names::SYSCONSTCLASS::Msg::STOCKCTRL()));
    return !mode.empty() && std::string("1/2/4").find(mode) != std::string::npos;
}

// Makes one lookup key from product and batch. The number is padded on the left to the set width,
// so at width 10 "B12" becomes seven spaces and "B12", and it matches whether or not the table
// stored the padding. A longer number is kept whole. The control character between the parts keeps
// the end of the product from running into the batch.
std::string batch_key(const Value& product, const Value& batch) {
    const int width = tables::global_int(names::GLOBALCONSTCLASS::Msg::BHNOWIDTH(), 10);
    std::string no = rt::trimmed_string(batch);
    if (static_cast<int>(no.size()) < width) no = std::string(width - no.size(), ' ') + no;
    return rt::rtrim(rt::string_or_empty(product)) + '\x01' + no;
}

}  // namespace

namespace closing {

namespace {
// The name of a table's file: its class's name, but for the expired
// batches, whose file the program spells "ExBatch".
std::string file_of(const rt::Symbol& table) {
    return table == common_cls::EXBATCH() ? std::string("ExBatch") : table.name();
}
}  // namespace

// The path lies in the build folder, so what a carry writes through it does not touch the old
// company's folder. PCOMP puts the principal's prefix before the table name.
std::string FirstEditionClosing::new_file(const rt::Symbol& table) const {
    return os::join_path(build_dir_, PCOMP + file_of(table) + ".DBF");
}
// The old year's counterpart of new_file. The carries open this path to read; their changes to the
// old year go through old_delete and old_set instead.
std::string FirstEditionClosing::old_file(const rt::Symbol& table) const {
    return os::join_path(OLDDIR, PCOMP + file_of(table) + ".DBF");
}

// Gives the first day of the closed year as a day number. The global constants come first and the
// current company is asked when they hold no date; with neither, the result is 0.
int32_t FirstEditionClosing::year_start() const {
    const Value v = core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::STARTFY());
    return day(v) ? day(v) : day(core::setting(GOCURCOMPANY, names::CURCOMPANYCLASS::Msg::STARTDT()));
}
// Falls back in the same way as year_start. The carries treat both bounds as part of the year: a
// document dated on either day belongs to it.
int32_t FirstEditionClosing::year_end() const {
    const Value v = core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::ENDFY());
    return day(v) ? day(v) : day(core::setting(GOCURCOMPANY, names::CURCOMPANYCLASS::Msg::ENDDT()));
}

// The moved rows and the changed fields of the old year are kept under the
// table's name, with the principal's prefix before a "|" for a principal
// other than the first ("2|STOCK").
std::string FirstEditionClosing::keyed(const rt::Symbol& table) const {
    return PCOMP.empty() ? table.name() : PCOMP + "|" + table.name();
}

// Undoes keyed: "2|STOCK" gives {"2", "STOCK"} and "STOCK" gives {"", "STOCK"}. The cut is made at
// the first bar.
std::pair<std::string, std::string> FirstEditionClosing::split_key(const std::string& key) {
    const size_t bar = key.find('|');
    if (bar == std::string::npos) return {"", key};
    return {key.substr(0, bar), key.substr(bar + 1)};
}

// Tells whether old_delete has noted this row. The carries ask it before they take an old row, so
// that a document already moved is not copied a second time. The binary search relies on
// old_delete keeping the numbers sorted.
bool FirstEditionClosing::is_moved(const rt::Symbol& table, uint32_t recno) const {
    const std::string key = keyed(table);
    for (const auto& [t, recnos] : moved_)
        if (t == key) return std::binary_search(recnos.begin(), recnos.end(), recno);
    return false;
}

// Notes that a row is to leave the old year; the table itself is not touched here. The record
// numbers stay sorted and without repeats: 5 put into {3, 9} gives {3, 5, 9}, and a second 5
// changes nothing. The first row of a table starts a new list under its key.
void FirstEditionClosing::old_delete(const rt::Symbol& table, uint32_t recno) {
    const std::string key = keyed(table);
    for (auto& [t, recnos] : moved_)
        if (t == key) {
            auto it = std::lower_bound(recnos.begin(), recnos.end(), recno);
            if (it == recnos.end() || *it != recno) recnos.insert(it, recno);
            return;
        }
    moved_.emplace_back(key, std::vector<uint32_t>{recno});
}

// Keeps one entry for a row and field, so a later value replaces the earlier one and the list
// holds final values, not steps. A caller that wants to add to a balance must therefore read it
// through old_value first.
void FirstEditionClosing::old_set(const rt::Symbol& table, uint32_t recno, const rt::Symbol& field, const Value& v) {
    const std::string key = keyed(table);
    for (OldChange& c : changes_)
        if (c.recno == recno && c.table == key && c.field == field.name()) {
            c.value = v;
            return;
        }
    changes_.push_back({key, recno, field.name(), v});
}

// Reads a field of the old year as it will stand after the noted changes: the value from old_set
// if there is one, else now, which is what the caller read from the file. With 10 in the file,
// adding 3 notes 13; adding 2 afterwards must start from 13 to reach 15.
Value FirstEditionClosing::old_value(const rt::Symbol& table, uint32_t recno, const rt::Symbol& field,
                                     const Value& now) const {
    const std::string key = keyed(table);
    for (const OldChange& c : changes_)
        if (c.recno == recno && c.table == key && c.field == field.name()) return c.value;
    return now;
}

// Collects the pairs of series and location that carried documents took, each pair once. They stay
// in memory across the principals' passes until write_series puts them into the series table.
void FirstEditionClosing::register_series(const std::string& series, const std::string& location) {
    for (const auto& [s, l] : series_)
        if (s == series && l == location) return;
    series_.emplace_back(series, location);
}

// Credit/debit notes (kinds "o" and "m") or purchase returns ("t") still
// open: copied into the new year under a negative entry number; a note
// older than the closed year takes the year-digit series and only its lines
// not yet adjusted.
bool FirstEditionClosing::carry_notes(const rt::Symbol& header, const rt::Symbol& lines,
                                      const std::vector<std::string>& kinds, bool returns) {
    // Without an old header table there is nothing to carry, and that counts as success. A line
    // table that does not open leaves the notes without lines, and a note without an open line is
    // not carried.
    Rows oh, od;
    if (!oh.open(old_file(header))) return true;
    od.open(old_file(lines));
    const int32_t first = year_start(), last = year_end();
    struct Note {
        std::string key;
        uint32_t recno;
    };
    std::vector<Note> notes;
    oh.each([&](uint32_t r, const char* rec) {
        // A row noted by old_delete has already left the old year.
        if (is_moved(header, r)) return;
        const std::string kind = rt::rtrim(rt::string_or_empty(oh.get(rec, names::CRDRHDR::Fld::CHSERIES())));
        const auto k = std::find(kinds.begin(), kinds.end(), kind);
        if (k == kinds.end()) return;
        if (rt::trimmed_string(oh.get(rec, names::CRDRHDR::Fld::CHSTOCKIST())) == "CANCL") return;
        if (rt::is_true(oh.get(rec, names::CRDRHDR::Fld::CHPOSTING()))) return;
        // A note without CHADJ is taken only when MTRANSCRNOTE widens the choice; a note with
        // CHADJ passes either way.
        if (!rt::is_true(oh.get(rec, names::CRDRHDR::Fld::CHADJ())) && !MTRANSCRNOTE) return;
        if (day(oh.get(rec, names::CRDRHDR::Fld::CHREPLDATE())) != 0) return;
        // Numbers above 99999 stay behind, while 99999 itself still passes.
        if (number(oh.get(rec, names::CRDRHDR::Fld::CHSEQNO())) > 99999) return;
        // The key starts with the kind's place in the list, so notes are carried in the order of
        // kinds and not of the alphabet: "o" sorts before "m". A note of kind "o", series "A" and
        // number 12 has the key "0oA000012". Without its first character this is the key its lines
        // are found by.
        notes.push_back({std::string(1, char('0' + (k - kinds.begin()))) + kind +
                             rt::padr(rt::string_or_empty(oh.get(rec, names::CRDRHDR::Fld::CHSSR())), 1) +
                             six(oh.get(rec, names::CRDRHDR::Fld::CHSEQNO())),
                         r});
    });
    std::stable_sort(notes.begin(), notes.end(), [](const Note& a, const Note& b) { return a.key < b.key; });
    // Returns before the new tables are opened, so a year without candidates leaves them alone.
    if (notes.empty()) return true;
    // The lines of the candidates, in the number order.
    std::map<std::string, std::vector<uint32_t>> note_lines;
    // Serves as a set: the stored 0 is not read, only whether the key is there.
    std::unordered_map<std::string, size_t> wanted;
    for (const Note& n : notes) wanted[n.key.substr(1)] = 0;
    od.each([&](uint32_t r, const char* rec) {
        if (is_moved(lines, r)) return;
        // Must be built exactly like the header's key after its first character: kind, one place
        // of series, six digits. Any difference would separate the lines from their note.
        const std::string key = rt::rtrim(rt::string_or_empty(od.get(rec, names::CRDRDTL::Fld::CDSERIES()))) +
                                rt::padr(rt::string_or_empty(od.get(rec, names::CRDRDTL::Fld::CDSSR())), 1) +
                                six(od.get(rec, names::CRDRDTL::Fld::CDSEQNO()));
        if (wanted.count(key)) note_lines[key].push_back(r);
    });
    Rows nh, nd;
    // The new line table is opened only if the old one could be. When it is not open, note_lines
    // is empty too, so nd is not reached below.
    if (!open_new(nh, new_file(header), oh) || (od.used() && !open_new(nd, new_file(lines), od)))
        return fail(PCOMP + header.name() + " of the new year could not be opened");
    for (const Note& n : notes) {
        const std::string head = oh.record(n.recno);
        // A note without lines gets an empty list here and is passed over by the pending test.
        const std::vector<uint32_t>& ls = note_lines[n.key.substr(1)];
        bool pending = false;
        for (uint32_t r : ls) {
            const std::string l = od.record(r);
            // One line with neither an invoice number nor an invoice series is enough to make the
            // note pending.
            if (number(od.get(l.data(), names::CRDRDTL::Fld::CDSICMNO())) == 0 &&
                rt::trimmed_string(od.get(l.data(), names::CRDRDTL::Fld::CDSICMSERI())).empty()) {
                pending = true;
                break;
            }
        }
        if (!pending) continue;
        const Value date = oh.get(head.data(), names::CRDRHDR::Fld::CHDATE());
        std::string series = rt::string_or_empty(oh.get(head.data(), names::CRDRHDR::Fld::CHSSR()));
        // A note from before the closed year takes a new series, which has to be registered so
        // that the new year's series table knows it. A note of the year itself keeps its series.
        if (day(date) < first) {
            series = GETNEWSSR(Value(series), date);
            register_series(series, rt::string_or_empty(oh.get(head.data(), names::CRDRHDR::Fld::CHLOCCODE())));
        }
        // Decides which lines go along: all of them for a note dated within the year, and only the
        // ones not adjusted for a note dated outside it.
        const bool this_year = day(date) >= first && day(date) <= last;
        std::string out = nh.from(oh, head.data());
        nh.put(out, names::CRDRHDR::Fld::CHSSR(), Value(series));
        const double no = number(oh.get(head.data(), names::CRDRHDR::Fld::CHSEQNO()));
        // The negative number marks an entry brought from the old year: 123 becomes -123. A number
        // that is already negative is left as it is, so a note carried once before does not turn
        // positive again.
        if (no > 0) nh.put(out, names::CRDRHDR::Fld::CHSEQNO(), Value(-no));
        nh.append(out);
        // Counts rows written, so a note with three carried lines adds four.
        ++carried_;
        for (uint32_t r : ls) {
            const std::string l = od.record(r);
            const double inv = number(od.get(l.data(), names::CRDRDTL::Fld::CDSICMNO()));
            const std::string inv_series = rt::trimmed_string(od.get(l.data(), names::CRDRDTL::Fld::CDSICMSERI()));
            if (!this_year &&
                !(rt::trimmed_string(od.get(l.data(), names::CRDRDTL::Fld::CDSICMSR())).empty() && inv == 0))
                continue;
            std::string line = nd.from(od, l.data());
            nd.put(line, names::CRDRDTL::Fld::CDSSR(), Value(series));
            const double lno = number(od.get(l.data(), names::CRDRDTL::Fld::CDSEQNO()));
            // The line's number is negated under the same condition as the header's, and it took
            // the header's series above, so the two still match in the new year.
            if (lno > 0) nd.put(line, names::CRDRDTL::Fld::CDSEQNO(), Value(-lno));
            // An adjusted line of a credit or debit note names an invoice by series and number.
            // Its invoice series is changed through GETNEWSSR for the line's own date, while the
            // invoice number stays.
            if (!returns && inv != 0 && !inv_series.empty() && inv > 0)
                nd.put(line, names::CRDRDTL::Fld::CDSICMSERI(),
                       Value(GETNEWSSR(od.get(l.data(), names::CRDRDTL::Fld::CDSICMSERI()),
                                       od.get(l.data(), names::CRDRDTL::Fld::CDDATE()))));
            // For returns it is the invoice number that changes, and only within 1 to 99999: 250
            // becomes -250, while 120000 and numbers already negative stay.
            if (returns && inv != 0 && inv <= 99999 && inv > 0 && !inv_series.empty())
                nd.put(line, names::CRDRDTL::Fld::CDSICMNO(), Value(-inv));
            nd.append(line);
            ++carried_;
        }
    }
    return true;
}

// The order of the kinds matters: carry_notes sorts by their place in this list, so the "o" notes
// are written before the "m" notes.
bool FirstEditionClosing::TRANSFERPENDINGCRNOTE() {
    return carry_notes(stock_cls::CRDRHDR(), stock_cls::CRDRDTL(), {"o", "m"}, false);
}

bool FirstEditionClosing::TRANSFERPURCHASERETURN() {
    // False with no error set means "switched off". carry_pass goes on in that case and stops only
    // when error_ holds a text.
    if (!MTRANSPRET) return false;
    return carry_notes(stock_cls::CR2HDR(), stock_cls::CR2DTL(), {"t"}, true);
}

// Packing slips of the closed year with lines not yet billed: the slip and
// those lines copied into the new year under the year-digit series; the old
// lines are marked carried (-1) when the closing commits.
bool FirstEditionClosing::TRANSFERPENDINGPKSLIP() {
    if (!MTRANSPKSLIP) return false;
    Rows nh;
    // Slips already in the new year block the whole step, so a second run cannot add the same
    // slips again. The refusal leaves a notice and no error, and the closing goes on.
    if (nh.open(new_file(stock_cls::PKHDR())) && nh.table().count() > 0) {
        notices_.push_back("Packing Slip Can Not Transfered");
        return false;
    }
    // The same object is opened again further down through open_new, so the table opened for the
    // check is closed first.
    nh.close();
    Rows oh, ol, os_;
    if (!oh.open(old_file(stock_cls::PKHDR()))) return true;
    ol.open(old_file(stock_cls::PACKING()));
    os_.open(old_file(stock_cls::STOCK()));
    const int32_t first = year_start(), last = year_end();
    std::vector<std::pair<std::string, uint32_t>> slips;
    oh.each([&](uint32_t r, const char* rec) {
        if (is_moved(stock_cls::PKHDR(), r)) return;
        if (rt::trimmed_string(oh.get(rec, names::PKHDR::Fld::PHSTOCKIST())) == "CANCL") return;
        const int32_t d = day(oh.get(rec, names::PKHDR::Fld::PHDATE()));
        // Only slips dated within the closed year are taken, both bounds included. An undated slip
        // has day 0 and falls out when the year's start is known.
        if (d < first || d > last) return;
        slips.emplace_back(rt::padr(rt::string_or_empty(oh.get(rec, names::PKHDR::Fld::PHSERIES())), 1) +
                               six(oh.get(rec, names::PKHDR::Fld::PHSEQNO())),
                           r);
    });
    // The pairs sort by series and number first and by record number after that, which makes the
    // order of the new rows repeatable.
    std::stable_sort(slips.begin(), slips.end());
    std::unordered_map<std::string, std::vector<std::pair<std::string, uint32_t>>> pending, stock;
    std::unordered_map<std::string, bool> wanted;
    for (const auto& s : slips) wanted[s.first] = true;
    ol.each([&](uint32_t r, const char* rec) {
        if (is_moved(stock_cls::PACKING(), r)) return;
        // A line counts as billed once it has a bill series, in either of the two fields, or a
        // bill number above 0. A negative number, such as the -1 this step sets, does not count as
        // billed.
        if (!rt::trimmed_string(ol.get(rec, names::PACKING::Fld::PKSTSR())).empty() ||
            !rt::trimmed_string(ol.get(rec, names::PACKING::Fld::PKSTSERIES())).empty())
            return;
        if (number(ol.get(rec, names::PACKING::Fld::PKSTSEQNO())) > 0) return;
        const std::string key = rt::padr(rt::string_or_empty(ol.get(rec, names::PACKING::Fld::PKSERIES())), 1) +
                                six(ol.get(rec, names::PACKING::Fld::PKSEQNO()));
        // The line's item number goes first in the pair, so that sorting the list later puts the
        // slip's lines in item order.
        if (wanted.count(key)) pending[key].emplace_back(six(ol.get(rec, names::PACKING::Fld::PKISEQNO())), r);
    });
    // The stock lines of packing slips have kind "K". They are grouped by the same key of series
    // and number as the slips.
    os_.each([&](uint32_t r, const char* rec) {
        if (is_moved(stock_cls::STOCK(), r) ||
            rt::rtrim(rt::string_or_empty(os_.get(rec, names::STOCK::Fld::STSR()))) != "K")
            return;
        const std::string key = rt::padr(rt::string_or_empty(os_.get(rec, names::STOCK::Fld::STSERIES())), 1) +
                                six(os_.get(rec, names::STOCK::Fld::STSEQNO()));
        if (wanted.count(key)) stock[key].emplace_back("", r);
    });
    Rows nl, ns;
    // A line or stock table is opened in the new year only if the old one is open. A table that is
    // not leaves its map empty, and its loop below does nothing.
    if (!open_new(nh, new_file(stock_cls::PKHDR()), oh) ||
        (ol.used() && !open_new(nl, new_file(stock_cls::PACKING()), ol)) ||
        (os_.used() && !open_new(ns, new_file(stock_cls::STOCK()), os_)))
        return fail(PCOMP + "PKHDR of the new year could not be opened");
    for (const auto& [key, hr] : slips) {
        auto it = pending.find(key);
        if (it == pending.end()) continue;  // nothing left to bill: the slip stays behind
        std::stable_sort(it->second.begin(), it->second.end());
        const std::string head = oh.record(hr);
        const Value old_series = oh.get(head.data(), names::PKHDR::Fld::PHSERIES());
        // The slip keeps its number and is told apart in the new year by its new series. Header,
        // packing lines and stock lines must all take that same series or they would no longer
        // belong together.
        const std::string series = GETNEWSSR(old_series, oh.get(head.data(), names::PKHDR::Fld::PHDATE()));
        register_series(series, rt::string_or_empty(oh.get(head.data(), names::PKHDR::Fld::PHLOCCODE())));
        std::string out = nh.from(oh, head.data());
        nh.put(out, names::PKHDR::Fld::PHSERIES(), Value(series));
        const double note = number(oh.get(head.data(), names::PKHDR::Fld::PHCRDRNO()));
        // The slip's note number is negated in the manner of carry_notes: 31 becomes -31, while 0
        // (no note) and negative numbers stay.
        if (note > 0) nh.put(out, names::PKHDR::Fld::PHCRDRNO(), Value(-note));
        // Keeps the old series and number readable on the new slip, since the series changes.
        nh.put(out, names::PKHDR::Fld::PHREMARKS(),
               Value("Old PS.NO : " + rt::trimmed_string(old_series) +
                     tables::number_text(oh.get(head.data(), names::PKHDR::Fld::PHSEQNO()))));
        nh.append(out);
        ++carried_;
        for (const auto& [no, r] : it->second) {
            const std::string l = ol.record(r);
            std::string line = nl.from(ol, l.data());
            nl.put(line, names::PACKING::Fld::PKSERIES(), Value(series));
            // A line marked in an earlier carry holds a negative bill number. Its copy starts at
            // 0, so that it counts as unbilled in the new year.
            if (number(ol.get(l.data(), names::PACKING::Fld::PKSTSEQNO())) < 0)
                nl.put(line, names::PACKING::Fld::PKSTSEQNO(), Value(0));
            nl.append(line);
            // Only noted here. The old table still shows the line unmarked until the commit, and
            // carry_wholesale picks the record numbers out of the same list.
            old_set(stock_cls::PACKING(), r, names::PACKING::Fld::PKSTSEQNO(), Value(-1));
            ++carried_;
        }
        // Stock lines are taken by slip, not by packing line: the whole group filed under the
        // slip's key goes along.
        for (const auto& s : stock[key]) {
            const std::string l = os_.record(s.second);
            std::string line = ns.from(os_, l.data());
            ns.put(line, names::STOCK::Fld::STSERIES(), Value(series));
            ns.append(line);
            ++carried_;
        }
    }
    return true;
}

// The older packing-slip carry, which takes the slips out of the last year:
// the slips with lines not yet invoiced move into the new year numbered
// from 1 and dated on its first day, with those lines, the slip's stock
// lines and its note (kind "k") with the note's lines and stock lines; an
// old slip keeps only its invoiced lines (a slip left without any goes).
// Where stock is kept, the moved lines' quantities go back to the old
// year's current balances. What the old year loses is noted for the commit;
// the old year's balances are then validated as the commit leaves them.
// The stock and note rows of a slip none of whose lines moves stay with it.
bool FirstEditionClosing::TRANSFERPENDINGPKSLIPOLD(bool& transferred) {
    if (!MTRANSPKSLIP) return false;
    {
        // The inner block closes this table again before the same file is opened for writing
        // below.
        Rows nh;
        if (nh.open(new_file(stock_cls::PKHDR())) && nh.table().count() > 0) {
            notices_.push_back("Packing Slip Can Not Transfered");
            return false;
        }
    }
    Rows oh, ol, os_, onh, onl;
    if (!oh.open(old_file(stock_cls::PKHDR()))) return true;
    ol.open(old_file(stock_cls::PACKING()));
    os_.open(old_file(stock_cls::STOCK()));
    onh.open(old_file(stock_cls::CRDRHDR()));
    onl.open(old_file(stock_cls::CRDRDTL()));
    // The day after the closing date: a closing on 31 March 2025 dates the moved rows 1 April
    // 2025.
    const Value first_day = Value::date(MCLOSINGDATE.date_value() + 1);
    // The series takes exactly one place, so an empty one becomes a space: series "A" with number
    // 57 gives "A000057". Slips, lines, stock and notes all use this form and can be looked up by
    // the slip's key.
    auto key = [](const Value& series, const Value& no) {
        return rt::padr(rt::string_or_empty(series), 1) + six(no);
    };
    std::vector<std::pair<std::string, uint32_t>> slips;
    oh.each([&](uint32_t r, const char* rec) {
        // Slips are taken whatever their date or stockist. The only rows left out are those
        // already noted as moved.
        if (!is_moved(stock_cls::PKHDR(), r))
            slips.emplace_back(
                key(oh.get(rec, names::PKHDR::Fld::PHSERIES()), oh.get(rec, names::PKHDR::Fld::PHSEQNO())), r);
    });
    if (slips.empty()) return true;
    std::stable_sort(slips.begin(), slips.end());
    // The rows of each slip, in their number order.
    std::unordered_map<std::string, std::vector<std::pair<std::string, uint32_t>>> lines, stock, notes, note_lines,
        note_stock;
    // Files the rows of a table under their slip's key. A null kind_field takes rows of any kind;
    // otherwise the field must equal kind. With an order field the pair begins with that number
    // for sorting; without one it begins with an empty text and the rows stay in file order.
    auto gather = [&](Rows& t, const rt::Symbol& table, const rt::Symbol* kind_field, const char* kind,
                      const rt::Symbol& series, const rt::Symbol& no, const rt::Symbol* order, auto& into) {
        t.each([&](uint32_t r, const char* rec) {
            if (is_moved(table, r)) return;
            if (kind_field && rt::rtrim(rt::string_or_empty(t.get(rec, *kind_field))) != kind) return;
            into[key(t.get(rec, series), t.get(rec, no))].emplace_back(order ? six(t.get(rec, *order)) : "", r);
        });
    };
    gather(ol, stock_cls::PACKING(), nullptr, "", names::PACKING::Fld::PKSERIES(), names::PACKING::Fld::PKSEQNO(),
           &names::PACKING::Fld::PKISEQNO(), lines);
    gather(os_, stock_cls::STOCK(), &names::STOCK::Fld::STSR(), "K", names::STOCK::Fld::STSERIES(),
           names::STOCK::Fld::STSEQNO(), nullptr, stock);
    // Kind "k" is the stock of a slip's note, kept apart from the slip's own "K" lines, because a
    // comparison in capitals and small letters is all that separates them.
    gather(os_, stock_cls::STOCK(), &names::STOCK::Fld::STSR(), "k", names::STOCK::Fld::STSERIES(),
           names::STOCK::Fld::STSEQNO(), nullptr, note_stock);
    gather(onh, stock_cls::CRDRHDR(), &names::CRDRHDR::Fld::CHSERIES(), "k", names::CRDRHDR::Fld::CHSSR(),
           names::CRDRHDR::Fld::CHSEQNO(), nullptr, notes);
    gather(onl, stock_cls::CRDRDTL(), &names::CRDRDTL::Fld::CDSERIES(), "k", names::CRDRDTL::Fld::CDSSR(),
           names::CRDRDTL::Fld::CDSEQNO(), nullptr, note_lines);
    // Where stock is not kept, the balance tables are not even opened and the maps stay empty.
    const bool kept = stock_kept();
    Rows ob, op;
    std::unordered_map<std::string, uint32_t> old_batch, old_product;
    if (kept) {
        if (ob.open(old_file(common_cls::BATCH())))
            ob.each([&](uint32_t r, const char* rec) {
                // emplace keeps the first row when a key occurs twice, so a quantity given back
                // goes to one row only.
                old_batch.emplace(
                    batch_key(ob.get(rec, names::BATCH::Fld::BHPDCODE()), ob.get(rec, names::BATCH::Fld::BHNO())), r);
            });
        if (op.open(old_file(common_cls::PRODUCT())))
            op.each([&](uint32_t r, const char* rec) {
                old_product.emplace(rt::rtrim(rt::string_or_empty(op.get(rec, names::PRODUCT::Fld::PDCODE()))), r);
            });
    }
    // Adds a quantity to two balance fields of an old row, as noted changes. It reads through
    // old_value, because several lines may hit the same batch: with 10 in the file, lines of 3 and
    // 2 must end at 15. Reading the file each time would leave 12.
    auto give_back = [&](const rt::Symbol& table, Rows& t, uint32_t r, const rt::Symbol& qf, const rt::Symbol& ff,
                         double q, double f) {
        const std::string rec = t.record(r);
        old_set(table, r, qf, Value(number(old_value(table, r, qf, t.get(rec.data(), qf))) + q));
        old_set(table, r, ff, Value(number(old_value(table, r, ff, t.get(rec.data(), ff))) + f));
    };
    Rows nh, nl, ns, nnh, nnl;
    // The tables are opened before the first old_delete, so a failure here leaves no half-noted
    // move behind.
    if (!open_new(nh, new_file(stock_cls::PKHDR()), oh) ||
        (ol.used() && !open_new(nl, new_file(stock_cls::PACKING()), ol)) ||
        (os_.used() && !open_new(ns, new_file(stock_cls::STOCK()), os_)) ||
        (onh.used() && !open_new(nnh, new_file(stock_cls::CRDRHDR()), onh)) ||
        (onl.used() && !open_new(nnl, new_file(stock_cls::CRDRDTL()), onl)))
        return fail(PCOMP + "PKHDR of the new year could not be opened");
    // A slip's stock or note rows, moved under the slip's new number.
    auto move_rows = [&](Rows& from, Rows& to, const rt::Symbol& table,
                         const std::vector<std::pair<std::string, uint32_t>>& rows, const rt::Symbol& no_field,
                         const rt::Symbol& date_field, double running) {
        // The copy is appended first and the old row noted as moved after it. The noted number
        // also keeps the row out of the stock history written by COPYSTOCKFILE.
        for (const auto& [order, r] : rows) {
            const std::string rec = from.record(r);
            std::string out = to.from(from, rec.data());
            to.put(out, no_field, Value(running));
            to.put(out, date_field, first_day);
            to.append(out);
            old_delete(table, r);
            ++carried_;
        }
    };
    // Counts only slips that move: it is raised when the first pending line of a slip is met, so
    // the new numbers have no gaps.
    long running = 0;
    for (const auto& [slip, hr] : slips) {
        // Set as soon as there is a slip to look at, whether or not a line of it moves. carry_pass
        // hands the flag to the balance step.
        transferred = true;
        const std::string head = oh.record(hr);
        if (progress_)
            progress_->update(
                steps_, 0,
                "Update Packing No " + six(oh.get(head.data(), names::PKHDR::Fld::PHSEQNO())) + " Please Wait.. ",
                true);
        auto& slip_lines = lines[slip];
        std::stable_sort(slip_lines.begin(), slip_lines.end());
        bool invoiced = false, moved = false;
        for (const auto& [order, r] : slip_lines) {
            const std::string l = ol.record(r);
            // Stricter than in TRANSFERPENDINGPKSLIP: the bill number must be exactly 0, so a line
            // marked -1 counts as invoiced here and stays with the old slip.
            const bool pending = rt::trimmed_string(ol.get(l.data(), names::PACKING::Fld::PKSTSR())).empty() &&
                                 number(ol.get(l.data(), names::PACKING::Fld::PKSTSEQNO())) == 0;
            if (!pending) {
                invoiced = true;
                continue;
            }
            // The new header is written at the first pending line. A slip whose lines are all
            // invoiced thus gets no header and uses up no number.
            if (!moved) {
                moved = true;
                std::string out = nh.from(oh, head.data());
                // Every row that follows the slip uses running, so it must be raised here before
                // the first line is written.
                nh.put(out, names::PKHDR::Fld::PHSEQNO(), Value(double(++running)));
                nh.put(out, names::PKHDR::Fld::PHDATE(), first_day);
                const double note = number(oh.get(head.data(), names::PKHDR::Fld::PHCRDRNO()));
                if (note != 0) nh.put(out, names::PKHDR::Fld::PHCRDRNO(), Value(-note));
                nh.put(out, names::PKHDR::Fld::PHREMARKS(),
                       Value("Old PS.NO : " + tables::number_text(oh.get(head.data(), names::PKHDR::Fld::PHSEQNO()))));
                nh.append(out);
                ++carried_;
            }
            std::string line = nl.from(ol, l.data());
            nl.put(line, names::PACKING::Fld::PKSEQNO(), Value(double(running)));
            nl.put(line, names::PACKING::Fld::PKDATE(), first_day);
            nl.append(line);
            old_delete(stock_cls::PACKING(), r);
            ++carried_;
            // The line has moved by now; what follows only corrects balances.
            if (!kept) continue;
            // Whole free units count in the quantity, and the free field keeps its full value.
            // With a quantity of 10, free 2.5 and replacement 1, q is 10 + 2 + 1 = 13 and free is
            // 2.5.
            const double free = number(ol.get(l.data(), names::PACKING::Fld::PKFREEQTY()));
            const double q = number(ol.get(l.data(), names::PACKING::Fld::PKQTY())) + std::trunc(free) +
                             number(ol.get(l.data(), names::PACKING::Fld::PKREPLQTY()));
            // A batch that is not in the old table is passed over without a notice. The product
            // below is looked up separately and can still get its quantity back.
            if (auto b = old_batch.find(batch_key(ol.get(l.data(), names::PACKING::Fld::PKPDCODE()),
                                                  ol.get(l.data(), names::PACKING::Fld::PKBHNO())));
                b != old_batch.end())
                give_back(common_cls::BATCH(), ob, b->second, names::BATCH::Fld::BHCURQTY(),
                          names::BATCH::Fld::BHCURFRQTY(), q, free);
            if (auto p =
                    old_product.find(rt::rtrim(rt::string_or_empty(ol.get(l.data(), names::PACKING::Fld::PKPDCODE()))));
                p != old_product.end())
                give_back(common_cls::PRODUCT(), op, p->second, names::PRODUCT::Fld::PDCURQTY(),
                          names::PRODUCT::Fld::PDCURFRQTY(), q, free);
        }
        // Stock and note rows move only along with at least one line; otherwise the old slip keeps
        // them.
        if (moved) {
            if (os_.used())
                move_rows(os_, ns, stock_cls::STOCK(), stock[slip], names::STOCK::Fld::STSEQNO(),
                          names::STOCK::Fld::STDATE(), double(running));
            if (onh.used()) {
                // Written out instead of using move_rows, because a note header also holds the
                // slip's number in CHPHSEQNO and that must change with it.
                for (const auto& [order, r] : notes[slip]) {
                    const std::string rec = onh.record(r);
                    std::string out = nnh.from(onh, rec.data());
                    nnh.put(out, names::CRDRHDR::Fld::CHSEQNO(), Value(double(running)));
                    nnh.put(out, names::CRDRHDR::Fld::CHDATE(), first_day);
                    nnh.put(out, names::CRDRHDR::Fld::CHPHSEQNO(), Value(double(running)));
                    nnh.append(out);
                    old_delete(stock_cls::CRDRHDR(), r);
                    ++carried_;
                }
            }
            if (onl.used())
                move_rows(onl, nnl, stock_cls::CRDRDTL(), note_lines[slip], names::CRDRDTL::Fld::CDSEQNO(),
                          names::CRDRDTL::Fld::CDDATE(), double(running));
            // The note's stock lines come last and take the same number and date as the slip.
            if (os_.used())
                move_rows(os_, ns, stock_cls::STOCK(), note_stock[slip], names::STOCK::Fld::STSEQNO(),
                          names::STOCK::Fld::STDATE(), double(running));
        }
        // invoiced stays false when all lines moved, and also when the slip had no lines at all.
        // In both cases the old header goes.
        if (!invoiced) old_delete(stock_cls::PKHDR(), hr);
    }
    return true;
}

// Purchase-order lines with a quantity still due, without their headers,
// under the negated entry number.
bool FirstEditionClosing::TRANSFERPENDINGPURCHORD() {
    Rows od, nd;
    if (!od.open(old_file(document_cls::FRFMDTL()))) return true;
    std::vector<std::pair<std::string, uint32_t>> due;
    od.each([&](uint32_t r, const char* rec) {
        // Lines with nothing due, or with a negative due quantity, stay behind.
        if (is_moved(document_cls::FRFMDTL(), r) || number(od.get(rec, names::FRFMDTL::Fld::FDDUEQTY())) <= 0) return;
        // The lines are written by order kind, then series, then item number. The order's own
        // number is not part of this sort.
        due.emplace_back(rt::padr(rt::string_or_empty(od.get(rec, names::FRFMDTL::Fld::FDSR())), 1) +
                             rt::padr(rt::string_or_empty(od.get(rec, names::FRFMDTL::Fld::FDSERIES())), 1) +
                             six(od.get(rec, names::FRFMDTL::Fld::FDISEQNO())),
                         r);
    });
    std::stable_sort(due.begin(), due.end());
    if (!open_new(nd, new_file(document_cls::FRFMDTL()), od))
        return fail(PCOMP + "FRFMDTL of the new year could not be opened");
    for (const auto& [key, r] : due) {
        const std::string l = od.record(r);
        std::string line = nd.from(od, l.data());
        // The order's header is not carried, so the negated number is what shows that the line
        // came from the old year: 42 becomes -42.
        nd.put(line, names::FRFMDTL::Fld::FDSEQNO(), Value(-number(od.get(l.data(), names::FRFMDTL::Fld::FDSEQNO()))));
        nd.append(line);
        ++carried_;
    }
    return true;
}

// The new year's copy of the customer orders keeps what is still due,
// dated on the new year's first day under the series for the new year.
bool FirstEditionClosing::TRANSFERPENDINGSALESORDER() {
    const Value first_day = Value::date(MCLOSINGDATE.date_value() + 1);
    Rows lines, heads;
    // This step edits the copy already lying in the build folder and reads no old table. Without
    // that copy there is nothing to trim.
    if (!lines.open(new_file(document_cls::PORDER()), true)) return true;
    // The function returns true when it has changed the record and false when the row can stay as
    // it is.
    rewrite(lines, [&](std::string& rec) {
        if (number(lines.get(rec.data(), names::PORDER::Fld::PODUEQTY())) <= 0) {
            // The first byte of a dbf record is its deletion flag. The row is only marked here;
            // pack removes it.
            rec[0] = dbf::Table::kDeleted;
            return true;
        }
        if (rt::rtrim(rt::string_or_empty(lines.get(rec.data(), names::PORDER::Fld::POORDSR()))) != "g") return false;
        lines.put(rec, names::PORDER::Fld::PODATE(), first_day);
        lines.put(rec, names::PORDER::Fld::POORDSSR(),
                  Value(GETNEWSSR(lines.get(rec.data(), names::PORDER::Fld::POORDSSR()), first_day)));
        return true;
    });
    // Packing closes the gaps and so renumbers the rows. It has to come before the record numbers
    // are collected in by_order, or they would point to the wrong lines.
    lines.table().pack();
    // One place each for kind and series, then the six-digit number: kind "g", series "A" and
    // number 57 give "gA000057".
    auto order_key = [](const Value& kind, const Value& series, const Value& no) {
        return rt::padr(rt::string_or_empty(kind), 1) + rt::padr(rt::string_or_empty(series), 1) + six(no);
    };
    std::unordered_map<std::string, std::vector<uint32_t>> by_order;
    lines.each([&](uint32_t r, const char* rec) {
        by_order[order_key(lines.get(rec, names::PORDER::Fld::POORDSR()),
                           lines.get(rec, names::PORDER::Fld::POORDSSR()),
                           lines.get(rec, names::PORDER::Fld::POSEQNO()))]
            .push_back(r);
    });
    if (!heads.open(new_file(document_cls::POHDR()), true)) return true;
    // The changed lines are collected while the headers are rewritten and are written afterwards
    // in one go.
    std::vector<std::pair<uint32_t, std::string>> line_changes;
    rewrite(heads, [&](std::string& rec) {
        auto it = by_order.find(order_key(heads.get(rec.data(), names::POHDR::Fld::ORDSR()),
                                          heads.get(rec.data(), names::POHDR::Fld::ORDSSR()),
                                          heads.get(rec.data(), names::POHDR::Fld::ORDSEQNO())));
        // A header none of whose lines is still due is dropped with them.
        if (it == by_order.end()) {
            rec[0] = dbf::Table::kDeleted;
            return true;
        }
        // The series is worked out from the header's own date and given to the header and all its
        // lines together, so they keep matching.
        const std::string series = GETNEWSSR(heads.get(rec.data(), names::POHDR::Fld::ORDSSR()),
                                             heads.get(rec.data(), names::POHDR::Fld::ORDDATE()));
        for (uint32_t r : it->second) {
            std::string l = lines.record(r);
            lines.put(l, names::PORDER::Fld::POORDSSR(), Value(series));
            lines.put(l, names::PORDER::Fld::PODATE(), first_day);
            line_changes.emplace_back(r, std::move(l));
        }
        heads.put(rec, names::POHDR::Fld::ORDSSR(), Value(series));
        heads.put(rec, names::POHDR::Fld::ORDDATE(), first_day);
        ++carried_;
        return true;
    });
    // The record numbers still hold, because the line table has not been packed again since they
    // were collected.
    for (auto& [r, l] : line_changes) lines.write(r, l);
    heads.table().pack();
    return true;
}

// The sales persons' bills still unpaid: the old list's open rows, then the
// cash bills of the old year not yet settled, in one numbering from 1.
bool FirstEditionClosing::TRANSFERUNPAIDBILLSOFSALESPERSON() {
    // Both the closing's choice and the system setting must be on. Otherwise the step returns
    // false without an error, which carry_pass takes as skipped.
    if (!MTRANSUNPAIDBILLS || !tables::sys_flag(names::SYSCONSTCLASS::Msg::SPOUTSTANDING())) return false;
    Rows old, out;
    // An old year without the list is allowed: the open rows are then skipped and the numbering
    // begins with the bills.
    const bool had = old.open(old_file(document_cls::SPOSDTL()));
    if (!open_new(out, new_file(document_cls::SPOSDTL()), old)) return true;
    long running = 1;
    if (had) {
        std::vector<std::pair<double, uint32_t>> open_rows;
        old.each([&](uint32_t r, const char* rec) {
            // A row without a cash date is still open.
            if (day(old.get(rec, names::SPOSDTL::Fld::SPCASHDT())) == 0)
                open_rows.emplace_back(number(old.get(rec, names::SPOSDTL::Fld::SPNO())), r);
        });
        std::stable_sort(open_rows.begin(), open_rows.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        for (const auto& [no, r] : open_rows) {
            const std::string rec = old.record(r);
            std::string row = out.from(old, rec.data());
            // The old numbers serve only for the order. Open rows 3 and 7 become 1 and 2, and the
            // first bill below then gets 3.
            out.put(row, names::SPOSDTL::Fld::SPNO(), Value(running++));
            out.append(row);
            ++carried_;
        }
    }
    // A bill header's fields as the old year's file stores them: the cash
    // memo's CM..., the invoices' SI... (the invoice headers' own fields).
    struct Bill {
        using Field = rt::NameConstant;
        // The members hold the field names' functions, not the names themselves. That is why the
        // tables below can be constexpr and why a name is called when it is used.
        Field stockist, cashdt, spcode, netamt, othadj, cashamt, series, no, date;
    };
    static constexpr Bill kCashMemo{
        &names::CMHDR::Fld::CMSTOCKIST, &names::CMHDR::Fld::CMCASHDT, &names::CMHDR::Fld::CMSPCODE,
        &names::CMHDR::Fld::CMNETAMT,   &names::CMHDR::Fld::CMOTHADJ, &names::CMHDR::Fld::CMCASHAMT,
        &names::CMHDR::Fld::CMSERIES,   &names::CMHDR::Fld::CMNO,     &names::CMHDR::Fld::CMDATE};
    static constexpr Bill kInvoice{&names::INVHDRSERVER::Fld::SISTOCKIST, &names::INVHDRSERVER::Fld::SICASHDT,
                                   &names::INVHDRSERVER::Fld::SISPCODE,   &names::INVHDRSERVER::Fld::SINETAMT,
                                   &names::INVHDRSERVER::Fld::SIOTHADJ,   &names::INVHDRSERVER::Fld::SICASHAMT,
                                   &names::INVHDRSERVER::Fld::SISERIES,   &names::INVHDRSERVER::Fld::SINO,
                                   &names::INVHDRSERVER::Fld::SIDATE};
    struct Kind {
        // Pairs a bill table with the letter stored in SPSR and with the field set that fits its
        // headers. Three of the four tables share the invoice fields.
        rt::NameConstant table;
        const char* letter;
        const Bill& f;
    };
    for (const Kind& k : {Kind{&document_cls::CMHDR, "C", kCashMemo}, Kind{&document_cls::SIHDR, "S", kInvoice},
                          Kind{&document_cls::SI2HDR, "A", kInvoice}, Kind{&document_cls::TOHDR, "O", kInvoice}}) {
        Rows inv;
        // A table the old company does not have is skipped, and the numbering runs on with the
        // next one.
        if (!inv.open(old_file(k.table()))) continue;
        auto f = [&](const char* rec, Bill::Field name) { return inv.get(rec, name()); };
        std::vector<std::pair<std::string, uint32_t>> bills;
        inv.each([&](uint32_t r, const char* rec) {
            if (is_moved(k.table(), r)) return;
            // Leaves out cancelled bills, bills with a cash date and bills without a sales person,
            // since the list is kept by sales person.
            if (rt::trimmed_string(f(rec, k.f.stockist)) == "CANCL" || day(f(rec, k.f.cashdt)) != 0 ||
                rt::trimmed_string(f(rec, k.f.spcode)).empty())
                return;
            // Takes the bill only if its cash amount equals net amount plus other adjustment. Both
            // sides are rounded to two places, since 100.10 + 0.20 in doubles need not equal
            // 100.30 exactly.
            const double due = rt::round2(number(f(rec, k.f.netamt)) + number(f(rec, k.f.othadj)));
            if (due != rt::round2(number(f(rec, k.f.cashamt)))) return;
            bills.emplace_back(rt::padr(rt::string_or_empty(f(rec, k.f.series)), 1) + six(f(rec, k.f.no)), r);
        });
        std::stable_sort(bills.begin(), bills.end());
        for (const auto& [key, r] : bills) {
            const std::string rec = inv.record(r);
            // The row starts as a blank record of the list, because a bill header has other fields
            // and cannot be copied over whole. Fields not put below stay blank.
            std::string row(out.table().record_length(), ' ');
            out.table().blank_record(row.data());
            out.put(row, names::SPOSDTL::Fld::SPNO(), Value(running++));
            out.put(row, names::SPOSDTL::Fld::SPSPCODE(), f(rec.data(), k.f.spcode));
            out.put(row, names::SPOSDTL::Fld::SPSTOCKIST(), f(rec.data(), k.f.stockist));
            out.put(row, names::SPOSDTL::Fld::SPSR(), Value(k.letter));
            out.put(row, names::SPOSDTL::Fld::SPINVNO(), f(rec.data(), k.f.no));
            out.put(row, names::SPOSDTL::Fld::SPDATE(), f(rec.data(), k.f.date));
            out.put(row, names::SPOSDTL::Fld::SPNETAMT(), f(rec.data(), k.f.netamt));
            out.put(row, names::SPOSDTL::Fld::SPCASHAMT(), f(rec.data(), k.f.cashamt));
            out.put(row, names::SPOSDTL::Fld::SPOTHADJ(), f(rec.data(), k.f.othadj));
            out.put(row, names::SPOSDTL::Fld::SPINVSR(), f(rec.data(), k.f.series));
            out.append(row);
            ++carried_;
        }
    }
    return true;
}

// Stock put on hold (adjustments of kind "D") moves into the new year with
// its stock lines, numbered from 1 and dated on the new year's first day;
// where stock is kept, the held quantity goes back to the old year's
// current balances and onto the new year's openings.
bool FirstEditionClosing::TRANSFERHOLDRELESE() {
    if (!MTRANSHOLD) return false;
    Rows oh, os_;
    if (!oh.open(old_file(document_cls::ADJHDR()))) return true;
    os_.open(old_file(stock_cls::STOCK()));
    const Value first_day = Value::date(MCLOSINGDATE.date_value() + 1);
    std::vector<std::pair<std::string, uint32_t>> holds;
    oh.each([&](uint32_t r, const char* rec) {
        if (is_moved(document_cls::ADJHDR(), r) ||
            rt::rtrim(rt::string_or_empty(oh.get(rec, names::ADJHDR::Fld::ADSR()))) != "D")
            return;
        holds.emplace_back(rt::padr(rt::string_or_empty(oh.get(rec, names::ADJHDR::Fld::ADSERIES())), 1) +
                               six(oh.get(rec, names::ADJHDR::Fld::ADSEQNO())),
                           r);
    });
    // Without held stock the step ends here, before a balance table or a table of the new year is
    // opened.
    if (holds.empty()) return true;
    std::stable_sort(holds.begin(), holds.end());
    std::unordered_map<std::string, std::vector<uint32_t>> lines;
    // Held stock lines carry the same kind "D" as their adjustments and are grouped by the same
    // key of series and number.
    os_.each([&](uint32_t r, const char* rec) {
        if (is_moved(stock_cls::STOCK(), r) ||
            rt::rtrim(rt::string_or_empty(os_.get(rec, names::STOCK::Fld::STSR()))) != "D")
            return;
        lines[rt::padr(rt::string_or_empty(os_.get(rec, names::STOCK::Fld::STSERIES())), 1) +
              six(os_.get(rec, names::STOCK::Fld::STSEQNO()))]
            .push_back(r);
    });
    const bool kept = stock_kept();
    // The batch and product rows of both years, by key.
    Rows ob, op, nb, np;
    std::unordered_map<std::string, uint32_t> old_batch, old_product, new_batch, new_product;
    if (kept) {
        // Maps each key to a record number. For a double key the first row wins, as emplace does
        // not replace.
        auto index = [](Rows& t, std::unordered_map<std::string, uint32_t>& map, bool batch) {
            t.each([&](uint32_t r, const char* rec) {
                const std::string k =
                    batch ? batch_key(t.get(rec, names::BATCH::Fld::BHPDCODE()), t.get(rec, names::BATCH::Fld::BHNO()))
                          : rt::rtrim(rt::string_or_empty(t.get(rec, names::PRODUCT::Fld::PDCODE())));
                map.emplace(k, r);
            });
        };
        if (ob.open(old_file(common_cls::BATCH()))) index(ob, old_batch, true);
        if (op.open(old_file(common_cls::PRODUCT()))) index(op, old_product, false);
        // The new year's tables are opened for writing, because the openings are changed at once;
        // the old ones only take noted changes.
        if (nb.open(new_file(common_cls::BATCH()), true)) index(nb, new_batch, true);
        if (np.open(new_file(common_cls::PRODUCT()), true)) index(np, new_product, false);
    }
    Rows nh, ns;
    if (!open_new(nh, new_file(document_cls::ADJHDR()), oh) ||
        (os_.used() && !open_new(ns, new_file(stock_cls::STOCK()), os_)))
        return fail(PCOMP + "ADJHDR of the new year could not be opened");
    // Adds to an old balance through old_value, so that a quantity given back earlier, by a moved
    // slip or by another held line, is kept and added to.
    auto add_old = [&](const rt::Symbol& table, Rows& t, uint32_t r, const rt::Symbol& qf, const rt::Symbol& ff,
                       double q, double f) {
        const std::string rec = t.record(r);
        old_set(table, r, qf, Value(number(old_value(table, r, qf, t.get(rec.data(), qf))) + q));
        old_set(table, r, ff, Value(number(old_value(table, r, ff, t.get(rec.data(), ff))) + f));
    };
    // Reads the row afresh on each call and writes it straight back, so several held lines of one
    // batch add up.
    auto add_new = [&](Rows& t, uint32_t r, const rt::Symbol& qf, const rt::Symbol& ff, double q, double f) {
        std::string rec = t.record(r);
        t.put(rec, qf, Value(number(t.get(rec.data(), qf)) + q));
        t.put(rec, ff, Value(number(t.get(rec.data(), ff)) + f));
        t.write(r, rec);
    };
    // Raised for each held document, and its stock lines take the same number, which ties them to
    // the new header.
    long running = 0;
    for (const auto& [key, hr] : holds) {
        const std::string head = oh.record(hr);
        std::string out = nh.from(oh, head.data());
        nh.put(out, names::ADJHDR::Fld::ADSEQNO(), Value(++running));
        nh.put(out, names::ADJHDR::Fld::ADDATE(), first_day);
        nh.append(out);
        old_delete(document_cls::ADJHDR(), hr);
        ++carried_;
        for (uint32_t r : lines[key]) {
            const std::string l = os_.record(r);
            if (progress_)
                progress_->update(
                    steps_, 0, "Genrating Hold Stock No " + six(os_.get(l.data(), names::STOCK::Fld::STSEQNO())), true);
            std::string line = ns.from(os_, l.data());
            ns.put(line, names::STOCK::Fld::STSEQNO(), Value(running));
            ns.put(line, names::STOCK::Fld::STDATE(), first_day);
            ns.append(line);
            // The line must be noted as moved before COPYSTOCKFILE runs, or it would stand in the
            // new year both as stock and as history.
            old_delete(stock_cls::STOCK(), r);
            ++carried_;
            if (!kept) continue;
            // Whole free units count in the quantity, as for the packing slips: 20 in with 3.5
            // free gives q = 23 and f = 3.5.
            const double f = number(os_.get(l.data(), names::STOCK::Fld::STFREEQTY()));
            const double q = number(os_.get(l.data(), names::STOCK::Fld::STQTYIN())) + std::trunc(f);
            const std::string bk = batch_key(os_.get(l.data(), names::STOCK::Fld::STPDCODE()),
                                             os_.get(l.data(), names::STOCK::Fld::STBHNO()));
            const std::string pk = rt::rtrim(rt::string_or_empty(os_.get(l.data(), names::STOCK::Fld::STPDCODE())));
            if (auto b = old_batch.find(bk); b != old_batch.end())
                add_old(common_cls::BATCH(), ob, b->second, names::BATCH::Fld::BHCURQTY(),
                        names::BATCH::Fld::BHCURFRQTY(), q, f);
            if (auto p = old_product.find(pk); p != old_product.end())
                add_old(common_cls::PRODUCT(), op, p->second, names::PRODUCT::Fld::PDCURQTY(),
                        names::PRODUCT::Fld::PDCURFRQTY(), q, f);
            // Raises the opening that the balance step has set. UPDATEBATCH and UPDATEPRODUCT
            // overwrite these fields, so running them after this step would lose the held
            // quantity. A batch missing in the new year is reported, as its opening cannot be
            // raised.
            if (auto b = new_batch.find(bk); b != new_batch.end())
                add_new(nb, b->second, names::BATCH::Fld::BHOPQTY(), names::BATCH::Fld::BHOPFRQTY(), q, f);
            else
                notices_.push_back("Held stock of " + pk + " batch " +
                                   rt::trimmed_string(os_.get(l.data(), names::STOCK::Fld::STBHNO())) +
                                   " has no batch row in the new year: its opening is not raised");
            // A product missing in the new year is passed over without a notice.
            if (auto p = new_product.find(pk); p != new_product.end())
                add_new(np, p->second, names::PRODUCT::Fld::PDOPQTY(), names::PRODUCT::Fld::PDOPFRQTY(), q, f);
        }
    }
    return true;
}

// Interest lines for which no interest note was made and something is
// still due stay in the new year's copy; the rest go.
bool FirstEditionClosing::TRANSFERPENDINGINTCRDR() {
    // The lists end with an empty interest table (the second edition's
    // list makes it so): the old year's lines are taken whole first, or the
    // interest still due would be lost.
    const std::string lines = os::resolve(table_in(OLDDIR, account_cls::INTCRDR()));
    // An old year without the table is fine; only a copy that fails is an error.
    if (os::is_file(lines) && !os::copy_file(lines, table_in(build_dir_, account_cls::INTCRDR())).ok())
        return fail("INTCRDR.DBF could not be copied into the new year");
    // The function tells prune which rows to drop. A row stays when its note number is one of the
    // two "no note" marks and its due amount is above 0. An empty note number is not such a mark,
    // so that row goes.
    prune(table_in(build_dir_, account_cls::INTCRDR()), [](Rows& t, const char* rec) {
        const std::string note = rt::string_or_empty(t.get(rec, names::INTCRDR::Fld::CRDRNO()));
        const bool none = rt::rtrim(note) == "00000000" || rt::rtrim(note) == "_NO_INT";
        return !(none && number(t.get(rec, names::INTCRDR::Fld::DUEAMT())) > 0);
    });
    return true;
}

// Issued cheques already taken into a voucher go from the new year's copy.
bool FirstEditionClosing::TRANSFERCHEQUEISSUE() {
    prune(table_in(build_dir_, account_cls::CHQISSUE()), [](Rows& t, const char* rec) {
        // Both the voucher's series and its number must be filled; a cheque with only one of them
        // stays.
        return !rt::trimmed_string(t.get(rec, names::CHQISSUE::Fld::CHQVHSR())).empty() &&
               !rt::trimmed_string(t.get(rec, names::CHQISSUE::Fld::CHQVHNO())).empty();
    });
    return true;
}

// The rows of an old year's table still running (VAT credit, bank lines not
// cleared) handed by the old table's class to the new year's copy (its own
// TRANSFERDATATONEWTBL): the old table is opened to be read only, the new
// one (empty from the lists, else made with the old one's structure) alone.
std::string hand_on_running_rows(const rt::Symbol& table, const std::string& old_folder, const std::string& new_folder,
                                 const Value& date, long* carried) {
    const std::string file = table.name() + ".DBF";
    const std::string from = os::resolve(os::join_path(old_folder, file));
    // An empty result means success, so a table the old year does not have is simply nothing to
    // hand on.
    if (!os::is_file(from)) return "";
    const std::string to = os::join_path(new_folder, file);
    {
        // The block closes both plain tables before the servers open the same files. The new one
        // is opened unshared below and would collide with a handle still open.
        Rows old, fresh;
        old.open(from);
        if (!open_new(fresh, to, old)) return file + " of the new year could not be made";
    }
    auto server = [&](const std::string& path, bool read_only) {
        // One flag sets both: the old table is opened shared and read-only, the new one neither.
        return core::make_table(table, {.file = path, .shared = read_only, .readonly = read_only});
    };
    rt::Ref<DBFSERVER> old = server(from, true);
    if (!old || !old->used()) return file + " of the old year could not be opened";
    rt::Ref<DBFSERVER> fresh = server(os::resolve(to), false);
    if (!fresh || !fresh->used()) {
        // The old server is open by now and has to be closed on this way out too.
        old->CLOSE();
        return file + " of the new year could not be opened";
    }
    // The message is sent by name to the old table, so the VAT table answers with its own method
    // although the name is listed under BLEDGER.
    rt::send(*old, names::BLEDGER::Msg::TRANSFERDATATONEWTBL(), {Value(fresh), date});
    // Written out and closed before the rows are counted, because the count opens the file anew.
    fresh->commit();
    old->CLOSE();
    fresh->CLOSE();
    Rows now;
    // Counts the rows that stand in the new table afterwards, since the send above does not report
    // how many it handed over.
    if (carried && now.open(to)) now.each([&](uint32_t, const char*) { ++*carried; });
    return "";
}

bool FirstEditionClosing::carry_running(const rt::Symbol& table) {
    // PCOMP is not passed on, so these tables are taken without a principal's prefix. That fits
    // carry_once, which runs the step a single time.
    const std::string why = hand_on_running_rows(table, OLDDIR, build_dir_, MCLOSINGDATE, &carried_);
    return why.empty() || fail(why);
}

// Receipts are not carried: those the old company holds after the closing
// date are only pointed out (the closing goes on).
bool FirstEditionClosing::check_receipts() {
    Rows receipts;
    if (!receipts.open(table_in(OLDDIR, document_cls::RCHDR()))) return true;
    const int32_t closing = MCLOSINGDATE.date_value();
    bool later = false;
    receipts.each([&](uint32_t, const char* rec) {
        // A receipt dated on the closing date itself still belongs to the old year; only later
        // ones count.
        if (day(receipts.get(rec, names::RCHDR::Fld::RHDATE())) > closing) later = true;
    });
    if (later)
        notices_.push_back(std::string("Receipts exist in Old Company ") + "\r\n" + "for Date >" + rt::dtoc(closing) +
                           "\r\n" + "Please Delete them.");
    return true;
}

bool FirstEditionClosing::TRANSFERVATCREDIT() { return carry_running(names::tables_accounts::cls::VATSUM()); }

bool FirstEditionClosing::TRANSFERBANKRECN() { return carry_running(names::tables_accounts::cls::BLEDGER()); }

}  // namespace closing

namespace {

// The opening balances of one of the four masters of the new year.
struct Master {
    // Ties one master table to the names of its quantity fields, so that reread_openings and
    // count_openings can treat the four tables alike.
    rt::NameConstant table;
    // Its fields: the openings, the balances and the transfers (a table
    // without transfers has none).
    using Field = rt::NameConstant;
    // Each is a function to call for the name. transfer and frtransfer may be null and must be
    // tested before they are called.
    Field op, opfr, cur, curfr, transfer, frtransfer;
    bool batch;  // keyed by product and batch, else by product
};
constexpr Master kProduct{&common_cls::PRODUCT,
                          &names::PRODUCT::Fld::PDOPQTY,
                          &names::PRODUCT::Fld::PDOPFRQTY,
                          &names::PRODUCT::Fld::PDCURQTY,
                          &names::PRODUCT::Fld::PDCURFRQTY,
                          &names::PRODUCT::Fld::PDTRANSFER,
                          &names::PRODUCT::Fld::PDFRTRANS,
                          false};
constexpr Master kBatch{&common_cls::BATCH,
                        &names::BATCH::Fld::BHOPQTY,
                        &names::BATCH::Fld::BHOPFRQTY,
                        &names::BATCH::Fld::BHCURQTY,
                        &names::BATCH::Fld::BHCURFRQTY,
                        &names::BATCH::Fld::BHTRANSFER,
                        &names::BATCH::Fld::BHFRTRANS,
                        true};
// Uses the BATCH field names, as the table of expired batches has the same fields.
constexpr Master kExBatch{&common_cls::EXBATCH,           &names::BATCH::Fld::BHOPQTY,
                          &names::BATCH::Fld::BHOPFRQTY,  &names::BATCH::Fld::BHCURQTY,
                          &names::BATCH::Fld::BHCURFRQTY, &names::BATCH::Fld::BHTRANSFER,
                          &names::BATCH::Fld::BHFRTRANS,  true};
// The two null entries are the transfers this table does not have. Its batch flag is true, but its
// key also needs the location.
constexpr Master kStkLoc{&stock_cls::STKLOC,
                         &names::STKLOC::Fld::OPQTY,
                         &names::STKLOC::Fld::OPFRQTY,
                         &names::STKLOC::Fld::CURQTY,
                         &names::STKLOC::Fld::CURFRQTY,
                         nullptr,
                         nullptr,
                         true};

// Gives the same key for a row of the old and the new table, so the two can be matched. STKLOC is
// tested first: its batch flag is true as well, and the plain batch branch would read fields it
// does not have. Its key is the location, a control character, then the batch key.
std::string master_key(const Master& m, const Rows& t, const char* rec) {
    if (m.table == kStkLoc.table)
        return rt::rtrim(rt::string_or_empty(t.get(rec, names::STKLOC::Fld::LCLOCCODE()))) + '\x02' +
               batch_key(t.get(rec, names::STKLOC::Fld::LCPDCODE()), t.get(rec, names::STKLOC::Fld::LCBHNO()));
    if (m.batch) return batch_key(t.get(rec, names::BATCH::Fld::BHPDCODE()), t.get(rec, names::BATCH::Fld::BHNO()));
    return rt::rtrim(rt::string_or_empty(t.get(rec, names::PRODUCT::Fld::PDCODE())));
}

// The re-read branch: each row of the new year takes its openings from the
// old year's row of the same key as the commit will leave it.
void reread_openings(const Master& m, Rows& now, const std::string& old_path, bool transfer_stock,
                     const std::function<Value(uint32_t, const rt::Symbol&, const Value&)>& old_value) {
    Rows old;
    std::unordered_map<std::string, uint32_t> rows;
    // Without the old table the map stays empty, and every row of the new year then gets openings
    // of 0.
    if (old.open(old_path)) old.each([&](uint32_t r, const char* rec) { rows.emplace(master_key(m, old, rec), r); });
    const bool negative = tables::sys_flag(names::SYSCONSTCLASS::Msg::USENEGATIVEACTQTY());
    const bool ex = m.table == kExBatch.table;
    rewrite(now, [&](std::string& rec) {
        double qty = 0, free = 0;
        if (auto it = rows.find(master_key(m, now, rec.data())); it != rows.end()) {
            const std::string o = old.record(it->second);
            const double cur = number(old_value(it->second, m.cur(), old.get(o.data(), m.cur())));
            // With stock not transferred the quantity opens at 0, except for expired batches,
            // which keep theirs.
            qty = (transfer_stock || ex) ? cur : 0;
            free = number(old_value(it->second, m.curfr(), old.get(o.data(), m.curfr())));
        }
        // Unless negative stock is allowed, a quantity of 0 or less opens at 0 and takes the free
        // quantity with it: 0 with 4 free gives 0 and 0. With negatives allowed, -3 stays -3.
        // Expired batches are not touched by this rule.
        if (!ex && !negative && qty <= 0) qty = free = 0;
        now.put(rec, m.op(), Value(qty));
        now.put(rec, m.opfr(), Value(free));
        // The null test must come before transfer is called. The balance fields of the new row are
        // not changed in this branch.
        if (m.transfer && m.table != kStkLoc.table) {
            now.put(rec, m.transfer(), Value(0));
            now.put(rec, m.frtransfer(), Value(0));
        }
        return true;
    });
}

}  // namespace

namespace closing {

// The old year's table the re-read openings read: the validated copy of
// its stock tables when there is one (the commit's changes are in it), else
// the old table with the commit's changes laid over it.
std::string FirstEditionClosing::reread_file(const rt::Symbol& table) const {
    // reread_file and reread_value have to agree on the source: either the validated copy as it
    // stands, or the old table with the noted changes.
    return old_balances_.empty() ? old_file(table) : os::join_path(old_balances_, PCOMP + file_of(table) + ".DBF");
}
Value FirstEditionClosing::reread_value(const rt::Symbol& table, uint32_t recno, const rt::Symbol& field,
                                        const Value& now) const {
    // The validated copy already includes the changes, so now is right as read. The noted values
    // are asked only when the old table itself is being read.
    return old_balances_.empty() ? old_value(table, recno, field, now) : now;
}

// Replaces the new year's table file by the validated copy of the old one. Without a validated
// copy, or when either file is missing, it does nothing and reports success.
bool FirstEditionClosing::take_recalculated(const rt::Symbol& table) {
    if (old_balances_.empty()) return true;
    const std::string from = os::resolve(os::join_path(old_balances_, PCOMP + file_of(table) + ".DBF"));
    const std::string to = os::resolve(new_file(table));
    if (!os::is_file(from) || !os::is_file(to)) return true;
    // The table whole with its memo file; its index is made with the new
    // year's others.
    const std::string stem = to.substr(0, to.size() - 4), from_stem = from.substr(0, from.size() - 4);
    for (const char* ext : {".DBF", ".FPT", ".DBT"}) {
        const std::string source = os::resolve(from_stem + ext);
        if (!os::is_file(source)) continue;
        // The table goes to the path that was found on disk, so an existing file is overwritten
        // under its own spelling.
        const std::string target = std::string(ext) == ".DBF" ? to : os::resolve(stem + ext);
        if (!os::copy_file(source, target).ok())
            return fail(PCOMP + file_of(table) + " of the new year could not take the recalculated balances");
    }
    // The old index would no longer fit the copied rows. Both spellings are erased, as they are
    // two files where the file system tells capitals apart.
    for (const char* ext : {".CDX", ".cdx"}) os::erase_file(stem + ext);
    return true;
}

long FirstEditionClosing::count_openings() const {
    struct Opening {
        // Holds a master by reference together with whether it is to be counted; stock by location
        // counts only when several locations are in use.
        const Master& m;
        bool wanted;
    };
    const bool locations = tables::sys_flag(names::SYSCONSTCLASS::Msg::MULTIGODOWN());
    const Opening masters[] = {{kProduct, true}, {kBatch, true}, {kExBatch, true}, {kStkLoc, locations}};
    long n = 0;
    // Goes over the prefixes of all passes, so the count covers all principals and not just the
    // current PCOMP.
    for (const std::string& p : passes_)
        for (const Opening& o : masters) {
            Rows t;
            if (!o.wanted || !t.open(os::join_path(build_dir_, p + file_of(o.m.table()) + ".DBF"))) continue;
            t.each([&](uint32_t, const char* rec) {
                // A row with a quantity and a free quantity counts once.
                if (number(t.get(rec, o.m.op())) != 0 || number(t.get(rec, o.m.opfr())) != 0) ++n;
            });
        }
    return n;
}

bool FirstEditionClosing::UPDATEPRODUCT() {
    Rows t;
    if (!t.open(new_file(kProduct.table()), true)) return true;
    // Here the switch for recalculated balances chooses the re-read branch. UPDATEBATCH and the
    // others go by their transferred argument instead.
    if (LRECALCPRODBAL) {
        reread_openings(kProduct, t, reread_file(kProduct.table()), MTRANSSTOCK,
                        [&](uint32_t r, const rt::Symbol& f, const Value& v) {
                            return reread_value(common_cls::PRODUCT(), r, f, v);
                        });
        return true;
    }
    const bool negative = tables::sys_flag(names::SYSCONSTCLASS::Msg::USENEGATIVEACTQTY());
    rewrite(t, [&](std::string& rec) {
        // The table is the new year's copy, so its current balance is still the old year's closing
        // one when it is read here.
        t.put(rec, names::PRODUCT::Fld::PDOPQTY(), t.get(rec.data(), names::PRODUCT::Fld::PDCURQTY()));
        t.put(rec, names::PRODUCT::Fld::PDOPFRQTY(), t.get(rec.data(), names::PRODUCT::Fld::PDCURFRQTY()));
        t.put(rec, names::PRODUCT::Fld::PDTRANSFER(), Value(0));
        t.put(rec, names::PRODUCT::Fld::PDFRTRANS(), Value(0));
        if (!MTRANSSTOCK) {
            t.put(rec, names::PRODUCT::Fld::PDCURQTY(), Value(0));
            t.put(rec, names::PRODUCT::Fld::PDCURFRQTY(), Value(0));
        }
        if (!negative && number(t.get(rec.data(), names::PRODUCT::Fld::PDCURQTY())) == 0)
            t.put(rec, names::PRODUCT::Fld::PDOPFRQTY(), Value(0));
        return true;
    });
    return true;
}

namespace {
// The copy branch of the two batch tables: openings from the closing
// quantities, and the batches expired more than a year before the closing
// date dropped.
void batch_openings(Rows& t, bool transfer_stock, bool free_rule, int32_t closing) {
    const bool negative = tables::sys_flag(names::SYSCONSTCLASS::Msg::USENEGATIVEACTQTY());
    rewrite(t, [&](std::string& rec) {
        // Must come first: the openings below are copied from these two fields of the same record,
        // so zeroing them makes the openings 0 too.
        if (!transfer_stock) {
            t.put(rec, names::BATCH::Fld::BHCURQTY(), Value(0));
            t.put(rec, names::BATCH::Fld::BHCURFRQTY(), Value(0));
        }
        t.put(rec, names::BATCH::Fld::BHOPQTY(), t.get(rec.data(), names::BATCH::Fld::BHCURQTY()));
        t.put(rec, names::BATCH::Fld::BHOPFRQTY(), t.get(rec.data(), names::BATCH::Fld::BHCURFRQTY()));
        t.put(rec, names::BATCH::Fld::BHTRANSFER(), Value(0));
        t.put(rec, names::BATCH::Fld::BHFRTRANS(), Value(0));
        // Without negative stock, a batch with quantity 0 or with negative free stock gets no free
        // quantity. UPDATEBATCH asks for this rule and UPDATEEXBATCH does not.
        if (free_rule && !negative &&
            (number(t.get(rec.data(), names::BATCH::Fld::BHCURQTY())) == 0 ||
             number(t.get(rec.data(), names::BATCH::Fld::BHCURFRQTY())) < 0)) {
            t.put(rec, names::BATCH::Fld::BHOPFRQTY(), Value(0));
            t.put(rec, names::BATCH::Fld::BHCURFRQTY(), Value(0));
        }
        // A batch without an expiry date has day 0 and is kept. For a closing on 31 March 2025, an
        // expiry of 30 March 2024 plus 365 days falls one day short and the batch is dropped; one
        // of 31 March 2024 just reaches the date and stays.
        const int32_t expiry = day(t.get(rec.data(), names::BATCH::Fld::BHEXPIRY()));
        if (expiry != 0 && expiry + 365 < closing) rec[0] = dbf::Table::kDeleted;
        return true;
    });
    // The rows were only marked until now. Packing comes after the rewrite so that record numbers
    // do not shift under it.
    t.table().pack();
}
}  // namespace

bool FirstEditionClosing::UPDATEBATCH(bool transferred) {
    Rows t;
    if (!t.open(new_file(kBatch.table()), true)) return true;
    // When slips were taken out of the old year, its balances have changed since the copy was
    // made, so the openings are read again from the old side.
    if (transferred)
        reread_openings(kBatch, t, reread_file(kBatch.table()), MTRANSSTOCK,
                        [&](uint32_t r, const rt::Symbol& f, const Value& v) {
                            return reread_value(common_cls::BATCH(), r, f, v);
                        });
    else
        batch_openings(t, MTRANSSTOCK, true, MCLOSINGDATE.date_value());
    return true;
}

bool FirstEditionClosing::UPDATEEXBATCH(bool transferred) {
    Rows t;
    if (!t.open(new_file(kExBatch.table()), true)) return true;
    if (transferred)
        reread_openings(kExBatch, t, reread_file(kExBatch.table()), MTRANSSTOCK,
                        [&](uint32_t r, const rt::Symbol& f, const Value& v) {
                            return reread_value(common_cls::EXBATCH(), r, f, v);
                        });
    else
        batch_openings(t, MTRANSSTOCK, false, MCLOSINGDATE.date_value());
    return true;
}

bool FirstEditionClosing::UPDATESTOCKLOCATION(bool transferred) {
    // Without several locations the table is not used, and the step counts as done.
    if (!tables::sys_flag(names::SYSCONSTCLASS::Msg::MULTIGODOWN())) return true;
    Rows t;
    if (!t.open(new_file(kStkLoc.table()), true)) return true;
    // This branch keeps all rows, also those with empty openings; only the copy branch below drops
    // them.
    if (transferred) {
        reread_openings(kStkLoc, t, reread_file(kStkLoc.table()), MTRANSSTOCK,
                        [&](uint32_t r, const rt::Symbol& f, const Value& v) {
                            return reread_value(stock_cls::STKLOC(), r, f, v);
                        });
        return true;
    }
    const bool negative = tables::sys_flag(names::SYSCONSTCLASS::Msg::USENEGATIVEACTQTY());
    rewrite(t, [&](std::string& rec) {
        if (MTRANSSTOCK) {
            t.put(rec, names::STKLOC::Fld::OPQTY(), t.get(rec.data(), names::STKLOC::Fld::CURQTY()));
            t.put(rec, names::STKLOC::Fld::OPFRQTY(), t.get(rec.data(), names::STKLOC::Fld::CURFRQTY()));
        } else {
            // Balances and openings are cleared together, after which the test at the end drops
            // the row.
            for (const rt::Symbol& f : {names::STKLOC::Fld::CURQTY(), names::STKLOC::Fld::CURFRQTY(),
                                        names::STKLOC::Fld::OPQTY(), names::STKLOC::Fld::OPFRQTY()})
                t.put(rec, f, Value(0));
        }
        // The same rule for free stock as for live batches: no quantity or negative free stock
        // means no free quantity.
        if (!negative && (number(t.get(rec.data(), names::STKLOC::Fld::CURQTY())) == 0 ||
                          number(t.get(rec.data(), names::STKLOC::Fld::CURFRQTY())) < 0)) {
            t.put(rec, names::STKLOC::Fld::OPFRQTY(), Value(0));
            t.put(rec, names::STKLOC::Fld::CURFRQTY(), Value(0));
        }
        const double op = number(t.get(rec.data(), names::STKLOC::Fld::OPQTY())),
                     opfr = number(t.get(rec.data(), names::STKLOC::Fld::OPFRQTY()));
        // Drops a row that opens with nothing. With negative stock allowed, -2 and 2 free also add
        // up to 0 but are real openings, so the row stays because its free part is not 0;
        // otherwise it goes.
        if (op + opfr == 0 && (!negative || opfr == 0)) rec[0] = dbf::Table::kDeleted;
        return true;
    });
    t.table().pack();
    return true;
}

// The old year's stock ledger, without the lines that leave it, as the new
// year's stock history.
bool FirstEditionClosing::COPYSTOCKFILE(const std::string& pcomp) {
    Rows old, hist;
    if (!old.open(file_in(OLDDIR, core::CompanyFile::dbf(stock_cls::STOCK()).prefixed(pcomp)))) return true;
    const std::string to = file_in(build_dir_, core::CompanyFile::dbf(stock_cls::STHIST()).prefixed(pcomp));
    // An existing history file is erased, because the lines are appended and would otherwise
    // follow its old rows.
    if (os::is_file(os::resolve(to))) os::erase_file(os::resolve(to));
    if (!open_new(hist, to, old)) return fail(pcomp + "STHIST of the new year could not be written");
    // Leaves out the lines noted by old_delete, so this has to run after the steps that move slips
    // and held stock. Lines that were only copied remain in the history.
    old.each([&](uint32_t r, const char* rec) {
        if (!is_moved(stock_cls::STOCK(), r)) hist.append(hist.from(old, rec));
    });
    return true;
}

// The new company's own tables trimmed to what goes on: account balances
// cleared, discontinued parties dropped unless kept, forms, orders and
// service rows already dealt with.
bool FirstEditionClosing::company_tables() {
    Rows accounts;
    if (accounts.open(table_in(build_dir_, account_cls::ACCOUNT()), true)) {
        rewrite(accounts, [&](std::string& rec) {
            // Both opening and current balance start at 0 in the new company's account table.
            accounts.put(rec, names::ACCOUNT::Fld::ACOPBAL(), Value(0));
            accounts.put(rec, names::ACCOUNT::Fld::ACCURBAL(), Value(0));
            return true;
        });
        accounts.close();
    }
    // With MDISCONTINUED set, customers and suppliers of status "D" stay and neither table is
    // touched.
    if (!MDISCONTINUED) {
        prune(table_in(build_dir_, common_cls::CUSTOMER()), [](Rows& t, const char* rec) {
            return rt::rtrim(rt::string_or_empty(t.get(rec, names::CUSTOMER::Fld::CUSTATUS()))) == "D";
        });
        prune(table_in(build_dir_, common_cls::SUPPLIER()), [](Rows& t, const char* rec) {
            return rt::rtrim(rt::string_or_empty(t.get(rec, names::SUPPLIER::Fld::SUSTATUS()))) == "D";
        });
    }
    prune(table_in(build_dir_, document_cls::FORMHDR()), [](Rows& t, const char* rec) {
        // Drops every form whose status is not "N", an empty status included.
        return rt::rtrim(rt::string_or_empty(t.get(rec, names::FORMHDR::Fld::FHSTATUS()))) != "N";
    });
    prune(table_in(build_dir_, common_cls::C_FDDTL()), [](Rows& t, const char* rec) {
        // All four must hold for the row to go: ordered, supplied, and both invoice series and
        // number filled.
        return rt::is_true(t.get(rec, names::C_FDDTL::Fld::ORDERED())) &&
               rt::is_true(t.get(rec, names::C_FDDTL::Fld::SUPPLIED())) &&
               !rt::trimmed_string(t.get(rec, names::C_FDDTL::Fld::INVSR())).empty() &&
               !rt::trimmed_string(t.get(rec, names::C_FDDTL::Fld::INVSEQNO())).empty();
    });
    return true;
}

// The series the carried documents took, registered in the series table
// of the new year's folder.
namespace {
void write_series(const std::string& folder, const std::vector<std::pair<std::string, std::string>>& wanted) {
    // With nothing to register the table is not opened.
    if (wanted.empty()) return;
    Rows t;
    const core::CompanyFile series = core::CompanyFile::dbf(names::tables_kn_masters::cls::SERIES());
    // A series table that does not open ends the function without an error.
    if (!t.open(os::join_path(folder, series.name()), true)) return;
    std::vector<std::pair<std::string, std::string>> have;
    t.each([&](uint32_t, const char* rec) {
        have.emplace_back(rt::rtrim(rt::string_or_empty(t.get(rec, names::SERIES::Fld::SRSERIES()))),
                          rt::rtrim(rt::string_or_empty(t.get(rec, names::SERIES::Fld::SRLOCCODE()))));
    });
    for (const auto& [s, l] : wanted) {
        // Both sides are trimmed on the right, since table fields come padded with spaces: "A "
        // and "A" count as the same series.
        if (std::find(have.begin(), have.end(), std::pair{rt::rtrim(s), rt::rtrim(l)}) != have.end()) continue;
        std::string rec(t.table().record_length(), ' ');
        t.table().blank_record(rec.data());
        t.put(rec, names::SERIES::Fld::SRSERIES(), Value(s));
        t.put(rec, names::SERIES::Fld::SRLOCCODE(), Value(l));
        t.put(rec, names::SERIES::Fld::SRDESC(), Value("Transfered Series from Last Year"));
        t.append(rec);
        // The new pair joins the list at once, so two wanted pairs that differ only in trailing
        // spaces give one row.
        have.emplace_back(rt::rtrim(s), rt::rtrim(l));
    }
}
}  // namespace

// The new company's settings that change with the year, written into its
// own parameter table (the settings in memory stay the old company's): the
// last five years shifted by one, the closed company becoming the last
// year, and the new year's start date.
bool FirstEditionClosing::REFRESHNEWCOMPANY() {
    // Asks the system constants first and the global constants when the first answer is no string.
    auto now = [](rt::Symbol name) {
        Value v = core::setting(GOSYSCONST, name);
        if (!v.is_string()) v = core::setting(GOGLOBALCONST, name);
        return rt::string_or_empty(v);
    };
    // Four spaces take the place of a missing year, so the text keeps its width. A year from 1
    // April 2024 to 31 March 2025 reads "2024-2025".
    auto year_of = [](const Value& d) { return day(d) ? std::to_string(rt::day_to_ymd(day(d)).year) : std::string(4, ' '); };
    const std::string own =
        rt::alltrim(rt::string_or_empty(core::setting(GOCURCOMPANY, names::CURCOMPANYCLASS::Msg::ISNO())));
    const std::string own_years = year_of(core::setting(GOCURCOMPANY, names::CURCOMPANYCLASS::Msg::STARTDT())) + "-" +
                                  year_of(core::setting(GOCURCOMPANY, names::CURCOMPANYCLASS::Msg::ENDDT()));
    // {stored row name, value}: codes and year texts from one year back to five.
    // The second edition's links are its system constants' own.
    auto qx = [](const rt::Symbol& name) { return rt::string_or_empty(core::setting(GOSYSCONST, name)); };
    const bool second = second_edition_links_;
    // Each value moves one year back: what is now the last year becomes LAST2YEARCOIS, the one
    // before becomes LAST3YEARCOIS, and so on. All values are read into this list before a row is
    // written, so no link can pick up one already shifted.
    const std::vector<std::pair<std::string, std::string>> rows = {
        {"LASTYEARCOIS", own},
        {"SLASTYEARCO", own_years},
        {"LAST2YEARCOIS",
         second ? qx(names::SYSCONSTCLASS::Msg::LASTYEARCOIS()) : now(names::SYSCONSTCLASS::Msg::LASTYEARCOIS())},
        {"SSECLASTYEARCO",
         second ? qx(names::SYSCONSTCLASS::Msg::LASTYEARFY()) : now(names::SYSCONSTCLASS::Msg::SLASTYEARCO())},
        {"LAST3YEARCOIS", second ? qx(names::SYSCONSTCLASS::Msg::SECONDLASTYEARCOIS())
                                 : now(names::SYSCONSTCLASS::Msg::SECLASTYEARCOIS())},
        {"STHILASTYEARCO",
         second ? qx(names::SYSCONSTCLASS::Msg::SECONDLASTYEARFY()) : now(names::SYSCONSTCLASS::Msg::SSECLASTYEARCO())},
        {"LAST4YEARCOIS", second ? qx(names::SYSCONSTCLASS::Msg::THIRDLASTYEARCOIS())
                                 : now(names::SYSCONSTCLASS::Msg::THILASTYEARCOIS())},
        {"SFOULASTYEARCO",
         second ? qx(names::SYSCONSTCLASS::Msg::THIRDLASTYEARFY()) : now(names::SYSCONSTCLASS::Msg::STHILASTYEARCO())},
        {"LAST5YEARCOIS", second ? qx(names::SYSCONSTCLASS::Msg::FOURTHLASTYEARCOIS())
                                 : now(names::SYSCONSTCLASS::Msg::FOULASTYEARCOIS())},
        {"SFIVLASTYEARCO",
         second ? qx(names::SYSCONSTCLASS::Msg::FOURTHLASTYEARFY()) : now(names::SYSCONSTCLASS::Msg::SFOULASTYEARCO())},
        {"SDATE", CONVERTINTOSTR(Value::date(MCLOSINGDATE.date_value() + 1), "D")},
    };
    const std::string keep = rt::settings().default_dir;
    // The parameter table is looked for in the default folder, so that is turned to the build
    // folder for the rest of this method.
    rt::settings().default_dir = build_dir_;
    // Puts the old folder back on every way out, an error thrown in between included. Without it
    // the running program would go on working in the new year's folder.
    struct Back {
        std::string dir;
        ~Back() { rt::settings().default_dir = dir; }
    } back{keep};
    // Without a parameter table the closing goes on, and the user gets a notice instead of an
    // error.
    if (!settings::knparam_exists()) {
        notices_.push_back("The new year has no parameter table: its last-year links and start date are not set");
        return true;
    }
    settings::knparam_check_orders();
    std::unique_ptr<settings::ParamTable> t = settings::ParamTable::open();
    if (!t) return fail("The new year's parameter table could not be opened");
    const std::string principal = PCOMP.empty() ? "1" : PCOMP;
    for (const auto& [name, value] : rows) {
        // find sets the row that write_value then changes, so the two must stay together without
        // another find between them.
        if (t->find(" ", name)) {
            if (!t->write_value(value)) return fail("The new year's parameter table is held by another user");
        } else if (!t->append("REZU.DBF", " ", name, value)) {
            return fail("The new year's settings could not be written");
        }
        // A copy kept under the principal's code is read after the shared one.
        if (t->find(principal, name) && !t->write_value(value))
            return fail("The new year's parameter table is held by another user");
    }
    return true;
}

// Runs the steps one after another and stops at the first that returns false. Cancelling is asked
// before each step, so a step that has begun is finished. A thrown rt::Error becomes the closing's
// error text here; other exceptions pass through.
bool FirstEditionClosing::run_steps(const std::vector<std::pair<const char*, std::function<bool()>>>& steps) {
    try {
        for (const auto& [text, run] : steps) {
            // Returns false like a failure but sets no error text here.
            if (cancelled()) return false;
            step(text);
            if (!run()) return false;
        }
    } catch (const rt::Error& e) {
        return fail("The pending documents could not be carried into the new year: " + e.text());
    }
    return true;
}

// The carry steps of one principal's pass, in the closing's order, after
// the move of the principal's documents of the new year.
bool FirstEditionClosing::carry_pass() {
    // Whether slips were taken out of the old year (its balances are then
    // validated as the commit leaves them).
    bool transferred = false;
    // Most carries return false when switched off or refused. The test of error_ turns that into
    // "go on", so only a step that called fail stops the pass. The lambdas hold transferred by
    // reference, so the balance step sees what the slip step set. Held stock comes after the
    // balances, because it adds to their openings, and the stock history comes last, when the
    // moved lines are known.
    return run_steps({
        {"Carrying pending credit and debit notes", [&] { return TRANSFERPENDINGCRNOTE() || error_.empty(); }},
        {"Carrying pending purchase returns", [&] { return TRANSFERPURCHASERETURN() || error_.empty(); }},
        {"Carrying pending sales challans",
         [&] {
             // MDELPACK chooses the carry that takes slips out of the old year. The other one only
             // copies and marks, and leaves transferred false.
             return (MDELPACK ? TRANSFERPENDINGPKSLIPOLD(transferred) : TRANSFERPENDINGPKSLIP()) || error_.empty();
         }},
        {"Genrating Order No", [&] { return TRANSFERPENDINGPURCHORD() || error_.empty(); }},
        {"Carrying pending sales orders", [&] { return TRANSFERPENDINGSALESORDER() || error_.empty(); }},
        {"Carrying unpaid bills of sales persons", [&] { return TRANSFERUNPAIDBILLSOFSALESPERSON() || error_.empty(); }},
        {"Update Balances Please Wait.. ", [&] { return UPDATEBALANCE(transferred); }},
        {"Restoring Files Please Wait.. ",
         [&] { return REFRESHNEWCOMPANY() && (!LRECALCPRODBAL || validate_new_year()); }},
        {"Genrating Hold Stock", [&] { return TRANSFERHOLDRELESE() || error_.empty(); }},
        {"Keeping the stock ledger as history", [&] { return COPYSTOCKFILE(PCOMP); }},
    });
}

// The steps made once, after the principals' passes.
bool FirstEditionClosing::carry_once() {
    // These tables carry no principal's prefix, so one run is enough. The series come last, when
    // series_ holds the pairs of all passes.
    return run_steps({
        {"Carrying the VAT credit", [&] { return TRANSFERVATCREDIT(); }},
        {"Updating Records Please Wait...", [&] { return company_tables(); }},
        {"Checking Record in File RCHDR", [&] { return check_receipts(); }},
        {"Update Bank Recon Please Wait.. ", [&] { return TRANSFERBANKRECN(); }},
        {"Update Intcrdrnote Please Wait.. ", [&] { return TRANSFERPENDINGINTCRDR(); }},
        {"Update Chqissue Please Wait.. ", [&] { return TRANSFERCHEQUEISSUE(); }},
        {"Registering the carried series",
         [&] {
             write_series(build_dir_, series_);
             return true;
         }},
    });
}

// Carries notes and slips between two given folders without the rest of the closing. It sets up a
// FirstEditionClosing, calls the two carries on it directly and returns what they left in its
// state.
WholesaleCarry carry_wholesale(const Value& date, const std::string& old_folder, const std::string& new_folder,
                               bool slips, bool notes, bool widen) {
    WholesaleCarry out;
    FirstEditionClosing c(date);
    c.OLDDIR = old_folder;
    // The build folder is the new folder itself, so the rows are written straight into it.
    c.NEWDIR = c.build_dir_ = new_folder;
    // Without a prefix the plain table names are used, and the noted changes are filed under the
    // plain names as well.
    c.PCOMP.clear();
    c.MTRANSPKSLIP = slips;
    // Also lets notes without CHADJ through, as carry_notes tests this switch for them.
    c.MTRANSCRNOTE = widen;
    try {
        bool done = true;
        if (notes) done = c.carry_notes(stock_cls::CRDRHDR(), stock_cls::CRDRDTL(), {"o", "m"}, true);
        if (slips) {
            done = c.TRANSFERPENDINGPKSLIP();
            // False without an error can only mean that the new year already holds slips, because
            // the switch for the step is on at this point.
            out.refused = !done && c.error_.empty();
        }
        (void)done;
        // After an error no series is registered.
        if (c.error_.empty()) write_series(new_folder, c.series_);
    } catch (const rt::Error& e) {
        c.fail("The wholesale documents could not be carried into the new year: " + e.text());
    }
    out.error = c.error_;
    out.carried = c.carried_;
    out.notices = c.notices_;
    // Nothing is written to the old year here. The caller gets the record numbers of the old
    // packing lines noted as carried and has to mark them itself.
    for (const FirstEditionClosing::OldChange& ch : c.changes_)
        if (ch.table == "PACKING") out.marked.push_back(ch.recno);
    return out;
}

}  // namespace closing

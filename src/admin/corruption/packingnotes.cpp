/*
 * Converts packing-slip credit and debit notes into ordinary notes of series "o", renumbering the
 * header, its lines and their stock rows together and linking the packing slip to the new number.
 * The work goes principal by principal: indexes are rebuilt, the note tables are read into memory,
 * and the passes of Conversion write through one undo log that is committed only when all of them
 * succeed. The passes find records in memory, so a write to a field they search by must be
 * mirrored there. GENSEQNONEW supplies new numbers and UPDATECHNETAMT the amounts, both from the
 * tables themselves.
 */
#include "admin/corruption/packingnotes.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <mutex>
#include <utility>
#include <vector>

#include "admin/corruption/commands.h"
#include "admin/corruption/integrity.h"
#include "admin/corruption/names.fn.h"
#include "admin/corruption/repairkit.h"
#include "admin/names.cls.h"
#include "admin/pcompany.names.h"
#include "core/context.h"
#include "core/dbfserver.h"
#include "core/dbfserver.names.h"
#include "core/maintlock.h"
#include "core/names.cls.h"
#include "core/tableof.h"
#include "core/undolog.h"
#include "platform/dbf/messages.h"
#include "platform/gui/messages.h"
#include "platform/runtime/block.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/error.h"
#include "platform/runtime/faultstep.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/object.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/text.h"
#include "settings/knconst.names.h"
#include "settings/sysconst.names.h"
#include "tables/common/batch.names.h"
#include "tables/common/names.cls.h"
#include "tables/common/taxtype.names.h"
#include "tables/exchange/exchange.names.h"
#include "tables/kit/attached.h"
#include "tables/kit/events.h"
#include "tables/kit/values.h"
#include "tables/kn-documents/names.cls.h"
#include "tables/kn-stock/names.cls.h"
#include "tables/kn-stock/names.msg.h"
#include "tables/kn-stock/notes.h"
#include "tables/kn-stock/notes.names.h"
#include "tables/kn-stock/pkhdr.names.h"
#include "tables/kn-stock/stock.names.h"
#include "tables/kn-stock/stockrows.h"
#include "trade/cdnotes.h"
#include "trade/taxline.h"
#include "util/context.h"
#include "util/files.h"
#include "util/ui.h"

using rt::Value;

namespace corruption {

namespace packingnotes_cpp {

using namespace repairkit;

// A note header as the passes see it. read() and orphan_headers() fill it by position, so a member
// added or moved here must be moved there too. The keys are plain text with the number at a fixed
// width, for example "o" + "A" + "000012", which makes text order equal number order within a
// sub-series.
struct Header {
    long rec = 0;
    std::string series, ssr, phssr;
    int seqno = 0, phseqno = 0;
    Value date, stockist;
    std::string key() const { return series + ssr + six(seqno); }
    std::string slip_key() const { return phssr + six(phseqno); }
};

// A note line, also filled by position in read(). Besides its own number it carries what leads to
// other records: sicmsr and sicmseri help build the key of its stock row, phssr and phseqno name
// the packing slip it is tied to.
struct Line {
    long rec = 0;
    std::string series, ssr, type, sicmsr, sicmseri, phssr;
    int seqno = 0, phseqno = 0;
    Value date, stockist;
    std::string key() const { return series + ssr + six(seqno); }
    std::string slip_key() const { return phssr + six(phseqno); }
};

// Records of a table found by a key, in the order the table's tag gives
// equal keys (record order).
class Keyed {
public:
    // Inserts at the sorted place, so records 7 and then 3 added under one key stand as 3, 7 and
    // first() gives 3. Duplicate keys are kept, not replaced.
    void add(const std::string& key, long rec) {
        auto& v = by_key_[key];
        v.insert(std::upper_bound(v.begin(), v.end(), rec), rec);
    }
    // Takes the record out of its old key before adding it to the new one. That is what lets
    // several note lines share one stock key: once record 3 has moved away, first() gives 7 to the
    // next line.
    void move(const std::string& from, const std::string& to, long rec) {
        auto it = by_key_.find(from);
        if (it != by_key_.end())
            it->second.erase(std::remove(it->second.begin(), it->second.end(), rec), it->second.end());
        add(to, rec);
    }
    // Gives 0 both for a key never seen and for one whose records have all moved away; callers
    // read 0 as "no record".
    long first(const std::string& key) const {
        auto it = by_key_.find(key);
        return it == by_key_.end() || it->second.empty() ? 0 : it->second.front();
    }

private:
    std::map<std::string, std::vector<long>> by_key_;
};

// A principal's note tables read once, the records found in memory while
// the passes write through the undo log.
class Conversion {
public:
    // Keeps references only, so the four tables and the log must outlive the object, as the locals
    // of convert_principal do.
    Conversion(DBFSERVER& hdr, DBFSERVER& dtl, core::TableOf<STOCK>& stock, DBFSERVER& slips, core::UndoLog& log)
        : hdr_(hdr), dtl_(dtl), stock_(stock), slips_(slips), log_(log) {}

    // Meant for one call on a fresh object, since read() appends to the lists. On false the caller
    // must not commit the log, and error() holds the text to show.
    bool run();
    long converted() const { return converted_; }
    const std::string& error() const { return error_; }

private:
    void read();
    bool pass_series_k();
    bool pass_tied_to_slips();
    bool pass_marked();
    bool orphan_headers();

    // The next number of series "o" in a sub-series: one above the highest
    // in the number order, else 1.
    int next_in_sub_series(const std::string& ssr) const;
    // One above the last header of series "o" in the number order (every
    // sub-series), at least 1.
    int next_of_series_o() const;

    // Writes fields of a record under its lock through the log; FALSE (and
    // the run stops, to be undone) when the record stays locked.
    bool write(DBFSERVER& t, long rec, const Fields& fields, const char* what);
    // The stock line of a key, renumbered.
    bool move_stock(const std::string& key, const std::string& sr, int seqno, const std::string* series);
    // The note line converted into series "o".
    bool write_line(Line& l, const std::vector<std::pair<rt::Symbol, Value>>& fields);
    // The header converted with its reference, and its packing slip linked.
    bool write_header(Header& h, int new_no, bool replacement, const std::string& reference, int phseqno_after,
                      long slip, bool slip_sub_series);

    // A slip's key is its series and its number without a sub-series, for example "A" + "000012".
    // The result is 0 when no such slip exists.
    long slip_of(const std::string& series, int seqno) const { return slips_key_.first(series + six(seqno)); }

    DBFSERVER& hdr_;
    DBFSERVER& dtl_;
    core::TableOf<STOCK>& stock_;
    DBFSERVER& slips_;
    core::UndoLog& log_;
    // The passes keep pointers into headers_ and lines_, so neither may grow while a pass runs.
    // Only orphan_headers() adds to headers_, after the last pass has dropped its pointers.
    std::vector<Header> headers_;
    std::vector<Line> lines_;
    Keyed stock_key_, slips_key_;
    // The number of a header that may have to be made again, with the date and stockist of the
    // first line found under it.
    struct Orphan {
        std::string series, ssr;
        int seqno;
        Value date, stockist;
    };
    std::vector<Orphan> orphans_;
    long converted_ = 0;
    std::string error_;
};

void Conversion::read() {
    // Order 0 walks the tables in record order, without an index. The number order is set again
    // after the walk for headers and lines, because the later searches by key depend on it.
    hdr_.lib_setorder(Value(0));
    for (hdr_.go_top(); !hdr_.eof(); hdr_.skip(1))
        headers_.push_back({hdr_.recno(), tables::field_text(hdr_, names::CRDRHDR::Fld::CHSERIES()),
                            tables::field_text(hdr_, names::CRDRHDR::Fld::CHSSR()),
                            tables::field_text(hdr_, names::CRDRHDR::Fld::CHPHSSR()),
                            number(hdr_, names::CRDRHDR::Fld::CHSEQNO()),
                            number(hdr_, names::CRDRHDR::Fld::CHPHSEQNO()), hdr_.get(names::CRDRHDR::Fld::CHDATE()),
                            hdr_.get(names::CRDRHDR::Fld::CHSTOCKIST())});
    hdr_.lib_setorder(names::CRDRHDR::Tag::CH_NO());
    dtl_.lib_setorder(Value(0));
    for (dtl_.go_top(); !dtl_.eof(); dtl_.skip(1))
        lines_.push_back({dtl_.recno(), tables::field_text(dtl_, names::CRDRDTL::Fld::CDSERIES()),
                          tables::field_text(dtl_, names::CRDRDTL::Fld::CDSSR()),
                          tables::field_text(dtl_, names::CRDRDTL::Fld::CDTYPE()),
                          tables::field_text(dtl_, names::CRDRDTL::Fld::CDSICMSR()),
                          tables::field_text(dtl_, names::CRDRDTL::Fld::CDSICMSERI()),
                          tables::field_text(dtl_, names::CRDRDTL::Fld::CDPHSSR()),
                          number(dtl_, names::CRDRDTL::Fld::CDSEQNO()), number(dtl_, names::CRDRDTL::Fld::CDPHSEQNO()),
                          dtl_.get(names::CRDRDTL::Fld::CDDATE()), dtl_.get(names::CRDRDTL::Fld::CDSTOCKIST())});
    dtl_.lib_setorder(names::CRDRDTL::Tag::CD_NO());
    stock_.lib_setorder(Value(0));
    // Stock is keyed by STSR first and STSERIES second, then the number. move_stock and its
    // callers must build their keys in this same sequence or no row is found.
    for (stock_.go_top(); !stock_.eof(); stock_.skip(1))
        stock_key_.add(tables::field_text(stock_, names::STOCK::Fld::STSR()) +
                           tables::field_text(stock_, names::STOCK::Fld::STSERIES()) +
                           six(number(stock_, names::STOCK::Fld::STSEQNO())),
                       stock_.recno());
    slips_.lib_setorder(Value(0));
    for (slips_.go_top(); !slips_.eof(); slips_.skip(1))
        slips_key_.add(tables::field_text(slips_, names::PKHDR::Fld::PHSERIES()) +
                           six(number(slips_, names::PKHDR::Fld::PHSEQNO())),
                       slips_.recno());
}

int Conversion::next_in_sub_series(const std::string& ssr) const {
    // The sub-series comes from the data: the condition is a block, never a
    // text compiled with it.
    const Value series_o(rt::make_block(
        [this, ssr](rt::Args) {
            return Value(tables::field_text(hdr_, names::CRDRHDR::Fld::CHSERIES()) == "o" &&
                         tables::field_text(hdr_, names::CRDRHDR::Fld::CHSSR()) == ssr);
        },
        "CHSERIES=='o' .and. CHSSR==cSSR"));
    // The number is read from the table and not from headers_, so a note converted just before
    // already counts: with "oA000012" as the last one, sub-series "A" gets 13. It has to be asked
    // for afresh for each note, before that note is written.
    return static_cast<int>(GENSEQNONEW(hdr_, names::CRDRHDR::Tag::CH_NO(), series_o, ssr, names::CR2HDR::Fld::CHSSR(),
                                        names::CR2HDR::Fld::CHSEQNO(), "o"));
}

int Conversion::next_of_series_o() const {
    const Header* last = nullptr;
    // Works on headers_, which write_header keeps current, so notes converted by the earlier
    // passes and by this one are counted. Equal keys fall to the higher record number, as an index
    // would put them.
    for (const Header& h : headers_)
        if (h.series == "o" && (!last || h.key() > last->key() || (h.key() == last->key() && h.rec > last->rec)))
            last = &h;
    return std::max(1, last ? last->seqno + 1 : 1);
}

bool Conversion::write(DBFSERVER& t, long rec, const Fields& fields, const char* what) {
    // A false result travels up through the pass and run() to convert_principal, which returns
    // without committing. Every caller therefore has to stop at once and must not go on to the
    // next record.
    if (rewrite(log_, t, rec, fields, "noteconversion")) return true;
    error_ = std::string("A ") + what + " is in use on another computer: no note was converted.";
    return false;
}

// Renumbers the first stock row still standing under the key and re-files it in memory. With key
// "kA000012", sr "o" and seqno 13 the row ends under "oA000013". A null series leaves the row's
// own series as it is.
bool Conversion::move_stock(const std::string& key, const std::string& sr, int seqno, const std::string* series) {
    const long rec = stock_key_.first(key);
    if (rec == 0) return true;  // a stock line not found stays as it is
    std::vector<std::pair<rt::Symbol, Value>> f{{names::EXSTOCK::Fld::STSR(), Value(sr)},
                                                {names::EXSTOCK::Fld::STSEQNO(), Value(seqno)}};
    // The second character of the key is the stock series, which is needed for the new key when no
    // other series is given.
    std::string new_series = key.substr(1, 1);
    if (series) {
        f.emplace_back(names::STOCK::Fld::STSERIES(), Value(*series));
        new_series = *series;
    }
    if (!write(stock_, rec, f, "stock line")) return false;
    // Done only after the write succeeded, so the memory index never runs ahead of the table.
    stock_key_.move(key, sr + new_series + six(seqno), rec);
    return true;
}

// Writes the line and then copies the fields that later searches use back into l. A pass that
// starts writing another searched field has to add it here, or later passes will select lines by
// the old value.
bool Conversion::write_line(Line& l, const std::vector<std::pair<rt::Symbol, Value>>& fields) {
    if (!write(dtl_, l.rec, fields, "note line")) return false;
    for (const auto& [field, v] : fields) {
        if (field == names::CR2DTL::Fld::CDSERIES()) l.series = rt::string_or_empty(v);
        if (field == names::CNDTLLP::Fld::CDSSR()) l.ssr = rt::string_or_empty(v);
        if (field == names::CNDTLLP::Fld::CDSEQNO()) l.seqno = static_cast<int>(v.as_int());
        if (field == names::CR2DTL::Fld::CDPHSEQNO()) l.phseqno = static_cast<int>(v.as_int());
        if (field == names::CR2DTL::Fld::CDSICMSR()) l.sicmsr = rt::string_or_empty(v);
    }
    return true;
}

// Must be called after the note's lines carry new_no, because the amounts are summed from the
// lines found under that number. A phseqno_after below 0 leaves the header's slip number alone,
// while 0 clears it. The sub-series of the header never changes here.
bool Conversion::write_header(Header& h, int new_no, bool replacement, const std::string& reference, int phseqno_after,
                              long slip, bool slip_sub_series) {
    std::vector<std::pair<rt::Symbol, Value>> f;
    // CHREPLDATE is set only when the caller met a line of type "M"; otherwise the field keeps its
    // value.
    if (replacement) f.emplace_back(names::CRDRHDR::Fld::CHREPLDATE(), h.date);
    f.emplace_back(names::CRDRHDR::Fld::CHREFDATE(), h.date);
    f.emplace_back(names::CRDRHDR::Fld::CHREFNO(), Value(reference));
    f.emplace_back(names::CRDRHDR::Fld::CHADJ(), Value(true));
    f.emplace_back(names::CRDRHDR::Fld::CHPOSTING(), Value(false));
    f.emplace_back(names::CRDRHDR::Fld::CHSERIES(), Value("o"));
    f.emplace_back(names::CRDRHDR::Fld::CHSEQNO(), Value(new_no));
    if (phseqno_after >= 0) f.emplace_back(names::CRDRHDR::Fld::CHPHSEQNO(), Value(phseqno_after));
    if (!write(hdr_, h.rec, f, "note")) return false;
    h.series = "o";
    h.seqno = new_no;
    if (phseqno_after >= 0) h.phseqno = phseqno_after;
    // The amounts from the lines now under the new number.
    hdr_.go_to(h.rec);
    double replacement_balance = 0;
    const double net = UPDATECHNETAMT(hdr_, dtl_, "o", new_no, replacement_balance, h.ssr);
    if (!write(hdr_, h.rec,
               {{names::CRDRHDR::Fld::CHNETAMT(), Value(net)},
                {names::CRDRHDR::Fld::CHREPLBAL(), Value(replacement_balance)}},
               "note"))
        return false;
    // Counts within this run only; convert_principal adds it to the result after the commit, so an
    // undone run adds nothing.
    ++converted_;
    if (slip == 0) return true;  // no packing slip of that number: only its link is left undone
    std::vector<std::pair<rt::Symbol, Value>> s{{names::PKHDR::Fld::PHCRDRSR(), Value("o")},
                                                {names::PKHDR::Fld::PHCRDRNO(), Value(new_no)}};
    if (slip_sub_series) s.emplace_back(names::PKHDR::Fld::PHCRDRSSR(), Value(h.ssr));
    return write(slips_, slip, s, "packing slip");
}

// Notes of series "k", in number order.
bool Conversion::pass_series_k() {
    // The notes are collected before any is changed, because write_header alters the series that
    // selects them. Sorting pointers leaves headers_ itself in place.
    std::vector<Header*> notes;
    for (Header& h : headers_)
        if (h.series == "k") notes.push_back(&h);
    std::stable_sort(notes.begin(), notes.end(), [](const Header* a, const Header* b) { return a->key() < b->key(); });
    for (Header* h : notes) {
        const std::string ssr = h->ssr;
        // The old number is kept aside since write_header overwrites h->seqno, while the lines,
        // the slip and the reference text are still found or built by the old one.
        const int old = h->seqno;
        const int new_no = next_in_sub_series(ssr);
        const long slip = slip_of(ssr, old);
        bool has_lines = false, replacement = false;
        for (Line& l : lines_) {
            // A converted line has series "o" from then on and no longer passes this test, so it
            // cannot be taken by a second header with the same key.
            if (l.series != "k" || l.ssr != ssr || l.seqno != old) continue;
            has_lines = true;
            // The stock key uses the line's present number, so the stock is moved before
            // write_line changes it. Lines of type "R" have their stock under "k" and go to "o";
            // those of type "M" have it under "l" and go to "r".
            if (l.type == "R" && !move_stock("k" + ssr + six(l.seqno), "o", new_no, &ssr)) return false;
            if (l.type == "M") {
                replacement = true;
                if (!move_stock("l" + ssr + six(l.seqno), "r", new_no, &ssr)) return false;
            }
            if (!write_line(l, {{names::CR2DTL::Fld::CDSICMSR(), Value("")},
                                {names::CR2DTL::Fld::CDSICMNO(), Value(0)},
                                {names::CR2DTL::Fld::CDSERIES(), Value("o")},
                                {names::CNDTLLP::Fld::CDSSR(), Value(ssr)},
                                {names::CNDTLLP::Fld::CDSEQNO(), Value(new_no)}}))
                return false;
        }
        if (has_lines) {
            if (!write_header(*h, new_no, replacement, "Challan No. " + std::to_string(old), -1, slip, true))
                return false;
        } else {
            // A note without lines is only marked, with capital "K", which hands it to
            // pass_marked. Keeping "k" would hide it from that pass.
            if (!write(hdr_, h->rec, {{names::CRDRHDR::Fld::CHSERIES(), Value("K")}}, "note")) return false;
            h->series = "K";
        }
        tables::let_window_events_run();
    }
    return true;
}

// Notes tied to a packing slip by its sub-series and number, in the order
// of that reference from "A000001" on.
bool Conversion::pass_tied_to_slips() {
    const std::string start = "A" + six(1);
    std::vector<Header*> notes;
    // The comparison is on text, so a slip key without a sub-series, such as "000005", sorts below
    // "A000001" and is left out, as is a header with slip number 0.
    for (Header& h : headers_)
        if (h.phseqno != 0 && h.slip_key() >= start) notes.push_back(&h);
    std::stable_sort(notes.begin(), notes.end(),
                     [](const Header* a, const Header* b) { return a->slip_key() < b->slip_key(); });
    for (Header* h : notes) {
        const std::string ssr = h->ssr, phssr = h->phssr;
        const int phseqno = h->phseqno;
        const int new_no = next_in_sub_series(ssr);
        bool replacement = false;
        // The note's own lines not tied to the slip: their header is made
        // again at the end when none is left under their number.
        for (const Line& l : lines_)
            if (l.series == h->series && l.ssr == ssr && l.seqno == h->seqno && l.phseqno == 0) {
                const bool listed = std::any_of(orphans_.begin(), orphans_.end(), [&](const Orphan& o) {
                    return o.series == l.series && o.seqno == l.seqno && o.ssr == l.ssr;
                });
                if (!listed) orphans_.push_back({l.series, l.ssr, l.seqno, l.date, l.stockist});
            }
        const long slip = slip_of(phssr, phseqno);
        std::vector<Line*> tied;
        // Lines are chosen by slip alone, not by the note number they stand under, and collected
        // first because write_line sets the phseqno tested here to 0.
        for (Line& l : lines_)
            if (l.phseqno == phseqno && l.phssr == phssr) tied.push_back(&l);
        std::stable_sort(tied.begin(), tied.end(),
                         [](const Line* a, const Line* b) { return a->slip_key() < b->slip_key(); });
        for (Line* l : tied) {
            // The first letter of the stock key is derived from the line's sicmsr, not from its
            // series. For type "M" the second letter of the pair is used instead, and the stock
            // row keeps its own series because no new one is passed.
            const std::string note_sr = GETCDSR(Value(l->sicmsr));
            if (l->type == "R" && !move_stock(note_sr + l->sicmseri + six(l->seqno), "o", new_no, &ssr)) return false;
            if (l->type == "M") {
                replacement = true;
                const rt::Array pair = kn_stock::note_series_letters(Value(note_sr));
                const std::string second = rt::string_or_empty(pair.get(2));
                if (!move_stock(second + l->sicmseri + six(l->seqno), "r", new_no, nullptr)) return false;
            }
            // Clearing the slip number unties the line, so pass_marked, which looks for lines by
            // that number, does not take it again.
            if (!write_line(*l, {{names::CR2DTL::Fld::CDSERIES(), Value("o")},
                                 {names::CNDTLLP::Fld::CDSEQNO(), Value(new_no)},
                                 {names::CR2DTL::Fld::CDPHSEQNO(), Value(0)}}))
                return false;
        }
        // The 0 clears the slip number in the header as well, and the reference keeps it as text:
        // slip 57 leaves "Challan No. 57".
        if (!write_header(*h, new_no, replacement, "Challan No. " + std::to_string(phseqno), 0, slip, false))
            return false;
        tables::let_window_events_run();
    }
    return true;
}

// The "k" notes marked in the first pass: converted when lines carry their
// number as packing-slip number, else marked "k" again.
bool Conversion::pass_marked() {
    std::vector<Header*> notes;
    for (Header& h : headers_)
        if (h.series == "K") notes.push_back(&h);
    std::stable_sort(notes.begin(), notes.end(), [](const Header* a, const Header* b) { return a->key() < b->key(); });
    for (Header* h : notes) {
        const int old = h->seqno;
        const int new_no = next_of_series_o();
        bool has_lines = false, replacement = false;
        std::string line_series, slip_series;
        std::vector<Line*> tied;
        // For these notes the header's own number is compared with the packing-slip number of the
        // lines, whatever series the lines have.
        for (Line& l : lines_)
            if (l.phseqno == old) tied.push_back(&l);
        std::stable_sort(tied.begin(), tied.end(),
                         [](const Line* a, const Line* b) { return a->slip_key() < b->slip_key(); });
        for (Line* l : tied) {
            // The slip's series comes from the first tied line, while line_series ends up as that
            // of the last. Both are read before write_line, which would otherwise turn the series
            // into "o" before it reaches the reference text.
            if (!has_lines) slip_series = l->phssr;
            has_lines = true;
            line_series = l->series;
            const std::string note_sr = GETCDSR(Value(l->sicmsr));
            if (l->type == "R" && !move_stock(note_sr + l->sicmseri + six(l->seqno), "o", new_no, nullptr))
                return false;
            if (l->type == "M") {
                replacement = true;
                const rt::Array pair = kn_stock::note_series_letters(Value(note_sr));
                if (!move_stock(rt::string_or_empty(pair.get(2)) + l->sicmseri + six(l->seqno), "r", new_no, nullptr))
                    return false;
            }
            if (!write_line(*l, {{names::CR2DTL::Fld::CDSERIES(), Value("o")},
                                 {names::CNDTLLP::Fld::CDSEQNO(), Value(new_no)}}))
                return false;
        }
        if (has_lines) {
            // The slip is looked up by the series found on the lines and, failing that, by the
            // note's sub-series. If neither exists slip stays 0 and write_header skips the link.
            long slip = slip_of(slip_series, old);
            if (slip == 0) slip = slip_of(h->ssr, old);
            if (!write_header(*h, new_no, replacement, "Inv.No. " + line_series + six(old), -1, slip, false))
                return false;
        } else {
            // Takes the mark off again, so a note for which no lines were found ends the run as
            // "k" and is not counted as converted.
            if (!write(hdr_, h->rec, {{names::CRDRHDR::Fld::CHSERIES(), Value("k")}}, "note")) return false;
            h->series = "k";
        }
        tables::let_window_events_run();
    }
    return true;
}

bool Conversion::orphan_headers() {
    for (const Orphan& o : orphans_) {
        // A header may still stand under the number, for instance another record with the same
        // key; then nothing is added.
        const bool there = std::any_of(headers_.begin(), headers_.end(), [&](const Header& h) {
            return h.series == o.series && h.ssr == o.ssr && h.seqno == o.seqno;
        });
        if (there) continue;
        // The new record is appended through the log, so that undoing the run covers it like the
        // changed ones.
        if (!log_.append(hdr_)) {
            error_ = "A note header could not be added: no note was converted.";
            return false;
        }
        log_.put_all(hdr_, {{names::CRDRHDR::Fld::CHSERIES(), Value(o.series)},
                            {names::CRDRHDR::Fld::CHSSR(), Value(o.ssr)},
                            {names::CRDRHDR::Fld::CHSEQNO(), Value(o.seqno)},
                            {names::CRDRHDR::Fld::CHDATE(), o.date},
                            {names::CRDRHDR::Fld::CHSTOCKIST(), o.stockist}});
        hdr_.COMMITANDUNLOCK();
        rt::fault_step("noteconversion");
        // Added to memory too, so that headers_ goes on matching the table. The slip fields are
        // empty and 0.
        headers_.push_back({hdr_.recno(), o.series, o.ssr, "", o.seqno, 0, o.date, o.stockist});
    }
    return true;
}

bool Conversion::run() {
    read();
    // The order matters: the first pass sets the "K" marks that the third one reads, the second
    // unties the lines the third must not see, and the missing headers can be judged only when all
    // renumbering is done. The first false skips the rest.
    return pass_series_k() && pass_tied_to_slips() && pass_marked() && orphan_headers();
}

// Rebuilds the index files of the tables through the file-maintenance
// runner (refused, and the existing indexes used, while another station
// works in the company).
void rebuild_indexes(std::initializer_list<const char*> classes, const std::string& prefix) {
    rt::Array rows;
    for (const char* c : classes) rows.add(Value(rt::Array{Value(c), Value(prefix)}));
    rt::Ref<rt::Object> runner = rt::try_create(names::core::cls::TBFILESYSTEM(), {Value(rows)});
    // If the runner could not be created, the step is skipped and the conversion goes on with the
    // indexes as they are.
    if (runner) rt::send(*runner, gui::msg::SHOW(), {Value("I"), Value(true), Value(false)});
}

// One principal's (or the company's own) conversion, whole or absent.
bool convert_principal(const std::string& prefix, NoteConversion& out) try {
    rebuild_indexes({"STOCK", "CRDRHDR", "CRDRDTL", "TAXTYPE"}, prefix);
    core::UndoLog log;
    if (!log.ok()) {
        out.error = log.refused("no note was converted");
        return false;
    }
    Table hdr(names::tables_kn_stock::cls::CRDRHDR(), names::CRDRHDR::Tag::CH_NO()),
        dtl(names::tables_kn_stock::cls::CRDRDTL(), names::CRDRDTL::Tag::CD_NO()),
        stock(names::tables_kn_stock::cls::STOCK(), names::STOCK::Tag::St_no()),
        slips(names::tables_kn_stock::cls::PKHDR(), names::PKHDR::Tag::PH_NO());
    core::TableOf<STOCK>* lines = stock.t.get();
    if (!hdr.t || !dtl.t || !lines || !slips.t) {
        out.error = "The note, stock or packing-slip tables could not be opened: no note was converted.";
        return false;
    }
    // The runtime counts errors it has handled itself. Such an error need not make a write return
    // false, so the count before the run is compared with the count after it.
    const unsigned long errors = rt::errors_handled();
    Conversion c(*hdr.t, *dtl.t, *lines, *slips.t, log);
    const bool done = c.run();
    if (!done) {
        out.error = c.error();
        return false;  // the log puts back what was written
    }
    // A write that failed on the way gives the principal's conversion back.
    if (rt::errors_handled() != errors) {
        log.roll_back();
        out.error = "A row could not be written (the disk may be full): no note was converted.";
        return false;
    }
    // Only from here on does the conversion stand. The commit is per principal, so a later
    // principal's failure leaves this one converted.
    log.commit();
    out.converted += c.converted();
    return true;
} catch (const core::LogRefused&) {
    out.error = core::refusal_text("no note was converted");
    return false;
}

}  // namespace packingnotes_cpp

// Sums the lines of one note, returns amount plus tax, and puts the balance of the replacement
// lines into replacement. The header table must stand on the note; both tables are back on their
// records afterwards, and the line table in its former order.
double UPDATECHNETAMT(DBFSERVER& headers, DBFSERVER& lines, const std::string& series, double entry,
                      double& replacement, const std::string& sub_series) {
    using namespace packingnotes_cpp;
    double repl = 0, mrp = 0, amount = 0, tax = 0;
    const long hdr_at = headers.recno(), dtl_at = lines.recno();
    const Value order = Value(lines.indexord());
    Table taxes(names::tables_common::cls::TAXTYPE(), names::TAXTYPE::Tag::TX_NO()),
        batches(names::tables_common::cls::BATCH(), names::BATCH::Tag::BH_PB());
    const Value purchase_types(rt::create(names::tables_kn_documents::cls::PMINFO()));
    const Value option(trade::GETCDOPT(Value(series)));
    lines.lib_setorder(names::CRDRDTL::Tag::CD_NO());
    const int no = static_cast<int>(entry);
    // The key has the layout of Line::key(). Lines of one note stand together in this order, so
    // the loop ends at the first line that differs in series, sub-series or number; with no
    // matching line both results are 0.
    lines.seek(Value(series + sub_series + six(no)), false);
    for (; !lines.eof() && tables::field_text(lines, names::CRDRDTL::Fld::CDSERIES()) == series &&
           tables::field_text(lines, names::CRDRDTL::Fld::CDSSR()) == sub_series &&
           number(lines, names::CRDRDTL::Fld::CDSEQNO()) == no;
         lines.skip(1)) {
        const Value v = tables::CALCCDRECAMT({Value(&lines), Value(&headers), Value(taxes.t), Value(batches.t), option,
                                              Value(), purchase_types, Value()});
        // A result that is not a CDAMTINFO object adds nothing to the sums.
        if (auto* info = dynamic_cast<CDAMTINFO*>(v.is_object() ? v.object_value() : nullptr)) {
            // Lines with MRPTOMRPFLAG go only into the replacement balance, without tax; the
            // others make up the net amount.
            if (info->MRPTOMRPFLAG)
                (info->REPLFLAG ? repl : mrp) += info->DISCOUNTEDAMT();
            else {
                amount += info->DISCOUNTEDAMT();
                tax += info->TOTALTAX();
            }
        }
        tables::let_window_events_run();
    }
    // The order is put back before the record, so the final position is the one the caller had.
    lines.lib_setorder(order);
    lines.go_to(dtl_at);
    headers.go_to(hdr_at);
    int decimals = 2;
    // Whole units are used when ROUNDIT is on and the note's date is not before ROUNDDT, or
    // ROUNDDT holds no date. A net of 112.28 then becomes 112; otherwise two decimals are kept.
    if (GOSYSCONST.is_object() && rt::is_true(rt::access(GOSYSCONST, names::SYSCONSTCLASS::Msg::ROUNDIT()))) {
        const Value from = rt::access(GOSYSCONST, names::SYSCONSTCLASS::Msg::ROUNDDT());
        const Value date = headers.get(names::CRDRHDR::Fld::CHDATE());
        if (date.is_date() && (!from.is_date() || date.date_value() >= from.date_value())) decimals = 0;
    }
    // The sign of repl does not matter: mrp 500 with repl 120 or -120 gives 380. The balance can
    // be negative.
    replacement = rt::round_half_away(mrp - std::fabs(repl), decimals);
    return rt::round_half_away(amount + tax, decimals);
}

// Runs the conversion for every principal, or once with an empty prefix when there is just the
// company itself. The first failure stops the run and leaves written false, while converted still
// counts the principals committed before it.
NoteConversion convert_packing_notes() {
    using namespace packingnotes_cpp;
    NoteConversion out;
    // Refused before the box that announces the conversion.
    core::MaintenanceLock lock("Packing Slip Conversion");
    if (!lock.held_or_said()) {
        out.error = lock.refusal();
        return out;
    }
    util::ui().info_box(GOMAINWINDOW, "Packing Slip Conversion",
                        "All Packing Slip Cr/Dr Note(F5) Entries Converted to Cr/Dr Note");
    // PCOMP is changed for each principal in the loop, so the present value is kept and put back
    // after it, also when the loop breaks off.
    const Value kept_principal =
        GOKNCONST.is_object() ? rt::access(GOKNCONST, names::KNCONSTCLASS::Msg::PCOMP()) : Value();
    rebuild_indexes({"PCOMPANY"}, "");
    auto each = [&](const std::string& prefix) {
        if (!convert_principal(prefix, out)) {
            util::ui().error_box(GOMAINWINDOW, out.error);
            return false;
        }
        // Runs only after the principal's conversion was committed, so it works on the new
        // numbers.
        PACKINGREPOST(Value(true));
        return true;
    };
    bool whole = true;
    if (util::multi_principal()) {
        Table principals(names::admin::cls::PCOMPANY(), names::PCOMPANY::Tag::PC_CD());
        // The codes are gathered before the work starts, so the walk through the principals does
        // not depend on where the conversion leaves that table.
        std::vector<std::string> codes;
        if (principals.t)
            for (principals.t->go_top(); !principals.t->eof(); principals.t->skip(1))
                codes.push_back(tables::field_text(*principals.t, names::PCOMPANY::Fld::PCCODE()));
        for (const std::string& code : codes) {
            // A principal is passed over only if CHKVERUPD is registered and answers false;
            // without the function all are converted.
            if (rt::is_function(names::admin_corruption::fn::CHKVERUPD()) &&
                !rt::is_true(rt::call_function(names::admin_corruption::fn::CHKVERUPD(), {Value(code)})))
                continue;
            const std::string prefix = GETPCODE(Value(rt::alltrim(code)));
            rt::assign(GOKNCONST, names::KNCONSTCLASS::Msg::PCOMP(), Value(prefix));
            if (!each(prefix)) {
                whole = false;
                break;
            }
        }
        rt::assign(GOKNCONST, names::KNCONSTCLASS::Msg::PCOMP(), kept_principal);
    } else {
        whole = each("");
    }
    out.written = whole;
    return out;
}

// Finds the last record of a key range in the given order and returns its number plus 1, or 1 when
// the range is empty. The server's filter, order and record are restored on every way out,
// including an exception.
double GENSEQNONEW(DBFSERVER& server, const Value& order, const Value& filter, const std::string& key,
                   const rt::Symbol& key_field, const rt::Symbol& no_field, const std::string& prefix) {
    server.SUSPENDNOTIFICATION({});
    const Value kept_filter = server.FILTERUSUAL();
    const long kept_record = server.recno();
    const Value kept_order = Value(server.indexord());
    // A code block, a filter text, or none.
    auto set_filter = [&](const Value& f) {
        if (f.is_block())
            server.SETFILTER(f, Value());
        else if (f.is_string() && !rt::trim_view(f.string_value()).empty())
            server.SETFILTER(Value(), f);
        else
            server.CLEARFILTER();
    };
    // The record comes last, since setting a filter or an order may move the server.
    auto restore = [&] {
        set_filter(kept_filter);
        server.lib_setorder(kept_order);
        server.go_to(kept_record);
        server.RESETNOTIFICATION({});
    };
    double next = 1;
    try {
        set_filter(filter);
        if (!order.is_nil()) server.lib_setorder(order);
        // The limit: the range's key with its last character moved up (a
        // last character of code 255 is dropped and the one before moved).
        std::string limit = prefix + key;
        while (!limit.empty() && static_cast<unsigned char>(limit.back()) == 255) limit.pop_back();
        if (limit.empty()) {
            server.go_bottom();
        } else {
            // For prefix "o" and key "A" the limit is "oB". The soft seek stops at the first key
            // not below it, or at the end, and one step back is the last "oA" record if there is
            // one.
            limit.back() = static_cast<char>(static_cast<unsigned char>(limit.back()) + 1);
            server.seek(Value(limit), true);
            server.skip(-1);
        }
        // With an empty range the step back lands on a neighbour or before the first record, and
        // then next stays 1. Only the key field is compared, so it is the filter that keeps other
        // prefixes out.
        if (!server.eof() && !server.bof() && rt::string_or_empty(server.get(key_field)) == key) {
            const Value no = server.get(no_field);
            next = (no.is_number() ? no.number_value() : 0) + 1;
        }
    } catch (...) {
        restore();
        throw;
    }
    restore();
    return next;
}

void register_note_conversion_functions() {
    // Makes the function callable by name with loosely typed values. The server is checked first
    // because the C++ function takes a reference; field names may come as symbols or as texts.
    rt::register_function("GENSEQNONEW", [](rt::Args a) {
        DBFSERVER* server = tables::table_of(a[0]);
        if (!server) {
            rt::Error e = rt::Error::arg("GENSEQNONEW", {a[0]}, "Argument error: a data server expected");
            throw e;
        }
        auto symbol = [](const Value& v) {
            return v.is_symbol() ? v.symbol_value() : rt::Symbol(rt::string_or_empty(v));
        };
        return Value(GENSEQNONEW(*server, a[1], a[2], rt::string_or_empty(a[3]), symbol(a[4]), symbol(a[5]),
                                 rt::string_or_empty(a[6])));
    });
}

void add_note_conversion_commands(const rt::Class& main_window, const rt::Class& command_class) {
    // The result is dropped because convert_packing_notes shows a principal's failure itself, so
    // the command answers true either way.
    add_command(main_window, command_class, names::tables_kn_stock::msg::CONVERTPACKINGCRDREXIST(),
                [](rt::Object&, rt::Args) {
                    convert_packing_notes();
                    return Value(true);
                });
}

}  // namespace corruption

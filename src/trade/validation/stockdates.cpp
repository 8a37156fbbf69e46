#include "trade/validation/stockdates.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <deque>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "core/companyfiles.h"
#include "core/companypath.h"
#include "core/context.h"
#include "core/dbfserver.h"
#include "core/maintlock.h"
#include "core/order.h"
#include "core/ui.h"
#include "core/undolog.h"
#include "platform/dbf/messages.h"
#include "platform/dbf/table.h"
#include "platform/dbf/workarea.h"
#include "platform/os/paths.h"
#include "platform/runtime/ops.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/text.h"
#include "tables/exchange/exchange.names.h"
#include "tables/existingtable.h"
#include "tables/kit/byname.h"
#include "tables/kit/docnumbers.h"
#include "tables/kit/values.h"
#include "tables/kn-documents/adjhdr.names.h"
#include "tables/kn-documents/invoice.names.h"
#include "tables/kn-documents/names.cls.h"
#include "tables/kn-stock/challan.names.h"
#include "tables/kn-stock/names.cls.h"
#include "tables/kn-stock/notes.names.h"
#include "tables/kn-stock/pkhdr.names.h"
#include "tables/kn-stock/stock.names.h"
#include "trade/validation/missinglist.h"
#include "trade/validation/recordwrite.h"
#include "trade/validation/walkfield.h"
#include "util/context.h"
#include "util/files.h"
#include "util/helpers.h"

using trade::validation::checked_move;

using rt::Value;
using trade::validation::RecordWrite;

namespace stockdates_cpp {

std::string text(DBFSERVER& t, rt::Symbol f) { return tables::field_text(t, f); }

// Whether two texts hold the same bytes (the few bytes of a field or a key,
// compared at every line).
bool same_bytes(std::string_view a, std::string_view b) {
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size()) == 0);
}

// The invoice tables keep date, location and party under SI... names; the
// wholesale invoices under CM... names.
rt::Symbol invoice_field(DBFSERVER& t, const rt::Symbol& si, const rt::Symbol& cm) {
    return t.field_pos(Value(si)) != 0 ? si : cm;
}

// A field of a table found by name once (the walks' field), with what the
// step asks of it.
class Field : public trade::validation::WalkField {
public:
    Field(DBFSERVER& t, rt::Symbol field) : WalkField(t, field) {
        if (!pos_) return;
        table_ = &area_->table();
        const dbf::Field& f = table_->fields()[pos_ - 1];
        offset_ = f.offset;
        len_ = f.len;
        dec_ = f.dec;
    }
    // The field's stored bytes in the record `rec` (its table's current
    // record's bytes, taken once for the fields of a record); nothing for a
    // field the table lacks.
    std::string_view bytes(const char* rec) const { return {rec + offset_, len_}; }
    using WalkField::text;
    // The text text(rec, room) reads: a character field's bytes in place.
    std::string_view text(const char* rec, std::string& room) const {
        return type_ == 'C' ? bytes(rec) : WalkField::text(rec, room);
    }
    // Whether the field is blank in `rec`: a number 0, a text of blanks.
    bool empty(const char* rec) const {
        const std::string_view b = bytes(rec);
        if (type_ == 'C' || type_ == 'N' || type_ == 'F')
            if (b.find_first_not_of(' ') == std::string_view::npos) return true;
        int sign = 0;
        if (type_ == 'C') return rt::trim_view(b).empty();
        if (tables::number_in_place(type_) && table_->sign_in(rec, pos_ - 1, sign)) return sign == 0;
        const Value v = get();
        if (v.is_number()) return v.number_value() == 0;
        return rt::alltrim(rt::string_or_empty(v)).empty();
    }
    // The stored bytes of a number field in `rec` (the same bytes read as
    // the same number); nothing for a field of another type.
    std::optional<std::string_view> number_bytes(const char* rec) const {
        if (!tables::number_in_place(type_)) return std::nullopt;
        return bytes(rec);
    }
    // Whether `other` holds in `other_rec` (its table's current record's
    // bytes) what this field holds in `rec`, as RecordWrite::differs()
    // compares their values: told in place where both are character fields
    // or both dates (the same bytes hold the same); nothing when it cannot
    // be told so.
    std::optional<bool> same_as(const char* rec, const Field& other, const char* other_rec) const {
        if ((type_ != 'C' && type_ != 'D') || other.type_ != type_) return std::nullopt;
        const std::string_view mine = bytes(rec), theirs = other.bytes(other_rec);
        if (same_bytes(mine, theirs)) return true;
        if (type_ == 'C') return rt::rtrim_view(mine) == rt::rtrim_view(theirs);
        int32_t day = 0, other_day = 0;
        if (table_->day_in(rec, pos_ - 1, day) && other.table_->day_in(other_rec, other.pos_ - 1, other_day))
            return day == other_day;
        return std::nullopt;
    }
    // The number of a whole-number field in `rec` padded to six digits as
    // tables::six_digits() pads its value, made from the digits in place
    // into `out`; false where the bytes are not plain digits (a sign, a
    // blank field, more than six digits): the value is read then.
    bool six_digits(const char* rec, std::string& out) const {
        if ((type_ != 'N' && type_ != 'F') || dec_ != 0) return false;
        std::string_view digits = rt::trim_view(bytes(rec));
        if (digits.empty()) return false;
        for (const char c : digits)
            if (c < '0' || c > '9') return false;
        // (The value's text has no leading 0; "0" pads to six 0s as well.)
        while (!digits.empty() && digits.front() == '0') digits.remove_prefix(1);
        if (digits.size() > 6) return false;
        out.assign(6 - digits.size(), '0').append(digits);
        return true;
    }

private:
    const dbf::Table* table_ = nullptr;
    size_t offset_ = 0, len_ = 0;
    unsigned dec_ = 0;
};

// A header table of the step, its invoice fields named once, and the key
// it was last sought by: the lines of one document lie together, and a
// line of the document whose header the table stands on needs no seek.
struct Header {
    rt::Ref<DBFSERVER> t;
    rt::Symbol date, loc, stockist;
    bool sought = false, found = false;
    std::string key;
    // (A deque: the fields found stay where they are.)
    std::deque<std::pair<rt::Symbol, Field>> fields;
    // The fields of the header a rule copies onto the line (date, location,
    // party), found by name at their rule's first use.
    std::array<const Field*, 3> copied{};

    DBFSERVER* operator->() { return t.get(); }
    // A field of the header table, found by name once.
    const Field& field(rt::Symbol f) {
        for (const auto& [name, at] : fields)
            if (name == f) return at;
        return fields.emplace_back(f, Field(*t, f)).second;
    }
    // The same kept in the slot `i` of the fields a rule copies: each rule
    // names the same fields of its table at every line.
    const Field& copied_field(size_t i, rt::Symbol f) {
        if (!copied[i]) copied[i] = &field(f);
        return *copied[i];
    }
    // Its value in the header the table stands on.
    Value get(rt::Symbol f) { return field(f).get(); }
    // The bytes of the header the table stands on, taken once a header
    // (the table does not move between the lines of one document).
    const char* record() {
        if (!rec_) rec_ = t->area()->record_bytes().data();
        return rec_;
    }
    bool seek(std::string_view k) {
        if (sought && same_bytes(k, key)) return found;
        sought = true;
        key.assign(k);
        rec_ = nullptr;
        const std::optional<bool> walked = walked_to(k);
        found = walked ? *walked : sought_to(k);
        return found;
    }
    // The table was written where it stands: it is sought again.
    void written() {
        placed = false;
        rec_ = nullptr;
    }

private:
    const char* rec_ = nullptr;
    // Every visible header before the one the table stands on (or before its
    // end) comes before `bound` in the bytes' order, when `placed`.
    bool placed = false;
    std::string bound;
    static constexpr int kSteps = 16;

    // Whether a visible header's key begins with `k` and which, as a seek
    // finds it: the documents mostly come in the order of their headers, as
    // they were entered, so the table is stepped on from where it stands,
    // over headers before the key, a few at most. Nothing when that does
    // not tell (the table is then sought).
    std::optional<bool> walked_to(std::string_view k) {
        dbf::WorkArea* a = t->area();
        if (!placed || !a || a->order() == 0 || a->order_descending(a->order()) || std::string_view(bound) > k)
            return std::nullopt;
        // A key of another first letter (another kind's adjustments, another
        // series) lies further on in the order than a few steps: sought.
        if (bound.empty() || k.empty() || bound[0] != k[0]) return std::nullopt;
        for (int step = 0; step < kSteps; ++step) {
            if (t->eof()) return settled(k, false);
            const Value v = a->order_key_value();
            // (A key longer than the order's is cut by a seek.)
            if (!v.is_string() || v.string_value().size() < k.size()) return std::nullopt;
            const int c = v.string_value().compare(0, k.size(), k);
            if (c == 0) return settled(k, true);
            // Past every key that begins with `k`: a seek finds none.
            if (c > 0) return settled(k, false);
            t->skip(1);
        }
        return std::nullopt;
    }
    // A soft seek: the table stands on the first visible header at or
    // after `k` (a miss finds what a seek of its own finds).
    bool sought_to(std::string_view k) { return settled(k, t->seek(Value(key), true)); }
    bool settled(std::string_view k, bool begins) {
        placed = true;
        bound.assign(k);
        return begins;
    }
};

// The header tables, opened once for the step; a table the company does
// not have is left out (its documents are listed as missing).
class Headers {
public:
    Header* get(const rt::Symbol& cls, const core::Order& order) {
        // (The kinds name their tables by the same constants, so most are
        // found at once: the one of the line before first.)
        if (cls == last_name_) return last_;
        for (auto& [name, h] : open_)
            if (name == cls) return hit(cls, h);
        std::string file;
        Header h;
        h.t = tables::open_as_it_stands(cls, order, file);
        if (h.t) {
            // The sales headers' date and party (INVHDRSERVER's, which SIHDR, SI2HDR and TOHDR
            // derive from), else the cash memos' spelling.
            h.date = invoice_field(*h.t, names::INVHDRSERVER::Fld::SIDATE(), ::names::CMHDR::Fld::CMDATE());
            h.loc = invoice_field(*h.t, names::INVHDRSERVER::Fld::SILOCCODE(), ::names::CMHDR::Fld::CMLOCCODE());
            h.stockist = invoice_field(*h.t, names::INVHDRSERVER::Fld::SISTOCKIST(), ::names::CMHDR::Fld::CMSTOCKIST());
        }
        open_.emplace_back(cls, std::move(h));
        return hit(cls, open_.back().second);
    }
    ~Headers() {
        for (auto& [cls, h] : open_) tables::close_table(h.t);
    }

private:
    std::deque<std::pair<rt::Symbol, Header>> open_;
    rt::Symbol last_name_;
    Header* last_ = nullptr;

    Header* hit(const rt::Symbol& name, Header& h) {
        last_name_ = name;
        last_ = h.t ? &h : nullptr;
        return last_;
    }
};

enum class Rule { invoice, purchase, replacement, party_slip, party_challan, none, adjustment };

struct Kind {
    Rule rule;
    rt::Symbol table;
    core::Order order;
};

Kind kind_by_letters(std::string_view sr) {
    auto in = [&](std::string_view set) { return !sr.empty() && set.find(sr) != std::string_view::npos; };
    if (in("Ccw")) return {Rule::invoice, names::tables_kn_documents::cls::CMHDR(), names::CMHDR::Tag::CM_NO()};
    if (in("Ssd")) return {Rule::invoice, names::tables_kn_documents::cls::SIHDR(), names::SIHDR::Tag::SI_NO()};
    if (in("Aab")) return {Rule::invoice, names::tables_kn_documents::cls::SI2HDR(), names::SI2HDR::Tag::S2_NO()};
    if (in("Ouv")) return {Rule::invoice, names::tables_kn_documents::cls::TOHDR(), names::TOHDR::Tag::TO_NO()};
    if (in("Pet")) return {Rule::purchase, names::tables_kn_documents::cls::PIHDR(), names::PIHDR::Tag::PI_NO()};
    if (in("Iij")) return {Rule::purchase, names::tables_kn_documents::cls::TIHDR(), names::TIHDR::Tag::TI_NO()};
    if (in("rM")) return {.rule = Rule::replacement, .table = {}, .order = {}};
    if (sr == "K") return {Rule::party_slip, names::tables_kn_stock::cls::PKHDR(), names::PKHDR::Tag::PH_NO()};
    if (sr == "p") return {Rule::party_challan, names::tables_kn_stock::cls::CHLNHDR(), names::CHLNHDR::Tag::LH_NO()};
    if (in("omTERNGX")) return {.rule = Rule::none, .table = {}, .order = {}};
    return {Rule::adjustment, names::tables_kn_documents::cls::ADJHDR(), names::ADJHDR::Tag::Ad_no()};
}

// The same, a kind of one letter looked up in a table made once.
Kind kind_of(std::string_view sr) {
    static const std::array<Kind, 256> by_letter = [] {
        std::array<Kind, 256> k{};
        for (size_t c = 0; c < k.size(); ++c) {
            const char letter = static_cast<char>(c);
            k[c] = kind_by_letters(std::string_view(&letter, 1));
        }
        return k;
    }();
    if (sr.size() == 1) return by_letter[static_cast<unsigned char>(sr[0])];
    return kind_by_letters(sr);
}

// The line's field taking the header's field's value (RecordWrite::value),
// both read in place where they can be.
void take(RecordWrite& w, rt::Symbol f, const char* rec, const Field& line, Header& h, const Field& from) {
    if (const std::optional<bool> same = line.same_as(rec, from, h.record()); same && *same) return;
    w.value(f, line.get(), from.get());
}

// The invoice table of a note's adjusted-invoice kind letter.
Kind invoice_of(std::string_view letter) {
    if (letter == "C") return {Rule::invoice, names::tables_kn_documents::cls::CMHDR(), names::CMHDR::Tag::CM_NO()};
    if (letter == "S") return {Rule::invoice, names::tables_kn_documents::cls::SIHDR(), names::SIHDR::Tag::SI_NO()};
    if (letter == "A") return {Rule::invoice, names::tables_kn_documents::cls::SI2HDR(), names::SI2HDR::Tag::S2_NO()};
    if (letter == "O") return {Rule::invoice, names::tables_kn_documents::cls::TOHDR(), names::TOHDR::Tag::TO_NO()};
    return {.rule = Rule::none, .table = {}, .order = {}};
}

}  // namespace stockdates_cpp

namespace trade {

StockDateResult check_stock_dates(DBFSERVER* given, const std::function<void(const std::string&)>& show) {
    using namespace stockdates_cpp;
    StockDateResult result;
    core::MaintenanceLock lock("Update Date and Stockist In Stock");
    if (!lock.held_or_said()) return result;
    core::UndoLog log;
    if (!log.ok()) {
        core::ui().error_box(GOMAINWINDOW, log.refused("the stock dates were not corrected"));
        return result;
    }
    rt::Ref<DBFSERVER> own;
    if (!given) {
        std::string file;
        own = tables::open_as_it_stands(::names::tables_kn_stock::cls::STOCK(), names::STOCK::Tag::St_pb(), file);
        if (!own) {
            core::ui().error_box(GOMAINWINDOW, "The stock dates were not corrected: " + file + " could not be opened.");
            return result;
        }
    }
    DBFSERVER& stock = given ? *given : *own;
    auto say = [&](const std::string& t) {
        if (show) show(t);
    };
    say("Please Wait ... Checking Dates");
    trade::MissingList missing;
    try {
        Headers headers;
        std::string shown, number_text;
        Value number;
        bool number_done = false;
        // In record order: a date written moves the line in the orders by
        // date, and a walk in such an order would pass lines over.
        const Value order = Value(stock.indexord());
        stock.lib_setorder(Value(0));
        // The line's fields, found by name once for the walk.
        using ex = names::EXSTOCK::Fld;
        using kn = names::STOCK::Fld;
        const Field f_sr(stock, ex::STSR()), f_series(stock, kn::STSERIES()), f_seqno(stock, ex::STSEQNO()),
            f_challan(stock, kn::STCHSEQNO()), f_order(stock, ex::STOSEQNO()), f_date(stock, ex::STDATE()),
            f_loc(stock, ex::STLOCCODE()), f_stockist(stock, ex::STSTOCKIST());
        std::string sr_room, series_room, doc, number_bytes, entry, key;
        uint64_t seen = 0;
        for (checked_move(stock, stock.go_top()); !stock.eof(); checked_move(stock, stock.skip(1))) {
            // The line's record's bytes, taken once for its fields (the line
            // is not written before the walk has passed it), and its kind
            // and series read there.
            const char* rec = stock.area()->record_bytes().data();
            const std::string_view sr = f_sr.text(rec, sr_room), series = f_series.text(rec, series_room);
            // The lines of one document lie together: its number is put in
            // six digits once, from its digits where they are plain.
            if (const std::optional<std::string_view> digits = f_seqno.number_bytes(rec)) {
                if (!number_done || !same_bytes(*digits, number_bytes)) {
                    number_bytes.assign(*digits);
                    if (!f_seqno.six_digits(rec, number_text)) number_text = tables::six_digits(f_seqno.get());
                    number = Value();
                    number_done = true;
                }
            } else if (const Value seqno = f_seqno.get(); !number_done || !rt::exact_equal(seqno, number)) {
                number = seqno;
                number_text = tables::six_digits(seqno);
                number_done = true;
            }
            const std::string& no = number_text;
            // The progress: the line's document, every thousandth line (in
            // record order nearly every line may begin another).
            if (seen++ % 1000 == 0) {
                doc.assign(sr).append(series).append(no);
                if (doc != shown) say("Update " + (shown = doc) + " Date and Stockist");
            }
            auto listed = [&](const char* why) {
                entry.assign(sr).append("-").append(series).append(no).append(why);
                missing.add(entry);
            };
            // The header's key: `first` (a kind or note letter), the series
            // and the number.
            auto key_of = [&](std::string_view first) -> std::string_view {
                key.assign(first).append(series).append(no);
                return key;
            };
            auto through_challan = [&] { return !f_challan.empty(rec) || !f_order.empty(rec); };
            const Kind k = kind_of(sr);
            RecordWrite w(log, stock);
            switch (k.rule) {
                case Rule::none:
                    continue;
                case Rule::invoice:
                case Rule::purchase: {
                    Header* h = headers.get(k.table, k.order);
                    if (!h || !h->seek(key_of({}))) {
                        listed(" Not Found in Header Table");
                        continue;
                    }
                    if (k.rule == Rule::invoice) {
                        if (!through_challan()) {
                            take(w, ex::STDATE(), rec, f_date, *h, h->copied_field(0, h->date));
                            take(w, ex::STLOCCODE(), rec, f_loc, *h, h->copied_field(1, h->loc));
                        }
                        take(w, ex::STSTOCKIST(), rec, f_stockist, *h, h->copied_field(2, h->stockist));
                    } else {
                        if (!through_challan())
                            take(w, ex::STDATE(), rec, f_date, *h,
                                 h->copied_field(0, names::PINVHDRSERVER::Fld::PIDATE()));
                        take(w, ex::STSTOCKIST(), rec, f_stockist, *h,
                             h->copied_field(2, names::PINVHDRSERVER::Fld::PISPCD()));
                    }
                    break;
                }
                case Rule::party_slip:
                case Rule::party_challan: {
                    Header* h = headers.get(k.table, k.order);
                    if (h && h->seek(key_of({})))
                        take(w, ex::STSTOCKIST(), rec, f_stockist, *h,
                             h->copied_field(2, k.rule == Rule::party_slip ? names::PKHDR::Fld::PHSTOCKIST()
                                                                           : names::CHLNHDR::Fld::LHSPCD()));
                    break;
                }
                case Rule::adjustment: {
                    Header* h = headers.get(k.table, k.order);
                    if (!h || !h->seek(key_of(sr))) {
                        listed(" Not Found in Header Table");
                        continue;
                    }
                    take(w, ex::STDATE(), rec, f_date, *h, h->copied_field(0, names::ADJHDR::Fld::ADDATE()));
                    take(w, ex::STSTOCKIST(), rec, f_stockist, *h, h->copied_field(2, names::ADJHDR::Fld::ADACCD()));
                    break;
                }
                case Rule::replacement: {
                    const std::string letter = sr == "r" ? "o" : "m";
                    Header* note_header =
                        headers.get(names::tables_kn_stock::cls::CRDRHDR(), names::CRDRHDR::Tag::CH_NO());
                    if (!note_header || !note_header->seek(key_of(letter))) {
                        listed(sr == "r" ? " Not Found in Credit Note" : " Not Found in Replacement Note");
                        continue;
                    }
                    DBFSERVER* notes = note_header->t.get();
                    if (sr == "r" && !rt::is_true(notes->get(names::CRDRHDR::Fld::CHADJ()))) continue;
                    const Value replaced = notes->get(names::CRDRHDR::Fld::CHREPLDATE());
                    if (replaced.is_date() && replaced.date_value() != 0) {
                        if (f_order.empty(rec)) {
                            w.value(ex::STDATE(), f_date.get(), replaced);
                            w.value(ex::STSTOCKIST(), f_stockist.get(), notes->get(names::CRDRHDR::Fld::CHSTOCKIST()));
                            w.value(ex::STLOCCODE(), f_loc.get(), notes->get(names::CRDRHDR::Fld::CHLOCCODE()));
                        }
                        break;
                    }
                    Header* note_lines =
                        headers.get(names::tables_kn_stock::cls::CRDRDTL(), names::CRDRDTL::Tag::CD_NO());
                    if (!note_lines ||
                        !note_lines->seek(letter + text(*notes, names::CRDRHDR::Fld::CHSSR()) +
                                          tables::six_digits(notes->get(names::CRDRHDR::Fld::CHSEQNO()))))
                        continue;
                    DBFSERVER* lines = note_lines->t.get();
                    const Kind inv = invoice_of(text(*lines, names::CRDRDTL::Fld::CDSICMSR()));
                    if (inv.rule == Rule::none) continue;
                    Header* h = headers.get(inv.table, inv.order);
                    if (!h || !h->seek(text(*lines, names::CRDRDTL::Fld::CDSICMSERI()) +
                                       tables::six_digits(lines->get(names::CRDRDTL::Fld::CDSICMNO()))))
                        continue;
                    const Value day = h->get(h->date);
                    RecordWrite note(log, *notes);
                    note.value(names::CRDRHDR::Fld::CHREPLDATE(), day);
                    note.write();
                    note_header->written();
                    w.value(ex::STDATE(), f_date.get(), day);
                    take(w, ex::STSTOCKIST(), rec, f_stockist, *h, h->copied_field(2, h->stockist));
                    take(w, ex::STLOCCODE(), rec, f_loc, *h, h->copied_field(1, h->loc));
                    break;
                }
            }
            // Written with the other lines' changes after one flush of the
            // log for them all; no line is read again in this walk.
            w.stage();
        }
        log.write_staged();
        stock.commit();
        stock.lib_setorder(order);
        log.commit();
    } catch (const rt::Error& e) {
        log.roll_back();
        tables::close_table(own);
        core::ui().error_box(GOMAINWINDOW,
                             "The stock dates were not corrected: " + e.text() + ". The stock lines are as they were.");
        return result;
    }
    tables::close_table(own);
    result.done = true;
    result.missing = missing.count();
    if (missing.count()) {
        const std::string path = DEFAULTDIR(core::CompanyFiles::ChKInv_PRN);
        const std::string linux_path = os::resolve(path);
        if (!missing.write(linux_path.empty() ? path : linux_path)) {
            core::ui().error_box(GOMAINWINDOW, "The list of stock lines without their document could not be written to " +
                                                   path + ".");
        } else {
            result.list_file = linux_path.empty() ? path : linux_path;
            NOTEPADDISPLAY(Value(path));
        }
    }
    return result;
}

}  // namespace trade

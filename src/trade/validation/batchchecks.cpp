#include "trade/validation/batchchecks.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string_view>
#include <unordered_map>

#include "core/context.h"
#include "core/dbfserver.h"
#include "core/globalconst.names.h"
#include "core/maintlock.h"
#include "core/order.h"
#include "core/tableof.h"
#include "core/ui.h"
#include "core/undolog.h"
#include "platform/dbf/messages.h"
#include "platform/dbf/table.h"
#include "platform/dbf/workarea.h"
#include "platform/runtime/faultstep.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/text.h"
#include "settings/sysconst.names.h"
#include "tables/common/batch.h"
#include "tables/common/batch.names.h"
#include "tables/common/names.cls.h"
#include "tables/common/product.names.h"
#include "tables/existingtable.h"
#include "tables/kit/batchkey.h"
#include "tables/kit/byname.h"
#include "tables/kit/docnumbers.h"
#include "tables/kit/fieldnumber.h"
#include "tables/kit/settings.h"
#include "tables/kit/status.h"
#include "tables/kit/values.h"
#include "tables/kn-masters/batchrates.h"
#include "tables/kn-stock/names.cls.h"
#include "tables/kn-stock/stock.names.h"
#include "tables/second-edition-stock/cstock.names.h"
#include "tables/second-edition-stock/names.cls.h"
#include "trade/validation/walkfield.h"
#include "util/context.h"

using rt::Value;

namespace batchchecks_cpp {

using tables::num;

std::string text(DBFSERVER& t, rt::Symbol f) { return tables::field_text(t, f); }

long last_record(DBFSERVER& t) { return static_cast<long>(t.reccount()); }

// A lot number is missing when it is 0 or blank.
bool no_lot(const Value& v) {
    if (v.is_number()) return v.number_value() == 0;
    return !v.is_string() || rt::trim_view(v.string_value()).empty();
}

int32_t date_of(const Value& v) { return v.is_date() ? v.date_value() : 0; }

// The financial year's days, read once a run.
struct Year {
    int32_t start = date_of(core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::STARTFY()));
    int32_t end = date_of(core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::ENDFY()));
    bool holds(int32_t d) const { return d >= start && d <= end; }
};

// A batch walk's field: a WalkField that also tells whether it holds no
// lot number.
class BatchWalkField : public trade::validation::WalkField {
public:
    using WalkField::WalkField;
    // Whether no_lot() of the field's value holds, read in place.
    bool no_lot_here() const {
        if (type_ == 'C') return rt::trim_view(area_->field_bytes(pos_)).empty();
        if (tables::number_in_place(type_)) return area_->field_number(pos_) == 0;
        return no_lot(get());
    }
    bool no_lot_here(const char* rec) const {
        double n = 0;
        if (type_ == 'C') return rt::trim_view(area_->table().raw(rec, pos_ - 1)).empty();
        if (tables::number_in_place(type_) && area_->table().number_in(rec, pos_ - 1, n)) return n == 0;
        return no_lot_here();
    }
};

// The tables a routine opens, closed again however it ends.
struct Opened {
    std::vector<rt::Ref<DBFSERVER>> tables;
    std::string missing;
    DBFSERVER* open(rt::Symbol cls, const core::Order& order) {
        rt::Ref<DBFSERVER> t = tables::open_as_it_stands(cls, order, missing);
        tables.push_back(t);
        return t.get();
    }
    ~Opened() {
        for (auto& t : tables) tables::close_table(t);
    }
};

// The start of a run: the lock and the log, or the refusal said.
bool refused(const core::MaintenanceLock& lock, const core::UndoLog& log, const std::string& what) {
    if (!lock.held_or_said()) return true;
    if (log.ok()) return false;
    core::ui().error_box(GOMAINWINDOW, log.refused(what + " not done"));
    return true;
}

void failed(const std::string& what, const std::string& why, const std::string& kept) {
    core::ui().error_box(GOMAINWINDOW, what + " not done: " + why + ". " + kept);
}

using trade::validation::checked_move;

// Merges the duplicates of one table in its current order; the count. With
// a date field (the date of the order by date) records of one batch on
// different dates are not duplicates.
int merge_duplicates(core::UndoLog& log, core::TableOf<BATCH>& t, const std::optional<rt::Symbol>& date_field) {
    int merged = 0;
    // The fields, found by name once for the walk; the key made in one text.
    const BatchWalkField f_code(t, names::BATCH::Fld::BHPDCODE()), f_no(t, names::BATCH::Fld::BHNO());
    const std::unique_ptr<const BatchWalkField> f_date =
        date_field ? std::make_unique<const BatchWalkField>(t, *date_field) : nullptr;
    std::string room, made;
    auto key_of = [&]() -> const std::string& {
        made.assign(f_code.text(room));
        made.append(f_no.text(room));
        if (f_date) made.append(std::to_string(f_date->day()));
        return made;
    };
    checked_move(t, t.go_top());
    while (!t.eof()) {
        const long keeper = t.recno();
        const std::string key = key_of();
        double opening = 0, opening_free = 0;
        int here = 0;
        checked_move(t, t.skip(1));
        while (!t.eof() && key_of() == key) {
            if (!t.RECLOCK(Value())) {
                checked_move(t, t.skip(1));
                continue;
            }
            opening += std::trunc(num(t.get(names::BATCH::Fld::BHOPQTY())));
            opening_free += num(t.get(names::BATCH::Fld::BHOPFRQTY()));
            log.remove(t);
            t.COMMITANDUNLOCK();
            ++here;
            rt::fault_step("duplicate batch");
            checked_move(t, t.skip(1));
        }
        if (here == 0) continue;
        merged += here;
        const long next = t.eof() ? 0 : t.recno();
        t.go_to(keeper);
        if (t.RECLOCK(Value())) {
            log.put(t, names::BATCH::Fld::BHOPQTY(), Value(num(t.get(names::BATCH::Fld::BHOPQTY())) + opening));
            log.put(t, names::BATCH::Fld::BHOPFRQTY(),
                    Value(num(t.get(names::BATCH::Fld::BHOPFRQTY())) + opening_free));
            t.COMMITANDUNLOCK();
        }
        if (next)
            t.go_to(next);
        else
            t.go_to(last_record(t) + 1);
    }
    t.commit();
    return merged;
}

// The key tables::batch_key makes (the code, then the batch number without
// its outer blanks padded on the left to the width, cut to it when longer),
// made in `out`, whose room serves the next key.
// The width is one a key is made for here (else tables::batch_key makes it).
bool batchchecks_plain_width(int width) { return width >= 0 && width <= 255; }

// The same of the batch number's text (nothing for a number that is no
// text), for a width batchchecks_plain_width takes.
void batchchecks_key_into(std::string& out, std::string_view code, std::string_view batch_no, int width) {
    // The number without its outer blanks (as rt::trim_view, here a few
    // steps a line).
    size_t from = 0, to = batch_no.size();
    while (to > 0 && batch_no[to - 1] == ' ') --to;
    while (from < to && batch_no[from] == ' ') ++from;
    const std::string_view no(batch_no.data() + from, to - from);
    const size_t w = static_cast<size_t>(width), copy = std::min(no.size(), w);
    out.resize(code.size() + w);
    char* at = out.data();
    std::memcpy(at, code.data(), code.size());
    at += code.size();
    std::memset(at, ' ', w - copy);
    std::memcpy(at + (w - copy), no.data(), copy);
}

void batchchecks_key_into(std::string& out, std::string_view code, const Value& batch_no, int width) {
    if (!batchchecks_plain_width(width)) {
        out = tables::batch_key(std::string(code), batch_no, width);
        return;
    }
    batchchecks_key_into(out, code, batch_no.is_string() ? batch_no.string_value() : std::string_view(), width);
}

// The key of a batch number field of the current record (read in place).
// (`rec`: the record's bytes, as BatchWalkField reads them.)
void batchchecks_key_into(std::string& out, std::string_view code, const BatchWalkField& batch_no, const char* rec,
                          int width, std::string& room) {
    if (batchchecks_plain_width(width))
        batchchecks_key_into(out, code, batch_no.text_value(rec, room), width);
    else
        batchchecks_key_into(out, code, batch_no.get(), width);
}

// A batch a walk found: its lot number and its record.
struct FoundBatch {
    Value lot;
    long record = 0;
};

// The batches of one product in a batch table (order "BH_PB"), read as a
// walk of the stock lines by product reaches the product: the batches'
// keys (as a seek of the line's batch compares them) and lot numbers.
class ProductBatches {
public:
    ProductBatches(DBFSERVER& t, int width)
        : t_(t),
          width_(width),
          code_field_(t, names::BATCH::Fld::BHPDCODE()),
          no_field_(t, names::BATCH::Fld::BHNO()),
          lot_field_(t, names::BATCH::Fld::LOTNO()) {}
    // The batch of the key (batch_key of the product's code as the lines
    // hold it), read from the table when the code is not the last one
    // asked for; null when the product has no such batch.
    const FoundBatch* find(std::string_view code, const std::string& key) {
        if (!read_ || code != code_) load(std::string(code));
        for (const auto& [k, found] : rows_)
            if (k.compare(0, key.size(), key) == 0) return &found;
        return nullptr;
    }

private:
    void load(const std::string& code) {
        read_ = true;
        code_ = code;
        rows_.clear();
        std::string room;
        for (t_.seek(Value(code), true); !t_.eof(); checked_move(t_, t_.skip(1))) {
            std::string k = tables::batch_key(std::string(code_field_.text(room)), no_field_.get(), width_);
            if (k.compare(0, code.size(), code) != 0) break;
            rows_.emplace_back(std::move(k), FoundBatch{lot_field_.get(), t_.recno()});
        }
    }

    DBFSERVER& t_;
    const int width_;
    const BatchWalkField code_field_, no_field_, lot_field_;
    bool read_ = false;
    std::string code_;
    std::vector<std::pair<std::string, FoundBatch>> rows_;
};

// Every batch of a batch table (order "BH_PB"), read in one walk of the
// order before the lines are: each key with the lot number of its first
// batch in that order, which is the batch a seek of the key finds when the
// keys of the lines and of the batches have one length (a seek then finds
// only the equal key). Refused for a table of more batches than asked, for
// keys longer than a slot holds (batch numbers wider than 24) or a table
// holding a key of another length: the lines are then walked by product
// instead.
// Each key is found by a hash in a table of slots, each holding the key and
// its batch: a line's look-up, in a walk of the lines in record order,
// reads one slot of memory (where the batches are many, a table of places,
// the keys' text and the batches apart were three places far apart a line).
class AllBatches {
public:
    bool read(core::TableOf<BATCH>& t, int width, size_t most) {
        const long rows = last_record(t);
        if (rows > static_cast<long>(most)) return false;
        length_ = tables::field_width(t, names::BATCH::Fld::BHPDCODE()) + static_cast<size_t>(width);
        if (length_ > kKey) return false;
        // Room for every record at once, half the slots free at most.
        size_t room_for = 64;
        while (room_for < 2 * static_cast<size_t>(std::max(rows, 0L)) + 2) room_for *= 2;
        slots_ = std::vector<Slot>(room_for);
        const BatchWalkField code_field(t, names::BATCH::Fld::BHPDCODE()), no_field(t, names::BATCH::Fld::BHNO()),
            lot_field(t, names::BATCH::Fld::LOTNO());
        std::string k, room, no_room;
        for (checked_move(t, t.go_top()); !t.eof(); checked_move(t, t.skip(1))) {
            const char* rec = t.area()->record_bytes().data();
            batchchecks_key_into(k, code_field.text(rec, room), no_field, rec, width, no_room);
            // A longer key (a number longer than the width) is found by a
            // seek of a shorter one: such a table is walked by product.
            if (k.size() != length_) return false;
            // (A table that grew since it was counted gets more room.)
            if ((count_ + 1) * 2 > slots_.size()) grow();
            Slot& s = slot_for(k);
            if (s.used) continue;
            ++count_;
            s.batch = FoundBatch{lot_field.get(), t.recno()};
            s.used = true;
            std::memcpy(s.key, k.data(), length_);
        }
        return true;
    }
    // Starts fetching the memory where the key's batch would be found, for
    // a look-up a little later; nothing else changes.
    void prefetch(std::string_view key) const {
        if (!slots_.empty() && key.size() == length_) __builtin_prefetch(&slots_[hash(key) & (slots_.size() - 1)]);
    }
    // The key's batch; null when the table has none.
    const FoundBatch* find(std::string_view key) const {
        if (slots_.empty() || key.size() != length_) return nullptr;
        const size_t mask = slots_.size() - 1;
        for (size_t i = hash(key) & mask;; i = (i + 1) & mask) {
            const Slot& s = slots_[i];
            if (!s.used) return nullptr;
            if (std::memcmp(s.key, key.data(), length_) == 0) return &s.batch;
        }
    }

private:
    // The longest key a slot holds (a product code of 12 and a batch
    // number of up to 24): a slot fills one line of the processor's cache.
    static constexpr size_t kKey = 36;
    struct alignas(64) Slot {
        FoundBatch batch;
        bool used = false;
        char key[kKey];
    };
    static_assert(sizeof(Slot) == 64);
    // The keys' hash, eight bytes at a time (a look-up a line: the keys are
    // short and all of one length).
    static size_t hash(std::string_view key) {
        const size_t n = key.size();
        uint64_t h = n * 0x9e3779b97f4a7c15ull, word = 0;
        if (n < 8) {
            std::memcpy(&word, key.data(), n);
        } else {
            for (size_t at = 0; at + 8 < n; at += 8) {
                std::memcpy(&word, key.data() + at, 8);
                h = (h ^ word) * 0xff51afd7ed558ccdull;
                h ^= h >> 32;
            }
            // The last eight bytes (over the end of the word before).
            std::memcpy(&word, key.data() + n - 8, 8);
        }
        h = (h ^ word) * 0xc4ceb9fe1a85ec53ull;
        return static_cast<size_t>(h ^ (h >> 29));
    }
    // The key's slot, or the free slot where it goes.
    Slot& slot_for(std::string_view key) {
        const size_t mask = slots_.size() - 1;
        size_t i = hash(key) & mask;
        while (slots_[i].used && std::memcmp(slots_[i].key, key.data(), length_) != 0) i = (i + 1) & mask;
        return slots_[i];
    }
    void grow() {
        std::vector<Slot> old(std::max<size_t>(64, slots_.size() * 2));
        old.swap(slots_);
        for (Slot& s : old)
            if (s.used) slot_for(std::string_view(s.key, length_)) = std::move(s);
    }

    size_t length_ = 0;
    size_t count_ = 0;         // the keys held
    std::vector<Slot> slots_;  // open addressing, a power of two of them
};

// A batch one of the masters lacks, to be added from the first line that
// names it in the order by document ("ST_NO": kind, series, number; then
// the record): that line's place and what the batch takes from it.
struct Pending {
    std::string document;
    long recno = 0;
    bool expired = false;  // the expired-batch master, else the batches
    bool in_others = false;  // the other master has the batch
    long others_record = 0;  // and its record there
    std::string shown;     // the line's document as the status shows it
    std::string number;    // its kind and number
    Value code, no, box, mrp;
    bool operator<(const Pending& o) const {
        if (document != o.document) return document < o.document;
        return recno != o.recno ? recno < o.recno : expired < o.expired;
    }
};

// The missing batches, each with the first of its lines by document. A walk
// by product forgets a product's batches when it moves on (they are in
// `out`): a batch whose lines lie apart in that walk may come twice, and the
// second adds nothing, as the batch is staged by then.
class MissingBatches {
public:
    explicit MissingBatches(std::vector<Pending>& out) : out_(out) {}
    void note(const std::string& key, Pending&& p) {
        auto [at, added] = first_[p.expired ? 1 : 0].try_emplace(key, out_.size());
        if (added)
            out_.push_back(std::move(p));
        else if (p < out_[at->second])
            out_[at->second] = std::move(p);
    }
    // Whether a line of the document and record would be kept for the
    // key's batch of that master: none is kept yet, or it comes first.
    bool takes(const std::string& key, bool expired, std::string_view document, long recno) const {
        const auto& first = first_[expired ? 1 : 0];
        const auto at = first.find(key);
        if (at == first.end()) return true;
        const Pending& kept = out_[at->second];
        return document != kept.document ? document < kept.document : recno < kept.recno;
    }
    void next_product() {
        for (auto& f : first_) f.clear();
    }

private:
    std::vector<Pending>& out_;
    // By key, the place in `out_` of each batch missing from the batches
    // (0) and from the expired batches (1).
    std::unordered_map<std::string, size_t> first_[2];
};

// Whether the walk's look-ups of the batches (keys of 12-character codes
// and batch numbers padded to BHNOWIDTH) find what seeks in the order of
// each batch table find: the order's key is that key and filters nothing.
bool walk_answers_seeks(DBFSERVER& stock, std::initializer_list<DBFSERVER*> tables) {
    auto plain = [](std::string k) {
        std::string out;
        for (char c : k)
            if (c != ' ') out += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return out;
    };
    if (tables::field_width(stock, names::STOCK::Fld::STPDCODE()) != 12) return false;
    const std::string key = plain(std::string(names::BATCH::Fld::BHPDCODE().name()) + "+" +
                                  tables::batch_key_part(names::BATCH::Fld::BHNO()));
    for (core::TableOf<BATCH>* t : tables) {
        dbf::WorkArea* a = t->area();
        if (!a || a->order() == 0 || !a->order_for(a->order()).empty() || a->order_descending(a->order()) ||
            tables::field_width(*t, names::BATCH::Fld::BHPDCODE()) != 12 || plain(a->order_key(a->order())) != key)
            return false;
    }
    return true;
}

// The place of the product code when the products stand in an order by the
// code alone (its key the code field, no condition, ascending), else 0.
size_t products_by_code(DBFSERVER& products) {
    dbf::WorkArea* a = products.area();
    const rt::Symbol code = names::PRODUCT::Fld::PDCODE();
    if (!a || a->order() == 0 || !a->order_for(a->order()).empty() || a->order_descending(a->order())) return 0;
    std::string k;
    for (char c : a->order_key(a->order()))
        if (c != ' ') k += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    const size_t pos = products.field_pos(Value(code));
    return k == code.name() && pos && a->table().fields()[pos - 1].type == 'C' ? pos : 0;
}

// The products stand on the product of the code, as a seek of the code
// finds it; with `staged` (products in an order by the code alone) a product
// found before in the run is gone to again instead, while its record still
// holds that code and is not deleted.
void seek_product(DBFSERVER& products, const Value& code, const std::string& product, trade::StagedBatches* staged) {
    if (!staged) {
        products.seek(code, false);
        return;
    }
    dbf::WorkArea* a = products.area();
    const size_t pos = staged->product_fields.code;
    if (const auto at = staged->product_records.find(product); at != staged->product_records.end()) {
        products.go_to(at->second);
        if (!products.eof() && !a->deleted() && a->field_bytes(pos) == product) return;
        staged->product_records.erase(at);
    }
    if (products.seek(code, false) && !products.eof() && a->field_bytes(pos) == product)
        staged->product_records.emplace(product, products.recno());
}

}  // namespace batchchecks_cpp

namespace trade {

bool CHECKBHNOOFCURREC(core::UndoLog& log, DBFSERVER& products, DBFSERVER& batches, DBFSERVER& others,
                       const Value& code, const Value& batch_no, const Value& box, const Value& expiry,
                       const std::string&, const Value& mrp, StagedBatches* staged, const KnownBatch* known) {
    using namespace batchchecks_cpp;
    const std::string product = rt::string_or_empty(code);
    const std::string key_text =
        staged && known && !known->key.empty() ? std::string(known->key) : tables::batch_key(product, batch_no);
    const Value key(key_text);
    // The batch as the master is sought for it, and as a new batch is
    // (its number trimmed): either found, nothing is added. (For a code of
    // twelve characters both are one key: the key trims the number too.)
    const std::string add_key =
        product.size() == 12
            ? key_text
            : rt::padr(product, 12) + tables::batch_key("", Value(rt::alltrim(rt::string_or_empty(batch_no))));
    const StagedBatches::Staged* staged_here = staged ? staged->of(&batches) : nullptr;
    if (staged_here && (staged_here->keys.count(key_text) || (add_key != key_text && staged_here->keys.count(add_key))))
        return false;
    if (!staged) known = nullptr;
    if (!known && (batches.seek(key, false) || (add_key != key_text && batches.seek(Value(add_key), false))))
        return false;
    const rt::Symbol product_names[3] = {names::PRODUCT::Fld::PDSTXSEQNO(), names::PRODUCT::Fld::PDPTXSEQNO(),
                                         names::PRODUCT::Fld::PDGPCODE()};
    StagedBatches::ProductFields* pf = staged ? &staged->product_fields : nullptr;
    if (pf && (pf->table != &products || pf->area != products.area())) {
        pf->table = &products;
        pf->area = products.area();
        for (size_t i = 0; i < 3; ++i) pf->pos[i] = pf->area ? products.field_pos(Value(product_names[i])) : 0;
        pf->code = pf->area ? products_by_code(products) : 0;
        staged->product_records.clear();
    }
    seek_product(products, code, product, pf && pf->code ? staged : nullptr);
    ItemRates r;
    r.code = product;
    r.line_mrp = mrp;
    r.pfactor = box;
    r.pprice = r.mrp = r.tprice = r.sprice = r.iprice = r.nprice = Value(0);
    // A batch staged to be added is read only once it is in its table: the
    // batch of the other master, or the product's last batch here.
    const StagedBatches::Staged* staged_others = staged ? staged->of(&others) : nullptr;
    const bool staged_in_others = staged_others && staged_others->keys.count(key_text);
    if (staged_in_others) log.write_staged();
    if (known ? known->in_others || staged_in_others : others.seek(key, false)) {
        r.batch_no = batch_no;
        // Read where the walk found it, as a seek of its key finds it.
        if (known && known->in_others && !staged_in_others) r.batch_record = known->others_record;
        if (staged) r.fields = &staged->rate_fields(others);
        GETRATES(&products, others, r);
    } else {
        if (staged_here && staged_here->products.count(product)) log.write_staged();
        if (staged) r.fields = &staged->rate_fields(batches);
        GETRATES(&products, batches, r);
    }
    if (!dynamic_cast<BATCH*>(&batches)) return false;
    const bool found = !products.eof();
    auto product_value = [&](size_t i) {
        if (!found) return Value();
        if (!pf) return products.get(product_names[i]);
        return pf->pos[i] ? pf->area->get(pf->pos[i]) : Value();
    };
    const std::vector<Value> a{code,
                               Value(rt::alltrim(rt::string_or_empty(batch_no))),
                               r.sprice,
                               r.tprice,
                               r.iprice,
                               r.pprice,
                               r.nprice,
                               r.mrp,
                               expiry,
                               Value::empty_date(),
                               Value(rt::string_or_empty(r.lti) == "I" || rt::is_true(r.lti)),
                               Value(0),
                               Value(0),
                               box,
                               Value::empty_date(),
                               product_value(0),
                               product_value(1),
                               Value(""),
                               product_value(2)};
    // Logged with the row's number and values before the row is added.
    log.stage_append(batches, BATCH::new_batch_fields(rt::Args(a.data(), a.size())));
    if (staged) {
        StagedBatches::Staged& here = staged->to(&batches);
        here.keys.insert(key_text);
        if (add_key != key_text) here.keys.insert(add_key);
        here.products.insert(product);
    } else {
        log.write_staged();
    }
    return true;
}

bool check_line_batch(core::UndoLog& log, DBFSERVER& products, core::TableOf<BATCH>& batches, DBFSERVER& others,
                      const Value& code, const Value& batch_no, const Value& box, const Value& expiry,
                      const std::string& document, const Value& mrp) {
    // Sought as CHECKBHNOOFCURREC seeks it: by the key, and by the code
    // padded to its width with the number trimmed.
    const std::string product = rt::string_or_empty(code);
    if (batches.seek(Value(tables::batch_key(product, batch_no)), false) ||
        (product.size() != 12 &&
         batches.seek(
             Value(rt::padr(product, 12) + tables::batch_key("", Value(rt::alltrim(rt::string_or_empty(batch_no))))),
             false))) {
        const std::string stored = rt::string_or_empty(batches.get(names::BATCH::Fld::BHNO()));
        if (!stored.empty() && stored[0] == ' ' && batches.RECLOCK(Value())) {
            log.put(batches, names::BATCH::Fld::BHNO(), Value(rt::alltrim(stored)));
            batches.COMMITANDUNLOCK();
        }
        return false;
    }
    return CHECKBHNOOFCURREC(log, products, batches, others, code, batch_no, box, expiry, document, mrp);
}

bool CHECKBHNO(size_t held_batches) {
    using namespace batchchecks_cpp;
    const std::string what = "The batch check was";
    core::MaintenanceLock lock("Batch Check");
    core::UndoLog log;
    if (refused(lock, log, what)) return false;
    Opened o;
    DBFSERVER* batches = o.open(::names::tables_common::cls::BATCH(), names::BATCH::Tag::BH_PB());
    core::TableOf<BATCH>* expired =
        batches ? o.open(names::tables_common::cls::EXBATCH(), names::EXBATCH::Tag::BH_PB()) : nullptr;
    DBFSERVER* products =
        expired ? o.open(::names::tables_common::cls::PRODUCT(), names::PRODUCT::Tag::PD_CD()) : nullptr;
    DBFSERVER* stock = products ? o.open(::names::tables_kn_stock::cls::STOCK(), names::STOCK::Tag::St_pb()) : nullptr;
    if (!stock) {
        failed(what, o.missing + " could not be opened", "Nothing was changed.");
        return false;
    }
    try {
        // The lines are walked beside the batches of both masters: the
        // lines without quantity are removed and the lot numbers copied in
        // that walk. A batch a master lacks is added, priced from the first
        // of its lines in the order by document; so the walk keeps that
        // line of each missing batch (what the batch takes from it), and
        // the batches are added afterwards in that order, as a visit of
        // every line by document would add them.
        // Where both masters' product codes are as wide as the lines', every
        // batch of both is held by key and the lines are read in record
        // order, as they lie in the file; otherwise (or for masters too big
        // to hold) the lines are walked by product beside each product's
        // batches.
        // The batch numbers' width, read once for every key of the walk.
        const int width = tables::bhno_width();
        ProductBatches product_batches(*batches, width), product_expired(*expired, width);
        AllBatches all_batches, all_expired;
        const size_t code_width = tables::field_width(*stock, names::STOCK::Fld::STPDCODE());
        const bool whole =
            code_width > 0 && tables::field_width(*batches, names::BATCH::Fld::BHPDCODE()) == code_width &&
            tables::field_width(*expired, names::BATCH::Fld::BHPDCODE()) == code_width &&
            all_batches.read(*batches, width, held_batches) && all_expired.read(*expired, width, held_batches);
        auto in_batches = [&](std::string_view code, const std::string& key) {
            return whole ? all_batches.find(key) : product_batches.find(code, key);
        };
        auto in_expired = [&](std::string_view code, const std::string& key) {
            return whole ? all_expired.find(key) : product_expired.find(code, key);
        };
        if (whole) stock->lib_setorder(Value(0));
        const Year year;
        std::vector<Pending> pending;
        MissingBatches missing(pending);
        // The line's fields, found by name once for the walk.
        using sf = names::STOCK::Fld;
        const BatchWalkField f_sr(*stock, sf::STSR()), f_code(*stock, sf::STPDCODE()), f_series(*stock, sf::STSERIES()),
            f_seqno(*stock, sf::STSEQNO()), f_date(*stock, sf::STDATE()), f_in(*stock, sf::STQTYIN()),
            f_free(*stock, sf::STFREEQTY()), f_repl(*stock, sf::STREPLQTY()), f_out(*stock, sf::STQTYOUT()),
            f_no(*stock, sf::STBHNO()), f_box(*stock, sf::STBOXSIZE()), f_mrp(*stock, sf::STMRP()),
            f_lot(*stock, sf::STLOTNO());
        std::string shown_code, key, sr_room, code_room, room, no_room, document, series, six;
        uint64_t seen_lines = 0;
        // In record order the held batches of the line a few records ahead
        // are fetched from memory while the lines before it are checked: the
        // batches lie far apart in memory, and a line's look-up waited for
        // its batch to come from there. (A hint only: the line is read and
        // looked up again when the walk reaches it.)
        constexpr uint32_t kAhead = 4;
        const dbf::Table& lines = stock->area()->table();
        std::string ahead(lines.record_length(), '\0'), ahead_key, ahead_room, ahead_no_room;
        auto look_ahead = [&] {
            const uint32_t at = stock->area()->recno() + kAhead;
            if (!whole || at > lines.count()) return;
            try {
                lines.read_record(at, ahead.data());
            } catch (const rt::Error&) {
                return;  // gone from the file since it was counted: nothing to fetch
            }
            batchchecks_key_into(ahead_key, f_code.text(ahead.data(), ahead_room), f_no, ahead.data(), width,
                                 ahead_no_room);
            all_batches.prefetch(ahead_key);
            if (f_sr.text(ahead.data(), ahead_room) == "B") all_expired.prefetch(ahead_key);
        };
        for (checked_move(*stock, stock->go_top()); !stock->eof();) {
            look_ahead();
            // The line's fields are read from its record's bytes, taken
            // once, and its kind and code kept there: the record does not
            // change until the line is locked, after the last of them is read.
            const char* rec = stock->area()->record_bytes().data();
            const std::string_view sr = f_sr.text(rec, sr_room), code = f_code.text(rec, code_room);
            // The status shows the line's document: when the product changes
            // in a walk by product, every thousandth line in record order.
            bool show = false;
            if (whole) {
                show = seen_lines++ % 1000 == 0;
            } else if (code != shown_code) {
                shown_code.assign(code);
                missing.next_product();
                show = true;
            }
            if (show)
                tables::status_message("Check Stock " + std::string(sr) + "-" + std::string(f_series.text(room)) +
                                           tables::six_digits(f_seqno.get()),
                                       4);
            if (!year.holds(f_date.day(rec))) {
                checked_move(*stock, stock->skip(1));
                continue;
            }
            const bool quantity = f_in.positive(rec) || f_free.positive(rec) || f_repl.positive(rec);
            if (!quantity && f_out.zero(rec)) {
                // A line that holds no quantity at all.
                if (stock->RECLOCK(Value())) {
                    log.remove(*stock);
                    stock->COMMITANDUNLOCK();
                    rt::fault_step("empty stock line");
                }
                checked_move(*stock, stock->skip(1));
                continue;
            }
            batchchecks_key_into(key, code, f_no, rec, width, no_room);
            const FoundBatch* in_master = in_batches(code, key);
            const Value* lot = in_master ? &in_master->lot : nullptr;
            // Only a line with quantity adds a batch; a breakage line's
            // batch belongs in the expired batches too.
            const bool to_batches = quantity && !lot;
            // The expired batches are looked up for a breakage line and for
            // a line whose batch the batches lack (where it would be priced).
            const bool breakage = sr.size() == 1 && sr[0] == 'B';
            const FoundBatch* expired_batch = quantity && (breakage || !lot) ? in_expired(code, key) : nullptr;
            const bool in_expired_too = expired_batch != nullptr;
            const bool to_expired = quantity && breakage && !in_expired_too;
            // The line's document is made first: most lines of a missing
            // batch come after the one kept for it and add nothing.
            long recno = 0;
            if (to_batches || to_expired) {
                series.assign(f_series.text(rec, room));
                six = tables::six_digits(f_seqno.get());
                document.assign(sr).append(series).append(six);
                recno = stock->recno();
            }
            if ((to_batches && missing.takes(key, false, document, recno)) ||
                (to_expired && missing.takes(key, true, document, recno))) {
                Pending p;
                p.document = document;
                p.recno = recno;
                p.shown = std::string(sr) + "-" + series + six;
                p.number = std::string(sr) + six;
                p.code = f_code.get();
                p.no = f_no.get();
                p.box = f_box.get();
                p.mrp = f_mrp.get();
                if (to_batches && to_expired) {
                    Pending e = p;
                    e.expired = true;
                    missing.note(key, std::move(p));
                    missing.note(key, std::move(e));
                } else {
                    p.expired = to_expired;
                    p.in_others = to_expired ? lot != nullptr : in_expired_too;
                    const FoundBatch* other = to_expired ? in_master : expired_batch;
                    p.others_record = other ? other->record : 0;
                    missing.note(key, std::move(p));
                }
            }
            // The lot number of the line's batch (a batch added here has none).
            if (lot && !no_lot(*lot) && f_lot.no_lot_here(rec) && stock->RECLOCK(Value())) {
                log.put(*stock, sf::STLOTNO(), *lot);
                stock->COMMITANDUNLOCK();
            }
            checked_move(*stock, stock->skip(1));
        }
        missing.next_product();
        std::sort(pending.begin(), pending.end());
        // The batches added are staged in the log and added after one
        // flush for many. The walk found which master lacks each batch and
        // whether the other has it; where its look-ups are those of the
        // masters' order, the additions take that from it instead of
        // seeking it again.
        trade::StagedBatches staged;
        const bool known = walk_answers_seeks(*stock, {batches, expired});
        std::string shown_document, pending_key;
        for (const Pending& p : pending) {
            if (p.document != shown_document) {
                shown_document = p.document;
                tables::status_message("Check Stock " + p.shown, 4);
            }
            // The batch's key, made again as the walk made it.
            batchchecks_key_into(pending_key, rt::string_or_empty(p.code), p.no, width);
            const trade::KnownBatch found{p.in_others, p.others_record, pending_key};
            if (p.expired)
                CHECKBHNOOFCURREC(log, *products, *expired, *batches, p.code, p.no, p.box, Value::empty_date(),
                                  p.number, p.mrp, &staged, known ? &found : nullptr);
            else
                CHECKBHNOOFCURREC(log, *products, *batches, *expired, p.code, p.no, p.box, Value::empty_date(),
                                  p.number, p.mrp, &staged, known ? &found : nullptr);
        }
        stock->commit();
        std::string file;
        rt::Ref<DBFSERVER> second = tables::open_as_it_stands(names::tables_second_edition_stock::cls::C_STOCK(),
                                                              names::C_STOCK::Tag::St_no(), file);
        if (second) {
            for (checked_move(*second, second->go_top()); !second->eof(); checked_move(*second, second->skip(1))) {
                if (num(second->get(names::C_STOCK::Fld::TOTQTY1())) <= 0) continue;
                CHECKBHNOOFCURREC(log, *products, *batches, *expired, second->get(names::C_STOCK::Fld::PDCD()),
                                  second->get(names::C_STOCK::Fld::BHNO()),
                                  second->get(names::C_STOCK::Fld::STBOXSIZE()), Value::empty_date(),
                                  text(*second, names::C_STOCK::Fld::STSR()) +
                                      tables::six_digits(second->get(names::C_STOCK::Fld::STSEQNO())),
                                  second->get(names::C_STOCK::Fld::STMRP()), &staged);
            }
            tables::close_table(second);
        }
        for (DBFSERVER* t : {batches, expired, products}) t->commit();
        log.commit();
    } catch (const rt::Error& e) {
        log.roll_back();
        tables::status_message("", 4);
        failed(what, e.text(), "The stock lines and batches are as they were.");
        return false;
    }
    tables::status_message("", 4);
    return true;
}

bool CHECKDUPLICATEBH(int* merged_batches, int* merged_expired) {
    using namespace batchchecks_cpp;
    const std::string what = "The duplicate batches were";
    core::MaintenanceLock lock("Duplicate Batch Check");
    core::UndoLog log;
    if (refused(lock, log, what)) return false;
    Opened o;
    DBFSERVER* batches = o.open(::names::tables_common::cls::BATCH(), names::BATCH::Tag::BH_PB());
    DBFSERVER* expired = batches ? o.open(names::tables_common::cls::EXBATCH(), names::EXBATCH::Tag::BH_PX()) : nullptr;
    if (!expired) {
        failed(what, o.missing + " could not be opened", "Nothing was changed.");
        return false;
    }
    try {
        const int a = merge_duplicates(log, *batches, std::nullopt);
        const int b = merge_duplicates(log, *expired,
                                       tables::sys_int(names::SYSCONSTCLASS::Msg::STOCKBASIS(), 2) == 1
                                           ? names::BATCH::Fld::BHEXPIRY()
                                           : names::BATCH::Fld::BHSTOCKDT());
        log.commit();
        if (merged_batches) *merged_batches = a;
        if (merged_expired) *merged_expired = b;
    } catch (const rt::Error& e) {
        log.roll_back();
        failed(what, e.text(), "The batches are as they were.");
        return false;
    }
    return true;
}

bool merge_duplicate_batches(std::initializer_list<DBFSERVER*> tables, std::vector<int>& merged) {
    using namespace batchchecks_cpp;
    const std::string what = "The duplicate batches were";
    core::MaintenanceLock lock("Duplicate Batch Check");
    core::UndoLog log;
    if (refused(lock, log, what)) return false;
    merged.clear();
    try {
        for (DBFSERVER* t : tables) merged.push_back(t ? merge_duplicates(log, *t, std::nullopt) : 0);
        log.commit();
    } catch (const rt::Error& e) {
        log.roll_back();
        merged.clear();
        failed(what, e.text(), "The batches are as they were.");
        return false;
    }
    return true;
}

void register_batch_check_functions() {
    rt::register_function("CHECKBHNO", [](rt::Args) { return Value(CHECKBHNO()); });
    rt::register_function("CHECKDUPLICATEBH", [](rt::Args) { return Value(CHECKDUPLICATEBH()); });
}

}  // namespace trade

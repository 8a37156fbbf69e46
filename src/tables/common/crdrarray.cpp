/*
 * Adds up note quantities and amounts per batch and finds a batch's row quickly in a long list. A
 * row is filled by INITVALUES and then grows with each UPDATEVALUES, which picks the pair of
 * totals by the kind letter. BatchRows indexes the rows of one product and one stock kind by batch
 * number; a user asks find first and passes a new row to add when there is none. The index keeps
 * positions, so the list must not be reordered or shortened while it lives.
 */
#include "tables/common/crdrarray.h"

#include "platform/runtime/convert.h"
#include "platform/runtime/ops.h"
#include "platform/runtime/stored.h"
#include "tables/kit/values.h"

using rt::Value;

bool CRDRARRAY::INITVALUES(rt::Args a) {
    PDCODE = a[0];
    PDNAME = a[1];
    BHNO = a[2];
    EXPDT = a[3];
    // The box size is cut to a whole number, so 10.5 becomes 10.
    BOXSIZE = Value(static_cast<int64_t>(tables::num(a[4])));
    RATE = a[5];
    GDEXPBRK = a[6];
    BHMRP = a[7];
    for (Value* v : {&BRKGQTY, &EXPQTY, &SLRETQTY, &PRDIFQTY, &REPLQTY, &PURETQTY, &REPLRECDQTY, &BRKGAMT, &EXPAMT,
                     &SLRETAMT, &PRDIFAMT, &REPLAMT, &PURETAMT, &REPLRECDAMT})
        *v = Value(0.0);
    TYPE = Value("");
    return true;
}

// The letter must match exactly, including its case. After B 5/50, E 2/20 and B 1/10, BRKGQTY is
// 6, BRKGAMT is 60 and TYPE is B/E/B/, since every matching call appends its letter. An unknown
// letter also returns true.
bool CRDRARRAY::UPDATEVALUES(const Value& kind, const Value& qty, const Value& amount) {
    struct Pair {
        const char* letter;
        Value CRDRARRAY::*qty;
        Value CRDRARRAY::*amt;
    };
    static const Pair pairs[] = {
        {"B", &CRDRARRAY::BRKGQTY, &CRDRARRAY::BRKGAMT},         {"E", &CRDRARRAY::EXPQTY, &CRDRARRAY::EXPAMT},
        {"R", &CRDRARRAY::SLRETQTY, &CRDRARRAY::SLRETAMT},       {"P", &CRDRARRAY::PRDIFQTY, &CRDRARRAY::PRDIFAMT},
        {"M", &CRDRARRAY::REPLQTY, &CRDRARRAY::REPLAMT},         {"N", &CRDRARRAY::PURETQTY, &CRDRARRAY::PURETAMT},
        {"T", &CRDRARRAY::REPLRECDQTY, &CRDRARRAY::REPLRECDAMT},
    };
    const std::string k = rt::string_or_empty(kind);
    for (const Pair& p : pairs) {
        if (k != p.letter) continue;
        this->*p.qty = Value(tables::num(this->*p.qty) + tables::num(qty));
        this->*p.amt = Value(tables::num(this->*p.amt) + tables::num(amount));
        TYPE = Value(rt::string_or_empty(TYPE) + k + "/");
        break;
    }
    return true;
}

const rt::Class& CRDRARRAY::static_class() {
    using T = CRDRARRAY;
    static const rt::Class& c = rt::ClassDef<T>("CRDRARRAY")
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}

BatchRows::BatchRows(const rt::Array& rows, const rt::Value& product, bool expired_or_broken)
    : rows_(rows), product_(product), expired_or_broken_(expired_or_broken) {
    for (size_t i = 1; i <= rows_.size(); ++i) index(rows_.get(i), i);
}

bool BatchRows::ours(const CRDRARRAY& c) const {
    return rt::exact_equal(c.PDCODE, product_) && rt::is_true(c.GDEXPBRK) == expired_or_broken_;
}

void BatchRows::index(const rt::Value& row, size_t at) {
    auto* c = row.is_object() ? dynamic_cast<CRDRARRAY*>(row.object_value()) : nullptr;
    // Rows of another class, product or stock kind stay in the list but out of the index, as do
    // those whose batch number is no text.
    if (!c || !c->BHNO.is_string() || !ours(*c)) return;
    held_ += c->BHNO.string_value().size() + 64;
    rt::stored_reserve(held_);
    // try_emplace keeps an existing entry: with a batch in rows 3 and 7, find returns row 3.
    by_batch_.try_emplace(std::string(c->BHNO.string_value()), at);
}

CRDRARRAY* BatchRows::find(const rt::Value& batch) {
    loop_.step();
    if (batch.is_string()) {
        const auto at = by_batch_.find(std::string(batch.string_value()));
        return at == by_batch_.end() ? nullptr : dynamic_cast<CRDRARRAY*>(rows_.get(at->second).object_value());
    }
    // A batch that is no text is matched as the rows were, one by one.
    for (const rt::Value& r : rows_) {
        auto* c = r.is_object() ? dynamic_cast<CRDRARRAY*>(r.object_value()) : nullptr;
        if (c && ours(*c) && rt::exact_equal(c->BHNO, batch)) return c;
    }
    return nullptr;
}

void BatchRows::add(const rt::Value& row) {
    rows_.add(row);
    // The row has to be in the list already, because the new size is then its one-based position.
    index(row, rows_.size());
}

// CRDRARRAY: the credit and debit-note totals of one batch of a product, one
// quantity and one amount per note kind, with the kind letters met; the
// note and batch tables build lists of these for their reports.
#pragma once

#include <cstddef>
#include <string>
#include <unordered_map>

#include "platform/runtime/object.h"
#include "platform/runtime/stored.h"
#include "tables/common/crdrarray.names.h"

class CRDRARRAY : public rt::Object {
    RT_CLASS(CRDRARRAY)
    RT_IVAR(PDCODE, PDNAME, BHNO, TYPE, EXPDT, BOXSIZE, BRKGQTY, EXPQTY, SLRETQTY, PRDIFQTY, REPLQTY, PURETQTY)
    RT_IVAR(REPLRECDQTY, BRKGAMT, EXPAMT, SLRETAMT, PRDIFAMT, REPLAMT, PURETAMT, REPLRECDAMT, RATE, GDEXPBRK, BHMRP)
    RT_METHOD(INITVALUES, UPDATEVALUES)
public:
    rt::Value PDCODE{""}, PDNAME{""}, BHNO{""}, TYPE{""};
    rt::Value EXPDT = rt::Value::empty_date();
    rt::Value BOXSIZE{0};
    rt::Value BRKGQTY{0.0}, EXPQTY{0.0}, SLRETQTY{0.0}, PRDIFQTY{0.0}, REPLQTY{0.0}, PURETQTY{0.0}, REPLRECDQTY{0.0};
    rt::Value BRKGAMT{0.0}, EXPAMT{0.0}, SLRETAMT{0.0}, PRDIFAMT{0.0}, REPLAMT{0.0}, PURETAMT{0.0}, REPLRECDAMT{0.0};
    rt::Value RATE{0.0};
    rt::Value GDEXPBRK{false};
    rt::Value BHMRP{0.0};

    // (product code, product name, batch number, expiry date, box size,
    // rate, expired/broken flag, MRP): the batch's row with every total 0.
    bool INITVALUES(rt::Args a);
    // (kind letter, quantity, amount): added to the kind's pair; other
    // letters change nothing.
    bool UPDATEVALUES(const rt::Value& kind, const rt::Value& qty, const rt::Value& amount);
};

// The rows of one product in a list of CRDRARRAY, those of the expired and
// broken stock (GDEXPBRK) or those of the notes, each batch's first row
// found at once (a batch sought among all the rows before it made a product
// of many batches take minutes); what the index holds is weighed against a
// stored text's run, and each find is a step of the walk, which looks at the
// run's time. The list gains rows only through add while the index lives.
class BatchRows {
public:
    BatchRows(const rt::Array& rows, const rt::Value& product, bool expired_or_broken);
    // The row of the batch, or none.
    CRDRARRAY* find(const rt::Value& batch);
    // Adds a row made for the product and that batch, of the index's kind.
    void add(const rt::Value& row);

private:
    bool ours(const CRDRARRAY& c) const;
    void index(const rt::Value& row, size_t at);

    rt::Array rows_;
    rt::Value product_;
    bool expired_or_broken_;
    std::unordered_map<std::string, size_t> by_batch_;  // a text batch number -> its first row (one-based)
    size_t held_ = 0;
    rt::StoredLoop loop_;
};

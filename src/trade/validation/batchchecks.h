// The batch repairs of the item balance validation: batches that stock
// lines name but the batch masters lack are added (CHECKBHNO,
// CHECKBHNOOFCURREC), stock lines without any quantity are removed, and
// duplicate batch records are merged (CHECKDUPLICATEBH).
//
// Each routine holds the maintenance lock and writes through the undo log,
// so a run cut short (kill -9 included) is rolled back by the next run or
// the next opening of the company: the removals and merges cannot be lost
// half done.
#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "core/dbfserver.h"
#include "core/tableof.h"
#include "platform/runtime/value.h"
#include "tables/kn-masters/batchrates.h"

class BATCH;

namespace core {
class UndoLog;
}

namespace trade {

// The batches a run has staged in the undo log to add, not yet in their
// tables: by table, their keys and their products.
struct StagedBatches {
    struct Staged {
        const DBFSERVER* table = nullptr;
        std::unordered_set<std::string> keys, products;
    };
    // The table's staged batches; null when it has none.
    const Staged* of(const DBFSERVER* t) const {
        for (const Staged& s : tables)
            if (s.table == t) return &s;
        return nullptr;
    }
    Staged& to(const DBFSERVER* t) {
        for (Staged& s : tables)
            if (s.table == t) return s;
        tables.push_back(Staged{t, {}, {}});
        return tables.back();
    }
    // The fields the pricing of a new batch reads in the table, found once
    // a run (again if the table has another work area by then).
    const BatchRateFields& rate_fields(DBFSERVER& t) {
        for (const BatchRateFields& f : fields)
            if (f.table == &t && f.area == t.area()) return f;
        return fields.emplace_back(t);
    }
    // One for each table that takes batches (the two masters).
    std::vector<Staged> tables;
    std::deque<BatchRateFields> fields;
    // The product's fields a new batch takes, found once a run: the sales
    // and purchase tax codes and the group.
    struct ProductFields {
        const DBFSERVER* table = nullptr;
        dbf::WorkArea* area = nullptr;
        size_t pos[3] = {};  // 0: the table has no such field
        // The code's place, where the table stands in an order by the code
        // alone (0: it does not, and each product is sought).
        size_t code = 0;
    } product_fields;
    // The products' records found by their codes in the run: a product
    // found is gone to again while its record still holds the code and is
    // not deleted, as a seek of the code finds it; else sought.
    std::unordered_map<std::string, long> product_records;
};

// What a caller's own reading of both batch tables found for a batch, as
// the tables stood before the run staged any batch: `batches` lacks it,
// and whether `others` has it. With it the look-ups are not made again.
struct KnownBatch {
    bool in_others = false;
    long others_record = 0;  // the batch's record in `others`, when it has it
    std::string_view key;    // its key as tables::batch_key makes it (empty: made here)
};

// (products, batches, other batches, product code, batch number, box size,
// expiry, document text, MRP): when the batch is missing from `batches` it
// is added, priced from the same batch in `others` or else from the
// product's last batch in `batches`. TRUE when it was added (the log knows
// the new row). With `staged` the new row is staged in the log (added with
// many others after one flush) and noted there; without, it is added now.
// `known` only with `staged`.
bool CHECKBHNOOFCURREC(core::UndoLog& log, DBFSERVER& products, DBFSERVER& batches, DBFSERVER& others,
                       const rt::Value& code, const rt::Value& batch_no, const rt::Value& box, const rt::Value& expiry,
                       const std::string& document, const rt::Value& mrp, StagedBatches* staged = nullptr,
                       const KnownBatch* known = nullptr);

// CHECKBHNOOFCURREC as the validation command's own twin does it for one
// line (no staging): a batch `batches` has already whose number was stored
// with leading blanks is stored trimmed; a batch it lacks is added. TRUE
// when the batch was added.
bool check_line_batch(core::UndoLog& log, DBFSERVER& products, core::TableOf<BATCH>& batches, DBFSERVER& others,
                      const rt::Value& code, const rt::Value& batch_no, const rt::Value& box, const rt::Value& expiry,
                      const std::string& document, const rt::Value& mrp);

// The stock lines of the year in both editions' ledgers: their batches
// added where missing, a line without any quantity removed, a missing lot
// number taken from its batch. FALSE (after a message) when it could not
// run or was undone. The lines are read in record order beside every batch
// of both masters held in memory (about 60 bytes a batch) when neither
// master holds more than held_batches rows, else by product beside each
// product's batches.
bool CHECKBHNO(size_t held_batches = 500000);

// Adjacent records of one product and batch number in BATCH (order
// "BH_PB") and EXBATCH (order "BH_PX") merged into the first, their opening
// quantities summed. The number merged in each table goes to the counts
// when given; FALSE as above.
bool CHECKDUPLICATEBH(int* merged_batches = nullptr, int* merged_expired = nullptr);

// The duplicates of the tables given merged in each table's current order
// (records of one product and batch number next to each other, whatever
// their dates), under the lock and through one log for all of them; the
// number merged in each table goes to `merged` (one count a table). FALSE
// as above.
bool merge_duplicate_batches(std::initializer_list<DBFSERVER*> tables, std::vector<int>& merged);

void register_batch_check_functions();

}  // namespace trade

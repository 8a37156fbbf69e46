#include "trade/taxcodeupdate.h"

#include <vector>

#include "core/context.h"
#include "core/dbfserver.h"
#include "core/maintlock.h"
#include "core/ui.h"
#include "names/tables_common/TAXTYPE.h"
#include "names/tables_exchange/TXSUM.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/object.h"
#include "platform/runtime/strfuncs.h"
#include "tables/kit/byname.h"
#include "tables/kit/selftable.h"
#include "trade/codesuggest.h"
#include "util/context.h"

using rt::Value;

namespace taxcodeupdate_cpp {

// The name the maintenance lock is held under while codes change.
constexpr const char* kUpdateTask = "Update Tax Code";

Value cell(const rt::Array& row, size_t pos) {
    return pos <= row.size() ? const_cast<rt::Array&>(row).at(pos) : Value();
}

// Deletes the tax types of the ticked rows (position 1) by their code.
int delete_rows(DBFSERVER& taxes, const rt::Array& rows, bool only_ticked, const std::string& caption,
                const std::string& text) {
    int deleted = 0;
    core::ui().run_progress(GOMAINWINDOW, caption, false, [&](util::Progress& progress) {
        long n = 0;
        for (const Value& r : rows) {
            const rt::Array row = r.array_value();
            ++n;
            if (only_ticked && !rt::is_true(cell(row, 1))) continue;
            progress.update(n, static_cast<long>(rows.size()), text + rt::string_or_empty(cell(row, 2)), false);
            if (!taxes.seek(Value(rt::padr(rt::string_or_empty(cell(row, 2)), 7)), false)) continue;
            if (!taxes.RECLOCK(Value())) continue;
            taxes.delete_record();
            taxes.COMMITANDUNLOCK();
            ++deleted;
        }
    });
    return deleted;
}

}  // namespace taxcodeupdate_cpp

namespace trade {

int delete_unused_tax_types() {
    core::MaintenanceLock lock(taxcodeupdate_cpp::kUpdateTask);
    if (!lock.held_or_said()) return 0;
    const rt::Array unused = CHECKTAXMAST();
    auto taxes = tables::open_checked(names::tables_exchange::TXSUM::field::TAXTYPE(), Value("TX_NO"));
    if (!taxes) return 0;
    int deleted = 0;
    for (const Value& r : unused) {
        const rt::Array row = r.array_value();
        if (!taxes->seek(Value(rt::padr(rt::string_or_empty(taxcodeupdate_cpp::cell(row, 2)), 7)), false)) continue;
        if (!taxes->RECLOCK(Value())) continue;
        taxes->delete_record();
        taxes->COMMITANDUNLOCK();
        ++deleted;
    }
    tables::close_table(taxes);
    return deleted;
}

int clean_tax_master(const rt::Array& rows) {
    core::MaintenanceLock lock(taxcodeupdate_cpp::kUpdateTask);
    if (!lock.held_or_said()) return 0;
    auto taxes = tables::open_checked(names::tables_exchange::TXSUM::field::TAXTYPE(), Value("TX_NO"));
    if (!taxes) return 0;
    const int deleted =
        taxcodeupdate_cpp::delete_rows(*taxes, rows, true, "Cleaning Tax Master. . .", "Cleaning Tax Code ");
    tables::close_table(taxes);
    return deleted;
}

int update_tax_codes(const rt::Array& rows) {
    // Codes changed in every table that stores them: no other tool or
    // document entry works in them meanwhile.
    core::MaintenanceLock lock(taxcodeupdate_cpp::kUpdateTask);
    if (!lock.held_or_said()) return 0;
    using taxcodeupdate_cpp::cell;
    struct Field {
        const char* table;
        const char* field;
    };
    static constexpr Field kFields[] = {{"PRODUCT", "PDSTXSEQNO"}, {"PRODUCT", "PDPTXSEQNO"}, {"CATMST", "TXSCD"},
                                        {"CATMST", "TXPCD"},       {"C_STOCK", "TXCD"},       {"C_NCDTL", "TXCD"},
                                        {"PERDTL", "TXCD"},        {"C_PKDTL", "TXCD"},       {"PACKING", "PKTXSEQNO"},
                                        {"C_SVDTL2", "TXCD"}};
    auto taxes = tables::open_checked(names::tables_exchange::TXSUM::field::TAXTYPE(), Value("TX_NO"));
    if (!taxes) return 0;
    std::vector<std::pair<std::string, rt::Ref<DBFSERVER>>> open;
    for (const Field& f : kFields) {
        bool have = false;
        for (auto& o : open) have |= o.first == f.table;
        if (!have) open.push_back({f.table, tables::open_checked(rt::Symbol(f.table), Value())});
    }
    int renamed = 0;
    core::ui().run_progress(GOMAINWINDOW, "Changing Tax Type. . .", false, [&](util::Progress& progress) {
        long n = 0;
        for (const Value& r : rows) {
            const rt::Array row = r.array_value();
            ++n;
            if (!rt::is_true(cell(row, 1))) continue;
            const std::string old_code = rt::string_or_empty(cell(row, 2));
            const std::string new_code = rt::alltrim(rt::string_or_empty(cell(row, 8)));
            progress.update(n, static_cast<long>(rows.size()), "Changing TaxType For " + old_code, false);
            // Two tax types must never share a code.
            if (new_code.empty() || taxes->seek(Value(rt::padr(new_code, 7)), false)) continue;
            for (const Field& f : kFields) {
                DBFSERVER* t = nullptr;
                for (auto& o : open)
                    if (o.first == f.table) t = o.second.get();
                if (!t) continue;
                const rt::Symbol field(f.field);
                tables::each_record_natural(*t, [&] {
                    if (rt::rtrim(rt::string_or_empty(t->get(field))) == rt::rtrim(old_code))
                        t->put(field, Value(new_code));
                });
            }
            if (taxes->seek(Value(rt::padr(old_code, 7)), false) && taxes->RECLOCK(Value())) {
                taxes->put(names::tables_common::TAXTYPE::field::TXCSTFLAG(), Value(rt::is_true(cell(row, 5))));
                taxes->put(names::tables_common::TAXTYPE::field::TXFORM(), cell(row, 6));
                taxes->put(names::tables_common::TAXTYPE::field::TXSEQNO(), Value(new_code));
                taxes->COMMITANDUNLOCK();
                ++renamed;
            }
        }
    });
    for (auto& o : open) tables::close_table(o.second);
    tables::close_table(taxes);
    return renamed;
}

std::string suggested_code(DBFSERVER& taxes, const rt::Array& row, const std::string& type, const std::string& slab,
                           bool between_states, const std::string& form, const std::string& form_rate) {
    using taxcodeupdate_cpp::cell;
    const std::string flag = rt::string_or_empty(cell(row, 17));
    std::string joined;
    if (between_states)
        joined = CGETTAXCODE(Value(flag == "S" ? "I" : "C"), Value(form == "C" ? form_rate : form), Value(slab));
    else
        joined = CGETTAXCODE(Value(flag), Value(type), Value(slab));
    const std::string stem = rt::alltrim(joined + rt::substr(rt::string_or_empty(cell(row, 2)), 4));
    std::string candidate = stem;
    for (int n = 1; taxes.seek(Value(candidate), false); ++n) candidate = stem + "_" + std::to_string(n);
    return candidate;
}

}  // namespace trade

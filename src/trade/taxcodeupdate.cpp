/*
 * Deletes tax types and renames their codes in the second edition's tables, with each run held in
 * one CodeUnit. Each entry point makes the unit, asks whether it is ready, opens TAXTYPE, works
 * through an array of rows, and reports its count only if finish() says the whole run went
 * through. Changes go through the unit's log, and a refused write arrives as LogRefused and ends
 * in an error box and a result of 0. suggested_code stands apart: it proposes a free new code for
 * one row and writes nothing.
 */
#include "trade/taxcodeupdate.h"

#include <set>
#include <vector>

#include "core/context.h"
#include "core/dbfserver.h"
#include "core/ui.h"
#include "core/walk.h"
#include "platform/dbf/messages.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/object.h"
#include "platform/runtime/strfuncs.h"
#include "tables/common/category.names.h"
#include "tables/common/names.cls.h"
#include "tables/common/product.names.h"
#include "tables/common/taxtype.names.h"
#include "tables/kit/byname.h"
#include "tables/kit/selftable.h"
#include "tables/kn-stock/names.cls.h"
#include "tables/kn-stock/packing.names.h"
#include "tables/second-edition-sales/nac.names.h"
#include "tables/second-edition-sales/names.cls.h"
#include "tables/second-edition-sales/proforma.names.h"
#include "tables/second-edition-stock/challan.names.h"
#include "tables/second-edition-stock/cstock.names.h"
#include "tables/second-edition-stock/names.cls.h"
#include "tables/second-edition-stock/smallstock.names.h"
#include "trade/codesuggest.h"
#include "trade/codeunit.h"
#include "util/context.h"

using rt::Value;

namespace taxcodeupdate_cpp {

// The name the maintenance lock is held under while codes change.
constexpr const char* kUpdateTask = "Update Tax Code";

// Positions count from 1. A row shorter than the position asked for gives an empty Value, so short
// rows read as not ticked or blank instead of failing.
Value cell(const rt::Array& row, size_t pos) {
    return pos <= row.size() ? const_cast<rt::Array&>(row).at(pos) : Value();
}

// Deletes the tax types of the rows (the ticked ones, position 1) by their
// code, each in the unit under its lock; the number deleted.
int delete_rows(trade::CodeUnit& unit, DBFSERVER& taxes, const rt::Array& rows, bool only_ticked,
                const std::string& caption, const std::string& text) {
    int deleted = 0;
    auto each = [&](util::Progress* progress) {
        long n = 0;
        for (const Value& r : rows) {
            const rt::Array row = r.array_value();
            // Counted before the tick is looked at, so the progress bar moves over skipped rows
            // too and reaches the total.
            ++n;
            if (only_ticked && !rt::is_true(cell(row, 1))) continue;
            if (progress)
                progress->update(n, static_cast<long>(rows.size()), text + rt::string_or_empty(cell(row, 2)), false);
            // The key is padded to seven characters so that a short code is matched in full: SV1
            // with its blanks cannot stop at SV1_1. A code no longer in the table is passed over
            // and not counted.
            if (!taxes.seek(Value(rt::padr(rt::string_or_empty(cell(row, 2)), 7)), false)) continue;
            // A row that cannot be locked ends the loop at once and is reported to the unit,
            // instead of being skipped while the rest are deleted.
            if (!taxes.RECLOCK(Value())) {
                unit.row_held();
                return;
            }
            // The removal goes through the log while the row lock is still held; the commit and
            // unlock follow it.
            unit.log().remove(taxes);
            taxes.COMMITANDUNLOCK();
            ++deleted;
        }
    };
    if (caption.empty())
        each(nullptr);
    else
        core::ui().run_progress(GOMAINWINDOW, caption, false, [&](util::Progress& progress) { each(&progress); });
    return deleted;
}

}  // namespace taxcodeupdate_cpp

namespace trade {

int delete_unused_tax_types() try {
    CodeUnit unit(taxcodeupdate_cpp::kUpdateTask);
    if (!unit.ready("The unused tax types were not deleted")) return 0;
    // Asked for only after the unit is ready, so the list of unused codes is drawn up inside the
    // unit that deletes them.
    const rt::Array unused = CHECKTAXMAST();
    auto taxes = tables::open_checked(names::tables_common::cls::TAXTYPE(), names::TAXTYPE::Tag::TX_NO());
    if (!taxes) return 0;
    // The rows of this list carry no tick to go by, so each of them is taken; the code is still
    // read from position 2.
    const int deleted = taxcodeupdate_cpp::delete_rows(unit, *taxes, unused, false, "", "");
    // Comes before the table is closed, and its answer decides whether the count may be reported.
    const bool whole = unit.finish("The unused tax types were not deleted");
    tables::close_table(taxes);
    return whole ? deleted : 0;
} catch (const core::LogRefused&) {
    // The handler belongs to the whole function, so the unit and the table reference are already
    // destroyed when the box is shown, and nothing here can use them.
    core::ui().error_box(GOMAINWINDOW,
                         "The unused tax types were not deleted: a write failed (the disk may be full). "
                         "Every table is as it was.");
    return 0;
}

// The rows come from a list with ticks: position 1 says whether to delete, position 2 holds the
// code. Rows without a tick stay in the tax master.
int clean_tax_master(const rt::Array& rows) try {
    CodeUnit unit(taxcodeupdate_cpp::kUpdateTask);
    if (!unit.ready("The tax master was not cleaned")) return 0;
    auto taxes = tables::open_checked(names::tables_common::cls::TAXTYPE(), names::TAXTYPE::Tag::TX_NO());
    if (!taxes) return 0;
    const int deleted =
        taxcodeupdate_cpp::delete_rows(unit, *taxes, rows, true, "Cleaning Tax Master. . .", "Cleaning Tax Code ");
    const bool whole = unit.finish("The tax master was not cleaned");
    tables::close_table(taxes);
    return whole ? deleted : 0;
} catch (const core::LogRefused&) {
    core::ui().error_box(GOMAINWINDOW,
                         "The tax master was not cleaned: a write failed (the disk may be full). Every "
                         "table is as it was.");
    return 0;
}

// Works on the ticked rows, where position 2 is the old code, 5 the between-states flag, 6 the
// form and 8 the new code. For each row the tables that store the code are staged first and the
// tax type itself last. Returns the number of tax types renamed, or 0 if the unit did not finish
// whole.
int update_tax_codes(const rt::Array& rows) try {
    // Codes changed in every table that stores them, whole or not at all:
    // no other tool or document entry works in them meanwhile.
    CodeUnit unit(taxcodeupdate_cpp::kUpdateTask);
    if (!unit.ready("The tax codes were not changed")) return 0;
    using taxcodeupdate_cpp::cell;
    namespace common = names::tables_common::cls;
    namespace sales = names::tables_second_edition_sales::cls;
    namespace stock = names::tables_second_edition_stock::cls;
    // Holds the name constants as functions, called where the name is needed, which lets the list
    // below be constexpr.
    struct Field {
        rt::NameConstant table;
        rt::NameConstant field;
    };
    // One entry for each field that stores a code, so PRODUCT and CATMST appear twice, for their
    // sale and purchase codes. A new table that stores tax codes needs its entry here, or its rows
    // keep the old code after a rename.
    static constexpr Field kFields[] = {{&common::PRODUCT, &names::PRODUCT::Fld::PDSTXSEQNO},
                                        {&common::PRODUCT, &names::PRODUCT::Fld::PDPTXSEQNO},
                                        {&common::CATMST, &names::CATMST::Fld::TXSCD},
                                        {&common::CATMST, &names::CATMST::Fld::TXPCD},
                                        {&stock::C_STOCK, &names::C_STOCK::Fld::TXCD},
                                        {&sales::C_NCDTL, &names::C_NCDTL::Fld::TXCD},
                                        {&sales::PERDTL, &names::PERDTL::Fld::TXCD},
                                        {&stock::C_PKDTL, &names::C_PKDTL::Fld::TXCD},
                                        {&names::tables_kn_stock::cls::PACKING, &names::PACKING::Fld::PKTXSEQNO},
                                        {&stock::C_SVDTL2, &names::C_SVDTL2::Fld::TXCD}};
    auto taxes = tables::open_checked(names::tables_common::cls::TAXTYPE(), names::TAXTYPE::Tag::TX_NO());
    if (!taxes) return 0;
    std::vector<std::pair<rt::Symbol, rt::Ref<DBFSERVER>>> open;
    for (const Field& f : kFields) {
        bool have = false;
        // Opens each table once although it may be listed for two fields, so both fields are
        // staged through the same handle.
        for (auto& o : open) have |= o.first == f.table();
        if (!have) open.push_back({f.table(), tables::open_checked(f.table(), Value())});
    }
    int renamed = 0;
    // The codes the run gives: two tax types must never share a code, and
    // a row is not renamed twice.
    std::set<std::string> given;
    core::ui().run_progress(GOMAINWINDOW, "Changing Tax Type. . .", false, [&](util::Progress& progress) {
        long n = 0;
        for (const Value& r : rows) {
            const rt::Array row = r.array_value();
            ++n;
            if (!rt::is_true(cell(row, 1))) continue;
            const std::string old_code = rt::string_or_empty(cell(row, 2));
            const std::string new_code = rt::alltrim(rt::string_or_empty(cell(row, 8)));
            progress.update(n, static_cast<long>(rows.size()), "Changing TaxType For " + old_code, false);
            // Passes over a row whose new code is blank, was given earlier in this run or already
            // belongs to a tax type. If two ticked rows both ask for SR1, the first gets it and
            // the second keeps its old code. A new code equal to the old one is found in the table
            // too, so that row's flag and form stay as they were.
            if (new_code.empty() || given.count(new_code) || taxes->seek(Value(rt::padr(new_code, 7)), false))
                continue;
            for (const Field& f : kFields) {
                DBFSERVER* t = nullptr;
                for (auto& o : open)
                    if (o.first == f.table()) t = o.second.get();
                if (!t || !t->used()) continue;
                const rt::Symbol& field = f.field();
                const Value order = Value(t->indexord());
                // Order 0 is the natural record order. Walking by an index on the field being
                // changed could move a row within the walk, so that rows are missed or met twice;
                // the earlier order is put back afterwards.
                t->lib_setorder(Value(0));
                core::Walk walk(*t);
                for (; walk.on(); walk.next())
                    if (rt::rtrim(rt::string_or_empty(t->get(field))) == rt::rtrim(old_code))
                        unit.log().stage(*t, {{field, Value(new_code)}});
                // A walk that broke off may have left rows with the old code, so the unit is told
                // before it is asked to finish.
                if (walk.failed()) unit.walk_failed();
                t->lib_setorder(order);
            }
            if (taxes->seek(Value(rt::padr(old_code, 7)), false)) {
                // The flag, the form and the new code are staged together, so the tax type's code
                // does not change without the parts that it is built from.
                unit.log().stage(*taxes, {{names::TAXTYPE::Fld::TXCSTFLAG(), Value(rt::is_true(cell(row, 5)))},
                                          {names::TAXTYPE::Fld::TXFORM(), cell(row, 6)},
                                          {names::TAXTYPE::Fld::TXSEQNO(), Value(new_code)}});
                given.insert(new_code);
                ++renamed;
            }
        }
    });
    // Called while the tables are still open, since the staged rows were handed to the log through
    // these handles.
    const bool whole = unit.finish("The tax codes were not changed");
    for (auto& o : open) tables::close_table(o.second);
    tables::close_table(taxes);
    return whole ? renamed : 0;
} catch (const core::LogRefused&) {
    core::ui().error_box(GOMAINWINDOW,
                         "The tax codes were not changed: a write failed (the disk may be full). Every "
                         "table is as it was.");
    return 0;
}

// Joins the parts into a three-character code, adds what the old code had after its third
// character, and numbers the result until no tax type has it. An old code SV1A changed to type R
// gives SR1A; if that is taken, SR1A_1 is tried, then SR1A_2. The search moves the position in the
// tax table, so a caller cannot count on its row afterwards.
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

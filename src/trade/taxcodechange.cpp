/*
 * Replaces one tax code with another where the trade tables store it: in plain code fields, in
 * quoted text inside format lines and in lists parted by slashes. The three entry points share one
 * pattern: take a CodeUnit, go on only if it is ready, stage the changed rows in its log and end
 * with finish(). Two text functions work out the new line or list and touch no table themselves;
 * the walks compare and stage. In change_tax_code the settings in memory follow only when finish()
 * reports success. A refused log write arrives as core::LogRefused and becomes an error box.
 */
#include "trade/taxcodechange.h"

#include <cctype>
#include <vector>

#include "core/context.h"
#include "core/dbfserver.h"
#include "core/tableof.h"
#include "core/ui.h"
#include "core/walk.h"
#include "platform/dbf/messages.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/object.h"
#include "platform/runtime/strfuncs.h"
#include "settings/format.names.h"
#include "settings/knconst.names.h"
#include "settings/names.cls.h"
#include "settings/sysconst.names.h"
#include "tables/common/batch.names.h"
#include "tables/common/category.names.h"
#include "tables/common/names.cls.h"
#include "tables/common/product.names.h"
#include "tables/common/taxtype.names.h"
#include "tables/kit/byname.h"
#include "tables/kit/selftable.h"
#include "tables/kit/settings.h"
#include "tables/kn-documents/invoice.names.h"
#include "tables/kn-documents/names.cls.h"
#include "tables/kn-documents/stockval.names.h"
#include "tables/kn-documents/vinvhdr.names.h"
#include "tables/kn-stock/names.cls.h"
#include "tables/kn-stock/notes.names.h"
#include "tables/kn-stock/packing.names.h"
#include "tables/kn-stock/stock.names.h"
#include "tables/second-edition-sales/nac.names.h"
#include "tables/second-edition-sales/names.cls.h"
#include "tables/second-edition-sales/proforma.names.h"
#include "tables/second-edition-stock/challan.names.h"
#include "tables/second-edition-stock/cstock.names.h"
#include "tables/second-edition-stock/names.cls.h"
#include "tables/second-edition-stock/smallstock.names.h"
#include "trade/codeunit.h"
#include "trade/names.fn.h"
#include "util/context.h"

using rt::Value;

namespace taxcodechange_cpp {

// The name the maintenance lock is held under while codes change.
constexpr const char* kChangeTask = "Change Tax Code";

// The cast to unsigned char is needed: toupper is undefined for negative values, and bytes above
// 127 are negative where char is signed.
std::string upper(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

std::string replace_all(std::string s, const std::string& from, const std::string& to) {
    // An empty search text is found at every position, so the loop below would never end.
    if (from.empty()) return s;
    // The search goes on behind the inserted text, so a new code that contains the old one is not
    // replaced again: "T1" to "T12" ends at "T12" and does not grow further.
    for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
        s.replace(at, from.size(), to);
    return s;
}

// Trailing blanks are ignored on both sides, since a table field may be padded: "T1   " equals
// "T1". Case and leading blanks do count, so "t1" and " T1" are other codes.
bool same_code(const Value& field, const std::string& code) {
    return rt::rtrim(rt::string_or_empty(field)) == rt::rtrim(code);
}

// Every row of the table whose field holds the old code gets the new one,
// staged in the unit; walked in record order (key fields change).
void rename_in(trade::CodeUnit& unit, DBFSERVER& t, rt::Symbol field, const std::string& old_code,
               const std::string& new_code) {
    // A table that is not in use is passed over without telling the unit.
    if (!t.used()) return;
    const Value order = Value(t.indexord());
    // Order 0 is plain record order. With an index on the renamed field, a row's place would
    // depend on the very value being changed. The order set before is put back after the walk,
    // because callers run several renames over the same open table.
    t.lib_setorder(Value(0));
    core::Walk walk(t);
    for (; walk.on(); walk.next())
        if (same_code(t.get(field), old_code)) unit.log().stage(t, {{field, Value(new_code)}});
    // The loop ends on a failed walk as well as after the last row, so the two are told apart
    // here; otherwise a table walked only in part would pass for a finished one.
    if (walk.failed()) unit.walk_failed();
    t.lib_setorder(order);
}

// The VAT invoice headers' code lists with the new code, staged in the
// unit.
void rename_in_lists(trade::CodeUnit& unit, const Value& new_code, const Value& old_code) {
    // This table is opened and closed here, so the caller does not need to hold it; a table that
    // cannot be had means there is nothing to rename.
    auto inv = tables::open_checked(names::tables_kn_documents::cls::VINVHDR(), Value());
    if (!inv) return;
    core::Walk walk(*inv);
    for (; walk.on(); walk.next()) {
        const Value now = inv->get(names::VINVHDR::Fld::VIHTXSEQNO());
        // Mind the order of the codes: this function and UPDDBLINV take the new code first,
        // code_list_with_new_code takes the old one first. Both are strings there, so a swap would
        // still compile.
        const std::string L = trade::code_list_with_new_code(rt::string_or_empty(now), rt::string_or_empty(old_code),
                                                             rt::string_or_empty(new_code));
        if (L != rt::string_or_empty(now)) unit.log().stage(*inv, {{names::VINVHDR::Fld::VIHTXSEQNO(), Value(L)}});
    }
    if (walk.failed()) unit.walk_failed();
    // The rows were staged against a table that is closed on the next line, so they are written
    // while it is still open.
    unit.log().write_staged();
    tables::close_table(inv);
}

}  // namespace taxcodechange_cpp

namespace trade {

// Looks for the code in double quotes, without regard to case, in two forms: trimmed, then padded
// to five characters. On a hit the whole line comes back in upper case: with T1 to T2, x="t1"
// becomes X="T2". A line without the code comes back untouched, case included, which lets the
// caller stage just the lines that differ.
std::string format_line_with_new_code(const std::string& line, const std::string& old_code,
                                      const std::string& new_code) {
    using taxcodechange_cpp::upper;
    std::string out = line;
    const std::string q = "\"";
    const std::string old1 = q + upper(rt::alltrim(old_code)) + q, new1 = q + upper(rt::alltrim(new_code)) + q;
    if (upper(out).find(old1) != std::string::npos) out = taxcodechange_cpp::replace_all(upper(out), old1, new1);
    // The padded form of T1 is "T1   " inside the quotes, which the first pass cannot match
    // because its closing quote follows the code directly. This pass works on the first one's
    // result, so a line with both forms gets both changed.
    const std::string old2 = q + rt::padr(upper(old_code), 5) + q, new2 = q + rt::padr(upper(new_code), 5) + q;
    if (upper(out).find(old2) != std::string::npos) out = taxcodechange_cpp::replace_all(upper(out), old2, new2);
    return out;
}

// Each code in the list stands between slashes, so "/T1/" cannot match inside "/T12/". The result
// is trimmed at both ends even when no code was replaced.
std::string code_list_with_new_code(const std::string& list, const std::string& old_code, const std::string& new_code) {
    const std::string L = rt::alltrim(list);
    const std::string old_t = "/" + rt::alltrim(old_code) + "/", new_t = "/" + rt::alltrim(new_code) + "/";
    // Without the full code in the list, its first three characters are tried as an entry: for
    // VAT125 to V5, "/VAT/T2/" becomes "/V5/T2/".
    if (L.find(old_t) == std::string::npos)
        return taxcodechange_cpp::replace_all(L, "/" + rt::substr(old_code, 1, 3) + "/", new_t);
    // The new code is put in only if the list does not hold it yet, so this replacement cannot
    // enter it twice. A list with both codes is returned as it stands, the old one included.
    if (L.find(new_t) == std::string::npos) return taxcodechange_cpp::replace_all(L, old_t, new_t);
    return L;
}

// Returns true on each path, also when the option is off, the unit is not ready or a write is
// refused, so the result does not tell a caller whether lists were changed.
bool UPDDBLINV(const Value& new_code, const Value& old_code) try {
    if (!tables::kn_flag(names::KNCONSTCLASS::Msg::DBLINVOPT())) return true;
    CodeUnit unit(taxcodechange_cpp::kChangeTask);
    if (!unit.ready("The VAT invoice headers' tax codes were not changed")) return true;
    taxcodechange_cpp::rename_in_lists(unit, new_code, old_code);
    unit.finish("The VAT invoice headers' tax codes were not changed");
    return true;
} catch (const core::LogRefused&) {
    // This handler belongs to the whole function body, so the unit is already destroyed when the
    // message appears; only the parameters can still be used here. The same holds for the other
    // two handlers.
    core::ui().error_box(GOMAINWINDOW,
                         "The VAT invoice headers' tax codes were not changed: a write failed (the disk "
                         "may be full). Every table is as it was.");
    return true;
}

// The sales flag affects only the standard tax type in the settings; the tables are handled alike
// for either value.
void change_tax_code(const std::string& old_code, const std::string& new_code, bool sales) try {
    // A code changed in every table that stores it, whole or not at all:
    // no other tool or document entry works in them meanwhile.
    CodeUnit unit(taxcodechange_cpp::kChangeTask);
    if (!unit.ready("The tax code " + old_code + " was not changed to " + new_code)) return;
    namespace common = names::tables_common::cls;
    namespace kn_documents = names::tables_kn_documents::cls;
    namespace kn_stock = names::tables_kn_stock::cls;
    // Opened once before the first step and shared by the steps. A table named in a step but
    // absent here is not found by the lookup, and its step is skipped without a message.
    const rt::NameConstant kTables[] = {&names::settings::cls::FORMAT,
                                        &common::TAXTYPE,
                                        &kn_stock::STOCK,
                                        &common::PRODUCT,
                                        &common::BATCH,
                                        &common::EXBATCH,
                                        &kn_documents::CMHDR,
                                        &kn_documents::SIHDR,
                                        &kn_documents::SI2HDR,
                                        &kn_documents::TOHDR,
                                        &kn_stock::PACKING,
                                        &kn_stock::CRDRDTL,
                                        &kn_stock::CR2DTL,
                                        &kn_documents::SVDTL2};
    struct Step {
        const char* text;
        rt::NameConstant table;  // nullptr: the lists' step of its own
        rt::NameConstant field;  // nullptr: the format lines' step of its own
    };
    // One row per field, so a table with two code fields is walked twice. EXBATCH goes by the
    // field names of BATCH, and the four invoice headers share one set. The number of rows must
    // agree with the total of 20 given to the progress display.
    const Step steps[] = {
        {"Changing TaxType In Format", &names::settings::cls::FORMAT, nullptr},
        {"Changing TaxType In Product", &common::PRODUCT, &names::PRODUCT::Fld::PDSTXSEQNO},
        {"Changing TaxType In Product", &common::PRODUCT, &names::PRODUCT::Fld::PDPTXSEQNO},
        {"Changing TaxType In Batch", &common::BATCH, &names::BATCH::Fld::BHSTXSEQNO},
        {"Changing TaxType In Batch", &common::BATCH, &names::BATCH::Fld::BHPTXSEQNO},
        {"Changing TaxType In ExBatch", &common::EXBATCH, &names::BATCH::Fld::BHSTXSEQNO},
        {"Changing TaxType In ExBatch", &common::EXBATCH, &names::BATCH::Fld::BHPTXSEQNO},
        {"Changing TaxType In Whole Sale Invoice", &kn_documents::CMHDR, &names::INVHDRSERVER::Fld::SITXSEQNO},
        {"Changing TaxType In Distribution Invoice", &kn_documents::SIHDR, &names::INVHDRSERVER::Fld::SITXSEQNO},
        {"Changing TaxType In Third Type Invoice", &kn_documents::SI2HDR, &names::INVHDRSERVER::Fld::SITXSEQNO},
        {"Changing TaxType In Transfer Out Invoice", &kn_documents::TOHDR, &names::INVHDRSERVER::Fld::SITXSEQNO},
        {"Changing TaxType In Packing Slip", &kn_stock::PACKING, &names::PACKING::Fld::PKTXSEQNO},
        {"Changing TaxType In Stock", &kn_stock::STOCK, &names::STOCK::Fld::STTXSEQNO},
        {"Changing TaxType In Cr/Dr. Note", &kn_stock::CRDRDTL, &names::CRDRDTL::Fld::CDTXSEQNO},
        {"Changing TaxType In Cr/Dr. Note", &kn_stock::CR2DTL, &names::CR2DTL::Fld::CDTXSEQNO},
        {"Changing TaxType In Stock Valuation", &kn_documents::SVDTL2, &names::SVDTL2::Fld::SV2TXSEQNO},
        {"Changing TaxType In VinVhdr ", nullptr, nullptr},
        {"Changing TaxType In Tax ", &common::TAXTYPE, &names::TAXTYPE::Fld::TXCSTSEQNO},
        {"Changing TaxType In Tax ", &common::TAXTYPE, &names::TAXTYPE::Fld::TXNTSEQNO},
        {"Changing TaxType In Tax ", &common::TAXTYPE, &names::TAXTYPE::Fld::TXSEQNO},
    };
    // Stays false unless finish() succeeds inside the progress callback, and so guards the
    // settings further down.
    bool changed = false;
    core::ui().run_progress(
        GOMAINWINDOW, "Changeing Tax Type " + old_code + " To " + new_code, false, [&](util::Progress& progress) {
            std::vector<std::pair<rt::Symbol, rt::Ref<DBFSERVER>>> open;
            for (rt::NameConstant name : kTables) open.push_back({name(), tables::open_checked(name(), Value())});
            auto table = [&](rt::NameConstant name) -> DBFSERVER* {
                for (auto& [n, t] : open)
                    if (n == name()) return t.get();
                return nullptr;
            };
            long done = 0;
            for (const Step& s : steps) {
                progress.update(++done, 20, s.text, false);
                // The two special kinds of step must be sorted out first, each ending in continue:
                // the general case calls s.field(), which is a null pointer in both.
                if (s.table && !s.field) {
                    if (core::TableOf<FORMAT>* f = table(s.table)) {
                        const Value order = Value(f->indexord());
                        // Record order again, as in rename_in; this loop is separate because it
                        // rewrites part of a text instead of comparing a whole field.
                        f->lib_setorder(Value(0));
                        core::Walk walk(*f);
                        for (; walk.on(); walk.next()) {
                            const std::string line = rt::string_or_empty(f->get(names::FORMAT::Fld::FMTLINE()));
                            const std::string changed_line = format_line_with_new_code(line, old_code, new_code);
                            if (changed_line != line)
                                unit.log().stage(*f, {{names::FORMAT::Fld::FMTLINE(), Value(changed_line)}});
                        }
                        if (walk.failed()) unit.walk_failed();
                        f->lib_setorder(order);
                    }
                    continue;
                }
                if (!s.table) {
                    // Uses the unit of this call, not UPDDBLINV with one of its own, so the lists
                    // stand or fall together with the other tables.
                    if (tables::kn_flag(names::KNCONSTCLASS::Msg::DBLINVOPT()))
                        taxcodechange_cpp::rename_in_lists(unit, Value(new_code), Value(old_code));
                    continue;
                }
                DBFSERVER* t = table(s.table);
                if (!t) continue;
                taxcodechange_cpp::rename_in(unit, *t, s.field(), old_code, new_code);
            }
            // Finished before the tables are closed, since the staged rows refer to them.
            changed = unit.finish("The tax code " + old_code + " was not changed to " + new_code);
            for (auto& [n, t] : open) tables::close_table(t);
        });
    if (!changed) return;
    // The settings follow once every table has.
    if (tables::kn_text(names::KNCONSTCLASS::Msg::CONSTDBF()) != "WUCONST.DBF" && GOKNCONST.is_object()) {
        rt::assign(GOKNCONST, names::KNCONSTCLASS::Msg::CONSTDBF(), Value("WUCONST.DBF"));
        if (rt::is_function(names::trade::fn::RESKNCONST())) rt::call_function(names::trade::fn::RESKNCONST(), {});
    }
    // The standard type changes only if it is the renamed code. The test for blank keeps an unset
    // standard from matching a blank old code.
    const std::string std_code = tables::sys_text(names::SYSCONSTCLASS::Msg::STD_TXTYPE());
    if (sales && !rt::alltrim(std_code).empty() && rt::rtrim(std_code) == rt::rtrim(old_code))
        rt::assign(GOSYSCONST, names::SYSCONSTCLASS::Msg::STD_TXTYPE(), Value(new_code));
    // Entries are matched here by three characters, in upper case: for VAT125 to CST2, "/VAT/"
    // becomes "/CST/". A shorter old code is padded for the search, T1 to "/T1 /". The list is
    // stored back in upper case even if nothing matched.
    const std::string list = taxcodechange_cpp::upper(tables::sys_text(names::SYSCONSTCLASS::Msg::VATINVTXSEQNO()));
    rt::assign(GOSYSCONST, names::SYSCONSTCLASS::Msg::VATINVTXSEQNO(),
               Value(taxcodechange_cpp::replace_all(
                   list, "/" + taxcodechange_cpp::upper(rt::padr(rt::substr(old_code, 1, 3), 3)) + "/",
                   "/" + taxcodechange_cpp::upper(rt::substr(new_code, 1, 3)) + "/")));
    // Called last, once both settings have their new values, and only where a function of that
    // name exists at run time.
    if (rt::is_function(names::trade::fn::SAVEKNCONST())) rt::call_function(names::trade::fn::SAVEKNCONST(), {});
} catch (const core::LogRefused&) {
    core::ui().error_box(GOMAINWINDOW,
                         "The tax code " + old_code +
                             " was not changed: a write failed (the disk may be full). Every table is as it was.");
}

void change_tax_code_second(const std::string& old_code, const std::string& new_code, bool between_states,
                            const Value& form) try {
    CodeUnit unit(taxcodechange_cpp::kChangeTask);
    if (!unit.ready("The tax code " + old_code + " was not changed to " + new_code)) return;
    auto taxes = tables::open_checked(names::tables_common::cls::TAXTYPE(), names::TAXTYPE::Tag::TX_NO());
    // The flag and form are staged before any rename, while the row can still be found under its
    // old code, padded to seven characters for the seek. If no row is found, the renames below
    // still run.
    if (taxes && taxes->seek(Value(rt::padr(old_code, 7)), false))
        unit.log().stage(
            *taxes, {{names::TAXTYPE::Fld::TXCSTFLAG(), Value(between_states)}, {names::TAXTYPE::Fld::TXFORM(), form}});
    namespace common = names::tables_common::cls;
    namespace sales = names::tables_second_edition_sales::cls;
    namespace stock = names::tables_second_edition_stock::cls;
    struct Step {
        const char* text;
        rt::NameConstant table;
        // The brace lists live as long as steps only because Step is a plain aggregate. With a
        // constructor taking the list, or a copy that outlives steps, fields would point to arrays
        // that are gone.
        std::initializer_list<rt::NameConstant> fields;
    };
    // TAXTYPE must stay the last row, because the closing loop below leaves out the last table.
    // The nine rows match the total given to the progress display.
    const Step steps[] = {
        {"Changing TaxType In Product",
         &common::PRODUCT,
         {&names::PRODUCT::Fld::PDSTXSEQNO, &names::PRODUCT::Fld::PDPTXSEQNO}},
        {"Changing TaxType In Product Type", &common::CATMST, {&names::CATMST::Fld::TXSCD, &names::CATMST::Fld::TXPCD}},
        {"Changing TaxType In Stock", &stock::C_STOCK, {&names::C_STOCK::Fld::TXCD}},
        {"Changing TaxType In NAC", &sales::C_NCDTL, {&names::C_NCDTL::Fld::TXCD}},
        {"Changing TaxType In Performa", &sales::PERDTL, {&names::PERDTL::Fld::TXCD}},
        {"Changing TaxType In Purchase Challan", &stock::C_PKDTL, {&names::C_PKDTL::Fld::TXCD}},
        {"Changing TaxType In Wholesale Challan",
         &names::tables_kn_stock::cls::PACKING,
         {&names::PACKING::Fld::PKTXSEQNO}},
        {"Changing TaxType In Stock Valuation", &stock::C_SVDTL2, {&names::C_SVDTL2::Fld::TXCD}},
        {"Changing TaxType In Tax Type Master", &common::TAXTYPE, {&names::TAXTYPE::Fld::TXSEQNO}},
    };
    core::ui().run_progress(GOMAINWINDOW, "Changing Tax Type. . .", false, [&](util::Progress& progress) {
        std::vector<rt::Ref<DBFSERVER>> open;
        // The tax table is not opened a second time: the flag, the form and the rename go through
        // the same one. The entries of open run parallel to steps, so a table that did not open
        // keeps its empty place.
        for (const Step& s : steps)
            open.push_back(s.table() == common::TAXTYPE() ? taxes : tables::open_checked(s.table(), Value()));
        long done = 0;
        for (size_t i = 0; i < std::size(steps); ++i) {
            progress.update(done++, 9, steps[i].text, false);
            if (!open[i]) continue;
            for (rt::NameConstant f : steps[i].fields)
                taxcodechange_cpp::rename_in(unit, *open[i], f(), old_code, new_code);
        }
        unit.finish("The tax code " + old_code + " was not changed to " + new_code);
        // Stops one short of the end: the last entry is taxes, which is closed once after the
        // progress display.
        for (size_t i = 0; i + 1 < open.size(); ++i) tables::close_table(open[i]);
    });
    tables::close_table(taxes);
} catch (const core::LogRefused&) {
    core::ui().error_box(GOMAINWINDOW,
                         "The tax code " + old_code +
                             " was not changed: a write failed (the disk may be full). Every table is as it was.");
}

}  // namespace trade

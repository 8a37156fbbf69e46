/*
 * Suggests standard tax codes, deletes tax types that nothing refers to, and carries changed codes
 * through the tables and settings that hold them. GETTAXARRAY builds rows with a mark, the stored
 * code and a suggestion; change_tax_codes takes such rows back and acts on the marked ones, so the
 * two must agree on the column positions. Work goes principal by principal, and open_for switches
 * the current principal just long enough to open a table. change_tax_codes collects its table
 * changes in one Rewrite, applies them after the required tables have opened, and touches the
 * settings last.
 */
#include "accounts/tax/taxcodes.h"

#include <cctype>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "accounts/rewrite.h"
#include "core/context.h"
#include "core/dbfserver.h"
#include "core/dbfserver.names.h"
#include "core/opentable.h"
#include "core/tableof.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/object.h"
#include "platform/runtime/stored.h"
#include "platform/runtime/strfuncs.h"
#include "settings/format.names.h"
#include "settings/knconst.names.h"
#include "settings/names.cls.h"
#include "settings/sysconst.names.h"
#include "tables/common/batch.names.h"
#include "tables/common/names.cls.h"
#include "tables/common/product.names.h"
#include "tables/common/taxtype.names.h"
#include "tables/kit/byname.h"
#include "tables/kit/selftable.h"
#include "tables/kit/settings.h"
#include "tables/kit/status.h"
#include "tables/kit/values.h"
#include "tables/kn-documents/invoice.names.h"
#include "tables/kn-documents/names.cls.h"
#include "tables/kn-documents/stockval.names.h"
#include "tables/kn-documents/vinvhdr.names.h"
#include "tables/kn-stock/names.cls.h"
#include "tables/kn-stock/notes.names.h"
#include "tables/kn-stock/packing.names.h"
#include "tables/kn-stock/stock.names.h"
#include "trade/names.fn.h"
#include "trade/taxcodechange.h"
#include "trade/taxcodes.h"
#include "util/context.h"
#include "util/files.h"
#include "util/ui.h"

using rt::Value;

namespace taxcodes_tax_cpp {

// Searched as plain text with the first three characters of a code. An empty text would be found
// in it, so the caller has to rule that out first.
const char* const kComposition = "PC0/PC1/PC2/PC3/PC4/SC0/SC1/SC2/SC3/SC4";

// The tables that carry tax codes, in the order they are opened.
// The tables a tax code is carried into, by class.
const std::vector<rt::Symbol>& tax_tables() {
    // The order is relied on: PrincipalTables matches its open tables to this list by position. A
    // table named in the uses or steps below must also stand here, because it is opened from this
    // list; TAXCLEANUP would throw for one that is absent, and change_tax_codes would pass its
    // step over.
    static const std::vector<rt::Symbol> tables{
        names::tables_common::cls::TAXTYPE(),      names::tables_kn_stock::cls::STOCK(),
        names::tables_common::cls::PRODUCT(),      names::tables_kn_documents::cls::CMHDR(),
        names::tables_kn_documents::cls::SIHDR(),  names::tables_kn_documents::cls::SI2HDR(),
        names::tables_kn_documents::cls::TOHDR(),  names::tables_kn_stock::cls::PACKING(),
        names::tables_kn_stock::cls::CRDRDTL(),    names::tables_kn_stock::cls::CR2DTL(),
        names::tables_kn_documents::cls::SVDTL2(), names::tables_common::cls::BATCH(),
        names::tables_common::cls::EXBATCH()};
    return tables;
}

// Every principal's tables are read: the main principal's when none is at
// the program's version.
std::vector<std::string> principal_codes() { return util::principal_codes(util::NoPrincipal::Main); }

// A table of the principal's files whichever principal is current: the
// principal argument alone is not taken while the main principal is current,
// so the current principal is switched for the opening only.
rt::Ref<DBFSERVER> open_for(const rt::Symbol& cls, const std::string& principal, const Value& order = Value()) {
    // Without a constants object there is nothing to switch, and the principal argument is all
    // that names the files.
    const bool switch_current = GOKNCONST.is_object();
    const Value was = switch_current ? rt::access(GOKNCONST, names::KNCONSTCLASS::Msg::PCOMP()) : Value();
    if (switch_current) rt::assign(GOKNCONST, names::KNCONSTCLASS::Msg::PCOMP(), Value(principal));
    auto t = core::open_table(cls, {.order = order, .principal = Value(principal), .open = core::Opening::Checked});
    // Put back before the result is looked at, so a failed opening does not leave another
    // principal current. The caller gets an empty reference in that case and has to test it.
    if (switch_current) rt::assign(GOKNCONST, names::KNCONSTCLASS::Msg::PCOMP(), was);
    return t;
}

std::string upper(std::string s) {
    // toupper is undefined for negative values, which a plain char above 127 can be; hence the
    // cast.
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// Shorter texts come back whole, so "S" gives "S" and an empty text stays empty.
std::string first3(const std::string& s) { return s.substr(0, std::min<size_t>(3, s.size())); }

// The 13 tables of one principal, all open or none.
struct PrincipalTables {
    // In the order of tax_tables, and shorter than that list when an opening failed.
    std::vector<rt::Ref<DBFSERVER>> open;
    bool complete = false;

    // Stops at the first table that does not open and leaves complete false. Check complete before
    // indexing, since the last entry is then empty.
    explicit PrincipalTables(const std::string& principal) {
        for (const rt::Symbol& cls : tax_tables()) {
            open.push_back(open_for(cls, principal));
            if (!open.back()) return;
        }
        complete = true;
    }
    // Runs for a partly opened set too, so giving up halfway leaves no table open.
    ~PrincipalTables() {
        for (auto& t : open) tables::close_table(t);
    }
    // The reference is borrowed and lasts as long as this object.
    DBFSERVER& operator[](const rt::Symbol& cls) {
        for (size_t i = 0; i < open.size(); ++i)
            if (tax_tables()[i] == cls) return *open[i];
        // Reached for a class outside tax_tables or one not opened, which is a mistake in the
        // calling code and not a condition of the data.
        throw std::logic_error(cls.name());
    }
};

// Walks the table from the top and leaves it on the matching record or at the end, so a caller
// that needs its place must save it. The texts are compared as stored, trailing blanks included.
bool any_holds(DBFSERVER& t, const rt::Symbol& field, const std::string& code) {
    for (t.go_top(); !t.eof(); t.skip(1))
        if (rt::string_or_empty(t.get(field)) == code) return true;
    return false;
}

struct Change {
    std::string from, to;  // five characters each
};

// Padding comes first so that the cut has five characters to take: "SV1" becomes "SV1" and two
// blanks.
std::string five(const Value& v) { return rt::padr(rt::string_or_empty(v), 5).substr(0, 5); }

// The value a code field ends with once every marked row has been applied
// in turn (a later row sees what earlier rows wrote).
std::string after_changes(std::string v, const std::vector<Change>& changes) {
    // The order of the changes matters. With A1 to SV1 followed by SV1 to SV2, a field holding A1
    // ends as SV2; with the two rows the other way round it ends as SV1. Trailing blanks are
    // ignored in the comparison, as stored fields may be padded to another width.
    for (const Change& c : changes)
        if (rt::rtrim(v) == rt::rtrim(c.from)) v = c.to;
    return v;
}

// Compares the value before and after the whole chain, so a field that a later change brings back
// to its old code is not handed to the run.
void plan_field(accounts::Rewrite& run, DBFSERVER& t, const rt::Symbol& field, const std::vector<Change>& changes) {
    tables::each_record_natural(t, [&] {
        const std::string was = rt::string_or_empty(t.get(field));
        const std::string now = after_changes(was, changes);
        if (rt::rtrim(now) != rt::rtrim(was)) run.change(t, field, Value(now));
    });
}

}  // namespace taxcodes_tax_cpp

namespace accounts {

namespace {

// The number after the last code of the table (in TX_NO order) that begins
// with `code`: 0 when none does.
int next_number(DBFSERVER& t, const std::string& code) {
    // The key is the code with two blanks, which for a three-character code is the full
    // five-character form without a suffix. When that key is not found the answer is 0 and the
    // bare code can be used.
    if (!t.seek(Value(code + "  "), false)) return 0;
    rt::StoredLoop loop;
    // Depends on the table being in code order, where codes with the same first three characters
    // are neighbours.
    while (!t.eof() && taxcodes_tax_cpp::first3(tables::field_text(t, names::TAXTYPE::Fld::TXSEQNO())) == code) {
        loop.step();
        t.skip(1);
    }
    // The loop stops one record past the last match, or at the end of the table, so one step back
    // reaches it.
    t.skip(-1);
    const std::string last = tables::field_text(t, names::TAXTYPE::Fld::TXSEQNO());
    // The fifth character is the digit after the underscore: "SV1_3" gives 3 and the answer 4,
    // while a bare "SV1" has a blank there and gives 1. The size test guards a shorter text.
    const char digit = last.size() >= 5 ? last[4] : ' ';
    return (std::isdigit(static_cast<unsigned char>(digit)) ? digit - '0' : 0) + 1;
}

// What GETTAXARRAY has listed, each looked up at once: each tax type was
// sought among all the rows listed before it, twice, and the tax types
// walked again for each, so a table of many improper codes took minutes in
// one call. What it holds is weighed against a stored text's run before it
// is added.
class Listed {
public:
    // How many rows listed so far have a suggestion beginning with the text.
    int beginning_with(const std::string& text) const {
        // An empty text begins every suggestion, so it is answered as 0 without a lookup.
        if (text.empty()) return 0;
        const auto it = prefixes_.find(text);
        return it == prefixes_.end() ? 0 : it->second;
    }
    bool has(const std::string& stored) const { return stored_.count(stored) > 0; }
    void add(const std::string& stored, const std::string& suggestion) {
        // Reserved before anything is inserted. The estimate is on the high side: a suggestion of
        // five characters has five prefixes, each counted as five characters and 64 more, which
        // makes 345.
        held_ += stored.size() + kPerKey + suggestion.size() * (suggestion.size() + kPerKey);
        rt::stored_reserve(held_);
        stored_.insert(stored);
        // Every prefix is counted, so "SV1_1" adds one under S, SV, SV1, SV1_ and SV1_1, and
        // beginning_with needs a single lookup however many rows there are.
        for (size_t n = 1; n <= suggestion.size(); ++n) ++prefixes_[suggestion.substr(0, n)];
    }

private:
    // What a set takes for a key beside its text, about.
    static constexpr size_t kPerKey = 64;
    std::unordered_set<std::string> stored_;
    std::unordered_map<std::string, int> prefixes_;
    size_t held_ = 0;
};

}  // namespace

// The TX_NO order is what next_number walks by. A result of 0 means either that the bare code was
// not found or that the table did not open.
int GETI(const std::string& code, const std::string& principal) {
    auto t = taxcodes_tax_cpp::open_for(names::tables_common::cls::TAXTYPE(), principal, names::TAXTYPE::Tag::TX_NO());
    if (!t) return 0;
    const int result = next_number(*t, code);
    tables::close_table(t);
    return result;
}

// Returns 13 columns for a tax type whose code is not standard. Column 1 is a mark that starts
// false, column 2 the stored code, column 10 the suggestion, and column 13 a message that is
// filled when there is no suggestion. change_tax_codes reads columns 1, 2 and 10, so moving one of
// them means changing both functions.
rt::Array GETTAXARRAY() {
    using namespace taxcodes_tax_cpp;
    rt::Array rows;
    // Lives across the principals, so a code that two of them share is listed once, with the
    // suggestion made for the first. The numbers cached below are kept for one principal.
    Listed listed;
    rt::StoredLoop loop;
    for (const std::string& principal : principal_codes()) {
        auto t = open_for(names::tables_common::cls::TAXTYPE(), principal);
        if (!t) continue;
        // GETI of the principal, read once a suggestion (nothing here
        // writes the table): the table opened once in the code order.
        auto numbered = open_for(names::tables_common::cls::TAXTYPE(), principal, names::TAXTYPE::Tag::TX_NO());
        std::unordered_map<std::string, int> number_of;
        size_t held = 0;
        auto next = [&](const std::string& suggestion) {
            // The answer can be reused because the table does not change during the walk; rows
            // already listed are added separately below.
            const auto known = number_of.find(suggestion);
            if (known != number_of.end()) return known->second;
            const int n = numbered ? next_number(*numbered, suggestion) : 0;
            held += suggestion.size() + 64;
            rt::stored_reserve(held);
            number_of.emplace(suggestion, n);
            return n;
        };
        for (t->go_top(); !t->eof(); t->skip(1)) {
            loop.step();
            const std::string stored = tables::field_text(*t, names::TAXTYPE::Fld::TXSEQNO());
            const std::string code = rt::alltrim(stored);
            const std::string category = tables::field_text(*t, names::TAXTYPE::Fld::TXFLAG());
            const trade::CodeParts parts = trade::standard_code_of(*t);
            // Any category but "S" is checked against the purchase codes.
            const std::string& list = category == "S" ? trade::standard_sale_codes() : trade::standard_purchase_codes();
            std::string suggestion;
            // The blank test is needed because searching for an empty text succeeds. A blank code
            // falls to the next branch, where the empty search matches, and it is then skipped as
            // already standard.
            if (!rt::alltrim(first3(stored)).empty() &&
                std::string(kComposition).find(first3(stored)) != std::string::npos)
                suggestion = code;
            else if (list.find(first3(code)) != std::string::npos)
                suggestion = code;
            else
                suggestion = parts.code;
            // Codes accepted above equal their own suggestion and drop out here. So does a code
            // whose first three characters already agree with the derived one, whatever its
            // suffix.
            if (first3(rt::alltrim(suggestion)) == first3(code)) continue;
            // Adds the suggestions already given out to the number free in the table. If the table
            // holds SV1 and SV1_1, the first improper code gets SV1_2 and the second SV1_3. If it
            // holds no SV1, the first gets the bare SV1 and the second SV1_1.
            const int n = next(suggestion) + listed.beginning_with(suggestion);
            if (n > 0) suggestion += "_" + std::to_string(n);
            // The same stored code can come round again under another principal; a second row for
            // it would mean a second change.
            if (listed.has(stored)) continue;
            listed.add(stored, suggestion);
            rows.add(
                Value(rt::Array{Value(false), Value(stored), Value(parts.type), Value(parts.slab),
                                t->get(names::TAXTYPE::Fld::TXCSTFLAG()), Value(parts.form), Value(parts.rate_digit),
                                t->get(names::TAXTYPE::Fld::TXABTRATE()), t->get(names::TAXTYPE::Fld::TXRSTRATE()),
                                Value(suggestion), Value(category), t->get(names::TAXTYPE::Fld::TXMRPFLAG()),
                                Value(suggestion.empty() ? "Insufficient Data to Suggest Code" : "")}));
        }
        tables::close_table(numbered);
        tables::close_table(t);
    }
    return rows;
}

// Removes a tax type when none of the listed fields holds its code. Principals whose tables did
// not all open are passed over, and the answer is still true.
bool TAXCLEANUP() {
    using namespace taxcodes_tax_cpp;
    struct Use {
        const char* suffix;
        rt::Symbol table;
        rt::Symbol field;
    };
    // A field left out of this list would let a type that is still used there be deleted. The last
    // two entries look in TAXTYPE itself, so a type that another one points to is kept.
    static const Use uses[] = {
        {" In Stock", names::tables_kn_stock::cls::STOCK(), names::STOCK::Fld::STTXSEQNO()},
        {" In Product", names::tables_common::cls::PRODUCT(), names::PRODUCT::Fld::PDSTXSEQNO()},
        {" In Product", names::tables_common::cls::PRODUCT(), names::PRODUCT::Fld::PDPTXSEQNO()},
        {" In Batch", names::tables_common::cls::BATCH(), names::BATCH::Fld::BHSTXSEQNO()},
        {" In Batch", names::tables_common::cls::BATCH(), names::BATCH::Fld::BHPTXSEQNO()},
        {" In ExBatch", names::tables_common::cls::EXBATCH(), names::BATCH::Fld::BHSTXSEQNO()},
        {" In ExBatch", names::tables_common::cls::EXBATCH(), names::BATCH::Fld::BHPTXSEQNO()},
        {" In Invoice", names::tables_kn_documents::cls::CMHDR(), names::INVHDRSERVER::Fld::SITXSEQNO()},
        {" In Invoice", names::tables_kn_documents::cls::SIHDR(), names::INVHDRSERVER::Fld::SITXSEQNO()},
        {" In Invoice", names::tables_kn_documents::cls::SI2HDR(), names::INVHDRSERVER::Fld::SITXSEQNO()},
        {" In Invoice", names::tables_kn_documents::cls::TOHDR(), names::INVHDRSERVER::Fld::SITXSEQNO()},
        {" In Packing Slip", names::tables_kn_stock::cls::PACKING(), names::PACKING::Fld::PKTXSEQNO()},
        {" In Stock Valuation", names::tables_kn_documents::cls::SVDTL2(), names::SVDTL2::Fld::SV2TXSEQNO()},
        {" In Credit Debit Note ", names::tables_kn_stock::cls::CRDRDTL(), names::CRDRDTL::Fld::CDTXSEQNO()},
        {" In Credit Debit Note ", names::tables_kn_stock::cls::CR2DTL(), names::CR2DTL::Fld::CDTXSEQNO()},
        {" In TaxType ", names::tables_common::cls::TAXTYPE(), names::TAXTYPE::Fld::TXCSTSEQNO()},
        {" In Tax Type ", names::tables_common::cls::TAXTYPE(), names::TAXTYPE::Fld::TXNTSEQNO()},
    };
    util::ui().run_progress(GOMAINWINDOW, "", false, [&](util::Progress& progress) {
        progress.update(1, 15, "Checking Tax Type. . .", false);
        for (const std::string& principal : principal_codes()) {
            // Made anew on each pass, so one principal's tables are closed before the next one's
            // are opened.
            PrincipalTables open(principal);
            // A table that did not open would make every tax type look unused.
            if (!open.complete) continue;
            // This is the same table object that the two TAXTYPE uses are searched through, not a
            // second opening.
            core::TableOf<TAXTYPE>& taxes = open[names::tables_common::cls::TAXTYPE()];
            for (taxes.go_top(); !taxes.eof(); taxes.skip(1)) {
                const std::string code = tables::field_text(taxes, names::TAXTYPE::Fld::TXSEQNO());
                tables::send_status("Checking TaxType " + code);
                // Saved because searching the TAXTYPE uses moves this table's own pointer.
                const long at = taxes.recno();
                bool found = false;
                for (const Use& u : uses) {
                    tables::send_status("Checking TaxType " + code + u.suffix);
                    // After the first hit the remaining tables are not read, though their status
                    // lines are still sent.
                    if (!found) found = any_holds(open[u.table], u.field, code);
                }
                // Must come before the deletion: the searches may have left the table on another
                // record or at its end, and the wrong type would be deleted or the walk cut short.
                taxes.go_to(at);
                // A record that cannot be locked is left in place and the walk goes on.
                if (!found && taxes.rlock_current()) {
                    taxes.delete_record();
                    // Written out while the lock is still held, so another user cannot lock the
                    // record in between.
                    taxes.commit();
                    taxes.unlock();
                }
            }
        }
    });
    return true;
}

// Returns false when a required table did not open or the run could not be applied; in both cases
// the settings are left alone. True also covers the case of nothing marked.
bool change_tax_codes(const rt::Array& rows, util::Progress* progress) {
    using namespace taxcodes_tax_cpp;
    std::vector<Change> changes;
    for (const Value& row : rows) {
        // Columns count from 1. Rows that are not arrays or whose mark is not set are ignored, and
        // the order of the marked rows is kept because later changes act on the results of earlier
        // ones.
        if (!row.is_array() || !rt::is_true(row.array_value().get(1))) continue;
        changes.push_back({five(row.array_value().get(2)), five(row.array_value().get(10))});
    }
    if (changes.empty()) return true;
    const std::vector<std::string> principals = principal_codes();

    Rewrite run;
    // The changes are collected against open tables of several principals and applied much later,
    // so the tables are held here until the run is finished.
    std::vector<rt::Ref<DBFSERVER>> held;
    // Hands back a borrowed pointer that stays good while held keeps the reference, or null when
    // the table did not open.
    auto keep = [&](rt::Ref<DBFSERVER> t) -> DBFSERVER* {
        if (!t) return nullptr;
        held.push_back(t);
        return t.get();
    };
    bool all_open = true;
    const long total = 2 + 14 * static_cast<long>(principals.size());
    long step = 0;

    run.step(++step, total, "Changing TaxType In Format");
    if (DBFSERVER* formats = keep(tables::open_checked(names::settings::cls::FORMAT(), Value()))) {
        tables::each_record_natural(*formats, [&] {
            const std::string was = tables::field_text(*formats, names::FORMAT::Fld::FMTLINE());
            std::string now = was;
            // Each change works on the line as the previous one left it, the same rule
            // after_changes follows for single codes.
            for (const Change& c : changes) now = trade::format_line_with_new_code(now, c.from, c.to);
            if (now != was) run.change(*formats, names::FORMAT::Fld::FMTLINE(), Value(now));
        });
    } else {
        all_open = false;
    }

    struct Step {
        const char* text;
        rt::Symbol table;
        rt::Symbol field;
    };
    // Each entry is a separate pass over its table, so PRODUCT is read twice, once for its sale
    // code and once for its purchase code. Entries with the same text stand together because the
    // progress step moves on when the text changes.
    static const Step steps[] = {
        {"Changing TaxType In Product", names::tables_common::cls::PRODUCT(), names::PRODUCT::Fld::PDSTXSEQNO()},
        {"Changing TaxType In Product", names::tables_common::cls::PRODUCT(), names::PRODUCT::Fld::PDPTXSEQNO()},
        {"Changing TaxType In Product", names::tables_common::cls::BATCH(), names::BATCH::Fld::BHSTXSEQNO()},
        {"Changing TaxType In Product", names::tables_common::cls::BATCH(), names::BATCH::Fld::BHPTXSEQNO()},
        {"Changing TaxType In Product", names::tables_common::cls::EXBATCH(), names::BATCH::Fld::BHSTXSEQNO()},
        {"Changing TaxType In Product", names::tables_common::cls::EXBATCH(), names::BATCH::Fld::BHPTXSEQNO()},
        {"Changing TaxType In Whole Sale Invoice", names::tables_kn_documents::cls::CMHDR(),
         names::INVHDRSERVER::Fld::SITXSEQNO()},
        {"Changing TaxType In Distribution Invoice", names::tables_kn_documents::cls::SIHDR(),
         names::INVHDRSERVER::Fld::SITXSEQNO()},
        {"Changing TaxType In Third Type Invoice", names::tables_kn_documents::cls::SI2HDR(),
         names::INVHDRSERVER::Fld::SITXSEQNO()},
        {"Changing TaxType In Transfer Out Invoice", names::tables_kn_documents::cls::TOHDR(),
         names::INVHDRSERVER::Fld::SITXSEQNO()},
        {"Changing TaxType In Packing Slip", names::tables_kn_stock::cls::PACKING(), names::PACKING::Fld::PKTXSEQNO()},
        {"Changing TaxType In Stock", names::tables_kn_stock::cls::STOCK(), names::STOCK::Fld::STTXSEQNO()},
        {"Changing TaxType In Cr/Dr. Note", names::tables_kn_stock::cls::CRDRDTL(), names::CRDRDTL::Fld::CDTXSEQNO()},
        {"Changing TaxType In Cr/Dr. Note", names::tables_kn_stock::cls::CR2DTL(), names::CR2DTL::Fld::CDTXSEQNO()},
        {"Changing TaxType In Stock Valuation", names::tables_kn_documents::cls::SVDTL2(),
         names::SVDTL2::Fld::SV2TXSEQNO()},
        {"Changing TaxType In Tax ", names::tables_common::cls::TAXTYPE(), names::TAXTYPE::Fld::TXCSTSEQNO()},
        {"Changing TaxType In Tax ", names::tables_common::cls::TAXTYPE(), names::TAXTYPE::Fld::TXNTSEQNO()},
        {"Changing TaxType In Tax ", names::tables_common::cls::TAXTYPE(), names::TAXTYPE::Fld::TXSEQNO()},
    };
    for (const std::string& principal : principals) {
        std::vector<std::pair<rt::Symbol, DBFSERVER*>> open;
        for (const rt::Symbol& cls : tax_tables()) {
            DBFSERVER* t = keep(open_for(cls, principal));
            if (!t) all_open = false;
            // An empty pointer may go in here; the break below comes before anything uses it.
            open.push_back({cls, t});
        }
        // One missing table ends the planning for the remaining principals as well, since the run
        // will not be applied.
        if (!all_open) break;
        std::string last;
        for (const Step& s : steps) {
            // Six entries share the Product text and count as one step.
            if (last != s.text) run.step(++step, total, s.text);
            last = s.text;
            for (auto& [name, t] : open)
                if (name == s.table) plan_field(run, *t, s.field, changes);
        }
    }

    // The VAT invoice headers' code lists, once per principal pass and row.
    if (all_open && tables::kn_flag(names::KNCONSTCLASS::Msg::DBLINVOPT())) {
        run.step(++step, total, "Changing TaxType In VinVhdr ");
        if (DBFSERVER* inv = keep(tables::open_checked(names::tables_kn_documents::cls::VINVHDR(), Value()))) {
            tables::each_record_natural(*inv, [&] {
                const std::string was = tables::field_text(*inv, names::VINVHDR::Fld::VIHTXSEQNO());
                std::string now = was;
                for (size_t p = 0; p < principals.size(); ++p)
                    for (const Change& c : changes) now = trade::code_list_with_new_code(now, c.from, c.to);
                // Compared without outer blanks, so a list that differs merely in padding is not
                // rewritten.
                if (rt::alltrim(now) != rt::alltrim(was))
                    run.change(*inv, names::VINVHDR::Fld::VIHTXSEQNO(), Value(now));
            });
        }
    }

    bool done = false;
    // Nothing has been applied yet at this point, so giving up here leaves the codes of all
    // principals as they were.
    if (!all_open) {
        util::ui().info_box(GOMAINWINDOW, "Tax Code",
                            "The tax-code tables could not all be opened; no code was changed.");
    } else if (run.apply(progress)) {
        // Commits after apply has reported success; otherwise done stays false and the settings
        // below are not reached.
        run.commit();
        done = true;
    }
    // Closed on success and on failure alike, before the early return.
    for (auto& t : held) tables::close_table(t);
    if (!done) return false;

    // The settings of each principal's constants store.
    const bool multi = tables::sys_flag(names::SYSCONSTCLASS::Msg::MULTIPCOMP());
    // Remembered before the loop points the constants at other stores, and put back at the end of
    // each pass.
    const std::string kept = tables::kn_text(names::KNCONSTCLASS::Msg::CONSTDBF());
    // The function is looked up by name when called, and the reload is skipped where no such
    // function is registered.
    auto reload = [] {
        if (rt::is_function(names::trade::fn::RESKNCONST())) rt::call_function(names::trade::fn::RESKNCONST(), {});
    };
    for (const std::string& principal : principals) {
        const std::string store = ::GETPCODE(Value(principal)) + "WUCONST.DBF";
        // The store that is already current is not read again. The constants have to be reloaded
        // after the name changes, or the settings below would be those of the previous store.
        if (multi && tables::kn_text(names::KNCONSTCLASS::Msg::CONSTDBF()) != store && GOKNCONST.is_object()) {
            rt::assign(GOKNCONST, names::KNCONSTCLASS::Msg::CONSTDBF(), Value(store));
            reload();
        }
        for (const Change& c : changes) {
            // A later change sees the default an earlier one wrote, as in the tables, so settings
            // and records end on the same code.
            if (rt::rtrim(tables::sys_text(names::SYSCONSTCLASS::Msg::STD_TXTYPE())) == rt::rtrim(c.from))
                rt::assign(GOSYSCONST, names::SYSCONSTCLASS::Msg::STD_TXTYPE(), Value(c.to));
            const std::string list = upper(tables::sys_text(names::SYSCONSTCLASS::Msg::VATINVTXSEQNO()));
            std::string out = list;
            // The list holds three-character codes between slashes, so the suffix is dropped here.
            // The slashes on both sides keep a code from matching part of a longer entry.
            const std::string from = "/" + upper(first3(c.from)) + "/", to = "/" + upper(first3(c.to)) + "/";
            // The search goes on after the text just written. A change from SV1 to SV1_1 has
            // "/SV1/" on both sides, and searching again from the same place would not end.
            for (size_t at = out.find(from); at != std::string::npos; at = out.find(from, at + to.size()))
                out.replace(at, from.size(), to);
            // The list is written back in capitals even when no code in it matched.
            rt::assign(GOSYSCONST, names::SYSCONSTCLASS::Msg::VATINVTXSEQNO(), Value(out));
        }
        // Has to run while this principal's store is still the current one, that is before the old
        // name is put back below.
        if (rt::is_function(names::trade::fn::SAVEKNCONST())) rt::call_function(names::trade::fn::SAVEKNCONST(), {});
        if (multi && GOKNCONST.is_object()) {
            // Restored on each pass, so the caller finds the constants it started with after the
            // last principal too.
            rt::assign(GOKNCONST, names::KNCONSTCLASS::Msg::CONSTDBF(), Value(kept));
            reload();
        }
    }
    return true;
}

}  // namespace accounts

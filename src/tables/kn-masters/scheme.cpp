/*
 * Finds the sales scheme that applies to a line and works out its free goods and discount. One
 * search, find_scheme, runs over two kinds of rows: the table itself for SCHMAS, and a copy in
 * memory for SchemeList, which also remembers the candidate rows of a question. One calculation,
 * free_qty_of, likewise serves both, taking the search and the field access as callables, so a
 * change to either template changes both results together. It reads fields of the row the search
 * found, which must therefore stay current until the calculation ends. The remaining methods list
 * schemes as text and look up product names.
 */
#include "tables/kn-masters/scheme.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <unordered_map>
#include <unordered_set>

#include "core/names.cls.h"
#include "core/tabledecl.h"
#include "core/tabletools.h"
#include "core/ui.h"
#include "platform/dbf/messages.h"
#include "platform/dbf/names.cls.h"
#include "platform/runtime/byref.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/error.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/text.h"
#include "platform/runtime/transform.h"
#include "settings/knconst.names.h"
#include "settings/sysconst.names.h"
#include "tables/common/product.names.h"
#include "tables/kit/attached.h"
#include "tables/kit/batchkey.h"
#include "tables/kit/events.h"
#include "tables/kit/numbertext.h"
#include "tables/kit/oldstructure.h"
#include "tables/kit/selftable.h"
#include "tables/kit/settings.h"
#include "tables/kit/values.h"
#include "tables/kn-masters/scheme.names.h"
#include "tables/names.msg.h"
#include "util/context.h"
#include "util/helpers.h"
#include "util/words.h"

namespace fsc = names::core::cls;
namespace dbfsc = names::platform_dbf::cls;

using rt::Value;

namespace SCHMAS_decl {

// A blank SMSTOCKIST makes a row a general scheme, a blank SMBHNO makes it hold for the whole
// product, and an empty date leaves that end of the period open. SMCATEGORY holds category letters
// side by side, as in "ABC".
constexpr core::FieldDecl kFields[] = {
    {"SMSR", &fsc::CHARACTER1, "Scheme For"},
    {"SMPDCODE", &fsc::CHARACTER12, "Product Code"},
    {"SMIDATE", &dbfsc::DATEFS, "Start Date"},
    {"SMFDATE", &dbfsc::DATEFS, "End Date"},
    {"SMBASEQTY", &fsc::NUMERIC4, "Base Qty."},
    {"SMFREEQTY", &fsc::NUMERIC6_1, "Free Qty."},
    {"SMBHNO", &fsc::BNOWIDTHFS, "Batch No."},
    {"SMSDISCOUN", &fsc::NUMERIC7_2, "Scheme Disc"},
    {"SMSDISCTYP", &fsc::CHARACTER1, "Discount Type"},
    {"SMSTOCKIST", &fsc::CHARACTER7, "Stockist Code"},
    {"SMCATEGORY", &fsc::CHARACTER3, "Category"},
    {"SMFRPDCODE", &fsc::CHARACTER12, "Scheme Product"},
    {"SMAUTO", &dbfsc::LOGICFS, "Auto Issue Scheme for Sales"},
};
// The searches build prefixes of these keys, so the order and widths of the parts must agree with
// them. The trailing date and base quantity decide which scheme wins: walking backwards meets the
// latest start date first and, within one date, the largest base quantity. With slabs of 10 and
// 50, a quantity of 60 takes the 50 and a quantity of 30 falls through to the 10.
constexpr core::TagDecl kTags[] = {
    {"SM_CD", "SMSR+SMPDCODE+SMBHNO+DToS(SMIDATE)+Str(SMBASEQTY,4)"},
    {"SM_SI", "SMSTOCKIST+SMSR+SMPDCODE+SMBHNO+DToS(SMIDATE)+Str(SMBASEQTY,4)"},
};
constexpr core::IndexDecl kIndexes[] = {{"SCHMAS.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace SCHMAS_decl

// The general sale schemes carried over by the upgrade that adds the
// categories apply to all three; every scheme carried over by the upgrade
// that adds the automatic-issue flag stays eligible.
Value SCHMAS::POSTCHANGE(rt::Args a) {
    // Without the table open there is nothing to fill, and the step still answers TRUE.
    if (!tables::open_self_natural(*this)) return Value(true);
    // Fills the field only when the old structure lacked it, so categories that were already
    // stored are not overwritten.
    if (!tables::had_field(a[0], names::SCHMAS::Fld::SMCATEGORY()))
        tables::replace_all(
            *this, names::SCHMAS::Fld::SMCATEGORY(), [] { return Value("ABC"); },
            [this] {
                // Rows of a stockist, and rows for another letter than "S", keep their blank
                // category.
                return tables::field_text(*this, names::SCHMAS::Fld::SMSR()) == "S" &&
                       tables::trimmed(*this, names::SCHMAS::Fld::SMSTOCKIST()).empty();
            });
    // The second fill is to start from the first row, wherever the category fill left the table.
    go_top();
    if (!tables::had_field(a[0], names::SCHMAS::Fld::SMAUTO()))
        tables::replace_all(*this, names::SCHMAS::Fld::SMAUTO(), [] { return Value(true); });
    tables::close_self(*this);
    return Value(true);
}

namespace scheme_cpp {

// A code as the keys hold it: padded with blanks to its width.
std::string padded(std::string_view text, int width) {
    // A negative width cannot size the buffer below: cast to size_t it would become an enormous
    // length.
    if (width < 0) return rt::padr(text, width);
    std::string out(static_cast<size_t>(width), ' ');
    // Copies no more than the width, so a longer code is cut: "ABCDEFGHIJ" at width 7 becomes
    // "ABCDEFG".
    std::memcpy(out.data(), text.data(), std::min(text.size(), out.size()));
    return out;
}
// A value that is not a string, NIL included, becomes all blanks, the same text as an empty code.
std::string padded(const Value& v, int width) {
    return padded(v.is_string() ? v.string_value() : std::string_view(), width);
}

// DECPART of a quantity.
double decimals_of(double x) { return tables::num(DECPART(Value(x))); }

}  // namespace scheme_cpp

// The last row whose key begins with the prefix: a soft seek for the key just
// above the prefix, one row back.
void SCHMAS::to_last_of(const std::string& prefix) {
    std::string key = prefix;
    // Raising the last byte makes a key just above those that begin with the prefix. A code padded
    // with blanks ends in a blank, which becomes "!", so the seek passes every row of that code.
    if (!key.empty()) key.back() = static_cast<char>(static_cast<unsigned char>(key.back()) + 1);
    seek(Value(key), true);
    // When no row has the prefix this lands on a row below it, or at the beginning of the table,
    // so a caller has to check the row before using it.
    skip(-1);
}

namespace scheme_cpp {

using SM = names::SCHMAS::Fld;

// The rows the scheme search walks, straight from the table: its two tags
// (SM_SI by party, SM_CD by product), a move back, the current row's fields.
struct TableRows {
    // The table is borrowed, and the search moves its real record position and order. A found
    // scheme is thus the table's current row.
    SCHMAS& t;
    void order(bool by_party) { t.lib_setorder(by_party ? names::SCHMAS::Tag::SM_SI() : names::SCHMAS::Tag::SM_CD()); }
    // Takes the key by value because it changes the last byte, as SCHMAS::to_last_of does on its
    // own copy.
    void to_last_of(std::string key) {
        if (!key.empty()) key.back() = static_cast<char>(static_cast<unsigned char>(key.back()) + 1);
        t.seek(Value(key), true);
        t.skip(-1);
    }
    bool bof() { return t.bof(); }
    bool eof() { return t.eof(); }
    void back() { t.skip(-1); }
    // Reads the field at its full width from the row that is current at the call. The result is a
    // new string, whereas HeldRows returns a reference to a stored one; find_scheme works with
    // both.
    std::string sr() { return tables::field_text(t, SM::SMSR()); }
    std::string pdcode() { return tables::field_text(t, SM::SMPDCODE()); }
    std::string bhno() { return tables::field_text(t, SM::SMBHNO()); }
    std::string stockist() { return tables::field_text(t, SM::SMSTOCKIST()); }
    std::string category() { return tables::field_text(t, SM::SMCATEGORY()); }
    std::string trimmed_pdcode() { return rt::alltrim(pdcode()); }
    std::string trimmed_bhno() { return rt::alltrim(bhno()); }
    std::string trimmed_stockist() { return rt::alltrim(stockist()); }
    std::string trimmed_category() { return rt::alltrim(category()); }
    // The table is not asked in advance, so the party's searches are always made. For a party
    // without rows they land on a foreign row, and the search goes on to the general ones.
    bool party_has_rows(const std::string&) const { return true; }
    // An empty date reads as 0, which dates_hold takes for an open end.
    int32_t idate() { return rt::date_or_zero(t.get(SM::SMIDATE())); }
    int32_t fdate() { return rt::date_or_zero(t.get(SM::SMFDATE())); }
    bool autoissue() { return rt::is_true(t.get(SM::SMAUTO())); }
    double baseqty() { return tables::num(t.get(SM::SMBASEQTY())); }
    double freeqty() { return tables::num(t.get(SM::SMFREEQTY())); }
};

// A search's question as its keys hold its texts.
struct Asked {
    std::string cust, pd, letter, categories, bh;  // bh: only a batch's searches
    bool has_batch = false;
};
// The widths 7 and 12 are those of SMSTOCKIST and SMPDCODE. Strung together, the padded parts line
// up with the index keys; an unpadded code would shift all that follows it.
Asked asked(const SchemeList::Query& q, int batch_width) {
    Asked k;
    k.cust = padded(q.customer, 7);
    k.pd = padded(q.product, 12);
    k.letter = std::string(q.letter);
    k.categories = std::string(q.categories);
    // A batch of blanks counts as no batch, and then only the search for product-level rows is
    // made.
    k.has_batch = !rt::trim_view(q.batch).empty();
    if (k.has_batch) k.bh = padded(q.batch, batch_width);
    return k;
}

// SETSCHPTR's arguments as its search reads them; `charged` and `total`
// hold the quantities the question points at.
SchemeList::Query query_of(const Value& customer, const Value& product, const Value& batch, const Value& from,
                           const Value& to, const Value& letter, const Value& charged_arg, const Value& total_arg,
                           const Value& categories, double& charged, double& total) {
    // The query holds views into the arguments' own text, so the arguments must outlive it.
    auto text = [](const Value& v) { return v.is_string() ? v.string_value() : std::string_view(); };
    SchemeList::Query q;
    q.customer = text(customer);
    q.product = text(product);
    q.batch = text(batch);
    // A letter that is not a string leaves the default of Query in place; the categories are
    // treated alike.
    if (letter.is_string()) q.letter = letter.string_value();
    if (categories.is_string()) q.categories = categories.string_value();
    q.from = rt::date_or_zero(from);
    q.to = rt::date_or_zero(to);
    // NIL leaves the pointer unset, so a missing quantity is told apart from a quantity of 0. A
    // given one is stored in the caller's variable, which must live as long as the query.
    if (!charged_arg.is_nil()) q.charged = &(charged = tables::num(charged_arg));
    if (!total_arg.is_nil()) q.total = &(total = tables::num(total_arg));
    return q;
}

// What a line's own dates and quantity ask of a row the search tries: the
// row's dates hold the line's, and the quantity reaches the row's base
// (the total its base and free goods).
bool dates_hold(int32_t start, int32_t end, const SchemeList::Query& q) {
    // Both limits belong to the period: a row from day 100 to day 130 takes a line whose from and
    // to are day 130 and refuses day 131. A line with no from date is refused by a row that has a
    // start date.
    return (start == 0 || start <= q.from) && (end == 0 || end >= q.to);
}
// The quantities come as callables, so they are read only when the comparison needs them.
template <class Base, class Free>
bool quantity_reaches(bool percent, const SchemeList::Query& q, const Base& base, const Free& free) {
    // On a percentage basis there is no slab to reach, so no quantity is too small.
    if (percent) return true;
    if (q.charged) return *q.charged >= base();
    // For a scheme of 10+2 a charged quantity passes from 10, but a total passes only from 12,
    // because it already contains the free goods. A charged quantity takes precedence when both
    // are given.
    if (q.total) return *q.total >= base() + free();
    return true;
}

// The search of SETSCHPTR over either kind of rows. The rows it tries and
// their order follow from the question's texts and the rows alone; of each
// row those let pass, `passes` tells whether the line's dates and quantity
// take it (the row that does stays current and ends the search).
template <class Rows, class Passes>
bool find_scheme(Rows& r, const Asked& k, const Passes& passes) {
    const std::string& cust = k.cust;
    const std::string& pd = k.pd;
    const std::string_view pd_trim = rt::trim_view(pd);
    const std::string& letter = k.letter;
    const std::string& categories = k.categories;
    const std::string& bh = k.bh;
    bool found = false;

    // The asked categories must occur as one piece of the row's text: "B" is found in "ABC", but
    // "AC" is not. An empty question passes every row.
    auto category_passes = [&] {
        return categories.empty() || r.trimmed_category().find(categories) != std::string::npos;
    };
    auto same_product = [&] { return r.sr() == letter && r.trimmed_pdcode() == pd_trim; };
    auto customers_row = [&] { return r.stockist() == cust && same_product(); };
    auto general = [&] { return r.trimmed_stockist().empty(); };
    // The party's own rows are not asked for their category; only general rows are. In both tests
    // passes() stands last, because SchemeList uses it to record the row as a candidate, and a row
    // that fails an earlier test must not be recorded.
    auto own_row_passes = [&] { return r.autoissue() && passes(); };
    auto general_row_passes = [&] { return general() && r.autoissue() && category_passes() && passes(); };
    // Walks backwards from the current row while the guard holds; a row that
    // passes stays current.
    auto walk = [&](const auto& guard, const auto& row_passes) {
        // The limits are tested before the guard, so no field is read when the walk has run off
        // the rows.
        for (; !r.bof() && !r.eof() && guard(); r.back())
            if (row_passes()) return true;
        return false;
    };
    // Where no row is the party's own, no row the party's searches land on
    // is its row: those searches are left out.
    const bool own_rows = r.party_has_rows(cust);

    if (k.has_batch) {
        // The party's rows for the batch.
        if (own_rows) {
            r.order(true);
            // Lands on the party's newest scheme for exactly this batch, and the guard ends the
            // walk at the first row of another batch.
            r.to_last_of(cust + letter + pd + bh);
            found = walk([&] { return customers_row() && r.bhno() == bh; }, own_row_passes);
        }
        if (!found) {
            if (own_rows) {
                // Drops the batch from the prefix to see whether the party has any row at all for
                // this product.
                r.order(true);
                r.to_last_of(cust + letter + pd);
            }
            // own_rows comes first on purpose: without it no seek has been made here, and the
            // current row would mean nothing.
            if (own_rows && !r.bof() && !r.eof() && customers_row()) {
                // The party's other rows of the product: one for the batch or
                // for the whole product keeps the general rows out.
                bool has_own = false;
                found = walk(customers_row, [&] {
                    const std::string& row_batch = r.bhno();
                    // Rows of the party for other batches are passed over and do not count as its
                    // own here.
                    if (row_batch != bh && !rt::trim_view(row_batch).empty()) return false;
                    // Set before the dates and quantity are tested, so a row that fails them still
                    // counts. A party with a 50+5 row that buys 20 gets nothing, even where a
                    // general scheme of 10+1 exists.
                    has_own = true;
                    return own_row_passes();
                });
                // Reached when all the party's rows for the product belong to other batches.
                if (!found && !has_own) {
                    r.order(false);
                    r.to_last_of(letter + pd);
                    found = walk(same_product, general_row_passes);
                }
            } else {
                // The party has no row for the product, so the general rows for this batch are
                // tried; they sit in the order by product.
                r.order(false);
                r.to_last_of(letter + pd + bh);
                found = walk([&] { return same_product() && r.bhno() == bh; }, general_row_passes);
            }
        }
    }
    // The last resort for a batch, and the only search for a line without one: schemes that hold
    // for the whole product.
    if (!found) {
        if (own_rows) {
            r.order(true);
            r.to_last_of(cust + letter + pd);
        }
        // Here too the party's rows shut out the general ones: if it has any row for the product,
        // only its own rows with a blank batch are tried.
        if (own_rows && !r.bof() && !r.eof() && customers_row()) {
            found = walk(customers_row, [&] { return r.trimmed_bhno().empty() && own_row_passes(); });
        } else {
            r.order(false);
            r.to_last_of(letter + pd);
            found = walk(same_product, [&] { return r.trimmed_bhno().empty() && general_row_passes(); });
        }
    }
    return found;
}

// The held rows as the search walks them: one tag's entries, a place in
// them, and the table's bof and eof as its moves would set them.
struct HeldRows {
    // The references point into the SchemeList that makes this object, so it must not outlive that
    // list.
    const std::vector<SchemeList::Row>& rows;
    const std::vector<SchemeList::Entry>& by_party;
    const std::vector<SchemeList::Entry>& by_product;
    const SchemeList::Parties& parties;
    const std::vector<SchemeList::Entry>* at = &by_party;
    size_t pos = 0;
    // Starts at eof, so that no row counts as current before the first seek.
    bool bof_ = false, eof_ = true;

    // Only switches the list; pos keeps its value from the other one, so to_last_of has to follow
    // before a row is read.
    void order(bool party) { at = party ? &by_party : &by_product; }
    void to_last_of(std::string key) {
        if (!key.empty()) key.back() = static_cast<char>(static_cast<unsigned char>(key.back()) + 1);
        // The soft seek: the first key that is not below the searched one
        // over its length.
        const auto it = std::lower_bound(at->begin(), at->end(), key, [](const SchemeList::Entry& e, const std::string& k) {
            // e.key.compare(0, k.size(), k) < 0
            const size_t n = std::min(e.key.size(), k.size());
            // Compares only the common length. An entry that begins with the key is not below it,
            // while an entry shorter than the key but equal so far is: "S" lies below "SAB". The
            // entries must be in byte order for lower_bound, and they stand as the tag delivered
            // them.
            const int c = std::memcmp(e.key.data(), k.data(), n);
            return c < 0 || (c == 0 && n < k.size());
        });
        bof_ = false;
        eof_ = it == at->end();
        pos = static_cast<size_t>(it - at->begin());
        // One row back: from the end to the last row; from the first, bof.
        if (at->empty()) {
            // With no entries there is no row to read, and bof keeps the walks from trying.
            bof_ = true;
        } else if (eof_) {
            // No key is as high as the searched one, so the step back leads from the end to the
            // last entry, and eof is cleared as the table's skip would do.
            eof_ = false;
            pos = at->size() - 1;
        } else {
            back();
        }
    }
    bool bof() const { return bof_; }
    bool eof() const { return eof_; }
    void back() {
        // At the first entry pos stays at 0 and only bof is set, which ends the walk without
        // leaving the list.
        if (pos == 0) {
            bof_ = true;
        } else {
            --pos;
        }
    }
    size_t row_index() const { return (*at)[pos].row; }
    const SchemeList::Row& row() const { return rows[row_index()]; }
    const std::string& sr() const { return row().sr; }
    const std::string& pdcode() const { return row().pdcode; }
    const std::string& bhno() const { return row().bhno; }
    const std::string& stockist() const { return row().stockist; }
    const std::string& category() const { return row().category; }
    const std::string& trimmed_pdcode() const { return row().trimmed_pdcode; }
    const std::string& trimmed_bhno() const { return row().trimmed_bhno; }
    const std::string& trimmed_stockist() const { return row().trimmed_stockist; }
    const std::string& trimmed_category() const { return row().trimmed_category; }
    // The party has to come padded to seven characters, since the set holds the codes as the field
    // stores them.
    bool party_has_rows(const std::string& party) const {
        return parties.find(std::string_view(party)) != parties.end();
    }
    int32_t idate() const { return row().idate; }
    int32_t fdate() const { return row().fdate; }
    bool autoissue() const { return row().autoissue; }
    double baseqty() const { return tables::num(row().baseqty); }
    double freeqty() const { return tables::num(row().freeqty); }
};

}  // namespace scheme_cpp

// Returns whether a scheme was found and leaves its row current; the free product comes back
// through the last parameter.
bool SCHMAS::SETSCHPTR(const Value& customer, const Value& product, const Value& batch, const Value& from,
                       const Value& to, const Value& letter, const Value& charged, const Value& total,
                       const Value& categories, Value& free_product) {
    // The search switches between the two tags, so the caller's order is kept and set again at the
    // end.
    const Value order(indexord());
    scheme_cpp::TableRows rows{*this};
    const SchemeList::Settings set = SchemeList::Settings::now();
    // The query points at these two variables, so they must stay in scope until the search is
    // done.
    double charged_qty = 0, total_qty = 0;
    const SchemeList::Query q = scheme_cpp::query_of(customer, product, batch, from, to, letter, charged, total,
                                                     categories, charged_qty, total_qty);
    const bool found = scheme_cpp::find_scheme(rows, scheme_cpp::asked(q, set.batch_width), [&] {
        return scheme_cpp::dates_hold(rows.idate(), rows.fdate(), q) &&
               scheme_cpp::quantity_reaches(
                   set.percent, q, [&] { return rows.baseqty(); }, [&] { return rows.freeqty(); });
    });
    // Without a scheme the free product is 12 blanks, the width of the field, and not NIL.
    free_product = found ? get(names::SCHMAS::Fld::SMFRPDCODE()) : Value(std::string(12, ' '));
    // Restores the order but not the record: get_free_qty reads the quantities and the discount
    // from the row that stays current.
    lib_setorder(order);
    return found;
}

// ---- SchemeList --------------------------------------------------------------------

SchemeList::Settings SchemeList::Settings::now() {
    // SCHMAS reads these settings for every call, while a SchemeList keeps those of its
    // construction. A setting changed later reaches only a new list.
    Settings s;
    s.batch_width = tables::bhno_width();
    s.percent = tables::kn_text(names::KNCONSTCLASS::Msg::FREEBASIS1()) == "P";
    // One of the two flags is enough to turn box mode on, for sales and purchases alike.
    s.box_mode = tables::sys_flag(names::SYSCONSTCLASS::Msg::SALESINBOX()) ||
                 tables::sys_flag(names::SYSCONSTCLASS::Msg::PURCHINBOX());
    s.epsilon = util::epsilon();
    return s;
}

// Reads the whole table once along each tag, so that later questions need no table access. Changes
// made to the table afterwards are not seen by this list.
SchemeList::SchemeList(SCHMAS& t) : settings_(Settings::now()) {
    using SM = names::SCHMAS::Fld;
    const Value order = Value(t.indexord());
    const long at = t.recno();
    // Maps a record number to its place in rows_: a record met under both tags is stored once, and
    // the entries of both lists point to the same row.
    std::unordered_map<long, size_t> of_record;
    for (bool party : {true, false}) {
        std::vector<Entry>& entries = party ? by_party_ : by_product_;
        t.lib_setorder(party ? names::SCHMAS::Tag::SM_SI() : names::SCHMAS::Tag::SM_CD());
        // The loop has no step of its own because the skip at the end of the body is checked for
        // failure.
        for (t.go_top(); !t.eof();) {
            const auto [it, fresh] = of_record.try_emplace(t.recno(), rows_.size());
            if (fresh) {
                Row r;
                r.sr = tables::field_text(t, SM::SMSR());
                r.pdcode = tables::field_text(t, SM::SMPDCODE());
                r.bhno = tables::field_text(t, SM::SMBHNO());
                r.stockist = tables::field_text(t, SM::SMSTOCKIST());
                r.category = tables::field_text(t, SM::SMCATEGORY());
                r.idate = rt::date_or_zero(t.get(SM::SMIDATE()));
                r.fdate = rt::date_or_zero(t.get(SM::SMFDATE()));
                r.autoissue = rt::is_true(t.get(SM::SMAUTO()));
                // The quantities are kept twice: as the table's own values, which free_qty passes
                // on, and as plain numbers further down for the quicker sums of sale_line_free.
                r.baseqty = t.get(SM::SMBASEQTY());
                r.freeqty = t.get(SM::SMFREEQTY());
                r.sdiscoun = t.get(SM::SMSDISCOUN());
                r.sdisctyp = t.get(SM::SMSDISCTYP());
                r.frpdcode = t.get(SM::SMFRPDCODE());
                r.trimmed_pdcode = rt::alltrim(r.pdcode);
                r.trimmed_bhno = rt::alltrim(r.bhno);
                r.trimmed_stockist = rt::alltrim(r.stockist);
                r.trimmed_category = rt::alltrim(r.category);
                r.base = tables::num(r.baseqty);
                r.free = tables::num(r.freeqty);
                r.free_decimals = scheme_cpp::decimals_of(r.free);
                rows_.push_back(std::move(r));
            }
            // Entries are appended in the order the tag gives them, which is what the binary
            // search in HeldRows relies on.
            entries.push_back({rt::string_or_empty(t.order_key_value()), it->second});
            dbf::WalksTellTheirEnd own;  // told by the error below
            // A failed move raises an error, since a list cut short would pass for complete and
            // its missing schemes would not be noticed.
            if (!t.skip(1)) throw rt::Error::file(rt::EG_READ, "", core::unfit_index_text(t));
        }
    }
    // General rows add the blank code to the set, so a line without a party is searched like a
    // party whose code is blank.
    for (const Row& r : rows_) parties_.insert(r.stockist);
    // Puts the table back to the order and record it had before the reading.
    t.lib_setorder(order);
    t.go_to(at);
}

// Answers as SETSCHPTR does, but with a pointer to the held row in place of a moved table. The
// pointer is good as long as the list lives, and is null when no scheme applies.
const SchemeList::Row* SchemeList::find(const Value& customer, const Value& product, const Value& batch,
                                        const Value& from, const Value& to, const Value& letter, const Value& charged,
                                        const Value& total, const Value& categories, Value& free_product) const {
    double charged_qty = 0, total_qty = 0;
    const Row* row = find(scheme_cpp::query_of(customer, product, batch, from, to, letter, charged, total, categories,
                                               charged_qty, total_qty));
    free_product = row ? row->frpdcode : Value(std::string(12, ' '));
    return row;
}

// Splits the search in two. The texts of the question decide which rows can apply and in what
// order, and that list is remembered in choices_; dates and quantity are then tested on the few
// rows of the list. Although the method is const, it writes key_, the last party and choices_, so
// two threads cannot use one list at the same time.
const SchemeList::Row* SchemeList::find(const Query& q) const {
    // The question's texts as the search reads them: the party's code only
    // where the party has rows of its own (no search reads it otherwise),
    // each text of no fixed width after its length.
    // The key made in room on the stack when it fits (in key_ when not).
    const bool has_batch = !rt::trim_view(q.batch).empty();
    // Only a batch width of zero or more gives the batch a fixed place in the key; otherwise its
    // text is written with its length.
    const bool batch_padded = has_batch && settings_.batch_width >= 0;
    const std::string batch_text =
        has_batch && !batch_padded ? scheme_cpp::padded(q.batch, settings_.batch_width) : std::string();
    const size_t batch_size = batch_padded ? static_cast<size_t>(settings_.batch_width) : batch_text.size();
    // An upper bound for the key. A letter of one character, one category and no batch make
    // 7+1+4+1+12+1+0+4+1 = 31 bytes, which fits the room on the stack. A part added to the key
    // must be added here as well, or the writes below run past the end.
    const size_t size =
        7 + 1 + 4 + q.letter.size() + 12 + 1 + (has_batch ? 4 + batch_size : 0) + 4 + q.categories.size();
    char room[128];
    char* const start = size <= sizeof room ? room : (key_.resize(size), key_.data());
    char* at = start;
    // A code padded with blanks to its width.
    auto fixed = [&](std::string_view text, size_t width) {
        std::memset(at, ' ', width);
        rt::copy_bytes(at, text.data(), std::min(text.size(), width));
        at += width;
    };
    // The length in front keeps neighbouring texts apart: letter "S" with category "A" would
    // otherwise give the same bytes as letter "SA" with none.
    auto part = [&](std::string_view text) {
        const uint32_t n = static_cast<uint32_t>(text.size());
        std::memcpy(at, &n, sizeof n);
        rt::copy_bytes(at + sizeof n, text.data(), text.size());
        at += sizeof n + text.size();
    };
    fixed(q.customer, 7);
    // Consecutive lines mostly ask for one party, so the last answer is kept and the set is
    // searched only when the code changes.
    if (!last_party_known_ || std::memcmp(last_party_, start, sizeof last_party_) != 0) {
        std::memcpy(last_party_, start, sizeof last_party_);
        last_party_own_ = parties_.find(std::string_view(start, 7)) != parties_.end();
        last_party_known_ = true;
    }
    const bool own_rows = last_party_own_;
    // Takes the party's code out of the key again, so that all parties without rows of their own
    // share one remembered list per question.
    if (!own_rows) at = start;
    *at++ = own_rows ? 'O' : '-';
    part(q.letter);
    fixed(q.product, 12);
    *at++ = has_batch ? 'B' : '-';
    if (batch_padded)
        fixed(q.batch, batch_size);
    else if (has_batch)
        part(batch_text);
    part(q.categories);
    // Only a view of the room above; what goes into choices_ has to be a copy, as the room ends
    // with this call.
    const std::string_view key(start, static_cast<size_t>(at - start));
    auto known = choices_.find(key);
    if (known == choices_.end()) {
        // The rows the search lets pass on their texts, in its order, each
        // kept the first time it is tried (a row tried again is taken or
        // not as before).
        std::vector<uint32_t> rows;
        scheme_cpp::HeldRows held{rows_, by_party_, by_product_, parties_};
        scheme_cpp::find_scheme(held, scheme_cpp::asked(q, settings_.batch_width), [&] {
            const auto i = static_cast<uint32_t>(held.row_index());
            if (std::find(rows.begin(), rows.end(), i) == rows.end()) rows.push_back(i);
            // Refusing every row drives the search through all its stages, which collects the
            // candidates in the order a real search would try them. The first one to pass below is
            // therefore the row that search would have stopped at.
            return false;
        });
        known = choices_.emplace(std::string(key), std::move(rows)).first;
    }
    for (const uint32_t i : known->second) {
        const Row& r = rows_[i];
        if (scheme_cpp::dates_hold(r.idate, r.fdate, q) &&
            scheme_cpp::quantity_reaches(
                settings_.percent, q, [&] { return r.base; }, [&] { return r.free; }))
            return &r;
    }
    return nullptr;
}

namespace scheme_cpp {

// The free goods the short form gives a charged quantity of a row of the
// base and free quantities.
// (`decimals`: DECPART of the free quantity.)
double slab_free(const SchemeList::Settings& set, double qty, double base, double per_slab, double decimals) {
    // The charged quantity is the base of the percentage and the result is cut to whole units: 105
    // at 10 percent gives 10, not 10.5.
    if (set.percent) return std::trunc(qty * per_slab / 100);
    if (!(qty >= base)) return 0;
    // The quotient is not cut to whole slabs. For 25 on a scheme of 10+2 a quotient of 2.5 gives 5
    // free units, not 4.
    const double r = tables::num(ADVDIV(Value(qty), Value(base)));
    // A free quantity with decimals keeps one in the result: 10+1.5 with a quotient of 2.5 gives
    // 3.75, rounded to 3.8. A whole one is cut to whole units.
    return decimals < set.epsilon ? std::trunc(r * per_slab) : rt::round_half_away(r * per_slab, 1);
}


// The free goods in boxes and loose units.
struct BoxesAndUnits {
    double boxes = 0, units = 0;
};
// 47 free units in boxes of 10 become 4 boxes and 7 loose units. The callers split only when a box
// holds more than one unit.
BoxesAndUnits in_boxes(double free, double box) {
    return {std::trunc(free / box), tables::num(ADVMOD(Value(free), Value(box)))};
}

// The free quantity of a line over a search (SETSCHPTR's arguments; whether
// a row was found) and the found row's fields.
template <class Search, class Field>
void free_qty_of(std::vector<Value>& a, const SchemeList::Settings& set, const Search& search, const Field& field) {
    // The number of arguments chooses the form, so it is taken before the vector grows. The short
    // form starts from the charged quantity, the long form from a total that includes the free
    // goods.
    const bool long_form = a.size() >= 20;
    // All 21 positions must exist before arg() hands out references, both for reading and for the
    // results.
    a.resize(std::max<size_t>(a.size(), 21));
    // Positions as the callers count them (from 1).
    auto arg = [&](int n) -> Value& { return a[static_cast<size_t>(n - 1)]; };
    using tables::num;
    // A missing category list becomes an empty text, which puts no condition on the category.
    if (arg(18).is_nil()) arg(18) = Value("");
    const std::string letter = rt::string_or_empty(arg(2));
    const double box = num(arg(14));
    const bool box_mode = set.box_mode;
    const bool percent = set.percent;
    auto same = [](const Value& x, const Value& y) {
        auto text = [](const Value& v) { return v.is_string() ? v.string_value() : std::string_view(); };
        return text(x) == text(y);
    };
    auto whole = [](double x) { return std::trunc(x); };
    auto mod = [](double x, double y) { return tables::num(ADVMOD(Value(x), Value(y))); };
    auto decimal_part = [](double x) { return tables::num(DECPART(Value(x))); };
    double free = 0;

    if (!long_form) {
        const double units = num(arg(8)) * box + num(arg(9));
        // Product, batch and quantity are as they were before, so the arguments stay untouched,
        // including free goods already worked out.
        if (same(arg(3), arg(4)) && same(arg(5), arg(6)) && units == num(arg(10))) return;
        const bool boxes = (letter == "P" || box_mode) && box > 1;
        // Search and slab count in single units: 2 boxes of 10 and 5 loose become 25.
        if (boxes) arg(9) = Value(units);
        const double qty = num(arg(9));
        // The line's one date serves as both ends of the period. When nothing is found the
        // discount arguments keep their values, but the free quantity is still written, as 0.
        if (search(arg(1), arg(3), arg(5), arg(7), arg(7), arg(2), arg(9), Value(), arg(18), arg(19))) {
            const double per_slab = num(field(names::SCHMAS::Fld::SMFREEQTY()));
            free = slab_free(set, qty, num(field(names::SCHMAS::Fld::SMBASEQTY())), per_slab, decimals_of(per_slab));
            arg(15) = field(names::SCHMAS::Fld::SMSDISCOUN());
            arg(16) = field(names::SCHMAS::Fld::SMSDISCTYP());
        }
        if (boxes) {
            const BoxesAndUnits split = in_boxes(free, box);
            arg(11) = Value(split.boxes);
            arg(12) = Value(split.units);
        } else {
            arg(12) = Value(free);
        }
        return;
    }

    const double units = num(arg(17)) * box + num(arg(20));
    if (same(arg(3), arg(4)) && same(arg(5), arg(6)) && units == num(arg(21))) return;
    // The search reads the total from this argument, so the sum in units has to be stored before
    // the call.
    arg(20) = Value(units);
    const double total = units;
    if (search(arg(1), arg(3), arg(5), arg(7), arg(7), arg(2), Value(), arg(20), arg(18), arg(19))) {
        const double base = num(field(names::SCHMAS::Fld::SMBASEQTY()));
        const double per_slab = num(field(names::SCHMAS::Fld::SMFREEQTY()));
        if (percent) {
            // The total already holds the free goods, so the share is taken of 100 plus the
            // percentage: 110 at 10 percent gives 10 free and leaves 100 charged.
            free = whole(total * per_slab / (100 + per_slab));
        } else {
            const double slab = base + per_slab;
            // Asked only when the scheme names no separate free product, which the search has just
            // put into argument 19. The box informs and the calculation goes on: 30 on a scheme of
            // 10+2 is no multiple of 12 and still gives 5 free.
            if (std::fmod(total, slab) != 0 && rt::alltrim(rt::string_or_empty(arg(19))).empty())
                core::ui().info_box(
                    GOMAINWINDOW, "Scheme Slab",
                    "Order Qty " + rt::transform(Value(total), "99999") + " not in Multiple OF Scheme Slab " +
                        rt::alltrim(rt::transform(field(names::SCHMAS::Fld::SMBASEQTY()), "99999")) + "+" +
                        rt::alltrim(rt::transform(field(names::SCHMAS::Fld::SMFREEQTY()), "9999.99")));
            if (total >= slab) {
                if (decimal_part(per_slab) > 0)
                    free = rt::round_half_away(total / (base + whole(per_slab)) * per_slab, 1);
                else
                    free = whole(total / slab * per_slab);
            }
        }
        arg(15) = field(names::SCHMAS::Fld::SMSDISCOUN());
        arg(16) = field(names::SCHMAS::Fld::SMSDISCTYP());
    }
    if (box_mode && box > 1) {
        // Free and charged goods are split separately, and the charged part is what the total
        // leaves after the free goods.
        arg(11) = Value(whole(free / box));
        arg(12) = Value(mod(free, box));
        arg(8) = Value(whole((total - free) / box));
        arg(9) = Value(mod(total - free, box));
    } else {
        arg(12) = Value(free);
        // Adds the fraction back so that the charged quantity stays whole: a total of 11 on 10+1.5
        // gives 1.5 free, and 11 - 1.5 + 0.5 = 10 charged.
        arg(9) = Value(total - free + decimal_part(free));
    }
}

}  // namespace scheme_cpp

// Runs the shared calculation on the table. The second callable reads whatever row is current,
// which is the scheme's row because SETSCHPTR leaves it so.
void SCHMAS::get_free_qty(std::vector<Value>& a) {
    scheme_cpp::free_qty_of(
        a, SchemeList::Settings::now(),
        [this](const Value& c, const Value& p, const Value& b, const Value& f, const Value& t, const Value& l,
               const Value& q, const Value& tot, const Value& cat,
               Value& free_product) { return SETSCHPTR(c, p, b, f, t, l, q, tot, cat, free_product); },
        [this](const rt::Symbol& f) { return get(f); });
}

// The same calculation over the held rows; returns the row used, or null when none applied or the
// line was unchanged.
const SchemeList::Row* SchemeList::free_qty(std::vector<Value>& a) const {
    using SM = names::SCHMAS::Fld;
    const Row* found = nullptr;
    scheme_cpp::free_qty_of(
        a, settings_,
        [&](const Value& c, const Value& p, const Value& b, const Value& f, const Value& t, const Value& l,
            const Value& q, const Value& tot, const Value& cat, Value& free_product) {
            found = find(c, p, b, f, t, l, q, tot, cat, free_product);
            return found != nullptr;
        },
        [&](const rt::Symbol& f) -> Value {
            // Only four fields are known here, and the last return answers for every other symbol.
            // A further field read in free_qty_of needs a branch of its own.
            if (f == SM::SMBASEQTY()) return found->baseqty;
            if (f == SM::SMFREEQTY()) return found->freeqty;
            if (f == SM::SMSDISCOUN()) return found->sdiscoun;
            return found->sdisctyp;
        });
    return found;
}

// Works the free goods of one sales line without building the argument vector. It has to be kept
// in step with the short form of free_qty_of, whose results it must equal.
SchemeList::LineFree SchemeList::sale_line_free(std::string_view party, std::string_view product, int32_t day,
                                                const double* qty, double box, std::string_view categories) const {
    // The short form's steps for the arguments (party, "S", product, "", "",
    // "", day, 0, qty, -1, 0, 0, NIL, box, 0, NIL, NIL, categories).
    LineFree out;
    const double units = 0 * box + (qty ? *qty : 0);
    // What remains of the unchanged-line test for these fixed arguments: it can hold only for an
    // empty product with a quantity of -1.
    if (product.empty() && units == -1) return out;
    const bool boxes = settings_.box_mode && box > 1;
    // In box mode a missing quantity counts as 0 and is tested against the slab; otherwise the
    // null pointer is passed on and the quantity is not tested.
    const double* charged = boxes ? &units : qty;
    Query q;
    q.customer = party;
    q.product = product;
    q.categories = categories;
    q.from = q.to = day;
    q.charged = charged;
    out.row = find(q);
    const double free =
        out.row ? scheme_cpp::slab_free(settings_, charged ? *charged : 0, out.row->base, out.row->free,
                                        out.row->free_decimals)
                : 0;
    if (boxes) {
        const scheme_cpp::BoxesAndUnits split = scheme_cpp::in_boxes(free, box);
        // Joins the split again into units: 4 boxes of 10 and 7 loose make 47.
        out.free = split.boxes * std::max(box, 1.0) + split.units;
    } else {
        out.free = 0 * std::max(box, 1.0) + free;
    }
    return out;
}

// The results come back through the arguments, and the returned value is FALSE whether a scheme
// was found or not.
bool SCHMAS::GETFREEQTY(rt::Args a) {
    std::vector<Value> args(a.begin(), a.end());
    get_free_qty(args);
    // Stops at the number of arguments the caller gave, since the calculation has lengthened its
    // copy to 21.
    for (size_t i = 0; i < a.size() && i < args.size(); ++i) rt::store(a, i, args[i]);
    return false;
}

// Tells whether the current row is a general scheme for the given letter, product, batch and
// dates. It reads the row only and moves nothing, so the caller must have positioned the table.
bool SCHMAS::POSITIONED(const Value& product, const Value& batch, const Value& from, const Value& to,
                        const Value& letter_arg) {
    const std::string letter = letter_arg.is_string() ? std::string(letter_arg.string_value()) : std::string("S");
    const std::string bh = rt::string_or_empty(batch);
    // A blank batch matches only a product-level row, and a named batch only a row for that very
    // batch.
    const bool batch_ok = (rt::alltrim(bh).empty() && tables::trimmed(*this, names::SCHMAS::Fld::SMBHNO()).empty()) ||
                          tables::field_text(*this, names::SCHMAS::Fld::SMBHNO()) == rt::padr(bh, tables::bhno_width());
    const int32_t start = rt::date_or_zero(get(names::SCHMAS::Fld::SMIDATE()));
    const int32_t end = rt::date_or_zero(get(names::SCHMAS::Fld::SMFDATE()));
    const int32_t day_from = rt::date_or_zero(from);
    return tables::field_text(*this, names::SCHMAS::Fld::SMSR()) == letter &&
           tables::field_text(*this, names::SCHMAS::Fld::SMPDCODE()) == scheme_cpp::padded(product, 12) &&
           tables::trimmed(*this, names::SCHMAS::Fld::SMSTOCKIST()).empty() && batch_ok &&
           (day_from == 0 || start == 0 || start <= day_from) && (end == 0 || end >= rt::date_or_zero(to));
}

// Lists the general texts of a product's schemes, the last key first. A null batch pointer turns
// the batch test off, and a NIL date turns the date test off.
rt::Array SCHMAS::scheme_texts(const Value& letter, const Value& product, const Value* batch, const Value& date) {
    rt::Array out;
    const std::string sr = rt::string_or_empty(letter);
    const std::string pd = scheme_cpp::padded(product, 12);
    const std::string bh = batch ? scheme_cpp::padded(*batch, tables::bhno_width()) : std::string();
    const int32_t day = rt::date_or_zero(date);
    // The prefix is letter plus product, so the order by product, SM_CD, must already be the
    // controlling one; it is not set here.
    to_last_of(sr + pd);
    for (; !bof() && !eof() && tables::field_text(*this, names::SCHMAS::Fld::SMSR()) == sr &&
           tables::field_text(*this, names::SCHMAS::Fld::SMPDCODE()) == pd;
         skip(-1), tables::let_window_events_run()) {
        if (!date.is_nil()) {
            const int32_t start = rt::date_or_zero(get(names::SCHMAS::Fld::SMIDATE()));
            const int32_t end = rt::date_or_zero(get(names::SCHMAS::Fld::SMFDATE()));
            // The continue still runs the step in the loop head, so a refused row is left behind.
            // An empty day refuses no row.
            if (!(day == 0 || start == 0 || start <= day) || !(end == 0 || end >= day)) continue;
        }
        std::string line = PRNSCHEME(Value(4), Value(3));
        if (batch) {
            const bool product_level = tables::trimmed(*this, names::SCHMAS::Fld::SMBHNO()).empty();
            if (!product_level && tables::field_text(*this, names::SCHMAS::Fld::SMBHNO()) != bh) continue;
            // Marks a scheme that holds for the whole product, to tell it from one for the asked
            // batch.
            if (product_level) line += " (Product)";
        }
        // With no date asked the list can mix past and coming schemes, so the texts show their
        // periods.
        if (date.is_nil())
            line += " " + DTOC2(get(names::SCHMAS::Fld::SMIDATE())) + " " + DTOC2(get(names::SCHMAS::Fld::SMFDATE()));
        out.add(Value(line));
    }
    return out;
}

// Always passes a pointer, so a NIL batch still filters: it is read as blanks, and only
// product-level schemes remain.
rt::Array SCHMAS::GETSCHEMES(const Value& letter, const Value& product, const Value& batch, const Value& date) {
    return scheme_texts(letter, product, &batch, date);
}

// The null pointer lets the schemes of all batches through, without the product mark.
rt::Array SCHMAS::GETTOTSCHEMES(const Value& letter, const Value& product, const Value& date) {
    return scheme_texts(letter, product, nullptr, date);
}

// Sets the base quantity to the right and the free quantity to the left of the plus sign, so the
// signs line up in a list. With widths 4 and 3, texts of "10" and "1" give two blanks, "10+1" and
// two blanks.
std::string SCHMAS::PRNSCHEME(const Value& base_width, const Value& free_width) {
    const int bw = base_width.is_number() ? static_cast<int>(base_width.as_int()) : 5;
    const int fw = free_width.is_number() ? static_cast<int>(free_width.as_int()) : 3;
    return rt::padl(tables::number_text(get(names::SCHMAS::Fld::SMBASEQTY())), bw) + "+" +
           rt::padr(rt::alltrim(rt::padl(tables::number_text(get(names::SCHMAS::Fld::SMFREEQTY())), fw)), fw);
}

// Looks the name up in the attached product table by the row's code; a result that is not a string
// becomes an empty text.
std::string PDSCHMAS::SMPDNAME() {
    return rt::string_or_empty(
        tables::attached_field(PRODUCT, get(names::SCHMAS::Fld::SMPDCODE()), names::C_PDMST::Fld::PDNAME()));
}

// Goes by the code of the free product, which can differ from the product the scheme is for.
std::string PDSCHMAS::SMFRPDNAME() {
    return rt::string_or_empty(
        tables::attached_field(PRODUCT, get(names::SCHMAS::Fld::SMFRPDCODE()), names::C_PDMST::Fld::PDNAME()));
}

std::string PDSCHMAS::SMPDPACKING() {
    rt::Ref<DBFSERVER> products = tables::attached(PRODUCT);
    // With no product table attached there is nothing to send the message to, and the packing is
    // empty.
    if (!products) return std::string();
    return rt::string_or_empty(rt::send(*products, names::PRODUCT::Msg::GETPACKSIZE(),
                                        {Value(), Value(), get(names::SCHMAS::Fld::SMPDCODE())}));
}

Value PDSCHMAS::PREINIT(rt::Args a) {
    // The class name differs from the table's, so the file name is set here, before the inherited
    // PREINIT runs.
    CNAME = Value("SCHMAS.DBF");
    return SCHMAS::PREINIT(a);
}

// Builds the class description at the first call and returns the same one afterwards.
const rt::Class& SCHMAS::static_class() {
    static const rt::Class& c =
        core::table_class<SCHMAS>("SCHMAS", PDBFSERVER::static_class(), SCHMAS_decl::kTable)
            .declared()
            .method("SETSCHPTR", std::function<Value(SCHMAS&, rt::Args)>([](SCHMAS& o, rt::Args a) {
                        // Message callers pass nine arguments; the free product has no place among
                        // them and is dropped here. They can read it from SMFRPDCODE of the row
                        // left current.
                        Value free_product;
                        return Value(o.SETSCHPTR(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8], free_product));
                    }))
            .build();
    return c;
}

// Names SCHMAS as the parent class, from which PDSCHMAS takes its table declaration and search
// methods.
const rt::Class& PDSCHMAS::static_class() {
    using T = PDSCHMAS;
    static const rt::Class& c = rt::ClassDef<T>("PDSCHMAS", SCHMAS::static_class())
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}

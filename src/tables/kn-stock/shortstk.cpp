/*
 * Declares the structure and order of SHORTSTK and carries out its upgrade. POSTCHANGE gets the
 * old structure in its first argument and takes a missing SSINVSR and a missing SSREMARK as two
 * independent signals. The first fills the table's own rows; the second starts corrections in
 * ledger narrations, receipts, links and challan headers. Each correction opens its own tables
 * through table_in_order, does nothing if one can't be had, and closes them itself.
 */
#include "tables/kn-stock/shortstk.h"

#include "core/context.h"
#include "core/names.cls.h"
#include "core/order.h"
#include "core/tabledecl.h"
#include "platform/dbf/names.cls.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "settings/knconst.names.h"
#include "settings/sysconst.names.h"
#include "tables/accounts/ledger.names.h"
#include "tables/accounts/links.names.h"
#include "tables/accounts/names.cls.h"
#include "tables/kit/byname.h"
#include "tables/kit/oldstructure.h"
#include "tables/kit/selftable.h"
#include "tables/kit/settings.h"
#include "tables/kit/values.h"
#include "tables/kn-documents/names.cls.h"
#include "tables/kn-documents/receipt.names.h"
#include "tables/kn-stock/challan.names.h"
#include "tables/kn-stock/names.cls.h"
#include "tables/kn-stock/shortstk.names.h"
#include "util/context.h"

namespace fsc = names::core::cls;
namespace dbfsc = names::platform_dbf::cls;

using rt::Value;

namespace SHORTSTK_decl {

// SSINVSR and SSREMARK do more than hold data: their absence from an old file is what POSTCHANGE
// tests, so renaming either would make the upgrade steps run again on files that already had them.
constexpr core::FieldDecl kFields[] = {
    {"SSSR", &fsc::CHARACTER2, "Series"},
    {"SSINVNO", &fsc::NUMERIC6, "Invoice No."},
    {"SSDATE", &dbfsc::DATEFS, "Date"},
    {"SSPDCODE", &fsc::CHARACTER12, "Product Code"},
    {"SSCUCODE", &fsc::CHARACTER7, "Customer Code"},
    {"SSINVQTY", &fsc::NUMERIC6, "Invoice Quantity"},
    {"SSSTKQTY", &fsc::NUMERIC6, "Stock Quantity"},
    {"SSINVSR", &fsc::CHARACTER1, "sSeries"},
    {"SSREMARK", &fsc::CHARACTER1, "REMARK"},
};
// The number is padded with zeros to six digits because the key is text: invoice 9 becomes
// "000009" and sorts before "000010", where the bare digits would sort after.
constexpr core::TagDecl kTags[] = {{"SS_NO", "SSSR+SSINVSR+PADL(SSINVNO,6,'0')", "", core::kKeyBlock}};
constexpr core::IndexDecl kIndexes[] = {{"SHORTSTK.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace SHORTSTK_decl

namespace kn_shortstk {

// The second character of a text is one of `set`.
bool second_in(const Value& v, const char* set) {
    // A text of fewer than two characters never matches, and case counts: with the set "om", "Ro"
    // matches but "RO" doesn't.
    std::string t = rt::string_or_empty(v);
    return t.size() >= 2 && std::string(set).find(t[1]) != std::string::npos;
}
// Gives back an open table in the wanted order, or an empty reference when the table can't be
// opened or the order can't be set; in that case the table is closed here. Callers must test the
// result before use.
rt::Ref<DBFSERVER> table_in_order(rt::Symbol cls, const core::Order& order) {
    rt::Ref<DBFSERVER> t = tables::table_by_name(cls);
    if (t && t->used() && (order.natural() || t->SETORDER(order, Value()))) return t;
    tables::close_table(t);
    return {};
}

// Sales-invoice narrations of the ledger carry the invoice's reference number.
void narrations() {
    // Both tables are needed, the ledger in GL_SR order for the seek below. If only one opens,
    // nothing is changed, and the one that did open is still closed at the end.
    rt::Ref<DBFSERVER> ledger = table_in_order(names::tables_accounts::cls::GRLEDGER(), names::GRLEDGER::Tag::GL_SR());
    rt::Ref<DBFSERVER> parts = table_in_order(names::tables_accounts::cls::GLPART(), names::GLPART::Tag::GP_SR());
    if (ledger && parts) {
        const std::string lead = "Sales Invoice No.";
        tables::each_record_natural(*parts, [&] {
            std::string part = rt::string_or_empty(parts->get(names::GLPART::Fld::GPPART()));
            if (!second_in(parts->get(names::GLPART::Fld::GPVTSERIES()), "C") ||
                part.compare(0, lead.size(), lead) != 0)
                return;
            // Series, voucher number and item number are joined in this sequence to form the key
            // sought in the ledger's GL_SR order. A narration without a ledger row keeps its text.
            Value key(rt::string_or_empty(parts->get(names::GLPART::Fld::GPVTSERIES())) +
                      rt::string_or_empty(parts->get(names::GLPART::Fld::GPVHNO())) +
                      rt::string_or_empty(parts->get(names::GLPART::Fld::GPISNO())));
            if (!ledger->seek(key, false)) return;
            // Whatever follows the lead up to the 0x1A character is replaced; the character itself
            // and the text after it are kept. Without that character there is no tail to keep, and
            // the old remainder is dropped.
            size_t mark = part.find('\x1A');
            std::string rest = mark == std::string::npos ? std::string() : part.substr(mark);
            // The lead with its blank takes 18 characters and the blank after the reference one
            // more, so 21 of the 40 are left for reference and tail; a longer tail is cut at its
            // end. With reference "A/45" the text begins "Sales Invoice No. A/45 ".
            parts->put(
                names::GLPART::Fld::GPPART(),
                Value(rt::left("Sales Invoice No. " +
                                   rt::alltrim(rt::string_or_empty(ledger->get(names::GRLEDGER::Fld::GLREFVNO()))) +
                                   " " + rest,
                               40)));
        });
    }
    tables::close_table(ledger);
    tables::close_table(parts);
}

// Receipts against bills of the note series o and m count negative.
void receipt_amounts() {
    rt::Ref<DBFSERVER> bills = table_in_order(names::tables_kn_documents::cls::RCDTL2(), names::RCDTL2::Tag::Rd2_sr());
    if (bills) {
        tables::each_record_natural(*bills, [&] {
            Value amount = bills->get(names::RCDTL2::Fld::RD2AMTRECD());
            // Only amounts above zero are turned, so 250 becomes -250 while an amount already
            // negative stays, and a second run changes nothing.
            if (second_in(bills->get(names::RCDTL2::Fld::RD2BILLSR()), "om") && tables::num(amount) > 0)
                bills->put(names::RCDTL2::Fld::RD2AMTRECD(), Value(-tables::num(amount)));
        });
    }
    tables::close_table(bills);
}

// Links of receipts to those notes count positive.
void link_amounts() {
    rt::Ref<DBFSERVER> links = table_in_order(names::tables_accounts::cls::LINK(), {});
    if (links) {
        tables::each_record_natural(*links, [&] {
            Value amount = links->get(names::LINK::Fld::LINKAMOUNT());
            // The opposite turn to receipt_amounts: -250 becomes 250, and positive amounts stay.
            // The receipt series must equal "Rc " with its trailing blank; other links to notes of
            // these series keep their sign.
            if (second_in(links->get(names::LINK::Fld::LINKEDGLSR()), "om") && tables::num(amount) < 0 &&
                rt::string_or_empty(links->get(names::LINK::Fld::LINKGLSR())) == "Rc ")
                links->put(names::LINK::Fld::LINKAMOUNT(), Value(-tables::num(amount)));
        });
    }
    tables::close_table(links);
}

// Purchase-challan headers get the default series and location.
void challan_defaults() {
    rt::Ref<DBFSERVER> challans = table_in_order(names::tables_kn_stock::cls::CHLNHDR(), {});
    if (challans) {
        // Series and location come from the system settings, with "A" and "01" handed over as the
        // fallbacks.
        tables::fill_empty(*challans, names::CHLNHDR::Fld::LHSERIES(),
                           tables::sys_text(names::SYSCONSTCLASS::Msg::DEFAULTSSR(), "A"));
        tables::fill_empty(*challans, names::CHLNHDR::Fld::LHLOCCODE(),
                           tables::sys_text(names::SYSCONSTCLASS::Msg::DEFLOCATION(), "01"));
    }
    tables::close_table(challans);
}

}  // namespace kn_shortstk

Value SHORTSTK::POSTCHANGE(rt::Args a) {
    using namespace kn_shortstk;
    const Value& old = a[0];
    // The fill needs the table itself open; if that fails, this step is passed over and the
    // SSREMARK step below is still considered.
    if (!tables::had_field(old, names::SHORTSTK::Fld::SSINVSR()) && tables::open_self_ordered(*this, false)) {
        const bool yom = core::flag(GOKNCONST, names::KNCONSTCLASS::Msg::YOMFLAG());
        const Value default_ssr = tables::sys_text(names::SYSCONSTCLASS::Msg::DEFAULTSSR(), "A");
        // SSINVSR is part of the SS_NO key, so rows are visited in natural order: writing it while
        // walking by that key could move a row ahead of or behind the walk. With YOMFLAG set,
        // every row gets the default series; otherwise it is the last character of SSSR, so "SA"
        // gives "A".
        tables::each_record_natural(*this, [&] {
            put(names::SHORTSTK::Fld::SSINVSR(),
                yom ? default_ssr : Value(rt::right(rt::string_or_empty(get(names::SHORTSTK::Fld::SSSR())), 1)));
        });
        CLOSE();
    }
    if (!tables::had_field(old, names::SHORTSTK::Fld::SSREMARK())) {
        // Narrations are rewritten only under posting method "D"; the other three corrections
        // don't depend on it.
        if (rt::string_or_empty(core::setting(GOSYSCONST, names::SYSCONSTCLASS::Msg::WPOSTMETHOD())) == "D")
            narrations();
        receipt_amounts();
        link_amounts();
        challan_defaults();
    }
    return Value(true);
}

// The class is built on the first call and kept in a local static, so later calls return the same
// object.
const rt::Class& SHORTSTK::static_class() {
    static const rt::Class& c =
        core::table_class<SHORTSTK>("SHORTSTK", DBFSERVER::static_class(), SHORTSTK_decl::kTable)
            .declared()
            .build();
    return c;
}

/*
 * Builds eleven lookup classes from one C++ class and the rows of kClasses:
 * register_pending_lookups makes a runtime class per row, and an object reads its row through
 * kind_ for its list class, key fields and widths. PREINIT and CREATETABLE settle the list and its
 * source table before a fill runs. A fill empties the list's array, seeks the party in the source
 * table, adds rows until the party changes and ends with USEREC. SERVERSEEK, ORDERKEYVAL and VALUE
 * then share one key form, the series followed by a six-digit number.
 */
#include "ui/picklists/pendinglookups.h"

#include <cstdlib>
#include <iterator>

#include "core/dbfserver.h"
#include "core/names.cls.h"
#include "core/tableof.h"
#include "core/ui.h"
#include "platform/dbf/messages.h"
#include "platform/gui/arrayserver.h"
#include "platform/runtime/strfuncs.h"
#include "tables/common/orderbook.names.h"
#include "tables/common/views/stockviews.names.h"
#include "tables/exchange/exchange.names.h"
#include "tables/kit/attached.h"
#include "tables/kit/docnumbers.h"
#include "tables/kit/values.h"
#include "tables/second-edition-sales/returns.h"
#include "tables/second-edition-sales/returns.names.h"
#include "tables/second-edition-stock/challan.names.h"
#include "tables/second-edition-stock/cstock.names.h"
#include "tables/second-edition-stock/cstockrows.h"
#include "tables/second-edition-stock/smallstock.names.h"
#include "ui/classdef.h"
#include "ui/grid/arrays.h"
#include "ui/picklists/names.cls.h"
#include "ui/window/table.h"
#include "ui/window/table.names.h"
#include "util/context.h"

namespace ui {

namespace pendinglookups {

using K = PendingLookup::Kind;

// The fields read of the tables the kinds list: the challan lines of each
// side and the return headers of each side.
constexpr PendingLookup::ChallanLineFields kPurchaseChallanLines{
    &::names::C_PKDTL::Fld::SUPCD, &::names::C_PKDTL::Fld::PENDQTY1, &::names::C_PKDTL::Fld::PENDQTY2};
constexpr PendingLookup::ChallanLineFields kSaleChallanLines{
    &::names::C_SPKDTL::Fld::CUCD, &::names::C_SPKDTL::Fld::PENDQTY1, &::names::C_SPKDTL::Fld::PENDQTY2};
// The initialisers go by position in ReturnHeaderFields and share one type, so swapping two of
// them, say ADJ and POSTAC, would still compile but turn the pending test of the return fills
// around.
constexpr PendingLookup::ReturnHeaderFields kPurchaseReturnHeaders{
    &::names::C_CNHDR::Fld::CNSERIES, &::names::C_CNHDR::Fld::CNSSR,   &::names::C_CNHDR::Fld::CNSEQNO,
    &::names::C_CNHDR::Fld::STOCKIST, &::names::C_CNHDR::Fld::PHSEQNO, &::names::C_CNHDR::Fld::ADJ,
    &::names::C_CNHDR::Fld::POSTAC,   &::names::C_CNHDR::Fld::REPLDATE};
// Here the party is CUCD and the invoice number SISEQNO, where the purchase side has STOCKIST and
// PHSEQNO. The fills read both sides through the same member names and need no branch for it.
constexpr PendingLookup::ReturnHeaderFields kSaleReturnHeaders{
    &::names::C_RETHDR::Fld::SRETSERIES, &::names::C_RETHDR::Fld::SRETSSR, &::names::C_RETHDR::Fld::SRETSEQNO,
    &::names::C_RETHDR::Fld::CUCD,       &::names::C_RETHDR::Fld::SISEQNO, &::names::C_RETHDR::Fld::ADJ,
    &::names::C_RETHDR::Fld::POSTAC,     &::names::C_RETHDR::Fld::REPLDATE};

// {name, list, spec, search tag, CALLWINDOW, series fields, number field, number digits, width, blank width,
//  failed search on the first row, SETORDER, empty TAG, MRETOPT, MRETSR, challan line fields, return header fields}
// The rows are declared as the family's classes (kClasses in a NAME_decl
// namespace): the build gives each row's class its name constant and the
// layer check knows it for a window class.
namespace PendingLookup_decl {

// Row positions matter: register_pending_lookups takes rows 4 and 7, counted from 0, as bases for
// the goods-return and replacement-note rows after them. A row whose retopt is not 0 also needs
// retsr and return_headers, which FILLPENDINGRETURN reads. The first row has no list or search tag
// because CREATETABLE picks one of two list classes for it.
constexpr K kClasses[] = {
    {"CEPENDCRDRDTLSLE",
     nullptr,
     &names::core::cls::CHARACTERFS,
     nullptr,
     true,
     {&::names::EXSTOCK::Fld::STSR, &::names::EXSTOCK::Fld::STSEQSR},
     &::names::EXSTOCK::Fld::STSEQNO,
     6,
     8,
     8,
     true,
     1,
     true,
     0,
     "",
     nullptr,
     nullptr},
    {"EPINVPENDCHALLANSLE",
     &names::ui_picklists::cls::PURCHPENDCHLNARRAYBROWSER,
     &names::core::cls::CHARACTER7,
     &::names::C_PKDTL::Tag::LD_NO,
     true,
     {&::names::C_PKDTL::Fld::LDSSR, nullptr},
     &::names::C_PKDTL::Fld::LDSEQNO,
     6,
     7,
     7,
     true,
     1,
     true,
     0,
     "",
     &kPurchaseChallanLines,
     nullptr},
    {"EWINVPENDCHALLANSLE",
     &names::ui_picklists::cls::WPENDCHLNARRAYBROWSER,
     &names::core::cls::CHARACTER7,
     &::names::C_SPKDTL::Tag::PK_NO,
     true,
     {&::names::C_SPKDTL::Fld::PKSSR, nullptr},
     &::names::C_SPKDTL::Fld::PKSEQNO,
     6,
     7,
     6,
     false,
     1,
     true,
     0,
     "",
     &kSaleChallanLines,
     nullptr},
    {"EPURCHASEORDERSLE",
     &names::ui_picklists::cls::PURCHORDERARRAYBROWSER,
     &names::core::cls::CHARACTER6,
     &::names::C_FDDTL::Tag::FD_PD,
     false,
     {&::names::C_FDDTL::Fld::FDSSR, nullptr},
     &::names::C_FDDTL::Fld::FDSEQNO,
     5,
     7,
     6,
     false,
     3,
     false,
     0,
     "",
     nullptr,
     nullptr},
    {"EPURRETURNSLE",
     &names::ui_picklists::cls::PURRETURNARRAYBROWSER,
     &names::core::cls::CHARACTER6,
     &::names::C_CNHDR::Tag::CN_ST,
     false,
     {&::names::C_CNHDR::Fld::CNSSR, nullptr},
     &::names::C_CNHDR::Fld::CNSEQNO,
     5,
     7,
     6,
     false,
     2,
     true,
     1,
     "T",
     nullptr,
     &kPurchaseReturnHeaders},
    {"EPURGOODSRETURNSLE",
     &names::ui_picklists::cls::PURRETURNARRAYBROWSER,
     &names::core::cls::CHARACTER6,
     &::names::C_CNHDR::Tag::CN_ST,
     false,
     {&::names::C_CNHDR::Fld::CNSSR, nullptr},
     &::names::C_CNHDR::Fld::CNSEQNO,
     5,
     7,
     6,
     false,
     2,
     true,
     1,
     "T",
     nullptr,
     &kPurchaseReturnHeaders},
    {"EPURGOODSREPLNOTESLE",
     &names::ui_picklists::cls::PURRETURNARRAYBROWSER,
     &names::core::cls::CHARACTER6,
     &::names::C_CNHDR::Tag::CN_ST,
     false,
     {&::names::C_CNHDR::Fld::CNSSR, nullptr},
     &::names::C_CNHDR::Fld::CNSEQNO,
     5,
     7,
     6,
     false,
     2,
     true,
     3,
     "M",
     nullptr,
     &kPurchaseReturnHeaders},
    {"EWINVRETURNSLE",
     &names::ui_picklists::cls::WINVRETURNARRAYBROWSER,
     &names::core::cls::CHARACTER6,
     &::names::C_RETHDR::Tag::RET_CU,
     false,
     {&::names::C_RETHDR::Fld::SRETSSR, nullptr},
     &::names::C_RETHDR::Fld::SRETSEQNO,
     5,
     7,
     6,
     false,
     2,
     true,
     1,
     "o",
     nullptr,
     &kSaleReturnHeaders},
    {"EWINVGOODSRETURNSLE",
     &names::ui_picklists::cls::WINVRETURNARRAYBROWSER,
     &names::core::cls::CHARACTER6,
     &::names::C_RETHDR::Tag::RET_CU,
     false,
     {&::names::C_RETHDR::Fld::SRETSSR, nullptr},
     &::names::C_RETHDR::Fld::SRETSEQNO,
     5,
     7,
     6,
     false,
     2,
     true,
     1,
     "o",
     nullptr,
     &kSaleReturnHeaders},
    {"EWINVGOODSREPLNOTESLE",
     &names::ui_picklists::cls::WINVRETURNARRAYBROWSER,
     &names::core::cls::CHARACTER6,
     &::names::C_RETHDR::Tag::RET_CU,
     false,
     {&::names::C_RETHDR::Fld::SRETSSR, nullptr},
     &::names::C_RETHDR::Fld::SRETSEQNO,
     5,
     7,
     6,
     false,
     2,
     true,
     3,
     "N",
     nullptr,
     &kSaleReturnHeaders},
    {"ESALESRETURNSLE",
     &names::ui_picklists::cls::SRETARRAYBROWSER,
     &names::core::cls::CHARACTER7,
     &::names::C_SRHDR::Tag::SR_PD,
     false,
     {&::names::C_SRHDR::Fld::SRSSR, nullptr},
     &::names::C_SRHDR::Fld::SRNO,
     5,
     7,
     6,
     false,
     2,
     true,
     0,
     "",
     nullptr,
     nullptr},
};

}  // namespace PendingLookup_decl

constexpr auto& kKinds = PendingLookup_decl::kClasses;

// Runs parallel to kKinds, index for index. An entry stays null until its class is built, which is
// how register_pending_lookups knows the rows it has already done.
const rt::Class* g_classes[std::size(kKinds)] = {};

// A document number padded with "0" to six digits, from a number or a text.
std::string six(const rt::Value& v) {
    // The number 123 and the text " 123 " both come out as "000123", so numbers from fields and
    // from typed text can be compared as strings.
    if (v.is_number()) return tables::six_digits_of_number(v);
    return tables::six_digits(rt::Value(rt::alltrim(rt::string_or_text(v))));
}

// Codes compare without the blanks that pad them to their field's width.
bool same_code(const rt::Value& field, const std::string& code) {
    // Only trailing blanks are dropped: "AB12   " equals "AB12", while a leading blank still makes
    // two codes differ. The scans use this as their stop condition, so a padded field does not end
    // them early.
    return rt::rtrim(rt::string_or_text(field)) == rt::rtrim(code);
}

// A field of a table's current row.
rt::Value field_of(const rt::Value& t, PendingLookup::FieldName field) {
    return rt::send(t, dbf::msg::FIELDGET(), {rt::Value(field())});
}

// The fields of the return headers a note's lines are listed from: the
// customer side's for the sale returns, the supplier side's otherwise.
const PendingLookup::ReturnHeaderFields& return_headers_of(DBFSERVER* headers) {
    // The choice goes by the object's C++ class, because the note lookup gets its header table
    // from the caller and its own row in kClasses names no header fields.
    return dynamic_cast<const C_RETHDR*>(headers) ? kSaleReturnHeaders : kPurchaseReturnHeaders;
}

// ESALESRETURNSLE lists returns too but has retopt 0, so it falls outside this family and gets its
// own set of members and its own fill.
bool is_return_family(const K& k) { return k.retopt != 0; }

// Whether a kind is the class `cls`.
bool is_kind(const K& k, const rt::Symbol& cls) { return rt::Symbol(k.name) == cls; }

}  // namespace pendinglookups

using namespace pendinglookups;

// Copies the kind's settings into the object first and calls the base's PREINIT last, so the base
// starts with the list class, field spec and order already in place.
rt::Value PendingLookup::PREINIT(rt::Args a) {
    if (kind_->list) TBTABLESYM = rt::Value(kind_->list());
    // CHARACTERFS is the one spec here that is created with a width, 8 for the kind that uses it;
    // the other specs are created without arguments.
    rt::Value spec = kind_->spec() == names::core::cls::CHARACTERFS()
                         ? rt::Value(rt::create(names::core::cls::CHARACTERFS(), {rt::Value(kind_->width)}))
                         : rt::Value(rt::create(kind_->spec()));
    set_fieldspec(spec);
    if (kind_->list) set_index_order(kind_->search());
    CALLWINDOW = kind_->callwindow;
    // For kinds outside the return family MRETOPT and MRETSR keep their defaults, 0 and the empty
    // string.
    if (is_return_family(*kind_)) {
        MRETOPT = kind_->retopt;
        MRETSR = kind_->retsr;
    }
    return EMPTYTBTABLESLE::PREINIT(a);
}

// The list class has to be in TBTABLESYM before the base creates the table, and the source table
// can be read only afterwards, hence the two blocks around the base call. Kinds that are neither
// notes nor challans go straight to the base; their fills fetch the source table themselves.
rt::Value PendingLookup::CREATETABLE(rt::Args a) {
    const bool notes = is_kind(*kind_, names::ui_picklists::cls::CEPENDCRDRDTLSLE()),
               challans = is_kind(*kind_, names::ui_picklists::cls::EPINVPENDCHALLANSLE()) ||
                          is_kind(*kind_, names::ui_picklists::cls::EWINVPENDCHALLANSLE());
    if (notes) {
        // The note lookup takes two arguments more than the base: a[3] picks the purchase or the
        // sale list and counts as purchase when not given, and a[4] is kept as METHODOWNER.
        PURCHASEFLAG = flag(a[3], true);
        METHODOWNER = a[4];
        TBTABLESYM = rt::Value(PURCHASEFLAG ? names::ui_picklists::cls::CPRETPENDCRDRDTLARRAYBROWSER()
                                            : names::ui_picklists::cls::CSRETPENDCRDRDTLARRAYBROWSER());
        set_index_order(names::C_STOCK::Tag::St_no());
    } else if (challans) {
        set_index_order(kind_->search());
        TBTABLESYM = rt::Value(kind_->list());
    }
    rt::Value r = EMPTYTBTABLESLE::CREATETABLE({a[0], a[1], a[2]});
    if (notes) {
        // FILLPENDINGCRDRDTL works on this stored table and sets no order on it, so it depends on
        // the St_no order set here.
        ODTLSERVER = list_table();
        // Return lines are sought by series, entry series and number.
        if (DBFSERVER* t = tables::table_of(ODTLSERVER)) t->SETORDER(names::C_STOCK::Tag::St_no(), rt::Value());
    } else if (challans) {
        // FILLPENDINGCHALLAN reads its lines from this member, so CREATETABLE has to run before
        // that fill can find any.
        CHLNDTLTBL = list_table();
    }
    return r;
}

rt::Value PendingLookup::rows() { return OSERVER; }

// Gives the database table behind the pick list, not the array that the list shows. Without a list
// window the result is nil, which the fills take as having no rows to read.
rt::Value PendingLookup::list_table() {
    TBTABLE* t = table();
    return t ? get_if(rt::Value(t), names::ui::FILTERARRAYBROWSER::Msg::ODBFSERVER()) : rt::Value();
}

// Changes no order and ignores its arguments; the caller gets the fixed number of the kind, for
// example 3 for the purchase orders.
rt::Value PendingLookup::SETORDER(rt::Args) { return rt::Value(kind_->setorder); }

// Declared to the runtime only for the kinds with empty_tag set.
rt::Value PendingLookup::TAG() { return kind_->empty_tag ? rt::Value("") : rt::Value(CTAG); }

// Joins the series fields and the padded number of the array's current row. Series "A" and number
// 123 give "A000123"; the kind with two series fields gives eight characters, such as "AB000123".
// VALUE must build the same form, or SERVERSEEK would not find typed numbers.
std::string PendingLookup::key_of_row() {
    rt::Value s = rows();
    std::string k;
    // The second series field is null for the kinds with a one-part series.
    for (FieldName f : kind_->series)
        if (f) k += rt::string_or_text(field_of(s, f));
    return k + six(field_of(s, kind_->number));
}

rt::Value PendingLookup::ORDERKEYVAL() {
    if (at_end()) return rt::Value("");
    return rt::Value(key_of_row());
}

// Splits the typed text into its series, taken from the left, and its number, taken from the
// right, and pads the number again. With number_digits 5, "A00123" gives series "A", digits
// "00123", number 123 and the key "A000123".
rt::Value PendingLookup::VALUE() {
    const std::string c = rt::alltrim(rt::string_or_text(value()));
    const size_t series = kind_->series[1] ? 2 : 1;
    // Empty text and text of zeros alone both count as nothing typed. The blank returned may be
    // shorter than a key: a purchase order compares seven characters but gives six blanks.
    if (c.find_first_not_of('0') == std::string::npos) return rt::Value(std::string(kind_->blank_width, ' '));
    const size_t digits = static_cast<size_t>(kind_->number_digits);
    // Cutting from the right keeps the series letters out of the conversion, since atol stops at
    // the first character that is not a digit.
    const std::string last = c.size() > digits ? c.substr(c.size() - digits) : c;
    const long number = std::atol(rt::alltrim(last).c_str());
    return rt::Value(c.substr(0, std::min(series, c.size())) + rt::padl(std::to_string(number), 6, '0'));
}

// Walks the array from the top, comparing whole keys, and leaves the cursor on the first match for
// the pick list to show. The array keeps the order in which the fill added the rows, so the search
// relies on no sorting.
rt::Value PendingLookup::SERVERSEEK(rt::Args a) {
    auto* s = as<gui::BARRAYSERVER>(rows());
    if (!s) return rt::Value(false);
    // Both sides are padded to the kind's width, so an argument without its trailing blanks can
    // still match.
    const std::string want = rt::padr(rt::string_or_text(a[0]), static_cast<size_t>(kind_->width));
    for (s->go_top(); !s->eof(); s->skip(1))
        if (rt::padr(key_of_row(), static_cast<size_t>(kind_->width)) == want) return rt::Value(true);
    // After a failed search the cursor is moved off the end to the first or last row, as the kind
    // says; the false result is what tells the caller that nothing matched.
    if (kind_->fail_first)
        s->go_top();
    else
        s->go_bottom();
    return rt::Value(false);
}

// Takes the party, series and number of the document being entered, lists the party's challan
// lines that still have a pending quantity and returns whether there were any. An empty or
// unopened line table gives an empty list and false.
rt::Value PendingLookup::FILLPENDINGCHALLAN(rt::Args a) {
    auto* arr = as<FILTERARRAYSERVER>(rows());
    DBFSERVER* lines = tables::table_of(CHLNDTLTBL);
    if (!arr) return rt::Value(false);
    const bool purchase = is_kind(*kind_, names::ui_picklists::cls::EPINVPENDCHALLANSLE());
    const std::string party = rt::string_or_text(a[0]), series = rt::string_or_text(a[1]),
                      number = rt::alltrim(rt::string_or_text(a[2]));
    const std::string number6 = six(a[2]);
    int count = 0;
    arr->CLEAR();
    if (lines && lines->used()) {
        lines->SUSPENDNOTIFICATION({});
        // This fill is declared just for the kinds whose challan_lines is set, so the pointer is
        // not null here.
        const ChallanLineFields& f = *kind_->challan_lines;
        auto pass = [&](const std::string& seek, auto same_party) {
            // The loop tests the party itself, so a seek that finds no line of this party adds
            // nothing.
            lines->seek(rt::Value(seek), true);
            while (!lines->eof() && same_party(rt::string_or_text(field_of(rt::Value(lines), f.party)))) {
                // One positive quantity of the two is enough; a line with 0 and 5 is listed, a
                // line with 0 and 0 is not.
                if (tables::num(field_of(rt::Value(lines), f.pending1)) > 0 ||
                    tables::num(field_of(rt::Value(lines), f.pending2)) > 0) {
                    arr->ADDREC();
                    ++count;
                }
                lines->skip(1);
            }
        };
        pass(party, [&](const std::string& p) { return rt::rtrim(p) == rt::rtrim(party); });
        // Purchase lines stored under the party "EMPTY" are offered to every supplier. The test on
        // the party keeps them from being listed twice when "EMPTY" itself is asked for.
        if (purchase && rt::alltrim(party) != "EMPTY")
            pass("EMPTY  ", [](const std::string& p) { return rt::alltrim(p) == "EMPTY"; });
        // Each table suspended above has to be reset on the way out, so an early return added
        // between the two calls would leave its notifications off.
        lines->RESETNOTIFICATION({});
    }
    if (count > 0) {
        const std::string shown = purchase ? number6 : number;
        // The number is compared in its six-digit form, because PINVSEQNO holds "000123" for
        // purchases but "123" for sales. Refilling for the same party and document stays silent;
        // another party or document warns again.
        if (PPARTYCD != party || PINVSSR + six(rt::Value(PINVSEQNO)) != series + number6) {
            core::ui().info_box(GOMAINWINDOW, "Challans are Pending", "Please Clear Pending Challans");
            PPARTYCD = party;
            PINVSSR = series;
            PINVSEQNO = shown;
        }
    }
    arr->USEREC();
    return rt::Value(count > 0);
}

// Works from two tables: the return headers in a[4] give the party's open returns, and the stock
// lines of each are sought by its key. a[3] is a header series to leave out, a[5] turns the
// warning on or off and a[6] names the header order.
rt::Value PendingLookup::FILLPENDINGCRDRDTL(rt::Args a) {
    auto* arr = as<FILTERARRAYSERVER>(rows());
    core::TableOf<STOCKDETAILSERVER>* lines = tables::table_of(ODTLSERVER);
    DBFSERVER* headers = tables::table_of(a[4]);
    if (!arr) return rt::Value(false);
    const std::string party = rt::string_or_text(a[0]), series = rt::string_or_text(a[1]),
                      number = rt::alltrim(rt::string_or_text(a[2])), skip = rt::string_or_text(a[3]);
    const bool show = flag(a[5], true);
    int count = 0;
    arr->CLEAR();
    if (lines && headers) {
        lines->SUSPENDNOTIFICATION({});
        headers->SUSPENDNOTIFICATION({});
        // The header table comes from the caller, so its order is saved before a[6] replaces it
        // and is put back at the end.
        const rt::Value order = rt::Value(headers->indexord());
        if (!a[6].is_nil()) headers->SETORDER(a[6], rt::Value());
        headers->seek(rt::Value(party), true);
        const rt::Value h(headers);
        const ReturnHeaderFields& f = return_headers_of(headers);
        while (!headers->eof() && same_code(field_of(h, f.party), party)) {
            // A return counts when it is marked for adjustment, is not yet posted and has no
            // replacement date.
            if (truthy(field_of(h, f.adjusted)) && !truthy(field_of(h, f.posted)) &&
                field_of(h, f.replaced).is_empty() && rt::string_or_text(field_of(h, f.series)) != skip) {
                const std::string sr = rt::string_or_text(field_of(h, f.series)),
                                  ssr = rt::string_or_text(field_of(h, f.entry_series)),
                                  no = six(field_of(h, f.number));
                // The key is built in the order of the St_no tag: series "T", entry series "A" and
                // number 45 give "TA000045". The loop below checks the same three parts to stop at
                // the end of this return.
                lines->seek(rt::Value(sr + ssr + no), false);
                while (!lines->eof() && rt::string_or_text(lines->get(names::C_STOCK::Fld::STSR())) == sr &&
                       rt::string_or_text(lines->get(names::C_STOCK::Fld::STSEQSR())) == ssr &&
                       six(lines->get(names::C_STOCK::Fld::STSEQNO())) == no) {
                    // The note line that took it, looked up by the stock
                    // line's view: the stock line holds no such field.
                    const rt::Value line(lines);
                    // Both parts must be empty: a line that already carries a note's series or
                    // number has been taken and is not offered again.
                    if (rt::access(line, names::STOCKDETAILSERVER::Msg::CDINVSSR()).is_empty() &&
                        rt::access(line, names::STOCKDETAILSERVER::Msg::CDINVNO()).is_empty()) {
                        arr->ADDREC();
                        ++count;
                    }
                    lines->skip(1);
                }
            }
            headers->skip(1);
        }
        lines->RESETNOTIFICATION({});
        headers->RESETNOTIFICATION({});
        // The three values are stored only when the warning is shown, so a fill made with a[5]
        // false does not use up the warning for that document.
        if (show && count > 0 && (party != PSTOCKIST || series != PINVSSR || number != PINVNO)) {
            core::ui().info_box(GOMAINWINDOW, "Returns are Pending", "Please Clear Pending Returns");
            PSTOCKIST = party;
            PINVSSR = series;
            PINVNO = number;
        }
        headers->lib_setorder(order);
    }
    arr->USEREC();
    return rt::Value(count > 0);
}

// Lists the order lines not yet supplied for the supplier in a[0], going from the headers in a[1]
// to their lines. Unlike the challan and note fills it shows no message and returns what USEREC
// gives, not whether rows were found.
rt::Value PendingLookup::FILLPURCHASEORDER(rt::Args a) {
    auto* arr = as<FILTERARRAYSERVER>(rows());
    if (!arr) return rt::Value(false);
    OFDTBL = list_table();
    METHODOWNER = a[2];
    core::TableOf<C_FDDTL>* lines = tables::table_of(OFDTBL);
    core::TableOf<C_FHHDR>* headers = tables::table_of(a[1]);
    arr->CLEAR();
    if (lines && headers) {
        lines->SUSPENDNOTIFICATION({});
        headers->SUSPENDNOTIFICATION({});
        // Both orders are read before either is changed, so that the tables can be handed back as
        // they were.
        const rt::Value line_order = rt::Value(lines->indexord()), header_order = rt::Value(headers->indexord());
        headers->SETORDER(names::C_FHHDR::Tag::FH_SUP(), rt::Value());
        // The lines are sought by order number below, whereas the lookup's own search tag is
        // FD_PD, so the order has to be switched for the scan.
        lines->SETORDER(names::C_FDDTL::Tag::FD_NO(), rt::Value());
        const std::string supplier = rt::string_or_text(a[0]);
        headers->seek(rt::Value(supplier), true);
        while (!headers->eof() && same_code(headers->get(names::C_FHHDR::Fld::SUPCD()), supplier)) {
            // Only orders of series "E" are followed. With entry series "A" and number 123 the
            // line key becomes "EA000123".
            if (rt::string_or_text(headers->get(names::C_FHHDR::Fld::FHSR())) == "E") {
                const std::string sr = rt::string_or_text(headers->get(names::C_FHHDR::Fld::FHSR())),
                                  ssr = rt::string_or_text(headers->get(names::C_FHHDR::Fld::FHSSR())),
                                  no = six(headers->get(names::C_FHHDR::Fld::FHSEQNO()));
                lines->seek(rt::Value(sr + ssr + no), true);
                while (!lines->eof() && rt::string_or_text(lines->get(names::C_FDDTL::Fld::FDSR())) == sr &&
                       rt::string_or_text(lines->get(names::C_FDDTL::Fld::FDSSR())) == ssr &&
                       six(lines->get(names::C_FDDTL::Fld::FDSEQNO())) == no) {
                    if (!truthy(lines->get(names::C_FDDTL::Fld::SUPPLIED()))) arr->ADDREC();
                    lines->skip(1);
                }
            }
            headers->skip(1);
        }
        lines->lib_setorder(line_order);
        headers->lib_setorder(header_order);
        lines->RESETNOTIFICATION({});
        headers->RESETNOTIFICATION({});
    }
    return arr->USEREC();
}

// Serves the goods returns and the replacement notes of both sides. a[0] is the party; a[1] and
// a[2] are the entry series and number of the return that the edited document already holds.
rt::Value PendingLookup::FILLPENDINGRETURN(rt::Args a) {
    auto* arr = as<FILTERARRAYSERVER>(rows());
    if (!arr) return rt::Value(false);
    MRETSR = kind_->retsr;
    // Tells the supplier side from the customer side by the start of the class name, which decides
    // the header order used for the seek.
    const bool purchase = std::string(kind_->name).rfind("EPUR", 0) == 0;
    const bool repl = kind_->retopt == 3;
    DBFSERVER* headers = tables::table_of(list_table());
    arr->CLEAR();
    if (headers) {
        headers->SUSPENDNOTIFICATION({});
        const rt::Value order = rt::Value(headers->indexord());
        headers->SETORDER(purchase ? names::C_CNHDR::Tag::CN_ST() : names::C_RETHDR::Tag::RET_CU(), rt::Value());
        const std::string party = rt::string_or_text(a[0]), ssr = rt::string_or_text(a[1]);
        const double number = tables::num(a[2]);
        headers->seek(rt::Value(party), true);
        const rt::Value h(headers);
        const ReturnHeaderFields& f = *kind_->return_headers;
        while (!headers->eof() && same_code(field_of(h, f.party), party)) {
            const bool ours = rt::string_or_text(field_of(h, f.series)) == MRETSR;
            // An invoice number rules a return out in both cases. Replacement notes, with retopt
            // 3, then need an empty replacement date; goods returns need the adjusted flag set and
            // the posted flag clear.
            const bool pending = field_of(h, f.invoice_number).is_empty() &&
                                 (repl ? field_of(h, f.replaced).is_empty()
                                       : truthy(field_of(h, f.adjusted)) && !truthy(field_of(h, f.posted)));
            // Keeps the document's own return in the list although it is no longer pending;
            // otherwise editing the document would not find its current choice. With a[1] "A" and
            // a[2] 45, return A 45 is listed even when its invoice number is filled.
            const bool kept =
                tables::num(field_of(h, f.number)) == number && rt::string_or_text(field_of(h, f.entry_series)) == ssr;
            // The series test applies to the kept return as well, and the comparison is
            // case-sensitive: "o" does not match "O".
            if (ours && (pending || kept)) arr->ADDREC();
            headers->skip(1);
        }
        headers->lib_setorder(order);
        headers->RESETNOTIFICATION({});
    }
    return arr->USEREC();
}

// Follows the same course as FILLPENDINGRETURN, with the patient in a[0] as the party and fixed
// field names, since a single kind uses it.
rt::Value PendingLookup::FILLPENDINGSALESRETURN(rt::Args a) {
    auto* arr = as<FILTERARRAYSERVER>(rows());
    if (!arr) return rt::Value(false);
    core::TableOf<C_SRHDR>* returns = tables::table_of(list_table());
    arr->CLEAR();
    if (returns) {
        returns->SUSPENDNOTIFICATION({});
        const rt::Value order = rt::Value(returns->indexord());
        returns->SETORDER(names::C_SRHDR::Tag::SR_PD(), rt::Value());
        const std::string patient = rt::string_or_text(a[0]), ssr = rt::string_or_text(a[1]), number = six(a[2]);
        returns->seek(rt::Value(patient), true);
        while (!returns->eof() && same_code(returns->get(names::C_SRHDR::Fld::PATIENT()), patient)) {
            if (rt::string_or_text(returns->get(names::C_SRHDR::Fld::SRSERIES())) == "R") {
                // A return is open while it has neither an SHINVNO nor an RCNO and its POSTFLAG is
                // "I"; one of these failing is enough to drop it, unless it is the return being
                // kept.
                const bool pending = returns->get(names::C_SRHDR::Fld::SHINVNO()).is_empty() &&
                                     returns->get(names::C_SRHDR::Fld::RCNO()).is_empty() &&
                                     rt::string_or_text(returns->get(names::C_SRHDR::Fld::POSTFLAG())) == "I";
                // The number is compared in six digits, so 45 in the table equals "000045" or "45"
                // from the form.
                const bool kept = six(returns->get(names::C_SRHDR::Fld::SRNO())) == number &&
                                  rt::string_or_text(returns->get(names::C_SRHDR::Fld::SRSSR())) == ssr;
                if (pending || kept) arr->ADDREC();
            }
            returns->skip(1);
        }
        returns->lib_setorder(order);
        returns->RESETNOTIFICATION({});
    }
    return arr->USEREC();
}

// Builds the classes in row order and can be called again without effect, because rows with a
// class are skipped.
void register_pending_lookups() {
    using P = PendingLookup;
    for (size_t i = 0; i < std::size(kKinds); ++i) {
        if (g_classes[i]) continue;
        const K* k = &kKinds[i];
        const std::string name = k->name;
        // The goods-return and replacement-note lookups are kinds of their family's.
        const rt::Class* base = &EMPTYTBTABLESLE::static_class();
        // The base rows come earlier in the table, so their classes exist by the time the goods
        // rows are reached. Moving rows 4 or 7 means changing these indexes too.
        if (name.rfind("EPURGOODS", 0) == 0 && g_classes[4]) base = g_classes[4];
        if (name.rfind("EWINVGOODS", 0) == 0 && g_classes[7]) base = g_classes[7];
        rt::ClassDef<P> d(k->name, *base);
        // The factory looks the class up when an object is made and not now, because the entry is
        // still null until build runs below.
        d.factory([k, i](rt::Args) { return rt::Ref<rt::Object>(new P(k, g_classes[i])); });
        d.declared().access("ORDERKEYVAL", std::function<rt::Value(P&)>([](P& e) { return e.ORDERKEYVAL(); }));
        if (k->empty_tag) rt::declared(d, P::EmptyTag{});
        if (is_kind(*k, names::ui_picklists::cls::CEPENDCRDRDTLSLE())) {
            rt::declared(d, P::CrDrLines{});
        } else if (k->challan_lines) {
            rt::declared(d, P::ChallanLines{});
        } else if (is_kind(*k, names::ui_picklists::cls::EPURCHASEORDERSLE())) {
            rt::declared(d, P::OrderLines{});
        } else if (is_kind(*k, names::ui_picklists::cls::ESALESRETURNSLE())) {
            rt::declared(d, P::PatientReturns{});
        } else if (is_return_family(*k)) {
            // The two base rows get these variables but no fill, since their names contain neither
            // of the texts tested next.
            rt::declared(d, P::Returns{});
            if (name.find("GOODSRETURN") != std::string::npos) rt::declared(d, P::GoodsReturns{});
            // Replacement notes share the goods-return fill under another method name; their
            // retopt of 3 switches its pending test.
            if (name.find("REPLNOTE") != std::string::npos) d.method("FILLPENDINGREPLNOTE", &P::FILLPENDINGRETURN);
        }
        g_classes[i] = &d.build();
    }
}

}  // namespace ui

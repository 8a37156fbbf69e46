/*
 * Answers which blocks a document type's text format has, and in what order, from constant tables.
 * text_format_blocks is the way in: it asks second_edition() which edition runs, hands the code to
 * that edition's list function, and rows() turns the chosen table into a runtime array. The first
 * edition's function also matches codes built from principal_prefix() and one letter. GETFMTBLOCKS
 * offers the same answer to callers by name, once register_block_lists has run. The settings are
 * read again on every call, so a changed edition or prefix counts from the next call on.
 */
#include "formats/exchange/blocklists.h"

#include <initializer_list>
#include <span>
#include <string_view>

#include "core/context.h"
#include "formats/print/callables.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/object.h"
#include "settings/knconst.names.h"
#include "settings/sysconst.names.h"
#include "tables/kit/settings.h"

namespace formats::exchange {

namespace blocklists_cpp {

// One block of a list. The name stands first here, while rows() puts the caption first. Both
// pointers refer to string literals, so a row can be copied freely and nothing has to be released.
struct Block {
    const char* name;
    const char* caption;
};

// Heads every list below, which is what keeps the promise that the first row is the same for each
// document type. A new list must begin with it too.
constexpr Block kFirst{"FirstLine", "First Line"};

// Second edition.
constexpr Block kQxCounter[] = {
    kFirst, {"HeadLines", "Header Lines"}, {"ItemLines", "Detail Lines"}, {"FootLines", "Footer Lines"}};
// The return and NAC blocks lie between the detail lines and the footer. Position carries meaning
// in these tables: moving a row changes which lines of a text file belong to which block.
constexpr Block kQxInvoice[] = {kFirst,
                                {"HeadLines", "Header Lines"},
                                {"ItemLines", "Detail Lines"},
                                {"RetHLines", "Ret.Header Lines"},
                                {"RetDLines", "Ret. Detail Lines"},
                                {"NacHLines", "NAC Header Lines"},
                                {"NacDLines", "NAC Detail Lines"},
                                {"FootLines", "Footer Lines"}};
// The invoice list without its two return blocks, RetHLines and RetDLines.
constexpr Block kQxNac[] = {kFirst,
                            {"HeadLines", "Header Lines"},
                            {"ItemLines", "Detail Lines"},
                            {"NacHLines", "NAC Header Lines"},
                            {"NacDLines", "NAC Detail Lines"},
                            {"FootLines", "Footer Lines"}};
// Here the detail lines come only after the carry, borrow and replacement blocks. Names and
// captions reach the caller letter for letter, so "Headlines" here and "HeadLines" in the invoice
// list are different strings to a caller that compares exactly.
constexpr Block kQxPurchaseReturn[] = {kFirst,
                                       {"Headlines", "Header Lines"},
                                       {"CFLines", "Carry Fwd. Lines"},
                                       {"BFLines", "Borrow Fwd. Lines"},
                                       {"ReplHeadLines", "Repl.Header Lines"},
                                       {"ReplFootLines", "Repl.Footer Lines"},
                                       {"Itemlines", "Detail Lines"},
                                       {"Footlines", "Footer Lines"},
                                       {"RecdFooterLines", "Recd.Foorter Lines"},
                                       {"RPFooterLines", "RP.Foorter Lines"}};
// Unlike the sales invoice, this list gives the returns a footer block of their own, placed before
// the general footer.
constexpr Block kQxPurchaseInvoice[] = {kFirst,
                                        {"Headlines", "Header Lines"},
                                        {"Itemlines", "Detail Lines"},
                                        {"RetHLines", "Ret.Header Lines"},
                                        {"RetDLines", "Ret.Detail Lines"},
                                        {"RetFootLines", "Ret.Footer Lines"},
                                        {"Footlines", "Footer Lines"}};
// Differs from the first edition's kKnVatSummary only in the case of one letter, "Headlines"
// against "HeadLines".
constexpr Block kQxVatSummary[] = {kFirst, {"Headlines", "Header Lines"}};
// The credit and debit lines are split into header, detail and footer here, where the first
// edition's kKnReturn has the single block CrLine. The rows before them are the same in both
// lists.
constexpr Block kQxWholesaleReturn[] = {kFirst,
                                        {"lines", "Header Lines"},
                                        {"RecdHdr", "Recd.Header Lines"},
                                        {"RecdFooter", "Recd. Footer Lines"},
                                        {"ReplHdr", "Repl.Header Lines"},
                                        {"CNFooter", "CN Footer Lines"},
                                        {"CNFootNote", "CN Foot Note"},
                                        {"RPfooter", "Repl.Footer Lines"},
                                        {"CrHLine", "Cr/Dr Header Lines"},
                                        {"CrDLine", "Cr/Dr Detail Lines"},
                                        {"CrFLine", "Cr/Dr Footer Lines"},
                                        {"ItemLines", "Detail Lines"},
                                        {"FooterLines", "Footer Lines"}};
// Has separate header and detail blocks for returns, where the first edition's kKnPacking has only
// PkRtn.
constexpr Block kQxChallan[] = {kFirst,
                                {"Lines", "Header Lines"},
                                {"PKFooter", "Footer Lines"},
                                {"PkDetail", "Detail Lines"},
                                {"PkRtnHeader", "Return Header Lines"},
                                {"PkRtnDetail", "Return Detail Lines"}};

// Both editions.
constexpr Block kCheque[] = {kFirst, {"Lines", "Lines"}};
// Reached through "WS" in second_edition_list; the first edition's function has no branch for it.
// With kFirst it has 31 rows, and the order is not that of a printed page: SiRetDtl and GridLine
// stand at the very end, far from the other sales return blocks.
constexpr Block kWholesaleInvoice[] = {kFirst,
                                       {"Topline", "Header Line"},
                                       {"ItemLine", "Item Line"},
                                       {"Descline", "Description Line"},
                                       {"CFLine", "Cary Forward Line"},
                                       {"BFLine", "Borrow Forward Line"},
                                       {"SiRetHLine", "Sales Return Header"},
                                       {"SiRetFLine", "Sales Return Footer"},
                                       {"cnline", "Credit Note Line"},
                                       {"ReplHLine", "Replacement Header Line"},
                                       {"ReplDline", "Replacement Detail Line"},
                                       {"abtline", "Abatment Line"},
                                       {"discline", "Discount Line"},
                                       {"discdtlItemline", "Discount detail Item Line"},
                                       {"discdtlFooterline", "Discount Detail Footer Line"},
                                       {"taxDline", "Tax Detail Line"},
                                       {"taxFline", "Tax Footer Line"},
                                       {"frtline", "Freight Line"},
                                       {"crHline", "Cr Header Line"},
                                       {"crDline", "Cr Detail Line"},
                                       {"crFline", "Cr Footer Line"},
                                       {"netline", "Net Line"},
                                       {"POrderHLine", "Pending Order Header Line"},
                                       {"POrderDLine", "Pending Order Detail Line"},
                                       {"POrderFLine", "Pending Order Footer Line"},
                                       {"bottomline", "Bottom Line"},
                                       {"msgline", "Message Line"},
                                       {"Lastline", "LastLine"},
                                       {"blnkline", "Blank Line"},
                                       {"SiRetDtl", "Sales Return Detail"},
                                       {"GridLine", "Grid Lines"}};
// Used by both editions under different codes: "SO" in the second, and "OF", "SH", "OG" or the
// principal's letters F and H in the first.
constexpr Block kOrderForm[] = {kFirst,
                                {"ffHeader", "Header Desc."},
                                {"HeaderLine", "Header Lines"},
                                {"SubHeader", "Sub Header Lines"},
                                {"PageHeader", "Page Header Lines"},
                                {"PageFooter", "Page Footer Lines"},
                                {"DetailLine", "Detail Lines"},
                                {"ffFooter", "Footer Desc."},
                                {"FooterLine", "Footer Lines"}};

// First edition: the older layout.
constexpr Block kKnInvoice[] = {kFirst,
                                {"Topline", "Header Line"},
                                {"ItemLine", "Item Line"},
                                {"Descline", "Description Line"},
                                {"CFLine", "Cary Forward Line"},
                                {"BFLine", "Borrow Forward Line"},
                                {"SiReturn", "Sales Return "},
                                {"SiRepl", "Replacement Line"},
                                {"cnline", "Credit Note Line"},
                                {"abtline", "Abatment Line"},
                                {"discdtlline", "Discount detail Line"},
                                {"discline", "Discount Line"},
                                {"taxline", "Tax Line"},
                                {"frtline", "Freight Line"},
                                {"Replline", "Replacement Line"},
                                {"crline", "Cr Line"},
                                {"netline", "Net Line"},
                                {"POrderLine", "Pending Order Line"},
                                {"bottomline", "Bottom Line"},
                                {"msgline", "Message Line"},
                                {"Lastline", "LastLine"},
                                {"blnkline", "Blank Line"}};
// Chosen in place of kKnInvoice for the same codes when the cash-memo value is not zero. ItemLine
// comes last, after the footer and blank line blocks.
constexpr Block kKnCashMemo[] = {kFirst,
                                 {"Lines", "Header Line"},
                                 {"CMFOOTER", "Bottom Line"},
                                 {"CmReturn", "Sales Return "},
                                 {"CmRepl", "Replacement Line"},
                                 {"CmBlank", "Blank Line"},
                                 {"ItemLine", "Item Line"}};
constexpr Block kKnPacking[] = {kFirst,
                                {"Lines", "Header Lines"},
                                {"PKFooter", "Footer Lines"},
                                {"PkDetail", "Detail Lines"},
                                {"PkRtn", "Return Lines"}};
// Serves sales returns, purchase returns and the principal's lower-case letters t, m and o alike.
constexpr Block kKnReturn[] = {kFirst,
                               {"lines", "Header Lines"},
                               {"RecdHdr", "Recd.Header Lines"},
                               {"RecdFooter", "Recd. Footer Lines"},
                               {"ReplHdr", "Repl.Header Lines"},
                               {"CNFooter", "CN Footer Lines"},
                               {"CNFootNote", "CN Foot Note"},
                               {"RPfooter", "Repl.Footer Lines"},
                               {"CrLine", "Cr/Dr Lines"},
                               {"ItemLines", "Detail Lines"}};
constexpr Block kKnPurchase[] = {kFirst,
                                 {"Piheader", "Header Lines"},
                                 {"Dtlline", "Detail Lines"},
                                 {"PiReturn", "Return Header Lines"},
                                 {"PiRetDtl", "Return Detail Lines"},
                                 {"CrLine", "Cr/Dr Lines"},
                                 {"PiFooter", "Footer Lines"}};
// Has the same block names as kCheque and differs only in the caption of "Lines", so the two
// cannot be merged without changing what callers see.
constexpr Block kKnReceipt[] = {kFirst, {"Lines", "Detail Lines"}};
// The footer comes before the detail lines, which makes the detail lines the last block of the
// file.
constexpr Block kKnReminder[] = {
    kFirst, {"Lines", "Header Lines"}, {"RemFooter", "Footer Lines"}, {"ItemLines", "Detail Lines"}};
constexpr Block kKnVatSummary[] = {kFirst, {"HeadLines", "Header Lines"}};
constexpr Block kKnLocation[] = {
    kFirst, {"PageHeader", "Header Lines"}, {"PageFooter", "Footer Lines"}, {"DetailLine", "Detail Lines"}};

// Builds new arrays each time, so a caller may change its result without touching the tables or
// another caller's list. Column 1 is the caption and column 2 the block name.
rt::Array rows(std::span<const Block> list) {
    rt::Array out;
    for (const Block& b : list) out.add(rt::Value(rt::Array{rt::Value(b.caption), rt::Value(b.name)}));
    return out;
}

// Compares the characters, case included, with no trimming: "si" or "SI " does not match "SI".
bool one_of(const std::string& code, std::initializer_list<const char*> codes) {
    for (const char* c : codes)
        if (code == c) return true;
    return false;
}

// Knows plain codes only. The principal's prefix is not consulted, so "2S" falls through to the
// empty array even when the prefix is "2".
rt::Array second_edition_list(const std::string& code) {
    if (one_of(code, {"CS", "CP", "PK", "PO", "SR", "RC"})) return rows(kQxCounter);
    if (one_of(code, {"SI", "PF"})) return rows(kQxInvoice);
    if (code == "NA") return rows(kQxNac);
    if (one_of(code, {"PR", "PL"})) return rows(kQxPurchaseReturn);
    if (code == "PI") return rows(kQxPurchaseInvoice);
    if (code == "VS") return rows(kQxVatSummary);
    if (code == "CH") return rows(kCheque);
    if (code == "WS") return rows(kWholesaleInvoice);
    if (one_of(code, {"WR", "WL"})) return rows(kQxWholesaleReturn);
    if (code == "WK") return rows(kQxChallan);
    if (code == "SO") return rows(kOrderForm);
    return rt::Array();
}

// The first branch that matches wins, and a prefix may make a letter code equal to a plain one.
// With the prefix "S", for example, "SL" is taken as the principal's letter L and gets the
// reminder list before the plain "SL" further down is tried. Reordering the branches can therefore
// change answers.
rt::Array first_edition_list(const std::string& code, bool cash_memo) {
    // May be empty; p + l is then the bare letter, and "S" alone names the invoices.
    const std::string p = principal_prefix();
    // A plain code, or the principal's prefix followed by one of the letters.
    auto named = [&](std::initializer_list<const char*> plain, std::string_view letters) {
        if (one_of(code, plain)) return true;
        for (char l : letters)
            if (code == p + l) return true;
        return false;
    };
    // The two tables have different lengths and so different types; converting one branch to a
    // span lets the conditional accept both.
    if (named({"SI"}, "SCAO")) return rows(cash_memo ? std::span<const Block>(kKnCashMemo) : kKnInvoice);
    if (named({"PK"}, "K")) return rows(kKnPacking);
    // Case separates families here: with the prefix "2", "2o" is a return and "2O" an invoice.
    if (named({"SR", "PR"}, "tmo")) return rows(kKnReturn);
    // The second argument is a set of single letters, not a code: with the prefix "2" it matches
    // "2P" and "2I", never "2PI".
    if (named({"PI"}, "PI")) return rows(kKnPurchase);
    if (named({"RC"}, "R")) return rows(kKnReceipt);
    if (named({"OF", "SH"}, "FH")) return rows(kOrderForm);
    if (named({"RL"}, "L")) return rows(kKnReminder);
    if (named({"VS"}, "V")) return rows(kKnVatSummary);
    if (named({"CH"}, "Q")) return rows(kCheque);
    if (named({"LC"}, "X")) return rows(kKnLocation);
    // These codes share the location list but have no letter form, so they go through one_of and
    // not through named.
    if (one_of(code, {"SL", "HR", "SU", "EB", "HD"})) return rows(kKnLocation);
    if (code == "OG") return rows(kOrderForm);
    return rt::Array();
}

// A thin wrapper, so calls by name and calls from C++ give the same lists.
rt::Value GETFMTBLOCKS(rt::Args a) { return rt::Value(text_format_blocks(a[0], a[1])); }

// The string is the name that stored text calls, so it must stay as it is even if the function is
// renamed.
const Callable kBlockLists[] = {{"GETFMTBLOCKS", &GETFMTBLOCKS, 2}};

}  // namespace blocklists_cpp

// Any PACKAGE other than exactly "QX" counts as the first edition, an empty one included.
bool second_edition() { return tables::sys_text(names::SYSCONSTCLASS::Msg::PACKAGE()) == "QX"; }

// The value is not trimmed: a setting of "2 " would make first_edition_list look for "2 S" and
// miss "2S".
std::string principal_prefix() {
    return rt::string_or_empty(core::setting(GOKNCONST, names::KNCONSTCLASS::Msg::PCOMP()));
}

// The second edition returns before the cash-memo value is looked at, so the value has no effect
// there.
rt::Array text_format_blocks(const rt::Value& doc_type, const rt::Value& cash_memo) {
    const std::string code = rt::string_or_empty(doc_type);
    if (second_edition()) return blocklists_cpp::second_edition_list(code);
    // A value that is not a number counts as 0 and gives the invoice list. Any other number,
    // negative ones included, selects the cash-memo list.
    const bool cm = cash_memo.is_number() && cash_memo.number_value() != 0;
    return blocklists_cpp::first_edition_list(code, cm);
}

// Until this has run, GETFMTBLOCKS is not entered from here, though text_format_blocks already
// works for C++ callers.
void register_block_lists() { add_callables(blocklists_cpp::kBlockLists); }

}  // namespace formats::exchange

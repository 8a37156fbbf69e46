/*
 * Writes the first edition's default code blocks into the voucher types and day books that already
 * exist. ADDDEFAULTCB asks the user, reads the settings and the series letters, builds two lists
 * of blocks in memory from the text constants, and then writes the lists to the two tables.
 * Because the lists are complete before a table is opened for writing, a failed read of the series
 * changes nothing. Voucher blocks are replaced, while book blocks are filled in just where they
 * are empty.
 */
#include <vector>

#include "admin/company_setup/chart.h"
#include "admin/company_setup/setupkit.h"
#include "core/context.h"
#include "core/tabletools.h"
#include "core/walk.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/strfuncs.h"
#include "settings/sysconst.names.h"
#include "tables/accounts/books.names.h"
#include "tables/accounts/names.cls.h"
#include "tables/accounts/vouchers.names.h"
#include "tables/kn-masters/names.cls.h"
#include "tables/kn-masters/series.names.h"
#include "util/context.h"
#include "util/ui.h"

using rt::Value;

namespace company_setup {

namespace codeblocks_cpp {

// A voucher series ending in A with reference 45 gives "A000045": the last character of the
// series, then the last six characters of the reference filled with zeros on the left.
constexpr const char* kReferenceKey =
    "RIGHT(GL:FIELDGET('GLVTSERIES'),1)+PadL(Right(Alltrim(GL:FieldGet('GLREFVNO')),6),6,'0')";
constexpr const char* kReceiptKey = "Val(GL:FIELDGET('GLREFVNO'))";
constexpr const char* kCashBookKey = "{GL:FIELDGET('GlDate'), GL:FIELDGET('GLACISNO'), GL:FIELDGET('GLAMOUNT')}";

// The text ends inside an open quote: series_bound adds the series letter and closes it. The same
// holds for the constants below that end in a quote; used alone they are not valid blocks.
constexpr const char* kCreditNote = "{||cnhdr('o',VAL(GRLEDGER->GLVHNO),,1,4,23,,{.t.,},{.f.,.t.},'o',,,'";
constexpr const char* kSupplierReturn = "{||cnhdr('t',VAL(GRLEDGER->GLVHNO),,4,4,23,,{.t.,},{.f.,.t.},'t',,,'";
constexpr const char* kReplacementNote = "{||cnhdr('m',VAL(GRLEDGER->GLVHNO),,1,4,23,,{.t.,},{.f.,.t.},'m',,,'";
constexpr const char* kSales = "{||siheader(VAL(GRLEDGER->GLVHNO),4,40,22,78,{.t.,},,{.f.,.t.},'S',,'";
constexpr const char* kThirdInvoice = "{||siheader(VAL(GRLEDGER->GLVHNO),4,40,22,78,{.t.,},,{.f.,.t.},'A',,'";
constexpr const char* kTransferOut = "{||siheader(VAL(GRLEDGER->GLVHNO),4,40,22,78,{.t.,},,{.f.,.t.},'O',,'";
// SUBSTR from 3 drops the two characters before the number; the variant below starts at 4 and
// drops three. With a width of 6, "1A000123" gives 123 here and "10A000123" gives 123 there.
constexpr const char* kWholesaleByReference1 =
    "{||cmheader(VAL(SUBSTR(GRLEDGER->GLREFVNO,3,CMNOWIDTH)),4,40,22,78,{.t.,},{.f.,.t.},'C',,'";
constexpr const char* kWholesaleByReference =
    "{||cmheader(VAL(SUBSTR(GRLEDGER->GLREFVNO,4,CMNOWIDTH)),4,40,22,78,{.t.,},{.f.,.t.},'C',,'";
constexpr const char* kWholesale = "{||cmheader(VAL(GRLEDGER->GLVHNO),4,40,22,78,{.t.,},{.f.,.t.},'C',,'";
// Complete as it stands, like kTransferIn and kReceipt: these blocks take no series letter, so
// series_bound must not be applied to them.
constexpr const char* kPurchase = "{||piheader(VAL(GRLEDGER->GLVHNO),4,40,22,78,{.t.,},{.f.,.t.})}";
constexpr const char* kTransferIn = "{||piheader(VAL(GRLEDGER->GLVHNO),4,40,22,78,{.t.,},{.f.,.t.},'I')}";
constexpr const char* kReceipt =
    "{||rhhdr(Val(GRLEDGER->GLREFVNO),4,40,22,78,{.t.,Left(GRLEDGER->glvhno,1)+'-'+Right(GRLEDGER->glvhno,5)},"
    "{.f.,.t.})}";
constexpr const char* kCashBook =
    "{||cb_entry(GRLEDGER->gldate ,iif((GRLEDGER->GLACISNO==CASH .and. GRLEDGER->GLAMOUNT<0) .or. "
    "(GRLEDGER->GLACISNO#CASH .and. GRLEDGER->GLAMOUNT>0),'L','R'))}";

struct Blocks {
    std::string code, browse, entry;
};

// Closes what the constant left open: kSales with series A ends in 'S',,'A')}.
std::string series_bound(const char* prefix, const std::string& s) { return prefix + s + "')}"; }

// The principals {code, alias}: one {"1", empty} without the option.
std::vector<std::pair<std::string, std::string>> principals() {
    // Rows that are not arrays are skipped. The result has at least one pair, so the loop over
    // principals in ADDDEFAULTCB runs even where none is set up.
    std::vector<std::pair<std::string, std::string>> out;
    for (const Value& p : util::principal_rows(util::NoPrincipal::Main))
        if (p.is_array())
            out.emplace_back(rt::alltrim(rt::string_or_empty(p.array_value().get(1))),
                             rt::alltrim(rt::string_or_empty(p.array_value().get(2))));
    if (out.empty()) out.emplace_back("1", "");
    return out;
}

}  // namespace codeblocks_cpp
using namespace codeblocks_cpp;

bool ADDDEFAULTCB() {
    auto& ui = util::ui();
    if (!ui.yes_no_box(GOMAINWINDOW, "Default CodeBlocks", "Do you want to add default CodeBlock ?")) return false;
    const bool third_invoice =
        !rt::alltrim(rt::string_or_empty(core::setting(GOSYSCONST, names::SYSCONSTCLASS::Msg::PKINVNAME()))).empty();
    const bool by_reference =
        rt::alltrim(rt::string_or_empty(core::setting(GOSYSCONST, names::SYSCONSTCLASS::Msg::WPOSTMETHOD()))) == "D";
    // Stays empty when the series table does not open; then just the Rc and CB blocks are written.
    std::vector<std::string> letters;
    if (rt::Ref<DBFSERVER> series = open_table(names::tables_kn_masters::cls::SERIES(), names::SERIES::Tag::SR_SR())) {
        core::Walk w(*series);
        for (; w.on(); w.next()) letters.push_back(rt::string_or_empty(series->get(names::SERIES::Fld::SRSERIES())));
        // The series read in part would leave the others' voucher types with
        // their old blocks: nothing is changed then.
        if (w.failed()) {
            ui.error_box(GOMAINWINDOW, "The default code blocks were not added: " + core::unfit_index_text(*series) +
                                           ". No voucher type or book was changed.");
            series->CLOSE();
            return false;
        }
        series->CLOSE();
    }
    std::vector<Blocks> vouchers, books;
    // Codes are principal, letter, series: principal 1, C and series A give "1CA". Case matters,
    // since o is the credit note and O the transfer out.
    for (const auto& [p, alias] : principals()) {
        for (const std::string& s : letters) {
            const char* wholesale = !by_reference  ? kWholesale
                                    : alias == "1" ? kWholesaleByReference1
                                                   : kWholesaleByReference;
            vouchers.push_back({p + "o" + s, open_browser_block("CrDrNoteBrowser"), series_bound(kCreditNote, s)});
            vouchers.push_back(
                {p + "t" + s, open_browser_block("ReturnToSupBrowser"), series_bound(kSupplierReturn, s)});
            vouchers.push_back({p + "m" + s, open_browser_block("ReplNoteBrowser"), series_bound(kReplacementNote, s)});
            vouchers.push_back(
                {p + "C" + s, open_browser_block("WholeSaleBrowser", kReferenceKey), series_bound(wholesale, s)});
            vouchers.push_back({p + "S" + s, open_browser_block("DistributionBrowser"), series_bound(kSales, s)});
            if (third_invoice)
                vouchers.push_back(
                    {p + "A" + s, open_browser_block("ThirdInvoiceBrowser"), series_bound(kThirdInvoice, s)});
            vouchers.push_back({p + "O" + s, open_browser_block("TransferOutBrowser"), series_bound(kTransferOut, s)});
            vouchers.push_back({p + "P" + s, open_browser_block("PurchaseBrowser"), kPurchase});
            vouchers.push_back({p + "I" + s, open_browser_block("TransferInBrowser"), kTransferIn});
            books.push_back(
                {p + "C" + s, "{|a,b,c,d,e,owner|CMSALEREG(a,b,c,d,e,owner)}", "{|a,b,c,d|cmsalereg(a,b,c,d)}"});
            books.push_back(
                {p + "P" + s, "{|a,b,c,d,e,owner|CMPURCREG(a,b,c,d,e,owner)}", "{|a,b,c,d|cmpurcreg(a,b,c,d)}"});
        }
        // These two codes carry no principal or series. With several principals they are listed
        // more than once with the same text, so the repeated write changes nothing.
        vouchers.push_back({"Rc", open_browser_block("RcHdrBrowser", kReceiptKey), kReceipt});
        vouchers.push_back({"CB", open_browser_block("CashBookBrowser", kCashBookKey), kCashBook});
    }
    if (rt::Ref<DBFSERVER> vt = open_table(names::tables_accounts::cls::VNTYPE(), names::VNTYPE::Tag::VT_SR())) {
        for (const Blocks& b : vouchers) {
            // A code the company does not have, or a row that cannot be locked, is passed over; no
            // type is created here.
            if (!vt->seek(Value(b.code), false) || !vt->RECLOCK(Value())) continue;
            vt->put(names::VNTYPE::Fld::VTWBLOCK(), Value(b.browse));
            vt->put(names::VNTYPE::Fld::VTBLOCK(), Value(b.entry));
            vt->COMMITANDUNLOCK();
        }
        vt->CLOSE();
    }
    if (rt::Ref<DBFSERVER> bk = open_table(names::tables_accounts::cls::BKTYPE(), names::BKTYPE::Tag::BK_SR())) {
        for (const Blocks& b : books) {
            if (!bk->seek(Value(b.code), false) || !bk->RECLOCK(Value())) continue;
            // The two blocks are tested apart, so a book with its own browse block can still
            // receive the default entry block.
            if (rt::alltrim(rt::string_or_empty(bk->get(names::BKTYPE::Fld::BKWBLOCK()))).empty())
                bk->put(names::BKTYPE::Fld::BKWBLOCK(), Value(b.browse));
            if (rt::alltrim(rt::string_or_empty(bk->get(names::BKTYPE::Fld::BKBLOCK()))).empty())
                bk->put(names::BKTYPE::Fld::BKBLOCK(), Value(b.entry));
            bk->COMMITANDUNLOCK();
        }
        bk->CLOSE();
    }
    ui.info_box(GOMAINWINDOW, "Default CodeBlock", "Completed...");
    return true;
}

}  // namespace company_setup

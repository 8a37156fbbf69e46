/*
 * Finds the newest purchase lines of one product from one supplier by walking the stock table
 * backwards from a key placed just after them. Each line kept is completed from its document
 * header, the supplier and the batch. GETLASTPIDTLPARTY walks this year's tables first and then,
 * if entries are still wanted, those of the previous year, adding to the same list under the same
 * limit. The tables are found through the default folder setting, so it is switched for the second
 * walk and must stay switched while that walk's tables are in use.
 */
#include "exchange/online/lastpurchase.h"

#include <memory>

#include "admin/company.names.h"
#include "core/appfolder.h"
#include "core/context.h"
#include "core/dbfserver.h"
#include "core/globalconst.names.h"
#include "core/names.upper.h"
#include "exchange/csv/reading.h"
#include "platform/os/files.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/object.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/strfuncs.h"
#include "settings/sysconst.names.h"
#include "tables/common/batch.names.h"
#include "tables/common/names.cls.h"
#include "tables/common/orderbook.names.h"
#include "tables/common/party.names.h"
#include "tables/kit/batchkey.h"
#include "tables/kit/docnumbers.h"
#include "tables/kit/values.h"
#include "tables/second-edition-sales/invhdr.names.h"
#include "tables/second-edition-sales/names.cls.h"
#include "tables/second-edition-stock/challan.names.h"
#include "tables/second-edition-stock/cstock.names.h"
#include "tables/second-edition-stock/names.cls.h"
#include "util/context.h"

namespace exchange_online {

using csvexport::Table;
using rt::Value;

// Readers of the array go by position, with the document eleventh, the date twelfth and the party
// name last, so a value put in between would shift those after it.
rt::Array LastPurchase::values() const {
    rt::Array a;
    for (const Value& v : {Value(quantity), Value(quantity2), Value(scheme_base), Value(scheme_free), Value(batch),
                           Value(discount), Value(rate), Value(batch_mrp), Value(discount_basis),
                           Value(batch_net_price), Value(document), date, Value(party_name)})
        a.add(v);
    return a;
}

namespace {

// The tables of one year's folder, opened read-only for one look-up.
struct Year {
    // The walk relies on this order: party in seven characters, product in twelve, then the date.
    // Under another order the wanted lines would not stand together with the newest last.
    Table stock{names::tables_second_edition_stock::cls::C_STOCK(), names::C_STOCK::Tag::St_St()};
    Table invoices{names::tables_second_edition_sales::cls::C_PIHDR(), names::C_PIHDR::Tag::PH_NO()};
    Table challans{names::tables_second_edition_stock::cls::C_PKHDR(), names::C_PKHDR::Tag::LH_NO()};
    Table suppliers{names::tables_common::cls::SUPPLIER(), names::SUPPLIER::Tag::SU_CD()};
    Table batches{names::tables_common::cls::BATCH(), names::BATCH::Tag::BH_PB()};
};

// The key just after every line of the party and product.
std::string after_lines(const std::string& party, const std::string& product) {
    // The party as the stock lines hold it: seven characters.
    const std::string p = rt::padr(party, 7);
    // Padding keeps "PCM" apart from "PCM10" in the key and makes sure that code[11] exists for
    // the test below.
    const std::string code = rt::padr(product, 12);
    // A last character with no successor: the key after every date.
    if (static_cast<unsigned char>(code[11]) == 0xFF) return p + code + "\xFF";
    return p + tables::after_code(code);
}

// Walks one year's lines backwards from the newest, adding entries up to
// the limit.
void walk(Year& y, const std::string& party, const std::string& product, bool scheme_only, size_t limit,
          std::vector<LastPurchase>& out) {
    if (!y.stock.open()) return;
    // The key lies just past the wanted lines, so one step back from where the seek stops is the
    // newest of them, if there are any.
    y.stock.seek(Value(after_lines(party, product)), true);
    y.stock.back();
    const std::string want_party = rt::alltrim(party), want_product = rt::alltrim(product);
    // Stepping back from the first record does not reach the end of the file; it only sets bof.
    // Without that test the loop would not end when the wanted lines open the table.
    while (y.stock.more() && !y.stock.server()->bof()) {
        // The first line of another product or party ends the walk. This also covers a pair
        // without lines, where the step back lands on a stranger's line.
        if (rt::alltrim(y.stock.text(names::C_STOCK::Fld::PDCD())) != want_product ||
            rt::alltrim(y.stock.text(names::C_STOCK::Fld::STSTOCKIST())) != want_party)
            break;
        const std::string sr = y.stock.text(names::C_STOCK::Fld::STSR());
        // Other series, such as sales, are passed over without ending the walk. The limit is
        // measured on the shared list, so entries found in this year count against it during the
        // second walk.
        if ((sr == "P" || sr == "K" || sr == "Q") && out.size() < limit &&
            (!scheme_only || tables::num(y.stock.field(names::C_STOCK::Fld::SCHFREEQTY())) != 0)) {
            LastPurchase e;
            e.quantity = tables::num(y.stock.field(names::C_STOCK::Fld::TOTQTY1()));
            e.quantity2 = tables::num(y.stock.field(names::C_STOCK::Fld::TOTQTY2()));
            e.scheme_base = tables::num(y.stock.field(names::C_STOCK::Fld::SCHBASEQTY()));
            e.scheme_free = tables::num(y.stock.field(names::C_STOCK::Fld::SCHFREEQTY()));
            e.batch = y.stock.text(names::C_STOCK::Fld::BHNO());
            e.discount = tables::num(y.stock.field(names::C_STOCK::Fld::DISCRT()));
            e.rate = tables::num(y.stock.field(names::C_STOCK::Fld::RATE()));
            e.discount_basis = tables::num(y.stock.field(names::C_STOCK::Fld::NDISCBASIS()));
            // Sub-series and six-digit number form the key of the header tables: "A" and 12 give
            // "A000012", and the document is then shown as "P-A000012".
            const std::string key = y.stock.text(names::C_STOCK::Fld::STSEQSR()) +
                                    tables::six_digits_of_number(y.stock.field(names::C_STOCK::Fld::STSEQNO()));
            e.document = sr + "-" + key;
            e.date = y.stock.field(names::C_STOCK::Fld::STDATE());
            // Only series P has its header among the invoices; K and Q are both looked up among
            // the challans.
            Table& headers = sr == "P" ? y.invoices : y.challans;
            std::string doc_party;
            if (headers.seek(Value(key)))
                doc_party = rt::string_or_empty(headers.access(names::C_FDDTL::Msg::PARTYCD()));
            // A missing header, a blank party or an unknown supplier leaves the name empty, and
            // the entry is still returned.
            if (!rt::alltrim(doc_party).empty() && y.suppliers.seek(Value(doc_party)))
                e.party_name = y.suppliers.text(names::SUPPLIER::Fld::SUNAME());
            // A batch that is not found leaves both batch prices at 0.
            if (y.batches.seek(Value(tables::batch_key(rt::padr(product, 12), Value(e.batch))))) {
                e.batch_mrp = tables::num(y.batches.field(names::BATCH::Fld::BHMRP()));
                e.batch_net_price = tables::num(y.batches.field(names::BATCH::Fld::BHNPRICE()));
            }
            out.push_back(std::move(e));
        }
        y.stock.back();
    }
}

}  // namespace

std::string previous_year_folder() {
    const std::string code =
        rt::alltrim(rt::string_or_empty(core::setting(GOSYSCONST, names::SYSCONSTCLASS::Msg::LASTYEARCOIS())));
    // Without a previous year's code the answer is empty, which GETLASTPIDTLPARTY takes as no
    // second folder to search.
    if (code.empty() || !rt::is_class(names::core::upper::COMPANY())) return "";
    auto companies = rt::ref_cast<DBFSERVER>(rt::create(names::core::upper::COMPANY()));
    std::string dir;
    if (companies && companies->used()) {
        companies->lib_setorder(names::COMPANY::Tag::CO_SR());
        // The code was trimmed above and is padded to five characters again to match the key.
        if (companies->seek(Value(rt::padr(code, 5)), false))
            dir = rt::alltrim(rt::string_or_empty(companies->get(names::COMPANY::Fld::CODIR())));
        companies->CLOSE();
    }
    // An unknown company gives an empty folder: the program folder.
    const Value app = core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::APPID());
    // When the application object is not there, the folder is returned as the company table holds
    // it, without the program folder in front.
    if (app.is_object()) return core::add_exec_path(app, dir);
    return dir;
}

std::vector<LastPurchase> GETLASTPIDTLPARTY(const std::string& party, const std::string& product,
                                            bool scheme_only, const std::string& previous_folder) {
    std::vector<LastPurchase> out;
    const size_t limit = core::flag(GOSYSCONST, names::SYSCONSTCLASS::Msg::PILAST3HIST()) ? 3 : 2;
    {
        // Lives in its own block so that this year's tables are gone before the default folder
        // changes.
        Year now;
        walk(now, party, product, scheme_only, limit, out);
    }
    std::string folder = rt::alltrim(previous_folder);
    if (out.size() >= limit || folder.empty()) return out;
    if (folder.back() != '\\' && folder.back() != '/') folder += '\\';
    // Tested before the setting is touched, so a folder without a stock table leaves this year's
    // entries as the answer.
    if (!os::is_file(folder + "C_STOCK.DBF")) return out;
    // That year's tables are found in its folder as the default folder.
    struct Folder {
        // The old folder is put back by the destructor, on an exception too. The Year declared
        // below is destroyed first, while its own folder is still the default.
        std::string remembered = rt::settings().default_dir;
        explicit Folder(const std::string& f) { rt::settings().default_dir = f; }
        ~Folder() { rt::settings().default_dir = remembered; }
    } in_folder(folder);
    Year before;
    // With a limit of three and one entry from this year, at most two are added here, and they
    // stand after it.
    walk(before, party, product, scheme_only, limit, out);
    return out;
}

std::vector<LastPurchase> GETLASTPIDTLPARTY(const std::string& party, const std::string& product,
                                            bool scheme_only) {
    const std::string code =
        rt::alltrim(rt::string_or_empty(core::setting(GOSYSCONST, names::SYSCONSTCLASS::Msg::LASTYEARCOIS())));
    return GETLASTPIDTLPARTY(party, product, scheme_only, code.empty() ? std::string() : previous_year_folder());
}

}  // namespace exchange_online

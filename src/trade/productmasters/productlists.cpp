/*
 * Builds the lists shown for chosen product groups and turns edited lists back into field changes,
 * writing nothing itself. Both list builders share one walk over the product table and differ only
 * in the callback that fills the extra columns. The functions select the index order they need and
 * move the cursor of the table passed in, so a caller must not count on its order or position
 * afterwards.
 */
#include "trade/productmasters/productlists.h"

#include <cctype>

#include "core/dbfserver.h"
#include "core/tableof.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "tables/common/category.names.h"
#include "tables/common/medicine.names.h"
#include "tables/common/product.names.h"
#include "tables/kit/values.h"

using rt::Value;

namespace trade::productmasters {

namespace lists_detail {

std::string text(DBFSERVER& t, const rt::Symbol& field) { return tables::field_text(t, field); }
std::string trimmed(const std::string& s) { return rt::alltrim(s); }
std::string upper(std::string s) {
    // The cast matters: toupper is undefined for a negative char, which a byte above 127 can be.
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// Walks the products group by group and calls fill while the table stands on the row being listed.
// fill may read that row but must not move the product table or change its order, or the walk
// loses its place. A group given twice is listed twice.
template <class Fill>
std::vector<ListedProduct> group_rows(core::TableOf<PRODUCT>& products, const std::vector<std::string>& groups,
                                      Fill fill) {
    std::vector<ListedProduct> rows;
    products.lib_setorder(names::PRODUCT::Tag::PD_GP());
    for (const std::string& group : groups) {
        const std::string code = trimmed(group);
        if (code.empty()) continue;
        // The soft seek may stop on a later group when this one has no products; the loop's
        // comparison of whole trimmed codes then ends it at once, and also keeps G10 out of G1.
        products.seek(Value(group), true);
        for (; !products.eof() && trimmed(text(products, names::PRODUCT::Fld::PDGPCODE())) == code; products.skip(1)) {
            ListedProduct r{text(products, names::PRODUCT::Fld::PDCODE()),
                            text(products, names::PRODUCT::Fld::PDNAME()),
                            text(products, names::PRODUCT::Fld::PDPACKING()),
                            {},
                            {}};
            fill(r);
            rows.push_back(std::move(r));
        }
    }
    return rows;
}

}  // namespace lists_detail

using namespace lists_detail;

std::vector<ListedProduct> category_rows(core::TableOf<PRODUCT>& products, core::TableOf<CATMST>& categories,
                                         const std::vector<std::string>& groups) {
    categories.lib_setorder(names::CATMST::Tag::CT_CD());
    return group_rows(products, groups, [&](ListedProduct& r) {
        // A blank code would find the first category: it has none.
        const std::string code = trimmed(text(products, names::PRODUCT::Fld::PDCATCD()));
        // The code found is compared in full, so a product with code S cannot take the name of
        // category SY.
        if (!code.empty() && categories.seek(Value(code), false) &&
            trimmed(text(categories, names::CATMST::Fld::PDCATCD())) == code)
            r.value = text(categories, names::CATMST::Fld::PDCATNAME());
    });
}

std::vector<ListedProduct> upc_rows(core::TableOf<PRODUCT>& products, const std::vector<std::string>& groups) {
    return group_rows(products, groups, [&](ListedProduct& r) {
        r.value = text(products, names::PRODUCT::Fld::UPCPDNAME());
        r.upc = text(products, names::PRODUCT::Fld::UPC());
    });
}

std::vector<ProductChange> category_changes(core::TableOf<CATMST>& categories, const std::vector<ListedProduct>& rows) {
    categories.lib_setorder(names::CATMST::Tag::CT_NM());
    std::vector<ProductChange> out;
    for (const ListedProduct& r : rows) {
        // Both sides are upper-cased and trimmed: "syrup bottles" matches "Syrup Bottles" and
        // yields its code SY.
        const std::string name = upper(trimmed(r.value));
        std::string code;
        if (!name.empty() && categories.seek(Value(name), false) &&
            upper(trimmed(text(categories, names::CATMST::Fld::PDCATNAME()))) == name)
            code = text(categories, names::CATMST::Fld::PDCATCD());
        // Pushed even when no code was found, so the result has one change per row, in the same
        // order.
        out.push_back({r.code, {{names::PRODUCT::Fld::PDCATCD(), Value(code)}}});
    }
    return out;
}

std::vector<ProductChange> upc_changes(const std::vector<ListedProduct>& rows) {
    std::vector<ProductChange> out;
    for (const ListedProduct& r : rows) {
        // Trimming serves only this test; the values are passed on as they were listed.
        if (trimmed(r.value).empty() || trimmed(r.upc).empty()) continue;
        out.push_back(
            {r.code, {{names::PRODUCT::Fld::UPC(), Value(r.upc)}, {names::PRODUCT::Fld::UPCPDNAME(), Value(r.value)}}});
    }
    return out;
}

std::string upc_search_key(const std::string& name) {
    std::string key;
    const size_t dash = name.find('-');
    if (dash != std::string::npos && dash > 0) key = name.substr(0, dash);
    // Reached with a blank key when there is no dash, the dash comes first, or only blanks precede
    // it. "-Dolo 650" is then cut at its blank to "-DOLO", while " -x" starts with a blank and
    // stays whole.
    if (key.find_first_not_of(' ') == std::string::npos) {
        const size_t blank = name.find(' ');
        key = blank != std::string::npos && blank > 0 ? name.substr(0, blank) : name;
    }
    return upper(key);
}

// Seeks once and only moves forward, so entries sorted before the stopping point are not
// considered. Each pass advances a row, shortens the prefix or stops, which guarantees an end.
std::vector<std::pair<std::string, std::string>> upc_candidates(core::TableOf<UPC>& catalogue,
                                                                const std::string& name) {
    std::vector<std::pair<std::string, std::string>> out;
    const std::string key = upc_search_key(name);
    catalogue.lib_setorder(names::UPC::Tag::UPC_SKU());
    catalogue.seek(Value(key), true);
    size_t n = key.size();
    // No prefix down to the key's first character matching, or a blank
    // key, offers nothing.
    while (!catalogue.eof() && n > 0) {
        const std::string sku = text(catalogue, names::UPC::Fld::SKU());
        if (upper(sku).substr(0, n) == key.substr(0, n)) {
            out.emplace_back(sku, text(catalogue, names::UPC::Fld::UPC()));
            // From the first match on, n stays fixed, so all entries offered share the same
            // prefix.
            catalogue.skip(1);
        } else if (!out.empty() || n == 1) {
            break;
        } else {
            // The row is not skipped; it is tried again with the shorter prefix. CROCXX stopping
            // at "Crosin Cold" goes from 6 characters to 3, where CRO matches.
            --n;
        }
    }
    return out;
}

}  // namespace trade::productmasters

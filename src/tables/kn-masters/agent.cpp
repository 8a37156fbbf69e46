/*
 * Declares two tables, LOG with its own fields and no index, and PRODMAS with the product table's
 * fields under tags of its own. Callers of PRODMAS go on using the product table's order names:
 * INIT, OPEN and SETORDER each pass the order through PRODMAS_decl::order before handing on to a
 * base class. A new way of choosing an order must pass through the same translation.
 */
#include "tables/kn-masters/agent.h"

#include <vector>

#include "core/names.cls.h"
#include "core/tabledecl.h"
#include "platform/dbf/names.cls.h"
#include "tables/kit/byname.h"

namespace fsc = names::core::cls;
namespace dbfsc = names::platform_dbf::cls;

using rt::Value;

namespace LOG_decl {

constexpr core::FieldDecl kFields[] = {
    {"USERNAME", &fsc::CHARACTER30, "SR+InvNo+','+Invdate"},
    {"DTOFCHANGE", &dbfsc::DATEFS, "CurrentDate"},
    {"TMOFCHANGE", &fsc::CHARACTER8, "CurrentTime"},
    {"PDCODE", &fsc::CHARACTER12, "Product Code"},
    {"BHNO", &fsc::BNOWIDTHFS, "Batch No"},
    {"OBHOPQTY", &fsc::NUMERIC13_2, " "},
    {"OBHCURQTY", &fsc::NUMERIC13_2, " "},
    {"OPDOPQTY", &fsc::NUMERIC13_2, " "},
    {"OPDCURQTY", &fsc::NUMERIC13_2, " "},
    {"OEXPIRY", &dbfsc::DATEFS, " "},
    {"OMRP", &fsc::RATEFS, " "},
    {"OSPRICE", &fsc::RATEFS, " "},
    {"OPPRICE", &fsc::RATEFS, " "},
    {"OTPRICE", &fsc::RATEFS, " "},
    {"OIPRICE", &fsc::RATEFS, " "},
    {"OEXDUTY", &fsc::NUMERIC8_2, " "},
    {"NBHOPQTY", &fsc::NUMERIC7, " "},
    {"NBHCURQTY", &fsc::NUMERIC7, " "},
    {"NPDOPQTY", &fsc::NUMERIC7, " "},
    {"NPDCURQTY", &fsc::NUMERIC7, " "},
    {"NEXPIRY", &dbfsc::DATEFS, " "},
    {"NMRP", &fsc::RATEFS, " "},
    {"NSPRICE", &fsc::RATEFS, " "},
    {"NPPRICE", &fsc::RATEFS, " "},
    {"NTPRICE", &fsc::RATEFS, " "},
    {"NIPRICE", &fsc::RATEFS, " "},
    {"NEXDUTY", &fsc::NUMERIC8_2, " "},
    {"FLAG", &fsc::CHARACTER2, " "},
    {"OBHLTI", &fsc::LOGICALFS, " "},
    {"NBHLTI", &fsc::LOGICALFS, " "},
};
constexpr core::TableDecl kTable{kFields, {}};  // no index file

}  // namespace LOG_decl

namespace PRODMAS_decl {

// PADL keeps the print order sortable as text: 7 becomes 07 and so comes before 12, and products
// with the same number fall in order of code.
constexpr core::TagDecl kTags[] = {
    {"PDCDMAS", "PDCODE"},
    {"PDNMMAS", "UPPER(PDNAME)"},
    {"PDGPMAS", "PDGPCODE+PADL(PDPRINTORD,2,\"0\")+PDCODE"},
};
constexpr core::IndexDecl kIndexes[] = {{"PRODMAS.CDX", kTags}};
constexpr core::TableDecl kTable{{}, kIndexes};  // PRODUCT's fields

// Pairs each product table order name with the tag that has its place here; a tag added to kTags
// for such a name needs its pair here too.
Value order(const Value& o) {
    return tables::translated_order(o, {{"PD_CD", "PDCDMAS"}, {"PD_NM", "PDNMMAS"}, {"PD_GP", "PDGPMAS"}});
}

}  // namespace PRODMAS_decl

// The product table's order names select this table's tags, also the order
// the table is created or opened with.
Value PRODMAS::INIT(rt::Args a) {
    std::vector<Value> args(a.begin(), a.end());
    // The order is the fifth argument and may be left out, so the count is checked first. The
    // change is made in a copy, which leaves the caller's arguments as they were.
    if (args.size() > 4) args[4] = PRODMAS_decl::order(args[4]);
    // Calls PDBFSERVER::INIT by name, so an INIT of PRODUCT, the direct base, does not run.
    return PDBFSERVER::INIT(rt::Args(args));
}

Value PRODMAS::OPEN(rt::Args a) {
    std::vector<Value> args(a.begin(), a.end());
    if (!args.empty()) args[0] = PRODMAS_decl::order(args[0]);
    return DBFSERVER::OPEN(rt::Args(args));
}

bool PRODMAS::SETORDER(const Value& order, const Value& index_file) {
    return DBFSERVER::SETORDER(PRODMAS_decl::order(order), index_file);
}

const rt::Class& LOG::static_class() {
    // A function-local static, so the class is built at the first call and the same object is
    // returned afterwards.
    static const rt::Class& c = core::table_class<LOG>("LOG", PDBFSERVER::static_class(), LOG_decl::kTable).build();
    return c;
}

const rt::Class& PRODMAS::static_class() {
    using T = PRODMAS;
    static const rt::Class& c = core::table_class<T>("PRODMAS", PRODUCT::static_class(), PRODMAS_decl::kTable)
                                    .declared()
                                    .build();
    return c;
}

#include "tables/kn-masters/agent.h"

#include <vector>

#include "core/tabledecl.h"
#include "tables/kit/byname.h"

using rt::Value;

namespace LOG_decl {

constexpr core::FieldDecl kFields[] = {
    {"USERNAME", "USERNAME", "CHARACTER30", "SR+InvNo+','+Invdate"},
    {"DTOFCHANGE", "DTOFCHANGE", "DATEFS", "CurrentDate"},
    {"TMOFCHANGE", "TMOFCHANGE", "CHARACTER8", "CurrentTime"},
    {"PDCODE", "PDCODE", "CHARACTER12", "Product Code"},
    {"BHNO", "BHNO", "BNOWIDTHFS", "Batch No"},
    {"OBHOPQTY", "OBHOPQTY", "NUMERIC13_2", " "},
    {"OBHCURQTY", "OBHCURQTY", "NUMERIC13_2", " "},
    {"OPDOPQTY", "OPDOPQTY", "NUMERIC13_2", " "},
    {"OPDCURQTY", "OPDCURQTY", "NUMERIC13_2", " "},
    {"OEXPIRY", "OEXPIRY", "DATEFS", " "},
    {"OMRP", "OMRP", "RATEFS", " "},
    {"OSPRICE", "OSPRICE", "RATEFS", " "},
    {"OPPRICE", "OPPRICE", "RATEFS", " "},
    {"OTPRICE", "OTPRICE", "RATEFS", " "},
    {"OIPRICE", "OIPRICE", "RATEFS", " "},
    {"OEXDUTY", "OEXDUTY", "NUMERIC8_2", " "},
    {"NBHOPQTY", "NBHOPQTY", "NUMERIC7", " "},
    {"NBHCURQTY", "NBHCURQTY", "NUMERIC7", " "},
    {"NPDOPQTY", "NPDOPQTY", "NUMERIC7", " "},
    {"NPDCURQTY", "NPDCURQTY", "NUMERIC7", " "},
    {"NEXPIRY", "NEXPIRY", "DATEFS", " "},
    {"NMRP", "NMRP", "RATEFS", " "},
    {"NSPRICE", "NSPRICE", "RATEFS", " "},
    {"NPPRICE", "NPPRICE", "RATEFS", " "},
    {"NTPRICE", "NTPRICE", "RATEFS", " "},
    {"NIPRICE", "NIPRICE", "RATEFS", " "},
    {"NEXDUTY", "NEXDUTY", "NUMERIC8_2", " "},
    {"FLAG", "FLAG", "CHARACTER2", " "},
    {"OBHLTI", "OBHLTI", "LOGICALFS", " "},
    {"NBHLTI", "NBHLTI", "LOGICALFS", " "},
};
constexpr core::TableDecl kTable{kFields, {}};  // no index file

}  // namespace LOG_decl

namespace PRODMAS_decl {

constexpr core::TagDecl kTags[] = {
    {"PDCDMAS", "PDCODE"},
    {"PDNMMAS", "UPPER(PDNAME)"},
    {"PDGPMAS", "PDGPCODE+PADL(PDPRINTORD,2,\"0\")+PDCODE"},
};
constexpr core::IndexDecl kIndexes[] = {{"PRODMAS.CDX", kTags}};
constexpr core::TableDecl kTable{{}, kIndexes};  // PRODUCT's fields

Value order(const Value& o) {
    return tables::translated_order(o, {{"PD_CD", "PDCDMAS"}, {"PD_NM", "PDNMMAS"}, {"PD_GP", "PDGPMAS"}});
}

}  // namespace PRODMAS_decl

// The product table's order names select this table's tags, also the order
// the table is created or opened with.
Value PRODMAS::INIT(rt::Args a) {
    std::vector<Value> args(a.begin(), a.end());
    if (args.size() > 4) args[4] = PRODMAS_decl::order(args[4]);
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

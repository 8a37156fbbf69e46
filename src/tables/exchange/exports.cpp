#include "tables/exchange/exports.h"

#include "core/context.h"
#include "core/names.cls.h"
#include "core/names.setting.h"
#include "core/tabledecl.h"
#include "core/ui.h"
#include "platform/dbf/names.cls.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "tables/exchange/exports.names.h"
#include "tables/kit/declare.h"
#include "tables/kit/oldstructure.h"
#include "tables/kit/values.h"
#include "util/context.h"

namespace fsc = names::core::cls;
namespace dbfsc = names::platform_dbf::cls;

using rt::Value;

// ---- Sale-invoice headers --------------------------------------------------------------------

namespace CMEXPORT_decl {

// The wholesale kind's copy (the distributor, third and transfer-out kinds'
// are declared beside their working tables, kn-documents/invoice.cpp): the
// sale headers' columns stored with CM in place of SI, without the
// transfers' posting flag, and ending before the modification date and time
// that the cash memo's own file has.
constexpr core::FieldDecl kFields[] = {
    {"SILOCCODE", "CMLOCCODE", &fsc::CHARACTER2, "Location"},
    {"SISERIES", "CMSERIES", &fsc::CHARACTER1, "Series"},
    {"SINO", "CMNO", &fsc::NUMERIC6, "Invoice No."},
    {"SIDATE", "CMDATE", &dbfsc::DATEFS, "Invoice Date"},
    {"SICASHCR", "CMCASHCR", &fsc::CHARACTER1, "Cash/Credit Bill"},
    {"SIORDERNO", "CMORDERNO", &fsc::CHARACTER10, "Order No."},
    {"SIORDATE", "CMORDATE", &dbfsc::DATEFS, "Order Date"},
    {"SIORDRCPTD", "CMORDRCPTD", &dbfsc::DATEFS, "Order Rcpt. Date"},
    {"SIBANK", "CMBANK", &fsc::CHARACTER30, "Bank Name"},
    {"SIDRAFTNO", "CMDRAFTNO", &fsc::CHARACTER10, "Draft No."},
    {"SIDRAFTDAT", "CMDRAFTDAT", &dbfsc::DATEFS, "Draft Date"},
    {"SITRANS", "CMTRANS", &fsc::CHARACTER30, "Transport"},
    {"SIMTRNO", "CMMTRNO", &fsc::CHARACTER20, "LR No."},
    {"SIMTRDATE", "CMMTRDATE", &dbfsc::DATEFS, "LR Date"},
    {"SISTOCKIST", "CMSTOCKIST", &fsc::CHARACTER7, "Customer Code"},
    {"SICASES", "CMCASES", &fsc::NUMERIC5, "Cases"},
    {"SILOOSECS", "CMLOOSECS", &fsc::NUMERIC3, "Loose Cases"},
    {"SINETAMT", "CMNETAMT", &fsc::NUMERIC12_2, "Net Amount"},
    {"SIFREIGHT", "CMFREIGHT", &fsc::NUMERIC10_2, "Freight"},
    {"SIOCTROI", "CMOCTROI", &fsc::NUMERIC8_2, "Octroi"},
    {"SIDISCOUNT", "CMDISCOUNT", &fsc::NUMERIC8_4, "Discount"},
    {"SIDISC1", "CMDISC1", &fsc::NUMERIC6_2, "Discount 1"},
    {"SIDISC2", "CMDISC2", &fsc::NUMERIC5_2, "Discount 2"},
    {"SIDUEDATE", "CMDUEDATE", &dbfsc::DATEFS, "Due Date"},
    {"SITXSEQNO", "CMTXSEQNO", &fsc::CHARACTER7, "Tax Type"},
    {"SIOTHADJ", "CMOTHADJ", &fsc::NUMERIC10_2, "Other Adjustment"},
    {"SISPCODE", "CMSPCODE", &fsc::CHARACTER5, "Sales Person Code"},
    {"SIPERMITNO", "CMPERMITNO", &fsc::CHARACTER20, "Permit No."},
    {"SICASHAMT", "CMCASHAMT", &fsc::NUMERIC12_2, "Cash Amount"},
    {"SIDISCTPR", "CMDISCTPR", &fsc::NUMERIC7_4, "Discount"},
    {"SICASHDT", "CMCASHDT", &dbfsc::DATEFS, "Cash Date"},
    {"SICDISCRT", "CMCDISCRT", &fsc::NUMERIC6_2, "Cash Discount"},
    {"SICDISCON", "CMCDISCON", &fsc::NUMERIC12_2, "Cash Disc. On"},
    {"SIURCODE", "CMURCODE", &fsc::CHARACTER5, "User Code"},
    {"SITIME", "CMTIME", &fsc::CHARACTER5, "Time"},
    {"SIPRINTED", "CMPRINTED", &fsc::LOGICALFS, "Printed"},
    {"SIDDNO", "CMDDNO", &fsc::CHARACTER10, "D.D.No."},
    {"SIDDDT", "CMDDDT", &dbfsc::DATEFS, "D.D.Dt."},
    {"SIDDBANK", "CMDDBANK", &fsc::CHARACTER30, "D.D.Bank Name"},
    {"SICRDRSR", "CMCRDRSR", &fsc::CHARACTER1, "CR DR SR"},
    {"SICRDRNO", "CMCRDRNO", &fsc::NUMERIC6, "CR DR NO"},
};

constexpr core::TagDecl kTags[] = {
    {"CM_NO", "CMSERIES+PadL(CMNO,6,'0')", "", core::kKeyBlock},
    {"CM_ST", "CMSTOCKIST+DTOS(CMDATE)", "", core::kKeyBlock},
    {"CM_DT", "DTOS(CMDATE)+CMSERIES+STR(CMNO,6)", "", core::kKeyBlock},
};
constexpr core::IndexDecl kIndexes[] = {{"CMHDREx.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace CMEXPORT_decl

// ---- Batches ---------------------------------------------------------------------------------

namespace EXBHEXPO_decl {

constexpr core::TableDecl kTable{};  // BHEXPORT's fields and tags

}  // namespace EXBHEXPO_decl

// ---- Invoice remarks -----------------------------------------------------------------------

namespace SUEXPORT_decl {

constexpr core::TableDecl kTable{};  // the supplier master's fields and tags

}  // namespace SUEXPORT_decl

namespace CSVMSG_decl {

constexpr core::FieldDecl kFields[] = {
    {"CSVSERIES", &fsc::CHARACTER1, "Series"},
    {"CSVSR", &fsc::CHARACTER1, "Invoice Sr."},
    {"CSVSEQNO", &fsc::NUMERIC6, "Invoice No."},
    {"REMARK", &fsc::CHARACTER255, "Remarks"},
};
constexpr core::TagDecl kTags[] = {{"CSV_SR", "CSVSR+CSVSERIES+PADL(CSVSEQNO,6,'0')", "", core::kKeyBlock}};
constexpr core::IndexDecl kIndexes[] = {{"CSVMSG.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace CSVMSG_decl

// ---- The classes -----------------------------------------------------------------------------

namespace exports_cpp {

double header_discount(DBFSERVER& header, const rt::Symbol& discount, const rt::Symbol& first,
                       const rt::Symbol& second) {
    auto number = [&header](const rt::Symbol& field) { return tables::num(header.get(field)); };
    double d = number(discount);
    d += (100 - d) * number(first) / 100;
    d += (100 - d) * number(second) / 100;
    return d;
}

}  // namespace exports_cpp

double SIEXPORT::SIHDRDISC() {
    return exports_cpp::header_discount(*this, names::SIEXPORT::Fld::SIDISCOUNT(), names::SIEXPORT::Fld::SIDISC1(),
                                        names::SIEXPORT::Fld::SIDISC2());
}

// The third kind's layout is the distributor kind's field list.
double S2EXPORT::SIHDRDISC() {
    return exports_cpp::header_discount(*this, names::S2EXPORT::Fld::SIDISCOUNT(), names::S2EXPORT::Fld::SIDISC1(),
                                        names::S2EXPORT::Fld::SIDISC2());
}

double TOEXPORT::SIHDRDISC() {
    return exports_cpp::header_discount(*this, names::TOEXPORT::Fld::SIDISCOUNT(), names::TOEXPORT::Fld::SIDISC1(),
                                        names::TOEXPORT::Fld::SIDISC2());
}

double CMEXPORT::SIHDRDISC() {
    return exports_cpp::header_discount(*this, names::CMEXPORT::Fld::SIDISCOUNT(), names::CMEXPORT::Fld::SIDISC1(),
                                        names::CMEXPORT::Fld::SIDISC2());
}

const rt::Class& CMEXPORT::static_class() {
    static const rt::Class& c = tables::dbf_table_class<CMEXPORT>("CMEXPORT", CMEXPORT_decl::kTable)
                                    .declared()
                                    .build();
    return c;
}

const rt::Class& EXBHEXPO::static_class() {
    static const rt::Class& c =
        core::table_class<EXBHEXPO>("EXBHEXPO", BHEXPORT::static_class(), EXBHEXPO_decl::kTable).build();
    return c;
}

// Files older than the series column get the invoice's kind letter as its
// series.
Value CSVMSG::POSTCHANGE(rt::Args a) {
    if (tables::had_field(a[0], names::CSVMSG::Fld::CSVSERIES())) return Value(true);
    OPEN({});
    go_top();
    SETORDER(Value(0), Value());
    core::ui().status_text("Updating CsvMsg series Please Wait....");
    go_top();
    while (!eof()) {
        put(names::CSVMSG::Fld::CSVSERIES(), get(names::CSVMSG::Fld::CSVSR()));
        skip(1);
    }
    commit();
    CLOSE();
    core::ui().status_text("");
    return Value(true);
}

const rt::Class& SUEXPORT::static_class() {
    static const rt::Class& c =
        core::table_class<SUEXPORT>("SUEXPORT", SUPPLIER::static_class(), SUEXPORT_decl::kTable).build();
    return c;
}

const rt::Class& CSVMSG::static_class() {
    static const rt::Class& c = core::table_class<CSVMSG>("CSVMSG", PDBFSERVER::static_class(), CSVMSG_decl::kTable)
                                    .declared()
                                    .build();
    return c;
}

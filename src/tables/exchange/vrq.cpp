#include "tables/exchange/vrq.h"

#include "core/names.cls.h"
#include "core/tabledecl.h"
#include "platform/dbf/names.cls.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "tables/exchange/vrq.names.h"

namespace fsc = names::core::cls;
namespace dbfsc = names::platform_dbf::cls;

using rt::Value;

namespace SALESTK_decl {

constexpr core::FieldDecl kFields[] = {
    {"STMTDATE", &dbfsc::DATEFS, "Statement date"},
    {"MGCODE", &fsc::CHARACTER7, "Master Group Code"},
    {"GPCODE", &fsc::CHARACTER7, "Group Code"},
    {"PDCODE", &fsc::CHARACTER12, "Product Code"},
    {"BHNO", &fsc::BNOWIDTHFS, "Batch No."},
    {"OPQTY", &fsc::NUMERIC10, "Opening Qty. "},
    {"OPRATE", &fsc::NUMERIC10_2, "Opening Rate"},
    {"CLQTY", &fsc::NUMERIC10, "Closing Qty. "},
    {"CLRATE", &fsc::NUMERIC10_2, "Closing Rate"},
    {"PURCHQTY", &fsc::NUMERIC10, "Purchase Qty. "},
    {"PURCHFRQTY", &fsc::NUMERIC10, "Purchase Free Qty. "},
    {"PURCHRATE", &fsc::NUMERIC10_2, "Purchase Rate"},
    {"LASTPURDT", &dbfsc::DATEFS, "Last Purchase date"},
    {"RPLCUQTY", &fsc::NUMERIC10, "Repl From Customer Qty. "},
    {"RPLCUFRQTY", &fsc::NUMERIC10, "Repl From Customer Free Qty. "},
    {"RPLCURATE", &fsc::NUMERIC10_2, "Repl From Customer Rate"},
    {"RETSUQTY", &fsc::NUMERIC10, "Return to Supplier Qty. "},
    {"RETSUFRQTY", &fsc::NUMERIC10, "Return to Supplier Free Qty. "},
    {"RETSURATE", &fsc::NUMERIC10_2, "Return to Supplier Rate"},
    {"TIQTY", &fsc::NUMERIC10, "Transfer in Qty. "},
    {"TIFRQTY", &fsc::NUMERIC10, "Transfer in Free Qty. "},
    {"TIRATE", &fsc::NUMERIC10_2, "Transfer in Rate"},
    {"SALQTY", &fsc::NUMERIC10, "Sale Qty. "},
    {"SALFRQTY", &fsc::NUMERIC10, "Sale Free Qty. "},
    {"SALRATE", &fsc::NUMERIC10_2, "Sale Rate"},
    {"RPLSUQTY", &fsc::NUMERIC10, "Repl to Supplier Qty. "},
    {"RPLSUFRQTY", &fsc::NUMERIC10, "Repl to Supplier Free Qty. "},
    {"RPLSURATE", &fsc::NUMERIC10_2, "Repl to Supplier Rate"},
    {"RETCUQTY", &fsc::NUMERIC10, "Return From Customer Qty. "},
    {"RETCUFRQTY", &fsc::NUMERIC10, "Return From Customer Free Qty. "},
    {"RETCURATE", &fsc::NUMERIC10_2, "Return From Customer Rate"},
    {"TOQTY", &fsc::NUMERIC10, "Transfer Out Qty. "},
    {"TOFRQTY", &fsc::NUMERIC10, "Transfer Out Free Qty. "},
    {"TORATE", &fsc::NUMERIC10_2, "Transfer Out Rate"},
    {"SHORTQTY", &fsc::NUMERIC10, "Short Qty. "},
    {"SHORTRATE", &fsc::NUMERIC10_2, "Short Rate"},
    {"SURPQTY", &fsc::NUMERIC10, "Surplus Qty. "},
    {"SURPRATE", &fsc::NUMERIC10_2, "Surplus Rate"},
    {"BRKQTY", &fsc::NUMERIC10, "Breakage Qty. "},
    {"BRKRATE", &fsc::NUMERIC10_2, "Breakage Rate"},
    {"SAMPQTY", &fsc::NUMERIC10, "Sample Dist. Qty. "},
    {"SAMPRATE", &fsc::NUMERIC10_2, "Sample Dist. Rate"},
    {"REOQTY", &fsc::NUMERIC10, "Reorder Qty. "},
    {"REORATE", &fsc::NUMERIC10_2, "Reorder Rate"},
    {"DUMPQTY", &fsc::NUMERIC10, "Dump Qty. "},
    {"DUMPRATE", &fsc::NUMERIC10_2, "Dump Rate"},
    {"NREXPQTY", &fsc::NUMERIC10, ""},
    {"NREXPRATE", &fsc::NUMERIC10_2, ""},
    {"HOLDQTY", &fsc::NUMERIC10, "Hold Qty. "},
    {"HORDRATE", &fsc::NUMERIC10_2, "Hold Rate"},
    {"STOCKMRP", &fsc::NUMERIC10_2, "MRP Rate"},
    {"EXPQTYIN", &fsc::NUMERIC10_2, "Expiry Qty in"},
    {"EXPQTYOUT", &fsc::NUMERIC10_2, "Expiry Qty Out"},
    {"TRADERATE", &fsc::NUMERIC10_2, "Trade Rate"},
};
constexpr core::TagDecl kTags[] = {
    {"SGP_PD", "DTOS(STMTDATE)+GPCODE+PDCODE"},
    {"SMG_PD", "DTOS(STMTDATE)+MGCODE"},
};
constexpr core::IndexDecl kIndexes[] = {{"SALESTK.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace SALESTK_decl

namespace PDOPBAL_decl {

constexpr core::FieldDecl kFields[] = {
    {"PDCODE", &fsc::CHARACTER12, "Product Code"},
    {"BHNO", &fsc::BNOWIDTHFS, "Batch No."},
    {"STMTDATE", &dbfsc::DATEFS, "Statement date"},
    {"OPQTY", &fsc::NUMERIC10, "Opening Balance"},
};
constexpr core::TagDecl kTags[] = {{"PD_OP", "PDCODE+BHNO+DTOS(STMTDATE)"}};
constexpr core::IndexDecl kIndexes[] = {{"PDOPBAL.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace PDOPBAL_decl

namespace GSRVFRQ_decl {

constexpr core::FieldDecl kFields[] = {
    {"SERVICE", &fsc::CHARACTER10, "SERVICE"},
    {"MGCODE", &fsc::CHARACTER7, "Master Group Code"},
    {"FREQUENCY", &fsc::CHARACTER1, "FREQUENCY"},
};
constexpr core::TagDecl kTags[] = {{"GP_SV", "SERVICE+MGCODE"}};
constexpr core::IndexDecl kIndexes[] = {{"GSRVFRQ.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace GSRVFRQ_decl

namespace ILOG_decl {

constexpr core::FieldDecl kFields[] = {
    {"FILENAME", &fsc::CHARACTER50, "Filename"},
    {"LOGDATE", &dbfsc::DATEFS, "Log date"},
    {"FLAG", &fsc::CHARACTER1, " flag"},
    {"SERVICE", &fsc::CHARACTER10, "SERVICE"},
};
constexpr core::TagDecl kTags[] = {
    {"IL_LG", "FILENAME"},
    {"IL_SV", "SERVICE+DTOS(LOGDATE)"},
};
constexpr core::IndexDecl kIndexes[] = {{"ILOG.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace ILOG_decl

const rt::Class& SALESTK::static_class() {
    static const rt::Class& c =
        core::table_class<SALESTK>("SALESTK", PDBFSERVER::static_class(), SALESTK_decl::kTable).build();
    return c;
}

const rt::Class& PDOPBAL::static_class() {
    static const rt::Class& c =
        core::table_class<PDOPBAL>("PDOPBAL", PDBFSERVER::static_class(), PDOPBAL_decl::kTable).build();
    return c;
}

std::string GSRVFRQ::FRQDTL() {
    const std::string f = rt::string_or_empty(get(names::GSRVFRQ::Fld::FREQUENCY()));
    if (f == "D") return "Daily";
    if (f == "W") return "Weekly";
    if (f == "F") return "Fortnightly";
    return "Monthly";
}

const rt::Class& GSRVFRQ::static_class() {
    static const rt::Class& c = core::table_class<GSRVFRQ>("GSRVFRQ", PDBFSERVER::static_class(), GSRVFRQ_decl::kTable)
                                    .declared()
                                    .build();
    return c;
}

void ILOG::APPENDDATAINLOG(const Value& file, const Value& date, const Value& flag, const Value& service) {
    if (!APPEND(Value())) return;
    put(names::ILOG::Fld::FILENAME(), file);
    put(names::ILOG::Fld::LOGDATE(), date);
    put(names::ILOG::Fld::FLAG(), flag);
    put(names::ILOG::Fld::SERVICE(), service);
    COMMITANDUNLOCK();
}

const rt::Class& ILOG::static_class() {
    static const rt::Class& c = core::table_class<ILOG>("ILOG", PDBFSERVER::static_class(), ILOG_decl::kTable)
                                    .declared()
                                    .build();
    return c;
}

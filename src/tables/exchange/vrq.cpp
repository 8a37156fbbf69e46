#include "tables/exchange/vrq.h"

#include "core/tabledecl.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "tables/exchange/vrq.names.h"

using rt::Value;

namespace SALESTK_decl {

constexpr core::FieldDecl kFields[] = {
    {"STMTDATE", "STMTDATE", "DATEFS", "Statement date"},
    {"MGCODE", "MGCODE", "CHARACTER7", "Master Group Code"},
    {"GPCODE", "GPCODE", "CHARACTER7", "Group Code"},
    {"PDCODE", "PDCODE", "CHARACTER12", "Product Code"},
    {"BHNO", "BHNO", "BNOWIDTHFS", "Batch No."},
    {"OPQTY", "OPQTY", "NUMERIC10", "Opening Qty. "},
    {"OPRATE", "OPRATE", "NUMERIC10_2", "Opening Rate"},
    {"CLQTY", "CLQTY", "NUMERIC10", "Closing Qty. "},
    {"CLRATE", "CLRATE", "NUMERIC10_2", "Closing Rate"},
    {"PURCHQTY", "PURCHQTY", "NUMERIC10", "Purchase Qty. "},
    {"PURCHFRQTY", "PURCHFRQTY", "NUMERIC10", "Purchase Free Qty. "},
    {"PURCHRATE", "PURCHRATE", "NUMERIC10_2", "Purchase Rate"},
    {"LASTPURDT", "LASTPURDT", "DATEFS", "Last Purchase date"},
    {"RPLCUQTY", "RPLCUQTY", "NUMERIC10", "Repl From Customer Qty. "},
    {"RPLCUFRQTY", "RPLCUFRQTY", "NUMERIC10", "Repl From Customer Free Qty. "},
    {"RPLCURATE", "RPLCURATE", "NUMERIC10_2", "Repl From Customer Rate"},
    {"RETSUQTY", "RETSUQTY", "NUMERIC10", "Return to Supplier Qty. "},
    {"RETSUFRQTY", "RETSUFRQTY", "NUMERIC10", "Return to Supplier Free Qty. "},
    {"RETSURATE", "RETSURATE", "NUMERIC10_2", "Return to Supplier Rate"},
    {"TIQTY", "TIQTY", "NUMERIC10", "Transfer in Qty. "},
    {"TIFRQTY", "TIFRQTY", "NUMERIC10", "Transfer in Free Qty. "},
    {"TIRATE", "TIRATE", "NUMERIC10_2", "Transfer in Rate"},
    {"SALQTY", "SALQTY", "NUMERIC10", "Sale Qty. "},
    {"SALFRQTY", "SALFRQTY", "NUMERIC10", "Sale Free Qty. "},
    {"SALRATE", "SALRATE", "NUMERIC10_2", "Sale Rate"},
    {"RPLSUQTY", "RPLSUQTY", "NUMERIC10", "Repl to Supplier Qty. "},
    {"RPLSUFRQTY", "RPLSUFRQTY", "NUMERIC10", "Repl to Supplier Free Qty. "},
    {"RPLSURATE", "RPLSURATE", "NUMERIC10_2", "Repl to Supplier Rate"},
    {"RETCUQTY", "RETCUQTY", "NUMERIC10", "Return From Customer Qty. "},
    {"RETCUFRQTY", "RETCUFRQTY", "NUMERIC10", "Return From Customer Free Qty. "},
    {"RETCURATE", "RETCURATE", "NUMERIC10_2", "Return From Customer Rate"},
    {"TOQTY", "TOQTY", "NUMERIC10", "Transfer Out Qty. "},
    {"TOFRQTY", "TOFRQTY", "NUMERIC10", "Transfer Out Free Qty. "},
    {"TORATE", "TORATE", "NUMERIC10_2", "Transfer Out Rate"},
    {"SHORTQTY", "SHORTQTY", "NUMERIC10", "Short Qty. "},
    {"SHORTRATE", "SHORTRATE", "NUMERIC10_2", "Short Rate"},
    {"SURPQTY", "SURPQTY", "NUMERIC10", "Surplus Qty. "},
    {"SURPRATE", "SURPRATE", "NUMERIC10_2", "Surplus Rate"},
    {"BRKQTY", "BRKQTY", "NUMERIC10", "Breakage Qty. "},
    {"BRKRATE", "BRKRATE", "NUMERIC10_2", "Breakage Rate"},
    {"SAMPQTY", "SAMPQTY", "NUMERIC10", "Sample Dist. Qty. "},
    {"SAMPRATE", "SAMPRATE", "NUMERIC10_2", "Sample Dist. Rate"},
    {"REOQTY", "REOQTY", "NUMERIC10", "Reorder Qty. "},
    {"REORATE", "REORATE", "NUMERIC10_2", "Reorder Rate"},
    {"DUMPQTY", "DUMPQTY", "NUMERIC10", "Dump Qty. "},
    {"DUMPRATE", "DUMPRATE", "NUMERIC10_2", "Dump Rate"},
    {"NREXPQTY", "NREXPQTY", "NUMERIC10", ""},
    {"NREXPRATE", "NREXPRATE", "NUMERIC10_2", ""},
    {"HOLDQTY", "HOLDQTY", "NUMERIC10", "Hold Qty. "},
    {"HORDRATE", "HORDRATE", "NUMERIC10_2", "Hold Rate"},
    {"STOCKMRP", "STOCKMRP", "NUMERIC10_2", "MRP Rate"},
    {"EXPQTYIN", "EXPQTYIN", "NUMERIC10_2", "Expiry Qty in"},
    {"EXPQTYOUT", "EXPQTYOUT", "NUMERIC10_2", "Expiry Qty Out"},
    {"TRADERATE", "TRADERATE", "NUMERIC10_2", "Trade Rate"},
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
    {"PDCODE", "PDCODE", "CHARACTER12", "Product Code"},
    {"BHNO", "BHNO", "BNOWIDTHFS", "Batch No."},
    {"STMTDATE", "STMTDATE", "DATEFS", "Statement date"},
    {"OPQTY", "OPQTY", "NUMERIC10", "Opening Balance"},
};
constexpr core::TagDecl kTags[] = {{"PD_OP", "PDCODE+BHNO+DTOS(STMTDATE)"}};
constexpr core::IndexDecl kIndexes[] = {{"PDOPBAL.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace PDOPBAL_decl

namespace GSRVFRQ_decl {

constexpr core::FieldDecl kFields[] = {
    {"SERVICE", "SERVICE", "CHARACTER10", "SERVICE"},
    {"MGCODE", "MGCODE", "CHARACTER7", "Master Group Code"},
    {"FREQUENCY", "FREQUENCY", "CHARACTER1", "FREQUENCY"},
};
constexpr core::TagDecl kTags[] = {{"GP_SV", "SERVICE+MGCODE"}};
constexpr core::IndexDecl kIndexes[] = {{"GSRVFRQ.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace GSRVFRQ_decl

namespace ILOG_decl {

constexpr core::FieldDecl kFields[] = {
    {"FILENAME", "FILENAME", "CHARACTER50", "Filename"},
    {"LOGDATE", "LOGDATE", "DATEFS", "Log date"},
    {"FLAG", "FLAG", "CHARACTER1", " flag"},
    {"SERVICE", "SERVICE", "CHARACTER10", "SERVICE"},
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
    const std::string f = rt::string_or_empty(get(GSRVFRQ::Fld::FREQUENCY()));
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
    put(ILOG::Fld::FILENAME(), file);
    put(ILOG::Fld::LOGDATE(), date);
    put(ILOG::Fld::FLAG(), flag);
    put(ILOG::Fld::SERVICE(), service);
    COMMITANDUNLOCK();
}

const rt::Class& ILOG::static_class() {
    static const rt::Class& c = core::table_class<ILOG>("ILOG", PDBFSERVER::static_class(), ILOG_decl::kTable)
                                    .declared()
                                    .build();
    return c;
}

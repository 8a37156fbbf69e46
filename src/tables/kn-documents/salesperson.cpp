#include "tables/kn-documents/salesperson.h"

#include "core/tabledecl.h"
#include "settings/sysconst.names.h"
#include "tables/kit/oldstructure.h"
#include "tables/kit/selftable.h"
#include "tables/kit/settings.h"
#include "tables/kn-documents/salesperson.names.h"

using rt::Value;

namespace SPMAS_decl {

constexpr core::FieldDecl kFields[] = {
    {"SPCODE", "SPCODE", "CHARACTER5", "Code"},
    {"SPNAME", "SPNAME", "CHARACTER30", "Name"},
    {"SPACISNO", "SPACISNO", "CHARACTER7", "Posting A/c"},
    {"SPADDRESS1", "SPADDRESS1", "CHARACTER30", "Address1"},
    {"SPADDRESS2", "SPADDRESS2", "CHARACTER30", "Address2"},
    {"SPADDRESS3", "SPADDRESS3", "CHARACTER30", "Address3"},
    {"SPCREDITDY", "SPCREDITDY", "NUMERIC3", "Credit Days"},
    {"SPCRLIMIT", "SPCRLIMIT", "NUMERIC9_2", "Credit Limit"},
    {"SPCOMBASIS", "SPCOMBASIS", "CHARACTER1", "Commission Basis"},
    {"SPDTBASIS", "SPDTBASIS", "CHARACTER1", "Date Basis"},
    {"SPVALBASIS", "SPVALBASIS", "CHARACTER1", "Value Basis"},
    {"SPDAYS1", "SPDAYS1", "NUMERIC3", "Days 1"},
    {"SPCOMRT1", "SPCOMRT1", "NUMERIC5_2", "Commission Rate 1"},
    {"SPDAYS2", "SPDAYS2", "NUMERIC3", "Days 2"},
    {"SPCOMRT2", "SPCOMRT2", "NUMERIC5_2", "Commission Rate 2"},
    {"SPDAYS3", "SPDAYS3", "NUMERIC3", "Days 3"},
    {"SPCOMRT3", "SPCOMRT3", "NUMERIC5_2", "Commission Rate 3"},
    {"SPDAYS4", "SPDAYS4", "NUMERIC3", "Days 4"},
    {"SPCOMRT4", "SPCOMRT4", "NUMERIC5_2", "Commission Rate 4"},
    {"SPCOMRTN", "SPCOMRTN", "NUMERIC5_2", "Commission on Sales Rtn."},
    {"SPCRLOCKDY", "SPCRLOCKDY", "NUMERIC3", "Over Due Days"},
    {"SPEMAIL", "SPEMAIL", "CHARACTER100", "Email"},
    {"SPMOBILE", "SPMOBILE", "CHARACTER50", "Mobile"},
};
constexpr core::TagDecl kTags[] = {
    {"Sp_cd", "SPCODE", "", core::kKeyBlock},
    {"SP_nm", "UPPER(SPNAME)", "", core::kKeyBlock},
};
constexpr core::IndexDecl kIndexes[] = {{"SPMAS.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace SPMAS_decl

namespace SPOSDTL_decl {

constexpr core::FieldDecl kFields[] = {
    {"SPNO", "SPNO", "NUMERIC6", "SpNo"},
    {"SPSPCODE", "SPSPCODE", "CHARACTER5", "Sp Code"},
    {"SPSTOCKIST", "SPSTOCKIST", "CHARACTER7", "Stockist"},
    {"SPSR", "SPSR", "CHARACTER1", "Sr"},
    {"SPINVNO", "SPINVNO", "NUMERIC6", "Invoice No"},
    {"SPDATE", "SPDATE", "DATEFSYY", "Invocie Date"},
    {"SPNETAMT", "SPNETAMT", "NUMERIC12_2", "Net Amount"},
    {"SPCASHAMT", "SPCASHAMT", "NUMERIC12_2", "Cash Amount"},
    {"SPOTHADJ", "SPOTHADJ", "NUMERIC10_2", "Other Adj"},
    {"SPCASHDT", "SPCASHDT", "DATEFSYY", "Cash Date"},
    {"SPINVSR", "SPINVSR", "CHARACTER1", "Series"},
};
constexpr core::TagDecl kTags[] = {
    {"SPOS_NO", "SPNO", "", core::kKeyBlock},
    {"SPOS_DT", "DTOS(SPDATE)+Str(SPINVNO)", "", core::kKeyBlock},
    {"SPOS_CD", "SPSPCODE+DTOS(SPDATE)", "", core::kKeyBlock},
};
constexpr core::IndexDecl kIndexes[] = {{"SPOSDTL.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace SPOSDTL_decl

// The upgrade that adds the invoice's sub-series gives every bill the default one.
Value SPOSDTL::POSTCHANGE(rt::Args a) {
    if (tables::had_field(a[0], SPOSDTL::Fld::SPINVSR()) || !tables::open_self_natural(*this)) return Value(true);
    const std::string sub_series = tables::sys_text(SYSCONSTCLASS::Msg::DEFAULTSSR(), "A");
    tables::replace_all(*this, SPOSDTL::Fld::SPINVSR(), [&] { return Value(sub_series); });
    tables::close_self(*this);
    return Value(true);
}

const rt::Class& SPMAS::static_class() {
    static const rt::Class& c =
        core::table_class<SPMAS>("SPMAS", DBFSERVER::static_class(), SPMAS_decl::kTable).build();
    return c;
}

const rt::Class& SPOSDTL::static_class() {
    static const rt::Class& c = core::table_class<SPOSDTL>("SPOSDTL", PDBFSERVER::static_class(), SPOSDTL_decl::kTable)
                                    .declared()
                                    .build();
    return c;
}

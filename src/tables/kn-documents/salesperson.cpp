/*
 * Declares the SPMAS and SPOSDTL tables with their index orders and builds their runtime classes.
 * SPMAS is pure declaration on top of DBFSERVER. SPOSDTL sits on PDBFSERVER and also has an
 * upgrade step, which fills the series column in rows from a layout that did not have it.
 */
#include "tables/kn-documents/salesperson.h"

#include "core/names.cls.h"
#include "core/tabledecl.h"
#include "settings/sysconst.names.h"
#include "tables/kit/oldstructure.h"
#include "tables/kit/selftable.h"
#include "tables/kit/settings.h"
#include "tables/kn-documents/salesperson.names.h"

namespace fsc = names::core::cls;

using rt::Value;

namespace SPMAS_decl {

constexpr core::FieldDecl kFields[] = {
    {"SPCODE", &fsc::CHARACTER5, "Code"},
    {"SPNAME", &fsc::CHARACTER30, "Name"},
    {"SPACISNO", &fsc::CHARACTER7, "Posting A/c"},
    {"SPADDRESS1", &fsc::CHARACTER30, "Address1"},
    {"SPADDRESS2", &fsc::CHARACTER30, "Address2"},
    {"SPADDRESS3", &fsc::CHARACTER30, "Address3"},
    {"SPCREDITDY", &fsc::NUMERIC3, "Credit Days"},
    {"SPCRLIMIT", &fsc::NUMERIC9_2, "Credit Limit"},
    {"SPCOMBASIS", &fsc::CHARACTER1, "Commission Basis"},
    {"SPDTBASIS", &fsc::CHARACTER1, "Date Basis"},
    {"SPVALBASIS", &fsc::CHARACTER1, "Value Basis"},
    {"SPDAYS1", &fsc::NUMERIC3, "Days 1"},
    {"SPCOMRT1", &fsc::NUMERIC5_2, "Commission Rate 1"},
    {"SPDAYS2", &fsc::NUMERIC3, "Days 2"},
    {"SPCOMRT2", &fsc::NUMERIC5_2, "Commission Rate 2"},
    {"SPDAYS3", &fsc::NUMERIC3, "Days 3"},
    {"SPCOMRT3", &fsc::NUMERIC5_2, "Commission Rate 3"},
    {"SPDAYS4", &fsc::NUMERIC3, "Days 4"},
    {"SPCOMRT4", &fsc::NUMERIC5_2, "Commission Rate 4"},
    {"SPCOMRTN", &fsc::NUMERIC5_2, "Commission on Sales Rtn."},
    {"SPCRLOCKDY", &fsc::NUMERIC3, "Over Due Days"},
    {"SPEMAIL", &fsc::CHARACTER100, "Email"},
    {"SPMOBILE", &fsc::CHARACTER50, "Mobile"},
};
// SP_nm is kept in upper case so that names sort without regard to case; text searched for in this
// order must be upper case as well.
constexpr core::TagDecl kTags[] = {
    {"Sp_cd", "SPCODE", "", core::kKeyBlock},
    {"SP_nm", "UPPER(SPNAME)", "", core::kKeyBlock},
};
constexpr core::IndexDecl kIndexes[] = {{"SPMAS.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace SPMAS_decl

namespace SPOSDTL_decl {

constexpr core::FieldDecl kFields[] = {
    {"SPNO", &fsc::NUMERIC6, "SpNo"},
    {"SPSPCODE", &fsc::CHARACTER5, "Sp Code"},
    {"SPSTOCKIST", &fsc::CHARACTER7, "Stockist"},
    {"SPSR", &fsc::CHARACTER1, "Sr"},
    {"SPINVNO", &fsc::NUMERIC6, "Invoice No"},
    {"SPDATE", &fsc::DATEFSYY, "Invocie Date"},
    {"SPNETAMT", &fsc::NUMERIC12_2, "Net Amount"},
    {"SPCASHAMT", &fsc::NUMERIC12_2, "Cash Amount"},
    {"SPOTHADJ", &fsc::NUMERIC10_2, "Other Adj"},
    {"SPCASHDT", &fsc::DATEFSYY, "Cash Date"},
    {"SPINVSR", &fsc::CHARACTER1, "Series"},
};
// In SPOS_DT the date comes first as year, month and day, so text order is date order. Str()
// aligns the number to the right with blanks, so within one day invoice 9 comes before invoice 10.
// SPOS_CD groups the rows by code and then by date.
constexpr core::TagDecl kTags[] = {
    {"SPOS_NO", "SPNO", "", core::kKeyBlock},
    {"SPOS_DT", "DTOS(SPDATE)+Str(SPINVNO)", "", core::kKeyBlock},
    {"SPOS_CD", "SPSPCODE+DTOS(SPDATE)", "", core::kKeyBlock},
};
// All three orders live in one CDX file, so the list has a single entry that points to the whole
// tag array. The tags must be declared before it.
constexpr core::IndexDecl kIndexes[] = {{"SPOSDTL.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace SPOSDTL_decl

// The upgrade that adds the invoice's sub-series gives every bill the default one.
Value SPOSDTL::POSTCHANGE(rt::Args a) {
    // The order of the two tests matters: a table that already had the column is never opened, so
    // neither early return leaves anything to close. A failed open also returns true and leaves
    // the rows as they were.
    if (tables::had_field(a[0], names::SPOSDTL::Fld::SPINVSR()) || !tables::open_self_natural(*this))
        return Value(true);
    // The setting is read once for all rows, with "A" used when none is given. SPINVSR is a single
    // character wide, so the setting has to be one character to be kept whole.
    const std::string sub_series = tables::sys_text(names::SYSCONSTCLASS::Msg::DEFAULTSSR(), "A");
    tables::replace_all(*this, names::SPOSDTL::Fld::SPINVSR(), [&] { return Value(sub_series); });
    // Reached only after open_self_natural succeeded, and it undoes that open; a new return placed
    // above it would have to close the table too.
    tables::close_self(*this);
    return Value(true);
}

const rt::Class& SPMAS::static_class() {
    // Built once, on the first call, from the constant declaration above; later calls return the
    // same class object.
    static const rt::Class& c =
        core::table_class<SPMAS>("SPMAS", DBFSERVER::static_class(), SPMAS_decl::kTable).build();
    return c;
}

const rt::Class& SPOSDTL::static_class() {
    // The parent named here must agree with the C++ base class of SPOSDTL, since the runtime class
    // takes its inherited behaviour from this argument.
    static const rt::Class& c = core::table_class<SPOSDTL>("SPOSDTL", PDBFSERVER::static_class(), SPOSDTL_decl::kTable)
                                    .declared()
                                    .build();
    return c;
}

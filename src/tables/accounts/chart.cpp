#include "tables/accounts/chart.h"

#include <cmath>

#include "core/tabledecl.h"
#include "platform/runtime/convert.h"
#include "tables/tablekit.h"
#include "util/words.h"

using rt::Value;

namespace ACCOUNT_decl {

constexpr core::FieldDecl kFields[] = {
    {"ACISNO", "ACISNO", "CHARACTER7", "AcIsNo"},
    {"ACNAME", "ACNAME", "CHARACTER40", "Name"},
    {"ACSTATION", "ACSTATION", "CHARACTER20", "Station"},
    {"ACOPBAL", "ACOPBAL", "NUMERIC15_2", "Opening Balance"},
    {"ACCURBAL", "ACCURBAL", "NUMERIC15_2", "Current Balance"},
    {"ACSCISNO", "ACSCISNO", "NUMERIC3", "Schedule Isno"},
    {"ACREPBAL", "ACREPBAL", "NUMERIC15_2", "Rep. Balance"},
    {"ACCREDITDY", "ACCREDITDY", "NUMERIC3", "Credit Days"},
    {"ACPNAME", "ACPNAME", "CHARACTER80", "Name To Print"},
};
constexpr core::TagDecl kTags[] = {
    {"AC_NM", "UPPER(ACNAME)", "", core::kKeyBlock},
    {"AC_SR", "ACISNO", "", core::kKeyBlock},
    {"AC_SC", "PADL(ACSCISNO,3,\"0\")+UPPER(ACNAME)", "", core::kKeyBlock},
};
constexpr core::IndexDecl kIndexes[] = {{"ACCOUNT.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

// The picture of the balance texts: ten places before the point.
constexpr const char* kBalancePicture = "9999999999.99";

}  // namespace ACCOUNT_decl

namespace CLDTL_decl {

constexpr core::FieldDecl kFields[] = {
    {"ACDATE", "ACDATE", "DATEFS", "Date"},
    {"ACISNO", "ACISNO", "CHARACTER7", "AcIsNo"},
    {"ACBAL", "ACBAL", "NUMERIC15_2", "Balance"},
};
constexpr core::TagDecl kTags[] = {
    {"CL_DT", "DTOS(ACDATE)+ACISNO", "", core::kKeyBlock},
    {"CL_AC", "ACISNO+DTOS(ACDATE)", "", core::kKeyBlock},
};
constexpr core::IndexDecl kIndexes[] = {{"CLDTL.CDX", kTags}};
// The index list is the class's own access (see CLDTL::INDEXLIST).
constexpr core::TableDecl kTable{kFields, {}};

}  // namespace CLDTL_decl

namespace SCHEDULE_decl {

constexpr core::FieldDecl kFields[] = {
    {"SCISNO", "SCISNO", "NUMERIC3", "IsNo"},
    {"SCNAME", "SCNAME", "CHARACTER40", "Name"},
    {"SCCODE", "SCCODE", "CHARACTER1", "Code"},
    {"SCGLFLAG", "SCGLFLAG", "LOGICALFS", "Gl Flag"},
    {"SCSDFLAG", "SCSDFLAG", "LOGICALFS", "SD Flag"},
    {"SCMISNO", "SCMISNO", "NUMERIC3", "MIsNo"},
    {"SCCURBAL", "SCCURBAL", "NUMERIC15_2", "Current Balance"},
    {"SCREPBAL", "SCREPBAL", "NUMERIC15_2", "Rep. Balance"},
    {"SCBSFLAG", "SCBSFLAG", "CHARACTER1", "BS Flag"},
    {"SCBSISNO", "SCBSISNO", "NUMERIC3", "BS IsNo"},
    {"SMBSFLAG", "SMBSFLAG", "CHARACTER1", "BS Flag"},
};
constexpr core::TagDecl kTags[] = {
    {"SC_NM", "UPPER(SCNAME)", "", core::kKeyBlock},
    {"SC_SR", "SCISNO", "", core::kKeyBlock},
    {"SC_SC", "SCMISNO", "", core::kKeyBlock},
    {"SC_BS", "SCBSFLAG", "", core::kKeyBlock},
};
constexpr core::IndexDecl kIndexes[] = {{"SCHEDULE.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace SCHEDULE_decl

// ---- ACCOUNT ------------------------------------------------------------------------------

double ACCOUNT::amount(rt::Symbol field) { return tables::num(get(field)); }

namespace ACCOUNT_decl {

// The debit column: the absolute amount when it is zero or below, else 0.
double debit_side(double a) { return a <= 0 ? std::fabs(a) : 0.0; }
// The credit column: the amount when it is above zero, else 0.
double credit_side(double a) { return a > 0 ? a : 0.0; }

}  // namespace ACCOUNT_decl

double ACCOUNT::ACDRCURBAL() { return ACCOUNT_decl::debit_side(amount("ACCURBAL"_sym)); }
double ACCOUNT::ACCRCURBAL() { return ACCOUNT_decl::credit_side(amount("ACCURBAL"_sym)); }
double ACCOUNT::ACDROPBAL() { return ACCOUNT_decl::debit_side(amount("ACOPBAL"_sym)); }
double ACCOUNT::ACCROPBAL() { return ACCOUNT_decl::credit_side(amount("ACOPBAL"_sym)); }
double ACCOUNT::ACREPDRBAL() { return ACCOUNT_decl::debit_side(amount("ACREPBAL"_sym)); }
double ACCOUNT::ACREPCRBAL() { return ACCOUNT_decl::credit_side(amount("ACREPBAL"_sym)); }

std::string ACCOUNT::ACCRDRCURBAL() {
    return ACTTRANS(Value(amount("ACCURBAL"_sym)), Value(ACCOUNT_decl::kBalancePicture));
}

std::string ACCOUNT::ACCRDROPBAL() {
    return ACTTRANS(Value(amount("ACOPBAL"_sym)), Value(ACCOUNT_decl::kBalancePicture));
}

const rt::Class& ACCOUNT::static_class() {
    using A = ACCOUNT;
    static const rt::Class& c = core::table_class<A>("ACCOUNT", DBFSERVER::static_class(), ACCOUNT_decl::kTable)
                                    .ivar("LSENDACCOUNTHEADINGOTHER", &A::LSENDACCOUNTHEADINGOTHER)
                                    .ivar("ACADDRES", &A::ACADDRES_)
                                    .method("ACCOUNTHEADINGOTHER", &A::ACCOUNTHEADINGOTHER)
                                    .access("ACDRCURBAL", &A::ACDRCURBAL)
                                    .access("ACCRCURBAL", &A::ACCRCURBAL)
                                    .access("ACDROPBAL", &A::ACDROPBAL)
                                    .access("ACCROPBAL", &A::ACCROPBAL)
                                    .access("ACREPDRBAL", &A::ACREPDRBAL)
                                    .access("ACREPCRBAL", &A::ACREPCRBAL)
                                    .access("ACCRDRCURBAL", &A::ACCRDRCURBAL)
                                    .access("ACCRDROPBAL", &A::ACCRDROPBAL)
                                    .build();
    return c;
}

// ---- SCACCOUNT ----------------------------------------------------------------------------

Value SCACCOUNT::PREINIT(rt::Args a) {
    CNAME = Value("ACCOUNT.DBF");
    return ACCOUNT::PREINIT(a);
}

const rt::Class& SCACCOUNT::static_class() {
    static const rt::Class& c = rt::ClassDef<SCACCOUNT>("SCACCOUNT", ACCOUNT::static_class())
                                    .creatable()
                                    .ivar("SCHEDULE", &SCACCOUNT::SCHEDULE_)
                                    .method("PREINIT", &SCACCOUNT::PREINIT)
                                    .build();
    return c;
}

// ---- CLDTL --------------------------------------------------------------------------------

// The declared tags, with the one difference the table keeps: the tag row of
// CL_AC carries FALSE as its second flag (the base does not read it).
Value CLDTL::INDEXLIST() {
    rt::Array files = core::build_indexes(*this, CLDTL_decl::kIndexes);
    for (const Value& file : files) {
        for (const Value& tag : file.array_value().get(3).array_value()) {
            rt::Array row = tag.array_value();
            if (rt::string_or_empty(row.get(1)) == "CL_AC") row.at(3) = Value(false);
        }
    }
    return Value(files);
}

const rt::Class& CLDTL::static_class() {
    static const rt::Class& c = core::table_class<CLDTL>("CLDTL", DBFSERVER::static_class(), CLDTL_decl::kTable)
                                    .access("INDEXLIST", &CLDTL::INDEXLIST)
                                    .build();
    return c;
}

// ---- SCHEDULE -----------------------------------------------------------------------------

const rt::Class& SCHEDULE::static_class() {
    static const rt::Class& c =
        core::table_class<SCHEDULE>("SCHEDULE", DBFSERVER::static_class(), SCHEDULE_decl::kTable).build();
    return c;
}

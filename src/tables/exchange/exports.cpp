/*
 * Supplies the code and table declarations behind some of the export classes: the combined
 * discount of the four invoice headers, the batch and supplier copies, and the remark table with
 * its upgrade step. The four SIHDRDISC methods pass their own server and field names to one shared
 * calculation, which works on the server's current record. The static_class functions tie a
 * declaration to its parent class and build the result once, on first use.
 */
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

// ---- Batches ---------------------------------------------------------------------------------

namespace EXBHEXPO_decl {

// Left empty so that the class adds nothing of its own; the columns and tags come from the parent
// given to table_class below.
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
// PADL fills the number with zeros to six digits, so text order equals number order. With CSVSR
// "B", CSVSERIES "A" and number 7 the key is "BA000007", which sorts before "BA000010".
constexpr core::TagDecl kTags[] = {{"CSV_SR", "CSVSR+CSVSERIES+PADL(CSVSEQNO,6,'0')", "", core::kKeyBlock}};
constexpr core::IndexDecl kIndexes[] = {{"CSVMSG.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace CSVMSG_decl

// ---- The classes -----------------------------------------------------------------------------

namespace exports_cpp {

// Each further percentage applies to what is left after the previous one. Discounts of 10, 5 and 2
// give 10, then 10 + 90*5/100 = 14.5, then 14.5 + 85.5*2/100 = 16.21 rather than 17. The result is
// a percentage, not an amount, and it is not rounded.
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

// The SI names are right here too, since the class answers to them whatever the stored names are.
double CMEXPORT::SIHDRDISC() {
    return exports_cpp::header_discount(*this, names::CMEXPORT::Fld::SIDISCOUNT(), names::CMEXPORT::Fld::SIDISC1(),
                                        names::CMEXPORT::Fld::SIDISC2());
}

const rt::Class& EXBHEXPO::static_class() {
    // The local static is set on the first call and reused later. Asking the parent for its
    // static_class in the same expression makes sure the parent exists first.
    static const rt::Class& c =
        core::table_class<EXBHEXPO>("EXBHEXPO", BHEXPORT::static_class(), EXBHEXPO_decl::kTable).build();
    return c;
}

// Files older than the series column get the invoice's kind letter as its
// series.
Value CSVMSG::POSTCHANGE(rt::Args a) {
    // A file that already had the column before the change keeps its values, so running the step
    // again cannot overwrite them.
    if (tables::had_field(a[0], names::CSVMSG::Fld::CSVSERIES())) return Value(true);
    DBFSERVER::OPEN({});
    go_top();
    // Order 0 walks the records as they lie in the file. CSVSERIES is part of the CSV_SR key, so
    // writing it while moving along that tag would shift records under the loop, which could then
    // pass over some or meet them twice.
    SETORDER(Value(0), Value());
    core::ui().status_text("Updating CsvMsg series Please Wait....");
    // Positions again after the order change, because the first record by tag need not be the
    // first in the file. With no records the loop ends at once.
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

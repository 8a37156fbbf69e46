/*
 * Supplies an in-memory table of bills and the list that shows it. INIT hands the array server a
 * fixed field layout and an empty set of rows, so a new table has its columns but no bills. The
 * display accesses work from the current row at each call and split a signed amount into a size
 * and a mark. BROWSERCOL names those accesses beside stored fields as grid columns, and
 * BILLARRAYBROWSER gives both the table and the columns to its grid.
 */
#include "accounts/windows/bank/billarray.h"

#include <cmath>

#include "accounts/windows/bank/billarray.names.h"
#include "accounts/windows/bank/names.cls.h"
#include "accounts/windows/bank/pdcvoucher.names.h"
#include "core/arraydecl.h"
#include "core/context.h"
#include "core/globalconst.names.h"
#include "platform/dbf/messages.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "tables/accounts/returns.names.h"
#include "tables/common/category.names.h"
#include "tables/common/views/stockviews.names.h"
#include "ui/grid/browser.h"
#include "util/context.h"

using rt::Value;

// The bills array's fields, {name, type, length, decimals}.
namespace BILLARRAYSERVER_decl {

constexpr core::ArrayFieldDecl kFields[] = {
    {"VTSERIES", "C", 3, 0}, {"VHNO", "C", 6, 0},     {"ISNO", "C", 2, 0},      {"VHDATE", "D", 8, 0},
    {"DUEAMT", "N", 14, 2},  {"AMOUNT", "N", 14, 2},  {"REFVNO", "C", 12, 0},   {"CUCODE", "C", 7, 0},
    {"CUNAME", "C", 30, 0},  {"BILLNO", "N", 6, 0},   {"AMTRECD", "N", 10, 2},  {"REBATE", "N", 8, 2},
    {"INTR", "N", 8, 2},     {"SELECTED", "L", 1, 0}, {"DISCOUNT", "N", 10, 2}, {"DUEDATE", "D", 8, 0},
};

}  // namespace BILLARRAYSERVER_decl

namespace billarray_cpp {

// Bound as a reference so that the array type and its length survive; a plain auto copy would
// decay to a pointer.
constexpr const auto& kBillFields = BILLARRAYSERVER_decl::kFields;

// A value that is not a number counts as 0, so the amount accesses show it as 0 with the mark
// "Cr.".
double field_number(BILLARRAYSERVER& s, rt::Symbol f) {
    const Value v = s.field(s.field_index(f));
    return v.is_number() ? v.number_value() : 0.0;
}
std::string field_string(BILLARRAYSERVER& s, rt::Symbol f) { return rt::string_or_empty(s.field(s.field_index(f))); }
Value column(const char* caption, const rt::Symbol& field, int width) {
    return Value(rt::Array{Value(caption), Value(field), Value(width)});
}

}  // namespace billarray_cpp

using namespace billarray_cpp;

Value BILLARRAYSERVER::INIT(rt::Args) {
    return gui::BARRAYSERVER::INIT({Value(core::array_structure(kBillFields)), Value(rt::Array())});
}

// The symbol is borrowed from another class's names, but it is looked up among this server's own
// fields.
double BILLARRAYSERVER::ABSAMOUNT() { return std::fabs(field_number(*this, names::STOCKDETAILSERVER::Msg::AMOUNT())); }
double BILLARRAYSERVER::ABSDUEAMT() { return std::fabs(field_number(*this, names::INTCRDR::Fld::DUEAMT())); }
// Only a negative amount is a debit: -250 shows as 250 and "Dr.", while zero takes "Cr.".
std::string BILLARRAYSERVER::AMOUNTCRDR() {
    return field_number(*this, names::STOCKDETAILSERVER::Msg::AMOUNT()) < 0 ? "Dr." : "Cr.";
}
std::string BILLARRAYSERVER::DUEAMTCRDR() {
    return field_number(*this, names::INTCRDR::Fld::DUEAMT()) < 0 ? "Dr." : "Cr.";
}
double BILLARRAYSERVER::DISCAMT() { return field_number(*this, names::BILLARRAYSERVER::Fld::DISCOUNT()); }

// With series "DP " and reference "INV/001234", the last six characters give "DP -001234", then
// padded to 13. A reference of six characters or fewer keeps its field's blanks, which the final
// cut removes if they run past 13.
std::string BILLARRAYSERVER::PRNBILLNO() {
    std::string no = field_string(*this, names::BILLARRAYSERVER::Fld::REFVNO());
    if (rt::alltrim(no).empty()) no = field_string(*this, names::PDCVOUCHER::Msg::VHNO());
    const std::string trimmed = rt::alltrim(no);
    if (trimmed.size() > 6) no = trimmed.substr(trimmed.size() - 6);
    return rt::padr(field_string(*this, ::names::BILLARRAYSERVER::Fld::VTSERIES()) + "-" + no, 13).substr(0, 13);
}

int32_t BILLARRAYSERVER::COUNT() {
    return static_cast<int32_t>(last_rec());
}

rt::Array BILLARRAYSERVER::BROWSERCOL() {
    rt::Array cols{column("Bill No", ::names::BILLARRAYSERVER::Msg::PRNBILLNO(), 14),
                   column("Date", names::BILLARRAYSERVER::Fld::VHDATE(), 11),
                   column("Customer", names::BILLARRAYSERVER::Fld::CUNAME(), 20),
                   column("Bill Amount", ::names::BILLARRAYSERVER::Msg::ABSAMOUNT(), 14),
                   column("  ", ::names::BILLARRAYSERVER::Msg::AMOUNTCRDR(), 3),
                   column("Due Amount", ::names::BILLARRAYSERVER::Msg::ABSDUEAMT(), 14),
                   column("  ", ::names::BILLARRAYSERVER::Msg::DUEAMTCRDR(), 3),
                   column("Due Date", names::BILLARRAYSERVER::Fld::DUEDATE(), 11)};
    // Read when the columns are built, so columns already handed to a grid do not follow a later
    // change of the setting.
    if (rt::is_true(core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::SHOWDISCRCPT())))
        cols.add(column("Disc.Amt", names::BILLARRAYSERVER::Fld::DISCOUNT(), 14));
    return cols;
}

const rt::Class& BILLARRAYSERVER::static_class() {
    using S = BILLARRAYSERVER;
    // Built once, on the first call; the base class's definition is obtained first because it is
    // an argument.
    static const rt::Class& c =
        rt::ClassDef<S>("BILLARRAYSERVER", gui::BARRAYSERVER::static_class()).creatable().declared().build();
    return c;
}

Value BILLARRAYBROWSER::POSTINIT(rt::Args a) {
    rt::Ref<BILLARRAYSERVER> bills =
        rt::ref_cast<BILLARRAYSERVER>(rt::create(names::accounts_windows_bank::cls::BILLARRAYSERVER()));
    // The grid receives its table and columns before the base step runs. The empty values hold the
    // places of arguments not given, as the columns go fifth.
    if (ui::TBBROWSER* g = grid()) g->USEWITHFS({Value(bills), Value(), Value(), Value(), Value(bills->BROWSERCOL())});
    return ui::TBTABLE::POSTINIT(a);
}

const rt::Class& BILLARRAYBROWSER::static_class() {
    static const rt::Class& c =
        rt::ClassDef<BILLARRAYBROWSER>("BILLARRAYBROWSER", ui::TBTABLE::static_class()).creatable().build();
    return c;
}

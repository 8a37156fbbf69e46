/*
 * Declares the columns and index tags of the C_BATCH table and answers questions about its current
 * row: quantities as text, expiry, near expiry and stock. Both expiry tests, whether called as
 * plain functions or through the table's methods, end in one comparison of day numbers in
 * qx_batch. That comparison takes its rules from the system settings on each call, so a changed
 * setting counts at once. The same holds for the tags, which are chosen by stock basis whenever
 * the index list is asked for. PRECHANGE stands apart: it works on the old file during a layout
 * upgrade.
 */
#include "tables/qx-masters/batch.h"

#include "core/context.h"
#include "core/globalconst.names.h"
#include "core/names.cls.h"
#include "core/tabledecl.h"
#include "core/ui.h"
#include "platform/dbf/names.cls.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/transform.h"
#include "settings/sysconst.names.h"
#include "tables/kit/batchkey.h"
#include "tables/kit/selftable.h"
#include "tables/qx-masters/batch.names.h"
#include "util/context.h"
#include "util/words.h"

namespace fsc = names::core::cls;
namespace dbfsc = names::platform_dbf::cls;

using rt::Value;

namespace qx_batch {

// DTOS writes a date as YYYYMMDD, so the text order of the keys within a product is also date
// order. The expressions name the stored columns, such as BHPDCODE, and not the second names, such
// as PDCD.
std::string px_expiry(DBFSERVER&) {
    return "BHPDCODE+DTOS(BHEXPIRY)+" + tables::batch_key_part(::names::C_BATCH::Fld::BHNO());
}
std::string px_stock(DBFSERVER&) {
    return "BHPDCODE+DTOS(BHSTOCKDT)+" + tables::batch_key_part(::names::C_BATCH::Fld::BHNO());
}
std::string pb(DBFSERVER&) { return "BHPDCODE+" + tables::batch_key_part(::names::C_BATCH::Fld::BHNO()); }

// A whole number right- or left-aligned in six characters.
std::string right6(const Value& v) { return rt::padl(rt::alltrim(rt::str(v)), 6); }
// Trimming comes before padding, since blanks left in front of the number would spoil the
// alignment.
std::string left6(const Value& v) { return rt::padr(rt::alltrim(rt::str(v)), 6); }

// The expiry placed on its day of the month by the settings.
int32_t expiry_day(int32_t expiry) {
    // Only the year and month of the stored expiry matter; its own day is dropped. An expiry of
    // 10/03/2015 becomes 31/03/2015 under "L", 15/03/2015 under "M" and 01/03/2015 under any other
    // rule.
    rt::Ymd d = rt::day_to_ymd(expiry);
    std::string rule = rt::string_or_empty(core::setting(GOSYSCONST, names::SYSCONSTCLASS::Msg::DATEFOREXP()));
    int day = 1;
    if (rule == "L")
        day = NTOTDAYOFMONTH(Value::date(expiry));
    else if (rule == "M")
        day = 15;
    return rt::ymd_to_day(d.year, d.month, day);
}

// The as-on date of the tests: the one passed, else the first of the working month.
int32_t as_on_day(const Value& as_on) {
    // Only NIL falls back on the working month. Any other value that is not a date counts as day
    // 0.
    if (!as_on.is_nil()) return as_on.is_date() ? as_on.date_value() : 0;
    Value today = core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::CURRENTDATE());
    rt::Ymd d = rt::day_to_ymd(today.is_date() ? today.date_value() : rt::today());
    return rt::ymd_to_day(d.year, d.month, 1);
}

bool expired_by(const Value& expiry, const Value& as_on, int32_t days_ahead) {
    if (!core::flag(GOSYSCONST, names::SYSCONSTCLASS::Msg::USEEXPIRY())) return false;
    // An empty expiry means that the batch does not expire, so it must be turned away before day 0
    // can pass for a very old date.
    if (!expiry.is_date() || expiry.date_value() == 0) return false;
    // The expiry day itself counts as expired. Under "L" a batch of March 2015 stands at
    // 31/03/2015: without an as-on date it is good throughout March, when the test day is
    // 01/03/2015, and expired from April, when it is 01/04/2015.
    return expiry_day(expiry.date_value()) <= as_on_day(as_on) + days_ahead;
}

std::string batch_word() {
    // Returned as stored, with any padding; trimming is left to the caller.
    return rt::string_or_empty(core::setting(GOSYSCONST, names::SYSCONSTCLASS::Msg::BHPRMPT()));
}

}  // namespace qx_batch

namespace C_BATCH_decl {

// Where a row has two names, the first is the one the code uses and the second the stored column.
// A row with a single name uses it for both.
constexpr core::FieldDecl kFields[] = {
    {"BHNO", &fsc::BNOWIDTHFS, "Batch No."},
    {"PDCD", "BHPDCODE", &fsc::CHARACTER12, "Product Code"},
    {"BHSTOCKDT", &dbfsc::DATEFS, "Stock Date"},
    {"EXPIRY", "BHEXPIRY", &dbfsc::DATEFS, "Expiry Date"},
    {"MRP", "BHMRP", &fsc::RATEFS, "M.R.P."},
    {"BHLTI", &fsc::LOGICALFS, "Local Tax Incl."},
    {"PURRT", "BHPPRICE", &fsc::RATEFS, "Purchase Price"},
    {"TRADERT", "BHTPRICE", &fsc::RATEFS, "Trade Price"},
    {"SALRT", "BHSPRICE", &fsc::RATEFS, "Sales Price"},
    {"BHIPRICE", &fsc::RATEFS, "Inst. Price"},
    {"NETRT", "BHNPRICE", &fsc::RATEFS, "Net Price"},
    {"OPQTY1", "BHOPQTY", &fsc::NUMERIC8, "Opening Qty."},
    {"OPFRQTY", "BHOPFRQTY", &fsc::NUMERIC12_4, "Opening Free Qty."},
    {"BHTRANSFER", &fsc::NUMERIC8, "Transfer"},
    {"BHFRTRANS", &fsc::NUMERIC10_2, "Free Transfer"},
    {"CURQTY1", "BHCURQTY", &fsc::NUMERIC8, "Current Qty."},
    {"CURFRQTY", "BHCURFRQTY", &fsc::NUMERIC12_4, "Current Free Qty."},
    {"EXDUTY", "BHEXDUTY", &fsc::NUMERIC9_4, "Excise Duty"},
    {"TPR", "BHTPR", &fsc::NUMERIC7_2, "TPR"},
    {"BHBOXSIZE", &fsc::NUMERIC10, "Boxsize"},
    {"MFGDATE", "BHMFG", &dbfsc::DATEFS, "Manufacturing Date"},
    {"BHINACTIVE", &dbfsc::LOGICFS, "Inactive Flag"},
    {"BHSTXSEQNO", &fsc::CHARACTER7, "Tax Type For Sale"},
    {"BHPTXSEQNO", &fsc::CHARACTER7, "Tax Type For Purchase"},
    {"BHPART", &fsc::CHARACTER20, "Scheme Qty"},
    {"OPQTY2", "BHOPQTY2", &fsc::NUMERIC8, "Opening Qty.2"},
    {"CURQTY2", "BHCURQTY2", &fsc::NUMERIC8, "Current Qty.2"},
    {"LT", &fsc::CHARACTER1, "Local Tax"},
    {"LTRT", &fsc::NUMERIC5_2, "Local Tax Rate"},
    {"PURRTINCTX", &fsc::LOGICALFS, "Purchase Rate Includes Tax"},
    {"VATPERUNIT", &fsc::RATEFS, "VAT Per Unit"},
    {"ADJQTY1", &fsc::NUMERIC15, "Adjustment Qty."},
    {"ADJQTY2", &fsc::NUMERIC15, "Adjustment Qty2"},
    {"LOTNO", &fsc::NUMERIC15, "BarCode"},
    {"BHMFGCD", &fsc::CHARACTER7, "Group"},
};
// Stock basis 1, "Expiry Date + Batch No".
constexpr core::TagDecl kByExpiry[] = {
    {"BH_PX", qx_batch::px_expiry}, {"BH_PB", qx_batch::pb}, {"BH_NO", "BHNO"},
    {"BH_BP", "BHNO+BHPDCODE"},     {"BH_LN", "LOTNO"},
};
// Any other stock basis: "Stock Date (FIFO)".
constexpr core::TagDecl kByStockDate[] = {{"BH_PX", qx_batch::px_stock}, {"BH_PB", qx_batch::pb}};
// Both tag sets go to the same C_BATCH.CDX and share the tag names BH_PX and BH_PB. An order set
// by BH_PX thus follows expiry or stock date according to the basis, while BH_NO, BH_BP and BH_LN
// exist only under basis 1.
constexpr core::IndexDecl kExpiryIndexes[] = {{"C_BATCH.CDX", kByExpiry}};
constexpr core::IndexDecl kStockDateIndexes[] = {{"C_BATCH.CDX", kByStockDate}};
constexpr core::TableDecl kTable{kFields, {}};

}  // namespace C_BATCH_decl

bool ISCEXPIREDBH(const Value& expiry, const Value& as_on) { return qx_batch::expired_by(expiry, as_on, 0); }

bool ISCNEAREXPIREDBH(const Value& expiry, const Value& as_on) {
    // A missing or non-numeric limit counts as 0 days, which makes this test equal to
    // ISCEXPIREDBH.
    Value days = core::setting(GOSYSCONST, names::SYSCONSTCLASS::Msg::EXPLIMIT(), Value(0));
    return qx_batch::expired_by(expiry, as_on, days.is_number() ? static_cast<int32_t>(days.as_int()) : 0);
}

int32_t NTOTDAYOFMONTH(const Value& date) {
    // A value that is not a date gets 31 too, like the empty date.
    if (!date.is_date() || date.date_value() == 0) return 31;
    rt::Ymd d = rt::day_to_ymd(date.date_value());
    switch (d.month) {
        case 4:
        case 6:
        case 9:
        case 11:
            return 30;
        case 2:
            return d.year % 4 == 0 ? 29 : 28;
        default:
            return 31;
    }
}

Value C_BATCH::INDEXLIST() {
    Value basis = core::setting(GOSYSCONST, names::SYSCONSTCLASS::Msg::STOCKBASIS(), Value(1));
    // A missing setting defaults to 1 and so to expiry order; a value that is not a number selects
    // stock date.
    bool by_expiry = basis.is_number() && basis.number_value() == 1;
    return Value(core::build_indexes(*this, by_expiry
                                                ? std::span<const core::IndexDecl>(C_BATCH_decl::kExpiryIndexes)
                                                : std::span<const core::IndexDecl>(C_BATCH_decl::kStockDateIndexes)));
}

// With 12 and 5 the text is "    12 - 5     ": six characters, the dash with its blanks, and six
// more, so that rows line up in a list.
std::string C_BATCH::CURQTY() {
    return qx_batch::right6(get(::names::C_BATCH::Fld::CURQTY1())) + " - " +
           qx_batch::left6(get(::names::C_BATCH::Fld::CURQTY2()));
}
std::string C_BATCH::OPQTY() {
    return qx_batch::right6(get(::names::C_BATCH::Fld::OPQTY1())) + " - " +
           qx_batch::left6(get(::names::C_BATCH::Fld::OPQTY2()));
}
// Keeps the last five characters of the date text: 10/03/2015 gives "03/15", and an empty date
// gives "  /  ".
std::string C_BATCH::EXPDT() { return rt::right(DTOC2(get(::names::C_BATCH::Fld::EXPIRY())), 5); }
std::string C_BATCH::MFGDT() { return rt::right(DTOC2(get(::names::C_BATCH::Fld::MFGDATE())), 5); }

// Tests the current row, so the table must be positioned first. The answer is the same whether or
// not the box is shown.
bool C_BATCH::EXPIREDBATCH(const Value& as_on, const Value& message) {
    bool expired = ISCEXPIREDBH(get(::names::C_BATCH::Fld::EXPIRY()), as_on);
    if (expired && rt::is_true(message))
        core::ui().info_box(GOMAINWINDOW, "Expiry",
                            "This " + rt::alltrim(qx_batch::batch_word()) + " Has already Expired");
    return expired;
}

// With a limit of 0 or more, an expired batch also counts as near expiry and gets this message. A
// caller that must tell the two apart asks EXPIREDBATCH first.
bool C_BATCH::NEAREXPIREDBATCH(const Value& as_on, const Value& message) {
    bool near = ISCNEAREXPIREDBH(get(::names::C_BATCH::Fld::EXPIRY()), as_on);
    if (near && rt::is_true(message))
        core::ui().info_box(GOMAINWINDOW, "Expiry", "This " + rt::alltrim(qx_batch::batch_word()) + " Has Near Expiry");
    return near;
}

bool C_BATCH::HAVINGQTY(const Value& message) {
    // The two units are tested separately and not added up: -2 and 3 count as stock, while -2 and
    // 0 do not.
    auto positive = [](const Value& v) { return v.is_number() && v.number_value() > 0; };
    if (positive(get(::names::C_BATCH::Fld::CURQTY1())) || positive(get(::names::C_BATCH::Fld::CURQTY2()))) return true;
    if (rt::is_true(message))
        core::ui().info_box(GOMAINWINDOW, "Stock", "This " + qx_batch::batch_word() + " Has no Stock");
    return false;
}

Value C_BATCH::PRECHANGE(rt::Args) {
    if (!tables::open_self_ordered(*this, true)) return Value(true);  // another station holds it: nothing to pack
    bool opfrqty1 = false, freeqty = false, opfrqty = false;
    // Looks at the columns of the file as it stands on disk, because the declared layout would not
    // tell an older file from a newer one. Names are compared whole, so OPFRQTY1 does not pass for
    // OPFRQTY.
    for (const Value& r : GETDBSTRUCT()) {
        std::string name = rt::string_or_name(r.array_value().get(1));
        opfrqty1 = opfrqty1 || name == "OPFRQTY1";
        freeqty = freeqty || name == "FREEQTY";
        opfrqty = opfrqty || name == "OPFRQTY";
    }
    // Packing drops the rows marked as deleted. It happens for a file with OPFRQTY1 but no
    // FREEQTY, or with FREEQTY but no OPFRQTY; a file with all three columns, or none of them, is
    // left as it is.
    if ((opfrqty1 && !freeqty) || (freeqty && !opfrqty)) pack();
    // Closed again once the pack is done, so that the table is not left open when the upgrade goes
    // on.
    CLOSE();
    return Value(true);
}

const rt::Class& C_BATCH::static_class() {
    using T = C_BATCH;
    // Built once, on the first call; later calls return the same class.
    static const rt::Class& c = core::table_class<T>("C_BATCH", DBFSERVER::static_class(), C_BATCH_decl::kTable)
                                    .declared()
                                    .build();
    return c;
}

namespace tables {

void register_expiry_functions() {
    // The closing numbers allow one or two arguments, since the as-on date may be left out.
    rt::register_function(
        "ISCEXPIREDBH", [](rt::Args a) { return Value(ISCEXPIREDBH(a[0], a[1])); }, 1, 2);
    rt::register_function(
        "ISCNEAREXPIREDBH", [](rt::Args a) { return Value(ISCNEAREXPIREDBH(a[0], a[1])); }, 1, 2);
    rt::register_function(
        "NTOTDAYOFMONTH", [](rt::Args a) { return Value(NTOTDAYOFMONTH(a[0])); }, 1, 1);
}

}  // namespace tables

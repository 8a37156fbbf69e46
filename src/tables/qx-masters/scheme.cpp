/*
 * Describes quantity schemes, where a base quantity earns a free quantity between two dates, and
 * turns them into short texts. C_SCHMST and C_CSCHMS share one column list but have separate index
 * files. PRNSCHEME formats the current row, and GETTOTSCHEMES walks a product's rows and calls it
 * for each one that applies. CPDSCHMAS and PDCSCHMAS are views over these two files that add the
 * product's name and packing from a product table held in PD1MSTTBL.
 */
#include "tables/qx-masters/scheme.h"

#include "core/names.cls.h"
#include "core/tabledecl.h"
#include "platform/dbf/names.cls.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/text.h"
#include "tables/common/product.names.h"
#include "tables/kit/attached.h"
#include "tables/kit/values.h"
#include "tables/qx-masters/product.names.h"
#include "tables/qx-masters/scheme.names.h"
#include "util/words.h"

namespace fsc = names::core::cls;
namespace dbfsc = names::platform_dbf::cls;

using rt::Value;

namespace C_SCHMST_decl {

// C_CSCHMS has the same columns.
constexpr core::FieldDecl kFields[] = {
    {"PDCD", &fsc::CHARACTER12, "Product Code"},   {"IDATE", &dbfsc::DATEFS, "Start Date"},
    {"FDATE", &dbfsc::DATEFS, "End Date"},        {"BASEQTY", &fsc::NUMERIC7_2, "Base Qty."},
    {"FREEQTY", &fsc::NUMERIC7_2, "Free Qty."}, {"REMARK", &fsc::CHARACTER80, "Remark"},
};
// DTOS gives year, month and day as digits and STR right-aligns the quantity, so text order is
// also order by date and amount: 7 March 2015 with 10 gives "20150307" and "  10.00".
// GETTOTSCHEMES relies on this order.
constexpr core::TagDecl kTags[] = {{"SC_PD", "PDCD+DTOS(IDATE)+STR(BASEQTY,7,2)"}};
constexpr core::IndexDecl kIndexes[] = {{"C_SCHMST.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace C_SCHMST_decl

namespace C_CSCHMS_decl {

constexpr core::TagDecl kTags[] = {{"SCC_PD", "PDCD+DToS(IDATE)+Str(BASEQTY,7,2)", "", core::kKeyBlock}};
constexpr core::IndexDecl kIndexes[] = {{"C_CSCHMS.CDX", kTags}};
// Uses C_SCHMST's column list itself, so a change there alters both tables.
constexpr core::TableDecl kTable{C_SCHMST_decl::kFields, kIndexes};

}  // namespace C_CSCHMS_decl

namespace qx_scheme {

// A quantity as the scheme text shows it: whole numbers without decimals,
// others with their decimals, trailing zeros dropped ("10", "2.5").
std::string quantity(const Value& v) {
    double x = tables::num(v);
    std::string t = rt::format_number(x, 0, 2);
    // Zeros may only go when there is a decimal point; without this test "10" would shrink to "1".
    // "2.50" loses one zero, and a text ending in ".00" loses the point as well.
    if (t.find('.') != std::string::npos) {
        while (t.back() == '0') t.pop_back();
        if (t.back() == '.') t.pop_back();
    }
    return t;
}

// An omitted or non-numeric width takes the default.
int64_t width(const Value& v, int64_t dflt) { return v.is_number() ? v.as_int() : dflt; }

}  // namespace qx_scheme

// The length is fixed at both widths plus one. With the defaults 5 and 3, a scheme of 10 plus 1
// gives "   10+1  ": base right-aligned, free left-aligned. A longer number is cut to its leftmost
// characters.
std::string C_SCHMST::PRNSCHEME(const Value& base_width, const Value& free_width) {
    const int64_t bw = qx_scheme::width(base_width, 5), fw = qx_scheme::width(free_width, 3);
    std::string base = rt::left(rt::padl(qx_scheme::quantity(get(names::C_SCHMST::Fld::BASEQTY())), bw), bw);
    std::string free = rt::left(rt::padl(qx_scheme::quantity(get(names::C_SCHMST::Fld::FREEQTY())), fw), fw);
    return base + "+" + rt::padr(rt::alltrim(free), fw);
}

// Lists a product's schemes from the latest start date back. Without a date, all rows are returned
// with their start and end dates added; with a date, only the schemes running that day, without
// dates; with an empty date, all rows, also without dates.
rt::Array C_SCHMST::GETTOTSCHEMES(rt::Args a) {
    const std::string code = rt::string_or_empty(a[0]);
    const bool dated = !a[1].is_nil();
    const Value& date = a[1];
    rt::Array out;
    // Just after the product's last row in key order.
    std::string after = code.substr(0, std::min<size_t>(code.size(), 11));
    // For a code padded to 12 characters, the last one is raised by one: a final blank becomes
    // "!", which sorts behind all keys of that product.
    if (!code.empty()) after += static_cast<char>(static_cast<unsigned char>(code.back()) + 1);
    // The soft search stops at the first key at or beyond this value, or at the end of the file,
    // so one step back reaches the product's last row.
    seek(Value(after), true);
    skip(-1);
    const std::string wanted = rt::alltrim(code);
    const bool any_date = !date.is_date() || date.is_empty();
    for (; !bof(); skip(-1)) {
        if (rt::alltrim(rt::string_or_empty(get(names::C_SCHMST::Fld::PDCD()))) != wanted) break;
        const Value from = get(names::C_SCHMST::Fld::IDATE()), to = get(names::C_SCHMST::Fld::FDATE());
        // An empty date takes every row (no end date lies before it).
        if (dated && !any_date) {
            // Both limits are inclusive, and an empty start or end date leaves that side open.
            const bool started = from.is_empty() || from.date_value() <= date.date_value();
            const bool running = to.is_empty() || to.date_value() >= date.date_value();
            if (!started || !running) continue;
        }
        std::string text = PRNSCHEME(Value(4), Value(3));
        if (!dated) text += " " + DTOC2(from) + " " + DTOC2(to);
        out.add(Value(text));
    }
    return out;
}

// Passes the current scheme row's product code on each call, so the answer follows the record
// position.
Value CPDSCHMAS::SMPDNAME() {
    return tables::attached_field(PD1MSTTBL, get(names::C_SCHMST::Fld::PDCD()), names::C_PD1MST::Fld::PDNAME());
}
Value CPDSCHMAS::SMPDPACKING() {
    return tables::attached_field(PD1MSTTBL, get(names::C_SCHMST::Fld::PDCD()), names::PRODUCT::Fld::PDPACKING());
}
Value PDCSCHMAS::SMPDNAME() {
    return tables::attached_field(PD1MSTTBL, get(names::C_CSCHMS::Fld::PDCD()), names::C_PD1MST::Fld::PDNAME());
}
Value PDCSCHMAS::SMPDPACKING() {
    return tables::attached_field(PD1MSTTBL, get(names::C_CSCHMS::Fld::PDCD()), names::PRODUCT::Fld::PDPACKING());
}

Value CPDSCHMAS::PREINIT(rt::Args a) {
    // Set before the inherited PREINIT runs, so that it already finds the file name of the scheme
    // table.
    CNAME = Value("C_SCHMST.DBF");
    return C_SCHMST::PREINIT(a);
}

Value PDCSCHMAS::PREINIT(rt::Args a) {
    CNAME = Value("C_CSCHMS.DBF");
    return C_CSCHMS::PREINIT(a);
}

const rt::Class& C_SCHMST::static_class() {
    static const rt::Class& c =
        core::table_class<C_SCHMST>("C_SCHMST", DBFSERVER::static_class(), C_SCHMST_decl::kTable)
            .declared()
            .build();
    return c;
}

const rt::Class& C_CSCHMS::static_class() {
    static const rt::Class& c =
        core::table_class<C_CSCHMS>("C_CSCHMS", DBFSERVER::static_class(), C_CSCHMS_decl::kTable).build();
    return c;
}

const rt::Class& CPDSCHMAS::static_class() {
    using T = CPDSCHMAS;
    // Built on C_SCHMST's class and without a table declaration of its own; columns and orders
    // come from the parent.
    static const rt::Class& c = rt::ClassDef<T>("CPDSCHMAS", C_SCHMST::static_class())
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}

const rt::Class& PDCSCHMAS::static_class() {
    using T = PDCSCHMAS;
    static const rt::Class& c = rt::ClassDef<T>("PDCSCHMAS", C_CSCHMS::static_class())
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}

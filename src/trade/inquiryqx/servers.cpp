/*
 * Builds four in-memory grid servers from constant column tables. Each table is used twice: INIT
 * turns it into the structure handed to the base server, and static_class turns it into one read
 * and one write property per column. Both property kinds go through get_column and put_column,
 * which find the column by name on every call. UPDATEDATA writes a whole transaction line through
 * the same put_column and then commits, so single and bulk writes follow one path.
 */
#include "trade/inquiryqx/servers.h"

#include <functional>
#include <iterator>
#include <span>

#include "core/arraydecl.h"
#include "platform/dbf/messages.h"
#include "tables/kit/batchkey.h"
#include "trade/inquiryqx/servers.names.h"

// The servers' columns, {name, type, length, decimals, the spelling the
// structure holds}, in their order.
namespace CSTARRAYSERVER_decl {
// The fifth entry is given only where the structure's spelling differs from the property name:
// DISC is the property, "Disc" the column. The order here is the column order of the structure,
// not the argument order of UPDATEDATA.
constexpr core::ArrayFieldDecl kFields[] = {
    {"STSR", "C", 1, 0},
    {"TRANTYPE", "C", 10, 0},
    {"STSEQSR", "C", 1, 0},
    {"STSEQNO", "N", 6, 0},
    {"STDATE", "D", 12, 0},
    {"STPDNAME", "C", 40, 0},
    {"BHNO", "C", 0, 0},  // as wide as the settings' batch numbers (INIT)
    {"QTY1", "N", 12, 2},
    {"QTY2", "N", 12, 2},
    {"SCHBASEQTY", "N", 7, 2},
    {"SCHFREEQTY", "N", 7, 2},
    {"NETRT", "N", 10, 2},
    {"AMT", "N", 12, 2},
    {"DISC", "N", 5, 2, "Disc"},
    {"NETDISC", "N", 5, 2, "NetDisc"},
    {"DUEDATE", "D", 12, 0, "DueDate"},
};
static_assert(core::spelt_as_named(kFields));
}  // namespace CSTARRAYSERVER_decl

namespace SUPQRYSERVER_decl {
// Quantities are text columns of 12 characters, so they cannot be summed as they stand; the two
// amounts are numeric.
constexpr core::ArrayFieldDecl kFields[] = {
    {"PDSELECTED", "L", 1, 0}, {"PDCD", "C", 7, 0},    {"PDNAME", "C", 40, 0}, {"PDPACKING", "C", 10, 0},
    {"PDPQTY", "C", 12, 0},    {"PDPAMT", "N", 15, 2}, {"PDRQTY", "C", 12, 0}, {"PDRAMT", "N", 15, 2},
};
}  // namespace SUPQRYSERVER_decl

namespace CDATEDETAILSERVER_decl {
// MDATE is two characters of text, not a date value.
constexpr core::ArrayFieldDecl kFields[] = {{"MDATE", "C", 2, 0, "mDate"}, {"AMOUNT", "N", 12, 2, "Amount"}};
static_assert(core::spelt_as_named(kFields));
}  // namespace CDATEDETAILSERVER_decl

namespace CMONTHDETAILSERVER_decl {
constexpr core::ArrayFieldDecl kFields[] = {{"MONTH", "C", 20, 0, "Month"}, {"AMOUNT", "N", 12, 2, "Amount"}};
static_assert(core::spelt_as_named(kFields));
}  // namespace CMONTHDETAILSERVER_decl

namespace inquiryqx_servers {

rt::Value columns(std::span<const core::ArrayFieldDecl> fields) { return rt::Value(core::array_structure(fields)); }

// Index 0 means the server has no such column; the result is then an empty value.
rt::Value get_column(gui::BARRAYSERVER& s, rt::Symbol name) {
    const int i = s.field_index(name);
    return i ? s.field(i) : rt::Value();
}

// Returns the value given even when the column is unknown and nothing was stored. The notification
// follows the store, so whoever is told reads the new value.
rt::Value put_column(gui::BARRAYSERVER& s, rt::Symbol name, const rt::Value& v) {
    if (const int i = s.field_index(name)) {
        s.set_field(i, v);
        s.notify(1);
    }
    return v;
}

// Each declared column as a property of the current row.
template <class S>
void column_properties(rt::ClassDef<S>& def, std::span<const core::ArrayFieldDecl> fields) {
    for (const core::ArrayFieldDecl& f : fields) {
        // Captured by value in both lambdas below, which live on in the class definition after
        // this loop has ended.
        const rt::Symbol sym(f.name);
        def.access(f.name, std::function<rt::Value(S&)>([sym](S& s) { return get_column(s, sym); }));
        def.assign(f.name, std::function<rt::Value(S&, const rt::Value&)>(
                               [sym](S& s, const rt::Value& v) { return put_column(s, sym, v); }));
    }
}

}  // namespace inquiryqx_servers

namespace trade {

using inquiryqx_servers::columns;
using rt::Value;

Value CSTARRAYSERVER::INIT(rt::Args) {
    rt::Array structure;
    for (const core::ArrayFieldDecl& f : CSTARRAYSERVER_decl::kFields) {
        // The table's 0 for BHNO is only a placeholder: the width is known at run time, which is
        // why this INIT builds its structure itself instead of calling columns().
        const int length = f.name == Fld::BHNO().view() ? tables::bhno_width() : f.length;
        structure.add(
            Value(rt::Array{Value(f.stored ? f.stored : f.name), Value(f.type), Value(length), Value(f.decimals)}));
    }
    return gui::BARRAYSERVER::INIT({Value(structure), Value(rt::Array())});
}

Value CSTARRAYSERVER::UPDATEDATA(rt::Args a) {
    // An argument left out reads as empty, and its column is overwritten with that empty value
    // rather than left alone.
    auto arg = [&](size_t i) { return i < a.size() ? a[i] : Value(); };
    // Only a logical true appends; with anything else the current row is overwritten. The append
    // must come before the writes below, which go to the current row.
    if (arg(0).is_logical() && arg(0).logical_value()) {
        append(rt::Array());
        notify(9);
    }
    // The arguments come in their own order: the type before the series.
    static constexpr rt::NameConstant kTargets[] = {&Fld::TRANTYPE, &Fld::STSR,       &Fld::STSEQSR,    &Fld::STSEQNO,
                                                    &Fld::STDATE,   &Fld::STPDNAME,   &Fld::BHNO,       &Fld::QTY1,
                                                    &Fld::QTY2,     &Fld::SCHBASEQTY, &Fld::SCHFREEQTY, &Fld::NETRT,
                                                    &Fld::AMT,      &Fld::DISC,       &Fld::NETDISC};
    // Argument 0 is the append flag, hence i + 1: TRANTYPE takes argument 1, STSR argument 2, and
    // NETDISC argument 15.
    for (size_t i = 0; i < std::size(kTargets); ++i) inquiryqx_servers::put_column(*this, kTargets[i](), arg(i + 1));
    commit();
    return Value();
}

// Arguments are ignored; the server starts with its columns and no rows.
Value SUPQRYSERVER::INIT(rt::Args) {
    return gui::BARRAYSERVER::INIT({columns(SUPQRYSERVER_decl::kFields), Value(rt::Array())});
}

Value CDATEDETAILSERVER::INIT(rt::Args) {
    return gui::BARRAYSERVER::INIT({columns(CDATEDETAILSERVER_decl::kFields), Value(rt::Array())});
}

Value CMONTHDETAILSERVER::INIT(rt::Args) {
    return gui::BARRAYSERVER::INIT({columns(CMONTHDETAILSERVER_decl::kFields), Value(rt::Array())});
}

const rt::Class& CSTARRAYSERVER::static_class() {
    using S = CSTARRAYSERVER;
    // Built once, on the first call, and shared afterwards. The base class's static_class runs
    // first, as its result is passed to the definition.
    static const rt::Class& c = []() -> const rt::Class& {
        rt::ClassDef<S> def("CSTARRAYSERVER", gui::BARRAYSERVER::static_class());
        def.creatable().declared();
        inquiryqx_servers::column_properties(def, CSTARRAYSERVER_decl::kFields);
        return def.build();
    }();
    return c;
}

const rt::Class& SUPQRYSERVER::static_class() {
    using S = SUPQRYSERVER;
    static const rt::Class& c = []() -> const rt::Class& {
        rt::ClassDef<S> def("SUPQRYSERVER", gui::BARRAYSERVER::static_class());
        def.creatable().declared();
        inquiryqx_servers::column_properties(def, SUPQRYSERVER_decl::kFields);
        return def.build();
    }();
    return c;
}

const rt::Class& CDATEDETAILSERVER::static_class() {
    using S = CDATEDETAILSERVER;
    static const rt::Class& c = []() -> const rt::Class& {
        rt::ClassDef<S> def("CDATEDETAILSERVER", gui::BARRAYSERVER::static_class());
        def.creatable().declared();
        inquiryqx_servers::column_properties(def, CDATEDETAILSERVER_decl::kFields);
        return def.build();
    }();
    return c;
}

const rt::Class& CMONTHDETAILSERVER::static_class() {
    using S = CMONTHDETAILSERVER;
    static const rt::Class& c = []() -> const rt::Class& {
        rt::ClassDef<S> def("CMONTHDETAILSERVER", gui::BARRAYSERVER::static_class());
        def.creatable().declared();
        // The properties must be added before build(), which yields the finished class.
        inquiryqx_servers::column_properties(def, CMONTHDETAILSERVER_decl::kFields);
        return def.build();
    }();
    return c;
}

}  // namespace trade

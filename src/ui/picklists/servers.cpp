/*
 * Holds product rows and stock movement rows in memory for the pick lists. INIT turns a constexpr
 * field table into the server's structure, leaving out the columns that the settings rule out, so
 * two servers of one class can differ in columns. From then on columns are found by name through
 * get_column and put_column, which tolerate an absent one; the registered properties and both
 * UPDATEDATA methods rest on that. UPDATEDATA takes its values by position, so its callers depend
 * on the argument order kept here. The product server with a relation also positions a second
 * table on the key in its current row.
 */
#include "ui/picklists/servers.h"

#include "core/arraydecl.h"
#include "core/globalconst.h"
#include "platform/dbf/messages.h"
#include "platform/runtime/strfuncs.h"
#include "settings/sysconst.h"
#include "ui/classdef.h"
#include "ui/picklists/servers.names.h"

// The servers' columns, {name, type, length, decimals}, in their order: the
// lot number only when items are picked by lot number.
namespace PDSERVER_decl {

// Columns are looked up by name, so this order need not match kProductArgs. A column added here is
// filled by UPDATEDATA only if it is also in kProductArgs, and gets its property only from the
// list in static_class.
constexpr core::ArrayFieldDecl kFields[] = {
    {"PDNAME", "C", 40, 0},    {"PDCODE", "C", 12, 0},     {"PDPACKING", "C", 10, 0},  {"PDCATCD", "C", 10, 0},
    {"CURQTY", "C", 20, 0},    {"PDSHELFID", "C", 15, 0},  {"PDGPCODE", "C", 10, 0},   {"PDGPNAME", "C", 20, 0},
    {"PDGENCODE", "C", 10, 0}, {"PDGENNAME", "C", 30, 0},  {"UNITCD", "C", 10, 0},     {"UNITPUR", "L", 10, 0},
    {"PDLOWUNIT", "N", 8, 3},  {"PDSTXSEQNO", "C", 10, 0}, {"PDPTXSEQNO", "C", 10, 0}, {"UDF1", "C", 20, 0},
    {"UDF2", "C", 20, 0},      {"LT", "C", 5, 0},          {"LTRT", "N", 5, 2},        {"SCHEDULE", "L", 10, 0},
    {"PDOPQTY1", "C", 20, 2},  {"PDMINSTOCK", "N", 10, 2}, {"PDMAXSTOCK", "N", 10, 2}, {"LOTNO", "N", 15, 0},
    {"UPC", "C", 15, 0},
};

}  // namespace PDSERVER_decl

// The quantity columns are those of boxes and loose units (texts) or those
// of numbers, by the global setting: the store has one kind. The batch
// number is made as wide as the company's.
namespace STOCKQRYDETAIL_decl {

// Both kinds of quantity column are listed; INIT drops four of these 21 and so builds 17. The
// length given for STBHNO is replaced there by batch_width().
constexpr core::ArrayFieldDecl kFields[] = {
    {"STSR", "C", 1, 0},      {"STSEQSR", "C", 1, 0},       {"STTRNTYPE", "C", 20, 0}, {"STSEQNO", "N", 6, 0},
    {"STDATE", "D", 8, 0},    {"STOCKISTNAME", "C", 40, 0}, {"STBHNO", "C", 10, 0},    {"STCQTY", "C", 15, 0},
    {"STFQTY", "C", 15, 0},   {"STRQTY", "C", 15, 0},       {"STTQTY", "C", 15, 0},    {"STQTYIN", "N", 8, 1},
    {"STFREEQTY", "N", 8, 1}, {"STREPLQTY", "N", 8, 1},     {"STOTQTY1", "N", 10, 0},  {"SCHEMEQTY", "C", 14, 0},
    {"SSTRATE", "N", 13, 2},  {"STDISCOUNT", "N", 10, 2},   {"SSTAMT", "N", 13, 2},    {"PKTYPE", "C", 1, 0},
    {"STPDCODE", "C", 7, 0},
};

}  // namespace STOCKQRYDETAIL_decl

namespace ui {

namespace picklist_servers {

// The length is passed apart from the declaration so that INIT can widen or narrow a column
// without touching the constexpr table.
rt::Value column_row(const core::ArrayFieldDecl& f, int length) {
    return rt::Value(rt::Array{rt::Value(f.name), rt::Value(f.type), rt::Value(length), rt::Value(f.decimals)});
}

bool is_one_of(const rt::Symbol& name, std::span<const rt::NameConstant> names) {
    for (rt::NameConstant n : names)
        if (n() == name) return true;
    return false;
}

// The product columns, in the order UPDATEDATA receives them (the shelf
// after the two group columns, unlike the server's own order).
constexpr rt::NameConstant kProductArgs[] = {
    names::ui::PDSERVER::Fld::PDNAME,     names::ui::PDSERVER::Fld::PDCODE,     names::ui::PDSERVER::Fld::PDPACKING,
    names::ui::PDSERVER::Fld::PDCATCD,    names::ui::PDSERVER::Fld::CURQTY,     names::ui::PDSERVER::Fld::PDGPCODE,
    names::ui::PDSERVER::Fld::PDGPNAME,   names::ui::PDSERVER::Fld::PDSHELFID,  names::ui::PDSERVER::Fld::PDGENCODE,
    names::ui::PDSERVER::Fld::PDGENNAME,  names::ui::PDSERVER::Fld::UNITCD,     names::ui::PDSERVER::Fld::UNITPUR,
    names::ui::PDSERVER::Fld::PDLOWUNIT,  names::ui::PDSERVER::Fld::PDSTXSEQNO, names::ui::PDSERVER::Fld::PDPTXSEQNO,
    names::ui::PDSERVER::Fld::UDF1,       names::ui::PDSERVER::Fld::UDF2,       names::ui::PDSERVER::Fld::LT,
    names::ui::PDSERVER::Fld::LTRT,       names::ui::PDSERVER::Fld::SCHEDULE,   names::ui::PDSERVER::Fld::PDOPQTY1,
    names::ui::PDSERVER::Fld::PDMINSTOCK, names::ui::PDSERVER::Fld::PDMAXSTOCK, names::ui::PDSERVER::Fld::LOTNO,
    names::ui::PDSERVER::Fld::UPC};

// The quantity columns of each kind.
constexpr rt::NameConstant kBoxQty[] = {names::ui::STOCKQRYDETAIL::Fld::STCQTY, names::ui::STOCKQRYDETAIL::Fld::STFQTY,
                                        names::ui::STOCKQRYDETAIL::Fld::STRQTY, names::ui::STOCKQRYDETAIL::Fld::STTQTY};
// Must stay parallel to kBoxQty, since UPDATEDATA picks one of the two arrays and writes by index:
// the third quantity goes to STRQTY or to STREPLQTY.
constexpr rt::NameConstant kNumQty[] = {
    names::ui::STOCKQRYDETAIL::Fld::STQTYIN, names::ui::STOCKQRYDETAIL::Fld::STFREEQTY,
    names::ui::STOCKQRYDETAIL::Fld::STREPLQTY, names::ui::STOCKQRYDETAIL::Fld::STOTQTY1};

// Without a settings object the answer is false, and PDSERVER is built without LOTNO.
bool item_by_lot_no() {
    SYSCONSTCLASS* s = settings::sys_const();
    return s && s->ITEMBYLOTNO;
}

// Without the global object the answer is false, which selects the numeric quantity columns.
bool sales_in_box() {
    GLOBALCONSTCLASS* g = core::global_const();
    return g && truthy(g->SALESINBOX);
}

// Falls back to 10, the width the field table declares for STBHNO.
int batch_width() {
    GLOBALCONSTCLASS* g = core::global_const();
    return g ? int_of(g->BHNOWIDTH, 10) : 10;
}

// Reads and writes a column by name; a column the server lacks reads NIL
// and takes nothing.
rt::Value get_column(gui::BARRAYSERVER& s, rt::Symbol name) {
    // Field positions start at 1; 0 means that the server has no such column.
    int i = s.field_index(name);
    return i ? s.field(i) : rt::Value();
}

// Returns the value as it was passed, or NIL when the column is absent. Each stored column sends
// its own notification, after the value is in place, so filling a whole row notifies many times.
rt::Value put_column(gui::BARRAYSERVER& s, rt::Symbol name, const rt::Value& v) {
    if (int i = s.field_index(name)) {
        s.set_field(i, v);
        s.notify(1);
        return v;
    }
    return rt::Value();
}

}  // namespace picklist_servers

using namespace picklist_servers;

// ---- PDSERVER -------------------------------------------------------------------------------

rt::Value PDSERVER::INIT(rt::Args) {
    const bool lots = item_by_lot_no();
    rt::Array s;
    // Only LOTNO depends on the setting, which is read once here; changing it later does not alter
    // a server already built.
    for (const core::ArrayFieldDecl& f : PDSERVER_decl::kFields)
        if (lots || rt::Symbol(f.name) != names::ui::PDSERVER::Fld::LOTNO()) s.add(column_row(f, f.length));
    return gui::BARRAYSERVER::INIT({rt::Value(s), rt::Value(rt::Array())});
}

rt::Value PDSERVER::column(rt::Symbol name) { return get_column(*this, name); }

rt::Value PDSERVER::set_column(rt::Symbol name, const rt::Value& v) { return put_column(*this, name, v); }

// The first argument tells whether to add a row; otherwise the current row is overwritten. The 25
// column values follow in the order of kProductArgs.
rt::Value PDSERVER::UPDATEDATA(rt::Args a) {
    if (truthy(a[0])) {
        append(rt::Array());
        notify(9);
    }
    // The index advances even when a column is absent. Without LOTNO the value in a[24] is dropped
    // and UPC still takes a[25], so callers pass the same list under either setting.
    size_t i = 1;
    for (rt::NameConstant name : kProductArgs) set_column(name(), a[i++]);
    return rt::Value();
}

// ---- PD_GPGENBARRAY -------------------------------------------------------------------------

rt::Value PD_GPGENBARRAY::PREINIT(rt::Args) { return rt::Value(); }

// Remembers the table and the column that supplies the key, then seeks at once. A second argument
// that is neither symbol nor string leaves the relation without a field, so nothing is sought. The
// result is true whether or not the seek finds a row.
rt::Value PD_GPGENBARRAY::SETRELATION(rt::Args a) {
    related_ = a[0];
    related_field_ = a[1].is_symbol() || a[1].is_string() ? a[1].as_symbol("SETRELATION") : rt::Symbol();
    follow_relation();
    return rt::Value(true);
}

void PD_GPGENBARRAY::follow_relation() {
    // Does nothing until both the table and the field are set, nor while the table reports that it
    // is not in use.
    if (!related_.is_object() || related_field_ == rt::Symbol()) return;
    if (!truthy(get_if(related_, dbf::msg::USED(), rt::Value(true)))) return;
    // Blanks the row's text carries beyond the table's key do not count.
    rt::Value key = column(related_field_);
    // For example, PDGPCODE is ten wide, so a code "G1" padded to that width is sought as "G1".
    // Keys that are not text go to SEEK unchanged.
    if (key.is_string()) key = rt::Value(rt::rtrim(std::string(key.string_value())));
    rt::send(related_, dbf::msg::SEEK(), {key});
}

// ---- STOCKQRYDETAIL -------------------------------------------------------------------------

rt::Value STOCKQRYDETAIL::INIT(rt::Args) {
    // Names the columns to leave out, not those to keep: selling in boxes drops the numeric ones.
    const std::span<const rt::NameConstant> other =
        sales_in_box() ? std::span<const rt::NameConstant>(kNumQty) : kBoxQty;
    rt::Array s;
    for (const core::ArrayFieldDecl& f : STOCKQRYDETAIL_decl::kFields) {
        const rt::Symbol name(f.name);
        if (is_one_of(name, other)) continue;
        s.add(column_row(f, name == names::ui::STOCKQRYDETAIL::Fld::STBHNO() ? batch_width() : f.length));
    }
    return gui::BARRAYSERVER::INIT({rt::Value(s), rt::Value(rt::Array())});
}

// Unlike in PDSERVER, the flag for adding a row is the second argument, and the first is the value
// of PKTYPE.
rt::Value STOCKQRYDETAIL::UPDATEDATA(rt::Args a) {
    if (truthy(a[1])) {
        append(rt::Array());
        notify(9);
    }
    // The kind is read from the server's own structure rather than from the setting, so the
    // quantities still reach existing columns if the setting has changed since INIT.
    const bool boxes = field_index(names::ui::STOCKQRYDETAIL::Fld::STCQTY()) != 0;
    const rt::NameConstant* qty = boxes ? kBoxQty : kNumQty;
    put_column(*this, names::ui::STOCKQRYDETAIL::Fld::PKTYPE(), a[0]);
    put_column(*this, names::ui::STOCKQRYDETAIL::Fld::STSR(), a[2]);
    put_column(*this, names::ui::STOCKQRYDETAIL::Fld::STTRNTYPE(), a[3]);
    put_column(*this, names::ui::STOCKQRYDETAIL::Fld::STSEQNO(), a[4]);
    put_column(*this, names::ui::STOCKQRYDETAIL::Fld::STDATE(), a[5]);
    put_column(*this, names::ui::STOCKQRYDETAIL::Fld::STOCKISTNAME(), a[6]);
    put_column(*this, names::ui::STOCKQRYDETAIL::Fld::STBHNO(), a[7]);
    // Takes a[8] to a[11]; the columns after it continue at a[12].
    for (size_t i = 0; i < 4; ++i) put_column(*this, qty[i](), a[8 + i]);
    put_column(*this, names::ui::STOCKQRYDETAIL::Fld::SSTRATE(), a[12]);
    put_column(*this, names::ui::STOCKQRYDETAIL::Fld::STDISCOUNT(), a[13]);
    put_column(*this, names::ui::STOCKQRYDETAIL::Fld::SSTAMT(), a[14]);
    put_column(*this, names::ui::STOCKQRYDETAIL::Fld::STPDCODE(), a[15]);
    put_column(*this, names::ui::STOCKQRYDETAIL::Fld::STSEQSR(), a[16]);
    put_column(*this, names::ui::STOCKQRYDETAIL::Fld::SCHEMEQTY(), a[17]);
    return rt::Value();
}

// ---- registration ---------------------------------------------------------------------------

namespace picklist_servers {

// One access and one assign per column name.
template <class S>
void column_properties(rt::ClassDef<S>& def, std::initializer_list<rt::NameConstant> names) {
    // The symbol is captured by value because the closures outlive this loop. A property whose
    // column this server lacks reads NIL and ignores assignment.
    for (rt::NameConstant n : names) {
        const rt::Symbol sym = n();
        def.access(sym.name(), Getter<S>([sym](S& s) { return get_column(s, sym); }));
        def.assign(sym.name(), Setter<S>([sym](S& s, const rt::Value& v) { return put_column(s, sym, v); }));
    }
}

}  // namespace picklist_servers

const rt::Class& PDSERVER::static_class() {
    using S = PDSERVER;
    // The lambda runs once, on the first call. It names its return type so that it passes on the
    // reference from build() instead of copying the class.
    static const rt::Class& c = []() -> const rt::Class& {
        rt::ClassDef<S> def("PDSERVER", gui::BARRAYSERVER::static_class());
        def.creatable().declared();
        using F = names::ui::PDSERVER::Fld;
        column_properties(
            def, {F::PDNAME,     F::PDCODE,     F::PDPACKING, F::PDCATCD, F::CURQTY,  F::PDSHELFID, F::PDGPCODE,
                  F::PDGPNAME,   F::PDGENCODE,  F::PDGENNAME, F::UNITCD,  F::UNITPUR, F::PDLOWUNIT, F::PDSTXSEQNO,
                  F::PDPTXSEQNO, F::UDF1,       F::UDF2,      F::LT,      F::LTRT,    F::SCHEDULE,  F::PDOPQTY1,
                  F::PDMINSTOCK, F::PDMAXSTOCK, F::LOTNO,     F::UPC});
        return def.build();
    }();
    return c;
}

// Adds no column properties of its own: the parent's static_class(), called while this one is
// built, has already defined them.
const rt::Class& PD_GPGENBARRAY::static_class() {
    using S = PD_GPGENBARRAY;
    static const rt::Class& c = rt::ClassDef<S>("PD_GPGENBARRAY", PDSERVER::static_class())
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}

const rt::Class& STOCKQRYDETAIL::static_class() {
    using S = STOCKQRYDETAIL;
    static const rt::Class& c = []() -> const rt::Class& {
        rt::ClassDef<S> def("STOCKQRYDETAIL", gui::BARRAYSERVER::static_class());
        def.creatable().declared();
        using F = names::ui::STOCKQRYDETAIL::Fld;
        // The class is built once while each server chooses its quantity columns in INIT, so the
        // properties of both kinds are defined here.
        column_properties(
            def, {F::PKTYPE,       F::SSTAMT,    F::SSTRATE,  F::STBHNO,  F::STDATE,    F::STDISCOUNT, F::STFREEQTY,
                  F::STOCKISTNAME, F::STOTQTY1,  F::STPDCODE, F::STQTYIN, F::STREPLQTY, F::STSEQNO,    F::STSR,
                  F::STTRNTYPE,    F::SCHEMEQTY, F::STSEQSR,  F::STCQTY,  F::STFQTY,    F::STRQTY,     F::STTQTY});
        return def.build();
    }();
    return c;
}

}  // namespace ui

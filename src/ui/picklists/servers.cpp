#include "ui/picklists/servers.h"

#include "core/globalconst.h"
#include "platform/dbf/messages.h"
#include "platform/runtime/strfuncs.h"
#include "settings/sysconst.h"
#include "tables/exchange/exchange.names.h"
#include "tables/kn-stock/stock.names.h"
#include "ui/classdef.h"
#include "ui/picklists/names.field.h"

namespace ui {

namespace picklist_servers {

rt::Value column_row(const char* name, const char* type, int length, int decimals) {
    return rt::Value(rt::Array{rt::Value(name), rt::Value(type), rt::Value(length), rt::Value(decimals)});
}

// The product columns, in the order UPDATEDATA receives them (the shelf
// after the two group columns, unlike the server's own order).
constexpr const char* kProductArgs[] = {"PDNAME",   "PDCODE",     "PDPACKING",  "PDCATCD",    "CURQTY",
                                        "PDGPCODE", "PDGPNAME",   "PDSHELFID",  "PDGENCODE",  "PDGENNAME",
                                        "UNITCD",   "UNITPUR",    "PDLOWUNIT",  "PDSTXSEQNO", "PDPTXSEQNO",
                                        "UDF1",     "UDF2",       "LT",         "LTRT",       "SCHEDULE",
                                        "PDOPQTY1", "PDMINSTOCK", "PDMAXSTOCK", "LOTNO",      "UPC"};

// The stock movement columns every store has, and the quantity columns of
// each kind.
constexpr const char* kBoxQty[] = {"STCQTY", "STFQTY", "STRQTY", "STTQTY"};
constexpr const char* kNumQty[] = {"STQTYIN", "STFREEQTY", "STREPLQTY", "STOTQTY1"};
bool item_by_lot_no() {
    SYSCONSTCLASS* s = settings::sys_const();
    return s && s->ITEMBYLOTNO;
}

bool sales_in_box() {
    GLOBALCONSTCLASS* g = core::global_const();
    return g && truthy(g->SALESINBOX);
}

int batch_width() {
    GLOBALCONSTCLASS* g = core::global_const();
    return g ? int_of(g->BHNOWIDTH, 10) : 10;
}

// Reads and writes a column by name; a column the server lacks reads NIL
// and takes nothing.
rt::Value get_column(gui::BARRAYSERVER& s, rt::Symbol name) {
    int i = s.field_index(name);
    return i ? s.field(i) : rt::Value();
}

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
    rt::Array s{column_row("PDNAME", "C", 40, 0),     column_row("PDCODE", "C", 12, 0),
                column_row("PDPACKING", "C", 10, 0),  column_row("PDCATCD", "C", 10, 0),
                column_row("CURQTY", "C", 20, 0),     column_row("PDShelfId", "C", 15, 0),
                column_row("PDGPCODE", "C", 10, 0),   column_row("PDGPNAME", "C", 20, 0),
                column_row("PDGENCODE", "C", 10, 0),  column_row("PDGENNAME", "C", 30, 0),
                column_row("UNITCD", "C", 10, 0),     column_row("UNITPUR", "L", 10, 0),
                column_row("PDLOWUNIT", "N", 8, 3),   column_row("PDSTXSEQNO", "C", 10, 0),
                column_row("PDPTXSEQNO", "C", 10, 0), column_row("UDF1", "C", 20, 0),
                column_row("UDF2", "C", 20, 0),       column_row("LT", "C", 5, 0),
                column_row("LTRT", "N", 5, 2),        column_row("SCHEDULE", "L", 10, 0),
                column_row("PDOPQTY1", "C", 20, 2),   column_row("PDMINSTOCK", "N", 10, 2),
                column_row("PDMAXSTOCK", "N", 10, 2)};
    if (item_by_lot_no()) s.add(column_row("LOTNO", "N", 15, 0));
    s.add(column_row("UPC", "C", 15, 0));
    return gui::BARRAYSERVER::INIT({rt::Value(s), rt::Value(rt::Array())});
}

rt::Value PDSERVER::column(rt::Symbol name) { return get_column(*this, name); }

rt::Value PDSERVER::set_column(rt::Symbol name, const rt::Value& v) { return put_column(*this, name, v); }

rt::Value PDSERVER::UPDATEDATA(rt::Args a) {
    if (truthy(a[0])) {
        append(rt::Array());
        notify(9);
    }
    size_t i = 1;
    for (const char* name : kProductArgs) set_column(rt::Symbol(name), a[i++]);
    return rt::Value();
}

// ---- PD_GPGENBARRAY -------------------------------------------------------------------------

rt::Value PD_GPGENBARRAY::PREINIT(rt::Args) { return rt::Value(); }

rt::Value PD_GPGENBARRAY::SETRELATION(rt::Args a) {
    related_ = a[0];
    related_field_ = a[1].is_symbol() || a[1].is_string() ? a[1].as_symbol("SETRELATION") : rt::Symbol();
    follow_relation();
    return rt::Value(true);
}

void PD_GPGENBARRAY::follow_relation() {
    if (!related_.is_object() || related_field_ == rt::Symbol()) return;
    if (!truthy(get_if(related_, dbf::msg::USED(), rt::Value(true)))) return;
    // Blanks the row's text carries beyond the table's key do not count.
    rt::Value key = column(related_field_);
    if (key.is_string()) key = rt::Value(rt::rtrim(std::string(key.string_value())));
    rt::send(related_, dbf::msg::SEEK(), {key});
}

// ---- STOCKQRYDETAIL -------------------------------------------------------------------------

rt::Value STOCKQRYDETAIL::INIT(rt::Args) {
    rt::Array s{column_row("STSR", "C", 1, 0),
                column_row("STSEQSR", "C", 1, 0),
                column_row("STTRNTYPE", "C", 20, 0),
                column_row("STSEQNO", "N", 6, 0),
                column_row("STDATE", "D", 8, 0),
                column_row("STOCKISTNAME", "C", 40, 0),
                column_row("STBHNO", "C", batch_width(), 0)};
    if (sales_in_box()) {
        for (const char* q : kBoxQty) s.add(column_row(q, "C", 15, 0));
    } else {
        s.add(column_row("STQTYIN", "N", 8, 1));
        s.add(column_row("STFREEQTY", "N", 8, 1));
        s.add(column_row("STREPLQTY", "N", 8, 1));
        s.add(column_row("STOTQTY1", "N", 10, 0));
    }
    for (const rt::Value& r :
         {column_row("SCHEMEQTY", "C", 14, 0), column_row("SSTRATE", "N", 13, 2), column_row("STDISCOUNT", "N", 10, 2),
          column_row("SSTAMT", "N", 13, 2), column_row("PKTYPE", "C", 1, 0), column_row("STPDCODE", "C", 7, 0)})
        s.add(r);
    return gui::BARRAYSERVER::INIT({rt::Value(s), rt::Value(rt::Array())});
}

rt::Value STOCKQRYDETAIL::UPDATEDATA(rt::Args a) {
    if (truthy(a[1])) {
        append(rt::Array());
        notify(9);
    }
    const bool boxes = field_index(::names::ui_picklists::field::STCQTY()) != 0;
    const char* const* qty = boxes ? kBoxQty : kNumQty;
    put_column(*this, ::names::ui_picklists::field::PKTYPE(), a[0]);
    put_column(*this, EXSTOCK::Fld::STSR(), a[2]);
    put_column(*this, STOCK::Msg::STTRNTYPE(), a[3]);
    put_column(*this, EXSTOCK::Fld::STSEQNO(), a[4]);
    put_column(*this, EXSTOCK::Fld::STDATE(), a[5]);
    put_column(*this, ::names::ui_picklists::field::STOCKISTNAME(), a[6]);
    put_column(*this, STOCK::Fld::STBHNO(), a[7]);
    for (size_t i = 0; i < 4; ++i) put_column(*this, rt::Symbol(qty[i]), a[8 + i]);
    put_column(*this, ::names::ui_picklists::field::SSTRATE(), a[12]);
    put_column(*this, STOCK::Fld::STDISCOUNT(), a[13]);
    put_column(*this, ::names::ui_picklists::field::SSTAMT(), a[14]);
    put_column(*this, STOCK::Fld::STPDCODE(), a[15]);
    put_column(*this, EXSTOCK::Fld::STSEQSR(), a[16]);
    put_column(*this, ::names::ui_picklists::field::SCHEMEQTY(), a[17]);
    return rt::Value();
}

// ---- registration ---------------------------------------------------------------------------

namespace picklist_servers {

// One access and one assign per column name.
template <class S>
void column_properties(rt::ClassDef<S>& def, std::initializer_list<const char*> names) {
    for (const char* n : names) {
        rt::Symbol sym(n);
        def.access(n, Getter<S>([sym](S& s) { return get_column(s, sym); }));
        def.assign(n, Setter<S>([sym](S& s, const rt::Value& v) { return put_column(s, sym, v); }));
    }
}

}  // namespace picklist_servers

const rt::Class& PDSERVER::static_class() {
    using S = PDSERVER;
    static const rt::Class& c = []() -> const rt::Class& {
        rt::ClassDef<S> def("PDSERVER", gui::BARRAYSERVER::static_class());
        def.creatable().declared();
        column_properties(def,
                          {"PDNAME",     "PDCODE",     "PDPACKING", "PDCATCD", "CURQTY",  "PDSHELFID", "PDGPCODE",
                           "PDGPNAME",   "PDGENCODE",  "PDGENNAME", "UNITCD",  "UNITPUR", "PDLOWUNIT", "PDSTXSEQNO",
                           "PDPTXSEQNO", "UDF1",       "UDF2",      "LT",      "LTRT",    "SCHEDULE",  "PDOPQTY1",
                           "PDMINSTOCK", "PDMAXSTOCK", "LOTNO",     "UPC"});
        return def.build();
    }();
    return c;
}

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
        column_properties(def,
                          {"PKTYPE",       "SSTAMT",    "SSTRATE",  "STBHNO",  "STDATE",    "STDISCOUNT", "STFREEQTY",
                           "STOCKISTNAME", "STOTQTY1",  "STPDCODE", "STQTYIN", "STREPLQTY", "STSEQNO",    "STSR",
                           "STTRNTYPE",    "SCHEMEQTY", "STSEQSR",  "STCQTY",  "STFQTY",    "STRQTY",     "STTQTY"});
        return def.build();
    }();
    return c;
}

}  // namespace ui

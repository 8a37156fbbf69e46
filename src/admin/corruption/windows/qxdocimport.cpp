#include "admin/corruption/windows/qxdocimport.h"

#include <vector>

#include "core/dbfserver.h"
#include "exchange/docimport/productmap.h"
#include "platform/dbf/messages.h"
#include "platform/gui/messages.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/transform.h"
#include "tables/kit/byname.h"
#include "util/context.h"
#include "util/ui.h"

using rt::Value;

namespace qxdocimport_cpp {

// The import window over the list, at the list's place; the list waits,
// disabled, until the window gives it back.
void open_import_window(rt::Object& list, const char* kind) {
    const Value owner = rt::access(list, gui::msg::OWNER());
    if (!rt::is_class("INVOICESELECTIONWINDOW"_sym)) return;
    Value w(rt::create("INVOICESELECTIONWINDOW"_sym, {owner, Value(), Value(), Value(kind)}));
    rt::assign(w, gui::msg::ORIGIN(), rt::access(list, gui::msg::ORIGIN()));
    rt::assign(w, "OINVHDRBROWSER"_sym, Value(&list));
    rt::send(w, gui::msg::SHOW());
    rt::send(list, gui::msg::DISABLE());
}

void close_held(Value& t) {
    if (DBFSERVER* s = tables::table_of(t); s && s->used()) s->CLOSE();
    t = Value();
}

std::string field_text(const Value& server, const char* field) {
    return rt::string_or_text(rt::send(server, dbf::msg::FIELDGET(), {Value(field)}));
}

bool has_field(const rt::Array& structure, const char* name) {
    for (const Value& f : structure)
        if (rt::upper(rt::alltrim(rt::string_or_text(f.array_value().get(1)))) == name) return true;
    return false;
}

}  // namespace qxdocimport_cpp

namespace corruption_windows {

using namespace qxdocimport_cpp;

Value SALESINVOICEBROWSER::DESTROY(rt::Args a) {
    close_held(PDLINKTBL);
    close_held(PD1MSTTBL);
    return ui::TBTABLE::DESTROY(a);
}

bool PERFORMAHDRBROWSER::IMPORTPERFORMAINVOICE() {
    open_import_window(*this, "O");
    return true;
}

bool PERFORMAHDRBROWSER::CHANGEPDCODE() {
    MPDARRAY = rt::Array();
    // The link table and the product master, opened once for the list.
    if (!tables::table_of(PDLINKTBL)) PDLINKTBL = Value(tables::open_checked("PDLINK"_sym, Value("PDL_SP"), true));
    if (!tables::table_of(PD1MSTTBL)) PD1MSTTBL = Value(tables::open_checked("PRODUCT"_sym, Value("PD_CD"), true));
    std::vector<docimport::ChosenDocument> chosen;
    if (ODATASERVER.is_object()) {
        // The sending party: the header's supplier code where the documents
        // carry one, else the party they were given.
        const char* party = has_field(AHEADFIELD, "SUPCD") ? "SUPCD" : "PARTYCD";
        rt::send(ODATASERVER, dbf::msg::GOTOP());
        while (!rt::is_true(rt::access(ODATASERVER, dbf::msg::EOF_()))) {
            if (rt::is_true(rt::send(ODATASERVER, dbf::msg::FIELDGET(), {Value("SELECTED")})))
                chosen.push_back({field_text(ODATASERVER, "RECSR"), field_text(ODATASERVER, "RECSEQNO"),
                                  rt::rtrim(field_text(ODATASERVER, party))});
            rt::send(ODATASERVER, dbf::msg::SKIP(), {Value(1)});
        }
    }
    MPDARRAY = docimport::products_to_map(chosen, ADTLDATA, ADTLFIELD, tables::table_of(PDLINKTBL),
                                          tables::table_of(PD1MSTTBL));
    if (MPDARRAY.size() == 0 || !rt::is_class("PRODUCTLISTBROWSER"_sym)) return true;
    Value products(rt::create("PRODUCTLISTBROWSER"_sym, {rt::access(*this, gui::msg::OWNER())}));
    rt::assign(products, "OINVHDRBROWSER"_sym, Value(this));
    rt::assign(products, "MPDARRAY"_sym, Value(MPDARRAY));
    rt::send(products, "USEARRAY"_sym);
    rt::send(products, gui::msg::SHOW());
    rt::send(*this, gui::msg::DISABLE());
    return true;
}

Value PERFORMAHDRBROWSER::TBADD_(rt::Args a) {
    const bool has_form = TBWINDOWSYM.is_symbol() && rt::is_class(TBWINDOWSYM.symbol_value());
    if (IMPORTFLAG && !has_form) {
        util::ui().info_box(GOMAINWINDOW, "Import Proforma Invoice",
                            "The product links were saved, but no proforma invoice was imported: the proforma "
                            "entry form is not part of this program yet.");
        return Value(false);
    }
    return ui::TBTABLE::TBADD(a);
}

bool SALESRETURNBROWSER::IMPORTSALESRETURN() {
    open_import_window(*this, "R");
    return true;
}

Value STOCKDTARRAY::INIT(rt::Args a) {
    auto text = [&](size_t i) { return rt::string_or_text(a[i]); };
    auto number = [&](size_t i) {
        if (a[i].is_number()) return a[i].number_value();
        if (a[i].is_string()) return rt::val(a[i].string_value()).number_value();
        return 0.0;
    };
    STSR = text(0);
    STSEQSR = text(1);
    STSEQNO = static_cast<int32_t>(number(2));
    STDATE = a[3].is_date() ? a[3]
             : a[3].is_string() ? Value::date(rt::ctod(rt::alltrim(a[3].string_value())))
                                : Value::empty_date();
    QTYASONDATE = number(4);
    FRQTYASONDATE = number(5);
    NETAMT = number(6);
    RATE = number(7);
    DDISCRT = number(8);
    TAXCD = text(9);
    PURCHAMT = number(10);
    DISCAMT = number(11);
    TAXAMT = number(12);
    QTYPURCHASED = number(13);
    FRQTYPURCHASED = number(14);
    return Value();
}

const rt::Class& SALESINVOICEBROWSER::static_class() {
    static const rt::Class& c =
        rt::ClassDef<SALESINVOICEBROWSER>("SALESINVOICEBROWSER", ui::TBTABLE::static_class())
            .creatable()
            .declared()
            .build();
    return c;
}

const rt::Class& PERFORMAHDRBROWSER::static_class() {
    static const rt::Class& c =
        rt::ClassDef<PERFORMAHDRBROWSER>("PERFORMAHDRBROWSER", SALESINVOICEBROWSER::static_class())
            .creatable()
            .declared()
            .build();
    return c;
}

const rt::Class& SALESRETURNBROWSER::static_class() {
    static const rt::Class& c = rt::ClassDef<SALESRETURNBROWSER>("SALESRETURNBROWSER", ui::TBTABLE::static_class())
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}

const rt::Class& STOCKDTARRAY::static_class() {
    static const rt::Class& c = rt::ClassDef<STOCKDTARRAY>("STOCKDTARRAY").creatable().declared().build();
    return c;
}

void add_document_import_commands(const rt::Class& main_window) {
    auto& main = const_cast<rt::Class&>(main_window);
    struct Command {
        rt::Symbol name, list;
    };
    for (const Command& c : {Command{"IMPORTPERFORMAINVOICE"_sym, "PERFORMAHDRBROWSER"_sym},
                             Command{"IMPORTSALESRETURN"_sym, "SALESRETURNBROWSER"_sym}})
        if (!main.find_method(c.name))
            main.add_method(c.name, [c](rt::Object& m, rt::Args) {
                if (!rt::is_class(c.list)) return Value(true);
                Value list(rt::create(c.list, {Value(&m)}));
                rt::assign(list, "TBDIRECTADDFLAG"_sym, Value(false));
                rt::send(list, gui::msg::SHOW());
                rt::send(list, c.name);
                return Value(true);
            });
}

}  // namespace corruption_windows

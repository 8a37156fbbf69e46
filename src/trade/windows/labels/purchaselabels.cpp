/*
 * Collects what to print in a parameter window and sends it to a bar-code label device. EXPOSE
 * stores the caller's values and creates the device in OBLD before the window opens; DRAWWINDOW
 * shows the values as controls, and UPDATEPARAM reads them back into the members. START then runs
 * BARCODELABELS, which opens the product and batch tables, passes the rows from label_records to
 * the device and closes the tables before printing ends. STOCKTBL and ALLPD together decide
 * between one typed item and the caller's stock lines. The editions share these bodies and branch
 * on kFirstEdition.
 */
#include "trade/windows/labels/purchaselabels.h"

#include "core/context.h"
#include "core/dbfserver.h"
#include "core/globalconst.names.h"
#include "core/names.cls.h"
#include "core/order.h"
#include "core/paramrows.h"
#include "core/tableof.h"
#include "formats/print/fmtreportac.names.h"
#include "platform/dbf/messages.h"
#include "platform/gui/element.names.h"
#include "platform/gui/messages.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "reports/tbreport.names.h"
#include "reports/tbwinreport.names.h"
#include "tables/common/batch.names.h"
#include "tables/common/names.cls.h"
#include "tables/common/product.names.h"
#include "tables/kit/byname.h"
#include "tables/kit/values.h"
#include "tables/kn-stock/stock.names.h"
#include "tables/qx-masters/batch.names.h"
#include "tables/qx-masters/names.cls.h"
#include "tables/qx-masters/product.names.h"
#include "tables/second-edition-stock/cstock.names.h"
#include "trade/labels/labeldevice.h"
#include "trade/labels/names.cls.h"
#include "trade/windows/labels/lotupdate.names.h"
#include "trade/windows/labels/names.control.h"
#include "trade/windows/names.control.h"
#include "ui/dialogs/paramwin.names.h"
#include "ui/windecl.h"
#include "util/context.h"
#include "util/params.h"

using rt::Value;

namespace purchaselabels_cpp {

// Set name under which the printer port is both restored in DRAWWINDOW and saved in UPDATEPARAM;
// the two calls must keep using the same one.
constexpr const char* kPortSet = "PINVBFMT.REP";

// Gives null for NIL and for an object of another class alike, so callers need one test before
// using a table.
DBFSERVER* label_server(const Value& v) { return v.is_object() ? dynamic_cast<DBFSERVER*>(v.object_value()) : nullptr; }

// The second edition's view of a file both editions share (PRODUCT.DBF,
// BATCH.DBF), named as the files are stored.
Value open(const rt::Symbol& cls, const char* file, const core::Order& order) {
    // A null file passes NIL in the file position, as the first edition does; the second passes
    // the stored name because its class name differs from it.
    rt::Ref<DBFSERVER> t =
        tables::open_table(cls, {file ? Value(file) : Value(), Value(true), Value(false), Value(), order.value()});
    // A failed open becomes NIL, which label_server later turns into null.
    return t ? Value(t) : Value();
}

}  // namespace purchaselabels_cpp

using namespace purchaselabels_cpp;

namespace trade_windows {

// Calls the parent's method by its run-time name. The lookup starts at Base's class, not at the
// object's own: there it would find the method registered in define, and an override calling base
// would call itself without end.
template <class Base>
Value PurchaseLabelWindow<Base>::base(rt::Symbol method, rt::Args a) {
    const rt::MethodFn* m = Base::static_class().find_method(method);
    // A parent without such a method counts as success.
    if (!m) return Value(true);
    return (*m)(*this, a);
}

template <class Base>
Value PurchaseLabelWindow<Base>::EXPOSE(rt::Args a) {
    MQTY = static_cast<int32_t>(tables::num(a[2]));
    MPDCD = rt::string_or_empty(a[0]);
    MBHNO = rt::string_or_empty(a[1]);
    MSUPCD = rt::string_or_empty(a[3]);
    MPHDATE = a[4];
    // Without a usable stock table the tick is cleared. With one, ALLPD keeps its value, false in
    // a new window, so the box starts unticked.
    if (label_server(a[7])) {
        STOCKTBL = a[7];
    } else {
        ALLPD = false;
        STOCKTBL = Value();
    }
    // The device must exist before the parent's EXPOSE at the end, since SETDEFAULTVALUES,
    // UPDATEPARAM and the set-up button all reach it through OBLD. Both editions' devices are
    // handled as CBARLABELDEVICE from here on.
    rt::Ref<CBARLABELDEVICE> device = rt::ref_cast<CBARLABELDEVICE>(rt::create(
        kFirstEdition ? names::trade_labels::cls::BARLABELDEVICE() : names::trade_labels::cls::CBARLABELDEVICE()));
    device->INIT({Value(this)});
    this->OBLD = Value(device);
    this->PRINTOPT = 2;
    return base(gui::msg::EXPOSE(), {Value("Bar Code Labels"), Value(), Value(), Value(), Value(), Value(true)});
}

template <class Base>
Value PurchaseLabelWindow<Base>::DRAWWINDOW(rt::Args a) {
    if constexpr (!kFirstEdition) {
        // The restored port replaces the global one even when it is empty: with LPT9 in the global
        // and nothing saved for the user, the window starts with an empty port.
        RESTPARAMSOFCLASSUSER(Value(this), Value(kPortSet), {Value(names::TBWINFMTREPORTAC::Msg::MPORT())});
        if (GOGLOBALCONST.is_object())
            rt::assign(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::F2PRINTERPORT(), Value(MPORT));
    }
    auto spec = [](const rt::Symbol& cls) { return Value(rt::create(cls)); };
    // The tick box exists only with a stock table. UPDATEPARAM tests the same condition before
    // reading it, so the two must change together.
    if (STOCKTBL.is_object())
        core::add_param_rows(Value(this), {{.row = 1,
                                            .col = 2,
                                            .caption = Value("All Products"),
                                            .caption_width = 10,
                                            .field = names::trade_windows::control::ALLPD(),
                                            .field_width = 1,
                                            .value = Value(ALLPD),
                                            .spec = spec(names::core::cls::LOGICALFS()),
                                            .kind = core::ParamKind::CheckBox}});
    core::add_param_rows(Value(this), {{.row = 2,
                                        .col = 2,
                                        .caption = Value("No of Labels to Print:"),
                                        .caption_width = 18,
                                        .field = names::trade_windows::control::MQTY(),
                                        .field_width = 6,
                                        .value = Value(MQTY),
                                        .spec = spec(names::core::cls::NUMERIC5()),
                                        .kind = core::ParamKind::Edit},
                                       {.row = 1,
                                        .col = 25,
                                        .caption = Value("BarCode Set&Up"),
                                        .caption_width = 15,
                                        .field = names::trade_windows_labels::control::PBBARCODESETUP(),
                                        .kind = core::ParamKind::PushButton}});
    return Base::DRAWWINDOW(a);
}

template <class Base>
Value PurchaseLabelWindow<Base>::SETDEFAULTVALUES(rt::Args a) {
    // Does nothing when OBLD holds no label device; the device is reset before the parent sets its
    // defaults.
    if (auto* d = dynamic_cast<CBARLABELDEVICE*>(this->OBLD.is_object() ? this->OBLD.object_value() : nullptr))
        d->RESETPRINTINGDEVICE();
    return Base::SETDEFAULTVALUES(a);
}

template <class Base>
Value PurchaseLabelWindow<Base>::BUTTONCLICK(rt::Args a) {
    base(names::TBWINREPORT::Msg::BUTTONCLICK(), a);
    const Value control = a[1];
    // NAME is read only from controls that offer it. It is trimmed and put in upper case before
    // the comparison, so padding or case does not matter.
    if (control.is_object() && rt::is_access(*control.object_value(), names::gui::Element::Msg::NAME()) &&
        rt::upper(rt::alltrim(rt::string_or_text(rt::access(control, names::gui::Element::Msg::NAME())))) == "ALLPD") {
        const Value count = this->GETCONTROL({Value(names::trade_windows::control::MQTY())});
        // A ticked box disables the count, because each stock line then brings its own quantity;
        // unticking enables it again.
        if (count.is_object())
            rt::send(count,
                     rt::is_true(rt::access(control, gui::msg::VALUE())) ? gui::msg::DISABLE() : gui::msg::ENABLE());
    }
    return Value(true);
}

template <class Base>
Value PurchaseLabelWindow<Base>::PBBARCODESETUP(rt::Args) {
    if (auto* d = dynamic_cast<CBARLABELDEVICE*>(this->OBLD.is_object() ? this->OBLD.object_value() : nullptr))
        d->SETUP();
    return Value(true);
}

template <class Base>
Value PurchaseLabelWindow<Base>::UPDATEPARAM(rt::Args a) {
    MQTY = static_cast<int32_t>(tables::num(this->GETPARAMVALUE({Value(names::trade_windows::control::MQTY())})));
    if (STOCKTBL.is_object()) ALLPD = rt::is_true(this->GETPARAMVALUE({Value(names::trade_windows::control::ALLPD())}));
    if constexpr (!kFirstEdition) {
        // The port is read back from the global because it may have changed while the window was
        // open. Without that object an empty port is saved.
        MPORT = GOGLOBALCONST.is_object()
                    ? rt::string_or_empty(rt::access(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::F2PRINTERPORT()))
                    : "";
        SAVEPARAMSUSER(Value(kPortSet), {Value(MPORT)});
    }
    if (auto* d = dynamic_cast<CBARLABELDEVICE*>(this->OBLD.is_object() ? this->OBLD.object_value() : nullptr))
        d->SETPRINTINGDEVICE();
    // The symbol comes from another class's name list, but base looks it up among the methods of
    // this window's parent.
    return base(names::UPDATEBARCODEINBATCH::Msg::UPDATEPARAM(), a);
}

template <class Base>
Value PurchaseLabelWindow<Base>::START(rt::Args) {
    BARCODELABELS();
    return Value(true);
}

// Builds the rows that ADDLABEL receives, with the count last. The single item's code is trimmed
// and padded to 12 characters, so "P7" becomes "P7" and ten blanks.
template <class Base>
rt::Array PurchaseLabelWindow<Base>::label_records() {
    rt::Array records;
    core::TableOf<STOCK, C_STOCK>* stock = label_server(STOCKTBL);
    // Both are needed: a tick without a usable table falls back to the single typed item.
    if (ALLPD && stock) {
        const long at = stock->recno();
        // Lines are taken in the order the caller set and are not merged. Quantities 3, 2 and 1,
        // the first and last for the same product and batch, give three records and six labels.
        for (stock->go_top(); !stock->eof(); stock->skip(1))
            records.add(Value(rt::Array{
                stock->get(kFirstEdition ? names::STOCK::Fld::STPDCODE() : names::C_STOCK::Fld::PDCD()),
                stock->get(kFirstEdition ? names::STOCK::Fld::STBHNO() : names::C_STOCK::Fld::BHNO()), Value(MSUPCD),
                MPHDATE, stock->get(kFirstEdition ? names::STOCK::Fld::STQTYIN() : names::C_STOCK::Fld::TOTQTY1())}));
        // The table belongs to the caller, so it goes back to the record it stood on.
        stock->go_to(at);
    } else {
        // The code as the tables key it, also when the caller gave it trimmed:
        // a label of a product not found would print blank.
        records.add(Value(
            rt::Array{Value(rt::padr(rt::alltrim(MPDCD), 12)), Value(MBHNO), Value(MSUPCD), MPHDATE, Value(MQTY)}));
    }
    return records;
}

template <class Base>
bool PurchaseLabelWindow<Base>::BARCODELABELS() {
    if constexpr (kFirstEdition) {
        PD1MSTTBL = open(names::tables_common::cls::PRODUCT(), nullptr, names::PRODUCT::Tag::PD_CD());
        BATCHTBL = open(names::tables_common::cls::BATCH(), nullptr, names::BATCH::Tag::BH_PB());
    } else {
        PD1MSTTBL = open(names::tables_qx_masters::cls::C_PD1MST(), "PRODUCT", names::C_PD1MST::Tag::PD_CD());
        BATCHTBL = open(names::tables_qx_masters::cls::C_BATCH(), "BATCH", names::C_BATCH::Tag::BH_PB());
    }
    DBFSERVER* products = label_server(PD1MSTTBL);
    DBFSERVER* batches = label_server(BATCHTBL);
    auto* device = dynamic_cast<CBARLABELDEVICE*>(this->OBLD.is_object() ? this->OBLD.object_value() : nullptr);
    // If a table did not open or there is no device, no labels are added, but the closing steps
    // below still run.
    if (products && batches && device) {
        device->SETREPORTPARAM();
        // Record positions and the product order are kept because ADDLABEL works on these same
        // tables. Only the product order is changed here, so only that one is put back.
        const long product_at = products->recno(), batch_at = batches->recno();
        const Value order = Value(products->indexord());
        products->lib_setorder(kFirstEdition ? names::PRODUCT::Tag::PD_CD() : names::C_PD1MST::Tag::PD_CD());
        device->ADDLABEL(PD1MSTTBL, BATCHTBL, Value(label_records()));
        products->SETORDER(order, Value());
        products->go_to(product_at);
        batches->go_to(batch_at);
    }
    // Looping over pointers sets the members themselves to NIL after closing. STOCKTBL is left out
    // because the caller goes on using it.
    for (Value* t : {&PD1MSTTBL, &BATCHTBL}) {
        if (DBFSERVER* s = label_server(*t)) s->CLOSE();
        *t = Value();
    }
    // Comes before PRINTOFF: with a count of 0 the user is told there are no labels to print, and
    // no job reaches the port.
    if (device) labels::end_if_no_labels(*device);
    this->PRINTOFF({Value(false), Value(false), Value(false)});
    return true;
}

template <class Base>
Value PurchaseLabelWindow<Base>::DESTROY(rt::Args a) {
    // The device was given this window in INIT, so the window lets go of it before the parent's
    // own clean-up.
    this->OBLD = Value();
    return base(gui::msg::DESTROY(), a);
}

// Registers the members under their run-time names for the concrete class T. The casts turn
// pointers to the template's members into pointers to T's. The parent is Base's class, so the
// template has no run-time class of its own. A new member must be added here to be reachable by
// name; label_records is not, and can be called only from C++.
template <class Base>
template <class T>
const rt::Class& PurchaseLabelWindow<Base>::define(const char* name) {
    return rt::ClassDef<T>(name, Base::static_class())
        .creatable()
        .ivar("MQTY", static_cast<int32_t T::*>(&T::MQTY))
        .ivar("MPDCD", static_cast<std::string T::*>(&T::MPDCD))
        .ivar("MBHNO", static_cast<std::string T::*>(&T::MBHNO))
        .ivar("MSUPCD", static_cast<std::string T::*>(&T::MSUPCD))
        .ivar("MPHDATE", static_cast<Value T::*>(&T::MPHDATE))
        .ivar("PD1MSTTBL", static_cast<Value T::*>(&T::PD1MSTTBL))
        .ivar("BATCHTBL", static_cast<Value T::*>(&T::BATCHTBL))
        .ivar("STOCKTBL", static_cast<Value T::*>(&T::STOCKTBL))
        .ivar("ALLPD", static_cast<bool T::*>(&T::ALLPD))
        .ivar("MPORT", static_cast<std::string T::*>(&T::MPORT))
        .outlet("MPORT")
        .method("EXPOSE", static_cast<Value (T::*)(rt::Args)>(&T::EXPOSE))
        .method("DRAWWINDOW", static_cast<Value (T::*)(rt::Args)>(&T::DRAWWINDOW))
        .method("SETDEFAULTVALUES", static_cast<Value (T::*)(rt::Args)>(&T::SETDEFAULTVALUES))
        .method("BUTTONCLICK", static_cast<Value (T::*)(rt::Args)>(&T::BUTTONCLICK))
        .method("PBBARCODESETUP", static_cast<Value (T::*)(rt::Args)>(&T::PBBARCODESETUP))
        .method("UPDATEPARAM", static_cast<Value (T::*)(rt::Args)>(&T::UPDATEPARAM))
        .method("START", static_cast<Value (T::*)(rt::Args)>(&T::START))
        .method("BARCODELABELS", static_cast<bool (T::*)()>(&T::BARCODELABELS))
        .method("DESTROY", static_cast<Value (T::*)(rt::Args)>(&T::DESTROY))
        .build();
}

// The header declares these two instantiations extern, so the bodies are generated here alone.
// Another base window would need a line in both places.
template class PurchaseLabelWindow<FMTREPORTWINDOWQX>;
template class PurchaseLabelWindow<FMTREPORTWINDOWKN>;

}  // namespace trade_windows

// The static reference makes the registration run once, on the first call.
const rt::Class& CPHEPRINT::static_class() {
    static const rt::Class& c = define<CPHEPRINT>("CPHEPRINT");
    return c;
}

// Its base is FMTREPORTWINDOWKN, which makes kFirstEdition true and selects the first edition's
// tables, fields and device.
const rt::Class& PHEPRINT::static_class() {
    static const rt::Class& c = define<PHEPRINT>("PHEPRINT");
    return c;
}

#include "trade/windows/labels/purchaselabels.h"

#include "core/context.h"
#include "core/dbfserver.h"
#include "core/paramrows.h"
#include "platform/dbf/messages.h"
#include "platform/gui/messages.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "tables/tablekit.h"
#include "trade/labels/labeldevice.h"
#include "util/context.h"
#include "util/params.h"

using rt::Value;

namespace purchaselabels_cpp {

constexpr const char* kPortSet = "PINVBFMT.REP";

DBFSERVER* label_server(const Value& v) { return v.is_object() ? dynamic_cast<DBFSERVER*>(v.object_value()) : nullptr; }

// The second edition's view of a file both editions share (PRODUCT.DBF,
// BATCH.DBF), named as the files are stored.
Value open(const char* cls, const char* file, const char* order) {
    rt::Ref<DBFSERVER> t =
        tables::open_table(rt::Symbol(cls), {Value(file), Value(true), Value(false), Value(), Value(order)});
    return t ? Value(t) : Value();
}

}  // namespace purchaselabels_cpp

using namespace purchaselabels_cpp;

Value CPHEPRINT::base(rt::Symbol method, rt::Args a) {
    const rt::MethodFn* m = TBWINFMTREPORTQX::static_class().find_method(method);
    if (!m) return Value(true);
    return (*m)(*this, a);
}

Value CPHEPRINT::EXPOSE(rt::Args a) {
    MQTY = static_cast<int32_t>(tables::num(a[2]));
    MPDCD = rt::string_or_empty(a[0]);
    MBHNO = rt::string_or_empty(a[1]);
    MSUPCD = rt::string_or_empty(a[3]);
    MPHDATE = a[4];
    if (label_server(a[7])) {
        STOCKTBL = a[7];
    } else {
        ALLPD = false;
        STOCKTBL = Value();
    }
    rt::Ref<CBARLABELDEVICE> device = rt::ref_cast<CBARLABELDEVICE>(rt::create("CBARLABELDEVICE"_sym));
    device->INIT({Value(this)});
    OBLD = Value(device);
    PRINTOPT = 2;
    return base(gui::msg::EXPOSE(), {Value("Bar Code Labels"), Value(), Value(), Value(), Value(), Value(true)});
}

Value CPHEPRINT::DRAWWINDOW(rt::Args a) {
    RESTPARAMSOFCLASSUSER(Value(this), Value(kPortSet), {Value("MPORT"_sym)});
    if (GOGLOBALCONST.is_object()) rt::assign(GOGLOBALCONST, "F2PRINTERPORT"_sym, Value(MPORT));
    auto spec = [](const char* cls) { return Value(rt::create(rt::Symbol(cls))); };
    if (STOCKTBL.is_object())
        core::add_param_rows(Value(this), {{.row = 1,
                                            .col = 2,
                                            .caption = Value("All Products"),
                                            .caption_width = 10,
                                            .field = "ALLPD",
                                            .field_width = 1,
                                            .value = Value(ALLPD),
                                            .spec = spec("LOGICALFS"),
                                            .kind = core::ParamKind::CheckBox}});
    core::add_param_rows(Value(this), {{.row = 2,
                                        .col = 2,
                                        .caption = Value("No of Labels to Print:"),
                                        .caption_width = 18,
                                        .field = "MQTY",
                                        .field_width = 6,
                                        .value = Value(MQTY),
                                        .spec = spec("NUMERIC5"),
                                        .kind = core::ParamKind::Edit},
                                       {.row = 1,
                                        .col = 25,
                                        .caption = Value("BarCode Set&Up"),
                                        .caption_width = 15,
                                        .field = "PBBARCODESETUP",
                                        .kind = core::ParamKind::PushButton}});
    return base("DRAWWINDOW"_sym, a);
}

Value CPHEPRINT::SETDEFAULTVALUES(rt::Args a) {
    if (auto* d = dynamic_cast<CBARLABELDEVICE*>(OBLD.is_object() ? OBLD.object_value() : nullptr))
        d->RESETPRINTINGDEVICE();
    return base("SETDEFAULTVALUES"_sym, a);
}

Value CPHEPRINT::BUTTONCLICK(rt::Args a) {
    base("BUTTONCLICK"_sym, a);
    const Value control = a[1];
    if (control.is_object() && rt::is_access(*control.object_value(), "NAME"_sym) &&
        rt::upper(rt::alltrim(rt::string_or_text(rt::access(control, "NAME"_sym)))) == "ALLPD") {
        const Value count = rt::send(*this, "GETCONTROL"_sym, {Value("MQTY"_sym)});
        if (count.is_object())
            rt::send(count,
                     rt::is_true(rt::access(control, gui::msg::VALUE())) ? gui::msg::DISABLE() : gui::msg::ENABLE());
    }
    return Value(true);
}

Value CPHEPRINT::PBBARCODESETUP(rt::Args) {
    if (auto* d = dynamic_cast<CBARLABELDEVICE*>(OBLD.is_object() ? OBLD.object_value() : nullptr)) d->SETUP();
    return Value(true);
}

Value CPHEPRINT::UPDATEPARAM(rt::Args a) {
    MQTY = static_cast<int32_t>(tables::num(rt::send(*this, "GETPARAMVALUE"_sym, {Value("MQTY"_sym)})));
    if (STOCKTBL.is_object()) ALLPD = rt::is_true(rt::send(*this, "GETPARAMVALUE"_sym, {Value("ALLPD"_sym)}));
    MPORT = GOGLOBALCONST.is_object() ? rt::string_or_empty(rt::access(GOGLOBALCONST, "F2PRINTERPORT"_sym)) : "";
    SAVEPARAMSUSER(Value(kPortSet), {Value(MPORT)});
    if (auto* d = dynamic_cast<CBARLABELDEVICE*>(OBLD.is_object() ? OBLD.object_value() : nullptr))
        d->SETPRINTINGDEVICE();
    return base("UPDATEPARAM"_sym, a);
}

Value CPHEPRINT::START(rt::Args) {
    BARCODELABELS();
    return Value(true);
}

rt::Array CPHEPRINT::label_records() {
    rt::Array records;
    DBFSERVER* stock = label_server(STOCKTBL);
    if (ALLPD && stock) {
        const long at = stock->recno();
        for (stock->go_top(); !stock->eof(); stock->skip(1))
            records.add(Value(rt::Array{stock->get("PDCD"_sym), stock->get("BHNO"_sym), Value(MSUPCD), MPHDATE,
                                        stock->get("TOTQTY1"_sym)}));
        stock->go_to(at);
    } else {
        // The code as the tables key it, also when the caller gave it trimmed:
        // a label of a product not found would print blank.
        records.add(Value(
            rt::Array{Value(rt::padr(rt::alltrim(MPDCD), 12)), Value(MBHNO), Value(MSUPCD), MPHDATE, Value(MQTY)}));
    }
    return records;
}

bool CPHEPRINT::BARCODELABELS() {
    PD1MSTTBL = open("C_PD1MST", "PRODUCT", "PD_CD");
    BATCHTBL = open("C_BATCH", "BATCH", "BH_PB");
    DBFSERVER* products = label_server(PD1MSTTBL);
    DBFSERVER* batches = label_server(BATCHTBL);
    auto* device = dynamic_cast<CBARLABELDEVICE*>(OBLD.is_object() ? OBLD.object_value() : nullptr);
    if (products && batches && device) {
        device->SETREPORTPARAM();
        const long product_at = products->recno(), batch_at = batches->recno();
        const Value order = rt::send(*products, dbf::msg::INDEXORD());
        products->lib_setorder(Value("PD_CD"));
        device->ADDLABEL(PD1MSTTBL, BATCHTBL, Value(label_records()));
        products->SETORDER(order, Value());
        products->go_to(product_at);
        batches->go_to(batch_at);
    }
    for (Value* t : {&PD1MSTTBL, &BATCHTBL}) {
        if (DBFSERVER* s = label_server(*t)) s->CLOSE();
        *t = Value();
    }
    rt::send(*this, "PRINTOFF"_sym, {Value(false), Value(false), Value(false)});
    return true;
}

Value CPHEPRINT::DESTROY(rt::Args a) {
    OBLD = Value();
    return base(gui::msg::DESTROY(), a);
}

const rt::Class& CPHEPRINT::static_class() {
    using T = CPHEPRINT;
    static const rt::Class& c = rt::ClassDef<T>("CPHEPRINT", TBWINFMTREPORTQX::static_class())
                                    .creatable()
                                    .ivar("MQTY", &T::MQTY)
                                    .ivar("MPDCD", &T::MPDCD)
                                    .ivar("MBHNO", &T::MBHNO)
                                    .ivar("MSUPCD", &T::MSUPCD)
                                    .ivar("MPHDATE", &T::MPHDATE)
                                    .ivar("PD1MSTTBL", &T::PD1MSTTBL)
                                    .ivar("BATCHTBL", &T::BATCHTBL)
                                    .ivar("STOCKTBL", &T::STOCKTBL)
                                    .ivar("ALLPD", &T::ALLPD)
                                    .ivar("MPORT", &T::MPORT)
                                    .method("EXPOSE", &T::EXPOSE)
                                    .method("DRAWWINDOW", &T::DRAWWINDOW)
                                    .method("SETDEFAULTVALUES", &T::SETDEFAULTVALUES)
                                    .method("BUTTONCLICK", &T::BUTTONCLICK)
                                    .method("PBBARCODESETUP", &T::PBBARCODESETUP)
                                    .method("UPDATEPARAM", &T::UPDATEPARAM)
                                    .method("START", &T::START)
                                    .method("BARCODELABELS", &T::BARCODELABELS)
                                    .method("DESTROY", &T::DESTROY)
                                    .build();
    return c;
}

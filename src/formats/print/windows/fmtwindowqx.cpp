#include "core/names.cls.h"
#include "core/paramrows.h"
#include "formats/print/windows/fmtwindowrows.h"
#include "formats/print/windows/fmtwindows.h"
#include "platform/gui/messages.h"
#include "platform/runtime/convert.h"
#include "reports/paramkind.h"
#include "reports/tbwinreport.names.h"

using rt::Value;

Value FMTREPORTWINDOWQX::POSTINIT(const Value& arg) {
    formats_print_windows::focus_ok(*this, OPRINTINGDEVICE, NORIENTATION);
    return inherited(gui::msg::POSTINIT(), {arg});
}

Value FMTREPORTWINDOWQX::UPDATEFMTPARAM(const Value&) {
    formats::FormatPrintRequest q;
    if (!GETCONTROL({Value(names::TBWINREPORT::Msg::PAGEWIDTH())}).is_nil()) {
        q.page_width = static_cast<int32_t>(GETPARAMVALUE({Value(names::TBWINREPORT::Msg::PAGEWIDTH())}).as_long());
        q.page_length = static_cast<int32_t>(GETPARAMVALUE({Value(names::TBWINREPORT::Msg::PAGELENGTH())}).as_long());
    }
    return take(q);
}

Value FMTREPORTWINDOWQX::DRAWFMTWINDOW(rt::Args a) {
    const Value r1 = a[0].is_nil() ? Value(1) : a[0];
    const Value c1 = a[1].is_nil() ? Value(2) : a[1];
    const Value r2 = a[2].is_nil() ? Value(1) : a[2];
    const Value c2 = a[3].is_nil() ? Value(27) : a[3];
    ADDPARAM({r1, c1, Value("Page Width :"), Value(12), Value(names::TBWINREPORT::Msg::PAGEWIDTH()), Value(5),
              Value(PAGEWIDTH), Value(rt::create(names::core::cls::NUMERIC3())),
              reports::param_kind(core::ParamKind::Edit), Value(), Value(), Value(), Value(),
              Value("Report Parameters, PageWidth")});
    ADDPARAM({r2, c2, Value("Page Length:"), Value(12), Value(names::TBWINREPORT::Msg::PAGELENGTH()), Value(5),
              Value(PAGELENGTH), Value(rt::create(names::core::cls::NUMERIC3())),
              reports::param_kind(core::ParamKind::Edit), Value(), Value(), Value(), Value(),
              Value("Report Parameters, PageLength")});
    return r2;
}

const rt::Class& FMTREPORTWINDOWQX::static_class() {
    static const rt::Class& c = rt::ClassDef<FMTREPORTWINDOWQX>("FMTREPORTWINDOWQX", TBWINFMTREPORTQX::static_class())
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}

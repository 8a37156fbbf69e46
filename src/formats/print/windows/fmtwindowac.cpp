#include "core/paramrows.h"
#include "formats/lookups.h"
#include "formats/print/windows/fmtwindows.h"
#include "names/formats_print/TBWINFMTREPORTAC.h"
#include "names/platform_gui/PRINTINGDEVICE.h"
#include "names/reports/TBWINREPORT.h"
#include "names/reports/msg.h"
#include "platform/gui/messages.h"
#include "platform/runtime/convert.h"

using rt::Value;

namespace fmtwindowac_cpp {

int32_t whole(const Value& v, int32_t fallback) { return v.is_number() ? static_cast<int32_t>(v.as_long()) : fallback; }

Value spec(const char* cls) { return Value(rt::create(rt::Symbol(cls))); }

// The program carries the accounts format list the format row's lookup
// opens.
bool has_format_list() {
    const char* list = formats::format_lookup(formats::FormatBook::Accounts).list;
    return list && rt::is_class(rt::Symbol(list));
}

}  // namespace fmtwindowac_cpp

namespace ac = fmtwindowac_cpp;

Value FMTREPORTWINDOWAC::POSTINIT(const Value& arg) {
    const Value ok = rt::send(*this, ::names::reports::TBWINREPORT::GETCONTROL(),
                              {Value(::names::reports::TBWINREPORT::PUSHREPOKBUTTON())});
    if (ok.is_object()) {
        rt::send(ok, gui::msg::SETFOCUS());
        if (OPRINTINGDEVICE.is_object())
            rt::assign(OPRINTINGDEVICE, ::names::platform_gui::PRINTINGDEVICE::ORIENTATION(), Value(NORIENTATION));
    }
    // The format row picks an accounts format by its description.
    const Value format = ASKFILENAME ? rt::send(*this, ::names::reports::TBWINREPORT::GETCONTROL(),
                                                {Value(::names::formats_print::TBWINFMTREPORTAC::MFMTDESC())})
                                     : Value();
    if (format.is_object() && rt::is_method(*format.object_value(), ::names::reports::msg::CREATETABLE()) &&
        ac::has_format_list())
        rt::send(format, ::names::reports::msg::CREATETABLE());
    return inherited(gui::msg::POSTINIT(), {arg});
}

bool FMTREPORTWINDOWAC::UPDATEFMTPARAM() {
    auto param = [this](const rt::Symbol& field) {
        return rt::send(*this, ::names::reports::TBWINREPORT::GETPARAMVALUE(), {Value(field)});
    };
    formats::FormatPrintRequest q;
    if (ASKFILENAME) {
        q.stationery = ac::whole(param(::names::formats_print::TBWINFMTREPORTAC::TSTATIONARY()), TSTATIONARY);
        q.description = rt::string_or_empty(param(::names::formats_print::TBWINFMTREPORTAC::MFMTDESC()));
    }
    q.first = param(::names::formats_print::TBWINFMTREPORTAC::FIRSTNO());
    q.last = param(::names::formats_print::TBWINFMTREPORTAC::LASTNO());
    q.copies = ac::whole(param(::names::formats_print::TBWINFMTREPORTAC::NOOFCOPIES()), NOOFCOPIES);
    q.page_width = ac::whole(param(::names::reports::TBWINREPORT::PAGEWIDTH()), PAGEWIDTH);
    q.page_length = ac::whole(param(::names::reports::TBWINREPORT::PAGELENGTH()), PAGELENGTH);
    return take(q);
}

Value FMTREPORTWINDOWAC::DRAWFMTWINDOW(rt::Args a) {
    using core::ParamKind;
    const bool ask = a[0].is_nil() || rt::is_true(a[0]);
    double row = a[1].is_number() ? a[1].number_value() : 1;
    if (STANDPLAIN.empty()) STANDPLAIN = "FMTPLN.DBF";
    if (STANDPRINTED.empty()) STANDPRINTED = "FMTPPR.DBF";
    if (MPROMPT.empty()) MPROMPT = "EntryNo.";
    const Value self(this);
    ASKFILENAME = ask;
    if (ASKFILENAME) {
        rt::send(*this, ::names::formats_print::TBWINFMTREPORTAC::RESTOREFORMATNAME());
        const rt::Array kinds{Value(rt::Array{Value("Plain"), Value(0)}),
                              Value(rt::Array{Value("Pre-Printed"), Value(1)})};
        core::add_param_rows(self, {{.row = row,
                                     .col = 2,
                                     .caption = Value("Format"),
                                     .caption_width = 10,
                                     .field = "MFMTDESC",
                                     .field_width = 20,
                                     .value = Value(MFMTDESC),
                                     .spec = ac::spec("CHARACTER40"),
                                     .kind = ParamKind::Edit,
                                     .actual = formats::format_lookup(formats::FormatBook::Accounts).edit,
                                     .help = Value("Report Parameters, Format File Desc")},
                                    {.row = row,
                                     .col = 34,
                                     .caption = Value("Stationary"),
                                     .caption_width = 9,
                                     .field = "TSTATIONARY",
                                     .field_width = 13,
                                     .value = Value(TSTATIONARY),
                                     .spec = ac::spec("NUMERIC1"),
                                     .kind = ParamKind::ComboBox,
                                     .extra = Value(kinds),
                                     .extra_lines = 2,
                                     .help = Value("Report PARAMETERS, Printing Format")}});
        ++row;
    }
    core::add_param_rows(self, {{.row = row,
                                 .col = 2,
                                 .caption = Value("No.of Copies"),
                                 .caption_width = 10,
                                 .field = "NOOFCOPIES",
                                 .field_width = 6,
                                 .value = Value(NOOFCOPIES),
                                 .spec = ac::spec("NUMERIC6"),
                                 .kind = ParamKind::Edit,
                                 .help = Value("Report Parameters, No of Copies")}});
    ++row;
    const Value range_help("Report Parameters, Range");
    core::add_param_rows(self, {{.row = row,
                                 .col = 2,
                                 .caption = Value(MPROMPT + " From:"),
                                 .caption_width = 10,
                                 .field = "FIRSTNO",
                                 .field_width = 6,
                                 .value = FIRSTNO,
                                 .spec = ac::spec("NUMERIC6"),
                                 .kind = ParamKind::Edit,
                                 .help = range_help},
                                {.row = row,
                                 .col = 34,
                                 .caption = Value("Upto:"),
                                 .caption_width = 9,
                                 .field = "LASTNO",
                                 .field_width = 6,
                                 .value = LASTNO,
                                 .spec = ac::spec("NUMERIC6"),
                                 .kind = ParamKind::Edit,
                                 .help = range_help}});
    ++row;
    const Value width_help("Report Parameters, PageWidth");
    core::add_param_rows(self, {{.row = row,
                                 .col = 2,
                                 .caption = Value("Page Width"),
                                 .caption_width = 10,
                                 .field = "PAGEWIDTH",
                                 .field_width = 5,
                                 .value = Value(PAGEWIDTH),
                                 .spec = ac::spec("NUMERIC3"),
                                 .kind = ParamKind::Edit,
                                 .help = width_help},
                                {.row = row,
                                 .col = 19,
                                 .caption = Value("(Chrs)"),
                                 .caption_width = 6,
                                 .kind = ParamKind::Text,
                                 .help = width_help},
                                {.row = row,
                                 .col = 34,
                                 .caption = Value("Page Length"),
                                 .caption_width = 9,
                                 .field = "PAGELENGTH",
                                 .field_width = 5,
                                 .value = Value(PAGELENGTH),
                                 .spec = ac::spec("NUMERIC3"),
                                 .kind = ParamKind::Edit,
                                 .help = Value("Report Parameters, PageLength")},
                                {.row = row,
                                 .col = 50,
                                 .caption = Value("(Lines)"),
                                 .caption_width = 6,
                                 .kind = ParamKind::Text,
                                 .help = width_help}});
    return Value(row);
}

const rt::Class& FMTREPORTWINDOWAC::static_class() {
    static const rt::Class& c = rt::ClassDef<FMTREPORTWINDOWAC>("FMTREPORTWINDOWAC", TBWINFMTREPORTAC::static_class())
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}

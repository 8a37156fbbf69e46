#include "core/context.h"
#include "core/paramrows.h"
#include "formats/lookups.h"
#include "formats/print/windows/fmtwindows.h"
#include "names/admin/setting.h"
#include "names/formats_print/TBWINFMTREPORTKN.h"
#include "names/platform_gui/PRINTINGDEVICE.h"
#include "names/reports/TBWINREPORT.h"
#include "names/reports/msg.h"
#include "platform/gui/messages.h"
#include "platform/runtime/convert.h"
#include "util/context.h"

using rt::Value;

namespace fmtwindowkn_cpp {

int32_t whole(const Value& v, int32_t fallback) { return v.is_number() ? static_cast<int32_t>(v.as_long()) : fallback; }

Value spec(const char* cls) { return Value(rt::create(rt::Symbol(cls))); }

// The program carries the format list the format row's lookup opens.
bool has_format_list() {
    const char* list = formats::format_lookup(formats::FormatBook::Print).list;
    return list && rt::is_class(rt::Symbol(list));
}

}  // namespace fmtwindowkn_cpp

using namespace fmtwindowkn_cpp;

Value FMTREPORTWINDOWKN::POSTINIT(const Value& arg) {
    const Value ok = rt::send(*this, ::names::reports::TBWINREPORT::GETCONTROL(),
                              {Value(::names::reports::TBWINREPORT::PUSHREPOKBUTTON())});
    if (ok.is_object()) {
        rt::send(ok, gui::msg::SETFOCUS());
        if (OPRINTINGDEVICE.is_object())
            rt::assign(OPRINTINGDEVICE, ::names::platform_gui::PRINTINGDEVICE::ORIENTATION(), Value(NORIENTATION));
    }
    // The format row picks a format by its description from the format list.
    const Value format = ASKFILENAME ? rt::send(*this, ::names::reports::TBWINREPORT::GETCONTROL(),
                                                {Value(::names::formats_print::TBWINFMTREPORTKN::MFMTDESC())})
                                     : Value();
    if (format.is_object() && rt::is_method(*format.object_value(), ::names::reports::msg::CREATETABLE()) &&
        has_format_list())
        rt::send(format, ::names::reports::msg::CREATETABLE());
    return inherited(gui::msg::POSTINIT(), {arg});
}

bool FMTREPORTWINDOWKN::UPDATEFMTPARAM() {
    auto param = [this](const rt::Symbol& field) {
        return rt::send(*this, ::names::reports::TBWINREPORT::GETPARAMVALUE(), {Value(field)});
    };
    formats::FormatPrintRequest q;
    if (ASKFILENAME) {
        q.stationery = whole(param(::names::formats_print::TBWINFMTREPORTKN::TSTATIONARY()), TSTATIONARY);
        q.description = rt::string_or_empty(param(::names::formats_print::TBWINFMTREPORTKN::MFMTDESC()));
    }
    if (core::flag(GOSYSCONST, ::names::admin::setting::MULTISERIES()))
        q.series = rt::string_or_empty(param(::names::formats_print::TBWINFMTREPORTKN::MSERIES()));
    q.first = param(::names::formats_print::TBWINFMTREPORTKN::FIRSTNO());
    q.last = param(::names::formats_print::TBWINFMTREPORTKN::LASTNO());
    q.copies = whole(param(::names::formats_print::TBWINFMTREPORTKN::NOOFCOPIES()), NOOFCOPIES);
    q.page_width = whole(param(::names::reports::TBWINREPORT::PAGEWIDTH()), PAGEWIDTH);
    q.page_length = whole(param(::names::reports::TBWINREPORT::PAGELENGTH()), PAGELENGTH);
    return take(q);
}

Value FMTREPORTWINDOWKN::DRAWFMTWINDOW(rt::Args a) {
    using core::ParamKind;
    using core::ParamRow;
    const bool ask = a[0].is_nil() || rt::is_true(a[0]);
    double row = a[1].is_number() ? a[1].number_value() : 1;
    if (STANDPLAIN.empty()) STANDPLAIN = "FMTPLN.DBF";
    if (STANDPRINTED.empty()) STANDPRINTED = "FMTPPR.DBF";
    if (MPROMPT.empty()) MPROMPT = "EntryNo.";
    const Value self(this);
    ASKFILENAME = ask;
    if (ASKFILENAME) {
        rt::send(*this, ::names::formats_print::TBWINFMTREPORTKN::RESTOREFORMATNAME());
        const rt::Array kinds{Value(rt::Array{Value("Plain"), Value(0)}),
                              Value(rt::Array{Value("Pre-Printed"), Value(1)})};
        core::add_param_rows(self, {{.row = row,
                                     .col = 2,
                                     .caption = Value("Format"),
                                     .caption_width = 10,
                                     .field = "MFMTDESC",
                                     .field_width = 20,
                                     .value = Value(MFMTDESC),
                                     .spec = spec("CHARACTER40"),
                                     .kind = ParamKind::Edit,
                                     .actual = formats::format_lookup(formats::FormatBook::Print).edit,
                                     .help = Value("Report Parameters, Format File Desc")},
                                    {.row = row,
                                     .col = 34,
                                     .caption = Value("Stationary"),
                                     .caption_width = 9,
                                     .field = "TSTATIONARY",
                                     .field_width = 13,
                                     .value = Value(TSTATIONARY),
                                     .spec = spec("NUMERIC1"),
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
                                 .spec = spec("NUMERIC6"),
                                 .kind = ParamKind::Edit,
                                 .help = Value("Report Parameters, No of Copies")}});
    ++row;
    const Value from(MPROMPT + " From:");
    const Value range_help("Report Parameters, Range");
    if (core::flag(GOSYSCONST, ::names::admin::setting::MULTISERIES())) {
        core::add_param_rows(self, {{.row = row,
                                     .col = 2,
                                     .caption = from,
                                     .caption_width = 10,
                                     .field = "MSERIES",
                                     .field_width = 4,
                                     .value = Value(MSERIES),
                                     .spec = spec("CHARACTER1"),
                                     .kind = ParamKind::Edit,
                                     .help = range_help},
                                    {.row = row,
                                     .col = 18,
                                     .caption = Value(""),
                                     .caption_width = 1,
                                     .field = "FIRSTNO",
                                     .field_width = 6,
                                     .value = FIRSTNO,
                                     .spec = spec("NUMERIC6"),
                                     .kind = ParamKind::Edit,
                                     .help = range_help}});
    } else {
        core::add_param_rows(self, {{.row = row,
                                     .col = 2,
                                     .caption = from,
                                     .caption_width = 10,
                                     .field = "FIRSTNO",
                                     .field_width = 6,
                                     .value = FIRSTNO,
                                     .spec = spec("NUMERIC6"),
                                     .kind = ParamKind::Edit,
                                     .help = range_help}});
    }
    core::add_param_rows(self, {{.row = row,
                                 .col = 34,
                                 .caption = Value("Upto:"),
                                 .caption_width = 9,
                                 .field = "LASTNO",
                                 .field_width = 6,
                                 .value = LASTNO,
                                 .spec = spec("NUMERIC6"),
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
                                 .spec = spec("NUMERIC3"),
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
                                 .spec = spec("NUMERIC3"),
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

const rt::Class& FMTREPORTWINDOWKN::static_class() {
    static const rt::Class& c = rt::ClassDef<FMTREPORTWINDOWKN>("FMTREPORTWINDOWKN", TBWINFMTREPORTKN::static_class())
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}

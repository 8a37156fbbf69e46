#include "trade/windows/labels/labeldialogs.h"

#include <array>

#include "core/paramrows.h"
#include "names/core/msg.h"
#include "names/reports/TBGRAPH.h"
#include "names/trade/msg.h"
#include "names/trade_labels/CBARLABELDEVICE.h"
#include "names/ui_dialogs/cls.h"
#include "platform/gui/messages.h"
#include "platform/gui/values.h"
#include "platform/runtime/object.h"
#include "trade/labels/labeldevice.h"
#include "util/context.h"

using rt::Value;

namespace labeldialogs_cpp {

Value show_label_setup(const labels::LabelSetup& req) {
    CBARLABELDEVICE& d = req.device;
    using core::ParamKind;
    d.OPARAMWIN = Value(rt::create(names::ui_dialogs::cls::PARAMETERWINDOW(), {GOMAINWINDOW}));
    auto spec = [](const char* cls) {
        rt::Ref<rt::Object> s = rt::try_create(rt::Symbol(cls));
        return s ? Value(s) : Value();
    };
    core::add_param_rows(d.OPARAMWIN, {{.row = 1,
                                      .col = 2,
                                      .caption = "Company Name:",
                                      .caption_width = 18,
                                      .field = "MCOMPNAME",
                                      .field_width = 28,
                                      .value = Value(d.MCOMPNAME),
                                      .spec = spec("CHARACTER20"),
                                      .kind = ParamKind::Edit},
                                     {.row = 2,
                                      .col = 2,
                                      .caption = "Printer Name",
                                      .caption_width = 18,
                                      .field = "MPRINTERNAME",
                                      .field_width = 28,
                                      .value = Value(d.MPRINTERNAME),
                                      .spec = spec("CHARACTER3"),
                                      .kind = ParamKind::ComboBox,
                                      .extra = Value(req.printers)},
                                     {.row = 3,
                                      .col = 2,
                                      .caption = "Label File Name",
                                      .caption_width = 18,
                                      .field = "LBLFILENAME",
                                      .field_width = 28,
                                      .value = Value(d.LBLFILENAME),
                                      .spec = spec("CHARACTER12"),
                                      .kind = ParamKind::Edit},
                                     {.row = 4,
                                      .col = 2,
                                      .caption = "Text Font",
                                      .caption_width = 18,
                                      .field = "TXTFONT",
                                      .field_width = 28,
                                      .value = Value(d.TXTFONT),
                                      .spec = spec("CHARACTER80"),
                                      .kind = ParamKind::Edit,
                                      .actual = "TBFONTDIALOGSLE"},
                                     {.row = 5,
                                      .col = 2,
                                      .caption = "Bar Font ",
                                      .caption_width = 18,
                                      .field = "BARFONTNAME",
                                      .field_width = 25,
                                      .value = Value(d.BARFONTNAME),
                                      .spec = spec("CHARACTER30"),
                                      .kind = ParamKind::Edit},
                                     {.row = 6,
                                      .col = 2,
                                      .caption = "Bar Font Size",
                                      .caption_width = 18,
                                      .field = "BARFONTSIZE",
                                      .field_width = 8,
                                      .value = Value(d.BARFONTSIZE),
                                      .spec = spec("NUMERIC2"),
                                      .kind = ParamKind::Edit}});
    // The "..." button stands half a column right of a whole column.
    std::array<Value, 14> button = core::param_args(
        {.row = 5, .caption = "...", .caption_width = 3, .field = "PBFONT", .kind = ParamKind::PushButton});
    button[1] = Value(46.5);
    rt::send(d.OPARAMWIN, names::core::msg::ADDPARAM(), rt::Args(button.data(), button.size()));
    core::add_param_rows(d.OPARAMWIN, {{.row = 6,
                                      .col = 38,
                                      .caption = "Dos Based",
                                      .caption_width = 8,
                                      .field = "DOSBASED",
                                      .value = Value(d.DOSBASED),
                                      .spec = spec("LOGICALFS"),
                                      .kind = ParamKind::CheckBox},
                                     {.row = 7,
                                      .col = 2,
                                      .caption = "No. Of Labels per Line",
                                      .caption_width = 18,
                                      .field = "MNOOFLABELS",
                                      .field_width = 4,
                                      .value = Value(d.MNOOFLABELS),
                                      .spec = spec("NUMERIC1"),
                                      .kind = ParamKind::Edit},
                                     {.row = 7,
                                      .col = 26,
                                      .caption = "No. Of Labels per Page",
                                      .caption_width = 18,
                                      .field = "MNOOFLABELSPERPAGE",
                                      .field_width = 4,
                                      .value = Value(d.MNOOFLABELSPERPAGE),
                                      .spec = spec("NUMERIC2"),
                                      .kind = ParamKind::Edit},
                                     {.row = 8,
                                      .col = 2,
                                      .caption = "Gap Between Labels",
                                      .caption_width = 16,
                                      .field = "MGAP",
                                      .field_width = 6,
                                      .value = Value(d.MGAP),
                                      .spec = spec("NUMERIC4"),
                                      .kind = ParamKind::Edit},
                                     {.row = 8,
                                      .col = 26,
                                      .caption = "Position of First Label",
                                      .caption_width = 18,
                                      .field = "NSTARTPOS",
                                      .field_width = 6,
                                      .value = Value(d.NSTARTPOS),
                                      .spec = spec("NUMERIC1"),
                                      .kind = ParamKind::Edit}});
    // Beside the label window's own parameter window.
    Value origin(rt::Array{Value(0), Value(0)});
    const Value params =
        d.OTBWINFMTREPORT.is_object() ? rt::access(d.OTBWINFMTREPORT, names::reports::TBGRAPH::PARAMWINDOW()) : Value();
    if (params.is_object()) {
        const gui::Point at = gui::to_point(rt::access(params, gui::msg::ORIGIN()));
        const gui::Size size = gui::to_size(rt::access(params, gui::msg::SIZE()));
        origin = gui::make_point({at.x + size.width, at.y});
    }
    rt::send(d.OPARAMWIN, names::core::msg::DRAWPARAM(),
             {Value("Bar Code Label SetUp"), origin, Value(&d), Value(), Value(""), Value(), Value(true)});
    const Value font = rt::send(d.OPARAMWIN, names::trade::msg::GETCONTROL(),
                                {Value(names::trade_labels::CBARLABELDEVICE::TXTFONT())});
    if (font.is_object()) {
        rt::assign(font, names::trade::msg::FONTFAMILY(), d.TXTFONTFAMILY);
        rt::assign(font, names::trade::msg::FONTFACE(), d.TXTFONTFACE);
        rt::assign(font, names::trade::msg::FONTSIZE(), Value(d.TXTFONTSIZE));
    }
    const Value result = rt::send(d.OPARAMWIN, gui::msg::SHOW());
    d.OPARAMWIN = Value();
    return result;
}

}  // namespace labeldialogs_cpp

namespace trade_windows {

void install_label_dialogs() {
    labels::set_setup_dialog(&labeldialogs_cpp::show_label_setup);
}

}  // namespace trade_windows

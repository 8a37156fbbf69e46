/*
 * Builds the label device's set-up dialog out of parameter rows, shows it and hands the entered
 * values back to the device. show_label_setup fills the rows from the device and gives DRAWPARAM a
 * BARLABELSETUP over that same device as the event target. The handlers find their controls and
 * values by the field symbols used in the rows, so rows and handlers have to change together. The
 * bar font has a working copy on the device, TFONTNAME and TFONTSIZE, which PBFONT keeps equal to
 * two disabled edits, while the parts of the text font travel in properties of its own edit. What
 * was entered reaches the device through take_setup in UPDATEPARAM, which can refuse it.
 */
#include "trade/windows/labels/labeldialogs.h"

#include <array>

#include "core/names.cls.h"
#include "core/names.msg.h"
#include "core/paramrows.h"
#include "platform/gui/messages.h"
#include "platform/gui/names.cls.h"
#include "platform/gui/values.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/object.h"
#include "platform/runtime/strfuncs.h"
#include "reports/tbgraph.names.h"
#include "trade/labels/labeldevice.h"
#include "trade/labels/labeldevice.names.h"
#include "trade/windows/labels/labeldialogs.names.h"
#include "trade/windows/labels/names.cls.h"
#include "ui/controls/buttonedit.names.h"
#include "ui/controls/names.cls.h"
#include "ui/dialogs/names.cls.h"
#include "ui/dialogs/paramwin.names.h"
#include "ui/windecl.h"
#include "util/context.h"
#include "util/ui.h"

using rt::Value;

namespace labeldialogs_cpp {

using dev = names::CBARLABELDEVICE::Msg;

// Drops the fraction, so 9.7 gives 9. A value that is not a number, a text "12" included, gives 0,
// so the callers can't tell an entered 0 from a value of the wrong type.
int64_t whole(const Value& v) { return v.is_number() ? static_cast<int64_t>(v.number_value()) : 0; }

// Asks the parameter window for the control of a field. The callers test the result with
// is_object() before using it, so a dialog without that control is passed over instead of failing.
Value control(const Value& dialog, rt::Symbol name) {
    return rt::send(dialog, names::ui::PARAMETERWINDOW::Msg::GETCONTROL(), {Value(name)});
}

// Asks the parameter window for the current value under a field symbol. The type is not checked
// here: the handlers convert with string_or_empty, whole or is_true.
Value param(const Value& dialog, rt::Symbol name) {
    return rt::send(dialog, names::ui::PARAMETERWINDOW::Msg::GETPARAMVALUE(), {Value(name)});
}

// Gives back what the window's SHOW returned. The order matters: rows first, then DRAWPARAM, then
// the font properties of the drawn control, then SHOW.
Value show_label_setup(const labels::LabelSetup& req) {
    // The request is const but its device is a reference, so the handlers work on the caller's own
    // device and not on a copy.
    CBARLABELDEVICE& d = req.device;
    using core::ParamKind;
    // This local reference holds the event target until the function returns, and so for the whole
    // of SHOW.
    auto target = rt::ref_cast<BARLABELSETUP>(rt::create(names::trade_windows_labels::cls::BARLABELSETUP()));
    // Has to be set before the dialog runs. Without a device POSTINIT and PBFONT do nothing and
    // return TRUE, and UPDATEPARAM returns FALSE.
    target->device = rt::Ref<CBARLABELDEVICE>(&d);
    d.OPARAMWIN = Value(rt::create(names::ui_dialogs::cls::PARAMETERWINDOW(), {GOMAINWINDOW}));
    auto spec = [](const rt::Symbol& cls) {
        // A spec class that can't be created leaves the row with an empty spec, and the dialog is
        // still built.
        rt::Ref<rt::Object> s = rt::try_create(cls);
        return s ? Value(s) : Value();
    };
    // Each field symbol is also the key that control() and param() use later. The bar font's edit
    // is 25 wide where the other edits of this group have 28: counted in columns, 2 + 18 + 28 = 48
    // would run past the "..." button at 46.5 on the same row, while 2 + 18 + 25 = 45 ends before
    // it.
    core::add_param_rows(d.OPARAMWIN, {{.row = 1,
                                        .col = 2,
                                        .caption = "Company Name:",
                                        .caption_width = 18,
                                        .field = names::CBARLABELDEVICE::Msg::MCOMPNAME(),
                                        .field_width = 28,
                                        .value = Value(d.MCOMPNAME),
                                        .spec = spec(names::core::cls::CHARACTER20()),
                                        .kind = ParamKind::Edit},
                                       {.row = 2,
                                        .col = 2,
                                        .caption = "Printer Name",
                                        .caption_width = 18,
                                        .field = names::CBARLABELDEVICE::Msg::MPRINTERNAME(),
                                        .field_width = 28,
                                        .value = Value(d.MPRINTERNAME),
                                        .spec = spec(names::core::cls::CHARACTER3()),
                                        .kind = ParamKind::ComboBox,
                                        .extra = Value(req.printers)},
                                       {.row = 3,
                                        .col = 2,
                                        .caption = "Label File Name",
                                        .caption_width = 18,
                                        .field = names::CBARLABELDEVICE::Msg::LBLFILENAME(),
                                        .field_width = 28,
                                        .value = Value(d.LBLFILENAME),
                                        .spec = spec(names::core::cls::CHARACTER12()),
                                        .kind = ParamKind::Edit},
                                       {.row = 4,
                                        .col = 2,
                                        .caption = "Text Font",
                                        .caption_width = 18,
                                        .field = names::CBARLABELDEVICE::Msg::TXTFONT(),
                                        .field_width = 28,
                                        .value = Value(d.TXTFONT),
                                        .spec = spec(names::core::cls::CHARACTER80()),
                                        .kind = ParamKind::Edit,
                                        .actual = names::ui_controls::cls::TBFONTDIALOGSLE()},
                                       {.row = 5,
                                        .col = 2,
                                        .caption = "Bar Font ",
                                        .caption_width = 18,
                                        .field = names::CBARLABELDEVICE::Msg::BARFONTNAME(),
                                        .field_width = 25,
                                        .value = Value(d.BARFONTNAME),
                                        .spec = spec(names::core::cls::CHARACTER30()),
                                        .kind = ParamKind::Edit},
                                       {.row = 6,
                                        .col = 2,
                                        .caption = "Bar Font Size",
                                        .caption_width = 18,
                                        .field = names::CBARLABELDEVICE::Msg::BARFONTSIZE(),
                                        .field_width = 8,
                                        .value = Value(d.BARFONTSIZE),
                                        .spec = spec(names::core::cls::NUMERIC2()),
                                        .kind = ParamKind::Edit}});
    // The "..." button stands half a column right of a whole column.
    std::array<Value, 14> button = core::param_args({.row = 5,
                                                     .caption = "...",
                                                     .caption_width = 3,
                                                     .field = ::names::BARLABELSETUP::Msg::PBFONT(),
                                                     .kind = ParamKind::PushButton});
    // Element 1 is the column, after the row in element 0. It is overwritten in the finished
    // argument list, which is why this button doesn't go through add_param_rows like the other
    // rows.
    button[1] = Value(46.5);
    rt::send(d.OPARAMWIN, names::core::msg::ADDPARAM(), rt::Args(button.data(), button.size()));
    core::add_param_rows(d.OPARAMWIN, {{.row = 6,
                                        .col = 38,
                                        .caption = "Dos Based",
                                        .caption_width = 8,
                                        .field = names::CBARLABELDEVICE::Msg::DOSBASED(),
                                        .value = Value(d.DOSBASED),
                                        .spec = spec(names::core::cls::LOGICALFS()),
                                        .kind = ParamKind::CheckBox},
                                       {.row = 7,
                                        .col = 2,
                                        .caption = "No. Of Labels per Line",
                                        .caption_width = 18,
                                        .field = names::CBARLABELDEVICE::Msg::MNOOFLABELS(),
                                        .field_width = 4,
                                        .value = Value(d.MNOOFLABELS),
                                        .spec = spec(names::core::cls::NUMERIC1()),
                                        .kind = ParamKind::Edit},
                                       {.row = 7,
                                        .col = 26,
                                        .caption = "No. Of Labels per Page",
                                        .caption_width = 18,
                                        .field = names::CBARLABELDEVICE::Msg::MNOOFLABELSPERPAGE(),
                                        .field_width = 4,
                                        .value = Value(d.MNOOFLABELSPERPAGE),
                                        .spec = spec(names::core::cls::NUMERIC2()),
                                        .kind = ParamKind::Edit},
                                       {.row = 8,
                                        .col = 2,
                                        .caption = "Gap Between Labels",
                                        .caption_width = 16,
                                        .field = names::CBARLABELDEVICE::Msg::MGAP(),
                                        .field_width = 6,
                                        .value = Value(d.MGAP),
                                        .spec = spec(names::core::cls::NUMERIC4()),
                                        .kind = ParamKind::Edit},
                                       {.row = 8,
                                        .col = 26,
                                        .caption = "Position of First Label",
                                        .caption_width = 18,
                                        .field = names::CBARLABELDEVICE::Msg::NSTARTPOS(),
                                        .field_width = 6,
                                        .value = Value(d.NSTARTPOS),
                                        .spec = spec(names::core::cls::NUMERIC1()),
                                        .kind = ParamKind::Edit}});
    // Beside the label window's own parameter window.
    Value origin(rt::Array{Value(0), Value(0)});
    // The device may have no report window. params is then empty and the dialog keeps the origin
    // 0, 0.
    const Value params =
        d.OTBWINFMTREPORT.is_object() ? rt::access(d.OTBWINFMTREPORT, names::TBGRAPH::Msg::PARAMWINDOW()) : Value();
    if (params.is_object()) {
        const gui::Point at = gui::to_point(rt::access(params, gui::msg::ORIGIN()));
        const gui::Size size = gui::to_size(rt::access(params, gui::msg::SIZE()));
        // The left edge goes to the other window's right edge at the same y: a window at 10, 20
        // that is 300 wide gives 310, 20.
        origin = gui::make_point({at.x + size.width, at.y});
    }
    // Draws the rows added so far and names the target whose methods answer the dialog's events. A
    // row added after this point would come too late for this call.
    rt::send(d.OPARAMWIN, names::core::msg::DRAWPARAM(),
             {Value("Bar Code Label SetUp"), origin, Value(target.get()), Value(), Value(""), Value(), Value(true)});
    // The row's value carries just the text of the font. Family, face and size are properties of
    // the control and are set separately, once it is drawn and before the user sees it.
    // UPDATEPARAM reads these same three back, so without this step OK on an untouched dialog
    // would not return the device's own font parts.
    const Value font = control(d.OPARAMWIN, dev::TXTFONT());
    if (font.is_object()) {
        rt::assign(font, names::ui::TBFONTDIALOGSLE::Msg::FONTFAMILY(), d.TXTFONTFAMILY);
        rt::assign(font, names::ui::TBFONTDIALOGSLE::Msg::FONTFACE(), d.TXTFONTFACE);
        rt::assign(font, names::ui::TBFONTDIALOGSLE::Msg::FONTSIZE(), Value(d.TXTFONTSIZE));
    }
    // The result is kept in a local because the device's reference to the window is cleared before
    // returning. The handlers get the dialog as an argument and don't need OPARAMWIN.
    const Value result = rt::send(d.OPARAMWIN, gui::msg::SHOW());
    d.OPARAMWIN = Value();
    return result;
}

}  // namespace labeldialogs_cpp

using labeldialogs_cpp::control;
using labeldialogs_cpp::param;
using labeldialogs_cpp::whole;
using dev = names::CBARLABELDEVICE::Msg;

Value BARLABELSETUP::POSTINIT(const Value& dialog) {
    // UPDATEPARAM takes the bar font from these two edits. With typing shut off, PBFONT is the way
    // to change them, and it changes the working copy in the same step.
    for (rt::Symbol name : {dev::BARFONTNAME(), dev::BARFONTSIZE()}) {
        const Value c = control(dialog, name);
        if (c.is_object()) rt::send(c, gui::msg::DISABLE());
    }
    if (!device) return Value(true);
    // Starts the working copy from what the dialog shows, so a choice left over from an earlier
    // run of the dialog doesn't preset the font dialog. A size that is not a number becomes 0.
    device->TFONTNAME = rt::string_or_empty(param(dialog, dev::BARFONTNAME()));
    device->TFONTSIZE = static_cast<int32_t>(whole(param(dialog, dev::BARFONTSIZE())));
    return Value(true);
}

// Changes the working copy and the edits but not BARFONTNAME and BARFONTSIZE on the device; those
// values are handed over with OK. It returns TRUE whether or not a font was chosen.
Value BARLABELSETUP::PBFONT(const Value& dialog) {
    if (!device) return Value(true);
    CBARLABELDEVICE& d = *device;
    Value box(rt::create(names::platform_gui::cls::STANDARDFONTDIALOG(), {GOMAINWINDOW}));
    // The edit decides whether there is a preset, but the preset itself comes from the working
    // copy. With a blank name the font dialog opens without one.
    if (!rt::alltrim(rt::string_or_empty(param(dialog, dev::BARFONTNAME()))).empty()) {
        gui::FontSpec f;
        f.face = rt::alltrim(d.TFONTNAME);
        f.point_size = d.TFONTSIZE;
        rt::assign(box, gui::msg::FONT(), gui::make_font(f));
    }
    rt::send(box, gui::msg::SHOW());
    // Read after SHOW and before DESTROY, while the box still exists to answer for its font.
    const Value font = rt::access(box, gui::msg::FONT());
    if (font.is_object()) {
        const gui::FontSpec chosen = gui::to_fontspec(font);
        // A font without a size is the dialog left without a choice.
        if (chosen.point_size > 0) {
            d.TFONTNAME = chosen.face;
            d.TFONTSIZE = chosen.point_size;
            // The edits are filled from the working copy just stored, so both show the same face
            // and size. Updating the copy alone would lose the choice, since UPDATEPARAM reads the
            // edits.
            for (auto [name, v] : {std::pair{dev::BARFONTNAME(), Value(d.TFONTNAME)},
                                   std::pair{dev::BARFONTSIZE(), Value(d.TFONTSIZE)}}) {
                const Value c = control(dialog, name);
                if (c.is_object()) rt::assign(c, gui::msg::VALUE(), v);
            }
        }
    }
    rt::try_send(box, gui::msg::DESTROY());
    return Value(true);
}

// Collects everything into two structures first and passes them to the device in one call, so this
// method changes no device field itself. FALSE is returned without a device or after a refusal.
Value BARLABELSETUP::UPDATEPARAM(const Value& dialog) {
    if (!device) return Value(false);
    labels::SetupValues v;
    v.company = rt::string_or_empty(param(dialog, dev::MCOMPNAME()));
    v.printer = rt::string_or_empty(param(dialog, dev::MPRINTERNAME()));
    v.file = rt::string_or_empty(param(dialog, dev::LBLFILENAME()));
    // The four counts and positions are not checked here. An entry that is not a number arrives at
    // take_setup as 0.
    v.per_line = whole(param(dialog, dev::MNOOFLABELS()));
    v.per_page = whole(param(dialog, dev::MNOOFLABELSPERPAGE()));
    v.gap = whole(param(dialog, dev::MGAP()));
    v.start = whole(param(dialog, dev::NSTARTPOS()));
    labels::SetupFonts f;
    f.bar_face = rt::string_or_empty(param(dialog, dev::BARFONTNAME()));
    f.bar_size = whole(param(dialog, dev::BARFONTSIZE()));
    // The text font as the device has it unless the font edit is there.
    f.text_family = device->TXTFONTFAMILY;
    // Together with the family and the size this makes a complete fallback: if the edit is
    // missing, the device gets its own text font back unchanged.
    f.text_face = device->TXTFONTFACE;
    f.text_size = device->TXTFONTSIZE;
    const Value font = control(dialog, dev::TXTFONT());
    if (font.is_object()) {
        // All three parts come from the edit's properties and replace the fallback as a set, so a
        // new face is not paired with an old size. The text shown in the edit is not used.
        f.text_family = rt::access(font, names::ui::TBFONTDIALOGSLE::Msg::FONTFAMILY());
        f.text_face = rt::access(font, names::ui::TBFONTDIALOGSLE::Msg::FONTFACE());
        f.text_size = whole(rt::access(font, names::ui::TBFONTDIALOGSLE::Msg::FONTSIZE()));
    }
    f.dos_based = rt::is_true(param(dialog, dev::DOSBASED()));
    // take_setup answers with a message: an empty one means the values were accepted, any other
    // text is the reason shown to the user.
    const std::string refused = device->take_setup(v, f);
    if (!refused.empty()) {
        util::ui().error_box(GOMAINWINDOW, refused);
        return Value(false);
    }
    return Value(true);
}

// The class is built on the first call and the same object is returned afterwards. Its name must
// stay equal to the symbol show_label_setup passes to rt::create, or the event target is not
// found.
const rt::Class& BARLABELSETUP::static_class() {
    using T = BARLABELSETUP;
    static const rt::Class& c = rt::ClassDef<T>("BARLABELSETUP").creatable().declared().build();
    return c;
}

namespace trade_windows {

// Passes the function's address, so the signature of show_label_setup, a LabelSetup in and a Value
// out, must stay the one set_setup_dialog takes.
void install_label_dialogs() {
    labels::set_setup_dialog(&labeldialogs_cpp::show_label_setup);
}

}  // namespace trade_windows

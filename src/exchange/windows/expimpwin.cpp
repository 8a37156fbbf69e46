#include "exchange/windows/expimpwin.h"

#include <vector>

#include "core/dbfserver.h"
#include "exchange/csv/definitions.h"
#include "exchange/windows/exportcsv.h"
#include "names/admin.h"
#include "names/settings.h"
#include "platform/gui/messages.h"
#include "platform/gui/values.h"
#include "platform/gui/winconst.h"
#include "platform/os/files.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "tables/kit/byname.h"
#include "ui/fonts.h"
#include "ui/windecl.h"
#include "util/context.h"
#include "util/ui.h"

using rt::Value;

namespace EXPIMPWIN_decl {

using gui::ControlKind;

constexpr ui::ControlDecl kControls[] = {
    {100, "ODCMFILENAME", "TBFOLDERDIALOGSLE", ControlKind::Edit, "", {80, 10, 150, 12}, gui::WS_BORDER, ""},
    {101, "OCCPBEXPORTIMPORTFILES", "TBPUSHBUTTON", ControlKind::PushButton, "Export Files", {40, 34, 60, 14}, 0,
     "Export Files"},
    {102, "OCCPBEXPORTIMPORT", "TBPUSHBUTTON", ControlKind::PushButton, "Export", {106, 34, 60, 14}, 0, "Export"},
    {103, "OCCPBEXIT", "TBPUSHBUTTON", ControlKind::PushButton, "E&xit", {172, 34, 58, 14}, 0, "E&xit"},
    {104, "ODCSC_FILENAME", "TBFIXEDTEXT", ControlKind::Text, "Export File Path", {6, 12, 72, 10}, 0, ""},
};
constexpr ui::WindowDecl kWindow{
    "ExpImpWin", {0, 0, 238, 56}, "Export Import Window", {"MS Shell Dlg", 8}, kControls};

}  // namespace EXPIMPWIN_decl

namespace expimpwin_cpp {

Value eiw_control(rt::Object& w, const char* member) { return ui::control(w, rt::Symbol(member)); }

void eiw_caption(rt::Object& w, const char* member, const char* text) {
    const Value c = eiw_control(w, member);
    if (c.is_object()) rt::assign(c, gui::msg::CAPTION(), Value(text));
}

}  // namespace expimpwin_cpp

namespace exchange_windows {

using namespace expimpwin_cpp;

Value EXPIMPWIN::INIT(rt::Args a) {
    using namespace EXPIMPWIN_decl;
    begin(kWindow, a);
    rt::assign(eiw_control(*this, "ODCSC_FILENAME"), gui::msg::FONT(), ui::bold_font(8, "Microsoft Sans Serif"));
    finish(kWindow, a);
    return Value();
}

Value EXPIMPWIN::POSTINIT(rt::Args a) {
    LEXPORTFLAG = rt::is_true(a[1]);
    eiw_caption(*this, "ODCSC_FILENAME", LEXPORTFLAG ? "Export File Path" : "Import File Path");
    eiw_caption(*this, "OCCPBEXPORTIMPORTFILES", LEXPORTFLAG ? "Export Files" : "Import Files");
    eiw_caption(*this, "OCCPBEXPORTIMPORT", LEXPORTFLAG ? "Export" : "Import");
    return ui::TBDIALOGWINDOW::POSTINIT(a);
}

Value EXPIMPWIN::SHOW(rt::Args a) {
    rt::Ref<EXPIMPWIN> keep(this);
    SHOWINCENTER({});
    return ui::TBDIALOGWINDOW::SHOW(a);
}

std::string EXPIMPWIN::folder() {
    return rt::alltrim(rt::string_or_empty(rt::access(eiw_control(*this, "ODCMFILENAME"), gui::msg::TEXTVALUE())));
}

std::vector<std::string> EXPIMPWIN::chosen() const {
    std::vector<std::string> out;
    for (const Value& r : CSVRNGARRAY)
        if (r.is_array() && rt::is_true(r.array_value().get(2))) out.push_back(rt::string_or_text(r.array_value().get(1)));
    return out;
}

bool EXPIMPWIN::PBEXPORTFILES() {
    CSVARRAY = rt::Array();
    CSVRNGARRAY = rt::Array();
    auto h = tables::open_checked(::names::admin::upper::IMCSVHDR(), Value("ICH_FS"));
    if (h) {
        for (h->go_top(); !h->eof(); h->skip(1)) {
            const Value name = h->get(::names::settings::KNPARAM::field::FNAME());
            CSVARRAY.add(Value(rt::Array{name}));
            CSVRNGARRAY.add(Value(rt::Array{name, Value(true)}));
        }
        tables::close_table(h);
    }
    util::ui().select_rows_at(Value(this), CSVARRAY, CSVRNGARRAY, "File List", gui::make_point({0, 0}), 12, 30);
    return true;
}

bool EXPIMPWIN::PBIMPORTFILES() {
    CSVARRAY = rt::Array();
    CSVRNGARRAY = rt::Array();
    const std::string f = folder();
    if (f.empty()) {
        util::ui().info_box(GOMAINWINDOW, "Error", "Please Select Path Where Files are Located ");
        return false;
    }
    const auto list = os::list_dir(f + (f.back() == '\\' ? "" : "\\") + "*.csv");
    if (list.ok())
        for (const os::FileInfo& i : list.value) {
            CSVARRAY.add(Value(rt::Array{Value(i.name)}));
            CSVRNGARRAY.add(Value(rt::Array{Value(i.name), Value(true)}));
        }
    util::ui().select_rows_at(Value(this), CSVARRAY, CSVRNGARRAY, "File List", gui::make_point({0, 0}), 12, 30);
    return true;
}

bool EXPIMPWIN::PBEXPORT() {
    rt::Ref<EXPIMPWIN> keep(this);
    const std::vector<std::string> names = chosen();
    if (!names.empty()) {
        const auto done = csvformats::export_definitions(folder(), names);
        if (!done.failed.empty())
            util::ui().error_box(GOMAINWINDOW, "These definitions could not be written:" + list_lines(done.failed));
    }
    return PBEXIT();
}

bool EXPIMPWIN::PBIMPORT() {
    rt::Ref<EXPIMPWIN> keep(this);
    const std::vector<std::string> files = chosen();
    if (!files.empty()) {
        // A definition of a name already there: replaced, or kept as it is.
        csvformats::Duplicate how = csvformats::Duplicate::Refuse;
        const std::vector<std::string> present = csvformats::definitions_present(files);
        if (!present.empty() &&
            util::ui().yes_no_box(Value(this), "Import",
                                  "The company has definitions of these names already:" + list_lines(present) +
                                      "\r\n\r\nReplace them with those of the files? (No keeps them as they are.)"))
            how = csvformats::Duplicate::Replace;
        const auto done = csvformats::import_definitions(folder(), files, how);
        std::string text;
        if (!done.refused.empty()) text += "Kept as they were, not imported:" + list_lines(done.refused);
        if (!done.unreadable.empty())
            text += std::string(text.empty() ? "" : "\r\n\r\n") + "Not imported:" + list_lines(done.unreadable);
        if (!text.empty()) util::ui().info_box(GOMAINWINDOW, "Import", text);
    }
    return PBEXIT();
}

bool EXPIMPWIN::PBEXPORTIMPORT() { return LEXPORTFLAG ? PBEXPORT() : PBIMPORT(); }
bool EXPIMPWIN::PBEXPORTIMPORTFILES() { return LEXPORTFLAG ? PBEXPORTFILES() : PBIMPORTFILES(); }

bool EXPIMPWIN::PBEXIT() {
    rt::Ref<EXPIMPWIN> keep(this);
    if (alive()) rt::send(*this, gui::msg::DESTROY());
    return true;
}

const rt::Class& EXPIMPWIN::static_class() {
    using W = EXPIMPWIN;
    static const rt::Class& c =
        ui::window_class<W>("EXPIMPWIN", ui::TBDIALOGWINDOW::static_class(), EXPIMPWIN_decl::kWindow)
            .declared()
            .build();
    return c;
}

}  // namespace exchange_windows

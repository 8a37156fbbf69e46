/*
 * Holds the steps that both exchange dialogs share, and the dialog for CSV format definitions
 * built on them. The shared steps reach a window's controls by name, so they work for either
 * dialog as long as both use the same control rows. In a dialog, the list button rebuilds the two
 * arrays and the selection box changes the marks in the second; the action button collects the
 * marked names, reads the folder from the field, exports or imports, and closes. Overwriting a
 * file or replacing a definition is put to the user first.
 */
#include "exchange/windows/expimpwin.h"

#include <vector>

#include "core/dbfserver.h"
#include "exchange/csv/definitions.h"
#include "exchange/windows/expimpwin.names.h"
#include "exchange/windows/exportcsv.h"
#include "platform/gui/messages.h"
#include "platform/gui/values.h"
#include "platform/gui/winconst.h"
#include "platform/os/files.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "tables/common/csvformat.names.h"
#include "tables/common/names.cls.h"
#include "tables/kit/byname.h"
#include "ui/controls/names.cls.h"
#include "ui/fonts.h"
#include "ui/windecl.h"
#include "util/context.h"
#include "util/ui.h"

namespace uic = names::ui_controls::cls;

using rt::Value;

namespace EXPIMPWIN_decl {

using gui::ControlKind;

// Both dialogs' layouts point at these rows, so a change here shows in both. The names must match
// those the helpers look up. The captions are the export ones; mode_captions sets them again for
// either mode. The path field (80 + 150) and the last button (172 + 58) both end at 230, inside
// the width of 238.
constexpr ui::ControlDecl kControls[] = {
    {100, "ODCMFILENAME", &uic::TBFOLDERDIALOGSLE, ControlKind::Edit, "", {80, 10, 150, 12}, gui::WS_BORDER, ""},
    {101,
     "OCCPBEXPORTIMPORTFILES",
     &uic::TBPUSHBUTTON,
     ControlKind::PushButton,
     "Export Files",
     {40, 34, 60, 14},
     0,
     "Export Files"},
    {102, "OCCPBEXPORTIMPORT", &uic::TBPUSHBUTTON, ControlKind::PushButton, "Export", {106, 34, 60, 14}, 0, "Export"},
    {103, "OCCPBEXIT", &uic::TBPUSHBUTTON, ControlKind::PushButton, "E&xit", {172, 34, 58, 14}, 0, "E&xit"},
    {104, "ODCSC_FILENAME", &uic::TBFIXEDTEXT, ControlKind::Text, "Export File Path", {6, 12, 72, 10}, 0, ""},
};
constexpr ui::WindowDecl kWindow{"ExpImpWin", {0, 0, 238, 56}, "Export Import Window", {"MS Shell Dlg", 8}, kControls};

}  // namespace EXPIMPWIN_decl

// The queries' dialog: the same rows under a layout name of its own.
namespace EXPIMPQRYWIN_decl {

constexpr ui::WindowDecl kWindow{
    "ExpImpQryWin", {0, 0, 238, 56}, "Export Import Window", {"MS Shell Dlg", 8}, EXPIMPWIN_decl::kControls};

}  // namespace EXPIMPQRYWIN_decl

namespace expimpwin_cpp {

Value eiw_control(rt::Object& w, const rt::Symbol& member) { return ui::control(w, member); }

// A window without the control is left as it is, since only an object gets the caption.
void eiw_caption(rt::Object& w, const rt::Symbol& member, const char* text) {
    const Value c = eiw_control(w, member);
    if (c.is_object()) rt::assign(c, gui::msg::CAPTION(), Value(text));
}

}  // namespace expimpwin_cpp

namespace exchange_windows {

namespace exchange_files {

using namespace expimpwin_cpp;

// Unlike eiw_caption this does not test for a missing control, so the label must exist by now;
// INIT calls it after begin for that reason.
void bold_label(rt::Object& w) {
    rt::assign(eiw_control(w, names::exchange_windows::EXPIMPWIN::Ctl::ODCSC_FILENAME()), gui::msg::FONT(),
               ui::bold_font(8, "Microsoft Sans Serif"));
}

void mode_captions(rt::Object& w, bool exporting) {
    eiw_caption(w, names::exchange_windows::EXPIMPWIN::Ctl::ODCSC_FILENAME(),
                exporting ? "Export File Path" : "Import File Path");
    eiw_caption(w, names::exchange_windows::EXPIMPWIN::Ctl::OCCPBEXPORTIMPORTFILES(),
                exporting ? "Export Files" : "Import Files");
    eiw_caption(w, names::exchange_windows::EXPIMPWIN::Ctl::OCCPBEXPORTIMPORT(), exporting ? "Export" : "Import");
}

// Blanks around the path are cut, so a field of blanks counts as no folder.
std::string folder(rt::Object& w) {
    return rt::alltrim(rt::string_or_empty(
        rt::access(eiw_control(w, names::exchange_windows::EXPIMPWIN::Ctl::ODCMFILENAME()), gui::msg::TEXTVALUE())));
}

// Rows hold the name in column 1 and the mark in column 2; further columns are ignored, which lets
// the queries' import use it too. Rows {"A", true} and {"B", false} give just "A", and the order
// of the rows is kept.
std::vector<std::string> chosen(const rt::Array& rows) {
    std::vector<std::string> out;
    for (const Value& r : rows)
        if (r.is_array() && rt::is_true(r.array_value().get(2)))
            out.push_back(rt::string_or_text(r.array_value().get(1)));
    return out;
}

bool list_folder_files(rt::Object& w, rt::Array& shown, rt::Array& rows) {
    // Both arrays are emptied before the folder is checked, so a refusal also drops an earlier
    // choice and the action button then finds nothing to import.
    shown = rt::Array();
    rows = rt::Array();
    const std::string f = folder(w);
    if (f.empty()) {
        util::ui().info_box(GOMAINWINDOW, "Error", "Please Select Path Where Files are Located ");
        return false;
    }
    const auto list = os::list_dir(f + (f.back() == '\\' ? "" : "\\") + "*.csv");
    if (list.ok())
        for (const os::FileInfo& i : list.value) {
            shown.add(Value(rt::Array{Value(i.name)}));
            rows.add(Value(rt::Array{Value(i.name), Value(true)}));
        }
    util::ui().select_rows_at(Value(&w), shown, rows, "File List", gui::make_point({0, 0}), 12, 30);
    return true;
}

// One answer holds for all the names listed. With none present no question is asked and the result
// is Refuse.
csvformats::Duplicate ask_replace(rt::Object& w, const std::vector<std::string>& present, const std::string& what) {
    if (!present.empty() &&
        util::ui().yes_no_box(Value(&w), "Import",
                              "The company has " + what + " already:" + list_lines(present) +
                                  "\r\n\r\nReplace them with those of the files? (No keeps them as they are.)"))
        return csvformats::Duplicate::Replace;
    return csvformats::Duplicate::Refuse;
}

// Builds one message of up to two parts, with an empty line between them only when both are there,
// and shows nothing when all files were taken in.
void say_left_out(const csvformats::ImportedDefinitions& done) {
    std::string text;
    if (!done.refused.empty()) text += "Kept as they were, not imported:" + list_lines(done.refused);
    if (!done.unreadable.empty())
        text += std::string(text.empty() ? "" : "\r\n\r\n") + "Not imported:" + list_lines(done.unreadable);
    if (!text.empty()) util::ui().info_box(GOMAINWINDOW, "Import", text);
}

csvformats::MayReplace ask_overwrite(rt::Object& w) {
    // The returned function carries its own reference to the window, so it can still name it as
    // owner after this call has ended.
    rt::Ref<rt::Object> keep(&w);
    return [keep](const std::string& path) {
        return util::ui().yes_no_box(Value(keep.get()), "File already exist!", path + "\r\nOverwrite ?", false);
    };
}

const ui::WindowDecl& query_window() { return EXPIMPQRYWIN_decl::kWindow; }

bool close(gui::Element& w) {
    // DESTROY goes only to a window still alive, so a second close does nothing and also returns
    // true. The reference keeps the object until the message has been handled.
    rt::Ref<rt::Object> keep(&w);
    if (w.alive()) rt::send(w, gui::msg::DESTROY());
    return true;
}

}  // namespace exchange_files

namespace ef = exchange_files;

Value EXPIMPWIN::INIT(rt::Args a) {
    using namespace EXPIMPWIN_decl;
    begin(kWindow, a);
    ef::bold_label(*this);
    finish(kWindow, a);
    return Value();
}

Value EXPIMPWIN::POSTINIT(rt::Args a) {
    LEXPORTFLAG = rt::is_true(a[1]);
    ef::mode_captions(*this, LEXPORTFLAG);
    return ui::TBDIALOGWINDOW::POSTINIT(a);
}

Value EXPIMPWIN::SHOW(rt::Args a) {
    rt::Ref<EXPIMPWIN> keep(this);
    SHOWINCENTER({});
    return ui::TBDIALOGWINDOW::SHOW(a);
}

// Each press starts new arrays with every definition marked, so marks taken off in an earlier list
// are lost.
bool EXPIMPWIN::PBEXPORTFILES() {
    CSVARRAY = rt::Array();
    CSVRNGARRAY = rt::Array();
    auto h = tables::open_checked(::names::tables_common::cls::IMCSVHDR(), names::IMCSVHDR::Tag::ICH_FS());
    if (h) {
        for (h->go_top(); !h->eof(); h->skip(1)) {
            const Value name = h->get(names::IMCSVHDR::Fld::FNAME());
            CSVARRAY.add(Value(rt::Array{name}));
            CSVRNGARRAY.add(Value(rt::Array{name, Value(true)}));
        }
        tables::close_table(h);
    }
    util::ui().select_rows_at(Value(this), CSVARRAY, CSVRNGARRAY, "File List", gui::make_point({0, 0}), 12, 30);
    return true;
}

bool EXPIMPWIN::PBIMPORTFILES() { return ef::list_folder_files(*this, CSVARRAY, CSVRNGARRAY); }

bool EXPIMPWIN::PBEXPORT() {
    // PBEXIT destroys this window at the end, hence the reference. Definitions that failed are
    // named before that, and the dialog closes even then.
    rt::Ref<EXPIMPWIN> keep(this);
    const std::vector<std::string> names = ef::chosen(CSVRNGARRAY);
    if (!names.empty()) {
        const auto done = csvformats::export_definitions(ef::folder(*this), names, ef::ask_overwrite(*this));
        if (!done.failed.empty())
            util::ui().error_box(GOMAINWINDOW, "These definitions could not be written:" + list_lines(done.failed));
    }
    return PBEXIT();
}

bool EXPIMPWIN::PBIMPORT() {
    rt::Ref<EXPIMPWIN> keep(this);
    const std::vector<std::string> files = ef::chosen(CSVRNGARRAY);
    if (!files.empty()) {
        // A definition of a name already there: replaced, or kept as it is.
        const csvformats::Duplicate how =
            ef::ask_replace(*this, csvformats::definitions_present(files), "definitions of these names");
        ef::say_left_out(csvformats::import_definitions(ef::folder(*this), files, how));
    }
    return PBEXIT();
}

bool EXPIMPWIN::PBEXPORTIMPORT() { return LEXPORTFLAG ? PBEXPORT() : PBIMPORT(); }
bool EXPIMPWIN::PBEXPORTIMPORTFILES() { return LEXPORTFLAG ? PBEXPORTFILES() : PBIMPORTFILES(); }
bool EXPIMPWIN::PBEXIT() { return ef::close(*this); }

const rt::Class& EXPIMPWIN::static_class() {
    using W = EXPIMPWIN;
    // Built on the first call and kept, so each later call returns the same class object.
    static const rt::Class& c =
        ui::window_class<W>("EXPIMPWIN", ui::TBDIALOGWINDOW::static_class(), EXPIMPWIN_decl::kWindow)
            .declared()
            .build();
    return c;
}

}  // namespace exchange_windows

/*
 * Asks the user for a file name, a company or a date range and hands the answer back to the
 * caller. The two file dialogs fill their request through setup(), call the base class's SHOW and
 * then complete the name with the extension of the chosen filter. The company and date prompts
 * draw a parameter window and pass themselves to it; UPDATEPARAM copies the entered values from
 * that window into their fields, which SHOW or show() reads afterwards. Without an answer a file
 * dialog gives an empty string, a parameter prompt false.
 */
#include "ui/core/prompts.h"

#include "core/appfolder.h"
#include "core/context.h"
#include "core/globalconst.names.h"
#include "core/names.fn.h"
#include "core/names.tag.h"
#include "core/names.upper.h"
#include "core/paramrows.h"
#include "platform/dbf/messages.h"
#include "platform/dbf/names.cls.h"
#include "platform/gui/messages.h"
#include "platform/gui/values.h"
#include "platform/os/paths.h"
#include "platform/runtime/block.h"
#include "platform/runtime/byref.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/files.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/strfuncs.h"
#include "ui/core/names.control.h"
#include "ui/core/names.tag.h"
#include "ui/core/prompts.names.h"
#include "ui/dialogs/names.cls.h"
#include "ui/dialogs/paramwin.names.h"
#include "util/context.h"
#include "util/ui.h"

namespace ui {

namespace prompts {

std::string upper_text(std::string_view s) { return rt::upper(s); }

std::string last4(const std::string& s) { return s.size() <= 4 ? s : s.substr(s.size() - 4); }

bool file_there(const std::string& name) { return !name.empty() && !rt::find_file(name).empty(); }

// The extension of the filter selected when the dialog closed: its last
// four characters (".PRN" of "*.PRN"), or from its point on when the
// extension is longer (".Xlsx" of "*.Xlsx").
std::string chosen_extension(const gui::OPENDIALOG& d) {
    int i = d.answer.filter_index;
    const auto& f = d.request.filters;
    // filter_index counts from 1. An index outside the list falls back to the first filter, and an
    // empty list gives an empty extension.
    if (i < 1 || i > static_cast<int>(f.size())) i = f.empty() ? 0 : 1;
    if (i == 0) return std::string();
    const std::string& pattern = f[static_cast<size_t>(i - 1)].pattern;
    const size_t dot = pattern.rfind('.');
    // The length from the point decides: "*.Xlsx" has 6 - 1 = 5 characters there and is cut at the
    // point, "*.PRN" has 4 and goes to last4. "*.*" comes back whole, the form with_extension
    // looks for.
    return dot != std::string::npos && pattern.size() - dot > 4 && pattern != "*.*" ? pattern.substr(dot)
                                                                                  : last4(pattern);
}

// The name with the filter's extension unless it already ends with it (or
// the filter is "*.*").
std::string with_extension(const std::string& name, const std::string& ext) {
    const std::string tail = name.size() <= ext.size() ? name : name.substr(name.size() - ext.size());
    // The comparison ignores case: with .PRN, report.prn stays as it is, report becomes report.PRN
    // and data.txt becomes data.txt.PRN. An empty extension equals the empty tail, so nothing is
    // added.
    if (upper_text(tail) == upper_text(ext) || rt::alltrim(ext) == "*.*") return name;
    return name + ext;
}

void setup(gui::OPENDIALOG& d, const std::string& caption, const rt::Value& folder, const rt::Value& filters,
           const rt::Value& names, int index) {
    d.request.initial_dir = folder.is_string() ? std::string(folder.as_string()) : rt::settings().default_dir;
    d.request.caption = caption;
    d.SETFILTER({filters, names, rt::Value(index)});
}

bool given(const rt::Value& v) { return !v.is_nil() && !v.is_empty(); }

}  // namespace prompts

// ---- file dialogs ----------------------------------------------------------

rt::Value FILEOPENDIALOG::INIT_(rt::Args a) { return gui::OPENDIALOG::INIT({a[0], rt::Value("*.PRN")}); }

// From a[1] on the arguments are caption, folder, filters and filter names; a nil or empty one
// takes its default. The result is the name of a file that was found, or an empty string.
rt::Value FILEOPENDIALOG::SHOW(rt::Args a) {
    std::string caption = prompts::given(a[1]) ? rt::string_or_text(a[1]) : "Open File";
    rt::Value folder = prompts::given(a[2]) ? a[2] : rt::Value(rt::settings().default_dir);
    rt::Value filters = prompts::given(a[3]) ? a[3] : rt::Value(rt::Array{rt::Value("*.Prn")});
    rt::Value names = prompts::given(a[4]) ? a[4] : rt::Value(rt::Array{rt::Value("Output File")});
    prompts::setup(*this, caption, folder, filters, names, 1);
    gui::OPENDIALOG::SHOW({});
    std::string ext = prompts::chosen_extension(*this);
    std::string file = file_name();
    if (file.empty()) return rt::Value("");
    std::string name = prompts::with_extension(file, ext);
    if (prompts::file_there(name)) return rt::Value(name);
    // Shown only for a name that was entered but not found; an empty name has already returned
    // without a message.
    util::ui().info_box(GOMAINWINDOW, "Open Error", "File " + name + " does not exist");
    return rt::Value("");
}

const rt::Class& FILEOPENDIALOG::static_class() {
    using D = FILEOPENDIALOG;
    // Built on the first call and kept, so later calls return the same class object.
    static const rt::Class& c = rt::ClassDef<D>("FILEOPENDIALOG", gui::OPENDIALOG::static_class())
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}

rt::Value FILESAVEDIALOG::INIT_(rt::Args a) {
    return gui::SAVEASDIALOG::INIT({a[0], a[1].is_string() ? a[1] : rt::Value("*.PRN")});
}

// Tests for nil alone, so an empty caption or filter list is used as given here, where
// FILEOPENDIALOG would put its default.
rt::Value FILESAVEDIALOG::SHOW(rt::Args a) {
    std::string caption = a[1].is_nil() ? "Save As" : rt::string_or_text(a[1]);
    rt::Value folder = a[2].is_nil() ? rt::Value(rt::settings().default_dir) : a[2];
    rt::Value filters = a[3].is_nil() ? rt::Value(rt::Array{rt::Value("*.PRN")}) : a[3];
    rt::Value names = a[4].is_nil() ? rt::Value(rt::Array{rt::Value("Output File")}) : a[4];
    prompts::setup(*this, caption, folder, filters, names, 2);
    gui::SAVEASDIALOG::SHOW({});
    std::string ext = prompts::chosen_extension(*this);
    std::string file = file_name();
    // Wildcards cannot name one file to write, so they count as no answer.
    if (file.empty() || file.find_first_of("*?") != std::string::npos) return rt::Value("");
    // Only the last path part is searched for a point: out/v1.2/report still gets the extension,
    // while report.txt keeps its own.
    std::string name = os::base_name(file).find('.') != std::string_view::npos ? file : prompts::with_extension(file, ext);
    // The question is asked only when the file exists; a refusal gives an empty string, as a
    // missing name does.
    if (prompts::file_there(name) && !util::ui().yes_no_box(GOMAINWINDOW, "File already exist!", "Overwrite ?", true))
        return rt::Value("");
    return rt::Value(name);
}

const rt::Class& FILESAVEDIALOG::static_class() {
    using D = FILESAVEDIALOG;
    static const rt::Class& c = rt::ClassDef<D>("FILESAVEDIALOG", gui::SAVEASDIALOG::static_class())
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}

// ---- SELECTCOMPANY ---------------------------------------------------------

rt::Value SELECTCOMPANY::INIT(rt::Args a) {
    // The company list lives in the program folder.
    std::string saved = rt::settings().default_dir;
    rt::Value app = core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::APPID());
    // default_dir is changed only while the company table is created and its order set. The file
    // dialogs above read the same setting, so it is put back on the normal way out and, before
    // rethrowing, after an exception.
    if (core::has_executable_dir(app)) rt::settings().default_dir = core::executable_dir(app);
    try {
        OCOMPANY = rt::Value(rt::create(::names::core::upper::COMPANY()));
        rt::send(OCOMPANY, dbf::msg::SETORDER(), {names::ui_core::tag::CO_NM()});
    } catch (...) {
        rt::settings().default_dir = saved;
        throw;
    }
    rt::settings().default_dir = saved;
    // These fields are set before DRAWPARAM gets this object, because POSTINIT reads MCOISNO,
    // CBCOND and LALLOWBLANK.
    MCOISNO = a[3];
    CBCOND = a[5].is_block() ? a[5] : rt::Value();
    LALLOWBLANK = rt::is_true(a[4]);
    OPARAMWINDOW = rt::Value(rt::create(::names::ui_dialogs::cls::PARAMETERWINDOW(), {a[0]}));
    rt::Value spec(rt::create(::names::platform_dbf::cls::STRINGFS(), {rt::Value("MCOISNO"), rt::Value(40)}));
    // The row is keyed by the MCOISNO symbol. POSTINIT and UPDATEPARAM use the same symbol to find
    // the control and its value, so the three must change together.
    core::add_param_rows(OPARAMWINDOW, {{.row = 1,
                                         .col = 2,
                                         .caption = "Company",
                                         .caption_width = 9,
                                         .field = names::ui::SELECTCOMPANY::Msg::MCOISNO(),
                                         .field_width = 50,
                                         .value = MCOISNO,
                                         .spec = spec,
                                         .kind = core::ParamKind::ComboBox}});
    rt::send(OPARAMWINDOW, names::ui::PARAMETERDATAWINDOW::Msg::DRAWPARAM(),
             {a[2], a[1], rt::Value(this), rt::Value(), rt::Value(""), rt::Value(), rt::Value(true)});
    return rt::Value(this);
}

rt::Value SELECTCOMPANY::POSTINIT(const rt::Value& window) {
    rt::Value combo = rt::send(window, names::ui::PARAMETERDATAWINDOW::Msg::GETCONTROL(),
                               {rt::Value(names::ui::SELECTCOMPANY::Msg::MCOISNO())});
    if (!combo.is_object()) return rt::Value();
    gui::FontSpec f;
    // A fixed-pitch face: texts of equal length take equal width in the list.
    f.face = "Courier New";
    f.point_size = 8;
    rt::assign(combo, gui::msg::FONT(), gui::make_font(f));
    rt::Value cond = CBCOND.is_block() ? CBCOND : rt::Value();
    rt::call_function(::names::core::fn::FILLUSINGCOMPANY(), {combo, rt::Value(), rt::Value(LALLOWBLANK), cond});
    // Assigned after the filling, so the entries are there when the initial company is set.
    rt::assign(combo, gui::msg::VALUE(), MCOISNO);
    return rt::Value();
}

// Overwrites the initial MCOISNO with the company entered; SHOW then seeks that value.
rt::Value SELECTCOMPANY::UPDATEPARAM(const rt::Value& window) {
    MCOISNO = rt::send(window, names::ui::PARAMETERDATAWINDOW::Msg::GETPARAMVALUE(),
                       {rt::Value(names::ui::SELECTCOMPANY::Msg::MCOISNO())});
    return rt::Value(true);
}

rt::Value SELECTCOMPANY::DESTROY(rt::Args) { return rt::Value(); }

// On true the company table has gone from the CO_NM order set in INIT to CO_SR, and a seek for
// MCOISNO has been made. SEEK works in the active order, so the order changes first. On false
// neither step runs and the order is left alone.
bool SELECTCOMPANY::SHOW() {
    if (!rt::is_true(rt::send(OPARAMWINDOW, gui::msg::SHOW()))) return false;
    rt::send(OCOMPANY, dbf::msg::SETORDER(), {names::core::tag::CO_SR()});
    rt::send(OCOMPANY, dbf::msg::SEEK(), {MCOISNO});
    return true;
}

const rt::Class& SELECTCOMPANY::static_class() {
    using S = SELECTCOMPANY;
    static const rt::Class& c = rt::ClassDef<S>("SELECTCOMPANY")
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}

// ---- DATERANGEWINDOW -------------------------------------------------------

bool DATERANGEWINDOW::show(rt::Value& from, rt::Value& upto, const rt::Value& position, const rt::Value& caption,
                           const rt::Value& no_owner) {
    // A nil or empty date is replaced by the setting IDATE, and by LDATE for the upper end below.
    DATEFROM = from.is_date() && from.date_value() != 0
                   ? from
                   : core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::IDATE());
    DATEUPTO = upto.is_date() && upto.date_value() != 0
                   ? upto
                   : core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::LDATE());
    rt::Value owner = rt::is_true(no_owner) ? rt::Value() : GOMAINWINDOW;
    rt::Value w(rt::create(::names::ui_dialogs::cls::PARAMETERWINDOW(), {owner}));
    core::add_date_range_rows(w, DATEFROM, DATEUPTO);
    rt::Value at = prompts::given(position) ? position : gui::make_point({0, 428});
    rt::Value title = prompts::given(caption) ? caption : rt::Value("Enter Date Range");
    rt::send(w, names::ui::PARAMETERDATAWINDOW::Msg::DRAWPARAM(),
             {title, at, rt::Value(this), rt::Value(), rt::Value(""), rt::Value(), rt::Value(true)});
    if (!rt::is_true(rt::send(w, gui::msg::SHOW()))) return false;
    // The caller's values are written only here, after the window returned true, so a declined
    // window leaves them untouched.
    from = DATEFROM;
    upto = DATEUPTO;
    return true;
}

// The controls are asked for as MDATEFROM and MDATEUPTO, while the fields have no leading M;
// show() copies the fields to its arguments once the window's SHOW returns true.
rt::Value DATERANGEWINDOW::UPDATEPARAM(const rt::Value& window) {
    DATEFROM = rt::send(window, names::ui::PARAMETERDATAWINDOW::Msg::GETPARAMVALUE(),
                        {rt::Value(::names::ui_core::control::MDATEFROM())});
    DATEUPTO = rt::send(window, names::ui::PARAMETERDATAWINDOW::Msg::GETPARAMVALUE(),
                        {rt::Value(::names::ui_core::control::MDATEUPTO())});
    return rt::Value(true);
}

const rt::Class& DATERANGEWINDOW::static_class() {
    using D = DATERANGEWINDOW;
    static const rt::Class& c =
        rt::ClassDef<D>("DATERANGEWINDOW")
            .creatable()
            .declared()
            // Called by name the dates come back through the object's
            // DATEFROM and DATEUPTO and the arguments passed by reference.
            .method("SHOW", std::function<rt::Value(D&, rt::Args)>([](D& d, rt::Args a) {
                        rt::Value from = a[0], upto = a[1];
                        const bool ok = d.show(from, upto, a[2], a[3], a[4]);
                        // The copies are stored back whatever the result; after false they still
                        // hold what came in, because show() left them alone.
                        rt::store(a, 0, from);
                        rt::store(a, 1, upto);
                        return rt::Value(ok);
                    }))
            .build();
    return c;
}

}  // namespace ui

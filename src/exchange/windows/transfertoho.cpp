/*
 * Lets a branch user choose summary files and a folder, then copies the files there. SHOW restores
 * the user's saved entries, builds the parameter rows from them and draws the rows before the base
 * window shows itself. PUSHOKBUTTON reads the entries back from the controls, saves them, checks
 * them and copies. The names of the members COPYACCOUNT, COPYTAX and PATH serve as parameter
 * fields, control names and saved values alike, and the saved values are restored in the order in
 * which they are saved. Results gather in copied_ and not_copied_, from which the closing message
 * is built.
 */
#include "exchange/windows/transfertoho.h"

#include "core/context.h"
#include "core/curcompany.names.h"
#include "core/fieldtypes.h"
#include "core/names.cls.h"
#include "core/paramrows.h"
#include "exchange/windows/appconsole.h"
#include "exchange/windows/transfertoho.names.h"
#include "platform/dbf/names.cls.h"
#include "platform/gui/messages.h"
#include "platform/os/files.h"
#include "platform/os/status.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/strfuncs.h"
#include "util/context.h"
#include "util/params.h"
#include "util/ui.h"

using rt::Value;

namespace exchange_windows {

namespace {

constexpr const char* kParams = "WCONST.REP";
constexpr const char* kDefaultFolder = "C:\\QXEXPORT";

// The branch's code in the summary files' names: the last two characters
// of the company's code.
std::string branch_code() {
    const std::string isno =
        rt::alltrim(rt::string_or_empty(core::setting(GOCURCOMPANY, names::CURCOMPANYCLASS::Msg::ISNO(), Value(""))));
    // "1001" gives "01" and "7" stays "7"; an empty code stays empty and is left to
    // names_summary_file to judge.
    return isno.size() > 2 ? isno.substr(isno.size() - 2) : isno;
}

}  // namespace

// The control bears the field's name; where there is none the result is an empty Value, which the
// callers turn into an unticked box or an empty path.
Value TRANSFERTOHO::param(const rt::Symbol& field) {
    const Value c = control_named(Value(field));
    return c.is_object() ? rt::access(c, gui::msg::VALUE()) : Value();
}

Value TRANSFERTOHO::SHOW(rt::Args a) {
    rt::Ref<TRANSFERTOHO> keep(this);
    using core::ParamKind;
    const Value self(this);
    // Cleared before the restore, so that entries of an earlier SHOW do not linger for a user who
    // has none saved.
    COPYACCOUNT = false;
    COPYTAX = false;
    PATH.clear();
    RESTPARAMSOFCLASSUSER(self, Value(kParams),
                          {Value(names::exchange_windows::TRANSFERTOHO::Msg::COPYACCOUNT()),
                           Value(names::exchange_windows::TRANSFERTOHO::Msg::COPYTAX()),
                           Value(names::exchange_windows::TRANSFERTOHO::Msg::PATH())});
    PATH = rt::alltrim(PATH);
    core::add_param_rows(self, {{.row = 1,
                                 .col = 2,
                                 .caption = Value("Copy Account Details"),
                                 .caption_width = 20,
                                 .field = names::exchange_windows::TRANSFERTOHO::Msg::COPYACCOUNT(),
                                 .field_width = 1,
                                 .value = Value(COPYACCOUNT),
                                 .spec = core::make_field_spec(names::platform_dbf::cls::LOGICFS()),
                                 .kind = ParamKind::CheckBox,
                                 .help = Value("Report Parameters, Generate Account Detail")},
                                {.row = 2,
                                 .col = 2,
                                 .caption = Value("Copy Tax Details"),
                                 .caption_width = 20,
                                 .field = names::exchange_windows::TRANSFERTOHO::Msg::COPYTAX(),
                                 .field_width = 1,
                                 .value = Value(COPYTAX),
                                 .spec = core::make_field_spec(names::platform_dbf::cls::LOGICFS()),
                                 .kind = ParamKind::CheckBox,
                                 .help = Value("Report Parameters, Generate Tax Details")},
                                {.row = 3,
                                 .col = 2,
                                 .caption = Value("Specify Path"),
                                 .caption_width = 15,
                                 .field = names::exchange_windows::TRANSFERTOHO::Msg::PATH(),
                                 .field_width = 40,
                                 .value = Value(rt::padr(PATH, 40)),
                                 .spec = core::make_field_spec(names::core::cls::CHARACTER40()),
                                 .kind = ParamKind::Edit,
                                 .editor = core::ParamEditor::Folder}});
    DRAWPARAM({Value("Copy Files ")});
    // The control can be looked up only after DRAWPARAM has made it. The default folder goes into
    // the control alone: PATH itself stays empty until OK reads the control back.
    const Value path = control_named(Value(names::exchange_windows::TRANSFERTOHO::Msg::PATH()));
    if (path.is_object())
        rt::assign(path, gui::msg::VALUE(), Value(rt::padr(PATH.empty() ? kDefaultFolder : PATH, 40)));
    return ui::PARAMETERDATAWINDOW::SHOW(a);
}

// The checks run from the cheapest on, and the ones before the folder step leave the disk
// untouched. Each path returns true and none closes the window, so the user can correct an entry
// and press OK again.
Value TRANSFERTOHO::PUSHOKBUTTON(rt::Args) {
    rt::Ref<TRANSFERTOHO> keep(this);
    COPYACCOUNT = rt::is_true(param(names::exchange_windows::TRANSFERTOHO::Msg::COPYACCOUNT()));
    COPYTAX = rt::is_true(param(names::exchange_windows::TRANSFERTOHO::Msg::COPYTAX()));
    // Trimming takes off the padding to 40 characters, so "C:\OUT" comes back without its 34
    // blanks.
    PATH = rt::alltrim(rt::string_or_empty(param(names::exchange_windows::TRANSFERTOHO::Msg::PATH())));
    // Emptied before the checks, so that after an early return the lists do not still show the
    // previous run.
    copied_.clear();
    not_copied_.clear();
    // The entries are the user's whatever the copies do.
    SAVEPARAMSUSER(Value(kParams), {Value(COPYACCOUNT), Value(COPYTAX), Value(PATH)});

    if (!COPYACCOUNT && !COPYTAX) {
        util::ui().info_box(GOMAINWINDOW, "Information", "Tick the files to copy: nothing was copied.");
        return Value(true);
    }
    if (PATH.empty()) {
        util::ui().error_box(GOMAINWINDOW, "Specify the folder to copy the files to: nothing was copied.");
        return Value(true);
    }
    const std::string code = branch_code();
    // The code becomes part of a file name, so one such as "..", from the company code "1/..", is
    // refused before a folder is made or a path is built.
    if (!names_summary_file(code)) {
        util::ui().error_box(GOMAINWINDOW,
                             "The company's code \"" + code + "\" cannot name its summary files: nothing was copied.");
        return Value(true);
    }
    // One level of folder is made; a folder that is there already is used.
    if (!os::is_dir(PATH)) {
        const os::Status made = os::make_dir(PATH);
        // Making the folder can fail because it has appeared since the first test, made by another
        // station for instance; the second test accepts that.
        if (!made.ok() && !os::is_dir(PATH)) {
            util::ui().error_box(GOMAINWINDOW, "The folder " + PATH + " could not be made (" +
                                                   os::error_text(made.code) + "): nothing was copied.");
            return Value(true);
        }
    }
    // PATH is not empty here, so back() is defined. "C:\OUT" gains a backslash, while "C:\" is
    // used as it is.
    const std::string target = PATH.back() == '\\' || PATH.back() == '/' ? PATH : PATH + "\\";
    // Records the outcome instead of stopping, so a failed account file does not keep the tax file
    // from being tried.
    auto copy = [&](const std::string& name) {
        // The name is joined on directly, so default_dir has to end with its own separator.
        const std::string from = rt::settings().default_dir + name;
        if (!os::is_file(from)) {
            not_copied_.push_back(name + ": not in the company's folder (the consolidation has not written it)");
            return;
        }
        const os::Status s = os::copy_file(from, target + name);
        if (s.ok())
            copied_.push_back(name);
        else
            not_copied_.push_back(name + ": " + os::error_text(s.code));
    };
    // With the code "01" the files are ACSUM_01.dbf and TXSUM_01.dbf.
    if (COPYACCOUNT) copy("ACSUM_" + code + ".dbf");
    if (COPYTAX) copy("TXSUM_" + code + ".dbf");

    if (not_copied_.empty()) {
        util::ui().info_box(GOMAINWINDOW, "Information", "Completed");
        return Value(true);
    }
    // The failures come first, each with its reason, and the copied names follow after a blank
    // line only if there are some.
    std::string text = "Not copied to " + PATH + ":";
    for (const std::string& n : not_copied_) text += "\r\n" + n;
    if (!copied_.empty()) {
        text += "\r\n\r\nCopied:";
        for (const std::string& n : copied_) text += "\r\n" + n;
    }
    util::ui().error_box(GOMAINWINDOW, text);
    return Value(true);
}

const rt::Class& TRANSFERTOHO::static_class() {
    using W = TRANSFERTOHO;
    // Built at the first call and kept, so each caller gets the same class object.
    static const rt::Class& c =
        rt::ClassDef<W>("TRANSFERTOHO", ui::PARAMETERDATAWINDOW::static_class()).creatable().declared().build();
    return c;
}

}  // namespace exchange_windows

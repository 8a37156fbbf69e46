/*
 * Turns each typed call into one or more accesses, assignments or sends by symbol on the
 * application object, so callers need neither its class nor its header. The symbols come from the
 * names header, which only forward-declares the class. Nothing is kept here: all state stays in
 * the object. Reads come back as held, as text through string_or_empty, or as a bool through
 * is_true, while main_menu_setting and agent_flag also accept an object that lacks the member.
 */
#include "core/appinfo.h"

#include "core/appfolder.h"
#include "core/appid.names.h"
#include "core/context.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/object.h"

namespace core {

using rt::Value;
using M = names::APPLICATIONID::Msg;

// The object test must come first, since object_value() is asked only of a value that holds an
// object. It lets a caller with a value of unknown kind find out whether executable_dir can be
// used.
bool has_executable_dir(const Value& app) {
    return app.is_object() && rt::is_access(*app.object_value(), M::EXECUTABLEDIR());
}

std::string executable_dir(const Value& app) { return rt::string_or_empty(rt::access(app, M::EXECUTABLEDIR())); }

// The assignment runs the class's setter, which trims the text: "C:\KN\" reads back as "C:\KN".
// Read the folder again instead of reusing the argument.
void set_executable_dir(const Value& app, const std::string& folder) {
    rt::assign(app, M::EXECUTABLEDIR(), Value(folder));
}

std::string add_exec_path(const Value& app, const std::string& path) {
    return rt::string_or_empty(rt::send(app, M::ADDEXECPATH(), {Value(path)}));
}

Value version(const Value& app) { return rt::access(app, M::CVERSION()); }
Value release_info(const Value& app) { return rt::access(app, M::CVERINFO()); }
Value release_date(const Value& app) { return rt::access(app, M::DVERDELDATE()); }
Value install_date(const Value& app) { return rt::access(app, M::DVERINSTDATE()); }
std::string version_text(const Value& app) { return rt::string_or_empty(version(app)); }
std::string release_info_text(const Value& app) { return rt::string_or_empty(release_info(app)); }
std::string application_name(const Value& app) { return rt::string_or_empty(rt::access(app, M::CAPPNAME())); }
void set_version(const Value& app, const Value& text) { rt::assign(app, M::CVERSION(), text); }
void set_release_info(const Value& app, const Value& text) { rt::assign(app, M::CVERINFO(), text); }
void set_release_date(const Value& app, const Value& date) { rt::assign(app, M::DVERDELDATE(), date); }
void set_install_date(const Value& app, const Value& date) { rt::assign(app, M::DVERINSTDATE(), date); }
void set_application_name(const Value& app, const Value& name) { rt::assign(app, M::CAPPNAME(), name); }
void update_version_info(const Value& app) { rt::send(app, M::UPDATEVERINFO()); }
// The two empty values hold the places of the version fields, so that the package arrives as the
// third argument. The send rewrites the name, texts, dates, driver and help file, so values of the
// caller's own have to be set after it.
void update_version_info(const Value& app, const Value& package) {
    rt::send(app, M::UPDATEVERINFO(), {Value(), Value(), package});
}

Value caption_block(const Value& app) { return rt::access(app, M::CBHEADING()); }
Value company_change_block(const Value& app) { return rt::access(app, M::CBRESCONSTFUN()); }
void set_caption_block(const Value& app, const Value& block) { rt::assign(app, M::CBHEADING(), block); }
void set_company_change_block(const Value& app, const Value& block) { rt::assign(app, M::CBRESCONSTFUN(), block); }
Value main_menu_setting(const Value& app) { return core::setting(app, M::SYMMAINMENU()); }
void set_main_menu(const Value& app, const Value& menu) { rt::assign(app, M::SYMMAINMENU(), menu); }
std::string database_driver(const Value& app) { return rt::string_or_empty(rt::access(app, M::CRDDNAME())); }
void set_database_driver(const Value& app, const Value& driver) { rt::assign(app, M::CRDDNAME(), driver); }
Value help_file(const Value& app) { return rt::access(app, M::CHELPFILENAME()); }
Value help_display(const Value& app) { return rt::access(app, M::OHELPDISPLAY()); }
void set_help_file(const Value& app, const Value& file) { rt::assign(app, M::CHELPFILENAME(), file); }
void set_help_display(const Value& app, const Value& display) { rt::assign(app, M::OHELPDISPLAY(), display); }

// Only the listed members are copied; the help file, the menu class and the company folder stay as
// `app` has them. A new release member has to be added to this list to be carried over.
void take_release_of(const Value& app, const Value& filled) {
    for (rt::Symbol f : {M::CVERINFO(), M::CVERSION(), M::DVERDELDATE(), M::DVERINSTDATE(), M::CAPPNAME(),
                         M::CBRESCONSTFUN(), M::CBHEADING(), M::CRDDNAME()})
        rt::assign(app, f, rt::access(filled, f));
}

// The menu has to be named with set_retail_menu before this, or SYMMAINMENU is left an empty
// symbol.
void init_for_retail(const Value& app) { rt::send(app, M::INITFORRETAIL()); }

Value company_folder(const Value& app) { return rt::access(app, M::CODIR()); }
// CODIR also affects already_running_in: a folder spelt exactly like it is not refused even while
// another instance holds it. The order of the two calls therefore matters.
void set_company_folder(const Value& app, const Value& folder) { rt::assign(app, M::CODIR(), folder); }

// More than a question: when the folder is free, the call takes its mutex and releases the one
// held before. Asking about a folder thus gives up the current one. A folder this instance already
// holds gives FALSE.
bool already_running_in(const Value& app, bool show_message, const std::string& folder) {
    return rt::is_true(rt::send(app, M::ALREADYRUNNINGINDIRECTORY(), {Value(show_message), Value(folder)}));
}

bool company_filter_on(const Value& app) { return rt::is_true(rt::access(app, M::FILTERCOMPANY())); }
bool logo_hidden(const Value& app) { return rt::is_true(rt::access(app, M::DISPLAYMRWLSCREEN())); }
void set_logo_hidden(const Value& app, bool hidden) { rt::assign(app, M::DISPLAYMRWLSCREEN(), Value(hidden)); }
bool agent_flag(const Value& app) { return core::flag(app, M::YOMFLAG()); }

}  // namespace core

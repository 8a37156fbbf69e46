// The application object's members by typed calls, for code that holds the
// object as a value (the global settings' APPID, or one handed on) and has
// no need of its class: what a file reads, writes or asks of it, one
// function each, named for what it gives; its program folder is apart, in
// core/appfolder.h, for the many files that need only that. `app` is the
// value as the caller has it: each function reads, writes or sends to it
// as it is, so a caller that may hold no application object checks
// `app.is_object()` first, as before.
#pragma once

#include <string>

#include "platform/runtime/value.h"

namespace core {

// ---- The release texts, as the object holds them (any kind)

rt::Value version(const rt::Value& app);       // CVERSION ("KN 15.1.6")
rt::Value release_info(const rt::Value& app);  // CVERINFO, the long release text
rt::Value release_date(const rt::Value& app);  // DVERDELDATE
rt::Value install_date(const rt::Value& app);  // DVERINSTDATE
// The texts of the three: a text as it is, every other kind "".
std::string version_text(const rt::Value& app);
std::string release_info_text(const rt::Value& app);
std::string application_name(const rt::Value& app);  // CAPPNAME
void set_version(const rt::Value& app, const rt::Value& text);
void set_release_info(const rt::Value& app, const rt::Value& text);
void set_release_date(const rt::Value& app, const rt::Value& date);
void set_install_date(const rt::Value& app, const rt::Value& date);
void set_application_name(const rt::Value& app, const rt::Value& name);
// UPDATEVERINFO sent without arguments, or with the two version fields and
// the package letter.
void update_version_info(const rt::Value& app);
void update_version_info(const rt::Value& app, const rt::Value& package);

// ---- The blocks and classes start-up installs

rt::Value caption_block(const rt::Value& app);         // CBHEADING
rt::Value company_change_block(const rt::Value& app);  // CBRESCONSTFUN
void set_caption_block(const rt::Value& app, const rt::Value& block);
void set_company_change_block(const rt::Value& app, const rt::Value& block);
// SYMMAINMENU read as a setting: NIL when `app` does not answer it.
rt::Value main_menu_setting(const rt::Value& app);
void set_main_menu(const rt::Value& app, const rt::Value& menu);
std::string database_driver(const rt::Value& app);  // CRDDNAME's text
void set_database_driver(const rt::Value& app, const rt::Value& driver);
rt::Value help_file(const rt::Value& app);     // CHELPFILENAME
rt::Value help_display(const rt::Value& app);  // OHELPDISPLAY
void set_help_file(const rt::Value& app, const rt::Value& file);
void set_help_display(const rt::Value& app, const rt::Value& display);
// The retail program's object takes the release texts, the blocks, the
// name and the driver of `filled`, member by member.
void take_release_of(const rt::Value& app, const rt::Value& filled);
// INITFORRETAIL.
void init_for_retail(const rt::Value& app);

// ---- The company folder and the flags

rt::Value company_folder(const rt::Value& app);  // CODIR
void set_company_folder(const rt::Value& app, const rt::Value& folder);
// TRUE when another running instance holds `folder` (ALREADYRUNNINGINDIRECTORY).
bool already_running_in(const rt::Value& app, bool show_message, const std::string& folder);
bool company_filter_on(const rt::Value& app);  // FILTERCOMPANY is TRUE
bool logo_hidden(const rt::Value& app);        // DISPLAYMRWLSCREEN is TRUE
void set_logo_hidden(const rt::Value& app, bool hidden);
// YOMFLAG read as a setting: FALSE unless `app` answers it with TRUE.
bool agent_flag(const rt::Value& app);

}  // namespace core

/*
 * Gives key-level and section-level access to one INI file on disk, whose path is settled once in
 * INIT and reused by the other methods. No contents are kept between calls: each read or write
 * goes back to the file. Arguments of any runtime type pass through ini_text first, so section,
 * key and value reach the profile functions as plain text. The methods share the flag available_,
 * which INIT sets, the reads and SHOW obey, and each write replaces with its own outcome.
 */
#include "settings/inifile.h"

#include "platform/os/files.h"
#include "platform/os/ini.h"
#include "platform/os/paths.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/text.h"
#include "util/context.h"
#include "util/windowhooks.h"

rt::Value GOINIFILE;

namespace {

// A value as the text an INI file holds: NIL as nothing, a text as it is,
// anything else as its padded text.
std::string ini_text(const rt::Value& v) {
    if (v.is_nil()) return {};
    if (v.is_string()) return std::string(v.string_value());
    return rt::pad_text(v, "INIFILESPEC");
}

// The folder a bare name is placed in: the program's default folder, else
// the process's current folder; with its trailing backslash.
std::string default_folder() {
    std::string dir = rt::settings().default_dir;
    if (dir.empty()) dir = os::current_dir_full();
    // The caller appends the file name directly, so "C:\DATA" must become "C:\DATA\"; an empty
    // folder stays empty and leaves the name relative.
    if (!dir.empty() && dir.back() != '\\' && dir.back() != '/') dir += '\\';
    return dir;
}

constexpr size_t kValueLimit = 253;

}  // namespace

const rt::Class& INIFILESPEC::static_class() {
    static const rt::Class& c = rt::ClassDef<INIFILESPEC>("INIFILESPEC", FILESPEC::static_class())
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}

void INIFILESPEC::INIT(const rt::Value& file) {
    FILESPEC::INIT({rt::Value(rt::alltrim(ini_text(file)))});
    if (ext_ != ".INI") ext_ = ".INI";
    // Runs after the extension is settled, because the full path is built from it. A name with
    // only a drive or only a folder is left as given.
    if (drive_.empty() && path_.empty()) set_full_path(default_folder() + name_ + ext_);

    std::string full = full_path();
    available_ = os::exists(full);
    if (available_) return;
    os::Status st = os::write_file(full, "");
    if (st.ok())
        available_ = true;
    else
        util::error_box(os::error_text(st.code));
}

std::string INIFILESPEC::GETSTRING(const rt::Value& section, const rt::Value& key, const rt::Value& def) const {
    std::string d = ini_text(def);
    // Blanks of the default's width, not the default itself, come back while the file is
    // unavailable.
    if (!available_) return std::string(d.size(), ' ');
    std::string v = os::profile_string(full_path(), ini_text(section), ini_text(key), d);
    if (v.size() > kValueLimit) v.resize(kValueLimit);
    // The default's length fixes the width: with a five-character default, "12" comes back
    // followed by three blanks. An empty default therefore always yields an empty text.
    return rt::padr(v, static_cast<int64_t>(d.size()));
}

int32_t INIFILESPEC::GETINT(const rt::Value& section, const rt::Value& key) const {
    if (!available_) return 0;
    return static_cast<int32_t>(os::profile_int(full_path(), ini_text(section), ini_text(key), 0));
}

rt::Array INIFILESPEC::GETSECTION(const rt::Value& section) const {
    rt::Array out;
    if (!available_) return out;
    os::IniFile ini;
    if (!ini.load(full_path()).ok()) return out;
    for (auto& [k, v] : ini.entries(ini_text(section))) out.add(rt::Array{rt::Value(k), rt::Value(v)});
    return out;
}

bool INIFILESPEC::WRITESTRING(const rt::Value& section, const rt::Value& key, const rt::Value& value) {
    // The flag is not tested first, so a successful write after a failed one makes reads work
    // again.
    available_ = os::write_profile_string(full_path(), ini_text(section), ini_text(key), ini_text(value)).ok();
    return available_;
}

bool INIFILESPEC::WRITEINT(const rt::Value& section, const rt::Value& key, const rt::Value& value) {
    // A value that is not a number is stored as 0.
    long n = value.is_number() ? static_cast<long>(value.as_int()) : 0;
    available_ = os::write_profile_string(full_path(), ini_text(section), ini_text(key), std::to_string(n)).ok();
    return available_;
}

bool INIFILESPEC::WRITESECTION(const rt::Value& section, const rt::Value& pairs) {
    os::IniFile ini;
    os::Status st = ini.load(full_path());
    if (st.ok()) {
        std::string sec = ini_text(section);
        // Dropping the old section first removes keys absent from pairs; when pairs is no array,
        // the section simply goes. If loading failed, nothing is saved.
        ini.remove_section(sec);
        if (pairs.is_array()) {
            for (const rt::Value& p : pairs.array_value()) {
                if (!p.is_array()) continue;
                rt::Array pair = p.array_value();
                ini.set_string(sec, rt::alltrim(ini_text(pair.get(1))), rt::alltrim(ini_text(pair.get(2))));
            }
        }
        st = ini.save();
    }
    available_ = st.ok();
    return available_;
}

bool INIFILESPEC::SHOW(const rt::Value& show_mode) const {
    if (!available_) return false;
    if (util::has_text_window()) {
        os::Result<std::string> text = os::read_file(full_path());
        util::show_text_window(GOMAINWINDOW, show_mode, text.value, "Text of " + full_path());
    }
    return true;
}

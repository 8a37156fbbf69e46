#include "platform/os/registry.h"

#include <mutex>

#include "platform/os/config.h"
#include "platform/os/ini.h"

namespace os::registry {

namespace {
std::mutex& store_mutex() {
    static std::mutex m;
    return m;
}

// Loads the store; a missing file reads as empty.
IniFile load() {
    IniFile ini;
    ini.load(file_path());
    return ini;
}

template <class Change>
Status change(Change&& fn) {
    std::lock_guard lock(store_mutex());
    IniFile ini;
    if (Status r = ini.load(file_path()); !r) return r;
    fn(ini);
    return ini.save();
}
}  // namespace

std::string file_path() { return config_dir() + "/registry.ini"; }

std::string get_string(std::string_view section, std::string_view name, std::string_view def) {
    std::lock_guard lock(store_mutex());
    return load().get_string(section, name, def);
}

long get_int(std::string_view section, std::string_view name, long def) {
    std::lock_guard lock(store_mutex());
    return load().get_int(section, name, def);
}

bool has_value(std::string_view section, std::string_view name) {
    std::lock_guard lock(store_mutex());
    return load().has_key(section, name);
}

Status set_string(std::string_view section, std::string_view name, std::string_view value) {
    // A line break would end the stored line early and leave junk behind it.
    if (value.find_first_of("\r\n") != std::string_view::npos) return Status::error(kInvalidParameter);
    return change([&](IniFile& ini) { ini.set_string(section, name, value); });
}

Status set_int(std::string_view section, std::string_view name, long value) {
    return change([&](IniFile& ini) { ini.set_int(section, name, value); });
}

Status remove_value(std::string_view section, std::string_view name) {
    return change([&](IniFile& ini) { ini.remove_key(section, name); });
}

}  // namespace os::registry

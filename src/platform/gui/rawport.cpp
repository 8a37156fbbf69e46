#include "platform/gui/rawport.h"

#include <cctype>
#include <fstream>
#include <iterator>
#include <map>
#include <mutex>

#include "platform/gui/backend.h"
#include "platform/gui/model.h"
#include "platform/os/paths.h"

namespace gui {

namespace {

std::mutex g_ports_mutex;
std::map<std::string, RawDestination>& ports() {
    static std::map<std::string, RawDestination> table;
    return table;
}

std::string trim(std::string_view s) {
    size_t b = 0, e = s.size();
    while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
    return std::string(s.substr(b, e - b));
}

// The table's key: trimmed, upper case, forward slashes as backslashes,
// without a trailing colon.
std::string port_key(std::string_view port) {
    std::string k = trim(port);
    if (!k.empty() && k.back() == ':') k.pop_back();
    bool device = k.size() >= 1 && k[0] == '/' && !(k.size() >= 2 && k[1] == '/');
    for (char& c : k) {
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        if (c == '/' && !device) c = '\\';
    }
    return k;
}

bool numbered_port(const std::string& key, const char* prefix) {
    size_t n = std::char_traits<char>::length(prefix);
    if (key.size() <= n || key.compare(0, n, prefix) != 0) return false;
    for (size_t i = n; i < key.size(); ++i)
        if (!std::isdigit(static_cast<unsigned char>(key[i]))) return false;
    return true;
}

// A queue name the print system accepts: no blanks, slashes or '#'.
std::string queue_name(std::string_view name) {
    std::string q;
    for (char c : name) {
        unsigned char u = static_cast<unsigned char>(c);
        q += (u <= ' ' || u == 127 || c == '/' || c == '\\' || c == '#') ? '_' : c;
    }
    return q;
}

RawDestination destination(std::string_view target) {
    std::string t = trim(target);
    if (!t.empty() && t[0] == '/') return {RawDestination::Kind::Device, t};
    return {RawDestination::Kind::Queue, queue_name(t)};
}

}  // namespace

bool resolve_raw_port(std::string_view port, RawDestination& out, std::string& error) {
    std::string key = port_key(port);
    {
        std::lock_guard<std::mutex> lock(g_ports_mutex);
        auto it = ports().find(key);
        if (it != ports().end()) {
            out = it->second;
            return true;
        }
    }
    std::string raw = trim(port);
    if (key.empty() || key == "PRN" || key == "LPT1") {
        out = {RawDestination::Kind::Queue, {}};
        return true;
    }
    if (raw[0] == '/' && (raw.size() < 2 || raw[1] != '/')) {
        out = {RawDestination::Kind::Device, raw};
        return true;
    }
    if (numbered_port(key, "LPT") || numbered_port(key, "COM")) {
        error = "No printer is set up for port " + key + ".";
        return false;
    }
    if (key.size() > 2 && key[0] == '\\' && key[1] == '\\') {
        // A network printer: the share name, as the queue's name.
        std::string share = raw.substr(raw.find_last_of("\\/") + 1);
        if (share.empty()) {
            error = "The network printer " + raw + " has no printer name.";
            return false;
        }
        out = {RawDestination::Kind::Queue, queue_name(share)};
        return true;
    }
    out = {RawDestination::Kind::Queue, queue_name(raw)};
    return true;
}

void set_raw_port(std::string_view port, std::string_view target) {
    std::string key = port_key(port);
    std::lock_guard<std::mutex> lock(g_ports_mutex);
    if (trim(target).empty())
        ports().erase(key);
    else
        ports()[key] = destination(target);
}

void clear_raw_ports() {
    std::lock_guard<std::mutex> lock(g_ports_mutex);
    ports().clear();
}

std::string send_raw(std::string_view port, std::string_view bytes, const std::string& job_name) {
    RawDestination d;
    std::string error;
    if (!resolve_raw_port(port, d, error)) return error;
    return Model::get().backend().print_raw(d, bytes, job_name);
}

std::string send_raw_file(std::string_view port, const std::string& file, const std::string& job_name) {
    std::string path = os::resolve(file);
    if (path.empty() || !std::ifstream(path, std::ios::binary)) return "The file " + file + " cannot be read.";
    RawDestination d;
    std::string error;
    if (!resolve_raw_port(port, d, error)) return error;
    return Model::get().backend().print_raw_file(d, path, job_name);
}

std::string Backend::print_raw_file(const RawDestination& to, const std::string& path, const std::string& job_name) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return "The file " + path + " cannot be read.";
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return "The file " + path + " cannot be read.";
    return print_raw(to, bytes, job_name);
}

}  // namespace gui

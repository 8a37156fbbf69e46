/*
 * Keeps the store's login for the outside programs in two places: the code, user and issue date in
 * a text file, the password in the secret store. Both places depend on the company folder, which
 * is worked out from the default folder at each call, so a change of that folder changes the file
 * and the password entry together. Loading splits the file into lines by position and saving
 * writes them in the same positions. Every file write goes through write_owner_only, which
 * replaces the file as a whole.
 */
#include "exchange/online/credentials.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/os/files.h"
#include "platform/os/paths.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/strfuncs.h"
#include "settings/secrets.h"

namespace exchange_online {

using rt::Value;

namespace {

// Adds a separator only where none stands: "C:\DATA\CO1" becomes "C:\DATA\CO1\". An empty default
// folder stays empty, so the credentials file name is then used without a folder.
std::string company_folder() {
    std::string f = rt::alltrim(rt::settings().default_dir);
    if (!f.empty() && f.back() != '\\' && f.back() != '/') f += '\\';
    return f;
}

// Each company folder has its own password entry. Upper case makes "c:\data\co1" and
// "C:\DATA\CO1\" lead to the same one; changing this text would leave passwords already stored out
// of reach.
std::string secret_key() { return "OBRIXP.sys|" + rt::upper(company_folder()); }

// Written beside its place with the owner's rights alone, then put in place.
std::string write_owner_only(const std::string& name, const std::string& text) {
    const std::string path = os::resolve(name);
    const std::string tmp = path + ".part";
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return std::string(std::strerror(errno));
    // The mode given to open counts only when the file is created and is cut by the umask, so a
    // leftover .part file would keep its old rights without fchmod.
    bool ok = ::fchmod(fd, 0600) == 0 &&
              ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    // Taken before close, which may set errno itself.
    const int saved = errno;
    ok = ::close(fd) == 0 && ok;
    // Both names are in the same folder, so the rename swaps the file in one step and a reader
    // finds either the old text or the new.
    if (ok && std::rename(tmp.c_str(), path.c_str()) == 0) return std::string();
    const std::string why = std::strerror(ok ? errno : saved);
    ::unlink(tmp.c_str());
    return why;
}

// load_credentials finds the values by line position (0, 1, 2 and 3), so the order and the empty
// lines must stay. 5 March 2014 is written as "20140305"; without a date the fourth line is empty.
std::string credentials_text(const Credentials& c) {
    std::string date;
    if (c.issue_date.is_date() && c.issue_date.date_value() != 0) {
        const rt::Ymd d = rt::day_to_ymd(c.issue_date.date_value());
        char buf[16];
        std::snprintf(buf, sizeof buf, "%04d%02d%02d", d.year, d.month, d.day);
        date = buf;
    }
    // The password's line is kept, empty, for the readers of the layout.
    return rt::alltrim(c.code) + "\r\n" + rt::alltrim(c.user) + "\r\n\r\n" + date + "\r\n";
}

}  // namespace

std::string credentials_file() { return company_folder() + "OBRIXP.sys"; }
std::string path_file() { return "C:\\MRWL\\Syspath.txt"; }

Credentials load_credentials() {
    Credentials c;
    c.issue_date = Value::empty_date();
    const std::string path = os::resolve(credentials_file());
    if (!os::is_file(credentials_file())) write_owner_only(credentials_file(), "");
    std::string text;
    if (FILE* f = std::fopen(path.c_str(), "rb")) {
        char buf[4096];
        while (size_t n = std::fread(buf, 1, sizeof buf, f)) text.append(buf, n);
        std::fclose(f);
    }
    std::vector<std::string> lines;
    for (size_t start = 0;;) {
        const size_t end = text.find("\r\n", start);
        if (end == std::string::npos) break;  // text after the last line end is not read
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    // A short file is no error: positions past its last complete line read as empty.
    auto line = [&](size_t i) { return i < lines.size() ? lines[i] : std::string(); };
    c.code = line(0);
    c.user = line(1);
    const std::string date = line(3);
    // Only exactly eight characters are taken as a date, and a day number of 0 from ymd_to_day
    // leaves the empty date in place.
    if (date.size() == 8) {
        const int y = std::atoi(date.substr(0, 4).c_str()), m = std::atoi(date.substr(4, 2).c_str()),
                  d = std::atoi(date.substr(6, 2).c_str());
        const int32_t day = rt::ymd_to_day(y, m, d);
        if (day != 0) c.issue_date = Value::date(day);
    }
    settings::SecretStore& store = settings::secret_store();
    if (!line(2).empty()) {
        // A password left in the clear by an older program: into the store,
        // and out of the file.
        c.password = line(2);
        // The file is rewritten only once the store has taken the password. If the store refuses,
        // the file still holds it and the next load tries again.
        if (store.put(secret_key(), c.password)) write_owner_only(credentials_file(), credentials_text(c));
    } else if (auto kept = store.get(secret_key())) {
        c.password = *kept;
    }
    return c;
}

std::string save_credentials(const Credentials& c) {
    // The store comes first: if it refuses, neither file has been touched.
    if (!settings::secret_store().put(secret_key(), rt::alltrim(c.password)))
        return "The password could not be kept in the protected store: nothing was registered";
    const std::string why = write_owner_only(credentials_file(), credentials_text(c));
    if (!why.empty()) return credentials_file() + ": " + why;
    std::string dir = company_folder();
    // Takes off the separator that company_folder put at the end, so the path file reads
    // "C:\DATA\CO1".
    if (!dir.empty()) dir.pop_back();
    if (os::is_dir("C:\\MRWL")) write_owner_only(path_file(), dir + "\r\n");
    return std::string();
}

}  // namespace exchange_online

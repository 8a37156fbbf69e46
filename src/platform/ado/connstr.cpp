/*
 * Reads an ADO connection string into a login and writes that login as an ODBC connection string.
 * The parser takes one "name=value" piece at a time, folds the name, maps its synonyms to one key
 * and stores the value, stopping at the first error. The writer puts values in braces, or refuses
 * them, according to how the driver reads braces. Failures come back as text in the result's error
 * field, so callers must look at it before using the rest.
 */
#include "platform/ado/connstr.h"

#include <cctype>
#include <charconv>

namespace ado {

namespace {

bool blank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Gives a view into the caller's text, which has to outlive it; a text of blanks only becomes
// empty.
std::string_view trimmed(std::string_view s) {
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    return s;
}

// Lowers the case and turns each run of blanks into one space, so "Data \t Source" becomes "data
// source". Leading blanks vanish, but a trailing run leaves one space, so names are trimmed first.
// The cast to unsigned char is required: tolower is undefined for negative values.
std::string folded(std::string_view s) {
    std::string out;
    for (char c : s) {
        if (blank(c)) {
            if (!out.empty() && out.back() != ' ') out += ' ';
        } else {
            out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
    }
    return out;
}

// Ignored must stay last, since the parser sizes its table of seen keys by it.
enum class Key { None, Provider, Server, Database, User, Password, Integrated, Timeout, Ignored };

// Expects a name already trimmed and folded, as the comparison is exact. Table entries must
// therefore be in lower case with single spaces.
Key key_of(const std::string& k) {
    struct Name {
        const char* text;
        Key key;
    };
    static const Name names[] = {
        {"provider", Key::Provider},
        {"data source", Key::Server},
        {"server", Key::Server},
        {"address", Key::Server},
        {"addr", Key::Server},
        {"network address", Key::Server},
        {"initial catalog", Key::Database},
        {"database", Key::Database},
        {"user id", Key::User},
        {"uid", Key::User},
        {"user", Key::User},
        {"password", Key::Password},
        {"pwd", Key::Password},
        {"integrated security", Key::Integrated},
        {"trusted_connection", Key::Integrated},
        {"connect timeout", Key::Timeout},
        {"connection timeout", Key::Timeout},
        {"timeout", Key::Timeout},
        // Settings of the Windows provider that mean nothing to the driver.
        {"persist security info", Key::Ignored},
        {"application name", Key::Ignored},
        {"workstation id", Key::Ignored},
        {"auto translate", Key::Ignored},
        {"packet size", Key::Ignored},
        {"use procedure for prepare", Key::Ignored},
    };
    for (const Name& n : names)
        if (k == n.text) return n.key;
    return Key::None;
}

// Reads one value after "=": quoted or up to the next ";". Moves `rest` past
// the value's ";". Returns false with `error` set on a broken quote.
bool read_value(std::string_view& rest, std::string& value, std::string& error) {
    size_t i = 0;
    while (i < rest.size() && blank(rest[i])) ++i;
    if (i < rest.size() && (rest[i] == '"' || rest[i] == '\'')) {
        // The quote that opens the value is the one that closes it; the other kind is ordinary
        // text inside.
        char q = rest[i++];
        value.clear();
        for (;;) {
            if (i >= rest.size()) {
                error = "a quoted value has no closing quote";
                return false;
            }
            if (rest[i] == q) {
                // A doubled quote stands for one: 'it''s' reads as it's. A semicolon inside the
                // quotes is part of the value.
                if (i + 1 < rest.size() && rest[i + 1] == q) {
                    value += q;
                    i += 2;
                    continue;
                }
                ++i;
                break;
            }
            value += rest[i++];
        }
        while (i < rest.size() && blank(rest[i])) ++i;
        // Only blanks may stand between the closing quote and the ";" or the end, so "abc"x is
        // refused rather than cut short.
        if (i < rest.size() && rest[i] != ';') {
            error = "text follows a quoted value";
            return false;
        }
        // At the end of the text there is no ";" to skip, and removing more than the view holds
        // would be undefined.
        rest.remove_prefix(i < rest.size() ? i + 1 : i);
        return true;
    }
    size_t end = rest.find(';');
    value = std::string(trimmed(rest.substr(0, end)));
    rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
    return true;
}

// The result tells whether the value was understood; the switch itself goes to `out`, which is
// untouched on failure. An empty value means off.
bool read_switch(const std::string& value, bool& out) {
    std::string v = folded(value);
    if (v == "sspi" || v == "true" || v == "yes")
        out = true;
    else if (v == "false" || v == "no" || v.empty())
        out = false;
    else
        return false;
    return true;
}

// Empty text does not count as digits, so a server written "host," is refused for its missing
// port.
bool digits_only(std::string_view s) {
    if (s.empty()) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

// With `escaped`, a closing brace inside the value is doubled: a}b becomes {a}}b}. Without it, the
// same value is written {a}b}.
std::string braced(std::string_view v, bool escaped = true) {
    std::string out = "{";
    for (char c : v) {
        out += c;
        if (c == '}' && escaped) out += '}';
    }
    out += '}';
    return out;
}

}  // namespace

ParsedLogin parse_connection_string(std::string_view text) {
    ParsedLogin r;
    Login& l = r.login;
    // Indexed by key, not by spelling, so "Server=a;Data Source=b" is caught as the same setting
    // given twice.
    bool seen[static_cast<int>(Key::Ignored) + 1] = {};
    std::string_view rest = text;
    while (!trimmed(rest).empty()) {
        size_t eq = rest.find('=');
        size_t semi = rest.find(';');
        // A ";" ahead of the next "=" ends a piece without a value. Empty pieces, as in ";;", are
        // skipped and others refused. The comparison also works when either is absent, because
        // npos is the largest value; with both absent, the test for "=" below takes over.
        if (semi < eq) {
            std::string_view piece = trimmed(rest.substr(0, semi));
            if (!piece.empty()) {
                r.error = "the connection string holds a piece without \"=\"";
                return r;
            }
            rest.remove_prefix(semi + 1);
            continue;
        }
        if (eq == std::string_view::npos) {
            r.error = "the connection string holds a piece without \"=\"";
            return r;
        }
        std::string name = folded(trimmed(rest.substr(0, eq)));
        rest.remove_prefix(eq + 1);
        std::string value;
        if (!read_value(rest, value, r.error)) return r;
        // A NUL would end the connection string early wherever it is read as a C string.
        if (value.find('\0') != std::string::npos) {
            r.error = "a value of the connection string holds a NUL character";
            return r;
        }
        Key k = key_of(name);
        if (k == Key::None) {
            // Not named: what follows a ";" typed into a password is a secret.
            r.error = "the connection string holds a keyword that a SQL Server login does not have";
            return r;
        }
        // Ignored settings may be repeated, since many different names share that key and none of
        // their values is kept.
        if (k != Key::Ignored) {
            if (seen[static_cast<int>(k)]) {
                r.error = "the connection string gives \"" + name + "\" twice";
                return r;
            }
            seen[static_cast<int>(k)] = true;
        }
        switch (k) {
            case Key::Provider:
                l.provider = value;
                break;
            case Key::Server: {
                // Splits "host,port": "db1, 1433" gives the server db1 and the port 1433. Without
                // a comma, substr takes the whole value as the host.
                size_t comma = value.find(',');
                std::string host(trimmed(std::string_view(value).substr(0, comma)));
                if (comma != std::string::npos) {
                    l.port = std::string(trimmed(std::string_view(value).substr(comma + 1)));
                    if (!digits_only(l.port)) {
                        r.error = "the server's port \"" + l.port + "\" is not a number";
                        return r;
                    }
                }
                std::string f = folded(host);
                // The local-machine spellings are replaced after the port is split off, so
                // ".,1433" becomes localhost with port 1433.
                if (f == "(local)" || f == ".") host = "localhost";
                l.server = host;
                break;
            }
            case Key::Database:
                l.database = value;
                break;
            case Key::User:
                l.user = value;
                break;
            case Key::Password:
                l.password = value;
                break;
            case Key::Integrated:
                if (!read_switch(value, l.integrated)) {
                    r.error = "\"" + name + "\" must be SSPI, true or false";
                    return r;
                }
                break;
            case Key::Timeout: {
                int t = 0;
                auto [p, ec] = std::from_chars(value.data(), value.data() + value.size(), t);
                // The whole value must be one number: "15s" leaves text over, an empty value has
                // no digits and a number too large for int sets ec, and each is refused. 0 is
                // accepted.
                if (ec != std::errc() || p != value.data() + value.size() || t < 0) {
                    r.error = "\"" + name + "\" must be a number of seconds";
                    return r;
                }
                l.timeout = t;
                break;
            }
            case Key::Ignored:
            // None has already returned above; it is listed so that the switch names each key.
            case Key::None:
                break;
        }
    }
    return r;
}

// Gives the first missing part, worded to follow "it lacks", or an empty string when the login is
// complete. An integrated login needs no user name.
std::string missing_login_part(const Login& l) {
    if (l.server.empty()) return "the name of the server (Data Source)";
    if (!l.integrated && l.user.empty()) return "a login name (User Id)";
    return {};
}

// Writes a value so that read_value gives it back: a;b becomes "a;b" and a"b becomes "a""b".
// Blanks at either end need quotes because an unquoted value is trimmed.
std::string quote_value(std::string_view v) {
    bool needs = !v.empty() && (blank(v.front()) || blank(v.back()));
    for (char c : v)
        if (c == ';' || c == '"' || c == '\'') needs = true;
    if (!needs) return std::string(v);
    std::string out = "\"";
    for (char c : v) {
        out += c;
        if (c == '"') out += '"';
    }
    out += '"';
    return out;
}

OdbcText odbc_connection_string(const Login& l, std::string_view driver, std::string_view extra, Braces braces) {
    OdbcText r;
    // Refusing does not stop the building; it records the first value that cannot be written, and
    // the text is discarded at the end.
    auto refuse = [&](const char* what) {
        if (r.error.empty()) r.error = std::string("the database driver cannot take the ") + what + " as it is written";
    };
    auto value = [&](const char* what, std::string_view v, bool secret = false) -> std::string {
        switch (braces) {
            case Braces::Escaped:
                return braced(v);
            case Braces::Unescaped:
                // With no way to escape a brace, "};" inside a value would read as its end, and
                // the remainder as further attributes.
                if (v.find("};") != std::string_view::npos) refuse(what);
                return braced(v, false);
            case Braces::PasswordOnly:
                if (secret) return braced(v);
                // These values go out without braces, so edge blanks, semicolons and braces cannot
                // be carried and are refused. The password is the one value this kind of driver
                // takes in braces.
                if (!v.empty() && (blank(v.front()) || blank(v.back()))) refuse(what);
                for (char c : v)
                    if (c == ';' || c == '{' || c == '}') refuse(what);
                return std::string(v);
        }
        return {};
    };
    std::string& s = r.text;
    // The driver's name is always braced with doubling, whatever `braces` says, because the driver
    // manager reads it, not the driver. Port and database are left out when empty.
    s = "Driver=" + braced(driver) + ";Server=" + value("server name", l.server) + ";";
    if (!l.port.empty()) s += "Port=" + value("port", l.port) + ";";
    if (!l.database.empty()) s += "Database=" + value("database name", l.database) + ";";
    // The system's account: Kerberos, or NTLM for a login written DOMAIN\user
    // (the driver's rules for a trusted connection).
    bool domain_login = l.user.find('\\') != std::string::npos;
    // Integrated security with the user CORP\svc still sends UID and PWD; with a plain user name
    // or none, the trusted connection is requested and the name is not sent.
    if (l.integrated && !domain_login) {
        s += "Trusted_Connection=" + value("trusted connection", "Yes") + ";";
    } else {
        s += "UID=" + value("login name", l.user) + ";PWD=" + value("password", l.password, true) + ";";
    }
    s += extra;
    // On a refusal the caller gets the error and no partly usable string.
    if (!r.error.empty()) r.text.clear();
    return r;
}

// Strips a numeric ".n" suffix, then trailing digits: "SQLNCLI11.1" becomes "sqlncli11" and then
// "sqlncli", which matches. A suffix that is not a number stays, so "sqloledb.x" is not
// recognized.
bool is_sql_server_provider(std::string_view provider) {
    std::string p = folded(trimmed(provider));
    size_t dot = p.find('.');
    if (dot != std::string::npos && digits_only(std::string_view(p).substr(dot + 1))) p.resize(dot);
    while (!p.empty() && p.back() >= '0' && p.back() <= '9') p.pop_back();
    return p == "sqloledb" || p == "sqlncli" || p == "msoledbsql";
}

}  // namespace ado

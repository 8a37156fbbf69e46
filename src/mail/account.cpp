/*
 * Reads and saves a user's outgoing-mail account and works out which SMTP account and password a
 * mail leaves with. Every registry value name starts with the prefix from account_prefix(), so
 * load_account and save_account meet on the same entries as long as that prefix stays the same
 * between them. sending_account builds on load_account and turns to the parameter table only when
 * the user's account names neither a user name nor a server. Passwords sit in the secret store
 * under two kinds of key: one by user prefix for the account dialog's data, one by SMTP user and
 * server for the sender; hand_password_to_sender copies from the first to the second.
 */
#include "mail/account.h"

#include "core/context.h"
#include "core/globalconst.names.h"
#include "core/names.cls.h"
#include "core/regsetup.h"
#include "mail/names.setting.h"
#include "platform/os/config.h"
#include "platform/os/files.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/strfuncs.h"
#include "settings/paramtable.h"
#include "settings/rezu.h"
#include "settings/secrets.h"
#include "util/context.h"

using rt::Value;

namespace mail {

namespace {

rt::Ref<core::REGSETUP> registry() { return rt::ref_cast<core::REGSETUP>(rt::create(names::core::cls::REGSETUP())); }

std::string secret_key(const std::string& prefix) { return "EMAIL|" + prefix + "Email_SmtpPassword"; }

// The code of the user whose account was last saved or used, kept beside
// the accounts (a user's code, not a secret).
constexpr const char* kLastUser = "Email_LastUser";

// One key an SMTP account, whatever spelling of the names was typed.
std::string sender_key(const std::string& user, const std::string& server) {
    // Server comes first, then user, both trimmed and upper-cased: user " joe" on server "mail"
    // gives "SMTP|MAIL|JOE". Reading and writing must both build the key here, or a saved password
    // is not found again.
    return "SMTP|" + rt::upper(rt::alltrim(server)) + "|" + rt::upper(rt::alltrim(user));
}

// Match words of public mail providers and their SMTP hosts, tried in order.
struct Preset {
    const char* word;
    const char* host;
};
// The words must stay in upper case, since preset_host upper-cases the text before it searches.
// The first entry matters most: it is the only one tried with first_only.
constexpr Preset kPresets[] = {
    {"GMAIL", "smtp.gmail.com"},          {"YAHOO", "smtp.mail.yahoo.com"},     {"REDIFFMAIL", "smtp.rediffmail.com"},
    {"HOTMAIL", "smtp-mail.outlook.com"}, {"OUTLOOK", "smtp-mail.outlook.com"},
};

}  // namespace

std::string user_prefix() {
    if (!GOGLOBALCONST.is_object()) return {};
    return rt::upper(
        rt::alltrim(rt::string_or_empty(core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::CUSERCODE()))));
}

// The result can still be empty, when nobody is logged in and no last user was recorded; the value
// names then carry no prefix.
std::string account_prefix() {
    const std::string user = user_prefix();
    if (!user.empty()) return user;
    return rt::upper(rt::alltrim(registry()->QUERYSTRING(Value(kLastUser))));
}

void account_used() {
    // A mail that went by the company's settings used no account of the
    // user's.
    const std::string user = user_prefix();
    // With a user logged in, sending_account() loads that same user's account, so its own flag
    // speaks for the user recorded here.
    if (!user.empty() && sending_account().own) registry()->SETSTRING(Value(kLastUser), Value(user));
}

SendingAccount sending_account() {
    const UserAccount a = load_account();
    SendingAccount out;
    out.user = rt::alltrim(a.username);
    out.server = rt::alltrim(a.server);
    out.name = rt::alltrim(a.fullname);
    out.address = rt::alltrim(a.address);
    // Decided before the fallback below fills in user and server, so it tells where they came
    // from. One of the two is enough: an account with only a server keeps its empty user name, and
    // the two sources are never mixed.
    out.own = !out.user.empty() || !out.server.empty();
    if (!out.own) {
        auto t = settings::ParamTable::open();
        if (t && t->find(" ", names::GLOBALCONSTCLASS::Msg::MAILURADD().name()))
            out.user = rt::alltrim(t->value_text());
        if (t && t->find(" ", names::GLOBALCONSTCLASS::Msg::MAILSERVER().name()))
            out.server = rt::alltrim(t->value_text());
    }
    // Must follow the fallback, so that a user name taken from the parameter table can also serve
    // as the address.
    if (out.address.empty()) out.address = out.user;
    return out;
}

void hand_password_to_sender() {
    const UserAccount a = load_account();
    const std::string user = rt::alltrim(a.username), server = rt::alltrim(a.server);
    const std::string password = rt::rtrim(a.password);
    if (user.empty() || server.empty() || password.empty()) return;
    // A password already kept for this account wins and is not overwritten by the one in the
    // user's account.
    if (settings::secret_store().get(sender_key(user, server))) return;
    save_sender_password(user, server, password);
}

std::string password_key() {
    const std::string k = rt::string_or_empty(core::setting(GOGLOBALCONST, names::mail::setting::MAILPASSWORDKEY()));
    return k.empty() ? "ZOHT" : k;
}

// Tries three places in turn: the store under the account, the store under the parameter row's
// key, then the row's own text. Only the first depends on user and server; the other two answer
// the same for whatever account is asked.
std::string sender_password(const std::string& user, const std::string& server) {
    if (auto s = settings::secret_store().get(sender_key(user, server))) return *s;
    const std::string row = names::GLOBALCONSTCLASS::Msg::MAILURPASS().name();
    if (auto s = settings::secret_store().get(settings::param_secret_key(" ", row))) return *s;
    auto t = settings::ParamTable::open();
    if (t && t->find(" ", row)) return t->value_text();
    return {};
}

bool save_sender_password(const std::string& user, const std::string& server, const std::string& password) {
    return settings::secret_store().put(sender_key(user, server), password);
}

std::string Crypt(const std::string& text, const std::string& key) { return rt::crypt_text(text, key); }

UserAccount load_account() {
    const std::string p = account_prefix();
    auto r = registry();
    UserAccount a;
    a.address = r->QUERYSTRING(Value(p + "Email_Address"));
    a.server = r->QUERYSTRING(Value(p + "Email_SmtpServer"));
    a.fullname = r->QUERYSTRING(Value(p + "Email_Fullname"));
    // The protected store comes first; the registry value is deciphered only when the store has no
    // entry.
    if (auto s = settings::secret_store().get(secret_key(p)))
        a.password = *s;
    else  // an account saved by an older program: enciphered in the registry
        a.password = Crypt(r->QUERYSTRING(Value(p + "Email_SmtpPassword")), password_key());
    a.username = r->QUERYSTRING(Value(p + "Email_SmtpUserName"));
    a.authentication = r->QUERYINT(Value(p + "Email_SmtpAuthentication")) == 1;
    return a;
}

void save_account(const UserAccount& a) {
    const std::string p = account_prefix();
    auto r = registry();
    // The account saved is the one the company list shows until the next
    // login.
    if (!p.empty()) r->SETSTRING(Value(kLastUser), Value(p));
    r->SETSTRING(Value(p + "Email_Address"), Value(rt::rtrim(a.address)));
    r->SETSTRING(Value(p + "Email_SmtpServer"), Value(rt::rtrim(a.server)));
    r->SETSTRING(Value(p + "Email_Fullname"), Value(rt::rtrim(a.fullname)));
    // Once the store has taken the password, the registry copy is blanked. If the store refuses
    // it, the enciphered copy goes to the registry, where load_account deciphers it with the same
    // password_key().
    if (settings::secret_store().put(secret_key(p), rt::rtrim(a.password)))
        r->SETSTRING(Value(p + "Email_SmtpPassword"), Value(""));
    else
        r->SETSTRING(Value(p + "Email_SmtpPassword"), Value(Crypt(rt::rtrim(a.password), password_key())));
    r->SETSTRING(Value(p + "Email_SmtpUserName"), Value(rt::rtrim(a.username)));
    r->SETINT(Value(p + "Email_SmtpAuthentication"), Value(a.authentication ? 1 : 0));
}

void write_syspath() {
    std::string folder = rt::alltrim(rt::settings().default_dir);
    // The last character is dropped whatever it is: "C:\DATA\" becomes "C:\DATA". The test is
    // needed because pop_back on an empty string is undefined.
    if (!folder.empty()) folder.pop_back();
    os::write_file(os::windows_dir() + "\\syspath.txt", folder + "\r\n600000");
}

void save_rezu(std::initializer_list<std::pair<const char*, std::string>> rows) {
    rt::Array a;
    for (const auto& [name, value] : rows)
        a.add(Value(rt::Array{Value(name), Value(value), Value(value), Value(value), Value("S"), Value(" "),
                              Value("REZU.DBF")}));
    UPDATEFASTPARAMETERS(a, true);
}

// The order of the table decides, not the order in the text, and a word matches anywhere in it.
// For "joe-yahoo" the full search passes GMAIL and returns the YAHOO host; with first_only it
// stops after GMAIL and returns "".
std::string preset_host(const std::string& text, bool first_only) {
    const std::string u = rt::upper(rt::alltrim(text));
    for (const auto& p : kPresets) {
        if (u.find(p.word) != std::string::npos) return p.host;
        if (first_only) break;
    }
    return {};
}

}  // namespace mail

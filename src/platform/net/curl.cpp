// The curl side of smtp.h and http.h.
#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <mutex>

#include "platform/net/http.h"
#include "platform/net/smtp.h"

namespace net {

namespace {

// Created on the first call, so set_ca_file works even from another file's static initializer. No
// lock guards the string: set the path before other threads make requests.
std::string& configured_ca() {
    static std::string s;
    return s;
}

void global_init() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Owns one curl handle. The comma operator runs global_init before curl_easy_init; h is null when
// curl gives no handle, which callers test. Do not copy it: two destructors would clean up the
// same handle.
struct Easy {
    CURL* h;
    Easy() : h((global_init(), curl_easy_init())) {}
    ~Easy() {
        if (h) curl_easy_cleanup(h);
    }
};

// curl_slist_append copies the text, so add may take a temporary, but curl keeps only the pointer
// to the list: the SList must live until the transfer ends.
struct SList {
    curl_slist* l = nullptr;
    ~SList() { curl_slist_free_all(l); }
    void add(const std::string& s) { l = curl_slist_append(l, s.c_str()); }
};

struct Reader {
    const std::string* text;
    size_t pos = 0;
};

// Hands out the text from pos on; the 0 returned at its end tells curl the upload is complete.
// With 40000 bytes and a 16384-byte buffer the calls return 16384, 16384, 7232 and 0.
size_t read_cb(char* buf, size_t size, size_t n, void* user) {
    auto* r = static_cast<Reader*>(user);
    size_t len = std::min(size * n, r->text->size() - r->pos);
    std::memcpy(buf, r->text->data() + r->pos, len);
    r->pos += len;
    return len;
}

// The body of an answer, up to its limit: a write past it ends the
// transfer (curl takes a short count as a failed write).
struct Sink {
    std::string* body;
    size_t limit;
    bool over = false;
};

size_t write_cb(char* data, size_t size, size_t n, void* user) {
    auto* s = static_cast<Sink*>(user);
    const size_t len = size * n;
    // The inner min keeps the subtraction from wrapping below zero. With limit 100 and 90 bytes
    // held, 10 more are taken, while 11 set over and none of them is stored.
    if (len > s->limit - std::min(s->limit, s->body->size())) {
        s->over = true;
        return 0;
    }
    s->body->append(data, len);
    return len;
}

std::string megabytes(size_t bytes) { return std::to_string(bytes >> 20) + " MB"; }

// Shared by mail and web. The value 2 asks that the certificate match the host name. With no CA
// file curl's default stays in use. curl copies string options, so ca may go out of scope;
// NOSIGNAL keeps timeouts from using signals, which matters with threads.
void tls_options(CURL* h) {
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
    const std::string ca = ca_file();
    if (!ca.empty()) curl_easy_setopt(h, CURLOPT_CAINFO, ca.c_str());
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
}

// The failure's text and curl's own account of it, the text said once: the
// account often ends with it ("Failed to connect to ... port 25 after 0 ms:
// Couldn't connect to server").
std::string describe(CURLcode rc, const char* detail) {
    const std::string e = curl_easy_strerror(rc);
    if (!detail || !*detail) return e;
    const std::string d = detail;
    if (d.find(e) != std::string::npos) return d;
    return e + ": " + d;
}

// A timeout counts as Unreachable even when it strikes after the connection was made.
// CURLE_USE_SSL_FAILED is what a server without STARTTLS leads to. Refused takes in all other
// codes, local failures among them.
SmtpFailure failure_of(CURLcode rc) {
    switch (rc) {
        case CURLE_UNSUPPORTED_PROTOCOL:
        case CURLE_URL_MALFORMAT:
            return SmtpFailure::Message;
        case CURLE_COULDNT_RESOLVE_PROXY:
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_CONNECT:
        case CURLE_OPERATION_TIMEDOUT:
            return SmtpFailure::Unreachable;
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_ISSUER_ERROR:
            return SmtpFailure::Certificate;
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_USE_SSL_FAILED:
        case CURLE_SSL_ENGINE_NOTFOUND:
        case CURLE_SSL_ENGINE_SETFAILED:
        case CURLE_SSL_CERTPROBLEM:
        case CURLE_SSL_CIPHER:
        case CURLE_SSL_CACERT_BADFILE:
        case CURLE_SSL_SHUTDOWN_FAILED:
        case CURLE_SSL_CRL_BADFILE:
        case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
        case CURLE_SSL_INVALIDCERTSTATUS:
            return SmtpFailure::Tls;
        case CURLE_LOGIN_DENIED:
        case CURLE_AUTH_ERROR:
            return SmtpFailure::Login;
        default:
            return SmtpFailure::Refused;
    }
}

}  // namespace

void set_ca_file(const std::string& path) { configured_ca() = path; }

// Reads the environment on each call; a variable that is set and not empty wins over set_ca_file.
std::string ca_file() {
    if (const char* env = std::getenv("VRQ_CA_FILE"); env && *env) return env;
    return configured_ca();
}

SmtpResult smtp_send(const SmtpAccount& account, const MailMessage& message) {
    SmtpResult res;
    std::string err;
    // Built before any connection, so a bad address costs no network traffic. Empty text is the
    // failure sign, with the reason in err.
    const std::string text = build_message(message, mail_date(), new_message_id("vrq.localdomain"), &err);
    if (text.empty()) {
        res.error = err;
        res.failure = SmtpFailure::Message;
        return res;
    }
    std::string host = account.server;
    while (!host.empty() && host.back() == ' ') host.pop_back();
    while (!host.empty() && host.front() == ' ') host.erase(0, 1);
    // The name is pasted into a URL, where these characters would change its meaning: in a@b, a
    // would become the user. Blanks inside the name are caught here too.
    for (char c : host)
        if (static_cast<unsigned char>(c) <= 32 || c == '/' || c == '@' || c == '?' || c == '#') {
            res.error = "Invalid SMTP server name: " + host;
            res.failure = SmtpFailure::Message;
            return res;
        }
    if (host.empty()) {
        res.error = "No SMTP server";
        res.failure = SmtpFailure::Message;
        return res;
    }
    TlsMode mode = account.tls;
    if (mode == TlsMode::Auto) {
        const size_t colon = host.rfind(':');
        // mx:465 gives Implicit; mx:587 and plain mx give StartTls.
        mode = colon != std::string::npos && host.substr(colon + 1) == "465" ? TlsMode::Implicit : TlsMode::StartTls;
    }
    const std::string url = (mode == TlsMode::Implicit ? "smtps://" : "smtp://") + host;

    Easy e;
    if (!e.h) {
        res.error = "The mail client could not be started";
        res.failure = SmtpFailure::Refused;
        return res;
    }
    char detail[CURL_ERROR_SIZE] = "";
    curl_easy_setopt(e.h, CURLOPT_ERRORBUFFER, detail);
    curl_easy_setopt(e.h, CURLOPT_URL, url.c_str());
    // STARTTLS is required, never optional: without it the exchange ends
    // before the login.
    curl_easy_setopt(e.h, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
    tls_options(e.h);
    curl_easy_setopt(e.h, CURLOPT_TIMEOUT_MS, account.timeout_ms);
    curl_easy_setopt(e.h, CURLOPT_CONNECTTIMEOUT_MS, std::min(account.timeout_ms, account.connect_timeout_ms));
    if (!account.user.empty()) {
        curl_easy_setopt(e.h, CURLOPT_USERNAME, account.user.c_str());
        curl_easy_setopt(e.h, CURLOPT_PASSWORD, account.password.c_str());
    }
    const std::string mail_from = "<" + message.from_address + ">";
    curl_easy_setopt(e.h, CURLOPT_MAIL_FROM, mail_from.c_str());
    SList rcpt;
    // Bcc receivers are named only here, in the envelope, since build_message writes no header for
    // them. An address in two lists is added twice.
    for (const auto* list : {&message.to, &message.cc, &message.bcc})
        for (const std::string& a : *list) rcpt.add("<" + a + ">");
    // Set after the loop, because rcpt.l is null until the first add.
    curl_easy_setopt(e.h, CURLOPT_MAIL_RCPT, rcpt.l);
    Reader reader{&text};
    curl_easy_setopt(e.h, CURLOPT_READFUNCTION, read_cb);
    curl_easy_setopt(e.h, CURLOPT_READDATA, &reader);
    curl_easy_setopt(e.h, CURLOPT_UPLOAD, 1L);
    const CURLcode rc = curl_easy_perform(e.h);
    if (rc != CURLE_OK) {
        res.error = describe(rc, detail);
        res.failure = failure_of(rc);
        return res;
    }
    res.ok = true;
    return res;
}

// Works byte by byte, so a UTF-8 character outside ASCII becomes several escapes, and a space %20,
// not +. The unsigned type keeps bytes above 127 from giving a negative index.
std::string url_encode(const std::string& text) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

HttpResult http_request(const std::string& method, const std::string& url, const HttpParams& params, long timeout_ms,
                        size_t max_bytes) {
    HttpResult res;
    std::string form;
    for (const auto& [k, v] : params) form += (form.empty() ? "" : "&") + url_encode(k) + "=" + url_encode(v);
    const bool post = method == "POST" || method == "post" || method == "Post";
    std::string target = url;
    if (!post && !form.empty()) target += (url.find('?') == std::string::npos ? "?" : "&") + form;
    Easy e;
    if (!e.h) {
        res.error = "The web client could not be started";
        return res;
    }
    char detail[CURL_ERROR_SIZE] = "";
    curl_easy_setopt(e.h, CURLOPT_ERRORBUFFER, detail);
    curl_easy_setopt(e.h, CURLOPT_URL, target.c_str());
    // Other schemes, such as file, fail in curl. Redirects are not followed, curl's default, so a
    // 302 comes back as the answer.
    curl_easy_setopt(e.h, CURLOPT_PROTOCOLS_STR, "http,https");
    tls_options(e.h);
    curl_easy_setopt(e.h, CURLOPT_TIMEOUT_MS, timeout_ms);
    Sink sink{&res.body, max_bytes};
    curl_easy_setopt(e.h, CURLOPT_WRITEFUNCTION, write_cb);
    curl_easy_setopt(e.h, CURLOPT_WRITEDATA, &sink);
    // An answer that announces its size is refused before it comes.
    curl_easy_setopt(e.h, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(max_bytes));
    if (post) {
        curl_easy_setopt(e.h, CURLOPT_POST, 1L);
        // The size must come before COPYPOSTFIELDS, which copies at once and goes by it.
        curl_easy_setopt(e.h, CURLOPT_POSTFIELDSIZE, static_cast<long>(form.size()));
        curl_easy_setopt(e.h, CURLOPT_COPYPOSTFIELDS, form.c_str());
    }
    const CURLcode rc = curl_easy_perform(e.h);
    // Tested ahead of the general check: an announced size ends in CURLE_FILESIZE_EXCEEDED, a
    // streamed one in a write error that only sink.over tells apart.
    if (sink.over || rc == CURLE_FILESIZE_EXCEEDED) {
        // Assigning a new string lets the buffer go, where clear() would usually keep it.
        res.body = std::string();
        res.too_large = true;
        res.error = "the answer is larger than " + megabytes(max_bytes) + ", more than any real answer: it was refused";
        return res;
    }
    if (rc != CURLE_OK) {
        res.error = describe(rc, detail);
        return res;
    }
    // Any status counts as ok, 404 included, so callers have to look at status too.
    curl_easy_getinfo(e.h, CURLINFO_RESPONSE_CODE, &res.status);
    res.ok = true;
    return res;
}

}  // namespace net

#include "platform/net/mime.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <random>

namespace net {

namespace {

// The longest header value kept on one line as it is: with its name the
// line stays well within the mail standard's 998 characters.
constexpr size_t kOneLineValue = 900;
// The length a folded header's lines keep to where they can.
constexpr size_t kFoldedLine = 76;

// The text as RFC 2047 encoded words, folded.
std::string encoded_words(std::string_view text);

bool plain_ascii(std::string_view s) {
    for (unsigned char c : s)
        if (c < 32 || c > 126) return false;
    return true;
}

std::string trim(std::string_view s) {
    size_t b = 0, e = s.size();
    while (b < e && (s[b] == ' ' || s[b] == '\t')) ++b;
    while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t')) --e;
    return std::string(s.substr(b, e - b));
}

// A display name: plain ASCII in quotes (quotes and backslashes escaped),
// anything else as an encoded word.
std::string display_name(std::string_view name) {
    if (!plain_ascii(name) || name.size() > kOneLineValue) return encoded_words(name);
    std::string out = "\"";
    for (char c : name) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

std::string mailbox(std::string_view name, std::string_view address) {
    std::string n = trim(name);
    if (n.empty()) return "<" + std::string(address) + ">";
    return display_name(n) + " <" + std::string(address) + ">";
}

// A text for a message or a log: control characters shown as escapes.
std::string printable(std::string_view s) {
    std::string out;
    for (unsigned char c : s) {
        if (c >= 32 && c != 127) {
            out += static_cast<char>(c);
        } else {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02x", c);
            out += buf;
        }
    }
    return out;
}

bool all_valid(const std::vector<std::string>& list, std::string* error) {
    for (const std::string& a : list)
        if (!valid_address(a)) {
            if (error) *error = "Invalid e-mail address: " + printable(a);
            return false;
        }
    return true;
}

// The addresses of a header, folded between them onto lines of
// kFoldedLine where it can (an address holds at most 254 characters).
std::string join(const std::vector<std::string>& list) {
    std::string out;
    size_t line = 4;  // "To: "
    for (const std::string& a : list) {
        const std::string item = "<" + a + ">";
        if (!out.empty()) {
            out += ',';
            ++line;
            if (line + 1 + item.size() > kFoldedLine) {
                out += "\r\n";
                line = 0;
            }
            out += ' ';
            ++line;
        }
        out += item;
        line += item.size();
    }
    return out;
}

// A file name's parameters, each segment of a long name's RFC 2231
// continuations on a line of its own after a fold: ("filename*0*", "UTF-8''..."),
// or quoted pieces when every character is plain.
std::string continued_filename(std::string_view name, bool plain, const std::string& stand_in) {
    static const char* hex = "0123456789ABCDEF";
    std::vector<std::string> pieces;
    std::string piece = plain ? "" : "UTF-8''";
    // A piece ends before kFoldedLine with its parameter's name; an
    // escaped byte is never cut from its two digits.
    constexpr size_t kPiece = kFoldedLine - 20;
    for (unsigned char c : name) {
        std::string unit;
        if (plain) {
            unit = static_cast<char>(c);
        } else if (std::isalnum(c) || c == '.' || c == '-' || c == '_') {
            unit = static_cast<char>(c);
        } else {
            unit = {'%', hex[c >> 4], hex[c & 15]};
        }
        if (piece.size() + unit.size() > kPiece) {
            pieces.push_back(std::move(piece));
            piece.clear();
        }
        piece += unit;
    }
    pieces.push_back(std::move(piece));
    std::string out;
    for (size_t i = 0; i < pieces.size(); ++i) {
        out += ";\r\n filename*" + std::to_string(i);
        out += plain ? "=\"" + pieces[i] + "\"" : "*=" + pieces[i];
    }
    if (plain) return out;
    // The stand-in for readers without the extended form, kept short: its
    // start and its extension.
    std::string shown = stand_in;
    if (shown.size() > kPiece) {
        const size_t dot = shown.rfind('.');
        const std::string ext = dot != std::string::npos && shown.size() - dot <= 10 ? shown.substr(dot) : "";
        shown = shown.substr(0, kPiece - ext.size()) + ext;
    }
    return out + ";\r\n filename=\"" + shown + "\"";
}

// A file name parameter: quoted ASCII, or the extended form of RFC 2231
// (with an ASCII stand-in after it) when the name holds other characters; a name too
// long for one header line goes in continuations.
std::string filename_params(std::string_view name) {
    std::string stand_in;
    bool plain = true;
    for (unsigned char c : name) {
        if (c >= 32 && c <= 126 && c != '"' && c != '\\') {
            stand_in += static_cast<char>(c);
            continue;
        }
        plain = false;
        if (c >= 0xC0 || (c >= 32 && c < 0x80)) stand_in += '_';
    }
    if (plain && name.size() <= kOneLineValue) return "; filename=\"" + std::string(name) + "\"";
    static const char* hex = "0123456789ABCDEF";
    std::string ext = "UTF-8''";
    for (unsigned char c : name) {
        if (std::isalnum(c) || c == '.' || c == '-' || c == '_') {
            ext += static_cast<char>(c);
        } else {
            ext += '%';
            ext += hex[c >> 4];
            ext += hex[c & 15];
        }
    }
    // The extended form first: a reader that takes the first of the two
    // takes the whole name.
    const std::string one_line = "; filename*=" + ext + "; filename=\"" + stand_in + "\"";
    if (one_line.size() <= kOneLineValue) return one_line;
    return continued_filename(name, plain, stand_in);
}

std::string boundary() {
    static std::atomic<unsigned> counter{0};
    std::random_device rd;
    char buf[80];
    std::snprintf(buf, sizeof buf, "=_part_%08x%08x_%u", rd(), rd(), counter.fetch_add(1));
    return buf;
}

}  // namespace

bool valid_address(std::string_view a) {
    const size_t at = a.rfind('@');
    if (at == std::string_view::npos || at == 0 || at + 1 >= a.size() || a.size() > 254) return false;
    for (unsigned char c : a) {
        if (c <= 32 || c >= 127) return false;
        if (std::string_view("<>()[],;:\"\\").find(static_cast<char>(c)) != std::string_view::npos) return false;
    }
    if (a.find('@') != at) return false;
    return true;
}

std::vector<std::string> split_addresses(std::string_view list) {
    std::vector<std::string> out;
    size_t start = 0;
    for (size_t i = 0; i <= list.size(); ++i) {
        if (i == list.size() || list[i] == ',' || list[i] == ';') {
            std::string piece = trim(list.substr(start, i - start));
            if (!piece.empty()) out.push_back(piece);
            start = i + 1;
        }
    }
    return out;
}

std::string base64(std::string_view in, bool wrap) {
    static const char* t = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    out.reserve(in.size() * 4 / 3 + in.size() / 38 + 8);
    size_t line = 0;
    for (size_t i = 0; i < in.size(); i += 3) {
        unsigned v = static_cast<unsigned char>(in[i]) << 16;
        if (i + 1 < in.size()) v |= static_cast<unsigned char>(in[i + 1]) << 8;
        if (i + 2 < in.size()) v |= static_cast<unsigned char>(in[i + 2]);
        out += t[(v >> 18) & 63];
        out += t[(v >> 12) & 63];
        out += i + 1 < in.size() ? t[(v >> 6) & 63] : '=';
        out += i + 2 < in.size() ? t[v & 63] : '=';
        line += 4;
        if (wrap && line >= 76 && i + 3 < in.size()) {
            out += "\r\n";
            line = 0;
        }
    }
    return out;
}

namespace {

// A plain text folded before blanks onto lines of kFoldedLine where it can
// (unfolded, it is the text again); "" when a run without blanks is too
// long for any line.
std::string folded_at_blanks(std::string_view text) {
    std::string out;
    size_t line = 0;
    size_t i = 0;
    while (i < text.size()) {
        // A piece: the blanks before a word and the word.
        size_t j = i;
        while (j < text.size() && text[j] == ' ') ++j;
        const bool blanks_only = j == text.size();
        while (j < text.size() && text[j] != ' ') ++j;
        const std::string_view piece = text.substr(i, j - i);
        if (piece.size() > kOneLineValue) return {};
        if (line > 0 && line + piece.size() > kFoldedLine && piece.front() == ' ' && !blanks_only) {
            out += "\r\n";
            line = 0;
        }
        out += piece;
        line += piece.size();
        i = j;
    }
    return out;
}

}  // namespace

std::string encode_header_text(std::string_view text) {
    if (plain_ascii(text)) {
        if (text.size() <= kOneLineValue) return std::string(text);
        if (std::string folded = folded_at_blanks(text); !folded.empty()) return folded;
    }
    return encoded_words(text);
}

namespace {

std::string encoded_words(std::string_view text) {
    // Encoded words of at most 45 input bytes each, never splitting a
    // UTF-8 character, folded onto continuation lines.
    std::string out;
    size_t i = 0;
    while (i < text.size()) {
        size_t n = std::min<size_t>(45, text.size() - i);
        while (i + n < text.size() && n > 0 && (static_cast<unsigned char>(text[i + n]) & 0xC0) == 0x80) --n;
        if (n == 0) n = std::min<size_t>(45, text.size() - i);
        if (!out.empty()) out += "\r\n ";
        out += "=?UTF-8?B?" + base64(text.substr(i, n), false) + "?=";
        i += n;
    }
    return out;
}

}  // namespace

std::string build_message(const MailMessage& m, std::string_view date, std::string_view message_id,
                          std::string* error) {
    if (error) error->clear();
    if (m.to.empty() && m.cc.empty() && m.bcc.empty()) {
        if (error) *error = "No receiver";
        return {};
    }
    if (!all_valid(m.to, error) || !all_valid(m.cc, error) || !all_valid(m.bcc, error)) return {};
    // Every mail names its sender: a message without a From address is
    // refused by many servers and binned by others.
    if (m.from_address.empty()) {
        if (error) *error = "No sender address";
        return {};
    }
    if (!valid_address(m.from_address)) {
        if (error) *error = "Invalid sender address: " + printable(m.from_address);
        return {};
    }
    if (!m.reply_to.empty() && !valid_address(m.reply_to)) {
        if (error) *error = "Invalid e-mail address: " + printable(m.reply_to);
        return {};
    }
    std::string h;
    h += "Date: " + std::string(date) + "\r\n";
    h += "From: " + mailbox(m.from_name, m.from_address) + "\r\n";
    if (!m.reply_to.empty()) h += "Reply-To: <" + m.reply_to + ">\r\n";
    if (!m.to.empty()) h += "To: " + join(m.to) + "\r\n";
    if (!m.cc.empty()) h += "Cc: " + join(m.cc) + "\r\n";
    h += "Subject: " + encode_header_text(m.subject) + "\r\n";
    h += "Message-ID: " + std::string(message_id) + "\r\n";
    h += "MIME-Version: 1.0\r\n";
    const std::string text_part =
        "Content-Type: text/plain; charset=UTF-8\r\nContent-Transfer-Encoding: base64\r\n\r\n" + base64(m.body, true) +
        "\r\n";
    if (m.attachments.empty()) return h + text_part;
    const std::string b = boundary();
    std::string out = h + "Content-Type: multipart/mixed; boundary=\"" + b + "\"\r\n\r\n";
    out += "This is a multi-part message in MIME format.\r\n";
    out += "--" + b + "\r\n" + text_part;
    for (const Attachment& a : m.attachments) {
        out += "--" + b + "\r\n";
        out += "Content-Type: application/octet-stream\r\n";
        out += "Content-Transfer-Encoding: base64\r\n";
        out += "Content-Disposition: attachment" + filename_params(a.name) + "\r\n\r\n";
        out += base64(a.content, true) + "\r\n";
    }
    out += "--" + b + "--\r\n";
    return out;
}

std::string mail_date() {
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    gmtime_r(&now, &tm);
    char buf[64];
    std::strftime(buf, sizeof buf, "%a, %d %b %Y %H:%M:%S +0000", &tm);
    return buf;
}

std::string new_message_id(std::string_view domain) {
    static std::atomic<unsigned> counter{0};
    std::random_device rd;
    const auto ns = std::chrono::system_clock::now().time_since_epoch().count();
    char buf[128];
    std::snprintf(buf, sizeof buf, "<%llx.%x.%d.%u@", static_cast<unsigned long long>(ns), rd(), ::getpid(),
                  counter.fetch_add(1));
    return std::string(buf) + std::string(domain.empty() ? "localhost" : domain) + ">";
}

}  // namespace net

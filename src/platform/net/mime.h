// Internet mail messages: addresses checked one by one, header texts
// encoded so that no value can start a header of its own, and the message
// written as MIME (a text body and attached files, both in base64).
//
// All texts given here are UTF-8.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace net {

struct Attachment {
    std::string name;     // the file name the receiver sees
    std::string content;  // the file's bytes
};

struct MailMessage {
    std::string from_address;
    std::string from_name;
    std::string reply_to;
    std::vector<std::string> to;
    std::vector<std::string> cc;
    std::vector<std::string> bcc;  // envelope only, never a header
    std::string subject;
    std::string body;
    std::vector<Attachment> attachments;
};

// Whether a text is one plain address (local part "@" domain, printable
// ASCII without blanks, brackets, commas, semicolons or quotes).
bool valid_address(std::string_view address);

// The addresses of a receiver list as the program keeps it: separated by
// "," or ";", blanks around each removed, empty pieces dropped. Nothing is
// checked here (valid_address does that).
std::vector<std::string> split_addresses(std::string_view list);

// A header value as an RFC 2047 encoded word when it holds anything but
// printable ASCII (line breaks included), else unchanged.
std::string encode_header_text(std::string_view text);

// The whole message as it goes to the server, lines ended by CR LF. The
// date and message id are given so that tests can write a message twice.
// Fails (empty result, error set) when an address is not valid_address or
// the message has no sender address.
std::string build_message(const MailMessage& m, std::string_view date, std::string_view message_id, std::string* error);

// The current time as a mail date ("Tue, 16 Dec 2025 10:00:00 +0000").
std::string mail_date();
// A message id unique to this process and moment ("<...@host>").
std::string new_message_id(std::string_view domain);

std::string base64(std::string_view bytes, bool wrap);

}  // namespace net

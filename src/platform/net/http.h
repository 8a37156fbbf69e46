// HTTP and HTTPS requests (libcurl): a GET with its parameters in the
// query string or a POST with them form-encoded in the body. HTTPS peers
// are checked as for mail (smtp.h, ca_file).
#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace net {

struct HttpResult {
    bool ok = false;         // a response came (any status)
    long status = 0;         // the HTTP status code
    std::string body;        // the response body
    std::string error;       // when no response came
    bool too_large = false;  // the answer was refused for its size (error says so)
};

// The largest answer a request takes: far more than any real answer of the
// services the program speaks to. A larger one is refused, as announced or
// once that many bytes came, and its body never held whole.
inline constexpr size_t kMaxAnswerBytes = size_t{64} << 20;

using HttpParams = std::vector<std::pair<std::string, std::string>>;

// method "GET" or "POST" (any other text is taken as "GET"). Names and
// values are sent percent-encoded; a URL that already holds a query keeps
// it, the parameters follow with "&". An answer larger than max_bytes is
// refused: no response, empty body, too_large and one error text.
HttpResult http_request(const std::string& method, const std::string& url, const HttpParams& params,
                        long timeout_ms = 30000, size_t max_bytes = kMaxAnswerBytes);

std::string url_encode(const std::string& text);

}  // namespace net

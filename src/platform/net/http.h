// HTTP and HTTPS requests (libcurl): a GET with its parameters in the
// query string or a POST with them form-encoded in the body. HTTPS peers
// are checked as for mail (smtp.h, ca_file).
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace net {

struct HttpResult {
    bool ok = false;    // a response came (any status)
    long status = 0;    // the HTTP status code
    std::string body;   // the response body
    std::string error;  // when no response came
};

using HttpParams = std::vector<std::pair<std::string, std::string>>;

// method "GET" or "POST" (any other text is taken as "GET"). Names and
// values are sent percent-encoded; a URL that already holds a query keeps
// it, the parameters follow with "&".
HttpResult http_request(const std::string& method, const std::string& url, const HttpParams& params,
                        long timeout_ms = 30000);

std::string url_encode(const std::string& text);

}  // namespace net

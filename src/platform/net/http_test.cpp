// Requests to a real web server on 127.0.0.1: the method, and the
// parameters in the query (GET) or the form body (POST), encoded so that
// any character arrives as sent.
#include "platform/net/http.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>

#include "platform/net/test_servers.h"

using namespace nettest;

namespace {

TEST(Http, GetAndPostCarryTheirParameters) {
    HttpServer s;
    s.start("Sent 1");
    const net::HttpParams params{{"user", "u1"}, {"msg", "Rs. 5 & more = \xE2\x82\xB9 \r\nline"}, {"to", "+9198"}};
    net::HttpResult g = net::http_request("GET", s.url("/api/send"), params);
    ASSERT_TRUE(g.ok) << g.error;
    EXPECT_EQ(g.status, 200);
    EXPECT_EQ(g.body, "Sent 1");
    net::HttpResult p = net::http_request("POST", s.url("/api/send?fixed=1"), params);
    ASSERT_TRUE(p.ok) << p.error;
    auto r = s.requests();
    ASSERT_EQ(r.size(), 2u);
    const std::string pairs =
        "[[\"user\", \"u1\"], [\"msg\", \"Rs. 5 & more = \\u20b9 \\r\\nline\"], [\"to\", \"+9198\"]]";
    EXPECT_EQ(r[0],
              "{\"form\": [], \"method\": \"GET\", \"path\": \"/api/send\", \"query\": " + pairs + ", \"type\": \"\"}");
    EXPECT_EQ(r[1], "{\"form\": " + pairs +
                        ", \"method\": \"POST\", \"path\": \"/api/send\", \"query\": [[\"fixed\", \"1\"]], "
                        "\"type\": \"application/x-www-form-urlencoded\"}");
}

TEST(Http, NoServerIsAnError) {
    HttpServer s;
    s.start();
    const std::string url = s.url("/x");
    s.stop();
    net::HttpResult r = net::http_request("GET", url, {});
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.error.empty());
}

// The process's resident high-water mark in KB (VmHWM), and its reset to
// what is resident now, so that what the tests before left as the peak
// does not hide a rise (the binary runs whole).
long peak_rss_kb() {
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::atol(line.c_str() + 6);
    return -1;
}
bool reset_peak_rss() {
    std::ofstream out("/proc/self/clear_refs");
    out << "5";
    out.flush();
    return static_cast<bool>(out);
}

// An answer larger than any real one (400 MB here) is refused with one
// message, whether the server announces its size or just keeps sending,
// and the program never holds it: the transfer stops at the limit.
TEST(Http, AnAnswerLargerThanAnyRealOneIsRefusedWithOneMessageAndNeverHeld) {
    Certificate::trust();
    HttpServer s;
    const long big = 400L << 20;
    s.start_https("{\"/announced\": {\"size\": " + std::to_string(big) +
                  "}, \"/streamed\": {\"size\": " + std::to_string(big) +
                  ", \"announce\": false}, \"/fits\": {\"size\": 3000000, \"announce\": false}}");
    ASSERT_TRUE(reset_peak_rss());
    const long before = peak_rss_kb();
    ASSERT_GT(before, 0);
    for (const char* path : {"/announced", "/streamed"}) {
        SCOPED_TRACE(path);
        const net::HttpResult r = net::http_request("POST", s.url(path), {{"user", "u1"}});
        EXPECT_FALSE(r.ok);
        EXPECT_TRUE(r.too_large);
        EXPECT_TRUE(r.body.empty());
        EXPECT_EQ(r.error, "the answer is larger than 64 MB, more than any real answer: it was refused");
    }
    EXPECT_LT(peak_rss_kb() - before, 300L * 1024) << "the answers were held";
    // What the server could send before the program hung up.
    std::string sent;
    for (int i = 0; i < 100; ++i) {
        sent = slurp(s.dir() + "/sent.log");
        if (std::count(sent.begin(), sent.end(), '\n') >= 2) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    std::istringstream in(sent);
    for (long n; in >> n;) EXPECT_LT(n, 100L << 20);
    // A large answer within the limit arrives whole.
    const net::HttpResult fits = net::http_request("GET", s.url("/fits"), {});
    ASSERT_TRUE(fits.ok) << fits.error;
    EXPECT_FALSE(fits.too_large);
    EXPECT_EQ(fits.body.size(), 3000000u);
    EXPECT_EQ(fits.body.substr(0, 100), std::string(99, 'x') + "\n");
}

}  // namespace

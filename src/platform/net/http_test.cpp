// Requests to a real web server on 127.0.0.1: the method, and the
// parameters in the query (GET) or the form body (POST), encoded so that
// any character arrives as sent.
#include "platform/net/http.h"

#include <gtest/gtest.h>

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

}  // namespace

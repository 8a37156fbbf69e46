// The SQL Server driver (FreeTDS) as installed on this machine. No SQL Server
// runs here, so the tests stop at the login: the driver is registered with
// the driver manager, a closed port gives the connection error, and a
// listener that speaks the first two steps of the server's protocol reads
// the login the driver sends, which shows exactly which server, database,
// login name and password reached the driver through the connection string.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sql.h>
#include <sqlext.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>
#include <string>
#include <thread>

#include "platform/ado/ado.h"
#include "platform/ado/test_support.h"
#include "platform/runtime/error.h"
#include "platform/runtime/object.h"

using namespace rt;
using namespace ado::test;

namespace {

// A socket listening on a free port of 127.0.0.1.
struct Listener {
    int fd = -1;
    int port = 0;
    Listener() {
        fd = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof a;
        if (bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 && listen(fd, 1) == 0 &&
            getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len) == 0)
            port = ntohs(a.sin_port);
        timeval tv{10, 0};
        setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
    }
    ~Listener() { close_now(); }
    void close_now() {
        if (fd >= 0) close(fd);
        fd = -1;
    }
};

// The error of opening an ADOCONNECTION to SQL Server through the driver.
rt::Error open_error(const std::string& connection_string) {
    Value c = make("ADOCONNECTION");
    set(c, "CONNECTIONTIMEOUT", Value(5));
    set(c, "PROVIDER", Value("SQLOLEDB"));
    set(c, "CONNECTIONSTRING", Value(connection_string));
    return error_of([&] { call(c, "OPEN"); });
}

// One TDS packet: type, then its payload.
bool read_packet(int fd, unsigned char& type, std::string& payload) {
    unsigned char head[8];
    size_t got = 0;
    while (got < 8) {
        ssize_t n = recv(fd, head + got, 8 - got, 0);
        if (n <= 0) return false;
        got += static_cast<size_t>(n);
    }
    type = head[0];
    size_t len = static_cast<size_t>(head[2]) << 8 | head[3];
    if (len < 8) return false;
    payload.assign(len - 8, '\0');
    got = 0;
    while (got < payload.size()) {
        ssize_t n = recv(fd, payload.data() + got, payload.size() - got, 0);
        if (n <= 0) return false;
        got += static_cast<size_t>(n);
    }
    return true;
}

// The answer to the client's first packet: a server version and "no
// encryption", so that the login follows in clear.
void send_prelogin_answer(int fd) {
    const unsigned char payload[] = {0x00, 0x00, 11,   0x00, 6,    0x01, 0x00, 17,   0x00,
                                     1,    0xFF, 0x0F, 0x00, 0x07, 0xD0, 0x00, 0x00, 0x02};
    unsigned char packet[8 + sizeof payload] = {0x04, 0x01, 0x00, static_cast<unsigned char>(sizeof packet),
                                                0,    0,    1,    0};
    std::memcpy(packet + 8, payload, sizeof payload);
    (void)send(fd, packet, sizeof packet, MSG_NOSIGNAL);
}

// A field of the login record: offset and length (in characters) at `at`.
std::string login_field(const std::string& p, size_t at, bool password = false) {
    auto u16 = [&](size_t i) {
        return static_cast<size_t>(static_cast<unsigned char>(p[i])) |
               static_cast<size_t>(static_cast<unsigned char>(p[i + 1])) << 8;
    };
    size_t off = u16(at), chars = u16(at + 2);
    std::string out;
    for (size_t i = 0; i < chars && off + 2 * i + 1 < p.size(); ++i) {
        unsigned char lo = static_cast<unsigned char>(p[off + 2 * i]);
        unsigned char hi = static_cast<unsigned char>(p[off + 2 * i + 1]);
        if (password) {  // each byte's halves swapped, then XOR A5
            lo = static_cast<unsigned char>(((lo ^ 0xA5) << 4 | (lo ^ 0xA5) >> 4) & 0xFF);
            hi = static_cast<unsigned char>(((hi ^ 0xA5) << 4 | (hi ^ 0xA5) >> 4) & 0xFF);
        }
        out += hi == 0 && lo < 0x80 ? static_cast<char>(lo) : '?';
    }
    return out;
}

struct FreeTds : ::testing::Test {
    void SetUp() override {
        ado::register_library();
        ado::set_sql_server_driver("FreeTDS");
    }
};

}  // namespace

TEST_F(FreeTds, DriverIsRegisteredWithTheDriverManager) {
    SQLHENV env = SQL_NULL_HENV;
    ASSERT_TRUE(SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &env)));
    SQLSetEnvAttr(env, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
    bool found = false;
    SQLUSMALLINT dir = SQL_FETCH_FIRST;
    SQLCHAR name[256], attrs[1024];
    SQLSMALLINT name_len = 0, attrs_len = 0;
    while (SQL_SUCCEEDED(SQLDriversA(env, dir, name, sizeof name, &name_len, attrs, sizeof attrs, &attrs_len))) {
        if (std::string(reinterpret_cast<char*>(name)) == ado::sql_server_driver()) found = true;
        dir = SQL_FETCH_NEXT;
    }
    SQLFreeHandle(SQL_HANDLE_ENV, env);
    EXPECT_TRUE(found) << "no ODBC driver \"" << ado::sql_server_driver() << "\": scripts/setup installs tdsodbc";
}

TEST_F(FreeTds, ClosedPortIsAConnectionError) {
    int port;
    {
        Listener l;  // a port that was free a moment ago and is closed now
        port = l.port;
    }
    rt::Error e = open_error("Data Source=127.0.0.1," + std::to_string(port) +
                             ";Initial Catalog=Larkspindle ;User Id=sa;Password=secret; ");
    EXPECT_EQ(e.subsystem, "ADO");
    EXPECT_EQ(e.gencode, rt::EG_OPEN);
    EXPECT_NE(e.description.find("[FreeTDS]"), std::string::npos) << e.description;
    EXPECT_EQ(e.subcodetext.substr(0, 2), "08") << e.subcodetext;  // a connection exception
    EXPECT_EQ(e.text().find("secret"), std::string::npos);
}

TEST_F(FreeTds, LoginCarriesTheTypedValuesWhateverTheyHold) {
    // Values quoted as the program quotes typed values; each must reach the
    // server as typed, or be refused before anything is sent.
    struct Case {
        const char* database;
        const char* user;
        const char* password;
    } cases[] = {
        {"Retail;UID=x", "sa}", "p;w}d{=x"},
        {"{Retail}", "a b", "x;DSN=other;y}"},
    };
    for (const Case& k : cases) {
        Listener l;
        ASSERT_GT(l.port, 0);
        std::string login;
        std::thread server([&] {
            int c = accept(l.fd, nullptr, nullptr);
            if (c < 0) return;
            timeval tv{10, 0};
            setsockopt(c, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
            unsigned char type = 0;
            std::string payload;
            if (read_packet(c, type, payload) && type == 0x12) {
                send_prelogin_answer(c);
                if (read_packet(c, type, payload) && type == 0x10) login = payload;
            }
            close(c);  // no server behind: the login fails here
        });
        rt::Error e = open_error(
            "Data Source=127.0.0.1," + std::to_string(l.port) + ";Initial Catalog=" + ado::quote_value(k.database) +
            " ;User Id=" + ado::quote_value(k.user) + ";Password=" + ado::quote_value(k.password) + "; ");
        server.join();
        EXPECT_EQ(e.gencode, rt::EG_OPEN);
        ASSERT_GT(login.size(), 72u) << "the driver sent no login";
        EXPECT_EQ(login_field(login, 40), k.user);
        EXPECT_EQ(login_field(login, 44, true), k.password);
        EXPECT_EQ(login_field(login, 68), k.database);
        EXPECT_EQ(login_field(login, 52), "127.0.0.1");
    }

    // A password FreeTDS would cut at "};" is refused before any connection.
    Listener l;
    rt::Error e = open_error("Data Source=127.0.0.1," + std::to_string(l.port) +
                             ";Initial Catalog=db ;User Id=sa;Password=" + ado::quote_value("x};UID={other") + "; ");
    EXPECT_NE(e.description.find("cannot take the password"), std::string::npos) << e.description;
    EXPECT_EQ(e.text().find("other"), std::string::npos);
}

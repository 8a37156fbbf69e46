// A supplier comparison of 2,000 products against the local HTTPS test
// server: one request for the whole list, three offers a product (6,000
// answer lines). The figures: the whole call with the answer stored in
// EORDER, the bare HTTPS round trip of the same request (the server's and
// the network's part), the program's own part as their difference, and the
// reading and storing of the answer timed alone; then the price list of one
// product read back from EORDER. A plain program: each figure is the best
// of five runs.
//   supplier_compare_bench [products]   (default 2000)
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include "core/context.h"
#include "core/dbfserver.h"
#include "core/globalconst.h"
#include "exchange/online/orders.h"
#include "exchange/online/pricelist.h"
#include "exchange/register.h"
#include "platform/net/http.h"
#include "platform/net/test_servers.h"
#include "platform/os/paths.h"
#include "platform/runtime/date.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/settings.h"
#include "tables/register.h"
#include "util/context.h"

namespace {

using Clock = std::chrono::steady_clock;
using rt::Value;

double seconds_since(Clock::time_point t) { return std::chrono::duration<double>(Clock::now() - t).count(); }

// Thirteen digits for n up to 99,999,999: upc(1) gives 8901200000001. The supplier table aside,
// this is the key that ties everything together: the request list, the answer lines and the price
// list lookup all build it here, so a change of format stays consistent.
std::string upc(long n) {
    char b[32];
    std::snprintf(b, sizeof b, "89012%08ld", n);
    return b;
}

// Quotes s as a JSON string. It escapes just CR, LF, the quote and the backslash, which covers the
// answer body built in main; text with other control characters would need more cases.
std::string json_text(const std::string& s) {
    std::string out = "\"";
    for (char c : s) {
        if (c == '\r') out += "\\r";
        else if (c == '\n') out += "\\n";
        else {
            if (c == '"' || c == '\\') out += '\\';
            out += c;
        }
    }
    return out + "\"";
}

// Takes the table and its index away together, so the next store starts from no offers. A file
// that isn't there is no error to remove(), which the first run relies on.
void clear_offers(const std::string& folder) {
    for (const char* f : {"EORDER.DBF", "EORDER.CDX"}) std::filesystem::remove(folder + "/" + f);
}

}  // namespace

int main(int argc, char** argv) {
    const long products = argc > 1 ? std::atol(argv[1]) : 2000;
    std::string tmpl = (std::filesystem::temp_directory_path() / "cmpbench-XXXXXX").string();
    const std::string dir = ::mkdtemp(tmpl.data()) ? tmpl : std::string("/tmp");
    rt::register_library();
    tables::register_classes();
    exchange_data::register_classes();
    // The same folder as dir, in the Windows form with its closing backslash; clear_offers works
    // on the plain path.
    rt::settings().default_dir = os::to_windows(dir) + "\\";
    GOQXCONST = Value(rt::create("QXCONSTCLASS"_sym));
    GOSYSCONST = Value(rt::create("SYSCONSTCLASS"_sym, {Value("QX")}));
    GOKNCONST = Value(rt::create("KNCONSTCLASS"_sym));
    GOGLOBALCONST = Value(rt::create("GLOBALCONSTCLASS"_sym));

    // The three suppliers of the answer, known to the master by their ids:
    // offers of a supplier it does not carry are refused.
    {
        // The eighth argument, 2, opens with the structure check, which creates the table in the
        // still empty folder.
        auto sup = rt::ref_cast<DBFSERVER>(
            rt::create("SUPPLIER"_sym, {Value(), Value(), Value(), Value(), Value(), Value(), Value(), Value(2)}));
        for (int s = 1; s <= 3; ++s) {
            if (!sup || !sup->used() || !sup->APPEND(Value())) return 2;
            sup->put("SUCODE"_sym, Value("S0" + std::to_string(s)));
            sup->put("SUNAME"_sym, Value("SUPPLIER " + std::to_string(s)));
            // Must match the first field of the answer lines below: SUP001 to SUP003.
            sup->put("ESUP"_sym, Value("SUP00" + std::to_string(s)));
            sup->COMMITANDUNLOCK();
        }
        sup->CLOSE();
    }

    std::string body, list;
    std::vector<std::string> upcs;
    for (long p = 1; p <= products; ++p) {
        upcs.push_back(upc(p));
        // Each code is followed by a bar, the last one too. This string serves the bare round
        // trip; the timed calls take the codes as a vector.
        list += upc(p) + "|";
        // Three lines a product, differing in supplier and price: 11.50, 12.50 and 13.50. Each
        // ends in CR LF, which the splitting loop further down depends on.
        for (int s = 1; s <= 3; ++s)
            body += "SUP00" + std::to_string(s) + "|" + upc(p) + "|SC" + std::to_string(p) + "|PRODUCT " +
                    std::to_string(p) + " TAB|10'S|" + std::to_string(10 + s) + ".50|10|1|5|0|01/12/2026|31/03/2027|"
                    "10+1|1|28/12/2026 14:05:00|20.00|150||0\r\n";
    }
    nettest::Certificate::trust();
    nettest::HttpServer server;
    // The whole answer is prepared before the runs, so building it is in none of the timings.
    server.start_https("{\"/svc/COMPARESUPPLIERSSTR\": {\"body\": " + json_text(body) + "}}");
    exchange_online::OrderService svc{server.url("/svc"), 120000};

    double whole = 1e9, trip = 1e9, store = 1e9, list_one = 1e9;
    size_t stored = 0;
    // The order within a run matters: the whole call and the store alone each start from a cleared
    // EORDER, and the price list then reads what the store alone left behind.
    for (int run = 0; run < 5; ++run) {
        clear_offers(dir);
        auto t = Clock::now();
        const auto r = exchange_online::FILLDATAINTABLE(svc, "STORE0042", "pw", upcs);
        whole = std::min(whole, seconds_since(t));
        stored = r.stored;
        if (r.stored != 3 * products || !r.errors.empty()) {
            std::fprintf(stderr, "the call did not store the answer whole: %d offers%s%s\n", r.stored,
                         r.errors.empty() ? "" : ": ", r.errors.empty() ? "" : r.errors[0].c_str());
            return 1;
        }

        t = Clock::now();
        // Same address, path and timeout as the service object, but the answer is not stored.
        const net::HttpResult h =
            net::http_request("POST", svc.url + "/COMPARESUPPLIERSSTR",
                              {{"user", "STORE0042"}, {"password", "pw"}, {"upcs", list}}, svc.timeout_ms);
        trip = std::min(trip, seconds_since(t));
        if (!h.ok) std::fprintf(stderr, "round trip failed: %s\n", h.error.c_str());

        clear_offers(dir);
        std::vector<std::string> lines;
        // Split before the clock starts, so only reading and storing are timed. As the body ends
        // in CR LF, start lands exactly on body.size() and no empty last line arises.
        for (size_t start = 0; start < body.size();) {
            size_t e = body.find("\r\n", start);
            lines.push_back(body.substr(start, e - start));
            start = e + 2;
        }
        t = Clock::now();
        const auto alone = exchange_online::store_offers(lines, upcs);
        if (alone.stored != 3 * products || !alone.errors.empty()) {
            std::fprintf(stderr, "the answer was not stored whole: %d offers%s%s\n", alone.stored,
                         alone.errors.empty() ? "" : ": ", alone.errors.empty() ? "" : alone.errors[0].c_str());
            return 1;
        }
        store = std::min(store, seconds_since(t));

        t = Clock::now();
        // With 2000 products this asks for product 1000, code 8901200001000, and expects one row
        // from each of the three suppliers.
        const auto rows = exchange_online::offers_for_upc(upc(products / 2), {upc(products / 2), 4, 0},
                                                          rt::ymd_to_day(2026, 12, 29), 16);
        list_one = std::min(list_one, seconds_since(t));
        if (rows.size() != 3) std::fprintf(stderr, "price list: %zu rows\n", rows.size());
    }
    std::printf("products %ld, offers stored %zu\n", products, stored);
    std::printf("whole call with the answer stored: %.3f s (%.1f us a product)\n", whole, whole * 1e6 / products);
    std::printf("bare HTTPS round trip (server and network): %.3f s\n", trip);
    // Both times are minima and may come from different runs, so the difference is an estimate.
    // For 2000 products, 0.5 s whole and 0.2 s bare would give 0.3 s, or 150 us a product.
    std::printf("the program's own part: %.3f s (%.1f us a product)\n", whole - trip,
                (whole - trip) * 1e6 / products);
    std::printf("answer read and stored alone: %.3f s (%.1f us a product)\n", store, store * 1e6 / products);
    std::printf("price list of one product (whole EORDER read): %.2f ms\n", list_one * 1e3);
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    return 0;
}

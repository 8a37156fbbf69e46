#include "exchange/online/orders.h"

#include <cctype>
#include <cstdlib>

#include "exchange/online/answers.h"
#include "platform/net/http.h"
#include "tables/exchange/names.cls.h"
#include "tables/exchange/online.names.h"

namespace exchange_online {

namespace {

std::string trim(const std::string& s) {
    size_t b = 0, e = s.size();
    while (b < e && s[b] == ' ') ++b;
    while (e > b && s[e - 1] == ' ') --e;
    return s.substr(b, e - b);
}

std::vector<std::string> split_lines(const std::string& body) {
    std::vector<std::string> out;
    size_t start = 0;
    while (start < body.size()) {
        size_t nl = body.find('\n', start);
        if (nl == std::string::npos) nl = body.size();
        std::string line = body.substr(start, nl - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        out.push_back(line);
        start = nl + 1;
    }
    return out;
}

OrderAnswer call(const OrderService& s, const std::string& operation, const net::HttpParams& params) {
    OrderAnswer a;
    if (s.url.rfind("https://", 0) != 0) {
        a.error = "The online service's address is not an https:// address: nothing was sent";
        return a;
    }
    std::string url = s.url;
    while (!url.empty() && url.back() == '/') url.pop_back();
    const net::HttpResult r = net::http_request("POST", url + "/" + operation, params, s.timeout_ms);
    a.status = r.status;
    if (!r.ok) {
        a.error = operation + ": no answer from the online service (" + r.error + ")";
        return a;
    }
    if (r.status != 200) {
        a.error = operation + ": the online service answered HTTP " + std::to_string(r.status);
        return a;
    }
    // A body of more lines than any answer holds is refused before it is
    // split: each line costs far more held than it takes to send.
    size_t lines = 0;
    for (size_t at = r.body.find('\n'); at != std::string::npos; at = r.body.find('\n', at + 1))
        if (++lines > kMaxAnswerLines) break;
    if (lines > kMaxAnswerLines) {
        a.error = operation + ": the online service's answer was refused, nothing of it was taken: it holds more than " +
                  std::to_string(kMaxAnswerLines) + " lines";
        return a;
    }
    a.lines = split_lines(r.body);
    a.ok = true;
    return a;
}

// The fields of one answer line, as PROCESSARRAY cuts them.
std::vector<std::string> fields_of(const std::string& line) {
    std::vector<std::string> fields;
    size_t start = 0;
    while (start < line.size()) {
        const size_t bar = line.find('|', start);
        if (bar == std::string::npos) {
            fields.push_back(trim(line.substr(start)));
            break;
        }
        fields.push_back(trim(line.substr(start, bar - start)));
        start = bar + 1;
    }
    return fields;
}

namespace offer_cls = names::tables_exchange::cls;

// The fields of an offer line the program reads, each with the column it
// is stored in (the supplier's product code goes whole into the cache's
// SUPPDCODE and cut to its seven characters into EORDER's SUPCODE; the
// stock update is kept as text and as a date).
const AnswerField kOfferRead[] = {
    {1, "the supplier's id", AnswerKind::Text, &offer_cls::EORDER, &names::EORDER::Fld::ESUP},
    {2, "the UPC", AnswerKind::Text, &offer_cls::EORDER, &names::EORDER::Fld::UPC},
    {3, "the supplier's product code", AnswerKind::Text, &offer_cls::EREQUEST, &names::EREQUEST::Fld::SUPPDCODE},
    {4, "the supplier's product name", AnswerKind::Text, &offer_cls::EORDER, &names::EORDER::Fld::SUPPDNAME},
    {5, "the supplier's pack", AnswerKind::Text, &offer_cls::EORDER, &names::EORDER::Fld::SUPPDPACK},
    {6, "the price", AnswerKind::Number, &offer_cls::EORDER, &names::EORDER::Fld::RATE},
    {7, "the scheme quantity", AnswerKind::Number, &offer_cls::EORDER, &names::EORDER::Fld::SCHBASEQTY},
    {8, "the free quantity", AnswerKind::Number, &offer_cls::EORDER, &names::EORDER::Fld::SCHFREEQTY},
    {9, "the minimum quantity", AnswerKind::Number, &offer_cls::EORDER, &names::EORDER::Fld::SCHMINQTY},
    {10, "the scheme percentage", AnswerKind::Number, &offer_cls::EORDER, &names::EORDER::Fld::SCHPERCENT},
    {11, "the scheme start", AnswerKind::Date, &offer_cls::EORDER, &names::EORDER::Fld::SCHSTARTDT},
    {12, "the scheme end", AnswerKind::Date, &offer_cls::EORDER, &names::EORDER::Fld::SCHENDDT},
    {13, "the scheme remarks", AnswerKind::Text, &offer_cls::EORDER, &names::EORDER::Fld::SCHREMARK},
    {14, "the stock availability", AnswerKind::Text, &offer_cls::EORDER, &names::EORDER::Fld::STOCKIN},
    {15, "the stock update", AnswerKind::Text, &offer_cls::EORDER, &names::EORDER::Fld::UPDDTTM},
    {15, "the stock update", AnswerKind::Date, &offer_cls::EORDER, &names::EORDER::Fld::STOCKUPDDT},
    {16, "the MRP", AnswerKind::Number, &offer_cls::EORDER, &names::EORDER::Fld::MRP},
    {17, "the stock quantity", AnswerKind::Number, &offer_cls::EORDER, &names::EORDER::Fld::STOCKQTY},
};
// Read from the answers by reference id only.
const AnswerField kNextFetch{19, "the next-fetch flag", AnswerKind::Number, &offer_cls::EREQUEST,
                             &names::EREQUEST::Fld::ISNEXTF};
const AnswerField kReference{1, "the reference id", AnswerKind::Text, &offer_cls::OMREF, &names::OMREF::Fld::REFID};

// Why the offer line's fields cannot be taken, "" when they can.
std::string offer_fault(const std::vector<std::string>& f, OfferCall call, size_t line) {
    const std::string operation = operation_of(call);
    if (static_cast<int>(f.size()) != kOfferFields) return refused_shape(operation, line, f.size(), kOfferFields);
    for (const AnswerField& field : kOfferRead)
        if (std::string why = answer_fault(field, f[static_cast<size_t>(field.number - 1)]); !why.empty())
            return refused_field(operation, line, field, why);
    if (call == OfferCall::ByReference)
        if (std::string why = answer_fault(kNextFetch, f[static_cast<size_t>(kNextFetch.number - 1)]); !why.empty())
            return refused_field(operation, line, kNextFetch, why);
    return "";
}

net::HttpParams credentials(const std::string& user, const std::string& password) {
    return {{"user", user}, {"password", password}};
}

}  // namespace

OrderAnswer COMPARESUPPLIERSREQUEST(const OrderService& s, const std::string& user, const std::string& password,
                                    const std::string& upcs) {
    net::HttpParams p = credentials(user, password);
    p.emplace_back("upcs", upcs);
    OrderAnswer a = call(s, "COMPARESUPPLIERSREQUEST", p);
    // One line: the reference id, kept in OMREF and sent back as kept.
    if (a.ok && a.lines.size() > 1) a.lines.resize(1);
    if (a.ok && !a.lines.empty())
        if (const std::string why = answer_fault(kReference, trim(a.lines[0])); !why.empty()) {
            a.ok = false;
            a.error = refused_field("COMPARESUPPLIERSREQUEST", 1, kReference, why);
            a.lines.clear();
        }
    return a;
}

OrderAnswer COMPARESUPPLIERSSTR(const OrderService& s, const std::string& user, const std::string& password,
                                const std::string& upcs) {
    net::HttpParams p = credentials(user, password);
    p.emplace_back("upcs", upcs);
    return call(s, "COMPARESUPPLIERSSTR", p);
}

OrderAnswer COMPARESUPPLIERSRESPONSESTR(const OrderService& s, const std::string& user,
                                        const std::string& password, const std::string& reference) {
    net::HttpParams p = credentials(user, password);
    p.emplace_back("reference", reference);
    return call(s, "COMPARESUPPLIERSRESPONSESTR", p);
}

OrderAnswer GETMYPARTNERSSTR(const OrderService& s, const std::string& user, const std::string& password) {
    return call(s, "GETMYPARTNERSSTR", credentials(user, password));
}

OrderAnswer GETMYPARTNERBYDRUGLICSTR(const OrderService& s, const std::string& user, const std::string& password,
                                     const std::string& licence1, const std::string& licence2) {
    net::HttpParams p = credentials(user, password);
    p.emplace_back("licence1", licence1);
    p.emplace_back("licence2", licence2);
    return call(s, "GETMYPARTNERBYDRUGLICSTR", p);
}

OrderAnswer CONFIRMDOWNLOAD(const OrderService& s, const std::string& user, const std::string& password,
                            const std::string& batch) {
    net::HttpParams p = credentials(user, password);
    p.emplace_back("batch", batch);
    return call(s, "CONFIRMDOWNLOAD", p);
}

std::vector<std::vector<std::string>> PROCESSARRAY(const std::vector<std::string>& lines) {
    std::vector<std::vector<std::string>> out;
    out.reserve(lines.size());
    for (const std::string& line : lines) out.push_back(fields_of(line));
    return out;
}

const char* operation_of(OfferCall call) {
    return call == OfferCall::ByReference ? "COMPARESUPPLIERSRESPONSESTR" : "COMPARESUPPLIERSSTR";
}

double offer_number(const std::string& text) {
    const std::string t = trim(text);
    size_t i = 0;
    std::string num;
    if (i < t.size() && (t[i] == '-' || t[i] == '+')) num += t[i++];
    bool digits = false;
    while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i]))) num += t[i++], digits = true;
    if (i < t.size() && t[i] == '.') {
        num += t[i++];
        while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i]))) num += t[i++], digits = true;
    }
    if (!digits) return 0;
    // Past the range of a double: infinite, for the checks to refuse.
    return std::strtod(num.c_str(), nullptr);
}

OfferDate offer_date(const std::string& text) {
    const std::string t = trim(text).substr(0, 10);
    const size_t s1 = t.find('/');
    const size_t s2 = s1 == std::string::npos ? s1 : t.find('/', s1 + 1);
    if (s2 == std::string::npos) return {};
    auto whole = [](const std::string& p, int& v) {
        if (p.empty() || p.size() > 4) return false;
        v = 0;
        for (char c : p) {
            if (!std::isdigit(static_cast<unsigned char>(c))) return false;
            v = v * 10 + (c - '0');
        }
        return true;
    };
    OfferDate d;
    if (!whole(t.substr(0, s1), d.day) || !whole(t.substr(s1 + 1, s2 - s1 - 1), d.month) ||
        !whole(t.substr(s2 + 1), d.year) || t.size() - s2 - 1 != 4)
        return {};
    static const int days[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (d.year % 4 == 0 && d.year % 100 != 0) || d.year % 400 == 0;
    if (d.year < 1 || d.month < 1 || d.month > 12 || d.day < 1 ||
        d.day > (d.month == 2 && !leap ? 28 : days[d.month - 1]))
        return {};
    return d;
}

OfferRows read_offers(const std::vector<std::string>& lines, OfferCall call) {
    OfferRows out;
    for (size_t n = 0; n < lines.size(); ++n) {
        if (trim(lines[n]).empty()) continue;
        const std::vector<std::string> f = fields_of(lines[n]);
        if (std::string why = offer_fault(f, call, n + 1); !why.empty()) {
            out.rows.clear();
            out.refused = std::move(why);
            return out;
        }
        SupplierOffer o;
        o.supplier_id = f[0];
        o.upc = f[1];
        o.product_code = f[2];
        o.product_name = f[3];
        o.pack = f[4];
        o.price = offer_number(f[5]);
        o.scheme_quantity = offer_number(f[6]);
        o.free_quantity = offer_number(f[7]);
        o.min_quantity = offer_number(f[8]);
        o.scheme_percentage = offer_number(f[9]);
        o.scheme_start = offer_date(f[10]);
        o.scheme_end = offer_date(f[11]);
        o.scheme_remarks = f[12];
        o.stock_availability = f[13];
        o.stock_updated = offer_date(f[14]);
        o.stock_updated_text = f[14];
        o.mrp = offer_number(f[15]);
        o.stock_quantity = offer_number(f[16]);
        o.next_fetch = offer_number(f[18]);
        out.rows.push_back(std::move(o));
    }
    return out;
}

}  // namespace exchange_online

#include <cstdlib>

#include "core/context.h"
#include "core/globalconst.names.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/functions.h"
#include "util/context.h"

namespace exchange_online {

OrderService service_of_installation() {
    OrderService s;
    if (const char* url = std::getenv("VRQ_ORDER_SERVICE_URL")) s.url = url;
    return s;
}


rt::Value VOR2_ORDERS::COMPARESUPPLIERSREQUEST(rt::Args a) {
    const OrderAnswer r = exchange_online::COMPARESUPPLIERSREQUEST(
        service_of_installation(), rt::string_or_empty(a[0]), rt::string_or_empty(a[1]), rt::string_or_empty(a[2]));
    last_error_ = r.error;
    return rt::Value(r.ok && !r.lines.empty() ? trim(r.lines[0]) : std::string());
}

rt::Value VOR2_ORDERS::COMPARESUPPLIERSSTR(rt::Args a) {
    return offer_lines(exchange_online::COMPARESUPPLIERSSTR(service_of_installation(), rt::string_or_empty(a[0]),
                                                            rt::string_or_empty(a[1]), rt::string_or_empty(a[2])),
                       OfferCall::Now);
}

rt::Value VOR2_ORDERS::COMPARESUPPLIERSRESPONSESTR(rt::Args a) {
    return offer_lines(exchange_online::COMPARESUPPLIERSRESPONSESTR(
                           service_of_installation(), rt::string_or_empty(a[0]), rt::string_or_empty(a[1]),
                           rt::string_or_empty(a[2])),
                       OfferCall::ByReference);
}

rt::Value VOR2_ORDERS::CONFIRMDOWNLOAD(rt::Args a) {
    const OrderAnswer r = exchange_online::CONFIRMDOWNLOAD(
        service_of_installation(),
        rt::string_or_empty(core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::OBRIXCODE())),
        rt::string_or_empty(core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::OBRIXPASSWORD())),
        rt::string_or_empty(a[0]));
    last_error_ = r.error;
    return rt::Value(r.ok);
}

rt::Value VOR2_ORDERS::LASTERROR() { return rt::Value(last_error_); }

rt::Value VOR2_UPCMAPPING::GETMYPARTNERSSTR(rt::Args a) {
    const OrderAnswer r = exchange_online::GETMYPARTNERSSTR(service_of_installation(), rt::string_or_empty(a[0]), rt::string_or_empty(a[1]));
    last_error_ = r.error;
    rt::Array out;
    for (const std::string& line : r.lines)
        if (!trim(line).empty()) out.add(rt::Value(line));
    return rt::Value(out);
}

rt::Value VOR2_UPCMAPPING::GETMYPARTNERBYDRUGLICSTR(rt::Args a) {
    const OrderAnswer r = exchange_online::GETMYPARTNERBYDRUGLICSTR(service_of_installation(), rt::string_or_empty(a[0]),
                                                                    rt::string_or_empty(a[1]), rt::string_or_empty(a[2]), rt::string_or_empty(a[3]));
    last_error_ = r.error;
    rt::Array out;
    std::vector<std::string> lines;
    for (const std::string& line : r.lines)
        if (!trim(line).empty()) lines.push_back(line);
    for (const auto& row : PROCESSARRAY(lines)) {
        rt::Array f;
        for (const std::string& s : row) f.add(rt::Value(s));
        out.add(rt::Value(f));
    }
    return rt::Value(out);
}

rt::Value VOR2_UPCMAPPING::LASTERROR() { return rt::Value(last_error_); }

const rt::Class& VOR2_UPCMAPPING::static_class() {
    static const rt::Class& c = rt::ClassDef<VOR2_UPCMAPPING>("VOR2.UPCMapping").creatable().declared().build();
    return c;
}

rt::Value VOR2_ORDERS::offer_lines(const OrderAnswer& answer, OfferCall call) {
    last_error_ = answer.error;
    rt::Array out;
    if (!answer.ok) return rt::Value(out);
    last_error_ = read_offers(answer.lines, call).refused;
    if (!last_error_.empty()) return rt::Value(out);
    for (const std::string& line : answer.lines)
        if (!trim(line).empty()) out.add(rt::Value(line));
    return rt::Value(out);
}

const rt::Class& VOR2_ORDERS::static_class() {
    static const rt::Class& c = rt::ClassDef<VOR2_ORDERS>("VOR2.Orders").creatable().declared().build();
    return c;
}

void register_functions() {
    rt::register_function(
        "PROCESSARRAY",
        [](rt::Args a) {
            std::vector<std::string> lines;
            if (a[0].is_array())
                for (const rt::Value& v : a[0].array_value()) lines.push_back(rt::string_or_empty(v));
            rt::Array out;
            for (const auto& row : PROCESSARRAY(lines)) {
                rt::Array f;
                for (const std::string& s : row) f.add(rt::Value(s));
                out.add(rt::Value(f));
            }
            return rt::Value(out);
        },
        1, 1);
}

}  // namespace exchange_online

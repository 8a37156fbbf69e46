/*
 * Sends requests to the online ordering service and turns its text answers into checked data. Each
 * request passes through call, which stops at the first thing wrong and hands over lines only on
 * success. Answers of offers are then judged line by line by read_offers, which accepts the whole
 * answer or none of it. The two classes at the end wrap these functions for callers by name: they
 * fetch the service address afresh for each request, convert the arguments and results, and keep
 * the last error text for LASTERROR.
 */
#include "exchange/online/orders.h"

#include <cctype>
#include <cstdlib>
#include <map>
#include <memory>
#include <set>
#include <tuple>
#include <utility>

#include "exchange/online/answers.h"
#include "platform/net/http.h"
#include "tables/exchange/names.cls.h"
#include "tables/exchange/online.names.h"

namespace exchange_online {

namespace {

// Strips blanks only; tabs and other white space stay. A text of blanks alone gives "", as the
// first loop runs up to the end.
std::string trim(const std::string& s) {
    size_t b = 0, e = s.size();
    while (b < e && s[b] == ' ') ++b;
    while (e > b && s[e - 1] == ' ') --e;
    return s.substr(b, e - b);
}

// Empty lines inside the body are kept, so that a line's place in the result is its place in the
// answer and refusals can name it. A line end at the very end adds nothing: "a\r\n\r\nb\n" gives
// "a", "" and "b".
std::vector<std::string> split_lines(const std::string& body) {
    std::vector<std::string> out;
    size_t start = 0;
    while (start < body.size()) {
        size_t nl = body.find('\n', start);
        if (nl == std::string::npos) nl = body.size();
        std::string line = body.substr(start, nl - start);
        // Takes off one carriage return at most, the one that belongs to the line end.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        out.push_back(line);
        start = nl + 1;
    }
    return out;
}

// The checks run from the cheapest to the dearest: address, transport, status, number of lines,
// form of the body. Lines are filled in only after the last of them, so a result with ok false has
// no lines, and callers may loop over them without testing ok first.
OrderAnswer call(const OrderService& s, const std::string& operation, const net::HttpParams& params,
                 const AnswerBody& expected) {
    OrderAnswer a;
    // Tests the beginning of the address only, in lower case. An empty address, as when the
    // environment variable is not set, also ends here.
    if (s.url.rfind("https://", 0) != 0) {
        a.error = "The online service's address is not an https:// address: nothing was sent";
        return a;
    }
    std::string url = s.url;
    while (!url.empty() && url.back() == '/') url.pop_back();
    const net::HttpResult r = net::http_request("POST", url + "/" + operation, params, s.timeout_ms);
    // Stored before the checks, so that a failed call still reports the status it got.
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
    // Counts line ends, not lines, and stops as soon as the limit is passed, so a huge body is not
    // read through to its end. A last line without a line end is not counted.
    for (size_t at = r.body.find('\n'); at != std::string::npos; at = r.body.find('\n', at + 1))
        if (++lines > kMaxAnswerLines) break;
    if (lines > kMaxAnswerLines) {
        a.error = refused_body(operation, "it holds more than " + std::to_string(kMaxAnswerLines) + " lines");
        return a;
    }
    // An error text or a page sent as an answer is no answer.
    std::string password;
    // Found by its parameter name and passed along with the body, since the error text must never
    // contain it. The name has to stay the one that credentials writes.
    for (const auto& [name, value] : params)
        if (name == "password") password = value;
    if (std::string why = body_fault(expected, r.body, password); !why.empty()) {
        a.error = refused_body(operation, why);
        return a;
    }
    a.lines = split_lines(r.body);
    a.ok = true;
    return a;
}

// The fields of one answer line, as PROCESSARRAY cuts them.
std::vector<std::string> fields_of(const std::string& line) {
    // Empty fields between separators are kept because the position carries the meaning: "a| |b|"
    // gives "a", "" and "b". The loop ends when start reaches the end of the line, which is why a
    // closing "|" adds no field.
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
    {1, "the supplier's id", AnswerKind::Text, &offer_cls::EORDER, &names::EORDER::Fld::ESUP, kKey},
    {2, "the UPC", AnswerKind::Text, &offer_cls::EORDER, &names::EORDER::Fld::UPC, kKey},
    {3, "the supplier's product code", AnswerKind::Text, &offer_cls::EREQUEST, &names::EREQUEST::Fld::SUPPDCODE},
    {4, "the supplier's product name", AnswerKind::Text, &offer_cls::EORDER, &names::EORDER::Fld::SUPPDNAME},
    {5, "the supplier's pack", AnswerKind::Text, &offer_cls::EORDER, &names::EORDER::Fld::SUPPDPACK},
    {6, "the price", AnswerKind::Number, &offer_cls::EORDER, &names::EORDER::Fld::RATE, kNotNegative},
    {7, "the scheme quantity", AnswerKind::Number, &offer_cls::EORDER, &names::EORDER::Fld::SCHBASEQTY, kNotNegative},
    {8, "the free quantity", AnswerKind::Number, &offer_cls::EORDER, &names::EORDER::Fld::SCHFREEQTY, kNotNegative},
    {9, "the minimum quantity", AnswerKind::Number, &offer_cls::EORDER, &names::EORDER::Fld::SCHMINQTY, kNotNegative},
    {10, "the scheme percentage", AnswerKind::Number, &offer_cls::EORDER, &names::EORDER::Fld::SCHPERCENT, kPercentage},
    {11, "the scheme start", AnswerKind::Date, &offer_cls::EORDER, &names::EORDER::Fld::SCHSTARTDT},
    {12, "the scheme end", AnswerKind::Date, &offer_cls::EORDER, &names::EORDER::Fld::SCHENDDT},
    {13, "the scheme remarks", AnswerKind::Text, &offer_cls::EORDER, &names::EORDER::Fld::SCHREMARK},
    {14, "the stock availability", AnswerKind::Text, &offer_cls::EORDER, &names::EORDER::Fld::STOCKIN},
    {15, "the stock update", AnswerKind::Text, &offer_cls::EORDER, &names::EORDER::Fld::UPDDTTM},
    {15, "the stock update", AnswerKind::Date, &offer_cls::EORDER, &names::EORDER::Fld::STOCKUPDDT},
    {16, "the MRP", AnswerKind::Number, &offer_cls::EORDER, &names::EORDER::Fld::MRP, kNotNegative},
    {17, "the stock quantity", AnswerKind::Number, &offer_cls::EORDER, &names::EORDER::Fld::STOCKQTY, kNotNegative},
};
// Read from the answers by reference id only.
const AnswerField kNextFetch{19, "the next-fetch flag", AnswerKind::Number, &offer_cls::EREQUEST,
                             &names::EREQUEST::Fld::ISNEXTF};
// Held to the width and kind of OMREF's REFID, the column the id is stored in, and kept apart from
// the offer fields because its answer is no offer line.
const AnswerField kReference{1, "the reference id", AnswerKind::Text, &offer_cls::OMREF, &names::OMREF::Fld::REFID};

// What each call answers.
const AnswerBody kReferenceBody{BodyForm::Code, "reference id"};
const AnswerBody kOffersBody{BodyForm::Lines, "list of offers"};
const AnswerBody kPartnersBody{BodyForm::Lines, "list of partners"};
const AnswerBody kLicenceBody{BodyForm::LinesOrNone, "list of partners"};
const AnswerBody kConfirmBody{BodyForm::Unread, "confirmation"};

// The scheme's field of its end, for the check of its order.
const AnswerField& scheme_end_field() {
    // Searched by field number, not by index: field 15 stands in the table twice, so from there on
    // an entry's index no longer follows from its number. The last return only satisfies the
    // function's type as long as number 12 is in the table.
    for (const AnswerField& f : kOfferRead)
        if (f.number == 12) return f;
    return kOfferRead[0];
}

// Why the offer line's fields cannot be taken, "" when they can.
std::string offer_fault(const std::vector<std::string>& f, OfferCall call, size_t line) {
    const std::string operation = operation_of(call);
    // Must come first: the checks below and read_offers index the fields up to the nineteenth
    // without looking at the size again. A line that ends with the "|" after its eighteenth field
    // has only 18 fields and is refused.
    if (static_cast<int>(f.size()) != kOfferFields) return refused_shape(operation, line, f.size(), kOfferFields);
    // Field numbers count from 1 and the vector from 0, hence the subtraction. The first fault
    // found is the one reported. Field 18 is in no table, so it is counted but not checked.
    for (const AnswerField& field : kOfferRead)
        if (std::string why = answer_fault(field, f[static_cast<size_t>(field.number - 1)]); !why.empty())
            return refused_field(operation, line, field, why);
    if (call == OfferCall::ByReference)
        if (std::string why = answer_fault(kNextFetch, f[static_cast<size_t>(kNextFetch.number - 1)]); !why.empty())
            return refused_field(operation, line, kNextFetch, why);
    // A scheme ends on or after the day it starts.
    const OfferDate start = offer_date(f[10]), end = offer_date(f[11]);
    // Compares year, then month, then day, so 31/01/2024 comes before 01/02/2024 although its day
    // is larger. A scheme with either date missing passes, and so does one that starts and ends on
    // the same day.
    if (!start.empty() && !end.empty() &&
        std::tie(end.year, end.month, end.day) < std::tie(start.year, start.month, start.day))
        return refused_field(operation, line, scheme_end_field(),
                             "is " + answer_date_text(end) + ", before the scheme start " + answer_date_text(start));
    return "";
}

// The names are part of the request the service receives, and call looks up "password" among them.
net::HttpParams credentials(const std::string& user, const std::string& password) {
    return {{"user", user}, {"password", password}};
}

}  // namespace

// Only this call judges the content of its answer itself; the calls for offers leave that to
// read_offers. An accepted id stays in the first line as it was received, so a reader has to trim
// it.
OrderAnswer COMPARESUPPLIERSREQUEST(const OrderService& s, const std::string& user, const std::string& password,
                                    const std::string& upcs) {
    net::HttpParams p = credentials(user, password);
    p.emplace_back("upcs", upcs);
    OrderAnswer a = call(s, "COMPARESUPPLIERSREQUEST", p, kReferenceBody);
    // One line (body_fault): the reference id, kept in OMREF and sent back
    // as kept.
    while (a.ok && a.lines.size() > 1 && trim(a.lines.back()).empty()) a.lines.pop_back();
    while (a.ok && a.lines.size() > 1 && trim(a.lines.front()).empty()) a.lines.erase(a.lines.begin());
    if (a.ok && !a.lines.empty())
        if (const std::string why = answer_fault(kReference, trim(a.lines[0])); !why.empty()) {
            // Turns a call that did succeed into a failed one. The lines are cleared as well, so
            // that a refused id cannot be picked up by a caller; status keeps the value of the
            // exchange.
            a.ok = false;
            a.error = refused_field("COMPARESUPPLIERSREQUEST", 1, kReference, why);
            a.lines.clear();
        }
    return a;
}

// Success here means only that the body has the form of a list. Whether each line is a valid offer
// is decided in read_offers.
OrderAnswer COMPARESUPPLIERSSTR(const OrderService& s, const std::string& user, const std::string& password,
                                const std::string& upcs) {
    net::HttpParams p = credentials(user, password);
    p.emplace_back("upcs", upcs);
    return call(s, "COMPARESUPPLIERSSTR", p, kOffersBody);
}

OrderAnswer COMPARESUPPLIERSRESPONSESTR(const OrderService& s, const std::string& user,
                                        const std::string& password, const std::string& reference) {
    net::HttpParams p = credentials(user, password);
    p.emplace_back("reference", reference);
    return call(s, "COMPARESUPPLIERSRESPONSESTR", p, kOffersBody);
}

OrderAnswer GETMYPARTNERSSTR(const OrderService& s, const std::string& user, const std::string& password) {
    return call(s, "GETMYPARTNERSSTR", credentials(user, password), kPartnersBody);
}

OrderAnswer GETMYPARTNERBYDRUGLICSTR(const OrderService& s, const std::string& user, const std::string& password,
                                     const std::string& licence1, const std::string& licence2) {
    net::HttpParams p = credentials(user, password);
    p.emplace_back("licence1", licence1);
    p.emplace_back("licence2", licence2);
    return call(s, "GETMYPARTNERBYDRUGLICSTR", p, kLicenceBody);
}

OrderAnswer CONFIRMDOWNLOAD(const OrderService& s, const std::string& user, const std::string& password,
                            const std::string& batch) {
    net::HttpParams p = credentials(user, password);
    p.emplace_back("batch", batch);
    return call(s, "CONFIRMDOWNLOAD", p, kConfirmBody);
}

// Gives one entry for each line, an empty one for an empty line, so results and lines keep the
// same positions. Callers that want no empty rows must drop blank lines first.
std::vector<std::vector<std::string>> PROCESSARRAY(const std::vector<std::string>& lines) {
    std::vector<std::vector<std::string>> out;
    out.reserve(lines.size());
    for (const std::string& line : lines) out.push_back(fields_of(line));
    return out;
}

// The list is cut by the same function as the answer lines, so codes on both sides are trimmed
// alike: " 111 ||222|" allows 111 and 222. The set is held by a shared pointer because a
// std::function may be copied; all copies then use one set, which lives as long as the last of
// them.
std::function<bool(const std::string&)> asked_in_list(const std::string& list) {
    auto upcs = std::make_shared<std::set<std::string>>();
    // Empty entries are left out, so an empty UPC never counts as asked for.
    for (const std::string& u : fields_of(list))
        if (!u.empty()) upcs->insert(u);
    return [upcs](const std::string& upc) { return upcs->count(trim(upc)) > 0; };
}

// The names must equal those passed to call, so that a refusal of the content names the same
// operation as a failure of the exchange.
const char* operation_of(OfferCall call) {
    return call == OfferCall::ByReference ? "COMPARESUPPLIERSRESPONSESTR" : "COMPARESUPPLIERSSTR";
}

// Walks over the sign, digits, point and exponent without converting anything. "12.5e3x" gives 6,
// "-.5" gives 3, "7." gives 2, and "." or "+" alone gives 0.
size_t number_length(const std::string& t, bool* cut_exponent) {
    const auto digit = [&](size_t i) { return i < t.size() && t[i] >= '0' && t[i] <= '9'; };
    // Cleared at the start, so that a flag left from an earlier text does not survive.
    if (cut_exponent) *cut_exponent = false;
    size_t i = 0;
    if (i < t.size() && (t[i] == '-' || t[i] == '+')) ++i;
    bool digits = false;
    for (; digit(i); ++i) digits = true;
    if (i < t.size() && t[i] == '.')
        for (++i; digit(i); ++i) digits = true;
    if (!digits) return 0;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        // Looks ahead with a second index and moves the first only once a digit of the exponent is
        // found. For "12e+" the length is therefore 2 and cut_exponent is set, while "12kg" gives
        // 2 with the flag left false.
        size_t e = i + 1;
        if (e < t.size() && (t[e] == '-' || t[e] == '+')) ++e;
        if (!digit(e)) {
            if (cut_exponent) *cut_exponent = true;
            return i;
        }
        while (digit(e)) ++e;
        i = e;
    }
    return i;
}

// Converts only the part that number_length accepts. Given the whole text, strtod would also take
// "inf", "nan" and hexadecimal forms; here "inf" gives 0, and "0x1A" gives 0 because only its
// first digit is measured. Text after the number is passed over, and so is its absence: an empty
// field reads as 0.
double offer_number(const std::string& text) {
    const std::string t = trim(text);
    const size_t n = number_length(t);
    if (n == 0) return 0;
    // Past the range of a double: infinite, for the checks to refuse.
    return std::strtod(t.substr(0, n).c_str(), nullptr);
}

// Anything that is not a real calendar date gives the empty date, with no partial result. Cutting
// to ten characters removes a time of day: "05/03/2024 14:30" reads as 5 March 2024.
OfferDate offer_date(const std::string& text) {
    const std::string t = trim(text).substr(0, 10);
    const size_t s1 = t.find('/');
    const size_t s2 = s1 == std::string::npos ? s1 : t.find('/', s1 + 1);
    if (s2 == std::string::npos) return {};
    // Four digits at most, so the sum cannot overflow. Signs, blanks and a third slash fail the
    // digit test. The cast is needed because isdigit is undefined for negative char values.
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
    // The year must have exactly four characters: "05/03/24" gives the empty date and not the year
    // 24. Day and month may have a single digit.
    if (!whole(t.substr(0, s1), d.day) || !whole(t.substr(s1 + 1, s2 - s1 - 1), d.month) ||
        !whole(t.substr(s2 + 1), d.year) || t.size() - s2 - 1 != 4)
        return {};
    // February stands at 29 and is lowered to 28 below outside leap years. 29/02/2024 and
    // 29/02/2000 are dates; 29/02/2023 and 29/02/1900 are not.
    static const int days[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (d.year % 4 == 0 && d.year % 100 != 0) || d.year % 400 == 0;
    // The month's range is tested before it is used as an index, and the order of the conditions
    // guarantees it. Year 0 is excluded because OfferDate takes it as the mark of the empty date.
    if (d.year < 1 || d.month < 1 || d.month > 12 || d.day < 1 ||
        d.day > (d.month == 2 && !leap ? 28 : days[d.month - 1]))
        return {};
    return d;
}

// Stops at the first fault and then gives no rows, even if earlier lines were good, so a caller
// never works with half an answer. An answer of blank lines alone is accepted and gives no rows
// and no refusal.
OfferRows read_offers(const std::vector<std::string>& lines, OfferCall call, const OfferRequest& request) {
    OfferRows out;
    // Works on the result itself: the rows gathered so far are thrown away before the reason is
    // set, so rows and refused are never both filled.
    const auto refuse = [&](std::string why) {
        out.rows.clear();
        out.refused = std::move(why);
        return out;
    };
    // One supplier's offer for one product, and the line that gave it.
    std::map<std::pair<std::string, std::string>, size_t> given;
    // Counts blank lines too, so that n + 1 in a message is the line's true place in the answer.
    for (size_t n = 0; n < lines.size(); ++n) {
        if (trim(lines[n]).empty()) continue;
        const std::vector<std::string> f = fields_of(lines[n]);
        // Runs before anything reads f, because it is what establishes that all nineteen fields
        // are there.
        if (std::string why = offer_fault(f, call, n + 1); !why.empty()) return refuse(std::move(why));
        const std::string operation = operation_of(call);
        // An empty std::function is false, which leaves out the test that the caller did not
        // supply.
        if (request.known && !request.known(f[0]))
            return refuse(refused_field(operation, n + 1, kOfferRead[0],
                                        "is " + f[0] + ", the id of no supplier of the supplier master"));
        if (request.asked && !request.asked(f[1]))
            return refuse(refused_field(operation, n + 1, kOfferRead[1], "is " + f[1] + ", a product not asked for"));
        if (const auto [at, first] = given.emplace(std::make_pair(f[0], f[1]), n + 1); !first)
            return refuse(refused_answer(
                operation, n + 1,
                "repeats the offer of line " + std::to_string(at->second) + " (" + f[0] + " for " + f[1] + ")"));
        // Field number n of the answer is f[n - 1]. The values are converted a second time here,
        // after offer_fault has checked them, so the conversions need no error handling.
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
        // One field fills two members: the date part for comparing, and the text as it came, which
        // also keeps the time of day.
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
#include "platform/runtime/stored.h"
#include "util/context.h"

namespace exchange_online {

// Read from the environment at each call, not kept. If the variable is not set the address stays
// empty, and call refuses it before sending anything. The timeout stays at its default.
OrderService service_of_installation() {
    OrderService s;
    if (const char* url = std::getenv("VRQ_ORDER_SERVICE_URL")) s.url = url;
    return s;
}


// Arguments are the user, the password and the product list. The free function has the same name
// as this method, so it must be written with its namespace; otherwise the name would mean the
// method itself.
rt::Value VOR2_ORDERS::COMPARESUPPLIERSREQUEST(rt::Args a) {
    const OrderAnswer r = exchange_online::COMPARESUPPLIERSREQUEST(
        service_of_installation(), rt::string_or_empty(a[0]), rt::string_or_empty(a[1]), rt::string_or_empty(a[2]));
    // Written after success as well, where it is empty, so an earlier failure does not linger in
    // LASTERROR.
    last_error_ = r.error;
    return rt::Value(r.ok && !r.lines.empty() ? trim(r.lines[0]) : std::string());
}

// The list serves twice: it is sent to the service, and it becomes the test that refuses offers
// for products outside it.
rt::Value VOR2_ORDERS::COMPARESUPPLIERSSTR(rt::Args a) {
    const std::string list = rt::string_or_empty(a[2]);
    return offer_lines(exchange_online::COMPARESUPPLIERSSTR(service_of_installation(), rt::string_or_empty(a[0]),
                                                            rt::string_or_empty(a[1]), list),
                       OfferCall::Now, {asked_in_list(list), {}});
}

// Only the reference is known here, not the products behind it, so neither test of OfferRequest is
// made. The shape, the fields and repeated offers are still checked.
rt::Value VOR2_ORDERS::COMPARESUPPLIERSRESPONSESTR(rt::Args a) {
    return offer_lines(
        exchange_online::COMPARESUPPLIERSRESPONSESTR(service_of_installation(), rt::string_or_empty(a[0]),
                                                     rt::string_or_empty(a[1]), rt::string_or_empty(a[2])),
        OfferCall::ByReference, {});
}

// Unlike the other calls, it takes the user and password from the global settings; the one
// argument is the batch. The result is the call's ok alone, and the answer's text is not looked
// at.
rt::Value VOR2_ORDERS::CONFIRMDOWNLOAD(rt::Args a) {
    const OrderAnswer r = exchange_online::CONFIRMDOWNLOAD(
        service_of_installation(),
        rt::string_or_empty(core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::OBRIXCODE())),
        rt::string_or_empty(core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::OBRIXPASSWORD())),
        rt::string_or_empty(a[0]));
    last_error_ = r.error;
    return rt::Value(r.ok);
}

// Holds the outcome of this object's latest call until the next one replaces it; reading it does
// not clear it.
rt::Value VOR2_ORDERS::LASTERROR() { return rt::Value(last_error_); }

// Needs no branch for failure: a failed call has no lines, so the list comes out empty. Lines are
// handed on untrimmed and unsplit, for the caller to cut.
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
    // Blank lines go before the split, since PROCESSARRAY would turn each of them into a row
    // without fields.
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

// The class description is built at the first call and shared afterwards. The text given here is
// the name the program creates the class by.
const rt::Class& VOR2_UPCMAPPING::static_class() {
    static const rt::Class& c = rt::ClassDef<VOR2_UPCMAPPING>("VOR2.UPCMapping").creatable().declared().build();
    return c;
}

// Gives an empty list in three cases: the call failed, the answer was refused, or it held no
// offers. Only LASTERROR separates them, being empty in the last case.
rt::Value VOR2_ORDERS::offer_lines(const OrderAnswer& answer, OfferCall call, const OfferRequest& request) {
    last_error_ = answer.error;
    rt::Array out;
    if (!answer.ok) return rt::Value(out);
    // The parsed rows are used for their verdict only and then dropped. The caller receives the
    // original lines and has to split them itself.
    last_error_ = read_offers(answer.lines, call, request).refused;
    if (!last_error_.empty()) return rt::Value(out);
    for (const std::string& line : answer.lines)
        if (!trim(line).empty()) out.add(rt::Value(line));
    return rt::Value(out);
}

const rt::Class& VOR2_ORDERS::static_class() {
    static const rt::Class& c = rt::ClassDef<VOR2_ORDERS>("VOR2.Orders").creatable().declared().build();
    return c;
}

namespace {

// PROCESSARRAY for a caller by name: the fields of each text cut straight
// into the answer, as the lines' split does, each value weighed against a
// stored text's run as it is made (the fields held apart first took many
// times the text before any was weighed).
rt::Value process_array(const rt::Value& given) {
    rt::Array out;
    if (!given.is_array()) return rt::Value(out);
    // Held, and read by position: the run's watch may let events in.
    const rt::Array lines = given.array_value();
    rt::StoredLoop loop;
    // Positions count from 1, as elsewhere in rt::Array.
    for (size_t i = 1; i <= lines.size(); ++i, loop.step()) {
        // An element that is not a text is treated as an empty one. It still gives a row, without
        // fields, so row and element keep the same position.
        const rt::Value line = lines.get(i).is_string() ? lines.get(i) : rt::Value("");
        // The view points into the text held by line, so line must stay alive and unchanged while
        // the fields are cut.
        const std::string_view t = line.string_value();
        rt::Array row;
        // The run is stepped for each field as well as for each line, so a single very long line
        // is watched too. An empty text never enters the loop.
        for (size_t start = 0; start < t.size(); loop.step()) {
            const size_t bar = t.find('|', start);
            std::string_view field = t.substr(start, bar == std::string_view::npos ? std::string_view::npos : bar - start);
            while (!field.empty() && field.front() == ' ') field.remove_prefix(1);
            while (!field.empty() && field.back() == ' ') field.remove_suffix(1);
            row.add(rt::Value(field));
            // Without a further separator this was the last field. A text ending in "|" leaves by
            // the loop's condition instead, with no empty field added, just as in fields_of.
            if (bar == std::string_view::npos) break;
            start = bar + 1;
        }
        out.add(rt::Value(row));
    }
    return rt::Value(out);
}

}  // namespace

// Callers by name get process_array, while the C++ code in this namespace uses the typed
// PROCESSARRAY. The two must split in the same way, so a change to one rule of cutting belongs in
// both.
void register_functions() {
    rt::register_function("PROCESSARRAY", [](rt::Args a) { return process_array(a[0]); }, 1, 1);
}

}  // namespace exchange_online

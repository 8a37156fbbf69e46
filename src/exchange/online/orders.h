// The online ordering service's order component: the supplier comparison
// calls and the rows of their answers. Each call is one HTTPS POST to the
// service (net::http_request: peer and host checked); the user code and the
// password travel form-encoded in the body, never in the URL, and the
// answer is text lines of "|"-joined fields. See the README's "The online
// service's protocol".
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace exchange_online {

// Where the service is and how long a call may take. Only an "https://"
// address is called: a plain one is refused before anything is sent.
struct OrderService {
    std::string url;                // base address, e.g. "https://host/orders"
    long timeout_ms = 30000;  // the whole call: connection, TLS, request and answer
};

// What a call gave. ok is false when no answer came, the status was not 200
// or the answer could not be read (one of more than kMaxAnswerLines lines,
// answers.h, is refused before it is split, as is a body that is no answer
// of the call: empty, a web page or an error text, body_fault); error then
// says why (never with the password in it). The licence lookup alone takes
// an empty answer (no partner holds the numbers), and a confirmation
// anything but a page or an error text.
struct OrderAnswer {
    bool ok = false;
    long status = 0;
    std::string error;
    std::vector<std::string> lines;  // the answer's lines, line ends removed
};

// COMPARESUPPLIERSREQUEST: lodges a comparison request; the reference id is
// the answer's one line. An empty answer, an id longer than OMREF's REFID,
// one holding a control character or anything but letters, digits and
// "-_./", or an answer of more than one line (an error text, a page) is
// refused: the call fails naming it, and no id is answered.
OrderAnswer COMPARESUPPLIERSREQUEST(const OrderService& s, const std::string& user, const std::string& password,
                                    const std::string& upcs);
// COMPARESUPPLIERSSTR: the offers for the listed products, at once.
OrderAnswer COMPARESUPPLIERSSTR(const OrderService& s, const std::string& user, const std::string& password,
                                const std::string& upcs);
// COMPARESUPPLIERSRESPONSESTR: the suppliers' answers to a request, by its
// reference id (sent as given, blank padding and all).
OrderAnswer COMPARESUPPLIERSRESPONSESTR(const OrderService& s, const std::string& user,
                                        const std::string& password, const std::string& reference);

// GETMYPARTNERSSTR: the store's partners on the service, one line each of
// six fields (user type, user id, name, city, phone, address).
OrderAnswer GETMYPARTNERSSTR(const OrderService& s, const std::string& user, const std::string& password);
// GETMYPARTNERBYDRUGLICSTR: the partners holding the two drug-licence
// numbers, one line each of eight fields (the user id second, the licence
// numbers seventh and eighth).
OrderAnswer GETMYPARTNERBYDRUGLICSTR(const OrderService& s, const std::string& user, const std::string& password,
                                     const std::string& licence1, const std::string& licence2);
// CONFIRMDOWNLOAD: tells the service that the orders of a batch were
// taken; ok when it answered.
OrderAnswer CONFIRMDOWNLOAD(const OrderService& s, const std::string& user, const std::string& password,
                            const std::string& batch);

// PROCESSARRAY: each line split at "|" into trimmed fields; a separator at
// the end of a line adds no empty last field, an empty line gives none.
std::vector<std::vector<std::string>> PROCESSARRAY(const std::vector<std::string>& lines);

// A date as the answers read it: day, month, year; all 0 for the empty date.
struct OfferDate {
    int day = 0, month = 0, year = 0;
    bool empty() const { return year == 0; }
};

// One answer row: one supplier's offer for one product.
struct SupplierOffer {
    std::string supplier_id, upc, product_code, product_name, pack;
    double price = 0, scheme_quantity = 0, free_quantity = 0, min_quantity = 0, scheme_percentage = 0;
    OfferDate scheme_start, scheme_end;
    std::string scheme_remarks, stock_availability;
    OfferDate stock_updated;
    std::string stock_updated_text;  // field 15 as it came, trimmed (date and time)
    double mrp = 0, stock_quantity = 0;
    double next_fetch = 0;  // answers by reference id only
};

// The fields of every answer line.
inline constexpr int kOfferFields = 19;

// The call an answer of offers came from: COMPARESUPPLIERSSTR (fields 1 to
// 17 read) or COMPARESUPPLIERSRESPONSESTR (field 19 as well).
enum class OfferCall { Now, ByReference };
const char* operation_of(OfferCall call);

// What the offers of an answer are held to besides their columns: the
// products asked for (asked: whether the UPC, trimmed, is one of them) and
// the store's suppliers (known: whether a supplier carries the id). A test
// left empty is not made.
struct OfferRequest {
    std::function<bool(const std::string& upc)> asked;
    std::function<bool(const std::string& supplier_id)> known;
};

// The rows of an answer, empty lines passed over. The answer is data
// (answers.h): every other line must hold exactly 19 fields (a line cut
// short, or one with a "|" inside a value, which would shift every later
// field, is malformed), and each field read must pass its check against the
// column of EORDER or of the answer cache EREQUEST it is stored in: the
// supplier's id and the UPC are never empty, no amount, quantity or
// percentage is below 0, a percentage is at most 100, a scheme's dates lie
// within the program's dates and its end is not before its start. An offer
// is for a product asked for, from a known supplier, and given once (one
// supplier's offer for one UPC). A malformed answer gives no row at all,
// and `refused` names the operation, the line and the field.
struct OfferRows {
    std::vector<SupplierOffer> rows;
    std::string refused;
};
OfferRows read_offers(const std::vector<std::string>& lines, OfferCall call, const OfferRequest& request = {});
// The test of the products asked for in a product list as the calls send
// it ("|" between the codes, blanks around them passed over).
std::function<bool(const std::string&)> asked_in_list(const std::string& list);

// The readings of the answer's fields.
double offer_number(const std::string& text);       // leading number, exponent and all, else 0
OfferDate offer_date(const std::string& text);      // first ten characters, dd/mm/yyyy
// The length of the number a text begins with (a sign, digits, a point and
// digits, a digit at least, then an exponent: "e" or "E", a sign and
// digits), 0 for none. An "e" right after the digits with no digit of an
// exponent sets cut_exponent: such a number is not read whole.
size_t number_length(const std::string& text, bool* cut_exponent = nullptr);

}  // namespace exchange_online

#include "exchange/online/orders.names.h"
#include "platform/runtime/object.h"

namespace exchange_online {

// The order component as the program reaches it by name: the class
// "VOR2.Orders", which RUNDLLS creates into the global settings object.
// The service's address comes from the installation's environment
// (VRQ_ORDER_SERVICE_URL, an https:// address); without one a call fails.
// COMPARESUPPLIERSREQUEST answers the reference id as text ("" on failure);
// the two others answer the list of the answer's 19-field lines, none when
// read_offers refuses the answer (COMPARESUPPLIERSSTR's offers held to the
// products of its list; the supplier master is consulted by those that
// store or show the offers). LASTERROR tells what went wrong in the
// last call (the reason no answer came, or why it was refused), "" when
// nothing did.
class VOR2_ORDERS : public rt::Object {
    RT_CLASS(VOR2_ORDERS)
    RT_METHOD(COMPARESUPPLIERSREQUEST, COMPARESUPPLIERSSTR, COMPARESUPPLIERSRESPONSESTR, CONFIRMDOWNLOAD)
    RT_ACCESS(LASTERROR)
public:
    rt::Value COMPARESUPPLIERSREQUEST(rt::Args a);
    rt::Value COMPARESUPPLIERSSTR(rt::Args a);
    rt::Value COMPARESUPPLIERSRESPONSESTR(rt::Args a);
    // CONFIRMDOWNLOAD(batch id): with the store's user code and password of
    // the global settings; TRUE when the service took it.
    rt::Value CONFIRMDOWNLOAD(rt::Args a);
    rt::Value LASTERROR();

private:
    rt::Value offer_lines(const OrderAnswer& answer, OfferCall call, const OfferRequest& request);
    std::string last_error_;
};

// The UPC-mapping component as the program reaches it by name: the class
// "VOR2.UPCMapping" (OAPPEDE2UPCMAPPING). GETMYPARTNERSSTR(user, password)
// answers the partner lines as texts; GETMYPARTNERBYDRUGLICSTR(user,
// password, licence 1, licence 2) the answer rows as arrays of fields.
// Either answers an empty list when the call failed, LASTERROR saying why.
class VOR2_UPCMAPPING : public rt::Object {
    RT_CLASS(VOR2_UPCMAPPING)
    RT_METHOD(GETMYPARTNERSSTR, GETMYPARTNERBYDRUGLICSTR)
    RT_ACCESS(LASTERROR)
public:
    rt::Value GETMYPARTNERSSTR(rt::Args a);
    rt::Value GETMYPARTNERBYDRUGLICSTR(rt::Args a);
    rt::Value LASTERROR();

private:
    std::string last_error_;
};

// The service of the installation (VRQ_ORDER_SERVICE_URL).
OrderService service_of_installation();

// Registers PROCESSARRAY (an array of texts -> an array of arrays of texts).
void register_functions();

}  // namespace exchange_online

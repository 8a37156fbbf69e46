// The address book filled from the masters of another company: the
// accounts of chosen schedules, every customer (and first every station),
// or every doctor of the second edition. A party already there is one of
// the same category, station and first 30 upper-case characters of name;
// new parties get codes of one letter and four digits (A0001, C0001,
// D0001) not yet in the address book; missing stations and categories are
// added. Each run says what it added, changed and could not write.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace mailing {

struct ImportReport {
    bool ran = false;     // false: nothing was read (the reason in `failure`)
    std::string failure;  // the message the user is shown when it did not run
    long parties_added = 0;
    long parties_updated = 0;  // customers and doctors already there, rewritten
    long stations_added = 0;
    long categories_added = 0;
    long not_written = 0;                     // rows an append or lock refused
    std::vector<std::string> codes_too_long;  // own masters: codes not copied
};

// The progress text for the main window's status line ("" at the end).
using StatusLine = std::function<void(const std::string&)>;

// The data folder of a company of the company list kept under `path`: its
// folder CODIR below the path, or CODIR itself when it holds a backslash.
std::string company_data_dir(const std::string& path, const std::string& codir);

// The first code prefix + four digits, counting from `number`, that the
// address book does not hold; `number` takes the number used. Past 9999 the
// prefix + "9999" is given.
std::string GETNEWCODE(const std::string& prefix, long& number);

// The accounts of the schedules given ({number, name}) from the folder's
// Account.DBF, in record order. Parties already there are left as they are.
ImportReport import_accounts(const std::string& dir, const std::vector<std::pair<int, std::string>>& schedules,
                             const StatusLine& status);
// Every station of Station.DBF, then every customer of Customer.DBF by
// code, the category from the customer's schedule in Schedule.DBF; parties
// already there are rewritten, their codes kept.
ImportReport import_customers(const std::string& dir, const StatusLine& status);
// Every doctor of C_DOCTOR.DBF under the category "DOCTORS" and the station
// "LOCAL STATION"; parties already there are rewritten, their codes kept.
ImportReport import_doctors(const std::string& dir, const StatusLine& status);

// The parties of the open company's own masters (table classes by name, in
// the order given: customers, suppliers, accounts, patients, doctors), each
// row turned into an import record by its table's PAIMPORT and copied under
// its own code when the address book has no party of that code; the
// station and category the record names are added when missing. A code
// longer than the address book's five characters is not cut (it would be
// taken for another party's) but named in the report.
ImportReport import_own_masters(const std::vector<std::string>& table_classes);

// What the run did, for the box that ends it: "Added 3 parties, 1 station
// and 2 categories; 1 party updated." and the rows not written.
std::string report_text(const ImportReport& r);

}  // namespace mailing

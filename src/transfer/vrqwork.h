// What the VRQ extractions share inside this folder: source tables opened
// by class, the guard that removes a run's files unless it completed, the
// test for documents that share a number, and the product and customer
// pass of the sales files.
#pragma once

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "core/dbfserver.h"
#include "platform/runtime/error.h"
#include "transfer/vrqoutput.h"
#include "transfer/vrqrun.h"

namespace vrq {

// A source table of the class in the order; an rt::Error naming the table
// when it cannot be opened (missing, damaged or held exclusively).
rt::Ref<DBFSERVER> source(const char* cls, const char* order);
// A plain table on a file of the default folder, in the order (none: "").
rt::Ref<DBFSERVER> source_file(const std::string& file, const char* order);
// An output file of the class opened by name (an rt::Error when it cannot be).
rt::Ref<DBFSERVER> output(const char* cls, const std::string& name);

// Holds the run's files for this station (transfer::OutputClaim) from
// claim() until the run ends, and removes them when the run leaves before
// complete() was called.
class RunGuard {
public:
    RunGuard(bool sales, std::string suffix) : sales_(sales), suffix_(std::move(suffix)) {}
    ~RunGuard();
    // FALSE (the user told) when another station keeps the files; nothing
    // is removed then.
    bool claim();
    void complete() { done_ = true; }
    RunGuard(const RunGuard&) = delete;
    RunGuard& operator=(const RunGuard&) = delete;

private:
    bool sales_;
    std::string suffix_;
    bool done_ = false;
    transfer::OutputClaim claim_;
};
// Watches a run for failed writes (a full or failing disk): the table layer
// reports them to the error handler and goes on, so a run that had one must
// not be taken for complete. The previous handler still sees each error.
class WriteWatch {
public:
    WriteWatch();
    bool failed() const { return !first_.empty(); }
    // Stops the run (an rt::Error) once a write has failed.
    void check() const;
    const std::string& first_error() const { return first_; }

private:
    std::string first_;
    rt::ErrorHandler previous_;
    rt::ErrorHandlerScope scope_;
};

// The error box of a run that stopped on an error.
void report_stopped(const std::string& what);

// Documents of one kind that share series and number: their lines lie under
// one key of the line table. When more than one live header has the number,
// a header takes the lines dated on its own date, the earliest header also
// takes the lines whose date is none of the headers' dates, and a number and
// date met twice is read once: each line is written once.
class SharedNumbers {
public:
    // A second server on the header table in its number order (a plain
    // table on `file` when `cls` is empty). Without that order every
    // number counts as single.
    SharedNumbers(const char* cls, const std::string& file, const char* order);
    // Whether a header of `key` (as the number order writes it) is one of
    // several; `same` tells whether the current row of the number order is
    // a header of that number, `date_field` holds a header's date.
    template <class Same>
    bool shared(const std::string& key, Same same, rt::Symbol date_field) {
        dates_.clear();
        if (!headers_ || !headers_->used() || !headers_->seek(rt::Value(key), false)) return false;
        for (; !headers_->eof() && same(*headers_); headers_->skip(1)) {
            const rt::Value d = headers_->get(date_field);
            dates_.push_back(d.is_date() ? d.date_value() : 0);
        }
        return dates_.size() > 1;
    }
    // Whether the header of the last shared number dated `header_day` takes
    // a line dated `line_date`.
    bool takes(int32_t header_day, const rt::Value& line_date) const {
        const int32_t day = line_date.is_date() ? line_date.date_value() : 0;
        if (day == header_day) return true;
        if (std::find(dates_.begin(), dates_.end(), day) != dates_.end()) return false;
        return header_day == *std::min_element(dates_.begin(), dates_.end());
    }
    // FALSE when the number and date were read already (then skip the header).
    bool first_visit(const std::string& key, int32_t date) {
        return seen_.insert(key + "|" + std::to_string(date)).second;
    }
    void close();

private:
    rt::Ref<DBFSERVER> headers_;
    std::set<std::string> seen_;
    std::vector<int32_t> dates_;
};

// The product and customer files of a sales month from its transaction
// file, each ended with its closing row.
void write_products_customers(const SalesRequest& r, const std::string& suffix, const std::vector<std::string>& groups,
                              DBFSERVER& product, DBFSERVER& group, const WriteWatch& writes);

// Appends the closing row of a sales file: STK_CODE "9999" and the count
// (rows + 1) in `count_field`.
void close_sales_file(DBFSERVER& t, rt::Symbol count_field, long rows);

// The expiry as the transaction file writes it: MMYYYY, or six blanks.
std::string expiry_text(const rt::Value& expiry);
// Whether a product's group code, as its field holds it (blank-padded to the
// field's width), is the chosen code: the chosen code is brought to the
// field's width with blanks, as the group picker keeps it; blanks before or
// inside a code count.
bool same_group(const std::string& stored, const std::string& chosen);
// Whether the stored group code is one of the chosen codes.
bool in_groups(const std::vector<std::string>& groups, const std::string& stored);

}  // namespace vrq

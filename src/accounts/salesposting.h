// The second edition's sales posting: retail sale invoices and sale returns
// posted day by day over a range of dates, either as one voucher of each
// day and document letter (the day voucher: cash sales on the cash account,
// credit sales on each patient's account) or, with POSTBILLBYBILL, as one
// voucher of each document. Each document's lines go through the tax
// system; the header's stored net and round-off are corrected when they
// differ from the worked-out ones.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "accounts/salesposting.names.h"
#include "platform/runtime/object.h"

namespace accounts {
class LedgerSession;
}

class DBFSERVER;
class TAXSYSTEM;

class SHPOSTING : public rt::Object {
    RT_CLASS(SHPOSTING)
    RT_IVAR(CONTINUE, LINITCODEARRAY, PART, CPART, CURNO, SR, PSR, CINVRANGEPART, PREVNO, POSTDATE)
    RT_METHOD(START, WAITQUIT, POSTLEDGERDATEWISE)
public:
    bool CONTINUE = true, LINITCODEARRAY = true;
    std::string PART, CPART, CURNO, SR = "S", PSR, CINVRANGEPART;
    int64_t PREVNO = 0;
    rt::Value POSTDATE;

    // START(owner, first date, last date, show progress, letter, series,
    // number): posts the days of the range, or one bill. FALSE when no
    // range was given or chosen, or when the run ended at a day it left
    // unposted (being posted at another station, or stopped by a refused
    // step or return). A refused invoice is left out and the run goes on:
    // its day stays pending and the end box names it.
    bool START(rt::Args a);
    // What the last run did, day by day: the days it began to post (their
    // turn held, the day listed as pending) and those it finished (listed
    // as posted), in the order it went. A day begun and not finished may
    // hold part of its vouchers; a day of the range not begun was left as
    // it stood.
    std::vector<int32_t> days_begun, days_finished;
    rt::Value WAITQUIT();

    // One invoice or return, the current row of the open header table.
    bool post_invoice(bool& new_series);
    bool post_return();
    // The day voucher of POSTDATE and SR written or removed.
    bool POSTLEDGERDATEWISE();

private:
    struct Line {
        std::string account;
        double amount = 0;
        std::string narration;
    };
    std::vector<Line> main_, cr_;
    std::vector<std::array<size_t, 3>> cargo_;  // per tax item: sales, tax, surcharge in cr_
    size_t disc_pos_ = 0, round_pos_ = 0, othadj_pos_ = 0;
    std::string reference_;
    bool broken_ = false;  // a return that cannot be posted ends the run
    // A day another station was posting all the while this run waited for
    // it (its date as shown): the run ends there, not completed.
    std::string busy_day_;
    // The run's ledger: a day during which it refused a voucher or a
    // removal stays pending.
    accounts::LedgerSession* session_ = nullptr;
    // Posted by day, a day during which a voucher or a removal was refused
    // or a write failed (its date as shown): nothing more of it is written
    // and the run ends there, not completed. What was refused and failed
    // when the day began.
    std::string stopped_day_;
    long refused_at_day_ = 0;
    unsigned long errors_at_day_ = 0;
    // Posted by day, whether a step of the day was refused (`refused`, or
    // counted by the run's ledger) or a write failed since it began; when
    // so the day is stopped.
    bool day_cut_short(bool refused = false);
    // The documents the run refused (each said in its own box), as the end
    // box names them: "Invoice No. A-000003 of 02/05/2024". A day with one
    // stays pending, and the run does not say it is complete.
    std::vector<std::string> not_posted_;
    void refused_document(const char* kind, const std::string& series, const std::string& number,
                          const rt::Value& date);

    // The open tables and tax systems of a run.
    DBFSERVER *invoices_ = nullptr, *returns_ = nullptr, *stock_ = nullptr, *taxes_ = nullptr, *batches_ = nullptr,
              *patients_ = nullptr;
    DBFSERVER* counter_ = nullptr;  // CASHDTLC: invoices still at the cash counter
    // With CASHCOUNTER on, the invoice is still at the counter: its series
    // padded with "0" to four characters and its six-digit number listed.
    bool at_cash_counter(const std::string& series, int64_t number);
    TAXSYSTEM *taxsys_ = nullptr, *return_taxsys_ = nullptr;

    void set_up(bool invoice);
    void create_arrays();
    size_t find_or_add(const std::string& account);
    void cash_run(const std::string& series, int64_t number);
    void close_run(bool last);
    // Feeds the lines of kind + series + number; FALSE on an unknown tax code.
    bool feed(TAXSYSTEM& ts, const std::string& key, bool skip_marked, double& total, bool* found);
    // Sales, tax and surcharge of the tax system's items into the CR arrays.
    void add_items(TAXSYSTEM& ts, double sign, double& discounts, double& taxes, double& surcharges);
    // The collected lines (main, then CR) as one voucher through LEDGERPOST.
    void post_lines(const std::string& series, const std::string& number, const rt::Value& date,
                    const rt::Value& reference);
    void write_bill(const std::string& series, const std::string& number, const rt::Value& date);
    bool header_accounts(double discount, double round_off, double other, const std::string& own_disc_ac, bool invoice);
    void refuse(const std::string& caption, const std::string& text, bool error_box = false);
    void post_day(rt::Value day);
    // The day's row of the pending-posting register POSTDUE made "P" or "F".
    void mark_day(const rt::Value& day, const char* status);
};

// EXISTPOSTING(series, date, number): the first ledger line of the series
// on the date belongs to that voucher number.
bool EXISTPOSTING(const rt::Value& series, const rt::Value& date, const rt::Value& number);
// CDELPOSTING(series, date): every voucher of the series on the date whose
// number is not the date's yymmdd removed. FALSE when a removal was
// refused (said as it was): the vouchers after it are left as they are;
// FALSE also when the ledger cannot be opened (its error told): none is.
bool CDELPOSTING(const rt::Value& series, const rt::Value& date);

// Daily-expense templates and the vouchers made from them: the template's
// next number, the dates of a run ("Daily": every working day of a range;
// "Monthly": one day in each chosen month), the split of a typed amount
// over the template's lines, and the run that writes one voucher per date.
//
// Sundays and the national holidays 26/01, 15/08 and 02/10 are never voucher
// dates. Each voucher (header row, template-account line, one line per
// template line) is written whole through the ledger writer as a new
// voucher; its number is the series' next free one, claimed in the global
// number table as every writer claims one (accounts/vouchers/numberturn.h),
// and claimed again when another writer took it meanwhile, so stations
// generating or entering vouchers of one series at once never share a
// number. A run is all or nothing: it notes each voucher in a
// journal in the company folder before writing it, and the vouchers of a
// run whose process died are taken out again by the next run (or when the
// template list opens).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/runtime/value.h"

namespace accounts::expenses {

// The national holidays as day/month texts.
bool is_holiday(int32_t day);
// Neither a Sunday nor a holiday.
bool is_working_day(int32_t day);

// Every working day from `from` to `upto` inclusive, ascending.
std::vector<int32_t> daily_dates(int32_t from, int32_t upto);

// One month of the financial year as the month list shows it.
struct Month {
    std::string text;  // "APR 2024"
    bool selected = true;
    int32_t first = 0, last = 0;
    int month = 0, year = 0;
};
// The twelve months from the month of the financial year's first day.
std::vector<Month> financial_months(int32_t start_fy);
// The date of the day in the month (its last day when shorter), moved back
// off a Sunday, then off a holiday (and off the Sunday before it).
int32_t monthly_date(const Month& m, int day);
// The dates of the ticked months in list order.
std::vector<int32_t> monthly_dates(const std::vector<Month>& months, int day);

// A template as its two tables hold it.
struct TemplateLine {
    std::string account;
    double amount = 0;
    std::string remark;
};
struct Template {
    long number = 0;
    std::string account;
    double total = 0;
    bool credit = true;  // DLYCRDR "C": the template account is credited
    std::string remark;
    std::vector<TemplateLine> lines;
};
// The template of that number with its lines in the order they were added;
// FALSE when there is none.
bool read_template(long number, Template& out);
// The number a new template gets: the last template's number plus one (1
// for the first).
long next_template_number();

// The sum of the amounts of the template's stored lines: the total its
// header keeps.
double template_lines_total(long number);
// Whether a template of that number is stored.
bool template_number_used(long number);

// The template's lines carrying `amount` instead of its own: every line but
// the last gets the whole part of amount × its share of the total, the last
// what remains.
std::vector<TemplateLine> split_amount(const Template& t, double amount);

// The voucher reference of a template: "ACV-" and its number in six digits.
std::string voucher_ref(long number);

// A run: one voucher of the series per date for the template (amount above
// zero: spread over the lines; else the template's own amounts). The
// number of vouchers written; -1 when the run was refused or failed (the
// message in `error`, shown too), having written nothing. Progress goes to
// the status bar. The numbers the vouchers took go to `numbers` when given.
int generate(long template_no, const std::string& series, const std::vector<int32_t>& dates, double amount,
             std::string* error = nullptr, std::vector<std::string>* numbers = nullptr);

// Takes out the vouchers of every run whose process died half way; the
// number of vouchers taken out.
int undo_cut_short_runs();

}  // namespace accounts::expenses

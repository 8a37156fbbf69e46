/*
 * Checks the period asked for and then drives a whole transfer to the head office. check_period
 * turns the dates typed into the days to send, and TransactionRun::run picks the opening, accounts
 * or daily path from its result. The steps share one pattern: an export fills work tables, and
 * send writes one of them as XML and calls a head office procedure with that file's name. The work
 * tables are used again from step to step, so each must be sent before the next export fills it.
 * Problems travel upwards as text and end the run.
 */
#include "exchange/consolidation/transactions/run.h"

#include <memory>

#include "admin/names.cls.h"
#include "admin/users.names.h"
#include "core/context.h"
#include "core/dbfserver.h"
#include "core/globalconst.names.h"
#include "core/opentable.h"
#include "core/tabletools.h"
#include "core/walk.h"
#include "exchange/consolidation/transactions/adjustments.h"
#include "exchange/consolidation/transactions/masters.h"
#include "exchange/consolidation/transactions/openingstock.h"
#include "exchange/consolidation/transactions/stockdocs.h"
#include "exchange/consolidation/transactions/vouchers.h"
#include "exchange/consolidation/transactions/workfiles.h"
#include "exchange/consolidation/transactions/xmlexport.h"
#include "platform/dbf/files.h"
#include "platform/dbf/table.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/error.h"
#include "platform/runtime/object.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/strfuncs.h"
#include "tables/kit/byname.h"
#include "tables/kit/closedatend.h"
#include "util/context.h"
#include "util/params.h"

namespace consolidation {

using rt::Value;

namespace {

constexpr const char* kLastRunFile = "WVCONS.REP";
constexpr const char* kAccountsUser = "ACCNT";
// Number of T1 rows that opening_stock_in_parts puts into one file.
constexpr uint32_t kOpeningPart = 1000;

// A value that is not a date becomes day 0, which sorts before any real date. The checks below
// rely on this for limits and dates that are not set.
int32_t day_of(const Value& v) { return v.is_date() ? v.date_value() : 0; }

// Without the globals object this gives an empty value, which day_of reads as day 0.
Value global(rt::Symbol name) {
    return GOGLOBALCONST.is_object() ? rt::access(GOGLOBALCONST, name) : Value();
}

std::string shown_day(int32_t d) { return rt::dtoc(d); }

std::string work_file(const std::string& table) {
    return dbf::resolve_path(rt::settings().default_dir + table + ".DBF");
}

}  // namespace

// Error and Information return early and leave from and upto unset, so only Run and Question carry
// a period that can be run.
PeriodCheck check_period(const Value& from_edit, const Value& upto_edit, const Value& last_sent, bool accounts_user) {
    PeriodCheck c;
    const int32_t from = day_of(from_edit), upto = day_of(upto_edit);
    const int32_t start = day_of(global(names::GLOBALCONSTCLASS::Msg::STARTFY()));
    const int32_t end = day_of(global(names::GLOBALCONSTCLASS::Msg::ENDFY()));
    // The opening day is the day before the year starts: a year from 1 April 2023 has 31 March
    // 2023. It is the earliest day accepted.
    const int32_t opening = start - 1;
    // An end of year that is not set reads as 0 and then puts no upper limit on the period, while
    // the lower limit still holds.
    if (from < opening || (end != 0 && upto > end)) {
        c.kind = PeriodCheck::Kind::Error;
        c.title = "Error";
        c.text = "Date Out of Financial Year";
        return c;
    }
    const int32_t today = day_of(global(names::GLOBALCONSTCLASS::Msg::CURRENTDATE()));
    // A working date that is not set reads as 0, so any real date is then refused here.
    if (from > today || upto > today) {
        c.kind = PeriodCheck::Kind::Information;
        c.title = "Information";
        c.text = "Date Should Be Less Than " + shown_day(today);
        return c;
    }
    // Both dates must be the opening day. A period that starts there and ends later is an ordinary
    // run.
    c.opening = from == opening && upto == opening;
    int32_t pdate = day_of(last_sent);
    if (pdate == 0) pdate = start;
    int32_t first = from;
    // The accounts user and the opening run take the dates as typed, because the last day sent is
    // not kept for either of them. For the others, with 10 June sent last, 15 June is moved back
    // to 11 June, 10 June stays as it is, and 8 June leads to the question.
    if (!accounts_user && !c.opening) {
        // No day after the last one sent is skipped.
        if (first - pdate > 1) first = pdate + 1;
        if (first < pdate) {
            c.kind = PeriodCheck::Kind::Question;
            c.title = "Warning ";
            c.text = "Data Already Exist,Do You Want To Generate Data From Date " + shown_day(first);
        }
    }
    // Set for a Question too, since answering Yes runs with exactly these two dates.
    c.from = Value::date(first);
    c.upto = Value::date(upto);
    return c;
}

std::string RunReport::completed_text() const {
    return "Start Time: " + start_time + "\r\nEnd  Time: " + end_time + "\r\nProcess Completed";
}

// The value is filled through its address; when it does not come back as a date, the empty date is
// given instead.
Value last_day_sent() {
    Value d;
    RESTPARAMSREP(Value(kLastRunFile), {&d});
    return d.is_date() ? d : Value::empty_date();
}

void keep_last_day_sent(const Value& day) {
    Value v[] = {day};
    SAVEPARAMSREP(Value(kLastRunFile), rt::Args(v, 1));
}

// Stops at the first user that cannot be locked, with the users before it already raised. Calling
// it again for the same day writes the same date to those users, so a repeat does no damage.
std::string lock_users_before(const Value& day) {
    using uf = names::USERSERVER::Fld;
    const int32_t d = day_of(day);
    rt::Ref<DBFSERVER> users = core::open_table(
        ::names::admin::cls::USER(), {.order = names::USERSERVER::Tag::UR_NM(), .open = core::Opening::Checked});
    if (!users) return "The user table cannot be opened to lock the days sent";
    tables::ClosedAtEnd closed{&users};
    core::Walk w(*users);
    for (; w.on(); w.next()) {
        const std::string name = rt::alltrim(rt::string_or_text(users->get(uf::URNAME())));
        if (name == "ADMIN" || name == kAccountsUser) continue;
        // A lock date on or after the day is left alone, so a later lock is not pulled back. A
        // user without one reads as day 0 and is raised.
        if (day_of(users->get(uf::URLOCKDATE())) >= d) continue;
        if (!users->RECLOCK(Value())) return "The lock date of user " + name + " cannot be raised: the user is in use";
        // For 11 June the lock date becomes 10 June, so the day just sent is itself not covered
        // yet.
        users->put(uf::URLOCKDATE(), Value::date(d - 1));
        users->COMMITANDUNLOCK();
    }
    if (w.failed()) return core::unfit_index_text(*users);
    return {};
}

TransactionRun::TransactionRun(HeadOffice& head_office, RunExports exports, Status status)
    : ho_(head_office), exports_(std::move(exports)), status_(std::move(status)) {
    // The stock export is filled in here once, so day can call it without testing for an empty
    // function.
    if (!exports_.stock) exports_.stock = EXPORT_STOCK;
}

// The work table must be filled and closed beforehand, as it is named here and not passed open.
// The procedure is called only after the file was written, and it gets the file's name without the
// extension. With a day it also gets the branch and that day; otherwise both are left blank.
std::string TransactionRun::send(const std::string& table, const std::string& xml, const std::string& procedure,
                                 bool with_day, const Value& day) {
    const xmlset::XMLBASE::Outcome o = EXPORTTOXML(rt::settings().default_dir, xml_folder(), table,
                                                   work_structure(table), xml + branch_);
    if (!o.done) return "The file " + xml + branch_ + ".xml could not be written: " + o.problem;
    Answer a = with_day ? ho_.run(procedure, xml + branch_, branch_, day) : ho_.run(procedure, xml + branch_, "", Value());
    return a.problem;
}

// EXPORT_ACCOUNT has to leave both M1 and T2 filled, because the two are sent one after the other
// with no export in between. The opening run and the accounts user's run share this step.
std::string TransactionRun::accounts_and_balances() {
    if (std::string p = EXPORT_ACCOUNT(upto_); !p.empty()) return p;
    if (status_) status_("Generating Account.xml Please Wait......");
    if (std::string p = send("M1", "Account", "SpConnectAccountXml", false, Value()); !p.empty()) return p;
    if (status_) status_("Generating Voucher.xml Please Wait......");
    return send("T2", "Voucher", "SpConnectOpIntoAcDetail", true, opening_date());
}

std::string TransactionRun::opening() {
    // Done before anything is exported, so a refusal here ends the opening run with no file
    // written.
    if (Answer a = ho_.run("SpConnectDeleteOpIntoDetail", "", branch_, opening_date()); !a.done()) return a.problem;
    if (std::string p = accounts_and_balances(); !p.empty()) return p;
    struct Master {
        std::string (*fill)(const Value&);
        const char *table, *xml, *procedure;
    };
    const Master masters[] = {{EXPORT_DOCTOR, "M4", "Doctor", "SpConnectDoctorXml"},
                              {EXPORT_CUSTOMER, "M6", "Customer", "SpConnectCustomerXml"},
                              {EXPORT_VENDOR, "M6", "Vendor", "SpConnectVendorXml"},
                              {EXPORT_PATIENT, "M2", "Patient", "SpConnectPatientXml"},
                              {EXPORT_TAX, "T3", "Tax", "SpConnectTaxXml"}};
    // Filling and sending take turns because masters share work tables: Customer and Vendor both
    // use M6, so filling all of them first would lose the customers.
    for (const Master& m : masters) {
        if (std::string p = m.fill(upto_); !p.empty()) return p;
        if (status_) status_(std::string("Generating ") + m.xml + ".xml Please Wait......");
        if (std::string p = send(m.table, m.xml, m.procedure, false, Value()); !p.empty()) return p;
    }
    return opening_stock_in_parts();
}

// EXPORT_PRODUCT leaves all lines in T1, but send always exports the whole of T1. The lines are
// therefore parked in T1Temp and T1 is refilled with one part at a time. T1 ends up empty after a
// full pass.
std::string TransactionRun::opening_stock_in_parts() {
    if (std::string p = EXPORT_PRODUCT(); !p.empty()) return p;
    try {
        // T1's rows to T1Temp, then back in parts of 1000, each sent.
        {
            auto t1 = dbf::Table::open(work_file("T1"), false, false);
            auto temp = dbf::Table::open(work_file("T1Temp"), false, false);
            temp->zap();
            std::string rec(t1->record_length(), ' ');
            for (uint32_t r = 1; r <= t1->count(); ++r) {
                if (t1->deleted(r)) continue;
                // Records are copied as raw bytes through a buffer of T1's record length, so
                // T1Temp must have the same record layout as T1.
                t1->read_record(r, rec.data());
                temp->append_record(rec.data());
            }
            temp->commit();
            t1->zap();
            // Both tables are closed before the loop opens them again under the same names.
            t1->close();
            temp->close();
        }
        auto temp = dbf::Table::open(work_file("T1Temp"), true, true);
        const uint32_t n = temp->count();
        std::string rec(temp->record_length(), ' ');
        std::string dots = ".";
        // 2500 rows give parts starting at 1, 1001 and 2001, with 1000, 1000 and 500 rows. No rows
        // means no part and no call.
        for (uint32_t first = 1; first <= n; first += kOpeningPart) {
            {
                auto t1 = dbf::Table::open(work_file("T1"), false, false);
                t1->zap();
                for (uint32_t r = first; r < first + kOpeningPart && r <= n; ++r) {
                    temp->read_record(r, rec.data());
                    t1->append_record(rec.data());
                }
                t1->commit();
                // Committed and closed before send, which reaches T1 by its name.
                t1->close();
            }
            dots += ".";
            if (status_) status_("Generating StockDetail.xml Please Wait" + dots);
            if (std::string p = send("T1", "StockDetail", "SpConnectOpIntoPDetail", true, opening_date()); !p.empty())
                return p;
            const std::string part = xml_folder() + "StockDetail" + branch_ + ".xml";
            // The parts share one file name, so the file of a part that was taken is removed
            // before the next one is written.
            if (dbf::file_exists(part)) dbf::erase_file(part);
        }
        temp->close();
        auto t1 = dbf::Table::open(work_file("T1"), false, false);
        t1->zap();
        t1->close();
    } catch (const rt::Error& e) {
        return "The opening stock could not be split into parts: " + e.text();
    }
    if (status_) status_("");
    return {};
}

std::string TransactionRun::day_of_accounts_user(const Value& day) {
    int64_t rows = 0;
    if (std::string p = EXPORT_VOUCHER(day, rows); !p.empty()) return p;
    if (status_) status_("Generating Voucher.xml For Date " + shown_day(day.date_value()));
    return send("T2", "Voucher", "SpConnectVoucherXml", true, day);
}

// One stock export fills M3 and T1 together, so both are sent before the next day overwrites them.
// If the headers are taken and the lines are not, the whole day counts as not sent.
std::string TransactionRun::day(const Value& day) {
    if (std::string p = day_of_accounts_user(day); !p.empty()) return p;
    if (std::string p = exports_.stock(day); !p.empty()) return p;
    if (status_) status_("Generating StockMaster.xml For Date " + shown_day(day.date_value()));
    if (std::string p = send("M3", "StockMaster", "SpConnectStockMasterXml", true, day); !p.empty()) return p;
    if (status_) status_("Generating StockDetail.xml For Date " + shown_day(day.date_value()));
    return send("T1", "StockDetail", "SpConnectStockDetailXml", true, day);
}

std::string TransactionRun::closing() {
    if (status_) status_("Please Wait......");
    if (Answer a = ho_.run("SpConnectOpIntoMaster", "", branch_, opening_date()); !a.done()) return a.problem;
    if (Answer a = ho_.update_patients(status_); !a.done()) return a.problem;
    if (Answer a = ho_.update_returns(status_); !a.done()) return a.problem;
    return {};
}

RunReport TransactionRun::run(const PeriodCheck& period, const Value& last_sent, bool accounts_user,
                              bool collect_adjustments) {
    RunReport r;
    r.start_time = rt::time_of_day();
    // send and the exports read these two members, so they are set before the first step.
    branch_ = branch_id();
    upto_ = period.upto;
    make_xml_folder();
    // Ends the run from any step: it fills the shared report and returns it with completed still
    // false. Day 0 stands for a step that belongs to no single day and leaves failed_day empty.
    auto stopped = [&](std::string problem, int32_t day) {
        r.problem = std::move(problem);
        r.failed_day = day ? Value::date(day) : Value::empty_date();
        r.end_time = rt::time_of_day();
        return r;
    };
    if (!ho_.is_open()) return stopped("The head office's database is not open: nothing was sent", 0);
    if (period.opening) {
        if (std::string p = opening(); !p.empty()) return stopped("The opening data were not sent: " + p, 0);
    } else {
        if (!accounts_user && collect_adjustments) {
            // The adjustments use M3 and T1, the same tables as a day's stock, so they are sent in
            // full before the loop over the days. The first problem is carried in p past the
            // remaining steps to one return.
            std::string p = EXPORT_ADJUSTMENT(upto_);
            if (p.empty()) {
                if (status_) status_("Generating StockMaster.xml file Please Wait......");
                p = send("M3", "StockMaster", "SpConnectAdjustmentMasterXml", true, upto_);
            }
            if (p.empty()) {
                if (status_) status_("Generating StockDetail.xml Please Wait......");
                p = send("T1", "StockDetail", "SpConnectAdjustmentDetailXml", true, upto_);
            }
            if (!p.empty()) return stopped("The adjustment data were not sent: " + p, 0);
        }
        if (accounts_user) {
            if (std::string p = accounts_and_balances(); !p.empty())
                return stopped("The accounts were not sent: " + p, 0);
        }
        const int32_t pdate = day_of(last_sent);
        // Days go out in ascending order, one at a time, so a stop leaves an unbroken row of days
        // sent behind it.
        for (int32_t d = day_of(period.from); d <= day_of(period.upto); ++d) {
            const Value day = Value::date(d);
            std::string p = accounts_user ? day_of_accounts_user(day) : this->day(day);
            if (!p.empty()) return stopped("The data of " + shown_day(d) + " were not sent: " + p, d);
            if (!accounts_user) {
                // A lock failure comes after the head office took the day, and the message says
                // so. The day is still not kept or listed in days_sent, so it is sent again next
                // time.
                if (std::string q = lock_users_before(day); !q.empty())
                    return stopped("The data of " + shown_day(d) + " were sent, but " + q, d);
                // Sending older days again must not move the kept day back: with 10 June kept, a
                // run from 8 to 12 June keeps 10, 11 and 12 but neither 8 nor 9.
                if (d >= pdate) keep_last_day_sent(day);
            }
            r.days_sent.push_back(d);
        }
    }
    // Reached by all three kinds of run. A failure here leaves the days already kept as they are
    // and only withholds completed.
    if (std::string p = closing(); !p.empty()) return stopped("The closing steps did not go through: " + p, 0);
    r.end_time = rt::time_of_day();
    r.completed = true;
    if (status_) status_("Completed");
    return r;
}

}  // namespace consolidation

/*
 * Turns the report rows of the mail schedule into files and queued messages. A row's trimmed code
 * selects a report kind, which fixes the recipient table, the file name and the report class to
 * run. The main function walks the schedule and, for each due row, moves through the recipients;
 * one shared step then reads whatever records the schedule and recipient tables currently stand
 * on. For each recipient the file is written before its message is queued, and the senders are
 * started once, after both loops are done.
 */
#include "mail/reports.h"

#include "core/context.h"
#include "core/fieldtext.h"
#include "core/globalconst.names.h"
#include "mail/names.cls.h"
#include "mail/names.fn.h"
#include "mail/names.msg.h"
#include "mail/names.upper.h"
#include "mail/names.value.h"
#include "mail/queue.h"
#include "mail/tables.h"
#include "mail/tables.names.h"
#include "mail/templates.h"
#include "platform/gui/messages.h"
#include "platform/os/paths.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/strfuncs.h"
#include "settings/sysconst.names.h"
#include "tables/common/names.cls.h"
#include "tables/common/party.names.h"
#include "tables/kn-masters/msr.names.h"
#include "tables/kn-masters/names.cls.h"
#include "util/context.h"
#include "util/files.h"

using rt::Value;

namespace mail {

namespace {

enum class Master { Msr, Customer };

// One entry decides how a schedule row is carried out, so a new code that fits an existing report
// class is mainly an entry here; a PRODSALE code also needs its case in prodsale_args.
struct ReportKind {
    const char* code;
    Master master;
    // Recipients with a blank MRGPCODE are skipped, because these reports are run for that code.
    // The field is read from the MSR table, so this may be true only together with Master::Msr.
    bool needs_groups;
    const char* file_suffix;  // after the recipient's code
    // When true, ".CSV" is added after the number as well; suffixes used with false carry their
    // own extension.
    bool entry_digits;        // the row's number follows the suffix
    const char* subject;      // nullptr: the representatives' caption + " wise Outstanding"
    rt::NameConstant report_class;
};

// In the order the codes are tested.
constexpr ReportKind kKinds[] = {
    {"3346", Master::Msr, false, "_OS", true, nullptr, &names::mail::upper::RMDMOS},
    {"3329", Master::Customer, false, "_AG", true, "Party Bill Wise Aging", &names::mail::upper::CUAGREP},
    {"3324", Master::Msr, true, "_ST.CSV", false, "Sales And Stock Statement", &names::mail::upper::SALESTKST},
    {"3357", Master::Msr, true, "_PCUST.CSV", false, "Product Customer Wise", &names::mail::upper::PRODSALE},
    {"3984", Master::Msr, true, "_PCUSTBill.CSV", false, "Product Customer Bill Wise", &names::mail::upper::PRODSALE},
    {"3352", Master::Msr, true, "_GrpSales.CSV", false, "Group Wise Sales", &names::mail::upper::PRODSALE},
    {"3353", Master::Msr, true, "_GrpCustSales.CSV", false, "Group Customer Wise Sales", &names::mail::upper::PRODSALE},
    {"3356", Master::Msr, true, "_ProdSales.CSV", false, "Product Wise Sales", &names::mail::upper::PRODSALE},
};

// Brings day numbers to one form, so that "2", " 2" and "02" compare equal. A blank field becomes
// "00", which matches no day of the month.
std::string two(const std::string& s) { return rt::padl(rt::alltrim(s), 2, '0'); }

// The stamp is tested before the option, so a row already run on this working date is not due
// again, whatever its option. A stamp that is not a date counts as not yet run, and an unknown
// option is never due.
bool due(DBFSERVER& s, int32_t today) {
    const Value stamp = s.get(names::MAILSCH::Fld::UPDATEDT());
    if (stamp.is_date() && stamp.date_value() == today) return false;
    const std::string opt = core::field_text(s, names::MAILSCH::Fld::REPOPT());
    const rt::Ymd d = rt::day_to_ymd(today);
    if (opt == "E") return true;
    // A row with "02" is due when the weekday number is 2, which is a Monday; on Saturday 10 May
    // 2014 it is passed over.
    if (opt == "W")
        return two(core::field_text(s, names::MAILSCH::Fld::REPDAYNAME())) ==
               two(std::to_string(rt::day_of_week(today)));
    // Compares the day of the month, so a row set to 31 is due only in months that have 31 days.
    if (opt == "N") return two(core::field_text(s, names::MAILSCH::Fld::REPDAY())) == two(std::to_string(d.day));
    return false;
}

// The match is exact, so the caller must trim the code first: a stored " 3346 " would otherwise
// find nothing. The result points into the constant table and stays valid; nullptr means an
// unknown code, and the caller skips the row.
const ReportKind* kind_of(const std::string& code) {
    for (const ReportKind& k : kKinds)
        if (code == k.code) return &k;
    return nullptr;
}

// The PRODSALE arguments by kind: grouping, detail, caption, bill-wise.
void prodsale_args(const std::string& code, Value& by, Value& detail, std::string& caption, bool& bill_wise) {
    // 3357 and 3984 have the same grouping and detail, and differ only in this flag and the
    // caption.
    bill_wise = code == "3984";
    by = Value(code == "3352" || code == "3353" ? names::mail::value::GP() : names::mail::value::PD());
    // Together with the grouping above, 3353 gives GP with CUST, 3352 gives GP with NONE, and 3356
    // falls through to PD with NONE.
    detail = Value(code == "3357" || code == "3984" || code == "3353" ? names::mail::value::CUST()
                                                                      : names::mail::value::NONE());
    caption = code == "3357"   ? "Product-Customer Wise Sales"
              : code == "3984" ? "Product-Customer Bill Wise Sales"
              : code == "3352" ? "Group Wise Sales"
              : code == "3353" ? "Group-Customer Wise Sales"
                               : "Product Wise Sales";
}

// A report run without its window is released once it has written its
// file, so that its hidden windows and what it holds go with it.
struct Released {
    // Holds no object until a report has been created, so if creation throws, the destructor has
    // nothing to send.
    Value r;
    ~Released() {
        // The destructor may run while another exception is passing through, and an exception
        // leaving it would end the program, so failures during release are dropped.
        try {
            if (r.is_object()) rt::send(r, names::mail::msg::DESTRUCT());
        } catch (...) {
        }
    }
};

// Creates the report object and has it write the file through EXPOSE. Each class has its own
// constructor arguments and its own EXPOSE order, so the lists below cannot be interchanged. The
// master table must stand on the recipient, since the code to report on is read from its current
// record.
void run_report(const ReportKind& k, const std::string& code, const std::string& file, int32_t from, int32_t to,
                DBFSERVER& master, Value& ageing_text) {
    const rt::Symbol& cls = k.report_class();
    if (!rt::is_class(cls)) return;
    const Value f(file), df = Value::date(from), dt = Value::date(to);
    Released done;
    // A reference into the guard: whichever branch assigns it, the object is released on return
    // and on an exception alike.
    Value& r = done.r;
    // The branches test the class, not the code, because five codes share PRODSALE; those reach
    // the last branch and are told apart by prodsale_args.
    if (cls == names::mail::upper::RMDMOS()) {
        r = Value(rt::create(cls, {GOMAINWINDOW}));
        rt::send(r, gui::msg::EXPOSE(), {Value(true), f, df, dt, master.get(names::MSR::Fld::MRCODE())});
    } else if (cls == names::mail::upper::CUAGREP()) {
        r = Value(rt::create(cls, {GOMAINWINDOW, Value(false), Value(false)}));
        // Here the end date comes before the file name and the start date comes last, unlike in
        // the other branches.
        rt::send(r, gui::msg::EXPOSE(),
                 {Value(1), master.get(names::CUSTOMER::Fld::CUCODE()), ageing_text, dt, Value(true), f, df});
    } else if (cls == names::mail::upper::SALESTKST()) {
        r = Value(rt::create(cls, {GOMAINWINDOW}));
        rt::send(r, gui::msg::EXPOSE(), {Value(true), f, df, dt, master.get(names::MSR::Fld::MRGPCODE())});
    } else {
        Value by, detail;
        std::string caption;
        bool bill_wise = false;
        prodsale_args(code, by, detail, caption, bill_wise);
        r = Value(rt::create(cls, {GOMAINWINDOW, Value(false), Value(false)}));
        rt::send(r, gui::msg::EXPOSE(),
                 {by, Value(true), detail, Value(caption), Value(bill_wise), Value(false), Value(true), f, df, dt,
                  master.get(names::MSR::Fld::MRGPCODE())});
    }
}

}  // namespace

// The argument is ignored. The result is true only if something was queued and both settings allow
// sending; with a setting off, messages may have been queued and rows stamped although it returns
// false.
bool INSERTREPORTSINTOMRWLMAIL(rt::Args) {
    if (rt::is_function(names::mail::fn::RUNDLLS())) rt::call_function(names::mail::fn::RUNDLLS(), {});
    const Value cur = core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::CURRENTDATE());
    // The working date comes from the settings and falls back to rt::today() if that is not a
    // date. The same value decides what is due, ends the default period and becomes the stamp, so
    // moving CURRENTDATE to another day makes daily rows due again.
    const int32_t today = cur.is_date() ? cur.date_value() : rt::today();
    const Value start_fy = core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::STARTFY());
    const std::string msr_prompt =
        rt::alltrim(rt::string_or_empty(core::setting(GOSYSCONST, names::SYSCONSTCLASS::Msg::MSRPRMPT())));
    Value ageing_text = Value("");
    bool queued = false;

    rt::Ref<DBFSERVER> sch = open_table(names::mail::cls::MAILSCH(), names::MAILSCH::Tag::MSC_TFLG());
    rt::Ref<DBFSERVER> links = open_table(names::mail::cls::MAILLINK(), names::MAILLINK::Tag::ML_NO());
    if (sch->used() && links->used() && sch->seek(Value("R"), false)) {
        // Starts at the first "R" row and stops at the first other flag, which relies on the
        // chosen order keeping rows with the same flag together.
        for (; !sch->eof() && core::field_text(*sch, names::MAILSCH::Fld::TRANFLAG()) == "R"; sch->skip(1)) {
            if (!due(*sch, today)) continue;
            const std::string code = rt::alltrim(core::field_text(*sch, names::MAILSCH::Fld::TRANID()));
            const ReportKind* k = kind_of(code);
            if (!k) continue;
            const rt::Symbol& master_class =
                k->master == Master::Msr ? names::tables_kn_masters::cls::MSR() : names::tables_common::cls::CUSTOMER();
            if (!rt::is_class(master_class)) continue;
            // Opened anew for each due row because the table depends on the report kind. The order
            // by code is needed for the seek by linked code further down.
            rt::Ref<DBFSERVER> master =
                open_table(master_class,
                           k->master == Master::Msr ? names::MSR::Tag::MR_CD() : names::CUSTOMER::Tag::CU_CD(), true);
            if (!master->used()) continue;
            const Value n = sch->get(names::MAILSCH::Fld::ENTRYNO());
            const long entry = n.is_number() ? static_cast<long>(n.number_value()) : 0;
            const std::string sendto = core::field_text(*sch, names::MAILSCH::Fld::SENDTO());
            // Selects which address field is read: "E" takes the e-mail address, anything else the
            // mobile number.
            const bool mail_row = core::field_text(*sch, names::MAILSCH::Fld::MAILFLAG()) == "E";

            // Serves the recipient on the master's current record for the schedule's current row,
            // so both tables must be positioned before the call. An early return skips just this
            // recipient. Since the stamp is written in here, a row whose recipients are all
            // skipped stays unstamped and can be due again on the same date.
            auto serve = [&]() {
                const bool msr = k->master == Master::Msr;
                const std::string receiver = rt::alltrim(core::field_text(
                    *master, mail_row ? (msr ? names::MSR::Fld::MREMAIL() : names::CUSTOMER::Fld::CUEMAIL())
                                      : (msr ? names::MSR::Fld::MRMOBILE() : names::CUSTOMER::Fld::CUMOBILE())));
                const std::string cc =
                    mail_row ? rt::alltrim(core::field_text(
                                   *master, msr ? names::MSR::Fld::MRCCMAIL() : names::CUSTOMER::Fld::CUCCMAIL()))
                             : "";
                // Tested before the report is run, so a recipient without an address gets no file
                // either.
                if (receiver.empty()) return;
                if (k->needs_groups && rt::alltrim(core::field_text(*master, names::MSR::Fld::MRGPCODE())).empty())
                    return;
                // The report is written into the company folder under the
                // recipient's code: a code that could not name a file there
                // (a separator, a drive, "..") has no report.
                const std::string recipient = rt::alltrim(
                    core::field_text(*master, msr ? names::MSR::Fld::MRCODE() : names::CUSTOMER::Fld::CUCODE()));
                if (!os::file_name_problem(recipient).empty()) return;
                // For representative M01 and row 1 this gives "M01_OS1.CSV". A customer code is
                // padded to five characters, so C001 in row 2 gives "C001 _AG2.CSV", with a space
                // inside the name.
                std::string file = (msr ? recipient : rt::padr(recipient, 5)) + k->file_suffix;
                if (k->entry_digits) file += std::to_string(entry) + ".CSV";
                // The default period runs from STARTFY to the working date, and GETREPORTDATE
                // adjusts it from the row's fields. For a daily row run on 10 May, the report
                // covers the bills of 9 May.
                int32_t from = start_fy.is_date() ? start_fy.date_value() : 0, to = today;
                GETREPORTDATE(core::field_text(*sch, names::MAILSCH::Fld::FROMDAY()),
                              core::field_text(*sch, names::MAILSCH::Fld::TODAY()), from, to,
                              core::field_text(*sch, names::MAILSCH::Fld::REPOPT()));
                // Must come before queueing, because the queued e-mail refers to the file by its
                // path.
                run_report(*k, code, file, from, to, *master, ageing_text);
                const std::string subject = k->subject ? k->subject : msr_prompt + " wise Outstanding";
                const std::string attachment = DEFAULTDIR(Value(rt::alltrim(file)));
                const std::string name =
                    core::field_text(*master, msr ? names::MSR::Fld::MRNAME() : names::CUSTOMER::Fld::CUNAME());
                // Fills the recipient's name into the row's text: "To  &_REP_NAME," becomes "To
                // Ravi,".
                const std::string message = KNCRMRWLMSG({sch->get(names::MAILSCH::Fld::MESSAGE()), Value(), Value(),
                                                         Value(), Value(), Value(), Value(name), Value(true)});
                const std::string flag = core::field_text(*sch, names::MAILSCH::Fld::MAILFLAG());
                if (flag == "E") {
                    UPDEMAIL(subject, receiver, cc, message, attachment);
                    queued = true;
                } else if (flag == "S") {
                    // An SMS carries only the text; the report file has still been written for
                    // this recipient.
                    UPDSMS(receiver, message);
                    queued = true;
                }
                // Stamped after each served recipient, not once per row. The due test is not
                // repeated within the row, so the remaining recipients are still served. Without
                // the record lock no stamp is written.
                if (sch->RECLOCK(Value())) {
                    sch->put(names::MAILSCH::Fld::UPDATEDT(), Value::date(today));
                    sch->COMMITANDUNLOCK();
                }
            };

            // "A" addresses every record of the master table; any other value takes just the
            // recipients linked to this row.
            if (core::field_text(*sch, names::MAILSCH::Fld::SENDTOLIST()) != "A") {
                const std::string prefix = link_prefix(entry, sendto);
                if (links->seek(Value(prefix), false)) {
                    // The seek only finds the first link, so each further record is checked
                    // against both the row number and SENDTO. The latter is compared at width
                    // three, so "MR" has to be padded to "MR " to match.
                    auto same_row = [&] {
                        const Value e = links->get(names::MAILLINK::Fld::ENTRYNO());
                        return e.is_number() && static_cast<long>(e.number_value()) == entry &&
                               core::field_text(*links, names::MAILLINK::Fld::SENDTO()) == rt::padr(sendto, 3);
                    };
                    for (; !links->eof() && same_row(); links->skip(1)) {
                        // A link whose code has no record in the master table is passed over.
                        if (master->seek(Value(core::field_text(*links, names::MAILLINK::Fld::ACISNO())), false))
                            serve();
                    }
                }
            } else {
                for (master->go_top(); !master->eof(); master->skip(1)) serve();
            }
            master->CLOSE();
        }
    }
    sch->CLOSE();
    links->CLOSE();
    // One start serves all rows, and it comes after the schedule and link tables are closed. True
    // means the start functions were called; their own results are not looked at.
    if (queued && core::flag(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::USERNETCONNECT()) &&
        core::flag(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::ENABLEMAIL())) {
        CREATEEMAILTHREAD();
        CREATESMSTHREAD();
        return true;
    }
    return false;
}

}  // namespace mail

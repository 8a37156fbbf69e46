/*
 * Turns the dates in the patient master into yearly reminder rows, then finds and words the
 * reminders that fall due. update_reminders maps the existing reminder rows in memory, walks the
 * patients once and refreshes or appends a row for each date; the run stands only once the log is
 * committed at the end. due_reminders picks the rows of one day through the date tag and compares
 * their times by reminder_seconds. It returns record numbers, so a caller moves the table to each
 * one before asking for reminder_text.
 */
#include "admin/masters/reminders.h"

#include <cstdio>
#include <map>

#include "core/context.h"
#include "core/dbfserver.h"
#include "core/maintlock.h"
#include "core/order.h"
#include "core/tableof.h"
#include "core/undolog.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/strfuncs.h"
#include "tables/kit/byname.h"
#include "tables/kit/events.h"
#include "tables/kit/status.h"
#include "tables/kit/values.h"
#include "tables/qx-masters/names.cls.h"
#include "tables/qx-masters/patient.names.h"
#include "util/context.h"
#include "util/ui.h"

using rt::Value;

namespace masters {

namespace reminders_cpp {

// Keeps a table open for one scope. `t` is empty when the open failed, which callers must test;
// copies are barred because each would close the same table.
struct rm_Table {
    rt::Ref<DBFSERVER> t;
    rm_Table(const rt::Symbol& cls, const core::Order& order) : t(tables::open_checked(cls, order)) {
        if (t && !t->used()) t = {};
    }
    ~rm_Table() { tables::close_table(t); }
    rm_Table(const rm_Table&) = delete;
    rm_Table& operator=(const rm_Table&) = delete;
};

}  // namespace reminders_cpp

using namespace reminders_cpp;

ReminderUpdate update_reminders() try {
    ReminderUpdate out;
    // Locals die in reverse order, so the tables are closed and the log is gone before this lock
    // is released.
    core::MaintenanceLock lock("Update Reminder");
    if (!lock.held_or_said()) {
        out.error = lock.refusal();
        return out;
    }
    core::UndoLog log;
    if (!log.ok()) {
        out.error = log.refused("no reminder was written");
        util::ui().error_box(GOMAINWINDOW, out.error);
        return out;
    }
    rm_Table patients(names::tables_qx_masters::cls::C_PATMST(), names::C_PATMST::Tag::PT_CD()),
        reminders(names::tables_qx_masters::cls::C_PATREM(), names::C_PATREM::Tag::PT_DT());
    if (!patients.t || !reminders.t) {
        out.error = "The patient or reminder table could not be opened: no reminder was written.";
        util::ui().error_box(GOMAINWINDOW, out.error);
        return out;
    }
    DBFSERVER& r = *reminders.t;
    // The first row of each patient and remark, in upper case, as the seek
    // of the patient's code and the remark would find it.
    std::map<std::string, long> rows;
    // Order 0 walks in record order and emplace never replaces a key, so among rows with equal
    // keys the lowest record number is kept.
    r.lib_setorder(Value(0));
    for (r.go_top(); !r.eof(); r.skip(1)) {
        const std::string key = tables::field_text(r, names::C_PATREM::Fld::PTCD()) +
                                rt::upper(rt::rtrim(tables::field_text(r, names::C_PATREM::Fld::REMARKS())));
        rows.emplace(key, r.recno());
    }
    // Gives a record number, or 0 for none. lower_bound lands on the first key not below the
    // wanted text, and any key that begins with the text sorts from there on, so one comparison
    // settles it: "HAPPY BIRTHDAY" after the code finds "HAPPY BIRTHDAY WISHES".
    auto find = [&](const std::string& code, const std::string& remark) -> long {
        const std::string wanted = code + rt::upper(remark);
        // A row whose remarks begin with the text counts.
        const auto it = rows.lower_bound(wanted);
        return it != rows.end() && it->first.compare(0, wanted.size(), wanted) == 0 ? it->second : 0;
    };
    DBFSERVER& p = *patients.t;
    p.lib_setorder(Value(0));
    for (p.go_top(); !p.eof(); p.skip(1)) {
        const std::string code = tables::field_text(p, names::C_PATMST::Fld::PTCD());
        tables::let_window_events_run();
        for (const auto& [field, remark] : {std::pair{names::C_PATMST::Fld::DATEOFB(), "Happy BirthDay"},
                                            {names::C_PATMST::Fld::DATEOFMA(), "Happy Anniversary"}}) {
            const Value date = p.get(field);
            if (!date.is_date() || date.date_value() == 0) continue;
            const rt::Ymd ymd = rt::day_to_ymd(date.date_value());
            // A refresh writes just these fields, so the row keeps its own name, remarks and time.
            // 5 June 1980 becomes day 5, month 6, year 0.
            const std::vector<std::pair<rt::Symbol, Value>> when{{names::C_PATREM::Fld::RDAY(), Value(ymd.day)},
                                                                 {names::C_PATREM::Fld::RMONTH(), Value(ymd.month)},
                                                                 {names::C_PATREM::Fld::RYEAR(), Value(0)},
                                                                 {names::C_PATREM::Fld::EFLAG(), Value("P")}};
            if (const long at = find(code, remark)) {
                r.go_to(at);
                if (!r.RECLOCK(Value())) continue;  // held on another station: passed over
                log.put_all(r, when);
                r.COMMITANDUNLOCK();
                ++out.refreshed;
                continue;
            }
            // When no row can be added the date is passed over; neither count includes it and the
            // run goes on.
            if (!log.append(r)) continue;
            std::vector<std::pair<rt::Symbol, Value>> fields{
                {names::C_PATREM::Fld::PTCD(), Value(code)},
                {names::C_PATREM::Fld::PTNAME(), p.get(names::C_PATMST::Fld::PTNAME())},
                {names::C_PATREM::Fld::REMARKS(), Value(remark)},
                {names::C_PATREM::Fld::TIMEOFR(), Value("11:00:00 AM")}};
            fields.insert(fields.end(), when.begin(), when.end());
            log.put_all(r, fields);
            r.COMMITANDUNLOCK();
            // Without this entry a second master row with the same code would add a twin instead
            // of refreshing this row.
            rows.emplace(code + rt::upper(remark), r.recno());
            ++out.added;
            tables::send_status("Reminders written: " + std::to_string(out.added + out.refreshed), 4);
        }
    }
    log.commit();
    tables::send_status("", 4);
    out.written = true;
    return out;
} catch (const core::LogRefused&) {
    ReminderUpdate out;
    out.error = core::refusal_text("no reminder was written");
    tables::send_status("", 4);
    util::ui().error_box(GOMAINWINDOW, out.error);
    return out;
}

// All five numbers and separators must be read, so "11:00 AM" fails at the missing seconds. The -1
// matches no second of a day, which keeps rows with unreadable times out of due_reminders.
int reminder_seconds(const std::string& time) {
    const std::string t = rt::alltrim(time);
    int h = 0, m = 0, s = 0;
    char a = 0, b = 0;
    if (std::sscanf(t.c_str(), "%d%c%d%c%d", &h, &a, &m, &b, &s) != 5 || a != ':' || b != ':') return -1;
    if (h < 0 || h > 23 || m < 0 || m > 59 || s < 0 || s > 59) return -1;
    const std::string rest = rt::upper(rt::alltrim(t.substr(t.find_last_of("0123456789") + 1)));
    if (rest == "AM" || rest == "PM") {
        if (h < 1 || h > 12) return -1;
        // Hour 12 wraps to 0 before the afternoon is added: "12:00:00 AM" gives 0 and "12:30:05
        // PM" gives 12 * 3600 + 30 * 60 + 5 = 45005.
        h = h % 12 + (rest == "PM" ? 12 : 0);
    } else if (!rest.empty()) {
        return -1;
    }
    return h * 3600 + m * 60 + s;
}

std::vector<long> due_reminders(core::TableOf<C_PATREM>& reminders, int32_t day, int second) {
    std::vector<long> due;
    const rt::Ymd ymd = rt::day_to_ymd(day);
    const int y = ymd.year, m = ymd.month, d = ymd.day;
    reminders.lib_setorder(names::C_PATREM::Tag::PT_DT());
    // The rows of the day and month: of every year, then of that year.
    char prefix[16];
    std::snprintf(prefix, sizeof prefix, "%02d%02d", d, m);
    // 5 June seeks "0506". The soft seek may stop on a later day when there is no such row, so the
    // day and month are checked before a row is used.
    for (reminders.seek(Value(std::string(prefix)), true); !reminders.eof(); reminders.skip(1)) {
        const long rd = static_cast<long>(reminders.get(names::C_PATREM::Fld::RDAY()).number_value());
        const long rmn = static_cast<long>(reminders.get(names::C_PATREM::Fld::RMONTH()).number_value());
        if (rd != d || rmn != m) break;
        const long ry = static_cast<long>(reminders.get(names::C_PATREM::Fld::RYEAR()).number_value());
        // Another year is skipped rather than ending the walk, as rows of the wanted year may
        // still follow.
        if (ry != 0 && ry != y) continue;
        if (reminder_seconds(tables::field_text(reminders, names::C_PATREM::Fld::TIMEOFR())) == second)
            due.push_back(reminders.recno());
    }
    return due;
}

std::string reminder_text(DBFSERVER& r, const std::string& patient_prompt) {
    std::string out;
    // Adds a line only for a field that is not blank, so a row with remarks alone gives one line
    // without a patient label.
    auto part = [&](const std::string& label, const rt::Symbol& field, const char* end) {
        const std::string v = rt::alltrim(tables::field_text(r, field));
        if (!v.empty()) out += label + v + end;
    };
    part(patient_prompt + ": ", names::C_PATREM::Fld::PTNAME(), "\r\n");
    part("Prescription: ", names::C_PATREM::Fld::CTCD(), "\r\n");
    part("Invoice No.: ", names::C_PATREM::Fld::INVNO(), "\r\n");
    part("Remarks: ", names::C_PATREM::Fld::REMARKS(), "");
    return out;
}

}  // namespace masters

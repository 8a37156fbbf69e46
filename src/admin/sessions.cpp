/*
 * Tracks logins as table rows that start with status C and end with F. ADDRECURLOG appends the
 * rows of a login; UPDFLOGSTATUS and end_session close them by way of finish_session_row, the one
 * place that writes F. Whether a session is stale is judged from LASTUPDDT and LASTUPDTM, with 120
 * seconds as the limit. The session identity and the working date are read from GOGLOBALCONST at
 * each call.
 */
#include "admin/sessions.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <map>
#include <vector>

#include "admin/logtables.names.h"
#include "admin/names.cls.h"
#include "core/context.h"
#include "core/fieldtext.h"
#include "core/globalconst.names.h"
#include "core/globaltable.names.h"
#include "core/opentable.h"
#include "core/tabletools.h"
#include "platform/dbf/messages.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/strfuncs.h"
#include "util/context.h"

using rt::Value;

namespace admin {

namespace {

// The six-character form in which LG_ID is searched: 42 becomes "000042". The cast drops any
// fraction first.
std::string id_key(double id) { return rt::padl(std::to_string(static_cast<long>(id)), 6, '0'); }

void update_global(const Value& machine) {
    rt::try_send(GOGLOBALTABLE, names::GLOBALTABLE::Msg::UPDATEGLOBAL(), {machine});
}

// Gives texts that sort by time: 5 March 2024 at 14:07:09 becomes "20240305140709". A missing date
// becomes eight blanks, which sort before digits, so such a row ranks as the oldest.
std::string stamp_text(const Value& date, const std::string& time) {
    std::string d = date.is_date() && date.date_value() ? rt::dtos(date.date_value()) : "        ";
    return d + rt::strtran(time, ":");
}

}  // namespace

std::string session_id() {
    return rt::string_or_empty(core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::SESSIONID()));
}

Value session_date() {
    Value d = core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::CURRENTDATE());
    return d.is_date() ? d : Value::date(rt::today());
}

rt::Ref<DBFSERVER> open_session_log(rt::Symbol cls, const core::Order& order) {
    return core::make_table(cls, {.order = order});
}

// Acts on the row the table stands on, so the caller must have positioned it. When the lock is
// refused nothing is written and the answer is false.
bool finish_session_row(DBFSERVER& t) {
    if (!t.RECLOCK(Value())) return false;
    t.put(names::LOGDTL::Fld::LOGSTATUS(), Value("F"));
    t.put(names::LOGDTL::Fld::LOGOFFDATE(), session_date());
    t.put(names::LOGDTL::Fld::LOGOFFTIME(), Value(rt::time_of_day()));
    t.COMMITANDUNLOCK();
    return true;
}

bool end_session(DBFSERVER& log, double id) { return log.seek(Value(id_key(id)), false) && finish_session_row(log); }

// Reads two digits at offsets 0, 3 and 6 and ignores the separators: "14:07:09" gives 50400 + 420
// + 9 = 50829. A part that the text is too short for counts as 0.
long time_seconds(const std::string& t) {
    auto part = [&t](size_t at) { return t.size() >= at + 2 ? std::atol(t.substr(at, 2).c_str()) : 0L; };
    return part(0) * 3600 + part(3) * 60 + part(6);
}

int32_t GENLOGID() {
    rt::Ref<DBFSERVER> t = open_session_log(names::admin::cls::LOGDTL(), names::LOGDTL::Tag::LG_ID());
    int32_t id = 1;
    if (t && t->used()) {
        // In LG_ID order the bottom row holds the highest id, so 41 there gives 42. At eof there
        // is no row to read, and the id stays 1.
        t->go_bottom();
        double last = t->eof() ? 0 : t->get(names::LOGDTL::Fld::LOGID()).number_value();
        if (last > 0) id = static_cast<int32_t>(last) + 1;
        t->CLOSE();
    }
    return id;
}

bool ADDRECURLOG(const Value& user) {
    // Id, date, time and identity are taken once, so that the LOGDTL and the LOGHIS row carry the
    // same values and can be matched.
    const int32_t id = GENLOGID();
    const Value date = session_date();
    const std::string now = rt::time_of_day();
    const Value machine(session_id());
    // The login as the day's log and the history both hold it, each in its
    // own columns: number, user, date, time, machine.
    auto put_login = [&](DBFSERVER& log, const std::array<rt::Symbol, 5>& columns) {
        // The order here must match the column arrays passed below, since value i goes into column
        // i.
        const Value values[] = {Value(id), user, date, Value(now), machine};
        for (size_t i = 0; i < columns.size(); ++i) log.put(columns[i], values[i]);
    };
    rt::Ref<DBFSERVER> t = open_session_log(names::admin::cls::LOGDTL(), names::LOGDTL::Tag::LG_ID());
    if (t && t->used() && t->APPEND(Value())) {
        put_login(*t, {names::LOGDTL::Fld::LOGID(), names::LOGDTL::Fld::USERID(), names::LOGDTL::Fld::LOGINDATE(),
                       names::LOGDTL::Fld::LOGINTIME(), names::LOGDTL::Fld::LOGMACHID()});
        t->put(names::LOGDTL::Fld::LOGSTATUS(), Value("C"));
        t->put(names::LOGDTL::Fld::LASTUPDDT(), date);
        t->put(names::LOGDTL::Fld::LASTUPDTM(), Value(now));
        t->COMMITANDUNLOCK();
    }
    if (GOGLOBALCONST.is_object()) rt::assign(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::USERLOGID(), Value(id));
    if (t) t->CLOSE();
    update_global(machine);
    rt::Ref<DBFSERVER> h = open_session_log(names::admin::cls::LOGHIS(), names::LOGHIS::Tag::LH_ID());
    if (h && h->used() && h->APPEND(Value())) {
        put_login(*h, {names::LOGHIS::Fld::LOGID(), names::LOGHIS::Fld::USERID(), names::LOGHIS::Fld::LOGINDATE(),
                       names::LOGHIS::Fld::LOGINTIME(), names::LOGHIS::Fld::LOGMACHID()});
        h->COMMITANDUNLOCK();
    }
    if (h) h->CLOSE();
    return true;
}

bool UPDFLOGSTATUS(const Value& user) {
    const std::string code = rt::padr(rt::string_or_empty(user), 5);
    const std::string ours = rt::alltrim(session_id());
    const Value today = session_date();
    const long now = static_cast<long>(rt::seconds_since_midnight());
    rt::Ref<DBFSERVER> t = open_session_log(names::admin::cls::LOGDTL(), names::LOGDTL::Tag::LG_UR());
    if (!t || !t->used()) return true;
    // This user's stale rows on this session identity.
    std::vector<double> stale;
    t->seek(Value(code + "C" + session_id()), false);
    while (!t->eof() && core::field_text(*t, names::LOGDTL::Fld::USERID()) == code &&
           core::field_text(*t, names::LOGDTL::Fld::LOGSTATUS()) == "C" &&
           rt::alltrim(core::field_text(*t, names::LOGDTL::Fld::LOGMACHID())) == ours) {
        Value d = t->get(names::LOGDTL::Fld::LASTUPDDT());
        long secs = time_seconds(core::field_text(*t, names::LOGDTL::Fld::LASTUPDTM()));
        // With 10:00:00 (36000) stored, a check at 10:02:30 (36150) finds 150 seconds and takes
        // the row; at 10:01:30 the 90 seconds leave it. A row without a date is judged by time
        // alone.
        if ((d.is_date() && d.date_value() < today.date_value()) || std::labs(secs - now) > 120)
            stale.push_back(t->get(names::LOGDTL::Fld::LOGID()).number_value());
        t->skip(1);
    }
    // Rows are finished only after the walk, because finishing changes LOGSTATUS, a part of the
    // order just walked, and could move the row under the loop. LG_ID then finds each by its
    // number.
    t->SETORDER(names::LOGDTL::Tag::LG_ID(), Value());
    for (double id : stale) {
        if (!t->seek(Value(id_key(id)), false)) continue;
        Value machine = t->get(names::LOGDTL::Fld::LOGMACHID());
        if (finish_session_row(*t)) update_global(machine);
    }
    // Every computer's connected rows: all but the newest of a computer are
    // stale when more than 120 seconds or a day older than the newest.
    struct Row {
        double id;
        Value date;
        std::string time;
    };
    // Identities with the same first nine characters count as one computer. The rows are copied
    // because the newest is known only after the whole table is read.
    std::map<std::string, std::vector<Row>> computers;
    t->go_top();
    while (!t->eof()) {
        if (core::field_text(*t, names::LOGDTL::Fld::LOGSTATUS()) == "C")
            computers[rt::left(core::field_text(*t, names::LOGDTL::Fld::LOGMACHID()), 9)].push_back(
                {t->get(names::LOGDTL::Fld::LOGID()).number_value(), t->get(names::LOGDTL::Fld::LASTUPDDT()),
                 core::field_text(*t, names::LOGDTL::Fld::LASTUPDTM())});
        t->skip(1);
    }
    for (auto& [computer, rows] : computers) {
        if (rows.size() < 2) continue;
        std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) {
            return stamp_text(a.date, a.time) > stamp_text(b.date, b.time);
        });
        const Row& newest = rows.front();
        for (size_t i = 1; i < rows.size(); ++i) {
            const Row& r = rows[i];
            bool older_day =
                r.date.is_date() && newest.date.is_date() && r.date.date_value() < newest.date.date_value();
            // Compared with the computer's newest row, not with the clock, so that row itself
            // stays connected however old it is. Against 10:05:00, a row of 10:04:00 (60 seconds)
            // stays and one of 10:00:00 (300) is finished.
            if (older_day || std::labs(time_seconds(r.time) - time_seconds(newest.time)) > 120) {
                if (t->seek(Value(id_key(r.id)), false)) finish_session_row(*t);
            }
        }
    }
    t->CLOSE();
    return true;
}

// Clears the list first, so a table that cannot be opened leaves it empty with the answer 0. Rows
// and count can differ: two connected rows of one identity give two list entries but count once.
int32_t URLOGCOUNT(const Value&, const Value& date, double seconds, rt::Array& list) {
    list.clear();
    std::vector<std::string> identities;
    const std::string ours = rt::alltrim(session_id());
    rt::Ref<DBFSERVER> t = open_session_log(names::admin::cls::LOGDTL(), names::LOGDTL::Tag::LG_ID());
    if (!t || !t->used()) return 0;
    t->go_top();
    while (!t->eof()) {
        std::string machine = core::field_text(*t, names::LOGDTL::Fld::LOGMACHID());
        if (core::field_text(*t, names::LOGDTL::Fld::LOGSTATUS()) == "C" && rt::alltrim(machine) != ours) {
            bool known = false;
            for (const std::string& m : identities) known = known || rt::alltrim(m) == rt::alltrim(machine);
            if (!known) identities.push_back(machine);
            Value upd = t->get(names::LOGDTL::Fld::LASTUPDDT());
            std::string tm = core::field_text(*t, names::LOGDTL::Fld::LASTUPDTM());
            // Positive for a row older than the given date: the 10th against the 8th gives 2.
            // Without two dates it is 0.
            double days = date.is_date() && upd.is_date() ? date.date_value() - upd.date_value() : 0;
            list.add(Value(
                rt::Array{t->get(names::LOGDTL::Fld::USERID()), Value(machine), upd, Value(tm),
                          t->get(names::LOGDTL::Fld::LOGID()), Value(static_cast<int32_t>(days)),
                          Value(static_cast<int32_t>(std::labs(time_seconds(tm) - static_cast<long>(seconds))))}));
        }
        t->skip(1);
    }
    t->CLOSE();
    return static_cast<int32_t>(identities.size());
}

}  // namespace admin

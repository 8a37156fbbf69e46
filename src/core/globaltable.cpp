#include "core/globaltable.h"

#include <fcntl.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <iterator>
#include <set>

#include "core/context.h"
#include "core/dbfmaintain.h"
#include "core/globalconst.names.h"
#include "core/globaltable.names.h"
#include "core/locktable.h"
#include "core/names.cls.h"
#include "core/names.setting.h"
#include "core/opentable.h"
#include "core/quietsharing.h"
#include "core/tabledecl.h"
#include "core/tabletools.h"
#include "core/ui.h"
#include "platform/dbf/cdx.h"
#include "platform/dbf/claim.h"
#include "platform/dbf/files.h"
#include "platform/dbf/workarea.h"
#include "platform/gui/messages.h"
#include "platform/os/paths.h"
#include "platform/runtime/block.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/faultstep.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/transform.h"
#include "util/context.h"

namespace fsc = names::core::cls;

using rt::Value;

namespace {

const char* const kLockRefused =
    "Could not lock Global Table to generate new no.\r\nPlease retry the operation\r\nelse reload the program";
// How long a station waits for another making the table and its index:
// rounds of 40 ms, 20 s in all.
constexpr int kMakingWaitRounds = 500;
// The waits for the whole table's lock: rounds of 20 tries 50 ms apart,
// each try itself a wait of the table layer's (lock_tries of 40 ms), about
// 5 s a round.
constexpr int kLockRoundTries = 20;
constexpr unsigned kLockWaitMs = 50;
const char* const kNoMachineId = "Machine Id not generated\r\nQuit from all nodes\r\nand reload the program";

std::string series_key(const Value& sr) { return rt::padr(rt::string_or_name(sr), 5); }

double number_of(std::string_view no) { return rt::val(no).number_value(); }

// Str(n, 7): right-aligned whole number.
std::string str7(double n) { return rt::str(Value(n), 7); }

namespace GLOBALTABLE_decl {

constexpr core::FieldDecl kFields[] = {
    {"TRNID", &fsc::CHARACTER1}, {"USERID", &fsc::CHARACTER15}, {"SR", &fsc::CHARACTER5},
    {"NO", &fsc::CHARACTER40},      {"FLAG", &fsc::CHARACTER1},
};
constexpr core::TagDecl kTags[] = {{"GLOBAL", "TRNID+SR+NO+USERID"}};
constexpr core::IndexDecl kIndexes[] = {{"GLOBAL.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace GLOBALTABLE_decl

// Whether a compound index file holds the table's orders. A station killed
// while it created the index leaves a file without them (marked as an
// update cut short when it was killed while it added the order: the open's
// rebuild gives back the orders the file names, none), or one too short
// for the header and tag directory of a compound file (under 1,024 bytes);
// other damage is left to the open, which tells what is wrong.
bool has_its_orders(const std::string& index) {
    const std::string local = os::resolve(index);
    if (rt::upper(std::filesystem::path(local).extension().string()) != ".CDX") return true;
    try {
        auto file =
            dbf::CdxFile::interrupted(local) ? dbf::CdxFile::open_interrupted(local) : dbf::CdxFile::open(local, false);
        return file->tag_count() >= std::size(GLOBALTABLE_decl::kTags);
    } catch (const rt::Error&) {
        std::error_code ec;
        const auto size = std::filesystem::file_size(local, ec);
        return ec || size >= 1024;
    }
}

}  // namespace

namespace core {

std::string number_key(const Value& no) {
    std::string t;
    if (no.is_number()) {
        double d = no.number_value();
        t = d == std::floor(d) && std::fabs(d) < 1e15 ? std::to_string(static_cast<long long>(d))
                                                      : rt::alltrim(rt::str(no));
    } else {
        t = rt::string_or_name(no);
    }
    return rt::padl(t, 40, '0');
}

std::string network_name() {
    char buf[256] = {0};
    if (::gethostname(buf, sizeof buf - 1) != 0) return std::string();
    return buf;
}

}  // namespace core

struct GLOBALTABLE::Row {
    std::string trnid, userid, sr, no;
};

GLOBALTABLE::Row GLOBALTABLE::row() {
    return Row{rt::string_or_name(get(::names::GLOBALTABLE::Fld::TRNID())),
               rt::string_or_name(get(::names::GLOBALTABLE::Fld::USERID())),
               rt::string_or_name(get(::names::GLOBALTABLE::Fld::SR())),
               rt::string_or_name(get(::names::GLOBALTABLE::Fld::NO()))};
}

std::string GLOBALTABLE::machine_id() {
    Value id = core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::MACHINEID());
    return id.is_string() ? rt::padr(id.string_value(), 15) : rt::padr(core::network_name(), 15);
}

bool GLOBALTABLE::lock_table() {
    const unsigned long given_up = dbf::lock_waits_given_up();
    const unsigned long errors = rt::errors_handled();
    if (flock()) return true;
    if (rt::errors_handled() != errors && dbf::lock_waits_given_up() == given_up) return false;
    // Another station holds the table only while it hands out or gives
    // back a number.
    while (dbf::lock_waits_given_up() == given_up) {
        core::ui().status_text("Waiting to lock Global Table");
        for (int i = 0; i < kLockRoundTries && dbf::lock_waits_given_up() == given_up; ++i) {
            core::ui().sleep_ms(kLockWaitMs);
            if (flock()) {
                core::ui().status_text("");
                return true;
            }
            if (rt::errors_handled() != errors) break;
        }
        if (rt::errors_handled() != errors || dbf::lock_waits_given_up() != given_up) break;
        if (!core::ui().yes_no_box(GOMAINWINDOW, "Network Error", "Keep Trying to lock Global Table ?")) break;
    }
    core::ui().status_text("");
    return false;
}

// One attempt at the current record's lock, without waits or questions.
bool GLOBALTABLE::lock_once() { return !eof() && rlock_current(); }

bool GLOBALTABLE::take_row() {
    seek(Value("C"), true);
    for (; !eof() && row().trnid == "C"; skip(1))
        if (lock_once()) return true;
    return APPEND(Value());
}

// The table's name: its file GLOBAL.DBF (its one tag is named alike).
constexpr const char* kTableName = "GLOBAL";

Value GLOBALTABLE::PREINIT(rt::Args a) {
    CNAME = Value(kTableName);
    return DBFSERVER::PREINIT(a);
}

Value GLOBALTABLE::OPEN(rt::Args a) {
    REFRESHDATA();
    // The first station that opens the company holds the table alone for
    // the moment it cleans it: another station opening it shared then waits
    // for that instead of working without the number table. An exclusive
    // open asks once.
    const bool shared = !a[1].is_logical() || a[1].logical_value();
    for (int tries = shared ? 100 : 1; tries > 0; --tries) {
        if (tries > 1) {
            core::QuietSharingScope quiet;
            DBFSERVER::OPEN(a);
        } else {
            DBFSERVER::OPEN(a);
        }
        if (used()) break;
        ::usleep(50 * 1000);
    }
    return Value(true);
}

bool GLOBALTABLE::REFRESHDATA() {
    if (used()) return true;
    const std::string folder = DBFPATH();
    const std::string table = pcomp_file(folder + "GLOBAL.DBF");
    const std::string index = pcomp_file(folder + "GLOBAL." + std::string(core::driver_is_ntx(*this) ? "NTX" : "CDX"));
    auto made = [&] { return core::file_exists(table) && core::file_exists(index) && has_its_orders(index); };
    if (!made()) {
        // Two stations opening a new company at once would each make the
        // table and its index over the other's (the table of one with the
        // index of the other names rows it does not have): the station that
        // holds the claim makes them, another waits for it and finds them
        // made. Without the claim (another station hung in the making) the
        // opens below tell what they find.
        dbf::FileClaim making;
        if (making.take(pcomp_file(folder + "GLOBAL.LCK"), kMakingWaitRounds) && !made()) {
            if (!core::file_exists(table)) {
                DBFCREATE({Value(folder + "GLOBAL.DBF")});
                rt::fault_step("global made");
            }
            // A station killed while it built the index (the company's
            // first open creates the table, then its index) leaves the file
            // without its order, and every number sought in it would fail.
            core::create_all_index(*this, prefix(), 1, 1, nullptr);
        }
    }
    // Only the first station that opens the table cleans it.
    {
        core::QuietSharingScope quiet;
        DBFSERVER::OPEN({Value(), Value(false), Value(false)});
    }
    if (!used()) return true;
    // Held alone till the CLOSE below, as the watch of the lock order has it.
    struct Cleaning {
        Cleaning() { core::locks::taken(core::locks::Id::NumberTable, true, true); }
        ~Cleaning() { core::locks::let_go(core::locks::Id::NumberTable); }
    } cleaning;
    lib_setorder(Value(0));  // natural order: every row once, whatever its key becomes
    go_top();
    while (!eof()) {
        Row r = row();
        if (r.sr == "GLBMI") {
            delete_record();
        } else if (r.trnid == "A") {
            put(::names::GLOBALTABLE::Fld::TRNID(), Value("P"));
            put(::names::GLOBALTABLE::Fld::FLAG(), Value(" "));
        } else if (r.trnid != "P") {
            delete_record();
        } else if (!r.no.empty() && r.no[0] != '0') {
            put(::names::GLOBALTABLE::Fld::TRNID(), Value("C"));
        }
        skip(1);
        rt::fault_step("global row");
    }
    commit();
    rt::fault_step("global cleaned");
    // The pack builds the index again while the table is still held alone
    // (and a process killed before it is built leaves it marked for the
    // next user to rebuild): no other station opens the table in between,
    // and none finds an index naming rows the table no longer has.
    pack();
    rt::fault_step("global packed");
    CLOSE();
    return true;
}

bool GLOBALTABLE::GENERATENO(const Value& user, const Value& control, const Value& series) {
    const std::string cuser = user.is_nil() ? machine_id() : rt::padr(rt::string_or_name(user), 15);
    refresh();
    const std::string sr = series_key(series);
    const std::string cno = core::number_key(rt::access(control, gui::msg::VALUE()));
    const double proposed = number_of(cno);
    Value owner = rt::access(control, gui::msg::OWNER());
    if (owner.is_object() && rt::is_assign(*owner.object_value(), names::core::setting::GLOBALNOCTRL()))
        rt::assign(owner, names::core::setting::GLOBALNOCTRL(), control);
    auto unique = [&](const std::string& no) {
        Value ok = rt::send(owner, ::names::GLOBALTABLE::Msg::GLOBALUNIQUECHECK(),
                            {Value(number_of(no)), control, Value(false)});
        return rt::is_true(ok);
    };

    // The window's own row of the series, while its number is still unused.
    seek(Value("A" + sr), true);
    while (!eof()) {
        Row r = row();
        if (r.trnid != "A" || r.sr != sr) break;
        if (r.userid == cuser) {
            if (r.no == cno || unique(r.no)) {
                if (r.no != cno) rt::assign(control, gui::msg::VALUE(), Value(number_of(r.no)));
                return true;
            }
            // A document has meanwhile been stored with that number. A row
            // that cannot be written (a full disk) ends the search: sought
            // again it would be found again, for ever.
            if (RECLOCK(Value())) {
                put(::names::GLOBALTABLE::Fld::TRNID(), Value("C"));
                if (!COMMITANDUNLOCK()) {
                    unlock();
                    return false;
                }
                seek(Value("A" + sr), true);
                continue;
            }
        }
        skip(1);
    }

    if (!lock_table()) {
        core::ui().error_box(GOMAINWINDOW, kLockRefused);
        return false;
    }
    double number = 0;
    bool have = false;
    // Pending numbers of the series not above the proposed one, smallest first.
    seek(Value("P" + sr), true);
    while (!eof()) {
        Row r = row();
        if (r.trnid != "P" || r.sr != sr || number_of(r.no) > proposed) break;
        if (unique(r.no) && SEEKINGLOBAL(Value(), Value(true), Value(sr), Value(r.no), control, Value(false))) {
            put(::names::GLOBALTABLE::Fld::TRNID(), Value("A"));
            put(::names::GLOBALTABLE::Fld::USERID(), Value(cuser));
            put(::names::GLOBALTABLE::Fld::FLAG(), Value(" "));
            commit();
            unlock();
            number = number_of(r.no);
            have = true;
            break;
        }
        put(::names::GLOBALTABLE::Fld::TRNID(), Value("C"));
        if (!commit()) {
            unlock();
            return false;
        }
        seek(Value("P" + sr), true);
    }

    if (!have) {
        // One more than the highest number being entered now, unless the
        // proposed number is higher.
        std::string after = "A" + sr.substr(0, 4) + std::string(1, static_cast<char>(sr[4] + 1));
        seek(Value(after), true);
        skip(-1);
        number = proposed;
        if (!bof() && !eof()) {
            Row r = row();
            if (r.trnid == "A" && r.sr == sr) {
                double highest = number_of(r.no);
                number = proposed <= highest ? highest + 1 : proposed;
            }
        }
        seek(Value("C"), true);
        bool slot = !eof() && row().trnid == "C";
        if (!slot && !APPEND(Value())) {
            unlock();
            return false;
        }
        put(::names::GLOBALTABLE::Fld::TRNID(), Value("A"));
        put(::names::GLOBALTABLE::Fld::SR(), Value(sr));
        put(::names::GLOBALTABLE::Fld::USERID(), Value(cuser));
        put(::names::GLOBALTABLE::Fld::FLAG(), Value(" "));
        put(::names::GLOBALTABLE::Fld::NO(), Value(core::number_key(Value(number))));
        commit();
        unlock();
    }
    rt::assign(control, gui::msg::VALUE(), Value(number));
    return true;
}

bool GLOBALTABLE::ADDREC(const Value& user, const Value& append, const Value& series, const Value& no,
                         const Value& control) {
    if (no.is_nil() || no.is_empty()) return true;
    if (!SEEKINGLOBAL(user, append, series, no, control, Value(true))) return false;
    return ADDINGLOBAL(user, append, series, no);
}

bool GLOBALTABLE::SEEKINGLOBAL(const Value& user, const Value&, const Value& series, const Value& no, const Value&,
                               const Value& show_message) {
    const std::string cuser = user.is_nil() ? machine_id() : rt::padr(rt::string_or_name(user), 15);
    const long keep = recno();
    const std::string sr = series_key(series);
    const std::string cno = core::number_key(no);
    // Every holder of the number counts, whatever its place among the rows
    // of the same number.
    for (const char* mode : {"A", "M"}) {
        seek(Value(mode + sr + cno), true);
        while (!eof()) {
            Row r = row();
            if (r.trnid != mode || r.sr != sr || r.no != cno) break;
            if (r.userid != cuser) {
                if (rt::is_true(show_message))
                    core::ui().error_box(GOMAINWINDOW, "Same Value is being used at other node ; " + r.userid + "\r\n" +
                                                           cno + "\r\n" + "Please change it to new Value." +
                                                           str7(number_of(cno) + 1));
                go_to(keep);
                return false;
            }
            skip(1);
        }
    }
    go_to(keep);
    return true;
}

bool GLOBALTABLE::ADDINGLOBAL(const Value& user, const Value& append, const Value& series, const Value& no) {
    const std::string cuser = user.is_nil() ? machine_id() : rt::padr(rt::string_or_name(user), 15);
    const std::string mode = rt::is_true(append) ? "A" : "M";
    const std::string sr = series_key(series);
    const std::string cno = core::number_key(no);
    if (seek(Value(mode + sr + cno + cuser), false)) return true;

    bool own = false;
    seek(Value(mode + sr), true);
    while (!eof()) {
        Row r = row();
        if (r.trnid != mode || r.sr != sr) break;
        if (r.userid == cuser) {
            own = true;
            break;
        }
        skip(1);
    }
    if (own) {
        if (!RECLOCK(Value())) return false;
    } else {
        if (!take_row()) return false;
        put(::names::GLOBALTABLE::Fld::TRNID(), Value(mode));
        put(::names::GLOBALTABLE::Fld::SR(), Value(sr));
        put(::names::GLOBALTABLE::Fld::USERID(), Value(cuser));
        put(::names::GLOBALTABLE::Fld::FLAG(), Value(" "));
    }
    put(::names::GLOBALTABLE::Fld::NO(), Value(cno));
    commit();
    unlock();
    return true;
}

bool GLOBALTABLE::DELREC(const Value& user, const Value& append, const Value& series, const Value& no,
                         const Value& saved, const Value& mode) {
    const std::string cuser = user.is_nil() ? machine_id() : rt::padr(rt::string_or_name(user), 15);
    const bool appending = rt::is_true(append);
    const std::string sr = series_key(series);
    const std::string cno = core::number_key(no);
    if (seek(Value(std::string(appending ? "A" : "M") + sr + cno + cuser), false) && RECLOCK(Value())) {
        bool abandoned = !rt::is_true(saved) && appending && rt::string_or_name(mode) != "M";
        put(::names::GLOBALTABLE::Fld::TRNID(), Value(abandoned ? "P" : "C"));
        COMMITANDUNLOCK();
    }
    return true;
}

std::string GLOBALTABLE::GETFROMGLOBAL(const Value& append, const Value& series) {
    const std::string mode = rt::is_true(append) ? "A" : "M";
    const std::string sr = series_key(series);
    const std::string me = machine_id();
    seek(Value(mode + sr), true);
    while (!eof()) {
        Row r = row();
        if (r.trnid != mode || r.sr != sr) break;
        if (r.userid == me) return r.no;
        skip(1);
    }
    return std::string();
}

std::vector<std::string> GLOBALTABLE::pending_below(const Value& series, double below) {
    std::vector<std::string> out;
    const std::string sr = series_key(series);
    seek(Value("P" + sr), true);
    for (; !eof(); skip(1)) {
        Row r = row();
        if (r.trnid != "P" || r.sr != sr || number_of(r.no) >= below) break;
        out.push_back(r.no);
    }
    return out;
}

bool GLOBALTABLE::cancel_pending(const Value& series, const std::string& no) {
    const std::string sr = series_key(series);
    seek(Value("P" + sr + no), true);
    if (eof()) return false;
    const Row r = row();
    if (r.trnid != "P" || r.sr != sr || r.no != no) return false;
    put(::names::GLOBALTABLE::Fld::TRNID(), Value("C"));
    return commit();
}

bool GLOBALTABLE::UPDATEGLOBAL(const Value& machine) {
    const std::string station = rt::padr(rt::string_or_name(machine), 13);
    rt::Ref<rt::Block> filter = rt::make_block([this, station](rt::Args) {
        return Value(rt::padr(rt::string_or_name(get(::names::GLOBALTABLE::Fld::USERID())), 13) == station);
    });
    SETFILTER(Value(filter), Value());
    seek(Value("A"), true);
    while (!eof() && row().trnid == "A") {
        // A row that stays locked after the user gave up waiting is left.
        if (!RECLOCK(Value())) break;
        put(::names::GLOBALTABLE::Fld::TRNID(), Value("P"));
        put(::names::GLOBALTABLE::Fld::FLAG(), Value(" "));
        COMMITANDUNLOCK();
        seek(Value("A"), true);
    }
    commit();
    unlock();
    CLEARFILTER();
    return true;
}

bool GLOBALTABLE::TESTGENRATENO(const Value&, const Value& series) {
    const std::string sr = rt::string_or_name(series);
    seek(Value("A" + sr), true);
    while (!eof()) {
        Row r = row();
        if (r.trnid != "A" || r.sr != sr) break;
        skip(1);
    }
    return true;
}

std::string GLOBALTABLE::NUMBERVALUE() {
    std::string no = rt::string_or_name(get(::names::GLOBALTABLE::Fld::NO()));
    size_t first = no.find_first_not_of('0');
    return rt::padr(first == std::string::npos ? std::string() : no.substr(first), 40);
}

std::string GLOBALTABLE::TRNIDDESC() {
    std::string t = rt::string_or_name(get(::names::GLOBALTABLE::Fld::TRNID()));
    const char* word = t == "A" ? "Appending" : t == "M" ? "Editing" : t == "C" ? "Canceled" : t == "P" ? "Pending" : "";
    return rt::padr(word, 10);
}

std::string GLOBALTABLE::USERIDDESC() {
    std::string id = rt::padr(rt::string_or_name(get(::names::GLOBALTABLE::Fld::USERID())), 15);
    unsigned char last = static_cast<unsigned char>(id.back());
    return id.substr(0, 13) + (last > 128 ? rt::str(Value(last - 128), 2) : std::string("  "));
}

int32_t GLOBALTABLE::SET_VALUE(const Value& v) {
    USERNO = v.is_number() ? static_cast<int32_t>(v.number_value()) : 0;
    return USERNO;
}

// ---- Window ids and maintenance markers ------------------------------------------

std::string GLOBALTABLE::GENMACHINEID(const Value& key) {
    const std::string me = machine_id();
    std::string result = me;
    const std::string keyno = core::number_key(key);
    const std::string head = me.substr(0, 13);
    const std::string claims = core::number_key(Value(kClaimIdKey));
    // The ids a claim's id may not be: those of every key.
    std::set<std::string> taken;
    if (keyno == claims)
        for (seek(Value("AGLBMI"), true); !eof() && row().trnid == "A" && row().sr == "GLBMI"; skip(1))
            taken.insert(row().userid);
    // Counters run to 127 so that every candidate is a single byte each.
    for (int i = 1; i <= 127; ++i) {
        for (int j = 1; j <= 127; ++j) {
            std::string cand = head + static_cast<char>(128 + i) + static_cast<char>(128 + j);
            result = cand;
            if (taken.count(cand) || seek(Value("AGLBMI" + keyno + cand), false) ||
                seek(Value("AGLBMI" + claims + cand), false))
                continue;
            if (!take_row()) {
                core::ui().error_box(GOMAINWINDOW, kNoMachineId);
                return me;
            }
            put(::names::GLOBALTABLE::Fld::TRNID(), Value("A"));
            put(::names::GLOBALTABLE::Fld::SR(), Value("GLBMI"));
            put(::names::GLOBALTABLE::Fld::USERID(), Value(cand));
            put(::names::GLOBALTABLE::Fld::FLAG(), Value(" "));
            put(::names::GLOBALTABLE::Fld::NO(), Value(keyno));
            COMMITANDUNLOCK();
            return cand;
        }
    }
    return result;
}

bool GLOBALTABLE::DELMACHINEID(const Value& key, const Value& id) {
    return DELREC(id, Value(true), Value("GLBMI"), key, Value(true), Value("T"));
}

namespace {

std::string company_key(const Value& company) {
    return core::number_key(company.is_nil() ? Value("00000") : company);
}

}  // namespace

bool GLOBALTABLE::has_marker(const std::string& sr, const std::string& cno) {
    seek(Value("A" + sr + cno), true);
    if (eof()) return false;
    Row r = row();
    return r.trnid == "A" && r.sr == sr && r.no == cno;
}

namespace {

// The warning shown when indexing ("INDEX") or a structure check ("STRUC")
// holds the company.
void warn_running(const std::string& sr) {
    core::ui().info_box(GOMAINWINDOW, "Warning",
                        sr == "INDEX" ? "Software Run Indexing\r\nCan't continue" : "Run Structure Verify on\r\nCan't continue");
}

}  // namespace

bool GLOBALTABLE::ADDSTRUINDEXINGLOBAL(const Value& kind, const Value& company) {
    const std::string k = rt::string_or_name(kind);
    const Value co = company.is_nil() ? Value("00000") : company;
    const std::string cno = company_key(co);
    if (k == "INDEX" || k == "STRUC") {
        // Indexing and a structure check keep out of each other's way.
        const std::string other = k == "INDEX" ? "STRUC" : "INDEX";
        if (has_marker(other, cno)) {
            warn_running(other);
            return false;
        }
    } else if (has_marker("BKUP ", cno)) {
        return true;  // a backup marker of this company stands already
    }
    ADDINGLOBAL(Value(machine_id()), Value(true), kind, co);
    return true;
}

bool GLOBALTABLE::SEEKSTRUINDEXINGLOBAL(const Value& kind, const Value& company) {
    const std::string k = rt::string_or_name(kind);
    const std::string cno = company_key(company);
    if (k == "INDEX" || k == "STRUC") {
        if (has_marker(k, cno)) {
            warn_running(k);
            return false;
        }
    } else if (k == "BKUP ") {
        const std::string here = rt::alltrim(rt::padr(core::network_name(), 13));
        // Every backup marker, whatever its company: another station's
        // blocks; this station's own is left from an earlier run and freed.
        seek(Value("ABKUP "), true);
        while (!eof()) {
            Row r = row();
            if (r.trnid != "A" || r.sr != "BKUP ") break;
            std::string other = rt::padr(r.userid, 13).substr(0, 13);
            if (rt::alltrim(other) != here) {
                core::ui().info_box(GOMAINWINDOW, "Warning",
                                    "Please Login Into \r\nMachine : " + rt::alltrim(other) + "\r\n" + "else wait for " +
                                        "\r\n" + "Backup to finished on" + "\r\n" + other + "\r\n" + "Machine");
                return false;
            }
            if (RECLOCK(Value())) {
                put(::names::GLOBALTABLE::Fld::TRNID(), Value("C"));
                COMMITANDUNLOCK();
                seek(Value("ABKUP "), true);
            } else {
                skip(1);
            }
        }
    }
    return true;
}

bool GLOBALTABLE::DELSTRUINDEXINGLOBAL(const Value& kind, const Value& company) {
    const std::string k = rt::padr(rt::string_or_name(kind), 5);
    const std::string cno = company_key(company);
    const std::string me = machine_id();
    for (const char* state : {"A", "P"}) {
        if (seek(Value(state + k + cno + me), false)) {
            if (RECLOCK(Value())) {
                put(::names::GLOBALTABLE::Fld::TRNID(), Value("C"));
                COMMITANDUNLOCK();
            }
            break;
        }
    }
    return true;
}

// ---- The program's instance -----------------------------------------------------------

namespace globaltable_cpp {

// Whether this thread holds the number table alone through GOGLOBALTABLE
// (a whole-company writer, or a company opened alone): the lock order's
// watch has it as taken. The shared open every station keeps for its
// session is outside that order (everything else is taken inside it).
thread_local bool held_alone = false;

void watch_alone(bool alone) {
    if (alone == held_alone) return;
    held_alone = alone;
    // Tried once, never waited for: it waits on no one.
    if (alone)
        core::locks::taken(core::locks::Id::NumberTable, true, true);
    else
        core::locks::let_go(core::locks::Id::NumberTable);
}

}  // namespace globaltable_cpp

bool GLOBALOPEN(const Value& shared, const Value& readonly) {
    GLOBALCLOSE();
    GLOBALTABLE::static_class();
    rt::Ref<rt::Object> t =
        core::create_table(names::core::cls::GLOBALTABLE(),
                           {.shared = shared.is_logical() ? std::optional<bool>(shared.logical_value()) : std::nullopt,
                            .readonly = readonly.is_logical() && readonly.logical_value()});
    GOGLOBALTABLE = Value(t);
    auto* g = dynamic_cast<GLOBALTABLE*>(t.get());
    globaltable_cpp::watch_alone(g && g->used() && g->area() && !g->area()->shared());
    return g && g->used();
}

bool GLOBALHELDALONE() {
    GLOBALTABLE::static_class();
    rt::Ref<DBFSERVER> t =
        core::make_table(names::core::cls::GLOBALTABLE(), {.shared = true, .open = core::Opening::Closed});
    if (!t) return false;
    const std::string path = os::resolve(t->pcomp_file(t->DBFPATH() + "GLOBAL.DBF"));
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    // The shared open mode taken on a descriptor of its own (its locks are
    // its own) and let go with it.
    const bool free = dbf::lock_open_mode(fd, false, false, 1);
    ::close(fd);
    return !free;
}

bool GLOBALCLOSE() {
    if (GOGLOBALTABLE.is_object()) {
        if (auto* g = dynamic_cast<GLOBALTABLE*>(GOGLOBALTABLE.object_value()); g && g->used()) g->CLOSE();
    }
    GOGLOBALTABLE = Value();
    globaltable_cpp::watch_alone(false);
    return true;
}

const rt::Class& GLOBALTABLE::static_class() {
    using G = GLOBALTABLE;
    static const rt::Class& c = core::table_class<G>("GLOBALTABLE", DBFSERVER::static_class(), GLOBALTABLE_decl::kTable)
                                    .declared()
                                    .assign("VALUE", &G::SET_VALUE)
                                    .method("__ADDINGLOBAL", &G::ADDINGLOBAL)
                                    .method("__SEEKINGLOBAL", &G::SEEKINGLOBAL)
                                    .build();
    return c;
}

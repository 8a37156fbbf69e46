#include "trade/inquiry/history.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <vector>

#include "core/dbfserver.h"
#include "core/globaltable.h"
#include "core/opentable.h"
#include "core/order.h"
#include "core/tabletools.h"
#include "platform/dbf/classes.names.h"
#include "platform/dbf/messages.h"
#include "platform/dbf/table.h"
#include "platform/dbf/workarea.h"
#include "platform/os/paths.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/faultstep.h"
#include "platform/runtime/object.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/strfuncs.h"
#include "settings/edconst.h"
#include "settings/sysconst.names.h"
#include "tables/kit/byname.h"
#include "tables/kit/values.h"
#include "tables/kn-documents/invoice.names.h"
#include "tables/kn-documents/names.cls.h"
#include "tables/kn-masters/history.names.h"
#include "tables/kn-masters/names.cls.h"
#include "tables/kn-stock/names.cls.h"
#include "tables/kn-stock/notes.names.h"
#include "tables/kn-stock/pkhdr.names.h"
#include "tables/kn-stock/stock.names.h"
#include "util/context.h"
#include "util/ui.h"
#include "util/words.h"

using rt::Value;

namespace trade {
void (*history_step_hook)(int step, int32_t day) = nullptr;
}

namespace inquiry_history_cpp {

using Table = rt::Ref<DBFSERVER>;

void step(int n, int32_t day) {
    if (n == 1) rt::fault_step("history day");
    if (trade::history_step_hook) trade::history_step_hook(n, day);
}

Table open_here(const rt::Symbol& cls, const core::Order& order, core::Opening mode = core::Opening::Open) {
    Table t = core::open_table(cls, {.shared = true, .order = order, .open = mode});
    if (!t) return nullptr;
    t->SUSPENDNOTIFICATION({});
    return t;
}

// A document header table, or null when the company has no file of that
// kind of document (it is then passed over, not an error).
Table open_present(const rt::Symbol& cls, const core::Order& order) {
    const rt::Symbol& name = cls;
    if (!rt::is_class(name)) return nullptr;
    auto probe = core::make_table(name, {.open = core::Opening::Closed});
    if (!probe || !core::file_exists(probe->pcomp_file(probe->DBFPATH() + rt::string_or_name(probe->CNAME))))
        return nullptr;
    return open_here(cls, order);
}

int width_of(DBFSERVER& t, rt::Symbol f) {
    dbf::WorkArea* area = t.area();
    const size_t pos = area ? area->field_pos(f.view()) : 0;
    return pos ? static_cast<int>(area->table().fields()[pos - 1].len) : 0;
}
double number(DBFSERVER& t, rt::Symbol f) { return tables::num(t.get(f)); }

int32_t saved_marker() {
    RESKNCONST();
    const Value v = util::setting_of(GOSYSCONST, names::SYSCONSTCLASS::Msg::HISTORYDT(), Value::empty_date());
    return v.is_date() ? v.date_value() : 0;
}
void save_marker(int32_t day) {
    RESKNCONST();
    rt::assign(GOSYSCONST, names::SYSCONSTCLASS::Msg::HISTORYDT(), day ? Value::date(day) : Value::empty_date());
    SAVEKNCONST();
}

// A temporary order on day + product, built for the run in the table's own
// compound index and removed at its end.
// The tags of the day orders (the run makes them: no table declares them).
struct DayTag {
    static rt::Value ST_DT2() { return rt::Value("ST_DT2"); }
    static rt::Value CD_DT2() { return rt::Value("CD_DT2"); }
};

struct DayOrder {
    Table t;
    rt::Value tag;
    std::string file;
    DayOrder(Table table, const core::Order& tag_name, const char* index_file, const std::string& key)
        : t(std::move(table)), tag(tag_name.value()), file(index_file) {
        if (!t) return;
        file = t->DBFPATH() + file;
        t->create_order(tag, file, key, Value(rt::compile(key)));
        t->lib_setorder(tag);
    }
    ~DayOrder() {
        if (!t) return;
        t->lib_setorder(Value(0));
        t->delete_order(tag, t->PCOMPFILE(Value(file)));
        t->CLOSE();
    }
};

struct Header {
    const char* letter;
    rt::NameConstant cls;
    core::Order order;
    rt::NameConstant customer;
};

// The day's writes: absolute values of existing rows and the new rows, and
// the marker after the day.
struct Change {
    long recno;
    double q[4];
};
struct NewRow {
    std::string cust, prod, batch;
    double q[4];
};
struct Day {
    std::string folder;  // where the settings with the marker are kept
    int32_t day = 0, marker = 0;
    long rows_at_start = 0;
    std::vector<Change> changes;
    std::vector<NewRow> rows;
};

const rt::Symbol kQty[4] = {names::HISTORY::Fld::HTSALEQTY(), names::HISTORY::Fld::HTRTNQTY(),
                            names::HISTORY::Fld::HTBKGQTY(), names::HISTORY::Fld::HTEXPQTY()};

class Journal {
public:
    explicit Journal(DBFSERVER& history) {
        const std::string base(os::base_name(history.pcomp_file("HISTORY.JNL")));
        path_ = os::resolve(history.DBFPATH()) + "/" + base;
    }
    void write(const Day& d) const {
        std::ostringstream o;
        o.precision(17);
        o << "FOLDER\n" << d.folder << "\nDAY " << d.day << "\nMARK " << d.marker << "\nN " << d.rows_at_start << "\n";
        for (const Change& c : d.changes)
            o << "U " << c.recno << " " << c.q[0] << " " << c.q[1] << " " << c.q[2] << " " << c.q[3] << "\n";
        for (const NewRow& r : d.rows)
            o << "A " << r.q[0] << " " << r.q[1] << " " << r.q[2] << " " << r.q[3] << "\n"
              << r.cust << "\n"
              << r.prod << "\n"
              << r.batch << "\n";
        o << "END\n";
        const std::string tmp = path_ + ".new";
        const std::string s = o.str();
        int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd < 0) throw std::runtime_error("The day journal " + os::to_windows(tmp) + " cannot be written");
        bool ok = ::write(fd, s.data(), s.size()) == static_cast<ssize_t>(s.size()) && ::fsync(fd) == 0;
        ::close(fd);
        if (!ok || std::rename(tmp.c_str(), path_.c_str()) != 0)
            throw std::runtime_error("The day journal " + os::to_windows(path_) + " cannot be written");
        sync_folder();
    }
    // The journal of a day that was not finished; false when there is none
    // (or it was cut short before it was complete: nothing was written then).
    bool read(Day& d) const {
        std::ifstream in(path_);
        if (!in) return false;
        std::string word;
        bool complete = false;
        while (in >> word) {
            if (word == "FOLDER") {
                in.ignore(1);
                std::getline(in, d.folder);
            } else if (word == "DAY")
                in >> d.day;
            else if (word == "MARK")
                in >> d.marker;
            else if (word == "N")
                in >> d.rows_at_start;
            else if (word == "U") {
                Change c{};
                in >> c.recno >> c.q[0] >> c.q[1] >> c.q[2] >> c.q[3];
                d.changes.push_back(c);
            } else if (word == "A") {
                NewRow r{};
                in >> r.q[0] >> r.q[1] >> r.q[2] >> r.q[3];
                in.ignore(1);
                std::getline(in, r.cust);
                std::getline(in, r.prod);
                std::getline(in, r.batch);
                d.rows.push_back(r);
            } else if (word == "END") {
                complete = true;
            }
        }
        if (!complete) remove();
        return complete;
    }
    void remove() const {
        std::remove(path_.c_str());
        sync_folder();
    }

private:
    void sync_folder() const {
        const std::string folder = path_.substr(0, path_.find_last_of('/'));
        int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
        if (fd >= 0) {
            ::fsync(fd);
            ::close(fd);
        }
    }
    std::string path_;
};

// The run's hold on the history of a company folder: a byte-range lock of
// HISTORY.LCK beside the table, on its own open file description, so that
// two runs (two stations, or two windows of one) never write the same
// history at once: each reads absolute values and writes them back, and
// the second would count again what the first had added. It goes with the
// process that held it. The holder's station is written at the start of
// the file for the refusal.
class RunLock {
public:
    explicit RunLock(DBFSERVER& history) {
        const std::string base(os::base_name(history.pcomp_file("HISTORY.LCK")));
        const std::string path = os::resolve(history.DBFPATH()) + "/" + base;
        const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
        if (fd < 0) {
            refusal_ = "The sales history cannot be updated: its lock file " + path + " cannot be made.";
            return;
        }
        struct flock fl;
        std::memset(&fl, 0, sizeof fl);
        fl.l_type = F_WRLCK;
        fl.l_whence = SEEK_SET;
        fl.l_start = kRunByte;
        fl.l_len = 1;
        int rc;
        while ((rc = ::fcntl(fd, F_OFD_SETLK, &fl)) != 0 && errno == EINTR) {
        }
        if (rc != 0) {
            char buf[kStationMax] = {};
            const ssize_t n = ::pread(fd, buf, sizeof buf - 1, 0);
            const std::string station =
                rt::alltrim(std::string(buf, n > 0 ? static_cast<size_t>(n) : 0).substr(0, std::strcspn(buf, "\n")));
            refusal_ = "The sales history is being updated" +
                       (station.empty() ? std::string(" on another station") : " on " + station) +
                       ".\r\nIt can be updated again when that update has finished.";
            ::close(fd);
            return;
        }
        std::string text = rt::alltrim(core::network_name());
        if (text.size() > kStationMax - 2) text.resize(kStationMax - 2);
        text += '\n';
        text.resize(kStationMax - 1, ' ');
        if (::pwrite(fd, text.data(), text.size(), 0) != static_cast<ssize_t>(text.size())) {
            // The name only serves the refusal: the lock stands.
        }
        fd_ = fd;
    }
    ~RunLock() {
        if (fd_ >= 0) ::close(fd_);
    }
    RunLock(const RunLock&) = delete;
    RunLock& operator=(const RunLock&) = delete;
    bool held() const { return fd_ >= 0; }
    const std::string& refusal() const { return refusal_; }

private:
    static constexpr off_t kRunByte = 0x40000000;
    static constexpr size_t kStationMax = 80;
    int fd_ = -1;
    std::string refusal_;
};

// Writes a day from its journal. Written twice (a run stopped while writing
// it, then finished) it gives the same rows: values are absolute and the new
// rows take the records after rows_at_start, appended only where missing.
void apply(DBFSERVER& history, const Day& d) {
    const size_t half = (d.changes.size() + d.rows.size()) / 2;
    size_t done = 0;
    auto written = [&] {
        if (++done == half) step(2, d.day);
    };
    for (const Change& c : d.changes) {
        history.go_to(c.recno);
        if (history.RECLOCK(Value())) {
            for (int i = 0; i < 4; ++i) history.put(kQty[i], Value(c.q[i]));
            history.COMMITANDUNLOCK();
        }
        written();
    }
    long target = d.rows_at_start;
    for (const NewRow& r : d.rows) {
        ++target;
        const long count = history.area() ? static_cast<long>(history.area()->lastrec()) : 0;
        bool ok = false;
        if (count >= target) {
            history.go_to(target);
            ok = history.RECLOCK(Value());
        } else {
            ok = history.APPEND(Value());
        }
        if (!ok) continue;  // a row that cannot be appended is dropped
        history.put(names::HISTORY::Fld::HTCUCODE(), Value(r.cust));
        history.put(names::HISTORY::Fld::HTPDCODE(), Value(r.prod));
        history.put(names::HISTORY::Fld::HTBHNO(), Value(r.batch));
        for (int i = 0; i < 4; ++i) history.put(kQty[i], Value(r.q[i]));
        history.COMMITANDUNLOCK();
        written();
    }
    history.commit();
    step(3, d.day);
}

void finish(DBFSERVER& history, const Journal& j, const Day& d) {
    apply(history, d);
    const std::string here = rt::settings().default_dir;
    if (!d.folder.empty()) rt::settings().default_dir = d.folder;
    save_marker(d.marker);
    rt::settings().default_dir = here;
    step(4, d.day);
    j.remove();
}

// A restore of the default folder on every way out.
struct FolderSwitch {
    std::string saved;
    bool active = false;
    explicit FolderSwitch(const std::string& folder) {
        if (folder.empty()) return;
        saved = rt::settings().default_dir;
        std::string f = rt::alltrim(folder);
        if (f.back() != '\\' && f.back() != '/') f += '\\';
        rt::settings().default_dir = f;
        active = true;
    }
    ~FolderSwitch() {
        if (active) rt::settings().default_dir = saved;
    }
};

}  // namespace inquiry_history_cpp

namespace trade {

using namespace inquiry_history_cpp;

long history_minutes(double records) {
    const double minutes = records / 10000;
    return minutes == 0 ? 1 : static_cast<long>(std::floor(minutes));
}

std::string history_question(double records) {
    return "This Process Will Take Approx." + std::to_string(history_minutes(records)) + "  Minutes" +
           " ,Are You Sure To Continue";
}

HistoryResult update_history(const HistoryUpdate& u) {
    HistoryResult result;
    // The history is made when the company has none yet.
    Table history =
        open_here(names::tables_kn_masters::cls::HISTORY(), names::HISTORY::Tag::HT_CUPD(), core::Opening::Checked);
    if (!history) return result;
    // One run at a time: the journal left by a run that is still going is
    // not this run's to finish.
    const RunLock lock(*history);
    if (!lock.held()) {
        result.refused = true;
        result.refusal = lock.refusal();
        history->CLOSE();
        return result;
    }
    const Journal journal(*history);
    {
        // A day a stopped run left half written is finished first.
        Day left;
        if (journal.read(left)) finish(*history, journal, left);
    }
    FolderSwitch in_year(u.direct ? std::string() : u.folder);
    DayOrder stock(open_here(names::tables_kn_stock::cls::STOCK(), {}), DayTag::ST_DT2(), "STOCK.CDX",
                   "Dtos(STDATE)+STPDCODE");
    DayOrder notes(open_here(names::tables_kn_stock::cls::CRDRDTL(), {}), DayTag::CD_DT2(), "CRDRDTL.CDX",
                   "Dtos(CDDATE)+CDPDCODE");
    static const Header kHeaders[] = {
        {"C", &names::tables_kn_documents::cls::CMHDR, names::CMHDR::Tag::CM_NO(), &names::CMHDR::Fld::CMSTOCKIST},
        {"S", &names::tables_kn_documents::cls::SIHDR, names::SIHDR::Tag::SI_NO(),
         &names::INVHDRSERVER::Fld::SISTOCKIST},
        {"A", &names::tables_kn_documents::cls::SI2HDR, names::SI2HDR::Tag::S2_NO(),
         &names::INVHDRSERVER::Fld::SISTOCKIST},
        {"O", &names::tables_kn_documents::cls::TOHDR, names::TOHDR::Tag::TO_NO(),
         &names::INVHDRSERVER::Fld::SISTOCKIST},
        {"K", &names::tables_kn_stock::cls::PKHDR, names::PKHDR::Tag::PH_NO(), &names::PKHDR::Fld::PHSTOCKIST}};
    std::vector<Table> headers;
    for (const Header& h : kHeaders) headers.push_back(open_present(h.cls(), h.order));
    struct Closer {
        std::vector<Table>& t;
        ~Closer() {
            for (Table& x : t) tables::close_table(x);
        }
    } closer{headers};
    if (!stock.t) {
        history->CLOSE();
        return result;
    }
    if (u.confirm) {
        auto count = [](const Table& t) { return t ? static_cast<double>(t->reccount()) : 0.0; };
        const double records = count(stock.t) + count(notes.t);
        if (!u.confirm(records)) {
            result.declined = true;
            history->CLOSE();
            return result;
        }
    }

    const int cw = width_of(*history, names::HISTORY::Fld::HTCUCODE()),
              pw = width_of(*history, names::HISTORY::Fld::HTPDCODE()),
              bw = width_of(*history, names::HISTORY::Fld::HTBHNO());
    auto key = [&](const std::string& c, const std::string& p, const std::string& b) {
        return rt::padr(rt::rtrim(c), cw) + rt::padr(rt::rtrim(p), pw) + rt::padr(rt::rtrim(b), bw);
    };
    const int32_t last = rt::date_or_zero(u.last);
    stock.t->go_top();
    const int32_t first_line = stock.t->eof() ? 0 : rt::date_or_zero(stock.t->get(names::STOCK::Fld::STDATE()));
    int32_t current = u.direct ? rt::date_or_zero(u.first) : first_line;
    int32_t last_done = 0;
    // The marker as the settings file holds it (`stored`) and as the walk
    // has moved it (`marker`): read once here, then kept in step with what
    // the run writes.
    int32_t stored = saved_marker(), marker = stored;
    if (current && first_line && current >= first_line) last_done = first_line;

    for (; current && current <= last; ++current, ++result.days) {
        util::ui().status_text("Updating File for Date " + rt::dtoc(current, rt::settings().date_format) +
                               " Please Wait...");
        Day d;
        d.day = current;
        // The marker never moves back: a day up to it was counted already
        // (only keys the history does not hold yet are added for it).
        const int32_t saved = marker;
        const bool counted = saved && current <= saved;
        d.rows_at_start = history->area() ? static_cast<long>(history->area()->lastrec()) : 0;
        const std::string day_key = rt::dtos(current);
        const bool sales_day = stock.t->seek(Value(day_key), false);
        if (sales_day) {
            for (; !stock.t->eof() && rt::date_or_zero(stock.t->get(names::STOCK::Fld::STDATE())) == current;
                 stock.t->skip(1)) {
                const std::string sr = tables::field_as_text(*stock.t, names::STOCK::Fld::STSR());
                std::string customer;
                for (size_t i = 0; i < std::size(kHeaders); ++i) {
                    if (sr != kHeaders[i].letter || !headers[i]) continue;
                    const std::string doc =
                        tables::field_as_text(*stock.t, names::STOCK::Fld::STSERIES()) +
                        rt::padl(std::to_string(static_cast<long long>(number(*stock.t, names::STOCK::Fld::STSEQNO()))),
                                 6, '0');
                    if (headers[i]->seek(Value(doc), false))
                        customer = tables::field_as_text(*headers[i], kHeaders[i].customer());
                }
                if (rt::alltrim(customer).empty()) continue;
                const std::string product = tables::field_as_text(*stock.t, names::STOCK::Fld::STPDCODE());
                const std::string batch = tables::field_as_text(*stock.t, names::STOCK::Fld::STBHNO());
                const double free = number(*stock.t, names::STOCK::Fld::STFREEQTY());
                const double qty =
                    number(*stock.t, names::STOCK::Fld::STQTYIN()) - tables::num(DECPART(Value(free))) + free;
                const std::string k = key(customer, product, batch);
                NewRow* pending = nullptr;
                for (NewRow& r : d.rows)
                    if (key(r.cust, r.prod, r.batch) == k) pending = &r;
                if (history->seek(Value(k), false)) {
                    if (counted) continue;
                    const long rec = history->recno();
                    Change* c = nullptr;
                    for (Change& x : d.changes)
                        if (x.recno == rec) c = &x;
                    if (!c) {
                        d.changes.push_back({rec,
                                             {number(*history, names::HISTORY::Fld::HTSALEQTY()),
                                              number(*history, names::HISTORY::Fld::HTRTNQTY()),
                                              number(*history, names::HISTORY::Fld::HTBKGQTY()),
                                              number(*history, names::HISTORY::Fld::HTEXPQTY())}});
                        c = &d.changes.back();
                    }
                    c->q[0] += qty;
                } else if (pending) {
                    pending->q[0] += qty;
                } else {
                    d.rows.push_back({rt::rtrim(customer), rt::rtrim(product), rt::rtrim(batch), {qty, 0, 0, 0}});
                }
            }
        }
        // Returns, breakage and expiry of the day, for keys the history
        // holds (the day's new rows among them); a day without sales
        // counts its notes too, else they would never be counted.
        if (notes.t && notes.t->seek(Value(day_key), false)) {
            for (; !notes.t->eof() && rt::date_or_zero(notes.t->get(names::CRDRDTL::Fld::CDDATE())) == current;
                 notes.t->skip(1)) {
                const std::string customer = tables::field_as_text(*notes.t, names::CRDRDTL::Fld::CDSTOCKIST());
                if (number(*notes.t, names::CRDRDTL::Fld::CDSEQNO()) <= 0 || rt::alltrim(customer).empty()) continue;
                const std::string type = rt::alltrim(tables::field_as_text(*notes.t, names::CRDRDTL::Fld::CDTYPE()));
                const int slot = type == "R" ? 1 : type == "B" ? 2 : type == "E" ? 3 : 0;
                if (!slot) continue;
                const std::string k = key(customer, tables::field_as_text(*notes.t, names::CRDRDTL::Fld::CDPDCODE()),
                                          tables::field_as_text(*notes.t, names::CRDRDTL::Fld::CDBHNO()));
                const double qty = number(*notes.t, names::CRDRDTL::Fld::CDQTY());
                NewRow* pending = nullptr;
                for (NewRow& r : d.rows)
                    if (key(r.cust, r.prod, r.batch) == k) pending = &r;
                if (pending) {
                    pending->q[slot] += qty;
                } else if (!counted && history->seek(Value(k), false)) {
                    const long rec = history->recno();
                    Change* c = nullptr;
                    for (Change& x : d.changes)
                        if (x.recno == rec) c = &x;
                    if (!c) {
                        d.changes.push_back({rec,
                                             {number(*history, names::HISTORY::Fld::HTSALEQTY()),
                                              number(*history, names::HISTORY::Fld::HTRTNQTY()),
                                              number(*history, names::HISTORY::Fld::HTBKGQTY()),
                                              number(*history, names::HISTORY::Fld::HTEXPQTY())}});
                        c = &d.changes.back();
                    }
                    c->q[slot] += qty;
                }
            }
        }
        if (d.changes.empty() && d.rows.empty()) {
            // A day that writes nothing moves the marker here only: it is
            // saved with the next day that writes, or at the end of the run.
            // A run stopped before then leaves the marker at the last day
            // written, and the next run walks these days again and finds
            // them as empty (the settings file is not written for every
            // empty day of a long period).
            if (!sales_day && !counted) {
                marker = current;
            } else if (sales_day && !saved) {
                marker = current;
                last_done = current;
            }
            step(0, current);
            continue;
        }
        // A day that wrote anything is complete up to its end: the marker
        // moves to it, so that a later run does not count its notes again.
        d.marker = std::max(saved, current);
        last_done = current;
        d.folder = rt::settings().default_dir;
        journal.write(d);
        step(1, current);
        finish(*history, journal, d);
        marker = stored = d.marker;
    }
    util::ui().status_text("");
    if (last_done && (!marker || marker <= last_done)) marker = last_done;
    if (marker != stored) save_marker(marker);
    history->CLOSE();
    result.last_done = last_done;
    return result;
}

}  // namespace trade

namespace trade {

double NETSOLDQTY(const Value& strip, const Value& sold, const Value& returned, const Value& expired,
                  const Value& broken) {
    const double size = tables::num(strip);
    const double parts[] = {tables::num(returned), tables::num(expired), tables::num(broken)};
    double net = tables::num(sold);
    double loose = 0;
    for (double p : parts) {
        net -= std::trunc(p);
        loose += tables::num(DECPART(Value(p)));
    }
    double fraction = 0;
    if (loose > 0) {
        const double units = std::round(loose * 100);
        // One box broken open, or as many as the loose units need.
        const double boxes = size > 0 ? std::max(1.0, std::ceil(units / size)) : 1.0;
        net -= boxes;
        fraction = (boxes * size - units) / 100;
    }
    return std::trunc(net) + fraction;
}

}  // namespace trade

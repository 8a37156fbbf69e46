#include "transfer/vrqoutput.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <mutex>

#include "core/dbfserver.names.h"
#include "core/names.msg.h"
#include "core/opentable.h"
#include "core/order.h"
#include "platform/dbf/classes.names.h"
#include "platform/dbf/ordercheck.h"
#include "platform/dbf/workarea.h"
#include "platform/gui/messages.h"
#include "platform/os/files.h"
#include "platform/os/pathjoin.h"
#include "platform/os/paths.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/strfuncs.h"
#include "transfer/vrqwork.h"
#include "transfer/writefail.h"
#include "util/context.h"
#include "util/ui.h"

namespace transfer {

namespace {

std::string stem_of(const std::string& name) { return name.substr(0, name.rfind('.')); }

void erase_if_there(const std::string& file) {
    if (os::is_file(file)) os::erase_file(file);
}

// The claims this program holds, by claim file: a run's claim and the
// claims of the writers inside it share one hold.
std::mutex held_mutex;
std::map<std::string, std::weak_ptr<dbf::FileClaim>>& held_claims() {
    static std::map<std::string, std::weak_ptr<dbf::FileClaim>> m;
    return m;
}

}  // namespace

bool OutputClaim::take(const std::vector<std::string>& files, bool tell) {
    release();
    kept_elsewhere_ = false;
    const int tries = std::max(1, rt::settings().lock_tries);
    auto refuse = [&](const std::string& file) {
        release();
        if (tell) util::ui().error_box(GOMAINWINDOW, "Can not Create " + file);
        return false;
    };
    for (const std::string& file : files) {
        const std::string lock = file + ".LCK";
        const std::string key = os::resolve(lock);
        {
            std::lock_guard<std::mutex> hold(held_mutex);
            if (auto mine = held_claims()[key].lock()) {
                held_.push_back(std::move(mine));
                continue;
            }
        }
        auto c = std::make_shared<dbf::FileClaim>();
        bool waited = false;
        for (;;) {
            if (c->take(lock, tries)) break;
            // No claim file can be made there (a missing folder, no right to
            // write): the file cannot be made either.
            if (errno != EWOULDBLOCK) return refuse(file);
            util::ui().status_text("Waiting for " + file);
            waited = true;
            bool got = false;
            for (int i = 0; i < tries && !got; ++i) {
                util::ui().sleep_ms(1000);
                got = c->take(lock, 1);
            }
            if (got) break;
            if (!util::ui().yes_no_box(GOMAINWINDOW, "Network Error",
                                       file + " is being written on another computer.\r\nKeep Trying ?")) {
                util::ui().status_text("");
                kept_elsewhere_ = true;
                return refuse(file);
            }
        }
        if (waited) util::ui().status_text("");
        {
            std::lock_guard<std::mutex> hold(held_mutex);
            held_claims()[key] = c;
        }
        held_.push_back(std::move(c));
    }
    return true;
}

void OutputClaim::release() {
    // Let go in the opposite order of taking.
    while (!held_.empty()) held_.pop_back();
}

os::Status install_tables(const std::vector<std::pair<std::string, std::string>>& tables, std::string* failed) {
    // Each table's earlier index goes first (a table without an index,
    // never one with another table's), then the table and its new index.
    std::vector<os::Replacement> set;
    for (const auto& [work, name] : tables) {
        const std::string work_index = stem_of(work) + ".CDX";
        const std::string index = stem_of(name) + ".CDX";
        if (os::is_file(index)) set.push_back({"", index});
        set.push_back({work, name});
        if (os::is_file(work_index)) set.push_back({work_index, index});
    }
    size_t at = 0;
    const os::Status s = os::replace_files(set, &at);
    if (!s.ok() && failed) *failed = at < set.size() ? set[at].to : std::string();
    return s;
}

os::Status install_table(const std::string& work, const std::string& name, std::string* failed) {
    return install_tables({{work, name}}, failed);
}

bool has_all_orders(DBFSERVER& t) {
    dbf::WorkArea* area = t.area();
    const rt::Value list = rt::access(t, names::DBFSERVER::Msg::INDEXLIST());
    if (!area) return false;
    if (!list.is_array()) return true;
    for (const rt::Value& row : list.array_value()) {
        if (!row.is_array() || !row.array_value().get(3).is_array()) continue;
        for (const rt::Value& tag : row.array_value().get(3).array_value())
            if (tag.is_array() && area->order_pos(rt::string_or_name(tag.array_value().get(1))) == 0) return false;
    }
    return true;
}

OutputTable::OutputTable(rt::Symbol cls, std::string name, std::string folder, bool indexes)
    : cls_(cls), name_(std::move(name)), indexes_(indexes) {
    folder_ = os::slash_ended(std::move(folder));
}

OutputTable::~OutputTable() { discard(); }

bool OutputTable::create() {
    // A server of the class on the bare name, not opened: its folder is
    // the default folder.
    if (folder_.empty()) {
        auto probe = core::make_table(cls_, {.file = name_, .open = core::Opening::Closed});
        folder_ = probe ? probe->DBFPATH() : std::string();
    }
    if (!claim_.held() && !claim_.take({folder_ + name_})) return false;
    const std::string work = "~" + name_;
    erase_if_there(folder_ + work);
    erase_if_there(folder_ + stem_of(work) + ".CDX");
    auto server = core::make_table(cls_, {.file = folder_ + work, .open = core::Opening::Closed});
    // A create that fails half-way (a full disk) may have left the working
    // file: it goes with the failed run. What kept it from being made is
    // said with it.
    created_ = true;
    rt::FileErrorWatch why;
    auto refuse = [&] {
        util::error_box(
            with_reason("Can not Create " + clerks_name(folder_ + name_), failure_reason_of_errno(why.oscode())));
        discard();
        return false;
    };
    if (!server || !rt::is_true(server->DBFCREATE({rt::Value(folder_ + work)}))) return refuse();
    // The index maker opens the new table itself and leaves it closed, and
    // says of a tag it could not make and goes on: the table is opened once
    // after it, taken only with every tag of its class, and kept open for
    // the run (held by it alone: its claim keeps other stations from the
    // file).
    bool indexed = !indexes_ || rt::is_true(server->CREATEALLINDEX({rt::Value("")}));
    if (indexed) server->DBFSERVER::OPEN({rt::Value(), rt::Value(false)});
    indexed = indexed && server->used() && (!indexes_ || has_all_orders(*server));
    if (!indexed) {
        server->CLOSE();
        return refuse();
    }
    made_ = std::move(server);
    return true;
}

rt::Ref<DBFSERVER> OutputTable::open(bool exclusive) {
    // The table create() left open serves a run that holds it alone.
    if (made_ && exclusive && made_->used()) {
        table_ = std::move(made_);
    } else {
        close_made();
        table_ = core::make_table(
            cls_, {.file = folder_ + "~" + name_, .shared = exclusive ? std::optional(false) : std::nullopt});
    }
    if (table_ && !table_->used()) table_ = nullptr;
    if (table_) table_->status_ = rt::Value();
    writes_ = table_ ? std::make_unique<rt::FileErrorWatch>() : nullptr;
    return table_;
}

void OutputTable::close_made() {
    if (made_) made_->CLOSE();
    made_ = nullptr;
}

bool OutputTable::written() {
    close_made();
    if (!table_) return created_;
    // The table layer reports a failed write (a full disk) to the error
    // handler and goes on; the server keeps it as its status.
    const bool committed = table_->commit();
    const bool closed = rt::is_true(table_->CLOSE());
    const rt::Value status = table_->status_;
    table_ = nullptr;
    const std::string reason = writes_ ? failure_reason_of_errno(writes_->oscode()) : std::string();
    writes_ = nullptr;
    if (committed && closed && !status.is_object()) return true;
    std::string why = status.is_object()
                          ? rt::string_or_empty(rt::access(status, names::HYPERLABEL::Msg::DESCRIPTION()))
                          : std::string();
    const std::string file = clerks_name(folder_ + name_);
    util::error_box(reason.empty() ? "Can not Write " + file + (why.empty() ? std::string() : " (" + why + ")")
                                   : with_reason("Can not Write " + file, reason));
    discard();
    return false;
}

OutputTable::Refusal OutputTable::refused_write() const {
    if (!writes_ || writes_->oscode() == 0) return {};
    return {clerks_name(writes_->filename()), failure_reason_of_errno(writes_->oscode())};
}

bool OutputTable::finish() { return finish_together({this}); }

bool OutputTable::finish_together(const std::vector<OutputTable*>& tables) {
    auto refuse = [&] {
        for (OutputTable* t : tables) t->discard();
        return false;
    };
    // Every table whole before any takes its name.
    for (OutputTable* t : tables)
        if (!t->written()) return refuse();
    std::vector<std::pair<std::string, std::string>> set;
    for (OutputTable* t : tables) set.push_back({t->folder_ + "~" + t->name_, t->folder_ + t->name_});
    std::string failed;
    if (const os::Status s = install_tables(set, &failed); !s.ok()) {
        util::error_box(with_reason("Can not Create " + clerks_name(failed), failure_reason(s.code)));
        return refuse();
    }
    for (OutputTable* t : tables) t->created_ = false;
    return true;
}

void OutputTable::discard() {
    close_made();
    if (table_) {
        table_->CLOSE();
        table_ = nullptr;
    }
    if (!created_) return;
    const std::string work = "~" + name_;
    erase_if_there(folder_ + work);
    erase_if_there(folder_ + stem_of(work) + ".CDX");
    created_ = false;
}

bool DocumentTwins::belongs(const std::string& key, int32_t header_day, int32_t line_day) const {
    return belongs(dates(key), header_day, line_day);
}

const std::vector<int32_t>* DocumentTwins::dates(const std::string& key) const {
    auto it = dates_.find(key);
    return it == dates_.end() ? nullptr : &it->second;
}

bool DocumentTwins::belongs(const std::vector<int32_t>* ds, int32_t header_day, int32_t line_day) {
    if (!ds || ds->size() < 2) return true;
    if (std::find(ds->begin(), ds->end(), line_day) != ds->end()) return header_day == line_day;
    return header_day == *std::min_element(ds->begin(), ds->end());
}

size_t number_order_on(DBFSERVER& t, const core::Order& order) {
    dbf::WorkArea* a = t.used() ? t.area() : nullptr;
    const std::string tag = order.natural() ? std::string() : rt::string_or_name(order.value());
    if (!a || tag.empty()) return 0;
    const size_t n = a->order_pos(tag);
    if (n == 0) return 0;
    try {
        return dbf::order_fault(*a, n).empty() ? n : 0;
    } catch (const rt::Error&) {
        return 0;
    }
}

int keys_in_order(DBFSERVER& t, size_t n, const std::string& key) {
    dbf::WorkArea* a = t.used() ? t.area() : nullptr;
    // Asked once a document: the list's room kept from one to the next.
    thread_local std::vector<uint32_t> records;
    if (!a || n == 0 || a->records_of_key(n, key, 2, records) != 1) return 2;
    if (records.empty()) return 0;
    return records.size() == 1 && !t.eof() && static_cast<long>(records[0]) == t.recno() ? 1 : 2;
}

TwinDates::TwinDates(rt::Symbol cls, const rt::Value& file, const core::Order& order, DBFSERVER& headers, KeyOf key_of,
                     DayOf day_of)
    : headers_(headers),
      cls_(cls),
      file_(file),
      order_(order),
      order_n_(number_order_on(headers, order)),
      key_of_(std::move(key_of)),
      day_of_(std::move(day_of)) {
    if (!order_n_) open_by_key();
}

TwinDates::~TwinDates() {
    if (by_key_) by_key_->CLOSE();
}

void TwinDates::open_by_key() {
    by_key_ = core::make_table(cls_, {.file = rt::string_or_empty(file_)});
    if (!by_key_ || !by_key_->used()) {
        by_key_ = nullptr;
        // In its own order: the dates of a key are the same in any. A run
        // already walking the headers goes on from where it stood.
        const long at = headers_.recno();
        const bool started = order_n_ != 0;
        gather(headers_);
        if (started) headers_.go_to(at);
        return;
    }
    if (!vrq::order_problem(*by_key_, "", order_).empty()) gather_unordered();
}

void TwinDates::gather(DBFSERVER& t) {
    all_ = std::make_unique<DocumentTwins>();
    core::Walk w(t);
    for (; w.on(); w.next()) all_->add(key_of_(t), day_of_(t));
    transfer::walk_ended(w, t);
}

void TwinDates::gather_unordered() {
    by_key_->lib_setorder(rt::Value(0));
    gather(*by_key_);
}

const std::vector<int32_t>* TwinDates::dates(const std::string& key, int32_t day) {
    if (!all_ && order_n_) {
        // The run's own document the only one of its key: its date alone.
        if (keys_in_order(headers_, order_n_, key) == 1 && key_of_(headers_) == key && day_of_(headers_) == day) {
            days_.assign(1, day);
            return &days_;
        }
        if (!by_key_) open_by_key();
    }
    if (!all_) {
        days_.clear();
        by_key_->seek(rt::Value(key), false);
        core::Walk w(*by_key_, false);
        for (; w.on() && key_of_(*by_key_) == key; w.next()) days_.push_back(day_of_(*by_key_));
        transfer::walk_ended(w, *by_key_);
        if (std::find(days_.begin(), days_.end(), day) != days_.end()) return &days_;
        gather_unordered();  // the order does not lead to the run's own document: trust it no more
    }
    return all_->dates(key);
}

bool TakenLines::first(const std::string& key, const std::vector<int32_t>* dates, long recno) {
    if (!dates || dates->size() < 2) return true;  // a key of one document: each line is met once
    if (key != key_) {
        key_ = key;
        taken_.clear();
    }
    return taken_.insert(recno).second;
}

namespace {

std::atomic<ProgressWindowMaker> progress_window_maker{nullptr};

}  // namespace

void set_progress_window(ProgressWindowMaker make) { progress_window_maker = make; }

ProgressSteps::ProgressSteps(int steps) : steps_(steps) {
    const ProgressWindowMaker make = progress_window_maker;
    if (!make) return;
    win_ = make(GOMAINWINDOW);
    if (win_) rt::send(*win_, gui::msg::SHOW());
}

ProgressSteps::~ProgressSteps() { close(); }

void ProgressSteps::step(int n, const char* title, const char* message) {
    if (win_)
        rt::send(
            *win_, names::core::msg::UPDATEVALUE(),
            {rt::Value(n), rt::Value(steps_), rt::Value(title), rt::Value(false), rt::Value(), rt::Value(message)});
}

void ProgressSteps::close() {
    if (win_) rt::send(*win_, gui::msg::DESTROY());
    win_ = nullptr;
}

}  // namespace transfer

#include "core/turn.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <map>
#include <thread>
#include <vector>

#include "core/ui.h"
#include "core/undolog.h"
#include "platform/dbf/claim.h"
#include "platform/dbf/files.h"
#include "platform/os/paths.h"
#include "platform/runtime/faultstep.h"
#include "platform/runtime/settings.h"
#include "util/context.h"

namespace core {

namespace turn_cpp {

// The door and the turn: bytes past any other lock of the file (a voucher
// key of the ledger's lock file is below the door), as the place's row of
// the lock table gives them.
unsigned long long door_of(const TurnPlace& place) { return locks::lock(place.lock).byte; }
unsigned long long turn_of(const TurnPlace& place) { return locks::lock(place.lock).byte + 1; }

// What this process holds of one place, on its own descriptor of the
// place's lock file (a child made by fork shares its parent's open file
// and so its locks: it opens the file again).
struct Held {
    pid_t owner = 0;
    std::string path;
    int fd = -1;
    int writers = 0, recounts = 0;
};

std::map<const TurnPlace*, Held>& all_held() {
    static std::map<const TurnPlace*, Held> all;
    return all;
}

Held& held_at(const TurnPlace& place) { return all_held()[&place]; }

std::string lock_file(const TurnPlace& place) {
    std::string folder = os::resolve(rt::settings().default_dir);
    if (folder.empty()) folder = ".";
    if (folder.back() != '/') folder += '/';
    return folder + locks::lock(place.lock).file;
}

// The place's descriptor in this process, opened again for another folder
// when nothing is held on the one it has.
Held& held_here(const TurnPlace& place) {
    Held& h = held_at(place);
    const std::string path = lock_file(place);
    if (h.owner != ::getpid() || (h.path != path && h.writers == 0 && h.recounts == 0)) {
        // A copy of the parent's descriptor holds none of this process's
        // locks; one of this process is closed only with nothing held.
        if (h.fd >= 0) ::close(h.fd);
        h = Held{};
        h.owner = ::getpid();
        h.path = path;
        h.fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0664);
    }
    return h;
}

// One byte taken within `seconds`, tried again at growing pauses.
bool lock_within(int fd, unsigned long long byte, bool exclusive, double seconds) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    std::chrono::microseconds pause(100);
    for (;;) {
        if (dbf::try_lock(fd, byte, 1, exclusive)) return true;
        if (std::chrono::steady_clock::now() >= until) return false;
        std::this_thread::sleep_for(pause);
        if (pause < std::chrono::milliseconds(5)) pause *= 2;
    }
}

// A writer through the door, which a recount waiting for its turn or
// holding it keeps shut: in rounds of the table layer's lock wait, the user
// asked after each whether to wait on. FALSE when the wait was given up.
bool enter_as_writer(const TurnPlace& place, Held& h) {
    bool waited = false;
    if (!dbf::try_lock(h.fd, door_of(place), 1, false)) {
        rt::stop_point(place.writer_stop);
        const double round = std::max(1000u, dbf::lock_wait_ms()) / 1000.0;
        ui().status_text(place.waiting);
        waited = true;
        while (!lock_within(h.fd, door_of(place), false, round)) {
            ui().status_text("");
            if (!ui().yes_no_box(GOMAINWINDOW, place.caption, place.question)) return false;
            ui().status_text(place.waiting);
        }
    }
    if (waited) ui().status_text("");
    // Past the door the turn is held alone only by a recount letting go of
    // it (the door first), for a moment.
    const bool in = lock_within(h.fd, turn_of(place), false, 60);
    dbf::unlock(h.fd, door_of(place), 1);
    return in;
}

// A give-back of a dead writer's work: a few seconds at the door, else it
// is left for the next one.
bool enter_to_give_back(const TurnPlace& place, Held& h) {
    const bool at_once = dbf::try_lock(h.fd, door_of(place), 1, false);
    if (!at_once) rt::stop_point(place.writer_stop);
    if (!at_once && !lock_within(h.fd, door_of(place), false, 3)) return false;
    const bool in = lock_within(h.fd, turn_of(place), false, 3);
    dbf::unlock(h.fd, door_of(place), 1);
    return in;
}

// A recount's turn: at once when no writer is inside, else the door shut
// and the writers inside waited for a few seconds.
bool enter_alone(const TurnPlace& place, Held& h) {
    if (dbf::try_lock(h.fd, door_of(place), 1, true)) {
        if (dbf::try_lock(h.fd, turn_of(place), 1, true)) return true;
        dbf::unlock(h.fd, door_of(place), 1);
    }
    rt::stop_point(place.recount_stop);
    if (!lock_within(h.fd, door_of(place), true, 5)) return false;
    if (lock_within(h.fd, turn_of(place), true, 5)) return true;
    dbf::unlock(h.fd, door_of(place), 1);
    return false;
}

// Whether the folder of the place's lock file holds what a dead recount
// left (looked at from inside the turn).
bool left_behind(const TurnPlace& place, const Held& h) {
    if (!place.left_behind || !place.give_back) return false;
    return place.left_behind(h.path.substr(0, h.path.rfind('/') + 1));
}

// A writer's first entry: through the door; then, when a dead recount's
// work is found inside, out again while it is given back in the turn
// alone, and in once more. FALSE when the writer did not get in or the work
// could not all be given back (a recount dying again each time gives up
// after a few rounds too).
bool enter_writing(const TurnPlace& place, Held& h, Turn::Kind kind) {
    for (int round = 0;; ++round) {
        if (!(kind == Turn::Kind::Writer ? enter_as_writer(place, h) : enter_to_give_back(place, h))) return false;
        if ((place.writers_look && kind != Turn::Kind::Writer) || !left_behind(place, h)) return true;
        dbf::unlock(h.fd, turn_of(place), 1);
        if (round == 2 || !place.give_back()) return false;
    }
}

std::vector<std::function<void()>>& stock_give_backs() {
    static std::vector<std::function<void()>> all;
    return all;
}

}  // namespace turn_cpp

using namespace turn_cpp;

Turn::Turn(const TurnPlace& place, Kind kind) : place_(place), kind_(kind) {
    // A change of this station that could not be given back (a full disk)
    // is tried again before its next writer or recount goes on (it holds
    // its writer's turns till then). While it cannot be, no writer of this
    // station moves anything beside it (one without a change log of its own
    // would write on); a recount is kept out by the turn its writer keeps,
    // or by its own log.
    if (kind != Kind::GiveBack) {
        const bool given_back = UndoLog::give_back_kept();
        if (!given_back && kind == Kind::Writer) return;
    }
    Held& h = held_here(place);
    if (h.fd < 0) return;
    if (kind != Kind::Recount) {
        if (h.writers == 0 && h.recounts == 0) {
            if (!enter_writing(place, h, kind)) return;
            locks::taken(place.lock, false, kind == Kind::GiveBack);
        }
        ++h.writers;
    } else {
        // A process inside as a writer would wait for itself.
        if (h.recounts == 0 && h.writers > 0) return;
        if (h.recounts == 0) {
            if (!enter_alone(place, h)) return;
            locks::taken(place.lock, true);
        }
        ++h.recounts;
    }
    held_ = true;
}

Turn::~Turn() {
    if (!held_) return;
    Held& h = held_at(place_);
    if (h.owner != ::getpid() || h.fd < 0) return;
    int& count = kind_ == Kind::Recount ? h.recounts : h.writers;
    if (--count > 0) return;
    if (kind_ == Kind::Recount) {
        dbf::unlock(h.fd, door_of(place_), 1);
        locks::let_go(place_.lock);
        // A writer of this process still inside keeps its share.
        if (h.writers > 0) {
            dbf::try_lock(h.fd, turn_of(place_), 1, false);
            locks::taken(place_.lock, false, true);
        } else {
            dbf::unlock(h.fd, turn_of(place_), 1);
        }
    } else if (h.recounts == 0) {
        dbf::unlock(h.fd, turn_of(place_), 1);
        locks::let_go(place_.lock);
    }
}

std::shared_ptr<void> keep_writer_turns() {
    std::vector<const TurnPlace*> places;
    for (auto& [place, h] : all_held())
        if (h.owner == ::getpid() && h.fd >= 0 && h.writers > 0) {
            ++h.writers;
            places.push_back(place);
        }
    if (places.empty()) return nullptr;
    const pid_t owner = ::getpid();
    return std::shared_ptr<void>(new int(0), [places, owner](int* p) {
        delete p;
        // A child made by fork holds none of its parent's turns.
        if (::getpid() != owner) return;
        for (const TurnPlace* place : places) {
            Held& h = held_at(*place);
            if (h.owner != owner || h.fd < 0 || --h.writers > 0) continue;
            if (h.recounts > 0) continue;
            dbf::unlock(h.fd, turn_of(*place), 1);
            locks::let_go(place->lock);
        }
    });
}

namespace turn_cpp {

// The tables whose quantities the recounts of stock set, or whose lines
// they sum and add: a dead writer's change log naming one of them (a
// recount's above all, which held the turn alone) is given back before a
// writer of stock goes on.
const std::vector<std::string>& stock_classes() {
    static const std::vector<std::string> all{"STKLOC", "BATCH", "PRODUCT", "EXBATCH", "STOCK"};
    return all;
}

bool stock_left_behind(const std::string& folder) { return UndoLog::cut_short_naming(folder, stock_classes()); }

// What dead recounts and writers of stock left, given back by the holder of
// the turn alone (none is under way now, and every give-back holds the
// turn shared).
void give_back_held_alone() {
    UndoLog::recover_cut_short();
    for (const auto& give_back : stock_give_backs()) give_back();
}

bool give_back_stock() {
    const StockTurn turn(Turn::Kind::Recount);
    if (!turn.held()) return false;
    give_back_held_alone();
    std::string folder = os::resolve(rt::settings().default_dir);
    if (folder.empty()) folder = ".";
    if (folder.back() != '/') folder += '/';
    return !stock_left_behind(folder);
}

}  // namespace turn_cpp

const TurnPlace& stock_turn_place() {
    static const TurnPlace place{locks::Id::StockTurn,
                                 "Waiting for the stock being recounted at another station",
                                 "Stock",
                                 "The stock is being recounted at another station.\r\nKeep waiting?",
                                 "stock recounted",
                                 "stock awaited",
                                 stock_left_behind,
                                 give_back_stock,
                                 true};
    return place;
}

std::unique_ptr<StockTurn> stock_recount_turn() {
    auto turn = std::make_unique<StockTurn>(Turn::Kind::Recount);
    if (!turn->held()) return nullptr;
    give_back_held_alone();
    rt::stop_point("stock recount under way");
    return turn;
}

std::string stock_recount_refused(const std::string& task) {
    // A station that keeps a change it could not give back keeps its
    // writer's turns with it: the turn is held for that change, not by
    // stock being moved.
    const std::string kept = UndoLog::kept_refusal(task);
    if (!kept.empty()) return kept;
    return "Stock is being moved at another station: " + task + " can run once it is written. Nothing was changed.";
}

std::string stock_recounted(const std::string& what) {
    const std::string kept = UndoLog::kept_cause(true);
    if (!kept.empty()) return kept + ": " + what + ". Nothing was changed.";
    return "The stock is being recounted at another station: " + what + ".";
}

std::string stock_recount_cause() {
    std::string kept = UndoLog::kept_cause(true);
    if (kept.empty()) return "the stock is being recounted at another station";
    kept[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(kept[0])));
    return kept;
}

void add_stock_give_back(std::function<void()> give_back) { stock_give_backs().push_back(std::move(give_back)); }

}  // namespace core

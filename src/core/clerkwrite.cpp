#include "core/clerkwrite.h"

#include <optional>
#include <thread>
#include <vector>

#include "core/context.h"
#include "core/ui.h"
#include "platform/runtime/error.h"

namespace core {

namespace clerkwrite_cpp {

// The errors the engine raises when a write fails or a failed write left a
// table or index unusable: the write's own refusal stands for them.
bool engine_error(const rt::Error& e) {
    switch (e.gencode) {
        case rt::EG_WRITE:
        case rt::EG_CREATE:
        case rt::EG_READ:
        case rt::EG_CLOSE:
        case rt::EG_CORRUPTION:
        case rt::EG_NOTABLE:
        case rt::EG_NOORDER:
            return true;
        default:
            return false;
    }
}

constexpr const char* kFullDisk = "the disk may be full";

}  // namespace clerkwrite_cpp

using namespace clerkwrite_cpp;

std::string with_full_disk_word(const std::string& text) {
    if (text.find(kFullDisk) != std::string::npos) return text;
    std::string out = text;
    while (!out.empty() && (out.back() == ' ' || out.back() == '\n' || out.back() == '\r')) out.pop_back();
    if (!out.empty() && out.back() != '.') out += '.';
    return out + (out.empty() ? "" : " ") + "A write failed on the way (" + kFullDisk + ").";
}

namespace clerkwrite_cpp {

thread_local std::vector<ClerkWrite*> t_writes;

// The Ui while a write lives: its error boxes on its own thread held,
// everything else passed on.
class HoldingUi final : public Ui {
public:
    explicit HoldingUi(Ui& outer) : outer_(outer), thread_(std::this_thread::get_id()) {}
    std::vector<std::string> held;
    Ui& outer() { return outer_; }
    // A work of many steps holds nothing: a box comes when it is shown,
    // but none once the engine's errors came (its one word stands for it).
    const unsigned long* passing = nullptr;

    void error_box(const rt::Value& owner, const std::string& text) override {
        if (std::this_thread::get_id() != thread_) return outer_.error_box(owner, text);
        if (passing) {
            if (*passing == 0) outer_.error_box(owner, text);
            return;
        }
        if (owner_.is_nil()) owner_ = owner;
        held.push_back(text);
    }
    const rt::Value& owner() const { return owner_; }
    void info_box(const rt::Value& o, const std::string& c, const std::string& t) override { outer_.info_box(o, c, t); }
    void warning_box(const rt::Value& o, const std::string& c, const std::string& t) override {
        outer_.warning_box(o, c, t);
    }
    bool yes_no_box(const rt::Value& o, const std::string& c, const std::string& t, bool esc) override {
        return outer_.yes_no_box(o, c, t, esc);
    }
    bool ok_cancel_box(const rt::Value& o, const std::string& c, const std::string& t, bool esc) override {
        return outer_.ok_cancel_box(o, c, t, esc);
    }
    bool retry_cancel_box(const rt::Value& o, const std::string& c, const std::string& t) override {
        return outer_.retry_cancel_box(o, c, t);
    }
    void log_error_box(const rt::Value& o, const std::string& t) override { outer_.log_error_box(o, t); }
    void status_text(const std::string& t) override { outer_.status_text(t); }
    bool select_rows(const rt::Value& o, const rt::Array& ch, const rt::Array& rows, const std::string& c, int l,
                     int w) override {
        return outer_.select_rows(o, ch, rows, c, l, w);
    }
    bool select_rows_at(const rt::Value& o, const rt::Array& ch, const rt::Array& rows, const std::string& c,
                        const rt::Value& at, int l, int w) override {
        return outer_.select_rows_at(o, ch, rows, c, at, l, w);
    }
    void run_progress(const rt::Value& o, const std::string& c, bool q,
                      const std::function<void(Progress&)>& work) override {
        outer_.run_progress(o, c, q, work);
    }
    void run_steps_progress(const rt::Value& o, const std::string& c, bool q,
                            const std::function<void(Progress&)>& work) override {
        outer_.run_steps_progress(o, c, q, work);
    }
    PasswordMatch ask_password(const rt::Value& o, const std::string& a, const std::string& b,
                               const std::string& c) override {
        return outer_.ask_password(o, a, b, c);
    }
    void sleep_ms(unsigned ms) override { outer_.sleep_ms(ms); }
    int screen_width() override { return outer_.screen_width(); }
    int screen_height() override { return outer_.screen_height(); }

private:
    Ui& outer_;
    std::thread::id thread_;
    rt::Value owner_;
};

}  // namespace clerkwrite_cpp

struct ClerkWrite::Impl {
    std::string what, verb;
    bool tells = true;
    unsigned long gathered = 0;
    bool ended = false;
    std::string once;
    std::optional<HoldingUi> holding;
    std::optional<UiScope> ui_scope;
    std::optional<rt::ErrorHandlerScope> handler;
};

ClerkWrite::ClerkWrite(std::string what, std::string verb, bool tells) : impl_(new Impl) {
    impl_->what = std::move(what);
    impl_->verb = std::move(verb);
    impl_->tells = tells;
    impl_->holding.emplace(ui());
    impl_->ui_scope.emplace(*impl_->holding);
    const rt::ErrorHandler outer = rt::error_handler();
    impl_->handler.emplace([outer](rt::Error& e) -> rt::Value {
        if (!engine_error(e)) {
            if (!outer) throw e;
            return outer(e);
        }
        // Every write under way on the thread met it: an outer one holds
        // the inner one's box and knows that the disk failed it.
        for (ClerkWrite* w : t_writes) ++w->impl_->gathered;
        return rt::Value(false);
    });
    t_writes.push_back(this);
}

ClerkWrite::~ClerkWrite() {
    try {
        if (!impl_->ended) end(true, nullptr);
    } catch (...) {
    }
    for (auto it = t_writes.begin(); it != t_writes.end(); ++it)
        if (*it == this) {
            t_writes.erase(it);
            break;
        }
}

void ClerkWrite::say_once_when_failed(std::string word) {
    impl_->once = std::move(word);
    impl_->holding->passing = &impl_->gathered;
}

std::string opening_on_full_disk() {
    return std::string("A write failed while the company was opened (") + kFullDisk +
           "): make room on the disk, then open the company again.";
}

bool ClerkWrite::failed() const { return impl_->gathered > 0; }

std::string ClerkWrite::not_done() const {
    return std::string("A write failed (") + kFullDisk + "): " + impl_->what + " was not " + impl_->verb + ".";
}

bool ClerkWrite::end(bool done, std::string* error) {
    if (impl_->ended) return done;
    impl_->ended = true;
    HoldingUi& h = *impl_->holding;
    const std::vector<std::string> held = std::move(h.held);
    const rt::Value owner = h.owner().is_nil() ? GOMAINWINDOW : h.owner();
    // From here on the boxes go where they went before the write.
    impl_->handler.reset();
    impl_->ui_scope.reset();
    for (auto it = t_writes.begin(); it != t_writes.end(); ++it)
        if (*it == this) {
            t_writes.erase(it);
            break;
        }
    Ui& out = ui();
    if (!impl_->once.empty() && failed()) {
        out.error_box(owner, impl_->once);
        return done;
    }
    if (done) {
        // Done is the writer's judgement, which looks at the errors that
        // matter to it (a voucher's journal stays for one met inside it):
        // one met after the write stood (a balance written again with the
        // value it held) takes nothing from it.
        for (const std::string& t : held) out.error_box(owner, t);
        return true;
    }
    std::string text = !held.empty() ? held.front() : error ? *error : std::string();
    if (failed()) text = text.empty() ? not_done() : with_full_disk_word(text);
    if (error && !text.empty()) *error = text;
    // A refusal the writer leaves to its caller (a voucher it found wrong
    // before it wrote) stays the caller's to show.
    if (impl_->tells && !held.empty()) out.error_box(owner, text);
    return false;
}

}  // namespace core

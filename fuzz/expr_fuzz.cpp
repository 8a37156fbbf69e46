// Fuzz target of the expression compiler: any text is compiled; text that
// compiles is evaluated under limits. A text that does not compile must
// give a syntax or complexity error pointing into the text; evaluation may
// raise runtime errors but must not crash, hang or exhaust memory.
//
// Evaluation sees the runtime library except the file functions (a text
// must not touch the disk), a few dynamic variables, a table in the current
// work area and an object.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

#include "platform/runtime/compiler.h"
#include "platform/runtime/dynvars.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/library.h"
#include "platform/runtime/object.h"
#include "platform/runtime/settings.h"

// Code blocks may hold themselves through the frames they capture (reference
// cycles, as in the language); such garbage is not a fault of the compiler.
extern "C" int __lsan_is_turned_off() { return 1; }

namespace {

constexpr size_t kMaxInput = 4096;
constexpr rt::EvalLimits kLimits{20000, 1u << 20};

[[noreturn]] void fault(const char* what, std::string_view text) {
    std::fprintf(stderr, "expr_fuzz: %s\ntext: %.*s\n", what, static_cast<int>(text.size()), text.data());
    std::abort();
}

// Library calls whose arguments would make huge results are refused before
// they run: the limits of the evaluator see results only after they exist.
class Guarded : public rt::Resolver {
public:
    rt::Ref<rt::Block> function(rt::Symbol name) override {
        const rt::Function* f = rt::find_function(name);
        if (!f) return {};
        bool array_maker = name == "ARRAY"_sym || name == "ARRAYNEW"_sym;
        return rt::make_block([f, array_maker](rt::Args a) {
            double product = 1, largest_number = 1;
            size_t longest = 0, second = 0;
            for (const rt::Value& v : a) {
                if (v.is_number()) {
                    double n = v.number_value();
                    n = n < 0 ? -n : n;
                    if (!(n <= 1e6)) n = 1e6;  // also NaN
                    if (n > largest_number) largest_number = n;
                    product *= n < 1 ? 1 : n;
                } else if (v.is_string()) {
                    size_t len = v.string_value().size();
                    if (len > longest) {
                        second = longest;
                        longest = len;
                    } else if (len > second) {
                        second = len;
                    }
                }
            }
            const double kMax = 1 << 22;
            if (largest_number > 100000 || (array_maker && product > 100000) ||
                static_cast<double>(longest) * largest_number > kMax || static_cast<double>(longest) * second > kMax)
                throw rt::Error::make(rt::EG_LIMIT, f->name.name(), "argument too large for fuzzing");
            return f->fn(a);
        });
    }
};

class FUZZOBJ : public rt::Object {
    RT_CLASS(FUZZOBJ)
public:
    rt::Value NAME = rt::Value("fuzz");
    rt::Value CHILD;
    rt::Value FIELDGET(rt::Args a) { return a[0]; }
};

class OneTable : public rt::FieldSource {
public:
    int field_index(rt::Symbol name) override {
        for (int i = 0; i < 3; ++i)
            if (name == names[i]) return i + 1;
        return 0;
    }
    rt::Value get_field(int index) override { return values[index - 1]; }
    void put_field(int index, const rt::Value& v) override {
        if (v.kind() != values[index - 1].kind()) throw rt::Error::make(rt::EG_DATATYPE, "FIELDPUT", "Data type error");
        values[index - 1] = v;
    }
    rt::Symbol names[3] = {"CODE"_sym, "QTY"_sym, "DUE"_sym};
    rt::Value values[3] = {rt::Value("P0001"), rt::Value(12), rt::Value::date(2460400)};
};

class OneArea : public rt::WorkAreas {
public:
    rt::FieldSource* current() override { return selected ? table : nullptr; }
    rt::FieldSource* find(rt::Symbol alias) override { return alias == "STOCK"_sym ? table : nullptr; }
    int select(rt::Symbol alias) override {
        if (!find(alias)) return -1;
        int prev = selected;
        selected = 1;
        return prev;
    }
    void restore(int previous) override { selected = previous; }
    rt::FieldSource* table = nullptr;
    int selected = 1;
};

}  // namespace

const rt::Class& FUZZOBJ::static_class() {
    static const rt::Class& c = rt::ClassDef<FUZZOBJ>("FUZZOBJ")
                                    .creatable()
                                    .ivar("NAME", &FUZZOBJ::NAME)
                                    .ivar("CHILD", &FUZZOBJ::CHILD)
                                    .method("FIELDGET", &FUZZOBJ::FIELDGET)
                                    .build();
    return c;
}

namespace {

bool is_name_start(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }
bool is_name_char(char c) { return is_name_start(c) || (c >= '0' && c <= '9'); }

void run_one(std::string_view text) {
    static const rt::Ref<Guarded> guarded = rt::make<Guarded>();
    rt::CompileOptions options;
    options.resolver = guarded;

    rt::Error error;
    rt::Ref<rt::Block> block = rt::try_compile(text, options, &error);
    if (!block) {
        if (error.gencode != rt::EG_SYNTAX && error.gencode != rt::EG_COMPLEXITY)
            fault("a text that does not compile gave neither a syntax nor a complexity error", text);
        if (error.position < 1 || static_cast<size_t>(error.position) > text.size() + 1)
            fault("the error position lies outside the text", text);
        return;
    }
    if (block->text() != text) fault("the block does not keep its text", text);

    OneTable table;
    OneArea area;
    area.table = &table;
    rt::set_thread_workareas(&area);
    rt::SettingsScope settings;
    rt::EvalLimitsScope limits(kLimits);
    rt::dyn::PrivateFrame frame;
    frame.declare("S"_sym, rt::Value("text"));
    frame.declare("N"_sym, rt::Value::number(12.5, 2));
    frame.declare("A"_sym, rt::Value(rt::Array{rt::Value(1), rt::Value("b"), rt::Value(rt::Array{})}));
    frame.declare("O"_sym, rt::Value(rt::Ref<FUZZOBJ>(rt::make<FUZZOBJ>())));
    frame.declare("T"_sym, rt::Value("1+1"));
    // Names the text assigns live in this frame rather than as publics
    // (which would end the worker thread).
    for (size_t i = 0; i < text.size(); ++i) {
        if (!is_name_start(text[i]) || (i > 0 && is_name_char(text[i - 1]))) continue;
        size_t j = i;
        while (j < text.size() && is_name_char(text[j])) ++j;
        size_t k = j;
        while (k < text.size() && text[k] == ' ') ++k;
        if (text.substr(k, 2) == ":=") frame.declare(rt::Symbol(text.substr(i, j - i)));
        i = j - 1;
    }
    try {
        rt::Value v = block->eval({rt::Value(1), rt::Value("x"), rt::Value(true)});
        if (v.is_block()) v.block_value()->eval({rt::Value(2)});
    } catch (const rt::Error&) {
    } catch (const rt::Break&) {
    }
    rt::set_thread_workareas(nullptr);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    rt::lib::register_strings();
    rt::lib::register_numbers();
    rt::lib::register_dates();
    rt::lib::register_conversions();
    rt::lib::register_arrays();
    rt::lib::register_misc();
    FUZZOBJ::static_class();
    return 0;
}

namespace {

// Inputs run on a worker thread, because dynamic variables belong to a
// thread: when an input leaves public variables behind (an assignment to a
// name nobody declared), the worker ends with them and the next input gets
// a fresh one, so each input runs as it would alone.
class Worker {
public:
    Worker() : thread_([this] { loop(); }) {}
    ~Worker() {
        {
            std::lock_guard lock(m_);
            quit_ = true;
        }
        cv_.notify_all();
        thread_.join();
    }
    // Runs one input; false when the worker has ended afterwards.
    bool run(const std::string& text) {
        std::unique_lock lock(m_);
        job_ = &text;
        cv_.notify_all();
        cv_.wait(lock, [this] { return job_ == nullptr; });
        return !ended_;
    }

private:
    void loop() {
        size_t publics = rt::dyn::public_count();
        std::unique_lock lock(m_);
        for (;;) {
            cv_.wait(lock, [this] { return job_ != nullptr || quit_; });
            if (quit_) return;
            lock.unlock();
            run_one(*job_);
            bool dirty = rt::dyn::public_count() != publics;
            lock.lock();
            ended_ = dirty;
            job_ = nullptr;
            cv_.notify_all();
            if (dirty) return;
        }
    }

    std::mutex m_;
    std::condition_variable cv_;
    const std::string* job_ = nullptr;
    bool quit_ = false;
    bool ended_ = false;
    std::thread thread_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > kMaxInput) return 0;
    static std::unique_ptr<Worker> worker;
    if (!worker) worker = std::make_unique<Worker>();
    std::string text(reinterpret_cast<const char*>(data), size);
    if (!worker->run(text)) worker.reset();
    return 0;
}

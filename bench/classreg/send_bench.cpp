// Messages by symbol: rt::send, rt::access and rt::assign on a class four
// levels below OBJECT, for a method of the class itself and one of its
// farthest base, a typed method, a lambda method, an instance variable and a
// typed access. Registration's compile cost is measured by bench/classreg/run.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/runtime/object.h"

namespace {

// Base of a four-class chain that ends in BLEAF. ROOTMETHOD is registered here and nowhere below,
// so sending it to a BLEAF resolves to a method three classes up.
class BLEVEL1 : public rt::Object {
    RT_CLASS(BLEVEL1)
public:
    rt::Value ROOTMETHOD(rt::Args a) { return a.empty() ? rt::Value() : a[0]; }
};
class BLEVEL2 : public BLEVEL1 {
    RT_CLASS(BLEVEL2)
};
class BLEVEL3 : public BLEVEL2 {
    RT_CLASS(BLEVEL3)
};
class BLEAF : public BLEVEL3 {
    RT_CLASS(BLEAF)
public:
    rt::Value CASH{1};
    int32_t counter = 0;
    // The timed sends pass 7, so they return a[0]; CASH is returned only for an empty argument
    // list.
    rt::Value LEAFMETHOD(rt::Args a) { return a.empty() ? CASH : a[0]; }
    // Takes and returns plain C++ types rather than rt::Args and rt::Value, so a send also has to
    // convert. With the benchmark's argument 7 the result is false.
    bool SEEK(const rt::Value& key) { return key.is_nil(); }
    int32_t count() const { return counter; }
};

const rt::Class& BLEVEL1::static_class() {
    static const rt::Class& c =
        rt::ClassDef<BLEVEL1>("BLEVEL1").creatable().method("ROOTMETHOD", &BLEVEL1::ROOTMETHOD).build();
    return c;
}
const rt::Class& BLEVEL2::static_class() {
    static const rt::Class& c = rt::ClassDef<BLEVEL2>("BLEVEL2", BLEVEL1::static_class()).creatable().build();
    return c;
}
const rt::Class& BLEVEL3::static_class() {
    static const rt::Class& c = rt::ClassDef<BLEVEL3>("BLEVEL3", BLEVEL2::static_class()).creatable().build();
    return c;
}
// Asking for the base's class in the constructor argument builds the chain from BLEVEL1 down,
// whichever class is requested first. The function-local static makes each build run once.
const rt::Class& BLEAF::static_class() {
    static const rt::Class& c =
        rt::ClassDef<BLEAF>("BLEAF", BLEVEL3::static_class())
            .creatable()
            .ivar("CASH", &BLEAF::CASH)
            .method("LEAFMETHOD", &BLEAF::LEAFMETHOD)
            .method("SEEK", &BLEAF::SEEK)
            .method("LAMBDA", std::function<rt::Value(BLEAF&, rt::Args)>([](BLEAF& o, rt::Args) { return o.CASH; }))
            .access("COUNT", &BLEAF::count)
            .build();
    return c;
}

// The static reference keeps one object alive for the whole run, so the returned BLEAF& stays
// valid. All benchmarks share it, and a value assigned by one is seen by those that run later.
BLEAF& leaf() {
    static rt::Ref<rt::Object> o = BLEAF::static_class().create({});
    return static_cast<BLEAF&>(*o);
}

// The symbol and the argument are made before the loop and stay out of the timing; the argument
// list is built anew in each pass and is timed.
void send(benchmark::State& state, const char* method) {
    BLEAF& o = leaf();
    rt::Symbol m(method);
    rt::Value arg(7);
    for (auto _ : state) benchmark::DoNotOptimize(rt::send(o, m, {arg}));
}

void BM_SendLeafMethod(benchmark::State& state) { send(state, "LEAFMETHOD"); }
void BM_SendRootMethod(benchmark::State& state) { send(state, "ROOTMETHOD"); }
void BM_SendTypedMethod(benchmark::State& state) { send(state, "SEEK"); }
void BM_SendLambdaMethod(benchmark::State& state) { send(state, "LAMBDA"); }

void BM_AccessIvar(benchmark::State& state) {
    BLEAF& o = leaf();
    rt::Symbol s("CASH");
    for (auto _ : state) benchmark::DoNotOptimize(rt::access(o, s));
}

void BM_AccessTyped(benchmark::State& state) {
    BLEAF& o = leaf();
    rt::Symbol s("COUNT");
    for (auto _ : state) benchmark::DoNotOptimize(rt::access(o, s));
}

// Leaves CASH at 3 instead of its initial 1 in the shared object.
void BM_AssignIvar(benchmark::State& state) {
    BLEAF& o = leaf();
    rt::Symbol s("CASH");
    rt::Value v(3);
    for (auto _ : state) benchmark::DoNotOptimize(rt::assign(o, s, v));
}

// No class in the chain registers this name, so the lookup finds no match among their methods.
void BM_MissingMethodLookup(benchmark::State& state) {
    BLEAF& o = leaf();
    rt::Symbol s("NOSUCHMETHOD");
    for (auto _ : state) benchmark::DoNotOptimize(rt::is_method(o, s));
}

BENCHMARK(BM_SendLeafMethod);
BENCHMARK(BM_SendRootMethod);
BENCHMARK(BM_SendTypedMethod);
BENCHMARK(BM_SendLambdaMethod);
BENCHMARK(BM_AccessIvar);
BENCHMARK(BM_AccessTyped);
BENCHMARK(BM_AssignIvar);
BENCHMARK(BM_MissingMethodLookup);

}  // namespace

BENCHMARK_MAIN();

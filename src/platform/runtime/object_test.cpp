// Class table entries held as plain member pointers (every common signature,
// on a class whose Object part does not start it), the
// adapted and lambda forms beside them, and the closing of the class tables.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <string>

#include "platform/runtime/object.h"
#include "platform/runtime/thread.h"

using namespace rt;

namespace {

// Comes first in PLAINKIT, so that its Object part sits at an offset and
// every member pointer needs its adjustment.
struct Ballast {
    virtual ~Ballast() = default;
    int64_t words[3] = {1, 2, 3};
};

class PLAINKIT : public Ballast, public Object {
    RT_CLASS(PLAINKIT)
public:
    Value NAME = Value("kit");
    bool FLAG = false;
    int32_t COUNT = 4;
    int64_t BIG = int64_t(1) << 40;
    double RATE = 2.5;
    std::string TITLE = "title";
    Symbol TAG = "TAGGED"_sym;
    Array LIST = Array{Value(1), Value(2)};

    Value ARGS(Args a) { return Value(static_cast<int32_t>(a.size()) + COUNT); }
    Value CONSTARGS(Args a) const { return a.empty() ? NAME : a[0]; }
    Value NONE() { return NAME; }
    bool TWO(const Value& a, const Value& b) { return a.is_nil() && b.is_nil(); }
    std::string LABEL() const { return TITLE + "/" + TAG.name(); }
    int32_t SUM3(const Value& a, const Value& b, const Value& c) const {
        int32_t n = 0;
        for (const Value* v : {&a, &b, &c}) n += v->is_nil() ? 100 : static_cast<int32_t>(v->as_int());
        return n;
    }
    void STORE(const Value& v) { NAME = v; }
    Array PAIR(const Value& a, const Value& b) { return Array{a, b}; }
    double HALF(const Value& v) { return v.as_number() / 2; }
    int64_t BIGGER() const { return BIG * 2; }
    Symbol TAGGED() const { return TAG; }
    Value EIGHT(const Value& a, const Value& b, const Value& c, const Value& d, const Value& e, const Value& f,
                const Value& g, const Value& h) {
        int32_t given = 0;
        for (const Value* v : {&a, &b, &c, &d, &e, &f, &g, &h}) given += v->is_nil() ? 0 : 1;
        return Value(given);
    }
    int32_t BUMP(int32_t by) { return COUNT += by; }  // a parameter of no common signature

    int32_t count() { return COUNT; }
    std::string caption() const { return "[" + TITLE + "]"; }
    Array items() const { return LIST; }
    void setcaption(const Value& v) { TITLE = v.is_string() ? std::string(v.string_value()) : "?"; }
    int32_t setcount(const Value& v) { return COUNT = static_cast<int32_t>(v.as_int()) * 10; }
};

// A C++ override of a registered virtual method: the plain entry of the
// base calls it, as a call through the member pointer does.
class PLAINKIDS : public PLAINKIT {
    RT_CLASS(PLAINKIDS)
public:
    virtual Value WHO(Args) { return Value("kit"); }
};
class PLAINKID : public PLAINKIDS {
    RT_CLASS(PLAINKID)
public:
    Value WHO(Args) override { return Value("kid"); }
};

}  // namespace

const Class& PLAINKIT::static_class() {
    using K = PLAINKIT;
    static const Class& c =
        ClassDef<K>("PLAINKIT")
            .creatable()
            .ivar("NAME", &K::NAME)
            .ivar("FLAG", &K::FLAG)
            .ivar("COUNT", &K::COUNT)
            .ivar("BIG", &K::BIG)
            .ivar("RATE", &K::RATE)
            .ivar("TITLE", &K::TITLE)
            .ivar("TAG", &K::TAG)
            .ivar("LIST", &K::LIST)
            .method("ARGS", &K::ARGS)
            .method("CONSTARGS", &K::CONSTARGS)
            .method("NONE", &K::NONE)
            .method("TWO", &K::TWO)
            .method("LABEL", &K::LABEL)
            .method("SUM3", &K::SUM3)
            .method("STORE", &K::STORE)
            .method("PAIR", &K::PAIR)
            .method("HALF", &K::HALF)
            .method("BIGGER", &K::BIGGER)
            .method("TAGGED", &K::TAGGED)
            .method("EIGHT", &K::EIGHT)
            .method("BUMP", &K::BUMP)
            .method("LAMBDA", std::function<Value(K&, Args)>([](K& k, Args a) { return Value(k.COUNT + 1); }))
            .access("COUNTACCESS", &K::count)
            .access("CAPTION", &K::caption)
            .access("ITEMS", &K::items)
            .access("WORDS", std::function<Value(K&)>([](K& k) { return Value(k.words[2]); }))
            .assign("CAPTION", &K::setcaption)
            .assign("COUNTACCESS", &K::setcount)
            .slot("SLOTTED", Value("first"))
            .build();
    return c;
}

const Class& PLAINKIDS::static_class() {
    static const Class& c =
        ClassDef<PLAINKIDS>("PLAINKIDS", PLAINKIT::static_class()).creatable().method("WHO", &PLAINKIDS::WHO).build();
    return c;
}

const Class& PLAINKID::static_class() {
    static const Class& c = ClassDef<PLAINKID>("PLAINKID", PLAINKIDS::static_class()).creatable().build();
    return c;
}

namespace {

// Numbers as plain numbers (their text depends on the SET DIGITS width).
std::string shown(const Value& v) {
    if (!v.is_number()) return v.to_text();
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.17g", v.number_value());
    return buf;
}

}  // namespace

TEST(ClassEntries, EverySignatureReachesItsMember) {
    PLAINKID::static_class();
    Ref<Object> o = create("PLAINKIT"_sym);
    struct Case {
        const char* method;
        std::vector<Value> args;
        const char* result;
    };
    const Case cases[] = {
        {"ARGS", {Value(1), Value(2)}, "6"},
        {"CONSTARGS", {}, "kit"},
        {"CONSTARGS", {Value("given")}, "given"},
        {"NONE", {}, "kit"},
        {"TWO", {}, ".T."},  // missing arguments arrive as NIL
        {"TWO", {Value(), Value(1)}, ".F."},
        {"LABEL", {}, "title/TAGGED"},
        {"SUM3", {Value(1), Value(2)}, "103"},
        {"SUM3", {Value(1), Value(2), Value(3), Value(4)}, "6"},  // extra arguments are left aside
        {"PAIR", {Value("a"), Value("b")}, "{[2]}"},
        {"HALF", {Value(5)}, "2.5"},
        {"BIGGER", {}, "2199023255552"},
        {"TAGGED", {}, "TAGGED"},
        {"EIGHT", {Value(1), Value(), Value(3), Value(4), Value(5), Value(6), Value(7), Value(8)}, "7"},
        {"BUMP", {Value(3)}, "7"},
        {"LAMBDA", {}, "8"},
        {"STORE", {Value("stored")}, "NIL"},
        {"NONE", {}, "stored"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(shown(send(*o, Symbol(c.method), Args(c.args))), c.result) << c.method;

    // Instance variables of each type read and assigned by name.
    struct Ivar {
        const char* name;
        const char* initial;
        Value assigned;
        const char* after;
    };
    const Ivar ivars[] = {
        {"FLAG", ".F.", Value(true), ".T."},
        {"COUNT", "7", Value(12), "12"},
        {"BIG", "1099511627776", Value(5), "5"},
        {"RATE", "2.5", Value(0.25), "0.25"},
        {"TITLE", "title", Value("new"), "new"},
        {"TAG", "TAGGED", Value("OTHER"_sym), "OTHER"},
        {"LIST", "{[2]}", Value(Array{Value(1)}), "{[1]}"},
        {"NAME", "stored", Value(Array{}), "{[0]}"},
        {"FLAG", ".T.", Value(), ".F."},  // NIL is the empty value of the member's type
        {"SLOTTED", "first", Value("second"), "second"},
    };
    for (const Ivar& v : ivars) {
        EXPECT_EQ(shown(access(*o, Symbol(v.name))), v.initial) << v.name;
        EXPECT_EQ(shown(assign(*o, Symbol(v.name), v.assigned)), shown(v.assigned)) << v.name;
        EXPECT_EQ(shown(access(*o, Symbol(v.name))), v.after) << v.name;
    }
    auto& kit = dynamic_cast<PLAINKIT&>(*o);
    EXPECT_EQ(kit.TITLE, "new");  // the C++ members themselves changed
    EXPECT_EQ(kit.words[0], 1);   // and nothing beside them

    // Accesses and assigns through member functions and a lambda.
    EXPECT_EQ(shown(access(*o, "COUNTACCESS"_sym)), "12");
    EXPECT_EQ(shown(assign(*o, "COUNTACCESS"_sym, Value(3))), "30");  // an assign's own result
    EXPECT_EQ(shown(access(*o, "COUNTACCESS"_sym)), "30");
    EXPECT_EQ(shown(assign(*o, "CAPTION"_sym, Value("cap"))), "cap");  // returns nothing: the value
    EXPECT_EQ(shown(access(*o, "CAPTION"_sym)), "[cap]");
    EXPECT_EQ(shown(access(*o, "ITEMS"_sym)), "{[1]}");
    EXPECT_EQ(shown(access(*o, "WORDS"_sym)), "3");
    EXPECT_TRUE(o->rt_class().has_access("CAPTION"_sym));
    EXPECT_TRUE(o->rt_class().has_assign("COUNTACCESS"_sym));
    EXPECT_FALSE(o->rt_class().has_access("COUNT"_sym));

    // A wrong kind into a typed member is an argument error, and the member keeps its value.
    EXPECT_THROW(assign(*o, "COUNT"_sym, Value("x")), Error);
    EXPECT_EQ(kit.COUNT, 30);

    // A copy made by the class copies the C++ members.
    Ref<Object> copy = clone(*o);
    ASSERT_TRUE(copy);
    EXPECT_EQ(shown(access(*copy, "TITLE"_sym)), "cap");

    // The base's entry for a virtual method reaches the C++ override.
    EXPECT_EQ(shown(send(*create("PLAINKIDS"_sym), "WHO"_sym)), "kit");
    EXPECT_EQ(shown(send(*create("PLAINKID"_sym), "WHO"_sym)), "kid");
    // The table entry itself, called as a function.
    const MethodFn* m = PLAINKIT::static_class().find_method("NONE"_sym);
    ASSERT_NE(m, nullptr);
    EXPECT_TRUE(static_cast<bool>(*m));
    EXPECT_EQ(shown((*m)(*o, {})), "{[0]}");
}

namespace {

// Marked members: rt_members() as the build writes it from the markers
// (the build reads library headers only, so a test's class writes its own).
class MARKED : public Object {
    RT_CLASS(MARKED)
    RT_IVAR(FIRST)
    RT_METHOD(INIT, DELETE_)
    RT_IVAR(SECOND)
public:
    Value FIRST, SECOND, THIRD;
    Value INIT(Args a) { return FIRST = a[0]; }
    Value DELETE_(Args) { return Value("deleted"); }
};
// Marks a member, but its static_class() forgets .declared().
class FORGETFUL : public Object {
    RT_CLASS(FORGETFUL)
    RT_METHOD(INIT)
public:
    Value INIT(Args) { return Value(); }
};

}  // namespace

void MARKED::rt_members(ClassDef<MARKED>& d) {
    d.ivar("FIRST", &MARKED::FIRST);
    d.method("INIT", &MARKED::INIT);
    d.method("DELETE", &MARKED::DELETE_);
    d.ivar("SECOND", &MARKED::SECOND);
}
const Class& MARKED::static_class() {
    static const Class& c =
        ClassDef<MARKED>("MARKED").creatable().ivar("ZERO", &MARKED::THIRD).declared().slot("LAST").build();
    return c;
}
const Class& FORGETFUL::static_class() {
    static const Class& c = ClassDef<FORGETFUL>("FORGETFUL").creatable().method("INIT", &FORGETFUL::INIT).build();
    return c;
}

TEST(ClassEntries, DeclaredEntersTheMarkedRowsAtItsPlace) {
    const Class& c = MARKED::static_class();
    EXPECT_TRUE(c.members_declared());
    EXPECT_EQ(c.ivar_names(), (std::vector<Symbol>{"ZERO"_sym, "FIRST"_sym, "SECOND"_sym, "LAST"_sym}));
    Ref<Object> o = create("MARKED"_sym, {Value(7)});
    EXPECT_EQ(access(*o, "FIRST"_sym).as_long(), 7);
    EXPECT_EQ(send(*o, "DELETE"_sym).string_value(), "deleted");
    EXPECT_FALSE(is_method(*o, "DELETE_"_sym));
    EXPECT_NO_THROW(require_declared(c, "MARKED"));

    const Class& f = FORGETFUL::static_class();
    EXPECT_FALSE(f.members_declared());
    try {
        require_declared(f, "::FORGETFUL");
        ADD_FAILURE() << "no error for a class that does not add its marked members";
    } catch (const std::logic_error& e) {
        EXPECT_NE(std::string(e.what()).find("::FORGETFUL"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find(".declared()"), std::string::npos) << e.what();
    }
}

namespace {

class LATECOMER : public Object {
    RT_CLASS(LATECOMER)
};

const char* kClosed = "Class tables are closed";

// The error text of f, or "" when it raised none.
template <class F>
std::string refusal(F f) {
    try {
        f();
    } catch (const Error& e) {
        return std::to_string(e.gencode) + " " + e.description;
    }
    return "";
}

}  // namespace

const Class& LATECOMER::static_class() {
    static const Class& c = ClassDef<LATECOMER>("LATECOMER").creatable().build();
    return c;
}

TEST(ClassTables, AJobThreadCannotChangeThem) {
    PLAINKIT::static_class();
    std::promise<std::string> define, extend;
    start_thread([&] {
        define.set_value(refusal([] { LATECOMER::static_class(); }));
        extend.set_value(refusal([] {
            const_cast<Class&>(PLAINKIT::static_class()).add_method("JOBMETHOD"_sym, [](Object&, Args) {
                return Value();
            });
        }));
    });
    auto d = define.get_future(), e = extend.get_future();
    ASSERT_EQ(d.wait_for(std::chrono::seconds(20)), std::future_status::ready);
    ASSERT_EQ(e.wait_for(std::chrono::seconds(20)), std::future_status::ready);
    std::string why = d.get();
    EXPECT_NE(why.find(std::to_string(EG_UNSUPPORTED) + " " + kClosed), std::string::npos) << why;
    EXPECT_NE(why.find("LATECOMER"), std::string::npos) << why;
    EXPECT_NE(why.find("thread"), std::string::npos) << why;
    why = e.get();
    EXPECT_NE(why.find("JOBMETHOD"), std::string::npos) << why;
    EXPECT_FALSE(is_class("LATECOMER"_sym));
    EXPECT_FALSE(is_method(*create("PLAINKIT"_sym), "JOBMETHOD"_sym));
}

// Freezing is for the whole process: these run in a child process of their own.
TEST(ClassTablesDeathTest, FrozenTablesRefuseNewClassesAndMethods) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            PLAINKIT::static_class();
            freeze_classes();
            std::string define = refusal([] { LATECOMER::static_class(); });
            std::string extend = refusal([] {
                const_cast<Class&>(PLAINKIT::static_class()).add_method("LATEMETHOD"_sym, [](Object&, Args) {
                    return Value();
                });
            });
            std::string again = refusal([] { register_class(PLAINKIT::static_class()); });
            std::fprintf(stderr, "define: %s\nextend: %s\nagain: %s\n", define.c_str(), extend.c_str(),
                         again.c_str());
            // What was registered before still works, from any thread.
            Ref<Object> o = create("PLAINKIT"_sym);
            std::promise<std::string> job;
            start_thread([&] { job.set_value(send(*o, "LABEL"_sym).to_text()); });
            bool works = job.get_future().get() == "title/TAGGED" && !is_class("LATECOMER"_sym) &&
                         !is_method(*o, "LATEMETHOD"_sym);
            std::exit(works && !define.empty() && !extend.empty() && !again.empty() ? 0 : 1);
        },
        testing::ExitedWithCode(0),
        "define: 30 Class tables are closed: cannot define the class LATECOMER after start-up\n"
        "extend: 30 Class tables are closed: cannot add the method LATEMETHOD to PLAINKIT after start-up\n"
        "again: 30 Class tables are closed: cannot register the class PLAINKIT after start-up");
}

namespace {

// A base with a member of each kind a caller may read directly, an heir
// that adds only a method of its own, one that replaces the base's access,
// and one that gains the base's method after it was asked about.
class SAMEBASE : public Object {
    RT_CLASS(SAMEBASE)
public:
    Value NAME = Value("base");
    Value SAY(Args) { return Value("base says"); }
};
class SAMEHEIR : public SAMEBASE {
    RT_CLASS(SAMEHEIR)
public:
    Value OTHER(Args) { return Value(); }
};
class SAMEOWNNAME : public SAMEBASE {
    RT_CLASS(SAMEOWNNAME)
public:
    Value own_name() const { return Value("own"); }
};
class SAMELATER : public SAMEBASE {
    RT_CLASS(SAMELATER)
};

}  // namespace

const Class& SAMEBASE::static_class() {
    static const Class& c =
        ClassDef<SAMEBASE>("SAMEBASE").creatable().ivar("NAME", &SAMEBASE::NAME).method("SAY", &SAMEBASE::SAY).build();
    return c;
}
const Class& SAMEHEIR::static_class() {
    static const Class& c =
        ClassDef<SAMEHEIR>("SAMEHEIR", SAMEBASE::static_class()).creatable().method("OTHER", &SAMEHEIR::OTHER).build();
    return c;
}
const Class& SAMEOWNNAME::static_class() {
    static const Class& c = ClassDef<SAMEOWNNAME>("SAMEOWNNAME", SAMEBASE::static_class())
                                .creatable()
                                .access("NAME", &SAMEOWNNAME::own_name)
                                .build();
    return c;
}
const Class& SAMELATER::static_class() {
    static const Class& c = ClassDef<SAMELATER>("SAMELATER", SAMEBASE::static_class()).creatable().build();
    return c;
}

TEST(SameEntries, OnlyClassesThatKeepTheBasesEntriesHold) {
    SAMEHEIR::static_class();
    SAMEOWNNAME::static_class();
    const SameEntries same(SAMEBASE::static_class(), {"NAME"_sym}, {"SAY"_sym});
    const SameEntries missing(SAMEBASE::static_class(), {"NAME"_sym, "NOSUCH"_sym});
    EXPECT_TRUE(same.hold(SAMEBASE::static_class()));
    EXPECT_TRUE(same.hold(*create("SAMEHEIR"_sym)));
    EXPECT_FALSE(same.hold(*create("SAMEOWNNAME"_sym)));
    EXPECT_EQ(access(*create("SAMEOWNNAME"_sym), "NAME"_sym).to_text(), "own");
    EXPECT_FALSE(same.hold(PLAINKIT::static_class()));  // not of the base at all
    EXPECT_FALSE(missing.hold(SAMEBASE::static_class()));
    // Asked twice, the remembered answer is the same.
    EXPECT_TRUE(same.hold(*create("SAMEHEIR"_sym)));
    EXPECT_FALSE(same.hold(*create("SAMEOWNNAME"_sym)));
}

TEST(SameEntries, AMethodAddedLaterChangesTheAnswer) {
    SAMEHEIR::static_class();
    SAMELATER::static_class();
    const SameEntries same(SAMEBASE::static_class(), {"NAME"_sym}, {"SAY"_sym});
    Ref<Object> later = create("SAMELATER"_sym);
    ASSERT_TRUE(same.hold(*later));
    const uint64_t before = class_tables_version();
    const_cast<Class&>(SAMELATER::static_class()).add_method("SAY"_sym, [](Object&, Args) {
        return Value("later says");
    });
    EXPECT_GT(class_tables_version(), before);
    EXPECT_FALSE(same.hold(*later));
    EXPECT_EQ(send(*later, "SAY"_sym).to_text(), "later says");
    EXPECT_TRUE(same.hold(*create("SAMEHEIR"_sym)));
}

namespace {

// What two classes hold alike, in a C++ template that is no run-time class;
// Ballast first again, so that the shared members sit at an offset.
template <class R>
class SharedPart : public Ballast, public Object {
public:
    int32_t COUNT = 7;
    std::string TITLE = "shared";
    bool BUMP() {
        ++COUNT;
        return static_cast<R&>(*this).own_flag();
    }
    std::string WHO() const { return TITLE + "/" + R::kName; }
};

class SHAREDONE : public SharedPart<SHAREDONE> {
    RT_CLASS(SHAREDONE)
public:
    static constexpr const char* kName = "one";
    bool own_flag() const { return true; }
};
class SHAREDTWO : public SharedPart<SHAREDTWO> {
    RT_CLASS(SHAREDTWO)
public:
    static constexpr const char* kName = "two";
    double RATE = 1.5;
    bool own_flag() const { return false; }
};

// A C++ base that is no Object, after Object: its members sit at an offset
// of the object's Object part.
struct Tally {
    int32_t ticks = 0;
    int32_t TICK(const Value& by) { return ticks += by.is_nil() ? 1 : static_cast<int32_t>(by.as_int()); }
    Value TICKS(Args) const { return Value(ticks); }
};
class TALLIED : public Object, public Tally {
    RT_CLASS(TALLIED)
};

template <class T>
ClassDef<T>& shared_rows(ClassDef<T>& d) {
    return d.ivar("COUNT", &T::COUNT).ivar("TITLE", &T::TITLE).method("BUMP", &T::BUMP).method("WHO", &T::WHO);
}

}  // namespace

const Class& SHAREDONE::static_class() {
    static const Class& c = []() -> const Class& {
        ClassDef<SHAREDONE> d("SHAREDONE");
        return shared_rows(d.creatable()).build();
    }();
    return c;
}
const Class& SHAREDTWO::static_class() {
    static const Class& c = []() -> const Class& {
        ClassDef<SHAREDTWO> d("SHAREDTWO");
        return shared_rows(d.creatable()).ivar("RATE", &SHAREDTWO::RATE).build();
    }();
    return c;
}

const Class& TALLIED::static_class() {
    static const Class& c = ClassDef<TALLIED>("TALLIED")
                                .creatable()
                                .method("TICK", &TALLIED::TICK)
                                .method("TICKS", &TALLIED::TICKS)
                                .build();
    return c;
}

TEST(ClassEntries, MembersOfASharedCppBaseAreEachClassesOwn) {
    SHAREDONE::static_class();
    SHAREDTWO::static_class();
    Ref<Object> one = create("SHAREDONE"_sym);
    Ref<Object> two = create("SHAREDTWO"_sym);
    assign(*two, "TITLE"_sym, Value("second"));
    assign(*two, "COUNT"_sym, Value(40));
    EXPECT_TRUE(send(*one, "BUMP"_sym).as_logical());
    EXPECT_FALSE(send(*two, "BUMP"_sym).as_logical());
    EXPECT_EQ(access(*one, "COUNT"_sym).as_long(), 8);
    EXPECT_EQ(access(*two, "COUNT"_sym).as_long(), 41);
    EXPECT_EQ(static_cast<SHAREDTWO&>(*two).COUNT, 41);
    EXPECT_EQ(send(*one, "WHO"_sym).to_text(), "shared/one");
    EXPECT_EQ(send(*two, "WHO"_sym).to_text(), "second/two");
    EXPECT_EQ(access(*two, "RATE"_sym).number_value(), 1.5);

    TALLIED::static_class();
    Ref<Object> tallied = create("TALLIED"_sym);
    EXPECT_EQ(send(*tallied, "TICK"_sym).as_long(), 1);
    EXPECT_EQ(send(*tallied, "TICK"_sym, {Value(4)}).as_long(), 5);
    EXPECT_EQ(send(*tallied, "TICKS"_sym).as_long(), 5);
    EXPECT_EQ(static_cast<TALLIED&>(*tallied).ticks, 5);
}

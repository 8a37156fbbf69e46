// The challan and packing-slip integrity commands: which reposting each
// runs, directly or through its dialog, with which range and series, from
// the functions, by name and from the main window's commands.
#include "admin/corruption/integrity.h"

#include <gtest/gtest.h>

#include "platform/runtime/functions.h"
#include "tables/testkit.h"

namespace {

using namespace tablestest;

// What the repostings were sent: "CLASS:PBOK(from,to,series)" or "CLASS:SHOW".
std::vector<std::string>& sent() {
    static std::vector<std::string> log;
    return log;
}

// The runner the windows install, as a recorder under the names of the
// repostings they run.
void record(const corruption::Reposting& r) {
    const std::string name = r.of == corruption::Reposting::Of::Challans ? "PCHALLANREPOSTING" : "PACKINGREPOSTING";
    sent().push_back(r.direct ? name + ":PBOK(" + shown(r.from) + "," + shown(r.to) + "," + shown(r.series) + ")"
                              : name + ":SHOW");
}

// The main window and the command class the commands are added to.
class INTEGRITYMAIN : public rt::Object {
    RT_CLASS(INTEGRITYMAIN)
public:
    Value CALLCLASS;
};
const rt::Class& INTEGRITYMAIN::static_class() {
    static const rt::Class& c =
        rt::ClassDef<INTEGRITYMAIN>("INTEGRITYMAIN").creatable().ivar("CALLCLASS", &INTEGRITYMAIN::CALLCLASS).build();
    return c;
}
class INTEGRITYCOMMANDS : public rt::Object {
    RT_CLASS(INTEGRITYCOMMANDS)
};
const rt::Class& INTEGRITYCOMMANDS::static_class() {
    static const rt::Class& c = rt::ClassDef<INTEGRITYCOMMANDS>("INTEGRITYCOMMANDS").creatable().build();
    return c;
}

class Integrity : public TablesFixture {
protected:
    void SetUp() override {
        TablesFixture::SetUp();
        kept = corruption::set_reposting_runner(&record);
        corruption::add_integrity_commands(INTEGRITYMAIN::static_class(), INTEGRITYCOMMANDS::static_class());
        set_global("STARTFY"_sym, date(2026, 4, 1));
        set_global("ENDFY"_sym, date(2027, 3, 31));
        sent().clear();
    }
    void TearDown() override {
        corruption::set_reposting_runner(kept);
        TablesFixture::TearDown();
    }
    corruption::reposting_runner kept = nullptr;
};

TEST_F(Integrity, EachFunctionRunsItsRepostingDirectlyOrThroughItsDialog) {
    using corruption::PACKINGREPOST;
    using corruption::PCHALLANREPOST;
    struct Case {
        std::function<void()> call;
        std::string expected;
    } cases[] = {
        // The challans' check runs directly unless told otherwise, over the
        // financial year with series "A".
        {[] { PCHALLANREPOST(); }, "PCHALLANREPOSTING:PBOK(20260401,20270331,A)"},
        {[] { PCHALLANREPOST(Value(true), date(2026, 5, 1), Value(), Value("B")); },
         "PCHALLANREPOSTING:PBOK(20260501,20270331,B)"},
        {[] { PCHALLANREPOST(Value(false), date(2026, 5, 1)); }, "PCHALLANREPOSTING:SHOW"},
        // The packing slips' opens its dialog unless told otherwise; the
        // series stays as passed.
        {[] { PACKINGREPOST(); }, "PACKINGREPOSTING:SHOW"},
        {[] { PACKINGREPOST(Value(false), date(2026, 5, 1), date(2026, 6, 1)); }, "PACKINGREPOSTING:SHOW"},
        {[] { PACKINGREPOST(Value(true)); }, "PACKINGREPOSTING:PBOK(20260401,20270331,NIL)"},
        {[] { PACKINGREPOST(Value(true), Value(), date(2026, 9, 30), Value("C")); },
         "PACKINGREPOSTING:PBOK(20260401,20260930,C)"},
        // By name, as the stored code and the other tools call them.
        {[] { rt::call_function("PACKINGREPOST"_sym, {Value(true)}); }, "PACKINGREPOSTING:PBOK(20260401,20270331,NIL)"},
        {[] { rt::call_function("PCHALLANREPOST"_sym, {}); }, "PCHALLANREPOSTING:PBOK(20260401,20270331,A)"},
    };
    for (auto& c : cases) {
        sent().clear();
        c.call();
        EXPECT_EQ(sent(), std::vector<std::string>{c.expected});
    }
    // The range is read when the function is called.
    set_global("STARTFY"_sym, date(2025, 4, 1));
    sent().clear();
    PACKINGREPOST(Value(true));
    EXPECT_EQ(sent(), std::vector<std::string>{"PACKINGREPOSTING:PBOK(20250401,20270331,NIL)"});
}

TEST_F(Integrity, TheMainWindowsCommandsOpenTheDialogsOrRunAsTold) {
    auto main = rt::create("INTEGRITYMAIN"_sym);
    Value answer = rt::send(*main, "CHKCHLNINTEGRITY"_sym);
    EXPECT_TRUE(answer.is_object() && dynamic_cast<INTEGRITYCOMMANDS*>(answer.object_value()));
    EXPECT_TRUE(rt::access(*main, "CALLCLASS"_sym).is_object()) << "the command object is kept";
    rt::send(*main, "CHKPKINTEGRITY"_sym);
    rt::send(*main, "CHKPKINTEGRITY"_sym, {Value(true)});
    rt::send(*main, "CHKPKINTEGRITY"_sym, {Value(true), Value("B")});
    EXPECT_EQ(sent(), (std::vector<std::string>{"PCHALLANREPOSTING:SHOW", "PACKINGREPOSTING:SHOW",
                                                "PACKINGREPOSTING:PBOK(20260401,20270331,A)",
                                                "PACKINGREPOSTING:PBOK(20260401,20270331,B)"}));
}

}  // namespace

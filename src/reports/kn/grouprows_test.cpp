// The group kind of a first-edition report's customer and supplier rows:
// a kind the settings leave to the user ("UD") is asked once, as the report
// windows would ask it, and the row then picks by the kind chosen; without
// the windows (or left with Exit) the rows pick by schedule.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/runtime/convert.h"
#include "reports/register.h"
#include "reports/runwindows.h"
#include "reports/tbwinreport.h"
#include "util/context.h"

using rt::Value;

namespace grouprows_test {

std::vector<reports::GroupKindQuestion> asked;
std::optional<std::string> answer;  // none: the window left with Exit

void ask(reports::GroupKindQuestion& q) {
    asked.push_back(q);
    if (answer) q.kind = *answer;
}

class GroupKind : public ::testing::Test {
protected:
    void SetUp() override {
        reports::register_classes();
        asked.clear();
        answer.reset();
    }
    void TearDown() override {
        reports::set_run_windows({});
        GOSYSCONST = Value();
    }
    // A report whose customer (or supplier) rows are of the kind, added.
    static rt::Ref<TBWINREPORTKN> report(bool customers, const char* kind) {
        auto r = rt::ref_cast<TBWINREPORTKN>(rt::create("TBWINREPORTKN"_sym));
        (customers ? r->CUSTLISTOPT : r->SUPLISTOPT) = kind;
        rt::send(*r, customers ? "CUSTLISTGROUPADDPARAM"_sym : "SUPLISTGROUPADDPARAM"_sym,
                 {Value(1), Value(2), Value(15), Value(15), Value(2), Value(2), Value(16)});
        return r;
    }
};

TEST_F(GroupKind, AKindLeftToTheUserIsAskedOnceAndTheRowsPickByIt) {
    reports::set_run_windows({.group_kind = &ask});
    struct Case {
        bool customers;
        const char* kind;
        std::optional<std::string> answer;
        bool asks;
        const char* taken;
        const char* prompt;  // the group row's prompt for the kind taken
    } cases[] = {
        {true, "UD", "SN", true, "SN", "Station"}, {true, "UD", std::nullopt, true, "SC", "A/c Group"},
        {false, "UD", "MR", true, "MR", "MSR"},    {false, "UD", std::nullopt, true, "SC", "A/c Group"},
        {true, "AR", "SN", false, "AR", "Area"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.customers ? "customers " : "suppliers ") + c.kind);
        asked.clear();
        answer = c.answer;
        auto r = report(c.customers, c.kind);
        EXPECT_EQ(c.customers ? r->CUSTLISTOPT : r->SUPLISTOPT, c.taken);
        EXPECT_EQ(rt::string_or_empty(
                      rt::access(Value(r), c.customers ? "CUSTLISTGROUPPROMPT"_sym : "SUPLISTGROUPPROMPT"_sym)),
                  c.prompt);
        ASSERT_EQ(asked.size(), c.asks ? 1u : 0u);
        if (!c.asks) continue;
        const reports::GroupKindQuestion& q = asked[0];
        EXPECT_EQ(q.customers, c.customers);
        EXPECT_EQ(q.kind, "SC") << "the default";
        std::vector<std::string> offered;
        for (const Value& k : q.kinds)
            offered.push_back(rt::string_or_empty(k.array_value().get(1)) + "=" +
                              rt::string_or_empty(k.array_value().get(2)));
        EXPECT_EQ(offered, (std::vector<std::string>{"Schedule=SC", "Station=SN", "Area=AR", "Region=RG",
                                                     "Sales Person=SP", "Locality=LC", "MSR=MR"}));
    }
}

TEST_F(GroupKind, WithoutTheWindowsTheRowsPickBySchedule) {
    for (bool customers : {true, false}) {
        auto r = report(customers, "UD");
        EXPECT_EQ(customers ? r->CUSTLISTOPT : r->SUPLISTOPT, "SC");
    }
}

}  // namespace grouprows_test

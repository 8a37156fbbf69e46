// The current principal: loading a principal's row and making it current
// (prefix, login, constants, menu, company-open checks, caption).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "admin/curpcompany.h"
#include "admin/register.h"
#include "core/context.h"
#include "core/dbfserver.h"
#include "core/register.h"
#include "platform/runtime/block.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/settings.h"
#include "ui/register.h"
#include "util/context.h"
#include "util/testkit.h"

using rt::Value;

namespace {

// The main window and the owner: what they were sent, in order.
class PRINCIPALOWNER : public rt::Object {
    RT_CLASS(PRINCIPALOWNER)
public:
    std::vector<std::string> calls;
    Value CAPTION;
};
// Builds the class with three methods that do nothing but note their call and answer true.
const rt::Class& PRINCIPALOWNER::static_class() {
    using O = PRINCIPALOWNER;
    // Makes a method that appends its own name to `calls`, with "(T)" or "(F)" when the first
    // argument is a logical. The name is captured as a string of its own, since the method
    // outlives this call.
    auto record = [](const char* name) {
        std::string n = name;
        return std::function<Value(O&, rt::Args)>([n](O& o, rt::Args a) {
            o.calls.push_back(n + (a.size() && a[0].is_logical() ? (a[0].logical_value() ? "(T)" : "(F)") : ""));
            return Value(true);
        });
    };
    static const rt::Class& c = rt::ClassDef<O>("PRINCIPALOWNER")
                                    .creatable()
                                    .ivar("CAPTION", &O::CAPTION)
                                    .method("GETUSERID", record("GETUSERID"))
                                    .method("RESKNCONST", record("RESKNCONST"))
                                    .method("CHECKKNDATASECURITY", record("CHECKKNDATASECURITY"))
                                    .build();
    return c;
}

// Sets up a company with three principals in a temporary folder, and the global objects that the
// current principal works with.
class Principals : public ::testing::Test {
protected:
    rt::SettingsScope settings_scope;
    testkit::TempDir company;

    void SetUp() override {
        rt::register_library();
        ui::register_classes();
        core::register_classes();
        admin::register_classes();
        // Called for its effect: the class has to be built before rt::create can find it by name
        // below.
        PRINCIPALOWNER::static_class();
        // Comes before the table is created, so that its file lands in the temporary folder.
        rt::settings().default_dir = company.win();
        GOGLOBALCONST = Value(rt::create("GLOBALCONSTCLASS"_sym));
        GOKNCONST = testkit::make_settings();
        GOCURCOMPANY = Value(rt::create("CURCOMPANYCLASS"_sym));
        // UPDATE is expected to copy this number into OLDCOISNO.
        rt::assign(GOCURCOMPANY, "ISNO"_sym, Value("A0114"));
        GOMAINWINDOW = Value(rt::create("PRINCIPALOWNER"_sym));
        Value app(rt::create("APPLICATIONID"_sym));
        // The block reads ALIAS each time it is evaluated, so the heading follows the principal
        // that is current at that moment.
        rt::assign(app, "CBHEADING"_sym, Value(rt::make_block([](rt::Args) {
                       return Value("#MRWL# " + rt::string_or_empty(rt::access(GOCURPCOMPANY, "ALIAS"_sym)));
                   })));
        rt::assign(GOGLOBALCONST, "APPID"_sym, app);
        GOCURPCOMPANY = Value(rt::create("CURPCOMPANYCLASS"_sym));
        Value t(rt::create("PCOMPANY"_sym, {Value(), Value(), Value(), Value(), Value(), Value(), Value(), Value(2)}));
        auto* s = dynamic_cast<DBFSERVER*>(t.object_value());
        // Each code gets a name and an alias derived from it: "2" is PRINCIPAL 2 with the alias
        // AL2.
        for (const char* code : {"1", "2", "3"}) {
            ASSERT_TRUE(s->APPEND(Value()));
            s->put("PCCODE"_sym, Value(code));
            s->put("PCNAME"_sym, Value(std::string("PRINCIPAL ") + code));
            s->put("PCALIAS"_sym, Value(std::string("AL") + code));
            s->COMMITANDUNLOCK();
        }
        pcompany = t;
    }
    // The globals outlive the fixture, so they are emptied here to keep one test's objects from
    // reaching the next.
    void TearDown() override {
        rt::send(pcompany, "CLOSE"_sym);
        for (Value* g : {&GOGLOBALCONST, &GOKNCONST, &GOCURCOMPANY, &GOMAINWINDOW, &GOCURPCOMPANY}) *g = Value();
    }
    // Valid only between SetUp and TearDown, while the global holds the object; main() below has
    // the same condition.
    CURPCOMPANYCLASS& current() { return *dynamic_cast<CURPCOMPANYCLASS*>(GOCURPCOMPANY.object_value()); }
    PRINCIPALOWNER& main() { return *dynamic_cast<PRINCIPALOWNER*>(GOMAINWINDOW.object_value()); }
    Value pcompany;
};

TEST_F(Principals, MakingAPrincipalCurrentSetsItsPrefixLogsInAndRebuildsTheCaption) {
    struct Step {
        const char* code;
        bool changed;
    };
    // From the default principal to 2: not a change of tables; 2 to 3 is; 3 to 3 is not.
    rt::assign(GOKNCONST, "PCOMP"_sym, Value("1"));
    // The steps build on each other: each starts from the code that the step before left in PCOMP,
    // so their order matters.
    for (Step s : {Step{"2", false}, Step{"3", true}, Step{"3", false}}) {
        // Leaves only this step's messages for the comparison below.
        main().calls.clear();
        EXPECT_TRUE(current().UPDATE(Value(s.code), pcompany));
        // PCALIAS is five characters wide, so "AL2" comes back with two trailing spaces; the
        // caption below carries them too.
        EXPECT_EQ(rt::string_or_empty(current().ALIAS), std::string("AL") + s.code + "  ");
        // OLDPCCODE holds the new code as soon as UPDATE returns, before SETASCURRENT is called.
        EXPECT_EQ(rt::string_or_empty(current().OLDPCCODE), s.code);
        EXPECT_EQ(rt::string_or_empty(current().OLDCOISNO), "A0114");
        EXPECT_TRUE(current().SETASCURRENT(GOMAINWINDOW));
        EXPECT_EQ(current().changed_prefix, s.changed) << s.code;
        EXPECT_EQ(rt::string_or_empty(rt::access(GOKNCONST, "PCOMP"_sym)), s.code);
        // The whole list is compared, so the order of the three messages is checked as well. The
        // argument of the last one has to agree with changed_prefix: (F) for 1 to 2, (T) for 2 to
        // 3, (F) for 3 to 3.
        EXPECT_EQ(main().calls,
                  (std::vector<std::string>{"GETUSERID", "RESKNCONST",
                                            s.changed ? "CHECKKNDATASECURITY(T)" : "CHECKKNDATASECURITY(F)"}));
        EXPECT_EQ(rt::string_or_empty(main().CAPTION), std::string("#MRWL# AL") + s.code + "  ");
    }
    // A code not in the table blanks the object.
    current().UPDATE(Value("9"), pcompany);
    // A blank name is 30 spaces, the width of PCNAME, and not an empty string.
    EXPECT_EQ(rt::string_or_empty(current().NAME), std::string(30, ' '));
}

}  // namespace

// Every setting of the system constants after INIT, for each edition and
// variant, against the table recorded in testdata/sysconst_defaults.txt.
#include <gtest/gtest.h>

#include "core/context.h"
#include "core/globalconst_testdump.h"
#include "platform/os/testpaths/testpaths.h"
#include "settings/qxconst.h"
#include "settings/sysconst.h"
#include "util/context.h"

using rt::Symbol;
using rt::Value;

namespace {

class SysDefaults : public ::testing::Test {
protected:
    void SetUp() override {
        SYSCONSTCLASS::static_class();
        QXCONSTCLASS::static_class();
        saved_ = GOQXCONST;
        GOQXCONST = rt::create("QXCONSTCLASS"_sym);
        recorded_ =
            settest_dump::read_recorded(os::test::source_dir() + "/src/settings/testdata/sysconst_defaults.txt");
    }
    void TearDown() override { GOQXCONST = saved_; }

    static rt::Ref<SYSCONSTCLASS> init(const Value& code) {
        rt::Ref<SYSCONSTCLASS> s(new SYSCONSTCLASS);
        s->INIT(code);
        return s;
    }
    void vat(bool on) { rt::assign(GOQXCONST, "BRASKVAT"_sym, Value(on)); }
    void expect(const char* section, const rt::Ref<SYSCONSTCLASS>& s) {
        settest_dump::expect_recorded(recorded_, section, settest_dump::dump(*s));
    }

    settest_dump::Recorded recorded_;
    Value saved_;
};

}  // namespace

TEST_F(SysDefaults, EverySettingAfterInitAsRecorded) {
    expect("KN", init(Value()));
    expect("KN", init(Value("KN")));
    expect("ZZ", init(Value("ZZ")));
    vat(false);
    expect("QX", init(Value("QX")));
    vat(true);
    expect("QX VAT", init(Value("QX")));
}

// The variant routines set their own settings only; INIT's own second-edition
// step is not theirs.
TEST_F(SysDefaults, VariantRoutinesOnTheirOwn) {
    auto s = init(Value());
    s->INITFORBRASK();
    expect("KN INITFORBRASK", s);
    s = init(Value());
    s->INITFORQZ();
    expect("KN INITFORQZ", s);
    s = init(Value("QX"));
    s->INITFORBRASK();
    expect("QX VAT INITFORBRASK", s);
}

// Without the second edition's constants INIT("QX") stops after its own
// second-edition step, before the variant.
TEST_F(SysDefaults, SecondEditionWithoutItsConstants) {
    GOQXCONST = Value();
    rt::Ref<SYSCONSTCLASS> s(new SYSCONSTCLASS);
    EXPECT_THROW(s->INIT(Value("QX")), rt::Error);
    expect("QX NO GOQXCONST", s);
}

TEST_F(SysDefaults, ReportOptionsReset) {
    auto s = init(Value());
    s->REPCUSTLISTOPT = s->REPSUPLISTOPT = s->REPPRODLISTOPT = s->REPAGEINGBYDATE = "X";
    s->REPUSERRATEPROMPT = s->REPUSERRATECB = "Y";
    s->MENUITEMS = "D";
    rt::send(*s, "INITREPCONST"_sym);
    EXPECT_EQ(s->MENUITEMS, "D");  // not a report option
    s->MENUITEMS = "B";
    expect("KN", s);
}

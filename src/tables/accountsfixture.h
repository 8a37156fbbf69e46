// The test fixture of the accounts' and the data exchange's tables: the
// checked tables of tables/testkit.h with the application object of a
// first-edition program, failing a test that showed a box or raised a
// runtime error. Apart from the table kit, so that the tests that need no
// application object do not see its class.
#pragma once

#include <string>

#include "core/appid.h"
#include "tables/testkit.h"

namespace tablestest {

// The accounts' and the data exchange's tables: the application object of a
// first-edition program in the global settings (APPID), and a test fails
// when it showed a box or raised a runtime error.
class AccountsFixture : public CheckedTablesFixture {
protected:
    rt::Ref<APPLICATIONID> app;

    void SetUp() override {
        CheckedTablesFixture::SetUp();
        app = rt::ref_cast<APPLICATIONID>(rt::create("APPLICATIONID"_sym));
        app->CVERSION = Value("VRQ 14.1");
        app->YOMFLAG = Value(false);
        set_global("APPID"_sym, Value(app));
    }

    void TearDown() override {
        for (const testkit::Shown& b : ui.shown) ADD_FAILURE() << b.kind << ": " << b.text;
        for (const rt::Error& e : errors) ADD_FAILURE() << e.text();
        CheckedTablesFixture::TearDown();
    }

    // The global settings' series lists and the edition of the program.
    static void series_lists(const std::string& transactions, const std::string& returns) {
        set_global("TRANSERIES"_sym, Value(transactions));
        set_global("TRANRETSR"_sym, Value(returns));
    }
    void second_edition() { app->CVERSION = Value("C 14.1"); }

    // One field of every row in natural order, as shown_as_stored(), joined
    // by "|"; the table is left in natural order.
    static std::string column(DBFSERVER& s, const char* field) {
        s.lib_setorder(Value(0));
        std::string out;
        for (const Value& v : values(s, field)) out += (out.empty() ? "" : "|") + shown_as_stored(v);
        return out;
    }
};

}  // namespace tablestest

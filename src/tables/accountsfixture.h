// The test fixture of the accounts' and the data exchange's tables: the
// checked tables of tables/testkit.h with the application object of a
// first-edition program, failing a test that showed a box or raised a
// runtime error. Apart from the table kit, so that the tests that need no
// application object do not see its class; the bodies that need the class
// are in accountsfixture_testkit.cpp (the library tables_testkit), so that
// the tests deriving from it do not see it either.
#pragma once

#include <string>

#include "tables/testkit.h"

class APPLICATIONID;

namespace tablestest {

// The accounts' and the data exchange's tables: the application object of a
// first-edition program in the global settings (APPID), and a test fails
// when it showed a box or raised a runtime error.
class AccountsFixture : public CheckedTablesFixture {
protected:
    AccountsFixture();
    ~AccountsFixture() override;

    rt::Ref<APPLICATIONID> app;

    void SetUp() override;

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
    void second_edition();
    // The application object's program folder (EXECUTABLEDIR) and its
    // agent flag (YOMFLAG).
    void set_program_folder(const std::string& folder);
    void set_agent_flag(bool on);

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

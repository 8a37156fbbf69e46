/*
 * Sets up the base fixture first, then publishes one application object as the global APPID. The
 * setters change that same object through app, so a test can switch edition, folder or agent flag
 * after SetUp.
 */
#include "core/appid.h"
#include "tables/accountsfixture.h"

namespace tablestest {

AccountsFixture::AccountsFixture() = default;
AccountsFixture::~AccountsFixture() = default;

void AccountsFixture::SetUp() {
    CheckedTablesFixture::SetUp();
    app = rt::ref_cast<APPLICATIONID>(rt::create("APPLICATIONID"_sym));
    app->CVERSION = Value("VRQ 14.1");
    app->YOMFLAG = Value(false);
    set_global("APPID"_sym, Value(app));
}

void AccountsFixture::second_edition() { app->CVERSION = Value("C 14.1"); }

void AccountsFixture::set_program_folder(const std::string& folder) { app->SET_EXECUTABLEDIR(Value(folder)); }

void AccountsFixture::set_agent_flag(bool on) { app->YOMFLAG = Value(on); }

}  // namespace tablestest

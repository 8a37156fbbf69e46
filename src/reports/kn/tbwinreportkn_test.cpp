// The first edition's report base keeps its instance variables in the order
// its reports and their stored options have them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reports/register.h"
#include "reports/tbwinreport.h"

namespace tbwinreportkn_test {

std::vector<std::string> texts(const std::vector<rt::Symbol>& names) {
    std::vector<std::string> out;
    for (const rt::Symbol& s : names) out.push_back(s.name());
    return out;
}

// After the base's: the options file and the mailing flag, the lists and
// the tables in their lists' order, then the pickers' settings.
TEST(ReportBaseKn, TheInstanceVariablesFollowTheBasesInTheirOrder) {
    reports::register_classes();
    const std::vector<std::string> base = texts(TBWINREPORT::static_class().ivar_names());
    const std::vector<std::string> all = texts(TBWINREPORTKN::static_class().ivar_names());
    ASSERT_GE(all.size(), base.size());
    EXPECT_EQ(std::vector<std::string>(all.begin(), all.begin() + static_cast<long>(base.size())), base);
    std::vector<std::string> expected{"COPTFILENAME", "LMAILFLAG"};
#define TBWINREPORTKN_TEST_NAME(N) expected.push_back(#N);
    TBWINREPORTKN_LISTS(TBWINREPORTKN_TEST_NAME)
    TBWINREPORTKN_TABLES(TBWINREPORTKN_TEST_NAME)
#undef TBWINREPORTKN_TEST_NAME
    for (const char* n : {"PRODLISTORDER", "ADVPRODLISTORDER", "PRODLISTBYGROUP", "PRODSELECTEDFLAG",
                          "SUPLISTOFMASTERAC", "REPORTINBOX", "CUSTLISTOPT", "CUSTLISTGROUP", "SUPLISTOPT",
                          "SUPLISTGROUP", "MSCNAME", "MSCISNO", "SALERTNTYPES"})
        expected.push_back(n);
    EXPECT_EQ(std::vector<std::string>(all.begin() + static_cast<long>(base.size()), all.end()), expected);
}

}  // namespace tbwinreportkn_test

#include "core/regsetup.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "core/testkit.h"
#include "platform/os/config.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/settings.h"

using rt::Value;

namespace {

class RegistrySettings : public testkit::CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        saved_ = os::config_dir();
        os::set_config_dir(dir.str());
    }
    void TearDown() override {
        os::set_config_dir(saved_);
        CoreFixture::TearDown();
    }
    testkit::TempDir dir;
    std::string saved_;
};

TEST_F(RegistrySettings, ValuesOfOneSectionRoundTrip) {
    rt::Ref<core::REGSETUP> mailp(new core::REGSETUP);
    core::REGSETUP& mail = *mailp;
    mail.INIT({Value("")});
    EXPECT_EQ(mail.section(), "EMail");
    EXPECT_TRUE(mail.SETSTRING(Value("ADMINEmail_SmtpServer"), Value("smtp.example.test")));
    EXPECT_TRUE(mail.SETINT(Value("ADMINEmail_SmtpAuthentication"), Value(1)));
    EXPECT_EQ(mail.QUERYSTRING(Value("ADMINEmail_SmtpServer")), "smtp.example.test");
    EXPECT_EQ(mail.QUERYINT(Value("ADMINEmail_SmtpAuthentication")), 1);
    EXPECT_EQ(mail.QUERYVALUE(Value("ADMINEmail_SmtpAuthentication")).long_value(), 1);
    EXPECT_EQ(rt::string_or_empty(mail.QUERYVALUE(Value("ADMINEmail_SmtpServer"))), "smtp.example.test");
    EXPECT_EQ(mail.QUERYSTRING(Value("missing")), "");
    EXPECT_EQ(mail.QUERYINT(Value("missing")), 0);
    // an integer 0 answers the text value of the name (empty here)
    EXPECT_TRUE(mail.SETINT(Value("zero"), Value(0)));
    EXPECT_EQ(rt::string_or_empty(mail.QUERYVALUE(Value("zero"))), "0");
    // unsigned 32-bit
    EXPECT_TRUE(mail.SETINT(Value("big"), Value(int64_t{4000000000})));
    EXPECT_EQ(mail.QUERYINT(Value("big")), int64_t{4000000000});

    rt::Ref<core::REGSETUP> otherp(new core::REGSETUP);
    core::REGSETUP& other = *otherp;
    other.INIT({Value("Other")});
    EXPECT_EQ(other.QUERYSTRING(Value("ADMINEmail_SmtpServer")), "");
}

TEST_F(RegistrySettings, TimeCheckerWritesItsRowsAndStartsAgain) {
    rt::SettingsScope keep;
    rt::settings().default_dir = dir.str() + "/";
    rt::Ref<core::TIMECHECKER> tp(new core::TIMECHECKER);
    core::TIMECHECKER& t = *tp;
    t.INIT({});
    t.ADDTIME(Value("Middle"));
    EXPECT_TRUE(t.PRINT(Value("TIMES")));
    EXPECT_TRUE(t.ATIMES.as_array().empty());
    std::ifstream in(dir.file("TIMES.PRN"), std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    std::string text = ss.str();
    std::vector<std::string> labels;
    size_t p = 0;
    while ((p = text.find("  : ", p)) != std::string::npos) {
        size_t e = text.find("\r\n", p);
        labels.push_back(text.substr(p + 4, e - p - 4));
        EXPECT_EQ(text[p - 3], ':');  // hh:mm:ss in front
        p = e;
    }
    EXPECT_EQ(labels, (std::vector<std::string>{"Starting Timer", "Middle", "Ending Timer"}));
    EXPECT_TRUE(t.PRINT(Value()));  // no file: nothing written, nothing shown
    EXPECT_TRUE(ui.shown.empty());
}

}  // namespace

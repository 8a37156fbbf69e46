// The mail schedule: its choice lists by edition.
#include "mail/schedule.h"

#include "mail/testkit.h"

using namespace mailtest;

namespace {

std::vector<std::string> shown_texts(const rt::Array& rows) {
    std::vector<std::string> out;
    for (const Value& r : rows) out.push_back(rt::string_or_empty(r.array_value().get(1)));
    return out;
}

class Schedule : public MailFixture {};

TEST_F(Schedule, ChoiceListsOfTheFirstEdition) {
    set_sys("PKINVNAME"_sym, Value("   "));
    EXPECT_EQ(mail::CREATEKNARRAY().size(), 12u);
    const rt::Array reports = mail::report_list();
    EXPECT_EQ(rt::string_or_empty(reports.get(1).array_value().get(1)),
              rt::string_or_empty(rt::access(GOSYSCONST, "MSRPRMPT"_sym)) + " wise Outstanding");
    set_global("COMDATAKNQX"_sym, Value(true));
    const rt::Array both = mail::transaction_list();
    EXPECT_EQ(both.size(), 18u);
    EXPECT_EQ(rt::string_or_empty(both.get(13).array_value().get(1)), "Sales Invoice(QX)          ");
    EXPECT_EQ(shown_texts(mail::send_list()).back(), "Owner");
}

}  // namespace

// The customer heading of the account reports and the e-mail address book.
#include <gtest/gtest.h>

#include "tables/accounts/chart.h"
#include "tables/accounts/places.h"
#include "tables/testkit.h"

using namespace tablestest;
using rt::Value;

namespace {

// A report whose font gives the two escapes as visible marks.
class HEADFONT : public rt::Object {
    RT_CLASS(HEADFONT)
public:
    Value EXP_COMP{"<"}, EXP_C_OFF{">"};
};
class HEADREPORT : public rt::Object {
    RT_CLASS(HEADREPORT)
public:
    Value FONT;
};

}  // namespace

const rt::Class& HEADFONT::static_class() {
    static const rt::Class& c = rt::ClassDef<HEADFONT>("HEADFONT")
                                    .creatable()
                                    .ivar("EXP_COMP", &HEADFONT::EXP_COMP)
                                    .ivar("EXP_C_OFF", &HEADFONT::EXP_C_OFF)
                                    .build();
    return c;
}
const rt::Class& HEADREPORT::static_class() {
    static const rt::Class& c =
        rt::ClassDef<HEADREPORT>("HEADREPORT").creatable().ivar("FONT", &HEADREPORT::FONT).build();
    return c;
}

class CustomerHeading : public TablesFixture {};

TEST_F(CustomerHeading, HeadingLinesOfACustomer) {
    // Calling static_class() builds and registers the class on its first use, so both calls come
    // before rt::create looks the two classes up by name.
    HEADFONT::static_class();
    HEADREPORT::static_class();
    check("CUSTOMER");
    auto customers = open("CUSTOMER");
    add(*customers, {{"CUCODE", Value("C1")},
                     {"CUNAME", Value("Apex Stores ")},
                     {"CUSTATION", Value("Pune")},
                     {"CUPHONE", Value("123")},
                     {"CUMOBILE", Value("98")},
                     {"CUADDRESS1", Value("Lane 1")},
                     {"CULOCALITY", Value("Camp")}});
    // This customer has only a code and a name, so the heading has no station, phone or address to
    // show.
    add(*customers, {{"CUCODE", Value("C2")}, {"CUNAME", Value("Bare")}});
    customers->CLOSE();
    auto report = rt::ref_cast<HEADREPORT>(rt::create("HEADREPORT"_sym));
    report->FONT = Value(rt::create("HEADFONT"_sym));
    check("ACCOUNT");
    auto account = rt::ref_cast<ACCOUNT>(open("ACCOUNT", Value(false)));
    rt::Array lines = account->ACCOUNTHEADINGOTHER(Value(report), Value("C1"), Value(true));
    // The lists count from 1, so at(1) is the first of the two lines.
    ASSERT_EQ(lines.size(), 2u);
    // The name was stored as "Apex Stores " and its trailing blank is gone before the code in
    // brackets.
    EXPECT_EQ(shown(lines.at(1)), "<Apex Stores(C1),Pune, Ph. 123,(M). 98>");
    EXPECT_EQ(shown(lines.at(2)), "<Lane 1(Camp)>");
    // With no third argument and no address the heading shrinks to one line, and no stray commas
    // or labels are left in it.
    lines = account->ACCOUNTHEADINGOTHER(Value(report), Value("C2"), Value());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(shown(lines.at(1)), "<Bare(C2)>");
    // ZZ is no customer. Two lines still come back, and the first is empty.
    lines = account->ACCOUNTHEADINGOTHER(Value(report), Value("ZZ"), Value(true));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(text(lines.at(1)), "");
}

TEST_F(CustomerHeading, EmailBookFromContactsRepresentativesAndSalesPersons) {
    for (const char* t : {"ACADDRES", "ACCOUNT", "MSR"}) check(t);
    auto accounts = open("ACCOUNT");
    add(*accounts, {{"ACISNO", Value("A1")}, {"ACNAME", Value("Apex")}});
    accounts->CLOSE();
    auto addresses = rt::ref_cast<ACADDRES>(open("ACADDRES"));
    add(*addresses, {{"ACISNO", Value("A1")}, {"ACEMAIL", Value("a@x")}, {"ACPERSON", Value("Zed")}});
    add(*addresses, {{"ACISNO", Value("A9")}, {"ACEMAIL", Value("b@x")}, {"ACPERSON", Value("Amy")}});
    // Bob has no e-mail address, so his row must not reach the book.
    add(*addresses, {{"ACISNO", Value("A2")}, {"ACPERSON", Value("Bob")}});
    auto reps = open("MSR");
    add(*reps, {{"MRCODE", Value("M1")}, {"MRNAME", Value("Rep")}, {"MREMAIL", Value("r@x")}});
    reps->CLOSE();
    rt::Array book, selection;
    addresses->email_book(book, selection);
    // Two contacts with an address and one representative make the three rows.
    ASSERT_EQ(book.size(), 3u);
    EXPECT_EQ(shown(book.at(1).array_value().get(1)), "");  // A9 is no account: no name
    // Amy was added after Zed yet comes first, so the book does not follow the order of entry.
    EXPECT_EQ(shown(book.at(1).array_value().get(3)), "Amy");
    EXPECT_EQ(shown(book.at(2).array_value().get(1)), "Apex");
    EXPECT_EQ(shown(book.at(3).array_value().get(4)), "M1");
    EXPECT_EQ(shown(selection.at(3).array_value().get(2)), "F");

    // SPMAS.DBF is made only now, so the call above also shows that the book can be built without
    // it. Sid has no e-mail address and adds nothing, which takes the count from 3 to 4.
    old_table("SPMAS.DBF", {"SPCODE C 5 0", "SPNAME C 30 0", "SPEMAIL C 100 0"},
              {{{"SPCODE", Value("S1")}, {"SPNAME", Value("Sam")}, {"SPEMAIL", Value("s@x")}},
               {{"SPCODE", Value("S2")}, {"SPNAME", Value("Sid")}}});
    // Fresh arrays keep the count below to the rows of this call alone.
    book = rt::Array();
    selection = rt::Array();
    addresses->email_book(book, selection);
    ASSERT_EQ(book.size(), 4u);
    EXPECT_EQ(shown(book.at(4).array_value().get(2)), "s@x");
    EXPECT_TRUE(addresses->LOADEMAILBOOK({Value(), Value(), Value(false)}));
    // Nothing was shown to the user while the book loaded.
    EXPECT_TRUE(ui.shown.empty());
    addresses->CLOSE();
}

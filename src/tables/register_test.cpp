// Declaring a table class in a header of a group registers it: the build
// writes each group's registration from the group's headers, and the
// library's registration runs every group's.
#include <gtest/gtest.h>

#include <string>

#include "platform/runtime/object.h"
#include "tables/register.h"

namespace {

struct Declared {
    const char* group;
    const char* name;
};

// A class declared in a header of each group's folder.
constexpr Declared kDeclared[] = {
    {"accounts", "DLYHDRDETAIL"},
    {"common", "EXPMSG"},
    {"exchange", "CSVMSG"},
    {"kn_documents", "VINVHDR"},
    {"kn_masters", "TRANMAS"},
    {"kn_stock", "CHLNDTLWINDOW_CHLNDTL"},
    {"qx_masters", "FILEMAP"},
    {"second_edition_sales", "CCASHDTL"},
    {"second_edition_stock", "CSVDTL1DETAIL_SVDTL2"},
};

TEST(DeclaredClasses, EveryGroupsHeadersClassesAreRegisteredByTheLibrary) {
    tables::register_classes();
    for (const Declared& d : kDeclared) {
        bool group_known = false;
        for (const tables::Group& g : tables::groups()) group_known = group_known || std::string(g.name) == d.group;
        EXPECT_TRUE(group_known) << d.group;
        const rt::Class* c = rt::find_class(rt::Symbol(d.name));
        ASSERT_NE(c, nullptr) << d.group << ": " << d.name;
        EXPECT_TRUE(c->is("DBFSERVER"_sym)) << d.name;
    }
}

}  // namespace

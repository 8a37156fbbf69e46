// The named message constants are the very symbols the literals and the
// run-time names give, whichever is made first.
#include <gtest/gtest.h>

#include "platform/dbf/messages.h"
#include "platform/gui/messages.h"

TEST(MessageNames, ConstantsAreTheLiteralsSymbols) {
    // A constant called before its literal and before any run-time interning.
    const rt::Symbol& skip = dbf::msg::SKIP();
    EXPECT_EQ(&skip, &"SKIP"_sym);  // the literal's own cache, not a copy
    EXPECT_EQ(skip, rt::Symbol("skip"));

    // Literal first, then the constant; and the renamed EOF.
    const rt::Symbol& show = "SHOW"_sym;
    EXPECT_EQ(&gui::msg::SHOW(), &show);
    EXPECT_EQ(dbf::msg::EOF_(), rt::Symbol("Eof"));
    EXPECT_EQ(dbf::msg::EOF_().name(), "EOF");

    // Two names are two symbols, and each is spelt as written.
    EXPECT_NE(gui::msg::SHOW(), gui::msg::HIDE());
    EXPECT_EQ(dbf::msg::FIELDGET().name(), "FIELDGET");
    EXPECT_EQ(gui::msg::SETFOCUS().name(), "SETFOCUS");
}

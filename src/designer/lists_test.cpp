// The comma-separated items of a definition's texts and the names of its
// variable note.
#include "designer/lists.h"

#include <gtest/gtest.h>

#include "platform/runtime/convert.h"

namespace lists_test {

// NIL is spelled "<nil>" so that it cannot pass for the empty text that NULL_STRING gives.
std::vector<std::string> texts(const rt::Array& a) {
    std::vector<std::string> out;
    for (const rt::Value& v : a) out.push_back(v.is_nil() ? "<nil>" : rt::string_or_empty(v));
    return out;
}

TEST(DefinitionLists, ItemsAndVariableNames) {
    using V = std::vector<std::string>;
    // In "x,  " the last non-blank byte is the comma at 1; the next item would start at 2, past
    // it, so the blank tail adds no item.
    struct Case {
        const char* in;
        V items;
    } items[] = {
        {"", {}},
        {"Bill,No.", {"Bill", "No."}},
        {"a,,NIL, NULL_STRING , b ,", {"a", "", "<nil>", "", " b "}},
        {"RPTPARTY,PT_CD,aParties,PTNAME,PTCODE", {"RPTPARTY", "PT_CD", "aParties", "PTNAME", "PTCODE"}},
        {"x,  ", {"x"}},
    };
    for (const Case& c : items) EXPECT_EQ(texts(designer::str_extract(c.in)), c.items) << c.in;
    // A "\r\n" pair is one break, and "ntotal" folds to NTOTAL, already seen, so the third text
    // gives three names from four non-empty pieces.
    struct Names {
        const char* in;
        V names;
    } names[] = {
        {"", {}},
        {"a, b;\r\nc", {"A", "B", "C"}},
        {"nTotal;nCount\r\n\r\nntotal ,  cTitle ;", {"NTOTAL", "NCOUNT", "CTITLE"}},
        {" ; , \r\n", {}},
    };
    for (const Names& c : names) EXPECT_EQ(designer::var_list(c.in), c.names) << c.in;
}

}  // namespace lists_test

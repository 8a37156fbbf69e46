// The closing's list of the other files: the print format each user chose,
// read as that user, beside the formats of the settings, and never a name
// that reaches outside the closing company's folder.
#include "admin/closing/filelists.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "admin/register.h"
#include "admin/urfile.h"
#include "platform/runtime/strfuncs.h"
#include "tables/testkit.h"

using namespace tablestest;
using rt::Value;

namespace {

// The program's main window as the users' saved sets reach it.
class FILELISTSMAIN : public rt::Object {
    RT_CLASS(FILELISTSMAIN)
public:
    Value GETURFILETABLE(rt::Args) { return Value(rt::create("URFILESERVER"_sym)); }
};

const rt::Class& FILELISTSMAIN::static_class() {
    static const rt::Class& c = rt::ClassDef<FILELISTSMAIN>("FILELISTSMAIN")
                                    .creatable()
                                    .method("GETURFILETABLE", &FILELISTSMAIN::GETURFILETABLE)
                                    .build();
    return c;
}

class ClosingFileLists : public TablesFixture {
protected:
    void SetUp() override {
        TablesFixture::SetUp();
        admin::register_classes();
        FILELISTSMAIN::static_class();
        GOMAINWINDOW = Value(rt::create("FILELISTSMAIN"_sym));
    }
    void TearDown() override {
        GOMAINWINDOW = Value();
        for (const rt::Error& e : errors) ADD_FAILURE() << e.text();
        TablesFixture::TearDown();
    }
    // One user's saved set, as that user saves it.
    void save_as(const char* user, const char* set, const rt::Array& values) {
        set_global("CUSERCODE"_sym, Value(user));
        auto t = rt::ref_cast<URFILESERVER>(rt::create("URFILESERVER"_sym));
        ASSERT_TRUE(t && t->used());
        t->PUTPARAMARR(Value(set), values);
        t->CLOSE();
    }
};

}  // namespace

TEST_F(ClosingFileLists, EachUsersChosenFormatIsCarriedAndNoNameLeavesTheFolder) {
    auto users = open("USER");
    for (const char* u : {"U01", "U02", "U03"}) add(*users, {{"URCODE", Value(u)}, {"URNAME", Value(u)}});
    users->CLOSE();
    save_as("U01", "WCINVPRN.REP", rt::Array{Value("INVU1.FMT"), Value(2)});
    save_as("U02", "WPKPRN.REP", rt::Array{Value("PKU2.FMT")});
    save_as("U02", "WPOPRN.REP", rt::Array{Value(3)});
    save_as("U03", "WCINVPRN.REP", rt::Array{Value("..\\OTHER\\SECRET.FMT")});
    save_as("U03", "WPKPRN.REP", rt::Array{Value("C:\\BOOT.INI")});
    set_global("CUSERCODE"_sym, Value("U09"));
    set_global("SESSIONID"_sym, Value("S0042"));
    set_global("MACHINEID"_sym, Value("PC9"));
    set_kn("CINVPLNFMT"_sym, Value("CINV.FMT"));
    set_kn("SINVPLNFMT"_sym, Value("../SINV.FMT"));

    std::vector<std::string> names;
    for (const Value& r : GETOTHERFILESKN(Value(false), Value(""), Value(dir.win())))
        names.push_back(rt::alltrim(rt::string_or_empty(r.array_value().get(1))));
    ASSERT_GE(names.size(), 3u);
    EXPECT_EQ(names.front(), "CINV.FMT");
    // After the settings' formats, the users' choices in user order.
    EXPECT_EQ(Texts(names.end() - 2, names.end()), (Texts{"INVU1.FMT", "PKU2.FMT"}));
    for (const std::string& n : names) EXPECT_EQ(n.find_first_of("/\\:"), std::string::npos) << n;
    // The closing's own user again, under the session's identity.
    EXPECT_EQ(rt::string_or_empty(rt::access(GOGLOBALCONST, "CUSERCODE"_sym)), "U09");
    EXPECT_EQ(rt::string_or_empty(rt::access(GOGLOBALCONST, "MACHINEID"_sym)), "S0042");
}

// Every name the company-open checks (app/opencheck.cpp) and the new
// company's default data (admin/company_setup/newcompany.cpp) send by name reaches a real
// routine: a main-window command, a function or a class of the program. A
// name they send that nothing answers would be a step that silently does
// nothing. The names of areas still to come are listed with the reason;
// once their routine exists the test says so, and the name leaves the list.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "app/mainwindow.h"
#include "app/start.h"
#include "platform/os/testpaths/testpaths.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/object.h"

namespace {

enum class Kind { Command, Function, Class };

// What the corruption tools will bring; they are built later.
const std::map<std::string, std::string> kPending = {};

std::string source(const char* file) {
    std::ifstream in(os::test::source_dir() + "/src/" + file);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The names a source sends, by how it sends them.
std::map<std::string, Kind> sent_names(const std::string& text) {
    std::map<std::string, Kind> out;
    auto scan = [&](const char* pattern, Kind kind) {
        const std::regex re(pattern);
        for (std::sregex_iterator i(text.begin(), text.end(), re), end; i != end; ++i) out.emplace((*i)[1].str(), kind);
    };
    scan(R"re(to_main\("([A-Z_0-9]+)")re", Kind::Command);
    scan(R"re((?:try_send|rt::send)\(GOMAINWINDOW, "([A-Z_0-9]+)"_sym)re", Kind::Command);
    scan(R"re(\b(?:call|seed)\("([A-Z_0-9]+)")re", Kind::Function);
    scan(R"re((?:is_function|call_function)\("([A-Z_0-9]+)"_sym)re", Kind::Function);
    scan(R"re((?:is_class|create)\("([A-Z_0-9]+)"_sym)re", Kind::Class);
    // The same sent by a generated name constant (::names::LIB::SECTION::NAME()).
    scan(R"re((?:try_send|rt::send)\(GOMAINWINDOW, (?:::)?names::\w+::\w+::([A-Z_0-9]+)\(\))re", Kind::Command);
    scan(R"re(to_main\((?:(?:::)?names::\w+::\w+::|MAINWINDOW::Msg::|gui::msg::)([A-Z_0-9]+)\(\))re", Kind::Command);
    scan(R"re((?:is_function|call_function)\((?:::)?names::\w+::\w+::([A-Z_0-9]+)\(\))re", Kind::Function);
    scan(R"re((?:is_class|create)\((?:::)?names::\w+::\w+::([A-Z_0-9]+)\(\))re", Kind::Class);
    scan(R"re(\b(?:call|seed)\((?:::)?names::\w+::\w+::([A-Z_0-9]+)\(\))re", Kind::Function);
    scan(R"re(\{(?:"[A-Za-z_0-9]+\.DBF"|nullptr), (?:::)?names::\w+::\w+::([A-Z_0-9]+)\(\), \d+\})re", Kind::Function);
    // Those rows naming their table's file: {core::CompanyFile::dbf(...C_GROUP()), ...UPDATEDATAINNEWGROUP(), 15}.
    scan(
        R"re(\{(?:core::CompanyFile::\w+\([\w:]+\(\)\)|core::CompanyFiles::\w+|std::nullopt),\s+(?:::)?names::\w+::\w+::([A-Z_0-9]+)\(\), \d+\})re",
        Kind::Function);
    // The rows of the conversion table: {"C_GROUP.DBF", "UPDATEDATAINNEWGROUP", 15}.
    scan(R"re(\{(?:"[A-Za-z_0-9]+\.DBF"|nullptr), "([A-Z_0-9]+)", \d+\})re", Kind::Function);
    // Lists handed one by one to call() or seed(): for (... : {"A", "B"}) call(r);
    const std::regex list(R"re(:\s*\{((?:\s*"[A-Z_0-9]+",?)+)\s*\}\)\s*(?:\w+::)?(?:call|seed)\()re");
    for (std::sregex_iterator i(text.begin(), text.end(), list), end; i != end; ++i) {
        const std::string names = (*i)[1].str();
        const std::regex name(R"re("([A-Z_0-9]+)")re");
        for (std::sregex_iterator j(names.begin(), names.end(), name), e; j != e; ++j)
            out.emplace((*j)[1].str(), Kind::Function);
    }
    // The same lists of name constants: for (... : {names::A::fn::B(), ...}) call(r);
    const std::regex constants(
        R"re(:\s*\{((?:\s*(?:::)?names::\w+::\w+::[A-Z_0-9]+\(\),?)+)\s*\}\)\s*(?:\w+::)?(?:call|seed)\()re");
    for (std::sregex_iterator i(text.begin(), text.end(), constants), end; i != end; ++i) {
        const std::string names = (*i)[1].str();
        const std::regex name(R"re(::([A-Z_0-9]+)\(\))re");
        for (std::sregex_iterator j(names.begin(), names.end(), name), e; j != e; ++j)
            out.emplace((*j)[1].str(), Kind::Function);
    }
    return out;
}

bool answered(const std::string& name, Kind kind) {
    const rt::Symbol s(name);
    switch (kind) {
        case Kind::Command:
            return MAINWINDOW::static_class().find_method(s) != nullptr;
        case Kind::Function:
            return rt::is_function(s);
        case Kind::Class:
            return rt::is_class(s);
    }
    return false;
}

TEST(OpenCheckNames, EveryNameTheOpenChecksAndTheNewCompanySendIsAnswered) {
    app::register_start();
    std::set<std::string> seen;
    for (const char* file : {"app/opencheck.cpp", "admin/company_setup/newcompany.cpp"}) {
        const std::string text = source(file);
        ASSERT_FALSE(text.empty()) << file;
        const auto names = sent_names(text);
        EXPECT_GT(names.size(), 10u) << file;
        for (const auto& [name, kind] : names) {
            seen.insert(name);
            const bool ok = answered(name, kind);
            auto pending = kPending.find(name);
            if (pending != kPending.end())
                EXPECT_FALSE(ok) << name << " is answered now: take it off the pending list";
            else
                EXPECT_TRUE(ok) << file << " sends " << name << ", which no "
                                << (kind == Kind::Command    ? "main-window command"
                                    : kind == Kind::Function ? "function"
                                                             : "class")
                                << " answers";
        }
    }
    // The scan finds the names it must.
    for (const char* n : {"CREATEACDATA", "CREATEQXDATANEW", "UNZIPMASTERDATA", "CREATEUNITMASTER",
                          "UPDATEDATAINNEWGROUP", "UPDATEDATAINKNSRETURN", "UPDATEPARTYDATA", "CONVERTFORMAT",
                          "UPDBRANDMAS", "CREATSCHEDULE", "CHECKCORRUPTION", "BRASKVATPARAMS"})
        EXPECT_TRUE(seen.count(n)) << n;
    for (const auto& [name, why] : kPending)
        EXPECT_TRUE(seen.count(name)) << name << " (" << why << ") is sent no more";
}

}  // namespace

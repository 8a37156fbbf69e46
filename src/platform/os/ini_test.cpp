#include "platform/os/ini.h"
#include "platform/os/registry.h"
#include "platform/os/test_folder.h"

using namespace os;

class OsIni : public os::test::TempFolder {};

TEST_F(OsIni, ReadsWithProfileRules) {
    std::string path = put("c/Windows/MRWLAPP.INI",
                           "; grid layouts\r\n"
                           "[Stock List]\r\n"
                           "COLS001 = NAME                    40\r\n"
                           "FreezeCols=2\r\n"
                           "Path=C:\\KN\\DATA\\\r\n"
                           "Quoted=\"  padded  \"\r\n"
                           "cols001=second wins never\r\n"
                           "Bad=abc\r\n"
                           "\r\n"
                           "[Other]\r\n"
                           "FREEZECOLS=7\r\n");
    IniFile ini;
    ASSERT_TRUE(ini.load("C:\\WINDOWS\\mrwlapp.ini"));
    EXPECT_EQ(ini.get_string("STOCK LIST", "cols001", "?"), "NAME                    40");
    EXPECT_EQ(ini.get_int("stock list", "FREEZECOLS", 0), 2);
    EXPECT_EQ(ini.get_int("Other", "FreezeCols", 0), 7);
    EXPECT_EQ(ini.get_string("Stock List", "Path", ""), "C:\\KN\\DATA\\");  // backslashes are plain text
    EXPECT_EQ(ini.get_string("Stock List", "Quoted", ""), "  padded  ");
    EXPECT_EQ(ini.get_int("Stock List", "Bad", 9), 0);
    EXPECT_EQ(ini.get_int("Stock List", "Missing", 9), 9);
    EXPECT_EQ(ini.get_string("No Section", "x", "dflt"), "dflt");
    EXPECT_EQ(ini.sections(), (std::vector<std::string>{"Stock List", "Other"}));
    EXPECT_EQ(ini.entries("Other").size(), 1u);
    EXPECT_EQ(profile_string(path, "OTHER", "freezecols", ""), "7");
    EXPECT_EQ(profile_int("C:\\Windows\\NONE.INI", "a", "b", 5), 5);
}

TEST_F(OsIni, WritesKeepEverythingElse) {
    std::string path = put("c/Windows/MRWLAPP.INI",
                           "; keep me\r\n"
                           "[Grid]\r\n"
                           "COLS001=A\r\n"
                           "; comment inside\r\n"
                           "\r\n"
                           "[Tail]\r\n"
                           "x=1\r\n");
    ASSERT_TRUE(write_profile_string("C:\\Windows\\MRWLAPP.INI", "grid", "cols001", "B"));
    ASSERT_TRUE(write_profile_string("C:\\Windows\\MRWLAPP.INI", "GRID", "COLS002", "C"));
    ASSERT_TRUE(write_profile_string("C:\\Windows\\MRWLAPP.INI", "New Window", "FREEZECOLS", "3"));
    EXPECT_EQ(slurp(path),
              "; keep me\r\n"
              "[Grid]\r\n"
              "COLS001=B\r\n"
              "; comment inside\r\n"
              "COLS002=C\r\n"
              "\r\n"
              "[Tail]\r\n"
              "x=1\r\n"
              "\r\n"
              "[New Window]\r\n"
              "FREEZECOLS=3\r\n");

    IniFile ini;
    ASSERT_TRUE(ini.load(path));
    EXPECT_TRUE(ini.remove_key("Grid", "COLS002"));
    EXPECT_TRUE(ini.remove_section("TAIL"));
    EXPECT_FALSE(ini.remove_section("TAIL"));
    ASSERT_TRUE(ini.save());
    IniFile again;
    ASSERT_TRUE(again.load(path));
    EXPECT_FALSE(again.has_key("Grid", "COLS002"));
    EXPECT_FALSE(again.has_section("Tail"));
    EXPECT_EQ(again.get_string("New Window", "FreezeCols", ""), "3");
    EXPECT_EQ(write_profile_string(path, "Grid", "bad", "two\r\nlines").code, kInvalidParameter);
}

TEST_F(OsIni, NewFilesAndLineEnds) {
    // A new file is made with CR LF; a file with LF keeps LF; a last line
    // without a line end gets one when a key follows it.
    ASSERT_TRUE(write_profile_string("C:\\CONVERTXML.ini", "XMLConvert", "ConvType", "1"));
    EXPECT_EQ(slurp(c + "/CONVERTXML.ini"), "[XMLConvert]\r\nConvType=1\r\n");
    std::string unix_file = put("c/unix.ini", "[a]\nk=1");
    ASSERT_TRUE(write_profile_string(unix_file, "A", "j", "2"));
    EXPECT_EQ(slurp(unix_file), "[a]\nk=1\nj=2\n");
}

TEST_F(OsIni, RegistryRoundTrip) {
    EXPECT_EQ(registry::get_string("EMail", "Email_SmtpServer"), "");
    EXPECT_EQ(registry::get_int("EMail", "Email_Port", 0), 0);
    ASSERT_TRUE(registry::set_string("EMail", "Email_SmtpServer", "smtp.example.com"));
    ASSERT_TRUE(registry::set_int("EMail", "Email_Port", 587));
    ASSERT_TRUE(registry::set_string("SYSTEM\\CurrentControlSet\\Services\\W3SVC\\Parameters", "LogFileDirectory",
                                     "%SystemRoot%\\System32\\LogFiles"));
    EXPECT_EQ(registry::get_string("email", "EMAIL_SMTPSERVER"), "smtp.example.com");
    EXPECT_EQ(registry::get_int("EMail", "Email_Port"), 587);
    EXPECT_EQ(registry::get_string("system\\currentcontrolset\\services\\w3svc\\parameters", "LogFileDirectory"),
              "%SystemRoot%\\System32\\LogFiles");
    EXPECT_TRUE(registry::has_value("EMail", "Email_Port"));
    ASSERT_TRUE(registry::remove_value("EMail", "Email_Port"));
    EXPECT_FALSE(registry::has_value("EMail", "Email_Port"));
    EXPECT_EQ(registry::file_path(), root + "/config/registry.ini");
    EXPECT_TRUE(std::filesystem::exists(registry::file_path()));
    EXPECT_EQ(registry::set_string("EMail", "x", "a\nb").code, kInvalidParameter);
}

// The credentials file of the online service's outside programs: its four
// lines, the password kept in the protected store and never in the file,
// a password an older program left in the clear moved out of it, the file
// readable by its owner alone, and the path file naming the company folder.
#include "exchange/online/credentials.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/os/config.h"
#include "platform/os/paths.h"
#include "settings/secrets.h"
#include "tables/testkit.h"

namespace {

using namespace tablestest;
using namespace exchange_online;

class CredentialsFile : public TablesFixture {
protected:
    testkit::TempDir drive_c;
    std::unique_ptr<settings::SecretStore> secrets;
    settings::SecretStore* previous = nullptr;
    std::optional<os::Drive> saved_c;
    void SetUp() override {
        TablesFixture::SetUp();
        secrets = settings::make_file_secret_store(drive_c.file("secrets"));
        previous = settings::set_secret_store(secrets.get());
        saved_c = os::drive('C');
    }
    void TearDown() override {
        settings::set_secret_store(previous);
        if (saved_c) os::set_drive('C', saved_c->root, saved_c->type);
    }
    std::string read(const std::string& name) {
        std::ifstream in(os::resolve(name), std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    void write(const std::string& text) {
        std::ofstream out(os::resolve(credentials_file()), std::ios::binary);
        out << text;
    }
    static int mode(const std::string& name) {
        struct stat st {};
        return ::stat(os::resolve(name).c_str(), &st) == 0 ? static_cast<int>(st.st_mode & 0777) : -1;
    }
};

TEST_F(CredentialsFile, FourLinesThePasswordInTheProtectedStore) {
    Credentials c{"  ST0042 ", " ramesh ", " s3cr3t|pw ", date(2014, 3, 5)};
    EXPECT_EQ(save_credentials(c), "");
    EXPECT_EQ(read(credentials_file()), "ST0042\r\nramesh\r\n\r\n20140305\r\n");
    EXPECT_EQ(mode(credentials_file()), 0600);
    const Credentials back = load_credentials();
    EXPECT_EQ(back.code, "ST0042");
    EXPECT_EQ(back.user, "ramesh");
    EXPECT_EQ(back.password, "s3cr3t|pw");
    EXPECT_EQ(back.issue_date.date_value(), rt::ymd_to_day(2014, 3, 5));
    // No date: an empty fourth line.
    c.issue_date = Value::empty_date();
    EXPECT_EQ(save_credentials(c), "");
    EXPECT_EQ(read(credentials_file()), "ST0042\r\nramesh\r\n\r\n\r\n");
}

TEST_F(CredentialsFile, MissingFileCreatedEmptyAndAnOldClearPasswordMoved) {
    Credentials c = load_credentials();
    EXPECT_EQ(c.code, "");
    EXPECT_EQ(c.password, "");
    EXPECT_EQ(read(credentials_file()), "");
    EXPECT_EQ(mode(credentials_file()), 0600);
    // An older program's file: the password in the clear on line 3, the
    // last line without its line end.
    write("OLD1\r\nuser\r\nclear-pw\r\n20200101");
    c = load_credentials();
    EXPECT_EQ(c.code, "OLD1");
    EXPECT_EQ(c.password, "clear-pw");
    EXPECT_TRUE(c.issue_date.date_value() == 0);  // not ended by CR LF: not read
    EXPECT_EQ(read(credentials_file()).find("clear-pw"), std::string::npos);
    EXPECT_EQ(load_credentials().password, "clear-pw");
}

TEST_F(CredentialsFile, ThePathFileNamesTheCompanyFolderWhenItsFolderIsThere) {
    os::set_drive('C', drive_c.str());
    std::filesystem::create_directories(drive_c.file("DATA/CO1"));
    rt::settings().default_dir = "C:\\DATA\\CO1\\";
    const Credentials c{"ST1", "u", "p", Value::empty_date()};
    EXPECT_EQ(save_credentials(c), "");
    EXPECT_TRUE(std::filesystem::exists(drive_c.file("DATA/CO1/OBRIXP.sys")));
    EXPECT_FALSE(std::filesystem::exists(drive_c.file("MRWL")));  // no folder: no file, the credentials kept
    std::filesystem::create_directory(drive_c.file("MRWL"));
    EXPECT_EQ(save_credentials(c), "");
    EXPECT_EQ(read(path_file()), "C:\\DATA\\CO1\r\n");
    EXPECT_EQ(mode(path_file()), 0600);
}

}  // namespace

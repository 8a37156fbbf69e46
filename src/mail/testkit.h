// The mail tests' kit: a company folder with the settings objects
// (tables/testkit.h), the mail classes, the sender programs in the program
// folder, a protected settings store of the test's own that the started
// senders read too, and the local mail and web servers.
#pragma once

#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <thread>

#include "mail/account.h"
#include "mail/register.h"
#include "mail/tables.h"
#include "platform/net/test_servers.h"
#include "platform/os/config.h"
#include "platform/os/testpaths/testpaths.h"
#include "settings/secrets.h"
#include "tables/testkit.h"

namespace mailtest {

using rt::Value;
using tablestest::date;
using tablestest::Row;

// Waits up to `seconds` for the condition.
inline bool wait_for(const std::function<bool()>& done, double seconds = 30) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(static_cast<long>(seconds * 1000));
    while (std::chrono::steady_clock::now() < end) {
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return done();
}

// The mail set-up over a fixture with a company folder (TablesFixture or
// one derived from it).
template <class Base>
class MailFixtureOf : public Base {
protected:
    testkit::TempDir config;
    std::unique_ptr<settings::SecretStore> store;
    nettest::SmtpServer smtp;
    std::string previous_config, previous_windows;

    void SetUp() override {
        Base::SetUp();
        mail::register_classes();
        nettest::Certificate::trust();
        // The senders find the user's store under XDG_CONFIG_HOME, as the
        // program does.
        setenv("XDG_CONFIG_HOME", config.str().c_str(), 1);
        std::filesystem::create_directories(config.file("vrq"));
        // The per-user settings (registry.ini) of this process too.
        previous_config = os::config_dir();
        os::set_config_dir(config.file("vrq"));
        previous_windows = os::windows_dir();
        std::filesystem::create_directories(config.file("windows"));
        os::set_windows_dir(config.file("windows"));
        store = settings::make_file_secret_store(config.file("vrq/secrets"));
        settings::set_secret_store(store.get());
        os::set_program_dir(os::test::senders_dir());
        this->set_global("CURRENTDATE"_sym, date(2014, 5, 10));
        this->set_global("LACTIVECONNECTION"_sym, Value(false));
    }
    void TearDown() override {
        settings::set_secret_store(nullptr);
        os::set_config_dir(previous_config);
        os::set_windows_dir(previous_windows);
        unsetenv("XDG_CONFIG_HOME");
        Base::TearDown();
    }

    // The mail account of the company's settings (the rezu rows of its
    // parameter table, and this session's copy), its password in the store.
    void mail_account(const std::string& server, const std::string& password = "s3cret pass") {
        this->set_global("MAILURADD"_sym, Value("sender@example.test"));
        this->set_global("MAILURPASS"_sym, Value(password));
        this->set_global("MAILSERVER"_sym, Value(server));
        mail::save_rezu({{"MAILURADD", "sender@example.test"}, {"MAILURPASS", password}, {"MAILSERVER", server}});
        store->put(settings::param_secret_key(" ", "MAILURPASS"), password);
        this->set_global("LACTIVECONNECTION"_sym, Value(true));
    }
    // One of those settings changed as the settings window saves it.
    void mail_setting(const char* name, const std::string& value) {
        this->set_global(rt::Symbol(name), Value(value));
        mail::save_rezu({{name, value}});
    }

    static std::string sender(const char* name) { return os::test::senders_dir() + "/" + name; }

    // The queue's rows in entry order: {ENTRYNO, field texts...}.
    std::vector<std::vector<std::string>> queue(const char* cls, std::initializer_list<const char*> fields) {
        auto t = this->open(cls, Value(true), Value(1));
        std::vector<std::vector<std::string>> rows;
        for (t->go_top(); !t->eof(); t->skip(1)) {
            std::vector<std::string> r;
            for (const char* f : fields) r.push_back(tablestest::shown(t->get(rt::Symbol(f))));
            rows.push_back(r);
        }
        t->CLOSE();
        return rows;
    }
};

using MailFixture = MailFixtureOf<tablestest::TablesFixture>;

}  // namespace mailtest

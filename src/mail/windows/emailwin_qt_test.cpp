// The e-mail window on the Qt backend without a screen: files dragged from
// the desktop and dropped on its Attachment edit and its body arrive
// through Qt's drop events at the window's DROP.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "mail/windows/register.h"
#include "platform/gui/control.h"
#include "platform/gui/model.h"
#include "platform/gui/qt/qtbackend.h"
#include "platform/gui/window.h"
#include "platform/os/config.h"
#include "platform/os/paths.h"
#include "platform/runtime/functions.h"
#include "settings/secrets.h"
#include "ui/windecl.h"
#include "util/testkit.h"

namespace emailwin_qt_test {

namespace {

// Runs the real e-mail window on the Qt backend and checks where dropped files end up. The fixture
// gives each test its own config folder and secret store before the backend is switched to Qt, and
// puts the headless backend back afterwards. The test queues its drops first, then enters SHOW,
// whose event loop carries them out and closes the window.
struct QtEmailWindow : ::testing::Test {
    testkit::TempDir dir;
    std::string previous_config;
    std::unique_ptr<settings::SecretStore> store;
    void SetUp() override {
        rt::register_library();
        mail_windows::register_classes();
        // The user's settings and protected store of this test alone.
        previous_config = os::config_dir();
        std::filesystem::create_directories(dir.file("config"));
        os::set_config_dir(dir.file("config"));
        store = settings::make_file_secret_store(dir.file("config/secrets"));
        settings::set_secret_store(store.get());
        gui::Model::reset(qtgui::make_qt_backend());
    }
    void TearDown() override {
        gui::Model::reset(gui::make_headless_backend());
        // The settings hold a plain pointer, so it is cleared while the store still exists; the
        // fixture's member is destroyed only after TearDown.
        settings::set_secret_store(nullptr);
        os::set_config_dir(previous_config);
    }
};

}  // namespace

TEST_F(QtEmailWindow, FilesDroppedFromTheDesktopAreAttachedOrLoaded) {
    auto write = [&](const std::string& name, const std::string& bytes) {
        // The temporary stream closes at the end of this statement, so the bytes are on disk
        // before the path is used.
        std::ofstream(dir.file(name), std::ios::binary) << bytes;
        return dir.file(name);
    };
    const std::string notes = write("notes.txt", "Stock as on 30 April");
    const std::string archive = write("sales.zip", "PK");
    rt::Value w(rt::create("EMAILWINDOW"_sym, {rt::Value()}));
    auto& win = dynamic_cast<gui::WINDOW&>(*w.object_value());
    // on_to starts true, so the later EXPECT_FALSE also fails if the drop callback never ran.
    bool on_attachment = false, on_body = false, on_to = true;
    std::string attachment, body;
    auto timed_out = std::make_shared<bool>(false);
    qtgui::after(0, [&] {
        gui::CONTROL& att = *win.control(107);
        gui::CONTROL& rt_body = *win.control(109);
        on_attachment = qtgui::drop_files(att, {archive, dir.file("gone.txt"), notes});
        on_body = qtgui::drop_files(rt_body, {notes, archive});
        on_to = qtgui::drop_files(*win.control(102), {notes});
        qtgui::after(0, [&] {
            attachment = att.text_value();
            body = rt_body.text_value();
            rt::send(win, "DESTROY"_sym);
        });
    });
    // Keeps a stuck window from hanging the test. It may fire after the test has returned, hence w
    // by copy and a shared flag instead of references to locals.
    qtgui::after(10000, [w, timed_out] {
        if (!dynamic_cast<gui::WINDOW&>(*w.object_value()).alive()) return;
        *timed_out = true;
        rt::send(w, "DESTROY"_sym);
    });
    rt::send(w, "SHOW"_sym);
    EXPECT_FALSE(*timed_out) << "the window did not close";
    EXPECT_TRUE(on_attachment);
    EXPECT_TRUE(on_body);
    EXPECT_FALSE(on_to);
    // gone.txt was never created, so only archive and notes remain, in drop order.
    EXPECT_EQ(attachment, os::to_windows(archive) + ";" + os::to_windows(notes));
    EXPECT_EQ(body, "Stock as on 30 April");
}

}  // namespace emailwin_qt_test

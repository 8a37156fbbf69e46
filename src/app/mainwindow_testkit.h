// For tests of the main window's commands on the headless backend: a
// company in a temporary folder with the first edition's settings objects,
// the main window over it and the number table open; the boxes shown are
// recorded and modal windows met by the robot.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/start.h"
#include "core/context.h"
#include "core/globaltable.h"
#include "core/testkit.h"
#include "platform/gui/robot.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/settings.h"
#include "settings/secrets.h"
#include "ui/boxes.h"
#include "util/testkit.h"

namespace appkit {

// The program's classes over an empty company folder (the default folder),
// with no settings objects yet: the boxes shown are the window library's;
// modal windows are met by the robot. A test's own fixture sets the
// settings objects after SetUp and clears them before TearDown.
class RobotOverFolder : public ::testing::Test {
protected:
    rt::SettingsScope settings_scope;
    testkit::TempDir company;
    std::unique_ptr<gui::test::Robot> robot;
    std::unique_ptr<ui::WindowBoxes> boxes;

    void SetUp() override {
        rt::register_library();
        app::register_start();
        robot = std::make_unique<gui::test::Robot>();
        boxes = std::make_unique<ui::WindowBoxes>();
        rt::settings().default_dir = company.win();
    }
    void TearDown() override {
        boxes.reset();
        robot.reset();
    }
};

// RobotOverFolder with a protected store of the test's own in the company
// folder, for the windows that keep a password there; the program's store
// is put back at the end.
class RobotWithSecrets : public RobotOverFolder {
protected:
    std::unique_ptr<settings::SecretStore> secrets;
    settings::SecretStore* previous = nullptr;

    void SetUp() override {
        RobotOverFolder::SetUp();
        secrets = settings::make_file_secret_store(company.file("secrets.txt"));
        previous = settings::set_secret_store(secrets.get());
    }
    void TearDown() override {
        RobotOverFolder::TearDown();
        settings::set_secret_store(previous);
    }
};

// The main window over the first edition's settings objects, with no
// company open: for the main window's commands themselves.
class MainWindowAlone : public RobotOverFolder {
protected:
    void SetUp() override {
        RobotOverFolder::SetUp();
        GOSYSCONST = rt::Value(rt::create("SYSCONSTCLASS"_sym, {rt::Value("KN")}));
        GOKNCONST = rt::Value(rt::create("KNCONSTCLASS"_sym));
        GOGLOBALCONST = rt::Value(rt::create("GLOBALCONSTCLASS"_sym));
        GOMAINWINDOW = rt::Value(rt::create("MAINWINDOW"_sym, {rt::Value(rt::create("APP"_sym))}));
    }
    void TearDown() override {
        for (rt::Value* g : {&GOSYSCONST, &GOKNCONST, &GOGLOBALCONST, &GOMAINWINDOW}) *g = rt::Value();
        RobotOverFolder::TearDown();
    }
};

class MainWindowCompany : public ::testing::Test {
protected:
    rt::SettingsScope settings_scope;
    testkit::TempDir company;
    testkit::RecordingUi ui;
    std::unique_ptr<core::UiScope> ui_scope;
    std::unique_ptr<gui::test::Robot> robot;

    void SetUp() override {
        rt::register_library();
        app::register_start();
        ui_scope = std::make_unique<core::UiScope>(ui);
        robot = std::make_unique<gui::test::Robot>();
        rt::settings().default_dir = company.win();
        GOQXCONST = rt::Value(rt::create("QXCONSTCLASS"_sym));
        GOSYSCONST = rt::Value(rt::create("SYSCONSTCLASS"_sym, {rt::Value("KN")}));
        GOKNCONST = rt::Value(rt::create("KNCONSTCLASS"_sym));
        GOGLOBALCONST = rt::Value(rt::create("GLOBALCONSTCLASS"_sym));
        before_main_window();
        GOMAINWINDOW = rt::Value(rt::create("MAINWINDOW"_sym, {rt::Value(rt::create("APP"_sym))}));
        ASSERT_TRUE(GLOBALOPEN());
    }
    void TearDown() override {
        GLOBALCLOSE();
        if (GOMAINWINDOW.is_object()) rt::send(GOMAINWINDOW, "DESTROY"_sym);
        for (rt::Value* g : {&GOSYSCONST, &GOKNCONST, &GOQXCONST, &GOGLOBALCONST, &GOMAINWINDOW}) *g = rt::Value();
        robot.reset();
        ui_scope.reset();
    }
    // What the settings objects carry before the main window is made.
    virtual void before_main_window() {}

    static bool command(const char* name, std::vector<rt::Value> args = {}) {
        return rt::is_true(rt::send(GOMAINWINDOW, rt::Symbol(name), rt::Args(args.data(), args.size())));
    }
};

}  // namespace appkit

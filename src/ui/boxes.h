// How the window framework shows its message boxes and asks its
// questions. The program's box classes (TBERRORBOX, TBINFOBOX,
// TBWARNINGBOX, TBYESNOBOX, TBRETRYCANCELBOX, TBLOGERRORBOX) are the common
// dialogs' and are used whenever they are registered; until then the
// window layer's system message box stands in with the same caption, text
// and buttons, so every box and question reaches the user (and the test
// robot) as a modal dialog.
//
// WindowUi is the application core's Ui (core/ui.h) on these boxes;
// WindowBoxes installs it, and sends the general utilities' error boxes
// the same way, for its lifetime (the program at start-up, tests per test).
#pragma once

#include <string>

#include "core/ui.h"
#include "util/context.h"

namespace ui {

class WindowUi : public core::Ui {
public:
    void error_box(const rt::Value& owner, const std::string& text) override;
    void info_box(const rt::Value& owner, const std::string& caption, const std::string& text) override;
    void warning_box(const rt::Value& owner, const std::string& caption, const std::string& text) override;
    bool yes_no_box(const rt::Value& owner, const std::string& caption, const std::string& text,
                    bool esc_yes = false) override;
    bool retry_cancel_box(const rt::Value& owner, const std::string& caption, const std::string& text) override;
    void log_error_box(const rt::Value& owner, const std::string& text) override;
    // A retry's pause through the window layer (virtual time headless).
    void sleep_ms(unsigned ms) override;
    // The window layer's screen.
    int screen_width() override;
    int screen_height() override;
};

class WindowBoxes {
public:
    WindowBoxes();
    ~WindowBoxes();
    WindowBoxes(const WindowBoxes&) = delete;
    WindowBoxes& operator=(const WindowBoxes&) = delete;

    WindowUi& ui() { return ui_; }

private:
    WindowUi ui_;
    core::UiScope scope_;
    util::BoxHandlerScope boxes_;
};

}  // namespace ui

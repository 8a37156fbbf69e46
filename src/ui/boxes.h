// The window framework's side of util/ui.h: message boxes, questions, the
// status text, the multi-selection list, the progress window and the
// password prompt of the layers below the framework, shown with the
// program's own dialog classes (TBERRORBOX, TBINFOBOX, TBWARNINGBOX,
// TBYESNOBOX, TBOKCANCELBOX, TBRETRYCANCELBOX, TBLOGERRORBOX, SELECTIONWINDOW,
// SCROLLBARPROCESS, MULTISCROLLBARWINDOW, PASSWORDDIALOG) and the main window's STATUSMESSAGE.
//
// WindowBoxes installs WindowUi for its lifetime (the program from start-up
// on, tests per test); the classes must be registered (ui/register.h).
#pragma once

#include <string>

#include "util/ui.h"

namespace ui {

class WindowUi : public util::Ui {
public:
    void error_box(const rt::Value& owner, const std::string& text) override;
    void info_box(const rt::Value& owner, const std::string& caption, const std::string& text) override;
    void warning_box(const rt::Value& owner, const std::string& caption, const std::string& text) override;
    bool yes_no_box(const rt::Value& owner, const std::string& caption, const std::string& text,
                    bool esc_yes = false) override;
    bool ok_cancel_box(const rt::Value& owner, const std::string& caption, const std::string& text,
                       bool esc_ok = false) override;
    bool retry_cancel_box(const rt::Value& owner, const std::string& caption, const std::string& text) override;
    void log_error_box(const rt::Value& owner, const std::string& text) override;
    void status_text(const std::string& text) override;
    bool select_rows(const rt::Value& owner, const rt::Array& choices, const rt::Array& rows,
                     const std::string& caption, int lines, int width) override;
    bool select_rows_at(const rt::Value& owner, const rt::Array& choices, const rt::Array& rows,
                        const std::string& caption, const rt::Value& origin, int lines, int width) override;
    void run_progress(const rt::Value& owner, const std::string& caption, bool quit_allowed,
                      const std::function<void(util::Progress&)>& work) override;
    void run_steps_progress(const rt::Value& owner, const std::string& caption, bool quit_allowed,
                            const std::function<void(util::Progress&)>& work) override;
    util::PasswordMatch ask_password(const rt::Value& owner, const std::string& first, const std::string& second,
                                     const std::string& caption) override;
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
    util::UiScope scope_;
};

}  // namespace ui

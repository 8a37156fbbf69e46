#include "ui/boxes.h"

#include "platform/gui/backend.h"
#include "platform/gui/model.h"
#include "platform/gui/winconst.h"
#include "platform/runtime/object.h"
#include "ui/classdef.h"

namespace ui {

namespace {

// The owner of a box: the window given, else nobody.
rt::Value box_owner(const rt::Value& owner) { return owner.is_object() ? owner : rt::Value(); }

// The program's box class when registered: its SHOW's answer.
bool by_class(const char* cls, rt::Args args, rt::Value& answer) {
    rt::Symbol c(cls);
    if (!rt::is_class(c)) return false;
    rt::Ref<rt::Object> box = rt::create(c, args);
    answer = rt::send(*box, "SHOW"_sym);
    return true;
}

// The window layer's message box: the button pressed.
int system_box(const rt::Value& owner, const std::string& caption, const std::string& text, uint32_t style) {
    rt::Ref<rt::Object> box = rt::create(
        "TEXTBOX"_sym, {box_owner(owner), rt::Value(caption), rt::Value(text), rt::Value(static_cast<int64_t>(style))});
    return int_of(rt::send(*box, "SHOW"_sym));
}

}  // namespace

void WindowUi::sleep_ms(unsigned ms) { gui::model().backend().pause(ms); }

int WindowUi::screen_width() { return gui::model().backend().screen_size().width; }
int WindowUi::screen_height() { return gui::model().backend().screen_size().height; }

void WindowUi::error_box(const rt::Value& owner, const std::string& text) {
    rt::Value a;
    if (by_class("TBERRORBOX", {owner, rt::Value(text)}, a)) return;
    system_box(owner, "Error", text, gui::MB_OK | gui::MB_ICONHAND);
}

void WindowUi::info_box(const rt::Value& owner, const std::string& caption, const std::string& text) {
    rt::Value a;
    if (by_class("TBINFOBOX", {owner, rt::Value(caption), rt::Value(text)}, a)) return;
    system_box(owner, caption, text, gui::MB_OK | gui::MB_ICONASTERISK);
}

void WindowUi::warning_box(const rt::Value& owner, const std::string& caption, const std::string& text) {
    rt::Value a;
    if (by_class("TBWARNINGBOX", {owner, rt::Value(caption), rt::Value(text)}, a)) return;
    system_box(owner, caption, text, gui::MB_OK | gui::MB_ICONEXCLAMATION);
}

bool WindowUi::yes_no_box(const rt::Value& owner, const std::string& caption, const std::string& text, bool esc_yes) {
    rt::Value a;
    if (by_class("TBYESNOBOX", {owner, rt::Value(caption), rt::Value(text), rt::Value(esc_yes)}, a))
        return rt::is_true(a);
    int b = system_box(owner, caption, text, gui::MB_YESNO | gui::MB_ICONQUESTION);
    // The system box answers Esc with its Cancel (no button of its own):
    // that is Yes where the question says so.
    return b == gui::IDYES || (esc_yes && b == gui::IDCANCEL);
}

bool WindowUi::retry_cancel_box(const rt::Value& owner, const std::string& caption, const std::string& text) {
    rt::Value a;
    if (by_class("TBRETRYCANCELBOX", {owner, rt::Value(caption), rt::Value(text)}, a)) return rt::is_true(a);
    return system_box(owner, caption, text, gui::MB_RETRYCANCEL | gui::MB_ICONEXCLAMATION) == gui::IDRETRY;
}

void WindowUi::log_error_box(const rt::Value& owner, const std::string& text) {
    rt::Value a;
    if (by_class("TBLOGERRORBOX", {owner, rt::Value(text)}, a)) return;
    core::append_error_log(text);
    system_box(owner, "Error", text, gui::MB_OK | gui::MB_ICONHAND);
}

WindowBoxes::WindowBoxes()
    : scope_(ui_), boxes_([this](const util::Box& b) {
          switch (b.kind) {
              case util::BoxKind::Error:
                  ui_.error_box(b.owner, b.text);
                  break;
              case util::BoxKind::Info:
                  ui_.info_box(b.owner, b.caption, b.text);
                  break;
              case util::BoxKind::Warning:
                  ui_.warning_box(b.owner, b.caption, b.text);
                  break;
          }
      }) {}

WindowBoxes::~WindowBoxes() = default;

}  // namespace ui

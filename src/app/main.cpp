// The program: it asks which package's data the session reads, shows the
// main window with the company list and runs until the user ends it.
#include <cstdio>
#include <exception>

#include "app/start.h"
#include "core/appstart.h"
#include "platform/gui/backend.h"
#include "platform/gui/model.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/object.h"
#include "ui/boxes.h"

#ifndef VRQ_NO_WINDOWS
#include "platform/gui/qt/qtbackend.h"
#endif

int main(int argc, char** argv) {
#ifdef VRQ_NO_WINDOWS
    (void)argc;
    (void)argv;
    std::fputs("vrq: this build has no window layer (configured without Qt).\n", stderr);
    return 1;
#else
    if (auto why = qtgui::display_problem()) {
        std::fprintf(stderr, "vrq: %s\n", why->c_str());
        return 1;
    }
    core::set_command_line(argc, argv);
    rt::register_library();
    app::register_start();
    gui::Model::reset(qtgui::make_qt_backend(argc, argv));
    // Start-up is done: every class is registered, and the class tables
    // are read without a lock from here on.
    rt::freeze_classes();
    // Boxes and questions of every layer are the program's own dialogs.
    ui::WindowBoxes boxes;
    int code = 0;
    try {
        app::run_program();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "vrq: %s\n", e.what());
        code = 1;
    }
    std::fflush(stdout);
    // The windows go before the toolkit does.
    gui::Model::reset(gui::make_headless_backend());
    return code;
#endif
}

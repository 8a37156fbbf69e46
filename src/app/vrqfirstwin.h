// The package dialog: the user chooses whose data the session reads, the
// first edition ("U"), the second edition ("C") or the retail product
// ("R"); Exit answers "E". SHOW returns the letter once the dialog has
// closed: the letter of the checked radio button, or "E" after Exit.
#pragma once

#include <string>

#include "app/vrqfirstwin.names.h"
#include "ui/framework/dialogwin.h"

namespace app {

// Controls (named slots, see the declaration in the .cpp): ODCMOPTION the
// radio-button group, OCCMKESTRUNE first edition, OCCMBRASK second edition,
// OCCMLARKSPINDLE retail product, OCCPBSELECT and OCCPBEXIT.
class VRQFIRSTWIN : public ui::TBDATADIALOG {
    RT_CLASS(VRQFIRSTWIN)
    RT_IVAR(NOPTION, LEXIT)
    RT_METHOD(INIT, POSTINIT, SHOW, DESTROY, PBSELECT, PBEXIT)
public:
    rt::Value NOPTION;          // the package letter
    rt::Value LEXIT{false};     // TRUE once Exit was pressed

    // INIT(owner, id, server, extra).
    rt::Value INIT(rt::Args a) override;
    // Checks the first edition's button.
    rt::Value POSTINIT(rt::Args a) override;
    // SHOW(show state): modal; the package letter.
    rt::Value SHOW(rt::Args a) override;
    // Records the letter, then closes the window.
    rt::Value DESTROY(rt::Args a) override;
    rt::Value PBSELECT(rt::Args a);
    rt::Value PBEXIT(rt::Args a);

    // The letter the dialog stands for now.
    std::string letter();
};

// Registers the dialog's class (with the framework's), which enters its
// layout in the resources; safe to call more than once.
void register_classes();

// Shows the package dialog (no owner, centred) and returns its letter.
std::string choose_package();

}  // namespace app

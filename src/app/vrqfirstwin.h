// The package dialog: the user chooses whose data the session reads, the
// first edition ("U"), the second edition ("C") or the retail product
// ("R"); Exit answers "E". SHOW returns the letter once the dialog has
// closed: the letter of the checked radio button, or "E" after Exit.
#pragma once

#include <string>

#include "ui/dialogs.h"

namespace app {

class VRQFIRSTWIN : public ui::TBDATADIALOG {
    RT_CLASS(VRQFIRSTWIN)
public:
    rt::Value ODCMOPTION;       // the radio-button group
    rt::Value OCCMKESTRUNE;     // first edition
    rt::Value OCCMBRASK;        // second edition
    rt::Value OCCMLARKSPINDLE;  // retail product
    rt::Value OCCPBSELECT;
    rt::Value OCCPBEXIT;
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
    std::string letter() const;
};

// Enters the dialog's layout in the resources and registers its class
// (with the framework's); safe to call more than once.
void register_classes();

// Shows the package dialog (no owner, centred) and returns its letter.
std::string choose_package();

}  // namespace app

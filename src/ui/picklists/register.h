// Registers the classes of the pick lists over the company's tables (done
// once at start-up, after the window framework and the table classes).
#pragma once

namespace ui {

void register_picklist_classes();

}  // namespace ui

#include "ui/core/corecontrols.h"
#include "ui/core/prompts.h"
#include "ui/core/trnlogbrowser.h"

namespace ui {

void register_core_windows() {
    TBCOMBOBOXCOMPARISON::static_class();
    DISCTYPECOMBOBOX::static_class();
    SELECTIONLISTBOX::static_class();
    FILEOPENDIALOG::static_class();
    FILESAVEDIALOG::static_class();
    SELECTCOMPANY::static_class();
    DATERANGEWINDOW::static_class();
    TRNLOGBROWSER::static_class();
    TRNLOGREMOVEWINDOW::static_class();
    VIEWGLOBAL::static_class();
    register_bitmap_classes();
}

}  // namespace ui

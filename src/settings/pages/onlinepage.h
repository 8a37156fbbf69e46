// The "Ombrel" page: the online ordering service's registration data and
// the schedules of its automatic jobs.
#pragma once

#include "settings/pages/onlinepage.names.h"
#include "settings/pages/pagekit.h"

namespace settings_pages {

class SYSCONSTTHIRDTAB : public SETTINGSPAGE {
    RT_CLASS(SYSCONSTTHIRDTAB)
    RT_METHOD(INIT, POSTINIT, SCSAVETAB, PBREGISTER, PBUNREGISTER)
public:
    rt::Value INIT(rt::Args a) override;
    rt::Value POSTINIT(rt::Args a) override;
    rt::Value SCSAVETAB();
    rt::Value PBREGISTER();
    rt::Value PBUNREGISTER();
};

// The eight schedule choices of the job lists: {caption, seconds}.
rt::Array schedule_choices();

}  // namespace settings_pages

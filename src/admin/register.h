// Registration of the companies, principals and users' tables with the
// runtime (their windows: admin/windows/register.h).
#pragma once

namespace admin {

void register_classes();

}  // namespace admin

// Registration of the users, companies and principals area with the runtime.
#pragma once

namespace admin {

void register_classes();

}  // namespace admin

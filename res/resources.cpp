#include "res/resources.h"

#include <QtGlobal>

// Q_INIT_RESOURCE must be used outside any namespace.
static void InitResotronResources() { Q_INIT_RESOURCE(resotron); }

namespace resotron {

void InitResources() { InitResotronResources(); }

} // namespace resotron

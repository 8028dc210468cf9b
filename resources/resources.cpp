// Registration of the carried resources. The registering function is made by
// Qt's resource compiler from carried.qrc; calling it from here also makes
// sure that a program linking this static library keeps the resource data.
#include "resources/resources.hpp"

int qInitResources_carried();

namespace tess {

void initResources() {
    static const int registered = qInitResources_carried();
    (void)registered;
}

}  // namespace tess

#include "screens.h"

namespace screens {

Handlers& handlers()
{
    static Handlers h;
    return h;
}

} // namespace screens

#include "programvalues.h"

ProgramValues& programValues()
{
    static ProgramValues values;
    return values;
}

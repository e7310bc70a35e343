// The action table: a settings form's `action` field names its row.
#include "actions/ssc.h"

constexpr ssc_obj SSC_OBJS[] = {
    {"", "", "", nullptr, {}},
};

// The lists of the system tool forms: log settings, schedules, the administrator
// account, dynamic DNS and the clock.

#include "actions/var_lists.h"

namespace var_lists {

// Log settings: saved by the log settings form, and carried but not saved by
// the action that e-mails the log.
constexpr ssc_var send_log_email[] = {
    {"log_email_server", ""},
    {"log_email_sender", ""},
    {"log_system_activity", ""},
    {"log_debug_information", ""},
    {"log_attacks", ""},
    {"log_dropped_packets", ""},
    {"log_notice", ""},
    {"log_level", ""},
};
static_assert(every_pair_named(send_log_email));

// Schedules.
constexpr ssc_var tools_schedules[] = {
    {"schedule_rule0", ""},
    {"schedule_rule1", ""},
    {"schedule_rule2", ""},
    {"schedule_rule3", ""},
    {"schedule_rule4", ""},
    {"schedule_rule5", ""},
    {"schedule_rule6", ""},
    {"schedule_rule7", ""},
    {"schedule_rule8", ""},
    {"schedule_rule9", ""},
    {"schedule_rule10", ""},
    {"schedule_rule11", ""},
    {"schedule_rule12", ""},
    {"schedule_rule13", ""},
    {"schedule_rule14", ""},
    {"schedule_rule15", ""},
    {"schedule_rule16", ""},
    {"schedule_rule17", ""},
    {"schedule_rule18", ""},
    {"schedule_rule19", ""},
    {"schedule_rule20", ""},
    {"schedule_rule21", ""},
    {"schedule_rule22", ""},
    {"schedule_rule23", ""},
    {"schedule_rule24", ""},
};
static_assert(every_pair_named(tools_schedules));

// Administrator account and remote administration.
constexpr ssc_var tools_admin[] = {
    {"http_username", "admin"},
    {"admin_password", ""},
    {"http_wanport", "80"},
    {"remote_enable", "0"},
    {"remote_schedule", "always"},
    {"remote_ipaddr", "0.0.0.0"},
};
static_assert(every_pair_named(tools_admin));

// Dynamic DNS.
constexpr ssc_var tools_ddns[] = {
    {"ddns_enable", "0"},
    {"ddns_type", ""},
    {"ddns_hostname", ""},
    {"ddns_username", ""},
    {"ddns_password", ""},
    {"ddns_timeout", "864000"},
};
static_assert(every_pair_named(tools_ddns));

// Time zone, daylight saving and NTP.
constexpr ssc_var timeset[] = {
    {"sel_time_zone", kNoDefault},
    {"daylight_en", kNoDefault},
    {"daylight_smonth", kNoDefault},
    {"daylight_sweek", kNoDefault},
    {"daylight_sday", kNoDefault},
    {"daylight_stime", kNoDefault},
    {"daylight_emonth", kNoDefault},
    {"daylight_eweek", kNoDefault},
    {"daylight_eday", kNoDefault},
    {"daylight_etime", kNoDefault},
    {"ntp_client_enable", kNoDefault},
    {"ntp_server", kNoDefault},
    {"system_time", "2002/01/01/00/00/00"},
};
static_assert(every_pair_named(timeset));

} // namespace var_lists

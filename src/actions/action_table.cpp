// The action table: every settings form's action, in order. Rows whose
// handler is not built yet carry a null handler, which the dispatcher answers
// with "No function for action: NAME"; their lists are already in place.
#include "actions/generic_save.h"
#include "actions/ssc.h"
#include "actions/var_lists.h"

namespace {

// The service column's values; the handlers shown never read row.service, so these only label the
// rows.
constexpr std::string_view kRc = "/sbin/rc";
constexpr std::string_view kReboot = "/sbin/reboot";
constexpr std::string_view kNone = "";
// Rows with this handler save their list by the generic rule, commit, reload and return the form's
// html_response_page.
constexpr ssc_handler kGeneric = save_action_vars;
// A null handler: the row's list is carried but nothing saves it.
constexpr ssc_handler kNotBuilt = nullptr;
// An empty list: with kGeneric, as in the "vpn" row, the save stores nothing yet still commits,
// reloads and names the response page.
constexpr std::span<const ssc_var> kNoList;

} // namespace

using namespace var_lists;

// Each row pairs an action name with its handler and list. A list may be shared: wireless by
// "wireless" and "wps_action", and send_log_email by "send_log_email" (no handler) and
// "st_log_setting" (generic save). The last row, with an empty action and no handler, ends the
// table.
constexpr ssc_obj SSC_OBJS[] = {
    {"send_log_email", kNone, kNone, kNotBuilt, send_log_email},
    {"st_log_setting", kNone, kNone, kGeneric, send_log_email},
    {"response_page", kNone, kNone, get_response_page, kNoList},
    {"wizard_wan", kNone, kNone, kGeneric, wizard_wan},
    {"wizard_wlan", kNone, kNone, kGeneric, wizard_wlan},
    {"wan_static", kRc, kNone, kGeneric, wan_static},
    {"wan_dhcp", kRc, kNone, kGeneric, wan_dhcp},
    {"wan_poe", kRc, kNone, kGeneric, wan_poe},
    {"wan_rupoe", kRc, kNone, kGeneric, wan_rupoe},
    {"wan_rupptp", kRc, kNone, kGeneric, wan_rupptp},
    {"wan_pptp", kRc, kNone, kGeneric, wan_pptp},
    {"wan_l2tp", kRc, kNone, kGeneric, wan_l2tp},
    {"wan_bigpond", kNone, kNone, kGeneric, wan_bigpond},
    {"adv_virtual", kNone, kNone, kGeneric, adv_virtual},
    {"adv_portforward", kNone, kNone, kGeneric, adv_portforward},
    {"adv_appl", kNone, kNone, kGeneric, adv_appl},
    {"wireless", kRc, kNone, kNotBuilt, wireless},
    {"adv_wlan_perform", kRc, kNone, kGeneric, adv_wlan_perform},
    {"pppoe_connect", kRc, kNone, kNotBuilt, kNoList},
    {"ru_pppoe_connect", kRc, kNone, kNotBuilt, kNoList},
    {"dhcp_connect", kRc, kNone, kNotBuilt, kNoList},
    {"restore_defaults", kReboot, kNone, kNotBuilt, kNoList},
    {"reboot", kReboot, kNone, kNotBuilt, kNoList},
    {"lan", kRc, kNone, do_lan_settings, lan},
    {"adv_dmz", kNone, kNone, kGeneric, adv_dmz},
    {"adv_filters_mac", kNone, kNone, kGeneric, adv_filters_mac},
    {"adv_network", kNone, kNone, kGeneric, adv_network},
    {"tools_schedules", kNone, kNone, kNotBuilt, tools_schedules},
    {"tools_admin", kNone, kNone, kGeneric, tools_admin},
    {"tools_ddns", kNone, kNone, kGeneric, tools_ddns},
    {"timeset", kRc, kNone, kNotBuilt, timeset},
    {"url_domain_filter", kNone, kNone, kGeneric, url_domain_filter},
    {"ping_test", kNone, kNone, kNotBuilt, kNoList},
    {"get_trx", kNone, kNone, kNotBuilt, kNoList},
    {"vpn", kNone, kNone, kGeneric, kNoList},
    {"vpn_ipsec", kNone, kNone, kNotBuilt, vpn_ipsec},
    {"vpn_pptp", kNone, kNone, kGeneric, vpn_pptp},
    {"authentication", kNone, kNone, kNotBuilt, kNoList},
    {"lan_auth", kNone, kNone, kGeneric, lan_auth},
    {"user_group_edit", kNone, kNone, kGeneric, user_group_edit},
    {"certificate", kNone, kNone, kNotBuilt, kNoList},
    {"static_route_edit", kNone, kNone, kGeneric, static_route_edit},
    {"wps_action", kNone, kNone, kNotBuilt, wireless},
    {kNone, kNone, kNone, nullptr, kNoList},
};

// Counts every row: adding or removing an action means changing both numbers here, 43 actions plus
// the end row.
static_assert(std::size(SSC_OBJS) == 44, "43 actions and the end row");

// The variable lists of the settings forms. A list names, in order, the fields
// a form submits (each also the store variable of that name) with the default
// the save rules use when the field is missing or empty. A list is one array,
// shared by every action row that saves the same form; each converts to the
// std::span<const ssc_var> of its row.
//
// The bound declared here is the list's length: a definition with more pairs
// does not compile, and one with fewer fails its every_pair_named check.
#pragma once

#include "actions/ssc.h"

#include <span>
#include <string_view>

// The default of a pair that has none: a missing or empty field leaves the
// stored value as it is (unlike the empty default "", which clears it).
inline constexpr const char* kNoDefault = nullptr;

// False when a list holds a pair without a name, such as the pairs left over
// when a definition has fewer pairs than its declared bound.
constexpr bool every_pair_named(std::span<const ssc_var> list)
{
    for (const ssc_var& pair : list) {
        if (pair.name.empty())
            return false;
    }
    return true;
}

namespace var_lists {

// Lists of the WAN connection forms (var_lists_wan.cpp).
extern const ssc_var wizard_wan[37]; // the action "wizard_wan"
extern const ssc_var wan_static[9]; // the action "wan_static"
extern const ssc_var wan_dhcp[7]; // the action "wan_dhcp"
extern const ssc_var wan_poe[13]; // the action "wan_poe"
extern const ssc_var wan_rupoe[17]; // the action "wan_rupoe"
extern const ssc_var wan_rupptp[15]; // the action "wan_rupptp"
extern const ssc_var wan_pptp[13]; // the action "wan_pptp"
extern const ssc_var wan_l2tp[13]; // the action "wan_l2tp"
extern const ssc_var wan_bigpond[7]; // the action "wan_bigpond"

// Lists of the wireless forms (var_lists_wireless.cpp).
extern const ssc_var wizard_wlan[5]; // the action "wizard_wlan"
extern const ssc_var wireless[38]; // the actions "wireless" and "wps_action"
extern const ssc_var adv_wlan_perform[8]; // the action "adv_wlan_perform"

// Lists of the LAN forms (var_lists_lan.cpp).
extern const ssc_var lan[58]; // the action "lan"
extern const ssc_var lan_auth[2]; // the action "lan_auth"
extern const ssc_var user_group_edit[6]; // the action "user_group_edit"
extern const ssc_var static_route_edit[1]; // the action "static_route_edit"

// Lists of the forwarding and filter forms (var_lists_firewall.cpp).
extern const ssc_var adv_virtual[24]; // the action "adv_virtual"
extern const ssc_var adv_portforward[73]; // the action "adv_portforward"
extern const ssc_var adv_appl[25]; // the action "adv_appl"
extern const ssc_var adv_dmz[132]; // the action "adv_dmz"
extern const ssc_var adv_filters_mac[2]; // the action "adv_filters_mac"
extern const ssc_var adv_network[3]; // the action "adv_network"
extern const ssc_var url_domain_filter[101]; // the action "url_domain_filter"

// Lists of the VPN forms (var_lists_vpn.cpp).
extern const ssc_var vpn_ipsec[51]; // the action "vpn_ipsec"
extern const ssc_var vpn_pptp[75]; // the action "vpn_pptp"

// Lists of the system tool forms (var_lists_tools.cpp).
extern const ssc_var send_log_email[8]; // the actions "send_log_email" and "st_log_setting"
extern const ssc_var tools_schedules[25]; // the action "tools_schedules"
extern const ssc_var tools_admin[6]; // the action "tools_admin"
extern const ssc_var tools_ddns[6]; // the action "tools_ddns"
extern const ssc_var timeset[13]; // the action "timeset"

} // namespace var_lists

// A list and the name it goes by: the name of the first action that saves it.
struct named_var_list {
    std::string_view name;
    std::span<const ssc_var> vars;
};

// Every list once, in the order of the action table.
inline constexpr named_var_list kVarLists[] = {
    {"send_log_email", var_lists::send_log_email},
    {"wizard_wan", var_lists::wizard_wan},
    {"wizard_wlan", var_lists::wizard_wlan},
    {"wan_static", var_lists::wan_static},
    {"wan_dhcp", var_lists::wan_dhcp},
    {"wan_poe", var_lists::wan_poe},
    {"wan_rupoe", var_lists::wan_rupoe},
    {"wan_rupptp", var_lists::wan_rupptp},
    {"wan_pptp", var_lists::wan_pptp},
    {"wan_l2tp", var_lists::wan_l2tp},
    {"wan_bigpond", var_lists::wan_bigpond},
    {"adv_virtual", var_lists::adv_virtual},
    {"adv_portforward", var_lists::adv_portforward},
    {"adv_appl", var_lists::adv_appl},
    {"wireless", var_lists::wireless},
    {"adv_wlan_perform", var_lists::adv_wlan_perform},
    {"lan", var_lists::lan},
    {"adv_dmz", var_lists::adv_dmz},
    {"adv_filters_mac", var_lists::adv_filters_mac},
    {"adv_network", var_lists::adv_network},
    {"tools_schedules", var_lists::tools_schedules},
    {"tools_admin", var_lists::tools_admin},
    {"tools_ddns", var_lists::tools_ddns},
    {"timeset", var_lists::timeset},
    {"url_domain_filter", var_lists::url_domain_filter},
    {"vpn_ipsec", var_lists::vpn_ipsec},
    {"vpn_pptp", var_lists::vpn_pptp},
    {"lan_auth", var_lists::lan_auth},
    {"user_group_edit", var_lists::user_group_edit},
    {"static_route_edit", var_lists::static_route_edit},
};

// The LAN forms' lists: the LAN address and DHCP server with its reserved
// addresses, LAN user authentication, user groups and static routes.

#include "actions/var_lists.h"

namespace var_lists {

// LAN address and DHCP server.
constexpr ssc_var lan[] = {
    {"lan_ipaddr", "192.168.0.1"},
    {"lan_netmask", "255.255.255.0"},
    {"lan_domain", ""},
    {"dns_relay", "1"},
    {"lan_proto", "dhcp"},
    {"dhcp_start", "192.168.0.100"},
    {"dhcp_end", "192.168.0.150"},
    {"lan_lease", "86400"},
    {"dhcpd_reserve_00", ""},
    {"dhcpd_reserve_01", ""},
    {"dhcpd_reserve_02", ""},
    {"dhcpd_reserve_03", ""},
    {"dhcpd_reserve_04", ""},
    {"dhcpd_reserve_05", ""},
    {"dhcpd_reserve_06", ""},
    {"dhcpd_reserve_07", ""},
    {"dhcpd_reserve_08", ""},
    {"dhcpd_reserve_09", ""},
    {"dhcpd_reserve_10", ""},
    {"dhcpd_reserve_11", ""},
    {"dhcpd_reserve_12", ""},
    {"dhcpd_reserve_13", ""},
    {"dhcpd_reserve_14", ""},
    {"dhcpd_reserve_15", ""},
    {"dhcpd_reserve_16", ""},
    {"dhcpd_reserve_17", ""},
    {"dhcpd_reserve_18", ""},
    {"dhcpd_reserve_19", ""},
    {"dhcpd_reserve_20", ""},
    {"dhcpd_reserve_21", ""},
    {"dhcpd_reserve_22", ""},
    {"dhcpd_reserve_23", ""},
    {"dhcpd_reserve_24", ""},
    {"dhcpd_reserve_25", ""},
    {"dhcpd_reserve_26", ""},
    {"dhcpd_reserve_27", ""},
    {"dhcpd_reserve_28", ""},
    {"dhcpd_reserve_29", ""},
    {"dhcpd_reserve_30", ""},
    {"dhcpd_reserve_31", ""},
    {"dhcpd_reserve_32", ""},
    {"dhcpd_reserve_33", ""},
    {"dhcpd_reserve_34", ""},
    {"dhcpd_reserve_35", ""},
    {"dhcpd_reserve_36", ""},
    {"dhcpd_reserve_37", ""},
    {"dhcpd_reserve_38", ""},
    {"dhcpd_reserve_39", ""},
    {"dhcpd_reserve_40", ""},
    {"dhcpd_reserve_41", ""},
    {"dhcpd_reserve_42", ""},
    {"dhcpd_reserve_43", ""},
    {"dhcpd_reserve_44", ""},
    {"dhcpd_reserve_45", ""},
    {"dhcpd_reserve_46", ""},
    {"dhcpd_reserve_47", ""},
    {"dhcpd_reserve_48", ""},
    {"dhcpd_reserve_49", ""},
};
static_assert(every_pair_named(lan));

// LAN user authentication.
constexpr ssc_var lan_auth[] = {
    {"auth_enable", ""},
    {"auth_iprange", ""},
};
// Both pairs default to "", so an empty or missing field clears auth_enable or auth_iprange rather
// than keeping it.
static_assert(every_pair_named(lan_auth));

// User groups.
constexpr ssc_var user_group_edit[] = {
    {"auth_group1", ""},
    {"auth_group2", ""},
    {"auth_group3", ""},
    {"auth_group4", ""},
    {"auth_group5", ""},
    {"auth_group6", ""},
};
// Six group slots, auth_group1 to auth_group6, each cleared when its field is empty or left out.
static_assert(every_pair_named(user_group_edit));

// Static routes.
constexpr ssc_var static_route_edit[] = {
    {"static_route", ""},
};
// A single pair: the form's one static_route field, cleared under the generic rule when sent empty
// or left out.
static_assert(every_pair_named(static_route_edit));

} // namespace var_lists

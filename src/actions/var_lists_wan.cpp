// The WAN forms' lists: the set-up wizard's WAN step and one list per connection
// type. The types share the address, DNS and clone-MAC variables, but not always
// their defaults: a form that resets a shared variable when its field is left
// empty gives it a default, a form that keeps the stored value gives none.

#include "actions/var_lists.h"

// The unqualified host name of the "bigpond" login's authentication server,
// the default of wan0_bigpond_auth: a build setting.
#ifndef ROUTER_BIGPOND_AUTH_SERVER
#error "ROUTER_BIGPOND_AUTH_SERVER (the default authentication server host name) is not defined"
#endif

namespace var_lists {

// Set-up wizard, WAN step.
constexpr ssc_var wizard_wan[] = {
    {"admin_password", ""},
    {"sel_time_zone", kNoDefault},
    {"wan0_proto", kNoDefault},
    {"mac_clone_addr", kNoDefault},
    {"wan0_hostname", ""},
    {"wan0_static_ipaddr", kNoDefault},
    {"wan0_static_netmask", kNoDefault},
    {"wan0_static_gateway", kNoDefault},
    {"wan0_primary_dns", ""},
    {"wan0_secondary_dns", kNoDefault},
    {"wan0_pppoe_dynamic", kNoDefault},
    {"wan0_pppoe_username", kNoDefault},
    {"wan0_pppoe_passwd", kNoDefault},
    {"wan0_pppoe_service", ""},
    {"wan0_pptp_dynamic", kNoDefault},
    {"wan0_pptp_server_ipaddr", kNoDefault},
    {"wan0_pptp_username", kNoDefault},
    {"wan0_pptp_passwd", kNoDefault},
    {"wan0_l2tp_dynamic", kNoDefault},
    {"wan0_l2tp_server_ipaddr", kNoDefault},
    {"wan0_l2tp_username", kNoDefault},
    {"wan0_l2tp_passwd", kNoDefault},
    {"wan0_bigpond_username", kNoDefault},
    {"wan0_bigpond_passwd", kNoDefault},
    {"wan0_bigpond_auth", ROUTER_BIGPOND_AUTH_SERVER},
    {"wan0_bigpond_server", kNoDefault},
    {"wan0_ipaddr", "0.0.0.0"},
    {"wan0_rupppoe_dynamic", kNoDefault},
    {"wan0_rustatic_ipaddr", kNoDefault},
    {"wan0_rupppoe_username", kNoDefault},
    {"wan0_rupppoe_passwd", kNoDefault},
    {"wan0_rupppoe_service", ""},
    {"wan0_rupptp_dynamic", kNoDefault},
    {"wan0_rupptp_server_ipaddr", kNoDefault},
    {"wan0_rupptp_username", kNoDefault},
    {"wan0_rupptp_passwd", kNoDefault},
    {"wan0_russiapppoe_dynamic", kNoDefault},
};
// Thirty-seven pairs covering every connection type. The default "" of admin_password never clears
// it, since it is a secret. wan0_secondary_dns has no default here, so the wizard keeps it when
// sent empty, while wan_static, wan_dhcp, wan_poe, wan_rupoe and wan_rupptp clear it.
static_assert(every_pair_named(wizard_wan));

// WAN with a static address.
constexpr ssc_var wan_static[] = {
    {"mac_clone_addr", ""},
    {"wan0_proto", kNoDefault},
    {"wan0_static_ipaddr", kNoDefault},
    {"wan0_static_netmask", kNoDefault},
    {"wan0_static_gateway", kNoDefault},
    {"wan0_primary_dns", ""},
    {"wan0_secondary_dns", ""},
    {"wan0_mtu", "1500"},
    {"wan0_ipaddr", "0.0.0.0"},
};
// Nine pairs. Unlike the wizard, mac_clone_addr defaults to "", so an empty clone field clears a
// cloned address. When their fields are empty or missing, wan0_mtu returns to 1500 and wan0_ipaddr
// to 0.0.0.0.
static_assert(every_pair_named(wan_static));

// WAN as DHCP client.
constexpr ssc_var wan_dhcp[] = {
    {"mac_clone_addr", ""},
    {"wan0_proto", kNoDefault},
    {"wan0_hostname", ""},
    {"wan0_primary_dns", ""},
    {"wan0_secondary_dns", ""},
    {"wan0_mtu", "1500"},
    {"wan0_ipaddr", "0.0.0.0"},
};
// Seven pairs and no static address fields, so a DHCP save leaves wan0_static_ipaddr, netmask and
// gateway as stored. An empty host name field clears wan0_hostname.
static_assert(every_pair_named(wan_dhcp));

// WAN over PPPoE.
constexpr ssc_var wan_poe[] = {
    {"mac_clone_addr", ""},
    {"wan0_proto", kNoDefault},
    {"wan0_pppoe_dynamic", kNoDefault},
    {"wan0_static_ipaddr", kNoDefault},
    {"wan0_pppoe_username", kNoDefault},
    {"wan0_pppoe_passwd", kNoDefault},
    {"wan0_pppoe_service", ""},
    {"wan0_primary_dns", ""},
    {"wan0_secondary_dns", ""},
    {"wan0_pppoe_idletime", kNoDefault},
    {"wan0_pppoe_mtu", kNoDefault},
    {"wan0_pppoe_demand", kNoDefault},
    {"wan0_ipaddr", "0.0.0.0"},
};
// Thirteen pairs. The login, dynamic flag, static address, idle time, MTU and demand have no
// default, so an empty field keeps each stored value. mac_clone_addr, the service name and both
// DNS servers are cleared, and wan0_ipaddr is reset.
static_assert(every_pair_named(wan_poe));

// WAN over the PPPoE variant rupppoe.
constexpr ssc_var wan_rupoe[] = {
    {"mac_clone_addr", ""},
    {"wan0_proto", kNoDefault},
    {"wan0_rupppoe_dynamic", kNoDefault},
    {"wan0_rustatic_ipaddr", kNoDefault},
    {"wan0_rupppoe_username", kNoDefault},
    {"wan0_rupppoe_passwd", kNoDefault},
    {"wan0_rupppoe_service", ""},
    {"wan0_rupppoe_idletime", kNoDefault},
    {"wan0_rupppoe_mtu", kNoDefault},
    {"wan0_rupppoe_demand", kNoDefault},
    {"wan0_russiapppoe_dynamic", kNoDefault},
    {"wan0_static_ipaddr", kNoDefault},
    {"wan0_static_netmask", kNoDefault},
    {"wan0_static_gateway", kNoDefault},
    {"wan0_primary_dns", ""},
    {"wan0_secondary_dns", ""},
    {"wan0_ipaddr", "0.0.0.0"},
};
// Seventeen pairs: the rupppoe login plus wan0_russiapppoe_dynamic and the static address, netmask
// and gateway, which all keep their stored values when sent empty. Only mac_clone_addr, the
// service name, both DNS servers and wan0_ipaddr reset.
static_assert(every_pair_named(wan_rupoe));

// WAN over the PPTP variant rupptp.
constexpr ssc_var wan_rupptp[] = {
    {"mac_clone_addr", ""},
    {"wan0_rupptp_demand", kNoDefault},
    {"wan0_rupptp_dynamic", kNoDefault},
    {"wan0_rupptp_server_ipaddr", kNoDefault},
    {"wan0_rupptp_username", kNoDefault},
    {"wan0_rupptp_passwd", kNoDefault},
    {"wan0_rupptp_idletime", kNoDefault},
    {"wan0_rupptp_mtu", kNoDefault},
    {"wan0_proto", kNoDefault},
    {"wan0_static_ipaddr", kNoDefault},
    {"wan0_static_netmask", kNoDefault},
    {"wan0_static_gateway", kNoDefault},
    {"wan0_primary_dns", ""},
    {"wan0_secondary_dns", ""},
    {"wan0_ipaddr", "0.0.0.0"},
};
// Fifteen pairs, with the rupptp login ahead of wan0_proto. Besides wan0_ipaddr, only
// mac_clone_addr and the two DNS servers reset when empty.
static_assert(every_pair_named(wan_rupptp));

// WAN over PPTP.
constexpr ssc_var wan_pptp[] = {
    {"wan0_pptp_demand", kNoDefault},
    {"wan0_pptp_dynamic", kNoDefault},
    {"wan0_pptp_server_ipaddr", kNoDefault},
    {"wan0_pptp_username", kNoDefault},
    {"wan0_pptp_passwd", kNoDefault},
    {"wan0_pptp_idletime", kNoDefault},
    {"wan0_pptp_mtu", kNoDefault},
    {"wan0_proto", kNoDefault},
    {"wan0_static_ipaddr", kNoDefault},
    {"wan0_static_netmask", kNoDefault},
    {"wan0_static_gateway", kNoDefault},
    {"wan0_primary_dns", ""},
    {"wan0_ipaddr", "0.0.0.0"},
};
// Thirteen pairs with neither mac_clone_addr nor wan0_secondary_dns, so a PPTP save leaves both
// untouched whatever the form sends. wan0_primary_dns clears when empty.
static_assert(every_pair_named(wan_pptp));

// WAN over L2TP.
constexpr ssc_var wan_l2tp[] = {
    {"wan0_l2tp_demand", kNoDefault},
    {"wan0_l2tp_dynamic", kNoDefault},
    {"wan0_l2tp_server_ipaddr", kNoDefault},
    {"wan0_l2tp_username", kNoDefault},
    {"wan0_l2tp_passwd", kNoDefault},
    {"wan0_l2tp_idletime", kNoDefault},
    {"wan0_l2tp_mtu", kNoDefault},
    {"wan0_proto", kNoDefault},
    {"wan0_static_ipaddr", kNoDefault},
    {"wan0_static_netmask", kNoDefault},
    {"wan0_static_gateway", kNoDefault},
    {"wan0_primary_dns", ""},
    {"wan0_ipaddr", "0.0.0.0"},
};
// The same thirteen-pair shape as wan_pptp under l2tp names: only wan0_primary_dns and wan0_ipaddr
// have defaults.
static_assert(every_pair_named(wan_l2tp));

// WAN of the kind bigpond.
constexpr ssc_var wan_bigpond[] = {
    {"wan0_bigpond_username", kNoDefault},
    {"wan0_bigpond_passwd", kNoDefault},
    {"wan0_bigpond_auth", ROUTER_BIGPOND_AUTH_SERVER},
    {"wan0_bigpond_server", kNoDefault},
    {"mac_clone_addr", kNoDefault},
    {"wan0_proto", kNoDefault},
    {"wan0_ipaddr", "0.0.0.0"},
};
// Seven pairs. An empty or missing auth field restores wan0_bigpond_auth to the
// ROUTER_BIGPOND_AUTH_SERVER build setting. mac_clone_addr has no default here, so an empty clone
// field keeps the stored address rather than clearing it as wan_static does.
static_assert(every_pair_named(wan_bigpond));

} // namespace var_lists

// The wireless forms' lists: the set-up wizard's wireless step, the wireless and
// WPS settings, and the radio's performance settings.

#include "actions/var_lists.h"

namespace var_lists {

// Set-up wizard, wireless step.
constexpr ssc_var wizard_wlan[] = {
    {"wl0_ssid", "tarvo"},
    {"wl0_wep", "disabled"},
    {"wl0_akm", ""},
    {"wl0_crypto", "tkip"},
    {"wl0_wpa_psk", ""},
};
static_assert(every_pair_named(wizard_wlan));

// Wireless and WPS settings; the WPS action's row points here too.
constexpr ssc_var wireless[] = {
    {"wl0_wsc_mode", "enabled"},
    {"wsc_config_state", "0"},
    {"wsc_mode", "enabled"},
    {"wsc_method", "1"},
    {"wsc_status", "0"},
    {"wsc_proc_status", "0"},
    {"wsc_sta_pin", "0"},
    {"wsc_device_pin", kNoDefault},
    {"wsc_config_command", "1"},
    {"wl0_radio", "1"},
    {"wl0_ssid", "tarvo"},
    {"wl0_channel", "6"},
    {"wlan0_auto_channel_enable", "0"},
    {"wl0_gmode", "1"},
    {"wl0_closed", "0"},
    {"wl0_wep", "disabled"},
    {"wl0_auth", ""},
    {"wep_key_len", "5"},
    {"wlan0_wep_display", "hex"},
    {"wl0_key", "1"},
    {"wl0_key1", ""},
    {"wl0_key2", ""},
    {"wl0_key3", ""},
    {"wl0_key4", ""},
    {"wlan0_wep64_key_1", ""},
    {"wlan0_wep64_key_2", ""},
    {"wlan0_wep64_key_3", ""},
    {"wlan0_wep64_key_4", ""},
    {"wlan0_wep128_key_1", ""},
    {"wlan0_wep128_key_2", ""},
    {"wlan0_wep128_key_3", ""},
    {"wlan0_wep128_key_4", ""},
    {"wl0_akm", ""},
    {"wl0_crypto", "tkip"},
    {"wl0_radius_ipaddr", ""},
    {"wl0_radius_port", "1812"},
    {"wl0_radius_key", ""},
    {"wl0_wpa_psk", ""},
};
static_assert(every_pair_named(wireless));

// Wireless performance.
constexpr ssc_var adv_wlan_perform[] = {
    {"wl0_rate", "0"},
    {"wl0_bcn", "100"},
    {"wl0_rts", "2346"},
    {"wl0_frag", "2346"},
    {"wl0_dtim", "1"},
    {"wl0_plcphdr", "long"},
    {"wl0_wme", "off"},
    {"wl_wme", "off"},
};
static_assert(every_pair_named(adv_wlan_perform));

} // namespace var_lists

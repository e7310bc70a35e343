#include "actions/secret_vars.h"

namespace {

// Searched in order; grouped by the form that carries them.
constexpr std::string_view kSecretVars[] = {
    // Administrator account and dynamic DNS account.
    "admin_password",
    "ddns_password",
    // Wireless: WPA passphrase, RADIUS secret, WEP keys.
    "wl0_wpa_psk",
    "wl0_radius_key",
    "wl0_key1",
    "wl0_key2",
    "wl0_key3",
    "wl0_key4",
    "wlan0_wep64_key_1",
    "wlan0_wep64_key_2",
    "wlan0_wep64_key_3",
    "wlan0_wep64_key_4",
    "wlan0_wep128_key_1",
    "wlan0_wep128_key_2",
    "wlan0_wep128_key_3",
    "wlan0_wep128_key_4",
    // VPN server user accounts.
    "passwd1",
    "passwd2",
    "passwd3",
};

} // namespace

bool is_secret_var(std::string_view name)
{
    for (std::string_view secret : kSecretVars) {
        if (name == secret)
            return true;
    }
    return false;
}

/*
 * Checks kVarLists and is_secret_var against fixed expectations. Two helpers find a list by name
 * and a pair within a list. The tests then check the order and sizes of the lists, the form of
 * every name, the runs of numbered names and where they stop, and which pairs have no default, an
 * empty one or a set one. They also check that the factory defaults file defines every listed name
 * and which names count as secret.
 */
#include "actions/secret_vars.h"
#include "actions/var_lists.h"
#include "store/records.h"
#include "store/store_files.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>
#include <string_view>

namespace {

// On a missing list this records a failure and returns an empty span, so the caller's loop runs
// over nothing and the test goes on.
std::span<const ssc_var> list_named(std::string_view name)
{
    for (const named_var_list& list : kVarLists) {
        if (list.name == name)
            return list.vars;
    }
    ADD_FAILURE() << "no list " << name;
    return {};
}

// Null both when the name is not in the list and when the list itself does not exist.
const ssc_var* pair_named(std::string_view list, std::string_view name)
{
    for (const ssc_var& pair : list_named(list)) {
        if (pair.name == name)
            return &pair;
    }
    return nullptr;
}

// Accepts only lowercase letters, digits and "_", so an empty name, an upper-case letter or a
// space fails.
bool is_variable_name(std::string_view name)
{
    if (name.empty())
        return false;
    for (char c : name) {
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_'))
            return false;
    }
    return true;
}

// An empty string comes back when the file cannot be opened, which the defaults test turns into a
// failure.
std::string read_text_file(const char* path)
{
    std::string text;
    std::FILE* file = std::fopen(path, "rb");
    if (file == nullptr)
        return text;
    char chunk[4096];
    std::size_t got;
    while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0)
        text.append(chunk, got);
    std::fclose(file);
    return text;
}

// Every list, in the order of the action table, with the number of pairs its
// form submits.
struct ListCount {
    std::string_view name;
    std::size_t pairs;
};
// These are the lists of the action-table rows, minus the rows without a list and minus
// st_log_setting and wps_action, whose rows share the arrays of send_log_email and wireless.
constexpr ListCount kListCounts[] = {
    {"send_log_email", 8},   {"wizard_wan", 37},      {"wizard_wlan", 5},
    {"wan_static", 9},       {"wan_dhcp", 7},         {"wan_poe", 13},
    {"wan_rupoe", 17},       {"wan_rupptp", 15},      {"wan_pptp", 13},
    {"wan_l2tp", 13},        {"wan_bigpond", 7},      {"adv_virtual", 24},
    {"adv_portforward", 73}, {"adv_appl", 25},        {"wireless", 38},
    {"adv_wlan_perform", 8}, {"lan", 58},             {"adv_dmz", 132},
    {"adv_filters_mac", 2},  {"adv_network", 3},      {"tools_schedules", 25},
    {"tools_admin", 6},      {"tools_ddns", 6},       {"timeset", 13},
    {"url_domain_filter", 101}, {"vpn_ipsec", 51},    {"vpn_pptp", 75},
    {"lan_auth", 2},         {"user_group_edit", 6},  {"static_route_edit", 1},
};

TEST(VarLists, EveryListIsWalkableWithItsPairCount)
{
    // The ASSERT stops the test on a size difference, so the loop below never indexes past either
    // array.
    ASSERT_EQ(std::size(kVarLists), std::size(kListCounts));
    for (std::size_t i = 0; i < std::size(kListCounts); ++i) {
        EXPECT_EQ(kVarLists[i].name, kListCounts[i].name) << "position " << i;
        EXPECT_EQ(kVarLists[i].vars.size(), kListCounts[i].pairs) << kListCounts[i].name;
    }
}

TEST(VarLists, NamesAreWellFormedAndNotRepeatedWithinAList)
{
    for (const named_var_list& list : kVarLists) {
        // The set is fresh for each list: a name may appear in two lists, just not twice in one.
        std::set<std::string_view> seen;
        for (const ssc_var& pair : list.vars) {
            EXPECT_TRUE(is_variable_name(pair.name)) << list.name << ": \"" << pair.name << "\"";
            EXPECT_TRUE(seen.insert(pair.name).second) << list.name << " repeats " << pair.name;
        }
    }
}

// A numbered run: `count` consecutive pairs from `first`, named prefix + number
// (two digits when `two_digits`), each with the empty default.
struct NumberedRun {
    std::string_view list;
    std::string_view prefix;
    int first;
    int count;
    bool two_digits;
};
constexpr NumberedRun kRuns[] = {
    {"adv_virtual", "forward_port", 0, 24, false},
    {"adv_portforward", "forward_port", 0, 48, false},
    {"adv_portforward", "fw_forward_port", 0, 25, false},
    {"adv_appl", "app_port", 0, 25, false},
    {"wireless", "wl0_key", 1, 4, false},
    {"wireless", "wlan0_wep64_key_", 1, 4, false},
    {"wireless", "wlan0_wep128_key_", 1, 4, false},
    {"lan", "dhcpd_reserve_", 0, 50, true},
    {"adv_dmz", "firewall_rule", 0, 75, false},
    {"adv_dmz", "fw_forward_port", 0, 25, false},
    {"adv_dmz", "fw_vpn_conn", 0, 25, false},
    {"tools_schedules", "schedule_rule", 0, 25, false},
    {"url_domain_filter", "url_domain_filter_", 0, 50, false},
    {"url_domain_filter", "url_domain_filter_schedule_", 0, 50, false},
    {"vpn_ipsec", "vpn_conn", 1, 25, false},
    {"vpn_ipsec", "vpn_extra", 1, 25, false},
    {"vpn_pptp", "pptpd_conn_", 1, 25, false},
    {"vpn_pptp", "l2tpd_conn_", 1, 25, false},
    {"user_group_edit", "auth_group", 1, 6, false},
};

std::string run_name(const NumberedRun& run, int number)
{
    std::string digits = std::to_string(number);
    // With two_digits, numbers below 10 get a leading zero: 7 gives "dhcpd_reserve_07" and 49
    // gives "dhcpd_reserve_49".
    if (run.two_digits && digits.size() < 2)
        digits.insert(0, "0");
    return std::string(run.prefix) + digits;
}

TEST(VarLists, NumberedRunsAreConsecutiveWithTheEmptyDefault)
{
    for (const NumberedRun& run : kRuns) {
        std::span<const ssc_var> list = list_named(run.list);
        std::string first = run_name(run, run.first);
        std::size_t at = 0;
        // If the first name is missing, at ends at list.size() and the ASSERT below fails.
        while (at < list.size() && list[at].name != first)
            ++at;
        // The whole run must fit after its first pair: lan's 50 reserves starting at index at need
        // at + 50 <= 58.
        ASSERT_LE(at + run.count, list.size()) << run.list << ": " << first;
        for (int i = 0; i < run.count; ++i) {
            const ssc_var& pair = list[at + i];
            EXPECT_EQ(pair.name, run_name(run, run.first + i)) << run.list;
            // An empty default must be a non-null empty string, not the absence of a default.
            ASSERT_NE(pair.fallback, nullptr) << pair.name;
            EXPECT_STREQ(pair.fallback, "") << pair.name;
        }
    }
}

TEST(VarLists, RunsEndWhereTheirFormsEnd)
{
    // The last pair of a run and the name just past it: an off-by-one in an
    // expansion shows here.
    struct Edge {
        std::string_view list, last, absent;
    };
    // Each entry gives a pair that must be in the list and a name that must not be. The missing
    // name is the number just past the run, the number before its start, a number of the other
    // run, or for lan the form without padding.
    constexpr Edge kEdges[] = {
        {"adv_virtual", "forward_port23", "forward_port24"},
        {"adv_portforward", "forward_port47", "forward_port48"},
        {"lan", "dhcpd_reserve_49", "dhcpd_reserve_50"},
        {"lan", "dhcpd_reserve_00", "dhcpd_reserve_0"},
        {"adv_dmz", "firewall_rule74", "firewall_rule75"},
        {"vpn_ipsec", "vpn_conn25", "vpn_conn0"},
        {"vpn_ipsec", "vpn_extra25", "vpn_conn26"},
        {"vpn_pptp", "vpn_conn26", "vpn_conn25"},
        {"url_domain_filter", "url_domain_filter_49", "url_domain_filter_50"},
        {"user_group_edit", "auth_group6", "auth_group0"},
    };
    for (const Edge& edge : kEdges) {
        EXPECT_NE(pair_named(edge.list, edge.last), nullptr) << edge.list << ": " << edge.last;
        EXPECT_EQ(pair_named(edge.list, edge.absent), nullptr) << edge.list << ": " << edge.absent;
    }
}

TEST(VarLists, DefaultsTellNoneFromEmpty)
{
    struct Case {
        std::string_view list, name;
        const char* fallback;
    };
    constexpr Case kCases[] = {
        {"wizard_wan", "mac_clone_addr", kNoDefault},
        {"wan_bigpond", "mac_clone_addr", kNoDefault},
        {"wan_static", "mac_clone_addr", ""},
        {"wan_rupptp", "mac_clone_addr", ""},
        {"wizard_wan", "wan0_secondary_dns", kNoDefault},
        {"wizard_wan", "wan0_primary_dns", ""},
        {"wan_dhcp", "wan0_secondary_dns", ""},
        {"wan_static", "wan0_mtu", "1500"},
        {"wan_poe", "wan0_pppoe_demand", kNoDefault},
        {"wan_l2tp", "wan0_ipaddr", "0.0.0.0"},
        {"wizard_wlan", "wl0_ssid", "tarvo"},
        {"wizard_wlan", "wl0_crypto", "tkip"},
        {"wireless", "wsc_device_pin", kNoDefault},
        {"wireless", "wl0_key", "1"},
        {"wireless", "wl0_radius_port", "1812"},
        {"lan", "dhcp_end", "192.168.0.150"},
        {"adv_dmz", "dmz_schedule", "always"},
        {"adv_filters_mac", "filter_macmode", kNoDefault},
        {"adv_filters_mac", "filter_maclist", ""},
        {"tools_admin", "http_username", "admin"},
        {"tools_ddns", "ddns_timeout", "864000"},
        {"timeset", "sel_time_zone", kNoDefault},
        {"timeset", "system_time", "2002/01/01/00/00/00"},
        {"static_route_edit", "static_route", ""},
    };
    for (const Case& c : kCases) {
        const ssc_var* pair = pair_named(c.list, c.name);
        ASSERT_NE(pair, nullptr) << c.list << ": " << c.name;
        // The expected kNoDefault is recognised by pointer comparison, and such a pair must have a
        // null fallback. Every other case needs a non-null fallback with the same text, so an
        // empty default and no default are told apart.
        if (c.fallback == kNoDefault) {
            EXPECT_EQ(pair->fallback, nullptr) << c.list << ": " << c.name;
        } else {
            ASSERT_NE(pair->fallback, nullptr) << c.list << ": " << c.name;
            EXPECT_STREQ(pair->fallback, c.fallback) << c.list << ": " << c.name;
        }
    }
}

TEST(VarLists, WanFormsResetTheAddressAndShareTheAuthServerDefault)
{
    for (std::string_view list : {"wizard_wan", "wan_static", "wan_dhcp", "wan_poe", "wan_rupoe",
                                  "wan_rupptp", "wan_pptp", "wan_l2tp", "wan_bigpond"}) {
        const ssc_var* address = pair_named(list, "wan0_ipaddr");
        ASSERT_NE(address, nullptr) << list;
        ASSERT_NE(address->fallback, nullptr) << list;
        EXPECT_STREQ(address->fallback, "0.0.0.0") << list;
    }
    // The PPTP and L2TP forms carry neither of these two names.
    for (std::string_view list : {"wan_pptp", "wan_l2tp"}) {
        EXPECT_EQ(pair_named(list, "mac_clone_addr"), nullptr) << list;
        EXPECT_EQ(pair_named(list, "wan0_secondary_dns"), nullptr) << list;
    }
    const ssc_var* wizard = pair_named("wizard_wan", "wan0_bigpond_auth");
    const ssc_var* bigpond = pair_named("wan_bigpond", "wan0_bigpond_auth");
    ASSERT_TRUE(wizard != nullptr && bigpond != nullptr);
    ASSERT_TRUE(wizard->fallback != nullptr && bigpond->fallback != nullptr);
    // The shared default must be non-empty and the same text in both lists.
    EXPECT_STRNE(wizard->fallback, "");
    EXPECT_STREQ(wizard->fallback, bigpond->fallback);
}

TEST(VarLists, FactoryDefaultsHoldEveryListedVariable)
{
    std::string text = read_text_file(ROUTER_SIM_DEFAULTS);
    ASSERT_FALSE(text.empty()) << ROUTER_SIM_DEFAULTS;
    std::string records, error;
    // The store's own parse_defaults is used, so the file must pass its checks before any name is
    // compared.
    ASSERT_TRUE(store::parse_defaults(text, records, error)) << error;
    std::set<std::string_view> stored;
    // for_each_record hands out views into records, which lives to the end of the test.
    store::for_each_record(records, [&](std::string_view name, std::string_view) { stored.insert(name); });
    for (const named_var_list& list : kVarLists) {
        for (const ssc_var& pair : list.vars)
            EXPECT_TRUE(stored.count(pair.name)) << list.name << ": " << pair.name << " not in the defaults";
    }
}

constexpr std::string_view kSecrets[] = {
    "admin_password",     "ddns_password",      "wl0_wpa_psk",        "wl0_radius_key",
    "wl0_key1",           "wl0_key2",           "wl0_key3",           "wl0_key4",
    "wlan0_wep64_key_1",  "wlan0_wep64_key_2",  "wlan0_wep64_key_3",  "wlan0_wep64_key_4",
    "wlan0_wep128_key_1", "wlan0_wep128_key_2", "wlan0_wep128_key_3", "wlan0_wep128_key_4",
    "passwd1",            "passwd2",            "passwd3",
};

TEST(SecretVars, PasswordsAndKeysAreSecret)
{
    for (std::string_view name : kSecrets)
        EXPECT_TRUE(is_secret_var(name)) << name;
}

TEST(SecretVars, OnlyWholeExactNamesAreSecret)
{
    // Near misses: a prefix, an extension, another case, a leading space, and a 16-byte name
    // holding the secret followed by a NUL and "x", which a comparison that stops at NUL would
    // take for admin_password.
    constexpr std::string_view kNotSecret[] = {
        "",
        "admin_passwor",
        "admin_password2",
        "ADMIN_PASSWORD",
        " admin_password",
        std::string_view("admin_password\0x", 16),
        "wl0_key",  // the index of the WEP key in use, not a key
        "wl0_key0",
        "wl0_key5",
        "wlan0_wep64_key_5",
        "passwd",
        "passwd4",
        "http_username",
        "ddns_username",
    };
    for (std::string_view name : kNotSecret)
        EXPECT_FALSE(is_secret_var(name)) << '"' << name << '"';
}

TEST(SecretVars, EverySecretIsAFormVariable)
{
    // Each secret must appear in at least one list, so the secret set names only variables that
    // some form saves.
    for (std::string_view secret : kSecrets) {
        bool listed = false;
        for (const named_var_list& list : kVarLists) {
            for (const ssc_var& pair : list.vars)
                listed = listed || pair.name == secret;
        }
        EXPECT_TRUE(listed) << secret;
    }
}

} // namespace

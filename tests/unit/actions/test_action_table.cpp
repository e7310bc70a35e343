// The action table: its rows in order, each with the list its form saves.
#include <set>
#include <string_view>

#include <gtest/gtest.h>

#include "actions/generic_save.h"
#include "actions/ssc.h"
#include "actions/var_lists.h"

namespace {

// One expected row of SSC_OBJS: its action name and the size of its vars list.
struct Row {
    std::string_view action;
    std::size_t list_size;  // 0: no list
};

// Every action with the number of pairs its form saves.
constexpr Row kRows[] = {
    {"send_log_email", 8},   {"st_log_setting", 8},    {"response_page", 0},      {"wizard_wan", 37},
    {"wizard_wlan", 5},      {"wan_static", 9},        {"wan_dhcp", 7},           {"wan_poe", 13},
    {"wan_rupoe", 17},       {"wan_rupptp", 15},       {"wan_pptp", 13},          {"wan_l2tp", 13},
    {"wan_bigpond", 7},      {"adv_virtual", 24},      {"adv_portforward", 73},   {"adv_appl", 25},
    {"wireless", 38},        {"adv_wlan_perform", 8},  {"pppoe_connect", 0},      {"ru_pppoe_connect", 0},
    {"dhcp_connect", 0},     {"restore_defaults", 0},  {"reboot", 0},             {"lan", 58},
    {"adv_dmz", 132},        {"adv_filters_mac", 2},   {"adv_network", 3},        {"tools_schedules", 25},
    {"tools_admin", 6},      {"tools_ddns", 6},        {"timeset", 13},           {"url_domain_filter", 101},
    {"ping_test", 0},        {"get_trx", 0},           {"vpn", 0},                {"vpn_ipsec", 51},
    {"vpn_pptp", 75},        {"authentication", 0},    {"lan_auth", 2},           {"user_group_edit", 6},
    {"certificate", 0},      {"static_route_edit", 1}, {"wps_action", 38},
};

// Walks kRows and SSC_OBJS in step, so a row that is inserted, dropped or moved shows as a
// mismatch at its position. The row after the last must have an empty action and no handler; that
// row ends the table for loops such as the lambda in the next test.
TEST(ActionTable, RowsInOrderWithTheirListsAndAnEndRow)
{
    std::size_t i = 0;
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.action);
        EXPECT_EQ(SSC_OBJS[i].action, row.action);
        EXPECT_EQ(SSC_OBJS[i].vars.size(), row.list_size);
        EXPECT_TRUE(SSC_OBJS[i].unused.empty());
        ++i;
    }
    EXPECT_TRUE(SSC_OBJS[i].action.empty());
    EXPECT_EQ(SSC_OBJS[i].handler, nullptr);
}

TEST(ActionTable, SharedListsAreOneArrayAndTheSpecialHandlersSitInTheirRows)
{
    // Finds a row by its action; on a miss it records a failure and returns the first row so the
    // test keeps running.
    auto row = [](std::string_view action) -> const ssc_obj& {
        for (const ssc_obj* r = SSC_OBJS; !r->action.empty(); ++r)
            if (r->action == action)
                return *r;
        ADD_FAILURE() << action;
        return SSC_OBJS[0];
    };
    // Equal data pointers mean the two rows use one array, not two equal copies.
    EXPECT_EQ(row("send_log_email").vars.data(), row("st_log_setting").vars.data());
    EXPECT_EQ(row("wireless").vars.data(), row("wps_action").vars.data());
    EXPECT_EQ(row("lan").handler, &do_lan_settings);
    EXPECT_EQ(row("response_page").handler, &get_response_page);
    EXPECT_EQ(row("vpn").handler, &save_action_vars);
    // The wan_dhcp row points at var_lists::wan_dhcp itself.
    EXPECT_EQ(row("wan_dhcp").vars.data(), var_lists::wan_dhcp);
    EXPECT_EQ(row("wan_dhcp").service, "/sbin/rc");
    EXPECT_EQ(row("reboot").service, "/sbin/reboot");
}

} // namespace

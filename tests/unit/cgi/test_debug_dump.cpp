/*
 * Checks masked_entry against a table of environment entries. Credential-bearing names such as
 * authorization, cookie, password, key, PSK and PIN have their value replaced by ***, even when
 * the value is empty. Other names pass through unchanged, including a credential word that appears
 * only in the value, the near-miss HTTP_COOKIES, and an entry with no '='.
 */
#include <gtest/gtest.h>

#include "cgi/debug_dump.h"

namespace {

TEST(DebugDump, MasksCredentialValues)
{
    struct Case {
        const char* entry;
        const char* shown;
    };
    const Case cases[] = {
        {"HTTP_AUTHORIZATION=Basic YWRtaW46YWRtaW4=", "HTTP_AUTHORIZATION=***"},
        {"HTTP_COOKIE=session=abc", "HTTP_COOKIE=***"},
        {"admin_password=secret", "admin_password=***"},
        {"HTTP_X_API_KEY=k", "HTTP_X_API_KEY=***"},
        {"wl0_wpa_psk=k", "wl0_wpa_psk=***"},
        {"wps_pin=12345670", "wps_pin=***"},
        {"PASS=", "PASS=***"},
        {"REQUEST_METHOD=GET", "REQUEST_METHOD=GET"},
        {"HTTP_USER_AGENT=PASSWORD", "HTTP_USER_AGENT=PASSWORD"},
        {"HTTP_COOKIES=x", "HTTP_COOKIES=x"},
        {"no_equals_PASS", "no_equals_PASS"},
    };
    // Streaming the entry into the failure message names the row that failed.
    for (const Case& c : cases)
        EXPECT_EQ(masked_entry(c.entry), c.shown) << c.entry;
}

} // namespace

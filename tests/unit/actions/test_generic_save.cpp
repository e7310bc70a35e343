// The two save rules over a small list, against a sandbox store: what a
// field that is sent, sent empty or left out does to each kind of default.
#include <cstdlib>

#include "actions/generic_save.h"
#include "sandbox_root.h"
#include "store/nvram.h"

namespace {

// A null fallback and an empty one are different defaults. not_in_store has a fallback but no
// record in the store made below, and the last two pairs are a password and a key.
constexpr ssc_var kList[] = {
    {"no_default", nullptr},
    {"empty_default", ""},
    {"mtu", "1500"},
    {"not_in_store", "x"},
    {"admin_password", ""},
    {"wl0_wpa_psk", "fallback-psk"},
};

class SaveRulesTest : public SandboxRoot {
protected:
    void SetUp() override
    {
        make_root("no_default=old\nempty_default=old\nmtu=1400\nadmin_password=secret\nwl0_wpa_psk=old-psk\n");
    }
    void TearDown() override
    {
        // Form fields are environment variables, so they are cleared to keep one test's fields out
        // of the next.
        for (const ssc_var& pair : kList)
            ::unsetenv(std::string(pair.name).c_str());
        SandboxRoot::TearDown();
    }
    // Applies the form: nullptr leaves a field out.
    void submit(std::initializer_list<std::pair<const char*, const char*>> fields)
    {
        for (const auto& [name, value] : fields)
            value ? ::setenv(name, value, 1) : ::unsetenv(name);
    }
    std::string stored(const char* name)
    {
        const char* value = nvram_get(name);
        // Absence shows as "(absent)", so it never compares equal to an empty value.
        return value ? value : "(absent)";
    }
};

TEST_F(SaveRulesTest, GenericRule)
{
    struct Case {
        const char* what;
        const char* sent;  // the same for every field; nullptr: left out
        const char* no_default;
        const char* empty_default;
        const char* mtu;
        const char* password;
        const char* psk;
    };
    // A field left out or sent empty keeps its old value when it has no default and takes the
    // default when it has one, but the password and the key keep their old values either way. A
    // sent value replaces all five, and a name missing from the store is never created.
    const Case cases[] = {
        {"fields left out", nullptr, "old", "", "1500", "secret", "old-psk"},
        {"fields sent empty", "", "old", "", "1500", "secret", "old-psk"},
        {"fields sent", "new", "new", "new", "new", "new", "new"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The store is rebuilt for each case so that every case starts from the same old values.
        make_root("no_default=old\nempty_default=old\nmtu=1400\nadmin_password=secret\nwl0_wpa_psk=old-psk\n");
        submit({{"no_default", c.sent}, {"empty_default", c.sent}, {"mtu", c.sent}, {"not_in_store", c.sent},
                {"admin_password", c.sent}, {"wl0_wpa_psk", c.sent}});
        save_vars_generic(kList);
        EXPECT_EQ(stored("no_default"), c.no_default);
        EXPECT_EQ(stored("empty_default"), c.empty_default);
        EXPECT_EQ(stored("mtu"), c.mtu);
        EXPECT_EQ(stored("not_in_store"), "(absent)");
        EXPECT_EQ(stored("admin_password"), c.password);
        EXPECT_EQ(stored("wl0_wpa_psk"), c.psk);
    }
}

TEST_F(SaveRulesTest, LiteralRule)
{
    struct Case {
        const char* what;
        const char* sent;
        const char* no_default;
        const char* mtu;
        const char* psk;
    };
    // Unlike the generic rule, an empty field is stored as empty: mtu becomes "" rather than
    // "1500". A left-out field with no default also becomes empty, and the key keeps its old value
    // unless a value is sent.
    const Case cases[] = {
        {"fields left out", nullptr, "", "1500", "old-psk"},
        {"fields sent empty", "", "", "", "old-psk"},
        {"fields sent", "new", "new", "new", "new"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        make_root("no_default=old\nempty_default=old\nmtu=1400\nadmin_password=secret\nwl0_wpa_psk=old-psk\n");
        submit({{"no_default", c.sent}, {"mtu", c.sent}, {"not_in_store", c.sent}, {"wl0_wpa_psk", c.sent}});
        save_literal_vars(kList);
        EXPECT_EQ(stored("no_default"), c.no_default);
        EXPECT_EQ(stored("mtu"), c.mtu);
        EXPECT_EQ(stored("not_in_store"), "(absent)");
        EXPECT_EQ(stored("wl0_wpa_psk"), c.psk);
    }
}

// A value the store cannot take is skipped; the pairs after it are saved.
TEST_F(SaveRulesTest, AFailedWriteSkipsOnlyThatPair)
{
    // 40000 bytes is more than the 32768-byte area, so that write fails for lack of space; stderr
    // is captured to keep its message out of the test log.
    std::string huge(40000, 'x');
    submit({{"no_default", huge.c_str()}, {"mtu", "1300"}});
    testing::internal::CaptureStderr();
    save_vars_generic(kList);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(stored("no_default"), "old");
    EXPECT_EQ(stored("mtu"), "1300");
}

} // namespace

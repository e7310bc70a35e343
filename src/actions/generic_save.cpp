/*
 * Applies a submitted form: each pair's field comes from the process environment and is written
 * with update_record under the generic or the literal rule; save_action_vars then commits, reloads
 * and returns the form's html_response_page field.
 */
#include "actions/generic_save.h"

#include <cstdlib>
#include <string>

#include "actions/secret_vars.h"
#include "platform/platform.h"
#include "platform/process.h"
#include "store/lookup.h"
#include "store/nvram.h"

namespace {

constexpr std::string_view kLeaseRemoval = "/bin/rm /tmp/dnsmasq.lease";
constexpr double kLeaseSettleSeconds = 1;

// The submitted field of a pair's name, or nullptr when the form did not send it.
const char* field(const ssc_var& pair)
{
    // pair.name is a string_view with no terminator guarantee, so getenv gets a terminated copy.
    std::string name(pair.name);
    return std::getenv(name.c_str());
}

void store(const ssc_var& pair, const char* value)
{
    std::string name(pair.name);
    update_record(name.c_str(), value);
}

bool keeps_secret(const ssc_var& pair, const char* sent)
{
    // Both rules skip a secret whose field is missing or empty; a secret sent non-empty is stored
    // like any other variable.
    return (!sent || !*sent) && is_secret_var(pair.name);
}

const char* response_page() { return std::getenv("html_response_page"); }

} // namespace

void save_vars_generic(std::span<const ssc_var> vars)
{
    for (const ssc_var& pair : vars) {
        const char* sent = field(pair);
        if (keeps_secret(pair, sent))
            continue;
        if (sent && *sent)
            store(pair, sent);
        else if (pair.fallback)
            store(pair, pair.fallback);
    }
}

void save_literal_vars(std::span<const ssc_var> vars)
{
    for (const ssc_var& pair : vars) {
        const char* sent = field(pair);
        if (keeps_secret(pair, sent))
            continue;
        // Example: a field present but empty stores "", where the generic rule would store the
        // default instead.
        store(pair, sent ? sent : pair.fallback ? pair.fallback : "");
    }
}

void commit_and_reload()
{
    nvram_commit();
    platform::reload_in_child();
}

const char* save_action_vars(const ssc_obj& row, const char*)
{
    save_vars_generic(row.vars);
    commit_and_reload();
    return response_page();
}

const char* do_lan_settings(const ssc_obj& row, const char* action)
{
    // The leases are removed and a one-second pause passes before the save, commit and reload run.
    platform::run_shell(kLeaseRemoval);
    platform::sleep_seconds(kLeaseSettleSeconds);
    return save_action_vars(row, action);
}

const char* get_response_page(const ssc_obj&, const char*) { return response_page(); }

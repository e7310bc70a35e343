// The save rules that settings forms share, and the handlers built on them
// alone. Handlers read the submitted fields from the process environment.
#pragma once

#include <span>

#include "actions/ssc.h"

// Generic rule: a field sent with a value stores it; a field missing or empty
// stores the pair's default when it has one (also ""), else changes nothing.
// Only variables the store already holds change. A password or key variable is
// never cleared by a missing or empty field, whatever its default.
void save_vars_generic(std::span<const ssc_var> vars);

// Literal rule: a field that is present is stored as sent, even empty; a
// missing one stores the default, or "" when there is none. Secrets as above.
void save_literal_vars(std::span<const ssc_var> vars);

// Commits the store and has process 1 re-apply the configuration; returns
// once the signal has been sent (about one router second later).
void commit_and_reload();

// The generic handler: the generic rule over the row's list, commit and
// reload, and the page the form named in html_response_page (or none).
const char* save_action_vars(const ssc_obj& row, const char* action);

// The action "lan": the DHCP server's leases are forgotten, then as generic.
const char* do_lan_settings(const ssc_obj& row, const char* action);

// The action "response_page": changes nothing, only names the page to show.
const char* get_response_page(const ssc_obj& row, const char* action);

"""Settings forms saved through ssi: the save rules over real lists, the
commit and reload signal, and the special rows of the action table."""

from urllib.parse import quote

import pytest

from ssi_cgi import HEADER, response, run_ssi

DONE_PAGE = b"saved:<!--#echo html_response_error_message-->"


@pytest.fixture
def form(router, tmp_path):
    """Posts a settings form to ssi with the sandbox init running."""
    www = tmp_path / "www"
    www.mkdir()
    (www / "done.asp").write_bytes(DONE_PAGE)
    (www / "error.asp").write_bytes(b"error:<!--#echo html_response_error_message-->")
    router.start_init()

    def post(fields, page="done.asp"):
        pairs = dict(fields)
        if page is not None:
            pairs.setdefault("html_response_page", page)
        body = "&".join(f"{quote(k, safe='')}={quote(v, safe='')}" if v is not None else quote(k)
                        for k, v in pairs.items()).encode()
        return response(run_ssi(router, www / "form.asp", method="POST", body=body, path_info="/form.asp"))

    return post



def test_generic_rule_over_the_dhcp_wan_list(router, form):
    router.set("wan0_proto", "pppoe")
    router.set("wan0_hostname", "old-host")
    router.set("wan0_mtu", "1400")
    router.nvram("unset", "mac_clone_addr")
    out = form({"action": "wan_dhcp", "wan0_proto": "", "wan0_hostname": "", "wan0_mtu": "",
                "mac_clone_addr": "00:11:22:33:44:55", "wan0_primary_dns": "9.9.9.9"})
    assert out == HEADER + b"saved:"
    assert router.get("wan0_proto") == "pppoe"        # no default: unchanged
    assert router.get("wan0_hostname") == ""          # empty default: cleared
    assert router.get("wan0_mtu") == "1500"           # default
    assert router.get("wan0_ipaddr") == "0.0.0.0"     # left out: default
    assert router.get("wan0_primary_dns") == "9.9.9.9"
    assert router.get("mac_clone_addr") is None       # never created
    router.wait_for_log("init SIGHUP")
    router.restart()
    assert router.get("wan0_primary_dns") == "9.9.9.9"   # committed


def test_secrets_are_kept_unless_a_new_one_is_sent(router, form):
    router.set("admin_password", "s3cret")
    form({"action": "tools_admin", "admin_password": "", "http_username": "root"})
    assert router.get("admin_password") == "s3cret"
    assert router.get("http_username") == "root"
    form({"action": "tools_admin"})
    assert (router.get("admin_password"), router.get("http_username")) == ("s3cret", "admin")
    form({"action": "tools_admin", "admin_password": "n3w"})
    assert router.get("admin_password") == "n3w"


def test_vpn_commits_and_signals_without_a_list(router, form):
    router.set("lan_ipaddr", "10.0.0.1")
    assert form({"action": "vpn"}) == HEADER + b"saved:"
    router.wait_for_log("init SIGHUP")
    router.restart()
    assert router.get("lan_ipaddr") == "10.0.0.1"


def test_response_page_writes_commits_and_signals_nothing(router, form):
    router.set("lan_ipaddr", "10.0.0.1")
    before = router.nvram("show").stdout
    assert form({"action": "response_page", "lan_ipaddr": "10.9.9.9"}) == HEADER + b"saved:"
    assert router.nvram("show").stdout == before
    router.restart()
    assert router.get("lan_ipaddr") == "192.168.0.1"
    assert "init SIGHUP" not in router.platform_log()


def test_lan_forgets_the_dhcp_leases(router, form):
    lease = router.root / "tmp/dnsmasq.lease"
    lease.write_text("1 00:11:22:33:44:55 192.168.0.100 pc *\n")
    assert form({"action": "lan", "lan_ipaddr": "192.168.0.1"}) == HEADER + b"saved:"
    assert not lease.exists()
    router.wait_for_log("init SIGHUP")
    log = router.platform_log()
    assert log.index("rm /tmp/dnsmasq.lease") < log.index("init SIGHUP")
    # A missing lease file is no error.
    assert form({"action": "lan"}) == HEADER + b"saved:"


def test_shared_list_is_saved_only_by_the_generic_row(router, form):
    form({"action": "st_log_setting", "log_email_server": "mail.example"})
    assert router.get("log_email_server") == "mail.example"
    out = form({"action": "send_log_email", "log_email_server": "other"})
    assert out == HEADER + b"error:No function for action: send_log_email"
    assert router.get("log_email_server") == "mail.example"


def test_virtual_servers_and_port_forwarding_share_their_first_slots(router, form):
    form({"action": "adv_virtual", "forward_port5": "rule-5", "forward_port23": "rule-23"})
    assert (router.get("forward_port5"), router.get("forward_port23")) == ("rule-5", "rule-23")
    # The port-forwarding form saves the same slots: left out, they are cleared.
    form({"action": "adv_portforward", "forward_port40": "rule-40"})
    assert (router.get("forward_port5"), router.get("forward_port40")) == ("", "rule-40")


def test_no_response_page_renders_the_error_page(router, form):
    out = form({"action": "vpn"}, page=None)
    assert out.startswith(HEADER + b"error:")


@pytest.mark.parametrize(
    "value",
    ["two\nlines", "a=b&c;d", "caf\u00e9", "x" * 16000],
    ids=["newline", "separators", "utf8", "16000-bytes"],
)
def test_values_are_stored_as_submitted(router, form, value):
    form({"action": "wan_dhcp", "wan0_hostname": value})
    assert router.nvram("get", "wan0_hostname").stdout == value.encode() + b"\n"


def test_hostile_bodies_never_corrupt_the_store(router, form):
    before = router.nvram("show").stdout
    # 5 000 pairs, names with '=' or NUL escapes, a name of 16 000 bytes.
    pairs = [f"junk{i}=v" for i in range(5000)]
    pairs += ["a%3Db=1", "wan0_hostname%00x=1", "n" * 16000 + "=1", "action=adv_network"]
    body = "&".join(pairs).encode()[:16384]
    run_ssi(router, router.root / "form.asp", method="POST", body=body, path_info="/form.asp")
    # The action came last and was cut off with the rest of the body.
    assert router.nvram("show").stdout == before
    body = b"action=adv_network&wan0_ping_enable=1&" + "&".join(pairs[:1500]).encode()
    run_ssi(router, router.root / "form.asp", method="POST", body=body[:16384], path_info="/form.asp")
    assert router.get("wan0_ping_enable") == "1"
    assert router.get("junk1") is None


def test_a_store_too_full_for_a_value_keeps_the_other_settings(router, form):
    used = sum(len(line) + 1 for line in router.nvram("show").stdout.splitlines())
    router.set("ballast", "b" * (32768 - used - 200))
    form({"action": "wan_dhcp", "wan0_hostname": "h" * 1000, "wan0_primary_dns": "1.1.1.1"})
    assert router.get("wan0_hostname") == "router"    # refused: no room
    assert router.get("wan0_primary_dns") == "1.1.1.1"
    assert router.get("ballast") == "b" * (32768 - used - 200)
    router.wait_for_log("init SIGHUP")


def test_fields_with_nul_escapes_are_refused_whole(router, form, tmp_path):
    router.set("wan0_primary_dns", "8.8.8.8")
    body = (b"action=wan_dhcp&html_response_page=done.asp&wan0_hostname=ok"
            b"&wan0_hostname%00=x&wan0_primary_dns=8.8.8.8&wan0_primary_dns=1.2%003")
    out = response(run_ssi(router, tmp_path / "www/form.asp", method="POST", body=body, path_info="/form.asp"))
    assert out == HEADER + b"saved:"
    assert router.get("wan0_hostname") == "ok"
    assert router.get("wan0_primary_dns") == "8.8.8.8"

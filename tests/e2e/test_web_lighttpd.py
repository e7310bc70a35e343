"""The admin pages served by lighttpd through the ssi program, as the demo
serves them, seen by real HTTP clients (curl and raw sockets)."""

import socket
import subprocess
import time

import pytest

from web_server import REQUEST_TIMEOUT, web  # noqa: F401 (fixture)

SECRETS = {
    "admin_password": "Adm1n-Secret",
    "wl0_wpa_psk": "Psk-Secret-Passphrase",
    "wan0_pppoe_passwd": "Pppoe-Secret",
}


def test_root_leads_to_the_status_page(web):
    status, headers, _ = web.get("/")
    assert status == 301
    assert headers["Location"] == "/cgi/ssi/index.asp"


def test_status_page_shows_the_store(router, web):
    router.set("device_name", "Lab Router")
    router.set("wl0_ssid", 'Cafe "Net" & Co')
    router.set("wan0_proto", "pppoe")
    router.set("wl0_radio", "0")
    (router.root / "var/run/trx").mkdir()
    (router.root / "var/run/trx/wan_rx").write_text("123456\n")

    result = web.curl("--location", "--include", web.url("/"))
    assert result.returncode == 0, result.stderr
    head, _, body = result.stdout.decode().rpartition("\r\n\r\n")
    assert head.startswith("HTTP/1.1 301")
    assert "\r\nContent-type: text/html\r\n" in head
    for fragment in [
        '<span class="device" id="device-name">Lab&#160;Router</span>',
        '<dd class="mono" id="lan-ipaddr">192.168.0.1</dd>',
        '<dd id="wan-proto">PPPoE</dd>',
        '<dd id="wan-rx">123456 <span class="note">bytes</span></dd>',
        '<dd id="wan-tx">0 <span class="note">bytes</span></dd>',
        '<span class="badge off" id="wl-radio">Off</span>',
        '<span class="badge on" id="dhcp-server">Enabled</span>',
        '<dd id="wl-ssid">Cafe&#160;&#34;Net&#34;&#160;&#38;&#160;Co</dd>',
        '<dd id="wl-security"></dd>',
        '<dd id="wl-wep">Off</dd>',
    ]:
        assert fragment in body
    assert "<!--#" not in body
    assert router.platform_log() == ["get_trx wan rx", "get_trx wan tx"]


# Pages that lighttpd must not hand out, and what it answers instead.
REFUSED = [
    ("/index.asp", 403),            # a template read raw
    ("/cgi/index.asp", 403),        # the same through the program's folder
    ("/cgi/ssi/../index.asp", 403),  # normalised to the raw template
]


@pytest.mark.parametrize("path,status", REFUSED)
def test_templates_are_never_served_raw(web, path, status):
    code, _, body = web.get(path)
    assert code == status
    assert b"<!--#" not in body


def test_stylesheet_is_served_as_is(web):
    status, headers, body = web.get("/style.css")
    assert status == 200
    assert headers["Content-Type"] == "text/css; charset=utf-8"
    assert body.startswith(b"/* The admin pages' one stylesheet")


def test_request_cannot_move_the_sandbox(router, tmp_path, web):
    """Neither a header nor a query-string or body pair named ROUTER_ROOT may
    send the program, or the programs it runs, to another sandbox."""
    other = tmp_path / "other"
    (other / "var/log").mkdir(parents=True)
    router.set("device_name", "Right-Store")
    result = web.curl(
        "--header", f"ROUTER_ROOT: {other}",
        web.url(f"/cgi/ssi/index.asp?ROUTER_ROOT={other}"),
    )
    assert result.returncode == 0, result.stderr
    assert b'id="device-name">Right-Store</span>' in result.stdout
    assert router.platform_log() == ["get_trx wan rx", "get_trx wan tx"]
    assert not (other / "var/log/platform.log").exists()


def test_secrets_never_reach_a_page(router, web):
    for name, value in SECRETS.items():
        router.set(name, value)
    for path in ["/cgi/ssi/index.asp", "/cgi/ssi/error.asp", "/cgi/ssi/count_down.asp"]:
        status, _, body = web.get(path)
        assert status == 200
        for value in SECRETS.values():
            assert value.encode() not in body, (path, value)


def test_unknown_action_renders_the_error_page(web):
    result = web.curl(
        "--data", "action=no_such_action&html_response_return_page=index.asp&result_timer=5",
        web.url("/cgi/ssi/apply.cgi"),
    )
    assert result.returncode == 0, result.stderr
    body = result.stdout.decode()
    assert '<p id="error-message">No&#160;OBJS&#160;for&#160;action:&#160;no_such_action</p>' in body
    assert '<p id="message"></p>' in body
    assert 'data-seconds="5"' in body
    assert '<a class="button" id="return" href="./index.asp">Back</a>' in body


def raw_post(port, path, body, pieces, pause):
    """POSTs `body` in `pieces` sends with `pause` seconds between them (so
    that the program gets it in several reads); returns the whole response."""
    head = (
        f"POST {path} HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n"
        "Content-Type: application/x-www-form-urlencoded\r\n"
        f"Content-Length: {len(body)}\r\n\r\n"
    ).encode()
    size = -(-len(body) // pieces)
    with socket.create_connection(("127.0.0.1", port), timeout=REQUEST_TIMEOUT) as connection:
        connection.sendall(head)
        for start in range(0, len(body), size):
            connection.sendall(body[start:start + size])
            time.sleep(pause)
        response = b""
        while chunk := connection.recv(65536):
            response += chunk
    return response


def pieces_body():
    """A 15 KB form whose fields of the start, the middle and the end all show
    on the error page: the first field names an unknown action."""
    filler = "&".join(f"field{i}=" + "x" * 40 for i in range(300))
    body = (
        "action=slow_unknown_action&"
        + filler[: len(filler) // 2]
        + "&html_response_return_page=middle.asp&"
        + filler[len(filler) // 2:]
        + "&html_response_message=All+pieces+arrived%21"
    ).encode()
    assert 14000 < len(body) <= 16384
    return body


def assert_every_piece_decoded(page):
    assert '<p id="error-message">No&#160;OBJS&#160;for&#160;action:&#160;slow_unknown_action</p>' in page
    assert 'href="./middle.asp"' in page
    assert '<p id="message">All&#160;pieces&#160;arrived!</p>' in page


def test_body_sent_in_pieces_is_decoded_whole(web):
    """The body in five sends with pauses between them."""
    response = raw_post(web.port, "/cgi/ssi/apply.cgi", pieces_body(), pieces=5, pause=0.1)
    head, _, page = response.decode().partition("\r\n\r\n")
    assert head.startswith("HTTP/1.1 200 OK")
    assert_every_piece_decoded(page)


def test_body_sent_in_pieces_by_curl_is_decoded_whole(web):
    """curl uploads the body as its standard input hands it over: five
    pieces with pauses between them, under a Content-Length of the whole."""
    body = pieces_body()
    curl = subprocess.Popen(
        ["curl", "--silent", "--show-error", "--max-time", "30", "--upload-file", "-",
         "--request", "POST", "--header", f"Content-Length: {len(body)}",
         # A plain body of that length: no chunked encoding, no 100-continue.
         "--header", "Transfer-Encoding:", "--header", "Expect:",
         "--header", "Content-Type: application/x-www-form-urlencoded",
         web.url("/cgi/ssi/apply.cgi")],
        stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    size = -(-len(body) // 5)
    for start in range(0, len(body), size):
        curl.stdin.write(body[start:start + size])
        curl.stdin.flush()
        time.sleep(0.1)
    curl.stdin.close()
    out, err = curl.stdout.read(), curl.stderr.read()
    assert curl.wait(timeout=60) == 0, err
    assert_every_piece_decoded(out.decode())

"""Page views: rendering with values from the request and the store, the
query string's rules, the error pages and the debug option."""

import pytest

from ssi_cgi import HEADER, internal_error_page, not_found_page, response, run_ssi


@pytest.fixture
def pages(tmp_path):
    d = tmp_path / "www"
    d.mkdir()
    return d


def test_view_renders_request_values_over_stored_ones(router, pages):
    router.set("lan_ipaddr", "192.168.0.1")
    router.set("wl0_ssid", 'Home "net" & <b>')
    router.set("wan0_proto", "dhcp")
    router.set("wl0_mode", "2")
    page = pages / "status.asp"
    page.write_bytes(
        b"<p><!--#echo lan_ipaddr--> <!--#echo shown--></p>\n"
        b"<i><!--#echot wl0_ssid--></i>\n"
        b"<!--#match wan0_proto dhcp selected--><!--#match wan0_proto pppoe WRONG-->\n"
        b"<!--#choice wl0_mode b g mixed-->|<!--#echo missing n/a-->\n"
        b"<!-- plain comment -->\n"
    )
    out = response(run_ssi(router, page, query="shown=fromquery&lan_ipaddr=10.0.0.1"))
    assert out == HEADER + (
        b"<p>10.0.0.1 fromquery</p>\n"
        b"<i>Home&#160;&#34;net&#34;&#160;&#38;&#160;<b></i>\n"
        b"selected\n"
        b"mixed|n/a\n"
        b"<!-- plain comment -->\n"
    )


@pytest.mark.parametrize(
    "query, shown",
    [
        ("a=1&&b=2&", b"[1][2][][]"),
        ("x=%41+b", b"[][][%41+b][]"),
        ("c=clear", b"[][][][1]"),
        ("c=clearer", b"[][][][clearer]"),
        ("a", b"[][][][]"),
        ("a=", b"[][][][]"),
        ("=", b"[][][][]"),
        ("&&&", b"[][][][]"),
        ("==a=b=c&b==x", b"[b=c][=x][][]"),
    ],
)
def test_query_string_pairs_reach_the_page_as_written(router, pages, query, shown):
    page = pages / "q.asp"
    page.write_bytes(b"[<!--#echo a-->][<!--#echo b-->][<!--#echo x-->][<!--#echo c-->]")
    assert response(run_ssi(router, page, query=query)) == HEADER + shown


def test_long_query_string_is_applied_whole(router, pages):
    page = pages / "q.asp"
    page.write_bytes(b"<!--#echo first-->,<!--#echo last-->")
    query = "first=1&" + "pad=" + "p" * 400 + "&last=2"
    assert response(run_ssi(router, page, query=query)) == HEADER + b"1,2"


@pytest.mark.parametrize("method", ["GET", "GETX", "GET_ANYTHING_AT_ALL"])
def test_methods_beginning_with_get_view_the_page(router, pages, method):
    page = pages / "p.asp"
    page.write_bytes(b"page")
    assert response(run_ssi(router, page, method=method, path_info="/p.asp")) == HEADER + b"page"


def test_missing_page_is_not_found(router, pages):
    page = pages / "nothing.asp"
    for path_info in (None, "/nothing.asp", "/save_log.cgi", "/save_log.cgiX"):
        out = response(run_ssi(router, page, path_info=path_info))
        assert out == not_found_page(str(page).encode())


def test_store_that_cannot_be_opened_gives_internal_error(router, pages, tmp_path):
    page = pages / "p.asp"
    page.write_bytes(b"<!--#echo lan_ipaddr-->")
    empty_root = tmp_path / "no_store"
    empty_root.mkdir()
    out = response(run_ssi(router, page, ROUTER_ROOT=str(empty_root)))
    assert out == internal_error_page(b"SSI init Couldn't init database().")


@pytest.mark.parametrize("unset", ["PATH_TRANSLATED", "REQUEST_METHOD"])
def test_missing_request_variable_gives_internal_error(router, pages, unset):
    page = pages / "p.asp"
    page.write_bytes(b"page")
    result = run_ssi(router, page, **{unset: None})
    assert response(result) == internal_error_page(
        b"Couldn't get PATH_TRANSLATED OR METHOD environment variable."
    )


def test_debug_option_announces_itself_and_dumps_environment_masked(router, pages):
    page = pages / "p.asp"
    page.write_bytes(b"page")
    result = run_ssi(
        router, page, args=("-d", "--debug", "--unknown"),
        HTTP_AUTHORIZATION="Basic YWRtaW46cGFzcw==",
        HTTP_COOKIE="uid=secret-cookie",
        admin_password="hunter2",
        wps_device_pin="12345670",
        HTTP_USER_AGENT="probe",
    )
    assert response(result) == b"debug\ndebug\n" + HEADER + b"page"
    console = router.console().decode()
    lines = console.splitlines()
    assert "HTTP_AUTHORIZATION=***" in lines
    assert "HTTP_COOKIE=***" in lines
    assert "admin_password=***" in lines
    assert "wps_device_pin=***" in lines
    assert "HTTP_USER_AGENT=probe" in lines
    assert f"PATH_TRANSLATED={page}" in lines
    for secret in ("YWRtaW46cGFzcw", "secret-cookie", "hunter2", "12345670"):
        assert secret not in console
    assert console.endswith("\n")


def test_without_debug_option_console_stays_empty(router, pages):
    page = pages / "p.asp"
    page.write_bytes(b"page")
    assert response(run_ssi(router, page)) == HEADER + b"page"
    assert router.console() == b""

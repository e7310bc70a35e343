"""Form submissions: body decoding, action dispatch and its messages, and
the page rendered afterwards from the posted page's directory."""

import os
import threading
import time

import pytest

from ssi_cgi import HEADER, not_found_page, response, run_ssi, short_id

ERROR_PAGE = (
    b"error:<!--#echo html_response_error_message-->|"
    b"<!--#echo action-->|<!--#echo ssid-->|<!--#echo REMOTE_ADDR-->"
)


@pytest.fixture
def pages(tmp_path):
    d = tmp_path / "www"
    d.mkdir()
    (d / "error.asp").write_bytes(ERROR_PAGE)
    (d / "form.asp").write_bytes(b"the form")
    return d


def error_response(message, action=b"", ssid=b"", remote=b"192.168.0.100"):
    return HEADER + b"error:" + message + b"|" + action + b"|" + ssid + b"|" + remote


@pytest.mark.parametrize("method", ["POST", "HEAD", "PUT", "", "GE", "get", "X" * 10000], ids=short_id)
def test_unknown_action_renders_error_page_beside_posted_page(router, pages, method):
    body = b"action=no_such_form&ssid=My+Net%21"
    out = response(run_ssi(router, pages / "form.asp", method=method, body=body, path_info="/form.asp"))
    assert out == error_response(b"No OBJS for action: no_such_form", b"no_such_form", b"My Net!")


@pytest.mark.parametrize(
    "body, action, ssid",
    [
        (b"action=Response_page", b"Response_page", b""),
        (b"a=1;b=2&&action=x;;ssid=%2B+%26", b"x", b"+ &"),
        (b"action=x&ssid=one&ssid=two", b"x", b"two"),
        (b"ssid=gone&action=x&ssid", b"x", b""),
        (b"action=x&REMOTE_ADDR=10.6.6.6&ssid=s", b"x", b"s"),
        (b"action=x&ssid=%4", b"x", b"\x04"),
        (b"action=x&ssid=ab%", b"x", b"ab"),
    ],
)
def test_body_is_decoded_into_the_environment(router, pages, body, action, ssid):
    out = response(run_ssi(router, pages / "form.asp", method="POST", body=body, path_info="/form.asp"))
    assert out == error_response(b"No OBJS for action: " + action, action, ssid)


@pytest.mark.parametrize(
    "body, length",
    [
        (b"ssid=x", None),
        (b"", None),
        (b"action=x", "0"),
        (b"action=x", "-8"),
        (b"action=x", "junk"),
        (b"action=x" + b"&" * 16377, "16385"),
    ],
    ids=short_id,
)
def test_body_without_action_says_no_action_key(router, pages, body, length):
    result = run_ssi(router, pages / "form.asp", method="POST", body=body, path_info="/form.asp",
                     content_length=length)
    ssid = b"x" if body == b"ssid=x" else b""
    assert response(result) == error_response(b"No Action key", ssid=ssid)


def test_body_of_16384_bytes_is_read(router, pages):
    body = b"ssid=s&" + b"&" * (16384 - len(b"ssid=s&action=last")) + b"action=last"
    assert len(body) == 16384
    out = response(run_ssi(router, pages / "form.asp", method="POST", body=body, path_info="/form.asp"))
    assert out == error_response(b"No OBJS for action: last", b"last", b"s")


def test_body_shorter_than_its_length_is_decoded(router, pages):
    out = response(run_ssi(router, pages / "form.asp", method="POST", body=b"action=short",
                           path_info="/form.asp", content_length=100))
    assert out == error_response(b"No OBJS for action: short", b"short")


def test_action_from_the_store_when_the_body_has_none(router, pages):
    router.set("action", "stored")
    out = response(run_ssi(router, pages / "form.asp", method="POST", path_info="/form.asp"))
    assert out == error_response(b"No OBJS for action: stored", b"stored")


def test_query_string_reaches_the_page_only_after_the_action(router, pages):
    out = response(run_ssi(router, pages / "form.asp", method="POST", body=b"action=frombody&ssid=b",
                           query="action=fromquery&ssid=q", path_info="/form.asp"))
    assert out == error_response(b"No OBJS for action: frombody", b"fromquery", b"q")


def test_submission_without_path_info_writes_not_found_then_error_page(router, pages):
    out = response(run_ssi(router, pages / "form.asp", method="POST", body=b"action=x"))
    assert out == not_found_page(b"PATH_INFO") + error_response(b"")


def test_posted_page_without_directory_is_not_found(router, pages):
    out = response(run_ssi(router, "form.asp", method="POST", body=b"action=x", path_info="/form.asp"))
    assert out == not_found_page(b"form.asp")


def test_error_page_missing_beside_posted_page_is_not_found(router, pages, tmp_path):
    other = tmp_path / "other"
    other.mkdir()
    out = response(run_ssi(router, other / "form.asp", method="POST", body=b"action=x", path_info="/form.asp"))
    assert out == not_found_page(str(other / "error.asp").encode())


def test_body_arriving_in_pieces_is_decoded_whole(router, pages):
    fields = [b"f%d=v%d" % (i, i) for i in range(1500)]
    body = b"&".join(fields) + b"&ssid=last+piece%21&action=pieces"
    assert 10000 < len(body) <= 16384
    read_end, write_end = os.pipe()

    def feed():
        with os.fdopen(write_end, "wb", buffering=0) as pipe:
            for start in range(0, len(body), 3000):
                pipe.write(body[start:start + 3000])
                time.sleep(0.05)

    feeder = threading.Thread(target=feed)
    feeder.start()
    try:
        with os.fdopen(read_end, "rb") as stdin:
            result = run_ssi(router, pages / "form.asp", method="POST", path_info="/form.asp",
                             content_length=len(body), stdin=stdin)
    finally:
        feeder.join()
    assert response(result) == error_response(b"No OBJS for action: pieces", b"pieces", b"last piece!")


def test_long_posted_page_path_is_used_whole(router, pages, tmp_path):
    deep = tmp_path / ("d" * 100) / ("e" * 100)
    deep.mkdir(parents=True)
    (deep / "error.asp").write_bytes(ERROR_PAGE)
    out = response(run_ssi(router, deep / "form.asp", method="POST", body=b"action=deep", path_info="/form.asp"))
    assert out == error_response(b"No OBJS for action: deep", b"deep")


@pytest.mark.parametrize(
    "named, page",
    [
        (b"&html_response_page=done.asp", b"done:from form"),
        (b"", b"error:No response page named by the form|response_page|from form|192.168.0.100"),
        (b"&html_response_page=../done.asp", b"error:Invalid response page name|response_page|from form|192.168.0.100"),
        (b"&html_response_page=", b"error:Invalid response page name|response_page|from form|192.168.0.100"),
    ],
    ids=["bare name", "none", "path", "empty"],
)
def test_response_page_must_be_a_bare_name_beside_the_posted_page(router, pages, tmp_path, named, page):
    (pages / "done.asp").write_bytes(b"done:<!--#echo ssid-->")
    (tmp_path / "done.asp").write_bytes(b"outside the pages")
    body = b"action=response_page&ssid=from+form" + named
    out = response(run_ssi(router, pages / "form.asp", method="POST", body=body, path_info="/form.asp"))
    assert out == HEADER + page

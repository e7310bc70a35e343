"""The store's command-line tool on a sandbox router: its commands, exit
statuses and messages, and values that must survive every path unchanged."""

import pytest

USAGE = (
    b"usage: nvram get NAME\n"
    b"       nvram set NAME=VALUE\n"
    b"       nvram unset NAME\n"
    b"       nvram show\n"
    b"       nvram commit\n"
)


def test_get_set_unset_show(router):
    assert router.nvram("get", "lan_ipaddr").stdout == b"192.168.0.1\n"
    missing = router.nvram("get", "no_such_variable")
    assert (missing.returncode, missing.stdout, missing.stderr) == (1, b"", b"")

    router.set("new_var", "x")
    router.set("lan_ipaddr", "10.1.1.1")
    router.set("empty", "")
    assert router.get("new_var") == "x"
    assert router.get("lan_ipaddr") == "10.1.1.1"
    # Empty and absent are different things.
    assert router.nvram("get", "empty").stdout == b"\n"

    shown = router.nvram("show").stdout.splitlines()
    assert b"lan_ipaddr=10.1.1.1" in shown and b"empty=" in shown
    assert shown[-1] == b"empty="

    assert router.nvram("unset", "new_var").returncode == 0
    assert router.get("new_var") is None
    assert router.nvram("unset", "never_there").returncode == 0


@pytest.mark.parametrize(
    "value",
    ["a=b=c", "line one\nline two\n", "caf\u00e9 \u2713 \u65e5\u672c", "  spaces  ", "\\n stays \\"],
    ids=["equals", "newlines", "utf8", "spaces", "backslashes"],
)
def test_values_survive_set_show_commit_and_restart(router, value):
    router.set("v", value)
    assert router.nvram("get", "v").stdout == value.encode() + b"\n"
    assert f"v={value}\n".encode() in router.nvram("show").stdout
    router.commit()
    router.start_init()
    router.restart()
    assert router.nvram("get", "v").stdout == value.encode() + b"\n"


@pytest.mark.parametrize(
    "args, message",
    [
        ((), USAGE),
        (("frobnicate",), USAGE),
        (("get",), USAGE),
        (("get", "a", "b"), USAGE),
        (("set", "novalue"), USAGE),
        (("show", "x"), USAGE),
        (("set", "=value"), b"nvram: set: invalid name '': a name is not empty and holds no '='\n"),
        (("unset", "a=b"), b"nvram: unset: invalid name 'a=b': a name is not empty and holds no '='\n"),
        (("unset", ""), b"nvram: unset: invalid name '': a name is not empty and holds no '='\n"),
    ],
)
def test_bad_usage_is_refused_and_changes_nothing(router, args, message):
    before = router.nvram("show").stdout
    result = router.nvram(*args)
    assert (result.returncode, result.stdout, result.stderr) == (2, b"", message)
    assert router.nvram("show").stdout == before


def test_set_splits_at_the_first_equals_sign(router):
    router.nvram("set", "a==b")
    assert router.get("a") == "=b"


def test_over_long_value_is_refused_whole(router):
    before = router.nvram("show").stdout
    result = router.nvram("set", "big=" + "x" * 40000)
    assert result.returncode == 1
    assert result.stderr == b"/dev/nvram: No space left on device\nnvram: set big: not stored\n"
    assert router.nvram("show").stdout == before


def test_full_store_refuses_a_set_and_keeps_its_contents(router):
    used = sum(len(line) + 1 for line in router.nvram("show").stdout.splitlines())
    room = 32768 - used
    # Fill to exactly the capacity: "fill=" + value + NUL.
    router.set("fill", "f" * (room - len("fill=") - 1))
    full = router.nvram("show").stdout
    refused = router.nvram("set", "one_more=1")
    assert refused.returncode == 1 and b"No space left on device" in refused.stderr
    # Replacing a value by one of the same size still fits.
    router.set("lan_ipaddr", "192.168.0.2")
    assert router.nvram("show").stdout == full.replace(b"lan_ipaddr=192.168.0.1", b"lan_ipaddr=192.168.0.2")
    router.nvram("unset", "fill")
    router.set("one_more", "1")


@pytest.mark.parametrize(
    "root, message",
    [
        (None, b"nvram: ROUTER_ROOT must name the sandbox router"),
        ("relative/path", b"nvram: ROUTER_ROOT must name the sandbox router"),
        ("/tmp/x;rm", b"nvram: ROUTER_ROOT must name the sandbox router"),
        ("/", b"nvram: ROUTER_ROOT must name the sandbox router"),
        ("/nonexistent-router", b"/dev/nvram: no sandbox store in /nonexistent-router/nvram"),
    ],
)
def test_missing_or_invalid_root_fails_closed(router, root, message):
    env = router.env()
    env.pop("ROUTER_ROOT")
    if root is not None:
        env["ROUTER_ROOT"] = root
    for args in (("get", "lan_ipaddr"), ("set", "a=1"), ("commit",), ("show",)):
        result = router.nvram(*args, env=env)
        assert result.returncode == 1
        assert result.stdout == b""
        assert result.stderr.startswith(message), result.stderr


def test_bad_time_scale_fails_closed(router):
    result = router.nvram("get", "lan_ipaddr", env=router.env(ROUTER_TIME_SCALE="fast"))
    assert (result.returncode, result.stdout) == (1, b"")
    assert result.stderr == b"nvram: ROUTER_TIME_SCALE must be a decimal number such as 1 or 0.01\n"

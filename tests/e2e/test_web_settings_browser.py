"""The settings pages in Chromium (tests/browser/settings_pages.mjs), served
by lighttpd through the ssi program, with the sandbox init running so that a
save's reload signal and a restart reach it."""

import os
import subprocess

import pytest

from conftest import REPO
from test_web_browser import missing_tools
from web_server import web  # noqa: F401 (fixture)

# What the script expects in filter_maclist: addresses each followed by a blank.
MAC_LIST = "00:11:22:33:44:55 00:11:22:33:44:66 "


def test_settings_pages_in_the_browser(router, web, tmp_path):
    missing = missing_tools()
    if missing:
        # scripts/test asks for the browser test: there a gap is a failure.
        if os.environ.get("ROUTER_REQUIRE_BROWSER") == "1":
            pytest.fail(f"browser test cannot run, missing: {', '.join(missing)}")
        pytest.skip(f"missing: {', '.join(missing)}")
    router.set("filter_maclist", MAC_LIST)
    router.start_init()
    shots = os.environ.get("ROUTER_SCREENSHOT_DIR")
    result = subprocess.run(
        ["node", str(REPO / "tests/browser/settings_pages.mjs"), web.url(""), str(router.root),
         *([shots] if shots else [])],
        capture_output=True, text=True, timeout=300,
        env={**os.environ, "HOME": str(tmp_path)},
    )
    assert result.returncode == 0, result.stdout + result.stderr + web.error_log()

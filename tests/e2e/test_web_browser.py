"""The admin pages in Chromium (tests/browser/admin_pages.mjs), served by
lighttpd through the ssi program."""

import os
import shutil
import subprocess

import pytest

from conftest import REPO
from web_server import web  # noqa: F401 (fixture)

CHROMIUM = "/usr/bin/chromium"
PLAYWRIGHT = REPO / "node_modules/playwright-core"



def missing_tools():
    """What the browser test lacks on this machine (scripts/install-deps
    installs all of it)."""
    return [name for name, present in [
        (CHROMIUM, os.access(CHROMIUM, os.X_OK)),
        ("node", shutil.which("node") is not None),
        ("playwright-core (npm ci)", PLAYWRIGHT.is_dir()),
    ] if not present]


def test_admin_pages_in_the_browser(router, web, tmp_path):
    missing = missing_tools()
    if missing:
        # scripts/test asks for the browser test: there a gap is a failure.
        if os.environ.get("ROUTER_REQUIRE_BROWSER") == "1":
            pytest.fail(f"browser test cannot run, missing: {', '.join(missing)}")
        pytest.skip(f"missing: {', '.join(missing)}")
    router.set("wl0_ssid", 'Cafe "Net" & Co')
    shot = os.environ.get("ROUTER_SCREENSHOT")
    result = subprocess.run(
        ["node", str(REPO / "tests/browser/admin_pages.mjs"), web.url(""), *([shot] if shot else [])],
        capture_output=True, text=True, timeout=180,
        env={**os.environ, "HOME": str(tmp_path)},
    )
    assert result.returncode == 0, result.stdout + result.stderr + web.error_log()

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


@pytest.mark.skipif(not os.access(CHROMIUM, os.X_OK), reason="no Chromium (scripts/install-deps installs it)")
@pytest.mark.skipif(not PLAYWRIGHT.is_dir(), reason="no playwright-core (npm ci installs it)")
@pytest.mark.skipif(shutil.which("node") is None, reason="no node")
def test_admin_pages_in_the_browser(router, web, tmp_path):
    router.set("wl0_ssid", 'Cafe "Net" & Co')
    shot = os.environ.get("ROUTER_SCREENSHOT")
    result = subprocess.run(
        ["node", str(REPO / "tests/browser/admin_pages.mjs"), web.url(""), *([shot] if shot else [])],
        capture_output=True, text=True, timeout=180,
        env={**os.environ, "HOME": str(tmp_path)},
    )
    assert result.returncode == 0, result.stdout + result.stderr + web.error_log()

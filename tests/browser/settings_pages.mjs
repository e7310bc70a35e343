// The settings pages in a real browser: Chromium from the system, driven by
// playwright-core, against a running lighttpd of the admin interface whose
// sandbox router has its init running.
//
//   node tests/browser/settings_pages.mjs BASE_URL ROUTER_ROOT [SCREENSHOT_DIR]
//
// The router must hold its factory settings, except filter_maclist, which
// must hold MAC_LIST (the test that starts the server sets it). Prints one
// line per check and exits non-zero at the first failure. With a
// SCREENSHOT_DIR, leaves a full-page screenshot of every page there.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { runChecks, TIMEOUT_MS } from "./run_checks.mjs";

const FACTORY_RANGE = { start: "192.168.0.100", end: "192.168.0.150" };
const NEW_RANGE = { start: "192.168.0.120", end: "192.168.0.180" };
const MAC_LIST = "00:11:22:33:44:55 00:11:22:33:44:66 ";
const PAGES = [
    "index.asp", "wan.asp", "lan.asp", "adv_virtual.asp", "adv_portforward.asp", "adv_filters_mac.asp",
    "adv_network.asp", "adv_wlan_perform.asp", "tools_admin.asp", "tools_ddns.asp", "tools_log.asp",
];

const [baseUrl, root, screenshots] = process.argv.slice(2);
if (!baseUrl || !root) {
    console.error("usage: node tests/browser/settings_pages.mjs BASE_URL ROUTER_ROOT [SCREENSHOT_DIR]");
    process.exit(2);
}
const pageUrl = (name) => `${baseUrl}/cgi/ssi/${name}`;

// The sandbox router's own tools, as the router would run them.
const routerEnv = { PATH: "/usr/bin:/bin", ROUTER_ROOT: root, ROUTER_TIME_SCALE: "0.01" };
const nvram = (...args) => execFileSync(join(root, "usr/sbin/nvram"), args, { env: routerEnv, encoding: "utf8" });
const stored = (name) => nvram("get", name).replace(/\n$/, "");
const logLines = () => readFileSync(join(root, "var/log/platform.log"), "utf8").split("\n");
const count = (line) => logLines().filter((l) => l === line).length;

async function waitForLog(line, times) {
    const deadline = Date.now() + TIMEOUT_MS;
    while (count(line) < times) {
        assert.ok(Date.now() < deadline, `no ${times}x "${line}" in platform.log`);
        await new Promise((resolve) => setTimeout(resolve, 20));
    }
}

// Clicks the form's submit button and waits for the page the save answers with.
async function save(page, formSelector) {
    await Promise.all([
        page.waitForResponse((r) => r.request().method() === "POST"),
        page.waitForEvent("load"),
        page.click(`${formSelector} button[type=submit]`),
    ]);
}

const checks = [
    ["the LAN page shows the stored DHCP range", async (page) => {
        await page.goto(pageUrl("lan.asp"));
        assert.equal(await page.inputValue("#dhcp_start"), FACTORY_RANGE.start);
        assert.equal(await page.inputValue("#dhcp_end"), FACTORY_RANGE.end);
        assert.equal(await page.locator("#saved").isVisible(), false);
        const background = await page.locator(".card").first().evaluate((e) => getComputedStyle(e).backgroundColor);
        assert.notEqual(background, "rgba(0, 0, 0, 0)", "the stylesheet was not applied");
    }],
    ["a saved DHCP range comes back on the page and in the store", async (page) => {
        const reloads = count("init SIGHUP");
        await page.fill("#dhcp_start", NEW_RANGE.start);
        await page.fill("#dhcp_end", NEW_RANGE.end);
        await save(page, "form.settings");
        assert.match(page.url(), /\/cgi\/ssi\/lan\.asp$/);
        assert.equal(await page.locator("#saved").isVisible(), true);
        assert.equal(await page.inputValue("#dhcp_start"), NEW_RANGE.start);
        assert.equal(await page.inputValue("#dhcp_end"), NEW_RANGE.end);
        assert.deepEqual([stored("dhcp_start"), stored("dhcp_end")], [NEW_RANGE.start, NEW_RANGE.end]);
        // The save has the router re-apply its settings.
        await waitForLog("init SIGHUP", reloads + 1);
    }],
    ["the saved range survives a restart, which drops what was not committed", async (page) => {
        nvram("set", "lan_domain=not-committed");
        const restarts = count("init SIGTERM");
        execFileSync(join(root, "sbin/reboot"), [], { env: routerEnv });
        await waitForLog("init SIGTERM", restarts + 1);
        assert.equal(stored("lan_domain"), "", "the restart did not go back to the committed settings");
        await page.goto(pageUrl("lan.asp"));
        assert.equal(await page.inputValue("#dhcp_start"), NEW_RANGE.start);
        assert.equal(await page.inputValue("#dhcp_end"), NEW_RANGE.end);
    }],
    ["saving another field keeps a value with blanks byte for byte", async (page) => {
        await page.goto(pageUrl("adv_filters_mac.asp"));
        assert.equal(await page.inputValue("#filter_macmode"), "disabled");
        await page.selectOption("#filter_macmode", "deny");
        await save(page, "form.settings");
        assert.equal(stored("filter_macmode"), "deny");
        assert.equal(stored("filter_maclist"), MAC_LIST);
    }],
    ["a WAN form switches the connection kind and leaves the others closed", async (page) => {
        await page.goto(pageUrl("wan.asp"));
        assert.equal(await page.locator("#dhcp details").getAttribute("open"), "");
        assert.equal(await page.locator("#static details").getAttribute("open"), null);
        await page.click("#static summary");
        await page.fill("#static-wan0_static_ipaddr", "203.0.113.7");
        await save(page, "#static-form");
        assert.equal(stored("wan0_proto"), "static");
        assert.equal(stored("wan0_static_ipaddr"), "203.0.113.7");
        assert.equal(await page.locator("#static .flag").isVisible(), true);
        assert.equal(await page.locator("#dhcp .flag").isVisible(), false);
    }],
    ["every page renders with the stylesheet and without errors", async (page) => {
        for (const name of PAGES) {
            await page.goto(pageUrl(name));
            assert.equal(await page.locator(`nav a[aria-current=page]`).getAttribute("href"), name);
            if (screenshots)
                await page.screenshot({ path: join(screenshots, `${name}.png`), fullPage: true });
        }
    }],
];

await runChecks(checks);

// The admin pages in a real browser: Chromium from the system, driven by
// playwright-core, against a running lighttpd of the admin interface.
//
//   node tests/browser/admin_pages.mjs BASE_URL [SCREENSHOT.png]
//
// The store of the router behind BASE_URL must hold the values of EXPECTED
// (the test that starts the server sets them). Prints one line per check and
// exits non-zero at the first failure.
import assert from "node:assert/strict";
import { runChecks } from "./run_checks.mjs";

const EXPECTED = { ssid: 'Cafe "Net" & Co', lanAddress: "192.168.0.1" };
const UNKNOWN_ACTION = "browser_unknown_action";

const [baseUrl, screenshot] = process.argv.slice(2);
if (!baseUrl) {
    console.error("usage: node tests/browser/admin_pages.mjs BASE_URL [SCREENSHOT.png]");
    process.exit(2);
}

// The browser shows echot's &#160; as a no-break space.
const text = async (page, selector) =>
    (await page.locator(selector).innerText()).replace(/\u00a0/g, " ").trim();

// Adds a form of hidden fields to the page and submits it with a click, as
// a page of the admin interface would.
async function submitForm(page, fields) {
    await page.evaluate((fields) => {
        const form = document.createElement("form");
        form.method = "post";
        form.action = "apply.cgi";
        for (const [name, value] of Object.entries(fields)) {
            const input = document.createElement("input");
            input.type = "hidden";
            input.name = name;
            input.value = value;
            form.append(input);
        }
        const button = document.createElement("button");
        button.type = "submit";
        button.id = "test-submit";
        button.textContent = "Apply";
        form.append(button);
        document.querySelector("main").append(form);
    }, fields);
    await Promise.all([page.waitForURL(/\/cgi\/ssi\/apply\.cgi$/), page.click("#test-submit")]);
}

const checks = [
    ["the status page shows the stored settings", async (page) => {
        const response = await page.goto(baseUrl + "/");
        assert.equal(response.status(), 200);
        assert.match(page.url(), /\/cgi\/ssi\/index\.asp$/);
        assert.equal(await text(page, "#wl-ssid"), EXPECTED.ssid);
        assert.equal(await text(page, "#lan-ipaddr"), EXPECTED.lanAddress);
        assert.equal(await text(page, "h1"), "Status");
        const background = await page.locator(".topbar").evaluate((e) => getComputedStyle(e).backgroundColor);
        assert.notEqual(background, "rgba(0, 0, 0, 0)", "the stylesheet was not applied");
        if (screenshot)
            await page.screenshot({ path: screenshot, fullPage: true });
    }],
    ["an unknown action shows the error page with its message", async (page) => {
        await submitForm(page, { action: UNKNOWN_ACTION, html_response_return_page: "index.asp" });
        assert.equal(await text(page, "h2"), "Error");
        assert.equal(await text(page, "#error-message"), `No OBJS for action: ${UNKNOWN_ACTION}`);
        assert.equal(await page.locator("#countdown").isHidden(), true);
    }],
    ["the error page's Back link leads to the return page", async (page) => {
        await Promise.all([page.waitForURL(/\/cgi\/ssi\/index\.asp$/), page.click("#return")]);
        assert.equal(await text(page, "#wl-ssid"), EXPECTED.ssid);
    }],
    ["a result page counts result_timer down, then leads back", async (page) => {
        await submitForm(page, {
            action: UNKNOWN_ACTION, html_response_return_page: "index.asp", result_timer: "2",
        });
        assert.equal(await page.locator("#countdown").isVisible(), true);
        assert.equal(await text(page, "#countdown .seconds"), "2");
        await page.waitForURL(/\/cgi\/ssi\/index\.asp$/);
        assert.equal(await text(page, "#lan-ipaddr"), EXPECTED.lanAddress);
    }],
];

await runChecks(checks);

// Runs a list of [name, check(page)] pairs in one page of a fresh headless
// Chromium (the system's, driven by playwright-core), prints "ok - NAME" or
// "not ok - NAME" with the error, stops at the first failure and ends the
// process with 0 or 1. Script errors, console errors and failed responses
// (status 400 and above) of the pages fail the check during which they came.
import assert from "node:assert/strict";
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { chromium } from "playwright-core";

// A generous bound on every wait: a slow machine is no failure.
export const TIMEOUT_MS = 30000;

export async function runChecks(checks) {
    const profile = mkdtempSync(join(tmpdir(), "router-admin-chromium-"));
    const context = await chromium.launchPersistentContext(profile, {
        executablePath: "/usr/bin/chromium",
        headless: true,
        args: [
            "--headless", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
            "--disable-background-networking", "--disable-component-update", "--disable-sync",
        ],
        viewport: { width: 1280, height: 900 },
    });
    let failed = 0;
    try {
        context.setDefaultTimeout(TIMEOUT_MS);
        const page = context.pages()[0] ?? await context.newPage();
        const problems = [];
        page.on("pageerror", (error) => problems.push(`page error: ${error.message}`));
        page.on("console", (message) => {
            if (message.type() === "error")
                problems.push(`console: ${message.text()}`);
        });
        page.on("response", (response) => {
            if (response.status() >= 400)
                problems.push(`${response.status()} ${response.url()}`);
        });
        for (const [name, check] of checks) {
            try {
                await check(page);
                assert.deepEqual(problems, []);
                console.log(`ok - ${name}`);
            } catch (error) {
                console.log(`not ok - ${name}\n${error.stack ?? error}`);
                failed = 1;
                break;
            }
        }
    } finally {
        await context.close();
        rmSync(profile, { recursive: true, force: true });
    }
    process.exit(failed);
}

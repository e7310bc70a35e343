// The result pages (error.asp, count_down.asp): when the page carries a
// positive number of seconds (result_timer), count it down on the page and
// then go to the page the Back link names. Without one the page stays put.
"use strict";

const countdown = document.getElementById("countdown");
const back = document.getElementById("return");

// The Back link is "./" plus the return page; a return page that was set
// empty leaves the bare folder, which names no page.
if (back && back.getAttribute("href") === "./")
    back.setAttribute("href", "index.asp");

const seconds = /^[0-9]{1,6}$/.test(countdown?.dataset.seconds ?? "")
    ? Number(countdown.dataset.seconds) : 0;

if (countdown && back && seconds > 0) {
    const shown = countdown.querySelector(".seconds");
    let left = seconds;
    shown.textContent = String(left);
    countdown.hidden = false;
    const timer = setInterval(() => {
        left -= 1;
        shown.textContent = String(Math.max(left, 0));
        if (left <= 0) {
            clearInterval(timer);
            location.replace(back.href);
        }
    }, 1000);
}

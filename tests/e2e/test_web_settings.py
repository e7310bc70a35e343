"""The settings pages of www/ served by lighttpd: each form posts exactly the
variables of its action's list, every field shows the stored value of its own
variable, and saving one changed field changes that variable and no other.

The lists come from the engine's own tables (src/actions), so a page and the
list of its action cannot drift apart unnoticed."""

import html
import re
import urllib.parse
import urllib.request
from html.parser import HTMLParser

import pytest

from conftest import REPO
from web_server import REQUEST_TIMEOUT, web  # noqa: F401 (fixture)

ACTIONS_SRC = REPO / "src/actions"

# Every settings page, the actions of its forms, in page order.
PAGES = {
    "lan.asp": ["lan"],
    "wan.asp": ["wan_dhcp", "wan_static", "wan_poe"],
    "adv_virtual.asp": ["adv_virtual"],
    "adv_portforward.asp": ["adv_portforward"],
    "adv_filters_mac.asp": ["adv_filters_mac"],
    "adv_network.asp": ["adv_network"],
    "adv_wlan_perform.asp": ["adv_wlan_perform"],
    "tools_admin.asp": ["tools_admin"],
    "tools_ddns.asp": ["tools_ddns"],
    "tools_log.asp": ["st_log_setting"],
}
FORMS = [(page, action) for page, actions in PAGES.items() for action in actions]

# Fields every form carries besides its list.
FORM_CONTROL_FIELDS = {"action", "html_response_page"}

# Fields whose value the form itself sets rather than the stored one: each
# WAN form switches the connection to its own kind.
FIXED_FIELDS = {
    "wan_dhcp": {"wan0_proto": "dhcpc"},
    "wan_static": {"wan0_proto": "static"},
    "wan_poe": {"wan0_proto": "pppoe"},
}

# Passwords the forms hold besides the engine's secret table: fields without
# a default, so that an empty one keeps the stored password too.
PAGE_SECRETS = {"wan0_pppoe_passwd"}

# On/off check boxes: stored "1" or empty.
FLAGS = {"log_system_activity", "log_debug_information", "log_attacks", "log_dropped_packets", "log_notice"}


# ---- the engine's tables -------------------------------------------------

def var_lists():
    """{list name: [variable names in order]} from src/actions/var_lists_*.cpp,
    each checked against the length var_lists.h declares for it."""
    declared = {name: int(size) for name, size in re.findall(
        r"extern const ssc_var (\w+)\[(\d+)\];", (ACTIONS_SRC / "var_lists.h").read_text())}
    lists = {}
    for source in sorted(ACTIONS_SRC.glob("var_lists_*.cpp")):
        for name, body in re.findall(r"constexpr ssc_var (\w+)\[\] = \{(.*?)\n\};", source.read_text(), re.S):
            lists[name] = re.findall(r'\{"(\w+)", ', body)
    assert {name: len(vars_) for name, vars_ in lists.items()} == declared
    return lists


def action_lists():
    """{action: [variable names]} from the action table."""
    lists = var_lists()
    table = (ACTIONS_SRC / "action_table.cpp").read_text()
    rows = re.findall(r'\{"(\w+)", \w+, \w+, \w+, (\w+)\},', table)
    assert len(rows) == 43
    return {action: lists.get(list_name, []) for action, list_name in rows}


def secret_vars():
    table = (ACTIONS_SRC / "secret_vars.cpp").read_text()
    return set(re.findall(r'^\s+"(\w+)",$', table, re.M)) | PAGE_SECRETS


ACTION_LISTS = action_lists()
SECRETS = secret_vars()


# ---- the pages as a browser sees them ------------------------------------

class Control:
    """One named form control: an input (hidden, text, password, checkbox)
    or a select with its options [(value, selected)]."""

    def __init__(self, kind, attrs):
        self.kind = kind
        self.attrs = attrs
        self.name = attrs.get("name")
        self.options = []

    @property
    def type(self):
        return self.attrs.get("type", "text") if self.kind == "input" else self.kind

    def editable(self):
        return self.type != "hidden"

    def entries(self, change=None):
        """The (name, value) pairs a browser posts for this control, after
        the user has set it to `change` (None: left as it came)."""
        if self.type in ("hidden", "text", "password"):
            value = self.attrs.get("value", "") if change is None else change
            return [(self.name, value)]
        if self.type == "checkbox":
            checked = "checked" in self.attrs if change is None else change == self.attrs.get("value")
            return [(self.name, self.attrs.get("value", "on"))] if checked else []
        if self.type == "select":
            if change is not None:
                assert change in [value for value, _ in self.options], f"{self.name}: no option {change!r}"
                return [(self.name, change)]
            # The last option marked selected wins; none marked: the first.
            chosen = [value for value, selected in self.options if selected]
            return [(self.name, chosen[-1] if chosen else self.options[0][0])]
        raise AssertionError(f"unexpected control {self.type} {self.name}")


class Form:
    def __init__(self, attrs):
        self.attrs = attrs
        self.controls = []

    def names(self):
        return {c.name for c in self.controls}

    def value_of(self, name):
        return [c for c in self.controls if c.name == name][0].attrs.get("value")

    def action(self):
        return self.value_of("action")

    def entries(self, changes=None):
        """The pairs the form posts, in order, with `changes` made by the
        user ({name: value}, set on the editable control of that name)."""
        changes = dict(changes or {})
        pairs = []
        for control in self.controls:
            change = changes.pop(control.name, None) if control.editable() else None
            pairs += control.entries(change)
        assert not changes, f"no editable field for {changes}"
        return pairs


class PageParser(HTMLParser):
    """The forms of a page, and the links of its navigation."""

    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.forms = []
        self.nav = []  # [(href, text, current)]
        self.ids = []
        self.label_targets = []
        self._form = None
        self._select = None
        self._option = None
        self._in_nav = False
        self._link = None

    def handle_starttag(self, tag, attrs):
        attrs = {k: ("" if v is None else v) for k, v in attrs}
        if "id" in attrs:
            self.ids.append(attrs["id"])
        if tag == "label":
            self.label_targets.append(attrs.get("for"))
        if tag == "form":
            self._form = Form(attrs)
            self.forms.append(self._form)
        elif tag == "input" and attrs.get("name"):
            assert self._form, f"input {attrs['name']} outside a form"
            self._form.controls.append(Control("input", attrs))
        elif tag == "select":
            self._select = Control("select", attrs)
            self._form.controls.append(self._select)
        elif tag == "option":
            self._option = [attrs.get("value"), "selected" in attrs, ""]
        elif tag == "nav":
            self._in_nav = True
        elif tag == "a" and self._in_nav:
            self._link = [attrs.get("href"), "", attrs.get("aria-current") == "page"]

    def handle_data(self, data):
        if self._option:
            self._option[2] += data
        if self._link:
            self._link[1] += data

    def handle_endtag(self, tag):
        if tag == "form":
            self._form = None
        elif tag == "select":
            self._select = None
        elif tag == "option" and self._option:
            value, selected, text = self._option
            self._select.options.append((text if value is None else value, selected))
            self._option = None
        elif tag == "nav":
            self._in_nav = False
        elif tag == "a" and self._link:
            self.nav.append(tuple(self._link))
            self._link = None


def parse(body):
    parser = PageParser()
    parser.feed(body.decode())
    parser.close()
    return parser


def form_of(page, action):
    forms = [form for form in page.forms if form.action() == action]
    assert len(forms) == 1, f"{len(forms)} forms of {action}"
    return forms[0]


def as_posted_by_forms_js(entries):
    """www/forms.js gives the values their spaces back before they go out:
    the directive that writes them into the page turns each space into a
    no-break space."""
    return [(name, value.replace("\u00a0", " ")) for name, value in entries]


def last_values(entries):
    """What the engine stores from repeated names: the later pair wins."""
    return dict(entries)


def page_text(body):
    """The page as text, character references resolved, as a reader sees it."""
    return html.unescape(body.decode()).replace("\u00a0", " ")


def get_page(web, page):
    status, _, body = web.get(f"/cgi/ssi/{page}")
    assert status == 200, body
    assert b"<!--#" not in body
    return body


def post_form(web, page, entries):
    request = urllib.request.Request(
        web.url(f"/cgi/ssi/{page}"), data=urllib.parse.urlencode(entries).encode(),
        headers={"Content-Type": "application/x-www-form-urlencoded"}, method="POST")
    with urllib.request.urlopen(request, timeout=REQUEST_TIMEOUT) as response:
        assert response.status == 200
        return response.read()


def store(router):
    shown = router.nvram("show")
    assert shown.returncode == 0, shown.stderr
    return dict(line.split("=", 1) for line in shown.stdout.decode().splitlines())


# ---- tests ---------------------------------------------------------------

@pytest.mark.parametrize("page,actions", PAGES.items(), ids=PAGES.keys())
def test_each_form_posts_exactly_its_list(web, page, actions):
    parsed = parse(get_page(web, page))
    assert [form.action() for form in parsed.forms] == actions
    # Each label names a field of its own.
    assert len(set(parsed.ids)) == len(parsed.ids)
    assert set(parsed.label_targets) <= set(parsed.ids)
    assert len(set(parsed.label_targets)) == len(parsed.label_targets)
    for form in parsed.forms:
        action = form.action()
        assert form.attrs["method"] == "post" and form.attrs["action"] == page
        assert form.value_of("html_response_page") == page
        assert form.names() - FORM_CONTROL_FIELDS == set(ACTION_LISTS[action]), action
        # A name stands once; only a check box follows its hidden "off" value.
        for name in form.names():
            kinds = [c.type for c in form.controls if c.name == name]
            assert kinds in (["hidden"], ["text"], ["password"], ["select"], ["hidden", "checkbox"]), (name, kinds)


def seed_value(name):
    """A distinct stored value that a careless page would mangle: blanks,
    quotes, markup, an entity, a backslash."""
    return f"{name} \"q\" 'a' <b>&amp; \\ end"


# (page, action, field changed by the user, its new value)
SAVES = [
    ("lan.asp", "lan", "dhcp_end", "192.168.0.199"),
    ("wan.asp", "wan_dhcp", "wan0_hostname", "new-host"),
    ("wan.asp", "wan_static", "wan0_static_gateway", "10.0.0.254"),
    ("wan.asp", "wan_poe", "wan0_pppoe_passwd", "New PPPoE secret"),
    ("adv_virtual.asp", "adv_virtual", "forward_port3", "80-80>192.168.0.20:8080-8080,TCP,on,web server,Always"),
    ("adv_portforward.asp", "adv_portforward", "forward_port47", "21-21>192.168.0.30:21-21,TCP,off,ftp,Always"),
    ("adv_filters_mac.asp", "adv_filters_mac", "filter_macmode", "deny"),
    ("adv_network.asp", "adv_network", "upnp_enable", "1"),
    ("adv_wlan_perform.asp", "adv_wlan_perform", "wl0_rate", "54000000"),
    ("tools_admin.asp", "tools_admin", "remote_enable", "1"),
    ("tools_ddns.asp", "tools_ddns", "ddns_hostname", "home.example.net"),
    ("tools_log.asp", "st_log_setting", "log_attacks", ""),
]


@pytest.mark.parametrize("page,action,field,new", SAVES, ids=[f"{a}-{f}" for _, a, f, _ in SAVES])
def test_saving_one_field_changes_only_that_variable(router, web, page, action, field, new):
    fixed = FIXED_FIELDS.get(action, {})
    for name in ACTION_LISTS[action]:
        router.set(name, fixed.get(name) or ("1" if name in FLAGS else seed_value(name)))
    before = store(router)
    secrets = {name: before[name] for name in ACTION_LISTS[action] if name in SECRETS}

    body = get_page(web, page)
    form = form_of(parse(body), action)
    shown = last_values(as_posted_by_forms_js(form.entries()))
    # Every field carries its own variable's stored value; secrets go out empty.
    wrong = {name: (shown[name], before[name]) for name in ACTION_LISTS[action]
             if name not in fixed and shown[name] != ("" if name in SECRETS else before[name])}
    assert wrong == {}

    response = post_form(web, page, as_posted_by_forms_js(form.entries({field: new})))
    after = store(router)
    changed = {name: after.get(name) for name in set(before) | set(after) if before.get(name) != after.get(name)}
    assert changed == {field: new}

    # The page comes back with the new value and says so; no secret shows.
    again = parse(response)
    assert b'class="notice shown"' in response
    if field not in SECRETS:
        assert last_values(as_posted_by_forms_js(form_of(again, action).entries()))[field] == new
    for text in [*secrets.values(), *([new] if field in SECRETS else [])]:
        assert text not in page_text(body) and text not in page_text(response)


def test_no_page_shows_a_stored_secret(router, web):
    for name in SECRETS:
        router.set(name, f"Secret {name}")
    for page in ["index.asp", *PAGES]:
        body = get_page(web, page)
        leaked = [name for name in SECRETS if f"Secret {name}" in page_text(body)]
        assert leaked == [], page


def test_every_page_carries_the_same_navigation(web):
    pages = ["index.asp", *PAGES]
    navs = {page: parse(get_page(web, page)).nav for page in pages}
    for page, links in navs.items():
        assert [href for href, _, current in links if current] == [page]
        assert [(href, text) for href, text, _ in links] == [(href, text) for href, text, _ in navs["index.asp"]]
    assert sorted(href for href, _, _ in navs["index.asp"]) == sorted(pages)

<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>Internet · <!--#echot device_name Router--></title>
<link rel="icon" href="/favicon.svg" type="image/svg+xml">
<link rel="stylesheet" href="/style.css">
<script src="/forms.js" defer></script>
</head>
<body>
<header class="topbar">
  <div class="brand">
    <span class="logo" aria-hidden="true"></span>
    <span class="device" id="device-name"><!--#echot device_name Router--></span>
    <span class="model"><!--#echot model_name--></span>
  </div>
  <div class="topbar-info">Firmware <!--#echot firmware_version--></div>
</header>
<div class="layout">
<nav class="sidebar" aria-label="Sections">
  <a href="index.asp">Status</a>
  <p class="nav-group">Setup</p>
  <a href="wan.asp" aria-current="page">Internet</a>
  <a href="lan.asp">LAN and DHCP</a>
  <p class="nav-group">Advanced</p>
  <a href="adv_virtual.asp">Virtual servers</a>
  <a href="adv_portforward.asp">Port forwarding</a>
  <a href="adv_filters_mac.asp">MAC filter</a>
  <a href="adv_network.asp">Network options</a>
  <a href="adv_wlan_perform.asp">Wireless performance</a>
  <p class="nav-group">Tools</p>
  <a href="tools_admin.asp">Administrator</a>
  <a href="tools_ddns.asp">Dynamic DNS</a>
  <a href="tools_log.asp">Log settings</a>
</nav>
<main>
<h1>Internet connection</h1>
<p class="intro">Choose how the router connects to the Internet: saving one of the forms below switches the connection to that kind.</p>
<p class="notice <!--#match REQUEST_METHOD POST shown-->" id="saved" role="status">Settings saved.</p>
<div class="stack">
<section class="card" id="dhcp">
<details <!--#match wan0_proto dhcpc open-->>
<summary><h2>Dynamic IP (DHCP)</h2> <span class="flag <!--#match wan0_proto dhcpc shown-->">In use</span></summary>
<form class="settings" id="dhcp-form" method="post" action="wan.asp" autocomplete="off">
<input type="hidden" name="action" value="wan_dhcp">
<input type="hidden" name="html_response_page" value="wan.asp">
<input type="hidden" name="wan0_proto" value="dhcpc">
<input type="hidden" name="wan0_ipaddr" value="<!--#echot wan0_ipaddr-->">
<div class="fields">
    <label for="dhcp-wan0_hostname">Host name</label>
    <input type="text" id="dhcp-wan0_hostname" name="wan0_hostname" value="<!--#echot wan0_hostname-->" spellcheck="false">
    <label for="dhcp-wan0_primary_dns">Primary DNS server</label>
    <input type="text" id="dhcp-wan0_primary_dns" name="wan0_primary_dns" value="<!--#echot wan0_primary_dns-->" class="mono" spellcheck="false">
    <p class="hint">Empty: the servers the provider assigns.</p>
    <label for="dhcp-wan0_secondary_dns">Secondary DNS server</label>
    <input type="text" id="dhcp-wan0_secondary_dns" name="wan0_secondary_dns" value="<!--#echot wan0_secondary_dns-->" class="mono" spellcheck="false">
    <label for="dhcp-wan0_mtu">MTU</label>
    <input type="text" id="dhcp-wan0_mtu" name="wan0_mtu" value="<!--#echot wan0_mtu-->" inputmode="numeric" spellcheck="false">
    <p class="hint">bytes</p>
    <label for="dhcp-mac_clone_addr">Cloned MAC address</label>
    <input type="text" id="dhcp-mac_clone_addr" name="mac_clone_addr" value="<!--#echot mac_clone_addr-->" class="mono" spellcheck="false">
    <p class="hint">Empty: the router's own address.</p>
</div>
<div class="form-actions"><button class="button" type="submit">Save and use this connection</button></div>
</form>
</details>
</section>
<section class="card" id="static">
<details <!--#match wan0_proto static open-->>
<summary><h2>Static IP</h2> <span class="flag <!--#match wan0_proto static shown-->">In use</span></summary>
<form class="settings" id="static-form" method="post" action="wan.asp" autocomplete="off">
<input type="hidden" name="action" value="wan_static">
<input type="hidden" name="html_response_page" value="wan.asp">
<input type="hidden" name="wan0_proto" value="static">
<input type="hidden" name="wan0_ipaddr" value="<!--#echot wan0_ipaddr-->">
<div class="fields">
    <label for="static-wan0_static_ipaddr">IP address</label>
    <input type="text" id="static-wan0_static_ipaddr" name="wan0_static_ipaddr" value="<!--#echot wan0_static_ipaddr-->" class="mono" spellcheck="false">
    <label for="static-wan0_static_netmask">Subnet mask</label>
    <input type="text" id="static-wan0_static_netmask" name="wan0_static_netmask" value="<!--#echot wan0_static_netmask-->" class="mono" spellcheck="false">
    <label for="static-wan0_static_gateway">Default gateway</label>
    <input type="text" id="static-wan0_static_gateway" name="wan0_static_gateway" value="<!--#echot wan0_static_gateway-->" class="mono" spellcheck="false">
    <label for="static-wan0_primary_dns">Primary DNS server</label>
    <input type="text" id="static-wan0_primary_dns" name="wan0_primary_dns" value="<!--#echot wan0_primary_dns-->" class="mono" spellcheck="false">
    <label for="static-wan0_secondary_dns">Secondary DNS server</label>
    <input type="text" id="static-wan0_secondary_dns" name="wan0_secondary_dns" value="<!--#echot wan0_secondary_dns-->" class="mono" spellcheck="false">
    <label for="static-wan0_mtu">MTU</label>
    <input type="text" id="static-wan0_mtu" name="wan0_mtu" value="<!--#echot wan0_mtu-->" inputmode="numeric" spellcheck="false">
    <p class="hint">bytes</p>
    <label for="static-mac_clone_addr">Cloned MAC address</label>
    <input type="text" id="static-mac_clone_addr" name="mac_clone_addr" value="<!--#echot mac_clone_addr-->" class="mono" spellcheck="false">
    <p class="hint">Empty: the router's own address.</p>
</div>
<div class="form-actions"><button class="button" type="submit">Save and use this connection</button></div>
</form>
</details>
</section>
<section class="card" id="pppoe">
<details <!--#match wan0_proto pppoe open-->>
<summary><h2>PPPoE</h2> <span class="flag <!--#match wan0_proto pppoe shown-->">In use</span></summary>
<form class="settings" id="pppoe-form" method="post" action="wan.asp" autocomplete="off">
<input type="hidden" name="action" value="wan_poe">
<input type="hidden" name="html_response_page" value="wan.asp">
<input type="hidden" name="wan0_proto" value="pppoe">
<input type="hidden" name="wan0_ipaddr" value="<!--#echot wan0_ipaddr-->">
<div class="fields">
    <label for="pppoe-wan0_pppoe_username">User name</label>
    <input type="text" id="pppoe-wan0_pppoe_username" name="wan0_pppoe_username" value="<!--#echot wan0_pppoe_username-->" spellcheck="false">
    <label for="pppoe-wan0_pppoe_passwd">Password</label>
    <input type="password" id="pppoe-wan0_pppoe_passwd" name="wan0_pppoe_passwd" value="" placeholder="unchanged" autocomplete="new-password">
    <p class="hint">Leave empty to keep the current one.</p>
    <label for="pppoe-wan0_pppoe_service">Service name</label>
    <input type="text" id="pppoe-wan0_pppoe_service" name="wan0_pppoe_service" value="<!--#echot wan0_pppoe_service-->" spellcheck="false">
    <label for="pppoe-wan0_pppoe_dynamic">Address</label>
    <select id="pppoe-wan0_pppoe_dynamic" name="wan0_pppoe_dynamic">
      <option value="<!--#echot wan0_pppoe_dynamic-->" label="<!--#echot wan0_pppoe_dynamic-->" selected hidden></option>
      <option value="1" <!--#match wan0_pppoe_dynamic 1 selected-->>Assigned by the provider</option>
      <option value="0" <!--#match wan0_pppoe_dynamic 0 selected-->>Static</option>
    </select>
    <label for="pppoe-wan0_static_ipaddr">Static IP address</label>
    <input type="text" id="pppoe-wan0_static_ipaddr" name="wan0_static_ipaddr" value="<!--#echot wan0_static_ipaddr-->" class="mono" spellcheck="false">
    <p class="hint">Used when the address is static.</p>
    <label for="pppoe-wan0_primary_dns">Primary DNS server</label>
    <input type="text" id="pppoe-wan0_primary_dns" name="wan0_primary_dns" value="<!--#echot wan0_primary_dns-->" class="mono" spellcheck="false">
    <label for="pppoe-wan0_secondary_dns">Secondary DNS server</label>
    <input type="text" id="pppoe-wan0_secondary_dns" name="wan0_secondary_dns" value="<!--#echot wan0_secondary_dns-->" class="mono" spellcheck="false">
    <label for="pppoe-wan0_pppoe_demand">Connection</label>
    <select id="pppoe-wan0_pppoe_demand" name="wan0_pppoe_demand">
      <option value="<!--#echot wan0_pppoe_demand-->" label="<!--#echot wan0_pppoe_demand-->" selected hidden></option>
      <option value="0" <!--#match wan0_pppoe_demand 0 selected-->>Always on</option>
      <option value="1" <!--#match wan0_pppoe_demand 1 selected-->>On demand</option>
      <option value="2" <!--#match wan0_pppoe_demand 2 selected-->>Manual</option>
    </select>
    <label for="pppoe-wan0_pppoe_idletime">Maximum idle time</label>
    <input type="text" id="pppoe-wan0_pppoe_idletime" name="wan0_pppoe_idletime" value="<!--#echot wan0_pppoe_idletime-->" inputmode="numeric" spellcheck="false">
    <p class="hint">minutes, for a connection on demand</p>
    <label for="pppoe-wan0_pppoe_mtu">MTU</label>
    <input type="text" id="pppoe-wan0_pppoe_mtu" name="wan0_pppoe_mtu" value="<!--#echot wan0_pppoe_mtu-->" inputmode="numeric" spellcheck="false">
    <p class="hint">bytes</p>
    <label for="pppoe-mac_clone_addr">Cloned MAC address</label>
    <input type="text" id="pppoe-mac_clone_addr" name="mac_clone_addr" value="<!--#echot mac_clone_addr-->" class="mono" spellcheck="false">
    <p class="hint">Empty: the router's own address.</p>
</div>
<div class="form-actions"><button class="button" type="submit">Save and use this connection</button></div>
</form>
</details>
</section>
</div>
</main>
</div>
</body>
</html>

<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>Network options · <!--#echot device_name Router--></title>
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
  <a href="wan.asp">Internet</a>
  <a href="lan.asp">LAN and DHCP</a>
  <p class="nav-group">Advanced</p>
  <a href="adv_virtual.asp">Virtual servers</a>
  <a href="adv_portforward.asp">Port forwarding</a>
  <a href="adv_filters_mac.asp">MAC filter</a>
  <a href="adv_network.asp" aria-current="page">Network options</a>
  <a href="adv_wlan_perform.asp">Wireless performance</a>
  <p class="nav-group">Tools</p>
  <a href="tools_admin.asp">Administrator</a>
  <a href="tools_ddns.asp">Dynamic DNS</a>
  <a href="tools_log.asp">Log settings</a>
</nav>
<main>
<h1>Network options</h1>
<p class="notice <!--#match REQUEST_METHOD POST shown-->" id="saved" role="status">Settings saved.</p>
<form class="settings" method="post" action="adv_network.asp" autocomplete="off">
<input type="hidden" name="action" value="adv_network">
<input type="hidden" name="html_response_page" value="adv_network.asp">
<div class="cards">
<section class="card">
  <h2>WAN</h2>
  <div class="fields">
    <label for="wan0_ping_enable">Answer pings from the Internet</label>
    <select id="wan0_ping_enable" name="wan0_ping_enable">
      <option value="<!--#echot wan0_ping_enable-->" label="<!--#echot wan0_ping_enable-->" selected hidden></option>
      <option value="1" <!--#match wan0_ping_enable 1 selected-->>On</option>
      <option value="0" <!--#match wan0_ping_enable 0 selected-->>Off</option>
    </select>
    <label for="wan_port_speed">WAN port speed</label>
    <select id="wan_port_speed" name="wan_port_speed">
      <option value="<!--#echot wan_port_speed-->" label="<!--#echot wan_port_speed-->" selected hidden></option>
      <option value="0" <!--#match wan_port_speed 0 selected-->>Automatic</option>
      <option value="1" <!--#match wan_port_speed 1 selected-->>10 Mbps</option>
      <option value="2" <!--#match wan_port_speed 2 selected-->>100 Mbps</option>
    </select>
  </div>
</section>
<section class="card">
  <h2>UPnP</h2>
  <div class="fields">
    <label for="upnp_enable">UPnP</label>
    <select id="upnp_enable" name="upnp_enable">
      <option value="<!--#echot upnp_enable-->" label="<!--#echot upnp_enable-->" selected hidden></option>
      <option value="1" <!--#match upnp_enable 1 selected-->>On</option>
      <option value="0" <!--#match upnp_enable 0 selected-->>Off</option>
    </select>
  </div>
</section>
</div>
<div class="form-actions"><button class="button" type="submit">Save settings</button></div>
</form>
</main>
</div>
</body>
</html>

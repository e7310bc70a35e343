<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>Dynamic DNS · <!--#echot device_name Router--></title>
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
  <a href="adv_network.asp">Network options</a>
  <a href="adv_wlan_perform.asp">Wireless performance</a>
  <p class="nav-group">Tools</p>
  <a href="tools_admin.asp">Administrator</a>
  <a href="tools_ddns.asp" aria-current="page">Dynamic DNS</a>
  <a href="tools_log.asp">Log settings</a>
</nav>
<main>
<h1>Dynamic DNS</h1>
<p class="notice <!--#match REQUEST_METHOD POST shown-->" id="saved" role="status">Settings saved.</p>
<form class="settings" method="post" action="tools_ddns.asp" autocomplete="off">
<input type="hidden" name="action" value="tools_ddns">
<input type="hidden" name="html_response_page" value="tools_ddns.asp">
<div class="cards">
<section class="card">
  <h2>Dynamic DNS</h2>
  <div class="fields">
    <label for="ddns_enable">Dynamic DNS</label>
    <select id="ddns_enable" name="ddns_enable">
      <option value="<!--#echot ddns_enable-->" label="<!--#echot ddns_enable-->" selected hidden></option>
      <option value="1" <!--#match ddns_enable 1 selected-->>On</option>
      <option value="0" <!--#match ddns_enable 0 selected-->>Off</option>
    </select>
    <label for="ddns_type">Service</label>
    <input type="text" id="ddns_type" name="ddns_type" value="<!--#echot ddns_type-->" spellcheck="false">
    <label for="ddns_hostname">Host name</label>
    <input type="text" id="ddns_hostname" name="ddns_hostname" value="<!--#echot ddns_hostname-->" spellcheck="false">
    <label for="ddns_username">User name</label>
    <input type="text" id="ddns_username" name="ddns_username" value="<!--#echot ddns_username-->" spellcheck="false">
    <label for="ddns_password">Password</label>
    <input type="password" id="ddns_password" name="ddns_password" value="" placeholder="unchanged" autocomplete="new-password">
    <p class="hint">Leave empty to keep the current one.</p>
    <label for="ddns_timeout">Update interval</label>
    <input type="text" id="ddns_timeout" name="ddns_timeout" value="<!--#echot ddns_timeout-->" inputmode="numeric" spellcheck="false">
    <p class="hint">seconds</p>
  </div>
</section>
</div>
<div class="form-actions"><button class="button" type="submit">Save settings</button></div>
</form>
</main>
</div>
</body>
</html>

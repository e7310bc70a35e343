<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>Administrator · <!--#echot device_name Router--></title>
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
  <a href="tools_admin.asp" aria-current="page">Administrator</a>
  <a href="tools_ddns.asp">Dynamic DNS</a>
  <a href="tools_log.asp">Log settings</a>
</nav>
<main>
<h1>Administrator</h1>
<p class="notice <!--#match REQUEST_METHOD POST shown-->" id="saved" role="status">Settings saved.</p>
<form class="settings" method="post" action="tools_admin.asp" autocomplete="off">
<input type="hidden" name="action" value="tools_admin">
<input type="hidden" name="html_response_page" value="tools_admin.asp">
<div class="cards">
<section class="card">
  <h2>Account</h2>
  <div class="fields">
    <label for="http_username">User name</label>
    <input type="text" id="http_username" name="http_username" value="<!--#echot http_username-->" spellcheck="false">
    <label for="admin_password">Password</label>
    <input type="password" id="admin_password" name="admin_password" value="" placeholder="unchanged" autocomplete="new-password">
    <p class="hint">Leave empty to keep the current one.</p>
  </div>
</section>
<section class="card">
  <h2>Remote administration</h2>
  <div class="fields">
    <label for="remote_enable">Remote administration</label>
    <select id="remote_enable" name="remote_enable">
      <option value="<!--#echot remote_enable-->" label="<!--#echot remote_enable-->" selected hidden></option>
      <option value="1" <!--#match remote_enable 1 selected-->>On</option>
      <option value="0" <!--#match remote_enable 0 selected-->>Off</option>
    </select>
    <label for="http_wanport">Port</label>
    <input type="text" id="http_wanport" name="http_wanport" value="<!--#echot http_wanport-->" inputmode="numeric" spellcheck="false">
    <label for="remote_ipaddr">Allowed address</label>
    <input type="text" id="remote_ipaddr" name="remote_ipaddr" value="<!--#echot remote_ipaddr-->" class="mono" spellcheck="false">
    <label for="remote_schedule">Schedule</label>
    <input type="text" id="remote_schedule" name="remote_schedule" value="<!--#echot remote_schedule-->" spellcheck="false">
    <p class="hint"><code>always</code>, or the number of a schedule</p>
  </div>
</section>
</div>
<div class="form-actions"><button class="button" type="submit">Save settings</button></div>
</form>
</main>
</div>
</body>
</html>

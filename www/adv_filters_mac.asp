<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>MAC filter · <!--#echot device_name Router--></title>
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
  <a href="adv_filters_mac.asp" aria-current="page">MAC filter</a>
  <a href="adv_network.asp">Network options</a>
  <a href="adv_wlan_perform.asp">Wireless performance</a>
  <p class="nav-group">Tools</p>
  <a href="tools_admin.asp">Administrator</a>
  <a href="tools_ddns.asp">Dynamic DNS</a>
  <a href="tools_log.asp">Log settings</a>
</nav>
<main>
<h1>MAC address filter</h1>
<p class="notice <!--#match REQUEST_METHOD POST shown-->" id="saved" role="status">Settings saved.</p>
<form class="settings" method="post" action="adv_filters_mac.asp" autocomplete="off">
<input type="hidden" name="action" value="adv_filters_mac">
<input type="hidden" name="html_response_page" value="adv_filters_mac.asp">
<div class="cards">
<section class="card wide">
  <h2>Filter</h2>
  <div class="fields">
    <label for="filter_macmode">Filter</label>
    <select id="filter_macmode" name="filter_macmode">
      <option value="<!--#echot filter_macmode-->" label="<!--#echot filter_macmode-->" selected hidden></option>
      <option value="disabled" <!--#match filter_macmode disabled selected-->>Off</option>
      <option value="allow" <!--#match filter_macmode allow selected-->>Allow only the listed computers</option>
      <option value="deny" <!--#match filter_macmode deny selected-->>Block the listed computers</option>
    </select>
    <label for="filter_maclist">MAC addresses</label>
    <input type="text" id="filter_maclist" name="filter_maclist" value="<!--#echot filter_maclist-->" class="mono" spellcheck="false">
    <p class="hint">Separated by blanks, for example <code>00:11:22:33:44:55 00:11:22:33:44:66</code>.</p>
  </div>
</section>
</div>
<div class="form-actions"><button class="button" type="submit">Save settings</button></div>
</form>
</main>
</div>
</body>
</html>
